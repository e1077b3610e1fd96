// The built-in models of level 6's fittings: the break-apart pieces of the three breakable ledges (each
// piece a box node whose position is its offset in the ledge's frame), the cargo container with its
// land, the level's fixed path on act 0's deck, and the models of the hull's interior and its container
// chamber. Built once, kept for the process.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct PathRecord;

struct VorraspPieceList {
    int32_t count;
    OBJECT* const* pieces;
};

struct VorraspFittingsArt {
    VorraspPieceList edgePieces;    // EDGE_1: 10
    VorraspPieceList connectPieces; // CONNECT_0: 9
    VorraspPieceList talapPieces;   // TALAP_0: 34
    OBJECT* container;              // drawn and made land; 70 by 50 by 26, standing on its origin
    // The interior: the machinery and the escalator's steps (looping actions), the two robots (the second
    // with a lamp material of its own), the loose bucket, box and plant.
    ACTION* meka;
    ACTION* tutu;
    ACTION* escalatorStep;
    ACTION* robotA;
    ACTION* robotB;
    MATERIAL* robotBLamp;
    OBJECT* bucket;
    OBJECT* box;
    OBJECT* plant;
    // The chamber: the hatch (and the one holding the special item), its two doors, the cargo of kinds
    // 0-8 (kind 4 a looping action).
    OBJECT* hatch;
    OBJECT* hatchSpecial;
    OBJECT* doorUpper;
    OBJECT* doorLower;
    OBJECT* cargo[9];
    ACTION* cargoAction;
};
const VorraspFittingsArt& GetVorraspFittingsArt();

// Act 0's fixed path: 87 points, 1605.5 long, along the deck's starboard edge (x 700) from z 3190 on,
// 30 over the deck. The act's path list (null-ended) for the level/act path table; null for other acts.
inline constexpr int32_t kVorraspPathPoints = 87;
inline constexpr float kVorraspPathLength = 1605.5f;
inline constexpr VECTOR kVorraspPathStart{700.0f, 130.0f, 3190.0f};
const PathRecord* const* GetVorraspActPaths(int32_t act);
