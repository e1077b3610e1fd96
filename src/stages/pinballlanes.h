// The first table's rollover lanes and obstacles: the three lanes whose lamps the flipper triggers shift
// and that pay when all three are lit, the single right lane, the two pop-up obstacles that sink when
// hit, and the wall behind them that shows which are up. Together with the lanes they count the obstacle
// sequence of the slot symbol 2 mode in PinballState's laneStep. Rewards go through the ring payout.
// Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

// "Tuuka" work flags: the lit lamps of lanes 0, 1 and 2.
enum : uint16_t {
    LaneLamp0 = 0x100,
    LaneLamp1 = 0x200,
    LaneLamp2 = 0x400,
    LaneLampsAll = 0x700,
};
inline constexpr int16_t kLaneBlinkFrames = 80;
// PinballState flags of the sunk obstacles.
enum : uint32_t {
    ObstacleLeftSunk = 0x40,
    ObstacleRightSunk = 0x80,
};
inline constexpr int16_t kObstacleSinkFrames = 1500;
inline constexpr float kObstacleTop = 8.0f, kObstacleBottom = -9.0f;

// The loaders of "Tuuka", "RightLane", "ShoogaiL", "ShoogaiR" and "KuroKabe".
void LoadRolloverLanes(Task* task);
void LoadRightLane(Task* task);
void LoadObstacleL(Task* task);
void LoadObstacleR(Task* task);
void LoadObstacleWall(Task* task);

// A lane child of "Tuuka" (0-2); the blink timer.
Task* RolloverLane(Task* lanes, int32_t lane);
int16_t RolloverBlink(const Task* lanes);
// An obstacle's height above its place and its sink timer.
float ObstacleHeight(const Task* obstacle);
int16_t ObstacleSinkTimer(const Task* obstacle);
