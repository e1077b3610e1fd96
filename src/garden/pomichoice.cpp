/*
 * Scores the creature's wishes against one another, installs the behaviour of the winner and runs
 * the drowsy, lying, sleeping, bed-seeking and waking routines that the sleep wishes lead to.
 * al_choosebehavior hands one running best score from wish to wish; a wish that beats it replaces
 * the behaviour at once, so the last one to win is the one left standing. The routines are step
 * machines called again and again: their step, countdown and sleep stage live in the creature's
 * bhv state, and kBhvContinue or kBhvNext tells the caller whether they go on. Sleepiness, sleep
 * depth and tiredness link both halves.
 */
#include "garden/pomichoice.h"

#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/pomicourt.h"
#include "garden/pomiface.h"
#include "garden/pomigeom.h"
#include "garden/pomiicon.h"
#include "garden/pomiidle.h"
#include "garden/pomimotion.h"
#include "garden/pomirecord.h"
#include "garden/pomisight.h"
#include "garden/pomitask.h"
#include "garden/pomiwalk.h"
#include "garden/pomiwishes.h"
#include "garden/trees.h"
#include "objects/spriteeffects.h"

#include <cmath>

namespace {

// The best score starts here and Win needs strictly more, so a wish scoring 0.2 or less leaves the
// creature to wander.
constexpr float kChoiceFloor = 0.2f;
constexpr float kJitterFloor = 0.4f;
constexpr int32_t kParamMax = 10000;
constexpr int32_t kSleepTimer = 15;
constexpr int32_t kSleepTimerSpan = 2400;
constexpr int32_t kSleepTimerBase = 600;
constexpr int32_t kSleepDepthStep = 1500;
constexpr int32_t kSleepyStep = 1500;
constexpr int32_t kSleepTireBase = 300;
constexpr int32_t kWakeDepthStep = 3500;
constexpr int32_t kChoiceIdleMoves = 17;
constexpr int32_t kAttrCall = 174;
constexpr int32_t kAttrMate = 171;
constexpr int32_t kGardenFull = 7;
constexpr float kBedRange = 30.0f;
constexpr int32_t kNyruFirst = 20;
constexpr int32_t kNyruLast = 22;
constexpr int32_t kDarkFirst = 20;
constexpr int32_t kDarkLast = 25;

int32_t Type(const Task* task) {
    return PomiGetU8(al_getrecord(task), kPomiType);
}
bool Matable(const Task* task) {
    // The excluded range 20 to 25 also covers the nyru types 20 to 22, so those neither search for
    // a mate nor court one.
    const int32_t t = Type(task);
    return t != kPomiTypeChild && (t < kDarkFirst || t > kDarkLast);
}

// Installs the wish's behaviour and makes its score the best when it beats the best.
bool Win(Task* task, float* best, float score, PomiRoutine routine, PomiRoutine then = nullptr) {
    // On a tie the earlier wish keeps its place. The test is written as a negation so that a score
    // that is not a number loses too. A losing wish changes neither the behaviour nor the best.
    if (!(score > *best)) return false;
    al_setbehavior(task, routine);
    if (then != nullptr) al_queuebehavior(task, then);
    al_clearchoice(task);
    *best = score;
    return true;
}

// A sleep routine's per-tick change of sleepiness, depth and tiredness by its stage.
void SleepTick(Task* task) {
    // Shared by al_bhvsleep and al_bhvwake. Nothing changes on calls where the tick gate is shut,
    // so the steps below are per open gate and not per call.
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr || al_needtickgate(task) == 0) return;
    switch (w->bhv.subMode) {
    case kSleepTickDeepen:
        // Reaching 10000 is enough to move on. From a depth of 0, seven ticks of 1500 get there.
        if (al_addparam(task, kParamSleepDepth, kSleepDepthStep) > kParamMax - 1)
            w->bhv.subMode = kSleepTickDrain;
        break;
    case kSleepTickDrain:
        // Tiredness falls by the regain parameter plus 300, so a regain of 100 takes off 400 per
        // tick.
        al_addparam(task, kParamTire, -((al_getparam(task, kParamRegain) + kSleepTireBase) * 300 / 300));
        if (al_addparam(task, kParamSleepy, -kSleepyStep) < 1) w->bhv.subMode = kSleepTickDone;
        break;
    default:
        // Sleepiness is kept down while the depth falls much faster than it rose: from 10000,
        // three ticks of 3500 bring it under the 2000 that SleepDone asks for.
        al_addparam(task, kParamSleepy, -kSleepyStep);
        al_addparam(task, kParamSleepDepth, -kWakeDepthStep);
        break;
    }
}

