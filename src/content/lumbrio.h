// The built-in content of level 9, the gaming hall: the land of its four acts (the hall with its three
// entry points and the teleporter floor, the lower area with the ladder, and the two tilted pinball tables
// that end in open drains), the stage's texture lists, the models of the hall's scenery rows and
// mechanisms with their texture animation tables, the teleporter's rings and beam, and the first table's
// lamp materials. Built once, kept for the process; no random numbers.
#pragma once
#include <cstdint>

#include "collision/landtable.h"
#include "lib3d/types.h"

struct SpriteRecord;

inline constexpr int32_t kLumbrioActs = 4;
inline constexpr char kLumbrioHallArchive[] = "OBJ_LUMBRIO9";
inline constexpr uint32_t kLumbrioHallTextures = 204;
inline constexpr char kLumbrioHall8Archive[] = "OBJ_LUMBRIO8";
inline constexpr uint32_t kLumbrioHall8Textures = 8;
inline constexpr char kLumbrioTableArchive[] = "OBJ_LUMBRIO_E";
inline constexpr uint32_t kLumbrioTableTextures = 143;
inline constexpr char kLumbrioTable2Archive[] = "OBJ_LUMBRIO2";
inline constexpr uint32_t kLumbrioTable2Textures = 59;
inline constexpr char kLumbrioBallCountArchive[] = "hyoji_balls_e";
inline constexpr uint32_t kLumbrioBallCountTextures = 1;

// The hall's teleporter to the first table, 120 from the level start the way the stick held forward runs.
inline constexpr VECTOR kLumbrioTeleporter{-10.0f, -201.0f, 185.0f};
// Switch 1 under the hall's hand, off the way to the teleporter: the stick held right from the hall's
// start runs over the rings before it and onto it.
inline constexpr VECTOR kLumbrioHandSwitch{132.0f, -201.0f, 222.0f};
// The hall's breakable statue (its base on the floor), gold heap and reel.
inline constexpr VECTOR kLumbrioStatue{-150.0f, -201.0f, -350.0f};
inline constexpr VECTOR kLumbrioGoldHeap{150.0f, -201.0f, -400.0f};
inline constexpr VECTOR kLumbrioReel{240.0f, -167.0f, 120.0f};
// The hall's shower, to the left of the way from the start to the teleporter.
inline constexpr VECTOR kLumbrioShower{-120.0f, -201.0f, 300.0f};
// The lower area's updraft fan, its column (radius and height) on the floor to the left of the start,
// clear of it and of the ways from it to the ladder and to the lion.
inline constexpr VECTOR kLumbrioFan{-70.0f, -1694.87f, 3000.0f};
inline constexpr float kLumbrioFanRadius = 30.0f;
inline constexpr float kLumbrioFanHeight = 100.0f;
// The lower area's damage sphere (radius 12), off the way from its start to the lion.
inline constexpr VECTOR kLumbrioDamageSphere{-80.0f, -1682.87f, 3200.0f};
// The lower area's shake-off spot, beside the way from its start to the lion.
inline constexpr VECTOR kLumbrioShakeOff{120.0f, -1694.87f, 3000.0f};
// The lower area's lion, on the floor's far end, its mouths toward the start.
inline constexpr VECTOR kLumbrioLion{19.0f, -1694.87f, 3450.0f};
// The lower area's ladder, 60 along -z from its start.
inline constexpr VECTOR kLumbrioLadder{19.0f, -1694.87f, 2789.74f};
// Behind the lower area's start, the store: a floor running on along -z from kLumbrioStoreZ1 to the pool
// (kLumbrioPoolZ1 on), whose water lies a little under the floor over a bed.
inline constexpr float kLumbrioStoreZ1 = 2549.74f;
inline constexpr float kLumbrioPoolZ0 = 1549.74f, kLumbrioPoolZ1 = 1749.74f;
inline constexpr float kLumbrioPoolLevel = -1696.87f, kLumbrioPoolBed = -1774.87f;

// The size class bit that marks the hall's switched land (the gallery beyond the landing).
inline constexpr uint32_t kLumbrioSwitchedLandClass = 0x20000000u;

