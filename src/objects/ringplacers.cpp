/*
 * Lays rings as child tasks for three kinds of placer and steps them from the placer's own exec.
 * For the two trails, InitLineRing and InitLineRingV turn the placement parameters into steps and
 * limits in MotionWork, then hand the task to an exec that waits for its switch, drops rings on a
 * beat, holds the finished trail and clears it before waiting again. The group ring places its
 * rings in one go and, after running them, records the finished ones as bits in its status entry.
 * The trails use userWord first as laying beat and then as hold time, so it must be zeroed at both
 * changes.
 */
#include "objects/ringplacers.h"

#include "lib3d/trig.h"
#include "objects/objectmath.h"
#include "objects/rings.h"
#include "objects/spriteeffects.h"
#include "objects/switches.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

// Line-ring modes; the bent line ring lays its arc and then its straight part.
enum : uint8_t { kLineWaiting = 0, kLineLaying = 1, kLineLaid = 2, kLineClearing = 3 };
enum : uint8_t { kBentWaiting = 0, kBentArc = 1, kBentStraight = 2, kBentLaid = 3, kBentClearing = 4 };
// Group-ring modes.
enum : uint8_t { kGroupSetUp = 0, kGroupRunning = 1, kGroupLeaving = 3, kGroupGone = 4 };

constexpr int16_t kLayFrames = 4;
constexpr int16_t kTrailFrames = 600;
constexpr int32_t kMaxTrailRings = 30;
// The base is added to the placement parameter, so a parameter of 0 gives an interval of 20. The
// minimum keeps a strongly negative parameter from making the interval zero or negative, since
// LayoutLineRing divides by it.
constexpr float kLineIntervalBase = 20.0f, kLineIntervalMin = 2.0f;
constexpr float kBentRadiusBase = 20.0f, kBentRadiusMin = 10.0f;
constexpr float kBentIntervalBase = 24.0f, kBentIntervalMin = 10.0f;
constexpr float kPi = 3.141592f;
constexpr int32_t kQuarterTurn = 0x4000;
// Ring indexes 0 to 7 are the eight bits of the status byte; a higher index would be lost in the
// 0xFF masks.
constexpr int32_t kMaxGroupIndex = 7;
constexpr int32_t kPatternCircle = 1;
constexpr float kSparkleRise = 0.05f, kSparkleScale = 0.8f;
constexpr int32_t kSparkleSpin = 910;

int32_t g_lineRingSparkle = 1;

// The line rings' MotionWork scratch: the step (line ring) in speed, the cursor in push, and the words.
enum : int {
    // Words 0 and 1 belong to the line ring, 2 to 7 to the bent one. The counts, the arc angle and
    // the angle step are read and written as integers (.i), the radius and the lengths as floats
    // (.f); mixing the two would reinterpret the bits.
    kWordRingCount = 0,
    kWordRingsLaid = 1,
    kWordRadius = 2,
    kWordInterval = 3,
    kWordArcAngle = 4,
    kWordArcLength = 5,
    kWordAngleStep = 6,
    kWordDistance = 7
};

int32_t SwitchNumber(const TaskWork* w) {
    return w->angle.x & 0xFF;
}

// A child ring at the point with all angles 0; null when no task is free.
Task* MakeChildRing(Task* parent, const VECTOR& at) {
    Task* ring = CreateChildTask(kTaskFlagTaskWork, ObjectRing, parent);
    if (ring == nullptr) return nullptr;
    ring->work->position = at;
    ring->work->angle = ANGLE3{0, 0, 0};
    // SetUpRing compares scale.x with its ground settings, so these zeros are input to the ring's
    // set-up and not mere clearing.
    ring->work->scale = VECTOR{0.0f, 0.0f, 0.0f};
    return ring;
}

void Sparkle(const VECTOR& at) {
    const VECTOR rise{0.0f, kSparkleRise, 0.0f};
    CreateSparkle(&at, &rise, kSparkleScale, kSparkleSpin);
}

void FreeChildTasksStubB(Task* task) {
    FreeChildTasks(task);
}

