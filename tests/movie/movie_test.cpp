/*
 * Checks movie playback from the decoder up to the screen: MovieDecoder alone, MovieDevice and its
 * streams, whole playlists with fades and skips, the file table, and drawing from a device
 * texture. Movies are written by WriteTestMovie into a temporary folder that is made the working
 * directory. Time comes from a counter the tests control, so loops over the decoder or device both
 * pump and advance it. In the playlist tests a tick callback notes the player's state in a shared
 * record and can inject a key press or a lost window. Settings and display state are global, so
 * the fixtures set them up again.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../render/renderer_fixture.h"
#include "fenwold/sysrecords.h"
#include "host/audiomixer.h"
#include "host/audiooutput.h"
#include "host/clock.h"
#include "host/moviedecoder.h"
#include "lib3d/tickcallbacks.h"
#include "mainloop.h"
#include "orv/AppMain.h"
#include "orv/ConfigManager.h"
#include "orv/ControllerManager.h"
#include "orv/GameWindow.h"
#include "orv/MovieDevice.h"
#include "orv/MoviePlayer.h"
#include "pad.h"
#include "render/quads.h"
#include "testmovie.h"

extern "C" {
#include <libavutil/log.h>
}

namespace fs = std::filesystem;

namespace {

// The host counter for these tests: 1 MHz, one microsecond further on every reading, and moved on
// by hand where a test wants whole steps. Frame pacing spins on it, so nothing waits in real time.
std::atomic<uint64_t> g_now{1};
// fetch_add returns the value before the addition, so 1 is added to return the new one. No two
// readings are equal, which keeps a loop that waits for time to pass from spinning for good.
uint64_t FakeNow() {
    return g_now.fetch_add(1) + 1;
}
// Steps are in microseconds because the counter runs at 1 MHz: 10000 is 10 ms, and 16667 is one
// frame at 60 Hz.
void Advance(uint64_t us) {
    g_now.fetch_add(us);
}

// A googletest environment is set up before the first test of any suite, so the host clock is
// already replaced when a fixture or a movie first reads it.
class FakeClockEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        host::SetCounterSource(host::CounterSource{FakeNow, 1000000, nullptr});
        av_log_set_level(AV_LOG_ERROR); // the muxer's advice about buffer sizes is not for us
    }
};
// Registered while statics are initialised, ahead of the test run. googletest takes ownership of
// the object, so it must not be deleted here. The variable exists to make the call happen.
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new FakeClockEnvironment);

// A fresh folder made the working directory, since the player opens its movies by relative paths.
class MovieFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        old_ = fs::current_path();
        // A writable array and not a literal, because mkdtemp puts the folder's real name in place
        // of the X's.
        char pattern[] = "/tmp/brakmoor-movie-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        fs::create_directories(dir_ / "DLC");
        fs::create_directories(dir_ / "system");
        fs::current_path(dir_);
        // Language 1 selects the opening movie that is not the one for language 0, and tests that
        // want the latter set it themselves. A device id of zeros counts as a usable sound output;
        // the test without sound fills it with 0xFF.
        GetScreenSettings().language = 1;
        ProcessSystemSettings.outputDevice.fill(0);
        QuitFlag = 0;
        InitPeripherals();
        ResetPadRecords();
        EnableControl();
    }
    // Undoes what Watch may have switched in the display state and takes the callback away, since
    // both would carry over into the next test. The working directory is changed back before the
    // folder is deleted, so the process does not stand in a removed directory.
    void TearDown() override {
        ClearTickCallbacks();
        GetDisplayState().windowActive = 1;
        GetDisplayState().deviceResetting = 0;
        QuitFlag = 0;
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    // Returns the absolute path for tests that open the file directly; the player tests ignore it
    // and rely on the working directory. The subfolder must exist already. EXPECT is used since
    // ASSERT cannot appear in a function that returns a value.
    std::string Movie(const std::string& rel, const TestMovieDesc& shape = {}) {
        const std::string path = (dir_ / rel).string();
        EXPECT_TRUE(WriteTestMovie(path, shape));
        return path;
    }
    fs::path old_, dir_;
};

// What the tick callback saw of the player, frame by frame.
struct Seen {
    std::string path;
    // Both lists grow by one entry in the same tick, so equal indexes belong to the same frame.
    // The frame fields below use -1 for "not wanted".
    std::vector<int32_t> fadeStates;
    std::vector<int32_t> statuses;
    int32_t pressFrame = -1;
    int32_t skipAt = -1;       // press START at the end of this frame
    int32_t backgroundAt = -1; // the window goes inactive and the device is lost at this frame
    int32_t regainAt = -1;     // the window comes back at this frame
};
// Global because the tick callback is a plain function without an argument to carry the record.
Seen g_seen;

void Watch() {
    const MoviePlayerState& s = GetMoviePlayerState();
    // Without a stream nothing is noted, so an empty record means that no movie was playing in any
    // tick.
    if (s.movieStream == nullptr) return;
    if (g_seen.path.empty()) g_seen.path = s.movieStream->path;
    g_seen.fadeStates.push_back(s.fadeState);
    g_seen.statuses.push_back(s.movieStream->GetStatus());
    // The state is noted before anything is injected, so the effect of a press or a lost window
    // can show in the next entry at the earliest.
    if (s.frameCount == g_seen.skipAt) {
        StartRequestFlag = 1;
        g_seen.pressFrame = s.frameCount;
    }
    if (s.frameCount == g_seen.backgroundAt) {
        GetDisplayState().windowActive = 0;
        GetDisplayState().deviceResetting = 1;
    }
    if (s.frameCount == g_seen.regainAt) GetDisplayState().windowActive = 1;
}

// Old callbacks are cleared first, because a test may call this twice, and a doubled Watch would
// note each frame two times. The record is replaced as a whole, so wishes from an earlier run do
// not linger.
void StartWatching(Seen seen = {}) {
    g_seen = seen;
    ClearTickCallbacks();
    AddTickCallback(Watch);
}

TEST_F(MovieFolder, DecoderShowsEveryFrameByTheClockAndEnds) {
    const std::string path = Movie("a.sfd", TestMovieDesc{});
    host::MovieDecoder decoder{host::MovieLimits{}};
    ASSERT_TRUE(decoder.StartFile(path));
    std::vector<uint8_t> pixels(160 * 120 * 4);
    int frames = 0;
    // The movie lasts one second, about 100 steps of 10 ms. The bound of 1000 ends the test if the
    // decoder never leaves the playing state.
    for (int step = 0; step < 1000 && decoder.Status() == host::kMoviePlaying; ++step) {
        decoder.Pump();
        int w = 0, h = 0;
        if (decoder.CurrentFrame(&w, &h)) {
            ASSERT_EQ(w, 160);
            ASSERT_EQ(h, 120);
            ASSERT_TRUE(decoder.ConvertFrame(pixels.data(), w * 4, h));
            // A row needs 160 x 4 = 640 bytes and is offered 636. The refusal must come while a
            // frame is at hand, so it can be due to nothing but the pitch.
            EXPECT_FALSE(decoder.ConvertFrame(pixels.data(), w * 4 - 4, h)); // a pitch too small is refused
            decoder.ReleaseFrame();
            ++frames;
        }
        Advance(10000); // 10 ms per pump: every 40 ms frame comes due
    }
    EXPECT_EQ(decoder.Status(), host::kMovieEnded);
    EXPECT_EQ(frames, 25);
    EXPECT_GE(decoder.TimeMs(), 1000);
    // Flat red in, red BGRA out (within the codec's rounding).
    const uint8_t* p = pixels.data() + (60 * 160 + 80) * 4;
    EXPECT_LT(p[0], 24);
    EXPECT_LT(p[1], 24);
    EXPECT_GT(p[2], 230);
    EXPECT_EQ(p[3], 255);
}

// The muxer writes the tone up to about 0.7 s behind the pictures; the sound must still play without gaps.
TEST_F(MovieFolder, DecoderFeedsTheSoundWithoutGaps) {
    TestMovieDesc desc;
    desc.frames = 50; // two seconds of a 440 Hz tone at -12 dB
    const std::string path = Movie("tone.sfd", desc);
    host::MovieDecoder decoder{host::MovieLimits{}};
    ASSERT_TRUE(decoder.StartFile(path));
    host::Mixer& mixer = host::OutputMixer();
    // One block must last as long as the clock step at the end of the loop, or sound and clock
    // would drift apart and cause gaps of the test's own making. The buffer holds two samples per
    // frame, left and right.
    const int blockFrames = mixer.Rate() / 100; // 10 ms of output per pump
    std::vector<int16_t> block(size_t(blockFrames) * 2);
    std::vector<double> levels; // dB of each 10 ms output block
    for (int step = 0; step < 300 && decoder.Status() == host::kMoviePlaying; ++step) {
        decoder.Pump();
        int w = 0, h = 0;
        // The pictures are not looked at here, but they are still taken and released as a player
        // would do.
        if (decoder.CurrentFrame(&w, &h)) decoder.ReleaseFrame();
        mixer.Render(block.data(), blockFrames);
        double sum = 0;
        for (int16_t v : block)
            sum += double(v) * double(v);
        // Level relative to full scale. Total silence has no logarithm and is entered as -200 dB,
        // far below the limit used later.
        const double rms = std::sqrt(sum / double(block.size())) / 32768.0;
        levels.push_back(rms > 0 ? 20.0 * std::log10(rms) : -200.0);
        Advance(10000);
    }
    // The check reads up to index 189, so that many blocks must exist. Two seconds make about 200.
    ASSERT_GE(levels.size(), 190u);
    int quietRun = 0, longest = 0;
    for (size_t i = 10; i < 190; ++i) { // from 100 ms to the tone's end
        // A sine of amplitude 8000 has an RMS near -15 dB, so a block under -40 dB is a real hole
        // and not a quiet part of the wave. The longest run must stay below 50 ms, which allows
        // four blocks of 10 ms.
        quietRun = levels[i] < -40.0 ? quietRun + 1 : 0;
        longest = std::max(longest, quietRun);
    }
    EXPECT_LT(longest * 10, 50) << "ms of silence inside the tone";
}

TEST_F(MovieFolder, DecoderRefusesWhatItCannotPlay) {
    const std::string path = Movie("big.sfd", TestMovieDesc{});
    const std::vector<uint8_t> junk(4096, 0x47);
    // A playlist-style file naming a real movie must not make the decoder open that movie.
    const std::string segment = Movie("seg.mpg", TestMovieDesc{5});
    const std::string playlist = (dir_ / "list.sfd").string();
    {
        std::FILE* f = std::fopen(playlist.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // The name is relative to the playlist's own folder, where the movie does exist. A refusal
        // therefore cannot come from a missing target.
        std::fprintf(f, "ffconcat version 1.0\nfile %s\n", fs::path(segment).filename().c_str());
        std::fclose(f);
    }
    const struct {
        const char* what;
        host::MovieLimits limits;
        std::string file;
        bool memory;
    } rows[] = {
        {"missing file", {}, (dir_ / "none.sfd").string(), false},
        {"frames wider than the limit", {24000000, 100, 768, 3}, path, false},
        {"frames taller than the limit", {24000000, 1024, 100, 3}, path, false},
        {"bytes that are no movie", {}, "", true},
        {"a playlist naming another file", {}, playlist, false},
    };
    for (const auto& r : rows) {
        // A new decoder for each row, so that an error left by one row cannot pass for the result
        // of the next.
        host::MovieDecoder decoder{r.limits};
        const bool started =
            r.memory ? decoder.StartMemory(junk.data(), junk.size()) : decoder.StartFile(r.file);
        EXPECT_FALSE(started) << r.what;
        EXPECT_EQ(decoder.Status(), host::kMovieError) << r.what;
    }
    host::MovieHeaderInfo info;
    EXPECT_FALSE(host::ProbeMovieHeader(junk.data(), junk.size(), &info));
}

// A stream that grows its frames part-way (here a small movie followed by a large one) stops with an
// error at the first frame past the limits: no such frame is ever handed out.
TEST_F(MovieFolder, AFramePastTheLimitsPartWayEndsTheMovie) {
    std::vector<uint8_t> bytes;
    // The same file name serves both movies, since only the bytes matter: they are appended to one
    // buffer and form a single stream that changes its frame size.
    for (const TestMovieDesc& shape : {TestMovieDesc{5, 32, 32}, TestMovieDesc{5, 160, 120}}) {
        const std::string path = Movie("part.sfd", shape);
        std::FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        for (int c; (c = std::fgetc(f)) != EOF;)
            bytes.push_back(static_cast<uint8_t>(c));
        std::fclose(f);
    }
    host::MovieLimits limits;
    // The limit lies between the two sizes: 32 x 32 passes, 160 x 120 does not. Starting must
    // therefore succeed, and the error can come only once the large frames are reached.
    limits.maxWidth = limits.maxHeight = 64;
    host::MovieDecoder decoder{limits};
    ASSERT_TRUE(decoder.StartMemory(bytes.data(), bytes.size()));
    int shown = 0;
    for (int step = 0; step < 1000 && decoder.Status() == host::kMoviePlaying; ++step) {
        decoder.Pump();
        int w = 0, h = 0;
        if (decoder.CurrentFrame(&w, &h)) {
            EXPECT_LE(w, 64);
            EXPECT_LE(h, 64);
            decoder.ReleaseFrame();
            ++shown;
        }
        Advance(10000);
    }
    EXPECT_EQ(decoder.Status(), host::kMovieError);
    EXPECT_GT(shown, 0) << "the small frames before them are shown";
}

TEST_F(MovieFolder, StreamStatesFollowThePlayer) {
    Movie("s.sfd", TestMovieDesc{10});
    {
        MovieDevice down;
        EXPECT_EQ(down.CreateStream(), nullptr); // no user has set the output up
    }
    MovieDevice device;
    device.Init(0, 0);
    MovieStream* stream = device.CreateStream();
    ASSERT_NE(stream, nullptr);
    // A failed open leaves the stream unable to play but still usable, as the same stream opens
    // the right file next.
    EXPECT_FALSE(stream->OpenFile("nothing.sfd", nullptr));
    EXPECT_FALSE(stream->Play(0));
    ASSERT_TRUE(stream->OpenFile("S.SFD", nullptr)); // names resolve ignoring case
    EXPECT_EQ(stream->GetStatus(), kMovieOpened);
    EXPECT_EQ(stream->createRecord.fileType, 1);
    ASSERT_TRUE(stream->Play(0));
    EXPECT_EQ(stream->GetStatus(), kMoviePlaying);
    EXPECT_EQ(stream->GetFrameTexture(), nullptr);

    bool pausedChecked = false;
    for (int frame = 0; frame < 200 && stream->GetStatus() == kMoviePlaying; ++frame) {
        device.Update();
        if (stream->framesConverted == 1) {
            // One converted frame is not yet enough for a texture to be offered; callers have to
            // be ready for null even while the stream is playing.
            EXPECT_EQ(stream->GetFrameTexture(), nullptr);
        }
        // The flag is needed because a movie frame lasts 40 ms and a pass 16.7 ms, so the count
        // stays at 3 for more than one pass.
        if (stream->framesConverted == 3 && !pausedChecked) {
            device.PauseAll();
            EXPECT_EQ(stream->GetStatus(), kMoviePaused);
            const float t = stream->GetTime();
            // Half a second is longer than the whole movie of 10 x 40 = 400 ms. If the clock ran
            // on during the pause, the stream could not resume as playing.
            Advance(500000);
            device.Update();
            EXPECT_EQ(stream->GetTime(), t); // the clock holds while paused
            device.ResumeAll();
            EXPECT_EQ(stream->GetStatus(), kMoviePlaying);
            pausedChecked = true;
        }
        Advance(16667);
    }
    EXPECT_TRUE(pausedChecked);
    EXPECT_EQ(stream->GetStatus(), kMovieFinished);
    // The last picture stays available after the end. It is a memory buffer here, in BGRA order,
    // so the offset + 2 reads the red of the centre pixel.
    ASSERT_NE(stream->GetFrameTexture(), nullptr);
    auto* frame = dynamic_cast<MovieFrameBuffer*>(stream->GetFrameTexture());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Width(), 160);
    EXPECT_GT(frame->Pixels()[(60 * 160 + 80) * 4 + 2], 230);

    stream->SetVolume(0.5f);
    // The volume is kept in tenths of a decibel: a factor of 0.5 is about -6.02 dB and becomes
    // -60. Zero has no logarithm and gets the floor of -960.
    EXPECT_EQ(stream->volumeDb, -60);
    stream->SetVolume(0.0f);
    EXPECT_EQ(stream->volumeDb, -960);
    // A release takes effect at the next Update, and after that Update the pointer must not be
    // dereferenced.
    EXPECT_TRUE(device.ReleaseStream(stream));
    EXPECT_FALSE(device.ReleaseStream(nullptr));
    device.Update();
    EXPECT_FALSE(device.ReleaseStream(stream)); // deleted by the update
    device.Shutdown();
}

TEST_F(MovieFolder, OpeningMovieOfTheLanguagePlaysToItsEnd) {
    Movie("DLC/re-jp2.sfd");
    GetScreenSettings().language = 0;
    StartWatching();
    EXPECT_EQ(PlayMoviePlaylist(0), 1);
    // The movie table lists this file as .mpg, yet the stream is opened as .sfd. The backslash
    // stays in the stream's path, although the file lies in a DLC folder on disk.
    EXPECT_EQ(g_seen.path, "DLC\\re-jp2.sfd");
    ASSERT_FALSE(g_seen.statuses.empty());
    EXPECT_EQ(g_seen.statuses.back(), kMoviePlaying);
    // 25 frames at 25 per second, shown at 60: about 60 display frames, none skipped.
    EXPECT_GE(GetMoviePlayerState().frameCount, 58);
    EXPECT_EQ(GetMoviePlayerState().skipRequested, 0);
    EXPECT_EQ(GetMoviePlayerState().movieDevice, nullptr);

    // Any other language wants the other opening movie, which is not there: nothing plays.
    GetScreenSettings().language = 1;
    StartWatching();
    // The return value is 1 here as well as after a movie that played, so the empty path is what
    // proves that nothing was shown.
    EXPECT_EQ(PlayMoviePlaylist(0), 1);
    EXPECT_TRUE(g_seen.path.empty());
}

TEST_F(MovieFolder, SkipEndsTheMovieInTheFrameOfThePress) {
    // 100 frames are four seconds, so the movie cannot have reached its own end by frame 5.
    Movie("system/bq2.sfd", TestMovieDesc{100});
    Seen seen;
    seen.skipAt = 5; // pressed during the fade-in
    StartWatching(seen);
    EXPECT_EQ(PlayMoviePlaylist(2), 0);
    ASSERT_EQ(g_seen.pressFrame, 5);
    // Frames count from 0. The press comes at the end of frame 5, the count moves to 6, and the
    // player leaves before another tick: six entries, 0 to 5.
    EXPECT_EQ(GetMoviePlayerState().frameCount, 6);
    EXPECT_EQ(GetMoviePlayerState().skipRequested, 1);
    EXPECT_EQ(g_seen.statuses.size(), 6u); // no frame was flipped after the press was seen
}

TEST_F(MovieFolder, MovieWithoutFadeKindStartsShowing) {
    Movie("system/bq5.sfd", TestMovieDesc{5});
    Movie("system/bq1.sfd", TestMovieDesc{5});
    StartWatching();
    EXPECT_EQ(PlayMoviePlaylist(5), 0);
    ASSERT_FALSE(g_seen.fadeStates.empty());
    // Only the first noted state matters, so five frames of movie are enough. Playlist 5 begins in
    // the showing state and playlist 1 with a fade-in.
    EXPECT_EQ(g_seen.fadeStates.front(), kFadeShowing);
    StartWatching();
    EXPECT_EQ(PlayMoviePlaylist(1), 0);
    ASSERT_FALSE(g_seen.fadeStates.empty());
    EXPECT_EQ(g_seen.fadeStates.front(), kFadeIn);
}

TEST_F(MovieFolder, LostDeviceInTheBackgroundPausesUntilEitherReturns) {
    Movie("system/bq3.sfd", TestMovieDesc{50});
    Seen seen;
    seen.backgroundAt = 4;
    // At frame 10 the window comes back while the device is still marked as resetting. Playing
    // must resume all the same, so the pause needs both conditions at once.
    seen.regainAt = 10;
    StartWatching(seen);
    PlayMoviePlaylist(3);
    ASSERT_GT(g_seen.statuses.size(), 14u);
    EXPECT_EQ(g_seen.statuses[4], kMoviePlaying); // the change shows on the next frame
    EXPECT_EQ(g_seen.statuses[5], kMoviePaused);
    EXPECT_EQ(g_seen.statuses[10], kMoviePaused);
    EXPECT_EQ(g_seen.statuses[11], kMoviePlaying);
}

TEST_F(MovieFolder, WithoutSoundOutputNothingPlays) {
    // The opening movie for language 1 is really there, so nothing but the missing sound output
    // can keep it from playing.
    Movie("DLC/re-us2.sfd");
    ProcessSystemSettings.outputDevice.fill(0xFF);
    StartWatching();
    EXPECT_EQ(PlayMoviePlaylist(0), 1);
    EXPECT_EQ(PlayMoviePlaylist(4), 0);
    EXPECT_TRUE(g_seen.statuses.empty());
}

// Sets the player's state by hand and runs one fade step per row, with no movie open. Fade-in
// follows the time: 192 x 500 / 1000 = 96. Fade-outs follow the frame count over 30 frames: 15
// frames after the start, 192 has fallen to 96, and the slow kind from 96 to 48. A skip fade is
// faster and is over 15 frames after its start. The slow fade-out ends one frame after reaching 0,
// at 31, while playlist 7 ends at 30.
TEST(MovieFade, FadeTable) {
    MoviePlayerState& s = GetMoviePlayerState();
    const struct {
        const char* what;
        int32_t movie, playlist, state, frame, fadeStart, skip, nowMs;
        int32_t fadeValue, nextState;
        bool skipDone;
    } rows[] = {
        {"fade-in halfway", 2, 2, kFadeIn, 10, 0, 0, 500, 96, kFadeIn, false},
        {"fade-in done", 2, 2, kFadeIn, 10, 0, 0, 1000, 192, kFadeShowing, false},
        {"fade-in done after a skip", 2, 2, kFadeIn, 10, 0, 1, 1200, 192, kFadeSkipStart, false},
        {"showing", 2, 2, kFadeShowing, 785, 0, 0, 0, 255, kFadeShowing, false},
        {"fade-out starts", 2, 2, kFadeShowing, 786, 0, 0, 0, 255, kFadeOut, false},
        {"slow fade-out from 96", 1, 1, kFadeOut, 5920, 5920, 0, 0, 96, kFadeOut, false},
        {"slow fade-out halfway", 1, 1, kFadeOut, 5935, 5920, 0, 0, 48, kFadeOut, false},
        {"slow fade-out at 0", 1, 1, kFadeOut, 5950, 5920, 0, 0, 0, kFadeOut, false},
        {"slow fade-out over", 1, 1, kFadeOut, 5951, 5920, 0, 0, 0, kFadeDone, false},
        {"fade-out", 3, 3, kFadeOut, 1765, 1750, 0, 0, 96, kFadeOut, false},
        {"playlist 7 keeps the picture", 7, 7, kFadeOut, 650, 630, 0, 0, 255, kFadeOut, false},
        {"playlist 7 done after 30 frames", 7, 7, kFadeOut, 660, 630, 0, 0, 255, kFadeDone, false},
        {"skip fade starts", 2, 2, kFadeSkipStart, 40, 0, 1, 0, 192, kFadeSkip, false},
        {"skip fade finished", 2, 2, kFadeSkip, 55, 40, 1, 0, 0, kFadeSkip, true},
    };
    for (const auto& r : rows) {
        s.currentMovie = r.movie;
        s.playlist = r.playlist;
        s.fadeState = r.state;
        s.frameCount = r.frame;
        s.fadeStartFrame = r.fadeStart;
        s.skipRequested = r.skip;
        // With a start time of 0, nowMs is directly the time elapsed.
        s.startMs = 0;
        // No row expects -7, so a step that fails to write the fade value is caught.
        s.fadeValue = -7;
        const bool done = RunMovieFade(r.nowMs);
        EXPECT_EQ(s.fadeValue, r.fadeValue) << r.what;
        EXPECT_EQ(s.fadeState, r.nextState) << r.what;
        EXPECT_EQ(done, r.skipDone) << r.what;
    }
}

TEST(MovieTable, FilesByMovieAndLanguage) {
    GetScreenSettings().language = 0;
    EXPECT_STREQ(GetMovieTableRow(0)->file, "DLC\\re-jp2.mpg");
    for (int language : {1, 2, 5}) {
        // Language 0 has its own opening movie, and the other values tried share one. Movie
        // numbers run from 0 to 8; one step outside on either side gives null.
        GetScreenSettings().language = language;
        EXPECT_STREQ(GetMovieTableRow(0)->file, "DLC\\re-us2.mpg");
    }
    EXPECT_STREQ(GetMovieTableRow(8)->file, "system\\bq8.mpg");
    EXPECT_EQ(GetMovieTableRow(9), nullptr);
    EXPECT_EQ(GetMovieTableRow(-1), nullptr);
}

// On a render device the frames go into a device texture: drawn over the back buffer, it shows the
// movie's colour.
class MovieOnScreen : public rendertest::RendererTest {
  protected:
    void SetUp() override {
        RendererTest::SetUp(); // the shaders load from the build folder
        old_ = fs::current_path();
        char pattern[] = "/tmp/brakmoor-movie-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        fs::current_path(dir_);
        ProcessSystemSettings.outputDevice.fill(0);
    }
    // The reverse of the set-up: the old working directory is restored first, then the folder
    // goes, and the renderer is closed last.
    void TearDown() override {
        fs::current_path(old_);
        fs::remove_all(dir_);
        RendererTest::TearDown();
    }
    fs::path old_, dir_;
};

TEST_F(MovieOnScreen, FramesAreDrawnFromADeviceTexture) {
    if (!HasGl()) GTEST_SKIP() << "no OpenGL context on this machine";
    ASSERT_TRUE(WriteTestMovie((dir_ / "red.sfd").string(), TestMovieDesc{10}));
    MovieDevice movies;
    movies.Init(0, 0);
    MovieStream* stream = movies.CreateStream();
    ASSERT_NE(stream, nullptr);
    ASSERT_TRUE(stream->OpenFile("red.sfd", nullptr));
    ASSERT_TRUE(stream->Play(0));
    // A texture appears only after frames have come due, so device and clock are moved on until
    // there is one. The bound covers well over a second, longer than the movie itself.
    for (int frame = 0; frame < 100 && stream->GetFrameTexture() == nullptr; ++frame) {
        movies.Update();
        Advance(16667);
    }
    ASSERT_NE(stream->GetFrameTexture(), nullptr);
    RenderTexture* texture = stream->GetFrameTexture()->DeviceTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 160u);

    renderer_->Set2DViewport(int32_t(kBackWidth), int32_t(kBackHeight));
    // Cleared to opaque black, so any red found later must come from the movie.
    device_->Clear(1 | 2, 0xFF000000u, 1.0f, 0);
    device_->BeginScene();
    // The quad covers the whole back buffer with the whole texture, and the white colour leaves
    // the texture's own colours as they are.
    DrawScreenQuad(0, 0, int32_t(kBackWidth), int32_t(kBackHeight), 0.0f, texture, 0.0f, 0.0f, 1.0f, 1.0f,
                   0xFFFFFFFFu);
    device_->EndScene();
    uint32_t width = 0;
    const std::vector<uint32_t> px = BackBuffer(&width);
    // The row length is taken from the width BackBuffer reports. Pixels hold red in bits 16 to 23,
    // green in 8 to 15 and blue in 0 to 7.
    const uint32_t centre = px[size_t(kBackHeight / 2) * width + kBackWidth / 2];
    EXPECT_GT((centre >> 16) & 0xFF, 230u);
    EXPECT_LT((centre >> 8) & 0xFF, 40u);
    EXPECT_LT(centre & 0xFF, 40u);
    // Unbinds the movie's texture before the shutdown, so the renderer does not go on referring to
    // it.
    renderer_->SetTexture(nullptr);
    movies.Shutdown();
}

} // namespace
