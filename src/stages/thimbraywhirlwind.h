// Level 2's whirlwind and what it tears away. Built so far: the display of the flying pieces that
// broken objects scatter, which level 1's rock arch and pier share.
#pragma once
#include <cstdint>

struct Task;

// A piece's mode in which it is no longer shown.
inline constexpr uint8_t kPieceGone = 6;

// The piece display: a piece keeps its part's tree in its TaskWork's user0; it is drawn at its position
// turned about Y, then about X, by its angles. Nothing in mode kPieceGone, without a tree, or while draws
// are skipped.
void DrawObjectRotXY(Task* task);
