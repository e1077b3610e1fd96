// The capture beam, the searchlights, the frog display, the ancient scene and the dim light.
#include "event/eventscene.h"

#include "angleutil.h"
#include "collision/scenery.h"
#include "content/modules.h"
#include "event/eventoanu.h"
#include "host/random.h"
#include "lib3d/action.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "render/colorramp.h"
#include "render/stagelights.h"
#include "task.h"
#include "taskhandle.h"

#include <algorithm>
#include <cmath>

namespace {

// Runs five set pieces for event scenes as tasks: a capture beam, searchlights, a turning frog
// display, an ancient scene and a dimming light. Beams and searchlights belong to the caller, who
// gets the task pointer and passes it back to the EV_ functions, which check its exec pointer
// before touching it. The frog, the scene and the dim light sit behind one global handle each and
// are deleted through DeleteSlot. Exec functions update the state kept in the task work and then
// draw, except for the dim light, which changes the shared lighting once and undoes that in its
// destructor.
constexpr float kTurnRadians = 6.283184f;
constexpr float kAngleUnits = 65536.0f;

// Turns the current matrix by z, x, then y, so the caller pushes first. The searchlight does not
// use this, as it turns in the order y, x, z.
void Turn(const TaskWork* w) {
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
}

// Capture beam ----------------------------------------------------------------------------------------------

constexpr int32_t kBeamLevel = 6;
constexpr int32_t kBeamVariant = 7500;
constexpr float kBeamAccel = 0.01f;
constexpr float kBeamSpin = 768.0f;

// Gives a reference into the motion work, so it can be read and assigned. It needs a task created
// with kTaskFlagMotionWork; the beam functions check the exec pointer for that reason.
float& Field(Task* beam, int32_t i) {
    return beam->motionWork->words[i].f;
}

void BeamDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (TEXLIST* list = GetLinkedTexList("EV_BEAM")) SetTexList(list);
    hxPushMatrix(nullptr);
    hxTranslateV(nullptr, &w->position);
    Turn(w);
    // The running spin is applied after the beam's own angles, so the beam turns about its own
    // tilted y axis.
    if (w->user0.i != 0) hxRotateY(nullptr, w->user0.i);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    LateDrawObjectClip(GetLinkedObject(kBeamVariant), 0, GetMaxAbs(w->scale.x, w->scale.y, w->scale.z));
    hxPopMatrix1();
}

// In the open and close modes the beam spins and changes its width; in other modes it is drawn as
// it stands.
void BeamExec(Task* task) {
    TaskWork* w = task->work;
    const bool open = w->mode == CaptureBeamOpen;
    if (open || w->mode == CaptureBeamClose) {
        // The mask keeps the spin within one turn of 65536 units: 65000 + 768 = 65768 becomes 232.
        w->user0.i =
            static_cast<int32_t>(Field(task, CaptureBeamSpin) + static_cast<float>(w->user0.i)) & 0xFFFF;
        const float accel = Field(task, open ? CaptureBeamOpenAccel : CaptureBeamCloseAccel);
        float& sx = Field(task, CaptureBeamSpeedX);
        float& sz = Field(task, CaptureBeamSpeedZ);
        // The speed grows before it is used, so the width changes faster and faster. With an
        // acceleration of 0.01 the scale runs 0.01, 0.03, 0.06 and reaches a limit of 1 on the
        // 14th run, where the sum would be 1.05.
        sx += accel;
        sz += accel;
        if (open) {
            w->scale.x = std::min(w->scale.x + sx, Field(task, CaptureBeamMaxX));
            w->scale.z = std::min(w->scale.z + sz, Field(task, CaptureBeamMaxZ));
        } else {
            // Stops at 0, since a negative scale would turn the beam inside out and let it grow
            // again.
            w->scale.x = std::max(w->scale.x - sx, 0.0f);
            w->scale.z = std::max(w->scale.z - sz, 0.0f);
        }
    }
    BeamDisplay(task);
}

// Searchlight
// ------------------------------------------------------------------------------------------------

