/*
 * Makes the cart race's world in code: floor, object list and layout, models, intro points and sky
 * picture. The loop constants of the header tie the parts together, since the floor colours, the
 * route points and most of the placed objects are worked out from the same centre line. Land and
 * art are built on the first request, kept in function statics and handed out again on later
 * calls. The layout writer instead makes one file image from the object list and the rows and
 * writes it for each act.
 */
#include "content/cartcourse.h"

#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "content/paint.h"
#include "content/registration.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr uint8_t kWork10 = kTaskFlagTaskWork | kTaskFlagWork4;
constexpr uint8_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint8_t kZoneWork = kTaskFlagTaskWork;
constexpr int16_t kOwn = kObjectSpawnOwnDistance;
constexpr float kTile = 100.0f;
// The floor is 3000 by 2000, which is 6 by 4 blocks of 500. Starting at z -426 puts tile edges
// exactly on the edges of both straights (-26, 174, 1174 and 1374), so the track's colour is not
// cut off half-way there.
constexpr float kFloorX0 = -300.0f, kFloorX1 = 2700.0f, kFloorZ0 = -426.0f, kFloorZ1 = 1574.0f;
constexpr uint32_t kGround = kLandSolid | kLandDrawn;
constexpr uint32_t kTrackColour = 0xFF606068u;
constexpr uint32_t kInfieldColour = 0xFF2A6A3Au;
constexpr uint32_t kVergeColour = 0xFF3A3050u;
// The cart's plates use texture numbers 55, 68 and 95, so the list needs at least 96 entries.
constexpr uint32_t kCartTextures = 96;
// The sky about the camera, well past the course's far scenery.
constexpr SkyBoxShape kCartSkyShape{15000.0f, 6000.0f, -6000.0f};

