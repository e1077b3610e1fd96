#include "stages/thimbraywhirlwind.h"

#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "render/texlist.h"
#include "task.h"

void DrawObjectRotXY(Task* task) {
    const TaskWork* w = task->work;
    if (w == nullptr || w->mode == kPieceGone || DrawsSkipped()) return;
    const auto* part = static_cast<const OBJECT*>(w->user0.p);
    if (part == nullptr || part->model == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    DrawModelClip(part->model, 1.0f);
    hxPopMatrix1();
}
