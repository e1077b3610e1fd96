// The city's carried objects: the mannequin ("O MANNEQUIN"), the pomi card ("O POMICARD"), the real and
// the fake egg ("O REALEGG", "O FAKEEGG") and the key blocks ("O KEYBLOCK") with their loose keys. Each
// lies under the loose-object physics until player 1 takes hold of it (TaskWork flag 0x1000), tells the
// player core what it is while carried (the carry type), and, dropped, vanishes after 1800 frames (the
// card and the eggs) so that the SET manager may place it again. An egg dropped on the stand spot of
// area 0 sits there and sets event flag 3; both keys put into their blocks set story flag 454.
//
// TaskWork: mode = state (Carried* below), userWord = frames lying since the drop, userByte = the eggs'
// landing-sound mark, subMode = the eggs' seated mark, value = carry type, user0.p = the object's model.
//
// Determinism: game thread only; frames count logic steps.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t {
    kCarriedLying = 0,
    kCarriedDropped = 1,
    kCarriedHeld = 2,
    kCarriedInert = 3,
    kCarriedRemove = 6
};
// An egg's sub-mode: away from the egg seat, or set on it.
enum : uint8_t { kEggOffSeat = 0, kEggOnSeat = 1 };
enum : uint8_t { KeyBlockComplete = 0, KeyBlockWaiting = 1 };
enum : uint8_t { kKeySetUp = 0, kKeyLying = 2, KeyHeld = 3 };

inline constexpr int32_t kCarryMannequin = 12, kCarryPomiCard = 33, kCarryRealEgg = 5, kCarryFakeEgg = 6;
inline constexpr int32_t kDroppedFrames = 1800;
inline constexpr int32_t kEggSeatFlag = 3;
inline constexpr int32_t kFirstBlockFlag = 0;
inline constexpr int32_t kBlocksDoneFlag = 454;
inline constexpr int32_t kEggsGoneFlag = 79;
inline constexpr uint16_t kHeldFlag = 0x1000;

void MannequinLoad(Task* task);
void MannequinExec(Task* task);
void PomiCardLoad(Task* task);
void RealEggLoad(Task* task);
void FakeEggLoad(Task* task);
void CarriedExec(Task* task);
void KeyBlockLoad(Task* task);
void KeyBlockExec(Task* task);
void BlockKeyExec(Task* task);

// True when an egg at (x, y, z) in the area sits on the stand spot: area 0, within 5 horizontally of
// (428.5, 677.5) and below height 17.
bool IsOnEggSeat(int32_t area, float x, float y, float z);
// 1 while the real-egg-lost mark is set (a dropped real egg timed out).
int32_t RealEggLost();

// What the city's carried things share: whether player 1's task runs (its exec is set), and the clearing
// of the keep bit of the task's placed-object entry.
bool CityPlayerRuns();
void CityClearKeep(Task* task);
