// The studio logo (top-level mode 1) and the attract demos. The mode machine drives them through the
// calls in Advertise/frontend.h (LogoModeInit, ClearAttractState, LogoStep, StartAttractDemo,
// AttractDemoEnd, AttractAllowsMovie, MenuPrepare); the stage start creates the demo's event task
// (CreateDemoPlaybackTask, Advertise/stageui.h).
//
// The logo fades in while its counter climbs past 150, fades out over 41 frames and reports in the next:
// 194 frames in all. On the first boot (and after every sixth demo) it reports the opening movie, else the
// menus. Each attract demo takes the next row of a six-row table (a level and act, a character and the
// cutscene event it plays) and wraps. Counts frames of the mode machine; never the clock. Game thread only.
#pragma once
#include <cstdint>

struct TEXLIST;

// Logo states.
enum : int32_t {
    kLogoIdle = 0,
    kLogoFinished = 15,
    kLogoFadingIn = 16,
    kLogoFadingOut = 17,
};

// The logo's texture list holds 18 textures; its six tiles (256 x 256, three across and two down) are
// textures 12 to 17.
inline constexpr int32_t kLogoTextures = 18;

struct LogoState {
    int32_t state = kLogoIdle;
    int32_t counter = 0;
};
const LogoState& GetLogoState();
TEXLIST* GetLogoTexList();

// A demo: where it plays, who plays it and the cutscene event it runs (-1: none).
struct DemoRow {
    int16_t level = 0, act = 0, character = 0, event = 0;
};
inline constexpr int32_t kDemoCount = 6;
const DemoRow& GetDemoRow(int32_t index);

// The title demo's demo words: the demo flag given, no event, demo active; rings, times and the story
// reset and the demo's story flags set (the title mode, once the level and act are set).
void StartDemoWithoutEvent(int32_t demoFlag);

// The row the next demo takes (0..5); 1 while a demo runs; -1 once the demo's event has ended.
int32_t NextDemoIndex();
int32_t DemoActive();
int32_t DemoEventFinished();
