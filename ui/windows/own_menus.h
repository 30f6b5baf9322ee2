#pragma once

class QAction;
class QMenu;
class QMenuBar;

// The main window's menus of the program's own, "Обчислення" and "Вигляд", beside the menus
// of the form, whose captions come from the language file. Their captions are the
// program's own words, in the language of its catalogue; the language file is left as it is.
struct OwnMenus {
    QMenu* calculations = nullptr;
    QAction* bodyMeasures = nullptr; // "Виміри тіла"
    QMenu* view = nullptr;
    QAction* solidBody = nullptr;    // "Тіло в об'ємі"
};

// Puts the menus into the bar before the menu `before`, captioned.
[[nodiscard]] OwnMenus addOwnMenus(QMenuBar* bar, QMenu* before);

// The captions in the language chosen now.
void retranslateOwnMenus(const OwnMenus& menus);
