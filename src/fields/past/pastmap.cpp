// The past field's pause map: the maps of acts 0 ("map_past_s") and 1 ("map_past_e") and the player icon
// by the act's map transform; act 2 has no map.
#include "fields/areamap.h"
#include "fields/fieldmap.h"
#include "fields/past/pastfield.h"
#include "lib3d/types.h"

namespace {

constexpr int32_t kMapActs = 2;
constexpr const char* kArchives[kMapActs] = {"map_past_s", "map_past_e"};
constexpr char kReplacementKey[] = "mapPAST";
// Act 1: beyond this z the player is on the far shore, shown at one fixed point of the map.
constexpr float kFarShoreZ = 1570.0f;
constexpr float kFarShoreX = 328.0f, kFarShoreY = 404.0f;

TEXNAME g_names[kAreaMapTiles] = {};
TEXLIST g_map = {g_names, kAreaMapTiles};

struct MapTransform {
    float ax, bx, az, bz;
};
constexpr MapTransform kTransforms[kMapActs] = {{0.101f, 323.0f, 0.103f, 227.0f},
                                                {0.137f, 321.0f, 0.129f, 195.0f}};

bool HasMap(int32_t act) {
    return act >= 0 && act < kMapActs;
}

} // namespace

int32_t PastFieldMapLoad(int32_t act) {
    if (!HasMap(act)) return 0;
    LoadAreaMap(&g_map, kArchives[act], kReplacementKey);
    return 1;
}

bool PastFieldMapMarker(int32_t act, float x, float z, float* screenX, float* screenY) {
    if (!HasMap(act)) return false;
    if (act == 1 && z > kFarShoreZ) {
        *screenX = kFarShoreX;
        *screenY = kFarShoreY;
        return true;
    }
    const MapTransform& t = kTransforms[act];
    *screenX = t.ax * x + t.bx;
    *screenY = t.az * z + t.bz;
    return true;
}

void PastFieldMapDraw(int32_t act, float x, float, float z) {
    float iconX = 0.0f, iconY = 0.0f;
    if (PastFieldMapMarker(act, x, z, &iconX, &iconY)) DrawAreaMap(&g_map, iconX, iconY);
}

void PastFieldMapFree(int32_t) {
    FreeAreaMap(&g_map);
}
