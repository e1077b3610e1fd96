/*
 * Computes flight paths, wave tables, box-built models and view settings for a two-act shooting
 * stage, all from constants in the code. Each act path is a list of points, one per frame, and the
 * waves are laid out from it: BuildWaves fetches the path through GetShootActPath and places its
 * own points beside it. The getters for paths, waves and art build their data on the first request
 * and return the same memory from then on. That memory is never freed, so callers may keep the
 * pointers but must not delete them. An act number other than 1 is treated as act 0.
 */
#include "content/shootart.h"

#include "content/modelkit.h"
#include "content/nyruart.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kPi2 = 6.2831853f;
constexpr float kStep = 20.0f; // path units per frame
constexpr float kAct1Radius = 12000.0f, kAct2Radius = 10000.0f;
// With a step of 20 this multiplies the radius by about 1.46 per lap, so from 12000 the second lap
// starts near 17500. That gap is far wider than the side offsets of the waves.
constexpr float kWiden = 1.2f; // radius gained per frame
constexpr float kAct1Height = 800.0f, kAct2Height = 600.0f;
// Shared by the end of the act-2 path and the start of the hover path, so moving it keeps the two
// joined.
constexpr VECTOR kHoverStart{0.0f, -400.0f, -4300.0f};
constexpr int32_t kApproachFrames = 1000;

// Wave windows: the first starts at kWaveStart, the next ones kWaveSpacing apart, each kWaveFrames long.
constexpr int32_t kWaveStart = 300, kWaveFrames = 420;
// Both are shorter than kWaveFrames, so waves overlap: in act 0 the first runs from frame 300 and
// the fourth starts at 705, before the first ends at 720.
constexpr int32_t kAct1Spacing = 135, kAct2Spacing = 120;
// Path frames by which a wave leads the current frame, and how much of that lead it loses per
// frame. It starts 240 ahead, is level at frame 320 and ends about 74 behind.
constexpr float kLeadStart = 240.0f, kLeadRate = 0.75f;
constexpr float kSides[4] = {-150.0f, -110.0f, 110.0f, 150.0f};
constexpr float kHeights[3] = {-60.0f, 0.0f, 60.0f};
// Sideways swing either way; BuildWaves halves it for height. At a side offset of 110 the wave
// stays between 90 and 130, so it does not cross the path.
constexpr float kWeave = 20.0f;

