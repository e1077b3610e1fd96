// The water creature's gems, the ring of puddles it leaves when it collapses, its cyan light, model
// fades and pulses, the task that keeps a point inside the arena, the two task-creation routines of its
// battles, the delayed-music task and the shared effect matrix.
//
// Random numbers come from the game generator (host::rand); nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct NyruBody;
struct Task;
struct TaskWork;
using TaskFunc = void (*)(Task*);

inline constexpr int32_t kNyruGemSlots = 7;
inline constexpr int32_t kNyruPuddleMax = 16;

// Gem states (the gem task's mode byte).
enum : uint8_t {
    kNyruGemStart = 0,
    kNyruGemAppear = 1,
    kNyruGemCircle = 2,
    kNyruGemReturn = 3,
    kNyruGemFade = 4
};

// The body's scale on its three axes.
void NyruSetScale(NyruBody* body, float x, float y, float z);
// A sound at the work's position, and one that follows the work (priority 1).
void NyruSound(int32_t id, TaskWork* w);
// The battle's end: the fog goes (when frames are drawn).
void NyruFogOff();
void NyruFollowSound(int32_t id, TaskWork* w);

// Starts the gem of the slot (0 to 6) at the point, which it follows; the slot's previous gem is freed
// first. Null when the slot is out of range or no task was free.
Task* NyruStartOrb(const float* point, int32_t slot);
// Every gem that exists and is not fading already returns home.
void NyruReleaseOrbs();
// Empties the seven slots.
void NyruOrbSlotsClear();
// The gem task of a slot, null when empty.
Task* NyruOrbInSlot(int32_t slot);
void NyruOrbExec(Task* task);

// The puddle ring.
struct NyruPuddleRing {
    uint8_t count;
    VECTOR offset[kNyruPuddleMax];
    float size[kNyruPuddleMax];
};
extern NyruPuddleRing NyruPuddles;
// Places min(n, 16) puddles around the centre's position (the second argument is not read).
void NyruPuddlesInit(TaskWork* centre, int32_t ignored, int32_t n);
// Draws the ring relative to the current matrix, gathered at the centre until the body outgrows 0.75,
// or spread by the factor.
void NyruDrawPuddlesShrink(int32_t ignored, const NyruBody* body);
void NyruDrawPuddlesSpread(int32_t ignored, const NyruBody* body, float factor);

// Light slot 2 cyan, and off again.
void NyruSetLight();
void NyruClearLight();

// Every material of every listed node's model (the list ends with null) gets alpha enabled and
// alpha byte trunc(alpha x 255).
void NyruSetModelAlpha(OBJECT** list, float alpha);
// A child task of the parent fades the list from `from` to `to` over `frames` frames (at least 1).
Task* NyruStartAlphaFade(Task* parent, OBJECT** list, float from, float to, int32_t frames);
// A task that pulses the node's scale between 0.85 and 1.15 every 32 frames.
Task* NyruStartNodePulse(OBJECT* node);

// CreateTask(2, level, exec) (or CreateChildTask(flags, exec, parent)) at the position of `from`'s work.
Task* NyruCreateTaskAt(int32_t level, TaskFunc exec, Task* from);
Task* NyruCreateChildTaskAt(int32_t flags, TaskFunc exec, Task* parent);

// A task that keeps the point inside the circle (x and z) for as long as it lives.
Task* NyruStartArenaLimit(float* point, const float centre[3], float radius);
void NyruArenaLimitExec(Task* task);
// Ends an arena-limit task on its next turn; nothing when the task is no longer one.
void NyruEndArenaLimit(Task* task);

// The delayed-music task's exec: the music index in the work's mode byte, the frames in its s16 word.
void NyruDelayedMusicExec(Task* task);

// The shared effect matrix: unit, translated to the work's position or to the point raised by height.
void NyruSetEffectMatrixAtTask(const TaskWork* work);
void NyruSetEffectMatrixAt(const float point[3], float height);
const MATRIX& NyruEffectMatrix();
