// Event 0x0B1: Grauvik shows Q408 the door of the shooting range, where Q-407 practises, and sends him
// in; the screen goes dark as Q408 walks through.
#include "characters/grauvik.h"
#include "event/event.h"
#include "event/eventoverlay.h"
#include "event/scripts/q408script.h"
#include "music.h"
#include "task.h"

namespace {

// Plays a short two-character scene that ends in a fade. Ev00B1Play places both figures, runs the
// lines and gestures, then walks the player off in two legs while the fade runs. The fade's handle
// is the one piece of state shared with Ev00B1End, which removes it along with Grauvik before
// returning camera and control.
constexpr int32_t kEv00B1Event = 0x0B1;
constexpr int32_t kEv00B1Theme = 91;

TaskHandle g_ev00B1Fade;

void Ev00B1Play() {
    // Cleared before anything else because Ev00B1End passes it to KillWord even if the fade was
    // never created.
    g_ev00B1Fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kEv00B1Theme);
    Cut(20.0f, 120.0f, -110.0f, 63000, 30000);
    CameraTo(0, 30, 24.0f, 118.0f, -114.0f, 63000, 30000);
    Task* player = EV_GetCharacter(0);
    // Facing 49152 looks down the z axis towards Grauvik, who is put 15 units away at z -145 and
    // turned the opposite way, 16384.
    Place(player, 34.34f, 108.7f, -130.0f, 49152);
    EV_Wait(1);
    SetEntry(player, 0, 1.0f, 1, 0);
    // He is created 5 units further back and moved to his mark a tick later, once the task can be
    // fetched by slot.
    EV_CreateCharacter(kGrauvikSlot, GrauvikExec, 34.34f, 108.7f, -150.0f, 0, 16384, 0);
    EV_Wait(1);
    Task* grauvik = EV_GetCharacter(kGrauvikSlot);
    Place(grauvik, 34.34f, 108.7f, -145.0f, 16384);
    SetAct(grauvik, 'G', 3, 1.0f, 0, 8);
    EV_Wait(30);

    // The range is behind the door.
    EV_PlayVoice(1177);
    EV_ShowMsgWait(0, Q408Line(kEv00B1Event, 0));
    QueueAct(grauvik, 'G', 9, 1.0f, 0, 0);
    EV_Wait(30);
    QueueAct(grauvik, 'G', 3, 1.0f, 1, 8);
    EV_Wait(30);

    // The elder brother practises there.
    Cut(50.0f, 115.0f, -160.0f, 0, 49152);
    CameraTo(0, 90, 55.0f, 115.0f, -165.0f, 0, 49152);
    EV_PlayVoice(1178);
    EV_ShowMsgWait(0, Q408Line(kEv00B1Event, 1));
    EV_Wait(80);
    Cut(30.0f, 114.0f, -125.0f, 0, 30000);
    CameraTo(0, 90, 32.0f, 114.0f, -128.0f, 0, 30000);
    EV_Wait(80);
    EV_Wait(20);
    EV_MsgClose();

    // Enter: less advanced than Q-407, but he will do.
    QueueAct(grauvik, 'G', 10, 1.0f, 0, 0);
    EV_Wait(20);
    EV_PlayVoice(1179);
    EV_ShowMsgWait(0, Q408Line(kEv00B1Event, 2));
    Cut(40.0f, 113.0f, -135.0f, 0, 40000);
    EV_PlayVoice(1180);
    EV_ShowMsgWait(0, Q408Line(kEv00B1Event, 3));
    EV_Wait(30);

    // Angle 0 turns him from Grauvik towards rising x, the direction of both walking legs.
    Place(player, 34.34f, 108.7f, -130.0f, 0);
    Cut(20.0f, 115.0f, -130.0f, 0, 16384);
    QueueEntry(player, 4, 1.0f, 1, 0);
    EV_Wait(5);
    EV_MoveToPointEx(player, 60.0f, 108.7f, -130.0f, 0.5f, 0.06f);
    EV_Wait(50);

    CameraLook(0, 0, 34.34f, 116.0f, -170.0f, grauvik);
    QueueAct(grauvik, 'G', 4, 1.0f, 0, 0);
    EV_WaitActions(grauvik);
    // The step is about 1/60, so a full range of 1 needs some 60 ticks; 91 are waited before the
    // scene ends.
    g_ev00B1Fade = MakeTaskHandle(EV_CreateFade(0.01667f, 0.2f, 0.0f, 0.0f, 0.0f));
    // The first leg's target becomes the second leg's start, so the cut back to him shows him at x
    // 60 however far he really got.
    Place(player, 60.0f, 108.7f, -130.0f, 0);
    QueueEntry(player, 4, 1.0f, 1, 0);
    EV_MoveToPointEx(player, 90.0f, 108.7f, -130.0f, 0.5f, 0.06f);
    EV_Wait(1);
    Place(grauvik, 34.34f, 108.7f, -145.0f, 0);
    QueueAct(grauvik, 'G', 1, 1.0f, 0, 0);
    // Grauvik follows the same way with 0.2 where the player has 0.5, and so drops behind.
    EV_MoveToPointEx(grauvik, 50.0f, 108.7f, -145.0f, 0.2f, 0.06f);
    Cut(20.0f, 118.0f, -150.0f, 0, 16384);
    EV_MsgClose();
    EV_Wait(90);
}

// Works from the handle and the character slots alone, as the task pointers in Ev00B1Play are
// locals.
void Ev00B1End() {
    KillWord(g_ev00B1Fade);
    EV_ResetCharacter(kGrauvikSlot);
    EV_DeleteCharacter(kGrauvikSlot);
    EV_ResetCharacter(0);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00B1_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00B1Play();
    else if (phase == kEventPhaseEnd)
        Ev00B1End();
}

} // namespace

// Declared extern first, since a const defined here would otherwise be invisible to other source
// files.
extern const EventHeader Ev00B1Header;
const EventHeader Ev00B1Header = {ev00B1_Main, Q408Texlists(kEv00B1Event)};
