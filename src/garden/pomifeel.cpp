/*
 * Turns strong feelings into behaviours. The al_want functions check a feeling against its
 * threshold, work out a score, mostly from a personality trait, and hand it with a behaviour to
 * al_winwish, sharing best between them. The al_bhv functions then run step by step, keep their
 * place in the creature's BhvState and return kBhvContinue until kBhvNext ends them. Joy, pain and
 * the cries run through Cry lower their own feeling as they repeat, which helps bring them to an
 * end.
 */
#include "garden/pomifeel.h"

#include "garden/gardenmove.h"
#include "garden/genes.h"
#include "garden/pomiacts.h"
#include "garden/pomichoice.h"
#include "garden/pomiface.h"
#include "garden/pomimotion.h"
#include "garden/pomirecord.h"
#include "garden/pomisight.h"
#include "garden/pomitask.h"
#include "garden/pomiwalk.h"
#include "garden/pomiwishes.h"
#include "garden/texgroups.h"
#include "player/playercontrol.h"

#include <cmath>

namespace {

constexpr int32_t kJoyPleasureFloor = 100;
constexpr float kJoyFactor = 0.6f;
constexpr int32_t kPainStart = 150;
constexpr float kPainFactor = 0.5f;
constexpr int32_t kSorrowStart = 90;
constexpr float kSorrowFactor = 0.7f;
constexpr int32_t kFearStart = 100;
constexpr int32_t kFearOfCharacter = 75;
constexpr float kFearWeight = 0.99f;
constexpr float kFearFactor = 0.7f;
constexpr float kFleePush = 0.08f;
constexpr int32_t kFleeTire = 900;
constexpr int32_t kFleeLimit = 1000;
constexpr float kFleeStep = 10.0f;
// Squared distances: the creature has arrived within 8 units of its target, and stops fleeing when
// the player is 50 units away. With a kFleeStep of 10, a straight leg ends after about 2 units and
// the direction is worked out afresh.
constexpr float kFleeArrive2 = 64.0f;
constexpr float kFleeSafe2 = 2500.0f;
constexpr int32_t kTurnStep = 288;
constexpr int32_t kAreaGround = 1;
// Tested against the old tally, so counting from 0 a limit of 9 allows ten cycles.
constexpr int32_t kJoyCycles = 9;
constexpr int32_t kPainCycles = 5;

enum : uint16_t {
    kJoyStart = 0,
    kJoyHop = 1,
    kJoyHopEnd = 2,
    kJoySpin = 3,
    kJoyWave = 4,
    kJoyCycleEnd = 5,
};

// The cut points must rise: 0.4 and 0.8 share one draw out as 40, 40 and 20 percent.
int32_t Pick3(float r, float a, float b, int32_t x, int32_t y, int32_t z) {
    return r < a ? x : r < b ? y : z;
}

// One cry cycle: state 0 picks the motion and face, state 1 waits and works SORROW down.
int32_t Cry(Task* task, const int32_t (&upright)[4], const int32_t (&lying)[4], const float (&cuts)[3],
            float mouthCut, bool endsOnLoop) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    if (b.mode == kBhvEntry) {
        const int32_t* motions = al_isupright(task) ? upright : lying;
        const float r = al_random();
        // The first cut above r picks the motion, and the last motion stands when there is none. A
        // cut of 2.0 always matches, so motions after it are not used.
        int32_t i = 3;
        for (int32_t k = 0; k < 3; ++k)
            if (r < cuts[k]) {
                i = k;
                break;
            }
        al_setmotionlink(task, motions[i], 35);
        al_seteyesfix(task, al_random() < 0.5f ? 3 : 1);
        al_setmouthfix(task, al_random() < mouthCut ? 4 : 6);
        b.timer = al_randomspan(100, 200);
        b.mode = kBhvRunning;
        return kBhvContinue;
    }
    const bool looped = endsOnLoop && al_ismotionlooped(task) != 0;
    // The timer is tested first, so it counts down on each call whether or not the motion has
    // looped.
    if (b.timer-- < 1 || looped) {
        // While at least 10 is left, the cry goes back to its entry state and draws a new motion,
        // face and length.
        if (al_addparam(task, kParamSorrow, -10) < 10) return kBhvNext;
        b.mode = kBhvEntry;
    }
    return kBhvContinue;
}

} // namespace

