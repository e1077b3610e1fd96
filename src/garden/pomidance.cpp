/*
 * Lets creatures notice an activity through collision: a signal is a task that registers a sphere
 * on each run until its life runs out, and others find it as a hit. al_startdance picks a known
 * dance, sets it as the behaviour and puts a dance signal in front of the dancer. Dancers and
 * watchers alike poll for such a signal and wind down once none is near, so the signal's life sets
 * the length of the dance. A creature's signal is held in its effectTask, which al_createsignal
 * fills and SignalDestroy clears.
 */
#include "garden/pomidance.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "garden/genes.h"
#include "garden/pomicourt.h"
#include "garden/pomiface.h"
#include "garden/pomigeom.h"
#include "garden/pomimotion.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int32_t kSignalLevel = 2;
// Has to equal kHitKindSignal, the kind that al_findhit is asked for; otherwise neither dances nor
// mating calls would be noticed.
constexpr uint32_t kSignalCollisionKind = 3;
constexpr float kDanceSignalSize = 20.0f;
constexpr float kDanceSignalAhead = 8.0f;
constexpr int32_t kDanceLifeBase = 1800;
constexpr float kDanceLifeSpan = 2401.0f;
constexpr int32_t kEyesDance = 4;
constexpr bool kShowSignals = false; // the garden's debug display switch, off in the shipped tuning
// Turns angle units, 65536 to a full turn, into radians for std::sin and std::cos.
constexpr float kAngleToRad = 6.283184f / 65536.0f;

// position is a copy, so a signal does not follow its owner. frames counts down only while lifeOn
// is set, and owner is null for a free signal.
struct SignalWork {
    VECTOR position;
    float size;
    int32_t value;
    int32_t lifeOn;
    int32_t frames;
    Task* owner;
};

SignalWork* Signal(const Task* t) {
    return t != nullptr && t->work4 != nullptr ? static_cast<SignalWork*>(t->work4->words[0].p) : nullptr;
}

void SignalDestroy(Task* task) {
    SignalWork* s = Signal(task);
    if (s == nullptr) return;
    // Clears the owner's pointer only if it still names this signal, so a newer one that has taken
    // its place is kept. This must come before the work is freed, as the owner is read from it.
    if (PomiWork* w = al_getpomiwork(s->owner); w != nullptr && w->effectTask == task)
        w->effectTask = nullptr;
    GameFree(s);
    task->work4->words[0].p = nullptr;
}

void SignalDisplay(Task*) {
    if (!kShowSignals) return;
    SetMaterialARGB(0.25f, 0.0f, 0.0f, 1.0f);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
}

void SignalExec(Task* task) {
    SignalWork* s = Signal(task);
    if (s == nullptr) return;
    if (s->lifeOn != 0) {
        // A life of 1 ends on the first run, before the sphere is registered; a life of n
        // registers it n - 1 times.
        if (--s->frames <= 0) {
            DestroyTask(task);
            return;
        }
    }
    task->work->position = s->position;
    RegisterTaskCollision(task);
    SignalDisplay(task);
}

