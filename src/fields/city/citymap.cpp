// The city field's pause map (levels 26 to 28): the six tiles of the language form and the player icon
// by the area's map transform.
#include "Advertise/pausemap.h"
#include "Advertise/sprite2d.h"
#include "fields/city/cityfield.h"
#include "fields/fieldmap.h"
#include "lib3d/drawstate.h"
#include "orv/AppMain.h"
#include "render/rendererstate.h"
#include "render/texlist.h"
#include "render/texreplace.h"

namespace {

constexpr char kArchive[] = "map_qm";
constexpr uint32_t kTiles = 12;
constexpr uint32_t kTilesPerForm = 6, kColumns = 3, kRows = 2;
constexpr int32_t kJapanese = 0;
constexpr float kTileStep = 256.0f, kTileLeft = -64.0f, kTileTop = -16.0f;
constexpr float kTileDepth = 1.1f;
constexpr float kHotelIconX = 325.0f, kHotelIconY = 215.0f;
constexpr int32_t kHotelArea = 4;

TEXNAME g_names[kTiles] = {};
TEXLIST g_map = {g_names, kTiles};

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
    LoadPvm(kArchive, &g_map);
    ApplyTexListReplacements(&g_map, kArchive);
    return 1;
}

void QMFieldMapDraw(int32_t area, float x, float, float z) {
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
    float iconX = t.ax * x + t.bx, iconY = t.az * z + t.bz;
    if (area == kHotelArea && InHotel(x, z)) {
        iconX = kHotelIconX;
        iconY = kHotelIconY;
    }
    DrawMapPlayerIcon(iconX * sx, iconY * sy);
}

void QMFieldMapFree(int32_t) {
    RestoreReplacedTexList(&g_map);
    ReleaseTexList(&g_map);
}
