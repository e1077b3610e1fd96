// The common objects' effects and shared models that the gameplay utilities use.
#pragma once
#include "lib3d/types.h"
#include "objects/explosions.h"

#include <cstdint>

struct TaskWork;

// Spawns that many bouncing rings at the point.
void ScatterRingsAt(float x, float y, float z, int32_t count);

// The shared models of the common object set: the beam (unit length along z), the pole drawn along a
// vector (unit length along y), the range sphere (radius 10), the ring of the expanding-ring effect and
// the two burst pieces; the switch's base, its button in the on and off colours and the block players
// stand on; the save point's tree and its two posts (lying along z: the draw stands them up by their
// tilt; the first material's texture is the lamp). Linked data, never null.
enum class CommonModel {
    kBeam,
    kPole,
    kSphere,
    kRingWave,
    kBurstA,
    kBurstB,
    kSwitchBase,
    kSwitchButtonOn,
    kSwitchButtonOff,
    kSwitchLand,
    kSavePoint, // the gate's base, whose two children are the posts
    kSavePostA,
    kSavePostB,
    kDebris,   // a unit box: the enemies' debris pieces scale it
    kHint,     // the hint object: 17 materials, material 10 its light, the last translucent
    kHintGlow, // the glow shell drawn over the hint in its light's colour
    kLast = kHintGlow
};
const OBJECT* GetCommonModel(CommonModel which);
