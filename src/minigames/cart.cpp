/*
 * Runs a cart as a task: a mode machine in CartExec takes it from parked or unmanned through
 * boarding and riding to a wreck or removal. In the driving modes a frame settles the position,
 * probes the ground, derives forces, sets thrust from the pad or autopilot, applies damage and
 * then moves the cart. While it is ridden, cart and player 1 share one position, handed back and
 * forth between their work records. CarryRider also publishes the cart's pose in g_follow, which
 * the follow camera reads. CurrentCartWork points to the cart that ran last, for helpers that are
 * given no task.
 */
#include "minigames/cart.h"

#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/landcollision.h"
#include "collision/landprobe.h"
#include "collision/shadow.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/trig.h"
#include "minigames/cartdisplay.h"
#include "minigames/cartpilot.h"
#include "objects/airitembox.h"
#include "objects/cartride.h"
#include "objects/explosions.h"
#include "objects/objectmath.h"
#include "objects/rings.h"
#include "objects/rocketlauncher.h"
#include "orv/ControllerManager.h"
#include "pad.h"
#include "player/objectcontact.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/supporttasks.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>
#include <new>

CartWork* CurrentCartWork = nullptr;

namespace {

constexpr int32_t kParkLevel = 3;
constexpr int32_t kRaceLevel = 35;
constexpr int32_t kQuarterTurn = 0x4000;
constexpr float kBoardRadius = 20.0f;
constexpr int32_t kProtectFrames = 240;
constexpr int16_t kRetryDelay = 30;
constexpr int32_t kRideCameraAdjust = 5;
constexpr uint32_t kShapeSeat = 0x10;
constexpr int32_t kActionSeat = 18;
constexpr int32_t kActionBoardBlocked = 50;
constexpr uint16_t kPlayerOnGround = 0x1;
constexpr uint16_t kPlayerHolding = 0x800;
constexpr uint32_t kButtonThrust = 0x04;
constexpr uint32_t kButtonBrake = 0x02;
constexpr uint32_t kButtonDrift = 0x30000;
constexpr float kDriftSpeed = 4.0f;
constexpr int32_t kDriftStick = 20000;
constexpr int32_t kDriftRelease = 10000;
constexpr int32_t kLeanStep = 91;
constexpr int32_t kAirTiltMax = 8192;
constexpr float kCourseOutCamera = 400.0f;
constexpr float kCourseOutPost = 100.0f;
constexpr uint32_t kCourseOutAge = 600;
constexpr float kParkSoundRange = 500.0f;

// One row per character number 0 to 7. Character and GetCartParams replace a number outside that
// range by 0, so the rows can be indexed directly.
constexpr CartParams kParams[8] = {
    {20.0f, 9.95f, 0.02f, 0.2f, 9.0f, 0.2f, 0.02f, 0.03f, 0.006f, 4, 2.0f},
    {15.0f, 7.0f, 0.02f, 0.15f, 7.0f, 0.15f, 0.02f, 0.03f, 0.006f, 4, 2.5f},
    {15.0f, 7.45f, 0.02f, 0.2f, 7.0f, 0.15f, 0.02f, 0.03f, 0.006f, 4, 2.5f},
    {19.0f, 9.45f, 0.06f, 0.2f, 8.0f, 0.25f, 0.02f, 0.03f, 0.006f, 4, 2.5f},
    {20.0f, 9.0f, 0.02f, 0.5f, 9.0f, 0.3f, 0.02f, 0.03f, 0.006f, 4, 2.0f},
    {7.0f, 3.0f, 0.02f, 0.2f, 8.0f, 0.06f, 0.04f, 0.03f, 0.006f, 4, 4.0f},
    {25.0f, 12.45f, 0.05f, 0.2f, 5.0f, 0.1f, 0.03f, 0.03f, 0.006f, 4, 3.0f},
    {15.0f, 7.45f, 0.02f, 0.2f, 6.0f, 0.15f, 0.03f, 0.03f, 0.006f, 4, 2.5f},
};
constexpr uint16_t kColourTextures[7] = {68, 70, 80, 85, 90, 92, 93};
// On level 35 the character picks the colour instead of the cart's placement: character 3 gives
// index 6, which is texture 93 in kColourTextures.
constexpr int32_t kRaceColourIndex[8] = {1, 0, 4, 6, 0, 5, 0, 2};

CartFollowCamera g_follow;

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

float ShapeRadius(int32_t character) {
    return character == kCharacterQ408 || character == kCharacterDunmo ? 16.0f : 10.0f;
}

int32_t Character() {
    const int32_t c = GetGameState().character;
    return c >= 0 && c < 8 ? c : 0;
}

// Widens the signed stick byte to -32768 to 32512, the scale on which kDriftStick and
// kDriftRelease are given.
int32_t StickX() {
    return int32_t(int8_t(PlayerPads[0].stickX)) * 256;
}

// Toward 0 by `step`, never past it.
float TowardZero(float v, float step) {
    if (v > 0.0f) return std::max(0.0f, v - step);
    return std::min(0.0f, v + step);
}

// Both spheres have radius r, so they overlap when the centres are closer than 2r; kBoardRadius of
// 20 lets a player board from under 40 units. Comparing squares avoids the root.
bool SpheresOverlap(const VECTOR& a, const VECTOR& b, float r) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < (2.0f * r) * (2.0f * r);
}

