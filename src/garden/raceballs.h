// Course 0's balls and the course objects' handshake with the racers (al_toycommand in racetoys.h).
#pragma once
#include <cstdint>

struct CollisionInfo;
struct Task;

// The racer task touching a collision record this frame (its first partner of the racers' kind), or null.
Task* al_gettouchingracer(const CollisionInfo* collision);
// An object tells a linked racer what it may do with it (the racer's toy link); 0 when not taken.
int32_t al_racernotify(Task* racer, Task* object, int32_t command, int32_t sub);
