/*
 * Lets a creature play with garden toys and answer a call. The toy-kind routines act as planners:
 * they find the nearest toy, link or pair with it and replace the queue with a chain of getting
 * up, noticing, walking and playing, returning kBhvContinue so that the chain starts at its first
 * entry. The playing routines are step machines on the mode word that share the behaviour timer
 * and tell others about the play through short-lived signals. Answering a call runs from
 * al_bhvgotocall through al_bhvanswersignal to al_bhvcallback173.
 */
#include "garden/pomitoyplay.h"

#include "content/pomiplaythings.h"
#include "garden/gardenfile.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/pomichoice.h"
#include "garden/pomidance.h"
#include "garden/pomiface.h"
#include "garden/pomigeom.h"
#include "garden/pomiicon.h"
#include "garden/pomiidle.h"
#include "garden/pomimimic.h"
#include "garden/pomimodel.h"
#include "garden/pomimotion.h"
#include "garden/pomiplay.h"
#include "garden/pomirecord.h"
#include "garden/pomisight.h"
#include "garden/pomitask.h"
#include "garden/pomiwalk.h"
#include "garden/pomiwishes.h"
#include "garden/population.h"
#include "task.h"

#include <cmath>

namespace {

// Headings have 65536 steps to a full turn, so 16384 is a quarter turn, about 1.571 radians.
constexpr float kAngleToRad = 6.283184f / 65536.0f;
constexpr float kToySignalSize = 3.5f;
constexpr int32_t kToySignalLife = 10;
constexpr float kAnswerSignalSize = 5.0f;
constexpr int32_t kAnswerSignalLife = 10;
constexpr int32_t kThirstyAdd = 2000;
constexpr int32_t kKnowledgeAnswer = 11;
constexpr int32_t kEyesHappy = 4;
constexpr int32_t kMouthHappy = 3;
constexpr int32_t kNodeRightHand = 11;

// The cast cuts off the fraction: for a random value from 0 up to but not including 1,
// Draw(301.0f) gives 0 to 300.
int32_t Draw(float n) {
    return static_cast<int32_t>(al_random() * n);
}

// Starts the toy timer at 1800 to 3600 frames. al_runbehavior counts it down, except while the
// creature is held.
void CoolDown(Task* task) {
    al_settimer(task, kToyTimer, 1800 + Draw(1801.0f));
}

// A play toward toy and object: links the toy, walks to it, plays, then goes to the object and stays.
int32_t ToyThenObject(Task* task, bool (*point)(VECTOR*), PomiRoutine stay) {
    Task* toy = al_getnearestobject6task(task);
    VECTOR at{};
    // Both the toy and the object's point must be found before anything is changed; otherwise the
    // creature simply goes on with its queue.
    if (toy == nullptr || !point(&at)) return kBhvNext;
    al_linkobject(task, toy);
    // Link and target serve different legs of the chain: al_bhvgotolinked walks to the toy, and
    // al_bhvgototarget later walks to this point.
    al_settarget(task, &at);
    al_setbehavior(task, al_bhvgetup);
    al_queuebehavior(task, al_bhvnotice);
    al_queuebehavior(task, al_bhvgotolinked);
    al_queuebehavior(task, al_bhvplaytoy);
    al_queuebehavior(task, al_bhvgototarget);
    al_queuebehavior(task, al_bhvfacelinked);
    al_queuebehavior(task, stay);
    return kBhvContinue;
}

// Eyes and mouth are drawn separately, so one can be happy while the other is back to normal.
void FaceOrDefault(Task* task) {
    if (al_random() < 0.5f)
        al_seteyesfix(task, kEyesHappy);
    else
        al_reseteyes(task);
    if (al_random() < 0.5f)
        al_setmouthfix(task, kMouthHappy);
    else
        al_resetmouth(task);
}

// Has no time limit of its own: each time the timer runs out a new motion and face are drawn. It
// ends only when the signal with this key is no longer hit, by way of a parting motion of 120 to
// 210 frames and the toy's cool-down.
int32_t StayAt(Task* task, int32_t key) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    switch (w->bhv.mode) {
    case kStayEnter: {
        const float r = al_random();
        // The draw is used in bands: below 0.3 gives motion 62, from there to below 0.7 gives 63,
        // and the rest gives 462.
        al_setmotion(task, r < 0.3f ? 62 : r < 0.7f ? 63 : 462, 0);
        FaceOrDefault(task);
        w->bhv.timer = 300 + Draw(301.0f);
        w->bhv.mode = kStayOn;
        return kBhvContinue;
    }
    case kStayOn:
        if (w->bhv.timer-- < 1) {
            w->bhv.mode = kStayEnter;
            return kBhvContinue;
        }
        if (al_findhit(task, kHitKindSignal, key) != nullptr) return kBhvContinue;
        al_setmotion(task, 576, 0);
        w->bhv.timer = 120 + Draw(91.0f);
        w->bhv.mode = kStayLeave;
        return kBhvContinue;
    default:
        if (w->bhv.timer-- >= 1) return kBhvContinue;
        CoolDown(task);
        return kBhvNext;
    }
}

