/*
 * Builds the player's acceleration in the player's own frame for the slide course, board riding,
 * braking, airborne and trick states. Each model rotates the outside push plus gravity into that
 * frame, adds drag that depends on the local speed, lets the stick turn the player or add drive,
 * and stores the sum in player->accel. The ground models also apply friction last, once the pull
 * along local y is complete. Heading, drive and excess thrust pass through shared slots of
 * motion->words, so what one model leaves there can still be read by the next. With control off
 * the ground models return without touching accel, while the air and trick models hand over to
 * PlayerAutoAccelAir.
 */
#include "player/boardaccel.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "data/chartables.h"
#include "gamestate.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/playeraccel.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint16_t kOnGround = 0x0001;
constexpr float kRolledTopShare = 1.2f;
constexpr float kSlowDriveShare = 0.3f;
constexpr float kFastDriveShare = 0.4f;
// Applied after the raw stick is scaled by 256, so it equals 12 raw stick steps.
constexpr int32_t kStickDeadZone = 3072;
constexpr float kRawStickScale = 256.0f;
// Angles count 65536 to a full turn, so this cone is 11.25 degrees to each side and the rolled one
// half of that.
constexpr int32_t kCourseCone = 2048;
constexpr int32_t kCourseConeRolled = 1024;
constexpr int32_t kCameraFlipAngle = 0x4000;
constexpr int32_t kStandingTurn = 0x1000;
constexpr int32_t kLeanBase = 0xC000;
constexpr int16_t kAnimHeldFrame = 12;
constexpr float kHeldLeanShare = 0.5f;
constexpr float kHeldLeanFrames = 0.005f;
constexpr float kLeanSpeed = 9.2f;
constexpr int32_t kLeanGainMid = 512;
constexpr int32_t kLeanGainMin = 288;
constexpr int32_t kLeanGainMax = 640;
constexpr int32_t kLeanTurnShift = 16;
constexpr int32_t kLeanTurnMin = 256;
// Exactly half of kLeanSpeed. BoardCarveKeep relies on this, because it uses the same number as
// the width of its ramp.
constexpr float kCarveLow = 4.6f;
constexpr float kCarveKeepLow = 0.6f;
constexpr float kCarveKeepHigh = 0.9f;
constexpr float kBackDragShare = 1.5f;
constexpr float kBackSideDragShare = 2.0f;
constexpr float kDownhillMinSq = 0.01f;
constexpr float kBrakeDragSpeed = 8.28f;
constexpr int32_t kBrakeFollowTurn = 512;
constexpr int32_t kBrakeDownhillTurn = 1024;
constexpr float kBrakeSlowSpeed = 2.76f;
constexpr float kBrakeLeanSlow = 1.5f;
constexpr float kBrakeLeanFast = 0.1f;
constexpr float kBrakeLeanAngle = 1024.0f;
constexpr float kBrakeKeep = 0.8f;
// Adds up to 1 with kBrakeKeep, so the blend of two equal velocities gives that velocity back.
constexpr float kBrakeTake = 0.199999988f;
constexpr int32_t kAirReverse = 0x6000;
constexpr int32_t kAirSettleTurn = 512;
constexpr float kFlatMinLength = 0.01f;
constexpr float kTrickExtraGravity = 0.05f;

struct Stick {
    bool input = false;
    int32_t heading = 0;
    float m = 0.0f;
};

Stick ReadStick(TaskWork* work) {
    Stick s;
    s.input = GetPlayerAnalog(work, &s.heading, &s.m) != 0;
    return s;
}

bool ControlOff(const TaskWork* work) {
    return (work->flags & kTaskWorkControlOff) != 0;
}

// Returns a reference into motion->words, so assigning to the call writes the slot. This slot is
// read as an integer, the next two as floats.
int32_t& WantedHeading(MotionWork* motion) {
    return motion->words[kMotionWordWantedHeading].i;
}
float& Drive(MotionWork* motion) {
    return motion->words[kMotionWordDrive].f;
}
float& Excess(MotionWork* motion) {
    return motion->words[kMotionWordExcess].f;
}

