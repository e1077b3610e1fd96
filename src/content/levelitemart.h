// The built-in look of the upgrade items' stand: the glowing plate it floats over, the base under it and
// the ring that rises from it after the pickup (an action: the ring's one node and a rising motion).
// Box models made on the first request and kept for the process (linked data, never freed).
#pragma once
#include <cstdint>

struct ACTION;
struct OBJECT;

enum class LevelItemArt : int32_t {
    kGlow, // the plate over the base; its texture is set per frame
    kBase,
};

// The model tree, never null.
OBJECT* GetLevelItemArt(LevelItemArt which);

// The rising ring (one node whose materials take the ring's textures), never null.
ACTION* GetLevelItemRingAction();
