// The ripples of level 1's act 0 sea: a list of up to 30 expanding rings kept in the level work block,
// which give the sea height anywhere. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

// The ripple task's words (its third work record).
enum : int32_t { RippleWordCount = 0, RippleWordOriginX = 1, RippleWordOriginZ = 2, RippleWordSeaHeight = 3 };

// One wavelength of a ring in distance units: radius and width are given in wavelengths.
inline constexpr float kRippleWavelength = 65536.0f / 150.0f;
inline constexpr int32_t kRippleLife = 200;
inline constexpr float kSeaRestHeight = -1.5f;

// The ripple task (flags 6, level 6, created by act 0's set-up): the first exec clears the list and the
// mesh and installs the exec and display. Each frame it destroys itself outside act 0 (the frame still
// runs), moves the mesh origin toward player 0 in steps of 25, rebuilds the mesh heights from the
// ripples, removes the spent ones and draws. The display raises the sea overlay while ripples are listed
// (it sinks back to -1.5 by 0.1 a frame) and queues it with the mesh.
void InitSeaRippleTask(Task* task);
void SeaRippleExec(Task* task);
void DrawSeaRipples(Task* task);
// One frame of a ripple entry (x, z, amplitude, radius, width, life): grows, adds its ring to the mesh
// (the inner square left out once it is a ring), fades and ages.
void UpdateRipple(float* ripple);
// Adds the ripple's ring term to every mesh point in the rectangle (mesh coordinates x0, z0, x1, z1).
void ApplyRippleToMesh(const float* ripple, const float* rectangle);

// Appends a ripple at (x, z) to the task's list (radius and width in wavelengths, life 200 frames);
// nothing when 30 are listed or the task has no work.
void AddRippleEntry(Task* task, float x, float z, float radius, float width, float amplitude);
// The sea height at (x, z): -1.5 plus each ring holding the point; 0 when the task has no work.
float GetRippleHeightAt(const Task* task, float x, float z);
