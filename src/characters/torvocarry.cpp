// Torvo's carrying, pushing and hanging: grabbing, lifting, throwing and putting down light objects,
// gripping, pushing and pulling heavier ones, the pole swing and the bar hang, and the placement of a
// carried object in his hands.
#include "characters/torvo.h"

#include "characters/actionkit.h"
#include "characters/carryturn.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "data/chartables.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/charservices.h"
#include "player/objectcontact.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "player/torvosupport.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

// An index into PadButtonMasks, not a button mask itself, so it must go through that table before
// it is tested against pad bits.
constexpr int kGrabMask = 4;
// A bit in the object's own work flags, not in Torvo's. TakeHold sets it, and LetGo and
// TorvoReleaseHeld clear it. A gripped pushable object is recorded in heldObject without it.
constexpr uint16_t kObjectHeld = 0x1000;

// Results of GetPlayerLoadWeight. TorvoCheckGrab compares the whole value in a switch, while the
// other functions test single bits.
constexpr int32_t kLoadLight = 0x200;
constexpr int32_t kLoadPushable = 0x400;
constexpr int32_t kLoadHeavy = 0x800;
// Compared with the id of the held object's work record, not with the load values above.
constexpr uint8_t kWeightLight = 4;

constexpr int32_t kSoundPushLoop = 15;
constexpr int32_t kSoundSkid = 18;
constexpr int32_t kSoundSkidAlt = 776;
constexpr int32_t kSoundBarJump = 219;
constexpr int32_t kSoundLift = 1224;
constexpr int32_t kSoundThrow = 1225;
constexpr int32_t kSoundPush = 1226;

constexpr float kThrowSpeed = 3.0f;
// Vertical speed at touchdown. The tests are strict, so -4.9 gives the soft landing animation and
// exactly -5 already gives the hard one.
constexpr float kLandHardSpeed = -5.0f;
constexpr float kDefaultPoleRadius = 30.0f;
constexpr float kBarReach = 4.0f;
constexpr float kBarClimbReach = 16.0f;
// A stick value of exactly 12 either way neither starts a turn nor ends one: a left pole turn
// starts at -13 and ends at -11, a right one starts at 13 and ends at 11. A stick resting on the
// edge therefore does not flicker between hold and turn.
constexpr int32_t kStickTurn = 12;
constexpr int32_t kSwingReleaseFrames = 22;

using actionkit::Grounded;
using actionkit::Pad;
bool GrabPressed(const TaskWork* work) {
    return (Pad(work).pressed & PadButtonMasks[kGrabMask]) != 0;
}
bool GrabHeld(const TaskWork* work) {
    return (Pad(work).held & PadButtonMasks[kGrabMask]) != 0;
}
int32_t StickX(const TaskWork* work) {
    return Pad(work).stickX;
}
using actionkit::Stick;

using actionkit::Clear;
using actionkit::Set;
bool Holding(const TaskWork* work) {
    return (work->flags & kTorvoFlagHolding) != 0;
}

using actionkit::Act;

using actionkit::RestoreAngles;

void AltSilentSound(TaskWork* work, int32_t id) {
    if (!TorvoAltStage()) PlaySE(id, work, 1, 0);
}

// A task that still runs and has the records a held object needs.
using actionkit::Alive;

// "Valid": nothing held, or a held object with both work records.
bool HeldValid(const PlayerWork* player) {
    // Null passes as valid, so a caller that goes on to use the object still needs its own null
    // test, as StandHoldingActions has before it reads the id.
    return player->heldObject == nullptr || Alive(player->heldObject);
}

// The push-out side contact of the run's wall test.
bool PushOutContact(const TaskWork* work) {
    // The order of the tests matters: the partner pointer and both ends of the index range are
    // checked before the partner's shape is read.
    const CollisionInfo* info = work->collision;
    return info != nullptr &&
           (info->flags & (CollisionPushed | CollisionSide)) == (CollisionPushed | CollisionSide) &&
           !(work->flags & kTorvoFlagHit) && info->lastPartner != nullptr && info->lastPartnerShape >= 0 &&
           info->lastPartnerShape < info->lastPartner->shapeCount &&
           !(info->lastPartner->shapes[info->lastPartnerShape].flags & 0x2000);
}

void LimitToWalk(PlayerWork* player) {
    // Caps forward speed from above only; a slower or negative speed is left as it is.
    if (player->localSpeed.x > player->params.walkSpeed) player->localSpeed.x = player->params.walkSpeed;
}

// Drops the hold without touching the object (it may be gone).
void ForgetHeld(TaskWork* work, PlayerWork* player) {
    player->heldObject = nullptr;
    Clear(work, kTorvoFlagHolding);
}

