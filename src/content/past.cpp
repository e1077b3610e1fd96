/*
 * The land, the object list, the layout files and the stand-alone models of a field with three
 * acts come from here. One placement table, joined with the people's rows, feeds both sides:
 * ActRows turns it into the layout files, and BuildAct lays ground under the same positions.
 * Moving an object therefore moves its ground too, as long as the land and the files come from the
 * same table. The GetPastContent functions look models and motions up by table name and number,
 * and return null for what they do not provide.
 */
#include "content/past.h"

#include "content/fieldbounds.h"
#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "content/pastpeople.h"
#include "content/registration.h"
#include "lib3d/types.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t kGround = kLandSolid | kLandDrawn;
// The floor and the raised pads are cut into tiles of at most kTile a side. The floor reaches
// kMargin past the outermost positions, and a pad reaches kPadHalf to each side of its own.
constexpr float kTile = 100.0f;
constexpr float kMargin = 250.0f;
constexpr float kPadHalf = 120.0f;
// A position has to be at least this far above the act's floor to get a pad; smaller differences
// rest on the floor itself.
constexpr float kRaisedAbove = 0.5f;
constexpr uint32_t kActColours[kPastActs] = {0xFF7C8C58u, 0xFF6C7A54u, 0xFF3C3028u};
constexpr uint32_t kPadColour = 0xFF8C8068u;

using LE = ObjectListEntry;
constexpr uint8_t kWork = kTaskFlagTaskWork;
// In the list below, the entries marked kOwn are the ones that carry a distance; entries with
// kAnywhere or 0 have 0.0f there.
constexpr int16_t kOwn = kObjectSpawnOwnDistance, kAnywhere = kObjectSpawnAnywhere;

constexpr uint8_t kWork6 = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint8_t kWork10 = kTaskFlagTaskWork | kTaskFlagWork4;
constexpr uint8_t kRingWork = kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint8_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;

