// The built-in content of the flying fortress inside (level 32): the land of its six acts (a floor under
// every entrance), the field's 40-entry object list for every act, the layouts of acts 0 to 5, the mole
// board's glyph sprite table and the panel game's texture list. Built once, kept for the process.
#pragma once
#include "content/fortress.h"

#include <cstdint>
#include <string>

struct LANDTABLE;
struct ObjectList;
struct SpriteAnimEntry;
struct TEXLIST;

// The land of an act (0-5); null for another act.
LANDTABLE* BuildFortressInsideLand(int32_t act);
// The archive of the inside lands' textures.
inline constexpr char kFortressInsideLandArchive[] = "FK_IN_LAND";
inline constexpr uint32_t kFortressInsideLandTextures = 8;
// The reservoir water's frames: the textures of its list (element 14 of "___KUV01C_TEXLISTS").
inline constexpr uint32_t kFortressWaterFrames = 14;

// The object list of level 32 (one for all six acts).
const ObjectList* GetFortressInsideObjectList();

// The field's own motions of "___KUV01C_MOTIONS" (null: the module's default): the monorail route
// (motion 6), a straight run along x of kInsideRouteFrames frames, kInsideRouteStep apart, over the
// platform of entrance 6 (its station stands on it) at the height that puts the cars' floors level with
// the platform.
struct MOTION;
MOTION* BuildFortressInsideMotion(int32_t n);
inline constexpr int32_t kInsideRouteMotion = 6, kInsideRouteFrames = 131;
inline constexpr float kInsidePlatformY = 60.0f;
inline constexpr float kInsideRouteX0 = -900.0f, kInsideRouteY = kInsidePlatformY + kFortressCarFloorDepth,
                       kInsideRouteZ = -525.0f;
inline constexpr float kInsideRouteStep = 10.0f;

// The field's own elements of "___KUV01C_OBJECTS" (null: the module's default): the monorail's cars
// and the station (their models and land pieces, as the deck's).
struct OBJECT;
OBJECT* BuildFortressInsideObject(int32_t n);

// The mole board's glyphs: sprite c - 55 for a letter c ('A' is 10), sprites 0-9 the digits.
inline constexpr int32_t kMoleGlyphCount = 36;
SpriteAnimEntry* GetMoleGlyphSprites();

// The panel game's 18-texture list, loaded from its archive by level 32's texture-list row.
inline constexpr char kFortressPanelArchive[] = "FK_TARAI";
inline constexpr uint32_t kFortressPanelTextures = 18;
TEXLIST* GetFortressPanelTexList();

// Where the layouts put the objects the tests reach.
inline constexpr float kInsideWarpX = 40.0f, kInsideWarpY = 0.0f, kInsideWarpZ = 40.0f; // act 1
// The act-0 panel game.
inline constexpr float kInsideTaraiX = -150.0f, kInsideTaraiY = 0.0f, kInsideTaraiZ = -150.0f;
// The act-1 volume to act 2 (code 0x32, entrance 1).
inline constexpr float kInsideSceneX = -60.0f, kInsideSceneY = 0.0f, kInsideSceneZ = -60.0f;
inline constexpr float kInsideMoleX = 0.0f, kInsideMoleY = 0.0f, kInsideMoleZ = -60.0f; // act 5

// Writes the layouts and camera files of acts 0 to 5 ("setFK3<act>TO.bin", "camFK3<act>TO.bin") into the
// data folder; false on a write error.
bool WriteFortressInsideLayouts(const std::string& folder);
