// Level 2's moving objects, plants and birds: the trampoline "O POLINE", the hopping ball "O BALL", the
// weather vane "O KAZAMI", the turning fences, blades and flower, the twin turner "O HASIE", the gate
// "O GATE", the animated tree "O TREEM" and swaying "O YURE", the dandelion "O_TANPOPO", the puff plant
// "O POPO" and the eagle "O WASI". Random values come from the game generator. Game thread only.
#pragma once

struct Task;

void TrampolineExec(Task* task);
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