void al_wantjoy(Task* task, float* best) {
    if (al_getparam(task, kParamPleasure) <= kJoyPleasureFloor) return;
    // Runs from 0.6 at calm -100 to 1.0 at calm 100; calm 0 gives 1 - 0.4 * 100 * 0.005 = 0.8.
    const float score =
        1.0f - (1.0f - kJoyFactor) * static_cast<float>(100 - al_getparam(task, kParamCalm)) * 0.005f;
    al_winwish(task, best, al_jitterscore(score), al_bhvjoy);
}

void al_wantpain(Task* task, float* best) {
    if (al_getparam(task, kParamPain) <= kPainStart) return;
    // Aggression strengthens this wish: -100 gives 0.5, 0 gives 0.75 and 100 gives 1.0.
    const float score =
        1.0f - (1.0f - kPainFactor) * static_cast<float>(100 - al_getparam(task, kParamAgressive)) * 0.005f;
    al_winwish(task, best, al_jitterscore(score), al_bhvpain);
}

void al_wantsorrow(Task* task, float* best) {
    if (al_getparam(task, kParamSorrow) <= kSorrowStart) return;
    // Aggression weakens this wish, from 1.0 at -100 down to 0.7 at 100. Unlike joy and pain, the
    // score goes in without jitter.
    const float score =
        1.0f - static_cast<float>(al_getparam(task, kParamAgressive) + 100) * 0.005f * (1.0f - kSorrowFactor);
    al_winwish(task, best, score, al_bhvsorrow);
}

void al_wantfear(Task* task, float* best) {
    const int32_t fear = al_getparam(task, kParamFear);
    if (fear <= kFearStart) return;
    // With a player in sight two fears must be high: the general one above 100 and the al_getfear
    // value above 75. If the second is not, no wish is made, not even the plain cowering below.
    // Fleeing is offered only in this branch.
    if (al_getseenplayer(task) != nullptr) {
        if (al_getfear(task) <= kFearOfCharacter) return;
        al_winwish(task, best, al_jitterscore(kFearWeight * al_scoreabove200(fear, kFearOfCharacter)),
                   al_bhvcower, al_bhvflee);
        return;
    }
    const float score =
        1.0f - (1.0f - kFearFactor) * static_cast<float>(al_getparam(task, kParamAgressive) + 100) * 0.005f;
    al_winwish(task, best, score, al_bhvcower);
}

int32_t al_bhvjoy(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    switch (b.mode) {
    case kJoyStart: {
        const float r = al_random();
        if (r < 0.2f) {
            al_setmotion(task, 471, 0);
            b.mode = kJoyHop;
        } else if (r < 0.6f) {
            al_setmotion(task, 466, 0);
            b.mode = kJoySpin;
        } else {
            al_setmotion(task, 495, 0);
            b.mode = kJoyWave;
        }
        al_seteyesfix(task, al_random() < 0.5f ? 1 : 4);
        al_setmouthfix(task, Pick3(al_random(), 0.4f, 0.8f, 3, 5, 2));
        b.timer = al_randomspan(120, 180);
        return kBhvContinue;
    }
    case kJoyHop:
        if (b.timer-- < 2) {
            al_setmotion(task, 473, 0);
            b.mode = kJoyHopEnd;
        }
        return kBhvContinue;
    case kJoyHopEnd:
        if (al_ismotionend(task) != 0) b.mode = kJoyCycleEnd;
        return kBhvContinue;
    case kJoySpin:
        if (b.timer-- < 2) b.mode = kJoyCycleEnd;
        return kBhvContinue;
    case kJoyWave:
        // The wave borrows the hop's end state, which waits for the motion in play to end; the
        // spin goes straight to the end of the cycle.
        if (b.timer-- <= 1) b.mode = kJoyHopEnd;
        return kBhvContinue;
    default:
        if (b.tally++ >= kJoyCycles) return kBhvNext;
        // Pleasure of 101 falls to 81, 61, 41, 21 and 1, so joy ends after the fifth cycle, before
        // the cycle limit is reached.
        if (al_addparam(task, kParamPleasure, -20) <= 9) return kBhvNext;
        b.mode = kJoyStart;
        return kBhvContinue;
    }
}

