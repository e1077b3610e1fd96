// Kipo's holding: pushing walls and heavy objects, gripping, lifting, carrying, putting down and throwing,
// with the transitions of actions 12 and 21 to 35.
#include "characters/actionkit.h"
#include "characters/carryturn.h"
#include "characters/kipostate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "lib3d/matrix.h"
#include "pad.h"
#include "player/charservices.h"
#include "player/objectcontact.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int kGrabMask = 0;
constexpr uint16_t kHeldMark = kTaskWorkRequestPending; // the held object's own flag
// The load bits are tested one by one and may occur together. KipoCheckGrab tries heavy first,
// then light, then pushable, so a load of 0x600 counts as heavy.
constexpr int32_t kLoadLight = 0x200;
constexpr int32_t kLoadHeavy = 0x400;
constexpr int32_t kLoadPushable = 0x800;
constexpr uint8_t kHeavyLiftKind = 4;
constexpr int32_t kLiftSound = 1240;
constexpr int32_t kThrowSound = 1241;
constexpr int32_t kPushWallSound = 1242;
constexpr int32_t kLandSound = 33;
constexpr int32_t kSkidSound = 18;
constexpr float kLandHardSpeed = -5.0f;
constexpr float kHandReach = 2.5f;
constexpr float kCarryBack = 1.5f;
constexpr float kAimedThrowSpeed = 3.0f;
// Throw velocities are given in the player's frame and turned into world space by Launch.
constexpr VECTOR kFreeThrow = {2.0f, 0.8f, 0.0f};
constexpr VECTOR kDropThrow = {1.0f, 1.0f, 0.0f};

using actionkit::Act;
using actionkit::Clear;
using actionkit::Grounded;
using actionkit::RestoreAngles;
using actionkit::Set;

using actionkit::Pad;
bool GrabPressed(const TaskWork* work) {
    return (Pad(work).pressed & PadButtonMasks[kGrabMask]) != 0;
}
// The button being down keeps a push or pull going, while GrabPressed starts a grab, a put-down or
// a throw. Exchanging the two would let one long press run through several actions.
bool GrabHeld(const TaskWork* work) {
    return (Pad(work).held & PadButtonMasks[kGrabMask]) != 0;
}
using actionkit::Stick;

// A task whose exec is already FreeTask is on its way out and counts as gone, even though its work
// record may still be there.
bool Alive(const Task* task) {
    return task != nullptr && task->exec != nullptr && task->exec != FreeTask && task->work != nullptr;
}

void Unmark(Task* object) {
    if (object != nullptr && object->work != nullptr) Clear(object->work, kHeldMark);
}

void Take(TaskWork* work, PlayerWork* player, Task* object) {
    // The holding flag is set even when the object is null. KipoThrowStep copes with that state by
    // clearing the flag again and reporting that the hands changed.
    player->heldObject = object;
    if (object != nullptr && object->work != nullptr) Set(object->work, kHeldMark);
    Set(work, kKipoFlagHolding);
    Clear(work, kKipoFlagCarryDrop);
}

// The object's world velocity: v in the player's frame.
void Launch(TaskWork* work, Task* object, VECTOR v) {
    if (object == nullptr || object->motionWork == nullptr) return;
    // The vector came in by value, so turning it in place leaves the caller's throw constant
    // unchanged. An object without a motion record is skipped.
    LocalToWorldVector(work, &v);
    object->motionWork->speed = v;
}

void LimitToWalk(PlayerWork* player) {
    if (player->localSpeed.x > player->params.walkSpeed) player->localSpeed.x = player->params.walkSpeed;
}

bool ContactLost(const TaskWork* work) {
    const CollisionInfo* info = work->collision;
    // Both bits of 0x14 must be set for the contact to count: flags of 0x14 keep it, 0x04 alone
    // loses it. Being hit ends it too.
    if (info == nullptr || (info->flags & 0x14) != 0x14 || (work->flags & kKipoFlagHit)) return true;
    // The index is checked first because a negative one would read before the shape array. A
    // partner shape carrying 0x2000 is treated as no contact.
    if (info->lastPartner != nullptr && info->lastPartnerShape >= 0 &&
        (info->lastPartner->shapes[info->lastPartnerShape].flags & 0x2000))
        return true;
    return false;
}

