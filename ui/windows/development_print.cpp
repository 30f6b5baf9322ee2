/*
 * Prints the flat patterns of a body's pieces on A4 portrait, one piece to a page, for cutting out
 * and gluing. The body's own pieces come first, then its closing discs, recast as pieces so that
 * both go through the same loop. Each page carries a name, a line of dimensions and the figure
 * with its glue tabs. Lengths stay in millimetres until drawing, when one scale taken from the
 * painter turns them into device units.
 */
#include "ui/windows/development_print.h"

#include "geometry/development_sheet.h"
#include "ui/decimal_separator.h"
#include "ui/words/measures_words.h"
#include "ui/words/sheet_words.h"

#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <string>
#include <vector>

namespace {

// The words of the printed developments.
struct DevelopmentPrint {
    // Gives this plain struct a static tr(); its argument is the translation context, so changing
    // it detaches the existing translations.
    Q_DECLARE_TR_FUNCTIONS(DevelopmentPrint)
};

constexpr double kMargin = 15.0;                       // millimetres
constexpr double kPrintableWidth = 210.0 - 2 * kMargin;
constexpr double kPrintableHeight = 297.0 - 2 * kMargin;
// The figure is left 297 - 30 - 25 = 242 mm of height, and 180 mm of width.
constexpr double kTextRoom = 25.0;                     // above the figure, for its name

QPolygonF polygon(const std::vector<zl::SheetPoint>& points, double mm, QPointF at)
{
    QPolygonF p;
    for (const zl::SheetPoint& s : points) p << at + QPointF(s.x * mm, s.y * mm);
    return p;
}

// The discs that close the body, as pieces whose development is the disc itself (a ring
// where the body goes on through the disc's middle).
std::vector<zl::Piece> closingPieces(const zl::BodyMeasures& body)
{
    std::vector<zl::Piece> pieces;
    for (const zl::ClosingDisc& disc : body.closingDiscs) {
        zl::Piece p;
        // An inner radius of zero means a full disc; the kind set here also picks the printed name
        // later.
        const bool ring = disc.innerRadius > 0.0;
        p.kind = ring ? zl::PieceKind::Ring : zl::PieceKind::Disc;
        p.development.shape = ring ? zl::Development::Shape::Ring : zl::Development::Shape::Disc;
        p.development.outerRadius = disc.radius;
        p.development.innerRadius = disc.innerRadius;
        pieces.push_back(p);
    }
    return pieces;
}

} // namespace

void paintDevelopments(QPagedPaintDevice& pages, const zl::BodyMeasures& body)
{
    // The layout must be set before the painter starts, because the scale below is read from the
    // resulting printable width.
    pages.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter));
    std::vector<zl::Piece> pieces = body.pieces;
    const std::vector<zl::Piece> closing = closingPieces(body);
    pieces.insert(pieces.end(), closing.begin(), closing.end());
    // With nothing to draw, this returns before a painter opens the device.
    if (pieces.empty()) return;

    QPainter painter(&pages);
    // Device units per millimetre: a viewport 9000 units wide gives 9000 / 180 = 50.
    const double mm = painter.viewport().width() / kPrintableWidth;
    const std::string separator = zl::decimalSeparator();
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPointSizeF(12);
    title.setBold(true);
    QFont text(QStringLiteral("Liberation Sans"));
    text.setPointSizeF(10);

    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The painter already starts on the first page, so only later pieces ask for a new one.
        if (i > 0) pages.newPage();
        const zl::Piece& piece = pieces[i];
        const zl::DevelopmentSheet sheet =
            zl::developmentSheet(piece, kPrintableWidth, kPrintableHeight - kTextRoom);
        const QString closingName = piece.kind == zl::PieceKind::Ring ? DevelopmentPrint::tr("Кільце, що закриває тіло")
                                                                      : DevelopmentPrint::tr("Круг, що закриває тіло");
        // Closing discs were appended, so an index past the body's own pieces marks one: with 2
        // pieces and 1 disc, index 2 takes the closing name.
        const QString name =
            i < body.pieces.size() ? zl::describeDevelopment(piece.development, separator).title : closingName;
        // Pen and brush carry over between pages; this replaces the dashed tab pen of the previous
        // one.
        painter.setPen(Qt::black);
        painter.setFont(title);
        painter.drawText(QRectF(0, 0, kPrintableWidth * mm, 8 * mm), Qt::AlignLeft | Qt::AlignVCenter,
                         name);
        painter.setFont(text);
        QString dimensions = zl::sheetDimensions(sheet, separator).join(QStringLiteral("; "));
        dimensions += DevelopmentPrint::tr(". Вирізати по суцільній лінії, клапани загнути й склеїти.");
        painter.drawText(QRectF(0, 9 * mm, kPrintableWidth * mm, 14 * mm), Qt::TextWordWrap, dimensions);

        const QPointF at(0, kTextRoom * mm);
        painter.setPen(QPen(Qt::black, 0.3 * mm));
        // Clears the grey tab brush left by the previous page, which would otherwise fill the
        // outline.
        painter.setBrush(Qt::NoBrush);
        QPainterPath cut;
        cut.addPolygon(polygon(sheet.outline, mm, at));
        cut.closeSubpath();
        if (!sheet.innerOutline.empty()) {
            cut.addPolygon(polygon(sheet.innerOutline, mm, at));
            cut.closeSubpath();
        }
        painter.drawPath(cut);
        // The glue tabs, shaded, their fold dashed.
        painter.setPen(QPen(Qt::black, 0.2 * mm, Qt::DashLine));
        painter.setBrush(QColor(225, 225, 225));
        // Tabs share the outline's scale and origin, so they stay in place against it.
        for (const auto& tab : sheet.glueTabs) painter.drawPolygon(polygon(tab, mm, at));
    }
}