// ActRows names its objects with these same strings, and BuildLayoutImage gets both, so a name
// changed here must change there too. Entries with a null function have no row in the layout. Only
// "O Save Point" and "E Cart" have kOwn, together with a distance of their own; the others leave
// both at 0.
const ObjectListEntry kEntries[] = {
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING"},
    {kWork, 3, 0, 0.0f, 0, ItemBoxExec, "O ITEMBOX"},
    {kWork10, 3, 0, 0.0f, 0, AirItemBoxExec, "O ITEMBOX AIR"},
    {kAllWork, 6, kOwn, 360000.0f, 0, ObjectSavePoint, "O Save Point"},
    {kWork, 3, 0, 0.0f, 0, CartDialExec, "DIAL"},
    {kWork, 3, 0, 0.0f, 0, CartStartRobotExec, "START ROBOT"},
    {kWork, 3, 0, 0.0f, 0, CartGoalRobotExec, "GOAL ROBOT"},
    {kWork, 3, 0, 0.0f, 0, CartSignboard1Exec, "SIGNBOARD1"},
    {kWork, 3, 0, 0.0f, 0, CartSignboard2Exec, "SIGNBOARD2"},
    {kWork, 3, 0, 0.0f, 0, CartSignboard3Exec, "SIGNBOARD3"},
    {kWork, 3, 0, 0.0f, 0, CartSignboard4Exec, "SIGNBOARD4"},
    {kWork, 3, 0, 0.0f, 0, CartSignboard5Exec, "SIGNBOARD5"},
    {kWork, 3, 0, 0.0f, 0, CartArrowExec, "ARROW"},
    {kWork10, 3, 0, 0.0f, 0, CartJumpPanelExec, "O Jump Cart"},
    {kWork10, 3, 0, 0.0f, 0, CartDashPanelExec, "O Dash Cart"},
    {15, 3, kOwn, 4000000.0f, 0, CartExec, "E Cart"},
    {kZoneWork, 3, 0, 0.0f, 0, CartRaceGoalZone, "GOAL ZONE"},
    {kZoneWork, 3, 0, 0.0f, 0, CartRacePreviousZone, "PREVIOUS ZONE"},
    {kZoneWork, 3, 0, 0.0f, 0, CartRaceNextZone, "NEXT ZONE"},
    {kWork10, 3, 0, 0.0f, 0, CartArch1Exec, "O ARCH 1"},
    {kWork10, 3, 0, 0.0f, 0, CartArch2Exec, "O ARCH 2"},
    {kWork, 3, 0, 0.0f, 0, CartLight1Exec, "O LIGHT 1"},
    {kWork, 3, 0, 0.0f, 0, CartLight2Exec, "O LIGHT 2"},
    {kWork, 3, 0, 0.0f, 0, CartMeteorite1Exec, "O METEORITE 1"},
    {kWork, 3, 0, 0.0f, 0, CartMeteorite2Exec, "O METEORITE 2"},
    {kWork, 3, 0, 0.0f, 0, CartMeteorite3Exec, "O METEORITE 3"},
    {kWork, 3, 0, 0.0f, 0, CartPlanet1Exec, "O PLANET 1"},
    {kWork, 3, 0, 0.0f, 0, CartPlanet2Exec, "O PLANET 2"},
    {kWork, 3, 0, 0.0f, 0, CartPlanet3Exec, "O PLANET 3"},
    {kWork10, 3, 0, 0.0f, 0, CartPoleExec, "O POLE"},
    {kWork10, 3, 0, 0.0f, 0, CartRocketExec, "O ROCKET"},
    {kWork10, 3, 0, 0.0f, 0, CartSatelliteExec, "O SATELLITE"},
    {kWork10, 3, 0, 0.0f, 0, CartShipExec, "O SHIP"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "E SARU"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "SPINA A"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "SPINA B"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "SPINA C"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "E UNI A"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "E UNI B"},
    {kWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O_GRING"},
};
// The count is written out again in kList, so a new entry without a new count stops the build
// here.
static_assert(sizeof(kEntries) / sizeof(kEntries[0]) == 41, "the race's list holds 41 entries");
const ObjectList kList = {41, kEntries};

// Distance from (x, z) to the track's centre line.
float FromCentreLine(float x, float z) {
    // Beyond the straights the centre line is a half circle about (700, 674) or (1700, 674), and
    // the result is how far the point's distance from that centre differs from 600. For (300, 674)
    // the distance is 400, so the result is 200. Both formulas agree where they meet: at (700, 74)
    // each gives 0.
    if (x < kCartLoopX0)
        return std::fabs(std::hypot(x - kCartLoopX0, z - (kCartLoopZ0 + kCartLoopRadius)) - kCartLoopRadius);
    if (x > kCartLoopX1)
        return std::fabs(std::hypot(x - kCartLoopX1, z - (kCartLoopZ0 + kCartLoopRadius)) - kCartLoopRadius);
    return std::fmin(std::fabs(z - kCartLoopZ0), std::fabs(z - kCartLoopZ1));
}

// The edge itself does not count: a point exactly 100 from the centre line is off the track.
bool OnTrack(float x, float z) {
    return FromCentreLine(x, z) < kCartTrackHalfWidth;
}

bool InInfield(float x, float z) {
    // The clamp finds the nearest point of the loop's middle segment, from (700, 674) to (1700,
    // 674), so a radius of 600 about it covers everything inside the centre line. The track test
    // then takes off the inner half of the road: (1200, 100) is 574 from the segment but only 26
    // from the centre line, so it is not infield.
    return !OnTrack(x, z) && std::hypot(x - std::clamp(x, kCartLoopX0, kCartLoopX1),
                                        z - (kCartLoopZ0 + kCartLoopRadius)) < kCartLoopRadius;
}

// The rows of one layout that serves all the acts; nothing here depends on the act.
std::vector<LayoutRow> ActRows() {
    std::vector<LayoutRow> rows;
    // Only the yaw of the three rotations can be given; the other two stay 0.
    auto row = [&rows](const char* name, VECTOR at, VECTOR scale, int16_t yaw = 0) {
        rows.push_back(LayoutRow{name, 0, yaw, 0, at.x, at.y, at.z, scale.x, scale.y, scale.z});
    };
    // The player's cart on the grid (parked, boardable).
    row("E Cart", {1560.0f, 9.0f, 74.0f}, {0.0f, 1.0f, 0.0f}, int16_t(0xc000));
    row("GOAL ZONE", kCartGoalZone, {10.0f, 60.0f, kCartTrackHalfWidth});
    row("PREVIOUS ZONE", kCartPreviousZone, {10.0f, 60.0f, kCartTrackHalfWidth});
    // The track runs along z at the east end, so here the half width goes into x, where the two
    // zones on the straight have it in z.
    row("NEXT ZONE", kCartNextZone, {kCartTrackHalfWidth, 60.0f, 10.0f});
    // The lap dial and the start figure beside the grid, the goal figures over the goal line.
    row("DIAL", {1480.0f, 0.0f, kCartLoopZ0 - 140.0f}, {0.0f, 0.0f, 0.0f});
    row("START ROBOT", {1513.0f, 0.0f, kCartLoopZ0 - 40.0f}, {-60.0f, 0.0f, 0.0f});
    row("GOAL ROBOT", kCartGoalZone, {0.0f, 0.0f, 110.0f});
    // Signboards round the outside of the track.
    const VECTOR boards[5] = {
        {1000.0f, 0.0f, kCartLoopZ0 - 160.0f},
        {kCartLoopX0 - kCartLoopRadius - 160.0f, 0.0f, kCartLoopZ0 + kCartLoopRadius},
        {1200.0f, 0.0f, kCartLoopZ1 + 160.0f},
        {kCartLoopX1 + kCartLoopRadius + 160.0f, 0.0f, kCartLoopZ0 + kCartLoopRadius - 300.0f},
        {kCartLoopX1 + kCartLoopRadius + 160.0f, 0.0f, kCartLoopZ0 + kCartLoopRadius + 300.0f}};
    // Name and position go together by index, so both arrays must keep the same order.
    const char* boardNames[5] = {"SIGNBOARD1", "SIGNBOARD2", "SIGNBOARD3", "SIGNBOARD4", "SIGNBOARD5"};
    for (int32_t i = 0; i < 5; ++i)
        row(boardNames[i], boards[i], {0.0f, 0.0f, 0.0f});
    // A few rings along the first straight: the top speed grows with them.
    for (int32_t i = 0; i < 5; ++i)
        row("RING", {1300.0f - 40.0f * float(i), 10.0f, kCartLoopZ0 + 30.0f}, {0.0f, 0.0f, 0.0f});
    // Moving scenery in the infield and beyond the far straight.
    row("O SHIP", {1200.0f, 250.0f, 674.0f}, {400.0f, 1.0f, 0.0f});
    row("O SATELLITE", {800.0f, 300.0f, 900.0f}, {0.0f, 0.0f, 0.0f});
    row("O ROCKET", {1500.0f, 0.0f, 500.0f}, {0.0f, 0.0f, 0.0f});
    // The yaw of 0x4000 is a quarter turn, for both arches, as the straights they stand on run
    // along x.
    row("O ARCH 1", {1100.0f, 0.0f, kCartLoopZ1}, {4.0f, 0.0f, 0.0f}, int16_t(0x4000));
    row("O ARCH 2", {900.0f, 0.0f, kCartLoopZ0}, {4.0f, 20.0f, 30.0f}, int16_t(0x4000));
    row("O POLE", {1000.0f, 0.0f, kCartLoopZ0 + 200.0f}, {64.0f, 40.0f, 0.0f});
    return rows;
}

// Sets the texture of every material of this one node; its children are left alone. The node must
// have a model.
void SetTextures(OBJECT* node, uint32_t texture) {
    for (uint16_t i = 0; i < node->model->materialCount; ++i)
        node->model->materials[i].texture = texture;
}

// A body variant: the body (colour plates), the two digit plates and its wheels.
OBJECT* BuildVariant(int32_t v, CartArt& art) {
    // Each variant is larger than the one before: length, width and height are 14, 9, 4 for
    // variant 0, then 16, 10, 6 and 18, 11, 8.
    const float length = 14.0f + 2.0f * float(v), width = 9.0f + float(v), height = 4.0f + 2.0f * float(v);
    OBJECT* root = BuildBoxObject({0.0f, height * 0.5f, 0.0f}, {width, height * 0.5f, length}, 0xFFD03030u);
    SetTextures(root, 68);
    // Child positions count from the body's centre, so the height * 0.5 + 0.2 lays the plate on
    // the body's top.
    OBJECT* tens =
        BuildBoxObject({-2.5f, height * 0.5f + 0.2f, length - 3.0f}, {2.0f, 0.2f, 2.0f}, 0xFFFFFFFFu);
    SetTextures(tens, 95);
    OBJECT* units =
        BuildBoxObject({2.5f, height * 0.5f + 0.2f, length - 3.0f}, {2.0f, 0.2f, 2.0f}, 0xFFFFFFFFu);
    SetTextures(units, 55);
    const int32_t wheels = v == 1 ? 4 : 2;
    art.wheelCount[v] = wheels;
    // The plates come first in the child chain, tens before units, and the wheels follow; keep
    // this order for code that walks the children.
    std::vector<OBJECT*> nodes{tens, units};
    for (int32_t i = 0; i < wheels; ++i) {
        // Variants 0 and 2 have one axle front and back; variant 1 four single wheels.
        const float z = (i % 2 == 0 ? 1.0f : -1.0f) * (length - 4.0f);
        // With four wheels, z alternates while x changes side after the second: variant 1 gets
        // (10, 12), (10, -12), (-10, 12) and (-10, -12). With two, each box sits in the middle and
        // is wide enough to stick out by 1 on both sides.
        const float x = wheels == 4 ? (i < 2 ? width : -width) : 0.0f;
        const float half = wheels == 4 ? 1.5f : width + 1.0f;
        OBJECT* wheel = BuildBoxObject({x, -height * 0.5f, z}, {half, 3.5f, 3.5f}, 0xFF202020u);
        // Slots past the wheel count are not touched here; they are null because GetCartArt zeroes
        // the struct before it calls this.
        art.wheels[v][i] = wheel;
        nodes.push_back(wheel);
    }
    OBJECT* first = nullptr;
    // link is the address of the pointer to fill next: the list head at first, then the sibling
    // field of the node just added. That way the first node needs no special case.
    OBJECT** link = &first;
    for (OBJECT* n : nodes) {
        *link = n;
        link = &n->sibling;
    }
    root->child = first;
    return root;
}

} // namespace