// Wrapping to 16 bits gives the shorter way round a full turn of 65536: from 0xFF00 to 0x0100 the
// result is 512, not -65024.
int32_t ShortestDelta(int32_t a, int32_t b) {
    return int32_t(int16_t(uint16_t(a - b)));
}

// Without a camera task the distance is 0, so park sounds count as in range and the course-out
// test in Damage cannot fire.
float CameraDistance(const VECTOR& p) {
    if (CameraTaskWork == nullptr) return 0.0f;
    const VECTOR& c = CameraTaskWork->position;
    return Length({p.x - c.x, p.y - c.y, p.z - c.z});
}

bool ParkSoundInRange(const TaskWork* w) {
    return GetGameState().level != kParkLevel || CameraDistance(w->position) < kParkSoundRange;
}

void EngineSound(Task* task, const TaskWork* w) {
    if (!ParkSoundInRange(w)) return;
    const int32_t id = GetGameState().level == kParkLevel ? 73 : 704;
    PlaySE3DTimed(id, task, 1, 0, 2, w->position.x, w->position.y, w->position.z);
}

void CrashSound(Task* task, const TaskWork* w) {
    if (!ParkSoundInRange(w)) return;
    const int32_t id = GetGameState().level == kParkLevel ? 74 : 700;
    PlaySE3D(id, task, 1, 0, w->position.x, w->position.y, w->position.z);
}

CollisionShape* FirstShape(TaskWork* w) {
    return w != nullptr && w->collision != nullptr && w->collision->shapeCount > 0 ? &w->collision->shapes[0]
                                                                                   : nullptr;
}

// Replaces the attack and defence bits in the low half of the damage byte and keeps the upper
// four. A null work or one without shapes is ignored, which lets Damage pass a missing player.
void SetDamage(TaskWork* w, int32_t attack, int32_t defence) {
    if (CollisionShape* s = FirstShape(w))
        s->damage =
            uint8_t((s->damage & ~0x0F) | (attack & ShapeAttackMask) | ((defence & 3) << ShapeDefenceShift));
}

bool PartnerIsPlayer1(const TaskWork* w) {
    if (w->collision == nullptr || (w->collision->flags & CollisionHitNow) == 0) return false;
    for (const CollisionHit& h : w->collision->hits)
        if (h.partnerShape != kCollisionFreeEntry && h.partner != nullptr && h.partner == PlayerTaskWorks[0])
            return true;
    return false;
}

bool PlayerHit() {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr && (p->flags & CollisionWorkDamaged) != 0;
}

// Must run before ProbeGround, because a ridden cart first takes over wherever the player has been
// moved to. On player contact the velocity is rebuilt from the distance covered since lastPos, so
// lastPos may be updated only at the end.
void PositionSync(TaskWork* w, CartWork* c) {
    if (w->mode == kCartModeRidden && PlayerTaskWorks[0] != nullptr)
        w->position = PlayerTaskWorks[0]->position;
    if (GetCartRideState().playerContact == 1)
        c->velocity = {w->position.x - c->lastPos.x, w->position.y - c->lastPos.y,
                       w->position.z - c->lastPos.z};
    if (Character() == 7 && Length(c->velocity) > 30.0f) c->velocity = {0.0f, 0.0f, 0.0f};
    c->lastPos = w->position;
}

void ProbeGround(TaskWork* w, CartWork* c, const CartParams& p) {
    c->groundY =
        GetGroundHeight(w->position.x, w->position.y + p.rideHeight, w->position.z, &c->groundAngles);
}

void GroundForces(TaskWork* w, CartWork* c, const CartParams& p) {
    c->gravity = -p.gravity;
    // The cart counts as airborne once it is more than 3 units above its ride height. In that case
    // slopePush keeps its last value, since the ground angles are not turned into a new push.
    if (w->position.y - c->groundY > p.rideHeight + 3.0f) {
        c->flags |= kCartFlagAirborne;
        return;
    }
    c->flags &= ~kCartFlagAirborne;
    const VECTOR push = TurnByAngles(c->groundAngles, {0.0f, p.slope, 0.0f});
    c->slopePush = push.x;
    c->slopePushZ = push.z;
}

void EnterCollision(TaskWork* w, CartWork* c) {
    // Called once a frame while unmanned or parked. A delay of 30 suppresses registration for 29
    // calls and registers on the 30th; from then on the counter is put back to 0 each time, so it
    // does not run down without end.
    if (--c->collisionDelay > 0 || c->alive < 1) return;
    c->collisionDelay = 0;
    c->flags |= kCartFlagCollisionEntered;
    RegisterCollision(w);
}

