// Event 0x044 in the past field: a white flash, and Kipo finds himself somewhere he does not know. The end
// phase leaves him where the scene put him and gives the camera and controls back.
#include "event/scripts/ev0044.h"

#include "event/eventoverlay.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kSEBankRow = 78;
constexpr int32_t kPastTheme = 95;
constexpr int32_t kWindSound = 760;
constexpr Pose kKipoStart = {-11.58f, 9.99f, 1354.12f, 0, 32800, 0};
constexpr VECTOR kKipoHead = {-11.58f, 14.0f, 1354.12f};

const EventTexlistEntry kTexlists[] = {{nullptr, nullptr}};

constexpr int32_t kLineCount = 2;
const char* const kJapanese[kLineCount] = {
    "\007Koko wa... doko?",
    "\007Mita koto nai basho da...",
};
const char* const kEnglish[kLineCount] = {
    "\007Where... am I?",
    "\007I've never seen this place before...",
};
const char* const kFrench[kLineCount] = {
    "\007Ou... suis-je ?",
    "\007Je n'ai jamais vu cet endroit...",
};
const char* const kSpanish[kLineCount] = {
    "\007Donde... estoy?",
    "\007Nunca habia visto este lugar...",
};
const char* const kGerman[kLineCount] = {
    "\007Wo... bin ich?",
    "\007Diesen Ort habe ich noch nie gesehen...",
};
constexpr Subtitles kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, kLineCount};

void Play() {
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    SetBGM(kPastTheme);
    Task* kipo = KipoTask();
    Place(kipo, kKipoStart);
    EV_Wait(1);

    // Frame 1: the flash.
    CameraLook(kLinear, 0, {-11.58f, 30.0f, 1320.0f}, kKipoHead);
    CameraLook(kEased, 250, {-20.0f, 16.0f, 1335.0f}, kKipoHead);
    EV_CreateScreenFlash(0, 30, 60);
    EV_PlaySoundSlot(0, kWindSound, 1800);
    EV_SoundSlotVolume(0, -120, 120);
    EV_Wait(49);

    // Frame 51.
    EV_SetMouthText(kipo, "EAELBC");
    EV_Wait(7);
    EV_PlayVoice(729);
    EV_ShowMsgWait(1, LineOf(kSubtitles, 0));
    EV_Wait(140);
    EV_StopSoundSlot(0);
    EV_MsgClose();

    CameraLook(kLinear, 0, {0.0f, 15.0f, 1340.0f}, kKipoHead);
    CameraLook(kEased, 100, {4.0f, 14.0f, 1346.0f}, kKipoHead);
    EV_Wait(30);
    SetAction(kipo, KipoMotion(32), KipoTexList(), 0.2f, kLoop, 0);
    EV_PlayVoice(730);
    EV_ShowMsg(LineOf(kSubtitles, 1));
    EV_Wait(90);
    EV_MsgClose();
}

void Release() {
    EV_FreeSoundSlots();
    EV_ResetCharacter(kKipo);
    EV_DeleteScreenFlash();
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

void ev0044_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Release();
}

extern const EventHeader Event0044Header;
const EventHeader Event0044Header = {ev0044_main, kTexlists};
