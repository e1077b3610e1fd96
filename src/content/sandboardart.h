// The built-in sand-board course (level 38): a long sand slope falling along +x between two low walls,
// with a flat run-out at its foot where the frog waits; the models of its objects (gate, jump, rocks,
// statue, pillars, cacti and their pieces, rollers, the trains' segments, the frog and the sky); the
// rollers' and trains' tracks with their records and dust moments; the level's object list and the
// layout that places the course. Linked data: made on the first request and kept for the process.
// Deterministic.
#pragma once
#include <cstdint>
#include <string>

#include "collision/landtable.h"
#include "lib3d/types.h"

struct ObjectList;
struct SandRollerRecord;
struct SandTrainRecord;
struct SpriteRecord;

inline constexpr int32_t kSandLevel = 38;
inline constexpr char kSandObjectArchive[] = "OBJ_SANDBOARD";
inline constexpr char kSandEffectArchive[] = "EFF_SANDBOARD";
inline constexpr char kSandFrogArchive[] = "dunmo_kaeru";
inline constexpr char kSandSkyArchive[] = "BG_SANDBOARD";
inline constexpr uint32_t kSandObjectTextures = 4;
inline constexpr uint32_t kSandEffectTextures = 16;
inline constexpr uint32_t kSandFrogTextures = 2;
inline constexpr uint32_t kSandSkyTextures = 2;
// The land attribute of sand (the board raises spray on it).
inline constexpr uint32_t kSandLandSand = 0x100000;

// The slope: from x = 0 down to x = kSandSlopeLength, falling kSandSlopeDrop per unit, z within
// +-kSandHalfWidth; then the run-out, flat, kSandRunOutLength long.
inline constexpr float kSandSlopeLength = 6000.0f;
inline constexpr float kSandSlopeDrop = 0.5f;
inline constexpr float kSandHalfWidth = 300.0f;
inline constexpr float kSandRunOutLength = 800.0f;
inline constexpr VECTOR kSandPlayerStart{60.0f, -5.0f, 0.0f};
inline constexpr int32_t kSandPlayerStartAngle = 0;
// The frog at the run-out's middle.
inline constexpr VECTOR kSandFrogAt{kSandSlopeLength + 400.0f, -kSandSlopeLength* kSandSlopeDrop, 0.0f};

// The slope's height at x (the run-out's beyond it).
float SandGroundHeight(float x);

inline constexpr int32_t kSandRollers = 3;
inline constexpr int32_t kSandTrains = 4;

struct SandArt {
    OBJECT* sky = nullptr;
    OBJECT* gate = nullptr;
    OBJECT* jump = nullptr;
    OBJECT* statue = nullptr;
    OBJECT* rock = nullptr;
    OBJECT* rockyHead = nullptr;
    OBJECT* pillars[3] = {};    // S, M, L
    OBJECT* smallCacti[2] = {}; // A, B
    OBJECT* cacti[3] = {};      // large A, B, C
    OBJECT* cactusPiece = nullptr;
    OBJECT* roller = nullptr;
    OBJECT* trainHead = nullptr;
    OBJECT* trainBody = nullptr;
    OBJECT* trainTail = nullptr;
    OBJECT* frogBody = nullptr;
    OBJECT* frogPart = nullptr;   // turns above the body
    TEXLIST* skyList = nullptr;   // "BG_SANDBOARD", loaded by the background
    SpriteRecord* dust = nullptr; // 16 frames over "EFF_SANDBOARD"
};

// Never null.
const SandArt& GetSandArt();

// The course. Never null.
LANDTABLE* BuildSandLand();

// The rollers' and the trains' records (kSandRollers and kSandTrains of them). The trains' dust moments
// are written at run time.
SandRollerRecord* GetSandRollerRecords();
SandTrainRecord* GetSandTrainRecords();

// The object list of act 0.
const ObjectList* GetSandObjectList();

// Writes the layout and the follow-camera file of acts 0 and 1 ("SBoard00", "SBoard01", the same
// course) into the data folder; false on a write error.
bool WriteSandLayouts(const std::string& folder);
