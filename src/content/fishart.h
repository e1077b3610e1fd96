// The built-in models of the catchable creatures: the fifteen fish kinds (model, texture list, draw
// offset and hand offsets), the three motions of each kind group, kind 8's extra part in its three
// forms, and the frog (a small figure with its weld table, its swim and struggle actions). Made once on
// the first request and kept for the process (linked data, never freed).
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct ACTION;
struct JointEntry;
struct MOTION;
struct OBJECT;
struct TEXLIST;

inline constexpr int32_t kFishKinds = 15;

struct FishKindArt {
    OBJECT* model = nullptr;
    TEXLIST* texList = nullptr;
    VECTOR drawOffset = {};    // added after the turn
    VECTOR handOffset[3] = {}; // held up, by size class
};

enum class FishMotion : int32_t { kSwim = 0, kBite = 1, kPull = 2 };

// Kind 1..15; null for any other kind.
const FishKindArt* GetFishKindArt(int32_t kind);
// The motion of the kind's group (1-7, 8-12, 13-15); null outside 1..15.
MOTION* GetFishMotion(int32_t kind, FishMotion which);
// Kind 8's extra part: form 0, 1 or 2 (clamped) and its texture list.
OBJECT* GetFishExtraPart(int32_t form);
TEXLIST* GetFishExtraTexList();

// The frog: its actions (swim, struggle share the figure), its weld table (ends with a zero pair count)
// and its texture list.
ACTION* GetFrogAction(bool struggle);
const JointEntry* GetFrogWeldTable();
TEXLIST* GetFrogTexList();

struct SpriteAnimEntry;

// The fishing sprite table (9 frames: gauge, reel handle, two unused, panel, weight mark, two banner
// halves, the hub fields' panel) and the bottom impact's 8 frames, both on the fishing texture list.
inline constexpr int32_t kFishingSpriteFrames = 9;
inline constexpr int32_t kImpactSpriteFrames = 8;
SpriteAnimEntry* GetFishingSpriteFrames();
SpriteAnimEntry* GetImpactSpriteFrames();
TEXLIST* GetFishingTexList();
// The fishing display's lives icon (one frame).
SpriteAnimEntry* GetFishingLivesIcon();
