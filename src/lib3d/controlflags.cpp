/*
 * Holds the global draw flags, material attribute masks and constant material colour, which stay
 * in force until set again.
 */
#include "lib3d/controlflags.h"

#include <cstring>

namespace {

uint32_t g_drawControlFlags = 0;
// An all-ones AND and a zero OR change no bits.
uint32_t g_materialAndMask = 0xFFFFFFFFu;
uint32_t g_materialOrMask = 0;
float g_constantMaterialColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};

} // namespace

void hxSetControlFlags(uint32_t flags) {
    g_drawControlFlags = flags;
}

uint32_t hxGetControlFlags() {
    return g_drawControlFlags;
}

void hxSetMaterialAttrMask(uint32_t andMask, uint32_t orMask) {
    g_materialAndMask = andMask;
    g_materialOrMask = orMask;
}

uint32_t hxGetMaterialAndMask() {
    return g_materialAndMask;
}

uint32_t hxGetMaterialOrMask() {
    return g_materialOrMask;
}

void hxSetMaterialColor(const float* argb) {
    if (!argb) return;
    std::memcpy(g_constantMaterialColor, argb, sizeof g_constantMaterialColor);
}

// Points at the live array, so later hxSetMaterialColor calls show through it.
const float* hxGetMaterialColor() {
    return g_constantMaterialColor;
}
