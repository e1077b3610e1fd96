// Dunmo's carrying and pushing: grabbing by the touched object's weight, lifting, holding, throwing (at
// the nearest target when one is in reach) and putting down, pushing, pulling and the push-back of an
// immovable object, and the placement of a carried object in his hands.
#include "characters/carryturn.h"
#include "characters/dunmo.h"
#include "characters/dunmostate.h"
#include "characters/torvo.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "lib3d/matrix.h"
#include "player/charservices.h"
#include "player/objectcontact.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playervelocity.h"
#include "soundqueue.h"

#include <cmath>

using namespace dunmo;

namespace {

constexpr int32_t kSoundPushLoop = 15;
constexpr int32_t kSoundPushStart = 1317;
constexpr int32_t kSoundTakeHold = 1314;
constexpr int32_t kSoundThrow = 1316;
constexpr int32_t kSoundSkid = 18;
constexpr float kAimedThrowSpeed = 4.0f;
constexpr float kHandHeight = 9.0f;
constexpr float kHandTop = 13.0f;

// The touched object's task id doubles as its weight class, so callers compare the result with
// kWeightLight or kWeightImmovable. It is 0 when there is no contact partner or the partner has no
// work.
uint8_t TouchedWeight(const TaskWork* work) {
    const Task* t = GetLastContactPartner(work);
    return t != nullptr && t->work != nullptr ? t->work->id : 0;
}

// Limits these effects to player 0; the same action by another player number is silent.
void Sound(TaskWork* work, int32_t id) {
    if (PlayerNumberOf(work) == 0) PlaySE(id, work, 1, 0);
}

// Holding is recorded in three places that have to agree: heldObject, kObjectHeld on the object,
// and kDunmoFlagHolding on Dunmo. LetGo undoes all three. For an object that is not alive nothing
// is written, so the earlier state stays.
void TakeHold(TaskWork* work, PlayerWork* player, Task* object) {
    if (!Alive(object)) return;
    player->heldObject = object;
    object->work->flags |= kObjectHeld;
    Set(work, kDunmoFlagHolding);
}

// Lets go in a throw: the object keeps the speed it was given.
void LetGo(TaskWork* work, PlayerWork* player) {
    // The object's flag is written only while the object is alive, because its work may not be
    // used after that; Dunmo's own two marks are cleared either way.
    if (Alive(player->heldObject)) player->heldObject->work->flags &= static_cast<uint16_t>(~kObjectHeld);
    player->heldObject = nullptr;
    Clear(work, kDunmoFlagHolding);
}

int32_t Frame(const PlayerWork* player) {
    return static_cast<int32_t>(player->anim.frame);
}
// The frame is cut to a whole number first, so frame 12.6 matches 12. An exact comparison of the
// float would miss the release moment whenever the animation advances by fractions.
bool AnimAt(const PlayerWork* player, uint16_t anim, int32_t frame) {
    return player->anim.reqAnim == anim && Frame(player) == frame;
}

void ToIdleHolding(TaskWork* w, MotionWork* m, PlayerWork* p) {
    w->mode = kDunmoActStandHolding;
    DunmoIdleAnimation(w, m, p);
}

// The release of the throws and the put-down; 1 when the object left the hands.
int32_t ReleaseStep(TaskWork* work, MotionWork*, PlayerWork* player) {
    Task* held = player->heldObject;
    if (!Alive(held)) return 0;
    const TaskWork* target = NearestThrowTarget(work);
    // The aimed poses are 41 on the ground, released at frame 12, and 43 in the air, released at
    // frame 7. The target is looked up again here, at the release, and not remembered from the
    // button press.
    if ((AnimAt(player, 41, 12) || AnimAt(player, 43, 7)) && target != nullptr) {
        VECTOR v;
        // If no aim can be worked out, the object flies straight ahead at the same speed of 4.
        // Either vector is in Dunmo's local axes and must be turned to world axes before it
        // becomes the object's speed.
        if (!AimThrowAt(work, target, kAimedThrowSpeed, &v)) v = {kAimedThrowSpeed, 0.0f, 0.0f};
        LocalToWorldVector(work, &v);
        held->motionWork->speed = v;
        LetGo(work, player);
        Sound(work, kSoundThrow);
        return 1;
    }
    // The unaimed poses, 42 on the ground and 44 in the air, throw 3 forward and 3 up.
    if (AnimAt(player, 42, 16) || AnimAt(player, 44, 6)) {
        VECTOR v{3.0f, 3.0f, 0.0f};
        LocalToWorldVector(work, &v);
        held->motionWork->speed = v;
        LetGo(work, player);
        Sound(work, kSoundThrow);
        return 1;
    }
    // The put-down poses give no speed. The object is moved clear of Dunmo's body before it is let
    // go, so that the two do not start out overlapping.
    if (AnimAt(player, 80, 8) || AnimAt(player, 45, 8)) {
        PushObjectOutOfPlayer(work, held->work, player);
        LetGo(work, player);
        return 1;
    }
    return 0;
}

// Action 10's and 26's stick classes; `pull` is action 26.
void PushOrPull(TaskWork* w, MotionWork* m, PlayerWork* p, bool pull) {
    // Without contact there is nothing left to push or pull, so a held object is dropped and the
    // run resumes. Each change of action here also stops the looping push sound, which would
    // otherwise go on playing.
    if (!DunmoContact(w)) {
        DunmoDropHeld(w, m, p);
        Act(w, p, kDunmoActRun, 7);
        StopSE(kSoundPushLoop);
        return;
    }
    const int32_t d = GetStickHitDirClass(w);
    // Class 4 keeps an ongoing push as it is, and this is the one path that leaves the loop sound
    // alone.
    if (!pull && d == 4) return;
    if (pull && d == 0) {
        if (Holding(w)) Act(w, p, kDunmoActGrip, 36);
        StopSE(kSoundPushLoop);
        return;
    }
    // Class 4 turns a pull into a push, and other classes turn a push into a pull if the object is
    // held. A push that meets class 0 while holding therefore goes to the pull first, and the
    // pull's next step brings it to the grip.
    if (pull && d == 4) {
        Act(w, p, kDunmoActPush, 17);
    } else if (!pull && d == 3) {
        if (!Holding(w)) Act(w, p, kDunmoActRun, 7);
    } else if (Holding(w)) {
        Act(w, p, kDunmoActPull, 33);
    } else {
        Act(w, p, kDunmoActRun, 7);
    }
    StopSE(kSoundPushLoop);
}

void PushActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {DunmoForcedAction, DunmoCheckFloat, DunmoCheckJump, DunmoCheckFall, DunmoCheckStop})) {
        StopSE(kSoundPushLoop);
        return;
    }
    PushOrPull(w, m, p, false);
}

void PullActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {DunmoForcedAction, DunmoCheckJump, DunmoCheckFall})) {
        StopSE(kSoundPushLoop);
        return;
    }
    // Pulling lasts only as long as the action button is held; letting go of it stands Dunmo up
    // and drops the object.
    if (!ActionHeld(w)) {
        DunmoStand(w, m, p);
        DunmoDropHeld(w, m, p);
        StopSE(kSoundPushLoop);
        return;
    }
    PushOrPull(w, m, p, true);
}

void LiftActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Forced, DunmoCheckFall})) return;
    if (PlayerFaceContactObject(w, m) == 0) {
        DunmoStand(w, m, p);
        p->heldObject = nullptr;
        Clear(w, kDunmoFlagHolding);
        return;
    }
    // The object joins the hands from frame 8 of the lift, and only if it is light and still in
    // hit direction class 4. Until then Dunmo is in the lift action without holding, so losing
    // contact simply ends it.
    if (p->anim.frame >= 8.0f && (GetPlayerLoadWeight(w) & kLoadLight) && GetHitDirClass(w) == 4) {
        TakeHold(w, p, GetLastContactPartner(w));
        // Only the mode is changed, not the animation, so the lift already playing can run on into
        // the standing hold.
        w->mode = kDunmoActStandHolding;
        Sound(w, kSoundTakeHold);
    }
}

void ThrowActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Forced(w, m, p) || ReleaseStep(w, m, p)) return;
    // The poses listed are those DunmoCheckThrow requests on the ground. Once the animation has
    // moved on from them the action is over, while a release in mid-pose leaves the rest of the
    // pose to play.
    if (!AnimIs(p, 41) && !AnimIs(p, 42) && !AnimIs(p, 45) && !AnimIs(p, 80)) DunmoStand(w, m, p);
}

void StandHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {DunmoForcedActionHolding, DunmoCheckFall})) return;
    // Must come before HeldWeight and the throw check, which both deal with the held object.
    if (DunmoHeldGone(w, p)) {
        DunmoStand(w, m, p);
        return;
    }
    // Tested before the throw check, so action and stick together with a light object lead to the
    // stick hold and not to a throw or put-down.
    if (ActionHeld(w) && Stick(w) && HeldWeight(p) == kWeightLight) {
        Act(w, p, kDunmoActStickHold, 93);
        return;
    }
    if (Any(w, m, p, {DunmoCheckThrow, DunmoCheckJump})) return;
    if (Stick(w)) Act(w, p, kDunmoActRunHolding, 31);
}

void GripActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    const int32_t load = GetPlayerLoadWeight(w);
    if (ActionHeld(w)) {
        const int32_t d = GetStickHitDirClass(w);
        if (d == 0) {
            // With class 0 the grip simply continues, unless a jump breaks it.
            DunmoCheckJump(w, m, p);
        } else if (load & kLoadImmovable) {
            Act(w, p, kDunmoActPushedBack, 34);
        } else if (d == 4) {
            Act(w, p, kDunmoActPush, 18);
            Sound(w, kSoundPushStart);
        } else {
            Act(w, p, kDunmoActPull, 33);
        }
        return;
    }
    // Releasing the button decides by weight: a light object is lifted, anything else is let go.
    if (load & kLoadLight) {
        Act(w, p, kDunmoActLift, 26);
        return;
    }
    DunmoDropHeld(w, m, p);
    DunmoStand(w, m, p);
}

void RunHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (DunmoForcedActionHolding(w, m, p)) return;
    if (DunmoHeldGone(w, p)) {
        Act(w, p, kDunmoActRun, 7);
        return;
    }
    if (Any(w, m, p, {DunmoCheckFall, DunmoCheckJump, DunmoCheckThrow, DunmoCheckStop, DunmoCheckThrow})) {
        Clear(w, kTaskWorkAttached);
        return;
    }
    // A reversed stick starts a skid only at walkSpeed or faster; slower than that, this step
    // leaves the run as it is.
    if (CheckPlayerReverseInput(w) && p->localSpeed.x >= p->params.walkSpeed) {
        Act(w, p, kDunmoActSkidHolding, 28);
        Sound(w, kSoundSkid);
        Clear(w, kTaskWorkAttached);
    }
}

void SkidHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {DunmoForcedActionHolding, DunmoCheckFall, DunmoCheckJump})) return;
    // The skid has to use up the forward speed first. If the stick is still reversed then, the run
    // starts again and the yaw is set to the wanted heading in one step.
    if (p->localSpeed.x <= 0.0f && CheckPlayerReverseInput(w)) {
        Act(w, p, kDunmoActRunHolding, 29);
        PlayerRunControl(w, m, p);
        w->angle.y = m->words[kMotionWordWantedHeading].i;
        return;
    }
    if (!AnimIs(p, 28)) ToIdleHolding(w, m, p);
}

