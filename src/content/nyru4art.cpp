#include "content/nyru4art.h"

#include "content/modelkit.h"
#include "content/modules.h"

#include <cmath>
#include <vector>

namespace {

constexpr uint32_t kWaterColour = 0x9960C0E0u, kLakeColour = 0xC0407080u, kFloorColour = 0xFF203028u;
constexpr uint32_t kLeafColour = 0xFF3C8A3Cu, kStemColour = 0xFF2A5A2Au, kReedColour = 0xFF6A7A3Au;
constexpr uint32_t kSkyColour = 0xFF403070u, kColumnColour = 0xA0C0E0F0u, kWallColour = 0xFF3A4A3Au;
constexpr uint32_t kEffectColour = 0xA0A0D0F0u;
constexpr float kTwoPi = 6.2831853f;
constexpr float kBodyHeight = 26.0f, kHeadAbove = 4.0f;
constexpr float kFloorTile = 100.0f;
constexpr float kLeafRadius = 30.8f, kStemLength = 25.0f;
constexpr int32_t kLeafSegments = 10;
constexpr float kWallLow = -40.0f, kWallHigh = 140.0f;
constexpr int32_t kWallSegments = 24;
// Frames of the nine motions: the stand and swim loop, the slam (4), the leap (5) and the whip (6, 7)
// play once; the opening dive (8) holds.
constexpr int32_t kMotionFrames[kNyru4Motions] = {30, 30, 30, 40, 24, 20, 30, 20, 40};

template <typename T> T* Keep(const std::vector<T>& v) {
    auto* p = new T[v.size()];
    for (size_t i = 0; i < v.size(); ++i)
        p[i] = v[i];
    return p;
}

// A node holding one triangle model of the points, with upward normals and one material.
OBJECT* TriangleNode(const std::vector<VECTOR>& points, const std::vector<int16_t>& triangles,
                     uint32_t colour) {
    std::vector<VECTOR> faceNormals;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const VECTOR& a = points[size_t(triangles[t])];
        const VECTOR& b = points[size_t(triangles[t + 1])];
        const VECTOR& c = points[size_t(triangles[t + 2])];
        const VECTOR e1{b.x - a.x, b.y - a.y, b.z - a.z}, e2{c.x - a.x, c.y - a.y, c.z - a.z};
        VECTOR n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
        const float l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (l > 0.0f) n = VECTOR{n.x / l, n.y / l, n.z / l};
        faceNormals.push_back(n);
    }
    float radius = 0.0f;
    for (const VECTOR& p : points)
        radius = std::fmax(radius, std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z));
    auto* set = new MESHSET{kMeshTriangles,    uint16_t(triangles.size() / 3),
                            Keep(triangles),   nullptr,
                            Keep(faceNormals), nullptr,
                            nullptr,           nullptr};
    auto* material = new MATERIAL{colour, 0xFF000000u, 4.0f, 0u, 0u};
    auto* model = new MODEL{Keep(points),
                            Keep(std::vector<VECTOR>(points.size(), VECTOR{0, 1, 0})),
                            uint32_t(points.size()),
                            set,
                            material,
                            1,
                            1,
                            VECTOR{0, 0, 0},
                            radius};
    auto* node = new OBJECT{};
    node->model = model;
    node->scl = VECTOR{1, 1, 1};
    return node;
}

// A grid of columns x rows points over the square of half size `half` at height y, wound upward.
OBJECT* Grid(int32_t columns, int32_t rows, float half, float y, uint32_t colour) {
    std::vector<VECTOR> points;
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c)
            points.push_back(VECTOR{-half + 2.0f * half * float(c) / float(columns - 1), y,
                                    -half + 2.0f * half * float(r) / float(rows - 1)});
    std::vector<int16_t> tris;
    for (int32_t r = 0; r + 1 < rows; ++r)
        for (int32_t c = 0; c + 1 < columns; ++c) {
            const auto at = [columns](int32_t rr, int32_t cc) { return int16_t(rr * columns + cc); };
            tris.insert(tris.end(),
                        {at(r, c), at(r + 1, c), at(r, c + 1), at(r, c + 1), at(r + 1, c), at(r + 1, c + 1)});
        }
    return TriangleNode(points, tris, colour);
}

