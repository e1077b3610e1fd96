/*
 * Plays and times a creature's idle behaviour as small state machines called once a frame. Their
 * state is the shared w->bhv block: on kBhvEntry a routine starts a motion and a timer and sets
 * kBhvRunning, and later calls wait for the motion's end, its loop or the timer. The return value
 * steers the caller: kBhvContinue keeps the routine, kBhvNext ends it and kBhvChoose asks for a
 * new choice. The mode must therefore be back at kBhvEntry before another routine starts, or its
 * entry step is skipped.
 */
#include "garden/pomiidle.h"

#include "garden/gardenmove.h"
#include "garden/genes.h"
#include "garden/pomichoice.h"
#include "garden/pomiface.h"
#include "garden/pomigeom.h"
#include "garden/pomiicon.h"
#include "garden/pomimotion.h"
#include "garden/pomirecord.h"

namespace {

constexpr int32_t kLink = 40;
// Compared with four needs in al_bhvrest; any of them above this ends the rest.
constexpr int32_t kRestNeedHigh = 8000;
constexpr int32_t kRestTireLow = 100;
constexpr int32_t kNoticeLimit = 1800;

// The third step of an idle move that pauses between its goes.
constexpr uint16_t kBhvIdlePause = 2;

enum : int32_t {
    kPostureStanding = 0,
    kPostureSeated = 1,
    kPostureLying = 2,
    kPostureCrawling = 3,
};

// Both ends can come up while al_random stays below 1: RandomInt(60, 180) with a draw of 0.5 gives
// 60 + int(0.5 * 121) = 120.
int32_t RandomInt(int32_t lo, int32_t hi) {
    return lo + static_cast<int32_t>(al_random() * static_cast<float>(hi - lo + 1));
}
// Seated, lying and crawling (1 to 3) count as low; a value outside the known postures is treated
// as upright.
bool Upright(const Task* task) {
    const int32_t p = al_getposture(task);
    return p < kPostureSeated || p > kPostureCrawling;
}

// A one-shot motion: played on the first frame, done at its end.
int32_t Once(Task* task, int32_t motion, int32_t link) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    // The entry call returns before al_ismotionend is asked, so the end test starts on the
    // following call.
    if (w->bhv.mode == kBhvEntry) {
        al_setmotionlink(task, motion, link);
        w->bhv.mode = kBhvRunning;
        return kBhvContinue;
    }
    return al_ismotionend(task) != 0 ? kBhvNext : kBhvContinue;
}

// A change of posture by the table of the current posture; done at once when none applies.
int32_t Posture(Task* task, const int32_t (&motion)[4]) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        const int32_t p = al_getposture(task);
        // The range test must come before the table is indexed. A -1 entry means this posture
        // needs no change, and the routine is done without touching the motion.
        if (p < 0 || p > kPostureCrawling || motion[p] < 0) return kBhvNext;
        al_setmotionlink(task, motion[p], p == kPostureCrawling ? 35 : kLink);
        w->bhv.mode = kBhvRunning;
        return kBhvContinue;
    }
    return al_ismotionend(task) != 0 ? kBhvNext : kBhvContinue;
}

// One idle move's look and rule.
struct IdleMove {
    int32_t upright[2]; // even chance (the second -1: one motion)
    int32_t other[2];
    int32_t eyes; // first kind with 0.7, else 3 (-1: fixed kind eyesElse)
    int32_t eyesElse;
    int32_t mouth;
    float mouthChance; // the chance of `mouth`, else mouthElse
    int32_t mouthElse;
};

void StartIdleMove(Task* task, const IdleMove& m) {
    const bool up = Upright(task);
    const int32_t* pick = up ? m.upright : m.other;
    // A second motion of -1 fails the first test, so no random number is drawn and the first
    // motion is taken.
    const int32_t motion = pick[1] >= 0 && al_random() >= 0.5f ? pick[1] : pick[0];
    al_setmotionlink(task, motion, kLink);
    al_seteyesfix(task, m.eyes >= 0 && al_random() < 0.7f ? m.eyes : m.eyesElse);
    al_setmouthfix(task, al_random() < m.mouthChance ? m.mouth : m.mouthElse);
}

// On the routine's first step: the move starts and its timer counts from zero; true when it did.
bool EnterIdleMove(Task* task, PomiWork* w, const IdleMove& m) {
    // The tally is left alone here, so the count of restarts survives when EndOrRestart sends the
    // move back to its entry step.
    if (w->bhv.mode != kBhvEntry) return false;
    StartIdleMove(task, m);
    w->bhv.mode = kBhvRunning;
    w->bhv.timer = 0;
    return true;
}

// Ends a move with chance `done`, else after more than `restarts` restarts, else restarts it.
int32_t EndOrRestart(PomiWork* w, float done, int32_t restarts) {
    // The chance is drawn before the tally is raised. With restarts = 10 the move can begin again
    // ten times, and the eleventh request ends it.
    if (al_random() < done) return kBhvNext;
    if (++w->bhv.tally > restarts) return kBhvNext;
    w->bhv.mode = kBhvEntry;
    return kBhvContinue;
}

} // namespace

