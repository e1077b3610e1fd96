// Footprints in the sand of level 1: one task per player keeps the last 100 prints in a ring, places a
// print each time a foot lifts off sandy ground (surface bit 0x100000) and draws them all every frame,
// the older ones fainter. Game thread only; the only random draw is the prints' small height jitter.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kFootprintRing = 100;

struct Footprint {
    VECTOR position = {};
    int32_t angleX = 0, angleY = 0, angleZ = 0;
    MODEL* model = nullptr;
};

// The task's print buffer (game heap, freed by the destructor).
struct FootprintBuffer {
    Footprint prints[kFootprintRing];
    int32_t start;                       // ring index of the oldest print
    int32_t count;                       // prints held, 0-100
    VECTOR previousFootA, previousFootB; // last frame's foot points (player-local)
    VECTOR lastPrintPlayer;              // the player's position when the last print was placed
};

// The footprint task of a player (task level 3), as each act's set-up makes it for player 0.
Task* CreateFootprintTask(int32_t player);

// The first exec (and the "O ASIATO" loader): the player number is the first placement parameter; a
// number outside 0-7 deletes the task, a player not there yet is waited for. Then the buffer, the kind
// by the player's character and the exec, display and destructor.
void InitFootprints(Task* task);
void FootprintExec(Task* task);
void DrawFootprints(Task* task);
// Destructor: frees the block held in the task's main work.
void FreeMainWorkBlock(Task* task);

// The two foot points of a player on the ground in the world (out[0], out[1]) and the print angles, with
// the kind's offset.
void GetFootPose(VECTOR* feet, ANGLE3* angles, int32_t player, const VECTOR* offset);
// Adds a print at the ground under the point when that ground is sand, on the ground's slope.
void PlaceFootprint(Task* task, const VECTOR* point, const ANGLE3* angles, MODEL* model);
// Adds a print to the ring; the 101st overwrites the oldest.
void AddFootprint(Task* task, const VECTOR* point, const ANGLE3* angles, MODEL* model);

// The task's prints, null before its buffer exists.
const FootprintBuffer* GetFootprints(const Task* task);
// The alpha the print `age` places behind the newest (0) is drawn with.
float FootprintAlpha(int32_t age);
