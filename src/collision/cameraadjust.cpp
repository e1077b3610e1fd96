/*
 * Smooths the camera's new pose against last frame's pose, with one function per kind of
 * smoothing, chosen by index from a table. The orbit, path and free functions write smoothed
 * angles and distances into CamWork and let CameraApplyPoseKind rebuild the pose from them, while
 * the blends write the pose directly. Steps and the frame count persist in the caller's
 * CameraAdjustWork. The timed blends also share g_blend, which is filled when that frame count is
 * 0, so a new timed blend has to start with the count at 0.
 */
#include "collision/cameraadjust.h"

#include "angleutil.h"
#include "collision/camerafree.h"
#include "collision/cameramodes.h"
#include "pad.h"
#include "player/player.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kSkipFirst = 0x8000;
constexpr float kMinimumDistance = 20.0f;
constexpr uint16_t kTriggerPressed = 128;

// The timed blends by adjust index 6 to 26: sweep flag, duration in frames, hold frames.
struct TimedBlendRow {
    uint32_t sweep;
    float duration;
    int32_t hold;
};
// Subtracted from the adjust index to get the blend row: adjust 11 reads row 5, which sweeps and
// lasts 600 frames with a hold of 10.
constexpr int32_t kFirstTimed = 6;
// From this index on, the blend works on offsets from the player instead of world positions. The
// durations repeat those of indexes 6 to 15.
constexpr int32_t kFirstPlayerRelative = 16;
const TimedBlendRow kTimedBlends[21] = {
    {0, 60.0f, 0},     {1, 60.0f, 0},    {0, 180.0f, 3},   {1, 180.0f, 3},   {0, 600.0f, 10},
    {1, 600.0f, 10},   {0, 1800.0f, 30}, {1, 1800.0f, 30}, {0, 3600.0f, 60}, {1, 3600.0f, 60},
    {0, 60.0f, 0},     {1, 60.0f, 0},    {0, 180.0f, 3},   {1, 180.0f, 3},   {0, 600.0f, 10},
    {1, 600.0f, 10},   {0, 1800.0f, 30}, {1, 1800.0f, 30}, {0, 3600.0f, 60}, {1, 3600.0f, 60},
    {1, 30000.0f, 60},
};

// The timed blends' state.
struct BlendScratch {
    int32_t lookPitch, lookYaw;
    // Taken on the blend's first frame: how far the camera's angles were from looking along the
    // line to the player. The limits below start from these values.
    int32_t pitchError, yawError;
    int32_t pitchLimit, yawLimit;
    float t;
    float duration;
    int32_t hold;
    uint32_t sweep;
    VECTOR captured;
    int32_t capture;
};
BlendScratch g_blend = {};

VECTOR PlayerPosition() {
    const TaskWork* p = CameraPlayerWork();
    return p != nullptr ? p->position : VECTOR{0.0f, 0.0f, 0.0f};
}

// The current position is the seed, so it remains the answer if the history call writes nothing.
VECTOR PlayerBack(int32_t frames) {
    VECTOR v = PlayerPosition();
    GetPlayerHistory(0, frames, &v, nullptr);
    return v;
}

bool TriggerPressed() {
    return PlayerPads[0].shoulderLevel1 > kTriggerPressed || PlayerPads[0].shoulderLevel2 > kTriggerPressed;
}

struct SmoothBand {
    int32_t band;   // changes strictly inside +-band are taken as they are
    int32_t change; // the step changes by at most this per frame
    int32_t limit;  // and is held within +-limit (0: no limit)
};

// Eases an angle by a step that is remembered between frames. With band 64, change 64 and limit
// 256, going from 0 to 1000 gives a quarter of 1000 = 250, cut to a step of 64; the next two
// frames step 128 and 192. A difference inside the band snaps to the new angle and clears the
// step.
int32_t SmoothAngle(int32_t previous, int32_t now, int32_t* step, const SmoothBand& b) {
    const int32_t v = DiffAngle(previous, now);
    if (v > -b.band && v < b.band) {
        *step = 0;
        return now;
    }
    int32_t s = *step + std::clamp((v >> 2) - *step, -b.change, b.change);
    if (b.limit != 0) s = std::clamp(s, -b.limit, b.limit);
    *step = s;
    return previous + s;
}

