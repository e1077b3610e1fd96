// The flooded city's objects of the final battle (level 19): the object list, the wrecked cars and
// walls that break into debris when hit, the buildings that collapse, the road slabs the player runs
// on, the street props, the water splash several parts of the battle make, the waterfalls, the water
// tentacles and the acceleration panels that give the player the speed for a launch.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct ObjectList;
struct Task;

// The object list of level 19 act 0.
const ObjectList* GetNyru7ObjectList();

// The family execs; the object list's loaders set the kind and call them.
void Nyru7BreakableExec(Task* task);
void Nyru7PropExec(Task* task);
void Nyru7RoadExec(Task* task);
void Nyru7BuildingExec(Task* task);
void Nyru7FallExec(Task* task);
void Nyru7TentacleExec(Task* task);
void Nyru7AxelPanelExec(Task* task);

// A water splash at (x, 0, z); null when no task was free.
Task* Nyru7SplashCreate(const VECTOR& at);

// The panel's acceleration and no-input time from its SET scale: each +10 and +60, none below 0,
// the time at most kNyru7PanelMaxFrames (a layout cannot lock the player for longer).
inline constexpr float kNyru7PanelMaxFrames = 600.0f;
float Nyru7PanelAcceleration(float scaleX);
float Nyru7PanelDisableTime(float scaleY);
