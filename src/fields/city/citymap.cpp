// The city field's pause map (levels 26 to 28): the tiles of "map_qm" and the player icon by the area's
// map transform.
#include "fields/areamap.h"
#include "fields/city/cityfield.h"
#include "fields/fieldmap.h"
#include "lib3d/types.h"

namespace {

constexpr char kArchive[] = "map_qm";
constexpr float kHotelIconX = 325.0f, kHotelIconY = 215.0f;
constexpr int32_t kHotelArea = 4;

TEXNAME g_names[kAreaMapTiles] = {};
TEXLIST g_map = {g_names, kAreaMapTiles};

// Per area the icon's screen point (ax x + bx, az z + bz); area 5 is a fixed point.
struct MapTransform {
    float ax, bx, az, bz;
};
constexpr MapTransform kTransforms[kQMAreas] = {
    {0.106f, 309.8f, 0.114f, 42.0f},  {0.166f, 286.5f, 0.165f, 6.53f}, {0.269f, 369.4f, 0.261f, -35.3f},
    {0.113f, 313.3f, 0.113f, 133.7f}, {0.137f, 261.3f, 0.22f, -57.3f}, {0.0f, 397.0f, 0.0f, 335.0f},
};

bool InHotel(float x, float z) {
    if (z < kQMHotelInteriorZ) return true;
    return z < kQMHotelDoorwayEndZ && x > kQMHotelDoorwayMinX && x < kQMHotelDoorwayMaxX;
}

bool HasMap(int32_t area) {
    return area >= 0 && area < kQMAreas;
}

} // namespace

int32_t QMFieldMapLoad(int32_t area) {
    if (!HasMap(area)) return 0;
    LoadAreaMap(&g_map, kArchive, kArchive);
    return 1;
}

void QMFieldMapDraw(int32_t area, float x, float, float z) {
    if (!HasMap(area)) return;
    const MapTransform& t = kTransforms[area];
    float iconX = t.ax * x + t.bx, iconY = t.az * z + t.bz;
    if (area == kHotelArea && InHotel(x, z)) {
        iconX = kHotelIconX;
        iconY = kHotelIconY;
    }
    DrawAreaMap(&g_map, iconX, iconY);
}

void QMFieldMapFree(int32_t) {
    FreeAreaMap(&g_map);
}
