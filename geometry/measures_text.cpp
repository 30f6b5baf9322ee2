/*
 * Turns the measures of a revolved body into the Ukrainian lines that the measures window, its
 * table of pieces and its developments show. describeBody first settles the statuses that have no
 * measured body and returns early for them, then fills in areas, and the volume lines last.
 * pieceRows writes one row for each piece and describeDevelopment the labels of one unrolled
 * piece. They share the small formatters at the top, which take the caller's decimal separator,
 * and nothing is kept between calls. A field left as an empty string means a line that is not
 * shown.
 */
#include "geometry/measures_text.h"

#include <algorithm>
#include <cmath>

namespace zl {

namespace {

std::string pieceName(PieceKind k)
{
    switch (k) {
    case PieceKind::Disc: return "Круг";
    case PieceKind::Ring: return "Кільце";
    case PieceKind::Cylinder: return "Циліндр";
    case PieceKind::Cone: return "Конус";
    case PieceKind::Frustum: return "Зрізаний конус";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that checks switches can point at a new kind not yet named here.
    return {};
}

// The letters are the ones pieceDimensions gives values for in the same row, so the two switches
// have to change together.
std::string pieceFormula(PieceKind k)
{
    switch (k) {
    case PieceKind::Disc: return "S = πR²";
    case PieceKind::Ring: return "S = π(R² − r²)";
    case PieceKind::Cylinder: return "S = 2πRH";
    case PieceKind::Cone: return "S = πRl";
    case PieceKind::Frustum: return "S = π(R + r)l";
    }
    return {};
}

// A number that is a fraction of small whole numbers, as a pupil writes it: "0,75", "8/3",
// "−2". Empty where it is none (then the decimal stands for it).
std::string fractionText(double v, std::string_view separator)
{
    // Denominators are tried in rising order, so the first that fits gives the fraction in lowest
    // terms: for 8/3, q = 1 and q = 2 leave a remainder and q = 3 gives p = 8.
    for (long long q = 1; q <= 1000; ++q) {
        const double p = v * static_cast<double>(q);
        // The tolerance is absolute for |p| up to 1 and relative above it, so that the rounding
        // error of a computed slope such as 1/3 does not hide the fraction.
        if (std::abs(p - std::round(p)) > 1e-9 * std::max(1.0, std::abs(p))) continue;
        const long long whole = std::llround(p);
        const std::string sign = whole < 0 ? "−" : "";
        // The sign comes from the rounded whole number, so a tiny negative value that rounds to
        // zero is written "0" without a minus.
        if (q == 1) return sign + std::to_string(std::llabs(whole));
        // Halves, quarters, fifths … have two decimal places at most.
        if (100 % q == 0) return sign + formatShort(std::abs(v), separator);
        // Only denominators that do not divide 100 get here: 0.125 becomes "1/8", while 0.75,
        // found at q = 4, has already returned as "0,75".
        return sign + std::to_string(std::llabs(whole)) + "/" + std::to_string(q);
    }
    return {};
}

// Binds the decimal separator once for all the numbers of one call. It holds only a view, so the
// separator's text must outlive the object.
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
        // rfind with position 0 tests only whether the value starts with "≈", without searching
        // the rest of it.
        return value.rfind("≈", 0) == 0 ? lhs + " " + value : lhs + " = " + value;
    }
    // Two decimal places, for quantities shown beside each other to be compared, such as a
    // theorem's result and the sum of the pieces.
    [[nodiscard]] std::string fixed(double v) const { return formatFixed(v, 2, m_separator); }

private:
    std::string_view m_separator;
};

// The distance from the axis along a curved piece: a linear function of the place a along
// the axis, "r(a) = 3 − 0,75a, 0 ≤ a ≤ 4".
std::string radiusFunction(const Piece& p, std::string_view separator)
{
    // A flat piece lies at one place along the axis, so it has no r(a); leaving here also keeps it
    // out of the division by along2 − along1.
    if (!isCurved(p.kind)) return "—";
    // The line through both ends of the piece. With radius 3 at a = 0 and radius 0 at a = 4 the
    // slope is −3/4 and the constant 3, which gives "r(a) = 3 − 0,75a".
    const double slope = (p.radius2 - p.radius1) / (p.along2 - p.along1);
    const double constant = p.radius1 - slope * p.along1;
    const auto number = [&](double v) {
        const std::string exact = fractionText(v, separator);
        // With no small fraction to write, the rounded decimal stands in. The sign is put in front
        // of the absolute value so that it is the same "−" fractionText uses.
        return exact.empty() ? std::string(v < 0 ? "−" : "") + formatShort(std::abs(v), separator) : exact;
    };
    const std::string c = number(constant);
    // Only the size of the slope is formatted; its sign becomes the operator between the two
    // terms, or a leading minus when there is no constant.
    std::string k = number(std::abs(slope));
    std::string text = "r(a) = ";
    if (c != "0") text += c;
    if (k != "0") {
        if (c != "0") text += slope < 0 ? " − " : " + ";
        else if (slope < 0) text += "−";
        // "a/3", "2a/3", "a", "0,75a".
        const auto bar = k.find('/');
        if (bar != std::string::npos) {
            // The letter goes between the numerator and the bar, and a numerator of 1 is dropped:
            // "2/3" becomes "2a/3" and "1/3" becomes "a/3".
            const std::string top = k.substr(0, bar);
            text += (top == "1" ? "" : top) + "a" + k.substr(bar);
        } else {
            text += (k == "1" ? "" : k) + "a";
        }
    }
    // Both terms are left out when they print as "0", so this keeps the right-hand side from being
    // empty.
    if (c == "0" && k == "0") text += "0";
    // The profile may run either way along the axis, so the ends are put in order for the
    // inequality to hold.
    return text + ", " + number(std::min(p.along1, p.along2)) + " ≤ a ≤ " + number(std::max(p.along1, p.along2));
}

// "H = 0,25"; a length above nothing that the two places round to nothing says so ("H <
// 0,01") rather than pass for a degenerate piece ("Конус … H = 0"): a segment across the
// axis, split where it crosses, can leave so short a piece.
std::string dimension(std::string_view name, double value, const Numbers& n)
{
    // A height of 0.004 gives "H < 0,01", while an exact zero still gives "H = 0".
    if (value > 0 && n(value) == "0") return std::string(name) + " < " + n(0.01);
    return std::string(name) + " = " + n(value);
}

std::string pieceDimensions(const Piece& p, const Numbers& n)
{
    // All four texts are built first and the kind then picks those that apply, in the order R, r,
    // H, l.
    const std::string R = dimension("R", p.greaterRadius(), n);
    const std::string r = dimension("r", p.lesserRadius(), n);
    const std::string H = dimension("H", p.height, n);
    const std::string l = dimension("l", p.slant, n);
    switch (p.kind) {
    case PieceKind::Disc: return R;
    case PieceKind::Ring: return R + ", " + r;
    case PieceKind::Cylinder: return R + ", " + H;
    case PieceKind::Cone: return R + ", " + H + ", " + l;
    case PieceKind::Frustum: return R + ", " + r + ", " + H + ", " + l;
    }
    return {};
}

// The body of the textbook as a whole: its dimensions from the first and last pieces of
// its one curved surface, which may be drawn in several segments.
struct Extent {
    double big = 0.0;
    double small = 0.0;
    double height = 0.0;
    double slant = 0.0;
};

Extent curvedExtent(const BodyMeasures& m)
{
    Extent e;
    const Piece* first = nullptr;
    const Piece* last = nullptr;
    for (const Piece& p : m.pieces) {
        if (!isCurved(p.kind)) continue;
        if (first == nullptr) first = &p;
        last = &p;
        e.slant += p.slant;
    }
    if (first == nullptr) return e;
    const double r1 = first->radius1;
    const double r2 = last->radius2;
    e.big = std::max(r1, r2);
    e.small = std::min(r1, r2);
    // Absolute, because the profile may have been drawn against the direction of the axis.
    e.height = std::abs(last->along2 - first->along1);
    return e;
}

std::string shapeDimensions(const BodyMeasures& m, const Numbers& n)
{
    if (m.shape == BodyShape::Disc || m.shape == BodyShape::Ring) {
        // One flat face, which may be drawn in several segments.
        double big = 0.0;
        // Starts from a real piece, since a start of 0 would win every minimum and lose the hole.
        // Rings 1 to 2 and 2 to 4 join to R = 4, r = 1. A disc or ring must therefore have at
        // least one piece.
        double small = m.pieces.front().lesserRadius();
        for (const Piece& p : m.pieces) {
            big = std::max(big, p.greaterRadius());
            small = std::min(small, p.lesserRadius());
        }
        return m.shape == BodyShape::Disc ? "R = " + n(big) : "R = " + n(big) + ", r = " + n(small);
    }
    const Extent e = curvedExtent(m);
    const std::string R = "R = " + n(e.big);
    const std::string H = "H = " + n(e.height);
    const std::string l = "l = " + n(e.slant);
    switch (m.shape) {
    case BodyShape::Cylinder: return R + ", " + H;
    case BodyShape::Cone: return R + ", " + H + ", " + l;
    case BodyShape::Frustum: return R + ", r = " + n(e.small) + ", " + H + ", " + l;
    // A composite body has no single set of dimensions; its pieces carry their own in the table.
    default: return {};
    }
}

// The factors are rounded for display, but the area after the equals sign is the stored one, not
// their product. For R = 3, r = 1, H = 4 the trapezoid reads (6 + 2) / 2 · 4 = 16.
std::string axialSection(const BodyMeasures& m, const Numbers& n)
{
    const std::string area = n(m.axialSectionArea);
    const Extent e = curvedExtent(m);
    switch (m.shape) {
    case BodyShape::Cylinder:
        return "Осьовий переріз: прямокутник " + n(2 * e.big) + " × " + n(e.height) + " = " + area;
    case BodyShape::Cone:
        return "Осьовий переріз: трикутник ½ · " + n(2 * e.big) + " · " + n(e.height) + " = " + area;
    case BodyShape::Frustum:
        return "Осьовий переріз: трапеція (" + n(2 * e.big) + " + " + n(2 * e.small) + ") / 2 · " + n(e.height)
             + " = " + area;
    default: return "Осьовий переріз: площа " + area;
    }
}

std::string heading(const BodyMeasures& m)
{
    switch (m.shape) {
    case BodyShape::Cylinder: return "Циліндр";
    case BodyShape::Cone: return "Конус";
    case BodyShape::Frustum: return "Зрізаний конус";
    case BodyShape::Disc: return "Круг";
    case BodyShape::Ring: return "Кільце";
    case BodyShape::Composite: break;
    }
    // One curved piece and no base: a profile drawn back over itself sweeps the surface alone.
    if (m.pieces.size() == 1 && m.closingDiscs.empty()) {
        switch (m.pieces.front().kind) {
        case PieceKind::Cylinder: return "Бічна поверхня циліндра";
        case PieceKind::Cone: return "Бічна поверхня конуса";
        case PieceKind::Frustum: return "Бічна поверхня зрізаного конуса";
        case PieceKind::Disc:
        case PieceKind::Ring: break;
        }
    }
    std::string name = compositeName(m.pieces.size());
    // compositeName starts in lower case, so the first letter is exchanged for its capital. The
    // length is taken from the string because a Cyrillic letter is more than one byte in UTF-8;
    // the name must go on starting with this letter.
    name.replace(0, std::string("с").size(), "С");
    return name;
}

const char* axisName(SweepAxis a)
{
    switch (a) {
    case SweepAxis::OX: return "OX";
    case SweepAxis::OY: return "OY";
    case SweepAxis::OZ: return "OZ";
    case SweepAxis::None: break;
    }
    return "";
}

} // namespace

