#include "ui/keyboard_access.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

namespace zl {

namespace {

bool isEnter(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
           && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A button that Qt itself presses with Enter (the default buttons of a dialog) is left to Qt.
QPushButton* buttonForEnter(QObject* watched)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr || !button->hasFocus() || button->autoDefault() || button->isDefault()) return nullptr;
    return button;
}

enum class MenuKey { F10, Alt };

// Opens the first menu of the menu bar of the active window, or closes the menu that is
// open. True when there was a menu to open or close. Alt is left to a style whose menu bars
// take it themselves, as Qt's own styles do: they make the first item the active one.
bool toggleMenuBar(MenuKey key)
{
    if (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr && qobject_cast<QMenu*>(popup)) {
        popup->close();
        return true;
    }
    QWidget* window = QApplication::activeWindow();
    auto* bar = window == nullptr ? nullptr : window->findChild<QMenuBar*>();
    if (bar == nullptr || !bar->isVisible()) return false;
    if (key == MenuKey::Alt && bar->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, bar)) {
        return false;
    }
    for (QAction* item : bar->actions()) {
        if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
            bar->setActiveAction(item);
            return true;
        }
    }
    return false;
}

} // namespace

bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A platform may or may not count Alt among the modifiers of its own press.
        if (key->key() == Qt::Key_Alt) {
            if (!key->isAutoRepeat()) m_altAlone = (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        } else {
            m_altAlone = false;
        }
        if (QPushButton* button = isEnter(*key) ? buttonForEnter(watched) : nullptr) {
            QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
            QApplication::sendEvent(button, &space);
            return true;
        }
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier && !key->isAutoRepeat()) {
            return toggleMenuBar(MenuKey::F10);
        }
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (QPushButton* button = isEnter(*key) ? buttonForEnter(watched) : nullptr) {
            QKeyEvent space(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
            QApplication::sendEvent(button, &space);
            return true;
        }
        if (key->key() == Qt::Key_Alt && !key->isAutoRepeat()) {
            const bool alone = m_altAlone;
            m_altAlone = false;
            if (alone && toggleMenuBar(MenuKey::Alt)) return true;
        }
        break;
    }
    // Alt held for a click, a wheel step or a move to another window is no Alt alone.
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
    case QEvent::FocusOut:
        m_altAlone = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zl
