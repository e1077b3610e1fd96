// Level 4's moving platforms, all moving ground: the flying platform "O FLYST" shuttling along one axis,
// the sinking step "O STP4S", the fixed step "O STP4T", the blinking panel "O JAMER", the escalators
// "O Escalator1" and "O Escalator2" with scrolling steps, and the turning foothold "O TurnAsi" that
// catches a running player 0, spins and throws it off. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The object-list loaders and execs.
void FlyStepExec(Task* task);
void SinkStepExec(Task* task);
void FixedStepInit(Task* task);
void JammerExec(Task* task);
void Escalator1Init(Task* task);
void Escalator2Init(Task* task);
void EscalatorExec(Task* task);
void TurnAsiExec(Task* task);
void TurnAsiSensorExec(Task* task);
// Takes a pool record for the object's moving ground from the template and enters it with attribute
// 0x38000000 (kept in the work's user0 word); 0 when the pool is used up.
int32_t AddStepGround(Task* task, const OBJECT* templateNode);
// The record follows the object; the object's flag 0x100 while a player is within the radius.
void UpdateStepGround(Task* task, float radius);
// Removes and frees the object's moving-ground record.
void FreeStepGround(Task* task);
