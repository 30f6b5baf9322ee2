#include "geometry/body_picture.h"
#include "ui/picture/image_surface.h"
#include "ui/windows/Unit2.h"
#include "window_test_support.h"
#include "tests/temp_dir.h"

#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

// The surface's picture in files, and the work's page, as the pupil exports and prints
// them through the main window.
namespace {

class WorkExport : public testing::Test {
protected:
    WorkExport()
    {
        form.show();
        // A cylinder of radius 4 and height 10 about OZ, a red segment on its top.
        const int points[][2] = {{450, 250}, {490, 250}, {490, 350}, {450, 350}};
        for (const auto& p : points) {
            QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton, Qt::NoModifier,
                              QPoint(p[0], p[1]));
        }
        QTest::mouseClick(form.findChild<QAbstractButton*>(QStringLiteral("xpButton4")), Qt::LeftButton);
    }

    static QByteArray read(const std::filesystem::path& file)
    {
        QFile f(QString::fromStdU16String(file.u16string()));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // The PDF's page streams, unpacked: Qt compresses each with Flate (zlib).
    static QByteArray pageContent(const QByteArray& pdf)
    {
        QByteArray content;
        for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
            if (at >= 3 && pdf.mid(at - 3, 3) == "end") continue;
            const qsizetype start = at + 7;
            const qsizetype end = pdf.indexOf("endstream", start);
            QByteArray packed = pdf.mid(start, end - start);
            // qUncompress wants the unpacked size first; any size it can grow from will do.
            const QByteArray size("\x00\x10\x00\x00", 4);
            content += qUncompress(size + packed);
        }
        return content;
    }

    ContentDirectory dir;
    BoxCloser boxes;
    TForm2 form{dir.path()};
    zl::test::TempDir scratch{"zl_export"};
};

TEST_F(WorkExport, PngHoldsTheSurfacesPixelsExactly)
{
    const auto file = scratch.path() / std::filesystem::path(u8"тіло.png");
    form.exportPictureTo(file);
    ASSERT_TRUE(boxes.seen.empty());
    const QImage png = QImage::fromData(read(file), "PNG").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(png, form.surface().image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(WorkExport, SvgHoldsTheGridTheAxesAndEveryBodySegmentInItsColour)
{
    const auto file = scratch.path() / std::filesystem::path(u8"тіло.svg");
    form.exportPictureTo(file);
    const QString svg = QString::fromUtf8(read(file));
    EXPECT_TRUE(svg.startsWith(QStringLiteral("<?xml")));
    EXPECT_TRUE(svg.contains(QStringLiteral("width=\"900\" height=\"601\"")));
    EXPECT_TRUE(svg.contains(QStringLiteral("<title>Тіло обертання — Зорелад</title>")));
    EXPECT_TRUE(svg.contains(QStringLiteral("stroke=\"#313131\"")));   // the grid
    EXPECT_TRUE(svg.contains(QStringLiteral("stroke=\"#FFFF00\"")));   // the axes
    const zl::BodyPicture picture = zl::bodyPicture(form.geometry());
    int body = 0;
    for (const zl::Segment& g : picture.lines) {
        if (g.colour != zl::kWhite) continue;
        ++body;
        const QString segment = QStringLiteral("M%1.5 %2.5L%3.5 %4.5").arg(g.from.x).arg(g.from.y).arg(g.to.x).arg(g.to.y);
        ASSERT_TRUE(svg.contains(segment)) << segment.toStdString();
    }
    // Every row of the cylinder has its three segments, less those repeated on the same pixels.
    EXPECT_GT(body, 3 * 20);
    EXPECT_LE(body, 3 * form.geometry().StepCount);
}

// A translated title is the SVG's text, whatever marks it holds.
TEST(SvgText, EscapesItsTitle)
{
    const std::string svg = zl::svgText(zl::BodyPicture{}, "Body & <revolution>");
    EXPECT_NE(svg.find("<title>Body &amp; &lt;revolution&gt;</title>"), std::string::npos) << svg;
}

TEST_F(WorkExport, PdfIsAPageOfTheSurfacesSizeDrawnInLines)
{
    const auto file = scratch.path() / std::filesystem::path(u8"тіло.pdf");
    form.exportPictureTo(file);
    const QByteArray pdf = read(file);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 900.000000 601.000000]"));
    const QByteArray content = pageContent(pdf);
    const auto lines = content.count(" l\n");
    const zl::BodyPicture picture = zl::bodyPicture(form.geometry());
    EXPECT_GE(lines, static_cast<qsizetype>(picture.lines.size()));
}

TEST_F(WorkExport, ThePrintedPageIsOneA4Page)
{
    const auto file = scratch.path() / std::filesystem::path(u8"сторінка.pdf");
    {
        QPdfWriter page(QString::fromStdU16String(file.u16string()));
        form.printWork(page);
    }
    const QByteArray pdf = read(file);
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
    // A4, 210 × 297 mm: 595 × 842 points as Qt rounds them.
    const auto box = QRegularExpression(QStringLiteral(R"(/MediaBox \[([^\]]*)\])")).match(QString::fromLatin1(pdf));
    ASSERT_TRUE(box.hasMatch());
    const QStringList sides = box.captured(1).split(QLatin1Char(' '));
    ASSERT_EQ(sides.size(), 4);
    EXPECT_NEAR(sides[2].toDouble(), 595.28, 0.5);
    EXPECT_NEAR(sides[3].toDouble(), 841.89, 0.5);
    EXPECT_GE(pageContent(pdf).count(" l\n"), static_cast<qsizetype>(zl::bodyPicture(form.geometry()).lines.size()));
    // Beside the wire picture, the body as a solid.
    EXPECT_TRUE(pdf.contains("/Subtype /Image"));
}

} // namespace
