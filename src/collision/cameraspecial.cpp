/*
 * Works out camera poses for special jobs: preset, boss, near follow, look-around, first-person,
 * replay and recorded-path views. A mode function runs each frame and leaves a position with a
 * target or angles in CameraWork, which the pose kind turns into the pose on screen. State that
 * lasts between frames sits in the g_ records; several rows reset theirs when param->frames is 0,
 * while a preset phase restarts through CameraSetPresetPhase. CameraPoint feeds the preset and
 * first-person rows, the two follow setters feed the boss rows. Easing starts from the last stored
 * pose, so a row computes, then sweeps, then stores.
 */
#include "collision/cameraspecial.h"

#include "angleutil.h"
#include "bosses/bossstate.h"
#include "collision/camera.h"
#include "collision/cameraareas.h"
#include "collision/camerafree.h"
#include "collision/cameramodes.h"
#include "collision/landsweep.h"
#include "content/camerapaths.h"
#include "gamestate.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/player.h"
#include "player/playerframe.h"
#include "player/playerwork.h"
#include "soundqueue.h"

#include <algorithm>
#include <cmath>

// The meaning of words follows the preset phase. In the pose list words[0] is the table of poses
// and words[1] their count; in the pad orbit words[0] is the point to circle and words[1] the
// place that receives the camera position. Nothing marks which kind is stored, so the words and
// the phase must be changed together.
CameraPointRecord CameraPoint = {};