void Wreck(Task* task, TaskWork* w, CartWork* c) {
    c->cooldown = 0;
    // The old mode decides whether there is a ride to end, so this test has to come before the
    // mode is overwritten. The currentCart check also catches a cart that is in another mode but
    // still holds the ride.
    if (w->mode == kCartModeRidden || w->mode == kCartModeRail || w->mode == kCartModeAutopilot ||
        w->mode == kCartModeStopped || GetCartRideState().currentCart == task) {
        if (CollisionShape* s = FirstShape(w)) s->flags &= ~kShapeSeat;
        CartEndRide(task);
    }
    w->mode = kCartModeWrecked;
    PlaySE(25, nullptr, 1, 0);
}

void Damage(Task* task, TaskWork* w, CartWork* c) {
    // While the cooldown runs, nothing below happens: no hit, no change of damage bits, no
    // collision registration and no course-out test.
    if (c->cooldown > 0) {
        --c->cooldown;
        return;
    }
    TaskWork* player = PlayerTaskWorks[0];
    switch (w->mode) {
    case kCartModeUnmanned:
        if (PartnerIsPlayer1(w)) c->chaseOff = kProtectFrames;
        if (player != nullptr && player->mode == kActionSeat && (w->flags & CollisionWorkDamaged)) {
            c->alive = 0;
            StartVibration(0, 0);
        } else if (player != nullptr && (w->flags & CollisionWorkDamaged) &&
                   (player->flags & kPlayerOnGround) == 0) {
            CreateExplosionAtWork(w, 1.0f);
            SetPlayerVelocity(0, 0.0f, 2.0f, 0.0f);
            StartVibration(0, 0);
            w->mode = kCartModeParked;
        }
        SetDamage(w, 1, 0);
        EnterCollision(w, c);
        break;
    case kCartModeParked:
        if (w->collision != nullptr) w->collision->flags &= ~CollisionNearTarget;
        SetDamage(w, 0, 1);
        EnterCollision(w, c);
        break;
    case kCartModeBoarding:
        SetDamage(player, 0, 3);
        break;
    case kCartModeRidden:
        // A hit halves the speed and costs the rings, or the player's life when there are none.
        // The cooldown then gives 240 frames of protection, but a fatal hit falls through to
        // Wreck, which clears it again.
        if (PlayerHit()) {
            c->velocity = {c->velocity.x * 0.5f, c->velocity.y * 0.5f, c->velocity.z * 0.5f};
            if (GetRings() > 0) {
                DropPlayerRings(0);
            } else {
                KillPlayer(0);
                c->alive = 0;
            }
            c->cooldown = kProtectFrames;
        } else if (CartIsStickForward(w)) {
            SetDamage(player, 2, 1);
        } else {
            SetDamage(player, 0, 0);
        }
        break;
    default:
        break;
    }
    // Outside level 3, a cart older than 600 frames that is over 400 units from the camera while a
    // post is within 100 counts as off the course, which kills the player and wrecks the cart.
    if (GetGameState().level != kParkLevel && c->age > kCourseOutAge &&
        CameraDistance(w->position) > kCourseOutCamera && NearestPostDistance < kCourseOutPost) {
        KillPlayer(0);
        c->alive = 0;
    }
    if (c->alive == 0) Wreck(task, w, c);
}

// Player 1 moves through the land with the cart's velocity; the cart takes the result back.
void MoveRidden(TaskWork* w, CartWork* c) {
    TaskWork* pw = PlayerTaskWorks[0];
    MotionWork* pm = PlayerMotionWorks[0];
    PlayerWork* pp = GetPlayerWork(0);
    if (pw == nullptr || pm == nullptr || pp == nullptr) {
        w->position = {w->position.x + c->velocity.x, w->position.y + c->velocity.y,
                       w->position.z + c->velocity.z};
        return;
    }
    pw->position = w->position;
    // Player and cart headings run in opposite directions a quarter turn apart: cart yaw 0 is
    // player yaw 0x4000, and cart yaw 0x4000 is player yaw 0. The same conversion is used wherever
    // the two meet and is its own inverse.
    pw->angle = {w->angle.x, kQuarterTurn - w->angle.y, w->angle.z};
    pm->speed = c->velocity;
    PlayerMoveStep(pw, pm, pp);
    UpdatePlayerLocalSpeed(pw, pm, pp);
    CartKeepOffPosts(&pw->position);
    w->position = pw->position;
    // The speed was only lent to the player for this step; left in place, it could be applied
    // again by the player's own movement.
    pm->speed = {0.0f, 0.0f, 0.0f};
}

