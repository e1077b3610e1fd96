#include "content/finalbattleart.h"

#include "bosses/finalbattlepaths.h"
#include "content/finalbattletex.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "objects/pathsample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr uint32_t kBodyColour = 0xC060A0E0u;
constexpr float kBodyHeight = 700.0f;
constexpr int32_t kMotionFrames[kNyru7Motions] = {60, 60, 90, 60, 40, 40, 40, 100, 110, 180, 60};
constexpr float kTurns = 1.5f;
constexpr float kPi = 3.14159265f;

// The first point of each path and the boss position it winds away from.
struct PathSeat {
    float x, z;
    float bossX, bossZ;
    TaskFunc exec;
};
const PathSeat kSeats[kNyru7PathCount] = {
    {124.1f, 0.2f, 49.1f, 0.9f, Nyru7Path0Exec},
    {95.2f, -9119.4f, 94.5f, -9194.3f, Nyru7Path1Exec},
    {4713.5f, -3562.9f, 4714.1f, -3487.9f, Nyru7Path2Exec},
};

// A spiral of kNyru7PathPoints points from the seat (height kNyru7PathBottom) up to kNyru7PathTop
// around a centre on the far side of the seat from the boss; its radius makes the length
// kNyru7PathLength.
std::vector<VECTOR> Spiral(const PathSeat& s) {
    const int32_t segments = kNyru7PathPoints - 1;
    const float rise = kNyru7PathTop - kNyru7PathBottom;
    const float dTheta = kTurns * 2.0f * kPi / float(segments);
    const float segment = kNyru7PathLength / float(segments);
    const float dy = rise / float(segments);
    const float chord = std::sqrt(segment * segment - dy * dy);
    const float radius = chord / (2.0f * std::sin(dTheta * 0.5f));
    float ax = s.x - s.bossX, az = s.z - s.bossZ;
    const float len = std::sqrt(ax * ax + az * az);
    ax /= len;
    az /= len;
    const float cx = s.x + ax * radius, cz = s.z + az * radius;
    const float start = std::atan2(s.z - cz, s.x - cx);
    std::vector<VECTOR> at;
    for (int32_t i = 0; i < kNyru7PathPoints; ++i) {
        const float t = start + dTheta * float(i);
        at.push_back(i == 0 ? VECTOR{s.x, kNyru7PathBottom, s.z}
                            : VECTOR{cx + std::cos(t) * radius, kNyru7PathBottom + dy * float(i),
                                     cz + std::sin(t) * radius});
    }
    return at;
}

struct BuiltPath {
    std::vector<PathPoint> points;
    PathRecord record;
};

BuiltPath* BuildPath(const PathSeat& s) {
    const std::vector<VECTOR> at = Spiral(s);
    auto* p = new BuiltPath;
    float total = 0.0f;
    for (size_t i = 0; i < at.size(); ++i) {
        float length = 0.0f;
        if (i + 1 < at.size()) {
            const float dx = at[i + 1].x - at[i].x, dy = at[i + 1].y - at[i].y, dz = at[i + 1].z - at[i].z;
            length = std::sqrt(dx * dx + dy * dy + dz * dz);
        }
        p->points.push_back(PathPoint{0, 0, length, at[i]});
        total += length;
    }
    p->record = PathRecord{PathOpen, 0, uint16_t(p->points.size()), total, p->points.data(), s.exec};
    return p;
}

// A flat layer of kTiles x kTiles boxes around the origin (small enough that no face reaches past the
// far clip from a camera at its centre).
constexpr int32_t kTiles = 12;
constexpr float kTileHalf = 500.0f;
OBJECT* Tiled(float y, float halfHeight, uint32_t colour) {
    OBJECT* root = new OBJECT{};
    root->scl = VECTOR{1.0f, 1.0f, 1.0f};
    OBJECT* last = nullptr;
    for (int32_t i = 0; i < kTiles; ++i)
        for (int32_t j = 0; j < kTiles; ++j) {
            const float x = (float(i) - float(kTiles - 1) * 0.5f) * 2.0f * kTileHalf;
            const float z = (float(j) - float(kTiles - 1) * 0.5f) * 2.0f * kTileHalf;
            OBJECT* tile = BuildBoxObject({x, y, z}, {kTileHalf, halfHeight, kTileHalf}, colour);
            if (last == nullptr)
                root->child = tile;
            else
                last->sibling = tile;
            last = tile;
        }
    return root;
}

