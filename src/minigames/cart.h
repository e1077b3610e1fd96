// The cart: a placed object that drives by itself, can be boarded by player 1 and is then steered like a
// small kart (level 3's park carts and the cart race of level 35 share it). Its record, the per-character
// handling table, the mode machine with its per-frame order, the ridden control (stick steering, thrust,
// brake, drift and drift boost), the physics and the rider link. Route following and the scripted pieces
// of a ride are in cartpilot.h, drawing, the wreck and the after-image in cartdisplay.h.
//
// Game thread only. No clock: the wreck's spread uses the game generator, everything else follows from
// the pads and the land, so a replay of the same pads drives the same cart.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;

// The cart's modes (its TaskWork mode byte).
enum CartMode : uint8_t {
    kCartModeStart = 0,
    kCartModeUnmanned = 1,
    kCartModeParked = 2,
    kCartModeBoarding = 3,
    kCartModeRidden = 4,
    kCartModeRail = 5,
    kCartModeAutopilot = 6,
    kCartModeWrecked = 7,
    kCartModeStopped = 8,
    kCartModeReleased = 9,
    kCartModeUnlisted = 10, // no step of its own: removed like a finished cart
    kCartModeFinished = 11,
};
// The names the ride operations use for the two stopper modes.
inline constexpr uint8_t CartStateStopped = kCartModeStopped;
inline constexpr uint8_t CartStateReleased = kCartModeReleased;

// CartWork flag bits.
enum : uint32_t {
    kCartFlagUnmanned = 0x01,
    kCartFlagDrifting = 0x02,
    kCartFlagDriftRight = 0x04,
    kCartFlagDriftLeft = 0x08,
    kCartFlagAirborne = 0x10,
    kCartFlagCollisionEntered = 0x20,
    kCartFlagSmokePending = 0x40,
};

inline constexpr int32_t kCartPieces = 10;
inline constexpr uint8_t kCartIdByte = 10; // the TaskWork id byte that marks a cart

// The cart's own record: game heap, the first word of its fourth work record.
struct CartWork {
    uint32_t flags;
    float riderRadius;
    int32_t wheelAngle;
    uint16_t colourTexture;
    int16_t cooldown; // protection frames; in the wreck the wreck frame count
    int16_t boardStep;
    int16_t collisionDelay;
    int16_t driftState; // 0 normal, 1 starting, 2 entering, 3 drifting
    int16_t driftCount;
    int32_t driftRate;
    uint8_t alive;
    int32_t bodyRoll;
    int32_t bodyTilt;
    int32_t railIndex;
    float hover;
    float hoverPhase;
    int32_t smokeTimer;
    int32_t dustTimer;
    float groundY;
    VECTOR velocity;
    ANGLE3 groundAngles;
    float topSpeed;
    VECTOR thrust;
    float slopePush;
    float gravity;
    float slopePushZ;
    float boost;
    int32_t chaseOff;
    uint8_t routePoint;
    uint8_t route; // 1-based; 0 none
    uint8_t searchRoute;
    uint8_t searchPoint;
    VECTOR lastPos;
    uint8_t variant;
    uint8_t startCount;
    uint16_t riderFlags;
    uint8_t pieceSettled[kCartPieces];
    VECTOR piecePos[kCartPieces];
    VECTOR pieceVel[kCartPieces];
    ANGLE3 pieceAngle[kCartPieces];
    ANGLE3 pieceSpin[kCartPieces];
    VECTOR boardVel;
    ANGLE3 boardTurn;
    uint32_t age;
};

// One row of the handling table.
struct CartParams {
    float topMax;
    float topMin;
    float slope;
    float gravity;
    float rideHeight;
    float grip;
    float thrust;
    float brake;
    float friction;
    int32_t alive;
    float steer;
};

// The row of a character (0-7; others use row 0). Row 0's ride height is the one InitCartRide set.
CartParams GetCartParams(int32_t character);

// The cart being processed: every cart routine sets it from its task first.
extern CartWork* CurrentCartWork;

// A cart task's record, or null.
CartWork* CartWorkOf(const Task* cart);

// Exec of "E CART" (level 3) and "E Cart" (level 35): the mode machine.
void CartExec(Task* task);
// The rider is seated: saves player 1's radius, gives it the cart's, records the ridden cart and puts
// the camera on the cart.
void CartBeginRide(Task* task);
// Restores player 1's radius, forgets the ridden cart and on level 3 gives the camera back.
void CartEndRide(Task* task);
// 1 when player 1's wanted heading lies within 45 degrees of the cart's yaw.
int32_t CartIsStickForward(const TaskWork* work);
// Turns a launched cart to face the direction (a ridden cart also tilts back for an upward launch).
void CartSetAnglesFromDir(TaskWork* work, const VECTOR* direction);
// Keeps the land gather range at 2000 for its first 12 frames, then ends (InitCartRide creates it).
void CartLandRangeTask(Task* task);

// The camera function that follows the ridden cart (installed by CartBeginRide and the race intro).
struct CameraParam;
void CartFollowCameraMode(CameraParam* param);

// What the follow camera reads: written by the ridden cart every frame.
struct CartFollowCamera {
    VECTOR position;
    int32_t angleX;
    int32_t yaw;
    int32_t angleZ;
    float airborne;
    const VECTOR* introPath; // intro flight points, or null
    int32_t introLength;
    int32_t introRunning; // cleared by the camera when the intro flight ends
    int32_t introFrame;
};
CartFollowCamera& GetCartFollowCamera();

// A vector of the cart's frame (x side, y up, z forward) in the world, for the cart's angles.
VECTOR CartLocalToWorld(const ANGLE3& angles, const VECTOR& v);

// Internal steps, exposed for the race and the tests.
// The ridden control of one frame (mode 4) for the current cart.
void CartDriveControl(TaskWork* work, CartWork* cart, const CartParams& params);
