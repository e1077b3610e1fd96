// The lake of level 17: a rippling surface players can stand on that sinks under them, the lake floor
// below which player 1 is lost, thirteen leaf platforms that sink when the boss bumps them and tilt under
// a player, reeds riding the ripples, and the water effects the boss throws: ripples, travelling waves
// (at most 5 at once), wake rings (at most 21) and spray. The water lies at height 20.0.
//
// Random numbers come from the game generator (host::rand); nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct SpriteRecord;
struct Task;
struct TaskWork;

inline constexpr int32_t kNyru4Platforms = 13;
inline constexpr uint8_t kNyru4NoPlatform = 13;
inline constexpr int32_t kNyru4MaxWaves = 5;
inline constexpr int32_t kNyru4MaxWakes = 21;
inline constexpr int32_t kNyru4RippleSources = 16;
inline constexpr float kNyru4PlatformHeight = 22.0f;
inline constexpr float kNyru4SurfaceRest = -5.0f;
// The platforms' places (x, z).
extern const float kNyru4PlatformPlaces[kNyru4Platforms][2];

// Platform modes.
enum : uint8_t { Nyru4LeafStart = 0, Nyru4LeafFloat = 1, Nyru4LeafSink = 2, Nyru4LeafRise = 3 };

// The battle's effect state.
struct Nyru4LakeState {
    float surfaceLevel; // -1 hidden to 0 shown
    float lightLevel;
    uint8_t waves;
    uint8_t wakes;
    uint8_t lastPlatform; // 13 when none
    Task* water;
    Task* platforms[kNyru4Platforms];
};
extern Nyru4LakeState Nyru4Lake;

// Made once by the boss's first frame.
void Nyru4CreateWater();
void Nyru4CreateFloor();
void Nyru4CreatePlatforms();
// The first free of the sixteen ripple sources takes the point; none free, nothing.
void Nyru4AddRipple(const VECTOR& point);
// A wave at (x, 20, z) moving by the velocity each frame (none: still), while fewer than 5 live.
Task* Nyru4SpawnWave(const VECTOR& point, const VECTOR* velocity);
// A wake ring at (x, 20, z) with the heading, while fewer than 21 live.
Task* Nyru4SpawnWake(const VECTOR& point, int32_t heading);
void Nyru4SpawnSpray(const VECTOR& point);
// The 32-frame fade toward the shown surface (1) or away from it (0).
void Nyru4StartWaterFade(int32_t shown);
// 1 when player 1 is Kipo flying or Brudo in action class 7.
int32_t Nyru4IsPlayerAirborne();
void Nyru4ClearEffectCounts();
void Nyru4InitSprites();
SpriteRecord* Nyru4SparkleSprite();
// The lake's glowing sprites: additive, grey at `shade`, at the work's position facing the camera (a
// matrix pushed); Nyru4EndGlow pops it and puts the material and blending back.
void Nyru4BeginGlow(const TaskWork* w, float shade);
void Nyru4EndGlow();
// Player 1 knocked back and up (1.2 each, in its own frame).
void Nyru4BouncePlayer1();
// The lake surface task's height (it rests at -5.0 and sinks under a standing player 1).
float Nyru4SurfaceHeight();
