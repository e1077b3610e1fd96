/*
 * Plays the imitated animal actions as state machines on the shared behaviour block: kMimicEnter
 * starts a motion and draws a duration or a repeat count, and the later modes count it down, move
 * the creature or make effects until kBhvNext. Three helpers cover the common shapes: until a
 * loop, for a time, or for a number of plays. Longer routines may let ForAWhile do the entry step
 * and then work on the timer it left in w->bhv. Movement is written straight into the task's
 * position.
 */
#include "garden/pomimimic.h"

#include "garden/genes.h"
#include "garden/pomibodywork.h"
#include "garden/pomidance.h"
#include "garden/pomiface.h"
#include "garden/pomiidle.h"
#include "garden/pomimotion.h"
#include "garden/pomiplay.h"
#include "garden/pomitask.h"
#include "objects/spriteeffects.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

// A full turn is 65536 units, so 16384 becomes about 1.5708, a quarter turn.
constexpr float kAngleToRad = 6.283184f / 65536.0f;
constexpr int32_t kSoundVolume = 120;
constexpr int32_t kSoundStink = 619;
constexpr int32_t kSoundFire = 630;
constexpr float kStinkBehind = 3.0f;
constexpr float kStinkUp = 0.2f;
constexpr float kStinkSize = 5.0f;
constexpr int32_t kStinkLife = 60;
constexpr int32_t kFireFrom = 22;

// Truncates, so Draw(101.0f) gives 0 to 100 and Draw(2.999999f) gives 0 to 2 while al_random stays
// below 1.
int32_t Draw(float n) {
    return static_cast<int32_t>(al_random() * n);
}

// Reads task->work without a test, so callers must already hold a live task.
void Sound(const Task* task, int32_t id) {
    const VECTOR& p = task->work->position;
    PlaySE3D(id, nullptr, 0, kSoundVolume, p.x, p.y, p.z);
}

// A pose held until its motion has looped once.
int32_t UntilLooped(Task* task, int32_t motion) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kMimicEnter) {
        al_setmotion(task, motion, 0);
        w->bhv.mode = kMimicOn;
        return kBhvContinue;
    }
    // The loop is first asked about on the call after the start.
    return al_ismotionlooped(task) != 0 ? kBhvNext : kBhvContinue;
}

// A pose held for a while; `eyes` above -1 fixes the eyes.
int32_t ForAWhile(Task* task, int32_t motion, int32_t base, float span, int32_t eyes = -1) {
    // base and span count on the entry call alone; later calls merely run the timer down. A drawn
    // timer of 120 continues through 121 calls, the entry included, and ends on the next.
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kMimicEnter) {
        al_setmotion(task, motion, 0);
        if (eyes >= 0) al_seteyesfix(task, eyes);
        w->bhv.timer = base + Draw(span);
        w->bhv.mode = kMimicOn;
        return kBhvContinue;
    }
    return w->bhv.timer-- <= 0 ? kBhvNext : kBhvContinue;
}

// A motion repeated a number of times (counted at its ends); `step` moves along the heading each frame.
int32_t Repeated(Task* task, int32_t motion, int32_t base, float span, float step = 0.0f) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kMimicEnter) {
        al_setmotion(task, motion, 0);
        w->bhv.timer = base + Draw(span);
        w->bhv.mode = kMimicOn;
        return kBhvContinue;
    }
    // The exact comparison works because zero is the default argument, not a computed value.
    if (step != 0.0f) al_moveheading(task, step);
    // The order matters: the count drops only when the motion has ended. A timer of 2 ends at the
    // second such end, so base 2 with span 2.999999 gives two to four plays.
    if (al_ismotionend(task) != 0 && --w->bhv.timer < 1) return kBhvNext;
    return kBhvContinue;
}

} // namespace

void al_moveheading(Task* task, float d) {
    if (task == nullptr || task->work == nullptr) return;
    // The mask wraps the angle into one turn, also for negative values. Angle 0 moves along +z and
    // 0x4000 along +x; the height is left as it is.
    const float a = static_cast<float>(task->work->angle.y & 0xFFFF) * kAngleToRad;
    task->work->position.x += d * std::sin(a);
    task->work->position.z += d * std::cos(a);
}

