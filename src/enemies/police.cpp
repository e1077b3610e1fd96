/*
 * Runs a hovering enemy as a state machine: PoliceLoad sets up one task, and PoliceExec then picks
 * one mode function per step. Outside the hit mode, forces are first gathered in ew->accel, by
 * Hover and in the chase also by Thrust; then Integrate or ReturnMove turns them into speed and
 * position and clears them. Per-robot values sit in EnemyWork slots reached through small
 * accessors, while the lamp materials and particle parameters are shared between robots. Hits,
 * siren, hunt piece and collision are handled after the mode function, so they already see a mode
 * it has just set.
 */
#include "enemies/police.h"

#include "angleutil.h"
#include "characters/hunt.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/robotenemyart.h"
#include "enemies/enemy.h"
#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr uint32_t kPoliceKind = 3;
constexpr int32_t kProbeGround = 2; // the land probe's downward side
// Squared distances spare a square root: 490000 is 700 squared. The chase margin and the two home
// limits are compared with EnemyHomeDistance directly and so are plain distances.
constexpr float kRangeOutSq = 490000.0f;
constexpr float kNoticeSq = 200.0f * 200.0f;
constexpr float kChaseMargin = 300.0f;
constexpr float kHomeNear = 30.0f, kHomeArrive = 10.0f;
constexpr float kLiftMin = 2.0f, kLiftMax = 3.3f;
constexpr float kPlacedAbove = 0.5f;
constexpr int32_t kSirenSound = 107, kSirenPriority = 1, kSirenVolume = 48, kSirenFrames = 2;
constexpr float kSirenRange = 200.0f;
constexpr int32_t kSirenSpin = 1792;
constexpr int32_t kAlertFrames = 20;
constexpr int32_t kReturnFrames = 150;
constexpr int32_t kHitFrames = 10;
constexpr float kGravityShare = 0.22f;
constexpr float kVisibleRadius = 50.0f;
constexpr int32_t kMotionFrames = 9;
constexpr int32_t kLightingEnemy = 6;
constexpr uint32_t kLampDark = 0x10000000u;
constexpr int32_t kBlendSource = 8, kBlendLight = 7, kBlendAdd = 10, kBlendAlpha = 6;
constexpr uint16_t kEnemyTargetIsPlayer = 0x0400;
constexpr uint16_t kFlagRegister = 0x800, kFlagSetUp = 0x400, kFlagNoChaseRange = 0x1000;

// Offsets are relative to the robot: two capsules side by side at z -4 and 4, a small sphere above
// them and a wide sphere around the body. PoliceLoad passes the count 4 as a literal, so a shape
// added or removed here needs that call changed too.
const CollisionShape kShapes[4] = {
    {0, ShapeCapsule, 0x17, 0x21, ShapeDamageable, {0.5f, 2.2f, -4.0f}, 4.5f, 6.5f, 0, 0, {0, 0, 0x3C00}},
    {0, ShapeCapsule, 0x17, 0x21, ShapeDamageable, {0.5f, 2.2f, 4.0f}, 4.5f, 6.5f, 0, 0, {0, 0, 0x3C00}},
    {0, ShapeSphere, 0x17, 0x21, ShapeDamageable, {0.0f, 8.0f, 0.0f}, 3.0f, 0, 0, 0, {0, 0, 0x4000}},
    {0, ShapeSphere, 0xC2, 0x2C, ShapeDamageable, {0.0f, 5.0f, 0.0f}, 12.0f, 0, 0, 0, {0, 0, 0x4000}},
};

// Mirrored pairs about the robot's centre line z = 0. DrawLights translates to each point before
// it rotates, so a lamp spins about itself and not about the robot.
constexpr VECTOR kLampPoints[4] = {
    {-4.7f, 9.5f, 5.5f}, {-4.7f, 9.0f, 3.5f}, {-4.7f, 9.0f, -3.5f}, {-4.7f, 9.5f, -5.5f}};

// EnemyWork: floats0 the hover reference, the lift and the light level; familyByte the target offset
// index; words1 below; words2[0] the thrust glow; familyFloat2 the previous horizontal speed squared.
enum : int32_t { WPitch = 0, WRoll = 1, WHead = 2, WHomeHeading = 3, WSiren = 4, WPiece = 5 };

