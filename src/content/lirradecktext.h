// The subtitles of Lirra's story from the fortress deck on (events 0x069 to 0x075: the deck, the fortress's
// hall, the city, the jungle field and the antagonist's base) in the five text languages of the cutscenes
// (0 Japanese, 1 English, 2 French, 3 Spanish, 4 German; 5 has none). Each line starts with its layout code
// (7: the block centred on its widest line). Linked data; deterministic.
#pragma once

#include <cstdint>

// Line k of the event's subtitles in the text language, or null for another event, a language without
// subtitles or a line past the event's last.
const char* GetLirraDeckLine(int32_t event, int32_t language, int32_t line);
// The number of lines of the event (0 for another event).
int32_t GetLirraDeckLineCount(int32_t event);
