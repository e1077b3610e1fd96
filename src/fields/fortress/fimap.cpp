// The fortress inside's pause map: the tiles of "map_fk_h" and the player icon by the area's linear map
// transform.
#include "fields/areamap.h"
#include "fields/fieldmap.h"
#include "lib3d/types.h"

namespace {

constexpr char kArchive[] = "map_fk_h";
constexpr int32_t kLastArea = 5;

TEXNAME g_names[kAreaMapTiles] = {};
TEXLIST g_map = {g_names, kAreaMapTiles};

// Icon x = a z + b, icon y = c x + d.
struct IconTransform {
    float a, b, c, d;
};
constexpr IconTransform kIcons[kLastArea + 1] = {
    {0.0f, 321.0f, 0.0f, 121.0f}, {0.264f, 321.0f, -0.266f, 210.0f}, {0.0f, 422.5f, 0.0f, 278.0f},
    {0.0f, 480.0f, 0.0f, 340.0f}, {0.0f, 248.0f, 0.0f, 300.0f},      {0.0f, 150.0f, 0.0f, 210.0f},
};

bool HasMap(int32_t area) {
    return area >= 0 && area <= kLastArea;
}

} // namespace

int32_t FKInsideMapLoad(int32_t area) {
    if (!HasMap(area)) return 0;
    LoadAreaMap(&g_map, kArchive, kArchive);
    return 1;
}

void FKInsideMapFree(int32_t) {
    FreeAreaMap(&g_map);
}

void FKInsideMapDraw(int32_t area, float x, float, float z) {
    if (!HasMap(area)) return;
    const IconTransform& t = kIcons[area];
    DrawAreaMap(&g_map, t.a * z + t.b, t.c * x + t.d);
}
