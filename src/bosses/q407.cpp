/*
 * Runs a boss fight against a robot that hovers, hops between three waypoints and launches
 * missiles until three hits bring it down. The master task waits out the opening scene and creates
 * the boss; its exec then moves the body, runs the current mode, checks for a hit, switches mode,
 * updates the motion and draws. Modes are step machines that ask for a change through
 * requestedMode, and the old mode gets one exit step before the new one starts. The camera, head
 * callback and record lookup share Q407BattleBlock, whose boss pointers are set at creation and
 * cleared by the destructor.
 */
#include "bosses/q407.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "bosses/bossstate.h"
#include "bosses/q407missile.h"
#include "collision/camerainstalled.h"
#include "collision/cameramodes.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/modules.h"
#include "content/rivalrobotart.h"
#include "enemies/enemy.h"
#include "enemies/rivalrobot.h"
#include "event/event.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/blast.h"
#include "objects/spriteeffects.h"
#include "orv/DataModule.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "stageload.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr int32_t kDampStepLimit = 182; // 1 degree
constexpr float kDampRateShare = 0.2f;
constexpr int32_t kRestLimit = 91; // half a degree

constexpr float kHeightDeadZone = 0.1f;
constexpr float kHeightSettle = 0.7f;
constexpr float kRiseStep = 0.03f;
constexpr float kSinkStep = 0.02f;
constexpr float kMaxRise = 2.0f;
constexpr float kMaxSink = -1.5f;
constexpr int kUpwardSpeedWord = 1;

} // namespace

// A damped spring towards angle 0, run once a frame with the rate kept by the caller. From angle
// 1000 and rate 0 the pull is held to -182, giving rate -182 and angle 818; the next frame gives
// rate -327 and angle 491. Over a long swing the rate levels off near 910, five degrees a frame,
// where the drag of a fifth equals the pull.
void DampAngleToRest(int32_t* angle, int32_t* rate) {
    const int32_t d = std::clamp(DiffAngle(*angle, 0), -kDampStepLimit, kDampStepLimit);
    *rate += static_cast<int32_t>(static_cast<float>(d) - kDampRateShare * static_cast<float>(*rate));
    *angle += *rate;
    // Both must be small before the snap to zero: a small angle at high speed is just passing
    // through rest, and a small rate far from rest is just starting out.
    if (std::abs(*rate) < kRestLimit && std::abs(*angle) < kRestLimit) {
        *rate = 0;
        *angle = 0;
    }
}

// Changes the upward speed in work4 and leaves the position alone, so the caller has to apply the
// speed. Outside the dead zone the speed builds up by a fixed step a frame: from rest, the full
// rise of 2.0 takes about 67 frames and the full sink of -1.5 about 75.
void FollowPlayerHeight(Task* task) {
    const TaskWork* player = PlayerTaskWorks[0];
    const PlayerWork* physics = PlayerWorks[0];
    if (task == nullptr || task->work == nullptr || task->work4 == nullptr || player == nullptr ||
        physics == nullptr)
        return;
    // Aims at the centre of the player's body, not at the feet: the centre height is added to the
    // player's position.
    const float d = player->position.y + physics->params.centreHeight - task->work->position.y;
    float& speed = task->work4->words[kUpwardSpeedWord].f;
    if (std::fabs(d) < kHeightDeadZone)
        speed *= kHeightSettle;
    else if (d > 0.0f)
        speed += kRiseStep;
    else
        speed -= kSinkStep;
    speed = std::clamp(speed, kMaxSink, kMaxRise);
}

// The battle ---------------------------------------------------------------------------------------------

Q407Battle Q407BattleBlock = {};