// Laid: the trail stays 600 frames, or until its last ring is taken.
bool TrailStays(Task* task) {
    TaskWork* w = task->work;
    ++w->userWord;
    // A trail for which no ring could be made has no child, so it ends on the first call.
    return w->userWord <= kTrailFrames && task->child != nullptr;
}

// The four-frame laying beat: true on the frames a ring is due.
bool LayBeat(TaskWork* w) {
    // A counter of 0 marks the due frame, so a beat started at 0 is due on calls 1, 5, 9 and so
    // on.
    const bool due = w->userWord == 0;
    if (++w->userWord >= kLayFrames) w->userWord = 0;
    return due;
}

void LayoutLineRing(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    const float interval = std::max(w->scale.z + kLineIntervalBase, kLineIntervalMin);
    const float x = w->scale.x, y = w->scale.y;
    VECTOR d{hxCos(w->angle.y) * x, y, hxSin(w->angle.y) * x};
    const float n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A zero span has no direction: the step becomes zero and the count below comes to 1, which
    // lays a single ring on the placer's position.
    const float k = n > 0.0f ? interval / n : 0.0f;
    m->speed = VECTOR{d.x * k, d.y * k, d.z * k};
    const float length = std::sqrt(x * x + y * y);
    // A span of 100 at interval 20 gives 100 / 20 + 1 = 6 rings, both ends included. The cap of 30
    // cuts a longer trail short; it does not widen the step.
    const auto count = static_cast<uint16_t>(static_cast<int32_t>(length / interval)) + 1;
    m->words[kWordRingCount].i = std::min(static_cast<int32_t>(count), kMaxTrailRings);
}

void ObjectLineRing(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    switch (w->mode) {
    case kLineWaiting:
        if (GetSwitchState(SwitchNumber(w)) != 0) {
            w->mode = kLineLaying;
            w->userWord = 0;
            m->words[kWordRingsLaid].i = 0;
            m->push = w->position;
        }
        break;
    case kLineLaying:
        if (!LayBeat(w)) break;
        // The count is tested before placing, so the end is noticed one beat after the last ring:
        // with 6 rings the seventh beat changes the mode.
        if (++m->words[kWordRingsLaid].i > m->words[kWordRingCount].i) {
            w->mode = kLineLaid;
            w->userWord = 0;
            break;
        }
        // When no task is free the cursor stays put and the next ring takes that spot. The attempt
        // has been counted all the same, so the trail comes out shorter but without a gap.
        if (MakeChildRing(task, m->push) != nullptr) {
            if (g_lineRingSparkle != 0) Sparkle(m->push);
            m->push = VECTOR{m->push.x + m->speed.x, m->push.y + m->speed.y, m->push.z + m->speed.z};
        }
        break;
    case kLineLaid:
        if (!TrailStays(task)) w->mode = kLineClearing;
        break;
    case kLineClearing:
        FreeChildTasks(task);
        w->mode = kLineWaiting;
        return;
    default:
        break;
    }
    // This follows the switch statement so that a ring laid this frame is already among the
    // children being run.
    if (w->mode != kLineWaiting && w->mode != kLineClearing) RunChildTasks(task);
}

// Works out a quarter circle followed by a vertical straight. With all parameters 0 the radius is
// 20, the interval 24 and the arc 31.4 long, so h is 2 rings on the arc.
void LayoutLineRingV(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    const float r = std::max(w->scale.x + kBentRadiusBase, kBentRadiusMin);
    float y = std::max(w->scale.y, 0.0f);
    float e = std::max(w->scale.z + kBentIntervalBase, kBentIntervalMin);
    const float f = r * kPi * 0.5f;
    const int32_t h = static_cast<int32_t>(f / e) + 1;
    if (h < kMaxTrailRings + 1) {
        // l is zero or negative: minus the distance by which the last arc step overshoots the arc.
        // In the example it is 31.4 - 48 = -16.6, so the straight part starts 16.6 up.
        const float l = f - e * static_cast<float>(h);
        if (h + static_cast<int32_t>((l + y) / e) > kMaxTrailRings)
            y = e * static_cast<float>(kMaxTrailRings - h) - l;
    } else {
        // An arc this long uses up the allowance alone, so its interval is stretched to a
        // thirtieth of it and the straight length dropped. Radius 200 at interval 10 has an arc of
        // 314.2 and h = 32, which gives an interval of about 10.5.
        e = f / static_cast<float>(kMaxTrailRings);
        y = 0.0f;
    }
    // ObjectLineRingV compares against scale.y to end the straight part, so the limited length has
    // to be stored back.
    w->scale.y = y;
    m->words[kWordRadius].f = r;
    m->words[kWordInterval].f = e;
    m->words[kWordArcLength].f = f;
    m->words[kWordAngleStep].i = static_cast<int32_t>(e * static_cast<float>(kQuarterTurn) / f);
}

