// Garden eggs: a creature record of type 1 lives as a small physical object that lies, rolls, can be
// picked up, shaken, set down or thrown, and hatches into a creature, leaving its shell behind as a hat.
// A gentle hatch raises the newborn's KINDNESS alleles and lowers its AGRESSIVE ones; a broken egg does
// the reverse. Draws use the garden generator. Game thread only.
#pragma once
#include "lib3d/types.h"

#include <cstdint>
#include <string>

struct Task;
struct PomiRecord;

// Egg modes (the task's mode byte).
enum : uint8_t {
    kEggResting = 0,
    kEggRolling = 1,
    kEggHeld = 2,
    kEggWobbling = 3,
    kEggHatching = 4,
    kEggHatchingOther = 6,
    kEggBroken = 8,
    kEggDone = 9,
};
// Creation kinds.
enum : int32_t {
    kEggKindPlain = 0,
    kEggKindSmall = 1,
    kEggKindRebirth = 2,
    kEggKindDelayed = 3,
};

struct EggWork {
    uint32_t kind;
    int32_t shakeState;
    int32_t shakesLeft;
    int32_t spare;
    float phase;
    int32_t hatchTimer;
    float grow;
    float squash;
    float squashSpeed;
    int32_t collisionDelay;
};

// Makes an egg: genes (164 bytes, may be null) go into the record; record null: a private one with random
// genes; copy: a private copy of the record. Null when no task can be made.
Task* al_createegg(const uint8_t* genes, PomiRecord* record, int32_t copy, const VECTOR* position,
                   int32_t kind);
// Turns the egg's record into a creature task (the egg leaves its slot table).
Task* al_hatchpomi(Task* egg);
// The egg's state and record (null for a task that is no egg).
EggWork* al_geteggwork(const Task* task);
PomiRecord* al_geteggrecord(const Task* task);
// The frame trace's egg field: "egg=N" and, with an egg, ",MODE,X,Y,Z" of the first.
std::string FormatEggTraceField();