void MoveUnmanned(TaskWork* w, CartWork* c) {
    w->position = {w->position.x + c->velocity.x, w->position.y + c->velocity.y,
                   w->position.z + c->velocity.z};
    const float radius = ShapeRadius(Character());
    MakeLandCollisionList(w->position.x, w->position.y, w->position.z, radius);
    // The bounds start far outside the world, so a side without a hit can never push the cart.
    // Over all land objects the nearest wall on each side is kept: the greatest low bound and the
    // smallest high one.
    float lo[3] = {-1e30f, -1e30f, -1e30f}, hi[3] = {1e30f, 1e30f, 1e30f};
    for (int16_t i = 0; i < LandCollisionList.count; ++i) {
        LandSixQuery q{};
        q.point = w->position;
        if (ProbeLandObject6Dir(&q, LandCollisionList.entries[i].object) == 0) continue;
        for (int axis = 0; axis < 3; ++axis) {
            if (q.side[axis * 2].hit) lo[axis] = std::max(lo[axis], q.side[axis * 2].coordinate);
            if (q.side[axis * 2 + 1].hit) hi[axis] = std::min(hi[axis], q.side[axis * 2 + 1].coordinate);
        }
    }
    VECTOR& p = w->position;
    // Keeps the centre one radius from the walls: with radius 10, a wall at 95 and the centre at
    // 100, the cart moves to 105. Upwards there is no such limit; only the floor side of y is
    // applied.
    if (radius > p.x - lo[0]) p.x = lo[0] + radius;
    if (radius > hi[0] - p.x) p.x = hi[0] - radius;
    if (radius > p.z - lo[2]) p.z = lo[2] + radius;
    if (radius > hi[2] - p.z) p.z = hi[2] - radius;
    w->flags &= ~uint16_t(1);
    if (radius > p.y - lo[1]) p.y = lo[1] + radius;
}

void Movement(Task* task, TaskWork* w, CartWork* c, const CartParams& p) {
    c->velocity.x += c->thrust.x + c->slopePush;
    c->velocity.y += c->gravity;
    c->velocity.z += c->thrust.z + c->slopePushZ;
    c->velocity.x = TowardZero(c->velocity.x, p.friction);
    if ((c->flags & kCartFlagDrifting) == 0) c->velocity.z = TowardZero(c->velocity.z, p.friction);
    {
        // Turning the velocity into the cart's own frame makes x the sideways part, so grip slows
        // sliding without braking forward motion. The yaw is then turned back in.
        VECTOR local = TurnByAngles({0, -w->angle.y, 0}, c->velocity);
        local.x = TowardZero(local.x, p.grip);
        c->velocity = CartLocalToWorld({0, w->angle.y, 0}, local);
    }
    CartDustAndSmoke(task, w);
    if ((c->flags & kCartFlagAirborne) == 0) {
        if (c->flags & kCartFlagDrifting) {
            c->bodyRoll += (c->flags & kCartFlagDriftRight) ? -36 : 36;
            c->bodyTilt = int32_t(float(c->bodyTilt) * 0.5f);
        } else {
            c->bodyRoll = int32_t(float(c->bodyRoll) * 0.7f);
            c->bodyTilt = int32_t(float(c->bodyTilt) * 0.7f);
        }
        // Angles count 65536 to the turn, so a step of 91 is about half a degree; the cart leans
        // to the ground over several frames instead of snapping to it.
        w->angle.x = AdjustAngle(w->angle.x, c->groundAngles.x, kLeanStep);
        w->angle.z = AdjustAngle(w->angle.z, c->groundAngles.z, kLeanStep);
    } else if (w->mode == kCartModeRidden) {
        c->bodyTilt = std::min(c->bodyTilt + kLeanStep, kAirTiltMax);
    }
    const VECTOR start = w->position;
    if (w->mode == kCartModeRidden)
        MoveRidden(w, c);
    else
        MoveUnmanned(w, c);
    if (w->mode == kCartModeRidden && std::fabs(c->velocity.x) + std::fabs(c->velocity.z) < 1.0f) {
        // The phase advances one degree a frame, so a ridden cart that is nearly still bobs
        // between -0.5 and 1.5 units over 360 frames. When it moves off, the hover fades by 2% a
        // frame rather than dropping at once.
        c->hoverPhase += 1.0f;
        c->hover = std::sin(c->hoverPhase * 3.14159265f / 180.0f) + 0.5f;
    } else {
        c->hoverPhase = 0.0f;
        c->hover *= 0.98f;
    }
    const float lift = p.rideHeight + c->hover;
    const float h = GetGroundHeight(w->position.x, w->position.y + lift, w->position.z, nullptr) + lift;
    if (w->position.y < h) {
        w->position.y = h;
        // The ground stops the fall: left to grow, the fall speed would pass the top speed and cut the
        // thrust of a cart standing on level ground.
        c->velocity.y = std::max(c->velocity.y, 0.0f);
    }
    const VECTOR d{w->position.x - start.x, w->position.y - start.y, w->position.z - start.z};
    const float moved = Length(d);
    // A crash is a move cut short by more than a tenth: at speed 10, covering 8 units crashes and
    // covering 9.5 does not. Moves of 2 units or less are ignored, so a cart pressed against a
    // wall does not sound continuously.
    if (moved > 2.0f && 0.9f * Length(c->velocity) > moved) {
        CrashSound(task, w);
        if (w->mode == kCartModeRidden) StartVibration(0, 0);
        c->flags |= kCartFlagSmokePending;
    }
    const float k = GetGameState().level == kRaceLevel ? 0.9f : 0.98f;
    // Brings the stored speed towards the distance really covered, losing at most 2% a frame, or
    // 10% on level 35. With k 0.98 and speed 10, a move of 5 gives 9.8, a move of 9.9 gives 9.9
    // and a move of 12 leaves 10.
    auto pick = [k](float v, float dv) {
        if (std::fabs(k * v) > std::fabs(dv)) return k * v;
        if (std::fabs(v) < std::fabs(dv)) return v;
        return dv;
    };
    VECTOR next{pick(c->velocity.x, d.x), c->velocity.y, pick(c->velocity.z, d.z)};
    if (std::fabs(1.5f * c->velocity.y) < std::fabs(d.y)) next.y = 1.5f * c->velocity.y;
    // The correction is taken only if it does not lengthen the velocity, so being pushed up by the
    // ground cannot speed the cart up.
    if (Length(next) <= Length(c->velocity)) c->velocity = next;
}

