// The VASKOR battle (level 20): the jet record of the hover-craft's five flame models and three glow
// sprites, and its flicker step, which the cutscene engine also runs on its own copy of the craft. Game
// thread only; no clock, no random numbers.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int kVaskorFlameModels = 5;
inline constexpr int kVaskorGlowSprites = 3;

struct VaskorJet {
    int32_t modelCounters[kVaskorFlameModels];
    int32_t modelPeriods[kVaskorFlameModels]; // frames per texture step; 0 steps every frame
    int32_t modelFrames[kVaskorFlameModels];  // texture frame 0 to 2
    int32_t spriteCounters[kVaskorGlowSprites];
    int32_t spritePeriods[kVaskorGlowSprites];
    int16_t spriteFrames[kVaskorGlowSprites]; // animation frame 0 to 2
    VECTOR* smallShapes[kVaskorFlameModels];  // vertex copies of the small flames
    VECTOR* largeShapes[kVaskorFlameModels];  // vertex copies of the large flames
    uint32_t vertexCounts[kVaskorFlameModels];
    Task* owner;    // the boss task; null makes the jet do nothing
    float size;     // flame size 0..1
    float morph;    // 0 small flame .. 1 large flame
    uint32_t steps; // frames spent at the end of the current ramp
    int32_t mode;   // 0 die out, 1 burn, 2 ignite, 3 hold
};

// The flicker step: each of the five model slots and then each of the three sprite slots counts one
// frame; when its counter reaches its period the counter restarts at 0 and its frame steps on, 0, 1, 2,
// 0. Nothing for a null record.
void VaskorJetFlicker(VaskorJet* jet);
