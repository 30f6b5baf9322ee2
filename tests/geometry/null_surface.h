#pragma once

#include "geometry/drawing_surface.h"
#include "geometry/readout.h"

// A 900 x 601 surface that draws nothing and a sink that shows nothing: what is left of
// a geometry operation is its work on the tables. Neither allocates.
class NullSurface : public zl::DrawingSurface {
public:
    void Rectangle(int, int, int, int) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void TextOut(int, int, std::string_view) override {}
    void setPenColour(zl::Colour) override {}
    void setBrushColour(zl::Colour) override {}
    void setFontColour(zl::Colour) override {}
    [[nodiscard]] int width() const override { return 900; }
    [[nodiscard]] int height() const override { return 601; }
};

class NullSink : public zl::ReadoutSink {
public:
    void show(zl::Readout, std::string_view) override {}
};