// Both limits must be met. Sleepiness drains first while the depth stays high, so in a full sleep
// it is the depth that holds back waking until the last stage.
bool SleepDone(const Task* task) {
    return al_getparam(task, kParamSleepy) < 1000 && al_getparam(task, kParamSleepDepth) < 2000;
}

// The fraction is cut off: a draw of 0.5 with scale 6 and base 2 gives 5, and a draw of 0 gives
// the base itself.
int32_t RandomCount(float scale, int32_t base) {
    return static_cast<int32_t>(al_random() * scale + static_cast<float>(base));
}

} // namespace

// A draw of 0.5 gives the factor 0.7. The spread lets a weaker wish win at times, and a raw score
// of 0.5 can sink to 0.2, which no longer beats the choice floor.
float al_jitterscore(float score) {
    return score * (kJitterFloor + (1.0f - kJitterFloor) * al_random());
}
// The value 9000 with start 8000 gives 1000 / 2000 = 0.5. The start itself scores 0, and it must
// stay below 10000 or the divisor is no longer positive.
float al_scoreabove(int32_t value, int32_t start) {
    return value > start ? static_cast<float>(value - start) / static_cast<float>(kParamMax - start) : 0.0f;
}
// The mirror of al_scoreabove: 2500 under a limit of 5000 gives 0.5, and 0 gives the full 1. The
// limit must be positive.
float al_scorebelow(int32_t value, int32_t limit) {
    return value < limit ? static_cast<float>(limit - value) / static_cast<float>(limit) : 0.0f;
}
// For parameters on the scale of 200: 150 with start 100 gives 0.5. The start must stay below 200.
float al_scoreabove200(int32_t value, int32_t start) {
    return value > start ? static_cast<float>(value - start) / static_cast<float>(200 - start) : 0.0f;
}

void al_wantsleep(Task* task, float* best) {
    // The timer spaces out the drowsy spells; until it runs down this wish does not compete at
    // all.
    if (al_gettimer(task, kSleepTimer) != 0) return;
    const int32_t sleepy = al_getparam(task, kParamSleepy);
    if (sleepy <= 6000) return;
    float score = 0.0f;
    // The score is a peak and not a ramp: 7000 gives 0.5, 8000 gives 1, 8500 gives 0.5 again. From
    // 9000 on it is 0, which leaves a very sleepy creature to al_wantsleepspot.
    if (sleepy < 8000)
        score = static_cast<float>(sleepy - 6000) / 2000.0f;
    else if (sleepy < 9000)
        score = 1.0f - static_cast<float>(sleepy - 8000) / 1000.0f;
    score = al_jitterscore(score * 0.99f);
    Win(task, best, score, al_bhvdrowsy);
    const float r = al_random();
    // The timer is set again whether the wish won or lost. A sleepier creature waits less:
    // sleepiness 7000 and a draw of 0.5 give (0.5 + 0.3) * 1200 + 600 = 1560.
    al_settimer(task, kSleepTimer,
                static_cast<int32_t>((r + static_cast<float>(kParamMax - sleepy) / kParamMax) *
                                         kSleepTimerSpan * 0.5f +
                                     kSleepTimerBase));
}

void al_wantdeepsleep(Task* task, float* best) {
    const int32_t depth = al_getparam(task, kParamSleepDepth);
    if (depth <= 500) return;
    // Depth left over from a sleep scores at least 0.5 before the jitter: 5250 gives 0.5 * 0.5 +
    // 0.5 = 0.75. The routine it installs works that depth off.
    Win(task, best, al_jitterscore(al_scoreabove(depth, 500) * 0.5f + 0.5f), al_bhvliedown);
}

void al_wantsleepspot(Task* task, float* best) {
    const GardenMoveWork* m = al_getmovework(task);
    // A ground probe that reads higher than the creature's own position rules out looking for a
    // bed. Without move work the check is passed over.
    if (m != nullptr && m->probe[kProbeGround].coordinate > task->work->position.y) return;
    const int32_t sleepy = al_getparam(task, kParamSleepy);
    if (sleepy <= 8000) return;
    Win(task, best, al_jitterscore(al_scoreabove(sleepy, 8000) * 0.99f), al_bhvfindbed);
}

