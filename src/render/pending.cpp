// Temporary bodies until the renderer is built: draws nothing.
#include "render/modeldraw.h"
#include "render/shaderconst.h"

void RenderSetWorldMatrix(const MATRIX*) {}
void RenderChunkModel(int32_t*, int16_t*) {}
void CustomModelDraw(CNK_MODEL*) {}
void CustomTreeDrawBegin() {}
void CustomTreeDrawEnd() {}
void SetShaderSwitch25(int32_t, uint8_t) {}
