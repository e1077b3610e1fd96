// What a garden creature sees: six lists of the objects inside its sight cone (player 1, other creatures,
// the garden objects of kind 3, of kinds 4 and 5, and of kind 6; the sixth is only cleared), filled before
// each decision, and the nearest entry of each.
#pragma once
#include <cstdint>

struct Task;
struct GardenSlot;

struct SightEntry {
    int16_t words[4]; // -1 when cleared
    float dist;       // 100000 when cleared
    int32_t seen;
    int32_t spare[2];
    GardenSlot* slot; // null for the player
};

inline constexpr int32_t kSightEntries = 32;
inline constexpr int32_t kSightLists = 6;

struct SightList {
    int16_t count;
    int32_t found;
    int32_t spare[2];
    float nearestDist;
    int16_t nearestIndex;
    SightEntry entries[kSightEntries];
};

enum : int32_t {
    kSightPlayer = 0,
    kSightCreatures = 1,
    kSightObjects3 = 2,
    kSightObjects45 = 3,
    kSightObjects6 = 4,
    kSightSpare = 5,
};

struct PomiSight {
    float sightRange;
    int32_t sightFullAngle;
    int32_t sightHalfAngle;
    float hearRange;
    float hearRange2;
    SightList lists[kSightLists];
};

void al_initsight(Task* task);
void al_clearsight(Task* task);
// Clears the lists and fills them; 1 when the player, a creature or a kind-3 object is in sight.
int32_t al_updatesight(Task* task);
int32_t al_lookplayer(Task* task);
int32_t al_lookcreatures(Task* task);
int32_t al_lookobjects3(Task* task);
int32_t al_lookobjects45(Task* task);
int32_t al_lookobjects6(Task* task);

SightEntry* al_getseenplayerentry(Task* task);
Task* al_getseenplayer(Task* task);
SightEntry* al_getnearestobject3(Task* task);
Task* al_getnearestobject3task(Task* task);
SightEntry* al_getnearestobject45(Task* task);
SightEntry* al_getnearestobject6(Task* task);
Task* al_getnearestobject6task(Task* task);