// Height of the last ground Hover accepted. It is kept while nothing usable is below, so that the
// robot can still be held up against it.
float& HoverReference(EnemyWork* ew) {
    return ew->floats0[0];
}
float& Lift(EnemyWork* ew) {
    return ew->floats0[1];
}
float& Light(EnemyWork* ew) {
    return ew->floats0[2];
}
// Integer view of the words1 slots, indexed by the W values. Most hold angles of 65536 units per
// turn; WPiece holds the value handed to the hunt piece calls.
int32_t& Word(EnemyWork* ew, int32_t n) {
    return ew->words1[n].i;
}
float& ThrustGlow(EnemyWork* ew) {
    return ew->words2[0].f;
}

float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// The set object's scale.z carries the chase range, not a size. Drawing therefore uses scale.x for
// the z axis as well.
float ChaseRange(const TaskWork* w) {
    return w->scale.z;
}

// Restarts the step count userWord for the new mode. PoliceExec increments it at the end of the
// same step, so the first full step of a mode sees 1, not 0.
void SetMode(TaskWork* w, EnemyWork* ew, uint8_t mode) {
    ew->previousMode = w->mode;
    w->mode = mode;
    w->userWord = 0;
}

// Without a player the distance is infinite, so each "closer than" test fails. CheckRange and
// NoticeFromRest rely on this when they read PlayerTaskWorks[0] without a null test of their own.
float Player0DistSq(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return INFINITY;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    return dx * dx + dy * dy + dz * dz;
}

// Moves by at most one step and stops exactly on the goal, so it can't swing around it.
float Toward(float v, float to, float step) {
    return v < to ? std::fmin(v + step, to) : std::fmax(v - step, to);
}

// The road under the chase: the ground under player 0 (the target itself when there is none).
float RoadHeight(const EnemyWork* ew) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return ew->target.y;
    // The probe starts 5 above the player's position, so ground level with the player or slightly
    // higher is still found.
    const float g = GetGroundHeight(p->position.x, p->position.y + 5.0f, p->position.z, nullptr);
    return g == kNoGround ? ew->target.y : g;
}

// Picks the target from two distances. Being too far from home comes first and wins even with the
// player close: with a chase range of 100 the robot turns back at 400 from home.
void CheckRange(TaskWork* w, EnemyWork* ew) {
    if (EnemyHomeDistance(w, ew) >= ChaseRange(w) + kChaseMargin) {
        ew->target = ew->home;
        ew->flags &= static_cast<uint16_t>(~kEnemyTargetIsPlayer);
    } else if (Player0DistSq(w) < kNoticeSq) {
        ew->flags |= kEnemyTargetIsPlayer;
        ew->target = PlayerTaskWorks[0]->position;
    } else {
        ew->target = ew->home;
        // Setting Return again while already in Return restarts its step count. With the player
        // out of notice range, a robot within 30 of home therefore leaves Return by reaching the
        // arrival distance in ReturnMove, not by its time limit. Idle is excluded so that a
        // resting robot stays at rest.
        if (w->mode != kPoliceModeIdle && EnemyHomeDistance(w, ew) < kHomeNear)
            SetMode(w, ew, kPoliceModeReturn);
    }
}

// c is Hover's height term and g the ground height. Lower flight gives bigger and faster puffs: c
// = 5 gives f = 4 and a scale of 0.9. The parameters are static, so a value that varies must be
// written on each call.
void Dust(const TaskWork* w, float c, float g) {
    static SpriteEffectParams dust = {0.5f, 0.02f, 0.4f, 0.06f, 0.01f, {}, {}, 0.6f, 0.8f, 0.8f, 0.8f};
    const float f = (21.0f - c) * 0.25f;
    dust.scale = f * 0.1f + 0.5f;
    dust.velocity = {f * (RandomUnit() - 0.5f), 0.0f, f * (RandomUnit() - 0.5f)};
    dust.position = {w->position.x + 4.0f * dust.velocity.x, g + 1.5f,
                     w->position.z + 4.0f * dust.velocity.z};
    CreateSmokeAdditiveEx(&dust);
}

