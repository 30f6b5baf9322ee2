#include "geometry/work_file.h"
#include "ui/startup.h"
#include "ui/widgets/solid_picture.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/solid_window.h"
#include "window_test_support.h"
#include "tests/temp_dir.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The solid view as the pupil reaches it: "Вигляд" → "Тіло в об'ємі" over the main window.
namespace {

class SolidDesk : public testing::Test {
protected:
    SolidDesk()
    {
        windows = zl::createWindows(dir.path());
        windows->form1->hide();
        windows->form2->show();
    }

    TForm2& main() { return *windows->form2; }
    SolidWindow& solid() { return *main().solidWindow(); }
    template <typename T>
    T* in(const char* name)
    {
        return solid().findChild<T*>(QString::fromLatin1(name));
    }

    void click(int y, int z)
    {
        QTest::mouseClick(main().findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton, Qt::NoModifier,
                          QPoint(450 + y, 300 - z));
    }
    void press(const char* button)
    {
        QTest::mouseClick(main().findChild<QAbstractButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    void use(const char* item) { main().findChild<QAction*>(QString::fromLatin1(item))->trigger(); }

    // A cone of radius 3 and height 4 about OZ, in the solid view.
    void showCone()
    {
        for (const auto& [y, z] : {std::pair{0, 40}, {30, 0}, {0, 0}}) click(y, z);
        press("xpButton4");
        use("SolidBodyItem");
    }

    ContentDirectory dir;
    BoxCloser boxes;
    std::unique_ptr<zl::Windows> windows;
};

TEST_F(SolidDesk, FollowsTheWork)
{
    showCone();
    ASSERT_TRUE(solid().isVisible());
    EXPECT_EQ(solid().windowTitle().toStdString(), "Тіло в об'ємі");
    EXPECT_EQ(solid().work().axis, zl::SweepAxis::OZ);
    EXPECT_EQ(solid().work().points.size(), 3u);

    click(30, 40); // a new profile point: no body until the next sweep
    EXPECT_EQ(solid().work().axis, zl::SweepAxis::None);
    press("xpButton10"); // Clear
    EXPECT_TRUE(solid().work().points.empty());

    const zl::test::TempDir files("zl_solid");
    const auto file = files.write("ring.zorelad", "Зорелад 1\nвісь OX\nточка 2 0\nточка 4 0\n");
    main().openWork(file);
    EXPECT_EQ(solid().work().axis, zl::SweepAxis::OX);
    // A ring about OX has no volume to fill with discs.
    EXPECT_FALSE(in<QCheckBox>("DiscsBox")->isEnabled());
}

TEST_F(SolidDesk, SweepsCutsAndCountsDiscs)
{
    showCone();
    const QImage whole = solid().picture();
    in<QSlider>("SweepAngleSlider")->setValue(90);
    EXPECT_EQ(in<QLabel>("SweepAngleValue")->text().toStdString(), "90°");
    EXPECT_NE(solid().picture(), whole);
    in<QSlider>("SweepAngleSlider")->setValue(360);
    EXPECT_EQ(solid().picture(), whole);

    in<QCheckBox>("CutBox")->setChecked(true);
    EXPECT_NE(solid().picture(), whole);
    in<QCheckBox>("CutBox")->setChecked(false);

    // Without discs the sum says nothing, and is no stop of the tab chain without a name.
    auto* sumText = in<QLabel>("DiscSumText");
    EXPECT_FALSE(sumText->isVisibleTo(&solid()));
    in<QCheckBox>("DiscsBox")->setChecked(true);
    in<QSpinBox>("DiscCountBox")->setValue(10);
    EXPECT_TRUE(sumText->isVisibleTo(&solid()));
    EXPECT_EQ(sumText->focusPolicy(), Qt::StrongFocus);
    const std::string sum = sumText->text().toStdString();
    EXPECT_NE(sum.find("Сума об'ємів 10 дисків"), std::string::npos) << sum;
    EXPECT_NE(sum.find("точний об'єм V = 12π"), std::string::npos) << sum;
    EXPECT_NE(solid().picture(), whole);
}

// The play button sweeps from 0° to 360° in three seconds; pressed again, it stops.
TEST_F(SolidDesk, PlaySweepsTheBodyFromNothing)
{
    showCone();
    auto* sweeping = solid().findChild<QVariantAnimation*>();
    ASSERT_NE(sweeping, nullptr);
    QTest::mouseClick(in<QAbstractButton>("PlayButton"), Qt::LeftButton);
    EXPECT_EQ(sweeping->state(), QAbstractAnimation::Running);
    EXPECT_EQ(sweeping->duration(), 3000);
    EXPECT_LT(in<QSlider>("SweepAngleSlider")->value(), 90);
    QTest::mouseClick(in<QAbstractButton>("PlayButton"), Qt::LeftButton);
    EXPECT_EQ(sweeping->state(), QAbstractAnimation::Stopped);
}

// The view's turn is its own: keys, a drag and the wheel turn and zoom it, Home puts it back,
// and the main window's surface stays as it was.
TEST_F(SolidDesk, TurnsUnderTheHandAndAlone)
{
    showCone();
    auto* picture = in<SolidPicture>("SolidPicture");
    const QImage surface = main().findChild<QWidget*>(QStringLiteral("Image1"))->grab().toImage();
    const zl::SolidCamera start = picture->camera();

    QTest::keyClick(picture, Qt::Key_Left);
    EXPECT_NE(picture->camera().turn.w, start.turn.w);
    QTest::keyClick(picture, Qt::Key_Plus);
    EXPECT_GT(picture->camera().zoom, start.zoom);
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QMouseEvent drag(QEvent::MouseMove, QPointF(460, 280), picture->mapToGlobal(QPointF(460, 280)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &drag);
    QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, QPoint(460, 280));
    QTest::keyClick(picture, Qt::Key_Home);
    EXPECT_DOUBLE_EQ(picture->camera().turn.w, start.turn.w);
    EXPECT_DOUBLE_EQ(picture->camera().zoom, start.zoom);

    EXPECT_EQ(main().findChild<QWidget*>(QStringLiteral("Image1"))->grab().toImage(), surface);
}

TEST_F(SolidDesk, SavesThePictureAsShown)
{
    showCone();
    const zl::test::TempDir files("zl_solid");
    const auto file = files.path() / "тіло.png";
    solid().savePicture(file);
    EXPECT_EQ(QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32), solid().picture());
}

} // namespace