std::string discSumText(int discs, double discsVolume, const PiValue& volume, std::string_view decimalSeparator)
{
    const Numbers n(decimalSeparator);
    // "1 диска", "2 дисків", "21 диска": the genitive after "сума об'ємів".
    const bool one = discs % 10 == 1 && discs % 100 != 11;
    // Signed and relative to the exact volume: discs of 99 against a volume of 100 give −1. A zero
    // volume gives 0 instead of a division by zero.
    const double difference = volume.value == 0.0 ? 0.0 : 100.0 * (discsVolume - volume.value) / volume.value;
    // The minus is dropped when the size rounds to zero, so −0.004 is shown as "0,00" and not
    // "−0,00".
    const std::string sign = difference < 0 && n.fixed(-difference) != n.fixed(0) ? "−" : "";
    return "Сума об'ємів " + std::to_string(discs) + (one ? " диска" : " дисків") + " ≈ " + n.fixed(discsVolume)
         + "; точний об'єм " + n.equation("V", volume) + "; різниця " + sign + n.fixed(std::abs(difference)) + " %";
}

std::string compositeName(std::size_t pieces)
{
    // Numbers ending in 1 take the singular, except those ending in 11: "21 частини", but "11
    // частин".
    const bool one = pieces % 10 == 1 && pieces % 100 != 11;
    return "складене тіло з " + std::to_string(pieces) + (one ? " частини" : " частин");
}

