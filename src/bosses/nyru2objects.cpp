/*
 * Draws the arena's tables and swinging chandeliers as set objects and supplies the object list
 * that creates them. A chandelier's first step makes its collision and then hands over to a
 * per-frame step that turns a touch into a swing, registers the collision again, decays the swing
 * and draws. The swing is stored in the task work's own fields as a phase and two sizes, which the
 * model, the floor light and the flare all read, so they move together. A table keeps no state of
 * its own and just draws.
 */
#include "bosses/nyru2objects.h"

#include "bosses/nyru2.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/nyru2art.h"
#include "gamedraw.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/rings.h"
#include "render/draw3d.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"
#include "vy/vy_primitives.h"

#include <cmath>

namespace {

constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr float kFlameHeight = 7.5f;
constexpr uint32_t kChandelierKind = 5;
constexpr int32_t kTouchSound = 352;
// Sizes and steps are angle units, 65536 to a turn: 7281 is about 40 degrees, and 1092 a frame
// completes a swing in about 60 frames. Over those 60 frames the decay leaves about 0.4 of the
// size, so 40 degrees falls to about 16.
constexpr float kStill = 0.1f, kSwingSize = 7281.0f, kSwingDecay = 0.985f;
constexpr int32_t kSwingStep = 1092;
constexpr VECTOR kLights[6] = {{-12.5f, -3.0f, 0.0f}, {-6.0f, -3.0f, -11.0f}, {6.0f, -3.0f, -11.0f},
                               {12.0f, -3.0f, 0.0f},  {6.0f, -3.0f, 11.0f},   {-6.0f, -3.0f, 11.0f}};
constexpr VECTOR kFloorDrop{0.0f, -60.0f, 0.0f};
constexpr VECTOR kFlarePoint{0.0f, -9.0f, 0.0f};
constexpr float kFloorLightHeight = 1.0f, kFloorLight = 0.6f;
constexpr uint32_t kFloorControl = 20, kFloorAnd = 0x3FFFFFFu, kFloorOr = 0x24100000u;
constexpr int32_t kBlendAdd = 10, kBlendSource = 8, kBlendDest = 6;
constexpr int32_t kLightFlags = 0x32, kLateFlags = 4;

const CollisionShape kChandelierShape{0,     ShapeCylinder, 0x77, 0,    0,        {0.0f, -12.0f, 0.0f},
                                      12.0f, 7.0f,          0.0f, 0.0f, {0, 0, 0}};

const ObjectListEntry kEntries[] = {
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING___"},
    {kWork, 3, 0, 0.0f, 0, ObjectTable, "TABLE__"},
    {kWork, 3, 0, 0.0f, 0, ObjectChandelier, "CHAND__"},
};
// The count is computed from the table, so a new row needs no second edit.
const ObjectList kList = {int16_t(sizeof kEntries / sizeof kEntries[0]), kEntries};

SpriteRecord* LightSprite() {
    static SpriteAnimEntry entry{20, 20, 10, 10, 0, 0, 255, 255, 18};
    static SpriteRecord sprite{{0, 0, 0}, 1.0f, 1.0f, 0, nullptr, &entry};
    // The record is static and shared by all the lights, so the texture list is set again on each
    // call to match the current art.
    sprite.texList = GetNyru2Art()->objectList;
    return &sprite;
}

// The swing record lives in the work: phase in user0, the swings in scale x and z.
int32_t& Phase(TaskWork* w) {
    return w->user0.i;
}

void TableDraw(Task* task) {
    if (DrawsSkipped() || CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    const Nyru2Art* art = GetNyru2Art();
    w->flags = uint16_t(w->flags & ~CollisionWorkContactBits);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    SetTexList(art->objectList);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(art->table, 1.0f);
    hxTranslate(nullptr, 0.0f, kFlameHeight, 0.0f);
    if (CameraTaskWork != nullptr) hxRotateY(nullptr, CameraTaskWork->angle.y);
    DrawModelClip(art->flame->model, 1.0f);
    hxPopMatrix1();
}

// The tilt of the swing this frame.
void Tilt(const TaskWork* w, MATRIX* m) {
    const float c = hxCos(w->user0.i);
    hxRotateZ(m, w->angle.z + int32_t(c * w->scale.z));
    hxRotateX(m, w->angle.x + int32_t(c * w->scale.x));
}

} // namespace

const ObjectList* GetNyru2ObjectList() {
    return &kList;
}

void ObjectTable(Task* task) {
    task->exec = TableDraw;
    task->display = TableDraw;
    TableDraw(task);
}

void ObjectChandelier(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, &kChandelierShape, 1, kChandelierKind);
    // Zero sizes mean at rest, so the first touch makes its sound. This must be set before the
    // direct call below, which already reads the swing.
    Phase(w) = 0;
    w->scale.x = w->scale.z = 0.0f;
    task->exec = ObjectChandelierExec;
    task->display = ObjectChandelierDraw;
    ObjectChandelierExec(task);
}

