/*
 * Runs a hinged arm through a repeating cycle kept in the work's mode byte. InitRocketSwatter
 * builds the collision shapes and installs the exec, which advances the cycle by one step a frame.
 * The angle in user0.f links the parts: the exec changes it first, then the paddle, the exhaust
 * and the drawing read it. Collision is registered after the paddle has been refreshed.
 */
#include "stages/kaldrethswatter.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/kaldreth.h"
#include "content/kaldrethmachineart.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/kaldrethobjects.h"
#include "task.h"

namespace {

constexpr float kRangeSq = 1000000.0f;
constexpr uint32_t kHitKind = 4;
constexpr uint8_t kPush = 0x77;
constexpr uint8_t kPaddleSafe = 0x20;
constexpr uint8_t kPaddleHurts = 0x22;
constexpr uint8_t kAttackBits = 0x03;
constexpr int32_t kQuarter = 0x4000;
constexpr VECTOR kPaddleOffset{100.0f, 0.0f, 0.0f};
constexpr int32_t kIdleFrames = 11;
constexpr int32_t kRestFrames = 51;
// Indexed by userByte: rockets on, off, on. The counter starts at 0 and is compared with >, so
// length 10 gives 11 firing frames, then one frame that just switches phase.
constexpr uint8_t kPhaseLengths[] = {10, 20, 2};
constexpr uint8_t kLastPhase = 2;
constexpr VECTOR kNozzles[] = {{30.0f, -10.0f, -175.0f}, {-30.0f, -10.0f, -175.0f}};
constexpr VECTOR kIgnitionExhaust{0.0f, -2.0f, 0.0f};
constexpr VECTOR kSwingExhaust{0.0f, -0.5f, 0.0f};
constexpr float kRocketSize = 1.5f;
constexpr float kDrawRadius = 500.0f;

// PlacePaddle and the swing fetch the paddle as shape 0, and InitRocketSwatter passes the count 2
// by hand, so order and size must stay in step.
const CollisionShape kShapes[] = {
    {0,
     ShapeSlope,
     kPush,
     kPaddleSafe,
     ShapeDamageable,
     {0.0f, 0.0f, 0.0f},
     70.0f,
     2.0f,
     30.0f,
     0.0f,
     {0, kQuarter, 0}},
    {0, ShapeTube, kPush, 0, 0, {0.0f, 0.0f, 0.0f}, 12.0f, 32.0f, 0.0f, 0.0f, {0, 0, kQuarter}},
};

// The paddle follows the swing: its own rotation z is r, its centre the paddle offset turned by Y a
// quarter turn and then by Z r.
void PlacePaddle(TaskWork* w) {
    CollisionShape* s = GetCollisionShape(w, 0);
    if (s == nullptr) return;
    const int32_t r = static_cast<int32_t>(w->user0.f);
    s->rot.z = r;
    MATRIX m;
    hxUnitMatrix(&m);
    if (r != 0) hxRotateZ(&m, r);
    hxRotateY(&m, kQuarter);
    hxTransformPoint(&m, &kPaddleOffset, &s->offset);
}

} // namespace

