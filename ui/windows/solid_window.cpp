/*
 * Shows a body as a solid above a row of controls that decide how it looks. The slider, the two
 * check boxes and the disc count hold the view's settings themselves; a change in one of them runs
 * optionsChanged, which reads them all and passes the result to the picture and the labels. The
 * play animation only moves the slider, so a sweep takes the same path as a drag by hand. A new
 * work and a change of language end in optionsChanged too, and saving takes the picture as it
 * stands.
 */
#include "ui/windows/solid_window.h"

#include "geometry/body_measures.h"
#include "solid/solid_view.h"
#include "ui/accessible_tree.h"
#include "ui/decimal_separator.h"
#include "ui/form_fonts.h"
#include "ui/message_box.h"
#include "ui/qt_path.h"
#include "ui/widgets/solid_picture.h"
#include "ui/windows/picture_export.h"
#include "ui/words/measures_words.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

// In degrees; the slider's right end and the animation's end value have to agree on it, since
// playClick reckons the remaining time from it.
constexpr int kFullTurn = 360;
// The time of a sweep from 0°; one that starts further on gets its share of it.
constexpr int kSweepMilliseconds = 3000;
constexpr int kMostDiscs = 200;
constexpr int kFirstDiscs = 10;

} // namespace

// Values and ranges are set before the signals are connected, so that optionsChanged does not run
// while later widgets are still null. The closing retranslate writes the texts and runs
// optionsChanged once for the first view.
SolidWindow::SolidWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("SolidWindow"));
    // In the face of the program's other windows, not the system's.
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setPointSize(10);
    setFont(face);

    m_picture = new SolidPicture(this);
    m_picture->setObjectName(QStringLiteral("SolidPicture"));
    zl::presentAsPicture(*m_picture);
    zl::presentAsWindow(*this);
    m_picture->setMinimumSize(480, 320);
    resize(920, 700);

    m_angleTitle = new QLabel(this);
    m_sweepAngle = new QSlider(Qt::Horizontal, this);
    m_sweepAngle->setObjectName(QStringLiteral("SweepAngleSlider"));
    m_sweepAngle->setRange(0, kFullTurn);
    m_sweepAngle->setValue(kFullTurn);
    m_sweepAngle->setTickPosition(QSlider::TicksBelow);
    m_sweepAngle->setTickInterval(90);
    m_sweepAngle->setPageStep(15);
    // The slider gets no accessible name of its own: a screen reader takes it from this buddy
    // label.
    m_angleTitle->setBuddy(m_sweepAngle);
    m_sweepAngleValue = new QLabel(this);
    m_sweepAngleValue->setObjectName(QStringLiteral("SweepAngleValue"));
    // Keeps the column from narrowing when the text shrinks from "360°" to "0°".
    m_sweepAngleValue->setMinimumWidth(40);
    m_play = new QPushButton(this);
    m_play->setObjectName(QStringLiteral("PlayButton"));

    m_cut = new QCheckBox(this);
    m_cut->setObjectName(QStringLiteral("CutBox"));
    m_discs = new QCheckBox(this);
    m_discs->setObjectName(QStringLiteral("DiscsBox"));
    m_discCount = new QSpinBox(this);
    m_discCount->setObjectName(QStringLiteral("DiscCountBox"));
    m_discCount->setRange(1, kMostDiscs);
    m_discCount->setValue(kFirstDiscs);
    m_discSum = new QLabel(this);
    m_discSum->setObjectName(QStringLiteral("DiscSumText"));
    m_discSum->setWordWrap(true);
    // Tab reaches the sum, as every line of the measures; Tab, or a screen reader, finds it
    // only while it says something.
    m_discSum->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_discSum->setFocusPolicy(Qt::StrongFocus);
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("SaveImageButton"));

    auto* controls = new QGridLayout;
    controls->addWidget(m_angleTitle, 0, 0);
    controls->addWidget(m_sweepAngle, 0, 1, 1, 3);
    controls->addWidget(m_sweepAngleValue, 0, 4);
    controls->addWidget(m_play, 0, 5);
    controls->addWidget(m_cut, 1, 0);
    controls->addWidget(m_discs, 1, 1);
    controls->addWidget(m_discCount, 1, 2);
    controls->addWidget(m_discSum, 1, 3, 1, 2);
    controls->addWidget(m_save, 1, 5);
    // The slider spans columns 1 to 3 and the sum columns 3 and 4, so stretching column 3 alone
    // gives the spare width to both.
    controls->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picture, 1);
    layout->addLayout(controls);

    m_sweeping = new QVariantAnimation(this);
    m_sweeping->setStartValue(0);
    m_sweeping->setEndValue(kFullTurn);
    m_sweeping->setDuration(kSweepMilliseconds);
    connect(m_sweeping, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { m_sweepAngle->setValue(value.toInt()); });
    // Qt emits finished when the sweep reaches its end, not after stop(), so playClick puts the
    // caption right itself when it stops one.
    connect(m_sweeping, &QVariantAnimation::finished, this, [this] { showPlayCaption(); });

    connect(m_sweepAngle, &QSlider::valueChanged, this, &SolidWindow::optionsChanged);
    connect(m_cut, &QCheckBox::toggled, this, &SolidWindow::optionsChanged);
    connect(m_discs, &QCheckBox::toggled, this, &SolidWindow::optionsChanged);
    connect(m_discCount, &QSpinBox::valueChanged, this, &SolidWindow::optionsChanged);
    connect(m_play, &QPushButton::clicked, this, &SolidWindow::playClick);
    connect(m_save, &QPushButton::clicked, this, &SolidWindow::saveClick);
    zl::setFormFaces(*this);
    retranslate();
}

