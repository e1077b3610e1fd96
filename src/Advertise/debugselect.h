// The developer's stage select (top-level mode 3): 79 level and act pairs in three columns of debug
// text, a marker over the chosen one, six characters, a fade in and out, then play on the chosen stage.
// The mode machine reads the pads and runs the tasks each frame before DebugStageSelectStep.
// Game thread only; no clock.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kDebugStageCount = 79;
inline constexpr int32_t kDebugCharacterCount = 6;

// Level and act of list entry n (0..78).
struct DebugStageEntry {
    uint8_t level, act;
};
const DebugStageEntry& GetDebugStageEntry(int32_t n);
// The character id of cursor position n (0..5): 0, 2, 3, 7, 5, 6.
int32_t GetDebugCharacterId(int32_t n);

// The stage cursor after a pressed menu word (0x10 up, 0x20 down, 0x40 left, 0x80 right), wrapping
// within the three columns and the list.
int32_t MoveDebugStageCursor(int32_t cursor, uint32_t pressed);

// Mode entry: heap and task pool reset, the select task, control off, result 0.
void DebugStageSelectInit();
// The result word: 1 once a stage was chosen and the screen has faded out, else 0.
int32_t DebugStageSelectStep();
// The select task's exec (state in the work's mode byte, character cursor in its second byte, stage
// cursor in its first user word).
void DebugStageSelectExec(Task* task);
