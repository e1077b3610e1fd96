// Path tags: the tasks a path record names as its routine (the path-tag manager starts one per record at
// every act start, with the path in user0 and the level/act key in value; objects make their own as child
// tasks over paths they build). Catch tags hand player 1 or 2 to one of the player core's path actions
// when it touches a point of the path; camera tags switch to the path camera while a player is near the
// path and hand the camera back when it leaves. Every tag deletes itself when the level/act key changes.
// Game thread only; nothing reads the clock.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;

// Catch tags. Nearest: box margin and touch radius 40, points 0 .. count-2, re-arm 60 frames, path action
// 26 from the nearest path position. Point: 10, all points, 30 frames, action 29 from the touched point.
// Move: 5 (10 and a box 5 wider on x and z for character 7), all points, 60 frames, action 31 from the
// touched point with the tag's angles (the player then faces 0x4000 - angle y).
void PathTagCatchPlayerNearest(Task* task);
void PathTagCatchPlayer(Task* task);
void PathTagCatchPlayerMove(Task* task);

// Camera tags of variants 0 to 6 and 9 (collision/camerapath.h); each sets its variant and runs the set-up.
void PathCameraTag0(Task* task);
void PathCameraTag1(Task* task);
void PathCameraTag2(Task* task);
void PathCameraTag3(Task* task);
void PathCameraTag4(Task* task);
void PathCameraTag5(Task* task);
void PathCameraTag6(Task* task);
void PathCameraTag9(Task* task);
// The set-up (the variant in subMode) and the exec it installs.
void PathCameraTagSetup(Task* task);
void PathCameraTagExec(Task* task);

// The squared distance, each difference and the sum in single precision.
float DistanceSq(const VECTOR* a, const VECTOR* b);
