/*
 * Turns drawing calls into strings such as "LineTo(120,110)", kept in call order, so that a test
 * can compare a picture as text. Beside the log the surface tracks the pen position and the pen
 * and brush colours. Clearing ops leaves these as they are, so a test can drop the calls of its
 * set-up and still see where the next line starts.
 */
#pragma once

#include "geometry/drawing_surface.h"
#include "geometry/readout.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// A 900 x 601 surface that logs every call, and a sink that keeps the last text of each
// read-out.
class RecordingSurface : public zl::DrawingSurface {
public:
    void Rectangle(int x1, int y1, int x2, int y2) override { log("Rectangle", x1, y1, x2, y2); }
    void MoveTo(int x, int y) override
    {
        log("MoveTo", x, y);
        pos = {x, y};
    }
    void LineTo(int x, int y) override
    {
        log("LineTo", x, y);
        // Compared before pos is overwritten: a line to the current pixel is logged but not
        // counted as visible.
        if (pos != zl::Pixel{x, y}) ++visibleLines;
        pos = {x, y};
    }
    void Ellipse(int x1, int y1, int x2, int y2) override { log("Ellipse", x1, y1, x2, y2); }
    void TextOut(int x, int y, std::string_view text) override
    {
        log("TextOut", x, y);
        ops.back() += " " + std::string(text);
        // Text moves the pen too, by 7 pixels for each byte: "Z" at 435 leaves it at 442.
        pos = {x + 7 * static_cast<int>(text.size()), y};
    }
    void setPenColour(zl::Colour c) override
    {
        pen = c;
        logColour("Pen", c);
    }
    void setBrushColour(zl::Colour c) override
    {
        brush = c;
        logColour("Brush", c);
    }
    void setFontColour(zl::Colour c) override { logColour("Font", c); }
    [[nodiscard]] int width() const override { return 900; }
    [[nodiscard]] int height() const override { return 601; }

    std::vector<std::string> ops;
    zl::Pixel pos{0, 0};
    zl::Colour pen = zl::kBlack;
    zl::Colour brush = zl::kWhite;
    int visibleLines = 0;

    [[nodiscard]] int count(const std::string& prefix) const
    {
        int n = 0;
        // Searching from position 0 matches only at the start of an entry, so a prefix may also
        // carry arguments, as in "LineTo(450,300)".
        for (const auto& op : ops) n += op.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

private:
    void log(const char* name, int a, int b)
    {
        ops.push_back(std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + ")");
    }
    void log(const char* name, int a, int b, int c, int d)
    {
        ops.push_back(std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + ","
                      + std::to_string(c) + "," + std::to_string(d) + ")");
    }
    void logColour(const char* name, zl::Colour c)
    {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s(%06X)", name, c);
        ops.emplace_back(buf);
    }
};

class RecordingSink : public zl::ReadoutSink {
public:
    void show(zl::Readout readout, std::string_view text) override { shown[readout] = std::string(text); }
    [[nodiscard]] std::string operator[](zl::Readout r) const
    {
        const auto it = shown.find(r);
        // The marker tells a read-out that was never shown from one shown as an empty text.
        return it == shown.end() ? "<unset>" : it->second;
    }
    std::map<zl::Readout, std::string> shown;
};
