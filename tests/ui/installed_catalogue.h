#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

namespace zl::test {

// One of the program's catalogues of words ("uk", "ru" or "en"; none for nullptr),
// installed while it lives as a language command installs it: the windows open hear of it
// at once, and of its going.
class InstalledCatalogue {
public:
    explicit InstalledCatalogue(const char* language)
    {
        if (language == nullptr) return;
        EXPECT_TRUE(m_translator.load(QStringLiteral(":/translations/zorelad_%1.qm").arg(QString::fromLatin1(language))));
        QCoreApplication::installTranslator(&m_translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~InstalledCatalogue()
    {
        if (QCoreApplication::removeTranslator(&m_translator)) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
    }
    InstalledCatalogue(const InstalledCatalogue&) = delete;
    InstalledCatalogue& operator=(const InstalledCatalogue&) = delete;

private:
    QTranslator m_translator;
};

} // namespace zl::test
