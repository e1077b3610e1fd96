/*
 * Drives this level's moving hazards as tasks. A load routine gives the object its collision
 * shapes, resets its counters and installs the display and exec routines; the exec then advances
 * the motion one step per call, registers the collision and draws. The execs installed by the load
 * routines begin with CheckRangeOut and do nothing more when it returns nonzero. The general work
 * fields (user0, user1, userWord, userByte, scale) mean something different in each hazard, so
 * read the exec before reusing one. Spike blocks start together through one shared global, while
 * the drum and the boulder own child tasks that read, and for the drum also write, their parent's
 * work.
 */
#include "stages/teshvantraps.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/hitquery.h"
#include "content/effectsprites.h"
#include "content/teshvan.h"
#include "fields/landdestructors.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/pathsample.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

// 0 when idle, 1 from the moment a block notices the player, 2 once a triggered block has run on
// the following frame. Waiting blocks join in on any nonzero value, and a falling block puts it
// back to 0. It lasts long enough for blocks that run earlier in the task order to see it on the
// next frame, so they start one frame behind at most.
uint8_t TeshvanSpikeSync = 0;

namespace {

constexpr uint32_t kObjectKind = 4, kBoulderKind = 3;
constexpr int32_t kArrowLevel = 3;
constexpr float kArrowFlameAhead = 5.0f;
constexpr uint32_t kArrowFlameEvery = 4;
// Radians per angle unit: a full turn is 65536 units, so 0x4000 is a quarter turn.
constexpr float kAngleUnit = 6.2831853f / 65536.0f;

constexpr CollisionShape kBowShape{0,    ShapeCylinder, 0x77, 0,    0,        {0.0f, 0.0f, 0.0f},
                                   5.0f, 5.0f,          0.0f, 0.0f, {0, 0, 0}};
constexpr CollisionShape kArrowShapes[2] = {
    {0, ShapeCapsule, 0, 0x21, ShapeDamageable, {0.0f, 0.0f, 0.0f}, 1.0f, 3.0f, 0.0f, 0.0f, {0x4000, 0, 0}},
    {0, ShapeSphere, 0, 0x21, ShapeDamageable, {0.0f, 0.0f, 4.8f}, 2.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
};
constexpr CollisionShape kSpikeBlockShapes[2] = {
    {0, ShapeBox, 0x77, 0, 0, {0.0f, 2.0f, 0.0f}, 10.0f, 8.0f, 10.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x23, ShapeDamageable, {0.0f, -10.0f, 0.0f}, 9.0f, 9.0f, 9.0f, 0.0f, {0, 0, 0}},
};
constexpr CollisionShape kGateShape{0,    ShapeBox, 0x77,  0,    0,        {0.0f, 25.0f, 0.0f},
                                    2.0f, 25.0f,    30.0f, 0.0f, {0, 0, 0}};
constexpr CollisionShape kSpikesShape{0,     ShapeSphere, 0x77, 0x23, ShapeDamageable, {0.0f, 4.0f, 0.0f},
                                      10.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
constexpr CollisionShape kBoxShape{0,     ShapeTube, 0x77,  0,    0,        {0.0f, 0.0f, 0.0f},
                                   10.0f, 4.0f,      10.0f, 0.0f, {0, 0, 0}};
constexpr CollisionShape kBoulderShape{0,     ShapeSphere, 0x07, 0x23, ShapeDamageable, {0.0f, 0.0f, 0.0f},
                                       43.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

// Spike blocks.
constexpr float kSpikeTrigger = 60.0f;
constexpr int32_t kSpikeSound = 204;
constexpr int16_t kSpikeHold = 30, kSpikeRest = 10;
// The way back runs at a tenth of the falling speed, so a block that falls 5 units a frame climbs
// 0.5.
constexpr float kReturnDivisor = 10.0f;
// The same bit value also serves as kGateRising and kChasing. They don't clash because each is
// kept in the flags of a different kind of task.
constexpr uint16_t kStaysDownFlag = 0x100;
constexpr float kPuffAround = 20.0f, kPuffBelow = 12.0f;

// The gate.
constexpr float kGateTop = 45.0f, kGateStep = 1.0f;
// GateExec branches on the rising bit alone; the lowering bit is kept as its opposite.
constexpr uint16_t kGateRising = 0x100, kGateLowering = 0x200;

// Rising blocks.
constexpr int32_t kBoxFastUntil = 181, kBoxTurn = 360;
constexpr float kBoxRise = 20.0f;
constexpr int32_t kBoxSound = 193, kHarmSound = 202;
constexpr uint8_t kHarmful = 0x22;
constexpr int32_t kSprayEvery = 10;
constexpr float kSprayBelowTop = 5.0f, kBoxHalfHeight = 4.0f;

// The spray: sparks from the common spark type's pool, moved by their own routine.
constexpr int32_t kSparkPoolOrder = 8;
constexpr float kSprayReach = 13.3f;
constexpr int32_t kSprayAngleRange = 1024, kSpraySpinRange = 4096, kSprayFrames = 7;
constexpr float kSpraySpeed = 0.4f, kSprayLift = 0.22f;
constexpr float kSprayScale = 0.225f, kSprayFarScale = 0.035f, kSprayFar = 300.0f;
constexpr float kSprayNearScale = 0.0025f / 1200.0f;
constexpr float kSprayAlpha = 1.0f, kSprayColour = 0.8f;
constexpr float kSprayFrameStep = 0.33f, kSprayDrag = 0.95f;
// Together these steer the vertical speed: it becomes 0.95 * v + 0.02 per frame, which settles at
// 0.02 / 0.05 = 0.4 whatever it started from.
constexpr float kSprayRise = 0.02f, kSprayDamp = 0.05f, kSprayGrowth = 0.0005f;

// The spiked drum.
constexpr uint32_t kDrumLandAttr = 0x60000000u;
constexpr int32_t kMaxDrumSpikes = 6;
constexpr float kRingAt[2] = {52.0f, 152.0f};
// Angle units per frame, so a full turn takes about 65536 / 15 = 4369 frames.
constexpr int16_t kDrumTurn = 15;
constexpr int32_t kDrumSoundA = 203, kDrumSoundB = 193, kDrumSoundFrames = 120;
constexpr int32_t kSpikeOutFast = 90, kSpikeOutEnd = 180;
constexpr float kSpikeOut = 20.0f, kSpikeNear = 50.0f;
constexpr int32_t kSpikeEffectFrame = 10;
constexpr CollisionShape kDrumSpikeShapes[2] = {
    {0, ShapeTube, 0x77, 0, 0, {0.0f, 34.0f, 0.0f}, 7.5f, 5.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeTube, 0x77, 0x22, ShapeDamageable, {0.0f, 34.0f, 0.0f}, 7.5f, 2.0f, 0.0f, 0.0f, {0, 0, 0}},
};

// The boulder.
constexpr float kChaseAhead = 200.0f;
constexpr float kSpeedUp = 0.15f, kSlowDown = 0.3f, kSlowest = 1.5f;
// Changes of the roll step that go with kSpeedUp and kSlowDown. Both pairs have the same ratio (24
// / 0.15 = 48 / 0.3 = 160), which keeps the roll in proportion to the speed; change them together.
constexpr float kStepUp = float(0x18), kStepDown = float(0x30);
constexpr int32_t kRollSound = 199;
constexpr VECTOR kThrowSpeed{5.0f, 1.0f, 0.0f};
constexpr ANGLE3 kThrowAngles{0, 0x4000, 0};
constexpr int32_t kThrowFrames = 60;
constexpr float kDustAt = 150.0f;
constexpr int32_t kDustBursts = 11;
constexpr float kDustZ[4] = {-25.0f, 5.0f, -5.0f, 25.0f};
constexpr float kFlameFirst = 200.0f, kFlameEvery = 100.0f, kFlameLast = 800.0f;
constexpr uint32_t kChildPuffEvery = 8;
constexpr float kDustAhead = 45.0f, kDustBelow = 40.0f, kFlameReach = 52.0f;
constexpr float kDustSpeed = 1.5f;
constexpr uint16_t kChasing = 0x100;
constexpr uint8_t kDustMade = 1;

// (0, s, 0) turned by the angles about z, then x, then y.
VECTOR TurnUp(const ANGLE3& a, float s) {
    const float az = float(a.z) * kAngleUnit, ax = float(a.x) * kAngleUnit, ay = float(a.y) * kAngleUnit;
    // The turn about z comes first. For example, a z of 0x4000 with the other angles zero turns
    // (0, s, 0) into (-s, 0, 0).
    float x = -s * std::sin(az), y = s * std::cos(az), z = 0.0f;
    // Both results need the old y, so they are computed before either is stored.
    const float y2 = y * std::cos(ax) - z * std::sin(ax), z2 = y * std::sin(ax) + z * std::cos(ax);
    y = y2;
    z = z2;
    const float x3 = x * std::cos(ay) + z * std::sin(ay), z3 = -x * std::sin(ay) + z * std::cos(ay);
    return {x3, y, z3};
}

// A random fraction, below 1 as long as host::rand stays within 0 to 32767. Callers rely on that
// when they truncate a multiple of it to an index.
float Unit() {
    return float(host::rand()) / 32768.0f;
}

// Draws a model at the work's position and angles. The raise is added to the world height before
// the rotation, so it lifts straight up however the object is tilted. The early return comes
// before the push, which keeps the matrix stack balanced.
void DrawTurned(const TaskWork* w, MODEL* model, float raise = 0.0f) {
    if (model == nullptr || DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + raise, w->position.z);
    RotateAnglesZXY(&w->angle);
    DrawModel(model);
    hxPopMatrix1();
}

float DistanceOfPlayer0(const VECTOR& at) {
    const TaskWork* p = PlayerTaskWorks[0];
    // With no player the distance is infinite, so a "closer than" test simply fails.
    if (p == nullptr) return INFINITY;
    const float dx = p->position.x - at.x, dy = p->position.y - at.y, dz = p->position.z - at.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// ---- "BurningBow" ----

void BowDisplay(Task* task) {
    DrawTurned(task->work, GetTeshvanArt().bow);
}

// Starts an arrow at the bow and fills in what BurningArrowExec reads: the step per frame in work4
// and the lifetime in value. The step has length 1 and no vertical part, so the arrow flies level
// along the bow's yaw even though it copies all the bow's angles.
void FireArrow(const TaskWork* bow) {
    Task* arrow = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, kArrowLevel, BurningArrowExec);
    if (arrow == nullptr || arrow->work4 == nullptr) return;
    TaskWork* a = arrow->work;
    a->position = bow->position;
    a->angle = bow->angle;
    const float yaw = float(bow->angle.y) * kAngleUnit;
    arrow->work4->words[0].f = std::sin(yaw);
    arrow->work4->words[1].f = 0.0f;
    arrow->work4->words[2].f = std::cos(yaw);
    // The lifetime comes from the bow's scale.x. It is held at zero or above because converting a
    // negative float to an unsigned integer is undefined.
    a->value = static_cast<uint32_t>(std::fmax(bow->scale.x, 0.0f));
}

void BowExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // The second counter runs only once the first has passed scale.y, because && stops early. With
    // scale.y 60, scale.z 3 and a gap of G frames, arrows leave on frames 60+G, 60+2G and 60+3G;
    // on frame 60+4G the count passes 3, so nothing is fired and the wait starts again.
    if (++w->user0.i > static_cast<int32_t>(w->scale.y) && ++w->user1.i > kTeshvanVolleyGap - 1) {
        w->user1.i = 0;
        if (++w->userWord > static_cast<int32_t>(std::trunc(w->scale.z))) {
            w->user0.i = 0;
            w->userWord = 0;
        } else {
            FireArrow(w);
        }
    }
    RegisterCollision(w);
    BowDisplay(task);
}

void ArrowDisplay(Task* task) {
    DrawTurned(task->work, GetTeshvanArt().arrow);
}

// ---- spike blocks ----

void SpikeDisplay(Task* task) {
    DrawTurned(task->work, GetTeshvanArt().spikeBlock);
}

// Moves the block along its own up axis and adds the signed step to user0. Move the block through
// here, or user0 no longer tells how far it is from its resting place and the return stops at the
// wrong spot.
void MoveSpike(TaskWork* w, float by) {
    const VECTOR d = TurnUp(w->angle, by);
    w->position.x += d.x;
    w->position.y += d.y;
    w->position.z += d.z;
    w->user0.f += by;
}

// Runs the block's cycle: waiting, triggered, falling, holding, returning, resting, then waiting
// again. The limit (scale.x) and speed (scale.y) are expected to be negative, since the fall ends
// when user0 drops below the limit and the return ends when it rises above zero.
void SpikeExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    const float limit = w->scale.x, speed = w->scale.y;
    switch (w->mode) {
    case kSpikeWaiting:
        // Only waiting blocks look at the player or the shared flag, so a block that is still
        // holding, returning or resting sits out a start made by the others.
        if (DistanceOfPlayer0(w->position) < kSpikeTrigger) {
            PlaySE3D(kSpikeSound, task, 0, 0, w->position.x, w->position.y, w->position.z);
            TeshvanSpikeSync = 1;
            w->mode = kSpikeTriggered;
        } else if (TeshvanSpikeSync != 0) {
            w->mode = kSpikeTriggered;
        }
        break;
    case kSpikeTriggered:
        // One frame later: the first block of the frame marks the start for all.
        if (TeshvanSpikeSync == 1) TeshvanSpikeSync = 2;
        w->mode = kSpikeFalling;
        break;
    case kSpikeFalling:
        // Ends the shared signal, so a block that returns to waiting later isn't set off by an old
        // start.
        TeshvanSpikeSync = 0;
        MoveSpike(w, speed);
        // The test is strict and follows the move, so the block may pass its limit by up to one
        // step. With limit -30 and speed -5 it stops at -35 after seven frames.
        if (w->user0.f < limit) {
            const float a = Unit() * 6.2831853f;
            // The puff appears 12 units below the block along its own axis, at a random point of a
            // level circle of radius 20.
            const VECTOR off = TurnUp(w->angle, -kPuffBelow);
            const VECTOR at{w->position.x + off.x + kPuffAround * std::cos(a), w->position.y + off.y,
                            w->position.z + off.z + kPuffAround * std::sin(a)};
            const VECTOR still{0.0f, 0.0f, 0.0f};
            CreateSmoke(&at, &still, 1.0f);
            w->mode = kSpikeHolding;
            w->userWord = kSpikeHold;
        }
        break;
    case kSpikeHolding:
        if ((w->flags & kStaysDownFlag) != 0) {
            // The switch has no case for this mode, so the block stays where it is but still
            // registers its collision and draws.
            w->mode = kSpikeStaysDown;
        } else if (--w->userWord <= 0) {
            w->mode = kSpikeReturning;
        }
        break;
    case kSpikeReturning:
        MoveSpike(w, -speed / kReturnDivisor);
        if (w->user0.f > 0.0f) {
            // Takes back the overshoot of the last step, so the block ends on its starting place
            // and errors don't build up over many cycles.
            MoveSpike(w, -w->user0.f);
            w->user0.f = 0.0f;
            w->mode = kSpikeResting;
            w->userWord = kSpikeRest;
        }
        break;
    case kSpikeResting:
        if (--w->userWord <= 0) w->mode = kSpikeWaiting;
        break;
    default:
        break;
    }
    RegisterCollision(w);
    SpikeDisplay(task);
}

void SetUpSpike(Task* task, bool staysDown) {
    TaskWork* w = task->work;
    CreateCollision(task, kSpikeBlockShapes, 2, kObjectKind);
    w->user0.f = 0.0f;
    w->userWord = 0;
    if (staysDown) w->flags |= kStaysDownFlag;
    task->display = SpikeDisplay;
    task->exec = SpikeExec;
}

// ---- "Gate", "Toge" ----

void GateDisplay(Task* task) {
    DrawTurned(task->work, GetTeshvanArt().gate);
}

// Moves the gate up and down without a pause: 45 frames up, 45 frames down. user0 holds the height
// above the placed position and must change by the same step as position.y.
void GateExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if ((w->flags & kGateRising) != 0) {
        w->user0.f += kGateStep;
        w->position.y += kGateStep;
        if (w->user0.f >= kGateTop)
            w->flags = static_cast<uint16_t>((w->flags & ~kGateRising) | kGateLowering);
    } else {
        w->user0.f -= kGateStep;
        w->position.y -= kGateStep;
        if (w->user0.f <= 0.0f) w->flags = static_cast<uint16_t>((w->flags & ~kGateLowering) | kGateRising);
    }
    GateDisplay(task);
    RegisterCollision(w);
}

void SpikesDisplay(Task* task) {
    DrawTurned(task->work, GetTeshvanArt().spikes);
}

void SpikesExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    RegisterCollision(task->work);
    SpikesDisplay(task);
}

