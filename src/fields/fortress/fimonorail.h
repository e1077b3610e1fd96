// The fortress inside's two-car monorail "MONORAIL" back to the fortress's outside: called by event flag
// 39 it arrives along its route (motion 6) under the arrival camera, which raises flag 38 (the hall's
// bridge) 60 frames in; it stops at 928, opens its doors, and once player 1 stands in a car and the doors
// have shut it departs and changes to level 29 (act 1 entrance 2 with the destination flag, act 0
// entrance 5 without). Arriving by monorail (entrance 9) the train leaves empty and waits for a call.
// Nothing happens while the current character's monorail flag (IsMonorailOpen) is clear.
//
// Determinism: game thread only; reads the story flags and player 1.
#pragma once
#include <cstdint>

struct Task;

inline constexpr float kFIMonorailStop = 928.0f;

enum : uint8_t {
    FIMonorailSetup = 0,
    FIMonorailAway = 2,
    FIMonorailDeparting = 3,
    FIMonorailArriving = 4,
    FIMonorailStopping = 5,
    FIMonorailClosing = 7,
    FIMonorailAtPlatform = 8,
};

// "MONORAIL": loader and exec; the cars and the arrival camera are its children.
void ObjectMonorailInside(Task* task);
void MonorailInsideCarFrontExec(Task* task);
void MonorailInsideCarRearExec(Task* task);
void MonorailArrivalCameraExec(Task* task);
// "O STATION": the call station (the outside's station exec with the inside's parts): standing on its
// button sets flag 39 21 frames later; lit and ready again once the train has left empty.
void ObjectStationInside(Task* task);
// 1 when player 1 stands inside the car: in the car's frame -20 < x < 20, -10 < z < 6 and -45.3 < y < -30
// for the front car, -45.6 < y < -30 for the rear one; only while the car's near bit is set.
int32_t FIIsPlayerInCar(const Task* car);
// The car player 1 rides (0 none, 1 front, 2 rear) of a live monorail.
int32_t FIMonorailRider(const Task* monorail);