void TakeHold(TaskWork* work, PlayerWork* player) {
    Task* object = GetLastContactPartner(work);
    // On a dead partner nothing is set, although TorvoLiftStep has already switched to the holding
    // stand. With the holding flag still clear, TorvoCheckHoldAction then takes him back to the
    // plain stand, or to a fall when he is off the ground.
    if (!Alive(object)) return;
    player->heldObject = object;
    object->work->flags |= kObjectHeld;
    Set(work, kTorvoFlagHolding);
    Clear(work, CollisionWorkTouched);
}

// Lets go in a throw: the object keeps the speed it was given.
void LetGo(TaskWork* work, PlayerWork* player) {
    // The object is written only while it is alive, but Torvo's side of the hold is dropped in
    // either case.
    if (Alive(player->heldObject)) player->heldObject->work->flags &= static_cast<uint16_t>(~kObjectHeld);
    ForgetHeld(work, player);
}

// Takes v in Torvo's own axes and turns it to world axes. The caller must have checked that the
// held object is alive. The speed has to be written before LetGo, which clears heldObject.
void ThrowAlong(TaskWork* work, PlayerWork* player, VECTOR v) {
    LocalToWorldVector(work, &v);
    player->heldObject->motionWork->speed = v;
    LetGo(work, player);
    AltSilentSound(work, kSoundThrow);
}

int32_t Frame(const PlayerWork* player) {
    return static_cast<int32_t>(player->anim.frame);
}
bool AnimAt(const PlayerWork* player, uint16_t anim, int32_t frame) {
    // Frame drops the fraction, so any position from 20.0 up to but not including 21.0 counts as
    // frame 20. A release tied to a frame happens only in a call that sees the animation inside
    // that span.
    return player->anim.reqAnim == anim && Frame(player) == frame;
}

// Holding request handler or the usual one, by the holding flag.
int32_t RequestByHold(TaskWork* w, MotionWork* m, PlayerWork* p) {
    return Holding(w) ? TorvoCheckRequestHolding(w, m, p) : TorvoCheckRequest(w, m, p);
}

using actionkit::Any;

void StopPushSound() {
    StopSE(kSoundPushLoop);
}

// The bottom of the held pole's first shape, or its position without one.
float PoleBottom(const Task* pole) {
    const TaskWork* w = pole->work;
    const CollisionInfo* info = w->collision;
    if (info == nullptr || info->shapes == nullptr || info->shapeCount < 1) return w->position.y;
    return w->position.y + info->shapes[0].offset.y - info->shapes[0].b;
}

// Less strict than Alive: a running task with a work record is enough. Code that reads the motion
// record of a pole must therefore test it separately, as TorvoFollowPole and TorvoPoleTurnStep do.
bool HangsOn(const PlayerWork* player) {
    const Task* t = player->heldObject;
    return t != nullptr && t->exec != nullptr && t->exec != FreeTask && t->work != nullptr;
}

bool BarCountPull(int16_t counter) {
    // Exact matches against the counter that TorvoFollowBar raises by one per call. The counter
    // must be checked at each step, because a value that is passed unseen starts no pull.
    return counter == 300 || counter == 420 || counter == 480;
}

// The holding variant of the landing.
void LandHolding(TaskWork* w, MotionWork* m, PlayerWork* p) {
    TorvoSound(w, TorvoAltStage() ? 778 : 33);
    if (CheckPlayerReverseInput(w) && p->localSpeed.x > 0.0f) {
        Act(w, p, kTorvoActSkidHolding, 35);
        return;
    }
    RestoreAngles(w, m);
    // Kept before TorvoCheckStop runs, so the choice of landing animation rests on the touchdown
    // speed whatever that call does to the motion.
    const float vy = m->speed.y;
    if (TorvoCheckStop(w, m, p)) {
        // Replaces the animation of the stop. A landing at -3 takes 37, one at -5 or faster takes
        // 58.
        p->anim.reqAnim = vy > kLandHardSpeed ? 37 : 58;
        return;
    }
    w->mode = kTorvoActRunHolding;
    TorvoRunAnim(w, m, p);
}

// Actions -------------------------------------------------------------------------------------------------

void PushActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p,
            {TorvoCheckRequest, TorvoCheckChargedRelease, TorvoCheckJump, TorvoCheckFall, TorvoCheckStop})) {
        StopPushSound();
        return;
    }
    // Without the wall contact there is nothing left to push, so the grip is dropped as well and
    // he goes back to running.
    if (!PushOutContact(w)) {
        TorvoReleaseHeld(w, m, p);
        Act(w, p, kTorvoActRun, 9);
        StopPushSound();
        return;
    }
    // Class 4 keeps the push going, and class 3 keeps it going only while he holds the object.
    // Other classes end it: with a hold he goes to the pull, without one to the run. A 0 that gets
    // this far also enters the pull, where PullActions turns it into the grip on its next step.
    const int32_t d = GetStickHitDirClass(w);
    if (d == 4) return;
    if (d == 3) {
        if (!Holding(w)) {
            Act(w, p, kTorvoActRun, 9);
            StopPushSound();
        }
        return;
    }
    if (Holding(w))
        Act(w, p, kTorvoActPull, 48);
    else
        Act(w, p, kTorvoActRun, 9);
    StopPushSound();
}

void LiftActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {RequestByHold, TorvoCheckFall})) return;
    TorvoLiftStep(w, m, p);
}

void ThrowActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RequestByHold(w, m, p) || TorvoThrowStep(w, m, p)) return;
    // Animations 59, 60 and 63 are the two ground throws and the put-down. The action lasts as
    // long as one of them is requested, even after the object has left his hands.
    const uint16_t a = p->anim.reqAnim;
    if (a != 59 && a != 60 && a != 63) TorvoToStand(w, m, p);
}

void StandHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {TorvoCheckRequestHolding, TorvoCheckFall})) return;
    // The object's task can end while he carries it. The hold is then dropped without writing to
    // the object, and he takes the plain stand.
    if (!HeldValid(p)) {
        ForgetHeld(w, p);
        w->mode = kTorvoActStand;
        p->charTimer = 0;
        p->anim.reqAnim = 2;
        return;
    }
    // Comes before TorvoCheckHoldAction on purpose of order: with the stick tilted and the button
    // held, an object with id 4 is shaken, and the put-down or throw is not reached.
    if (GrabHeld(w) && Stick(w) && p->heldObject != nullptr && p->heldObject->work->id == kWeightLight) {
        Act(w, p, kTorvoActShakeHeld, 50);
        return;
    }
    if (Any(w, m, p, {TorvoCheckHoldAction, TorvoCheckJump})) return;
    if (Stick(w)) Act(w, p, kTorvoActRunHolding, 38);
}

void GripActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // Returns 0 only when the button is held and the stick gives no direction, so a jump out of
    // the grip is tried only in that state.
    if (TorvoCheckPushPull(w, m, p)) return;
    TorvoCheckJump(w, m, p);
}

void RunHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (TorvoCheckRequestHolding(w, m, p)) return;
    if (!HeldValid(p)) {
        ForgetHeld(w, p);
        Act(w, p, kTorvoActRun, 9);
        return;
    }
    if (Any(w, m, p, {TorvoCheckFall, TorvoCheckJump, TorvoCheckHoldAction, TorvoCheckStop})) {
        Clear(w, kTaskWorkAttached);
        return;
    }
    // Below walking speed a reversed stick causes no skid and is left to the normal run control.
    if (CheckPlayerReverseInput(w) && p->localSpeed.x >= p->params.walkSpeed) {
        Act(w, p, kTorvoActSkidHolding, 35);
        PlaySE(TorvoAltStage() ? kSoundSkidAlt : kSoundSkid, w, 1, 0);
        Clear(w, kTaskWorkAttached);
    }
}

void SkidHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {TorvoCheckRequestHolding, TorvoCheckFall, TorvoCheckJump})) return;
    // The skid has used up its speed and the stick still points back. PlayerRunControl runs before
    // the wanted heading is copied into the facing angle, so he snaps round at once instead of
    // turning gradually.
    if (p->localSpeed.x <= 0.0f && CheckPlayerReverseInput(w)) {
        Act(w, p, kTorvoActRunHolding, 36);
        PlayerRunControl(w, m, p);
        w->angle.y = m->words[kMotionWordWantedHeading].i;
        return;
    }
    if (p->anim.reqAnim != 35) Act(w, p, kTorvoActStandHolding, 37);
}

// Shared by the holding jump and the holding fall. The jump flag picks which plain air action
// follows a lost object, and it enables the jump-only steps: clearing the roll and attack flags on
// landing, the held-button boost and the change to falling.
void AirHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p, bool jump) {
    if (TorvoCheckRequestHolding(w, m, p)) return;
    if (!HeldValid(p)) {
        ForgetHeld(w, p);
        if (jump) {
            w->mode = kTorvoActJump;
            SetPlayerAnimation14(p);
        } else {
            Act(w, p, kTorvoActFall, 18);
        }
        return;
    }
    if (Grounded(w)) {
        if (jump) Clear(w, kTaskWorkRolled | kTorvoFlagAttacking);
        LandHolding(w, m, p);
        return;
    }
    // A loaded jump gains only 0.4 of the usual boost while the button is held: a jumpHoldAccel of
    // 0.5 adds 0.2 per step.
    if (jump && CheckPlayerJumpHold(w, p)) p->localSpeed.y += p->params.jumpHoldAccel * 0.4f;
    if (TorvoCheckHoldAction(w, m, p)) {
        Clear(w, kTaskWorkAttached);
        return;
    }
    if (jump && m->speed.y <= 0.0f) Act(w, p, kTorvoActFallHolding, 56);
}

void LaunchHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // Until he stops rising, no request, landing or grab is looked at here. The holding fall takes
    // over those checks afterwards.
    if (m->speed.y <= 0.0f) Act(w, p, kTorvoActFallHolding, 56);
}

void PullActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {TorvoCheckRequest, TorvoCheckJump, TorvoCheckFall})) {
        StopPushSound();
        return;
    }
    if (!GrabHeld(w)) {
        TorvoToStand(w, m, p);
        TorvoReleaseHeld(w, m, p);
        StopPushSound();
    }
    if (!PushOutContact(w)) {
        TorvoReleaseHeld(w, m, p);
        Act(w, p, kTorvoActRun, 9);
        StopPushSound();
        return;
    }
    const int32_t d = GetStickHitDirClass(w);
    if (d == 4)
        Act(w, p, kTorvoActPush, 21);
    else if (d != 0)
        Holding(w) ? Act(w, p, kTorvoActPull, 48) : Act(w, p, kTorvoActRun, 9);
    else if (Holding(w))
        Act(w, p, kTorvoActGrip, 54);
    StopPushSound();
}

void AirThrowActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RequestByHold(w, m, p)) return;
    if (Grounded(w)) {
        TorvoSound(w, TorvoAltStage() ? 778 : 33);
        if (CheckPlayerReverseInput(w) && p->localSpeed.x > 0.0f) {
            Act(w, p, kTorvoActSkidHolding, 35);
            return;
        }
        RestoreAngles(w, m);
        const float vy = m->speed.y;
        // Read before TorvoCheckStop, like the speed, because the object may or may not have left
        // his hands by the time he lands. The value then selects both the landing animation and
        // the run variant.
        const bool holding = Holding(w);
        if (TorvoCheckStop(w, m, p)) {
            if (holding)
                p->anim.reqAnim = vy > kLandHardSpeed ? 37 : 58;
            else if (vy <= kLandHardSpeed)
                p->anim.reqAnim = 19;
            return;
        }
        w->mode = holding ? kTorvoActRunHolding : kTorvoActRun;
        TorvoRunAnim(w, m, p);
        return;
    }
    if (TorvoThrowStep(w, m, p)) return;
    // Once neither air throw animation is requested any more, the throw is over and he falls
    // normally.
    if (p->anim.reqAnim != 61 && p->anim.reqAnim != 62) Act(w, p, kTorvoActFall, 18);
}

void HeavyPushActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {TorvoCheckRequestHolding, TorvoCheckFall, TorvoCheckJump})) return;
    if (!IsPlayerTouchingHeavyObject(w)) {
        TorvoToStand(w, m, p);
        TorvoReleaseHeld(w, m, p);
        return;
    }
    // Letting the stick go returns him to the grip. From there TorvoCheckPushPull starts the heavy
    // push again as soon as a direction is given with the button held.
    if (!Stick(w)) Act(w, p, kTorvoActGrip, 54);
}

void ShakeHeldActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {TorvoCheckRequestHolding, TorvoCheckFall, TorvoCheckJump})) return;
    if (p->heldObject != nullptr && Alive(p->heldObject) && p->heldObject->work->id == kWeightLight) {
        // Only the stick keeps the shake going; letting go of the grab button does not end it
        // here.
        if (!Stick(w)) Act(w, p, kTorvoActStandHolding, 52);
        return;
    }
    TorvoToStand(w, m, p);
    TorvoReleaseHeld(w, m, p);
}

// Poles and bars ------------------------------------------------------------------------------------------

bool LeaveHang(TaskWork* w, MotionWork* m, PlayerWork* p, bool jump) {
    // Poles pass jump as true and use the ordinary jump check. Bars pass false because BarJump
    // gives them their own leap. Leaving clears heldObject, which holds the pole or bar during a
    // hang.
    if (TorvoCheckRequest(w, m, p) || (jump && TorvoCheckJump(w, m, p))) {
        p->heldObject = nullptr;
        return true;
    }
    return false;
}

void PoleActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (LeaveHang(w, m, p, true)) return;
    const int32_t x = StickX(w);
    switch (w->mode) {
    case kTorvoActPoleHold:
        if (x < -kStickTurn)
            Act(w, p, kTorvoActPoleTurnLeft, 90);
        else if (x > kStickTurn)
            Act(w, p, kTorvoActPoleTurnRight, 91);
        break;
    case kTorvoActPoleClimb:
        if (!HangsOn(p)) {
            TorvoToStand(w, m, p);
        } else if (w->position.y <= PoleBottom(p->heldObject)) {
            Act(w, p, kTorvoActPoleHold, 93);
        }
        break;
    case kTorvoActPoleTurnLeft:
        if (x >= -(kStickTurn - 1)) Act(w, p, kTorvoActPoleHold, 89);
        break;
    default:
        if (x < kStickTurn) Act(w, p, kTorvoActPoleHold, 89);
        break;
    }
}

// The bar jump of actions 55 to 58 and 60.
bool BarJump(TaskWork* w, PlayerWork* p) {
    if (CheckPlayerJumpInput(w) == 0) return false;
    Act(w, p, kTorvoActBarJump, 96);
    Clear(w, kTaskWorkOnObject);
    return true;
}

void BarActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (LeaveHang(w, m, p, false)) return;
    TorvoScratch& s = TorvoScratchOf(p);
    const uint8_t a = w->mode;
    if (a == kTorvoActBarJump) {
        const AnimCtrl& anim = p->anim;
        // Stays 0 when the animation has no motion data. The test below then compares with -2 and
        // passes at once, so he cannot get stuck in the leap. With 30 frames he waits until frame
        // 28.
        int32_t frames = 0;
        if (anim.table != nullptr) {
            const CharAnimEntry& e = anim.table[anim.curAnim];
            if (e.action != nullptr && e.action->motion != nullptr)
                frames = static_cast<int32_t>(e.action->motion->frameCount);
        }
        if (anim.frame < static_cast<float>(frames - 2)) return;
        w->mode = kTorvoActSwingRelease;
        // Angles are 16-bit with 0x10000 as a full turn, so this is a half turn: 0xC000 becomes
        // 0x4000 after the mask. The wanted heading is turned as well, so that it does not steer
        // him back.
        w->angle.y = (w->angle.y + 0x8000) & 0xFFFF;
        m->words[kMotionWordWantedHeading].i = (m->words[kMotionWordWantedHeading].i + 0x8000) & 0xFFFF;
        p->localSpeed = {2.0f, 0.5f, 0.0f};
        // SwingReleaseActions uses this field as its timer and needs it to start from 0.
        p->jumpHoldCount = 0;
        PlaySE(kSoundBarJump, w, 1, 0);
        // With no held object HangsOn is false, so TorvoFollowBar no longer pins him to the bar.
        p->heldObject = nullptr;
        w->subMode = kNoPlayerRequest;
        return;
    }
    if (BarJump(w, p)) return;
    switch (a) {
    case kTorvoActBarHang:
        if (StickX(w) < -kStickTurn)
            Act(w, p, kTorvoActBarTurnLeft, 99);
        else if (StickX(w) > kStickTurn)
            Act(w, p, kTorvoActBarTurnRight, 100);
        else if (BarCountPull(s.actionCounter))
            Act(w, p, kTorvoActBarPull, 95);
        break;
    case kTorvoActBarPull:
        if (p->anim.reqAnim == 95) break;
        // The counter at the end of the pull animation decides. A pull that ends at 450 returns to
        // the hang, while one that ends at 480 or later loses the bar and drops him.
        if (s.actionCounter < 480) {
            Act(w, p, kTorvoActBarHang, 94);
        } else {
            Act(w, p, kTorvoActFall, 18);
            s.actionCounter = 0;
            p->heldObject = nullptr;
            p->jumpHoldCount = 0;
            CameraAllowFree(1);
        }
        break;
    case kTorvoActBarTurnLeft:
    case kTorvoActBarTurnRight:
        // A due pull comes before the stick test, since its exact count would otherwise be missed.
        // The test below amounts to a stick value under 12: 11 * 256 is 2816 and ends the turn, 12
        // * 256 is 3072 and keeps it.
        if (BarCountPull(s.actionCounter))
            Act(w, p, kTorvoActBarPull, 95);
        else if (std::abs(StickX(w) * 256) < 3072)
            Act(w, p, kTorvoActBarHang, 94);
        break;
    default: // bar climb
        // The climb ends once the bar is no more than 16 units above him: with the bar at 100 he
        // hangs from 84 upwards.
        if (HangsOn(p) && p->heldObject->work->position.y <= w->position.y + kBarClimbReach)
            Act(w, p, kTorvoActBarHang, 94);
        else if (BarCountPull(s.actionCounter))
            Act(w, p, kTorvoActBarPull, 95);
        break;
    }
}

void SwingReleaseActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (TorvoCheckRequest(w, m, p)) {
        p->jumpHoldCount = 0;
        return;
    }
    // Counts calls, so the action lasts through 22 of them and the fall starts on the 23rd. Both
    // ways out set the borrowed jumpHoldCount back to 0, so no later user finds an old count in
    // it.
    if (++p->jumpHoldCount <= kSwingReleaseFrames) return;
    p->jumpHoldCount = 0;
    Act(w, p, kTorvoActFall, 18);
    p->heldObject = nullptr;
}

} // namespace

