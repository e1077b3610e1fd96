/*
 * Checks the mixer by driving it by hand: voices take interleaved stereo floats through Push, and
 * Render writes their sum as 16-bit stereo. Render is also what moves a voice's read position on,
 * so the values from State are compared after known numbers of rendered frames.
 */
#include "host/audiomixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<float> Constant(int frames, float l, float r) {
    std::vector<float> v(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        v[2 * i] = l;
        v[2 * i + 1] = r;
    }
    return v;
}

TEST(Mixer, AppliesGainPerSideAndClipsTheSum) {
    host::Mixer m(48000);
    int a = m.AddVoice(48000), b = m.AddVoice(48000);
    m.Push(a, Constant(8, 0.5f, 0.5f).data(), 8);
    m.Push(b, Constant(8, 0.8f, -0.8f).data(), 8);
    // Render holds back a voice's newest frame until the voice is final, so both are marked for
    // all 8 frames to be playable.
    m.SetFinal(a, true);
    m.SetFinal(b, true);
    m.SetGain(a, 1.0f, 0.5f);
    m.SetGain(b, 0.0f, 1.0f);
    std::vector<int16_t> out(16);
    m.Render(out.data(), 8);
    // Full scale 1.0 maps to 32767: 0.5 * 32767 = 16383.5 rounds to 16384, and -0.55 * 32767 =
    // -18021.85 to -18022.
    EXPECT_EQ(out[0], 16384);  // 0.5 + 0
    EXPECT_EQ(out[1], -18022); // 0.25 - 0.8
    m.SetGain(b, 1.0f, 1.0f);
    m.Push(a, Constant(2, 0.5f, 0.5f).data(), 2);
    m.Push(b, Constant(2, 0.8f, 0.8f).data(), 2);
    m.Render(out.data(), 1);
    EXPECT_EQ(out[0], 32767); // 1.3 clips
}

TEST(Mixer, ResamplesLinearlyAndFollowsThePitch) {
    host::Mixer m(48000);
    int v = m.AddVoice(24000);
    std::vector<float> ramp;
    for (int i = 0; i < 5; ++i)
        ramp.insert(ramp.end(), {i * 0.1f, i * 0.1f});
    m.Push(v, ramp.data(), 5);
    m.SetFinal(v, true);
    std::vector<int16_t> out(8);
    m.Render(out.data(), 4);
    // Two output frames per source frame: the second lies half way to the next sample.
    const float want[] = {0.0f, 0.05f, 0.1f, 0.15f};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(out[i * 2] / 32767.0f, want[i], 1e-4f) << i;
    // The step is 24000 / 48000 = 0.5 source frames, so 4 output frames advance the voice by 2 and
    // the next render starts at 0.2.
    EXPECT_EQ(m.State(v).consumed, 2);
    m.SetPitch(v, 2.0); // now one source frame per output frame
    m.Render(out.data(), 2);
    EXPECT_NEAR(out[0] / 32767.0f, 0.2f, 1e-4f);
    EXPECT_NEAR(out[2] / 32767.0f, 0.3f, 1e-4f);
}

TEST(Mixer, WaitsForMoreDataUnlessFinalAndReportsDrained) {
    host::Mixer m(48000);
    int v = m.AddVoice(48000);
    m.Push(v, Constant(3, 0.5f, 0.5f).data(), 3);
    std::vector<int16_t> out(20);
    m.Render(out.data(), 10);
    // The last frame is held back until its successor arrives or the voice is final.
    EXPECT_EQ(m.State(v).consumed, 2);
    EXPECT_FALSE(m.State(v).drained);
    m.SetFinal(v, true);
    // The third frame now plays as output frame 0; out[2] is the left side of frame 1, past the
    // end of the data.
    m.Render(out.data(), 10);
    EXPECT_EQ(out[0], 16384);
    EXPECT_EQ(out[2], 0);
    EXPECT_TRUE(m.State(v).drained);
    EXPECT_EQ(m.State(v).consumed, 3);
}

TEST(Mixer, PausedVoicesHoldTheirPositionAndFlushStartsOver) {
    host::Mixer m(48000);
    int v = m.AddVoice(48000);
    m.Push(v, Constant(100, 0.5f, 0.5f).data(), 100);
    m.SetPaused(v, true);
    std::vector<int16_t> out(20);
    m.Render(out.data(), 10);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(m.State(v).consumed, 0);
    m.SetPaused(v, false);
    m.Render(out.data(), 10);
    EXPECT_EQ(m.State(v).consumed, 10);
    m.Flush(v);
    EXPECT_EQ(m.State(v).consumed, 0);
    EXPECT_EQ(m.State(v).queued, 0);
    m.RemoveVoice(v);
    // The buffer still holds 0.5 samples from the last render, so a zero shows that Render
    // overwrites its output even without voices.
    m.Render(out.data(), 10);
    EXPECT_EQ(out[0], 0);
}

} // namespace
