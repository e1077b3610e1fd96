// The press-start screen (menu screen 5, the first of the menus' first start list): a scrolling tiled
// backdrop behind a fixed frame, the logo sliding in, the game title dropping in with a bounce and a
// blinking prompt. Start on any controller goes on to the next screen (the file select on the first
// visit, the top menu afterwards); when nobody presses start it hands over to the attract demo.
//
// Determinism: driven by the root's screen numbers, the frame step, the controllers and, while tracks
// play (MusicTracksEnd), the game clock since the screen opened and the title track's end (the idle rule
// of the menus); otherwise the idle rule counts frames. Never a real clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The screen's task record.
struct PressStartRecord {
    int32_t state = 0;      // 0 hidden, 1 fading in, 2 shown, 3 fading out
    int32_t backScreen = 0; // list argument a
    int32_t nextScreen = 0; // list argument b; 14 after MenuSetPendingScreen14
    float depth = 0.0f;
    float fade = 0.0f;     // 0..1
    uint32_t tint = 0;     // ARGB of the whole screen this frame (0: not drawn)
    int32_t subState = 0;  // 0 first entry not set up, 2 waiting for start, 3 leaving
    int32_t idleTimer = 0; // game milliseconds since the screen opened
    int32_t blinkCounter = 0;
    Task* camera = nullptr; // the menu camera made at entry
    int32_t musicStarted = 0;
    uint32_t frameCounter = 0; // by frame step since entry
    float scrollOffset = 0.0f; // 0..256
    uint8_t scrollColumn = 0;
};

// The screen states and sub-states.
enum : int32_t {
    kPressStartHidden = 0,
    kPressStartFadingIn = 1,
    kPressStartShown = 2,
    kPressStartFadingOut = 3,
};
enum : int32_t {
    kPressStartFirstEntry = 0,
    kPressStartWaiting = 2,
    kPressStartLeaving = 3,
};

// The menu root's creator of screen slot 5: the task (level 3) with its record from the list's
// arguments {back, next, -}; null when the pool or the heap is out. The freer frees it (nothing when
// there is none).
Task* CreatePressStartScreen(const int32_t* arguments);
void FreePressStartScreen(const int32_t* arguments);
// The task and its record while the screen exists, else null (tests).
Task* GetPressStartTask();
PressStartRecord* GetPressStartRecord();

// The idle frames counted while tracks do not play; kept between visits, reset when the rule fires.
int32_t GetPressStartIdleFrames();
void SetPressStartIdleFrames(int32_t frames);

// The task's exec and display (the task system runs them; tests step them).
void PressStartExec(Task* task);
void PressStartDisplay(Task* task);

// True when this back buffer takes the 640-pixel layout ("ava_title_cmn_small").
bool PressStartUsesSmallLayout();
