// Shader constant setters that the 3D library calls.
#pragma once
#include <cstdint>

// Stores switch byte `index` (0 to 3) and uploads all four switch bytes to the shaders.
void SetShaderSwitch25(int32_t index, uint8_t value);