int32_t al_bhvpain(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    switch (b.mode) {
    case kBhvPainStart:
        // Weaker pain skips the opening cry but is lowered by the same 10 that the cry takes off
        // at its end.
        if (al_getparam(task, kParamPain) < 101) {
            al_addparam(task, kParamPain, -10);
            b.mode = kBhvPainCycle;
            return kBhvContinue;
        }
        al_setmotionlink(task, 563, 35);
        if (al_random() < 0.5f) al_seteyesfix(task, 6);
        al_setmouthfix(task, al_random() < 0.5f ? 8 : 4);
        b.timer = al_randomspan(240, 420);
        b.mode = kBhvPainCry;
        return kBhvContinue;
    case kBhvPainCry:
        if (b.timer-- < 1) {
            al_addparam(task, kParamPain, -10);
            b.mode = kBhvPainCycle;
        }
        return kBhvContinue;
    case kBhvPainCycle:
        al_setmotionlink(task, Pick3(al_random(), 0.33f, 0.66f, 565, 566, 567), 35);
        al_seteyesfix(task, al_random() < 0.5f ? 3 : 1);
        al_setmouthfix(task, 4);
        b.timer = al_randomspan(120, 320);
        b.mode = kBhvPainCycling;
        return kBhvContinue;
    default:
        if (b.timer-- <= 0) {
            // The limit is checked before pain is lowered, so a sixth cycle ends without a
            // reduction. Counting from tally 0, the behaviour takes off at most 10 + 5 * 20 = 110.
            if (b.tally++ >= kPainCycles) return kBhvNext;
            if (al_addparam(task, kParamPain, -20) <= 9) return kBhvNext;
            b.mode = kBhvPainCycle;
        }
        return kBhvContinue;
    }
}

// Does no crying itself: it puts one of the cries in its place and returns kBhvContinue so that
// the cry can run. Half the time that is al_bhvcry1; otherwise sorrow below 121 gives al_bhvcry0
// and more gives al_bhvcry2.
int32_t al_bhvsorrow(Task* task) {
    if (al_random() < 0.5f)
        al_setbehavior(task, al_bhvcry1);
    else
        al_setbehavior(task, al_getparam(task, kParamSorrow) < 121 ? al_bhvcry0 : al_bhvcry2);
    return kBhvContinue;
}

// A single spell that does not repeat and, unlike the cries run through Cry, leaves SORROW as it
// is.
int32_t al_bhvcry0(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        if (al_isupright(task))
            al_setmotionlink(task, 505, 30);
        else
            al_setmotionlink(task, 508, 35);
        al_seteyesfix(task, 3);
        al_setmouthfix(task, 4);
        w->bhv.timer = al_randomspan(180, 300);
        w->bhv.mode = kBhvRunning;
        return kBhvContinue;
    }
    return w->bhv.timer-- <= 0 ? kBhvNext : kBhvContinue;
}

int32_t al_bhvcry1(Task* task) {
    static constexpr int32_t kUpright[4] = {547, 549, 550, 551};
    static constexpr int32_t kLying[4] = {552, 554, 555, 556};
    static constexpr float kCuts[3] = {0.3f, 0.6f, 0.8f};
    return Cry(task, kUpright, kLying, kCuts, 0.5f, false);
}

int32_t al_bhvcry2(Task* task) {
    static constexpr int32_t kUpright[4] = {526, 528, 528, 528};
    static constexpr int32_t kLying[4] = {531, 534, 536, 536};
    // Upright: 526 or 528 by an even chance; lying: 531 below 0.4, 534 below 0.8, else 536.
    if (al_isupright(task)) {
        static constexpr float kCuts[3] = {0.5f, 2.0f, 2.0f};
        return Cry(task, kUpright, kLying, kCuts, 0.4f, true);
    }
    static constexpr float kCuts[3] = {0.4f, 0.8f, 2.0f};
    return Cry(task, kUpright, kLying, kCuts, 0.4f, true);
}

