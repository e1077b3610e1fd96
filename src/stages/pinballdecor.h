// The second table's dressing and its gate: the blinking neon signs, the eggs that walk round their loops
// and the gate that sinks while the table state's gate bit is set and rises again when it clears. Only
// the gate touches the ball. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

inline constexpr float kGateDown = -330.0f, kGateUp = -240.0f, kGateStep = 5.0f;

// The loaders of "StarNeon", "YajiNeon", "Densyoku", "SitaAlEgg", "UeAlEgg", "BanjuDoor" and "CardUV"
// (seven scrolling strips on one shared tick).
void LoadStarNeon(Task* task);
void LoadArrowNeon(Task* task);
void LoadLampNeon(Task* task);
void LoadLowerEgg(Task* task);
void LoadUpperEgg(Task* task);
void LoadGate(Task* task);
void LoadCardStrips(Task* task);
// The strips' shared tick (0-4095).
int32_t CardStripTick();

// A neon's kind (0-6) and state; an egg's distance along its loop.
int32_t NeonKind(const Task* neon);
int32_t NeonState(const Task* neon);
float EggDistance(const Task* egg);