// The list in its index order: the common objects, then the field's own.
const LE kEntries[] = {
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING"},
    {kWork, 2, kOwn, 360000.0f, 0, ObjectSpring, "SPRING"},
    {kWork, 2, kOwn, 360000.0f, 0, ObjectSpringB, "SPRINGB"},
    {kWork, 3, kOwn, 360000.0f, 0, ObjectDashPanel, "O AXPNL"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, ObjectHuntPiece, "O JQO P"},
    {kWork6, 3, kOwn, 360000.0f, 0, ObjectSwitch, "O SWITCH"},
    {kRingWork, 3, 0, 0.0f, 0, ObjectDashRing, "CMN_DRING"},
    {kWork, 3, 0, 0.0f, 0, ObjectBalloon, "O BALOON"},
    {kWork, 3, 0, 0.0f, 0, ItemBoxExec, "O ITEMBOX"},
    {kWork, 2, kOwn, 4000000.0f, 0, ObjectJumpPanel, "O JPanel"},
    {kAllWork, 6, kOwn, 360000.0f, 0, ObjectSavePoint, "O Save Point"},
    {kWork, 3, 0, 0.0f, 0, CollisionWallExec, "WALL"},
    {kAllWork, 3, 0, 0.0f, 0, ObjectLevelItem, "O LevelItem"},
    {kWork, 3, 0, 0.0f, 0, CollisionSphereExec, "C SPHERE"},
    {kWork, 3, 0, 0.0f, 0, CollisionCylinderExec, "C CYLINDER"},
    {kWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
    {kWork, 3, 0, 0.0f, 0, OttottoVolumeExec, "OTTOTTO"},
    {kWork10, 3, 0, 0.0f, 0, ObjectGrass, "CMN KUSA"},
    {kWork, 3, 0, 0.0f, 0, PastPeopleLoad, "O PEOPLE"},
    {kWork, 3, kOwn, 1000000.0f, 0, PastSmallGemLoad, "O C GLINDER"}, // 19
    {kWork, 3, kOwn, 1000000.0f, 0, PastGreatGemLoad, "O M GLINDER"}, // 20
    {kWork, 3, kOwn, 490000.0f, 0, PastLampLoad, "O JWOLAMP"},        // 21
    {kWork, 3, kOwn, 640000.0f, 0, PastSoundLoad, "O SOUND"},
    {kWork, 3, 0, 0.0f, 0, PastSceneChgLoad, "C SCENECHG"}, // 23
    {kWork, 3, 0, 0.0f, 0, PastFallTreeLoad, "O FALL TREE"},
    {kWork, 3, 0, 0.0f, 0, PastWellLoad, "O WELL"},
    {kWork, 3, 0, 0.0f, 0, PastSnakeLoad, "O SNAKE"},
    {kWork, 3, kOwn, 360000.0f, 0, PastJwoDoorLoad, "O JWODOOR"},
    {kWork, 3, kOwn, 1000000.0f, 0, PastFireLoad, "O FIRE"},
    {kWork, 3, kOwn, 1000000.0f, 0, PastBurningLoad, "O BURNING"},
    {kWork, 3, kOwn, 1000000.0f, 0, PastFireSmokeLoad, "O FIRESMOKE"},
    {kWork, 3, kAnywhere, 0.0f, 0, PastSmokeLoad, "O SMOKE"},
    {kWork, 3, 0, 0.0f, 0, PastShidaLoad, "O SHIDA"},
    {kWork, 3, 0, 0.0f, 0, PastSotetsuLoad, "O SOTETSU"},
    {kWork, 3, 0, 0.0f, 0, PastTreeLoad, "O TREE"},
    {kWork, 3, kOwn, 640000.0f, 0, PastPalmLoad, "O PALM"},
    {kWork, 3, kAnywhere, 0.0f, 0, PastPyStairsLoad, "O PYSTAIRS"},
    {kWork, 3, kAnywhere, 0.0f, 0, PastBigStairsLoad, "O BIGSTAIRS"},
    {kWork, 3, kOwn, 1000000.0f, 0, PastGreatTreeLoad, "O JWOTREE"},
    {kWork, 3, 0, 0.0f, 0, JDButterflyLoad, "O BUTTERFLY"},
};
// The count follows the array, so a new entry needs no second edit. Placements name an object by
// the string that ends its entry, so both spellings have to agree.
const ObjectList kList = {static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]), kEntries};

