// Level 2, the valley of strong winds, as a whole: the level master task (the per-act set-up and the two
// act changes: act 0 when the whirlwind has carried player 0 away, act 1 when player 0 climbs above 2250),
// the background task (view rows per act and detail level, the skies, the fog darkening and the dark
// funnel near the whirlwind's end point, act 2's land groups and gravity), and the goal gem "O NYRUE"
// (also used by levels 8 and 9). Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The whirlwind's end point in act 0, where the fog darkens and the funnel shows.
inline constexpr VECTOR kWhirlwindEndPoint{3254.0f, -421.0f, -1665.0f};
// Act 1 ends on the first frame that player 0 is above this height.
inline constexpr float kThimbrayAct1EndHeight = 2250.0f;

// The master task's modes.
enum : uint8_t {
    kThimbrayMasterSetup = 0,
    kThimbrayMasterAct0 = 1,
    kThimbrayMasterAct1 = 2,
    kThimbrayMasterAct2 = 3,
};

// The master task's exec (the level table's entry for level 2), by its mode: the set-up, then act 0's
// and act 1's watches; act 2 ends at the goal gem.
void ThimbrayMasterExec(Task* task);
// The act set-up: the free camera suspended, the act's music (107, 108, 109 after 10 frames) and its held
// ambient sound (952, 953, 954).
void ThimbrayActSetup(Task* task);
// The watches: with player 0 present, act 0 changes once the whirlwind is done and act 1 once player 0 is
// above kThimbrayAct1EndHeight (master mode back to the set-up).
void CheckThimbrayAct0End(Task* task);
void CheckThimbrayAct1End(Task* task);
// 1 when the whirlwind has carried player 0 long enough.
int32_t IsWhirlwindDone();

// The background task's set-up routine (the level table's entry): installs the exec, the display (the
// same draw) and the destructor.
void InitThimbrayBackground(Task* task);
void ThimbrayBackgroundExec(Task* task);
void ThimbrayBackgroundDraw(Task* task);
void ReleaseThimbrayBackground(Task* task);
// Copies the view row of the current act and detail level into the level's fog and StageViewSettings
// (the sky's far clip 1000 below the row's).
void SetThimbrayActView();
// value 0: the brightness changes by delta, else it becomes value; clamped to 1..255 and stored; the fog
// colour becomes act 0's fog colour of the current detail level times brightness / 255.
void SetThimbrayFogBrightness(int32_t delta, int32_t value);

// Act 0's end effects: the fog darkening as player 0 nears the end point (it creates the funnel), the
// funnel task about the camera and its draw.
void UpdateWhirlwindApproachFog(Task* task);
void WhirlwindFunnelExec(Task* task);
void DrawWhirlwindFunnel(Task* task);

// Act 2: the land display group (2 within 525 of the group point, else 1) and the gravity watch.
void SelectThimbrayLandGroup();
void ThimbrayGravityWatch();

// "O NYRUE", the goal gem (exec and loader in one), and its parts.
void GoalGemExec(Task* task);
int32_t CheckGoalGemTouch(Task* task);
void DrawGoalGem(Task* task);
void InitGoalGemShine();

// The goal gem's modes.
enum : uint8_t { kGoalGemSetUp = 0, kGoalGemWaiting = 2, kGoalGemTaken = 3, kGoalGemDone = 4 };
