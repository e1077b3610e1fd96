// Level 6's link registry: the objects of the deck that must find each other (the scripted cannons, the
// numbered targets they shoot at and the other objects that enter themselves) each take an entry naming
// their TaskWork with a kind, an id and flag bits; and the small runner task that steps up to five
// scripts at once, each a step routine with a table of steps. Game thread only; nothing random.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

inline constexpr int32_t kLinkEntries = 100;
inline constexpr int32_t kLinkScriptSlots = 5;

// Entry flag bit 0: the active entry that the cannons react to; the other bits belong to the objects.
inline constexpr uint8_t kLinkActive = 0x1;
// Entry kinds named here: a target and a scripted cannon; other kinds belong to the objects.
inline constexpr uint8_t kLinkTarget = 4, kLinkCannon = 8;
// Entry state bit 0: this cannon's script has been started.
inline constexpr uint8_t kLinkScriptStarted = 0x1;

// What a linked shell's landing calls on the owner of the entry it was aimed at.
using LinkLandingRoutine = void (*)(const VECTOR* position, const VECTOR* velocity, TaskWork* owner);

struct LinkEntry {
    TaskWork* owner; // null: free
    LinkLandingRoutine routine;
    uint8_t id;
    uint8_t flags;
    uint8_t kind;
    uint8_t state;
};

// A script's step routine: done (not 0) moves the script to its next step; clearing *keep ends it.
using LinkStepRoutine = int32_t (*)(const void* steps, int32_t step, int32_t* keep);

// Takes the first free entry for the work (routine, id, flags, kind and state cleared; the caller fills
// them); the first registration of the stage empties the table and the slots and creates the runner.
// Null when all 100 are in use. When the runner cannot be created the entry is still given, and the
// table is never emptied again while the stage's objects hold entries.
LinkEntry* RegisterLinkEntry(TaskWork* work);
// Frees the entry: 1 when it was in use, else 0 (also for null).
int32_t ClearLinkEntry(LinkEntry* entry);
// The first entry in use with flag bit 0 set, or null.
LinkEntry* FindFlaggedLinkEntry();
// The first entry in use with the kind, (flags AND mask) = (value AND mask) and the id, or null.
LinkEntry* FindLinkEntryById(uint8_t kind, uint8_t value, uint8_t mask, uint8_t id);
// The first entry in use with the kind and masked flags whose owner lies within a of the point in x and
// z and within b in y, or null.
LinkEntry* FindLinkEntryNear(uint8_t kind, const VECTOR* point, float a, float b, uint8_t value,
                             uint8_t mask);
// Among the entries in use with the kind and exactly these flags whose owner lies within s of the point
// in x and z and below it, the lowest (ties: the earlier entry), or null.
LinkEntry* FindLinkEntryBelow(uint8_t kind, const VECTOR* point, float s, uint8_t flags);
// Puts the routine and its table into the first free slot at step 0: 1; 0 when the five are busy or the
// routine is null.
int32_t StartLinkScript(LinkStepRoutine routine, const void* steps);
// 1 while the runner task exists.
int32_t LinkRunnerExists();
