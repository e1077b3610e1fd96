/*
 * Drives nine cars round a closed path loop, each a child task of one controller. The controller
 * measures where player 0 stands along the loop, stores it in the shared Measure and then runs the
 * cars, which brake for a player just ahead. A car draws itself, takes its pose from its path
 * distance, reports its movement for riders, moves its ground and then changes speed and distance
 * for the next frame. CarDriveStep and CarStopStep are the two forms of that last step, chosen by
 * kCarStopping. The loop is found through the controller's user0, a car's record through its own
 * user1.
 */
#include "stages/rastovintraffic.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/effectsprites.h"
#include "content/rastovin.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/trig.h"
#include "objects/pathsample.h"
#include "objects/placedobject.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr uint16_t kCarTaskFlags = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint32_t kCarLandFlags = 0x8000000u;
constexpr uint32_t kCarGroundNodeFlags = 20;
constexpr uint32_t kCarCollisionKind = 4;
constexpr uint16_t kCarNearFlag = kTaskWorkLandActive; // 0x100
constexpr uint16_t kCarFrameFlag = 0x200;
constexpr float kNearMargin = 20.0f;

struct CarRow {
    uint8_t type;
    float start;
    float lane;
};
// Rows must rise in start distance, because CreateTrafficCars makes row i + 1 the car ahead of row
// i. The lane is a sideways offset from the path.
constexpr CarRow kCarTable[kTrafficCars] = {
    {2, 500.0f, 2.7f},  {3, 1000.0f, 0.9f},  {0, 1500.0f, -2.4f}, {1, 2000.0f, -0.6f}, {2, 2500.0f, 0.0f},
    {1, 3050.0f, 0.0f}, {3, 3350.0f, -0.9f}, {3, 3500.0f, 0.9f},  {0, 4020.0f, 0.0f},
};
constexpr float kFollowing[kRastovinCarTypes] = {95.0f, 95.0f, 105.0f, 95.0f};
constexpr float kTopSpeed = 4.8f;

struct SpeedLimit {
    float from, to, limit;
};
// The first range holding the car's distance wins, with both ends excluded; elsewhere the car's
// topSpeed applies.
constexpr SpeedLimit kLimits[] = {
    {6200.0f, 7000.0f, 3.2f}, {1950.0f, 2950.0f, 3.5f}, {4250.0f, 5000.0f, 2.6f}, {0.0f, 900.0f, 2.6f}};

// Driving.
constexpr float kFollowGap = 55.0f, kFollowSlow = 8.0f;
constexpr float kOnRoad = 18.0f, kAheadNear = 0.0f, kAheadFar = 50.0f;
constexpr float kStopAbove = 1.5f;
constexpr float kAccelGain = 0.01f, kBrakeGain = 6.0f, kAccelCap = 0.08f, kBrakeCap = -0.9f,
                kBrakeShow = -0.001f;
constexpr uint16_t kBrakeFrames = 15;
// Stopping.
constexpr float kStopDecel = 0.02f;
// Dip angles count 65536 to a turn, so kDipFull is about 11.5 degrees.
constexpr int32_t kDipStep = 40, kDipFull = 2088, kDipSnap = 2049, kDipReturn = 200;
constexpr float kHornFrame = 20.0f, kStopEnd = 50.0f;
// Turning and leaning.
constexpr float kTurnFast = 0.67f, kTurnSlow = 0.47f;
constexpr float kTightFrom = 4200.0f, kTightTo = 5000.0f;
constexpr float kLeanGain = 0.8f, kLeanMax = 6.0f, kLeanReturn = 0.3f;
// Sounds.
constexpr int32_t kSoundEngine = 97, kSoundStop = 98, kSoundKnock = 99, kSoundHorn = 119;
constexpr float kEarshot = 200.0f;
// Knocks.
constexpr float kKnockAbove = 1.0f, kContactAbove = 2.0f;
constexpr float kKnockSide = 2.7f, kKnockUp = 2.4f;
constexpr int32_t kKnockFrames = 60;
constexpr uint16_t kPlayerContactBit = 0x04;
// Display.
constexpr float kMotionRate = 0.4f;
constexpr float kHeadlightToCamera = 16.0f, kTailToCamera = 8.0f;
constexpr int32_t kLightAttributes = 34;

