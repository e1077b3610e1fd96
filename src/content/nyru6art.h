// The built-in look and land of the water creature's sixth form on the flying ship's deck (level 18):
// the body tree with its 38 motions, the spread shape that morphs it into the wave stance and the
// stance's own tree and motions, the two mouth shells, the ice shell, the seven shards, the spike, zone
// marker, guard ripple and shock-ring segment, the sky dome and cloud plane with the backdrop texture
// list, the boss texture list, and the deck: a round floor at height 744 with nothing below it.
// Linked data: made on the first request and kept for the process.
#pragma once
#include <cstdint>

#include "angleutil.h"
#include "collision/landtable.h"
#include "lib3d/action.h"
#include "lib3d/types.h"

inline constexpr int32_t kNyru6Level = 18;
inline constexpr int32_t kNyru6Nodes = 113;    // the body tree; motion nodes 35, 38 and 112 are tracked
inline constexpr int32_t kNyru6BodyNodes = 23; // nodes of the body that carry a model
inline constexpr int32_t kNyru6WaveTreeNodes = 36;
inline constexpr int32_t kNyru6WaveNodes = 8; // nodes of the wave stance that carry a model
inline constexpr int32_t kNyru6ReachNode = 5; // of the wave tree: leans toward player 1
inline constexpr int32_t kNyru6Motions = 38;
inline constexpr int32_t kNyru6SpreadMotions = 6; // entry 5 is the spread
inline constexpr int32_t kNyru6WaveMotions = 3;
inline constexpr int32_t kNyru6SpreadFrames = 180;
inline constexpr int32_t kNyru6ShellUVs = 64;
inline constexpr int32_t kNyru6ShardKinds = 7;
inline constexpr int32_t kNyru6BackdropTextures = 9;
inline constexpr int32_t kNyru6BossTextures =
    32; // 15 the water, 18 and 19 the shock ring, 20 to 31 the ripple
inline constexpr int32_t kNyru6DomePoints = 97;
inline constexpr int32_t kNyru6BombActions = 6;
inline constexpr int32_t kNyru6BombNodes = 4;
inline constexpr int32_t kNyru6BombTextures = 11;
inline constexpr int32_t kNyru6FrogNodes = 9;
inline constexpr int32_t kNyru6FrogTextures = 8;
inline constexpr float kNyru6DeckHeight = 744.0f;
inline constexpr float kNyru6DeckRadius = 230.0f;
inline constexpr VECTOR kNyru6DeckCentre{0.0f, kNyru6DeckHeight, -385.0f};
// Where characters 0, 3 and 7 start in both acts: south of the centre, facing the boss's start.
inline constexpr VECTOR kNyru6PlayerStart{0.0f, kNyru6DeckHeight, -485.0f};
inline constexpr int32_t kNyru6PlayerStartAngle = 0x4000;

struct Nyru6Art {
    OBJECT* tree = nullptr;
    ActionEntry motions[kNyru6Motions] = {};
    OBJECT* bodyNodes[kNyru6BodyNodes + 1] = {}; // null-ended
    // Each motion set's seam welds (ended by a null root): every body part onto the nearest part above it.
    VertexJoin* joins = nullptr;
    OBJECT* spreadTree = nullptr; // the body drawn as the spread shape
    MOTION* spreadMotion = nullptr;
    MOTION* spreadShape = nullptr;
    ActionEntry spreadSet[kNyru6SpreadMotions] = {};
    VertexJoin* spreadJoins = nullptr;
    OBJECT* waveTree = nullptr;
    ActionEntry waveSet[kNyru6WaveMotions] = {};
    VertexJoin* waveJoins = nullptr;
    OBJECT* waveNodes[kNyru6WaveNodes + 1] = {}; // null-ended
    OBJECT* reachNode = nullptr;                 // node kNyru6ReachNode of the wave tree
    OBJECT* shells[2] = {};                      // at least kNyru6ShellUVs texture coordinates each
    OBJECT* iceShell = nullptr;
    OBJECT* shards[kNyru6ShardKinds] = {};
    OBJECT* spike = nullptr;
    OBJECT* marker = nullptr;
    OBJECT* ripple = nullptr;
    OBJECT* ringSegment = nullptr;
    OBJECT* dome = nullptr;       // one node, kNyru6DomePoints points, materials on textures 3, 1 and 0
    OBJECT* cloudPlane = nullptr; // four points at height -11, texture 2
    TEXLIST* backdrop = nullptr;  // the nine backdrop textures; 6 to 8 the cloud puffs
    TEXLIST* bossList = nullptr;
    TEXLIST* effectList = nullptr;
    // The freezing bombs: a jointed model with six actions (idle, wake, lit, calm down, two loops).
    OBJECT* bombTree = nullptr;
    ACTION* bombActions[kNyru6BombActions] = {};
    TEXLIST* bombList = nullptr; // "ktored08" .. "eisei_5"
    // The bomb dropper: the hover vehicle's body and its translucent parts.
    OBJECT* dropper = nullptr;
    OBJECT* dropperParts = nullptr;
    TEXLIST* dropperList = nullptr;
    // The frog inside the body: swim and struggle, with the table that joins its seams.
    OBJECT* frogTree = nullptr;
    ACTION* frogSwim = nullptr;
    ACTION* frogStruggle = nullptr;
    const JointEntry* frogJoints = nullptr;
    TEXLIST* frogList = nullptr; // "kaeru08" .. "kaeru07"
    OBJECT* frogMarker = nullptr;
};

// Never null.
const Nyru6Art* GetNyru6Art();

// The deck of acts 0 and 1: floor tiles whose centres lie within the deck's radius. Never null.
LANDTABLE* BuildNyru6DeckLand();
