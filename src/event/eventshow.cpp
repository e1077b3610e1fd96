/*
 * Runs four kinds of stage prop, each as a task that keeps its state in its own TaskWork: swaying
 * spotlights, a light override, a spinning frog and the factory scenery. Spotlights are handed to
 * the caller, so several can exist; the others sit in one handle each, and creating one again
 * while it lives does nothing. Aiming a spotlight only stores the target and a mode, and the
 * task's next run works out the angles. The drawing code puts back the lighting set or control
 * flags it changed, so later draws are not affected.
 */
#include "event/eventshow.h"

#include "collision/camerastate.h"
#include "content/modules.h"
#include "content/q408eventart.h"
#include "gamedraw.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "render/colorramp.h"
#include "render/stagelights.h"
#include "task.h"
#include "taskhandle.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr int32_t kSpotlightLevel = 5;
// Sway limits in units of 65536 to a turn: about 25 degrees on x and 22.5 on z.
constexpr int32_t kSwayX = 4608;
constexpr int32_t kSwayZ = 4096;
// Steps per frame: x swings once in 256 frames and z once in about 341, so the combined path
// repeats only after 1024.
constexpr int32_t kSwayStep = 0x100;
constexpr int32_t kSwayZStep = 0xC0;
constexpr float kBeamScaleXZ = 0.5f;
constexpr int32_t kLitSet = 2;

// Sway lasts until a target is set; Aim lives for one run of the task and then becomes Held. A new
// target starts again from Aim.
enum SpotlightMode : uint8_t {
    kSpotlightSway = 0,
    kSpotlightAim = 1,
    kSpotlightHeld = 2,
};

void TurnZXY(const TaskWork* w) {
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
}

// Serves both as the display callback and as the last step of SpotlightExec. It only reads the
// work, so an extra draw does not advance the sway.
void SpotlightDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetupLighting(kLitSet);
    SetTexList(Q408EventList(kQ408ListSpotlight));
    hxPushMatrix(nullptr);
    hxTranslateV(nullptr, &w->position);
    TurnZXY(w);
    // Narrows the beam to half its width and keeps its full length along y.
    hxScale(nullptr, kBeamScaleXZ, 1.0f, kBeamScaleXZ);
    DrawObject(GetSpotlightModel());
    hxPopMatrix1();
    SetupLighting(0);
}

// The beam hangs along -y: X turns it towards +z, Z towards -x.
void SpotlightExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kSpotlightSway:
        w->value += 1;
        // When value reaches 64, x is at its peak of 4608 while z, at 67.5 degrees of its own
        // cycle, stands at 3784.
        w->angle.x = static_cast<int32_t>(kSwayX * hxSin(static_cast<int32_t>(w->value) * kSwayStep));
        w->angle.z = static_cast<int32_t>(kSwayZ * hxSin(static_cast<int32_t>(w->value) * kSwayZStep));
        break;
    case kSpotlightAim: {
        const float dx = w->scale.x - w->position.x;
        // Taken the other way round from dx and dz, so it is positive for a target below the
        // light.
        const float dy = w->position.y - w->scale.y;
        const float dz = w->scale.z - w->position.z;
        w->angle.x = CameraAtan2(dz, dy);
        w->angle.z = CameraAtan2(dx, std::sqrt(dy * dy + dz * dz));
        w->angle.y = 0;
        // The angles are solved once. Moving the light afterwards does not aim it again until
        // EV_SpotlightAimAt is called.
        w->mode = kSpotlightHeld;
        break;
    }
    default:
        break;
    }
    SpotlightDisplay(task);
}

// Light override --------------------------------------------------------------------------------------

constexpr int32_t kOverrideLevel = 1;
constexpr int32_t kOverrideSlot = 2;
constexpr uint32_t kOverrideFlags = 131;
constexpr int32_t kOverrideIntensity = 10; // tenths
constexpr int32_t kOverrideAmbient = 4;    // tenths
constexpr int32_t kSavedRamp = 8;

TaskHandle g_override;

