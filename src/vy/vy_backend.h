// The 3D back end's shared state: the transforms that turn the 3D library's view-relative current matrix
// into the device's world, view and projection, the default lights, the states around 2D and 3D
// primitive draws, and the set-up and shut-down of the whole back end (GraphicsInit and
// ShutdownRenderer, declared in render/GraphicsSetup.h; RenderSetWorldMatrix in render/modeldraw.h).
//
// Matrices are row-vector 4 x 4 (a point is (x, y, z, 1) times the matrix). The library's current matrix
// is model x view, so the world part of a draw is current x inverse(view).
// Game thread only; nothing here reads the clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"
#include "render/Renderer.h"

// Math used by the back end and a few game routines ----------------------------------------------------

void MatrixIdentity(MATRIX* out);
// Left-handed perspective with the field of view along y: the standard Direct3D form.
void MatrixPerspectiveFov(MATRIX* out, float fovY, float aspect, float nearZ, float farZ);
// out = inverse(m); a singular matrix gives the identity (false).
bool MatrixInverse(MATRIX* out, const MATRIX* m);
// out = a x b (out may be a or b).
void MatrixMultiply(MATRIX* out, const MATRIX* a, const MATRIX* b);
float Vector3Length(const VECTOR* v);
float Vector3LengthSquared(const VECTOR* v);
// In place; a length of at most 2^-23 gives (0, 0, 0).
void Vector3Normalize(VECTOR* v);
void Vector3NormalizeCopy(VECTOR* out, const VECTOR* v);
// The point through world, view and projection, divided by w unless w is 0, placed in the viewport:
// x = vx + (x + 1) / 2 x width, y = vy + (1 - y) / 2 x height, depth = min + z x (max - min).
void ProjectToViewport(VECTOR* out, const VECTOR* point, const ViewportRecord* viewport,
                       const MATRIX* projection, const MATRIX* view, const MATRIX* world);
// The same with world x view x projection multiplied out already (as ProjectToViewport multiplies it).
void ProjectThroughMatrix(VECTOR* out, const VECTOR* point, const ViewportRecord* viewport,
                          const MATRIX* worldViewProjection);
// The address of one element (the library's near/far clip patches the projection through it).
float* MatrixElementPtr(MATRIX* m, int32_t row, int32_t column);

// Transforms -----------------------------------------------------------------------------------------

// SetPerspectiveProjection (render/draw3d.h) is built here: aspect from the back end's viewport,
// fovY = 2 atan(tan(fovX / 2) / aspect), the projection mirror-Y x perspective (fovY, aspect, 1.0, far)
// sent to the renderer (the near plane is always 1.0), then the view from the current matrix.
// The current matrix becomes the device's view; its inverse is kept.
void SetViewFromCurrentMatrix();
// Before a model's vertices are produced: model world = current x inverse(view), weight-relative =
// current x inverse(tree base).
void ComputeModelMatrices();
// The model world, or the identity, as the device's world transform (a draw that sets the model world
// sets the identity again when it ends).
void SetModelWorldMatrix();
void SetIdentityWorldMatrix();

// The back end's matrices, for the chunk decoder and the tests.
const MATRIX& BackendProjection();
MATRIX* BackendProjectionPtr();
const MATRIX& BackendViewMatrix();
const MATRIX& BackendViewInverse();
const MATRIX& BackendModelWorld();
const MATRIX& BackendWeightRelative();
const MATRIX& BackendTreeBaseWorld();
const ViewportRecord& BackendViewport();
// The viewport the projection and the screen-space depth use (GraphicsInit reads the renderer's).
void SetBackendViewport(const ViewportRecord& viewport);

// Render states around primitive draws ---------------------------------------------------------------

// Cull off, lighting off, switch 1 := 0, sampler filters point while PointFilter2D is set, else linear.
void BeginBackend2DDraw();
// Sampler filters back to linear.
void EndBackend2DDraw();
// Cull off, lighting off, switch 1 := 0.
void Begin3DPrimitiveDraw();
// The device wrapper's cull state (also kept in the draw entry points' state words).
void SetBackendCullMode(CullMode mode);
// A blend factor pair as the wrapper's codes (render states 8 and 9).
void SetBackendBlend(uint32_t source, uint32_t destination);
// A sampler setting of the renderer (1 U, 2 V address; 5-7 filters).
void SetBackendSampler(uint32_t type, uint32_t value);

// A byte of the game's draw settings: 2D draws that want crisp pixels set it around the draw.
extern uint8_t PointFilter2D;

// The library's constant material colour (alpha, red, green, blue floats) as ARGB, each x 255 truncated.
uint32_t ConstantMaterialArgb();

// The colour of the sprite draws.
void SetSpriteColor(uint32_t argb);
uint32_t GetSpriteColor();

// Sets up the default lights: light 0 directional white along +x, lights 1-4 point lights, off; the
// ambient colour 0xFF888888; lighting on.
void InitDefaultLights();

// The device's default render states (depth writing on, no alpha test or blending, the four switches
// on, specular off, Gouraud shading).
void SetDefaultRenderStates();
