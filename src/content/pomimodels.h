// The garden creatures' built-in model data: per type six model trees of 40 chunk-model nodes (child or
// base shape, adult, swim, fly, run, power), the blend sets, the node parameter rows, the animal part
// models by variant, the head decorations, costumes and medals, the creature motion table and the colour
// rows (an animal's part is null where its body has none: the seal has no ears, legs or wings, the birds
// no ears, the others no wings). Built once on first use; the data is shared and never written by its users
// (they copy what they change). Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

inline constexpr int32_t kPomiTypeCount = 26;
inline constexpr int32_t kPomiTreeCount = 6;
inline constexpr int32_t kPomiNodeCount = 40;
inline constexpr int32_t kPomiPartVariants = 15;
inline constexpr int32_t kPomiPartColumns = 13;
inline constexpr int32_t kPomiMotionEntries = 625;
inline constexpr int32_t kPomiDecorations = 16;  // head decorations 1..15
inline constexpr int32_t kPomiMedals = 16;       // medals 1..15
inline constexpr int32_t kPomiColourGroups = 16; // neutral, hero and dark rows of types 5..19, the child

// One node parameter row (48 bytes).
struct PomiNodeRow {
    float offsetA, scaleA, offsetB, scaleB;
    float spare0, spare1;
    float distanceStart, startWeight, slope;
    VECTOR centre;
};

// One row of a creature motion table.
struct PomiMotionEntry {
    const MOTION* motion;
    uint16_t endMode;
    uint16_t posture;
    int32_t next;
    int32_t blendFrames;
    float start, end, step;
};

// A soft node's spring: its node number (walk order), stiffness, pull and damping.
struct PomiJiggleRow {
    int32_t node;
    float stiffness, pull, damping;
};
inline constexpr int32_t kPomiJiggleRows = 4;

struct PomiModelTables {
    OBJECT* trees[kPomiTypeCount][kPomiTreeCount];
    OBJECT* childReference; // the third tree of type 2
    OBJECT* heroSet;        // first trees of the hero and dark blend sets (six each, in order)
    OBJECT* darkSet;
    OBJECT* const* heroTrees; // the six trees of each set
    OBJECT* const* darkTrees;
    const PomiNodeRow* nodeRows;
    int32_t nodeRowCount;
    OBJECT* partChild[kPomiPartVariants][kPomiPartColumns];
    OBJECT* partAdult[kPomiPartVariants][kPomiPartColumns];
    OBJECT* partYzo[kPomiPartVariants][kPomiPartColumns];
    OBJECT* decorations[kPomiDecorations]; // 9 is three models: decorations[9] and its two siblings
    OBJECT* shell;                         // the egg shell and its two cap shells (siblings)
    OBJECT* costumes[20];
    OBJECT* medals[kPomiMedals];
    OBJECT* blob;     // the ground blob
    OBJECT* iconMark; // the emotion icon's mark (0.55 across, facing +z)
    // The two fixed figures a creature of body form 1 or 2 shows (pale stone, dark wood): the creature's
    // node layout, so its motions pose them.
    OBJECT* formFigures[2];
    const PomiMotionEntry* motions;        // entries 0..624
    PomiJiggleRow jiggle[kPomiJiggleRows]; // the tail and the ears
    uint8_t vertexJiggle[kPomiNodeCount];  // 1: the node's vertices spring after its movement
    // Colour rows (RGB): [group][base, grown, swim, fly, run, power][r, g, b]; groups 0..14 are the
    // adult types 5..19, group 15 the child.
    uint8_t colourRows[kPomiColourGroups][6][3];
};

const PomiModelTables* GetPomiModelTables();

// A one-node tree of a chunk-model ellipsoid with the given radii and colour at pos (kept with the rest).
OBJECT* BuildPomiEllipsoidObject(VECTOR pos, VECTOR radii, uint32_t argb);