void BoardingTest(TaskWork* w, CartWork* c) {
    TaskWork* p = PlayerTaskWorks[0];
    // The ground test reads riderFlags, the player's flags saved at the end of the previous call,
    // so a player who leaves the ground on the very frame of the button press can still board.
    if (p != nullptr && (PlayerPads[0].pressed & kButtonThrust) && !PlayerHit() &&
        p->subMode != kActionBoardBlocked && p->subMode != kActionSeat && (c->riderFlags & kPlayerOnGround) &&
        SpheresOverlap(w->position, p->position, kBoardRadius) && (p->flags & kPlayerHolding) == 0) {
        w->mode = kCartModeBoarding;
        c->boardStep = 0;
        ForcePlayerAction(0, kActionSeat);
    }
    c->thrust = {0.0f, 0.0f, 0.0f};
    if (p != nullptr) c->riderFlags = p->flags;
}

void BoardingArc(Task* task, TaskWork* w, CartWork* c) {
    TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    // The first step fixes a thirtieth of the remaining turn and of the horizontal distance, so a
    // cart that stands still is reached after 30 steps. Later steps reuse these values and do not
    // follow a cart that moves.
    if (c->boardStep == 0) {
        c->boardTurn = {ShortestDelta(w->angle.x, p->angle.x) / 30,
                        ShortestDelta(kQuarterTurn - w->angle.y, p->angle.y) / 30,
                        ShortestDelta(w->angle.z, p->angle.z) / 30};
        c->boardVel = {(w->position.x - p->position.x) / 30.0f, 4.5f,
                       (w->position.z - p->position.z) / 30.0f};
    }
    // The jump rises to 36 units and is back at 4.5 after 30 steps, below the limit of 5 for a
    // cart at the player's starting height. The first step also leaves the player at 4.5, so
    // without the step test the boarding would end at once.
    if (c->boardStep > 15 && p->position.y < w->position.y + 5.0f) {
        if (std::fabs(p->position.x - w->position.x) <= 4.0f &&
            std::fabs(p->position.z - w->position.z) <= 4.0f) {
            p->angle = {w->angle.x, kQuarterTurn - w->angle.y, w->angle.z};
            p->position = {w->position.x, w->position.y + 1.0f, w->position.z};
            w->mode = kCartModeRidden;
            CartBeginRide(task);
        } else {
            // The player missed the cart by more than 4 units on an axis. The cart goes back to
            // parked and stays out of the collision pass for a while, so it does not touch the
            // player straight away.
            c->boardStep = 0;
            if (CollisionShape* s = FirstShape(w)) s->flags &= ~kShapeSeat;
            SetPlayerCartRide(0, 0.0f, 0.0f, 0.0f);
            c->collisionDelay = kRetryDelay;
            w->mode = kCartModeParked;
        }
        return;
    }
    ++c->boardStep;
    p->angle = {p->angle.x + c->boardTurn.x, p->angle.y + c->boardTurn.y, p->angle.z + c->boardTurn.z};
    p->position = {p->position.x + c->boardVel.x, p->position.y + c->boardVel.y,
                   p->position.z + c->boardVel.z};
    c->boardVel.y -= 0.3f;
}

void CarryRider(Task* task, TaskWork* w, CartWork* c) {
    TaskWork* p = PlayerTaskWorks[0];
    if (p != nullptr) {
        p->position = w->position;
        p->angle = {w->angle.x, kQuarterTurn - w->angle.y, w->angle.z};
        if (PlayerMotionWorks[0] != nullptr && GetPlayerWork(0) != nullptr)
            PlayerRunControl(p, PlayerMotionWorks[0], GetPlayerWork(0));
    }
    (void)task;
    // The camera works from this copy and not from the cart, so a mode that has a rider must call
    // CarryRider each frame or the view stays behind.
    g_follow.position = w->position;
    g_follow.angleX = w->angle.x;
    g_follow.yaw = w->angle.y;
    g_follow.angleZ = w->angle.z;
    g_follow.airborne = (c->flags & kCartFlagAirborne) && GetCartTrailState() != 2 ? 16.0f : 0.0f;
}