// Adds lift to accel and leans the body to the slope below; it moves nothing itself, so the
// position changes only when the integration runs. EnemyLandCollision has to come first, since the
// ground side of the probe is read right after it.
void Hover(TaskWork* w, EnemyWork* ew) {
    EnemyLandCollision(w, ew);
    const LandProbeHit& ground = ew->probe.side[kProbeGround];
    const float h = std::fmin(ew->familyFloat2 * 0.26f, 0.8f);
    float c = 0.0f, g = 0.0f;
    bool fallen = true;
    if (ground.hit) {
        g = ground.coordinate;
        w->angle.x = AdjustAngle(w->angle.x, ground.angleX, 224);
        w->angle.z = AdjustAngle(w->angle.z, ground.angleZ, 224);
        c = w->position.y - g + 3.5f;
        if (c > -20.0f && c < 50.0f) {
            // The push weakens with height, which makes the hover settle. At rest h is 0, so with
            // Lift 2.0 the push 2.2 / (1.4c + 3) matches the gravity share 0.22 at c = 5, which is
            // 1.5 above the ground. With Lift 3.3 the balance lies about 6.1 above it.
            ew->accel.y += std::fmin(Lift(ew) * (h + 1.1f) / (c * 1.4f + 3.0f), 0.7f);
            HoverReference(ew) = g;
            fallen = false;
        } else {
            // Ground was found but is out of the lift band. If the last reference lies more than
            // 20 above it, the robot has passed an edge and is held up below; otherwise no lift is
            // added and gravity acts alone.
            fallen = HoverReference(ew) > g + 20.0f;
        }
    }
    if (fallen) {
        // Off the edge of the road (or over nothing): held up against the last ground seen.
        const float d = w->position.y - HoverReference(ew) + 6.8f;
        if (d > 0.0f) ew->accel.y += std::fmin((ew->familyFloat2 * 0.045f + 0.85f) * Lift(ew) / d, 0.8f);
        w->angle.x = AdjustAngle(w->angle.x, 0, 240);
        w->angle.z = AdjustAngle(w->angle.z, 0, 240);
    }
    if (ew->flags & EnemyWall) ew->squashSpeed = 0.3f;
    if (c > -3.0f && c < 12.8f && w->mode != kPoliceModeIdle) Dust(w, c, g);
}

// Tilts by the change of squared horizontal speed: one way when speeding up, further the other way
// when braking hard, level in between. Storing s last matters twice, as the next call compares
// with it and Hover derives extra lift from it.
void Pitch(EnemyWork* ew) {
    const float s = ew->speed.x * ew->speed.x + ew->speed.z * ew->speed.z;
    const float ds = s - ew->familyFloat2;
    int32_t& pitch = Word(ew, WPitch);
    if (ds > 0.01f)
        pitch = AdjustAngle(pitch, -0x900, 112);
    else if (ds > -0.03f)
        pitch = AdjustAngle(pitch, 0, 160);
    else
        pitch = AdjustAngle(pitch, 3840, 112);
    ew->familyFloat2 = s;
}

// accel collects one step's forces and is cleared here, so a force added later waits for the next
// step. Drag sets the top speeds: a thrust of 0.0765 levels off near 0.0765 / 0.016 = 4.8, and a
// free fall near 0.22 / 0.05 = 4.4.
void Integrate(TaskWork* w, EnemyWork* ew) {
    ew->accel.x += -0.016f * ew->speed.x;
    ew->accel.y += -0.05f * ew->speed.y;
    ew->accel.z += -0.016f * ew->speed.z;
    ew->speed.x += ew->accel.x;
    ew->speed.y += ew->accel.y - kGravityShare;
    ew->speed.z += ew->accel.z;
    w->position.x += ew->speed.x;
    w->position.y += ew->speed.y;
    w->position.z += ew->speed.z;
    ew->accel = {0.0f, 0.0f, 0.0f};
    Pitch(ew);
}

