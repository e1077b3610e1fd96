// The past field's pause map: the maps of acts 0 ("map_past_s") and 1 ("map_past_e") in their six tiles
// of the language form, and the player icon by the act's map transform; act 2 has no map.
#include "Advertise/pausemap.h"
#include "Advertise/sprite2d.h"
#include "fields/fieldmap.h"
#include "lib3d/drawstate.h"
#include "orv/AppMain.h"
#include "render/rendererstate.h"
#include "render/texlist.h"
#include "render/texreplace.h"

namespace {

constexpr int32_t kMapActs = 2;
constexpr const char* kArchives[kMapActs] = {"map_past_s", "map_past_e"};
constexpr char kReplacementKey[] = "mapPAST";
constexpr uint32_t kTiles = 12;
constexpr uint32_t kTilesPerForm = 6, kColumns = 3, kRows = 2;
constexpr int32_t kJapanese = 0;
constexpr float kTileStep = 256.0f, kTileLeft = -64.0f, kTileTop = -16.0f;
constexpr float kTileDepth = 1.1f;
// Act 1: beyond this z the player is on the far shore, shown at one fixed point of the map.
constexpr float kFarShoreZ = 1570.0f;
constexpr float kFarShoreX = 328.0f, kFarShoreY = 404.0f;

TEXNAME g_names[kTiles] = {};
TEXLIST g_map = {g_names, kTiles};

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
    LoadPvm(kArchives[act], &g_map);
    ApplyTexListReplacements(&g_map, kReplacementKey);
    return 1;
}

void PastFieldMapDraw(int32_t act, float x, float, float z) {
    if (!HasMap(act)) return;
    SetTexList(&g_map);
    SetSprite2DColor(0xFFFFFFFFu);
    SetNormalBlend();
    const float sx = ScreenScaleX(), sy = ScreenScaleY();
    const uint32_t base = GetScreenSettings().language == kJapanese ? 0 : kTilesPerForm;
    for (uint32_t row = 0; row < kRows; ++row)
        for (uint32_t column = 0; column < kColumns; ++column)
            DrawSprite2D(SpriteId(base + kColumns * row + column, 0), (kTileStep * column + kTileLeft) * sx,
                         (kTileStep * row + kTileTop) * sy, kTileDepth, sx, sy);
    if (act == 1 && z > kFarShoreZ) {
        DrawMapPlayerIcon(kFarShoreX * sx, kFarShoreY * sy);
        return;
    }
    const MapTransform& t = kTransforms[act];
    DrawMapPlayerIcon((t.ax * x + t.bx) * sx, (t.az * z + t.bz) * sy);
}

void PastFieldMapFree(int32_t) {
    RestoreReplacedTexList(&g_map);
    ReleaseTexList(&g_map);
}
