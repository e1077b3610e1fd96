// Event 0x0BB: in Grauvik's hall Q408 brings the right frog; Grauvik rejects the frogs of the three
// other robots, has those robots beamed away (each stretched thin into its beam and gone) and gives
// Q408 his next task.
#include "characters/grauvik.h"
#include "content/q408eventart.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventoverlay.h"
#include "event/eventscene.h"
#include "event/scripts/q408script.h"
#include "gameheap.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/charext.h"
#include "sebank.h"
#include "task.h"

namespace {

// Plays the hall scene and owns a small task that stretches a robot and then removes it. Play
// creates the robots, frogs, beams and Grauvik, runs the dialogue, and starts one stretch per
// robot. Each stretch works on the robot's own node and frees the robot when it is destroyed, so
// stretches have to be gone before the robots are freed. The end phase keeps to that order and
// also covers a scene that stops halfway.
constexpr int32_t kEv00BBEvent = 0x0BB;
constexpr int32_t kEv00BBSeRow = 107;
constexpr int32_t kEv00BBTheme = 91;
constexpr int32_t kEv00BBGrauvik = 6;
constexpr int32_t kCarry = 45, kEv00BBWalk = 4;
// Has to be cleared on a node before a changed scl shows, and set again when the stretch is over.
constexpr uint32_t kUnitScale = 0x4; // the node's scale is skipped while set

constexpr VECTOR kEv00BBQ408At = {0.0f, 0.0f, 60.0f};
constexpr VECTOR kEntrance = {0.0f, 0.0f, 140.0f};
constexpr float kPlatformY = 10.0f, kPlatformZ = -40.0f;
constexpr float kRobotX[3] = {-30.0f, 0.0f, 30.0f};
constexpr char kEv00BBOwner[3] = {'R', 'S', 'T'};
constexpr float kEv00BBLift = 14.0f;

TaskHandle g_ev00BBWhite, g_ev00BBBlack;
// Robots, rejected frogs and beams share one index: 0 for Q409, 1 for Q410, 2 for Q411.
TaskHandle g_ev00BBRobot[3];
TaskHandle g_ev00BBFrog;
TaskHandle g_rejected[3];
TaskHandle g_ev00BBBeam[3];
// Indexed by order of removal and not by robot: stretch 0 takes robot 1, stretch 1 takes robot 2
// and stretch 2 takes robot 0.
TaskHandle g_stretch[3];

// The stretch: the robot's body node scaled step by step towards its target, then the robot removed.
struct Stretch {
    int32_t index;
    // Points into g_ev00BBRobot, which outlives the task, so the handle can still be freed through
    // it at the end.
    TaskHandle* robot;
    int32_t counter;
    uint16_t frames;
    // Belongs to the robot's object and must not be touched once the robot has been freed.
    OBJECT* node;
    VECTOR step;
};

enum StretchMode : uint8_t {
    kStretchStart = 0,
    kStretchRunning = 1,
    kStretchDone = 2,
};

// Puts the node back to unit scale first, because freeing the robot may take the node with it. It
// then frees the robot, empties the g_stretch slot and releases the data. A null pointer means
// that the task was dropped before its data was attached, and there is nothing to undo.
void ev00BB_StretchDestroy(Task* task) {
    auto* s = static_cast<Stretch*>(task->work->user0.p);
    if (s == nullptr) return;
    if (s->node != nullptr) {
        s->node->flags |= kUnitScale;
        s->node->scl = VECTOR{1.0f, 1.0f, 1.0f};
    }
    if (s->robot != nullptr) EV_FreeObject(s->robot);
    if (s->index >= 0 && s->index < 3) g_stretch[s->index] = TaskHandle{};
    GameFree(s);
    task->work->user0.p = nullptr;
}

// Runs one step per call. The start mode touches no stretch data, so the first call may come
// before the data is attached.
void ev00BB_StretchExec(Task* task) {
    TaskWork* w = task->work;
    auto* s = static_cast<Stretch*>(w->user0.p);
    switch (w->mode) {
    case kStretchStart:
        w->mode = kStretchRunning;
        break;
    case kStretchRunning:
        // The counter is raised before the test, and the step below is added in the call that sets
        // kStretchDone too. With 30 frames that makes 31 steps; the call after it destroys the
        // task.
        if (++s->counter > s->frames) w->mode = kStretchDone;
        if (s->node != nullptr) {
            s->node->scl.x += s->step.x;
            s->node->scl.y += s->step.y;
            s->node->scl.z += s->step.z;
        }
        break;
    default:
        DestroyTask(task);
        break;
    }
}

// The stretch draws nothing of its own; it only changes the scale with which the robot is drawn.
void NoDisplay(Task*) {}

void ev00BB_StretchInit(Task* task) {
    task->exec = ev00BB_StretchExec;
    task->display = NoDisplay;
    task->destructor = ev00BB_StretchDestroy;
    ev00BB_StretchExec(task);
}

// Shrinks or grows a robot evenly over n calls, taking its present scale to be 1. For sx = 0.1, sy
// = 2.5 and n = 30 the step is -0.03 on x and 0.05 on y. The index must be 0 to 2, as it is used
// on g_stretch unchecked. If the robot, its action queue or memory is lacking, no stretch is made
// and the robot stays until the end phase.
void ev00BB_CreateStretch(int32_t index, TaskHandle* robot, float sx, float sy, float sz, int32_t n) {
    Task* actor = EV_ObjectOf(robot);
    const CharExtWork* ext = actor != nullptr ? actor->work->extension : nullptr;
    // A count of zero or less is turned away here because the steps are divided by it.
    if (ext == nullptr || ext->actionQueue == nullptr || n <= 0) return;
    Task* task = CreateTask(kTaskFlagTaskWork, 5, ev00BB_StretchInit);
    if (task == nullptr) return;
    auto* s = static_cast<Stretch*>(GameCalloc(1, sizeof(Stretch)));
    if (s == nullptr) {
        FreeTask(task);
        return;
    }
    const float frames = static_cast<float>(n);
    *s = Stretch{index,
                 robot,
                 0,
                 static_cast<uint16_t>(n),
                 ext->actionQueue->action.object,
                 VECTOR{(sx - 1.0f) / frames, (sy - 1.0f) / frames, (sz - 1.0f) / frames}};
    // Without this the node would keep ignoring its scale and the stretch would not be seen.
    if (s->node != nullptr) s->node->flags &= ~kUnitScale;
    task->work->user0.p = s;
    g_stretch[index] = MakeTaskHandle(task);
}

// Drops a stretch that is still running. One that has finished has already emptied its slot, so
// there is no task left to free.
void ev00BB_DeleteStretch(int32_t index) {
    if (Task* task = TaskFromHandle(g_stretch[index])) FreeTask(task);
    g_stretch[index] = TaskHandle{};
}

Task* Ev00BBRobot(int32_t i) {
    return EV_ObjectOf(&g_ev00BBRobot[i]);
}

// Puts the frog at Q408's hands, 10.5 up and 3.5 towards lower z. It copies the position once and
// does not follow him, so it has to be called again after he is placed somewhere else.
void Ev00BBBeside(Task* frog, Task* q408) {
    if (q408 == nullptr) return;
    const VECTOR& at = q408->work->position;
    EV_SetPosition(frog, at.x, at.y + 10.5f, at.z - 3.5f);
}

void Ev00BBSay(int32_t voice, int32_t line) {
    EV_PlayVoice(voice);
    EV_ShowMsg(Q408Line(kEv00BBEvent, line));
}

void Ev00BBPlay() {
    g_ev00BBWhite = g_ev00BBBlack = g_ev00BBFrog = TaskHandle{};
    for (int32_t i = 0; i < 3; ++i)
        g_ev00BBRobot[i] = g_rejected[i] = g_ev00BBBeam[i] = g_stretch[i] = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kEv00BBSeRow);
    EV_AllocSoundSlots(2);
    // The step of 1.0 makes the white full at once, and it hides the set-up until its step is
    // turned negative.
    g_ev00BBWhite = MakeTaskHandle(EV_CreateFade(1.0f, 0.1f, 1.0f, 1.0f, 1.0f));
    SetBGM(kEv00BBTheme);
    EV_CameraPerspective(1, 1, 15474);
    Task* q408 = EV_GetCharacter(0);
    Place(q408, kEv00BBQ408At.x, kEv00BBQ408At.y, kEv00BBQ408At.z, 0x8000);
    EV_ResetCharacter(0);
    EV_CreateObjectFunc(&g_ev00BBRobot[0], EV_CreateQ409Actor, kRobotX[0], kPlatformY, kPlatformZ, 0, 0x8000,
                        0);
    EV_CreateObjectFunc(&g_ev00BBRobot[1], EV_CreateQ410Actor, kRobotX[1], kPlatformY, kPlatformZ, 0, 0x8000,
                        0);
    EV_CreateObjectFunc(&g_ev00BBRobot[2], EV_CreateQ411Actor, kRobotX[2], kPlatformY, kPlatformZ, 0, 0x8000,
                        0);
    EV_CreateCharacter(kEv00BBGrauvik, GrauvikExec, 0.0f, 0.0f, -160.0f, 0, 16384, 0);
    EV_CreateObject(&g_ev00BBFrog, kEv00BBQ408At.x, kEv00BBQ408At.y + 10.5f, kEv00BBQ408At.z - 3.5f, 0, 0, 0);
    for (int32_t i = 0; i < 3; ++i)
        EV_CreateObject(&g_rejected[i], kRobotX[i], kPlatformY, kPlatformZ + 8.0f, 0, 0, 0);
    EV_Wait(2);

