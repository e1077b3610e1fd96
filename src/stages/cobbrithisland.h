// Level 12's floating island "O UKIJIMA": a small island on the water that dips and tilts toward player 0
// when he lands on it, then bobs back to its rest height and levels out with a damped spring. Variant 0 is
// placed; variant 1 is the tank surface's child, whose rest height follows the water and which stays still
// until that height first changes. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The island's modes (TaskWork mode).
enum : uint8_t { kIslandFree = 0, kIslandRidden = 1, kIslandWaitingForWater = 2 };

// Object-list routine (variant 0) and the tank surface's variant (1).
void IslandInit(Task* task);
void IslandInitWater(Task* task);

// True for a live island's task.
bool IsIslandTask(const Task* task);
// The rest height the island bobs toward (0 for another task); setting it (the tank surface moves it with
// the water) moves the island there at once. Other tasks are left alone.
float GetIslandRestHeight(const Task* island);
void SetIslandRestHeight(Task* island, float height);

// The sink speed after player 0 lands: 0.5 faster, unless it already sinks faster than 1.0.
float IslandLandingDip(float speed);
// One bob step: y moves by the sink speed and the speed takes the spring toward the rest height, both
// snapped at rest when they are tiny.
void IslandBob(float rest, float* y, float* speed);
// One tilt step of an angle and its speed (16-bit units): below 0.25 in magnitude the tilt snaps level.
void IslandTilt(int32_t* angle, float* speed);