int32_t CameraHeading() {
    return CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
}

// (push.x + dx, push.y - gravity + dy, push.z) in the player's frame.
VECTOR Pull(const TaskWork* work, const MotionWork* motion, const PlayerWork* player, float dx, float dy) {
    // The sum is made in world axes and rotated afterwards, which is how gravity gains a forward
    // or sideways part on a slope.
    const float g = player->params.gravity;
    VECTOR v{motion->push.x + dx, motion->push.y - g + dy, motion->push.z};
    WorldToLocalVector(work, &v);
    return v;
}

// A value within +-f becomes 0, anything else moves toward 0 by f.
float DeadZone(float g, float f) {
    if (g > 0.0f) return g < f ? 0.0f : g - f;
    if (g < 0.0f) return g > -f ? 0.0f : g + f;
    return g;
}

// The board's drag of the ground models above the speed t (and backward).
void BoardDrag(const PlayerWork* player, float t, float* gx, float* gy, float* gz) {
    // Drag is added to the pull, so the coefficients must be negative to slow the player. From 0
    // up to t there is no forward or sideways drag. Above t the whole speed counts, not just the
    // excess, so drag sets in with a jump. The sideways part uses dragX as well, at 1.5 times
    // forward and 2 times backward.
    const PhysicsParams& p = player->params;
    const float s = player->localSpeed.x;
    if (s > t) {
        *gx += s * p.dragX;
        *gz += p.dragX * player->localSpeed.z * kBackDragShare;
    } else if (s < 0.0f) {
        *gx += s * p.dragX * kBackDragShare;
        *gz += p.dragX * player->localSpeed.z * kBackSideDragShare;
    }
    *gy += p.dragY * player->localSpeed.y;
}

// The board's sideways friction.
float BoardSide(const PlayerWork* player, const MotionWork* motion, float gy, float gz) {
    const PhysicsParams& p = player->params;
    // Without sideways speed friction is a threshold: a pull inside the band is dropped, a larger
    // one passes whole. Once sliding, friction is taken off the pull instead, with its own
    // coefficient. The clamp to 0 matters because a negative f would make DeadZone push the value
    // away from 0.
    if (player->localSpeed.z == 0.0f) {
        const float f = std::max(0.0f, gy * p.frictionX * motion->weight);
        return gz > -f && gz < f ? 0.0f : gz;
    }
    return DeadZone(gz, std::max(0.0f, gy * p.frictionZ * motion->weight));
}

// The heading of the world's down direction seen on the player's ground.
int32_t DownhillHeading(const TaskWork* work, bool test) {
    // The angle is found in the player's tilted frame, so the player's yaw is added to bring it
    // back to a world heading.
    VECTOR down{0.0f, -1.0f, 0.0f};
    WorldToLocalVector(work, &down);
    if (test && down.x * down.x + down.z * down.z <= kDownhillMinSq) return work->angle.y;
    return (ToAngle16(std::atan2(down.z, down.x)) + work->angle.y) & 0xFFFF;
}

// v from the world into the frame of the work's angles with another heading.
VECTOR IntoFrame(const TaskWork* work, int32_t heading, VECTOR v) {
    // A copy of the work carries the other yaw, so the real angles stay untouched while pitch and
    // roll still count.
    TaskWork frame = *work;
    frame.angle.y = heading;
    WorldToLocalVector(&frame, &v);
    return v;
}