int32_t al_bhvcower(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_setmotion(task, al_random() < 0.5f ? 500 : 501, 0);
        al_seteyesfix(task, 1);
        al_setmouthfix(task, 8);
        w->bhv.timer = al_randomspan(180, 480);
        w->bhv.mode = kBhvRunning;
        return kBhvContinue;
    }
    return w->bhv.timer-- <= 1 ? kBhvNext : kBhvContinue;
}

// Tries a point 10 units straight away from the player, then one 10 units to the side, then a
// random point of the same area. With the player at (0, 0) and the creature at (3, 4), the
// direction is (0.6, 0.8) and the target (9, 12); the side points are (11, -2) and (-5, 10).
void al_pickfleetarget(Task* task) {
    if (task == nullptr || task->work == nullptr) return;
    const VECTOR pos = task->work->position;
    const int32_t c = al_getareacode(&pos);
    VECTOR target = pos;
    if (c == 0) {
        al_randompointinarea(kAreaGround, &target);
        al_settarget(task, &target);
        return;
    }
    float ux = 0.0f;
    float uz = 0.0f;
    if (const Task* player = GetPlayerTask(0); player != nullptr && player->work != nullptr) {
        const TaskWork* p = player->work;
        ux = pos.x - p->position.x;
        uz = pos.z - p->position.z;
        const float len = std::sqrt(ux * ux + uz * uz);
        // Avoids dividing by zero when both stand on the same spot. Without a direction the target
        // is the creature's own position, which al_bhvflee then takes as reached.
        if (len > 0.0f) {
            ux /= len;
            uz /= len;
        }
    }
    target = VECTOR{pos.x + kFleeStep * ux, pos.y, pos.z + kFleeStep * uz};
    if (al_getareacode(&target) != c) {
        // One side is chosen at random and the opposite one is not tried before the random point.
        if (al_random() < 0.5f)
            target = VECTOR{pos.x + kFleeStep * uz, pos.y, pos.z - kFleeStep * ux};
        else
            target = VECTOR{pos.x - kFleeStep * uz, pos.y, pos.z + kFleeStep * ux};
        if (al_getareacode(&target) != c) al_randompointinarea(c, &target);
    }
    al_settarget(task, &target);
}

int32_t al_bhvflee(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    if (b.mode == kBhvEntry) {
        al_setmotionlink(task, al_random() < 0.5f ? 118 : 106, 10);
        al_seteyesfix(task, 1);
        al_setmouthfix(task, 8);
        al_pickfleetarget(task);
        // Each new leg passes through here, so kFleeLimit bounds a single leg and not the whole
        // flight.
        b.timer = 0;
        b.tally = 0;
        b.mode = kBhvRunning;
        return kBhvContinue;
    }
    if (al_needtickgate(task) != 0) al_addparam(task, kParamTire, kFleeTire);
    const int32_t t = b.timer++;
    if (t > kFleeLimit) return kBhvNext;
    // t is 0 on the first step of a leg, so the 3% chance of a stumble comes there and again every
    // 100 steps.
    if (t % 100 == 0 && al_random() < 0.03f) {
        al_setbehavior(task, al_bhvstumble);
        return kBhvContinue;
    }
    const float dx = m->target.x - task->work->position.x;
    const float dz = m->target.z - task->work->position.z;
    if (dx * dx + dz * dz < kFleeArrive2) {
        // Arriving is not enough: while the player is still within 50 units, going back to the
        // entry state picks a new target from the present position.
        if (al_getplayerdist2(task, 0) >= kFleeSafe2) return kBhvNext;
        b.mode = kBhvEntry;
        return kBhvContinue;
    }
    if ((m->flags & kMoveWallAhead) != 0) {
        b.mode = kBhvEntry;
        return kBhvContinue;
    }
    al_turntotarget(task, kTurnStep);
    al_pushforward(task, kFleePush);
    const VECTOR& v = m->velocity;
    // Ties the motion's rate to the speed of travel, so a velocity of length 0.125 gives a rate of
    // 1.
    al_setmotionspeed(task, std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) * 8.0f);
    return kBhvContinue;
}
