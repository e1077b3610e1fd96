// The ambient particle field: a box of particles that always surrounds the camera. Each particle keeps a
// fixed place in a pattern of 800 x 200 x 800 that repeats in every direction and scrolls with the
// field's origin, so the camera seems to move through an endless cloud; particles fade in with their
// distance from the camera, fade out toward the box's edge and shimmer. The form-6 battle, the hub
// fields and one event object keep fields of their own and run them through these routines: every
// frame a field is used, FollowCamera, then Update, then Draw.
//
// The camera position is that of the camera task's work (CameraTaskWork); without a camera task the
// routines leave the field as it is. Particles are scattered with the game generator (host::rand), never
// the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct SpriteRecord;

struct AmbientParticle {
    VECTOR base;   // place in the pattern: x and z in -400..400, y in -100..100
    VECTOR world;  // world position, every update
    float size;    // 1.0 to 1.2
    int32_t kind;  // sprite frame 0 to 2
    int32_t spin;  // fixed sprite rotation
    float alpha;   // every update
    int32_t phase; // shimmer phase, +1024 per update
};

struct AmbientField {
    VECTOR origin; // where the pattern is anchored; moving it scrolls the particles
    VECTOR offset; // origin minus camera position, wrapped into 0..800, 0..200, 0..800
    VECTOR box;    // wrap size per axis
    AmbientParticle* particles;
    int32_t count; // particles updated and drawn (at most the array's length)
    float opacity; // multiplies every alpha; below 0.01 nothing is drawn
};

// The particles every field holds room for: AmbientFieldInit fills this many whatever the count.
inline constexpr int32_t kAmbientFieldParticles = 50;

// The sprite the particles are drawn with: three frames of 64 x 64 on textures 6, 7 and 8 of its
// texture list, which the field's owner sets (the form-6 battle: its backdrop list).
extern SpriteRecord AmbientFieldSprite;

// Scatters the first 50 particles at random (base, size, kind, spin; phase := spin). Nothing for a
// field without particles.
void AmbientFieldInit(AmbientField* field);

// offset := origin - camera position wrapped per axis into [0, 800) for x and z and [0, 200) for y.
void AmbientFieldFollowCamera(AmbientField* field);

// Every counted particle: its place in the box around the camera, its world position and its alpha by
// its distance from the camera (0 below 40, rising to 1 at 80, 1 to 200, falling to 0 at 400) times
// |sin(phase)|; phase += 1024.
void AmbientFieldUpdate(AmbientField* field);

// Queues the visible particles as late sprites (blend 8 and 10, white at alpha x opacity); nothing while
// logic steps of the display frame are pending or while the opacity is below 0.01.
void AmbientFieldDraw(AmbientField* field);
