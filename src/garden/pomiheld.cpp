/*
 * Turns hits, touches and pick-ups into behaviours. The al_check functions test for a contact,
 * prepare velocity or hold angles and choose a routine; that routine then advances through
 * w->bhv.mode on each call until it returns kBhvNext. Velocity must be set before a landing
 * routine starts, because its first step turns the creature along it. The held routines share
 * al_heldstep, which can replace the running behaviour itself, so code that acts on the behaviour
 * after that call first checks al_getbehavior.
 */
#include "garden/pomiheld.h"

#include "garden/items.h"
#include "garden/population.h"

#include "angleutil.h"
#include "characters/dunmo.h"
#include "characters/kipoclear.h"
#include "characters/lirra.h"
#include "characters/q408.h"
#include "collision/collision.h"
#include "collision/hitquery.h"
#include "gamestate.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/pomichoice.h"
#include "garden/pomiface.h"
#include "garden/pomigeom.h"
#include "garden/pomiicon.h"
#include "garden/pomiidle.h"
#include "garden/pomimotion.h"
#include "garden/pomireact.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/skillpanel.h"
#include "pad.h"
#include "player/playercontrol.h"

#include <cmath>
#include <string_view>

namespace {

// Compared before the count goes up, so from a count of zero the hunger check comes on the 602nd
// held step.
constexpr int32_t kHeldCheckFrames = 600;
constexpr int32_t kRelaxMax = 200;
// Tested with a less-than, so a sleep depth of exactly 501 already counts as deep sleep.
constexpr int32_t kDeepSleep = 501;
constexpr int32_t kKeyTouch = 2;
// Turns 16-bit angles into radians: 0x4000, a quarter turn, becomes about 1.571.
constexpr float kAngleToRad = 6.283184f / 65536.0f;

TaskWork* PlayerOne() {
    Task* p = GetPlayerTask(0);
    return p != nullptr ? p->work : nullptr;
}
int32_t PlayerHeading() {
    const TaskWork* p = PlayerOne();
    return p != nullptr ? p->angle.y : 0;
}

// The mode test differs by character, so a new character needs its own case here. Without one the
// result is false, and a release with control enabled becomes a throw.
bool PutDownMode() {
    TaskWork* p = PlayerOne();
    if (p == nullptr) return false;
    switch (GetCurrentCharacter()) {
    case kCharacterTorvo:
    case kCharacterKipo:
        return IsModeByte22(reinterpret_cast<const uint8_t*>(p)) != 0;
    case kCharacterBrudo:
        return IsModeByte28(p) != 0;
    case kCharacterLirra:
        return IsModeByte24(p);
    case kCharacterQ408:
    case kCharacterDunmo:
        return IsModeByte16(p) != 0;
    default:
        return false;
    }
}

// The cast drops the fraction, so while al_random stays below 1 the result runs from 0 to span -
// 1; Draw(121) gives 0 to 120.
int32_t Draw(int32_t span) {
    return static_cast<int32_t>(al_random() * static_cast<float>(span));
}

// Each of the five parameters gets its own draw, so one may rise by 50 while another rises by 149.
void RaiseEmotions(Task* task) {
    for (int32_t p : {kParamAnger, kParamSorrow, kParamFear, kParamSurprise, kParamPain})
        al_addparam(task, p, 50 + Draw(100));
}

// Works only while the launch velocity is still in place, which is why the landing routines call
// it in their first step.
void FaceVelocity(Task* task, const GardenMoveWork* m) {
    task->work->angle.y = al_headingof(m->velocity.x, m->velocity.z);
}

bool OnGround(const GardenMoveWork* m) {
    return (m->flags & kMoveOnGround) != 0;
}

// The end of a knocked fall: on the ground the creature lies upset for three to five seconds.
void LieDownOnLanding(Task* task, PomiWork* w, const GardenMoveWork* m) {
    // Still falling: the mode stays as it is, so the same test runs again on the next call.
    if (!OnGround(m)) return;
    al_setmotionlink(task, 162, 15);
    w->bhv.timer = 180 + Draw(121);
    al_setemotionicon(task, 5, 150);
    w->bhv.mode = kBhvLandingLying;
}

// Lets al_checkheld leave a hold in progress alone, so its angles are set up once per hold and not
// on every frame.
bool IsHeldRoutine(PomiRoutine r) {
    return r == al_bhvheldstart || r == al_bhvheldcalm || r == al_bhvheldcry || r == al_bhvheldhappy ||
           r == al_bhvheldsleep;
}

// A held routine's new choice once its timer ran out.
int32_t HeldTimer(PomiWork* w) {
    // The old value is tested, so a timer of 100 runs out on the 101st call. Only the mode changes
    // here; the routine makes its new choice on its next call.
    if (w->bhv.timer-- <= 0) w->bhv.mode = kBhvEntry;
    return kBhvContinue;
}

} // namespace