// The ground case of the holding falls: the hard landing poses 40, else the idle choice.
void LandHolding(TaskWork* w, MotionWork* m, PlayerWork* p) {
    DunmoLand(w, m, p, m->speed.y <= kLandHardSpeed ? 40 : -1);
}

void AirHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p, bool jumping) {
    if (DunmoForcedActionHolding(w, m, p)) return;
    // If the object vanished in mid-air, Dunmo continues the same phase empty-handed: jump pose 15
    // while jumping, fall pose 14 otherwise.
    if (DunmoHeldGone(w, p)) {
        if (jumping)
            Act(w, p, kDunmoActJump, 15);
        else
            Act(w, p, kDunmoActFall, 14);
        return;
    }
    if (Grounded(w)) {
        LandHolding(w, m, p);
        return;
    }
    // Holding the jump button adds 80% of the normal acceleration, so a loaded jump gains less
    // height: a jumpHoldAccel of 0.1 would add 0.08 per step.
    if (jumping && CheckPlayerJumpHold(w, p) == 1) p->localSpeed.y += 0.8f * p->params.jumpHoldAccel;
    if (DunmoCheckThrow(w, m, p)) return;
    // The jump becomes a fall as soon as the vertical speed is no longer upward.
    if (jumping && m->speed.y <= 0.0f) Act(w, p, kDunmoActFallHolding, 38);
}

void AirThrowActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Forced(w, m, p)) return;
    if (!Grounded(w)) {
        if (ReleaseStep(w, m, p)) return;
        if (!AnimIs(p, 43) && !AnimIs(p, 44)) Act(w, p, kDunmoActFall, 14);
        return;
    }
    const bool hard = m->speed.y <= kLandHardSpeed;
    // Dunmo may land before the release frame, with the object still in his hands. The landing
    // therefore asks Holding, and picks the carrying poses or the empty-handed ones, 6 for a hard
    // landing and 0 otherwise.
    if (Holding(w))
        DunmoLand(w, m, p, hard ? 40 : -1);
    else
        DunmoLand(w, m, p, hard ? 6 : 0);
}

void PushedBackActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {DunmoForcedActionHolding, DunmoCheckFall, DunmoCheckJump})) return;
    // The push-back needs both an immovable contact partner and a contact flag on Dunmo's own
    // collision; losing either ends it.
    if (TouchedWeight(w) != kWeightImmovable ||
        !(w->collision != nullptr && (w->collision->flags & CollisionContactFlags))) {
        DunmoStand(w, m, p);
        DunmoDropHeld(w, m, p);
        return;
    }
    if (!Stick(w)) Act(w, p, kDunmoActGrip, 36);
}

void StickHoldActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {DunmoForcedActionHolding, DunmoCheckFall, DunmoCheckJump})) return;
    // The order matters: DunmoHeldGone clears a dead object before HeldWeight looks at the weight.
    if (DunmoHeldGone(w, p) || HeldWeight(p) != kWeightLight) {
        DunmoStand(w, m, p);
        DunmoDropHeld(w, m, p);
        return;
    }
    if (!Stick(w)) Act(w, p, kDunmoActStandHolding, 95);
}

} // namespace

// Returns 1 only on the call that finds the held object dead. That call clears the pointer and the
// flag, so a later call returns 0, as it does when nothing was held. Callers must react to the 1
// at once. The object's own flag is left alone, since its work may be gone.
int32_t DunmoHeldGone(TaskWork* work, PlayerWork* player) {
    if (player->heldObject == nullptr || Alive(player->heldObject)) return 0;
    player->heldObject = nullptr;
    Clear(work, kDunmoFlagHolding);
    return 1;
}

