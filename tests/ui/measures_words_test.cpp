#include "ui/words/measures_words.h"

#include "ui/word_catalogue.h"

#include "tests/case_table.h"
#include "tests/drawn_profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The measures window's words as a pupil reads them with no translation installed: the
// Ukrainian of the source texts, numbers with the separator given.

namespace {

using zl::test::PrintTo;
using zl::test::profile;
using zl::BodyMeasures;
using zl::ProfilePoint;
using zl::SweepAxis;

zl::MeasuresText describe(std::initializer_list<std::pair<int, int>> yz, SweepAxis axis)
{
    return zl::describeBody(zl::measureBody(profile(yz), axis), ",");
}

std::vector<zl::PieceRow> rowsOf(const std::vector<ProfilePoint>& points, SweepAxis axis)
{
    return zl::pieceRows(zl::measureBody(points, axis), ",");
}

bool contains(const QString& text, const char* part) { return text.contains(QString::fromUtf8(part)); }

struct HeadingCase {
    const char* name;
    std::vector<ProfilePoint> points;
    SweepAxis axis;
    const char* heading;
};

class BodyHeading : public testing::TestWithParam<HeadingCase> {};

TEST_P(BodyHeading, NamesTheBody)
{
    const HeadingCase& c = GetParam();
    EXPECT_EQ(zl::describeBody(zl::measureBody(c.points, c.axis), ",").heading.toStdString(), c.heading);
}

INSTANTIATE_TEST_SUITE_P(Bodies, BodyHeading, testing::Values(
    HeadingCase{"Cylinder", profile({{0, 0}, {30, 0}, {30, 50}, {0, 50}}), SweepAxis::OZ, "Циліндр"},
    HeadingCase{"Cone", profile({{0, 0}, {30, 0}, {0, 40}}), SweepAxis::OZ, "Конус"},
    HeadingCase{"Frustum", profile({{0, 0}, {0, 40}, {40, 10}, {40, 0}}), SweepAxis::OY, "Зрізаний конус"},
    HeadingCase{"Disc", profile({{0, 0}, {30, 0}}), SweepAxis::OZ, "Круг"},
    HeadingCase{"Ring", profile({{20, 10}, {50, 10}}), SweepAxis::OZ, "Кільце"},
    HeadingCase{"Cup", profile({{0, 0}, {30, 0}, {30, 50}, {20, 50}, {20, 10}, {0, 10}, {0, 0}}), SweepAxis::OZ,
                "Складене тіло з 5 частин"},
    HeadingCase{"TwoCones", profile({{-30, 0}, {30, 80}}), SweepAxis::OZ, "Складене тіло з 2 частин"},
    HeadingCase{"SideOfACone", profile({{0, 30}, {30, 0}, {0, 30}}), SweepAxis::OY, "Бічна поверхня конуса"},
    HeadingCase{"FlatRing", profile({{30, 40}, {-30, 40}}), SweepAxis::OX, "Плоске кільце"},
    HeadingCase{"FlatDisc", profile({{0, 0}, {30, 40}}), SweepAxis::OX, "Круг"},
    HeadingCase{"NotSwept", profile({{0, 0}, {30, 0}}), SweepAxis::None, "Тіла ще немає"},
    HeadingCase{"OnePoint", profile({{30, 0}}), SweepAxis::OZ, "Замало точок"},
    HeadingCase{"OnTheAxis", profile({{0, 0}, {0, 50}}), SweepAxis::OZ, "Поверхні немає"}),
    zl::test::CaseName{});

TEST(BodyHeading, TakesTheGenitiveOfItsNumber)
{
    EXPECT_EQ(zl::bodyHeading(zl::BodyName::Composite, 3).toStdString(), "Складене тіло з 3 частин");
    EXPECT_EQ(zl::bodyHeading(zl::BodyName::Composite, 11).toStdString(), "Складене тіло з 11 частин");
    EXPECT_EQ(zl::bodyHeading(zl::BodyName::Composite, 21).toStdString(), "Складене тіло з 21 частини");
}

TEST(MeasuresText, FlatRingHasAnAreaAndNoVolume)
{
    const zl::MeasuresText ring = describe({{30, 40}, {-30, 40}}, SweepAxis::OX);
    EXPECT_EQ(ring.volume, QString());
    EXPECT_TRUE(contains(ring.note, "плоске кільце")) << ring.note.toStdString();
    EXPECT_EQ(ring.dimensions.toStdString(), "R = 5, r = 4");
    EXPECT_EQ(ring.pictureTitle.toStdString(), "Кільце, яке замітає профіль");
    const zl::MeasuresText disc = describe({{0, 0}, {30, 40}}, SweepAxis::OX);
    EXPECT_EQ(disc.totalArea.toStdString(), "Площа круга: S = πR² = 25π ≈ 78,54");
}

// Each note tells the pupil what the numbers rest on, or what to do first.
TEST(MeasuresText, NotesSayWhatIsMissingAndHowTheBodyWasCounted)
{
    EXPECT_TRUE(contains(describe({{0, 0}, {30, 0}}, SweepAxis::None).note, "«|| OZ»"));
    for (const SweepAxis axis : {SweepAxis::OZ, SweepAxis::OX}) {
        EXPECT_TRUE(contains(describe({{30, 10}, {30, 10}}, axis).note, "дві різні точки"));
    }
    EXPECT_EQ(describe({{0, 0}, {0, 50}}, SweepAxis::OZ).note.toStdString(),
              "Профіль лежить на осі OZ і не замітає поверхні.");
    const zl::MeasuresText crossing = describe({{-30, 40}, {30, -40}}, SweepAxis::OZ);
    EXPECT_TRUE(contains(crossing.note, "з обох боків від осі")) << crossing.note.toStdString();
    const auto folded = profile({{30, 40}, {30, 0}, {-20, 0}, {-20, -30}});
    const QString note = zl::describeBody(zl::measureBody(folded, SweepAxis::OZ), ",").note;
    EXPECT_TRUE(note.startsWith(QStringLiteral("Профіль перетинає вісь обертання"))) << note.toStdString();
    EXPECT_TRUE(contains(note, ". Частини поверхні, що лягають одна на одну, пораховано один раз")) << note.toStdString();
    for (const zl::PieceRow& row : rowsOf(folded, SweepAxis::OZ)) {
        EXPECT_EQ(row.volume.toStdString(), "—") << row.segment.toStdString();
    }
}

// The vertices off the grid, in the form that follows their number.
TEST(MeasuresText, OffGridVerticesPointToSnapping)
{
    struct Case {
        int offGrid;
        const char* count;   // how the note begins; nullptr for no note
    };
    for (const Case& c : {Case{0, nullptr}, Case{1, "1 вершина профілю"}, Case{3, "3 вершини профілю"},
                          Case{5, "5 вершин профілю"}, Case{12, "12 вершин профілю"}, Case{22, "22 вершини профілю"}}) {
        BodyMeasures m;
        m.status = zl::BodyStatus::Measured;
        m.verticesOffGrid = c.offGrid;
        const QString note = zl::describeBody(m, ",").offGrid;
        if (c.count == nullptr) {
            EXPECT_EQ(note, QString());
        } else {
            EXPECT_TRUE(note.startsWith(QString::fromUtf8(c.count))) << note.toStdString();
            EXPECT_TRUE(contains(note, "«Прив'язка до сітки»")) << note.toStdString();
        }
    }
    // Before any sweep the window has nothing to say about the body.
    EXPECT_EQ(describe({{1, 1}, {2, 2}}, SweepAxis::None).offGrid, QString());
}

// Where a value has no exact form, an equation ends in "≈" and its decimal, with no equals
// sign straight before the "≈".
TEST(MeasuresText, ApproximateValuesFollowTheirFormulaWithoutAnEqualsSign)
{
    // A cone of radius 3.3 and height 4: V = 14.52π, not a whole number of thirds of π.
    EXPECT_EQ(describe({{0, 40}, {33, 0}, {0, 0}}, SweepAxis::OZ).volume.toStdString(), "Об'єм: V ≈ 45,62");
    // A ring about OX between 1 and 3.3: S = 9.89π.
    EXPECT_EQ(describe({{10, 0}, {33, 0}}, SweepAxis::OX).totalArea.toStdString(),
              "Площа кільця: S = π(R² − r²) ≈ 31,07");
    // An exact value keeps both.
    EXPECT_EQ(describe({{0, 50}, {30, 50}, {30, 0}, {0, 0}}, SweepAxis::OZ).volume.toStdString(),
              "Об'єм: V = 45π ≈ 141,37");
}

// Every line of a body of the textbook, the numbers with the separator given.
TEST(MeasuresText, WritesEveryLineOfACone)
{
    const zl::MeasuresText t = zl::describeBody(zl::measureBody(profile({{0, 0}, {30, 0}, {0, 40}}), SweepAxis::OZ), ".");
    const std::vector<std::string> lines{
        t.heading.toStdString(), t.dimensions.toStdString(), t.volume.toStdString(), t.volumeIntegral.toStdString(),
        t.lateralArea.toStdString(), t.baseArea.toStdString(), t.totalArea.toStdString(),
        t.axialSection.toStdString(), t.pappusVolume.toStdString(), t.pappusArea.toStdString(),
        t.note.toStdString(), t.offGrid.toStdString(), t.pictureTitle.toStdString()};
    EXPECT_EQ(lines, (std::vector<std::string>{
        "Конус",
        "R = 3, H = 4, l = 5",
        "Об'єм: V = 12π ≈ 37.70",
        "Об'єм як інтеграл: V = π∫ r²(a) da = 12π ≈ 37.70 (r(a) кожної частини — у таблиці)",
        "Площа бічної поверхні: 15π ≈ 47.12",
        "Площа основ: 9π ≈ 28.27",
        "Площа повної поверхні: 24π ≈ 75.40",
        "Осьовий переріз: трикутник ½ · 6 · 4 = 12",
        "Об'єм: V = 2π · S · d = 2π · 6 · 1.00 ≈ 37.70 (сума частин ≈ 37.70)",
        "Площа, яку замітає профіль: 2π · L · d = 2π · 8 · 1.50 ≈ 75.40 (сума частин ≈ 75.40)",
        "",
        "",
        "Осьовий переріз"}));
    EXPECT_EQ(describe({{0, 0}, {0, 40}, {40, 10}, {40, 0}}, SweepAxis::OY).axialSection.toStdString(),
              "Осьовий переріз: трапеція (8 + 2) / 2 · 4 = 20");
}

// A piece's share of the volume is signed against the whole: the same cylinder drawn top
// down and bottom up has the share + 160π, and a hollow's share is negative either way.
TEST(PieceRows, ShareSignsFollowTheBodyNotTheDrawingDirection)
{
    for (const auto& points : {profile({{0, 50}, {40, 50}, {40, -50}, {0, -50}}),
                               profile({{0, -50}, {40, -50}, {40, 50}, {0, 50}})}) {
        const auto rows = rowsOf(points, SweepAxis::OZ);
        ASSERT_EQ(rows.size(), 3u);   // the top, the side, the bottom
        EXPECT_EQ(rows[1].volume.toStdString(), "+ 160π");
    }
    // A cup: the outer cylinder adds, the inner one takes away.
    for (const auto& points : {profile({{0, 0}, {40, 0}, {40, 50}, {20, 50}, {20, 10}, {0, 10}}),
                               profile({{0, 10}, {20, 10}, {20, 50}, {40, 50}, {40, 0}, {0, 0}})}) {
        const auto rows = rowsOf(points, SweepAxis::OZ);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[1].name.toStdString(), "Циліндр");
        EXPECT_EQ(rows[3].name.toStdString(), "Циліндр");
        const bool forwards = points.front().y == 0;
        EXPECT_EQ(rows[forwards ? 1 : 3].volume.toStdString(), "+ 80π");
        EXPECT_EQ(rows[forwards ? 3 : 1].volume.toStdString(), "− 16π");
    }
}

