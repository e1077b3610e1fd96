/*
 * Moves a creature through water with a chooser, a set of style routines and two shared physics
 * steps. al_checkwater keeps the water level and the water flags and starts al_bhvswimchoose on
 * entry. The chooser sets a target and a style; the style then calls al_swimstep, which turns,
 * pushes and decides when to choose again, climb or wander. Floating on the back uses al_floatstep
 * instead, which has no thrust. The steps rely on the level and flags that al_checkwater wrote.
 */
#include "garden/pomiswim.h"

#include "collision/collision.h"
#include "collision/hitquery.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/pomiacts.h"
#include "garden/pomiface.h"
#include "garden/pomigeom.h"
#include "garden/pomimotion.h"
#include "garden/pomipath.h"
#include "garden/pomireact.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/pomiwalk.h"
#include "garden/texgroups.h"
#include "lib3d/trig.h"

#include <algorithm>

namespace {

constexpr uint16_t kHeldStatus = 0x1000;
constexpr float kSurfaceDepth = 2.0f;
constexpr float kSwimDepth = 2.1f;
constexpr float kThrustBase = 0.0025f;
constexpr float kThrustPerPoint = 0.000001f;
constexpr int32_t kThirstSwim = -600;
constexpr int32_t kTediousSwim = -130;
constexpr int32_t kTireSwim = 100;
constexpr int32_t kTireFloat = -100;
constexpr int32_t kThirstPaddle = -6000;
// Between this limit and kClimbThirst, at 500 for example, a creature still picks targets on the
// water but climbs out if it meets a wall with a ledge.
constexpr int32_t kShoreThirst = 100;
constexpr int32_t kClimbThirst = 1000;
constexpr int32_t kKeyLedge = 203;
constexpr int32_t kAreaGround = 1;
constexpr int32_t kAreaWater = 9;
constexpr int32_t kTargetTries = 100;
constexpr float kArrive2 = 36.0f;
constexpr int32_t kChooseAgain = 600;
constexpr int32_t kSwimTurn = 288;
constexpr int32_t kOtter = 2;
constexpr int32_t kSwimSkill = 0;
constexpr int32_t kSwimShape = 2;

// These bits have to outlive al_setbehavior: if a start cleared kWaterEntered, al_checkwater would
// start the chooser again on each call in the water.
uint16_t& Flags(PomiWork* w) {
    return w->bhv.spare0;
}

void SwimGate(Task* task, int32_t tire) {
    if (al_needtickgate(task) == 0) return;
    al_addparam(task, kParamThirsty, kThirstSwim);
    al_addparam(task, kParamTedious, kTediousSwim);
    al_addparam(task, kParamTire, tire);
}

// The swim styles' entry face: eyes 1 (0.2), 4 (next 0.2) or as they are.
int32_t Style(Task* task, int32_t motion) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        const float r = al_random();
        if (r < 0.2f)
            al_seteyesfix(task, 1);
        else if (r < 0.4f)
            al_seteyesfix(task, 4);
        al_setmotion(task, motion, 0);
        w->bhv.mode = kBhvRunning;
    }
    // The step may have started another routine; kBhvContinue is returned either way.
    al_swimstep(task);
    return kBhvContinue;
}

} // namespace

int32_t al_checkwater(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return 0;
    if ((w->head.flags & kHeldStatus) != 0) {
        // With the entered bit cleared, a creature let go in the water counts as entering anew and
        // gets a new choice of style.
        Flags(w) &= static_cast<uint16_t>(~kWaterEntered);
        return 0;
    }
    m->waterLevel = al_waterlevel();
    if (w->head.position.y + kSurfaceDepth < m->waterLevel) {
        if ((Flags(w) & kWaterEntered) == 0) {
            Flags(w) |= kWaterEntered;
            al_setbehavior(task, al_bhvswimchoose);
        }
        // Cuts only the downward speed, to a tenth per call: -0.5 becomes -0.05.
        if (m->velocity.y < 0.0f) m->velocity.y *= 0.1f;
        Flags(w) |= kWaterInside;
        return 1;
    }
    Flags(w) &= static_cast<uint16_t>(~(kWaterEntered | kWaterInside));
    return 0;
}

