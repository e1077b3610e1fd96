/*
 * Builds the sand course out of plain boxes and quads, and hands out the records and rows that put
 * objects on it. SandGroundHeight is the shared reference: the floor tiles, the rollers' and
 * trains' tracks and the layout rows all take their heights from it, so a change to the slope
 * moves them together. Models, tracks, land and records are each built on the first call and then
 * reused; asking for the roller or train records builds the tracks and models first, because the
 * records keep pointers into both. Writing the layouts needs just the object list and the rows.
 */
#include "content/sandboardart.h"

#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "content/registration.h"
#include "render/draw3d.h"
#include "setmanager.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <cmath>
#include <vector>

namespace {

constexpr uint32_t kSand = 0xFFD8B070u, kSandDark = 0xFFB89050u, kWall = 0xFF9C7448u;
constexpr uint32_t kStone = 0xFF8A7D70u, kCactus = 0xFF3C8A3Cu, kPillar = 0xFFB08860u;
constexpr uint32_t kRoller = 0xFF7A6048u, kTrain = 0xFF806040u, kFrog = 0xFF40B040u, kSky = 0xFFA8C8F0u;
// The slope's length, the run-out's length and the course's full width are whole multiples of this
// (6000, 800 and 600), so tiles end exactly at the walls and a tile edge falls where the slope
// turns flat.
constexpr float kTile = 100.0f;
constexpr float kWallHeight = 60.0f;

// Hangs the nodes under a new model-less parent as its child and that child's siblings. An empty
// list leaves the parent without children.
OBJECT* Chain(std::initializer_list<OBJECT*> nodes) {
    OBJECT* root = new OBJECT{};
    root->scl = VECTOR{1.0f, 1.0f, 1.0f};
    OBJECT** link = &root->child;
    // Each node's sibling is overwritten when another node follows it. The last node keeps the
    // sibling it came with, which the large cacti rely on.
    for (OBJECT* n : nodes) {
        *link = n;
        link = &n->sibling;
    }
    return root;
}

// A box standing on the node's origin.
OBJECT* Standing(VECTOR half, uint32_t colour) {
    OBJECT* o = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, half, colour);
    // The box is built around the origin and then raised by half its height, so its base lies at y
    // = 0: the statue, with a half height of 90, spans 0 to 180.
    ShiftModel(o->model, VECTOR{0.0f, half.y, 0.0f});
    return o;
}

// A ramp rising toward +x: a box whose top falls to its bottom at the back.
OBJECT* Ramp(VECTOR half, uint32_t colour) {
    OBJECT* o = Standing(half, colour);
    MODEL* m = o->model;
    // After Standing the bottom points are at y = 0, so the y > 0 test picks out the top ones. For
    // the jump (half size 40, 20) the top runs from 0.5 at x = -40 up to 40 at x = 40; the 0.5
    // keeps the back face from shrinking to no height.
    for (uint32_t i = 0; i < m->pointCount; ++i)
        if (m->points[i].x < 0.0f && m->points[i].y > 0.0f) m->points[i].y = 0.5f;
    return o;
}

// The dust's frames are small: the clouds' descriptions scale them (10, or 2.5 for the small train).
SpriteRecord* BuildDustSprite() {
    constexpr int16_t kSide = 4;
    auto* anim = new SpriteAnimEntry[kSandEffectTextures];
    // Frame f shows texture f, so the frame count and the archive's texture count have to stay
    // equal. A side of 4 at the clouds' scale of 10 comes out 40 wide, and 10 wide at 2.5.
    for (uint32_t f = 0; f < kSandEffectTextures; ++f)
        anim[f] = SpriteAnimEntry{kSide, kSide, kSide / 2, kSide / 2, 0, 0, 255, 255, int16_t(f)};
    return new SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, GetLinkedTexList(kSandEffectArchive), anim};
}

