/*
 * Works out player->accel, the acceleration in the player's own frame (x forward, y up, z
 * sideways), from gravity, push, drag, the stick and friction. PlayerAccelRun is the entry for
 * running and hands over to the automatic, wall, surface or ordinary ground model; the air models
 * share one template that differs only in its drive. The models read localSpeed, surfaceFlags and
 * surfaceUpDot as they stand at the call and leave the wanted heading, drive and excess in the
 * motion words. Drag, brake and friction parameters are added rather than subtracted, so they slow
 * the player only when they are negative.
 */
#include "player/playeraccel.h"

#include "angleutil.h"
#include "collision/gravity.h"
#include "collision/hitquery.h"
#include "objects/pathsample.h"
#include "pad.h"
#include "player/charext.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kNearZeroAccel = 0.051f;
// 22.5 degrees, with 0x10000 to a full turn. The limits ending in 1 are used with a strict
// less-than, so 0x2001 accepts up to exactly 45 degrees.
constexpr int32_t kSmallTurn = 0x1000;
constexpr int32_t kWideTurn = 0x2001;
constexpr int32_t AirReverse = 0x6000;
constexpr int32_t kAirAlign = 0x1001;
constexpr int32_t kPathFlipLimit = 0x4000;
constexpr float kAttachedLift = -0.8f;
constexpr float kAutoArriveDistance = 1.0f;
constexpr float kHoverLift = 0.95f;
// Maps a stick value already multiplied by 256: a raw 64 becomes 16384 and gives 0.4.
constexpr float kClimbScale = 0.8f / 32768.0f;
constexpr float kSlowAirDrive = 0.1f;
constexpr float kSlowAirUpgradeBonus = 1.5f;
constexpr uint16_t kUpgradeStrongGlide = 0x0008;
constexpr float kRollingDrag = -0.0002f;
constexpr float kCeilingPress = -8.0f;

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

bool OnGround(const TaskWork* work) {
    return (work->flags & kTaskWorkGroundMask) != 0;
}

int32_t& WantedHeading(MotionWork* motion) {
    return motion->words[kMotionWordWantedHeading].i;
}

float& Drive(MotionWork* motion) {
    return motion->words[kMotionWordDrive].f;
}

float& Excess(MotionWork* motion) {
    return motion->words[kMotionWordExcess].f;
}

// Both bounds are strict, so a limit of 0 or less accepts nothing. Callers pass friction limits
// here, which have to come out positive to hold the player still.
bool Within(float v, float limit) {
    return v > -limit && v < limit;
}

// Zero has no sign: if either value is 0 the answer is false, so a force that has just reached 0
// is not treated as reversed.
bool OppositeSigns(float a, float b) {
    return (a > 0.0f && b < 0.0f) || (a < 0.0f && b > 0.0f);
}

// push + gravity (either optional) turned into the player's frame.
VECTOR Base(const TaskWork* work, const MotionWork* motion, const PlayerWork* player, bool withPush) {
    const float g = player->params.gravity;
    VECTOR v{GravityVector.x * g, GravityVector.y * g, GravityVector.z * g};
    // The push is a world vector, so it has to be added before the conversion to the player's
    // frame.
    if (withPush) v = {v.x + motion->push.x, v.y + motion->push.y, v.z + motion->push.z};
    WorldToLocalVector(work, &v);
    return v;
}

// The rest of the latest land sweep's motion along the contact normal, scaled and consumed.
void AddNormalRemain(const TaskWork* work, PlayerWork* player, VECTOR* a) {
    // Does nothing without a ground record.
    if (player->groundInfo == nullptr) return;
    const PhysicsParams& p = player->params;
    // With a top speed of 3 and gravity of 0.08 the divisor is 52.5, so a small part of the
    // leftover motion enters the acceleration.
    const float divisor = p.runTopSpeed / (p.gravity / 1.4f);
    VECTOR r = player->groundInfo->normalRemain;
    // Zeroed as soon as it is read, so a second call before the next sweep adds nothing.
    player->groundInfo->normalRemain = {0.0f, 0.0f, 0.0f};
    if (divisor != 0.0f) r = {r.x / divisor, r.y / divisor, r.z / divisor};
    WorldToLocalVector(work, &r);
    // The forward part is dropped, so the leftover cannot speed the player up or slow it down
    // along x.
    a->y += r.y;
    a->z += r.z;
}