void ObjectChandelierExec(Task* task) {
    TaskWork* w = task->work;
    if (CollisionInfo* info = w->collision;
        info != nullptr && (info->flags & CollisionHitNow) != 0 && info->hits[0].partner != nullptr) {
        // Tested before the new sizes are stored, so a touch during a lively swing restarts it
        // silently. A swing of 7281 about one axis needs roughly 740 frames to fall below 0.1.
        if (std::fabs(w->scale.x + w->scale.z) < kStill) {
            PlaySE3D(kTouchSound, w, 1, 0, w->position.x, w->position.y, w->position.z);
            StartVibration(0, 4);
        }
        const TaskWork* p = info->hits[0].partner;
        const int32_t b = NyruBearing(w->position.x, w->position.z, p->position.x, p->position.z);
        // The bearing splits one size between the two axes: at bearing 0, x gets 7281 and z gets
        // 0. Phase 0 is the cosine's peak, so the chandelier jumps straight to nearly full tilt
        // and stays there while contact lasts.
        w->scale.x = hxCos(b) * kSwingSize;
        w->scale.z = hxSin(b) * kSwingSize;
        Phase(w) = 0;
    }
    RegisterCollision(w);
    Phase(w) += kSwingStep;
    w->scale.x *= kSwingDecay;
    w->scale.z *= kSwingDecay;
    ObjectChandelierDraw(task);
}

void ObjectChandelierDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const Nyru2Art* art = GetNyru2Art();
    SetTexList(art->objectList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    Tilt(w, nullptr);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    LateDrawObject(art->chandelier, 0);
    SetBlendMode(0, kBlendAdd);
    SetBlendMode(1, kBlendAdd);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    for (const VECTOR& l : kLights) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, l.x, l.y, l.z);
        // The chandelier's yaw is already in the matrix, so it is subtracted to leave the
        // camera's: 0x4000 for the camera and 0x1000 for the chandelier turns the sprite by
        // 0x3000.
        if (const TaskWork* cam = CameraTaskWork) hxRotateY(nullptr, cam->angle.y - w->angle.y);
        LateDrawSprite3D(LightSprite(), 0, kLightFlags, kLateFlags);
        hxPopMatrix1();
    }
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
    hxPopMatrix1();
    // The floor light, under the chandelier's tilt.
    MATRIX tilt{};
    hxUnitMatrix(&tilt);
    Tilt(w, &tilt);
    VECTOR drop{};
    // Swings a point 60 below the pivot and keeps just its sideways shift, since the light stays
    // at height 1. A 40 degree tilt about one axis moves it by about 38.6. Yaw is left out because
    // it cannot move a point on the vertical axis.
    hxTransformPoint(&tilt, &kFloorDrop, &drop);
    const uint32_t control = hxGetControlFlags();
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    hxSetControlFlags(control | kFloorControl);
    hxSetMaterialAttrMask(kFloorAnd, kFloorOr);
    SetMaterialARGB(kFloorLight, kFloorLight, kFloorLight, kFloorLight);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x + drop.x, kFloorLightHeight, w->position.z + drop.z);
    LateDrawObject(art->floorLight, 0);
    hxPopMatrix1();
    ResetMaterialColor();
    hxSetMaterialAttrMask(andMask, orMask);
    hxSetControlFlags(control);
    // The flare, through the full pose.
    MATRIX pose{};
    // Starts from a unit matrix instead of the current one, so the flare point comes out in world
    // coordinates.
    hxUnitMatrix(&pose);
    hxTranslate(&pose, w->position.x, w->position.y, w->position.z);
    Tilt(w, &pose);
    if (w->angle.y != 0) hxRotateY(&pose, w->angle.y);
    VECTOR flare{};
    hxTransformPoint(&pose, &kFlarePoint, &flare);
    DrawLensFlare(&flare);
}

// Gives the phase and the peak sizes, not finished angles, so a caller must apply the cosine as
// the tilt does. A missing chandelier reads as one at rest.
Nyru2Swing Nyru2ChandelierSwing(const Task* chandelier) {
    if (chandelier == nullptr || chandelier->work == nullptr) return Nyru2Swing{0, 0.0f, 0.0f};
    const TaskWork* w = chandelier->work;
    return Nyru2Swing{w->user0.i, w->scale.x, w->scale.z};
}
