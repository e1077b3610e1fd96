// The subtitle and mouth-string picks of the story cutscene scripts.
#include "event/eventscript.h"

#include "music.h"
#include "orv/AppMain.h"

// Any voice language other than 0 gets the English string here, while LipsByVoice gives null above
// 1.
const char* EV_PickMouth(const char* japanese, const char* english) {
    return GetVoiceLanguage() == 0 ? japanese : english;
}

void PlaceFacing(Task* entity, const VECTOR& at, int32_t angleY) {
    EV_SetPosition(entity, at.x, at.y, at.z);
    EV_SetAngle(entity, 0, angleY, 0);
}

const char* LipsByVoice(const char* japanese, const char* english) {
    switch (GetVoiceLanguage()) {
    case 0:
        return japanese;
    case 1:
        return english;
    default:
        return nullptr;
    }
}

// A slot of -1 leaves the speaker null. Null mouthJa skips the lip set-up even when mouthEn is
// given.
void SaySpokenLine(const EventSubtitleTable& table, const SpokenLine& l) {
    Task* speaker = l.slot >= 0 ? EV_GetCharacter(l.slot) : nullptr;
    if (l.mouthJa != nullptr)
        EV_SetMouthText(speaker, l.mouthEn != nullptr ? EV_PickMouth(l.mouthJa, l.mouthEn) : l.mouthJa);
    EV_PlayVoice(l.clip);
    // The hold runs before the voice wait, so a short clip still leaves its line up for the full
    // hold.
    EV_ShowMsgWait(l.hold, EV_SubtitleLine(table, l.line));
    EV_WaitVoice();
    EV_StopMouth(speaker);
}

void SpeakSubtitleLine(Task* speaker, const char* japaneseMouth, const char* englishMouth, int32_t clip,
                       int32_t frames, const EventSubtitleTable& table, int32_t k) {
    // Lips are set before the clip starts and stopped only after its end, so both cover the same
    // span.
    EV_SetMouthText(speaker, EV_PickMouth(japaneseMouth, englishMouth));
    EV_PlayVoice(clip);
    EV_ShowMsgWait(frames, EV_SubtitleLine(table, k));
    EV_WaitVoice();
    EV_StopMouth(speaker);
}
