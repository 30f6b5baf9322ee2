/*
 * Lays a work out on an A4 page from top to bottom: title, pictures, measures, profile points. A
 * running `y` in the device's own units holds the top of the next block; blocks are drawn at it
 * and then move it down, so their order in the code is their order on paper.
 */
#include "ui/windows/work_print.h"

#include "ui/decimal_separator.h"
#include "ui/windows/picture_export.h"
#include "ui/words/measures_words.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <string>

namespace {

// The words of the work's printed page.
struct WorkPrint {
    Q_DECLARE_TR_FUNCTIONS(WorkPrint)
};

QString cells(int pixels, const std::string& separator)
{
    return QString::fromStdString(zl::cellsText(pixels, separator, "−"));
}

// A field of the measures is printed only if it is listed here, in this order. Empty ones are
// skipped and leave no gap.
QStringList measureLines(const zl::BodyMeasures& measures, const std::string& separator)
{
    const zl::MeasuresText t = zl::describeBody(measures, separator);
    QStringList lines;
    for (const QString* line : {&t.heading, &t.dimensions, &t.volume, &t.volumeIntegral, &t.lateralArea,
                                    &t.baseArea, &t.totalArea, &t.axialSection, &t.pappusVolume, &t.pappusArea,
                                    &t.note, &t.offGrid}) {
        if (!line->isEmpty()) lines << *line;
    }
    return lines;
}

} // namespace

void paintWorkPage(QPagedPaintDevice& page, const zl::BodyPicture& picture, const zl::PupilWork& work,
                   const zl::BodyMeasures& measures, const QImage& solid)
{
    // Set before the painter begins, so that it holds for this page. The side margins leave 210 -
    // 2 * 15 = 180 mm, the number `mm` is reckoned from; change them together.
    page.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                   QPageLayout::Millimeter));
    QPainter painter(&page);
    const QRectF area(QPointF(0, 0), QSizeF(painter.viewport().size()));
    const double mm = area.width() / 180.0;   // the printable width is 180 mm
    double y = 0;

    QFont title(QStringLiteral("Liberation Serif"));
    title.setPointSizeF(16);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRectF(0, y, area.width(), 10 * mm), Qt::AlignLeft | Qt::AlignVCenter,
                     WorkPrint::tr("Зорелад — тіло обертання"));
    y += 12 * mm;

    // The wire picture across the page, or its left half beside the solid.
    const double gap = solid.isNull() ? 0.0 : 4 * mm;
    // With a solid each picture gets (180 - 4) / 2 = 88 mm, without one the wire picture has all
    // 180 mm.
    const double pictureWidth = solid.isNull() ? area.width() : (area.width() - gap) / 2;
    const double pictureHeight = pictureWidth * picture.height / picture.width;
    paintBodyPicture(painter, picture, QRectF(0, y, pictureWidth, pictureHeight));
    if (!solid.isNull()) {
        const double solidHeight = pictureWidth * solid.height() / solid.width();
        painter.drawImage(QRectF(pictureWidth + gap, y, pictureWidth, solidHeight), solid);
    }
    y += pictureHeight + 6 * mm;

    QFont text(QStringLiteral("Liberation Sans"));
    text.setPointSizeF(9);
    painter.setFont(text);
    // The picture was drawn with this same painter, so the pen is set anew here.
    painter.setPen(Qt::black);
    // Measured for the page's resolution; the screen's metrics would give lines far too close on a
    // printer.
    const double line = QFontMetricsF(text, &page).lineSpacing();
    const std::string separator = zl::decimalSeparator();

    QStringList body = measureLines(measures, separator);
    for (const QString& l : body) {
        // Finds the height the line takes once wrapped to the page's width, so `y` moves down by
        // one row or several.
        const QRectF box = painter.boundingRect(QRectF(0, y, area.width(), area.height() - y),
                                                Qt::TextWordWrap, l);
        painter.drawText(box, Qt::TextWordWrap, l);
        y += box.height();
    }
    y += line;

    // Drawing at a point places the baseline, not the top, hence the added line height. The first
    // row of points then comes 1.5 lines below this one.
    painter.drawText(QPointF(0, y + line), WorkPrint::tr("Точки профілю, у клітинках (вправо; вгору):"));
    y += 1.5 * line;
    // Four columns of points.
    const double column = area.width() / 4;
    // Rounds up, and the columns fill downwards: 10 points give 13 / 4 = 3 rows, in columns of 3,
    // 3, 3 and 1. The fifth point, i = 4, lands in row 1 of column 1. With no points the loop does
    // not run.
    const int rows = static_cast<int>((work.points.size() + 3) / 4);
    for (std::size_t i = 0; i < work.points.size(); ++i) {
        const zl::ProfilePoint& p = work.points[i];
        const int row = static_cast<int>(i) % std::max(rows, 1);
        const int col = static_cast<int>(i) / std::max(rows, 1);
        painter.drawText(QPointF(col * column, y + (row + 1) * line),
                         QStringLiteral("%1. (%2; %3)").arg(i + 1).arg(cells(p.x, separator), cells(p.y, separator)));
    }
}