struct LightPoints {
    VECTOR head, tail; // z is mirrored for the second light
};
constexpr LightPoints kLights[kRastovinCarTypes] = {
    {{-21.5f, 7.0f, 9.0f}, {24.9f, 8.0f, 7.6f}},
    {{-18.5f, 5.3f, 7.8f}, {19.8f, 9.0f, 7.8f}},
    {{-20.0f, 8.5f, 8.5f}, {23.8f, 7.2f, 8.3f}},
    {{-16.0f, 8.0f, 6.2f}, {16.0f, 8.3f, 5.8f}},
};

constexpr uint8_t kPush = 0x70, kDamage = 0x2C, kWheelPush = 0x03;
constexpr uint32_t kShapeFlag = 0x400;

// Type 2 gets the longer body, 40 against 30. This has to stay the first shape given to
// CreateCollision, because CarUpdateGround knocks players on contact with shape 0 alone.
CollisionShape BodyShape(int32_t type) {
    const float length = type == 2 ? 40.0f : 30.0f;
    return CollisionShape{0,      ShapeCapsule, kPush, kDamage, kShapeFlag,    {-10.0f, -14.0f, 0.0f},
                          length, 25.0f,        0.0f,  0.0f,    {0, 0, 0x4000}};
}
CollisionShape RoofShape(int32_t type) {
    static constexpr VECTOR kCentre[kRastovinCarTypes] = {
        {-14.0f, 4.0f, 0.0f}, {-13.0f, 3.0f, 0.0f}, {-12.0f, 10.5f, 0.0f}, {-12.0f, 4.0f, 0.0f}};
    static constexpr VECTOR kSize[kRastovinCarTypes] = {
        {11.5f, 4.0f, 4.0f}, {10.0f, 3.0f, 4.0f}, {12.0f, 10.5f, 4.0f}, {10.0f, 4.0f, 4.0f}};
    return CollisionShape{0,
                          ShapeCylinder,
                          kWheelPush,
                          kDamage,
                          kShapeFlag,
                          kCentre[type],
                          kSize[type].x,
                          kSize[type].y,
                          kSize[type].z,
                          0.0f,
                          {0, 0, 0}};
}

// Written by the controller before its cars run and read by CarDriveStep. GetTrafficMeasure hands
// out this same record, so a reference kept by a caller sees later updates.
TrafficMeasure Measure = {};
SpriteRecord LightSprite = {};

float Length(float x, float y, float z) {
    return std::sqrt(x * x + y * y + z * z);
}

float Wrap(float d, float total) {
    // Shifts by at most one loop length in either direction, so d must not be further out than
    // that.
    if (d >= total) d -= total;
    if (d < 0.0f) d += total;
    return d;
}

const PathRecord* LoopOf(const Task* car) {
    // The loop is stored once, on the controller. A car without a parent gets null, and LoopLength
    // then falls back to the constant.
    const Task* controller = car->parent;
    return controller != nullptr ? static_cast<const PathRecord*>(controller->work->user0.p) : nullptr;
}

float LoopLength(const Task* car) {
    const PathRecord* loop = LoopOf(car);
    return loop != nullptr ? loop->total : kRastovinLoopLength;
}

int32_t Atan2Angle(float y, float x) {
    return hxRadiansToAngle(std::atan2(y, x));
}

int32_t PathYaw(const VECTOR& direction) {
    return (0x4000 - Atan2Angle(direction.x, direction.z)) & 0xFFFF;
}

// The car's forward direction: (-1, 0, 0) of its frame turned by its angles (roll, pitch, yaw).
VECTOR Forward(const TaskWork* w) {
    // At yaw 0 with no pitch this is (-1, 0, 0). The y part stays 0, so on a slope the vector is
    // shorter than 1 by the cosine of the pitch.
    const float cy = hxCos(w->angle.y), sy = hxSin(w->angle.y);
    const float cp = hxCos(w->angle.x);
    return {-cy * cp, 0.0f, sy * cp};
}

