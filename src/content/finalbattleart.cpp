#include "content/finalbattleart.h"

#include "content/finalbattletex.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "content/registration.h"
#include "lib3d/shapemotion.h"
#include "vy/vy_basicmodel.h"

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

// A flat layer of kTiles x kTiles sheets around the origin (small enough that no corner reaches past the
// far clip from a camera at its centre). One upward face each: the sea and the half-transparent surface are
// seen from above only, and a layer with an underside would blend its unlit face over the lit one.
constexpr int32_t kTiles = 12;
constexpr float kTileHalf = 500.0f;
OBJECT* Tiled(float y, uint32_t colour) {
    OBJECT* root = new OBJECT{};
    root->scl = VECTOR{1.0f, 1.0f, 1.0f};
    OBJECT* last = nullptr;
    for (int32_t i = 0; i < kTiles; ++i)
        for (int32_t j = 0; j < kTiles; ++j) {
            const float x = (float(i) - float(kTiles - 1) * 0.5f) * 2.0f * kTileHalf;
            const float z = (float(j) - float(kTiles - 1) * 0.5f) * 2.0f * kTileHalf;
            OBJECT* tile =
                BuildSheetObject(x - kTileHalf, z - kTileHalf, x + kTileHalf, z + kTileHalf, y, colour);
            if (last == nullptr)
                root->child = tile;
            else
                last->sibling = tile;
            last = tile;
        }
    return root;
}

// Round shapes ------------------------------------------------------------------------------------------

template <typename T> T* Keep(const std::vector<T>& v) {
    auto* p = new T[v.size()];
    std::copy(v.begin(), v.end(), p);
    return p;
}

VECTOR FaceNormal(const VECTOR& a, const VECTOR& b, const VECTOR& c) {
    const VECTOR e1{b.x - a.x, b.y - a.y, b.z - a.z}, e2{c.x - a.x, c.y - a.y, c.z - a.z};
    const VECTOR n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
    const float l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    return l > 0.0f ? VECTOR{n.x / l, n.y / l, n.z / l} : VECTOR{0.0f, 1.0f, 0.0f};
}

// The axis a lathed shape turns about.
enum class Axis { kY, kX, kZ };

// A point of the lathe's own frame (turning about y) in the shape's frame.
VECTOR OnAxis(Axis axis, float x, float y, float z) {
    switch (axis) {
    case Axis::kX:
        return {y, z, x};
    case Axis::kZ:
        return {z, x, y};
    default:
        return {x, y, z};
    }
}

struct ProfilePoint {
    float radius, height;
};

// A surface of revolution: the profile's points from one end to the other, `segments` around the axis,
// scaled across by (sx, sz), moved by `at`; triangles on one material with texture coordinates (u around,
// v along the profile) and normals facing out.
MODEL* LatheModel(const std::vector<ProfilePoint>& profile, int32_t segments, Axis axis, VECTOR at, float sx,
                  float sz, uint32_t colour, uint32_t texture) {
    const int32_t rows = int32_t(profile.size()), columns = segments + 1;
    std::vector<VECTOR> points, normals;
    for (int32_t i = 0; i < rows; ++i) {
        const ProfilePoint& p = profile[size_t(i)];
        const ProfilePoint& a = profile[size_t(std::max(i - 1, 0))];
        const ProfilePoint& b = profile[size_t(std::min(i + 1, rows - 1))];
        const float dr = b.radius - a.radius, dh = b.height - a.height;
        const float l = std::max(std::sqrt(dr * dr + dh * dh), 1e-6f);
        for (int32_t s = 0; s < columns; ++s) {
            const float t = float(s) / float(segments) * 2.0f * kPi;
            const VECTOR v = OnAxis(axis, p.radius * std::cos(t) * sx, p.height, p.radius * std::sin(t) * sz);
            points.push_back(VECTOR{v.x + at.x, v.y + at.y, v.z + at.z});
            normals.push_back(OnAxis(axis, dh / l * std::cos(t), -dr / l, dh / l * std::sin(t)));
        }
    }
    std::vector<int16_t> triangles;
    std::vector<MESHSET_UV> uvs;
    std::vector<VECTOR> faces;
    auto corner = [&](int32_t i, int32_t s) {
        triangles.push_back(int16_t(i * columns + s));
        uvs.push_back(MESHSET_UV{int16_t(s * 255 / segments), int16_t(i * 255 / std::max(rows - 1, 1))});
    };
    auto triangle = [&](int32_t i0, int32_t s0, int32_t i1, int32_t s1, int32_t i2, int32_t s2) {
        corner(i0, s0);
        corner(i1, s1);
        corner(i2, s2);
        const size_t n = triangles.size();
        faces.push_back(FaceNormal(points[size_t(triangles[n - 3])], points[size_t(triangles[n - 2])],
                                   points[size_t(triangles[n - 1])]));
    };
    for (int32_t i = 0; i + 1 < rows; ++i)
        for (int32_t s = 0; s < segments; ++s) {
            triangle(i, s, i + 1, s, i, s + 1);
            triangle(i, s + 1, i + 1, s, i + 1, s + 1);
        }
    auto* set = new MESHSET{uint16_t(kMeshTriangles),
                            uint16_t(faces.size()),
                            Keep(triangles),
                            nullptr,
                            Keep(faces),
                            nullptr,
                            Keep(uvs),
                            nullptr};
    auto* material = new MATERIAL{colour, 0xFFFFFFFFu, 8.0f, texture, 0u};
    float radius = 0.0f;
    for (const VECTOR& v : points)
        radius = std::max(radius, std::sqrt((v.x - at.x) * (v.x - at.x) + (v.y - at.y) * (v.y - at.y) +
                                            (v.z - at.z) * (v.z - at.z)));
    return new MODEL{Keep(points), Keep(normals), uint32_t(points.size()), set, material, 1, 1, at, radius};
}