// ---- rising blocks ----

void BoxDisplay(Task* task) {
    DrawTurned(task->work, GetTeshvanArt().switchBase, task->work->user1.f);
}

// Puts nine smoke puffs 40 degrees apart on a circle of radius 14.3 at the work's own height,
// without regard to any raise held in user1.
void SmokeRing(const TaskWork* w) {
    for (int32_t a = 0; a < 360; a += 40) {
        const float r = float(a) * 6.2831853f / 360.0f;
        const VECTOR at{w->position.x + 14.3f * std::cos(r), w->position.y,
                        w->position.z + 14.3f * std::sin(r)};
        const VECTOR still{0.0f, 0.0f, 0.0f};
        CreateSmoke(&at, &still, 1.0f);
    }
}

// Raises and lowers a block by a sine. t is the phase in degrees: the first half turn lifts the
// block up to 20 units and back, the second half has a negative sine and is held at zero as a
// pause. The phase gains 2 per frame up to 182 and then 1, so a cycle takes 91 + 179 = 270 frames.
void BoxExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    const bool harmful = w->subMode != 0;
    int32_t& t = w->user0.i;
    // The phase is zero on one frame per cycle, so the sound starts once with each rise.
    if (t == 0)
        PlaySE3D(harmful ? kHarmSound : kBoxSound, task, 0, 0, w->position.x, w->position.y, w->position.z);
    const float h = std::fmax(kBoxRise * std::sin(float(t) * 6.2831853f / 360.0f), 0.0f);
    w->user1.f = h;
    if (CollisionShape* shape = GetCollisionShape(w, 0)) {
        // The position itself stays put. The collision grows instead, from 4 to 24 at the peak, in
        // step with the raise used by BoxDisplay.
        shape->b = h + 4.0f;
        // Written on each frame for both kinds, so the harm ends as soon as the block is back
        // down.
        shape->damage = harmful && t < kBoxFastUntil ? kHarmful : 0;
    }
    // While the phase is below 90 it goes up by 2, so it hits 0, 20, 40, 60 and 80 exactly and
    // gives five rings. Another step size could miss some of these values.
    if (!harmful && t < 90 && t % 20 == 0) SmokeRing(w);
    if (harmful && t < kBoxFastUntil && ++w->userWord >= kSprayEvery) {
        w->userWord = 0;
        const VECTOR top{w->position.x, w->position.y + h + kBoxHalfHeight - kSprayBelowTop, w->position.z};
        CreateTeshvanSpray(&top);
    }
    // userByte remembers that the ring was made, as the phase stays above 330 for many frames. It
    // is cleared when the phase wraps.
    if (harmful && t > 330 && w->userByte == 0) {
        SmokeRing(w);
        w->userByte = 1;
    }
    t += t < kBoxFastUntil ? 2 : 1;
    if (t > kBoxTurn) {
        t = 0;
        w->userByte = 0;
        w->userWord = 0;
    }
    RegisterCollision(w);
    BoxDisplay(task);
}

