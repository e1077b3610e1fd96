// The jungle field's locks and the doors and floor plate the story opens: the keyhole blocks that turn a
// carried key in ("O LOCK", one working lock per kind), the sliding doors of the first lock and of the
// island ("O YORREL DOOR", "O ISLAND DOOR"), the doors that play their opening motion ("O KALDRETH DOOR",
// "O GRAUVIK DOOR") and the plate that sinks under a player ("O SAND SWITCH").
//
// Determinism: game thread only; frames count logic steps.
#pragma once
#include <cstdint>

struct Task;

// The locks' models in the field's object table: per kind three objects from kJDLockObjects + 3 x kind,
// the drawn keyhole block, its land model and its keyhole plate.
inline constexpr int32_t kJDLockObjects = 128;
inline constexpr int32_t kJDLockObjectsPerKind = 3;

// The kind a lock takes: 1 and 2 from a shared lock state of 1 and 2, kind 0 from 3, otherwise its own
// parameter (truncated and clamped to 0-3).
int32_t JDLockKindFor(uint8_t lockState, float parameter);
// The shared lock state the field's set-up starts with for a character: 3 (every lock reads as kind 0,
// as the last story's clearing scene leaves it) for the lead character in the last story once that
// scene has been seen, else 0 (each lock its own kind).
uint8_t JDFieldLockStateFor(int32_t character, bool lastStory, bool clearingSeen);
// Sets FieldLockState from player 1's character, the story flags and the seen scenes (the field's set-up).
void JDSetupFieldLockState();

// Writes the lock flag of player 1's character for the kind (nothing when it has none); the first
// lock's flags of Torvo, Kipo and Dunmo also set their door's flag.
void SetLockOpen(int32_t kind, int32_t value);

// The object-list loaders.
void JDLockLoad(Task* task);
void JDYorrelDoorLoad(Task* task);
void JDIslandDoorLoad(Task* task);
void JDKaldrethDoorLoad(Task* task);
void JDGrauvikDoorLoad(Task* task);
void JDSandSwitchLoad(Task* task);