void SignalAt(Task* task, const VECTOR& at, int32_t kind, float size, int32_t life) {
    al_createsignal(task, kind, &at, size, life);
}

// Turns the short way by at most step. The 16-bit difference handles the wrap: from 65000 to 500
// it is 1036, so with step 1024 the result is 66024, which the caller masks to 488; the next call
// lands on 500 exactly. The result can leave the 16-bit range, so it must be masked.
int32_t TurnToward(int32_t from, int32_t to, int32_t step) {
    const int32_t d = static_cast<int16_t>(static_cast<uint16_t>(to - from));
    if (d > step) return from + step;
    if (d < -step) return from - step;
    return to;
}

} // namespace

int32_t al_bhvtoykind2(Task* task) {
    return ToyThenObject(task, al_pointnearobject0, al_bhvstayatobject0);
}
int32_t al_bhvtoykind3(Task* task) {
    return ToyThenObject(task, al_pointnearobject1, al_bhvstayatobject1);
}
int32_t al_bhvtoynone(Task*) {
    return kBhvNext;
}

int32_t al_bhvtoykind7(Task* task) {
    Task* toy = al_getnearestobject6task(task);
    if (toy == nullptr) return kBhvNext;
    Task* holder = al_getpartner(toy);
    // A toy paired with another creature is taken. Pairing already before the walk keeps it
    // reserved on the way, and al_bhvmounttoy relies on this pair.
    if (holder != nullptr && holder != task) return kBhvNext;
    al_settarget(task, &toy->work->position);
    al_pair(task, toy);
    al_setbehavior(task, al_bhvgetup);
    al_queuebehavior(task, al_bhvnotice);
    al_queuebehavior(task, al_bhvgototarget);
    al_queuebehavior(task, al_bhvturntotarget);
    al_queuebehavior(task, al_bhvmounttoy);
    return kBhvContinue;
}

int32_t al_bhvtoykind8(Task* task) {
    Task* toy = al_getnearestobject6task(task);
    if (toy == nullptr) return kBhvNext;
    al_linkobject(task, toy);
    al_setbehavior(task, al_bhvgetup);
    al_queuebehavior(task, al_bhvnotice);
    al_queuebehavior(task, al_bhvgotolinked);
    al_queuebehavior(task, al_bhvplaytoy);
    al_queuebehavior(task, al_bhvidle);
    return kBhvContinue;
}

int32_t al_bhvplaytoy(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kPlayToyEnter) {
        al_setmotion(task, 193, 0);
        w->bhv.mode = kPlayToyOn;
    }
    // The creature slows down for 61 frames, timer 0 to 60. The signal comes only on the call
    // after that, so play that is broken off earlier sends none.
    if (w->bhv.timer++ <= 60) {
        al_scalevelocity(task, 0.9f);
        return kBhvContinue;
    }
    VECTOR at = al_pointahead(task, 3.0f);
    at.y += 1.0f;
    SignalAt(task, at, kSignalToy, kToySignalSize, kToySignalLife);
    return kBhvNext;
}

