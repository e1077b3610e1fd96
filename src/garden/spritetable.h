// The garden's sprite table, by entry: 0..9 the digits (the garden sprite font's digit sprites), 10 the
// plus sign, 11 the level label, 12 the star, 13..17 the skill panel's five row backgrounds, 18 a blank,
// 19..21 the panel frame's top, middle and bottom pieces. Entries 10..21 draw from texture 2 of the
// gardens' button-prompt list. Game thread only.
#pragma once
#include <cstdint>

struct Sprite2D;

inline constexpr int32_t kGardenSpriteEntries = 22;

// Sprite table entries.
enum : int32_t {
    kGardenSpritePlus = 10,
    kGardenSpriteLevel = 11,
    kGardenSpriteStar = 12,
    kGardenSpriteRow = 13, // + the skill 0..4
    kGardenSpriteFrameTop = 19,
    kGardenSpriteFrameMiddle = 20,
    kGardenSpriteFrameBottom = 21,
};

// Entry n, or null when n is out of range or its texture list (the sprite font's for the digits) is not
// loaded.
const Sprite2D* al_gardensprite(int32_t n);
