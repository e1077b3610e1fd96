// The gaming hall's shower ("O SHWR"): a player who stands under it long enough is held showering while
// the water runs, drops fall on it and the stage's dirt level is washed down; jump ends the shower at
// once. The drops are a list owned by one task: they fall, bounce off player 1's head and shoulders and
// their floor, make at most one bounce splash and a splash when their counter runs out. Shower work:
// mode = state, user0 low half = run counter (0 off), userWord = frames in the state. Spread, ring points
// and splashes draw on the game's generator; no clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

enum : uint8_t { kShowerWaiting = 0, kShowerAfter = 1, kShowerRunning = 2 };

struct WaterDrop {
    VECTOR position;
    VECTOR velocity;
    int16_t life;
    int16_t splash; // frames to the falling splash; -1: no more splashes
    int16_t angle;
    float floor;
    WaterDrop* prev;
    WaterDrop* next;
};

inline constexpr int32_t kShowerLength = 500;
inline constexpr int32_t kShowerStart = 70;
inline constexpr float kShowerWash = 0.002f;

extern WaterDrop* LumbrioWaterDrops;
extern Task* LumbrioWaterDropTask;

void LoadLumbrioShower(Task* task);
void LumbrioShowerExec(Task* task);
void LumbrioShowerDisplay(Task* task);
void LumbrioShowerDestroy(Task* task);

// Adds a drop (velocity + a spread of +-spread per axis); 0 when no task is free or the heap refuses.
int32_t SpawnWaterDrop(const VECTOR* position, const VECTOR* velocity, float spread, float floor);
// One frame of a drop against player 1's head (centre, radius), shoulders and its floor; false when it
// is to go. Returns through `splashed` whether it made a bounce splash.
struct DropBody {
    bool present;
    float bottom, top;
    VECTOR head;
    float headRadius;
    VECTOR shoulder[2];
    float shoulderRadius;
};
bool StepWaterDrop(WaterDrop* drop, const DropBody& body, bool* splashed);
void WaterDropStart(Task* task);
void LumbrioWaterDropExec(Task* task);
void DrawWaterDrops(Task* task);
void WaterDropsDestroy(Task* task);
void SpawnBounceSplash(float x, float y, float z, float speed);
void SpawnFallSplash(float x, float y, float z, float speed);
