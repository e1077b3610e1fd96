// The built-in content of level 8, the snow and ice stage: the land of its four acts, the starts, and the
// stage's own models and sprites. Act 0 is a snowfield along +x from the start to the exit, with open
// drop on its sides (nothing below: a player who walks off falls past the fall-out height). Act 1 is an
// ice cave whose corridor goes on from act 0's exit to its own (character 0 keeps its place through an
// act change here), with a landing at the origin, where character 0 stands when act 1 or 2 is entered
// directly, and a ramp from it up onto the corridor. Act 2 is a platform about act 1's exit with the board
// stand, then the long
// slope: a steep chute from the platform's west edge onto the avalanche's line, along that line to the
// launcher pad, on down the landing chute to the turning basin and back down the lower chute to the end
// point, far below, fenced on both sides all the way; under the platform a landing at the
// origin, where a direct entry takes the board. Act 3 is the lake cave: a floor from
// the start along +x to the goal gem, with side ledges that belong to the land draw groups, and past its +x
// edge the lake under the great icicle (water land over a bed). Built once,
// kept for the process; no random numbers.
#pragma once
#include <cstdint>

#include "collision/landtable.h"
#include "lib3d/types.h"

struct SpriteRecord;

inline constexpr int32_t kYorrelLevel = 8;
inline constexpr int32_t kYorrelActs = 4;
inline constexpr char kYorrelLandArchive[] = "OBJ_YORREL";
inline constexpr uint32_t kYorrelLandTextures = 57; // the water's cycle ends at 56
// The land's own pictures in that archive, after the ring counter's eleven frames: the snow of the field,
// the platform and the slopes, the cave's ice and the lake cave's rock.
inline constexpr uint32_t kYorrelSnowTexture = 11, kYorrelIceTexture = 12, kYorrelRockTexture = 13;
inline constexpr char kYorrelSkyArchive[] = "bg_yorrel";
inline constexpr uint32_t kYorrelSkyTextures = 3;
inline constexpr char kYorrelSprayArchive[] = "YORREL_SPRAY";
inline constexpr uint32_t kYorrelSprayTextures = 8;

// The exits of acts 0 and 1.
inline constexpr VECTOR kYorrelExitAct0{1082.0f, 336.0f, 356.0f};
inline constexpr VECTOR kYorrelExitAct1{481.0f, 366.0f, -202.0f};
// Act 1's corridor runs straight from act 0's exit to its own, this far past both, and this wide on
// either side of that line.
inline constexpr float kYorrelCorridorOver = 60.0f, kYorrelCorridorHalf = 120.0f;
// The starts. From act 0's and act 3's the way on lies along (-1, 0, -1), the way the stick held forward
// runs from a start: act 0's exit and act 3's goal gem 300 ahead. The rows of acts 1 and 2 (for the
// characters who take them) are the middle of act 1's corridor, where the ramp from the landing meets it,
// and act 1's exit.
inline constexpr VECTOR kYorrelStartAct0{1294.1f, 336.0f, 568.1f};
inline constexpr VECTOR kYorrelCaveJoin{781.5f, 351.0f, 77.0f};
inline constexpr VECTOR kYorrelStartAct1 = kYorrelCaveJoin;
inline constexpr VECTOR kYorrelStartAct2 = kYorrelExitAct1;
// Act 2's start faces back along the platform, toward the board stand (facing +x, the start's first
// steps would carry a player over the platform's near edge).
inline constexpr int32_t kYorrelStartAct2Angle = 0x8000;
inline constexpr VECTOR kYorrelStartAct3{0.0f, 50.0f, 0.0f};
// Character 0's place when act 1 or 2 is entered directly, and the half width of the landing there (and
// in act 2 of the chute that runs on from it).
inline constexpr VECTOR kYorrelDirectEntry{0.0f, 0.0f, 0.0f};
inline constexpr float kYorrelLandingHalf = 100.0f;
// The foot of the chute that runs on from act 2's direct-entry landing along +x; its end pad holds a goal
// gem.
inline constexpr VECTOR kYorrelDirectChuteEnd{16000.0f, -15000.0f, 0.0f};