int32_t al_bhvmimic283(Task* task) {
    return Repeated(task, 283, 2, 2.999999f);
}
int32_t al_bhvmimic306(Task* task) {
    return UntilLooped(task, 306);
}
int32_t al_bhvmimic618(Task* task) {
    return UntilLooped(task, 618);
}
int32_t al_bhvmimic617(Task* task) {
    return UntilLooped(task, 617);
}

// Alternates between motion 285, held by a timer, and single loops of motion 287. The routine can
// end only from kMimicOn, when the timer has run out.
int32_t al_bhvmimicbeat(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    switch (w->bhv.mode) {
    case kMimicEnter:
        al_setmotion(task, 285, 0);
        w->bhv.timer = 120 + Draw(101.0f);
        w->bhv.mode = kMimicOn;
        return kBhvContinue;
    case kMimicOn:
        if (w->bhv.timer-- > 0) return kBhvContinue;
        if (al_random() < 0.4f) return kBhvNext;
        // Drawn after the 40 percent chance to stop, so motion 287 follows in 0.6 * 0.4 = 24
        // percent of cases and another spell of 285 in 36 percent.
        if (al_random() < 0.4f) {
            al_setmotion(task, 287, 0);
            w->bhv.mode = kMimicSecond;
        } else {
            al_setmotion(task, 285, 0);
            w->bhv.timer = 160 + Draw(121.0f);
        }
        return kBhvContinue;
    default:
        // Motion 287 runs until it loops; then 285 returns with a new timer, since the old one has
        // already run out.
        if (al_ismotionlooped(task) != 0) {
            al_setmotion(task, 285, 0);
            w->bhv.mode = kMimicOn;
            w->bhv.timer = 160 + Draw(121.0f);
        }
        return kBhvContinue;
    }
}

int32_t al_bhvmimic304(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kMimicEnter) {
        al_setmotion(task, 304, 0);
        w->bhv.timer = 120 + Draw(121.0f);
        w->bhv.mode = kMimicOn;
        return kBhvContinue;
    }
    al_moveheading(task, 0.05f);
    return w->bhv.timer-- <= 0 ? kBhvNext : kBhvContinue;
}

// Steps through the four motions with subMode as the index. The first three advance at their
// motion's end, and the last runs for 120 to 180 frames.
int32_t al_bhvmimiccharge(Task* task) {
    static constexpr int32_t kCharge[] = {321, 322, 323, 132};
    static constexpr int32_t kLast = 3;
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    al_setmotionspeed(task, 1.5f);
    if (w->bhv.mode == kMimicEnter) {
        al_setmotion(task, kCharge[0], 0);
        w->bhv.subMode = 0;
        w->bhv.mode = kMimicOn;
        return kBhvContinue;
    }
    const int32_t step = w->bhv.subMode;
    // The creature stays in place for the first two motions and moves 0.3 a frame from the third
    // on. step was read before any change, so a new motion's movement starts on the next call.
    if (step >= 2) al_moveheading(task, 0.3f);
    // Returning here also keeps step + 1 below from running past the table.
    if (step == kLast) return w->bhv.timer-- <= 0 ? kBhvNext : kBhvContinue;
    if (al_ismotionend(task) != 0) {
        w->bhv.subMode = static_cast<uint16_t>(step + 1);
        al_setmotion(task, kCharge[step + 1], 0);
        if (step + 1 == kLast) w->bhv.timer = 120 + Draw(61.0f);
    }
    return kBhvContinue;
}

int32_t al_bhvmimicdisplay(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kMimicEnter) return ForAWhile(task, al_random() < 0.5f ? 58 : 60, 600, 301.0f);
    // The mode is no longer kMimicEnter, so the zero arguments are ignored and the timer drawn on
    // entry runs down.
    return ForAWhile(task, 0, 0, 0.0f);
}
int32_t al_bhvmimic394(Task* task) {
    return ForAWhile(task, 394, 300, 201.0f);
}
int32_t al_bhvmimic390(Task* task) {
    return ForAWhile(task, 390, 400, 301.0f, 4);
}
int32_t al_bhvmimic578(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kMimicEnter) return ForAWhile(task, 578, 400, 201.0f);
    // Lowers the timer before the test, so it ends one call earlier than ForAWhile would with the
    // same draw.
    return --w->bhv.timer <= 0 ? kBhvNext : kBhvContinue;
}
int32_t al_bhvmimichop(Task* task) {
    return Repeated(task, 312, 4, 3.999999f);
}

