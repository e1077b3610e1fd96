/*
 * Shows the player a way by sending a light along a smoothed curve. StartPathGuide creates a
 * manager task that builds the curve, waits until player 1 is within 100 of the path's from point,
 * then starts the light and holds the player and the camera for a 120-frame shot. The light goes
 * on by itself, record by record, until it nears the curve's end. Both tasks use g_curve and
 * g_usable, which belong to the manager and are released in its destructor, so the light depends
 * on the manager staying alive.
 */
#include "fields/city/citypathguide.h"

#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/shadow.h"
#include "content/modelkit.h"
#include "fenwold/vz_maloc.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/types.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr int32_t kGuideLevel = 4;
constexpr int32_t kRecordsPerSegment = 20;
constexpr int32_t kUnusableRecords = 21;
constexpr float kReach = 100.0f;
constexpr int32_t kHoldAction = 12, kReleaseAction = 24;
constexpr int32_t kShotFrames = 120;
constexpr int32_t kTargetAhead = 20;
constexpr float kEyeRaise = 2.0f, kCameraBack = 12.0f;
constexpr int32_t kCameraAdjust = 1, kCameraKind = 2;
constexpr float kLightSpeed = 2.0f;
constexpr int32_t kFlipFrames = 15, kFlipEvery = 4;
constexpr int32_t kBobStep = 0x800;
constexpr float kBobHeight = 2.0f;
constexpr int32_t kEndMargin = 2;
constexpr float kAngleScale = 65536.0f / 6.283184f;
constexpr int32_t kHalfTurn = 0x8000;
constexpr float kLightRadius = 10.0f, kLightScale = 2.0f;
constexpr float kNearClip = -1.0f, kFarClip = -65535.0f;
constexpr uint32_t kGlowColour = 0xFFFFF0A0u;

enum : uint8_t { kGuideBuild = 0, kGuideWait = 1, kGuideShot = 2, kGuideIdle = 3 };

constexpr VECTOR kListA[] = {{-890, 118, 1322}, {-891, 60, 1322}, {-881, 28, 1299}, {-639, 33, 1267},
                             {-539, 38, 1285},  {-475, 50, 1415}, {-435, 72, 1472}, {-376, 48, 1387},
                             {-385, 80, 1271},  {-410, 262, 359}};
constexpr VECTOR kListB[] = {{-82, 498, 3484}, {82, 104, 2018},  {-45, 68, 1918},  {-88, 95, 1782},
                             {21, 138, 1623},  {164, 191, 1590}, {256, 262, 1470}, {229, 85, 1239},
                             {273, 73, 1100},  {434, 123, 1085}, {428, 103, 1059}, {362, 549, -202}};
constexpr VECTOR kListC[] = {{683, 167, 1592}, {588, 51, 1591}, {490, 6, 1734}, {354, 2, 1789},
                             {86, 12, 1911},   {104, 88, 1843}, {31, 78, 1536}, {243, 190, 1324},
                             {134, 171, 1091}, {-246, 218, 858}};

// start is a record number on the built curve, not an index into points. With 20 records to a
// segment, record 60 of kListA is (points[1] + 4 * points[2] + points[3]) / 6, which puts x near
// -842. from is the place the player must approach.
struct GuidePath {
    int32_t start;
    const VECTOR* points;
    int32_t count;
    VECTOR from;
};
constexpr GuidePath kPaths[kPathGuidePaths] = {
    {60, kListA, 10, {-535, 10, 946}}, {60, kListA, 10, {-535, 10, 946}}, {80, kListA, 10, {-535, 10, 946}},
    {20, kListB, 12, {260, 10, 1230}}, {20, kListC, 10, {62, 10, 1454}},  {20, kListC, 10, {353, 10, 1605}},
};

Task* g_manager = nullptr;
Task* g_light = nullptr;
VECTOR* g_curve = nullptr;
int32_t g_usable = 0;

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Clamps to the records made, including the ones past g_usable: ten points make 220 records, so
// g_usable is 199 and the last index is 219. It needs a built curve; the manager goes idle before
// any call when there is none.
const VECTOR& Record(int32_t i) {
    return g_curve[i < 0 ? 0 : i >= g_usable + kUnusableRecords ? g_usable + kUnusableRecords - 1 : i];
}

// The guide light's look: a small glowing block.
OBJECT* LightModel() {
    static OBJECT* light = BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, kGlowColour);
    return light;
}

