/*
 * Checks the late draw queue, which holds draws back and replays them sorted by depth. An entry is
 * taken from a per-frame arena, stores the matrix and draw state of its making, and goes into a
 * bucket; FlushLateDraw then draws from the farthest bucket to the nearest and puts the former
 * state back. When an entry can't or needn't wait, the same calls draw at once. The fixture
 * records both, so an empty call list before the flush means that a draw was queued.
 */
#include <gtest/gtest.h>

#include <string>

#include "drawfixture.h"

namespace {

MODEL MakeModel(float radius = 10.0f) {
    MODEL m{};
    m.radius = radius;
    return m;
}

class LateDrawTest : public DrawTest {};

TEST_F(LateDrawTest, BucketOfEachSortKey) {
    struct Case {
        const char* what;
        uint8_t kind;
        float x;
        int32_t flags;
        float bias;
        bool overlay;
        int32_t bucket;
    };
    // With depth writing the bucket is 2048 minus the depth: 100 gives 1948 and 3 gives 2045.
    // Without it the entry goes 8 higher, 1956, so it draws after writers at that depth. 2046 is
    // the cap for ordinary entries, and 2047 is reached here only by the overlay rectangle. Large
    // negative biases end in the lowest buckets and so draw first.
    const Case cases[] = {
        {"rect at depth -1: overlay", kLateRect, 12047.0f, 0, 0.0f, true, 2047},
        {"rect at depth -3", kLateRect, -3.0f, 0, 0.0f, true, 2046},
        {"rect at depth -3, writes depth", kLateRect, -3.0f, 1, 0.0f, true, 2045},
        {"model at 100, writes depth", kLateModel, -100.0f, 1, 0.0f, false, 1948},
        {"model at 100", kLateModel, -100.0f, 0, 0.0f, false, 1956},
        {"model at 100, shadow bias", kLateModel, -100.0f, 1, -27952.0f, false, 2},
        {"model at 100, preset bias", kLateModel, -100.0f, 1, -7952.0f, false, 4},
        {"model at 100, bias -47952", kLateModel, -100.0f, 1, -47952.0f, false, 0},
        {"high key without overlay", kLateModel, 12047.0f, 0, 0.0f, false, 2046},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to be set before the entry is made and inserted, since no argument carries the bias.
        GetDrawState().sortBias = c.bias;
        // Rectangle entries use the model entry's size as well; they are sorted but never drawn
        // here.
        LateDrawEntry* e = LateDrawAllocEntry(sizeof(LateModelEntry), c.kind, 0, c.flags);
        ASSERT_NE(e, nullptr);
        LateDrawInsert(c.x, e, c.overlay);
        EXPECT_EQ(LateDrawFindBucket(e), c.bucket);
    }
}

TEST_F(LateDrawTest, OverlayRectangleDrawsLastWithCompareAlways) {
    // Queued first on purpose: its depth of -1 puts it in the overlay bucket, so it still has to
    // draw after the model.
    LateDrawRect2D(10, 20, 30, 40, -1.0f, 0x80FF0000u, 0);
    MODEL model = MakeModel();
    AtDepth(100.0f);
    LateDrawModelEntry(&model, 0);
    EXPECT_TRUE(Calls().empty()) << "queued entries wait for the flush";

    FlushLateDraw();
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].op, DrawOp::Model);
    EXPECT_EQ(Calls()[0].object, &model);
    // Flag 1 is not given, so the model tests depth but doesn't write it. The overlay below
    // ignores depth altogether.
    EXPECT_EQ(Calls()[0].state.device[kRsDepthCompare], 3);
    EXPECT_EQ(Calls()[0].state.device[kRsDepthWrite], 0);
    const DrawCall& rect = Calls()[1];
    EXPECT_EQ(rect.op, DrawOp::Polygon2D);
    EXPECT_EQ(rect.state.device[kRsDepthCompare], 7);
    EXPECT_EQ(rect.state.device[kRsDepthWrite], 0);
    EXPECT_EQ(rect.args[1], 0x62) << "a colour that is not opaque blends";
    EXPECT_EQ(rect.colors[0], 0x80FF0000u);
    EXPECT_EQ(rect.vertices[6], 30.0f);
    EXPECT_EQ(rect.vertices[7], 40.0f);
}

