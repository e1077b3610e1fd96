// The character fight's result word, kept by the front end: 0 while a fight runs, 1 the player won,
// 2 the player lost. The fight sets it; the story-event fight task reads it when the fight ends.
#pragma once
#include <cstdint>

void SetRivalFightResult(int32_t result);
int32_t GetRivalFightResult();