// Gives every quad of the tree's box models texture coordinates (`repeat` times the picture across each
// face) and its materials texture number `texture` of the list they draw with; `perNode` adds the node's
// depth-first index (wrapped to `wrap` textures), so neighbouring nodes show different textures.
void TextureTree(OBJECT* root, uint32_t texture, int16_t repeat, bool perNode = false, uint32_t wrap = 1) {
    int32_t index = 0;
    for (OBJECT* node = root; node != nullptr; node = TreeNodeAt(root, ++index)) {
        MODEL* m = node->model;
        if (m == nullptr) continue;
        const uint32_t t = perNode ? (texture + uint32_t(index)) % wrap : texture;
        for (uint16_t i = 0; i < m->materialCount; ++i)
            m->materials[i].texture = t;
        for (uint16_t i = 0; i < m->meshsetCount; ++i) {
            MESHSET& set = m->meshsets[i];
            if (set.uvs != nullptr || (set.typeMat & kMeshKindMask) != kMeshQuads) continue;
            auto* uvs = new MESHSET_UV[size_t(set.count) * 4];
            for (uint16_t q = 0; q < set.count; ++q) {
                const MESHSET_UV corners[4] = {{0, 0}, {repeat, 0}, {0, repeat}, {repeat, repeat}};
                std::copy(corners, corners + 4, uvs + size_t(q) * 4);
            }
            set.uvs = uvs;
        }
    }
}