constexpr int32_t kSearchlightLevel = 5;
constexpr int32_t kSearchlightVariant = 7501;
constexpr float kSwayRate = 1043.5003f; // the square root of 1088888.875
constexpr float kSwayX = 4608.0f;
constexpr float kSwayZ = 4096.0f;
constexpr float kCounterStart = 1000.0f;
constexpr int32_t kLightBack = 0x8000;
// kSway has to stay 0: EV_CreateSearchlight writes no mode and relies on the work starting at
// zero.
enum : uint8_t { kSway = 0, kAim = 1, kAimed = 2 };

void SearchlightDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (TEXLIST* list = GetLinkedTexList("EV_SEARCHLIGHT")) SetTexList(list);
    hxPushMatrix(nullptr);
    hxTranslateV(nullptr, &w->position);
    // The model is turned by half a turn against the stored angle. The one value skipped gives
    // -0x10000, a whole turn, which changes nothing.
    if (w->angle.y != -kLightBack) hxRotateY(nullptr, w->angle.y - kLightBack);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    // The scale is fixed here because the work's scale holds the target point for aiming, not a
    // size.
    hxScale(nullptr, 0.5f, 1.0f, 0.5f);
    DrawObjectSortedClip(GetLinkedObject(kSearchlightVariant), 0, 1.0f);
    hxPopMatrix1();
}

void SearchlightExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kSway: {
        const int32_t counter = w->user0.i;
        // Cosine and sine of one phase drive the two tilts, so the light sweeps an ellipse. At
        // about 1043.5 units a frame, a sweep of 65536 units takes nearly 63 frames, while the y
        // angle creeps on by one unit a frame.
        const int32_t phase = static_cast<int32_t>(kSwayRate * static_cast<float>(counter));
        w->angle.x = static_cast<int32_t>(hxCos(phase) * kSwayX);
        w->angle.z = static_cast<int32_t>(hxSin(phase) * kSwayZ);
        w->angle.y = counter;
        w->user0.i = counter + 1;
        break;
    }
    case kAim: {
        // The target was stored in the scale by EV_SearchlightAimAt.
        const float dx = w->scale.x - w->position.x;
        const float dy = w->scale.y - w->position.y;
        const float dz = w->scale.z - w->position.z;
        w->angle.x = 0;
        // Turns radians into angle units. A target straight along z, with dx = 0 and dz = 10,
        // gives atan2 = a quarter turn and so about -16384.
        w->angle.y = static_cast<int32_t>(-std::atan2(dz, dx) * kAngleUnits / kTurnRadians);
        w->angle.z =
            static_cast<int32_t>(std::atan2(dy, std::sqrt(dx * dx + dz * dz)) * kAngleUnits / kTurnRadians);
        // The aim is worked out once; if the light or its target moves later, EV_SearchlightAimAt
        // has to be called again.
        w->mode = kAimed;
        break;
    }
    default:
        break;
    }
    SearchlightDisplay(task);
}

// Frog display
// ------------------------------------------------------------------------------------------------

constexpr int32_t kFrogLevel = 5;
constexpr int32_t kFrogNodes = 4;
constexpr int32_t kFrogVariant = 7502;
constexpr int32_t kFrogTurn = 512;
constexpr VECTOR kFrogAt = {0.0f, 140.0f, -430.0f};
constexpr int32_t kFrogTilt = 0x1800;
constexpr JointPair kFrogPairs[1] = {{0, 0}};
constexpr JointEntry kFrogJoins[2] = {{1, 1, 2, kFrogPairs}, {0, 0, 0, nullptr}};

TaskHandle g_frog;
TaskHandle g_scene;
TaskHandle g_dim;

ACTION* FrogAction() {
    static ACTION action{};
    // Filled on first use and kept for later calls. While the object is still null the lookup is
    // tried again on the next call.
    if (action.object == nullptr)
        action = ACTION{GetLinkedFigure(kFrogNodes, kFrogVariant), GetLinkedMotion(kFrogNodes, kFrogVariant)};
    return &action;
}

