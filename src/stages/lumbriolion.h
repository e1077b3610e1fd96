// The lower area's lion statue ("O LION"): moving ground players stand on. When a player comes near its
// side pads rise and slam down in turn (each slam a ring of smoke, a gust that blows a grounded player
// away from the mouth point and a camera shake), then its centre part sinks, it roars, rests and rises
// again. The camera shake is a task of its own that ends once its shift and its motion have died down.
// Work: mode = state, subMode = pause frames left, userWord = frames in the state (held at 65535),
// userByte = flash counter (0-15), user1 = the lion record, user0 = its land node; the third record is
// the rider carry. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

#include "content/lumbriomech.h"
#include "lib3d/types.h"

struct Task;

enum : uint8_t {
    kLionRest = 0,
    kLionPadARises = 1,
    kLionPadASlams = 2,
    kLionPadBRises = 3,
    kLionPadBSlams = 4,
    kLionCentreSinks = 5,
    kLionCentreRises = 6,
};

struct LionRecord {
    VECTOR a, b, c; // the pads' and the centre part's offsets
    OBJECT nodes[kLionNodes];
    MODEL root; // empty, radius 320: roots the land tree
    OBJECT rootNode;
    float springA, springB, speedA, speedB;
};

inline constexpr float kLionWindReach = 250.0f;
inline constexpr float kLionWindStrength = 3.0f;

void LoadLumbrioLion(Task* task);
void InitLumbrioLion(Task* task);
void LumbrioLionExec(Task* task);
void LumbrioLionDisplay(Task* task);
void LumbrioLionDestroy(Task* task);
void LumbrioLionSmokeRing(Task* lion, int32_t count, const VECTOR* point, float radius, float size);
// The gust of a slam on side 0 (pad A) or 1 (pad B): a shake and a push away from that mouth point.
void LumbrioLionGust(Task* lion, int32_t side);
// A mouth point of the lion in the world.
VECTOR LumbrioLionMouth(const Task* lion, int32_t side);

// A shake of the camera when player 1 is within reach of the point (amplitude 1 - distance / reach); the
// task, or null when the player is out of reach or no task is free.
Task* StartCameraShake(const VECTOR* point, float reach, float speed);
void CameraShakeExec(Task* task);