void al_pickswimtarget(Task* task) {
    GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr || task->work == nullptr) return;
    if (al_getparam(task, kParamThirsty) < kShoreThirst) {
        al_randompointinarea(kAreaGround, &m->target);
        return;
    }
    const VECTOR pos = task->work->position;
    // The fallback when none of the 100 tries lands on water: x and z 0 at the creature's own
    // height.
    VECTOR point{0.0f, pos.y, 0.0f};
    for (int32_t i = 0; i < kTargetTries; ++i) {
        // A try lies 18 to 60 units away and up to 100 degrees to either side of the present
        // heading, with 65536 angle units to a full turn.
        const float d = (0.3f + 0.7f * al_random()) * 60.0f;
        const int32_t a =
            task->work->angle.y + static_cast<int32_t>((0.5f - al_random()) * 200.0f * 65536.0f / 360.0f);
        const VECTOR p{pos.x + d * hxSin(a), pos.y, pos.z + d * hxCos(a)};
        if (al_getareacode(&p) == kAreaWater) {
            point = p;
            break;
        }
    }
    al_settarget(task, &point);
    m->targetAngle = al_headingof(point.x - pos.x, point.z - pos.z);
}

void al_swimstep(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return;
    // Out of the water but not yet on the ground, the routine goes on without thrust.
    if ((Flags(w) & kWaterInside) == 0 && (m->flags & kMoveOnGround) != 0) {
        al_setbehavior(task, al_bhvwander);
        return;
    }
    ++w->bhv.tally;
    if ((m->flags & kMoveWallAhead) != 0) {
        if (al_getparam(task, kParamThirsty) >= kClimbThirst) {
            if (al_random() < 0.002f) {
                al_setbehavior(task, al_bhvswimchoose);
                return;
            }
        } else if (GetHitWorkByPartnerShapeKind(&w->head, kKeyLedge) != nullptr) {
            al_setbehavior(task, al_bhvclimb);
            return;
        }
    }
    const float dx = m->target.x - w->head.position.x;
    const float dz = m->target.z - w->head.position.z;
    // Arrival means within 6 units, height ignored. There is no return here, so the turn and
    // thrust below still run in this call.
    if (dx * dx + dz * dz < kArrive2) al_setbehavior(task, al_bhvswimchoose);
    if (w->bhv.tally++ > kChooseAgain) al_setbehavior(task, al_bhvswimchoose);
    al_turntotarget(task, kSwimTurn);
    if ((Flags(w) & kWaterInside) != 0) {
        // Skill 0 gives a thrust of 0.0025 and skill 2000 gives 0.0045. The 0.05 drag below
        // balances these at horizontal speeds of 0.05 and 0.09.
        const float v =
            kThrustBase + kThrustPerPoint * static_cast<float>(al_getskillvalue(task, kSwimSkill));
        const int32_t h = w->head.angle.y;
        // Rises by at most 0.1 a call and is capped at the swim depth. The vertical acceleration
        // offsets gravity and damps the remaining speed, so the creature does not sink again.
        w->head.position.y = std::min(w->head.position.y + 0.1f, m->waterLevel - kSwimDepth);
        m->accel = VECTOR{v * hxSin(h) - 0.05f * m->velocity.x, -m->gravity - 0.1f * m->velocity.y,
                          v * hxCos(h) - 0.05f * m->velocity.z};
    }
    SwimGate(task, kTireSwim);
}

