// The cars of the fields' trains: a car is a child task of its train placed along the train's heading
// by its index (-1, 0 or +1) and the train's displacement (both in car lengths of 135), and the test
// whether player 1 stands inside one. The city's station train and the jungle's train share them.
//
// A car's TaskWork id holds its index (as a signed byte); its third work record's first three words hold
// its movement of the last placement (x, y, z).
//
// Determinism: game thread only.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

inline constexpr float kTrainCarLength = 135.0f;

// The car's signed index.
int32_t TrainCarIndex(const Task* car);

// Puts the car at train's position + (cos h, 0, -sin h) x (index + displacement) x 135 (h the train's
// heading), copies the train's angles and records the movement (new minus old position) in the car's
// third work record when it has one.
void PlaceTrainCar(Task* car, const TaskWork* train, float displacement);

// 1 when player 1 is inside the car: in the car's frame |along| < 48, 0 < height < 24, |across| < 10.
int32_t IsPlayerInTrainCar(const Task* car);
