#pragma once

#include "geometry/measures_summary.h"

#include <QString>

#include <cstddef>
#include <string_view>
#include <vector>

namespace zl {

// What the measures window shows, line by line, in the language of the installed
// translation (Ukrainian without one). Numbers take the caller's decimal separator. An
// empty line is not shown.
struct MeasuresText {
    QString heading;        // the body's name, or what is missing
    QString dimensions;     // "R = 3, H = 5" for a body of the textbook
    QString volume;
    QString volumeIntegral; // "Об'єм як інтеграл: V = π∫ r²(a) da = …", where the shares add up
    QString lateralArea;
    QString baseArea;
    QString totalArea;
    QString axialSection;
    QString pappusVolume;
    QString pappusArea;
    QString note;           // why there is no volume, what to do first, or how the body was counted
    QString offGrid;        // how many vertices lie off the grid's nodes, and what helps
    QString pictureTitle;   // what the picture of the section shows
};

// One row of the table of pieces.
struct PieceRow {
    QString segment;        // "1–2": the points the segment joins
    QString name;
    QString dimensions;
    QString formula;
    QString area;
    QString radius;         // "r(a) = 3 − 0,75a, 0 ≤ a ≤ 4" for a curved piece, else "—"
    QString volume;         // the piece's signed share of the volume: ±π∫ r²(a) da over it
};

// The words and numbers written on a development.
struct DevelopmentText {
    QString title;
    QString width;          // a rectangle's 2πR
    QString height;         // a rectangle's H
    QString outerRadius;
    QString innerRadius;
    QString angle;
};

[[nodiscard]] MeasuresText describeBody(const BodyMeasures& m, std::string_view decimalSeparator);
[[nodiscard]] std::vector<PieceRow> pieceRows(const BodyMeasures& m, std::string_view decimalSeparator);
[[nodiscard]] DevelopmentText describeDevelopment(const Development& d, std::string_view decimalSeparator);

// The heading of a body named `name`, of `pieces` pieces where it is composite: "Циліндр",
// "Складене тіло з 3 частин", "… з 21 частини".
[[nodiscard]] QString bodyHeading(BodyName name, std::size_t pieces);

// The body as n discs beside its volume: "Сума об'ємів 10 дисків ≈ 37,23; точний об'єм
// V = 12π ≈ 37,70; різниця 1,25 %".
[[nodiscard]] QString discSumText(int discs, double discsVolume, const PiValue& volume,
                                  std::string_view decimalSeparator);

} // namespace zl
