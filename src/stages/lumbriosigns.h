// The gaming hall's spinning signboards ("O NEON K", "O SLOTKAN", "O CARDKAN"): a base with a four-
// picture flip-book and two parts above it that spin about Y at SET parameters 1 (high part) and 2 (mid
// part) degrees a frame; the picture changes every SET parameter 3 (truncated) + 2 frames. Work: subMode =
// picture 0-3, userWord = picture counter, userByte = which sign, user0 = mid angle (low half) and high
// angle (high half). Game thread only; no random draws.
#pragma once
#include <cstdint>

struct Task;

inline constexpr uint16_t kSignHighStart = 0xF38F;

void LoadNeonSign(Task* task);
void LoadSlotSign(Task* task);
void LoadCardSign(Task* task);
void SpinningSignExec(Task* task);
void SpinningSignDisplay(Task* task);
void SpinningSignDestroy(Task* task);
// The two part angles of a sign's work.
int32_t SignMidAngle(const Task* task);
int32_t SignHighAngle(const Task* task);
