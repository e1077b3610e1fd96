/*
 * Runs the level's platforms, blinking panels, escalators and turning swing. On its first frame an
 * object that needs one allocates a state block into user1, and those that can be stood on put a
 * land node into user0; later frames move the object, bring the node up to date and draw. The
 * swing has no land node: it owns a child task that follows its lower end, notices player 0 and
 * passes the touch and the player's speed back through the shared state block. Destructors release
 * what the set-up took, and a set-up that fails releases its own share before the object leaves.
 */
#include "stages/rastovinplatforms.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/scenery.h"
#include "content/rastovin.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "player/charservices.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kStepLandFlags = 0x38000000u, kJammerLandFlags = 0x60000000u;
constexpr uint32_t kCollisionKind = 4;
constexpr uint16_t kNearFlag = kTaskWorkLandActive;

// The objects' own state (in the work's user1 word).
struct PlatformState {
    // The middle of a flying step's path; a sinking step uses just y, as its height at rest.
    VECTOR home;
    VECTOR velocity;
    // Range is the distance allowed from home, rate the units moved per frame.
    float range, rate;
    // Sink is the factor in use, which shrinks under a rider; sinkStart is the value it returns
    // to. ySpeed is what riders are told the step moves by.
    float sink, sinkStart, ySpeed;
    float frame;
    // 0 and 1 are the two ways along one level axis, 2 and 3 along the other, 4 is up and 5 is
    // down.
    uint8_t direction;
    uint8_t blink;
    uint16_t counter;
    int32_t turnAngle;
    // Player 0's speed, sampled up to the touch and then held for the whole turn.
    float triggerSpeed;
    // Used as flags: each holds 0 or its own marker constant, which is why exact comparison works
    // on them.
    float fastTurn, finished, busy;
    uint16_t turnFrames;
    uint8_t trigger;
    // Owned by this block's task and freed in PlatformDestructor.
    Task* sensor;
};

PlatformState* State(Task* task) {
    return static_cast<PlatformState*>(task->work->user1.p);
}

PlatformState* NewState(Task* task) {
    auto* s = static_cast<PlatformState*>(GameMalloc(sizeof(PlatformState)));
    // Callers have to handle null; otherwise the block starts zeroed, and the routines rely on
    // that for counters, angles and markers.
    if (s == nullptr) return nullptr;
    *s = PlatformState{};
    task->work->user1.p = s;
    return s;
}

void FreeState(Task* task) {
    if (task->work->user1.p != nullptr) GameFree(task->work->user1.p);
    task->work->user1.p = nullptr;
}

// The state block goes last because the sensor's pointer lives in it. Each part is tested first,
// so objects without a sensor or a land node can use this too.
void PlatformDestructor(Task* task) {
    FreeStepGround(task);
    if (PlatformState* s = State(task); s != nullptr && s->sensor != nullptr) {
        FreeTask(s->sensor);
        s->sensor = nullptr;
    }
    FreeState(task);
}

// A set-up that failed (no state, no ground record): the object leaves and may spawn again.
void GiveUp(Task* task) {
    // The set-up calls this before the destructor is installed, so the memory has to be released
    // here. Both pointers end up null, and FlyStepExec tells a failed set-up by that.
    FreeStepGround(task);
    FreeState(task);
    DeleteSetObject(task);
}

