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
#include "event/scripts/scenekit.h"

#include "lib3d/types.h"
#include "music.h"
#include "player/charext.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"
#include "vibration.h"

using scenekit::MoveFromTo;

namespace {

// Plays a chase scene as a blocking script and then puts the game back into a playable state. One
// handle holds the bird; Lirra and the robot are reached by character number. Whenever Lirra is
// moved, the script either places the bird beside her again or starts a carry that drags it along,
// both with one shared offset. Ev0061End sets her at the resume point, removes the robot and the
// bird, and restores collision and the ambient sound, whatever step Play had reached.
constexpr int32_t kEv0061Event = 0x061;
constexpr int32_t kEv0061Lirra = 0, kEv0061Robot = 6;

// Where play resumes.
constexpr VECTOR kEv0061Resume = {130.0f, 0.5f, 768.0f};
constexpr int32_t kEv0061ResumeAngle = 16384;

constexpr VECTOR kEv0061Street = {140.0f, 0.5f, 760.0f};
// Straight below the street spot by 500. The bird and the robot are created here at the start and
// stay out of view until they are brought up.
constexpr VECTOR kEv0061Park = {140.0f, -500.0f, 760.0f};
constexpr VECTOR kRobotEntry = {200.0f, 0.5f, 760.0f};
constexpr VECTOR kRobotAdvance = {176.0f, 0.5f, 760.0f};
// Entry, advance and this point lie on one line at z 760, and Lirra stands on it at x 140. That is
// why she has to be shoved aside, to z 748.
constexpr VECTOR kRobotPast = {80.0f, 0.5f, 760.0f};
constexpr VECTOR kShoved = {140.0f, 0.5f, 748.0f};
constexpr VECTOR kStepBack = {128.0f, 0.5f, 748.0f};
constexpr VECTOR kEv0061RunEnd = {128.0f, 0.5f, 700.0f};
constexpr VECTOR kRunOn = {128.0f, 0.5f, 690.0f};
constexpr VECTOR kRunOnEnd = {128.0f, 0.5f, 660.0f};
constexpr VECTOR kCorner = {100.0f, 0.5f, 640.0f};
constexpr VECTOR kHide = {90.0f, 0.5f, 652.0f};
constexpr VECTOR kRobotHunt1 = {70.0f, 0.5f, 600.0f};
constexpr VECTOR kRobotHunt2 = {110.0f, 0.5f, 610.0f};
constexpr VECTOR kRobotAway = {200.0f, 0.5f, 560.0f};
constexpr VECTOR kExit = {96.0f, 0.5f, 700.0f};
// Added along the world axes and not turned with Lirra, so the bird is at +3 in x whichever way
// she faces.
constexpr VECTOR kEv0061BirdOffset = {3.0f, 6.0f, 0.0f};

constexpr const char* kEv0061Lips = "Aiueoaeo";
constexpr const char* kAskLipsJapanese = "Aiouea";
constexpr const char* kAskLipsEnglish = "Aeiouo";

TaskHandle g_ev0061Bird;

Task* Ev0061Bird() {
    return EV_ObjectOf(&g_ev0061Bird);
}

// Reads her position at the moment of the call, so place Lirra first and the bird after her. With
// Lirra at kHide (90, 0.5, 652) the bird goes to (93, 6.5, 652).
void Ev0061PutBird(Task* lirra, int32_t angleY) {
    const VECTOR& at = lirra->work->position;
    LirraPlace(Ev0061Bird(), at.x + kEv0061BirdOffset.x, at.y + kEv0061BirdOffset.y,
               at.z + kEv0061BirdOffset.z, angleY);
}

// Pass the same frame count as her own move when it has one. A shorter carry would leave the bird
// behind on the way.
void Ev0061CarryBird(Task* lirra, int32_t frames) {
    EV_CarryEntity(Ev0061Bird(), kEv0061BirdOffset.x, kEv0061BirdOffset.y, kEv0061BirdOffset.z, frames,
                   lirra);
}

void Ev0061Play() {
    // Emptied before the first wait, so that End never meets a handle left by an earlier run.
    g_ev0061Bird = TaskHandle{};
    EV_SetPlayThread();
    EV_Wait(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_ResetCharacter(kEv0061Lirra);
    LoadSEBank(94);
    EV_AllocSoundSlots(5);
    // Switched off for the whole scene; End sets it to 1 again.
    SetStoryByte(kAmbientSoundByte, 0);
    Task* lirra = EV_GetCharacter(kEv0061Lirra);
    LirraPlace(lirra, kEv0061Street.x, kEv0061Street.y, kEv0061Street.z, 0x8000);
    EV_ResetCharacter(kEv0061Lirra);
    SetLirra(lirra, 23, 1.0f, ScriptActionLoop, 16);
    EV_LookOff(lirra);
    MouthOn(lirra, kEv0061Lips);
    EV_PlaySoundSlot(0, 1333, 1800);
    EV_CreateObjectFunc(&g_ev0061Bird, EV_CreateWeldActorA, kEv0061Park.x, kEv0061Park.y, kEv0061Park.z, 0, 0,
                        0);
    EV_SetGroundMode(Ev0061Bird(), 0);
    EV_CreateCharacter(kEv0061Robot, InitPursuerRobot, kEv0061Park.x, kEv0061Park.y, kEv0061Park.z, 0, 0, 0);
    EV_ResetCharacter(kEv0061Robot);
    SetBGM(37);
    EV_Wait(1);

    // 2.
    LirraPlace(lirra, kEv0061Street.x, kEv0061Street.y, kEv0061Street.z, 0x8000);
    EV_CameraAimOff();
    LirraCameraTo(1, 0, kEv0061Street.x - 20.0f, 14.0f, kEv0061Street.z + 20.0f, 0xF800, 0xE000);
    EV_PlayVoice(845);
    MouthOn(lirra, kEv0061Lips);
    EV_ShowMsg(LirraLine(kEv0061Event, 0));
    EV_Wait(1);
    EV_WaitVoice();
    EV_PlaySE(1334, 0, 0, 0);
    EV_Wait(15);

    // 3. Something in the sky.
    EV_LookAtPoint(lirra, kEv0061Street.x + 10.0f, kEv0061Street.y + 60.0f, kEv0061Street.z);
    SetLirra(lirra, 23, 0.3f, ScriptActionLoop, 1);
    EV_Wait(10);
    MouthOn(lirra, kEv0061Lips);
    EV_Wait(3);
    EV_PlayVoice(846);
    EV_ShowMsg(LirraLine(kEv0061Event, 1));
    EV_Wait(17);
    EV_MsgClose();
    EV_StopSoundSlot(0);
    // The second of two looks upward, from 60 to 120 above the street: her gaze climbs before the
    // camera leaves her for the track.
    EV_LookAtPoint(lirra, kEv0061Street.x + 10.0f, kEv0061Street.y + 120.0f, kEv0061Street.z);
    EV_PlaySoundSlot(1, 1334, 1800);
    EV_CameraPlayTrack(GetCrashCameraTrack(), 0.9f);
    // The lens change takes 100 frames, and the waits up to step 4 give it 104, so it is finished
    // before the crash.
    EV_CameraPerspective(1, 100, 4551);
    EV_Wait(24);
    EV_LookOff(lirra);
    EV_StopMouth(lirra);
    EV_Wait(50);
    MouthOn(lirra, kEv0061Lips);
    EV_Wait(30);

    // 4. The crash.
    EV_ClearActions(lirra);
    EV_LookAtPoint(lirra, kEv0061Street.x + 2.0f, kEv0061Street.y + 8.0f, kEv0061Street.z);
    // The camera closes in within three frames on a point 8 above the street. The bird is still
    // parked below, so the impact is told by flash, sound and voice, not by a visible hit.
    LirraCameraTo(0, 3, kEv0061Street.x + 2.0f, kEv0061Street.y + 8.0f, kEv0061Street.z, 0x0000, 0x0000);
    EV_Wait(11);
    EV_CreateScreenFlash(2, 65, 45);
    EV_StopSoundSlot(1);
    EV_PlaySE(1339, 0, 0, 0);
    EV_PlayVoice(847);
    EV_ShowMsg(LirraLine(kEv0061Event, 2));
    MouthOn(lirra, kEv0061Lips);
    EV_Wait(21);

    // 5. Sitting in the street with the bird.
    LirraPlace(lirra, kEv0061Street.x, kEv0061Street.y, kEv0061Street.z, 0x8000);
    // First appearance of the bird, 21 frames after the flash began. It shares her exact position
    // and angle here, without the carrying offset.
    LirraPlace(Ev0061Bird(), kEv0061Street.x, kEv0061Street.y, kEv0061Street.z, 0x8000);
    EV_ClearActions(Ev0061Bird());
    EV_MsgClose();
    // Replaces the 4551 set during the camera track, in a single frame, before the sitting shot is
    // framed.
    EV_CameraPerspective(1, 1, 10012);
    EV_Wait(1);
    EV_Wait(5);
    SetLirra(lirra, 20, 0.7f, 0, 8);
    SetBird(Ev0061Bird(), 12, 1.0f, ScriptActionLoop, 0);
    LirraCameraTo(0, 0, kEv0061Street.x - 12.0f, 4.0f, kEv0061Street.z + 8.0f, 0x0400, 0xE800);
    MouthOn(lirra, kEv0061Lips);
    EV_Wait(30);

    // 6.
    QueueLirra(lirra, 18, 0.8f, 0, 0);
    MouthOn(lirra, kEv0061Lips);
    EV_Wait(7);
    EV_PlayVoice(848);
    EV_ShowMsg(LirraLine(kEv0061Event, 3));
    QueueLirra(lirra, 17, 0.8f, ScriptActionLoop, 0);
    EV_Wait(6);
    LirraCameraTo(0, 70, kEv0061Street.x - 10.0f, 5.0f, kEv0061Street.z + 12.0f, 0x0200, 0xE000);
    EV_Wait(80);

    // 7. Is it hurt?
    EV_StopMouth(lirra);
    // With no lip text for the current voice her mouth stays still during the question.
    if (const char* lips = LipsByVoice(kAskLipsJapanese, kAskLipsEnglish)) EV_SetMouthText(lirra, lips);
    EV_Wait(1);
    EV_PlayVoice(849);
    EV_ShowMsg(LirraLine(kEv0061Event, 4));
    EV_Wait(59);
    Task* robot = EV_GetCharacter(kEv0061Robot);
    // The robot is put straight on the street, with no fall. Its landing is made by the vibration,
    // the sound and the camera shake of step 8.
    LirraPlace(robot, kRobotEntry.x, kRobotEntry.y, kRobotEntry.z, 32000);
    EV_Wait(20);
    EV_MsgClose();

    // 8. The robot lands: the camera shakes.
    StartVibration(0, 5);
    // The camera pitches of the shake, a swing that dies down: early values jump between 0x0500
    // and 0x0100, the last ones lie between 0x0280 and 0x0200.
    constexpr int32_t kPitch[12] = {0x0200, 0x0500, 0x0100, 0x0400, 0x0000, 0x0380,
                                    0x0100, 0x0300, 0x0180, 0x0280, 0x0200, 0x0240};
    for (int32_t i = 0; i < 12; ++i) {
        // A turn takes 4 frames but the next one starts after 2, so it is caught halfway, which
        // makes the picture jerk. The yaw stays 0xE000, as in the shot before.
        EV_CameraTurn(0, 4, kPitch[i], 0xE000, 0);
        if (i == 0) {
            EV_LookAtPoint(lirra, kRobotEntry.x, kRobotEntry.y + 10.0f, kRobotEntry.z);
            MouthOn(lirra, kEv0061Lips);
        }
        // Two frames into the shake, since one wait has passed: the impact sound comes and the
        // music breaks off.
        if (i == 1) {
            EV_PlaySE(1337, 0, 0, 0);
            StopBGM();
        }
        // No wait after the last turn; the 15 frames that follow let it finish.
        if (i < 11) EV_Wait(2);
    }
    EV_Wait(15);

    // 9.
    LirraCameraTo(0, 0, kEv0061Street.x - 10.0f, 8.0f, kEv0061Street.z + 10.0f, 0x0000, 0xE000);
    EV_StopMouth(lirra);
    EV_Wait(5);
    EV_LookOff(lirra);
    SetLirra(lirra, 16, 1.0f, 0, 0);
    EV_WaitActions(lirra);
    LirraCameraTo(0, 0, kEv0061Street.x + 20.0f, 10.0f, kEv0061Street.z + 24.0f, 0xFC00, 0x2000);
    CameraMoveTo(0, 70, kEv0061Street.x + 26.0f, 12.0f, kEv0061Street.z + 20.0f);
    EV_Wait(70);
    SetBGM(35);
    EV_Wait(25);

    // 10. It comes closer.
    MoveFromTo(robot, kRobotEntry, kRobotAdvance, 30);
    LirraPlace(lirra, kEv0061Street.x, kEv0061Street.y, kEv0061Street.z, 60928);
    LirraPlace(Ev0061Bird(), kEv0061Street.x, kEv0061Street.y, kEv0061Street.z, 60928);
    SetWithBird(lirra, 2, Ev0061Bird(), 1, 1.0f, ScriptActionLoop, 8);
    // Follows the robot as it moves, unlike the fixed points she looked at before.
    EV_LookAtEntity(lirra, robot, 0.0f, -2.0f, 0.0f);
    EV_Wait(15);
    LirraCameraTo(0, 0, kEv0061Street.x - 16.0f, 6.0f, kEv0061Street.z, 0x0000, 0xC000);
    CameraMoveTo(0, 60, kEv0061Street.x - 20.0f, 7.0f, kEv0061Street.z + 4.0f);
    MouthOn(lirra, kEv0061Lips);
    EV_Wait(20);
    EV_PlayVoice(850);
    EV_ShowMsgWait(0, LirraLine(kEv0061Event, 5));
    // Back to the entry while the camera is on Lirra. The charge starts from kRobotEntry, so the
    // robot must stand there already or it would jump.
    LirraPlace(robot, kRobotEntry.x, kRobotEntry.y, kRobotEntry.z, 32000);
    EV_Wait(10);
    EV_MsgClose();

    // 11. It charges past.
    LirraCameraTo(0, 0, kEv0061Street.x, 10.0f, kEv0061Street.z + 30.0f, 0xFC00, 0x0000);
    LirraCameraTo(0, 70, kEv0061Street.x - 10.0f, 10.0f, kEv0061Street.z + 34.0f, 0xFC00, 0xF800);
    // The charge covers 120 units in 170 frames, so at an even pace it draws level with x 140
    // after about 85. Her shove starts 25 frames in and takes 17, which has her out of its line in
    // time.
    MoveFromTo(robot, kRobotEntry, kRobotPast, 170);
    EV_Wait(10);
    SetWithBird(lirra, 1, Ev0061Bird(), 14, 1.9f, 0, 12);
    EV_Wait(15);
    MoveFromTo(lirra, kEv0061Street, kShoved, 17);
    Ev0061CarryBird(lirra, 17);
    EV_Wait(5);
    SetWithBird(lirra, 2, Ev0061Bird(), 1, 1.0f, ScriptActionLoop, 0);
    EV_Wait(5);
    // She ends up just 12 units beside its line; with collision off, the robot passing by cannot
    // push either of them off the scripted course. Step 13 turns it on again.
    EV_DisableCollision(lirra);
    EV_DisableCollision(robot);
    EV_Wait(25);

    // 12.
    MouthOn(lirra, kEv0061Lips);
    SetWithBird(lirra, 22, Ev0061Bird(), 13, 0.7f, 0, 0);
    EV_Wait(10);
    EV_PlayVoice(851);
    EV_ShowMsg(LirraLine(kEv0061Event, 6));
    LirraCameraTo(1, 10, kShoved.x - 10.0f, 8.0f, kShoved.z + 14.0f, 0x0000, 0xE800);
    EV_Wait(9);
    LirraCameraTo(1, 20, kShoved.x - 14.0f, 9.0f, kShoved.z + 18.0f, 0x0000, 0xE800);
    EV_MsgClose();
    EV_WaitActions(lirra);

    // 13.
    LirraCameraTo(0, 0, kShoved.x - 24.0f, 10.0f, kShoved.z, 0x0000, 0xC000);
    EV_LookOff(lirra);
    LirraPlace(lirra, kShoved.x, kShoved.y, kShoved.z, 30208);
    // Gives the same result as Ev0061PutBird, as she has just been placed on kShoved.
    LirraPlace(Ev0061Bird(), kShoved.x + kEv0061BirdOffset.x, kShoved.y + kEv0061BirdOffset.y,
               kShoved.z + kEv0061BirdOffset.z, 30208);
    SetWithBird(lirra, 2, Ev0061Bird(), 1, 1.0f, ScriptActionLoop, 0);
    EV_Wait(40);
    EV_EnableCollision(lirra);
    EV_EnableCollision(robot);
    EV_MoveToPoint(robot, kRobotAdvance.x, kRobotAdvance.y, kRobotAdvance.z);
    EV_Wait(40);

    // 14. She backs away.
    LirraCameraTo(0, 125, kShoved.x - 30.0f, 12.0f, kShoved.z - 10.0f, 0x0000, 0xC800);
    SetWithBird(lirra, 1, Ev0061Bird(), 14, 1.1f, ScriptActionLoop, 12);
    MoveFromTo(lirra, kShoved, kStepBack, 95);
    Ev0061CarryBird(lirra, 95);
    // One frame more than her 95-frame retreat, so she stands still before the next motion starts.
    EV_Wait(96);
    EV_LookOff(lirra);
    SetWithBird(lirra, 21, Ev0061Bird(), 15, 1.8f, ScriptActionLoop, 4);
    EV_Wait(4);

    // 15. Flight.
    EV_CameraFollow(lirra);
    EV_SetAngle(lirra, 0, 0, 0);
    EV_SetAngle(Ev0061Bird(), 0, 0, 0);
    MoveFromTo(lirra, kStepBack, kEv0061RunEnd, 92);
    Ev0061CarryBird(lirra, 92);
    EV_MoveToPointEx(robot, kEv0061RunEnd.x, kEv0061RunEnd.y, kEv0061RunEnd.z, 0.7f, 0.7f);
    EV_Wait(5);
    MouthOn(lirra, kEv0061Lips);
    EV_PlayVoice(852);
    EV_ShowMsg(LirraLine(kEv0061Event, 7));
    EV_Wait(10);
    EV_LookAtEntity(lirra, robot, 0.0f, 8.0f, 0.0f);
    EV_Wait(25);
    EV_LookOff(lirra);
    EV_Wait(15);
    EV_MsgClose();
    EV_ShowMsg(LirraLine(kEv0061Event, 8));

    // 16. Round the corner.
    LirraPlace(lirra, kRunOn.x, kRunOn.y, kRunOn.z, 0);
    Ev0061PutBird(lirra, 0);
    MoveFromTo(lirra, kRunOn, kRunOnEnd, 40);
    Ev0061CarryBird(lirra, 40);
    EV_CameraFollowOff();
    LirraCameraTo(0, 0, kRunOn.x + 40.0f, 12.0f, kRunOnEnd.z, 0x0000, 0x4000);
    EV_Wait(30);
    EV_SetAngle(Ev0061Bird(), 0, -13568, 0);
    EV_MoveToPointEx(lirra, kCorner.x, kCorner.y, kCorner.z, 1.3f, 2.0f);
    // This move has no frame count, so the carry is made generously long. After 52 frames the next
    // carry takes its place, and the bird is never without one in between.
    Ev0061CarryBird(lirra, 150);
    EV_Wait(5);
    LirraCameraTo(0, 0, kRunOn.x + 40.0f, 12.0f, kRunOnEnd.z, 0x0000, 0x4000);
    EV_Wait(47);
    EV_MsgClose();
    EV_SetAngle(Ev0061Bird(), 0, 35328, 0);
    EV_MoveToPointEx(lirra, kHide.x, kHide.y, kHide.z, 1.0f, 1.5f);
    Ev0061CarryBird(lirra, 45);
    EV_Wait(75);

    // 17. Hiding while the robot hunts for them.
    LirraPlace(robot, kRobotHunt1.x, kRobotHunt1.y, kRobotHunt1.z, 0);
    EV_Wait(5);
    EV_MoveToPoint(robot, kRobotHunt2.x, kRobotHunt2.y, kRobotHunt2.z);
    // Puts her on the exact hiding spot and facing, wherever the run to the corner left her; the
    // bird follows by its offset.
    LirraPlace(lirra, kHide.x, kHide.y, kHide.z, -16384);
    Ev0061PutBird(lirra, -16384);
    SetWithBird(lirra, 19, Ev0061Bird(), 16, 1.0f, ScriptActionLoop, 0);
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
    // Gone after 160 frames of walking off. End deletes the character again, which covers a scene
    // that ends before this point.
    EV_DeleteCharacter(kEv0061Robot);
    EV_Wait(20);

    // 18. The bird's escape and her promise.
    EV_LookAtPoint(lirra, kRobotAway.x, kRobotAway.y + 8.0f, kRobotAway.z);
    MouthOn(lirra, kEv0061Lips);
    EV_PlayVoice(853);
    EV_ShowMsgWait(60, LirraLine(kEv0061Event, 9));
    EV_Wait(40);
    SetWithBird(lirra, 14, Ev0061Bird(), 17, 1.0f, 0, 0);
    EV_LookOff(lirra);
    LirraCameraTo(0, 180, kHide.x + 6.0f, 6.0f, kHide.z + 8.0f, 0x0400, 0x2000);
    MouthOn(lirra, kEv0061Lips);
    EV_PlayVoice(854);
    EV_ShowMsg(LirraLine(kEv0061Event, 10));
    QueueLirra(lirra, 15, 1.0f, ScriptActionLoop, 0);
    // Queued behind the motion the bird is playing, as Lirra's own next motion is, so the two
    // change over to their loops as a pair.
    EV_QueueAction(Ev0061Bird(), GetLirraBirdAction(18), &EventArchiveLists[kEventArchiveBird2], 1.0f,
                   ScriptActionLoop, 0);
    EV_Wait(120);
    MouthOn(lirra, kEv0061Lips);
    EV_PlayVoice(855);
    EV_ShowMsgWait(60, LirraLine(kEv0061Event, 11));
    EV_MsgClose();

    // 19. She leads the bird out.
    LirraCameraTo(0, 0, kExit.x - 20.0f, 10.0f, kExit.z + 20.0f, 0xFC00, 0xE000);
    LirraPlace(lirra, kExit.x, kExit.y, kExit.z, 16384);
    Ev0061PutBird(lirra, 16384);
    SetWithBird(lirra, 5, Ev0061Bird(), 11, 0.9f, ScriptActionLoop, 0);
    // Heads for the resume point itself, so End's placement continues this walk and does not move
    // her somewhere else.
    EV_MoveToPointEx(lirra, kEv0061Resume.x, kEv0061Resume.y, kEv0061Resume.z, 0.23f, 1.5f);
    Ev0061CarryBird(lirra, 185);
    EV_Wait(20);
    LirraCameraTo(0, 140, kEv0061Resume.x - 20.0f, 12.0f, kEv0061Resume.z + 24.0f, 0xFC00, 0xE800);
    EV_Wait(60);
    MouthOn(lirra, kEv0061Lips);
    EV_PlayVoice(856);
    EV_ShowMsg(LirraLine(kEv0061Event, 12));
    EV_Wait(80);
    EV_WaitVoice();
    SetWithBird(lirra, 5, Ev0061Bird(), 11, 0.1f, ScriptActionLoop, 0);
    LirraCameraTo(0, 0, kEv0061Resume.x + 20.0f, 10.0f, kEv0061Resume.z + 20.0f, 0xFC00, 0x2000);
    CameraMoveTo(0, 60, kEv0061Resume.x + 24.0f, 14.0f, kEv0061Resume.z + 24.0f);
    EV_Wait(40);
    LirraCameraTo(0, 0, kEv0061Resume.x - 30.0f, 16.0f, kEv0061Resume.z, 0xF800, 0xC000);
    EV_Wait(1);
}

// Has to work from any step of Play, since it checks nothing about progress. Lirra is placed
// before the camera and control are given back.
void Ev0061End() {
    Task* lirra = EV_GetCharacter(kEv0061Lirra);
    LirraPlace(lirra, kEv0061Resume.x, kEv0061Resume.y, kEv0061Resume.z, kEv0061ResumeAngle);
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    EV_ResetCharacter(kEv0061Lirra);
    EV_DeleteCharacter(kEv0061Robot);
    // The bird is never freed during Play, so this is where it goes.
    EV_FreeObject(&g_ev0061Bird);
    // Collision is off between steps 11 and 13; an end in that stretch would leave her without it.
    EV_EnableCollision(lirra);
    EV_DeleteScreenFlash();
    SetStoryByte(kAmbientSoundByte, 1);
    EV_FreeSoundSlots();
}

// Reacts to the play and end phases and ignores others.
void ev0061_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0061Play();
    else if (phase == kEventPhaseEnd)
        Ev0061End();
}

// One list for each of the three bird archives, closed by the null pair. The second is the one
// step 18 passes along with the bird's action.
constexpr EventTexlistEntry kEv0061Texlists[] = {
    {"VER1_WING", &EventArchiveLists[kEventArchiveBird1]},
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {"VER3_WING", &EventArchiveLists[kEventArchiveBird3]},
    {nullptr, nullptr},
};

} // namespace

// Needed because a const at namespace scope would otherwise be visible in this source file alone.
extern const EventHeader Ev0061Header;
const EventHeader Ev0061Header = {ev0061_Main, kEv0061Texlists};
