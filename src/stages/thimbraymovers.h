// Level 2's moving objects, plants and birds: the trampoline "O POLINE", the hopping ball "O BALL", the
// weather vane "O KAZAMI", the turning fences, blades and flower, the twin turner "O HASIE", the gate
// "O GATE", the animated tree "O TREEM" and swaying "O YURE", the dandelion "O_TANPOPO", the puff plant
// "O POPO" and the eagle "O WASI". Random values come from the game generator. Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// "O POLINE", the trampoline mushroom (loader and exec): a player over its pad loads it; pressing into it
// bounces the player up at 3, and each landing back on it without touching the ground first at 5, then 7
// (BouncePlayerType types 1, 2 and 3). Player 0 takes it over from player 1.
enum : uint8_t {
    TrampolineStart = 0,
    TrampolineWaiting = 1,
    TrampolinePressed = 3,
    TrampolineSpringing = 4,
    TrampolineInAir = 5,
};
void TrampolineExec(Task* task);
void TrampolineWaitPlayer(Task* task);
// 1 when the trampoline went back to idle (its player is gone, or player 0 takes over from player 1).
int32_t TrampolineCheckOther(Task* task);
void TrampolineLoad(TaskWork* work);
void TrampolineBounce(TaskWork* work);
void TrampolineAirborne(TaskWork* work);
void DrawTrampoline(Task* task);
void HoppingBallExec(Task* task);
void WeatherVaneExec(Task* task);
void InitTurningFence(Task* task);
void InitTurningBladeA(Task* task);
void InitTurningBladeB(Task* task);
void InitTurningFlower(Task* task);
void TwinTurnerExec(Task* task);
void TurningGateExec(Task* task);
void AnimatedTreeExec(Task* task);
void SwayingObjectExec(Task* task);
void DandelionExec(Task* task);
void PuffPlantExec(Task* task);
void EagleExec(Task* task);