namespace {

// "3 вершини профілю — поза вузлами сітки; …", with the Ukrainian form after the number.
std::string offGridNote(int vertices)
{
    if (vertices == 0) return {};
    // Holds the last two digits, not the tens digit, because 11 to 14 break the rule of the last
    // digit: 1 and 21 give "вершина", 3 and 22 "вершини", 5, 11 and 13 "вершин".
    const int tens = vertices % 100;
    const int ones = vertices % 10;
    const char* noun = ones == 1 && tens != 11                                   ? " вершина"
                     : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? " вершини"
                                                                            : " вершин";
    return std::to_string(vertices) + noun
         + " профілю — поза вузлами сітки; «Опції» → «Прив'язка до сітки» ставить точки у вузли.";
}

} // namespace

MeasuresText describeBody(const BodyMeasures& m, std::string_view decimalSeparator)
{
    const Numbers n(decimalSeparator);
    MeasuresText t;
    // Set before the switch because several statuses return from inside it and still need this
    // line.
    t.offGrid = m.status == BodyStatus::NoSweep ? std::string() : offGridNote(m.verticesOffGrid);
    switch (m.status) {
    case BodyStatus::NoSweep:
        t.heading = "Тіла ще немає";
        t.note = "Намалюйте профіль на полотні й оберніть його кнопкою «|| OY» або «|| OZ» (або «|| OX»).";
        return t;
    case BodyStatus::TooFewPoints:
        t.heading = "Замало точок";
        t.note = "Профіль тіла — це щонайменше дві різні точки: клацніть на полотні ще раз в іншому місці.";
        return t;
    case BodyStatus::NoSurface:
        t.heading = "Поверхні немає";
        t.note = std::string("Профіль лежить на осі ") + axisName(m.axis) + " і не замітає поверхні.";
        return t;
    case BodyStatus::FlatRing: {
        // A profile through the origin sweeps a whole disc.
        const bool disc = m.innerRadius == 0.0;
        // With an inner radius of exactly zero there is no hole, and the heading, formula, note
        // and picture title all follow this one choice.
        t.heading = disc ? "Круг" : "Плоске кільце";
        t.dimensions = disc ? "R = " + n(m.outerRadius) : "R = " + n(m.outerRadius) + ", r = " + n(m.innerRadius);
        t.totalArea = disc ? "Площа круга: " + n.equation("S = πR²", m.ringArea)
                           : "Площа кільця: " + n.equation("S = π(R² − r²)", m.ringArea);
        t.note = std::string("Навколо осі OX, перпендикулярної до площини рисунка, профіль обертається у власній "
                             "площині й замітає ")
               + (disc ? "круг" : "плоске кільце") + ", а не тіло: об'єму немає.";
        t.pictureTitle = disc ? "Круг, який замітає профіль" : "Кільце, яке замітає профіль";
        return t;
    }
    case BodyStatus::Measured: break;
    }

    t.heading = heading(m);
    t.pictureTitle = "Осьовий переріз";
    t.dimensions = shapeDimensions(m, n);
    t.lateralArea = "Площа бічної поверхні: " + n.pi(m.lateralArea);
    t.baseArea = "Площа основ: " + n.pi(m.baseArea);
    t.totalArea = "Площа повної поверхні: " + n.pi(m.totalArea);
    // What the profile itself sweeps, curved and flat pieces together. It stands in for the total
    // surface here because Pappus's theorem speaks only of the drawn line.
    const PiValue swept = m.lateralArea + m.flatPieceArea;
    // Line length times the path of its centroid, printed beside the sum of the pieces. A slant
    // from radius 3 to the axis over a height of 4 has L = 5 and d = 1.5, so 2π · 5 · 1.5 = 15π,
    // the same as πRl.
    t.pappusArea = "Площа, яку замітає профіль: 2π · L · d = 2π · " + n(m.profileLength) + " · "
                 + n.fixed(m.profileCentroidDistance) + " ≈ " + n.fixed(m.pappusArea) + " (сума частин ≈ "
                 + n.fixed(swept.value) + ")";
    if (m.crossesAxis) {
        t.note = "Профіль перетинає вісь обертання: тіло — усе, що замітають його частини з обох боків від осі, "
                 "а простір, який замітають обидві, лічиться один раз.";
    }
    if (m.overlapsCounted) {
        // Both notes can apply to one body, so this one is appended, with a space only if
        // something stands before it.
        t.note += std::string(t.note.empty() ? "" : " ")
                + "Частини поверхні, що лягають одна на одну, пораховано один раз, а ті, що опинилися всередині "
                  "тіла, до його поверхні не входять.";
    }
    switch (m.noVolume) {
    case NoVolumeReason::OutlineCrosses:
        // Replaces any note set above and returns before the volume, section and second Pappus
        // lines are filled, so those stay empty and only the areas are shown.
        t.note = "Контур півперерізу (профіль, перпендикуляри з його кінців на вісь і вісь між ними) "
                 "перетинає сам себе, тож тіло не обмежене однозначно: подано лише площі.";
        return t;
    case NoVolumeReason::None: break;
    }
    t.volume = "Об'єм: " + n.equation("V", m.volume);
    // The slabs the shares are, each π∫ r²(a) da over its piece, add up to the volume.
    if (m.sharesAddUp && std::any_of(m.pieces.begin(), m.pieces.end(), [](const Piece& p) { return isCurved(p.kind); })) {
        // Needs a curved piece as well as shares that add up, since flat pieces have no r(a) for
        // the table to show.
        t.volumeIntegral = "Об'єм як інтеграл: " + n.equation("V = π∫ r²(a) da", m.volume)
                         + " (r(a) кожної частини — у таблиці)";
    }
    t.axialSection = axialSection(m, n);
    // Half-section area times the path of its centroid. A cone with R = 3 and H = 4 has S = 6 and
    // d = 1, so 2π · 6 · 1 = 12π ≈ 37,70.
    t.pappusVolume = "Об'єм: V = 2π · S · d = 2π · " + n(m.halfSectionArea) + " · "
                   + n.fixed(m.sectionCentroidDistance) + " ≈ " + n.fixed(m.pappusVolume) + " (сума частин ≈ "
                   + n.fixed(m.volume.value) + ")";
    return t;
}