int32_t PlayerNumberOf(const TaskWork* work) {
    for (int32_t i = 0; i < 8; ++i)
        if (work != nullptr && PlayerTaskWorks[i] == work) return i;
    // Marks a partner that is not a player; CarUpdateGround tests for it before indexing the
    // player tables.
    return -1;
}

void FreeCars(Task* controller) {
    if (controller->child != nullptr) FreeChildTasks(controller);
    StopOwnerSE(controller);
}

// The car follows the loop at its distance: pitch and roll from the path, yaw turned toward it, the lane.
void CarFollowPath(Task* task, TrafficCar* c) {
    TaskWork* w = task->work;
    PathSample s;
    s.distance = c->distance;
    if (GetPathPointAtDistance(LoopOf(task), &s) == 0) return;
    w->angle.x = s.angleX;
    w->angle.z = s.angleZ;
    const float k = c->distance > kTightFrom && c->distance < kTightTo ? kTurnFast : kTurnSlow;
    // The turn allowed per frame grows with speed, so a standing car does not turn. At 4.8 it is
    // 2.256 degrees, or 410 units, and between kTightFrom and kTightTo 3.216 degrees, or 585.
    const int32_t step = static_cast<int32_t>(c->speed * k * 65536.0f / 360.0f);
    const int32_t before = w->angle.y;
    w->angle.y = AdjustAngle(w->angle.y, PathYaw(s.direction), step);
    // The 16-bit cast keeps the change small when the yaw passes zero: from 0xFFF0 to 0x0010 it
    // gives 32, not -65504.
    c->yawChange = static_cast<int16_t>(w->angle.y - before);
    const float sy = hxSin(w->angle.y), cy = hxCos(w->angle.y);
    // The lane offset lies at right angles to the car's own yaw: at yaw 0 a lane of 2.7 moves the
    // car by -2.7 along z.
    w->position = {s.position.x - kCarTable[c->index].lane * sy, s.position.y,
                   s.position.z - kCarTable[c->index].lane * cy};
    // This frame's turn in degrees times 0.8, then 0.3 back towards upright: from rest, 410 units
    // add 1.8 and leave 1.5. Clamping comes before the return, so a long bend at that rate settles
    // at 5.7.
    c->lean += static_cast<float>(c->yawChange) * 360.0f / 65536.0f * kLeanGain;
    c->lean = std::clamp(c->lean, -kLeanMax, kLeanMax);
    if (std::fabs(c->lean) <= kLeanReturn)
        c->lean = 0.0f;
    else
        c->lean += c->lean > 0.0f ? -kLeanReturn : kLeanReturn;
}

// The riders' displacement: player 0's offset turned by minus the yaw change, less the offset, plus the
// car's own movement.
void CarRiderMove(Task* task, TrafficCar* c) {
    const TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    // Relies on frameStart from before CarFollowPath and on the position and yawChange from after
    // it, so the call order in CarExec matters.
    c->riderMove = {w->position.x - c->frameStart.x, w->position.y - c->frameStart.y,
                    w->position.z - c->frameStart.z};
    if (p == nullptr) return;
    const float ox = p->position.x - c->frameStart.x, oz = p->position.z - c->frameStart.z;
    const float cs = hxCos(-c->yawChange), sn = hxSin(-c->yawChange);
    // Adds how far player 0's spot swings as the car turns about its start position. With no turn
    // cs is 1 and sn is 0, so nothing is added.
    c->riderMove.x += ox * cs + oz * sn - ox;
    c->riderMove.z += -ox * sn + oz * cs - oz;
}

// The riders' records of the third work (both players): the car's turn and the displacement.
void ReportRiderMove(Task* task, const TrafficCar* c) {
    if (task->work3 == nullptr) return;
    for (TaskWork3Block& b : task->work3->block) {
        b.words[0].p = nullptr;
        b.words[1].i = 0;
        b.words[2].i = c->yawChange;
        b.words[3].i = 0;
        b.words[4].f = c->riderMove.x;
        b.words[5].f = c->riderMove.y;
        b.words[6].f = c->riderMove.z;
    }
}

