// Level 12's act-1 box puzzle: the coloured push boxes "O BOX SWITCH" that centre, turn and sink into
// their slots (setting the slot flags of CobbrithState), the box holes "O Box Ana" that turn switch 4
// (slots 0-3) or 17 (slots 4-7) on, the screen "O ROBO TV" that plays its picture sequence once switch 4
// is on and then turns switch 5 on, the bursting screen "O Crash TV" that breaks on switch 5 and lets
// the pursuer out, and the small screen "O SUB TV". Game thread only; the noise and the debris draw the
// game's generator, nothing reads the clock.
#pragma once
#include <cstdint>

struct Task;

// The box's modes.
enum : uint8_t {
    kBoxSwitchSetup = 0,
    kBoxSwitchLoose = 1,
    kBoxSwitchCentring = 2,
    kBoxSwitchTurning = 3,
    kBoxSwitchPause = 4,
    kBoxSwitchSinking = 5,
    kBoxSwitchSunk = 6,
    kBoxSwitchBroken = 7,
};
// The screen's modes.
enum : uint8_t { kRoboTvSetup = 0, kRoboTvNoise = 1, kRoboTvWait = 2, kRoboTvPlaying = 3, kRoboTvDone = 4 };
// The bursting screen's modes.
enum : uint8_t { kCrashTvSetup = 0, kCrashTvWhole = 1, kCrashTvBursting = 2, kCrashTvBroken = 3 };

inline constexpr uint16_t kBoxHeld = 0x1000;
inline constexpr float kBoxSinkDepth = 5.0f;
inline constexpr int32_t kBoxHoleSwitch[2] = {4, 17};
inline constexpr int32_t kScreenSwitch = 5;
inline constexpr int32_t kRoboTvWaitFrames = 60;

// "O BOX SWITCH": the object-list routine and exec (mode 0 runs BoxSwitchInit), its display, and the
// two steps its modes use.
void BoxSwitchExec(Task* task);
void BoxSwitchDisplay(Task* task);
void BoxSwitchCheckSlot(Task* task);
void BoxSwitchSink(Task* task);

// "O Box Ana", "O ROBO TV", "O Crash TV", "O SUB TV": object-list routines and execs (mode 0 their set-up).
void BoxAnaExec(Task* task);
void RoboTvExec(Task* task);
void CrashTvExec(Task* task);
void SubTvExec(Task* task);