void al_wantthirst(Task* task, float* best) {
    // The score here stays at 0.99 or less, so once a wish has taken the full 1 there is nothing
    // to win and the work is skipped.
    if (*best >= 1.0f) return;
    const int32_t thirsty = al_getparam(task, kParamThirsty);
    if (thirsty <= 9000) return;
    Win(task, best, al_jitterscore(al_scoreabove(thirsty, 9000) * 0.99f), al_bhvgotowater);
}

void al_wantanswercall(Task* task, float* best) {
    if (*best >= 1.0f) return;
    Task* caller = al_findhit(task, 1, kAttrCall);
    if (caller == nullptr) return;
    // Thirst weakens the answer: 0 gives 0.891 before the jitter, 2500 gives half of that and 5000
    // or more gives nothing. The caller is linked only after a win, so a losing wish leaves the
    // creature's link as it was.
    if (Win(task, best, al_jitterscore(al_scorebelow(al_getparam(task, kParamThirsty), 5000) * 0.891f),
            al_bhvgotocall))
        al_linkobject(task, caller);
}

void al_wanttired(Task* task, float* best) {
    if (*best >= 1.0f) return;
    // The limit slides with character from 2000 to 6000 as curiosity minus calm goes from -200 to
    // 200. Curiosity 100 and calm 0 give 300 / 400 * 4000 + 2000 = 5000, so a curious creature
    // puts up with more tiredness.
    const int32_t b = 2000 + static_cast<int32_t>(static_cast<float>(al_getparam(task, kParamCuriosity) -
                                                                     al_getparam(task, kParamCalm) + 200) /
                                                  400.0f * (6000 - 2000));
    const int32_t tire = al_getparam(task, kParamTire);
    if (tire <= b) return;
    // Rest is queued behind getting down, so the creature is down before it begins.
    Win(task, best, al_jitterscore(al_scoreabove(tire, b) * 0.99f), al_bhvgetdown, al_bhvrest);
}

void al_wantcocoon(Task* task, float* best) {
    if (*best >= 1.0f) return;
    PomiRecord* r = al_getrecord(task);
    if (r == nullptr || Type(task) != kPomiTypeChild || PomiGetF32(r, kPomiGrowth) < 1.0f) return;
    // Growth is capped at 1 even if the creature is still moving and the cocoon has to wait for a
    // later choice.
    PomiPutF32(r, kPomiGrowth, 1.0f);
    if (al_isstill(task) == 0) return;
    // The score is exactly 1 without jitter, so no wish whose score stops at 1 can take the place
    // afterwards.
    Win(task, best, 1.0f, al_bhvevolve);
}

void al_wantmatesearch(Task* task, float* best) {
    if (*best >= 1.0f) return;
    // A mate signal already in touch rules this wish out, because al_wantmatenear handles that
    // case. Searching also needs a full breed value, while courting a near mate starts above 5000.
    if (!Matable(task) || al_findhit(task, kHitKindSignal, kAttrMate) != nullptr ||
        al_getparam(task, kParamBreed) <= 9999)
        return;
    // With more than seven objects counted the urge is reset to 0, so it has to build up from
    // nothing before the next search.
    if (al_getobjectcount(0) > kGardenFull) {
        al_setparam(task, kParamBreed, 0);
        return;
    }
    if (al_isstill(task) == 0) return;
    Win(task, best, 1.0f, al_bhvgetdown, al_bhvcourted);
}

void al_wantmatenear(Task* task, float* best) {
    if (!Matable(task) || al_findhit(task, kHitKindSignal, kAttrMate) == nullptr ||
        al_getparam(task, kParamBreed) <= 5000)
        return;
    // The score tops out at about 0.87, so this wish needs no early return: it cannot beat a best
    // of 1.
    Win(task, best, al_jitterscore(0.99f * 0.88f), al_bhvcourt);
}

void al_wantendoflife(Task* task, float* best) {
    if (*best >= 1.0f) return;
    // Life must have run down to exactly 0, and the creature must be standing still, before the
    // last behaviour may start.
    if (PomiGetS16(al_getrecord(task), kPomiLife) != 0 || al_isstill(task) == 0) return;
    Win(task, best, 1.0f, al_bhvendoflife);
}

