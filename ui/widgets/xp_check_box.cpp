#include "ui/widgets/xp_check_box.h"

#include <QAccessibleWidget>

XpCheckBox::XpCheckBox(QWidget* parent) : QCheckBox(parent)
{
    setAutoFillBackground(true);
}

namespace {

class XpCheckBoxAccessible : public QAccessibleWidget {
public:
    explicit XpCheckBoxAccessible(XpCheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && box()->accessibleName().isEmpty()) return box()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = box()->isChecked();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    // The click comes from the event loop, as Qt's own buttons do it: a command that
    // opens a message box does not hold up the screen reader's call.
    void doAction(const QString& actionName) override
    {
        if (actionName == toggleAction()) {
            if (box()->isEnabled()) box()->animateClick();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    XpCheckBox* box() const { return static_cast<XpCheckBox*>(widget()); }
};

} // namespace

QAccessibleInterface* accessibleXpCheckBox(const QString& className, QObject* object)
{
    if (className != QLatin1String("XpCheckBox")) return nullptr;
    return new XpCheckBoxAccessible(static_cast<XpCheckBox*>(object));
}
