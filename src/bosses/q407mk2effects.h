// The Q-407 mk2 battle's small effects: spark crackles, impact and explosion sprites near a point, the
// laser's smoke, light rays, sparkles drawn toward the charging bomb, spark bursts of swatted shots and
// the flame halos at the boss's two emitters. Random offsets come from the game generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct SpriteKey;
struct BeamVertexDesc;

// Halo states.
enum : int32_t {
    Q407Mk2HaloIdle = 0,
    Q407Mk2HaloFlare = 1,
    Q407Mk2HaloOff = 2,
    Q407Mk2HaloFlaring = 3,
};

// A 60-frame crackle of impact sprites around the followed point; null when no task could be had.
Task* CreateQ407Mk2SparkCrackle(const VECTOR* point);
void Q407Mk2ImpactNear(const VECTOR& point, float reach);
void Q407Mk2ExplosionNear(const VECTOR& point, float reach);
void Q407Mk2LaserSmoke(const VECTOR& origin, const VECTOR& direction);
void Q407Mk2LightRay(const VECTOR& point, float length);
// The same ray with its own sway limit.
void Q407Mk2LightRaySwaying(const VECTOR& point, float length, int32_t sway);
void Q407Mk2Sparkles(const VECTOR& point);
void Q407Mk2SparkBurst(const VECTOR& point);
void Q407Mk2DeflectBurst(const VECTOR& point);

// The two particle pools, made with the boss and freed by its destructor (each at most once): the
// sparkles drawn toward the charging bomb (100) and the sparks of swatted shots (20). Without its pool a
// burst shows nothing. The getters return the pool tasks or null.
void CreateQ407Mk2SparklePool();
void CreateQ407Mk2SparkPool();
void Q407Mk2FreeSparklePool();
void Q407Mk2FreeSparkPool();
Task* Q407Mk2SparklePool();
Task* Q407Mk2SparkPool();
// The bomb's sprite parts (a looping sequence), filled from the boss's list on first use.
const SpriteKey* Q407Mk2BombParts();
// Fills the bomb parts and the bomb trail's quad (its texture the boss list's entry 35), at boss
// creation; the trail's texture, colours and corner coordinates.
void Q407Mk2SetupTrailPart();
const BeamVertexDesc* Q407Mk2TrailPart();

// The halo at the two emitters (points and directions kept, read every frame); nothing while one
// exists.
void CreateQ407Mk2Halo(const VECTOR* points, const VECTOR* directions);
void Q407Mk2SetHaloState(int32_t state);
// The halo's state, size and level (-1 and 0 without a halo).
int32_t Q407Mk2HaloState();
float Q407Mk2HaloLevel();
void Q407Mk2FreeHalo();

// The glow shell over the body: the shell tree (null forgets it), glowing on or off, the per-frame
// fade and texture step, and its draw under the body's matrix.
void Q407Mk2GlowInit(OBJECT* shell);
void Q407Mk2SetGlow(bool on);
void Q407Mk2GlowUpdate();
void Q407Mk2GlowDraw();
float Q407Mk2GlowLevel();
