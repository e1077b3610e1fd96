/*
 * Loads a map's tiles, draws the half that fits the language, and takes them down in reverse
 * order: the replacements were applied to the loaded list, so they are undone before it is
 * released.
 */
#include "fields/areamap.h"

#include "Advertise/pausemap.h"
#include "Advertise/sprite2d.h"
#include "lib3d/drawstate.h"
#include "orv/AppMain.h"
#include "render/rendererstate.h"
#include "render/texlist.h"
#include "render/texreplace.h"

namespace {

constexpr uint32_t kTilesPerForm = kAreaMapTiles / 2, kColumns = 3, kRows = 2;
constexpr int32_t kJapanese = 0;
constexpr float kTileStep = 256.0f, kTileLeft = -64.0f, kTileTop = -16.0f;
constexpr float kTileDepth = 1.1f;

} // namespace

void LoadAreaMap(TEXLIST* map, const char* archive, const char* replacementKey) {
    LoadPvm(archive, map);
    ApplyTexListReplacements(map, replacementKey);
}

void DrawAreaMap(TEXLIST* map, float iconX, float iconY) {
    SetTexList(map);
    SetSprite2DColor(0xFFFFFFFFu);
    SetNormalBlend();
    const float sx = ScreenScaleX(), sy = ScreenScaleY();
    // Japanese uses tiles 0 to 5, and every other language uses 6 to 11.
    const uint32_t base = GetScreenSettings().language == kJapanese ? 0 : kTilesPerForm;
    // In the Japanese form, row 1 and column 2 give tile 5 at x 448, y 240 before scaling.
    for (uint32_t row = 0; row < kRows; ++row)
        for (uint32_t column = 0; column < kColumns; ++column)
            DrawSprite2D(SpriteId(base + kColumns * row + column, 0), (kTileStep * column + kTileLeft) * sx,
                         (kTileStep * row + kTileTop) * sy, kTileDepth, sx, sy);
    DrawMapPlayerIcon(iconX * sx, iconY * sy);
}

void FreeAreaMap(TEXLIST* map) {
    RestoreReplacedTexList(map);
    ReleaseTexList(map);
}
