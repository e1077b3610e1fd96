// The past actor and the weld actors.
#include "event/eventspecialactors.h"

#include "collision/collision.h"
#include "collision/shadow.h"
#include "content/eventpropart.h"
#include "event/eventactorbase.h"
#include "event/eventcamera.h"
#include "fenwold/debugtext.h"
#include "gamedraw.h"
#include "lib3d/action.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/charext.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "task.h"

namespace {

// Past actor ------------------------------------------------------------------------------------------------

constexpr int32_t kPastActorLevel = 3;
constexpr float kStandLift = 1.4f;
constexpr uint32_t kActorControlFlags = 16;
constexpr int32_t kLitSet = 2;

// Rotations do not commute, so the order z, x, y is part of the pose; a zero angle would turn
// nothing and is skipped.
void Turn(const ANGLE3& a) {
    if (a.z != 0) hxRotateZ(nullptr, a.z);
    if (a.x != 0) hxRotateX(nullptr, a.x);
    if (a.y != 0) hxRotateY(nullptr, a.y);
}

// Turns the person's face node to the event camera: y, then x.
void FaceTheCamera(const OBJECT* node) {
    // The hook is set for the whole figure, so the other nodes must pass through unturned.
    if (node != GetPastPersonArt().faceNode) return;
    const ANGLE3 camera = EV_CameraAngles();
    if (camera.y != 0) hxRotateY(nullptr, camera.y);
    if (camera.x != 0) hxRotateX(nullptr, camera.x);
}

// The face materials belong to the shared art, not to an actor. PastActorExec therefore writes its
// own number on each run just before drawing, which lets several past actors differ.
void ShowFace(uint32_t face) {
    for (MATERIAL* m : GetPastPersonArt().faces)
        m->texture = face;
}

void DrawPastActor(TaskWork* w) {
    const PastPersonArt& art = GetPastPersonArt();
    // The flags are saved because they outlive this draw; they are put back at the end, along with
    // the node hook and material colour.
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags(kActorControlFlags);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    SetDrawNodeHook(FaceTheCamera);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    Turn(w->angle);
    if (w->extension->actionQueue != nullptr) {
        DrawCharScriptedAction(w);
    } else {
        SetCommonTexList();
        SetupLighting(kLitSet);
        DrawObjectClip(art.model, 1.0f);
        SetupLighting(0);
    }
    hxPopMatrix1();
    SetDrawNodeHook(nullptr);
    ResetMaterialColor();
    hxSetControlFlags(control);
}

void PastActorExec(Task* task) {
    TaskWork* w = task->work;
    CharExtWork* ext = w->extension;
    if (ext == nullptr) return;
    if (ext->pathQueue != nullptr) UpdateScriptedMove(w);
    // Follows the scripted move, so it works on this frame's position.
    StandOnGround(w, ext, kNoLift, kStandLift);
    ShowFace(w->value);
    if (!DrawsSkipped()) DrawPastActor(w);
}

// Leaves the shared materials at the resting face; a past actor still running sets its own again
// on its next run.
void PastActorRelease(Task*) {
    ShowFace(kPastFaceRest);
}

// Weld actors ---------------------------------------------------------------------------------------------

constexpr uint32_t kWeldCollisionKind = 4;
constexpr int32_t kPlainActor = 3; // D draws without the lighting and colour of the others

// The exec that CreateEventObjectTask gave, called from WeldActorExec. One variable serves the
// four kinds and each creation overwrites it, so those tasks must all come with the same exec.
TaskFunc g_genericExec = nullptr;
// Live actors per kind. With two of one kind the count goes 0, 1, 2, 1, 0: the vertices are backed
// up on the first step and restored on the last, since a backup in between could save vertices
// already welded.
int32_t g_weldUsers[kWeldActors] = {};

// Welds for the current action frame before the generic exec runs; with no queued action the
// vertices stay as they were.
template <int32_t K> void WeldActorExec(Task* task) {
    const WeldActorArt* art = GetWeldActorArt(K);
    TaskWork* w = task->work;
    const CharExtWork* ext = w->extension;
    if (ext != nullptr && ext->actionQueue != nullptr)
        WeldTableApply(art->welds, &ext->actionQueue->action, ext->actionFrame, 0);
    if (K == kPlainActor) {
        g_genericExec(task);
        return;
    }
    SetupLighting(kLitSet);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    g_genericExec(task);
    ResetMaterialColor();
    SetupLighting(0);
}

template <int32_t K> void WeldActorRelease(Task*) {
    if (g_weldUsers[K] > 0 && --g_weldUsers[K] == 0) WeldTableRestore(GetWeldActorArt(K)->welds);
}

template <int32_t K> Task* CreateWeldActor() {
    Task* task = CreateEventObjectTask();
    if (task == nullptr) return nullptr;
    const WeldActorArt* art = GetWeldActorArt(K);
    // Must be read before exec is replaced below, or WeldActorExec would call itself without end.
    g_genericExec = task->exec;
    CreateCollision(task, &art->shape, 1, kWeldCollisionKind);
    if (g_weldUsers[K]++ == 0) WeldTableBackup(art->welds);
    task->exec = WeldActorExec<K>;
    task->destructor = WeldActorRelease<K>;
    return task;
}

} // namespace

Task* EV_CreatePastActor() {
    Task* task = CreateActorTask(kPastActorLevel, PastActorExec);
    if (task == nullptr) return nullptr;
    task->work->value = kPastFaceRest;
    task->destructor = PastActorRelease;
    return task;
}

void EV_SetActorFace(Task* actor, int32_t face) {
    // The exec is what marks a past actor; in other tasks value need not be a face number.
    if (actor == nullptr || IsTaskLive(actor) == 0 || actor->exec != PastActorExec) {
        DebugPrintf("EV_SetActorFace: no past actor\n");
        return;
    }
    actor->work->value = static_cast<uint32_t>(face);
}

int32_t EV_ActorFace(const Task* actor) {
    if (actor == nullptr || actor->exec != PastActorExec || actor->work == nullptr) return -1;
    return static_cast<int32_t>(actor->work->value);
}

Task* EV_CreateWeldActorA() {
    return CreateWeldActor<0>();
}

Task* EV_CreateWeldActorB() {
    return CreateWeldActor<1>();
}

Task* EV_CreateWeldActorC() {
    return CreateWeldActor<2>();
}

// Index 3 is kPlainActor, so this kind skips the lighting and colour setup.
Task* EV_CreateWeldActorD() {
    return CreateWeldActor<3>();
}
