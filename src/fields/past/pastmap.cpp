// The past field's pause map: the maps of acts 0 ("map_past_s") and 1 ("map_past_e") and the player icon
// by the act's map transform; act 2 has no map.
#include "fields/areamap.h"
#include "fields/fieldmap.h"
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
constexpr MapTransform kTransforms[kMapActs] = {{0.2f, 320.0f, 0.15f, 240.0f},
                                                {0.18f, 300.0f, 0.14f, 200.0f}};

bool HasMap(int32_t act) {
    return act >= 0 && act < kMapActs;
}

} // namespace

int32_t PastFieldMapLoad(int32_t act) {
    if (!HasMap(act)) return 0;
    LoadAreaMap(&g_map, kArchives[act], kReplacementKey);
    return 1;
}

void PastFieldMapDraw(int32_t act, float x, float, float z) {
    if (!HasMap(act)) return;
    if (act == 1 && z > kFarShoreZ) {
        DrawAreaMap(&g_map, kFarShoreX, kFarShoreY);
        return;
    }
    const MapTransform& t = kTransforms[act];
    DrawAreaMap(&g_map, t.ax * x + t.bx, t.az * z + t.bz);
}

void PastFieldMapFree(int32_t) {
    FreeAreaMap(&g_map);
}
