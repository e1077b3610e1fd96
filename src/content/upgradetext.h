// The subtitles of the upgrade-item scenes (events 0x165 to 0x171): the narrator's lines naming each item
// and its new move, in the five text languages with subtitles (0 Japanese, 1 English, 2 French,
// 3 Spanish, 4 German; Italian has none). Each line starts with its layout code 7.
#pragma once

#include "event/event.h"

#include <cstdint>

// The event's table, or null for another event.
const EventSubtitleTable* GetUpgradeSubtitles(int32_t event);
