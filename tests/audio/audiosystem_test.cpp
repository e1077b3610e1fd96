#include "orv/ORVAudioSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "host/audiooutput.h"
#include "testsounds.h"
#include "vy/vy_audio.h"

namespace {

// Starts the audio system on the dummy driver and renders its mixer by hand.
class AudioSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sys_ = ORVAudioSystem::GetInstance();
        sys_->Init();
        host::HoldAudioOutput();
        tone_ = testsounds::MakeWav(std::vector<int16_t>(2400, 16384), 1, 48000);
    }
    void TearDown() override { sys_->Shutdown(); }

    // One frame: the system tick's update, then what the mixer plays meanwhile; returns the
    // largest left-channel value.
    int Frame() {
        sys_->Update();
        std::vector<int16_t> out(1600);
        host::OutputMixer().Render(out.data(), 800);
        int peak = 0;
        for (size_t i = 0; i < out.size(); i += 2)
            peak = std::max(peak, std::abs(static_cast<int>(out[i])));
        return peak;
    }
    bool Load(int slot) { return sys_->LoadSlotData(slot, tone_.data(), static_cast<int32_t>(tone_.size())); }

    ORVAudioSystem* sys_ = nullptr;
    std::vector<uint8_t> tone_;
};

TEST_F(AudioSystemTest, SlotsPlayTheirSampleAndEmptyWhenFinished) {
    ASSERT_TRUE(sys_->HasDevice());
    EXPECT_FALSE(sys_->LoadSlotData(36, tone_.data(), 10));
    EXPECT_FALSE(sys_->LoadSlotData(-1, tone_.data(), 10));
    ASSERT_TRUE(Load(0));
    EXPECT_EQ(Frame(), 0); // loaded, not started
    sys_->PlaySlot(0);
    EXPECT_GT(Frame(), 10000);
    int frames = 0;
    while (Frame() > 0 && frames < 10)
        ++frames;
    EXPECT_EQ(frames, 2); // 2400 samples = three frames of 800
    sys_->Update();
    sys_->PlaySlot(0); // the finished slot was emptied: nothing to play
    EXPECT_EQ(Frame(), 0);
}

TEST_F(AudioSystemTest, LevelsScaleByTheEffectVolumeAndMuteAtMinus127) {
    ASSERT_TRUE(Load(1));
    sys_->PlaySlot(1);
    const struct {
        int level;
        int lo, hi;
    } cases[] = {{0, 13000, 13200}, {127, 13000, 13200}, {-127, 0, 0}, {-63, 6400, 6700}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Load(1));
        sys_->SetSlotLevel(1, c.level);
        sys_->PlaySlot(1);
        int peak = Frame();
        EXPECT_GE(peak, c.lo) << c.level;
        EXPECT_LE(peak, c.hi) << c.level;
    }
}

TEST_F(AudioSystemTest, StopAllSlotsWithMinusOneAndIgnoreOutOfRange) {
    ASSERT_TRUE(Load(2));
    ASSERT_TRUE(Load(35));
    sys_->PlaySlot(2);
    sys_->PlaySlot(35);
    EXPECT_GT(Frame(), 0);
    sys_->StopSlot(36);
    sys_->SetSlotPan(36, 5);
    EXPECT_FALSE(sys_->SetSlot3DPosition(36, 0, 0, 0));
    EXPECT_GT(Frame(), 0);
    sys_->StopSlot(-1);
    EXPECT_EQ(Frame(), 0);
}

TEST_F(AudioSystemTest, PauseAllHoldsAndResumeAllContinues) {
    ASSERT_TRUE(Load(3));
    sys_->PlaySlot(3);
    EXPECT_GT(Frame(), 0);
    sys_->PauseAll();
    EXPECT_EQ(Frame(), 0);
    sys_->ResumeAll();
    EXPECT_GT(Frame(), 0);
}

// Shutting down stops every stream before its sample copy goes, and a later free or a new start
// finds nothing left to free twice.
TEST_F(AudioSystemTest, ShutdownReleasesStreamsBeforeTheirCopies) {
    for (int slot = 0; slot < 20; ++slot)
        ASSERT_TRUE(Load(slot));
    for (int slot = 0; slot < 20; ++slot)
        sys_->PlaySlot(slot);
    Frame();
    sys_->Shutdown();
    EXPECT_FALSE(sys_->HasDevice());
    EXPECT_FALSE(Load(0)); // copied, but no stream without the system
    sys_->FreeSlotData();
    sys_->FreeSlotData();
    std::vector<int16_t> out(1600);
    host::OutputMixer().Render(out.data(), 800);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0);
    sys_->Init();
    host::HoldAudioOutput();
    ASSERT_TRUE(Load(0));
    sys_->PlaySlot(0);
    EXPECT_GT(Frame(), 0);
}

TEST_F(AudioSystemTest, StreamHandlesOpenFilesWhateverTheCaseAndReportMissingOnes) {
    namespace fs = std::filesystem;
    // The sound files go into a folder of this test's own, never into the build's or the source tree.
    struct OwnFolder {
        fs::path old = fs::current_path();
        fs::path dir;
        OwnFolder() {
            char pattern[] = "/tmp/brakmoor-audio-XXXXXX";
            dir = ::mkdtemp(pattern);
            fs::current_path(dir);
        }
        ~OwnFolder() {
            fs::current_path(old);
            fs::remove_all(dir);
        }
    } folder;
    fs::create_directories("audiosys/SoundData/BGM/WMA");
    std::vector<int16_t> pcm = testsounds::Sine(4000, 2, 22050, 220.0);
    ASSERT_TRUE(testsounds::WriteFile("audiosys/SoundData/BGM/WMA/Title.adx",
                                      testsounds::MakeAdx(pcm, 2, 22050, {true, 1000, 3000})));
    AudioStreamHandle h;
    EXPECT_EQ(h.GetStatus(), kStreamStopped);
    ASSERT_TRUE(h.Open("AUDIOSYS\\SoundData\\BGM\\WMA\\title.ADX"));
    EXPECT_EQ(h.GetStatus(), kStreamOpened);
    h.Play(1.0f, true);
    for (int i = 0; i < 20; ++i) {
        EXPECT_GT(Frame(), 0) << i; // looping between the header's loop points
    }
    EXPECT_EQ(h.GetStatus(), kStreamPlaying);
    h.Release();
    EXPECT_EQ(h.GetStatus(), kStreamStopped);

    // A missing file is refused at once (so the caller can try its second folder); one that is
    // there but cannot be decoded reports the error once it plays.
    AudioStreamHandle missing;
    EXPECT_FALSE(missing.Open("audiosys\\nothing.adx"));
    missing.Release();
    ASSERT_TRUE(testsounds::WriteFile("audiosys/broken.adx", std::vector<uint8_t>(5000, 0x55)));
    AudioStreamHandle broken;
    ASSERT_TRUE(broken.Open("audiosys\\broken.adx"));
    broken.Play(1.0f, false);
    Frame();
    EXPECT_EQ(broken.GetStatus(), kStreamError);
    broken.Release();
}

} // namespace