void SetUpBox(Task* task, bool harmful) {
    TaskWork* w = task->work;
    CreateCollision(task, &kBoxShape, 1, kObjectKind);
    w->subMode = harmful ? 1 : 0;
    w->user0.i = 0;
    w->userWord = 0;
    w->user1.f = 0.0f;
    task->display = BoxDisplay;
    task->exec = BoxExec;
}

// ---- "O RRAF" ----

void DrumDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    // Yaw is set before the roll, so the drum rolls about its own axle whichever way it faces.
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    DrawObject(GetTeshvanArt().drum);
    hxPopMatrix1();
}

// The drum owns its dynamic land and its spike tasks, and both have to go when it is destroyed.
void DrumRelease(Task* task) {
    FreeObjectLand(task);
    FreeChildTasks(task);
}

// Rolls the drum and chooses which spikes come out. scale.x holds the chosen id and userByte says
// that a choice is running; a spike clears userByte when its stroke ends, and the next call draws
// a new id. Both rings use the same ids, so a choice addresses one spike in each.
void DrumExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    const int32_t n = w->subMode;
    if (w->userByte == 0) {
        // Truncation gives 0 to n-1: with n = 6, a fraction of 0.99 gives 5. The same spike may be
        // chosen twice running.
        w->scale.x = float(std::abs(static_cast<int32_t>(Unit() * float(n))));
        w->userByte = 1;
    }
    RunChildTasks(task);
    PlaySE3DTimed(kDrumSoundA, task, 0, 0, kDrumSoundFrames, w->position.x, w->position.y, w->position.z);
    PlaySE3DTimed(kDrumSoundB, task, 0, 0, kDrumSoundFrames, w->position.x, w->position.y, w->position.z);
    const int16_t turn = w->scale.z < 0.0f ? static_cast<int16_t>(-kDrumTurn) : kDrumTurn;
    w->angle.x = static_cast<int16_t>(w->angle.x + turn);
    // The land node gets the new angle too, so the surface the collision uses turns with the drawn
    // drum.
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) node->ang = w->angle;
    // The spikes take the same step as the drum, which preserves the spacing that SpikedDrumLoad
    // gave them.
    for (Task* c = task->child; c != nullptr; c = c->next)
        c->work->angle.x = static_cast<int16_t>(c->work->angle.x + turn);
    DrumDisplay(task);
}