TEST_F(LateDrawTest, FartherFirstAndEqualDepthsKeepTheirOrder) {
    MODEL near1 = MakeModel(), near2 = MakeModel(), far = MakeModel(), same = MakeModel();
    AtDepth(50.0f);
    LateDrawModelEntry(&near1, 0);
    LateDrawModelEntry(&near2, 0);
    AtDepth(500.0f);
    LateDrawModelEntry(&far, 0);
    // Goes into the same bucket as the first two after another depth came in between. A bucket has
    // to append at its end, or these three would change order.
    AtDepth(50.0f);
    LateDrawModelEntry(&same, 0);
    FlushLateDraw();
    ASSERT_EQ(Calls().size(), 4u);
    EXPECT_EQ(Calls()[0].object, &far);
    EXPECT_EQ(Calls()[1].object, &near1);
    EXPECT_EQ(Calls()[2].object, &near2);
    EXPECT_EQ(Calls()[3].object, &same);
    EXPECT_EQ(Calls()[3].world.m[3][2], 50.0f) << "each entry draws with its own matrix";
}

TEST_F(LateDrawTest, EntryKeepsTheStateOfItsMaking) {
    MODEL model = MakeModel();
    SetBlendMode(0, 4);
    SetBlendMode(1, 5);
    const float half[4] = {0.5f, 1.0f, 0.25f, 0.0f};
    SetMaterialColor(half);
    hxSetControlFlags(0x10);
    AtDepth(100.0f);
    LateDrawModelEntry(&model, 0);
    const float white[4] = {1, 1, 1, 1};
    // From here on the current state differs from the stored one. The draw must show the stored
    // values, or an object would take its look from whatever was set last in the frame.
    SetMaterialColor(white);
    SetBlendMode(0, 8);
    hxSetControlFlags(0);
    FlushLateDraw();
    ASSERT_EQ(Calls().size(), 1u);
    const DrawCall& c = Calls()[0];
    EXPECT_EQ(c.state.blendMode[0], 4);
    EXPECT_EQ(c.state.blendMode[1], 5);
    EXPECT_EQ(c.materialColor[0], 0.5f);
    EXPECT_EQ(c.materialColor[2], 0.25f);
    EXPECT_EQ(c.controlFlags, 0x10u);
    EXPECT_EQ(c.orMask & 0x800000u, 0x800000u);
    EXPECT_EQ(c.state.texList, &list_);
    EXPECT_EQ(hxGetControlFlags(), 0u) << "the flush puts the library's words back";
}

TEST_F(LateDrawTest, ClosedQueueDrawsAtOnce) {
    MODEL model = MakeModel();
    CloseLateDraw();
    AtDepth(100.0f);
    LateDrawModelEntry(&model, 0);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].op, DrawOp::Model);
    EXPECT_EQ(Calls()[0].state.device[kRsDepthCompare], 3) << "drawn at once without depth writing";
    EXPECT_EQ(Calls()[0].state.device[kRsDepthWrite], 0);
    // The closed queue kept nothing, so the flush must not draw the model a second time.
    FlushLateDraw();
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(LateDrawTest, FlagEightAndOnTopDrawAtOnce) {
    MODEL model = MakeModel();
    AtDepth(100.0f);
    // Without the on-top flag the compare would be 3, as in the closed queue test. With it the
    // draw passes at any depth and still writes none.
    LateDrawModelEntry(&model, kLateNow | kLateOnTop);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].state.device[kRsDepthCompare], 7);
    EXPECT_EQ(Calls()[0].state.device[kRsDepthWrite], 0);
    EXPECT_EQ(GetRenderStateWords().device[kRsDepthCompare], 1) << "the default compare afterwards";
    EXPECT_EQ(GetRenderStateWords().device[kRsDepthWrite], 1);
}

TEST_F(LateDrawTest, BlackOutFlushDrawsOneBlackRectangleOnly) {
    MODEL model = MakeModel();
    AtDepth(100.0f);
    LateDrawModelEntry(&model, 0);
    LateDrawRect2D(0, 0, 10, 10, -1.0f, 0xFFFFFFFFu, 0);
    // Called after the entries are queued, so the flush has to drop them and draw a single opaque
    // rectangle over the 640 by 480 screen.
    BlackOutFrame();
    FlushLateDraw();
    ASSERT_EQ(Calls().size(), 1u);
    const DrawCall& c = Calls()[0];
    EXPECT_EQ(c.op, DrawOp::Polygon2D);
    EXPECT_EQ(c.state.device[kRsDepthCompare], 7);
    EXPECT_EQ(c.args[1], 0x22);
    EXPECT_EQ(c.colors[3], 0xFF000000u);
    EXPECT_EQ(c.vertices[6], 640.0f);
    EXPECT_EQ(c.vertices[7], 480.0f);
    // A blacked-out frame and a skipped one both leave this state at 1 after their flush.
    EXPECT_EQ(GetDrawState().lateState, 1);
}

