// Brudo's gripping, lifting, carrying, throwing and putting down, and the garden grab. The touched
// object's weight class (the load weight) decides what the action button does.
#include "characters/actionkit.h"
#include "characters/brudostate.h"
#include "characters/torvo.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "lib3d/geometry.h"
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

namespace {

using namespace actionkit;

// These bits are tested against GetPlayerLoadWeight. BrudoCheckGrab tests medium first, so a
// weight of 0x600 is gripped and not lifted at once. Light objects end up above the hands, while
// medium and heavy ones are gripped and stay where they are.
constexpr uint32_t kLoadLight = 0x200;
constexpr uint32_t kLoadMedium = 0x400;
constexpr uint32_t kLoadHeavy = 0x800;
// The lift animation has to reach this frame before BrudoLiftStep decides whether the object is
// taken.
constexpr float kLiftFrame = 12.0f;
constexpr float kGardenGrabFrame = 6.0f;
constexpr float kAimedThrowSpeed = 3.0f;
constexpr float kHandReach = 2.5f;
constexpr float kHeldBack = 1.5f;
constexpr int32_t kThrowSound = 1258;
constexpr int32_t kLiftSound = 1257;

// Marks or unmarks the object itself as taken. A null task or one without work is ignored. The
// cast is needed because ~ widens the 16-bit flag to int.
void Taken(Task* object, bool taken) {
    if (object == nullptr || object->work == nullptr) return;
    if (taken)
        object->work->flags |= kTaskWorkRequestPending;
    else
        object->work->flags &= static_cast<uint16_t>(~kTaskWorkRequestPending);
}

// Ends the hold on Brudo's side only. Callers with a live object clear its mark through Taken
// first, because the pointer is gone afterwards.
void Drop(TaskWork* work, PlayerWork* player) {
    work->flags &= static_cast<uint16_t>(~kBrudoFlagHolding);
    player->heldObject = nullptr;
}

// Stand on the ground, fall in the air.
void StandOrFall(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (Grounded(work))
        BrudoToStand(work, motion, player);
    else
        Act(work, player, kBrudoActFall, 19);
}

// An object without shapes gives a zero centre, so BrudoPlaceHeldObject then places it by its
// origin.
VECTOR ShapeCentre(const TaskWork* work) {
    const CollisionInfo* info = work->collision;
    if (info != nullptr && info->shapeCount > 0 && info->shapes != nullptr) return info->shapes[0].offset;
    return {0.0f, 0.0f, 0.0f};
}

// The aimed throw's speed towards the nearest target candidate; false without one.
bool AimAtNearestTarget(TaskWork* work, VECTOR* speed) {
    const TaskWork* target = NearestThrowTarget(work);
    if (target == nullptr) return false;
    VECTOR v;
    AimThrowAt(work, target, kAimedThrowSpeed, &v);
    // AimThrowAt's result is turned from Brudo's frame into the world's before it is handed out.
    // Without a target the caller's speed stays untouched.
    LocalToWorldVector(work, &v);
    *speed = v;
    return true;
}

} // namespace

// The extra height at which BrudoPlaceHeldObject carries a light object, chosen by carry type:
// type 7 rides 2.7 higher, an unlisted type 0.
float BrudoCarryHeight() {
    switch (GetPlayerCarryType(0)) {
    case 4:
        return 1.5f;
    case 5:
    case 6:
    case 10:
    case 11:
        return 1.2f;
    case 7:
    case 8:
    case 9:
        return 2.7f;
    default:
        return 0.0f;
    }
}

// Starts a grip or a lift and returns 1, or returns 0 with nothing changed. It needs a fresh
// press, a load and a contact direction class from 1 to 4.
int32_t BrudoCheckGrab(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!ActionPressed(work)) return 0;
    const int32_t load = GetPlayerLoadWeight(work);
    if (load == 0) return 0;
    const int32_t dir = GetHitDirClass(work);
    if (dir < 1 || dir > 4) return 0;
    if (load & kLoadMedium) {
        Act(work, player, kBrudoActGrip, 90);
        // A medium object is recorded as held at once, whereas a light one is recorded later by
        // BrudoLiftStep.
        player->heldObject = GetLastContactPartner(work);
        work->flags |= kBrudoFlagHolding;
    } else if (load & kLoadLight) {
        Act(work, player, kBrudoActLift, 70);
        // A run is cut down to walking speed for the lift; a slower approach keeps its speed.
        if (player->localSpeed.x > player->params.walkSpeed) player->localSpeed.x = player->params.walkSpeed;
    } else if (load & kLoadHeavy) {
        // No held object is recorded for a heavy load, so BrudoGripStep works from the load weight
        // alone.
        Act(work, player, kBrudoActGrip, 90);
    } else {
        return 0;
    }
    return 1;
}