// Forward friction of the running models. `noInput` is the no-stick test (D = 0 under automatic control).
float ForwardFriction(const PlayerWork* player, MotionWork* motion, float gx, float gy, float d,
                      bool noInput) {
    const PhysicsParams& p = player->params;
    const float s = player->localSpeed.x;
    const float k = motion->weight;
    // The traction limit. gy is negative under ordinary gravity, so frictionX must be negative to
    // make it positive: gy -0.08, frictionX -0.6 and weight 1 give 0.048.
    const float fy = gy * p.frictionX * k;
    // No stick, at walking speed or less and next to no force: the branches that test this return
    // 0 so that tiny slope forces do not make the player creep.
    const bool stillish = noInput && s <= p.walkSpeed && Within(gx, kNearZeroAccel);
    // From a standstill the drive is applied in full, and without the stick a force below the
    // limit is cancelled, which holds the player on a gentle slope.
    if (s == 0.0f) {
        gx += d;
        if (noInput && (Within(gx, fy) || Within(gx, kNearZeroAccel))) gx = 0.0f;
        return gx;
    }
    if (d >= 0.0f) {
        if (s < 0.0f && Within(gx, kNearZeroAccel)) {
            gx += d;
            // While still moving backwards the drive wins over a small opposing force, so the
            // result is never opposite to the drive.
            if (OppositeSigns(gx, d)) gx = 0.0f;
            return gx;
        }
        // Drive beyond the traction limit is cut and the surplus is kept as excess: limit 0.05,
        // drive 0.08 and force 0.01 sum to 0.09, so 0.05 is returned and 0.04 stored.
        if (fy > 0.0f && d > fy) {
            float g = d + gx;
            if (g > fy) {
                Excess(motion) = g - fy;
                g = fy;
            }
            return g;
        }
        if (stillish) return 0.0f;
        return gx + d;
    }
    // From here d is negative, a brake. Surfaces without the no-stop flag take the plain brake.
    if (!(player->surfaceFlags & SurfaceNoStopFriction)) {
        float g = gx;
        if (s > 0.0f) {
            g = gx + d;
            // The brake may cancel a forward pull but not leave part of it: 0.1 with a brake of
            // -0.06 would give 0.04 and becomes 0.
            if (OppositeSigns(g, d)) g = 0.0f;
        } else {
            // For a player moving backwards the force is rebuilt from the traction limit and d,
            // without gx, and may not exceed 0.
            g = std::min(fy + d, 0.0f);
            if (stillish) g = 0.0f;
        }
        return g;
    }
    const float f = gy < 0.0f ? gy * p.slideFrictionX * k : 0.0f;
    // On a no-stop surface a brake no stronger than the sliding friction is applied as it is; a
    // stronger one goes on to the limits below.
    if (f <= 0.0f || -d <= f) return stillish ? 0.0f : gx + d;
    float g = d + gx;
    if (g < -f) {
        Excess(motion) = g - f;
        g = -f;
    }
    if (g > f) {
        Excess(motion) = g - f;
        g = f;
    }
    return g;
}

// Sideways friction of the running models.
float SideFriction(const PlayerWork* player, const MotionWork* motion, float gy, float gz) {
    const PhysicsParams& p = player->params;
    const float k = motion->weight;
    // Without sideways motion this is a hold: forces below the traction limit vanish and larger
    // ones pass through whole.
    if (player->localSpeed.z == 0.0f) {
        const float fy = gy * p.frictionX * k;
        return Within(gz, fy) ? 0.0f : gz;
    }
    const float f = gy < 0.0f ? gy * p.frictionZ * k : 0.0f;
    float g = gz;
    if (gz > 0.0f) g = gz - f;
    if (gz < 0.0f) g = gz + f;
    // Friction may bring the force to 0 but not turn it round: 0.03 against 0.05 gives -0.02,
    // which becomes 0.
    return OppositeSigns(g, gz) ? 0.0f : g;
}

// The drive reduced by speed band.
float BandDrive(const PlayerWork* player, float m) {
    const PhysicsParams& p = player->params;
    const float s = player->localSpeed.x;
    const float t = player->surfaceUpDot;
    float d = p.runAccel * m;
    if (s >= p.runTopSpeed)
        d = t < 0.0f ? p.runAccel * m : p.runAccel * 0.4f * m;
    else if (s < p.walkSpeed) {
        // Half a tilt or less adds nothing once the player has 40 percent of walking speed, so a
        // light tilt does not build up to a full walk.
        if (m <= 0.5f && s >= 0.4f * p.walkSpeed) d = 0.0f;
    } else if (s >= p.jogSpeed && s < p.runSpeed) {
        // Between jog and run, anything short of a nearly full tilt gets 30 percent: runAccel 0.05
        // at tilt 0.8 gives 0.012 instead of 0.04.
        if (m <= 0.9f) d = p.runAccel * 0.3f * m;
    }
    return d;
}

enum class RunKind { kGround, kWall };