int32_t TorvoCheckGrab(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!GrabPressed(work)) return 0;
    const int32_t load = GetPlayerLoadWeight(work);
    if (load == 0) return 0;
    const int32_t d = GetHitDirClass(work);
    // A contact class outside 1 to 4 is no usable side to grab from, and the button press is left
    // for other checks.
    if (d < 1 || d > 4) return 0;
    switch (load) {
    case kLoadPushable:
        Act(work, player, kTorvoActGrip, 53);
        // The hold starts at once here, unlike the light case, which only starts the lift and
        // leaves the taking to TorvoLiftStep. The heavy case below sets neither heldObject nor the
        // holding flag.
        player->heldObject = GetLastContactPartner(work);
        Set(work, kTorvoFlagHolding);
        return 1;
    case kLoadLight:
        Act(work, player, kTorvoActLift, 33);
        LimitToWalk(player);
        return 1;
    case kLoadHeavy:
        Act(work, player, kTorvoActGrip, 53);
        return 1;
    default:
        return 0;
    }
}

int32_t TorvoLiftStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerFaceContactObject(work, motion);
    // Tested as "12 or later", so a skipped frame does not lose the pick-up. Until then he only
    // keeps turning towards the object.
    if (Frame(player) < 12) return 0;
    // The contact is checked again because the object may have moved since the button press. It
    // must now be class 4, while the grab accepted 1 to 4; the facing steps in between give him
    // time to turn.
    if ((GetPlayerLoadWeight(work) & kLoadLight) && GetHitDirClass(work) == 4) {
        work->mode = kTorvoActStandHolding;
        AltSilentSound(work, kSoundLift);
        TakeHold(work, player);
    } else {
        TorvoToStand(work, motion, player);
    }
    return 1;
}

int32_t TorvoCheckHoldAction(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (GrabPressed(work)) {
        // Having targets selects the aimed animations 59 and 61 over the straight 60 and 62.
        // Nothing is released here: TorvoThrowStep does that at a set frame of the chosen
        // animation.
        const bool targets = HasPlayerTargets(PlayerNumberOf(work)) != 0;
        // On the ground, speed separates the two uses of the button: below walking speed the
        // object is put down, from walking speed up it is thrown.
        if (Grounded(work) && player->localSpeed.x < player->params.walkSpeed) {
            Act(work, player, kTorvoActPutDown, 63);
            ResetPlayerVelocity(motion, player);
        } else if (Grounded(work)) {
            Act(work, player, kTorvoActThrow, targets ? 59 : 60);
        } else {
            Act(work, player, kTorvoActAirThrow, targets ? 61 : 62);
        }
        return 1;
    }
    // The hold can have been ended elsewhere, for instance by TorvoReleaseHeld. He then leaves the
    // holding action for the plain stand or fall.
    if (Holding(work)) return 0;
    if (Grounded(work))
        TorvoToStand(work, motion, player);
    else
        Act(work, player, kTorvoActFall, 18);
    LetGo(work, player);
    return 1;
}

int32_t TorvoThrowStep(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!Alive(player->heldObject)) {
        // After a release there is no object and no holding flag. The 0 lets the caller play the
        // animation out and then end the action.
        if (!Holding(work)) return 0;
        ForgetHeld(work, player);
        return 1;
    }
    Task* held = player->heldObject;
    const TaskWork* target = NearestThrowTarget(work);
    if ((AnimAt(player, 59, 20) || AnimAt(player, 61, 7)) && target != nullptr) {
        VECTOR v;
        AimThrowAt(work, target, kThrowSpeed, &v);
        ThrowAlong(work, player, v);
        return 1;
    }
    if (AnimAt(player, 60, 24) || AnimAt(player, 62, 6)) {
        ThrowAlong(work, player, VECTOR{2.0f, 0.8f, 0.0f});
        return 1;
    }
    // The object is moved clear of his body before it is let go, as the two could otherwise
    // overlap on the ground.
    if (AnimAt(player, 63, 12)) {
        PushObjectOutOfPlayer(work, held->work, player);
        LetGo(work, player);
        return 1;
    }
    return 0;
}

