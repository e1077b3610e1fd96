/*
 * Runs a pulley that waits at the start of a cable path, takes the player along when touched, and
 * throws him off at the end. CablePulleyExec switches on the work's mode, and RidePulley does the
 * movement for one update. The path comes in user0.p and the distance travelled is kept in user1.
 * The work's scale holds no size here: x is the depth of the sag, y the present sag and z the
 * path's length.
 */
#include "stages/kaldrethpulleys.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/kaldreth.h"
#include "content/kaldrethmachineart.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/pathsample.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kHitKind = 4;
const CollisionShape kPulleyShape{0,    ShapeBox, 16,   0xE0, 0,        {0.0f, -5.0f, 0.0f},
                                  5.0f, 10.0f,    5.0f, 0.0f, {0, 0, 0}};
constexpr int32_t kHangAction = 16, kThrowAction = 24;
constexpr float kThrowForward = 2.2f, kThrowUp = 1.0f;
constexpr float kNear = 100.0f;
// The cable hangs by a tenth of its span: 15 units at the middle of a 150-unit segment.
constexpr float kSagPerUnit = 15.0f / 150.0f;
constexpr int32_t kHalfTurn = 0x8000;
constexpr int32_t kWheelStep = -20 * 0x10000 / 360;
constexpr int32_t kRideSound = 132;
constexpr float kAngleUnitsPerRadian = 65536.0f / 6.283184f;
constexpr float kDrawRadius = 50.0f;

// Level in the high byte, act in the low one: level 5, act 1 gives 0x0501.
uint32_t CurrentKey() {
    const GameStateWords& gs = GetGameState();
    return static_cast<uint32_t>((gs.level & 0xFF) << 8 | (gs.act & 0xFF));
}

const PathRecord* PathOf(const Task* task) {
    return static_cast<const PathRecord*>(task->work->user0.p);
}

bool PlayerNear(const TaskWork* w) {
    return IsPlayerInSphere(&w->position, kNear) != 0;
}

// The distance at which segment i starts.
float SegmentStart(const PathRecord* path, uint32_t i) {
    float d = 0.0f;
    for (uint32_t k = 0; k < i && k < path->count; ++k)
        d += path->points[k].length;
    return d;
}

void DrawPulleyModel(const TaskWork* w) {
    if (DrawsSkipped() || IsSphereVisible(&w->position, kDrawRadius) == 0) return;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModelClip(GetKaldrethMachineArt().pulley, 1.0f);
    // The angle is worked out afresh from the update count, -3640 units for each, so the wheel
    // rests until the ride begins.
    const int32_t wheel = kWheelStep * w->userWord;
    if (wheel != 0) hxRotateZ(nullptr, wheel);
    DrawModelClip(GetKaldrethMachineArt().pulleyWheel, 1.0f);
    hxPopMatrix1();
}

} // namespace

void PlacePulleyOnPath(TaskWork* work, const PathRecord* path, float distance) {
    PathSample sample;
    sample.distance = distance;
    // With no path or no sample the work keeps its old place and angles.
    if (path == nullptr || GetPathPointAtDistance(path, &sample) == 0) return;
    work->position = sample.position;
    work->angle.x = sample.angleX;
    work->angle.z = sample.angleZ;
    work->angle.y =
        static_cast<int32_t>(std::atan2(sample.direction.z, sample.direction.x) * kAngleUnitsPerRadian);
}

void CablePulleyExec(Task* task) {
    TaskWork* w = task->work;
    // Checked on every call, so the pulley also goes away when the level or act no longer matches
    // its value.
    if ((w->value & 0xFFFF) != CurrentKey() || PathOf(task) == nullptr) {
        DestroyTask(task);
        return;
    }
    const PathRecord* path = PathOf(task);
    switch (w->mode) {
    case kPulleySetUp:
        task->display = DrawCablePulleyScene;
        if (CreateCollision(task, &kPulleyShape, 1, kHitKind) == 0) {
            DestroyTask(task);
            return;
        }
        PlacePulleyOnPath(w, path, 0.0f);
        w->user1.f = 0.0f;
        w->userWord = 0;
        w->scale.z = path->total;
        w->mode = kPulleyWaiting;
        break;
    case kPulleyWaiting:
        // Must be read before ClearCollisionHits below, which would drop the touch. The ride
        // starts on the next call.
        if ((w->collision->flags & CollisionHitNow) != 0) {
            ForcePlayerAction(0, kHangAction);
            w->mode = kPulleyRiding;
        }
        ClearCollisionHits(w);
        RegisterCollision(w);
        if (PlayerNear(w)) {
            PlacePulleyOnPath(w, path, 0.0f);
            DrawPulleyModel(w);
        }
        break;
    case kPulleyRiding:
        // Placed at the present distance before that is advanced, so the first update of the ride
        // is at the very start. The shape is not registered during the ride.
        RidePulley(task);
        w->user1.f += kPulleySpeed;
        PlaySETimed(kRideSound, w, 1, 0, 10);
        if (w->user1.f > w->scale.z) {
            w->mode = kPulleyFinished;
            if (TaskWork* p = PlayerTaskWorks[0]) {
                ForcePlayerAction(0, kThrowAction);
                const int32_t a = p->angle.y;
                // The yaw follows atan2(z, x), so forward is (cos a, sin a); the two minus signs
                // on z cancel. At 16384 the throw is 2.2 along z and 1 up.
                SetPlayerVelocity(0, kThrowForward * hxCos(-a), kThrowUp, -kThrowForward * hxSin(-a));
            }
        }
        break;
    default:
        // No case leads out of this mode: the pulley stays where the ride ended.
        if (PlayerNear(w)) DrawPulleyModel(w);
        break;
    }
}

void RidePulley(Task* task) {
    TaskWork* w = task->work;
    const PathRecord* path = PathOf(task);
    const float distance = w->user1.f;
    PlacePulleyOnPath(w, path, distance < w->scale.z ? distance : w->scale.z);
    uint32_t segment = 0;
    GetPathSegmentAtDistance(path, distance, &segment);
    // The last point starts no segment, so the index stops at the one before it: with 4 points the
    // highest is 2.
    if (segment + 1 >= path->count) segment = path->count >= 2 ? path->count - 2u : 0u;
    w->subMode = static_cast<uint8_t>(segment);
    const float span = path->points[segment].length;
    const float into = distance - SegmentStart(path, segment);
    w->scale.x = span * kSagPerUnit;
    // Half a sine wave over the segment: 0 at both ends, so the height does not jump between
    // segments, and full depth in the middle. With span 150 and 75 travelled, the angle is 0x4000
    // and the sag 15. A zero span skips the division.
    w->scale.y = span > 0.0f ? hxSin(static_cast<int32_t>(kHalfTurn * into / span)) * w->scale.x : 0.0f;
    w->position.y -= w->scale.y;
    if (w->mode == kPulleyRiding && PlayerTaskWorks[0] != nullptr) {
        TaskWork* p = PlayerTaskWorks[0];
        // Set after the sag is taken off, so the player hangs at a fixed distance below the
        // pulley.
        p->position = {w->position.x, w->position.y - kPulleyHang, w->position.z};
        p->angle.y = w->angle.y;
    }
    ++w->userWord;
    DrawPulleyModel(w);
}

void DrawCablePulleyScene(Task* task) {
    DrawPulleyModel(task->work);
}