// Walks the centre line by length, not by angle, so equal steps of t give equal distances on
// straights and ends alike. Each piece that the point lies beyond is taken off s before the next
// is tried, so the order of the tests is the driving order. For t = 0.5, s is about 3072; less
// 1000 and 1885 that leaves 187 on the north straight, which is x 887.
VECTOR CartLoopPoint(float t) {
    constexpr float kPi = 3.14159265f;
    const float w = kCartLoopX1 - kCartLoopX0, arc = kPi * kCartLoopRadius;
    const float perimeter = 2.0f * (w + arc);
    // 1700 - 1513 = 187, so t = 0 gives (1513, 0, 74), beside the start robot and level with the
    // player's start.
    const float startOffset = kCartLoopX1 - 1513.0f; // the grid is this far along the south straight
    float s = std::fmod(t * perimeter + startOffset, perimeter);
    // fmod keeps the sign of its first argument, so a negative t needs one more lap to fall into
    // the range.
    if (s < 0.0f) s += perimeter;
    const float cz = kCartLoopZ0 + kCartLoopRadius;
    // The south straight westward, the west end northward, the north straight eastward, the east end.
    if (s < w) return {kCartLoopX1 - s, 0.0f, kCartLoopZ0};
    s -= w;
    if (s < arc) {
        const float a = s / kCartLoopRadius;
        return {kCartLoopX0 - kCartLoopRadius * std::sin(a), 0.0f, cz - kCartLoopRadius * std::cos(a)};
    }
    s -= arc;
    if (s < w) return {kCartLoopX0 + s, 0.0f, kCartLoopZ1};
    s -= w;
    const float a = s / kCartLoopRadius;
    return {kCartLoopX1 + kCartLoopRadius * std::sin(a), 0.0f, cz + kCartLoopRadius * std::cos(a)};
}