// Every text of the window in the language chosen now; the sum of the discs is written anew.
void SolidWindow::retranslate()
{
    setWindowTitle(tr("Тіло в об'ємі"));
    m_picture->setAccessibleName(tr("Тіло в об'ємі"));
    m_picture->setAccessibleDescription(
        tr("Стрілки повертають тіло на 5°, «+» і «-» збільшують і зменшують, Home повертає початковий вигляд"));
    m_angleTitle->setText(tr("Кут обертання"));
    showPlayCaption();
    m_play->setAccessibleDescription(tr("Обертає профіль від 0° до 360° за три секунди"));
    m_cut->setText(tr("Розріз"));
    m_cut->setAccessibleDescription(tr("Прибрати передню половину тіла, щоб побачити осьовий переріз"));
    m_discs->setText(tr("Диски"));
    m_discs->setAccessibleDescription(tr("Показати тіло як диски однакової товщини й суму їхніх об'ємів"));
    m_discCount->setAccessibleName(tr("Кількість дисків"));
    m_save->setText(tr("Зберегти зображення…"));
    optionsChanged();
}

void SolidWindow::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed, so an open window changes its
    // words without being built again.
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

// "Зупинити" while the sweep plays, "Відтворити" otherwise.
void SolidWindow::showPlayCaption()
{
    m_play->setText(m_sweeping->state() == QAbstractAnimation::Running ? tr("Зупинити") : tr("Відтворити"));
}

// The window keeps its own copy, because later moves of the controls reckon the discs from it. It
// is stored before optionsChanged, which reads its axis and points. The controls stay as the pupil
// set them: a cut or a half sweep carries over to the new work.
void SolidWindow::showWork(const zl::PupilWork& work)
{
    m_work = work;
    m_picture->setWork(work);
    optionsChanged();
}

// Rebuilds the options from the widgets each time instead of changing one field, so the order in
// which controls are moved does not matter.
void SolidWindow::optionsChanged()
{
    zl::SolidOptions options;
    options.sweepDegrees = m_sweepAngle->value();
    options.cut = m_cut->isChecked();
    // Discs are offered for these two axes only. With another axis both disc controls are
    // disabled, yet the box keeps its tick, so the discs come back with the next work about OY or
    // OZ.
    const bool volume = m_work.axis == zl::SweepAxis::OY || m_work.axis == zl::SweepAxis::OZ;
    m_discs->setEnabled(volume);
    m_discCount->setEnabled(volume && m_discs->isChecked());
    // 0 stands for no discs and cannot be mistaken for a count, as the spin box starts at 1. A
    // ticked box with 10 gives 10 about OY and 0 about an axis without discs.
    options.discs = volume && m_discs->isChecked() ? m_discCount->value() : 0;
    m_picture->setOptions(options);
    m_sweepAngleValue->setText(QStringLiteral("%1°").arg(m_sweepAngle->value()));

    QString shown;
    if (options.discs > 0) {
        // Neither reckoning takes the sweep angle or the cut, so the sum reads the same at 90° as
        // at 360°.
        const zl::DiscSum sum = zl::discSum(m_work, options.discs);
        const zl::BodyMeasures body = zl::measureBody(m_work.points, m_work.axis);
        shown = sum.defined ? zl::discSumText(options.discs, sum.discsVolume, body.volume, zl::decimalSeparator())
                            : tr("Тіло не обмежене однозначно: його об'єм дисками не порахувати.");
    }
    m_discSum->setText(shown);
    m_discSum->setVisible(!shown.isEmpty());
}

// One button both starts and stops. Stopping leaves the slider where it is, and the next click
// goes on from there.
void SolidWindow::playClick()
{
    if (m_sweeping->state() == QAbstractAnimation::Running) {
        m_sweeping->stop();
        showPlayCaption();
        return;
    }
    // From where the slider stands, unless it is at the end already.
    const int from = m_sweepAngle->value() >= kFullTurn ? 0 : m_sweepAngle->value();
    m_sweeping->setStartValue(from);
    // The time shrinks with the way left, so the speed stays 120° a second: from 270° it is 3000 *
    // 90 / 360 = 750 ms. Even from 359° the whole-number division leaves 8 ms, not 0.
    m_sweeping->setDuration(kSweepMilliseconds * (kFullTurn - from) / kFullTurn);
    m_sweepAngle->setValue(from);
    m_sweeping->start();
    // Comes after start(), because the caption is chosen by the animation's state.
    showPlayCaption();
}

QImage SolidWindow::picture() const { return m_picture->image(); }

void SolidWindow::savePicture(const std::filesystem::path& file) const { exportPng(file, picture()); }

// The picture is taken after the dialog has closed, so the file holds the view of that moment. An
// empty path means the dialog was cancelled; the saving runs inside reportErrors because
// savePicture can throw.
void SolidWindow::saveClick()
{
    const std::filesystem::path file = choosePngFile(this, zl::stdPath(tr("тіло.png")));
    if (!file.empty()) zl::reportErrors([&] { savePicture(file); });
}

// A plain QWidget does not close on Esc as a QDialog does. Esc with a modifier, like other keys,
// goes on to the base class.
void SolidWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