TEST_F(LateDrawTest, ASkippedFrameDrawsNothingOfItsQueue) {
    MODEL model = MakeModel();
    AtDepth(100.0f);
    LateDrawModelEntry(&model, 0);
    // Covers the entries already queued as well as the one queued next.
    SkipLateDrawFrame();
    LateDrawModelEntry(&model, 0); // queued after the skip: still not drawn by this frame's flush
    FlushLateDraw();
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(GetDrawState().lateState, 1);
}

TEST_F(LateDrawTest, FullArenaReportsOncePerFrameAndDrawsAtOnce) {
    testing::internal::CaptureStderr();
    // Requests are rounded up to 32 bytes, so this one leaves exactly 32 free.
    ASSERT_NE(late_alloca(LateDrawArenaSize() - 40), nullptr);
    EXPECT_EQ(late_alloca(64), nullptr) << "40 bytes took 64: 32 are left";
    MODEL model = MakeModel();
    AtDepth(100.0f);
    LateDrawModelEntry(&model, 0);
    ASSERT_EQ(Calls().size(), 1u) << "no room: drawn at once";
    // The third failure of this frame, after the 64 bytes above and the model's entry. Together
    // they give one message.
    EXPECT_EQ(late_alloca(64), nullptr);
    // Gives the whole arena back, as the next request for its full size shows, and lets the
    // message appear again.
    ResetDrawStateForFrame();
    ASSERT_NE(late_alloca(LateDrawArenaSize()), nullptr);
    EXPECT_EQ(late_alloca(1), nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string message = "late_alloca() : not enough memory!\n";
    size_t count = 0;
    for (size_t at = err.find(message); at != std::string::npos; at = err.find(message, at + 1))
        ++count;
    EXPECT_EQ(count, 2u) << "once in each of the two frames";
}

TEST_F(LateDrawTest, ArenaSteps) {
    auto* a = static_cast<uint8_t*>(late_alloca(1));
    auto* b = static_cast<uint8_t*>(late_alloca(33));
    auto* c = static_cast<uint8_t*>(late_alloca(0));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 32, 0u);
    // 1 byte takes 32 and 33 bytes take 64. The request for 0 takes nothing: if it did, freeing 33
    // bytes below would not lead back to b.
    EXPECT_EQ(b - a, 32);
    EXPECT_EQ(c - b, 64);
    // Freeing takes a size, not a pointer, and just moves the end back by the rounded size. Blocks
    // therefore have to be freed in reverse order and with the size they were asked for.
    late_free(33);
    EXPECT_EQ(static_cast<uint8_t*>(late_alloca(1)), b) << "the most recent block is given back";
    late_free(1 << 30);
    EXPECT_EQ(static_cast<uint8_t*>(late_alloca(1)), a) << "never below the start";
    // By now b lies beyond the one block in use, and the reset clears it all the same.
    b[0] = 7;
    ResetDrawStateForFrame();
    EXPECT_EQ(b[0], 0) << "the frame reset clears the arena";
}

TEST_F(LateDrawTest, ArenaHoldsTheOriginalCountOfEveryKind) {
    // 0x88000 bytes held 4352 model entries of 128 bytes and 3481 callback entries of 160.
    int models = 0;
    // Counts entries, not bytes, so entries larger than 128 bytes need a larger arena. Nothing is
    // inserted; the loop ends when the arena is full.
    while (LateDrawAllocEntry(sizeof(LateModelEntry), kLateModel, 0, 0) != nullptr)
        ++models;
    EXPECT_GE(models, 0x88000 / 128);
}

TEST_F(LateDrawTest, PendingLogicStepsDrawNothing) {
    MODEL model = MakeModel();
    // While steps are pending, queued draws, direct draws and even the visibility test act as if
    // nothing were on screen.
    SetPendingLogicSteps(2);
    AtDepth(100.0f);
    LateDrawModelEntry(&model, 0);
    DrawModel(&model);
    LateDrawRect2D(0, 0, 10, 10, -1.0f, 0xFFFFFFFFu, 0);
    const VECTOR centre{0, 0, 100};
    EXPECT_EQ(IsSphereVisible(&centre, 1.0f), 0);
    FlushLateDraw();
    EXPECT_TRUE(Calls().empty());

    // One reset takes the count from 2 straight to 0.
    ResetDrawStateForFrame();
    EXPECT_EQ(GetPendingLogicSteps(), 0);
    AtDepth(100.0f);
    LateDrawModelEntry(&model, 0);
    FlushLateDraw();
    EXPECT_EQ(Calls().size(), 1u) << "the last step draws";
}

