// The built-in look and land of the OKKAVAN battle (level 22): the machine of 51 nodes (side anchors 10
// and 11, tail root 47, rear 48, front 50) with its motions "BACKOPEN" (and its shape motion),
// "FRONTOPEN" and "HADOU", the disc, the three tail segment kinds with the spiked one's glow shell, the
// cockpit with its pilot motion, the two floor tile kinds (drawn, collision and breakable models), the
// energy ring with its twelve UV words, the laser, flash and energy column models, the battle's sprites
// and its two texture lists "jvu3mdl" and "jvu3spr"; and the level's land "jvu3chikei", scenery far
// below over the void (the floor is the tiles). Made on the first request and kept. Deterministic.
#pragma once
#include <cstdint>

#include "collision/landtable.h"
#include "lib3d/types.h"

struct SpriteRecord;

inline constexpr int32_t kOkkavanArtBossNodes = 51;
inline constexpr int32_t kOkkavanArtCockpitNodes = 15;
inline constexpr int32_t kOkkavanArtDiscNodes = 5;
inline constexpr int32_t kOkkavanArtModelTextures = 75;
inline constexpr int32_t kOkkavanArtSpriteTextures = 35;
// The battle's two texture archives, which level 22's row loads.
inline constexpr char kOkkavanModelArchive[] = "jvu3mdl";
inline constexpr char kOkkavanSpriteArchive[] = "jvu3spr";
inline constexpr int32_t kOkkavanArtRingUvs = 12;
inline constexpr int32_t kOkkavanArtColumnUvs = 58;
// Player 1 starts on tile 3 of the left strip, facing +z.
inline constexpr VECTOR kOkkavanPlayerStart{-260.0f, 0.0f, -60.0f};
inline constexpr int32_t kOkkavanPlayerStartAngle = 0x4000;

enum : int32_t { OkkavanTilePlain = 0, OkkavanTileEnd = 1, OkkavanTileKinds = 2 };
enum : int32_t { OkkavanMotionBackOpen = 0, OkkavanMotionFrontOpen = 1, OkkavanMotionHadou = 2 };
inline constexpr int32_t kOkkavanArtMotions = 3;

struct OkkavanArt {
    OBJECT* boss = nullptr;
    MOTION* motions[kOkkavanArtMotions] = {};
    MOTION* backOpenShape = nullptr;
    const char* motionNames[kOkkavanArtMotions] = {};
    OBJECT* disc = nullptr;
    OBJECT* tailPlain = nullptr;
    OBJECT* tailSpike = nullptr;
    OBJECT* tailGlow = nullptr;
    OBJECT* tailEnd = nullptr;
    OBJECT* cockpit = nullptr;
    MOTION* cockpitMotion = nullptr;
    OBJECT* tileDrawn[OkkavanTileKinds] = {};
    OBJECT* tileCollision[OkkavanTileKinds] = {};
    OBJECT* tileBreak[OkkavanTileKinds] = {}; // nodes 1 to 4 are the pieces
    OBJECT* ring = nullptr;
    MESHSET_UV* ringUvs = nullptr; // kOkkavanArtRingUvs entries, written by the ring scroll
    OBJECT* laser = nullptr;
    OBJECT* flash = nullptr;
    OBJECT* column = nullptr;
    MESHSET_UV* columnUvs = nullptr; // kOkkavanArtColumnUvs entries
    OBJECT* burstRing = nullptr;
    TEXLIST* modelList = nullptr;         // "jvu3mdl"
    TEXLIST* spriteList = nullptr;        // "jvu3spr"
    SpriteRecord* impactSprite = nullptr; // 16 frames
    SpriteRecord* ballCore = nullptr;     // 8 frames
    SpriteRecord* ballHalo = nullptr;
    SpriteRecord* ventGlow = nullptr;
    SpriteRecord* ventRing = nullptr; // 8 frames
};

// Never null.
const OkkavanArt* GetOkkavanArt();
// The sprite list "jvu3spr" with its 35 names, made on the first call and kept for the process.
TEXLIST* BuildOkkavanSpriteList();
// Texture n of "jvu3spr", or null.
const char* OkkavanSpriteTextureName(int32_t n);

// "jvu3chikei": drawn scenery only, 200 below the strips; nothing to stand on. Never null.
LANDTABLE* BuildOkkavanLand();