// The running model on ground or wall.
void AccelRunCommon(TaskWork* work, MotionWork* motion, PlayerWork* player, RunKind kind) {
    const PhysicsParams& p = player->params;
    VECTOR a;
    if (kind == RunKind::kWall) {
        // On a wall gravity is replaced by a pull of the same strength into the surface, so the
        // player sticks instead of falling.
        VECTOR v{motion->push.x - player->groundNormal.x * p.gravity,
                 motion->push.y - player->groundNormal.y * p.gravity,
                 motion->push.z - player->groundNormal.z * p.gravity};
        WorldToLocalVector(work, &v);
        a = v;
    } else {
        a = Base(work, motion, player, true);
    }
    float gx = a.x, gy = a.y, gz = a.z;
    Stick stick = ReadStick(work);
    const float s = player->localSpeed.x;
    const float t = player->surfaceUpDot;

    if (kind == RunKind::kGround) {
        const VECTOR up = player->groundInfo != nullptr ? player->groundInfo->up : VECTOR{0.0f, 1.0f, 0.0f};
        const VECTOR& w = motion->speed;
        // The vertical part of up cross velocity. It is 0 on level ground and grows as the player
        // runs across a slope rather than up or down it.
        const float cy = up.z * w.x - up.x * w.z;
        const bool slowBand = s > -p.jogSpeed && s < p.jogSpeed;
        // Running fast across a near-vertical or overhanging surface: the pull is replaced by
        // gravity straight into the ground, so the player neither slides sideways nor slows down.
        // The branches below rely on being tested from the steepest slope down.
        if (t < 0.1f && std::fabs(cy) > 0.6f && s > 1.16f) {
            gx = 0.0f;
            gy = -p.gravity;
            gz = 0.0f;
        } else if (t < -0.4f && s > 1.16f) {
            // The further the surface tips over, the harder a fast player is pressed against it:
            // 0.4, 0.8, then 5 times gravity added along local down.
            gy -= 5.0f * p.gravity;
        } else if (t < -0.3f && s > 1.16f) {
            gy -= 0.8f * p.gravity;
        } else if (t < -0.1f && s > 1.16f) {
            gy -= 0.4f * p.gravity;
        } else if (t < 0.5f && slowBand) {
            // A player too slow for a steep slope feels its pull 4.225 times over and slides off;
            // gentler slopes strengthen the sideways part only.
            gx *= 4.225f;
            gz *= 4.225f;
        } else if (t < 0.7f && slowBand) {
            gz *= 2.0f;
        } else if (t < 0.87f && s > -p.jogSpeed && s < p.walkSpeed) {
            gz *= 1.4f;
        }
    }

    // The first matching case applies. Letting go of the stick above jog speed drags on the whole
    // speed; otherwise only the part above top speed is dragged, 1.7 times as hard on nearly level
    // ground with the stick held. With top speed 3, speed 4 and dragX -0.01 that is -0.017 against
    // -0.01.
    if (!stick.input && s > p.jogSpeed)
        gx += s * p.dragX;
    else if (stick.input && s > p.runTopSpeed && t > 0.96f)
        gx += (s - p.runTopSpeed) * p.dragX * 1.7f;
    else if (s > p.runTopSpeed)
        gx += (s - p.runTopSpeed) * p.dragX;
    else if (s < 0.0f)
        gx += s * p.dragX;
    gy += p.dragY * player->localSpeed.y;
    gz += p.dragZ * player->localSpeed.z;

    float d = 0.0f;
    float lift = 0.0f;
    if (stick.input) {
        if (work->flags & kTaskWorkAttached) {
            // Path following turns the body and may raise the speed, so the stick's own heading is
            // replaced by the heading it leaves behind.
            PlayerFollowAttachedPath(work, motion, player);
            stick.heading = WantedHeading(motion);
            // Added to accel.y after friction, so this press into the surface does not raise the
            // traction limit.
            lift = kAttachedLift;
        } else if (t < 0.94f && (player->surfaceFlags & SurfaceAccelerating)) {
            PlayerTurnDownhillFast(work, motion, player);
        }
        // Comes after the path code, so on a wall this heading has the last word.
        if (kind == RunKind::kWall) stick.heading = WallRunStickHeading(work, player);
        d = BandDrive(player, stick.m);
        const int32_t diff = DiffAngleAbs(work->angle.y, stick.heading);
        WantedHeading(motion) = stick.heading;
        // Read again because path following may have lifted the forward speed to rushSpeed, while
        // s still holds the value that drag was computed from.
        const float sNow = player->localSpeed.x;
        if (kind == RunKind::kWall) {
            // From a standstill with the stick more than 22.5 degrees off, the player turns on the
            // spot first; driving now would send it off the wrong way.
            if (sNow == 0.0f && diff > kSmallTurn) {
                d = 0.0f;
                PlayerTurnFast(work, motion, player, stick.heading);
            } else {
                PlayerTurnRunning(work, motion, player, stick.heading);
            }
        } else if (sNow == 0.0f && diff > kSmallTurn) {
            d = 0.0f;
            PlayerTurnFast(work, motion, player, stick.heading);
        } else if (sNow >= (p.walkSpeed + p.jogSpeed) / 2.0f && diff > kSmallTurn) {
            // A sharp turn at speed brakes instead of driving, so the player loses speed before it
            // takes the new direction.
            d = p.brakeAccel;
            PlayerTurnToward(work, motion, player, stick.heading);
        } else if (sNow >= p.walkSpeed && diff < kSmallTurn) {
            PlayerTurnRunning(work, motion, player, stick.heading);
        } else if (sNow >= p.rushSpeed && (player->surfaceFlags & SurfaceAccelerating)) {
            PlayerTurnRunning(work, motion, player, stick.heading);
        } else if (sNow < p.walkSpeed || sNow > p.runSpeed || diff < kWideTurn) {
            PlayerTurnToward(work, motion, player, stick.heading);
        } else {
            // What reaches this branch is a turn of more than 45 degrees at just above walking
            // speed, below the braking threshold; it keeps 80 percent of the drive.
            d *= 0.8f;
            PlayerTurnToward(work, motion, player, stick.heading);
        }
        Drive(motion) = d;
    } else {
        // 0.71 is a slope of about 45 degrees. On steeper ground the player turns to face downhill
        // and no brake is applied; elsewhere the brake takes the sign that opposes the motion.
        if (kind == RunKind::kGround && t < 0.71f)
            PlayerTurnDownhill(work, motion, player);
        else
            d = s > 0.0f ? p.brakeAccel : s < 0.0f ? -p.brakeAccel : 0.0f;
        Drive(motion) = 0.0f;
    }

    // Without the stick on steep ground a slow player has its slope pull multiplied by ten and
    // skips forward friction, since the hold at standstill could otherwise keep it hanging there.
    if (kind == RunKind::kGround && t < 0.71f && s > -p.walkSpeed && s < p.walkSpeed && !stick.input) {
        gx *= 10.0f;
        gz *= 10.0f;
    } else {
        gx = ForwardFriction(player, motion, gx, gy, d, !stick.input);
    }
    gz = SideFriction(player, motion, gy, gz);
    player->accel = {gx, gy + lift, gz};
}

