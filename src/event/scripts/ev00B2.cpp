// Event 0x0B2: back from the shooting test, Grauvik praises Q408. Play resumes where the end phase puts
// him.
#include "characters/grauvik.h"
#include "event/event.h"
#include "event/scripts/q408script.h"
#include "music.h"
#include "task.h"

namespace {

// Runs a brief dialogue between the player and Grauvik, then sets the player down for play.
// Ev00B2Play creates Grauvik and drives both through waits; Ev00B2End finds them again by slot, so
// no file-level state is needed.
constexpr int32_t kEv00B2Event = 0x0B2;
constexpr int32_t kEv00B2Theme = 91;

void Ev00B2Play() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kEv00B2Theme);
    Task* player = EV_GetCharacter(0);
    Place(player, -140.36f, 0.27f, 5.44f, 16384);
    EV_Wait(1);
    SetEntry(player, 0, 1.0f, 1, 0);
    EV_CreateCharacter(kGrauvikSlot, GrauvikExec, -140.36f, 0.27f, 25.0f, 0, 49152, 0);
    EV_Wait(1);
    Task* grauvik = EV_GetCharacter(kGrauvikSlot);
    // Grauvik stands 14.56 units from the player along z, and the opposite angles turn them face
    // to face.
    Place(grauvik, -140.36f, 0.27f, 20.0f, 49152);
    Cut(-160.0f, 10.0f, 12.0f, 63500, 16384);
    SetAct(grauvik, 'G', 7, 1.0f, 0, 0);
    EV_PlayVoice(1181);
    EV_ShowMsgWait(0, Q408Line(kEv00B2Event, 0));
    EV_Wait(1);
    QueueEntry(player, 0, 1.0f, 1, 30);
    EV_Wait(40);

    // He had doubted Q408.
    Place(grauvik, -140.36f, 0.27f, 20.0f, 49152);
    SetAct(grauvik, 'G', 6, 1.0f, 1, 0);
    CameraLook(0, 0, -125.0f, 9.0f, 14.0f, player);
    EV_MoveToPointEx(grauvik, -140.36f, 0.27f, 12.0f, 0.3f, 0.06f);
    EV_PlayVoice(1182);
    EV_ShowMsgWait(0, Q408Line(kEv00B2Event, 1));
    EV_Wait(30);
    QueueAct(player, 'Q', 2, 1.0f, 0, 16);
    EV_Wait(10);
    // Holds the script until the player's act is over; the lines after it return him to his spot
    // and his standing entry.
    EV_WaitActions(player);

    Place(player, -140.36f, 0.27f, 5.44f, 16384);
    QueueEntry(player, 0, 1.0f, 1, 0);
    Cut(-150.0f, 12.0f, -10.0f, 63000, 8000);
    EV_MsgClose();
    EV_Wait(50);
}

void Ev00B2End() {
    // The position is absolute, so the player ends up here wherever Ev00B2Play left him. It is set
    // before the reset, with a tick between.
    Place(EV_GetCharacter(0), -125.1f, 0.31f, -16.18f, 14933);
    EV_Wait(1);
    EV_ResetCharacter(0);
    EV_ResetCharacter(kGrauvikSlot);
    EV_DeleteCharacter(kGrauvikSlot);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00B2_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00B2Play();
    else if (phase == kEventPhaseEnd)
        Ev00B2End();
}

} // namespace

extern const EventHeader Ev00B2Header;
const EventHeader Ev00B2Header = {ev00B2_Main, Q408Texlists(kEv00B2Event)};