// Does its work on the first run only. Creating the task therefore changes no light yet; the
// override starts when the task first runs.
void OverrideExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode != kTaskSetUp) return;
    w->mode = kTaskRunning;
    SetLightFlags(kOverrideSlot, kOverrideFlags);
    SetLightIntensity(kOverrideSlot, 0.0f, kOverrideIntensity * 0.1f, kOverrideAmbient * 0.1f);
    SetLightColor(kOverrideSlot, 1.0f, 1.0f, 1.0f);
    SetLightDirection(kOverrideSlot, 0.0f, 0.0f, 1.0f);
    // The first argument is the destination. This copy must be taken just once, since a later one
    // would replace the saved ramp with whatever ramp 0 holds by then.
    CopyColorRamp(kSavedRamp, 0);
}

void OverrideRelease(Task* task) {
    // Only what the first frame changed is put back.
    if (task->work != nullptr && task->work->mode == 0) return;
    ClearLightFlags(kOverrideSlot);
    CopyColorRamp(0, kSavedRamp);
}

// Spinning frog ---------------------------------------------------------------------------------------

constexpr int32_t kFrogLevel = 5;
// A full turn takes 128 frames.
constexpr int32_t kFrogSpin = 512;
constexpr int32_t kFrogTilt = 0x1800;
// Held up at the point the spotlights meet on the stage.
constexpr VECTOR kFrogAt = {0.0f, 55.0f, -320.4f};

TaskHandle g_frog;

void FrogDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetupLighting(kLitSet);
    SetTexList(Q408EventList(kQ408ListFrog));
    hxPushMatrix(nullptr);
    hxTranslateV(nullptr, &w->position);
    // Tilted before the spin, so the frog turns about its own leaning axis and the lean (33.75
    // degrees) keeps its direction.
    hxRotateX(nullptr, kFrogTilt);
    hxRotateY(nullptr, w->angle.y);
    DrawObject(GetShowFrogModel());
    hxPopMatrix1();
    SetupLighting(0);
}

void FrogExec(Task* task) {
    // The mask wraps the angle: 65024 + 512 gives 0.
    task->work->angle.y = (task->work->angle.y + kFrogSpin) & 0xFFFF;
    FrogDisplay(task);
}

// Factory scenery --------------------------------------------------------------------------------------

constexpr int32_t kFactoryLevel = 5;
constexpr VECTOR kFactoryLift = {0.0f, 500.0f, 0.0f};
constexpr uint32_t kFactoryControlFlags = 16;
constexpr VECTOR kPlacedAt[kFactoryPlacedTrees] = {{-80.0f, 0.5f, 0.0f}, {60.0f, 0.0f, -40.0f}};
constexpr VECTOR kArmAt[kFactoryArms] = {
    {-100.0f, 60.0f, -10.0f}, {-50.0f, 60.0f, -10.0f}, {0.0f, 60.0f, -10.0f}, {50.0f, 60.0f, -10.0f}};
// Motion frames added per game frame. The speeds differ, so the arms drift out of step.
constexpr float kArmSpeed[kFactoryArms] = {0.5f, 0.7f, 0.4f, 0.6f};

TaskHandle g_factory;

// The arms' frames, in the work's scale (x, y, z) and user1 (the fourth).
float& ArmFrame(TaskWork* w, int32_t n) {
    switch (n) {
    case 0:
        return w->scale.x;
    case 1:
        return w->scale.y;
    case 2:
        return w->scale.z;
    default:
        return w->user1.f;
    }
}