// Unlike the line ring, the caller moves on even when no task was free, which leaves a gap at that
// spot.
void LayBentRing(Task* task, const VECTOR& at) {
    if (MakeChildRing(task, at) != nullptr) Sparkle(at);
}

void ObjectLineRingV(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    const float r = m->words[kWordRadius].f, e = m->words[kWordInterval].f, f = m->words[kWordArcLength].f;
    float& laid = m->words[kWordDistance].f;
    switch (w->mode) {
    case kBentWaiting:
        if (GetSwitchState(SwitchNumber(w)) != 0) {
            w->mode = kBentArc;
            w->userWord = 0;
            laid = 0.0f;
            m->words[kWordArcAngle].i = -kQuarterTurn;
        }
        break;
    case kBentArc: {
        if (!LayBeat(w)) break;
        const int32_t a = m->words[kWordArcAngle].i;
        // The arc's centre lies one radius above the end of the heading's start. At the first
        // angle, minus a quarter turn, the cosine is 0 and the sine -1, so the first ring sits on
        // the placer's position and the trail curves upwards from there.
        const float cy = w->position.y + r;
        const float c = hxCos(a) * r;
        LayBentRing(task, VECTOR{w->position.x + hxCos(w->angle.y) * c, cy + hxSin(a) * r,
                                 w->position.z - hxSin(w->angle.y) * c});
        m->words[kWordArcAngle].i = a + m->words[kWordAngleStep].i;
        laid += e;
        // The overshoot is carried over so that the spacing stays even round the corner: 48 laid
        // on an arc of 31.4 puts the first straight ring 16.6 above the arc's end. From here on
        // laid measures the straight part only.
        if (laid > f) {
            laid -= f;
            w->mode = kBentStraight;
            m->push = VECTOR{w->position.x + hxCos(w->angle.y) * r, cy + laid,
                             w->position.z - hxSin(w->angle.y) * r};
        }
        break;
    }
    case kBentStraight:
        if (!LayBeat(w)) break;
        LayBentRing(task, m->push);
        m->push.y += e;
        laid += e;
        // The length is checked after placing, so the straight part gets at least one ring.
        if (w->scale.y < laid) {
            w->mode = kBentLaid;
            w->userWord = 0;
        }
        break;
    case kBentLaid:
        if (!TrailStays(task)) w->mode = kBentClearing;
        break;
    case kBentClearing:
        FreeChildTasks(task);
        w->mode = kBentWaiting;
        return;
    default:
        break;
    }
    if (w->mode != kBentWaiting && w->mode != kBentClearing) RunChildTasks(task);
}

void SetUpLineRing(Task* task) {
    task->work->angle.z = 0;
    task->destructor = FreeChildTasksStubB;
}

// Group rings -------------------------------------------------------------------------------------------

// A child ring's bit in the group, in the low byte of its word user1.
uint8_t GroupBitOf(const Task* ring) {
    return static_cast<uint8_t>(ring->work->user1.u & 0xFF);
}

