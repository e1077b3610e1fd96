// The jungle field's pause map: the map of one of the three areas ("map_jd_s" by the sea, "map_jd_a"
// behind the cave, "map_jd_j" the jungle) and the player icon by the area's map transform.
#include "fields/areamap.h"
#include "fields/fieldmap.h"
#include "lib3d/types.h"

namespace {

constexpr int32_t kMapAreas = 3;
constexpr const char* kArchives[kMapAreas] = {"map_jd_s", "map_jd_a", "map_jd_j"};
constexpr char kReplacementKey[] = "mapJD";

TEXNAME g_names[kAreaMapTiles] = {};
TEXLIST g_map = {g_names, kAreaMapTiles};

struct MapTransform {
    float ax, bx, az, bz;
};
constexpr MapTransform kTransforms[kMapAreas] = {
    {0.145f, 218.6f, 0.144f, 155.3f}, {0.1f, 395.3f, 0.101f, 98.1f}, {0.125f, 339.0f, 0.122f, 340.0f}};

bool HasMap(int32_t area) {
    return area >= 0 && area < kMapAreas;
}

} // namespace

int32_t JDFieldMapLoad(int32_t area) {
    if (!HasMap(area)) return 0;
    LoadAreaMap(&g_map, kArchives[area], kReplacementKey);
    return 1;
}

void JDFieldMapDraw(int32_t area, float x, float, float z) {
    if (!HasMap(area)) return;
    const MapTransform& t = kTransforms[area];
    DrawAreaMap(&g_map, t.ax * x + t.bx, t.az * z + t.bz);
}

void JDFieldMapFree(int32_t) {
    FreeAreaMap(&g_map);
}
