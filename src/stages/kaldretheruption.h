// Level 5's erupting crater "O Erupt" and its effects: it waits for player 0 within 100, swells for 15
// frames with a red glow, bursts (eight lava blobs fanned away from the player, the expanding shock
// sphere, the player made to look at it) and then flows: the lava column rises to 100 under a roar,
// with debris, embers and a blob toward the player every 16 frames. Also the flying pieces' draw that the
// crater launch's rocks share. Random values come from the game generator, never the clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct MotionWork;
struct SpritePool;
struct SpriteTask;
struct Task;

// Modes of a lava blob: set-up, flying, bouncing on the ground, sinking.
enum LavaBlobMode : uint8_t {
    kLavaBlobSetUp = 0,
    kLavaBlobFlying = 1,
    kLavaBlobBouncing = 2,
    kLavaBlobSinking = 3
};
struct TaskWork;

// The eruption's modes and flow phases.
enum : uint8_t { kEruptSetup = 0, kEruptWait = 1, kEruptSwell = 2, kEruptBurst = 3, kEruptFlow = 4 };
enum : uint8_t { kFlowStart = 0, kFlowRising = 1, kFlowFull = 2 };
// Sub-modes of the swell (its first frame, then growing) and modes of the burst's shock wave.
enum : uint8_t { kSwellStart = 0, kSwellGrowing = 1 };
enum : uint8_t { kShockSetUp = 0, kShockSpreading = 1 };
// The eruption's MotionWork words: the crater tint (red, green, blue), the rise speed, the column
// height, the sparks' spin angle.
enum : int {
    EruptTintRed = 0,
    EruptTintGreen = 1,
    EruptTintBlue = 2,
    EruptRise = 3,
    EruptColumn = 4,
    EruptSpin = 5
};
inline constexpr float kEruptionWakeRange = 100.0f;
inline constexpr float kEruptionColumnTop = 100.0f;
inline constexpr int32_t kLavaBlobLife = 240;

// "O Erupt": loader and exec (default range-out), display, and the flow phase.
void EruptExec(Task* task);
void DrawEruptionObject(Task* task);
void EruptionFlow(MotionWork* motion, TaskWork* work, Task* task);
// The modes' routines.
void EruptionWaitPlayer(TaskWork* work);
void EruptionSwell(MotionWork* motion, TaskWork* work);
void EruptionBurst(TaskWork* work);
void DrawEruption(const MotionWork* motion, const TaskWork* work);
// A smoke puff from emitter 0-2.
void CreateEruptionSmoke(const TaskWork* work, int32_t emitter);
// A bouncing lava blob (level 3 task; bounce count in userByte, frame counter in userWord; MotionWork
// speed the velocity, words 0-2 the spins, word 3 the last sampled ground). Null when no task is free.
Task* CreateLavaBlob(const VECTOR* velocity, const VECTOR* position, float size);
void LavaBlobExec(Task* task);
// The shock sphere (radius in user0, growth in user1): grows from 10 toward 42 over 31 frames.
void EruptionShockExec(Task* task);
void CreateEruptionSpark(Task* eruption);
void EruptionSparkUpdate(SpriteTask* sprite, SpritePool* pool);
void CreateEruptionDebris(Task* task);
void EruptionDebrisExec(Task* task);
void DrawEruptionDebris(Task* task);
// Draws a flying rock or blob (its object in user1, size in scale.x).
void DrawFlyingPiece(Task* task);
