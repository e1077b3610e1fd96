// The floating plank bridge of level 1's act 0: a root task with two end pieces and 25 planks, each a
// land node of its own with rails, riding on the ripple task's sea heights. Game thread only; no random
// draws, no clock.
#pragma once
#include <cstdint>

struct Task;

// Creates the root task (level 3) at (2803, -1, 365) into the level work block; DestroyFloatingBridge
// destroys it when there is one.
Task* CreateFloatingBridge();
void DestroyFloatingBridge();

// The root's first exec: the end pieces and the planks as its children, the children-freeing destructor.
void InitFloatingBridge(Task* task);
// Within 1500 of the camera: marks the pieces near a player and hidden far from the camera, samples the
// sea at 26 points along the deck into the planks' heights and tilts, holds sound 41 while the sea moves
// (and stops it once it is flat), then runs the pieces.
void FloatingBridgeExec(Task* task);
// A piece's set-up: a land node from the pool (the piece deletes itself when the pool is used up), its
// rails, its exec, display and destructor.
void InitBridgeEnd(Task* task);
void InitBridgePlank(Task* task);
void BridgeEndExec(Task* task);
void BridgePlankExec(Task* task);
void DrawBridgeEnd(Task* task);
void DrawBridgePlank(Task* task);