// The slide course's steering: the stick's raw direction against the camera, within a cone about 0.
void SteerOnCourse(TaskWork* work, MotionWork* motion, PlayerWork* player, bool input) {
    // Heading 0 is the course's forward direction, so releasing the stick turns the player back to
    // it.
    if (!input) {
        WantedHeading(motion) = 0;
        PlayerTurnFast(work, motion, player, 0);
        return;
    }
    // The mask keeps the index within 0 to 7.
    const PadRecord& pad = PlayerPads[PlayerNumberOf(work) & 7];
    // Shifts the value toward 0 instead of just cutting it, so there is no jump at the edge: a raw
    // 20 becomes 5120 and then 2048, a raw 10 becomes 0.
    auto dead = [](float raw) {
        if (raw > 0.0f) return std::max(0.0f, raw - static_cast<float>(kStickDeadZone));
        return std::min(0.0f, raw + static_cast<float>(kStickDeadZone));
    };
    const float x = dead(static_cast<float>(pad.stickX) * kRawStickScale);
    const float y = dead(static_cast<float>(pad.stickY) * kRawStickScale);
    int32_t a = ToAngle16(std::atan2(y, x));
    if (CameraTaskWork != nullptr && CameraTaskWork->angle.z < kCameraFlipAngle) a = 0x8000 - a;
    a -= CameraHeading();
    const int32_t cone = (work->flags & kTaskWorkRolled) ? kCourseConeRolled : kCourseCone;
    // Limits the signed offset before wrapping it. An offset of 8192 is cut to 2048, or 1024 when
    // rolled, and -2048 is stored as 63488.
    const int32_t side = std::clamp(DiffAngle(0, a), -cone, cone);
    WantedHeading(motion) = side & 0xFFFF;
    PlayerTurnRunning(work, motion, player, side & 0xFFFF);
}

// The frame share the held play mode adds to the lean.
float HeldLeanFrames(const PlayerWork* player) {
    const CharAnimEntry* table = player->anim.table;
    if (table == nullptr || table[0].action == nullptr || table[0].action->motion == nullptr) return 0.0f;
    const uint32_t n = table[0].action->motion->frameCount;
    // Grows with the position in the animation: halfway through it adds 0.0025. An empty motion
    // gives 0 rather than a division by zero.
    return n == 0 ? 0.0f : player->anim.frame / static_cast<float>(n) * kHeldLeanFrames;
}

} // namespace

int32_t BoardLeanGain(float s) {
    const int32_t a = kLeanGainMid - static_cast<int32_t>((s - kLeanSpeed) * 256.0f / kLeanSpeed);
    return std::clamp(a, kLeanGainMin, kLeanGainMax);
}

float BoardCarveKeep(float s) {
    if (s < kCarveLow) return kCarveKeepLow;
    if (s < kLeanSpeed) return kCarveKeepLow + (s - kCarveLow) * (kCarveKeepHigh - kCarveKeepLow) / kCarveLow;
    return kCarveKeepHigh;
}

