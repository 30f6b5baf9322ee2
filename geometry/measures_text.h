#pragma once

#include "geometry/body_measures.h"

#include <string>
#include <string_view>
#include <vector>

namespace zl {

// What the measures window shows, line by line, in Ukrainian. Numbers take the caller's
// decimal separator. An empty line is not shown.
struct MeasuresText {
    std::string heading;      // the body's name, or what is missing
    std::string dimensions;   // "R = 3, H = 5" for a body of the textbook
    std::string volume;
    std::string volumeIntegral; // "Об'єм як інтеграл: V = π∫ r²(a) da = …", where the shares add up
    std::string lateralArea;
    std::string baseArea;
    std::string totalArea;
    std::string axialSection;
    std::string pappusVolume;
    std::string pappusArea;
    std::string note;         // why there is no volume, what to do first, or how the body was counted
    std::string offGrid;      // how many vertices lie off the grid's nodes, and what helps
    std::string pictureTitle; // what the picture of the section shows
};

// One row of the table of pieces.
struct PieceRow {
    std::string segment;      // "1–2": the points the segment joins
    std::string name;
    std::string dimensions;
    std::string formula;
    std::string area;
    std::string radius;       // "r(a) = 3 − 0,75a, 0 ≤ a ≤ 4" for a curved piece, else "—"
    std::string volume;       // the piece's signed share of the volume: ±π∫ r²(a) da over it
};

// The words and numbers written on a development.
struct DevelopmentText {
    std::string title;
    std::string width;        // a rectangle's 2πR
    std::string height;       // a rectangle's H
    std::string outerRadius;
    std::string innerRadius;
    std::string angle;
};

[[nodiscard]] MeasuresText describeBody(const BodyMeasures& m, std::string_view decimalSeparator);
[[nodiscard]] std::vector<PieceRow> pieceRows(const BodyMeasures& m, std::string_view decimalSeparator);
[[nodiscard]] DevelopmentText describeDevelopment(const Piece& p, std::string_view decimalSeparator);

// The body as n discs beside its volume: "Сума об'ємів 10 дисків ≈ 37,23; точний об'єм
// V = 12π ≈ 37,70; різниця 1,25 %".
[[nodiscard]] std::string discSumText(int discs, double discsVolume, const PiValue& volume,
                                      std::string_view decimalSeparator);

// "складене тіло з 3 частин", "… з 21 частини".
[[nodiscard]] std::string compositeName(std::size_t pieces);

} // namespace zl
