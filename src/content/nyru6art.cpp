/*
 * Builds, once per process, the meshes, node trees, motions, seam tables and texture lists of one
 * boss battle, and separately its deck's collision land. Local helpers turn point and triangle
 * vectors into heap arrays linked by raw pointers, and Build fills a single Nyru6Art with them.
 * Order matters there: a figure first loses the models on its joint nodes, then its seams are
 * collected from the models that remain. GetNyru6Art and BuildNyru6DeckLand each cache their first
 * result, so later calls return the same pointers, and nothing here frees them.
 */
#include "content/nyru6art.h"

#include "content/modelkit.h"
#include "content/modules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kWaterColour = 0x9960C0E0u, kIceColour = 0xFFD8F0FFu, kShardColour = 0xFFB8E0F0u;
constexpr uint32_t kSpikeColour = 0xFF70C8F0u, kMarkerColour = 0xFF4090C0u, kSkyColour = 0xFF7088B0u;
constexpr uint32_t kCloudColour = 0xFFFFFFFFu, kDeckColour = 0xFF6A5A48u;
constexpr float kTwoPi = 6.2831853f;
constexpr float kBodySize = 20.0f;
constexpr int32_t kBodyNodeStep = 5;
constexpr int32_t kWaveNodeStep = 5;
constexpr uint8_t kSeamPairs = 4; // the corners of one box side
constexpr float kDomeRadius = 11010.0f;
// 6 rings of 16 points and the top point make 1 + 6 x 16 = 97, the number kNyru6DomePoints states;
// change them together.
constexpr int32_t kDomeRings = 6, kDomeSegments = 16;
constexpr float kCloudHalf = 8586.0f, kCloudHeight = -11.0f;
// A texture coordinate of 255 spans one whole texture, so 1275 repeats the clouds five times
// across the plane, still well inside int16_t.
constexpr int16_t kCloudRepeatU = 5 * 255;
// Deck tiles of 75: the deck's 32 stay within what the land tables of both acts hold beside their
// leading copies.
constexpr float kTile = 75.0f;
constexpr uint32_t kSolid = kLandSolid | kLandDrawn;
constexpr char kDeckArchive[] = "OBJ_NYRU6DECK";
// Materials refer to these by position, so the order is fixed: the dome uses entries 3, 1 and 0,
// the cloud plane entry 2.
constexpr const char* kBackdropNames[kNyru6BackdropTextures] = {
    "fksc_s_bkca",   "fksc_s_bkcb", "fksc_s_bkcc", "fksc_s_bkcd", "stg_s_bkfirec",
    "stg_s_bkfired", "fksc_s_cla",  "fksc_s_clb",  "fksc_s_clc"};
// From the top band of the dome down to its base.
constexpr int32_t kDomeTextures[3] = {3, 1, 0};
constexpr const char* kBombNames[kNyru6BombTextures] = {"ktored08", "ktorange08", "eisei_9", "eisei_6",
                                                        "eisei_2",  "eisei_4",    "eisei_1", "eisei_8",
                                                        "eisei_3",  "eisei_7",    "eisei_5"};
constexpr const char* kFrogNames[kNyru6FrogTextures] = {"kaeru08", "kaeru01", "kaeru05", "kaeru06",
                                                        "kaeru03", "kaeru04", "kaeru09", "kaeru07"};
// Frame counts by action index, in the order of Nyru6Art::bombActions.
constexpr int32_t kBombFrames[kNyru6BombActions] = {30, 20, 12, 20, 30, 10};
constexpr uint32_t kBombColour = 0xFF3050D0u, kDropperColour = 0xFFB03020u, kGlassColour = 0x8090C0FFu;
constexpr uint32_t kFrogColour = 0xFF40A040u;
// The frog's front legs meet its body at the first corners of their boxes.
constexpr JointPair kFrogPairs[2] = {{0, 1}, {2, 3}};
// The first row's count of 2 must match the length of kFrogPairs. The table is handed out as a
// bare pointer without a length, so the zero row with null pairs closes it.
const JointEntry kFrogJoints[] = {{2, 0, 1, kFrogPairs}, {0, 0, 0, nullptr}};