// `act` only selects the row for BuildAct and ActRows; it is not part of the row that goes into
// the layout.
struct Placement {
    int32_t act;
    LayoutRow row;
};
// The acts may stand in any order, as each use filters by act and keeps the order within it.
// Positions also shape the land: a row further out widens the act's floor, and one lower than the
// rest lowers the whole floor.
const Placement kPlacements[] = {
    // Act 0: ahead of entrance 0 the way to act 1.
    {0, {"C SCENECHG", 0, 0, 0, kPastSceneChgX, kPastSceneChgY, kPastSceneChgZ, 12.0f, 20.0f, 0.0f}},
    // Act 0: the village well, a carved snake, the shut door, the tree by the path and the wind's tone.
    {0, {"O WELL", 0, 0, 0, 80.0f, 10.0f, 1250.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O SNAKE", 0, 0x4000, 0, -90.0f, 10.0f, 1200.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O JWODOOR", 0, 0, 0, 0.0f, 100.0f, -860.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O FALL TREE", 0, 0x2000, 0, 60.0f, 10.0f, 1150.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O SOUND", 0, 0, 0, 0.0f, 10.0f, 1300.0f, 100.0f, 100.0f, 0.0f}},
    // Act 0: two lamps by the well, the small gems over the square.
    {0, {"O JWOLAMP", 0, 0, 0, 120.0f, 10.0f, 1300.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O JWOLAMP", 0, -0x8000, 0, -120.0f, 10.0f, 1300.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O C GLINDER", 0, 0, 0, 40.0f, 30.0f, 1100.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O C GLINDER", 3, 0, 0, 0.0f, 30.0f, 1100.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O C GLINDER", 6, 0, 0, -40.0f, 30.0f, 1100.0f, 0.0f, 0.0f, 0.0f}},
    // Act 0: ferns and palms by the path, the stairs up to the shut door, the great tree.
    {0, {"O SHIDA", 0, 0, 0, 70.0f, 10.0f, 1330.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O SOTETSU", 0, 0x3000, 0, -70.0f, 10.0f, 1330.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O TREE", 0, 0, 0, 150.0f, 10.0f, 1200.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O PALM", 0, 0x2000, 0, -150.0f, 10.0f, 1150.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O PYSTAIRS", 0, 0, 0, 0.0f, 10.0f, -700.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O BIGSTAIRS", 0, 0, 0, 200.0f, 10.0f, -600.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O JWOTREE", 0, 0, 0, -200.0f, 10.0f, 900.0f, 0.0f, 0.0f, 0.0f}},
    // Act 0: a butterfly over the ferns and a few rings along the path.
    {0, {"O BUTTERFLY", 0, 0, 0, 70.0f, 20.0f, 1330.0f, 1.0f, 0.0f, 0.0f}},
    {0, {"RING", 0, 0, 0, 0.0f, 20.0f, 1200.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"RING", 0, 0, 0, 0.0f, 20.0f, 1170.0f, 0.0f, 0.0f, 0.0f}},
    // Act 2 (the village burning at night): fires, flame rings, smoke and the burning trees ahead of
    // entrance 0.
    {2, {"O FIRE", 0, 0, 0, 300.0f, -30.0f, 1650.0f, 20.0f, 30.0f, 0.0f}},
    {2, {"O BURNING", 0x400, 0x300, 0, 140.0f, -30.0f, 1650.0f, 20.0f, 1.0f, 0.0f}},
    {2, {"O FIRESMOKE", 0, 0, 0, 300.0f, -30.0f, 1620.0f, 0.0f, 0.0f, 0.0f}},
    {2, {"O SMOKE", 0, 0, 0, 220.0f, -30.0f, 1600.0f, 0.0f, 0.0f, 0.0f}},
    {2, {"O TREE", 0, 0, 0, 340.0f, -30.0f, 1700.0f, 0.0f, 0.0f, 0.0f}},
    {2, {"O PALM", 0, 0, 0, 100.0f, -30.0f, 1700.0f, 0.0f, 0.0f, 0.0f}},
    // Act 1: the great gem.
    {1, {"O M GLINDER", 0, 0, 0, 0.0f, -41.0f, 500.0f, 0.0f, 0.0f, 0.0f}},
    // Act 1: by entrance 1 the way back to act 0.
    {1, {"C SCENECHG", 1, 0, 0, 0.0f, -71.0f, 700.0f, 30.0f, 30.0f, 0.0f}},
};

