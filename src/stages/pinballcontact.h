// What the pinball tables' objects share about the ball: whether it touched an object's collision record
// in the last pass, the contact latch that reacts once per contact, and the kick that sets its speed
// along a heading. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct TaskWork;

// The work flag that holds a contact already reacted to.
inline constexpr uint16_t kPinballContactLatch = 0x8000;

// The ball (player 0) touched the work's record in the last pass.
bool PinballBallTouches(const TaskWork* w);
// A contact that began since the last one ended; the latch holds until a frame without contact.
bool PinballNewContact(TaskWork* w);
// The ball's own-frame speed (speed, 0, 0) at y angle `angleY`.
void PinballKick(float speed, int32_t angleY);
// The ball's own-frame speed `speed` at y angle `angleY`.
void PinballKick3(const VECTOR& speed, int32_t angleY);
