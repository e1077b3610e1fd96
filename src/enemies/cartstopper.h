// "O CART STOPPER" of level 3: it ends a cart ride. The first contact of a player's body while player 1
// rides a cart takes the cart over (the cart ride's stopped state); the stopper pulls it into its seat
// (1 unit and at most 10 degrees per axis a frame), plays its animation carrying the cart with its seat
// node, and then throws the player out of the seat. A player on foot leaves it waiting. Its seat is a
// dynamic land node that follows the animation. Also the matrix helpers that turn by three angles in
// Z, Y, X order skipping zero angles. No random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct CollisionShape;

// The stopper's states.
enum : int32_t {
    StopperWaiting = 0,
    StopperPulling = 1,
    StopperAnimating = 2,
    StopperReleasing = 3,
    StopperDone = 4,
};

// The stopper's data of the stage: its animation and texture list, its collision shape, the seat node's
// template (the land part), the player-near radius (the loader makes it twice the static model's radius)
// and the static model.
struct CartStopperData {
    ACTION* action;
    TEXLIST* texList;
    const CollisionShape* shapes;
    int32_t shapeCount;
    const OBJECT* seatTemplate;
    float nearRadius;
    const OBJECT* staticObject;
};

// The second work record, in the order the stopper keeps it.
struct CartStopperWork {
    int32_t state;
    float frame;
    float nextFrame;
    float frameSpeed;
    float lastFrame;
    ACTION* action;
    TEXLIST* texList;
    const CollisionShape* shapes;
    VECTOR seat; // the seat node's world position at the current frame
    float nearRadius;
    const OBJECT* staticObject;
    Task* heldCart;
};

// The object list's loader: sets the near radius and completes the task from its info record (second
// work, exec, display, destructor, then the set-up). A task without work is deleted.
void LoadCartStopper(Task* task);
// The set-up from the data: the land node (the task is deleted without one), the collision, the seat at
// frame 0, the land node entered with attribute 0x8000001, the third work cleared, state 0.
void CartStopperSetUp(Task* task, void* data);
void CartStopperExec(Task* task);
void DrawCartStopper(Task* task);
// The destructor: the land node leaves the land.
void ReleaseCartStopper(Task* task);
// The seat node's world position with the animation at the frame.
void GetCartStopperSeat(VECTOR* out, const TaskWork* work, const ACTION* action, float frame);
// The stopper's record, or null for another task.
CartStopperWork* GetCartStopperWork(const Task* task);

// Turns the angle toward the target: by 1820 when the signed 16-bit difference is larger than that
// (returns 0), else onto it (returns 1).
int32_t TurnAngleWithLimit(int32_t* angle, int32_t target);

// The current matrix turned by angles z, y, x in that order, each skipped when 0.
void RotateAnglesZYX(const ANGLE3* angles);
void hxRotateXIfNonZero(int32_t angle);
void hxRotateZIfNonZero(int32_t angle);