void DrumSpikeDisplay(Task* task) {
    DrawTurned(task->work, GetTeshvanArt().drumSpikes[task->work->subMode], task->work->user1.f);
}

float CameraDistance(const VECTOR& at) {
    // No camera counts as infinitely far, so the drum spikes keep working without one.
    if (CameraTaskWork == nullptr) return INFINITY;
    const VECTOR& c = CameraTaskWork->position;
    return std::sqrt((c.x - at.x) * (c.x - at.x) + (c.y - at.y) * (c.y - at.y) + (c.z - at.z) * (c.z - at.z));
}

// ---- the boulder ----

void BoulderChildExec(Task* task) {
    TaskWork* w = task->work;
    const Task* boulder = task->parent;
    if (boulder == nullptr) return;
    const TaskWork* b = boulder->work;
    // The test uses the game's play time and no counter of its own, so all of a boulder's children
    // emit on the same frames, one in eight.
    if (GetGameState().playTime % kChildPuffEvery != 0) return;
    if (w->subMode == 0) {
        // The dust drifts off along the child's own angle.
        const float a = float(w->angle.z) * kAngleUnit;
        const VECTOR drift{kDustSpeed * std::cos(a), kDustSpeed * std::sin(a), 0.0f};
        const VECTOR at{b->position.x + kDustAhead, b->position.y - kDustBelow, b->position.z + w->scale.z};
        CreateSmoke(&at, &drift, 1.0f);
    } else {
        // Uses the boulder's roll, so the fire travels round the rim as it turns. scale.y shifts
        // the fire up or down by the child's own random offset.
        const float roll = float(b->angle.z) * kAngleUnit;
        SpriteEffectParams fire = FireDefaults;
        fire.position = {b->position.x + kFlameReach * std::cos(roll),
                         b->position.y + w->scale.y + kFlameReach * std::sin(roll), b->position.z};
        CreateFireEx(&fire);
    }
}

