#include "garden/pomirelation.h"

#include "garden/gardenmove.h"
#include "garden/genes.h"
#include "garden/pomiacts.h"
#include "garden/pomichoice.h"
#include "garden/pomiface.h"
#include "garden/pomiidle.h"
#include "garden/pomimotion.h"
#include "garden/pomirecord.h"
#include "garden/pomisight.h"
#include "garden/pomitask.h"
#include "garden/pomiwishes.h"

namespace {

constexpr int32_t kTimerRunTo = 0;
constexpr int32_t kTimerGreet = 2;
constexpr int32_t kGreetLonely = 1000;
constexpr float kGreetWeight = 0.99f;
constexpr int32_t kRunToLonely = 5000;
constexpr float kRunToWeight = 0.99f;
constexpr int32_t kAngerStart = 80;
constexpr float kAngerWeight = 0.99f;
constexpr float kSulkFactor = 0.7f;
constexpr float kWalkPush = 0.055f;
constexpr int32_t kTurnStep = 288;
constexpr float kNear2 = 25.0f;
constexpr float kChaseLost2 = 100.0f;
constexpr int32_t kWalkLimit = 1000;
constexpr int32_t kRecentAbsence = 301;
constexpr int32_t kAwayAbsence = 101;
constexpr int32_t kLonelyRelief = 6000;

bool Dark(const Task* task) {
    return al_isdarktask(task) != 0;
}

// A motion with a link and the cross face; done at the motion's end.
int32_t CrossOnce(Task* task, int32_t motion, int32_t eyes, int32_t mouth) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_setmotionlink(task, motion, 20);
        al_seteyesfix(task, eyes);
        al_setmouthfix(task, mouth);
        w->bhv.mode = kBhvRunning;
        return kBhvContinue;
    }
    return al_ismotionend(task) != 0 ? kBhvNext : kBhvContinue;
}

} // namespace

void al_wantplayer(Task* task, float* best) {
    if (al_getseenplayer(task) == nullptr) return;
    const int32_t lonely = al_getparam(task, kParamLonely);
    const int32_t like = al_getlike(task);
    const int32_t absence = al_getabsence(task);
    if (al_gettimer(task, kTimerGreet) == 0) {
        if (like >= 0) {
            if (!(al_getgreetings(task) >= 2 && absence < kRecentAbsence))
                al_winwish(task, best, al_jitterscore(kGreetWeight * al_scoreabove(lonely, kGreetLonely)),
                           al_bhvalignpose, al_bhvcountvisit);
        } else if (like < -20 && absence >= kRecentAbsence) {
            al_winwish(task, best, al_jitterscore(kGreetWeight * al_scoreabove(lonely, kGreetLonely)),
                       al_bhvsnub, al_bhvcountvisit);
        }
    }
    if (al_gettimer(task, kTimerRunTo) != 0) return;
    if (like >= 61 && absence >= kAwayAbsence) {
        al_winwish(task, best, al_jitterscore(kRunToWeight * al_scoreabove(lonely, kRunToLonely)),
                   al_bhvgotoplayer);
    } else if (like <= -61 && Dark(task) && absence >= kAwayAbsence &&
               al_getparam(task, kParamAgressive) >= 31) {
        const float score = al_jitterscore(kRunToWeight * al_scoreabove(lonely, kRunToLonely));
        if (score > *best) {
            // The chase waits behind the routine that asked for the choice.
            al_addparam(task, kParamAnger, 200);
            al_queuebehavior(task, al_bhvangrychase);
            al_clearchoice(task);
            *best = score;
        }
    }
}

void al_wantanger(Task* task, float* best) {
    const int32_t anger = al_getparam(task, kParamAnger);
    if (!(al_getparam(task, kParamKindness) <= 30 && Dark(task) && anger > kAngerStart)) return;
    const int32_t agressive = al_getparam(task, kParamAgressive);
    if (al_getseenplayer(task) != nullptr && al_getlike(task) < 0) {
        if (agressive > 30 && al_random() < 0.7f) {
            al_winwish(task, best, al_jitterscore(kAngerWeight * al_scoreabove200(anger, kAngerStart)),
                       al_bhvsulk, al_bhvangrychase);
            return;
        }
        if (agressive >= -49) {
            al_winwish(task, best, al_jitterscore(kAngerWeight * al_scoreabove200(anger, kAngerStart)),
                       al_bhvsnub);
            return;
        }
    }
    const float score = 1.0f - static_cast<float>(100 - agressive) * 0.005f * (1.0f - kSulkFactor);
    al_winwish(task, best, score, al_bhvsulk);
}

