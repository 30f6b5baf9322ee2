#include "solid/frame_view.h"
#include "solid/rasterizer.h"
#include "solid/revolution_mesh.h"
#include "solid/shading.h"
#include "solid/slab_workers.h"
#include "solid/solid_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zl {

struct SolidFrameCache {
    bool built = false;
    solid::RevolutionMesh mesh;
    std::vector<std::uint32_t> tables;
    std::vector<float> depth;
    // Each slab's own buffers.
    solid::FrameScratch scratch[solid::kMostSlabs];
    std::vector<solid::Crossing> crossings[solid::kMostSlabs + 1];
    solid::SlabWorkers workers;
};

namespace {

// How much nearer than a surface the axis may lie and still be hidden by it: the axis lies
// in every section, and shows on it.
constexpr double kAxisBias = 1.0;

void drawAxis(const solid::FrameView& view, solid::Rasterizer& raster)
{
    const solid::Vec3 along = view.frame.along;
    const double across = std::hypot(along.x, along.y);
    if (across < 1e-6) {
        // Straight towards the viewer: the axis is a point, in front of all.
        raster.dot(static_cast<int>(view.centreX), static_cast<int>(view.centreY), 1, solid::kAxisPixel);
        return;
    }
    // Far enough either way to cross the whole image.
    const double reach = (view.width + view.height) / (view.zoom * across);
    solid::ScreenVertex p;
    solid::ScreenVertex q;
    solid::projectInto(view, reach * along, p);
    solid::projectInto(view, -reach * along, q);
    raster.line(p.x, p.y, p.z, q.x, q.y, q.z, kAxisBias, solid::kAxisPixel);
}

// What every slab of a frame draws from: slab s is rows top[s] … top[s + 1] − 1.
struct Frame {
    const PupilWork& work;
    SolidImage& image;
    SolidFrameCache& cache;
    const solid::FrameView& view;
    int slabs;
    int top[solid::kMostSlabs + 1];
};

// The slabs share the rows the body may cover evenly, so that each has about as much to draw:
// the first takes the rows above as well, the last those below.
void cutIntoSlabs(Frame& f)
{
    const int height = f.image.height;
    const solid::Rows rows = solid::meshRows(f.cache.mesh, f.view);
    const int from = std::clamp(rows.top, 0, height);
    const int to = std::clamp(rows.bottom + 1, from, height);
    for (int s = 0; s <= f.slabs; ++s) f.top[s] = from + (to - from) * s / f.slabs;
    f.top[0] = 0;
    f.top[f.slabs] = height;
}

// A slab's rows of the background, the depth buffer, the bands and the sections.
void drawSlab(void* context, int slab)
{
    const Frame& f = *static_cast<const Frame*>(context);
    const int width = f.image.width;
    const int height = f.image.height;
    const int top = f.top[slab];
    const int bottom = f.top[slab + 1] - 1;
    for (int y = top; y <= bottom; ++y) {
        const auto row = static_cast<std::ptrdiff_t>(y) * width;
        std::fill_n(f.image.pixels.begin() + row, width, solid::backgroundRow(y, height));
        std::fill_n(f.cache.depth.begin() + row, width, -std::numeric_limits<float>::infinity());
    }
    if (f.work.axis == SweepAxis::None) return;
    solid::Rasterizer raster(f.image.pixels.data(), f.cache.depth.data(), width, height, top, bottom,
                             f.cache.tables.data(), f.cache.crossings[slab]);
    solid::drawBands(f.cache.mesh, f.view, f.cache.scratch[slab], raster, top, bottom);
    solid::drawSections(f.cache.mesh, f.view, f.cache.scratch[slab], raster);
}

} // namespace

void renderSolid(const PupilWork& work, const SolidOptions& options, const SolidCamera& camera, SolidImage& image)
{
    if (image.width <= 0 || image.height <= 0) {
        image.pixels.clear();
        return;
    }
    const auto size = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    image.pixels.resize(size);
    if (!image.cache) image.cache = std::make_shared<SolidFrameCache>();
    SolidFrameCache& cache = *image.cache;
    cache.depth.resize(size);

    const int discs = std::clamp(options.discs, 0, kMostDiscs);
    if (!cache.built || cache.mesh.work.points != work.points || cache.mesh.work.axis != work.axis
        || cache.mesh.discs != discs) {
        solid::buildRevolutionMesh(work, discs, cache.mesh);
        solid::buildShadeTables(cache.mesh.shades, cache.tables);
        cache.built = true;
    }

    const solid::FrameView view = solid::frameView(cache.mesh, options, camera, image.width, image.height);
    Frame frame{work, image, cache, view, cache.workers.slabs(), {}};
    cutIntoSlabs(frame);
    cache.workers.run(drawSlab, &frame);
    if (work.axis == SweepAxis::None) return;
    solid::Rasterizer raster(image.pixels.data(), cache.depth.data(), image.width, image.height, 0, image.height - 1,
                             cache.tables.data(), cache.crossings[solid::kMostSlabs]);
    drawAxis(view, raster);
}

} // namespace zl
