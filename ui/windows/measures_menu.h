#pragma once

class QAction;
class QMenu;
class QMenuBar;

// The "Обчислення" menu of the main window: the program's own, beside the menus of the
// form, whose captions come from the language file. Its two captions follow the language
// from a table of their own; the language file is left as it is.
struct MeasuresMenu {
    QMenu* menu = nullptr;
    QAction* bodyMeasures = nullptr; // "Виміри тіла"
};

// Puts the menu into the bar before the menu `before`, with its captions in Ukrainian.
[[nodiscard]] MeasuresMenu addMeasuresMenu(QMenuBar* bar, QMenu* before);

// 0 Ukrainian, 1 Russian, 2 English, as the main window's language commands number them.
void applyMeasuresCaptions(const MeasuresMenu& menu, int language);