// Returns 1 when a grab started. It needs a fresh press, a load, and a hit direction class from 1
// to 4.
int32_t DunmoCheckGrab(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!ActionPressed(work)) return 0;
    const int32_t load = GetPlayerLoadWeight(work);
    const int32_t d = GetHitDirClass(work);
    if (load == 0 || d < 1 || d > 4) return 0;
    // A heavy object is held from the first moment of the grip. A light one is only marked as held
    // later, by LiftActions, and any other load is gripped without being held, which is why the
    // push and pull code asks Holding.
    if (load & kLoadHeavy) {
        Act(work, player, kDunmoActGrip, 35);
        TakeHold(work, player, GetLastContactPartner(work));
    } else if (load & kLoadLight) {
        Act(work, player, kDunmoActLift, TouchedWeight(work) == kWeightLight ? 78 : 26);
    } else {
        Act(work, player, kDunmoActGrip, 35);
    }
    return 1;
}

// A press only selects the action and pose; the object stays in the hands until ReleaseStep sees
// the pose's release frame. Returns 1 when the action changed, and the caller must then stop its
// own step.
int32_t DunmoCheckThrow(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (ActionPressed(work)) {
        const bool targets = HasPlayerTargets(PlayerNumberOf(work)) != 0;
        // On the ground the forward speed decides between putting down and throwing: with a
        // walkSpeed of 1.0, a speed of 0.9 puts the object down and 1.0 throws it.
        if (Grounded(work) && player->localSpeed.x < player->params.walkSpeed) {
            Act(work, player, kDunmoActPutDown, HeldWeight(player) == kWeightLight ? 80 : 45);
            ResetPlayerVelocity(motion, player);
        } else if (Grounded(work)) {
            Act(work, player, kDunmoActThrow, targets ? 41 : 42);
        } else {
            Act(work, player, kDunmoActAirThrow, targets ? 43 : 44);
        }
        return 1;
    }
    if (Holding(work)) return 0;
    // The object was taken out of the hands meanwhile.
    if (Grounded(work))
        DunmoStand(work, motion, player);
    else
        Act(work, player, kDunmoActFall, 14);
    if (Task* held = player->heldObject; Alive(held))
        held->work->flags &= static_cast<uint16_t>(~kObjectHeld);
    player->heldObject = nullptr;
    return 1;
}

// Runs the step that belongs to the current mode. The steps change the mode as they go, and the
// new mode's step runs on the next call. Modes not listed here are left untouched.
void DunmoCarryActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    switch (work->mode) {
    case kDunmoActPush:
        PushActions(work, motion, player);
        break;
    case kDunmoActLift:
        LiftActions(work, motion, player);
        break;
    case kDunmoActPutDown:
    case kDunmoActThrow:
        ThrowActions(work, motion, player);
        break;
    case kDunmoActStandHolding:
        StandHoldingActions(work, motion, player);
        break;
    case kDunmoActGrip:
        GripActions(work, motion, player);
        break;
    case kDunmoActRunHolding:
        RunHoldingActions(work, motion, player);
        break;
    case kDunmoActSkidHolding:
        SkidHoldingActions(work, motion, player);
        break;
    case kDunmoActFallHolding:
        AirHoldingActions(work, motion, player, false);
        break;
    case kDunmoActJumpHolding:
        AirHoldingActions(work, motion, player, true);
        break;
    case kDunmoActSpringHolding:
    case kDunmoActBoostHolding:
        // These two rises ignore input here and just wait for the upward speed to run out, after
        // which the normal holding fall takes over.
        if (motion->speed.y <= 0.0f) Act(work, player, kDunmoActFallHolding, 38);
        break;
    case kDunmoActPull:
        PullActions(work, motion, player);
        break;
    case kDunmoActAirThrow:
        AirThrowActions(work, motion, player);
        break;
    case kDunmoActPushedBack:
        PushedBackActions(work, motion, player);
        break;
    case kDunmoActStickHold:
        StickHoldActions(work, motion, player);
        break;
    default:
        break;
    }
}