// A segment across the axis split where it crosses can leave a piece far shorter than a
// pixel: its height reads "< 0,01", not a degenerate "H = 0".
TEST(PieceRows, APieceShorterThanTheirPrecisionSaysSo)
{
    const auto rows = rowsOf(profile({{-1, 50}, {200, 51}}), SweepAxis::OZ);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name.toStdString(), "Конус");
    EXPECT_EQ(rows[0].dimensions.toStdString(), "R = 0,1, H < 0,01, l = 0,1");
    EXPECT_EQ(rows[1].dimensions.toStdString(), "R = 20, H = 0,1, l = 20");
}

// Along each curved piece r is the linear function it is, with its fractions as a pupil
// writes them.
TEST(PieceRows, WriteTheRadiusAlongEachPieceAsALinearFunction)
{
    struct Case {
        std::vector<ProfilePoint> points;
        SweepAxis axis;
        std::size_t row;
        const char* radius;
    };
    for (const Case& c : std::vector<Case>{
             {profile({{0, 0}, {30, 0}, {0, 40}}), SweepAxis::OZ, 1, "r(a) = 3 − 0,75a, 0 ≤ a ≤ 4"},
             {profile({{30, 0}, {30, 50}}), SweepAxis::OZ, 0, "r(a) = 3, 0 ≤ a ≤ 5"},
             {profile({{0, 0}, {0, 40}, {40, 10}, {40, 0}}), SweepAxis::OY, 1, "r(a) = 4 − 0,75a, 0 ≤ a ≤ 4"},
             {profile({{10, 0}, {20, 30}}), SweepAxis::OZ, 0, "r(a) = 1 + a/3, 0 ≤ a ≤ 3"},
             {profile({{30, -20}, {0, 10}}), SweepAxis::OZ, 0, "r(a) = 1 − a, −2 ≤ a ≤ 1"},
             {profile({{10, 10}, {30, 40}}), SweepAxis::OZ, 0, "r(a) = 1/3 + 2a/3, 1 ≤ a ≤ 4"},
             {profile({{0, 0}, {30, 0}, {0, 40}}), SweepAxis::OZ, 0, "—"},
         }) {
        const auto rows = rowsOf(c.points, c.axis);
        ASSERT_LT(c.row, rows.size());
        EXPECT_EQ(rows[c.row].radius.toStdString(), c.radius);
    }
    const zl::MeasuresText cone = describe({{0, 0}, {30, 0}, {0, 40}}, SweepAxis::OZ);
    EXPECT_TRUE(cone.volumeIntegral.startsWith(QString::fromUtf8("Об'єм як інтеграл: V = π∫ r²(a) da = 12π ≈ 37,70")))
        << cone.volumeIntegral.toStdString();
}

