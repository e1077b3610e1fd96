/*
 * Checks single streams, the shared sound output and the device that owns streams, using short
 * WAVs built in memory. The stream tests set values and read back both what the stream stores and
 * what reached its kit handle, or step time by pumping the players and rendering the mixer by
 * hand. The later tests count users of the sound kit, which is state shared by the whole process.
 * They expect it to be down at the end, so each must give back every user it adds.
 */
#include "vy/vy_audio.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/audiooutput.h"
#include "host/audioplayer.h"
#include "orv/SoundDevice.h"
#include "testsounds.h"

namespace {

// One display frame of the sound side: the decoding pump, then what the mixer plays meanwhile.
void Frame(int outFrames = 800) {
    // Pumping comes first so that the mixer has decoded samples to render. At 48000 Hz the default
    // 800 frames are one sixtieth of a second.
    host::PumpAudioPlayers();
    std::vector<int16_t> out(static_cast<size_t>(outFrames) * 2);
    host::OutputMixer().Render(out.data(), outFrames);
}

class StreamTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without the hold, the output could consume samples between two Frame calls and the times
        // expected below would vary.
        host::HoldAudioOutput(); // the tests render the mixer themselves
        // 4800 mono samples at 48000 Hz last 100 ms, so six default Frame calls cover the whole
        // sound.
        wav_ = testsounds::MakeWav(std::vector<int16_t>(4800, 8000), 1, 48000);
    }
    std::vector<uint8_t> wav_;
};

TEST_F(StreamTest, VolumeIsSentInTenthsOfADecibel) {
    AudioStream s;
    ASSERT_TRUE(s.OpenMemory(wav_.data(), static_cast<int32_t>(wav_.size()), nullptr));
    const struct {
        float x;
        int db;
        float stored;
    } cases[] = {{1.5f, 0, 1.0f},    {0.5f, -60, 0.5f},           {0.0f, -960, 0.0f}, {-1.0f, -960, 0.0f},
                 {0.1f, -200, 0.1f}, {0.000001f, -960, 0.000001f}}; // a whisper stays at silence
    for (const auto& c : cases) {
        s.SetVolume(c.x);
        EXPECT_EQ(s.volumeDb, c.db) << c.x;
        EXPECT_EQ(s.kitHandle->OutVol(), c.db) << c.x;
        EXPECT_FLOAT_EQ(s.GetVolume(), c.stored) << c.x;
    }
}

// Pan is clamped to -1..1, then multiplied by 15 and cut toward zero: 0.5 gives 7.5 and sends 7,
// -0.99 gives -14.85 and sends -14. The pitch figures fit 40 * log10(ratio), split into semitones
// and hundredths: 1.5 gives 7.04, hence 7 and 4, and 2.0 gives 12.04. That is why an exact octave
// still carries 4 cents.
TEST_F(StreamTest, PanAndPitchAreSentAsTheKitTakesThem) {
    AudioStream s;
    ASSERT_TRUE(s.OpenMemory(wav_.data(), static_cast<int32_t>(wav_.size()), nullptr));
    const struct {
        float x;
        int sent;
        float stored;
    } pans[] = {{0.5f, 7, 0.5f}, {-2.0f, -15, -1.0f}, {3.0f, 15, 1.0f}, {-0.99f, -14, -0.99f}};
    for (const auto& c : pans) {
        s.SetPan(c.x);
        EXPECT_EQ(s.kitHandle->OutPan(), c.sent) << c.x;
        EXPECT_FLOAT_EQ(s.GetPan(), c.stored) << c.x;
    }
    const struct {
        float ratio;
        int semitones, cents;
    } pitches[] = {{2.0f, 12, 4}, {1.0f, 0, 0}, {0.5f, -12, -4}, {1.5f, 7, 4}};
    for (const auto& c : pitches) {
        s.SetPitch(c.ratio);
        EXPECT_EQ(s.kitHandle->TransposeSemitones(), c.semitones) << c.ratio;
        EXPECT_EQ(s.kitHandle->TransposeCents(), c.cents) << c.ratio;
    }
}