// Turns Brudo towards the object until frame 12, then takes it or gives up. It returns 1 only when
// the object was taken; giving up returns 0 although he has already gone back to standing.
int32_t BrudoLiftStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerFaceContactObject(work, motion);
    if (player->anim.frame < kLiftFrame) return 0;
    const int32_t load = GetPlayerLoadWeight(work);
    // The contact may have changed since the grab began, so load and direction are checked again.
    // Direction class 4 is now required, where the grab accepted 1 to 4.
    if (load == 0 || GetHitDirClass(work) != 4 || !(load & kLoadLight)) {
        BrudoToStand(work, motion, player);
        return 0;
    }
    work->mode = kBrudoActStandHolding;
    if (PlayerNumberOf(work) == 0) PlaySE(kLiftSound, work, 1, 0);
    player->heldObject = GetLastContactPartner(work);
    Taken(player->heldObject, true);
    // This flag must go with the pointer: BrudoCheckHoldAction takes a missing flag to mean that
    // the object was taken from him.
    work->flags |= kBrudoFlagHolding;
    work->flags &= static_cast<uint16_t>(~kBrudoFlagHeldTaken);
    return 1;
}

// Picks the throw or put-down animation but does not let go yet. BrudoReleaseHeldObject does that
// when the chosen animation reaches its release frame.
int32_t BrudoCheckHoldAction(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (ActionPressed(work)) {
        const bool targets = HasPlayerTargets(PlayerNumberOf(work)) != 0;
        // The air test comes before the speed test, so a slow Brudo in the air throws and never
        // puts down. Of each pair of throw animations, the even one is the aimed throw.
        if (!Grounded(work)) {
            Act(work, player, kBrudoActThrowInFlight, targets ? 98 : 99);
        } else if (player->localSpeed.x < player->params.walkSpeed) {
            Act(work, player, kBrudoActPutDown, 100);
            ResetPlayerVelocity(motion, player);
        } else {
            Act(work, player, kBrudoActThrow, targets ? 96 : 97);
        }
        return 1;
    }
    if (work->flags & kBrudoFlagHolding) return 0;
    // The object was taken away.
    StandOrFall(work, motion, player);
    if (player->heldObject != nullptr) {
        // An object that is no longer alive must not have its flags written, but the pointer is
        // cleared either way.
        if (Alive(player->heldObject)) Taken(player->heldObject, false);
        player->heldObject = nullptr;
    }
    return 1;
}

// Lets go at fixed animation frames and returns 1 once the hold has ended. The frames are compared
// for equality, so the animation has to land exactly on 20, 7, 24, 6 or 12.
int32_t BrudoReleaseHeldObject(TaskWork* work, MotionWork*, PlayerWork* player) {
    Task* held = player->heldObject;
    if (!Alive(held)) {
        // The object is gone: the first call clears the hold and reports it, and later calls find
        // the flag clear and return 0.
        if (!(work->flags & kBrudoFlagHolding)) return 0;
        Drop(work, player);
        return 1;
    }
    const uint16_t anim = player->anim.reqAnim;
    const float frame = player->anim.frame;
    bool thrown = false;
    if ((anim == 96 && frame == 20.0f) || (anim == 98 && frame == 7.0f)) {
        VECTOR speed{};
        // If no target is found on this frame, nothing is released and he keeps the object.
        if (AimAtNearestTarget(work, &speed)) {
            Taken(held, false);
            held->motionWork->speed = speed;
            thrown = true;
        }
    } else if ((anim == 97 && frame == 24.0f) || (anim == 99 && frame == 6.0f)) {
        Taken(held, false);
        // The unaimed throw goes 2.0 forward and 0.8 up in Brudo's own frame, then is turned into
        // the world's.
        VECTOR speed{2.0f, 0.8f, 0.0f};
        LocalToWorldVector(work, &speed);
        held->motionWork->speed = speed;
        thrown = true;
    } else if (anim == 100 && frame == 12.0f) {
        Taken(held, false);
        // Putting down returns here, ahead of the throw sound, once the object has been moved
        // clear of Brudo's body.
        PushObjectOutOfPlayer(work, held->work, player);
        Drop(work, player);
        return 1;
    }
    if (!thrown) return 0;
    Drop(work, player);
    if (PlayerNumberOf(work) == 0) PlaySE(kThrowSound, work, 1, 0);
    return 1;
}