void PlayerAccelSlideCourse(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (ControlOff(work)) return;
    const PhysicsParams& p = player->params;
    // Passing minus gravity as dx adds a second pull of the same size along world -x, so the
    // course draws the player on even where the ground is level.
    const VECTOR v = Pull(work, motion, player, -p.gravity, 0.0f);
    float gx = v.x, gy = v.y, gz = v.z;
    const float s = player->localSpeed.x;
    const bool ground = (work->flags & kOnGround) != 0;
    const bool rolled = (work->flags & kTaskWorkRolled) != 0;
    // Airborne above top speed, the full speed is dragged. Otherwise only an excess counts: over
    // top speed when not rolled, over 1.2 times top speed for a rolled kCharacterTorvo. Other
    // rolled characters get no forward drag here.
    if (!ground && s > p.runTopSpeed) {
        gx += s * p.dragX;
    } else {
        const float rolledTop = kRolledTopShare * p.runTopSpeed;
        if (CharacterIdOf(work) == kCharacterTorvo && rolled) {
            if (s > rolledTop) gx += (s - rolledTop) * p.dragX;
        } else if (!rolled && s > p.runTopSpeed) {
            gx += (s - p.runTopSpeed) * p.dragX;
        }
    }
    gy += p.dragY * player->localSpeed.y;
    gz += p.dragZ * player->localSpeed.z;

    // The drive does not depend on the stick, which only steers here. In the air or from top speed
    // up it falls to 0.3 of runAccel.
    const float d = ground && s < p.runTopSpeed ? p.runAccel : p.runAccel * kSlowDriveShare;
    Drive(motion) = d;
    SteerOnCourse(work, motion, player, GetPlayerAnalog(work, nullptr, nullptr) != 0);

    const float f = gy * p.frictionX * motion->weight;
    // Friction acts as grip and caps the forward thrust. With d 0.05, gx 0.02 and f 0.03 the sum
    // 0.07 is cut to 0.03 and 0.04 goes to the excess slot. When nothing is cut, that slot keeps
    // its former value.
    if (ground && f > 0.0f && f < d) {
        float g = d + gx;
        if (g > f) {
            Excess(motion) = g - f;
            g = f;
        }
        gx = g;
    } else {
        gx = d + gx;
    }
    // Sideways as the running model on ordinary ground.
    if (player->localSpeed.z == 0.0f) {
        if (gz > -f && gz < f) gz = 0.0f;
    } else {
        const float fz = gy < 0.0f ? gy * p.frictionZ * motion->weight : 0.0f;
        float g = gz;
        if (gz > 0.0f) g = gz - fz;
        if (gz < 0.0f) g = gz + fz;
        // Friction may stop the sideways pull but not reverse it: 0.01 against a friction of 0.03
        // gives 0, not -0.02.
        gz = (g > 0.0f && gz < 0.0f) || (g < 0.0f && gz > 0.0f) ? 0.0f : g;
    }
    player->accel = {gx, gy, gz};
}

void PlayerAccelBoard(TaskWork* work, MotionWork* motion, PlayerWork* player, float dragThreshold) {
    if (ControlOff(work)) return;
    const PhysicsParams& p = player->params;
    const VECTOR v = Pull(work, motion, player, 0.0f, 0.0f);
    float gx = v.x, gy = v.y, gz = v.z;
    BoardDrag(player, dragThreshold, &gx, &gy, &gz);
    const float s = player->localSpeed.x;

    float d = 0.0f;
    Stick stick = ReadStick(work);
    if (stick.input) {
        // Standing still with the stick more than 22.5 degrees off the heading, the player turns
        // on the spot and gets no drive.
        if (s == 0.0f && DiffAngleAbs(work->angle.y, stick.heading) > kStandingTurn) {
            WantedHeading(motion) = stick.heading;
            PlayerTurnFast(work, motion, player, stick.heading);
        } else {
            // The stick is measured from a line a quarter turn off the camera's heading, and only
            // the sine of that angle is used, so the stick acts as a lean to one side or the
            // other. Negating the angle for a nonzero subMode swaps the sides.
            int32_t l = DiffAngle(kLeanBase - CameraHeading(), stick.heading);
            if (CameraTaskWork != nullptr && CameraTaskWork->subMode != 0) l = 0x10000 - l;
            Drive(motion) = hxSin(l) * stick.m;
            float m = stick.m;
            if (player->anim.mode == kAnimHeldFrame) m = m * kHeldLeanShare + HeldLeanFrames(player);
            const float lean = hxSin(l) * m;
            const int32_t wanted =
                work->angle.y + static_cast<int32_t>(static_cast<float>(BoardLeanGain(s)) * lean);
            WantedHeading(motion) = wanted & 0xFFFF;
            // The turn step grows with the distance: at speed 9.2 a lean of 1 asks for 512 units,
            // giving a step of 512 / 16 + 256 = 288.
            const int32_t step = DiffAngleAbs(work->angle.y, wanted) / kLeanTurnShift + kLeanTurnMin;
            work->angle.y = AdjustAngle(work->angle.y, wanted, step);
            const float e = s < p.runTopSpeed ? p.runAccel * m : p.runAccel * kFastDriveShare * m;
            // Above walkSpeed the stick adds no thrust; speed then comes from the pull and from
            // carving.
            d = s <= p.walkSpeed ? e : 0.0f;
        }
    } else {
        Drive(motion) = 0.0f;
    }

    // Carving: sideways speed turns into forward speed.
    const float sNow = player->localSpeed.x;
    // The total speed takes the sign of the forward speed and is blended into it. With x 3 and z 4
    // the total is 5 and q is 0.6, so x becomes 3.8 and z 2.4.
    float g = std::sqrt(sNow * sNow + player->localSpeed.z * player->localSpeed.z);
    if (sNow < 0.0f) g = -g;
    const float q = BoardCarveKeep(sNow);
    player->localSpeed.x = sNow * q + g * (1.0f - q);
    player->localSpeed.z *= q;

    // Friction counts only while the pull points down into the ground. As gy is negative then,
    // frictionX times weight must be negative too for f to come out positive and slow the player.
    const float f = gy < 0.0f ? gy * p.frictionX * motion->weight : 0.0f;
    gx = DeadZone(gx + d, f);
    gz = BoardSide(player, motion, gy, gz);
    player->accel = {gx, gy, gz};
}

