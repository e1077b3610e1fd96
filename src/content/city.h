// The built-in content of the city field (levels 26 to 28): the land of its six areas, the backdrop
// trees of the three times of day with their texture list, the boat, the field's object list and the
// layouts of level 26's areas. Each area's land is a floor at the height of its lowest entrance under
// every entrance, scene-change volume and the boat, with a raised square under every higher entrance.
// Built once, kept for the process.
#pragma once
#include <cstdint>
#include <string>

struct LANDTABLE;
struct OBJECT;
struct ObjectList;
struct TEXLIST;
struct UvScrollRecord;

// The stem of the city's area texture lists ("KUV00_TEX" + the area), which the areas load as their
// act lists: area 2's names texture 46, area 3's the sea textures 172 to 176, area 4's 79 to 82 and
// area 5's the panel textures 10 and 12.
inline constexpr char kCityAreaArchive[] = "KUV00_TEX";

// The land of an area (0-5); null for another area.
LANDTABLE* BuildCityLand(int32_t area);
// The archive of the city lands' textures.
inline constexpr char kCityLandArchive[] = "QM_LAND";
inline constexpr uint32_t kCityLandTextures = 8;

// The backdrop tree of a time of day (0 day, 1 evening, 2 night; null otherwise) and the backdrop's
// texture list ("obj_qmsky_d", "obj_qmsky_e", "obj_qmskybb_n", "obj_qmsky_n"). The city's levels load
// the list from the backdrop archive (the second slot of their texture-list row); the day, evening and
// night trees draw with its textures 0, 1 and 3, texture 2 being the night skyline with lit windows.
OBJECT* GetCityBackdrop(int32_t timeOfDay);
TEXLIST* GetCityBackdropTexList();
inline constexpr char kCityBackdropArchive[] = "QM_BG";
inline constexpr uint32_t kCityBackdropTextures = 4, kCityBackdropSide = 32;
// Texel (x, y) of backdrop picture `texture` (square, kCityBackdropSide texels, row 0 at the top), ARGB.
uint32_t CityBackdropTexel(uint32_t texture, uint32_t x, uint32_t y);

// The boat of area 3's pier, its origin on the waterline, bow along +x.
OBJECT* GetCityBoatObject();

// Area 5's two floor panels (0 A, 1 B): flat lit squares whose first material takes the panel texture.
OBJECT* GetCityPanelObject(int32_t n);

// Area 1's signs and lamps: the blinking sign, the four neon fronts, the three signs over the street, the
// lamp frame (its child chain holds the ten lamps, placed from the frame) and the three UV scroll records
// over the signs' faces (the first over sign 0, the second over sign 1 in three lists, the third over
// sign 2), each moving V by 45 every 10 frames. Built once, kept for the process.
struct CityArea1Scenery {
    OBJECT* blinkSign;
    OBJECT* neon[4];
    OBJECT* signs[3];
    OBJECT* lampFrame;
    UvScrollRecord* scroll[3];
};
const CityArea1Scenery& GetCityArea1Scenery();

// The object list of levels 26 to 28.
const ObjectList* GetCityObjectList();

// The placements of level 26's area layouts, for the land and the tests: where area `area`'s scene-change
// volume `n` stands and its destination code; false past the area's volumes.
struct CityVolume {
    float x, y, z;
    int16_t code;
    float size[3]; // the placement's parameters
};
bool GetCityVolume(int32_t area, int32_t n, CityVolume* out);

// Where the boat and area 3's test event stand.
inline constexpr float kCityBoatX = 300.0f, kCityBoatY = 0.0f, kCityBoatZ = 1650.0f;
inline constexpr float kCityEventX = 587.0f, kCityEventY = 50.0f, kCityEventZ = 1772.0f;

// Writes the six area layouts and camera files ("setQM0<area>TO.bin", "camQM0<area>TO.bin") into
// the data folder; false on a write error.
bool WriteCityLayouts(const std::string& folder);