// The land is worked out from the positions of everything in the act: first the lowest height and
// the bounds, then a pad under each raised position, then one level floor under all of it. `act`
// must be 0 to 2, which BuildPastLand checks, as it indexes the colours.
LANDTABLE* BuildAct(int32_t act) {
    int32_t count = 0;
    const PastEntrance* entrances = PastFieldEntranceTable(act, &count);
    struct Spot {
        float x, y, z;
    };
    // Entrances, placements and people all count, so a player arriving and each object placed have
    // ground below them.
    std::vector<Spot> spots;
    for (int32_t i = 0; i < count; ++i)
        spots.push_back({entrances[i].x, entrances[i].y, entrances[i].z});
    for (const Placement& p : kPlacements)
        if (p.act == act) spots.push_back({p.row.x, p.row.y, p.row.z});
    for (const LayoutRow& row : PastPeopleRows(act))
        spots.push_back({row.x, row.y, row.z});
    // Reading the first spot needs a list that is not empty. Each of the three acts has at least
    // one row in kPlacements, so this holds even for an act without entrances or people.
    float floorY = spots[0].y, x0 = spots[0].x, x1 = x0, z0 = spots[0].z, z1 = z0;
    for (const Spot& s : spots) {
        floorY = std::min(floorY, s.y);
        x0 = std::min(x0, s.x);
        x1 = std::max(x1, s.x);
        z0 = std::min(z0, s.z);
        z1 = std::max(z1, s.z);
    }
    std::vector<LandRect> rects;
    for (const Spot& s : spots) {
        // With a floor at 10, a spot at 10.4 is skipped, while a ring at 20 gets a pad at height
        // 20.
        if (s.y < floorY + kRaisedAbove) continue;
        // A pad is 240 wide, so around x = 0 its tiles start at -120, -20 and 80, and the last is
        // cut to 40 by the min. That makes nine rectangles per pad. Pads of neighbouring spots are
        // not merged and may overlap.
        for (float x = s.x - kPadHalf; x < s.x + kPadHalf; x += kTile)
            for (float z = s.z - kPadHalf; z < s.z + kPadHalf; z += kTile)
                rects.push_back(LandRect{x, z, std::min(x + kTile, s.x + kPadHalf),
                                         std::min(z + kTile, s.z + kPadHalf), s.y, kPadColour, kGround});
    }
    // The margin gives the floor an area even when all spots share one x or z: a single x yields a
    // width of 500, or five tiles. The last tile in each direction is cut at the edge, as with the
    // pads.
    for (float x = x0 - kMargin; x < x1 + kMargin; x += kTile)
        for (float z = z0 - kMargin; z < z1 + kMargin; z += kTile)
            rects.push_back(LandRect{x, z, std::min(x + kTile, x1 + kMargin),
                                     std::min(z + kTile, z1 + kMargin), floorY, kActColours[act], kGround});
    return BuildRectLand(rects.data(), static_cast<int32_t>(rects.size()), kPastLandArchive,
                         kPastLandTextures);
}

// This draws on the same two sources as BuildAct. A further source of rows has to be added to
// both, or its objects would not count towards the land.
std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> rows;
    for (const Placement& p : kPlacements)
        if (p.act == act) rows.push_back(p.row);
    for (const LayoutRow& row : PastPeopleRows(act))
        rows.push_back(row);
    return rows;
}

// A strip of `pairs` corners along x, its V coordinates stepping down the strip.
OBJECT* BuildWaterSheet(int32_t pairs) {
    // Despite its name, `pairs` counts single corners, two to each step along x. It must be at
    // least 3 to give a triangle. The arrays are made with new and handed over inside the object;
    // nothing here keeps or frees them, so each call makes another sheet.
    auto* model = new MODEL{};
    auto* points = new VECTOR[size_t(pairs)];
    // One element longer than the corners, because the first holds the strip's length and the
    // corner numbers start at 1.
    auto* indices = new int16_t[size_t(pairs) + 1];
    auto* uvs = new MESHSET_UV[size_t(pairs)];
    auto* colours = new uint32_t[size_t(pairs)];
    // Each corner after the first two closes one more triangle, so 10 corners give 8.
    const int32_t triangles = pairs - 2;
    auto* normals = new VECTOR[size_t(triangles)];
    indices[0] = static_cast<int16_t>(pairs);
    for (int32_t k = 0; k < pairs; ++k) {
        // Corners alternate between the two long edges: k = 5 is row 2, side 1, which lands at
        // (80, 0, 200) with UV (255, 32). The V value has to fit 16 signed bits, which holds up to
        // 4096 corners (row 2047 gives 32752).
        const int32_t row = k / 2, side = k % 2;
        points[k] = {40.0f * static_cast<float>(row), 0.0f, 200.0f * static_cast<float>(side)};
        indices[k + 1] = static_cast<int16_t>(k);
        uvs[k] = {static_cast<int16_t>(side * 255), static_cast<int16_t>(row * 16)};
        colours[k] = 0xC0A0C8E0u;
    }
    // The normals go by triangle, not by corner, and all point up as the sheet is flat.
    for (int32_t t = 0; t < triangles; ++t)
        normals[t] = {0.0f, 1.0f, 0.0f};
    model->points = points;
    model->pointCount = static_cast<uint32_t>(pairs);
    model->meshsets =
        new MESHSET[1]{MESHSET{kMeshStrips, 1, indices, new uint32_t[1]{0}, normals, colours, uvs, nullptr}};
    model->materials = new MATERIAL{0xC0A0C8E0u, 0xFFFFFFFFu, 16.0f, 0, 0};
    model->meshsetCount = 1;
    model->materialCount = 1;
    // The sphere has to enclose the sheet. With 10 corners the sheet ends at x = 160, the centre
    // lies at x = 100 and the radius is 200, while the farthest corner is about 141 away. The
    // formula covers the sheet from 6 corners up.
    model->centre = {20.0f * static_cast<float>(pairs / 2), 0.0f, 100.0f};
    model->radius = 20.0f * static_cast<float>(pairs);
    auto* o = new OBJECT{};
    o->model = model;
    // The sheet's place in the field sits in the node; its corners stay relative to that.
    o->pos = {-900.0f, -40.0f, 900.0f};
    o->scl = {1.0f, 1.0f, 1.0f};
    return o;
}