void al_choosebehavior(Task* task) {
    using Wish = void (*)(Task*, float*);
    // The order settles ties and repeated wins: an earlier wish keeps an equal score, a later one
    // needs more. Wishes worth a flat 1 shut out those that come after them.
    static constexpr Wish kWishes[] = {
        al_wantsleep,       al_wantdeepsleep, al_wantsleepspot, al_wantfood,     al_wantthirst,
        al_wantjoinmusic,   al_wantjoindance, al_wantjoinsong,  al_wantdarksong, al_wantplayobject0,
        al_wantplayobject1, al_wanttoy,       al_wantplay,      al_wanttired,    al_wantfear,
        al_wantsorrow,      al_wantpain,      al_wantjoy,       al_wantcocoon,
    };
    // A child skips this whole list, so anger, calls, the player, mating and life's end do not
    // enter its choice.
    static constexpr Wish kAdultWishes[] = {al_wantanger,    al_wantanswercall, al_wantplayer,
                                            al_wantmatenear, al_wantmatesearch, al_wantendoflife};
    float best = kChoiceFloor;
    // Sight is refreshed before the wishes run, so they judge by what is around the creature now.
    al_updatesight(task);
    al_clearchoice(task);
    for (Wish wish : kWishes)
        wish(task, &best);
    if (Type(task) != kPomiTypeChild)
        for (Wish wish : kAdultWishes)
            wish(task, &best);
    // A best still at the floor means that no wish has won, so no behaviour was installed and
    // wandering fills the gap.
    if (best <= kChoiceFloor) {
        al_setbehavior(task, al_bhvwander);
        al_clearchoice(task);
    }
}

void al_choosebycode(Task* task) {
    const int32_t code = al_getnextchoice(task);
    if (code == 0) return;
    al_clearchoice(task);
    if (code == kChoiceIdleMoves) {
        // The remainder keeps the index inside the table even if the draw comes out as exactly 1.
        al_setbehavior(task, kIdleMoveTable[static_cast<int32_t>(al_random() * kIdleMoves) % kIdleMoves]);
        return;
    }
    al_setbehavior(task, al_bhvidle);
}

// The first call picks a yawn-like variant by posture and chance; later calls wait for its motion
// to end, and the step after that gives up the choice and returns kBhvNext.
int32_t al_bhvdrowsy(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    switch (b.mode) {
    case kBhvDrowsyStart: {
        const float r = al_random();
        // A nonzero posture has three variants at 30, 30 and 40 percent; posture 0 has two at even
        // odds. Variants with a timer repeat their motion, the others play it once.
        if (al_getposture(task) != 0) {
            if (r < 0.3f) {
                b.timer = RandomCount(6.0f, 2);
                al_setmotion(task, 15, 0);
                b.mode = kBhvDrowsyLyingRepeat;
                al_seteyesfix(task, 3);
                al_setmouthfix(task, 2);
            } else if (r < 0.6f) {
                al_setmotion(task, 30, 0);
                b.mode = kBhvDrowsyLyingOnce;
                al_seteyesfix(task, 1);
                al_setmouthfix(task, 2);
            } else {
                al_setmotion(task, 21, 0);
                b.mode = kBhvDrowsyLyingOnce2;
                al_seteyesfix(task, 3);
                al_setmouthfix(task, 8);
            }
        } else if (r < 0.5f) {
            b.timer = RandomCount(6.0f, 3);
            al_setmotion(task, 39, 0);
            b.mode = kBhvDrowsyRepeat;
            al_seteyesfix(task, 3);
            al_setmouthfix(task, 2);
        } else {
            al_setmotion(task, 84, 0);
            b.mode = kBhvDrowsyOnce;
            al_seteyesfix(task, 1);
            al_setmouthfix(task, 2);
        }
        return kBhvContinue;
    }
    case kBhvDrowsyRepeat:
    case kBhvDrowsyLyingRepeat:
        // The countdown sits behind the motion test, so it counts finished motions and not calls.
        // With a timer of 3 the closing motion starts at the third end.
        if (al_ismotionend(task) != 0 && --b.timer <= 0) {
            // The closing motion is picked before the step is overwritten, as both lines read the
            // old step.
            al_setmotion(task, b.mode == kBhvDrowsyRepeat ? 41 : 17, 0);
            b.mode = b.mode == kBhvDrowsyRepeat ? kBhvDrowsyRepeatEnd : kBhvDrowsyLyingRepeatEnd;
        }
        return kBhvContinue;
    case kBhvDrowsyDone:
        al_clearchoice(task);
        return kBhvNext;
    // Takes in the single motions and the closing ones, which all lead to the done step when they
    // end.
    default:
        if (al_ismotionend(task) != 0) b.mode = kBhvDrowsyDone;
        return kBhvContinue;
    }
}