// The yaw, unless a mode steered it by input this frame (the flag is consumed).
int32_t SmoothYaw(int32_t previous, int32_t now, int32_t* step, const SmoothBand& b) {
    if ((CamWork.flags & kCameraWorkYawSteered) != 0) {
        CamWork.flags &= static_cast<uint16_t>(~kCameraWorkYawSteered);
        // The stored step is left as it was, so easing resumes from it once the steering ends.
        return now;
    }
    return SmoothAngle(previous, now, step, b);
}

// Moves 30 percent of the way from the old player distance to the new one: old 50 and new 100 give
// 65. The old distance is measured against the player's position two frames back, and the result
// is at least 20.
float SmoothedDistance(const TaskWork* pose, const TaskWork* previous) {
    const float a = CameraDistance(pose->position, PlayerPosition());
    const float b = CameraDistance(previous->position, PlayerBack(2));
    return std::max(b + (a - b) * 0.3f, kMinimumDistance);
}

void AdjustNone(TaskWork*, const TaskWork*, CameraAdjustWork*) {}

void AdjustOrbit(TaskWork* pose, const TaskWork* previous, CameraAdjustWork* work) {
    // Measured before CameraApplyPoseKind below rewrites the pose it reads.
    const float distance = SmoothedDistance(pose, previous);
    CamWork.angle.y = SmoothYaw(previous->angle.y, pose->angle.y, &work->yawStep, {64, 64, 256});
    CamWork.angle.x = SmoothAngle(previous->angle.x, pose->angle.x, &work->pitchStep, {128, 128, 512});
    const VECTOR p = PlayerPosition();
    CamWork.target = {p.x, p.y + 15.0f, p.z};
    CamWork.distance = distance;
    CamWork.angle.z = 0;
    CameraApplyPoseKind(pose, kCameraPoseOrbit);
}

// Eases the angles as the orbit does, but limits the position by how far it may travel along the
// straight line from the old position to the new one.
void AdjustPath(TaskWork* pose, const TaskWork* previous, CameraAdjustWork* work) {
    CamWork.angle.y = SmoothYaw(previous->angle.y, pose->angle.y, &work->yawStep, {384, 384, 0});
    CamWork.angle.x = SmoothAngle(previous->angle.x, pose->angle.x, &work->pitchStep, {32, 32, 512});
    const float d = CameraDistance(pose->position, previous->position);
    const float s = work->distanceStep;
    VECTOR position = pose->position;
    // A travel within 0.7 of the last step is accepted whole, and the next easing starts from
    // rest. Otherwise the step moves toward a quarter of the difference by at most 0.7: from rest,
    // a travel of 10 gives a step of 0.7, then 1.4 if the travel is still 10.
    if (d - s > -0.7f && d - s < 0.7f) {
        work->distanceStep = 0.0f;
    } else {
        const float step = std::clamp(s + std::clamp((d - s) / 4.0f - s, -0.7f, 0.7f), -80.0f, 80.0f);
        work->distanceStep = step;
        position = previous->position;
        // Guards the division: with no distance between the two poses there is no direction, and
        // the old position is kept.
        if (d > 0.0f) {
            position.x += (pose->position.x - previous->position.x) / d * step;
            position.y += (pose->position.y - previous->position.y) / d * step;
            position.z += (pose->position.z - previous->position.z) / d * step;
        }
    }
    CamWork.angle.z = 0;
    CamWork.position = position;
    CameraApplyPoseKind(pose, kCameraPoseCopy);
}

// Adds the fraction t of the signed difference, cut toward zero, so the angle turns the way
// DiffAngle reports rather than by plain subtraction.
int32_t Blend(int32_t from, int32_t to, float t) {
    return from + static_cast<int32_t>(static_cast<float>(DiffAngle(from, to)) * t);
}

// The blends' sweep from the previous to the new position.
void BlendSweep(TaskWork* pose, const TaskWork* previous) {
    const VECTOR p = PlayerPosition();
    // A camera moving away from the player sweeps with the wider radius, one closing in with the
    // narrower.
    const float radius =
        CameraDistance(pose->position, p) > CameraDistance(previous->position, p) ? 8.0f : 4.0f;
    VECTOR start = previous->position;
    VECTOR move{pose->position.x - start.x, pose->position.y - start.y, pose->position.z - start.z};
    if (!CameraSweep(&start, &move, nullptr, radius)) return;
    const VECTOR swept{start.x + move.x, start.y + move.y, start.z + move.z};
    // A held trigger lets the camera cover a tenth of the swept move per frame: 50 units become 5.
    if (TriggerPressed()) {
        const VECTOR& q = previous->position;
        pose->position = {q.x + (swept.x - q.x) * 0.1f, q.y + (swept.y - q.y) * 0.1f,
                          q.z + (swept.z - q.z) * 0.1f};
    } else {
        pose->position = swept;
    }
}