// Without a free item slot the creature keeps its decoration, so nothing is lost when the items
// are full.
void al_dropheaddecoration(Task* task) {
    PomiRecord* r = al_getrecord(task);
    if (r == nullptr || PomiGetU8(r, kPomiHead) == 0) return;
    ObjectRecord* slot = al_findfreeitemslot(kItemHat);
    if (slot == nullptr) return;
    const GardenMoveWork* m = al_getmovework(task);
    const VECTOR v = m != nullptr ? m->velocity : VECTOR{};
    al_createhat(PomiGetU8(r, kPomiHead), &task->work->position, Draw(65536), &v, slot);
    // Cleared last, once the hat exists. It also makes repeated calls harmless, such as those
    // al_bhvthrown makes while the creature touches a wall.
    PomiPutU8(r, kPomiHead, 0);
}

int32_t al_checkhit(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return 0;
    const PomiRoutine cur = al_getbehavior(task);
    // These routines can't be interrupted by a hit. The test comes before the damaged bit is
    // cleared, so this return leaves the bit as it was.
    if (cur == al_bhvhitback || std::string_view(al_routinename(cur)) == "al_bhvevolve" ||
        std::string_view(al_routinename(cur)) == "al_bhvendoflife")
        return 0;
    if ((w->head.flags & kPomiStatusDamaged) == 0) return 0;
    // The bit is used up before the hitter is looked for, so a hit with no hitter to be found
    // causes no reaction later.
    w->head.flags &= ~kPomiStatusDamaged;
    ResetHitIterator();
    Task* hitter = GetHitTaskByOwnShape(&w->head, 1);
    if (hitter == nullptr || hitter->work == nullptr) return 0;
    GardenMoveWork* m = al_getmovework(task);
    float ux = hitter->work->position.x - w->head.position.x;
    float uz = hitter->work->position.z - w->head.position.z;
    const float len = std::sqrt(ux * ux + uz * uz);
    // With both at the same x and z there is no direction to divide out, and the creature is
    // knocked straight up.
    if (len > 0.0f) {
        ux /= len;
        uz /= len;
    }
    // Pushes away from the hitter at a fixed strength whatever the distance. A hitter 3 away in x
    // and 4 in z gives the unit vector 0.6, 0.8 and so the velocity -0.48, 1.5, -0.64.
    if (m != nullptr) m->velocity = VECTOR{-0.8f * ux, 1.5f, -0.8f * uz};
    al_setbehavior(task, al_bhvhitback);
    // Comes after the velocity is set, so the hat is created with the speed of the knock.
    al_dropheaddecoration(task);
    return 1;
}

// Sleeping, resting and changing posture aren't interrupted by a touch, and a touch already being
// handled isn't restarted.
int32_t al_checktouched(Task* task) {
    const PomiRoutine cur = al_getbehavior(task);
    if (cur == al_bhvtouched || cur == al_bhvsleep || cur == al_bhvgetup || cur == al_bhvgetdown ||
        cur == al_bhvrest)
        return 0;
    const GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr || !OnGround(m) || al_findhit(task, 1, kKeyTouch) == nullptr) return 0;
    al_setbehavior(task, al_bhvtouched);
    return 1;
}