// The motion rows: frames, play mode, next entry, link speed, frame speed.
struct MotionRow {
    int32_t frames;
    uint8_t play, next;
    float link, speed;
};
// The default for each motion without a case in Row: a slow loop that names entry 0 as its
// successor.
constexpr MotionRow kIdle{40, kCtrlLoop, 0, 0.125f, 0.5f};
// The rows form chains through `next`: 6 leads to 7, 11 to 12, and 13 to 14 and then 0. Entries
// that loop or hold name themselves, so moving on from them, as from airborne 7 to landing 10,
// takes a change of motion from outside the table.
MotionRow Row(int32_t motion) {
    switch (motion) {
    case 2: // walk
        return {40, kCtrlLoop, 2, 0.25f, 0.5f};
    case 6: // crouch before a leap
        return {20, kCtrlOnce, 7, 0.25f, 1.0f};
    case 7: // airborne
        return {30, kCtrlLoop, 7, 0.25f, 0.5f};
    case 10: // landing
        return {20, kCtrlOnce, 0, 0.25f, 1.0f};
    case 11: // inhale start
        return {20, kCtrlOnce, 12, 0.25f, 1.0f};
    case 12: // inhaling
        return {30, kCtrlLoop, 12, 0.25f, 1.0f};
    case 13: // swallow
        return {40, kCtrlOnce, 14, 0.25f, 1.0f};
    case 14: // spit out
        return {40, kCtrlOnce, 0, 0.25f, 1.0f};
    case 15: // lash
        return {50, kCtrlOnce, 0, 0.25f, 1.0f};
    case 16: // freezing
        // Holds its last pose and names itself as next, so no row leads out of the freeze.
        return {30, kCtrlOnceHold, 16, 0.25f, 1.0f};
    case 17: // struck while frozen
        return {30, kCtrlOnce, 0, 0.25f, 1.0f};
    case 36: // end of an inhale that caught nothing
        return {30, kCtrlOnce, 0, 0.25f, 1.0f};
    case 37: // dash
        return {20, kCtrlLoop, 37, 0.25f, 1.0f};
    default:
        return kIdle;
    }
}

// Copies a vector into a heap array that outlives it, since models keep bare pointers. The length
// is lost, so callers store it beside the pointer. An empty vector still gives a non-null pointer;
// where null has to mean "none", test for empty first, as MeshObject does with texture
// coordinates.
template <typename T> T* Keep(const std::vector<T>& v) {
    auto* p = new T[v.size()];
    for (size_t i = 0; i < v.size(); ++i)
        p[i] = v[i];
    return p;
}

// The unit normal (b - a) x (c - a), so the corner order picks the side it points to. For Plane's
// first triangle, corners 0, 2, 1, the edges run along +z and +x and the normal is +y. Corners on
// one line have no normal and get straight up instead of a division by zero.
VECTOR FaceNormal(const VECTOR& a, const VECTOR& b, const VECTOR& c) {
    const VECTOR e1{b.x - a.x, b.y - a.y, b.z - a.z}, e2{c.x - a.x, c.y - a.y, c.z - a.z};
    VECTOR n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
    const float l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    return l > 0.0f ? VECTOR{n.x / l, n.y / l, n.z / l} : VECTOR{0.0f, 1.0f, 0.0f};
}

// One triangle mesh set of a model: its corners, their texture coordinates and the material.
struct MeshPart {
    // Three point indices per triangle; being int16_t, they limit a mesh to 32768 points.
    std::vector<int16_t> triangles;
    // Either empty or one entry per index in `triangles`, in the same order. Coordinates belong to
    // a triangle's corner, not to a point, so one point can carry different ones in neighbouring
    // triangles.
    std::vector<MESHSET_UV> uvs;
};

