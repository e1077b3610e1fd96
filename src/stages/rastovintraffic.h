// Level 4 act 2's road traffic: nine cars driving round the traffic loop, keeping their lanes, slowing for
// curves and the car ahead, leaning into bends, braking with brake lights, stopping with a horn for player
// 0 on the road ahead, showing headlights toward the camera, carrying riders as moving ground and knocking
// player 0 aside when they run into it. The controller (the loop path's loader) owns the cars and also
// measures player 0 against the police road for the police robot. Game thread only; no random draws, no
// clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kTrafficCars = 9;
// The car flag byte.
inline constexpr uint8_t kCarStopping = 0x01, kCarInEarshot = 0x40, kCarEngineSound = 0x80;

// A car's state (the car task's own record, kept in its work's user1 word).
struct TrafficCar {
    uint8_t flags;
    uint8_t index;
    uint8_t type;
    uint16_t brakeTimer;
    Task* ahead;    // the car ahead on the loop
    OBJECT* ground; // its moving-ground record
    float lean;     // degrees, at most 6 either way
    float distance;
    float speed;
    float topSpeed;
    VECTOR frameStart; // the position at the start of the frame
    int32_t noseDip;   // 0-2088 while stopping
    float stopTimer;
    VECTOR riderMove; // what the car gave its riders this frame
    int32_t yawChange;
    float frame; // the body's motion frame
};

// What the controller measured this frame: player 0's nearest point on the police road, its squared
// distance and its distance along the road; the distance along the loop of player 0's nearest loop point
// (P) and the whole distance to it (D).
struct TrafficMeasure {
    VECTOR policePoint;
    float policeDistanceSq;
    float policeAlong;
    float loopAlong;
    int32_t loopDistance;
};
const TrafficMeasure& GetTrafficMeasure();

// The loop path's loader: creates the cars (nine, stopping at first), installs the exec and destructor.
void TrafficControllerInit(Task* task);
void TrafficControllerExec(Task* task);
// Frees the cars and stops the controller's sounds.
void TrafficControllerDestructor(Task* task);
// Creates the nine cars as the controller's children, each linked to the car ahead.
void CreateTrafficCars(Task* controller);
// A car's first exec: its moving-ground record (a car without one is removed) and collision.
void CarInit(Task* task);
void CarExec(Task* task);
void CarDisplay(Task* task);
void CarDestructor(Task* task);
// The car's speed for one frame, driving (the car ahead, the speed limits, player 0 ahead) or stopping.
void CarDriveStep(Task* task);
void CarStopStep(Task* task);
// Knocks player n aside from the car (speed, heading, 60 frames, sound 99).
void KnockPlayerByCar(int32_t player, Task* car);
// The car's record, or null for a task that is not a live car.
TrafficCar* GetTrafficCar(Task* task);