// Automatic control: the command's heading and drive, then drag and friction.
void AutoAccel(TaskWork* work, MotionWork* motion, PlayerWork* player, bool ground) {
    const PhysicsParams& p = player->params;
    const float g = p.gravity;
    VECTOR v{motion->push.x + GravityVector.x * g, motion->push.y + GravityVector.y * g,
             motion->push.z + GravityVector.z * g};
    CharExtWork* ext = work->extension;
    // A work without an extension record takes the default case, which gives control back to the
    // stick.
    const uint8_t mode = ext != nullptr ? ext->autoMode : static_cast<uint8_t>(kAutoNone);
    const float s = player->localSpeed.x;
    float d = 0.0f;
    bool haveHeading = false;
    int32_t h = 0;
    switch (mode) {
    case kAutoStop:
        break;
    case kAutoGoToPoint: {
        const VECTOR u{ext->autoParam.f[0] - work->position.x, 0.0f, ext->autoParam.f[2] - work->position.z};
        const float len = std::sqrt(u.x * u.x + u.z * u.z);
        // Arrival is judged in the horizontal plane, within 1 unit. The speed is zeroed and the
        // mode becomes stop, so the command does not start again next frame.
        if (len <= kAutoArriveDistance) {
            player->localSpeed = {0.0f, 0.0f, 0.0f};
            ext->autoMode = kAutoStop;
            break;
        }
        h = ToAngle16(std::atan2(u.z, u.x));
        haveHeading = true;
        // The command's own speed and acceleration count only on the ground and only when
        // non-zero; in the air jogSpeed and runAccel are used.
        const float want = ground && ext->autoSpeed != 0.0f ? ext->autoSpeed : p.jogSpeed;
        const float step = ground && ext->autoAccel != 0.0f ? ext->autoAccel : p.runAccel;
        // Closes the gap to the wanted speed without overshooting: wanted 2, speed 1.97 and step
        // 0.05 give 0.03, and a player already faster gets 0 rather than a brake. The step must
        // not be negative, as clamp needs ordered bounds.
        d = std::clamp(want - s, 0.0f, step);
        break;
    }
    case kAutoMoveAlong:
    case kAutoPushAlong: {
        const VECTOR u{ext->autoParam.f[0], 0.0f, ext->autoParam.f[2]};
        const float len = std::sqrt(u.x * u.x + u.z * u.z);
        // A zero vector has no heading, so it ends the command.
        if (len == 0.0f) {
            player->localSpeed = {0.0f, 0.0f, 0.0f};
            ext->autoMode = kAutoStop;
            break;
        }
        h = ToAngle16(std::atan2(u.z, u.x));
        haveHeading = true;
        // The two modes read the vector differently: for moving along, its length is the wanted
        // speed; for pushing along, it is a force in world space added to v, which is why the
        // conversion to local space comes after the switch.
        if (mode == kAutoMoveAlong)
            d = std::clamp(len - s, 0.0f, p.runAccel);
        else
            v = {v.x + u.x, v.y, v.z + u.z};
        break;
    }
    default:
        // The current frame still finishes here without drive; the stick models take over from the
        // next call.
        work->flags &= static_cast<uint16_t>(~kTaskWorkControlOff);
        break;
    }
    if (haveHeading) WantedHeading(motion) = h & 0xFFFF;

    WorldToLocalVector(work, &v);
    float gx = v.x, gy = v.y, gz = v.z;
    if (ground) {
        if (s > p.runTopSpeed)
            gx += (s - p.runTopSpeed) * p.dragX;
        else if (s < 0.0f)
            gx += s * p.dragX;
    } else {
        gx += p.airDragX * s;
    }
    gy += p.dragY * player->localSpeed.y;
    gz += p.dragZ * player->localSpeed.z;
    // Runs in the stop mode too, so a player that has arrived keeps turning toward the last wanted
    // heading.
    PlayerTurnFast(work, motion, player, WantedHeading(motion));
    if (ground) {
        const uint32_t saved = player->surfaceFlags;
        // The bit is masked for the friction calls and put back afterwards, so later readers see
        // the surface as the land movement left it.
        player->surfaceFlags &= ~SurfaceNoStopFriction;
        gx = ForwardFriction(player, motion, gx, gy, d, d == 0.0f);
        gz = SideFriction(player, motion, gy, gz);
        player->surfaceFlags = saved;
    } else {
        gx += d;
    }
    player->accel = {gx, gy, gz};
}