// Banks by the heading error left after the turn, so call it after EnemyTurnToTarget. The cast to
// 16 bits gives the short way round, and errors up to 128 units (0.7 degrees) count as straight
// ahead.
void Roll(const TaskWork* w, EnemyWork* ew, int32_t side, int32_t sideStep, int32_t centreStep) {
    const int32_t d = static_cast<int16_t>(w->angle.y - ew->wantedAngle);
    int32_t& roll = Word(ew, WRoll);
    if (d < -128)
        roll = AdjustAngle(roll, -side, sideStep);
    else if (d > 128)
        roll = AdjustAngle(roll, side, sideStep);
    else
        roll = AdjustAngle(roll, 0, centreStep);
}

void TurnToTarget(TaskWork* w, EnemyWork* ew) {
    EnemyTurnToTarget(w, ew);
    Roll(w, ew, 2048, 48, 128);
}

void TurnToTargetFast(TaskWork* w, EnemyWork* ew) {
    EnemyTurnToTarget(w, ew);
    Roll(w, ew, 6656, 96, 192);
}

// Turns the head against the body, so that it keeps looking along the home heading while the body
// swings. The cast makes the angle signed before the limit of about 90 degrees to either side; an
// unsigned 65000 would otherwise be cut to the wrong side.
void TrackHead(const TaskWork* w, EnemyWork* ew) {
    const int32_t a = static_cast<int16_t>(w->angle.y - Word(ew, WHomeHeading));
    int32_t head = AdjustAngle(Word(ew, WHead), -a, 864);
    head = static_cast<int16_t>(head);
    Word(ew, WHead) = head < -16368 ? -16368 : (head > 16369 ? 16369 : head);
}

// Chooses forward push by distance, then adds a sideways push from the bank. turnStep is written
// after this step's turn, because Chase turns first, so a new value can only count from the next
// step.
void Thrust(TaskWork* w, EnemyWork* ew) {
    const float dx = ew->target.x - w->position.x, dy = ew->target.y - w->position.y,
                dz = ew->target.z - w->position.z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    const bool low = ew->target.y - RoadHeight(ew) < 10.0f;
    float thrust;
    if (distance > 140.0f) {
        ew->turnStep = 320;
        thrust = 0.0765f;
    } else if (distance > 70.0f) {
        ew->turnStep = 352;
        thrust = 0.0714f;
    } else if (distance > 28.0f) {
        ew->turnStep = 432;
        thrust = low ? 0.03315f : 0.0765f;
    } else {
        ew->turnStep = 528;
        if (low) {
            thrust = 0.0255f;
        } else {
            // Close to a target that is 10 or more above the road, the robot keeps full push and
            // loses some lift instead of slowing down.
            ew->accel.y -= 0.08f;
            thrust = 0.0765f;
        }
    }
    float rollDegrees = static_cast<float>(static_cast<int16_t>(Word(ew, WRoll))) * 360.0f / 65536.0f;
    rollDegrees = std::fmax(-10.0f, std::fmin(10.0f, rollDegrees));
    const float side = rollDegrees * 0.0028f;
    // The further the nose points from the wanted heading, the weaker the push, with limits just
    // past 45, 90 and 135 degrees. An error of 100 degrees, about 18204 units, turns 0.0765 into
    // 0.0306, so the robot doesn't race off while still turning.
    const int32_t c = DiffAngleAbs(ew->wantedAngle, w->angle.y);
    if (c >= 24577)
        thrust *= 0.2f;
    else if (c >= 16385)
        thrust *= 0.4f;
    else if (c >= 8193)
        thrust *= 0.7f;
    const float cRadians = static_cast<float>(c) * 6.2831853f / 65536.0f;
    // The glow goal is about 0.945 when facing the wanted heading and close to 0 when facing away,
    // reached in steps of 0.1.
    ThrustGlow(ew) = Toward(ThrustGlow(ew), (3.15f - cRadians) * 0.3f, 0.1f);
    float ax = hxCos(w->angle.y) * thrust + hxSin(w->angle.y) * side;
    float az = -hxSin(w->angle.y) * thrust + hxCos(w->angle.y) * side;
    if (!(ew->flags & kEnemyTargetIsPlayer)) {
        ax *= 0.35f;
        az *= 0.35f;
    }
    ew->accel.x += ax;
    ew->accel.z += az;
}

