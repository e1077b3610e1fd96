/*
 * Builds the course objects' shapes from coloured boxes and two hand-made strip meshes, and hands
 * out pointers to them. The builders allocate models, nodes and part tables, and the getters hold
 * the results in function-local statics, so repeated calls share one object and a change made
 * through a returned pointer shows for every user. Breakable objects come as a whole shape plus a
 * table of loose pieces whose offsets place them in the same space. Getters that take a rock, pier
 * or fish kind check it before it is used as an index.
 */
#include "content/tolviskcourseart.h"

#include "content/modelkit.h"

#include <cmath>

namespace {

constexpr uint32_t kRockColour = 0xFF8A7F70u;
constexpr uint32_t kArchColour = 0xFF7C7264u;
constexpr uint32_t kWoodColour = 0xFF9A6A3Cu;
// The one colour here with a top byte (alpha) below 0xFF: 0xC0 is 192 of 255, so about a quarter
// of what lies behind shows through.
constexpr uint32_t kWaterColour = 0xC0B8E0FFu;
constexpr uint32_t kFishColours[3] = {0xFF4080C0u, 0xFFC0A040u, 0xFFD05050u};
constexpr uint32_t kPostColour = 0xFF705030u;
constexpr uint32_t kBandColour = 0xFF30A050u;
constexpr uint32_t kGullColour = 0xFFF0F0F0u;
constexpr uint32_t kRampColour = 0xFFC08040u;
constexpr uint32_t kRollerColour = 0xFF505050u;
constexpr uint32_t kStoneColour = 0xFF808078u;
constexpr uint32_t kStamperColour = 0xFF606878u;

// A box model whose centre lies at `centre` of its own space (its points moved there).
MODEL* BoxAt(VECTOR centre, VECTOR half, uint32_t colour) {
    MODEL* m = BuildBoxModel(half, colour);
    for (uint32_t i = 0; i < m->pointCount; ++i) {
        m->points[i].x += centre.x;
        m->points[i].y += centre.y;
        m->points[i].z += centre.z;
    }
    // The bounding sphere has to move with the points. Its radius is the box's half diagonal,
    // which a shift leaves unchanged.
    m->centre = centre;
    m->radius = std::sqrt(half.x * half.x + half.y * half.y + half.z * half.z);
    return m;
}

OBJECT* NodeOf(MODEL* model) {
    auto* node = new OBJECT{};
    node->model = model;
    // The scale must be one: a zero scale would shrink the model to nothing. The node itself gets
    // no position, so any offset lies in the model's points or in the part record.
    node->scl = {1.0f, 1.0f, 1.0f};
    return node;
}

// Rocks: a column of `pieces` stacked blocks; the whole rock is one block of the column's size.
constexpr float kRockHalfWidth[2] = {12.0f, 15.0f};
constexpr float kRockHeight[2] = {80.0f, 95.0f};
constexpr int32_t kRockPieces[2] = {9, 10};

// The fullest table is the pier's kind 0, with 1 + 25 = 26 of the 27 slots. Piece counts above 26
// would write past the array, as the builders do not check.
struct PartTable {
    CoursePart parts[27];
    int32_t count = 0;
};

PartTable* BuildRock(int32_t kind) {
    auto* t = new PartTable;
    const float w = kRockHalfWidth[kind], h = kRockHeight[kind];
    // The whole rock's shift is in its points, so its foot is at y 0 and its offset stays zero.
    // The pieces below are centred on their own origins and placed by offset instead.
    t->parts[0] = {NodeOf(BoxAt({0.0f, h * 0.5f, 0.0f}, {w, h * 0.5f, w}, kRockColour)), {}};
    const int32_t n = kRockPieces[kind];
    // For kind 0 a piece is 80 / 9 = 8.9 high, with centres from 4.4 up to 75.6, so the stack
    // fills the block's height exactly.
    const float step = h / static_cast<float>(n);
    for (int32_t i = 0; i < n; ++i) {
        // Alternate the pieces a little to either side so the heap looks broken.
        const float side = (i & 1) != 0 ? w * 0.25f : -w * 0.25f;
        // With w = 12, even pieces sit at x -3, z 3 and odd ones at x 3, z -3. Their half width of
        // 9.6 then reaches 12.6, barely outside the whole block.
        const VECTOR at{side, step * (static_cast<float>(i) + 0.5f), -side};
        t->parts[i + 1] = {NodeOf(BuildBoxModel({w * 0.8f, step * 0.5f, w * 0.8f}, kRockColour)), at};
    }
    t->count = n + 1;
    return t;
}

// The arch: a lintel 110 up; its pieces spread along it.
PartTable* BuildArchPieces() {
    auto* t = new PartTable;
    for (int32_t i = 0; i < kArchPieceCount; ++i) {
        // Seven centres run from -60 to 60. With a half length of 9 the pieces end at 69, inside
        // the body's 70, and leave gaps of 2. Another piece count would need a new start or
        // spacing to stay centred.
        const float along = -60.0f + 20.0f * static_cast<float>(i);
        t->parts[i] = {NodeOf(BuildBoxModel({9.0f, 7.0f, 9.0f}, kArchColour)), {0.0f, 0.0f, along}};
    }
    t->count = kArchPieceCount;
    return t;
}

// Pier sections lie along their local x: a deck 50 long and 40 wide, its top 1 above the origin; the
// planks run across it.
constexpr float kDeckHalfLength = 25.0f, kDeckHalfWidth = 20.0f, kDeckHalfThick = 1.0f;
constexpr int32_t kPlanks[2] = {25, 24};

PartTable* BuildPierPlanks(int32_t kind) {
    auto* t = new PartTable;
    t->parts[0] = {NodeOf(BuildBoxModel({kDeckHalfLength, kDeckHalfThick, kDeckHalfWidth}, kWoodColour)), {}};
    const int32_t n = kPlanks[kind];
    const float step = 2.0f * kDeckHalfLength / static_cast<float>(n);
    for (int32_t i = 0; i < n; ++i) {
        // For kind 0 the step is 2 and the centres run -24, -22 and so on to 24; for kind 1 the
        // step is about 2.08.
        const float x = -kDeckHalfLength + step * (static_cast<float>(i) + 0.5f);
        // A half width of 0.45 steps leaves a tenth of each step as the gap between planks: 1.8 of
        // wood and 0.2 open for kind 0.
        t->parts[i + 1] = {NodeOf(BuildBoxModel({step * 0.45f, kDeckHalfThick, kDeckHalfWidth}, kWoodColour)),
                           {x, 0.0f, 0.0f}};
    }
    t->count = n + 1;
    return t;
}

// The waterfall: three strips of 25 columns by 2 rows, side by side, 40 wide and 120 high each.
struct Waterfall {
    // The model and its sets point into the arrays of this same block, so it must stay where it
    // was allocated; a copy would still point at the first one's data.
    VECTOR points[kWaterfallSets * kWaterfallUvPairs];
    VECTOR normals[kWaterfallSets * kWaterfallUvPairs];
    int16_t strips[kWaterfallSets][kWaterfallUvPairs + 1];
    MESHSET_UV uvs[kWaterfallSets][kWaterfallUvPairs];
    MESHSET sets[kWaterfallSets];
    MATERIAL material;
    MODEL model;
};

MODEL* BuildWaterfall() {
    auto* b = new Waterfall{};
    constexpr int32_t kColumns = kWaterfallUvPairs / 2;
    constexpr float kWidth = 40.0f, kHeight = 120.0f;
    for (int32_t s = 0; s < kWaterfallSets; ++s) {
        // A strip's first element is its point count, here 50; the point indices follow from
        // element 1.
        b->strips[s][0] = static_cast<int16_t>(kWaterfallUvPairs);
        for (int32_t c = 0; c < kColumns; ++c)
            for (int32_t r = 0; r < 2; ++r) {
                // Each column gives its top point and then its bottom one, the zigzag a strip
                // needs.
                const int32_t k = c * 2 + r;
                const int32_t p = s * kWaterfallUvPairs + k;
                // The strips span -60 to -20, -20 to 20 and 20 to 60. Neighbours meet at the same
                // x but keep separate points, so each has its own texture run from 0 to 255.
                const float x = kWidth * (static_cast<float>(s) - 1.5f) +
                                kWidth * static_cast<float>(c) / static_cast<float>(kColumns - 1);
                b->points[p] = {x, r == 0 ? kHeight : 0.0f, 0.0f};
                b->normals[p] = {0.0f, 0.0f, 1.0f};
                b->strips[s][k + 1] = static_cast<int16_t>(p);
                // Multiplying before the integer division matters: column 12 gives 3060 / 24 =
                // 127, whereas 12 / 24 first would give 0.
                b->uvs[s][k] = {static_cast<int16_t>(255 * c / (kColumns - 1)),
                                static_cast<int16_t>(r * 255)};
            }
        b->sets[s] = MESHSET{kMeshStrips, 1, b->strips[s], nullptr, nullptr, nullptr, b->uvs[s], nullptr};
    }
    b->material = MATERIAL{kWaterColour, 0xFFFFFFFFu, 8.0f, 0u, 0u};
    b->model = MODEL{b->points,      b->normals, kWaterfallSets * kWaterfallUvPairs, b->sets, &b->material,
                     kWaterfallSets, 1,          {0.0f, kHeight * 0.5f, 0.0f},       80.0f};
    return &b->model;
}

// The band: rows at y -1, 0, 1 of five points along z; two strips (rows 0-1 and 1-2).
constexpr float kBandAnchor = 34.0f, kBandStretch = 4.95f;
// The model draws from points, which starts as a copy of rest. The rest and stretched shapes stay
// apart from it, so writing new points does not lose either one.
struct Band {
    VECTOR rest[kBandPoints];
    VECTOR stretched[kBandPoints];
    VECTOR points[kBandPoints];
    VECTOR normals[kBandPoints];
    int16_t strips[2][11];
    MESHSET sets[2];
    MATERIAL material;
    MODEL model;
};

Band* BuildBand() {
    auto* b = new Band{};
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 5; ++c) {
            const int32_t i = r * 5 + c;
            const float z = -kBandAnchor + kBandAnchor * 0.5f * static_cast<float>(c);
            const float y = static_cast<float>(r - 1);
            b->rest[i] = {0.0f, y, z};
            // The pull falls off evenly from the middle: 4.95 at z 0, 2.475 at 17 either way and 0
            // at 34, so the ends stay put.
            b->stretched[i] = {-kBandStretch * (1.0f - std::fabs(z) / kBandAnchor), y, z};
            b->points[i] = b->rest[i];
            b->normals[i] = {1.0f, 0.0f, 0.0f};
        }
    for (int32_t s = 0; s < 2; ++s) {
        b->strips[s][0] = 10;
        for (int32_t c = 0; c < 5; ++c) {
            // Strip 0 runs 0, 5, 1, 6 and so on, strip 1 runs 5, 10, 6, 11. Both use the middle
            // row's points, so moving those keeps the halves joined.
            b->strips[s][1 + 2 * c] = static_cast<int16_t>(s * 5 + c);
            b->strips[s][2 + 2 * c] = static_cast<int16_t>((s + 1) * 5 + c);
        }
        b->sets[s] = MESHSET{kMeshStrips, 1, b->strips[s], nullptr, nullptr, nullptr, nullptr, nullptr};
    }
    b->material = MATERIAL{kBandColour, 0xFFFFFFFFu, 8.0f, 0u, 0u};
    // The ends at z 34 are the farthest points in both shapes, about 34.01 out, so a radius of 35
    // covers the band at rest and stretched.
    b->model = MODEL{b->points, b->normals, kBandPoints, b->sets, &b->material, 2, 1, {}, kBandAnchor + 1.0f};
    return b;
}

