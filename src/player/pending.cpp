// Temporary bodies for player-core calls whose module is not built yet.
#include "player/player.h"
#include "task.h"

void CreateFollowerPartner(Task*) {}
void SetupSecondPlayer(int32_t, int32_t, int32_t) {}
int32_t RaceGetResult() {
    return 0;
}
int32_t GetRaceState() {
    return -2;
}

void SplashOnWaterEntry(TaskWork*) {}
void WaterSurfaceRipple(int32_t, const VECTOR*) {}

#include "player/objectcontact.h"

int32_t GetPlayerLoadWeight(TaskWork*) {
    return 0;
}

#include "player/supporttasks.h"

void BubbleEmitterInit(Task*) {}

#include "lib3d/shadow.h"
#include "player/playerwork.h"

namespace {
// Height above the feet from which the stand-in looks for the ground, and how far below the feet a
// grounded player still keeps to it.
constexpr float kStandInStepUp = 2.0f;
constexpr float kStandInStickDown = 1.0f;
} // namespace

// Until the land movement is built: move by the world velocity and rest on the ground below.
int32_t PlayerMoveStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    player->pushOut = {0.0f, 0.0f, 0.0f};
    player->prevSurfaceFlags = player->surfaceFlags;
    player->surfaceFlags = 0;
    const bool wasGrounded = (work->flags & TaskWorkOnGround) != 0;
    work->position.x += motion->speed.x;
    work->position.y += motion->speed.y;
    work->position.z += motion->speed.z;
    ANGLE3 slope{};
    const float ground =
        GetGroundHeight(work->position.x, work->position.y + kStandInStepUp, work->position.z, &slope);
    const float reach = wasGrounded ? kStandInStickDown : 0.0f;
    if (ground != kNoGround && motion->speed.y <= 0.0f && work->position.y <= ground + reach) {
        work->position.y = ground;
        motion->speed.y = 0.0f;
        work->flags |= TaskWorkOnGround;
        player->groundNormal = {0.0f, 1.0f, 0.0f};
    } else {
        work->flags &= static_cast<uint16_t>(~TaskWorkOnGround);
    }
    return 0;
}
void PushTouchedHeavyObject(TaskWork*, MotionWork*, PlayerWork*) {}

#include "player/pathmotion.h"

void PlayerMoveOnPath(TaskWork*, MotionWork*, PlayerWork*) {}
void PlayerMoveOnPathClamped(TaskWork*, MotionWork*, PlayerWork*) {}
void PlayerMoveOnPathForward(TaskWork*, MotionWork*, PlayerWork*) {}

void CreatePlayerAnimEffect(uint8_t) {}

#include "player/torvoeffects.h"

void StartTorvoSpinTrail(TaskWork*) {}
void StartTorvoSpinFlash(TaskWork*) {}
void StartTorvoChargeDust(TaskWork*) {}
void StartTorvoSparks(TaskWork*, int32_t) {}
void StartTorvoAltSpinEffect(TaskWork*) {}
void StartTorvoAltSpinEffect2(TaskWork*) {}
void StartTorvoHomingFlash(TaskWork*) {}
void StartTorvoAltHomingEffect(TaskWork*) {}
void DrawTorvoChargeGlow(TaskWork*, PlayerWork*) {}
