// The fortress outside's pause map: the six tiles of the language form from "map_fk_b" (the deck's
// first shape) or "map_fk_a" (its second), and the player icon by the act's map transform.
#include "Advertise/pausemap.h"
#include "Advertise/sprite2d.h"
#include "fields/fieldmap.h"
#include "fields/fortress/fkfield.h"
#include "lib3d/drawstate.h"
#include "orv/AppMain.h"
#include "render/rendererstate.h"
#include "render/texlist.h"
#include "render/texreplace.h"

namespace {

constexpr char kArchiveA[] = "map_fk_a", kArchiveB[] = "map_fk_b";
constexpr char kReplacementKey[] = "mapFK";
constexpr uint32_t kTiles = 12;
constexpr uint32_t kTilesPerForm = 6, kColumns = 3, kRows = 2;
constexpr int32_t kJapanese = 0;
constexpr float kTileStep = 256.0f, kTileLeft = -64.0f, kTileTop = -16.0f;
constexpr float kTileDepth = 1.1f;
constexpr int32_t kLastMapKind = 5;
constexpr int32_t kRoomsKind = 4;
constexpr float kLowerDeckHeight = 567.0f;
constexpr int32_t kBlendSource = 8, kBlendDest = 6;

TEXNAME g_names[kTiles] = {};
TEXLIST g_map = {g_names, kTiles};

bool Transformed() {
    return FKGetStoryFlag(FKStoryFlag::TransformedDeck) != 0;
}

struct Point {
    float x, y;
};

// Act 4's room under the position.
int32_t RoomOf(float x, float z) {
    if (x < 0.0f) return 0;
    if (x > 60.0f) return z > 0.0f ? 2 : 1;
    const float line = 62.0f - (62.0f / 60.0f) * x;
    if (z >= line) return 2;
    if (z < -line) return 1;
    return 0;
}

// The icon's point on the 640 x 480 virtual screen for a map kind and player 1's position.
Point IconPoint(int32_t kind, float x, float y, float z) {
    const bool t = Transformed();
    switch (kind) {
    case 0:
        if (y < kLowerDeckHeight) return x > 0.0f ? Point{195.1f, 207.3f} : Point{195.1f, 272.7f};
        return {0.11f * z + 274.6f, -0.107f * x + 240.0f};
    case 1:
        return {0.063f * z + 193.4f, -0.069f * x + 229.0f};
    case 2:
        return {0.083f * z + 196.3f, -0.069f * x + 229.0f};
    case 3:
        return t ? Point{333.0f, 158.0f} : Point{257.0f, 157.0f};
    case kRoomsKind: {
        static constexpr Point kFirst[3] = {{237.0f, 333.0f}, {267.0f, 310.0f}, {267.0f, 357.0f}};
        static constexpr Point kSecond[3] = {{321.0f, 309.0f}, {354.0f, 284.0f}, {354.0f, 336.0f}};
        const int32_t room = RoomOf(x, z);
        return t ? kSecond[room] : kFirst[room];
    }
    default:
        return t ? Point{502.0f, 328.0f} : Point{406.0f, 330.0f};
    }
}

} // namespace

int32_t FKFieldMapLoad(int32_t kind) {
    const char* archive = nullptr;
    if (kind == 0)
        archive = kArchiveB;
    else if (kind == 1 || kind == 2)
        archive = kArchiveA;
    else if (kind >= 3 && kind <= kLastMapKind)
        archive = Transformed() ? kArchiveA : kArchiveB;
    if (archive == nullptr) return 0;
    LoadPvm(archive, &g_map);
    ApplyTexListReplacements(&g_map, kReplacementKey);
    return 1;
}

void FKFieldMapFree(int32_t) {
    RestoreReplacedTexList(&g_map);
    ReleaseTexList(&g_map);
}

void FKFieldMapDraw(int32_t kind, float x, float y, float z) {
    if (kind < 0 || kind > kLastMapKind) return;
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
    const Point p = IconPoint(kind, x, y, z);
    DrawMapPlayerIcon(p.x * sx, p.y * sy);
}
