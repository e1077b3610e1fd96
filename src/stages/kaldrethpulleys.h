// Level 5's cable pulleys: the routine of the two cable path records of act 2 (content/kaldreth.h
// GetKaldrethActPaths, in the level/act path table). A pulley waits at the top of its sagging cable; any
// contact starts the ride, which carries player 1 hanging 15.5 below it down the cable at 8 units per frame
// and throws it forward and up at the end, keeping its facing. No random draws, no clock.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;
struct PathRecord;

enum : uint8_t { kPulleySetUp = 0, kPulleyWaiting = 1, kPulleyRiding = 2, kPulleyFinished = 3 };
inline constexpr float kPulleySpeed = 8.0f;
inline constexpr float kPulleyHang = 15.5f;

// TaskWork use: mode, subMode the last segment index, userWord the wheel counter, user1.f the distance
// along the cable, value the level/act key, user0.p the path, scale (sag depth, sag offset, cable length).
void CablePulleyExec(Task* task);
void DrawCablePulleyScene(Task* task);
// Puts the pulley at the distance along the path: position and angles x, z from the sample, angle y from
// the segment's direction.
void PlacePulleyOnPath(TaskWork* work, const PathRecord* path, float distance);
void RidePulley(Task* task);