float DistanceTo(const TaskWork* p, const VECTOR& at) {
    const float dx = p->position.x - at.x, dy = p->position.y - at.y, dz = p->position.z - at.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void DrawAt(const TaskWork* w, bool allAngles) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The order Z, X, Y matters for tilted objects. Callers that keep their object level, or tilt
    // it themselves, pass false and get the yaw alone.
    if (allAngles && w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (allAngles && w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
}

// "O FLYST".
enum : uint8_t { kFlyStepSetup = 0, kFlyStepMoving = 1, kFlyStepStill = 2 };
constexpr float kUpDownType = 10.0f;
constexpr float kFlyNear = 97.78f, kFlyJump = 77.78f;

// Reads the placed object's scale as parameters: x picks the axis (above 10 vertical, above 0 one
// level axis, otherwise the other), the size of y is the range and its sign the first direction,
// and z + 1 is the speed.
void FlyStepSetupFrame(Task* task) {
    TaskWork* w = task->work;
    PlatformState* s = NewState(task);
    if (s == nullptr || AddStepGround(task, GetRastovinObjectArt().flyStepLand) == 0) {
        GiveUp(task);
        return;
    }
    w->mode = kFlyStepMoving;
    w->angle.x = w->angle.z = 0;
    s->range = std::fabs(w->scale.y);
    s->rate = w->scale.z + 1.0f;
    // No range or no speed makes a still step: z = 0 moves 1 unit a frame, z = -1 none.
    if (w->scale.y == 0.0f || s->rate == 0.0f) {
        w->mode = kFlyStepStill;
    } else if (w->scale.x > kUpDownType) {
        s->direction = w->scale.y > 0.0f ? 4 : 5;
        s->velocity.y = w->scale.y > 0.0f ? s->rate : -s->rate;
    } else {
        int32_t b;
        float v;
        if (w->scale.x > 0.0f) {
            b = 0x4000 - w->angle.y;
            s->direction = w->scale.y > 0.0f ? 2 : 3;
            v = w->scale.y > 0.0f ? s->rate : -s->rate;
        } else {
            b = -w->angle.y;
            s->direction = w->scale.y > 0.0f ? 1 : 0;
            v = w->scale.y > 0.0f ? -s->rate : s->rate;
        }
        // With a yaw of 0 and scale (0, 50, 0), b is 0 and v is -1, so the step starts towards -x
        // and turns round once it is more than 50 from home. With x = 5 instead, b is 0x4000 and
        // it starts towards +z.
        s->velocity = {v * hxCos(b), 0.0f, v * hxSin(b)};
    }
    s->home = w->position;
    task->destructor = PlatformDestructor;
    task->display = EmptyFunction;
}

void FlyStepMove(PlatformState* s, TaskWork* w) {
    w->position = {w->position.x + s->velocity.x, w->position.y + s->velocity.y,
                   w->position.z + s->velocity.z};
    if (s->direction <= 3) {
        const float dx = w->position.x - s->home.x, dy = w->position.y - s->home.y,
                    dz = w->position.z - s->home.z;
        // The distance has no sign, so one test serves both ends. The step overshoots by less than
        // one move, and reversing takes it back to where it was before, inside the range, so it
        // does not flip again at once.
        if (std::sqrt(dx * dx + dy * dy + dz * dz) > s->range) {
            s->velocity.x = -s->velocity.x;
            s->velocity.z = -s->velocity.z;
            // Swaps 0 with 1 and 2 with 3, staying on the same axis.
            s->direction ^= 1;
        }
    } else if (s->direction == 4 && w->position.y > s->home.y + s->range) {
        s->direction = 5;
        s->velocity.y = -s->velocity.y;
    } else if (s->direction == 5 && w->position.y < s->home.y - s->range) {
        s->direction = 4;
        s->velocity.y = -s->velocity.y;
    }
}

// "O STP4S".
enum : uint8_t { kSinkStepSetup = 0, kSinkStepSinking = 1, kSinkStepFixed = 2 };
constexpr float kSinkReturn = 0.1f, kSinkDecay = 0.95f;
constexpr float kSinkNear = 48.28f, kSinkJump = 28.28f, kSinkRadius = 28.28f;
const CollisionShape kSinkShape = {0,     ShapeBox, 0x70,  0xE0, 0x2000,   {0.0f, 7.5f, 0.0f},
                                   20.0f, 2.5f,     20.0f, 0.0f, {0, 0, 0}};

// The player standing on the step's shape this frame, or null.
TaskWork* StandingPlayer(const TaskWork* w) {
    const CollisionInfo* info = w->collision;
    if (info == nullptr || (w->flags & CollisionWorkTouched) == 0) return nullptr;
    // Bounded by the slot count as well, so a larger hitCount cannot read past the array.
    for (int32_t i = 0; i < info->hitCount && i < kCollisionHitSlots; ++i) {
        TaskWork* partner = info->hits[i].partner;
        // Touching is not enough: the partner must be one of the first two players and have a
        // ground flag set, so a jump against the step's side does not count.
        for (int32_t n = 0; n < 2; ++n)
            if (partner != nullptr && partner == PlayerTaskWorks[n] &&
                (partner->flags & kTaskWorkGroundMask) != 0)
                return partner;
    }
    return nullptr;
}

int32_t PlayerIndex(const TaskWork* p) {
    for (int32_t n = 0; n < 8; ++n)
        if (PlayerTaskWorks[n] == p) return n;
    return -1;
}

// "O JAMER".
constexpr float kJammerNear = 33.0f;
constexpr uint16_t kBlinkFrames = 25;

// Escalators.
constexpr float kEscalatorRange = 4161600.0f;
constexpr int16_t kStepScroll = 50;

// "O TurnAsi".
enum : uint8_t {
    kTurnAsiSetup = 0,
    kTurnAsiReady = 1,
    kTurnAsiTurning = 2,
    kTurnAsiTurningBack = 3,
    kTurnAsiRemoved = 4
};
enum : uint8_t { kSensorSetup = 0, kSensorWatching = 1, kSensorCooling = 2 };
constexpr uint8_t kTriggered = 10;
// Marker values for fastTurn, finished and busy. They are stored and compared unchanged, never
// calculated with.
constexpr float kMarkerFast = 5.0f, kMarkerFinished = 5.0f, kMarkerBusy = 20.0f;
constexpr float kTurnMin = 1.5f, kTurnFastFrom = 4.0f;
constexpr int32_t kActionSlowTurn = 15, kActionFastTurn = 13, kActionThrown = 24;
constexpr int32_t kSoundTurn = 100, kSoundThrow = 101;
// About one degree per frame, so coming back from half a turn takes some 180 frames.
constexpr int32_t kTurnBack = 182;
constexpr float kCoolDown = 10.0f;
constexpr float kTurnAsiRadius = 100.0f;
const CollisionShape kTurnAsiShapes[7] = {
    {0, ShapeCylinder, 0x77, 0xE0, 0x2000, {0.0f, -20.0f, 0.0f}, 3.0f, 17.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0xE0, 0x2000, {0.0f, -61.0f, 0.0f}, 34.5f, 2.5f, 17.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0xE0, 0x2000, {0.0f, -53.0f, 0.0f}, 34.5f, 4.0f, 4.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0xE0, 0x2000, {33.0f, -74.0f, 0.0f}, 2.5f, 14.0f, 14.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0xE0, 0x2000, {-33.0f, -74.0f, 0.0f}, 2.5f, 14.0f, 14.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0xE0, 0x2000, {0.0f, -93.0f, 0.0f}, 34.5f, 6.0f, 14.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0xE0, 0x2000, {0.0f, -74.0f, -15.0f}, 34.5f, 18.0f, 6.0f, 0.0f, {0, 0, 0}},
};
const CollisionShape kSensorShape = {0,     ShapeBox, 0x00, 0xE0, 0,        {0.0f, 0.0f, 5.0f},
                                     40.5f, 14.0f,    5.0f, 0.0f, {0, 0, 0}};

void DrawTurnAsi(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const PlatformState* s = State(task);
    SetTexList(GetRastovinObjectArt().list);
    hxPushCurrentMatrix();
    DrawAt(w, false);
    // Turned about X after the yaw, so the swing's axis follows the object's heading.
    if (s != nullptr && s->turnAngle != 0) hxRotateX(nullptr, s->turnAngle);
    DrawObject(GetRastovinObjectArt().turnAsi);
    hxPopMatrix1();
}

// Drops a touch that was too slow. The sensor's userByte has to be cleared as well, since while it
// reads triggered the sensor takes neither a new speed nor a new touch.
void EndTrigger(PlatformState* s) {
    s->trigger = 0;
    s->triggerSpeed = 0.0f;
    s->finished = 0.0f;
    s->busy = 0.0f;
    s->fastTurn = 0.0f;
    if (s->sensor != nullptr && s->sensor->work != nullptr) {
        s->sensor->work->userByte = 0;
        s->sensor->work->scale = {0.0f, 0.0f, 0.0f};
    }
}

void Throw(TaskWork* w, float speed, int32_t frames) {
    const VECTOR v{speed, 0.0f, 0.0f};
    const ANGLE3 a{0, w->angle.y, 0};
    SetPlayerSpeedAndAngle(0, &v, &a, frames);
    PlaySE(kSoundThrow, nullptr, 0, 0);
}

void TurnAsiSpin(Task* task) {
    TaskWork* w = task->work;
    PlatformState* s = State(task);
    TaskWork* p = PlayerTaskWorks[0];
    if (s == nullptr || s->sensor == nullptr) return;
    // Stays the same throughout the turn, because the sensor stops sampling once it is triggered.
    // TurnAsiExec starts a turn at 1.5 or more, so the divisions by c below are sound.
    const float c = s->triggerSpeed;
    const float n = static_cast<float>(++s->turnFrames);
    s->busy = kMarkerBusy;
    const TaskWork* sensor = s->sensor->work;
    // Holds the player to the sensor, which has just moved to the new angle, at the x offset where
    // the touch happened.
    if (p != nullptr)
        p->position = {sensor->position.x + sensor->scale.x, sensor->position.y - 7.5f, sensor->position.z};
    // Tells the sensor to cool down and lets go of the player. The sensor clears the finished
    // marker itself.
    auto finish = [&]() {
        s->triggerSpeed = 0.0f;
        s->finished = kMarkerFinished;
        s->turnFrames = 0;
        s->busy = 0.0f;
    };
    if (c < kTurnFastFrom && s->fastTurn != kMarkerFast) {
        // Degrees for this frame, falling as n grows; the factor decides the outcome. At c = 3.5
        // the step stays at the 4.3 limit and passes half a turn on frame 42. At c = 2 it drops
        // below the limit on frame 12 and turns negative on frame 26, at about 78 degrees, so the
        // swing falls back.
        float step = 8.0f - n * (c > 3.0f ? 0.13f : 0.63f) / c;
        step = std::clamp(step, -4.3f, 4.3f);
        const int32_t units = static_cast<int32_t>(step * 65536.0f / 360.0f);
        s->turnAngle += units;
        s->sensor->work->angle.x = units;
        // Back past the start: the swing is ready again and the player is thrown at c + 1. Going
        // over the top below gives c + 3 and leaves the swing to return by itself.
        if (s->turnAngle < 0) {
            w->mode = kTurnAsiReady;
            s->turnAngle = 0;
            ForcePlayerAction(0, kActionThrown);
            Throw(w, c + 1.0f, 20);
            finish();
        } else if (s->turnAngle > 32768) {
            w->mode = kTurnAsiTurningBack;
            ForcePlayerAction(0, kActionThrown);
            Throw(w, c + 3.0f, 10);
            finish();
        }
        return;
    }
    s->fastTurn = kMarkerFast;
    // At c = 4 the step starts just under 4 degrees, loses 0.025 a frame and passes 180 degrees on
    // frame 55; a higher speed loses less.
    const float step = (8.0f - n * 0.2f / c) * 0.5f;
    const int32_t units = static_cast<int32_t>(step * 65536.0f / 360.0f);
    s->turnAngle += units;
    s->sensor->work->angle.x = units;
    bool done = false;
    if (s->turnAngle < 0) {
        w->mode = kTurnAsiReady;
        s->turnAngle = 0;
        const float sy = hxSin(w->angle.y), cy = hxCos(w->angle.y);
        SetPlayerVelocity(0, (c + 2.0f) * sy, 0.0f, (c + 2.0f) * cy);
        done = true;
    } else if (static_cast<float>(s->turnAngle) * 360.0f / 65536.0f >= 180.0f) {
        w->mode = kTurnAsiTurningBack;
        Throw(w, c + 1.0f, 10);
        done = true;
    }
    if (done) {
        ForcePlayerAction(0, kActionThrown);
        finish();
        // The finish lambda leaves this marker alone, and if it stayed set the next slow entry
        // would take the fast path.
        s->fastTurn = 0.0f;
    }
}

} // namespace

int32_t AddStepGround(Task* task, const OBJECT* templateNode) {
    if (templateNode == nullptr) return 0;
    // Each object needs its own node because position and angles differ; model, child and sibling
    // still point at the shared template, so just the node is freed later.
    OBJECT* land = AllocDynamicLand();
    if (land == nullptr) return 0;
    TaskWork* w = task->work;
    land->flags = templateNode->flags;
    land->scl = {1.0f, 1.0f, 1.0f};
    land->ang = w->angle;
    land->pos = w->position;
    land->model = templateNode->model;
    land->child = templateNode->child;
    land->sibling = templateNode->sibling;
    // UpdateStepGround and FreeStepGround find the node here.
    w->user0.p = land;
    AddDynamicLand(kStepLandFlags, task, land);
    return 1;
}

// Call this after moving the object, so that the ground matches the frame's position. The land
// counts as active while either of the first two players is closer than radius.
void UpdateStepGround(Task* task, float radius) {
    TaskWork* w = task->work;
    if (auto* land = static_cast<OBJECT*>(w->user0.p)) {
        land->pos = w->position;
        land->ang = w->angle;
    }
    bool near = false;
    for (int32_t n = 0; n < 2; ++n)
        if (PlayerTaskWorks[n] != nullptr && DistanceTo(PlayerTaskWorks[n], w->position) < radius)
            near = true;
    if (near)
        w->flags |= kNearFlag;
    else
        w->flags &= ~kNearFlag;
}

void FreeStepGround(Task* task) {
    auto* land = static_cast<OBJECT*>(task->work->user0.p);
    if (land == nullptr) return;
    // Taken out of the land before it is freed, so the land never holds a freed node. Clearing
    // user0 makes a second call do nothing.
    RemoveDynamicLand(task, land);
    FreeDynamicLand(land);
    task->work->user0.p = nullptr;
}

void FlyStepExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kFlyStepSetup) {
        FlyStepSetupFrame(task);
        // After a failed set-up there is no state to work with, and the object is already being
        // removed.
        if (State(task) == nullptr) return;
    }
    if (CheckRangeOut(task)) return;
    PlatformState* s = State(task);
    if (w->mode == kFlyStepMoving) FlyStepMove(s, w);
    UpdateStepGround(task, kFlyNear);
    AddPlayerJumpTarget(w->position.x, w->position.y, w->position.z, kFlyJump);
    // Passes on the step's velocity so that riders are carried along; a still step passes zero.
    SetRiderMotion(task, w->mode == kFlyStepMoving ? s->velocity : VECTOR{0.0f, 0.0f, 0.0f});
    const ACTION* action = GetRastovinObjectArt().flyStep;
    if (!DrawsSkipped()) {
        SetTexList(GetRastovinObjectArt().list);
        hxPushCurrentMatrix();
        DrawAt(w, false);
        DrawAction(const_cast<ACTION*>(action), s->frame);
        hxPopMatrix1();
    }
    // Advances even when drawing is skipped, and starts over at the motion's frame count.
    s->frame += 1.0f;
    if (action->motion != nullptr && s->frame >= static_cast<float>(action->motion->frameCount))
        s->frame = 0.0f;
}

void SinkStepExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kSinkStepSetup) {
        PlatformState* s = NewState(task);
        if (s == nullptr || AddStepGround(task, GetRastovinObjectArt().sinkStep) == 0) {
            GiveUp(task);
            return;
        }
        // A zero parameter makes a fixed step, which needs no contact shape because nobody is
        // looked for on it.
        if (w->scale.x == 0.0f) {
            w->mode = kSinkStepFixed;
        } else {
            w->mode = kSinkStepSinking;
            s->sink = s->sinkStart = std::fabs(w->scale.x);
            s->home.y = w->position.y;
            if (CreateCollision(task, &kSinkShape, 1, kCollisionKind) != 0)
                SetCollisionRadius(w->collision, kSinkRadius);
        }
        w->angle.x = w->angle.z = 0;
        task->destructor = PlatformDestructor;
        task->display = EmptyFunction;
    }
    if (CheckRangeOut(task)) return;
    PlatformState* s = State(task);
    if (w->mode == kSinkStepSinking) {
        const TaskWork* rider = StandingPlayer(w);
        const int32_t n = PlayerIndex(rider);
        const PlayerWork* pw = n >= 0 ? PlayerWorks[n] : nullptr;
        if (pw != nullptr) {
            // The speed shrinks by 5 percent a frame, so the way down is limited to 20 times the
            // first move. With gravity 0.08 and a factor of 1 the moves are 0.08, 0.076, 0.0722
            // and so on, 1.6 in all.
            s->ySpeed = -pw->params.gravity * s->sink;
            s->sink *= kSinkDecay;
            w->position.y += s->ySpeed;
        } else {
            s->ySpeed = 0.0f;
            if (w->position.y < s->home.y) {
                // Rises 0.1 a frame without passing the rest height. The factor is refilled only
                // once the step is back there, so stepping off and on halfway goes on with the
                // weakened one.
                w->position.y = std::fmin(w->position.y + kSinkReturn, s->home.y);
                s->ySpeed = kSinkReturn;
            } else {
                s->sink = s->sinkStart;
            }
        }
        // Used up each frame, so a rider has to be touching again to go on sinking the step; the
        // shape is registered at the end, at the new position.
        w->flags &= ~CollisionWorkContactBits;
    }
    UpdateStepGround(task, kSinkNear);
    AddPlayerJumpTarget(w->position.x, w->position.y, w->position.z, kSinkJump);
    SetRiderMotion(task, {0.0f, s->ySpeed, 0.0f});
    if (!DrawsSkipped()) {
        SetTexList(GetRastovinObjectArt().list);
        hxPushCurrentMatrix();
        DrawAt(w, false);
        DrawObject(GetRastovinObjectArt().sinkStep);
        hxPopMatrix1();
    }
    if (w->mode == kSinkStepSinking) RegisterCollision(w);
}

