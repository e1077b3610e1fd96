// Basic models (MODEL with MESHSET polygon sets and MATERIAL records): materials become device state,
// each polygon set is written into a vertex stream by one of the writers chosen by what the set carries
// (texture coordinates, corner colours, model normals) and its polygon kind, or drawn from its prepared
// buffer (vy/vy_meshcache.h). Trees are walked with the 3D library's matrix stack.
//
// hxDrawModelDirect (render/draw3d.h) reaches DrawModelNow through the selected draw back end.
// Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// BasicDrawState mode bits.
constexpr uint32_t kBasicEnvMatrixOn = 0x1;   // the environment texture matrix is on
constexpr uint32_t kBasicColourReplace = 0x2; // the constant colour replaces material colours
constexpr uint32_t kBasicColourAdd = 0x4;     // the constant colour is added to them
constexpr uint16_t kNoMaterial = 0x3FFF;

// MATERIAL attribute bits read here.
constexpr uint32_t kMatClampV = 1u << 15;
constexpr uint32_t kMatClampU = 1u << 16;
constexpr uint32_t kMatMirrorV = 1u << 17;
constexpr uint32_t kMatMirrorU = 1u << 18;
constexpr uint32_t kMatAlphaTest = 1u << 20;
constexpr uint32_t kMatTextured = 1u << 21;
constexpr uint32_t kMatEnvironment = 1u << 22;
constexpr uint32_t kMatNoLighting = 1u << 25;

// The routine the game installs to follow every material change (null: none).
using MaterialCallback = void (*)(const MATERIAL* material);
void SetMaterialCallback(MaterialCallback callback);

// Before a tree or model draw: tree base = current matrix, cull off, switches 0 and 1 off, and the
// constant-colour mode from the library's control flags (0x10 replace, 0x20 add when the colour is not 0).
void BeginBasicModelDraw();
// After it: the environment texture matrix off when it was on; the colour modes cleared.
void EndBasicModelDraw();

// Walks the node and its siblings with the matrix stack (flags: no translation, rotation, scaling,
// hidden, children skipped, rotation order), calling `routine` with each drawn node's model.
void DrawObjectTreeWith(OBJECT* node, void (*routine)(MODEL* model));

// One model: the meshsets in order, materials applied when the index changes, each set from its
// prepared buffer or through its writer; the whole model through DrawModelColorOverride while a
// constant-colour mode is on.
void DrawBasicModelDirect(MODEL* model);
// The same loop without the prepared buffers.
void DrawModelColorOverride(MODEL* model);

// hxDrawModelDirect's and hxDrawObjectDirect's bodies: begin, draw, end.
void DrawModelNow(MODEL* model);
void hxDrawObjectDirect(OBJECT* object);

// Material state: colours (by the constant-colour mode), specular and exponent, address modes, blend
// factors and texture for textured materials (else the texture is cleared and blending left alone),
// lighting, the environment matrix and the alpha mode.
void ApplyBasicMaterial(const MATERIAL* material);

// The constant material colour added to an ARGB word, channel by channel clamped to 0..1.
uint32_t AddConstantColor(uint32_t argb);

// A Direct3D blend factor (1 to 10) as the wrapper's blend code (factor - 1); 0 for anything else.
uint32_t BlendCodeToWrapper(uint32_t factor);

// The environment texture matrix on (texture matrix applied, coordinates from the normals) and off.
void EnableShaderTexMatrix();
void DisableShaderTexMatrix();

// The state the writers read: mode bits, the constant colour word, the colour written into uncoloured
// vertices and the material's own diffuse word.
uint32_t BasicDrawMode();
uint32_t BasicEffectiveDiffuse();
uint32_t BasicRawDiffuse();
void SetBasicRawDiffuse(uint32_t argb);

// The writer of one meshset into its vertex stream (also the buffer cache's vertex source): the number
// of vertices it needs and, given room for them, the vertices in the layout of `format` with the colour
// rules of the writers. Returns the format code (0 for n-sided polygon sets, which are not drawn).
uint32_t MeshsetVertexFormat(const MODEL* model, const MESHSET* meshset);
uint32_t MeshsetVertexCount(const MESHSET* meshset);
// `perCorner`: corner colours are used (else `colour` for every vertex).
void WriteMeshsetVertices(const MODEL* model, const MESHSET* meshset, uint8_t* out, uint32_t colour,
                          bool perCorner);
