// The built-in content of the flying fortress outside (level 29): the land of its seven acts (a floor
// under every entrance; act 4 also a ramp up to the landing of its exit), the backdrop's texture lists,
// the field's object list and the layouts of acts 0 to 5. Built once, kept for the process.
#pragma once
#include <cstdint>
#include <string>

struct LANDTABLE;
struct ObjectList;
struct TEXLIST;

// The land of an act (0-6); null for another act.
LANDTABLE* BuildFortressLand(int32_t act);
// The archive of the deck lands' textures.
inline constexpr char kFortressLandArchive[] = "FK_LAND";
inline constexpr uint32_t kFortressLandTextures = 8;

// The backdrop's texture lists: the clouds (9 textures) and the clear sky with the sea (14). The level's
// texture-list rows load them from their archives: the clouds' after the four slots, the clear sky's in
// the second slot. The cloud sky draws with cloud texture 3, the cloud layer with 4, the particles with
// 0 to 2; the clear sky with its texture 0.
TEXLIST* GetFortressCloudTexList();
TEXLIST* GetFortressClearSkyTexList();
inline constexpr char kFortressCloudArchive[] = "BG_FK_CLOUD";
inline constexpr char kFortressClearSkyArchive[] = "FK_SEA";
inline constexpr uint32_t kFortressCloudTextures = 9, kFortressClearSkyTextures = 14;
inline constexpr uint32_t kFortressBackdropSide = 32;
// Texel (x, y) of a backdrop picture (square, kFortressBackdropSide texels, row 0 at the top), ARGB; the
// clouds' pictures other than the sky carry their cover in alpha.
uint32_t FortressCloudTexel(uint32_t texture, uint32_t x, uint32_t y);
uint32_t FortressClearSkyTexel(uint32_t texture, uint32_t x, uint32_t y);

// The deck's lists of acts 0 to 2 (elements 0 to 2 of the field module's texture lists, archives
// "KUV01_TEX<act>"): the sea draws with the two pictures from kFortressSeaTexture[act] on, the waves'
// sheen and the glints above it, each added onto the sky's sea blue behind it. The lists end there.
inline constexpr uint32_t kFortressDeckLists = 3;
inline constexpr uint32_t kFortressSeaTexture[kFortressDeckLists] = {96, 89, 64};
inline constexpr uint32_t kFortressSeaLayers = 2;
// Texel (x, y) of the sea's picture of the layer (0 the sheen, 1 the glints), ARGB with the cover in
// alpha; kFortressBackdropSide texels square, repeating each way.
uint32_t FortressSeaTexel(uint32_t layer, uint32_t x, uint32_t y);

// The field's own elements of the "___KUV01_*" tables, where a reader needs a shape of its own (null:
// the module's default element): the cannon's barrel, hatch and recoiling part, the cars' door leaves,
// the station's button and glow, the lift and their land pieces; the gate's motion (20 frames), the
// fortress's (229); the monorail routes of acts 0 and 1; the sequence's camera motion (240 frames).
struct ACTION;
struct MOTION;
struct OBJECT;
OBJECT* BuildFortressObject(int32_t n);
ACTION* BuildFortressAction(int32_t n);
MOTION* BuildFortressMotion(int32_t n);
MOTION* BuildFortressCameraMotion(int32_t n);
// A monorail car's floor lies kFortressCarFloorDepth below the car's origin, within the car's rider box
// (45.3 to 30 below it): a route that runs this far over a platform stops its cars with their floors
// level with the platform, and one who walks in from it is in the car.
inline constexpr float kFortressCarFloorDepth = 44.5f;
// Each act's monorail route (acts 0 and 1) runs along +x, kFortressRouteStep a frame, from
// (kFortressRouteX0[act], kFortressRouteY[act], kFortressRouteZ[act]): over the platform of the act's
// station, beside the station, where the act's stop puts its two cars on the platform.
inline constexpr int32_t kFortressRoutes = 2;
// Where the act's station stands on the platform of an entrance (act 0's entrance 2, act 1's entrance 1).
inline constexpr float kFortressStationX[kFortressRoutes] = {0.0f, 0.0f};
inline constexpr float kFortressStationY[kFortressRoutes] = {740.0f, 748.0f};
inline constexpr float kFortressStationZ[kFortressRoutes] = {510.0f, 485.0f};
inline constexpr float kFortressRouteX0[kFortressRoutes] = {-440.0f, -1360.0f};
inline constexpr float kFortressRouteY[kFortressRoutes] = {kFortressStationY[0] + kFortressCarFloorDepth,
                                                           kFortressStationY[1] + kFortressCarFloorDepth};
inline constexpr float kFortressRouteZ[kFortressRoutes] = {420.0f, 440.0f};
inline constexpr float kFortressRouteStep = 10.0f;

// The palm base's land: a flat piece of radius 14.1 about its origin.
OBJECT* GetFortressPalmBaseLand();
// Where act 2's pool water stands (its land lies there).
inline constexpr float kFortressPoolX = 60.0f, kFortressPoolY = 1525.0f, kFortressPoolZ = 3470.0f;
// Where act 4's folding bed and its switch (switch 1) stand.
inline constexpr float kFortressBedX = -180.0f, kFortressBedZ = -250.0f;
inline constexpr float kFortressBedSwitchX = -180.0f, kFortressBedSwitchZ = -170.0f;

// The object list of level 29.
const ObjectList* GetFortressObjectList();

// Where act 0's objects stand.
inline constexpr float kFortressLiftX = 100.0f, kFortressLiftY = 690.5f, kFortressLiftZ = -1000.0f;
inline constexpr float kFortressGateX = -80.0f, kFortressGateY = 700.0f, kFortressGateZ = -1000.0f;
// Act 2's side lift at its lower landing (its deck 10 above it).
inline constexpr float kFortressSideLiftX = -53.0f, kFortressSideLiftY = 1525.0f,
                       kFortressSideLiftZ = 3200.0f;
// The east pier (the west one stands mirrored at -x).
inline constexpr float kFortressPierX = 440.0f, kFortressPierY = 430.0f, kFortressPierZ = -723.0f;
inline constexpr float kFortressCannonX = 0.0f, kFortressCannonY = 700.0f, kFortressCannonZ = -920.0f;

// Where act 3's bridge switch (switch 0) stands.
inline constexpr float kFortressSwitchX = -38.0f, kFortressSwitchY = 98.0f, kFortressSwitchZ = -70.0f;

// Writes the layouts and camera files of acts 0 to 5 ("setFK0<act>TO.bin", "camFK0<act>TO.bin") into
// the data folder; false on a write error.
bool WriteFortressLayouts(const std::string& folder);
