/*
 * Runs the stage camera as a task that first publishes its work, then places the camera, then
 * updates it on each further call. An update picks the area's setting, lets that setting's mode or
 * the free camera work out a pose, optionally adjusts it, and hands the result to the 3D library
 * as the current view. The state shared with the mode and area code sits in the global Camera and
 * CamWork blocks, which CreateCameraTask resets for each new camera. Within an update the order
 * matters, because later steps compare the new pose with the one saved before it.
 */
#include "collision/camera.h"

#include "angleutil.h"
#include "collision/cameraadjust.h"
#include "collision/cameraareas.h"
#include "collision/camerafree.h"
#include "collision/cameramodes.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/cameraview.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "orv/AppMain.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageload.h"

namespace {

// Values of the work's mode. The first two last one call each; any other value runs Update.
enum : uint8_t { kStatePublish = 0, kStatePlace = 1, kStateUpdate = 2 };

constexpr int32_t kActSlots = 7;
constexpr float kPlaceDistance = 50.0f;
constexpr float kPlaceTargetRaise = 7.5f;
constexpr uint32_t kAdjustQuietFrames = 60;
constexpr float kIdleMove = 0.1f;
// A squared distance, about 0.1 units, so CheckSettled needs no square root.
constexpr float kSettledMoveSq = 0.010000001f;
constexpr int32_t kSettledTurn = 91;
constexpr int16_t kEnteredHigherNoInput = 30;
constexpr int32_t kHeldViewLevel = 32;

Task* g_task = nullptr;
ViewCamera g_view = {};
// Read when the camera is placed, where the default gives 50 * 2.0 = 100. CreateCameraTask does
// not reset it, so a factor once set also holds for later cameras.
float g_distanceFactor = 2.0f;

const CamFile* ActFile(int32_t act) {
    return act >= 0 && act < kActSlots ? ActCamLayouts[act] : nullptr;
}

void BindAct(int32_t act) {
    Camera.act = static_cast<int16_t>(act);
    Camera.file = ActFile(act);
    CameraReportInertEntries(Camera.file, "camera layout");
}

void PlaceInitial(TaskWork* w) {
    const TaskWork* player = CameraPlayerWork();
    // Without a player a zeroed work takes its place and the camera looks at a point 7.5 above the
    // origin.
    const TaskWork none{};
    const TaskWork& p = player != nullptr ? *player : none;
    CamWork.target = {p.position.x, p.position.y + kPlaceTargetRaise, p.position.z};
    CamWork.angle = {0, 0, 0};
    CamWork.distance = kPlaceDistance * g_distanceFactor;
    VECTOR offset{0.0f, 20.0f, 0.0f};
    // Turns the offset by the player's angles, so the starting point follows how the player stands
    // and not the world axes.
    CameraTurn(&offset, "ZXY", p.angle.z, p.angle.x, 0x4000 - p.angle.y);
    CamWork.position = {CamWork.target.x + offset.x + 3.0f, CamWork.target.y + offset.y,
                        CamWork.target.z + offset.z + 3.0f};
    CameraApplyPoseKind(w, kCameraPoseLookAt);
    Camera.framesPlaced = 0;
    Camera.lookAround = 0;
}

void RunSetting(TaskWork* w) {
    CameraSetting& c = Camera.setting;
    if (c.mode == nullptr) return;
    // Saved before the pose changes: the adjust functions and CheckSettled measure this call's
    // movement against it.
    Camera.previous = *w;
    CamWork.position = w->position;
    Camera.flags &= ~CameraFlagFreeRan;
    // The free camera replaces the mode just for calls in which CameraFreeUpdate returns nonzero;
    // otherwise the setting's mode runs as usual.
    if ((Camera.flags & CameraFlagFreeOption) != 0 && CameraFreeUpdate(w) != 0)
        Camera.flags |= CameraFlagFreeRan;
    const bool free = (Camera.flags & CameraFlagFreeRan) != 0;
    if (!free) {
        Camera.flags |= CameraFlagFreeRestart;
        CameraParam& param = Camera.param;
        if ((c.attr & kCameraAttrObjectParam) != 0)
            param = Camera.objectParam;
        else
            CameraParamFromArea(&param);
        // Zero on the first call after a change of setting, which lets a mode recognise its start.
        param.frames = static_cast<int32_t>(c.framesSinceChange);
        c.mode(&param);
    }
    CameraApplyPoseKind(w, c.poseKind);
    if (free) {
        // The free camera has its own adjust row and does not wait for the quiet period below.
        CameraAdjustRowAt(CameraAdjustFree)->func(w, &Camera.previous, &Camera.adjustWork);
        return;
    }
    // Adjusting begins after more than 60 calls since the camera was placed or the act changed, as
    // both set framesPlaced to zero.
    if (Camera.framesPlaced <= kAdjustQuietFrames) return;
    if (c.framesSinceChange == 0 && (c.attr & kCameraAttrSkipFirstAdjust) != 0) return;
    if (c.adjustFunc != nullptr) c.adjustFunc(w, &Camera.previous, &Camera.adjustWork);
    ++Camera.adjustWork.frames;
}

void ApplyView(TaskWork* w) {
    g_view.fov = Camera.viewAngle;
    g_view.nearZ = -hxGetNearClip();
    g_view.farZ = -hxGetFarClip();
    // A held view plays a camera motion. It fills a copy, so g_view keeps its last regular
    // position and direction. If the pair or its motion is absent, the regular view below is used.
    if (Camera.holdState != 0 && Camera.holdPair != nullptr && Camera.holdPair->motion != nullptr) {
        ViewCamera held = g_view;
        const CameraMotionOut out{&held.position, &held.direction, &held.roll, &held.fov};
        hxEvalCameraMotion(&g_view, Camera.holdPair->motion, &out, Camera.holdFrame);
        hxSetPerspective(held.fov);
        hxSetViewFromCamera(&held);
        if (Camera.levelNumber == kHeldViewLevel) w->angle.y = 0;
        return;
    }
    // With all angles at zero the camera looks along negative z.
    VECTOR direction{0.0f, 0.0f, -1.0f};
    CameraTurn(&direction, "YXZ", w->angle.y, w->angle.x, -w->angle.z);
    g_view.position = {w->position.x + Camera.viewShift.x, w->position.y + Camera.viewShift.y,
                       w->position.z + Camera.viewShift.z};
    g_view.direction = direction;
    g_view.roll = -w->angle.z;
    hxSetViewFromCamera(&g_view);
    // A shift lasts for one regular view and has to be set again for the next. The held path
    // returns earlier and leaves it waiting.
    Camera.viewShift = {0.0f, 0.0f, 0.0f};
}

void CheckSettled(const TaskWork* w) {
    const TaskWork& p = Camera.previous;
    const float dx = w->position.x - p.position.x, dy = w->position.y - p.position.y,
                dz = w->position.z - p.position.z;
    if (dx * dx + dy * dy + dz * dz >= kSettledMoveSq) return;
    if (DiffAngleAbs(w->angle.x, p.angle.x) >= kSettledTurn ||
        DiffAngleAbs(w->angle.y, p.angle.y) >= kSettledTurn ||
        DiffAngleAbs(w->angle.z, p.angle.z) >= kSettledTurn)
        return;
    // Once the camera has almost stopped, adjust 1 passes to 3, while 0 and 2 to 4 go to none.
    // Other values stay in force.
    const int32_t a = Camera.setting.adjust;
    if (a == 1)
        CameraSetAdjust(3);
    else if (a == 0 || (a >= 2 && a <= 4))
        CameraSetAdjust(CameraAdjustNone);
}

void TrackPlayer(const TaskWork* w) {
    const TaskWork* p = CameraPlayerWork();
    if (p != nullptr) {
        const bool still = CameraDistance(p->position, Camera.previousPlayer) < kIdleMove;
        // Being on the ground is required too, so the near standstill at the top of a jump does
        // not count as idle.
        Camera.playerIdle = still && (p->flags & kTaskWorkOnGround) != 0 ? 1 : 0;
        Camera.previousPlayer = p->position;
    } else {
        Camera.playerIdle = 0;
    }
    // This update has not moved the work yet, so the difference covers movement up to the end of
    // the previous one.
    Camera.cameraMove = {w->position.x - Camera.previousCamera.x, w->position.y - Camera.previousCamera.y,
                         w->position.z - Camera.previousCamera.z};
    Camera.previousCamera = w->position;
}

void Update(TaskWork* w) {
    // A hold of 1 serves one update, becomes 2 at its end and is dropped here on the next, unless
    // it was set to 1 again in between.
    if (Camera.holdState == 2) {
        Camera.holdState = 0;
        CameraRestore();
    }
    TrackPlayer(w);
    // A mission area takes precedence; the ordinary search runs when none was selected.
    if (CameraSelectMissionArea() == 0) CameraSelectArea();
    CameraSetting& c = Camera.setting;
    if (c.changed != 0) {
        c.framesSinceChange = 0;
        c.changed = 0;
        // Has to be read before enteredHigher is cleared below, which happens on every update.
        if (c.adjust == 0 && Camera.enteredHigher != 0 && PlayerWorks[0] != nullptr)
            PlayerWorks[0]->noInputTimer = kEnteredHigherNoInput;
    } else {
        ++c.framesSinceChange;
    }
    Camera.enteredHigher = 0;
    RunSetting(w);
    ApplyView(w);
    CameraProbeFloor(w);
    CheckSettled(w);
    CameraHistoryUpdate();
    if (Camera.holdState == 1) Camera.holdState = 2;
    Camera.ready = 1;
}

void CameraDisplayView(Task* task) {
    if (task->work != nullptr) ApplyView(task->work);
}

void CameraDisplayProbe(Task* task) {
    CameraProbeFloor(task->work);
}

// The drawing's reader of the camera's angles (lib3d/cameraview.h).
const ANGLE3* CameraAngle() {
    return CameraTaskWork != nullptr ? &CameraTaskWork->angle : nullptr;
}

void CameraTaskDestructor(Task*) {
    CameraTaskWork = nullptr;
    g_task = nullptr;
    // The act's layout is released after the camera task; nothing may read it through the camera.
    Camera.file = nullptr;
}

void CameraTaskExec(Task* task) {
    TaskWork* w = task->work;
    ResetMaterialColor();
    CameraSyncOptionFlag();
    switch (w->mode) {
    case kStatePublish:
        Camera.previous = TaskWork{};
        CameraTaskWork = w;
        w->mode = kStatePlace;
        BlackOutFrame();
        Camera.ready = 0;
        break;
    case kStatePlace: {
        // Starting requests, where -1 means none. They are applied before placing so that
        // RunSetting below already works with the chosen setting.
        if (Camera.startRow >= 0) CameraSetAreaMode(Camera.startRow, 0);
        if (Camera.startArea >= 0) {
            if (const CamEntry* entry = CameraAreaEntry(Camera.startArea))
                CameraEnterArea(entry->mode, Camera.startArea);
            Camera.startArea = -1;
        }
        PlaceInitial(w);
        const TaskWork* p = CameraPlayerWork();
        // Seeds both previous positions; otherwise the first update would take the whole distance
        // from the origin as movement.
        Camera.previousPlayer = p != nullptr ? p->position : VECTOR{0.0f, 0.0f, 0.0f};
        Camera.previousCamera = w->position;
        RunSetting(w);
        ApplyView(w);
        w->mode = kStateUpdate;
        // Update applies the view itself from here on, so drawing just needs the floor probe.
        task->display = CameraDisplayProbe;
        CameraHistoryInit();
        BlackOutFrame();
        Camera.ready = 0;
        break;
    }
    default:
        Update(w);
        break;
    }
    ++Camera.framesPlaced;
    ++Camera.lookAround;
}

} // namespace

