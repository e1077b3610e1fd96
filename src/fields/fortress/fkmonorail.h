// The fortress outside's monorail and its station (acts 0 and 1): standing on the station's call button
// calls the two-car train along the act's route; it stops, opens its doors, and once player 1 has
// stepped into a car the doors close, the train leaves and 60 frames later the game changes to level 32,
// act 1, entrance 2. Both exist only while the current character's monorail flag is set; event flag 39
// joins them (1 while the train is called or running).
//
// Determinism: game thread only; reads the story flags and the players' positions.
#pragma once
#include <cstdint>

struct CollisionShape;
struct MOTION;
struct OBJECT;
struct Task;
struct TaskWork;

// The monorail's modes.
enum : uint8_t {
    FKMonorailSetup = 0,
    FKMonorailWaiting = 2,
    FKMonorailDeparting = 3,
    FKMonorailArriving = 4,
    FKMonorailStopped = 5,
    FKMonorailClosing = 7,
    FKMonorailOpen = 8,
    FKMonorailIdle = 10,
};
// The door states.
enum : uint8_t {
    FKDoorOpenHeld = 0,
    FKDoorClosedHeld = 1,
    FKDoorOpening = 2,
    FKDoorOpeningSlow = 3,
    FKDoorClosing = 4,
    FKDoorClosingSlow = 5,
};

// The rail record of a monorail (its route measured at creation).
struct FKRail {
    uint8_t doorState;
    int16_t doorCounter;
    int32_t departure;
    float position, speed, openness, end;
    const MOTION* route;
    float* lengths; // segment count entries; the last stays 0
    float total;
    int32_t segments;
    Task* front;
    Task* rear;
};

// The route frame of a distance along a route measured into `count` segment lengths: at the first
// segment whose end lies beyond the distance, its index plus the fraction into it (clamped to the
// segment); a distance at or beyond the total gives the last frame (count); 0 or less gives frame 0.
float FKRouteFrameAt(const float* lengths, int32_t count, float distance);
// Measures a route of N frames into N - 1 segment lengths (the last stays 0) in a game-heap table and
// their total; false (nothing allocated) when the route has fewer than 2 frames or the heap is full.
bool FKMeasureRoute(const MOTION* route, float** lengths, int32_t* count, float* total);
// The route's position and angles at a frame (a one-node holder evaluated under the motion).
void FKRouteSample(const MOTION* route, float frame, float* position, int32_t* angles);

// The door update of a rail record, once a frame: opening 0 -> 0.2 quickly then on to 1, closing back
// to 0.2 quickly then to 0; states 0 and 1 hold the doors open or shut.
void FKMonorailUpdateDoors(FKRail& r);
// A car's door step, once a frame: its model's two door leaves turned by the rail's openness, and the
// car's near bit (player 1 within 100) and doors-open bit (near with the doors fully open).
void FKMonorailCarDoors(TaskWork* car, OBJECT* model, const FKRail& r);
// A car's place along the rail, once a frame: the route sampled at the rail's position (84 further back for
// the rear car, userByte 1), the car's body land (user0) moved with it.
void FKMonorailCarPlace(TaskWork* car, const FKRail& r);
// A car's collision of three shapes: the first is on for every character but Q408, the third only for
// Q408, the second as made.
void FKMonorailCarCollision(Task* car, const CollisionShape* shapes, uint32_t kind);

// "O MONORAIL": loader and exec; its destructor frees the cars, the segment table and the rail record.
void FKMonorailExec(Task* task);
void FKMonorailDestructor(Task* task);
// The car tasks (children of the monorail) and a car's floor task.
void FKMonorailCarFrontExec(Task* task);
void FKMonorailCarRearExec(Task* task);
// The floor task (a child of a car): its land from the object in user1 when the creator put one there,
// else the outside car's own floor; solid while the car is near and fully open.
void FKMonorailFloorExec(Task* task);
// 1 when player 1 stands inside the car (in the car's frame: -20 < x < 20, -45.3 < y < -30, -10 < z < 6).
int32_t FKIsPlayerInCar(const Task* car);
// The same with the car's floor at floorY: floorY < y < -30 (both monorails' cars).
int32_t FKIsPlayerInCarAbove(const Task* car, float floorY);
// A live monorail's rail record (null before its set-up or for another task).
FKRail* FKMonorailRail(const Task* monorail);
// The car player 1 rides (0 none, 1 front, 2 rear).
int32_t FKMonorailRidingCar();

// "O STATION": loader and exec, and its call-button task. The inside's station (ObjectStationInside,
// fields/fortress/fimonorail.h) runs the same exec with kFKStationInsideMark in its work's id: its own
// parts, and a press counter that runs on from the press delay instead of starting at 0.
inline constexpr uint8_t kFKStationInsideMark = 1;
void FKStationExec(Task* task);
void FKStationButtonExec(Task* task);
// The station's work flags.
inline constexpr uint16_t kFKStationLandSolid = 0x100, kFKStationLampLit = 0x200, kFKStationReady = 0x400,
                          kFKStationPressed = 0x800;

// The monorail flag of the current character.
int32_t IsMonorailOpen();