void SetUp(Task* task, TaskWork* w) {
    void* mem = GameCalloc(1, sizeof(CartWork));
    if (mem == nullptr) {
        DeleteSetObject(task);
        return;
    }
    // The block comes from the game heap and is built in place; the task owns it from here on, and
    // TaskFreeWork4Data is set as its destructor.
    CartWork* c = new (mem) CartWork{};
    task->work4->words[0].p = c;
    task->destructor = TaskFreeWork4Data;
    const int32_t character = Character();
    CollisionShape shape{};
    shape.form = ShapeSphere;
    shape.a = ShapeRadius(character);
    shape.push = 7;
    shape.damage = 0x21;
    shape.flags = ShapeDamageable;
    CreateCollision(task, &shape, 1, 3);
    CartScanMaterials();
    // The placement's scale is not a size here: x is the colour, y of exactly 1 means parked and
    // anything else unmanned, and z is the variant. A colour of 7 or more becomes 0 and a negative
    // one 6; a variant outside 0 to 2 becomes 0.
    int32_t colour = int32_t(w->scale.x);
    if (colour >= 7) colour = 0;
    if (colour < 0) colour = 6;
    int32_t variant = int32_t(w->scale.z);
    if (variant < 0 || variant > 2) variant = 0;
    if (GetGameState().level == kRaceLevel) {
        if (character == kCharacterDunmo) variant = 1;
        if (character == kCharacterQ408) variant = 2;
        colour = kRaceColourIndex[character];
    }
    c->colourTexture = kColourTextures[colour];
    c->variant = uint8_t(variant);
    if (w->scale.y == 1.0f) {
        w->mode = kCartModeParked;
    } else {
        w->mode = kCartModeUnmanned;
        c->flags |= kCartFlagUnmanned;
    }
    c->alive = uint8_t(kParams[character].alive);
    w->id = kCartIdByte;
    // Without this the first PositionSync could measure a jump from the origin and turn it into
    // speed.
    c->lastPos = w->position;
}

} // namespace

CartParams GetCartParams(int32_t character) {
    // A copy, so the change of rideHeight below does not reach the shared table.
    CartParams p = kParams[character >= 0 && character < 8 ? character : 0];
    if (character == kCharacterTorvo || character < 0 || character >= 8)
        p.rideHeight =
            GetCartRideState().cruisingSpeed > 0.0f ? GetCartRideState().cruisingSpeed : p.rideHeight;
    return p;
}

VECTOR CartLocalToWorld(const ANGLE3& angles, const VECTOR& v) {
    // The yaw turns the local +z to (sin yaw, 0, cos yaw), the heading convention of the autopilot.
    return TurnByAngles(angles, v);
}

CartWork* CartWorkOf(const Task* cart) {
    return cart != nullptr && cart->work4 != nullptr ? static_cast<CartWork*>(cart->work4->words[0].p)
                                                     : nullptr;
}

CartFollowCamera& GetCartFollowCamera() {
    return g_follow;
}

void CartDriveControl(TaskWork* w, CartWork* c, const CartParams& p) {
    const uint32_t held = PlayerPads[0].held;
    const int32_t stick = StickX();
    // p.steer is the turn in degrees at a stick value of 32000, converted to angle units: 2
    // degrees become 364.
    const int32_t turn = int32_t(float(stick) * p.steer / 32000.0f * 65536.0f / 360.0f);
    // The steering scale follows the vertical speed: 0.5 when there is none, 1 when rising at
    // topMax and 0 when falling at it.
    const float scale = c->velocity.y / (2.0f * p.topMax) + 0.5f;
    const float speed = Length(c->velocity);
    auto turnBy = [&](float m) { w->angle.y = int32_t(float(w->angle.y) - m * scale * float(turn)); };
    float a = 0.0f;
    const bool right = (c->flags & kCartFlagDriftRight) != 0;
    // The drift runs through four states: 0 normal driving, 1 the stick being held over, 2 the
    // start of the slide, 3 the slide itself. In states 1 to 3 the cart coasts, as no thrust is
    // set apart from braking in state 3.
    switch (c->driftState) {
    case 0:
        if (held & kButtonThrust) {
            a = p.thrust + c->boost;
            turnBy(1.0f);
        } else if (held & kButtonBrake) {
            a = -p.brake;
            turnBy(1.0f);
        } else {
            turnBy(2.0f);
        }
        c->flags &= ~(kCartFlagDrifting | kCartFlagDriftRight | kCartFlagDriftLeft);
        if ((held & kButtonDrift) && (held & kButtonThrust) && speed > kDriftSpeed &&
            std::abs(stick) > kDriftStick) {
            c->flags |= stick > 0 ? kCartFlagDriftRight : kCartFlagDriftLeft;
            c->driftCount = 0;
            c->driftState = 1;
        }
        break;
    case 1: {
        turnBy(1.0f);
        const bool beyond = right ? stick > kDriftStick : stick < -kDriftStick;
        if (speed > kDriftSpeed && beyond)
            ++c->driftCount;
        else
            c->driftCount = 0;
        // One frame with the stick back or the speed too low leaves the count at 0 and cancels the
        // attempt. Three good frames in a row start the slide, with the turn rate taken from the
        // stick at that moment.
        if (c->driftCount == 0) {
            c->driftState = 0;
        } else if (c->driftCount > 2) {
            c->flags |= kCartFlagDrifting;
            c->driftState = 2;
            c->driftCount = 0;
            c->driftRate = int32_t(scale * float(turn));
        }
        break;
    }
    case 2:
        w->angle.y -= c->driftRate;
        c->driftRate += right ? 1 : -1;
        if (speed < kDriftSpeed) {
            c->driftState = 0;
        } else if (++c->driftCount > 2) {
            c->driftState = 3;
        }
        break;
    default:
        // The slide stores 0.01 a frame while the last line of this method removes 0.009, a net
        // gain of 0.001: 60 frames add 0.06. State 0 then spends it as extra thrust until it has
        // drained.
        c->boost += 0.01f;
        w->angle.y -= c->driftRate;
        if (right) {
            // The turn tightens by 3 units a frame until the stick comes back inside 10000, which
            // ends the slide; the drift buttons are not looked at again.
            c->driftRate += 3;
            if (stick < kDriftRelease) c->driftState = 0;
        } else {
            c->driftRate -= 3;
            if (stick > -kDriftRelease) c->driftState = 0;
        }
        if (speed < kDriftSpeed)
            c->driftState = 0;
        else if (held & kButtonBrake)
            a = -p.brake;
        break;
    }
    // Rings raise the top speed up to a count of 99: 50 rings put it halfway between topMin and
    // topMax.
    c->topSpeed = p.topMin + (p.topMax - p.topMin) * float(std::min(GetRings(), 99)) * 0.01f;
    if (speed > c->topSpeed) a = 0.0f;
    c->thrust = CartLocalToWorld(w->angle, {0.0f, 0.0f, a});
    c->boost = std::max(0.0f, c->boost - 0.009f);
}