namespace {

constexpr uint32_t kBossKind = 3;
constexpr float kStartHitPoints = 3.0f;
constexpr int32_t kStartWaypoint = 1;
constexpr int32_t kWaypoints = 3;
constexpr VECTOR kStartPosition{0.0f, 10.0f, 0.0f};
constexpr VECTOR kWaypointPoints[kWaypoints] = {
    {-43.0f, 0.5f, 27.0f}, {19.0f, 0.5f, -74.0f}, {57.0f, 0.5f, 27.0f}};
constexpr VECTOR kFightCameraPoint{20.0f, 70.0f, 133.0f};
constexpr float kCameraReach = 40.0f;

// Act 0's view, one row per detail setting (the three are alike).
struct ViewRow {
    LevelFogRecord fog;
    float clipNear, clipFar;             // the level's clip pair
    float backgroundNear, backgroundFar; // the background's, before its margin
    VECTOR scale;
};
constexpr int32_t kDetailRows = 3;
constexpr ViewRow kViewRow{
    {-460.0f, 6819.0f, 0xFF25301Eu, 1}, -1.0f, -500.0f, -1.0f, -500.0f, {1.0f, 1.0f, 1.0f}};
constexpr ViewRow kViewRows[kDetailRows] = {kViewRow, kViewRow, kViewRow};
// Distances here are negative, so subtracting the margin pushes the background's far plane further
// away: -500 becomes -1500.
constexpr float kBackgroundFarMargin = 1000.0f;

constexpr int32_t kBattleMusic = 11;
constexpr float kDeathHeight = -10.0f;
constexpr int32_t kBobStep = 3413;
constexpr int32_t kSparkEvery = 90;
constexpr float kSparkChance = 0.5f;
constexpr float kProbeRadius = 5.0f;
constexpr float kFloorTop = 40.0f, kFloorLift = 14.0f;
constexpr float kGravityStep = 0.05f;
constexpr float kDrag = 0.95f, kStopBelow = 0.05f;
constexpr int32_t kHeadStep = 455;
constexpr int32_t kHoverWait = 120, kHoverWaitIdle = 10;
// Squared distances on the ground plane: 3600 is 60 units and 14400 is 120 units.
constexpr float kTooCloseSq = 3600.0f, kNearSq = 14400.0f;
constexpr float kLiftedOff = 10.0f;
constexpr float kHopSpeed = 2.0f;
// With 65536 units to the turn, the turning limits a frame are 5 degrees in flight, 6.5 while
// landing and 4 while aiming.
constexpr int32_t kFlightTurn = 910, kLandTurn = 1183, kAimTurn = 728;
constexpr int32_t kFlightPitchStep = 546, kFlightPitchTop = 7281;
constexpr float kFlightKeep = 0.95f, kFlightThrust = 0.15f, kFlightBrake = 0.6f;
constexpr float kArrivedSq = 400.0f;
constexpr float kFireFrame = 35.0f;
constexpr int32_t kFiringLauncher = 1;
constexpr int32_t kRandomHalf = 16383;
constexpr int32_t kDefeatWait = 120, kAfterCollapse = 200;
constexpr float kKnockShare = 0.3f;
constexpr float kHitBlastScale = -15.0f;
constexpr uint8_t kDefenceBits = 0x0C, kDefenceNormal = 0x08;
constexpr int32_t kGaugeUnits = 3;
constexpr int32_t kOrbitCamera = 52;
constexpr float kOrbitHeight = 0.0f, kOrbitDistance = 30.0f;
constexpr int32_t kOrbitFrames = 240;
constexpr float kTitleX = -1.0f, kTitleY = 240.0f;
constexpr int32_t kTitleDelay = 120;
constexpr float kShadowSize = 2.0f;
constexpr float kPartX = 5.0f, kPartY = 5.0f;
constexpr uint32_t kBodyControlFlags = 16;
constexpr int32_t kBodyLighting = 6;
constexpr int32_t kJetFlameEntry = 14;
constexpr uint32_t kFlameFirstTexture = 8;
constexpr uint32_t kDebugRestartButton = 0x4; // the second controller's restart hook
constexpr uint32_t kTextureNumberMask = 0xFFFF;
constexpr int32_t kLandSound = 830, kHopSound = 828, kJetSound = 152, kHitSound = 155;
constexpr int32_t kJetSoundFrames = 4;
constexpr uint16_t kCurrentWaitBits = 3;

enum : int32_t { Hover, TakeOff, Descent, Landing, Flight, Launch, kUnused, Damage, Collapse };

const char kTitle[] = "Q407|";

// SetDefence rewrites the damage bits of the first sphere alone; the second, lower one keeps what
// is written here.
const CollisionShape kShapes[2] = {
    {0, ShapeSphere, 0x02, 0xE8, 0x800400, {0.0f, 0.0f, 0.0f}, 6.0f, 4.0f, 0.65f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x02, 0xE8, 0x400, {0.0f, -8.0f, 0.0f}, 4.0f, 4.0f, 0.65f, 0.0f, {0, 0, 0}},
};

// The puffs keep a pointer to their record and read its rates while they live: the record is the
// module's own, each puff writing its position into it.
SpriteEffectParams g_damageSmoke = {0.5f, 0.03f, 0.19f, 0.05f, 0.025f, {}, {}, 1.0f, 0.28f, 0.28f, 0.35f};

// The mode functions use the result without a null test. They rely on the exec and the destructor
// having checked it first, so anything else that calls them must do the same.
Q407Work* Work(const Task* task) {
    return GetQ407Work(task);
}

TaskWork* Player() {
    return PlayerTaskWorks[0];
}

float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Just files the request: the controller sees it at the UpdateMotionCtrl near the end of the exec.
// That is why modes spend a step in WaitActionCurrent before they trust the frame number or the
// end bit.
void SetAction(Q407Work* r, int32_t action) {
    r->ctrl.requested = static_cast<uint16_t>(action);
}
// The action is current once the controller plays it (not while it links to it); the wait clears the
// end and hold bits, so that the end seen later is the action's own.
bool WaitActionCurrent(const Q407Work* r, int32_t action) {
    MotionEventFlags = static_cast<uint8_t>(MotionEventFlags & ~kCurrentWaitBits);
    return r->ctrl.current == action && r->ctrl.mode != kCtrlLink && r->ctrl.mode != kCtrlStartLink;
}
// Reads the shared event byte, so it means something only after WaitActionCurrent has cleared the
// bits left by the action before.
bool ActionEnded() {
    return (MotionEventFlags & 1) != 0;
}

// Nothing changes until the exec compares requestedMode with the mode after the hit check. When
// several requests come in one frame the last one wins, so the order of the tests inside a mode is
// their priority. A request for the mode already running is dropped and leaves an earlier request
// standing.
void RequestMode(const TaskWork* w, Q407Work* r, int32_t mode) {
    if (w->mode == mode) return;
    r->requestedMode = mode;
    r->previousMode = w->mode;
}

// Replaces bits 2 and 3 of the damage byte and keeps the rest: 0xE8 with the immune level becomes
// 0xEC, and the normal level turns it back to 0xE8.
void SetDefence(TaskWork* w, uint8_t level) {
    if (CollisionShape* s = GetCollisionShape(w, 0))
        s->damage = static_cast<uint8_t>((s->damage & ~kDefenceBits) | level);
}
// The flag and the collision bits have to change together: the flag is what Q407CheckHit tests,
// the bits are what the collision shape carries.
void BecomeImmune(TaskWork* w, Q407Work* r) {
    r->flags |= Q407Invulnerable;
    SetDefence(w, kDefenceBits);
}
void BecomeVulnerable(TaskWork* w, Q407Work* r) {
    r->flags &= ~Q407Invulnerable;
    SetDefence(w, kDefenceNormal);
}

void SuspendFogCallback(Task*) {
    SuspendFog();
}

void Q407SetFog() {
    // The clamp keeps a detail setting outside 0 to 2 from reading past the table.
    const ViewRow& row = kViewRows[std::clamp(ClipLevel, 0, kDetailRows - 1)];
    LevelFog = row.fog;
    StageViewSettings.clipNear = row.clipNear;
    StageViewSettings.clipFar = row.clipFar;
    StageViewSettings.skyClipNear = row.backgroundNear;
    StageViewSettings.skyClipFar = row.backgroundFar - kBackgroundFarMargin;
    StageViewSettings.skyScale = row.scale;
}

void FightCamera(TaskWork* w) {
    Q407SetCamera(&w->position, kFightCameraPoint);
}

// floorHeight is where the boss's centre rests, 14 units up, so the lift is taken off again to put
// the dust on the ground itself.
void Q407JetDust(const TaskWork* w, const Q407Work* r) {
    EmitJetDust(w, r->floorHeight - kFloorLift);
}

void Q407EmitDamageSmoke(const Q407Work* r) {
    for (const VECTOR& at : r->smokePoints) {
        g_damageSmoke.position = at;
        CreateSmokeEx(&g_damageSmoke);
    }
}

// One frame of movement: push out of walls, find the floor, apply gravity and the vertical step,
// then the horizontal step with its drag, and last the head and pitch. It runs before the mode
// code, so a mode sees this frame's floor contact, and a speed it sets takes effect on the next
// frame.
void Q407Move(Task* task) {
    TaskWork* w = task->work;
    Q407Work* r = Work(task);
    r->previousPosition = w->position;
    float ground = 0.0f;
    VECTOR push{};
    // Touching a wall moves the body out by the push and reverses the horizontal speed, so the
    // boss bounces back instead of pressing on into the wall.
    if (ProbeLandSides(&w->position, kProbeRadius, &ground, &push)) {
        w->position.x += push.x, w->position.y += push.y, w->position.z += push.z;
        r->velocity.x = -r->velocity.x;
        r->velocity.z = -r->velocity.z;
    }
    // The ground is held between 0 and 40 before the lift, so the resting height stays between 14
    // and 54 even where the probe reports a pit or a very high surface.
    r->floorHeight = std::clamp(ground, 0.0f, kFloorTop) + kFloorLift;
    r->heightAboveFloor = w->position.y - r->floorHeight;
    if (r->flags & Q407Gravity) r->velocity.y -= kGravityStep;
    w->position.y += r->velocity.y;
    if (w->position.y <= r->floorHeight) {
        // The height is set to exactly floorHeight, and ModeLand depends on this when it compares
        // the two with ==.
        w->position.y = r->floorHeight;
        r->velocity.y = 0.0f;
        // The flag makes the landing sound play once on touchdown and not on each frame spent
        // standing; it is cleared as soon as the body is above the floor.
        if ((r->flags & Q407OnFloor) == 0) {
            r->flags |= Q407OnFloor;
            PlaySE3D(kLandSound, nullptr, 0, 0, w->position.x, w->position.y, w->position.z);
        }
    } else {
        r->flags &= ~Q407OnFloor;
    }
    w->position.x += r->velocity.x;
    w->position.z += r->velocity.z;
    for (float* v : {&r->velocity.x, &r->velocity.z}) {
        *v *= kDrag;
        // Drag alone would approach zero without reaching it, so speeds under 0.05 are cut to a
        // full stop.
        if (*v > -kStopBelow && *v < kStopBelow) *v = 0.0f;
    }
    // When the head is not following the player the wanted turn stays 0, so it swings back to the
    // front at the same 2.5 degrees a frame instead of jumping there.
    int32_t wanted = 0;
    if (r->flags & Q407HeadFollows) {
        const TaskWork* p = Player();
        if (p == nullptr) return;
        // The head is drawn inside the body's own rotation, so the body's heading is taken out of
        // the direction to the player.
        wanted = -w->angle.y -
                 hxRadiansToAngle(std::atan2(w->position.z - p->position.z, w->position.x - p->position.x));
    }
    r->headTurn += std::clamp(DiffAngle(r->headTurn, wanted), -kHeadStep, kHeadStep);
    // This pulls the pitch towards level in every mode; ModeFly has to work against it to keep the
    // nose tilted.
    DampAngleToRest(&w->angle.x, &r->pitchRate);
}

// Also stores the distance that the turn returns; with no player the heading and the stored
// distance stay as they were.
void TurnToPlayer(Task* task, int32_t step) {
    if (const TaskWork* p = Player())
        Work(task)->steeringDistance = TurnTowardsPointXZ(&p->position, task, step);
}

void ModeIntro(Task* task) {
    TaskWork* w = task->work;
    Q407Work* r = Work(task);
    // Must come before the two calls below: the exit step would otherwise stop the timer and take
    // control away again just after they were given back.
    if (w->subMode == kQ407ExitStep) return;
    StopTimer();
    DisableControl();
    switch (w->subMode) {
    case kQ407IntroStart:
        r->hitPoints = kStartHitPoints;
        w->position = kStartPosition;
        SetAction(r, Hover);
        r->flags = (r->flags & ~(Q407DamageSmoke | Q407Sparks)) | Q407Gravity;
        BecomeImmune(w, r);
        Q407BattleBlock.missileCount = 0;
        w->subMode = kQ407IntroTitle;
        break;
    case kQ407IntroTitle:
        CameraSetOrbit(w, kOrbitHeight, kOrbitDistance, kOrbitFrames);
        CameraSetMode(kOrbitCamera, 0);
        CreateBitmapText(kTitle, kTitleX, kTitleY, kTitleDelay);
        SetBGM(kBattleMusic);
        w->subMode = kQ407IntroOrbit;
        break;
    case kQ407IntroOrbit:
        if (!CameraOrbitDone()) break;
        StartTimer();
        EnableControl();
        CreateBossGauge(0.0f, 0.0f, kGaugeUnits);
        BecomeVulnerable(w, r);
        FightCamera(w);
        RequestMode(w, r, kQ407ModeMissiles);
        // The intro does its own tidying up and marks the exit step itself, so the exec goes
        // straight on to the missile mode without running this function again.
        w->subMode = kQ407ExitStep;
        break;
    default:
        break;
    }
}

// The pause between attacks. It ends early when the player comes within 60 units, which sends the
// boss hopping away, or when the boss is 10 or more units off its floor height, which sends it to
// land; the landing test comes last and so overrides the others.
void ModeHover(Task* task) {
    TaskWork* w = task->work;
    Q407Work* r = Work(task);
    if (w->subMode == kQ407HoverStart) {
        FightCamera(w);
        SetAction(r, Hover);
        r->flags |= Q407HeadFollows;
        w->subMode = kQ407HoverWatch;
        return;
    }
    if (w->subMode != kQ407HoverWatch) return;
    if (BossDebugHooksEnabled() && (PlayerPads[1].held & kDebugRestartButton) != 0) {
        RequestMode(w, r, kQ407ModeIntro);
        return;
    }
    const bool missileOut = Q407BattleBlock.missileCount > 0;
    // With no missile in flight a long wait is cut to 10 and the next launch comes 12 frames after
    // entry: one to cut, eleven to count from 10 to -1. With a missile out the full 120 runs down,
    // and the boss hops instead of firing.
    if (!missileOut && r->waitTimer > kHoverWaitIdle) {
        r->waitTimer = kHoverWaitIdle;
    } else if (--r->waitTimer < 0) {
        RequestMode(w, r, missileOut ? kQ407ModeHop : kQ407ModeMissiles);
        r->waitTimer = kHoverWait;
    }
    if (IsPlayerWithinXZ(w, kTooCloseSq)) RequestMode(w, r, kQ407ModeHop);
    if (r->heightAboveFloor >= kLiftedOff) RequestMode(w, r, kQ407ModeLand);
}

void ModeHop(Task* task) {
    TaskWork* w = task->work;
    Q407Work* r = Work(task);
    switch (w->subMode) {
    case kQ407HopStart:
        SetAction(r, TakeOff);
        r->flags &= ~Q407HeadFollows;
        w->subMode = kQ407HopTakeOff;
        break;
    case kQ407HopTakeOff:
        if (WaitActionCurrent(r, TakeOff)) {
            // The leap starts level: the pitch and its rate are cleared so that no leftover swing
            // carries into the flight.
            r->pitchRate = 0;
            w->angle.x = 0;
            w->subMode = kQ407HopLeap;
        }
        break;
    case kQ407HopLeap:
        // Adding 1 or 2 modulo 3 picks one of the other two waypoints, not the current one: from 1
        // the choice is 2 or 0.
        r->waypoint = (r->waypoint + 1 + (host::rand() & 1)) % kWaypoints;
        r->velocity.y += kHopSpeed;
        PlaySE3D(kHopSound, nullptr, 0, 0, w->position.x, w->position.y, w->position.z);
        w->subMode = kQ407HopRise;
        break;
    case kQ407HopRise:
        // Gravity takes 0.05 a frame from the 2.0 of the leap, so the top comes after about 40
        // frames and some 39 units up. Flight begins there.
        if (r->velocity.y <= 0.0f) RequestMode(w, r, kQ407ModeFly);
        break;
    default:
        break;
    }
}

void ModeFly(Task* task) {
    TaskWork* w = task->work;
    Q407Work* r = Work(task);
    // Leaving flight puts out the flame, makes the boss open to hits again and cuts the horizontal
    // speed to 60 percent, so it coasts into the landing.
    if (w->subMode == kQ407ExitStep) {
        r->flags &= ~Q407JetFlame;
        BecomeVulnerable(w, r);
        r->velocity.x *= kFlightBrake;
        r->velocity.z *= kFlightBrake;
        return;
    }
    Q407JetDust(w, r);
    if (w->subMode == kQ407FlyStart) {
        SetAction(r, Flight);
        r->flags = (r->flags & ~Q407HeadFollows) | Q407JetFlame;
        BecomeImmune(w, r);
        w->subMode = kQ407FlyJets;
        return;
    }
    PlaySE3DTimed(kJetSound, task, 0, 0, kJetSoundFrames, w->position.x, w->position.y, w->position.z);
    r->steeringDistance = TurnTowardsPointXZ(&kWaypointPoints[r->waypoint], task, kFlightTurn);
    // Q407Move has already pulled the pitch back by up to 182 this frame. Clearing the rate keeps
    // that pull from building up towards 910, which would beat the 546 added below; as it is the
    // nose gains about 364 a frame and then hovers around 40 degrees.
    r->pitchRate = 0;
    if (w->angle.x < kFlightPitchTop) w->angle.x += kFlightPitchStep;
    // A downward speed is thrown away each frame, so gravity cannot build up: once the climb has
    // died out the boss sinks just 0.05 a frame.
    r->velocity.y = r->velocity.y >= 0.0f ? kFlightKeep * r->velocity.y : 0.0f;
    // Against the drag of 0.95 this thrust levels off at about 3 units a frame on a straight
    // course, since 0.15 is a twentieth of 3.
    AddForwardVelocity(&r->velocity, w->angle.y, kFlightThrust);
    // The distance is squared, so arrival means within 20 units of the waypoint.
    if (r->steeringDistance <= kArrivedSq) RequestMode(w, r, kQ407ModeLand);
}

void ModeLand(Task* task) {
    TaskWork* w = task->work;
    Q407Work* r = Work(task);
    if (w->subMode == kQ407ExitStep) return;
    Q407JetDust(w, r);
    switch (w->subMode) {
    case kQ407LandStart:
        SetAction(r, Descent);
        w->subMode = kQ407LandDescend;
        break;
    case kQ407LandDescend:
        TurnToPlayer(task, kLandTurn);
        // An exact comparison works because Q407Move, run earlier in the same frame, has set the
        // height to this very value on contact.
        if (w->position.y == r->floorHeight) {
            SetAction(r, Landing);
            w->subMode = kQ407LandTouch;
        }
        break;
    case kQ407LandTouch:
        if (WaitActionCurrent(r, Landing)) w->subMode = kQ407LandSettle;
        break;
    case kQ407LandSettle:
        if (ActionEnded()) RequestMode(w, r, kQ407ModeMissiles);
        break;
    default:
        break;
    }
}

void ModeDamaged(Task* task) {
    TaskWork* w = task->work;
    Q407Work* r = Work(task);
    switch (w->subMode) {
    case kQ407DamagedStart:
        SetAction(r, Damage);
        r->flags &= ~Q407HeadFollows;
        BecomeImmune(w, r);
        // The hit has already been taken off, so smoke and sparks begin with the second of the
        // three hits, when one point is left.
        if (r->hitPoints <= 1.0f) r->flags |= Q407DamageSmoke | Q407Sparks;
        w->subMode = kQ407DamagedReel;
        break;
    case kQ407DamagedReel:
        if (WaitActionCurrent(r, Damage)) w->subMode = kQ407DamagedRecover;
        break;
    case kQ407DamagedRecover:
        if (ActionEnded())
            RequestMode(w, r, IsPlayerWithinXZ(w, kNearSq) ? kQ407ModeHover : kQ407ModeMissiles);
        break;
    case kQ407ExitStep:
        BecomeVulnerable(w, r);
        break;
    default:
        break;
    }
}

void ModeMissiles(Task* task) {
    TaskWork* w = task->work;
    Q407Work* r = Work(task);
    switch (w->subMode) {
    case kQ407MissilesStart:
        // A new launch waits until the count of missiles is back to zero; until then the boss goes
        // back to hovering.
        if (Q407BattleBlock.missileCount >= 1) {
            RequestMode(w, r, kQ407ModeHover);
            break;
        }
        r->velocity = VECTOR{0.0f, 0.0f, 0.0f};
        SetAction(r, Launch);
        w->subMode = kQ407MissilesRaise;
        break;
    case kQ407MissilesRaise:
        if (WaitActionCurrent(r, Launch)) w->subMode = kQ407MissilesAim;
        break;
    case kQ407MissilesAim:
        TurnToPlayer(task, kAimTurn);
        // Tests for frame 35 or later, because the frame is a float and may step over the exact
        // value. Moving to the next step at once keeps it to one missile per launch action.
        if (r->ctrl.frame >= kFireFrame) {
            Q407FireMissile(kFiringLauncher);
            w->subMode = kQ407MissilesFollowThrough;
        }
        break;
    case kQ407MissilesFollowThrough:
        if (!ActionEnded()) break;
        // A near player makes the boss hop in any case; otherwise it is about an even chance
        // between hopping and hovering.
        if (IsPlayerWithinXZ(w, kNearSq) || host::rand() < kRandomHalf) {
            RequestMode(w, r, kQ407ModeHop);
        } else {
            RequestMode(w, r, kQ407ModeHover);
            r->waitTimer = kHoverWait;
        }
        break;
    case kQ407ExitStep:
        r->waitTimer = kHoverWait;
        break;
    default:
        break;
    }
}

// Holds the defeated boss through its fall, collapse and stage clear. It requests no other mode,
// so its exit step, which stops the smoke and gives control back, is left to the destructor.
void ModeDefeat(Task* task) {
    TaskWork* w = task->work;
    Q407Work* r = Work(task);
    switch (w->subMode) {
    case kQ407DefeatStart:
        SetAction(r, Hover);
        r->flags = (r->flags & ~Q407HeadFollows) | Q407DamageSmoke | Q407Sparks;
        Q407BattleBlock.missileCount = -1;
        StopTimer();
        DisableControl();
        w->subMode = kQ407DefeatSettle;
        break;
    case kQ407DefeatSettle:
        if (WaitActionCurrent(r, Hover)) {
            r->frameCounter = 0;
            w->subMode = kQ407DefeatWait;
        }
        break;
    case kQ407DefeatWait:
        // The count restarts while the boss is in the air, so the 120 frames before the collapse
        // are all spent on the floor, even if the last hit came in mid-hop.
        if ((r->flags & Q407OnFloor) == 0) r->frameCounter = 0;
        if (r->frameCounter >= kDefeatWait) {
            SetAction(r, Collapse);
            w->subMode = kQ407DefeatCollapse;
        }
        break;
    case kQ407DefeatCollapse:
        if (WaitActionCurrent(r, Collapse)) w->subMode = kQ407DefeatRest;
        break;
    case kQ407DefeatRest:
        // The same counter is used again for the 200 frames between the start of the collapse and
        // the stage clear.
        r->frameCounter = 0;
        w->subMode = kQ407DefeatHold;
        break;
    case kQ407DefeatHold:
        if (r->frameCounter >= kAfterCollapse) w->subMode = kQ407DefeatClear;
        break;
    case kQ407DefeatClear:
        BeginStageClear();
        w->subMode = kQ407DefeatDone; // the clear starts once
        break;
    case kQ407ExitStep:
        r->flags &= ~(Q407DamageSmoke | Q407Sparks);
        EnableControl();
        break;
    default:
        break;
    }
}

void RunMode(Task* task) {
    switch (task->work->mode) {
    case kQ407ModeIntro:
        ModeIntro(task);
        break;
    case kQ407ModeHover:
        ModeHover(task);
        break;
    case kQ407ModeHop:
        ModeHop(task);
        break;
    case kQ407ModeFly:
        ModeFly(task);
        break;
    case kQ407ModeLand:
        ModeLand(task);
        break;
    case kQ407ModeDamaged:
        ModeDamaged(task);
        break;
    case kQ407ModeMissiles:
        ModeMissiles(task);
        break;
    case kQ407ModeDefeat:
        ModeDefeat(task);
        break;
    default:
        break;
    }
}

void Q407RunState(Task* task) {
    const TaskWork* w = task->work;
    // The first intro step sets the start position and switches gravity on, so moving before it
    // would probe the land from a place not yet chosen.
    if (w->mode != kQ407ModeIntro || w->subMode != kQ407IntroStart) Q407Move(task);
    RunMode(task);
}

// Runs after the mode code, so a hit overrides whatever mode was requested earlier in the frame.
void Q407CheckHit(Task* task) {
    TaskWork* w = task->work;
    Q407Work* r = Work(task);
    if (r->flags & Q407Invulnerable) {
        ReleaseLockOnMarkerHit(task);
        return;
    }
    if ((w->flags & CollisionWorkDamaged) == 0 || w->mode == kQ407ModeDamaged) return;
    w->flags &= ~CollisionWorkDamaged;
    VECTOR point{}, speed{};
    RivalRobotShotHit(task, &point, &speed);
    // Set at once, since ModeDamaged does not start until the next frame. A further hit costs
    // nothing until that mode's exit step lifts the protection.
    r->flags |= Q407Invulnerable;
    PlaySE(kHitSound, nullptr, 0, 0);
    CreateBlastExplosion(&point, kHitBlastScale);
    ReleaseLockOnMarker(task);
    r->hitPoints -= 1.0f;
    if (r->hitPoints <= 0.0f) {
        RequestMode(w, r, kQ407ModeDefeat);
    } else {
        RequestMode(w, r, kQ407ModeDamaged);
        // The shot's speed replaces the boss's own instead of adding to it; 30 percent of it
        // becomes the knock back, which the drag then wears down.
        r->velocity = VECTOR{kKnockShare * speed.x, kKnockShare * speed.y, kKnockShare * speed.z};
    }
}

// The callback is handed just the node, so it finds the boss through the battle block. It turns
// the current matrix at the head node and leaves the other nodes alone.
void Q407HeadNodeCallback(OBJECT* node) {
    const Q407Work* r = Q407BattleBlock.boss;
    if (r != nullptr && node == GetRivalRobotArt()->head && r->headTurn != 0) hxRotateY(nullptr, r->headTurn);
}

// Character 6's jet flame (its model table's entry 14), or null where the content has none.
OBJECT* JetFlame() {
    auto** table = static_cast<OBJECT**>(BoundTables.Q408_OBJECTS);
    // The count must be at least 15 before entry 14 is read; smaller content simply shows no
    // flame.
    if (table == nullptr || GetModuleContentCount("chrmodels", "___Q408_OBJECTS") <= kJetFlameEntry)
        return nullptr;
    return table[kJetFlameEntry];
}

void DrawJetFlame(const Q407Work* r) {
    OBJECT* flame = JetFlame();
    if (flame == nullptr) return;
    if (flame->model != nullptr && flame->model->materials != nullptr && flame->model->materialCount > 0) {
        uint32_t& texture = flame->model->materials[0].texture;
        // Swaps the texture number in the low 16 bits and keeps the flags above it. The flame
        // cycles through textures 8 to 11, two frames apiece: frame counter 5 gives 5 >> 1 = 2, so
        // texture 10.
        texture = (texture & ~kTextureNumberMask) |
                  (kFlameFirstTexture + ((static_cast<uint32_t>(r->frameCounter) >> 1) & 3));
    }
    if (TEXLIST* list = GetCharacterTexList(kCharacterQ408)) SetTexList(list);
    LateDrawObject(flame, kLatePlain);
}

} // namespace

