// The built-in content of level 6's guns: the deck cannon, the hanging gun, the mortar, the two spitters,
// the launch cannon and the small scripted cannon (each a tree of base, turret and barrel with its
// opening, loading or rise motion), the shell with its spinning ring, flame and landing flash, the
// landing marker, the trail ribbon of 16 vertices, the blast's ring, dome, column and cap, the small
// fragment, the fire sprite of the burning blobs, the debris templates of the breakable guns and the
// smoke record of their pieces. Built once, kept for the process.
#pragma once
#include <cstdint>

#include "lib3d/types.h"
#include "stages/lumbriodebris.h"

struct SpriteRecord;
struct SpriteEffectParams;

// The gun trees' nodes in depth-first order.
enum : int32_t { GunNodeBase = 0, GunNodeTurret = 1, GunNodeBarrel = 2, GunNodes = 3 };

// Frame counts of the guns' motions.
inline constexpr int32_t kCannonHOpenFrames = 90;
inline constexpr int32_t kCannonH2OpenFrames = 150;
inline constexpr int32_t kMortarOpenFrames = 65;
inline constexpr int32_t kSpitterOpenFrames = 60;
inline constexpr int32_t kCannonSLoadFrames = 40;
inline constexpr int32_t kCannonBRiseFrames = 45;

// The ribbon's vertices: two ends of eight, the first end at z 0, the second at z -6.
inline constexpr int32_t kRibbonPoints = 16;

struct VorraspGun {
    OBJECT* tree; // base, its child the turret, the turret's child the barrel
    MOTION* motion;
};

struct VorraspArmsArt {
    VorraspGun cannonH, cannonH2, mortar, spitterS2, spitterS1, cannonS, cannonB;
    OBJECT* shell;
    OBJECT* shellRing;
    OBJECT* shellFlame;
    OBJECT* shellFlash;
    OBJECT* marker;
    MODEL* ribbon; // its points are rewritten for every segment drawn
    OBJECT* blastRing;
    OBJECT* blastDome;
    OBJECT* blastColumn;
    OBJECT* blastCap;
    OBJECT* fragment;
    SpriteRecord* fire;
    // The templates: the large guns' (base velocity (0, 4, 0), reach 800, divisor 300, speed 4), the
    // mortar's and the spitters' (smaller; the spitters' lets pieces start below the ground).
    DebrisTemplate cannonDebris, cannonH2Debris, mortarDebris, spitterDebris;
    const SpriteEffectParams* smoke;
};
const VorraspArmsArt& GetVorraspArmsArt();