// Act 0: the field's extent (x and z) at the start's height; nothing below it. Beyond its -z edge, off
// the way, the village: a strip of the same snow down to kYorrelVillageZ0 with the rest of the scenery,
// and past its houses, from kYorrelYardZ1 on, the yard with the set objects.
inline constexpr float kYorrelFieldX0 = 950.0f, kYorrelFieldX1 = 1400.0f;
inline constexpr float kYorrelFieldZ0 = 230.0f, kYorrelFieldZ1 = 680.0f;
inline constexpr float kYorrelVillageZ0 = -760.0f;
inline constexpr float kYorrelYardZ1 = -260.0f;
// Act 2: the platform's extent at the start's height, the board stand on it, the chute's foot on the
// avalanche's line and the line's end before the launcher pad, the launcher pad's height and centre.
inline constexpr float kYorrelPlatformX0 = -20.0f, kYorrelPlatformX1 = 560.0f;
inline constexpr float kYorrelPlatformZ0 = -300.0f, kYorrelPlatformZ1 = 150.0f;
// The stand faces act 1's exit (its front 11 ahead of it).
inline constexpr VECTOR kYorrelBoardStand{120.0f, 365.0f, -60.0f};
inline constexpr int32_t kYorrelBoardStandAngle = 0x4F4C;
inline constexpr VECTOR kYorrelChuteFoot{-380.0f, -557.0f, -232.0f};
// The half width of act 2's chutes (the platform's, the line's, the landing chute and the lower chute).
inline constexpr float kYorrelChuteHalf = 300.0f;
inline constexpr VECTOR kYorrelLineEnd{-5258.0f, -3325.0f, -2104.0f};
inline constexpr VECTOR kYorrelLauncherPad{-5350.0f, -3325.0f, -2100.0f};
inline constexpr VECTOR kYorrelEndPad{-3798.0f, -23289.0f, -5526.0f};
// Past the launcher pad the course runs on along the avalanche's line (the launcher's throw):
// the landing chute falls to the turning basin, a flat of kYorrelBasinDepth along the throw and from
// kYorrelBasinLeft to kYorrelBasinRight across it (measured along kYorrelBasinSide from the landing
// chute's foot); from the basin's near edge, beside that foot, the lower chute turns back and down to the
// end pad. Fences stand along every side of the way from the platform to the end pad, so that what leaves
// the way stops against them.
inline constexpr VECTOR kYorrelThrow{-0.93361249f, 0.0f, -0.35828441f};
inline constexpr VECTOR kYorrelBasinSide{0.35828441f, 0.0f, -0.93361249f};
inline constexpr float kYorrelLandingFrom = 400.0f; // along the line from its end, past the launcher pad
inline constexpr VECTOR kYorrelLandingFoot{-14034.0f, -11900.0f, -5471.9f};
inline constexpr float kYorrelBasinDepth = 1200.0f;
inline constexpr float kYorrelBasinLeft = -1900.0f, kYorrelBasinRight = 700.0f;
inline constexpr float kYorrelLowerAcross = -1300.0f; // where the lower chute leaves the basin's near edge
inline constexpr VECTOR kYorrelLowerTop{-14499.7f, -11900.0f, -4258.2f};
inline constexpr float kYorrelFenceHeight = 200.0f;
// The point of the landing chute at -6650, where the snowfall begins.
inline constexpr VECTOR kYorrelSnowfall{-8889.6f, -6650.0f, -3497.7f};
// The piece joining act 1's corridor to act 2's platform (it stays through that act change).
inline constexpr VECTOR kYorrelJoin23{410.0f, 365.0f, -105.0f};
// Act 3: the goal gem at the floor's far end, and the floor's height.
inline constexpr VECTOR kYorrelGem{-212.1f, 50.0f, -212.1f};

// Act 3's lake beyond the floor's +x edge, under the great icicle: its water and its bed.
inline constexpr float kYorrelLakeX0 = 200.0f, kYorrelLakeX1 = 710.0f;
inline constexpr float kYorrelLakeZ0 = -260.0f, kYorrelLakeZ1 = 260.0f;
inline constexpr float kYorrelLakeLevel = 70.2f, kYorrelLakeBed = -130.0f;

// The group words of act 3's side ledges (their land flags carry bit 29 or 30).
inline constexpr uint32_t kYorrelLedgeGroupNear = 2, kYorrelLedgeGroupFar = 16;

// The land table of an act (0-3); null for any other act.
LANDTABLE* BuildYorrelLand(int32_t act);

inline constexpr int32_t kBoardStandParts = 8;
inline constexpr int32_t kWaveRows = 9, kWaveColumns = 8;         // 72 points in nine groups of eight
inline constexpr int32_t kSprayRows = 11, kSprayColumns = 9;      // 99 points in 11 rows of nine
inline constexpr int32_t kSnowballRows = 8, kSnowballColumns = 9; // 56 quads, 224 texture points
inline constexpr int32_t kCounterFrames = 11;                     // digits 0-9, then the prefix sign