// The index is the number in the routine's name, so the order must match whatever picks from this
// table.
const PomiRoutine kIdleMoveTable[kIdleMoves] = {al_bhvidlemove0, al_bhvidlemove1, al_bhvidlemove2,
                                                al_bhvidlemove3, al_bhvidlemove4, al_bhvidlemove5};

// Picks a standing or low pose, holds it for 60 to 180 frames while the creature slows down, then
// asks for a new choice. The entry step falls through to the countdown, so a timer of 60 gives 60
// continuing calls and kBhvChoose on the 61st.
int32_t al_bhvidle(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvContinue;
    if (w->bhv.mode == kBhvEntry) {
        if (Upright(task)) {
            const float r = al_random();
            if (r < 0.15f) {
                al_setmotion(task, 3, 0);
                al_setemotionicon(task, 3, 180);
            } else {
                // This second draw splits the remaining 85 percent: half for motion 0, a tenth
                // each for 241 and 242, and three tenths for motion 1, which makes 42.5, 8.5, 8.5
                // and 25.5 percent overall.
                const float q = al_random();
                al_setmotion(task, q < 0.5f ? 0 : q < 0.6f ? 241 : q < 0.7f ? 242 : 1, 0);
            }
        } else {
            al_setmotionlink(task, 62, 35);
        }
        al_seteyesfix(task, 0);
        al_setmouthfix(task, 0);
        w->bhv.timer = RandomInt(60, 180);
        w->bhv.mode = kBhvRunning;
    }
    if (w->bhv.timer < 1) return kBhvChoose;
    // The factor compounds from frame to frame: ten calls leave about 11 percent of the speed.
    al_scalevelocity(task, 0.8f);
    --w->bhv.timer;
    return kBhvContinue;
}

int32_t al_bhvnotice(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        w->bhv.limit = kNoticeLimit;
        al_setemotionicon(task, 1, 180);
        w->bhv.mode = kBhvRunning;
        w->bhv.timer = 0;
    } else if (w->bhv.timer++ > 120) {
        return kBhvNext;
    }
    if (--w->bhv.limit <= 0) al_setbehavior(task, al_bhvidle);
    return kBhvContinue;
}

// Indexed by posture: standing needs nothing, seated uses 48, and lying and crawling share 38.
int32_t al_bhvgetup(Task* task) {
    static constexpr int32_t kMotion[4] = {-1, 48, 38, 38};
    return Posture(task, kMotion);
}
// Here seated is the -1 entry, so a creature that already sits passes straight on; lying and
// crawling share motion 42.
int32_t al_bhvgetdown(Task* task) {
    static constexpr int32_t kMotion[4] = {47, -1, 42, 42};
    return Posture(task, kMotion);
}
int32_t al_bhvonce209(Task* task) {
    return Once(task, 209, 15);
}
int32_t al_bhvonce208(Task* task) {
    return Once(task, 208, 15);
}

// Holds a random resting pose, applies recovery at the need tick, and at the end of each pose
// decides whether to rest on. There is no limit on the number of poses; a high need, low tiredness
// or the final draw ends it.
int32_t al_bhvrest(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        w->bhv.timer = RandomInt(120, 620);
        const float r = al_random();
        int32_t motion = 71;
        // Each step of the ladder is a tenth wide except the first and last, which are two tenths.
        // Motion 65 stands in it twice and so also comes up in 20 percent of the draws.
        if (r < 0.2f)
            motion = 62;
        else if (r < 0.3f)
            motion = 65;
        else if (r < 0.4f)
            motion = 63;
        else if (r < 0.5f)
            motion = 64;
        else if (r < 0.6f)
            motion = 65;
        else if (r < 0.7f)
            motion = 66;
        else if (r < 0.8f) {
            motion = al_random() < 0.5f ? 67 : 68;
            // Replaces the 120 to 620 frames drawn above with a shorter stay for this pose.
            w->bhv.timer = RandomInt(120, 240);
        } else {
            w->bhv.timer = RandomInt(60, 180);
        }
        al_setmotionlink(task, motion, kLink);
        w->bhv.mode = kBhvRunning;
    }
    if (al_needtickgate(task) != 0) {
        // Integer arithmetic scales the recovery by the regain value: 0 gives -100 tiredness and
        // +30 condition, 150 gives -150 and +45, and -300 gives none.
        const int32_t g = al_getparam(task, kParamRegain);
        al_addparam(task, kParamTire, -((g + 300) * 100 / 300));
        al_addparam(task, kParamCondition, 30 * (g + 300) / 300);
    }
    if (w->bhv.timer-- >= 1) return kBhvContinue;
    if (al_getparam(task, kParamHunger) > kRestNeedHigh || al_getparam(task, kParamSleepy) > kRestNeedHigh ||
        al_getparam(task, kParamTedious) > kRestNeedHigh || al_getparam(task, kParamLonely) > kRestNeedHigh ||
        al_getparam(task, kParamTire) < kRestTireLow)
        return kBhvNext;
    if (al_random() < 0.3f) return kBhvNext;
    // Back to the entry step, so the next call draws a new pose and a new duration.
    w->bhv.mode = kBhvEntry;
    return kBhvContinue;
}

