/*
 * Draws a lamp model with a camera-facing glow whose size depends on the view direction and whose
 * alpha steps with each draw. InitLamp1 and InitLamp2 differ only in the model they store before
 * the shared InitLamp, which turns the placed scale and X angle into the glow's colour and size.
 * After that KaldrethLampExec registers the collision sphere and draws, the glow first and then
 * the model.
 */
#include "stages/kaldrethlamps.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/kaldreth.h"
#include "content/kaldrethcaveart.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/kaldrethobjects.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kHitKind = 4;
constexpr const CollisionShape kLampShape{
    0, ShapeSphere, 0x77, 0xE0, ShapeOffsetUnturned, {0.0f, 0.0f, 0.0f}, 2.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}};
constexpr float kLightScaleUnit = 0.1f;
constexpr float kDrawRadius = 100.0f;
// The last step, not the number of steps: the counter runs 0, 1, 2 and back to 0.
constexpr int32_t kFlickerSteps = 2;
constexpr float kGlowAlpha = 0.5f;
constexpr float kFlickerStep = 0.05f;
constexpr float kFacingStart = 0.5f; // cos 60 degrees
constexpr float kFacingSpan = 2.0f;
constexpr float kGlowGrowth = 1.5f;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendNormal = 6;
constexpr int32_t kGlowSpriteFlags = 0x22;
constexpr int32_t kLampDrawFlags = 0;

} // namespace

VECTOR LampGlowColour(const VECTOR& placed) {
    // Only an exact 0 in all three picks the default, so a black glow cannot be placed, while 0,
    // 0, 0.1 is kept as it is.
    if (placed.x == 0.0f && placed.y == 0.0f && placed.z == 0.0f)
        return {kLampDefaultRed, kLampDefaultGreen, kLampDefaultBlue};
    return placed;
}

float LampGlowSize(int32_t placedAngleX) {
    const int32_t scale = placedAngleX == 0 ? kLampDefaultLightScale : placedAngleX;
    return float(scale) * kLightScaleUnit;
}

float LampGlowScale(const VECTOR& lamp, const VECTOR& camera, int32_t cameraAngleY, float size) {
    float vx = camera.x - lamp.x, vz = camera.z - lamp.z;
    const float length = std::sqrt(vx * vx + vz * vz);
    // With the camera straight above or below the lamp the length is 0; the direction then stays
    // 0, and so does the glow.
    if (length > 0.0f) {
        vx /= length;
        vz /= length;
    }
    const float k = vx * hxSin(cameraAngleY) + vz * hxCos(cameraAngleY);
    // Starting from 0 at the threshold makes the glow grow in smoothly. With a size of 3.2, k =
    // 0.75 gives c = 0.5 and a scale of 2.4; k = 1 gives 4.8.
    const float c = k < kFacingStart ? 0.0f : (k - kFacingStart) * kFacingSpan;
    return size * kGlowGrowth * c;
}

float LampGlowAlpha(int32_t step) {
    return kGlowAlpha - kFlickerStep * float(step);
}

void InitLamp(Task* task) {
    TaskWork* w = task->work;
    w->mode = 0;
    w->userWord = 0;
    w->scale = LampGlowColour(w->scale);
    // The X angle is free to carry the light scale because the model is turned by its Y angle
    // alone.
    w->user1.f = LampGlowSize(w->angle.x);
    // On failure the lamp is deleted before its routines are installed.
    if (CreateCollision(task, &kLampShape, 1, kHitKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    task->exec = KaldrethLampExec;
    task->display = DrawKaldrethLamp;
}

void InitLamp1(Task* task) {
    task->work->user0.p = GetKaldrethCaveArt().lamp1;
    InitLamp(task);
}

void InitLamp2(Task* task) {
    task->work->user0.p = GetKaldrethCaveArt().lamp2;
    InitLamp(task);
}

void KaldrethLampExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    RegisterCollision(task->work);
    DrawKaldrethLamp(task);
}

void DrawKaldrethLamp(Task* task) {
    TaskWork* w = task->work;
    if (DrawsSkipped() || IsSphereVisible(&w->position, kDrawRadius) == 0) return;
    const float colour[4] = {LampGlowAlpha(w->userWord), w->scale.x, w->scale.y, w->scale.z};
    // The step advances after its alpha is taken, and only when the lamp is really drawn; a
    // skipped or invisible lamp keeps its step.
    w->userWord = w->userWord < kFlickerSteps ? static_cast<int16_t>(w->userWord + 1) : 0;
    DrawLampGlow(w->position, colour, w->user1.f);
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectPolySortedClip(static_cast<const OBJECT*>(w->user0.p), kLampDrawFlags, 1.0f);
    hxPopMatrix1();
}

void DrawLampGlow(const VECTOR& position, const float colour[4], float size) {
    // Without a camera only the glow is left out; the caller still draws the lamp.
    if (CameraTaskWork == nullptr) return;
    const int32_t camY = CameraTaskWork->angle.y, camX = CameraTaskWork->angle.x;
    const float s = LampGlowScale(position, CameraTaskWork->position, camY, size);
    SetMaterialARGB(colour[0], colour[1], colour[2], colour[3]);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, position.x, position.y, position.z);
    // Taking over the camera's two angles turns the flat sprite towards the viewer.
    hxRotateY(nullptr, camY);
    hxRotateX(nullptr, camX);
    hxScale(nullptr, s, s, s);
    DrawSprite3D(GetKaldrethCaveArt().glow, 0, kGlowSpriteFlags);
    hxPopMatrix1();
    // The blend pair and the material colour are put back because the lamp model is drawn right
    // after this and must not inherit the glow's.
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendNormal);
    ResetMaterialColor();
}
