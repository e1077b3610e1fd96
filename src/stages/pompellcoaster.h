// "O COASTER", level 3's roller coaster: a train of four cars waits at its station; player 1 touching it
// is drawn onto the lead car, and characters 0 and 5 then ride it along the track (speed: the first
// parameter + 7.5 a frame), carried with the lead car, until a car comes within 10 of the track's end
// (-145, 152, -1000), where player 1 is thrown out and the emptied lead car becomes solid. Other
// characters board but the train never leaves. While riding, every car throws sparks from its wheels.
// Game thread only; the sparks draw from the game generator (host::rand), never the clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct SpritePool;
struct SpriteTask;
struct Task;

// The coaster's modes.
enum : uint8_t {
    kCoasterSetup = 0,
    kCoasterWaiting = 1,
    kCoasterBoarding = 2,
    kCoasterRiding = 3,
    kCoasterArrived = 4,
    kCoasterStopping = 5,
    kCoasterFinished = 6,
};
// The cars' modes.
enum : uint8_t {
    kCarSetup = 0,
    kCarWaiting = 1,
    kCarBoarding = 2,
    kCarRiding = 3,
    kCarArrived = 4,
    kCarEmptied = 5,
};
inline constexpr int32_t kCoasterCars = 4;

// Loader and exec; the cars' exec (the lead car, index 0, carries the rider).
void CoasterExec(Task* task);
void CoasterCarExec(Task* task);
// The car with the index, or null.
Task* GetCoasterCar(Task* coaster, int32_t index);

// One spark of level 3's spark sprite type at the position with the velocity and scale (both copied):
// white, a random start frame of 0 to 5 and a random turn of 100 to 260 degrees. Null when the pool is
// full or the stage has no such pool (off level 3). The riding cars call it.
SpriteTask* SpawnCoasterSpark(const VECTOR* position, const VECTOR* velocity, float scale);
// A spark's step: it shows the whole part of its frame and ends once that passes 2; otherwise the frame
// moves on by 0.1, the velocity is damped by 0.95 (the upward part then loses 0.1), the spark moves and
// shrinks by 0.95.
void CoasterSparkUpdate(SpriteTask* sprite, SpritePool* pool);