void PlayerAccelBoardBrake(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (ControlOff(work)) return;
    const PhysicsParams& p = player->params;
    const VECTOR v = Pull(work, motion, player, 0.0f, 0.0f);
    float gx = v.x, gy = v.y, gz = v.z;
    BoardDrag(player, kBrakeDragSpeed, &gx, &gy, &gz);
    const float s = player->localSpeed.x;
    const int32_t downhill = DownhillHeading(work, false);

    // Follow the velocity.
    VECTOR w = player->localSpeed;
    LocalToWorldVector(work, &w);
    const int32_t along = ToAngle16(std::atan2(w.z, w.x)) & 0xFFFF;
    WantedHeading(motion) = along;
    work->angle.y = AdjustAngle(work->angle.y, along, kBrakeFollowTurn);
    player->localSpeed = IntoFrame(work, work->angle.y, w);

    float d = 0.0f;
    Stick stick = ReadStick(work);
    if (stick.input) {
        // Steers the velocity, not the yaw. At full stick the second frame is 1536 units off at
        // low speed but only 102 at 2.76 and above; averaging the two swings the path by about
        // half of that.
        const float lean = s < kBrakeSlowSpeed ? stick.m * kBrakeLeanSlow : stick.m * kBrakeLeanFast;
        Drive(motion) = lean;
        const int32_t heading = work->angle.y - static_cast<int32_t>(lean * kBrakeLeanAngle);
        const VECTOR r = IntoFrame(work, heading, w);
        VECTOR& ls = player->localSpeed;
        ls = {(ls.x + r.x) / 2.0f, (ls.y + r.y) / 2.0f, (ls.z + r.z) / 2.0f};
        d = s < p.runTopSpeed ? -p.runAccel * stick.m : -p.runAccel * kFastDriveShare * stick.m;
    } else {
        Drive(motion) = 0.0f;
        WantedHeading(motion) = downhill;
        // Without the stick the board swings downhill. Most of the local speed is kept as it was
        // before the turn and so turns with the board; the 0.2 share holds to the old world
        // direction.
        work->angle.y = AdjustAngle(work->angle.y, downhill, kBrakeDownhillTurn);
        const VECTOR r = IntoFrame(work, work->angle.y, w);
        VECTOR& ls = player->localSpeed;
        ls = {ls.x * kBrakeKeep + r.x * kBrakeTake, ls.y * kBrakeKeep + r.y * kBrakeTake,
              ls.z * kBrakeKeep + r.z * kBrakeTake};
    }

    const float f = gy < 0.0f ? gy * p.frictionX * motion->weight : 0.0f;
    // While the stick brakes, the result is never above 0, so a slope cannot speed the player up.
    // Moving forward, the pull counts toward braking; at rest or moving backward, gx is replaced
    // by friction plus d, so 0.02 and -0.05 give -0.03.
    if (d < 0.0f) {
        float g = 0.0f;
        if (s > 0.0f) {
            g = gx + d;
            if (g > 0.0f) g = 0.0f;
        } else {
            g = std::max(0.0f, gy * p.frictionX * motion->weight) + d;
            if (g >= 0.0f) g = 0.0f;
        }
        gx = g;
    } else {
        gx = DeadZone(gx, f);
    }
    gz = BoardSide(player, motion, gy, gz);
    player->accel = {gx, gy, gz};
}

