/*
 * Turns the measures of a body of revolution into the texts a window shows: headings, notes,
 * formulas with their values, table rows and the labels of a development. The functions outside
 * the inner namespace take finished measures and a decimal separator, do the wording and keep
 * nothing between calls. Numbers pass through Numbers, built anew in the functions that need it,
 * so one text has one separator. Words are looked up at the time of the call, so a text made
 * before a change of language has to be asked for again.
 */
#include "ui/words/measures_words.h"

#include "geometry/axes.h"
#include "ui/words/counted_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace zl {

namespace {

// The letters, formulas and numbers are the textbook's notation and stay as they are in
// every language; the words around them are translated, the numbers put in as %1, %2 ….

// A number that is a fraction of small whole numbers, as a pupil writes it: "0,75", "8/3",
// "−2". Empty where it is none (then the decimal stands for it).
std::string fractionText(double v, std::string_view separator)
{
    // The smallest denominator that fits wins, so the fraction is in lowest terms: 0.75 fails for
    // 1, 2 and 3, and 4 gives 3 whole parts. A value such as √2 fits no denominator up to 1000 and
    // falls through to the empty string.
    for (long long q = 1; q <= 1000; ++q) {
        const double p = v * static_cast<double>(q);
        // The tolerance takes in the rounding errors of earlier arithmetic. It is 1e-9 for small
        // products and grows with larger ones, whose floating-point error grows too.
        if (std::abs(p - std::round(p)) > 1e-9 * std::max(1.0, std::abs(p))) continue;
        const long long whole = std::llround(p);
        // The sign comes from the rounded numerator, not from v, so −1e-12 reads "0" and not "−0".
        const std::string sign = whole < 0 ? "−" : "";
        if (q == 1) return sign + std::to_string(std::llabs(whole));
        // Halves, quarters, fifths … have two decimal places at most.
        if (100 % q == 0) return sign + formatShort(std::abs(v), separator);
        // Reached for denominators that do not divide 100: 8/3 stops at q = 3 and gives "8/3", and
        // 0.125 stops at q = 8 and gives "1/8" rather than a rounded decimal.
        return sign + std::to_string(std::llabs(whole)) + "/" + std::to_string(q);
    }
    return {};
}

// Binds the decimal separator once, so the functions below need not pass it with each number.
class Numbers {
public:
    explicit Numbers(std::string_view separator) : m_separator(separator) {}
    [[nodiscard]] std::string operator()(double v) const { return formatShort(v, m_separator); }
    [[nodiscard]] std::string pi(const PiValue& v) const { return formatPiValue(v, m_separator); }
    // "V = 45π ≈ 141,37" where the value has an exact form, else "V ≈ 2322,18": no equals
    // sign stands straight before the "≈".
    [[nodiscard]] std::string equation(const std::string& lhs, const PiValue& v) const
    {
        const std::string value = pi(v);
        // rfind with position 0 tests the beginning alone. "45π ≈ 141,37" has its "≈" further on
        // and still gets the equals sign.
        return value.rfind("≈", 0) == 0 ? lhs + " " + value : lhs + " = " + value;
    }
    // Two decimal places, for figures meant to be compared with one another, such as an area found
    // in two ways.
    [[nodiscard]] std::string fixed(double v) const { return formatFixed(v, 2, m_separator); }

private:
    // A view, not a copy: the separator's characters must outlive this object. The functions below
    // build it from their own parameter and drop it on return.
    std::string_view m_separator;
};

// Reads the bytes as UTF-8, which the "π", "²" and "−" in this file's literals need.
QString text(const std::string& s) { return QString::fromStdString(s); }

// "r(a) = 3 − 0,75a, 0 ≤ a ≤ 4".
std::string radiusText(const RadiusFunction& f, std::string_view separator)
{
    // Prefers the exact fraction. The decimal is made from the absolute value with the sign put
    // before it, so both ways write the same "−" character.
    const auto number = [&](double v) {
        const std::string exact = fractionText(v, separator);
        return exact.empty() ? std::string(v < 0 ? "−" : "") + formatShort(std::abs(v), separator) : exact;
    };
    const std::string c = number(f.constant);
    // The slope's size is worded apart from its sign, because the sign turns into the operator
    // between the terms: constant 3 and slope −0.75 give "3 − 0,75a", while constant 0 leaves
    // "−0,75a".
    std::string k = number(std::abs(f.slope));
    std::string text = "r(a) = ";
    // A term is dropped by its text, so the tests here and below agree with what the reader sees.
    // A slope of 0 leaves the constant alone, as for a cylinder.
    if (c != "0") text += c;
    if (k != "0") {
        if (c != "0") text += f.slope < 0 ? " − " : " + ";
        else if (f.slope < 0) text += "−";
        // "a/3", "2a/3", "a", "0,75a".
        const auto bar = k.find('/');
        // The letter belongs in the numerator, as "2/3a" could be read as 2/(3a). For "2/3" the
        // bar is at 1, top is "2", and the result is "2a/3"; for "1/3" the 1 is left out and "a/3"
        // remains.
        if (bar != std::string::npos) {
            const std::string top = k.substr(0, bar);
            text += (top == "1" ? "" : top) + "a" + k.substr(bar);
        } else {
            text += (k == "1" ? "" : k) + "a";
        }
    }
    // With both terms dropped the right side would be empty.
    if (c == "0" && k == "0") text += "0";
    return text + ", " + number(f.from) + " ≤ a ≤ " + number(f.to);
}

// The letters must agree with those in pieceFormula, since a table row shows the two side by side.
// A new Dimension needs its case here, or its value would stand without a letter.
const char* letter(Dimension d)
{
    switch (d) {
    case Dimension::Radius: return "R";
    case Dimension::InnerRadius: return "r";
    case Dimension::Height: return "H";
    case Dimension::Slant: return "l";
    }
    return "";
}

// "R = 3, H = 5". Within a piece, a length above nothing that the two places round to
// nothing says so ("H < 0,01") rather than pass for a degenerate piece ("Конус … H = 0"):
// a segment across the axis, split where it crosses, can leave so short a piece.
std::string dimensionsText(const std::vector<Measure>& measures, const Numbers& n, bool ofPiece)
{
    std::string text;
    for (const Measure& m : measures) {
        if (!text.empty()) text += ", ";
        text += letter(m.dimension);
        // The test is made on the printed text: 0.004 prints as "0" and so becomes "< 0,01", while
        // a true zero keeps "= 0".
        text += ofPiece && m.value > 0 && n(m.value) == "0" ? " < " + n(0.01) : " = " + n(m.value);
    }
    return text;
}

// Names a piece in the table, and also a whole body in bodyHeading. The texts stay literals inside
// the calls because Qt's lupdate collects them from the source.
QString pieceName(PieceKind k)
{
    switch (k) {
    case PieceKind::Disc: return QCoreApplication::translate("MeasuresWords", "Круг");
    case PieceKind::Ring: return QCoreApplication::translate("MeasuresWords", "Кільце");
    case PieceKind::Cylinder: return QCoreApplication::translate("MeasuresWords", "Циліндр");
    case PieceKind::Cone: return QCoreApplication::translate("MeasuresWords", "Конус");
    case PieceKind::Frustum: return QCoreApplication::translate("MeasuresWords", "Зрізаний конус");
    }
    return {};
}

// The area the piece itself sweeps, without bases: a cone gives πRl, not πRl + πR².
const char* pieceFormula(PieceKind k)
{
    switch (k) {
    case PieceKind::Disc: return "S = πR²";
    case PieceKind::Ring: return "S = π(R² − r²)";
    case PieceKind::Cylinder: return "S = 2πRH";
    case PieceKind::Cone: return "S = πRl";
    case PieceKind::Frustum: return "S = π(R + r)l";
    }
    return "";
}

// What each note says: marked for translation here, translated where it is shown.
struct NoteWords {
    MeasuresNote note;
    // The Ukrainian source text is also the key of the lookup. Changed here but not in the
    // catalogues, it finds no translation and shows as written.
    const char* text;
};

// Rows are found by their note, so their order is free. A note without a row gives an empty text.
constexpr NoteWords kNoteWords[] = {
    {MeasuresNote::DrawAndRevolve,
     QT_TRANSLATE_NOOP("MeasuresWords",
                       "Намалюйте профіль на полотні й оберніть його кнопкою «|| OY» або «|| OZ» (або «|| OX»).")},
    {MeasuresNote::TwoDistinctPoints,
     QT_TRANSLATE_NOOP("MeasuresWords",
                       "Профіль тіла — це щонайменше дві різні точки: клацніть на полотні ще раз в іншому місці.")},
    //: %1 is the axis: OX, OY or OZ.
    {MeasuresNote::ProfileOnAxis, QT_TRANSLATE_NOOP("MeasuresWords", "Профіль лежить на осі %1 і не замітає поверхні.")},
    {MeasuresNote::SweepsFlatDisc,
     QT_TRANSLATE_NOOP("MeasuresWords", "Навколо осі OX, перпендикулярної до площини рисунка, профіль обертається у "
                                        "власній площині й замітає круг, а не тіло: об'єму немає.")},
    {MeasuresNote::SweepsFlatRing,
     QT_TRANSLATE_NOOP("MeasuresWords", "Навколо осі OX, перпендикулярної до площини рисунка, профіль обертається у "
                                        "власній площині й замітає плоске кільце, а не тіло: об'єму немає.")},
    {MeasuresNote::CrossesAxis,
     QT_TRANSLATE_NOOP("MeasuresWords", "Профіль перетинає вісь обертання: тіло — усе, що замітають його частини з "
                                        "обох боків від осі, а простір, який замітають обидві, лічиться один раз.")},
    {MeasuresNote::OverlapsCounted,
     QT_TRANSLATE_NOOP("MeasuresWords", "Частини поверхні, що лягають одна на одну, пораховано один раз, а ті, що "
                                        "опинилися всередині тіла, до його поверхні не входять.")},
    {MeasuresNote::OutlineCrosses,
     QT_TRANSLATE_NOOP("MeasuresWords", "Контур півперерізу (профіль, перпендикуляри з його кінців на вісь і вісь між "
                                        "ними) перетинає сам себе, тож тіло не обмежене однозначно: подано лише площі.")},
};

QString noteText(MeasuresNote note, const BodyMeasures& m)
{
    for (const NoteWords& w : kNoteWords) {
        if (w.note != note) continue;
        // The lookup has to happen at the call: the table is a compile-time constant, fixed before
        // a translator can be installed.
        const QString text = QCoreApplication::translate("MeasuresWords", w.text);
        // The one note with a value in it names the axis the profile lies on.
        return note == MeasuresNote::ProfileOnAxis ? text.arg(QString::fromLatin1(sweepAxisName(m.axis))) : text;
    }
    return {};
}

// "3 вершини профілю — поза вузлами сітки; …", with the form after the number.
QString offGridText(int vertices)
{
    if (vertices == 0) return {};
    // The count goes to translate so that a catalogue can pick its plural form. countedText then
    // compares the result with the third form, which must therefore match the source text letter
    // for letter. For 3 vertices without a translation it takes the second form, "3 вершини".
    return countedText(
        QCoreApplication::translate(
            "MeasuresWords",
            "%n вершин профілю — поза вузлами сітки; «Опції» → «Прив'язка до сітки» ставить точки у вузли.",
            nullptr, vertices),
        vertices,
        {"%n вершина профілю — поза вузлами сітки; «Опції» → «Прив'язка до сітки» ставить точки у вузли.",
         "%n вершини профілю — поза вузлами сітки; «Опції» → «Прив'язка до сітки» ставить точки у вузли.",
         "%n вершин профілю — поза вузлами сітки; «Опції» → «Прив'язка до сітки» ставить точки у вузли."});
}

// The area is printed as it was measured, not multiplied from the printed factors, so their
// rounding does not enter it. A rectangle of 6 by 5 reads "6 × 5 = 30", a triangle of base 6 and
// height 4 "½ · 6 · 4 = 12".
QString axialSectionText(const AxialSectionFigure& f, const Numbers& n)
{
    using Shape = AxialSectionFigure::Shape;
    switch (f.shape) {
    case Shape::Rectangle:
        return QCoreApplication::translate("MeasuresWords", "Осьовий переріз: прямокутник %1 × %2 = %3")
            .arg(text(n(f.base)), text(n(f.height)), text(n(f.area)));
    case Shape::Triangle:
        return QCoreApplication::translate("MeasuresWords", "Осьовий переріз: трикутник ½ · %1 · %2 = %3")
            .arg(text(n(f.base)), text(n(f.height)), text(n(f.area)));
    case Shape::Trapezoid:
        return QCoreApplication::translate("MeasuresWords", "Осьовий переріз: трапеція (%1 + %2) / 2 · %3 = %4")
            .arg(text(n(f.base)), text(n(f.top)), text(n(f.height)), text(n(f.area)));
    // Any other outline has no short formula to show, so the area stands alone.
    case Shape::Other: break;
    }
    return QCoreApplication::translate("MeasuresWords", "Осьовий переріз: площа %1").arg(text(n(f.area)));
}

// Empty where there is no picture to caption.
QString pictureTitle(SectionPicture p)
{
    switch (p) {
    case SectionPicture::None: break;
    case SectionPicture::AxialSection: return QCoreApplication::translate("MeasuresWords", "Осьовий переріз");
    case SectionPicture::SweptDisc: return QCoreApplication::translate("MeasuresWords", "Круг, який замітає профіль");
    case SectionPicture::SweptRing: return QCoreApplication::translate("MeasuresWords", "Кільце, яке замітає профіль");
    }
    return {};
}

} // namespace

