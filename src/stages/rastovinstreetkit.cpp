/*
 * Holds small helpers for street objects, covering transforms, a shared glow sprite, touch and
 * speed queries, random values and colour reset. Most are independent of one another; the glow
 * sprite is the one piece of state kept between calls.
 */
#include "stages/rastovinstreetkit.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "content/effectsprites.h"
#include "content/rastovinstreet.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "objects/placedobject.h"
#include "player/playercontrol.h"
#include "render/draw3d.h"
#include "task.h"

VECTOR TurnByAnglesZXY(const VECTOR& v, const ANGLE3& a) {
    MATRIX m;
    hxUnitMatrix(&m);
    if (a.z != 0) hxRotateZ(&m, a.z);
    if (a.x != 0) hxRotateX(&m, a.x);
    if (a.y != 0) hxRotateY(&m, a.y);
    VECTOR out;
    hxTransformPoint(&m, &v, &out);
    return out;
}

void PlaceAtWorkZXY(const TaskWork* w) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
}

void FaceCamera() {
    if (CameraTaskWork == nullptr) return;
    hxRotateY(nullptr, CameraTaskWork->angle.y);
    hxRotateX(nullptr, CameraTaskWork->angle.x);
}

const SpriteRecord* GetStreetGlowSprite(float s) {
    // Built on the first call, so the base sprite and the glow list are read once; later calls
    // change the scale alone. A pointer from an earlier call sees the new scale too.
    static SpriteRecord glow = [] {
        SpriteRecord r{};
        if (const SpriteRecord* base = GetLightGlareSprite()) r = *base;
        r.pos = {0.0f, 0.0f, 0.0f};
        r.texList = GetRastovinStreetArt().glowList;
        return r;
    }();
    glow.sx = glow.sy = s;
    return &glow;
}

int32_t TakeTouch(TaskWork* w) {
    if ((w->flags & CollisionWorkTouched) == 0) return 0;
    // Clears this one bit and leaves the other flags, so a second call before the next touch
    // returns 0.
    w->flags = static_cast<uint16_t>(w->flags & ~CollisionWorkTouched);
    return 1;
}

float PlayerGroundSpeed(int32_t n) {
    float s = 0.0f;
    return GetPlayerGroundSpeed(n, &s) != 0 ? s : 0.0f;
}

void ResetStreetColour() {
    const float clear[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    SetMaterialColor(clear);
}

float StreetRandom01() {
    return static_cast<float>(host::rand()) / static_cast<float>(host::kRandMax + 1);
}
