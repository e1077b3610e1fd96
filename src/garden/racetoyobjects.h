// The toys of courses 1 and 4 (watering can, bugle, scoop): placed by the course's layout, dealt to the
// lanes by the toy lottery, taken by the lane's racer, carried, played with and put away. Game thread
// only.
#pragma once
#include <cstdint>

struct Task;

enum : int32_t { kRaceToyCan = 3, kRaceToyBugle = 4, kRaceToyScoop = 5 };

void al_loadwateringcan(Task* task);
void al_loadbugle(Task* task);
void al_loadscoop(Task* task);
// The handshake handler of a toy (kinds 3-5; 1 accepted).
int32_t al_racetoyobjectcommand(Task* toy, Task* racer, int32_t command);

// What the tests read: state, kind, lane (255 until dealt) and the taken racer; 0 for another task.
struct RaceToyState {
    uint8_t state;
    uint8_t kind;
    uint8_t lane;
    const Task* racer;
};
int32_t al_racetoystate(const Task* task, RaceToyState* out);
