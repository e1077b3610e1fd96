/*
 * Keeps the shared state of the cart ride and carries out the stops, pushes and releases that
 * other objects ask for. InitCartRide starts two tasks and fills the current act's paths; after
 * that UpdateCartPlayerContact refreshes the contact flag, while the operations act on the current
 * cart or on the record last made current. A stop goes through StopPlayerCart, SetStoppedCartPose
 * and EjectPlayerFromCart in that order, since a pose is ignored until the cart is stopped.
 * ResetCartRide drops pointers that would otherwise outlive the task pool.
 */
#include "objects/cartride.h"

#include "collision/collision.h"
#include "content/cartpaths.h"
#include "gamestate.h"
#include "minigames/cart.h"
#include "minigames/cartdisplay.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "task.h"
#include "vibration.h"

namespace {

constexpr int32_t kCartLevel = 3;
constexpr float kCartLevelCruise = 5.0f;
constexpr float kCruise = 9.0f;
constexpr int32_t kTaskLevel = 0;
constexpr uint32_t kShapeSeat = 0x10; // the first shape's flag the player's seat keeps
constexpr VECTOR kEjectVelocity{0.0f, 2.0f, 2.0f};
constexpr int16_t kEjectTimer = 30;
constexpr float kDashEffectValue = 0.5f;
constexpr uint8_t kRiderCart = 10; // id byte of a cart that carries a rider

CartRideState State;

VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

bool Stopped(const Task* cart) {
    return cart->work->mode == CartStateStopped || cart->work->mode == CartStateReleased;
}

// The cart is turned to the vector and put at its reference point plus the vector.
CartWork* PushCart(Task* cart, const VECTOR* velocity) {
    // The record becomes current in both places, even when it is null, so this file and the cart
    // code agree on it. The new position is built from lastPos, not from the present position:
    // with lastPos.z at 100 and a velocity z of 5 the cart lands at 105, however far it had
    // already moved.
    CartWork* record = CartWorkOf(cart);
    State.currentRecord = record;
    CurrentCartWork = record;
    CartSetAnglesFromDir(cart->work, velocity);
    if (record != nullptr) cart->work->position = Add(record->lastPos, *velocity);
    return record;
}

} // namespace

CartRideState& GetCartRideState() {
    return State;
}

void InitCartRide() {
    CreateTask(kTaskFlagTaskWork, kTaskLevel, UpdateCartPlayerContact);
    State.playerContact = 0;
    State.currentCart = nullptr;
    State.cameraMode = 0;
    const GameStateWords& gs = GetGameState();
    const int32_t act = gs.act >= 0 && gs.act < kCartActs ? gs.act : 0;
    // Just this act's row is rebuilt. On level 3 act 0 gets all 18 paths and the other acts stay
    // empty; elsewhere entry 0 alone is filled.
    CartPath* row = State.paths[act];
    for (int32_t i = 0; i < kCartPathsPerAct; ++i)
        row[i] = CartPath{};
    if (gs.level == kCartLevel) {
        if (gs.act == 0) {
            const CartPath* paths = GetLevel3CartPaths();
            for (int32_t i = 0; i < kCartPathsPerAct; ++i)
                row[i] = paths[i];
        }
    } else {
        row[0] = GetCartActPath(act);
    }
    State.raceLevelFlag = 0;
    CreateTask(kTaskFlagTaskWork, kTaskLevel, CartLandRangeTask);
    State.cruisingSpeed = gs.level == kCartLevel ? kCartLevelCruise : kCruise;
    State.dashEffectStarted = 0;
}

void UpdateCartPlayerContact(Task*) {
    const TaskWork* player = PlayerTaskWorks[0];
    State.playerContact = player != nullptr && player->collision != nullptr &&
                          (player->collision->flags & CollisionHitNow) != 0;
}

Task* StopPlayerCart() {
    if (State.currentCart == nullptr) return nullptr;
    State.currentCart->work->mode = CartStateStopped;
    return State.currentCart;
}

void SetStoppedCartPose(Task* cart, const VECTOR* position, const ANGLE3* angles) {
    // Accepts the two modes that StopPlayerCart and EjectPlayerFromCart set, so a cart can still
    // be posed after its rider has left.
    if (cart == nullptr || !Stopped(cart)) return;
    cart->work->position = *position;
    // Once the player is out the cart is no longer current; then only the position follows.
    if (State.currentCart != nullptr) State.currentCart->work->angle = *angles;
}

void EjectPlayerFromCart(Task* cart) {
    CartWork* record = CartWorkOf(cart);
    State.currentRecord = record;
    const CollisionInfo* c = cart->work->collision;
    if (c != nullptr && c->shapeCount > 0) c->shapes[0].flags &= ~kShapeSeat;
    SetPlayerCartRide(0, kEjectVelocity.x, kEjectVelocity.y, kEjectVelocity.z);
    if (record != nullptr) record->collisionDelay = kEjectTimer;
    CartEndRide(cart);
    // Written after CartEndRide so that the released mode stands whatever that call leaves in the
    // field.
    cart->work->mode = CartStateReleased;
}

void DashCart(Task* task, const VECTOR* velocity) {
    if (task == nullptr) return;
    if (task == PlayerTasks[0]) {
        if (State.currentCart != nullptr) {
            PushCart(State.currentCart, velocity);
            // The player is put on the cart's new position at once, so that he does not lag behind
            // it.
            task->work->position = State.currentCart->work->position;
            CartStartTrail(kDashEffectValue);
        } else {
            SetPlayerVelocity(0, velocity->x, velocity->y, velocity->z);
        }
        StartVibration(0, 0);
        return;
    }
    if (task->work == nullptr || task->work->id != kRiderCart) return;
    CartWork* record = PushCart(task, velocity);
    // Unlike the player's cart above, a rider's cart also takes the vector as its lasting
    // velocity.
    if (record != nullptr) record->velocity = *velocity;
}

void SetCartSpeedBonus(float value) {
    // Goes to the record last made current, which may belong to a cart that was pushed or released
    // and not to the one being ridden.
    if (State.currentRecord != nullptr) State.currentRecord->boost = value;
}

void ResetCartRide() {
    State.currentCart = nullptr;
    State.currentRecord = nullptr;
    CurrentCartWork = nullptr;
    State.playerContact = 0;
}