// Advances the four arm motions, then draws the whole set itself; this task has no display
// callback.
void FactoryExec(Task* task) {
    TaskWork* w = task->work;
    for (int32_t n = 0; n < kFactoryArms; ++n) {
        ACTION* arm = GetFactoryArm(n);
        float& frame = ArmFrame(w, n);
        frame += kArmSpeed[n];
        // An arm without a motion gets an end of 0, which holds its counter at frame 0.
        const float end =
            arm != nullptr && arm->motion != nullptr ? static_cast<float>(arm->motion->frameCount) : 0;
        // Restarts at exactly 0 and drops the overshoot: at speed 0.7 a motion of 100 frames
        // starts over on the 143rd step, when the counter passes 100.
        if (frame >= end) frame = 0.0f;
    }
    if (DrawsSkipped()) return;
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags(kFactoryControlFlags);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    SetTexList(Q408EventList(kQ408ListFactory));
    hxPushMatrix(nullptr);
    // The lift stays on the matrix for everything below, so the first arm ends up at (-100, 560,
    // -10).
    hxTranslateV(nullptr, &kFactoryLift);
    for (int32_t n = 0; n < kFactoryFixedTrees; ++n)
        DrawObject(GetFactoryTree(n));
    for (int32_t n = 0; n < kFactoryPlacedTrees; ++n) {
        hxPushMatrix(nullptr);
        hxTranslateV(nullptr, &kPlacedAt[n]);
        DrawObject(GetFactoryPlacedTree(n));
        hxPopMatrix1();
    }
    for (int32_t n = 0; n < kFactoryArms; ++n) {
        hxPushMatrix(nullptr);
        hxTranslateV(nullptr, &kArmAt[n]);
        if (ACTION* arm = GetFactoryArm(n)) DrawAction(arm, ArmFrame(w, n));
        hxPopMatrix1();
    }
    hxPopMatrix1();
    ResetMaterialColor();
    hxSetControlFlags(control);
}

} // namespace

Task* EV_CreateSpotlight(float x, float y, float z) {
    Task* task = CreateTask(kTaskFlagTaskWork, kSpotlightLevel, SpotlightExec);
    if (task == nullptr) return nullptr;
    task->display = SpotlightDisplay;
    task->work->position = VECTOR{x, y, z};
    task->work->mode = kSpotlightSway;
    return task;
}

void EV_SpotlightAimAt(Task* spotlight, float x, float y, float z) {
    // Comparing exec proves the task is a spotlight; another kind may use scale for its own data,
    // as the factory's arm counters do.
    if (spotlight == nullptr || spotlight->work == nullptr || spotlight->exec != SpotlightExec) return;
    // The target point rides in the scale vector, which a spotlight does not otherwise use.
    spotlight->work->scale = VECTOR{x, y, z};
    spotlight->work->mode = kSpotlightAim;
}

// Gives 0 between the aim call and the task's next run, so a script can wait on it.
int32_t EV_SpotlightAimed(const Task* spotlight) {
    return spotlight != nullptr && spotlight->exec == SpotlightExec && spotlight->work->mode == kSpotlightHeld
               ? 1
               : 0;
}

void EV_CreateLightOverride() {
    if (TaskFromHandle(g_override) != nullptr) return;
    Task* task = CreateTask(kTaskFlagTaskWork, kOverrideLevel, OverrideExec);
    if (task == nullptr) return;
    task->destructor = OverrideRelease;
    g_override = MakeTaskHandle(task);
}

void EV_DeleteLightOverride() {
    // A task that has already ended reads as null through the handle, so it is not destroyed
    // twice.
    if (Task* task = TaskFromHandle(g_override)) DestroyTask(task);
    g_override = TaskHandle{};
}

Task* EV_GetLightOverride() {
    return TaskFromHandle(g_override);
}

void EV_CreateSpinningFrog() {
    if (TaskFromHandle(g_frog) != nullptr) return;
    Task* task = CreateTask(kTaskFlagTaskWork, kFrogLevel, FrogExec);
    if (task == nullptr) return;
    task->display = FrogDisplay;
    // The position is set once here, and FrogExec changes only the angle.
    task->work->position = kFrogAt;
    g_frog = MakeTaskHandle(task);
}

void EV_DeleteSpinningFrog() {
    if (Task* task = TaskFromHandle(g_frog)) DestroyTask(task);
    g_frog = TaskHandle{};
}

Task* EV_GetSpinningFrog() {
    return TaskFromHandle(g_frog);
}

void EV_CreateFactoryScenery() {
    if (TaskFromHandle(g_factory) != nullptr) return;
    Task* task = CreateTask(kTaskFlagTaskWork, kFactoryLevel, FactoryExec);
    if (task == nullptr) return;
    // Holds the frame counters of the first three arms, not a size, so they begin at frame 0.
    task->work->scale = VECTOR{0.0f, 0.0f, 0.0f};
    g_factory = MakeTaskHandle(task);
}

void EV_DeleteFactoryScenery() {
    if (Task* task = TaskFromHandle(g_factory)) DestroyTask(task);
    g_factory = TaskHandle{};
}

Task* EV_GetFactoryScenery() {
    return TaskFromHandle(g_factory);
}