TEST(PieceRows, GiveEachPieceItsFormulaAndShareOfTheVolume)
{
    const auto rows = rowsOf(profile({{0, 0}, {30, 0}, {30, 50}, {20, 50}, {20, 10}, {0, 10}, {0, 0}}), SweepAxis::OZ);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].segment.toStdString(), "2–3");
    EXPECT_EQ(rows[1].dimensions.toStdString(), "R = 3, H = 5");
    EXPECT_EQ(rows[1].formula.toStdString(), "S = 2πRH");
    EXPECT_EQ(rows[1].area.toStdString(), "30π ≈ 94,25");
    EXPECT_EQ(rows[1].volume.toStdString(), "+ 45π");
    EXPECT_EQ(rows[3].volume.toStdString(), "− 16π");
    EXPECT_EQ(rows[2].volume.toStdString(), "0");
}

// The title and the measures written on each development.
struct DevelopmentCase {
    const char* name;
    std::vector<ProfilePoint> points;
    SweepAxis axis;
    std::size_t piece;
    std::vector<std::string> texts;   // title, width, height, outer and inner radius, angle
};

class DevelopmentText : public testing::TestWithParam<DevelopmentCase> {};

TEST_P(DevelopmentText, NamesTheFigureAndItsMeasures)
{
    const DevelopmentCase& c = GetParam();
    const BodyMeasures m = zl::measureBody(c.points, c.axis);
    ASSERT_LT(c.piece, m.pieces.size());
    const zl::DevelopmentText t = zl::describeDevelopment(m.pieces[c.piece].development, ",");
    std::vector<std::string> texts;
    for (const QString* text : {&t.title, &t.width, &t.height, &t.outerRadius, &t.innerRadius, &t.angle}) {
        texts.push_back(text->toStdString());
    }
    EXPECT_EQ(texts, c.texts);
}

