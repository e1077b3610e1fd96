/*
 * Holds the camera's mode table and the per-frame steps of its follow, orbit, fixed and look-at
 * rows. A step reads the setting's parameters, the pads and the pose on screen (CameraTaskWork)
 * and leaves the wanted pose in CamWork; the row's pose kind tells which CamWork fields make up
 * that pose. The follow steps begin at the stored position, build a new one and run it through
 * collision before storing it. Several steps keep state in file-level records that they set up
 * when param->frames is 0, so a newly selected row has to start at frame 0 or it carries on with
 * old values.
 */
#include "collision/cameramodes.h"

#include "angleutil.h"
#include "bosses/bosscamera.h"
#include "collision/camera.h"
#include "collision/cameraadjust.h"
#include "collision/cameraareas.h"
#include "collision/camerafree.h"
#include "collision/camerainstalled.h"
#include "collision/cameraspecial.h"
#include "collision/gravity.h"
#include "collision/landsweep.h"
#include "gamestate.h"
#include "lib3d/geometry.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "minigames/minigamecamera.h"
#include "pad.h"
#include "player/playerwork.h"

#include <cmath>

namespace {

// A trigger counts as pressed above this value.
constexpr uint16_t kTriggerPressed = 128;
// Angles here are 16-bit, 65536 to a full turn, so this is about 20 degrees; a negative pitch
// looks down.
constexpr int32_t kFollowPitch = -3640;
// Within about 10 degrees of the wanted pitch the pull does nothing; outside it the pitch moves
// about 1 degree a frame.
constexpr int32_t kPitchPullBand = 1820;
constexpr int32_t kPitchPullStep = 182;
constexpr float kTargetEase = 0.1f;
constexpr float kSpeedLead = 8.0f;
constexpr float kTriggerStep = 2.0f;
constexpr float kNearHorizontal = 30.0f;

// Distances and pitch that steer FollowDistance and PitchPull. The distances are expected in the
// order minimum, near, far, maximum from small to large; `sideStep` lets CamFollowStep drift the
// camera while the player idles.
struct FollowLimits {
    float far, near, maximum, minimum;
    int32_t pitch;
    bool sideStep;
};
constexpr FollowLimits kFollowLimits{60.0f, 35.0f, 90.0f, 20.0f, kFollowPitch, false};

// The modes' private fields, one record as the modes share it.
struct ModeScratch {
    // 0 start, 1 player active, 2 player idle and camera left alone, 3 player idle but the camera
    // was steered or turned from a wall.
    int32_t phase;
    // Frames of automatic side steps still to do; positive steps like the left trigger, negative
    // like the right one, and it counts toward 0.
    int32_t autoTurn;
};
// Rows 16 to 19 and 42 to 44 share this record, so frame 0 of either has to reset the phase.
ModeScratch g_scratch = {};

const PadRecord& Pad1() {
    return PlayerPads[0];
}

bool LeftTrigger() {
    return Pad1().shoulderLevel1 > kTriggerPressed;
}

bool RightTrigger() {
    return Pad1().shoulderLevel2 > kTriggerPressed;
}

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

VECTOR Scale(const VECTOR& a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Moves the camera by (cos(a), 0, -sin(a)) x step, a the camera task's y angle.
void SideStep(VECTOR* c, float step) {
    // Without a camera task the angle is taken as 0, which makes the step run along x.
    const int32_t a = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
    c->x += hxCos(a) * step;
    c->z -= hxSin(a) * step;
}

// Triggers step the camera sideways and select the trigger blend.
void TriggerSideSteps(VECTOR* c) {
    // The two triggers are tested separately: held together their steps cancel out, yet the
    // trigger blend is still selected.
    if (LeftTrigger()) {
        SideStep(c, kTriggerStep);
        CameraAdjustOnTrigger();
    }
    if (RightTrigger()) {
        SideStep(c, -kTriggerStep);
        CameraAdjustOnTrigger();
    }
}

// Eases the target toward the player point led by the speed; on the first frame it jumps to the
// player's position (the follow family's first step).
void EaseFollowTarget() {
    // The first-frame jump is done by the callers before they get here; this function only eases.
    // With a speed of 2 along x the wanted point lies 16 ahead of the player point, and a target
    // 20 short of it moves 2 this frame.
    const VECTOR wanted = Add(CameraPlayerPoint(), Scale(CameraPlayerSpeed(), kSpeedLead));
    CamWork.target = Add(CamWork.target, Scale(Sub(wanted, CamWork.target), kTargetEase));
}

// The pitch pull toward `pitch`: the camera task's x angle moves toward it and the camera rises by the
// sine of the angle above it.
void PitchPull(VECTOR* c, int32_t pitch) {
    TaskWork* cam = CameraTaskWork;
    if (cam == nullptr || DiffAngleAbs(cam->angle.x, pitch) <= kPitchPullBand) return;
    // This writes the live camera task, not CamWork, so later reads of the task's pitch in the
    // same frame see the new angle.
    cam->angle.x = AdjustAngle(cam->angle.x, pitch, kPitchPullStep);
    // Uses the angle after the step. A level camera with pitch -3640 goes to -182, leaving 3458
    // (about 19 degrees), so it rises by about 0.33; a camera looking down too steeply sinks
    // instead.
    c->y += hxSin(cam->angle.x - pitch);
}

// The follow distance: beyond `far` the excess shrinks to 0.9; beyond `maximum` a sweep from the
// previous position decides between `minimum` (a wall close ahead) and `maximum`; below `near` the
// distance grows by 6 percent, at least `minimum`. The camera goes there on the line to the player and is
// kept 30 out horizontally while it is above the player.
void FollowDistance(VECTOR* c, const VECTOR& previous, const FollowLimits& limits) {
    const TaskWork* player = CameraPlayerWork();
    const VECTOR& p = player->position;
    VECTOR toPlayer = Sub(p, *c);
    float d = Length(toPlayer);
    VECTOR u{0.0f, 0.0f, 1.0f};
    // The direction needs a length to divide by. If the camera stands exactly on the player, the
    // horizontal view direction stands in for it, so the camera is put out behind its own view.
    if (d > 0.0f) {
        u = Scale(toPlayer, 1.0f / d);
    } else if (CameraTaskWork != nullptr) {
        const int32_t yaw = CameraTaskWork->angle.y;
        u = {-hxSin(yaw), 0.0f, -hxCos(yaw)};
    }
    if (d > limits.far) {
        // With far 60 a distance of 90 becomes 87. With maximum 90 the sweep below is reached only
        // from a distance of about 93.3 on, where the shrunk value passes 90.
        d = limits.far + (d - limits.far) * 0.9f;
        if (d > limits.maximum) {
            VECTOR start = previous;
            VECTOR line = Sub(p, previous);
            const float lineLength = Length(line);
            if (lineLength > 0.0f) line = Scale(line, 1.0f / lineLength);
            // A short probe from the previous position toward the player, longer vertically (20)
            // than horizontally (10). The sweep cuts `move` down at a contact, so its remaining
            // length tells how near the wall is.
            VECTOR move{line.x * 10.0f, line.y * 20.0f, line.z * 10.0f};
            const bool contact = CameraSweep(&start, &move, nullptr, 4.0f) != 0;
            // Less than 3 units of free way means that the camera is stuck behind something, so it
            // jumps in to the minimum distance instead of trailing at the maximum.
            d = contact && Length(move) < 3.0f ? limits.minimum : limits.maximum;
        }
    } else if (d < limits.near) {
        // A distance of 30 grows to 31.8. The growth is proportional and would stay at 0 for a
        // camera on the player, which is why the minimum is applied after it.
        d *= 1.06f;
        if (d < limits.minimum) d = limits.minimum;
    }
    *c = Sub(p, Scale(u, d));
    // Only x and z are pushed out and the height stays, so the final distance can be larger than
    // the `d` chosen above.
    const float hx = c->x - p.x, hz = c->z - p.z;
    const float h2 = hx * hx + hz * hz;
    if (c->y > p.y && h2 < kNearHorizontal * kNearHorizontal) {
        float dx = hx, dz = hz;
        float h = std::sqrt(h2);
        if (h <= 0.0f) {
            // Straight above the player the offset has no horizontal direction. The line's own
            // horizontal part is tried first, then +z, so that the division by h below has a
            // nonzero length.
            dx = -u.x;
            dz = -u.z;
            h = std::sqrt(dx * dx + dz * dz);
            if (h <= 0.0f) {
                dx = 0.0f;
                dz = 1.0f;
                h = 1.0f;
            }
        }
        c->x = p.x + dx / h * kNearHorizontal;
        c->z = p.z + dz / h * kNearHorizontal;
    }
}

// Order matters: the areas shift the wanted position first and the sweep then tests the shifted
// move, so a push is checked against the walls too. The roll reads CamWork.position, which the
// callers overwrite only after this returns.
void ClosingSteps(const VECTOR& previous, VECTOR* c, CameraParam* param) {
    CameraApplyPushAreas(c);
    CameraApplyGateAreas(&previous, c);
    CameraFollowSweep(&previous, c);
    CameraRollFromGravity(param);
}

// The rows that call this first may then use both pointers unchecked; when either is missing they
// leave CamWork as it was.
bool Ready() {
    return CameraPlayerWork() != nullptr && CameraTaskWork != nullptr;
}

// Rows 8 to 11: the camera starts behind the player and slides toward its back.
void BehindSlide(VECTOR* c) {
    const TaskWork* player = CameraPlayerWork();
    // For frames 0 to 4 the camera is placed outright at an offset of 47.5, whatever `c` held.
    // That lies midway between near 35 and far 60, so FollowDistance has no reason to move it in
    // or out.
    if (CameraGetFrameCount() < 5) {
        VECTOR v{0.0f, 0.0f, -47.5f};
        const ANGLE3 angles{kFollowPitch, 0x4000 - player->angle.y, 0};
        CameraTurnVector(&angles, &v);
        *c = {player->position.x + v.x, player->position.y - v.y, player->position.z + v.z};
        return;
    }
    // The step turns the camera's yaw toward the one at the player's back (moving the camera by
    // (cos a, 0, -sin a) raises its yaw a): a step the other way would turn it further off each frame,
    // and a player running where the camera looks would run in circles.
    const int32_t a = CameraTaskWork->angle.y;
    // The difference gives only the direction, the size is fixed at 0.2. There is no rest zone: at
    // a difference of 0 the step is -0.2, so the camera keeps hovering about the player's back.
    const float step = DiffAngle(a, -0x4000 - player->angle.y) > 0 ? 0.2f : -0.2f;
    c->x += hxCos(a) * step;
    c->z -= hxSin(a) * step;
}

// Shared by the plain follow and the follow from behind. The side movements come before
// FollowDistance because each of them changes the distance that it then corrects.
void FollowRows(CameraParam* param, bool behind) {
    if (!Ready()) return;
    if (param->frames == 0) CamWork.target = CameraPlayerWork()->position;
    // The pose on screen, not CamWork, is where the sweeps start from, so they cover the move that
    // is really seen.
    const VECTOR previous = CameraTaskWork->position;
    EaseFollowTarget();
    VECTOR c = CamWork.position;
    if (behind) BehindSlide(&c);
    PitchPull(&c, kFollowPitch);
    // In level 9, act 3 the triggers do not steer this camera, though CameraFollowSweep still
    // looks at them.
    if (!(Camera.levelNumber == 9 && Camera.act == 3)) TriggerSideSteps(&c);
    FollowDistance(&c, previous, kFollowLimits);
    ClosingSteps(previous, &c, param);
    CamWork.position = c;
}

void CamModeFollowBehind(CameraParam* param) {
    FollowRows(param, true);
}

// Rows 12 to 15: the lead follow, which keeps its distance from the led target and climbs with the
// player's path.
void CamModeLeadFollow(CameraParam* param) {
    if (!Ready()) return;
    const VECTOR wanted = Add(CameraPlayerPoint(), Scale(CameraPlayerSpeed(), kSpeedLead));
    // On the first frame the target jumps to the led point itself, not to the player's position as
    // in FollowRows.
    if (param->frames == 0)
        CamWork.target = wanted;
    else
        CamWork.target = Add(CamWork.target, Scale(Sub(wanted, CamWork.target), kTargetEase));
    const VECTOR previous = CameraTaskWork->position;
    VECTOR c = CamWork.position;
    VECTOR away = Sub(c, CamWork.target);
    float d = Length(away);
    // Distances are measured to the led target, not to the player. From 60 the camera comes to 58;
    // from 80 the shrunk 76 is capped at 70.
    if (d > 40.0f) {
        d = std::fmin(40.0f + (d - 40.0f) * 0.9f, 70.0f);
    } else if (d < 15.0f) {
        // Below 15 the distance only grows by 6 percent a frame; 15 is set outright just for a
        // distance of 0, which could not grow.
        d *= 1.06f;
        if (d <= 0.0f) d = 15.0f;
    }
    // The original length is needed again because `d` now holds the corrected distance; a zero
    // length falls back to +z.
    const float length = Length(away);
    away = length > 0.0f ? Scale(away, 1.0f / length) : VECTOR{0.0f, 0.0f, 1.0f};
    c = Add(CamWork.target, Scale(away, d));
    const VECTOR speed = CameraPlayerSpeed();
    // The wanted pitch is the slope of the player's movement less 2560, about 14 degrees, so the
    // camera looks further down than the path runs.
    const int32_t climb = CameraAtan2(speed.y, std::sqrt(speed.x * speed.x + speed.z * speed.z)) - 2560;
    // Positive means that the camera has to look further up, so it sinks; negative makes it rise.
    // On level ground the wanted pitch is -2560, and a camera at pitch 0 gives -2560, which falls
    // in the 0.5 band and raises it by 0.5.
    const int32_t e = DiffAngle(CameraTaskWork->angle.x, climb);
    if (e < -4096)
        c.y += 2.0f;
    else if (e < -2048)
        c.y += 0.5f;
    else if (e < -1024)
        c.y += 0.1f;
    else if (e > 4096)
        c.y -= 2.0f;
    else if (e > 2048)
        c.y -= 0.5f;
    else if (e > 1024)
        c.y -= 0.1f;
    if (LeftTrigger()) SideStep(&c, kTriggerStep);
    if (RightTrigger()) SideStep(&c, -kTriggerStep);
    // This row sweeps against the land itself with radius 8 and skips the push areas, the gate
    // areas and the roll of ClosingSteps.
    VECTOR start = previous;
    VECTOR move = Sub(c, previous);
    if (SweepSphereOnLand(&start, &move, nullptr, 8.0f)) c = Add(start, move);
    CamWork.position = c;
}

// Rows 16 to 19 and 42 to 44: the parameterised follow with its idle phases and its auto-turn away from
// walls between the camera and the player.
void CamFollowStep(CameraParam* param, const FollowLimits& limits) {
    if (!Ready()) return;
    const TaskWork* player = CameraPlayerWork();
    ModeScratch& s = g_scratch;
    // Phase 0 is handled in the same frame, so the target jumps to the player before the easing
    // below starts from it.
    if (param->frames == 0) s.phase = 0;
    if (s.phase == 0) {
        s.autoTurn = 0;
        CamWork.target = player->position;
        s.phase = 1;
    }
    const VECTOR previous = CameraTaskWork->position;
    EaseFollowTarget();
    VECTOR c = CamWork.position;
    // A camera below the player is lifted to its height at once and gets no pitch pull that frame.
    if (c.y < player->position.y)
        c.y = player->position.y;
    else
        PitchPull(&c, limits.pitch);

    // Turns false only for a step that the player steered. An automatic step keeps it true, so the
    // wall test can run again in the very frame the automatic turn ends.
    bool noTrigger = true;
    const bool left = LeftTrigger(), right = RightTrigger();
    // A full automatic turn of 30 frames adds up to 60 units of side steps and 7.5 units of rise.
    // A trigger held in the same direction adds no second step.
    if (left || s.autoTurn > 0) {
        SideStep(&c, kTriggerStep);
        if (s.autoTurn > 0) {
            --s.autoTurn;
            c.y += 0.25f;
        } else {
            noTrigger = false;
        }
    }
    if (right || s.autoTurn < 0) {
        SideStep(&c, -kTriggerStep);
        if (s.autoTurn < 0) {
            ++s.autoTurn;
            c.y += 0.25f;
        } else {
            noTrigger = false;
        }
    }
    // While the player idles and nobody steers, the camera drifts until its yaw is within 910,
    // about 5 degrees, of 0.
    if (s.phase == 2 && limits.sideStep) {
        const int32_t a = CameraTaskWork->angle.y;
        if (DiffAngleAbs(a, 0) > 910) SideStep(&c, DiffAngle(a, 0) > 0 ? 0.5f : -0.5f);
    }
    FollowDistance(&c, previous, limits);
    bool turned = false;
    // Looks for a wall between the camera and the player point. It waits for a running turn to
    // finish, since a new result would restart the count.
    if (noTrigger && s.autoTurn == 0) {
        VECTOR start = c;
        const VECTOR line = Sub(CameraPlayerPoint(), c);
        VECTOR move = line;
        if (CameraSweep(&start, &move, nullptr, 4.0f)) {
            const int32_t lineYaw = CameraAtan2(line.x, line.z);
            const int32_t moveYaw = CameraAtan2(move.x, move.z);
            // The contact bends the swept move to one side of the straight line, and the sign of
            // that yaw difference picks the turn. A line yaw of 1000 against 500 gives 500 and
            // turns +30; against 1500 it wraps to 65036 and turns -30. Equal yaws count as +30.
            s.autoTurn = static_cast<uint16_t>(lineYaw - moveYaw) < 32769 ? 30 : -30;
            turned = true;
        }
    }
    CameraApplyPushAreas(&c);
    CameraApplyGateAreas(&previous, &c);
    CameraFollowSweep(&previous, &c);
    CamWork.position = c;

    const bool idle = Camera.playerIdle != 0;
    // Phase 3 keeps a camera that was steered or turned during idling from drifting back; it ends
    // only when the player moves again.
    if (s.phase == 1) {
        if (idle) s.phase = 2;
    } else if (s.phase == 2) {
        if (turned || left || right)
            s.phase = 3;
        else if (!idle)
            s.phase = 1;
    } else if (s.phase == 3 && !idle) {
        s.phase = 1;
    }
}

void CamModeFollowFixed(CameraParam* param) {
    CamFollowStep(param, kFollowLimits);
}

void CamModeFollowParam(CameraParam* param) {
    // The parameter target is no point here: x, y and z carry the far, near and maximum distances,
    // `value` the minimum, `a` the pitch and `b` the drift switch.
    const FollowLimits limits{param->target.x, param->target.y, param->target.z,
                              param->value,    param->a,        param->b != 0};
    CamFollowStep(param, limits);
}

// Rows 0 to 3 and 58 to 59: an orbit the triggers turn (or, with button 0x200, pull in and out).
float g_followDistance = 50.0f;
// Rows 58 and 59 keep their own distance apart from rows 0 to 3. Neither is reset at frame 0, so a
// distance the player chose lasts when the row is selected again.
float g_gravityDistance = 50.0f;
constexpr uint32_t kDistanceButton = 0x200;
constexpr int32_t kOrbitPitch = -2048;

// Writes target, distance and angles but no position, as the orbit pose kind expects. `distance`
// points at the caller's lasting value, which the triggers change in place.
void TriggerOrbitRows(CameraParam* param, float* distance) {
    if (!Ready()) return;
    const TaskWork* player = CameraPlayerWork();
    if (param->frames == 0) CamWork.angle.y = CameraTaskWork->angle.y;
    const VECTOR p = CameraPlayerPoint();
    // The target rises with the distance: 3 above the player point at 50, 6 at 100.
    CamWork.target = {p.x, p.y + *distance * 3.0f / 50.0f, p.z};
    // Stored before the triggers are read, so a change of distance shows one frame later.
    CamWork.distance = *distance;
    CamWork.angle.x = kOrbitPitch;
    CamWork.angle.z = 0;
    // In this state the triggers are ignored and the yaw covers a quarter of the remaining angle
    // to the player's back each frame: 4096 off becomes 3072, then 2304.
    if (CharacterIdOf(player) == kCharacterBrudo && player->mode == 13) {
        CamWork.angle.y += DiffAngle(CamWork.angle.y, 0xc000 - player->angle.y) / 4;
    } else if ((Pad1().held & kDistanceButton) != 0) {
        if (RightTrigger()) *distance += 2.0f;
        if (LeftTrigger()) *distance -= 2.0f;
    } else {
        if (RightTrigger()) {
            CamWork.angle.y -= 512;
            CamWork.flags |= kCameraWorkYawSteered;
        }
        if (LeftTrigger()) {
            CamWork.angle.y += 512;
            CamWork.flags |= kCameraWorkYawSteered;
        }
    }
}

void CamModeTriggerOrbit(CameraParam* param) {
    TriggerOrbitRows(param, &g_followDistance);
}

void CamModeGravityOrbit(CameraParam* param) {
    TriggerOrbitRows(param, &g_gravityDistance);
    const VECTOR& g = GravityVector;
    // Without a horizontal part gravity gives no yaw to look along, so the plain orbit stands,
    // trigger turns included.
    if (g.x == 0.0f && g.z == 0.0f) return;
    // Overwrites the yaw that the triggers just set; only their distance change survives. Gravity
    // along +x gives pitch -16384 - 2048 = -18432 and yaw 16384.
    CamWork.angle.x = -CameraAtan2(std::sqrt(g.x * g.x + g.z * g.z), -g.y) - 2048;
    CamWork.angle.y = CameraAtan2(g.x, g.z);
}

// The fixed cameras' hand-over: a pressed trigger (with control on) gives the frame to the follow camera
// until both triggers are released while the player moves, which blends back with adjust 26.
struct HandOver {
    bool active;
};
HandOver g_handOver = {};

// Returns true when the follow camera has already written this frame, in which case the caller
// must not write its own position and target over it.
bool HandedOver(CameraParam* param) {
    if (param->frames == 0) g_handOver.active = false;
    // Needs control to be enabled only to begin; once active the hand-over goes on without it.
    if (!g_handOver.active && (LeftTrigger() || RightTrigger()) && IsControlEnabled() != 0)
        g_handOver.active = true;
    if (!g_handOver.active) return false;
    // Releasing the triggers is not enough: while the player stands still the follow view stays.
    // In the frame that ends it the caller draws its own view again, with the blend already
    // selected.
    if (!LeftTrigger() && !RightTrigger() && Camera.playerIdle == 0) {
        g_handOver.active = false;
        CameraSetAdjust(CameraAdjustHandOver);
        return false;
    }
    CamModeFollow(param);
    return true;
}

void LookFromParam(CameraParam* param) {
    const TaskWork* player = CameraPlayerWork();
    CamWork.position = param->position;
    CamWork.target = {player->position.x, player->position.y + 7.0f, player->position.z};
}

// Rows 20 to 22.
void CamModeFixedHandOver(CameraParam* param) {
    if (!Ready()) return;
    // When the follow ran it has rolled the camera already; the roll below is then worked out anew
    // from the position it stored.
    if (!HandedOver(param)) LookFromParam(param);
    CameraRollFromGravity(param);
}

// Rows 23 to 25.
void CamModeFixedLook(CameraParam* param) {
    if (!Ready()) return;
    LookFromParam(param);
    CameraRollFromGravity(param);
}

// Rows 28 to 30: position and target from the parameters; the view angle is held at 70 degrees.
void CamModeFixed(CameraParam* param) {
    // Reads neither the player nor the camera task, so unlike its neighbours it needs no Ready
    // check.
    CamWork.position = param->position;
    CamWork.target = param->target;
    CameraRollFromGravity(param);
    CameraSetViewAngle(Camera.viewAngle);
}

// Rows 31 to 33: along the axis from the parameter point through the player.
struct AxisState {
    // `height` is fixed at frame 0; `lift` is added on top of it and grows while the player is in
    // the air.
    float height, lift;
};
AxisState g_axis = {};

VECTOR HorizontalUnit(const VECTOR& from, const VECTOR& to) {
    const float dx = to.x - from.x, dz = to.z - from.z;
    const float h = std::sqrt(dx * dx + dz * dz);
    return h > 0.0f ? VECTOR{dx / h, 0.0f, dz / h} : VECTOR{0.0f, 0.0f, 1.0f};
}

void CamModeAxisFollow(CameraParam* param) {
    if (!Ready()) return;
    if (param->frames == 0) {
        // Only the low 16 bits of `a` count, in tenths: 250 gives a height of 25. With `a` 0 and a
        // distance of 50 the height is also 25.
        g_axis.height =
            param->a != 0 ? static_cast<float>(static_cast<uint16_t>(param->a)) / 10.0f : param->value / 2.0f;
        g_axis.lift = 0.0f;
    }
    // Comes after the set-up above, so the height is ready when the view returns from the follow
    // camera, even if a trigger was held on frame 0.
    if (HandedOver(param)) return;
    const TaskWork* player = CameraPlayerWork();
    const VECTOR previous = CameraTaskWork->position;
    VECTOR target = player->position;
    // The camera goes on past the player on this line, which keeps the player between it and the
    // parameter point.
    const VECTOR u = HorizontalUnit(param->target, player->position);
    VECTOR c = Add(target, Scale(u, param->value));
    c.y += g_axis.height;
    // Off the ground the lift gains 0.2 a frame without a limit; on the ground, or with `b` set,
    // it fades by a tenth a frame instead of dropping at once.
    if ((player->flags & kTaskWorkGroundMask) == 0 && param->b == 0)
        g_axis.lift += 0.2f;
    else
        g_axis.lift *= 0.9f;
    c.y += g_axis.lift;
    const float l = std::sqrt((c.x - param->target.x) * (c.x - param->target.x) +
                              (c.z - param->target.z) * (c.z - param->target.z));
    // Puts the target on the straight line from the camera, taken without its lift, down to the
    // axis point at the player's height. With the player 100 out, distance 50 and height 25, l is
    // 150 and the target rises by 100 * 25 / 150, about 16.7.
    if (l > 0.0f) target.y += (l - param->value) * g_axis.height / l;
    CamWork.target = target;
    ClosingSteps(previous, &c, param);
    CamWork.position = c;
}

// Rows 34 and 35: the camera beyond the player, looking back at the parameter point.
void CamModeBeyond(CameraParam* param) {
    if (!Ready()) return;
    const VECTOR& p = CameraPlayerWork()->position;
    const float dx = p.x - param->target.x, dz = p.z - param->target.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    const VECTOR u = HorizontalUnit(param->target, p);
    CamWork.position = {p.x + u.x * 40.0f, p.y + 20.0f, p.z + u.z * 40.0f};
    // The target sinks 15 for every 40 of distance, so the line of sight stays close over the
    // player. At a distance of 80 it lies 30 below the player and the line passes about 3.3 above
    // the player's position.
    CamWork.target = {param->target.x, p.y - d / 40.0f * 15.0f, param->target.z};
}

// Rows 36 to 38: an orbit of the player at the parameter distance, turned by the triggers.
void CamModeOrbitPlayer(CameraParam* param) {
    if (!Ready()) return;
    const VECTOR previous = CameraTaskWork->position;
    if (param->frames == 0) CamWork.angle.y = CameraTaskWork->angle.y;
    CamWork.target = CameraPlayerPoint();
    // Left wins when both triggers are held. A step is 546, about 3 degrees.
    if (LeftTrigger())
        CamWork.angle.y += 546;
    else if (RightTrigger())
        CamWork.angle.y -= 546;
    CamWork.distance = param->value;
    CamWork.angle.x = kFollowPitch;
    CamWork.angle.z = 0;
    // The orbit is worked out on a copy, which yields a position to sweep without moving the live
    // camera task. Rows 36 to 38 then use the copy pose kind, since position and angle are both
    // ready.
    TaskWork pose = *CameraTaskWork;
    CameraApplyPoseKind(&pose, kCameraPoseOrbit);
    VECTOR c = pose.position;
    CameraFollowSweep(&previous, &c);
    CamWork.position = c;
}

// Rows 39 to 41: away from the parameter point, with the trigger orbit.
struct TriggerOrbitState {
    bool active;
};
TriggerOrbitState g_triggerOrbit = {};

void CamModeAwayFromPoint(CameraParam* param) {
    if (!Ready()) return;
    const bool triggers = !(Camera.levelNumber == 9 && Camera.act == 3);
    // The trigger orbit is asked first. While it is active it has written the position itself, and
    // the target stays as the last normal frame left it, which is the point it circles.
    if (triggers && CameraTriggerOrbit() != 0) return;
    if (triggers && HandedOver(param)) return;
    const TaskWork* player = CameraPlayerWork();
    const VECTOR previous = CameraTaskWork->position;
    CamWork.target = {player->position.x, player->position.y + 7.5f, player->position.z};
    VECTOR away = Sub(player->position, param->target);
    // The height difference counts too, unlike in CamModeAxisFollow: a player above the parameter
    // point gets a camera that is higher still.
    const float l = Length(away);
    away = l > 0.0f ? Scale(away, 1.0f / l) : VECTOR{0.0f, 0.0f, 1.0f};
    VECTOR c = Add(CamWork.target, Scale(away, param->value));
    CameraApplyPushAreas(&c);
    CameraApplyGateAreas(&previous, &c);
    // A nonzero `a` lets the camera pass without the sweep; the push and gate areas still apply.
    if (param->a == 0) CameraFollowSweep(&previous, &c);
    CameraRollFromGravity(param);
    CamWork.position = c;
}

// Row 45: the neutral orbit.
void CamModeNeutral(CameraParam*) {
    CamWork.target = {0.0f, 0.0f, 0.0f};
    CamWork.distance = 50.0f;
    CamWork.angle = {0, 0, 0};
}

// Row 48: the shaft, by the player's depth.
void CamModeShaft(CameraParam*) {
    if (!Ready()) return;
    const TaskWork* player = CameraPlayerWork();
    const float y = player->position.y, z = player->position.z;
    // Three depth bands. In the lowest, from -18380 down, position and target are left alone, so
    // the camera stands where the middle band last put it.
    if (y > -10200.0f) {
        CamWork.target = {0.0f, y - 90.0f, z};
        CamWork.position = {35.0f, y + 40.0f, z};
        CamWork.angle.z = 0;
    } else if (y > -18380.0f) {
        CamWork.target = {0.0f, y - 100.0f, z};
        CamWork.position = {20.0f, y + 30.0f, z};
        // The roll moves fast (2048) while it is more than 3072 away from upside down and then
        // creeps by 64, following the player's yaw plus half a turn.
        const int32_t step = DiffAngleAbs(CamWork.angle.z, 0x8000) > 3072 ? 2048 : 64;
        CamWork.angle.z = AdjustAngle(CamWork.angle.z, player->angle.y + 0x8000, step);
    } else {
        CamWork.angle.z = 0;
    }
}

// Row 60: the triggers turn the camera around the player at its height and distance.
struct TurnState {
    // Direction, horizontal distance and height of the camera as seen from the player, measured at
    // frame 0.
    int32_t yaw;
    float distance, height;
};
TurnState g_turn = {};

// Proportional to how far the triggers are pressed, with no threshold: a difference of 255 gives
// 371, about 2 degrees. The right trigger raises the yaw here, whereas in TriggerOrbitRows it
// lowers it.
int32_t TriggerTurn() {
    const int32_t difference =
        static_cast<int32_t>(Pad1().shoulderLevel2) - static_cast<int32_t>(Pad1().shoulderLevel1);
    return static_cast<int32_t>(static_cast<float>(difference * 256) * 0.0056875f);
}

void CamModeTriggerTurn(CameraParam* param) {
    if (!Ready()) return;
    const VECTOR& p = CameraPlayerWork()->position;
    const VECTOR old = CameraTaskWork->position;
    // Measured once only, so a wall that stops the camera does not shorten the orbit for good; it
    // goes back to the full distance when the way is free.
    if (param->frames == 0) {
        g_turn.yaw = CameraAtan2(old.x - p.x, old.z - p.z);
        g_turn.distance = std::sqrt((old.x - p.x) * (old.x - p.x) + (old.z - p.z) * (old.z - p.z));
        g_turn.height = old.y - p.y;
    }
    g_turn.yaw += TriggerTurn();
    VECTOR c{p.x + hxSin(g_turn.yaw) * g_turn.distance, p.y + g_turn.height,
             p.z + hxCos(g_turn.yaw) * g_turn.distance};
    CamWork.target = CameraPlayerPoint();
    VECTOR start = old;
    VECTOR move = Sub(c, old);
    if (CameraSweep(&start, &move, nullptr, 8.0f)) c = Add(start, move);
    CamWork.position = c;
}

// Row 68: the camera stays and looks at player 1.
void CamModeWatch(CameraParam*) {
    if (CameraPlayerWork() != nullptr) CamWork.target = CameraPlayerWork()->position;
}

// Rows 73 and 74: orbits steered by a pad.
constexpr int32_t kStickDeadZone = 5000;
int32_t StickTurn(int16_t stick) {
    // A stick value of 19 gives 4864 and is ignored, 20 gives 5120 and turns by 80, so the turn
    // starts with a jump and not from 0. A value of 127 turns by 508.
    const int32_t v = stick * 256;
    return v > kStickDeadZone || v < -kStickDeadZone ? v / 64 : 0;
}

void StartPadOrbit(CameraParam* param) {
    // Takes over the yaw on screen but sets pitch and distance anew; after frame 0 it does
    // nothing, so the sticks' changes add up.
    if (param->frames != 0 || CameraTaskWork == nullptr) return;
    CamWork.distance = 50.0f;
    CamWork.angle = {kOrbitPitch, CameraTaskWork->angle.y, 0};
}

// Row 73 follows the task work the camera is pointed at; nothing points it anywhere, so it orbits
// player 1.
void CamModeFourthPadOrbit(CameraParam* param) {
    const TaskWork* target = CameraPlayerWork();
    if (target == nullptr) return;
    StartPadOrbit(param);
    CamWork.target = target->position;
    CamWork.angle.z = 0;
    const PadRecord& pad = PortPads[3];
    // The fourth port's pad steers only while this button is held; otherwise the orbit keeps its
    // angles and distance.
    if ((pad.held & 0x8) != 0) {
        CamWork.angle.y += StickTurn(pad.stickX);
        CamWork.angle.x += StickTurn(pad.stickY);
        if ((pad.held & 0x20000) != 0) CamWork.distance += 2.0f;
        if ((pad.held & 0x10000) != 0) CamWork.distance -= 2.0f;
    }
    // The floor keeps the camera from reaching its target or passing through to the other side.
    CamWork.distance = std::fmax(CamWork.distance, 5.0f);
}

void CamModePadOrbit(CameraParam* param) {
    if (CameraPlayerWork() == nullptr) return;
    StartPadOrbit(param);
    CamWork.target = CameraPlayerWork()->position;
    // The second player's pad resets distance and pitch; the yaw stays.
    if ((PlayerPads[1].pressed & 0x2) != 0) {
        CamWork.distance = 50.0f;
        CamWork.angle.x = kOrbitPitch;
    }
    const PadRecord& pad = Pad1();
    CamWork.angle.y += StickTurn(pad.stickX);
    CamWork.angle.x += StickTurn(pad.stickY);
    auto pull = [](uint16_t trigger) {
        return static_cast<float>(static_cast<uint16_t>(trigger * 256 - 0x8000)) / 10000.0f;
    };
    // With both triggers at rest each pull is 3.2768 and the two cancel, so an untouched pad
    // leaves the distance alone.
    CamWork.distance += pull(pad.shoulderLevel1) - pull(pad.shoulderLevel2);
    if ((pad.held & 0x1) != 0) CamWork.distance += 2.0f;
    if ((pad.held & 0x100) != 0) CamWork.distance -= 2.0f;
    CamWork.distance = std::fmax(CamWork.distance, 5.0f);
}

// Holds the pose on screen, written back in the row's own pose kind (row 56 without its object).
void CamModeKeepPose(CameraParam*) {
    const TaskWork* cam = CameraTaskWork;
    if (cam == nullptr) return;
    // An orbit pose needs a positive distance, and the row before may have left none.
    const float d = CamWork.distance > 0.0f ? CamWork.distance : 50.0f;
    const int32_t pitch = cam->angle.x, yaw = cam->angle.y;
    CamWork.distance = d;
    CamWork.position = cam->position;
    CamWork.angle = cam->angle;
    // Places the target `d` ahead on the present line of sight. With position, angle, distance and
    // target all filled in, any of the three pose kinds gives the same view.
    CamWork.target = {cam->position.x - hxSin(yaw) * hxCos(pitch) * d, cam->position.y + hxSin(pitch) * d,
                      cam->position.z - hxCos(yaw) * hxCos(pitch) * d};
}

// The unit vector from `from` to `to`; when the two meet, the camera task's view direction reversed (the
// way from what it looks at back to it), so a degenerate frame keeps the camera where it looks from.
VECTOR UnitOrBack(const VECTOR& from, const VECTOR& to) {
    const VECTOR d = Sub(to, from);
    const float l = Length(d);
    if (l > 0.0f) return Scale(d, 1.0f / l);
    const int32_t yaw = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
    return {hxSin(yaw), 0.0f, hxCos(yaw)};
}

// Rows 26 and 27: behind the player as seen from the camera point record's point B, looking at B.
constexpr float kBehindRise = 20.0f;
constexpr float kBehindDistance = 50.0f;

void CamModeBehindPoint(CameraParam*) {
    if (!Ready()) return;
    const VECTOR previous = CameraTaskWork->position;
    const VECTOR& p = CameraPlayerWork()->position;
    const VECTOR raised{p.x, p.y + kBehindRise, p.z};
    CamWork.target = CameraPoint.b;
    // The camera stands on the line from B through the raised player point and 50 beyond it, so
    // the player is seen in front of B.
    VECTOR c = Add(raised, Scale(UnitOrBack(CameraPoint.b, raised), kBehindDistance));
    CameraApplyPushAreas(&c);
    CameraFollowSweep(&previous, &c);
    CamWork.angle.z = 0;
    CamWork.position = c;
}

// Row 56: the object and the line the camera stands on, as the object set them.
constexpr float kBetweenNear = 100.0f;
constexpr float kBetweenFar = 350.0f;
constexpr float kBetweenRise = 14.0f;
TaskWork* g_lineObject = nullptr;
const PLANE* g_line = nullptr;

// Row 66: the orbit's yaw about its point.
constexpr int32_t kPointOrbitStep = 255;
int32_t g_pointOrbitYaw = 0;

// Row 67: the distance is twice the two points' distance.
constexpr float kTwoPointsFactor = 2.0f;

} // namespace

void CameraSetObjectLine(TaskWork* object, const PLANE* line) {
    // Both pointers are kept, not copied: the line record has to stay valid while row 56 may run.
    // If either is null, row 56 holds the current pose.
    KeepTaskWorkPointer(&g_lineObject);
    g_lineObject = object;
    g_line = line;
}

namespace {

void CamModeObjectLine(CameraParam* param) {
    if (!Ready() || g_lineObject == nullptr || g_line == nullptr) {
        CamModeKeepPose(param);
        return;
    }
    const VECTOR& p = CameraPlayerWork()->position;
    const VECTOR& o = g_lineObject->position;
    const VECTOR target = Scale(Add(p, o), 0.5f);
    // Starts as the target itself; were the two to coincide, UnitOrBack would fall back on the
    // view direction.
    VECTOR foot = target;
    hxDistancePointLine(&target, g_line, &foot);
    // Player and object 60 apart give 100, 200 apart give 200, 500 apart give 350.
    const float d = std::fmin(std::fmax(CameraDistance(p, o), kBetweenNear), kBetweenFar);
    VECTOR c = Add(target, Scale(UnitOrBack(target, foot), d));
    // Raised after the distance was applied, so a low camera ends up somewhat further away than
    // `d`.
    c.y = std::fmax(c.y, p.y + kBetweenRise);
    CamWork.target = target;
    CamWork.position = c;
}

void CamModePointOrbit(CameraParam* param) {
    const TaskWork* player = CameraPlayerWork();
    if (player == nullptr) {
        CameraRestore();
        return;
    }
    if (CameraTaskWork == nullptr) return;
    const VECTOR& cam = CameraTaskWork->position;
    const VECTOR& centre = param->target;
    if (param->frames == 0) g_pointOrbitYaw = CameraAtan2(cam.x - centre.x, cam.z - centre.z);
    // With no trigger held the yaw turns toward the direction from the player to the camera, so it
    // comes to rest when player, centre and camera lie on one line. The right trigger wins over
    // the left.
    if (RightTrigger())
        g_pointOrbitYaw -= kPointOrbitStep;
    else if (LeftTrigger())
        g_pointOrbitYaw += kPointOrbitStep;
    else
        g_pointOrbitYaw =
            AdjustAngle(g_pointOrbitYaw, CameraAtan2(cam.x - player->position.x, cam.z - player->position.z),
                        kPointOrbitStep);
    // Only the height of the parameter position is used, as an offset from the player, so the
    // camera climbs and falls with the player while its circle stays on the centre.
    CamWork.position = {centre.x + hxSin(g_pointOrbitYaw) * param->value,
                        player->position.y + param->position.y,
                        centre.z + hxCos(g_pointOrbitYaw) * param->value};
    CamWork.target = centre;
}

void CamModeTwoPoints(CameraParam*) {
    if (CameraTaskWork == nullptr) return;
    const VECTOR mid = Scale(Add(CameraPoint.a, CameraPoint.b), 0.5f);
    const float d = kTwoPointsFactor * CameraDistance(CameraPoint.a, CameraPoint.b);
    CamWork.target = mid;
    // Keeps the side from which the camera already looks and changes only its distance: points 30
    // apart put it 60 from their middle.
    CamWork.position = Add(mid, Scale(UnitOrBack(mid, CameraTaskWork->position), d));
}

// Short names for the table. Rows of kind O here supply target, distance and angle, L position and
// target, C position and angle.
constexpr uint8_t O = kCameraPoseOrbit, L = kCameraPoseLookAt, C = kCameraPoseCopy;

// The position in the list is the row number, so entries must not be moved or inserted. A step may
// stand in several rows that differ in the second value. Changing a pose kind means changing which
// CamWork fields the step has to fill.
const CameraModeRow kModeTable[kCameraModeRowCount] = {
    {CamModeTriggerOrbit, 0, O},   // 0
    {CamModeTriggerOrbit, 1, O},   // 1
    {CamModeTriggerOrbit, 3, O},   // 2
    {CamModeTriggerOrbit, 4, O},   // 3
    {CamModeFollow, 0, L},         // 4
    {CamModeFollow, 1, L},         // 5
    {CamModeFollow, 3, L},         // 6
    {CamModeFollow, 4, L},         // 7
    {CamModeFollowBehind, 0, L},   // 8
    {CamModeFollowBehind, 1, L},   // 9
    {CamModeFollowBehind, 3, L},   // 10
    {CamModeFollowBehind, 4, L},   // 11
    {CamModeLeadFollow, 0, L},     // 12
    {CamModeLeadFollow, 1, L},     // 13
    {CamModeLeadFollow, 3, L},     // 14
    {CamModeLeadFollow, 4, L},     // 15
    {CamModeFollowFixed, 0, L},    // 16
    {CamModeFollowFixed, 1, L},    // 17
    {CamModeFollowFixed, 3, L},    // 18
    {CamModeFollowFixed, 4, L},    // 19
    {CamModeFixedHandOver, 0, L},  // 20
    {CamModeFixedHandOver, 1, L},  // 21
    {CamModeFixedHandOver, 3, L},  // 22
    {CamModeFixedLook, 0, L},      // 23
    {CamModeFixedLook, 1, L},      // 24
    {CamModeFixedLook, 3, L},      // 25
    {CamModeBehindPoint, 0, L},    // 26
    {CamModeBehindPoint, 1, L},    // 27
    {CamModeFixed, 0, L},          // 28
    {CamModeFixed, 1, L},          // 29
    {CamModeFixed, 3, L},          // 30
    {CamModeAxisFollow, 0, L},     // 31
    {CamModeAxisFollow, 1, L},     // 32
    {CamModeAxisFollow, 3, L},     // 33
    {CamModeBeyond, 0, L},         // 34
    {CamModeBeyond, 1, L},         // 35
    {CamModeOrbitPlayer, 0, C},    // 36
    {CamModeOrbitPlayer, 1, C},    // 37
    {CamModeOrbitPlayer, 3, C},    // 38
    {CamModeAwayFromPoint, 0, L},  // 39
    {CamModeAwayFromPoint, 1, L},  // 40
    {CamModeAwayFromPoint, 3, L},  // 41
    {CamModeFollowParam, 0, L},    // 42
    {CamModeFollowParam, 1, L},    // 43
    {CamModeFollowParam, 3, L},    // 44
    {CamModeNeutral, 2, O},        // 45
    {MiniGameCameraA, 2, C},       // 46
    {MiniGameCameraB, 2, L},       // 47
    {CamModeShaft, 0, L},          // 48
    {CamModePreset, 0, L},         // 49
    {CamModeBossPlace, 2, C},      // 50
    {CamModeBossFace, 0, C},       // 51
    {CamModeOrbit, 0, C},          // 52
    {CamModeBossOffset, 0, C},     // 53
    {Nyru7CameraHook, 0, L},       // 54
    {Q407Mk2CameraFunc, 1, L},     // 55
    {CamModeObjectLine, 1, L},     // 56
    {OkkavanCameraMode, 0, L},     // 57
    {CamModeGravityOrbit, 0, O},   // 58
    {CamModeGravityOrbit, 1, O},   // 59
    {CamModeTriggerTurn, 2, L},    // 60
    {CamModeEmpty, 4, L},          // 61
    {CameraFreezeAtCurrent, 0, L}, // 62
    {CamModeNearFollow, 0, L},     // 63
    {CamModeLookAround, 4, C},     // 64
    {CamModeFirstPerson, 0, C},    // 65
    {CamModePointOrbit, 0, L},     // 66
    {CamModeTwoPoints, 0, L},      // 67
    {CamModeWatch, 0, L},          // 68
    {CamModeReplay, 0, L},         // 69
    {CamModeReplay, 1, L},         // 70
    {CamModeReplay, 3, L},         // 71
    {CamModeReplay, 4, L},         // 72
    {CamModeFourthPadOrbit, 5, O}, // 73
    {CamModePadOrbit, 5, O},       // 74
    {CamModePathPlayer, 2, C},     // 75
    {CamModeShoulder, 4, C},       // 76
};

} // namespace

const CameraModeRow* CameraModeRowAt(int32_t row) {
    // A row outside the table gives null, which the caller has to test before using it.
    return row >= 0 && row < kCameraModeRowCount ? &kModeTable[row] : nullptr;
}

void CamModeEmpty(CameraParam*) {}

void CamModeFollow(CameraParam* param) {
    FollowRows(param, false);
}

// Replaces `position` with where the sweep from `previous` ends; without a contact it stays as
// wanted.
void CameraFollowSweep(const VECTOR* previous, VECTOR* position) {
    if (CameraAdjustSkipsFollow(Camera.setting.adjust)) return;
    const TaskWork* player = CameraPlayerWork();
    const VECTOR p = player != nullptr ? player->position : VECTOR{0.0f, 0.0f, 0.0f};
    // Moving away from the player uses the wide radius 8, closing in the narrow 4. Without a
    // player the distances are taken from the origin.
    const float radius = CameraDistance(*position, p) > CameraDistance(*previous, p) ? 8.0f : 4.0f;
    VECTOR start = *previous;
    VECTOR move = Sub(*position, *previous);
    if (!CameraSweep(&start, &move, nullptr, radius)) return;
    // While a trigger is held the swept result is dropped and the camera goes a tenth of the
    // wanted way: a move of 20 becomes 2. It goes on creeping and does not stick at the contact.
    if (LeftTrigger() || RightTrigger())
        *position = Add(*previous, Scale(Sub(*position, *previous), 0.1f));
    else
        *position = Add(start, move);
}

void CameraRollFromGravity(CameraParam*) {
    // The roll follows gravity in level 6, act 2 alone; elsewhere it is put back to 0, which also
    // clears what an earlier row left.
    if (!(Camera.levelNumber == 6 && Camera.act == 2)) {
        CamWork.angle.z = 0;
        return;
    }
    VECTOR v = Sub(CamWork.position, CamWork.target);
    const float vl = Length(v);
    if (vl > 0.0f) v = Scale(v, 1.0f / vl);
    VECTOR g{0.0f, 1.0f, 0.0f};
    CameraTurn(&g, "ZX", -GravityAngleX, -GravityAngleZ, 0);
    const float gh = std::sqrt(g.x * g.x + g.z * g.z);
    // The horizontal part of the turned up vector is the sine of its tilt. The cap at 1 guards
    // asin against a value that rounding pushed just above it.
    const int32_t a = static_cast<int16_t>(ToAngle16(std::asin(std::fmin(gh, 1.0f))));
    const float vh = std::sqrt(v.x * v.x + v.z * v.z);
    // A zero length gives a zero direction instead of a division by zero. A camera straight above
    // its target then has k = 1 and takes the full tilt.
    const float vx = vh > 0.0f ? v.x / vh : 0.0f, vz = vh > 0.0f ? v.z / vh : 0.0f;
    const float gx = gh > 0.0f ? g.x / gh : 0.0f, gz = gh > 0.0f ? g.z / gh : 0.0f;
    // The sign tells to which side of the view gravity leans, and so which way to roll.
    const float c = vz * gx - vx * gz;
    const float dot = gx * vx + vz * gz;
    // The squared sine between the lean and the view: 0 when gravity leans along the view, 1 when
    // it leans across. At 45 degrees k is 0.5, so a tilt of 4096 rolls the camera by 2048.
    const float k = 1.0f - dot * dot;
    const float roll = c >= 0.0f ? k * static_cast<float>(a) : -k * static_cast<float>(a);
    CamWork.angle.z = static_cast<int16_t>(static_cast<int32_t>(roll));
}

void CameraAdjustOnTrigger() {
    const int32_t n = Camera.setting.adjust;
    // Adjusts outside these ranges, such as 0, 6, 7, 16 and 17, stay in force when a trigger is
    // pressed.
    if ((n >= 1 && n <= 5) || (n >= 8 && n <= 15) || (n >= 18 && n <= 26))
        CameraSetAdjust(CameraAdjustTriggerBlend);
}

// Returns 1 while the orbit holds the frame, so the caller has to stop there.
int32_t CameraTriggerOrbit() {
    TriggerOrbitState& s = g_triggerOrbit;
    const PadRecord& pad = Pad1();
    // The stick, one of these buttons or a moving player ends the orbit. Adjust 8 is selected only
    // if it was running, so an ordinary frame leaves the adjust alone.
    if (pad.stickX != 0 || pad.stickY != 0 || (pad.held & 0xf0) != 0 || Camera.playerIdle == 0) {
        if (s.active) CameraSetAdjust(8);
        s.active = false;
        return 0;
    }
    // Starts only on a pressed trigger with adjust 0, so not during another adjust. Once started
    // it holds after the triggers are released.
    if (!s.active && (LeftTrigger() || RightTrigger()) && Camera.setting.adjust == 0) s.active = true;
    if (!s.active || CameraTaskWork == nullptr) return s.active ? 1 : 0;
    const VECTOR& t = CamWork.target;
    const VECTOR c = CameraTaskWork->position;
    const float dx = c.x - t.x, dz = c.z - t.z;
    const float h = std::sqrt(dx * dx + dz * dz);
    // Half a turn makes it the direction from the target to the camera. It is taken afresh from
    // the pose on screen each frame, so no yaw has to be stored; horizontal distance and height
    // stay the same.
    const int32_t yaw = CameraAtan2(t.x - c.x, t.z - c.z) + 0x8000 + TriggerTurn();
    CamWork.position = {t.x + hxSin(yaw) * h, c.y, t.z + hxCos(yaw) * h};
    return 1;
}

void CameraTurnVector(const ANGLE3* angles, VECTOR* v) {
    // The angles are handed over in the order of the letters, z, x, y, not in the order of the
    // record's fields.
    CameraTurn(v, "ZXY", angles->z, angles->x, angles->y);
}
