#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace zl {

// The colours shared by a figure and the text beside it, so a letter in the list of elements
// has the colour of the segment it names.
struct FigureColours {
    QColor paper{255, 251, 240};
    QColor ink{28, 34, 48};
    QColor radius{196, 32, 32};
    QColor height{24, 84, 196};
    QColor slant{22, 132, 60};
    QColor section{236, 128, 20};
};

// Each figure is drawn in parallel projection seen from a little above: a circle becomes an
// ellipse, lines hidden behind the body are dashed, and every element is labelled. The figure
// keeps inside `box`.
void drawCylinderFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
void drawConeFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
void drawSphereFigure(QPainter& p, const QRectF& box, const FigureColours& colours);

} // namespace zl
