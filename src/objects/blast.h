// Blast explosions: one animated blast sequence at the spot plus a shower of 20 debris particles from a
// shared pool of 40, so that many explosions cost no new tasks. The pool lives between SetUpBlastEffects
// and ReleaseBlastEffects (character 6's creation and destructor); without it an explosion shows only
// its blast. Random numbers come from the game generator; game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kBlastDebrisCapacity = 40;
inline constexpr int32_t kBlastDebrisPerExplosion = 20;

// Binds the blast's sprite parts to its texture list and makes the debris pool (once: a second call
// keeps the pool it has).
void SetUpBlastEffects();
void SetUpBlastDebrisPool();
// Frees the pool when there is one.
void ReleaseBlastEffects();
void ReleaseBlastDebrisPool();
// The blast sequence task at the position (null when no task is free), then its debris.
Task* CreateBlastExplosion(const VECTOR* position, float scale);
// 20 debris particles with random velocities (each component -2..2) and sizes (0..15); a full pool
// takes fewer, a missing one none.
void AddBlastDebris(const VECTOR* position, float scale);
// The pool task, or null (also after a task pool reset, which takes the pool with it).
Task* GetBlastDebrisPool();