// Adds an emitter to the boulder: kind 0 makes dust, any other kind makes fire. The offsets are
// stored in the child's scale. If no task can be created the boulder goes on without it.
void AddBoulderChild(Task* task, uint8_t kind, float y, float z) {
    if (Task* c = CreateChildTask(kTaskFlagTaskWork, BoulderChildExec, task)) {
        c->work->subMode = kind;
        c->work->scale = {0.0f, y, z};
    }
}

void BoulderRelease(Task* task) {
    FreeChildTasks(task);
    // Undoes the CameraAllowFree(0) of the chase. It belongs in the destructor because the boulder
    // can be destroyed in the middle of a chase.
    CameraAllowFree(1);
}

void BoulderDisplay(Task* task) {
    DrawTurned(task->work, GetTeshvanArt().boulder);
}

// Adds emitters as the travelled distance passes fixed marks, given the distance before and after
// this frame's move. When the boulder stands still the two are equal and nothing is added.
void BoulderChildren(Task* task, float before, float after) {
    TaskWork* w = task->work;
    if (before <= kDustAt && after > kDustAt && (w->userByte & kDustMade) == 0) {
        w->userByte |= kDustMade;
        const VECTOR still{0.0f, 1.0f, 0.0f};
        for (int32_t i = 0; i < kDustBursts; ++i)
            CreateSmoke(&w->position, &still, 3.0f);
        for (float z : kDustZ)
            AddBoulderChild(task, 0, 0.0f, z);
    }
    // A mark counts when it lies above before and at or below after, so it is taken once even if a
    // step lands on it exactly. Going from 199 to 201 passes 200 and adds one fire; the marks from
    // 200 to 800 give seven in all, and the children stay until the boulder is released.
    for (float at = kFlameFirst; at <= kFlameLast; at += kFlameEvery)
        if (before < at && after >= at) AddBoulderChild(task, 1, (Unit() - 0.5f) * 50.0f, 0.0f);
}

} // namespace

