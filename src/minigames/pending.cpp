// Temporary bodies for the mini-games, until they are built.
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "gamestate.h"
#include "lib3d/trig.h"
#include "minigames/cart.h"
#include "objects/cartride.h"
#include "player/playertables.h"
#include "task.h"

#include <cmath>

// Until the cart code is built: carts keep their record in the first word of their fourth work record,
// and the operations the ride needs do the least the ride relies on.
CartRecord* CartRecordOf(const Task* cart) {
    return cart != nullptr && cart->work4 != nullptr ? static_cast<CartRecord*>(cart->work4->words[0].p)
                                                     : nullptr;
}

void DetachPlayerFromCart(Task* cart) {
    constexpr int32_t kCartLevel = 3;
    const CartRecord* record = CartRecordOf(cart);
    TaskWork* player = PlayerTaskWorks[0];
    if (record != nullptr && player != nullptr && player->collision != nullptr &&
        player->collision->shapeCount > 0)
        player->collision->shapes[0].a = record->playerRadius;
    GetCartRideState().currentCart = nullptr;
    if (GetGameState().level == kCartLevel) CameraRestore();
}

void TurnCartToVector(TaskWork* cart, const VECTOR* vector) {
    constexpr int32_t kQuarterTurn = 0x4000;
    cart->angle = {0, hxRadiansToAngle(std::atan2(-vector->z, vector->x)) + kQuarterTurn, 0};
}

void StartCartDashEffect(float) {
    GetCartRideState().dashEffectStarted = 1;
}

// The manager's only duty in the ride is to end: it runs its 12 frames and frees itself.
void CartRideManagerExec(Task* task) {
    constexpr int16_t kFrames = 12;
    if (++task->work->userWord >= kFrames) DestroyTask(task);
}
