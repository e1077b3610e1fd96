// The built-in look of the gaming hall's decorations and small life: the six hanging decorations, the
// three spinning signboards with their flip-books, the UV-picture and moving signs, the two transfer signs
// (a descriptor each), the four signal lamps, the light-turning ball, the giant coin, the crystal and the
// gear; the lower area's terrain texture sequence and the hall's switched land; the fly and drop sprites;
// the four walking figures with their walking motions and debris templates.
// Linked data: built on the first request, kept for the process; no random numbers.
#pragma once
#include <cstdint>

#include "lib3d/types.h"
#include "stages/lumbriodebris.h"

struct CollisionShape;
struct SpriteRecord;
struct TexSwapEntry;
struct UvFrameEntry;
struct UvScrollEntry;

inline constexpr int32_t kLumbrioDecorations = 6; // "O KAZB" to "O KAZG"
inline constexpr int32_t kLumbrioSigns = 3;       // "O NEON K", "O SLOTKAN", "O CARDKAN"
inline constexpr int32_t kSignPictures = 3;
inline constexpr int32_t kSignEntries[kLumbrioSigns] = {13, 3, 3}; // entries a picture
inline constexpr int32_t kKbsEntries = 3, kKbcEntries = 2;
inline constexpr int32_t kSignalLamps = 4; // blue, green, red, yellow
inline constexpr int32_t kTransferSigns = 2;
inline constexpr int32_t kTerrainPictures = 14, kTerrainEntries = 3;
inline constexpr int32_t kWalkingFigures = 4; // "O KAIZS", "O KAIZC", "O KAIZB", "O KAIZA"
inline constexpr int32_t kDropSplashPictures = 8;

// A transfer sign ("O TENSS", "O TENSC").
struct TransferSignArt {
    OBJECT* root;
    float viewRadius;
    UvFrameEntry* frames; // perPicture x 3
    int32_t perPicture;
    UvScrollEntry* scroll;
    int32_t scrollCount;
    const CollisionShape* shapes;
    int32_t shapeCount;
};

struct WalkingFigureArt {
    OBJECT* model;
    ACTION* walk;
    DebrisTemplate debris;
};

struct LumbrioDecorArt {
    OBJECT* decorations[kLumbrioDecorations];
    // Each sign: the base (its polygon sets carry the flip-book), its sibling the mid part, whose sibling
    // is the high part; the parts are placed by their nodes.
    OBJECT* signs[kLumbrioSigns];
    UvFrameEntry* signFrames[kLumbrioSigns];
    OBJECT* kbs;
    UvFrameEntry* kbsFrames; // 3 x 3, v; u; u
    ACTION* kbc;
    UvFrameEntry* kbcFrames; // 3 x 2, u
    TransferSignArt transfer[kTransferSigns];
    ACTION* signalLamps[kSignalLamps];
    OBJECT* ball;
    MODEL* giantCoin;
    MODEL* crystal;
    OBJECT* gear;
    // The lower area's animated floor: its land node, 14 pictures of 3 swap entries, the picture sequence
    // (ending with -1); and the null-terminated list of the hall's land models that are switched.
    OBJECT* terrainLand;
    TexSwapEntry* terrainSwaps;
    const int8_t* terrainSequence;
    OBJECT* const* switchedLand;
    SpriteRecord* fly;  // pictures 0 and 1 (the wings)
    SpriteRecord* drop; // picture 0 falling, 1-8 the splash
    WalkingFigureArt figures[kWalkingFigures];
};
const LumbrioDecorArt& GetLumbrioDecorArt();
