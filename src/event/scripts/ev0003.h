// Event 0x003's own task: Kipo's biplane flying a recorded curve with two barrel rolls, trailing smoke,
// until it ends its flight by itself. One plane at a time, kept in the event's plane slot. Its TaskWork
// holds the mode, the smoke counter (userWord), the propeller frame, the curve position s and the body
// frame (scale x, y, z), pitch, yaw and roll (angle), the position and the previous curve point (user0,
// user1). Game thread only; no clock.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;

// The plane's modes (its TaskWork mode byte).
enum : uint8_t {
    PlaneFlying = 0,
    PlaneFinished = 1, // neither moved nor drawn any more
};

inline constexpr int32_t kPlaneCurvePoints = 54;
inline constexpr float kPlaneCurveStep = 0.09f;
inline constexpr int32_t kPlaneYaw = 48418;

// The curve's 2D point (u along the flight, v the height).
struct PlaneCurvePoint {
    float u, v;
};
// The flight curve of the scene data.
extern const PlaneCurvePoint ev0003_FlightCurve[kPlaneCurvePoints];

// Creates the plane (flags 2, level 5) in the slot; nothing when no task could be had.
void ev0003_CreatePlane();
// Deletes the plane (deferred) and empties the slot.
void ev0003_DeletePlane();
void ev0003_PlaneInit(Task* task);
void ev0003_PlaneExec(Task* task);
void ev0003_PlaneDisplay(Task* task);
// The point at t (0..1) of the segment from points[1] to points[2] of four consecutive curve points.
void ev0003_CurvePoint(const PlaneCurvePoint* points, PlaneCurvePoint* out, float t);
// The world position of a curve point.
void ev0003_CurveToWorld(VECTOR* out, const PlaneCurvePoint* point);
// The plane's task, or null.
Task* ev0003_GetPlane();
