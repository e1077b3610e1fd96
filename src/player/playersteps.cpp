#include "player/playersteps.h"

#include "player/charservices.h"
#include "player/objectcontact.h"
#include "player/playeraccel.h"
#include "player/playerframe.h"
#include "player/playervelocity.h"

void PlayerMoveAndLocal(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerMoveStep(work, motion, player);
    UpdatePlayerLocalSpeed(work, motion, player);
}

void PlayerStepTail(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerUpdateVelocity(work, motion, player);
    PlayerMoveAndLocal(work, motion, player);
}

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
    if (PlayerJumpAimAssist(work, motion, player) == 0) PlayerAccelAir(work, motion, player);
    PlayerStepTail(work, motion, player);
}
