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

constexpr int32_t kEv0063Event = 0x063;
// Torvo and the robot are created for the scene and deleted in Ev0063End. Lirra in slot 0 is
// neither created nor deleted here.
constexpr int32_t kEv0063Lirra = 0, kEv0063Torvo = 2, kEv0063Robot = 3;

// Where play resumes: the upper level, above the elevator.
constexpr VECTOR kEv0063Resume = {547.5f, 50.5f, 1771.6f};
constexpr int32_t kEv0063ResumeAngle = 16384;

constexpr VECTOR kEv0063TorvoAt = {380.0f, 0.5f, 1600.0f};
constexpr VECTOR kEv0063LirraAt = {340.0f, 0.5f, 1560.0f};
constexpr VECTOR kEv0063Beside = {355.0f, 0.5f, 1578.0f};
// The robot is created early, in the set-up, and parked 500 units down until step 5 moves it to
// kRobotShows.
constexpr VECTOR kRobotFar = {200.0f, -500.0f, 1400.0f};
constexpr VECTOR kRobotShows = {300.0f, 0.5f, 1520.0f};
constexpr VECTOR kRobotWaits = {260.0f, 0.5f, 1480.0f};
constexpr VECTOR kEv0063Sign = {390.0f, 12.0f, 1640.0f};
constexpr VECTOR kElevator = {420.0f, 0.5f, 1700.0f};
constexpr VECTOR kUpper = {430.0f, 50.5f, 1720.0f};
constexpr VECTOR kEv0063BirdOffset = {4.5f, 3.0f, 5.0f};
constexpr VECTOR kBirdUpper = {5.5f, 3.0f, -4.0f};

constexpr const char* kEv0063LirraLips = "Aeiuoaei";
constexpr const char* kEv0063TorvoLips = "Aouaeo";

TaskHandle g_ev0063Fade;
TaskHandle g_ev0063Bird;
uint8_t g_savedFlag = 0;
// Tells Ev0063End that g_savedFlag holds a real saved value. The flag cannot tell this by itself,
// since 0 may be what the story byte held. Ev0063End clears the marker after restoring, so a
// second call does not write the byte again.
uint8_t g_savedMarker = 0;

Task* Ev0063Bird() {
    return EV_ObjectOf(&g_ev0063Bird);
}

// Places the bird once at a world-axis offset from Lirra and turns it by her angle. Only the
// facing depends on her angle, not the side it is on: an angle.y of 12288 gives 16384 - 12288 =
// 4096. It is called again after she has been moved or turned, since nothing here keeps the two
// together.
void Ev0063BirdBeside(Task* lirra) {
    const VECTOR& at = lirra->work->position;
    EV_SetPosition(Ev0063Bird(), at.x + kEv0063BirdOffset.x, at.y + kEv0063BirdOffset.y,
                   at.z + kEv0063BirdOffset.z);
    EV_SetAngle(Ev0063Bird(), 0, 0x4000 - lirra->work->angle.y, 0);
}