// The piece count matters for a composite body alone; the other names return before it is used. A
// side surface has a name of its own, apart from the solid it would bound.
QString bodyHeading(BodyName name, std::size_t pieces)
{
    switch (name) {
    case BodyName::NoBody: return QCoreApplication::translate("MeasuresWords", "Тіла ще немає");
    case BodyName::TooFewPoints: return QCoreApplication::translate("MeasuresWords", "Замало точок");
    case BodyName::NoSurface: return QCoreApplication::translate("MeasuresWords", "Поверхні немає");
    case BodyName::FlatDisc: return QCoreApplication::translate("MeasuresWords", "Круг");
    case BodyName::FlatRing: return QCoreApplication::translate("MeasuresWords", "Плоске кільце");
    case BodyName::Cylinder: return pieceName(PieceKind::Cylinder);
    case BodyName::Cone: return pieceName(PieceKind::Cone);
    case BodyName::Frustum: return pieceName(PieceKind::Frustum);
    case BodyName::Disc: return pieceName(PieceKind::Disc);
    case BodyName::Ring: return pieceName(PieceKind::Ring);
    case BodyName::CylinderSide: return QCoreApplication::translate("MeasuresWords", "Бічна поверхня циліндра");
    case BodyName::ConeSide: return QCoreApplication::translate("MeasuresWords", "Бічна поверхня конуса");
    case BodyName::FrustumSide:
        return QCoreApplication::translate("MeasuresWords", "Бічна поверхня зрізаного конуса");
    case BodyName::Composite: break;
    }
    const int n = static_cast<int>(pieces);
    // After "з" the noun is in the genitive, so 2 to 4 take the same form as 5: "3 частин", but
    // "21 частини". That is why the last two forms are equal.
    return countedText(QCoreApplication::translate("MeasuresWords", "Складене тіло з %n частин", nullptr, n), n,
                       {"Складене тіло з %n частини", "Складене тіло з %n частин", "Складене тіло з %n частин"});
}

