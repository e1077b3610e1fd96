// Event 0x058 on entering level 9 act 1 as Kipo: he is placed at the act's start behind a black screen;
// the camera is not taken. It lasts 51 frames, inside the engine's skip grace, so it cannot be skipped.
#include "event/scripts/ev0058.h"

#include "event/eventoverlay.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kSEBankRow = 84;
constexpr int32_t kSoundSlots = 5;
constexpr Pose kStart = {19.0f, -1695.0f, 2850.0f, 0, 0, 0};

const EventTexlistEntry kTexlists[] = {{nullptr, nullptr}};

TaskHandle g_black;

void Play() {
    g_black = TaskHandle{};
    EV_SetPlayThread();
    EV_Wait(1);
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    EV_ResetCharacter(kKipo);
    EV_ControlOff();
    Keep(&g_black, EV_CreateFade(1.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    Place(KipoTask(), kStart);
    EV_Wait(50);
    Place(KipoTask(), kStart);
}

void Release() {
    Place(KipoTask(), kStart);
    EV_ControlOn();
    EV_ResetCharacter(kKipo);
    EV_FreeSoundSlots();
    if (Task* black = TaskFromHandle(g_black)) DestroyTask(black);
    g_black = TaskHandle{};
}

} // namespace

void ev0058_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Release();
}

extern const EventHeader Event0058Header;
const EventHeader Event0058Header = {ev0058_main, kTexlists};