// Takes the place of Integrate in the Return mode. A fixed push of 0.01 per axis against a drag of
// 0.048 limits the drift home to about 0.21 per axis. It must still consume the lift that Hover
// put in accel, and clear it.
void ReturnMove(TaskWork* w, EnemyWork* ew) {
    ew->accel.x += w->position.x < ew->home.x ? 0.01f : -0.01f;
    ew->accel.z += w->position.z < ew->home.z ? 0.01f : -0.01f;
    ew->accel.x += -0.048f * ew->speed.x;
    ew->accel.z += -0.048f * ew->speed.z;
    ew->accel.y += -0.05f * ew->speed.y;
    if (std::fabs(ew->speed.x) < 0.001f) ew->speed.x = 0.0f;
    if (std::fabs(ew->speed.z) < 0.001f) ew->speed.z = 0.0f;
    if (std::fabs(ew->speed.y) < 0.01f) ew->speed.y = 0.0f;
    ew->speed.x += ew->accel.x;
    ew->speed.y += ew->accel.y - kGravityShare;
    ew->speed.z += ew->accel.z;
    w->position.x += ew->speed.x;
    w->position.y += ew->speed.y;
    w->position.z += ew->speed.z;
    ew->accel = {0.0f, 0.0f, 0.0f};
    Pitch(ew);
    if (EnemyHomeDistance(w, ew) < kHomeArrive) SetMode(w, ew, kPoliceModeIdle);
}

// Changes the materials of the art itself, so the lamps of every robot drawn with that art switch
// together and the last caller decides.
void SetLamps(bool dark) {
    for (MATERIAL* m : GetPoliceArt()->lampMaterials) {
        if (m == nullptr) continue;
        m->attrFlags = dark ? (m->attrFlags | kLampDark) : (m->attrFlags & ~kLampDark);
    }
}

// The slope angles are applied outside the heading, so the lean follows the ground whichever way
// the robot faces; pitch and bank come last, in the robot's own axes. DrawPolice and BodyPoint
// share this order, which keeps the glow points on the drawn body.
void BodyFrame(const TaskWork* w, const EnemyWork* ew) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z & 0xFFFF) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x & 0xFFFF) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y & 0xFFFF) hxRotateY(nullptr, w->angle.y);
    hxRotateZ(nullptr, ew->words1[WPitch].i);
    hxRotateX(nullptr, ew->words1[WRoll].i);
}

// Works on a fresh unit matrix between push and pop, so the result is in world space and the
// caller's matrix survives. For a direction, a copy with zero position leaves only the rotation.
VECTOR BodyPoint(const TaskWork* w, const EnemyWork* ew, VECTOR local, bool direction) {
    VECTOR out = local;
    hxPushCurrentMatrix();
    hxUnitMatrix(nullptr);
    if (direction) {
        VECTOR zero = {};
        TaskWork at = *w;
        at.position = zero;
        BodyFrame(&at, ew);
        hxTransformVector(nullptr, &local, &out);
    } else {
        BodyFrame(w, ew);
        hxTransformPoint(nullptr, &local, &out);
    }
    hxPopMatrix1();
    return out;
}

