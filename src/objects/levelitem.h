// The upgrade items ("O LevelItem"): each playable character finds his or her own in the hub fields, and
// character 7 finds lure upgrades in a few places. A placement shows the item meant for the current
// character and field (or nothing); touching it walks the player to it, raises three rings, sets the
// upgrade bit, plays the item's cutscene (or, for a lure, shows a notice), sets its story flag and saves.
// Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kLevelItemCount = 18;
// Items below this have a story flag, a cutscene and an upgrade bit; the rest are character 7's lures.
inline constexpr int32_t kFirstLureItem = 13;

// Record flags.
enum : uint32_t {
    LevelItemModelShown = 0x1,
    LevelItemChildrenRun = 0x2,
    LevelItemLookedAt = 0x4,
};

// One of the four sprites that circle the sprite-drawn item.
struct LevelItemOrbit {
    int32_t angleX, angleY, spare0;
    int32_t turnX, turnY, spare1;
    float frame, frameSpeed;
};

struct LevelItemRecord {
    uint32_t flags;
    int32_t item;    // the item shown
    int32_t counter; // frames since the pickup
    float ringPhase[3];
    float ringAlpha[3]; // -1 invisible .. 0 opaque
    VECTOR position;    // the item model's (10 above the base while waiting)
    ANGLE3 angles;
    int32_t endState, endCounter;
    LevelItemOrbit orbits[4];
};

// Loader and exec (task flags 15, level 3): mode 0 set-up, 1 waiting, 2 collected, 3 end timing, 4 idle,
// 5 and above removal. Display DisplayLevelItem; destructor TaskFreeWork4Data.
void ObjectLevelItem(Task* task);
void DisplayLevelItem(Task* task);

// The item's record (the first word of its fourth work record), or null.
LevelItemRecord* GetLevelItemRecord(Task* task);

// The item a placement of `item` shows for the character in the level, or -1 when the placement is
// removed (not this character's, already collected, or nothing to show). Reads the story flags and sets
// the lure count for lure items.
int32_t ResolveLevelItem(int32_t item, int32_t character, int32_t level);

// The lure count: 1 + the lure upgrades found, numbering the lure item shown.
int32_t GetLureCount();

// The message the lure notice shows, in the text language (0-5), as a null-ended page list.
const char* const* GetLureNoticePages(int32_t language);
