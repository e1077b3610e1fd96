// Event 0x0B8: at the end of Tolvisk Q408 spots the frog; a sparkle flies off from it and the screen
// fades to white before the stage's clear goes on.
#include "content/q408eventart.h"
#include "event/event.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/scripts/q408script.h"
#include "music.h"
#include "task.h"

namespace {

// Plays a short scene laid out around wherever the player stands, then removes it in the end
// phase. Play reads his position once and derives the frog, the sparkle and the camera from it,
// sends the sparkle along a path and raises a white fade. The end phase reaches the same objects
// through the three file-scope handles.
constexpr int32_t kEv00B8Event = 0x0B8;
constexpr int32_t kEv00B8OanuTheme = 95;
constexpr int32_t kEv00B8Chime = 760;
constexpr int32_t kQ408Spots = 45; // his look-and-point
// The frog sits ahead of him; the sparkle starts just above it.
constexpr VECTOR kFrogAhead = {0.0f, 0.0f, -25.0f};
constexpr VECTOR kSparkleAhead = {0.0f, 4.0f, -25.0f};

TaskHandle g_ev00B8Sparkle;
TaskHandle g_ev00B8Fade;
TaskHandle g_ev00B8Frog;

void Ev00B8Play() {
    g_ev00B8Sparkle = g_ev00B8Fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_AllocSoundSlots(1);
    SetBGM(kEv00B8OanuTheme);
    Task* player = EV_GetCharacter(0);
    // With no player task the scene is laid out around the origin.
    const VECTOR at = player != nullptr ? player->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    Place(player, at.x, at.y, at.z, 16384);
    Task* sparkle =
        EV_CreateSparklePoint(at.x + kSparkleAhead.x, at.y + kSparkleAhead.y, at.z + kSparkleAhead.z);
    g_ev00B8Sparkle = MakeTaskHandle(sparkle);
    EV_SetGroundMode(sparkle, 0);
    EV_CreateObject(&g_ev00B8Frog, at.x + kFrogAhead.x, at.y + kFrogAhead.y, at.z + kFrogAhead.z, 0, 32768,
                    0);
    Task* frog = EV_ObjectOf(&g_ev00B8Frog);
    EV_SetGroundMode(frog, 0);
    EV_Wait(1);

    EV_SetAngle(frog, 0, -18688, 0);
    EV_ClearActions(player);
    EV_ClearActions(frog);
    QueueEntry(player, kQ408Spots, 1.0f, 1, 0);
    QueueAct(frog, 'F', 1, 1.0f, 1, 0);
    Cut(at.x + 20.0f, at.y + 10.0f, at.z - 5.0f, 63000, 60000);
    EV_QueuePath(sparkle, GetSparkleFlightPath(), 0.6f, 2);
    EV_Wait(120);

    EV_CameraMove(1, 30, at.x + 25.0f, at.y + 20.0f, at.z - 10.0f);
    // One slot was allocated above, so 0 is the only index to use here.
    EV_PlaySoundSlot(0, kEv00B8Chime, 90);
    // From 0 at 0.01667 a frame the white is full after 60 frames; the wait of 90 holds it for
    // about 30 more before play returns.
    g_ev00B8Fade = MakeTaskHandle(EV_CreateFade(0.01667f, 0.0f, 1.0f, 1.0f, 1.0f));
    EV_Wait(90);
}

void Ev00B8End() {
    EV_FreeSoundSlots();
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeObject(&g_ev00B8Frog);
    EV_ResetCharacter(0);
    KillWord(g_ev00B8Fade);
    // The path is taken off while the handle still leads to the sparkle, then the sparkle itself
    // is killed.
    EV_ClearPaths(WordTask(g_ev00B8Sparkle));
    KillWord(g_ev00B8Sparkle);
}

void ev00B8_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00B8Play();
    else if (phase == kEventPhaseEnd)
        Ev00B8End();
}

} // namespace

extern const EventHeader Ev00B8Header;
const EventHeader Ev00B8Header = {ev00B8_Main, Q408Texlists(kEv00B8Event)};
