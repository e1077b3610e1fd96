// The city's path guide: a story step shows player 1 the way. Once the player comes within 100 of the
// path's start, player 1 is held for 120 frames while the camera looks along the path and a glowing light
// flies along a smooth curve through the path's control points and vanishes near its end. One guide per
// act: a second start while the guide's manager exists does nothing.
//
// Determinism: game thread only; no randomness.
#pragma once
#include <cstdint>

struct Task;
struct VECTOR;

inline constexpr int32_t kPathGuidePaths = 6;

// Starts the guide of path 0-5 (another number does nothing) unless a guide is running.
void StartPathGuide(int32_t path);
// Whether a guide manager exists.
bool PathGuideRunning();

// The manager's mode (0 building the curve, 1 waiting for the player, 2 the camera shot, 3 idle), or -1
// without one; the live guide light, or null.
int32_t PathGuideMode();
Task* PathGuideLight();

// Resamples control points as a uniform cubic B-spline, 20 records a segment, the ends held by
// repeating the first and last points; the number of records written (at most capacity).
int32_t BuildPathGuideCurve(const VECTOR* points, int32_t count, VECTOR* out, int32_t capacity);
