// The save point ("O SAVE POINT", also listed as "O Save Point"): a gate of two posts. Player 1 running
// through it stores the restart point (its own position and heading and the stage clock), the posts
// spin with the runner's speed and tilt down, three sparkles fall, and the stored time shows for five
// seconds. Once passed it stays passed for the act, also after a restart. Game thread only.
#pragma once

#include <cstdint>

struct Task;

// The save point's own record (game heap, first word of its fourth work record).
struct SavePointWork {
    int32_t tilt = 0; // X rotation of both posts: 0x4000 upright, 0 lying
    int32_t spin = 0; // Y rotation: post A turns by +spin, post B by -spin
    int32_t angleZ = 0;
    int32_t tiltSpeed = 0;
    int32_t spinSpeed = 0;
    Task* postA = nullptr;
    Task* postB = nullptr;
    int32_t showTime = 0; // frames left of the time display
    int16_t sparkles = 0;
};

// Modes of the save point.
enum : uint8_t { kSavePointStart = 0, kSavePointWaiting = 1, kSavePointSpinning = 2, kSavePointPassed = 3 };

// The exec named by both object-list names.
void ObjectSavePoint(Task* task);

// The save point's record, or null.
SavePointWork* GetSavePointWork(const Task* task);