// Builds owned and free signals alike. The destructor is set only once the work exists, so a
// failed allocation just frees the bare task. A null position puts the signal at the origin.
Task* MakeSignal(Task* owner, int32_t kind, const VECTOR* position, float size, int32_t value,
                 int32_t lifetime) {
    constexpr uint16_t kFlags = kTaskFlagTaskWork | kTaskFlagWork4;
    Task* task = owner != nullptr ? CreateChildTask(kFlags, SignalExec, owner)
                                  : CreateTask(kFlags, kSignalLevel, SignalExec);
    if (task == nullptr) return nullptr;
    auto* s = static_cast<SignalWork*>(GameCalloc(1, sizeof(SignalWork)));
    if (s == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    task->work4->words[0].p = s;
    task->destructor = SignalDestroy;
    task->display = SignalDisplay;
    s->position = position != nullptr ? *position : VECTOR{};
    s->size = size;
    s->value = value;
    s->owner = owner;
    task->work->position = s->position;
    CollisionShape sphere{};
    // The kind is stored in eight bits, so it must lie within 0 to 255; the dance's 166 and the
    // mating call's 171 do.
    sphere.attr = static_cast<uint8_t>(kind);
    sphere.form = ShapeSphere;
    sphere.a = size;
    CreateCollision(task, &sphere, 1, kSignalCollisionKind);
    // Has to follow the storing of the work, since al_setsignallife does nothing for a task
    // without it.
    al_setsignallife(task, lifetime);
    return task;
}

bool DanceNear(Task* task) {
    return al_findhit(task, kHitKindSignal, kSignalDance) != nullptr;
}

// A dance's common frame: eyes on entry; done once a frame has run and no dance signal is near.
bool DanceOver(Task* task, PomiWork* w) {
    // Raises tally, so each dance must make its own first-run test of tally == 0 before calling
    // this. The first run never ends the dance, which leaves a new signal time to be registered
    // and found.
    if (w->bhv.tally == 0) al_seteyesfix(task, kEyesDance);
    return w->bhv.tally++ > 0 && !DanceNear(task);
}

int32_t Pick4(const int32_t (&motions)[4], const float (&upTo)[4]) {
    const float r = al_random();
    for (int i = 0; i < 4; ++i)
        if (r < upTo[i]) return motions[i];
    return motions[3];
}

// Shared by both watching routines. A negative other means that first is always used; otherwise
// each has an even chance.
int32_t Watch(Task* task, int32_t first, int32_t other, int32_t after) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    switch (w->bhv.mode) {
    case kBhvWatchStart:
        al_setmotion(task, other >= 0 && al_random() >= 0.5f ? other : first, 0);
        al_seteyesfix(task, kEyesDance);
        al_setmouthfix(task, 3);
        // At least 300 to 600 frames of watching for a draw below 1, even if the dance ends
        // sooner.
        w->bhv.timer = 300 + static_cast<int32_t>(al_random() * 301.0f);
        w->bhv.mode = kBhvWatchWatching;
        return kBhvContinue;
    case kBhvWatchWatching:
        // The timer falls on each run, but when it has run out the creature goes on watching for
        // as long as a dance signal is near.
        if (--w->bhv.timer <= 0 && !DanceNear(task)) {
            al_setmotion(task, after, 0);
            // The closing motion is held for 180 to 300 frames, and then the behaviour ends.
            w->bhv.timer = 180 + static_cast<int32_t>(al_random() * 121.0f);
            w->bhv.mode = kBhvWatchClosing;
        }
        return kBhvContinue;
    default:
        return --w->bhv.timer <= 0 ? kBhvNext : kBhvContinue;
    }
}

// The position here is the dance number that al_knowsdance is asked about, so the order must match
// the creature's known dances.
constexpr PomiRoutine kDanceTable[kDances] = {al_bhvdance1, al_bhvdance2, al_bhvdance3, al_bhvdance4,
                                              al_bhvdance5};

} // namespace

Task* al_createsignaltask(int32_t kind, const VECTOR* position, float size, int32_t value, int32_t lifetime) {
    return MakeSignal(nullptr, kind, position, size, value, lifetime);
}
Task* al_createsignalplain(int32_t kind, const VECTOR* position, float size, int32_t lifetime) {
    return MakeSignal(nullptr, kind, position, size, 0, lifetime);
}
Task* al_createsignal(Task* owner, int32_t kind, const VECTOR* position, float size, int32_t lifetime) {
    PomiWork* w = al_getpomiwork(owner);
    Task* s = MakeSignal(owner, kind, position, size, 0, lifetime);
    if (s != nullptr && w != nullptr) {
        // The old effect task is destroyed only after the new signal exists, so a failed creation
        // leaves it running. A creature keeps one such task: a dance signal replaces a mating call
        // and the other way round.
        if (w->effectTask != nullptr) DestroyTask(w->effectTask);
        w->effectTask = s;
    }
    return s;
}
void al_setsignallife(Task* signal, int32_t frames) {
    SignalWork* s = Signal(signal);
    if (s == nullptr) return;
    s->lifeOn = frames >= 1 ? 1 : 0;
    s->frames = frames;
}

