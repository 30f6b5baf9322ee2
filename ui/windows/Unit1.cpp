#include "ui/windows/Unit1.h"

#include "ui/accessible_tree.h"
#include "ui/fixed_size_window.h"
#include "ui/form_fonts.h"
#include "ui/picture/jpeg_decoder.h"
#include "ui/window_placement.h"
#include "ui_Unit1.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kTickMs = 10;
constexpr int kProgressStep = 5;
constexpr int kFull = 100;

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm1>())
{
    m_ui->setupUi(this);
    zl::setFormFaces(*this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    // The splash has no caption. Qt puts the application name in a title left empty, so
    // the title is a single blank.
    setWindowTitle(QStringLiteral(" "));
    zl::setAccessibleRole(*this, QAccessible::Window);
    zl::refuseMaximise(*this);
    m_ui->Image1->setPixmap(QPixmap::fromImage(zl::decodeJpegFile(QStringLiteral(":/splash.jpg"))));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMs);

    connect(m_ui->xpButton1, &QPushButton::clicked, this, &TForm1::xpButton1Click);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    // The label sizes itself to its text about the centre it has in the form, whatever
    // width the platform's substitute font gives the text.
    const int labelCentre = m_ui->Label1->geometry().center().x();
    m_ui->Label1->adjustSize();
    m_ui->Label1->move(labelCentre - m_ui->Label1->width() / 2, m_ui->Label1->y());

    m_ui->xpButton1->setFocus();
    zl::centreOnScreen(this);
}

TForm1::~TForm1() = default;

void TForm1::xpButton1Click()
{
    // Starting a running timer again would restart its interval: leave it alone.
    if (!Timer1->isActive()) Timer1->start();
}

void TForm1::Timer1Timer()
{
    // Ticks after the hand-over change nothing; the timer stops at the hand-over anyway.
    if (m_handedOver) return;
    m_ui->Image1->setCursor(Qt::WaitCursor);
    m_ui->Gauge1->setCursor(Qt::WaitCursor);
    m_ui->Label1->setCursor(Qt::WaitCursor);
    SplashProgress += kProgressStep;
    m_ui->Gauge1->setProgress(SplashProgress);
    if (m_ui->Gauge1->progress() != kFull) return;

    m_handedOver = true;
    Timer1->stop();
    // Below the visible screen first, then hidden: the hide hands over.
    const QScreen* screen = zl::screenOf(this);
    if (screen != nullptr) move(x(), screen->geometry().height());
    hide();
}

void TForm1::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && m_handedOver) FormHide();
}

void TForm1::FormHide() { emit handedOver(); }

void TForm1::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closed();
}
