// The built-in look and land of the water creature's lake battle (level 17): the form-4 body tree and its
// motions, the re-forming body, the fragment and blob models, the six-node tail chain, the lake surface
// of 187 points with the lake floor below it, the thirteen leaf platforms with their stems, the reed and
// its sway, the sky, the wave columns, the wake ring, the tail-slam actions and the shockwave, the
// battle's texture lists (the level's eight textures and the fourteen water-light images among them), and
// the land table: a wall ringing the lake that the follow camera keeps clear of.
// Linked data: made on the first request and kept for the process.
#pragma once
#include <cstdint>

#include "collision/landtable.h"
#include "content/nyruart.h"
#include "lib3d/types.h"

inline constexpr int32_t kNyru4ArtLevel = 17;
inline constexpr int32_t kNyru4Nodes = 16;
inline constexpr int32_t kNyru4Motions = 9;
inline constexpr int32_t kNyru4TailNodes = 6;
inline constexpr int32_t kNyru4LakePoints = 187;
inline constexpr int32_t kNyru4LakeColumns = 17, kNyru4LakeRows = 11;
inline constexpr int32_t kNyru4Leaves = 13;
inline constexpr int32_t kNyru4LevelTextures = 8;
inline constexpr int32_t kNyru4WaterLightImages = 14;
inline constexpr int32_t kNyru4BodyTextures = 9;
inline constexpr int32_t kNyru4TailTextures = 2, kNyru4ColumnTextures = 5, kNyru4RippleTextures = 2,
                         kNyru4SprayTextures = 8;
// The battle's texture archives, loaded with the level (the content step writes them).
struct Nyru4Archive {
    const char* name;
    uint32_t textures;
};
inline constexpr Nyru4Archive kNyru4Archives[] = {
    {"NYRU4_LEVEL", kNyru4LevelTextures},   {"NYRU4_LIGHTS", kNyru4WaterLightImages},
    {"NYRU4_BODY", kNyru4BodyTextures},     {"NYRU4_TAIL", kNyru4TailTextures},
    {"NYRU4_COLUMN", kNyru4ColumnTextures}, {"NYRU4_RIPPLE", kNyru4RippleTextures},
    {"NYRU4_SPRAY", kNyru4SprayTextures}};
// The body tree's tail node (its own tail, hidden while the sprung tail chain is out) and the nodes the
// battle tracks as body points 0 to 8 (head, body, four sides, tail root, tail mount, halo).
inline constexpr int32_t kNyru4TailNode = 13;
inline constexpr int32_t kNyru4PointNodes[9] = {3, 0, 1, 4, 7, 10, 14, 13, 2};
// The rest height of the lake surface's points above the surface task (its task rests at -5.0, so the
// water lies at 20.0).
inline constexpr float kNyru4LakeRestHeight = 25.0f;
inline constexpr float kNyru4LakeHalf = 250.0f;
inline constexpr float kNyru4WallRadius = 270.0f;
// The lake floor's height below the water.
inline constexpr float kNyru4FloorHeight = -12.0f;
// Where players start: on leaf 0 (x, z), just above its top.
inline constexpr VECTOR kNyru4PlayerStart{-37.48f, 27.0f, -110.09f};
inline constexpr int32_t kNyru4PlayerStartAngle = 0x4000;

struct Nyru4Art {
    OBJECT* tree = nullptr; // the body, kNyru4Nodes nodes
    ACTION* motions[kNyru4Motions] = {};
    OBJECT* reform = nullptr;   // the re-forming body, drawn scaled by the boss's work scale
    OBJECT* fragment = nullptr; // one of the 25 pieces a hit bursts the body into
    OBJECT* blob = nullptr;
    OBJECT* tail = nullptr; // the tail chain: six nodes, each the child of the one before
    OBJECT* lake = nullptr; // kNyru4LakePoints points, rest height kNyru4LakeRestHeight
    OBJECT* floor = nullptr;
    OBJECT* leaves[kNyru4Leaves] = {}; // each a leaf with its stem as child
    ACTION* reed = nullptr;
    OBJECT* sky = nullptr;
    OBJECT* columns[2] = {}; // the wave's two ring columns, one unit high
    OBJECT* wake = nullptr;
    OBJECT* shockwave = nullptr;
    ACTION* slam[2] = {}; // the tail-slam object's two actions
    TEXLIST* levelList = nullptr;
    TEXLIST* waterLight = nullptr; // one entry: the current water-light image
    TEXLIST* waterLightImages = nullptr;
    TEXLIST* bodyList = nullptr;
    TEXLIST* tailList = nullptr;   // two textures
    TEXLIST* columnList = nullptr; // five textures
    TEXLIST* rippleList = nullptr; // two textures
    TEXLIST* sprayList = nullptr;
    const NyruDripDesc* drips = nullptr; // water running down the body's nodes
};

// Never null.
const Nyru4Art* GetNyru4Art();

// The lake's land: the wall ringing it (nothing to stand on: the lake's surface, floor and leaves are the
// battle's own dynamic land and objects). Never null.
LANDTABLE* BuildNyru4Land();
