#pragma once

#include "common/error.h"
#include "geometry/body_measures.h"
#include "geometry/drawing_surface.h"
#include "geometry/geometry_state.h"
#include "geometry/readout.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zl {

// The pupil's work as a value: the profile's points as placed (pixels from the surface's
// centre, with their colours), the axis of the sweep made of them (None before one, or
// once a point has been added after it) and the StepAngle it was made with. Nothing of the
// view's turn is part of it: a work opens as it was right after its sweep.
struct PupilWork {
    std::vector<ProfilePoint> points;
    SweepAxis axis = SweepAxis::None;
    double stepAngle = 0.1;

    bool operator==(const PupilWork&) const = default;
};

// The work on the surface now: the profile's points (none on a surface that Clear left
// blank), and the axis of the last sweep where the body on the surface is that sweep's (a
// point added after a sweep begins a new profile, not yet swept).
[[nodiscard]] PupilWork currentWork(const GeometryState& s);

// The file of a work: UTF-8 text a teacher can also write by hand, for example
//     Зорелад 1
//     крок 0.1
//     вісь OZ
//     точка 0 5 #FFFFFF
//     точка 4 5
//     точка 4 -5
//     точка 0 -5
// The first line names the kind and its version. Then, in any order, the step (the
// StepAngle, a point or a comma before its fraction), the axis (OX, OY, OZ, or "немає")
// and one line per point: across and up from the centre in grid cells (a tenth of a cell
// is a pixel), and a colour as #RRGGBB, white where none is given. Blank lines and lines
// that start with "#" are ignored.
inline constexpr std::string_view kWorkFileExtension = ".zorelad";

[[nodiscard]] std::string workFileText(const PupilWork& work);

// Pixels from the centre as grid cells, a tenth of a cell a pixel: "4", "-0.3" ("−0,3" with a
// comma and the minus sign of print).
[[nodiscard]] std::string cellsText(int pixels, std::string_view decimalSeparator, std::string_view minus = "-");

// What makes a file no work the program can open.
enum class WorkFileFault {
    Empty,
    AnotherKind,          // its first line is not "Зорелад 1"
    NewerVersion,         // "Зорелад 2" and on
    UnknownLine,          // a line that is no step, axis or point
    PointWords,           // a point without its two coordinates, or with more than a colour after them
    PointNotNumbers,
    PointFinerThanAPixel, // more than one place after the point
    PointOffTheSurface,
    BadColour,
    StepNotANumber,
    StepOutOfRange,
    UnknownAxis,
    LineTooLong,
    TooManyPoints,        // more than a profile holds
    TooManyLines,         // more than such a file has
};

// A file of a work that cannot be opened as one: which file, which line (0 for none), what
// is wrong with it, and the version a newer file names. The window says it in words;
// what() names the fault for a log.
class WorkFileError : public Error {
public:
    WorkFileError(WorkFileFault fault, std::string_view file, int line, std::string_view version = {});

    [[nodiscard]] WorkFileFault fault() const { return m_fault; }
    [[nodiscard]] const std::string& file() const { return details().file; }
    [[nodiscard]] int line() const { return details().line; }
    [[nodiscard]] const std::string& version() const { return m_version; }

private:
    WorkFileFault m_fault;
    std::string m_version;
};

// Reads a file of a work. Throws zl::Error (FileNotOpened or FileNotRead, with the file)
// when the file cannot be read, and WorkFileError, naming the file and, where the fault
// lies in a line, the line, when it is of another kind or version, or holds a line that is
// not one of the above, a point off the surface, more points than a profile holds, or more
// lines than such a file has.
[[nodiscard]] PupilWork readWorkFile(const std::filesystem::path& path);

// The same for a file's text already read; `name` is the file's name for the messages.
[[nodiscard]] PupilWork parseWorkFile(std::string_view text, std::string_view name);

// Puts the work on the surface as the pupil made it: a fresh surface, each point pressed in
// its colour, the step and the sweep, so that the picture and every read-out are exactly as
// right after that sweep. The drawing colour is left as the last point's.
void openWork(GeometryState& s, DrawingSurface& surface, ReadoutSink& out, const PupilWork& work,
              std::string_view decimalSeparator);

} // namespace zl
