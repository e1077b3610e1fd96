// Level 5's giant hammer "O HANMA": it swings down under gravity (its second parameter the fall
// acceleration; 0 never falls), crashes with a ring of smoke, rests 56 frames as a solid harmless
// obstacle, is hauled up (third parameter the rise speed) and rests raised 56 frames, harmful again.
// Its head is a child task with one sphere turned with the swing. No random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

enum : uint8_t { kHammerFalling = 0, kHammerRising = 1, kHammerDown = 2, kHammerUp = 3 };
// The swing angle (16-bit units) of the fully raised hammer; 0 is down.
inline constexpr float kHammerRaised = 11468.0f;
inline constexpr int32_t kHammerRestFrames = 56;

// The hammer's TaskWork: user0 the swing angle, user1 the fall speed, userWord the rest counter, scale
// the parameters (x the scale, 1 when 0; y the fall acceleration; z the rise speed); its MotionWork:
// speed the head's offset, words 0-2 the impact point, 3 the smoke ring's radius, 4 the puff size, 5
// the sway term.
void HammerInit(Task* task);
void HammerExec(Task* task);
void DrawHammer(Task* task);
// The head sphere child: its set-up and exec (placed by the hammer's angles every frame).
void HammerHeadInit(Task* task);
void HammerHeadExec(Task* task);
// The head child of a hammer, or null.
Task* GetHammerHead(Task* hammer);
// `count` smoke puffs on a circle of the radius about the centre, moving outward and up.
void HammerSmokeRing(int32_t count, const VECTOR* centre, float radius, float size);