void al_floatstep(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return;
    if ((Flags(w) & kWaterEntered) == 0 && (m->flags & kMoveOnGround) != 0) {
        al_setbehavior(task, al_bhvwander);
        return;
    }
    ++w->bhv.tally;
    const float top = m->waterLevel - kSwimDepth;
    // Above the floating height nothing is set, so the creature is left to fall back to it.
    if (w->head.position.y <= top) {
        w->head.position.y = std::min(w->head.position.y + 0.02f, top);
        m->accel =
            VECTOR{-0.05f * m->velocity.x, -m->gravity - 0.05f * m->velocity.y, -0.05f * m->velocity.z};
    }
    SwimGate(task, kTireFloat);
}

int32_t al_bhvswimchoose(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    al_pickswimtarget(task);
    const int32_t s = al_getskillvalue(task, kSwimSkill);
    PomiRoutine next = al_bhvswimpaddle;
    if (s >= kSwimPaddleBelow) {
        // For a skilled swimmer that has met the otter the odds come to 0.2 floating, 0.4 otter
        // style and 0.4 breast or crawl, because the floating draw comes last and overrides the
        // others. Below skill 300 neither draw is made.
        next = s < kSwimCrawlFrom ? al_bhvswimbreast : al_bhvswimcrawl;
        if ((al_metanimalyzo(task, kOtter) != 0 || al_metanimalzr(task, kOtter) != 0) && al_random() < 0.5f)
            next = al_bhvswimotter;
        if (al_random() < 0.2f) next = al_bhvfloatback;
    }
    al_setbehavior(task, next);
    // After the behaviour start, which turns the body shapes back on.
    DisableCollisionShape(&w->head, kSwimShape);
    // The new style gets its first step in this same call, and that step can already replace it,
    // for instance with al_bhvwander on the ground.
    al_swimstep(task);
    return kBhvContinue;
}

int32_t al_bhvswimpaddle(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_seteyesfix(task, 1);
        if (al_getmouthbase(task) == 1) {
            if (al_random() < 0.25f) al_setmouthfix(task, 9);
        } else {
            static constexpr int32_t kMouths[4] = {6, 8, 11, 4};
            // The clamp covers a random value of 1, which would otherwise give index 4.
            al_setmouthfix(task, kMouths[std::min(3, static_cast<int32_t>(al_random() * 4.0f))]);
        }
        al_setmotion(task, 145, 0);
        w->bhv.mode = kBhvRunning;
    }
    if (al_needtickgate(task) != 0) al_addparam(task, kParamThirsty, kThirstPaddle);
    al_swimstep(task);
    return kBhvContinue;
}

int32_t al_bhvswimbreast(Task* task) {
    return Style(task, 151);
}
int32_t al_bhvswimcrawl(Task* task) {
    return Style(task, 148);
}
int32_t al_bhvswimotter(Task* task) {
    return Style(task, 149);
}

int32_t al_bhvfloatback(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    al_floatstep(task);
    // al_floatstep may have switched to al_bhvwander; going on would write this routine's mode and
    // timer over the state of the new one.
    if (al_getbehavior(task) != al_bhvfloatback) return kBhvContinue;
    const uint16_t mode = b.mode;
    if (mode == 0) {
        al_setmotionlink(task, 157, 20);
        b.mode = 1;
    } else if (mode == 1) {
        if (b.timer++ >= 31) {
            al_seteyes(task, 1, 120);
            al_setmouth(task, 2, 120);
            b.mode = 2;
        }
    } else if (mode == 3) {
        if (b.timer-- <= 0) al_setbehavior(task, al_bhvswimchoose);
        return kBhvContinue;
    }
    // Tests the mode as it was when the call began, so one motion end moves on by one mode only.
    // From mode 2 it leads to mode 3, where the timer of 600 to 1200 calls runs down before the
    // next choice.
    if (mode <= 2 && al_ismotionend(task) != 0) {
        const float r = al_random();
        if (r < 0.5f)
            al_seteyes(task, 3, 120);
        else if (r < 0.8f)
            al_seteyes(task, 4, 120);
        al_setmotion(task, 153, 0);
        b.mode = static_cast<uint16_t>(mode + 1);
        b.timer = 600 + static_cast<int32_t>(al_random() * 601.0f);
    }
    return kBhvContinue;
}