// A one-node object of the points and mesh parts, part i on material i with the texture given.
OBJECT* MeshObject(const std::vector<VECTOR>& points, const std::vector<MeshPart>& parts, uint32_t colour,
                   const std::vector<int32_t>& textures) {
    // These arrays become the model's own and must outlive this call, hence plain new instead of
    // vectors.
    auto* sets = new MESHSET[parts.size()];
    auto* materials = new MATERIAL[parts.size()];
    for (size_t m = 0; m < parts.size(); ++m) {
        const MeshPart& p = parts[m];
        std::vector<VECTOR> normals;
        for (size_t t = 0; t + 2 < p.triangles.size(); t += 3)
            normals.push_back(FaceNormal(points[size_t(p.triangles[t])], points[size_t(p.triangles[t + 1])],
                                         points[size_t(p.triangles[t + 2])]));
        // The set's type sits in the high bits and its material index in the low ones, so set m
        // draws with material m. Both arrays must therefore keep the same order.
        sets[m] = MESHSET{uint16_t(kMeshTriangles | m),
                          uint16_t(p.triangles.size() / 3),
                          Keep(p.triangles),
                          nullptr,
                          Keep(normals),
                          nullptr,
                          p.uvs.empty() ? nullptr : Keep(p.uvs),
                          nullptr};
        // A part beyond the end of `textures` falls back to texture 0.
        materials[m] =
            MATERIAL{colour, 0xFF000000u, 4.0f, uint32_t(m < textures.size() ? textures[m] : 0), 0u};
    }
    // The bounding sphere is centred on the origin, as the model's centre below is zero, so the
    // radius is the distance of the farthest point from the origin and not from the middle of the
    // mesh.
    float radius = 0.0f;
    for (const VECTOR& v : points)
        radius = std::fmax(radius, std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
    // Each point's normal is simply up; the normals that follow the shape are the per-triangle
    // ones in the mesh sets.
    auto* model = new MODEL{Keep(points),
                            Keep(std::vector<VECTOR>(points.size(), VECTOR{0, 1, 0})),
                            uint32_t(points.size()),
                            sets,
                            materials,
                            uint16_t(parts.size()),
                            uint16_t(parts.size()),
                            VECTOR{0, 0, 0},
                            radius};
    auto* node = new OBJECT{};
    node->model = model;
    // A zero scale would collapse the mesh to a point, so it is set to 1 outright.
    node->scl = VECTOR{1, 1, 1};
    return node;
}

// A dome of a top point and `rings` rings of `segments` points down to its base, the rings split evenly
// over `bands` mesh parts; every corner has texture coordinates.
OBJECT* Dome(int32_t rings, int32_t segments, float radius, float height, uint32_t colour,
             const std::vector<int32_t>& textures) {
    std::vector<VECTOR> points{{0.0f, height, 0.0f}};
    // Ring r lies r / rings of the way along a quarter turn: the sine widens it while the cosine
    // lowers it. With 4 rings, ring 2 has 0.707 of the radius at 0.707 of the height, and the last
    // ring has the full radius at height 0.
    for (int32_t r = 1; r <= rings; ++r) {
        const float f = float(r) / float(rings);
        const float ringRadius = radius * std::sin(f * kTwoPi * 0.25f);
        const float y = height * std::cos(f * kTwoPi * 0.25f);
        for (int32_t s = 0; s < segments; ++s) {
            const float a = float(s) / float(segments) * kTwoPi;
            points.push_back(VECTOR{ringRadius * std::cos(a), y, ringRadius * std::sin(a)});
        }
    }
    // At least one part, so an empty texture list still gives a drawable dome.
    const int32_t bands = std::max<int32_t>(1, int32_t(textures.size()));
    std::vector<MeshPart> parts(static_cast<size_t>(bands));
    // Point index of a ring position. Ring 0 is the single top point whatever s is, and s wraps so
    // the last segment closes onto the first: with 16 segments, at(2, 16) is 1 + 16 + 0 = 17, the
    // same as at(2, 0).
    auto at = [segments](int32_t ring, int32_t s) {
        return ring == 0 ? int16_t(0) : int16_t(1 + (ring - 1) * segments + s % segments);
    };
    // Unlike `at`, this must not wrap s. The closing segment ends at u 255 on the same point where
    // the first one starts at u 0; wrapped, it would squeeze the whole texture backwards into one
    // segment.
    auto uv = [segments, rings](int32_t ring, int32_t s) {
        return MESHSET_UV{int16_t(s * 255 / segments), int16_t(ring * 255 / rings)};
    };
    // Adds the indices and their coordinates together, which keeps the two lists of a part in
    // step.
    auto add = [&](MeshPart& p, int32_t r0, int32_t s0, int32_t r1, int32_t s1, int32_t r2, int32_t s2) {
        p.triangles.insert(p.triangles.end(), {at(r0, s0), at(r1, s1), at(r2, s2)});
        p.uvs.insert(p.uvs.end(), {uv(r0, s0), uv(r1, s1), uv(r2, s2)});
    };
    for (int32_t r = 0; r < rings; ++r) {
        // Integer division shares out the rings: with 6 rings and 3 bands, rings 0 and 1 go to
        // part 0, 2 and 3 to part 1, 4 and 5 to part 2.
        MeshPart& p = parts[size_t(std::min(r * bands / rings, bands - 1))];
        for (int32_t s = 0; s < segments; ++s) {
            // At the top the upper edge of the quad is a single point, so one triangle per segment
            // is enough; a second would have no area.
            if (r == 0) {
                add(p, 0, 0, 1, s + 1, 1, s);
                continue;
            }
            // Both halves of the quad run in the order that makes FaceNormal point outwards;
            // swapping two corners would turn a face inwards.
            add(p, r, s, r, s + 1, r + 1, s);
            add(p, r, s + 1, r + 1, s + 1, r + 1, s);
        }
    }
    return MeshObject(points, parts, colour, textures);
}

// A flat square at height y with half size `half`, texture coordinates u 0..uMax across x.
OBJECT* Plane(float half, float y, int16_t uMax, uint32_t colour, int32_t texture) {
    const std::vector<VECTOR> points{{-half, y, -half}, {half, y, -half}, {-half, y, half}, {half, y, half}};
    MeshPart p;
    // Both triangles are ordered to face up (+y).
    p.triangles = {0, 2, 1, 1, 2, 3};
    // One entry per index above, so the shared corners 1 and 2 appear twice with equal values; v
    // runs 0 to 255 along z.
    p.uvs = {{0, 0}, {0, 255}, {uMax, 0}, {uMax, 0}, {0, 255}, {uMax, 255}};
    return MeshObject(points, {p}, colour, {texture});
}

// Keeps a model only on every `step`-th node of the tree (the others are joints) and lists those.
void KeepModelsEvery(OBJECT* tree, int32_t nodes, int32_t step, OBJECT** list, int32_t listLength) {
    // `list` needs room for listLength + 1 entries, as the closing null comes on top. The body's
    // 113 nodes at step 5 keep nodes 0, 5, ... 110, which is 23, and the wave tree's 36 keep 0 to
    // 35, which is 8; both match the header's counts.
    int32_t n = 0;
    for (int32_t i = 0; i < nodes; ++i) {
        OBJECT* o = TreeNodeAt(tree, i);
        if (o == nullptr) break;
        if (i % step != 0 || n >= listLength) {
            // Only the model goes. The node itself stays linked, because its children's positions
            // still build on it.
            o->model = nullptr;
            continue;
        }
        list[n++] = o;
    }
    list[n] = nullptr;
}

// The four corner pairs that close the seam between two boxes of the figure: the leading box's corners
// on the side facing the following box, each onto the following box's corner opposite it. A box's corner
// i lies on the + side of x, y and z by its bits 0, 1 and 2.
const uint16_t* SeamPairs(const VECTOR& towards) {
    // The seam lies on the axis with the largest offset; y wins a tie, then x over z. For an
    // offset of (0, 20, 0) the axis is y and the bit 2, giving the pairs 2-0, 3-1, 6-4 and 7-5.
    const float ax = std::fabs(towards.x), ay = std::fabs(towards.y), az = std::fabs(towards.z);
    const int32_t axis = ay >= ax && ay >= az ? 1 : ax >= az ? 0 : 2;
    const float along = axis == 0 ? towards.x : axis == 1 ? towards.y : towards.z;
    const uint16_t bit = uint16_t(1u << axis);
    // Four pairs as eight numbers. The VertexJoin keeps this pointer, so each seam gets an array
    // of its own.
    auto* pairs = new uint16_t[2 * kSeamPairs];
    int32_t n = 0;
    for (uint16_t corner = 0; corner < 8; ++corner) {
        // Exactly four of the eight corners pass, which fills the array. An offset of zero counts
        // as the minus side.
        if (((corner & bit) != 0) != (along > 0.0f)) continue;
        pairs[2 * n] = corner;
        pairs[2 * n + 1] = uint16_t(corner ^ bit);
        ++n;
    }
    return pairs;
}

// Walks the tree and welds every node with a model onto the nearest ancestor that has one; `offset` is
// the node's rest position in that ancestor's space (the figure's nodes carry no rest rotation).
void CollectSeams(OBJECT* tree, OBJECT* node, OBJECT* lead, VECTOR offset, std::vector<VertexJoin>& joins) {
    for (; node != nullptr; node = node->sibling) {
        // Sums the rest positions since the last node with a model; joints in between add their
        // share without getting a weld.
        const VECTOR at{offset.x + node->pos.x, offset.y + node->pos.y, offset.z + node->pos.z};
        // A null `lead` means no model has been met higher up, so there is nothing to weld onto.
        if (node->model != nullptr && lead != nullptr)
            joins.push_back(VertexJoin{tree, lead, node, kSeamPairs, 1, 0, 0, nullptr, SeamPairs(at)});
        // A node with a model becomes the lead for its children and restarts the offset at zero; a
        // bare joint passes on the lead it was given and the summed offset.
        if (node->model != nullptr)
            CollectSeams(tree, node->child, node, VECTOR{0, 0, 0}, joins);
        else
            CollectSeams(tree, node->child, lead, at, joins);
    }
}

// The seam welds of a figure whose root carries a model, ended by a null root.
VertexJoin* BuildSeams(OBJECT* tree) {
    // Starts at the root's children with a zero offset, because the root's own position plays no
    // part in the distance between two boxes of the figure.
    std::vector<VertexJoin> joins;
    CollectSeams(tree, tree->child, tree->model != nullptr ? tree : nullptr, VECTOR{0, 0, 0}, joins);
    joins.push_back(VertexJoin{});
    return Keep(joins);
}

// A texture list of the given names.
TEXLIST* NamedList(const char* archive, const char* const* names, uint32_t count) {
    // Each name gets its own buffer, sized with the terminating zero, that stays as long as the
    // list. `names` must hold at least `count` strings.
    TEXLIST* list = BuildTexList(archive, count);
    for (uint32_t i = 0; i < count; ++i) {
        const size_t size = std::strlen(names[i]) + 1;
        char* name = new char[size];
        std::snprintf(name, size, "%s", names[i]);
        list->textures[i].filename = name;
    }
    return list;
}

Nyru6Art* Build() {
    auto* a = new Nyru6Art();
    a->tree = BuildFigure(kNyru6Nodes, kWaterColour, kBodySize);
    // Has to run before BuildSeams: with a model still on each node, the welds would join
    // neighbouring joints and later point at nodes whose models are gone.
    KeepModelsEvery(a->tree, kNyru6Nodes, kBodyNodeStep, a->bodyNodes, kNyru6BodyNodes);
    for (int32_t m = 0; m < kNyru6Motions; ++m) {
        const MotionRow r = Row(m);
        // The second argument differs in each call here: 200 to 237 for the body, 260 for the
        // spread, then 270, 280 and 290 upwards for the wave, the bombs and the frog.
        ACTION* action = BuildAction(a->tree, BuildSwayMotion(kNyru6Nodes, 200 + m, r.frames));
        a->motions[m] = ActionEntry{action, uint8_t(kNyru6Nodes), r.play, r.next, 0, r.link, r.speed};
    }
    a->joins = BuildSeams(a->tree);
    // The same nodes as the body, not a copy: a change to their models or links shows in both.
    a->spreadTree = a->tree;
    a->spreadMotion = BuildSwayMotion(kNyru6Nodes, 260, kNyru6SpreadFrames);
    a->spreadShape = a->spreadMotion;
    ACTION* spread = BuildAction(a->spreadTree, a->spreadMotion);
    // All six entries hold the spread although entry 5 is the one named as next, so no index of
    // the set is left without an action. The frame speed of 0 means the row does not advance the
    // frame by itself.
    for (ActionEntry& e : a->spreadSet)
        e = ActionEntry{spread, uint8_t(kNyru6Nodes), kCtrlLoop, 5, 0, 1.0f, 0.0f};
    a->spreadJoins = BuildSeams(a->spreadTree);
    a->waveTree = BuildFigure(kNyru6WaveTreeNodes, kWaterColour, kBodySize);
    KeepModelsEvery(a->waveTree, kNyru6WaveTreeNodes, kWaveNodeStep, a->waveNodes, kNyru6WaveNodes);
    // Node 5 is a multiple of the wave step, so the reaching node is also one that kept its model.
    a->reachNode = TreeNodeAt(a->waveTree, kNyru6ReachNode);
    // The two stances loop on themselves; the third plays once and holds.
    const MotionRow waveRows[kNyru6WaveMotions] = {{40, kCtrlLoop, 0, 0.125f, 0.5f},
                                                   {40, kCtrlLoop, 1, 0.125f, 0.5f},
                                                   {30, kCtrlOnceHold, 2, 0.25f, 1.0f}};
    for (int32_t m = 0; m < kNyru6WaveMotions; ++m) {
        const MotionRow& r = waveRows[m];
        ACTION* action = BuildAction(a->waveTree, BuildSwayMotion(kNyru6WaveTreeNodes, 270 + m, r.frames));
        a->waveSet[m] = ActionEntry{action, uint8_t(kNyru6WaveTreeNodes), r.play, r.next, 0, r.link, r.speed};
    }
    a->waveJoins = BuildSeams(a->waveTree);
    // 12 triangles at the top and 3 rings of 24 make 84, thus 252 texture coordinates, well above
    // the kNyru6ShellUVs that code using the shells may count on. Fewer rings or segments must
    // keep to that minimum.
    a->shells[0] = Dome(4, 12, 6.0f, 6.0f, kWaterColour, {15});
    a->shells[1] = Dome(4, 12, 4.5f, 4.5f, kWaterColour, {15});
    a->iceShell = Dome(4, 12, 14.0f, 22.0f, kIceColour, {16});
    for (int32_t k = 0; k < kNyru6ShardKinds; ++k) {
        // Three sizes take turns over the seven shards: 1, 1.5, 2, 1, 1.5, 2, 1. Shard 4 has s =
        // 1.5 and half sizes 1.5, 0.9 and 0.6.
        const float s = 1.0f + 0.5f * float(k % 3);
        a->shards[k] = BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{s, s * 0.6f, s * 0.4f}, kShardColour);
    }
    // The spike lies along +x; its draw stretches it to its length.
    a->spike = BuildBoxObject(VECTOR{3.81f, 0, 0}, VECTOR{3.81f, 0.8f, 0.8f}, kSpikeColour);
    a->marker = Plane(20.0f, 0.0f, 255, kMarkerColour, 17);
    // Starts on texture 20, the first of the ripple's images 20 to 31 in the boss list.
    a->ripple = Plane(6.0f, 0.0f, 255, kWaterColour, 20);
    // Stands 5 out along z from its own origin, so copies turned about y lie on a circle of radius
    // 5.
    a->ringSegment = BuildBoxObject(VECTOR{0, 0.5f, 5.0f}, VECTOR{2.7f, 0.5f, 0.3f}, kWaterColour);
    // Half as high as it is wide from the centre. One texture per band, which makes three parts of
    // two rings each.
    a->dome = Dome(kDomeRings, kDomeSegments, kDomeRadius, kDomeRadius * 0.5f, kSkyColour,
                   {kDomeTextures[0], kDomeTextures[1], kDomeTextures[2]});
    a->cloudPlane = Plane(kCloudHalf, kCloudHeight, kCloudRepeatU, kCloudColour, 2);
    a->backdrop = NamedList("NYRU6_BG", kBackdropNames, kNyru6BackdropTextures);
    a->bombTree = BuildFigure(kNyru6BombNodes, kBombColour, 5.0f);
    for (int32_t i = 0; i < kNyru6BombActions; ++i)
        a->bombActions[i] =
            BuildAction(a->bombTree, BuildSwayMotion(kNyru6BombNodes, 280 + i, kBombFrames[i]));
    a->bombList = NamedList("NYRU6_BOMB", kBombNames, kNyru6BombTextures);
    a->dropper = BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{9.0f, 3.0f, 6.0f}, kDropperColour);
    a->dropperParts = BuildBoxObject(VECTOR{0, 4.0f, 0}, VECTOR{4.0f, 2.0f, 3.0f}, kGlassColour);
    a->dropperList = GetLinkedTexList("NYRU6_DROPPER");
    a->frogTree = BuildFigure(kNyru6FrogNodes, kFrogColour, 4.0f);
    a->frogSwim = BuildAction(a->frogTree, BuildSwayMotion(kNyru6FrogNodes, 290, 60));
    a->frogStruggle = BuildAction(a->frogTree, BuildSwayMotion(kNyru6FrogNodes, 291, 20));
    a->frogJoints = kFrogJoints;
    a->frogList = NamedList("NYRU6_FROG", kFrogNames, kNyru6FrogTextures);
    // With a half size of 1, the scale given to it is directly its half size in the world.
    a->frogMarker = Plane(1.0f, 0.0f, 255, 0xFFFFE040u, 0);
    a->bossList = GetLinkedTexList("NYRU6");
    a->effectList = GetLinkedTexList("NYRU6_EFFECT");
    return a;
}

} // namespace

