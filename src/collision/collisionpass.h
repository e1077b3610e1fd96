// The collision pass: during the task exec pass objects register their records in the list of their kind;
// right after it the game core's logic step runs RunCollisionPass, which tests the registered records
// against each other in a fixed order of kinds, records contacts, applies damage and push-outs, fills the
// near-target lists of players 1 and 2 and empties the kind lists again. Objects read their contacts in
// the next step (hitquery.h) before they register again.
//
// Fixed global lists, no allocation. The order of tests depends only on the order of registration; no
// clock, no random numbers.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;
struct CollisionInfo;

inline constexpr int kCollisionKindCount = 10;

// Enters the work's record into this step's list of its kind, after clearing its contacts (kind-0
// records in the garden places, levels 39 to 42, keep theirs until the pass starts). 1 when entered; 0
// when the work has no record, its task is being freed, the kind is above 9 or its list is full. Objects
// call it once per step after reading their contacts and moving.
int32_t RegisterCollision(TaskWork* work);
// RegisterCollision of the task's work.
int32_t RegisterTaskCollision(Task* task);

// Empties the kind and near-target lists, resets the hit iterator and sets the up axis to +Y. Called by
// the stage start before any object runs.
void InitCollisionLists();

// The pass over this step's registrations; the kind lists are empty afterwards. Called by LogicStep right
// after the task exec pass.
void RunCollisionPass();

// Up axis of the body tests: 0 -X, 1 +X, 2 -Y, 3 +Y (the game's), 4 -Z, 5 +Z.
inline constexpr uint32_t kCollisionUpPlusY = 3;
void SetCollisionUpAxis(uint32_t axis);
uint32_t GetCollisionUpAxis();

// This step's registered records of kind 2 or 3 (the enemies), in registration order; the count goes to
// *count. Null with count 0 for other kinds. Valid until the pass ends.
CollisionInfo* const* GetRegisteredEnemyInfos(int32_t kind, int32_t* count);

// A candidate of a near-target list: a near-target record's work within 100 units of the player at the
// last pass, with the squared distance of the two positions.
struct NearTarget {
    TaskWork* partner;
    float distSq;
};

// Player 1's (player 0) or player 2's (player 1) near-target list of the last pass: the marked list holds
// candidates whose id byte is 11, the other list all others. The entry after the last has a null partner;
// the count goes to *count. Null with count 0 for other players. The player core reads them.
const NearTarget* GetNearTargets(int32_t player, bool marked, int32_t* count);
