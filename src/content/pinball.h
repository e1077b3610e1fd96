// The built-in models of the pinball tables' flippers, kickers and stoppers: box shapes placed about each
// object's pivot, a normal and a lit colour where the object flashes, and the slings' moving land.
// Built once, kept for the process; no random numbers.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// Index of the left and right member of a pair; normal and lit member of a flash pair.
enum : int32_t { PinballLeft = 0, PinballRight = 1 };
enum : int32_t { PinballUnlit = 0, PinballLit = 1 };

// The flippers' rest angles (16-bit units): the blades' turn from +x about y, built into their models.
inline constexpr int32_t kFlipperRestLeft = -7008, kFlipperRestRight = 0x9B60;

struct PinballArt {
    MODEL* flippers[2];      // left, right: the blade along +x (left) or -x (right) from the pivot
    MODEL* slings[2][2];     // side, then unlit and lit
    OBJECT* slingLand[2];    // the slings' land, by side
    MODEL* bumpers[2];       // unlit, lit
    MODEL* postBase[2];      // the centre post's base, unlit and lit
    MODEL* post;             // the centre post that rises out of it
    MODEL* stopperFrames[2]; // the side stoppers' frame, unlit and lit
    MODEL* stopperFlaps[2];  // the side stoppers' flap, unlit and lit
};
const PinballArt& GetPinballArt();
