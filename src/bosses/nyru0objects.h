// The set objects of level 15's square: four grass patches that neither act nor draw, a hovering
// helicopter with its searchlight, a police car players can stand on (dynamic land) with headlights and
// turning sirens, a pole and a street clock that starts at 10:00 and steps a minute every 361 frames.
// Also the level's object list, which the layout manager binds when the act starts.
//
// Random numbers come from the game generator (host::rand); nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

struct ObjectList;
struct Task;

const ObjectList* GetNyru0ObjectList();

void Nyru0GrassLoad(Task* task);
void Nyru0HeliLoad(Task* task);
void Nyru0HeliExec(Task* task);
void Nyru0PatrolCarLoad(Task* task);
void Nyru0PatrolCarExec(Task* task);
void Nyru0PoleLoad(Task* task);
void Nyru0PoleExec(Task* task);
// The clock's load and exec.
void Nyru0ClockExec(Task* task);

// What a clock shows.
struct Nyru0ClockTime {
    int32_t hours, minutes;
};
Nyru0ClockTime Nyru0ClockReading(const Task* clock);
