// The fortress outside's pause map: the tiles of "map_fk_b" (the deck's first shape) or "map_fk_a" (its
// second), and the player icon by the act's map transform.
#include "fields/areamap.h"
#include "fields/fieldmap.h"
#include "fields/fortress/fkfield.h"
#include "lib3d/types.h"

namespace {

constexpr char kArchiveA[] = "map_fk_a", kArchiveB[] = "map_fk_b";
constexpr char kReplacementKey[] = "mapFK";
constexpr int32_t kLastMapKind = 5;
constexpr int32_t kRoomsKind = 4;
constexpr float kLowerDeckHeight = 567.0f;

TEXNAME g_names[kAreaMapTiles] = {};
TEXLIST g_map = {g_names, kAreaMapTiles};

bool Transformed() {
    return FKGetStoryFlag(FKStoryFlag::kTransformedDeck) != 0;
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
    LoadAreaMap(&g_map, archive, kReplacementKey);
    return 1;
}

void FKFieldMapFree(int32_t) {
    FreeAreaMap(&g_map);
}

void FKFieldMapDraw(int32_t kind, float x, float y, float z) {
    if (kind < 0 || kind > kLastMapKind) return;
    const Point p = IconPoint(kind, x, y, z);
    DrawAreaMap(&g_map, p.x, p.y);
}