void CartExec(Task* task) {
    TaskWork* w = task->work;
    if (w == nullptr || task->work4 == nullptr) return;
    if (w->mode == kCartModeStart) {
        SetUp(task, w);
        // SetUp has already asked for the task's deletion when it could not get its memory, so
        // nothing more may be done with it.
        if (CartWorkOf(task) == nullptr) return;
        task->display = CartDisplay;
        CurrentCartWork = CartWorkOf(task);
        CartDisplay(task);
        return;
    }
    if (w->mode >= kCartModeFinished || w->mode == kCartModeUnlisted) {
        DeleteSetObject(task);
        return;
    }
    // A nonzero result ends the frame before the cart's work is fetched or used.
    if (CheckRangeOutCamera(task) != 0) return;
    task->display = w->mode == kCartModeWrecked ? CartWreckDisplay : CartDisplay;
    CartWork* c = CartWorkOf(task);
    CurrentCartWork = c;
    const CartParams p = GetCartParams(Character());
    // The order inside the cases matters: GroundForces needs this frame's ProbeGround, and
    // Movement needs the thrust set by the autopilot or the pad. Damage comes before Movement and
    // may wreck the cart, hence the mode test after it, which keeps a wreck from being moved or
    // carrying a rider.
    switch (w->mode) {
    case kCartModeUnmanned:
        c->flags |= kCartFlagUnmanned;
        PositionSync(w, c);
        ProbeGround(w, c, p);
        task->display(task);
        GroundForces(w, c, p);
        CartAutopilot(task, w);
        Damage(task, w, c);
        if (w->mode == kCartModeWrecked) break;
        Movement(task, w, c, p);
        EngineSound(task, w);
        break;
    case kCartModeParked:
        CartRaceStartPlace(task);
        c->flags &= ~kCartFlagUnmanned;
        // CartRaceStartPlace may have put the cart in another mode, whose own case takes over on
        // the next frame.
        if (w->mode != kCartModeParked) break;
        PositionSync(w, c);
        BoardingTest(w, c);
        ProbeGround(w, c, p);
        task->display(task);
        GroundForces(w, c, p);
        Damage(task, w, c);
        if (w->mode == kCartModeWrecked) break;
        Movement(task, w, c, p);
        break;
    case kCartModeBoarding:
        c->flags &= ~kCartFlagUnmanned;
        PositionSync(w, c);
        ProbeGround(w, c, p);
        task->display(task);
        GroundForces(w, c, p);
        Damage(task, w, c);
        if (w->mode == kCartModeWrecked) break;
        Movement(task, w, c, p);
        BoardingArc(task, w, c);
        break;
    case kCartModeRidden:
        c->flags &= ~kCartFlagUnmanned;
        PositionSync(w, c);
        ProbeGround(w, c, p);
        task->display(task);
        GroundForces(w, c, p);
        CartDriveControl(w, c, p);
        Damage(task, w, c);
        if (w->mode == kCartModeWrecked) break;
        Movement(task, w, c, p);
        CarryRider(task, w, c);
        CartCheckRailStart(task);
        CartCheckAutopilotRequest(task, w);
        EngineSound(task, w);
        break;
    // On a rail the usual sync, ground forces, damage and Movement are all left out; the rider is
    // carried along after CartRideRail has run.
    case kCartModeRail:
        task->display(task);
        CartRideRail(task);
        CarryRider(task, w, c);
        EngineSound(task, w);
        break;
    case kCartModeAutopilot:
        c->flags &= ~kCartFlagUnmanned;
        PositionSync(w, c);
        ProbeGround(w, c, p);
        task->display(task);
        GroundForces(w, c, p);
        CartAutopilot(task, w);
        Damage(task, w, c);
        if (w->mode == kCartModeWrecked) break;
        Movement(task, w, c, p);
        CarryRider(task, w, c);
        break;
    case kCartModeWrecked:
        c->flags &= ~kCartFlagUnmanned;
        CartWreckPieces(task, w);
        break;
    case kCartModeStopped:
        c->flags &= ~kCartFlagUnmanned;
        ProbeGround(w, c, p);
        task->display(task);
        Damage(task, w, c);
        if (w->mode == kCartModeWrecked) break;
        CarryRider(task, w, c);
        EngineSound(task, w);
        break;
    case kCartModeReleased:
        c->flags &= ~kCartFlagUnmanned;
        ProbeGround(w, c, p);
        task->display(task);
        Damage(task, w, c);
        break;
    default:
        break;
    }
    ++c->age;
}

