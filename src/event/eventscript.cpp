// The subtitle and mouth-string picks of the story cutscene scripts.
#include "event/eventscript.h"

#include "music.h"
#include "orv/AppMain.h"

const char* EV_SubtitleLine(const EventSubtitleTable& table, int32_t k) {
    const int32_t language = GetScreenSettings().language;
    if (language < 0 || language >= kEventTextLanguages) return nullptr;
    const char* const* lines = table.lines[language];
    if (lines == nullptr || k < 0 || k >= table.count) return nullptr;
    return lines[k];
}

const char* EV_PickMouth(const char* japanese, const char* english) {
    return GetVoiceLanguage() == 0 ? japanese : english;
}