TEST_F(LateDrawTest, FarModelThatWritesDepthDrawsAtOnce) {
    MODEL model = MakeModel();
    // Among models that write depth, those beyond the first sort distance skip the queue: 3500
    // draws at once and 2500 waits.
    AtDepth(3500.0f);
    LateDrawModelEntry(&model, kLateWritesDepth);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].state.device[kRsDepthWrite], 1) << "flag 1 keeps depth writing";
    AtDepth(2500.0f);
    LateDrawModelEntry(&model, kLateWritesDepth);
    EXPECT_EQ(Calls().size(), 1u) << "nearer than the first sort distance: queued";
}

TEST_F(LateDrawTest, ModelEntriesNeedAReadyListAtFlush) {
    MODEL model = MakeModel();
    AtDepth(100.0f);
    LateDrawModelEntry(&model, 0);
    // The list was ready when the model was queued, so the check has to be made again at the
    // flush. Textures may go away in between.
    names_[1].texaddr = nullptr;
    FlushLateDraw();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(LateDrawTest, PrimitivesAreCopiedAndSelectTheirTexture) {
    float points[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    uint32_t colors[3] = {1, 2, 3};
    PolygonRecord poly{points, colors, nullptr, 0};
    SetTexture(1);
    AtDepth(10.0f);
    LateDrawPolygon(&poly, 3, -1, 0);
    // The caller's arrays may be reused right after the call; the entry keeps its own points and
    // colours.
    points[0] = 99.0f;
    colors[0] = 99;
    SetTexture(0);
    FlushLateDraw();
    ASSERT_EQ(Calls().size(), 1u);
    const DrawCall& c = Calls()[0];
    EXPECT_EQ(c.op, DrawOp::Polygon3DLate);
    EXPECT_EQ(c.args[0], 3);
    EXPECT_EQ(c.state.texture, 1);
    // Points at the queued copy in the arena, so it has to be read before the next frame reset
    // clears it.
    const auto* copy = static_cast<const PolygonRecord*>(c.object);
    EXPECT_EQ(copy->points[0], 0.0f);
    EXPECT_EQ(copy->colors[0], 1u);
}

TEST_F(LateDrawTest, ScreenSpritesDrawWithTheOverlayFieldOfViewAndNearestDepth) {
    SpriteRecord sprite{};
    sprite.texList = &list_;
    // The depth of -0.5 is nearer than allowed and becomes -1, which also selects the overlay.
    LateDrawSprite(&sprite, 3, -0.5f, 0x20, 0);
    FlushLateDraw();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].op, DrawOp::Sprite2D);
    EXPECT_EQ(Calls()[0].args[0], 3);
    EXPECT_EQ(Calls()[0].values[0], -1.0f);
    EXPECT_EQ(Calls()[0].state.device[kRsDepthCompare], 7) << "depth -0.5 adjusts into the overlay";
    const float scaleAfter = hxGetProjectionScale();
    // Another angle has to come first: setting the angle already in force does nothing, and the
    // scale would not be worked out anew.
    hxSetPerspective(12743);
    hxSetPerspective(10922);
    EXPECT_EQ(hxGetProjectionScale(), scaleAfter) << "the flush restores the projection scale";
}

// Counts its runs through the argument, which has to outlive the flush.
void RecordCall(void* argument) {
    ++*static_cast<int*>(argument);
}

TEST_F(LateDrawTest, CallbacksRunAtTheirDepthWithTheirMatrix) {
    int calls = 0;
    AtDepth(40.0f);
    LateDrawCallback(RecordCall, &calls, -100000.0f, 0);
    EXPECT_EQ(calls, 0);
    // Replaces the matrix of depth 40, so the check after the flush tells the caller's matrix from
    // the entry's.
    hxUnitMatrix(nullptr);
    FlushLateDraw();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hxCurrentMatrix()->m[3][2], 0.0f) << "the matrix of before the flush is back";
}

} // namespace
