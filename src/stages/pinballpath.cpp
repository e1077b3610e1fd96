/*
 * Takes the ball over on one of four paths, moves it a fixed distance each frame and keeps the
 * capture count that two display tasks draw. While idle, the transport runs its sensor children; a
 * touch writes the sensor's id into the parent's work, which starts the ride. At the path's end a
 * short-lived task steers the fall. The pieces communicate through PinballState: sensor 2 sets a
 * pending flag, the ride on path 1 turns it into a higher count, and the display tasks pick models
 * by that count.
 */
#include "stages/pinballpath.h"

#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/pinball.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/pathsample.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stages/lumbrio.h"
#include "stages/lumbrioshared.h"
#include "stages/pinballcontact.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint16_t kCollisionKind = 4;
constexpr int32_t kCardAct = 3;
constexpr int32_t kHoldAction = 13, kReleaseAction = 45;
constexpr int32_t kCameraMode = 62;
constexpr float kEyeBehind = 30.0f, kTargetLift = 5.0f, kEyeNear = 20.0f;
constexpr float kRiderAhead = 28.0f;
// Distances along path 1, in riding order: the latch is set past the first, a pending capture is
// taken past the second and the latch is dropped past the third. At 5 units a frame from 0, the
// strict tests succeed at 2205, 3605 and 5205.
constexpr float kLatchFrom = 2200.0f, kCaptureAt = 3600.0f, kLatchTo = 5200.0f;
constexpr int32_t kLatchAdjust = 16;
constexpr uint32_t kCaptured = 0x2000u, kGateOpen = 0x4000u, kHand7 = 0x20000u;
constexpr int32_t kCaptureSound = 241;
constexpr int32_t kFullRings = 50, kFullPayouts = 6;
// The count starts at 1, so four captures fill it.
constexpr uint8_t kFullVessips = 5;
constexpr uint8_t kSpecialNeeded = 3;
constexpr float kAnimStep = 0.3f, kRiderFrames = 120.0f, kStayFrames = 100.0f;
constexpr float kIdleStep = 0.1f, kIdleFrames = 15.0f;
constexpr int32_t kSortedFlags = 4;
constexpr VECTOR kStayPlace{-67.0f, 446.0f, -2924.0f};

const VECTOR kVessipPlacesTable[kVessipPlaces] = {{-24.0f, 287.0f, -2934.0f},
                                                  {-40.0f, 287.0f, -2878.0f},
                                                  {-100.0f, 287.0f, -2878.0f},
                                                  {-117.0f, 287.0f, -2934.0f},
                                                  {-71.0f, 287.0f, -2970.0f}};

// The transport's model sub-mode: no model, a model riding ahead of the ball, a model staying in place.
enum TransportModel : uint8_t { kNoModel = 0, kModelRidesAhead = 1, kModelStays = 2 };

// One row per path id; speed is distance per frame. Zero is a real camera adjust, so the code
// tests for >= 0, and a negative one also stops Ride from passing eye and target to the camera.
struct Desc {
    float speed;
    int32_t cameraAdjust; // -1 leaves the camera
    int32_t sound;        // -1 for none
    TransportModel modelMode;
};
constexpr Desc kDescs[4] = {{13.0f, -1, -1, kModelStays},
                            {5.0f, 0, 250, kModelStays},
                            {7.0f, 0, 240, kModelRidesAhead},
                            {3.0f, 16, -1, kNoModel}};

// Indexed by path id, like kDescs, kTransportStarts and kTransportExits, so the order must change
// in all four together.
const CollisionShape kSensorShapes[4] = {
    {0, ShapeBox, 0x70, 0, 0, {0.0f, 10.0f, 0.0f}, 30.0f, 10.0f, 2.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x70, 0, 0, {0.0f, 0.0f, 0.0f}, 65.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x70, 0, 0, {0.0f, 40.0f, 0.0f}, 95.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x70, 0, 0, {0.0f, 10.0f, 0.0f}, 12.0f, 10.0f, 0.5f, 0.0f, {0, 0, 0}},
};

bool OnCardAct() {
    const GameStateWords& gs = GetGameState();
    return gs.level == kLumbrioLevel && gs.act == kCardAct;
}

// Transport work: path id in userByte, model sub-mode in subMode, the ride distance in user1, the path in
// user0, the model's frame in scale x; the last eye and target in the third record's first block, the
// model's place in the second.
const PathRecord* Path(const TaskWork* w) {
    return static_cast<const PathRecord*>(w->user0.p);
}
// Reads three consecutive float words. In block 0 the eye starts at word 0 and the target at word
// 3. There is no null check on work3 here; LoadTransport makes it.
VECTOR Get(const Task* t, int32_t block, int32_t first) {
    const TaskWord* words = t->work3->block[block].words;
    return {words[first].f, words[first + 1].f, words[first + 2].f};
}
void Put(Task* t, int32_t block, int32_t first, const VECTOR& v) {
    TaskWord* words = t->work3->block[block].words;
    words[first].f = v.x;
    words[first + 1].f = v.y;
    words[first + 2].f = v.z;
}

