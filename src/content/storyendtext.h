// The subtitles of the last cutscenes of Brudo's story (events 0x091 to 0x0A0) and of Q408's (0x0C0 to
// 0x0C5; his ending has none), in the five text languages (0 Japanese, 1 English, 2 French, 3 Spanish,
// 4 German; 5 has none). Each line starts with its layout code 7 (the block centred on its widest line).
#pragma once

#include <cstdint>

// Line k of the event's subtitles in the language; null for another event, a language without subtitles
// or a line past the event's last.
const char* StoryEndLine(int32_t event, int32_t language, int32_t line);
// The number of subtitle lines of the event (0 for another event).
int32_t StoryEndLineCount(int32_t event);