// The model and both shape tables come from this one band, whichever getter is called first.
const Band& TheBand() {
    static const Band* b = BuildBand();
    return *b;
}

} // namespace

const CoursePart* GetRockParts(int32_t kind, int32_t* count) {
    static PartTable* tables[2] = {};
    if (kind < 0 || kind > 1) {
        if (count != nullptr) *count = 0;
        return nullptr;
    }
    if (tables[kind] == nullptr) tables[kind] = BuildRock(kind);
    if (count != nullptr) *count = tables[kind]->count;
    return tables[kind]->parts;
}

OBJECT* GetArchBody() {
    static OBJECT* body = NodeOf(BuildBoxModel({12.0f, 10.0f, 70.0f}, kArchColour));
    return body;
}

const CoursePart* GetArchPieces(int32_t* count) {
    static PartTable* t = BuildArchPieces();
    if (count != nullptr) *count = t->count;
    return t->parts;
}

OBJECT* GetPierSection(int32_t kind) {
    static OBJECT* sections[2] = {};
    if (kind < 0 || kind > 1) return nullptr;
    if (sections[kind] == nullptr)
        sections[kind] =
            NodeOf(BoxAt({0.0f, 0.0f, 0.0f}, {kDeckHalfLength, kDeckHalfThick, kDeckHalfWidth}, kWoodColour));
    return sections[kind];
}

