// Level 8's rope bridge ("TURIBASI 1"), which breaks when something heavy strikes it; the icicle that
// character 0 grabs and swings on ("O ICICLE"); and the runners of the lower snowboard slope: pieces that
// slide down ten fixed paths beside player 0 (A1-A5 from y -11675.515 down, B1-B5 from -13561.108), the B
// runners taking turns, each on its own frame of a 15-frame cycle, to drop ice chunks that crash onto the
// slope. Random values come from the game generator; no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The rope bridge: a segmented land object; subMode its state (0 whole, 1 struck, 2 broken), value the
// frames since it broke.
enum : uint8_t { kRopeBridgeWhole = 0, kRopeBridgeStruck = 1, kRopeBridgeBroken = 2 };
inline constexpr uint32_t kRopeBridgeRecover = 201;
void RopeBridgeLoad(Task* task);
void RopeBridgeExec(Task* task);

// The gripping icicle.
void IcicleGripLoad(Task* task);
void IcicleGripExec(Task* task);
void IcicleGripDisplay(Task* task);

// The runners. RunnerPathTag is path A1's tag routine: RunnerCounter := 1, the task becomes the starter.
extern int32_t RunnerCounter;
inline constexpr float kRunnerStartA = -11675.515f, kRunnerStartB = -13561.108f;
inline constexpr int32_t kRunnersPerGroup = 5;
void RunnerPathTag(Task* task);
void RunnerStarterA(Task* task);
void RunnerStarterB(Task* task);
// A runner (TaskWork): mode 0 until its first frame has placed it, value its row (0-9: A1-A5, B1-B5),
// user0.f its distance along its path.
void RunnerExec(Task* task);
void RunnerDisplay(Task* task);
void FallingChunkExec(Task* task);
void FallingChunkDisplay(Task* task);
void ImpactExec(Task* task);
void ImpactBurstExec(Task* task);
void TrailPuffExec(Task* task);
// Live runners (level 3 tasks with RunnerExec).
int32_t CountRunners();
