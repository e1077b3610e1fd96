// Event 0x0E2, the frog carried through the Jundrel hub field: the screen opens from black on Dunmo,
// the tailed frog at his side; he walks by his recorded input past the crashed plane, and the light
// flares pale grey twice as they pass it. No words.
#include "content/dunmoeventart.h"
#include "content/modules.h"
#include "event/event.h"
#include "event/eventfrog.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "lib3d/types.h"
#include "music.h"
#include "task.h"
#include "taskhandle.h"

namespace {

// Runs a wordless scene on fixed waits while a pad recording drives Dunmo. The play phase hides
// the setup behind a black fade, places the plane and the frog from his starting position, hooks
// the camera to him and then lets the recording and two calls of Flare run. Without the setup
// frame the waits add up to 422 frames. The end phase removes the actors, the plane and both
// fades, and it repeats the camera releases in case play stopped before its own.
constexpr int32_t kEv00E2Music = 7;
constexpr int32_t kPlaneSlot = 0;
constexpr VECTOR kPlaneFromDunmo = {-60.0f, -2.0f, -90.0f};
constexpr int32_t kPlaneTilt = 0x0C00;
constexpr VECTOR kEv00E2FrogBeside = {-5.0f, 2.0f, 3.0f};
constexpr VECTOR kEv00E2Camera = {20.0f, 18.0f, 50.0f};
constexpr VECTOR kLook = {0.0f, 6.0f, 0.0f};
constexpr float kGrey = 0.9f;
// Goes with kGrey: 0.9 / 0.025 = 36 steps, which is the wait Flare uses for the rise. Change one
// and the other two have to follow.
constexpr float kGreyStep = 0.025f;

constexpr uint32_t kEv00E2FrogTextures = 4;
TEXNAME g_ev00E2FrogTextures[kEv00E2FrogTextures] = {};
TEXLIST g_ev00E2FrogTexList = {g_ev00E2FrogTextures, kEv00E2FrogTextures};
constexpr uint32_t kPlaneTextures = 4;
TEXNAME g_ev00E2PlaneTextures[kPlaneTextures] = {};
TEXLIST g_planeTexList = {g_ev00E2PlaneTextures, kPlaneTextures};

TaskHandle g_ev00E2Frog;
TaskHandle g_ev00E2Black;
TaskHandle g_grey;

// Leaves the slot empty whether or not a task was found, so Flare and the end phase can both call
// it on the same handle.
void ForgetTask(TaskHandle& slot) {
    if (Task* t = TaskFromHandle(slot)) DestroyTask(t);
    slot = TaskHandle{};
}

// A pale-grey flare: up over 36 frames, held, cleared over 36.
void Flare(int32_t hold) {
    // The handle is about to be overwritten, and a fade still held in it could no longer be
    // reached.
    ForgetTask(g_grey);
    g_grey = MakeTaskHandle(EV_CreateFade(kGreyStep, 0.0f, kGrey, kGrey, kGrey));
    EV_Wait(36);
    // A step of zero freezes the fade at the level it has reached.
    EV_SetFadeStep(TaskFromHandle(g_grey), 0.0f);
    EV_Wait(hold);
    EV_SetFadeStep(TaskFromHandle(g_grey), -kGreyStep);
    // Four frames more than the 36 the clearing needs, so the grey is gone before its task is
    // destroyed.
    EV_Wait(40);
    ForgetTask(g_grey);
}

void Ev00E2Play() {
    g_ev00E2Frog = TaskHandle{};
    g_ev00E2Black = TaskHandle{};
    g_grey = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kEv00E2Music);
    // Black at once, clearing over 30 frames.
    g_ev00E2Black = MakeTaskHandle(EV_CreateFade(1.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    Task* dunmo = EV_GetCharacter(0);
    const VECTOR at = dunmo != nullptr ? dunmo->work->position : VECTOR{0.0f, 0.0f, 0.0f};

    // The plane is set from the position copied above, so it stays put while he walks past it.
    EV_CreateModelSlot(at.x + kPlaneFromDunmo.x, at.y + kPlaneFromDunmo.y, at.z + kPlaneFromDunmo.z, 0,
                       0x2000, kPlaneTilt, 1.0f, 1.0f, 1.0f, GetCrashedPlaneObject(), &g_planeTexList,
                       kPlaneSlot);
    EV_CreateObjectFunc(&g_ev00E2Frog, EV_CreateFrog, at.x + kEv00E2FrogBeside.x, at.y + kEv00E2FrogBeside.y,
                        at.z + kEv00E2FrogBeside.z, 0, 0, 0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_ev00E2Frog);
    EV_CarryEntity(frog, kEv00E2FrogBeside.x, kEv00E2FrogBeside.y, kEv00E2FrogBeside.z, kEventMoverEndless,
                   dunmo);
    EV_FrogSetMode(0);

    EV_CameraMoveRelative(0, 0, dunmo, kEv00E2Camera.x, kEv00E2Camera.y, kEv00E2Camera.z);
    EV_CameraAimEntity(0, 0, dunmo, kLook.x, kLook.y, kLook.z, 0);
    EV_CameraFollow(dunmo);
    // The black is lifted only now, when actors and camera are in place.
    EV_SetFadeStep(TaskFromHandle(g_ev00E2Black), -1.0f / 30.0f);
    EV_PlayPadRecord(0, GetDunmoEventPadRecord(1));
    // The black clears in the first 30 of these frames, which leaves 60 before the first flare.
    EV_Wait(90);
    Flare(20);
    EV_FrogSetMode(6);
    EV_Wait(60);
    Flare(40);
    EV_Wait(60);
    EV_CameraFollowOff();
    EV_CameraAimOff();
}

void Ev00E2Finish() {
    EV_CameraFollowOff();
    EV_CameraAimOff();
    // The frog's carry was started as endless and has no finish of its own, so it is stopped here
    // before the frog is freed.
    EV_StopMovers();
    EV_FreeObject(&g_ev00E2Frog);
    EV_DeleteModelSlot(kPlaneSlot);
    ForgetTask(g_ev00E2Black);
    ForgetTask(g_grey);
    EV_ResetCharacter(0);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00E2(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00E2Play();
    else if (phase == kEventPhaseEnd)
        Ev00E2Finish();
}

EventTexlistEntry g_ev00E2Texlists[] = {
    {"SHAPE_FROG", &g_ev00E2FrogTexList}, {"OV2CRASH", &g_planeTexList}, {nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00E2Header;
const EventHeader Ev00E2Header = {ev00E2, g_ev00E2Texlists};
