// The freezing bombs of the water creature's sixth form and what supplies them: for character 0 the
// bomb dropper, a hover vehicle that follows player 1 over the deck and drops free bombs (never more
// than six alive); for character 3 a ring of six bombs that circles the creature and is refilled from
// above. A bomb wakes when player 1 comes near, burns a fuse that spreads frost, and flies off when
// struck; one that reaches the walking creature's mouth, or that the creature inhales, freezes it.
// Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

inline constexpr int32_t kNyru6MaxBombs = 6;
inline constexpr int32_t kNyru6RingSlots = 6;
inline constexpr uint8_t kNyru6FreeBomb = 0xFF;

// Bomb states (the bomb TaskWork's mode byte).
enum : uint8_t {
    kNyru6BombFalling = 0,
    kNyru6BombNewWalk = 1,
    kNyru6BombWalk = 2,
    kNyru6BombWaking = 3,
    kNyru6BombFuse = 4,
    kNyru6BombWait = 5,
    kNyru6BombLeave = 6,
    kNyru6BombFlying = 8,
    kNyru6BombLying = 9,
    kNyru6BombExplode = 10,
};

// Modes of the bomb dropper: descending, aiming at player 1, chasing, climbing away, away.
enum Nyru6DropperMode : uint8_t {
    kNyru6DropperDescend = 0,
    kNyru6DropperAim = 1,
    kNyru6DropperChase = 2,
    kNyru6DropperClimb = 3,
    kNyru6DropperAway = 4,
};
// Modes of the bomb ring and of the frost.
enum Nyru6RingMode : uint8_t { kNyru6RingSetUp = 0, kNyru6RingTurning = 1 };
enum Nyru6FrostMode : uint8_t { kNyru6FrostGrow = 0, kNyru6FrostHold = 1, kNyru6FrostFade = 2 };

// The bomb record (the bomb work's user0).
struct Nyru6BombRecord {
    uint8_t animationMode; // 0: the bomb runs its own animation
    int16_t current;
    int16_t next;
    int16_t fuse;
    int16_t timer;
    int32_t frost;
    float frame;
};

// The supply's share of the battle's globals.
struct Nyru6BombSupply {
    int16_t count; // live bombs
    Task* slots[kNyru6RingSlots];
    VECTOR spots[kNyru6RingSlots];
    Task* ring;
    Task* dropper;
    uint8_t dropFlag;
    int16_t awayCounter;
    int32_t ringAngle;
};
extern Nyru6BombSupply Nyru6Bombs;

void Nyru6DropperLoad(Task* task);
void Nyru6DropperExec(Task* task);
void Nyru6DropperDisplay(Task* task);
// Drops one free bomb from the dropper (character 0 only; never in mode 1 or with six alive).
void Nyru6DropBomb();
void Nyru6BombRingExec(Task* task);
void Nyru6BombLoad(Task* task);
void Nyru6BombExec(Task* task);
void Nyru6ThrownBombExec(Task* task);
void Nyru6BombDisplay(Task* task);
void Nyru6BombDestroy(Task* task);
// Puts a bomb 225 or more from the arena centre back on that circle at its own bearing.
void Nyru6KeepInArena(TaskWork* bomb);
void Nyru6BombPuff(TaskWork* bomb);
Task* Nyru6CreateFrost(const float pos[3], int32_t counter);
void Nyru6FrostExec(Task* task);
void Nyru6FrostDisplay(Task* task);
void Nyru6IceFloorExec(Task* task);
void Nyru6BombSparksExec(Task* task);
void Nyru6LiftPlayerExec(Task* task);
// The bomb record of a bomb task, null for anything else.
Nyru6BombRecord* GetNyru6BombRecord(const Task* task);
