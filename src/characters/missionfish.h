// The fish of the fishing character's missions: a spawner placed by a mission layout that keeps one fish
// at a time in the water and starts its mission's clear once that fish is landed. The fish is the stage
// fish (fish.h) with the weight the layout gives, size class 2 and a look of its own. Game thread only.
#pragma once

#include <cstdint>

struct Task;

// The spawner's states (its TaskWork mode byte).
enum : uint8_t {
    kMissionFishSetUp = 0,
    kMissionFishWaiting = 1,
    kMissionFishOut = 2,
    kMissionFishLanded = 3,
    kMissionFishCleared = 4,
};

inline constexpr int32_t kMissionFishHeaviest = 2350;

// The mission object list's loader; it waits until its mission lets it appear.
void MiSakana(Task* spawner);
// The spawner's live fish, or null.
Task* GetMissionFishOf(Task* spawner);
// A weight from the layout as the fish takes it: 1..2350, anything else 2350.
int32_t ClampMissionFishWeight(int32_t weight);
