// The built-in look of the items: the standing box's three parts, its item icon and its broken base, the
// floating box's tree with its icon node, the pieces of the barrier, thunder-barrier and invincibility
// effects, and the sprite of the on-screen item icons with the random-ring amount overlay. Box models made
// on the first request and kept for the process (linked data, never freed).
#pragma once
#include <cstdint>

struct OBJECT;
struct SpriteRecord;

enum class ItemBoxArt : int32_t {
    kBoxPartA, // the standing box: frame, lid and panes, drawn in this order
    kBoxPartB,
    kBoxPartC,
    kIcon,                 // the icon plate inside the boxes (one material, its texture number set per item)
    kBase,                 // the broken box's base
    kAirBox,               // the floating box: a shell whose second node is the icon (AirBoxIconNode)
    kBarrierPiece,         // one flickering piece of the barrier shell (unit size)
    kThunderSpark,         // one spark of the thunder barrier (unit size)
    kInvincibilityBody,    // the glow around an invincible player (unit size)
    kInvincibilitySparkle, // one sparkle of it (unit size)
};

// The model tree, never null.
OBJECT* GetItemBoxArt(ItemBoxArt which);

// The floating box's icon node inside its tree.
OBJECT* GetAirBoxIconNode();

// The on-screen icons' sprite (common object texture list): frame n (0..ItemIconFrames-1) shows icon
// texture n whole at 32 x 32 centred; frames kItemIconOverlayFirst + 0..3 are the 16 x 16 quarters of
// texture 95 for the amounts 15, 20, 40 and any other, centred at (12, 3).
inline constexpr int32_t ItemIconFrames = 99;
inline constexpr int32_t kItemIconOverlayFirst = ItemIconFrames;
SpriteRecord* GetItemIconSprite();
