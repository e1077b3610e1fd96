// "O SAKANA8K": a school of small fish swimming inside an unseen box in level 1's water. The fish wander,
// bounce off the box's walls, flee from player 0 and turn their bodies partly toward the camera; far from
// the camera fewer fish are simulated and drawn, and fish that drifted away from it rest and think less
// often. Off screen the school does not move. Random values come from the game generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// One fish; position and velocity in the box's own frame.
struct Fish {
    VECTOR position;
    VECTOR velocity;
    int32_t bodyTurn; // toward the camera, eased
    int16_t yaw, targetYaw;
    int16_t pitch, targetPitch;
    int16_t kindFlags; // bits 0-1 the kind (1-3), bit 2 resting
    int16_t timer;     // frames before the next free decision
};
inline constexpr int16_t kFishKindMask = 0x3;
inline constexpr int16_t kFishResting = 0x4;

// The school's block (the game heap, held in the TaskWork's user0; freed by FreeMainWorkBlock).
struct FishSchool {
    uint16_t count;
    uint16_t active;
    float largestHalf;
    Fish* fish; // count records, after the header in the same block
};

// The loader (TaskWork): position the box's centre, angle y its turn, angle z's low byte the number of
// fish, scale the box's half sizes. Without heap for the fish the school is left out.
void InitFishSchool(Task* task);
void FishSchoolExec(Task* task);
void DrawFishSchool(Task* task);
void ScatterFish(Task* task);
// The 16-bit direction from the fish (in the box's frame) to the camera, relative to the box's turn.
int32_t FishFacingToCamera(const Task* task, const VECTOR* fishPosition);

// The school of a task made by InitFishSchool, or null.
const FishSchool* GetFishSchool(const Task* task);
