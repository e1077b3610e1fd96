// The first table's slot machine: it catches the ball, spins three reels that the player stops with
// three presses of button 0x4, and on a winning line starts that symbol's timed bonus mode through the
// table state and a bonus timer, paying through the ring payout. Game thread only; no clock; the release
// kick draws on the game's generator.
#pragma once
#include <cstdint>

struct Task;

// The reels' symbols by position (16 per turn, 4096 angle units each).
inline constexpr int32_t kSlotReelPositions = 16;
extern const uint8_t SlotReelSymbols[3][kSlotReelPositions];
inline constexpr uint8_t kSlotNoLine = 100;

// The first winning line of reel positions a, b, c (kSlotNoLine when none); its symbol to *symbol.
uint8_t EvaluateSlotLines(int32_t a, int32_t b, int32_t c, uint8_t* symbol);

// "Roll" work flags.
enum : uint16_t {
    SlotWaitFirstPress = 0x100,
    SlotReel1Stops = 0x200,
    SlotReels12Stop = 0x400,
    SlotHolding = 0x800,
    SlotResultPending = 0x1000,
};

// The loader of "Roll".
void LoadSlotMachine(Task* task);

// The machine's state for the head-up checks: reel angle, spinning, winning line and symbol, result timer.
int32_t SlotReelAngle(const Task* slot, int32_t reel);
bool SlotReelSpinning(const Task* slot, int32_t reel);
uint8_t SlotWinningLine(const Task* slot);
uint8_t SlotWinningSymbol(const Task* slot);
int32_t SlotResultTimer(const Task* slot);
// Sets the reels' angles (a fixture's start; the machine must be idle).
void SetSlotReelAngles(Task* slot, int32_t a, int32_t b, int32_t c);