// A held object that lacks its work records: forgotten before the named change; true when it was.
bool Lost(TaskWork* work, PlayerWork* player) {
    const Task* o = player->heldObject;
    // Empty hands are not a loss: a null object returns false, and only an object missing one of
    // its two records is dropped. Callers test this before they use the object.
    if (o == nullptr || (o->work != nullptr && o->motionWork != nullptr)) return false;
    Clear(work, kKipoFlagHolding);
    player->heldObject = nullptr;
    return true;
}

void EmptyHands(TaskWork* work, PlayerWork* player) {
    if (Grounded(work))
        KipoToStand(work, player);
    else
        Act(work, player, kKipoActFall, 19);
}

// The height that KipoCarryHeld adds to the carried object's y, chosen by carry type: type 4 gives
// 2.2, and a type not listed gives 1.0.
float CarryHeight() {
    switch (GetPlayerCarryType(0)) {
    case 1:
    case 2:
        return 3.3f;
    case 4:
        return 2.2f;
    case 5:
    case 6:
    case 10:
    case 11:
        return 1.7f;
    default:
        return 1.0f;
    }
}

int32_t RH(TaskWork* w, MotionWork* m, PlayerWork* p) {
    return KipoCheckRequestHolding(w, m, p);
}
int32_t RByHands(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // Lifts and throws change the hands in the middle of the action, so the request check is
    // chosen by the holding flag at the moment of the call and not by the action.
    return KipoHolding(w) ? KipoCheckRequestHolding(w, m, p) : KipoCheckRequest(w, m, p);
}

// The landing of the holding airborne actions.
void LandHolding(TaskWork* w, MotionWork* m, PlayerWork* p) {
    PlayPlayerSE(w, kLandSound, 1);
    // The skid is decided first and returns early, so neither the angles nor the stop check are
    // touched when he lands pushing against his own motion.
    if (CheckPlayerReverseInput(w) && p->localSpeed.x > 0.0f) {
        Act(w, p, kKipoActSkidHolding, 60);
        return;
    }
    RestoreAngles(w, m);
    // The fall speed is read before KipoCheckStop runs, so the landing pose depends on the speed
    // he came down with. At -6 he gets animation 83, at -3 animation 62; exactly -5 still counts
    // as hard.
    const float vy = m->speed.y;
    if (KipoCheckStop(w, m, p)) {
        p->anim.reqAnim = vy <= kLandHardSpeed ? 83 : 62;
        return;
    }
    w->mode = kKipoActRunHolding;
    KipoRunAnim(w, m, p);
}

void WallPushActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // The checks run in order and the first that takes over ends the push. Each way out of the
    // wall push also calls StopPushSE; a new exit has to do the same or the push sound could go
    // on.
    if (KipoCheckRequest(w, m, p) || KipoCheckJump(w, m, p) || KipoCheckFall(w, m, p) ||
        KipoCheckStop(w, m, p)) {
        StopPushSE(w);
        return;
    }
    if (ContactLost(w)) {
        KipoReleaseHeld(w, p);
        Act(w, p, kKipoActRun, 9);
        StopPushSE(w);
        return;
    }
    const int32_t c = GetStickHitDirClass(w);
    // Class 4 keeps the push as it is, and class 3 does so only with something held. The other
    // cases change the action and fall through to the sound stop at the end.
    if (c == 4) return;
    if (c == 3) {
        if (KipoHolding(w)) return;
        Act(w, p, kKipoActRun, 9);
    } else if (KipoHolding(w)) {
        Act(w, p, kKipoActWallPushHolding, 73);
    } else {
        Act(w, p, kKipoActRun, 9);
    }
    StopPushSE(w);
}

void LiftActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RByHands(w, m, p) || KipoCheckFall(w, m, p)) return;
    KipoLiftStep(w, m, p);
}

void ThrowActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RByHands(w, m, p)) return;
    KipoThrowStep(w, m, p);
    // Read after the throw step. Once the animation is no longer one of the ground throws or the
    // put-down, the motion has ended and he stands, whether or not he still holds something.
    const uint16_t a = p->anim.reqAnim;
    if (a != 84 && a != 85 && a != 88) KipoToStand(w, p);
}

void StandHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RH(w, m, p) || KipoCheckFall(w, m, p)) return;
    if (Lost(w, p)) {
        w->mode = kKipoActStand;
        p->charTimer = 0;
        p->anim.reqAnim = 2;
        return;
    }
    const Task* o = p->heldObject;
    // Tested before KipoCheckHoldAction on purpose of order: with a kind 4 object and the stick
    // pushed, the same button press starts the heavy lift instead of a put-down or a throw.
    if (GrabHeld(w) && Stick(w) && o != nullptr && o->work != nullptr && o->work->id == kHeavyLiftKind) {
        Act(w, p, kKipoActLiftHeavy, 75);
        return;
    }
    if (KipoCheckHoldAction(w, m, p) || KipoCheckJump(w, m, p)) return;
    if (Stick(w)) Act(w, p, kKipoActRunHolding, 63);
}

void RunHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RH(w, m, p)) return;
    if (Lost(w, p)) {
        Act(w, p, kKipoActRun, 9);
        return;
    }
    // The first check that takes over ends the run, and the attachment flag is cleared for all of
    // them alike.
    if (KipoCheckFall(w, m, p) || KipoCheckJump(w, m, p) || KipoCheckHoldAction(w, m, p) ||
        KipoCheckStop(w, m, p)) {
        Clear(w, kTaskWorkAttached);
        return;
    }
    // A reversal skids only from walking speed upwards. Below that he stays in the run action.
    if (CheckPlayerReverseInput(w) && p->localSpeed.x >= p->params.walkSpeed) {
        Act(w, p, kKipoActSkidHolding, 60);
        PlayPlayerSE(w, kSkidSound, 1);
        Clear(w, kTaskWorkAttached);
    }
}

void SkidHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RH(w, m, p) || KipoCheckFall(w, m, p) || KipoCheckJump(w, m, p)) return;
    // Once the skid has used up the forward speed and the stick still points back, the run starts
    // again. The wanted heading is read after PlayerRunControl and taken over at once, so he sets
    // off facing the new way.
    if (p->localSpeed.x <= 0.0f && CheckPlayerReverseInput(w)) {
        Act(w, p, kKipoActRunHolding, 61);
        PlayerRunControl(w, m, p);
        w->angle.y = m->words[kMotionWordWantedHeading].i;
        return;
    }
    // The skid lasts as long as animation 60 is the requested one; when something has replaced it,
    // he goes over to standing.
    if (p->anim.reqAnim != 60) Act(w, p, kKipoActStandHolding, 62);
}

void FallHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RH(w, m, p)) return;
    if (Lost(w, p)) {
        Act(w, p, kKipoActFall, 19);
        return;
    }
    if (!Grounded(w)) {
        if (KipoCheckHoldAction(w, m, p)) Clear(w, kTaskWorkAttached);
        return;
    }
    LandHolding(w, m, p);
}

void JumpHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RH(w, m, p)) return;
    if (Lost(w, p)) {
        Act(w, p, kKipoActJump, 14);
        return;
    }
    if (!Grounded(w)) {
        // Holding the jump button helps less with full hands: only 40 percent of the normal amount
        // is added per call, so a jumpHoldAccel of 0.1 adds 0.04.
        if (CheckPlayerJumpHold(w, p)) p->localSpeed.y += p->params.jumpHoldAccel * 0.4f;
        if (KipoCheckHoldAction(w, m, p)) return;
        // At the top of the jump, when the y speed reaches zero or turns negative, the action
        // becomes the holding fall.
        if (m->speed.y <= 0.0f) Act(w, p, kKipoActFallHolding, 81);
        return;
    }
    LandHolding(w, m, p);
    Clear(w, kTaskWorkRolled | kKipoFlagAttacking);
}

void LaunchHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // A launch takes no requests, throws or landings here. It only waits for the top of its
    // flight, after which FallHoldingActions handles all of these.
    if (m->speed.y <= 0.0f) Act(w, p, kKipoActFallHolding, 81);
}

void WallPushHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (KipoCheckRequest(w, m, p) || KipoCheckJump(w, m, p) || KipoCheckFall(w, m, p)) {
        StopPushSE(w);
        return;
    }
    if (!GrabHeld(w)) {
        KipoToStand(w, p);
        KipoReleaseHeld(w, p);
        StopPushSE(w);
    }
    if (ContactLost(w)) {
        KipoReleaseHeld(w, p);
        Act(w, p, kKipoActRun, 9);
        StopPushSE(w);
        return;
    }
    const int32_t c = GetStickHitDirClass(w);
    if (c == 0) {
        if (KipoHolding(w)) Act(w, p, kKipoActPushHolding, 79);
    } else if (c == 4) {
        Act(w, p, kKipoActWallPush, 24);
    } else if (KipoHolding(w)) {
        Act(w, p, kKipoActWallPushHolding, 73);
    } else {
        Act(w, p, kKipoActRun, 9);
    }
    StopPushSE(w);
}

void ThrowAirActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RByHands(w, m, p)) return;
    if (!Grounded(w)) {
        // He stays in the air throw on the call that releases the object and for as long as
        // animation 86 or 87 is requested. After that a plain fall follows.
        if (KipoThrowStep(w, m, p) || p->anim.reqAnim == 86 || p->anim.reqAnim == 87) return;
        Act(w, p, kKipoActFall, 19);
        return;
    }
    PlayPlayerSE(w, kLandSound, 1);
    if (CheckPlayerReverseInput(w) && p->localSpeed.x > 0.0f) {
        Act(w, p, kKipoActSkidHolding, 60);
        return;
    }
    RestoreAngles(w, m);
    const float vy = m->speed.y;
    // The holding flag is kept from before KipoCheckStop, since it selects both the landing pose
    // and the run action. He may land before the throw has let go of the object.
    const bool holding = KipoHolding(w);
    if (KipoCheckStop(w, m, p)) {
        if (holding)
            p->anim.reqAnim = vy <= kLandHardSpeed ? 83 : 62;
        else if (vy <= kLandHardSpeed)
            p->anim.reqAnim = 20;
        else
            KipoIdleAnim(w, p);
        return;
    }
    w->mode = holding ? kKipoActRunHolding : kKipoActRun;
    KipoRunAnim(w, m, p);
}

void HeavyPushActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RH(w, m, p) || KipoCheckFall(w, m, p) || KipoCheckJump(w, m, p)) return;
    // The push lasts only while the heavy object is touched. Losing it stands him up and releases
    // it, while letting go of the stick merely returns to the gripping action.
    if (!IsPlayerTouchingHeavyObject(w)) {
        KipoToStand(w, p);
        KipoReleaseHeld(w, p);
    } else if (!Stick(w)) {
        Act(w, p, kKipoActPushHolding, 79);
    }
}

void LiftHeavyActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RH(w, m, p) || KipoCheckFall(w, m, p) || KipoCheckJump(w, m, p)) return;
    const Task* o = p->heldObject;
    // The object is checked again on each call, because only a kind 4 object may stay in this
    // action. With the stick released he goes back to standing with it still held.
    if (o == nullptr || o->work == nullptr || o->work->id != kHeavyLiftKind) {
        KipoToStand(w, p);
        KipoReleaseHeld(w, p);
    } else if (!Stick(w)) {
        Act(w, p, kKipoActStandHolding, 77);
    }
}

} // namespace

int32_t KipoCheckGrab(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!GrabPressed(work)) return 0;
    const int32_t load = GetPlayerLoadWeight(work);
    const int32_t dir = GetHitDirClass(work);
    // Nothing is grabbed without a load or with a hit direction outside 1 to 4; returning 0 tells
    // the caller that no action was started.
    if (load == 0 || dir < 1 || dir > 4) return 0;
    if (load & kLoadHeavy) {
        Act(work, player, kKipoActPushHolding, 78);
        // A heavy object is held from this moment but, unlike in Take, gets no mark of its own. A
        // light one is only reached for here, and KipoLiftStep takes hold of it later.
        player->heldObject = GetLastContactPartner(work);
        Set(work, kKipoFlagHolding);
    } else if (load & kLoadLight) {
        Act(work, player, kKipoActLift, 58);
        LimitToWalk(player);
    } else if (load & kLoadPushable) {
        Act(work, player, kKipoActPushHolding, 78);
    } else {
        return 0;
    }
    return 1;
}

int32_t KipoLiftStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerFaceContactObject(work, motion);
    // The hands close at frame 12. Until then he only turns towards the object, and the load is
    // not looked at.
    if (player->anim.frame < 12.0f) return 0;
    const int32_t load = GetPlayerLoadWeight(work);
    // The object may have moved away since the grab began, so it must still be light and in hit
    // class 4 now. Otherwise he stands up with empty hands.
    if (load == 0 || GetHitDirClass(work) != 4 || !(load & kLoadLight)) {
        KipoToStand(work, player);
        return 0;
    }
    // Only the mode changes and no animation is requested, so the lifting motion can play on while
    // he already counts as standing with the object.
    work->mode = kKipoActStandHolding;
    PlayPlayerSE(work, kLiftSound, 1);
    Take(work, player, GetLastContactPartner(work));
    return 1;
}

