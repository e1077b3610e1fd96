/*
 * Blends one ARGB colour over the whole frame, scaling the 640 x 480 layout to the real size.
 */
#include "render/screenquad.h"

#include "fenwold/display.h"
#include "lib3d/drawstate.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"

namespace {
constexpr float kVirtualWidth = 640.0f, kVirtualHeight = 480.0f;
constexpr float kFrontDepth = -1.0f;
// The translucent pair: source alpha and its inverse.
constexpr int32_t kSourceAlpha = 8, kInverseSourceAlpha = 6;
} // namespace

void DrawFullScreenOverlay(uint32_t argb) {
    SetBlendMode(0, kSourceAlpha);
    SetBlendMode(1, kInverseSourceAlpha);
    SetDepthCompare(7);
    DrawRect2D(0.0f, 0.0f, kVirtualWidth * RenderScreenScaleX(), kVirtualHeight * RenderScreenScaleY(),
               kFrontDepth, argb);
    // Later draws get the usual depth test back; the blend pair set above is not restored here.
    ResetDepthCompare();
}