void DrawLights(const TaskWork* w, const EnemyWork* ew) {
    if (DrawsSkipped()) return;
    const PoliceArt* art = GetPoliceArt();
    const float light = ew->floats0[2];
    SetBlendMode(0, kBlendLight);
    SetBlendMode(1, kBlendAdd);
    hxPushCurrentMatrix();
    BodyFrame(w, ew);
    SetMaterialARGB(0.95f, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 11.4f, 2.4f, 0.0f);
    LateDrawObject(art->frontLight, kLatePlain);
    hxPopMatrix1();
    // The cone widens and fades with height over the reference: at 20 above it f is 1.5, so the
    // scale is 3.3 by 1.5 and the alpha 0.3 times the light. The upper limit of 2.4 keeps 2.5 - f
    // above zero.
    const float f = std::fmin(std::fmax((w->position.y - ew->floats0[0]) * 0.05f + 0.5f, 0.5f), 2.4f);
    if (light > 0.0f) {
        SetMaterialARGB(light * 0.3f * (2.5f - f), 1.0f, 1.0f, 0.6f);
        hxPushCurrentMatrix();
        hxScale(nullptr, 2.2f * f, f, 2.2f * f);
        LateDrawObject(art->cone, kLatePlain);
        hxPopMatrix1();
    }
    for (const VECTOR& p : kLampPoints) {
        SetMaterialARGB(light, 1.0f, 0.4f, 0.3f);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, p.x, p.y, p.z);
        hxRotateY(nullptr, ew->words1[WSiren].i);
        hxScale(nullptr, 1.8f, 1.8f, 1.8f);
        LateDrawObject(art->lamp, kLatePlain);
        hxPopMatrix1();
    }
    hxPopMatrix1();
    ResetMaterialColor();
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAlpha);
    // The lights above are drawn either way, but glow particles are created only when no logic
    // step is pending.
    if (GetPendingLogicSteps() != 0) return;
    static SpriteEffectParams glow = {1.0f, 0.05f, 1.0f, 0.06f, 0.0f, {}, {}, 1.0f, 0.4f, 0.6f, 1.0f};
    const float size = (ew->words2[0].f * 1.5f + 0.8f) * light;
    if (size <= 0.0f) return;
    for (const VECTOR& local : {VECTOR{-10.5f, 5.6f, 0.0f}, VECTOR{-9.7f, 2.3f, 0.0f}}) {
        glow.scale = size;
        glow.position = BodyPoint(w, ew, local, false);
        glow.velocity = BodyPoint(w, ew, VECTOR{-0.5f, 0.0f, 0.0f}, true);
        CreateGlowParticleEx(&glow);
    }
}

// Called by the mode functions with step set and by the display task without it, so the squash
// spring advances with the logic and not with extra redraws. The spring runs before the visibility
// test and so also moves off screen.
void DrawPolice(Task* task, bool step) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    if (step) EnemySquashSpring(w, ew);
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kVisibleRadius)) return;
    const PoliceArt* art = GetPoliceArt();
    ResetMaterialColor();
    SetupLighting(kLightingEnemy);
    SetCommonTexList();
    hxPushCurrentMatrix();
    BodyFrame(w, ew);
    hxRotateY(nullptr, 0x8000);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.x);
    DrawAction(art->body, std::fmod(ew->motionFrame, static_cast<float>(kMotionFrames)));
    hxTranslate(nullptr, 1.0f, 5.0f, 0.0f);
    hxRotateZ(nullptr, -ew->words1[WPitch].i / 2);
    hxRotateX(nullptr, -ew->words1[WRoll].i / 2);
    hxRotateY(nullptr, ew->words1[WHead].i);
    hxTranslate(nullptr, 0.0f, 1.0f, 0.0f);
    hxRotateY(nullptr, 0x8000);
    DrawObject(art->head);
    hxPopMatrix1();
    SetupLighting(0);
    DrawLights(w, ew);
    DrawEnemyShadow(w, ew);
}

// Shared by Idle and Return, which is how a robot on its way home takes up the chase again. In
// Return it runs after the time limit and can replace the Idle just set.
void NoticeFromRest(TaskWork* w, EnemyWork* ew) {
    if (Player0DistSq(w) >= kNoticeSq) return;
    SetMode(w, ew, kPoliceModeAlert);
    ew->flags |= kEnemyTargetIsPlayer;
    ew->target = PlayerTaskWorks[0]->position;
}

void Idle(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    CheckRange(w, ew);
    Hover(w, ew);
    Integrate(w, ew);
    DrawPolice(task, true);
    Lift(ew) = std::fmax(Lift(ew) - 0.004f, kLiftMin);
    NoticeFromRest(w, ew);
    Light(ew) = std::fmax(Light(ew) - 0.02f, 0.0f);
    Word(ew, WRoll) = AdjustAngle(Word(ew, WRoll), 0, 96);
    Word(ew, WPitch) = AdjustAngle(Word(ew, WPitch), 0, 96);
    Word(ew, WHead) = AdjustAngle(Word(ew, WHead), 0, 256);
    w->angle.x = AdjustAngle(w->angle.x, 0, 176);
    w->angle.z = AdjustAngle(w->angle.z, 0, 176);
}

