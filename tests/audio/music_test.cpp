#include "music.h"

#include <gtest/gtest.h>

#include "gameheap.h"
#include "host/automation_pads.h"
#include "orv/Registry.h"
#include "task.h"
#include "testworld.h"
#include "vy/vy_audio.h"

namespace {

class MusicTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testworld::EnterScratchFolder("music");
        testworld::StartAudio();
        GameHeapInit();
        TaskPoolInit();
        LanguageId = 1033;
        CreateMusicHandles();
        CreateBGMTask();
    }
    void TearDown() override {
        host::RemovePadScript();
        FreeBGMTask();
        ReleaseMusicHandles();
        ORVAudioSystem::GetInstance()->Shutdown();
    }
    // One frame: the task pass, the system tick's audio update, the mixer's share of the frame.
    testworld::Peaks Frame() {
        TaskExecAll();
        ORVAudioSystem::GetInstance()->Update();
        return testworld::Render();
    }
    void WriteTrack(const std::string& path, int frames, testsounds::AdxLoop loop = {}) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(testsounds::WriteFile(
            path, testsounds::MakeAdx(testsounds::Sine(frames, 2, 24000, 300.0), 2, 24000, loop)));
    }
};

TEST_F(MusicTest, TitleTrackOpensItsAdxFileAndLoopsInTheStream) {
    // On disk in another case: the lower-cased path is found all the same.
    WriteTrack("SoundData/BGM/WMA/Title.ADX", 4000, {true, 1000, 3000});
    EXPECT_EQ(MusicTrackPath(101), "SoundData\\BGM\\WMA\\title.wma");
    EXPECT_EQ(SetBGM(101), 101);
    EXPECT_GT(Frame().left, 0);
    EXPECT_EQ(GetBGMStatus(), 3);
    // Track 101 plays once by the table, yet the stream's own loop keeps it going.
    for (int i = 0; i < 30; ++i)
        EXPECT_GT(Frame().left, 0) << i;
    EXPECT_EQ(GetBGMStatus(), 3);
}

TEST_F(MusicTest, LoopingTracksRestartAndOthersFinish) {
    WriteTrack("SoundData/BGM/WMA/tolvisk1.adx", 1200); // track 28, looping by the table
    WriteTrack("SoundData/BGM/WMA/lirra.adx", 1200);    // track 6, played once
    SetBGM(28);
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_EQ(GetBGMStatus(), 3);
    EXPECT_GT(Frame().left, 0);
    SetBGM(6);
    Frame();
    int frames = 0;
    while (GetBGMStatus() == 3 && frames < 20) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(GetBGMStatus(), 5);
    EXPECT_LT(frames, 10);
    // Asking again for the track that played does nothing.
    SetBGM(6);
    Frame();
    EXPECT_EQ(GetBGMStatus(), 5);
    // A track that cannot play has not ended: the one before's end is not reported for it.
    SetBGM(24);
    Frame();
    EXPECT_EQ(GetBGMStatus(), 0);
}

TEST_F(MusicTest, MissingTracksAreTriedInTheSystemFolderOnce) {
    WriteTrack("SYSTEM/SoundData/BGM/WMA/circuit.adx", 24000); // track 25
    SetBGM(25);
    EXPECT_GT(Frame().left, 0);
    EXPECT_EQ(GetBGMStatus(), 3);
    // A track missing everywhere leaves the status as it was and plays nothing.
    StopBGM();
    Frame();
    EXPECT_EQ(GetBGMStatus(), 0);
    SetBGM(24);
    EXPECT_EQ(Frame().left, 0);
    EXPECT_EQ(GetBGMStatus(), 0);
}

TEST_F(MusicTest, PausesNestAndTheLastResumePlays) {
    WriteTrack("SoundData/BGM/WMA/tolvisk1.adx", 24000);
    SetBGM(28);
    EXPECT_GT(Frame().left, 0);
    PauseMusicStreams();
    PauseMusicStreams();
    EXPECT_EQ(Frame().left, 0);
    ResumeMusicStream();
    EXPECT_EQ(Frame().left, 0);
    ResumeMusicStream();
    EXPECT_GT(Frame().left, 0);
}

