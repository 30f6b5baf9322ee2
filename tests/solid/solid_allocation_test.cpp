#include "solid/solid_view.h"

#include "tests/counting_allocator.h"

#include <gtest/gtest.h>

namespace {

TEST(SolidFrame, AllocatesNothingOnceItsBuffersExist)
{
    zl::PupilWork work;
    for (int k = 0; k < 100; ++k) work.points.push_back({2 * k + 50, 250 - 5 * k, static_cast<zl::Colour>(k * 0x10101)});
    work.axis = zl::SweepAxis::OZ;
    zl::SolidImage image;
    image.width = 300;
    image.height = 200;
    zl::SolidOptions options;
    zl::SolidCamera camera;
    // The first frames make the buffers: of the whole body, a partial sweep and a cut.
    zl::renderSolid(work, options, camera, image);
    options.sweepDegrees = 200;
    options.cut = true;
    zl::renderSolid(work, options, camera, image);

    const long before = zl::test::allocations.load();
    for (int k = 0; k < 5; ++k) {
        camera.turn = zl::composeTurns(camera.turn, zl::turnAbout(1, 1, 0, 7));
        camera.zoom = 1.0 + 0.1 * k;
        options.sweepDegrees = 360.0 - 40 * k;
        options.cut = k % 2 == 0;
        zl::renderSolid(work, options, camera, image);
    }
    EXPECT_EQ(zl::test::allocations.load() - before, 0);
}

} // namespace
