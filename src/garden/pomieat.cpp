/*
 * Runs a creature's meal as a state machine: each call of al_bhveat works on the mode kept in the
 * creature's BhvState and returns kBhvContinue until the meal is over. The path leads from looking
 * at the fruit, perhaps staring, into a loop of bite, chew, bout and swallow, and leaves it
 * through the spit states or kEatFinished. Chew does one chewing frame and may change the mode
 * itself. The tally field is the shared countdown, so a state may depend on the value left by the
 * one before it.
 */
#include "garden/pomieat.h"

#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/items.h"
#include "garden/pomiacts.h"
#include "garden/pomibody.h"
#include "garden/pomiface.h"
#include "garden/pomimotion.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/skillpanel.h"
#include "lib3d/trig.h"

namespace {

constexpr int32_t kFruitKind = 3;
constexpr int32_t kThrowTurn = 0x71C7;
constexpr float kSpitFrame = 4.0f;

// The numeric order matters: al_bhveat treats modes from kEatFinished up as running without the
// fruit, so a state that still holds it must be numbered below 11.
enum : uint16_t {
    kEatStart = 0,
    kEatLook = 1,
    kEatStare = 2,
    kEatStareEnd = 3,
    kEatBite = 4,
    kEatGobble = 5,
    kEatChew = 6,
    kEatChewBout = 7,
    kEatSwallow = 8,
    kEatSpit = 9,
    kEatSpitting = 10,
    kEatFinished = 11,
    kEatSatisfied = 12,
    kEatLastLoop = 13,
};
enum : int32_t {
    kBiteNotChosen = 0,
    kBiteLarge = 1,
    kBiteSmall = 2,
};
enum : int32_t {
    kMotionChewA = 179,
    kMotionChewB = 180,
    kMotionSpit = 189,
};

// About three pauses in ten are a short 10. The others take a second draw, so 0.5 gives 40 + 100 =
// 140.
int32_t ChewPause() {
    return al_random() < 0.3f ? 10 : 40 + static_cast<int32_t>(al_random() * 200.0f);
}

// One chewing frame; returns the signal it read (kept for the hold step when it is the taking away).
uint16_t Chew(Task* task, BhvState& b) {
    al_sendsignal(task, kSignalBite);
    const uint16_t signal = al_takesignal(task);
    // The early return skips the countdown and the hunger change. The pair is undone here, and
    // kEatFinished keeps al_bhveat from going on to hold the fruit in the same call.
    if (signal == kSignalUsedUp) {
        b.tally = 180 + static_cast<int32_t>(al_random() * 200.0f);
        al_setmotionlink(task, 168, 60);
        b.mode = kEatFinished;
        al_unpair(task);
        al_endstatuspanel(task);
        al_seteyesfix(task, 4);
        al_setmouthfix(task, 2);
        if (al_random() < 0.2f)
            al_pomisound(task, 1156, 0);
        else if (al_random() < 0.5f)
            al_pomisound(task, 1155, 0);
        return signal;
    }
    if (--b.tally <= 0) {
        if (al_getparam(task, kParamGlutton) > 50 && al_random() < 0.4f) {
            al_setmotion(task, 186, 0);
            b.mode = kEatGobble;
            b.tally = 2 + static_cast<int32_t>(al_random() * 5.0f);
            al_pomisound(task, 1177);
            al_seteyesfix(task, 1);
        } else {
            al_setmotion(task, al_random() < 0.5f ? kMotionChewB : kMotionChewA, 0);
            al_pomisound(task, 1155);
            b.tally = ChewPause();
            al_seteyesfix(task, 0);
            b.mode = kEatChewBout;
        }
    }
    // Hunger and tiredness change only on calls the tick gate lets through. A hunger result of 0
    // overrides a bout mode set just above, so a full creature spits out the rest.
    if (al_needtickgate(task) != 0) {
        al_addparam(task, kParamTire, -kBiteValue);
        if (al_addparam(task, kParamHunger, -kBiteValue) == 0) b.mode = kEatSpit;
    }
    return signal;
}

} // namespace

int32_t al_dislikesitem(Task* task, int32_t item) {
    const int32_t trait = PomiGetU8(al_getrecord(task), kPomiGeneTraits);
    switch (item) {
    case 5:
        return al_isdarktask(task);
    case 6:
        return al_isherotask(task);
    // Traits 0 to 5 each turn down exactly one of items 7 to 9: 2 and 4 refuse item 7, 0 and 5
    // item 8, 1 and 3 item 9.
    case 7:
        return trait == 2 || trait == 4 ? 1 : 0;
    case 8:
        return trait == 0 || trait == 5 ? 1 : 0;
    case 9:
        return trait == 1 || trait == 3 ? 1 : 0;
    default:
        return 0;
    }
}