    Task* grauvik = EV_GetCharacter(kEv00BBGrauvik);
    Task* frog = EV_ObjectOf(&g_ev00BBFrog);
    for (int32_t i = 0; i < 3; ++i) {
        EV_SetGroundMode(Ev00BBRobot(i), 0);
        EV_SetGroundMode(EV_ObjectOf(&g_rejected[i]), 0);
        Place(Ev00BBRobot(i), kRobotX[i], kPlatformY, kPlatformZ, 0x8000);
        Task* rejected = EV_ObjectOf(&g_rejected[i]);
        EV_SetPosition(rejected, kRobotX[i], kPlatformY, kPlatformZ + 8.0f);
        EV_SetAngle(rejected, 0, 0x4800, -1280);
        SetAct(Ev00BBRobot(i), kEv00BBOwner[i], 1, 0.8f, 1, 0);
        // The texture list is chosen by adding i, so the lists of the three rejected frogs must
        // stay consecutive from kQ408ListFrog1.
        EV_QueueMotion(rejected, GetShowFrogModel(), GetRejectedFrogMotion(i),
                       Q408EventList(kQ408ListFrog1 + i), 1.6f, 1, 0);
    }
    EV_SetGroundMode(frog, 0);
    Ev00BBBeside(frog, q408);
    EV_SetAngle(frog, 0, 0x4700, 0);
    SetEntry(q408, kCarry, 0.8f, 1, 0);
    SetAct(frog, 'K', 1, 0.8f, 1, 0);
    SetAct(grauvik, 'H', 1, 1.0f, 1, 0);
    EV_PlaySoundSlot(1, 760, 1800);
    EV_SoundSlotVolume(1, -120, 120);
    EV_PlayVoice(1223);
    EV_Wait(1);
    EV_PlayVoice(1224);
    EV_Wait(1);
    EV_PlayVoice(1225);