// Prepares the turn in the player's arms that al_heldstep then carries out, and opens the status
// panel that al_heldstep closes.
int32_t al_checkheld(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr || IsHeldRoutine(al_getbehavior(task))) return 0;
    if ((w->head.flags & kPomiStatusHeld) == 0) return 0;
    const int32_t heading = w->head.angle.y;
    // The player's heading is added here and taken off again in al_heldstep. With a creature at
    // 10000 and a player at 2000 the target is 8000, and the first held step sets the angle to
    // 6000.
    m->targetAngle = heading + PlayerHeading() - 4000;
    const TaskWork* p = PlayerOne();
    const int32_t toPlayer =
        p != nullptr ? al_headingof(p->position.x - w->head.position.x, p->position.z - w->head.position.z)
                     : heading;
    // Picks the final hold angle by whether the creature looked toward the player when picked up:
    // less than a quarter turn away gives 0xC000, otherwise 0x4000.
    m->holdAngle = DiffAngleAbs(heading, toPlayer) < 0x4000 ? 0xC000 : 0x4000;
    al_clearvelocity(task);
    al_clearaccel(task);
    al_setbehavior(task, al_bhvheldstart);
    al_showstatuspanel(task);
    return 1;
}

// A knocked creature either spins or simply falls, with even odds. A spin that lands goes on to
// kBhvLandingFall, so both ways reach the lying countdown through LieDownOnLanding.
int32_t al_bhvhitback(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return kBhvNext;
    switch (w->bhv.mode) {
    case kBhvLandingStart:
        FaceVelocity(task, m);
        al_seteyesfix(task, 1);
        al_setemotionicon(task, 5, 150);
        if (al_random() < 0.5f) {
            al_setmotionlink(task, 62, 15);
            w->bhv.mode = kBhvLandingSpin;
        } else {
            al_setmotionlink(task, 274, 15);
            w->bhv.mode = kBhvLandingFall;
        }
        al_addhappiness(task, -30);
        al_addfear(task, 50);
        RaiseEmotions(task);
        break;
    case kBhvLandingSpin:
        if (OnGround(m)) {
            al_setmotionlink(task, 162, 15);
            w->bhv.timer = 180 + Draw(121);
            w->bhvScratch = 0;
            al_setemotionicon(task, 5, 150);
            w->bhv.mode = kBhvLandingFall;
        } else {
            // Grows only while the creature spins in the air and goes back to zero on landing.
            w->bhvScratch += 1024;
        }
        break;
    case kBhvLandingFall:
        LieDownOnLanding(task, w, m);
        break;
    default:
        // Counted down before the test, so a timer of 180 ends the routine on the 180th lying
        // call.
        if (--w->bhv.timer <= 0) return kBhvNext;
        break;
    }
    return kBhvContinue;
}

// Follows the same steps as the hit-back but without a spin.
int32_t al_bhvthrown(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return kBhvNext;
    switch (w->bhv.mode) {
    case kBhvLandingStart:
        FaceVelocity(task, m);
        al_seteyesfix(task, 1);
        al_setemotionicon(task, 5, 150);
        al_setmotionlink(task, 274, 15);
        w->bhv.mode = kBhvLandingFall;
        // A throw costs less than a hit: 5 happiness and 10 fear here, against 30 and 50 in
        // al_bhvhitback.
        al_addhappiness(task, -5);
        al_addfear(task, 10);
        RaiseEmotions(task);
        break;
    case kBhvLandingFall:
        if ((m->flags & kMoveAtWall) != 0) al_dropheaddecoration(task);
        LieDownOnLanding(task, w, m);
        break;
    default:
        if (--w->bhv.timer <= 0) return kBhvNext;
        break;
    }
    return kBhvContinue;
}

