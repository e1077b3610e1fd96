// Thimbray's breakable objects: "O BROCU", cubes of three sizes that break when hit hard (or, for
// character 6, when their charge of dynamite goes off), every cube of the same break id with them; and
// "O BROOBJ", a spinning object that breaks when hit. Both leave for the act and burst into pieces that
// fly, spin and fade for 300 frames. Random values come from the game generator.
#pragma once
#include <cstdint>

struct Task;

// "O BROCU": scale x the size (0 large, 1 middle, 2 small), scale y the dynamite id (character 6),
// scale z the break id (an id outside the broken-flag table shares no flag).
void InitBreakableCube(Task* task);
void BreakableCubeExec(Task* task);
void DrawBreakableCube(Task* task);
void CubeSolidChildExec(Task* task);

// "O BROOBJ": scale x the spin in degrees per frame.
void InitBreakableSpinner(Task* task);
void BreakableSpinnerExec(Task* task);
void DrawBreakableSpinner(Task* task);

// The break task (TaskWork and MotionWork, level 3) and its pieces.
void BreakPiecesExec(Task* task);
void BreakPieceInit(Task* task);
void BreakPieceExec(Task* task);
void DrawBreakPiece(Task* task);

// The lowest player speed at which a cube's hit test runs.
inline constexpr float kCubeBreakSpeed = 1.2f;