    Place(q408, kEntrance.x, kEntrance.y, kEntrance.z, 0x8000);
    Ev00BBBeside(frog, q408);
    CameraLook(1, 0, 30.0f, 20.0f, 170.0f, q408);
    EV_Wait(10);
    // The white now clears over 60 frames, after he has been moved to the entrance behind it.
    if (Task* white = WordTask(g_ev00BBWhite)) EV_SetFadeStep(white, -1.0f / 60.0f);
    EV_Wait(50);

    SetEntry(q408, kCarry, 0.1f, 1, 0);
    EV_Wait(30);
    CameraLook(1, 0, 25.0f, 18.0f, 120.0f, q408);
    EV_CameraMove(0, 70, 20.0f, 18.0f, 110.0f);
    EV_Wait(30);

    EV_ClearActions(q408);
    EV_ClearActions(frog);
    SetEntry(q408, kEv00BBWalk, 0.8f, 1, 0);
    // He covers 80 units in 80 frames, from z 140 to 60. The black starts after 50 frames and is
    // full 18 later, so it hides him being stopped and placed at the end of his walk.
    EV_MoveEntity(q408, kEntrance.x, kEntrance.y, kEntrance.z, kEv00BBQ408At.x, kEv00BBQ408At.y,
                  kEv00BBQ408At.z, 80);
    EV_Wait(50);