const Nyru6Art* GetNyru6Art() {
    // Initialised on the first call alone; every caller shares the one instance and must not free
    // it.
    static const Nyru6Art* art = Build();
    return art;
}

LANDTABLE* BuildNyru6DeckLand() {
    static LANDTABLE* land = nullptr;
    if (land != nullptr) return land;
    std::vector<LandCorners> quads;
    const float y = kNyru6DeckHeight, r = kNyru6DeckRadius;
    // The 6 x 6 grid spans 450 and puts tile centres at 37.5, 112.5 and 187.5 to either side of
    // the middle.
    constexpr int32_t kAcross = 6;
    const float first = -kTile * float(kAcross) * 0.5f;
    for (int32_t i = 0; i < kAcross; ++i)
        for (int32_t k = 0; k < kAcross; ++k) {
            const float x = first + kTile * float(i), dz = first + kTile * float(k);
            const float cx = x + kTile * 0.5f, cz = dz + kTile * 0.5f;
            // Judges a tile by its centre. The four corner tiles, at (187.5, 187.5), are 265 away
            // and drop out; (187.5, 112.5) is 219 away and stays, leaving 32 of 36. The edge is
            // thus stepped: a kept tile can reach 270 out, past the radius of 230.
            if (cx * cx + cz * cz > r * r) continue;
            // Only z is moved to the deck's centre; x needs no shift because the centre's x is 0.
            const float z = kNyru6DeckCentre.z + dz;
            quads.push_back(
                LandCorners{{{x, y, z + kTile}, {x + kTile, y, z + kTile}, {x, y, z}, {x + kTile, y, z}},
                            kDeckColour,
                            kSolid});
        }
    land = BuildQuadLand(quads.data(), int32_t(quads.size()), kDeckArchive, 1);
    return land;
}
