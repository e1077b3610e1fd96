// The gaming hall's gold: the heap ("O KIN") that rises from 92 below its placed height to full height as
// the rings paid in approach 400 and tells the golden statue its fill stage, the invisible wall
// ("O KINWALL") that blocks its passage until 400 rings are paid, and the count services of the paying
// objects. Only while a heap is registered is the count read and written. Work of the heap: subMode =
// fill stage, userWord = frames alive (held at 65535), user0 = its land node, user1 = the height offset.
// Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

// Modes of the gold wall.
enum GoldWallMode : uint8_t { kGoldWallSetUp = 0, kGoldWallStanding = 1 };
struct TaskWork;

inline constexpr int32_t kGoldCountMax = 9999;
inline constexpr int32_t kGoldOpens = 400;
inline constexpr float kGoldHeapDrop = 92.0f;

extern TaskWork* LumbrioGoldPile;

// 0 while no heap is registered, else the count, at most 9999.
int32_t GetLumbrioGoldCount();
// Stores n and returns 1 while a heap is registered; else 0, and nothing is stored.
int32_t SetLumbrioGoldCount(int32_t n);

// The heap's height offset for a count (0 or negative), and its fill stage (0 to 4).
float GoldPileOffset(int32_t count, int32_t character);
int32_t GoldPileStage(int32_t count);

void LoadGoldPile(Task* task);
void SetUpGoldPile(Task* task);
void GoldPileExec(Task* task);
void GoldPileDisplay(Task* task);
void GoldPileDestroy(Task* task);
void GoldWallExec(Task* task);