// Falls and lies like a thrown creature, but changes no happiness, fear or emotion and leaves the
// head decoration alone.
int32_t al_bhvfallenhatch(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return kBhvNext;
    switch (w->bhv.mode) {
    case kBhvLandingStart:
        al_setmotionlink(task, 274, 15);
        FaceVelocity(task, m);
        al_seteyesfix(task, 1);
        al_setemotionicon(task, 5, 150);
        w->bhv.mode = kBhvLandingFall;
        break;
    case kBhvLandingFall:
        if (OnGround(m)) {
            al_setmotionlink(task, 162, 15);
            w->bhv.mode = kBhvLandingLying;
            w->bhv.timer = 180 + Draw(121);
        }
        break;
    default:
        if (--w->bhv.timer <= 0) return kBhvNext;
        break;
    }
    return kBhvContinue;
}

// While contact lasts, the creature reacts, plays petted motions and grows more relaxed. Losing
// contact leads to kBhvTouchedLeft, where the relaxation drains away before the routine ends.
int32_t al_bhvtouched(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    const int32_t posture = al_getposture(task);
    switch (w->bhv.mode) {
    case kBhvTouchedStart:
        // The second shape may only be reached when the creature has more than one.
        if (CollisionInfo* c = w->head.collision; c != nullptr && c->shapeCount > 1)
            c->shapes[1].push |= 0x70;
        al_setmotionlink(task, posture == 1 || posture == 3 ? 62 : posture == 2 ? 42 : 0, 20);
        // Happiness is paid only to a creature that isn't relaxed yet, so touching it again while
        // it still is earns nothing.
        if (al_getparam(task, kParamRelax) < 10) al_addhappiness(task, 1);
        w->bhv.mode = kBhvTouchedReact;
        return kBhvContinue;
    case kBhvTouchedAfter:
        return ++w->bhv.timer >= 11 ? kBhvNext : kBhvContinue;
    case kBhvTouchedLeft:
        // The first 15 calls only wait, then relaxation drops by one per call. If nothing else
        // changes it, a value of 12 reaches 9 on the 18th call, which ends the routine; a value
        // already below 10 ends it on the first.
        if (++w->bhv.tally >= 16) al_addparam(task, kParamRelax, -1);
        return al_getparam(task, kParamRelax) < 10 ? kBhvNext : kBhvContinue;
    default:
        break;
    }
    if (w->bhv.mode == kBhvTouchedReact && al_ismotionend(task) != 0) {
        if (al_getparam(task, kParamSleepDepth) < kDeepSleep) {
            const bool low = posture != 1 && posture != 2;
            const bool first = al_random() < 0.5f;
            al_setmotionlink(task, low ? (first ? 253 : 255) : (first ? 65 : 66), 20);
            // Counts reported motion ends, not frames: the tenth one leads to kBhvTouchedAfter.
            w->bhv.timer = 10;
            w->bhv.mode = kBhvTouchedPetted;
        } else {
            // Returns at once so that the steps below don't run on a creature that has already
            // been sent to sleep.
            al_setbehavior(task, al_bhvsleep);
            return kBhvContinue;
        }
    } else if (w->bhv.mode == kBhvTouchedPetted && al_ismotionend(task) != 0 && --w->bhv.timer < 1) {
        w->head.flags &= ~0x240;
        DisableCollisionShape(&w->head, 0);
        DisableCollisionShape(&w->head, 2);
        w->bhv.mode = kBhvTouchedAfter;
    }
    if (al_getparam(task, kParamRelax) > 100) {
        al_seteyesfix(task, 3);
        al_setmouthfix(task, 3);
    }
    // Relaxation starts to rise on the fourth call counted and then goes up by one per call.
    if (++w->bhv.tally >= 4) al_addparam(task, kParamRelax, 1);
    // Contact matters only before kBhvTouchedAfter; from that step on the routine ends by its own
    // count even when the touch is gone.
    if (w->bhv.mode < kBhvTouchedAfter && GetHitWorkByPartnerShapeKind(&w->head, kKeyTouch) == nullptr) {
        al_setmotionlink(task, al_getposture(task) == 1 ? 12 : 1, 20);
        w->bhv.mode = kBhvTouchedLeft;
        w->bhv.timer = 0;
        // kBhvTouchedLeft counts its waiting calls from zero; the tally left over from the petting
        // would cut that wait short.
        w->bhv.tally = 0;
    }
    return kBhvContinue;
}