void CarUpdateGround(Task* task, TrafficCar* c) {
    TaskWork* w = task->work;
    // The ground copies the pose set this frame; without this, riders would be standing on the
    // place the car has left.
    if (c->ground != nullptr) {
        c->ground->pos = w->position;
        c->ground->ang = w->angle;
    }
    const CollisionInfo* info = w->collision;
    // A knock needs a car faster than 0.5 and exactly one contact, on the body shape, with a
    // player as partner.
    if (c->speed > 0.5f && (w->flags & CollisionWorkTouched) != 0 && info != nullptr && info->hitCount == 1 &&
        info->hits[0].ownShape == 0) {
        TaskWork* partner = info->hits[0].partner;
        const int32_t n = PlayerNumberOf(partner);
        const MotionWork* m = n >= 0 ? PlayerMotionWorks[n] : nullptr;
        if (m != nullptr) {
            const VECTOR f = Forward(w);
            const float dx = f.x * c->speed - m->speed.x, dz = f.z * c->speed - m->speed.z;
            // This is a squared speed, so the thresholds 1 and 2 mean speeds of 1 and about 1.41.
            // On the flat, a car at 1.2 meeting a still player gives 1.44, a knock without the
            // contact bit; at 4.8 it gives 23.04 and both follow.
            const float rel = dx * dx + dz * dz;
            if (rel > kKnockAbove) KnockPlayerByCar(n, task);
            if (rel > kContactAbove) partner->flags |= kPlayerContactBit;
        }
    }
    // The ground model's radius, or 30 without a model, plus the margin of 20. One player nearer
    // than this is enough to raise the flag.
    const float reach =
        (c->ground != nullptr && c->ground->model != nullptr ? c->ground->model->radius : 30.0f) +
        kNearMargin;
    bool near = false;
    for (const TaskWork* p : PlayerTaskWorks)
        if (p != nullptr && Length(p->position.x - w->position.x, p->position.y - w->position.y,
                                   p->position.z - w->position.z) < reach)
            near = true;
    if (near)
        w->flags |= kCarNearFlag;
    else
        w->flags &= ~kCarNearFlag;
}

void CarEngineSound(Task* task, TrafficCar* c) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    const bool inEarshot = p != nullptr && (c->flags & kCarStopping) == 0 &&
                           Length(p->position.x - w->position.x, p->position.y - w->position.y,
                                  p->position.z - w->position.z) < kEarshot;
    // Acts on the change alone, so the looped call is made once on entering earshot and stopped
    // once on leaving. A stopping car counts as out of earshot; its engine sound starts again when
    // it drives on near the player.
    if (inEarshot && (c->flags & kCarInEarshot) == 0) {
        c->flags |= kCarInEarshot | kCarEngineSound;
        PlaySEFollow(kSoundEngine, w, 1, 0, -1, w);
    } else if (!inEarshot && (c->flags & kCarInEarshot) != 0) {
        c->flags &= static_cast<uint8_t>(~(kCarInEarshot | kCarEngineSound));
        StopOwnerSE(w);
    }
}