// The small gems in their seven colours (15-21), the great gem (22) and the lamp (23).
constexpr uint32_t kGemColours[7] = {0xFFE04040u, 0xFFE0A040u, 0xFFE0E040u, 0xFF40E040u,
                                     0xFF40E0E0u, 0xFF4060E0u, 0xFFC040E0u};

// The number picks a box and its colour. The gems are centred on their origin, whereas the lamp
// and the scenery have a centre as high as their half height, so they stand on it: the lamp spans
// 0 to 12. Numbers outside the ranges give null.
OBJECT* BuildGemObject(int32_t n) {
    if (n >= 15 && n <= 21)
        return BuildBoxObject({0.0f, 0.0f, 0.0f}, {2.0f, 3.0f, 2.0f}, kGemColours[n - 15]);
    if (n == 22) return BuildBoxObject({0.0f, 0.0f, 0.0f}, {6.0f, 9.0f, 6.0f}, 0xFFF0F0FFu);
    if (n == 23) return BuildBoxObject({0.0f, 6.0f, 0.0f}, {1.5f, 6.0f, 1.5f}, 0xFF504030u);
    // The scenery: fern 24, cycad 25, the plants' base 26, tree 27, palm 28, the stairs near and far
    // (29, 30 and 32, 33; 31 is an upgrade item's), the great tree near and far (34, 35).
    struct Box {
        VECTOR at, half;
        uint32_t colour;
    };
    // The near and far forms of the stairs and of the great tree are the same size and differ in
    // colour only.
    constexpr Box kScenery[] = {{{0.0f, 4.0f, 0.0f}, {6.0f, 4.0f, 6.0f}, 0xFF308030u},
                                {{0.0f, 8.0f, 0.0f}, {4.0f, 8.0f, 4.0f}, 0xFF407028u},
                                {{0.0f, 0.5f, 0.0f}, {5.0f, 0.5f, 5.0f}, 0xFF605030u},
                                {{0.0f, 20.0f, 0.0f}, {4.0f, 20.0f, 4.0f}, 0xFF406020u},
                                {{0.0f, 25.0f, 0.0f}, {3.0f, 25.0f, 3.0f}, 0xFF508030u},
                                {{0.0f, 20.0f, 0.0f}, {40.0f, 20.0f, 40.0f}, 0xFF908070u},
                                {{0.0f, 20.0f, 0.0f}, {40.0f, 20.0f, 40.0f}, 0xFF807060u},
                                {{0.0f, 40.0f, 0.0f}, {80.0f, 40.0f, 60.0f}, 0xFF908070u},
                                {{0.0f, 40.0f, 0.0f}, {80.0f, 40.0f, 60.0f}, 0xFF807060u},
                                {{0.0f, 60.0f, 0.0f}, {30.0f, 60.0f, 30.0f}, 0xFF305020u},
                                {{0.0f, 60.0f, 0.0f}, {30.0f, 60.0f, 30.0f}, 0xFF284018u}};
    if (n >= 24 && n <= 35 && n != 31) {
        // The table has no box for 31, so the numbers after it move down by one: 30 reads entry 6,
        // 32 reads entry 7 and 35 the last, entry 10. A box added in the middle shifts every
        // number behind it.
        const Box& b = kScenery[n < 31 ? n - 24 : n - 25];
        return BuildBoxObject(b.at, b.half, b.colour);
    }
    return nullptr;
}

} // namespace

