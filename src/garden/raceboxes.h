// Course 4's boxes and the things that pop out of them: one box per lane, opened by the lane's racer;
// the thing inside pops out, bounces to rest and is caught. Children of the race's course objects. Game
// thread only; random draws from the game's generator.
#pragma once
#include <cstdint>

struct Task;
struct VECTOR;

// The handshake handlers (the race's course-object commands; 1 accepted).
int32_t al_raceboxcommand(Task* box, Task* racer, int32_t command);
int32_t al_racepoppedcommand(Task* thing, Task* racer, int32_t command);

// A popped thing of the lane starting at `at`, taken by `racer` (the box's pop-out); null when the lane
// is out of range or there is no course-object parent or room.
Task* al_racepopthing(const VECTOR* at, int32_t angleX, int32_t lane, Task* racer);

// What the tests read: state, lane and the taken racer; for a thing also its scale; 0 for another task.
struct RaceBoxState {
    uint8_t state;
    uint8_t lane;
    const Task* racer;
    float scale;
};
int32_t al_raceboxstate(const Task* task, RaceBoxState* out);
int32_t al_racepoppedstate(const Task* task, RaceBoxState* out);