SandArt* BuildArt() {
    auto* a = new SandArt();
    a->sky = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{3000.0f, 1500.0f, 3000.0f}, kSky);
    // Two posts 88 high stand at z = -30 and 30. The beam's half length of 33 is the posts' offset
    // plus their half width, so it ends flush with their outer faces.
    a->gate = Chain({BuildBoxObject(VECTOR{0.0f, 44.0f, -30.0f}, VECTOR{3.0f, 44.0f, 3.0f}, kWall),
                     BuildBoxObject(VECTOR{0.0f, 44.0f, 30.0f}, VECTOR{3.0f, 44.0f, 3.0f}, kWall),
                     BuildBoxObject(VECTOR{0.0f, 88.0f, 0.0f}, VECTOR{3.0f, 4.0f, 33.0f}, kSandDark)});
    a->jump = Ramp(VECTOR{40.0f, 20.0f, 50.0f}, kSandDark);
    a->statue = Standing(VECTOR{25.0f, 90.0f, 25.0f}, kStone);
    a->rock = Standing(VECTOR{35.0f, 25.0f, 30.0f}, kStone);
    a->rockyHead = Standing(VECTOR{45.0f, 55.0f, 45.0f}, kStone);
    // The indices 0, 1 and 2 follow the numbers that PILLAR S, M and L carry in kEntries; keep
    // both in the same order.
    a->pillars[0] = Standing(VECTOR{20.0f, 40.0f, 20.0f}, kPillar);
    a->pillars[1] = Standing(VECTOR{30.0f, 80.0f, 30.0f}, kPillar);
    a->pillars[2] = Standing(VECTOR{45.0f, 140.0f, 45.0f}, kPillar);
    a->smallCacti[0] = Standing(VECTOR{7.0f, 16.0f, 7.0f}, kCactus);
    a->smallCacti[1] = Standing(VECTOR{6.0f, 11.0f, 6.0f}, kCactus);
    for (int i = 0; i < 3; ++i) {
        const float r = i == 2 ? 9.0f : 8.0f;
        OBJECT* trunk = Standing(VECTOR{r, 71.0f, r}, kCactus);
        // The arm is linked as the trunk's sibling before Chain gets the trunk alone, so both end
        // up under the one parent. The second cactus has its arm on the -z side, the others on +z.
        trunk->sibling =
            BuildBoxObject(VECTOR{0.0f, 90.0f, i == 1 ? -16.0f : 16.0f}, VECTOR{4.0f, 18.0f, 4.0f}, kCactus);
        a->cacti[i] = Chain({trunk});
    }
    a->cactusPiece = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{3.0f, 3.0f, 3.0f}, kCactus);
    a->roller = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{40.0f, 40.0f, 40.0f}, kRoller);
    a->trainHead = Standing(VECTOR{30.0f, 25.0f, 30.0f}, kTrain);
    a->trainBody = Standing(VECTOR{25.0f, 20.0f, 25.0f}, kTrain);
    a->trainTail = Standing(VECTOR{18.0f, 14.0f, 18.0f}, kTrain);
    a->frogBody = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{9.0f, 6.0f, 8.0f}, kFrog);
    a->frogPart = BuildBoxObject(VECTOR{0.0f, 8.0f, 0.0f}, VECTOR{4.0f, 2.0f, 6.0f}, kFrog);
    a->skyList = BuildTexList(kSandSkyArchive, kSandSkyTextures);
    a->dust = BuildDustSprite();
    return a;
}

// Tracks: straight runs a point per frame, lifted off the ground by `lift`.
std::vector<VECTOR> Track(VECTOR from, VECTOR to, int32_t points, float lift) {
    // Just x and z of the two ends are used; the y given there is ignored and replaced by the
    // ground height plus the lift. The first roller's track starts at x = 1900, where the ground
    // is at -950, so its first point is at y = -910.
    std::vector<VECTOR> t(static_cast<size_t>(points));
    for (int32_t i = 0; i < points; ++i) {
        // Dividing by points - 1 puts the first and last points exactly on the two ends. It needs
        // at least two points, since one would divide by zero.
        const float s = float(i) / float(points - 1);
        const float x = from.x + (to.x - from.x) * s, z = from.z + (to.z - from.z) * s;
        t[size_t(i)] = VECTOR{x, SandGroundHeight(x) + lift, z};
    }
    return t;
}