// The common shape of the air models: base, air drag, then a drive chosen by `driveOf`.
template <typename DriveFn>
void AccelAirCommon(TaskWork* work, MotionWork* motion, PlayerWork* player, DriveFn driveOf) {
    const PhysicsParams& p = player->params;
    VECTOR a = Base(work, motion, player, true);
    const float s = player->localSpeed.x;
    a.x += p.airDragX * s;
    a.y += p.dragY * player->localSpeed.y;
    a.z += p.dragZ * player->localSpeed.z;
    const Stick stick = ReadStick(work);
    float d = 0.0f;
    if (stick.input) {
        const int32_t diff = DiffAngleAbs(work->angle.y, stick.heading);
        // Pulling the stick back in flight brakes without changing the wanted heading, so the
        // player keeps facing the way it flies instead of spinning round.
        if (s > p.jogSpeed && diff > AirReverse) {
            d = p.airBrakeAccel * stick.m;
        } else {
            WantedHeading(motion) = stick.heading;
            // Drive is given only once the body is within 22.5 degrees of the stick; until then
            // the player just turns.
            d = diff < kAirAlign ? driveOf(stick.m) : 0.0f;
        }
        PlayerTurnToward(work, motion, player, WantedHeading(motion));
    } else {
        WantedHeading(motion) = work->angle.y;
    }
    player->accel = {a.x + d, a.y, a.z};
}

// Gravity without push plus drag along x and a stick drive or a brake (straight and push-pull models).
float StraightForward(TaskWork* work, MotionWork* motion, PlayerWork* player, bool driving, float m,
                      VECTOR* out) {
    const PhysicsParams& p = player->params;
    VECTOR a = Base(work, motion, player, false);
    const float s = player->localSpeed.x;
    a.x += p.dragX * s;
    // Without drive the brake is added whatever the sign of the speed, so callers that can move
    // backwards have to fix the sign themselves, as PlayerAccelPushPull does.
    a.x += driving ? p.runAccel * m : p.brakeAccel;
    if (s == 0.0f && !driving && Within(a.x, a.y * p.frictionX)) a.x = 0.0f;
    *out = a;
    return a.x;
}

// The ground friction rule shared by the friction models: g reduced toward 0 by f, and the speed
// stopped exactly when g would reverse it within the frame.
float StopWithin(float speed, float g) {
    // Speed 0.02 with a force of -0.05 would end at -0.03; returning -0.02 lands exactly on 0 and
    // avoids trembling around a standstill.
    if ((speed > 0.0f && speed < -g) || (speed < 0.0f && speed > -g)) return -speed;
    return g;
}

// With a negative magnitude the result opposes the value, which is how the friction model uses it.
float SignedTerm(float value, float magnitude) {
    return value > 0.0f ? magnitude : value < 0.0f ? -magnitude : 0.0f;
}

} // namespace

void PlayerAccelRun(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // The order matters: automatic control overrides the surface flags, and the wall flag wins
    // over the follow flag when both are set.
    if (work->flags & kTaskWorkControlOff) {
        PlayerAutoAccelGround(work, motion, player);
        return;
    }
    if (player->surfaceFlags & SurfaceWallRun) {
        PlayerAccelRunWall(work, motion, player);
        return;
    }
    if (player->surfaceFlags & SurfaceFollow) {
        PlayerAccelRunSurface(work, motion, player);
        return;
    }
    AccelRunCommon(work, motion, player, RunKind::kGround);
}