void DunmoDropHeld(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // The release is the same as Torvo's: the held flag goes, a light object is tossed forward and up.
    TorvoReleaseHeld(work, motion, player);
}

// An object that is not light is never positioned here, only checked for whether the hold still
// stands. A light one is set between the hands, pushed clear of the body, and turned with Dunmo.
void DunmoCarryHeld(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    Task* held = player->heldObject;
    if (held == nullptr) return;
    const int32_t load = GetPlayerLoadWeight(work);
    if (!(load & kLoadLight)) {
        Task* touched = GetLastContactPartner(work);
        // A task without an exec function, or already set to FreeTask, is on its way out. The hold
        // survives while the object is not being freed and Dunmo touches either it or nothing;
        // touching something else ends it.
        const bool freeing = held->exec == nullptr || held->exec == FreeTask;
        if (touched == held && !freeing) return;
        if (touched == nullptr && !freeing) return;
        if (Alive(held))
            DunmoDropHeld(work, motion, player);
        else
            DunmoHeldGone(work, player);
        // If the release left the object in place, the action is kept as well.
        if (player->heldObject != nullptr) return;
        if (Grounded(work))
            DunmoStand(work, motion, player);
        else
            Act(work, player, kDunmoActFall, 14);
        return;
    }
    // A light object is placed only while its task still runs: one that ended is let go of unwritten.
    if (!Alive(held) || held->work->collision == nullptr || held->work->collision->shapeCount < 1) {
        DunmoHeldGone(work, player);
        return;
    }
    TaskWork* object = held->work;
    if (!(object->flags & kObjectHeld)) return;
    // The position starts from the centre of Dunmo's first collision shape; the hand offset is
    // added to it at the end.
    if (work->collision != nullptr) object->position = work->collision->shapes[0].offset;
    const CollisionInfo* info = object->collision;
    // The midpoint of the first two node positions serves as the holding point.
    VECTOR h{(player->nodePos[0].x + player->nodePos[1].x) * 0.5f,
             (player->nodePos[0].y + player->nodePos[1].y) * 0.5f,
             (player->nodePos[0].z + player->nodePos[1].z) * 0.5f};
    const VECTOR& c = info->shapes[0].offset;
    // The object's own shape offset is taken out so that its shape, not its origin, meets the
    // hands. For kWeightLight only the height is corrected.
    if (object->id == kWeightLight)
        h.y -= c.y;
    else
        h = {h.x - c.x, h.y - c.y, h.z - c.z};
    if (Holding(work) && work->collision != nullptr) {
        // The least distance is the sum of the two radii; z is left out of the distance.
        const float reach = work->collision->shapes[0].a + (info->shapeCount > 1 ? info->shapes[1].a : 0.0f);
        const float d = std::sqrt(h.x * h.x + h.y * h.y);
        if (d < reach) {
            // Hands above 9 are moved outward along their own direction, then capped in height.
            // With a reach of 26, (5, 12) lies 13 away and doubles to (10, 24), and the height is
            // cut to 13.
            if (h.y > kHandHeight && d > 0.0f) {
                h.x = h.x / d * reach;
                h.y = h.y / d * reach;
                if (h.y > kHandTop) h.y = kHandTop;
            } else {
                // Lower hands are moved along x only, keeping their height: with a reach of 8, (2,
                // 5) becomes (8, 5) and (-2, 5) becomes (-8, 5). An x of 0 goes forward.
                h.x = h.x < 0.0f ? -reach : reach;
            }
        }
    }
    h.x += 2.0f;
    h.z -= 0.3f;
    if (GetPlayerCarryType(0) == 1) h.y += 2.0f;
    // All the offsets above are in Dunmo's own axes, so the turn has to come last, just before the
    // sum.
    const VECTOR turned = CarrierTurnedPoint(work, h);
    object->position = {object->position.x + turned.x, object->position.y + turned.y,
                        object->position.z + turned.z};
}
