// Level 6's deck collapse (act 1): once player 0 is past the deck's end (z < 0, above y 100) the land
// of group 4 stops being solid, and 121 frames later a front sweeps the deck at 4 a frame; each land
// piece of group 2 it reaches tilts and drops after its own delay of 1..121 frames, drawn by a task of its
// own, and the deck objects in the swept area sink with it. Game thread only; the delays draw on the
// game's generator.
#pragma once
#include <cstdint>

struct Task;

// Land group bits of the deck: the breakable pieces and the land that holds until the collapse.
inline constexpr uint32_t kDeckPieceGroup = 0x2, kDeckHoldGroup = 0x4;

// The collapse task's modes.
enum : uint8_t {
    kCollapseSetUp = 0,
    kCollapseWaiting = 1,
    kCollapseTriggered = 2,
    kCollapseSweeping = 4,
};
// The falling piece's modes.
enum : uint8_t {
    kPieceSetUp = 0,
    kPieceHeld = 1,
    kPieceArmed = 2,
    kPieceDelayed = 3,
    PieceFalling = 4,
};
inline constexpr int32_t kCollapseWait = 120;
inline constexpr float kCollapseFrontStep = 4.0f;

// Act 1's set-up: group-4 land solid, no front.
void CollapseSetup();
// 1 in act 1 at z >= 0 with x and y at or behind the front, else 0.
int32_t IsInCollapseArea(float x, float y, float z);
// Group-4 land no longer solid; group 2 no longer drawn by the land table.
void CollapseStart();
// The collapse task (a child of the master) and its falling pieces (its children).
void DeckCollapseTask(Task* task);
void FallingDeckExec(Task* task);
void FallingDeckDisplay(Task* task);
