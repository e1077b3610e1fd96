// Event 0x044 in the past field: a white flash, and Kipo finds himself somewhere he does not know. The end
// phase leaves him where the scene put him and gives the camera and controls back.
#include "event/scripts/ev0044.h"

#include "event/eventoverlay.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

// Stages a short arrival with one actor who stays on one spot: Ev0044Play sets the pose, music,
// flash and wind, then shows two lines, each with its own camera move. Ev0044Release frees the
// sound slot and the flash and hands back the camera and controls. It does not place Kipo, because
// Play poses him once and starts no mover on him.
constexpr int32_t kEv0044SEBankRow = 78;
constexpr int32_t kEv0044PastTheme = 95;
constexpr int32_t kEv0044WindSound = 760;
constexpr Pose kEv0044KipoStart = {-11.58f, 9.99f, 1354.12f, 0, 32800, 0};
// Directly above the start pose, 4.01 higher (14.0 - 9.99), and the target of each shot. If the
// start pose moves, this must move with it.
constexpr VECTOR kEv0044KipoHead = {-11.58f, 14.0f, 1354.12f};

const EventTexlistEntry kEv0044Texlists[] = {{nullptr, nullptr}};

constexpr int32_t kEv0044LineCount = 2;
const char* const kEv0044Japanese[kEv0044LineCount] = {
    "\007Koko wa... doko?",
    "\007Mita koto nai basho da...",
};
const char* const kEv0044English[kEv0044LineCount] = {
    "\007Where... am I?",
    "\007I've never seen this place before...",
};
const char* const kEv0044French[kEv0044LineCount] = {
    "\007Ou... suis-je ?",
    "\007Je n'ai jamais vu cet endroit...",
};
const char* const kEv0044Spanish[kEv0044LineCount] = {
    "\007Donde... estoy?",
    "\007Nunca habia visto este lugar...",
};
const char* const kEv0044German[kEv0044LineCount] = {
    "\007Wo... bin ich?",
    "\007Diesen Ort habe ich noch nie gesehen...",
};
constexpr Subtitles kEv0044Subtitles = {
    {kEv0044Japanese, kEv0044English, kEv0044French, kEv0044Spanish, kEv0044German, nullptr},
    kEv0044LineCount};

void Ev0044Play() {
    LoadSEBank(kEv0044SEBankRow);
    // One slot is allocated, so 0 is the only index the calls below may use.
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    SetBGM(kEv0044PastTheme);
    Task* kipo = KipoTask();
    Place(kipo, kEv0044KipoStart);
    EV_Wait(1);

    // Frame 1: the flash.
    CameraLook(kLinear, 0, {-11.58f, 30.0f, 1320.0f}, kEv0044KipoHead);
    // The glide is 250 frames long, but the plain waits before the next cut come to 196 (49 + 7 +
    // 140), so it does not run its full length.
    CameraLook(kEased, 250, {-20.0f, 16.0f, 1335.0f}, kEv0044KipoHead);
    EV_CreateScreenFlash(0, 30, 60);
    EV_PlaySoundSlot(0, kEv0044WindSound, 1800);
    EV_SoundSlotVolume(0, -120, 120);
    EV_Wait(49);

    // Frame 51.
    EV_SetMouthText(kipo, "EAELBC");
    EV_Wait(7);
    EV_PlayVoice(729);
    EV_ShowMsgWait(1, LineOf(kEv0044Subtitles, 0));
    EV_Wait(140);
    // The wind ends with the first line, before the camera cuts closer.
    EV_StopSoundSlot(0);
    EV_MsgClose();

    CameraLook(kLinear, 0, {0.0f, 15.0f, 1340.0f}, kEv0044KipoHead);
    CameraLook(kEased, 100, {4.0f, 14.0f, 1346.0f}, kEv0044KipoHead);
    EV_Wait(30);
    // Loops at a fifth of normal speed and is not replaced later in the scene; the reset in
    // Release follows it.
    SetAction(kipo, KipoMotion(32), KipoTexList(), 0.2f, kLoop, 0);
    EV_PlayVoice(730);
    EV_ShowMsg(LineOf(kEv0044Subtitles, 1));
    EV_Wait(90);
    EV_MsgClose();
}

// Frees the slot and the flash whatever Play has done with them, so leaving early does not keep
// the wind or the white screen going.
void Ev0044Release() {
    EV_FreeSoundSlots();
    EV_ResetCharacter(kKipo);
    EV_DeleteScreenFlash();
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

void ev0044_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0044Play();
    else if (phase == kEventPhaseEnd)
        Ev0044Release();
}

// The extern gives the const header external linkage, without which no other file could refer to
// it.
extern const EventHeader Event0044Header;
const EventHeader Event0044Header = {ev0044_main, kEv0044Texlists};