void FrogExec(Task* task) {
    TaskWork* w = task->work;
    // Advances before the skip test, so the turning keeps its pace when drawing is left out. 65536
    // / 512 makes a full turn every 128 frames.
    w->angle.y = (w->angle.y + kFrogTurn) & 0xFFFF;
    if (DrawsSkipped()) return;
    hxPushMatrix(nullptr);
    hxTranslateV(nullptr, &kFrogAt);
    hxRotateX(nullptr, kFrogTilt);
    hxScale(nullptr, 6.0f, 6.0f, 1.5f);
    // Comes after the scale, so the frog turns inside the flattened space: the squeeze along z
    // stays fixed to the display and does not turn with the frog.
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (TEXLIST* list = GetLinkedTexList("EV_FROG")) SetTexList(list);
    ACTION* frog = FrogAction();
    // Joins the vertices at the same frame 0 that is drawn next, so it has to come before the
    // draw.
    JoinObjectVertexes(frog->object, frog->motion, 0.0f, kFrogJoins);
    DrawActionEx(frog, 0.0f, 0);
    hxPopMatrix1();
}

// Ancient scene
// ------------------------------------------------------------------------------------------------

constexpr int32_t kSceneLevel = 5;
constexpr VECTOR kSceneAt = {0.0f, 500.0f, 0.0f};

void OanuSceneExec(Task*) {
    hxPushMatrix(nullptr);
    hxTranslateV(nullptr, &kSceneAt);
    DrawOanuScene();
    hxPopMatrix1();
}

// Dim light
// ---------------------------------------------------------------------------------------------------

constexpr int32_t kDimLevel = 1;
constexpr int32_t kDimSlot = 2;
constexpr uint32_t kDimFlags = 0x83;
constexpr float kDimAmbientScene = -30.0f;
constexpr float kDimAmbientScale = 0.1f;
constexpr int32_t kLitRamp = 0;
constexpr int32_t kBackupRamp = 8;

// Whether the ramp was backed up: a light deleted before its first frame has nothing to put back.
bool g_dimApplied = false;

// Does its work on the first run and then swaps its exec for an empty one. Running again would
// back up the ramp already darkened, and the original could no longer be restored.
void DimLightExec(Task* task) {
    SetLightFlags(kDimSlot, kDimFlags);
    SetLightIntensity(kDimSlot, 0.0f, 0.0f, kDimAmbientScene * kDimAmbientScale);
    SetLightColor(kDimSlot, 1.0f, 1.0f, 1.0f);
    SetLightDirection(kDimSlot, 0.0f, 0.0f, 1.0f);
    // The copy must come before the darkening, as it is what DimLightRelease puts back.
    CopyColorRamp(kBackupRamp, kLitRamp);
    DarkenColorRamp(kLitRamp);
    g_dimApplied = true;
    task->exec = EmptyFunction;
}

void DimLightRelease(Task*) {
    ClearLightFlags(kDimSlot);
    if (g_dimApplied) CopyColorRamp(kLitRamp, kBackupRamp);
    // Reset so that a later light deleted before its first run does not restore an old backup.
    g_dimApplied = false;
}

// A handle whose task has already ended gives null, so deleting twice does no harm. The handle is
// cleared either way.
void DeleteSlot(TaskHandle& slot) {
    if (Task* task = TaskFromHandle(slot)) DestroyTask(task);
    slot = TaskHandle{};
}

} // namespace

Task* EV_CreateCaptureBeam(float x, float y, float z, int32_t ax, int32_t ay, int32_t az) {
    Task* task = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kBeamLevel, BeamExec);
    if (task == nullptr) return nullptr;
    TaskWork* w = task->work;
    w->position = {x, y, z};
    w->angle = {ax, ay, az};
    // Starts with no width in x and z, so the beam opens from nothing; y is at full height from
    // the start.
    w->scale = {0.0f, 1.0f, 0.0f};
    Field(task, CaptureBeamOpenAccel) = kBeamAccel;
    Field(task, CaptureBeamCloseAccel) = kBeamAccel;
    Field(task, CaptureBeamSpin) = kBeamSpin;
    Field(task, CaptureBeamMaxX) = 1.0f;
    Field(task, CaptureBeamMaxZ) = 1.0f;
    task->display = BeamDisplay;
    return task;
}

