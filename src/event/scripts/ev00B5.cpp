// Event 0x0B5: after Q408 has beaten Q-407, Grauvik admits him to the fortress's crew; the hovering
// Q-407 asks to come too and is let in as spare parts; the two robots salute and the screen goes black.
#include "characters/grauvik.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventoverlay.h"
#include "event/scripts/q408script.h"
#include "music.h"
#include "task.h"

namespace {

// Plays the closing scene of the test, with a flying actor whose path is built from several timed
// legs. Ev00B5Play restarts Q-407 from the previous leg's end point each time and sounds the hover
// alongside, then matches his acts to the player's for the finish. Ev00B5End reaches him and the
// fade through their handles and Grauvik through his slot.
constexpr int32_t kEv00B5Event = 0x0B5;
constexpr int32_t kEv00B5Theme = 91;
constexpr int32_t kEv00B5Hover = 827; // Q-407's hover, whenever he moves

TaskHandle g_ev00B5Q407;
TaskHandle g_ev00B5Fade;

// A one-shot sound, so the script has to call this again and again to make the hovering last.
void Ev00B5Hover() {
    EV_PlaySE(kEv00B5Hover, 0, 0, 0);
}

void Ev00B5Play() {
    g_ev00B5Fade = TaskHandle{};
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kEv00B5Theme);
    Task* player = EV_GetCharacter(0);
    Place(player, -15.54f, 0.45f, -10.36f, 9670);
    EV_Wait(1);
    SetEntry(player, 0, 1.0f, 1, 0);
    EV_CreateCharacter(kGrauvikSlot, GrauvikExec, -36.97f, 0.5f, 0.66f, 0, 19122, 0);
    EV_Wait(1);
    Task* grauvik = EV_GetCharacter(kGrauvikSlot);
    Place(grauvik, -36.97f, 0.5f, 0.66f, 19122);
    EV_ResetCharacter(kGrauvikSlot);
    SetAct(grauvik, 'G', 7, 1.0f, 0, 0);

    // Grauvik is surprised: Q-407 floats in.
    EV_CreateObjectFunc(&g_ev00B5Q407, EV_CreateQ407Actor, 77.61f, 14.5f, 14.89f, 0, 49152, 0);
    EV_Wait(1);
    Task* q407 = EV_ObjectOf(&g_ev00B5Q407);
    EV_SetShadowSize(q407, 1.3f);
    EV_SetGroundMode(q407, 0);
    Place(q407, 77.61f, 14.5f, 14.89f, 49152);
    SetAct(q407, 'P', 4, 0.5f, 1, 0);
    // The approach takes 200 ticks and sinks from y 14.5 to 10. The script's waits before his next
    // leg come to 245, so he has arrived by then.
    EV_MoveEntity(q407, 77.61f, 14.5f, 14.89f, 9.98f, 10.0f, -4.15f, 200);
    Cut(-52.58f, 15.46f, -0.99f, 64165, 49488);
    CameraTo(0, 100, -48.0f, 14.0f, 2.0f, 64165, 49000);
    Ev00B5Hover();
    EV_PlayVoice(1193);
    EV_ShowMsgWait(0, Q408Line(kEv00B5Event, 0));
    Ev00B5Hover();
    // Repeats the hover at 30, 60 and 90 ticks to cover the approach.
    for (int32_t i = 0; i < 3; ++i) {
        EV_Wait(30);
        Ev00B5Hover();
    }
    EV_Wait(10);

    // There is more to Q408; he may serve on the fortress.
    Cut(-2.17f, 20.44f, 2.19f, 61861, 15696);
    CameraTo(0, 300, 2.0f, 18.0f, 6.0f, 61861, 15696);
    EV_Wait(20);
    Ev00B5Hover();
    EV_PlayVoice(1194);
    EV_ShowMsgWait(0, Q408Line(kEv00B5Event, 1));
    EV_Wait(20);
    Ev00B5Hover();
    QueueAct(q407, 'P', 5, 1.0f, 1, 8);
    EV_Wait(25);
    Ev00B5Hover();
    EV_PlayVoice(1195);
    EV_ShowMsgWait(0, Q408Line(kEv00B5Event, 2));
    EV_Wait(80);