// Warm-up before the chase, ending on its 21st step. Starting from Lift 2.0 and no light, those
// steps reach 3.05 and 0.42, and Chase leaves both as they are.
void Alert(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    ew->turnStep = 80;
    Hover(w, ew);
    TurnToTarget(w, ew);
    Integrate(w, ew);
    TrackHead(w, ew);
    DrawPolice(task, true);
    Lift(ew) = std::fmin(Lift(ew) + 0.05f, kLiftMax);
    if (w->userWord > kAlertFrames) {
        // The mask keeps the target offset index within 0 to 3.
        ew->familyByte = static_cast<uint8_t>(RandomUnit() * 4.0f) & 3;
        SetMode(w, ew, kPoliceModeChase);
    }
    Light(ew) = std::fmin(Light(ew) + 0.02f, 1.0f);
    ew->motionFrame += 0.4f;
    SetLamps(false);
}

// The turn comes before Thrust, so the push follows the new heading and bank. If CheckRange
// switches to Return, the rest of this step still runs, and the mode test near the end keeps that
// change.
void Chase(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    if (PlayerTaskWorks[0] != nullptr) {
        if (IsEnemyOnScreen(&w->position))
            ew->target = PlayerTaskWorks[0]->position;
        else
            EnemySetTargetNearPlayer(w, ew, 0, ew->familyByte);
    }
    CheckRange(w, ew);
    Hover(w, ew);
    TurnToTargetFast(w, ew);
    Thrust(w, ew);
    Integrate(w, ew);
    TrackHead(w, ew);
    DrawPolice(task, true);
    if (w->mode == kPoliceModeChase && !(ew->flags & kEnemyTargetIsPlayer) &&
        EnemyHomeDistance(w, ew) < kHomeArrive)
        SetMode(w, ew, kPoliceModeReturn);
    ew->motionFrame += 0.8f;
}

void Return(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    ew->turnStep = 80;
    CheckRange(w, ew);
    Hover(w, ew);
    w->angle.y = AdjustAngle(w->angle.y, Word(ew, WHomeHeading), 512);
    Word(ew, WRoll) = AdjustAngle(Word(ew, WRoll), 0, 96);
    ReturnMove(w, ew);
    TrackHead(w, ew);
    DrawPolice(task, true);
    Lift(ew) = std::fmax(Lift(ew) - 0.013f, kLiftMin);
    if (w->mode == kPoliceModeReturn && w->userWord > kReturnFrames) SetMode(w, ew, kPoliceModeIdle);
    NoticeFromRest(w, ew);
    Light(ew) = std::fmax(Light(ew) - 0.005f, 0.0f);
    ew->motionFrame += 0.2f;
    SetLamps(true);
}

// Integrate runs before Hover here, so this step's lift is used one step later. The count is
// tested before it is raised: from 0, the test first passes on the 12th step.
void Hit(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    Integrate(w, ew);
    Hover(w, ew);
    DrawPolice(task, true);
    if (w->userByte++ > kHitFrames) SetMode(w, ew, kPoliceModeDestroyed);
}

// Runs after the mode function, so the upward push waits in accel for the next integration. It is
// ten times weaker when the player is within 50 of the kind 4 partner.
void CheckHit(TaskWork* w, EnemyWork* ew) {
    const CollisionInfo* info = w->collision;
    if (info != nullptr && (info->flags & CollisionHitNow) && info->hitCount > 0) {
        const TaskWork* partner = info->hits[0].partner;
        if (partner != nullptr && partner->collision != nullptr && partner->collision->kind == 4) {
            const TaskWork* p = PlayerTaskWorks[0];
            bool near = false;
            if (p != nullptr) {
                const float dx = p->position.x - partner->position.x,
                            dy = p->position.y - partner->position.y,
                            dz = p->position.z - partner->position.z;
                near = dx * dx + dy * dy + dz * dz < 2500.0f;
            }
            ew->accel.y += near ? 0.02f : 0.2f;
        }
    }
    if (EnemyCheckHit(w, ew) != 1) return;
    // A further hit during the hit mode leaves the countdown running instead of restarting it.
    if (w->mode != kPoliceModeHit) {
        SetMode(w, ew, kPoliceModeHit);
        w->userByte = 0;
    }
    w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
}

} // namespace