QString discSumText(int discs, double discsVolume, const PiValue& volume, std::string_view decimalSeparator)
{
    const Numbers n(decimalSeparator);
    // Per cent of the exact volume: discs of 90 against 100 give −10. A zero volume counts as no
    // difference, since dividing by it would give no number.
    const double difference = volume.value == 0.0 ? 0.0 : 100.0 * (discsVolume - volume.value) / volume.value;
    // The minus is left out when the difference rounds to nothing, so −0.004 reads "0,00" and not
    // "−0,00".
    const std::string sign = difference < 0 && n.fixed(-difference) != n.fixed(0) ? "−" : "";
    // The genitive after "сума об'ємів": "1 диска", "2 дисків", "21 диска".
    return countedText(QCoreApplication::translate(
                           "MeasuresWords", "Сума об'ємів %n дисків ≈ %1; точний об'єм %2; різниця %3 %", nullptr, discs),
                       discs,
                       {"Сума об'ємів %n диска ≈ %1; точний об'єм %2; різниця %3 %",
                        "Сума об'ємів %n дисків ≈ %1; точний об'єм %2; різниця %3 %",
                        "Сума об'ємів %n дисків ≈ %1; точний об'єм %2; різниця %3 %"})
        .arg(text(n.fixed(discsVolume)), text(n.equation("V", volume)), text(sign + n.fixed(std::abs(difference))));
}

