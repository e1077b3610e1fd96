/*
 * Carries the player along a path by sampling it twice a frame: once at the old distance to learn
 * which way the path runs, then again after pathDistance has stepped by the forward speed, to
 * place the player. work->user1 must hold the path record during these calls. The two variants
 * that stop at the ends report through the drive word, which is 1 while moving and 0 at an end or
 * when the first sample fails.
 */
#include "player/pathmotion.h"

#include "angleutil.h"
#include "lib3d/matrix.h"
#include "objects/pathsample.h"
#include "player/playerframe.h"
#include "player/playerwork.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int32_t FacingLimit = 0x4000; // the sample's heading within it of the wanted heading: forwards
constexpr int32_t TurnStep = 2048;
constexpr float EndMargin = 0.01f;
constexpr uint16_t kPathFlags = static_cast<uint16_t>(kTaskWorkOnGround) | kTaskWorkAttached;

const PathRecord* PathOf(const TaskWork* work) {
    return static_cast<const PathRecord*>(work->user1.p);
}

// The sample is reset on each call, so nothing from the earlier distance survives into the next
// lookup.
bool Sample(const TaskWork* work, float distance, PathSample* s) {
    *s = PathSample{};
    s->distance = distance;
    return GetPathPointAtDistance(PathOf(work), s) != 0;
}

int32_t HeadingOf(const PathSample& s) {
    return ToAngle16(std::atan2(s.direction.z, s.direction.x));
}

int32_t& WantedHeading(MotionWork* motion) {
    return motion->words[kMotionWordWantedHeading].i;
}

float& Drive(MotionWork* motion) {
    return motion->words[kMotionWordDrive].f;
}

void AddVelocity(TaskWork* work, const MotionWork* motion) {
    work->position = {work->position.x + motion->speed.x, work->position.y + motion->speed.y,
                      work->position.z + motion->speed.z};
}

// Steps the distance by the forward speed, forwards when the path runs the way the player wants to go.
void StepByFacing(const PathSample& s, MotionWork* motion, PlayerWork* player) {
    // The added 1 makes exactly a quarter turn count as forwards, matching the strict test in
    // PlaceOnSample: a path at 0x1000 with a wanted heading of 0x5000 steps forward, with 0x5001
    // it steps back.
    if (DiffAngleAbs(HeadingOf(s), WantedHeading(motion)) < FacingLimit + 1)
        player->pathDistance += player->localSpeed.x;
    else
        player->pathDistance -= player->localSpeed.x;
}

// Places the player on the sample, turned along the path (mirrored where the path runs upside down).
void PlaceOnSample(TaskWork* work, MotionWork* motion, const PathSample& s) {
    int32_t h = HeadingOf(s);
    MATRIX m;
    hxUnitMatrix(&m);
    if (s.angleZ) hxRotateZ(&m, s.angleZ);
    if (s.angleX) hxRotateX(&m, s.angleX);
    const VECTOR up{0.0f, 1.0f, 0.0f};
    VECTOR turned{};
    hxTransformVector(&m, &up, &turned);
    // The up vector, rolled and pitched like the path, points down here, so the heading is
    // mirrored: 0x1000 becomes 0x7000.
    if (turned.y < 0.0f) h = (0x8000 - h) & 0xFFFF;
    // A player travelling against the path faces the other way, so its heading is the path's plus
    // half a turn.
    if (DiffAngleAbs(h, WantedHeading(motion)) > FacingLimit) h += 0x8000;
    WantedHeading(motion) = h;
    // The wanted heading jumps to the path at once, while the body closes in by 2048 (11.25
    // degrees) a frame.
    work->angle.y = AdjustAngle(work->angle.y, h, TurnStep);
    work->angle.x = s.angleX;
    work->angle.z = s.angleZ;
    work->position = s.position;
}

// Keeps the distance 0.01 inside the path's ends (0 on a path of one point); the drive drops to 0 then.
void ClampDistance(const PathRecord* path, MotionWork* motion, PlayerWork* player) {
    float& d = player->pathDistance;
    if (path->count <= 1) {
        d = 0.0f;
        Drive(motion) = 0.0f;
    } else if (d >= path->total) {
        // A path of length 50 holds the player at 49.99, where the path can still be sampled.
        d = path->total - EndMargin;
        Drive(motion) = 0.0f;
    } else if (d <= 0.0f) {
        d = EndMargin;
        Drive(motion) = 0.0f;
    }
}

} // namespace

void PlayerMoveOnPath(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Cleared first and set again only after placement, so a player who runs off the path is left
    // without the ground flag.
    work->flags &= static_cast<uint16_t>(~(kPathFlags | kTaskWorkOnObject));
    PathSample s{};
    if (!Sample(work, player->pathDistance, &s)) {
        AddVelocity(work, motion);
        return;
    }
    StepByFacing(s, motion, player);
    if (!Sample(work, player->pathDistance, &s)) {
        AddVelocity(work, motion);
        return;
    }
    PlaceOnSample(work, motion, s);
    work->flags |= kPathFlags;
}

int32_t PlayerMoveOnPathClamped(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    Drive(motion) = 0.0f;
    PathSample s{};
    if (!Sample(work, player->pathDistance, &s)) {
        AddVelocity(work, motion);
        return 0;
    }
    StepByFacing(s, motion, player);
    // Must precede ClampDistance, which puts the drive back to 0 at an end. The return value is
    // still 1 there, so the drive is what tells an end from movement.
    Drive(motion) = 1.0f;
    ClampDistance(PathOf(work), motion, player);
    if (!Sample(work, player->pathDistance, &s)) return 0;
    PlaceOnSample(work, motion, s);
    return 1;
}

int32_t PlayerMoveOnPathForward(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    Drive(motion) = 0.0f;
    PathSample s{};
    if (!Sample(work, player->pathDistance, &s)) {
        AddVelocity(work, motion);
        return 0;
    }
    // The sign of the speed alone decides: a negative speed goes back toward the start, and the
    // angles are not touched.
    player->pathDistance += player->localSpeed.x;
    Drive(motion) = 1.0f;
    ClampDistance(PathOf(work), motion, player);
    if (!Sample(work, player->pathDistance, &s)) return 0;
    work->position = s.position;
    return 1;
}

void PlayerHangBelowPath(TaskWork* work, const PlayerWork* player) {
    // Uses the work's current angles, so the player must have been placed and turned on the path
    // before this runs.
    VECTOR down{0.0f, -player->params.height, 0.0f};
    LocalToWorldVector(work, &down);
    work->position = {work->position.x + down.x, work->position.y + down.y, work->position.z + down.z};
}
