// Level 5's set scenery: scaled fences, the cage, boxes (solid, scaled by the placement), the two trees
// (their one shape scaled here), the scaffold (its own land copy, sized by its largest scale), the four
// hanging bridges "O TURI1"-"O TURI4" on the segmented land bridge, the grass that rustles in act 2, the
// three animated figures and the two sound placeholders "O BLOW" and "O BLOW2". The loaders are declared
// in stages/kaldrethobjects.h. No random draws, no clock.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// The grass's modes; its frame (0 to 14) in user1.f and player 1's last ground speed in scale.x.
enum : uint8_t { KaldrethGrassSetUp = 0, KaldrethGrassRustling = 1 };
inline constexpr int32_t kKaldrethGrassAct = 2;
// "O BLOW": the two counters in user0.f and user1.f.
inline constexpr int32_t kBlowSound = 128;

// The scaffold's dynamic land flags for its size d = m x 36 (m = 1 + its largest placed scale).
uint32_t ScaffoldLandFlags(float d);

void Tree1Exec(Task* task);
void Tree2Exec(Task* task);
void DrawTree1(Task* task);
void DrawTree2(Task* task);
void ScaffoldNearExec(Task* task);
void DrawScaffold(Task* task);
void GrassRustle(Task* task);
void DrawKaldrethGrass(Task* task);
void FigureBExec(Task* task);
void FigureRExec(Task* task);
void FigureGExec(Task* task);
void DrawFigure(Task* task);
