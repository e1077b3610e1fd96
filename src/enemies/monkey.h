// "E SARU": the bomb-throwing monkey. It lives on a circle around a point, hops around it, turns to a
// player and throws a bomb with a burning fuse or a spike ball; the thrown items are its children and go
// with it. A bomb left alone explodes 272 frames after the throw, a spike ball at its first landing; a
// blast that hits a player makes the monkey taunt instead of throwing for the next 600 frames. Random
// values come from the game generator.
#pragma once
#include <cstdint>

struct Task;

// The loader the object list names, the exec and display it installs.
void SaruLoad(Task* task);
void SaruExec(Task* task);
void SaruDisplay(Task* task);
// The thrown item: its first exec (the set-up), then its exec.
void SaruItemLoad(Task* task);
void SaruItemExec(Task* task);
// The blast sphere (level 5) an exploding item starts.
void BlastSphereExec(Task* task);

// Monkey modes.
enum : uint8_t {
    kSaruIdle = 0,
    kSaruIdleMotion = 1,
    kSaruIdle2 = 2,
    kSaruTurnForward = 3,
    kSaruHopForward = 4,
    kSaruTurnBack = 5,
    kSaruHopBack = 6,
    kSaruAim = 7,
    kSaruThrow = 9,
    kSaruTaunt = 10,
    kSaruDeath = 12,
};
// Thrown item modes and kinds.
enum : uint8_t {
    kSaruItemFlight = 0,
    kSaruItemFuseEnd = 1,
    kSaruItemBlast = 2,
    kSaruItemGone = 3,
};
enum : uint8_t {
    SaruItemBomb = 0,
    SaruItemSpike = 1,
    SaruItemNone = 2,
};
