/*
 * Draws models under temporary render state and shifts texture points in place. The drawing
 * helpers save the control flags and material colour before changing them and put them back
 * afterwards, so later draws are not affected.
 */
#include "stages/pompelldraw.h"

#include "fenwold/display.h"
#include "lib3d/controlflags.h"
#include "lib3d/objectdraw.h"
#include "render/RenderStates.h"

#include <cstring>

namespace {

constexpr uint32_t kFadedAttribute = 0x100000;
constexpr float kFadedOffset[4] = {-0.5f, 0.0f, 0.0f, 0.0f};
constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr int32_t kDepthLessEqual = 3;

// The number of texture points a polygon set holds (four per quad, three per triangle); 0 for strips
// and polygons, whose lengths the caller does not scroll.
int32_t TexturePoints(const MESHSET& set) {
    switch (set.typeMat & kMeshKindMask) {
    case kMeshQuads:
        return set.count * 4;
    case kMeshTriangles:
        return set.count * 3;
    default:
        return 0;
    }
}

} // namespace

void DrawModelFaded(MODEL* model) {
    const uint32_t flags = hxGetControlFlags();
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    float colour[4];
    // The getter returns a pointer, so the values are copied out before the colour is replaced.
    std::memcpy(colour, hxGetMaterialColor(), sizeof colour);
    hxSetMaterialColor(kFadedOffset);
    hxSetMaterialAttrMask(andMask, orMask | kFadedAttribute);
    hxSetControlFlags(flags | kCtrlAddConstantColor | kCtrlBasicMaterialMasks);
    DrawModel(model);
    hxSetControlFlags(flags);
    hxSetMaterialAttrMask(andMask, orMask);
    hxSetMaterialColor(colour);
}

// Each call needs a matching EndWhiteDraw with the returned value. The depth compare is not part
// of it: the end resets it, so pairs should not be nested.
WhiteDrawSave BeginWhiteDraw() {
    WhiteDrawSave saved{hxGetControlFlags(), {}};
    std::memcpy(saved.colour, hxGetMaterialColor(), sizeof saved.colour);
    SetDepthCompare(kDepthLessEqual);
    hxSetMaterialColor(kWhite);
    hxSetControlFlags(saved.controlFlags | kCtrlConstantColor);
    return saved;
}

void EndWhiteDraw(const WhiteDrawSave& saved) {
    hxSetControlFlags(saved.controlFlags);
    hxSetMaterialColor(saved.colour);
    ResetDepthCompare();
}

// Writes into the model's own points, so shifts add up over calls. A range past the end changes
// nothing: ten quads hold 40 points, so a first of 36 with a count of 4 passes and 37 does not.
void ShiftTexturePointsV(MODEL* model, int32_t set, int32_t first, int32_t count, int32_t delta) {
    if (model == nullptr || set < 0 || set >= model->meshsetCount) return;
    MESHSET& s = model->meshsets[set];
    if (s.uvs == nullptr || first < 0 || count < 0 || first + count > TexturePoints(s)) return;
    for (int32_t i = first; i < first + count; ++i)
        s.uvs[i].v = static_cast<int16_t>(s.uvs[i].v + delta);
}
