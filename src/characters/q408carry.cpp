// Character 6's object handling: taking hold of light, medium and heavy objects from the action button,
// the throw at the nearest target or forward and the put-down at their exact release frames, pushing
// and pulling, dropping, and carrying a light object in the hands every frame.
#include "characters/q408state.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "lib3d/matrix.h"
#include "player/charservices.h"
#include "player/objectcontact.h"
#include "player/playerframe.h"
#include "player/playervelocity.h"

#include <cmath>

using namespace q408;

namespace {

constexpr float kRunThreshold = 1.0f;
constexpr float kThrowSpeed = 3.0f;
// Distance along hand A's axis at which a carried object's centre sits during animations 35 to 38.
constexpr float kHandReach = 2.5f;
constexpr int32_t kSoundPutDown = 1300;
constexpr int32_t kSoundThrow = 1301;
constexpr int32_t kSoundLift = 1299;
// The two hands are the first two tracker slots of the character's node list.
constexpr int32_t kHandA = 0;
constexpr int32_t kHandB = 1;

bool Dir14(TaskWork* work) {
    const int32_t d = GetHitDirClass(work);
    return d >= 1 && d <= 4;
}

// Drops the pointer and the holding flag together so that they agree. The object's own kObjectHeld
// bit is left alone, so a caller with a live object clears that bit first.
void Forget(TaskWork* work, PlayerWork* player) {
    player->heldObject = nullptr;
    Clear(work, kQ408FlagHolding);
}

// Does nothing when the last contact partner is not alive, so the action that called it can run
// with no object held. On success the player's pointer, the object's held bit and the holding flag
// change as a set.
void TakeTouched(TaskWork* work, PlayerWork* player) {
    Task* object = GetLastContactPartner(work);
    if (!Alive(object)) return;
    player->heldObject = object;
    object->work->flags |= kObjectHeld;
    Set(work, kQ408FlagHolding);
}

// The comparison is exact: with 20.0 asked for, frames 19.5 and 20.5 both fail. That ties a
// release to a single animation frame instead of repeating it on later ones.
bool AnimAt(const PlayerWork* player, uint16_t anim, float frame) {
    return player->anim.reqAnim == anim && player->anim.frame == frame;
}

// v is given in the character's frame, x forward and y up, and is turned to world space before it
// becomes the object's speed. The caller must already have found heldObject alive. The pointer is
// copied first because Forget clears it.
void ThrowAlong(TaskWork* work, PlayerWork* player, VECTOR v) {
    Task* held = player->heldObject;
    held->work->flags &= static_cast<uint16_t>(~kObjectHeld);
    LocalToWorldVector(work, &v);
    held->motionWork->speed = v;
    Forget(work, player);
    Sound(work, kSoundThrow);
}

// A lift that reached its take frame: a light object straight ahead is taken (or only marked, in the
// garden's grab), anything else ends it.
int32_t Lift(TaskWork* work, MotionWork* motion, PlayerWork* player, float frame, bool garden) {
    PlayerFaceContactObject(work, motion);
    // A result of 0 means the lift goes on, either because the take frame is not reached or
    // because there is no load. A result of 1 means the mode has changed.
    if (player->anim.frame < frame) return 0;
    const int32_t load = GetPlayerLoadWeight(work);
    if (load == 0) return 0;
    if (GetHitDirClass(work) == 4 && (load & kLoadLight)) {
        if (garden) {
            // The garden branch changes the mode alone: no object is taken and no holding flag is
            // set at this point.
            work->mode = kQ408ActGardenHold;
            return 1;
        }
        work->mode = kQ408ActHold;
        Sound(work, kSoundLift);
        TakeTouched(work, player);
        Clear(work, kQ408FlagTaken);
        return 1;
    }
    Q408SetStand(work, motion, player);
    return 1;
}

} // namespace

int32_t Q408CheckObjectAction(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!ActionPressed(work)) return 0;
    const int32_t load = GetPlayerLoadWeight(work);
    if (load == 0 || !Dir14(work)) return 0;
    // The weights are bits and medium is tested first, so a load with both medium and light set
    // counts as medium. A load with neither bit enters the same hold, but no object is recorded as
    // held.
    if (load & kLoadMedium) {
        Act(work, player, kQ408ActHeavyHold, 29);
        TakeTouched(work, player);
    } else if (load & kLoadLight) {
        Act(work, player, kQ408ActLift, 21);
        if (player->localSpeed.x > kRunThreshold) player->localSpeed.x = kRunThreshold;
    } else {
        Act(work, player, kQ408ActHeavyHold, 29);
    }
    return 1;
}

int32_t Q408CheckHeldAction(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (!ActionPressed(work) || !Holding(work)) return 0;
    // The animation number carries this decision to Q408ReleaseHeld: 35 and 37 aim at a target, 36
    // and 38 throw forward, 39 puts down. On the ground a forward speed of exactly 1.0 already
    // throws, while 0.9 puts down.
    const bool targets = HasPlayerTargets(PlayerNumberOf(work)) != 0;
    if (!Grounded(work)) {
        Act(work, player, kQ408ActAirThrow, targets ? 37 : 38);
    } else if (player->localSpeed.x >= kRunThreshold) {
        Act(work, player, kQ408ActThrow, targets ? 35 : 36);
    } else {
        Sound(work, kSoundPutDown);
        Act(work, player, kQ408ActPutDown, 39);
        ResetPlayerVelocity(motion, player);
    }
    return 1;
}

