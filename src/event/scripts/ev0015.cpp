// Event 0x015 in the city's area 1: Torvo looks for Lirra, hears her cry, sees the pursuer robot fly past
// carrying her and sets off for the jungle field. Play resumes where he stands at the end.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "event/eventactors.h"
#include "event/eventmover.h"
#include "event/scripts/torvoscenes.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kEv0015RobotTheme = 35;
// Added to the frame count as in event 0x014: the requests for 8, 15 and 60 frames become variants
// 9688, 9695 and 9740.
constexpr int32_t kEv0015TorvoVariant = 9680;
constexpr int32_t kEv0015FacingBack = 0x8000, kFacingSky = 0x3200, kFacingOff = 0x1000;

constexpr Pose kEv0015TorvoStart = {-428.4f, 0.0f, 1052.8f, 0, kEv0015FacingBack, 0};
// Same x and z as the start pose, but 2.5 lower and with another heading. ThePass moves Torvo here
// under a camera cut, and Ev0015End sets the same position again.
constexpr Pose kEv0015TorvoResume = {-428.4f, -2.5f, 1052.8f, 0, kFacingOff, 0};
constexpr Pose kEv0015RobotFrom = {-700.0f, 180.0f, 900.0f, 0, 0x4000, 0};
constexpr VECTOR kRobotTo = {-100.0f, 160.0f, 1300.0f};
constexpr VECTOR kLookAbove = {-430.0f, 80.0f, 1000.0f};
constexpr Pose kEv0015Camera[] = {
    {-410.0f, 10.0f, 1030.0f, 0xFA00, 0x2000, 0}, // 0 Torvo looks round
    {-415.0f, 9.0f, 1036.0f, 0xFA00, 0x2200, 0},  // 1
    {-440.0f, 8.0f, 1070.0f, 0xF800, 0xB000, 0},  // 2
    {-440.0f, 4.0f, 1060.0f, 0xE800, 0x4000, 0},  // 3 the robot flies past
    {-445.0f, 4.0f, 1058.0f, 0xE000, 0x5000, 0},  // 4
    {-410.0f, 9.0f, 1070.0f, 0xF800, 0xD000, 0},  // 5
    {-412.0f, 9.0f, 1072.0f, 0xF800, 0xD400, 0},  // 6
    {-420.0f, 12.0f, 1030.0f, 0xF600, 0x1400, 0}, // 7 off he goes
    {-425.0f, 14.0f, 1025.0f, 0xF400, 0x1000, 0}, // 8
    {-430.0f, 16.0f, 1020.0f, 0xF200, 0x1000, 0}, // 9
};

// Subtitles.
const char* const kEv0015Japanese[] = {"\007Lirra! Doko da, Lirra!", "\007Tasukete, Torvo-kun!",
                                       "\007Ano houkou wa... Jundrel ka!"};
const char* const kEv0015English[] = {"\007Lirra! Where are you, Lirra?", "\007Help me, Torvo!",
                                      "\007That way... it's heading for Jundrel!"};
const char* const kEv0015French[] = {"\007Lirra ! Ou es-tu, Lirra ?", "\007Au secours, Torvo !",
                                     "\007Par la... il file vers Jundrel !"};
const char* const kEv0015Spanish[] = {"\007Lirra! Donde estas, Lirra?", "\007Ayudame, Torvo!",
                                      "\007Por alli... va hacia Jundrel!"};
const char* const kEv0015German[] = {"\007Lirra! Wo bist du, Lirra?", "\007Hilf mir, Torvo!",
                                     "\007Dort lang... er fliegt nach Jundrel!"};
const EventSubtitleTable kEv0015Subtitles = {
    {kEv0015Japanese, kEv0015English, kEv0015French, kEv0015Spanish, kEv0015German, nullptr}, 3};

TEXNAME g_ev0015CaptorTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev0015CaptorList = {g_ev0015CaptorTextures, kTorvoEventArchiveTextures};
// The archive name is tied here to the list that receives its textures; the null pair ends the
// table.
const EventTexlistEntry kEv0015Texlists[] = {{"LIRRA_KLONKET", &g_ev0015CaptorList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev0015Robot;

void Ev0015Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0015Subtitles, n));
}
ACTION* Ev0015TorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kEv0015TorvoVariant + frames);
}
// Takes one letter string for all voice languages, unlike the helper of event 0x014. The old mouth
// movement is stopped first so that the new letters start afresh.
void Ev0015Lips(Task* who, const char* letters) {
    EV_StopMouth(who);
    EV_SetMouthText(who, letters);
}