void PlayerAccelRunWall(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    AccelRunCommon(work, motion, player, RunKind::kWall);
}

void PlayerAccelRunSurface(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const PhysicsParams& p = player->params;
    VECTOR a = Base(work, motion, player, true);
    float gx = a.x, gy = a.y, gz = a.z;
    const Stick stick = ReadStick(work);
    const float s = player->localSpeed.x;
    if (!stick.input && s > p.jogSpeed)
        gx += s * p.dragX;
    else if (s > p.runSpeed)
        gx += (s - p.runSpeed) * p.dragX;
    else if (s < 0.0f)
        gx += s * p.dragX;
    gy += p.dragY * player->localSpeed.y;
    gz += p.dragZ * player->localSpeed.z;

    float d;
    if (stick.input) {
        // Above jog speed the drive drops to 40 percent, and the tilt scales it without the dead
        // bands of BandDrive.
        d = s < p.jogSpeed ? p.runAccel * stick.m : p.runAccel * 0.4f * stick.m;
        const int32_t diff = DiffAngleAbs(work->angle.y, stick.heading);
        WantedHeading(motion) = stick.heading;
        if (s == 0.0f && diff > kSmallTurn) {
            d = 0.0f;
            PlayerTurnFast(work, motion, player, stick.heading);
        } else if (s >= (p.walkSpeed + p.jogSpeed) / 2.0f && diff > kSmallTurn) {
            d = p.brakeAccel;
            PlayerTurnToward(work, motion, player, stick.heading);
        } else if (s >= p.walkSpeed && diff < kSmallTurn) {
            PlayerTurnRunning(work, motion, player, stick.heading);
        } else if (s < p.walkSpeed || s > p.runSpeed || diff < kWideTurn) {
            PlayerTurnToward(work, motion, player, stick.heading);
        } else {
            d *= 0.8f;
            PlayerTurnToward(work, motion, player, stick.heading);
        }
        Drive(motion) = d;
    } else {
        d = s > 0.0f ? p.brakeAccel : -p.brakeAccel;
        Drive(motion) = 0.0f;
    }

    const float fy = gy * p.frictionX * motion->weight;
    // Moving forwards, the brake stops at 0 instead of becoming a forward push; moving backwards,
    // the sum includes gx and is kept only while negative.
    if (s != 0.0f && d < 0.0f) {
        if (s > 0.0f) {
            const float g = gx + d;
            gx = OppositeSigns(g, d) ? 0.0f : g;
        } else {
            const float g = fy + d + gx;
            gx = g < 0.0f ? g : 0.0f;
        }
    } else if (s != 0.0f) {
        if (s < 0.0f) {
            gx += d;
            // The traction cut for a forward drive follows the same rule as in ForwardFriction and
            // stores the surplus as excess.
            if (OppositeSigns(gx, d)) gx = 0.0f;
        } else if (fy > 0.0f && d > fy) {
            float g = d + gx;
            if (g > fy) {
                Excess(motion) = g - fy;
                g = fy;
            }
            gx = g;
        } else {
            gx += d;
        }
    } else {
        gx += d;
        if (!stick.input && Within(gx, fy)) gx = 0.0f;
    }
    const uint32_t saved = player->surfaceFlags;
    player->surfaceFlags &= ~SurfaceNoStopFriction;
    gz = SideFriction(player, motion, gy, gz);
    player->surfaceFlags = saved;
    player->accel = {gx, gy, gz};
}

void PlayerFollowAttachedPath(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const PhysicsParams& p = player->params;
    // A reference, so raising it changes the player's real forward speed. Holding the stick
    // guarantees at least rushSpeed on the path.
    float& s = player->localSpeed.x;
    if (s < p.rushSpeed && GetPlayerAnalog(work, nullptr, nullptr)) s = p.rushSpeed;
    player->pathDistance += s;
    PathSample sample{};
    sample.distance = player->pathDistance;
    const auto* path = static_cast<const PathRecord*>(work->user1.p);
    if (!GetPathPointAtDistance(path, &sample)) {
        // Past the end of the path the player is detached with its heading unchanged, and the
        // caller goes on with that wanted heading.
        work->flags &= static_cast<uint16_t>(~kTaskWorkAttached);
        return;
    }
    const VECTOR up = player->groundInfo != nullptr ? player->groundInfo->up : VECTOR{0.0f, 1.0f, 0.0f};
    // Removes the part along the ground's up vector, which must have unit length, and normalises
    // the rest. It fails when nothing remains, for instance when the path point is straight above
    // the player or the player stands still, and that detaches it as well.
    auto project = [&up](VECTOR v, VECTOR* out) {
        const float d = v.x * up.x + v.y * up.y + v.z * up.z;
        v = {v.x - up.x * d, v.y - up.y * d, v.z - up.z * d};
        const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        if (len == 0.0f) return false;
        *out = {v.x / len, v.y / len, v.z / len};
        return true;
    };
    VECTOR toPoint{}, along{};
    const VECTOR offset{sample.position.x - work->position.x, sample.position.y - work->position.y,
                        sample.position.z - work->position.z};
    if (!project(offset, &toPoint) || !project(motion->speed, &along)) {
        work->flags &= static_cast<uint16_t>(~kTaskWorkAttached);
        return;
    }
    // Turns the body by the signed angle from the direction of travel to the next path point, both
    // measured in the ground plane.
    int32_t heading = work->angle.y + GetAngleBetweenVectors(&along, &toPoint, &up);
    if (DiffAngleAbs(heading, WantedHeading(motion)) > kPathFlipLimit) heading = 0x8000 - heading;
    work->angle.y = heading;
    WantedHeading(motion) = heading;
}

