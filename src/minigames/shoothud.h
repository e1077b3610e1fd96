// The shooting game's own display (levels 36 and 37): the score in a frame at the top left and the
// plane's hit points as a horizontal gauge at the bottom, drawn on the 640 x 480 virtual screen times the
// screen scale factors through the late 2D draw. The display task also runs the chain timer and publishes
// the destruction ratio; the gauge task follows ShootState.hitPoints (32 pixels a hit point).
//
// Determinism: everything advances by logic frames. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// Display task modes and gauge task modes.
enum ShootHudMode : uint8_t { kShootHudStart = 0, kShootHudRunning = 1 };
enum ShootGaugeMode : uint8_t { kShootGaugeStart = 0, kShootGaugeFilling = 1, kShootGaugeFollowing = 2 };

// The display task's exec (task flags 2, level 6), created by the level masters.
void ShootHudExec(Task* task);
// Draws the score frame and the score number.
void ShootHudDraw(Task* task);
// Creates the gauge task (task flags 2, level 6) with full value `value`; x < 1 keeps the default place.
// Returns the task, or null when none could be made.
Task* ShootGaugeCreate(float x, float y, int32_t value);
void ShootGaugeExec(Task* task);
void ShootGaugeDraw(Task* task);
