/*
 * Checks where draw calls go and what is kept of them: calls reach the one selected back end, and
 * the recorder, selected by default, stores each with a copy of the render states. The back end,
 * recorder and state words are shared by the whole process, so each test puts back or clears what
 * it changed. The last test checks the depth computed from the projection matrix.
 */
#include <gtest/gtest.h>

#include "render/RenderStates.h"
#include "render/Renderer.h"
#include "render/drawbackend.h"

namespace {

struct CountingBackEnd final : DrawBackEnd {
    int calls = 0;
    void Submit(const DrawCall&) override { ++calls; }
};

TEST(DrawBackEnd, SelectedBackEndReceivesTheCalls) {
    CountingBackEnd counting;
    DrawBackEnd* previous = SetDrawBackEnd(&counting);
    EXPECT_EQ(previous, &GetDrawRecorder()) << "the recorder is selected from the start";
    hxDrawModelDirect(nullptr);
    EXPECT_EQ(counting.calls, 1);
    SetDrawBackEnd(nullptr);
    hxDrawModelDirect(nullptr);
    EXPECT_EQ(counting.calls, 1) << "no back end: nothing goes anywhere";
    SetDrawBackEnd(previous);
}

TEST(DrawBackEnd, RecorderKeepsOneFrameWithItsStates) {
    DrawRecorder& recorder = GetDrawRecorder();
    ResetRenderStateWords();
    hxDrawModelDirect(nullptr);
    // This clear drops the model call above it, leaving two records: the clear itself and the
    // model drawn after it.
    ClearTargets(0, nullptr, 3, 0xFF000000u, 1.0f, 0);
    SetDepthCompare(7);
    SetZWrite(false);
    RenderSetBlendFactor(1, 10);
    hxDrawModelDirect(nullptr);
    ASSERT_EQ(recorder.Calls().size(), 2u) << "the frame clear starts a new record";
    EXPECT_EQ(recorder.Calls()[0].op, DrawOp::ClearTargets);
    // A reference into the recorder's own storage, so it must be read before Clear() below.
    const DrawCall& model = recorder.Calls()[1];
    EXPECT_EQ(model.state.device[kRsDepthCompare], 7);
    EXPECT_EQ(model.state.device[kRsDepthWrite], 0);
    EXPECT_EQ(model.state.blendMode[1], 10);
    ResetRenderStateWords();
    recorder.Clear();
}

TEST(DrawBackEnd, RecorderCapsAFrame) {
    DrawRecorder& recorder = GetDrawRecorder();
    recorder.Clear();
    // Three calls beyond the cap: they are counted as dropped, and the stored record stays at
    // kMaxCalls.
    for (size_t i = 0; i < DrawRecorder::kMaxCalls + 3; ++i)
        hxDrawModelDirect(nullptr);
    EXPECT_EQ(recorder.Calls().size(), DrawRecorder::kMaxCalls);
    EXPECT_EQ(recorder.Dropped(), 3u);
    recorder.Clear();
}

TEST(DrawBackEnd, DepthValueOfAViewDistance) {
    ResetRenderStateWords();
    SetPerspectiveProjection(1.0f, 1.0f, 100.0f);
    MATRIX p;
    RenderGetProjectionMatrix(&p);
    const float inv = 1.0f / 10.0f;
    EXPECT_FLOAT_EQ(ComputeDepthValue(10.0f), (inv * p.m[2][2] + p.m[3][2]) / inv);
    // Zero has no finite reciprocal, so the distance must be clamped before it is inverted.
    EXPECT_LE(ComputeDepthValue(0.0f), 1.0f) << "tiny distances are clamped";
    ResetRenderStateWords();
}

} // namespace