void PoliceLoad(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, kShapes, 4, kPoliceKind);
    EnemyWork* ew = InitEnemyWork(task);
    if (ew == nullptr) return;
    w->mode = kPoliceModeIdle;
    ew->probeOffset = {0.0f, 10.0f, 0.0f};
    ew->headHeight = 5.0f;
    ew->wallRadius = 7.0f;
    ew->footOffset = -5.0f;
    ew->wallRestitution = 1.0f;
    ew->groundBounce = 1.0f;
    ew->landingFriction = 1.0f;
    ew->familyFloat = 1.0f;
    ew->shadowSize = 1.6f;
    ew->shadowDepth = 1.0f;
    ew->flags |= EnemyShadow;
    Lift(ew) = kLiftMin;
    Light(ew) = 0.0f;
    Word(ew, WPitch) = 0;
    Word(ew, WRoll) = 0;
    Word(ew, WHead) = w->angle.y;
    Word(ew, WHomeHeading) = w->angle.y;
    // The placement's z angle carries the hunt piece value. It has to be saved before angle.z is
    // overwritten with the ground slope below.
    Word(ew, WPiece) = w->angle.z;
    ANGLE3 slope{};
    const float g = GetGroundHeight(w->position.x, w->position.y, w->position.z, &slope);
    if (g != kNoGround) {
        w->position.y = g + kPlacedAbove;
        w->angle.x = slope.x;
        w->angle.z = slope.z;
        HoverReference(ew) = g;
    } else {
        w->angle.x = 0;
        w->angle.z = 0;
        HoverReference(ew) = w->position.y;
    }
    w->scale.x = 1.0f;
    w->scale.y = 1.0f;
    // Home is taken after the robot has been put on the ground, so the home distance is measured
    // from the corrected height.
    EnemySetHomePosition(w, ew);
    EnemySaveLastPosition(w, ew);
    w->flags |= kFlagRegister | kFlagSetUp;
    if (ChaseRange(w) == 0.0f)
        w->flags |= kFlagNoChaseRange;
    else
        w->flags &= static_cast<uint16_t>(~kFlagNoChaseRange);
    task->exec = PoliceExec;
    task->display = PoliceDisplayTask;
    task->destructor = nullptr;
}

void PoliceExec(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    if (CheckRangeOutDist(task, kRangeOutSq)) return;
    switch (w->mode) {
    case kPoliceModeIdle:
        Idle(task, ew);
        break;
    case kPoliceModeAlert:
        Alert(task, ew);
        break;
    case kPoliceModeChase:
        Chase(task, ew);
        break;
    case kPoliceModeReturn:
        Return(task, ew);
        break;
    case kPoliceModeHit:
        Hit(task, ew);
        break;
    default:
        // Reached by the destroyed mode and by any value without a case. The return skips the hit
        // test and the collision registration for a robot that has just been removed.
        EnemyExplode(w, ew);
        EnemyRemoveSetObject(task);
        HuntPieceCollect(Word(ew, WPiece), &w->position);
        return;
    }
    if (w->mode == kPoliceModeAlert || w->mode == kPoliceModeChase || w->mode == kPoliceModeReturn)
        PlaySEFollowInRange(kSirenSound, task, kSirenPriority, kSirenVolume, kSirenFrames, kSirenRange, w);
    CheckHit(w, ew);
    EnemySaveLastPosition(w, ew);
    HuntPieceSetPos(Word(ew, WPiece), &w->position);
    // Added on each surviving step, also in Idle: 1792 units are about 9.8 degrees, or one turn in
    // some 37 steps.
    Word(ew, WSiren) += kSirenSpin;
    ++w->userWord;
    if (w->flags & kFlagRegister) RegisterCollision(w);
}

void PoliceDisplayTask(Task* task) {
    DrawPolice(task, false);
}
