// Lirra's object handling: grabbing, lifting and pushing a touched object from the action button, the
// transitions of her pushing, pulling, holding, carrying, throwing and shaking actions and of the garden
// grab, the throw at the nearest target or forward and the put-down at their release frames, dropping,
// and carrying a light object in her hands every frame.
#include "characters/actionkit.h"
#include "characters/carryturn.h"
#include "characters/lirrastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "lib3d/matrix.h"
#include "pad.h"
#include "player/charservices.h"
#include "player/objectcontact.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>
#include <initializer_list>

namespace {

using namespace actionkit;

// Load bits of the touched or held object.
constexpr int32_t kLoadLight = 0x200;
// Load bits are tested singly, so a load can carry several. LirraCheckObjectAction tries movable
// first, then light, then heavy: a load of 0x600 starts a push and pull grab, not a lift.
constexpr int32_t kLoadMovable = 0x400;
constexpr int32_t kLoadHeavy = 0x800;
// A held object's own TaskWork flag.
constexpr uint16_t kObjectHeld = 0x1000;
// The held objects that can be shaken.
constexpr uint8_t kShakeableId = 4;
// Flag on a touched shape that makes Contact report no contact.
constexpr uint16_t kTouchedNoGrab = 0x2000;
// Speed handed to AimThrowAt for a throw at a target; the forward throw uses its own fixed vector
// instead.
constexpr float kThrowSpeed = 3.0f;
// Distance along hand A's axis at which the object sits during the throw animations 67 to 70.
constexpr float kHandReach = 2.5f;
// Taken off the x component only, before the carried point is turned with her.
constexpr float kHoldBack = 1.5f;
// Vertical speed at or below which a landing counts as hard: -5.0 is hard, -4.9 is not.
constexpr float kHardLanding = -5.0f;
// Frame of the lift animation from which the object may be taken. CheckLift compares with
// less-than, so a frame step that jumps over 12 still counts.
constexpr float kLiftFrame = 12.0f;
constexpr float kGardenLiftFrame = 6.0f;
constexpr int32_t kSoundPush = 15;
constexpr int32_t kSoundBrake = 18;
constexpr int32_t kSoundLift = 1283;
constexpr int32_t kSoundThrow = 1285;
// The hands are the first two tracker slots of her node list.
constexpr int32_t kHandA = 0;
constexpr int32_t kHandB = 1;

bool Reverse(TaskWork* w) {
    return CheckPlayerReverseInput(w) != 0;
}
// The cast drops the fraction, so a frame of 20.6 matches 20. The test can therefore hold on more
// than one call when the animation advances by less than a whole frame.
bool AnimAt(const PlayerWork* p, uint16_t anim, int32_t frame) {
    return p->anim.reqAnim == anim && static_cast<int32_t>(p->anim.frame) == frame;
}

// The held task still has its works (it may be about to free itself).
bool HasWorks(const Task* task) {
    return task != nullptr && task->work != nullptr && task->motionWork != nullptr;
}

// Yields 0 when nothing usable is held, which never equals kShakeableId, so callers need no
// separate null test.
uint8_t HeldId(const PlayerWork* p) {
    const Task* held = p->heldObject;
    return HasWorks(held) ? held->work->id : 0;
}

// Changes only her side and never reads the object, so it also works once the object has lost its
// works. A caller letting go of a live object must clear kObjectHeld itself first, while
// heldObject still points to it.
void Forget(TaskWork* w, PlayerWork* p) {
    p->heldObject = nullptr;
    Clear(w, kLirraFlagHolding);
}

// Sets the three marks of a carried object together: the pointer, the object's held bit and her
// holding flag. If the touched task is no longer alive, none of them changes.
void TakeTouched(TaskWork* w, PlayerWork* p) {
    Task* object = GetLastContactPartner(w);
    if (!Alive(object)) return;
    p->heldObject = object;
    object->work->flags |= kObjectHeld;
    w->flags |= kLirraFlagHolding;
}

// Needs a held task with works, which ReleaseHeld checks before calling. The vector comes in her
// own axes and by value, because LocalToWorldVector turns it in place before it becomes the
// object's speed.
void ThrowAlong(TaskWork* w, PlayerWork* p, VECTOR v) {
    Task* held = p->heldObject;
    held->work->flags &= static_cast<uint16_t>(~kObjectHeld);
    LocalToWorldVector(w, &v);
    held->motionWork->speed = v;
    Forget(w, p);
    LirraSound(w, kSoundThrow);
}

// She still presses against the object she touched: a side contact of the pass, not hit this frame, on a
// shape that allows it.
bool Contact(const TaskWork* w) {
    const CollisionInfo* info = w->collision;
    // Both bits must be set, hence the comparison with the full mask rather than a test for
    // nonzero.
    if (info == nullptr ||
        (info->flags & (CollisionPushed | CollisionSide)) != (CollisionPushed | CollisionSide))
        return false;
    if (w->flags & kLirraFlagHit) return false;
    const CollisionInfo* partner = info->lastPartner;
    // Without a valid shape index there is no shape flag to consult, so the side contact alone
    // decides.
    if (partner == nullptr || info->lastPartnerShape < 0 || info->lastPartnerShape >= partner->shapeCount)
        return true;
    return (partner->shapes[info->lastPartnerShape].flags & kTouchedNoGrab) == 0;
}

// Waits for the grab frame, then decides once: a light load hit in direction class 4 is taken,
// anything else sends her back to standing. The result is 0 only while waiting.
int32_t CheckLift(TaskWork* w, MotionWork* m, PlayerWork* p) {
    PlayerFaceContactObject(w, m);
    if (p->anim.frame < kLiftFrame) return 0;
    if ((GetPlayerLoadWeight(w) & kLoadLight) && GetHitDirClass(w) == 4) {
        // Only the mode is set, with no animation request here. If TakeTouched then finds no live
        // object, the holding flag stays clear, and CheckHeldAction later moves her on to a stand
        // or a fall.
        w->mode = kLirraActStandHolding;
        LirraSound(w, kSoundLift);
        Clear(w, kLirraFlagTaken);
        TakeTouched(w, p);
    } else {
        LirraSetStand(w, m, p);
    }
    return 1;
}

int32_t CheckGardenLift(TaskWork* w, MotionWork* m, PlayerWork* p) {
    PlayerFaceContactObject(w, m);
    if (p->anim.frame < kGardenLiftFrame) return 0;
    const int32_t load = GetPlayerLoadWeight(w);
    // Unlike CheckLift, a load of zero keeps the grab waiting instead of ending it.
    if (load == 0) return 0;
    if ((load & kLoadLight) && GetHitDirClass(w) == 4)
        w->mode = kLirraActGardenLift;
    else
        LirraSetStand(w, m, p);
    return 1;
}

// With the button held, the stick chooses between heavy push, push and pull, and a resting stick
// returns 0 so the hold continues. Letting go of the button lifts a light load and drops the
// others.
int32_t CheckPushRelease(TaskWork* w, MotionWork* m, PlayerWork* p) {
    const int32_t load = GetPlayerLoadWeight(w);
    if (ActionHeld(w)) {
        const int32_t d = GetStickHitDirClass(w);
        if (d == 0) return 0;
        // Tested before the direction, so a heavy load is pushed for every nonzero direction class
        // and never pulled.
        if (load & kLoadHeavy)
            Act(w, p, kLirraActHeavyPush, 57);
        else if (d == 4)
            Act(w, p, kLirraActPush, 23);
        else
            Act(w, p, kLirraActPull, 56);
        return 1;
    }
    if (load & kLoadLight) {
        Act(w, p, kLirraActLift, 43);
    } else {
        LirraDropHeld(w, m, p);
        LirraSetStand(w, m, p);
    }
    return 1;
}

// A press picks the action from ground contact and speed. With a walkSpeed of 1.0, a grounded
// speed of 0.9 puts the object down and 1.0 already throws it. Animations 67 and 69 are the aimed
// throws, 68 and 70 the forward ones.
int32_t CheckHeldAction(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (ActionPressed(w)) {
        const bool targets = HasPlayerTargets(PlayerNumberOf(w)) != 0;
        if (Grounded(w) && p->localSpeed.x < p->params.walkSpeed) {
            Act(w, p, kLirraActPutDown, 71);
            ResetPlayerVelocity(m, p);
        } else if (Grounded(w)) {
            Act(w, p, kLirraActThrowRun, targets ? 67 : 68);
        } else {
            Act(w, p, kLirraActThrowAir, targets ? 69 : 70);
        }
        return 1;
    }
    // Without a press, a cleared holding flag means the object was lost by another route: she
    // leaves the holding action, and the object's held bit is cleared if its works still exist.
    if (LirraHolding(w)) return 0;
    if (Grounded(w))
        LirraSetStand(w, m, p);
    else
        Act(w, p, kLirraActFall, 18);
    Task* held = p->heldObject;
    if (HasWorks(held)) held->work->flags &= static_cast<uint16_t>(~kObjectHeld);
    p->heldObject = nullptr;
    return 1;
}

// The throw and put-down frames.
int32_t ReleaseHeld(TaskWork* w, MotionWork*, PlayerWork* p) {
    Task* held = p->heldObject;
    if (!HasWorks(held)) {
        // After a release both the pointer and the flag are clear, so later calls end here with 0.
        // That keeps one throw from being repeated while the animation plays out, and lets the
        // callers go on to their end-of-animation test.
        if (!LirraHolding(w)) return 0;
        Forget(w, p);
        return 1;
    }
    if (AnimAt(p, 67, 20) || AnimAt(p, 69, 7)) {
        const TaskWork* target = NearestThrowTarget(w);
        if (target == nullptr) return 0;
        VECTOR v;
        AimThrowAt(w, target, kThrowSpeed, &v);
        ThrowAlong(w, p, v);
        return 1;
    }
    if (AnimAt(p, 68, 24) || AnimAt(p, 70, 6)) {
        // Forward throw in her own axes: 2.0 ahead and 0.8 up, turned to world axes by ThrowAlong.
        ThrowAlong(w, p, VECTOR{2.0f, 0.8f, 0.0f});
        return 1;
    }
    if (AnimAt(p, 71, 12)) {
        held->work->flags &= static_cast<uint16_t>(~kObjectHeld);
        // Must run before Forget, while the object is still known. It gets no throw speed here,
        // unlike in the two throw branches.
        PushObjectOutOfPlayer(w, held->work, p);
        Forget(w, p);
        return 1;
    }
    return 0;
}

void StandAndDrop(TaskWork* w, MotionWork* m, PlayerWork* p) {
    LirraSetStand(w, m, p);
    LirraDropHeld(w, m, p);
}

// The landing with a held object (or after the throw in the air) other than the skid back.
void LandHolding(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // A fall at -6 while holding ends in animation 66 and one at -3 in 47; without an object the
    // hard landing plays 19.
    const bool hard = m->speed.y <= kHardLanding;
    if (LirraCheckStop(w, m, p)) {
        RestoreAngles(w, m);
        if (LirraHolding(w))
            p->anim.reqAnim = hard ? 66 : 47;
        else if (hard)
            p->anim.reqAnim = 19;
        else
            LirraChooseIdleAnimation(w, p);
        return;
    }
    RestoreAngles(w, m);
    w->mode = LirraHolding(w) ? kLirraActRunHolding : kLirraActRun;
    LirraChooseRunAnimation(w, m, p);
}

// Every way out of the push also stops the push sound; only the return that keeps her pushing
// leaves it running. A new exit must stop it too.
void PushActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {LirraCheckForced, LirraCheckJump, LirraCheckFall, LirraCheckStop})) {
        StopSE(kSoundPush);
        return;
    }
    if (!Contact(w)) {
        LirraDropHeld(w, m, p);
        Act(w, p, kLirraActRun, 9);
        StopSE(kSoundPush);
        return;
    }
    const int32_t d = GetStickHitDirClass(w);
    // Direction class 4 keeps the push going for any object, class 3 only while she holds it. Any
    // other class turns a held push into a pull and an unheld one into a run.
    if (d == 4 || (d == 3 && LirraHolding(w))) return;
    if (d != 3 && LirraHolding(w))
        Act(w, p, kLirraActPull, 56);
    else
        Act(w, p, kLirraActRun, 9);
    StopSE(kSoundPush);
}

void StandHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {LirraCheckForced, LirraCheckFall})) return;
    Task* held = p->heldObject;
    // Only a pointer whose task lost its works is handled here. A null pointer passes on to
    // CheckHeldAction, which checks the holding flag.
    if (held != nullptr && !HasWorks(held)) {
        Forget(w, p);
        Act(w, p, kLirraActStand, 2);
        p->charTimer = 0;
        return;
    }
    // Comes before CheckHeldAction: a press with the stick tilted would otherwise put the object
    // down instead of starting the shake.
    if (ActionHeld(w) && Stick(w) && HeldId(p) == kShakeableId) {
        Act(w, p, kLirraActShakeHeld, 58);
        return;
    }
    if (Any(w, m, p, {CheckHeldAction, LirraCheckJump})) return;
    if (Stick(w)) Act(w, p, kLirraActRunHolding, 48);
}

void RunHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (LirraCheckForced(w, m, p)) return;
    // Checked before the other transitions, so none of them runs with an object that has lost its
    // works; she simply runs on without it.
    if (!HasWorks(p->heldObject)) {
        Forget(w, p);
        Act(w, p, kLirraActRun, 9);
        return;
    }
    if (Any(w, m, p, {LirraCheckFall, LirraCheckJump, CheckHeldAction, LirraCheckStop})) {
        Clear(w, kTaskWorkAttached);
        return;
    }
    // Braking needs at least walking speed. A slower reversal stays in this action.
    if (Reverse(w) && p->localSpeed.x >= p->params.walkSpeed) {
        Act(w, p, kLirraActBrakeHolding, 45);
        LirraSound(w, kSoundBrake);
        Clear(w, kTaskWorkAttached);
    }
}

void BrakeHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {LirraCheckForced, LirraCheckFall, LirraCheckJump})) return;
    if (p->localSpeed.x <= 0.0f && Reverse(w)) {
        Act(w, p, kLirraActRunHolding, 46);
        PlayerRunControl(w, m, p);
        // The wanted heading is copied whole, so she faces the new direction at once when the run
        // resumes.
        w->angle.y = m->words[kMotionWordWantedHeading].i;
    } else if (!AnimIs(p, 45)) {
        // Reached when animation 45 is over without a reversal from standstill: the skid ends in
        // the holding stand.
        Act(w, p, kLirraActStandHolding, 47);
    }
}

void AirHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (LirraCheckForced(w, m, p)) return;
    if (!HasWorks(p->heldObject)) {
        // Lost in the air: once, the jump pose; from then on the landing of a plain jump.
        if (p->heldObject != nullptr || LirraHolding(w)) {
            Forget(w, p);
            Act(w, p, kLirraActJumpHolding, 14);
            return;
        }
        if (Grounded(w)) {
            Clear(w, kLirraJumpBits);
            LandHolding(w, m, p);
        }
        return;
    }
    if (Grounded(w)) {
        // Read before the landing, because LandHolding overwrites w->mode and the jump bits are to
        // be cleared only for a jump.
        const bool jumping = w->mode == kLirraActJumpHolding;
        if (Reverse(w) && p->localSpeed.x > 0.0f)
            Act(w, p, kLirraActBrakeHolding, 45);
        else
            LandHolding(w, m, p);
        if (jumping) Clear(w, kLirraJumpBits);
        return;
    }
    if (w->mode == kLirraActFallHolding) {
        if (CheckHeldAction(w, m, p)) Clear(w, kTaskWorkAttached);
        return;
    }
    // Holding the jump button adds only 0.4 of the normal hold acceleration while she carries
    // something: a value of 0.10 gives 0.04 per call.
    if (CheckPlayerJumpHold(w, p)) p->localSpeed.y += 0.4f * p->params.jumpHoldAccel;
    if (CheckHeldAction(w, m, p)) return;
    // The rise ends at zero vertical speed, after which the falling action takes over and the
    // jump-hold boost no longer applies.
    if (m->speed.y <= 0.0f) Act(w, p, kLirraActFallHolding, 64);
}

void PullActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {LirraCheckForced, LirraCheckJump, LirraCheckFall})) return;
    if (!ActionHeld(w)) StandAndDrop(w, m, p);
    if (!Contact(w)) {
        LirraDropHeld(w, m, p);
        Act(w, p, kLirraActRun, 9);
        return;
    }
    const int32_t d = GetStickHitDirClass(w);
    if (d == 4)
        Act(w, p, kLirraActPush, 22);
    else if (d != 0)
        LirraHolding(w) ? Act(w, p, kLirraActPull, 56) : Act(w, p, kLirraActRun, 9);
    else if (LirraHolding(w))
        Act(w, p, kLirraActPushHolding, 62);
}

// Landing is tested before the release frame. If she touches down before frame 7 of animation 69
// or frame 6 of 70, ReleaseHeld is not called and she lands still holding the object.
void ThrowAirActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (LirraCheckForced(w, m, p)) return;
    if (Grounded(w)) {
        if (Reverse(w) && p->localSpeed.x > 0.0f)
            Act(w, p, kLirraActBrakeHolding, 45);
        else
            LandHolding(w, m, p);
        return;
    }
    if (ReleaseHeld(w, m, p) == 0 && !AnimIs(p, 69) && !AnimIs(p, 70)) Act(w, p, kLirraActFall, 18);
}