namespace {

// One land entry of kBlockTiles x kBlockTiles floor quads (each within the land probes' reach) in two
// polygon sets, the track's and the rest's: few entries, so every block near the cart is gathered even
// at the race's wide gather range.
constexpr int32_t kBlockTiles = 5;

// Sorts the block's 25 tiles by ground kind, then writes vertices, indices and face normals in
// that order, so that each kind is one unbroken run and fits one polygon set. The arrays are
// allocated here and belong to the returned entry's model; they live as long as the land does.
LANDENTRY BuildFloorBlock(float x0, float z0, uint32_t trackColour, uint32_t otherColour,
                          uint32_t infieldColour) {
    constexpr int32_t kQuads = kBlockTiles * kBlockTiles;
    auto* points = new VECTOR[kQuads * 4];
    auto* normals = new VECTOR[kQuads * 4];
    auto* faceNormals = new VECTOR[kQuads];
    auto* indices = new int16_t[kQuads * 4];
    auto* materials = new MATERIAL[3];
    auto* sets = new MESHSET[3];
    int32_t counts[3] = {};
    std::vector<int32_t> order[3];
    for (int32_t i = 0; i < kBlockTiles; ++i)
        for (int32_t j = 0; j < kBlockTiles; ++j) {
            const float cx = x0 + kTile * (float(i) + 0.5f), cz = z0 + kTile * (float(j) + 0.5f);
            // The tile's centre alone decides its kind, so the round ends of the track have
            // stepped edges. The numbers 0, 1 and 2 also index the colours and materials below and
            // must stay in step with them.
            const int32_t kind = OnTrack(cx, cz) ? 0 : InInfield(cx, cz) ? 2 : 1;
            // The tile number packs both coordinates and the writing loop unpacks them: 13 is i 2
            // and j 3, a corner at x0 + 200, z0 + 300.
            order[kind].push_back(i * kBlockTiles + j);
        }
    int32_t q = 0;
    int16_t* index = indices;
    int16_t* setStart[3] = {};
    for (int32_t kind = 0; kind < 3; ++kind) {
        setStart[kind] = index;
        for (int32_t tile : order[kind]) {
            const float x = x0 + kTile * float(tile / kBlockTiles),
                        z = z0 + kTile * float(tile % kBlockTiles);
            // Wound so that the triangles face up.
            const VECTOR corners[4] = {
                {x, 0.0f, z}, {x, 0.0f, z + kTile}, {x + kTile, 0.0f, z}, {x + kTile, 0.0f, z + kTile}};
            for (int32_t k = 0; k < 4; ++k) {
                // Quads share no vertices, so a block has 100 of them and its indices stay far
                // within int16_t.
                points[q * 4 + k] = corners[k];
                normals[q * 4 + k] = {0.0f, 1.0f, 0.0f};
                *index++ = int16_t(q * 4 + k);
            }
            faceNormals[q] = {0.0f, 1.0f, 0.0f};
            ++q;
        }
        counts[kind] = int32_t(order[kind].size());
    }
    const uint32_t colours[3] = {trackColour, otherColour, infieldColour};
    int32_t setCount = 0;
    int32_t firstQuad = 0;
    for (int32_t kind = 0; kind < 3; ++kind) {
        materials[kind] = MATERIAL{colours[kind], 0xFF000000u, 4.0f, 0u, 0u};
        // A kind without tiles gets no set, so set numbers can differ from kinds. The set
        // therefore carries the kind as its material number, and all three materials are always
        // filled.
        if (counts[kind] > 0)
            sets[setCount++] = MESHSET{uint16_t(kMeshQuads | kind),
                                       uint16_t(counts[kind]),
                                       setStart[kind],
                                       nullptr,
                                       &faceNormals[firstQuad],
                                       nullptr,
                                       nullptr,
                                       nullptr};
        // The face normals are in the same order as the quads, so each set starts where the tiles
        // of the earlier kinds end.
        firstQuad += counts[kind];
    }
    // Half a block is 250. The factor 1.4143 is just above the square root of 2, so the radius of
    // about 353.6 still takes in the corners.
    const float half = kTile * float(kBlockTiles) * 0.5f;
    const VECTOR centre{x0 + half, 0.0f, z0 + half};
    auto* model = new MODEL{points, normals, uint32_t(kQuads * 4), sets, materials, uint16_t(setCount),
                            3,      centre,  half * 1.4143f};
    auto* node = new OBJECT{};
    // The points are already in world coordinates, so the node must not be turned, scaled or
    // moved.
    node->flags = kObjNoRotate | kObjNoScale | kObjNoTranslate;
    node->model = model;
    node->scl = {1.0f, 1.0f, 1.0f};
    return LANDENTRY{centre, model->radius, 0, 0, node, 0, kGround};
}

} // namespace