// One piece of a shattered ice block: its direction of flight, its offset in the block and its model.
struct IcePiece {
    int32_t direction;
    VECTOR offset;
    MODEL* model;
};
inline constexpr int32_t kIceBlockKinds = 3;
inline constexpr int32_t kIcePieceCounts[kIceBlockKinds] = {12, 18, 13};
inline constexpr int32_t kCrystalTrees = 3;
// The plain scenery: Maruta, BigIta, Kareki01-03, Ki01, the four houses, the four fences, O_Ele,
// O_Fiw4m-6m and O_Hako, in this order.
inline constexpr int32_t kYorrelSceneryKinds = 19;
// The snow mounds (0-4), rocks (5-8) and stones (9-14).
inline constexpr int32_t kSnowMoundTypes = 15;

// The water-side pieces: three water rocks, two planks, two water weeds (29 frames), the bushes ("O MOKU
// A" to "O MOKU C", "O DRY A", "O DRY B") and the pillars' eight falling pieces.
inline constexpr int32_t kWaterRockKinds = 3;
inline constexpr int32_t kPlankKinds = 2;
inline constexpr int32_t kWaterWeedKinds = 2;
inline constexpr int32_t kWaterWeedFrames = 29;
inline constexpr int32_t kBushKinds = 5;
inline constexpr int32_t kPillarPieces = 8;
// The shimmering water's material slots (act 3's lake, its land entries taken in turn).
inline constexpr int32_t kYorrelWaterSlots = 53;
// The first texture of the water's cycle; the stage's list holds the cycle's last one as well.
inline constexpr uint32_t kYorrelFirstWaterTexture = 40;

struct YorrelArt {
    OBJECT* skies[3];                    // sky A, B and C, drawn with the sky list
    TEXLIST* skyTexList;                 // "bg_yorrel"
    TEXLIST* objectTexList;              // the stage's object textures
    OBJECT* snowLump;                    // the snow spray's lump
    MODEL* standParts[kBoardStandParts]; // the board stand's parts A-H
    MODEL* standCentres[2];              // its two centre models
    MODEL* ring;                         // "O Kuguri"
    MODEL* wave;                     // the avalanche's wave: its first polygon set's texture points scroll
    MODEL* spray;                    // the avalanche's front spray, drawn with its own list
    TEXLIST* sprayTexList;           // eight frames of the front spray
    MODEL* snowball;                 // the snowball of the cut-in: texture points scrolling
    MODEL* chunks[2];                // the ice chunks (kind 0, kinds 1 and 2)
    SpriteRecord* mist;              // the avalanche's and the snowball's mist
    SpriteRecord* sprayPuff;         // the avalanche's spray sprites
    SpriteRecord* counter;           // the ring counter's digits and sign (frames 0-10)
    OBJECT* joins[2];                // the act 1-2 and act 2-3 join geometry, each in its own place
    MODEL* balloons[4];              // "O BALLOON1" to "O BALLOON4"
    SpriteRecord* snowflake;         // the snowfall's flake
    ACTION* topplingCrystal;         // "O SuiTaore": 30 frames of the topple
    OBJECT* crystals[kCrystalTrees]; // "O SuisyouB", "O SuisyouBM", "O SuisyouR"
    MODEL* iceBlocks[kIceBlockKinds][2];       // each kind's two whole-block models
    const IcePiece* icePieces[kIceBlockKinds]; // kIcePieceCounts[kind] pieces each
    OBJECT* snowMounds[kSnowMoundTypes];       // land templates at unit size (scaled by the SET parameters)
    OBJECT* bigBone;                           // "O BigHone": a land template at its own size
    OBJECT* scenery[kYorrelSceneryKinds];      // the plain scenery's trees
    OBJECT* iceRamp;                           // "O ICEJMP": a land scenery template
    OBJECT* hasiHasi;                          // "O HasiHasi"
    MODEL* waterRocks[kWaterRockKinds];        // "O MIZUIWAA" to "O MIZUIWAC" (centre above the origin)
    MODEL* windmillTower;                      // "O FUUSYA1": the tower
    MODEL* windmillBlades;                     // its blades, turning about their own centre
    OBJECT* planks[kPlankKinds];               // "O ITA01", "O ITA02"
    ACTION* waterWeeds[kWaterWeedKinds];       // "O MizukusaA", "O MizukusaB": 29 frames of sway
    OBJECT* bushes[kBushKinds];                // "O MOKU A" to "O DRY B"
    MODEL* pillarBase;                         // "O_Hashra1B": the base that stays
    MODEL* pillarTop;                          // its top while intact
    MODEL* pillarPieces[kPillarPieces];        // the pieces it breaks into, top to bottom
    OBJECT* pillarC;                           // "O_Hashra_C"
    OBJECT* pillar10C;                         // "O_Hashra10C": a land template
};
const YorrelArt& GetYorrelArt();

// The water's material slots (kYorrelWaterSlots), whose texture numbers the shimmer writes.
MATERIAL* const* GetYorrelWaterSlots();
