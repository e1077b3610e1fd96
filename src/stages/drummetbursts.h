// Level 10's bursting objects: the arm wall "O ARM WALL" and the drum "O DRUM" break under an attack and
// stay gone for the act; the robot shutter "O ROBO SHUTTER" shakes and bursts open once the pursuer's
// first trigger fires, and the robot wall "O ROBO WALL" bursts on the trigger in its rotation x, each
// letting the pursuing robot through, and both come back already broken. Their pieces fly, bounce at
// most three times and rest. Game thread only; random values come from the game's generator.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kBurstMaxBounces = 3;
inline constexpr float kShutterShakeFrames = 28.99f;

// The modes of the shutter and of the robot wall.
enum : uint8_t {
    kRoboShutterSetUp = 0,
    kRoboShutterClosed = 1,
    kRoboShutterShaking = 2,
    kRoboShutterBurst = 3,
    kRoboShutterOpen = 4,
    kRoboWallSetUp = 0,
    kRoboWallWaiting = 1,
    kRoboWallBursting = 2,
    kRoboWallBroken = 3,
};

// Modes of the arm wall, and of a wall piece (flying, turning upright on the floor, resting).
enum ArmWallMode : uint8_t { kArmWallSetUp = 0, kArmWallStanding = 1, kArmWallBroken = 2 };
// Modes of a drum, and of a debris piece (flying, at rest) and an arm wall piece.
enum DrumMode : uint8_t { kDrumSetUp = 0, kDrumStanding = 1, kDrumBroken = 2 };
enum DebrisPieceMode : uint8_t { kDebrisSetUp = 0, kDebrisFlying = 1, kDebrisResting = 2 };
enum ArmWallPieceMode : uint8_t { kArmWallPieceSetUp = 0, kArmWallPieceFlying = 1 };
enum WallPartMode : uint8_t {
    kWallPartSetUp = 0,
    kWallPartFlying = 1,
    kWallPartTurning = 2,
    kWallPartResting = 3
};

void ArmWallExec(Task* task);
void DrumExec(Task* task);
void RoboShutterExec(Task* task);
void RoboWallExec(Task* task);

// The most times any debris piece below the task (a drum, shutter or robot wall) has bounced, and how
// many such pieces it has.
struct BurstPieces {
    int32_t count;
    int32_t mostBounces;
};
BurstPieces GetBurstPieces(const Task* task);
