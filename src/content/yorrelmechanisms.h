// The built-in look and paths of level 8's mechanisms: the loose ice rock and the three ice lids with
// their debris trees; the great icicle's cliff, icicles, block, lake surface, door and chain link; the ice
// bars' block, chip, glow and flash; the gripping icicle, the slope runners with their
// chunk and sprites, and the ten runner paths down act 2's lower slope. Linked data: made on the first
// request, kept for the process; no random numbers.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct PathRecord;
struct SpriteRecord;

// The lids: their models (M, L) and the debris trees (M1, M2, L: the root holds the base model, its
// children the pieces).
inline constexpr int32_t kYorrelLidModels = 2;
inline constexpr int32_t kYorrelLidDebrisTrees = 3;
inline constexpr int32_t kYorrelLidPiecesM = 13, kYorrelLidPiecesL = 17;

// Act 1's gripping icicle, hanging over the landing.
inline constexpr VECTOR kYorrelGripIcicle{60.0f, 45.0f, 0.0f};
// Act 1's loose rock, on the corridor 150 on from act 0's exit.
inline constexpr VECTOR kYorrelIceRock{972.0f, 342.0f, 254.0f};
// Act 3's great icicle (its block floats at y 70.1, parameter 2 + 340.1044
// - 826 below it), its parameters 2 and 3, and the snow door at the floor's edge facing it.
inline constexpr VECTOR kYorrelGreatIcicle{450.0f, 550.0f, 0.0f};
inline constexpr float kYorrelGreatIcicleParam2 = 6.0f, kYorrelGreatIcicleParam3 = 400.0f;
inline constexpr VECTOR kYorrelSnowDoor{200.0f, 50.0f, 0.0f};

// The runner paths: A1-A5, then B1-B5, 241 points each.
inline constexpr int32_t kYorrelRunnerPaths = 10;
inline constexpr int32_t kYorrelRunnerPathPoints = 241;
inline constexpr float kYorrelRunnerPathLengths[kYorrelRunnerPaths] = {
    12897.67f, 13603.45f, 12927.25f, 13282.17f, 13060.86f,
    14148.84f, 13791.74f, 13421.61f, 13151.37f, 14576.22f};
// How far above the lower slope's surface the paths run.
inline constexpr float kYorrelRunnerPathLift = 15.0f;

struct YorrelMechanismArt {
    MODEL* rock;                              // centred on (0, 12.4, 0), radius about 15
    MODEL* lids[kYorrelLidModels];            // lid M, lid L
    OBJECT* lidDebris[kYorrelLidDebrisTrees]; // M1, M2 (13 pieces), L (17 pieces)
    MODEL* cliff;                             // the great icicle's cliff, at its origin
    MODEL* icicle;                            // one hanging icicle, point down after the half turn
    OBJECT* block;                            // the huge block: a land template at the block's place
    MODEL* lake;                              // the lake surface (its polygon set carries the water)
    TEXLIST* waterTexList;                    // the water's frames (the stage's object list)
    MODEL* door;                              // "O SNOW DOA" (hinged at its origin, along +x)
    MODEL* chainLink;                         // one chain link
    SpriteRecord* splash;                     // the splash sprite (8 frames)
    MODEL* barBlock;                          // the ice bar's block
    MODEL* chip;                              // an ice chip
    SpriteRecord* glow;                       // the block's glow (8 frames)
    SpriteRecord* flash;                      // the building flash (8 frames)
    OBJECT* gripIcicle;                       // "O ICICLE"
    MODEL* runner;                            // a slope runner
    MODEL* chunk;                             // the dropped ice chunk
    SpriteRecord* burst;                      // the chunk's impact burst (9 frames)
    SpriteRecord* trailPuff;                  // the A runners' trail puff (8 frames)
};
const YorrelMechanismArt& GetYorrelMechanismArt();

// The list of act `act`'s paths (null-terminated; act 2: the ten runner paths, A1 carrying the runner
// starter's tag); null for the other acts.
const PathRecord* const* GetYorrelActPaths(int32_t act);
// Runner path n (0-9), or null.
const PathRecord* GetYorrelRunnerPath(int32_t n);