// Light work: mode, animation frame (userByte), frame counter (userWord), position and heading; its
// MotionWork: current record (words[0]), velocity (speed), steps of the segment (words[1]), steps
// taken (words[2]), bobbing angle (words[3]).
void StartSegment(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    const int32_t i = m->words[0].i;
    const VECTOR& a = Record(i);
    const VECTOR& b = Record(i + 1);
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Two equal records would divide by zero, so they give a standstill instead.
    m->speed = length > 0.0f
                   ? VECTOR{dx / length * kLightSpeed, dy / length * kLightSpeed, dz / length * kLightSpeed}
                   : VECTOR{0.0f, 0.0f, 0.0f};
    // The step count is cut to a whole number and the position is not snapped to the records. A
    // later segment 7 long gets 3 steps plus the move in the frame that starts it, 8 units in all,
    // and the light goes on from there.
    m->words[1].i = static_cast<int32_t>(length * (1.0f / kLightSpeed));
    m->words[2].i = 0;
    // The half turn is taken off the travel angle: travel along +z gives -0x8000, travel along +x
    // about -0x4000.
    w->angle.y = static_cast<int32_t>(std::atan2(dx, dz) * kAngleScale) - kHalfTurn;
}

void LightDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    // This return stands before the clip change, so there is nothing to restore on the way out.
    if (IsSphereVisible(&w->position, kLightRadius) == 0) return;
    SetNearFarClip(kNearClip, kFarClip);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    // userByte moves on every 4 frames, so the size climbs from 2.0 to 2.4 in five stages and
    // starts over every 20 frames.
    const float pulse = 1.0f + 0.05f * static_cast<float>(w->userByte % 5);
    hxScale(nullptr, kLightScale * pulse, kLightScale * pulse, kLightScale * pulse);
    DrawObjectClip(LightModel(), 1.0f);
    hxPopMatrix1();
    ANGLE3 slope{};
    // The added 0.2 lifts the shadow off the ground surface it lies on.
    const float ground = GetGroundHeight(w->position.x, 10.0f, w->position.z, &slope) + 0.2f;
    if (ground < w->position.y) {
        const float above = w->position.y - ground;
        // The bias falls as the light rises: about 4.8 near the ground and 2.5 at 19 above it.
        const float bias = 5.0f / (std::fabs(above + 1.0f) * 0.05f + 1.0f);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, ground, w->position.z);
        hxRotateXYZ(nullptr, slope.x, slope.y, slope.z);
        LateDrawObjectClipBias(&DropShadowObject, bias);
        hxPopMatrix1();
    }
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
}

void LightDestructor(Task* task) {
    if (g_light == task) g_light = nullptr;
}

void LightExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // Set-up waits for the first exec because the manager writes the path number into id only
    // after CreateTask has returned.
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        const int32_t start = kPaths[w->id % kPathGuidePaths].start;
        w->position = Record(start);
        m->words[0].i = start;
        w->userByte = 0;
        w->userWord = 0;
        m->words[3].i = 0;
        StartSegment(task);
        task->display = LightDraw;
        task->destructor = LightDestructor;
    }
    if (++w->userWord % kFlipEvery == 0) w->userByte = static_cast<uint8_t>((w->userByte + 1) % kFlipFrames);
    const int32_t b = m->words[3].i;
    // Only the change in the sine is added, since the position carries over from frame to frame.
    // The changes add up to 2 * sin(angle), so the bob stays within 2 units of the path and
    // repeats every 32 frames (0x10000 / 0x800).
    const float bob = kBobHeight * std::sin(static_cast<float>(b + kBobStep) / kAngleScale) -
                      kBobHeight * std::sin(static_cast<float>(b) / kAngleScale);
    m->words[3].i = b + kBobStep;
    if (++m->words[2].i > m->words[1].i) {
        // With 199 usable records the light ends after the segment from record 197, so it reads no
        // record past 198.
        if (m->words[0].i >= g_usable - kEndMargin) {
            DestroyTask(task);
            return;
        }
        ++m->words[0].i;
        StartSegment(task);
    }
    w->position = {w->position.x + m->speed.x, w->position.y + m->speed.y + bob, w->position.z + m->speed.z};
    LightDraw(task);
}

void ManagerDestructor(Task* task) {
    // The test keeps a task other than the current manager from clearing the pointer.
    if (g_manager == task) g_manager = nullptr;
    SysFree(g_curve);
    g_curve = nullptr;
    g_usable = 0;
}

void ManagerExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* player = PlayerTaskWorks[0];
    const PlayerWork* pw = GetPlayerWork(0);
    if (player == nullptr || pw == nullptr) {
        FreeTask(task);
        return;
    }
    const GuidePath& path = kPaths[w->id % kPathGuidePaths];
    switch (w->mode) {
    case kGuideBuild: {
        w->mode = kGuideWait;
        w->position = path.from;
        // The curve fills only (count + 1) * 20 records, so this leaves two segments spare: 260
        // places for the 220 records of ten points.
        const int32_t capacity = (path.count + 3) * kRecordsPerSegment;
        g_curve = static_cast<VECTOR*>(SysMalloc(sizeof(VECTOR) * static_cast<size_t>(capacity)));
        const int32_t made =
            g_curve != nullptr ? BuildPathGuideCurve(path.points, path.count, g_curve, capacity) : 0;
        g_usable = made - kUnusableRecords;
        // A failed allocation makes 0 records, so g_usable is -21 and this test catches it as well
        // as a curve too short for the camera target.
        if (g_usable <= path.start + kTargetAhead) w->mode = kGuideIdle; // no curve: nothing to show
        break;
    }
    case kGuideWait: {
        if (Distance(player->position, w->position) >= kReach) break;
        w->mode = kGuideShot;
        Task* light = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kGuideLevel, LightExec);
        if (light != nullptr) {
            light->work->id = w->id;
            g_light = light;
            KeepTaskPointer(&g_light);
        }
        ForcePlayerAction(0, kHoldAction);
        // The camera looks one segment ahead of the light's starting record.
        const VECTOR target = Record(path.start + kTargetAhead);
        VECTOR eye{player->position.x, player->position.y + pw->params.eyeHeight + kEyeRaise,
                   player->position.z};
        const float d = Distance(eye, target);
        // Moves the eye 12 units straight back from the target, starting just above the player's
        // eye height. At a distance of 60, k is 0.2 and the eye ends 72 away. A distance of 0 has
        // no direction, so the eye stays.
        if (d > 0.0f) {
            const float k = kCameraBack / d;
            eye = {eye.x - (target.x - eye.x) * k, eye.y - (target.y - eye.y) * k,
                   eye.z - (target.z - eye.z) * k};
        }
        Camera.objectParam.position = eye;
        Camera.objectParam.target = target;
        CameraSetFunc(CameraFuncFixed, kCameraAdjust, kCameraKind);
        w->userWord = kShotFrames;
        break;
    }
    case kGuideShot:
        if (--w->userWord > 0) break;
        // The manager stays alive when idle and keeps the curve for the light, which may still be
        // under way.
        w->mode = kGuideIdle;
        ForcePlayerAction(0, kReleaseAction);
        CameraRestore();
        break;
    default:
        break;
    }
}

} // namespace

// Samples a uniform cubic B-spline. The four weights add up to 1 at every t, so the curve runs
// smoothly near the inner points without passing through them. It starts exactly on the first
// point, and its last record, at t = 0.95, falls just short of the last. Fewer than one point
// gives 0, and a full buffer ends the output early.
int32_t BuildPathGuideCurve(const VECTOR* points, int32_t count, VECTOR* out, int32_t capacity) {
    if (count < 1) return 0;
    auto at = [&](int32_t i) -> const VECTOR& {
        // The first and last points repeated twice more hold the curve's ends.
        const int32_t j = i - 2;
        return points[j < 0 ? 0 : j >= count ? count - 1 : j];
    };
    // Twelve points give 13 segments and 260 records.
    const int32_t segments = count + 1;
    int32_t n = 0;
    for (int32_t s = 0; s < segments; ++s)
        for (int32_t r = 0; r < kRecordsPerSegment && n < capacity; ++r) {
            const float t = static_cast<float>(r) / kRecordsPerSegment;
            const float t2 = t * t, t3 = t2 * t;
            const float b0 = (1.0f - t) * (1.0f - t) * (1.0f - t) / 6.0f;
            const float b1 = (3.0f * t3 - 6.0f * t2 + 4.0f) / 6.0f;
            const float b2 = (-3.0f * t3 + 3.0f * t2 + 3.0f * t + 1.0f) / 6.0f;
            const float b3 = t3 / 6.0f;
            const VECTOR &p0 = at(s), &p1 = at(s + 1), &p2 = at(s + 2), &p3 = at(s + 3);
            out[n++] = {b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x,
                        b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y,
                        b0 * p0.z + b1 * p1.z + b2 * p2.z + b3 * p3.z};
        }
    return n;
}

// Does nothing while a manager exists, even an idle one whose shot is over, so a second path
// cannot start until that task is gone.
void StartPathGuide(int32_t path) {
    if (g_manager != nullptr || path < 0 || path >= kPathGuidePaths) return;
    Task* t = CreateTask(kTaskFlagTaskWork, kGuideLevel, ManagerExec);
    if (t == nullptr) return;
    t->work->id = static_cast<uint8_t>(path);
    t->destructor = ManagerDestructor;
    g_manager = t;
    KeepTaskPointer(&g_manager);
}

// True in the idle state too; PathGuideMode tells waiting, shot and idle apart and gives -1
// without a manager.
bool PathGuideRunning() {
    return g_manager != nullptr;
}

int32_t PathGuideMode() {
    return g_manager != nullptr ? g_manager->work->mode : -1;
}

// Null before the shot begins and again once the light has been destroyed.
Task* PathGuideLight() {
    return g_light;
}
