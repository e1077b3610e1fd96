// The screen-space primitive draws as the game calls them (render/draw3d.h), through the device back
// end: the vertices, layout, primitive kind and count and the blend state they reach the device with.
#include "backend_fixture.h"

#include "render/RenderStates.h"

#include <bit>

namespace vytest {
namespace {

using Primitives = BackendTest;

// 68 is 0x44: a position of four words (0x4) and a colour (0x40), which puts the colour at word 4.
constexpr uint32_t kFormatColored2D = 68;

uint32_t BlendState(CaptureDevice* device) {
    // Stays 0 if the device does not fill it in. The state outlasts a draw, so the result belongs
    // to the latest one.
    uint32_t on = 0;
    device->GetRenderState(RenderStateId::kAlphaBlendEnable, &on);
    return on;
}

TEST_F(Primitives, AColouredPolygonIsOneStripShiftedByHalfAPixel) {
    // Set first because ComputeDepthValue works from the current projection, both inside the draw
    // and in the expected values below.
    SetPerspectiveProjection(1.0f, 1.0f, 1000.0f);
    // The corners run in strip order, and the last vertex has depth value 0 and a half-transparent
    // colour, so depth and alpha are seen to be taken per vertex.
    const ColoredVertex2D v[4] = {{10, 20, 1.0f, 0xFF112233u},
                                  {10, 40, 1.0f, 0xFF445566u},
                                  {30, 20, 1.0f, 0xFF778899u},
                                  {30, 40, 0.0f, 0x80AABBCCu}};
    DrawColoredPolygon2D(v, 4, 1);
    ASSERT_EQ(Draws().size(), 1u);
    const DrawRecord& d = Draws()[0];
    EXPECT_EQ(d.format, kFormatColored2D);
    EXPECT_EQ(d.kind, PrimitiveKind::kTriangleStrip);
    EXPECT_EQ(d.count, 2u) << "n - 2 triangles";
    for (size_t i = 0; i < 4; ++i) {
        // The half pixel is added to x and y alike: the corner (10, 20) arrives as (10.5, 20.5).
        EXPECT_FLOAT_EQ(F(d, i, 0), v[i].x + 0.5f) << i;
        EXPECT_FLOAT_EQ(F(d, i, 1), v[i].y + 0.5f) << i;
        EXPECT_FLOAT_EQ(F(d, i, 2), ComputeDepthValue(v[i].z)) << i;
        EXPECT_FLOAT_EQ(F(d, i, 3), 1.0f) << i;
        EXPECT_EQ(U(d, i, 4), v[i].argb) << i;
    }
    EXPECT_FLOAT_EQ(F(d, 0, 2), 0.0f) << "depth value 1: the near plane";
    EXPECT_EQ(BlendState(device_), 1u);
    // The last argument switches blending. Drawing without it must actively turn off what the
    // first draw left on.
    DrawColoredPolygon2D(v, 3, 0);
    EXPECT_EQ(BlendState(device_), 0u);
    EXPECT_EQ(Draws().size(), 2u);
}

TEST_F(Primitives, LinesJoinTheRecordsPointsAtOneDepth) {
    SetPerspectiveProjection(1.0f, 1.0f, 1000.0f);
    // x and y in pairs, so point i is at 2 * i and 2 * i + 1. Depth is not part of the record: one
    // value is passed for the whole line.
    const float points[6] = {0, 0, 100, 0, 100, 50};
    const uint32_t colours[3] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
    const Polygon2DRecord three{points, colours, 3};
    RenderLines2D(&three, -1.0f, 0x40);
    ASSERT_EQ(Draws().size(), 1u);
    const DrawRecord& d = Draws()[0];
    EXPECT_EQ(d.format, kFormatColored2D);
    EXPECT_EQ(d.kind, PrimitiveKind::kLineStrip);
    EXPECT_EQ(d.count, 2u) << "three points, two lines";
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(F(d, i, 0), points[2 * i] + 0.5f) << i;
        EXPECT_FLOAT_EQ(F(d, i, 1), points[2 * i + 1] + 0.5f) << i;
        EXPECT_FLOAT_EQ(F(d, i, 2), 0.0f) << "view depth -1 is the depth value 1: nearest";
        EXPECT_EQ(U(d, i, 4), colours[i]) << i;
    }
    EXPECT_EQ(BlendState(device_), 1u) << "flag 0x40 blends";
    RenderLines2D(&three, -1.0f, 0);
    EXPECT_EQ(BlendState(device_), 0u);
    // One point makes 1 - 1 = 0 lines. This record and the null one must both return without a
    // draw, leaving the two counted so far.
    const Polygon2DRecord one{points, colours, 1};
    RenderLines2D(&one, -1.0f, 0);
    RenderLines2D(nullptr, -1.0f, 0);
    EXPECT_EQ(Draws().size(), 2u) << "one point draws no line";
}

TEST_F(Primitives, RecordsLongerThanTheScratchVerticesAreRefused) {
    // One more than fits. The arrays really have n entries, so only the size of the scratch array
    // is a reason to refuse them.
    const int32_t n = kScratchVertexCount + 1;
    std::vector<ColoredVertex2D> v(size_t(n), ColoredVertex2D{0, 0, 1.0f, 0xFFFFFFFFu});
    std::vector<float> points(size_t(2 * n), 0.0f);
    const Polygon2DRecord lines{points.data(), nullptr, n};
    DrawColoredPolygon2D(v.data(), n, 0);
    RenderLines2D(&lines, -1.0f, 0);
    RenderPolygon2DFan(&lines, n, -1.0f, 0);
    EXPECT_TRUE(Draws().empty());
    // The limit itself is allowed; a test for "at least" in place of "more than" would fail here.
    DrawColoredPolygon2D(v.data(), kScratchVertexCount, 0);
    EXPECT_EQ(Draws().size(), 1u) << "exactly as many as the scratch array holds";
}

TEST_F(Primitives, PreparedVerticesReachTheDeviceAsPositionColourAndCoordinates) {
    // Odd bit patterns (a negative zero, a NaN, a colour with its top bit set) travel unchanged.
    const float nan = std::bit_cast<float>(0x7FC01234u);
    // Here the colour is the last member, after u and v, while the device gets it as word 3 ahead
    // of them. The draw has to reorder the fields, not copy the struct whole.
    const PreparedVertex3D v[4] = {{1.5f, -2.0f, 3.25f, 0.125f, 0.875f, 0x80FF0102u},
                                   {-0.0f, 4.0f, nan, 1.0f, 0.0f, 0xFFFFFFFFu},
                                   {7.0f, 8.0f, 9.0f, -0.5f, 2.5f, 0x00000000u},
                                   {10.0f, 11.0f, 12.0f, 0.25f, 0.75f, 0x12345678u}};
    DrawPreparedPolygon3D(v, 4, 0);
    ASSERT_EQ(Draws().size(), 1u);
    const DrawRecord& d = Draws()[0];
    EXPECT_EQ(d.kind, PrimitiveKind::kTriangleStrip);
    EXPECT_EQ(d.count, 2u);
    for (size_t i = 0; i < 4; ++i) {
        // The expected order on the device. The colour is carried as float bits so that all six
        // words fit one array; x and y get no half-pixel shift in this draw.
        const float words[6] = {v[i].x, v[i].y, v[i].z, std::bit_cast<float>(v[i].color), v[i].u, v[i].v};
        // Compared as integers, since as floats a NaN differs from itself and -0.0 equals 0.0,
        // which would hide or invent a change.
        for (size_t w = 0; w < 6; ++w)
            EXPECT_EQ(U(d, i, w), std::bit_cast<uint32_t>(words[w])) << i << " word " << w;
    }
}

} // namespace
} // namespace vytest
