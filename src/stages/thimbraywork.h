// Level 2, the valley of strong winds: the level work block its objects share. The block is the same
// storage as level 1's (stages/levelstate.h resets it at each stage start, as the view of the level being
// entered). Game thread only.
#pragma once
#include <cstdint>

#include "content/thimbray.h"
#include "lib3d/types.h"

inline constexpr int32_t kThimbrayBreakIds = 64;

struct ThimbrayLevelWork {
    int32_t fogBrightness = 255;         // 1..255, the factor on act 0's fog colour
    uint8_t gravityWatch = 0;            // 1 while player 0 is between act 2's two spheres
    int32_t whirlwindDone = 0;           // 1 once the whirlwind has carried player 0 for more than 300 frames
    VECTOR* whirlwindPosition = nullptr; // the live whirlwind's position, or null
    int32_t whirlwindRumble = 0;         // frames since the whirlwind's last pad rumble
    float whirlwindLift = 0.0f;          // the extra height of player 0 while being pulled in
    float gemShine[3] = {};
    float gemShineScale[2] = {};
    OBJECT* gemShineModels[2] = {};
    int32_t broken[kThimbrayBreakIds] = {}; // per break id: 1 once a cube with that id has broken
};
extern ThimbrayLevelWork& ThimbrayWork;

// The broken flag of the break id (1 once a breakable cube with that id has broken), or null for an id
// outside the table (layout values are not trusted).
int32_t* GetThimbrayBrokenFlag(int32_t id);
