// The subtitle and mouth-string picks of the story cutscene scripts.
#include "event/eventscript.h"

#include "music.h"
#include "orv/AppMain.h"

const char* EV_PickMouth(const char* japanese, const char* english) {
    return GetVoiceLanguage() == 0 ? japanese : english;
}
