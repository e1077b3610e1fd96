// Two effects of the cutscenes: the expanding sphere shell (any number, handed to the script) and the
// explosion sequence (one at a time in a slot of its own, a task handle): a flash, a swelling shell that
// holds and shrinks away, and debris thrown at a steady beat, all timed by the explosion's rate. Every
// task is created on the event thread, so the end of the event deletes it too. Game thread only; no
// clock, no random numbers.
#pragma once

#include <cstdint>

struct OBJECT;
struct Task;

// Sphere effect modes (the TaskWork mode byte).
enum : uint8_t {
    SphereWaiting = 0,
    SphereRunning = 1,
    SphereFinished = 2,
};

// A waiting sphere at the point with its life (frames), growth and largest scale; null when no task
// could be made.
Task* EV_CreateSphereEffect(float x, float y, float z, int32_t life, float growth, float maxScale);
// Sets the task's mode byte (1 starts a sphere); nothing for null.
void EV_SetTaskWorkMode(Task* task, int32_t mode);
// Damping, scroll step and largest scale, taken only while the sphere waits.
void EV_SphereEffectSetParams(Task* task, float damping, int32_t scrollStep, float maxScale);
// The sphere's scale, alpha and the frames it has drawn (zeros for anything but a sphere).
struct SphereView {
    float scale;
    float alpha;
    int32_t drawn;
};
SphereView EV_SphereEffectView(const Task* sphere);

// The explosion at the point: rate divides its beats (8 frames to the shell, debris every 5 from 20, the
// end at 60; a rate of 0 or less counts as 1, the debris beat stays at least 1 frame), size scales its
// shell. A second explosion replaces the first.
void EV_CreateExplosion(float x, float y, float z, float rate, float size);
void EV_DeleteExplosion();
Task* EV_GetExplosion();
// The explosion's frame count, the frame its shell came (-1 before), the debris made and the frame of the
// first one (-1 before); zeros without an explosion. The shell's task (null without one).
struct ExplosionView {
    Task* task;
    int32_t frame;
    int32_t shellFrame;
    int32_t debris;
    int32_t firstDebris;
};
ExplosionView EV_ExplosionView();
Task* EV_GetExplosionShell();
// The shell's model; its first two meshes' texture coordinates scroll every frame the shell runs.
const OBJECT* EV_ExplosionShellObject();
