#pragma once

#include <QTranslator>

#include <string_view>

namespace zl {

// The language of the program's own words: the menus, windows, dialogs and spoken names
// that the language file does not caption. Ukrainian is the language they are written in;
// Russian and English come from the catalogue compiled into the program
// (translations/zorelad_*.ts, as :/translations/zorelad_*.qm). Choosing a language installs
// its translator, and every window open at the time retranslates itself at once, on the
// QEvent::LanguageChange that Qt sends it; a window made later is made in that language.
class WordCatalogue {
public:
    WordCatalogue() = default;
    ~WordCatalogue();
    WordCatalogue(const WordCatalogue&) = delete;
    WordCatalogue& operator=(const WordCatalogue&) = delete;

    // By the language file's section code, "Ukr", "Rus" or "Eng"; any other code leaves the
    // language as it is. Choosing the language already chosen changes nothing.
    void choose(std::string_view LanguageCode);

private:
    QTranslator m_translator;
    bool m_installed = false;
    std::string_view m_chosen;
};

} // namespace zl