int32_t al_bhvalignpose(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        // An alignment of exactly 0.5 takes motion 400. The pose then continues for 200 calls and
        // ends on the 201st.
        al_setmotionlink(task, PomiGetF32(w->record, kPomiAlignment) > 0.5f ? 399 : 400, 20);
        al_seteyesfix(task, 4);
        al_setmouthfix(task, 3);
        w->bhv.timer = 200;
        w->bhv.mode = kBhvRunning;
    }
    return w->bhv.timer-- <= 0 ? kBhvNext : kBhvContinue;
}

int32_t al_bhvcountvisit(Task* task) {
    al_touchcharacterrow(task);
    return kBhvNext;
}

int32_t al_bhvidlemove0(Task* task) {
    static constexpr IdleMove kMove{{250, 249}, {248, 247}, 1, 3, 2, 0.7f, 4};
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        StartIdleMove(task, kMove);
        w->bhv.mode = kBhvRunning;
        return kBhvContinue;
    }
    // Decided at the motion's end: one time in ten the move is over, otherwise it restarts with
    // fresh draws for motion, eyes and mouth.
    return al_ismotionend(task) != 0 ? EndOrRestart(w, 0.1f, 10) : kBhvContinue;
}

int32_t al_bhvidlemove1(Task* task) {
    static constexpr IdleMove kMove{{246, -1}, {245, -1}, 1, 3, 8, 1.0f, 8};
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (EnterIdleMove(task, w, kMove)) return kBhvContinue;
    const int32_t t = w->bhv.timer++;
    // The timer starts from zero on a restart, so the mouth changes 180 frames into each go that
    // lasts that long.
    if (t == 180) al_setmouthfix(task, 4);
    // Needs a looped motion and a multiple of 60 frames, then a 0.3 draw; with the 0.4 inside
    // EndOrRestart, such a check ends the move with a chance of 0.12.
    if (al_ismotionlooped(task) != 0 && t % 60 == 0 && al_random() < 0.3f) return EndOrRestart(w, 0.4f, 10);
    return kBhvContinue;
}

int32_t al_bhvidlemove2(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        if (al_random() < 0.2f) {
            al_setmotionlink(task, 0, kLink);
            // A zero timer makes this variant last until the next call, which goes straight to the
            // end-or-restart draw.
            w->bhv.timer = 0;
        } else {
            al_setmotionlink(task, 49, kLink);
            w->bhv.timer = RandomInt(60, 120);
        }
        al_seteyesfix(task, 3);
        al_setmouthfix(task, 8);
        w->bhv.mode = kBhvRunning;
        return kBhvContinue;
    }
    // The pose goes on while time is left and the motion has not looped; whichever comes first
    // leads to the draw.
    if (w->bhv.timer-- > 0 && al_ismotionlooped(task) == 0) return kBhvContinue;
    return EndOrRestart(w, 0.2f, 13);
}

int32_t al_bhvidlemove3(Task* task) {
    static constexpr IdleMove kMove{{0, -1}, {81, -1}, -1, 9, 8, 0.4f, 0};
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (EnterIdleMove(task, w, kMove)) return kBhvContinue;
    const int32_t t = w->bhv.timer++;
    // The pause shares the timer with the move. It was zeroed on the way in, and after t passes 60
    // the entry step starts the move afresh.
    if (w->bhv.mode == kBhvIdlePause) {
        // A pause, then the move again.
        if (t > 60) w->bhv.mode = kBhvEntry;
        return kBhvContinue;
    }
    // Zero is also a multiple of 60, so t > 0 keeps the first draw from coming right after the
    // start.
    if (t > 0 && t % 60 == 0 && al_random() < 0.3f) {
        if (al_random() < 0.4f) return kBhvNext;
        // Two pauses are allowed; the third request ends the move.
        if (++w->bhv.tally > 2) return kBhvNext;
        w->bhv.mode = kBhvIdlePause;
        w->bhv.timer = 0;
    }
    return kBhvContinue;
}

int32_t al_bhvidlemove4(Task* task) {
    static constexpr IdleMove kMove{{252, -1}, {251, -1}, 1, 3, 4, 0.5f, 8};
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (EnterIdleMove(task, w, kMove)) return kBhvContinue;
    const int32_t t = w->bhv.timer++;
    if (t % 60 == 0 && al_ismotionlooped(task) != 0 && al_random() < 0.5f) return EndOrRestart(w, 0.3f, 10);
    return kBhvContinue;
}

int32_t al_bhvidlemove5(Task* task) {
    static constexpr IdleMove kMove{{166, -1}, {94, -1}, 1, 3, 8, 1.0f, 8};
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (EnterIdleMove(task, w, kMove)) return kBhvContinue;
    const int32_t t = w->bhv.timer++;
    // Goes by time alone, without waiting for a loop, so t > 0 must rule out frame zero.
    if (t > 0 && t % 60 == 0 && al_random() < 0.3f) return EndOrRestart(w, 0.4f, 10);
    return kBhvContinue;
}
