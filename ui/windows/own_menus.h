#pragma once

class QAction;
class QMenu;
class QMenuBar;

// The main window's menus of the program's own, "Обчислення" and "Вигляд", beside the menus
// of the form, whose captions come from the language file. Their captions follow the
// language from a table of their own; the language file is left as it is.
struct OwnMenus {
    QMenu* calculations = nullptr;
    QAction* bodyMeasures = nullptr; // "Виміри тіла"
    QMenu* view = nullptr;
    QAction* solidBody = nullptr;    // "Тіло в об'ємі"
};

// Puts the menus into the bar before the menu `before`, with their captions in Ukrainian.
[[nodiscard]] OwnMenus addOwnMenus(QMenuBar* bar, QMenu* before);

// 0 Ukrainian, 1 Russian, 2 English, as the main window's language commands number them.
void applyOwnMenuCaptions(const OwnMenus& menus, int language);
