// Garden drawing services the creature draws share: the creature's in-view test, the camera distance and
// heading, the collision-hit lookup by list and key, and the shader wrappers around body and part draws.
// Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// Hit lists and keys the creature code looks up.
inline constexpr int32_t kHitKindCreature = 1;
inline constexpr int32_t kHitKeyPlatform = 150;

// 1 when the point `height` above the task's position, widened by the radii, can touch the screen.
int32_t al_isinview(Task* task, float rx, float ry, float height);
int32_t al_isinview2(Task* task, float r, float height);
// Distance from the camera to the point 5 below the task's position.
float al_cameradist(const Task* task);
// The current camera's heading (16-bit units).
int32_t al_cameraheading();
// The partner task of the task's first hit whose partner shape carries that list and key, or null.
Task* al_findhit(Task* task, int32_t list, int32_t key);

void al_beginplain();
void al_endplain();
void al_drawobjectplain(OBJECT* object);
void al_drawmodelplain(CNK_MODEL* model);
// A tinted draw: code > 0 turns the tint on with the garden tint of that code for the draw.
// The shader colour of an egg colour code: 1..13 the tint; 14..26 the tint of code - 13 as the overlay;
// 41..53 the overlay of code - 40 alone (the tint switch off). Other codes change nothing.
void al_setcolorkind(int32_t code);
void al_drawobjectcolor(OBJECT* object, int32_t code);
void al_setbodyshader(int32_t envmap, int32_t tint, int32_t overlay);
void al_resetbodyshader();
// The garden's tint colour of code 1..13 (0 outside).
uint32_t al_tintcolour(int32_t code);
