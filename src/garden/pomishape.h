// The creature's shape blending: its 40 nodes' vertices, normals, first material colour and transforms
// blended from up to six trees (base, adult, swim or fly, run or power) by its axes and growth; a child
// mixes the neutral set with the hero or the dark set by its alignment. Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct PomiRecord;

// The trees and weights the record's values choose.
struct PomiShapeChoice {
    int32_t sfTree;   // 3 fly (SwimFly >= 0) or 2 swim
    int32_t rpTree;   // 5 power (RunPower >= 0) or 4 run
    float a, e;       // |RunPower| and |SwimFly| (0 replaced by 0.000001)
    float wR, wS;     // vertex weights
    float a1, e1;     // a and e limited to 1 (colours)
    float cR, cS;     // colour weights
    float growth;     // the record's growth
    float growth1;    // growth limited to -1..1 (colours)
    float alignment;  // |Alignment| (0 replaced by 0.0000001)
    int32_t heroSide; // 1 when Alignment >= 0
};
PomiShapeChoice al_shapechoice(const PomiRecord* record);

// Chooses, rebuilds palette and colour word, blends, applies the tint and clears the rebuild bit.
void al_shapeblend(Task* task);