// These counts size the tracks and are also stored in the records, so the two cannot drift apart.
// The last train point is index 198, which the dust triggers below name directly.
constexpr int32_t kRollerPoints = 200, kTrainPoints = 199;

// The records hold raw pointers to these vectors' elements, so the vectors must not be resized or
// destroyed once filled.
struct Tracks {
    std::vector<VECTOR> rollers[kSandRollers];
    std::vector<VECTOR> trains[kSandTrains];
};

const Tracks& GetTracks() {
    static const Tracks* t = [] {
        auto* k = new Tracks();
        // Equal to the roller box's half height: the box is centred on its node, so this lift
        // rests its underside on the ground.
        constexpr float kRoll = 40.0f;
        k->rollers[0] = Track({1900.0f, 0, -280.0f}, {2300.0f, 0, 240.0f}, kRollerPoints, kRoll);
        k->rollers[1] = Track({3300.0f, 0, 280.0f}, {3700.0f, 0, -240.0f}, kRollerPoints, kRoll);
        k->rollers[2] = Track({4900.0f, 0, -280.0f}, {5300.0f, 0, 200.0f}, kRollerPoints, kRoll);
        // The trains cross the slope at a fixed x, so each track is level: this one stays at y =
        // -1100. The last of the four belongs to the small train.
        k->trains[0] = Track({2200.0f, 0, -290.0f}, {2200.0f, 0, 290.0f}, kTrainPoints, 0.0f);
        k->trains[1] = Track({3950.0f, 0, 290.0f}, {3950.0f, 0, -290.0f}, kTrainPoints, 0.0f);
        k->trains[2] = Track({5500.0f, 0, -290.0f}, {5500.0f, 0, 290.0f}, kTrainPoints, 0.0f);
        k->trains[3] = Track({1150.0f, 0, 290.0f}, {1150.0f, 0, -290.0f}, kTrainPoints, 0.0f);
        return k;
    }();
    return *t;
}

// One offset at the middle and six around it, about 20 out. The small set below has about a
// quarter of that spread, in line with its cloud scale of 2.5 against 10.
constexpr VECTOR kDustOffsets[7] = {{0, 5, 0},   {20, 3, 0},    {10, 4, 17}, {-10, 4, 17},
                                    {-20, 3, 0}, {-10, 4, -17}, {10, 4, -17}};
constexpr VECTOR kSmallDustOffsets[7] = {{0, 1, 0},  {5, 1, 0},      {2.5f, 1, 4}, {-2.5f, 1, 4},
                                         {-5, 1, 0}, {-2.5f, 1, -4}, {2.5f, 1, -4}};
constexpr int16_t kDustLasts = 44;

// The end is derived from the start: Dust(10, 0, false) runs from 10 to 54. Both offset tables
// hold seven entries, which the count of 7 passed here depends on.
SandDustTrigger Dust(int16_t start, int16_t point, bool small) {
    return SandDustTrigger{start, int16_t(start + kDustLasts),
                           point, 0,
                           0,     {small ? kSmallDustOffsets : kDustOffsets, 7, small ? 2.5f : 10.0f}};
}

// One row for each of the three large trains, indexed by the train's number. The rows hold equal
// values but stay separate and writable, because the moments are changed at run time and must not
// be shared between trains.
SandDustTrigger g_bigDust[3][2] = {{Dust(10, 0, false), Dust(60, 198, false)},
                                   {Dust(10, 0, false), Dust(60, 198, false)},
                                   {Dust(10, 0, false), Dust(60, 198, false)}};
