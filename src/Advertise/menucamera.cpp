/*
 * Applies a position and three angles held in a task's TaskWork as the 3D view. Creation only
 * zeroes that work; the exec reads it afresh on each run, so whoever holds the task moves the
 * camera by writing there.
 */
#include "Advertise/menucamera.h"

#include "fenwold/display.h"
#include "lib3d/matrix.h"
#include "lib3d/types.h"
#include "orv/AppMain.h"
#include "task.h"

namespace {

constexpr int kCameraLevel = 0;
ViewCamera g_view{};
bool g_viewFromDefault = false;

} // namespace

Task* CreateMenuCamera() {
    Task* task = CreateTask(kTaskFlagTaskWork, kCameraLevel, MenuCameraExec);
    if (task == nullptr || task->work == nullptr) return task;
    task->work->position = VECTOR{0.0f, 0.0f, 0.0f};
    task->work->angle = ANGLE3{0, 0, 0};
    return task;
}

void MenuCameraExec(Task* task) {
    if (task == nullptr || task->work == nullptr) return;
    // Copied once, on the first exec; later changes to the default view do not reach this camera.
    if (!g_viewFromDefault) {
        g_view = GetDefaultViewCamera(); // field of view, near and far come from the default view
        g_viewFromDefault = true;
    }
    const TaskWork& w = *task->work;
    hxPushMatrix(nullptr);
    hxUnitMatrix(nullptr);
    if (w.angle.y != 0) hxRotateY(nullptr, w.angle.y);
    if (w.angle.x != 0) hxRotateX(nullptr, w.angle.x);
    if (w.angle.z != 0) hxRotateZ(nullptr, -w.angle.z);
    const VECTOR forward{0.0f, 0.0f, -1.0f};
    VECTOR direction{};
    hxTransformVector(nullptr, &forward, &direction);
    // Pairs with the push above, so the matrix current before the exec is current again.
    hxPopMatrix(1);
    g_view.position = w.position;
    g_view.direction = direction;
    g_view.roll = -w.angle.z;
    hxSetViewFromCamera(&g_view);
}
