// Event 0x064: back in the city after the amusement park, Lirra rides the elevator down with the bird and
// thinks the robot is gone; its shadow grows over her, it lands, grabs her and the bird and flies off
// with them. Started in city act 3 once the park is cleared.
//
// The robot's approach is a shadow disc of the scene's own: a task that grows the disc from scale 1 to
// its full scale over its grow frames and shrinks it back over its shrink frames, drawing the game's drop
// shadow scaled flat on the ground, its centre sliding along +z by the scale minus 1.
#include "collision/scenery.h"
#include "collision/shadow.h"
#include "content/lirraeventart.h"
#include "enemies/pursuer.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventspecialactors.h"
#include "event/scripts/lirrascript.h"

#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/charext.h"
#include "render/texlist.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"
#include "vibration.h"

#include <limits>

namespace {

// Runs one cutscene as a straight list of timed calls: ev0064_Main starts Ev0064Play for the play
// phase and Ev0064End for the end phase. Play clears the global task handles, builds the cast,
// then alternates stage changes with EV_Wait, so the order of the calls is the timing of the
// scene. The bird, the captor and the two shadow discs are reached through those handles, which
// End uses to release them. Each disc runs as a task of its own: ev0064_CreateShadow fills a scale
// record, the exec callback moves the scale and the display callback draws from it.
constexpr int32_t kEv0064Event = 0x064;
constexpr int32_t kEv0064Lirra = 0, kEv0064Robot = 3;

// The elevator car's upper end and the street below it.
constexpr VECTOR kCarTop = {0.0f, 47.5f, 1600.0f};
// 47.5 - 47 = 0.5, which is also the height of kFurther and kFurtherEnd, so the car's stop and the
// street walk lie on one level. Change one of these heights and the others must follow.
constexpr float kCarDrop = 47.0f;
constexpr float kStepOff = 48.0f;
constexpr VECTOR kFurther = {60.0f, 0.5f, 1600.0f};
constexpr VECTOR kFurtherEnd = {90.0f, 0.5f, 1600.0f};
// The robot is created here, 500 units down, and stays until step 8 places it beside her.
constexpr VECTOR kRobotOut = {0.0f, -500.0f, 1400.0f};
constexpr VECTOR kEv0064BirdOffset = {2.5f, 6.8f, -3.5f};
constexpr VECTOR kFlyTo = {140.0f, 120.0f, 1500.0f};
constexpr VECTOR kFlyOn = {300.0f, 260.0f, 1300.0f};

constexpr const char* kEv0064Lips = "Aeoiua";

// Stored in task->work->mode. A disc passes from growing to shrinking to resting and does not go
// back; a resting disc is still drawn, at scale 1.
enum ShadowMode : uint8_t { kShadowResting = 0, kShadowGrowing = 1, kShadowShrinking = 2 };

// The scale record a shadow task hangs on its work.
struct ShadowScale {
    // grow and shrink are amounts added or taken per exec run, not frame counts. With a full scale
    // of at least 1, exec holds current between 1 and full.
    float grow;
    float shrink;
    float current;
    float full;
};

constexpr int32_t kShadows = 2;
// Handles are kept instead of task pointers, and they are resolved again at each use, so a task
// that has gone shows up as null where the result is tested.
TaskHandle g_captor;
TaskHandle g_ev0064Bird;
TaskHandle g_shadows[kShadows];

Task* Ev0064Bird() {
    return EV_ObjectOf(&g_ev0064Bird);
}

// Null when the record's allocation failed, so the callbacks and ev0064_CreateShadow test the
// result before using it.
ShadowScale* ScaleOf(Task* task) {
    return static_cast<ShadowScale*>(task->work->user1.p);
}

// Reads the scale without changing it, so drawing again does not make the disc grow faster.
void ev0064_ShadowDisplay(Task* task) {
    const ShadowScale* s = ScaleOf(task);
    if (s == nullptr || DrawsSkipped()) return;
    const VECTOR& at = task->work->position;
    SetCommonTexList();
    hxPushCurrentMatrix();
    // The shift comes before the scaling, so it is in world units: at scale 1 the disc sits on its
    // position, at scale 6 its centre is 5 units further along +z.
    hxTranslate(nullptr, at.x, at.y, at.z + s->current - 1.0f);
    hxScale(nullptr, 0.5f * s->current, 1.0f, s->current);
    // The clip test needs one factor for an unevenly scaled model, so the largest of the three is
    // passed: at scale 6 the factors are 3, 1 and 6, giving 6.
    DrawObjectClip(&DropShadowObject, GetMaxAbs(0.5f * s->current, 1.0f, s->current));
    hxPopMatrix1();
}

// Moves the scale one step according to the mode, then draws it. Without a record there is nothing
// to step or draw, and the task just idles until it is freed.
void ev0064_ShadowExec(Task* task) {
    ShadowScale* s = ScaleOf(task);
    if (s == nullptr) return;
    switch (static_cast<ShadowMode>(task->work->mode)) {
    case kShadowGrowing:
        s->current += s->grow;
        // The test is strict, so landing exactly on full takes one more step before the turn. The
        // clamp removes the overshoot, including an infinite one, so shrinking starts from exactly
        // full.
        if (s->full < s->current) {
            s->current = s->full;
            task->work->mode = kShadowShrinking;
        }
        break;
    case kShadowShrinking:
        s->current -= s->shrink;
        if (s->current < 1.0f) {
            s->current = 1.0f;
            task->work->mode = kShadowResting;
        }
        break;
    case kShadowResting:
        break;
    }
    ev0064_ShadowDisplay(task);
}

// Allocates the record but leaves its values to ev0064_CreateShadow. Replacing exec here hands the
// following runs to ev0064_ShadowExec instead of this function, which would allocate again.
void ev0064_ShadowInit(Task* task) {
    task->work->user1.p = GameMalloc(sizeof(ShadowScale));
    task->exec = ev0064_ShadowExec;
    task->display = ev0064_ShadowDisplay;
    task->destructor = EV_FreeSlotRecord;
}

// A step over n frames; 0 frames gives an endless step, so the disc is full at once.
float StepOver(float span, int32_t frames) {
    // Growing from 1 to 6 over 100 frames gives 5 / 100 = 0.05 per frame. The zero case avoids a
    // division by zero.
    return frames != 0 ? span / static_cast<float>(frames) : std::numeric_limits<float>::infinity();
}

// Starts a disc in one of the slots; a slot out of range is ignored. The slot's former handle is
// overwritten without freeing its task, so kill a running disc before reusing its slot. Play uses
// slot 0 and then slot 1, once each.
void ev0064_CreateShadow(int8_t slot, float x, float y, float z, int32_t growFrames, int32_t shrinkFrames,
                         float fullScale) {
    if (slot < 0 || slot >= kShadows) return;
    Task* task = CreateTask(kTaskFlagTaskWork, 6, ev0064_ShadowInit);
    g_shadows[slot] = MakeTaskHandle(task);
    if (task == nullptr) return;
    // Called directly so that the record exists before the lines below write to it.
    ev0064_ShadowInit(task);
    ShadowScale* s = ScaleOf(task);
    // If the allocation failed the task stays, but its handle is already in the slot, so
    // ev0064_KillShadow can still remove it.
    if (s == nullptr) return;
    task->work->mode = kShadowGrowing;
    task->work->position = {x, y, z};
    *s = ShadowScale{StepOver(fullScale - 1.0f, growFrames), StepOver(fullScale - 1.0f, shrinkFrames), 1.0f,
                     fullScale};
}

// Clearing the handle makes a second call harmless: Play kills slot 0 when the robot lands, and
// End kills both slots again.
void ev0064_KillShadow(int8_t slot) {
    if (slot < 0 || slot >= kShadows) return;
    if (Task* task = TaskFromHandle(g_shadows[slot])) FreeTask(task);
    g_shadows[slot] = TaskHandle{};
}

// Hands the bird to a mover that keeps it at the given offset from her for a limited number of
// frames, which is why the scene renews it at several steps.
void Ev0064CarryBird(Task* lirra, float x, float y, float z, int32_t frames) {
    EV_CarryEntity(Ev0064Bird(), x, y, z, frames, lirra);
}

// Places the bird once, with the offset added along the world axes, whatever way she faces. At the
// car's top that gives (2.5, 54.3, 1596.5). She must exist, as her work is read without a test.
void Ev0064PutBird(Task* lirra, int32_t angleY) {
    const VECTOR& at = lirra->work->position;
    LirraPlace(Ev0064Bird(), at.x + kEv0064BirdOffset.x, at.y + kEv0064BirdOffset.y,
               at.z + kEv0064BirdOffset.z, angleY);
}

void Ev0064Play() {
    // Drops handles left from an earlier run before any lookup can use them. Nothing is freed
    // here; releasing the tasks is End's job.
    g_captor = TaskHandle{};
    g_ev0064Bird = TaskHandle{};
    for (TaskHandle& s : g_shadows)
        s = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetStoryByte(kElevatorRequestByte, 1);
    LoadSEBank(95);
    EV_ResetCharacter(kEv0064Lirra);
    SetBGM(76);
    Task* lirra = EV_GetCharacter(kEv0064Lirra);
    LirraPlace(lirra, kCarTop.x, kCarTop.y, kCarTop.z, 49152);
    SetLirraEntry(lirra, 69, 1.5f, ScriptActionLoop, 0);
    EV_CreateObjectFunc(&g_ev0064Bird, EV_CreateWeldActorA, kCarTop.x + kEv0064BirdOffset.x,
                        kCarTop.y + kEv0064BirdOffset.y, kCarTop.z + kEv0064BirdOffset.z,
                        lirra->work->angle.x, lirra->work->angle.y, lirra->work->angle.z);
    EV_Wait(1);
    EV_SetGroundMode(Ev0064Bird(), 0);
    SetBird(Ev0064Bird(), 4, 1.0f, ScriptActionLoop, 0);
    Ev0064PutBird(lirra, 49152);
    EV_Wait(1);
    Ev0064CarryBird(lirra, 2.5f, 6.8f, -3.5f, 200);
    EV_CreateCharacter(kEv0064Robot, InitPursuerRobot, kRobotOut.x, kRobotOut.y, kRobotOut.z, 0, 0, 0);
    EV_Wait(1);
    LirraPlace(EV_GetCharacter(kEv0064Robot), kRobotOut.x, kRobotOut.y, kRobotOut.z, 49152);
    SetStoryByte(kElevatorRequestByte, 3);
    EV_Wait(1);
    SetStoryByte(kElevatorRequestByte, 0);

    // 2. Down with the car, then off it.
    LirraCameraTo(0, 0, kCarTop.x - 30.0f, kCarTop.y + 30.0f, kCarTop.z - 30.0f, 0xE800, 0x2000);
    // The camera sinks from y 77.5 to 47.5 - 47 + 20 = 20.5 during the ride, and the wait below
    // has the same length as the move.
    CameraMoveTo(0, 100, kCarTop.x - 30.0f, kCarTop.y - kCarDrop + 20.0f, kCarTop.z - 30.0f);
    EV_Wait(100);
    LirraCameraTo(0, 105, kCarTop.x + 30.0f, 12.0f, kCarTop.z - 30.0f, 0xF800, 0xE000);
    SetLirra(lirra, 27, 1.5f, ScriptActionLoop, 0);
    {
        // Off the car's open side, at the height where it stopped.
        const VECTOR off = AheadOf(lirra, kStepOff);
        EV_MoveToPointEx(lirra, off.x, off.y, off.z, 0.6f, 0.06f);
    }
    Ev0064CarryBird(lirra, 2.5f, 6.8f, -3.0f, 120);
    // Waits for her to arrive instead of counting frames, so the glances start from where the walk
    // ends.
    EV_WaitMove(lirra);

    // 3. She glances around.
    SetLirraEntry(lirra, 69, 1.2f, ScriptActionLoop, 0);
    constexpr int32_t kGlances = 21;
    constexpr int32_t kGlanceWaits[kGlances - 1] = {1,  1, 1, 20, 1, 1, 1, 1,  1, 1,
                                                    20, 1, 1, 1,  1, 1, 1, 30, 1, 1};
    // Each group of seven sweeps the aim from -12 to +12 along z in steps of 4, so 21 glances make
    // three sweeps. The long waits fall on i = 3, 10 and 17, where the side offset is 0 and the
    // height offset is 8, 9 and 10: she pauses each time she looks straight ahead, a little higher
    // each time.
    for (int32_t i = 0; i < kGlances; ++i) {
        const VECTOR& at = lirra->work->position;
        const float side = static_cast<float>(i % 7 - 3) * 4.0f;
        EV_LookAtPoint(lirra, at.x + 10.0f, at.y + 8.0f + static_cast<float>(i % 3), at.z + side);
        // The wait table has one entry fewer than there are glances, so the last glance must skip
        // it or the read would pass its end.
        if (i < kGlances - 1) EV_Wait(kGlanceWaits[i]);
    }

    // 4. She walks on.
    SetLirra(lirra, 27, 1.1f, ScriptActionLoop, 0);
    EV_Wait(2);
    Ev0064PutBird(lirra, 0x8000);
    Ev0064CarryBird(lirra, 3.5f, 6.8f, 3.5f, 200);
    EV_MoveToPointEx(lirra, kFurther.x, kFurther.y, kFurther.z, 0.6f, 0.06f);
    EV_LookOff(lirra);
    EV_Wait(1);
    EV_Wait(40);
    // The walk is cut off after a fixed time, whether or not she has arrived. Step 5 then puts her
    // exactly on kFurther, so the next walk has a known start.
    EV_ClearMove(lirra);

    // 5. Relief.
    LirraPlace(lirra, kFurther.x, kFurther.y, kFurther.z, 0x8000);
    EV_Wait(1);
    Ev0064PutBird(lirra, 0x8000);
    Ev0064CarryBird(lirra, 3.5f, 6.8f, 3.5f, 200);
    LirraCameraTo(1, 0, kFurther.x - 20.0f, 10.0f, kFurther.z + 20.0f, 0xFC00, 0xE000);
    EV_CameraAimEntity(1, 20, lirra, 0.0f, 5.0f, 0.0f, 0);
    EV_CameraFollow(lirra);
    EV_MoveToPointEx(lirra, kFurtherEnd.x, kFurtherEnd.y, kFurtherEnd.z, 0.4f, 0.06f);
    EV_PlayVoice(879);
    MouthOn(lirra, kEv0064Lips);
    EV_ShowMsg(LirraLine(kEv0064Event, 0));
    EV_Wait(90);
    EV_StopMouth(lirra);
    EV_CameraFollowOff();
    CameraMoveTo(1, 43, kFurtherEnd.x, 40.0f, kFurtherEnd.z + 10.0f);
    // From here on she must stand at kFurtherEnd: the later camera positions and the captor's
    // place are computed from that constant and not from her position.
    EV_WaitMove(lirra);

    // 6.
    EV_PlayVoice(880);
    MouthOn(lirra, kEv0064Lips);
    EV_ShowMsg(LirraLine(kEv0064Event, 1));
    SetLirra(lirra, 26, 1.1f, 0, 0);
    QueueLirra(lirra, 25, 1.1f, ScriptActionLoop, 0);
    CameraMoveTo(1, 120, kFurtherEnd.x - 10.0f, 30.0f, kFurtherEnd.z + 20.0f);
    EV_Wait(120);
    EV_CameraAimOff();
    EV_StopMouth(lirra);
    EV_Wait(15);
    EV_MsgClose();

    // 7. A shadow grows over her.
    Ev0064PutBird(lirra, 0x8000);
    Ev0064CarryBird(lirra, 3.5f, 6.8f, 3.5f, 200);
    LirraCameraTo(1, 120, kFurtherEnd.x - 30.0f, 20.0f, kFurtherEnd.z + 30.0f, 0xF400, 0xE000);
    EV_PlaySE(1339, 128, 0, 0);
    {
        const VECTOR& at = lirra->work->position;
        // The disc gains 0.05 per frame up to scale 6 and then loses 5 / 300, about 0.017, per
        // frame. Its start is 10 units along +z from her, and the slide takes the centre to 15 at
        // full scale.
        ev0064_CreateShadow(0, at.x - 1.0f, at.y + 12.0f, at.z + 10.0f, 100, 300, 6.0f);
    }
    EV_Wait(10);
    StopBGM();
    EV_Wait(100);

    // 8. It lands.
    SetLirra(lirra, 28, 1.1f, 0, 0);
    QueueLirra(lirra, 24, 1.1f, ScriptActionLoop, 0);
    EV_Wait(40);
    ev0064_KillShadow(0);
    {
        const VECTOR& at = lirra->work->position;
        // With 0 grow frames the disc is clamped to 7 in its first exec run. It then shrinks by
        // only 6 / 3600 per frame, so it looks steady under the robot. At scale 7 the slide puts
        // its centre 11 units along +z from her.
        ev0064_CreateShadow(1, at.x, at.y + 0.1f, at.z + 5.0f, 0, 3600, 7.0f);
        LirraPlace(EV_GetCharacter(kEv0064Robot), at.x, at.y + 10.0f, at.z + 8.0f, 0x8000);
    }
    EV_SetAngle(lirra, 0, 12800, 0);
    EV_ClearActions(lirra);
    EV_LookAtEntity(lirra, EV_GetCharacter(kEv0064Robot), 0.0f, 10.0f, 0.0f);
    {
        const TaskWork* w = lirra->work;
        EV_SetPosition(Ev0064Bird(), w->position.x + kEv0064BirdOffset.x, w->position.y + kEv0064BirdOffset.y,
                       w->position.z + kEv0064BirdOffset.z);
        // All three angles are copied, where Ev0064PutBird sets just the turn about y. The bird is
        // looked up again and tested because its task is used directly here.
        if (Task* bird = Ev0064Bird()) bird->work->angle = w->angle;
    }
    LirraCameraTo(0, 0, kFurtherEnd.x + 20.0f, 6.0f, kFurtherEnd.z - 10.0f, 0x0400, 0x4000);
    LirraCameraTo(0, 16, kFurtherEnd.x + 16.0f, 8.0f, kFurtherEnd.z - 14.0f, 0x0000, 0x4000);
    EV_Wait(30);
    EV_PlaySE(16, 60, 0, 0);
    StartVibration(0, 2);
    EV_Wait(30);
    SetBGM(35);

    // 9. Her shriek.
    LirraCameraTo(0, 0, kFurtherEnd.x - 10.0f, 8.0f, kFurtherEnd.z + 14.0f, 0x0000, 0xE000);
    Ev0064PutBird(lirra, 0x8000);
    Ev0064CarryBird(lirra, 0.0f, 3.8f, -0.5f, 40);
    EV_LookOff(lirra);
    EV_SetAngle(lirra, 0, 0x8000, 0);
    CameraMoveTo(0, 60, kFurtherEnd.x - 12.0f, 10.0f, kFurtherEnd.z + 18.0f);
    CameraTurnTo(0, 80, 0x0200, 0xE400);
    SetLirra(lirra, 7, 3.0f, ScriptActionLoop, 0);
    EV_PlayVoice(881);
    MouthOn(lirra, kEv0064Lips);
    EV_ShowMsg(LirraLine(kEv0064Event, 2));
    EV_Wait(15);
    LirraCameraTo(0, 25, kFurtherEnd.x - 14.0f, 12.0f, kFurtherEnd.z + 20.0f, 0x0400, 0xE800);
    EV_Wait(30);
    EV_StopMouth(lirra);

    // 10. The grab: the captor holding Lirra and the bird takes their places.
    EV_DeleteCharacter(kEv0064Robot);
    EV_FreeObject(&g_ev0064Bird);
    EV_CreateObjectFunc(&g_captor, EV_CreatePursuerRobot, kFurtherEnd.x, kFurtherEnd.y, kFurtherEnd.z, 0,
                        53248, 0);
    EV_Wait(1);
    Task* captor = EV_ObjectOf(&g_captor);
    EV_SetGroundMode(captor, 0);
    EV_PursuerRobotSetMotionSpeed(1.1f);
    LirraPlace(captor, kFurtherEnd.x, kFurtherEnd.y, kFurtherEnd.z, 36864);
    EV_CameraPerspective(0, 1, 14746);
    EV_Wait(1);
    LirraCameraTo(0, 0, kFurtherEnd.x + 20.0f, 10.0f, kFurtherEnd.z + 20.0f, 0xFC00, 0x2000);
    LirraCameraTo(0, 60, kFurtherEnd.x + 24.0f, 14.0f, kFurtherEnd.z + 16.0f, 0xFA00, 0x2400);
    EV_Wait(70);
    EV_MsgClose();
    EV_CameraPerspective(0, 1, 13289);
    EV_Wait(1);
    LirraCameraTo(0, 0, kFurtherEnd.x - 20.0f, 6.0f, kFurtherEnd.z + 10.0f, 0x0800, 0xD000);
    LirraCameraTo(0, 30, kFurtherEnd.x - 22.0f, 8.0f, kFurtherEnd.z + 12.0f, 0x0600, 0xD000);
    EV_Wait(70);

    // 11. It flies off with them.
    LirraCameraTo(1, 0, kFurtherEnd.x - 40.0f, 20.0f, kFurtherEnd.z + 40.0f, 0xF000, 0xE000);
    EV_CameraAimOff();
    LirraCameraTo(1, 70, kFurtherEnd.x - 50.0f, 40.0f, kFurtherEnd.z + 50.0f, 0xE800, 0xE000);
    // The start and end angles are equal, 0x4000 - 53248 = -36864, and the second leg uses the
    // same value, so the robot holds one heading throughout the flight.
    EV_MoveTurnEntity(captor, kFurtherEnd.x, kFurtherEnd.y, kFurtherEnd.z, kFlyTo.x, kFlyTo.y, kFlyTo.z, 0,
                      0x4000 - 53248, 0, 0, 0x4000 - 53248, 0, 140);
    EV_PlayVoice(882);
    EV_ShowMsg(LirraLine(kEv0064Event, 3));
    LirraCameraTo(1, 120, kFurtherEnd.x - 60.0f, 80.0f, kFurtherEnd.z + 60.0f, 0xE000, 0xE000);
    EV_PlayVoice(883);
    EV_Wait(60);
    EV_MoveTurnEntity(captor, kFlyTo.x, kFlyTo.y, kFlyTo.z, kFlyOn.x, kFlyOn.y, kFlyOn.z, 0, 0x4000 - 53248,
                      0, 0, 0x4000 - 53248, 0, 75);
    EV_Wait(75);
    EV_StopMovers();
}

// Gives back the camera and control, then releases what Play created. It repeats releases that
// Play makes itself in steps 8 and 10, so it does not depend on how far the scene got.
void Ev0064End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    // Play leaves this request at 0 early on; writing it again keeps a pending elevator request
    // from outliving the scene.
    SetStoryByte(kElevatorRequestByte, 0);
    EV_ResetCharacter(kEv0064Lirra);
    EV_DeleteCharacter(kEv0064Robot);
    EV_FreeObject(&g_ev0064Bird);
    EV_FreeObject(&g_captor);
    ev0064_KillShadow(0);
    ev0064_KillShadow(1);
}

// Phases other than play and end are ignored.
void ev0064_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0064Play();
    else if (phase == kEventPhaseEnd)
        Ev0064End();
}

// The pair of nulls ends the list, so new entries go above it.
constexpr EventTexlistEntry kEv0064Texlists[] = {
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {"LIRRA_KLONKET", &EventArchiveLists[kEventArchiveCaptor]},
    {nullptr, nullptr},
};

} // namespace

// A const object at namespace scope is local to its source file by default; this extern
// declaration gives the header external linkage so that other files can refer to it.
extern const EventHeader Ev0064Header;
const EventHeader Ev0064Header = {ev0064_Main, kEv0064Texlists};
