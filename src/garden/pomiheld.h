// A garden creature's reactions to the player's body: knocked back when damaged, touched, picked up,
// held (calm, crying, happy or asleep in the arms), set down or thrown. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// Task status bits the reactions read.
enum : uint16_t {
    kPomiStatusGround = 0x1,
    kPomiStatusDamaged = 0x4,
    kPomiStatusHeld = 0x1000,
};

// Steps of the routines after a throw or a hit (the behaviour's mode word): in the air (spinning, for the
// hit-back), landing, and lying on the ground until the countdown ends. The thrown and the fallen-hatch
// routines share them.
enum BhvLandingStep : uint16_t {
    kBhvLandingStart = 0,
    kBhvLandingSpin = 1,
    kBhvLandingFall = 2,
    kBhvLandingLying = 3
};
// Steps of the touched routine: the first reaction, the petted motions, the wait after them, the end.
enum BhvTouchedStep : uint16_t {
    kBhvTouchedStart = 0,
    kBhvTouchedReact = 1,
    kBhvTouchedPetted = 2,
    kBhvTouchedAfter = 3,
    kBhvTouchedLeft = 4,
};
int32_t al_bhvhitback(Task* task);
int32_t al_bhvthrown(Task* task);
int32_t al_bhvfallenhatch(Task* task);
int32_t al_bhvtouched(Task* task);
int32_t al_bhvheldstart(Task* task);
int32_t al_bhvheldcalm(Task* task);
int32_t al_bhvheldcry(Task* task);
int32_t al_bhvheldhappy(Task* task);
int32_t al_bhvheldsleep(Task* task);
// The step every held routine runs each frame: holding, the hunger check, and the let-go.
void al_heldstep(Task* task);
// A worn head decoration falls off as an item.
void al_dropheaddecoration(Task* task);
