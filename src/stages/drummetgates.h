// Level 10's automatic sliding gates: "O DOUBLE_GATE" (two pairs of leaves along its z axis, at its SET
// place) and "O GATE_G" to "O GATE_A" (one pair along x, each at a fixed place of the level). The leaves
// slide apart while the nearest player is in the passage and close again after it, speeding up and
// braking on the way; "O GATE_D" opens on switch 0 instead. Every gate stays shut for character 6. Game
// thread only; nothing random.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The gates in their table's order.
enum : int32_t { GateDouble = 0, GateG, GateF, GateE, GateD, GateC, GateB, GateA, GateKinds };
enum : uint8_t { kGateSetUp = 0, kGateWorking = 1, kGateShut = 2 };
inline constexpr float kGatePassage = 80.0f;
inline constexpr int32_t kGateDSwitch = 0;

// A gate's numbers: the widest opening, the speed-up threshold of the opening side and the braking
// threshold of the closing side.
struct GateForm {
    float maxOpening, speedUpBelow, brakeAbove;
};
const GateForm& GetGateForm(int32_t gate);
// A single gate's fixed place (angle y 0); the double gate keeps its SET place.
VECTOR GetGatePlace(int32_t gate);

// One working step of the leaves: speed and opening after a frame in which the passage was (not) taken.
void GateLeafStep(int32_t gate, bool near, float* speed, float* opening);

// The object-list routines and execs.
void DoubleGateExec(Task* task);
void GateGExec(Task* task);
void GateFExec(Task* task);
void GateEExec(Task* task);
void GateDExec(Task* task);
void GateCExec(Task* task);
void GateBExec(Task* task);
void GateAExec(Task* task);
// The opening of a gate task (0 .. its maximum).
float GetGateOpening(const Task* task);