// The action button is not read here. When the stick rests she returns to the push hold, and
// CheckPushRelease looks at the button there.
void HeavyPushActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {LirraCheckForced, LirraCheckFall, LirraCheckJump})) return;
    if (!IsPlayerTouchingHeavyObject(w))
        StandAndDrop(w, m, p);
    else if (!Stick(w))
        Act(w, p, kLirraActPushHolding, 62);
}

void ShakeActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {LirraCheckForced, LirraCheckFall, LirraCheckJump})) return;
    // Also true when the object has vanished, since HeldId then gives 0.
    if (HeldId(p) != kShakeableId) {
        StandAndDrop(w, m, p);
    } else if (!Stick(w)) {
        Act(w, p, kLirraActStandHolding, 60);
    }
}

void GardenActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // Jumping out is possible during the grab and the lift, but not in the release or the action
    // handled by the default case.
    const bool jumps = w->mode == kLirraActGardenGrab || w->mode == kLirraActGardenLift;
    if (jumps ? Any(w, m, p, {LirraCheckForced, LirraCheckFall, LirraCheckJump})
              : Any(w, m, p, {LirraCheckForced, LirraCheckFall}))
        return;
    switch (w->mode) {
    case kLirraActGardenGrab:
        CheckGardenLift(w, m, p);
        break;
    case kLirraActGardenLift:
        // Only the mode changes, so the release action then waits for animation 83 to end before
        // she stands.
        if (CheckGardenGrabInput(w, m, p) == 0 || Stick(w)) w->mode = kLirraActGardenRelease;
        break;
    case kLirraActGardenRelease:
        if (!AnimIs(p, 83)) LirraSetStand(w, m, p);
        break;
    default:
        if (!AnimIs(p, 84)) LirraSetStand(w, m, p);
        break;
    }
}

} // namespace

// Starts an action only on a fresh press, with a nonzero load and a hit direction class from 1 to
// 4. Returns 1 when an action was started.
int32_t LirraCheckObjectAction(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!ActionPressed(work)) return 0;
    const int32_t load = GetPlayerLoadWeight(work);
    const int32_t d = GetHitDirClass(work);
    if (load == 0 || d < 1 || d > 4) return 0;
    if (load & kLoadMovable) {
        // Grabbed to push and pull: it keeps moving itself, so it is not marked held.
        Act(work, player, kLirraActPushHolding, 61);
        player->heldObject = GetLastContactPartner(work);
        work->flags |= kLirraFlagHolding;
    } else if (load & kLoadLight) {
        Act(work, player, kLirraActLift, 43);
        // Caps her speed for the lift, so a run of 3.0 with a walkSpeed of 1.0 drops to 1.0 while
        // a slower speed is kept.
        if (player->localSpeed.x > player->params.walkSpeed) player->localSpeed.x = player->params.walkSpeed;
    } else if (load & kLoadHeavy) {
        // A load that is only heavy sets neither heldObject nor the holding flag, so a later
        // LirraDropHeld has no object to release.
        Act(work, player, kLirraActPushHolding, 61);
    } else {
        return 0;
    }
    return 1;
}

// Safe to call with nothing held: without the holding flag, only the pointer is reset. The
// object's works are written only if they still exist.
void LirraDropHeld(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (LirraHolding(work)) {
        Task* held = player->heldObject;
        const bool alive = HasWorks(held);
        const bool light = (GetPlayerLoadWeight(work) & kLoadLight) != 0;
        if (alive) held->work->flags &= static_cast<uint16_t>(~kObjectHeld);
        Clear(work, kLirraFlagHolding);
        // Only a light object gets the small toss, 1.0 ahead and 1.0 up in her axes; a pushed or
        // pulled one keeps its own speed.
        if (alive && light) {
            VECTOR toss{1.0f, 1.0f, 0.0f};
            LocalToWorldVector(work, &toss);
            held->motionWork->speed = toss;
        }
    }
    player->heldObject = nullptr;
}