// Goes from what any body has to what fewer have, and returns as soon as the rest does not apply;
// the fields not reached stay as constructed. The heading, dimensions, notes, grid remark and
// picture title are set whatever the status.
MeasuresText describeBody(const BodyMeasures& m, std::string_view decimalSeparator)
{
    const Numbers n(decimalSeparator);
    MeasuresText t;
    t.heading = bodyHeading(bodyName(m), m.pieces.size());
    t.dimensions = text(dimensionsText(bodyDimensions(m), n, false));
    for (const MeasuresNote note : measuresNotes(m)) {
        t.note += (t.note.isEmpty() ? QString() : QStringLiteral(" ")) + noteText(note, m);
    }
    t.offGrid = offGridText(offGridVertices(m));
    t.pictureTitle = pictureTitle(sectionPicture(m));
    if (m.status == BodyStatus::FlatRing) {
        // An inner radius of exactly zero makes the flat ring a full disc. The area comes from the
        // same field; the caption and formula change.
        t.totalArea = m.innerRadius == 0.0
                        ? QCoreApplication::translate("MeasuresWords", "Площа круга: %1")
                              .arg(text(n.equation("S = πR²", m.ringArea)))
                        : QCoreApplication::translate("MeasuresWords", "Площа кільця: %1")
                              .arg(text(n.equation("S = π(R² − r²)", m.ringArea)));
        return t;
    }
    if (m.status != BodyStatus::Measured) return t;

    t.lateralArea = QCoreApplication::translate("MeasuresWords", "Площа бічної поверхні: %1").arg(text(n.pi(m.lateralArea)));
    t.baseArea = QCoreApplication::translate("MeasuresWords", "Площа основ: %1").arg(text(n.pi(m.baseArea)));
    t.totalArea = QCoreApplication::translate("MeasuresWords", "Площа повної поверхні: %1").arg(text(n.pi(m.totalArea)));
    // The sum set against 2π · L · d holds what the profile itself sweeps, so the bases stay out.
    // A segment of length 5, parallel to the axis at distance 3, sweeps 2π · 5 · 3 ≈ 94,25, with
    // no part for the two discs that close the cylinder.
    const PiValue swept = m.lateralArea + m.flatPieceArea;
    t.pappusArea = QCoreApplication::translate(
                       "MeasuresWords", "Площа, яку замітає профіль: 2π · L · d = 2π · %1 · %2 ≈ %3 (сума частин ≈ %4)")
                       .arg(text(n(m.profileLength)), text(n.fixed(m.profileCentroidDistance)),
                            text(n.fixed(m.pappusArea)), text(n.fixed(swept.value)));
    // Without a volume the areas are the whole answer; the volume, the axial section and the
    // second volume formula stay unset.
    if (!hasVolume(m)) return t;
    t.volume = QCoreApplication::translate("MeasuresWords", "Об'єм: %1").arg(text(n.equation("V", m.volume)));
    // The value is that of the line above; what differs is the left side. The r(a) it mentions is
    // the radius column that pieceRows fills.
    if (volumeAsIntegral(m)) {
        t.volumeIntegral = QCoreApplication::translate("MeasuresWords",
                                                       "Об'єм як інтеграл: %1 (r(a) кожної частини — у таблиці)")
                               .arg(text(n.equation("V = π∫ r²(a) da", m.volume)));
    }
    t.axialSection = axialSectionText(axialSectionFigure(m), n);
    // S is the area of half the axial section and d its centroid's distance from the axis. For a
    // cylinder with R = 3 and H = 5, S = 15 and d = 1,5, so 2π · 15 · 1,5 ≈ 141,37, which is 45π.
    t.pappusVolume = QCoreApplication::translate(
                         "MeasuresWords", "Об'єм: V = 2π · S · d = 2π · %1 · %2 ≈ %3 (сума частин ≈ %4)")
                         .arg(text(n(m.halfSectionArea)), text(n.fixed(m.sectionCentroidDistance)),
                              text(n.fixed(m.pappusVolume)), text(n.fixed(m.volume.value)));
    return t;
}