int32_t al_startdance(Task* task) {
    if (DanceNear(task)) return 0;
    int32_t known[kDances];
    int32_t n = 0;
    for (int32_t i = 0; i < kDances; ++i)
        if (al_knowsdance(task, i) != 0) known[n++] = i;
    if (n == 0) return 0;
    // The remainder keeps a draw of exactly 1 inside the list. With three known dances, a draw of
    // 0.7 gives 2 and a draw of 1 gives 3 % 3 = 0.
    const int32_t pick = known[static_cast<int32_t>(al_random() * static_cast<float>(n)) % n];
    al_setbehavior(task, kDanceTable[pick]);
    const float a = static_cast<float>(task->work->angle.y) * kAngleToRad;
    // The centre lies 8 ahead and the sphere reaches 20, so the dancer's own position is inside
    // it.
    const VECTOR at{task->work->position.x + kDanceSignalAhead * std::sin(a), task->work->position.y,
                    task->work->position.z + kDanceSignalAhead * std::cos(a)};
    al_createsignal(task, kSignalDance, &at, kDanceSignalSize,
                    kDanceLifeBase + static_cast<int32_t>(al_random() * kDanceLifeSpan));
    return 1;
}

int32_t al_bhvdance1(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    // Draws a new motion at each motion end, all four equally likely; the same one can come up
    // again.
    if (w->bhv.tally == 0 || al_ismotionend(task) != 0)
        al_setmotion(task, Pick4({372, 374, 376, 378}, {0.25f, 0.5f, 0.75f, 1.0f}), 0);
    return DanceOver(task, w) ? kBhvNext : kBhvContinue;
}
int32_t al_bhvdance2(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    // As in the first dance but uneven: 380 and 382 come up 35 times in a hundred each, 384 and
    // 385 15 times each.
    if (w->bhv.tally == 0 || al_ismotionend(task) != 0)
        al_setmotion(task, Pick4({380, 382, 384, 385}, {0.35f, 0.7f, 0.85f, 1.0f}), 0);
    return DanceOver(task, w) ? kBhvNext : kBhvContinue;
}
int32_t al_bhvdance3(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    // One motion is set for the whole dance, and only DanceOver ends it.
    if (w->bhv.tally == 0) al_setmotion(task, 390, 0);
    return DanceOver(task, w) ? kBhvNext : kBhvContinue;
}
int32_t al_bhvdance4(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.tally == 0)
        al_setmotion(task, 391, 0);
    else if (al_ismotionend(task) != 0 && al_random() < 0.1f)
        al_setmotion(task, 392, 0);
    return DanceOver(task, w) ? kBhvNext : kBhvContinue;
}
int32_t al_bhvdance5(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    // The figure: 315 until a 0.3 draw at its end, then 317, 318 twice, 319, 320 and back to 315.
    static constexpr int32_t kFigure[] = {315, 317, 318, 318, 319, 320};
    static constexpr uint16_t kOpeningFigure = 0, kFirstCycleFigure = 1; // steps (indexes into kFigure)
    if (w->bhv.tally == 0) {
        al_setmotion(task, kFigure[0], 0);
        w->bhv.mode = kOpeningFigure;
    } else if (al_ismotionend(task) != 0) {
        if (w->bhv.mode == kOpeningFigure) {
            // A draw of 0.3 or more leaves the step at 0, so 315 is set again.
            if (al_random() < 0.3f) w->bhv.mode = kFirstCycleFigure;
        } else {
            // From step 5 the sum 6 % 6 gives 0, the opening step, where the draw decides again
            // how long 315 repeats.
            w->bhv.mode = static_cast<uint16_t>((w->bhv.mode + 1) % 6);
        }
        al_setmotion(task, kFigure[w->bhv.mode], 0);
    }
    return DanceOver(task, w) ? kBhvNext : kBhvContinue;
}
int32_t al_bhvwatchdance1(Task* task) {
    return Watch(task, 388, 63, 576);
}
int32_t al_bhvwatchdance2(Task* task) {
    // With -1 there is no second motion, so 386 is used without a draw.
    return Watch(task, 386, -1, 577);
}