void FixedStepInit(Task* task) {
    // Here user1 carries the model for the scenery code, not a PlatformState, so State must not be
    // used on this task.
    task->work->user1.p = GetRastovinObjectArt().fixedStep;
    InitLandSceneryObject(task);
}

void JammerExec(Task* task) {
    TaskWork* w = task->work;
    const RastovinObjectArt& art = GetRastovinObjectArt();
    if (w->mode == kTaskSetUp) {
        PlatformState* s = NewState(task);
        OBJECT* land = s != nullptr ? AllocDynamicLand() : nullptr;
        if (land == nullptr) {
            GiveUp(task);
            return;
        }
        w->mode = kTaskRunning;
        s->blink = 1;
        land->flags = art.jammer->flags & ~3u;
        land->scl = {1.0f, 1.0f, 1.0f};
        land->ang = w->angle;
        land->pos = w->position;
        land->model = art.jammer->model;
        land->child = art.jammer->child;
        land->sibling = art.jammer->sibling;
        // Stored whether or not the node joins the land below, so that the destructor frees it in
        // both cases.
        w->user0.p = land;
        // In the tower run a flat panel stays out of the land: it cannot be stood on.
        const GameStateWords& gs = GetGameState();
        if (!(gs.level == kRastovinLevel && gs.act == 1 && w->angle.z == 0))
            AddDynamicLand(kJammerLandFlags, task, land);
        task->destructor = PlatformDestructor;
        task->display = EmptyFunction;
    }
    if (CheckRangeOut(task)) return;
    PlatformState* s = State(task);
    UpdateStepGround(task, kJammerNear);
    // The counter has to pass 25, so the panel changes every 26 frames and a full blink takes 52.
    if (++s->counter > kBlinkFrames) {
        s->counter = 0;
        s->blink = s->blink == 1 ? 0 : 1;
    }
    if (DrawsSkipped()) return;
    SetTexList(art.jammerLists[s->blink == 1 ? 1 : 0]);
    hxPushCurrentMatrix();
    DrawAt(w, true);
    DrawObject(art.jammer);
    hxPopMatrix1();
}

