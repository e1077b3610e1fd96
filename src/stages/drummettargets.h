// Level 10's target range: "O UP TARGET1", a pop-up stand whose figure rises when player 1 comes within
// its opening range and breaks at one hit; "O Target", a board rolling back and forth along a rail whose
// figure takes three hits (the first two knock off two pieces each) and whose destruction clears the
// stage 30 frames later (not while a mission clear runs); "0 UP TARGET2", a fixed decorative stand.
// Destroyed targets stay destroyed for the act. Game thread only; a figure choice outside 1..3 takes a
// random figure from the game's generator, once at spawn.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// Stand modes.
enum : uint8_t {
    kTargetStandClosed = 0,
    kTargetStandOpening = 1,
    kTargetStandRising = 2,
    kTargetStandUp = 3,
    kTargetStandEmpty = 4
};
// Rolling target (rail) modes.
enum : uint8_t { kRailOut = 0, kRailTurnBack = 1, kRailBack = 2, kRailTurnOut = 3, kRailDestroyed = 4 };
// Board modes: 5 with a figure, 4 once it was destroyed.
enum : uint8_t { kBoardDestroyed = 4, kBoardLive = 5 };
// Figure node states.
enum : uint8_t { kFigureNodeAttached = 0, kFigureNodeFalling = 1, kFigureNodeGone = 2 };

inline constexpr float kStandDefaultRange = 100.0f;
inline constexpr float kStandRiseTop = 30.0f, kStandLidOpen = 0.1f;
inline constexpr int32_t kTargetClearFrames = 30;
inline constexpr int32_t kBurstSteps = 20;

// The figure a stand's parameter 2 picks: 1, 2, 3 give the figure of character 0, 3 or 2 (0, 1, 2 here);
// anything outside 1.0..3.99 a random one of the three.
int32_t PopUpTargetFigure(float parameter);

void PopUpTargetInit(Task* task);
void PopUpTargetExec(Task* task);
void PopUpTargetDisplay(Task* task);
void RollingTargetInit(Task* task);
void RollingTargetExec(Task* task);
void TargetClearCountdown(Task* task);
void TargetBoardExec(Task* task);
void FigureExec(Task* task);
void FigureFall(Task* task);
void FixedTargetInit(Task* task);
void FixedTargetExec(Task* task);

// The position at a fraction of a rolling target's rail.
void RailPoint(const Task* target, float fraction, VECTOR* out);
// Starts the one-shot burst at a position and scale (nothing when the level's pool is missing or full).
void CreateTargetBurst(const VECTOR* position, float scale);

// A stand's or board's figure task, or null.
Task* GetTargetFigure(const Task* owner);
// A figure's hits left.
int32_t GetFigureHits(const Task* figure);