// The small train has four moments and they may overlap: the first runs from 7 to 51 while the
// second already starts at 42.
SandDustTrigger g_smallDust[4] = {Dust(7, 0, true), Dust(42, 60, true), Dust(69, 120, true),
                                  Dust(127, 198, true)};

constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr uint8_t kWork6 = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint8_t kWork10 = kTaskFlagTaskWork | kTaskFlagWork4;
constexpr uint8_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint8_t kLandWork = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr int16_t kOwn = kObjectSpawnOwnDistance;
constexpr float k1200 = 1.44e6f, k2400 = 5.76e6f, k600 = 360000.0f;

// Rows() refers to these entries by name, so the spelling must match exactly, down to the trailing
// space in "O SFROG ". The number before the function tells apart entries that share one:
// SandLandObstacleLoad has 0 for the statue, 1 for the rock and 2 for the rocky head.
const ObjectListEntry kEntries[] = {
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING"},
    {kWork, 2, kOwn, k600, 0, ObjectSpring, "SPRING"},
    {kWork, 2, kOwn, k600, 0, ObjectSpringB, "SPRINGB"},
    {kWork, 3, 0, 0.0f, 0, ItemBoxExec, "O ITEMBOX"},
    {kWork10, 3, 0, 0.0f, 0, AirItemBoxExec, "O ItemBoxAir"},
    {kWork6, 3, kOwn, k600, 0, ObjectSwitch, "O SWITCH"},
    {kAllWork, 6, kOwn, k600, 0, ObjectSavePoint, "O Save Point"},
    {kWork, 3, 0, 0.0f, 0, CollisionWallExec, "WALL"},
    {kWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
    {kWork, 3, kOwn, k1200, 0, SandLargeCactusLoad, "CACTUS A"},
    {kWork, 3, kOwn, k1200, 1, SandLargeCactusLoad, "CACTUS B"},
    {kWork, 3, kOwn, k1200, 2, SandLargeCactusLoad, "CACTUS C"},
    {kWork, 3, kOwn, k1200, 0, SandSmallCactusLoad, "SMALL CACTUS A"},
    {kWork, 3, kOwn, k1200, 1, SandSmallCactusLoad, "SMALL CACTUS B"},
    {kLandWork, 3, kOwn, k1200, 1, SandLandObstacleLoad, "ROCK"},
    {kLandWork, 3, 0, 0.0f, 2, SandLandObstacleLoad, "ROCKY HEAD"},
    {kLandWork, 3, kOwn, k1200, 0, SandPillarLoad, "PILLAR S"},
    {kLandWork, 3, kOwn, k1200, 1, SandPillarLoad, "PILLAR M"},
    {kLandWork, 3, kOwn, k1200, 2, SandPillarLoad, "PILLAR L"},
    {kLandWork, 3, 0, 0.0f, 0, SandLandObstacleLoad, "SNAKE STATUE"},
    {kWork, 3, 0, 0.0f, 0, SandJumpInit, "SAND JUMP"},
    {kWork, 3, kOwn, k2400, 0, SandGateLoad, "SAND GATE"},
    {kWork, 3, 0, 0.0f, 0, SandFrogLoad, "O SFROG "},
};
const ObjectList kList = {static_cast<int32_t>(std::size(kEntries)), kEntries};

// The height is not a parameter: the row is set on the ground at x, and a caller that wants it
// higher raises y afterwards, as the rings do.
LayoutRow Row(const char* name, float x, float z, float p1 = 0.0f, float p2 = 0.0f, float p3 = 0.0f,
              int16_t angleY = 0) {
    return LayoutRow{name, 0, angleY, 0, x, SandGroundHeight(x), z, p1, p2, p3};
}

std::vector<LayoutRow> Rows() {
    std::vector<LayoutRow> rows;
    // Six rings, at x = 250, 330 and so on up to 650; the steps are exact in float, so the <=
    // takes in the last one. The first ring ends up at y = -125 + 10 = -115.
    for (float x = 250.0f; x <= 650.0f; x += 80.0f) {
        LayoutRow r = Row("RING", x, 0.0f);
        r.y += 10.0f;
        rows.push_back(r);
    }
    rows.push_back(Row("O ITEMBOX", 700.0f, 90.0f));
    rows.push_back(Row("SAND GATE", 900.0f, 0.0f, 0, 0, 0, 0x4000));
    rows.push_back(Row("SMALL CACTUS A", 1000.0f, -70.0f));
    rows.push_back(Row("ROCK", 1250.0f, 160.0f));
    rows.push_back(Row("CACTUS A", 1400.0f, -130.0f));
    rows.push_back(Row("SAND JUMP", 1550.0f, 0.0f));
    rows.push_back(Row("PILLAR S", 1750.0f, -170.0f, 0.0f, 40.0f));
    rows.push_back(Row("PILLAR M", 2000.0f, 180.0f, 0.0f, -60.0f));
    rows.push_back(Row("SAND GATE", 2400.0f, 0.0f, 0, 0, 0, 0x4000));
    rows.push_back(Row("SMALL CACTUS B", 2600.0f, 60.0f));
    rows.push_back(Row("ROCK", 2800.0f, -190.0f, 0.0f, 0.0f, -15.0f));
    rows.push_back(Row("CACTUS B", 3000.0f, 150.0f));
    rows.push_back(Row("ROCKY HEAD", 3300.0f, 220.0f));
    rows.push_back(Row("SAND JUMP", 3600.0f, 0.0f));
    rows.push_back(Row("SAND GATE", 4200.0f, 0.0f, 0, 0, 0, 0x4000));
    rows.push_back(Row("PILLAR L", 4600.0f, 210.0f, -280.0f, 280.0f));
    rows.push_back(Row("SNAKE STATUE", 5000.0f, -210.0f));
    rows.push_back(Row("CACTUS C", 5200.0f, -40.0f));
    rows.push_back(Row("SAND GATE", 5700.0f, 0.0f, 0, 0, 0, 0x4000));
    rows.push_back(Row("O SFROG ", kSandFrogAt.x, kSandFrogAt.z));
    return rows;
}

} // namespace

