// Event 0x06C in the flying fortress (level 29 act 5): Lirra comes to under a fading white glare and
// decides to get away. The scene is staged from where she stands.
#include "event/eventoverlay.h"
#include "event/scripts/lirradeck.h"

using namespace lirradeck;

namespace {

// Serves two lookups: action keys are the event number times 64 plus a label, so label 1 here is
// 108 * 64 + 1 = 6913, and LirraLine takes the number itself with a line index.
constexpr int32_t kEv006CEvent = 0x06C;
constexpr int32_t kEv006CStand = 69;
constexpr int32_t kGlareSound = 760;
constexpr EventTexlistEntry kEv006CTexlists[] = {{nullptr, nullptr}};

// Kept outside the play function so that the end phase can destroy the fade wherever the scene
// stopped.
TaskHandle g_ev006CFade;

void Ev006CPlay() {
    g_ev006CFade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(kLirra);
    EV_AllocSoundSlots(1);
    g_ev006CFade = MakeTaskHandle(EV_CreateFade(-0.0012f, 1.0f, 1.0f, 1.0f, 1.0f));
    Stage();
    Task* lirra = EV_GetCharacter(kLirra);
    View(kLinear, 0, {0.0f, 30.0f, 8.0f}, {0.0f, 2.0f, 0.0f});
    PlaceAt(lirra, 0.0f, 0.0f, 0.0f, 0x4000);
    EV_Wait(1);

    EV_PlaySoundSlot(0, kGlareSound, 1800);
    EV_SoundSlotVolume(0, -120, 120);
    EV_ClearActions(lirra);
    SetLirraEntry(lirra, kEv006CStand, 1.0f, kLoop, 8);
    EV_Wait(29);

    // The glare now clears about thirteen times faster than the -0.0012 it began with. The step is
    // changed only if the handle still yields a task.
    if (Task* fade = Held(g_ev006CFade)) EV_SetFadeStep(fade, -0.016f);
    View(kLinear, 200, {10.0f, 8.0f, -16.0f}, {0.0f, 5.0f, 0.0f});
    EV_Wait(60);

    EV_StopSoundSlot(0);
    Set(lirra, StoryOwnerLirra, 32, kEv006CEvent * 64 + 1, LirraList(), 1.0f, kLoop, 0);
    EV_PlayVoice(961);
    MouthOn(lirra, "EEE");
    EV_ShowMsg(LirraLine(kEv006CEvent, 0));
    EV_Wait(40);
    EV_StopMouth(lirra);
    EV_Wait(40);

    SetLirraEntry(lirra, kEv006CStand, 1.0f, kLoop, 8);
    EV_Wait(15);
    EV_PlayVoice(962);
    EV_StopMouth(lirra);
    // The mouth is stopped first, so when LipsByVoice returns null she speaks this line with it
    // still.
    if (const char* lips = LipsByVoice("CDEE", "DF")) EV_SetMouthText(lirra, lips);
    EV_ShowMsgWait(100, LirraLine(kEv006CEvent, 1));
    EV_StopMouth(lirra);
    EV_Wait(15);

    View(kLinear, 0, {-12.0f, 7.0f, -10.0f}, {0.0f, 5.0f, 0.0f});
    // The zero-length view above cuts to the shot and this one drifts from it.
    View(kLinear, 150, {-14.0f, 7.0f, -6.0f}, {0.0f, 5.0f, 0.0f});
    EV_Wait(15);
    EV_PlayVoice(963);
    MouthOn(lirra, "ICCC");
    EV_ShowMsgWait(100, LirraLine(kEv006CEvent, 2));
    EV_StopMouth(lirra);
    EV_Wait(15);
}

void Ev006CEnd() {
    EV_FreeSoundSlots();
    EV_ResetCharacter(kLirra);
    Destroy(&g_ev006CFade);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev006C_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev006CPlay();
    else if (phase == kEventPhaseEnd)
        Ev006CEnd();
}

} // namespace

// A const at namespace scope has internal linkage in C++; this extern declaration makes the header
// visible to other source files.
extern const EventHeader Ev006CHeader;
const EventHeader Ev006CHeader = {ev006C_Main, kEv006CTexlists};