// Getting down runs first and the seated motion waits behind it. A creature already seated passes
// through al_bhvgetdown at once.
int32_t al_bhvmimicsit(Task* task) {
    al_setbehavior(task, al_bhvgetdown);
    al_queuebehavior(task, al_bhvmimicsat);
    return kBhvContinue;
}
int32_t al_bhvmimicsat(Task* task) {
    return Repeated(task, 313, 4, 3.999999f);
}

int32_t al_bhvmimicdig(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    switch (w->bhv.mode) {
    case kMimicEnter:
        al_setmotion(task, 309, 0);
        w->bhv.timer = 4 + Draw(3.999999f);
        w->bhv.mode = kMimicOn;
        return kBhvContinue;
    case kMimicOn:
        // The first play is made on the spot and is not counted; the next four to seven move
        // forward by 0.1 a frame.
        if (al_ismotionend(task) != 0) w->bhv.mode = kMimicSecond;
        return kBhvContinue;
    default:
        al_moveheading(task, 0.1f);
        if (al_ismotionend(task) != 0 && --w->bhv.timer < 1) return kBhvNext;
        return kBhvContinue;
    }
}

int32_t al_bhvmimicslide(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kMimicEnter) return ForAWhile(task, 324, 500, 301.0f);
    // A quarter turn is taken off the heading, so the creature slides sideways without turning:
    // facing angle 0 it moves along -x.
    const float a = static_cast<float>((task->work->angle.y - 0x4000) & 0xFFFF) * kAngleToRad;
    task->work->position.x += 0.05f * std::sin(a);
    task->work->position.z += 0.05f * std::cos(a);
    return w->bhv.timer-- <= 0 ? kBhvNext : kBhvContinue;
}

int32_t al_bhvmimicwaddle(Task* task) {
    return Repeated(task, 113, 120, 61.0f, 0.15f);
}

int32_t al_bhvmimicstink(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    switch (w->bhv.mode) {
    case kMimicEnter:
        return ForAWhile(task, 1, 120, 121.0f);
    case kMimicOn: {
        if (w->bhv.timer-- > 0) return kBhvContinue;
        Sound(task, kSoundStink);
        w->bhv.timer = 120 + Draw(121.0f);
        // The negative distance puts the point 3 behind the creature; the smoke and the signal
        // both use it, raised by 0.2.
        VECTOR at = al_pointahead(task, -kStinkBehind);
        at.y += kStinkUp;
        const VECTOR rise{0.0f, 0.01f, 0.0f};
        CreateSmoke(&at, &rise, 0.2f);
        al_createsignal(task, kSignalStink, &at, kStinkSize, kStinkLife);
        // The second mode waits out the timer set above, so the cloud is made once.
        w->bhv.mode = kMimicSecond;
        return kBhvContinue;
    }
    default:
        return w->bhv.timer-- <= 0 ? kBhvNext : kBhvContinue;
    }
}

int32_t al_bhvmimicfire(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kMimicEnter) {
        al_setmotion(task, 288, 0);
        Sound(task, kSoundFire);
        w->bhv.timer = 0;
        w->bhv.mode = kMimicOn;
    }
    // The entry step falls through, so the first call already counts as 1 and flames start on the
    // 22nd. From then on each call adds one until the motion has looped.
    if (++w->bhv.timer >= kFireFrom) {
        if (const PomiBodyWork* body = al_getbodywork(task)) {
            const VECTOR& d = body->points.mouthDir;
            // Halving the vertical part keeps the flames flatter than the mouth's direction.
            const VECTOR velocity{d.x, d.y * 0.5f, d.z};
            CreateFire(&body->points.mouthPos, &velocity, 0.25f);
        }
    }
    return al_ismotionlooped(task) != 0 ? kBhvNext : kBhvContinue;
}
