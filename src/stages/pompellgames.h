// Level 3's two park games. "O BOWLING": the player rolls into ten pins; a fallen pin knocks the pins
// behind it one row a frame, a reward board pays bursts of 8 rings by the front row hit (the head pin 6,
// row 2 4, row 3 2, row 4 1) and a shutter behind the pins rises. "O BALL": a ball the player pushes rolls
// off, glancing from walls, until it slows down or is hit; its shutter rises once pushed (not for
// character 0). Both shutters exist only in act 1. Uses the game generator (pins' tumble, the ball's
// heading when stuck), never the clock.
#pragma once
#include <cstdint>

struct Task;

// The lane's modes.
enum : uint8_t { kLaneSetup = 0, kLaneWaiting = 1, kLaneRolling = 2, kLaneDone = 3 };
// A pin's modes.
enum : uint8_t { kPinSetup = 0, kPinStanding = 1, kPinFlying = 2, kPinSinking = 3 };
// The shutters' modes.
enum : uint8_t {
    kLaneShutterSetup = 0,
    kLaneShutterClosed = 1,
    kLaneShutterWaiting = 2,
    kLaneShutterRising = 3,
    kLaneShutterOpen = 4
};
// The reward board's modes.
enum : uint8_t { kBoardSetup = 0, kBoardIdle = 1, kBoardSpinning = 2, kBoardPaying = 3, kBoardDone = 4 };
// The ball's modes (the ball game parent follows the ball: 2 once pushed, 3 once it stops).
enum : uint8_t { BallSetup = 0, kBallResting = 1, BallRolling = 2, kBallSinking = 3 };

// The lane gives up this many frames after the roll began.
inline constexpr int32_t kLaneRollFrames = 121;
// Rings per burst.
inline constexpr int32_t kRewardBurstRings = 8;

// "O BOWLING": loader and exec (destructor FreeChildTasksStub). Mode 1 waits for player 1 on the ground
// in the lane's box, mode 2 rolls until a pin falls or 121 frames pass; any fallen pin ends the game.
void BowlingExec(Task* task);
// The pins (their bit in the work's value), the lane's shutter and the reward board.
void BowlingPinExec(Task* task);
void DrawBowlingPin(Task* task);
void LaneShutterExec(Task* task);
void DrawLaneShutter(Task* task);
void RewardBoardExec(Task* task);
void DrawRewardBoard(Task* task);
// The board's lamps by the bursts still to come and its timer.
void SetRewardBoardLamps(Task* task);
// The bursts the lane's knocked pins earn (6, 4, 2, 1 or 0); a strike also plays its fanfare.
int32_t CountBowlingReward(Task* task);
// The pins knocked so far (the lane's low 10 bits).
uint32_t GetBowlingPins(const Task* lane);

// "O BALL": loader and exec; the ball's exec, display, roll and drop steps.
void BallGameExec(Task* task);
void BallExec(Task* task);
void DrawBall(Task* task);
void RollBall(Task* task);
void DropBall(Task* task);
