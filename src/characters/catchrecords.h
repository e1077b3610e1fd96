// Character 7's catch results and fishing records: the weight shown large at the upper right that flies
// into the stage total (a catch) or slides off (a fish that got away), the stage totals, and per fishing
// place the three best stage totals and the heaviest fish, kept in the save record. The entry points the
// fishing game calls (ShowCatchResult, ResetFishingStage) are declared in fishing.h. Game thread only.
#pragma once

#include <cstdint>

struct SaveData;
struct Task;

// The kind of a result whose fish got away: shown, never counted.
inline constexpr int32_t kCatchGotAway = 999;

void CatchResultExec(Task* task);
void DrawCatchResult(Task* task);
void CatchResultDestructor(Task* task);

// The weight joins the stage totals (stageWeight at most 99990; the heaviest when strictly heavier).
void AddCatchToStage(int32_t weight, int32_t kind);
// The running stage total (in tenths) and the heaviest fish go into the current place's records.
void SaveFishingRecords();
// 0 for level 1, 1 for level 3, 2 for level 8, 3 for any other level.
int32_t GetFishingPlace();
// Equal values are not inserted.
void InsertTopWeight(SaveData* save, int32_t place, int32_t value);
// Only a strictly heavier weight (signed 16-bit compare) replaces the stored one.
void UpdateBiggestFish(SaveData* save, int32_t place, int32_t weight, int32_t kind);
// The stored heaviest weight of the current place.
int32_t LoadBestWeight();
