#include "geometry/body_picture.h"

#include "geometry/profile.h"

#include <algorithm>
#include <map>
#include <memory>

namespace zl {

namespace {

// Keeps the lines and texts that the surface operations draw, as vectors.
class VectorSurface final : public DrawingSurface {
public:
    explicit VectorSurface(BodyPicture& picture) : m_picture(picture) {}

    void Rectangle(int, int, int, int) override {}   // the black background
    void MoveTo(int x, int y) override { m_at = {x, y}; }
    void LineTo(int x, int y) override
    {
        if (m_at != Pixel{x, y}) m_picture.lines.push_back({m_at, {x, y}, m_pen});
        m_at = {x, y};
    }
    void Ellipse(int, int, int, int) override {}
    void TextOut(int x, int y, std::string_view text) override
    {
        m_picture.labels.push_back({{x, y}, m_font, std::string(text)});
    }
    void setPenColour(Colour c) override { m_pen = c; }
    void setBrushColour(Colour) override {}
    void setFontColour(Colour c) override { m_font = c; }
    [[nodiscard]] int width() const override { return m_picture.width; }
    [[nodiscard]] int height() const override { return m_picture.height; }

private:
    BodyPicture& m_picture;
    Pixel m_at{0, 0};
    Colour m_pen = kWhite;
    Colour m_font = kWhite;
};

Pixel vertex(const GeometryState& s, int row, int column, int w, int h)
{
    return project(w, h, s.BodyX.at(row, column), s.BodyY.at(row, column));
}

void addBody(BodyPicture& picture, const GeometryState& s)
{
    const int w = picture.width;
    const int h = picture.height;
    const int columns = s.BodyPointCount;
    for (int r = 1; r <= s.StepCount; ++r) {
        for (int c = 2; c <= columns; ++c) {
            const Pixel from = vertex(s, r, c - 1, w, h);
            const Pixel to = vertex(s, r, c, w, h);
            if (from == to) continue;
            if (r < s.StepCount && vertex(s, r + 1, c - 1, w, h) == from && vertex(s, r + 1, c, w, h) == to) continue;
            picture.lines.push_back({from, to, s.Profile[static_cast<std::size_t>(c - 1)].colour});
        }
    }
}

void addProfile(BodyPicture& picture, const GeometryState& s)
{
    const int count = std::min(s.PointCount, kMaxProfilePoints);
    for (int k = 1; k < count; ++k) {
        const ProfilePoint& a = s.Profile[static_cast<std::size_t>(k - 1)];
        const ProfilePoint& b = s.Profile[static_cast<std::size_t>(k)];
        const Pixel from{a.x + picture.width / 2, picture.height / 2 - a.y};
        const Pixel to{b.x + picture.width / 2, picture.height / 2 - b.y};
        if (from != to) picture.lines.push_back({from, to, b.colour});
    }
}

// A text as the content of an XML element.
std::string xmlText(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

} // namespace

BodyPicture bodyPicture(const GeometryState& s)
{
    BodyPicture picture;
    {
        // The grid and the axes as the reset of a new surface draws them; the reset's own
        // changes to a state stay in this scratch one, whose tables take no memory.
        const auto scratch = std::make_unique<GeometryState>();
        VectorSurface surface(picture);
        ResetSurface(*scratch, surface);
    }
    if (s.BodyReady) {
        addBody(picture, s);
    } else {
        addProfile(picture, s);
    }
    return picture;
}

std::string svgText(const BodyPicture& picture, std::string_view title)
{
    const std::string w = std::to_string(picture.width);
    const std::string h = std::to_string(picture.height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h
                    + "\" viewBox=\"0 0 " + w + " " + h + "\">\n"
                      "<title>" + xmlText(title) + "</title>\n"
                      "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#000000\"/>\n";
    // One path per colour, in the order the colours first appear: a later colour lies over
    // an earlier one, as on the surface where the body is drawn over the grid.
    std::vector<Colour> order;
    std::map<Colour, std::string> paths;
    for (const Segment& g : picture.lines) {
        auto [it, added] = paths.try_emplace(g.colour);
        if (added) order.push_back(g.colour);
        // Through the middles of the pixels, as the surface's lines run.
        it->second += "M" + std::to_string(g.from.x) + ".5 " + std::to_string(g.from.y) + ".5L"
                    + std::to_string(g.to.x) + ".5 " + std::to_string(g.to.y) + ".5";
    }
    for (const Colour c : order) {
        svg += "<path fill=\"none\" stroke=\"" + colourHex(c) + "\" stroke-width=\"1\" d=\"" + paths[c] + "\"/>\n";
    }
    for (const BodyPicture::Label& label : picture.labels) {
        svg += "<text x=\"" + std::to_string(label.at.x) + "\" y=\"" + std::to_string(label.at.y + 11)
             + "\" font-family=\"DejaVu Sans\" font-size=\"11\" fill=\"" + colourHex(label.colour) + "\">"
             + label.text + "</text>\n";
    }
    return svg + "</svg>\n";
}

} // namespace zl