INSTANTIATE_TEST_SUITE_P(Pieces, DevelopmentText, testing::Values(
    DevelopmentCase{"CylinderIsARectangle", profile({{0, 0}, {30, 0}, {30, 50}, {0, 50}}), SweepAxis::OZ, 1,
                    {"Розгортка бічної поверхні циліндра: прямокутник 6π × 5", "2πR = 6π ≈ 18,85", "H = 5", "", "", ""}},
    DevelopmentCase{"ConeIsASector", profile({{0, 0}, {30, 0}, {0, 40}}), SweepAxis::OZ, 1,
                    {"Розгортка бічної поверхні конуса: сектор радіуса l = 5 з кутом 216°", "", "", "l = 5", "", "216°"}},
    DevelopmentCase{"FrustumIsARingSector", profile({{0, 0}, {0, 40}, {40, 10}, {40, 0}}), SweepAxis::OY, 1,
                    {"Розгортка бічної поверхні зрізаного конуса: частина кільця з радіусами 6,67 і 1,67 та кутом 216°",
                     "", "", "R₁ = 6,67", "R₂ = 1,67", "216°"}},
    DevelopmentCase{"DiscIsItself", profile({{0, 0}, {30, 0}, {0, 40}}), SweepAxis::OZ, 0,
                    {"Круг радіуса 3", "", "", "R = 3", "", ""}},
    DevelopmentCase{"RingIsItself", profile({{20, 10}, {50, 10}}), SweepAxis::OZ, 0,
                    {"Кільце з радіусами 5 і 2", "", "", "R = 5", "r = 2", ""}}),
    zl::test::CaseName{});