// The clamp lets callers ask for a point beyond either end and get the end point itself.
VECTOR PointAt(const PathRecord* path, float d) {
    PathSample s;
    s.distance = std::clamp(d, 0.0f, path->total);
    GetPathPointAtDistance(path, &s);
    return s.position;
}

// Runs as a child of the transport, and only while that is idle. If two sensors are touched in one
// frame, the later one decides the path, but the side effects of both remain.
void SensorExec(Task* task) {
    TaskWork* w = task->work;
    TaskWork* parent = task->parent->work;
    if (PinballBallTouches(w)) {
        parent->userByte = w->mode;
        // Needs at least three cards and a count that is not full. The flag outlasts this ride on
        // path 2, because only a ride on path 1 spends it.
        if (w->mode == 2 && PinballState.specialCards > 2 && PinballState.vessipCount != kFullVessips)
            PinballState.flags |= kCaptured;
        if (w->mode == 3 && (PinballState.flags & kHand7) != 0) {
            // The bonus rises before it is paid: a value of 2 becomes 3 and asks for 30 rings.
            ++PinballState.pathBonus;
            StartRingPayout(static_cast<uint8_t>(PinballState.pathBonus * 10));
        }
    }
    if (w->collision != nullptr) RegisterCollision(w);
}

// Prepares all that Ride reads, then switches the mode. The ball is not moved here; the next
// frame's Ride places it at distance 0.
void Enter(Task* t) {
    TaskWork* w = t->work;
    const int32_t id = w->userByte;
    const Desc& desc = kDescs[id];
    ForcePlayerAction(0, kHoldAction);
    w->user1.f = 0.0f;
    // Relies on the transport values of PinballPath being consecutive and in id order.
    w->user0.p = const_cast<PathRecord*>(
        GetPinballPath(static_cast<PinballPath>(int32_t(PinballPath::kTransport0) + id)));
    if (desc.cameraAdjust >= 0) CameraSetMode(kCameraMode, desc.cameraAdjust);
    if (desc.sound >= 0) PlaySE(desc.sound, t, 0, 0);
    w->subMode = desc.modelMode;
    w->scale.x = 0.0f;
    if (desc.modelMode == kModelStays) Put(t, 1, 0, kStayPlace);
    const TaskWork* ball = PlayerTaskWorks[0];
    if (ball != nullptr) {
        // Both camera points start at the ball, so Ride's first blend does not pull from where the
        // previous ride ended.
        Put(t, 0, 0, ball->position);
        Put(t, 0, 3, ball->position);
    }
    // A ride that ends inside the latch window leaves the bit set, so each ride clears it first.
    w->flags &= static_cast<uint16_t>(~kPinballContactLatch);
    w->mode = static_cast<uint8_t>(TransportMode::kRiding);
}

// Puts the ball at the exit before releasing it, then returns to idle. The model sub-mode is left
// as it is, so a model that stays in place keeps being drawn and animated until the next Enter.
void Exit(Task* t) {
    TaskWork* w = t->work;
    const int32_t id = w->userByte;
    const VECTOR& exit = kTransportExits[id];
    SetPlayerPosition(0, exit.x, exit.y, exit.z);
    ForcePlayerAction(0, kReleaseAction);
    // The new task finds its exit through the id in mode. If it can't be created, the ball is
    // still released, but nothing holds it over the exit.
    if (Task* e = CreateTask(kTaskFlagTaskWork, 3, TransportExitExec))
        e->work->mode = static_cast<uint8_t>(id);
    if (id == 1) {
        PinballState.flags &= ~kGateOpen;
        // The full count lasts until this ride ends and then starts over at 1; a lower count
        // carries on to later rides.
        if (PinballState.vessipCount == kFullVessips) PinballState.vessipCount = 1;
    }
    // Path 0 did not change the camera in Enter, so it has nothing to restore.
    if (id != 0) CameraRestore();
    w->mode = static_cast<uint8_t>(TransportMode::kIdle);
}