// Either holds the creature in place or, once the held bit is gone, releases it in one of three
// ways: a small hop into al_bhvfreeze, a put-down into al_bhvidle or a throw. Callers must expect
// a different behaviour afterwards.
void al_heldstep(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return;
    m->accel.y -= m->gravity;
    al_addparam(task, kParamRelax, kRelaxMax);
    if ((w->head.flags & kPomiStatusHeld) != 0) {
        // Uses the target from the previous step; the turn made on the next line shows one call
        // later.
        w->head.angle.y = m->targetAngle - PlayerHeading();
        m->targetAngle = AdjustAngle(m->targetAngle, m->holdAngle, 2048);
        al_clearvelocity(task);
        al_clearaccel(task);
        // Hunger spoils the mood one stage per check: happy above 5000 turns calm, calm above 8000
        // turns to crying. A happy creature at hunger 10000 therefore needs three checks before it
        // gets out of the player's arms.
        if (w->bhv.tally++ > kHeldCheckFrames) {
            w->bhv.tally = 0;
            const PomiRoutine cur = al_getbehavior(task);
            const int32_t hunger = al_getparam(task, kParamHunger);
            const int32_t stage = al_getstage();
            if (cur == al_bhvheldcry && hunger >= 10000 && stage >= kGardenStageQM &&
                stage <= kGardenStageJD) {
                // The creature frees itself here. The panel is closed on the spot because
                // al_bhvidle doesn't run this step, so the release part below isn't reached.
                DropPlayerHeldObject(0);
                al_closestatuspanel(task);
                al_setbehavior(task, al_bhvidle);
            } else if (cur == al_bhvheldcalm && hunger > 8000) {
                al_setbehavior(task, al_bhvheldcry);
            } else if (cur == al_bhvheldhappy && hunger > 5000) {
                al_setbehavior(task, al_bhvheldcalm);
            }
        }
        return;
    }
    al_closestatuspanel(task);
    // Let go in the air: whatever held it on the ground before it was lifted no longer does.
    m->flags &= static_cast<uint16_t>(~(kMoveResting | kMoveOnGround));
    // With control disabled the creature isn't thrown: it is lifted by 2 and hops with a fifth of
    // a unit of sideways speed, or straight up if it had none.
    if (IsControlEnabled() == 0) {
        w->head.position.y += 2.0f;
        float ux = m->velocity.x;
        float uz = m->velocity.z;
        const float len = std::sqrt(ux * ux + uz * uz);
        if (len > 0.0f) {
            ux /= len;
            uz /= len;
        }
        m->velocity = VECTOR{0.2f * ux, 0.87f, 0.2f * uz};
        al_setbehavior(task, al_bhvfreeze);
    } else if (PutDownMode()) {
        al_clearvelocity(task);
        al_clearaccel(task);
        m->holdAngle = 0;
        al_setbehavior(task, al_bhvidle);
    } else {
        // The mask keeps the heading within 16 bits: a player heading of 0x5000 gives -0x1000,
        // stored as 0xF000. A player heading of 0 gives 0x4000, a throw along positive x.
        const int32_t h = (0x4000 - PlayerHeading()) & 0xFFFF;
        w->head.angle.y = h;
        w->head.position.y += 1.0f;
        const float a = static_cast<float>(h) * kAngleToRad;
        m->velocity = VECTOR{1.2f * std::sin(a), 0.87f, 1.2f * std::cos(a)};
        m->holdAngle = h;
        al_clearaccel(task);
        al_setbehavior(task, al_bhvthrown);
    }
    // Each of the three releases needs collision back, since the held routines switch it off.
    w->flags |= kPomiCollisionOn;
}

