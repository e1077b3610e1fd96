/*
 * Runs a one-way sequence that takes over a ridden cart, draws it in, carries it through an
 * animation and throws the player out. LoadCartStopper completes the shared stage data and hands
 * the task to its info record; from then on CartStopperExec does the work of one state a frame.
 * The record in motionWork holds the state, the frame pair and the cart, and user0 holds the land
 * node. Each exec first makes the frame worked out last time current, so the land node and the
 * drawn model show the same frame. No state leads back to waiting.
 */
#include "enemies/cartstopper.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "content/pompellgameart.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "objects/cartride.h"
#include "objects/gameutil.h"
#include "objects/placedobject.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>
#include <cstring>

namespace {

constexpr uint32_t kStopperKind = 4;
constexpr CollisionShape kStopperShape{0,     ShapeSphere, 0x70, 0xE0, 0,        {0.0f, 25.0f, 0.0f},
                                       25.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
constexpr uint32_t kSeatLandAttributes = 0x8000001;
// Angles count 65536 to a full turn, so this is just under 10 degrees; a half turn takes 18
// limited steps (32760) and a last one of 8.
constexpr int32_t kTurnLimit = 1820;
// Half a turn added to the stopper's heading, so the seated cart faces against it.
constexpr int32_t kFacingAway = 0x8000;
constexpr float kPullStep = 1.0f, kSeatLift = 1.0f;
constexpr int32_t kSoundSeated = 85, kSoundRelease = 9;
constexpr Falloff kStopperFalloff = {0, -127, 20.0f, 600.0f};
constexpr int32_t kSeatNodes = 2;

// Built on the first call and shared by every caller. nearRadius starts at 0 because
// LoadCartStopper fills it in before the set-up copies it.
CartStopperData& StopperData() {
    static CartStopperData data = [] {
        const PompellStopperArt& art = GetPompellStopperArt();
        return CartStopperData{art.action, art.texList, &kStopperShape, 1, art.seatTemplate, 0.0f, art.frame};
    }();
    return data;
}

void CartStopperInit(Task* task, void* data) {
    CartStopperSetUp(task, data);
}

// The size belongs to the record that GetCartStopperWork reads from motionWork, so the two must
// change together.
const TaskInfo kStopperInfo = {sizeof(CartStopperWork), 6, CartStopperInit, CartStopperExec, DrawCartStopper,
                               ReleaseCartStopper};

// The land node in user0.
OBJECT* SeatNode(const Task* task) {
    return static_cast<OBJECT*>(task->work->user0.p);
}

// Copies the stored seat instead of working it out, so s->seat must already match the current
// frame. The node takes the stopper's own angles, not those of the animated nodes.
void PlaceSeatNode(Task* task, const CartStopperWork* s) {
    OBJECT* node = SeatNode(task);
    if (node == nullptr) return;
    node->pos = s->seat;
    node->ang = task->work->angle;
    node->scl = {1.0f, 1.0f, 1.0f};
}

// The held cart while it still lives.
Task* HeldCart(CartStopperWork* s) {
    // A task that is being freed or has lost its work counts as gone, and the pointer is cleared
    // for good. Callers ask again each frame instead of keeping the result.
    if (s->heldCart != nullptr && (s->heldCart->exec == FreeTask || s->heldCart->work == nullptr))
        s->heldCart = nullptr;
    return s->heldCart;
}

// Moves the cart 1 unit a frame toward a point 1 above the stopper's position. From 10 units away
// nine frames step and the tenth lands on the point. The animation waits until position and angles
// are both reached.
void PullCartIntoStopper(Task* task, CartStopperWork* s) {
    Task* cart = HeldCart(s);
    if (cart == nullptr) {
        s->state = StopperDone;
        return;
    }
    const TaskWork* w = task->work;
    const VECTOR target{w->position.x, w->position.y + kSeatLift, w->position.z};
    VECTOR at = cart->work->position;
    const VECTOR d{target.x - at.x, target.y - at.y, target.z - at.z};
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Within one step the cart is put exactly on the target, which also keeps a zero distance out
    // of the divisions below.
    const bool placed = distance <= kPullStep;
    if (placed)
        at = target;
    else
        at = {at.x + d.x / distance * kPullStep, at.y + d.y / distance * kPullStep,
              at.z + d.z / distance * kPullStep};
    ANGLE3 angles = cart->work->angle;
    // The three turns run before their results are tested, so the axes turn side by side. Joined
    // by && in the condition, a later axis would wait for the earlier ones.
    const int32_t ax = TurnAngleWithLimit(&angles.x, w->angle.x);
    const int32_t ay = TurnAngleWithLimit(&angles.y, w->angle.y + kFacingAway);
    const int32_t az = TurnAngleWithLimit(&angles.z, w->angle.z);
    SetStoppedCartPose(cart, &at, &angles);
    if (placed && ax != 0 && ay != 0 && az != 0) {
        PlaySEWithFalloff(kSoundSeated, &w->position, &kStopperFalloff);
        s->state = StopperAnimating;
    }
}

// The cart moves by the change of the seat between two frames and is not set onto the seat, so its
// offset from the seat is kept: a seat going from y 10 to 12 lifts the cart by 2. A lost cart does
// not stop the animation.
void AnimateCartStopper(Task* task, CartStopperWork* s) {
    s->nextFrame = std::fmin(s->frame + s->frameSpeed, s->lastFrame);
    VECTOR seat;
    GetCartStopperSeat(&seat, task->work, s->action, s->nextFrame);
    if (Task* cart = HeldCart(s); cart != nullptr) {
        const VECTOR at{cart->work->position.x + seat.x - s->seat.x,
                        cart->work->position.y + seat.y - s->seat.y,
                        cart->work->position.z + seat.z - s->seat.z};
        const ANGLE3 angles = cart->work->angle;
        SetStoppedCartPose(cart, &at, &angles);
    }
    // Stored only after the cart has moved, since the old seat is the base of the difference.
    s->seat = seat;
    if (s->nextFrame >= s->lastFrame) s->state = StopperReleasing;
}

} // namespace

void hxRotateXIfNonZero(int32_t angle) {
    if (angle != 0) hxRotateX(nullptr, angle);
}

void hxRotateZIfNonZero(int32_t angle) {
    if (angle != 0) hxRotateZ(nullptr, angle);
}

void RotateAnglesZYX(const ANGLE3* angles) {
    hxRotateZIfNonZero(angles->z);
    if (angles->y != 0) hxRotateY(nullptr, angles->y);
    hxRotateXIfNonZero(angles->x);
}

// The 16-bit cast picks the shorter way round. From 0 to 61440 the difference is -4096, so the
// angle goes to -1820, then -3640, and the third call stores 61440 itself.
int32_t TurnAngleWithLimit(int32_t* angle, int32_t target) {
    const auto difference = static_cast<int16_t>(static_cast<uint16_t>(target - *angle));
    if (difference > kTurnLimit) {
        *angle += kTurnLimit;
        return 0;
    }
    if (difference < -kTurnLimit) {
        *angle -= kTurnLimit;
        return 0;
    }
    *angle = target;
    return 1;
}

// Chains the two animated nodes, each placed in the frame of the one before, under the stopper's
// own position and angles. The pose's scales are filled in but not applied.
void GetCartStopperSeat(VECTOR* out, const TaskWork* work, const ACTION* action, float frame) {
    VECTOR positions[kSeatNodes];
    ANGLE3 angles[kSeatNodes];
    VECTOR scales[kSeatNodes];
    const PoseRecord pose{positions, angles, scales};
    hxCalcMotionPose(action, &pose, frame);
    MATRIX m;
    hxUnitMatrix(&m);
    // Working on a pushed unit matrix gives a world position whatever the current matrix was; the
    // pop at the end restores it.
    hxPushMatrix(&m);
    hxTranslate(nullptr, work->position.x, work->position.y, work->position.z);
    RotateAnglesZYX(&work->angle);
    for (int32_t n = 0; n < kSeatNodes; ++n) {
        hxTranslate(nullptr, positions[n].x, positions[n].y, positions[n].z);
        hxRotateZIfNonZero(angles[n].z);
        if (angles[n].y != 0) hxRotateY(nullptr, angles[n].y);
        hxRotateXIfNonZero(angles[n].x);
    }
    hxGetTranslation(hxCurrentMatrix(), out);
    hxPopMatrix1();
}

CartStopperWork* GetCartStopperWork(const Task* task) {
    if (task == nullptr || task->exec != CartStopperExec) return nullptr;
    return reinterpret_cast<CartStopperWork*>(task->motionWork);
}

void LoadCartStopper(Task* task) {
    if (task->work == nullptr) {
        DestroyTask(task);
        return;
    }
    CartStopperData& data = StopperData();
    data.nearRadius = data.staticObject != nullptr ? data.staticObject->model->radius * 2.0f : 0.0f;
    // The info's record takes the second work slot: the one made with the task goes back first.
    GameFree(task->motionWork);
    task->motionWork = nullptr;
    SetupTaskFromInfo(task, &kStopperInfo, &data);
}

void CartStopperSetUp(Task* task, void* data) {
    const auto* d = static_cast<const CartStopperData*>(data);
    auto* s = reinterpret_cast<CartStopperWork*>(task->motionWork);
    TaskWork* w = task->work;
    OBJECT* node = CreateLandObjectNode(d->seatTemplate);
    // Without the node or the record nothing further is set up, so the collision and the land
    // entry come only after this test.
    if (node == nullptr || s == nullptr) {
        DestroyTask(task);
        return;
    }
    w->user0.p = node;
    CreateCollision(task, d->shapes, d->shapeCount, kStopperKind);
    s->action = d->action;
    s->texList = d->texList;
    s->shapes = d->shapes;
    s->nearRadius = d->nearRadius;
    s->staticObject = d->staticObject;
    const MOTION* m = d->action->motion;
    // Frames count from 0, so a motion of 30 ends at 29. With one frame or no motion the end is 0,
    // and the animating state lasts a single exec.
    s->lastFrame = m != nullptr && m->frameCount > 0 ? static_cast<float>(m->frameCount - 1) : 0.0f;
    GetCartStopperSeat(&s->seat, w, s->action, 0.0f);
    // The node is posed before it enters the land, so it never stands there at the template's own
    // position.
    PlaceSeatNode(task, s);
    AddLandObject(task, node, kSeatLandAttributes, 1.0f);
    if (task->work3 != nullptr) std::memset(task->work3, 0, sizeof(TaskWork3));
    s->state = StopperWaiting;
    s->frame = 0.0f;
    s->nextFrame = 0.0f;
    s->frameSpeed = 1.0f;
    s->heldCart = nullptr;
}

void CartStopperExec(Task* task) {
    CartStopperWork* s = GetCartStopperWork(task);
    TaskWork* w = task->work;
    if (s == nullptr) return;
    s->frame = s->nextFrame;
    PlaceSeatNode(task, s);
    CheckPlayerNear(w, s->nearRadius);
    switch (s->state) {
    case StopperWaiting:
        if (w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0 &&
            GetHitPlayerWork(w) != nullptr) {
            // Only a player in a cart is taken over; one on foot leaves the stopper waiting.
            if (Task* cart = StopPlayerCart(); cart != nullptr) {
                s->heldCart = cart;
                s->state = StopperPulling;
                break;
            }
        }
        // Reached only while waiting with no cart taken, so the stopper is no longer registered
        // once it holds one.
        RegisterCollision(w);
        break;
    case StopperPulling:
        PullCartIntoStopper(task, s);
        break;
    case StopperAnimating:
        AnimateCartStopper(task, s);
        break;
    case StopperReleasing:
        // The cart may have been lost during the animation; the sound and the final state follow
        // either way.
        if (Task* cart = HeldCart(s); cart != nullptr) EjectPlayerFromCart(cart);
        PlaySEWithFalloff(kSoundRelease, &w->position, &kStopperFalloff);
        s->state = StopperDone;
        break;
    // StopperDone lands here: the seat node is still placed and the model still drawn, at the
    // frame it had reached.
    default:
        break;
    }
    DrawCartStopper(task);
}

// Called by the exec and also named as the task's display. It changes nothing in the record, so
// drawing again gives the same pose.
void DrawCartStopper(Task* task) {
    if (DrawsSkipped()) return;
    CartStopperWork* s = GetCartStopperWork(task);
    if (s == nullptr || CheckRangeOutCamera(task) != 0) return;
    const TaskWork* w = task->work;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZYX(&w->angle);
    SetTexList(s->texList);
    DrawAction(s->action, s->frame);
    if (s->staticObject != nullptr) DrawObject(s->staticObject);
    hxPopMatrix1();
}

// Clearing user0 makes a second call return early and PlaceSeatNode skip the node.
void ReleaseCartStopper(Task* task) {
    OBJECT* node = SeatNode(task);
    if (node == nullptr) return;
    RemoveLandObject(task, node);
    task->work->user0.p = nullptr;
}
