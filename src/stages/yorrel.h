// Level 8, the snow and ice stage, as a whole: the level master task (the per-act set-up with music and
// ambience; the act changes 0 to 1 and 1 to 2 at their exits; act 0's fall-out; the scripted start of the
// board run in act 2 with the avalanche cut-in, then the descent with its speed kick, its field of view
// by speed and its end point; act 3's land groups by region), the music starter, the chase flag that the
// snowball and the avalanche wait for, and the small tasks of the board run. Game thread only; no random
// draws, no clock.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// The master task's modes (its TaskWork mode byte).
enum : uint8_t {
    kYorrelSetup = 0,
    kYorrelField = 1,       // act 0: the exit and the fall-out
    kYorrelCave = 2,        // act 1: the exit
    kYorrelBoardWait = 3,   // act 2: waiting until the board has been taken
    kYorrelBoardTaken = 4,  // the first auto move and the descent's tasks
    kYorrelFirstMove = 5,   // waiting for the first auto move to end
    kYorrelCutIn = 6,       // the avalanche cut-in, 180 frames
    kYorrelSecondMove = 7,  // waiting for the second auto move to end
    kYorrelDescent = 8,     // the descent under the player's control
    kYorrelDescentDone = 9, // the end point was reached
    kYorrelLakeCave = 10,   // act 3 and above: the land groups
    kYorrelFellOut = 12,    // act 0: player 0 fell out
};

// The master's TaskWork flag bit set once the board has been taken (by the board stand, through the
// game state's level task; at once when act 2 is entered directly).
inline constexpr uint16_t kYorrelBoardTakenFlag = 0x8;

// Cleared when the avalanche is set up; set at the end of the cut-in, or one pass after act 2 is
// entered directly. The snowball and the avalanche wait for it.
extern uint8_t YorrelChaseFlag;
void YorrelSetChaseFlag();

// The level master's exec (the level table's master for level 8).
void YorrelLevelTask(Task* task);

// The per-act set-up and the per-mode steps of the master.
void YorrelActSetup(Task* task);
void YorrelAct0Step(Task* task);
void YorrelAct1Step(Task* task);
void YorrelDescentStep(Task* task);

// The field of view the descent aims at for a forward speed: 12743 + trunc(5461 x signed sqrt(v)),
// v = speed / 7.82 at most 1.
int32_t YorrelViewAngleForSpeed(float forwardSpeed);
// Act 3's land group mask for a point.
uint32_t YorrelLandGroupMask(float x, float y);
// For every entry of the current act's land table whose flags carry bit 29 or 30: land flag bit 0 set
// when its group shares a bit with the mask, else cleared.
void YorrelSetLandDrawGroups(uint32_t mask);

// The music starter: a child whose countdown (its userByte) drops once a frame; on the frame it passes
// 1 it creates the music task, requests the music index kept in its value and frees itself.
void DelayedMusicStart(Task* task);

// The board run's tasks: the speed floor (player 0's and player 1's forward speed at least 4.0 for 102
// frames), the board start of a direct entry into act 2 (the board action and the character's board
// task, then it ends) and the task that sets the chase flag when it is freed on its next pass.
void YorrelSpeedFloor(Task* task);
void YorrelBoardStart(Task* task);
void YorrelChaseFlagLater(Task* task);

// The level's object texture list current, then a pushed matrix moved to the work's position (the caller
// turns it, draws and pops it).
void PushYorrelObjectMatrix(const TaskWork* w);