TEST(DiscSumText, GivesTheSumBesideTheVolumeAndTheirDifference)
{
    const zl::PiValue cone = zl::PiValue::fraction(12, 1); // 37,699…
    EXPECT_EQ(zl::discSumText(10, 37.229, cone, ",").toStdString(),
              "Сума об'ємів 10 дисків ≈ 37,23; точний об'єм V = 12π ≈ 37,70; різниця −1,25 %");
    EXPECT_EQ(zl::discSumText(21, cone.value, cone, ",").toStdString(),
              "Сума об'ємів 21 диска ≈ 37,70; точний об'єм V = 12π ≈ 37,70; різниця 0,00 %");
    EXPECT_TRUE(contains(zl::discSumText(1, 40.0, cone, "."), "1 диска ≈ 40.00"));
    EXPECT_TRUE(contains(zl::discSumText(11, 40.0, cone, "."), "11 дисків"));
}

} // namespace

// The words with a count in them, with each catalogue installed as the language commands
// install it. The Ukrainian forms stand twice, in the Ukrainian catalogue and in the code for
// a run with no catalogue (a language file that is missing): both must give every count the
// same form.
namespace {

struct CountedCase {
    const char* name;
    const char* language;   // the language command's code, or nullptr for no catalogue
    int count;
    const char* heading;
};

class CountedWords : public testing::TestWithParam<CountedCase> {};

TEST_P(CountedWords, TakeTheFormOfTheirCount)
{
    zl::WordCatalogue words;
    if (GetParam().language != nullptr) words.choose(GetParam().language);
    EXPECT_EQ(zl::bodyHeading(zl::BodyName::Composite, GetParam().count).toStdString(), GetParam().heading);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, CountedWords,
    testing::Values(CountedCase{"None21", nullptr, 21, "Складене тіло з 21 частини"},
                    CountedCase{"Ukrainian1", "Ukr", 1, "Складене тіло з 1 частини"},
                    CountedCase{"Ukrainian12", "Ukr", 12, "Складене тіло з 12 частин"},
                    CountedCase{"Ukrainian22", "Ukr", 22, "Складене тіло з 22 частин"},
                    CountedCase{"Russian1", "Rus", 1, "Составное тело из 1 части"},
                    CountedCase{"Russian3", "Rus", 3, "Составное тело из 3 частей"},
                    CountedCase{"Russian21", "Rus", 21, "Составное тело из 21 части"},
                    CountedCase{"English1", "Eng", 1, "Composite solid of 1 part"},
                    CountedCase{"English21", "Eng", 21, "Composite solid of 21 parts"}),
    zl::test::CaseName());

TEST(CountedWords, TheUkrainianCatalogueAndTheCodeAgreeOnEveryCount)
{
    const zl::PiValue volume = zl::PiValue::fraction(12, 1);
    std::vector<std::string> bare;
    for (int n = 0; n <= 130; ++n) {
        bare.push_back(zl::bodyHeading(zl::BodyName::Composite, n).toStdString());
        bare.push_back(zl::discSumText(n, 37.5, volume, ",").toStdString());
    }
    zl::WordCatalogue words;
    words.choose("Ukr");
    for (int n = 0; n <= 130; ++n) {
        EXPECT_EQ(zl::bodyHeading(zl::BodyName::Composite, n).toStdString(), bare[2 * n]) << n;
        EXPECT_EQ(zl::discSumText(n, 37.5, volume, ",").toStdString(), bare[2 * n + 1]) << n;
    }
}

} // namespace
