// The final battle's built-in content (level 19): the boss body (42 nodes, 11 motions), the attack
// models, the water floor's land model, the sea and the water surface, the city objects' models, the
// texture lists of the battle, and the three spiral launch paths of act 0.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct PathRecord;

// Player 1 starts at the end of the street that leads to the first arena position, facing along it.
inline constexpr VECTOR kNyru7PlayerStart{-16.0f, 444.0f, -667.0f};
inline constexpr int32_t kNyru7PlayerStartAngle = 0xC000;

inline constexpr int32_t kNyru7Motions = 11;
inline constexpr int32_t kNyru7BodyNodeCount = 42;
inline constexpr int32_t kNyru7PathCount = 3;
inline constexpr int32_t kNyru7PathPoints = 50;
inline constexpr float kNyru7PathLength = 2013.33f;
inline constexpr float kNyru7BeamSegment = 30.0f;
inline constexpr int32_t kNyru7RiseFrames = 120;
inline constexpr float kNyru7PathBottom = 127.5f, kNyru7PathTop = 751.8f;

struct Nyru7Art {
    OBJECT* body = nullptr;
    ACTION* motions[kNyru7Motions] = {};
    MOTION* riseShape = nullptr; // the rise and sink, kNyru7RiseFrames frames
    TEXLIST* bodyList = nullptr;
    OBJECT* floor = nullptr;   // the water floor's land model (flat, drawn by nothing)
    OBJECT* sea = nullptr;     // the sea below the city
    OBJECT* surface = nullptr; // the water surface
    OBJECT* beam = nullptr;    // one beam segment, kNyru7BeamSegment long along x
    OBJECT* beamCap = nullptr; // the beam's end cap, its round end 12 along x
    OBJECT* spear = nullptr;
    OBJECT* orb = nullptr;
    OBJECT* ring = nullptr;
    OBJECT* glow = nullptr;
    OBJECT* panel = nullptr;
    ACTION* panelAction = nullptr;
    OBJECT* fall = nullptr;
    OBJECT* splash = nullptr;
    OBJECT* breakables[6] = {}; // red, yellow, blue car, walls A, B, C
    OBJECT* debris = nullptr;
    OBJECT* props[8] = {};     // 0 cone, 6 signal, 7 tire
    OBJECT* buildings[3] = {}; // gray, brown, red
    OBJECT* roads[5] = {};
    OBJECT* roadLand[5] = {}; // road 0 has none
    OBJECT* tentacle = nullptr;
    float tentacleFrames = 0.0f;
    // The final form's effects: the wake of the three speed bands, the two sprays, the sparkle, the streak.
    OBJECT* wake[3] = {};
    OBJECT* spray[2] = {};
    OBJECT* sparkle = nullptr;
    OBJECT* streak = nullptr;
    TEXLIST* breath = nullptr; // "NYRU7_0BREATH", the list the attacks draw with
    TEXLIST* waterExpPatch = nullptr;
    TEXLIST* waterExp = nullptr;
    TEXLIST* deadPatch = nullptr;
    TEXLIST* objectList = nullptr;
    TEXLIST* wakeList = nullptr; // the final form's effects
};

// Sets every material of the tree (the node, its children and their siblings) to texture `texture`: the
// effects pick their frame of their list this way just before they draw.
void SetNyru7TreeTexture(OBJECT* tree, uint32_t texture);

// Never null.
const Nyru7Art* GetNyru7Art();

// The launch paths of act 0 (null-ended), their records naming the final battle's path execs; an empty
// list for any other act.
const PathRecord* const* GetNyru7ActPaths(int32_t act);
