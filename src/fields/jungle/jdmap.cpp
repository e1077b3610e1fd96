// The jungle field's pause map: the map of one of the three areas ("map_jd_s" by the sea, "map_jd_a"
// behind the cave, "map_jd_j" the jungle), its six tiles of the language form and the player icon by the
// area's map transform.
#include "Advertise/pausemap.h"
#include "Advertise/sprite2d.h"
#include "fields/fieldmap.h"
#include "lib3d/drawstate.h"
#include "orv/AppMain.h"
#include "render/rendererstate.h"
#include "render/texlist.h"
#include "render/texreplace.h"

namespace {

constexpr int32_t kMapAreas = 3;
constexpr const char* kArchives[kMapAreas] = {"map_jd_s", "map_jd_a", "map_jd_j"};
constexpr char kReplacementKey[] = "mapJD";
constexpr uint32_t kTiles = 12;
constexpr uint32_t kTilesPerForm = 6, kColumns = 3, kRows = 2;
constexpr int32_t kJapanese = 0;
constexpr float kTileStep = 256.0f, kTileLeft = -64.0f, kTileTop = -16.0f;
constexpr float kTileDepth = 1.1f;

TEXNAME g_names[kTiles] = {};
TEXLIST g_map = {g_names, kTiles};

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
    LoadPvm(kArchives[area], &g_map);
    ApplyTexListReplacements(&g_map, kReplacementKey);
    return 1;
}

void JDFieldMapDraw(int32_t area, float x, float, float z) {
    if (!HasMap(area)) return;
    SetTexList(&g_map);
    SetSprite2DColor(0xFFFFFFFFu);
    SetNormalBlend();
    const float sx = ScreenScaleX(), sy = ScreenScaleY();
    const uint32_t base = GetScreenSettings().language == kJapanese ? 0 : kTilesPerForm;
    for (uint32_t row = 0; row < kRows; ++row)
        for (uint32_t column = 0; column < kColumns; ++column)
            DrawSprite2D(SpriteId(base + kColumns * row + column, 0), (kTileStep * column + kTileLeft) * sx,
                         (kTileStep * row + kTileTop) * sy, kTileDepth, sx, sy);
    const MapTransform& t = kTransforms[area];
    DrawMapPlayerIcon((t.ax * x + t.bx) * sx, (t.az * z + t.bz) * sy);
}

void JDFieldMapFree(int32_t) {
    RestoreReplacedTexList(&g_map);
    ReleaseTexList(&g_map);
}
