// The sand-board descent (level 38): the level master (the board ride forced on player 1, the music,
// the view angle widening with the speed, the fall-out), the background (sky, fog and clip), the course
// manager that owns the obstacle spawners, the combo display and the sun's lens flare, and the trick
// score with its combo multiplier. The riding itself is player 1's board action.
//
// State: the live course manager and the live combo display are published here (null when none).
// No random draws, no clock. Game thread only.
#pragma once
#include <cstdint>
#include <string>

#include "lib3d/types.h"

struct Task;
struct TaskInfo;

// The master's modes.
enum class SandMasterMode : uint8_t { kStart = 0, kMusic = 1, kOpen = 2, kRide = 3 };

// The combo display's work.
struct SandCombo {
    int16_t timer;
    int16_t count;
};

// The level master (the level table's master for level 38) and background.
void SandMaster(Task* task);
void SandBackground(Task* task);

// The fog, the sky's clip, the normal clip and the sky scale of the current act and detail setting.
void SandSetFogAndClip();

// Creates the course manager (level 3); null when no task is free.
Task* SandCourseManagerCreate();
// A child of the live course manager from the record with the argument; null (nothing made) without a
// manager.
Task* SandSpawnChild(const TaskInfo* info, void* arg);
// The live course manager, or null.
Task* SandCourseManager();

// A trick's points: with a combo display the combo count goes up (at most 50), count x 10 points and
// the combo's timer restarts at 180 frames; without one, 10 points.
void SandTrickScore();
// The live combo display's work, or null.
const SandCombo* SandComboState();

// A controller vibration when the camera is within `distance` of the position.
void SandVibrateNear(const VECTOR* position, float distance);

// The view angle for player 1's forward speed v: 12743 (70 degrees) + sqrt(v / 7.82) x 5461, 18204 (100
// degrees) from v >= 7.82 on.
int32_t SandViewAngleForSpeed(float forwardSpeed);

// The level's words of the frame trace: "sand=MODE,SCORE,COMBO" (the master's mode, the score and the
// combo count, 0 without a combo display), "sand=-" while the level has no master of this course.
std::string FormatSandTraceField();

// The height below which the run ends in defeat.
inline constexpr float kSandFallOutHeight = -7405.0f;