int32_t al_bhvheldstart(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    al_heldstep(task);
    // If the creature was let go in this very step, choosing a held mood now would overwrite the
    // throw or put-down.
    if (al_getbehavior(task) != al_bhvheldstart) return kBhvContinue;
    if (al_getparam(task, kParamSleepDepth) < kDeepSleep) {
        const int32_t like = al_getlike(task);
        const bool relaxLow = al_getparam(task, kParamRelax) < 10;
        // Liking from -50 to 50, both included, gives the calm routine.
        al_setbehavior(task, like < -50 ? al_bhvheldcry : like > 50 ? al_bhvheldhappy : al_bhvheldcalm);
        if (relaxLow) al_addhappiness(task, 1);
    } else {
        al_setbehavior(task, al_bhvheldsleep);
    }
    w->flags &= ~kPomiCollisionOn;
    return kBhvContinue;
}

// Has no timer of its own, so it ends only when al_heldstep changes the behaviour.
int32_t al_bhvheldcalm(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_setmotion(task, 260, 0);
        // Must come before al_heldstep, which switches collision back on when the creature is
        // released in this same call.
        w->flags &= ~kPomiCollisionOn;
        w->bhv.mode = kBhvRunning;
    }
    al_heldstep(task);
    return kBhvContinue;
}

int32_t al_bhvheldcry(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_seteyesfix(task, 1);
        al_setmouthfix(task, 4);
        const float r = al_random();
        // One draw decides everything: below 0.3 the creature pauses in the plain held motion with
        // its face reset, up to 0.5 it plays 268, and each further tenth has its own motion. A
        // draw of 0.55 gives 269.
        if (r < 0.3f) {
            al_setmotion(task, 260, 0);
            al_reseteyes(task);
            al_resetmouth(task);
        } else {
            al_setmotion(task,
                         r < 0.5f   ? 268
                         : r < 0.6f ? 269
                         : r < 0.7f ? 270
                         : r < 0.8f ? 271
                         : r < 0.9f ? 272
                                    : 273,
                         0);
        }
        // Lasts 100 to 240 counts, after which HeldTimer sends the routine back to its entry for a
        // new draw.
        w->bhv.timer = 100 + Draw(141);
        w->flags &= ~kPomiCollisionOn;
        w->bhv.mode = kBhvRunning;
    } else {
        HeldTimer(w);
    }
    al_heldstep(task);
    return kBhvContinue;
}

int32_t al_bhvheldhappy(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_seteyesfix(task, 4);
        al_setmouthfix(task, al_random() < 0.5f ? 5 : 3);
        w->bhv.timer = 140 + Draw(181);
        const float r = al_random();
        if (r < 0.25f) {
            al_setmotion(task, 260, 0);
            al_reseteyes(task);
            al_resetmouth(task);
            // Replaces the timer drawn above, so the plain pose lasts 200 to 380 counts and the
            // livelier motions 140 to 320.
            w->bhv.timer = 200 + Draw(181);
        } else {
            al_setmotion(task, r < 0.4f ? 261 : r < 0.55f ? 262 : r < 0.7f ? 264 : 266, 0);
        }
        w->flags &= ~kPomiCollisionOn;
        w->bhv.mode = kBhvRunning;
    } else {
        HeldTimer(w);
    }
    al_heldstep(task);
    return kBhvContinue;
}

int32_t al_bhvheldsleep(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_setmotion(task, 260, 0);
        al_seteyesfix(task, 9);
        al_setemotionicon(task, 5, 360);
        w->flags &= ~kPomiCollisionOn;
        w->bhv.mode = kBhvRunning;
    } else if (++w->bhv.timer > 400) {
        // The icon is asked for again after 400 counted calls, longer than the 360 frames it was
        // requested for, which leaves a gap between two showings.
        al_setemotionicon(task, 5, 360);
        w->bhv.timer = 0;
    }
    // Being held slowly wakes the creature: a depth of 600 takes 300 calls to reach zero.
    al_addparam(task, kParamSleepDepth, -2);
    al_heldstep(task);
    // After a release the new behaviour must not be told to move on because of this routine's
    // sleep depth.
    if (al_getbehavior(task) != al_bhvheldsleep) return kBhvContinue;
    return al_getparam(task, kParamSleepDepth) == 0 ? kBhvNext : kBhvContinue;
}
