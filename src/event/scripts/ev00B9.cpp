// Event 0x0B9: Q408 arrives in the past, scans his surroundings and finds no data on his location. It
// opens from white before it takes the camera.
#include "event/event.h"
#include "event/eventoverlay.h"
#include "event/scripts/q408script.h"
#include "sebank.h"
#include "task.h"

namespace {

// Plays a scene around the player's position, using one fade task for two jobs: first the white
// that hides the set-up, later the green tint of the scan. Play keeps that task in g_ev00B9Fade
// and changes its step, alpha and colour as it goes, and the end phase kills it together with the
// scanlines and any voice still running.
constexpr int32_t kEv00B9Event = 0x0B9;
constexpr int32_t kEv00B9SeRow = 106;
constexpr int32_t kEv00B9Chime = 760;
constexpr int32_t kAccessA = 13, kAccessB = 21, kScan = 14, kScanEnd = 22;

TaskHandle g_ev00B9Fade;

// Changes the fade's speed, or does nothing if the fade task no longer exists.
void Ev00B9FadeStep(float step) {
    if (Task* fade = WordTask(g_ev00B9Fade)) EV_SetFadeStep(fade, step);
}

void Ev00B9Play() {
    g_ev00B9Fade = TaskHandle{};
    EV_SetPlayThread();
    // This step is almost still: over the 32 frames until it is changed it takes off about 0.04,
    // so the picture is still nearly white while he is moved and the camera is taken.
    g_ev00B9Fade = MakeTaskHandle(EV_CreateFade(-0.0012f, 1.0f, 1.0f, 1.0f, 1.0f));
    EV_Wait(1);
    EV_ControlOff();
    Task* player = EV_GetCharacter(0);
    const VECTOR at = player != nullptr ? player->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    EV_SetPosition(player, at.x, at.y + 5.0f, at.z);
    EV_Wait(1);
    EV_CameraStart();
    Place(player, at.x, at.y, at.z, 0);
    LoadSEBank(kEv00B9SeRow);
    EV_AllocSoundSlots(3);
    EV_PlaySoundSlot(1, kEv00B9Chime, 90);
    EV_Wait(30);

    // From about 0.96 the white now clears in some 60 frames, well inside the first camera move.
    Ev00B9FadeStep(-0.016f);
    Place(player, at.x, at.y, at.z, 0);
    Cut(at.x, at.y + 60.0f, at.z + 80.0f, 60000, 49152);
    EV_CameraMove(1, 140, at.x, at.y + 30.0f, at.z + 50.0f);
    // In these three shots the wait equals the length of the move, so each cut comes just as the
    // move before it ends. Change the two together.
    EV_Wait(140);
    Cut(at.x + 40.0f, at.y + 8.0f, at.z + 10.0f, 0, 20000);
    EV_CameraMove(1, 130, at.x + 30.0f, at.y + 8.0f, at.z + 8.0f);
    EV_Wait(130);
    Cut(at.x + 12.0f, at.y + 10.0f, at.z + 12.0f, 63000, 24000);
    EV_CameraMove(0, 35, at.x + 10.0f, at.y + 10.0f, at.z + 10.0f);
    EV_Wait(35);

    // He must determine where he is.
    EV_CameraMove(0, 130, at.x + 8.0f, at.y + 9.0f, at.z + 8.0f);
    EV_PlayVoice(1209);
    EV_ShowMsg(Q408Line(kEv00B9Event, 0));
    EV_Wait(120);
    EV_CameraMove(0, 120, at.x + 6.0f, at.y + 9.0f, at.z + 6.0f);
    EV_Wait(150);
    EV_MsgClose();

    // Accessing data.
    Cut(at.x, at.y + 10.0f, at.z + 6.0f, 0, 16384);
    EV_Wait(20);
    EV_CameraMove(0, 3, at.x, at.y + 10.0f, at.z + 4.0f);
    EV_PlayVoice(1210);
    EV_ShowMsg(Q408Line(kEv00B9Event, 1));
    EV_PlaySE(kAccessA, 90, 0, 0);
    EV_Wait(8);
    EV_PlaySE(kAccessB, 120, 0, 0);
    EV_Wait(20);
    EV_MsgClose();

    // The scan, seen through his eye: the green tint holds while the lines run.
    if (Task* fade = WordTask(g_ev00B9Fade)) {
        // The step is tiny so that the alpha set next holds: over the scan's 193 frames it adds
        // far less than a billionth to 0.3.
        EV_SetFadeStep(fade, 0.000000000001f);
        EV_SetFadeAlpha(fade, 0.3f);
        EV_SetFadeColor(fade, 0.1f, 0.7f, 0.2f);
    }
    EV_PlaySE(kScan, 128, 0, 0);
    EV_CreateScanlines(192, 0, 80, 85, 5);
    // The scan looks out from one point 9 above his position, cutting from angle 0 to a half turn
    // and then three quarters. The first two views drift by 1 along z, while the third stays put
    // and changes perspective five times.
    Cut(at.x, at.y + 9.0f, at.z, 0, 0);
    EV_CameraMove(0, 9, at.x, at.y + 9.0f, at.z + 1.0f);
    EV_Wait(30);
    EV_PlaySE(kScan, 128, 0, 0);
    Cut(at.x, at.y + 9.0f, at.z, 0, 32768);
    EV_CameraMove(1, 8, at.x, at.y + 9.0f, at.z - 1.0f);
    EV_Wait(34);
    Cut(at.x, at.y + 9.0f, at.z, 0, 49152);
    EV_PlaySE(kScan, 128, 0, 0);
    EV_CameraPerspective(0, 7, 12197);
    EV_Wait(7);
    EV_CameraPerspective(0, 6, 12561);
    EV_Wait(7);
    EV_CameraPerspective(0, 13, 11105);
    EV_Wait(15);
    EV_CameraPerspective(0, 60, 7282);
    EV_Wait(60);
    EV_CameraPerspective(0, 30, 6918);
    EV_Wait(40);

    EV_PlaySE(kScanEnd, 128, 0, 0);
    // The tint falls from 0.3 to 0 in about 38 frames, so it is gone before the fade is killed 61
    // frames later.
    Ev00B9FadeStep(-0.008f);
    EV_DeleteScanlines();
    EV_Wait(60);
    EV_CameraPerspective(0, 1, 12743);
    EV_Wait(1);
    KillWord(g_ev00B9Fade);

    // No data; his location is not found.
    Cut(at.x + 20.0f, at.y + 6.0f, at.z + 20.0f, 0, 40000);
    Cut(at.x + 18.0f, at.y + 6.0f, at.z + 18.0f, 0, 40000);
    EV_CameraMove(1, 100, at.x + 14.0f, at.y + 8.0f, at.z + 14.0f);
    EV_Wait(15);
    EV_PlayVoice(1211);
    EV_ShowMsg(Q408Line(kEv00B9Event, 2));
    EV_Wait(1);
    EV_WaitVoice();
    EV_Wait(20);

    // This is a problem.
    Cut(at.x - 10.0f, at.y + 12.0f, at.z + 25.0f, 63000, 56000);
    EV_CameraMove(1, 160, at.x - 6.0f, at.y + 10.0f, at.z + 18.0f);
    EV_Wait(18);
    EV_PlayVoice(1212);
    EV_ShowMsg(Q408Line(kEv00B9Event, 3));
    EV_Wait(170);
}

void Ev00B9End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_ResetCharacter(0);
    KillWord(g_ev00B9Fade);
    EV_DeleteScanlines();
    // The last line is given a fixed 170 frames and its voice is not waited for, so it may still
    // be sounding when this phase begins.
    EV_StopVoice();
    EV_FreeSoundSlots();
}

void ev00B9_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00B9Play();
    else if (phase == kEventPhaseEnd)
        Ev00B9End();
}

} // namespace

extern const EventHeader Ev00B9Header;
const EventHeader Ev00B9Header = {ev00B9_Main, Q408Texlists(kEv00B9Event)};
