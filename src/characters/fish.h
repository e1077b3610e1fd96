// Character 7's fish and their generators. A generator ("S GENE", "S BASS") spawns one fish at a time
// near player 0; the fish swims, notices the lure, bites, is struck, fights and is landed or gets away.
// Each fish is one of 15 kinds with a size and a weight rolled at spawn. The fish use the creature
// fields and steps of creatures.h. Random numbers come from the game generator; game thread only.
#pragma once

#include <cstdint>

struct Task;

// The fish's states (its TaskWork mode byte).
enum : uint8_t {
    FishSetUp = 0,
    FishSwimming = 1,
    FishGoingHome = 2,
    FishTurningHome = 3,
    FishGoingForLure = 4,
    FishBitten = 5,
    FishFighting = 6,
    FishTurnedAround = 7,
    FishRunningOut = 8,
    FishLandedState = 9,
};

// The spawn record of a generator's fish.
struct FishSpawnRecord {
    Task* generator = nullptr;
    int32_t levelAct = 0; // level << 8 | act at spawn
};

// The generators' exec (both object names run it); its SET parameters: the kind index (0 random), the
// tie to level 12's enable switch, the trophy roll.
void FishGeneratorExec(Task* generator);
void FishGeneratorExecB(Task* generator);
// The generator's live fish; the fish's destructor clears it.
Task*& GeneratorFishSlot(Task* generator);
Task* FishSpawn(Task* generator);
void FishInit(Task* fish);
void FishExec(Task* fish);
void FishDisplay(Task* fish);
void FishDestruct(Task* fish);

// The rolls at spawn.
void FishPickKind(int32_t n, Task* fish);
void FishRollScale(Task* fish);
void FishSizeClass(Task* fish);
void FishRollWeight(Task* fish);
