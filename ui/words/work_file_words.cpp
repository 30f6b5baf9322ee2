#include "ui/words/work_file_words.h"

#include <QCoreApplication>

namespace zl {

namespace {

// What is wrong with the file: marked for translation here, translated where it is said.
// The words of the file's own lines, «Зорелад 1», «крок», «вісь», «точка» and «немає», are
// what the file holds in every language.
struct FaultWords {
    WorkFileFault fault;
    const char* text;
};

constexpr FaultWords kFaultWords[] = {
    {WorkFileFault::Empty, QT_TRANSLATE_NOOP("WorkFileWords", "файл порожній")},
    {WorkFileFault::AnotherKind,
     QT_TRANSLATE_NOOP("WorkFileWords", "це не файл тіла обертання Зорелада: він має починатися рядком «Зорелад 1»")},
    //: %1 is the version the file names, a whole number above 1.
    {WorkFileFault::NewerVersion, QT_TRANSLATE_NOOP("WorkFileWords", "файл новішої версії програми (%1), ця читає версію 1")},
    {WorkFileFault::UnknownLine,
     QT_TRANSLATE_NOOP("WorkFileWords", "невідомий рядок: його слово має бути «крок», «вісь» або «точка»")},
    {WorkFileFault::PointWords,
     QT_TRANSLATE_NOOP("WorkFileWords", "після «точка» мають стояти дві координати й, можна, колір #RRGGBB")},
    {WorkFileFault::PointNotNumbers,
     QT_TRANSLATE_NOOP("WorkFileWords", "координати точки мають бути числами, наприклад «точка 4 -5»")},
    {WorkFileFault::PointFinerThanAPixel,
     QT_TRANSLATE_NOOP("WorkFileWords", "координата точки має щонайбільше один знак після коми")},
    {WorkFileFault::PointOffTheSurface,
     QT_TRANSLATE_NOOP("WorkFileWords", "точка лежить поза полотном (від −45 до 44,9 вправо і від −30 до 30 угору)")},
    {WorkFileFault::BadColour,
     QT_TRANSLATE_NOOP("WorkFileWords", "колір точки має бути записаний як #RRGGBB, наприклад #FF0000")},
    {WorkFileFault::StepNotANumber,
     QT_TRANSLATE_NOOP("WorkFileWords", "після «крок» має стояти число, наприклад «крок 0,1»")},
    {WorkFileFault::StepOutOfRange, QT_TRANSLATE_NOOP("WorkFileWords", "крок має лежати між −10 і 10")},
    {WorkFileFault::UnknownAxis, QT_TRANSLATE_NOOP("WorkFileWords", "після «вісь» має стояти OX, OY, OZ або «немає»")},
    {WorkFileFault::LineTooLong, QT_TRANSLATE_NOOP("WorkFileWords", "рядок задовгий")},
    //: %1 is the most points a profile holds.
    {WorkFileFault::TooManyPoints, QT_TRANSLATE_NOOP("WorkFileWords", "точок більше, ніж уміщує профіль (%1)")},
    {WorkFileFault::TooManyLines, QT_TRANSLATE_NOOP("WorkFileWords", "у файлі більше рядків, ніж буває у файлі тіла")},
};

QString reason(const WorkFileError& e)
{
    for (const FaultWords& w : kFaultWords) {
        if (w.fault != e.fault()) continue;
        const QString text = QCoreApplication::translate("WorkFileWords", w.text);
        // Two of them have a value to put in.
        if (e.fault() == WorkFileFault::NewerVersion) return text.arg(QString::fromStdString(e.version()));
        if (e.fault() == WorkFileFault::TooManyPoints) return text.arg(kMaxProfilePoints);
        return text;
    }
    return {};
}

} // namespace

QString workFileErrorText(const WorkFileError& e)
{
    // One pass of the numbered arguments: a "%2" in the file's name stays as it is.
    const QString file = QString::fromStdString(e.file());
    if (e.line() == 0) {
        //: %1 is the file's name, %2 what is wrong with it.
        return QCoreApplication::translate("WorkFileWords", "Не вдалося відкрити тіло з файлу \"%1\": %2")
            .arg(file, reason(e));
    }
    //: %1 is the file's name, %2 the line's number, %3 what is wrong with it.
    return QCoreApplication::translate("WorkFileWords", "Не вдалося відкрити тіло з файлу \"%1\" (рядок %2): %3")
        .arg(file, QString::number(e.line()), reason(e));
}

} // namespace zl