// Outside the slope x is clamped to its nearer end: the ground behind the start is level at 0, x =
// 2000 gives -1000, and the whole run-out stays at -3000, the height kSandFrogAt also works out
// to.
float SandGroundHeight(float x) {
    const float clamped = x < 0.0f ? 0.0f : x > kSandSlopeLength ? kSandSlopeLength : x;
    return -clamped * kSandSlopeDrop;
}

const SandArt& GetSandArt() {
    static const SandArt* art = BuildArt();
    return *art;
}

LANDTABLE* BuildSandLand() {
    // Later calls return the land built by the first one, so callers share a single table.
    static LANDTABLE* land = nullptr;
    if (land != nullptr) return land;
    std::vector<LandCorners> quads;
    constexpr uint32_t kFloor = kLandSolid | kLandDrawn | kSandLandSand;
    constexpr uint32_t kSide = kLandSolid | kLandDrawn;
    const float end = kSandSlopeLength + kSandRunOutLength;
    // Starts one tile behind the start line and makes 69 columns, the last from 6700 to 6800. The
    // half unit taken off the limit keeps rounding in the running sum from adding a column past
    // the end.
    for (float x = -kTile; x < end - 0.5f; x += kTile) {
        const float x1 = x + kTile;
        const float y0 = SandGroundHeight(x), y1 = SandGroundHeight(x1);
        for (float z = -kSandHalfWidth; z < kSandHalfWidth - 0.5f; z += kTile) {
            const float z1 = z + kTile;
            // A checkerboard by tile number. Comparing the remainder with 0 also works for
            // negative sums: tile -1, -3 gives -4 and the light sand, while -1, -2 gives -3,
            // remainder -1, and the dark one.
            const uint32_t colour = (int(x / kTile) + int(z / kTile)) % 2 == 0 ? kSand : kSandDark;
            quads.push_back(
                LandCorners{{{x, y0, z1}, {x1, y1, z1}, {x, y0, z}, {x1, y1, z}}, colour, kFloor, 0});
        }
        // The side walls take the floor's two heights for their lower corners and add the wall
        // height to each, so they follow the slope without a gap.
        for (float z : {-kSandHalfWidth, kSandHalfWidth})
            quads.push_back(
                LandCorners{{{x, y0, z}, {x1, y1, z}, {x, y0 + kWallHeight, z}, {x1, y1 + kWallHeight, z}},
                            kWall,
                            kSide,
                            1});
    }
    // The back wall behind the start and the end wall beyond the run-out.
    for (float x : {-kTile, end}) {
        // Level at 0 for the back wall and at -3000 for the end wall, matching the floor edge each
        // one stands on.
        const float y = SandGroundHeight(x);
        for (float z = -kSandHalfWidth; z < kSandHalfWidth - 0.5f; z += kTile)
            quads.push_back(LandCorners{
                {{x, y, z}, {x, y, z + kTile}, {x, y + kWallHeight, z}, {x, y + kWallHeight, z + kTile}},
                kWall,
                kSide,
                1});
    }
    land = BuildQuadLand(quads.data(), static_cast<int32_t>(quads.size()), kSandObjectArchive,
                         kSandObjectTextures);
    return land;
}

