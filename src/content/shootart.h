// The built-in content of the aerial shooting game (levels 36 and 37): the two acts' flight paths and the
// fortress hover path, the wave tables with their enemies' point arrays, the per-act fog, clip and sky
// records, and the models the game draws (the plane's three model sets of four motions, the sky dome, the
// sea, the clouds, the wave enemies, shots and bullets, the placed enemies and furniture, the fortress with
// its hatch, weak point, turrets and cannon glow, and the scenes' pieces).
//
// The world's origin is the fortress; its bow points toward -z. The act paths spiral round it high above the
// sea at one point per frame; the act-2 path ends in front of the bow, where the hover path holds the plane.
// Built once on first use and kept for the process. Deterministic.
#pragma once
#include <cstdint>

#include "lib3d/levelfog.h"
#include "lib3d/types.h"
#include "minigames/shootstate.h"

inline constexpr char kShootObjectArchive[] = "SHOOTING0";
inline constexpr char kShootSkyArchive1[] = "SHOOTING1";
inline constexpr char kShootSkyArchive2[] = "SHOOTING2";
inline constexpr uint32_t kShootArchiveTextures = 8;

inline constexpr int32_t kShootAct1PathLength = 9000;
inline constexpr int32_t kShootAct2PathLength = 10400;
inline constexpr int32_t kShootHoverPathLength = 30;
inline constexpr int32_t kShootAct1Waves = 61;
inline constexpr int32_t kShootAct2Waves = 79;
inline constexpr int32_t kShootAct2HeavyWaves = 12;

// The act's flight path (act 0: 9000 points, act 1: 10400) and the fortress hover path (30 points).
const VECTOR* GetShootActPath(int32_t act);
const VECTOR* GetShootHoverPath();
// The act's wave table (act 0: 61 entries of kind 1; act 1: 79 entries, 12 of kind 2), null-ended.
const ShootWaveEntry* GetShootWaveTable(int32_t act);

// An act's view at one detail setting: the fog record, the sky's clip (far before the 1000 taken off),
// the normal clip and the sky dome's scale. Clip values are negative distances along the view axis.
struct ShootViewRow {
    LevelFogRecord fog;
    float skyNear, skyFar;
    float clipNear, clipFar;
    VECTOR skyScale;
};
inline constexpr int32_t kShootDetailLevels = 3;
// Row of act 0 or 1 at detail 0..2 (clamped).
const ShootViewRow& GetShootViewRow(int32_t act, int32_t detail);

inline constexpr int32_t kShootPlaneSets = 3;
inline constexpr int32_t kShootPlaneMotions = 4; // flight, hit, falling, crashed
inline constexpr int32_t kShootFurnitureKinds = 11;

struct ShootArt {
    ACTION* plane[kShootPlaneSets][kShootPlaneMotions];
    OBJECT* sea[2];  // a flat square of side 200 about the origin; its first polygon list is scrolled
    OBJECT* dome[2]; // the sky dome, radius 1000 before its scale
    OBJECT* clouds[2][3];
    OBJECT* waveNear[2]; // family A, family B
    OBJECT* waveFar[2];
    OBJECT* gun;
    OBJECT* bullet;
    OBJECT* shotStraight;
    OBJECT* shotHoming;
    OBJECT* burst; // a small spark of the burst effect
    ACTION* zakoNear;
    ACTION* zakoFar;
    ACTION* renzako;
    ACTION* hodai;
    ACTION* kirai;
    ACTION* arm;
    OBJECT* rocket;
    ACTION* boss;
    ACTION* bossParts[3];
    OBJECT* furniture[kShootFurnitureKinds];
    OBJECT* fortress;
    OBJECT* hatch; // hangs below the bow, hinged at its back edge
    OBJECT* weakPoint;
    OBJECT* turret;
    OBJECT* glow;
    OBJECT* blast;
    ACTION* sceneActors[3];  // the ending scene's pieces and the transfer scene's one
    ACTION* sceneCameras[3]; // camera motions: ending phase 1, ending phase 2, transfer
};
const ShootArt& GetShootArt();
