// The explosion flash: a glowing sphere that swells, hurts what it touches while it is followed (flag
// bit 1), may send out light rays and explosion sprites between its light frames, then shrinks and
// fades. The BREMMOCK battle uses it for its bombs, shells and tanks; the OKKAVAN and Q-407 mk2 battles
// run flashes of the same kind. Also the yard's three explosive tanks and the debris they leave.
//
// Records come from the game heap (a flash whose record cannot be had is not made). Random numbers come
// from the game generator. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

enum : uint32_t {
    FlashCopyPosition = 0x1, // the flash stays where it was made
    FlashFollow = 0x2,       // follows the position and registers its collision (it hurts)
};

struct ExplosionFlashParams {
    const VECTOR* position;
    uint32_t flags;
    int32_t lightStart, lightEnd;
    float lightStrength;
    uint32_t lightColour;
    int32_t growStart, growEnd;
    int32_t fadeStart;
    int32_t end;
    float radius;
};

struct ExplosionFlash {
    int32_t frame;
    VECTOR ownPosition;
    int32_t lightStep;
    int32_t lightPhase;
    float lightValue;
    float radius;
    float growth;
    float fade;
    ExplosionFlashParams params;
};

// A flash task (level 4); null when the task or its record could not be had.
Task* CreateExplosionFlash(const ExplosionFlashParams* params);
void FlashExec(Task* task);
// One explosion sprite near the flash, sized by its light phase.
void SpawnFlashExplosionSprite(Task* flash);
// The same for a flash-like effect of another battle that keeps its own record: the sprite near the
// centre, sized by the light phase.
void SpawnFlashExplosionSpriteAt(const VECTOR& centre, int32_t lightPhase);

// The blast the shells and tanks (radius 25 over frames 0..20, fading from 40 to 60) and the bombs
// (radius 35 over 0..30, fading from 60 to 70) make: copied and followed.
Task* BremmockSmallBlast(const VECTOR& at);
Task* BremmockBombBlast(const VECTOR& at);

// Tank states.
enum : uint8_t {
    kBremmockTankStart = 0,
    kBremmockTankStanding = 1,
    kBremmockTankFuse = 2,
    kBremmockTankBlast = 3,
    kBremmockTankBurning = 4
};
inline constexpr int32_t kBremmockTanks = 3;
// The three tanks of the yard (boss set-up).
void BremmockTanksCreate();
void BremmockTankExec(Task* task);
void BremmockTankPieceExec(Task* task);
