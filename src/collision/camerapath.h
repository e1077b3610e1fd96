// The path camera: a camera function that rides a path record near player 1, a set distance behind the
// point of the path nearest to the player, and looks at the player. The camera path tags name the
// record it rides (PathCameraParams, one per variant) in CameraWork and install the function at the
// pushed level. Game thread only; nothing reads the clock.
#pragma once

#include <cstdint>

struct CameraParam;
struct PathRecord;

// One variant of the path camera. The tags write the path when they engage and read first and tail;
// the rest belongs to the camera.
struct PathCameraParams {
    const PathRecord* path = nullptr;
    int32_t first = 0;   // first point of the path the tags look at
    int32_t tail = 0;    // points at the path's end the tags ignore
    float behind = 0.0f; // distance along the path the camera keeps behind the player's nearest point
    float height = 0.0f; // how far above the path the camera rides
    float rate = 0.0f;   // share of the way to its place the camera moves each frame
};

inline constexpr int32_t kPathCameraVariants = 10;

// Variant v (0 to 9), or null outside.
PathCameraParams* GetPathCameraParams(int32_t v);

// Status bits the path camera keeps in CameraWork's status byte (subState); all clear on its first frame
// and while the player is alongside the path.
enum : uint8_t {
    PathCameraAtEnd = 0x1,   // the player is off an end of an open path (its nearest position is the end)
    PathCameraAtFirst = 0x2, // that end is the first point
    PathCameraAtLast = 0x4,  // that end is the last point
    PathCameraStatusMask = 0x7,
};

// The function the camera tags install (CameraSetFunc at level 2, pose kind 0: it writes the camera
// task's pose itself). Nothing without a parameter record, a path or player 1.
void CameraPathFollowFunc(CameraParam* param);