void LirraCarryHeld(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    Task* held = player->heldObject;
    if (held == nullptr) return;
    if (!(GetPlayerLoadWeight(work) & kLoadLight)) {
        // Pushed or pulled: kept while the pass still names it (or names nothing this frame).
        Task* touched = GetLastContactPartner(work);
        // The hold ends when the contact names another task, or when the held task has no exec
        // function or has FreeTask as its next one.
        if (touched == nullptr || (touched == held && held->exec != nullptr && held->exec != FreeTask))
            return;
        if (HasWorks(held))
            LirraDropHeld(work, motion, player);
        else
            Forget(work, player);
        if (Grounded(work))
            LirraSetStand(work, motion, player);
        else
            Act(work, player, kLirraActFall, 18);
        return;
    }
    // A light object is placed only while its task still runs: one that ended is let go of unwritten.
    if (!Alive(held) || held->work->collision == nullptr || held->work->collision->shapeCount < 1) {
        Forget(work, player);
        return;
    }
    TaskWork* object = held->work;
    const VECTOR base = work->collision != nullptr ? work->collision->shapes[0].offset : work->position;
    const uint16_t a = player->anim.reqAnim;
    const VECTOR& pa = player->nodePos[kHandA];
    const VECTOR& pb = player->nodePos[kHandB];
    const VECTOR& da = player->nodeAxis[kHandA];
    // In the throw animations the object follows hand A alone, pushed out along its axis;
    // otherwise it sits midway between both hands. Hands at x 4 and 6 give 5.
    VECTOR h = a >= 67 && a <= 70
                   ? VECTOR{pa.x + kHandReach * da.x, pa.y + kHandReach * da.y, pa.z + kHandReach * da.z}
                   : VECTOR{(pa.x + pb.x) * 0.5f, (pa.y + pb.y) * 0.5f, (pa.z + pb.z) * 0.5f};
    const VECTOR& c = object->collision->shapes[0].offset;
    // Removes the object's own shape offset so that the shape, not the object's origin, meets the
    // hands. With a midpoint x of 5 and an offset of 0.5, the result is 5 - 0.5 - 1.5 = 3.
    h = {h.x - c.x - kHoldBack, h.y - c.y, h.z - c.z};
    const VECTOR turned = CarrierTurnedPoint(work, h);
    // The turned point is relative to her, so the base is added last. The position is rewritten on
    // each call, which overrides any movement the object made itself.
    object->position = {base.x + turned.x, base.y + turned.y, base.z + turned.z};
}

// Runs one handler, chosen by the mode at entry; a mode set by that handler is acted on at the
// next call. Modes without a case go to GardenActions, whose own default waits for animation 84.
void LirraCarryActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    switch (w->mode) {
    case kLirraActPush:
        PushActions(w, m, p);
        break;
    case kLirraActLift:
        Any(w, m, p, {LirraCheckForced, LirraCheckFall, CheckLift});
        break;
    case kLirraActPutDown:
    case kLirraActThrowRun:
        if (Any(w, m, p, {LirraCheckForced, ReleaseHeld})) return;
        // She stands once none of the three release animations is playing. On the call that
        // releases the object, ReleaseHeld returns 1 and this test is skipped.
        if (!AnimIs(p, 67) && !AnimIs(p, 68) && !AnimIs(p, 71)) LirraSetStand(w, m, p);
        break;
    case kLirraActStandHolding:
        StandHoldingActions(w, m, p);
        break;
    case kLirraActPushHolding:
        // A jump is considered only when the push hold itself made no change.
        if (CheckPushRelease(w, m, p) == 0) LirraCheckJump(w, m, p);
        break;
    case kLirraActRunHolding:
        RunHoldingActions(w, m, p);
        break;
    case kLirraActBrakeHolding:
        BrakeHoldingActions(w, m, p);
        break;
    case kLirraActFallHolding:
    case kLirraActJumpHolding:
        AirHoldingActions(w, m, p);
        break;
    case kLirraActBounceHolding:
    case kLirraActSpringHolding:
        // These two actions accept no input here: they last until the rise ends, then join the
        // normal holding fall, where throwing is possible again.
        if (m->speed.y <= 0.0f) Act(w, p, kLirraActFallHolding, 64);
        break;
    case kLirraActPull:
        PullActions(w, m, p);
        break;
    case kLirraActThrowAir:
        ThrowAirActions(w, m, p);
        break;
    case kLirraActHeavyPush:
        HeavyPushActions(w, m, p);
        break;
    case kLirraActShakeHeld:
        ShakeActions(w, m, p);
        break;
    default:
        GardenActions(w, m, p);
        break;
    }
}
