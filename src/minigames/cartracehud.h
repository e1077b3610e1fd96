// What the cart race shows besides the carts: the race display drawn by the race timer (the time, the
// lap, the lap list against the course record, the difference at each lap and at the finish), the
// retry-or-quit panel of the race end, the placed furniture whose look follows the race ("DIAL", "START
// ROBOT", "GOAL ROBOT", "SIGNBOARD1" to "SIGNBOARD5") and the level's sky. Game thread only; it reads
// the race state and never the clock.
#pragma once

#include <cstdint>

struct Task;

// The race timer's display.
void CartRaceHudDisplay(Task* task);
// The retry-or-quit panel (choice 0 retry, 1 quit).
void CartRaceEndMenuDraw(int32_t choice);
// The furniture's loaders.
void CartDialExec(Task* task);
void CartStartRobotExec(Task* task);
void CartGoalRobotExec(Task* task);
void CartSignboard1Exec(Task* task);
void CartSignboard2Exec(Task* task);
void CartSignboard3Exec(Task* task);
void CartSignboard4Exec(Task* task);
void CartSignboard5Exec(Task* task);
// Level 35's background task: the sky.
void CartRaceSkyExec(Task* task);

// The dial's six texture numbers for a dial value (0-7): number left and right, lamps 1 to 4.
struct CartDialLook {
    uint16_t textures[6];
};
CartDialLook GetCartDialLook(int32_t dial);
// The texture of signboard n (1-5) after `frames` frames of its life.
uint16_t GetCartSignboardPicture(int32_t board, int32_t frames);
