/*
 * Floats a balloon that waits for one character, carries player 0 upward and goes away once an
 * event plays. The steps share user0: a frame counter when idle, a fall speed during the pick-up
 * and, with those float bits left in place, a counter again while rising. The height offset in
 * user1 moves the drawing, the reach test and the carried player alike, while the stored position
 * stays unchanged.
 */
#include "objects/balloon.h"

#include "Advertise/gamestatus.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/propart.h"
#include "event/event.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stageclear.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

enum : uint8_t {
    kBalloonSetUp = 0,
    BalloonIdle = 1,
    kBalloonPickedUp = 2,
    kBalloonRising = 3,
    kBalloonLeaving = 4
};

constexpr uint32_t kBalloonKind = 4;
constexpr int32_t kActionCarried = 12;
constexpr float kReach = 8.0f;
constexpr float kReachDrop = 22.0f;
constexpr float kHangDrop = 24.0f;
constexpr float kFallStart = -1.5f;
constexpr float kFallLift = 0.15f;
constexpr float kTopHeight = 344.0f;
constexpr float kShadowBase = 4.8f;
constexpr float kStringHeight = 0.5f;
constexpr float kBasketDrop = 9.0f;

const CollisionShape kBalloonShapes[] = {
    {0, ShapeSphere, 0x77, 0x00, 0, {0, 17, 0}, 17.0f, 0, 0, 0, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0x00, 0, {0, 0, 0}, 1.0f, 20.0f, 0, 0, {0, 0, 0}},
};

// The frame counter k (an integer, a float fall speed while picked up) is user0, the height offset h
// user1, the sway the z angle, the squash factors scale x and y.
float& Height(TaskWork* w) {
    return w->user1.f;
}

// An angle of the counter: k x mul + add in 16-bit units, wrapping (the counter carries a float's bits
// after the pick-up, so the product leaves the int range).
int32_t Phase(int32_t k, uint32_t mul, uint32_t add) {
    return static_cast<int32_t>(static_cast<uint32_t>(k) * mul + add);
}

// One cycle takes 65536 / 256 = 256 frames and moves the height between -4 and 4. The offset
// 204800 wraps to 8192, an eighth of a turn, so a counter of 0 gives about 2.83.
void Bob(TaskWork* w) {
    const int32_t k = w->user0.i;
    Height(w) = 4.0f * hxSin(Phase(k, 256, 800 * 256));
}

void Sway(TaskWork* w) {
    const int32_t k = w->user0.i;
    w->angle.z = static_cast<int32_t>(hxCos(Phase(k, 200, 400000)) * 4096.0f);
}

// Width and height follow the same 32-frame cycle a quarter apart. They stay between 0.95 and
// 1.05, which keeps the divisions in DrawBalloon away from 0.
void Squash(TaskWork* w) {
    const int32_t k = w->user0.i;
    w->scale.x = 1.0f - 0.05f * hxCos(Phase(k, 2048, 0));
    w->scale.y = 1.0f - 0.05f * hxSin(Phase(k, 2048, 0));
}

void HoldPlayer(TaskWork* w) {
    SetPlayerPosition(0, w->position.x, w->position.y + Height(w) - kHangDrop, w->position.z);
}

void BalloonIdleStep(TaskWork* w) {
    Bob(w);
    Sway(w);
    Squash(w);
    ++w->user0.i;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p != nullptr && GetPlayerCharacter(0) == kCharacterLirra) {
        const float dx = p->position.x - w->position.x;
        const float dy = p->position.y - (w->position.y + Height(w) - kReachDrop);
        const float dz = p->position.z - w->position.z;
        // Compares squares: offsets of 4, 4, 4 give 48, inside 64; 5, 5, 5 give 75, outside. The
        // centre hangs 22 below the balloon and bobs with it.
        if (dx * dx + dy * dy + dz * dz < kReach * kReach) {
            w->mode = kBalloonPickedUp;
            ForcePlayerAction(0, kActionCarried);
            w->user0.f = kFallStart;
            StopTimer();
            BeginStageClear();
        }
    }
    // Called only from the idle step, so the balloon is no longer registered from the frame after
    // the pick-up.
    RegisterCollision(w);
}

// The speed climbs from -1.5 by 0.15 a frame, so the balloon dips by about 8.25 with the player,
// in about ten frames, before it rises.
void BalloonPickUpStep(TaskWork* w) {
    Height(w) += w->user0.f;
    HoldPlayer(w);
    w->user0.f += kFallLift;
    if (w->user0.f > 0.0f) w->mode = kBalloonRising;
}

void BalloonRiseStep(TaskWork* w) {
    Squash(w);
    Sway(w);
    if (Height(w) < kTopHeight) {
        // Adds between -0.1 and 0.4 a frame, 0.15 on average over a cycle of about 328 frames, so
        // the balloon sinks a little at times while it climbs.
        Height(w) += (0.5f * hxSin(Phase(w->user0.i, 200, 0)) + 0.3f) * 0.5f;
        // Adds 1 through Phase so that the leftover float bits wrap without signed overflow.
        w->user0.i = Phase(w->user0.i, 1, 1);
        HoldPlayer(w);
    }
    if (EV_IsPlaying()) w->mode = kBalloonLeaving;
}

} // namespace

void ObjectBalloon(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kBalloonSetUp:
        task->destructor = nullptr;
        task->display = DrawBalloon;
        CreateCollision(task, kBalloonShapes, 2, kBalloonKind);
        w->mode = BalloonIdle;
        // A start from 0 to 99 keeps balloons set up together from moving in step.
        w->user0.i = static_cast<int32_t>(static_cast<float>(host::rand()) / 32768.0f * 100.0f);
        Height(w) = 0.0f;
        w->angle.z = 0;
        w->scale = {1.0f, 1.0f, 1.0f};
        break;
    case BalloonIdle:
        BalloonIdleStep(w);
        break;
    case kBalloonPickedUp:
        BalloonPickUpStep(w);
        break;
    case kBalloonRising:
        BalloonRiseStep(w);
        break;
    default:
        if (task->setStatus != nullptr)
            DeleteSetObject(task);
        else
            DestroyTask(task);
        return;
    }
    DrawBalloon(task);
}

void DrawBalloon(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const float sx = w->scale.x, sy = w->scale.y, sz = w->scale.z;
    const float largest = GetMaxScale(sx, sy, sz);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + Height(w), w->position.z);
    hxPushCurrentMatrix();
    hxRotateZ(nullptr, w->angle.z);
    hxScale(nullptr, sx, sy, sz);
    DrawModelClip(GetPropArt(PropArt::kBalloonBody)->model, largest);
    // Drops the inner matrix before the knot, string and basket, so sway and squash reach only the
    // body.
    hxPopMatrix1();
    const float inverse = std::max({1.0f / sx, 1.0f / sy, 1.0f / sz});
    DrawObjectClip(GetPropArt(PropArt::kBalloonKnot), inverse * largest);
    hxPushCurrentMatrix();
    hxScale(nullptr, 1.0f, kStringHeight, 1.0f);
    DrawObject(GetPropArt(PropArt::kBalloonString));
    hxPopMatrix1();
    hxTranslate(nullptr, 0.0f, -kBasketDrop, 0.0f);
    DrawObject(GetPropArt(PropArt::kBalloonBasket));
    hxPopMatrix1();
    // The shadow shrinks as the balloon rises; none once it would turn over.
    const float shadow = kShadowBase - Height(w);
    if (shadow > 0.0f) DrawShadow(w, shadow);
}