int32_t al_bhveat(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    uint16_t signal = 0;
    switch (b.mode) {
    case kEatStart:
        al_setmotion(task, 172, 0);
        b.mode = kEatLook;
        // kEatLook does not count this down. When the look leads straight to kEatBite, it becomes
        // the length of the first chew; the stare replaces it with its own 120.
        b.tally = 100 + static_cast<int32_t>(al_random() * 300.0f);
        [[fallthrough]];
    case kEatLook:
        if (al_ismotionend(task) != 0) {
            const bool curious = al_getparam(task, kParamGlutton) >= 0 ||
                                 al_getparam(task, kParamCuriosity) >= 0 ||
                                 al_getparam(task, kParamHunger) > 5000;
            if (curious && al_random() > 0.5f) {
                al_setmotion(task, 183, 0);
                b.mode = kEatStare;
                b.tally = 120;
            } else {
                b.mode = kEatBite;
            }
            if (Task* fruit = al_getpartnerkind(task, kFruitKind)) {
                al_pomisound(task, 935, 0);
                // Checked after the choice between stare and bite, because a disliked fruit must
                // overrule either one.
                if (al_dislikesitem(task, al_getitemindex(fruit)) != 0) {
                    b.mode = kEatSpit;
                    al_addhappiness(task, -1);
                }
            }
        }
        break;
    case kEatStare:
        if (b.tally > 0) {
            --b.tally;
        } else if (al_ismotionend(task) != 0) {
            b.tally = 60;
            al_setmotion(task, 185, 0);
            al_seteyesfix(task, 4);
            b.mode = kEatStareEnd;
        }
        break;
    case kEatStareEnd:
        if (b.tally > 0)
            --b.tally;
        else if (al_ismotionend(task) != 0)
            b.mode = kEatBite;
        break;
    case kEatBite:
        // The size is picked while bhvValue is still kBiteNotChosen and reused by later bites. A
        // creature that starts at hunger 9000 keeps its large bites after hunger drops below 8000.
        if (w->bhvValue == kBiteNotChosen)
            w->bhvValue = al_getparam(task, kParamGlutton) > 50 || al_getparam(task, kParamHunger) > 8000
                              ? kBiteLarge
                              : kBiteSmall;
        if (w->bhvValue == kBiteLarge) {
            al_setmotion(task, 182, 0);
            al_pomisound(task, 1176);
        } else {
            al_setmotion(task, 178, 0);
            al_pomisound(task, 1175);
        }
        al_seteyesfix(task, 4);
        // Set before the call because Chew may replace the mode, for instance with kEatFinished;
        // setting it afterwards would lose that.
        b.mode = kEatChew;
        signal = Chew(task, b);
        break;
    case kEatChew:
        signal = Chew(task, b);
        break;
    case kEatGobble:
        if (al_ismotionend(task) != 0 && --b.tally <= 0) {
            al_setmotion(task, 176, 0);
            b.mode = kEatSwallow;
        }
        break;
    case kEatChewBout:
        if (al_ismotionend(task) != 0 && --b.tally <= 0) {
            if (al_random() < 0.65f) {
                al_setmotion(task, 176, 0);
                b.mode = kEatSwallow;
            } else {
                al_setmotionlink(task, al_getmotionnumber(task) == kMotionChewA ? kMotionChewB : kMotionChewA,
                                 25);
                b.tally = ChewPause();
            }
        }
        break;
    case kEatSwallow:
        if (al_ismotionend(task) != 0) {
            b.mode = kEatBite;
            b.tally = 180 + static_cast<int32_t>(al_random() * 400.0f);
        }
        break;
    case kEatSpit:
        al_setmotion(task, kMotionSpit, 0);
        b.mode = kEatSpitting;
        al_pomisound(task, al_random() < 0.5f ? 1178 : 1179);
        [[fallthrough]];
    case kEatSpitting:
        // The frame number belongs to whichever motion is playing, so it counts only once the spit
        // motion is the current one.
        if (al_getmotionnumber(task) == kMotionSpit && al_getmotionframe(task) > kSpitFrame) {
            b.mode = kEatLastLoop;
            // The fruit is reached through the pair, so it must get its velocity before al_unpair.
            if (Task* fruit = al_getpartner(task)) {
                const int32_t h = task->work->angle.y + kThrowTurn;
                const VECTOR v{0.3f * hxSin(h), 0.7f, 0.3f * hxCos(h)};
                al_setvelocity(fruit, &v);
            }
            al_closestatuspanel(task);
            al_unpair(task);
        }
        break;
    case kEatFinished:
        // The old value is tested, so a tally of 2 acts on the third call. About 60% of the time
        // the creature plays motion 169 and comes back here, 8% (0.4 * 0.2) go to the last loop,
        // and 32% end at once.
        if (b.tally-- <= 0) {
            if (al_random() < 0.6f) {
                al_setmotion(task, 169, 0);
                b.mode = kEatSatisfied;
                b.timer = 0;
                b.tally = 0;
                al_seteyesfix(task, 4);
                al_setmouthfix(task, 2);
                al_pomisound(task, 1182);
            } else if (al_random() < 0.2f) {
                al_setmotion(task, 82, 0);
                b.mode = kEatLastLoop;
            } else {
                al_clearchoice(task);
                return kBhvNext;
            }
        }
        break;
    case kEatSatisfied:
        if (al_ismotionend(task) != 0) {
            al_setmotion(task, 168, 0);
            b.mode = kEatFinished;
            b.tally = 60 + static_cast<int32_t>(al_random() * 100.0f);
            al_seteyesfix(task, 0);
            al_setmouthfix(task, 3);
        }
        break;
    default:
        if (al_ismotionlooped(task) != 0) {
            al_clearchoice(task);
            return kBhvNext;
        }
        break;
    }
    // The fruit is held until it is used up or spat out; the states after that run without it.
    if (b.mode >= kEatFinished) return kBhvContinue;
    if (al_holdobject(task) != 0) return kBhvContinue;
    // The chewing states have already read a signal through Chew; for the others it is read here.
    // Only a taking away costs happiness and adds anger and sorrow; a hold that fails otherwise
    // just ends the behaviour.
    if (signal == 0) signal = al_takesignal(task);
    if (signal == kSignalTakenAway) {
        al_addhappiness(task, -1);
        al_addparam(task, kParamAnger, 200);
        al_addparam(task, kParamSorrow, 200);
        al_closestatuspanel(task);
    }
    return kBhvNext;
}
