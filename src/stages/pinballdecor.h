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
// The loaders of "Neon" (three panels trading places every 6 frames), "Neonkabe" (six scrolling
// panels), "KazariYaji" (four frames, 5 frames each) and "Tanemono" (twenty-two frames, 31 each).
void LoadNeonPanels(Task* task);
void LoadNeonWall(Task* task);
void LoadArrowOrnament(Task* task);
void LoadSeedOrnament(Task* task);
// "Neon"'s model at place n (0-2); a "Neonkabe" panel's shown model; an ornament's frame.
int32_t NeonPanelAt(const Task* neon, int32_t place);
int32_t NeonWallModel(const Task* wall, int32_t panel);
int32_t OrnamentFrame(const Task* ornament);
// The strips' shared tick (0-4095).
int32_t CardStripTick();

// A neon's kind (0-6) and state; an egg's distance along its loop.
int32_t NeonKind(const Task* neon);
int32_t NeonState(const Task* neon);
float EggDistance(const Task* egg);
