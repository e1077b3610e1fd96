// The start-up logo and warning screens, with their own frame loop and message pump: the maker's logo,
// the sound-and-movie kit's logo and the warning screen in the text language, each faded in over
// 250 ms, held (2 s, 2 s, 5 s; the last two end early on START or confirm) and faded out over 250 ms.
//
// The sequence runs once per process, before the main loop, on the indicator clock (render/quads.h):
// it is timing outside the game logic, and the loop runs at the rate of presentation. While the window
// is inactive nothing is drawn but the time runs on. A picture that cannot be read leaves its screen
// showing only the bands around an empty picture, for the same time. Game thread only.
#pragma once
#include <cstdint>

class RenderTexture;

// The screens in the order they are shown.
enum : int32_t {
    kLogoMaker = 0,
    kLogoMiddleware = 1,
    kLogoWarning = 2,
    kLogoScreenCount = 3,
};

// Phases of one screen.
enum : int32_t {
    kLogoPhaseLoad = 0,
    kLogoPhaseFadeIn = 1,
    kLogoPhaseHoldStart = 2,
    kLogoPhaseHold = 3,
    kLogoPhaseFadeOutStart = 4,
    kLogoPhaseFadeOut = 5,
};

// Length of each fade in milliseconds.
inline constexpr int32_t kLogoFadeMs = 250;

// The sequence's state (tests read it; the sequence alone writes it, apart from `shown`).
struct LogoSequenceState {
    bool shown = false; // the once-only flag
    int32_t screen = 0;
    int32_t phase = kLogoPhaseLoad;
    int32_t startMs = 0;   // indicator-clock time the phase began
    int32_t elapsedMs = 0; // since startMs, as of the last drawn frame
    uint32_t colour = 0;   // ARGB the last frame was drawn with
    RenderTexture* picture = nullptr;
};

LogoSequenceState& GetLogoSequenceState();

// Runs the whole sequence; returns when it is over or the quit flag is set. A second call returns at
// once; a run that passes the logos (host::AutomationSkipsLogos) makes the same set-up and hand-over
// without a screen between them. Every pass of its loop is paced as a main-loop frame is (`FramePace`).
// Called by the main sequence after the display set-up.
void ShowLogoSequence();

// The pictures of the three screens, read whole from the data folder ("system\Logo\..."; 4:3 or wide by
// the renderer's screen shape; the warning by the text language, English for languages without one).
// Always a texture object, empty when the file is missing or not a picture the device can take.
RenderTexture* LoadMakerLogo();
RenderTexture* LoadMiddlewareLogo();
RenderTexture* LoadWarningScreen();

// True when START or the confirm button was pressed on any controller since the last poll (creates the
// controller manager when there is none and polls it).
bool IsLogoSkipPressed();

// One frame of a screen in back-buffer pixels: the picture at its own size scaled to the screen, its
// top-left corner where the box of bw x bh (640 x 480 or 1280 x 720 units) centres, and four untextured
// bands around it, all in the ARGB colour. A null or empty picture draws the bands and an untextured
// picture rectangle.
void DrawCenteredPicture(RenderTexture* picture, int32_t boxWidth, int32_t boxHeight, uint32_t colour);

// Loads the loading tips for the menus' current screen and sets the front end's tips-loaded flag.
void LoadTipsForMenuChoice();
// Loads the loading tips of list n.
void LoadTips(int32_t n);
