// The shared explosion and its spark-streak debris, the shared sphere mesh of shock waves and shields,
// and the two light effects drawn towards the camera: the lens flare of a bright light and the glare of
// a headlight. Enemies, stage objects, bosses and mini-games call them; effects are fire-and-forget
// (no free task or sprite: nothing happens, nothing is reported). Random values come from the game
// generator; nothing reads the clock. Game thread only.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct TaskWork;

// Plays sound 25, then a level-6 task shows the flash sprite and throws three debris streaks a frame
// for about 18 frames. Returns the explosion's work, or null when no task was free (the sound still
// plays).
TaskWork* CreateExplosion(float x, float y, float z, float scale);
// CreateExplosion at the work's position.
void CreateExplosionAtWork(const TaskWork* source, float scale);

// A level-6 spark streak at the position with the velocity for 16 frames (the velocity keeps 0.975 of
// itself a frame and falls by 0.085; off screen it ages without moving). Nothing in in-stage state 16.
// The third argument changes nothing.
void CreateDebrisParticle(const VECTOR* position, const VECTOR* velocity, float unused);

// The shared unit sphere (8 bands of 16 vertices, 8 strips of 18): built by the first call.
void InitSphereMesh();
// Rewrites the texture coordinates from the base v (callers scroll it frame by frame; 16-bit wrap).
void SetSphereMeshUV(int16_t baseV);
// Moves the upper ring of every band toward its lower ring: 1 the full sphere, 0 every band flat.
void SetSphereMeshShape(float x);
// The material's diffuse alpha from a, clamped to 0..1.
void SetSphereMeshAlpha(float a);
// Queues the sphere under the current matrix and texture list; nothing while draws are skipped.
void DrawSphereMesh();
// The sphere's model and its material (tests and callers that read them back).
const MODEL* GetSphereMeshModel();

// The lens flare of a point light for the current camera; nothing when the light is behind the camera
// or draws are skipped. Fog, blend, material colour and the flare record are always put back.
void DrawLensFlare(const VECTOR* light);
// The flare of a directed light, brighter the more the light faces the camera (no base glow).
void DrawLensFlareDir(const VECTOR* light, const VECTOR* direction);

// The glare billboard of a headlight at the position whose unit direction is given; colour is {alpha,
// red, green, blue}. Facing away from the camera it is queued with alpha 0.
void DrawLightGlare(const VECTOR* light, const VECTOR* direction, float size, const float* colour);