// Gives one row for a piece, in the order of m.pieces. The shares are read with the same index, so
// volumeShares must give an entry for each piece, empty where it has no share.
std::vector<PieceRow> pieceRows(const BodyMeasures& m, std::string_view decimalSeparator)
{
    const Numbers n(decimalSeparator);
    const std::vector<std::optional<PiValue>> shares = volumeShares(m);
    std::vector<PieceRow> rows;
    for (std::size_t i = 0; i < m.pieces.size(); ++i) {
        const Piece& p = m.pieces[i];
        PieceRow row;
        // A segment is named by the numbers of its two ends: segment 2 reads "2–3". Pieces with
        // the same segment number get the same label.
        row.segment = text(std::to_string(p.segment) + "–" + std::to_string(p.segment + 1));
        row.name = pieceName(p.kind);
        row.dimensions = text(dimensionsText(pieceDimensions(p), n, true));
        row.formula = text(pieceFormula(p.kind));
        row.area = text(n.pi(p.area));
        const std::optional<RadiusFunction> radius = radiusFunction(p);
        // The dash marks a piece for which r(a) does not exist.
        row.radius = text(radius ? radiusText(*radius, decimalSeparator) : "—");
        if (!shares[i]) {
            row.volume = QStringLiteral("—");
        } else {
            // The size is formatted without its sign, because the sign is set as an operator with
            // a space after it and the column reads as a sum: "+ " for a piece that adds volume,
            // "− " for one that takes it away. A share printed as "0" gets neither, which also
            // keeps it apart from the dash for no share.
            const std::string share = formatPiShort(absolute(*shares[i]), decimalSeparator);
            row.volume = text(share == "0" ? share : (shares[i]->value < 0 ? "− " : "+ ") + share);
        }
        rows.push_back(row);
    }
    return rows;
}

