/*
 * Runs a numbered playlist of movies from start to finish, blocking the caller in its own loop of
 * messages, input, decoding, drawing and flipping. PlayMoviePlaylist sets up a movie device and
 * steps through the list; for each entry PlayOneMovie opens the file, starts it and loops until
 * the movie ends, is skipped or the game quits. All steps share g_player, so only one playlist can
 * run at a time. The fade is a small state machine over that record: the fade-in follows the
 * clock, while the fade-out counts loop passes.
 */
#include "orv/MoviePlayer.h"

#include <cmath>

#include "fenwold/display.h"
#include "gamestate.h"
#include "host/automation_pads.h"
#include "host/clock.h"
#include "host/sync.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "mainloop.h"
#include "orv/AppMain.h"
#include "orv/GameWindow.h"
#include "orv/MovieDevice.h"
#include "orv/SystemTick.h"
#include "pad.h"
#include "render/Renderer.h"
#include "render/namedvalues.h"
#include "render/pathops.h"
#include "render/stagedisplay.h"
#include "render/stagelights.h"

namespace {

MoviePlayerState g_player;
PerfClock* g_clock = nullptr;
// Passes of the movie loop: a scripted run's fades count them, one frame of 60 a second each.
int32_t g_passes = 0;
constexpr int32_t kScriptedFramesPerSecond = 60;

// The pass count does not get this far in practice, so a row with this value has no fade-out and
// runs until the movie itself ends.
constexpr int32_t kNever = 2147483647;

// Each row starts with the file, the fade kind and the pass at which the fade-out begins. Kind 0
// starts without a fade-in, and kind 2 fades out from half the usual level. OpenMovie swaps the
// .mpg endings for sfd.
const MovieTableRow kMovies[9] = {
    {"DLC\\re-us2.mpg", 1, kNever, 640, 480}, {"system\\bq1.mpg", 2, 5920, 640, 480},
    {"system\\bq2.mpg", 1, 786, 640, 480},    {"system\\bq3.mpg", 1, 1750, 640, 480},
    {"system\\bq4.mpg", 1, 1140, 640, 480},   {"system\\bq5.mpg", 0, 870, 640, 480},
    {"system\\bq6.mpg", 1, 1350, 640, 480},   {"system\\bq7.mpg", 1, 630, 640, 480},
    {"system\\bq8.mpg", 1, 1110, 640, 480},
};
const MovieTableRow kJapaneseOpening{"DLC\\re-jp2.mpg", 1, kNever, 640, 480};

// Playlists: movie numbers ended by -1; -2 starts the list over.
const int8_t kPlaylists[9][2] = {{0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1},
                                 {5, -1}, {6, -1}, {7, -1}, {8, -1}};

// The music's level in hundredths of a decibel; movies play 3 dB above it.
constexpr int32_t kMusicLevel = -420;

// Skip buttons of pad 0: START and A.
constexpr uint32_t kSkipButtons = 0x8 | 0x4;

// Alt+F4 on the game's key table: either Alt, and usage 61.
constexpr uint8_t kAltModifiers = 0x44;
constexpr int32_t kKeyF4 = 61;

constexpr MovieCreateOptions kPlayerOptions{0, 24000000, 1024, 768, 3};

// The black overlay over the 640 x 480 virtual screen, scaled to the back buffer.
void DrawFadeOverlay(int32_t fadeValue) {
    // fadeValue is a brightness: 255 draws nothing, 192 leaves a black layer of alpha 63, and 0
    // covers the screen completely.
    const int32_t alpha = 255 - fadeValue;
    if (alpha <= 0) return;
    const ScreenSettings& screen = GetScreenSettings();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    ScreenQuadRecord quad{0,
                          0,
                          screen.backBufferWidth,
                          screen.backBufferHeight,
                          0.0f,
                          nullptr,
                          0.0f,
                          0.0f,
                          1.0f,
                          1.0f,
                          static_cast<uint32_t>(alpha) << 24};
    DrawScreenQuad(quad);
}

void DrawMovieFrame(MovieFrameTexture* texture) {
    RenderTexture* deviceTexture = texture->DeviceTexture();
    if (deviceTexture == nullptr) return; // frames kept on the CPU side have nothing to draw with
    const ScreenSettings& screen = GetScreenSettings();
    ScreenQuadRecord quad{0,
                          0,
                          screen.backBufferWidth,
                          screen.backBufferHeight,
                          0.9f,
                          deviceTexture,
                          0.0f,
                          0.0f,
                          1.0f,
                          1.0f,
                          0xFFFFFFFFu};
    DrawScreenQuad(quad);
}

// The scene shown after playlist 7: its projection, view and light.
void PrepareEndingScene() {
    hxSetPerspective(12743);
    MATRIX turn;
    hxUnitMatrix(&turn);
    hxRotateY(&turn, 0xB300);
    const VECTOR along{0.0f, 0.0f, -1.0f};
    // Fields not set below keep the default camera's values. The fov repeats the number given to
    // hxSetPerspective above, so change the two together.
    ViewCamera camera = GetDefaultViewCamera();
    camera.position = VECTOR{284.8277f, 65.06f, -301.6f};
    hxTransformVector(&turn, &along, &camera.direction);
    camera.roll = 0;
    camera.fov = 12743;
    hxSetViewFromCamera(&camera);
    const VECTOR light{0.0f, -1.0f, 0.0f};
    SetStageLight(&light, 255, 255, 255, 1.0f, 1.0f, 1.0f);
}

// Plays one movie to its end, its skip or the quit flag. False when the playlist must end.
bool PlayOneMovie(int32_t movie) {
    MoviePlayerState& s = g_player;
    const MovieTableRow* row = GetMovieTableRow(movie);
    if (row == nullptr) return false;
    s.currentMovie = movie;
    s.fadeValue = 0;
    s.skipRequested = 0;
    s.elapsedCs = 0;
    s.fadeStartFrame = 0;
    if (row->fadeKind == 0) {
        s.fadeState = kFadeShowing;
    } else {
        // Puts full black on the screen before the file is opened, matching the fade-in's starting
        // value of 0.
        DrawFadeOverlay(0);
        s.fadeState = kFadeIn;
    }
    // A file that does not open ends the whole playlist, whereas one that opens but fails to play
    // only moves on to the next movie.
    if (!OpenMovie(row->file)) return false;

    s.startMs = MovieClockMs();
    if (s.movieStream->Play(0)) {
        // (-420 + 300) / 100 = -1.2 dB, a gain of about 0.87, which is then scaled by the player's
        // music volume. It is set after the opening because OpenFile resets the volume.
        const double db = (static_cast<double>(kMusicLevel) + 300.0) / 100.0;
        s.movieStream->SetVolume(static_cast<float>(std::pow(10.0, db / 20.0)) *
                                 GetScreenSettings().musicVolume);
    }
    // The loop adds one before the count is used, so the first pass is frame 0.
    s.frameCount = -1;

    for (;;) {
        if (QuitFlag != 0) return false;
        // While this returns true the loop starts over without a pass, so messages do not advance
        // frameCount, and the quit flag is tested after each one.
        if (DispatchOneMessage()) continue;

        const DisplayState& display = GetDisplayState();
        const int32_t active = display.windowActive != 0 || display.deviceResetting == 0 ? 1 : 0;
        // The first pass of a playlist only records the state. Later passes act on a change alone,
        // so the streams are not paused or resumed on every frame.
        if (s.backgroundKnown == 0) {
            s.backgroundKnown = 1;
        } else if (active != s.backgroundState) {
            if (active == 0)
                s.movieDevice->PauseAll();
            else
                s.movieDevice->ResumeAll();
        }
        s.backgroundState = active;

        CriticalSection& lock = GetProcessCriticalSection();
        lock.Enter();
        s.movieDevice->Update();
        lock.Leave();

        ReadKeyboardToPads();
        UpdatePadInput();
        ++s.frameCount;
        ++g_passes;

        if ((GetKeyModifiers() & kAltModifiers) != 0 && GetKeyState(kKeyF4) != 0) QuitFlag = 1;

        if (CheckPadPressed(0, kSkipButtons) != 0) {
            // The stream stays in s.movieStream and is released by the next OpenMovie, or deleted
            // by Shutdown when this was the last movie.
            s.skipRequested = 1;
            return true; // the skip ends the movie in this frame
        }

        const int32_t status = s.movieStream->GetStatus();
        if (status == kMovieFinished) {
            s.movieDevice->ReleaseStream(s.movieStream);
            // The next device update deletes the released stream, so the pointer is dropped at
            // once.
            s.movieStream = nullptr;
            return true;
        }
        // Covers a decoder error: the movie is given up and the playlist goes on.
        if (status != kMoviePlaying && status != kMoviePaused) return true;

        // No picture and no fade until the stream has converted two frames, though the clock and
        // the pass count already run. Frames kept on the CPU side draw nothing but still drive the
        // fade.
        if (MovieFrameTexture* texture = s.movieStream->GetFrameTexture()) {
            DrawMovieFrame(texture);
            if (RunMovieFade(MovieClockMs())) return true;
        }
        FlipFrame();
    }
}

} // namespace