void InitRocketSwatter(Task* task) {
    TaskWork* w = task->work;
    w->mode = kSwatterIdle;
    w->subMode = 0;
    w->userByte = 0;
    w->userWord = 0;
    w->user0.f = 0.0f;
    w->user1.f = 0.0f;
    // Without collision the object is removed before its exec and display are set.
    if (CreateCollision(task, kShapes, 2, kHitKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    PlacePaddle(w);
    CalcCollisionRadius(w);
    task->exec = RocketSwatterExec;
    task->display = DrawRocketSwatter;
    task->destructor = nullptr;
}

void RocketSwatterExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    float& r = w->user0.f;
    float& speed = w->user1.f;
    const float power = w->scale.x, back = w->scale.y, weight = w->scale.z;
    switch (w->mode) {
    case kSwatterIdle:
        if (++w->userWord >= kIdleFrames) {
            w->mode = kSwatterIgnition;
            w->subMode = SwatterRocketsFiring;
            w->userWord = 0;
            w->userByte = 0;
        }
        break;
    case kSwatterIgnition:
        if (w->userWord > kPhaseLengths[w->userByte]) {
            w->userWord = 0;
            if (w->userByte == kLastPhase) {
                // The swing accumulates speed, so what the previous cycle left must be cleared
                // first.
                speed = 0.0f;
                w->mode = kSwatterSwing;
            } else {
                ++w->userByte;
                w->subMode = w->subMode == SwatterRocketsFiring ? SwatterRocketsOff : SwatterRocketsFiring;
            }
        } else {
            ++w->userWord;
            if (w->subMode == SwatterRocketsFiring) FireSwatterRockets(w, &kIgnitionExhaust, kRocketSize);
        }
        break;
    case kSwatterSwing: {
        const float c = hxCos(static_cast<int32_t>(r));
        // The cosine turns negative past a quarter turn, so the changed sign keeps the weight
        // working against the thrust on both sides. At r = 0 the gain is power - weight, at 0x4000
        // it is power alone; the arm lifts only if power exceeds weight.
        speed += r < float(kQuarter) ? power - c * weight : power + c * weight;
        r += speed;
        CollisionShape* paddle = GetCollisionShape(w, 0);
        // Passing the top clamps the angle and strips the attack bits: 0x22 & ~0x03 gives 0x20, so
        // the paddle rests and returns harmless.
        if (r > kSwatterTop) {
            r = kSwatterTop;
            w->mode = kSwatterRest;
            w->userWord = 0;
            if (paddle != nullptr) paddle->damage = static_cast<uint8_t>(paddle->damage & ~kAttackBits);
        } else if (r > kSwatterHurtFrom && paddle != nullptr) {
            paddle->damage = kPaddleHurts;
        }
        FireSwatterRockets(w, &kSwingExhaust, kRocketSize);
        break;
    }
    case kSwatterRest:
        if (++w->userWord >= kRestFrames) w->mode = kSwatterReturn;
        break;
    default:
        r -= back;
        if (r < 0.0f) {
            r = 0.0f;
            w->mode = kSwatterIdle;
            // The rest left the counter at 51; unless it is reset, the idle wait of 11 would end
            // on its first frame.
            w->userWord = 0;
        }
        break;
    }
    PlacePaddle(w);
    RegisterCollision(w);
    DrawRocketSwatter(task);
}

void FireSwatterRockets(TaskWork* work, const VECTOR* direction, float size) {
    MATRIX m;
    // The matrix holds rotations only, in the drawing's order (heading, then swing), so the
    // nozzles stay on the drawn arm; the position is added by hand below.
    hxUnitMatrix(&m);
    if (work->angle.y != 0) hxRotateY(&m, work->angle.y);
    const int32_t r = static_cast<int32_t>(work->user0.f);
    if (r != 0) hxRotateX(&m, r);
    VECTOR v{};
    hxTransformVector(&m, direction, &v);
    for (const VECTOR& nozzle : kNozzles) {
        VECTOR at{};
        hxTransformPoint(&m, &nozzle, &at);
        at = {at.x + work->position.x, at.y + work->position.y, at.z + work->position.z};
        CreateFire(&at, &v, size);
    }
}

void DrawRocketSwatter(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || IsSphereVisible(&w->position, kDrawRadius) == 0) return;
    const KaldrethMachineArt& art = GetKaldrethMachineArt();
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    // Drawn before the swing rotation is applied, so the hinge takes the heading but not the arm's
    // angle.
    DrawModelClip(art.swatterHinge, 1.0f);
    const int32_t r = static_cast<int32_t>(w->user0.f);
    if (r != 0) hxRotateX(nullptr, r);
    DrawModelClip(art.swatterArm, 1.0f);
    hxPopMatrix1();
}
