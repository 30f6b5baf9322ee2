#include "ui/accessible_tree.h"

#include "ui/widgets/color_grid.h"
#include "ui/widgets/scroll_bar.h"
#include "ui/widgets/surface_view.h"
#include "ui/widgets/xp_check_box.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QWidget>

namespace zl {

namespace {

constexpr const char* kHiddenProperty = "zlHiddenFromAccessibility";

// The widgets that hide a child or read as a window or a picture, with the role they read
// as (NoRole: by their kind): only these get our interface for the class QWidget. A widget
// is dropped as it emits destroyed(), before its children go, so no interface is made for
// it while it is being destroyed.
QHash<const QObject*, QAccessible::Role>& registeredWidgets()
{
    static QHash<const QObject*, QAccessible::Role> widgets;
    return widgets;
}

bool isHidden(const QObject* child)
{
    return child->isWidgetType() && child->property(kHiddenProperty).toBool();
}

// A widget whose children are its child widgets except the hidden ones, with the role it
// was given, or else the one its kind has: a window, a frame that draws a frame, or a
// plain container.
class ContainerAccessible : public QAccessibleWidget {
public:
    explicit ContainerAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override
    {
        // A window keeps the role its kind gives it (a dialog or a window) unless another
        // was asked for.
        const QAccessible::Role given = registeredWidgets().value(widget(), QAccessible::NoRole);
        if (given != QAccessible::NoRole && given != QAccessible::Window) return given;
        if (widget()->isWindow()) {
            return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
        }
        const auto* frame = qobject_cast<const QFrame*>(widget());
        // A frame that draws nothing holds other controls only; as a "frame" it would be
        // read out as one.
        if (frame != nullptr && frame->frameShape() != QFrame::NoFrame) return QAccessible::Border;
        return QAccessible::Client;
    }

    int childCount() const override { return static_cast<int>(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shownChildren();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr || child->object() == nullptr) return -1;
        return static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // As Qt counts a widget's children (windows, menus, focus frames and the parts Qt
    // names for itself are not among them), less the hidden ones.
    QList<QWidget*> shownChildren() const
    {
        QList<QWidget*> shown;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w == nullptr || w->isWindow() || isHidden(w) || w->inherits("QMenu") || w->inherits("QFocusFrame")
                || w->objectName() == QLatin1String("qt_rubberband")
                || w->objectName() == QLatin1String("qt_spinbox_lineedit")) {
                continue;
            }
            shown.append(w);
        }
        return shown;
    }
};

// A decoration that something reaches all the same (an event that names it): invisible.
class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface* accessibleContainer(const QString& className, QObject* object)
{
    // Asked for every class of the object's chain, the most derived first.
    if (isHidden(object)) return new DecorationAccessible(static_cast<QWidget*>(object));
    // A QFrame of its own class: during QWidget's destructor an object reads as a QWidget,
    // so a frame reaches this only while it is whole.
    const bool frame = className == QLatin1String("QFrame");
    const bool registered = className == QLatin1String("QWidget") && registeredWidgets().contains(object);
    // Qt gives a scroll area no role of its own either; given one, it reads as what it shows.
    const bool scrollArea = className == QLatin1String("QScrollArea")
                            && registeredWidgets().value(object, QAccessible::NoRole) != QAccessible::NoRole;
    if (!frame && !registered && !scrollArea) return nullptr;
    return new ContainerAccessible(static_cast<QWidget*>(object));
}

// Makes the widget known, and replaces an interface Qt may have made for it already (while
// the window was being built with a screen reader running).
void registerWidget(QWidget& widget, QAccessible::Role role)
{
    installAccessibleInterfaces();
    const bool known = registeredWidgets().contains(&widget);
    if (!known || role != QAccessible::NoRole) registeredWidgets().insert(&widget, role);
    if (known) return;
    QObject::connect(&widget, &QObject::destroyed, [](QObject* gone) { registeredWidgets().remove(gone); });
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(&widget);
    if (existing != nullptr && dynamic_cast<ContainerAccessible*>(existing) == nullptr
        && dynamic_cast<DecorationAccessible*>(existing) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    }
}

} // namespace

void installAccessibleInterfaces()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(accessibleContainer);
    QAccessible::installFactory(accessibleColorGrid);
    QAccessible::installFactory(accessibleScrollBar);
    QAccessible::installFactory(accessibleSurfaceView);
    QAccessible::installFactory(accessibleXpCheckBox);
}

void hideFromAccessibility(QWidget& decoration)
{
    installAccessibleInterfaces();
    decoration.setProperty(kHiddenProperty, true);
    // An interface Qt made before the mark is let go, so that the next query makes ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&decoration);
    if (made != nullptr && dynamic_cast<DecorationAccessible*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    if (QWidget* parent = decoration.parentWidget()) registerWidget(*parent, QAccessible::NoRole);
}

void presentAsWindow(QWidget& window) { registerWidget(window, QAccessible::Window); }

void presentAsPicture(QWidget& picture) { registerWidget(picture, QAccessible::Graphic); }

void setAccessibleRole(QWidget& widget, QAccessible::Role role) { registerWidget(widget, role); }

QString captionedValue(const QString& caption, const QString& value)
{
    if (value.isEmpty()) return {};
    QString said = caption.trimmed();
    if (said.endsWith(QLatin1Char(':'))) said.chop(1);
    return said + QStringLiteral(": ") + value;
}

void nameReadout(QLabel& readout, const QString& caption, const QString& value)
{
    readout.setAccessibleName(captionedValue(caption, value));
}

} // namespace zl