// While the button is held, the stick turns the grip into a push or pull, and a centred stick
// leaves it as it is. Releasing the button lifts a load with the light bit and lets go of the
// others.
int32_t BrudoGripStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const int32_t load = GetPlayerLoadWeight(work);
    if (ActionHeld(work)) {
        const int32_t d = GetStickHitDirClass(work);
        if (d == 0) return 0;
        // Heavy is tested before the direction, so a heavy object is pushed whichever way the
        // stick points.
        if (load & kLoadHeavy)
            Act(work, player, kBrudoActHeavyPush, 86);
        else if (d == 4)
            Act(work, player, kBrudoActWallPush, 24);
        else
            Act(work, player, kBrudoActPull, 85);
        return 1;
    }
    if (load & kLoadLight) {
        Act(work, player, kBrudoActLift, 70);
    } else {
        TorvoReleaseHeld(work, motion, player);
        BrudoToStand(work, motion, player);
    }
    return 1;
}

// Works like BrudoLiftStep but records no held object; success only changes the mode.
int32_t BrudoGardenGrabStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerFaceContactObject(work, motion);
    if (player->anim.frame < kGardenGrabFrame) return 0;
    const int32_t load = GetPlayerLoadWeight(work);
    // With no load reported the mode stays, so the test is repeated on the next call.
    if (load == 0) return 0;
    if (GetHitDirClass(work) == 4 && (load & kLoadLight)) {
        work->mode = kBrudoActGardenHold;
        return 1;
    }
    BrudoToStand(work, motion, player);
    return 0;
}

// Keeps a light object at the hands and checks that a heavier grip still touches its object.
// Liveness comes first because the code below reads and writes the object's work.
void BrudoPlaceHeldObject(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    Task* held = player->heldObject;
    const bool light = (GetPlayerLoadWeight(work) & kLoadLight) != 0;
    if (!Alive(held)) {
        // Gone or being freed: its records are not written again.
        TorvoReleaseHeld(work, motion, player);
        StandOrFall(work, motion, player);
        return;
    }
    if (light) {
        // The object rides between the hands (at the throwing hand's reach while throwing).
        const AnimCtrl& anim = player->anim;
        VECTOR o{};
        if (anim.reqAnim >= 96 && anim.reqAnim <= 99) {
            o = {player->nodePos[0].x + kHandReach * player->nodeAxis[0].x,
                 player->nodePos[0].y + kHandReach * player->nodeAxis[0].y,
                 player->nodePos[0].z + kHandReach * player->nodeAxis[0].z};
        } else {
            // Midway between the two hand nodes: hands at x 1 and 3 give 2.
            o = {(player->nodePos[0].x + player->nodePos[1].x) * 0.5f,
                 (player->nodePos[0].y + player->nodePos[1].y) * 0.5f,
                 (player->nodePos[0].z + player->nodePos[1].z) * 0.5f};
        }
        const VECTOR own = ShapeCentre(held->work);
        // Taking off the object's own centre puts its shape, not its origin, at the hands. For y,
        // a centre of 2 with a carry height of 1.2 lowers the origin by 0.8.
        o.x -= own.x + kHeldBack;
        o.y -= own.y - BrudoCarryHeight();
        o.z -= own.z;
        // The model faces the other way round from the task's heading.
        TaskWork turned = *work;
        // Only this copy is turned by half a circle; Brudo's own heading stays.
        turned.angle.y = work->angle.y - 0x8000;
        LocalToWorldVector(&turned, &o);
        const VECTOR body = work->collision != nullptr ? work->collision->shapes[0].offset : work->position;
        held->work->position = {body.x + o.x, body.y + o.y, body.z + o.z};
        return;
    }
    const CollisionInfo* info = work->collision;
    // The grip survives as long as there is no contact or the contact belongs to the held object.
    if (info == nullptr || info->lastPartner == nullptr || info->lastPartner->owner == held) return;
    // Touching something else now: the grip is lost.
    TorvoReleaseHeld(work, motion, player);
    // He changes action only if the release really cleared the pointer.
    if (player->heldObject == nullptr) StandOrFall(work, motion, player);
}
