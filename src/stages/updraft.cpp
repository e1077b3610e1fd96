/*
 * Pushes players upward while they stand inside a turned box. The first run of the exec settles
 * the placement values in place and ends; later runs test both players and keep a count of
 * unbroken frames for each in one word. That count decides between a zero push and a real one, and
 * GetUpdraftFrames reads it from outside. The set-up must come first, as the box test and the push
 * use the settled values unchecked.
 */
#include "stages/updraft.h"

#include "lib3d/trig.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "task.h"

namespace {

enum : uint8_t {
    kUpdraftSetUp = 0,
    kUpdraftRunning = 2,
};

constexpr int32_t kPowerMin = 1, kPowerMax = 8;
constexpr float kSizeMin = 10.0f, kSizeMax = 200.0f;
constexpr int32_t kFramesCap = 32;
constexpr int32_t kStillFrames = 2; // the first frames inside push nothing
constexpr float kClosing = 0.1f;
constexpr int32_t kPlayers = 2;

float ClampSize(float v) {
    // NaN falls to the smallest box
    return v >= kSizeMin ? (v <= kSizeMax ? v : kSizeMax) : kSizeMin;
}

// Higher bits are dropped before clamping: 0x105 gives 5, 0x100 gives 1 and 0xFF gives 8. The
// result is written back to angle x, where Lift reads it as the power.
int32_t PowerOf(const TaskWork* w) {
    const int32_t p = w->angle.x & 0xFF;
    return p < kPowerMin ? kPowerMin : (p > kPowerMax ? kPowerMax : p);
}

// The counters of the two players: bytes 0 and 1 of user1.
int32_t FramesOf(const TaskWork* w, int32_t n) {
    return static_cast<int32_t>(w->user1.u >> (8 * n) & 0xFF);
}
void SetFrames(TaskWork* w, int32_t n, int32_t frames) {
    const uint32_t shift = 8 * static_cast<uint32_t>(n);
    w->user1.u = (w->user1.u & ~(0xFFu << shift)) | static_cast<uint32_t>(frames) << shift;
}

void SetUp(TaskWork* w) {
    w->scale = {ClampSize(w->scale.x), ClampSize(w->scale.y), ClampSize(w->scale.z)};
    w->angle.x = PowerOf(w);
    w->user1.u = 0;
    w->mode = kUpdraftRunning;
}

// One frame outside sets the count back to 0, so the still frames apply again on return.
void Lift(TaskWork* w, int32_t n) {
    const TaskWork* p = PlayerTaskWorks[n];
    if (p == nullptr) return;
    if (!IsInsideUpdraft(w, p->position.x, p->position.y, p->position.z)) {
        SetFrames(w, n, 0);
        return;
    }
    const int32_t frames = FramesOf(w, n) < kFramesCap ? FramesOf(w, n) + 1 : kFramesCap;
    SetFrames(w, n, frames);
    if (frames <= kStillFrames) {
        // A zero push is still forced, so the player is already in the pushed state before the
        // lift begins.
        ForcePlayerPush(n, 0.0f, 0.0f, 0.0f);
        return;
    }
    const MotionWork* m = PlayerMotionWorks[n];
    const float rising = m != nullptr ? m->speed.y : 0.0f;
    // Power 8 against a rise of 3 pushes 0.5, and against a fall of 12 it pushes 2. A player
    // rising faster than the power gets a negative push, so the speed settles near the power.
    ForcePlayerPush(n, 0.0f, (static_cast<float>(w->angle.x) - rising) * kClosing, 0.0f);
}

} // namespace

bool IsInsideUpdraft(const TaskWork* box, float x, float y, float z) {
    const VECTOR& c = box->position;
    const float halfHeight = box->scale.y * 0.5f;
    if (y < c.y - halfHeight || y > c.y + halfHeight) return false;
    // Into the box's own frame: its x axis is (cos, 0, -sin) of the turn, its z axis (sin, 0, cos).
    const float dx = x - c.x, dz = z - c.z;
    const float s = hxSin(box->angle.y), k = hxCos(box->angle.y);
    // After a quarter turn the sine is 1 and the cosine 0, so along is -dz and across is dx: width
    // is then measured along world z.
    const float along = dx * k - dz * s;
    const float across = dx * s + dz * k;
    const float halfWidth = box->scale.x * 0.5f, halfDepth = box->scale.z * 0.5f;
    return along >= -halfWidth && along <= halfWidth && across >= -halfDepth && across <= halfDepth;
}

int32_t GetUpdraftFrames(const Task* task, int32_t n) {
    if (task == nullptr || task->work == nullptr || n < 0 || n >= kPlayers) return 0;
    return FramesOf(task->work, n);
}

void UpdraftExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode == kUpdraftSetUp) {
        SetUp(w);
        return;
    }
    for (int32_t n = 0; n < kPlayers; ++n)
        Lift(w, n);
}
