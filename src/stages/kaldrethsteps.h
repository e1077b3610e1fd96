// Level 5's breaking steps "O BREAKSTEP" and "O BREAKSTEP2": rows of loose stone blocks. The placed
// object (first parameter the number of assemblies, second the rows of each, both truncated and clamped to
// 1..50) owns its assemblies, 20 x rows apart along -z; each assembly owns 4 blocks a row. A touched block
// shakes for half a second and falls tumbling; the fall spreads to each neighbour 9 frames after it
// starts, within the assembly only. Random values come from the game generator (StageRandomUnit).
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

enum : uint8_t { kStepBlockSetUp = 0, kStepBlockActive = 1, kStepBlockGone = 2 };
enum : uint8_t { kStepBlockIntact = 0, kStepBlockShaking = 1, kStepBlockFalling = 2 };
inline constexpr int32_t kStepColumns = 4;
inline constexpr int32_t kStepMaxCount = 50;

// A block's motion record (game heap, in the block's TaskWork user0.p).
struct StepBlockMotion {
    VECTOR velocity;
    float spinX, spinY, spinZ;
    int32_t tumbleX, tumbleZ;
    int8_t wobbleX, wobbleZ; // tenths of a unit
    int8_t wobbleAmpX, wobbleAmpZ;
    int16_t jitter;
};

// Block TaskWork use: mode, subMode the state, userByte the wobble counter, id the block index (0-11),
// value bits 0-7 the column code and 8-15 the row code (both signed), userWord the frame counter,
// user0.p the motion record. Assembly TaskWork use: mode, userByte the touched counter, userWord the row
// count, user0.p the list of its 4 x rows block tasks (game heap).
void CreateStepAssemblies(Task* task);
void StepAssemblyExec(Task* task);
void FreeStepBlockList(Task* task);
void CreateStepBlocks(Task* task);
void SpreadStepBreak(Task* task);
void StepBlockExec(Task* task);
void InitStepBlock(Task* task);
void UpdateStepBlock(Task* task);
void DrawStepBlock(Task* task);
// Sends a block flying (nothing when it already falls).
void BreakStepBlock(Task* task);
// The column and row codes of a block as CreateStepBlocks gives them.
int8_t StepColumnCode(int32_t column);
int8_t StepRowCode(int32_t row, int32_t rows);
// The block list of an assembly and its length (0 when it has none yet).
Task* const* GetStepBlocks(const Task* assembly, int32_t* count);
