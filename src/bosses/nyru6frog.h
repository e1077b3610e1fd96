// The frog that swims inside the water creature's sixth form, the target of character 7: it swims a
// path inside the moving body, can be reached only outside its first phase, takes fright at a lure that
// comes near without hooking it (each fright widens its alarm and slows it), struggles on the line once
// hooked, and landing it within 25 of player 1 ends the battle. Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// Frog modes.
enum : uint8_t { kNyru6FrogSetUp = 0, kNyru6FrogFree = 1, kNyru6FrogHooked = 2, kNyru6FrogDone = 3 };
// Answers of Nyru6FrogCheckLure.
enum : int32_t { Nyru6LureNothing = 0, Nyru6LureFright = 1, Nyru6LureHooked = 2 };
// Fishing state bits the frog sets.
inline constexpr uint16_t kNyru6FishStruggling = 0x8;
inline constexpr uint16_t kNyru6FishLanded = 0x400;
inline constexpr int32_t kNyru6FishingAction = 35;

// The frog's share of the battle's globals.
struct Nyru6FrogState {
    int8_t catchStage; // 0 to 2, only grows
    int8_t phase;      // 0 to 3
    int16_t phaseTimer;
    int32_t swimA, swimB;
};
extern Nyru6FrogState Nyru6Frog;

void Nyru6FrogExec(Task* task);
void Nyru6FrogDisplay(Task* task);
int32_t Nyru6FrogCheckLure(TaskWork* frog);
void Nyru6FrogSwim(Task* task);
void Nyru6FrogTurn(Task* task);
void Nyru6FrogAnimate(Task* task);
void Nyru6FrogWriggle(Task* task);
void Nyru6FrogFollowLure(Task* task);
void Nyru6FrogCaught(Task* task);
// The alarm radius of the current stage (10, 15, 20) and the swimming factor (3, 1, 0).
float Nyru6FrogAlarmRadius();
float Nyru6FrogSwimFactor();
