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
    Beam,
    Pole,
    Sphere,
    RingWave,
    BurstA,
    BurstB,
    SwitchBase,
    SwitchButtonOn,
    SwitchButtonOff,
    SwitchLand,
    SavePoint, // the gate's base, whose two children are the posts
    SavePostA,
    SavePostB,
    Debris,   // a unit box: the enemies' debris pieces scale it
    Hint,     // the hint object: 17 materials, material 10 its light, the last translucent
    HintGlow, // the glow shell drawn over the hint in its light's colour
    Last = HintGlow
};
const OBJECT* GetCommonModel(CommonModel which);
