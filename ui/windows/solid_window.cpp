#include "ui/windows/solid_window.h"

#include "geometry/body_measures.h"
#include "geometry/measures_text.h"
#include "solid/solid_view.h"
#include "ui/accessible_tree.h"
#include "ui/decimal_separator.h"
#include "ui/form_fonts.h"
#include "ui/message_box.h"
#include "ui/widgets/solid_picture.h"
#include "ui/windows/picture_export.h"

#include <QCheckBox>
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

constexpr int kFullTurn = 360;
constexpr int kSweepMilliseconds = 3000;
constexpr int kMostDiscs = 200;
constexpr int kFirstDiscs = 10;

} // namespace

SolidWindow::SolidWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("SolidWindow"));
    setWindowTitle(QStringLiteral("Тіло в об'ємі"));
    // In the face of the program's other windows, not the system's.
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setPointSize(10);
    setFont(face);

    m_picture = new SolidPicture(this);
    m_picture->setObjectName(QStringLiteral("SolidPicture"));
    m_picture->setAccessibleName(QStringLiteral("Тіло в об'ємі"));
    m_picture->setAccessibleDescription(
        QStringLiteral("Стрілки повертають тіло на 5°, «+» і «-» збільшують і зменшують, Home повертає початковий вигляд"));
    zl::presentAsPicture(*m_picture);
    zl::presentAsWindow(*this);
    m_picture->setMinimumSize(480, 320);
    resize(920, 700);

    auto* angleTitle = new QLabel(QStringLiteral("Кут обертання"), this);
    m_sweepAngle = new QSlider(Qt::Horizontal, this);
    m_sweepAngle->setObjectName(QStringLiteral("SweepAngleSlider"));
    m_sweepAngle->setRange(0, kFullTurn);
    m_sweepAngle->setValue(kFullTurn);
    m_sweepAngle->setTickPosition(QSlider::TicksBelow);
    m_sweepAngle->setTickInterval(90);
    m_sweepAngle->setPageStep(15);
    angleTitle->setBuddy(m_sweepAngle);
    m_sweepAngleValue = new QLabel(this);
    m_sweepAngleValue->setObjectName(QStringLiteral("SweepAngleValue"));
    m_sweepAngleValue->setMinimumWidth(40);
    m_play = new QPushButton(QStringLiteral("Відтворити"), this);
    m_play->setObjectName(QStringLiteral("PlayButton"));
    m_play->setAccessibleDescription(QStringLiteral("Обертає профіль від 0° до 360° за три секунди"));

    m_cut = new QCheckBox(QStringLiteral("Розріз"), this);
    m_cut->setObjectName(QStringLiteral("CutBox"));
    m_discs = new QCheckBox(QStringLiteral("Диски"), this);
    m_discs->setObjectName(QStringLiteral("DiscsBox"));
    m_discCount = new QSpinBox(this);
    m_discCount->setObjectName(QStringLiteral("DiscCountBox"));
    m_discCount->setRange(1, kMostDiscs);
    m_discCount->setValue(kFirstDiscs);
    m_discCount->setAccessibleName(QStringLiteral("Кількість дисків"));
    m_discSum = new QLabel(this);
    m_discSum->setObjectName(QStringLiteral("DiscSumText"));
    m_discSum->setWordWrap(true);
    // Tab reaches the sum, as every line of the measures; Tab, or a screen reader, finds it
    // only while it says something.
    m_discSum->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_discSum->setFocusPolicy(Qt::StrongFocus);
    m_save = new QPushButton(QStringLiteral("Зберегти зображення…"), this);
    m_save->setObjectName(QStringLiteral("SaveImageButton"));
    m_discs->setAccessibleDescription(QStringLiteral("Показати тіло як диски однакової товщини й суму їхніх об'ємів"));
    m_cut->setAccessibleDescription(QStringLiteral("Прибрати передню половину тіла, щоб побачити осьовий переріз"));

    auto* controls = new QGridLayout;
    controls->addWidget(angleTitle, 0, 0);
    controls->addWidget(m_sweepAngle, 0, 1, 1, 3);
    controls->addWidget(m_sweepAngleValue, 0, 4);
    controls->addWidget(m_play, 0, 5);
    controls->addWidget(m_cut, 1, 0);
    controls->addWidget(m_discs, 1, 1);
    controls->addWidget(m_discCount, 1, 2);
    controls->addWidget(m_discSum, 1, 3, 1, 2);
    controls->addWidget(m_save, 1, 5);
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
    connect(m_sweeping, &QVariantAnimation::finished, this, [this] { m_play->setText(QStringLiteral("Відтворити")); });

    connect(m_sweepAngle, &QSlider::valueChanged, this, &SolidWindow::optionsChanged);
    connect(m_cut, &QCheckBox::toggled, this, &SolidWindow::optionsChanged);
    connect(m_discs, &QCheckBox::toggled, this, &SolidWindow::optionsChanged);
    connect(m_discCount, &QSpinBox::valueChanged, this, &SolidWindow::optionsChanged);
    connect(m_play, &QPushButton::clicked, this, &SolidWindow::playClick);
    connect(m_save, &QPushButton::clicked, this, &SolidWindow::saveClick);
    zl::setFormFaces(*this);
    optionsChanged();
}

void SolidWindow::showWork(const zl::PupilWork& work)
{
    m_work = work;
    m_picture->setWork(work);
    optionsChanged();
}

void SolidWindow::optionsChanged()
{
    zl::SolidOptions options;
    options.sweepDegrees = m_sweepAngle->value();
    options.cut = m_cut->isChecked();
    const bool volume = m_work.axis == zl::SweepAxis::OY || m_work.axis == zl::SweepAxis::OZ;
    m_discs->setEnabled(volume);
    m_discCount->setEnabled(volume && m_discs->isChecked());
    options.discs = volume && m_discs->isChecked() ? m_discCount->value() : 0;
    m_picture->setOptions(options);
    m_sweepAngleValue->setText(QStringLiteral("%1°").arg(m_sweepAngle->value()));

    std::string text;
    if (options.discs > 0) {
        const zl::DiscSum sum = zl::discSum(m_work, options.discs);
        const zl::BodyMeasures body = zl::measureBody(m_work.points, m_work.axis);
        text = sum.defined ? zl::discSumText(options.discs, sum.discsVolume, body.volume, zl::decimalSeparator())
                           : std::string("Тіло не обмежене однозначно: його об'єм дисками не порахувати.");
    }
    m_discSum->setText(QString::fromStdString(text));
    m_discSum->setVisible(!text.empty());
}

void SolidWindow::playClick()
{
    if (m_sweeping->state() == QAbstractAnimation::Running) {
        m_sweeping->stop();
        m_play->setText(QStringLiteral("Відтворити"));
        return;
    }
    // From where the slider stands, unless it is at the end already.
    const int from = m_sweepAngle->value() >= kFullTurn ? 0 : m_sweepAngle->value();
    m_sweeping->setStartValue(from);
    m_sweeping->setDuration(kSweepMilliseconds * (kFullTurn - from) / kFullTurn);
    m_play->setText(QStringLiteral("Зупинити"));
    m_sweepAngle->setValue(from);
    m_sweeping->start();
}

QImage SolidWindow::picture() const { return m_picture->image(); }

void SolidWindow::savePicture(const std::filesystem::path& file) const { exportPng(file, picture()); }

void SolidWindow::saveClick()
{
    const std::filesystem::path file = choosePngFile(this, "тіло.png");
    if (!file.empty()) zl::reportErrors([&] { savePicture(file); });
}

void SolidWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