// Each act's table is built once; later calls return the same pointer, so a change made to it
// stays for later users.
LANDTABLE* BuildCartCourseLand(int32_t act) {
    if (act < 0 || act >= kCartRaceActs) return nullptr;
    static LANDTABLE* lands[kCartRaceActs] = {};
    if (lands[act] != nullptr) return lands[act];
    const float block = kTile * float(kBlockTiles);
    std::vector<LANDENTRY> entries;
    // Adds 4 to green and 2 to blue for each act. Act 5 adds 0x00140A, which makes the track
    // 0xFF607472; no colour channel overflows into the next with six acts.
    const uint32_t shade = uint32_t(act) * 0x000402u;
    for (float x = kFloorX0; x < kFloorX1; x += block)
        for (float z = kFloorZ0; z < kFloorZ1; z += block)
            entries.push_back(
                BuildFloorBlock(x, z, kTrackColour + shade, kVergeColour + shade, kInfieldColour + shade));
    auto* t = new LANDTABLE{};
    t->entryCount = int16_t(entries.size());
    t->flags = kLandLinked | kLandLoadArchive; // no archive named: the colours are the look
    t->drawDistance = 3000.0f;
    // The vector ends with this call, so the entries are copied into an array that the table
    // keeps.
    t->entries = new LANDENTRY[entries.size()];
    std::copy(entries.begin(), entries.end(), t->entries);
    t->texList = BuildTexList("MINICART_LAND", 1);
    lands[act] = t;
    return t;
}

