// Event 0x142, the robot's report aboard the fortress (Q408): he reports to his master, shows what he
// found on the ship's display, and the robot Q-407 sets off along the deck. Play continues with Q408
// where he stood.
#include "content/lirraeventart.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventoverlay.h"
#include "event/eventscript.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/charext.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"
#include "vy/vy_primitives.h"

#include <array>

namespace {

// Runs a report in seven steps, alternating between Q408 talking, a display drawn over the screen
// and a robot walking off. Ev0142Speak blocks until a line's voice is done, and ShowPicture blocks
// for one picture, so Ev0142Play reads as a straight timeline. The robot and the display are held
// in global handles that the end phase uses to remove them. Q408 is put at the same fixed spot at
// the start and again at the end, whatever happened between.
constexpr int32_t kEv0142Q408 = 6;
constexpr int32_t kEv0142SoundBankRow = 109;
constexpr int32_t kEv0142SoundSlots = 5;
constexpr int32_t kEv0142Music = 9;
constexpr int32_t kDisplaySound = 1333, kRobotSound = 1334;
constexpr VECTOR kStandAt = {-2.2f, 733.5f, 1050.6f};
// Angles take 65536 to a full turn, so this is half a turn.
constexpr int32_t kStandAngleY = 32768;
constexpr float kDisplayDepth = -1.2f;
// Fading in takes 16 of the 60 frames, so a picture stands at full strength for 44 and then fades
// for another 16. Each picture takes 76 frames in all.
constexpr int32_t kDisplayFade = 16, kDisplayShown = 60;
constexpr int32_t kEv0142ScanAlpha = 128, kScanRed = 0, kScanGreen = 80, kScanBlue = 85,
                  kEv0142ScanSpacing = 5;
constexpr int32_t kCloseView = 12925;
constexpr int32_t kGestureQ1 = 1, kGestureQ2 = 2, kGestureQ3 = 3;

const char* const kEv0142Japanese[] = {"\aHookoku shimasu.", "\aKono fune no deeta ni ijoo o hakken.",
                                       "\aQ-407 ga kidoo shite imasu.", "\aTsuiseki o kaishi shimasu."};
const char* const kEv0142English[] = {"\aReporting in.", "\aI found something odd in the ship's data.",
                                      "\aQ-407 has been activated.", "\aBeginning pursuit."};
const char* const kEv0142French[] = {"\aRapport.", "\aJ'ai trouve une anomalie dans les donnees du vaisseau.",
                                     "\aQ-407 a ete active.", "\aDebut de la poursuite."};
const char* const kEv0142Spanish[] = {"\aInforme.", "\aHe hallado algo raro en los datos de la nave.",
                                      "\aQ-407 ha sido activado.", "\aIniciando persecucion."};
const char* const kEv0142German[] = {"\aMeldung.", "\aIn den Schiffsdaten stimmt etwas nicht.",
                                     "\aQ-407 wurde aktiviert.", "\aBeginne Verfolgung."};
constexpr int32_t kEv0142Lines = 4;
constexpr EventSubtitleTable kEv0142Subtitles = {
    {kEv0142Japanese, kEv0142English, kEv0142French, kEv0142Spanish, kEv0142German, nullptr}, kEv0142Lines};
// One set of mouth shapes serves all the languages, unlike the subtitles.
constexpr const char* kMouth[kEv0142Lines] = {"Ooouiau", "Ooueoeaioaa", "Uuaioouiia", "Uieioaiia"};

// The display's two pictures.
constexpr uint32_t kEv0142Pictures = 2;
TEXNAME g_pictureNames[kEv0142Pictures] = {};
TEXLIST g_pictureList = {g_pictureNames, kEv0142Pictures};
// The two entries differ only in the last field, 0 and 1. ShowPicture selects between them by
// position, so the order here is the order of showing.
SpriteAnimEntry g_pictureFrames[kEv0142Pictures] = {{560, 400, 280, 200, 0, 0, 255, 255, 0},
                                                    {560, 400, 280, 200, 0, 0, 255, 255, 1}};
SpriteRecord g_pictureSprite = {{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, &g_pictureList, g_pictureFrames};

// Q-407's walk along the deck: a recorded line of points, one per frame.
constexpr int32_t kWalkPoints = 180;
// Builds the path on the first call and returns the same one afterwards. Points and path are
// static because the mover is handed a pointer and goes on using it after this call returns. Point
// 0 is (-47.7, 758.6, 962.9), the spot where play puts the robot beforehand, so the walk starts
// without a jump. Point 179 is about (-155.1, 776.5, 748.1).
const ScriptMovePath* RobotWalk() {
    static std::array<ScriptMovePoint, kWalkPoints> points{};
    static const ScriptMovePath path = [] {
        for (int32_t i = 0; i < kWalkPoints; ++i) {
            const float t = static_cast<float>(i);
            points[i] = ScriptMovePoint{0, 32, 0, 0, -47.7f - t * 0.6f, 758.6f + t * 0.1f, 962.9f - t * 1.2f};
        }
        return ScriptMovePath{kWalkPoints, points.data()};
    }();
    return &path;
}

TaskHandle g_ev0142Robot;
TaskHandle g_display;

// The mouth and the voice are started before the message because the message call waits. The voice
// is then waited for separately, since it may outlast the text, and only after that is the mouth
// stopped.
void Ev0142Speak(Task* q408, int32_t line) {
    EV_SetMouthText(q408, kMouth[line]);
    EV_PlayVoice(1311 + line);
    EV_ShowMsgWait(60, EV_SubtitleLine(kEv0142Subtitles, line));
    EV_WaitVoice();
    EV_StopMouth(q408);
}

// One picture of the display: in over 16 frames with the scan lines, shown, out again.
void ShowPicture(int32_t frame) {
    Task* display = TaskFromHandle(g_display);
    EV_SetScreenSpriteFrame(display, frame);
    EV_SetScreenSpriteAlpha(display, 1.0f, kDisplayFade);
    EV_PlaySE(kDisplaySound, 0, 0, 0);
    EV_CreateScanlines(kEv0142ScanAlpha, kScanRed, kScanGreen, kScanBlue, kEv0142ScanSpacing);
    EV_Wait(kDisplayShown);
    EV_SetScreenSpriteAlpha(display, 0.0f, kDisplayFade);
    // Waits out the fade before the scan lines go, so they cover the picture until it has
    // vanished.
    EV_Wait(kDisplayFade);
    EV_DeleteScanlines();
}

void Ev0142Play() {
    g_ev0142Robot = TaskHandle{};
    g_display = TaskHandle{};
    LoadSEBank(kEv0142SoundBankRow);
    EV_AllocSoundSlots(kEv0142SoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    Task* q408 = EV_GetCharacter(0);
    TEXLIST* list = GetCharacterTexList(kEv0142Q408);

    // 1. Q408 at his post; the robot waits down the deck.
    PlaceFacing(q408, kStandAt, kStandAngleY);
    EV_ResetCharacter(0);
    EV_QueueAction(q408, CharacterActionListEntry(kEv0142Q408, 0), list, 0.4f, 1, 8);
    // Created early and about 1400 units away along z. It is moved to the start of its walk only
    // when step 5 needs it.
    EV_CreateObjectFunc(&g_ev0142Robot, EV_CreateQ407Actor, -12.45f, 776.22f, -368.58f, 2560, 58144, 0);
    EV_CameraMove(0, 0, kStandAt.x + 18.0f, kStandAt.y + 4.0f, kStandAt.z - 24.0f);
    EV_CameraAimEntity(0, 0, q408, 0.0f, 5.0f, 0.0f, 0);
    // Starts from the position set two calls above and rises slowly while he speaks his first
    // line.
    EV_CameraMove(1, 150, kStandAt.x + 14.0f, kStandAt.y + 14.0f, kStandAt.z - 20.0f);
    Ev0142Speak(q408, 0);
    EV_QueueAction(q408, GetQ408EventAction(kGestureQ1), list, 1.0f, 0, 10);
    EV_QueueAction(q408, GetQ408EventAction(kGestureQ2), list, 1.0f, 0, 10);
    // The idle motion is queued after the gestures, here and below, so that he has something to
    // return to when they finish.
    EV_QueueAction(q408, CharacterActionListEntry(kEv0142Q408, 0), list, 0.4f, 1, 8);

    // 2.
    Ev0142Speak(q408, 1);
    EV_QueueAction(q408, GetQ408EventAction(kGestureQ3), list, 1.0f, 0, 10);
    EV_QueueAction(q408, CharacterActionListEntry(kEv0142Q408, 0), list, 0.4f, 1, 8);
    EV_MsgClose();

    // 3. The display: two pictures under scan lines.
    g_display = MakeTaskHandle(EV_CreateScreenSprite(&g_pictureSprite, 0));
    EV_SetScreenSpriteDepth(TaskFromHandle(g_display), kDisplayDepth);
    ShowPicture(0);
    ShowPicture(1);

    // 4. Close on him.
    EV_CameraPerspective(0, 120, kCloseView);
    Ev0142Speak(q408, 2);

    // 5. The robot on the deck; the music starts; he gestures.
    Task* robot = EV_ObjectOf(&g_ev0142Robot);
    // Must match the first point of RobotWalk.
    EV_SetPosition(robot, -47.7f, 758.6f, 962.9f);
    EV_SetAngle(robot, 63982, 12624, 0);
    SetBGM(kEv0142Music);
    EV_QueueAction(q408, GetQ408EventAction(kGestureQ1), list, 1.0f, 0, 10);
    EV_QueueAction(q408, CharacterActionListEntry(kEv0142Q408, 0), list, 0.4f, 1, 8);

    // 6. It sets off; the camera follows it while its sound swells and fades.
    EV_PlaySoundSlot(0, kRobotSound, 0);
    // The slot is set low straight after the sound starts, so that the rise to -10 below can be
    // heard as an approach.
    EV_SoundSlotVolume(0, -40, 0);
    EV_QueuePath(robot, RobotWalk(), 0.5f, 0);
    EV_CameraAimEntity(0, 20, robot, 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(30);
    // A cut to a fixed point, made after the 20-frame turn towards the robot has had 30 frames to
    // finish.
    EV_CameraMove(0, 0, -133.06f, 855.0f, 797.57f);
    EV_CameraFollow(robot);
    EV_SoundSlotVolume(0, -10, 60);
    EV_Wait(60);
    EV_CameraFollowOff();
    EV_SoundSlotVolume(0, -40, 20);
    EV_Wait(20);
    // No wait follows, so the last 70 frames of fading run on under the next shot.
    EV_SoundSlotVolume(0, -90, 70);

    // 7.
    EV_CameraPerspective(0, 0, 12743);
    // The aim was still on the robot and has to be handed back to Q408 before the camera cuts to
    // him.
    EV_CameraAimEntity(0, 0, q408, 0.0f, 5.0f, 0.0f, 0);
    EV_CameraMove(0, 0, kStandAt.x + 12.0f, kStandAt.y + 8.0f, kStandAt.z - 16.0f);
    // The offset from his spot is 2.5 times the one just set, (12, 8, -16) to (30, 20, -40), so
    // the camera draws straight back from him over 130 frames.
    EV_CameraMove(0, 130, kStandAt.x + 30.0f, kStandAt.y + 20.0f, kStandAt.z - 40.0f);
    Ev0142Speak(q408, 3);
    EV_Wait(40);
    EV_MsgClose();
}

void Ev0142Finish() {
    EV_CameraAimOff();
    EV_CameraFollowOff();
    EV_CameraEnd();
    EV_ControlOn();
    Task* q408 = EV_GetCharacter(0);
    PlaceFacing(q408, kStandAt, kStandAngleY);
    EV_ResetCharacter(0);
    // The robot may still be on its path when the scene ends, so the path is cleared before its
    // object is freed.
    EV_ClearPaths(EV_ObjectOf(&g_ev0142Robot));
    EV_FreeObject(&g_ev0142Robot);
    if (Task* display = TaskFromHandle(g_display)) DestroyTask(display);
    g_display = TaskHandle{};
    EV_FreeSoundSlots();
    // ShowPicture removes its own scan lines. This call covers a scene that ends in the middle of
    // a picture.
    EV_DeleteScanlines();
    EV_StopVoice();
}

void ev0142(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0142Play();
    else if (phase == kEventPhaseEnd)
        Ev0142Finish();
}

EventTexlistEntry g_ev0142Texlists[] = {{"ICM0142", &g_pictureList}, {nullptr, nullptr}};

} // namespace

extern const EventHeader Ev0142Header;
const EventHeader Ev0142Header = {ev0142, g_ev0142Texlists};
