// The fortress inside's pause map: the six tiles of the language form from "map_fk_h", and the player
// icon by the area's linear map transform.
#include "Advertise/pausemap.h"
#include "Advertise/sprite2d.h"
#include "fields/fieldmap.h"
#include "lib3d/drawstate.h"
#include "orv/AppMain.h"
#include "render/rendererstate.h"
#include "render/texlist.h"
#include "render/texreplace.h"

namespace {

constexpr char kArchive[] = "map_fk_h";
constexpr uint32_t kTiles = 12;
constexpr uint32_t kTilesPerForm = 6, kColumns = 3, kRows = 2;
constexpr int32_t kJapanese = 0;
constexpr float kTileStep = 256.0f, kTileLeft = -64.0f, kTileTop = -16.0f;
constexpr float kTileDepth = 1.1f;
constexpr int32_t kLastArea = 5;
constexpr int32_t kBlendSource = 8, kBlendDest = 6;

TEXNAME g_names[kTiles] = {};
TEXLIST g_map = {g_names, kTiles};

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
    LoadPvm(kArchive, &g_map);
    ApplyTexListReplacements(&g_map, kArchive);
    return 1;
}

void FKInsideMapFree(int32_t) {
    RestoreReplacedTexList(&g_map);
    ReleaseTexList(&g_map);
}

void FKInsideMapDraw(int32_t area, float x, float, float z) {
    if (!HasMap(area)) return;
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
    SetTexList(&g_map);
    SetSprite2DColor(0xFFFFFFFFu);
    const float sx = ScreenScaleX(), sy = ScreenScaleY();
    const uint32_t base = GetScreenSettings().language == kJapanese ? 0 : kTilesPerForm;
    for (uint32_t row = 0; row < kRows; ++row)
        for (uint32_t column = 0; column < kColumns; ++column)
            DrawSprite2D(SpriteId(base + kColumns * row + column, 0), (kTileStep * column + kTileLeft) * sx,
                         (kTileStep * row + kTileTop) * sy, kTileDepth, sx, sy);
    const IconTransform& t = kIcons[area];
    DrawMapPlayerIcon((t.a * z + t.b) * sx, (t.c * x + t.d) * sy);
}
