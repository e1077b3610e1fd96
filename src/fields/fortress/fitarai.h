// The fortress inside's panel game "O TARAI": six sinking floor panels, each showing a glyph, must be
// stepped on in the glyph order 0, 1, 1, 2, 3, 4. A correct panel stays down with a sparkle; a wrong one
// drops a wash tub on player 1's head in one of three ways, after which the panels rise and their glyphs
// are shuffled again. The sixth correct panel sets story flag 40 (the egg doors of variant 3) and sound 12
// plays 40 frames later.
//
// Determinism: game thread only; the shuffle and the tubs draw from the game's generator.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kFIPanels = 6;
inline constexpr int32_t kFIFlagPanelsSolved = 40;

// The game's modes and the panels'.
enum : uint8_t {
    FITaraiPlay = 1,
    FITaraiDropTub = 2,
    FITaraiTubFalling = 3,
    FITaraiTubDone = 4,
    FITaraiReset = 5,
    FITaraiResetWait = 6,
    FITaraiSolved = 7,
    FITaraiFinished = 21,
};
enum : uint8_t {
    FIPanelUp = 0,
    FIPanelSinking = 9,
    FIPanelRising = 10,
    FIPanelRisen = 11,
    FIPanelDown = 12,
    FIPanelChecked = 13,
};

// "O TARAI": the loader (land, shuffle, panels) and the game exec.
void ObjectTarai(Task* task);
void TaraiExec(Task* task);
// The panel task exec (children of the game) and the tubs' execs.
void FITaraiPanelExec(Task* task);
void FITubAExec(Task* task);
void FITubBExec(Task* task);
void FITubCExec(Task* task);

// The game's correct-panel count and the glyph panel k shows (0-4).
int32_t FITaraiProgress(const Task* game);
int32_t FITaraiPanelGlyph(int32_t k);
// The game's panel k (null when it has none).
Task* FITaraiPanel(const Task* game, int32_t k);
