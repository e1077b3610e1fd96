// The cart code of the mini-games as the cart-ride operations reach it: the cart record, where a cart
// task keeps it, and the three things the operations ask of the cart code.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;

// Cart states the ride operations set (the cart task's mode byte).
enum : uint8_t {
    CartStateStopped = 8,
    CartStateReleased = 9,
};

// The fields of a cart record that the ride operations use.
struct CartRecord {
    float playerRadius = 0.0f; // copied back into the player's first shape when the player leaves the cart
    uint16_t timer = 0;
    float speedBonus = 0.0f; // added to the top speed while accelerating
    VECTOR reference = {};   // the cart's reference point
    VECTOR velocity = {};
};

// A cart task's record: the first word of its fourth work record, or null.
CartRecord* CartRecordOf(const Task* cart);

// Restores the player's collision radius from the cart record, makes the current cart none and, on
// level 3, gives the camera back.
void DetachPlayerFromCart(Task* cart);
// Turns the cart to face along the vector (y angle from it plus a quarter turn, x and z 0).
void TurnCartToVector(TaskWork* cart, const VECTOR* vector);
// Starts the dash effect that follows the current cart with the value, once until the guard is cleared.
void StartCartDashEffect(float value);
// The cart-ride manager task's exec (InitCartRide creates it).
void CartRideManagerExec(Task* task);
