#include "ui/word_catalogue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>

#include <array>

namespace zl {

namespace {

struct CatalogueLanguage {
    std::string_view code;   // the language file's section
    const char* catalogue;   // the compiled translation in the resources
};

constexpr std::array<CatalogueLanguage, 3> kLanguages{{
    {"Ukr", ":/translations/zorelad_uk.qm"},
    {"Rus", ":/translations/zorelad_ru.qm"},
    {"Eng", ":/translations/zorelad_en.qm"},
}};

} // namespace

WordCatalogue::~WordCatalogue()
{
    if (m_installed) QCoreApplication::removeTranslator(&m_translator);
}

void WordCatalogue::choose(std::string_view LanguageCode)
{
    const CatalogueLanguage* language = nullptr;
    for (const CatalogueLanguage& l : kLanguages) {
        if (l.code == LanguageCode) language = &l;
    }
    if (language == nullptr || language->code == m_chosen) return;
    m_chosen = language->code;
    const bool wasInstalled = m_installed;
    if (m_installed) {
        QCoreApplication::removeTranslator(&m_translator);
        m_installed = false;
    }
    // Ukrainian, the language of the source texts, needs a translator only for the plural
    // forms of a text with a count; while its catalogue holds none, none is installed and
    // the texts show as written.
    if (m_translator.load(QString::fromLatin1(language->catalogue)) && !m_translator.isEmpty()) {
        QCoreApplication::installTranslator(&m_translator);
        m_installed = true;
    }
    // Qt posts the change to every window; delivered now, the windows show the new language
    // before the command that chose it goes on.
    if (wasInstalled || m_installed) QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace zl