std::vector<PieceRow> pieceRows(const BodyMeasures& m, std::string_view decimalSeparator)
{
    const Numbers n(decimalSeparator);
    // The shares add up to the volume: their signs are taken against the sum's, so that the
    // direction the profile was drawn in does not turn a whole body's share negative.
    double sum = 0;
    // The whole sum is needed before the first row can be written, hence a pass of its own.
    for (const Piece& p : m.pieces) sum += p.volume.value;
    const bool drawnBackwards = sum < 0;
    std::vector<PieceRow> rows;
    for (const Piece& p : m.pieces) {
        PieceRow row;
        row.segment = std::to_string(p.segment) + "–" + std::to_string(p.segment + 1);
        row.name = pieceName(p.kind);
        row.dimensions = pieceDimensions(p, n);
        row.formula = pieceFormula(p.kind);
        row.area = n.pi(p.area);
        row.radius = radiusFunction(p, decimalSeparator);
        // A share is shown only if the column as a whole makes up the volume; otherwise every row
        // gets a dash.
        if (m.noVolume != NoVolumeReason::None || !m.sharesAddUp) {
            row.volume = "—";
        } else {
            const std::string share = formatPiShort(absolute(p.volume), decimalSeparator);
            // A share is negative when its sign differs from the sum's. Shares of −12π and 3π sum
            // to −9π, so the rows read "+ 12π" and "− 3π".
            const bool negative = (p.volume.value < 0) != drawnBackwards;
            // The sign is written apart from the absolute value, and a share that prints as "0"
            // gets none.
            row.volume = share == "0" ? share : (negative ? "− " : "+ ") + share;
        }
        rows.push_back(row);
    }
    return rows;
}

