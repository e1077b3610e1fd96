// The built-in look of level 3's games, traps and scenery: the bowling lane's pin, lane shutter and
// reward board, the ball, the fused barrel and its five pieces, the pit's lids, the gate shutter with its
// light strip, the monitor, the cart stopper, the jelly blob's parts and the park's scenery pieces. Built
// once, kept for the process; the texture coordinates that the objects scroll stay writable.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// One bowling pin (standing on its node's origin, 20 high).
OBJECT* GetPompellPin();
// The lane's shutter and the ball's (a gate 170 wide and 85 high across the node's x axis).
OBJECT* GetPompellLaneShutter();

// The reward board: a disc whose six polygon sets carry texture points (three per set are scrolled), a
// post as its child; its six lamp materials, and the top lamp on the disc and its twin on the post.
inline constexpr int32_t kRewardBoardLamps = 6;
struct PompellRewardBoardArt {
    OBJECT* tree;
    MATERIAL* lamps[kRewardBoardLamps];
    MATERIAL* topLamp[2];
};
const PompellRewardBoardArt& GetPompellRewardBoardArt();

// The pushed ball (radius 6 about the node's origin).
OBJECT* GetPompellBall();

// The barrel (drawn at scale 3) and its five pieces.
inline constexpr int32_t kBarrelPieces = 5;
OBJECT* GetPompellBarrel();
OBJECT* GetPompellBarrelPiece(int32_t n);

// The pit: the first lid as the root model (its hinge at the node, reaching 22.5 toward -x), the second
// lid as its child (hinged 45 further along -x, reaching back toward the first).
OBJECT* GetPompellPitTree();

// The mirror-hall ring.
OBJECT* GetPompellHallRing();

// The cart-ride gate shutter: material 5 shows the lights; polygon set 5 holds the 16 texture points the
// lights scroll over.
inline constexpr int32_t kShutterLightSet = 5;
inline constexpr int32_t kShutterLightPoints = 16;
OBJECT* GetPompellGateShutter();

// The monitor: the screen as the root (polygon set 4 carries the picture's texture points), the speaker
// as its child.
inline constexpr int32_t kMonitorPictureSet = 4;
OBJECT* GetPompellMonitor();

// The cart stopper: its animation (a base whose first child is the seat arm; node 1 is the seat), the
// seat node's template (the land part), the static frame and the texture list.
struct PompellStopperArt {
    ACTION* action;
    const OBJECT* seatTemplate;
    const OBJECT* frame;
    TEXLIST* texList;
};
inline constexpr int32_t kStopperSeatNode = 1;
const PompellStopperArt& GetPompellStopperArt();

// The jelly blob: for each of its five parts the action of each state (rest, swell, chase, calm); part
// 2's model is the 6 x 6 vertex grid of the jelly surface; the three motions of the shape points (rest,
// swell, chase, node 0 of each carries a point); the blob's texture list.
inline constexpr int32_t kJellyParts = 5;
inline constexpr int32_t kJellyStates = 4;
inline constexpr int32_t kJellyGridSide = 6;
inline constexpr int32_t kJellyDentPart = 2;
struct PompellJellyArt {
    ACTION* parts[kJellyParts][kJellyStates];
    ACTION* shapeMotions[3];
    TEXLIST* texList;
};
const PompellJellyArt& GetPompellJellyArt();

// The scenery: the fences' and plants' eight trees (by variant), the bow window, the girder, the lamp
// post (root, its first child and that child's sibling the shades), the candles (root and three shades),
// the flags' trees and shape motion, and the flag's lamp model.
OBJECT* GetPompellFencePlant(int32_t variant);
OBJECT* GetPompellBowWindow();
OBJECT* GetPompellGirder();
OBJECT* GetPompellLampPost();
OBJECT* GetPompellCandle(int32_t kind);
OBJECT* GetPompellFlag(int32_t kind);
MOTION* GetPompellFlagMotion();
OBJECT* GetPompellFlagLamp();
// The candles' flame: a 3D sprite of 16 frames over the effect archive's pictures.
inline constexpr int32_t kFlameFrames = 16;
struct SpriteRecord;
SpriteRecord* GetPompellFlameSprite();
