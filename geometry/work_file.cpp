/*
 * Carries a pupil's work between three forms: the live geometry state, a PupilWork value and the
 * text of a file. Saving goes from currentWork to workFileText; opening goes from readWorkFile
 * through parseWorkFile, which feeds a Parser one line at a time, to openWork, which replays the
 * work on the surface. Reading does not touch the geometry state: a fault is thrown as a
 * WorkFileError before a PupilWork is returned, so the picture stays as it was until openWork
 * runs. The writer and the parser share the key words and axis names below.
 */
#include "geometry/work_file.h"

#include "common/cp1251.h"
#include "common/error.h"
#include "common/messages.h"
#include "common/text_reader.h"
#include "geometry/profile.h"
#include "geometry/sweep.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace zl {

namespace {

constexpr std::string_view kHeader = "Зорелад 1";
constexpr std::string_view kHeaderKind = "Зорелад";
constexpr std::string_view kStepKey = "крок";
constexpr std::string_view kAxisKey = "вісь";
constexpr std::string_view kPointKey = "точка";
constexpr std::string_view kNoAxis = "немає";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Far above the lines such a file has (a header, a step, an axis and 100 points, with some
// comments), and far below what could make reading it slow.
constexpr int kMaxLines = 1000;
// Counted in bytes of UTF-8, where a Cyrillic letter takes two.
constexpr std::size_t kMaxLineBytes = 200;
// The steps the density buttons can reach from the start lie well inside this.
constexpr double kMaxStep = 10.0;

// The centre of the surface, in pixels from its top left corner.
constexpr int kCentreX = kSurfaceWidth / 2;
constexpr int kCentreY = kSurfaceHeight / 2;

std::string_view axisName(SweepAxis axis) { return axis == SweepAxis::None ? kNoAxis : sweepAxisName(axis); }

// A number as the file writes it: the shortest text that reads back as the same double.
std::string numberText(double value)
{
    // The longest shortest form of a double has 24 characters, so 32 are enough. to_chars ignores
    // the locale: the fraction follows a point on any system, and a tiny step may come out as
    // 1e-05.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

// The words are views into `line` and must not outlive its text. A run of blanks gives no empty
// word, so callers may take front() of any of them.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> result;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) result.push_back(line.substr(start, i - start));
    }
    return result;
}

// A decimal number with a point or a comma before its fraction, and maybe an exponent (as a
// tiny step is written); nothing for any other text.
std::optional<double> readNumber(std::string_view word)
{
    std::string text(word);
    std::replace(text.begin(), text.end(), ',', '.');
    // from_chars takes no leading plus, though a teacher may well write one.
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The end is compared because from_chars stops quietly at the first character it cannot use:
    // "1.5x" would pass as 1.5. It also accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Colour> readColour(std::string_view word)
{
    if (word.size() != 7 || word[0] != '#') return std::nullopt;
    unsigned rgb = 0;
    const auto [end, ec] = std::from_chars(word.data() + 1, word.data() + 7, rgb, 16);
    // "#12G456" stops at the G and is refused here. "#FF8000" gives 0xFF8000, split below into
    // 255, 128 and 0; six digits leave nothing above the red byte, so that shift needs no mask.
    if (ec != std::errc() || end != word.data() + 7) return std::nullopt;
    return colourFromRgb(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}

// Builds one PupilWork from lines given in order: at() with the line's number, then line(), and
// finish() once at the end, since it moves the work out. The name is kept as a view, so its text
// must outlive the parser.
class Parser {
public:
    explicit Parser(std::string_view name) : m_name(name) {}

    // The line that the next fault is reported in.
    void at(int number) { m_number = number; }

    void line(std::string_view text)
    {
        if (m_number == 1) {
            header(text);
            return;
        }
        const std::vector<std::string_view> w = words(text);
        // A comment needs "#" at the start of its first word. After a point the sign belongs to a
        // colour: "точка 4 5 # top" has five words and fails as PointWords.
        if (w.empty() || w[0].front() == '#') return;
        if (w[0] == kStepKey) {
            step(w);
        } else if (w[0] == kAxisKey) {
            axis(w);
        } else if (w[0] == kPointKey) {
            point(w);
        } else {
            fail(WorkFileFault::UnknownLine);
        }
    }

    PupilWork finish(int lines)
    {
        // Only a text without a single line is Empty. A header alone is a valid work with no
        // points, no axis and the default step.
        if (lines == 0) {
            m_number = 0;
            fail(WorkFileFault::Empty);
        }
        return std::move(m_work);
    }

    // The name and the version are views, the version into a line that may be gone once the stack
    // unwinds; WorkFileError copies both into strings.
    [[noreturn]] void fail(WorkFileFault fault, std::string_view version = {}) const
    {
        throw WorkFileError(fault, m_name, m_number, version);
    }

private:
    void header(std::string_view text)
    {
        // Some editors put this mark before UTF-8 text; left in place, it would make the header
        // differ from kHeader.
        if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
        if (text == kHeader) return;
        const std::vector<std::string_view> w = words(text);
        // One to nine digits count as a version: "Зорелад 2" is reported as newer, with "2" for
        // the message, while "Зорелад two" is another kind of file.
        const bool version = w.size() == 2 && w[1].size() <= 9
                          && std::all_of(w[1].begin(), w[1].end(), [](char c) { return c >= '0' && c <= '9'; });
        if (w.size() == 2 && w[0] == kHeaderKind && version) {
            fail(WorkFileFault::NewerVersion, w[1]);
        }
        fail(WorkFileFault::AnotherKind);
    }

    void step(const std::vector<std::string_view>& w)
    {
        // A missing or a surplus word ends in the same fault as a word that is no number. Zero and
        // negative steps are accepted, and of several step lines the last one counts.
        const std::optional<double> value = w.size() == 2 ? readNumber(w[1]) : std::nullopt;
        if (!value) fail(WorkFileFault::StepNotANumber);
        if (std::abs(*value) > kMaxStep) fail(WorkFileFault::StepOutOfRange);
        m_work.stepAngle = *value;
    }

    void axis(const std::vector<std::string_view>& w)
    {
        // With the wrong number of words the name stays empty, matches no axis and falls through
        // to UnknownAxis.
        const std::string_view name = w.size() == 2 ? w[1] : std::string_view();
        for (const SweepAxis a : {SweepAxis::OX, SweepAxis::OY, SweepAxis::OZ, SweepAxis::None}) {
            if (name == axisName(a)) {
                m_work.axis = a;
                return;
            }
        }
        fail(WorkFileFault::UnknownAxis);
    }

    void point(const std::vector<std::string_view>& w)
    {
        if (w.size() != 3 && w.size() != 4) fail(WorkFileFault::PointWords);
        const std::optional<double> across = readNumber(w[1]);
        const std::optional<double> up = readNumber(w[2]);
        if (!across || !up) fail(WorkFileFault::PointNotNumbers);
        const double x = *across * kGridSpacing;
        const double y = *up * kGridSpacing;
        // With ten pixels to a cell, "0.3" gives exactly 3 and passes, while "0.25" gives 2.5 and
        // is refused.
        if (x != std::round(x) || y != std::round(y)) fail(WorkFileFault::PointFinerThanAPixel);
        // Checked while still doubles, because converting a value too large for an int is
        // undefined. The limits are lopsided since columns and rows run from 0 to size - 1 and y
        // points up: on a surface of 100 by 100 pixels, x may be -50 to 49 and y -49 to 50.
        if (x < -kCentreX || x >= kSurfaceWidth - kCentreX || y < kCentreY - (kSurfaceHeight - 1) || y > kCentreY) {
            fail(WorkFileFault::PointOffTheSurface);
        }
        Colour colour = kWhite;
        if (w.size() == 4) {
            const std::optional<Colour> c = readColour(w[3]);
            if (!c) fail(WorkFileFault::BadColour);
            colour = *c;
        }
        if (m_work.points.size() >= static_cast<std::size_t>(kMaxProfilePoints)) {
            fail(WorkFileFault::TooManyPoints);
        }
        m_work.points.push_back({static_cast<int>(x), static_cast<int>(y), colour});
    }

    std::string_view m_name;
    int m_number = 0;
    PupilWork m_work;
};

// The fault's name in a log.
const char* faultName(WorkFileFault fault)
{
    // There is no default case, so a compiler that warns of unhandled enumerators points here when
    // a fault is added.
    switch (fault) {
    case WorkFileFault::Empty: return "empty";
    case WorkFileFault::AnotherKind: return "another kind";
    case WorkFileFault::NewerVersion: return "newer version";
    case WorkFileFault::UnknownLine: return "unknown line";
    case WorkFileFault::PointWords: return "point words";
    case WorkFileFault::PointNotNumbers: return "point not numbers";
    case WorkFileFault::PointFinerThanAPixel: return "point finer than a pixel";
    case WorkFileFault::PointOffTheSurface: return "point off the surface";
    case WorkFileFault::BadColour: return "bad colour";
    case WorkFileFault::StepNotANumber: return "step not a number";
    case WorkFileFault::StepOutOfRange: return "step out of range";
    case WorkFileFault::UnknownAxis: return "unknown axis";
    case WorkFileFault::LineTooLong: return "line too long";
    case WorkFileFault::TooManyPoints: return "too many points";
    case WorkFileFault::TooManyLines: return "too many lines";
    }
    return "";
}

std::string logText(WorkFileFault fault, std::string_view file, int line)
{
    return "work file \"" + std::string(file) + "\", line " + std::to_string(line) + ": " + faultName(fault);
}

} // namespace

// The file and the line live in the base class's details, where file() and line() read them; the
// fault and the version are kept here.
WorkFileError::WorkFileError(WorkFileFault fault, std::string_view file, int line, std::string_view version)
    : Error({.id = ErrorId::WorkFile, .file = std::string(file), .line = line}, logText(fault, file, line)), m_fault(fault), m_version(version)
{
}

std::string cellsText(int pixels, std::string_view decimalSeparator, std::string_view minus)
{
    // The sign is written apart from the digits because whole division loses it: -3 has 0 whole
    // cells and 3 tenths, and still has to read "-0.3". A multiple of the spacing gets no
    // fraction, so 40 is "4".
    const int whole = std::abs(pixels) / kGridSpacing;
    const int tenth = std::abs(pixels) % kGridSpacing;
    std::string text = std::string(pixels < 0 ? minus : "") + std::to_string(whole);
    if (tenth != 0) text += std::string(decimalSeparator) + std::to_string(tenth);
    return text;
}

PupilWork currentWork(const GeometryState& s)
{
    PupilWork work;
    // Set before the early return, so that a blank surface still keeps its step.
    work.stepAngle = s.StepAngle;
    // Clear leaves the stored points, which a sweep still revolves, but the surface blank.
    if (s.PointCount == 0 && !s.BodyReady) return work;
    const int count = std::clamp(s.BodyPointCount, 0, kMaxProfilePoints);
    work.points.assign(s.Profile.begin(), s.Profile.begin() + count);
    // lastSweep alone is not enough: it may name a sweep whose body is no longer the one on the
    // surface.
    work.axis = s.BodyReady ? s.lastSweep : SweepAxis::None;
    return work;
}

// Writes what parseWorkFile reads back to an equal work: the step in its shortest exact form,
// coordinates in tenths of a cell, and the colour even when it is white. The points keep their
// order, which is the order of the profile.
std::string workFileText(const PupilWork& work)
{
    std::string text = std::string(kHeader) + "\n";
    text += std::string(kStepKey) + " " + numberText(work.stepAngle) + "\n";
    text += std::string(kAxisKey) + " " + std::string(axisName(work.axis)) + "\n";
    for (const ProfilePoint& p : work.points) {
        text += std::string(kPointKey) + " " + cellsText(p.x, ".") + " " + cellsText(p.y, ".") + " " + colourHex(p.colour) + "\n";
    }
    return text;
}

PupilWork parseWorkFile(std::string_view text, std::string_view name)
{
    // A file written by hand in an editor that saves in Windows-1251 reads as well.
    static const std::string header1251 = utf8ToCp1251(kHeader);
    // Declared outside the branch because `text` becomes a view into it and is read until the loop
    // ends.
    std::string decoded;
    if (text.substr(0, header1251.size()) == header1251) {
        decoded = cp1251ToUtf8(text);
        text = decoded;
    }
    Parser parser(name);
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a final line break, the rest of the text is the last line; with one, no empty
        // line is counted after it.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // words() splits at blanks and tabs alone, so the carriage return of a Windows line end
        // would stick to the last word and spoil it.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Numbered before the checks, so that their faults name this line. Blank lines and
        // comments count too, as in an editor.
        parser.at(++number);
        if (number > kMaxLines) parser.fail(WorkFileFault::TooManyLines);
        if (line.size() > kMaxLineBytes) parser.fail(WorkFileFault::LineTooLong);
        parser.line(line);
    }
    return parser.finish(number);
}

PupilWork readWorkFile(const std::filesystem::path& path)
{
    const std::string name = pathText(path);
    TextLineReader reader;
    reader.open(path);
    std::string text;
    // The reader keeps a byte more of a line than such a file has, so that the parser
    // finds the line too long, and stops a line after the most lines such a file has.
    for (int number = 1; !reader.atEnd() && number <= kMaxLines + 1; ++number) {
        // The break is put back so that parseWorkFile sees the same line numbers. However large
        // the file, the text stays within 1001 lines of 202 bytes.
        text.append(reader.readLine(kMaxLineBytes + 1)).push_back('\n');
    }
    return parseWorkFile(text, name);
}

void openWork(GeometryState& s, DrawingSurface& surface, ReadoutSink& out, const PupilWork& work,
              std::string_view decimalSeparator)
{
    // As on a new surface, whose border the reset draws in the pen's colour: black. Then a
    // surface without a body, which a new window shows as 0 vertices.
    surface.setPenColour(kBlack);
    Clear(s, surface, out);
    out.show(Readout::BodyVertexCount, "0");
    for (const ProfilePoint& p : work.points) {
        s.DrawColour = p.colour;
        // From the centre with y up to pixels from the top left corner with y down: on a surface
        // of 100 by 100, the point (40, 50) lands in column 90, row 0.
        AddProfilePoint(s, surface, out, p.x + surface.width() / 2, surface.height() / 2 - p.y);
    }
    // The sweeps take no step argument, so the work's step must be in the state before one of them
    // runs, just as the points must be.
    s.StepAngle = work.stepAngle;
    showStepAngle(s, out, decimalSeparator);
    switch (work.axis) {
    case SweepAxis::OX: RevolveOX(s, surface, out); break;
    case SweepAxis::OY: RevolveOY(s, surface, out); break;
    case SweepAxis::OZ: RevolveOZ(s, surface, out); break;
    case SweepAxis::None: break;
    }
}

} // namespace zl