int32_t Q408CheckLift(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    return Lift(work, motion, player, 12.0f, false);
}

int32_t Q408CheckGardenLift(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    return Lift(work, motion, player, 6.0f, true);
}

int32_t Q408ReleaseHeld(TaskWork* work, MotionWork*, PlayerWork* player) {
    Task* held = player->heldObject;
    // An object whose task has ended is let go without being written to. The result is 1 just when
    // the holding flag was still set, so the loss is reported once.
    if (!Alive(held)) {
        const bool was = Holding(work);
        Forget(work, player);
        return was ? 1 : 0;
    }
    if (AnimAt(player, 35, 20.0f) || AnimAt(player, 37, 7.0f)) {
        // The target is looked up at the release frame, not when the button was pressed, so the
        // throw goes to whichever is nearest by then.
        const TaskWork* target = NearestThrowTarget(work);
        if (target == nullptr) return 0;
        VECTOR v;
        AimThrowAt(work, target, kThrowSpeed, &v);
        ThrowAlong(work, player, v);
        return 1;
    }
    if (AnimAt(player, 36, 24.0f) || AnimAt(player, 38, 6.0f)) {
        ThrowAlong(work, player, VECTOR{2.0f, 0.8f, 0.0f});
        return 1;
    }
    if (AnimAt(player, 39, 12.0f)) {
        held->work->flags &= static_cast<uint16_t>(~kObjectHeld);
        PushObjectOutOfPlayer(work, held->work, player);
        Forget(work, player);
        return 1;
    }
    return 0;
}

int32_t Q408CheckPushRelease(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const int32_t load = GetPlayerLoadWeight(work);
    if (!ActionHeld(work)) {
        if (load & kLoadLight) {
            Act(work, player, kQ408ActLift, 21);
        } else {
            Q408DropHeld(work, motion, player);
            Q408SetStand(work, motion, player);
        }
        return 1;
    }
    const int32_t d = GetStickHitDirClass(work);
    if (d == 0) return 0;
    // Heavy is tested before the direction, so a heavy load gives the pushed-back action for every
    // nonzero stick class.
    if (load & kLoadHeavy)
        Act(work, player, kQ408ActPushedBack, 28);
    else if (d == 4)
        Act(work, player, kQ408ActPush, 12);
    else
        Act(work, player, kQ408ActPull, 27);
    return 1;
}

void Q408DropHeld(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (Holding(work)) {
        Task* held = player->heldObject;
        // Liveness is read once, and a dead object gets neither the flag change nor the toss. A
        // live light object is tossed one unit forward and one up; other loads keep the speed they
        // had.
        const bool alive = Alive(held);
        if (alive) held->work->flags &= static_cast<uint16_t>(~kObjectHeld);
        Clear(work, kQ408FlagHolding);
        if (alive && (GetPlayerLoadWeight(work) & kLoadLight)) {
            VECTOR toss{1.0f, 1.0f, 0.0f};
            LocalToWorldVector(work, &toss);
            held->motionWork->speed = toss;
        }
    }
    player->heldObject = nullptr;
}

void Q408CarryHeld(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    Task* held = player->heldObject;
    if (held == nullptr) return;
    if (!(GetPlayerLoadWeight(work) & kLoadLight)) {
        Task* touched = GetLastContactPartner(work);
        if (touched == nullptr) return;
        // A load without the light bit is not positioned here. The grip lasts while the held
        // object is still the last contact partner and its task has a running function other than
        // FreeTask.
        if (touched == held && held->exec != nullptr && held->exec != FreeTask) return;
        if (Alive(held))
            Q408DropHeld(work, motion, player);
        else
            Forget(work, player);
        if (player->heldObject != nullptr) return;
        if (Grounded(work)) {
            Q408SetStand(work, motion, player);
            Sound(work, kQ408SoundStep);
        } else {
            Act(work, player, kQ408ActFall, 8);
        }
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
    // During the throws the object rides on hand A alone, pushed out along its axis. Otherwise it
    // sits midway between the hands: x values of 1 and 3 give 2.
    VECTOR h = a >= 35 && a <= 38
                   ? VECTOR{pa.x + kHandReach * da.x, pa.y + kHandReach * da.y, pa.z + kHandReach * da.z}
                   : VECTOR{(pa.x + pb.x) * 0.5f, (pa.y + pb.y) * 0.5f, (pa.z + pb.z) * 0.5f};
    const VECTOR& c = object->collision->shapes[0].offset;
    // Subtracting the object's shape offset puts its collision centre, not its origin, at the
    // hands. A hand height of 10 with an offset of 3 gives 7, before the turn to world space.
    h = {h.x - c.x, h.y - c.y, h.z - c.z};
    LocalToWorldVector(work, &h);
    object->position = {base.x + h.x, base.y + h.y, base.z + h.z};
}
