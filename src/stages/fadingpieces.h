// The flying pieces a broken object bursts into: child tasks with a TaskWork (user0 the piece's model,
// userWord its frame counter) and a MotionWork (speed; words 0 and 1 the spins about x and y, word 2 the
// fade). A piece flies up and out, falls, spins, and fades from its 22nd frame. Random values come from the
// game generator, in the order speed x, y, z, spin y, spin x.
#pragma once

struct Task;
struct MODEL;

// Random velocity and spins, fade 0.
void StartFadingPiece(Task* task);
// One frame: position += velocity, velocity y -= 0.1, angles += spins, then the counter or the fade.
void StepFadingPiece(Task* task);
// Draws `model` at the piece with the constant material colour (fade, 0, 0, 0) and the forced attribute
// 0x100000, turned about x then y, queued through the late draw; with `directWhenOpaque` a fade of 1 or
// more draws at once instead.
void DrawFadingPiece(Task* task, MODEL* model, bool directWhenOpaque);
