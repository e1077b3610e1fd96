// Level 8's loose ice rock ("O BicIwa") and the ice lids ("O FUTAM", "O FUTAM2", "O FUTAL"). The rock is
// pushed about by the players: it slides, bounces, rolls down slopes toward player 0 standing below it and
// throws ice sparks and snow puffs when it scrapes along fast; under water it moves at half the pace. A
// lid breaks into flying pieces when such a rock is pushed into it, or when character 7 jumps up into it or
// lands on it; a broken lid's collision switches off once it has been left alone for ten frames. Random
// values come from the game generator; no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The rock (TaskWork and MotionWork, loose-object type 6): flags bit 0 on the ground, bit 1 resting on
// another rock, 0x1000 held; userByte the scrape counter (0..6); scale the up vector; the MotionWork speed
// its velocity.
inline constexpr uint16_t kIceRockOnGround = 0x1, kIceRockOnRock = 0x2, kIceRockHeld = 0x1000;
void IceRockLoad(Task* task);
void IceRockExec(Task* task);
void IceRockDisplay(Task* task);
void IceRockPhysics(Task* task);

// The lids: mode the state, userWord the idle counter, user0.p the land node, user1.p the lid record.
enum : uint8_t { LidWhole = 0, LidBreaking = 1, LidBroken = 2 };
void YorrelLidLoadM(Task* task);
void YorrelLidLoadM2(Task* task);
void YorrelLidLoadL(Task* task);
void YorrelLidExec(Task* task);
void YorrelLidDisplay(Task* task);
void YorrelLidDestructor(Task* task);
// Whether the lid is struck this frame (by a moving rock or by character 7 jumping into or onto it).
bool YorrelLidBreakTest(Task* task);

// 1 when |dy| <= half height and the horizontal distance <= radius.
int32_t InCylinder(const VECTOR* point, const VECTOR* centre, float radius, float halfHeight);

// A bundle of `count` falling spark lines about the origin (drawn by one task for all bundles): 1, or 0
// when memory is short.
int32_t SparkLinesCreate(const VECTOR* origin, const VECTOR* direction, float spread, int32_t count,
                         float radius);
// Live spark-line bundles.
int32_t SparkLineBundles();