    g_ev00BBBlack = MakeTaskHandle(EV_CreateFade(0.05f, 0.1f, 0.0f, 0.0f, 0.0f));
    EV_Wait(20);

    // The walk has about 10 frames to go, and a mover left running would pull him off the place he
    // is given next.
    EV_StopMovers();
    EV_ClearActions(q408);
    Place(q408, kEv00BBQ408At.x, kEv00BBQ408At.y, kEv00BBQ408At.z, 0x8000);
    Ev00BBBeside(frog, q408);
    SetEntry(q408, kCarry, 0.8f, 1, 0);
    SetAct(frog, 'K', 1, 0.8f, 1, 0);
    EV_Wait(10);

    EV_CameraMove(1, 0, 0.0f, 40.0f, 100.0f);
    EV_CameraTurn(1, 0, 61000, 49152, 256);
    if (Task* black = WordTask(g_ev00BBBlack)) EV_SetFadeStep(black, -1.0f / 30.0f);
    EV_Wait(30);

    // The beams come down over the three robots.
    EV_StopSoundSlot(1);
    Cut(50.0f, 30.0f, 20.0f, 63000, 40000);
    EV_CameraMove(0, 90, 45.0f, 30.0f, 10.0f);
    for (int32_t i = 0; i < 3; ++i)
        g_ev00BBBeam[i] =
            MakeTaskHandle(EV_CreateCaptureBeam(kRobotX[i], kPlatformY + 40.0f, kPlatformZ, 0, 0, 0));
    // The beams get two sets of parameters, each with a frame of its own, so the first set counts
    // for one frame before the second replaces it. With the 87 below the waits come to 90, the
    // length of the camera move.
    EV_Wait(1);
    for (TaskHandle& beam : g_ev00BBBeam)
        EV_SetCaptureBeamParams(WordTask(beam), 0.15f, 0.0f, 0.15f, 0.0f, 0.0f, 0);
    EV_Wait(1);
    for (TaskHandle& beam : g_ev00BBBeam)
        EV_SetCaptureBeamParams(WordTask(beam), 0.0f, 0.0f, 0.0f, 0.0f, 0.08f, 0);
    EV_Wait(1);
    EV_Wait(87);

    // Grauvik walks up to the platform.
    CameraLook(1, 0, 20.0f, 20.0f, -120.0f, grauvik);
    EV_CameraFollow(grauvik);
    EV_MoveToPointEx(grauvik, 0.0f, 0.0f, kPlatformZ - 30.0f, 0.6f, 0.0f);
    EV_Wait(70);
    // Following is switched off before the cut so that the new shot is not tied to his walk.
    EV_CameraFollowOff();
    Cut(25.0f, 15.0f, -50.0f, 63000, 36000);
    CameraLook(0, 90, 20.0f, 15.0f, -55.0f, grauvik);
    EV_Wait(10);
    EV_WaitMove(grauvik);
    EV_ClearActions(grauvik);
    EV_Wait(30);

