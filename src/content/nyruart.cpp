/*
 * Builds the shared meshes, figures, motions and texture lists of a water creature's battle in a
 * town square, and the square's collision land. Make fills one NyruArt from small local helpers
 * that copy vectors into heap arrays, because the models and lists hold bare pointers. GetNyruArt
 * and BuildNyru0Land each build on the first call and hand out the same object afterwards. The
 * three functions at the end open the dome and name helpers to other files; these allocate anew on
 * each call.
 */
#include "content/nyruart.h"

#include "content/modelkit.h"
#include "content/modules.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kWaterColour = 0x9960C0E0u, kHeadColour = 0x9950B0D8u, kArmColour = 0x9948A8D0u;
constexpr uint32_t kGroundColour = 0xFF4A4E55u, kRoofColour = 0xFF6A5A50u;
constexpr uint32_t kGrassColour = 0xFF306A30u, kClockColour = 0xFFB0A890u, kPoleColour = 0xFF707070u;
constexpr uint32_t kCarColour = 0xFF202030u, kHeliColour = 0xFF303830u;
constexpr float kTwoPi = 6.2831853f;
// The square: ground tiles no wider than the land probes reach.
constexpr float kSquareX0 = 40.0f, kSquareX1 = 520.0f, kSquareZ0 = 80.0f, kSquareZ1 = 600.0f;
constexpr float kTile = 120.0f;
constexpr float kRoofHalf = 14.0f;
// Frames of the 17 actions: the punch's three (0 to 2) are short, the melt (3) is played by its ratio, the
// stand (15), walk (16) and roof stand (13) loop slowly.
constexpr int32_t kMotionFrames[kNyru0Motions] = {8,  8,  8,  30, 20, 20, 20, 20, 20,
                                                  12, 24, 20, 20, 40, 20, 40, 40};

// Returns a heap copy without its length; the caller records the count next to the pointer, as
// MeshNode does for points and triangles.
template <typename T> T* Keep(std::vector<T> v) {
    auto* p = new T[v.size()];
    for (size_t i = 0; i < v.size(); ++i)
        p[i] = v[i];
    return p;
}

// A node with one model of the given points and triangles and one material.
OBJECT* MeshNode(const std::vector<VECTOR>& points, const std::vector<int16_t>& triangles, uint32_t colour) {
    // One normal per triangle, (b - a) x (c - a), so the corner order decides which way a face
    // looks.
    std::vector<VECTOR> faceNormals;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const VECTOR& a = points[size_t(triangles[t])];
        const VECTOR& b = points[size_t(triangles[t + 1])];
        const VECTOR& c = points[size_t(triangles[t + 2])];
        const VECTOR e1{b.x - a.x, b.y - a.y, b.z - a.z}, e2{c.x - a.x, c.y - a.y, c.z - a.z};
        VECTOR n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
        const float l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // A triangle without area keeps a zero normal rather than being divided by zero.
        if (l > 0.0f) n = VECTOR{n.x / l, n.y / l, n.z / l};
        faceNormals.push_back(n);
    }
    // Measured from the origin, to match the zero centre given to the model below.
    float radius = 0.0f;
    for (const VECTOR& p : points)
        radius = std::fmax(radius, std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z));
    // A single set on material 0, without texture coordinates.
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

// A dome: a top point, then `rings` rings of `segments` points from the top down to the base at height 0.
OBJECT* Dome(int32_t rings, int32_t segments, float radius, float height, uint32_t colour) {
    std::vector<VECTOR> points{{0.0f, height, 0.0f}};
    std::vector<int16_t> tris;
    // Follows a quarter turn: the radius grows with the sine while the height falls with the
    // cosine, reaching full radius and height 0 at the last ring.
    for (int32_t r = 1; r <= rings; ++r) {
        const float f = float(r) / float(rings);
        const float ringRadius = radius * std::sin(f * kTwoPi * 0.25f);
        const float y = height * std::cos(f * kTwoPi * 0.25f);
        for (int32_t s = 0; s < segments; ++s) {
            const float a = float(s) / float(segments) * kTwoPi;
            points.push_back(VECTOR{ringRadius * std::cos(a), y, ringRadius * std::sin(a)});
        }
    }
    // Valid from ring 1 on; the top point is index 0 and is written out directly. s wraps, so s +
    // 1 in the last segment returns to the ring's first point.
    auto at = [segments](int32_t ring, int32_t s) {
        return int16_t(1 + (ring - 1) * segments + s % segments);
    };
    // A fan around the top point, one triangle per segment; the rings below need two.
    for (int32_t s = 0; s < segments; ++s)
        tris.insert(tris.end(), {0, at(1, s + 1), at(1, s)});
    for (int32_t r = 1; r < rings; ++r)
        for (int32_t s = 0; s < segments; ++s)
            tris.insert(tris.end(),
                        {at(r, s), at(r, s + 1), at(r + 1, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s)});
    return MeshNode(points, tris, colour);
}