SandRollerRecord* GetSandRollerRecords() {
    static SandRollerRecord* records = [] {
        auto* r = new SandRollerRecord[kSandRollers];
        // The records point straight into the tracks, which are never freed, so the pointers stay
        // good as long as the records do.
        const Tracks& t = GetTracks();
        for (int32_t i = 0; i < kSandRollers; ++i)
            r[i] = SandRollerRecord{
                1, 0, 0, 0x38E3, 0, 0x38E, t.rollers[i].data(), kRollerPoints, 1.0f, GetSandArt().roller};
        return r;
    }();
    return records;
}

SandTrainRecord* GetSandTrainRecords() {
    static SandTrainRecord* records = [] {
        auto* r = new SandTrainRecord[kSandTrains];
        const Tracks& t = GetTracks();
        const SandArt& a = GetSandArt();
        for (int32_t i = 0; i < kSandTrains; ++i) {
            // The last train is the small one. This test also keeps i within the three rows of
            // g_bigDust, so raising kSandTrains means adding a row there.
            const bool small = i == kSandTrains - 1;
            const uint8_t d = small ? 5 : 18;
            // The dust count must match the array chosen beside it: four moments for the small
            // train, two for a large one. The small train uses the same three models at a quarter
            // of their size.
            r[i] = SandTrainRecord{1,
                                   5,
                                   0,
                                   0,
                                   t.trains[i].data(),
                                   kTrainPoints,
                                   small ? 0.25f : 1.0f,
                                   {d, d, d},
                                   small ? g_smallDust : g_bigDust[i],
                                   static_cast<uint8_t>(small ? 4 : 2),
                                   a.trainHead,
                                   a.trainBody,
                                   a.trainTail};
        }
        return r;
    }();
    return records;
}

const ObjectList* GetSandObjectList() {
    return &kList;
}

bool WriteSandLayouts(const std::string& folder) {
    // Both acts get the same image. If writing the first act fails, the && skips the second.
    const std::vector<uint8_t> image = BuildLayoutImage(&kList, Rows());
    return WriteStemLayoutFiles(folder, "SBoard00", "TO", image) &&
           WriteStemLayoutFiles(folder, "SBoard01", "TO", image);
}