    EV_CameraAimEntity(1, 1, grauvik, 0.0f, 8.0f, 0.0f, 0);
    EV_CameraMove(0, 200, 15.0f, 14.0f, -50.0f);
    EV_Wait(20);
    EV_CameraPerspective(1, 100, 12743);
    EV_Wait(10);

    EV_ClearActions(grauvik);
    QueueAct(grauvik, 'H', 2, 1.0f, 0, 4);
    QueueAct(grauvik, 'H', 2, 1.0f, 0, 0);
    QueueAct(grauvik, 'H', 3, 1.0f, 0, 3);
    EV_Wait(20);
    Ev00BBSay(1226, 0);
    EV_Wait(20);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();

    EV_CameraAimOff();
    Cut(30.0f, 18.0f, -40.0f, 63000, 36000);
    EV_SetAngle(grauvik, 0, -0x4000, 0);
    EV_ClearActions(grauvik);
    SetAct(grauvik, 'H', 4, 1.0f, 1, 0);
    EV_CameraFollow(grauvik);
    EV_MoveToPointEx(grauvik, -30.0f, 0.0f, kPlatformZ - 30.0f, 0.3f, 0.5f);
    Ev00BBSay(1227, 1);
    EV_Wait(1);
    EV_WaitVoice();
    // He walks as long as the line lasts: once the voice is over his move is dropped wherever he
    // has got to.
    EV_ClearMove(grauvik);
    EV_TurnBy(grauvik, 0, 0x8000, 0);
    EV_Wait(15);

    EV_CameraFollowOff();
    EV_CameraMove(1, 0, 10.0f, 15.0f, -40.0f);
    EV_CameraTurn(1, 0, 63000, 40000, 256);
    EV_CameraMove(0, 110, 5.0f, 15.0f, -45.0f);
    EV_ClearActions(grauvik);
    SetAct(grauvik, 'H', 5, 1.0f, 1, 0);
    Ev00BBSay(1228, 2);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();

    Cut(-10.0f, 14.0f, -40.0f, 63000, 50000);
    EV_ClearActions(grauvik);
    Ev00BBSay(1229, 3);
    CameraLook(1, 80, -5.0f, 14.0f, -35.0f, grauvik);
    EV_CameraPerspective(1, 80, 15474);
    SetAct(grauvik, 'H', 1, 1.0f, 1, 8);
    EV_MoveToPointEx(grauvik, 0.0f, 0.0f, kPlatformZ - 30.0f, 0.18f, 0.0f);
    // Both the move and the voice are waited for, so the scene goes on when the later of them is
    // done.
    EV_WaitMove(grauvik);
    EV_TurnBy(grauvik, 0, 0x8000, 0);
    EV_WaitVoice();

    EV_ClearActions(grauvik);
    SetAct(grauvik, 'H', 6, 1.0f, 0, 0);
    Ev00BBSay(1230, 4);
    EV_WaitActions(grauvik);
    EV_CameraPerspective(0, 120, 10741);
    CameraLook(0, 120, 0.0f, 16.0f, 20.0f, grauvik);
    EV_ClearActions(grauvik);
    SetAct(grauvik, 'H', 7, 1.0f, 1, 0);
    EV_Wait(20);
    EV_MsgClose();

    SetAct(grauvik, 'H', 8, 1.0f, 0, 0);
    EV_Wait(8);
    Ev00BBSay(1231, 5);
    EV_WaitActions(grauvik);
    EV_ClearActions(grauvik);
    SetAct(grauvik, 'H', 3, 1.0f, 0, 0);
    Ev00BBSay(1232, 6);
    EV_WaitActions(grauvik);
    EV_ClearActions(grauvik);
    SetAct(grauvik, 'H', 7, 1.0f, 1, 8);
    EV_Wait(30);
    EV_MsgClose();

