// Event 0x058 on entering level 9 act 1 as Kipo: he is placed at the act's start behind a black screen;
// the camera is not taken. It lasts 51 frames, inside the engine's skip grace, so it cannot be skipped.
#include "event/scripts/ev0058.h"

#include "event/eventoverlay.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kEv0058SEBankRow = 84;
constexpr int32_t kEv0058SoundSlots = 5;
constexpr Pose kEv0058Start = {19.0f, -1695.0f, 2850.0f, 0, 0, 0};

const EventTexlistEntry kEv0058Texlists[] = {{nullptr, nullptr}};

TaskHandle g_ev0058Black;

void Ev0058Play() {
    g_ev0058Black = TaskHandle{};
    EV_SetPlayThread();
    EV_Wait(1);
    LoadSEBank(kEv0058SEBankRow);
    EV_AllocSoundSlots(kEv0058SoundSlots);
    EV_ResetCharacter(kKipo);
    EV_ControlOff();
    Keep(&g_ev0058Black, EV_CreateFade(1.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    Place(KipoTask(), kEv0058Start);
    EV_Wait(50);
    Place(KipoTask(), kEv0058Start);
}

void Ev0058Release() {
    Place(KipoTask(), kEv0058Start);
    EV_ControlOn();
    EV_ResetCharacter(kKipo);
    EV_FreeSoundSlots();
    if (Task* black = TaskFromHandle(g_ev0058Black)) DestroyTask(black);
    g_ev0058Black = TaskHandle{};
}

} // namespace

void ev0058_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0058Play();
    else if (phase == kEventPhaseEnd)
        Ev0058Release();
}

extern const EventHeader Event0058Header;
const EventHeader Event0058Header = {ev0058_main, kEv0058Texlists};
