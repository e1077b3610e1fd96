// Level 12's rotary keys and what follows them: the crank "O KAITENKEY" that character 5 turns with the
// stick at its handle (it counts full turns each way in its KeyTurnRecord of CobbrithState), its meter
// "O KAITENMETER", the shutters "O GATE2" (one step per turn, open once risen 6) and "GATE13" (open at
// exactly three turns one way and one the other), and the lift "O KAITENASHIBA" that carries its own key
// and player 0. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;
struct HandleLink;

enum : uint8_t { KaitenKeySetup = 0, KaitenKeyRunning = 1 };
enum : uint8_t { KaitenMeterSetup = 0, KaitenMeterRunning = 1 };
// The gates' modes (the set-up runs from the object-list routine).
enum : uint8_t { kKeyGateFollow = 0, kKeyGateCombination = 1, kKeyGateOpening = 2, kKeyGateOpen = 3 };
enum : uint8_t { KeyLiftFollow = 0 };

inline constexpr int32_t kKeyTurnSound = 308;
inline constexpr float kKeyGateStep = 2.8f, kKeyGateOpenRise = 6.0f, kKeyGateSpeed = 0.2f;
inline constexpr float kKeyLiftStep = 10.0f, kKeyLiftUp = 0.5f, kKeyLiftDown = 0.75f;
inline constexpr int32_t kMeterBarMax = 5;

// "O KAITENKEY": object-list routine and exec; its destructor clears the key's record.
void KaitenKeyExec(Task* task);
void KaitenKeyInit(Task* task);
void KaitenKeyStep(Task* task);
void ClearKeyTurnRecord(Task* task);
// The key's step once player 0 stands at its handle, with the handle link of the frame (null: not
// character 5, nothing happens): no turning writes a break into the ring, else the stick's angle turns
// the crank and the counts past their maxima drop to 0.
void KaitenKeyApply(Task* task, const HandleLink* link);
// Whether player 0 stands at the key's handle: its offset turned into the key's frame within
// -5 < x < 5 and 3 < z < 10.
bool IsPlayerAtKey(const TaskWork* key);
// Enters the crank angle's quadrant into the key's record and counts a turn (sound 308) when the last
// four quadrants make one; ids are masked to 0..7.
void UpdateKeyTurns(int32_t angle, int32_t keyId);
// The record's right (increasing quadrants) and left turns; ids are masked to 0..7.
void GetKeyTurnCounts(int32_t keyId, int32_t* right, int32_t* left);

// "O KAITENMETER": object-list routine and exec. The bar for a count (clamped to 0..5).
void KaitenMeterExec(Task* task);
float KaitenMeterBar(int32_t count);

// "O GATE2", "GATE13": object-list routines (the set-up; the gate stays when the range-out test
// removed it); both then run KeyGateExec with KeyGateDisplay.
void KeyGate2Init(Task* task);
void KeyGate13Init(Task* task);
void KeyGateExec(Task* task);
void KeyGateDisplay(Task* task);

// "O KAITENASHIBA": object-list routine, exec and display; the destructor frees the key, then the land.
void KeyLiftInit(Task* task);
void KeyLiftExec(Task* task);
void KeyLiftDisplay(Task* task);
