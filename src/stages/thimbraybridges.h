// Thimbray's hanging bridges (enemies/hangingbridge.h): "O TURI1", a plain bridge; "O TURIBR" and
// "O TURIBR2", bridges that break when a player reaches their trigger sphere 100 along the deck: the planks
// fall from segment 40 outward, the rest turns and drops and is gone for the act once its break stage
// passes 100.
#pragma once
#include <cstdint>

struct Task;

// "O TURI1": the first plank table, then the hanging bridge's set-up with its default exec.
void InitHangingBridge(Task* task);
// "O TURIBR" (the first plank table's size and planks on a deck falling toward its far end, through the
// trigger sphere) and "O TURIBR2" (second plank table, the sphere and two slopes); both then run
// BreakingBridgeExec.
void InitBreakingBridge(Task* task);
void InitBreakingBridge2(Task* task);
void BreakingBridgeExec(Task* task);
// "O Q408BR": the bridge that character 6 breaks by shooting its target below the deck's middle: the
// target bursts with an explosion, the deck breaks at two points into flying pieces (children of the
// bridge), turns and drops, and is gone for the act after stage 100. A task without heap room is deleted.
void InitTargetBridge(Task* task);
void TargetBridgeExec(Task* task);
// The falling planks of a breaking bridge, each with a smoke puff.
void CollapseBridgeWithSmoke(Task* task);
// The display after the break: posts and ropes without planks.
void DisplayBrokenBridge(Task* task);

// The break stage (the task's sub-mode): 0 whole, 1 breaking, 2 and on falling.
int32_t GetBridgeBreakStage(const Task* task);
