// Level 8's great icicle over the lake ("O BIGTURARA") and the snow door ("O SNOW DOA"). Once the stage's
// jump panel 3 is lit, the cliff's eleven icicles drop into the water one after the other, then the huge
// block falls, splashes and settles as a floating platform; the water heaves and the camera shakes with it.
// The door, a drawbridge on two chains, lowers itself once the block has reached the water (at once when
// there is no great icicle). Random values come from the game generator; no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kGreatIcicleCount = 11;
enum : uint32_t { IcicleHanging = 0, IcicleFalling = 1, IcicleBobbing = 2, IcicleFloating = 3 };
enum : uint8_t { kSnowDoorClosed = 0, kSnowDoorLowering = 1, kSnowDoorDown = 2, kSnowDoorResting = 3 };
inline constexpr int32_t kSnowDoorOpen = 0x4000;

// The great icicle (TaskWork): userByte the animation byte (0..9), user1.u the frame counter, user0.p its
// state record (game heap; it also keeps the block's land node).
void GreatIcicleLoad(Task* task);
void GreatIcicleExec(Task* task);
void GreatIcicleDisplay(Task* task);
void GreatIcicleDestructor(Task* task);
// 1 when there is no great icicle, or its icicles are no longer active, or its block is in the water
// (state 2 or 3); else 0.
int32_t GreatIcicleDone();
// The registered great icicle, or null.
Task* GetGreatIcicleTask();

// What the great icicle's record holds now (for the door and for checks).
struct GreatIcicleView {
    uint32_t started;
    uint32_t iciclesActive;
    uint32_t blockState;
    float blockHeight; // relative to the object
    float restHeight;  // W: SET parameter 2 + 340.1044 - 826
    float waterLevel;
    float waterOffset;
    uint32_t icicleStates[kGreatIcicleCount];
};
// False for a task without a record.
bool GetGreatIcicleView(const Task* task, GreatIcicleView* out);

// The snow door (TaskWork): mode the door state, user0.i the door angle (0 to 0x4000), user1.i its speed,
// userByte the puff flag, userWord the chain's link count, scale the chain direction.
void SnowDoorLoad(Task* task);
void SnowDoorExec(Task* task);
void SnowDoorDisplay(Task* task);
