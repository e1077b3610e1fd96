// The cutscene machine prop's model: a box whose faces take their corner UVs from the prop's scrolling
// block, eight groups of five (u, v) pairs, so that moving the block's v values scrolls the texture over
// the faces. Linked data: built once, kept for the process; the block stays writable.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

inline constexpr int32_t kMachineUvGroups = 8;
inline constexpr int32_t kMachineUvPairs = 5;

// One group of the scrolling block (20 bytes).
struct MachineUvGroup {
    MESHSET_UV pairs[kMachineUvPairs];
};
struct MachineUvBlock {
    MachineUvGroup groups[kMachineUvGroups];
};

OBJECT* GetMachinePropObject();
MachineUvBlock* GetMachinePropUvBlock();