void CreateCameraTask() {
    Task* task = CreateTask(kTaskFlagTaskWork, 0, CameraTaskExec);
    // Without a task nothing has been reset yet, and the camera state stays as it was.
    if (task == nullptr) return;
    task->display = CameraDisplayView;
    task->destructor = CameraTaskDestructor;
    g_task = task;
    KeepTaskPointer(&g_task);
    KeepTaskWorkPointer(&CameraTaskWork);
    SetCameraViewReaders({.angle = CameraAngle, .view = GetCurrentViewCamera});
    // A new stage's camera starts from a clean block; only the option as last seen carries over.
    const uint8_t option = Camera.lastOption;
    Camera = CameraState{};
    Camera.lastOption = option;
    CamWork = CameraWork{};
    g_view = GetDefaultViewCamera();
    const GameStateWords& gs = GetGameState();
    // Level and act must follow the reset above, which would wipe them.
    Camera.levelNumber = gs.level;
    BindAct(gs.act);
    CameraResetSetting();
    Camera.holdState = 0;
    Camera.startRow = -1;
    Camera.startArea = -1;
    Camera.returnRow = -1;
    CameraResetViewAngle();
    CameraAllowFreeAfterDelay();
    Camera.missionActive = 0;
    Camera.ready = 0;
}

