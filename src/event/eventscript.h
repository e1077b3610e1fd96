// What the story cutscene scripts share: the subtitle table of an event (one line array per text
// language) and the pick of a line and of a mouth string by the current text and voice languages.
// Game thread only; no clock.
#pragma once

#include "event/event.h"

#include <cstdint>

// Text languages of the subtitle table: 0 Japanese, 1 English, 2 French, 3 Spanish, 4 German, 5 Italian.
inline constexpr int32_t kEventTextLanguages = kEventSubtitleLanguages;

// Line k of the current text language, or null when that language has no lines or k is outside the
// table (EV_ShowMsg then shows nothing). The subtitle table (EventSubtitleTable) is the engine's.
inline const char* EV_SubtitleLine(const EventSubtitleTable& table, int32_t k) {
    return EV_SubtitleLine(&table, k);
}

// The mouth string for the current voice language: `japanese` for voice language 0, `english` otherwise.
const char* EV_PickMouth(const char* japanese, const char* english);