// Every act flies the same four points, ending above the first straight behind the parked cart.
// The count may be null; for an act outside the range it is set to 0 and the result is null.
const VECTOR* GetCartIntroPath(int32_t act, int32_t* count) {
    static const VECTOR kPath[] = {{1200.0f, 300.0f, 900.0f},
                                   {900.0f, 200.0f, 400.0f},
                                   {1300.0f, 80.0f, 200.0f},
                                   {1620.0f, 40.0f, 74.0f}};
    if (count != nullptr) *count = act >= 0 && act < kCartRaceActs ? 4 : 0;
    return act >= 0 && act < kCartRaceActs ? kPath : nullptr;
}

const ObjectList* GetCartRaceObjectList() {
    return &kList;
}

// The image is made once, as all acts have the same objects. The first failed write ends the loop,
// and files written before it stay on disk.
bool WriteCartRaceLayouts(const std::string& folder) {
    const std::vector<uint8_t> image = BuildLayoutImage(&kList, ActRows());
    // The race's files go by the stems "MCart00" to "MCart05".
    for (int32_t act = 0; act < kCartRaceActs; ++act) {
        // The act is a single character here, which holds for up to ten acts.
        const char stem[] = {'M', 'C', 'a', 'r', 't', '0', char('0' + act), '\0'};
        if (!WriteStemLayoutFiles(folder, stem, "TO", image)) return false;
    }
    return true;
}