// Returns 1 when the action changed, either by the button or because the hands turned out to be
// empty, and callers must then stop. The animation numbers requested here are the ones
// KipoThrowStep waits for.
int32_t KipoCheckHoldAction(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (GrabPressed(work)) {
        const bool targets = HasPlayerTargets(PlayerNumberOf(work)) != 0;
        // Below walking speed on the ground the object is put down and his velocity reset. From
        // walking speed on it is thrown, and in the air it is thrown at any speed.
        if (Grounded(work) && player->localSpeed.x < player->params.walkSpeed) {
            Act(work, player, kKipoActPutDown, 88);
            ResetPlayerVelocity(motion, player);
        } else if (Grounded(work)) {
            Act(work, player, kKipoActThrow, targets ? 84 : 85);
        } else {
            Act(work, player, kKipoActThrowAir, targets ? 86 : 87);
        }
        return 1;
    }
    if (KipoHolding(work)) return 0;
    if (Grounded(work))
        KipoToStand(work, player);
    else
        Act(work, player, kKipoActFall, 19);
    // The holding flag has gone while the object is still recorded, so its mark is removed before
    // the pointer is cleared; afterwards nothing here could reach it.
    if (player->heldObject != nullptr) {
        Unmark(player->heldObject);
        player->heldObject = nullptr;
    }
    return 1;
}

int32_t KipoThrowStep(TaskWork* work, MotionWork*, PlayerWork* player) {
    Task* object = player->heldObject;
    if (object == nullptr || object->work == nullptr || object->motionWork == nullptr) {
        if (!KipoHolding(work)) return 0;
        Clear(work, kKipoFlagHolding);
        player->heldObject = nullptr;
        return 1;
    }
    const uint16_t a = player->anim.reqAnim;
    const float f = player->anim.frame;
    const TaskWork* target = NearestThrowTarget(work);
    // The object leaves the hand on one exact frame of each animation, for example 20 for the
    // aimed ground throw and 7 for the aimed air throw. These are equality tests, so a changed
    // animation step must still land on those frames.
    if (((a == 84 && f == 20.0f) || (a == 86 && f == 7.0f)) && target != nullptr) {
        Unmark(object);
        VECTOR v;
        if (!AimThrowAt(work, target, kAimedThrowSpeed, &v))
            v = {0.0f, kAimedThrowSpeed, 0.0f}; // straight up
        Launch(work, object, v);
    } else if ((a == 85 && f == 24.0f) || (a == 87 && f == 6.0f)) {
        Unmark(object);
        Launch(work, object, kFreeThrow);
    } else if (a == 88 && f == 12.0f) {
        Unmark(object);
        // A put-down gives no speed and plays no throw sound. The object is moved clear of the
        // player, and this path returns before the shared ending of the throws.
        PushObjectOutOfPlayer(work, object->work, player);
        Clear(work, kKipoFlagHolding);
        player->heldObject = nullptr;
        return 1;
    } else {
        return 0;
    }
    Clear(work, kKipoFlagHolding);
    player->heldObject = nullptr;
    PlayPlayerSE(work, kThrowSound, 1);
    return 1;
}

int32_t KipoCheckPushPull(TaskWork* work, MotionWork*, PlayerWork* player) {
    const int32_t load = GetPlayerLoadWeight(work);
    if (GrabHeld(work)) {
        const int32_t c = GetStickHitDirClass(work);
        // Returning 0 leaves the action as it is and lets KipoHoldActions try the jump. The other
        // paths return 1, so no jump is tested on those calls.
        if (c == 0) return 0;
        if (load & kLoadPushable) {
            Act(work, player, kKipoActHeavyPush, 74);
        } else if (c == 4) {
            Act(work, player, kKipoActWallPush, 25);
            PlayPlayerSE(work, kPushWallSound, 1);
        } else {
            Act(work, player, kKipoActWallPushHolding, 73);
        }
        return 1;
    }
    // The button is no longer held: a light load turns the grip into a lift, slowed to walking
    // speed at most, and anything else is released.
    if (load & kLoadLight) {
        Act(work, player, kKipoActLift, 58);
        LimitToWalk(player);
    } else {
        KipoReleaseHeld(work, player);
        KipoToStand(work, player);
    }
    return 1;
}

void KipoReleaseHeld(TaskWork* work, PlayerWork* player) {
    if (!KipoHolding(work)) return;
    Task* object = player->heldObject;
    Unmark(object);
    Clear(work, kKipoFlagHolding);
    // Only a light load is tossed forwards and up. Other loads stay where they are and merely lose
    // their mark.
    if (GetPlayerLoadWeight(work) & kLoadLight) Launch(work, object, kDropThrow);
    player->heldObject = nullptr;
}

