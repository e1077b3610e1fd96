// Event 0x0C0: inside the fortress Grauvik, heard over the ship, notices Q408's new booster and sends
// him to the rear of the ship. Play resumes where the scene puts him.
#include "event/event.h"
#include "event/scripts/q408script.h"
#include "music.h"
#include "task.h"

namespace {

// Plays one short scripted scene and hands the game back afterwards. ev00C0_Main runs Ev00C0Play
// or Ev00C0End by the phase it is given, and ignores other phases. The play half takes the camera
// and the controls but does not return them, so play can go on only after the end half has run.
// The two halves share no state beyond the character in slot 0.
constexpr int32_t kEv00C0Event = 0x0C0;
constexpr int32_t kEv00C0FortressTheme = 31;
constexpr VECTOR kEv00C0Stand = {20.5f, 1.0f, -53.0f};
// Eight units above the stand (y 9 against 1), so the shots aim at the body and not at the feet.
constexpr VECTOR kChest = {20.5f, 9.0f, -53.0f};

void Ev00C0Play() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(0);
    SetBGM(kEv00C0FortressTheme);
    EV_ResetCharacter(0);
    Task* player = EV_GetCharacter(0);
    EV_ClearActions(player);
    QueueEntry(player, 0, 0.4f, 1, 0);
    Place(player, kEv00C0Stand.x, kEv00C0Stand.y, kEv00C0Stand.z, 0x4000);
    CameraAt(1, 0, Offset(kEv00C0Stand, 30.0f, 20.0f, 30.0f), kChest, 256);
    EV_CameraMove(1, 80, kEv00C0Stand.x + 20.0f, kEv00C0Stand.y + 14.0f, kEv00C0Stand.z + 20.0f);
    CameraAt(0, 80, Offset(kEv00C0Stand, 20.0f, 14.0f, 20.0f), kChest);
    EV_Wait(80);

    // The booster.
    CameraAt(1, 0, Offset(kEv00C0Stand, -12.0f, 10.0f, 6.0f), kChest);
    CameraAt(1, 180, Offset(kEv00C0Stand, -8.0f, 9.0f, 10.0f), kChest);
    EV_ShowMsg(Q408Line(kEv00C0Event, 0));
    EV_PlayVoice(1273);
    EV_Wait(5);
    EV_WaitVoice();
    EV_Wait(60);

    EV_ShowMsg(Q408Line(kEv00C0Event, 1));
    EV_PlayVoice(1274);
    EV_WaitVoice();
    EV_Wait(130);

    // Both calls use the same eye; over 20 frames just the target rises, from y 9 to y 11, which
    // tilts the view up.
    CameraAt(1, 0, Offset(kEv00C0Stand, 10.0f, 8.0f, -12.0f), kChest);
    CameraAt(1, 20, Offset(kEv00C0Stand, 10.0f, 8.0f, -12.0f), Offset(kChest, 0.0f, 2.0f, 0.0f));
    EV_ShowMsg(Q408Line(kEv00C0Event, 2));
    EV_PlayVoice(1275);
    EV_WaitVoice();
    EV_Wait(80);
    EV_MsgClose();
}

void Ev00C0End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_ResetCharacter(0);
    EV_StopVoice();
}

void ev00C0_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00C0Play();
    else if (phase == kEventPhaseEnd)
        Ev00C0End();
}

// Nothing but the closing null pair: this event names no lists.
const EventTexlistEntry kEv00C0NoLists[] = {{nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00C0Header;
const EventHeader Ev00C0Header = {ev00C0_Main, kEv00C0NoLists};