OBJECT* Node(MODEL* model, VECTOR pos = {}) {
    auto* node = new OBJECT{};
    node->model = model;
    node->pos = pos;
    node->scl = VECTOR{1.0f, 1.0f, 1.0f};
    return node;
}

// A sphere's profile from the bottom pole to the top one.
std::vector<ProfilePoint> SphereProfile(int32_t rings, float radius, float height) {
    std::vector<ProfilePoint> p;
    for (int32_t i = 0; i <= rings; ++i) {
        const float t = float(i) / float(rings) * kPi;
        p.push_back({radius * std::sin(t), -height * std::cos(t)});
    }
    return p;
}

// An ellipsoid filling the box of the model's points, on the model's first material colour.
MODEL* EllipsoidFor(const MODEL* box, uint32_t texture) {
    VECTOR lo = box->points[0], hi = box->points[0];
    for (uint32_t i = 1; i < box->pointCount; ++i) {
        const VECTOR& v = box->points[i];
        lo = VECTOR{std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = VECTOR{std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    const VECTOR half{(hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f, (hi.z - lo.z) * 0.5f};
    const VECTOR centre{(hi.x + lo.x) * 0.5f, (hi.y + lo.y) * 0.5f, (hi.z + lo.z) * 0.5f};
    return LatheModel(SphereProfile(6, 1.0f, half.y), 10, Axis::kY, centre, half.x, half.z,
                      box->materials[0].diffuse, texture);
}

// A ring about the z axis (facing +z): a tube of radius `tube` on a circle of radius r.
MODEL* TorusModel(float r, float tube, int32_t segments, Axis axis, uint32_t colour, uint32_t texture) {
    std::vector<ProfilePoint> p;
    for (int32_t i = 0; i <= 8; ++i) {
        const float t = float(i) / 8.0f * 2.0f * kPi;
        p.push_back({r + tube * std::cos(t), tube * std::sin(t)});
    }
    return LatheModel(p, segments, axis, {}, 1.0f, 1.0f, colour, texture);
}

// The rise and sink: over kNyru7RiseFrames frames each node's points grow from a flat blob low in its
// box (frame 0) to their own place (the last frame). One vertex track per node, depth first.
MOTION* BuildRiseShape(OBJECT* tree) {
    std::vector<MOTION_KEYS> tracks;
    int32_t index = 0;
    for (OBJECT* n = tree; n != nullptr; n = TreeNodeAt(tree, ++index)) {
        const MODEL* m = n->model;
        if (m == nullptr || m->pointCount == 0) {
            tracks.push_back(MOTION_KEYS{nullptr, 0});
            continue;
        }
        std::vector<VECTOR> flat, full;
        for (uint32_t i = 0; i < m->pointCount; ++i) {
            const VECTOR& v = m->points[i];
            const VECTOR& c = m->centre;
            full.push_back(v);
            flat.push_back(VECTOR{c.x + (v.x - c.x) * 0.3f, c.y - m->radius * 0.5f + (v.y - c.y) * 0.05f,
                                  c.z + (v.z - c.z) * 0.3f});
        }
        auto* keys = new SHAPE_KEY[2]{{0, Keep(flat)}, {uint32_t(kNyru7RiseFrames - 1), Keep(full)}};
        tracks.push_back(MOTION_KEYS{keys, 2});
    }
    return new MOTION{Keep(tracks), uint32_t(kNyru7RiseFrames), kMotionVertex, 1};
}

// Gives every quad of the tree's box models texture coordinates (`repeat` times the picture across each
// face) and its materials texture number `texture` of the list they draw with; `perNode` adds the node's
// depth-first index (wrapped to `wrap` textures), so neighbouring nodes show different textures.
constexpr uint32_t kTexturedBlend = kMatTextured | 4u << 29 | 5u << 26;

void TextureTree(OBJECT* root, uint32_t texture, int16_t repeat, bool perNode = false, uint32_t wrap = 1) {
    int32_t index = 0;
    for (OBJECT* node = root; node != nullptr; node = TreeNodeAt(root, ++index)) {
        MODEL* m = node->model;
        if (m == nullptr) continue;
        const uint32_t t = perNode ? (texture + uint32_t(index)) % wrap : texture;
        // The textured bit and alpha blending: without the bit the texture number is never bound.
        for (uint16_t i = 0; i < m->materialCount; ++i) {
            m->materials[i].texture = t;
            m->materials[i].attrFlags |= kTexturedBlend;
        }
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
    a->sea = Tiled(-19.0f, 0xFFB0E0F0u);
    a->surface = Tiled(0.5f, 0x80C0E0F0u);
    // The attacks: a beam segment along x with its rounded end cap, a spear pointing along x, the orb,
    // the rings facing +z and the glow.
    a->beam = Node(LatheModel({{10.0f, 0.0f}, {10.0f, kNyru7BeamSegment}}, 12, Axis::kX, {}, 1.0f, 1.0f,
                              0xC0C0F0FFu, 0));
    a->beamCap = Node(LatheModel({{10.0f, 0.0f}, {8.0f, 6.0f}, {4.5f, 10.0f}, {0.0f, 12.0f}}, 12, Axis::kX,
                                 {}, 1.0f, 1.0f, 0xC0C0F0FFu, 0));
    a->spear = Node(LatheModel({{0.5f, 0.0f}, {3.0f, 10.0f}, {2.5f, 45.0f}, {0.0f, 60.0f}}, 8, Axis::kX, {},
                               1.0f, 1.0f, 0xE0A0E0FFu, 0));
    a->orb = Node(LatheModel(SphereProfile(8, 30.0f, 30.0f), 14, Axis::kY, {}, 1.0f, 1.0f, 0xC080C0FFu, 0));
    a->ring = Node(TorusModel(40.0f, 4.0f, 20, Axis::kZ, 0xC0E0F0FFu, 0));
    a->glow = Node(LatheModel(SphereProfile(6, 8.0f, 8.0f), 10, Axis::kY, {}, 1.0f, 1.0f, 0xC0FFFFFFu, 0));
    a->panel = BuildBoxObject({0.0f, 2.0f, 0.0f}, {10.0f, 2.0f, 14.0f}, 0xFFE0C020u);
    a->panelAction = BuildAction(a->panel, BuildSwayMotion(1, 0, 30));
    a->fall = BuildBoxObject({0.0f, 60.0f, 0.0f}, {40.0f, 60.0f, 4.0f}, 0xA080C0E0u);
    a->splash = Node(LatheModel({{12.0f, 0.0f}, {14.0f, 5.0f}, {11.0f, 10.0f}}, 14, Axis::kY, {}, 1.0f, 1.0f,
                                0xA0E0F0FFu, kNyru7SurfaceTexture));
    constexpr uint32_t kCars[3] = {0xFFC02020u, 0xFFE0C020u, 0xFF2040C0u};
    for (int32_t i = 0; i < 3; ++i) {
        // A wreck: its body, the cabin on top and four wheels.
        OBJECT* car = BuildBoxObject({0.0f, 8.7f, 0.0f}, {13.5f, 6.0f, 26.8f}, kCars[i]);
        OBJECT* cabin = BuildBoxObject({0.0f, 8.0f, 3.0f}, {11.5f, 4.5f, 12.0f}, kCars[i]);
        car->child = cabin;
        OBJECT* last = cabin;
        for (int32_t w = 0; w < 4; ++w) {
            OBJECT* wheel = Node(TorusModel(3.5f, 2.5f, 12, Axis::kX, 0xFF202020u, kNyru7RoadTexture),
                                 {(w & 1) != 0 ? 12.0f : -12.0f, -4.7f, (w & 2) != 0 ? 17.0f : -17.0f});
            last->sibling = wheel;
            last = wheel;
        }
        a->breakables[i] = car;
    }
    a->breakables[3] = BuildBoxObject({0.0f, 35.2f, 0.0f}, {37.9f, 35.2f, 5.4f}, 0xFF909088u);
    a->breakables[4] = BuildBoxObject({0.0f, 18.8f, 0.0f}, {16.4f, 18.8f, 1.9f}, 0xFF888078u);
    a->breakables[5] = BuildBoxObject({0.0f, 9.0f, 0.0f}, {11.3f, 9.0f, 1.9f}, 0xFF807870u);
    a->debris = BuildBoxObject({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, 0xFF707070u);
    // The props: traffic cones, the signal on its pole and a tire lying on its side.
    for (int32_t i = 0; i < 6; ++i)
        a->props[i] =
            Node(LatheModel({{0.0f, 0.0f}, {6.0f, 0.0f}, {6.0f, 1.0f}, {0.8f, 12.0f}, {0.0f, 12.0f}}, 12,
                            Axis::kY, {}, 1.0f, 1.0f, 0xFFE08020u + uint32_t(i) * 0x1000u, kNyru7CarTexture));
    a->props[6] = Node(LatheModel({{1.2f, 0.0f}, {1.2f, 60.0f}, {0.0f, 60.0f}}, 8, Axis::kY, {}, 1.0f, 1.0f,
                                  0xFF707070u, kNyru7ConcreteTexture));
    a->props[6]->child = BuildBoxObject({0.0f, 66.0f, 2.0f}, {3.0f, 8.0f, 2.0f}, 0xFF303030u);
    a->props[7] =
        Node(TorusModel(6.0f, 3.0f, 16, Axis::kY, 0xFF202020u, kNyru7RoadTexture), {0.0f, 3.0f, 0.0f});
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
    a->tentacle =
        Node(LatheModel({{12.0f, 0.0f}, {11.0f, 40.0f}, {8.0f, 90.0f}, {4.0f, 125.0f}, {0.0f, 140.0f}}, 10,
                        Axis::kY, {}, 1.0f, 1.0f, 0xC060A0E0u, kNyru7TentacleTexture));
    a->tentacleFrames = 20.0f;
    // The looks: the body's nodes run through its twelve textures (four of them animated); the sea, the
    // surface and the city's objects take theirs from the objects' list.
    constexpr int16_t kOnce = 255, kTiledRepeat = 1020;
    // The body's nodes are rounded, each in the box its motion was made for.
    int32_t node = 0;
    for (OBJECT* n = a->body; n != nullptr; n = TreeNodeAt(a->body, ++node))
        if (n->model != nullptr) n->model = EllipsoidFor(n->model, uint32_t(node) % kNyru7BodyTextures);
    a->riseShape = BuildRiseShape(a->body);
    TextureTree(a->sea, kNyru7SeaTexture, kTiledRepeat);
    TextureTree(a->surface, kNyru7SurfaceTexture, kTiledRepeat);
    for (int32_t i = 0; i < 3; ++i) {
        TextureTree(a->breakables[i], kNyru7CarTexture, kOnce);
        TextureTree(a->breakables[i]->child, kNyru7WindowTexture, kOnce);
    }
    for (int32_t i = 3; i < 6; ++i)
        TextureTree(a->breakables[i], kNyru7BrickTexture, kOnce);
    TextureTree(a->debris, kNyru7ConcreteTexture, kOnce);
    for (OBJECT* b : a->buildings)
        TextureTree(b, kNyru7WindowTexture, 4 * kOnce);
    for (OBJECT* r : a->roads)
        TextureTree(r, kNyru7RoadTexture, 2 * kOnce);
    TextureTree(a->fall, kNyru7FallTexture, kOnce);
    TextureTree(a->panel, kNyru7PanelTexture, kOnce);
    // The breath effects pick their frame of the breath list as they draw.
    // (their models carry texture coordinates already).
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
    a->wakeList = GetLinkedTexList(kNyru7WakeArchive);
    for (OBJECT* o : {a->wake[0], a->wake[1], a->wake[2], a->spray[0], a->spray[1], a->sparkle, a->streak})
        TextureTree(o, 0, 255);
    return a;
}

} // namespace

void SetNyru7TreeTexture(OBJECT* tree, uint32_t texture) {
    int32_t index = 0;
    for (OBJECT* node = tree; node != nullptr; node = TreeNodeAt(tree, ++index))
        if (MODEL* m = node->model)
            for (uint16_t i = 0; i < m->materialCount; ++i)
                m->materials[i].texture = texture;
}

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