void TorvoReleaseHeld(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (Holding(work)) {
        const int32_t load = GetPlayerLoadWeight(work);
        Task* held = player->heldObject;
        if (Alive(held)) {
            held->work->flags &= static_cast<uint16_t>(~kObjectHeld);
            // A carried light object gets a small toss forwards and up so that it leaves his
            // hands. A gripped one keeps its motion and only loses the held bit.
            if (load & kLoadLight) {
                VECTOR toss{1.0f, 1.0f, 0.0f};
                LocalToWorldVector(work, &toss);
                held->motionWork->speed = toss;
            }
        }
        Clear(work, kTorvoFlagHolding);
    }
    // Also cleared when the holding flag was already off, so no pointer to the object outlives
    // this call.
    player->heldObject = nullptr;
}

int32_t TorvoCheckPushPull(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const int32_t load = GetPlayerLoadWeight(work);
    if (GrabHeld(work)) {
        const int32_t d = GetStickHitDirClass(work);
        // Button held with no direction: 0 keeps the grip and lets GripActions try a jump.
        if (d == 0) return 0;
        // Comes before the direction test, so a heavy load goes to the heavy push for any
        // direction and is never pulled.
        if (load & kLoadHeavy) {
            Act(work, player, kTorvoActHeavyPush, 49);
        } else if (d == 4) {
            Act(work, player, kTorvoActPush, 22);
            AltSilentSound(work, kSoundPush);
        } else {
            Act(work, player, kTorvoActPull, 48);
        }
        return 1;
    }
    // The button is up. A load that counts as light is picked up from the grip, anything else is
    // released.
    if (load & kLoadLight) {
        Act(work, player, kTorvoActLift, 33);
        LimitToWalk(player);
    } else {
        TorvoReleaseHeld(work, motion, player);
        TorvoToStand(work, motion, player);
    }
    return 1;
}

void TorvoCarryHeld(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    Task* held = player->heldObject;
    if (held == nullptr) return;
    const int32_t load = GetPlayerLoadWeight(work);
    // Pushed loads are not placed in his hands. This branch only watches that he still touches the
    // object he holds: no contact at all, or contact with that same running object, keeps the
    // hold, while a different partner or an ended task breaks it.
    if (!(load & kLoadLight)) {
        Task* touched = GetLastContactPartner(work);
        if (touched == nullptr || (touched == held && held->exec != nullptr && held->exec != FreeTask))
            return;
        if (Alive(held))
            TorvoReleaseHeld(work, motion, player);
        else
            ForgetHeld(work, player);
        if (player->heldObject != nullptr) return;
        if (Grounded(work))
            TorvoToStand(work, motion, player);
        else
            Act(work, player, kTorvoActFall, 18);
        return;
    }
    // A light object is placed only while its task still runs: one that ended is let go of unwritten.
    if (!Alive(held) || held->work->collision == nullptr || held->work->collision->shapeCount < 1) {
        ForgetHeld(work, player);
        return;
    }
    TaskWork* object = held->work;
    if (work->collision != nullptr) object->position = work->collision->shapes[0].offset;
    const uint16_t a = player->anim.reqAnim;
    VECTOR h{};
    // In the throw animations the object follows node 0 alone, 2.5 units out along its axis.
    // Otherwise it sits midway between the two nodes: heights 4 and 8 give 6.
    if (a >= 59 && a <= 62) {
        h = {player->nodePos[0].x + 2.5f * player->nodeAxis[0].x,
             player->nodePos[0].y + 2.5f * player->nodeAxis[0].y,
             player->nodePos[0].z + 2.5f * player->nodeAxis[0].z};
    } else {
        h = {(player->nodePos[0].x + player->nodePos[1].x) * 0.5f,
             (player->nodePos[0].y + player->nodePos[1].y) * 0.5f,
             (player->nodePos[0].z + player->nodePos[1].z) * 0.5f};
    }
    float lift = 1.0f;
    switch (GetPlayerCarryType(0)) {
    case 1:
    case 2:
        lift = 3.7f;
        break;
    case 3:
        lift = 2.7f;
        break;
    case 5:
    case 6:
    case 10:
    case 11:
        lift = 1.7f;
        break;
    default:
        break;
    }
    const VECTOR& c = object->collision->shapes[0].offset;
    // Takes off the offset of the object's own first shape, so that the shape rather than the
    // origin meets the hands. A larger lift raises it: with h.y 10 and c.y 3, a lift of 1 gives 8
    // and 3.7 gives 10.7.
    h = {h.x - (c.x + 1.0f), h.y - (c.y - lift), h.z - (c.z + 0.15f)};
    const VECTOR turned = CarrierTurnedPoint(work, h);
    object->position = {object->position.x + turned.x, object->position.y + turned.y,
                        object->position.z + turned.z};
}

