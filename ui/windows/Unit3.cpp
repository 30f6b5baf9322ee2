#include "ui/windows/Unit3.h"

#include "ui/accessible_tree.h"
#include "ui/fixed_size_window.h"
#include "ui/form_fonts.h"
#include "ui/picture/qt_colour.h"
#include "ui/window_placement.h"
#include "ui/widgets/link_label.h"
#include "ui_Unit3.h"

#include <QDesktopServices>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

constexpr std::size_t kLabel22 = 0;
constexpr std::size_t kLabel24 = 1;
constexpr std::size_t kLabel26 = 2;

// Every label of the panel is centred on the panel's middle. The fonts that stand in for
// the form's fonts may be wider or narrower than those the form was laid out with, so a
// label grows or shrinks about its centre rather than from its left edge.
void centreOn(QLabel* label, const QRect& box, QSize size)
{
    label->setGeometry(box.x() + (box.width() - size.width()) / 2, box.y(), size.width(),
                       size.height());
}

// A credit line or a link is as wide as its text.
void fitToText(QLabel* label) { centreOn(label, label->geometry(), label->sizeHint()); }

// A lead-in keeps its box, centring its text, unless a wider stand-in font would cut the
// text off; then the box widens just enough.
void keepBoxForText(QLabel* label)
{
    const QRect box = label->geometry();
    centreOn(label, box, {std::max(box.width(), label->sizeHint().width()), box.height()});
}

} // namespace

TForm3::TForm3(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm3>())
{
    m_ui->setupUi(this);
    zl::setFormFaces(*this);
    // A thin title bar with a close box only; the form's fixed size keeps it unresizable.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    for (std::size_t i = 0; i < zl::kAboutLinks.size(); ++i) {
        linkLabel(i)->setText(QString::fromUtf8(zl::kAboutLinks[i].caption));
        setLinkColour(i, zl::kLinkInitialColour);
        linkLabel(i)->installEventFilter(this);
    }
    const auto labels = m_ui->Panel1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : labels) {
        // Only the bare panel reports movements to Panel1: a movement over any label,
        // link or not, stops at that label.
        label->setAttribute(Qt::WA_NoMousePropagation);
        // The lead-ins are the labels that centre their text in a box of their own.
        if (label->alignment() & Qt::AlignHCenter) keepBoxForText(label);
        else fitToText(label);
    }
    m_ui->Panel1->installEventFilter(this);
    connect(m_ui->Label22, &LinkLabel::activated, this, &TForm3::Label22Click);
    connect(m_ui->Label24, &LinkLabel::activated, this, &TForm3::Label24Click);
    connect(m_ui->Label26, &LinkLabel::activated, this, &TForm3::Label26Click);

    // To a screen reader the window says its credit lines; the panel they stand on is a
    // panel, not a frame, and each link is described by the line that leads in to it.
    zl::setAccessibleRole(*this, QAccessible::Dialog);
    zl::refuseMaximise(*this);
    zl::setAccessibleRole(*m_ui->Panel1, QAccessible::Pane);
    QStringList credits;
    for (const QLabel* line : {m_ui->Label1, m_ui->Label2, m_ui->Label10, m_ui->Label3, m_ui->Label4,
                               m_ui->Label5, m_ui->Label7}) {
        credits << line->text();
    }
    setAccessibleDescription(credits.join(QLatin1Char('\n')));

    zl::centreOnScreen(this);
}

TForm3::~TForm3() = default;

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == m_ui->Panel1) Panel1MouseMove();
        else if (watched == m_ui->Label22) Label22MouseMove();
        else if (watched == m_ui->Label24) Label24MouseMove();
        else if (watched == m_ui->Label26) Label26MouseMove();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // A click: the left button let go over the link it was pressed on (the press
        // grabs the mouse, so a release reaching the link began on it).
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* label = qobject_cast<QLabel*>(watched);
        if (label && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            if (watched == m_ui->Label22) Label22Click();
            else if (watched == m_ui->Label24) Label24Click();
            else if (watched == m_ui->Label26) Label26Click();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm3::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm3::Label22Click() { openLink(kLabel22); }
void TForm3::Label24Click() { openLink(kLabel24); }
void TForm3::Label26Click() { openLink(kLabel26); }

void TForm3::Label22MouseMove() { setLinkColour(kLabel22, zl::kLinkHoverColour); }
void TForm3::Label24MouseMove() { setLinkColour(kLabel24, zl::kLinkHoverColour); }
void TForm3::Label26MouseMove() { setLinkColour(kLabel26, zl::kLinkHoverColour); }

void TForm3::Panel1MouseMove()
{
    for (std::size_t i = 0; i < zl::kAboutLinks.size(); ++i) setLinkColour(i, zl::kLinkRestColour);
}

QLabel* TForm3::linkLabel(std::size_t link) const
{
    return m_ui->Panel1->findChild<QLabel*>(QString::fromUtf8(zl::kAboutLinks[link].labelName),
                                            Qt::FindDirectChildrenOnly);
}

void TForm3::openLink(std::size_t link)
{
    // Whether a browser opened is not examined: the window stays as it is either way.
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(zl::kAboutLinks[link].address)));
}

void TForm3::setLinkColour(std::size_t link, zl::Colour colour)
{
    QLabel* label = linkLabel(link);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     zl::toQColor(colour));
    label->setPalette(palette);
}