// Creates one spark beside the centre and returns it, or null if no sprite task could be made.
// Without a camera it uses direction and distance zero.
SpriteTask* CreateTeshvanSpray(const VECTOR* centre) {
    const SpritePoolDesc* desc = GetCommonSpritePoolDesc(kSparkPoolOrder);
    SpriteTask* s = CreateSpriteTask(desc != nullptr ? desc->handle : nullptr, TeshvanSprayExec);
    if (s == nullptr) return nullptr;
    // Out on the camera's side of the centre, within a few degrees either way of the camera direction.
    float toward = 0.0f, distance = 0.0f;
    if (CameraTaskWork != nullptr) {
        const VECTOR& c = CameraTaskWork->position;
        // z is negated here and again where the position and velocity are built. A camera straight
        // along +z gives -90 degrees, and subtracting reach * sin(-90) then puts the spark on the
        // +z side as wanted.
        toward = std::atan2(-(c.z - centre->z), c.x - centre->x);
        distance = CameraDistance(*centre);
    }
    // Spreads the direction by up to 1024 units, about 5.6 degrees, to either side.
    const float a = toward + (Unit() * float(2 * kSprayAngleRange) - float(kSprayAngleRange)) * kAngleUnit;
    s->position = {centre->x + kSprayReach * std::cos(a), centre->y, centre->z - kSprayReach * std::sin(a)};
    s->velocity = {kSpraySpeed * std::cos(a), kSprayLift * Unit(), -kSpraySpeed * std::sin(a)};
    s->scale = kSprayScale + (distance > kSprayFar ? kSprayFarScale : distance * kSprayNearScale);
    // Starts on a random whole frame from 0 to 6, so sparks made together differ in look and
    // lifetime.
    s->framePosition = float(static_cast<int32_t>(Unit() * float(kSprayFrames)));
    s->frame = static_cast<int16_t>(s->framePosition);
    s->angle = static_cast<int32_t>(Unit() * float(kSpraySpinRange));
    s->alpha = kSprayAlpha;
    s->red = s->green = s->blue = kSprayColour;
    return s;
}

// Moves a spark and frees it when its animation runs out, so the start frame sets its lifetime. At
// 0.33 frames per call and eight frames, one that starts at 0 makes 25 moves and one that starts
// at 6 makes 7.
void TeshvanSprayExec(SpriteTask* task, SpritePool* pool) {
    const int32_t frames = pool != nullptr && pool->type != nullptr
                               ? static_cast<int16_t>(pool->type->frameCount & 0xFFFF)
                               : kSprayFrames + 1;
    task->frame = static_cast<int16_t>(static_cast<int32_t>(task->framePosition));
    if (task->frame >= frames) {
        task->frame = static_cast<int16_t>(frames - 1);
        FreeSpriteTask(task);
        return;
    }
    task->framePosition += kSprayFrameStep;
    task->velocity.x *= kSprayDrag;
    task->velocity.z *= kSprayDrag;
    task->velocity.y = task->velocity.y + kSprayRise - kSprayDamp * task->velocity.y;
    task->position.x += task->velocity.x;
    task->position.y += task->velocity.y;
    task->position.z += task->velocity.z;
    task->scale += kSprayGrowth;
}