TEXLIST* NamedList(const std::vector<std::string>& names) {
    // The list keeps both this array and a separate buffer per name, so the strings passed in may
    // go away afterwards.
    auto* entries = new TEXNAME[names.size()];
    for (size_t i = 0; i < names.size(); ++i) {
        auto* s = new char[names[i].size() + 1];
        std::snprintf(s, names[i].size() + 1, "%s", names[i].c_str());
        entries[i] = TEXNAME{s, 0u, nullptr};
    }
    return new TEXLIST{entries, uint32_t(names.size())};
}

// Both ends are included, and `from` above `to` gives an empty result. `format` must take a string
// and then an int: "n_attack_a" with "%s%02d" starts at "n_attack_a01". Names longer than 63
// characters are cut off.
std::vector<std::string> Numbered(const char* stem, int32_t from, int32_t to, const char* format) {
    std::vector<std::string> out;
    char buffer[64];
    for (int32_t i = from; i <= to; ++i) {
        std::snprintf(buffer, sizeof buffer, format, stem, i);
        out.push_back(buffer);
    }
    return out;
}

// The stretching arm, reaching along -x (the body's forward): a root at the shoulder with two children, the
// upper end piece and the segment (8 units), the lower end piece at the segment's end, three fingers and
// the tip (node 7) 2 units beyond. Stretching the segment moves the lower end and the tip with it.
OBJECT* BuildArm() {
    OBJECT* nodes[kNyru0ArmNodes];
    for (int32_t i = 0; i < kNyru0ArmNodes; ++i)
        nodes[i] = BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{i == 2 ? 4.0f : 1.2f, 1.2f, 1.2f}, kArmColour);
    // Positions are relative to the parent, so at rest the tip lies at -0.5 - 8 - 2 = -10.5 along
    // x.
    nodes[1]->pos = VECTOR{-0.5f, 0, 0};
    nodes[2]->pos = VECTOR{-0.5f, 0, 0};
    nodes[3]->pos = VECTOR{-8.0f, 0, 0};
    nodes[4]->pos = VECTOR{-1.0f, 0.8f, 0};
    nodes[5]->pos = VECTOR{-1.0f, -0.8f, 0};
    nodes[6]->pos = VECTOR{-1.0f, 0, 0.8f};
    nodes[7]->pos = VECTOR{-2.0f, 0, 0};
    // Linked so that a walk taking children before siblings meets the nodes in index order, which
    // keeps the tip at number 7. The segment's end is its child, while the upper end piece is only
    // its sibling and is not stretched with it.
    nodes[0]->child = nodes[1];
    nodes[1]->sibling = nodes[2];
    nodes[2]->child = nodes[3];
    nodes[3]->child = nodes[4];
    nodes[4]->sibling = nodes[5];
    nodes[5]->sibling = nodes[6];
    nodes[6]->sibling = nodes[7];
    return nodes[0];
}

// Form 0's drips: nineteen parts on the body's nodes, each with one path of three or four points running
// down the part.
constexpr int16_t kDripNodes[19] = {0, 1, 2, 3, 16, 17, 18, 30, 31, 32, 44, 45, 58, 59, 4, 19, 33, 5, 20};
// Both point tables are static and shared by all the paths that refer to them.
constexpr float kPath3[3][3] = {{0.0f, 2.0f, 1.0f}, {0.3f, 0.5f, 1.2f}, {0.0f, -1.5f, 1.0f}};
constexpr float kPath4[4][3] = {
    {0.0f, 3.0f, 1.0f}, {0.4f, 1.5f, 1.3f}, {0.2f, 0.0f, 1.2f}, {0.0f, -1.5f, 1.0f}};

const NyruDripDesc* BuildDrips() {
    auto* parts = new NyruDripPart[19];
    auto* paths = new NyruDripPath[19];
    for (int16_t i = 0; i < 19; ++i) {
        parts[i] = NyruDripPart{kDripNodes[i], 0, {0, 0, 0}, {0, 0, 0}};
        // Path i belongs to part i. Even parts get the four-point path and odd ones the
        // three-point path, ten and nine of them; the count beside each table must match its
        // length.
        paths[i] = i % 2 == 0 ? NyruDripPath{i, 4, kPath4} : NyruDripPath{i, 3, kPath3};
    }
    return new NyruDripDesc{19, 19, {0, 0}, paths, parts, 0.0f};
}

