// The OKKAVAN battle's movement helpers: turning a 16-bit angle toward a target, moving a point toward a
// goal, flying along the heading toward a goal, smooth spline paths through up to 16 points, stepping a
// motion's frame, the machine's two muzzle points, and the matrices of every node of a posed model.
//
// Pure arithmetic on the caller's records (the node matrices use the matrix stack and leave it as they
// found it); no random numbers, no clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct OkkavanExtraWork;
struct TaskWork;

inline constexpr int32_t kOkkavanPathMaxPoints = 16;

// A spline path: the point arrays are the caller's; the knots and the second derivatives (over 6) are
// written by OkkavanPathInit.
struct OkkavanPath {
    const float* x;
    const float* y;
    const float* z;
    float* knots;
    float* d2x;
    float* d2y;
    float* d2z;
    int32_t count;
};

// A path with its own storage for up to 16 points.
struct OkkavanPathStore {
    float x[kOkkavanPathMaxPoints], y[kOkkavanPathMaxPoints], z[kOkkavanPathMaxPoints];
    float knots[kOkkavanPathMaxPoints];
    float d2x[kOkkavanPathMaxPoints], d2y[kOkkavanPathMaxPoints], d2z[kOkkavanPathMaxPoints];
    OkkavanPath path;
};

// Angle a moved toward b by at most `step` the shorter way (b itself when within step); 16 bits.
int32_t OkkavanAdjustAngle(int32_t a, int32_t b, int32_t step);
// The point moved toward the goal by `distance`; 1 (and the point on the goal) when it was within reach.
int32_t OkkavanMoveToward(const VECTOR* goal, VECTOR* point, float distance);
// Turns the work's angles X and Y toward the goal by at most `turn`, then moves along the new heading by
// `speed` (the velocity is stored in the extra work); 1 when less than `speed` is left to the goal.
int32_t OkkavanFlyToward(OkkavanExtraWork* extra, TaskWork* work, const VECTOR* goal, int32_t turn,
                         float speed);

// Prepares the path's knots (chord length, 0 to 1) and spline. False, leaving the path unusable, for a
// count of 0 or above 16.
bool OkkavanPathInit(OkkavanPath* path);
// The point at t (0 = first point, 1 = last). Nothing for a path of no points.
void OkkavanPathEval(const OkkavanPath* path, float t, VECTOR* out);
// Fills the store with `count` points and prepares it; false when the count is refused.
bool OkkavanPathSet(OkkavanPathStore* store, const VECTOR* points, int32_t count);

// Frame += speed; 1 (frame held at the last frame) once it reaches the motion's last frame.
int32_t OkkavanMotionStep(OkkavanExtraWork* extra);
// Frame -= speed; 1 (frame 0) once it reaches 0.
int32_t OkkavanMotionStepBack(OkkavanExtraWork* extra);

// The front and rear muzzle points of the machine for the work's pose.
void OkkavanFrontPoint(VECTOR* out, const TaskWork* work);
void OkkavanRearPoint(VECTOR* out, const TaskWork* work);

// Writes the matrix of every node of the tree, depth first, posed under the current matrix; at most
// `capacity` matrices. Returns the number written.
int32_t OkkavanStoreNodeMatrices(const OBJECT* object, MATRIX* out, int32_t capacity);

// Angle units from radians as the battle converts them (65536 / 6.283184, truncated toward 0).
int32_t OkkavanAngleOf(float radians);
// The angles X and Y of a work turned toward its velocity by at most `step` each.
void OkkavanFollowVelocity(TaskWork* work, const VECTOR& velocity, int32_t step);
