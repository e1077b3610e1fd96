/*
 * Turns pad state, work flags and contact data into answers about one player's input, and steers a
 * player toward a target. GetPlayerAnalog is the shared gate: the reverse test, the stick form of
 * the hit class and the velocity code ask it about the stick. The jump tests bypass it and read
 * PlayerPads directly. The control-off flag is tested ahead of pad reads, because the automatic
 * command in the work's extension then decides the answer.
 */
#include "player/playerinput.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "gamestate.h"
#include "objects/jumppanel.h"
#include "pad.h"
#include "player/charext.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "task.h"

#include <cmath>

namespace {

// Angles here give the full circle 0x10000 units: 0x6000 is 135 degrees and 0x3400 about 73. The
// ahead limits are compared with <, so 0x1C01 admits differences up to 0x1C00, about 39 degrees.
constexpr int32_t kReverseLimit = 0x6000;
constexpr int32_t kBehindLimit = 0x6000;
constexpr int32_t SideLimit = 0x3400;
constexpr int32_t kAheadLimit = 0x1C01;
constexpr int32_t kStickAheadLimit = 0x1401;
constexpr int32_t kTargetTurnStep = 0x1000;
constexpr int32_t kPinballLevel = 9;

bool ControlOff(const TaskWork* work) {
    return (work->flags & kTaskWorkControlOff) != 0;
}

bool Attached(const TaskWork* work) {
    return (work->flags & kTaskWorkAttached) != 0;
}

int32_t AutoMode(const TaskWork* work) {
    return work->extension != nullptr ? work->extension->autoMode : static_cast<int32_t>(kAutoNone);
}

// Yields null unless this very work is registered in the slot of its number, so callers must test
// the result.
PlayerWork* PlayerOf(const TaskWork* work) {
    const int32_t n = PlayerNumberOf(work);
    return n < kPlayerSlotCount && PlayerTaskWorks[n] == work ? PlayerWorks[n] : nullptr;
}

// The stick reads as pushed in a fixed direction on two stages where an attached Torvo runs on rails.
bool ForcedStickStage(const GameStateWords& gs) {
    return (gs.level == 2 && gs.act == 2) || (gs.level == 4 && gs.act == 0);
}

// The push vector is negated to get the direction toward the object, which is then compared with
// the reference heading. With aheadLimit 0x1C01, a difference of 0x1000 gives 4, 0x2000 gives 3,
// 0x4000 gives 2 and 0x7000 gives 1.
int32_t DirClass(TaskWork* work, int32_t reference, int32_t aheadLimit) {
    VECTOR v{0.0f, 0.0f, 0.0f};
    CalcHitPushVector(work, &v);
    const int32_t a = ToAngle16(std::atan2(-v.z, -v.x));
    const int32_t d = DiffAngleAbs(reference, a);
    if (d > kBehindLimit) return 1;
    if (d > SideLimit) return 2;
    if (d < aheadLimit) return 4;
    return 3;
}

// Only two lists are told apart: player 0 uses the first and every other number the second.
const NearTarget* TargetsOf(int32_t player, int32_t* count) {
    return GetNearTargets(player == 0 ? 0 : 1, false, count);
}

// The world centre of a work's first collision shape, or its position without one.
VECTOR ShapeCentre(const TaskWork* work) {
    if (work->collision != nullptr && work->collision->shapeCount > 0 && work->collision->shapes != nullptr)
        return work->collision->shapes[0].offset;
    return work->position;
}

} // namespace

int32_t GetPlayerAnalog(TaskWork* work, int32_t* angle, float* magnitude) {
    // A running command reports input but leaves angle and magnitude unwritten, so callers must
    // initialise them or test the control-off flag first.
    if (ControlOff(work)) return AutoMode(work) != kAutoNone ? 1 : 0;
    const GameStateWords& gs = GetGameState();
    if (Attached(work) && gs.character == kCharacterTorvo && ForcedStickStage(gs)) {
        const int32_t cameraHeading = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
        if (angle != nullptr) *angle = ToAngle16(std::atan2(-127.0f, 0.0f)) - cameraHeading;
        if (magnitude != nullptr) *magnitude = 1.0f;
        return 1;
    }
    const int32_t n = PlayerNumberOf(work) & 7;
    const float m = PublishedPadMagnitude[n];
    if (m == 0.0f) {
        // A neutral stick still counts as input here, with the player's own heading and zero
        // strength. PlayerRunControl therefore holds the heading instead of turning downhill.
        if (CharacterIdOf(work) == kCharacterTorvo && (work->flags & kTaskWorkRolled) &&
            gs.level == kPinballLevel && (gs.act == 2 || gs.act == 3)) {
            if (angle != nullptr) *angle = work->angle.y;
            if (magnitude != nullptr) *magnitude = 0.0f;
            return 1;
        }
        return 0;
    }
    const PlayerWork* player = PlayerOf(work);
    // The timer blocks the stick only for a player who is not attached.
    if (!Attached(work) && player != nullptr && player->noInputTimer != 0) return 0;
    if (angle != nullptr) *angle = static_cast<int32_t>(PublishedPadAngle[n]);
    if (magnitude != nullptr) *magnitude = m;
    return 1;
}