// The lambda runs on the first call only; after that the same art is returned. The pointers are
// shared, so a caller that alters a node or material alters it for every user.
const CartArt& GetCartArt() {
    static const CartArt* art = [] {
        auto* a = new CartArt{};
        // The variant builder also fills the wheel nodes and wheel counts of the struct it gets.
        for (int32_t v = 0; v < 3; ++v)
            a->variants[v] = BuildVariant(v, *a);
        a->driver = BuildFigure(6, 0xFFE0C080u, 12.0f);
        a->driver->pos = {0.0f, 6.0f, -2.0f};
        for (int32_t i = 0; i < 10; ++i) {
            // The size repeats every four pieces, 1.5, 1.8, 2.1 and 2.4, while every third piece
            // is dark; together they keep neighbours from looking alike.
            const float s = 1.5f + 0.3f * float(i % 4);
            a->pieces[i] = BuildBoxModel({s, s * 0.6f, s}, i % 3 == 0 ? 0xFF202020u : 0xFFD03030u);
        }
        a->dashPanel = BuildBoxObject({0.0f, 0.5f, 0.0f}, {17.0f, 0.5f, 17.0f}, 0xFFFFC020u);
        // The jump panel: a ramp rising toward -z over its four collision boxes.
        a->jumpPanel = BuildBoxObject({0.0f, 9.0f, -4.0f}, {35.0f, 1.5f, 18.0f}, 0xFF20A0FFu);
        a->jumpPanel->ang.x = -0x0800;
        a->arrow = BuildBoxObject({0.0f, 20.0f, 0.0f}, {12.0f, 6.0f, 1.0f}, 0xFFFF8000u);
        for (int32_t i = 0; i < 6; ++i) {
            // One formula for each half of the array: the meteorites get 20, 30 and 40, the
            // planets 80, 120 and 160.
            const float r = i < 3 ? 20.0f + 10.0f * float(i) : 80.0f + 40.0f * float(i - 3);
            a->scenery[i] = BuildBoxObject({0.0f, 0.0f, 0.0f}, {r, r, r},
                                           i < 3 ? 0xFF806050u : 0xFF4060C0u + uint32_t(i) * 0x102000u);
        }
        a->lamp = BuildBoxObject({0.0f, 30.0f, 0.0f}, {3.0f, 30.0f, 3.0f}, 0xFFE0E0A0u);
        // The dial: a face with the two number plates and four lamps in front of it.
        a->dial = BuildBoxObject({0.0f, 40.0f, 0.0f}, {30.0f, 20.0f, 2.0f}, 0xFF303030u);
        OBJECT** link = &a->dial->child;
        for (int32_t i = 0; i < 6; ++i) {
            // Parts 0 and 1 are the number plates at x -8 and 8; parts 2 to 5 are the lamps at x
            // -18, -6, 6 and 18. Their z of 2.5 puts them in front of the face.
            const VECTOR at = i < 2 ? VECTOR{-8.0f + 16.0f * float(i), 4.0f, 2.5f}
                                    : VECTOR{-18.0f + 12.0f * float(i - 2), -12.0f, 2.5f};
            OBJECT* part =
                BuildBoxObject(at, i < 2 ? VECTOR{6.0f, 8.0f, 0.5f} : VECTOR{3.0f, 3.0f, 0.5f}, 0xFFFFFFFFu);
            // Material 4 of a box is its +z face, the side that shows, so changing it through this
            // pointer changes the plate or lamp in view.
            a->dialMaterials[i] = &part->model->materials[4];
            *link = part;
            link = &part->sibling;
        }
        a->robot = BuildFigure(11, 0xFFB0B0C0u, 30.0f);
        a->signboard = BuildBoxObject({0.0f, 30.0f, 0.0f}, {40.0f, 20.0f, 2.0f}, 0xFFFFFFFFu);
        a->sky = BuildSkyBoxObject(kCartSkyShape, 0);
        a->ship = BuildBoxObject({0.0f, 0.0f, 0.0f}, {20.0f, 8.0f, 50.0f}, 0xFFC0C0D0u);
        a->ship->child = BuildBoxObject({0.0f, 0.0f, -30.0f}, {45.0f, 1.5f, 12.0f}, 0xFF8090A0u);
        a->satellite = BuildBoxObject({0.0f, 0.0f, 0.0f}, {30.0f, 30.0f, 30.0f}, 0xFFD0D040u);
        a->satellite->child = BuildBoxObject({0.0f, 0.0f, 0.0f}, {140.0f, 10.0f, 10.0f}, 0xFF4040A0u);
        a->rocket = BuildBoxObject({0.0f, 60.0f, 0.0f}, {12.0f, 60.0f, 12.0f}, 0xFFF0F0F0u);
        a->rocket->child = BuildBoxObject({0.0f, -70.0f, 0.0f}, {8.0f, 10.0f, 8.0f}, 0xFFFF8020u);
        a->arch = BuildHoopObject(12, 40.0f, {6.0f, 6.0f, 4.0f}, 0xFF60C060u);
        a->spotlight = BuildBoxObject({0.0f, -10.0f, 0.0f}, {3.0f, 10.0f, 3.0f}, 0xFFFFFF80u);
        a->pole = BuildBoxObject({0.0f, 40.0f, 0.0f}, {3.0f, 40.0f, 3.0f}, 0xFFA0A0A0u);
        a->beam = BuildBoxObject({0.0f, 0.0f, 60.0f}, {4.0f, 4.0f, 60.0f}, 0xFFFFFFC0u);
        a->texList = BuildTexList("OBJ_MINICART", kCartTextures);
        return a;
    }();
    return *art;
}