// The fraction applies to the gap left since last frame's pose, not to the pose at the start, so
// the camera closes in faster than a straight 120-frame line. Frame 0 holds the old pose and frame
// 30 covers a quarter of the gap.
void AdjustBlend120(TaskWork* pose, const TaskWork* previous, CameraAdjustWork* work) {
    float t = static_cast<float>(work->frames) / 120.0f;
    if (t >= 1.0f) {
        CameraSetAdjust(CameraAdjustNone);
        t = 1.0f;
    }
    const VECTOR& p = previous->position;
    const VECTOR q = pose->position;
    pose->position = {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.z + (q.z - p.z) * t};
    pose->angle = {Blend(previous->angle.x, pose->angle.x, t), Blend(previous->angle.y, pose->angle.y, t),
                   Blend(previous->angle.z, pose->angle.z, t)};
    BlendSweep(pose, previous);
}

void AdjustTimed(TaskWork* pose, const TaskWork* previous, CameraAdjustWork* work) {
    const int32_t index = Camera.setting.adjust;
    // The index is used as an offset into kTimedBlends, so anything outside 6 to 26 must stop
    // here.
    if (index < kFirstTimed || index > CameraAdjustHandOver) return;
    BlendScratch& s = g_blend;
    const VECTOR player = PlayerPosition();
    const VECTOR& prev = previous->position;
    s.lookYaw = CameraAtan2(prev.x - player.x, prev.z - player.z);
    s.lookPitch = CameraAtan2(player.y - prev.y, std::sqrt((player.x - prev.x) * (player.x - prev.x) +
                                                           (player.z - prev.z) * (player.z - prev.z)));
    if (work->frames == 0) {
        s.pitchError = DiffAngleAbs(previous->angle.x, s.lookPitch);
        s.yawError = DiffAngleAbs(previous->angle.y, s.lookYaw);
        s.captured = {0.0f, 0.0f, 0.0f};
        s.capture = 1;
        const TimedBlendRow& row = kTimedBlends[index - kFirstTimed];
        s.sweep = row.sweep;
        s.duration = row.duration;
        s.hold = row.hold;
    }
    const float f = static_cast<float>(work->frames);
    // A zero duration, as in g_blend before any blend has been set up, counts as finished.
    float t = s.duration > 0.0f ? f / s.duration : 1.0f;
    if (t >= 1.0f) {
        t = 1.0f;
        // The blend ends itself. The shoulder camera goes on to another timed blend, other modes
        // to no smoothing; this frame is still finished with t at 1.
        CameraSetAdjust(Camera.setting.modeRow == CameraRowShoulder ? CameraAdjustShoulderBlend
                                                                    : CameraAdjustNone);
        if (s.capture) {
            s.captured = Camera.cameraMove;
            s.capture = 0;
        } else {
            s.captured = {0.0f, 0.0f, 0.0f};
            work->frames = static_cast<uint32_t>(s.duration);
        }
    }
    s.t = t;
    // The allowance handed to AdjustAngle slides from the starting error to a fixed value as t
    // grows. A pitch error of 1000 gives 1000 at t = 0, 4140 at t = 0.5 and 7281 at t = 1, so the
    // view does not jump at the start.
    s.pitchLimit = static_cast<int32_t>(static_cast<float>(7281 - s.pitchError) * t) + s.pitchError;
    s.yawLimit = static_cast<int32_t>(static_cast<float>(3640 - s.yawError) * t) + s.yawError;

    const VECTOR q = pose->position;
    if (index < kFirstPlayerRelative) {
        // Aims past the new position, away from the player, by a share that fades to nothing at t
        // = 1. At t = 0.5 it adds 0.5 * 0.1, a twentieth of the old offset from the player.
        const float k = 0.2f * (1.0f - t);
        const VECTOR w{(prev.x - player.x) * k, (prev.y - player.y) * k, (prev.z - player.z) * k};
        const VECTOR span{q.x - prev.x + w.x, q.y - prev.y + w.y, q.z - prev.z + w.z};
        // During the hold frames the pull toward the goal is also scaled by f / hold, which
        // softens the start: on frame 5 of a 10-frame hold it is half as strong.
        if (f < static_cast<float>(s.hold) && s.hold > 0) {
            const float h = static_cast<float>(s.hold);
            pose->position = {prev.x + (f * t * span.x + (h - f) * s.captured.x) / h,
                              prev.y + (f * t * span.y + (h - f) * s.captured.y) / h,
                              prev.z + (f * t * span.z + (h - f) * s.captured.z) / h};
        } else {
            pose->position = {prev.x + t * span.x, prev.y + t * span.y, prev.z + t * span.z};
        }
    } else {
        // Blends the offset from the player and adds it to the current player position. At t = 0
        // the camera simply travels with the player, so a player who moves 10 units takes it 10
        // units along.
        const VECTOR back = PlayerBack(1);
        const VECTOR r{prev.x - back.x, prev.y - back.y, prev.z - back.z};
        const VECTOR sNew{q.x - player.x, q.y - player.y, q.z - player.z};
        pose->position = {player.x + r.x + (sNew.x - r.x) * t, player.y + r.y + (sNew.y - r.y) * t,
                          player.z + r.z + (sNew.z - r.z) * t};
    }
    ANGLE3 a{Blend(previous->angle.x, pose->angle.x, t), Blend(previous->angle.y, pose->angle.y, t),
             Blend(previous->angle.z, pose->angle.z, t)};
    a.x = AdjustAngle(s.lookPitch, a.x, s.pitchLimit);
    a.y = AdjustAngle(s.lookYaw, a.y, s.yawLimit);
    pose->angle = a;
    // Comes last because it reads the blended position and replaces it; the angles stay as
    // blended.
    if (s.sweep) BlendSweep(pose, previous);
}