VECTOR Add(VECTOR a, VECTOR b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
VECTOR Scale(VECTOR a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
// A zero vector gives +z instead of dividing by zero, so two equal path points still yield a
// usable direction.
VECTOR Unit(VECTOR a) {
    const float l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return l > 0.0f ? Scale(a, 1.0f / l) : VECTOR{0.0f, 0.0f, 1.0f};
}

// A widening circle round the fortress: each lap runs further out, so no stretch of the path passes
// another.
std::vector<VECTOR> Spiral(int32_t length, float radius, float height, float wave) {
    std::vector<VECTOR> p(static_cast<size_t>(length));
    float a = 0.0f;
    for (int32_t t = 0; t < length; ++t) {
        const float r = radius + kWiden * float(t);
        p[size_t(t)] = {r * std::sin(a), height + wave * std::sin(float(t) * kPi2 / 1500.0f),
                        -r * std::cos(a)};
        // Dividing by the current radius keeps the distance covered round the circle at kStep per
        // frame while the circle widens; a fixed angle would make the flight speed up.
        a += kStep / r;
    }
    return p;
}

std::vector<VECTOR> BuildAct1Path() {
    return Spiral(kShootAct1PathLength, kAct1Radius, kAct1Height, 300.0f);
}

// The act-2 spiral bends over its last 1000 frames into a straight run up to the hover point.
std::vector<VECTOR> BuildAct2Path() {
    std::vector<VECTOR> p = Spiral(kShootAct2PathLength, kAct2Radius, kAct2Height, 400.0f);
    const int32_t bend = kShootAct2PathLength - kApproachFrames;
    for (int32_t t = 0; t < kShootAct2PathLength; ++t) {
        VECTOR c = p[size_t(t)];
        if (t > bend) {
            const float u = float(t - bend) / float(kApproachFrames);
            // Smoothstep: the weight and its slope are both 0 at the start of the bend, so the
            // path leaves the spiral without a kink. Halfway, at u = 0.5, it is exactly 0.5.
            const float s = u * u * (3.0f - 2.0f * u);
            // The line is measured back from the hover point at kStep per frame: z is -24280 on
            // the first blended frame and -4320 on the last, one step short of the hover start.
            const VECTOR line{kHoverStart.x, kHoverStart.y,
                              kHoverStart.z - float(kShootAct2PathLength - t) * kStep};
            c = Add(Scale(c, 1.0f - s), Scale(line, s));
        }
        p[size_t(t)] = c;
    }
    return p;
}

// The table holds raw pointers into the other three vectors, so these must not be resized, and the
// object must not be freed, once the table is filled.
struct Waves {
    std::vector<std::vector<VECTOR>> points;
    std::vector<int32_t> first, last;
    std::vector<ShootWaveEntry> table;
};

// Expects act to be 0 or 1 already, as GetShootWaveTable ensures.
Waves* BuildWaves(int32_t act) {
    auto* w = new Waves();
    const VECTOR* path = GetShootActPath(act);
    const int32_t length = act == 0 ? kShootAct1PathLength : kShootAct2PathLength;
    const int32_t count = act == 0 ? kShootAct1Waves : kShootAct2Waves;
    const int32_t spacing = act == 0 ? kAct1Spacing : kAct2Spacing;
    w->points.resize(size_t(count));
    w->first.resize(size_t(count));
    w->last.resize(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t first = kWaveStart + i * spacing;
        w->first[size_t(i)] = first;
        w->last[size_t(i)] = first + kWaveFrames;
        // Stepping by 3 and by 2 makes neighbouring waves differ in both side and height: the
        // first three get -150/-60, 150/60 and 110/0. The pairing repeats after 12 waves.
        const float side = kSides[(i * 3) % 4], height = kHeights[(i * 2) % 3];
        std::vector<VECTOR>& pts = w->points[size_t(i)];
        pts.resize(size_t(kWaveFrames));
        for (int32_t k = 0; k < kWaveFrames; ++k) {
            // The lead shrinks by 0.75 per frame, so the wave advances only about one path point
            // in four frames and the player overtakes it. The upper limit is length - 2 because
            // path[b + 1] is read below.
            const int32_t b =
                std::clamp(first + k + int32_t(kLeadStart - float(k) * kLeadRate), 0, length - 2);
            const VECTOR dir = Unit(VECTOR{path[b + 1].x - path[b].x, 0.0f, path[b + 1].z - path[b].z});
            // Level and at right angles to the heading: flying towards +z gives +x. The climb was
            // dropped from dir so that the side offset does not change the height.
            const VECTOR right{dir.z, 0.0f, -dir.x};
            const float s = side + kWeave * std::sin(float(k) * 0.05f);
            const float h = height + kWeave * std::cos(float(k) * 0.04f) * 0.5f;
            pts[size_t(k)] = Add(path[b], Add(Scale(right, s), VECTOR{0.0f, h, 0.0f}));
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        // In act 1 every sixth wave, starting with index 5, is of kind 2; act 0 has kind 1 only.
        const uint32_t kind = act == 1 && i % 6 == 5 ? 2u : 1u;
        w->table.push_back({kind, w->points[size_t(i)].data(), &w->first[size_t(i)], &w->last[size_t(i)]});
    }
    // Kind 0 with null pointers ends the table, so a reader can stop there without knowing the
    // wave count.
    w->table.push_back({0u, nullptr, nullptr, nullptr});
    return w;
}

// Links children under a root node in order.
OBJECT* Group(OBJECT* root, std::initializer_list<OBJECT*> children) {
    // Writes through the link to be filled next: first the root's child, then each sibling. Any
    // child the root had is replaced, and a node can belong to one group only, since its sibling
    // field is the link.
    OBJECT** link = &root->child;
    for (OBJECT* c : children) {
        *link = c;
        link = &c->sibling;
    }
    return root;
}

OBJECT* Box(VECTOR pos, VECTOR half, uint32_t colour) {
    return BuildBoxObject(pos, half, colour);
}

// The biplane: fuselage with two wings, the tail and the propeller (5 nodes), facing +z.
OBJECT* Plane(uint32_t body, uint32_t wings) {
    OBJECT* root = Box({0.0f, 0.0f, 0.0f}, {3.0f, 3.0f, 10.0f}, body);
    return Group(root, {Box({0.0f, 3.5f, 2.0f}, {16.0f, 0.5f, 3.0f}, wings),
                        Box({0.0f, -3.0f, 2.0f}, {15.0f, 0.5f, 3.0f}, wings),
                        Box({0.0f, 2.0f, -9.0f}, {6.0f, 2.5f, 1.5f}, body),
                        Box({0.0f, 0.0f, 10.5f}, {5.0f, 0.6f, 0.4f}, 0xFF303030u)});
}
// Must equal the number of boxes Plane builds, root included; change both together.
constexpr int32_t kPlaneNodes = 5;
constexpr int32_t kPlaneMotionFrames[kShootPlaneMotions] = {30, 30, 90, 60};

// A flat square of side 200 with corner texture points, its first polygon list the one that scrolls.
OBJECT* Sea(uint32_t colour) {
    // Corners go in strip order, not round the edge, to suit the index list 0, 1, 2, 3. Every call
    // allocates its own arrays, so scrolling one sea's texture points leaves the other's alone.
    auto* points = new VECTOR[4]{
        {-100.0f, 0.0f, -100.0f}, {100.0f, 0.0f, -100.0f}, {-100.0f, 0.0f, 100.0f}, {100.0f, 0.0f, 100.0f}};
    auto* normals = new VECTOR[4]{{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    auto* indices = new int16_t[4]{0, 1, 2, 3};
    auto* uvs = new MESHSET_UV[4]{{0, 0}, {0, 1024}, {1024, 0}, {1024, 1024}};
    auto* materials = new MATERIAL[1]{MATERIAL{colour, 0xFFFFFFFFu, 8.0f, 0u, 0u}};
    auto* meshsets = new MESHSET[1]{MESHSET{static_cast<uint16_t>(kMeshQuads | 0), 1, indices, nullptr,
                                            new VECTOR{0.0f, 1.0f, 0.0f}, nullptr, uvs, nullptr}};
    // The radius 142 is half the diagonal of the 200-unit square (141.4) rounded up, so the
    // bounding sphere covers the corners.
    auto* model = new MODEL{points, normals, 4, meshsets, materials, 1, 1, {0.0f, 0.0f, 0.0f}, 142.0f};
    auto* node = new OBJECT{};
    node->model = model;
    node->scl = {1.0f, 1.0f, 1.0f};
    return node;
}

// The node count must match the tree: one for the root box plus one for each box grouped under it.
ACTION* Animated(OBJECT* object, int32_t nodes, int32_t variant, int32_t frames) {
    return BuildAction(object, BuildSwayMotion(nodes, variant, frames));
}

// A camera motion: eye and look-at keys over `frames` frames.
ACTION* CameraMotion(int32_t frames, std::vector<KEY_VECTOR> eye, std::vector<KEY_VECTOR> look) {
    // The keys are copied to the heap because the vector parameters die on return while the motion
    // keeps pointing at them.
    auto* eyeKeys = new KEY_VECTOR[eye.size()];
    std::copy(eye.begin(), eye.end(), eyeKeys);
    auto* lookKeys = new KEY_VECTOR[look.size()];
    std::copy(look.begin(), look.end(), lookKeys);
    auto* tracks = new MOTION_KEYS[2]{{eyeKeys, uint32_t(eye.size())}, {lookKeys, uint32_t(look.size())}};
    // The tracks stand in the order of the flags, position before target, and the final 2 is their
    // number.
    auto* motion = new MOTION{tracks, uint32_t(frames), uint16_t(kMotionPosition | kMotionTarget), 2};
    // There is no object to pose; the action carries only the motion.
    auto* action = new ACTION{nullptr, motion};
    return action;
}

ShootArt* BuildArt() {
    auto* a = new ShootArt{};
    const uint32_t bodies[kShootPlaneSets] = {0xFFC03028u, 0xFFC03028u, 0xFF2850C0u};
    const uint32_t wings[kShootPlaneSets] = {0xFFE8D8A0u, 0xFFE0E0E0u, 0xFFE8E060u};
    for (int32_t s = 0; s < kShootPlaneSets; ++s) {
        // One tree serves all the motions of a set, so its actions differ in motion but share
        // their nodes.
        OBJECT* plane = Plane(bodies[s], wings[s]);
        for (int32_t m = 0; m < kShootPlaneMotions; ++m)
            a->plane[s][m] = Animated(plane, kPlaneNodes, s * 4 + m, kPlaneMotionFrames[m]);
    }
    a->sea[0] = Sea(0xFF2A6CA8u);
    a->sea[1] = Sea(0xFF10243Au);
    a->dome[0] = BuildNyruDome(6, 16, 1000.0f, 600.0f, 0xFF88B8E8u);
    a->dome[1] = BuildNyruDome(6, 16, 1000.0f, 600.0f, 0xFF181C30u);
    for (int32_t v = 0; v < 2; ++v) {
        // Index 0 is the light version and 1 the dark one, as with the sea and dome above.
        const uint32_t c = v == 0 ? 0xFFF4F4F8u : 0xFF8890A0u;
        a->clouds[v][0] = Box({0, 0, 0}, {60.0f, 40.0f, 8.0f}, c);
        a->clouds[v][1] =
            Group(Box({0, 0, 0}, {50.0f, 30.0f, 8.0f}, c), {Box({40.0f, 10.0f, 0}, {30, 25, 8}, c)});
        a->clouds[v][2] = Box({0, 0, 0}, {90.0f, 25.0f, 8.0f}, c);
    }
    // The near models have a second, wing-like box; the far ones are a single box of in-between
    // width.
    a->waveNear[0] = Group(Box({0, 0, 0}, {8.0f, 5.0f, 10.0f}, 0xFF506048u),
                           {Box({0, 0, 0}, {18.0f, 1.0f, 4.0f}, 0xFF707860u)});
    a->waveFar[0] = Box({0, 0, 0}, {14.0f, 4.0f, 10.0f}, 0xFF506048u);
    a->waveNear[1] = Group(Box({0, 0, 0}, {12.0f, 8.0f, 14.0f}, 0xFF603838u),
                           {Box({0, 0, 0}, {24.0f, 1.5f, 6.0f}, 0xFF804848u)});
    a->waveFar[1] = Box({0, 0, 0}, {20.0f, 6.0f, 14.0f}, 0xFF603838u);
    a->gun = Box({0, 0, 2.0f}, {1.0f, 1.0f, 3.0f}, 0xFF202020u);
    a->bullet = Box({0, 0, 0}, {1.5f, 1.5f, 4.0f}, 0xFFFFC040u);
    a->shotStraight = Box({0, 0, 0}, {1.0f, 1.0f, 12.0f}, 0xFFFFF080u);
    a->shotHoming = Box({0, 0, 0}, {3.0f, 3.0f, 6.0f}, 0xFF80FFFFu);
    a->burst = Box({0, 0, 0}, {2.0f, 2.0f, 2.0f}, 0xFFFFFFFFu);
    OBJECT* zako = Group(Box({0, 0, 0}, {10.0f, 6.0f, 10.0f}, 0xFF6A5030u),
                         {Box({0, 0, 0}, {24.0f, 1.0f, 5.0f}, 0xFF8A7050u)});
    a->zakoNear = Animated(zako, 2, 40, 15);
    a->zakoFar = Animated(Box({0, 0, 0}, {20.0f, 6.0f, 10.0f}, 0xFF6A5030u), 1, 41, 15);
    a->renzako = Animated(
        Group(Box({0, 0, 0}, {6.0f, 4.0f, 4.0f}, 0xFF404040u),
              {Box({20.0f, 0, 0}, {10, 8, 12}, 0xFF7A3A30u), Box({-20.0f, 0, 0}, {10, 8, 12}, 0xFF7A3A30u)}),
        3, 42, 15);
    a->hodai = Animated(Group(Box({0, 0, 0}, {14.0f, 8.0f, 14.0f}, 0xFF606870u),
                              {Box({0, 8.0f, 8.0f}, {3.0f, 3.0f, 12.0f}, 0xFF303438u)}),
                        2, 43, 31);
    a->kirai = Animated(Box({0, 7.0f, 0}, {30.0f, 30.0f, 30.0f}, 0xFF303030u), 1, 44, 30);
    a->arm = Animated(Group(Box({0, 0, 0}, {6.0f, 6.0f, 6.0f}, 0xFF505050u),
                            {Box({-12.28f, -42.62f, 0}, {20.0f, 20.0f, 12.0f}, 0xFFA08040u)}),
                      2, 45, 20);
    a->rocket = Box({0, 0, 0}, {7.0f, 7.0f, 20.0f}, 0xFFD0D0D0u);
    a->boss = Animated(Box({0, 0, 0}, {160.0f, 80.0f, 300.0f}, 0xFF584038u), 1, 46, 60);
    for (int32_t i = 0; i < 3; ++i)
        a->bossParts[i] =
            Animated(Box({0, 90.0f, 0}, {40.0f, 20.0f, 60.0f}, 0xFF806050u), 1, 47 + i, 30 + 10 * i);
    const uint32_t furniture[kShootFurnitureKinds] = {0xFF303030u, 0xFF8A6030u, 0xFF9A7040u, 0xFF6A4020u,
                                                      0xFF5080C0u, 0xFFD0B070u, 0xFF404048u, 0xFFE0E0E0u,
                                                      0xFFA03030u, 0xFF7A5030u, 0xFFB0B0B8u};
    for (int32_t k = 0; k < kShootFurnitureKinds; ++k)
        a->furniture[k] = Box({0, 7.0f, 0}, {10.0f + float(k % 3) * 2.0f, 10.0f, 8.0f}, furniture[k]);
    a->fortress = Group(Box({0, 0, -200.0f}, {500.0f, 300.0f, 1700.0f}, 0xFF4A4440u),
                        {Box({0, 350.0f, 300.0f}, {200.0f, 100.0f, 600.0f}, 0xFF3A3430u),
                         Box({900.0f, 0, 0}, {500.0f, 40.0f, 400.0f}, 0xFF3A3430u),
                         Box({-900.0f, 0, 0}, {500.0f, 40.0f, 400.0f}, 0xFF3A3430u)});
    a->hatch = Box({0, 0, -90.0f}, {110.0f, 8.0f, 90.0f}, 0xFF6A6058u);
    a->weakPoint = Box({0, 0, 0}, {50.0f, 50.0f, 50.0f}, 0xFFE04020u);
    // The barrel box lies towards -z here, while that of hodai lies towards +z.
    a->turret = Group(Box({0, 0, 0}, {14.0f, 10.0f, 14.0f}, 0xFF585450u),
                      {Box({0, 4.0f, -10.0f}, {3.0f, 3.0f, 10.0f}, 0xFF282828u)});
    a->glow = Box({0, 0, 0}, {60.0f, 60.0f, 60.0f}, 0xFFFFE060u);
    a->blast = Box({0, 0, 0}, {35.0f, 35.0f, 35.0f}, 0xFFFF8040u);
    a->sceneActors[0] = Animated(Box({0, 0, 0}, {80.0f, 80.0f, 80.0f}, 0xFFFFA040u), 1, 50, 240);
    a->sceneActors[1] = Animated(Plane(bodies[0], wings[0]), kPlaneNodes, 51, 120);
    a->sceneActors[2] = Animated(Plane(bodies[2], wings[2]), kPlaneNodes, 52, 120);
    // Keys count from 0, so the last one sits at the motion's length less one: 239 for 240 frames.
    a->sceneCameras[0] = CameraMotion(240, {{0, 0.0f, -400.0f, -7000.0f}, {239, 800.0f, -300.0f, -5200.0f}},
                                      {{0, 0.0f, -648.1f, -3698.0f}, {239, 0.0f, -500.0f, -3000.0f}});
    a->sceneCameras[1] = CameraMotion(120, {{0, -600.0f, 200.0f, -2500.0f}, {119, -900.0f, 400.0f, -1500.0f}},
                                      {{0, 0.0f, 0.0f, -525.0f}, {119, 0.0f, 100.0f, 500.0f}});
    a->sceneCameras[2] = CameraMotion(700, {{0, 2500.0f, 1500.0f, -9000.0f}, {699, 400.0f, 300.0f, -6500.0f}},
                                      {{0, 0.0f, 0.0f, 4001.0f}, {699, 0.0f, 0.0f, 0.0f}});
    return a;
}

// Rows are indexed by act, then by detail. A higher detail index shortens the distances, so act 0
// goes from 22000 to 18000 to 14000. Act 1 uses shorter ones and a darker colour.
const ShootViewRow kViewRows[2][kShootDetailLevels] = {
    {{{3000.0f, 22000.0f, 0xFF9CC4E4u, 1}, -10.0f, -61000.0f, -1.0f, -24000.0f, {40.0f, 24.0f, 40.0f}},
     {{2500.0f, 18000.0f, 0xFF9CC4E4u, 1}, -10.0f, -61000.0f, -1.0f, -20000.0f, {40.0f, 24.0f, 40.0f}},
     {{2000.0f, 14000.0f, 0xFF9CC4E4u, 1}, -10.0f, -61000.0f, -1.0f, -16000.0f, {40.0f, 24.0f, 40.0f}}},
    {{{2500.0f, 20000.0f, 0xFF202838u, 1}, -10.0f, -61000.0f, -1.0f, -24000.0f, {40.0f, 24.0f, 40.0f}},
     {{2000.0f, 16000.0f, 0xFF202838u, 1}, -10.0f, -61000.0f, -1.0f, -20000.0f, {40.0f, 24.0f, 40.0f}},
     {{1500.0f, 12000.0f, 0xFF202838u, 1}, -10.0f, -61000.0f, -1.0f, -16000.0f, {40.0f, 24.0f, 40.0f}}},
};

} // namespace

const VECTOR* GetShootActPath(int32_t act) {
    static const std::vector<VECTOR>* paths[2] = {};
    const int32_t a = act == 1 ? 1 : 0;
    if (paths[a] == nullptr) paths[a] = new std::vector<VECTOR>(a == 0 ? BuildAct1Path() : BuildAct2Path());
    return paths[a]->data();
}

// Creeps forward one unit per frame, against 20 on the act paths: point 300 is at z = -4000.
const VECTOR* GetShootHoverPath() {
    static const std::vector<VECTOR>* hover = [] {
        auto* p = new std::vector<VECTOR>(kShootHoverPathLength);
        for (int32_t i = 0; i < kShootHoverPathLength; ++i)
            (*p)[size_t(i)] = {kHoverStart.x, kHoverStart.y, kHoverStart.z + float(i)};
        return p;
    }();
    return hover->data();
}

const ShootWaveEntry* GetShootWaveTable(int32_t act) {
    static Waves* waves[2] = {};
    const int32_t a = act == 1 ? 1 : 0;
    if (waves[a] == nullptr) waves[a] = BuildWaves(a);
    return waves[a]->table.data();
}

// An out-of-range detail takes the nearest row, so -1 reads the first and a too large value the
// last.
const ShootViewRow& GetShootViewRow(int32_t act, int32_t detail) {
    return kViewRows[act == 1 ? 1 : 0][std::clamp(detail, 0, kShootDetailLevels - 1)];
}

// Every caller shares one set of models, built whole on the first call.
const ShootArt& GetShootArt() {
    static const ShootArt* art = BuildArt();
    return *art;
}
