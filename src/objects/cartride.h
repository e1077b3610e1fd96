// The cart ride: the state shared with the mini-games' cart code, its set-up at the start of a level or
// act with a cart ride (level 3 and the cart race), and the operations other objects use: the cart
// stopper stops the player's cart, holds it in place and throws the player out; the dash and jump panels
// push a cart along their vector. Game thread only; nothing reads the clock.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct CartWork;
struct Task;

inline constexpr int32_t kCartActs = 8;
inline constexpr int32_t kCartPathsPerAct = 18;

// One cart path: its points (three floats each) and their count; empty: null and 0.
struct CartPath {
    const VECTOR* points = nullptr;
    int32_t count = 0;
};

// The shared ride state, valid from InitCartRide until the next level set-up.
struct CartRideState {
    Task* currentCart = nullptr;       // the cart player number 0 rides, or null
    CartWork* currentRecord = nullptr; // the record last made current
    int32_t playerContact = 0;         // player number 0's collision record reported a contact
    CartPath paths[kCartActs][kCartPathsPerAct] = {};
    float cruisingSpeed = 0.0f;    // character 0's cart ride height: 5 on level 3, else 9
    int32_t cameraMode = 0;        // read by the cart's camera
    int32_t raceLevelFlag = 0;     // 1: the race asks the ridden cart to drive on by itself
    int32_t dashEffectStarted = 0; // the after-image trail's state: 0 idle, 2 starting, 1 running
};
CartRideState& GetCartRideState();

// The set-up: the contact task, the current act's cart paths, the cart code's manager task, the
// cruising speed; the current cart none. Level 3 and the cart race call it.
void InitCartRide();
// The contact task's exec: copies bit 0 of player number 0's collision flags every frame.
void UpdateCartPlayerContact(Task* task);
// Puts the current cart into the stopped state and returns it; null (nothing changed) without one.
Task* StopPlayerCart();
// While the cart is stopped or released: its position, and the current cart's angles (when there is a
// current cart). Otherwise nothing.
void SetStoppedCartPose(Task* cart, const VECTOR* position, const ANGLE3* angles);
// Throws player number 0 out of the cart's seat (forced action 28, velocity (0, 2, 2)) and releases
// the cart.
void EjectPlayerFromCart(Task* cart);
// Pushes along the vector: player number 0's cart (or player number 0 itself without one), or another
// cart that carries a rider; any other task is left alone.
void DashCart(Task* task, const VECTOR* velocity);
// The current cart record's speed bonus (nothing without a current record).
void SetCartSpeedBonus(float value);
// Forgets the current cart and record and the contact flag: the stage start calls it, since the
// pool's re-initialisation runs no destructor.
void ResetCartRide();