// One frame of the ride: place the ball at the current distance, trail the eye behind it, then
// advance. The distance tests for path 1 and for the end use the advanced value, while the ball
// and the model use the old one.
void Ride(Task* t) {
    TaskWork* w = t->work;
    const PathRecord* path = Path(w);
    const Desc& desc = kDescs[w->userByte];
    const float d = w->user1.f;
    const VECTOR at = PointAt(path, d);
    SetPlayerPosition(0, at.x, at.y, at.z);
    VECTOR eye = PointAt(path, std::max(0.0f, d - kEyeBehind));
    VECTOR target{at.x, at.y + kTargetLift, at.z};
    const VECTOR lastEye = Get(t, 0, 0), lastTarget = Get(t, 0, 3);
    const float moved = std::hypot(eye.x - lastEye.x, eye.y - lastEye.y, eye.z - lastEye.z);
    // A short move is halved to smooth the camera; a long one is taken at once. On a straight
    // stretch at 7 units a frame the stored eye settles 7 behind its goal, so each step measures
    // 14 and stays under the limit of 20.
    if (moved < kEyeNear) {
        eye = {(eye.x + lastEye.x) * 0.5f, (eye.y + lastEye.y) * 0.5f, (eye.z + lastEye.z) * 0.5f};
        target = {(target.x + lastTarget.x) * 0.5f, (target.y + lastTarget.y) * 0.5f,
                  (target.z + lastTarget.z) * 0.5f};
    }
    Put(t, 0, 0, eye);
    Put(t, 0, 3, target);
    if (desc.cameraAdjust >= 0) CameraSetFixedSlots(&eye, &target);
    if (w->subMode == kModelRidesAhead) {
        // The model leads by 28, so it reaches the end first and is dropped there rather than held
        // at the end by PointAt's clamp.
        if (d + kRiderAhead > path->total)
            w->subMode = kNoModel;
        else
            Put(t, 1, 0, PointAt(path, d + kRiderAhead));
    }
    w->user1.f = d + desc.speed;
    if (w->userByte == 1) {
        const float now = w->user1.f;
        // The latch splits path 1 into before and inside the window. Without it the camera calls
        // would repeat every frame.
        if ((w->flags & kPinballContactLatch) == 0) {
            if (now > kLatchFrom && now < kLatchTo) {
                w->flags |= kPinballContactLatch;
                CameraRestore();
            }
        } else {
            // Clearing the flag makes the capture happen once. The spent cards return to 0, so
            // three more are needed before sensor 2 can set it again.
            if (now > kCaptureAt && (PinballState.flags & kCaptured) != 0) {
                PinballState.flags &= ~kCaptured;
                ++PinballState.vessipCount;
                PinballState.specialCards = 0;
                PlaySE(kCaptureSound, t, 0, 0);
                if (PinballState.vessipCount == kFullVessips)
                    for (int32_t i = 0; i < kFullPayouts; ++i)
                        StartRingPayout(kFullRings);
            }
            if (now > kLatchTo) {
                w->flags &= static_cast<uint16_t>(~kPinballContactLatch);
                CameraSetMode(kCameraMode, kLatchAdjust);
            }
        }
    }
    // Tested last, so Exit's position replaces the one set above in the same frame.
    if (w->user1.f >= path->total) Exit(t);
}

void TransportDisplay(Task* task) {
    if (DrawsSkipped() || task->work3 == nullptr) return;
    const TaskWork* w = task->work;
    if (w->subMode == kNoModel) return;
    const PinballArt& art = GetPinballArt();
    const VECTOR at = Get(task, 1, 0);
    SetLumbrioTexList(kLumbrioTableList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&at);
    hxRotateZ(nullptr, w->angle.z);
    // 0x8000 is half a turn, with 65536 units to the full circle.
    hxRotateY(nullptr, w->angle.y + 0x8000);
    DrawModelSortedClip(w->subMode == kModelRidesAhead ? art.transportRider : art.transportStay, kSortedFlags,
                        1.0f);
    hxPopMatrix1();
}

// The idle branch runs the sensors and the riding branch does not, so no second path can be picked
// during a ride.
void TransportExec(Task* task) {
    TaskWork* w = task->work;
    if (static_cast<TransportMode>(w->mode) == TransportMode::kIdle) {
        // Must be reset before the sensors run; the id left from the last ride would otherwise
        // start it again at once. 100 fails the test for < 4 below.
        w->userByte = kNoTransportPath;
        RunChildTasks(task);
        if (w->userByte < 4) Enter(task);
    } else {
        Ride(task);
    }
    if (w->subMode != kNoModel) {
        // At 0.3 a frame the riding model's count wraps after about 400 frames, the staying one's
        // after about 334.
        w->scale.x += kAnimStep;
        if (w->scale.x >= (w->subMode == kModelRidesAhead ? kRiderFrames : kStayFrames)) w->scale.x = 0.0f;
    }
    TransportDisplay(task);
}

// --- Vessip and Orbisk: the frame in scale x ---

void Advance(TaskWork* w) {
    w->scale.x += kIdleStep;
    if (w->scale.x >= kIdleFrames) w->scale.x = 0.0f;
}