// A flip-book entry: a polygon set whose texture points are shifted by (u step, v step) in one picture;
// the shifted copy is shared by every object that uses the same table (users counts them).
struct UvFrameEntry {
    MESHSET* meshset;
    int16_t uvCount;
    uint16_t uStep, vStep;
    uint16_t users;
    MESHSET_UV* shifted;
    MESHSET_UV* base;
};
// A scrolling entry: a polygon set whose texture points move by (u step, v step) per tick.
struct UvScrollEntry {
    MESHSET* meshset;
    int16_t uvCount;
    int16_t uStep, vStep;
    MESHSET_UV* base;
};
// A texture swap entry: a material and the texture it shows in this entry's picture.
struct TexSwapEntry {
    MATERIAL* material;
    uint32_t texture;
    uint32_t saved;
};

// Builders of the hall's art (linked data, never freed): a panel of `sets` polygon sets side by side
// (material n and texture n each), each set `quadsPerSet` quads with their own texture points; the
// flip-book table of a panel (perPicture entries a picture, each picture 64 further along u); a scroll
// table of the first `count` sets.
OBJECT* BuildLumbrioPanel(int32_t sets, float width, float height, uint32_t colour, int32_t quadsPerSet = 1);
UvFrameEntry* BuildLumbrioFrames(OBJECT* panel, int32_t perPicture, int32_t pictures);
UvScrollEntry* BuildLumbrioScroll(OBJECT* panel, int32_t count);

// The 37 hall scenery rows, in the order of LumbrioHallRowArt's table.
inline constexpr int32_t kLumbrioHallRows = 37;
struct LumbrioHallRowArt {
    OBJECT* model;
    ACTION* action;        // the touch-animated rows' wobble
    UvFrameEntry* frames;  // flip-book rows: entries per picture x pictures
    UvScrollEntry* scroll; // scrolling rows
    TexSwapEntry* swaps;   // the turntable
};

inline constexpr int32_t kLumbrioTableLamps = 59;

struct LumbrioArt {
    TEXLIST* hallTexList;                     // OBJ_LUMBRIO9: the hall objects draw with it
    TEXLIST* hall8TexList;                    // OBJ_LUMBRIO8
    TEXLIST* tableTexList;                    // OBJ_LUMBRIO_E: the table objects draw with it
    TEXLIST* table2TexList;                   // OBJ_LUMBRIO2
    TEXLIST* ballCountTexList;                // the ball-count label
    SpriteRecord* ballCountLabel;             // 64 x 32
    MATERIAL* tableLamps[kLumbrioTableLamps]; // the first table's lamps, groups of 3, 1, 46, 1, 7, 1
    LumbrioHallRowArt hallRows[kLumbrioHallRows];
    OBJECT* teleporterPad;
    MODEL* teleporterRings[2];
    OBJECT* teleporterBeam;
    UvScrollEntry* teleporterBeamScroll; // two entries
    OBJECT* ladder;
    OBJECT* hook;
    OBJECT* platforms[2];      // "O KDANL", "O KDANM"
    MODEL* timerPlate;         // the bonus timers' backing plate
    SpriteRecord* timerDigits; // digits 0-9 of the table list
};
const LumbrioArt& GetLumbrioArt();

// The land table of an act (0-3); null for any other act.
LANDTABLE* BuildLumbrioLand(int32_t act);

// The hall's run down from the raised landing (a path-action path: a player who steps onto its first
// point is carried down it along -z, dropping kLumbrioRunDrop a point), and the rail camera's stretch
// laid over it.
inline constexpr VECTOR kLumbrioRunStart{238.0f, -65.0f, -150.0f};
// Where act 0 starts on the hall's floor, act 1 in the lower area and acts 2 and 3 on their tables.
inline constexpr VECTOR kLumbrioHallStart{75.0f, -201.0f, 270.0f};
inline constexpr VECTOR kLumbrioLowerStart{19.0f, -1694.87f, 2849.74f};
inline constexpr VECTOR kLumbrioTable1Start{81.0f, 21.0f, 120.0f};
inline constexpr VECTOR kLumbrioTable2Start{-430.0f, -235.0f, 100.0f};
inline constexpr int32_t kLumbrioRunPoints = 16;
inline constexpr float kLumbrioRunStep = 20.0f;
inline constexpr float kLumbrioRunDrop = 8.0f;
inline constexpr int32_t kLumbrioRunCameraPoints = 20;
struct PathRecord;
// The path list of an act (null-ended): act 0 the run and its camera stretch; null for another act.
const PathRecord* const* GetLumbrioActPaths(int32_t act);