void PlayerAccelAir(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (work->flags & kTaskWorkControlOff) {
        PlayerAutoAccelAir(work, motion, player);
        return;
    }
    const float accel = player->params.airAccel;
    const bool falling = motion->speed.y < 0.0f;
    // On the way down (negative world y speed) the stick has twice the effect it has while rising.
    AccelAirCommon(work, motion, player, [&](float m) { return accel * m * (falling ? 2.0f : 1.0f); });
}

void PlayerAccelAirSlow(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Nothing is written under automatic control, so player->accel keeps its earlier value. The
    // later models return the same way; unlike PlayerAccelRun and PlayerAccelAir they have no
    // automatic counterpart.
    if (work->flags & kTaskWorkControlOff) return;
    const float bonus = (player->upgrades & kUpgradeStrongGlide) ? kSlowAirUpgradeBonus : 1.0f;
    // A full tilt gives 0.1, or 0.15 with the upgrade; airAccel is not used.
    AccelAirCommon(work, motion, player, [&](float m) { return m * kSlowAirDrive * bonus; });
}

void PlayerAccelHover(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (work->flags & kTaskWorkControlOff) return;
    const PhysicsParams& p = player->params;
    // Overwrites the vertical push rather than adding to it, and must come before Base, which
    // reads it. Against a gravity of one unit straight down, 5 percent of the pull is left.
    motion->push.y = p.gravity * kHoverLift;
    VECTOR a = Base(work, motion, player, true);
    // Half the usual drag on each axis.
    a.x += 0.5f * p.dragX * player->localSpeed.x;
    a.y += 0.5f * p.dragY * player->localSpeed.y;
    a.z += 0.5f * p.dragZ * player->localSpeed.z;
    const Stick stick = ReadStick(work);
    float d = 0.0f;
    if (stick.input) {
        // Unlike the other air models, the drive applies at once, even before the body has turned
        // to the stick.
        WantedHeading(motion) = stick.heading;
        d = p.airAccel * stick.m;
        PlayerTurnToward(work, motion, player, stick.heading);
    } else {
        WantedHeading(motion) = work->angle.y;
    }
    player->accel = {a.x + d, a.y, a.z};
}

void PlayerAccelClimb(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (work->flags & kTaskWorkControlOff) return;
    if (!GetPlayerAnalog(work, nullptr, nullptr)) {
        player->accel = {0.0f, 0.0f, 0.0f};
        return;
    }
    // The mask keeps the index within 0 to 7.
    const PadRecord& pad = PlayerPads[PlayerNumberOf(work) & 7];
    const float x = static_cast<float>(pad.stickX) * 256.0f;
    const float y = static_cast<float>(pad.stickY) * 256.0f;
    // Climbing ignores gravity, push and drag: stick y acts along the local forward axis with its
    // sign reversed, and stick x acts sideways.
    player->accel = {-y * kClimbScale, 0.0f, x * kClimbScale};
}

void PlayerAccelStraight(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (work->flags & kTaskWorkControlOff) return;
    const Stick stick = ReadStick(work);
    VECTOR a{};
    StraightForward(work, motion, player, stick.input, stick.m, &a);
    player->accel = a;
}

void PlayerAccelPushPull(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (work->flags & kTaskWorkControlOff) return;
    const int32_t c = GetStickHitDirClass(work);
    const bool push = c == 4, pull = c == 1;
    VECTOR v{0.0f, 0.0f, 0.0f};
    CalcHitPushVector(work, &v);
    // Faces against the push-out vector, that is toward the object. The angle is set before
    // StraightForward, which uses it to bring gravity into the player's frame.
    const int32_t face = ToAngle16(std::atan2(-v.z, -v.x)) & 0xFFFF;
    work->angle.y = face;
    WantedHeading(motion) = face;
    const Stick stick = ReadStick(work);
    VECTOR a{};
    const float gx = StraightForward(work, motion, player, push || pull, stick.input ? stick.m : 0.0f, &a);
    const float s = player->localSpeed.x;
    // Only accel.x is written; y and z keep their values. Pulling uses the same drive with its
    // sign reversed, so the player backs away while still facing the object. With no push or pull,
    // the force is made to oppose the motion.
    if (push)
        player->accel.x = gx;
    else if (pull)
        player->accel.x = -gx;
    else if (s != 0.0f)
        player->accel.x = s > 0.0f ? -std::fabs(gx) : std::fabs(gx);
}

