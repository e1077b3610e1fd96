// Event 0x0B7: on the fortress Grauvik gathers his robots Q408, Q409, Q410 and Q411 under two
// spotlights, shows them a frog with a tail and orders them to find it; the robots salute and march off.
// While it runs the crew's fortress flag of character 6 is up; the deck lift is asked to its lower end.
#include "characters/grauvik.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventoverlay.h"
#include "event/eventshow.h"
#include "event/scripts/q408script.h"
#include "gamestate.h"
#include "music.h"
#include "sebank.h"
#include "task.h"

namespace {

// Plays one cutscene as a straight run of calls paced by waits, then tears it down in a separate
// phase. Play builds the actors, lights and floor and runs the speech; end removes them and hands
// camera and control back. End finds what play made through the file-scope handles and the
// character slot number, so anything new that must be removed needs a place there too. Robot i has
// slot i of g_ev00B7Robot, letter i of kEv00B7Owner and place i + 1 of kLineX, since place 0 is
// Q408's.
constexpr int32_t kEv00B7Event = 0x0B7;
constexpr int32_t kEv00B7SeRow = 104;
constexpr int32_t kStageMusic = 41;
constexpr int32_t kEv00B7Theme = 91;
constexpr int32_t kShowSe = 1333;
constexpr int32_t kEv00B7Grauvik = 6;
// Character 6's fortress flag and the deck lift's request byte (2: to the lower end of its travel).
constexpr int32_t kEv00B7CrewFlag = 391;
constexpr int32_t kLiftRequest = 44;
constexpr uint8_t kLiftDown = 2;

constexpr float kStageY = 55.0f, kStageZ = -320.4f;
constexpr float kEv00B7LineZ = -250.0f;
// The line: Q408 and the three robots side by side, facing the stage.
constexpr float kLineX[4] = {-30.0f, -10.0f, 10.0f, 30.0f};
constexpr char kEv00B7Owner[3] = {'R', 'S', 'T'};
constexpr int32_t kFacingStage = 49152;

TaskHandle g_spotA, g_spotB, g_ev00B7Floor, g_ev00B7Fade;
TaskHandle g_ev00B7Robot[3];

void SetFlagByte(int32_t n, uint8_t v) {
    GetStoryProgress().eventFlags[n] = v;
}

Task* Ev00B7Robot(int32_t i) {
    return EV_ObjectOf(&g_ev00B7Robot[i]);
}

// Q408 and the robots take the labels together.
void Ev00B7Line(int32_t entry, int32_t label, float speed, uint32_t mode, int32_t link, bool set) {
    // Q408 takes an entry where the robots take an owner letter and a label. In the calls below
    // his entry is one under their label (1 with 2, 2 with 3, 4 with 5), just as his opening entry
    // 0 goes with their label 1.
    Task* player = EV_GetCharacter(0);
    if (set)
        SetEntry(player, entry, speed, mode, link);
    else
        QueueEntry(player, entry, speed, mode, link);
    for (int32_t i = 0; i < 3; ++i) {
        if (set)
            SetAct(Ev00B7Robot(i), kEv00B7Owner[i], label, speed, mode, link);
        else
            QueueAct(Ev00B7Robot(i), kEv00B7Owner[i], label, speed, mode, link);
    }
}

void Ev00B7Play() {
    g_spotA = g_spotB = g_ev00B7Floor = g_ev00B7Fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    // Set before the first EV_Wait, since the rest of the script is paced by waits.
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    LoadSEBank(kEv00B7SeRow);
    EV_AllocSoundSlots(3);
    EV_CameraPerspective(0, 1, 11469);
    SetFlagByte(kEv00B7CrewFlag, 1);
    SetFlagByte(kLiftRequest, kLiftDown);
    Task* player = EV_GetCharacter(0);
    Place(player, kLineX[0], 0.0f, kEv00B7LineZ, kFacingStage);
    EV_ResetCharacter(0);
    SetEntry(player, 0, 1.0f, 1, 0);

    EV_CreateObjectFunc(&g_ev00B7Robot[0], EV_CreateQ409Actor, kLineX[1], 0.0f, kEv00B7LineZ, 0, kFacingStage,
                        0);
    EV_CreateObjectFunc(&g_ev00B7Robot[1], EV_CreateQ410Actor, kLineX[2], 0.0f, kEv00B7LineZ, 0, kFacingStage,
                        0);
    EV_CreateObjectFunc(&g_ev00B7Robot[2], EV_CreateQ411Actor, kLineX[3], 0.0f, kEv00B7LineZ, 0, kFacingStage,
                        0);
    EV_Wait(2);
    for (int32_t i = 0; i < 3; ++i) {
        // The third robot is set up one frame after the other two, so its first act starts a frame
        // later than theirs.
        if (i == 2) EV_Wait(1);
        EV_SetGroundMode(Ev00B7Robot(i), 0);
        Place(Ev00B7Robot(i), kLineX[i + 1], 0.0f, kEv00B7LineZ, kFacingStage);
        SetAct(Ev00B7Robot(i), kEv00B7Owner[i], 1, 1.0f, 1, 0);
    }

    // He is created 20 behind his mark, at z -340.4, and is put on the mark at -320.4 only after
    // the opening shot.
    EV_CreateCharacter(kEv00B7Grauvik, GrauvikExec, 0.0f, kStageY, kStageZ - 20.0f, 0, 16384, 0);
    EV_Wait(1);
    Task* grauvik = EV_GetCharacter(kEv00B7Grauvik);
    // The floor has the height of kStageY written out as 55, so a change to one needs the other
    // changed as well.
    g_ev00B7Floor = MakeTaskHandle(EV_CreateEntityFloor(grauvik, 55.0f));
    Cut(0.0f, 20.0f, -150.0f, 0, 49152);
    CameraTo(0, 205, 0.0f, 40.0f, -200.0f, 0, 49152);
    SetBGM(kStageMusic);
    EV_Wait(140);

    Place(grauvik, 0.0f, kStageY, kStageZ, 16384);
    SetAct(grauvik, 'G', 15, 1.0f, 1, 0);
    // The override lasts until both spotlights have been aimed at him. End deletes it again, which
    // covers an end phase that comes before that point.
    EV_CreateLightOverride();
    Cut(0.0f, 60.0f, -260.0f, 0, 49152);
    CameraTo(0, 205, 0.0f, 70.0f, -280.0f, 64000, 49152);
    EV_Wait(230);

    g_spotA = MakeTaskHandle(EV_CreateSpotlight(65.0f, 145.0f, -250.4f));
    g_spotB = MakeTaskHandle(EV_CreateSpotlight(-65.0f, 145.0f, -250.4f));
    EV_CameraTurn(1, 150, 63000, 49152, 0);
    EV_CameraMove(1, 130, 0.0f, 65.0f, -270.0f);
    EV_Wait(150);
    EV_MsgClose();
    EV_CameraPerspective(1, 60, 12743);
    EV_CameraMove(1, 60, 0.0f, 62.0f, -275.0f);
    EV_Wait(90);

    // The target is Grauvik's mark, kStageY and kStageZ as literals; moving the mark means moving
    // these two aims too.
    EV_SpotlightAimAt(WordTask(g_spotA), 0.0f, 55.0f, -320.4f);
    EV_SpotlightAimAt(WordTask(g_spotB), 0.0f, 55.0f, -320.4f);
    EV_DeleteLightOverride();
    CameraLook(0, 0, 0.0f, 62.0f, -275.0f, grauvik);
    // The acts that EV_WaitActions waits for in this script are given mode 0. Those given mode 1,
    // such as 15, are never waited for and stay until another act takes their place; keep to that
    // when adding acts.
    SetAct(grauvik, 'G', 7, 1.0f, 0, 0);
    EV_WaitActions(grauvik);
    StopBGM();
    SetAct(grauvik, 'G', 15, 1.0f, 1, 0);
    SetBGM(kEv00B7Theme);
    EV_Wait(30);

    // He tests the microphone.
    EV_TurnBy(grauvik, 0, -12288, 0);
    EV_PlayVoice(1200);
    EV_ShowMsg(Q408Line(kEv00B7Event, 0));
    EV_Wait(1);
    EV_WaitVoice();
    EV_PlayVoice(1201);
    EV_ShowMsg(Q408Line(kEv00B7Event, 1));
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();
    EV_TurnBy(grauvik, 0, -12800, 0);
    EV_Wait(15);

    // He addresses the crew.
    SetAct(grauvik, 'G', 16, 1.0f, 0, 0);
    CameraLook(0, 80, 0.0f, 60.0f, -285.0f, grauvik);
    EV_PlayVoice(1202);
    EV_ShowMsg(Q408Line(kEv00B7Event, 2));
    EV_Wait(25);
    EV_WaitActions(grauvik);
    SetAct(grauvik, 'G', 7, 1.0f, 0, 0);
    EV_WaitActions(grauvik);
    EV_WaitVoice();
    EV_MsgClose();

    // A special announcement.
    CameraLook(0, 0, 20.0f, 58.0f, -290.0f, grauvik);
    CameraLook(0, 75, 15.0f, 58.0f, -295.0f, grauvik);
    SetAct(grauvik, 'G', 7, 1.0f, 0, 0);
    EV_PlayVoice(1203);
    EV_ShowMsg(Q408Line(kEv00B7Event, 3));
    EV_Wait(10);
    EV_WaitActions(grauvik);
    SetAct(grauvik, 'G', 15, 1.0f, 1, 0);
    EV_Wait(55);
    EV_MsgClose();

    // He shows the frog.
    Cut(0.0f, 60.0f, -290.0f, 0, 49152);
    EV_PlayVoice(1204);
    EV_ShowMsg(Q408Line(kEv00B7Event, 4));
    EV_Wait(1);
    EV_WaitVoice();
    EV_PlaySE(kShowSe, 0, 0, 0);
    EV_CreateSpinningFrog();
    EV_Wait(25);
    EV_MsgClose();

    // The frog is vital to him.
    CameraTo(0, 95, 0.0f, 57.0f, -305.0f, 0, 49152);
    EV_PlayVoice(1205);
    EV_ShowMsg(Q408Line(kEv00B7Event, 5));
    EV_WaitVoice();
    EV_MsgClose();

    // Find it at any cost.
    Cut(0.0f, 70.0f, -280.0f, 63000, 49152);
    EV_CameraMove(1, 180, 0.0f, 75.0f, -265.0f);
    EV_Wait(30);
    EV_PlayVoice(1206);
    EV_ShowMsg(Q408Line(kEv00B7Event, 6));
    EV_Wait(100);
    EV_PlayVoice(1207);
    // This line replaces the one before without a close between them. It stays up through the
    // salute, 40 + 60 + 16 + 20 = 136 frames, and no voice is waited for, so a longer recording
    // needs longer waits.
    EV_ShowMsg(Q408Line(kEv00B7Event, 7));
    EV_Wait(40);
    EV_CameraMove(1, 50, 0.0f, 80.0f, -260.0f);
    EV_Wait(60);

    // The salute.
    Ev00B7Line(1, 2, 1.3f, 0, 16, false);
    EV_Wait(16);
    Ev00B7Line(2, 3, 0.8f, 1, 16, false);
    EV_Wait(20);
    EV_MsgClose();

    // No time to waste.
    Cut(0.0f, 30.0f, -200.0f, 0, 16384);
    EV_CameraPerspective(1, 60, 9102);
    EV_Wait(35);
    EV_PlayVoice(1208);
    EV_ShowMsg(Q408Line(kEv00B7Event, 8));
    EV_Wait(20);
    EV_MsgClose();

    // Attention.
    Cut(0.0f, 62.0f, -290.0f, 0, 49152);
    QueueAct(grauvik, 'G', 10, 1.0f, 0, 0);
    EV_ShowMsg(Q408Line(kEv00B7Event, 9));
    EV_CameraPerspective(1, 70, 6372);
    CameraLook(1, 75, 0.0f, 60.0f, -300.0f, grauvik);
    EV_WaitActions(grauvik);
    SetAct(grauvik, 'G', 17, 1.0f, 1, 0);
    EV_Wait(5);

    // The order is that of kLineX, so all[i] stands at kLineX[i]; the march below relies on it.
    Task* all[4] = {player, Ev00B7Robot(0), Ev00B7Robot(1), Ev00B7Robot(2)};
    // Q408 takes an act here, not an entry, so Ev00B7Line cannot serve for this step.
    SetAct(player, 'Q', 6, 1.0f, 0, 16);
    for (int32_t i = 0; i < 3; ++i)
        SetAct(Ev00B7Robot(i), kEv00B7Owner[i], 4, 1.0f, 0, 16);
    EV_Wait(40);
    // Undoes the zoom to 6372 in one frame before the cut, as Cut takes a position and angles but
    // no perspective.
    EV_CameraPerspective(1, 1, 12743);
    EV_Wait(1);
    Cut(0.0f, 30.0f, -180.0f, 0, 49152);
    // They are turned to angle 0 first because the march runs along growing x.
    for (Task* robot : all)
        EV_SetAngle(robot, 0, 0, 0);
    Ev00B7Line(4, 5, 1.3f, 1, 16, true);
    EV_Wait(16);

    // They march off.
    for (int32_t i = 0; i < 4; ++i)
        EV_MoveEntity(all[i], kLineX[i], 0.0f, kEv00B7LineZ, kLineX[i] + 120.0f, 0.0f, kEv00B7LineZ, 80);
    EV_Wait(10);
    // Starting from 0.1 and growing by 0.01667 a frame, the black is full after about 54 frames,
    // within the 60 waited below. Play returns 70 frames into a march of 80, and EV_StopMovers in
    // the end phase deals with the rest.
    g_ev00B7Fade = MakeTaskHandle(EV_CreateFade(0.01667f, 0.1f, 0.0f, 0.0f, 0.0f));
    EV_MsgClose();
    EV_Wait(60);
}

// Takes down what play set up. The floor goes before character 6, for whom it was made, and the
// robots are freed through their handles.
void Ev00B7End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    KillWord(g_ev00B7Floor);
    EV_ResetCharacter(0);
    for (TaskHandle& robot : g_ev00B7Robot)
        EV_FreeObject(&robot);
    EV_DeleteCharacter(kEv00B7Grauvik);
    EV_KillTask(WordTask(g_spotA));
    EV_KillTask(WordTask(g_spotB));
    g_spotA = g_spotB = TaskHandle{};
    EV_DeleteSpinningFrog();
    EV_FreeSoundSlots();
    EV_DeleteLightOverride();
    KillWord(g_ev00B7Fade);
    // Only the crew flag is put back; the lift's request byte is left as play wrote it.
    SetFlagByte(kEv00B7CrewFlag, 0);
}

// A phase other than play or end does nothing.
void ev00B7_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00B7Play();
    else if (phase == kEventPhaseEnd)
        Ev00B7End();
}

} // namespace

// A const at namespace scope has internal linkage in C++; this declaration gives the header
// external linkage so that other source files can refer to it.
extern const EventHeader Ev00B7Header;
const EventHeader Ev00B7Header = {ev00B7_Main, Q408Texlists(kEv00B7Event)};
