/*
 * Chains the player core's stages into one frame of movement for each kind of action. Steering or
 * levelling comes first, since the velocity update converts localSpeed through the work's angles.
 * An acceleration model then fills accel, a velocity update adds it and writes the world speed,
 * and a movement step uses that speed. The stages pass their results on only through the three
 * work structures, so their order matters.
 */
#include "player/playersteps.h"

#include "collision/collision.h"
#include "player/charservices.h"
#include "player/objectcontact.h"
#include "player/pathmotion.h"
#include "player/playeraccel.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "task.h"

// The local speed is refreshed last because the next velocity update starts from it; refreshed
// earlier, it would miss what the movement step did to the world speed.
void PlayerMoveAndLocal(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerMoveStep(work, motion, player);
    UpdatePlayerLocalSpeed(work, motion, player);
}

void PlayerStepTail(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerUpdateVelocity(work, motion, player);
    PlayerMoveAndLocal(work, motion, player);
}

// `accel` is called unchecked and must not be null.
void PlayerAccelStep(TaskWork* work, MotionWork* motion, PlayerWork* player, PlayerStepFunc accel) {
    accel(work, motion, player);
    PlayerStepTail(work, motion, player);
}

void PlayerGroundStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerRunControl(work, motion, player);
    PlayerAccelStep(work, motion, player, PlayerAccelRun);
}

void PlayerAirStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerLevelOut(work, motion, player);
    // A nonzero result means the assist has taken the place of the air model, so only one of them
    // sets the acceleration in a frame.
    if (PlayerJumpAimAssist(work, motion, player) == 0) PlayerAccelAir(work, motion, player);
    PlayerStepTail(work, motion, player);
}

// `velocity` stands in for PlayerUpdateVelocity, which must not run as well or accel would be
// added twice.
void PlayerHeavyCarryStep(TaskWork* work, MotionWork* motion, PlayerWork* player, PlayerStepFunc velocity) {
    PlayerAccelPushPull(work, motion, player);
    velocity(work, motion, player);
    PlayerMoveAndLocal(work, motion, player);
}

void PlayerThrowStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerRunControlToTarget(work, motion, player);
    PlayerAccelStep(work, motion, player, PlayerAccelFrictionPush);
}

void PlayerThrowAirStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerLevelOut(work, motion, player);
    PlayerThrowStep(work, motion, player);
}

void PlayerSteeredStep(TaskWork* work, MotionWork* motion, PlayerWork* player, PlayerStepFunc accel) {
    PlayerRunControl(work, motion, player);
    PlayerAccelStep(work, motion, player, accel);
}

void PlayerShakeHeldObject(PlayerWork* player) {
    if (player->heldObject == nullptr || player->heldObject->motionWork == nullptr) return;
    const float f = player->anim.frame * 0.01f;
    // The push is assigned, not accumulated: frame 25 gives 0.25 on each axis.
    player->heldObject->motionWork->push = {f, f, f};
}

void PlayerBoostStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerAccelStep(work, motion, player,
                    player->localSpeed.y >= player->params.highRiseSpeed ? PlayerAccelFrictionPush
                                                                         : PlayerAccelAir);
}

void PlayerPathStep(TaskWork* work, MotionWork* motion, PlayerWork* player, PlayerStepFunc accel) {
    accel(work, motion, player);
    // This update zeroes the local y and z speeds, so only forward speed reaches the path move.
    PlayerUpdateVelocityForward(work, motion, player);
    PlayerMoveOnPath(work, motion, player);
}

void PlayerRiseInWater(TaskWork* work, MotionWork* motion, PlayerWork* player, uint32_t waterKinds) {
    constexpr float kMaxRise = 0.4f;
    float rise = 0.0f;
    const VECTOR& centre = work->collision != nullptr ? work->collision->shapes[0].offset : work->position;
    if ((player->anim.flags & 1) && (player->ground.aboveFlags & waterKinds) &&
        centre.y < player->ground.aboveHeight) {
        // With the surface at 10.0, a centre at 9.75 rises by 0.25, while one at 8.0 is held to
        // 0.4.
        rise = player->ground.aboveHeight - centre.y;
        if (rise > kMaxRise) rise = kMaxRise;
    }
    // Assigned rather than added, so an earlier fall or rise is dropped, and outside the water the
    // vertical speed restarts from 0.
    player->localSpeed.y = rise;
    PlayerLevelOut(work, motion, player);
    PlayerAccelStep(work, motion, player, PlayerAccelFriction);
}

void PlayerMarkOnObject(TaskWork* work, const MotionWork* motion, bool landed) {
    // A player moving upward loses the mark even while still touching the object; a vertical speed
    // of exactly 0 keeps it.
    if (landed && motion->speed.y <= 0.0f)
        work->flags |= kTaskWorkOnObject;
    else
        work->flags &= static_cast<uint16_t>(~kTaskWorkOnObject);
}
