#pragma once

#include "geometry/readout.h"

#include <QCoreApplication>
#include <QMetaObject>

class QScrollArea;

namespace Ui {
class TForm2;
}

namespace zl {
struct GeometryState;
}

// What assistive technology sees of the main window, in the language of the interface:
// each control named by what it does ("Обернути профіль навколо осі OY" for "|| OY"), each
// read-out by its value in words ("Вершин тіла: 126"), the captions tied to what they
// caption, the surface described by what it shows, and the bevels and the background left
// out. Nothing of it shows on the screen. These are the program's own texts: the captions
// of the language file stay as the file has them.
class MainAccessibility {
    Q_DECLARE_TR_FUNCTIONS(MainAccessibility)

public:
    MainAccessibility(Ui::TForm2& ui, const zl::GeometryState& geometry);
    ~MainAccessibility();
    MainAccessibility(const MainAccessibility&) = delete;
    MainAccessibility& operator=(const MainAccessibility&) = delete;

    // The scroll bars of the window's client area, which show on a screen too small for it.
    void nameClientArea(QScrollArea& area);
    // Every name in the language chosen now.
    void retranslate();
    // After a read-out's text has changed: its name, and the names that quote it. A name
    // that changes is announced by Qt.
    void readoutShown(zl::Readout readout);
    // After the picture has changed: the surface's description says what it shows now.
    void describeSurface();

private:
    void nameControls();
    void nameSurfaceCursor(int x, int y);

    Ui::TForm2& m_ui;
    const zl::GeometryState& m_geometry;
    QScrollArea* m_clientArea = nullptr;
    QMetaObject::Connection m_cursorMoves;   // the surface outlives this: cut on destruction
};
