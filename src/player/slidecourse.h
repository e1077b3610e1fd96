// The movement on the slide course, whose running surface is a wall facing the world's +x axis, and the
// local-speed update that keeps the player inside the course. Game thread only; no clock.
#pragma once

#include <cstdint>

struct TaskWork;
struct MotionWork;
struct PlayerWork;

// UpdatePlayerLocalSpeed's twin for the course: localSpeed from the world velocity, then the position
// confined by its height (above y -19000; nothing below).
void UpdatePlayerLocalSpeedConfined(TaskWork* work, MotionWork* motion, PlayerWork* player);

// The movement step on the course: ground is any contact within 0x2C00 of +x; other contacts are walls.
// Returns 0, 1 (touched something) or 2 (a hard hit).
int32_t PlayerMoveStepSlide(TaskWork* work, MotionWork* motion, PlayerWork* player);
