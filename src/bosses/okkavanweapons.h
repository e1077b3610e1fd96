// The OKKAVAN machine's weapons and their effects: laser shots aimed at the floor ahead of player 1
// (doing nothing where the floor is gone), impact bursts with scorch marks, muzzle flashes, the wave beam
// from the three rear vents and the homing wave ball it ends in, the explosion burst with its rays and
// ring, the final blast of three energy columns, and the red or white tint of the stage light (one
// red-tint task at a time owns the light). All are tasks with the battle's extra record; every display
// draws nothing while frames are skipped. Randomness from the game generator. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// Laser kinds.
enum : int32_t { OkkavanLaserSpike = 0, OkkavanLaserSide = 1, OkkavanLaserStrafe = 2 };

// The modes of the weapon and light tasks (their work's mode byte).
enum : uint8_t { kOkkavanLaserStart = 0, kOkkavanLaserReach = 1, kOkkavanLaserTrail = 3 };
enum : uint8_t { kOkkavanImpactStart = 0, kOkkavanImpactPlay = 1 };
enum : uint8_t { kOkkavanBallStart = 0, kOkkavanBallGrow = 1, kOkkavanBallChase = 2, kOkkavanBallFlyOff = 3 };
enum : uint8_t { kOkkavanBlastWait = 0, kOkkavanBlastColumn = 1 };
enum : uint8_t { kOkkavanGlowStart = 0, kOkkavanGlowPulse = 1, kOkkavanGlowFade = 2 };
enum : uint8_t { kOkkavanFlashStart = 0, kOkkavanFlashRise = 1, kOkkavanFlashTop = 2, kOkkavanFlashFall = 3 };
enum : uint8_t { kOkkavanHitFlashStart = 0, kOkkavanHitFlashFade = 1 };

// The burst descriptor (eleven words).
struct OkkavanBurstDesc {
    const VECTOR* position;
    uint32_t flags; // bit 0: keep an own copy of the position; bit 1: the collision follows it
    int32_t rayStart, rayEnd;
    float rayStrength;
    uint32_t rayColour;
    int32_t ringStart, ringGrowthEnd, ringShrinkStart, ringFadeEnd;
    float ringGrowth;
};

Task* OkkavanCreateLaserShot(const VECTOR* point, int32_t kind);
Task* OkkavanCreateImpact(const VECTOR* point);
Task* OkkavanCreateMuzzleFlash(const VECTOR* point, const ANGLE3* angles);
Task* OkkavanCreateMuzzleGlow(const VECTOR* point, const ANGLE3* angles);
// Sets the beam-active byte.
Task* OkkavanCreateWaveBeam(const VECTOR* point, const ANGLE3* angles);
Task* OkkavanCreateWaveBall(const VECTOR* point);
Task* OkkavanCreateFinalBlast(const VECTOR* point);
// Null (nothing made) when the task or its record could not be had.
Task* OkkavanCreateBurst(const OkkavanBurstDesc* desc);
// The battle's burst: rays for 60 frames, a ring growing for 40, shrinking from 60, gone at 90.
const OkkavanBurstDesc& OkkavanBattleBurst();

// The red-tint tasks.
Task* OkkavanCreateHitFlash();
Task* OkkavanCreateDefeatGlow();
Task* OkkavanCreateImpactFlash();

// The light set of the battle (level 22, act 0, kind 0), found when the boss starts.
void OkkavanFindLightSet();
void OkkavanSetLightTint(float r, float g, float b);
void OkkavanSetRedTint(int32_t level);