const CoursePart* GetPierPlanks(int32_t kind, int32_t* count) {
    static PartTable* tables[2] = {};
    if (kind < 0 || kind > 1) {
        if (count != nullptr) *count = 0;
        return nullptr;
    }
    if (tables[kind] == nullptr) tables[kind] = BuildPierPlanks(kind);
    if (count != nullptr) *count = tables[kind]->count;
    return tables[kind]->parts;
}

MODEL* GetWaterfallModel() {
    static MODEL* m = BuildWaterfall();
    return m;
}

MODEL* GetFishModel(int32_t kind) {
    static MODEL* fish[3] = {};
    if (kind < 1 || kind > 3) return nullptr;
    // A reference to the cache slot, so the assignment below fills the table. Kinds 1 to 3 map to
    // slots 0 to 2.
    MODEL*& m = fish[kind - 1];
    if (m == nullptr)
        m = BuildBoxModel({0.6f, 0.8f, 2.0f + 0.5f * static_cast<float>(kind)}, kFishColours[kind - 1]);
    return m;
}

OBJECT* GetBandFrame() {
    static OBJECT* frame = [] {
        // The posts' inner faces are at z 33.75 and -33.75, so the band's ends at 34 sit just
        // inside them.
        OBJECT* root = NodeOf(BoxAt({1.25f, 6.0f, kBandAnchor + 1.25f}, {1.5f, 6.0f, 1.5f}, kPostColour));
        OBJECT* other = NodeOf(BoxAt({1.25f, 6.0f, -kBandAnchor - 1.25f}, {1.5f, 6.0f, 1.5f}, kPostColour));
        root->sibling = other;
        return root;
    }();
    return frame;
}