Nyru7Art* Build() {
    auto* a = new Nyru7Art;
    a->body = BuildFigure(kNyru7BodyNodeCount, kBodyColour, kBodyHeight);
    for (int32_t i = 0; i < kNyru7Motions; ++i)
        a->motions[i] = BuildAction(a->body, BuildSwayMotion(kNyru7BodyNodeCount, i, kMotionFrames[i]));
    a->bodyList = GetLinkedTexList(kNyru7BodyArchive);
    a->floor = BuildFlatObject(-400.0f, -400.0f, 400.0f, 400.0f, 0.0f);
    a->sea = Tiled(-20.0f, 1.0f, 0xFFB0E0F0u);
    a->surface = Tiled(0.0f, 0.5f, 0x80C0E0F0u);
    a->beam = BuildBoxObject({60.0f, 0.0f, 0.0f}, {60.0f, 10.0f, 10.0f}, 0xC0C0F0FFu);
    a->spear = BuildBoxObject({30.0f, 0.0f, 0.0f}, {30.0f, 3.0f, 3.0f}, 0xE0A0E0FFu);
    a->orb = BuildBoxObject({0.0f, 0.0f, 0.0f}, {30.0f, 30.0f, 30.0f}, 0xC080C0FFu);
    a->ring = BuildHoopObject(12, 40.0f, {6.0f, 3.0f, 3.0f}, 0xC0E0F0FFu);
    a->glow = BuildBoxObject({0.0f, 0.0f, 0.0f}, {8.0f, 8.0f, 8.0f}, 0xC0FFFFFFu);
    a->panel = BuildBoxObject({0.0f, 2.0f, 0.0f}, {10.0f, 2.0f, 14.0f}, 0xFFE0C020u);
    a->panelAction = BuildAction(a->panel, BuildSwayMotion(1, 0, 30));
    a->fall = BuildBoxObject({0.0f, 60.0f, 0.0f}, {40.0f, 60.0f, 4.0f}, 0xA080C0E0u);
    a->splash = BuildBoxObject({0.0f, 5.0f, 0.0f}, {12.0f, 5.0f, 12.0f}, 0xA0E0F0FFu);
    constexpr uint32_t kCars[3] = {0xFFC02020u, 0xFFE0C020u, 0xFF2040C0u};
    for (int32_t i = 0; i < 3; ++i)
        a->breakables[i] = BuildBoxObject({0.0f, 8.7f, 0.0f}, {13.5f, 8.7f, 26.8f}, kCars[i]);
    a->breakables[3] = BuildBoxObject({0.0f, 35.2f, 0.0f}, {37.9f, 35.2f, 5.4f}, 0xFF909088u);
    a->breakables[4] = BuildBoxObject({0.0f, 18.8f, 0.0f}, {16.4f, 18.8f, 1.9f}, 0xFF888078u);
    a->breakables[5] = BuildBoxObject({0.0f, 9.0f, 0.0f}, {11.3f, 9.0f, 1.9f}, 0xFF807870u);
    a->debris = BuildBoxObject({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, 0xFF707070u);
    for (int32_t i = 0; i < 8; ++i)
        a->props[i] =
            BuildBoxObject({0.0f, 6.0f, 0.0f}, {3.0f, 6.0f, 3.0f}, 0xFFE08020u + uint32_t(i) * 0x1000u);
    constexpr VECTOR kBuildings[3] = {
        {140.7f, 70.7f, 158.4f}, {250.5f, 102.0f, 226.4f}, {308.5f, 140.2f, 245.0f}};
    constexpr uint32_t kBuildingColours[3] = {0xFF808080u, 0xFF806040u, 0xFFA04030u};
    for (int32_t i = 0; i < 3; ++i)
        a->buildings[i] = BuildBoxObject({0.0f, kBuildings[i].y, 0.0f}, kBuildings[i], kBuildingColours[i]);
    constexpr float kRoadHalf[5] = {120.0f, 110.0f, 138.0f, 156.0f, 112.0f};
    for (int32_t i = 0; i < 5; ++i) {
        a->roads[i] = BuildBoxObject({0.0f, -1.0f, 0.0f}, {kRoadHalf[i], 1.0f, kRoadHalf[i]}, 0xFF505050u);
        if (i > 0)
            a->roadLand[i] = BuildFlatObject(-kRoadHalf[i], -kRoadHalf[i], kRoadHalf[i], kRoadHalf[i], 0.0f);
    }
    a->tentacle = BuildBoxObject({0.0f, 70.0f, 0.0f}, {12.0f, 70.0f, 12.0f}, 0xC060A0E0u);
    a->tentacleFrames = 20.0f;
    // The looks: the body's nodes run through its twelve textures (four of them animated); the sea, the
    // surface and the city's objects take theirs from the objects' list.
    constexpr int16_t kOnce = 255, kTiledRepeat = 1020;
    TextureTree(a->body, 0, kOnce, true, kNyru7BodyTextures);
    TextureTree(a->sea, kNyru7SeaTexture, kTiledRepeat);
    TextureTree(a->surface, kNyru7SurfaceTexture, kTiledRepeat);
    for (int32_t i = 0; i < 3; ++i)
        TextureTree(a->breakables[i], kNyru7CarTexture, kOnce);
    for (int32_t i = 3; i < 6; ++i)
        TextureTree(a->breakables[i], kNyru7BrickTexture, kOnce);
    TextureTree(a->debris, kNyru7ConcreteTexture, kOnce);
    for (OBJECT* b : a->buildings)
        TextureTree(b, kNyru7WindowTexture, 4 * kOnce);
    for (OBJECT* r : a->roads)
        TextureTree(r, kNyru7RoadTexture, 2 * kOnce);
    for (OBJECT* p : a->props)
        TextureTree(p, kNyru7ConcreteTexture, kOnce);
    TextureTree(a->fall, kNyru7FallTexture, kOnce);
    TextureTree(a->splash, kNyru7SurfaceTexture, kOnce);
    TextureTree(a->panel, kNyru7PanelTexture, kOnce);
    TextureTree(a->tentacle, kNyru7TentacleTexture, kOnce);
    // The breath effects pick their frame of the breath list as they draw.
    for (OBJECT* o : {a->beam, a->ring, a->glow, a->spear, a->orb})
        TextureTree(o, 0, kOnce);
    for (int32_t i = 0; i < 3; ++i)
        a->wake[i] = BuildBoxObject({-8.0f - 4.0f * float(i), 0.2f, 0.0f},
                                    {8.0f + 4.0f * float(i), 0.2f, 5.0f}, 0x80E0F0FFu);
    a->spray[0] = BuildBoxObject({-4.0f, 2.0f, -4.0f}, {4.0f, 2.0f, 1.0f}, 0x80FFFFFFu);
    a->spray[1] = BuildBoxObject({-4.0f, 2.0f, 4.0f}, {4.0f, 2.0f, 1.0f}, 0x80FFFFFFu);
    a->sparkle = BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.5f, 1.5f, 1.5f}, 0xC0FFF080u);
    a->streak = BuildBoxObject({4.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 1.0f}, 0xA0FFE060u);
    a->breath = GetLinkedTexList(kNyru7BreathArchive);
    a->waterExpPatch = GetLinkedTexList(kNyru7WaterExpPatchArchive);
    a->waterExp = GetLinkedTexList(kNyru7WaterExpArchive);
    a->deadPatch = GetLinkedTexList(kNyru7DeadPatchArchive);
    a->objectList = GetLinkedTexList(kNyru7ObjectArchive);
    return a;
}

} // namespace

const Nyru7Art* GetNyru7Art() {
    static const Nyru7Art* art = Build();
    return art;
}

const PathRecord* const* GetNyru7ActPaths(int32_t act) {
    static const PathRecord* const kNone[1] = {nullptr};
    static const PathRecord* list[kNyru7PathCount + 1] = {};
    if (act != 0) return kNone;
    if (list[0] == nullptr)
        for (int32_t i = 0; i < kNyru7PathCount; ++i)
            list[i] = &BuildPath(kSeats[i])->record;
    return list;
}
