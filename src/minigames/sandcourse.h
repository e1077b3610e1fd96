// The placed objects of the sand-board course besides the common ones: the sand gate (trick points once),
// the sand jump (a ramp of land scenery), rocks, a rocky head and a snake statue (solid land), pillars
// that rise or sink once as the board comes near, small cacti that burst into five pieces, large cacti
// that sway when the board brushes them fast, and the frog whose touch clears the course.
//
// Each loader is the object list's exec at creation: it completes the task from a task-info record
// whose argument names the object's model and collision data; the object list's value picks the
// variant. Every object ranges out at the start of its frame. Placement parameters p1, p2, p3 are the
// work's scale fields; the land objects' scale is 1 for p3 >= 0, else p3 x -0.1. Random draws only in the
// pieces (the game generator); no clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// Loaders (object list entries). Values: land obstacle 0 "SNAKE STATUE", 1 "ROCK", 2 "ROCKY HEAD";
// pillar 0 S, 1 M, 2 L; small cactus 0 A, 1 B; large cactus 0 A, 1 B, 2 C.
void SandGateLoad(Task* task);
void SandJumpInit(Task* task);
void SandLandObstacleLoad(Task* task);
void SandPillarLoad(Task* task);
void SandSmallCactusLoad(Task* task);
void SandLargeCactusLoad(Task* task);
void SandFrogLoad(Task* task);

// The execs the loaders install.
void SandGateExec(Task* task);
void SandLandObstacleExec(Task* task);
void SandPillarExec(Task* task);
void SandSmallCactusExec(Task* task);
void SandCactusPieceExec(Task* task);
// Modes of a cactus piece: flying, fading, gone.
enum SandPieceMode : uint8_t { kSandPieceFlying = 0, kSandPieceFading = 1, kSandPieceGone = 2 };
void SandLargeCactusExec(Task* task);
void SandFrogExec(Task* task);

// The pillars' modes.
enum class SandPillarMode : uint8_t { kWaiting = 0, kMoving = 1, kDone = 2 };

// The sway a touch at forward speed v starts: 5461 (30 degrees) from v >= 1.84 on, else 0.
int32_t SandCactusSwayFor(float forwardSpeed);
