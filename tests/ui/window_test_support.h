#pragma once

#include "modal_closer.h"
#include "tests/temp_dir.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

// A message box the test closed, as the pupil would have seen it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    Qt::TextFormat format;
};

// The text that a button shows, as Qt itself reads it out to a screen reader: an "&" that
// Qt takes for a shortcut's mark is left out, as it is on screen.
inline QString shownText(const QAbstractButton& button)
{
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(const_cast<QAbstractButton*>(&button));
    return shown == nullptr ? QString() : shown->text(QAccessible::Name);
}

// The text that a menu or a menu item shows, read out the same way from the menu bar or the
// menu that shows it; empty when no menu shows it.
inline QString shownText(QAction& action)
{
    for (QObject* shownIn : action.associatedObjects()) {
        auto* widget = qobject_cast<QWidget*>(shownIn);
        QAccessibleInterface* menu = widget == nullptr ? nullptr : QAccessible::queryAccessibleInterface(widget);
        if (menu == nullptr) continue;
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface* item = menu->child(i);
            if (item != nullptr && item->object() == &action) return item->text(QAccessible::Name);
        }
    }
    return {};
}

// Accepts every message or error box as soon as it opens and remembers what it showed.
class BoxCloser {
public:
    std::vector<SeenBox> seen;

private:
    ModalCloser<QMessageBox> m_closer{[this](QMessageBox& box) {
        seen.push_back({box.windowTitle(), box.text(), box.icon(), box.textFormat()});
        box.accept();
    }};
};

// A fresh content directory of the test's own, holding the shipped language file unless
// the test leaves it out; the windows are given its path. Removed with everything in it.
class ContentDirectory : public zl::test::TempDir {
public:
    explicit ContentDirectory(bool withLanguageFile = true) : TempDir("zl_ui")
    {
        if (withLanguageFile) {
            std::filesystem::copy_file(std::filesystem::path(ZL_CONTENT_DIR) / "language.mod",
                                       path() / "language.mod");
        }
    }
};
