/*
 * Checks that a pupil's work survives being saved as text, and that bad text is turned away. A
 * body made by presses and a sweep in one Fixture is taken out with currentWork, written by
 * workFileText, read by readWorkFile and redrawn by openWork in a second Fixture, whose drawing,
 * read-outs and body must equal those of the first. Further tests fix the exact text written, the
 * freedom allowed to text typed by hand, and the fault, file and line that a WorkFileError
 * carries.
 */
#include "geometry/work_file.h"

#include "common/error.h"
#include "common/messages.h"
#include "fixture.h"
#include "tests/case_table.h"
#include "tests/damaged_work_files.h"
#include "tests/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using zl::test::PrintTo;
using zl::SweepAxis;

// A body as a pupil makes it: presses at pixels of the surface, each in a colour, a step, a
// sweep.
struct BodyCase {
    const char* name;
    std::vector<zl::ProfilePoint> presses;   // pixels of the surface, not from its centre
    double stepAngle;
    SweepAxis axis;
};

// Fills a profile right up to kMaxProfilePoints, so that the round trip is also tried at the limit
// the reader enforces.
std::vector<zl::ProfilePoint> largestProfile()
{
    std::vector<zl::ProfilePoint> presses;
    for (int i = 0; i < zl::kMaxProfilePoints; ++i) {
        // x moves 4 pixels a press, while y wraps within 12 to 591: i = 15 gives 567 and i = 16
        // gives 24. The factor stays below 80 so that no colour byte carries into the next, the
        // largest being 3 * 79 = 237.
        presses.push_back({457 + i * 4, 12 + (i * 37) % 580, static_cast<zl::Colour>(0x010203 * (i % 80))});
    }
    return presses;
}

// The steps 0.13000000000000003 and 1e-80 come back equal only if the text keeps enough digits;
// cut to a few decimals they would read as 0.13 and 0.
const BodyCase kBodies[] = {
    {"CylinderAboutOZ", {{450, 250}, {490, 250}, {490, 350}, {450, 350}}, 0.1, SweepAxis::OZ},
    {"ConeAboutOY", {{300, 300}, {300, 240}, {540, 300}}, 0.1, SweepAxis::OY},
    {"FreehandVaseInColours",
     {{451, 131, zl::kRed}, {489, 172, zl::kLime}, {503, 248, zl::kYellow}, {478, 333, zl::kAqua}, {452, 419, zl::kCream}},
     0.13000000000000003, SweepAxis::OZ},
    {"RingAboutOX", {{470, 280}, {520, 260}}, 0.31, SweepAxis::OX},
    {"ProfileNotSwept", {{100, 100}, {200, 150}}, 0.1, SweepAxis::None},
    {"ATinyStep", {{450, 250}, {490, 250}}, 1e-80, SweepAxis::OZ},
    {"TheLargestBody", largestProfile(), 0.01, SweepAxis::OZ},
};

void make(Fixture& f, const BodyCase& c)
{
    for (const zl::ProfilePoint& p : c.presses) {
        // The colour has to be set before the click, since the press is made in the current
        // DrawColour. A press listed as black is made in white.
        f.s.DrawColour = p.colour == zl::kBlack ? zl::kWhite : p.colour;
        f.click(p.x, p.y);
    }
    f.s.StepAngle = c.stepAngle;
    // The separator must be the one openWork is given in the round trip, because the StepAngle
    // read-outs of the two fixtures are compared.
    zl::showStepAngle(f.s, f.out, ",");
    switch (c.axis) {
    case SweepAxis::OX: zl::RevolveOX(f.s, f.surface, f.out); break;
    case SweepAxis::OY: zl::RevolveOY(f.s, f.surface, f.out); break;
    case SweepAxis::OZ: zl::RevolveOZ(f.s, f.surface, f.out); break;
    case SweepAxis::None: break;
    }
}

class WorkRoundTrip : public testing::TestWithParam<BodyCase> {};

