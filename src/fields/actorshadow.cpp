/*
 * Scales the shared drop-shadow model to the radius, so 10 gives 2.5 on x and y and 2 on z, and
 * lifts it clear of the ground plane.
 */
#include "fields/actorshadow.h"

#include "collision/shadow.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "render/texlist.h"

namespace {
constexpr float kLift = 0.6f;
constexpr float kSideDivisor = 4.0f, kDepthDivisor = 5.0f;
} // namespace

void DrawDiscShadow(float radius) {
    if (DrawsSkipped()) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, kLift, 0.0f);
    const float s = radius / kSideDivisor;
    hxScale(nullptr, s, s, radius / kDepthDivisor);
    LateDrawModelClipBias(DropShadowObject.model, s);
    hxPopMatrix1();
}
