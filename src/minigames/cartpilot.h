// Carts nobody steers: route following, the park carts' chase of player 1, the level-3 rail section, the
// race start placement that seats the player, and the race's course posts that keep carts from cutting
// corners. Every routine acts on CurrentCartWork (minigames/cart.h) and writes its thrust, yaw and route
// fields; the cart's movement applies them. Game thread only; no clock, no random numbers.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;

// Distance from the ridden cart to the nearest course post (10000 when the act has none).
extern float NearestPostDistance;

// Modes 1 and 6: the race autopilot on level 35, the park autopilot elsewhere.
void CartAutopilot(Task* task, TaskWork* work);
void CartAutopilotRace(Task* task, TaskWork* work);
void CartAutopilotPark(Task* task, TaskWork* work);
// Up to three route candidates a frame; takes the first one within 200 of the cart.
void CartFindRoute(Task* task, int32_t act);
// Mode 4: when the race asks for it, the cart drives on by itself (mode 6, route 1 from point 1).
void CartCheckAutopilotRequest(Task* task, TaskWork* work);
// Mode 4 on level 3 act 0: the rail start test; mode 5: one rail step.
void CartCheckRailStart(Task* task);
void CartRideRail(Task* task);
// Mode 2 on level 35: puts the cart on the start grid and seats player 1 on the eleventh frame.
void CartRaceStartPlace(Task* task);
// Keeps a position off the act's course posts (level 35 acts 0-5 only) and updates NearestPostDistance.
void CartKeepOffPosts(VECTOR* position);

// A race course post.
struct CartPost {
    float x, y, z;
    float sideX;
    float unused;
    float sideZ;
};
// The act's posts, ended by a post whose x is 0 (null outside acts 0-5).
const CartPost* GetCartPosts(int32_t act);
// The act's start grid: position and angles.
struct CartStartGrid {
    VECTOR position;
    ANGLE3 angle;
};
const CartStartGrid& GetCartStartGrid(int32_t act);
