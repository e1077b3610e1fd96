// Event 0x061: the bird crashes into Lirra in the street; the pursuer robot shows up, nearly runs her
// over and hunts them; she hides with the bird, then leads it off, promising to protect it. The city's
// ambient sound is off for the scene. Started by the city scene that follows the opening (city act 0).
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
#include "vibration.h"

namespace {

constexpr int32_t kEvent = 0x061;
constexpr int32_t kLirra = 0, kRobot = 6;

// Where play resumes.
constexpr VECTOR kResume = {130.0f, 0.5f, 768.0f};
constexpr int32_t kResumeAngle = 16384;

constexpr VECTOR kStreet = {140.0f, 0.5f, 760.0f};
constexpr VECTOR kPark = {140.0f, -500.0f, 760.0f};
constexpr VECTOR kRobotEntry = {200.0f, 0.5f, 760.0f};
constexpr VECTOR kRobotAdvance = {176.0f, 0.5f, 760.0f};
constexpr VECTOR kRobotPast = {80.0f, 0.5f, 760.0f};
constexpr VECTOR kShoved = {140.0f, 0.5f, 748.0f};
constexpr VECTOR kStepBack = {128.0f, 0.5f, 748.0f};
constexpr VECTOR kRunEnd = {128.0f, 0.5f, 700.0f};
constexpr VECTOR kRunOn = {128.0f, 0.5f, 690.0f};
constexpr VECTOR kRunOnEnd = {128.0f, 0.5f, 660.0f};
constexpr VECTOR kCorner = {100.0f, 0.5f, 640.0f};
constexpr VECTOR kHide = {90.0f, 0.5f, 652.0f};
constexpr VECTOR kRobotHunt1 = {70.0f, 0.5f, 600.0f};
constexpr VECTOR kRobotHunt2 = {110.0f, 0.5f, 610.0f};
constexpr VECTOR kRobotAway = {200.0f, 0.5f, 560.0f};
constexpr VECTOR kExit = {96.0f, 0.5f, 700.0f};
constexpr VECTOR kBirdOffset = {3.0f, 6.0f, 0.0f};

constexpr const char* kLips = "Aiueoaeo";
constexpr const char* kAskLipsJapanese = "Aiouea";
constexpr const char* kAskLipsEnglish = "Aeiouo";

TaskHandle g_bird;

Task* Bird() {
    return EV_ObjectOf(&g_bird);
}

void PutBird(Task* lirra, int32_t angleY) {
    const VECTOR& at = lirra->work->position;
    LirraPlace(Bird(), at.x + kBirdOffset.x, at.y + kBirdOffset.y, at.z + kBirdOffset.z, angleY);
}

void Move(Task* e, const VECTOR& from, const VECTOR& to, int32_t frames) {
    EV_MoveEntity(e, from.x, from.y, from.z, to.x, to.y, to.z, frames);
}

void CarryBird(Task* lirra, int32_t frames) {
    EV_CarryEntity(Bird(), kBirdOffset.x, kBirdOffset.y, kBirdOffset.z, frames, lirra);
}

void Play() {
    g_bird = TaskHandle{};
    EV_SetPlayThread();
    EV_Wait(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_ResetCharacter(kLirra);
    LoadSEBank(94);
    EV_AllocSoundSlots(5);
    SetStoryByte(kAmbientSoundByte, 0);
    Task* lirra = EV_GetCharacter(kLirra);
    LirraPlace(lirra, kStreet.x, kStreet.y, kStreet.z, 0x8000);
    EV_ResetCharacter(kLirra);
    SetLirra(lirra, 23, 1.0f, ScriptActionLoop, 16);
    EV_LookOff(lirra);
    MouthOn(lirra, kLips);
    EV_PlaySoundSlot(0, 1333, 1800);
    EV_CreateObjectFunc(&g_bird, EV_CreateWeldActorA, kPark.x, kPark.y, kPark.z, 0, 0, 0);
    EV_SetGroundMode(Bird(), 0);
    EV_CreateCharacter(kRobot, InitPursuerRobot, kPark.x, kPark.y, kPark.z, 0, 0, 0);
    EV_ResetCharacter(kRobot);
    SetBGM(37);
    EV_Wait(1);

    // 2.
    LirraPlace(lirra, kStreet.x, kStreet.y, kStreet.z, 0x8000);
    EV_CameraAimOff();
    LirraCameraTo(1, 0, kStreet.x - 20.0f, 14.0f, kStreet.z + 20.0f, 0xF800, 0xE000);
    EV_PlayVoice(845);
    MouthOn(lirra, kLips);
    EV_ShowMsg(LirraLine(kEvent, 0));
    EV_Wait(1);
    EV_WaitVoice();
    EV_PlaySE(1334, 0, 0, 0);
    EV_Wait(15);

    // 3. Something in the sky.
    EV_LookAtPoint(lirra, kStreet.x + 10.0f, kStreet.y + 60.0f, kStreet.z);
    SetLirra(lirra, 23, 0.3f, ScriptActionLoop, 1);
    EV_Wait(10);
    MouthOn(lirra, kLips);
    EV_Wait(3);
    EV_PlayVoice(846);
    EV_ShowMsg(LirraLine(kEvent, 1));
    EV_Wait(17);
    EV_MsgClose();
    EV_StopSoundSlot(0);
    EV_LookAtPoint(lirra, kStreet.x + 10.0f, kStreet.y + 120.0f, kStreet.z);
    EV_PlaySoundSlot(1, 1334, 1800);
    EV_CameraPlayTrack(GetCrashCameraTrack(), 0.9f);
    EV_CameraPerspective(1, 100, 4551);
    EV_Wait(24);
    EV_LookOff(lirra);
    EV_StopMouth(lirra);
    EV_Wait(50);
    MouthOn(lirra, kLips);
    EV_Wait(30);

    // 4. The crash.
    EV_ClearActions(lirra);
    EV_LookAtPoint(lirra, kStreet.x + 2.0f, kStreet.y + 8.0f, kStreet.z);
    LirraCameraTo(0, 3, kStreet.x + 2.0f, kStreet.y + 8.0f, kStreet.z, 0x0000, 0x0000);
    EV_Wait(11);
    EV_CreateScreenFlash(2, 65, 45);
    EV_StopSoundSlot(1);
    EV_PlaySE(1339, 0, 0, 0);
    EV_PlayVoice(847);
    EV_ShowMsg(LirraLine(kEvent, 2));
    MouthOn(lirra, kLips);
    EV_Wait(21);

    // 5. Sitting in the street with the bird.
    LirraPlace(lirra, kStreet.x, kStreet.y, kStreet.z, 0x8000);
    LirraPlace(Bird(), kStreet.x, kStreet.y, kStreet.z, 0x8000);
    EV_ClearActions(Bird());
    EV_MsgClose();
    EV_CameraPerspective(1, 1, 10012);
    EV_Wait(1);
    EV_Wait(5);
    SetLirra(lirra, 20, 0.7f, 0, 8);
    SetBird(Bird(), 12, 1.0f, ScriptActionLoop, 0);
    LirraCameraTo(0, 0, kStreet.x - 12.0f, 4.0f, kStreet.z + 8.0f, 0x0400, 0xE800);
    MouthOn(lirra, kLips);
    EV_Wait(30);

    // 6.
    QueueLirra(lirra, 18, 0.8f, 0, 0);
    MouthOn(lirra, kLips);
    EV_Wait(7);
    EV_PlayVoice(848);
    EV_ShowMsg(LirraLine(kEvent, 3));
    QueueLirra(lirra, 17, 0.8f, ScriptActionLoop, 0);
    EV_Wait(6);
    LirraCameraTo(0, 70, kStreet.x - 10.0f, 5.0f, kStreet.z + 12.0f, 0x0200, 0xE000);
    EV_Wait(80);

    // 7. Is it hurt?
    EV_StopMouth(lirra);
    if (const char* lips = LipsByVoice(kAskLipsJapanese, kAskLipsEnglish)) EV_SetMouthText(lirra, lips);
    EV_Wait(1);
    EV_PlayVoice(849);
    EV_ShowMsg(LirraLine(kEvent, 4));
    EV_Wait(59);
    Task* robot = EV_GetCharacter(kRobot);
    LirraPlace(robot, kRobotEntry.x, kRobotEntry.y, kRobotEntry.z, 32000);
    EV_Wait(20);
    EV_MsgClose();

    // 8. The robot lands: the camera shakes.
    StartVibration(0, 5);
    constexpr int32_t kPitch[12] = {0x0200, 0x0500, 0x0100, 0x0400, 0x0000, 0x0380,
                                    0x0100, 0x0300, 0x0180, 0x0280, 0x0200, 0x0240};
    for (int32_t i = 0; i < 12; ++i) {
        EV_CameraTurn(0, 4, kPitch[i], 0xE000, 0);
        if (i == 0) {
            EV_LookAtPoint(lirra, kRobotEntry.x, kRobotEntry.y + 10.0f, kRobotEntry.z);
            MouthOn(lirra, kLips);
        }
        if (i == 1) {
            EV_PlaySE(1337, 0, 0, 0);
            StopBGM();
        }
        if (i < 11) EV_Wait(2);
    }
    EV_Wait(15);

    // 9.
    LirraCameraTo(0, 0, kStreet.x - 10.0f, 8.0f, kStreet.z + 10.0f, 0x0000, 0xE000);
    EV_StopMouth(lirra);
    EV_Wait(5);
    EV_LookOff(lirra);
    SetLirra(lirra, 16, 1.0f, 0, 0);
    EV_WaitActions(lirra);
    LirraCameraTo(0, 0, kStreet.x + 20.0f, 10.0f, kStreet.z + 24.0f, 0xFC00, 0x2000);
    CameraMoveTo(0, 70, kStreet.x + 26.0f, 12.0f, kStreet.z + 20.0f);
    EV_Wait(70);
    SetBGM(35);
    EV_Wait(25);

    // 10. It comes closer.
    Move(robot, kRobotEntry, kRobotAdvance, 30);
    LirraPlace(lirra, kStreet.x, kStreet.y, kStreet.z, 60928);
    LirraPlace(Bird(), kStreet.x, kStreet.y, kStreet.z, 60928);
    SetWithBird(lirra, 2, Bird(), 1, 1.0f, ScriptActionLoop, 8);
    EV_LookAtEntity(lirra, robot, 0.0f, -2.0f, 0.0f);
    EV_Wait(15);
    LirraCameraTo(0, 0, kStreet.x - 16.0f, 6.0f, kStreet.z, 0x0000, 0xC000);
    CameraMoveTo(0, 60, kStreet.x - 20.0f, 7.0f, kStreet.z + 4.0f);
    MouthOn(lirra, kLips);
    EV_Wait(20);
    EV_PlayVoice(850);
    EV_ShowMsgWait(0, LirraLine(kEvent, 5));
    LirraPlace(robot, kRobotEntry.x, kRobotEntry.y, kRobotEntry.z, 32000);
    EV_Wait(10);
    EV_MsgClose();

    // 11. It charges past.
    LirraCameraTo(0, 0, kStreet.x, 10.0f, kStreet.z + 30.0f, 0xFC00, 0x0000);
    LirraCameraTo(0, 70, kStreet.x - 10.0f, 10.0f, kStreet.z + 34.0f, 0xFC00, 0xF800);
    Move(robot, kRobotEntry, kRobotPast, 170);
    EV_Wait(10);
    SetWithBird(lirra, 1, Bird(), 14, 1.9f, 0, 12);
    EV_Wait(15);
    Move(lirra, kStreet, kShoved, 17);
    CarryBird(lirra, 17);
    EV_Wait(5);
    SetWithBird(lirra, 2, Bird(), 1, 1.0f, ScriptActionLoop, 0);
    EV_Wait(5);
    EV_DisableCollision(lirra);
    EV_DisableCollision(robot);
    EV_Wait(25);

    // 12.
    MouthOn(lirra, kLips);
    SetWithBird(lirra, 22, Bird(), 13, 0.7f, 0, 0);
    EV_Wait(10);
    EV_PlayVoice(851);
    EV_ShowMsg(LirraLine(kEvent, 6));
    LirraCameraTo(1, 10, kShoved.x - 10.0f, 8.0f, kShoved.z + 14.0f, 0x0000, 0xE800);
    EV_Wait(9);
    LirraCameraTo(1, 20, kShoved.x - 14.0f, 9.0f, kShoved.z + 18.0f, 0x0000, 0xE800);
    EV_MsgClose();
    EV_WaitActions(lirra);

    // 13.
    LirraCameraTo(0, 0, kShoved.x - 24.0f, 10.0f, kShoved.z, 0x0000, 0xC000);
    EV_LookOff(lirra);
    LirraPlace(lirra, kShoved.x, kShoved.y, kShoved.z, 30208);
    LirraPlace(Bird(), kShoved.x + kBirdOffset.x, kShoved.y + kBirdOffset.y, kShoved.z + kBirdOffset.z,
               30208);
    SetWithBird(lirra, 2, Bird(), 1, 1.0f, ScriptActionLoop, 0);
    EV_Wait(40);
    EV_EnableCollision(lirra);
    EV_EnableCollision(robot);
    EV_MoveToPoint(robot, kRobotAdvance.x, kRobotAdvance.y, kRobotAdvance.z);
    EV_Wait(40);

    // 14. She backs away.
    LirraCameraTo(0, 125, kShoved.x - 30.0f, 12.0f, kShoved.z - 10.0f, 0x0000, 0xC800);
    SetWithBird(lirra, 1, Bird(), 14, 1.1f, ScriptActionLoop, 12);
    Move(lirra, kShoved, kStepBack, 95);
    CarryBird(lirra, 95);
    EV_Wait(96);
    EV_LookOff(lirra);
    SetWithBird(lirra, 21, Bird(), 15, 1.8f, ScriptActionLoop, 4);
    EV_Wait(4);

    // 15. Flight.
    EV_CameraFollow(lirra);
    EV_SetAngle(lirra, 0, 0, 0);
    EV_SetAngle(Bird(), 0, 0, 0);
    Move(lirra, kStepBack, kRunEnd, 92);
    CarryBird(lirra, 92);
    EV_MoveToPointEx(robot, kRunEnd.x, kRunEnd.y, kRunEnd.z, 0.7f, 0.7f);
    EV_Wait(5);
    MouthOn(lirra, kLips);
    EV_PlayVoice(852);
    EV_ShowMsg(LirraLine(kEvent, 7));
    EV_Wait(10);
    EV_LookAtEntity(lirra, robot, 0.0f, 8.0f, 0.0f);
    EV_Wait(25);
    EV_LookOff(lirra);
    EV_Wait(15);
    EV_MsgClose();
    EV_ShowMsg(LirraLine(kEvent, 8));

    // 16. Round the corner.
    LirraPlace(lirra, kRunOn.x, kRunOn.y, kRunOn.z, 0);
    PutBird(lirra, 0);
    Move(lirra, kRunOn, kRunOnEnd, 40);
    CarryBird(lirra, 40);
    EV_CameraFollowOff();
    LirraCameraTo(0, 0, kRunOn.x + 40.0f, 12.0f, kRunOnEnd.z, 0x0000, 0x4000);
    EV_Wait(30);
    EV_SetAngle(Bird(), 0, -13568, 0);
    EV_MoveToPointEx(lirra, kCorner.x, kCorner.y, kCorner.z, 1.3f, 2.0f);
    CarryBird(lirra, 150);
    EV_Wait(5);
    LirraCameraTo(0, 0, kRunOn.x + 40.0f, 12.0f, kRunOnEnd.z, 0x0000, 0x4000);
    EV_Wait(47);
    EV_MsgClose();
    EV_SetAngle(Bird(), 0, 35328, 0);
    EV_MoveToPointEx(lirra, kHide.x, kHide.y, kHide.z, 1.0f, 1.5f);
    CarryBird(lirra, 45);
    EV_Wait(75);

    // 17. Hiding while the robot hunts for them.
    LirraPlace(robot, kRobotHunt1.x, kRobotHunt1.y, kRobotHunt1.z, 0);
    EV_Wait(5);
    EV_MoveToPoint(robot, kRobotHunt2.x, kRobotHunt2.y, kRobotHunt2.z);
    LirraPlace(lirra, kHide.x, kHide.y, kHide.z, -16384);
    PutBird(lirra, -16384);
    SetWithBird(lirra, 19, Bird(), 16, 1.0f, ScriptActionLoop, 0);
    LirraCameraTo(0, 0, kHide.x + 10.0f, 8.0f, kHide.z + 16.0f, 0x0000, 0x2000);
    EV_CameraPerspective(0, 1, 12561);
    LirraCameraTo(0, 0, kHide.x + 10.0f, 8.0f, kHide.z + 16.0f, 0x0000, 0x2000);
    EV_Wait(30);
    EV_MoveToPoint(robot, kRobotHunt1.x, kRobotHunt1.y, kRobotHunt1.z - 20.0f);
    EV_Wait(70);
    EV_MoveToPointEx(robot, kRobotAway.x, kRobotAway.y, kRobotAway.z, 0.4f, 0.4f);
    LirraCameraTo(0, 50, kHide.x + 14.0f, 9.0f, kHide.z + 14.0f, 0x0000, 0x2800);
    EV_Wait(50);
    LirraCameraTo(0, 70, kHide.x + 8.0f, 7.0f, kHide.z + 10.0f, 0x0200, 0x2400);
    EV_Wait(110);
    StopBGM();
    EV_DeleteCharacter(kRobot);
    EV_Wait(20);

    // 18. The bird's escape and her promise.
    EV_LookAtPoint(lirra, kRobotAway.x, kRobotAway.y + 8.0f, kRobotAway.z);
    MouthOn(lirra, kLips);
    EV_PlayVoice(853);
    EV_ShowMsgWait(60, LirraLine(kEvent, 9));
    EV_Wait(40);
    SetWithBird(lirra, 14, Bird(), 17, 1.0f, 0, 0);
    EV_LookOff(lirra);
    LirraCameraTo(0, 180, kHide.x + 6.0f, 6.0f, kHide.z + 8.0f, 0x0400, 0x2000);
    MouthOn(lirra, kLips);
    EV_PlayVoice(854);
    EV_ShowMsg(LirraLine(kEvent, 10));
    QueueLirra(lirra, 15, 1.0f, ScriptActionLoop, 0);
    EV_QueueAction(Bird(), GetLirraBirdAction(18), &EventArchiveLists[kEventArchiveBird2], 1.0f,
                   ScriptActionLoop, 0);
    EV_Wait(120);
    MouthOn(lirra, kLips);
    EV_PlayVoice(855);
    EV_ShowMsgWait(60, LirraLine(kEvent, 11));
    EV_MsgClose();

    // 19. She leads the bird out.
    LirraCameraTo(0, 0, kExit.x - 20.0f, 10.0f, kExit.z + 20.0f, 0xFC00, 0xE000);
    LirraPlace(lirra, kExit.x, kExit.y, kExit.z, 16384);
    PutBird(lirra, 16384);
    SetWithBird(lirra, 5, Bird(), 11, 0.9f, ScriptActionLoop, 0);
    EV_MoveToPointEx(lirra, kResume.x, kResume.y, kResume.z, 0.23f, 1.5f);
    CarryBird(lirra, 185);
    EV_Wait(20);
    LirraCameraTo(0, 140, kResume.x - 20.0f, 12.0f, kResume.z + 24.0f, 0xFC00, 0xE800);
    EV_Wait(60);
    MouthOn(lirra, kLips);
    EV_PlayVoice(856);
    EV_ShowMsg(LirraLine(kEvent, 12));
    EV_Wait(80);
    EV_WaitVoice();
    SetWithBird(lirra, 5, Bird(), 11, 0.1f, ScriptActionLoop, 0);
    LirraCameraTo(0, 0, kResume.x + 20.0f, 10.0f, kResume.z + 20.0f, 0xFC00, 0x2000);
    CameraMoveTo(0, 60, kResume.x + 24.0f, 14.0f, kResume.z + 24.0f);
    EV_Wait(40);
    LirraCameraTo(0, 0, kResume.x - 30.0f, 16.0f, kResume.z, 0xF800, 0xC000);
    EV_Wait(1);
}

void End() {
    Task* lirra = EV_GetCharacter(kLirra);
    LirraPlace(lirra, kResume.x, kResume.y, kResume.z, kResumeAngle);
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    EV_ResetCharacter(kLirra);
    EV_DeleteCharacter(kRobot);
    EV_FreeObject(&g_bird);
    EV_EnableCollision(lirra);
    EV_DeleteScreenFlash();
    SetStoryByte(kAmbientSoundByte, 1);
    EV_FreeSoundSlots();
}

void ev0061_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        End();
}

constexpr EventTexlistEntry kTexlists[] = {
    {"VER1_WING", &EventArchiveLists[kEventArchiveBird1]},
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {"VER3_WING", &EventArchiveLists[kEventArchiveBird3]},
    {nullptr, nullptr},
};

} // namespace

extern const EventHeader Ev0061Header;
const EventHeader Ev0061Header = {ev0061_Main, kTexlists};
