// The notice that a character has become playable: shown once per character when the story unlocks it,
// after 20 quiet frames (no message, no cutscene); it unlocks the character's achievement and, when it
// has gone, stores the story progress.
#pragma once
#include <cstdint>

// 1 when the notice was started; 0 for a character without a notice or whose notice was shown already.
int32_t ShowCharacterUnlockedOnce(int32_t character);
// 1 from the start of a notice until it has gone (the story progress waits for it). The emblem and
// mission unlock notices of the result screens have their own flag (IsUnlockNoticeShowing).
int32_t IsCharacterNoticeShowing();
// Stage start: no notice survives the task pool's reset, so none is showing.
void ResetCharacterNotice();
