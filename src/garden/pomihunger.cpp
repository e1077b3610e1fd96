/*
 * Enters hunger into the contest of wishes and plays the behaviours that win. al_wantfood either
 * offers a search or a starving cry, when timer 14 has run out and a draw allows it, or scores the
 * nearest food and goes to fetch it or beg for it. The search and the cry set timer 14 again as
 * they end, which leaves the following passes to the food in sight. The begging walk and the
 * begging itself are queued as a pair.
 */
#include "garden/pomihunger.h"

#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/pomiacts.h"
#include "garden/pomichoice.h"
#include "garden/pomiface.h"
#include "garden/pomimotion.h"
#include "garden/pomirecord.h"
#include "garden/pomisight.h"
#include "garden/pomitake.h"
#include "garden/pomitask.h"
#include "garden/pomiwishes.h"

namespace {

constexpr int32_t kTimerSearch = 14;
constexpr int32_t kSearchHunger = 5500;
constexpr float kSearchWeight = 0.85f;
// Lower than kSearchHunger, so food in sight starts to attract a creature before it would search
// for some.
constexpr int32_t kFoodHunger = 5000;
constexpr float kFoodWeight = 0.99f;
constexpr int32_t kStarving = 9901;
constexpr float kSearchChance = 0.6f;
constexpr uint16_t kHeldByPlayer = 0x1000;
constexpr int32_t kBegLimit = 1000;
// A squared distance: the walk stops within 10 units of the player.
constexpr float kBegNear2 = 100.0f;
constexpr float kWalkPush = 0.055f;
constexpr int32_t kTurnStep = 288;
constexpr int32_t kPostureSeated = 1;
constexpr int32_t kCreatureKind = 0;

// The begging walk's steps: its first frame, then walking.
enum : uint16_t { kBegWalkStart = 0, kBegWalkWalking = 1 };
// A seated creature goes through kSearchSeated before kSearchLook; the others start with
// kSearchLook.
enum : uint16_t {
    kSearchStart = 0,
    kSearchLook = 1,
    kSearchSeated = 2,
    kSearchAfter = 3,
};

// The begging face: eyes 4 and, unless the base mouth is 1, mouth 3 or 2.
void BegFace(Task* task) {
    al_seteyesfix(task, 4);
    if (al_getmouthbase(task) != 1) al_setmouthfix(task, al_random() < 0.5f ? 3 : 2);
}

} // namespace

void al_sethungertimer(Task* task) {
    const float r = al_random();
    // Runs from 0 at hunger 10000 to 1 at hunger 0. With a draw of 0.5, hunger 10000 gives 3900
    // frames and hunger 5000 gives 6600.
    const float need = static_cast<float>(10000 - al_getparam(task, kParamHunger)) / 10000.0f;
    al_settimer(task, kTimerSearch, static_cast<int32_t>(1200.0f + (r + need) * 10800.0f * 0.5f));
}

void al_wantfood(Task* task, float* best) {
    const int32_t hunger = al_getparam(task, kParamHunger);
    // Even with the timer at zero, a draw of 0.6 or more skips the search and looks at real food
    // instead.
    if (al_gettimer(task, kTimerSearch) == 0 && al_random() < kSearchChance) {
        al_winwish(task, best, al_jitterscore(kSearchWeight * al_scoreabove(hunger, kSearchHunger)),
                   al_bhvsearchfood);
        if (hunger >= kStarving) al_winwish(task, best, al_jitterscore(1.0f), al_bhvhungrycry);
        // Food in sight isn't considered in this pass, whether or not the search won.
        return;
    }
    Task* food = al_getnearestobject3task(task);
    if (food == nullptr || food->work == nullptr) return;
    const Task* eater = al_getpartnerkind(food, kCreatureKind);
    // Food partnered with another creature is left alone; food partnered with this one still
    // counts.
    if (eater != nullptr && eater != task) return;
    const float score = al_jitterscore(kFoodWeight * al_scoreabove(hunger, kFoodHunger));
    // An equal score isn't enough to take over from the best wish so far.
    if (!(score > *best)) return;
    if ((food->work->flags & kHeldByPlayer) != 0) {
        // The player has the food, so the creature walks up first and the queued begging follows
        // when the walk ends.
        al_setbehavior(task, al_bhvbegwalk);
        al_queuebehavior(task, al_bhvbeg);
    } else {
        al_setbehavior(task, al_bhvfetchfruit);
    }
    // Fetching and begging are set directly and not through al_winwish, so the old choice and the
    // best score are updated here by hand.
    al_clearchoice(task);
    *best = score;
}

int32_t al_bhvsearchfood(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    switch (b.mode) {
    case kSearchStart:
        if (al_getposture(task) == kPostureSeated) {
            al_setmotion(task, 94, 0);
            b.timer = 180;
            b.mode = kSearchSeated;
        } else {
            al_setmotion(task, 166, 0);
            b.mode = kSearchLook;
        }
        al_seteyesfix(task, 3);
        al_pomisound(task, 618);
        return kBhvContinue;
    case kSearchSeated:
        if (b.timer > 0) {
            --b.timer;
            return kBhvContinue;
        }
        b.mode = kSearchLook;
        // The motion may already have ended during the seated wait, so its end is tested in the
        // same call.
        [[fallthrough]];
    case kSearchLook:
        if (al_ismotionend(task) != 0) {
            b.mode = kSearchAfter;
            b.timer = 0;
            b.tally = 0;
        }
        return kBhvContinue;
    default:
        // The old value is tested, so this last wait ends on the 62nd call.
        if (b.timer++ > 60) {
            al_clearchoice(task);
            // Without a new wait the timer would still read zero and the next wish could start
            // another search straight away.
            al_sethungertimer(task);
            return kBhvNext;
        }
        return kBhvContinue;
    }
}

int32_t al_bhvhungrycry(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_seteyesfix(task, 1);
        al_setmouthfix(task, 6);
        al_setmotionlink(task, 479, 20);
        w->bhv.timer = al_randomspan(240, 440);
        w->bhv.mode = kBhvRunning;
        return kBhvContinue;
    }
    // A timer of 240 ends the cry on the 241st call after the entry.
    if (w->bhv.timer-- < 1) {
        al_sethungertimer(task);
        return kBhvNext;
    }
    return kBhvContinue;
}

int32_t al_bhvbegwalk(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    // Setup doesn't return, so the creature already turns and moves in its first call.
    if (b.mode == kBegWalkStart) {
        al_setmotionlink(task, 118, 10);
        BegFace(task);
        b.timer = 0;
        b.tally = 0;
        b.mode = kBegWalkWalking;
    }
    // Arriving and giving up after the time limit end the walk alike, so the queued begging
    // follows in both cases.
    if (b.timer++ > kBegLimit || al_getplayerdist2(task, 0) < kBegNear2) return kBhvNext;
    al_turntoplayer(task, kTurnStep, 0);
    al_pushforward(task, kWalkPush);
    return kBhvContinue;
}

// Only shows the begging motion and face for a drawn time; neither hunger nor the food changes
// here.
int32_t al_bhvbeg(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_setmotionlink(task, 401, 25);
        BegFace(task);
        w->bhv.timer = al_randomspan(180, 300);
        w->bhv.mode = kBhvRunning;
        return kBhvContinue;
    }
    return w->bhv.timer-- <= 0 ? kBhvNext : kBhvContinue;
}