MODEL* GetBandModel() {
    // Casting const away is allowed because the band was allocated as a non-const object; callers
    // can write its points.
    return const_cast<MODEL*>(&TheBand().model);
}
const VECTOR* GetBandRestPoints() {
    return TheBand().rest;
}
const VECTOR* GetBandStretchedPoints() {
    return TheBand().stretched;
}

ACTION* GetGullAction() {
    static ACTION* a = [] {
        OBJECT* tree = JoinBoxFaces(BuildFigure(6, kGullColour, 8.0f));
        // The nodes are counted on the finished tree, so that the motion is built for the tree it
        // will drive.
        return BuildAction(tree, BuildSwayMotion(CountTreeNodes(tree), 21, 20));
    }();
    // The motion turns the nodes; nothing changes the boxes' points, normals or colours.
    KeepBuffersPrepared(a->object);
    return a;
}

MODEL* GetGullBody() {
    static MODEL* m = JoinBoxFaces(BuildBoxModel({1.2f, 1.0f, 3.0f}, kGullColour));
    return m;
}

MODEL* GetGullWing(int32_t side) {
    // The wing spans x 0.5 to 7.5, its root hidden in the body's half width of 1.2. Side 0 is this
    // +x wing and any other value the -x one.
    static MODEL* wings[2] = {JoinBoxFaces(BoxAt({4.0f, 0.0f, 0.0f}, {3.5f, 0.2f, 1.5f}, kGullColour)),
                              JoinBoxFaces(BoxAt({-4.0f, 0.0f, 0.0f}, {3.5f, 0.2f, 1.5f}, kGullColour))};
    return wings[side != 0 ? 1 : 0];
}

// The ramp rises along its local +z: a deck 16 wide, 30 long, tilted up to 10 at its far end.
OBJECT* GetRampLand() {
    static OBJECT* ramp = [] {
        MODEL* m = BoxAt({0.0f, 2.5f, 0.0f}, {8.0f, 2.5f, 15.0f}, kRampColour);
        for (uint32_t i = 0; i < m->pointCount; ++i)
            if (m->points[i].y > 0.0f) m->points[i].y += (m->points[i].z + 15.0f) * (5.0f / 30.0f);
        return NodeOf(m);
    }();
    return ramp;
}

const RampPart& GetRampSide() {
    // The part spans x 8 to 9, flush against the deck's edge at 8.
    static const RampPart side{BuildBoxModel({0.5f, 4.0f, 15.0f}, kRampColour), {8.5f, 4.0f, 0.0f}, {}};
    return side;
}

const RampPart& GetRampRoller() {
    static const RampPart roller{BuildBoxModel({7.5f, 1.5f, 1.5f}, kRollerColour), {0.0f, 10.5f, 15.0f}, {}};
    return roller;
}

OBJECT* GetStoneLand() {
    // The stone spans y -8 to 0, so its origin lies on the top face.
    static OBJECT* stone = NodeOf(BoxAt({0.0f, -4.0f, 0.0f}, {18.0f, 4.0f, 18.0f}, kStoneColour));
    return stone;
}

MODEL* GetStamperFrame() {
    static MODEL* m = BoxAt({0.0f, 20.0f, 0.0f}, {14.0f, 2.0f, 4.0f}, kStamperColour);
    return m;
}
MODEL* GetStamperHead() {
    static MODEL* m = BuildBoxModel({10.0f, 3.0f, 10.0f}, kStamperColour);
    return m;
}
VECTOR GetStamperHeadOffset() {
    // The head's half height is 3, so this offset puts its underside at y 0 when there is no drop.
    return {0.0f, 3.0f, 0.0f};
}
MODEL* GetStamperColumn() {
    static MODEL* m = BoxAt({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 8.0f}, kStamperColour);
    return m;
}