// Movie 0 has two files, chosen by the language setting. A number outside 0..8 gives null, which
// PlayOneMovie takes as the end of the playlist.
const MovieTableRow* GetMovieTableRow(int32_t movie) {
    if (movie < 0 || movie > 8) return nullptr;
    if (movie == 0 && GetScreenSettings().language == 0) return &kJapaneseOpening;
    return &kMovies[movie];
}

MoviePlayerState& GetMoviePlayerState() {
    return g_player;
}

int32_t MovieClockMs() {
    // With a pad script installed, time comes from the pass count, so the fades do not depend on
    // the machine's speed: pass 90 is 1500 ms. The count runs on across movies, so only
    // differences between two readings mean anything.
    if (host::PadScriptInstalled()) return g_passes * 1000 / kScriptedFramesPerSecond;
    if (g_clock == nullptr) g_clock = new PerfClock();
    return static_cast<int32_t>(g_clock->GetElapsedMs());
}

bool OpenMovie(const std::string& name) {
    std::string file = name;
    // "system\\bq1.mpg" becomes "system\\bq1.sfd"; a name under three characters is left alone.
    if (file.size() >= 3) file.replace(file.size() - 3, 3, "sfd");
    MoviePlayerState& s = g_player;
    if (s.movieDevice == nullptr) return false;
    // The earlier stream is only marked here and is deleted in the new movie's first device
    // update.
    if (s.movieStream != nullptr) s.movieDevice->ReleaseStream(s.movieStream);
    s.movieStream = s.movieDevice->CreateStream();
    if (s.movieStream == nullptr) return false;
    return s.movieStream->OpenFile(NormalizePath(file), &kPlayerOptions);
}