int32_t al_bhvliedown(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvLieDownStart) {
        const int32_t p = al_getposture(task);
        al_setmotion(task, p == 1 ? 63 : p == 2 ? 18 : 0, 0);
        al_seteyesfix(task, 9);
        if (al_random() < 0.3f) al_setmouthfix(task, 8);
        al_setemotionicon(task, 5, 360);
        w->bhv.mode = kBhvLieDownLying;
    }
    // The depth falls by 2 per call, so a depth of 10000 keeps the creature down for 5000 calls.
    al_addparam(task, kParamSleepDepth, -2);
    // The icon is shown again on the 401st call after the timer was last zeroed.
    if (++w->bhv.timer > 400) {
        al_setemotionicon(task, 5, 360);
        w->bhv.timer = 0;
    }
    return al_getparam(task, kParamSleepDepth) == 0 ? kBhvNext : kBhvContinue;
}

int32_t al_bhvsleep(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    // The tick comes before the test, so the steps below see this call's sleepiness and depth.
    SleepTick(task);
    const bool done = SleepDone(task);
    switch (b.mode) {
    case kBhvSleepStart: {
        // The value remembers the sleeping pose: 0 for none yet, then 1 or 2 from the settle step.
        al_setbhvvalue(task, 0);
        const int32_t p = al_getposture(task);
        if (p != 0) {
            // In posture 1 a creature with tiredness above 7000 has an even chance of sleeping
            // through al_bhvwake instead, which runs the same sleep tick with other motions.
            if (p == 1 && al_getparam(task, kParamTire) > 7000 && al_random() < 0.5f) {
                al_setbehavior(task, al_bhvwake);
                return kBhvContinue;
            }
            b.mode = kBhvSleepSettle;
        } else {
            al_setmotion(task, 37, 0);
            b.mode = kBhvSleepLieDown;
        }
        return kBhvContinue;
    }
    case kBhvSleepLieDown:
        if (al_ismotionend(task) != 0) b.mode = kBhvSleepSettle;
        return kBhvContinue;
    case kBhvSleepSettle:
        // The first visit chooses the pose, with the aggression as a percentage: 30 gives the
        // first pose three times in ten. Later visits come from a closing motion and take up the
        // same pose again.
        if (al_getbhvvalue(task) == 0) {
            if (al_random() * 100.0f < static_cast<float>(al_getparam(task, kParamAgressive))) {
                al_setmotionlink(task, 27, 40);
                al_setbhvvalue(task, 1);
            } else {
                al_setmotionlink(task, 18, 40);
                al_setbhvvalue(task, 2);
            }
        } else {
            al_setmotion(task, al_getbhvvalue(task) == 1 ? 28 : 19, 0);
        }
        b.timer = 1000;
        al_seteyesfix(task, 7);
        b.mode = kBhvSleepAsleep;
        return kBhvContinue;
    case kBhvSleepAsleep:
        if (done) {
            b.mode = kBhvSleepWake;
            return kBhvContinue;
        }
        if (--b.timer <= 0) {
            // After 1000 calls the sleeper stirs: 30 percent each for pose A, for B or C, and for
            // a repeated motion, and 10 percent for lying on unchanged.
            const float r = al_random();
            if (r < 0.3f) {
                al_setmotion(task, 24, 0);
                b.timer = 1000;
                b.mode = kBhvSleepPoseA;
            } else if (r < 0.6f) {
                const bool first = al_random() < 0.5f;
                al_setmotion(task, first ? 52 : 55, 0);
                b.mode = first ? kBhvSleepPoseB : kBhvSleepPoseC;
                b.timer = 1000;
            } else if (r < 0.9f) {
                b.timer = static_cast<int32_t>(al_random() * 4.0f) + 2;
                const bool first = al_random() < 0.5f;
                al_setmotion(task, first ? 34 : 31, 0);
                b.mode = first ? kBhvSleepLoopA : kBhvSleepLoopB;
            } else {
                b.timer = 1000;
            }
        }
        return kBhvContinue;
    case kBhvSleepPoseA:
    case kBhvSleepPoseB:
    case kBhvSleepPoseC:
        // A finished sleep cuts the pose short but does not wake at once: the closing motion, the
        // settle step and the asleep step still follow, and the last of them starts the waking.
        if (--b.timer <= 0 || done) {
            al_setmotion(task, b.mode == kBhvSleepPoseA ? 26 : b.mode == kBhvSleepPoseB ? 54 : 57, 0);
            // The closing step has the next number, as in pose A 4 going to 5, so the enum order
            // must be kept.
            ++b.mode;
        }
        return kBhvContinue;
    case kBhvSleepLoopA:
    case kBhvSleepLoopB:
        // Here the running motion is played to its end even when the sleep is done.
        if (al_ismotionend(task) != 0 && (--b.timer <= 0 || done)) {
            al_setmotion(task, b.mode == kBhvSleepLoopA ? 36 : 33, 0);
            ++b.mode;
        }
        return kBhvContinue;
    case kBhvSleepWake:
        al_setmotionlink(task, 30, 40);
        al_seteyesfix(task, 1);
        al_setmouthfix(task, 3);
        b.mode = kBhvSleepWaking;
        return kBhvContinue;
    case kBhvSleepWaking:
        if (al_ismotionlooped(task) != 0) {
            al_clearchoice(task);
            return kBhvNext;
        }
        return kBhvContinue;
    default: // the closing motions 5, 7, 9, 11 and 13
        if (al_ismotionend(task) != 0) b.mode = kBhvSleepSettle;
        return kBhvContinue;
    }
}

