// Rail cameras: path tags that, while player 1 runs along a stretch of track, take the camera onto a rail
// laid along the stretch, a little ahead of the player and looking back at a point behind it, rising and
// sinking with the player's offset from the rail, easing toward each new place and kept out of walls.
// The path-tag manager starts them from the stages' path lists (the path in user0, the level/act key in
// value); each deletes itself when the act changes, without giving the camera back.
//
// Two variants share the parameter records: the spline variant builds a dense table of samples from the
// path points while the player is near the stretch (levels 1, 4, 7 and 9, each with its own step, search
// window and limit on live tables), the point variant works on the path points directly (level 10).
// Game thread only; the game heap supplies the work and tables; nothing reads the clock.
#pragma once

#include <cstdint>

struct Task;

// The routines the path lists name: each stores its parameter record in the tag and runs the set-up.
void SplineCameraTag1A(Task* task);
void SplineCameraTag1B(Task* task);
void SplineCameraTag4A(Task* task);
void SplineCameraTag4B(Task* task);
void SplineCameraTag4C(Task* task);
void SplineCameraTag4D(Task* task);
void SplineCameraTag4E(Task* task);
void SplineCameraTag7(Task* task);
void SplineCameraTag9(Task* task);
void PointCameraTag10(Task* task);

// The number of spline tables alive for the copy of level 1, 4, 7 or 9 (0 for any other level).
int32_t GetRailCameraLiveTables(int32_t level);
// Forgets every copy's live tables: the stage start calls it, since the pool's re-initialisation runs
// no destructor.
void ResetRailCameraTables();
