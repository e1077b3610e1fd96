// The built-in look and land of the BREMMOCK battle (level 21): the walking machine's body of 35 nodes
// with its ten motions, the turret, mortar, flame-thrower and cockpit, the sky, the explosion flash with
// its eight texture frames, the explosive tank and its six pieces, the stomp's wave and ring, the mortar
// shell and the bomb, the sprite records of the leg glow, the fireballs and the mortar fire, and the
// yard's decoration with its ten chase lights; and the closed yard itself: a walled floor at -1.36 over
// x -537..-350, z 910..1500, with the layout that places the decoration. Linked data: made on the first
// request and kept for the process. Deterministic.
#pragma once
#include <cstdint>
#include <string>

#include "collision/landtable.h"
#include "lib3d/types.h"

inline constexpr int32_t kBremmockLevel = 21;
inline constexpr int32_t kBremmockArtMotions = 10;
inline constexpr int32_t kBremmockArtNodes = 35;
inline constexpr int32_t kBremmockLegCount = 4;
// The root node of each leg's sub-tree in the body (depth first); its child is the hip, then the knee.
inline constexpr int32_t kBremmockLegRoots[kBremmockLegCount] = {5, 13, 21, 29};
inline constexpr int32_t kBremmockFlashFrames = 8;
inline constexpr int32_t kBremmockTankPieces = 6;
inline constexpr int32_t kBremmockLights = 10;
inline constexpr int32_t kBremmockScrolls = 3;
inline constexpr int32_t kBremmockDecorTrees = 3;
inline constexpr int32_t kBremmockGlowFrames = 3;
inline constexpr int32_t kBremmockFireballFrames = 16;
// Frames of the walk motions (footfalls at 12 and 37).
inline constexpr int32_t kBremmockWalkFrames = 48;
inline constexpr float kBremmockFloorHeight = -1.36f;
inline constexpr float kBremmockYardX0 = -537.0f, kBremmockYardX1 = -350.0f;
inline constexpr float kBremmockYardZ0 = 910.0f, kBremmockYardZ1 = 1500.0f;
// The player starts at the low-z end of the yard, facing the machine.
inline constexpr VECTOR kBremmockPlayerStart{-443.0f, kBremmockFloorHeight, 1000.0f};
inline constexpr int32_t kBremmockPlayerStartAngle = 0x4000;
inline constexpr VECTOR kBremmockDecorPosition{-443.0f, 40.0f, 1495.0f};

struct ObjectList;
struct UvScrollRecord;
struct SpriteRecord;

struct BremmockArt {
    OBJECT* body = nullptr;
    ACTION* motions[kBremmockArtMotions] = {};
    OBJECT* legTrees[kBremmockLegCount] = {}; // the leg sub-tree roots inside the body
    OBJECT* turret = nullptr;
    OBJECT* mortar = nullptr;
    OBJECT* flamer = nullptr;
    OBJECT* cockpit = nullptr;
    OBJECT* sky = nullptr;
    OBJECT* flash = nullptr;
    OBJECT* tank = nullptr;
    OBJECT* tankPieces[kBremmockTankPieces] = {};
    OBJECT* wave = nullptr;
    OBJECT* shell = nullptr;
    OBJECT* bomb = nullptr;
    OBJECT* decor = nullptr;                        // the main decoration model
    OBJECT* decorTrees[kBremmockDecorTrees] = {};   // drawn at the same place after it
    OBJECT* lights = nullptr;                       // base model whose child chain holds the ten lights
    UvScrollRecord* scrolls[kBremmockScrolls] = {}; // 0 and 1 advance in the still mode, 2 always
    VECTOR decorOffset{0.0f, 0.0f, 0.0f};           // the main model's own origin offset
    uint32_t ringColours[4] = {};                   // the stomp ring's corner colours (ARGB, 0..32 each)
    TEXLIST* bossList = nullptr;
    TEXLIST* skyList = nullptr;
    TEXLIST* flashList = nullptr;
    TEXLIST* tankList = nullptr;
    TEXLIST* pieceList = nullptr;
    TEXLIST* effectList = nullptr;
    TEXLIST* decorList = nullptr;
    SpriteRecord* glowSprite = nullptr;     // three frames
    SpriteRecord* fireballSprite = nullptr; // sixteen frames
    SpriteRecord* fireSprite = nullptr;     // the mortar fire, eight frames
};

// Never null.
const BremmockArt* GetBremmockArt();

// The yard of act 0: the floor in tiles within the land probes' reach and its four walls, solid and
// drawn. Never null.
LANDTABLE* BuildBremmockLand();

// The object list of act 0 (the decoration "O KAZARI").
const ObjectList* GetBremmockObjectList();

// Writes the level's layout ("jvu2", placing the decoration) into the data folder (the battle reads the
// shared camera layout); false on a write error.
bool WriteBremmockLayouts(const std::string& folder);