// One light pair: the two points (z mirrored) moved toward the camera, each a sprite facing the camera.
void DrawLightPair(const TaskWork* w, const VECTOR& point, float toCamera, float scale) {
    const VECTOR cam = CameraTaskWork->position;
    for (float side : {1.0f, -1.0f}) {
        // The point in world space: the car's yaw turns the frame (pitch and roll left out for the lights).
        const float cy = hxCos(w->angle.y), sy = hxSin(w->angle.y);
        const float lx = point.x, lz = point.z * side;
        // At yaw 0 the head point (-21.5, 7, 9) lands 21.5 ahead of the car and 7 up, first at 9
        // and then at -9 along z.
        VECTOR at{w->position.x + lx * cy + lz * sy, w->position.y + point.y,
                  w->position.z - lx * sy + lz * cy};
        const float dx = cam.x - at.x, dy = cam.y - at.y, dz = cam.z - at.z;
        const float d = Length(dx, dy, dz);
        // Brings the sprite out towards the camera, clear of the bodywork. The test avoids
        // dividing by zero when the camera is exactly at the point.
        if (d > 0.0f) at = {at.x + dx / d * toCamera, at.y + dy / d * toCamera, at.z + dz / d * toCamera};
        hxPushCurrentMatrix();
        hxTranslate(nullptr, at.x, at.y, at.z);
        hxRotateY(nullptr, CameraTaskWork->angle.y);
        hxRotateX(nullptr, CameraTaskWork->angle.x);
        hxScale(nullptr, scale, scale, scale);
        LateDrawSprite3D(&LightSprite, 0, kLightAttributes, 0);
        hxPopMatrix1();
    }
}

// g: the forward direction against the unit direction from the camera to the car.
float FacingCamera(const TaskWork* w) {
    const VECTOR cam = CameraTaskWork->position;
    const float dx = w->position.x - cam.x, dy = w->position.y - cam.y, dz = w->position.z - cam.z;
    const float d = Length(dx, dy, dz);
    if (d <= 0.0f) return 0.0f;
    const VECTOR f = Forward(w);
    // Near 1 when the car drives straight away from the camera and near -1 when it comes straight
    // on, which is why the headlights negate it and the brake lights do not.
    return (f.x * dx + f.y * dy + f.z * dz) / d;
}

