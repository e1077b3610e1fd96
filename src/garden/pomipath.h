// Settling a creature's height after it moved: the stage's land, a height profile, or a course path of
// two rails (the creature race); the water level of the garden; the path follower. Game thread only.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;

// Ground modes.
enum : uint16_t {
    kGroundByLand = 0,
    kGroundByProfile = 1,
    kGroundByPath = 2,
};

// Path flags of the creature work.
enum : uint32_t {
    kPathOffSegment = 0x1,
    kPathClampToRails = 0x40,
    kPathAlsoLand = 0x80,
    kPathAimAhead = 0x8000,
    kPathAimSegmentEnd = 0x10000,
};

// The water level of the current garden stage (-10000 where none).
float al_waterlevel();
void al_groundcheck(Task* task);
int32_t al_creatureground(Task* task);
// The height profile in use (samples of 14 bits, height v x 0.04 - 100); null: none (height -100).
void al_setheightprofile(const uint16_t* samples, int32_t count);
// The profile's height at (x, z) into out[1] (out holds three floats).
void al_heightprofile(float x, float z, float* out);
int32_t al_pathfollow(Task* task);
void al_trianglenormal(const VECTOR* a, const VECTOR* b, const VECTOR* c, VECTOR* out);
// The garden-wide course path number (0..9).
void al_setcoursepath(int32_t n);
int32_t al_getcoursepath();