Q407Work* GetQ407Work(const Task* task) {
    // By the battle's own record, not the destructor: a lock-on on the boss hooks its destructor while it
    // lasts, and the boss must go on meanwhile.
    if (task == nullptr || task->work == nullptr || Q407BattleBlock.boss == nullptr ||
        task->work->user0.p != Q407BattleBlock.boss)
        return nullptr;
    return static_cast<Q407Work*>(task->work->user0.p);
}

// Keeps the free camera off on each frame of the battle. The boss is made on the frame after the
// event is seen to be over, and fog is set first so that the boss's first frame already has it.
void Q407BossMaster(Task* task) {
    CameraAllowFree(0);
    TaskWork* w = task->work;
    switch (w->mode) {
    case kQ407MasterStart:
        task->destructor = SuspendFogCallback;
        w->mode = kQ407MasterAwaitScene;
        [[fallthrough]];
    case kQ407MasterAwaitScene:
        if (EV_IsPlaying() != 1) w->mode = kQ407MasterCreate;
        break;
    case kQ407MasterCreate:
        Q407SetFog();
        CreateQ407Boss();
        CreateBGMTask();
        SetBGM(kBattleMusic);
        w->mode = kQ407MasterRun;
        break;
    default:
        break;
    }
}

Task* CreateQ407Boss() {
    Task* task = CreateTask(kTaskFlagTaskWork, 2, Q407BossExec);
    if (task == nullptr) return nullptr;
    if (CreateCollision(task, kShapes, 2, kBossKind) == 0) {
        FreeTask(task);
        return nullptr;
    }
    // Unlike the other failures here this one must not call FreeTask, or the task would be freed
    // twice.
    if (InitEnemyWork(task) == nullptr) return nullptr; // the task is gone
    TaskWork* w = task->work;
    // InitMotionCtrl is asked for a block the size of the whole Q407Work, so the cast holds only
    // while ctrl stays the first member of that struct.
    auto* r = static_cast<Q407Work*>(static_cast<void*>(InitMotionCtrl(w, sizeof(Q407Work))));
    if (r == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    w->user0.p = r;
    r->ctrl.actions = RivalRobotActionTable();
    SetAction(r, Hover);
    UpdateMotionCtrl(task, &r->ctrl);
    w->angle.x = 0;
    w->angle.z = 0;
    r->hitPoints = kStartHitPoints;
    GetBossGauge().value = kStartHitPoints;
    r->previousMode = r->requestedMode = kQ407ModeIntro;
    r->velocity = VECTOR{0.0f, 0.0f, 0.0f};
    r->waypoint = kStartWaypoint;
    w->mode = kQ407ModeIntro;
    w->subMode = kQ407FirstStep;
    task->display = Q407BossDisplay;
    // The destructor is set after the last step that can fail, so the early FreeTask calls do not
    // run it on a half-built boss.
    task->destructor = Q407BossDestroy;
    // From here on GetQ407Work accepts this task: it needs user0 and this pointer to be the same
    // record.
    Q407BattleBlock.boss = r;
    Q407BattleBlock.bossWork = w;
    RegisterBossTrace(task, &Q407BattleBlock.missileCount);
    return task;
}

void Q407BossExec(Task* task) {
    TaskWork* w = task->work;
    Q407Work* r = Work(task);
    if (r == nullptr) return;
    if (const TaskWork* p = Player(); p != nullptr && p->position.y <= kDeathHeight) BossKillPlayerOnce(0);
    ++r->frameCounter;
    r->bobPhase += kBobStep;
    r->bobOffset = hxSin(r->bobPhase);
    if (r->flags & Q407DamageSmoke) Q407EmitDamageSmoke(r);
    // Sparks get a chance on every 90th count, and about half of those chances produce them.
    if ((r->flags & Q407Sparks) && r->frameCounter % kSparkEvery == 0 && RandomUnit() < kSparkChance)
        CreateRivalSparks(&r->sparkPoint);
    Q407RunState(task);
    Q407CheckHit(task);
    if (r->requestedMode != w->mode) {
        // The old mode runs once more to undo what it set, such as immunity or the flame. A mode
        // that has already marked its own exit step is not run again.
        if (w->subMode != kQ407ExitStep) {
            w->subMode = kQ407ExitStep;
            RunMode(task);
        }
        w->mode = static_cast<uint8_t>(r->requestedMode);
        w->subMode = kQ407FirstStep;
    }
    // The gauge follows the hit check, so a hit shows in the same frame; the motion update follows
    // the mode code, so it picks up an action requested this frame.
    GetBossGauge().value = r->hitPoints;
    UpdateMotionCtrl(task, &r->ctrl);
    RegisterCollision(w);
    Q407BossDisplay(task);
}

void Q407BossDisplay(Task* task) {
    TaskWork* w = task->work;
    Q407Work* r = Work(task);
    if (r == nullptr) return;
    const RivalRobotArt* art = GetRivalRobotArt();
    // An action number beyond the table falls back to entry 0. During a link the link action is
    // posed instead, so the points below match what is drawn.
    const ActionEntry& entry = r->ctrl.actions[r->ctrl.current < kRivalRobotMotions ? r->ctrl.current : 0];
    ACTION* action = r->ctrl.mode == kCtrlLink && r->ctrl.link != nullptr ? r->ctrl.link : entry.action;
    // The pose is worked out before the test for skipped drawing, because the exec takes its smoke
    // and spark positions from these points on the next frame. Moving it below that test would
    // leave them stale.
    const RivalRobotPoints points = PoseRivalRobot(w, action, r->ctrl.frame);
    for (int32_t gun = 0; gun < 2; ++gun) {
        r->launcherPoints[gun] = points.muzzles[gun];
        r->launcherDirections[gun] = points.directions[gun];
    }
    r->sparkPoint = points.body;
    r->smokePoints[0] = points.damageA;
    r->smokePoints[1] = points.damageB;
    DrawShadow(w, kShadowSize);
    if (DrawsSkipped()) return;
    SaveControlFlags();
    SetLevelTexList();
    EnableControlFlags(kBodyControlFlags);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    SetupLighting(kBodyLighting);
    hxPushCurrentMatrix();
    RivalRobotMatrix(w);
    // Set just around this one draw, so that the head turn cannot reach another model drawn
    // through the same callback.
    hxSetMotionNodeCallback(Q407HeadNodeCallback);
    DrawAction(action, r->ctrl.frame);
    hxSetMotionNodeCallback(nullptr);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    GetMotionNodeMatrix(kRivalBodyNode, nullptr);
    hxRotateZ(nullptr, 0x8000);
    // The sine keeps bobOffset between -1 and 1, so the jet sways between 4 and 6 units along this
    // axis. One sway takes about 19 frames at 3413 units a frame.
    hxTranslate(nullptr, kPartX, r->bobOffset + kPartY, 0.0f);
    DrawObject(art->jet);
    SetupLighting(0);
    if (r->flags & Q407JetFlame) DrawJetFlame(r);
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreControlFlags();
}

void Q407BossDestroy(Task* task) {
    TaskWork* w = task->work;
    Q407Work* r = Work(task);
    if (r == nullptr) return;
    // The exit step without the movement: the land may already be gone when the stage is taken down.
    if (w->subMode != kQ407ExitStep) {
        // Has to come before the record is unhooked below, since the mode functions look it up
        // through user0 and the battle block.
        w->subMode = kQ407ExitStep;
        RunMode(task);
    }
    // The controller lives inside the record, so it is told to release what it holds before that
    // memory is freed.
    r->ctrl.mode = kCtrlRelease;
    UpdateMotionCtrl(task, &r->ctrl);
    if (Q407BattleBlock.boss == r) {
        // With this cleared, the camera and head callbacks find no boss and do nothing, so neither
        // reads the freed record.
        Q407BattleBlock.boss = nullptr;
        Q407BattleBlock.bossWork = nullptr;
    }
    w->user0.p = nullptr;
    GameFree(r);
}

// Keeps the pointer, not a copy, so the camera follows a moving target; the target has to outlive
// its use. The camera point is copied.
void Q407SetCamera(const VECTOR* target, const VECTOR& cameraPoint) {
    Q407BattleBlock.cameraTarget = target;
    Q407BattleBlock.cameraPoint = cameraPoint;
    CameraSetFunc(Q407CameraFunc, 0, 2);
}

void Q407CameraFunc(CameraParam*) {
    const TaskWork* p = Player();
    const VECTOR* target = Q407BattleBlock.cameraTarget;
    // When the player, target or boss is missing the camera stays where it was last put.
    if (p == nullptr || target == nullptr || Q407BattleBlock.boss == nullptr) return;
    VECTOR half{(target->x - p->position.x) * 0.5f, (target->y - p->position.y) * 0.5f,
                (target->z - p->position.z) * 0.5f};
    // The camera looks at the midpoint between player and target, but no more than 40 units from
    // the player: a boss 60 away puts the view 30 along, one 100 away puts it at 40 instead of 50.
    // This keeps the player in view when the boss is far off.
    ClampVectorLength(&half, kCameraReach);
    CamWork.position = Q407BattleBlock.cameraPoint;
    CamWork.target = VECTOR{p->position.x + half.x, p->position.y + half.y, p->position.z + half.z};
}