    // Q-407 wants to come along.
    CameraLook(0, 0, -20.0f, 12.0f, 20.0f, grauvik);
    QueueAct(grauvik, 'G', 10, 1.0f, 0, 8);
    EV_WaitActions(grauvik);
    // Fixing him on the last leg's end point keeps the new leg free of a jump, as EV_MoveEntity is
    // given its start explicitly.
    Place(q407, 9.98f, 10.0f, -4.15f, 49152);
    EV_MoveEntity(q407, 9.98f, 10.0f, -4.15f, -5.0f, 10.0f, -2.0f, 20);
    Ev00B5Hover();
    Cut(1.73f, 17.28f, -5.08f, 2469, 47952);
    EV_Wait(2);
    Ev00B5Hover();
    QueueAct(grauvik, 'G', 14, 1.0f, 0, 0);
    EV_PlayVoice(1196);
    EV_ShowMsgWait(0, Q408Line(kEv00B5Event, 3));
    EV_Wait(150);

    // Grauvik gives in: Q-407 may come as spare parts.
    Cut(-48.04f, 15.28f, -3.11f, 65189, 48464);
    Place(q407, -5.0f, 10.0f, -2.0f, 49152);
    // Another 20-tick leg, with the hover sounded at its start, middle and end.
    EV_MoveEntity(q407, -5.0f, 10.0f, -2.0f, -12.0f, 10.0f, -4.0f, 20);
    Ev00B5Hover();
    EV_Wait(10);
    Ev00B5Hover();
    EV_Wait(10);
    Ev00B5Hover();
    EV_Wait(40);
    EV_PlayVoice(1197);
    EV_ShowMsgWait(0, Q408Line(kEv00B5Event, 4));
    Cut(-24.09f, 4.83f, -3.27f, 5541, 19280);
    EV_PlayVoice(1198);
    EV_ShowMsgWait(0, Q408Line(kEv00B5Event, 5));
    EV_PlayVoice(1199);
    EV_ShowMsgWait(0, Q408Line(kEv00B5Event, 6));
    EV_Wait(20);

    // Continues from the last end point without a fresh Place, dropping 2 units in 5 ticks.
    EV_MoveEntity(q407, -12.0f, 10.0f, -4.0f, -12.0f, 8.0f, -8.0f, 5);
    CameraLook(0, 0, -38.53f, 10.35f, 12.96f, grauvik);
    EV_Wait(30);
    QueueAct(grauvik, 'G', 8, 1.0f, 0, 0);
    EV_Wait(1);
    EV_WaitActions(grauvik);
    Place(player, -15.54f, 0.45f, -10.36f, 49152);
    SetEntry(player, 4, 1.0f, 1, 0);
    EV_MoveToPointEx(player, -15.54f, 0.45f, -8.0f, 0.5f, 0.06f);
    Cut(-49.37f, 8.32f, 21.56f, 1701, 56144);
    EV_MoveToPointEx(grauvik, -60.0f, 0.5f, 0.66f, 0.3f, 0.06f);
    Place(grauvik, -40.0f, 0.5f, 0.66f, 49152);
    QueueAct(grauvik, 'G', 6, 1.0f, 1, 0);
    EV_MsgClose();
    EV_Wait(20);

    // The two robots salute in step.
    QueueEntry(player, 0, 1.0f, 0, 8);
    QueueAct(q407, 'P', 5, 1.0f, 0, 8);
    EV_Wait(8);
    QueueEntry(player, 1, 1.0f, 0, 8);
    QueueAct(q407, 'P', 2, 1.0f, 0, 8);
    EV_Wait(8);
    QueueEntry(player, 2, 1.0f, 1, 8);
    QueueAct(q407, 'P', 3, 1.0f, 1, 8);
    EV_Wait(10);
    // At about 1/60 a tick, a full range of 1 is done in 60 ticks, leaving some 30 of the wait on
    // the finished fade.
    g_ev00B5Fade = MakeTaskHandle(EV_CreateFade(0.01667f, 0.2f, 0.0f, 0.0f, 0.0f));
    EV_Wait(90);
    EV_StopEntityMovers(q407);
}

void Ev00B5End() {
    EV_FreeSoundSlots();
    // The movers are stopped while the handle still leads to Q-407; freeing him has to come after.
    EV_StopEntityMovers(EV_ObjectOf(&g_ev00B5Q407));
    EV_ResetCharacter(0);
    EV_FreeObject(&g_ev00B5Q407);
    EV_DeleteCharacter(kGrauvikSlot);
    KillWord(g_ev00B5Fade);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00B5_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00B5Play();
    else if (phase == kEventPhaseEnd)
        Ev00B5End();
}

} // namespace

extern const EventHeader Ev00B5Header;
const EventHeader Ev00B5Header = {ev00B5_Main, Q408Texlists(kEv00B5Event)};