void KipoCarryHeld(TaskWork* work, MotionWork*, PlayerWork* player) {
    Task* object = player->heldObject;
    if (object == nullptr) return;
    // Checked before anything reads the object's records, as its task may have ended while it was
    // carried.
    if (!Alive(object)) {
        // A task that has ended (or is ending) is neither moved nor marked again: the hands are empty.
        Clear(work, kKipoFlagHolding);
        player->heldObject = nullptr;
        EmptyHands(work, player);
        return;
    }
    if (GetPlayerLoadWeight(work) & kLoadLight) {
        const uint16_t a = player->anim.reqAnim;
        VECTOR p;
        // During the throw animations the object follows one hand, 2.5 units out along that node's
        // axis. Otherwise it sits midway between both hands: x of 4 and 8 gives 6.
        if (a >= 84 && a <= 87) {
            p = {player->nodePos[0].x + kHandReach * player->nodeAxis[0].x,
                 player->nodePos[0].y + kHandReach * player->nodeAxis[0].y,
                 player->nodePos[0].z + kHandReach * player->nodeAxis[0].z};
        } else {
            p = {(player->nodePos[0].x + player->nodePos[1].x) * 0.5f,
                 (player->nodePos[0].y + player->nodePos[1].y) * 0.5f,
                 (player->nodePos[0].z + player->nodePos[1].z) * 0.5f};
        }
        TaskWork* o = object->work;
        if (o->collision != nullptr && o->collision->shapeCount > 0) {
            // Taking away the first shape's offset puts that shape, and not the object's origin,
            // at the hands.
            const VECTOR& c = o->collision->shapes[0].offset;
            p = {p.x - c.x, p.y - c.y, p.z - c.z};
        }
        // The shift back and the height are added before CarrierTurnedVector, so they pass through
        // the same turn as the hand point.
        p.x -= kCarryBack;
        p.y += CarryHeight();
        const VECTOR turned = CarrierTurnedVector(work, p);
        const VECTOR body = work->collision != nullptr ? work->collision->shapes[0].offset : work->position;
        o->position = {body.x + turned.x, body.y + turned.y, body.z + turned.z};
        return;
    }
    const CollisionInfo* info = work->collision;
    // A load that is not light is not moved here. It stays held while it is the last contact
    // partner, or while there is no partner at all; touching something else releases it.
    if (info == nullptr || info->lastPartner == nullptr || GetLastContactPartner(work) == object) return;
    KipoReleaseHeld(work, player);
    // KipoReleaseHeld does nothing without the holding flag, so the pointer is tested to see
    // whether the object was really let go before the action changes.
    if (player->heldObject == nullptr) EmptyHands(work, player);
}

void KipoHoldActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    switch (work->mode) {
    case kKipoActWallPush:
        WallPushActions(work, motion, player);
        break;
    case kKipoActLift:
        LiftActions(work, motion, player);
        break;
    case kKipoActPutDown:
    case kKipoActThrow:
        ThrowActions(work, motion, player);
        break;
    case kKipoActStandHolding:
        StandHoldingActions(work, motion, player);
        break;
    case kKipoActPushHolding:
        // The jump is tried only when the push and pull check has left the action alone.
        if (KipoCheckPushPull(work, motion, player) == 0) KipoCheckJump(work, motion, player);
        break;
    case kKipoActRunHolding:
        RunHoldingActions(work, motion, player);
        break;
    case kKipoActSkidHolding:
        SkidHoldingActions(work, motion, player);
        break;
    case kKipoActFallHolding:
        FallHoldingActions(work, motion, player);
        break;
    case kKipoActJumpHolding:
        JumpHoldingActions(work, motion, player);
        break;
    case kKipoActSpringHolding:
    case kKipoActBoostHolding:
        LaunchHoldingActions(work, motion, player);
        break;
    case kKipoActWallPushHolding:
        WallPushHoldingActions(work, motion, player);
        break;
    case kKipoActThrowAir:
        ThrowAirActions(work, motion, player);
        break;
    case kKipoActHeavyPush:
        HeavyPushActions(work, motion, player);
        break;
    case kKipoActLiftHeavy:
        LiftHeavyActions(work, motion, player);
        break;
    default:
        break;
    }
}
