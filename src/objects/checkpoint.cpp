/*
 * Stores one restart point with the stage clock and hands it back after a death. SetRestartPoint
 * files it under the current level and act; ValidateCheckpoints must come before
 * GetCheckpointStart, which does not look at the valid field itself.
 */
#include "objects/checkpoint.h"

#include "Advertise/gamestatus.h"
#include "gamestate.h"
#include "player/playercontrol.h"

namespace {

RestartPoint Point;

constexpr int32_t kFixedLevel = 3, kFixedAct = 2, kFixedCharacter = 5;
constexpr float kFixedX = 751.0f, kFixedZ = -568.0f;
constexpr int32_t kFixedAngleY = 35000;

uint16_t CurrentKey() {
    const GameStateWords& gs = GetGameState();
    // Level 3 act 2 gives 0x0302. A cleared point has key 0, the same as level 0 act 0, so a
    // matching key alone does not prove that a point exists.
    return static_cast<uint16_t>((gs.level & 0xFF) << 8 | (gs.act & 0xFF));
}

} // namespace

void ClearCheckpointFlags() {
    Point = RestartPoint{};
}

int32_t ValidateCheckpoints() {
    if (Point.key != CurrentKey()) ClearCheckpointFlags();
    return Point.valid;
}

void GetCheckpointStart(VECTOR* position, ANGLE3* angle) {
    *position = Point.position;
    *angle = Point.angles;
    SetTimeFull(Point.minutes, Point.seconds, Point.frames);
    AddRings(-GetRings());
    StartPlayerBlinkInvincibility(0);
    const GameStateWords& gs = GetGameState();
    // Overrides x, z and the angles; y stays as stored.
    if (gs.level == kFixedLevel && gs.act == kFixedAct && gs.character == kFixedCharacter) {
        position->x = kFixedX;
        position->z = kFixedZ;
        *angle = {0, kFixedAngleY, 0};
    }
}

void SetRestartPoint(const VECTOR* position, const ANGLE3* angle) {
    int32_t minutes = 0, seconds = 0, frames = 0;
    GetTimeFull(&minutes, &seconds, &frames);
    Point.minutes = static_cast<uint8_t>(minutes);
    Point.seconds = static_cast<uint8_t>(seconds);
    Point.frames = static_cast<uint8_t>(frames);
    Point.position = *position;
    Point.angles = *angle;
    Point.valid = 1;
    Point.key = CurrentKey();
}

const RestartPoint& GetRestartPoint() {
    return Point;
}
