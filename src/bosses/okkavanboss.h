// The OKKAVAN boss task: the machine's body with its five spheres, its motions, seven hit points and the
// mode machine (entrance, the attacks of okkavanattacks.h chosen by the attack program, the defeat that
// ends in the stage clear, and a motion viewer no routine enters). Only a struck cockpit target costs a
// hit point; a strike on the body shortens the rear cockpit's wait and starts the recovery timer. Also
// the battle's voices and its spoken hints.
//
// The mode is set directly (the sub-mode cleared when it changed). Angles are 16-bit units in 32-bit
// words. Game thread only; no clock.
#pragma once
#include <cstdint>

struct Task;
struct OkkavanExtraWork;
struct TaskWork;

// Boss modes (the TaskWork mode byte).
enum : uint8_t {
    kOkkavanModeInit = 0,
    kOkkavanModeEntrance = 1,
    kOkkavanModeDive = 2,
    kOkkavanModeSideShot = 3,
    kOkkavanModeStrafe = 4,
    kOkkavanModeBackBeam = 5,
    kOkkavanModeCornerRise = 6,
    kOkkavanModeFrontCharge = 7,
    kOkkavanModeSweep = 8,
    kOkkavanModeFloorBurst = 9,
    kOkkavanModeDefeat = 10,
    kOkkavanModeViewer = 11,
};

// The sub-mode a mode starts in (the attacks' steps are in okkavanattacks.h).
inline constexpr uint8_t kOkkavanFirstStep = 0;
// The steps of the entrance, the defeat and the motion viewer (the TaskWork sub-mode byte).
enum : uint8_t {
    kOkkavanEntranceStart = 0,
    kOkkavanEntranceTitle = 1,
    kOkkavanEntranceOrbit = 2,
    kOkkavanEntranceRise = 3,
    kOkkavanEntranceHold = 4,
};
enum : uint8_t {
    kOkkavanDefeatStart = 0,
    kOkkavanDefeatLockStart = 1,
    kOkkavanDefeatPause = 2,
    kOkkavanDefeatRiseStart = 3,
    kOkkavanDefeatRise = 4,
    kOkkavanDefeatDriftStart = 5,
    kOkkavanDefeatDrift = 6,
    kOkkavanDefeatLeapStart = 7,
    kOkkavanDefeatLeap = 8,
    kOkkavanDefeatFallStart = 9,
    kOkkavanDefeatFall = 10,
    kOkkavanDefeatBlast = 11,
    kOkkavanDefeatWait = 12,
    kOkkavanDefeatClear = 13,
    kOkkavanDefeatDone = 14,
};
// The viewer selects each of the three motions (odd steps) and plays it (the even step after).
enum : uint8_t {
    kOkkavanViewerStart = 0,
    kOkkavanViewerSelectFirst = 1,
    kOkkavanViewerPlayFirst = 2,
    kOkkavanViewerSelectSecond = 3,
    kOkkavanViewerPlaySecond = 4,
    kOkkavanViewerSelectThird = 5,
    kOkkavanViewerPlayThird = 6,
};
// The hint pause task's modes (its work's mode byte).
enum : uint8_t { kOkkavanHintPauseStart = 0, kOkkavanHintPauseHeld = 1 };

// The boss's flag word (its extra record).
enum : uint32_t {
    OkkavanLeaping = 0x4,
    OkkavanRearOut = 0x8,
    OkkavanBeamHeld = 0x10,
    OkkavanFrontOpen = 0x20,
    OkkavanDamaged = 0x40,
    OkkavanRearExposed = 0x100,
    OkkavanIntangible = 0x200,
    OkkavanTailCurled = 0x400,
    OkkavanRidingDisc = 0x800,
    OkkavanDefeated = 0x100000,
    OkkavanBlownUp = 0x200000,
};

inline constexpr int32_t kOkkavanHitPoints = 7;
inline constexpr int32_t kOkkavanBackExposure = 240;
inline constexpr int32_t kOkkavanHitExposure = 10;
inline constexpr int32_t kOkkavanRecoveryFrames = 30;
inline constexpr int32_t kOkkavanPhases = 18;

// The battle voices (index into the voice table).
enum : int32_t {
    OkkavanVoiceRideDisc = 0,
    OkkavanVoiceCharge = 1,
    OkkavanVoiceRearOut = 2,
    OkkavanVoiceBeam = 3,
    OkkavanVoiceHit = 4,
    OkkavanVoiceSideShot = 5,
    OkkavanVoiceLastPoint = 6,
    OkkavanVoiceSweep = 7,
    OkkavanVoiceLeap = 8,
    OkkavanVoiceDefeat = 9,
};

void OkkavanBossExec(Task* task);
// The boss's node matrices (Okkavan.bossNodes) for its work's position and angles.
void OkkavanStoreBossNodes(const TaskWork* w);
// The live boss task's extra record, or null.
OkkavanExtraWork* OkkavanBossExtra();
// Sets the boss mode from the attack program.
void OkkavanNextAttack(Task* boss);
// The mode the program holds at (phase, position), or -1 at a list's end or outside the program.
int32_t OkkavanProgramEntry(int32_t phase, int32_t position);

// Voices: unless a hint holds them; the Once form only when that voice has not played.
void OkkavanPlayVoice(int32_t n);
void OkkavanPlayVoiceOnce(int32_t n);
// The voice clip of index n (0 to 9), or -1.
int32_t OkkavanVoiceClip(int32_t n);
// Shows hint n (0 to 4) of the current text language; skipped while a hint holds the voices.
void OkkavanShowHint(int32_t n);

// Sets the boss's motion (index of the art's motions, or -1 for none) from frame 0 at `speed`.
void OkkavanSetMotion(OkkavanExtraWork* extra, int32_t motion, float speed);
