// Event 0x0C5: in the jungle Q408 takes stock of his series (two rescued, two not found); a memory
// flashes and he guesses they are aboard the fortress. Play resumes where the end puts him.
#include "content/storyendart.h"
#include "event/event.h"
#include "event/eventoverlay.h"
#include "event/scripts/q408script.h"
#include "music.h"
#include "task.h"
#include "taskhandle.h"

namespace {

// Plays a short talking scene as a timed script of shots, motions and voiced lines, with one
// picture flash in the middle. Play stages the talk a little way off the resume point and moves
// the player onto it for the last shot; End sets the same pose again. The picture's handle is the
// one piece of state the two share: Play empties it, fills it and fades the picture out, and End
// kills the task.
constexpr int32_t kEv00C5Event = 0x0C5;
constexpr int32_t kEv00C5Theme = 91;
constexpr int32_t kMemorySe = 1333;
constexpr int32_t kEv00C5LongSound = 1800;
constexpr VECTOR kEv00C5Resume = {-1924.08f, -353.19f, 1647.25f};
constexpr int32_t kEv00C5ResumeY = 22653;
TaskHandle g_ev00C5Picture;

void Ev00C5Play() {
    g_ev00C5Picture = TaskHandle{};
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kEv00C5Theme);
    Task* player = EV_GetCharacter(0);
    // He talks 10 units short of the resume point in x and z, and the shots aim 9 above his feet.
    // The last shot needs its own target, end, because he has moved by then.
    const VECTOR at = Offset(kEv00C5Resume, -10.0f, 0.0f, -10.0f);
    const VECTOR head = Offset(at, 0.0f, 9.0f, 0.0f);
    Place(player, at.x, at.y, at.z, 14383);
    EV_ClearActions(player);
    QueueEntry(player, 4, 1.0f, 0, 0);
    QueueEntry(player, 0, 1.0f, 1, 8);
    CameraAt(0, 0, Offset(head, 12.0f, 2.0f, 14.0f), head);
    EV_PlayVoice(1304);
    EV_ShowMsgWait(0, Q408Line(kEv00C5Event, 0));
    EV_Wait(50);

    CameraAt(0, 0, Offset(head, -14.0f, 4.0f, 10.0f), head);
    // The call with 0 frames cuts, and this one then drifts from there for 280. The later pairs
    // work the same way.
    CameraAt(0, 280, Offset(head, -10.0f, 3.0f, 16.0f), head);
    EV_Wait(130);
    SetEntry(player, 1, 1.0f, 0, 8);
    EV_Wait(1);
    SetEntry(player, 2, 1.0f, 1, 8);
    EV_Wait(80);

    EV_PlayVoice(1305);
    // Follows the first line without a close between them; the close comes after this line's voice
    // has ended.
    EV_ShowMsgWait(0, Q408Line(kEv00C5Event, 1));
    CameraAt(0, 0, Offset(head, 8.0f, 0.0f, -14.0f), head);
    CameraAt(0, 200, Offset(head, 10.0f, 2.0f, -10.0f), head);
    SetEntry(player, 0, 1.0f, 1, 24);
    EV_Wait(100);
    SetEndAct(player, EndAct::kQ60, 1.0f, 0, 16);
    EV_Wait(1);
    QueueEntry(player, 0, 1.0f, 1, 8);
    EV_Wait(120);
    EV_WaitVoice();
    EV_MsgClose();
    EV_Wait(20);

    // A memory flashes.
    EV_PlaySoundSlot(0, kMemorySe, kEv00C5LongSound);
    Task* picture = EV_CreateScreenSprite(GetMemorySpriteC5(), 0);
    g_ev00C5Picture = MakeTaskHandle(picture);
    EV_CreateScanlines(192, 0, 80, 85, 5);
    // Up in 16 frames and held for the other 30 of the 46, then down in 16 with a matching wait.
    EV_SetScreenSpriteAlpha(picture, 1.0f, 16);
    EV_Wait(46);
    // Looked up through the handle again, since 46 frames have passed since the raw pointer was
    // taken.
    EV_SetScreenSpriteAlpha(WordTask(g_ev00C5Picture), 0.0f, 16);
    EV_DeleteScanlines();
    EV_Wait(16);
    EV_Wait(40);

    CameraAt(0, 10, Offset(head, 9.0f, 2.0f, -9.0f), head);
    SetEndAct(player, EndAct::kQ30a, 0.2f, 0, 8);
    EV_PlayVoice(1306);
    EV_ShowMsgWait(0, Q408Line(kEv00C5Event, 2));
    EV_Wait(50);

    const VECTOR end = Offset(kEv00C5Resume, 0.0f, 9.0f, 0.0f);
    CameraAt(0, 0, Offset(end, 20.0f, 6.0f, 20.0f), end);
    CameraAt(0, 100, Offset(end, 14.0f, 4.0f, 14.0f), end);
    // Comes with no wait after the cut, so his shift of 10 units in x and z is hidden by the
    // change of shot.
    Place(player, kEv00C5Resume.x, kEv00C5Resume.y, kEv00C5Resume.z, kEv00C5ResumeY);
    EV_ClearActions(player);
    QueueEntry(player, 0, 1.0f, 1, 16);
    EV_Wait(90);
    EV_MsgClose();
}

// Places him and lets one frame pass before the camera is given back, so the game's camera takes
// over with him already at the resume point.
void Ev00C5End() {
    EV_ResetCharacter(0);
    Place(EV_GetCharacter(0), kEv00C5Resume.x, kEv00C5Resume.y, kEv00C5Resume.z, kEv00C5ResumeY);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
    KillWord(g_ev00C5Picture);
    EV_DeleteScanlines();
    EV_FreeSoundSlots();
}

void ev00C5_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00C5Play();
    else if (phase == kEventPhaseEnd)
        Ev00C5End();
}

const EventTexlistEntry kEv00C5Lists[] = {{"ICM00C5", &StoryEndLists[kEndListMemoryC5]}, {nullptr, nullptr}};

} // namespace

// Needed for external linkage, which a namespace-scope const lacks by default.
extern const EventHeader Ev00C5Header;
const EventHeader Ev00C5Header = {ev00C5_Main, kEv00C5Lists};
