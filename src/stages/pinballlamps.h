// The first table's show pieces: the two ring fountains that spray 50 sparks when a reward sets their bit
// and the ball is on the felt, the 19 status lamps that pulse while the table bits they show are set, and
// the three turning rollers (their land turns with them). Sparks draw on the game's generator; no clock.
// Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kFountainSparks = 50;
inline constexpr int32_t kFountainSound = 28;
inline constexpr int32_t kStatusLamps = 19;

// The loaders of "HoudaiL", "HoudaiR", "AkaAoMido", "RollUpR", "RollUpL" and "RollDownL".
void LoadFountainL(Task* task);
void LoadFountainR(Task* task);
void LoadStatusLamps(Task* task);
void LoadRollerUpR(Task* task);
void LoadRollerUpL(Task* task);
void LoadRollerDownL(Task* task);

// A status lamp's place on the table and whether it shows now; its phase.
struct StatusLampPlace {
    VECTOR position;
    float scaleX, scaleZ;
    int32_t angleY;
    int32_t phase;
};
extern const StatusLampPlace StatusLampPlaces[kStatusLamps];
// The lamp child n of "AkaAoMido": lit this frame, and its phase.
Task* StatusLamp(Task* lamps, int32_t n);
bool StatusLampLit(const Task* lamp);
int32_t StatusLampPhase(const Task* lamp);
// The sparks a fountain runs now.
int32_t FountainSparkCount(const Task* fountain);
