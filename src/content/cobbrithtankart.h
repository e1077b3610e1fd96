// The built-in models of level 12's act-0 tank room: the water surfaces and ledges, the drains, the plug,
// the grate and its pieces, the falls with their ring and foam, the floats, the floating island, the ladder,
// the breakable glass tank with its shards, figure and gush, the crumbling floors with their pieces, the
// placed water surfaces, the glass pane and wall with their broken chains, and the texture lists of the
// water and of the jellyfish sprite. Built once, kept for the process; no random numbers.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct SpriteRecord;

inline constexpr int32_t kTankWaterFrames = 14; // the water surfaces' texture frames
inline constexpr int32_t kTankFallFrames = 5;   // the ring's, foam's and gush's texture frames
inline constexpr int32_t kGratePieces = 14;
inline constexpr int32_t kGlassTankShards = 19;
inline constexpr int32_t kFloorKinds = 2, kFloorPieces = 13;
inline constexpr int32_t kSurfaceKinds = 4;
inline constexpr int32_t kTankMotionFrames = 30;
// The whirlpool's two scrolled meshes (in its falls model) and the drain fall's upper and lower meshes.
inline constexpr int32_t kWhirlMeshA = 56, kWhirlMeshB = 20;
inline constexpr int32_t kUpperFallA = 68, kUpperFallB = 28, kLowerFall = 34;

struct CobbrithTankArt {
    TEXLIST* waterTexList; // the tank's water, falls, ring, foam and gush
    TEXLIST* jellyfishTexList;
    SpriteRecord* jellyfish; // frames 0 to 4
    SpriteRecord* bubble;
    // Water surfaces (land models; each's first material takes the water's texture frame).
    OBJECT* tankSurface;
    OBJECT* lowerPoolSurface;
    OBJECT* upperPoolSurface;
    OBJECT* sidePool;
    OBJECT* ledges[3];
    OBJECT* drainedTankSurface;
    OBJECT* drain;
    OBJECT* plug;
    OBJECT* grate;
    OBJECT* brokenGrate; // a chain of kGratePieces nodes (root and siblings), each pos its offset
    // The whirlpool's falls model: meshes of kWhirlMeshA and kWhirlMeshB points; the drain fall's upper
    // (kUpperFallA, kUpperFallB) and lower (kLowerFall) models; the ring and the foam.
    OBJECT* whirlFalls;
    OBJECT* upperFall;
    OBJECT* lowerFall;
    OBJECT* ring;
    OBJECT* foam;
    OBJECT* tankFloat;
    OBJECT* island;
    OBJECT* ladder;
    // The glass tank: body, intact and broken glass, the broken chain of kGlassTankShards nodes, the
    // figure (action) and the gush (action; its root's first child and next three siblings animate).
    OBJECT* glassTankBody;
    OBJECT* glassTankGlass;
    OBJECT* glassTankBroken;
    OBJECT* glassTankShards;
    ACTION* glassTankFigure;
    ACTION* gush;
    // Crumbling floors by kind and their broken models (a root whose first child and siblings are the
    // kFloorPieces pieces); the placed water surfaces by kind.
    OBJECT* floors[kFloorKinds];
    OBJECT* brokenFloors[kFloorKinds];
    OBJECT* surfaces[kSurfaceKinds];
    // The glass pane and the wall: intact models (the root node's pos is the land's offset), broken wall,
    // and the broken chains (root and siblings).
    OBJECT* glassPane;
    OBJECT* glassPaneBroken;
    OBJECT* wall;
    OBJECT* wallBroken;
    OBJECT* wallBrokenChain;
};
const CobbrithTankArt& GetCobbrithTankArt();
