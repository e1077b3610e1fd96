// The 3D library's draw settings: the control flag word, the material-attribute masks and the constant
// material colour. Process-wide; a caller that changes them for one draw restores them afterwards.
// The drawing back end reads them.
#pragma once
#include <cstdint>

// Control flag bits read by the drawing code.
constexpr uint32_t kCtrlBasicMaterialMasks = 0x4;   // basic-model materials: (flags & AND) | OR
constexpr uint32_t kCtrlConstantColor = 0x10;       // vertex colours replaced by the constant colour
constexpr uint32_t kCtrlAddConstantColor = 0x20;    // the constant colour added to vertex colours
constexpr uint32_t kCtrlChunkMaterialMasks = 0x800; // chunk-model materials: the masks apply
constexpr uint32_t kCtrlBlendOverride = 0x8000;     // the library's blend modes applied before a chunk model

// Stores the control flag word whole.
void hxSetControlFlags(uint32_t flags);
uint32_t hxGetControlFlags();

// The material-attribute AND and OR masks.
void hxSetMaterialAttrMask(uint32_t andMask, uint32_t orMask);
uint32_t hxGetMaterialAndMask();
uint32_t hxGetMaterialOrMask();

// The constant material colour from four floats alpha, red, green, blue; null is ignored.
void hxSetMaterialColor(const float* argb);

// The constant material colour, four floats alpha, red, green, blue.
const float* hxGetMaterialColor();
