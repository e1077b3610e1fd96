// The built-in look and land of the water creature's second battle (level 16): the form-2 body tree of
// 79 nodes (motion nodes 0 to 78) with its 14 motions, the brain tree of 17 nodes, the 661-point morph
// model, the ball, blob, ring, flash and barrier models, the form's texture lists, its drip description,
// the round hall's objects (table, flame, chandelier and its floor light) and the round hall itself: a
// floor at height 0 around the arena centre, ringed by 16 wall pieces that the battle's fader draws.
// Linked data: made on the first request and kept for the process.
#pragma once
#include <cstdint>

#include "collision/landtable.h"
#include "lib3d/types.h"

struct NyruDripDesc;

inline constexpr int32_t kNyru2Level = 16;
inline constexpr int32_t kNyru2BodyNodes = 79;
inline constexpr int32_t kNyru2Motions = 14;
inline constexpr int32_t kNyru2BrainNodes = 17;
inline constexpr int32_t kNyru2HeadNodes = 15;
inline constexpr int32_t kNyru2MorphPoints = 661;
inline constexpr int32_t kNyru2HallPieces = 16;
inline constexpr int32_t kNyru2BodyImages = 9;
inline constexpr int32_t kNyru2HallImages = 15;
inline constexpr int32_t kNyru2ObjectImages = 19;
inline constexpr int32_t kNyru2EffectImages = 49;
inline constexpr int32_t kNyru2BarrierImages = 12;
inline constexpr int32_t kNyru2LevelTexLists = 3;
// The level's own archives, loaded with the level (the content step writes them).
inline constexpr const char* kNyru2LevelArchives[kNyru2LevelTexLists] = {"NYRU_LIFEGAUGE", "NYRU_BRAINFRAME",
                                                                         "LM_NYRU2"};
inline constexpr float kNyru2ArenaRadius = 86.0f;
inline constexpr VECTOR kNyru2ArenaCentre{0.0f, 10.0f, 0.0f};
// Where Brudo enters the hall (the battle moves him to the form's start itself).
inline constexpr VECTOR kNyru2PlayerStart{0.0f, 0.0f, 60.0f};
inline constexpr int32_t kNyru2PlayerStartAngle = 0xC000;

struct Nyru2Art {
    OBJECT* tree = nullptr; // the body: kNyru2BodyNodes nodes
    ACTION* motions[kNyru2Motions] = {};
    OBJECT* brain = nullptr; // kNyru2BrainNodes nodes: node 1 the head, 2 and 3 the stretch nodes
    OBJECT* morph = nullptr; // one node of kNyru2MorphPoints points
    OBJECT* ball = nullptr;  // radius 17.6 about its origin
    OBJECT* blob = nullptr;  // a small ball
    OBJECT* ring = nullptr;  // the landing ring, flat
    OBJECT* flash = nullptr; // the flood flash and the light ring, flat
    OBJECT* barrier = nullptr;
    const int16_t* headNodes = nullptr;  // kNyru2HeadNodes body-tree nodes, then -1
    const int16_t* outerNodes = nullptr; // the head nodes and two more, then -1
    const NyruDripDesc* drips = nullptr;
    TEXLIST* bodyList = nullptr;    // "n2_hone0" .. "n2tx_mizu0" x 4; entry 8 carries the water
    TEXLIST* hallList = nullptr;    // "nyru2_bgb" .. "nyrubgb"
    TEXLIST* objectList = nullptr;  // "nyru2_yukalight" .. "nyru_clight"
    TEXLIST* effectList = nullptr;  // "n2_flash01" .. "n2_bb08"
    TEXLIST* barrierList = nullptr; // "n_defens01" .. "n_defens12"
    TEXLIST* levelLists[kNyru2LevelTexLists] = {}; // "NYRU_LIFEGAUGE", "NYRU_BRAINFRAME", "LM_NYRU2"
    // The hall's objects.
    OBJECT* table = nullptr;
    OBJECT* flame = nullptr;
    OBJECT* chandelier = nullptr;
    OBJECT* floorLight = nullptr;
    // The hall's 16 wall pieces, the objects of the land's entries the fader draws.
    OBJECT* hallPieces[kNyru2HallPieces] = {};
    LANDTABLE* land = nullptr;
};

// Never null.
const Nyru2Art* GetNyru2Art();

// The round hall of level 16 (act 0). Never null.
LANDTABLE* BuildNyru2Land();