// Works like the orbit smoothing with a much wider snap band and no step limit, so the camera
// follows input closely.
void AdjustFree(TaskWork* pose, const TaskWork* previous, CameraAdjustWork* work) {
    const float distance = SmoothedDistance(pose, previous);
    CamWork.angle.y = SmoothYaw(previous->angle.y, pose->angle.y, &work->yawStep, {512, 512, 0});
    CamWork.angle.x = SmoothAngle(previous->angle.x, pose->angle.x, &work->pitchStep, {512, 512, 0});
    const VECTOR p = PlayerPosition();
    CamWork.target = {p.x, p.y + CameraPlayerSecondHeight(), p.z};
    CamWork.distance = distance;
    CamWork.angle.z = 0;
    CameraApplyPoseKind(pose, kCameraPoseLookAt);
}

// The order is the adjust index. Rows 2 and 4 repeat 1 and 3 with the first frame skipped, and
// rows 6 to 26 share one function that finds its own row in kTimedBlends, so the two tables must
// keep the same numbering.
const CameraAdjustRow kAdjustTable[kCameraAdjustRowCount] = {
    {0, AdjustNone},          {0, AdjustOrbit},    {kSkipFirst, AdjustOrbit}, {0, AdjustPath},
    {kSkipFirst, AdjustPath}, {0, AdjustBlend120}, {0, AdjustTimed},          {0, AdjustTimed},
    {0, AdjustTimed},         {0, AdjustTimed},    {0, AdjustTimed},          {0, AdjustTimed},
    {0, AdjustTimed},         {0, AdjustTimed},    {0, AdjustTimed},          {0, AdjustTimed},
    {0, AdjustTimed},         {0, AdjustTimed},    {0, AdjustTimed},          {0, AdjustTimed},
    {0, AdjustTimed},         {0, AdjustTimed},    {0, AdjustTimed},          {0, AdjustTimed},
    {0, AdjustTimed},         {0, AdjustTimed},    {0, AdjustTimed},          {0, AdjustFree},
};

} // namespace

const CameraAdjustRow* CameraAdjustRowAt(int32_t n) {
    return n >= 0 && n < kCameraAdjustRowCount ? &kAdjustTable[n] : nullptr;
}

// Relies on the odd timed rows being those with the sweep flag set: 11 gives 1, 16 gives 0.
// Changing a flag in kTimedBlends needs the matching change here.
int32_t CameraAdjustSkipsFollow(int32_t adjust) {
    if (adjust == CameraAdjustHandOver) return 1;
    return adjust >= CameraAdjustBlend120 && adjust <= 25 && (adjust & 1) != 0 ? 1 : 0;
}
