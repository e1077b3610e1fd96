// Event 0x063: Lirra catches up with Torvo; the pursuer robot shows up behind them and she panics, then
// reads a sign that lets couples in for free, drags Torvo along, dashes off with the bird under recorded
// pad input and rides the city elevator up while Torvo gives up and follows. The hint objects keep
// moving through the scene. Started in city act 3 when player 1 stands beyond the lookout.
#include "characters/players.h"
#include "content/lirraeventart.h"
#include "enemies/pursuer.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventoverlay.h"
#include "event/eventspecialactors.h"
#include "event/scripts/lirrascript.h"

#include "lib3d/types.h"
#include "music.h"
#include "player/charext.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"

namespace {

constexpr int32_t kEvent = 0x063;
constexpr int32_t kLirra = 0, kTorvo = 2, kRobot = 3;

// Where play resumes: the upper level, above the elevator.
constexpr VECTOR kResume = {547.5f, 50.5f, 1771.6f};
constexpr int32_t kResumeAngle = 16384;

constexpr VECTOR kTorvoAt = {380.0f, 0.5f, 1600.0f};
constexpr VECTOR kLirraAt = {340.0f, 0.5f, 1560.0f};
constexpr VECTOR kBeside = {355.0f, 0.5f, 1578.0f};
constexpr VECTOR kRobotFar = {200.0f, -500.0f, 1400.0f};
constexpr VECTOR kRobotShows = {300.0f, 0.5f, 1520.0f};
constexpr VECTOR kRobotWaits = {260.0f, 0.5f, 1480.0f};
constexpr VECTOR kSign = {390.0f, 12.0f, 1640.0f};
constexpr VECTOR kElevator = {420.0f, 0.5f, 1700.0f};
constexpr VECTOR kUpper = {430.0f, 50.5f, 1720.0f};
constexpr VECTOR kBirdOffset = {4.5f, 3.0f, 5.0f};
constexpr VECTOR kBirdUpper = {5.5f, 3.0f, -4.0f};

constexpr const char* kLirraLips = "Aeiuoaei";
constexpr const char* kTorvoLips = "Aouaeo";

TaskHandle g_fade;
TaskHandle g_bird;
uint8_t g_savedFlag = 0;
uint8_t g_savedMarker = 0;

Task* Bird() {
    return EV_ObjectOf(&g_bird);
}

void BirdBeside(Task* lirra) {
    const VECTOR& at = lirra->work->position;
    EV_SetPosition(Bird(), at.x + kBirdOffset.x, at.y + kBirdOffset.y, at.z + kBirdOffset.z);
    EV_SetAngle(Bird(), 0, 0x4000 - lirra->work->angle.y, 0);
}

void Play() {
    g_fade = TaskHandle{};
    g_bird = TaskHandle{};
    g_savedFlag = 0;
    g_savedMarker = 0;
    g_savedFlag = GetStoryByte(kHintEventRunByte);
    g_savedMarker = 1;
    SetStoryByte(kHintEventRunByte, 1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(kLirra);
    EV_ResetCharacter(kTorvo);
    LoadSEBank(95);
    EV_AllocSoundSlots(2);
    EV_CreateCharacter(kTorvo, TorvoMain, kTorvoAt.x, kTorvoAt.y, kTorvoAt.z, 0, 0, 0);
    EV_Wait(1);
    Task* lirra = EV_GetCharacter(kLirra);
    Task* torvo = EV_GetCharacter(kTorvo);
    LirraPlace(torvo, kTorvoAt.x, kTorvoAt.y, kTorvoAt.z, 14848);
    LirraPlace(lirra, kLirraAt.x, kLirraAt.y, kLirraAt.z, 0);
    SetTorvo(torvo, 10, 0.45f, ScriptActionLoop, 0);
    EV_CreateObjectFunc(&g_bird, EV_CreateWeldActorA, kLirraAt.x + kBirdOffset.x, kLirraAt.y + kBirdOffset.y,
                        kLirraAt.z + kBirdOffset.z, 0, 0x4000 - lirra->work->angle.y, 0);
    EV_Wait(1);
    EV_SetGroundMode(Bird(), 0);
    SetBird(Bird(), 4, 1.0f, ScriptActionLoop, 0);
    BirdBeside(lirra);
    EV_CreateCharacter(kRobot, InitPursuerRobot, kRobotFar.x, kRobotFar.y, kRobotFar.z, 0, 0, 0);
    EV_Wait(1);
    Task* robot = EV_GetCharacter(kRobot);
    LirraPlace(robot, kRobotFar.x, kRobotFar.y, kRobotFar.z, 49152);
    SetStoryByte(kElevatorRequestByte, 2);
    g_fade = MakeTaskHandle(EV_CreateFade(1.0e-32f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_CameraPerspective(1, 1, 12561);
    EV_Wait(1);

    // 2. She runs up to him.
    LirraCameraTo(0, 0, kLirraAt.x - 20.0f, 12.0f, kLirraAt.z - 20.0f, 0xFC00, 0x2000);
    LirraCameraTo(1, 80, kBeside.x - 20.0f, 12.0f, kBeside.z - 24.0f, 0xFC00, 0x2000);
    SetLirraEntry(lirra, 44, 1.5f, ScriptActionLoop, 0);
    EV_MoveToPointEx(lirra, kBeside.x, kBeside.y, kBeside.z, 0.6f, 0.4f);
    EV_MoveEntity(Bird(), kLirraAt.x + kBirdOffset.x, kLirraAt.y + kBirdOffset.y, kLirraAt.z + kBirdOffset.z,
                  kBeside.x + kBirdOffset.x, kBeside.y + kBirdOffset.y, kBeside.z + kBirdOffset.z, 125);
    EV_Wait(1);
    EV_PlayVoice(868);
    EV_ShowMsg(LirraLine(kEvent, 0));
    EV_Wait(40);

    // 3.
    SetTorvo(torvo, 12, 0.75f, ScriptActionLoop, 16);
    LirraCameraTo(0, 0, kTorvoAt.x + 12.0f, 10.0f, kTorvoAt.z + 12.0f, 0xFC00, 0xA000);
    CameraTurnTo(1, 65, 0xFC00, 0x9000);
    EV_SetAngle(torvo, 0, 13312, 0);
    MouthOn(lirra, kLirraLips);
    EV_PlayVoice(869);
    EV_ShowMsg(LirraLine(kEvent, 1));
    EV_StopMouth(lirra);
    EV_WaitMove(lirra);
    EV_SetAngle(lirra, 0, 59904, 0);
    CameraLook(1, 90, kBeside.x - 20.0f, 12.0f, kBeside.z - 14.0f, VECTOR{kBeside.x, 6.0f, kBeside.z});
    SetLirraEntry(lirra, 56, 0.8f, 0, 8);
    EV_WaitActions(lirra);
    SetLirraEntry(lirra, 69, 1.0f, ScriptActionLoop, 8);
    EV_Wait(20);
    EV_Wait(40);
    EV_MsgClose();

    // 4.
    EV_SetAngle(torvo, 0, 12288, 0);
    EV_SetAngle(lirra, 0, 53248, 0);
    BirdBeside(lirra);
    LirraCameraTo(0, 0, kBeside.x - 30.0f, 14.0f, kBeside.z - 10.0f, 0xFC00, 0x3000);
    LirraCameraTo(0, 60, kBeside.x - 34.0f, 14.0f, kBeside.z - 14.0f, 0xFC00, 0x3000);
    EV_Wait(30);
    SetTorvo(torvo, 4, 0.8f, ScriptActionLoop, 8);
    EV_Wait(35);

    // 5. The robot.
    EV_LookAtEntity(lirra, robot, -20.0f, 10.0f, 0.0f);
    MouthOn(lirra, kLirraLips);
    EV_Wait(30);
    EV_PlayVoice(870);
    EV_ShowMsg(LirraLine(kEvent, 2));
    EV_Wait(10);
    EV_StopMouth(lirra);
    LirraPlace(robot, kRobotShows.x, kRobotShows.y, kRobotShows.z, 0);
    BirdBeside(lirra);
    EV_MoveToPointEx(robot, kBeside.x - 30.0f, kBeside.y, kBeside.z - 30.0f, 0.5f, 0.1f);
    LirraCameraTo(0, 0, kRobotShows.x - 20.0f, 16.0f, kRobotShows.z + 30.0f, 0xFA00, 0xE000);
    CameraMoveTo(0, 80, kRobotShows.x - 10.0f, 16.0f, kRobotShows.z + 40.0f);
    SetBGM(35);
    EV_SetAngle(torvo, 0, 32000, 0);
    EV_SetAngle(lirra, 0, 37376, 0);
    MouthOn(lirra, kLirraLips);
    EV_Wait(60);
    EV_StopMouth(lirra);
    EV_ClearActions(torvo);

    // 6. Torvo promises to deal with it.
    BirdBeside(lirra);
    LirraCameraTo(0, 0, kBeside.x + 20.0f, 10.0f, kBeside.z - 16.0f, 0xFC00, 0x5000);
    CameraMoveTo(1, 100, kBeside.x + 16.0f, 10.0f, kBeside.z - 20.0f);
    CameraTurnTo(0, 100, 0xFC00, 0x5400);
    LirraPlace(lirra, kBeside.x, kBeside.y, kBeside.z, 17664);
    LirraPlace(torvo, kTorvoAt.x, kTorvoAt.y, kTorvoAt.z, 32000);
    EV_LookOff(lirra);
    EV_LookAtPoint(lirra, kRobotShows.x, kRobotShows.y + 10.0f, kRobotShows.z);
    EV_LookOff(torvo);
    MouthOn(torvo, kTorvoLips);
    EV_PlayVoice(871);
    EV_ShowMsg(LirraLine(kEvent, 3));
    QueueTorvo(torvo, 7, 0.5f, 0, 8);
    QueueTorvo(torvo, 2, 0.425f, 0, 8);
    QueueTorvo(torvo, 7, 0.25f, 0, 8);
    QueueTorvo(torvo, 1, 0.5f, ScriptActionLoop, 8);
    EV_Wait(90);
    EV_StopMouth(torvo);

    // 7. Her shriek.
    MouthOn(lirra, kLirraLips);
    EV_PlayVoice(872);
    EV_ShowMsg(LirraLine(kEvent, 4));
    SetTorvoEntry(torvo, 1, 1.0f, ScriptActionLoop, 8);
    EV_Wait(30);
    EV_StopMouth(lirra);
    EV_Wait(10);
    EV_LookAtEntity(torvo, lirra, 0.0f, 5.0f, 0.0f);
    SetLirra(lirra, 3, 1.5f, ScriptActionLoop, 8);
    MouthOn(torvo, kTorvoLips);
    EV_PlayVoice(873);
    EV_ShowMsg(LirraLine(kEvent, 5));
    EV_Wait(30);
    EV_StopMouth(torvo);
    EV_MsgClose();
    StopBGM();
    SetBGM(89);

    // 8. The sign.
    LirraCameraTo(0, 0, kSign.x - 20.0f, 60.0f, kSign.z - 40.0f, 0xE800, 0x2000);
    CameraMoveTo(0, 120, kSign.x - 20.0f, 20.0f, kSign.z - 30.0f);
    CameraTurnTo(0, 100, 0xF800, 0x2000);
    LirraPlace(lirra, kBeside.x, kBeside.y, kBeside.z, 17740);
    EV_LookAtPoint(lirra, kSign.x, kSign.y, kSign.z);
    EV_SetAngle(torvo, 0, 20480, 0);
    EV_LookOff(torvo);
    SetTorvo(torvo, 3, 0.6f, 0, 8);
    QueueTorvoEntry(torvo, 1, 1.2f, ScriptActionLoop, 8);
    MouthOn(torvo, kTorvoLips);
    EV_PlayVoice(874);
    EV_ShowMsg(LirraLine(kEvent, 6));
    EV_Wait(120);
    EV_MsgClose();
    LirraCameraTo(0, 100, kSign.x - 24.0f, 14.0f, kSign.z - 34.0f, 0xFC00, 0x2000);
    EV_Wait(15);
    BirdBeside(lirra);
    EV_Wait(15);
    SetLirra(lirra, 3, 1.1f, ScriptActionLoop, 16);
    EV_Wait(15);
    SetLirraEntry(lirra, 69, 1.1f, ScriptActionLoop, 16);
    EV_StopMouth(torvo);
    EV_Wait(55);
    CameraTurnTo(0, 50, 0xFC00, 0x2800);
    EV_Wait(55);

    // 9. Couples get in free.
    LirraCameraTo(0, 0, kBeside.x + 10.0f, 9.0f, kBeside.z + 14.0f, 0xFE00, 0x8000);
    CameraMoveTo(1, 130, kBeside.x + 8.0f, 9.0f, kBeside.z + 10.0f);
    CameraTurnTo(0, 130, 0xFE00, 0x8400);
    EV_SetAngle(torvo, 0, 25856, 0);
    MouthOn(lirra, kLirraLips);
    EV_PlayVoice(875);
    EV_ShowMsg(LirraLine(kEvent, 7));
    EV_Wait(170);
    EV_StopMouth(lirra);
    EV_LookOff(lirra);
    EV_LookOff(torvo);
    SetTorvo(torvo, 10, 0.5f, ScriptActionLoop, 8);
    LirraCameraTo(0, 0, kBeside.x - 12.0f, 9.0f, kBeside.z + 12.0f, 0xFE00, 0xE000);
    EV_SetAngle(torvo, 0, 16384, 0);
    LirraPlace(lirra, kBeside.x, kBeside.y, kBeside.z, 56064);
    BirdBeside(lirra);
    EV_CarryTurnEntity(Bird(), kBirdOffset.x, kBirdOffset.y, kBirdOffset.z, 0, 20480, 0, 200, lirra);
    EV_LookAtEntity(lirra, torvo, 0.0f, 5.0f, 0.0f);
    EV_LookAtEntity(torvo, lirra, 0.0f, 5.0f, 0.0f);
    LirraPlace(robot, kRobotWaits.x, kRobotWaits.y, kRobotWaits.z, 0);
    SetLirra(lirra, 3, 1.5f, ScriptActionLoop, 8);
    MouthOn(lirra, kLirraLips);
    EV_PlayVoice(876);
    EV_ShowMsg(LirraLine(kEvent, 8));
    EV_Wait(50);

    // 10. She dashes off.
    CameraLook(1, 80, kTorvoAt.x - 30.0f, 14.0f, kTorvoAt.z - 30.0f, VECTOR{kTorvoAt.x, 6.0f, kTorvoAt.z});
    EV_LookOff(lirra);
    SetLirraEntry(lirra, 44, 1.1f, ScriptActionLoop, 8);
    BirdBeside(lirra);
    EV_PlayPadRecord(kLirra, GetLirraDashPadRecord());
    EV_StopMouth(lirra);
    BirdBeside(lirra);

    // 11. Torvo protests, gives up and follows.
    MouthOn(torvo, kTorvoLips);
    EV_PlayVoice(877);
    EV_ShowMsg(LirraLine(kEvent, 9));
    SetTorvo(torvo, 9, 0.6f, 0, 8);
    EV_WaitActions(torvo);
    SetTorvoEntry(torvo, 2, 1.2f, ScriptActionLoop, 0);
    EV_Wait(45);
    SetTorvo(torvo, 11, 0.5f, 0, 0);
    QueueTorvoEntry(torvo, 2, 1.5f, ScriptActionLoop, 0);
    MouthOn(torvo, kTorvoLips);
    EV_PlayVoice(878);
    EV_ShowMsg(LirraLine(kEvent, 10));
    EV_Wait(40);
    EV_WaitVoice();
    SetTorvoEntry(torvo, 4, 1.2f, ScriptActionLoop, 8);
    EV_Wait(25);
    EV_MoveToPointEx(torvo, kElevator.x - 6.0f, kElevator.y, kElevator.z - 6.0f, 0.7f, 0.06f);
    EV_StopMouth(torvo);
    EV_MsgClose();
    SetLirra(lirra, 3, 1.5f, ScriptActionLoop, 8);
    EV_Wait(60);

    // 12. The elevator.
    LirraCameraTo(0, 0, kElevator.x - 20.0f, 4.0f, kElevator.z - 20.0f, 0xF000, 0x2000);
    CameraMoveTo(0, 120, kElevator.x - 20.0f, 40.0f, kElevator.z - 20.0f);
    EV_Wait(30);
    SetTorvoEntry(torvo, 1, 1.0f, 0, 8);
    EV_PlaySoundSlot(1, 1333, 1800);
    EV_SoundSlotVolume(1, 110, 0);
    EV_SoundSlotPan(1, -20, 0);
    SetStoryByte(kElevatorRequestByte, 3);
    EV_Wait(60);
    EV_SoundSlotVolume(1, -50, 30);
    EV_Wait(30);

    // 13. At the top.
    LirraCameraTo(0, 0, kUpper.x - 30.0f, 90.0f, kUpper.z - 30.0f, 0xE800, 0x2000);
    EV_CameraAimEntity(0, 0, lirra, 0.0f, 5.0f, 0.0f, 0);
    EV_StopSoundSlot(1);
    LirraPlace(lirra, kUpper.x, kUpper.y, kUpper.z, 0);
    BirdBeside(lirra);
    EV_CarryEntity(Bird(), kBirdUpper.x, kBirdUpper.y, kBirdUpper.z, 200, lirra);
    SetLirra(lirra, 6, 1.2f, ScriptActionLoop, 16);
    CameraMoveTo(0, 60, kUpper.x - 20.0f, 70.0f, kUpper.z - 10.0f);
    SetLirraEntry(lirra, 44, 1.1f, ScriptActionLoop, 16);
    EV_Wait(5);
    EV_MoveToPointEx(lirra, kResume.x, kResume.y, kResume.z, 0.8f, 0.6f);
    EV_Wait(60);
    CameraMoveTo(0, 80, kUpper.x + 20.0f, 70.0f, kUpper.z + 10.0f);
    EV_MsgClose();

    // 14. Black.
    if (Task* fade = TaskFromHandle(g_fade)) EV_SetFadeStep(fade, 0.02f);
    EV_Wait(60);
    EV_WaitMove(torvo);
    EV_ClearActions(torvo);
    EV_CameraAimOff();
    EV_StopMovers();
}

void End() {
    if (g_savedMarker != 0) {
        SetStoryByte(kHintEventRunByte, g_savedFlag);
        g_savedMarker = 0;
    }
    EV_ResetCharacter(kLirra);
    EV_ResetCharacter(kTorvo);
    EV_ResetCharacter(kRobot);
    EV_StopVoice();
    EV_FreeSoundSlots();
    EV_StopEntityMovers(Bird());
    EV_StopMovers();
    EV_DeleteCharacter(kTorvo);
    EV_DeleteCharacter(kRobot);
    EV_FreeObject(&g_bird);
    // The car runs between its ends after the scene, as it does once Lirra has ridden it up; a skip
    // before that would leave it held at its lower end for good.
    SetStoryByte(kElevatorRequestByte, 3);
    if (Task* fade = TaskFromHandle(g_fade)) DestroyTask(fade);
    g_fade = TaskHandle{};
    LirraPlace(EV_GetCharacter(kLirra), kResume.x, kResume.y, kResume.z, kResumeAngle);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0063_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        End();
}

constexpr EventTexlistEntry kTexlists[] = {
    {"TORVO", &EventArchiveLists[kEventArchiveTorvo]},
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {nullptr, nullptr},
};

} // namespace

extern const EventHeader Ev0063Header;
const EventHeader Ev0063Header = {ev0063_Main, kTexlists};
