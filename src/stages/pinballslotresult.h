// The first table's slot-result show: a screen flash, the winning symbol's pieces appearing one by one
// as their sparkles play, and a model growing in front of the camera; 75 frames, then it ends. Runs only
// on level 9's act 2. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

// Work flags of the show.
enum : uint16_t {
    SlotResultFlash = 0x100,
    SlotResultPieces = 0x200,
    SlotResultGrow = 0x400,
};
inline constexpr uint8_t kSlotResultFrames = 75;

// Makes the show for a winning symbol (0-5); null when no task is free.
Task* StartSlotResult(int32_t symbol);
void SlotResultStart(Task* task);
void SlotResultExec(Task* task);
void DrawSlotResult(Task* task);
void SlotResultSparkle(Task* task);
