// The jungle field's carried puzzle pieces: the keys of the field's locks ("O HANDY KEY", one per kind),
// the plunger switch that breaks cages open ("O KILL SWITCH") and the stand that releases an egg ("O EGG
// STAND"); the key-holder slots and the carried-switch slot the field's locks and digging spots read,
// the lock and cage lists their objects fill, and the per-character lock and cage flags.
//
// Determinism: game thread only; frames count logic steps.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kJDKeyKinds = 4;
inline constexpr int32_t kJDCages = 2;
inline constexpr float kJDLockReachSq = 1600.0f; // a key released within 40 of a lock
inline constexpr float kJDCageReachSq = 3600.0f; // the plunger within 60 of a cage
inline constexpr int32_t kJDLooseFrames = 1800;  // a key, switch or egg left lying this long goes

// One key-holder slot: the registered key of the kind and whether it sits in its lock.
struct JDKeySlot {
    Task* key;
    uint8_t placed;
};
JDKeySlot* JDKeyHolder(int32_t kind); // null outside 0-3
// Clears the four key-holder slots and the carried-switch slot (the master task, at field start).
void JDClearKeySlots();
Task* JDCarriedSwitch();

// The lock and cage lists (one lock per kind, two cages), filled by the field's lock and cage objects.
void JDSetLockTask(int32_t kind, Task* lock);
Task* JDLockTask(int32_t kind);
void JDSetCageTask(int32_t id, Task* cage);
Task* JDCageTask(int32_t id);

// The lock flag of player 1's character for a kind (0 where it has no lock), its cage flags.
int32_t IsLockOpen(int32_t kind);
int32_t IsCageFlagSet(int32_t id);
void SetCageFlag(int32_t id, int32_t value);
// The lock flag number of a character and kind (-1 none).
int32_t JDLockFlag(int32_t character, int32_t kind);

// A key's kind from its parameter: truncated and clamped to 0-3.
int32_t JDKeyKind(float parameter);

// What the last key release or plunger press said (0 none, else one of these); for the checks.
enum : int32_t {
    kJDSaidNothing = 0,
    kJDSaidFits = 1,
    kJDSaidNoFit = 2,
    kJDSaidCageOpened = 3,
    kJDSaidCageDone = 4,
    kJDSaidNoCage = 5,
};
int32_t JDLastPieceMessage();

// The object-list loaders.
void JDHandyKeyLoad(Task* task);
void JDKillSwitchLoad(Task* task);
void JDEggStandLoad(Task* task);