    EV_CameraPerspective(0, 1, 12561);
    CameraLook(1, 0, 20.0f, 16.0f, 0.0f, grauvik);
    CameraLook(1, 120, 15.0f, 16.0f, 5.0f, grauvik);
    EV_ClearActions(grauvik);
    SetAct(grauvik, 'H', 9, 1.0f, 0, 12);
    Ev00BBSay(1233, 7);
    EV_WaitActions(grauvik);
    SetAct(grauvik, 'H', 10, 1.0f, 1, 16);
    // Q408 and the frog get the same speed and link, here 3.0 and 16, so that the frog keeps time
    // with the hands that hold it.
    SetEntry(q408, kCarry, 3.0f, 1, 16);
    SetAct(frog, 'K', 1, 3.0f, 1, 16);
    EV_Wait(30);
    EV_MsgClose();
    EV_Wait(30);

    EV_ClearActions(grauvik);
    SetAct(grauvik, 'H', 7, 1.0f, 1, 0);
    EV_ClearActions(q408);
    EV_ClearActions(frog);
    SetAct(frog, 'K', 1, 1.0f, 1, 0);
    SetEntry(q408, kCarry, 1.0f, 1, 0);
    CameraTo(1, 70, 0.0f, 30.0f, 40.0f, 62000, 49152);
    EV_CameraPerspective(1, 70, 18204);
    Ev00BBSay(1234, 8);
    EV_Wait(18);
    EV_ClearActions(grauvik);
    QueueAct(grauvik, 'H', 11, 1.0f, 0, 8);
    QueueAct(grauvik, 'H', 7, 1.0f, 1, 8);
    EV_Wait(25);
    EV_WaitVoice();
    EV_MsgClose();

    // Beamed away.
    for (TaskHandle& beam : g_ev00BBBeam) {
        EV_SetCaptureBeamMode(WordTask(beam), 1);
        EV_Wait(1);
    }
    EV_PlaySoundSlot(0, 1333, 1800);
    EV_SoundSlotVolume(0, -10, 1);
    Cut(0.0f, 25.0f, 20.0f, 62500, 49152);
    // The rejected frogs go right after the cut, before the robots are lifted by 14 to a height of
    // 24.
    for (TaskHandle& rejected : g_rejected)
        EV_FreeObject(&rejected);
    for (int32_t i = 0; i < 3; ++i) {
        EV_SetPosition(Ev00BBRobot(i), kRobotX[i], kPlatformY + kEv00BBLift, kPlatformZ);
        QueueAct(Ev00BBRobot(i), kEv00BBOwner[i], 6, 1.0f, 1, 8);
    }
    EV_Wait(50);

    Ev00BBBeside(frog, q408);
    EV_SetAngle(frog, 0, 0, 0);
    SetAct(frog, 'K', 2, 1.0f, 1, 0);
    EV_TurnBy(q408, 0, 0x7600, 0);
    QueueEntry(q408, 0, 0.5f, 1, 8);
    EV_CameraMove(0, 120, 0.0f, 28.0f, 25.0f);
    // The second argument picks the robot, here Q410, while the 0 is only the stretch's own slot.
    // The beam to close afterwards goes by the robot's index, 1.
    ev00BB_CreateStretch(0, &g_ev00BBRobot[1], 0.1f, 2.5f, 0.1f, 30);
    EV_Wait(30);
    EV_SetCaptureBeamMode(WordTask(g_ev00BBBeam[1]), 2);
    // The stretch needs slightly more than its 30 frames to finish and remove the robot; these 5
    // let it do so before the next one begins.
    EV_Wait(5);
    ev00BB_CreateStretch(1, &g_ev00BBRobot[2], 0.1f, 2.5f, 0.1f, 30);
    EV_Wait(30);
    EV_SetCaptureBeamMode(WordTask(g_ev00BBBeam[2]), 2);
    EV_Wait(20);
    EV_StopSoundSlot(0);