// Takes a step relative to the current act. Clearing framesPlaced restarts the quiet period, but
// the camera is not placed anew.
void CameraChangeAct(int32_t n) {
    if (CanChangeAct() != 1) return;
    BindAct(Camera.act + n);
    CameraResetSetting();
    Camera.framesPlaced = 0;
    Camera.lookAround = 0;
}

void CameraSetViewAngle(int32_t angle) {
    // Rows with a fixed view angle ignore the requested one. They take the default at once when
    // adjust is 0 and otherwise approach it from the current angle.
    const int32_t row = Camera.setting.modeRow;
    if (row >= CameraRowFixedFovFirst && row <= CameraRowFixedFovLast)
        angle = Camera.setting.adjust == 0 ? kCameraViewAngleDefault
                                           : AdjustAngle(Camera.viewAngle, kCameraViewAngleDefault, 18);
    Camera.viewAngle = angle;
    hxSetPerspective(angle);
}

void SetCameraDistanceFactor(float factor) {
    g_distanceFactor = factor;
}

const ViewCamera* GetCurrentViewCamera() {
    // Hands out the live view, whose contents change with each ApplyView, or null while no camera
    // exists or its work is not yet published.
    return g_task != nullptr && CameraTaskWork != nullptr ? &g_view : nullptr;
}