// Turns a count of 1 to 5 into index 0 to 4; the clamp keeps counts outside that range within the
// array.
MODEL* ByCount(MODEL* const (&models)[5]) {
    return models[std::clamp<int32_t>(PinballState.vessipCount, 1, 5) - 1];
}

void VessipDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const PinballArt& art = GetPinballArt();
    SetLumbrioTexList(kLumbrioTableList);
    // The piece on offer disappears as soon as its capture is pending, before the count has risen.
    if (PinballState.specialCards > 2 && (PinballState.flags & kCaptured) == 0) {
        hxPushCurrentMatrix();
        hxTranslateCurrentV(&w->position);
        hxRotateY(nullptr, w->angle.y);
        DrawModelSortedClip(ByCount(art.vessips), kSortedFlags, 1.0f);
        hxPopMatrix1();
    }
    // Draws one piece per count, so a count of 3 fills places 0 to 2. The minimum keeps the index
    // inside the table.
    for (int32_t i = 0; i < std::min<int32_t>(PinballState.vessipCount, kVessipPlaces); ++i) {
        hxPushCurrentMatrix();
        hxTranslateCurrentV(&kVessipPlacesTable[i]);
        DrawModelSortedClip(art.vessips[i], kSortedFlags, 1.0f);
        hxPopMatrix1();
    }
}

void VessipExec(Task* task) {
    Advance(task->work);
    // Caps the cards at three, so extra ones are not saved up for a later capture.
    if (PinballState.specialCards > 2) PinballState.specialCards = kSpecialNeeded;
    VessipDisplay(task);
}

// Hidden while the count is full; it returns when the exit from path 1 sets the count back to 1.
void OrbiskDisplay(Task* task) {
    if (DrawsSkipped() || PinballState.vessipCount >= kFullVessips) return;
    const TaskWork* w = task->work;
    PushLumbrioTableMatrix(w);
    DrawModelSortedClip(ByCount(GetPinballArt().orbisks), kSortedFlags, 1.0f);
    hxPopMatrix1();
}

void OrbiskExec(Task* task) {
    Advance(task->work);
    OrbiskDisplay(task);
}

} // namespace

// The third work record holds the camera points and the model's place, so the task ends itself
// without one.
void LoadTransport(Task* task) {
    if (task->work3 == nullptr) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    w->mode = static_cast<uint8_t>(TransportMode::kIdle);
    w->userByte = kNoTransportPath;
    w->subMode = kNoModel;
    w->flags &= static_cast<uint16_t>(~kPinballContactLatch);
    for (int32_t id = 0; id < 4; ++id) {
        Task* s = CreateChildTask(kTaskFlagTaskWork, SensorExec, task);
        // A sensor that can't be created only makes its own path unreachable; the others still
        // work.
        if (s == nullptr) continue;
        s->work->mode = static_cast<uint8_t>(id);
        s->work->position = kTransportStarts[id];
        s->work->angle = {};
        CreateCollision(s, &kSensorShapes[id], 1, kCollisionKind);
    }
    task->exec = TransportExec;
    task->display = TransportDisplay;
}

// Also resets the shared capture state; LoadOrbisk only reads it later and leaves it alone.
void LoadVessip(Task* task) {
    PinballState.flags &= ~kCaptured;
    PinballState.vessipCount = 1;
    task->work->scale.x = 0.0f;
    task->exec = VessipExec;
    task->display = VessipDisplay;
}

void LoadOrbisk(Task* task) {
    task->work->scale.x = 0.0f;
    task->exec = OrbiskExec;
    task->display = OrbiskDisplay;
}

// Fixes x and z to the exit each frame but keeps the ball's own height, so it falls straight down.
// Ends on landing, on leaving the act, without a ball, or for an id outside the exit table.
void TransportExitExec(Task* task) {
    const TaskWork* ball = PlayerTaskWorks[0];
    if (!OnCardAct() || ball == nullptr || (ball->flags & kTaskWorkOnGround) != 0 || task->work->mode >= 4) {
        DestroyTask(task);
        return;
    }
    const VECTOR& exit = kTransportExits[task->work->mode];
    SetPlayerPosition(0, exit.x, ball->position.y, exit.z);
}

TransportMode GetTransportMode(const Task* path) {
    return static_cast<TransportMode>(path->work->mode);
}
// Holds 100 after an idle frame without a touch, and the path id during a ride.
uint8_t TransportPathId(const Task* path) {
    return path->work->userByte;
}
// Keeps the last ride's final value while idle, until Enter sets it to 0.
float TransportDistance(const Task* path) {
    return path->work->user1.f;
}
Task* TransportSensor(Task* path, int32_t id) {
    for (Task* c = path->child; c != nullptr; c = c->next)
        if (c->exec == SensorExec && c->work->mode == id) return c;
    return nullptr;
}
