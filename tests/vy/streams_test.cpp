// The vertex streams' ring, and the back end's transforms and depth values.
#include "backend_fixture.h"

#include <cmath>
#include <cstring>

namespace vytest {
namespace {

using Streams = BackendTest;

TEST_F(Streams, TheNineStreamsAsTheTableGivesThem) {
    // One row per stream, in index order. The stride follows from the format: 12 bytes for a 0x2
    // position or 16 for 0x4, 12 for a normal, 4 for a colour, 8 for coordinates. So 0x152 is 12 +
    // 12 + 4 + 8 = 36.
    struct Row {
        const char* name;
        uint32_t capacity, stride, format;
    } rows[] = {{"PolyBuff_QUAD", 8000, 28, 0x144},        {"PolyBuff_CS", 4000, 12, 0x2},
                {"PolyBuff_CS_N", 8000, 24, 0x12},         {"PolyBuff_CS_UVN", 12000, 20, 0x102},
                {"PolyBuff_CS_UVN_N", 24000, 32, 0x112},   {"PolyBuff_CS_D8", 4000, 16, 0x42},
                {"PolyBuff_CS_N_D8", 4000, 28, 0x52},      {"PolyBuff_CS_UVN_D8", 12000, 24, 0x142},
                {"PolyBuff_CS_UVN_N_D8", 12000, 36, 0x152}};
    for (int32_t i = 0; i < kStreamCount; ++i) {
        const VertexStream* s = GetVertexStream(i);
        EXPECT_STREQ(s->name, rows[i].name);
        // The ring has room for twice the listed capacity: the first row gives 2 * 8000 * 28 =
        // 448000 bytes.
        EXPECT_EQ(s->totalBytes, 2 * rows[i].capacity * rows[i].stride) << i;
        EXPECT_EQ(s->stride, rows[i].stride) << i;
        EXPECT_EQ(s->format, rows[i].format) << i;
        ASSERT_NE(s->buffer, nullptr) << i;
        EXPECT_NE(GetVertexDeclaration(s->format), nullptr) << "every layout can be drawn: " << i;
    }
}

TEST_F(Streams, ASpanExactlyAsLargeAsWhatRemainsWrapsAndEarlierSpansAreDrawnFirst) {
    VertexStream* s = GetVertexStream(kStreamColour);
    const uint32_t vertices = s->totalBytes / s->stride;
    // Left unflushed on purpose, so that a span is still waiting when the ring wraps.
    ASSERT_NE(VertexStreamLockStrip(s, 3, kCullNone), nullptr);
    VertexStreamUnlock(s);
    // There is room behind the write position, so the lock promises not to touch vertices already
    // handed over.
    EXPECT_EQ(device_->lockModes.back(), LockMode::kNoOverwrite);
    EXPECT_EQ(s->draws[0].firstVertex, 0u);
    // The rest of the ring exactly: the test is strict, so this starts over.
    ASSERT_NE(VertexStreamLockStrip(s, vertices - 3, kCullNone), nullptr);
    VertexStreamUnlock(s);
    EXPECT_EQ(device_->lockModes.back(), LockMode::kDiscard);
    ASSERT_EQ(Draws().size(), 1u) << "the span before the wrap was drawn before its memory was given up";
    EXPECT_EQ(Draws()[0].count, 3u);
    // Only the new span is waiting; the old one left the queue when it was drawn.
    EXPECT_EQ(s->drawCount, 1u);
    EXPECT_EQ(s->draws[0].firstVertex, 0u);
    // The new span takes all but 3 vertices of a ring that started over from its beginning.
    EXPECT_EQ(s->bytesRemaining, 3 * s->stride);
    // Empties the strip queue before the list span below asks for memory.
    VertexStreamFlushStrips(s);
    ASSERT_NE(VertexStreamLockList(s, 3, kCullNone), nullptr) << "exactly the 3 left: wraps again";
    VertexStreamUnlock(s);
    EXPECT_EQ(device_->lockModes.back(), LockMode::kDiscard);
    EXPECT_EQ(s->draws[0].firstVertex, 0u);
    // As a list, 3 vertices make one triangle.
    EXPECT_EQ(s->draws[0].primitiveCount, 1u);
}

TEST_F(Streams, ASpanWithThePreviousSpansBytesIsDrawnFromItsVertices) {
    VertexStream* s = GetVertexStream(kStreamColour);
    const uint32_t vertices = s->totalBytes / s->stride;
    // Writes one span of n vertices filled with a single byte value, draws it at once and returns
    // that draw. Flushing every time means the previous span has been drawn before the next one is
    // compared with it.
    auto drawSpan = [&](uint32_t n, uint8_t fill) {
        auto* out = static_cast<uint8_t*>(VertexStreamLockList(s, n, kCullNone));
        EXPECT_NE(out, nullptr);
        if (out != nullptr) std::memset(out, fill, size_t(n) * s->stride);
        VertexStreamUnlock(s);
        VertexStreamFlushLists(s);
        return Draws().back();
    };
    // A repeated span is still written and still uses up the ring; only the draw points back.
    // Spans two and three occupy vertices 3-5 and 6-8 but are drawn from 0, so the fourth starts
    // at 9. Only the directly preceding span counts: the fifth has the bytes of the first three
    // but follows different ones, so it is drawn from its own place at 12.
    struct Step {
        uint32_t n;
        uint8_t fill;
        uint32_t first; // where the draw reads its vertices
    } steps[] = {
        {3, 1, 0},  // the first span
        {3, 1, 0},  // the same bytes again: drawn from the first span
        {3, 1, 0},  //   and again
        {3, 2, 9},  // other bytes: its own span (behind the three written)
        {3, 1, 12}, // the first span's bytes, but not the previous span's
        {6, 1, 15}, // more vertices than the previous span
    };
    for (const Step& step : steps) {
        const DrawRecord d = drawSpan(step.n, step.fill);
        EXPECT_EQ(d.first, step.first) << int(step.fill) << " x " << step.n;
        // The recorded bytes are those the draw reads, so a wrong start vertex also shows up as
        // wrong contents.
        ASSERT_EQ(d.bytes.size(), size_t(step.n) * s->stride);
        EXPECT_EQ(d.bytes.front(), step.fill);
        EXPECT_EQ(d.bytes.back(), step.fill);
    }
    // A span that makes the ring start over gives up the previous span's memory: it is drawn from its own.
    const uint32_t used = (s->totalBytes - s->bytesRemaining) / s->stride;
    // One less than what remains, because an exact fit would already wrap. The steps use 15 + 6 =
    // 21 vertices, so this span starts at 21.
    const uint32_t n = vertices - used - 1; // leaves one vertex behind it
    EXPECT_EQ(drawSpan(n, 3).first, used);
    // The same bytes again, but only one vertex is left, so the ring starts over. Drawing from
    // vertex 21 would now read memory that the discard gave up.
    const DrawRecord again = drawSpan(n, 3);
    EXPECT_EQ(device_->lockModes.back(), LockMode::kDiscard);
    EXPECT_EQ(again.first, 0u);
    EXPECT_EQ(again.bytes.front(), 3);
}

TEST_F(Streams, SpansThatCannotBePlacedAreRefused) {
    VertexStream* s = GetVertexStream(kStreamColour);
    const uint32_t vertices = s->totalBytes / s->stride;
    EXPECT_EQ(VertexStreamLockStrip(s, vertices + 1, kCullNone), nullptr) << "larger than the ring";
    EXPECT_EQ(VertexStreamLockStrip(s, 2, kCullNone), nullptr) << "no triangle";
    // Both refusals happen before any state changes: nothing is queued and no ring space is taken.
    EXPECT_EQ(s->drawCount, 0u);
    EXPECT_EQ(s->bytesRemaining, s->totalBytes);
    device_->refuseLocks = true;
    EXPECT_EQ(VertexStreamLockStrip(s, 3, kCullNone), nullptr) << "a failed lock";
    // Unlock and flush run as they would after a good lock, and must cope with a stream that is
    // not locked and has no span.
    VertexStreamUnlock(s);
    VertexStreamFlushStrips(s);
    device_->refuseLocks = false;
    EXPECT_EQ(s->drawCount, 0u);
    EXPECT_TRUE(Draws().empty()) << "a failed lock draws nothing";
}

TEST_F(Streams, AfterAResetEveryRingIsEmptyAndTheListSlotsClear) {
    // A cache chunk for slot 9 with nothing behind it but the end marker; even an empty list
    // occupies the slot.
    int16_t list[] = {4 | 9 << 8, 0xFF};
    RenderChunkModel(nullptr, list);
    ASSERT_NE(CachedListSlot(9), nullptr);
    // Puts one undrawn span into every stream, so the reset has both a queue and a used ring to
    // clear.
    for (int32_t i = 0; i < kStreamCount; ++i) {
        ASSERT_NE(VertexStreamLockStrip(GetVertexStream(i), 3, kCullNone), nullptr);
        VertexStreamUnlock(GetVertexStream(i));
    }
    // In the order a device reset takes: resources go first and come back after it. Spans still
    // waiting are dropped along with the old buffers.
    renderer_->OnLostDevice();
    renderer_->OnResetDevice();
    for (int32_t i = 0; i < kStreamCount; ++i) {
        const VertexStream* s = GetVertexStream(i);
        EXPECT_EQ(s->bytesRemaining, s->totalBytes) << i;
        EXPECT_EQ(s->drawCount, 0u) << i;
        EXPECT_NE(s->buffer, nullptr) << i;
    }
    for (int32_t slot = 0; slot < kCachedListSlots; ++slot)
        EXPECT_EQ(CachedListSlot(slot), nullptr) << slot;
}

TEST_F(Streams, TheProjectionHasItsNearPlaneAtOneAndMirrorsY) {
    // The aspect ratio comes from the viewport, so it has to be set before the projection is
    // built.
    SetBackendViewport(ViewportRecord{0, 0, 640, 480, 0.0f, 1.0f});
    const float fovX = 3.14159265f / 2.0f;
    for (float nearDist : {0.1f, 1.0f, 20.0f}) {
        SetPerspectiveProjection(fovX, nearDist, 1000.0f);
        MATRIX expected;
        // The near distance is the constant 1.0 here while the loop passes 0.1, 1 and 20: all
        // three must give the same depth terms.
        MatrixPerspectiveFov(&expected, 2.0f * std::atan(0.75f), 640.0f / 480.0f, 1.0f, 1000.0f);
        const MATRIX& p = BackendProjection();
        EXPECT_FLOAT_EQ(p.m[0][0], expected.m[0][0]);
        EXPECT_FLOAT_EQ(p.m[1][1], -expected.m[1][1]) << "mirror Y";
        EXPECT_FLOAT_EQ(p.m[2][2], expected.m[2][2]) << nearDist;
        EXPECT_FLOAT_EQ(p.m[3][2], expected.m[3][2]) << nearDist;
        // Element 10 of the flat array is row 2, column 2.
        EXPECT_FLOAT_EQ(renderer_->projectionMatrix[10], p.m[2][2]) << "sent to the renderer";
    }
    // fovY = 2 atan(tan(45 degrees) / (4/3)) = 2 atan(0.75): the y scale is 1 / 0.75.
    EXPECT_NEAR(BackendProjection().m[1][1], -1.0f / 0.75f, 1e-5f);
}

TEST_F(Streams, DepthValuesOfTheScreenSpaceDraws) {
    SetPerspectiveProjection(1.0f, 1.0f, 100.0f);
    // The argument is half of 65537 / 2^32, which is the reciprocal of 65535. A depth value is one
    // over the distance, and any smaller value is held at distance 65535, so this one, zero and
    // negative values all give the same depth.
    const float far = ComputeDepthValue(65537.0f / 4294967296.0f / 2.0f);
    EXPECT_FLOAT_EQ(ComputeDepthValue(0.0f), far);
    EXPECT_FLOAT_EQ(ComputeDepthValue(-1.0f), far) << "negative depth values count as far";
    EXPECT_FLOAT_EQ(ComputeDepthValue(1.0f), 0.0f) << "distance 1 is the near plane";
    EXPECT_FLOAT_EQ(far, 1.0f) << "beyond the far plane: lowered to 1";
    // With the far plane at 1000000 the distance 65535 lies inside it, so the result is no longer
    // lowered to 1 and the formula itself can be checked.
    SetPerspectiveProjection(1.0f, 1.0f, 1000000.0f);
    const float p22 = BackendProjection().m[2][2], p32 = BackendProjection().m[3][2];
    // The projected depth (d * p22 + p32) / d at d = 65535.
    EXPECT_FLOAT_EQ(ComputeDepthValue(0.0f), (65535.0f * p22 + p32) / 65535.0f);
}

TEST_F(Streams, TheWorldOfAModelIsTheCurrentMatrixRelativeToTheView) {
    hxTranslate(nullptr, 0.0f, 0.0f, -50.0f); // the view
    // Takes the current matrix as the view, so it has to come before the model's own translation.
    SetViewFromCurrentMatrix();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 3.0f, 0.0f, 0.0f); // a model 3 units along x in the world
    ComputeModelMatrices();
    // The view's -50 along z cancels out, leaving only the model's 3 along x.
    EXPECT_NEAR(BackendModelWorld().m[3][0], 3.0f, 1e-5f);
    EXPECT_NEAR(BackendModelWorld().m[3][2], 0.0f, 1e-5f);
    // ComputeModelMatrices only works the matrix out; this call passes it to the renderer, where
    // row 3, column 0 is element 12.
    SetModelWorldMatrix();
    EXPECT_NEAR(renderer_->worldMatrix[12], 3.0f, 1e-5f);
    SetIdentityWorldMatrix();
    EXPECT_EQ(renderer_->worldMatrix[12], 0.0f);
    hxPopMatrix1();
}

// The x translation of the world matrix as the device was last sent it.
float SentWorldX() {
    for (const ConstantRecord& c : RecordedConstants) {
        // The world matrix is the vertex-stage constant that starts at register 60; other records
        // are passed over.
        if (c.stage != 0 || c.startRegister != 60) continue;
        float m[16];
        std::memcpy(m, c.data, sizeof m);
        return m[12];
    }
    // Nothing sent yet. The value differs from the 0, 3 and 7 that the test below expects, so a
    // missing send cannot pass.
    return -1.0f;
}

TEST_F(Streams, TheIdentityWorldAfterAModelIsSentBeforeTheNextDrawUnlessAnotherWorldComesFirst) {
    const ColoredVertex2D v[3] = {
        {0, 0, 1.0f, 0xFFFFFFFFu}, {0, 10, 1.0f, 0xFFFFFFFFu}, {10, 0, 1.0f, 0xFFFFFFFFu}};
    // Push and pop leave the current matrix as it was, so successive calls give x itself and not a
    // running sum.
    auto setModelWorld = [](float x) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, x, 0.0f, 0.0f);
        ComputeModelMatrices();
        SetModelWorldMatrix();
        hxPopMatrix1();
    };
    setModelWorld(3.0f);
    EXPECT_FLOAT_EQ(SentWorldX(), 3.0f);
    // The renderer's copy changes now, but the device gets the identity only with the next draw.
    SetIdentityWorldMatrix();
    EXPECT_EQ(renderer_->worldMatrix[12], 0.0f) << "the renderer holds the identity at once";
    DrawColoredPolygon2D(v, 3, 0);
    EXPECT_EQ(SentWorldX(), 0.0f) << "and the device has it when the next draw is sent";
    setModelWorld(5.0f);
    SetIdentityWorldMatrix();
    // Comes before any draw has sent the pending identity, so it must cancel it. If the identity
    // were still sent with the draw, the device would end up with 0 and not 7.
    setModelWorld(7.0f);
    DrawColoredPolygon2D(v, 3, 0);
    EXPECT_FLOAT_EQ(SentWorldX(), 7.0f) << "a world set before any draw replaces the identity";
    EXPECT_EQ(Draws().size(), 2u);
}

} // namespace
} // namespace vytest