int32_t al_bhvstayatobject0(Task* task) {
    return StayAt(task, kPlayObjectKey0);
}
int32_t al_bhvstayatobject1(Task* task) {
    return StayAt(task, kPlayObjectKey1);
}

// Jumps up, and at the top of the jump gives up normal movement and glides onto the toy, then
// rides it for 1800 frames. Needs the mutual pair made by al_bhvtoykind7.
int32_t al_bhvmounttoy(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return kBhvNext;
    int32_t result = kBhvContinue;
    switch (w->bhv.mode) {
    case kMountJump: {
        al_setmotion(task, 135, 0);
        FaceOrDefault(task);
        al_setpushbits70(task);
        const float a = static_cast<float>(task->work->angle.y & 0xFFFF) * kAngleToRad;
        // Heading 0 points along +z, so sin gives x and cos gives z: a strong push upward with a
        // small one forward.
        m->velocity = VECTOR{std::sin(a) * 0.08f, 0.65f, std::cos(a) * 0.08f};
        w->bhv.mode = kMountRise;
        [[fallthrough]];
    }
    case kMountRise:
        if (m->velocity.y < 0.0f) {
            al_setmotionlink(task, 347, 30);
            // From here al_pomiexec no longer moves the creature by its velocity; the easing below
            // carries it. The flag comes back at the end of the ride, or through al_setbehavior
            // when the ride is broken off.
            w->flags &= ~kPomiMoveByVelocity;
            w->bhv.timer = 29;
            w->bhv.mode = kMountLand;
        }
        break;
    case kMountLand:
        if (w->bhv.timer-- < 2) {
            al_setmotionnow(task, 348);
            SignalAt(task, task->work->position, kSignalToy, kToySignalSize, kToySignalLife);
            w->bhv.timer = 1800;
            w->bhv.mode = kMountRide;
        }
        break;
    default:
        if (w->bhv.timer-- < 2) {
            CoolDown(task);
            // Needed before kBhvNext, because stepping to the next queue entry does not restore
            // the flag.
            w->flags |= kPomiMoveByVelocity;
            result = kBhvNext;
        }
        break;
    }
    Task* toy = al_getpartner(task);
    // Checked on each call and in both directions, so the ride ends in idle as soon as either side
    // loses the other. This overrides the result set above.
    if (toy == nullptr || al_getpartner(toy) != task) {
        al_setbehavior(task, al_bhvidle);
        return kBhvContinue;
    }
    // These tests rely on the order of the mount steps. Each frame covers a tenth of what is left,
    // so a distance of 10 becomes 9 and then 8.1. The heading starts turning one step earlier and
    // needs at most 32 frames for half a turn.
    if (w->bhv.mode >= kMountLand) {
        VECTOR& p = task->work->position;
        const VECTOR& t = toy->work->position;
        p.x += (t.x - p.x) * 0.1f;
        p.y += (t.y - p.y) * 0.1f;
        p.z += (t.z - p.z) * 0.1f;
    }
    if (w->bhv.mode >= kMountRise)
        task->work->angle.y = TurnToward(task->work->angle.y, toy->work->angle.y, 1024) & 0xFFFF;
    return result;
}

int32_t al_bhvgotocall(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return kBhvNext;
    if (w->bhv.mode == kCallEnter) {
        al_setmotionlink(task, 100, 15);
        al_seteyesfix(task, 0);
        al_setemotionicon(task, 1, 300);
        // This routine counts limit down itself as its longest walking time, 1800 to 1920 frames,
        // in place of the default from ResetBhv.
        w->bhv.limit = 1800 + Draw(121.0f);
        w->bhv.mode = kCallWalk;
    }
    if (w->bhv.limit-- < 2) return kBhvNext;
    al_turntolinked(task, 640);
    const float dist = al_getlinkeddist(task);
    // A negative distance does not count as arrival, so the creature then walks on until the limit
    // runs out.
    if (dist >= 0.0f && dist < 4.0f) {
        al_setbehavior(task, al_bhvanswersignal);
        return kBhvContinue;
    }
    // It pushes itself forward only while on the ground. The motion speed below follows the real
    // velocity, so a speed of 0.5 plays the motion at 9.
    if ((m->flags & kMoveOnGround) != 0) {
        const float a = static_cast<float>(task->work->angle.y & 0xFFFF) * kAngleToRad;
        m->accel.x = std::sin(a) * 0.055f * 0.8f;
        m->accel.z = std::cos(a) * 0.055f * 0.8f;
    }
    const VECTOR& v = m->velocity;
    al_setmotionspeed(task, std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) * 18.0f);
    return kBhvContinue;
}