// Fills the title and the labels that the shape has; the others stay unset, so a rectangle has no
// angle and a disc no inner radius.
DevelopmentText describeDevelopment(const Development& d, std::string_view decimalSeparator)
{
    const Numbers n(decimalSeparator);
    DevelopmentText t;
    switch (d.shape) {
    case Development::Shape::Rectangle:
        t.title = QCoreApplication::translate("MeasuresWords", "Розгортка бічної поверхні циліндра: прямокутник %1 × %2")
                      .arg(text(formatPiShort(d.width, decimalSeparator)), text(n(d.height)));
        // The width is the unrolled circumference of the base, so it keeps its exact form with π
        // where it has one, while the height is a plain number.
        t.width = text(n.equation("2πR", d.width));
        t.height = text("H = " + n(d.height));
        break;
    case Development::Shape::Sector:
        // The sector's radius is the cone's slant, hence the letter l. A cone with R = 3 and l = 5
        // unrolls into 360 · 3 / 5 = 216°.
        t.title = QCoreApplication::translate("MeasuresWords",
                                              "Розгортка бічної поверхні конуса: сектор радіуса l = %1 з кутом %2°")
                      .arg(text(n(d.outerRadius)), text(n(d.angle)));
        t.outerRadius = text("l = " + n(d.outerRadius));
        t.angle = text(n(d.angle) + "°");
        break;
    case Development::Shape::RingSector:
        t.title = QCoreApplication::translate(
                      "MeasuresWords",
                      "Розгортка бічної поверхні зрізаного конуса: частина кільця з радіусами %1 і %2 та кутом %3°")
                      .arg(text(n(d.outerRadius)), text(n(d.innerRadius)), text(n(d.angle)));
        // R₁ and R₂ are the radii of the flat ring part, not the R and r of the frustum's own
        // bases.
        t.outerRadius = text("R₁ = " + n(d.outerRadius));
        t.innerRadius = text("R₂ = " + n(d.innerRadius));
        t.angle = text(n(d.angle) + "°");
        break;
    case Development::Shape::Disc:
        // A disc is flat already, so its radius keeps the letter R of the dimensions; the ring
        // below likewise keeps R and r.
        t.title = QCoreApplication::translate("MeasuresWords", "Круг радіуса %1").arg(text(n(d.outerRadius)));
        t.outerRadius = text("R = " + n(d.outerRadius));
        break;
    case Development::Shape::Ring:
        t.title = QCoreApplication::translate("MeasuresWords", "Кільце з радіусами %1 і %2")
                      .arg(text(n(d.outerRadius)), text(n(d.innerRadius)));
        t.outerRadius = text("R = " + n(d.outerRadius));
        t.innerRadius = text("r = " + n(d.innerRadius));
        break;
    }
    return t;
}

} // namespace zl