namespace {
// Escalators have no state block, so freeing the ground is all their destructor does. The node
// goes into user0, where the step ground routines expect it.
void EscalatorInit(Task* task, uint8_t kind) {
    TaskWork* w = task->work;
    w->userByte = kind;
    OBJECT* land = AddObjectDynamicLand(GetRastovinObjectArt().escalatorLand[kind], task, kStepLandFlags);
    if (land == nullptr) {
        DeleteSetObject(task);
        return;
    }
    land->scl = {1.0f, 1.0f, 1.0f};
    w->user0.p = land;
    task->exec = EscalatorExec;
    task->display = EmptyFunction;
    task->destructor = FreeStepGround;
}
} // namespace

void Escalator1Init(Task* task) {
    EscalatorInit(task, 0);
}

void Escalator2Init(Task* task) {
    EscalatorInit(task, 1);
}

void EscalatorExec(Task* task) {
    if (CheckRangeOutDist(task, kEscalatorRange)) return;
    TaskWork* w = task->work;
    const RastovinObjectArt& art = GetRastovinObjectArt();
    const uint8_t kind = w->userByte & 1;
    MODEL* steps = art.escalatorSteps[kind];
    // Scales with the model: a radius of 50 makes the ground active within 120, and without a
    // model 20 remains.
    UpdateStepGround(task, 2.0f * (steps != nullptr ? steps->radius : 0.0f) + 20.0f);
    // The coordinates belong to the shared model, so the scroll builds up there from frame to
    // frame and must stop by itself during a pause.
    if (IsGamePaused() == 0 && steps != nullptr)
        for (uint16_t m = 0; m < steps->meshsetCount; ++m) {
            MESHSET& set = steps->meshsets[m];
            if (set.uvs == nullptr) continue;
            // Four coordinates per unit of count. The cast lets v wrap round: 32750 + 50 becomes
            // -32736.
            for (uint32_t i = 0; i < static_cast<uint32_t>(set.count) * 4; ++i)
                set.uvs[i].v = static_cast<int16_t>(set.uvs[i].v + kStepScroll);
        }
    if (DrawsSkipped()) return;
    SetTexList(art.list);
    hxPushCurrentMatrix();
    DrawAt(w, true);
    if (steps != nullptr) DrawModel(steps);
    DrawObjectSorted(art.escalatorBody[kind], 0);
    hxPopMatrix1();
}

void TurnAsiExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTurnAsiSetup) {
        PlatformState* s = NewState(task);
        Task* sensor = s != nullptr ? CreateChildTask(kTaskFlagTaskWork, TurnAsiSensorExec, task) : nullptr;
        if (sensor == nullptr || CreateCollision(task, kTurnAsiShapes, 7, kCollisionKind) == 0) {
            // The state block does not know the sensor yet, so it has to be freed by hand.
            if (sensor != nullptr) FreeTask(sensor);
            FreeState(task);
            DeleteSetObject(task);
            return;
        }
        s->sensor = sensor;
        SetCollisionRadius(w->collision, kTurnAsiRadius);
        SetRiderMotion(task, {0.0f, 0.0f, 0.0f});
        w->mode = kTurnAsiReady;
        task->display = DrawTurnAsi;
        task->destructor = PlatformDestructor;
    }
    if (CheckRangeOut(task)) return;
    PlatformState* s = State(task);
    switch (w->mode) {
    case kTurnAsiReady:
        DrawTurnAsi(task);
        // Registered in this mode alone: while the swing turns or comes back its shapes do not
        // take part in collision.
        RegisterCollision(w);
        // The sensor runs further down, so this sees the touch it reported on the frame before.
        if (s->trigger == kTriggered) {
            if (s->triggerSpeed < kTurnMin) {
                EndTrigger(s);
            } else {
                PlaySE(kSoundTurn, nullptr, 0, 0);
                w->mode = kTurnAsiTurning;
                ForcePlayerAction(0, s->triggerSpeed < kTurnFastFrom ? kActionSlowTurn : kActionFastTurn);
            }
        }
        RunChildTasks(task);
        break;
    case kTurnAsiTurning:
        DrawTurnAsi(task);
        // The sensor must run first: it moves to the current angle, and TurnAsiSpin then places
        // the player on it.
        RunChildTasks(task);
        TurnAsiSpin(task);
        break;
    case kTurnAsiTurningBack:
        DrawTurnAsi(task);
        // The sensor is not run in this mode, so its cooling starts only when the swing is ready
        // again.
        s->turnAngle -= kTurnBack;
        if (s->turnAngle <= 0) {
            w->flags |= kNearFlag;
            w->mode = kTurnAsiReady;
            s->turnAngle = 0;
        }
        break;
    default:
        DeleteSetObject(task);
        break;
    }
}