TEST_F(MusicTest, AMissingVoiceReportsPlayingForItsNominalLength) {
    PlayVoice(0); // 1477 ms in English: frame 88 is at 1466 ms, frame 89 at 1483 ms
    int frames = 0;
    Frame();
    while (GetVoiceStatus() == 3 && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(GetVoiceStatus(), 5);
    EXPECT_EQ(frames, 89);
}

TEST_F(MusicTest, VoicesPlayFromTheVoiceLanguagesFolder) {
    std::filesystem::create_directories("SoundData/VOICE_JP/WMA");
    ASSERT_TRUE(
        testsounds::WriteFile("SoundData/VOICE_JP/WMA/0012.adx",
                              testsounds::MakeAdx(testsounds::Sine(9600, 1, 48000, 200.0), 1, 48000)));
    LanguageId = 1041;
    PlayVoice(12);
    EXPECT_GT(Frame().left, 0);
    EXPECT_EQ(GetVoiceStatus(), 3);
    int frames = 0;
    while (GetVoiceStatus() == 3 && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(GetVoiceStatus(), 5);
    EXPECT_GE(frames, 11); // 200 ms of voice
    EXPECT_LE(frames, 14);
}

TEST_F(MusicTest, AnInterludeGivesWayToTheTrackToResume) {
    WriteTrack("SoundData/BGM/WMA/tolvisk1.adx", 24000); // track 28
    WriteTrack("SoundData/BGM/WMA/one_up.adx", 2400);    // track 71, played once
    SetBGM(28);
    Frame();
    ASSERT_NE(PlayBGMOnce(71), 0);
    int frames = 0;
    while (frames < 40) {
        Frame();
        ++frames;
        if (GetBGMStatus() == 5) break;
    }
    Frame(); // the interlude task hands back the track to resume
    Frame();
    EXPECT_EQ(GetBGMStatus(), 3);
    EXPECT_GT(Frame().left, 0);
}

TEST_F(MusicTest, InAScriptedRunATrackEndsByTheFramesWhateverItsFile) {
    WriteTrack("SoundData/BGM/WMA/lirra.adx", 1200);       // track 6, played once; the stream ends in frames
    WriteTrack("SoundData/BGM/WMA/dunmo.adx", 24000 * 20); // track 7, played once; 20 s of stream
    host::InstallPadScript({host::PadScriptStep{1, 0, 0, 0}});
    struct Case {
        int32_t track;
        int32_t lastPlaying; // the frame after the request on which 3 is last reported, -1 for never ending
    };
    // 26 is missing everywhere; 24 too, looping by the table, as 28 does; 101 is the title track, looping
    // in its stream.
    for (const Case c :
         {Case{6, 299}, Case{7, 299}, Case{26, 299}, Case{24, -1}, Case{28, -1}, Case{101, -1}}) {
        StopBGM();
        Frame();
        ASSERT_EQ(GetBGMStatus(), 0) << c.track;
        SetBGM(c.track);
        for (int frame = 0; frame < 400; ++frame) {
            Frame();
            const int32_t expected = c.lastPlaying < 0 || frame <= c.lastPlaying ? 3 : 5;
            ASSERT_EQ(GetBGMStatus(), expected) << c.track << " frame " << frame;
        }
    }
    // A pause holds the count.
    StopBGM();
    Frame();
    SetBGM(6);
    Frame();
    PauseMusicStreams();
    for (int frame = 0; frame < 400; ++frame)
        Frame();
    EXPECT_EQ(GetBGMStatus(), 3);
    ResumeMusicStream();
    for (int frame = 0; frame < 299; ++frame)
        Frame();
    EXPECT_EQ(GetBGMStatus(), 3);
    Frame();
    EXPECT_EQ(GetBGMStatus(), 5);
}

} // namespace
