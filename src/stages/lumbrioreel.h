// The gaming hall's turning objects: the spinning reel ("O 6SLOT") that pays 4, 3, 2 and 1 rings on its
// four strikes, is no attack target for 60 frames after each, and slows to a stop once spent; and the
// three tubes ("O TUTUA", "O TUTUB", "O TUTUC"), turning moving ground that Brudo clings to while they
// carry him round. Reel work: userByte = strikes left, mode = frames since the last strike (held at
// 60), user0 = spin angle, user1 = spin boost, subMode = lamp picture, userWord = picture counter; SET
// parameter 1 becomes the hop speed, 2 is the spin in degrees a frame, 3 the lamp pitch (-1 once spent);
// the fourth record keeps the hop height. Tube work: user0 = land node, user1 = placed angle (low half)
// and cling angle (high half), flag 0x8000 while Brudo clings, userWord counts frames. The reel's start
// angle draws on the game's generator; no clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct OBJECT;

inline constexpr int32_t kReelStrikes = 4;
inline constexpr int32_t kReelNoTarget = 60;
// Every tube turns by this many angle units a frame.
inline constexpr int32_t kTubeStep = 27;
inline constexpr uint16_t kTubeCling = 0x8000;

void LoadReel(Task* task);
void ReelExec(Task* task);
void ReelDisplay(Task* task);
void ReelDestroy(Task* task);

void LoadTubeA(Task* task);
void LoadTubeB(Task* task);
void LoadTubeC(Task* task);
void TubeExec(Task* task);
void TubeDisplay(Task* task);
// The tube's turn by `step`, its rider's carry and Brudo's cling at `radius` (previous: the land node
// of the last frame, which a clinging player holds).
void TurnLumbrioTube(Task* task, int32_t step, float radius, const OBJECT* previous);
