// Event 0x0C3: Q408 falls from the sky into the jungle while his memories flash, ever faster, until a red
// flash and screen noise; he strikes Grauvik from his masters and resolves to save his series. Play
// resumes where the end puts him.
#include "content/storyendart.h"
#include "event/event.h"
#include "event/eventblackout.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/scripts/q408script.h"
#include "music.h"
#include "player/charext.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"

namespace {

// Runs a cutscene as one long timed script: Play sets the stage and steps through it with frame
// waits, and End takes the stage down and leaves the player at the resume point. The flash
// pictures are created once, invisible, and from then on the script raises and lowers their alpha.
// The overlay tasks are kept in global handles, which Play empties first and End kills. End's pose
// is the one Play has already used for its closing shot, so play takes over without a jump.
constexpr int32_t kEv00C3Event = 0x0C3;
constexpr int32_t kEv00C3SeRow = 104;
constexpr int32_t kEv00C3Theme = 91;
constexpr int32_t kFlashSe = 1334, kRedSe = 1335;
constexpr int32_t kEv00C3Pictures = 5;
// Five sprites share four frames: sprite 4 shows frame 1 again with an alpha of its own, so it can
// flash late in the scene without touching the cycle of 0 to 3.
constexpr int32_t kEv00C3PictureFrames[kEv00C3Pictures] = {0, 1, 2, 3, 1};
constexpr float kPictureDepths[kEv00C3Pictures] = {-2.14f, -2.13f, -2.12f, -2.11f, -2.1f};
constexpr VECTOR kEv00C3Resume = {-88.0f, 60.0f, 894.8f};
constexpr int32_t kEv00C3ResumeY = 41216;
// The fall starts 340 above the resume height (400 against 60).
constexpr VECTOR kEv00C3Sky = {-88.0f, 400.0f, 860.0f};

TaskHandle g_pictures[kEv00C3Pictures];
TaskHandle g_red;
TaskHandle g_ev00C3Black;

// Looks the handle up on each call, so the flashes carry no raw picture pointer across their
// waits. n must be 0 to 4; it is not checked.
Task* Picture(int32_t n) {
    return WordTask(g_pictures[n]);
}

void Ev00C3Lines(int32_t alpha) {
    EV_CreateScanlines(alpha, 0, 80, 85, 5);
}

void Ev00C3Play() {
    for (TaskHandle& p : g_pictures)
        p = TaskHandle{};
    g_red = TaskHandle{};
    g_ev00C3Black = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    EV_CreateBlackoutOverlayIdle();
    g_ev00C3Black = MakeTaskHandle(EV_CreateFade(1.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    LoadSEBank(kEv00C3SeRow);
    EV_AllocSoundSlots(5);
    Task* player = EV_GetCharacter(0);
    Place(player, kEv00C3Sky.x, kEv00C3Sky.y, kEv00C3Sky.z, 3479);
    CameraAt(1, 0, Offset(kEv00C3Sky, 30.0f, -20.0f, 40.0f), kEv00C3Sky, 1792);
    for (int32_t n = 0; n < kEv00C3Pictures; ++n) {
        Task* p = EV_CreateScreenSprite(GetMemorySpriteC3(), 0);
        g_pictures[n] = MakeTaskHandle(p);
        EV_SetScreenSpriteFrame(p, kEv00C3PictureFrames[n]);
        EV_SetScreenSpriteDepth(p, kPictureDepths[n]);
        EV_SetScreenSpriteAlpha(p, 0.0f, 0);
    }
    EV_ClearActions(player);
    EV_PlayPadRecord(0, GetFallPadRecord());
    EV_Wait(7);

    // A step of -1/60 takes full black to clear in 60 steps, well inside the 130 frames before the
    // first memory.
    EV_SetFadeStep(WordTask(g_ev00C3Black), -1.0f / 60.0f);
    EV_Wait(40);
    EV_CameraFollow(player);
    EV_Wait(90);

    // The first memories, one at a time.
    for (int32_t n = 0; n < 4; ++n) {
        EV_PlaySE(kFlashSe, 0, 0, 0);
        Ev00C3Lines(192);
        // Up in 40 frames, then held for the other 30 of the 70. The way down takes 30 but the
        // next picture starts after 20, so two memories overlap for 10 frames; after the last one
        // the full 30 are waited.
        EV_SetScreenSpriteAlpha(Picture(n), 0.9f, 40);
        EV_Wait(70);
        EV_SetScreenSpriteAlpha(Picture(n), 0.0f, 30);
        EV_DeleteScanlines();
        EV_Wait(n == 3 ? 30 : 20);
    }

    // Faster and faster.
    Ev00C3Lines(192);
    // Carried on into the runs below, so the order 0, 1, 2, 3 is unbroken when the pace changes. A
    // turn here takes 22 frames, and each picture is still fading for the first 8 of the next
    // turn.
    int32_t slot = 0;
    for (int32_t i = 0; i < 4; ++i, slot = (slot + 1) % 4) {
        EV_PlaySE(kFlashSe, 0, 0, 0);
        EV_SetScreenSpriteAlpha(Picture(slot), 0.9f, 15);
        EV_Wait(15);
        EV_SetScreenSpriteAlpha(Picture(slot), 0.0f, 15);
        EV_Wait(7);
    }
    // The runs last 48, 28, 20 and 22 frames. The first three are whole cycles and end on slot 0;
    // the last has 11 flashes, so it stops after picture 2.
    constexpr struct { int32_t hold, count; } kRuns[] = {{12, 4}, {7, 4}, {5, 4}, {2, 11}};
    for (const auto& run : kRuns)
        for (int32_t i = 0; i < run.count; ++i, slot = (slot + 1) % 4) {
            EV_PlaySE(kFlashSe, 0, 0, 0);
            EV_SetScreenSpriteAlpha(Picture(slot), 0.9f, 1);
            EV_Wait(run.hold);
            EV_SetScreenSpriteAlpha(Picture(slot), 0.0f, 1);
        }
    EV_PlaySE(kFlashSe, 0, 0, 0);
    // Picture 3 is the next in order only because the 11 flashes leave slot at 3; other counts
    // would repeat or skip one. It stays up through the red.
    EV_SetScreenSpriteAlpha(Picture(3), 0.9f, 1);

    // The red flash and the noise.
    Task* red = EV_CreateFade(1.0f / 12.0f, 0.1f, 1.0f, 0.0f, 0.0f);
    g_red = MakeTaskHandle(red);
    EV_SetFadeDepth(red, -1.3f);
    EV_Wait(3);
    EV_PlaySE(kRedSe, 60, 0, 0);
    // Freezes the red part way: 0.1 plus three steps of 1/12 is 0.35. It holds there until the
    // step of -1 clears it.
    EV_SetFadeStep(WordTask(g_red), 0.0f);
    EV_BlackoutOverlayNoise(56, 150);
    EV_Wait(57);
    EV_DeleteScanlines();
    SetBGM(kEv00C3Theme);
    EV_SetGroundMode(player, 0);
    EV_CameraFollowOff();
    EV_Wait(1);

    EV_QueuePath(player, GetEndPath(EndPath::kFall), 0.495f, ScriptPathLoop);
    QueueEntry(player, 49, 1.0f, 1, 0);
    // Read once: the camera moves that follow are built on this point, not on where he has fallen
    // to since.
    const VECTOR now = Where(player);
    CameraAt(1, 0, Offset(now, 20.0f, -10.0f, 30.0f), now);
    EV_CameraMove(0, 100, now.x + 16.0f, now.y - 30.0f, now.z + 24.0f);
    EV_SetFadeStep(WordTask(g_red), -1.0f);
    EV_SetScreenSpriteAlpha(Picture(3), 0.0f, 1);
    EV_PlayVoice(1301);
    EV_ShowMsg(Q408Line(kEv00C3Event, 0));
    EV_Wait(60);
    EV_CameraMove(0, 42, now.x + 12.0f, now.y - 40.0f, now.z + 20.0f);
    EV_CameraTurn(0, 30, 62000, 8000, 65280);
    EV_Wait(30);
    EV_CameraMove(0, 225, now.x + 10.0f, now.y - 80.0f, now.z + 16.0f);
    EV_Wait(20);
    EV_Wait(23);
    EV_MsgClose();

    EV_PlayVoice(1302);
    EV_ShowMsg(Q408Line(kEv00C3Event, 1));
    EV_Wait(33);
    EV_PlaySE(kFlashSe, 0, 0, 0);
    Ev00C3Lines(128);
    EV_SetScreenSpriteAlpha(Picture(4), 1.0f, 40);
    EV_Wait(40);
    EV_SetScreenSpriteAlpha(Picture(4), 0.0f, 40);
    EV_DeleteScanlines();
    // The cut, the end of his fall and his new place follow with no wait between them, at the
    // moment picture 4 has had its 40 frames to reach full alpha, so the jump falls under the
    // memory.
    CameraAt(0, 0, Offset(kEv00C3Resume, 20.0f, 12.0f, 20.0f), Offset(kEv00C3Resume, 0.0f, 8.0f, 0.0f));
    EV_CameraMove(0, 110, kEv00C3Resume.x + 14.0f, kEv00C3Resume.y + 10.0f, kEv00C3Resume.z + 14.0f);
    // The fall was queued with ScriptPathLoop; it has to go before he is placed, or it could carry
    // him off the spot.
    EV_ClearPaths(player);
    EV_ClearActions(player);
    Place(player, kEv00C3Resume.x, kEv00C3Resume.y, kEv00C3Resume.z, kEv00C3ResumeY);
    EV_Wait(35);

    EV_PlayVoice(1303);
    EV_ShowMsg(Q408Line(kEv00C3Event, 2));
    EV_Wait(85);
    EV_MsgClose();
    EV_WaitVoice();
    EV_Wait(5);
}

// Clears the paths and places him again, so the pose is right even if Play has not reached its
// last shot. Ground mode returns to 1 here, because Play leaves it at 0 from the fall on.
void Ev00C3End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    EV_ResetCharacter(0);
    for (TaskHandle& p : g_pictures)
        KillWord(p);
    KillWord(g_red);
    KillWord(g_ev00C3Black);
    EV_DeleteScanlines();
    EV_DeleteBlackoutOverlay();
    EV_FreeSoundSlots();
    Task* player = EV_GetCharacter(0);
    EV_ClearPaths(player);
    EV_SetGroundMode(player, 1);
    Place(player, kEv00C3Resume.x, kEv00C3Resume.y, kEv00C3Resume.z, kEv00C3ResumeY);
    EV_Wait(1);
}

void ev00C3_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00C3Play();
    else if (phase == kEventPhaseEnd)
        Ev00C3End();
}

const EventTexlistEntry kEv00C3Lists[] = {{"ICM00C3", &StoryEndLists[kEndListMemoryC3]}, {nullptr, nullptr}};

} // namespace

// A const at namespace scope is private to its file by default; this declaration gives the header
// external linkage.
extern const EventHeader Ev00C3Header;
const EventHeader Ev00C3Header = {ev00C3_Main, kEv00C3Lists};
