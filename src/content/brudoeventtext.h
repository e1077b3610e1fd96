// The subtitles of Brudo's story cutscenes, in the five text languages (0 Japanese, 1 English, 2 French,
// 3 Spanish, 4 German). Each line starts with its layout code (7: the block centred on its widest line, 9:
// every line centred); a byte 10 breaks it.
#pragma once
#include <cstdint>

// Line k of the event's subtitles in the language; null for a language without subtitles (5 and beyond),
// an event without them, a line past the event's last, or a line the language leaves out.
const char* BrudoEventText(int32_t event, int32_t language, int32_t line);
// The number of subtitle lines of the event (0 without subtitles).
int32_t BrudoEventLineCount(int32_t event);