void BurningBowLoad(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, &kBowShape, 1, kObjectKind);
    w->user0.i = 0;
    w->user1.i = 0;
    w->userWord = 0;
    task->display = BowDisplay;
    task->exec = BowExec;
}

// Flies the arrow along the step stored by FireArrow. Its collision is created on the first run,
// because FireArrow creates the task directly and no load routine is involved.
void BurningArrowExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        CreateCollision(task, kArrowShapes, 2, kObjectKind);
        task->display = ArrowDisplay;
        w->mode = kTaskRunning;
    }
    const TaskWork4* v = task->work4;
    w->position.x += v->words[0].f;
    w->position.y += v->words[1].f;
    w->position.z += v->words[2].f;
    // The task is freed on its next run, not here, because the rest of this call still uses its
    // work. With a lifetime of 100 the arrow makes 101 moves.
    if (static_cast<uint32_t>(++w->userWord) > w->value) task->exec = FreeTask;
    if (w->userWord % kArrowFlameEvery == 0) {
        SpriteEffectParams fire = FireDefaults;
        // The step has length 1, so multiplying it by 5 puts the flame 5 units in front of the
        // arrow.
        fire.position = {w->position.x + v->words[0].f * kArrowFlameAhead, w->position.y,
                         w->position.z + v->words[2].f * kArrowFlameAhead};
        CreateFireEx(&fire);
    }
    RegisterCollision(w);
    ArrowDisplay(task);
}

void SpikeBlockLoad(Task* task) {
    SetUpSpike(task, false);
}

void SpikeBlockDownLoad(Task* task) {
    SetUpSpike(task, true);
}

void TeshvanGateLoad(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, &kGateShape, 1, kObjectKind);
    w->user0.f = 0.0f;
    // GateExec needs this bit to start upward. Without it the first frame would take the gate one
    // unit below its place.
    w->flags |= kGateRising;
    task->display = GateDisplay;
    task->exec = GateExec;
}

void TeshvanSpikesLoad(Task* task) {
    CreateCollision(task, &kSpikesShape, 1, kObjectKind);
    task->display = SpikesDisplay;
    task->exec = SpikesExec;
}

void RisingBoxLoad(Task* task) {
    SetUpBox(task, false);
}

void RisingHarmBoxLoad(Task* task) {
    SetUpBox(task, true);
}

// Rounds the layout's value up, so 2.1 gives 3, while 0 and negative values give 1 and 9 gives 6.
// The limits are tested as floats, so a huge value never reaches the integer conversion.
int32_t DrumSpikeCount(float parameter) {
    const float n = std::ceil(parameter);
    // Two rings of this many tasks each: kept within 1 to 6, whatever the layout says.
    return n >= float(kMaxDrumSpikes) ? kMaxDrumSpikes : n > 1.0f ? static_cast<int32_t>(n) : 1;
}

// Sets up the drum and its two rings of spikes. The spike count comes from scale.y and is kept in
// subMode for DrumExec; the land node is kept in user0 so that it can be turned.
void SpikedDrumLoad(Task* task) {
    TaskWork* w = task->work;
    const int32_t n = DrumSpikeCount(w->scale.y);
    w->subMode = static_cast<uint8_t>(n);
    w->userByte = 0;
    w->user0.p = AddScaledDynamicLand(GetTeshvanArt().drum, task, kDrumLandAttr);
    task->destructor = DrumRelease;
    task->display = DrumDisplay;
    const float yaw = float(w->angle.y) * kAngleUnit;
    for (int32_t ring = 0; ring < 2; ++ring)
        for (int32_t i = 0; i < n; ++i) {
            Task* s = CreateChildTask(kTaskFlagTaskWork, DrumSpikeExec, task);
            if (s == nullptr) continue;
            TaskWork* sw = s->work;
            // The first ring is a quarter turn ahead of the second. With n = 4 they sit at 90,
            // 180, 270, 360 and at 0, 90, 180, 270 degrees.
            const int32_t degrees = 360 * i / n + (ring == 0 ? 90 : 0);
            sw->angle = {static_cast<int16_t>(degrees * 65536 / 360), w->angle.y, 0};
            // The rings lie 52 and 152 units along the axle, which points along +x at yaw zero.
            sw->position = {w->position.x + kRingAt[ring] * std::cos(yaw), w->position.y,
                            w->position.z - kRingAt[ring] * std::sin(yaw)};
            sw->id = static_cast<uint8_t>(i);
            // Even spikes are plain and odd ones do harm. The same parity selects the collision
            // shape below and the model in DrumSpikeDisplay, so the three must stay in step.
            sw->subMode = static_cast<uint8_t>(i & 1);
            CreateCollision(s, &kDrumSpikeShapes[i & 1], 1, kObjectKind);
            s->display = DrumSpikeDisplay;
        }
    task->exec = DrumExec;
}

