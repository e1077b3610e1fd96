// The flying pieces and smoke puffs that the breaking objects of levels 10 and 12 share: a debris piece's
// physics steps (gravity gathered through the frame, a move with horizontal friction, a bounce, a flat
// floor), its random look from the broken object's materials, its draw, and each level's smoke puff in
// its own smoke sprite type. Game thread only; random values come from the game's generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct MotionWork;
struct SpriteTask;
struct SpritePool;
struct SpriteEffectParams;

// Friction (horizontal speed lost per frame, as a fraction) and restitution (share of the y speed kept,
// reversed, at a bounce).
struct DebrisPhysics {
    float friction;
    float restitution;
};
inline constexpr DebrisPhysics kDebrisDefaultPhysics{0.02f, 0.6f};
inline constexpr float kDebrisGravity = 0.08f;
inline constexpr float kDebrisFloorLift = 0.1f;
// TaskWork flag: the piece was on the floor at its last DebrisLand.
inline constexpr uint16_t kDebrisOnFloor = 0x1;
inline constexpr int32_t kDebrisModels = 4;

// Where a piece keeps its state: the bounce count in userByte, the material in user0, the model in user1;
// the physics in the MotionWork's first word, the floor height in its last word.
inline constexpr int32_t kDebrisFloorWord = 7;

// The physics pointer := physics, or the shared default when null.
void SetDebrisParams(Task* task, const DebrisPhysics* physics);
// Pending acceleration y -= 0.08.
void DebrisGravity(TaskWork* work, MotionWork* motion);
// Takes the pending acceleration and clears it; friction on x and z only; position += velocity.
void DebrisMove(TaskWork* work, MotionWork* motion);
// v.y := -restitution x v.y.
void DebrisBounce(TaskWork* work, MotionWork* motion);
// Clears the floor flag; below the floor height the piece sits 0.1 above it with the flag set.
void DebrisLand(TaskWork* work, MotionWork* motion);
// A random model of the level's four and a random material of the source; nothing for a null source.
void PickDebrisPiece(TaskWork* work, const MODEL* source);
// Draws the piece's model with its material under the caller's matrix; nothing unless both are set.
void DrawDebrisPiece(TaskWork* work);

// Level 10's own sprite types past its targets' burst: the smoke, the robots' warning light, the drums'
// spark (16 frames) and the wall pieces' sparkle.
inline constexpr int32_t kDrummetSmokeSprite = 1, kDrummetLightSprite = 2, kDrummetSparkSprite = 3,
                         kDrummetSparkleSprite = 4;
// The pool of level 10's sprite type, or null when the level's pools are not made.
SpritePool* GetDrummetSpritePool(int32_t type);
// Queues frame `frame` of level 10's sprite type at the point: white, additive, drawn 32 nearer than
// it lies, then the default material colour again. Nothing when the type is missing.
void DrawDrummetGlint(int32_t type, const VECTOR& at, int32_t frame, float scale);

// A smoke puff of level 10's or level 12's smoke type placed from the record (the puff keeps a copy of
// it); nothing when the level's pool is missing or empty.
void CreateDrummetSmoke(const SpriteEffectParams* params);
void CreateCobbrithSmoke(const SpriteEffectParams* params);
// The puff's step: ends once its frame passes 7; grows, drifts and rises by its record.
void StageSmokeUpdate(SpriteTask* puff, SpritePool* pool);
