// Event 0x0B0: Q408 is switched on. Through his flickering eye-view Grauvik introduces himself as his
// maker, gives him his model number and code name and claims his obedience.
#include "characters/grauvik.h"
#include "event/event.h"
#include "event/eventblackout.h"
#include "event/eventoverlay.h"
#include "event/scripts/q408script.h"
#include "music.h"
#include "sebank.h"
#include "task.h"
#include "vibration.h"

namespace {

// Runs a scripted scene that alternates between a first-person camera and outside shots.
// Ev00B0Play sets up sound slot 0, the blackout overlay and the wider camera state, then steps
// through voice, message, act and camera calls separated by waits. Scanlines marks the shots seen
// through the eye and is removed again for outside views. Ev00B0End releases the slot, the
// overlays and Grauvik, and gives camera and control back.
constexpr int32_t kEv00B0Event = 0x0B0;
constexpr int32_t kEv00B0SeRow = 104;
constexpr int32_t kEv00B0Theme = 91;
constexpr int32_t kEyeView = 8920;
constexpr int32_t kEv00B0Hum = 1333, kEv00B0PowerUp = 1334, kWhirr = 867, kFocus = 868;

// Q408's eye: where he stands and where Grauvik is seen from it.
constexpr float kEyeX = -15.0f, kEyeY = 9.0f, kEyeZ = -10.0f;

// Each return to the eye view creates the overlay anew with the same settings; EV_DeleteScanlines
// is its counterpart when the view leaves the eye.
void Scanlines() {
    EV_CreateScanlines(128, 0, 80, 85, 5);
}

// A stop of slot 0 and a new focus whirr on it.
void Whirr() {
    // The hum, the power-up and kWhirr use this slot as well, so whatever it still plays ends
    // here.
    EV_StopSoundSlot(0);
    EV_PlaySoundSlot(0, kFocus, 1800);
}

void Ev00B0Play() {
    LoadSEBank(kEv00B0SeRow);
    // One slot is allocated, so 0 is the valid index for the slot calls below; Ev00B0End frees it.
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    EV_CameraPerspective(1, 1, kEyeView);
    Cut(kEyeX, kEyeY, kEyeZ, 0, 16384);
    EV_PlaySoundSlot(0, kEv00B0Hum, 1800);
    EV_CreateBlackoutOverlay(10, 50, 60, 20);
    Scanlines();
    Task* player = EV_GetCharacter(0);
    // He stands at the camera's own x and z, with the eye 8.5 above his position: 9.0 against 0.5.
    Place(player, -15.0f, 0.5f, -10.0f, 16384);
    EV_Wait(1);

    SetEntry(player, 0, 1.0f, 1, 0);
    EV_CreateCharacter(kGrauvikSlot, GrauvikExec, -15.0f, 0.5f, 30.0f, 0, 49152, 0);
    EV_Wait(1);
    Task* grauvik = EV_GetCharacter(kGrauvikSlot);
    EV_ResetCharacter(kGrauvikSlot);
    // Grauvik stands 30 units ahead on z. His angle 49152 and the player's 16384 differ by 32768,
    // half of a 65536 turn, so they face each other.
    Place(grauvik, -15.0f, 0.5f, 20.0f, 49152);
    EV_Wait(120);

    // Full power.
    EV_StopSoundSlot(0);
    EV_PlayVoice(1171);
    EV_ShowMsgWait(0, Q408Line(kEv00B0Event, 0));
    EV_Wait(5);
    EV_PlaySoundSlot(0, kEv00B0PowerUp, 1800);
    StartVibration(0, 0);
    QueueAct(grauvik, 'G', 2, 1.0f, 0, 0);
    EV_Wait(20);
    SetBGM(kEv00B0Theme);
    EV_Wait(20);
    QueueAct(grauvik, 'G', 3, 1.0f, 1, 16);
    EV_Wait(35);
    QueueAct(player, 'Q', 1, 1.0f, 1, 0);
    EV_Wait(30);
    EV_Wait(50);
    EV_MsgClose();

    // The eye shakes into focus.
    StartVibration(0, 10);
    EV_PlaySoundSlot(0, kWhirr, 1800);
    // Durations of the ten jolts, 14 ticks in all; each is both the length of the move and the
    // wait after it, so no jolt overlaps the next.
    constexpr int32_t kShake[10] = {1, 1, 2, 1, 2, 1, 1, 2, 1, 2};
    for (int32_t i = 0; i < 10; ++i) {
        // Even steps go left and up, odd ones right and down: step 0 aims at x -15.6, y 9.6 and
        // step 1 at x -14.4, y 8.4.
        const float d = (i & 1) != 0 ? 0.6f : -0.6f;
        EV_CameraMove(0, kShake[i], kEyeX + d, kEyeY - d, kEyeZ);
        EV_Wait(kShake[i]);
        if (i == 0 || i == 4) EV_PlaySE(kFocus, 0, 0, 0);
        if (i == 1) EV_StopSoundSlot(0);
        if (i == 7) EV_PlaySoundSlot(0, kFocus, 1800);
    }

    // The last jolt leaves the camera 0.6 off in x and y, and this slower move brings it back
    // while edging forward. The stages that follow push z on from -8 to -6, -5 and -4, and each
    // wait is at least as long as its move.
    CameraTo(0, 50, kEyeX, kEyeY, kEyeZ + 2.0f, 0, 16384);
    Whirr();
    EV_Wait(50);
    CameraTo(0, 10, kEyeX, kEyeY, kEyeZ + 4.0f, 0, 16384);
    Whirr();
    EV_Wait(30);
    EV_Wait(10);
    CameraTo(0, 20, kEyeX, kEyeY, kEyeZ + 5.0f, 0, 16384);
    Whirr();
    EV_Wait(50);
    CameraTo(0, 10, kEyeX, kEyeY, kEyeZ + 6.0f, 0, 16384);
    Whirr();
    EV_Wait(30);

    // The maker.
    EV_PlayVoice(1172);
    EV_ShowMsgWait(0, Q408Line(kEv00B0Event, 1));
    CameraTo(0, 30, kEyeX, kEyeY, kEyeZ + 7.0f, 64000, 16384);
    CameraTo(0, 30, kEyeX, kEyeY + 1.0f, kEyeZ + 7.0f, 64000, 16384);
    Whirr();
    EV_Wait(100);
    EV_StopSoundSlot(0);
    EV_DeleteScanlines();

    // The second of his series.
    Cut(5.0f, 12.0f, 5.0f, 0, 32768);
    CameraTo(0, 300, 2.0f, 10.0f, 10.0f, 0, 32768);
    EV_Wait(50);
    SetAct(grauvik, 'G', 1, 1.0f, 1, 0);
    EV_PlayVoice(1173);
    EV_Wait(10);
    EV_ShowMsgWait(0, Q408Line(kEv00B0Event, 2));
    Cut(-30.0f, 8.0f, 30.0f, 0, 0);
    CameraTo(0, 200, -25.0f, 8.0f, 26.0f, 0, 0);
    EV_Wait(50);

    // He starts 10 units to the side and walks to x -15, the eye's own x, so he comes to stand
    // straight in front of the view.
    Place(grauvik, -25.0f, 0.5f, 20.0f, 0);
    EV_MoveToPointEx(grauvik, -15.0f, 0.5f, 20.0f, 0.3f, 0.06f);
    Scanlines();
    Cut(kEyeX, kEyeY, kEyeZ, 0, 16384);
    CameraTo(0, 100, kEyeX, kEyeY, kEyeZ + 5.0f, 0, 16384);
    EV_Wait(120);
    EV_DeleteScanlines();
    Cut(-40.0f, 12.0f, 0.0f, 0, 49152);
    CameraTo(0, 80, -36.0f, 10.0f, 2.0f, 0, 49152);
    EV_Wait(70);

    // Model number and code name.
    EV_PlayVoice(1174);
    EV_ShowMsgWait(0, Q408Line(kEv00B0Event, 3));
    // The walk is cancelled before the next act, so he does not slide on while performing it.
    EV_ClearMove(grauvik);
    QueueAct(grauvik, 'G', 4, 1.0f, 0, 8);
    EV_Wait(10);
    CameraLook(0, 0, kEyeX, kEyeY, kEyeZ + 6.0f, grauvik);
    Scanlines();
    // The eye view lasts as long as the act queued above; the scanlines go once it has finished.
    EV_WaitActions(grauvik);
    EV_DeleteScanlines();

    Cut(-2.0f, 10.0f, -20.0f, 0, 40000);
    CameraTo(0, 100, 0.0f, 10.0f, -16.0f, 0, 40000);
    QueueAct(player, 'Q', 1, 1.0f, 1, 0);
    EV_Wait(30);
    EV_MsgClose();
    EV_Wait(20);
    QueueAct(grauvik, 'G', 5, 1.0f, 1, 0);
    EV_Wait(20);
    QueueEntry(player, 0, 1.0f, 1, 0);
    EV_Wait(50);

    // He repeats his code name.
    EV_PlayVoice(1175);
    EV_ShowMsgWait(0, Q408Line(kEv00B0Event, 4));
    EV_Wait(30);
    CameraTo(0, 30, 2.0f, 9.0f, -12.0f, 0, 40000);
    EV_Wait(1);
    Place(grauvik, -15.0f, 0.5f, 20.0f, 0);
    EV_MoveToPointEx(grauvik, -5.0f, 0.5f, 20.0f, 0.3f, 0.06f);
    QueueAct(grauvik, 'G', 6, 1.0f, 1, 8);
    EV_Wait(30);
    EV_MsgClose();

    // From now on he obeys only his maker.
    Cut(-30.0f, 10.0f, 40.0f, 0, 0);
    EV_Wait(28);
    EV_ShowMsgWait(0, Q408Line(kEv00B0Event, 5));
    EV_PlayVoice(1176);
    EV_Wait(20);
    QueueAct(grauvik, 'G', 7, 1.0f, 0, 0);
    EV_Wait(130);
    Cut(-10.0f, 8.0f, 35.0f, 0, 0);
    QueueAct(grauvik, 'G', 8, 1.0f, 0, 0);
    EV_Wait(30);

    Cut(-40.0f, 14.0f, -20.0f, 0, 20000);
    // Acts still queued are dropped so that the walking act is not held up behind them.
    EV_ClearActions(grauvik);
    Place(grauvik, -5.0f, 0.5f, 20.0f, 16384);
    QueueAct(grauvik, 'G', 6, 1.0f, 1, 0);
    EV_MoveToPointEx(grauvik, 30.0f, 0.5f, 20.0f, 0.3f, 0.06f);
    EV_Wait(100);
    EV_ClearActions(grauvik);
    EV_ClearActions(player);
}

// The scanlines are deleted here too, which covers a scene ending during an eye shot. The
// perspective is set back one tick before the camera is handed over.
void Ev00B0End() {
    EV_FreeSoundSlots();
    EV_DeleteCharacter(kGrauvikSlot);
    EV_ResetCharacter(0);
    EV_DeleteBlackoutOverlay();
    EV_DeleteScanlines();
    EV_CameraPerspective(1, 1, 12561);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

// Phases other than play and end are ignored.
void ev00B0_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00B0Play();
    else if (phase == kEventPhaseEnd)
        Ev00B0End();
}

} // namespace

extern const EventHeader Ev00B0Header;
const EventHeader Ev00B0Header = {ev00B0_Main, Q408Texlists(kEv00B0Event)};