// Only numbers 0-2 and 9-12 of this one table have an action; a caller has to expect null for the
// rest. The result is not stored here, so a caller that needs it again should keep it.
ACTION* GetPastContentAction(const std::string& table, int32_t n) {
    if (table != "___KUV03_ACTIONS") return nullptr;
    // The three little villagers' idles (0-2): a body with its head on top.
    if (n >= 0 && n <= 2) {
        constexpr uint32_t kColours[3] = {0xFFE0D0A0u, 0xFFC0A070u, 0xFFA08050u};
        constexpr float kHeights[3] = {6.0f, 5.0f, 4.0f};
        // The 2 in both calls stands for the body and the head: the motion has to cover as many
        // nodes as the figure has. The single box further down uses 1 for the same reason.
        return BuildAction(BuildFigure(2, kColours[n], kHeights[n]), BuildSwayMotion(2, n));
    }
    if (n < 9 || n > 12) return nullptr;
    // The fern's and the cycad's shake (60 and 15 frames), the tree's and the palm's burning (15).
    constexpr int32_t kFrames[4] = {61, 16, 16, 16};
    constexpr uint32_t kColours[4] = {0xFF308030u, 0xFF407028u, 0xFFC06020u, 0xFFC07030u};
    // n - 9 turns 9-12 into 0-3 for both tables. The fern, 9, gets 61, one above its 60 frames.
    return BuildAction(BuildBoxObject({0.0f, 8.0f, 0.0f}, {5.0f, 8.0f, 5.0f}, kColours[n - 9]),
                       BuildSwayMotion(1, n, kFrames[n - 9]));
}

// The first table goes to BuildGemObject whatever the number, which may yield null. The tables of
// acts 1 and 2 hold a single object here, the water sheet, at kPastScrollObject; act 0 has none.
OBJECT* GetPastContentObject(const std::string& table, int32_t n) {
    if (table == "___KUV03_OBJECTS") return BuildGemObject(n);
    if (n != kPastScrollObject || (table != "___KUV03PAST01_OBJECTS" && table != "___KUV03PAST02_OBJECTS"))
        return nullptr;
    return BuildWaterSheet(kPastScrollPairs);
}

// The range is tested before `act` is used as an index. Each act's land is built on its first
// request and kept, so later calls return the same table and a caller must not free it.
LANDTABLE* BuildPastLand(int32_t act) {
    static LANDTABLE* lands[kPastActs] = {};
    if (act < 0 || act >= kPastActs) return nullptr;
    if (lands[act] == nullptr) lands[act] = BuildHeldFieldLand(BuildAct(act), kActColours[act]);
    return lands[act];
}

const ObjectList* GetPastObjectList() {
    return &kList;
}

// The stems are Past00, Past01 and Past02. The first failure returns at once and leaves the files
// already written in place; the people's files follow only when all three acts succeeded.
bool WritePastFiles(const std::string& folder) {
    for (int32_t act = 0; act < kPastActs; ++act) {
        const std::string stem = "Past0" + std::to_string(act);
        if (!WriteStemLayoutFiles(folder, stem.c_str(), "TO", BuildLayoutImage(&kList, ActRows(act))))
            return false;
    }
    return WritePastPeopleFiles(folder);
}