void PlayerAccelFriction(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (work->flags & kTaskWorkControlOff) return;
    const PhysicsParams& p = player->params;
    const float k = motion->weight;
    VECTOR a = Base(work, motion, player, true);
    const VECTOR& ls = player->localSpeed;
    a.x += p.dragX * ls.x;
    a.y += p.dragY * ls.y;
    a.z += p.dragZ * ls.z;
    if (OnGround(work)) {
        const float fy = a.y * p.frictionX * k;
        const float fx = SignedTerm(ls.x, p.frictionAccel * k);
        if (ls.x != 0.0f) {
            const float f = a.y < 0.0f ? a.y * p.slideFrictionX * k : 0.0f;
            // Two frictions act here: a fixed one that depends on weight and direction of motion,
            // then one that grows with the load on the ground and can shrink the force to 0 but
            // not past it.
            float g = a.x + fx;
            if (g > 0.0f)
                g = std::max(g - f, 0.0f);
            else if (g < 0.0f)
                g = std::min(g + f, 0.0f);
            a.x = StopWithin(ls.x, g);
        } else if (Within(a.x, fy)) {
            a.x = 0.0f;
        }
        if (ls.z != 0.0f) {
            const float f = a.y < 0.0f ? a.y * p.frictionZ * k : 0.0f;
            float fz = SignedTerm(ls.z, p.frictionAccel * k);
            if (a.z > 0.0f) fz -= f;
            if (a.z < 0.0f) fz += f;
            a.z = StopWithin(ls.z, a.z + fz);
        } else if (Within(a.z, fy)) {
            a.z = 0.0f;
        }
    }
    // Turns toward the wanted heading already stored, as the stick is not read in this model.
    PlayerTurnToward(work, motion, player, WantedHeading(motion));
    player->accel = a;
}

void PlayerAccelFrictionPush(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (work->flags & kTaskWorkControlOff) return;
    const PhysicsParams& p = player->params;
    const float k = motion->weight;
    VECTOR a = Base(work, motion, player, true);
    const bool ground = OnGround(work);
    // Added before the friction because it changes a.y, the load that the friction limits are
    // computed from.
    if (ground) AddNormalRemain(work, player, &a);
    const VECTOR& ls = player->localSpeed;
    a.x += p.dragX * ls.x;
    a.y += p.dragY * ls.y;
    a.z += p.dragZ * ls.z;
    if (ground) {
        const float fy = a.y * p.frictionX * k;
        // Both axes share the hold limit fy and differ in their sliding coefficient. a.y is not
        // changed between the two calls, so they see the same load.
        auto axis = [&](float speed, float g, float factor) {
            if (speed == 0.0f) return Within(g, fy) ? 0.0f : g;
            const float f = a.y < 0.0f ? a.y * factor * k : 0.0f;
            const float r = g > 0.0f ? g - f : g < 0.0f ? g + f : g;
            return StopWithin(speed, r);
        };
        a.x = axis(ls.x, a.x, p.slideFrictionX);
        a.z = axis(ls.z, a.z, p.frictionZ);
    }
    player->accel = a;
}

void PlayerAccelSlide(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (work->flags & kTaskWorkControlOff) return;
    const PhysicsParams& p = player->params;
    VECTOR a = Base(work, motion, player, true);
    const float s = player->localSpeed.x;
    // On an overhang gravity pulls away from the surface, giving a positive local y. The factor of
    // -8 turns that into a strong press: 0.05 becomes -0.4, which holds a fast player on the
    // ceiling.
    if (s > p.jogSpeed && player->surfaceUpDot < 0.0f) a.y *= kCeilingPress;
    if (OnGround(work)) AddNormalRemain(work, player, &a);
    // Rolling on a slope of more than about 11.5 degrees has almost no drag, so speed builds up
    // downhill: at speed 5 it is -0.001. On flatter ground the usual dragX applies.
    if ((work->flags & kTaskWorkRolled) && player->surfaceUpDot <= 0.98f)
        a.x += s * kRollingDrag;
    else
        a.x += p.dragX * s;
    a.y += p.dragY * player->localSpeed.y;
    a.z += p.dragZ * player->localSpeed.z;
    player->accel = a;
}

void PlayerAccelGravity(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (work->flags & kTaskWorkControlOff) return;
    player->accel = Base(work, motion, player, true);
}

void PlayerAutoAccelGround(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    AutoAccel(work, motion, player, true);
}

void PlayerAutoAccelAir(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    AutoAccel(work, motion, player, false);
}
