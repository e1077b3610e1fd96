// The fortress inside's props and small movers: "O CONTAINER" and "O HALLDUCT" (drawn only), the ball
// "O KUROTAMA" that player 1 can carry (gone 1800 frames after it was put down), character 6's booster
// "O BOOSTER" (story flag 393), the patrol robot "O W ROBO" (param 0 the range, 1 the speed, 2 the
// animation speed) and the cleaning robot "O OSOUJI" that drives a rounded rectangle (param 0 the width,
// 1 the corner radius, 2 the length, the Y angle its heading).
//
// Determinism: game thread only; the dust puffs draw from the game's generator.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kFIFlagBooster = 393;

enum : uint8_t {
    FIRoboWalking = 0,
    FIRoboPausing = 1,
    FIRoboLooking = 2,
    FIRoboTurning = 3,
    FIRoboResting = 4
};
enum : uint8_t { FIOsoujiSetUp = 0, FIOsoujiDriving = 1, FIOsoujiWorking = 2 };
enum : uint8_t { FIBallSetup = 0, FIBallLying = 1, FIBallCarried = 2 };
// The ball's sub-mode: carried at least once, or never (a carried ball's idle count runs out).
enum : uint8_t { kFIBallWasCarried = 0, kFIBallNeverCarried = 1 };
// The booster's modes: set up on the first frame, then standing.
enum : uint8_t { kFIBoosterSetUp = 0, kFIBoosterStanding = 1 };

void ObjectContainer(Task* task);
void ObjectHallDuct(Task* task);
void ObjectKurotama(Task* task);
void ObjectBooster(Task* task);
void ObjectWRobo(Task* task);
void ObjectOsouji(Task* task);

// The cleaning robot's segment (0-7) and the length of its corner segments.
int32_t FIOsoujiSegment(const Task* task);
float FIOsoujiCornerLength(const Task* task);