bool RunMovieFade(int32_t nowMs) {
    MoviePlayerState& s = g_player;
    const MovieTableRow* row = GetMovieTableRow(s.currentMovie);
    if (row == nullptr) return false;
    s.elapsedCs = (nowMs - s.startMs) / 10;
    bool skipDone = false;
    switch (s.fadeState) {
    case kFadeIn:
        // Reaches 192 after one second: at 500 ms elapsedCs is 50 and the value 96. The next pass
        // then jumps to 255, which removes the overlay.
        s.fadeValue = s.elapsedCs * 192 / 100;
        if (s.fadeValue >= 192) {
            s.fadeValue = 192;
            s.fadeState = s.skipRequested != 0 ? kFadeSkipStart : kFadeShowing;
        }
        break;
    case kFadeShowing:
        s.fadeValue = 255;
        // The fade-out starts on the pass after this one, with k = 1. For the row 5920 that is
        // pass 5921.
        if (s.frameCount >= row->fadeOutFrame) {
            s.fadeStartFrame = s.frameCount;
            s.fadeState = kFadeOut;
        }
        break;
    case kFadeOut: {
        const int32_t k = s.frameCount - s.fadeStartFrame;
        // Playlist 7 keeps its picture at full brightness while the 30 passes are counted.
        if (s.playlist == 7) {
            s.fadeValue = 255;
            if (k >= 30) s.fadeState = kFadeDone;
            break;
        }
        // At k = 15 the value is 96, or 48 for kind 2. It is 0 at k = 30 and negative at k = 31,
        // which ends the fade.
        s.fadeValue = row->fadeKind == 2 ? 192 * (30 - k) / 60 : 192 * (30 - k) / 30;
        if (s.fadeValue < 0) {
            s.fadeValue = 0;
            s.fadeState = kFadeDone;
        }
        break;
    }
    case kFadeDone:
        // The value stays as the fade-out left it, so the overlay remains black (or absent for
        // playlist 7) until the movie ends.
        break;
    case kFadeSkipStart:
        s.fadeStartFrame = s.frameCount;
        s.fadeState = kFadeSkip;
        [[fallthrough]];
    case kFadeSkip: {
        const int32_t k = s.frameCount - s.fadeStartFrame;
        s.fadeValue = 192 * (15 - k) / 15;
        if (s.fadeValue <= 0) {
            s.fadeValue = 0;
            skipDone = true;
        }
        break;
    }
    default:
        break;
    }
    DrawFadeOverlay(s.fadeValue);
    return skipDone;
}

// Returns 1 for playlist 0 and 0 for the others, whether the movies ran to the end, were skipped
// or failed to open. A number outside 0..8 still sets the device up and takes it down, but plays
// nothing.
int32_t PlayMoviePlaylist(int32_t n) {
    MoviePlayerState& s = g_player;
    EnableControl();
    ReadKeyboardToPads();
    UpdatePadInput();
    s.movieDevice = CreateMovieDevice(0);
    s.movieStream = nullptr;
    s.playlist = n;
    s.backgroundKnown = 0;
    s.backgroundState = 1;
    // Has to come before the first OpenMovie, since CreateStream gives null until the sound output
    // is set up.
    s.movieDevice->Init(GetNamedValue("hInstance"), GetNamedValue("hWnd"));

    if (n == 7) PrepareEndingScene();

    if (n >= 0 && n <= 8 && QuitFlag == 0) {
        const int8_t* list = kPlaylists[n];
        for (int i = 0; list[i] != -1;) {
            if (list[i] == -2) {
                i = 0;
                continue;
            }
            // False means quit, an unknown movie or a file that did not open; a skip returns true
            // and goes on to the next entry.
            if (!PlayOneMovie(list[i])) break;
            ++i;
        }
    }

    // Deletes whatever stream is left, so both pointers in the shared state are cleared
    // afterwards; OpenMovie refuses to work while the device is null.
    s.movieDevice->Shutdown();
    DeleteMovieDevice(s.movieDevice);
    s.movieDevice = nullptr;
    s.movieStream = nullptr;
    return n == 0 ? 1 : 0;
}