int32_t al_bhvgotoplayer(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    if (b.mode == 0) {
        al_setmotionlink(task, 117, 10);
        al_seteyesfix(task, 4);
        al_setmouthfix(task, 3);
        b.timer = 0;
        b.tally = 0;
        if (al_getparam(task, kParamPleasure) > 180) {
            al_addparam(task, kParamLonely, -kLonelyRelief);
            return kBhvNext;
        }
        b.mode = 1;
        return kBhvContinue;
    }
    if (b.timer++ > kWalkLimit) return kBhvNext;
    if (al_getplayerdist2(task, 0) < kNear2) {
        al_addparam(task, kParamPleasure, 10);
        al_setbehavior(task, al_bhvcuddle);
        al_queuebehavior(task, al_bhvgotoplayer);
        return kBhvContinue;
    }
    al_turntoplayer(task, kTurnStep, 0);
    al_pushforward(task, kWalkPush);
    return kBhvContinue;
}

int32_t al_bhvcuddle(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_setmotionlink(task, 403, 20);
        al_seteyesfix(task, 3);
        al_setmouthfix(task, 3);
        w->bhv.mode = kBhvRunning;
        return kBhvContinue;
    }
    if (al_ismotionend(task) == 0) return kBhvContinue;
    if (al_getplayerdist2(task, 0) < kNear2) {
        al_addparam(task, kParamPleasure, 10);
        al_setbehavior(task, al_bhvcuddle);
        if (al_getparam(task, kParamPleasure) > 140) {
            al_addparam(task, kParamLonely, -kLonelyRelief);
            return kBhvNext;
        }
        return kBhvContinue;
    }
    al_setbehavior(task, al_bhvgotoplayer);
    return kBhvContinue;
}

int32_t al_bhvsulk(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_setmotionlink(task, 518, 20);
        al_seteyesfix(task, 10);
        al_setmouthfix(task, al_crossmouth(task));
        w->bhv.timer = al_randomspan(180, 480);
        w->bhv.mode = kBhvRunning;
        return kBhvContinue;
    }
    return w->bhv.timer-- <= 1 ? kBhvNext : kBhvContinue;
}

int32_t al_bhvsnub(Task* task) {
    return CrossOnce(task, 450, 1, 4);
}

int32_t al_bhvattack0(Task* task) {
    return CrossOnce(task, 444, 10, al_crossmouth(task));
}
int32_t al_bhvattack1(Task* task) {
    return CrossOnce(task, 454, 10, al_crossmouth(task));
}
int32_t al_bhvattack2(Task* task) {
    return CrossOnce(task, 446, 10, al_crossmouth(task));
}
int32_t al_bhvattack3(Task* task) {
    return CrossOnce(task, 448, 10, al_crossmouth(task));
}

int32_t al_bhvangrychase(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    if (b.mode == 0) {
        al_setmotionlink(task, 128, 10);
        al_seteyesfix(task, 10);
        al_setmouthfix(task, al_crossmouth(task));
        b.timer = 0;
        b.tally = 0;
        if (al_getparam(task, kParamAnger) < 10) return kBhvNext;
        b.mode = 1;
        return kBhvContinue;
    }
    al_needtickgate(task);
    if (b.timer++ > kWalkLimit) return kBhvNext;
    const float d2 = al_getplayerdist2(task, 0);
    if (d2 < kNear2) {
        al_addparam(task, kParamAnger, -10);
        const float r = al_random();
        const PomiRoutine attack = r < 0.35f  ? al_bhvattack0
                                   : r < 0.7f ? al_bhvattack3
                                   : r < 0.9f ? al_bhvattack1
                                              : al_bhvattack2;
        al_setbehavior(task, attack);
        al_queuebehavior(task, al_bhvangrychase);
        return kBhvContinue;
    }
    if (d2 > kChaseLost2) {
        al_setbehavior(task, al_bhvsulk);
        return kBhvContinue;
    }
    al_turntoplayer(task, kTurnStep, 0);
    al_pushforward(task, kWalkPush);
    return kBhvContinue;
}
