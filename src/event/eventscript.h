// What the story cutscene scripts share: the subtitle table of an event (one line array per text
// language), the pick of a line and of a mouth string by the current text and voice languages, spoken
// lines and placing an entity at a heading. Game thread only; no clock.
#pragma once

#include "event/event.h"
#include "lib3d/types.h"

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
// The entity at the point, turned to the heading (script angles 0, angleY, 0).
void PlaceFacing(Task* entity, const VECTOR& at, int32_t angleY);

// The letters by voice language: the Japanese-voice string for 0, the English-voice one for 1, null
// (the lips left alone) for any other value.
const char* LipsByVoice(const char* japanese, const char* english);

// A spoken line of a story scene: who says it (a character slot, or -1 for none that moves its lips), the
// clip, the lips by voice language, the subtitle line and the frames it stays at least.
struct SpokenLine {
    int32_t slot;
    int32_t clip;
    const char* mouthJa;
    const char* mouthEn;
    int32_t line;
    int32_t hold;
};
// Says the line (lips: none for a null Japanese string; a null English string: the Japanese one serves
// both), then waits for the voice and stops the lips.
void SaySpokenLine(const EventSubtitleTable& table, const SpokenLine& l);

// A spoken line: the speaker's lips (the mouth string of the voice language), the voice clip, line k of
// the table shown for at least `frames` frames, then the wait for the voice's end and the lips stopped.
void SpeakSubtitleLine(Task* speaker, const char* japaneseMouth, const char* englishMouth, int32_t clip,
                       int32_t frames, const EventSubtitleTable& table, int32_t k);
