// "O TAIHOU", the deck cannon: it turns to its placed heading, opens its hatch when character 0 comes
// near, swallows the players standing in its barrel, closes, raises the barrel to the placed elevation
// and fires every loaded player along the barrel at the placed speed (a negative speed counts as 0).
// Other characters find the barrel plugged. A cannon whose parameters or model copy cannot be allocated
// stays inert.
//
// Determinism: game thread only; reads the players' positions.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t { FKCannonIdle = 1, FKCannonLoading = 2, FKCannonAiming = 3, FKCannonFired = 4 };

// The cannon's parameters: elevation and heading (16-bit angles) and the launch speed.
struct FKCannonParams {
    int32_t elevation;
    int32_t heading;
    float speed;
};

void FKCannonLoader(Task* task);
void FKCannonExec(Task* task);
void FKCannonDestructor(Task* task);
void FKCannonFire(Task* task);
void FKCannonFlightExec(Task* task);

// A live cannon's parameters (null for an inert one), the players it holds (bit i = player i), its
// barrel's elevation and its hatch's angle.
const FKCannonParams* FKCannonParamsOf(const Task* cannon);
int32_t FKCannonLoaded(const Task* cannon);
int32_t FKCannonBarrel(const Task* cannon);
int32_t FKCannonHatch(const Task* cannon);
