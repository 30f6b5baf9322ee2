#include "ui/widgets/color_grid.h"
#include "geometry/profile.h"
#include "ui/picture/qt_colour.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/xp_button.h"
#include "ui/widgets/xp_check_box.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "ui/widgets/picture_fit.h"

#include <gtest/gtest.h>

namespace {

// What the splash shows: a blue bar from the left over as many hundredths of the inside
// as the clamped progress, white beyond it. The top row of the inside is clear of the
// percentage's letters.
TEST(Gauge, ClampsIntoItsRangeAndFillsThatShareOfTheBar)
{
    Gauge gauge;
    gauge.resize(202, 20);   // 200 pixels inside the frame
    struct Case { int given; int shown; };
    const Case cases[] = {{5, 5}, {100, 100}, {105, 100}, {1000, 100}, {-7, 0}, {55, 55}};
    for (const auto& c : cases) {
        gauge.setProgress(c.given);
        EXPECT_EQ(gauge.progress(), c.shown) << c.given;
        const QImage shown = gauge.grab().toImage();
        int blue = 0;
        for (int x = 1; x <= 200; ++x) {
            const QColor colour = shown.pixelColor(x, 1);
            EXPECT_TRUE(colour == Qt::blue || colour == Qt::white) << c.given << " at " << x;
            if (colour == Qt::blue) ++blue;
        }
        EXPECT_EQ(blue, 2 * c.shown) << c.given;
        if (c.shown > 0) {
            EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::blue)) << "fills from the left";
        }
    }
}

// Each cell shows the colour it gives, but the last, which shows white and gives cream.
TEST(ColorGrid, ShowsTheColourOfEachCell)
{
    ColorGrid grid;
    grid.resize(96, 96);
    const QImage shown = grid.grab().toImage();
    for (int cell = 0; cell < 16; ++cell) {
        // Inside the cell, clear of its edge and of the marks "FG" and "BG" in its middle.
        const QPoint inside = grid.cellRect(cell).topLeft() + QPoint(3, 3);
        const QColor expected = cell == 15 ? QColor(Qt::white) : zl::toQColor(zl::gridColour(cell));
        EXPECT_EQ(shown.pixelColor(inside), expected) << "cell " << cell;
    }
    EXPECT_NE(zl::gridColour(15), zl::kWhite);
}

TEST(ColorGrid, ReportsOnlyWhenASelectionMoves)
{
    ColorGrid grid;
    grid.resize(96, 88);
    grid.show();
    QSignalSpy changed(&grid, &ColorGrid::changed);
    const auto click = [&](int cell, Qt::MouseButton button) {
        QTest::mouseClick(&grid, button, Qt::NoModifier, grid.cellRect(cell).center());
    };

    click(0, Qt::LeftButton); // the foreground selection is already there
    EXPECT_EQ(changed.count(), 0);
    click(9, Qt::LeftButton);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(grid.foregroundIndex(), 9);
    click(9, Qt::LeftButton);
    EXPECT_EQ(changed.count(), 1);

    click(4, Qt::RightButton);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(grid.backgroundIndex(), 4);
    EXPECT_EQ(grid.foregroundIndex(), 9);
    click(4, Qt::RightButton);
    click(6, Qt::MiddleButton);
    EXPECT_EQ(changed.count(), 2);

    // Cells run row by row: cell 15 is the bottom-right one.
    EXPECT_EQ(grid.cellAt(QPoint(90, 80)), 15);
    EXPECT_EQ(grid.cellAt(QPoint(2, 2)), 0);
}

TEST(XpButton, CaptionColourCanBeSetAndReadBack)
{
    XpButton button;
    button.setText("Вірно");
    button.setCaptionColour(QColor(0, 255, 0));
    EXPECT_EQ(button.captionColour(), QColor(0, 255, 0));
    EXPECT_EQ(button.text(), "Вірно");
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

TEST(XpCheckBox, ClickTogglesThenReportsButCodeDoesNot)
{
    XpCheckBox box;
    box.show();
    QSignalSpy clicked(&box, &QCheckBox::clicked);
    box.setChecked(true); // from code: no click
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box.height() / 2));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(box.isChecked());
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_TRUE(box.isChecked());
}

// A label of a picture in the measures window lies whole inside it, however near its edge
// the point it names: no "R₁ = 138,09" cut off at the right.
TEST(PictureLabel, StaysWholeInsideThePicture)
{
    const QRectF picture(0, 0, 400, 300);
    struct Case {
        QPointF at;
        Qt::Alignment align;
        QRectF box;
    };
    const Case cases[] = {
        {{200, 150}, Qt::AlignCenter, {160, 140, 80, 20}},   // inside: centred on its point
        {{390, 150}, Qt::AlignLeft, {320, 140, 80, 20}},     // past the right edge: moved left
        {{5, 295}, Qt::AlignRight, {0, 280, 80, 20}},        // past the left and the bottom
        {{200, -30}, Qt::AlignCenter, {160, 0, 80, 20}},     // above the top
    };
    for (const Case& c : cases) EXPECT_EQ(labelBox(picture, c.at, 80, 20, c.align), c.box);
}

} // namespace