namespace {

constexpr uint32_t kSpaceColour = 0xFF050818u, kBandColour = 0xFF28305Au, kStarColour = 0xFFE8ECFFu,
                   kDimStarColour = 0xFF8890B8u;
constexpr uint32_t kStarSeed = 0x5Bu, kStarEdgeRows = 2;

} // namespace

// Depends on nothing but x and y, so the picture comes out the same each time it is made. Stars
// are decided first and lie over the band; outside the picture the result is 0, fully transparent.
uint32_t CartSkyTexel(uint32_t x, uint32_t y) {
    if (x >= kCartSkySide || y >= kCartSkySide) return 0;
    // No stars in the two rows at each edge: the lid and the floor show the picture's edge rows.
    const uint32_t h = paint::Hash(x, y, kStarSeed);
    const bool inner = y >= kStarEdgeRows && y < kCartSkySide - kStarEdgeRows;
    // A hash that divides by both 97 and 43 gives a bright star, since this test comes first.
    if (inner && h % 97 == 0) return kStarColour;
    if (inner && h % 43 == 0) return kDimStarColour;
    // A faint band of light across the middle rows, fading to the dark above and below.
    const uint32_t middle = kCartSkySide / 2, off = y > middle ? y - middle : middle - y;
    // The band reaches 15 rows to either side of row 32; from 16 rows on, the plain dark is
    // returned.
    const uint32_t width = kCartSkySide / 4;
    if (off >= width) return kSpaceColour;
    uint32_t out = 0xFF000000u;
    // Mixes each colour channel by distance from the middle row: row 32 has the full band colour,
    // and row 24, half-way out, gets 0xFF161C39. off is below width here, so the unsigned
    // subtraction cannot wrap.
    for (uint32_t shift : {16u, 8u, 0u}) {
        const uint32_t a = (kBandColour >> shift) & 0xFF, b = (kSpaceColour >> shift) & 0xFF;
        out |= ((a * (width - off) + b * off) / width) << shift;
    }
    return out;
}