// Saved, then opened in a window that has drawn something else: the same picture drawn in
// the same steps, the same read-outs, the same body.
TEST_P(WorkRoundTrip, OpensAsItWasRightAfterItsSweep)
{
    Fixture made;
    // In ProfileNotSwept no sweep follows, so this is the count the opened window must show,
    // although it has swept a body of its own before.
    made.out.show(zl::Readout::BodyVertexCount, "0");   // as a new main window shows it
    made.surface.setPenColour(zl::kBlack);
    // The drawing of this reset stays in made.surface.ops, so openWork has to start with the same
    // reset for the two lists to match.
    zl::ResetSurface(made.s, made.surface);
    make(made, GetParam());
    const zl::PupilWork work = zl::currentWork(made.s);
    EXPECT_EQ(work.axis, GetParam().axis);

    const zl::test::TempDir dir("zl_work");
    const auto file = dir.write("body.zorelad", zl::workFileText(work));
    const zl::PupilWork read = zl::readWorkFile(file);
    // Compared before anything is redrawn, so that a value lost in the text is told apart from a
    // difference in the redrawing.
    EXPECT_EQ(read, work);

    Fixture opened;
    // Leaves a foreign press and a body about OY for openWork to replace. The operations recorded
    // by them are cleared afterwards, so that the comparison sees just what openWork draws.
    opened.click(10, 10);
    zl::RevolveOY(opened.s, opened.surface, opened.out);
    opened.surface.ops.clear();
    zl::openWork(opened.s, opened.surface, opened.out, read, ",");

    EXPECT_EQ(opened.surface.ops, made.surface.ops);
    for (const zl::Readout r : {zl::Readout::ProfileShape, zl::Readout::PointCount, zl::Readout::LastPointNumberByY, zl::Readout::LastPointNumberByZ,
                                zl::Readout::LastPointY, zl::Readout::LastPointZ, zl::Readout::BodyVertexCount, zl::Readout::StepAngle}) {
        EXPECT_EQ(opened[r], made[r]) << static_cast<int>(r);
    }
    EXPECT_EQ(opened.s.BodyPointCount, made.s.BodyPointCount);
    EXPECT_EQ(opened.s.StepCount, made.s.StepCount);
    EXPECT_EQ(opened.s.BodyReady, made.s.BodyReady);
    // Rows count from 1. memcmp covers the full row, slots beyond the last point of the profile
    // included, so values left over from the earlier sweep would show, and 0.0 differs from -0.0.
    for (int r = 1; r <= made.s.StepCount; ++r) {
        ASSERT_EQ(std::memcmp(opened.s.BodyX.row(r), made.s.BodyX.row(r), sizeof(double) * zl::kMaxProfilePoints), 0);
        ASSERT_EQ(std::memcmp(opened.s.BodyY.row(r), made.s.BodyY.row(r), sizeof(double) * zl::kMaxProfilePoints), 0);
        ASSERT_EQ(std::memcmp(opened.s.BodyZ.row(r), made.s.BodyZ.row(r), sizeof(double) * zl::kMaxProfilePoints), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, WorkRoundTrip, testing::ValuesIn(kBodies), zl::test::CaseName());

TEST(WorkFile, IsShortTextATeacherCanWrite)
{
    zl::PupilWork work;
    // Points are held in tenths of the unit written: 41 becomes 4.1, -3 becomes -0.3, and 50
    // becomes 5 without a trailing zero.
    work.points = {{0, 50, zl::kWhite}, {41, 50, zl::kRed}, {40, -50, zl::kWhite}, {-3, -50, zl::kWhite}};
    work.axis = SweepAxis::OZ;
    work.stepAngle = 0.1;
    EXPECT_EQ(zl::workFileText(work), "Зорелад 1\n"
                                      "крок 0.1\n"
                                      "вісь OZ\n"
                                      "точка 0 5 #FFFFFF\n"
                                      "точка 4.1 5 #FF0000\n"
                                      "точка 4 -5 #FFFFFF\n"
                                      "точка -0.3 -5 #FFFFFF\n");

    // Written by hand: any order, a comma, no colour, comments, blank lines, CR LF, a
    // byte-order mark.
    const zl::PupilWork byHand = zl::parseWorkFile("\xEF\xBB\xBFЗорелад 1\r\n"
                                                   "# циліндр R = 4, H = 10\r\n"
                                                   "\r\n"
                                                   "точка 0 5\r\n"
                                                   "точка 4,1 5 #FF0000\r\n"
                                                   "  точка\t4  -5\r\n"
                                                   "точка -0.3 -5\r\n"
                                                   "вісь OZ\r\n",
                                                   "циліндр.zorelad");
    // The text has no step line, so a missing step must read as 0.1, and a point without a colour
    // as white. An indented line, a tab and a double blank between numbers are accepted too.
    EXPECT_EQ(byHand, work);
}

using zl::test::DamageCase;

class DamagedWorkFile : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedWorkFile, IsRefusedNamingTheFileAndTheLine)
{
    try {
        (void)zl::parseWorkFile(GetParam().text, "f.zorelad");
        ADD_FAILURE() << "read";
    } catch (const zl::WorkFileError& e) {
        EXPECT_EQ(e.fault(), GetParam().fault);
        EXPECT_EQ(e.file(), "f.zorelad");
        EXPECT_EQ(e.line(), GetParam().line);
        // The version is filled in just for the NewerVersion fault; with other faults it must stay
        // empty.
        EXPECT_EQ(e.version(), GetParam().fault == zl::WorkFileFault::NewerVersion ? "2" : "");
    }
}

// The prefix makes the suite name Files/DamagedWorkFile, which lets the plain TEST below use
// DamagedWorkFile without this fixture class.
INSTANTIATE_TEST_SUITE_P(Files, DamagedWorkFile, testing::ValuesIn(zl::test::kDamagedWorkFiles), zl::test::CaseName());

// What a damaged or hostile file can make the reader hold stays small: a line of a
// megabyte, more points than a profile has, a file of endless blank lines.
TEST(DamagedWorkFile, TooLargeIsRefusedEarly)
{
    const zl::test::TempDir dir("zl_work");
    struct Case {
        std::string text;
        zl::WorkFileFault fault;
        int line;
    };
    std::string points = "Зорелад 1\n";
    for (int i = 0; i <= zl::kMaxProfilePoints; ++i) points += "точка 0 0\n";
    const Case cases[] = {
        {"Зорелад 1\n# " + std::string(1 << 20, 'x') + "\n", zl::WorkFileFault::LineTooLong, 2},
        {points, zl::WorkFileFault::TooManyPoints, 102},
        {"Зорелад 1\n" + std::string(1 << 20, '\n'), zl::WorkFileFault::TooManyLines, 1001},
    };
    for (const Case& c : cases) {
        const auto file = dir.write("f.zorelad", c.text);
        try {
            (void)zl::readWorkFile(file);
            ADD_FAILURE() << c.line;
        } catch (const zl::WorkFileError& e) {
            EXPECT_EQ(e.fault(), c.fault);
            // readWorkFile reports the whole path as text, whereas parseWorkFile reports the name
            // it was handed.
            EXPECT_EQ(e.file(), zl::pathText(file));
            EXPECT_EQ(e.line(), c.line);
        }
    }
}

} // namespace