// Waits, looks happy and, if it knows toy kKnowledgeAnswer, steps back, rings a bell and calls
// back. Both ways raise the thirsty value once: here at once for a creature without that
// knowledge, otherwise after the last motion.
int32_t al_bhvanswersignal(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    switch (w->bhv.mode) {
    case kAnswerEnter:
        al_setmotionlink(task, 1, 15);
        w->bhv.timer = 60 + Draw(61.0f);
        al_setpushbits70(task);
        w->bhv.mode = kAnswerWait;
        return kBhvContinue;
    case kAnswerWait:
        if (w->bhv.timer-- >= 2) return kBhvContinue;
        al_setmotionlink(task, 13, 15);
        al_setemotionicon(task, 1, 120);
        al_seteyesfix(task, kEyesHappy);
        w->bhv.timer = 60 + Draw(41.0f);
        if (al_knowstoy(task, kKnowledgeAnswer) == 0) {
            al_addparam(task, kParamThirsty, kThirstyAdd);
            return kBhvNext;
        }
        w->bhv.mode = kAnswerLook;
        return kBhvContinue;
    case kAnswerLook:
        if (w->bhv.timer-- >= 2) return kBhvContinue;
        al_setmotion(task, 100, 0);
        w->bhv.timer = 150;
        w->bhv.mode = kAnswerStepBack;
        return kBhvContinue;
    case kAnswerStepBack:
        // Steps backward, against its heading, while turning toward the linked object, so it backs
        // away facing it.
        al_moveheading(task, -0.015f);
        al_turntolinked(task, 512);
        if (w->bhv.timer-- >= 2) return kBhvContinue;
        al_setmotion(task, 238, 0);
        // The bell rung in answer, held in the right hand.
        al_setnodepart(task, kNodeRightHand, PomiPlayThingModel(ThingBell), al_commontexlist());
        w->bhv.timer = 240 + Draw(101.0f);
        w->bhv.mode = kAnswerHold;
        return kBhvContinue;
    case kAnswerHold:
        if (w->bhv.timer-- >= 2) return kBhvContinue;
        al_setmotion(task, 240, 0);
        w->bhv.mode = kAnswerEnd;
        return kBhvContinue;
    default:
        if (al_ismotionend(task) == 0) return kBhvContinue;
        al_addparam(task, kParamThirsty, kThirstyAdd);
        // Starts on the next frame, since the kBhvContinue below leaves the new queue as it is.
        al_setbehavior(task, al_bhvcallback173);
        return kBhvContinue;
    }
}

// Plays motion 222 through twice, the first time blended in, and sends the answer signal ahead of
// the creature only after the second pass.
int32_t al_bhvcallback173(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    switch (w->bhv.mode) {
    case kCallbackEnter:
        al_setmotionlink(task, 222, 15);
        al_setpushbits70(task);
        w->bhv.mode = kCallbackFirst;
        return kBhvContinue;
    case kCallbackFirst:
        if (al_ismotionlooped(task) != 0) {
            al_setmotion(task, 222, 0);
            w->bhv.mode = kCallbackSecond;
        }
        return kBhvContinue;
    default:
        if (al_ismotionlooped(task) == 0) return kBhvContinue;
        const VECTOR at = al_pointahead(task, 4.0f);
        al_createsignalplain(kSignalAnswer, &at, kAnswerSignalSize, kAnswerSignalLife);
        return kBhvNext;
    }
}
