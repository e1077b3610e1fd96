// Level 8's snowboard descent: the board stand that starts the run ("O SnowBoard"), the avalanche that
// chases the player down the slope (its wave and front spray, six mist sprites, twenty spray sprites and
// twelve ice chunks, the end launcher at the end of its path) and the snowball of the cut-in with its six
// mist sprites. The wave model's point heights are saved when the avalanche is set up and put back when
// it stops and when it is freed, so a restart finds the models as they were. Random numbers come from the
// game generator; no clock.
#pragma once
#include <cstdint>

struct Task;

// The avalanche's TaskWork flag once it has stopped at the bottom of its path.
inline constexpr uint16_t kAvalancheStopped = 0x100;
// The height at which it stops for good, and the player's height below which it frees itself.
inline constexpr float kAvalancheStopHeight = -3385.0f;
inline constexpr float kAvalancheFreeHeight = -5000.0f;
// The avalanche's TaskWork: mode the frame counter, subMode the wave phase (0-13), userWord the settle
// counter (128, down to 96 once stopped), user0.f the speed, user1.f the speed its children read (5.0
// while it is 0), scale the velocity of this frame.

// "O SnowBoard": the loader (the stand removes itself when the board has been taken already) and the
// exec, which draws the stand, keeps character 0 out of its front space until the board is taken, takes
// the board on a player's touch and afterwards lets the parts spin apart and drop for 51 frames.
void SnowBoardLoad(Task* task);
void SnowBoardExec(Task* task);

// The avalanche set-up (a level-3 task of the master): builds the avalanche, its children, the end
// launcher and the snowball, then waits as the avalanche.
void AvalancheSetup(Task* task);
void AvalancheWait(Task* task);
void AvalancheExec(Task* task);
void AvalancheDisplay(Task* task);
void AvalancheDestructor(Task* task);

// The children.
void AvalancheMistExec(Task* task);
void AvalancheMistDisplay(Task* task);
void AvalancheSprayLaunch(Task* task);
void AvalancheSprayExec(Task* task);
void AvalancheSprayDisplay(Task* task);
void AvalancheChunkLaunch(Task* task);
void AvalancheChunkExec(Task* task);
void AvalancheChunkDisplay(Task* task);
void DescentLauncherExec(Task* task);

// The snowball of the cut-in (named apart from the snowman enemy's snowball).
void AvalancheSnowballExec(Task* task);
void AvalancheSnowballDisplay(Task* task);

// The wave model's offsets per phase (the table the nine groups step through).
inline constexpr int32_t kWavePhases = 14;
inline constexpr float kWaveOffsets[kWavePhases] = {-15, -14, -12, -9, -5, -2, 0, 1, 0, -2, -5, -9, -12, -14};