    CameraTo(0, 80, -20.0f, 25.0f, 20.0f, 62500, 40000);
    EV_Wait(30);
    EV_SetAngle(Ev00BBRobot(0), 0, 20480, 0);
    EV_Wait(50);
    EV_CameraMove(0, 110, -25.0f, 25.0f, 15.0f);
    EV_Wait(10);
    // Q409 is the last to go, after it has been turned and the camera has moved over to it.
    ev00BB_CreateStretch(2, &g_ev00BBRobot[0], 0.1f, 2.5f, 0.1f, 30);
    EV_Wait(30);
    EV_SetCaptureBeamMode(WordTask(g_ev00BBBeam[0]), 2);
    EV_Wait(70);

    // The next task: a girl and a bird behind the last door.
    Ev00BBSay(1235, 9);
    EV_Wait(10);
    EV_CameraPerspective(1, 60, 12743);
    CameraLook(1, 90, 15.0f, 15.0f, 80.0f, q408);
    SetAct(q408, 'Q', 7, 1.0f, 0, 8);
    EV_WaitActions(q408);
    EV_TurnBy(q408, 0, 0x8000, 0);
    SetEntry(q408, 0, 0.8f, 1, 0);
    EV_WaitVoice();
    EV_MsgClose();

    CameraLook(0, 90, 20.0f, 15.0f, 75.0f, q408);
    EV_Wait(60);
    Ev00BBSay(1236, 10);
    SetAct(q408, 'Q', 11, 1.0f, 0, 8);
    EV_WaitActions(q408);
    EV_TurnBy(q408, 0, 0x4000, 0);
    QueueEntry(q408, 1, 0.8f, 0, 0);
    QueueEntry(q408, 2, 0.8f, 1, 0);
    EV_Wait(10);

    CameraTo(0, 210, 0.0f, 20.0f, 0.0f, 63000, 49152);
    EV_CameraPerspective(0, 210, 7282);
    EV_Wait(70);
    Ev00BBSay(1237, 11);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();

    EV_ClearActions(grauvik);
    Cut(10.0f, 14.0f, -40.0f, 63000, 40000);
    // The frog is no longer needed after this cut. The end phase frees the handle again for a
    // scene that stops before this line.
    EV_FreeObject(&g_ev00BBFrog);
    SetAct(grauvik, 'H', 8, 1.0f, 0, 8);
    Ev00BBSay(1238, 12);
    Cut(-10.0f, 14.0f, -40.0f, 63000, 56000);
    EV_CameraMove(0, 40, -8.0f, 14.0f, -38.0f);
    EV_CameraTurn(0, 40, 63000, 56000, 256);
    EV_Wait(30);
    EV_MsgClose();
}

void Ev00BBEnd() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    EV_FreeSoundSlots();
    EV_ResetCharacter(0);
    EV_DeleteCharacter(kEv00BBGrauvik);
    // Must come before the robots are freed: a running stretch writes to its robot's node when it
    // is destroyed, and that node has to be there still.
    for (int32_t i = 0; i < 3; ++i)
        ev00BB_DeleteStretch(i);
    for (int32_t i = 0; i < 3; ++i) {
        EV_FreeObject(&g_ev00BBRobot[i]);
        EV_FreeObject(&g_rejected[i]);
        // A beam still standing is killed here and its handle cleared; in play the beams are only
        // switched between modes and never removed.
        EV_KillTask(WordTask(g_ev00BBBeam[i]));
        g_ev00BBBeam[i] = TaskHandle{};
    }
    EV_FreeObject(&g_ev00BBFrog);
    KillWord(g_ev00BBWhite);
    KillWord(g_ev00BBBlack);
}

void ev00BB_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00BBPlay();
    else if (phase == kEventPhaseEnd)
        Ev00BBEnd();
}

} // namespace

extern const EventHeader Ev00BBHeader;
const EventHeader Ev00BBHeader = {ev00BB_Main, Q408Texlists(kEv00BBEvent)};
