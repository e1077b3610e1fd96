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
    kTrampolineStart = 0,
    kTrampolineWaiting = 1,
    kTrampolinePressed = 3,
    kTrampolineSpringing = 4,
    kTrampolineInAir = 5,
};
void TrampolineExec(Task* task);
void TrampolineWaitPlayer(Task* task);
// 1 when the trampoline went back to idle (its player is gone, or player 0 takes over from player 1).
int32_t TrampolineCheckOther(Task* task);
void TrampolineLoad(TaskWork* work);
void TrampolineBounce(TaskWork* work);
void TrampolineAirborne(TaskWork* work);
void DrawTrampoline(Task* task);
// "O BALL": a ball that starts hopping when a player comes within 70, hops scale x times with growing
// strides, then rolls away and is gone 100 frames later.
void HoppingBallExec(Task* task);
void UpdateBallHop(Task* task);
void DrawHoppingBall(Task* task);
// "O KAZAMI": a weather vane whose propeller turns at scale x and which turns to a random heading every
// 101 frames, faster the farther it has to go.
void WeatherVaneExec(Task* task);
void DrawWeatherVane(Task* task);
// "O SAKUC", "O HANEA", "O HANEB", "O BIGFLO": the loaders of the turning parts (spin scale x degrees per
// frame while in view), their exec and draw.
void InitTurningFence(Task* task);
void InitTurningBladeA(Task* task);
void InitTurningBladeB(Task* task);
void InitTurningFlower(Task* task);
void TurningPartExec(Task* task);
void DrawTurningPart(Task* task);
// "O HASIE" (two parts turning about Y) and "O GATE" (two about Y at scale x, one about Z at scale y).
void TwinTurnerExec(Task* task);
void DrawTwinTurner(Task* task);
void TurningGateExec(Task* task);
void DrawTurningGate(Task* task);
// "O TREEM" and "O YURE": their motion frame grows by scale x and wraps at the motion's frame count.
void AnimatedTreeExec(Task* task);
void DrawAnimatedTree(Task* task);
void SwayingObjectExec(Task* task);
void DrawSwayingObject(Task* task);
// "O_TANPOPO": a dandelion with 13 head seeds that fast players knock off; it sheds free seeds with
// probability seed count x 0.0009 a frame, which drift on the wind.
void DandelionExec(Task* task);
void DrawDandelion(Task* task);
void SetDandelionHeadOffset(TaskWork* work);
void DandelionHeadSeedExec(Task* task);
void FreeSeedExec(Task* task);
void DrawSeed(Task* task);
// "O POPO": a stem with two puffs that face the camera.
void PuffPlantExec(Task* task);
void DrawPuffPlant(Task* task);
// "O WASI": the eagle circling its home (flight routines in stages/thimbraybirds.h).
void EagleExec(Task* task);
void EagleSteer(Task* task);
void DrawEagle(Task* task);
