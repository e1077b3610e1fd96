// A task that runs first in every logic step's exec pass: after the cutscene thread's turn and before any
// character's own step, so it sees Torvo's pose and the sound queue exactly as the scene's turn left them
// (the frame after, his own ground step levels the tilt an end phase gave him).
//
//     endprobe::Start();            // once the stage stands; a task-pool reset forgets it
//     endprobe::g_frame = n;        // the test's frame number, copied into each sample
//     ...
//     endprobe::Stop();
//     EXPECT_TRUE(endprobe::EndsInPose(endFrame, at, angles, nudge));
#pragma once
#include "collision/collision.h"
#include "event/event.h"
#include "lib3d/types.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace endprobe {

// The exec pass runs level 8 first, and a new task goes to the head of its list.
inline constexpr int kFirstLevel = 8;

struct Sample {
    int32_t frame = 0;  // g_frame at the pass
    bool torvo = false; // player 1 exists; the pose is 0 otherwise
    VECTOR pos = {};
    ANGLE3 angle = {};
    int32_t sounds = 0; // busy sound-queue entries
    bool skip = false;  // a skip of the scene was taken (it holds the fade-in from then on)
    // Torvo and the character in slot 2: kNoCast without one, else 1 when a shape of his has the push-off
    // bit (his collision is off).
    int32_t torvoPushOff = -1, castPushOff = -1;
};

inline constexpr int32_t kNoCast = -1;
inline constexpr int32_t kCastSlot = 2;
inline constexpr uint8_t kPushOffBit = 0x10;

inline int32_t PushOff(const TaskWork* w) {
    if (w == nullptr) return kNoCast;
    const CollisionInfo* c = w->collision;
    if (c == nullptr || c->shapes == nullptr) return 0;
    for (int32_t i = 0; i < c->shapeCount; ++i)
        if ((c->shapes[i].push & kPushOffBit) != 0) return 1;
    return 0;
}

inline std::vector<Sample> g_samples;
inline int32_t g_frame = 0;
inline Task* g_task = nullptr;

inline int32_t BusySounds() {
    int32_t busy = 0;
    for (int32_t n = 0; n < kSoundQueueSize; ++n)
        busy += GetSoundRequest(n).framesLeft != 0 ? 1 : 0;
    return busy;
}

inline void Exec(Task*) {
    Sample s;
    s.frame = g_frame;
    s.sounds = BusySounds();
    s.skip = EV_HoldsFadeIn() != 0;
    s.torvoPushOff = PushOff(PlayerTaskWorks[0]);
    s.castPushOff = PushOff(PlayerTaskWorks[kCastSlot]);
    if (const TaskWork* torvo = PlayerTaskWorks[0]) {
        s.torvo = true;
        s.pos = torvo->position;
        s.angle = torvo->angle;
    }
    g_samples.push_back(s);
}

inline void Start() {
    g_samples.clear();
    g_frame = 0;
    g_task = CreateTask(0, kFirstLevel, Exec);
    KeepTaskPointer(&g_task);
}

inline void Stop() {
    if (g_task != nullptr && IsTaskLive(g_task)) FreeTask(g_task);
    g_task = nullptr;
}

inline float Distance(const VECTOR& a, const VECTOR& b) {
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return std::sqrt(x * x + y * y + z * z);
}

// The first pass sampled at frame `from` or later that shows Torvo within `nudge` of `at` with exactly
// these angles (as the task holds them), or null. Give `from` as the scene's end (the skip's press, or a
// played scene's last frames): only the pass just after the end phase placed him shows the pose it gives,
// since his own step changes the tilt in the same pass.
inline const Sample* EndPass(int32_t from, const VECTOR& at, const ANGLE3& angle, float nudge) {
    for (const Sample& s : g_samples)
        if (s.frame >= from && s.torvo && Distance(s.pos, at) <= nudge &&
            (s.angle.x & 0xFFFF) == (angle.x & 0xFFFF) && (s.angle.y & 0xFFFF) == (angle.y & 0xFFFF) &&
            (s.angle.z & 0xFFFF) == (angle.z & 0xFFFF))
            return &s;
    return nullptr;
}
inline bool EndsInPose(int32_t from, const VECTOR& at, const ANGLE3& angle, float nudge) {
    return EndPass(from, at, angle, nudge) != nullptr;
}

// The first frame, at `started` or later, in which the skip was taken; `otherwise` when none was. (A press
// is taken at the scene's next wait that reads the pads: not while a recorded input feeds them.)
inline int32_t SkipFrame(int32_t started, int32_t otherwise) {
    for (const Sample& s : g_samples)
        if (s.frame >= started && s.skip) return s.frame;
    return otherwise;
}

// The largest step Torvo makes between two passes sampled at frame `from` or later.
inline float LargestStepFrom(int32_t from) {
    float largest = 0.0f;
    for (size_t i = 1; i < g_samples.size(); ++i) {
        const Sample &a = g_samples[i - 1], &b = g_samples[i];
        if (b.frame < from || !a.torvo || !b.torvo) continue;
        const float step = Distance(a.pos, b.pos);
        if (step > largest) largest = step;
    }
    return largest;
}

// The fewest busy sound-queue entries of the passes sampled at frame `from` or later.
inline int32_t FewestSoundsFrom(int32_t from) {
    int32_t fewest = kSoundQueueSize + 1;
    for (const Sample& s : g_samples)
        if (s.frame >= from && s.sounds < fewest) fewest = s.sounds;
    return fewest;
}

// The most busy sound-queue entries of the passes sampled before frame `before`.
inline int32_t MostSoundsBefore(int32_t before) {
    int32_t most = 0;
    for (const Sample& s : g_samples)
        if (s.frame < before && s.sounds > most) most = s.sounds;
    return most;
}

} // namespace endprobe