// A flat disc of `segments` rim points around a centre point at height y.
OBJECT* Disc(int32_t segments, float radius, float y, uint32_t colour) {
    std::vector<VECTOR> points{{0.0f, y, 0.0f}};
    std::vector<int16_t> tris;
    for (int32_t s = 0; s < segments; ++s) {
        const float a = float(s) / float(segments) * kTwoPi;
        points.push_back(VECTOR{radius * std::cos(a), y, radius * std::sin(a)});
        tris.insert(tris.end(), {0, int16_t(1 + (s + 1) % segments), int16_t(1 + s)});
    }
    return TriangleNode(points, tris, colour);
}

// An open ring wall of `segments` quads, radius r, from height 0 to 1 (scaled by its users).
OBJECT* Column(int32_t segments, float radius, uint32_t colour) {
    std::vector<VECTOR> points;
    std::vector<int16_t> tris;
    for (int32_t s = 0; s < segments; ++s) {
        const float a = float(s) / float(segments) * kTwoPi;
        points.push_back(VECTOR{radius * std::cos(a), 0.0f, radius * std::sin(a)});
        points.push_back(VECTOR{radius * std::cos(a), 1.0f, radius * std::sin(a)});
    }
    for (int32_t s = 0; s < segments; ++s) {
        const int16_t a = int16_t(2 * s), b = int16_t(2 * ((s + 1) % segments));
        tris.insert(tris.end(), {a, int16_t(a + 1), b, b, int16_t(a + 1), int16_t(b + 1)});
    }
    return TriangleNode(points, tris, colour);
}

// The tail: six boxes in a chain along +x, each the child of the one before, the tip smallest.
OBJECT* Tail() {
    OBJECT* root = nullptr;
    OBJECT* previous = nullptr;
    for (int32_t i = 0; i < kNyru4TailNodes; ++i) {
        const float half = 2.4f - 0.3f * float(i);
        OBJECT* n =
            BuildBoxObject(VECTOR{i == 0 ? 0.0f : 5.0f, 0, 0}, VECTOR{2.5f, half, half}, kWaterColour);
        if (previous == nullptr)
            root = n;
        else
            previous->child = n;
        previous = n;
    }
    return root;
}

// The drips: one part on each of eight body nodes, each with a path of three points down the part.
constexpr int16_t kDripNodes[8] = {0, 1, 2, 3, 4, 7, 10, 13};
constexpr float kDripPath[3][3] = {{0.0f, 2.0f, 1.0f}, {0.3f, 0.5f, 1.2f}, {0.0f, -1.5f, 1.0f}};

const NyruDripDesc* Drips() {
    auto* parts = new NyruDripPart[8];
    auto* paths = new NyruDripPath[8];
    for (int16_t i = 0; i < 8; ++i) {
        parts[i] = NyruDripPart{kDripNodes[i], 0, {0, 0, 0}, {0, 0, 0}};
        paths[i] = NyruDripPath{i, 3, kDripPath};
    }
    return new NyruDripDesc{8, 8, {0, 0}, paths, parts, 0.0f};
}

OBJECT* Leaf(int32_t n) {
    OBJECT* leaf = Disc(kLeafSegments, kLeafRadius - 0.5f * float(n % 3), 0.0f, kLeafColour);
    leaf->child = BuildBoxObject(VECTOR{0, -kStemLength * 0.5f, 0}, VECTOR{0.8f, kStemLength * 0.5f, 0.8f},
                                 kStemColour);
    return leaf;
}

