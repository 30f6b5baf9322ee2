#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace zl {

// The colours shared by a figure and the text beside it, so a letter in the list of elements
// has the colour of the segment it names.
struct FigureColours {
    QColor paper{255, 251, 240};
    QColor ink{28, 34, 48};
    QColor radius{196, 32, 32};
    QColor height{24, 84, 196};
    QColor slant{20, 122, 54};
    // The lines and faces of a section; the letters and words that name a section are set in
    // the darker sectionInk, which reads against the paper as the other letters do.
    QColor section{236, 128, 20};
    QColor sectionInk{165, 85, 10};
    // What is not part of the body shown: the rest of a ball, the cone cut off a frustum; the
    // words that name it in faintInk.
    QColor faint{150, 158, 172};
    QColor faintInk{100, 105, 115};
};

// The smallest text a figure writes, in pixels; the pages keep to the same least size.
inline constexpr int kSmallestFigureText = 14;

// No text on a page, in a figure or beside it, has less contrast with what it is drawn on
// (the contrast ratio of the Web Content Accessibility Guidelines, from 1 for two equal
// colours to 21 for black on white): the least that ordinary text of a size under 24 pixels
// needs.
inline constexpr double kLeastContrast = 4.5;

// The contrast ratio of two colours by their relative luminance, from 1 to 21.
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);

// The least contrast of a text with its background drawn so far, and what text it was.
struct ContrastNote {
    double lowest = 21;
    QString where;
};
void noteContrast(const QColor& text, const QColor& background, const QString& where);
[[nodiscard]] const ContrastNote& lowestContrast();

// Each solid is drawn in parallel projection seen from a little above: a horizontal circle
// becomes an ellipse, every line the body hides from the eye is dashed, and every element is
// labelled. A figure keeps inside `box`.

// The cylinder with its axial section ABCD, radius, height, generator and axis.
void drawCylinderFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
// The development of a cylinder: a rectangle 2πR × H and the two discs of the bases.
void drawCylinderNetFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
// Two cylinders: a) cut parallel to the axis at distance d, b) cut parallel to the base.
void drawCylinderSectionsFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
// The equilateral cylinder, H = 2R, whose axial section is a square.
void drawEquilateralCylinderFigure(QPainter& p, const QRectF& box, const FigureColours& colours);

// The cone with its axial section SAB, radius, height, generator and axis.
void drawConeFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
// The axial section of a cone in its true shape, with the angle φ at the base.
void drawConeAxialSectionFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
// The development of a cone: a sector of radius l and the disc of the base.
void drawConeNetFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
// The frustum with its radii, height and generator, and the cone cut off it.
void drawFrustumFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
// The equilateral cone, l = 2R, whose axial section is an equilateral triangle.
void drawEquilateralConeFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
// A cone cut parallel to its base at distance x from the apex, with the similar right
// triangles SO₁M and SOB.
void drawConeParallelSectionFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
// A cone cut through its apex: the triangle SMN, the chord's midpoint K and the angle φ
// between the plane of the section and the base.
void drawConeVertexSectionFigure(QPainter& p, const QRectF& box, const FigureColours& colours);

// The axial sections of a cone inscribed in a cylinder and of a cylinder inscribed in a cone.
void drawConeCylinderFigure(QPainter& p, const QRectF& box, const FigureColours& colours);

// The ball with its centre, radius, diameter on the axis and the great circle.
void drawSphereFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
// A ball cut by a plane at distance d from the centre: a circle of radius r.
void drawSphereSectionFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
// A plane touching the ball, perpendicular to the radius at the point of contact.
void drawTangentPlaneFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
// Three balls: a spherical segment, a spherical layer and a spherical sector.
void drawSpherePartsFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
// Two spheres: the surface of a spherical segment and a spherical zone, each of height h.
void drawSphereSurfacePartsFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
// The axial sections of a ball in a cylinder, a ball in a cone, a cone in a ball and a
// cylinder in a ball.
void drawInscribedBodiesFigure(QPainter& p, const QRectF& box, const FigureColours& colours);
// A sphere with centre C(a; b; c) in a rectangular coordinate system, and a point M on it.
void drawSphereEquationFigure(QPainter& p, const QRectF& box, const FigureColours& colours);

} // namespace zl
