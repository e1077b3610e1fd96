// The board ride shared by the characters that ride one: the transitions of the ride, skid, fall, jump,
// trick and crash actions, their movement rows, the lean animation, the rolling sound, the launch off a
// ramp and the trick score. Each rider hands down its action and animation numbers and the few steps
// that differ between riders (sounds, the request check, the trick's pick) in a BoardRider record.
#pragma once

#include <cstdint>

struct TaskWork;
struct MotionWork;
struct PlayerWork;

// The animations of the ride that the lean animation switches between.
struct BoardLeanAnims {
    uint16_t ride;
    uint16_t crouch;
    uint16_t slowRide;
    uint16_t slowerRide;
    uint16_t leanPositive; // the lean for a positive drive
    uint16_t leanNegative; // the lean for a negative drive
};

struct BoardRider {
    uint8_t rideAction;
    uint8_t skidAction;
    uint8_t fallAction;
    uint8_t jumpAction;
    uint8_t trickAction;
    uint8_t crashAction;
    uint16_t skidLeftAnim;
    uint16_t skidRightAnim;
    uint16_t jumpAnim;
    uint16_t fallAnim;
    uint16_t crashAnimA; // a crash into a wall faced at most square on
    uint16_t crashAnimB;
    uint16_t hardLandingAnim;
    uint16_t trickLandAnim;
    BoardLeanAnims lean;
    bool creepAfterTrick;   // a creeping board gets going again after a trick's landing too
    bool trickWaitsOnCrash; // a trick does not land while a crash animation plays
    bool (*grounded)(const TaskWork* work);
    int32_t (*checkRequest)(TaskWork* work, MotionWork* motion, PlayerWork* player);
    // The trick off a ramp, after BoardRampLaunch's work: sets the trick action, launches and picks the
    // trick.
    void (*trickJump)(TaskWork* work, PlayerWork* player);
    void (*jumpSound)(TaskWork* work, bool fromRide);
    void (*landSound)(TaskWork* work);
    void (*hitSound)(TaskWork* work);
    void (*courseCrashSound)(TaskWork* work);
};

// The transitions of the board actions (the request check first).
void BoardRideActions(TaskWork* work, MotionWork* motion, PlayerWork* player, const BoardRider& rider);

// The movement rows: riding on the ground (a wall hit crashes), braking, in the air, and in a trick.
void BoardRideStep(TaskWork* work, MotionWork* motion, PlayerWork* player, const BoardRider& rider);
void BoardBrakeStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
void BoardAirStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
void BoardTrickStep(TaskWork* work, MotionWork* motion, PlayerWork* player, uint16_t trickLandAnim);

// The lean of the ride animations toward the turn, the slow rides and the crouch.
void BoardLeanAnim(TaskWork* work, MotionWork* motion, PlayerWork* player, const BoardLeanAnims& anims);
// The rolling sound by the surface, at walking speed or faster.
void BoardRollSound(TaskWork* work, PlayerWork* player);
// Adds a trick's points in the board mini-game (1), else nothing (0).
int32_t BoardTrickScore(int32_t points);
// The launch along the ramp stood on (its local launch vector rises by `lift`): the player's angles and push.
void BoardRampLaunch(TaskWork* work, PlayerWork* player, float lift);