Nyru4Art* Make() {
    auto* a = new Nyru4Art();
    a->tree = BuildFigure(kNyru4Nodes, kWaterColour, kBodyHeight);
    // The body hangs below its origin with the head just above it: when the boss rises to the surface
    // only the head comes out of the water.
    a->tree->pos.y = kHeadAbove - kBodyHeight * 0.5f;
    for (int32_t m = 0; m < kNyru4Motions; ++m)
        a->motions[m] = BuildAction(a->tree, BuildSwayMotion(kNyru4Nodes, 140 + m, kMotionFrames[m]));
    a->reform = BuildBoxObject(VECTOR{0, kBodyHeight * 0.5f, 0}, VECTOR{6.0f, kBodyHeight * 0.5f, 6.0f},
                               kWaterColour);
    a->fragment = BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{1.0f, 1.0f, 1.0f}, kWaterColour);
    a->blob = BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{6.0f, 5.0f, 6.0f}, kWaterColour);
    a->tail = Tail();
    // 17 x 11 = 187 points.
    a->lake = Grid(kNyru4LakeColumns, kNyru4LakeRows, kNyru4LakeHalf, kNyru4LakeRestHeight, kLakeColour);
    {
        const int32_t tiles = int32_t(2.0f * kNyru4LakeHalf / kFloorTile) + 1;
        a->floor = Grid(tiles + 1, tiles + 1, kNyru4LakeHalf + kFloorTile * 0.5f, 0.0f, kFloorColour);
    }
    for (int32_t i = 0; i < kNyru4Leaves; ++i)
        a->leaves[i] = Leaf(i);
    a->reed = BuildAction(BuildFigure(4, kReedColour, 14.0f), BuildSwayMotion(4, 150, 40));
    a->sky = Disc(16, 1200.0f, 600.0f, kSkyColour);
    a->columns[0] = Column(12, 9.0f, kColumnColour);
    a->columns[1] = Column(12, 14.0f, kColumnColour);
    a->wake = Column(16, 1.0f, kEffectColour);
    a->shockwave = Column(24, 192.0f, kEffectColour);
    OBJECT* slamFigure = BuildFigure(6, kWaterColour, 24.0f);
    a->slam[0] = BuildAction(slamFigure, BuildSwayMotion(6, 151, 30));
    a->slam[1] = BuildAction(slamFigure, BuildSwayMotion(6, 152, 30));
    // The lists of the level's archives are the linked ones, so the level's load fills the lists drawn.
    a->levelList = GetLinkedTexList("NYRU4_LEVEL");
    a->waterLight = BuildTexList("NYRU4_LIGHT", 1);
    a->waterLightImages = GetLinkedTexList("NYRU4_LIGHTS");
    a->bodyList = GetLinkedTexList("NYRU4_BODY");
    a->tailList = GetLinkedTexList("NYRU4_TAIL");
    a->columnList = GetLinkedTexList("NYRU4_COLUMN");
    a->rippleList = GetLinkedTexList("NYRU4_RIPPLE");
    a->sprayList = GetLinkedTexList("NYRU4_SPRAY");
    a->drips = Drips();
    return a;
}

} // namespace

const Nyru4Art* GetNyru4Art() {
    static const Nyru4Art* art = Make();
    return art;
}

LANDTABLE* BuildNyru4Land() {
    static LANDTABLE* land = nullptr;
    if (land != nullptr) return land;
    std::vector<LandCorners> quads;
    for (int32_t s = 0; s < kWallSegments; ++s) {
        const float a0 = float(s) / float(kWallSegments) * kTwoPi,
                    a1 = float(s + 1) / float(kWallSegments) * kTwoPi;
        const float x0 = kNyru4WallRadius * std::cos(a0), z0 = kNyru4WallRadius * std::sin(a0);
        const float x1 = kNyru4WallRadius * std::cos(a1), z1 = kNyru4WallRadius * std::sin(a1);
        // Two bands, so no quad is taller than the land probes reach.
        const float mid = (kWallLow + kWallHigh) * 0.5f;
        const float bands[2][2] = {{kWallHigh, mid}, {mid, kWallLow}};
        for (const auto& band : bands)
            quads.push_back(
                LandCorners{{{x0, band[0], z0}, {x1, band[0], z1}, {x0, band[1], z0}, {x1, band[1], z1}},
                            kWallColour,
                            kLandSolid | kLandDrawn});
    }
    land = BuildQuadLand(quads.data(), int32_t(quads.size()), "NYRU4_LEVEL", kNyru4LevelTextures);
    return land;
}
