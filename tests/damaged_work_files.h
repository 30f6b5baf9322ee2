/*
 * A table of broken work files, each row pairing the whole text of a file with the fault, line
 * number and message tail expected for it. The header runs nothing itself. A test takes a row,
 * gives its text to the reader and compares the outcome with the other fields.
 */
#pragma once

#include "geometry/work_file.h"

namespace zl::test {

// Files that are no work, each with the fault and the line the reader finds and the message
// the pupil reads after "Не вдалося відкрити тіло з файлу "f.zorelad"".
struct DamageCase {
    // A label that tells the rows apart, so it stays unique in the table.
    const char* name;
    const char* text;
    WorkFileFault fault;
    // Counted from 1, so the bad third line of UnknownLine gives 3. Empty has no line to point at
    // and holds 0.
    int line;
    // Begins with its own colon or space because it follows the closing quote of the file name
    // directly. Where it names a line, that number has to agree with `line`.
    const char* message;
};

using F = WorkFileFault;

// StepTooLarge and StepOutOfRange expect the same fault and message: 1e9 is far beyond the limit
// of 10, and 11 just past it.
inline const DamageCase kDamagedWorkFiles[] = {
    {"Empty", "", F::Empty, 0, ": файл порожній"},
    {"AnotherKind", "P3\n1 1\n", F::AnotherKind, 1,
     " (рядок 1): це не файл тіла обертання Зорелада: він має починатися рядком «Зорелад 1»"},
    {"ANewerVersion", "Зорелад 2\nточка 0 0\n", F::NewerVersion, 1,
     " (рядок 1): файл новішої версії програми (2), ця читає версію 1"},
    {"UnknownLine", "Зорелад 1\nточка 0 0\nпромінь 1 2\n", F::UnknownLine, 3,
     " (рядок 3): невідомий рядок: його слово має бути «крок», «вісь» або «точка»"},
    {"PointWithOneCoordinate", "Зорелад 1\nточка 5\n", F::PointWords, 2,
     " (рядок 2): після «точка» мають стояти дві координати й, можна, колір #RRGGBB"},
    {"PointNotANumber", "Зорелад 1\nточка 5 п'ять\n", F::PointNotNumbers, 2,
     " (рядок 2): координати точки мають бути числами, наприклад «точка 4 -5»"},
    {"PointFinerThanAPixel", "Зорелад 1\nточка 0.25 1\n", F::PointFinerThanAPixel, 2,
     " (рядок 2): координата точки має щонайбільше один знак після коми"},
    {"PointOffTheSurface", "Зорелад 1\nточка 45 0\n", F::PointOffTheSurface, 2,
     " (рядок 2): точка лежить поза полотном (від −45 до 44,9 вправо і від −30 до 30 угору)"},
    {"BadColour", "Зорелад 1\nточка 0 0 червоний\n", F::BadColour, 2,
     " (рядок 2): колір точки має бути записаний як #RRGGBB, наприклад #FF0000"},
    {"StepNotANumber", "Зорелад 1\nкрок багато\n", F::StepNotANumber, 2,
     " (рядок 2): після «крок» має стояти число, наприклад «крок 0,1»"},
    {"StepTooLarge", "Зорелад 1\nкрок 1e9\n", F::StepOutOfRange, 2, " (рядок 2): крок має лежати між −10 і 10"},
    {"StepOutOfRange", "Зорелад 1\nкрок 11\n", F::StepOutOfRange, 2, " (рядок 2): крок має лежати між −10 і 10"},
    {"UnknownAxis", "Зорелад 1\nвісь OW\n", F::UnknownAxis, 2,
     " (рядок 2): після «вісь» має стояти OX, OY, OZ або «немає»"},
};

} // namespace zl::test
