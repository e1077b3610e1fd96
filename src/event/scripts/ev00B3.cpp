// Event 0x0B3: Grauvik, disappointed, shakes with anger and sends Q408 back to practise.
#include "characters/grauvik.h"
#include "event/event.h"
#include "event/eventoverlay.h"
#include "event/scripts/q408script.h"
#include "music.h"
#include "task.h"

namespace {

// Stages a scolding with two hand-driven camera effects, a shake and a stepped push-in, and ends
// with the player walking away into a fade. Ev00B3Play creates Grauvik and the fade and times
// everything by waits. Ev00B3End removes both and restores control, reaching the fade through the
// shared handle.
constexpr int32_t kEv00B3Event = 0x0B3;
constexpr int32_t kEv00B3Theme = 91;

TaskHandle g_ev00B3Fade;

void Ev00B3Play() {
    // An empty handle here keeps Ev00B3End from acting on a value left by an earlier run.
    g_ev00B3Fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kEv00B3Theme);
    Cut(-150.0f, 10.0f, -10.0f, 63000, 12000);
    Task* player = EV_GetCharacter(0);
    Place(player, -150.0f, 0.27f, 5.44f, 16384);
    EV_Wait(1);
    SetEntry(player, 4, 1.0f, 1, 0);
    // He enters by walking 9.64 units along x to his mark while Grauvik is being created.
    EV_MoveToPointEx(player, -140.36f, 0.27f, 5.44f, 0.5f, 0.06f);
    EV_CreateCharacter(kGrauvikSlot, GrauvikExec, -140.36f, 0.27f, 25.0f, 0, 49152, 0);
    EV_Wait(1);
    Task* grauvik = EV_GetCharacter(kGrauvikSlot);
    EV_ResetCharacter(kGrauvikSlot);
    Place(grauvik, -140.36f, 0.27f, 20.0f, 49152);
    SetAct(grauvik, 'G', 3, 1.0f, 1, 8);
    EV_Wait(20);

    // His outburst.
    EV_ClearMove(player);
    QueueEntry(player, 0, 1.0f, 1, 0);
    EV_Wait(1);
    Place(player, -140.36f, 0.27f, 5.44f, 16384);
    Cut(-140.36f, 8.0f, 35.0f, 63500, 49152);
    QueueAct(grauvik, 'G', 11, 1.0f, 1, 8);
    EV_Wait(1);
    EV_PlayVoice(1183);
    EV_ShowMsgWait(0, Q408Line(kEv00B3Event, 0));
    EV_Wait(1);
    for (int32_t i = 0; i < 4; ++i) {
        // Alternates about the shot's centre in 3-tick moves: first x -141.16, y 8.8, then x
        // -139.56, y 7.2. The four take 12 ticks, and the cut that follows hides the remaining
        // offset.
        const float d = (i & 1) != 0 ? 0.8f : -0.8f;
        EV_CameraMove(0, 3, -140.36f + d, 8.0f - d, 35.0f);
        EV_Wait(3);
    }

    // His disappointment.
    QueueAct(player, 'Q', 3, 1.0f, 0, 0);
    Cut(-128.0f, 9.0f, 2.0f, 63500, 40000);
    EV_Wait(5);
    EV_PlayVoice(1184);
    EV_ShowMsgWait(0, Q408Line(kEv00B3Event, 1));
    QueueAct(grauvik, 'G', 12, 1.0f, 1, 8);
    Cut(-140.36f, 9.0f, 40.0f, 63500, 49152);
    EV_Wait(10);
    for (int32_t i = 0; i < 5; ++i) {
        // Pushes in from z 40 through 38, 36, 34 and 32 to 30, each move matched by a 10-tick
        // wait, 50 in all.
        EV_CameraMove(0, 10, -140.36f, 9.0f, 38.0f - 2.0f * static_cast<float>(i));
        EV_Wait(10);
    }
    EV_MsgClose();

    // Back to practice.
    QueueAct(player, 'Q', 4, 1.0f, 1, 16);
    Cut(-150.0f, 9.0f, 0.0f, 63500, 20000);
    EV_Wait(50);
    EV_PlayVoice(1185);
    EV_ShowMsgWait(0, Q408Line(kEv00B3Event, 2));
    EV_Wait(10);
    QueueAct(grauvik, 'G', 10, 1.0f, 0, 0);
    EV_Wait(20);
    Cut(-140.36f, 9.0f, 35.0f, 63500, 49152);
    EV_Wait(30);
    EV_MsgClose();

    CameraTo(0, 20, -140.36f, 12.0f, 45.0f, 63000, 49152);
    QueueAct(player, 'Q', 2, 0.5f, 0, 0);
    EV_Wait(40);
    // With a step of about 1/60 a full range of 1 takes 60 ticks, just what the two remaining
    // waits add up to.
    g_ev00B3Fade = MakeTaskHandle(EV_CreateFade(0.01667f, 0.2f, 0.0f, 0.0f, 0.0f));
    EV_Wait(10);
    Cut(-130.0f, 10.0f, -10.0f, 63000, 0);
    // Half a turn from his earlier 16384, so he leaves with his back to Grauvik, towards falling
    // z.
    Place(player, -140.36f, 0.27f, 5.44f, 49152);
    SetEntry(player, 4, 1.0f, 1, 0);
    EV_MoveToPointEx(player, -140.36f, 0.27f, -20.0f, 0.5f, 0.06f);
    EV_Wait(50);
}

// Safe to reach with no fade made, since the handle is then still the empty one.
void Ev00B3End() {
    KillWord(g_ev00B3Fade);
    EV_DeleteCharacter(kGrauvikSlot);
    EV_ResetCharacter(0);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00B3_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00B3Play();
    else if (phase == kEventPhaseEnd)
        Ev00B3End();
}

} // namespace

extern const EventHeader Ev00B3Header;
const EventHeader Ev00B3Header = {ev00B3_Main, Q408Texlists(kEv00B3Event)};
