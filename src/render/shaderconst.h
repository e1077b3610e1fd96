// Shader constant setters: every fixed-function setting the game and the 3D library make (lights,
// material colours, fog, alpha and palette modes, matrices, switches) lands in a numbered vertex- or
// pixel-shader register. The register map is fixed here and in the shader files; the Renderer's own
// setters are declared with the Renderer. Without a renderer these store what they can and send nothing.
#pragma once
#include <cstdint>

class RenderTexture;

// Register files of the device's constant operations.
constexpr uint32_t kVertexStage = 0;
constexpr uint32_t kPixelStage = 1;

// Store the byte in the renderer and send 1.0 or 0.0 to vertex 35 (lighting), vertex 18 (specular) or
// pixel 19.
void SetShaderFlag35(bool on);
void SetShaderFlag18(bool on);
void SetShaderFlag19(bool on);

// Send 1.0 or 0.0 to pixel 36, 38, 39 or 42; the four also steer the choice of shader program. While
// flag 39 is set, every shaded draw binds the override texture to pixel sampler 0.
void SetShaderFlag36(bool on);
void SetShaderFlag38(bool on);
void SetShaderFlag39(bool on);
void SetShaderFlag42(bool on);
bool ShaderFlag36();
bool ShaderFlag38();
bool ShaderFlag39();
bool ShaderFlag42();

// The texture flag 39 binds; a null argument keeps the one stored.
void SetShaderOverrideTexture(RenderTexture* texture);
// The texture of the environment and overlay path (the same override texture); null is ignored.
void SetShaderTexture(RenderTexture* texture);

// The integer as a float to vertex 12 (texture matrix applies) or 13 (texture coordinates from the
// environment mapping).
void SetShaderConst12(int32_t value);
void SetShaderConst13(int32_t value);

// The alpha mode to pixel 32: 0 blended with alpha test, 1 blended, 2 opaque.
void SetShaderValue32(int32_t mode);

// Stores switch byte `index` (0 to 3) and uploads all four switch bytes as floats to pixel 25.
void SetShaderSwitch25(int32_t index, uint8_t value);

// The colour (red, green, blue, alpha) / 255 to pixel 37.
void SetShaderColor37(uint32_t argb);

// Length of four floats, and their normalisation in place: returns the length; at most 2^-23 gives
// four zeros and 0.
float Vector4Length(const float* v);
float Vector4Normalize(float* v);