TEST_F(StreamTest, PositionalStreamsFadeWithDistance) {
    AudioStream plain, s;
    // A stream is positional when opened with a pointer to this flag; the one opened with nullptr
    // refuses every positional call.
    const int positional = 1;
    ASSERT_TRUE(plain.OpenMemory(wav_.data(), static_cast<int32_t>(wav_.size()), nullptr));
    ASSERT_TRUE(s.OpenMemory(wav_.data(), static_cast<int32_t>(wav_.size()), &positional));
    EXPECT_FALSE(plain.SetPosition3D(30, 0, 40));
    EXPECT_FALSE(plain.SetMinDistance(10));
    EXPECT_TRUE(s.SetPosition3D(30, 0, 40));
    // The offset (30, 0, 40) is 50 units long. The expected levels fit a loss of about 2.718
    // tenths of a decibel per unit, cut toward zero: 135.9 becomes -135.
    EXPECT_EQ(s.distanceDb, -135);
    EXPECT_EQ(s.kitHandle->OutVol(), -135);
    EXPECT_EQ(s.kitHandle->PositionSide(), 30);
    EXPECT_EQ(s.kitHandle->PositionFront(), 40);
    // An offset along y alone still counts as distance, and is expected in the front value rather
    // than the side.
    EXPECT_TRUE(s.SetPosition3D(0, 10, 0));
    EXPECT_EQ(s.kitHandle->PositionSide(), 0);
    EXPECT_EQ(s.kitHandle->PositionFront(), 10);
    // Clamped to the range, and the level never passes -960.
    ASSERT_TRUE(s.SetMinDistance(10));
    ASSERT_TRUE(s.SetMaxDistance(500));
    // A distance of 1 is raised to the minimum of 10, which gives -27.
    s.SetPosition3D(0, 0, 1);
    EXPECT_EQ(s.distanceDb, -27);
    s.SetVolume(0.5f);
    // 5000 is lowered to the maximum of 500, giving -1359. That figure is kept unclamped in
    // distanceDb; only its sum with the volume's -60 is held at -960 on the way to the kit.
    s.SetPosition3D(0, 0, 5000);
    EXPECT_EQ(s.distanceDb, -1359);
    EXPECT_EQ(s.kitHandle->OutVol(), -960);
    EXPECT_EQ(s.kitHandle->PositionFront(), 128);
}

TEST_F(StreamTest, MemoryStreamRunsThroughItsStates) {
    AudioStream s;
    EXPECT_EQ(s.GetStatus(), kStreamClosed);
    EXPECT_FALSE(s.Play(0));
    ASSERT_TRUE(s.OpenMemory(wav_.data(), static_cast<int32_t>(wav_.size()), nullptr));
    EXPECT_EQ(s.GetStatus(), kStreamOpened);
    EXPECT_FLOAT_EQ(s.GetDuration(), 100.0f);
    ASSERT_TRUE(s.Play(0));
    EXPECT_EQ(s.GetStatus(), kStreamStarting);
    // Play leaves the stream starting; it counts as playing only once samples have been rendered
    // and Update has looked at the player again.
    Frame();
    s.Update();
    EXPECT_EQ(s.GetStatus(), kStreamPlaying);
    EXPECT_TRUE(s.Pause());
    EXPECT_EQ(s.GetStatus(), kStreamPaused);
    EXPECT_FALSE(s.Pause());
    Frame();
    EXPECT_FLOAT_EQ(s.GetTime(), 10.0f); // 800 frames before the pause, held since
    EXPECT_TRUE(s.Resume());
    // Ten frames ask for 8000 samples where 4000 are left, so the sound surely runs out before the
    // Update that reports it.
    for (int i = 0; i < 10; ++i)
        Frame();
    s.Update();
    EXPECT_EQ(s.GetStatus(), kStreamFinished);
    EXPECT_FLOAT_EQ(s.GetTime(), 100.0f);
    s.Stop();
    EXPECT_EQ(s.GetStatus(), kStreamStopped);
    s.Close();
    EXPECT_EQ(s.GetStatus(), kStreamClosed);
    EXPECT_FLOAT_EQ(s.GetDuration(), -1.0f);
}

TEST_F(StreamTest, LoopingMemoryStreamStartsAgain) {
    AudioStream s;
    ASSERT_TRUE(s.OpenMemory(wav_.data(), static_cast<int32_t>(wav_.size()), nullptr));
    ASSERT_TRUE(s.Play(kPlayLoop));
    // Thirty frames render 24000 samples, five times the sound's length, so a stream that failed
    // to loop would finish within the run.
    for (int i = 0; i < 30; ++i) {
        Frame();
        s.Update();
        ASSERT_NE(s.GetStatus(), kStreamFinished) << i;
    }
    EXPECT_EQ(s.GetStatus(), kStreamPlaying);
}

