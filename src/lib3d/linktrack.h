// The link tracks both animation controllers blend through: one node's two-key slots from a pose sampled
// in the motion being left to the first keys of the motion being entered. Key lists come from the game
// heap. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// Fills node i's slots of a link track (position, angles, and the scale with `scale`): the key at frame
// 0 is `from`'s pose at frame f (the node's rest value where `from` has no keys of the kind), the key at
// frame 1 `to`'s first key (likewise). The angles are taken to 16 bits and the second unwrapped next to
// the first. A slot stays empty when neither motion has keys of its kind or the heap has no room.
void FillLinkTrack(MOTION_KEYS* track, const OBJECT* node, int32_t i, const MOTION* from, const MOTION* to,
                   float f, bool scale);