// The sensor keeps its touch offsets in its work's scale (x and z) and its marker in userByte.
void TurnAsiSensorExec(Task* task) {
    TaskWork* w = task->work;
    Task* parent = task->parent;
    PlatformState* s = parent != nullptr ? State(parent) : nullptr;
    if (s == nullptr) return;
    switch (w->mode) {
    case kSensorSetup:
        CreateCollision(task, &kSensorShape, 1, kCollisionKind);
        w->mode = kSensorWatching;
        break;
    case kSensorWatching: {
        TaskWork* p = PlayerTaskWorks[0];
        if (p == nullptr || PlayerWorks[0] == nullptr) break;
        // Cleared on each run, so a touch is reported for a single frame.
        s->trigger = 0;
        const TaskWork* pw = parent->work;
        if (s->finished != kMarkerFinished) {
            // Follows the swing's lower end. At turnAngle 0 the sensor is 75 below the pivot, at
            // 0x8000 75 above it, and at 0x4000 with no yaw or tilt 75 towards -z.
            const int32_t ax = pw->angle.x + s->turnAngle;
            const float cx = hxCos(ax), sx = hxSin(ax), cy = hxCos(pw->angle.y), sy = hxSin(pw->angle.y);
            // (0, -75, 0) turned about X then about Y.
            const float oy = -75.0f * cx, oz = -75.0f * sx;
            w->position = {pw->position.x + oz * sy, pw->position.y + oy, pw->position.z + oz * cy};
            w->angle.y = pw->angle.y;
        }
        // During a turn the sensor just follows; it takes no speed and looks for no touch.
        if (s->busy == kMarkerBusy) break;
        if (w->userByte != kTriggered) {
            const MotionWork* m = PlayerMotionWorks[0];
            if (m != nullptr)
                s->triggerSpeed =
                    std::sqrt(m->speed.x * m->speed.x + m->speed.y * m->speed.y + m->speed.z * m->speed.z);
            if ((w->flags & CollisionWorkTouched) != 0) {
                w->flags &= ~CollisionWorkContactBits;
                s->trigger = kTriggered;
                // Blocks this branch from now on, which freezes the speed just taken until the
                // sensor is armed again.
                w->userByte = kTriggered;
                // Limits how far from the middle the player can be held; TurnAsiSpin adds the x
                // part to the sensor's position.
                w->scale.x = std::clamp(p->position.x - w->position.x, -15.0f, 15.0f);
                w->scale.z = std::clamp(p->position.z - w->position.z, -7.0f, 7.0f);
            }
        }
        RegisterCollision(w);
        if (s->finished == kMarkerFinished) {
            w->scale.y = kCoolDown;
            w->mode = kSensorCooling;
            s->finished = 0.0f;
        }
        break;
    }
    case kSensorCooling:
        w->scale.y -= 1.0f;
        // Counting from 10 and needing to go below 0, the pause lasts 11 runs.
        if (w->scale.y < 0.0f) {
            w->scale.y = kCoolDown;
            w->mode = kSensorWatching;
            // Drops contacts left from before the pause, which would otherwise start another turn
            // at once; clearing userByte arms the sensor again.
            w->flags &= ~CollisionWorkContactBits;
            w->userByte = 0;
        }
        break;
    default:
        break;
    }
}
