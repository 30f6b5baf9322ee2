#include "ui/widgets/link_label.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    // Qt names a widget by the label whose buddy it is; a link is named by its own text,
    // and the label that leads in to it describes it.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            return link()->accessibleName().isEmpty() ? link()->text() : link()->accessibleName();
        }
        if (t == QAccessible::Description && link()->accessibleDescription().isEmpty()) return leadIn();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction()) link()->activate();
        else QAccessibleWidget::doAction(action);
    }

private:
    LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }

    // The text of the label that leads in to the link, the one whose buddy it is.
    QString leadIn() const
    {
        const QWidget* parent = link()->parentWidget();
        if (parent == nullptr) return {};
        const auto labels = parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        for (const QLabel* label : labels) {
            if (label->buddy() == link()) return label->text();
        }
        return {};
    }
};

QAccessibleInterface* linkInterface(const QString&, QObject* object)
{
    auto* link = qobject_cast<LinkLabel*>(object);
    return link != nullptr ? new LinkAccessible(link) : nullptr;
}

} // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    static const bool accessible = (QAccessible::installFactory(linkInterface), true);
    (void)accessible;
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