// Sets up cast, bird, elevator and fade, then plays the scene as one blocking script in which the
// waits set the pace. Each spoken line uses voice 868 + message index, so message 10 goes with
// voice 878. Inserting a line in the middle breaks that match for the ones after it.
void Ev0063Play() {
    g_ev0063Fade = TaskHandle{};
    g_ev0063Bird = TaskHandle{};
    g_savedFlag = 0;
    g_savedMarker = 0;
    // The old value has to be read before the byte is set to 1 below, or Ev0063End would restore
    // the scene's own 1.
    g_savedFlag = GetStoryByte(kHintEventRunByte);
    g_savedMarker = 1;
    SetStoryByte(kHintEventRunByte, 1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(kEv0063Lirra);
    EV_ResetCharacter(kEv0063Torvo);
    LoadSEBank(95);
    EV_AllocSoundSlots(2);
    EV_CreateCharacter(kEv0063Torvo, TorvoMain, kEv0063TorvoAt.x, kEv0063TorvoAt.y, kEv0063TorvoAt.z, 0, 0,
                       0);
    EV_Wait(1);
    Task* lirra = EV_GetCharacter(kEv0063Lirra);
    Task* torvo = EV_GetCharacter(kEv0063Torvo);
    LirraPlace(torvo, kEv0063TorvoAt.x, kEv0063TorvoAt.y, kEv0063TorvoAt.z, 14848);
    LirraPlace(lirra, kEv0063LirraAt.x, kEv0063LirraAt.y, kEv0063LirraAt.z, 0);
    SetTorvo(torvo, 10, 0.45f, ScriptActionLoop, 0);
    EV_CreateObjectFunc(&g_ev0063Bird, EV_CreateWeldActorA, kEv0063LirraAt.x + kEv0063BirdOffset.x,
                        kEv0063LirraAt.y + kEv0063BirdOffset.y, kEv0063LirraAt.z + kEv0063BirdOffset.z, 0,
                        0x4000 - lirra->work->angle.y, 0);
    EV_Wait(1);
    EV_SetGroundMode(Ev0063Bird(), 0);
    SetBird(Ev0063Bird(), 4, 1.0f, ScriptActionLoop, 0);
    Ev0063BirdBeside(lirra);
    EV_CreateCharacter(kEv0063Robot, InitPursuerRobot, kRobotFar.x, kRobotFar.y, kRobotFar.z, 0, 0, 0);
    EV_Wait(1);
    Task* robot = EV_GetCharacter(kEv0063Robot);
    LirraPlace(robot, kRobotFar.x, kRobotFar.y, kRobotFar.z, 49152);
    // Holds the elevator car at its lower end until step 12 writes 3 and lets it run.
    SetStoryByte(kElevatorRequestByte, 2);
    // The fade task exists from the start, but with a value of 1.0e-32 it all but stands still
    // until step 14 gives it a real step. Keeping a handle lets later code check that the task is
    // still there.
    g_ev0063Fade = MakeTaskHandle(EV_CreateFade(1.0e-32f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_CameraPerspective(1, 1, 12561);
    EV_Wait(1);

    // 2. She runs up to him.
    LirraCameraTo(0, 0, kEv0063LirraAt.x - 20.0f, 12.0f, kEv0063LirraAt.z - 20.0f, 0xFC00, 0x2000);
    LirraCameraTo(1, 80, kEv0063Beside.x - 20.0f, 12.0f, kEv0063Beside.z - 24.0f, 0xFC00, 0x2000);
    SetLirraEntry(lirra, 44, 1.5f, ScriptActionLoop, 0);
    EV_MoveToPointEx(lirra, kEv0063Beside.x, kEv0063Beside.y, kEv0063Beside.z, 0.6f, 0.4f);
    // The bird gets a move of its own here instead of a carry. Both ends add the same offset, so
    // it covers the same 15 on x and 18 on z as she does, from (344.5, 3.5, 1565) to (359.5, 3.5,
    // 1583). Its time of 125 is set apart from her speed, and step 4 puts it exactly beside her
    // again.
    EV_MoveEntity(Ev0063Bird(), kEv0063LirraAt.x + kEv0063BirdOffset.x,
                  kEv0063LirraAt.y + kEv0063BirdOffset.y, kEv0063LirraAt.z + kEv0063BirdOffset.z,
                  kEv0063Beside.x + kEv0063BirdOffset.x, kEv0063Beside.y + kEv0063BirdOffset.y,
                  kEv0063Beside.z + kEv0063BirdOffset.z, 125);
    EV_Wait(1);
    EV_PlayVoice(868);
    EV_ShowMsg(LirraLine(kEv0063Event, 0));
    EV_Wait(40);

    // 3.
    SetTorvo(torvo, 12, 0.75f, ScriptActionLoop, 16);
    LirraCameraTo(0, 0, kEv0063TorvoAt.x + 12.0f, 10.0f, kEv0063TorvoAt.z + 12.0f, 0xFC00, 0xA000);
    CameraTurnTo(1, 65, 0xFC00, 0x9000);
    EV_SetAngle(torvo, 0, 13312, 0);
    MouthOn(lirra, kEv0063LirraLips);
    EV_PlayVoice(869);
    EV_ShowMsg(LirraLine(kEv0063Event, 1));
    EV_StopMouth(lirra);
    EV_WaitMove(lirra);
    EV_SetAngle(lirra, 0, 59904, 0);
    CameraLook(1, 90, kEv0063Beside.x - 20.0f, 12.0f, kEv0063Beside.z - 14.0f,
               VECTOR{kEv0063Beside.x, 6.0f, kEv0063Beside.z});
    SetLirraEntry(lirra, 56, 0.8f, 0, 8);
    // Action 56 was set without ScriptActionLoop, so it has an end to wait for. The looping action
    // 69 then takes over as her idle pose.
    EV_WaitActions(lirra);
    SetLirraEntry(lirra, 69, 1.0f, ScriptActionLoop, 8);
    EV_Wait(20);
    EV_Wait(40);
    EV_MsgClose();

    // 4.
    EV_SetAngle(torvo, 0, 12288, 0);
    EV_SetAngle(lirra, 0, 53248, 0);
    Ev0063BirdBeside(lirra);
    LirraCameraTo(0, 0, kEv0063Beside.x - 30.0f, 14.0f, kEv0063Beside.z - 10.0f, 0xFC00, 0x3000);
    LirraCameraTo(0, 60, kEv0063Beside.x - 34.0f, 14.0f, kEv0063Beside.z - 14.0f, 0xFC00, 0x3000);
    EV_Wait(30);
    SetTorvo(torvo, 4, 0.8f, ScriptActionLoop, 8);
    EV_Wait(35);

    // 5. The robot.
    EV_LookAtEntity(lirra, robot, -20.0f, 10.0f, 0.0f);
    MouthOn(lirra, kEv0063LirraLips);
    EV_Wait(30);
    EV_PlayVoice(870);
    EV_ShowMsg(LirraLine(kEv0063Event, 2));
    EV_Wait(10);
    EV_StopMouth(lirra);
    LirraPlace(robot, kRobotShows.x, kRobotShows.y, kRobotShows.z, 0);
    Ev0063BirdBeside(lirra);
    // The target is 30 short of Lirra's mark on both x and z, so the robot goes from (300, 0.5,
    // 1520) to (325, 0.5, 1548) and stops before it reaches her.
    EV_MoveToPointEx(robot, kEv0063Beside.x - 30.0f, kEv0063Beside.y, kEv0063Beside.z - 30.0f, 0.5f, 0.1f);
    LirraCameraTo(0, 0, kRobotShows.x - 20.0f, 16.0f, kRobotShows.z + 30.0f, 0xFA00, 0xE000);
    CameraMoveTo(0, 80, kRobotShows.x - 10.0f, 16.0f, kRobotShows.z + 40.0f);
    SetBGM(35);
    EV_SetAngle(torvo, 0, 32000, 0);
    EV_SetAngle(lirra, 0, 37376, 0);
    MouthOn(lirra, kEv0063LirraLips);
    EV_Wait(60);
    EV_StopMouth(lirra);
    EV_ClearActions(torvo);

    // 6. Torvo promises to deal with it.
    Ev0063BirdBeside(lirra);
    LirraCameraTo(0, 0, kEv0063Beside.x + 20.0f, 10.0f, kEv0063Beside.z - 16.0f, 0xFC00, 0x5000);
    CameraMoveTo(1, 100, kEv0063Beside.x + 16.0f, 10.0f, kEv0063Beside.z - 20.0f);
    CameraTurnTo(0, 100, 0xFC00, 0x5400);
    LirraPlace(lirra, kEv0063Beside.x, kEv0063Beside.y, kEv0063Beside.z, 17664);
    LirraPlace(torvo, kEv0063TorvoAt.x, kEv0063TorvoAt.y, kEv0063TorvoAt.z, 32000);
    EV_LookOff(lirra);
    EV_LookAtPoint(lirra, kRobotShows.x, kRobotShows.y + 10.0f, kRobotShows.z);
    EV_LookOff(torvo);
    MouthOn(torvo, kEv0063TorvoLips);
    EV_PlayVoice(871);
    EV_ShowMsg(LirraLine(kEv0063Event, 3));
    // EV_ClearActions at the end of step 5 left nothing ahead of these, so the first starts at
    // once. Three single actions lead to a looping one that holds him afterwards. The loop flag
    // belongs on the last entry, because an action that does not end gives the next no turn.
    QueueTorvo(torvo, 7, 0.5f, 0, 8);
    QueueTorvo(torvo, 2, 0.425f, 0, 8);
    QueueTorvo(torvo, 7, 0.25f, 0, 8);
    QueueTorvo(torvo, 1, 0.5f, ScriptActionLoop, 8);
    EV_Wait(90);
    EV_StopMouth(torvo);

    // 7. Her shriek.
    MouthOn(lirra, kEv0063LirraLips);
    EV_PlayVoice(872);
    EV_ShowMsg(LirraLine(kEv0063Event, 4));
    SetTorvoEntry(torvo, 1, 1.0f, ScriptActionLoop, 8);
    EV_Wait(30);
    EV_StopMouth(lirra);
    EV_Wait(10);
    EV_LookAtEntity(torvo, lirra, 0.0f, 5.0f, 0.0f);
    SetLirra(lirra, 3, 1.5f, ScriptActionLoop, 8);
    MouthOn(torvo, kEv0063TorvoLips);
    EV_PlayVoice(873);
    EV_ShowMsg(LirraLine(kEv0063Event, 5));
    EV_Wait(30);
    EV_StopMouth(torvo);
    EV_MsgClose();
    StopBGM();
    SetBGM(89);

    // 8. The sign.
    LirraCameraTo(0, 0, kEv0063Sign.x - 20.0f, 60.0f, kEv0063Sign.z - 40.0f, 0xE800, 0x2000);
    // The camera sinks from height 60 to 20 while the turn below levels it: as signed 16-bit
    // values, 0xE800 is -6144 and 0xF800 is -2048. The turn takes 100 and the move 120, and the
    // wait of 120 further down covers both.
    CameraMoveTo(0, 120, kEv0063Sign.x - 20.0f, 20.0f, kEv0063Sign.z - 30.0f);
    CameraTurnTo(0, 100, 0xF800, 0x2000);
    LirraPlace(lirra, kEv0063Beside.x, kEv0063Beside.y, kEv0063Beside.z, 17740);
    EV_LookAtPoint(lirra, kEv0063Sign.x, kEv0063Sign.y, kEv0063Sign.z);
    EV_SetAngle(torvo, 0, 20480, 0);
    EV_LookOff(torvo);
    SetTorvo(torvo, 3, 0.6f, 0, 8);
    QueueTorvoEntry(torvo, 1, 1.2f, ScriptActionLoop, 8);
    MouthOn(torvo, kEv0063TorvoLips);
    EV_PlayVoice(874);
    EV_ShowMsg(LirraLine(kEv0063Event, 6));
    EV_Wait(120);
    EV_MsgClose();
    // The waits that follow, 15 + 15 + 15 + 55, add up to the 100 of this glide, so the
    // CameraTurnTo after them starts when it is done. Keep that sum when retiming her actions in
    // between.
    LirraCameraTo(0, 100, kEv0063Sign.x - 24.0f, 14.0f, kEv0063Sign.z - 34.0f, 0xFC00, 0x2000);
    EV_Wait(15);
    Ev0063BirdBeside(lirra);
    EV_Wait(15);
    SetLirra(lirra, 3, 1.1f, ScriptActionLoop, 16);
    EV_Wait(15);
    SetLirraEntry(lirra, 69, 1.1f, ScriptActionLoop, 16);
    EV_StopMouth(torvo);
    EV_Wait(55);
    CameraTurnTo(0, 50, 0xFC00, 0x2800);
    EV_Wait(55);

    // 9. Couples get in free.
    LirraCameraTo(0, 0, kEv0063Beside.x + 10.0f, 9.0f, kEv0063Beside.z + 14.0f, 0xFE00, 0x8000);
    CameraMoveTo(1, 130, kEv0063Beside.x + 8.0f, 9.0f, kEv0063Beside.z + 10.0f);
    CameraTurnTo(0, 130, 0xFE00, 0x8400);
    EV_SetAngle(torvo, 0, 25856, 0);
    MouthOn(lirra, kEv0063LirraLips);
    EV_PlayVoice(875);
    EV_ShowMsg(LirraLine(kEv0063Event, 7));
    EV_Wait(170);
    EV_StopMouth(lirra);
    EV_LookOff(lirra);
    EV_LookOff(torvo);
    SetTorvo(torvo, 10, 0.5f, ScriptActionLoop, 8);
    LirraCameraTo(0, 0, kEv0063Beside.x - 12.0f, 9.0f, kEv0063Beside.z + 12.0f, 0xFE00, 0xE000);
    EV_SetAngle(torvo, 0, 16384, 0);
    LirraPlace(lirra, kEv0063Beside.x, kEv0063Beside.y, kEv0063Beside.z, 56064);
    Ev0063BirdBeside(lirra);
    // The carry of 200 outlasts the wait of 50 that ends this step, so about 150 is left to keep
    // the bird with her when the dash begins.
    EV_CarryTurnEntity(Ev0063Bird(), kEv0063BirdOffset.x, kEv0063BirdOffset.y, kEv0063BirdOffset.z, 0, 20480,
                       0, 200, lirra);
    EV_LookAtEntity(lirra, torvo, 0.0f, 5.0f, 0.0f);
    EV_LookAtEntity(torvo, lirra, 0.0f, 5.0f, 0.0f);
    LirraPlace(robot, kRobotWaits.x, kRobotWaits.y, kRobotWaits.z, 0);
    SetLirra(lirra, 3, 1.5f, ScriptActionLoop, 8);
    MouthOn(lirra, kEv0063LirraLips);
    EV_PlayVoice(876);
    EV_ShowMsg(LirraLine(kEv0063Event, 8));
    EV_Wait(50);

    // 10. She dashes off.
    CameraLook(1, 80, kEv0063TorvoAt.x - 30.0f, 14.0f, kEv0063TorvoAt.z - 30.0f,
               VECTOR{kEv0063TorvoAt.x, 6.0f, kEv0063TorvoAt.z});
    EV_LookOff(lirra);
    SetLirraEntry(lirra, 44, 1.1f, ScriptActionLoop, 8);
    Ev0063BirdBeside(lirra);
    // Recorded input drives her from here, so her path depends on where she stands at this call.
    // Where it leaves her does not need to be exact, because step 13 places her at kUpper.
    EV_PlayPadRecord(kEv0063Lirra, GetLirraDashPadRecord());
    EV_StopMouth(lirra);
    Ev0063BirdBeside(lirra);

    // 11. Torvo protests, gives up and follows.
    MouthOn(torvo, kEv0063TorvoLips);
    EV_PlayVoice(877);
    EV_ShowMsg(LirraLine(kEv0063Event, 9));
    SetTorvo(torvo, 9, 0.6f, 0, 8);
    EV_WaitActions(torvo);
    SetTorvoEntry(torvo, 2, 1.2f, ScriptActionLoop, 0);
    EV_Wait(45);
    SetTorvo(torvo, 11, 0.5f, 0, 0);
    QueueTorvoEntry(torvo, 2, 1.5f, ScriptActionLoop, 0);
    MouthOn(torvo, kEv0063TorvoLips);
    EV_PlayVoice(878);
    EV_ShowMsg(LirraLine(kEv0063Event, 10));
    EV_Wait(40);
    // Torvo does not set off until his line has been heard out, however long the voice runs beyond
    // the fixed wait.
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
    // Lowers the sound over 30, and the wait of 30 below lets that finish before step 13 stops the
    // slot. Without the wait it would break off.
    EV_SoundSlotVolume(1, -50, 30);
    EV_Wait(30);

    // 13. At the top.
    LirraCameraTo(0, 0, kUpper.x - 30.0f, 90.0f, kUpper.z - 30.0f, 0xE800, 0x2000);
    // The aim stays locked on Lirra until EV_CameraAimOff at the end, so the CameraMoveTo calls in
    // this step only move the camera and need no turn to go with them.
    EV_CameraAimEntity(0, 0, lirra, 0.0f, 5.0f, 0.0f, 0);
    EV_StopSoundSlot(1);
    // She is not shown riding up: the cut hides the jump from wherever the dash left her to the
    // top, 50 units above kElevator.
    LirraPlace(lirra, kUpper.x, kUpper.y, kUpper.z, 0);
    Ev0063BirdBeside(lirra);
    EV_CarryEntity(Ev0063Bird(), kBirdUpper.x, kBirdUpper.y, kBirdUpper.z, 200, lirra);
    SetLirra(lirra, 6, 1.2f, ScriptActionLoop, 16);
    CameraMoveTo(0, 60, kUpper.x - 20.0f, 70.0f, kUpper.z - 10.0f);
    SetLirraEntry(lirra, 44, 1.1f, ScriptActionLoop, 16);
    EV_Wait(5);
    EV_MoveToPointEx(lirra, kEv0063Resume.x, kEv0063Resume.y, kEv0063Resume.z, 0.8f, 0.6f);
    EV_Wait(60);
    CameraMoveTo(0, 80, kUpper.x + 20.0f, 70.0f, kUpper.z + 10.0f);
    EV_MsgClose();

    // 14. Black.
    if (Task* fade = TaskFromHandle(g_ev0063Fade)) EV_SetFadeStep(fade, 0.02f);
    // At a step of 0.02 a full fade takes 1 / 0.02 = 50 frames, so the screen is black before this
    // wait ends. A smaller step needs a longer wait.
    EV_Wait(60);
    // Torvo may still be on the way to the elevator that he started towards in step 11. Waiting
    // until the screen is black hides the end of his walk and the clearing of his actions.
    EV_WaitMove(torvo);
    EV_ClearActions(torvo);
    EV_CameraAimOff();
    EV_StopMovers();
}

// Runs after a full play and after a skip, so it cannot count on how far the scene got: it stops a
// voice that may still be speaking, writes the final elevator state itself and checks that the
// fade task exists. Control is returned last, when Lirra stands at the resume point and the event
// camera is off.
void Ev0063End() {
    if (g_savedMarker != 0) {
        SetStoryByte(kHintEventRunByte, g_savedFlag);
        g_savedMarker = 0;
    }
    EV_ResetCharacter(kEv0063Lirra);
    EV_ResetCharacter(kEv0063Torvo);
    EV_ResetCharacter(kEv0063Robot);
    EV_StopVoice();
    EV_FreeSoundSlots();
    // The bird's own movers, and then the rest, stop before the characters and the bird are
    // removed, so that no move or carry goes on working with a task that is gone.
    EV_StopEntityMovers(Ev0063Bird());
    EV_StopMovers();
    EV_DeleteCharacter(kEv0063Torvo);
    EV_DeleteCharacter(kEv0063Robot);
    EV_FreeObject(&g_ev0063Bird);
    // The car runs between its ends after the scene, as it does once Lirra has ridden it up; a skip
    // before that would leave it held at its lower end for good.
    SetStoryByte(kElevatorRequestByte, 3);
    // The fade has to go, or the black of step 14 would stay over the game. Emptying the handle
    // afterwards keeps it from naming a destroyed task.
    if (Task* fade = TaskFromHandle(g_ev0063Fade)) DestroyTask(fade);
    g_ev0063Fade = TaskHandle{};
    LirraPlace(EV_GetCharacter(kEv0063Lirra), kEv0063Resume.x, kEv0063Resume.y, kEv0063Resume.z,
               kEv0063ResumeAngle);
    EV_CameraEnd();
    EV_ControlOn();
}

// Phases other than play and end do nothing.
void ev0063_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0063Play();
    else if (phase == kEventPhaseEnd)
        Ev0063End();
}

// Read up to the null pair, which has to stay last.
constexpr EventTexlistEntry kEv0063Texlists[] = {
    {"TORVO", &EventArchiveLists[kEventArchiveTorvo]},
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {nullptr, nullptr},
};

} // namespace

// Needed for the same linkage reason as any const object shared between source files: without
// extern the header would be visible in this one only.
extern const EventHeader Ev0063Header;
const EventHeader Ev0063Header = {ev0063_Main, kEv0063Texlists};
