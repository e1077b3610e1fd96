// "E AMEMB": the water strider. It strokes across the water in spurts, turns, looks around, chases a
// player it sees with faster strokes and bursts into pieces when hit. It keeps to the water with the
// second land query and turns for home when that finds none. Also the scale spring several enemies run.
// Random values come from the game generator.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// The squash-and-stretch spring on a work's scale: the speed is the third scale float; scale x follows
// 2 - scale y. An enemy kicks it by writing a speed (0.35 on a hit).
void UpdateScaleSpring(TaskWork* work);

// The loader the object list names, and the strider's exec and display.
void LoadWaterStrider(Task* task);
void WaterStriderExec(Task* task);
void WaterStriderDisplay(Task* task);

// Strider modes.
enum : uint8_t {
    kStriderWander = 0,
    kStriderLook = 1,
    kStriderChase = 2,
    kStriderHit = 3,
    kStriderDestroyed = 4,
};
