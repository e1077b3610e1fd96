// The homing missiles of the first Q-407 battle (level 24): launched one at a time from the boss's
// launcher point, a missile turns toward player 1, follows his body height, and explodes on contact, on
// a wall, when shot down through a lock-on, when its 420 frames run out, or on the frame after the
// boss's defeat. Its record sits in the task's fourth work slot (velocity in words 0-2, life in word 3);
// the battle's missile count counts the live ones. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct CollisionInfo;

// The missile (level 3) at the point along the direction; a contact with the owner's collision never
// sets it off. Missile count +1. Null when no task or record could be had (nothing counted then).
Task* CreateQ407Missile(const VECTOR& point, const VECTOR& direction, const CollisionInfo* owner);
// Launches a missile from the boss's launcher 0 or 1, with sound 153; nothing without a boss.
void Q407FireMissile(int32_t launcher);
void Q407MissileExec(Task* task);
// The missile's frames left, or -1 for a task that is not a missile.
int32_t GetQ407MissileLife(const Task* task);
