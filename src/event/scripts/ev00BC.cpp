// Event 0x0BC: inside the fortress Q408 stands on the rotary floor, which the scene keeps turning; a
// voice asks whether this is the right one, and he walks off under recorded input.
#include "content/q408eventart.h"
#include "event/event.h"
#include "event/scripts/q408script.h"
#include "gamestate.h"
#include "music.h"
#include "sebank.h"
#include "task.h"

namespace {

constexpr int32_t kEv00BCEvent = 0x0BC;
constexpr int32_t kEv00BCSeRow = 107;
constexpr int32_t kEv00BCTheme = 91;
constexpr int32_t kEv00BCStepSe = 1334;
// Bit 0 of this byte asks the rotary floor for a third of a turn; the floor clears it when it is done.
constexpr int32_t kRotaryByte = 37;
constexpr float kFloorX = -6.1f, kFloorY = 6.5f, kFloorZ = -193.6f;

void Ev00BCTurn() {
    GetStoryProgress().eventFlags[kRotaryByte] |= 1;
}

void Ev00BCPlay() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kEv00BCSeRow);
    EV_AllocSoundSlots(2);
    SetBGM(kEv00BCTheme);
    Task* player = EV_GetCharacter(0);
    Place(player, kFloorX, kFloorY, kFloorZ + 30.0f, 0);
    Ev00BCTurn();
    Cut(kFloorX + 40.0f, kFloorY + 30.0f, kFloorZ + 60.0f, 62000, 40000);
    CameraTo(0, 100, kFloorX + 30.0f, kFloorY + 25.0f, kFloorZ + 50.0f, 62000, 40000);
    EV_Wait(100);

    Ev00BCTurn();
    CameraTo(1, 100, kFloorX - 30.0f, kFloorY + 25.0f, kFloorZ + 50.0f, 62000, 24000);
    EV_Wait(100);

    Ev00BCTurn();
    CameraTo(1, 170, kFloorX - 10.0f, kFloorY + 40.0f, kFloorZ + 70.0f, 60000, 30000);
    EV_Wait(100);

    // Is this the one?
    Ev00BCTurn();
    EV_PlayVoice(1239);
    EV_ShowMsg(Q408Line(kEv00BCEvent, 0));
    EV_Wait(50);
    EV_MsgClose();

    Ev00BCTurn();
    EV_Wait(30);
    Ev00BCTurn();
    EV_PlayPadRecord(0, GetRotaryWalkOffPadRecord());
    Ev00BCTurn();
    EV_Wait(30);

    Cut(kFloorX + 20.0f, kFloorY + 20.0f, kFloorZ + 40.0f, 62000, 36000);
    EV_CameraAimEntity(1, 0, player, 0.0f, 10.0f, 0.0f, 0);
    Ev00BCTurn();
    EV_Wait(40);
    Ev00BCTurn();
    EV_Wait(50);
    Ev00BCTurn();
    EV_Wait(40);

    EV_PlaySE(kEv00BCStepSe, 128, 0, 0);
    EV_CameraAimOff();
    Cut(kFloorX + 25.0f, kFloorY + 15.0f, kFloorZ + 25.0f, 63000, 40000);
    CameraTo(1, 80, kFloorX + 20.0f, kFloorY + 18.0f, kFloorZ + 30.0f, 63000, 40000);
    Place(player, kFloorX, kFloorY, kFloorZ, 0); // where play resumes
    EV_Wait(80);

    Ev00BCTurn();
    CameraTo(1, 120, kFloorX + 10.0f, kFloorY + 30.0f, kFloorZ + 45.0f, 61000, 36000);
    EV_Wait(80);
    Ev00BCTurn();
    EV_Wait(80);
}

void Ev00BCEnd() {
    EV_FreeSoundSlots();
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
    EV_ResetCharacter(0);
}

void ev00BC_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00BCPlay();
    else if (phase == kEventPhaseEnd)
        Ev00BCEnd();
}

} // namespace

extern const EventHeader Ev00BCHeader;
const EventHeader Ev00BCHeader = {ev00BC_Main, Q408Texlists(kEv00BCEvent)};