Task* EV_SetCaptureBeamMode(Task* beam, int32_t mode) {
    if (beam == nullptr || beam->exec != BeamExec) return beam;
    beam->work->mode = static_cast<uint8_t>(mode);
    // The speeds built up in the previous mode are dropped, so the new movement starts slowly from
    // the present width. Setting the same mode again also restarts them.
    Field(beam, CaptureBeamSpeedX) = 0.0f;
    Field(beam, CaptureBeamSpeedZ) = 0.0f;
    return beam;
}

// A value of zero or less means "keep the present one", so a caller can change one setting alone.
// The height applies at once, while the x and z limits are approached by BeamExec as it opens.
void EV_SetCaptureBeamParams(Task* beam, float maxX, float scaleY, float maxZ, float openAccel,
                             float closeAccel, int32_t spinSpeed) {
    if (beam == nullptr || beam->exec != BeamExec) return;
    if (maxX > 0.0f) Field(beam, CaptureBeamMaxX) = maxX;
    if (scaleY > 0.0f) beam->work->scale.y = scaleY;
    if (maxZ > 0.0f) Field(beam, CaptureBeamMaxZ) = maxZ;
    if (openAccel > 0.0f) Field(beam, CaptureBeamOpenAccel) = openAccel;
    if (closeAccel > 0.0f) Field(beam, CaptureBeamCloseAccel) = closeAccel;
    if (spinSpeed > 0) Field(beam, CaptureBeamSpin) = static_cast<float>(spinSpeed);
}

Task* EV_CreateSearchlight(float x, float y, float z) {
    Task* task = CreateTask(kTaskFlagTaskWork, kSearchlightLevel, SearchlightExec);
    if (task == nullptr) return nullptr;
    task->work->position = {x, y, z};
    // A random start of the counter keeps several lights from swaying in step: a random value of
    // 16384 gives 500.
    task->work->user0.i = static_cast<int32_t>(static_cast<float>(host::rand()) / 32768.0f * kCounterStart);
    task->display = SearchlightDisplay;
    return task;
}

// Stores the target in the work's scale, which this light does not use as a size; SearchlightExec
// turns it into angles on its next run.
void EV_SearchlightAimAt(Task* light, float x, float y, float z) {
    if (light == nullptr || light->exec != SearchlightExec) return;
    light->work->scale = {x, y, z};
    light->work->mode = kAim;
}

void EV_CreateFrogDisplay() {
    Task* task = CreateTask(kTaskFlagTaskWork, kFrogLevel, FrogExec);
    g_frog = MakeTaskHandle(task);
    if (task != nullptr) task->destructor = EmptyFunction;
}

void EV_DeleteFrogDisplay() {
    DeleteSlot(g_frog);
}

Task* EV_GetFrogDisplay() {
    return TaskFromHandle(g_frog);
}

void EV_CreateOanuScene() {
    // A scene that is still alive is kept, so repeated calls do not draw it twice.
    if (TaskFromHandle(g_scene) != nullptr) return;
    g_scene = MakeTaskHandle(CreateTask(0, kSceneLevel, OanuSceneExec));
}

void EV_DeleteOanuScene() {
    DeleteSlot(g_scene);
}

Task* EV_GetOanuScene() {
    return TaskFromHandle(g_scene);
}

void EV_CreateDimLight() {
    Task* task = CreateTask(0, kDimLevel, DimLightExec);
    g_dim = MakeTaskHandle(task);
    // The destructor puts the lighting back, so the dimming also ends when the task is destroyed
    // by other means than EV_DeleteDimLight.
    if (task != nullptr) task->destructor = DimLightRelease;
}

void EV_DeleteDimLight() {
    DeleteSlot(g_dim);
}

Task* EV_GetDimLight() {
    return TaskFromHandle(g_dim);
}