int32_t CheckPlayerReverseInput(TaskWork* work) {
    if (ControlOff(work)) {
        // Ending an automatic stop uses it up: the command and the flag are cleared, so the next
        // call goes on to the stick test. The extension can be written without a null check
        // because AutoMode reports kAutoNone when there is none.
        if (AutoMode(work) != kAutoStop) return 0;
        if (PlayerWork* player = PlayerOf(work)) player->localSpeed = {0.0f, 0.0f, 0.0f};
        work->extension->autoMode = kAutoNone;
        work->flags &= static_cast<uint16_t>(~kTaskWorkControlOff);
        return 1;
    }
    int32_t stick = 0;
    if (!Attached(work) && GetPlayerAnalog(work, &stick, nullptr))
        return DiffAngleAbs(work->angle.y, stick) > kReverseLimit ? 1 : 0;
    return 0;
}

int32_t CheckPlayerJumpInput(TaskWork* work) {
    if (ControlOff(work)) return 0;
    if (!(PlayerPads[PlayerNumberOf(work) & 7].pressed & kPadJumpButton)) return 0;
    return CheckJumpPanelHit(work) >= 1 ? 2 : 1;
}

int32_t CheckPlayerJumpHold(TaskWork* work, PlayerWork* player) {
    if (ControlOff(work)) return 0;
    if (!(PlayerPads[PlayerNumberOf(work) & 7].held & kPadJumpButton)) return 0;
    // The count before the increment is compared, so with jumpHoldFrames at 3 the first three held
    // calls return 1 and the fourth 0. Nothing here resets the count, and the cap at INT16_MAX
    // keeps it from wrapping negative and reopening the hold.
    const int16_t taken = player->jumpHoldCount;
    if (player->jumpHoldCount < INT16_MAX) ++player->jumpHoldCount;
    return taken < player->params.jumpHoldFrames ? 1 : 0;
}

int32_t GetHitDirClass(TaskWork* work) {
    return DirClass(work, work->angle.y, kAheadLimit);
}

int32_t GetStickHitDirClass(TaskWork* work) {
    // Needed although GetPlayerAnalog tests the same flag: under an automatic command it returns 1
    // without writing the angle, and the class would be taken against heading 0.
    if (ControlOff(work)) return 0;
    int32_t stick = 0;
    if (!GetPlayerAnalog(work, &stick, nullptr)) return 0;
    return DirClass(work, stick, kStickAheadLimit);
}

int32_t HasPlayerTargets(int32_t player) {
    int32_t count = 0;
    const NearTarget* list = TargetsOf(player, &count);
    return list != nullptr && count > 0 && list[0].partner != nullptr ? 1 : 0;
}

void PlayerRunControlToTarget(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    int32_t count = 0;
    const NearTarget* list = TargetsOf(PlayerNumberOf(work), &count);
    const NearTarget* best = nullptr;
    // A null partner ends the list early. On equal distances the earlier entry stays chosen.
    for (int32_t i = 0; list != nullptr && i < count && list[i].partner != nullptr; ++i) {
        if (best == nullptr || list[i].distSq < best->distSq) best = &list[i];
    }
    if (best == nullptr) {
        PlayerRunControl(work, motion, player);
        return;
    }
    const TaskWork* target = best->partner;
    VECTOR aim = target->position;
    if (target->collision != nullptr && target->collision->shapeCount > 0 &&
        target->collision->shapes != nullptr) {
        const VECTOR& o = target->collision->shapes[0].offset;
        aim = {aim.x + o.x, aim.y + o.y, aim.z + o.z};
    }
    const VECTOR body = ShapeCentre(work);
    const int32_t heading = ToAngle16(std::atan2(aim.z - body.z, aim.x - body.x)) & 0xFFFF;
    // The full target heading is stored at once, while the body turns at most 0x1000, or 22.5
    // degrees, per call. localSpeed is left as it is, so the motion swings round with the body.
    motion->words[kMotionWordWantedHeading].i = heading;
    work->angle.y = AdjustAngle(work->angle.y, heading, kTargetTurnStep);
}
