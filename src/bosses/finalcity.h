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

// The objects' modes (their work's mode byte): every family sets up in its first frame and then
// stands; a breakable or a building that is struck lies broken until it is removed.
enum : uint8_t { kNyru7ObjectLoad = 0, kNyru7ObjectStanding = 1, kNyru7ObjectBroken = 2 };
// A piece of debris flies until it drops into the water.
enum : uint8_t { kNyru7DebrisStart = 0, kNyru7DebrisFly = 1, kNyru7DebrisSplashed = 2 };
// A splash's first layer rises and holds, sinks while the second rises, then the second sinks.
enum : uint8_t {
    kNyru7SplashLayerStart = 0,
    kNyru7SplashLayerRise = 1,
    kNyru7SplashLayerHold = 2,
    kNyru7SplashLayerSwap = 3,
    kNyru7SplashLayerSink = 4,
};
// A tentacle waits for player 0, fades in, rises through its poses and fades out to wait again.
enum : uint8_t {
    kNyru7TentacleStart = 0,
    kNyru7TentacleWait = 1,
    kNyru7TentacleFadeIn = 2,
    kNyru7TentacleRise = 3,
    kNyru7TentacleFadeOut = 4,
};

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