OBJECT* BuildClock() {
    // Reaches from z 0 to 7.5, so both hands start in front of its face.
    OBJECT* body = BuildBoxObject(VECTOR{0, 0, 3.75f}, VECTOR{17.5f, 17.5f, 3.75f}, kClockColour);
    OBJECT* minute = BuildBoxObject(VECTOR{0, 0, 8.0f}, VECTOR{0.6f, 7.0f, 0.3f}, 0xFF101010u);
    // Set 0.2 further out than the minute hand, so their faces do not share a plane where they
    // cross.
    OBJECT* hour = BuildBoxObject(VECTOR{0, 0, 8.2f}, VECTOR{0.8f, 4.5f, 0.3f}, 0xFF101010u);
    // As children of the body, centred on its axis, the hands follow the clock and can turn about
    // its middle.
    body->child = minute;
    minute->sibling = hour;
    return body;
}

NyruArt* Make() {
    auto* a = new NyruArt();
    a->body = Dome(15, 25, 8.0f, 14.0f, kWaterColour);  // 1 + 15 x 25 = 376 points
    a->puddle = Dome(4, 21, 10.0f, 0.5f, kWaterColour); // 1 + 4 x 21 = 85 points
    a->glow = BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{1.5f, 1.5f, 1.5f}, kWaterColour);
    a->water = NamedList(Numbered("n2tx_mizu", 0, 5, "%s%d"));
    // The order fixes the image indices: the first series takes 0 to 14, the second 15 to 24 and
    // the four single names 25 to 28.
    std::vector<std::string> effects = Numbered("n_attack_a", 1, 15, "%s%02d");
    for (const std::string& s : Numbered("n_attack_b", 1, 10, "%s%02d"))
        effects.push_back(s);
    effects.insert(effects.end(), {"n_dot", "n_drop", "n_ato", "drop"});
    a->effects = NamedList(effects);
    std::vector<std::string> gems;
    // 21 names, three per colour, so image i of colour c sits at 3c + i - 1: "nyrujqo_wp02" has c
    // = 2 and i = 2 and is entry 7.
    for (const char* colour : {"", "b", "w", "g", "lb", "y", "r"})
        for (int i = 1; i <= 3; ++i) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "nyrujqo_%sp%02d", colour, i);
            gems.push_back(buffer);
        }
    a->gems = NamedList(gems);
    a->brain = NamedList(Numbered("n2_brain", 1, kNyruBrainImages, "%s%02d"));
    // The tree: a figure whose head node carries a rounded head of 49 points.
    a->tree = BuildFigure(kNyru0Nodes, kWaterColour, 20.0f);
    // The body is drawn 9.5 above the ground: its root sits lower, so the shoulders come at a player's
    // height.
    a->tree->pos.y = -5.0f;
    // The shoulder the stretching arm hangs from sits back at the root, so a punch reaches out from the
    // body's middle.
    OBJECT* shoulder = TreeNodeAt(a->tree, kNyru0ShoulderNode);
    const OBJECT* above = TreeNodeAt(a->tree, kNyru0ShoulderNode - 1);
    constexpr float kChainStepsBefore = float(kNyru0ShoulderNode - 16); // the arm chain starts at node 16
    // Cancels the steps of the chain up to the node above, which assumes that each of them has the
    // same offset as that node. With two steps of offset p before it, the shoulder gets -2p and
    // ends where the chain began.
    shoulder->pos = VECTOR{-above->pos.x * kChainStepsBefore, -above->pos.y * kChainStepsBefore, 0.0f};
    OBJECT* head = TreeNodeAt(a->tree, kNyru0HeadNode);
    OBJECT* rounded = Dome(4, 12, 3.0f, 4.0f, kHeadColour);
    head->model = rounded->model;
    // Deletes just the carrying node; its model now belongs to the head and must stay.
    delete rounded;
    // Lists points 1 upwards and ends with -1. Point 0, the top of the head, is left out. The head
    // has 49 points, so the count must not exceed 48.
    auto* twist = new int16_t[kNyru0TwistPoints + 1];
    for (int16_t i = 0; i < kNyru0TwistPoints; ++i)
        twist[i] = int16_t(i + 1);
    twist[kNyru0TwistPoints] = -1;
    a->twistPoints = twist;
    for (int32_t m = 0; m < kNyru0Motions; ++m)
        a->motions[m] = BuildAction(a->tree, BuildSwayMotion(kNyru0Nodes, 80 + m, kMotionFrames[m]));
    a->arm = BuildArm();
    a->drips = BuildDrips();
    // The position in this table is the index into levelLists, so a reordering changes which list
    // an index finds.
    const char* const levelNames[kNyru0LevelTexLists] = {"NYRU_SURFACE",   "NYRU_EFFECT", "NYRU0",
                                                         "NYRU0_EFFECT",   "LM_NYRU0",    "NYRU_LIFEGAUGE",
                                                         "NYRU_BRAINFRAME"};
    for (int32_t i = 0; i < kNyru0LevelTexLists; ++i)
        a->levelLists[i] = GetLinkedTexList(levelNames[i]);
    a->form0List = GetLinkedTexList("NYRU0");
    // Four tufts with half widths 6, 8, 10 and 12, each standing on height 0.
    for (int32_t i = 0; i < 4; ++i)
        a->grass[i] =
            BuildBoxObject(VECTOR{0, 0.5f, 0}, VECTOR{6.0f + 2.0f * float(i), 0.5f, 6.0f}, kGrassColour);
    a->clock = BuildClock();
    a->pole = BuildBoxObject(VECTOR{0, 65.0f, 0}, VECTOR{1.0f, 65.0f, 1.0f}, kPoleColour);
    a->car = BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{22.0f, 8.0f, 10.0f}, kCarColour);
    // Raised by its half height, so the car's underside rests at height 0.
    a->car->pos = VECTOR{0, 8.0f, 0};
    // The action has a three-node figure of its own; it does not move the single box in `car`.
    a->carAction = BuildAction(BuildFigure(3, kCarColour, 16.0f), BuildSwayMotion(3, 120, 30));
    a->heliAction = BuildAction(BuildFigure(5, kHeliColour, 20.0f), BuildSwayMotion(5, 121, 8));
    a->objectList = GetLinkedTexList("OBJ_NYRU0");
    return a;
}

} // namespace

