// The built-in look of level 5's set scenery: the fences, the cage, the boxes, the two trees, the
// scaffold (drawn and stood on), the grass with its rustle motion and still model, and the animated
// figure. Built once on first use and kept for the process; no random numbers.
#pragma once

#include "lib3d/types.h"

struct KaldrethSceneryArt {
    OBJECT* fence;       // "O SAKU" and "MT_SOTO"
    OBJECT* postFence;   // "O SAKU2"
    OBJECT* cage;        // "O ROUYA"
    OBJECT* box;         // "MT_TBOX"
    OBJECT* longFence;   // "MT_TSAKU"
    OBJECT* tree1;       // a trunk 17.5 high with its crown
    OBJECT* tree2;       // a leaning trunk
    OBJECT* scaffold;    // "O ASIBA1": a deck on four legs, about 36 across
    MODEL* scaffoldLand; // the scaffold's land: one block from the ground to the deck's top at 21
    ACTION* grass;       // 15 frames (0-14) of the rustle
    MODEL* stillGrass;   // the grass at rest, drawn from afar
    ACTION* figure;      // "Syuujin b", "r", "g": 30 frames
};
const KaldrethSceneryArt& GetKaldrethSceneryArt();
