// Level 2's whirlwind and what it tears away: "O TOROUT", the whirlwind that crosses act 0's valley toward
// its end point, sucks debris and flying bundles in, and finally catches player 0 and carries it round and
// up (the stage's master changes the act once it is done); "O TORBRI" huts that break or spiral up as it
// passes, "O_VCROK" rocks that shake loose and fly off, "O_SETSMO" smoke emitters that feed it debris, and
// the break-up into flying pieces these share. Random values come from the game generator (host::rand),
// never the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The whirlwind's modes and capture sub-states.
enum : uint8_t { kWhirlwindSetup = 0, kWhirlwindActive = 1, kWhirlwindEnding = 2 };
enum : uint8_t { WhirlwindPulling = 0, WhirlwindCarrying = 1 };
// Player 0 is caught within this horizontal distance, at any height.
inline constexpr float kWhirlwindCatchRadius = 190.0f;
// The whirlwind is done once it has carried player 0 for more than this many frames.
inline constexpr int32_t kWhirlwindCarryFrames = 300;

// "O TOROUT" (loader and exec), its draw, its destructor and the capture of player 0.
void WhirlwindExec(Task* task);
void DrawWhirlwind(Task* task);
void FreeWhirlwind(Task* task);
void WhirlwindCapturePlayer(Task* task);

// The horizontal distance from the point to the whirlwind into out; 0 (out 0) without a whirlwind, else 1.
int32_t GetWhirlwindDistance(const VECTOR* point, float* out);
// Copies the whirlwind's position; 0 (out untouched) without a whirlwind.
int32_t GetWhirlwindPosition(VECTOR* out);

// Debris sucked toward the whirlwind (kind A the stage's debris, B the common one), and its draws.
void WhirlwindDebrisExec(Task* task);
void DrawWhirlwindDebrisA(Task* task);
void DrawWhirlwindDebrisB(Task* task);
// The whirlwind's ring of ten cloud pieces (its child) and one piece's draw.
void WhirlwindCloudRingExec(Task* task);
void DrawWhirlwindCloudPiece(Task* task, int32_t angleX, int32_t angleY, float height);

// "O_SETSMO": every 16th frame a smoke puff and a debris piece that flies to the whirlwind.
void SmokeEmitterExec(Task* task);
// A hut-shaped bundle flying to its target, where it breaks into pieces.
void FlyingBundleExec(Task* task);
void DrawFlyingBundle(Task* task);

// One child task per model of the 18-piece hut table at the object's position (or the point) plus the
// model's offset, then a smoke puff; directional pieces fly along the object's stored direction.
void BreakIntoFlyingPieces(int32_t directional, Task* task);
void BreakIntoFlyingPiecesAt(const VECTOR* point, int32_t directional, Task* task);
void FlyingPieceInit(Task* task);
void FlyingPieceExec(Task* task);

// A piece's mode in which it is no longer shown.
inline constexpr uint8_t kPieceGone = 6;

// The piece display (level 1's broken objects share it): a piece keeps its part's tree in its TaskWork's
// user0; it is drawn at its position turned about Y, then about X, by its angles. Nothing in mode
// kPieceGone, without a tree, or while draws are skipped.
void DrawObjectRotXY(Task* task);

// "O TORBRI": a hut that breaks when the whirlwind comes within 190 (scale y >= 0) or is lifted in a
// spiral first (scale y < 0); scale x picks the model.
void InitWhirlwindHut(Task* task);
void WhirlwindHutExec(Task* task);
void DrawWhirlwindHut(Task* task);
void LiftHutInSpiral(Task* task);

// "O_VCROK": a rock that shakes when a player comes within 100, then flies off and breaks.
void SuckedRockExec(Task* task);
void DrawSuckedRock(Task* task);

// The flying piece's modes (then kPieceGone).
enum : uint8_t {
    kPieceWait = 2,
    kPieceFlyUp = 3,
    PieceFall = 4,
    kPieceFlutter = 5,
};