void CartBeginRide(Task* task) {
    CartWork* c = CartWorkOf(task);
    CollisionShape* s = FirstShape(PlayerTaskWorks[0]);
    if (c != nullptr && s != nullptr) {
        // The player's radius is kept in the cart while the cart's size replaces it. CartEndRide
        // writes it back, so the two calls must come in pairs: a second begin would save the
        // cart's radius as the player's.
        c->riderRadius = s->a;
        s->a = ShapeRadius(Character());
    }
    GetCartRideState().currentCart = task;
    CameraSetFunc(CartFollowCameraMode, kRideCameraAdjust, kCameraPoseLookAt);
}

void CartEndRide(Task* task) {
    const CartWork* c = CartWorkOf(task);
    if (CollisionShape* s = FirstShape(PlayerTaskWorks[0]); s != nullptr && c != nullptr)
        s->a = c->riderRadius;
    GetCartRideState().currentCart = nullptr;
    // Elsewhere the follow camera stays in place after the ride, looking at the last pose in
    // g_follow.
    if (GetGameState().level == kParkLevel) CameraRestore();
}

int32_t CartIsStickForward(const TaskWork* work) {
    const MotionWork* m = PlayerMotionWorks[0];
    if (m == nullptr || work == nullptr) return 0;
    const int32_t wanted = kQuarterTurn - m->words[kMotionWordWantedHeading].i;
    // 0x2000 is 45 degrees to either side. The wanted heading is first converted from the player's
    // convention to the cart's.
    return std::abs(ShortestDelta(wanted, work->angle.y)) <= 0x2000 ? 1 : 0;
}

void CartSetAnglesFromDir(TaskWork* work, const VECTOR* direction) {
    int32_t yaw = 0, pitch = 0;
    VectorToYawPitch(direction, &yaw, &pitch);
    work->angle = {0, yaw + kQuarterTurn, 0};
    // The launcher made the launched cart current.
    CartWork* c = CurrentCartWork;
    if (c == nullptr) return;
    c->bodyRoll = 0;
    // -5461 is a tilt of about 30 degrees, used when a ridden cart is launched in a direction that
    // is not level. The pitch itself is not stored in the work's angles.
    if (work->mode == kCartModeRidden) c->bodyTilt = direction->y != 0.0f ? -5461 : 0;
}

void CartLandRangeTask(Task* task) {
    constexpr uint8_t kFrames = 12;
    SetLandGatherRange(2000.0f);
    // Starting from mode 0, the range is set on 12 runs and the task then ends itself.
    if (++task->work->mode >= kFrames) DestroyTask(task);
}

void CartFollowCameraMode(CameraParam*) {
    CartFollowCamera& f = g_follow;
    if (f.introRunning != 0 && f.introPath != nullptr && f.introLength > 1) {
        // The intro flies along its points (position and the point looked at alternate).
        const int32_t n = f.introLength;
        // A path section lasts 60 frames: frame 90 gives 1.5, halfway between points 1 and 2. On
        // reaching the last point the intro is switched off and the normal view below starts in
        // the same frame.
        const float t = float(f.introFrame) / 60.0f;
        int32_t i = int32_t(t);
        if (i >= n - 1) {
            f.introRunning = 0;
        } else {
            const float u = t - float(i);
            const VECTOR& a = f.introPath[i];
            const VECTOR& b = f.introPath[i + 1];
            CamWork.position = {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u};
            CamWork.target = f.position;
            ++f.introFrame;
            return;
        }
    }
    const VECTOR forward = CartLocalToWorld({0, f.yaw, 0}, {0.0f, 0.0f, 1.0f});
    const VECTOR eye{f.position.x - forward.x * 70.0f, f.position.y + 28.0f + f.airborne,
                     f.position.z - forward.z * 70.0f};
    // The eye closes 30% of its gap each frame, so a gap of 10 shrinks to 7 and then 4.9. The
    // target is set without smoothing, which keeps the cart in view while the eye lags behind.
    CamWork.position = {CamWork.position.x + (eye.x - CamWork.position.x) * 0.3f,
                        CamWork.position.y + (eye.y - CamWork.position.y) * 0.3f,
                        CamWork.position.z + (eye.z - CamWork.position.z) * 0.3f};
    CamWork.target = {f.position.x + forward.x * 20.0f, f.position.y + 8.0f,
                      f.position.z + forward.z * 20.0f};
}