int32_t al_bhvfindbed(Task* task) {
    // Sleeping on the spot is installed first as the fallback, so the early returns below need no
    // further setup.
    al_setbehavior(task, al_bhvsleep);
    // The chance of not looking for a bed is 0.5 plus 0.003 per point of aggression: 0 gives 50
    // percent, 100 gives 80.
    if (al_random() <= 0.003f * static_cast<float>(al_getparam(task, kParamAgressive)) + 0.5f)
        return kBhvContinue;
    SightEntry* e = al_getnearestobject45(task);
    if (e == nullptr || e->slot == nullptr || e->slot->task == nullptr || !(e->dist < kBedRange))
        return kBhvContinue;
    // A bed is a grown tree or one of the garden's own.
    TreeView tree{};
    if (!al_gettreeview(e->slot->task, &tree) || (tree.state != kTreeGrown && tree.state != kTreeGarden))
        return kBhvContinue;
    al_linkobject(task, e->slot->task);
    // Replaces the fallback by a chain: walk to the linked tree, turn, then sleep.
    al_setbehavior(task, al_bhvgotolinked);
    al_queuebehavior(task, al_bhvwanderturn2);
    al_queuebehavior(task, al_bhvsleep);
    return kBhvContinue;
}

int32_t al_bhvwake(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    // The sleep goes on in this routine too; without the tick SleepDone would have nothing to wait
    // for.
    SleepTick(task);
    switch (b.mode) {
    case kBhvWakeStart:
        // Tiredness sets the odds: 7500 gives a 75 percent chance of the first motion, otherwise
        // the dozing one is taken.
        if (al_random() < static_cast<float>(al_getparam(task, kParamTire)) * 0.0001f) {
            al_setmotion(task, 20, 0);
            b.mode = kBhvWakeRise;
        } else {
            al_setmotion(task, 22, 0);
            b.timer = RandomCount(10.0f, 3);
            b.mode = kBhvWakeDoze;
        }
        al_seteyesfix(task, 7);
        return kBhvContinue;
    case kBhvWakeRise:
        if (SleepDone(task)) {
            al_setmotion(task, 62, 0);
            return kBhvNext;
        }
        return kBhvContinue;
    default:
        if (al_ismotionend(task) != 0 && --b.timer <= 0) {
            al_setmotion(task, 23, 0);
            b.timer = RandomCount(10.0f, 3);
        }
        // Tested on each call in this step, so the doze can break off in the middle of a motion.
        if (SleepDone(task)) {
            al_setmotion(task, 62, 0);
            al_clearchoice(task);
            return kBhvNext;
        }
        return kBhvContinue;
    }
}

void al_nyrusparkle(Task* task) {
    const PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return;
    const int32_t type = Type(task);
    // One sparkle per 32 frames, for types 20 to 22.
    if (type < kNyruFirst || type > kNyruLast || w->frame % 32 != 1) return;
    // The draw becomes a turn in 65536 steps and then radians: 0.25 gives 16384 and about 1.57, a
    // quarter circle.
    const float a = static_cast<float>(static_cast<int32_t>(al_random() * 65536.0f)) * 6.283184f / 65536.0f;
    const VECTOR& p = w->head.position;
    // The flash lies on a ring of radius 3 around the creature, between 0.2 and 4.2 above its
    // position.
    const VECTOR at{p.x + 3.0f * std::sin(a), p.y + 0.2f + 4.0f * al_random(), p.z + 3.0f * std::cos(a)};
    CreateFlashEffect(&at, 0.22f, 0.4f);
}
