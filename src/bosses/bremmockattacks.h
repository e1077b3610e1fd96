// The BREMMOCK attack modes (the boss task's modes 4 to 7) and their projectiles: the jump across the
// yard that may scatter ten bombs, the mortar's salvo of three shells that land short, shorter and on
// target, the flame-thrower's swinging stream of fireballs (every second one armed while young), and the
// bombs dropped while walking, which explode where they come to rest or when attacked.
//
// Projectiles are tasks of their own with their records on the game heap; a projectile that cannot be
// made is skipped. Random numbers come from the game generator. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The steps of the attack modes (the TaskWork sub-mode byte); each ends in kBremmockExitStep.
enum : uint8_t {
    kBremmockJumpStart = 0,
    kBremmockJumpCrouch = 1,
    kBremmockJumpTakeOff = 2,
    kBremmockJumpFlight = 3,
    kBremmockJumpLand = 4,
};
enum : uint8_t {
    kBremmockMortarStart = 0,
    kBremmockMortarAimStart = 1,
    kBremmockMortarAim = 2,
    kBremmockMortarFire = 3,
};
enum : uint8_t { kBremmockFlameStart = 0, kBremmockFlameBurn = 1 };
enum : uint8_t { kBremmockBombsStart = 0, kBremmockBombsDrop = 1, kBremmockBombsEnd = 2 };
// The modes of a fire puff and a fireball (their work's mode byte): set up, then fly.
enum : uint8_t { kBremmockPuffStart = 0, kBremmockPuffPlay = 1 };
enum : uint8_t { kBremmockFireballStart = 0, kBremmockFireballFly = 1 };

void BremmockJumpMode(Task* boss);
void BremmockMortarMode(Task* boss);
void BremmockFlameMode(Task* boss);
void BremmockBombsMode(Task* boss);

// Projectiles.
Task* BremmockShellCreate(const VECTOR& at, int32_t heading, int32_t pitch, float speed);
Task* BremmockFireballCreate(const VECTOR& at, int32_t heading, int32_t pitch, float speed);
Task* BremmockBombCreate(const VECTOR& at, const VECTOR& velocity, uint32_t bounceKind);
void BremmockShellExec(Task* task);
void BremmockFireballExec(Task* task);
void BremmockBombExec(Task* task);

// The shell speed factor with `shotsLeft` shots left after this one: 1 - 0.13 x shotsLeft.
float BremmockSalvoFactor(int32_t shotsLeft);
// Whether the fireball of `life` frames left, armed or not, registers its collision.
bool BremmockFireballHurts(uint32_t armed, int32_t life);
// The fireballs' shared arming toggle back to its start (boss set-up).
void BremmockFireballToggleReset();