VECTOR GetGroupRingRowPosition(const TaskWork* w, int32_t j) {
    const float d = w->scale.y;
    // The offset depends on j alone: 5 gives +3d and 6 gives -3d. Collected rings therefore leave
    // holes and the others keep their places.
    const float offset = (j & 1) != 0 ? static_cast<float>((j + 1) / 2) * d : -static_cast<float>(j / 2) * d;
    const VECTOR v = TurnByAngles(w->angle, VECTOR{0.0f, 0.0f, offset});
    return VECTOR{w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
}

VECTOR GetGroupRingCirclePosition(const TaskWork* w, int32_t j) {
    const float d = w->scale.y;
    // The turn is divided by the unclamped parameter. With 6, ring 1 stands at 10922 of 65536
    // units and ring 6 completes the turn. A parameter of 0 does not reach this division, because
    // the set-up loop then has only j = 0, which it skips.
    const auto angle = static_cast<int32_t>(static_cast<float>(j) * 360.0f / w->scale.x * 65536.0f / 360.0f);
    const VECTOR v = TurnByAngles(w->angle, VECTOR{hxSin(angle) * d, 0.0f, hxCos(angle) * d});
    return VECTOR{w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
}

void MarkCollectedGroupRings(Task* task) {
    int32_t bits = GetSetStatusId(task);
    // A finished ring stays in its end mode until its next exec removes it, so this must look at
    // the children between those two runs. The old bits are kept, since rings collected earlier
    // are no longer in the list.
    for (Task* ring = task->child; ring != nullptr; ring = ring->next)
        if (ring->work != nullptr && ring->work->mode == kPlacedRingEnd) bits |= GroupBitOf(ring);
    SetSetStatusId(task, bits & 0xFF);
}

// False once a child ring is being removed by its own range-out (a collected ring frees itself too, but
// it has reached its finished mode first).
bool AreGroupRingsInRange(const Task* task) {
    for (const Task* ring = task->child; ring != nullptr; ring = ring->next)
        if (ring->exec == FreeTask && ring->work != nullptr && ring->work->mode != kPlacedRingEnd)
            return false;
    return true;
}

void SetUpGroupRing(Task* task) {
    TaskWork* w = task->work;
    task->destructor = FreeChildTasksStubB;
    const int32_t last = std::clamp(static_cast<int32_t>(w->scale.x), 0, kMaxGroupIndex);
    const auto pattern = static_cast<int32_t>(w->scale.z);
    const int32_t collected = GetSetStatusId(task);
    for (int32_t j = 0; j <= last; ++j) {
        VECTOR at{};
        if (pattern == kPatternCircle) {
            if (j == 0) continue;
            at = GetGroupRingCirclePosition(w, j);
        } else {
            at = GetGroupRingRowPosition(w, j);
        }
        if ((collected >> j & 1) != 0) continue;
        // If no task is free the ring is just absent; its status bit stays clear, so a later
        // set-up tries it again.
        if (Task* ring = MakeChildRing(task, at)) ring->work->user1.u = 1u << j;
    }
    w->mode = kGroupRunning;
}

} // namespace

// The step and count are worked out here once. ObjectLineRing does not recompute them, so changing
// the scale parameters or the heading afterwards has no effect on the trail.
void InitLineRing(Task* task) {
    SetUpLineRing(task);
    LayoutLineRing(task);
    task->exec = ObjectLineRing;
}

void InitLineRingV(Task* task) {
    SetUpLineRing(task);
    LayoutLineRingV(task);
    task->exec = ObjectLineRingV;
}

void SetLineRingSparkle(int32_t on) {
    g_lineRingSparkle = on != 0 ? 1 : 0;
}

void ObjectGroupRing(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kGroupSetUp:
        SetUpGroupRing(task);
        break;
    case kGroupRunning:
        RunChildTasks(task);
        MarkCollectedGroupRings(task);
        // One ring out of range takes the whole group with it. The marks are written just before,
        // so the status entry is up to date when the group goes.
        if (!AreGroupRingsInRange(task)) w->mode = kGroupLeaving;
        break;
    case kGroupLeaving:
        w->mode = kGroupGone;
        break;
    case kGroupGone: // the spawner makes it again, with the uncollected rings only
        DestroyTask(task);
        break;
    default:
        break;
    }
}
