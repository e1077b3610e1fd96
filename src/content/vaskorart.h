// The built-in look and land of the VASKOR battle (level 20): the hover-craft of 15 nodes with its 12
// motions, the pilot with his own motions for the turns and the crash, the pod, five flame and five
// large-flame models of equal vertex counts, the glow shell, the missile, debris and sky models and
// their texture lists; and the arena: a flat deck at height 100 under the craft's stations with the sea
// below. Linked data: made on the first request and kept for the process.
#pragma once
#include <cstdint>

#include "collision/landtable.h"
#include "lib3d/types.h"

inline constexpr int32_t kVaskorLevel = 20;
inline constexpr int32_t kVaskorArtMotions = 12;
inline constexpr int32_t kVaskorArtNodes = 15;
inline constexpr int32_t kVaskorArtFlames = 5;
inline constexpr int32_t kVaskorGlowTextures = 8;
inline constexpr int32_t kVaskorJetSpriteTextures = 3;
inline constexpr float kVaskorDeckHeight = 100.0f;
inline constexpr float kVaskorDeckX0 = 560.0f, kVaskorDeckX1 = 1150.0f;
inline constexpr float kVaskorDeckZ0 = 850.0f, kVaskorDeckZ1 = 1400.0f;
// The player starts on the deck south of the craft's start point (832, 185, 1000).
inline constexpr VECTOR kVaskorPlayerStart{832.0f, kVaskorDeckHeight, 1150.0f};
inline constexpr int32_t kVaskorPlayerStartAngle = 0x4000;

struct SpriteRecord;

struct VaskorArt {
    OBJECT* craft = nullptr;
    ACTION* motions[kVaskorArtMotions] = {};
    OBJECT* pilot = nullptr;
    ACTION* pilotMotions[kVaskorArtMotions] = {}; // only 1, 2 and 11; null elsewhere
    OBJECT* pod = nullptr;
    OBJECT* flames[kVaskorArtFlames] = {};
    OBJECT* largeFlames[kVaskorArtFlames] = {};
    OBJECT* glow = nullptr;
    OBJECT* missile = nullptr;
    OBJECT* debris = nullptr;
    OBJECT* sky = nullptr;
    TEXLIST* bossList = nullptr;
    TEXLIST* pilotList = nullptr;
    TEXLIST* flameList = nullptr;
    TEXLIST* spriteList = nullptr;
    TEXLIST* glowList = nullptr;
    TEXLIST* missileList = nullptr;
    TEXLIST* skyList = nullptr;
    // The glow sprite of the jets: scale 0.3, three frames of 64 x 64 centred at (32, 32) on textures 0 to
    // 2 of the sprite list. Shared: the jet moves it before each draw.
    SpriteRecord* jetSprite = nullptr;
};

// Never null.
const VaskorArt* GetVaskorArt();

// The land of act 0: the deck, in tiles within the land probes' reach, solid and drawn. Never null.
LANDTABLE* BuildVaskorLand();