void DrumSpikeExec(Task* task) {
    TaskWork* w = task->work;
    Task* drum = task->parent;
    // A spike within 50 units of the camera is skipped whole: it isn't drawn, registers no
    // collision and its timer stands still.
    if (drum == nullptr || CameraDistance(w->position) <= kSpikeNear) return;
    DrumSpikeDisplay(task);
    TaskWork* d = drum->work;
    int32_t& timer = w->user0.i;
    if (static_cast<int32_t>(d->scale.x) == w->id) {
        // The timer is a phase in degrees, 4 per frame up to 92 and then 1. The spike comes out
        // fast and sinks slowly, and a stroke takes 23 + 89 = 112 frames.
        timer += timer < kSpikeOutFast ? 4 : 1;
        if (timer > kSpikeOutEnd) {
            timer = 0;
            // Hands control back to DrumExec, which chooses the next id on its next run.
            d->userByte = 0;
        }
        // True when the timer is exactly 40, on the tenth frame of a stroke, so the effect is made
        // once on the way out.
        if (timer / 4 == kSpikeEffectFrame && timer % 4 == 0) {
            if (w->subMode == 0) {
                SmokeRing(w);
            } else {
                CreateTeshvanSpray(&w->position);
            }
        }
    }
    const float h = std::fmax(kSpikeOut * std::sin(float(timer) * 6.2831853f / 360.0f), 0.0f);
    w->user1.f = h;
    if (CollisionShape* shape = GetCollisionShape(w, 0)) {
        shape->b = h + 5.0f;
        // The plain spikes keep the damage value of their shape table; the others do harm only
        // while they are out.
        if (w->subMode != 0) shape->damage = h > 0.0f ? kHarmful : 0;
    }
    RegisterCollision(w);
}

// Rolls the boulder along the path given in user0, starting when player 0 gets more than 200 units
// ahead of it in x. The scale fields hold the motion: x the distance travelled, y the speed, z the
// roll per frame.
void TeshvanBoulderExec(Task* task) {
    TaskWork* w = task->work;
    const GameStateWords& gs = GetGameState();
    // value holds the level and act the boulder was made for, with the level in the high byte:
    // level 7, act 2 is 0x702. When either changes the boulder destroys itself, and the call must
    // end there because its work can no longer be used.
    if (w->value != static_cast<uint32_t>(gs.level << 8 | gs.act)) {
        DestroyTask(task);
        return;
    }
    const auto* path = static_cast<const PathRecord*>(w->user0.p);
    if (w->mode == kTaskSetUp) {
        CreateCollision(task, &kBoulderShape, 1, kBoulderKind);
        w->scale = {0.0f, 0.0f, 0.0f}; // distance, speed, angle step
        w->userByte = 0;
        w->flags &= static_cast<uint16_t>(~kChasing);
        task->display = BoulderDisplay;
        task->destructor = BoulderRelease;
        w->mode = kTaskRunning;
        if (path != nullptr && path->points != nullptr) w->position = path->points[0].position;
    }
    if (GetHitPlayerWork(w) != nullptr && GetHitPlayerWork(w) == PlayerTaskWorks[0]) {
        SetPlayerSpeedAndAngle(0, &kThrowSpeed, &kThrowAngles, kThrowFrames);
        ClearCollisionHits(w);
    }
    const float before = w->scale.x;
    const float next = w->scale.x + w->scale.y;
    // Past the end of the path the distance stays put, so the boulder stops both moving and
    // rolling and BoulderChildren finds no new marks.
    if (next <= kTeshvanBoulderEnd && path != nullptr) {
        w->scale.x = next;
        PathSample s;
        s.distance = next;
        // If the path gives no point for this distance, the boulder keeps its last position.
        if (GetPathPointAtDistance(path, &s) != 0) w->position = s.position;
        w->angle.z = static_cast<int16_t>(w->angle.z - static_cast<int32_t>(w->scale.z));
    }
    const TaskWork* p = PlayerTaskWorks[0];
    const bool ahead = p != nullptr && p->position.x - w->position.x > kChaseAhead;
    // Once set, the flag stays for the life of the task. Catching up with the player slows the
    // boulder but doesn't end the chase.
    if (ahead) w->flags |= kChasing;
    if ((w->flags & kChasing) != 0) {
        PlaySE3D(kRollSound, task, 0, 0, w->position.x, w->position.y, w->position.z);
        if (ahead) {
            CameraAllowFree(0);
            w->scale.y += kSpeedUp;
            // The roll step follows the speed, up here and down below, so a faster boulder also
            // turns faster.
            w->scale.z += kStepUp;
        } else if (w->scale.y > kSlowest) {
            w->scale.y -= kSlowDown;
            w->scale.z -= kStepDown;
        }
    }
    // Comes after the move and before RunChildTasks, so a new emitter starts at the boulder's
    // current place and gets its first run on this frame.
    BoulderChildren(task, before, w->scale.x);
    RunChildTasks(task);
    RegisterCollision(w);
    BoulderDisplay(task);
}
