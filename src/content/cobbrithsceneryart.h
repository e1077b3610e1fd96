// The built-in models of level 12's ship scenery: lamps, ornaments, the drum, the propeller's action (100
// frames), the hatch, the four supports, the spark ornament's body and 16-frame spark sprite, and the
// chimney; and the cabin fixtures: two washroom signs, the hand dryer, the fence panel, the light glow and
// the animated and the blue lamps, the gate posts; and the act-1 land block in two parts with its own
// texture list (part B's root node is the block's land: its pos the land's offset from the block's
// position). Built once, kept for the process; no random numbers.
#pragma once

#include "lib3d/types.h"

struct SpriteRecord;

inline constexpr int32_t kPropellerFrames = 100;
inline constexpr int32_t kSparkFrames = 16;

enum CobbrithSceneryModel : int32_t {
    SceneryLamp,
    SceneryOrnament2,
    SceneryOrnament1,
    SceneryDrum,
    SceneryHatch,
    ScenerySupportA,
    ScenerySupportB,
    ScenerySupportC,
    ScenerySupportD,
    ScenerySparkBody,
    SceneryLight3,
    SceneryLight2,
    SceneryLight1,
    SceneryChimney,
    FixtureSign1,
    FixtureSign2,
    FixtureDryer,
    FixtureFence,
    FixtureGlow,
    FixtureGatePosts,
    SceneryModelCount
};

struct CobbrithSceneryArt {
    OBJECT* models[SceneryModelCount];
    ACTION* propeller;
    SpriteRecord* spark;
    ACTION* lamp4;
    ACTION* blueLamp;
    OBJECT* blockA;
    OBJECT* blockB;
    TEXLIST* blockTextures;
};
const CobbrithSceneryArt& GetCobbrithSceneryArt();
