// The deck of the flying ship in the Q-407 mk2 battle (level 25): a round deck with nothing under it,
// the sea far below, and character 6's start on it. Linked data, made on the first request and kept for
// the process.
#pragma once
#include <cstdint>

#include "collision/landtable.h"
#include "lib3d/types.h"

inline constexpr float kQ407Mk2DeckHeight = 742.09f;
inline constexpr float kQ407Mk2DeckRadius = 240.0f;
inline constexpr VECTOR kQ407Mk2DeckCentre{0.0f, kQ407Mk2DeckHeight, -385.89f};
// Character 6 starts south of the boss's start over the centre, facing it.
inline constexpr VECTOR kQ407Mk2PlayerStart{0.0f, kQ407Mk2DeckHeight, -385.89f + 150.0f};
inline constexpr int32_t kQ407Mk2PlayerStartAngle = 0x4000; // toward -z
// The deck land's texture archive (one texture), written by the content step.
inline constexpr char kQ407Mk2DeckArchive[] = "OBJ_Q407MK2DECK";
inline constexpr uint32_t kQ407Mk2DeckTextures = 1;

// The land of act 0: floor tiles of 75 whose centres lie on the deck, solid and drawn. Never null.
LANDTABLE* BuildQ407Mk2DeckLand();
// The same deck with an unseen fence of eight pieces just inside its edge, for the battle of level 25
// (the player fights on the deck; its edge would drop him into the sea). Never null.
LANDTABLE* BuildQ407Mk2FencedDeckLand();