const NyruArt* GetNyruArt() {
    // Made on the first call and shared by all callers from then on.
    static const NyruArt* art = Make();
    return art;
}

LANDTABLE* BuildNyru0Land() {
    static LANDTABLE* land = nullptr;
    if (land != nullptr) return land;
    std::vector<LandCorners> quads;
    // The margin of 0.5 keeps a rounding error in the running sum from adding a sliver of a tile
    // at the far edge.
    for (float x = kSquareX0; x < kSquareX1 - 0.5f; x += kTile)
        for (float z = kSquareZ0; z < kSquareZ1 - 0.5f; z += kTile) {
            // Clips the last tile to the square. Along x four tiles fit exactly; along z the fifth
            // runs from 560 to 600, only 40 deep. That makes 20 ground tiles.
            const float x1 = std::fmin(x + kTile, kSquareX1), z1 = std::fmin(z + kTile, kSquareZ1);
            quads.push_back(LandCorners{
                {{x, 0, z1}, {x1, 0, z1}, {x, 0, z}, {x1, 0, z}}, kGroundColour, kLandSolid | kLandDrawn});
        }
    // Each roof point becomes a 28 x 28 platform at its own height. The extra flag tells roofs
    // apart from the ground, which has the same two base flags.
    for (const VECTOR& p : kNyru0RoofPoints) {
        const float x0 = p.x - kRoofHalf, x1 = p.x + kRoofHalf, z0 = p.z - kRoofHalf, z1 = p.z + kRoofHalf;
        quads.push_back(LandCorners{{{x0, p.y, z1}, {x1, p.y, z1}, {x0, p.y, z0}, {x1, p.y, z0}},
                                    kRoofColour,
                                    kLandSolid | kLandDrawn | kNyru0RoofFlag});
    }
    land = BuildQuadLand(quads.data(), int32_t(quads.size()), "LM_NYRU0", 1);
    return land;
}

// Gives a new node on each call, with nothing cached, so a caller that needs the dome again should
// keep the pointer.
OBJECT* BuildNyruDome(int32_t rings, int32_t segments, float radius, float height, uint32_t colour) {
    return Dome(rings, segments, radius, height, colour);
}

TEXLIST* BuildNyruNamedList(const std::vector<std::string>& names) {
    return NamedList(names);
}

std::vector<std::string> NyruNumberedNames(const char* stem, int32_t from, int32_t to, const char* format) {
    return Numbered(stem, from, to, format);
}