void DrawCarHeadlights(const TaskWork* w, int32_t type) {
    const float g = -FacingCamera(w);
    // Head-on, g is 1 and a is 1.1; at g 0.5, a is 0.1. The same value sets the first colour
    // component and the sprite's size.
    const float a = g < 0.0f ? 0.0f : std::pow(2.0f * (g - 0.5f), 3.0f) + 0.1f;
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    const float colour[4] = {a, 1.0f, 1.0f, 0.95f};
    SetMaterialColor(colour);
    SuspendFog();
    DrawLightPair(w, kLights[type].head, kHeadlightToCamera, a * 1.1f);
    ResetMaterialColor();
    RestoreFog();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

void DrawCarBrakeLights(const TaskWork* w, TrafficCar* c) {
    if (c->brakeTimer == 0) return;
    --c->brakeTimer;
    const float g = FacingCamera(w);
    // A timer just set to 15 counts as 14 here, so g 0.9 gives v 1.4 and a sprite scale of 0.71.
    // The glow then fades as the timer runs down.
    const float v = g < 0.0f ? 0.0f : (g + 0.1f) * static_cast<float>(c->brakeTimer) * 0.1f;
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    const float colour[4] = {0.7f * v, 1.0f, 0.2f, 0.0f};
    SetMaterialColor(colour);
    SuspendFog();
    DrawLightPair(w, kLights[c->type].tail, kTailToCamera, 0.4f * v + 0.15f);
    ResetMaterialColor();
    RestoreFog();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

void DrawCar(Task* task, bool advance) {
    TrafficCar* c = GetTrafficCar(task);
    if (c == nullptr || DrawsSkipped() || CameraTaskWork == nullptr) return;
    const TaskWork* w = task->work;
    const VECTOR& cam = CameraTaskWork->position;
    // clipFar is negated to get a distance, so it is expected to be a negative number.
    if (Length(w->position.x - cam.x, w->position.y - cam.y, w->position.z - cam.z) >
        -StageViewSettings.clipFar)
        return;
    DrawCarHeadlights(w, c->type);
    DrawCarBrakeLights(w, c);
    const RastovinCarArt& art = GetRastovinCarArt(c->type);
    SetTexList(GetRastovinSkyArt().carList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    // Lean and nose dip are extra turns for this drawing alone; the work's angles, and the ground
    // that copies them, do not include them.
    const int32_t lean = static_cast<int32_t>(c->lean * 65536.0f / 360.0f);
    if (lean != 0) hxRotateX(nullptr, lean);
    if ((c->flags & kCarStopping) != 0 && c->noseDip != 0) hxRotateZ(nullptr, c->noseDip);
    DrawAction(art.body, c->frame);
    hxPopMatrix1();
    // CarExec asks for the advance and CarDisplay does not, so a redraw leaves the motion frame
    // where it was. At speed 4.8 the motion moves 1.92 frames.
    if (!advance || art.body == nullptr || art.body->motion == nullptr) return;
    c->frame += c->speed * kMotionRate;
    const float frames = static_cast<float>(art.body->motion->frameCount);
    // Without this test a motion of no frames would keep the loop running forever.
    if (frames > 0.0f)
        while (c->frame >= frames)
            c->frame -= frames;
}

} // namespace

const TrafficMeasure& GetTrafficMeasure() {
    return Measure;
}

TrafficCar* GetTrafficCar(Task* task) {
    if (task == nullptr || task->work == nullptr || task->parent == nullptr) return nullptr;
    // The task's function is what identifies it as a car; in another kind of task user1 may hold
    // something else. Callers must expect null.
    if (task->exec != CarExec && task->exec != CarInit) return nullptr;
    return static_cast<TrafficCar*>(task->work->user1.p);
}

void TrafficControllerInit(Task* task) {
    // The glare is copied, so the scale and texture list set below do not alter the shared sprite.
    if (const SpriteRecord* glare = GetLightGlareSprite()) LightSprite = *glare;
    LightSprite.pos = {0.0f, 0.0f, 0.0f};
    LightSprite.sx = LightSprite.sy = 0.2f;
    LightSprite.texList = GetRastovinCarLightTexList();
    Measure = TrafficMeasure{};
    CreateTrafficCars(task);
    task->exec = TrafficControllerExec;
    task->destructor = TrafficControllerDestructor;
}

void CreateTrafficCars(Task* controller) {
    const PathRecord* loop = static_cast<const PathRecord*>(controller->work->user0.p);
    Task* first = nullptr;
    // Works from the last row down. Each new child becomes the head of the list, so car->next is
    // the row after this one, which starts further along the loop.
    for (int32_t i = kTrafficCars - 1; i >= 0; --i) {
        Task* car = CreateChildTask(kCarTaskFlags, CarInit, controller);
        if (car == nullptr) continue;
        auto* c = static_cast<TrafficCar*>(GameMalloc(sizeof(TrafficCar)));
        if (c == nullptr) {
            FreeTask(car);
            continue;
        }
        *c = TrafficCar{};
        // A car begins in the stopping state at full speed, so CarStopStep runs first: at 0.02 a
        // frame, 4.8 takes about 240 frames to run out.
        c->flags = kCarStopping;
        c->index = static_cast<uint8_t>(i);
        c->type = kCarTable[i].type;
        c->distance = kCarTable[i].start;
        c->speed = c->topSpeed = kTopSpeed;
        // The car ahead is the one made just before (the head of the child list before this one).
        c->ahead = car->next;
        // CarDestructor frees the record through user1, so both are set once the allocation has
        // succeeded.
        car->work->user1.p = c;
        car->destructor = CarDestructor;
        PathSample s;
        s.distance = c->distance;
        if (GetPathPointAtDistance(loop, &s) != 0) {
            car->work->position = s.position;
            car->work->angle.y = PathYaw(s.direction);
        }
        // Kept to close the ring after the loop. A lone car gets no car ahead instead of following
        // itself.
        if (first == nullptr) first = car;
    }
    // The first car made (index 8, last in the list) follows the last one made (index 0, the head).
    if (TrafficCar* c = GetTrafficCar(first))
        c->ahead = controller->child != first ? controller->child : nullptr;
}

void TrafficControllerExec(Task* task) {
    const TaskWork* p = PlayerTaskWorks[0];
    // Measured before RunChildTasks so the cars react to this frame's player position. Without
    // player 0 the last values stay.
    if (p != nullptr) {
        const PathRecord* police = GetRastovinPolicePath();
        float along = 0.0f;
        const float d = FindNearestPathPoint(police, &p->position, &Measure.policePoint, &along);
        Measure.policeDistanceSq = d * d;
        Measure.policeAlong = along;
        VECTOR foot{};
        along = 0.0f;
        const float dl = FindNearestPathPoint(static_cast<const PathRecord*>(task->work->user0.p),
                                              &p->position, &foot, &along);
        Measure.loopAlong = along;
        Measure.loopDistance = static_cast<int32_t>(dl);
    }
    RunChildTasks(task);
    // Once the level's act differs from the value held by the controller, the cars are freed while
    // the controller stays. The child test keeps this from repeating.
    if (task->work->value != static_cast<uint32_t>(GetLevelAct()) && task->child != nullptr) FreeCars(task);
}

void TrafficControllerDestructor(Task* task) {
    FreeCars(task);
}

void CarInit(Task* task) {
    TaskWork* w = task->work;
    TrafficCar* c = static_cast<TrafficCar*>(w->user1.p);
    OBJECT* ground = c != nullptr ? AllocDynamicLand() : nullptr;
    if (ground == nullptr) {
        // No ground record left in the pool: this car stays out of the traffic.
        DestroyTask(task);
        return;
    }
    const RastovinCarArt& art = GetRastovinCarArt(c->type);
    ground->flags = kCarGroundNodeFlags;
    ground->scl = {1.0f, 1.0f, 1.0f};
    ground->ang = w->angle;
    ground->pos = w->position;
    ground->model = art.land != nullptr ? art.land->model : nullptr;
    ground->child = nullptr;
    ground->sibling = nullptr;
    // Recorded on the car so that CarDestructor can remove and release it; a car destroyed before
    // this point has no ground to give back.
    c->ground = ground;
    AddDynamicLand(kCarLandFlags, task, ground);
    const CollisionShape shapes[2] = {BodyShape(c->type), RoofShape(c->type)};
    CreateCollision(task, shapes, 2, kCarCollisionKind);
    task->exec = CarExec;
    task->display = CarDisplay;
}

void CarExec(Task* task) {
    TrafficCar* c = GetTrafficCar(task);
    if (c == nullptr) return;
    TaskWork* w = task->work;
    c->riderMove = {0.0f, 0.0f, 0.0f};
    // Saved before CarFollowPath moves the car, because the rider movement is measured from here.
    // The draw that follows still shows the previous frame's pose.
    c->frameStart = w->position;
    DrawCar(task, true);
    CarFollowPath(task, c);
    CarRiderMove(task, c);
    ReportRiderMove(task, c);
    CarUpdateGround(task, c);
    w->flags &= ~kCarFrameFlag;
    if ((c->flags & kCarStopping) != 0)
        CarStopStep(task);
    else
        CarDriveStep(task);
    CarEngineSound(task, c);
    RegisterCollision(w);
}

void CarDisplay(Task* task) {
    DrawCar(task, false);
}

void CarDestructor(Task* task) {
    TaskWork* w = task->work;
    if (TrafficCar* c = static_cast<TrafficCar*>(w->user1.p)) {
        if (c->ground != nullptr) {
            // Taken out of the land list before it returns to the pool, so the list is not left
            // holding a released record.
            RemoveDynamicLand(task, c->ground);
            FreeDynamicLand(c->ground);
        }
        GameFree(c);
        w->user1.p = nullptr;
    }
    StopOwnerSE(w);
}

void CarDriveStep(Task* task) {
    TrafficCar* c = GetTrafficCar(task);
    if (c == nullptr) return;
    const float total = LoopLength(task);
    float limit = c->topSpeed;
    for (const SpeedLimit& l : kLimits)
        if (c->distance > l.from && c->distance < l.to) {
            limit = l.limit;
            break;
        }
    if (const TrafficCar* ahead = GetTrafficCar(c->ahead)) {
        float gap = ahead->distance - c->distance;
        if (gap < 0.0f) gap += total;
        // At speed 4.8 a factor of 95 starts the slowdown within 511 units. The limit then falls
        // below the leader's speed as the gap closes: a leader at 2.0 and a gap of 40 give 1.8.
        // The gap > 0 test also protects the division.
        if (gap < c->speed * kFollowing[c->type] + kFollowGap && ahead->speed < limit && gap > 0.0f)
            limit = ahead->speed - kFollowSlow / gap;
    }
    if (Measure.loopDistance < kOnRoad) {
        const float ahead = Measure.loopAlong - c->distance;
        // The second test covers the seam of the loop: a car 20 before the end and a player 10
        // past the start differ by 30 - total, which is below 50 - total.
        if ((ahead > kAheadNear && ahead < kAheadFar) || ahead < kAheadFar - total) {
            // Above 1.5 the car goes into a full stop, which CarStopStep takes over next frame; a
            // slower car just brakes towards zero and stays in this step.
            if (c->speed > kStopAbove) {
                c->flags |= kCarStopping;
                PlaySE(kSoundStop, nullptr, 0, 0);
            }
            limit = 0.0f;
        }
    }
    // Braking is six times stronger than accelerating: from 4.8 with a limit of 0 the change is
    // -0.288, while from 0 with a limit of 4.8 it is 0.048.
    float a = (limit - c->speed) * kAccelGain;
    if (a < 0.0f) a *= kBrakeGain;
    if (a > kAccelCap) a = kAccelCap;
    if (a < kBrakeCap) {
        a = kBrakeCap;
        c->brakeTimer = kBrakeFrames;
    }
    if (a < kBrakeShow) c->brakeTimer = kBrakeFrames;
    c->speed = std::clamp(c->speed + a, 0.0f, c->topSpeed);
    c->distance += c->speed;
    if (c->distance > total) c->distance -= total;
}

void CarStopStep(Task* task) {
    TrafficCar* c = GetTrafficCar(task);
    if (c == nullptr) return;
    if (c->speed > 0.0f) {
        c->speed -= kStopDecel;
        if (c->speed < 0.0f) {
            c->speed = 0.0f;
            c->stopTimer = 0.0f;
        }
        c->noseDip += kDipStep;
        // The dip grows by 40 a frame; the 52nd step reaches 2080, passes the snap value and is
        // held at 2088 until the car stands still.
        if (c->noseDip >= kDipSnap) c->noseDip = kDipFull;
    } else {
        c->noseDip = std::max(0, c->noseDip - kDipReturn);
        c->stopTimer += 1.0f;
        // The exact comparison works because the timer climbs from 0 in whole steps. The horn
        // sounds on standing frame 20, and the car is released on frame 51.
        if (c->stopTimer == kHornFrame) PlaySE(kSoundHorn, nullptr, 0, 0);
        if (c->stopTimer > kStopEnd) {
            c->flags &= static_cast<uint8_t>(~kCarStopping);
            c->stopTimer = 0.0f;
        }
    }
    c->distance = Wrap(c->distance + c->speed, LoopLength(task));
}

void KnockPlayerByCar(int32_t player, Task* car) {
    TaskWork* p = player >= 0 && player < 8 ? PlayerTaskWorks[player] : nullptr;
    if (p == nullptr || car == nullptr) return;
    int32_t direction = car->work->angle.y - 0x2000;
    float side = kKnockSide;
    const int32_t diff = static_cast<int16_t>(direction - p->angle.y);
    // When the player faces more than a quarter turn away, the heading is reversed and the
    // sideways speed negated, which keeps the same push direction. With the car at 0x4000 and the
    // player at 0xC000, the heading goes from 0x2000 to 0xA000 and side becomes -2.7.
    if (std::abs(diff) > 0x4000) {
        direction += 0x8000;
        side = -kKnockSide;
    }
    const VECTOR speed{side, kKnockUp, 0.0f};
    const ANGLE3 angles{0, direction & 0xFFFF, 0};
    SetPlayerSpeedAndAngle(player, &speed, &angles, kKnockFrames);
    p->position.y += 1.0f;
    PlaySE(kSoundKnock, nullptr, 0, 0);
}
