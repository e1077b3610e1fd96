// The effects of KESSIK's attacks: the jet flame under the boss and the lightning glow on its hands
// (made with the boss, steered by state setters), and fire-and-forget spark streaks, smoke puffs, impact
// and explosion sprites scattered round a point, light rays and the landing shockwave ring. Game thread
// only; random numbers from the game generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

enum : int32_t { KessikJetSlowIn = 1, KessikJetFastIn = 2, KessikJetOut = 3 };
enum : int32_t { KessikGlowIn = 1, KessikGlowOut = 2 };

// From the boss's creation: the jet flame at the boss position, the glow, full lightning alpha.
void CreateKessikAttachments(Task* boss);
void KessikDestroyAttachments();
void KessikSetJetState(int32_t state);
void KessikSetGlowState(int32_t state);
// Two points, left then right, one after the other.
void KessikSetGlowPoint(const VECTOR* points);
float KessikJetAlpha();

void KessikCreateSmoke(const VECTOR& position, float size);
void KessikPuffSmoke(const TaskWork* boss);
void KessikCreateImpact(const VECTOR& position, float spread);
void KessikCreateExplosion(const VECTOR& position, float spread, float size);
void KessikCreateLightRay(const VECTOR& position, float length, int32_t swayLimit);
Task* CreateKessikSpark(const VECTOR& position, float radius);
// The ring 15 in front of the boss (level 6), removed on its 36th frame; null when no task was free.
Task* CreateKessikShockwave(const TaskWork* boss);
// The ring's radius and its number of updates.
float KessikShockwaveRadius(const Task* wave);