TEST(SoundOutput, SharedByItsUsersAndSetUpAgainAfterTheLast) {
    // A user left behind by an earlier test would show here, before the counts below are relied
    // on.
    ASSERT_FALSE(SoundKitIsSetUp());
    AddSoundOutputUser(0); // the audio device
    ASSERT_TRUE(SoundKitIsSetUp()) << "the dummy driver should open";
    AddSoundOutputUser(0); // a movie device
    RemoveSoundOutputUser();
    EXPECT_TRUE(SoundKitIsSetUp());
    RemoveSoundOutputUser();
    EXPECT_FALSE(SoundKitIsSetUp());
    AddSoundOutputUser(0);
    EXPECT_TRUE(SoundKitIsSetUp());
    RemoveSoundOutputUser();
}

TEST(AudioDeviceTest, CreatesOnlyWhileSetUpAndDeletesReleasedAndFinishedStreams) {
    AudioDevice dev;
    EXPECT_EQ(dev.CreateStream(), nullptr);
    dev.Init(0, 0);
    host::HoldAudioOutput();
    std::vector<uint8_t> wav = testsounds::MakeWav(std::vector<int16_t>(480, 8000), 1, 48000);
    AudioStream* keep = dev.CreateMemoryStream(wav.data(), static_cast<int32_t>(wav.size()), nullptr);
    AudioStream* once = dev.CreateMemoryStream(wav.data(), static_cast<int32_t>(wav.size()), nullptr);
    // Never opened or played: it is there to be released while the other two run.
    AudioStream* gone = dev.CreateStream();
    ASSERT_NE(keep, nullptr);
    ASSERT_NE(once, nullptr);
    std::vector<uint8_t> junk(100, 7);
    // A length of zero must fail whatever the buffer holds.
    EXPECT_EQ(dev.CreateMemoryStream(junk.data(), 0, nullptr), nullptr);
    EXPECT_FALSE(dev.ReleaseStream(nullptr));
    AudioStream stranger;
    EXPECT_FALSE(dev.ReleaseStream(&stranger));
    EXPECT_TRUE(dev.ReleaseStream(gone));
    keep->Play(0);
    once->Play(kPlayDeleteWhenDone);
    // Nothing here calls the player pump directly, so dev.Update has to move the streams on. The
    // 480-sample sound fits into a single 800-frame render.
    for (int i = 0; i < 3; ++i) {
        dev.Update();
        std::vector<int16_t> out(1600);
        host::OutputMixer().Render(out.data(), 800);
    }
    dev.Update();
    // Released and finished-with-delete streams are gone; the other finished one stays.
    EXPECT_FALSE(dev.ReleaseStream(gone));
    // Both pointers refer to deleted streams by now, so ReleaseStream has to recognise them by
    // address without reading through them.
    EXPECT_FALSE(dev.ReleaseStream(once));
    EXPECT_EQ(keep->GetStatus(), kStreamFinished);
    EXPECT_TRUE(dev.ReleaseStream(keep));
    dev.Shutdown();
    EXPECT_FALSE(SoundKitIsSetUp());
}

TEST(SoundOutput, TwoDevicesRunTheKitServiceOncePerFrameAndTheLastMovieUserFinishesTheMovieSide) {
    AddSoundOutputUser(0);
    ASSERT_TRUE(SoundKitIsSetUp());
    uint32_t audio = 0, movie = 0;
    // Both counters start at 0 whatever the service has counted so far. One call each brings them
    // level, and only then is the starting value taken.
    RunSoundKitServers(&audio);
    RunSoundKitServers(&movie);
    const uint32_t start = audio;
    for (uint32_t frame = 1; frame <= 3; ++frame) {
        RunSoundKitServers(&audio); // the first device of the frame runs the service
        RunSoundKitServers(&movie); // the second sees the frame counted already
        EXPECT_EQ(audio, start + frame);
        EXPECT_EQ(movie, audio);
    }
    AddMovieUser();
    AddMovieUser();
    EXPECT_TRUE(MovieSideReady());
    RemoveMovieUser();
    EXPECT_TRUE(MovieSideReady());
    RemoveMovieUser();
    EXPECT_FALSE(MovieSideReady());
    RemoveSoundOutputUser();
    EXPECT_FALSE(SoundKitIsSetUp());
}

} // namespace
