// The gaming hall's walking figures ("O KAIZS", "O KAIZC", "O KAIZB", "O KAIZA"): each walks an ellipse
// about its placed point (SET parameter 1 degrees of phase a frame, parameter 2 the radius, parameter 3
// the stretch along x). An attack from level knocks it flying (three rings, spinning, bouncing) until it
// lands slower than 4.0 or 200 frames have passed; an attack from 5 or more above or below smashes it at
// once; either way it ends as debris and stays gone for the act. Work: mode = WalkingFigureMode, userWord
// = frames (saturating), userByte = variant, user0.p = the figure record, user1 = phase (low half) and
// walking heading (high half), pos = where it is. Random draws on the game's generator; game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

enum WalkingFigureMode : uint8_t { FigureWalking = 0, FigureFlying = 1 };

struct WalkingFigure {
    ANGLE3 flight;
    ANGLE3 spin;
    VECTOR offset;   // from the base point, in the base frame
    VECTOR velocity; // in the base frame
    VECTOR base;
    int32_t baseAngle;
    float frame; // the walking motion's frame
};

inline constexpr float kFigureKeepFlying = 4.0f;
inline constexpr int32_t kFigureLongestFlight = 200;
inline constexpr int32_t kFigureRings = 3;
inline constexpr float kFigureSmashHeight = 5.0f;

void LoadWalkingFigureS(Task* task);
void LoadWalkingFigureC(Task* task);
void LoadWalkingFigureB(Task* task);
void LoadWalkingFigureA(Task* task);
void WalkingFigureExec(Task* task);
void WalkingFigureDisplay(Task* task);
float WalkingFigureLift(const TaskWork* work);
void BreakWalkingFigure(Task* task);
WalkingFigure* GetWalkingFigure(Task* task);