void TorvoFollowPole(TaskWork* work, MotionWork*, PlayerWork* player) {
    const Task* pole = player->heldObject;
    if (!HangsOn(player)) return;
    const float r =
        pole->motionWork != nullptr ? pole->motionWork->words[kMotionWordDrive].f : kDefaultPoleRadius;
    // Puts him r behind the pole against his facing: at angle 0 and radius 30 he stands at the
    // pole's x minus 30 with the same z. His height is left alone, so climbing is not disturbed.
    work->position.x = pole->work->position.x - hxCos(work->angle.y) * r;
    work->position.z = pole->work->position.z - hxSin(work->angle.y) * r;
}

int32_t TorvoPoleTurnStep(TaskWork* work, MotionWork*, PlayerWork* player) {
    const Task* pole = player->heldObject;
    int32_t s = 256;
    if (HangsOn(player) && pole->motionWork != nullptr) {
        const float r = pole->motionWork->words[kMotionWordDrive].f;
        // A thicker pole gives a smaller angle per step: radius 30 gives 208 and radius 20 gives
        // 312. The zero test guards the division, and 256 stays in use without a radius.
        if (r != 0.0f) s = static_cast<int32_t>(65536.0f / (r * 10.47197f));
    }
    const float f = player->anim.frame;
    int32_t step = 0;
    // The turn follows the animation: still up to frame 4, rising to full speed at 14, full until
    // 18, then falling to nothing at 28. With a full step of 256, frames 9 and 23 both give 128.
    if (f >= 28.0f || f <= 4.0f)
        step = 0;
    else if (f >= 18.0f)
        step = static_cast<int32_t>(static_cast<float>(s) * (28.0f - f) / 10.0f);
    else if (f <= 14.0f)
        step = static_cast<int32_t>(static_cast<float>(s) * (f - 4.0f) / 10.0f);
    else
        step = s;
    if (work->mode == kTorvoActPoleTurnRight) step = -step;
    work->angle.y = (work->angle.y + step) & 0xFFFF;
    return step;
}

void TorvoFollowBar(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Raised before the bar is checked, so time runs on even when the bar is gone. BarCountPull
    // relies on steps of exactly one; a second call between two checks could jump over 300.
    ++TorvoScratchOf(player).actionCounter;
    // Mirrors the facing angle instead of copying it: 0x2000 gives 0x6000. The mask keeps the
    // result within one turn.
    motion->words[kMotionWordWantedHeading].i = (0x8000 - work->angle.y) & 0xFFFF;
    if (!HangsOn(player)) return;
    const TaskWork* bar = player->heldObject->work;
    work->position.x = bar->position.x - kBarReach * hxCos(work->angle.y);
    work->position.z = bar->position.z - kBarReach * hxSin(work->angle.y);
}

void TorvoHoldingActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // The mode is read once, so an action started inside a handler gets its own handler only on
    // the next call.
    switch (work->mode) {
    case kTorvoActPush:
        PushActions(work, motion, player);
        break;
    case kTorvoActLift:
        LiftActions(work, motion, player);
        break;
    case kTorvoActPutDown:
    case kTorvoActThrow:
        // Putting down and throwing share a handler because the requested animation, 63 against 59
        // or 60, tells them apart in TorvoThrowStep.
        ThrowActions(work, motion, player);
        break;
    case kTorvoActStandHolding:
        StandHoldingActions(work, motion, player);
        break;
    case kTorvoActGrip:
        GripActions(work, motion, player);
        break;
    case kTorvoActRunHolding:
        RunHoldingActions(work, motion, player);
        break;
    case kTorvoActSkidHolding:
        SkidHoldingActions(work, motion, player);
        break;
    case kTorvoActFallHolding:
        AirHoldingActions(work, motion, player, false);
        break;
    case kTorvoActJumpHolding:
        AirHoldingActions(work, motion, player, true);
        break;
    case kTorvoActSpringHolding:
    case kTorvoActBoostHolding:
        LaunchHoldingActions(work, motion, player);
        break;
    case kTorvoActPull:
        PullActions(work, motion, player);
        break;
    case kTorvoActAirThrow:
        AirThrowActions(work, motion, player);
        break;
    case kTorvoActHeavyPush:
        HeavyPushActions(work, motion, player);
        break;
    case kTorvoActShakeHeld:
        ShakeHeldActions(work, motion, player);
        break;
    case kTorvoActPoleHold:
    case kTorvoActPoleClimb:
    case kTorvoActPoleTurnLeft:
    case kTorvoActPoleTurnRight:
        PoleActions(work, motion, player);
        break;
    case kTorvoActBarHang:
    case kTorvoActBarPull:
    case kTorvoActBarTurnLeft:
    case kTorvoActBarTurnRight:
    case kTorvoActBarJump:
    case kTorvoActBarClimb:
        BarActions(work, motion, player);
        break;
    case kTorvoActSwingRelease:
        SwingReleaseActions(work, motion, player);
        break;
    // Other modes pass through untouched, so this may be called whatever action is running.
    default:
        break;
    }
}
