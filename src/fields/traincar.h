// The cars of the fields' trains: a car is a child task of its train placed along the train's heading
// by its index (-1, 0 or +1) and the train's displacement (both in car lengths of 135), the test whether
// player 1 stands inside one, the cars' collision shapes, and the steps of the train's doors and run.
// The city's station train and the jungle's train share them.
//
// A car's TaskWork id holds its index (as a signed byte); its third work record's first three words hold
// its movement of the last placement (x, y, z).
//
// Determinism: game thread only.
#pragma once
#include <cstdint>

struct CollisionShape;
struct Task;
struct TaskWork;

inline constexpr float kTrainCarLength = 135.0f;
inline constexpr int32_t kTrainCarShapes = 10;
// The departure frame on which the game leaves for the train's destination.
inline constexpr int32_t kTrainLeaveFrame = 130;

// The car's signed index.
int32_t TrainCarIndex(const Task* car);

// Puts the car at train's position + (cos h, 0, -sin h) x (index + displacement) x 135 (h the train's
// heading), copies the train's angles and records the movement (new minus old position) in the car's
// third work record when it has one.
void PlaceTrainCar(Task* car, const TaskWork* train, float displacement);

// 1 when player 1 is inside the car: in the car's frame |along| < 48, 0 < height < 24, |across| < 10.
int32_t IsPlayerInTrainCar(const Task* car);

// A car's collision shapes (kTrainCarShapes): its four door leaves, its two doorways and four posts.
const CollisionShape* TrainCarShapes();

// Sets the car's shapes for its doors and registers its collision: shut, the doorways block and the
// leaves are off; else the leaves stand, each slid `slide` from its closed place, and the doorways are
// off.
void SetTrainCarDoorShapes(TaskWork* car, bool shut, float slide);

// The train's steps, one call a frame in the matching state. The train's userWord counts the state's
// frames; `door` is the door frame (0 shut) and `displacement` the train's in car lengths.

// Closing with the player still aboard: waits out the close count in userWord (3 a frame), then shuts
// the doors, fast above frame 2 and slowly below. Answers 1 in the frame they are shut: then Q408's
// sound stops (when `character` is Q408), player 1 is frozen and userWord is 0 for the departure.
int32_t StepTrainDoorsClosing(TaskWork* train, float* door, int32_t character);

// Opening: 0.5 frames a frame up to `open`; answers 1 in the frame the doors reach it.
int32_t StepTrainDoorsOpening(float* door, float open);

// Departing: counts userWord up to 288; on kTrainLeaveFrame sets the entrance and leaves for the level
// and act; from frame 32 on the train speeds away backwards. Answers 1 when it is gone (beyond -15 car
// lengths): then userWord holds the arrival's count of 80.
int32_t StepTrainDeparture(TaskWork* train, float* displacement, int32_t level, int32_t act,
                           int32_t entrance);

// Arriving: counts userWord down, easing the train into the platform over its last frames. Answers 1
// when it is in: then player 1 moves again.
int32_t StepTrainArrival(TaskWork* train, float* displacement);