void PlayerAccelBoardAir(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (ControlOff(work)) {
        PlayerAutoAccelAir(work, motion, player);
        return;
    }
    const PhysicsParams& p = player->params;
    const VECTOR v = Pull(work, motion, player, 0.0f, 0.0f);
    const float s = player->localSpeed.x;
    const float gx = v.x + p.airDragX * s;
    const float gy = v.y + p.dragY * player->localSpeed.y;
    const float gz = v.z + p.dragZ * player->localSpeed.z;
    float drive = 0.0f;
    Stick stick = ReadStick(work);
    if (stick.input) {
        // A stick more than 135 degrees off the heading at speed brakes instead of steering. The
        // wanted heading is then left alone, so the turn below goes on toward the earlier one.
        if (s > p.jogSpeed && DiffAngleAbs(work->angle.y, stick.heading) > kAirReverse) {
            drive = p.airBrakeAccel * stick.m;
        } else {
            WantedHeading(motion) = stick.heading;
            drive = p.airAccel * stick.m;
        }
        PlayerTurnRunning(work, motion, player, WantedHeading(motion));
    } else if (s <= p.walkSpeed) {
        // Settle toward the way the ground leans.
        const int32_t tz = player->ground.angleZ;
        const int32_t tx = player->ground.angleX;
        const VECTOR up{-hxSin(tz), 0.0f, hxCos(tz) * hxSin(tx)};
        // On nearly level ground the direction of the lean means little, so the heading is held
        // instead.
        if (std::sqrt(up.x * up.x + up.z * up.z) > kFlatMinLength) {
            const int32_t toward = ToAngle16(std::atan2(up.z, up.x));
            const int32_t heading = AdjustAngle(work->angle.y, toward, kAirSettleTurn);
            WantedHeading(motion) = heading;
            PlayerTurnFast(work, motion, player, heading);
        } else {
            WantedHeading(motion) = work->angle.y;
        }
    } else {
        WantedHeading(motion) = work->angle.y;
    }
    player->accel = {gx + drive, gy, gz};
}

void PlayerAccelBoardTrick(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (ControlOff(work)) {
        PlayerAutoAccelAir(work, motion, player);
        return;
    }
    const PhysicsParams& p = player->params;
    // The extra 0.05 pulls along world down, before the rotation into the player's frame. Unlike
    // the plain air model, this one adds no forward drag.
    const VECTOR v = Pull(work, motion, player, 0.0f, -kTrickExtraGravity);
    const float gy = v.y + p.dragY * player->localSpeed.y;
    const float gz = v.z + p.dragZ * player->localSpeed.z;
    float drive = 0.0f;
    Stick stick = ReadStick(work);
    if (stick.input) {
        const bool reverse =
            player->localSpeed.x > p.jogSpeed && DiffAngleAbs(work->angle.y, stick.heading) > kAirReverse;
        drive = stick.m * (reverse ? p.airBrakeAccel : p.airAccel);
        // The stick sets only the thrust here; the turn goes toward the heading already stored,
        // which the branch below resets to the current yaw whenever the stick is released.
        PlayerTurnRunning(work, motion, player, WantedHeading(motion));
    } else {
        WantedHeading(motion) = work->angle.y;
    }
    player->accel = {v.x + drive, gy, gz};
}
