#include "content/cartcourse.h"

#include "collision/landtable.h"
#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "minigames/cart.h"
#include "minigames/cartrace.h"
#include "objects/airitembox.h"
#include "objects/itembox.h"
#include "objects/rings.h"
#include "objects/savepoint.h"
#include "objects/volumes.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>
#include <vector>

namespace {

constexpr uint8_t kWork = TaskFlagTaskWork;
constexpr uint8_t kWork10 = TaskFlagTaskWork | TaskFlagWork4;
constexpr uint8_t kAllWork = TaskFlagMotionWork | TaskFlagTaskWork | TaskFlagWork3 | TaskFlagWork4;
constexpr uint8_t kZoneWork = TaskFlagTaskWork;
constexpr int16_t kOwn = ObjectSpawnOwnDistance;
constexpr float kTile = 100.0f;
constexpr float kFloorX0 = 500.0f, kFloorX1 = 1900.0f, kFloorZ0 = -126.0f, kFloorZ1 = 874.0f;
constexpr uint32_t kGround = kLandSolid | kLandDrawn;
constexpr uint32_t kTrackColour = 0xFF606068u;
constexpr uint32_t kInfieldColour = 0xFF2A6A3Au;
constexpr uint32_t kVergeColour = 0xFF3A3050u;
constexpr uint32_t kCartTextures = 96;

const ObjectListEntry kEntries[] = {
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING"},
    {kWork, 3, 0, 0.0f, 0, ItemBoxExec, "O ITEMBOX"},
    {kWork10, 3, 0, 0.0f, 0, AirItemBoxExec, "O ITEMBOX AIR"},
    {kAllWork, 6, kOwn, 360000.0f, 0, ObjectSavePoint, "O Save Point"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "DIAL"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "START ROBOT"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "GOAL ROBOT"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "SIGNBOARD1"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "SIGNBOARD2"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "SIGNBOARD3"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "SIGNBOARD4"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "SIGNBOARD5"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "ARROW"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O Jump Cart"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O Dash Cart"},
    {15, 3, kOwn, 4000000.0f, 0, CartExec, "E Cart"},
    {kZoneWork, 3, 0, 0.0f, 0, CartRaceGoalZone, "GOAL ZONE"},
    {kZoneWork, 3, 0, 0.0f, 0, CartRacePreviousZone, "PREVIOUS ZONE"},
    {kZoneWork, 3, 0, 0.0f, 0, CartRaceNextZone, "NEXT ZONE"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O ARCH 1"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O ARCH 2"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O LIGHT 1"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O LIGHT 2"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O METEORITE 1"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O METEORITE 2"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O METEORITE 3"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O PLANET 1"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O PLANET 2"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O PLANET 3"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O POLE"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O ROCKET"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O SATELLITE"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O SHIP"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "E SARU"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "SPINA A"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "SPINA B"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "SPINA C"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "E UNI A"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "E UNI B"},
    {kWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
    {kWork, 3, 0, 0.0f, 0, nullptr, "O_GRING"},
};
static_assert(sizeof(kEntries) / sizeof(kEntries[0]) == 41, "the race's list holds 41 entries");
const ObjectList kList = {41, kEntries};

bool OnTrack(float x, float z) {
    const bool inOuter = x > kCartLoopX0 - kCartTrackHalfWidth && x < kCartLoopX1 + kCartTrackHalfWidth &&
                         z > kCartLoopZ0 - kCartTrackHalfWidth && z < kCartLoopZ1 + kCartTrackHalfWidth;
    const bool inInfield =
        x > kCartInfieldX0 && x < kCartInfieldX1 && z > kCartInfieldZ0 && z < kCartInfieldZ1;
    return inOuter && !inInfield;
}

std::vector<LayoutRow> ActRows() {
    std::vector<LayoutRow> rows;
    auto row = [&rows](const char* name, VECTOR at, VECTOR scale, int16_t yaw = 0) {
        rows.push_back(LayoutRow{name, 0, yaw, 0, at.x, at.y, at.z, scale.x, scale.y, scale.z});
    };
    // The player's cart on the grid (parked, boardable).
    row("E Cart", {1560.0f, 9.0f, 74.0f}, {0.0f, 1.0f, 0.0f}, int16_t(0xc000));
    row("GOAL ZONE", kCartGoalZone, {10.0f, 60.0f, kCartTrackHalfWidth});
    row("PREVIOUS ZONE", kCartPreviousZone, {10.0f, 60.0f, kCartTrackHalfWidth});
    row("NEXT ZONE", kCartNextZone, {kCartTrackHalfWidth, 60.0f, 10.0f});
    // A few rings along the first straight: the top speed grows with them.
    for (int32_t i = 0; i < 5; ++i)
        row("RING", {1300.0f - 40.0f * float(i), 10.0f, kCartLoopZ0 + 30.0f}, {0.0f, 0.0f, 0.0f});
    return rows;
}

void SetTextures(OBJECT* node, uint32_t texture) {
    for (uint16_t i = 0; i < node->model->materialCount; ++i)
        node->model->materials[i].texture = texture;
}

// A body variant: the body (colour plates), the two digit plates and its wheels.
OBJECT* BuildVariant(int32_t v, CartArt& art) {
    const float length = 14.0f + 2.0f * float(v), width = 9.0f + float(v), height = 4.0f + 2.0f * float(v);
    OBJECT* root = BuildBoxObject({0.0f, height * 0.5f, 0.0f}, {width, height * 0.5f, length}, 0xFFD03030u);
    SetTextures(root, 68);
    OBJECT* tens =
        BuildBoxObject({-2.5f, height * 0.5f + 0.2f, length - 3.0f}, {2.0f, 0.2f, 2.0f}, 0xFFFFFFFFu);
    SetTextures(tens, 95);
    OBJECT* units =
        BuildBoxObject({2.5f, height * 0.5f + 0.2f, length - 3.0f}, {2.0f, 0.2f, 2.0f}, 0xFFFFFFFFu);
    SetTextures(units, 55);
    const int32_t wheels = v == 1 ? 4 : 2;
    art.wheelCount[v] = wheels;
    std::vector<OBJECT*> nodes{tens, units};
    for (int32_t i = 0; i < wheels; ++i) {
        // Variants 0 and 2 have one axle front and back; variant 1 four single wheels.
        const float z = (i % 2 == 0 ? 1.0f : -1.0f) * (length - 4.0f);
        const float x = wheels == 4 ? (i < 2 ? width : -width) : 0.0f;
        const float half = wheels == 4 ? 1.5f : width + 1.0f;
        OBJECT* wheel = BuildBoxObject({x, -height * 0.5f, z}, {half, 3.5f, 3.5f}, 0xFF202020u);
        art.wheels[v][i] = wheel;
        nodes.push_back(wheel);
    }
    OBJECT* first = nullptr;
    OBJECT** link = &first;
    for (OBJECT* n : nodes) {
        *link = n;
        link = &n->sibling;
    }
    root->child = first;
    return root;
}

} // namespace

VECTOR CartLoopPoint(float t) {
    const float w = kCartLoopX1 - kCartLoopX0, d = kCartLoopZ1 - kCartLoopZ0;
    const float perimeter = 2.0f * (w + d);
    const float startOffset = kCartLoopX1 - 1513.0f; // the grid is this far west of the south-east corner
    float s = std::fmod(t * perimeter + startOffset, perimeter);
    if (s < 0.0f) s += perimeter;
    // South side west, west side north, north side east, east side south.
    if (s < w) return {kCartLoopX1 - s, 0.0f, kCartLoopZ0};
    s -= w;
    if (s < d) return {kCartLoopX0, 0.0f, kCartLoopZ0 + s};
    s -= d;
    if (s < w) return {kCartLoopX0 + s, 0.0f, kCartLoopZ1};
    s -= w;
    return {kCartLoopX1, 0.0f, kCartLoopZ1 - s};
}

LANDTABLE* BuildCartCourseLand(int32_t act) {
    if (act < 0 || act >= kCartRaceActs) return nullptr;
    static LANDTABLE* lands[kCartRaceActs] = {};
    if (lands[act] != nullptr) return lands[act];
    std::vector<LandRect> rects;
    for (float x = kFloorX0; x < kFloorX1; x += kTile)
        for (float z = kFloorZ0; z < kFloorZ1; z += kTile) {
            const float cx = x + kTile * 0.5f, cz = z + kTile * 0.5f;
            const bool infield =
                cx > kCartInfieldX0 && cx < kCartInfieldX1 && cz > kCartInfieldZ0 && cz < kCartInfieldZ1;
            const uint32_t colour = OnTrack(cx, cz) ? kTrackColour : infield ? kInfieldColour : kVergeColour;
            rects.push_back(
                LandRect{x, z, x + kTile, z + kTile, 0.0f, colour + uint32_t(act) * 0x000402u, kGround});
        }
    LANDTABLE* t = BuildRectLand(rects.data(), int32_t(rects.size()), "MINICART_LAND", 1);
    t->archiveName = nullptr; // untextured: the colours are the look
    lands[act] = t;
    return t;
}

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

bool WriteCartRaceLayouts(const std::string& folder) {
    const std::vector<uint8_t> image = BuildLayoutImage(&kList, ActRows());
    for (int32_t act = 0; act < kCartRaceActs; ++act)
        if (!WriteActLayoutFiles(folder, kCartRaceLevel, act, "TO", image)) return false;
    return true;
}

const CartArt& GetCartArt() {
    static const CartArt* art = [] {
        auto* a = new CartArt{};
        for (int32_t v = 0; v < 3; ++v)
            a->variants[v] = BuildVariant(v, *a);
        a->driver = BuildFigure(6, 0xFFE0C080u, 12.0f);
        a->driver->pos = {0.0f, 6.0f, -2.0f};
        for (int32_t i = 0; i < 10; ++i) {
            const float s = 1.5f + 0.3f * float(i % 4);
            a->pieces[i] = BuildBoxModel({s, s * 0.6f, s}, i % 3 == 0 ? 0xFF202020u : 0xFFD03030u);
        }
        a->texList = BuildTexList("OBJ_MINICART", kCartTextures);
        return a;
    }();
    return *art;
}