// Builds the cast and plays up to Lirra's cry. It must run before ThePass, which looks up the
// robot through the handle filled here.
void TheCry() {
    // The handle is a file-level variable and keeps its value between runs, so it is emptied
    // before a new robot is created.
    g_ev0015Robot = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    // The player stays when slot 0 holds him already.
    EV_CreateCharacter(kTorvo, TorvoMain, kEv0015TorvoStart.x, kEv0015TorvoStart.y, kEv0015TorvoStart.z,
                       kEv0015TorvoStart.ax, kEv0015TorvoStart.ay, kEv0015TorvoStart.az);
    EV_Wait(1);

    Task* torvo = TorvoTask();
    EV_SetAngle(torvo, 0, kEv0015FacingBack, 0);
    EV_CreateObjectFunc(&g_ev0015Robot, EV_CreatePursuerRobot, kEv0015RobotFrom.x, kEv0015RobotFrom.y,
                        kEv0015RobotFrom.z, kEv0015RobotFrom.ax, kEv0015RobotFrom.ay, kEv0015RobotFrom.az);
    EV_Wait(1);

    // The task is looked up one wait after the creation request and again in ThePass; only the
    // handle is kept between the functions.
    Task* robot = EV_ObjectOf(&g_ev0015Robot);
    EV_SetGroundMode(robot, 0);
    EV_PursuerRobotSetMotionSpeed(0.8f);
    CameraCut(kEased, kEv0015Camera[0]);
    // When Torvo was already present, the creation call above left him as he was, so this is the
    // step that brings him to the start pose.
    Place(torvo, kEv0015TorvoStart);
    SetAction(torvo, Ev0015TorvoEvent(15), TorvoTexList(), 0.6f, kLoop, 8);
    CameraGo(kLinear, 90, kEv0015Camera[1]);
    Ev0015Lips(torvo, "DDDEDDAAEDDECAA0");
    EV_PlayVoice(516);
    Ev0015Line(0);
    EV_Wait(60);

    // The previous camera move was given 90 but only 60 have passed, so this one takes over while
    // the camera is still under way.
    CameraGo(kLinear, 75, kEv0015Camera[2]);
    EV_Wait(20);
    EV_StopMouth(torvo);
    EV_Wait(40);

    EV_PlayVoice(517);
    // This is Lirra's line, spoken out of sight: Torvo's mouth was stopped above and no lip
    // letters are set.
    Ev0015Line(1);
    EV_QueueAction(torvo, Ev0015TorvoEvent(15), TorvoTexList(), 2.7f, kOnce, 8);
    // The wait has an upper limit, so the scene goes on even if the queued actions do not come to
    // an end.
    WaitActionsAtMost(torvo, kLongestActions);
}

void ThePass() {
    Task* torvo = TorvoTask();
    Task* robot = EV_ObjectOf(&g_ev0015Robot);
    SetBGM(kEv0015RobotTheme);
    // Only the heading changes, from 0xB000 to 0xA000; the other two angles are taken from the
    // shot already showing so that the picture does not tilt.
    EV_CameraTurn(kLinear, 25, kEv0015Camera[2].ax, 0xA000, kEv0015Camera[2].az);
    EV_QueueAction(torvo, Ev0015TorvoEvent(60), TorvoTexList(), 0.9f, kOnce, 16);
    EV_CameraPerspective(kLinear, 8, 12197);
    EV_Wait(8);
    EV_CameraPerspective(kLinear, 10, 12561);
    EV_Wait(30);

    EV_SetAngle(torvo, 0, kFacingSky, 0);
    // Empties the queue first, otherwise the look upwards would have to wait behind the actions
    // queued before it. Of the two that follow, the first plays once and the second loops until it
    // is replaced.
    EV_ClearActions(torvo);
    EV_QueueAction(torvo, Ev0015TorvoEvent(8), TorvoTexList(), 1.3f, kOnce, 16);
    EV_QueueAction(torvo, Ev0015TorvoEvent(15), TorvoTexList(), 1.1f, kLoop, 8);
    EV_CameraPerspective(kEased, 0, 10194);
    EV_LookAtPoint(torvo, kLookAbove.x, kLookAbove.y, kLookAbove.z);
    // The flight is timed at 290, while the waits up to EV_StopMovers add up to 271
    // (55+55+30+50+80+1). The robot is therefore still flying in every shot and is stopped just
    // short of kRobotTo.
    EV_MoveEntity(robot, kEv0015RobotFrom.x, kEv0015RobotFrom.y, kEv0015RobotFrom.z, kRobotTo.x, kRobotTo.y,
                  kRobotTo.z, 290);
    CameraCut(kEased, kEv0015Camera[3]);
    CameraGo(kLinear, 50, kEv0015Camera[4]);
    EV_Wait(55);

    EV_SetAngle(torvo, 0, kFacingOff, 0);
    CameraCut(kLinear, kEv0015Camera[5]);
    CameraGo(kLinear, 55, kEv0015Camera[6]);
    EV_Wait(55);

    Ev0015Lips(torvo, "GGGGIIJJJ");
    EV_PlayVoice(518);
    Ev0015Line(2);
    EV_Wait(30);
    EV_MsgClose();

    CameraCut(kLinear, kEv0015Camera[7]);
    EV_CameraFollowOff();
    EV_CameraPerspective(kEased, 0, 12561);
    EV_StopMouth(torvo);
    // Done right after the cut, so the drop of 2.5 is not seen as a jump. The heading is the one
    // he was already given before the previous shot.
    Place(torvo, kEv0015TorvoResume);
    EV_LookAtEntity(torvo, robot, 0.0f, 8.0f, 0.0f);
    CameraGo(kLinear, 50, kEv0015Camera[8]);
    EV_Wait(50);
    CameraGo(kLinear, 70, kEv0015Camera[9]);
    EV_Wait(80);

    EV_CameraPerspective(kLinear, 0, 12561);
    EV_Wait(1);
    EV_StopMouth(torvo);
    EV_StopMovers();
    EV_MsgClose();
}

// Puts back what the two scenes changed: the look target, the robot, the music, the camera and the
// control. Only the position of the resume pose is written here, not its heading.
void Ev0015End() {
    Task* torvo = TorvoTask();
    EV_SetPosition(torvo, kEv0015TorvoResume.x, kEv0015TorvoResume.y, kEv0015TorvoResume.z);
    EV_ResetCharacter(kTorvo);
    EV_LookOff(torvo);
    EV_FreeObject(&g_ev0015Robot);
    StopBGM();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0015_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TheCry();
        ThePass();
    } else if (phase == kEventPhaseEnd) {
        Ev0015End();
    }
}

} // namespace

extern const EventHeader Event0015Header;
const EventHeader Event0015Header = {ev0015_Main, kEv0015Texlists};