namespace {

VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

VECTOR Scale(const VECTOR& a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}

// part 0 gives from and part 1 gives to, with no clamp. Called each frame on its own result it
// eases: at 0.2 a gap of 10 becomes 8, then 6.4.
VECTOR Toward(const VECTOR& from, const VECTOR& to, float part) {
    return Add(from, Scale(Sub(to, from), part));
}

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

float Horizontal(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The cast wraps the difference to the shorter way round a 65536-unit turn: from 0xF000 to 0x1000
// is -57344, which becomes 8192.
int16_t Diff16(int32_t from, int32_t to) {
    return static_cast<int16_t>(to - from);
}

const PadRecord& Pad(int n) {
    return PlayerPads[n];
}

bool OnGround(const TaskWork* w) {
    return (w->flags & kTaskWorkGroundMask) != 0;
}

// Row 49 ----------------------------------------------------------------------------------------------------

struct PresetOffsets {
    VECTOR camera;
    VECTOR target;
};
// Indexed by CameraWork state and given in the frame of CameraPoint.angles. State 0 puts its
// target 1000 ahead, so it looks along a direction; states 1 and 2 look at a point 20 above
// CameraPoint.a from behind.
const PresetOffsets kPresetTable[3] = {
    {{0.0f, 15.0f, 10.0f}, {0.0f, 0.0f, 1000.0f}},
    {{0.0f, 30.0f, -80.0f}, {0.0f, 20.0f, 0.0f}},
    {{0.0f, 70.0f, -200.0f}, {0.0f, 20.0f, 0.0f}},
};
constexpr VECTOR kPresetOffsetCharacter7{0.0f, 20.0f, 15.0f};
constexpr int32_t kCharacter7 = kCharacterDunmo;
constexpr float kPresetEase = 0.2f;
constexpr float kPresetRise = 0.5f;
constexpr uint32_t kPresetUp = 0x10, kPresetDown = 0x20;
constexpr uint8_t kPresetWrapPending = 0xFF; // stepped down from state 0: state 1 next frame
// Both counted from the end of the pose list: 10 frames of holding, then blending until frame
// count + 70.
constexpr int32_t kPoseHold = 10, kPoseBlendEnd = 70;
constexpr float kPoseBlend = 0.05f;
constexpr uint32_t kOrbitHold = 0x8, kOrbitOut = 0x20000, kOrbitIn = 0x10000;
constexpr float kOrbitStep = 2.0f, kOrbitNearest = 5.0f;
// Compared after the stick is multiplied by 256, so a raw stick of 19 (4864) is ignored and 20
// (5120) turns.
constexpr int32_t kStickDeadZone = 5000;

struct PresetState {
    // The pose stored last frame, after the sweep. The next ease starts here, so each phase that
    // may hand over to the preset view has to keep it current.
    VECTOR previousCamera;
    VECTOR previousTarget;
    // Grows by 0.5 a frame in state 1 while CameraPoint.b.x is not 0 and drops to 0 there once it
    // is; states 0 and 2 leave it as it stands and still add it.
    float extraHeight;
    // Not reset when the row starts: it changes through CameraSetPresetPhase or at the end of the
    // pose list.
    int32_t phase;
    int32_t frame;
};
PresetState g_preset = {};

// Past the dead zone the result is four times the stick: 100 gives 25600 / 64 = 400 angle units a
// frame.
int32_t StickTurn(int16_t stick) {
    const int32_t v = stick * 256;
    return v > kStickDeadZone || v < -kStickDeadZone ? v / 64 : 0;
}

// The preset view of `state` before easing.
void PresetView(int32_t state, VECTOR* camera, VECTOR* target) {
    // state indexes the table directly, so it must be 0 to 2.
    const PresetOffsets& row = kPresetTable[state];
    VECTOR camOffset = row.camera;
    if (state == 0 && GetCurrentCharacter() == kCharacter7) camOffset = kPresetOffsetCharacter7;
    VECTOR targetOffset = row.target;
    // State 0 adds a quarter of the look height to the camera; the target does not get it in any
    // state.
    const float look = CameraPlayerLookHeight() * (state == 0 ? 0.25f : 1.0f);
    *camera = {CameraPoint.a.x, CameraPoint.a.y + look + g_preset.extraHeight, CameraPoint.a.z};
    *target = CameraPoint.a;
    CameraTurnVector(&CameraPoint.angles, &camOffset);
    CameraTurnVector(&CameraPoint.angles, &targetOffset);
    *camera = Add(*camera, camOffset);
    *target = Add(*target, targetOffset);
}

// Eases from the stored pose to the preset, sweeps the move, stores the result and then lets the
// buttons pick the state for the next frame.
void PresetViewStep() {
    PresetState& s = g_preset;
    // Also catches the pending value 0xFF. Stepping down therefore runs 2, 1, 0 and then back to
    // 1, while stepping up runs 0, 1, 2, 0.
    if (CamWork.state > 2) CamWork.state = 1;
    const int32_t state = CamWork.state;
    if (state == 1) s.extraHeight = CameraPoint.b.x == 0.0f ? 0.0f : s.extraHeight + kPresetRise;
    VECTOR camera, target;
    PresetView(state, &camera, &target);
    // State 0 sits rigidly on its point, and only its target eases.
    if (state != 0) camera = Toward(s.previousCamera, camera, kPresetEase);
    target = Toward(s.previousTarget, target, kPresetEase);
    CamWork.angle.z = 0;
    const VECTOR unswept = camera;
    // The sweep starts from the pose on screen rather than from the stored previous camera.
    const VECTOR previous = CameraTaskWork->position;
    CameraFollowSweep(&previous, &camera);
    const TaskWork* player = CameraPlayerWork();
    // A sweep can push the camera out sideways, farther from the player than was asked. State 1
    // then takes back the unswept x and z but keeps the swept height.
    if (state == 1 && player != nullptr &&
        Horizontal(camera, player->position) > Horizontal(unswept, player->position)) {
        camera.x = unswept.x;
        camera.z = unswept.z;
    }
    CamWork.position = camera;
    CamWork.target = target;
    s.previousCamera = camera;
    s.previousTarget = target;
    const uint32_t pressed = Pad(0).pressed;
    if ((pressed & kPresetUp) != 0) CamWork.state = CamWork.state >= 2 ? 0 : CamWork.state + 1;
    if ((pressed & kPresetDown) != 0)
        CamWork.state = CamWork.state == 0 ? kPresetWrapPending : CamWork.state - 1;
}

// With 30 poses, frames 0 to 30 play the table, 31 to 40 hold the last pose, and 41 to 100 close
// 5% of the gap to preset 1 each frame; frame 100 hands over to the preset view. A null table
// counts as 0 poses, so the hold and the blend still run from the current pose.
void PresetPoseList() {
    PresetState& s = g_preset;
    if (s.frame == 0) CameraSetAdjust(0);
    CameraSetPoseKind(kCameraPoseLookAt);
    const auto* poses = static_cast<const float*>(CameraPoint.words[0].p);
    const int32_t count = poses != nullptr ? CameraPoint.words[1].i : 0;
    const int32_t f = s.frame++;
    if (count > 0 && f <= count) {
        // The table holds count poses: its last one stands for the frame after it.
        const float* pose = poses + 6 * std::min(f, count - 1);
        CamWork.position = {pose[0], pose[1], pose[2]};
        CamWork.target = {pose[3], pose[4], pose[5]};
    } else if (f > count + kPoseHold) {
        VECTOR camera, target;
        PresetView(1, &camera, &target);
        CamWork.position = Toward(CamWork.position, camera, kPoseBlend);
        CamWork.target = Toward(CamWork.target, target, kPoseBlend);
    }
    // Stored in each frame, so that the preset view eases on from the last blended pose instead of
    // jumping.
    s.previousCamera = CamWork.position;
    s.previousTarget = CamWork.target;
    CamWork.angle.z = 0;
    if (f >= count + kPoseBlendEnd) {
        s.phase = kCameraPresetView;
        CamWork.state = 1;
    }
}

// Circles the point in words[0] by the second pad. The first frame takes distance and angles from
// the pose on screen so the orbit starts near it; without a point the distance is 50 and the
// target stays as it was.
void PresetPadOrbit() {
    PresetState& s = g_preset;
    const auto* point = static_cast<const VECTOR*>(CameraPoint.words[0].p);
    auto* out = static_cast<VECTOR*>(CameraPoint.words[1].p);
    if (s.frame++ == 0) {
        CameraSetAdjust(0);
        CamWork.distance = point != nullptr ? CameraDistance(CameraTaskWork->position, *point) : 50.0f;
        CamWork.angle = CameraTaskWork->angle;
    }
    CameraSetPoseKind(kCameraPoseOrbit);
    if (point != nullptr) CamWork.target = *point;
    CamWork.angle.z = 0;
    const PadRecord& pad = Pad(1);
    // The stick and the two distance buttons count only while this button is held.
    if ((pad.held & kOrbitHold) != 0) {
        CamWork.angle.y += StickTurn(pad.stickX);
        CamWork.angle.x += StickTurn(pad.stickY);
        if ((pad.held & kOrbitOut) != 0) CamWork.distance += kOrbitStep;
        if ((pad.held & kOrbitIn) != 0) CamWork.distance -= kOrbitStep;
    }
    CamWork.distance = std::fmax(CamWork.distance, kOrbitNearest);
    // Applied here and not left to the camera task, because the position handed out below must be
    // the one that belongs to this frame's angles and distance.
    CameraApplyPoseKind(CameraTaskWork, kCameraPoseOrbit);
    if (out != nullptr) *out = CameraTaskWork->position;
}

// Boss rows
// ----------------------------------------------------------------------------------------------------

struct BossCameraState {
    VECTOR targetOffset;
    VECTOR cameraOffset;
    // acceleration limits how much the angular speed may change in a frame, speed limits the
    // angular speed itself; both are indexed x, y, z.
    int32_t acceleration[3];
    int32_t speed[3];
    // Largest move in a frame: index 0 serves both x and z, index 1 serves y.
    float clamp[3];
    VECTOR wanted; // the offset point
};
constexpr VECTOR kBossCameraOffset{0.0f, 15.0f, 30.0f};
constexpr int32_t kBossAcceleration = 72;
constexpr int32_t kBossSpeed = 509;
constexpr float kBossClamp[3] = {2.5f, 1.5f, 0.0f};
constexpr float kBossPlaceDistance = 30.0f, kBossPlaceHeight = 15.0f;
// Repeats the default constants above, so the boss rows work before any setter has run. Change
// both together.
BossCameraState g_boss = {{}, kBossCameraOffset, {72, 72, 72}, {509, 509, 509}, {2.5f, 1.5f, 0.0f}, {}};

// limit must not be negative, since std::clamp needs its low bound at or below its high one. This
// binds the values passed to CameraSetFollowVectors too.
int32_t ClampAbs(int32_t v, int32_t limit) {
    return std::clamp(v, -limit, limit);
}

// Turns toward the target with a limited angular speed. The yaw runs from the target to the
// camera, and the roll wants its own present value, so any roll speed just dies away.
void BossTurn() {
    const VECTOR& c = CamWork.position;
    const VECTOR& t = CamWork.target;
    const int32_t wanted[3] = {-CameraAtan2(c.y - t.y, Horizontal(c, t)), CameraAtan2(c.x - t.x, c.z - t.z),
                               CamWork.angle.z};
    int32_t* angle[3] = {&CamWork.angle.x, &CamWork.angle.y, &CamWork.angle.z};
    int32_t* speed[3] = {&CamWork.angularSpeed.x, &CamWork.angularSpeed.y, &CamWork.angularSpeed.z};
    for (int i = 0; i < 3; ++i) {
        // The wanted speed is a quarter of the remaining angle. With the defaults, 8192 units to
        // go ask for 2048, but the speed rises by 72 a frame (72, 144, 216) up to 509; close in,
        // 400 to go ask for 100, which slows the turn before it arrives.
        const int32_t d = Diff16(*angle[i], wanted[i]);
        *speed[i] += ClampAbs(d / 4 - *speed[i], g_boss.acceleration[i]);
        *speed[i] = ClampAbs(*speed[i], g_boss.speed[i]);
        *angle[i] += *speed[i];
    }
}

// The offset point: the camera offset turned by the pitch and the camera's yaw, from player 1.
void BossPlace(bool levelOnly) {
    // Not checked for null here: callers must have passed BossReady.
    const TaskWork* player = CameraPlayerWork();
    int32_t pitch = 0;
    // In the air the pitch stays 0, so a jump does not swing the camera offset. On the ground it
    // is the slope from the player to the target, and levelOnly drops it when the target is higher
    // than the player.
    if (OnGround(player)) {
        const VECTOR& t = CamWork.target;
        pitch = CameraAtan2(t.y - player->position.y, Horizontal(t, player->position));
        if (levelOnly && pitch >= 0) pitch = 0;
    }
    VECTOR v = g_boss.cameraOffset;
    CameraTurn(&v, "YX", CamWork.angle.y, pitch, 0);
    g_boss.wanted = Add(player->position, v);
}

// Each axis is limited by itself. With the default 2.5 a gap of 10 in x closes in four frames, and
// a gap inside the limit closes at once. The limits must not be negative.
void BossMove() {
    const VECTOR d = Sub(g_boss.wanted, CamWork.position);
    const float cx = g_boss.clamp[0], cy = g_boss.clamp[1];
    CamWork.clampedMove = {std::clamp(d.x, -cx, cx), std::clamp(d.y, -cy, cy), std::clamp(d.z, -cx, cx)};
    CamWork.position = Add(CamWork.position, CamWork.clampedMove);
}

bool BossReady() {
    return BossState.trackedBoss != nullptr && CameraPlayerWork() != nullptr && CameraTaskWork != nullptr;
}

// Keeps the pose on screen (copy pose) while there is no boss to follow.
void HoldPose() {
    if (CameraTaskWork == nullptr) return;
    CamWork.position = CameraTaskWork->position;
    CamWork.angle = CameraTaskWork->angle;
}

// Row 63 ----------------------------------------------------------------------------------------------------

constexpr int32_t kLookDownLevel = 8, kLookDownAct = 2;
constexpr float kLookDownMinX = -5400.0f, kLookDownMinY = -3900.0f;
constexpr int32_t kLookDownYaw = -18204, kLookDownPitch = -3276;
constexpr float kNearSweepRadius = 14.0f;
constexpr float kNearTargetEase = 0.16f, kNearSpeedLead = 16.0f;
constexpr float kNearMin = 18.0f, kNearMax = 22.0f;

// The radius-14 sweep from the camera task's position shifted by 4 x the player's push vector.
void NearSweep(VECTOR* camera) {
    // The sweep starts off the task's position by the shift, and a contact point is moved back by
    // the same amount. Without contact the camera stays exactly as asked.
    const PlayerWork* pw = GetPlayerWork(0);
    const VECTOR shift = pw != nullptr ? Scale(pw->pushOut, 4.0f) : VECTOR{0.0f, 0.0f, 0.0f};
    VECTOR start = Add(CameraTaskWork->position, shift);
    VECTOR move = Sub(*camera, start);
    if (SweepSphereOnLand(&start, &move, nullptr, kNearSweepRadius) != 0)
        *camera = Sub(Add(start, move), shift);
}

// Rows 64 and 76
// -----------------------------------------------------------------------------------------------

constexpr int32_t kLookStep = 364;
// Just under 89 degrees, so the view stops short of straight up or down; at 364 units (about 2
// degrees) a step it takes 45 frames from level.
constexpr int32_t kLookPitchLimit = 16201;
constexpr float kLookSweepRadius = 4.0f;

// The angles are relative to the player's facing. The offset is chosen on the first frame and kept
// while the row runs.
struct LookState {
    int32_t pitch;
    int32_t yaw;
    VECTOR offset;
};
LookState g_look = {};

// The player's yaw counts the other way and from a quarter turn off: a yaw of 0x4000 becomes 0
// here.
ANGLE3 PlayerTurn(const TaskWork* player) {
    return {player->angle.x, 0x4000 - player->angle.y, player->angle.z};
}

// Shared by rows 64 and 76. The first frame sweeps from the player's point along the open offset;
// on contact the nearer blocked offset is used from then on, even if the space opens later.
void LookStep(CameraParam* param, const VECTOR& open, const VECTOR& blocked, bool stick) {
    const TaskWork* player = CameraPlayerWork();
    if (player == nullptr || CameraTaskWork == nullptr) return;
    const VECTOR eye = CameraPlayerPoint();
    const ANGLE3 turn = PlayerTurn(player);
    if (param->frames == 0) {
        g_look.pitch = 0;
        g_look.yaw = 0;
        VECTOR start = eye;
        VECTOR move = open;
        CameraTurnVector(&turn, &move);
        g_look.offset = CameraSweep(&start, &move, nullptr, kLookSweepRadius) != 0 ? blocked : open;
    }
    VECTOR offset = g_look.offset;
    CameraTurnVector(&turn, &offset);
    VECTOR camera = Add(eye, offset);
    if (stick) {
        const PadRecord& pad = Pad(0);
        // Any deflection gives one fixed step, however far the stick is pushed. Pitch is limited
        // below, yaw may go round freely.
        if (pad.stick2Y > 0) g_look.pitch += kLookStep;
        if (pad.stick2Y < 0) g_look.pitch -= kLookStep;
        if (pad.stick2X < 0) g_look.yaw += kLookStep;
        if (pad.stick2X > 0) g_look.yaw -= kLookStep;
        g_look.pitch = std::clamp(g_look.pitch, -kLookPitchLimit, kLookPitchLimit);
    }
    // The half turn is needed because CameraWork's yaw points from the target back to the camera,
    // as in BossTurn.
    CamWork.angle = {g_look.pitch, g_look.yaw + 0x4000 - player->angle.y + 0x8000, 0};
    const VECTOR previous = CameraTaskWork->position;
    CameraFollowSweep(&previous, &camera);
    CamWork.position = camera;
}

// Row 65 ----------------------------------------------------------------------------------------------------

constexpr float kFirstPersonAhead = 2.0f;
constexpr int32_t kFirstPersonLimit = 0x2000;
// Compared with pitch and yaw movement added together, in angle units a frame.
constexpr int32_t kFirstPersonSoundMove = 50;
constexpr int32_t kFirstPersonSound = 197;
constexpr float kFirstPersonRate = 256.0f * 0.0000625f * 65536.0f / 360.0f;

// The position is fixed on the first frame, while CameraPoint.angles are read again each frame:
// turning the point turns the view, moving it does nothing until the row restarts.
struct FirstPersonState {
    int32_t pitch;
    int32_t yaw;
    VECTOR position;
};
FirstPersonState g_first = {};

// Rows 69 to 72
// ----------------------------------------------------------------------------------------------

constexpr float kReplayRate = 0.011111111f; // 1 / 90
constexpr int32_t kReplayFrames = 90;
constexpr float kReplayNear = 20.0f;
constexpr int32_t kReplayDefaultRow = 4, kReplayDefaultAdjust = 23;
int32_t g_replayCount = 0;

int32_t ReplayHandOverRow(int32_t row) {
    switch (row) {
    case 70:
        return 5;
    case 71:
        return 6;
    case 72:
        return 7;
    default:
        return kReplayDefaultRow;
    }
}

// Row 75 ----------------------------------------------------------------------------------------------------

constexpr uint32_t kPathNext = 0x4, kPathRestart = 0x2, kPathFaster = 0x10, kPathSlower = 0x20;
constexpr float kPathSpeedStep = 0.05f, kPathSpeedMin = 0.05f, kPathSpeedMax = 1.0f;

// time counts in keys and speed in keys a frame: 3.25 lies a quarter of the way from key 3 to key
// 4.
struct PathPlayerState {
    uint32_t index;
    float time;
    float speed;
};
PathPlayerState g_pathPlayer = {};

// Goes the shorter way across the wrap. From 28672 to -28672 the difference is 8192, so halfway
// gives 32768; the result may leave the 16-bit range and still be the right angle.
int32_t LerpAngle(int16_t a, int16_t b, float t) {
    return a + static_cast<int32_t>(static_cast<float>(Diff16(a, b)) * t);
}

} // namespace

// Zeroing the frame makes the pose list and the pad orbit set themselves up again, even if the
// phase is the one already running.
void CameraSetPresetPhase(int32_t phase) {
    g_preset.phase = phase;
    g_preset.frame = 0;
}

int32_t CameraGetPresetPhase() {
    return g_preset.phase;
}

void CamModePreset(CameraParam* param) {
    const TaskWork* player = CameraPlayerWork();
    if (player == nullptr || CameraTaskWork == nullptr) return;
    PresetState& s = g_preset;
    if (param->frames == 0) {
        CamWork.state = 1;
        // The first ease starts at the player, so the camera moves out to its preset over several
        // frames.
        s.previousCamera = CameraPlayerPoint();
        s.previousTarget = player->position;
        s.extraHeight = 0.0f;
    }
    switch (s.phase) {
    case kCameraPresetPoseList:
        PresetPoseList();
        break;
    case kCameraPresetPadOrbit:
        PresetPadOrbit();
        break;
    default:
        CameraSetPoseKind(kCameraPoseLookAt);
        PresetViewStep();
        break;
    }
}

// Null restores a default. This also resets the limits, so a caller that wants its own must call
// CameraSetFollowVectors afterwards.
void CameraSetTargetOffset(const VECTOR* offset, const VECTOR* params) {
    g_boss.targetOffset = offset != nullptr ? *offset : VECTOR{0.0f, 0.0f, 0.0f};
    g_boss.cameraOffset = params != nullptr ? *params : kBossCameraOffset;
    CameraSetFollowVectors(nullptr, nullptr, nullptr);
}

void CameraSetFollowVectors(const int32_t acceleration[3], const int32_t speed[3], const float clamp[3]) {
    for (int i = 0; i < 3; ++i) {
        g_boss.acceleration[i] = acceleration != nullptr ? acceleration[i] : kBossAcceleration;
        g_boss.speed[i] = speed != nullptr ? speed[i] : kBossSpeed;
        g_boss.clamp[i] = clamp != nullptr ? clamp[i] : kBossClamp[i];
    }
}

// Seated by subState 0 rather than by the frame count, so clearing subState seats the camera anew.
void CamModeBossPlace(CameraParam*) {
    if (!BossReady()) {
        HoldPose();
        return;
    }
    const TaskWork* player = CameraPlayerWork();
    const VECTOR& boss = BossState.trackedBoss->position;
    if (CamWork.subState == 0) {
        // Flat direction from the boss through the player, which puts the player between boss and
        // camera. With the boss at z -100 and the player at the origin, the camera lands at (0,
        // 15, 30). If both share x and z, +z stands in.
        VECTOR away{player->position.x - boss.x, 0.0f, player->position.z - boss.z};
        const float h = Length(away);
        away = h > 0.0f ? Scale(away, 1.0f / h) : VECTOR{0.0f, 0.0f, 1.0f};
        CamWork.position = {player->position.x + away.x * kBossPlaceDistance,
                            player->position.y + kBossPlaceHeight,
                            player->position.z + away.z * kBossPlaceDistance};
        CamWork.target = boss;
        CamWork.angle = {0, CameraAtan2(CamWork.position.x - boss.x, CamWork.position.z - boss.z), 0};
        CamWork.angularSpeed = {0, 0, 0};
        CamWork.subState = 1;
        return;
    }
    // Off the ground the view turns to the player instead of the boss. Placing comes before
    // turning here, so the offset uses last frame's yaw.
    CamWork.target = Add(OnGround(player) ? boss : player->position, g_boss.targetOffset);
    BossPlace(true);
    BossMove();
    BossTurn();
}

// Ignores the target offset and lets the pitch go positive when the boss is higher. Turning first
// means the offset uses this frame's yaw.
void CamModeBossFace(CameraParam*) {
    if (!BossReady()) {
        HoldPose();
        return;
    }
    CamWork.target = BossState.trackedBoss->position;
    BossTurn();
    BossPlace(false);
    BossMove();
}

void CamModeBossOffset(CameraParam*) {
    if (!BossReady()) {
        HoldPose();
        return;
    }
    CamWork.target = Add(BossState.trackedBoss->position, g_boss.targetOffset);
    BossTurn();
    BossPlace(true);
    BossMove();
}

// Has no first-frame setup: it carries on from the position and target the previous row left.
void CamModeNearFollow(CameraParam*) {
    TaskWork* player = CameraPlayerWork();
    if (player == nullptr || CameraTaskWork == nullptr) return;
    const VECTOR& p = player->position;
    const GameStateWords& gs = GetGameState();
    VECTOR camera;
    if (gs.level == kLookDownLevel && gs.act == kLookDownAct && p.x > kLookDownMinX && p.y > kLookDownMinY) {
        CameraTaskWork->subMode = 1;
        // 20 at rest and 6 more per unit of speed, so a speed of 5 gives 50. v has length 1, and
        // the target mirrors the camera through the player, which keeps the player on the line of
        // sight.
        const float distance = 6.0f * Length(CameraPlayerSpeed()) + 20.0f;
        const VECTOR v{hxSin(kLookDownYaw) * hxCos(kLookDownPitch), hxSin(kLookDownPitch),
                       hxCos(kLookDownYaw) * hxCos(kLookDownPitch)};
        camera = Add(p, Scale(v, distance));
        CamWork.target = Sub(p, Scale(v, distance));
    } else {
        CameraTaskWork->subMode = 0;
        const PlayerWork* pw = GetPlayerWork(0);
        VECTOR lead = pw != nullptr ? pw->localSpeed : VECTOR{0.0f, 0.0f, 0.0f};
        LocalToWorldVector(player, &lead);
        // Aims ahead by 16 frames of the player's own speed, closing 16% of the gap each frame so
        // that a sudden turn does not jerk the view.
        CamWork.target = Toward(CamWork.target, Add(p, Scale(lead, kNearSpeedLead)), kNearTargetEase);
        VECTOR away = Sub(CamWork.position, p);
        const float d = Length(away);
        away = d > 0.0f ? Scale(away, 1.0f / d) : VECTOR{0.0f, 0.0f, 1.0f};
        // Keeps last frame's direction from the player and corrects just the distance, to 18 at
        // least and 22 at most.
        camera = Add(p, Scale(away, std::clamp(d, kNearMin, kNearMax)));
        if (OnGround(player)) {
            const VECTOR speed = CameraPlayerSpeed();
            // 1 when standing still, falling to 0 at a horizontal speed of 1. At 0.25 the extra
            // step is 2.25 up and -45 in z before the turn.
            const float w = std::fmax(0.0f, 1.0f - std::sqrt(speed.x * speed.x + speed.z * speed.z));
            VECTOR step{0.0f, 3.0f * w, -60.0f * w};
            CameraTurn(&step, "YX", -CameraTaskWork->angle.y - 0x4000, -CameraTaskWork->angle.x, 0);
            camera = Add(camera, step);
        }
    }
    // The areas push first and the sweep comes last, so a pushed position is still tested against
    // the land.
    CameraApplyPushAreas(&camera);
    NearSweep(&camera);
    CamWork.position = camera;
}

void CamModeLookAround(CameraParam* param) {
    LookStep(param, {0.0f, 10.0f, -10.0f}, {0.0f, 10.0f, 0.2f}, true);
}

void CamModeShoulder(CameraParam* param) {
    LookStep(param, {0.0f, 3.0f, -20.0f}, {0.0f, 3.0f, -3.0f}, false);
}

void CamModeFirstPerson(CameraParam* param) {
    FirstPersonState& s = g_first;
    if (param->frames == 0) {
        s.pitch = 0;
        s.yaw = 0;
        VECTOR ahead{0.0f, 0.0f, kFirstPersonAhead};
        CameraTurnVector(&CameraPoint.angles, &ahead);
        s.position = Add(CameraPoint.a, ahead);
    }
    const PadRecord& pad = Pad(0);
    const int32_t pitch = std::clamp(s.pitch - static_cast<int32_t>(pad.stickY * kFirstPersonRate),
                                     -kFirstPersonLimit, kFirstPersonLimit);
    const int32_t yaw = std::clamp(s.yaw - static_cast<int32_t>(pad.stickX * kFirstPersonRate),
                                   -kFirstPersonLimit, kFirstPersonLimit);
    // Measured after the limits, so the sound also stops when the stick is held against one.
    if (std::abs(pitch - s.pitch) + std::abs(yaw - s.yaw) > kFirstPersonSoundMove)
        PlaySE(kFirstPersonSound, nullptr, 1, 0);
    else
        StopSE(kFirstPersonSound);
    s.pitch = pitch;
    s.yaw = yaw;
    const ANGLE3& r = CameraPoint.angles;
    CamWork.position = s.position;
    CamWork.angle = {r.x + s.pitch, r.y + s.yaw + 0x8000, r.z};
}

// Moves the camera along the recorded history toward the player for up to 90 frames, then selects
// the matching follow row. If the camera already is within 20 of the player's point, that happens
// on the first frame.
void CamModeReplay(CameraParam* param) {
    if (CameraPlayerWork() == nullptr) return;
    if (param->frames == 0) g_replayCount = 0;
    const int32_t n = g_replayCount;
    const float t = static_cast<float>(n) * kReplayRate;
    // Frame 0 leaves the position alone. Later b falls from 49 toward 0: at n = 45, t is 0.5, b is
    // 24.5 and k is 25.
    if (t > 0.0f) {
        const float b = 49.0f - 49.0f * t;
        // The ring holds 50 entries: k and k + 1 stay within 1..50.
        const int32_t k = std::clamp(static_cast<int32_t>(std::floor(b)) + 1, 1, kCameraRingLength - 1);
        const VECTOR& ek = *CameraHistoryGet(k);
        const VECTOR& ek1 = *CameraHistoryGet(k + 1);
        const VECTOR p = Add(ek, Scale(Sub(ek1, ek), b - static_cast<float>(k)));
        // t also serves as the ease share, so the camera leaves its old place slowly and is held
        // close to the history near the end.
        CamWork.position = Toward(CamWork.position, p, t);
    }
    const VECTOR eye = CameraPlayerPoint();
    CamWork.target = eye;
    g_replayCount = n + 1;
    if (CameraDistance(CamWork.position, eye) < kReplayNear || g_replayCount >= kReplayFrames) {
        // Must be read before CameraForceMode, which changes the row.
        const int32_t row = CameraGetModeIndex();
        const int32_t next = ReplayHandOverRow(row);
        CameraForceMode(next);
        if (next == kReplayDefaultRow) CameraSetAdjust(kReplayDefaultAdjust);
    }
}

void CamModePathPlayer(CameraParam* param) {
    const GameStateWords& gs = GetGameState();
    const CameraRecordedPathList* list = GetRecordedCameraPaths(gs.level, gs.act);
    // With nothing recorded for this level and act the row gives the camera back instead of
    // holding it.
    if (list == nullptr || list->count == 0 || list->paths == nullptr) {
        CameraRestore();
        return;
    }
    PathPlayerState& s = g_pathPlayer;
    if (param->frames == 0) s = {0, 0.0f, kPathSpeedMax};
    const uint32_t pressed = Pad(0).pressed;
    if ((pressed & kPathNext) != 0) {
        s.time = 0.0f;
        s.index = (s.index + 1) % list->count;
    }
    if ((pressed & kPathFaster) != 0) s.speed = std::fmin(s.speed + kPathSpeedStep, kPathSpeedMax);
    if ((pressed & kPathSlower) != 0) s.speed = std::fmax(s.speed - kPathSpeedStep, kPathSpeedMin);
    if ((pressed & kPathRestart) != 0) s.time = 0.0f;
    // The list is looked up each frame and may be shorter than the one the index was chosen for.
    if (s.index >= list->count) s.index = 0;
    const CameraRecordedPath& path = list->paths[s.index];
    s.time += s.speed;
    // Past the end the path starts over, so playback loops.
    if (s.time < 0.0f || s.time > path.endTime) s.time = 0.0f;
    if (path.keys == nullptr || path.keyCount == 0) return;
    const uint32_t last = path.keyCount - 1;
    // i stops one short of the last key so that j is its neighbour. With 10 keys and time 9.6, i
    // is 8, j is 9 and f clamps to 1, which rests on the last key; with a single key both are 0.
    const uint32_t i = std::min(static_cast<uint32_t>(s.time), last > 0 ? last - 1 : 0);
    const uint32_t j = std::min(i + 1, last);
    const float f = std::clamp(s.time - static_cast<float>(i), 0.0f, 1.0f);
    const CameraPathKey& a = path.keys[i];
    const CameraPathKey& b = path.keys[j];
    CamWork.position = Toward(a.position, b.position, f);
    CamWork.angle = {LerpAngle(a.angleX, b.angleX, f), LerpAngle(a.angleY, b.angleY, f),
                     LerpAngle(a.angleZ, b.angleZ, f)};
}