// Fills only the labels the shape has; the others stay empty.
DevelopmentText describeDevelopment(const Piece& p, std::string_view decimalSeparator)
{
    const Numbers n(decimalSeparator);
    const Development& d = p.development;
    DevelopmentText t;
    switch (d.shape) {
    case Development::Shape::Rectangle:
        t.title = "Розгортка бічної поверхні циліндра: прямокутник " + formatPiShort(d.width, decimalSeparator)
                + " × " + n(d.height);
        // The width is the unrolled circumference, given with its exact form in π where there is
        // one; the height is a plain number.
        t.width = n.equation("2πR", d.width);
        t.height = "H = " + n(d.height);
        break;
    case Development::Shape::Sector:
        // The sector's radius is the cone's slant, not its base radius: R = 3 and l = 5 unroll to
        // a radius of 5 and an angle of 216°.
        t.title = "Розгортка бічної поверхні конуса: сектор радіуса l = " + n(d.outerRadius) + " з кутом "
                + n(d.angle) + "°";
        t.outerRadius = "l = " + n(d.outerRadius);
        t.angle = n(d.angle) + "°";
        break;
    case Development::Shape::RingSector:
        t.title = "Розгортка бічної поверхні зрізаного конуса: частина кільця з радіусами " + n(d.outerRadius)
                + " і " + n(d.innerRadius) + " та кутом " + n(d.angle) + "°";
        // R₁ and R₂ are the radii of the flat ring sector, measured from the apex of the completed
        // cone, and so differ from the frustum's own R and r. For R = 4, r = 2, l = 5 they are 10
        // and 5.
        t.outerRadius = "R₁ = " + n(d.outerRadius);
        t.innerRadius = "R₂ = " + n(d.innerRadius);
        t.angle = n(d.angle) + "°";
        break;
    case Development::Shape::Disc:
        t.title = "Круг радіуса " + n(d.outerRadius);
        t.outerRadius = "R = " + n(d.outerRadius);
        break;
    case Development::Shape::Ring:
        t.title = "Кільце з радіусами " + n(d.outerRadius) + " і " + n(d.innerRadius);
        t.outerRadius = "R = " + n(d.outerRadius);
        t.innerRadius = "r = " + n(d.innerRadius);
        break;
    }
    return t;
}

} // namespace zl
