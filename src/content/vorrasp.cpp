#include "content/vorrasp.h"

#include "content/effectsprites.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "vy/vy_basicmodel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr uint32_t kFloor = kLandSolid | kLandDrawn;
constexpr uint32_t kDeckColour = 0xFF8A6A48u;
constexpr uint32_t kPlankColour = 0xFF9A7A52u;
constexpr uint32_t kRoofColour = 0xFF606870u;
constexpr uint32_t kHullColour = 0xFF707880u;
constexpr float kPiece = 100.0f; // every quad stays within the land probes' reach
constexpr float kFenceHeight = 60.0f;
// Act 2: the hull floor's -z edge (x from its end to kHullX1), fenced this far in along its whole
// length, and its -x edge fenced from the far corner this far along.
constexpr float kCornerInset = 20.0f, kCornerReach = 1000.0f;
constexpr float kHullZ0 = -1700.0f, kHullX1 = 600.0f;
// The deck rails: seen, solid from either side, this high, in pieces this long.
constexpr uint32_t kRailColour = 0xFFB8B0A0u;
constexpr float kRailHeight = 20.0f, kRailPiece = 60.0f;
// The funnel round an act change: its two rails meet this far beyond the change along the way
// (-1, 0, -1) on each axis and run back from there, each first this far across and rising by kFunnelRise
// of its run, then on to its far end, so that a player held forward who has turned off the way along -x
// or -z slides along a rail into the corner.
constexpr float kFunnelBeyond = 28.0f, kFunnelRun = 350.0f, kFunnelRise = 0.8f;

// Land groups of the acts.
constexpr uint32_t kSternGroup = 0x1, kPieceGroup = 0x2, kSupportGroup = 0x4;

class QuadLand {
  public:
    // A flat rectangle from (x0, z0) to (x1, z1) in quads of kPiece, facing up (or down for a roof).
    void Rect(float x0, float z0, float x1, float z1, float y, uint32_t colour, uint32_t attributes,
              uint32_t group = 0) {
        for (float x = x0; x < x1 - 0.5f; x += kPiece)
            for (float z = z0; z < z1 - 0.5f; z += kPiece) {
                const float xe = x + kPiece < x1 ? x + kPiece : x1, ze = z + kPiece < z1 ? z + kPiece : z1;
                quads_.push_back(LandCorners{
                    {{x, y, ze}, {xe, y, ze}, {x, y, z}, {xe, y, z}}, colour, attributes, 0, group});
            }
    }
    // An unseen two-sided fence `kFenceHeight` high standing at y from (x0, z0) to (x1, z1).
    void Fence(float x0, float z0, float x1, float z1, float y) {
        AppendFence(&quads_, x0, z0, x1, z1, y, kFenceHeight);
    }
    // A seen rail `kRailHeight` high standing at y from (x0, z0) to (x1, z1), solid from either side.
    void Rail(float x0, float z0, float x1, float z1, float y) {
        const float length = std::hypot(x1 - x0, z1 - z0);
        const int32_t pieces = std::max(1, static_cast<int32_t>(std::ceil(length / kRailPiece)));
        for (int32_t i = 0; i < pieces; ++i) {
            const float a = float(i) / float(pieces), b = float(i + 1) / float(pieces);
            const float xa = x0 + (x1 - x0) * a, za = z0 + (z1 - z0) * a;
            const float xb = x0 + (x1 - x0) * b, zb = z0 + (z1 - z0) * b;
            quads_.push_back(
                LandCorners{{{xa, y, za}, {xb, y, zb}, {xa, y + kRailHeight, za}, {xb, y + kRailHeight, zb}},
                            kRailColour,
                            kFloor,
                            0,
                            0,
                            true});
        }
    }
    // The funnel into an act change at `at`: one rail running back toward +x and on to (farX, farXZ),
    // the other toward +z and on to (farZX, farZ).
    void Funnel(VECTOR at, float farX, float farXZ, float farZX, float farZ) {
        const float cx = at.x - kFunnelBeyond, cz = at.z - kFunnelBeyond;
        const float ax = cx + kFunnelRun, az = cz + kFunnelRun * kFunnelRise;
        const float bx = cx + kFunnelRun * kFunnelRise, bz = cz + kFunnelRun;
        Rail(cx, cz, ax, az, at.y);
        Rail(ax, az, farX, farXZ, at.y);
        Rail(cx, cz, bx, bz, at.y);
        Rail(bx, bz, farZX, farZ, at.y);
    }
    LANDTABLE* Build() const {
        return BuildQuadLand(quads_.data(), static_cast<int32_t>(quads_.size()), kVorraspObjectArchive,
                             kVorraspObjectTextures);
    }

  private:
    std::vector<LandCorners> quads_;
};

LANDTABLE* BuildAct(int32_t act) {
    QuadLand land;
    switch (act) {
    case 0:
        // The deck, and over the bow's side deck a canopy of group 1 (drawn only).
        land.Rect(-800.0f, 3200.0f, 800.0f, 4800.0f, kVorraspStartAct0.y, kDeckColour, kFloor);
        land.Rect(211.0f, 3170.0f, 611.0f, 3570.0f, kVorraspStartAct0.y + 80.0f, kRoofColour, kLandDrawn,
                  kSternGroup);
        land.Funnel(kVorraspAct0Change, 300.0f, 3886.0f, -150.0f, 4100.0f);
        // Rails round the deck's edges.
        land.Rail(-800.0f, 3200.0f, 800.0f, 3200.0f, kVorraspStartAct0.y);
        land.Rail(-800.0f, 3200.0f, -800.0f, 4800.0f, kVorraspStartAct0.y);
        land.Rail(800.0f, 3200.0f, 800.0f, 4800.0f, kVorraspStartAct0.y);
        land.Rail(-800.0f, 4800.0f, 800.0f, 4800.0f, kVorraspStartAct0.y);
        return land.Build();
    case 1:
        // The breakable stretch: drawn pieces over solid, undrawn supports, then the deck that holds.
        land.Rect(-800.0f, 0.0f, 400.0f, 800.0f, kVorraspStartAct1.y, kPlankColour, kLandDrawn, kPieceGroup);
        land.Rect(-800.0f, 0.0f, 400.0f, 800.0f, kVorraspStartAct1.y, kPlankColour, kLandSolid,
                  kSupportGroup);
        land.Rect(-800.0f, -800.0f, 400.0f, 0.0f, kVorraspStartAct1.y, kDeckColour, kFloor);
        // The funnel stands on the deck that holds (z < 0).
        land.Funnel(kVorraspAct1Change, 400.0f, 0.0f, -310.0f, 0.0f);
        land.Rail(-800.0f, -800.0f, 400.0f, -800.0f, kVorraspStartAct1.y);
        land.Rail(-800.0f, -800.0f, -800.0f, 0.0f, kVorraspStartAct1.y);
        land.Rail(400.0f, -800.0f, 400.0f, 0.0f, kVorraspStartAct1.y);
        return land.Build();
    case 2: {
        // The hull floor with the sky lift's shaft cut out, and the landing beside the car's top.
        const float y = kVorraspStartAct2.y, x0 = kVorraspShaft.x0, x1 = kVorraspShaft.x1;
        const float z0 = kVorraspShaft.z0, z1 = kVorraspShaft.z1;
        land.Rect(kVorraspFloorEnd, kHullZ0, x0, 300.0f, y, kHullColour, kFloor);
        // The far corner, where the way from the start runs, is fenced on its -x edge, and the -z edge
        // all along (a player entering from act 1 may come at it anywhere); the rest of the floor's -x
        // end stays open over the sky, which the hull tips toward.
        const float fx = kVorraspFloorEnd + kCornerInset, fz = kHullZ0 + kCornerInset;
        land.Fence(fx, fz + kCornerReach, fx, fz, y);
        land.Fence(fx, fz, kHullX1 - kCornerInset, fz, y);
        land.Rect(x1, -1700.0f, kHullX1, 300.0f, y, kHullColour, kFloor);
        land.Rect(x0, -1700.0f, x1, z0, y, kHullColour, kFloor);
        land.Rect(x0, z1, x1, 300.0f, y, kHullColour, kFloor);
        const VECTOR& l = kVorraspLiftAct2;
        land.Rect(l.x - 62.0f, l.z - 20.0f, l.x - 22.0f, l.z + 20.0f, kVorraspLiftTopY + kVorraspLiftCarFloor,
                  kHullColour, kFloor);
        // The chamber's floors under the hull floor; the upper one round the shaft.
        const VECTOR& c = kVorraspChamberAct2;
        const float lo = c.y - 198.0f, hi = c.y - 100.0f, cz0 = c.z - 454.0f, cz1 = c.z + 362.0f;
        land.Rect(c.x - 850.0f, cz0, c.x - 550.0f, cz1, lo, kHullColour, kFloor);
        land.Rect(c.x, cz0, x0, cz1, hi, kHullColour, kFloor);
        land.Rect(x1, cz0, c.x + 850.0f, cz1, hi, kHullColour, kFloor);
        land.Rect(x0, cz0, x1, z0, hi, kHullColour, kFloor);
        land.Rect(x0, z1, x1, cz1, hi, kHullColour, kFloor);
    }
        return land.Build();
    default:
        return nullptr;
    }
}

// One strip of four points whose set takes four UVs (the cloud sheet), facing up or down.
struct SheetBlock {
    VECTOR points[4];
    VECTOR normals[4];
    int16_t strip[5];
    MESHSET_UV uvs[4];
    MESHSET set;
    MATERIAL material;
    MODEL model;
    OBJECT node;
};

constexpr MESHSET_UV kSheetUVs[4] = {{0, 0}, {2040, 0}, {0, 2040}, {2040, 2040}};

OBJECT* BuildSheet(float half, bool up, uint32_t colour) {
    auto* b = new SheetBlock{};
    const float ny = up ? 1.0f : -1.0f;
    const float zs = up ? 1.0f : -1.0f;
    b->points[0] = {-half, 0.0f, half * zs};
    b->points[1] = {half, 0.0f, half * zs};
    b->points[2] = {-half, 0.0f, -half * zs};
    b->points[3] = {half, 0.0f, -half * zs};
    for (VECTOR& n : b->normals)
        n = {0.0f, ny, 0.0f};
    const int16_t strip[5] = {4, 0, 1, 2, 3};
    for (int32_t i = 0; i < 5; ++i)
        b->strip[i] = strip[i];
    for (int32_t i = 0; i < 4; ++i)
        b->uvs[i] = kSheetUVs[i];
    b->material = MATERIAL{colour, 0xFF000000u, 4.0f, 0u, kMatTextured | 4u << 29 | 5u << 26};
    b->set = MESHSET{kMeshStrips, 1, b->strip, nullptr, nullptr, nullptr, b->uvs, nullptr};
    b->model = MODEL{b->points, b->normals, 4, &b->set, &b->material, 1, 1, {0.0f, 0.0f, 0.0f}, half * 1.5f};
    b->node = OBJECT{};
    b->node.model = &b->model;
    b->node.scl = {1.0f, 1.0f, 1.0f};
    return &b->node;
}

// A box standing on its node's origin.
OBJECT* Standing(VECTOR half, uint32_t colour) {
    return BuildBoxObject({0.0f, half.y, 0.0f}, half, colour);
}

// A box whose model lies off its node's origin, so that land made from the model keeps the offset.
OBJECT* OffsetBox(VECTOR centre, VECTOR half, uint32_t colour) {
    MODEL* model = BuildBoxModel(half, colour);
    for (uint32_t i = 0; i < model->pointCount; ++i) {
        model->points[i].x += centre.x;
        model->points[i].y += centre.y;
        model->points[i].z += centre.z;
    }
    model->centre = {model->centre.x + centre.x, model->centre.y + centre.y, model->centre.z + centre.z};
    auto* node = new OBJECT{};
    node->model = model;
    node->scl = {1.0f, 1.0f, 1.0f};
    return node;
}

// The part kinds whose land is a collision model of their own, those with none, those drawn only as a
// shadow, and those with a shadow.
bool OwnCollision(int32_t k) {
    return k == 4 || k == 5 || k == 6 || k == 22 || k == 23 || k == 48;
}
bool NoLand(int32_t k) {
    return k == 58 || k == 75 || k == 76 || k == 68 || k == 71 || k == 72 || k >= 77;
}
bool ShadowOnly(int32_t k) {
    return k >= 77;
}
bool HasShadow(int32_t k) {
    return k == 4 || k == 18 || k == 22 || k == 23 || k == 48 || k >= 77;
}

VorraspPartKind BuildPart(int32_t k) {
    VorraspPartKind row{};
    VECTOR half{10.0f + float(k % 5) * 6.0f, 6.0f + float(k % 4) * 5.0f, 10.0f + float(k % 3) * 6.0f};
    if (k == 15 || k == 16) half = {2.5f, k == 15 ? 40.0f : 80.0f, 2.5f}; // the poles
    if (k >= 77) half = {120.0f + float(k - 77) * 40.0f, 1.0f, 60.0f};    // the far hull pieces
    const uint32_t colour = 0xFF000000u | uint32_t(0x50 + (k * 7) % 0x60) << 16 |
                            uint32_t(0x58 + (k * 5) % 0x50) << 8 | uint32_t(0x60 + (k * 3) % 0x40);
    if (!ShadowOnly(k)) row.display = Standing(half, colour);
    if (OwnCollision(k))
        row.collision = Standing({half.x, half.y * 0.8f, half.z}, colour);
    else if (!NoLand(k))
        row.collision = row.display;
    if (HasShadow(k)) row.shadow = BuildBoxObject({0.0f, 0.0f, 0.0f}, {half.x, 0.2f, half.z}, 0x80101010u);
    return row;
}

// The decals: flat plates of four corner colours that the draw sets by character.
struct DecalBlock {
    VECTOR points[4];
    VECTOR normals[4];
    int16_t indices[4];
    MESHSET set;
    MATERIAL material;
    MODEL model;
    OBJECT node;
};

OBJECT* BuildDecal(int32_t n, uint32_t* colours) {
    auto* b = new DecalBlock{};
    const float w = 10.0f + float(n % 6) * 4.0f, d = 6.0f + float(n / 6) * 4.0f;
    b->points[0] = {-w, 0.2f, d};
    b->points[1] = {w, 0.2f, d};
    b->points[2] = {-w, 0.2f, -d};
    b->points[3] = {w, 0.2f, -d};
    for (int32_t i = 0; i < 4; ++i) {
        b->normals[i] = {0.0f, 1.0f, 0.0f};
        b->indices[i] = static_cast<int16_t>(i);
    }
    b->material = MATERIAL{0xFFFFFFFFu, 0xFF000000u, 4.0f, 0u, 0u};
    b->set = MESHSET{kMeshQuads, 1, b->indices, nullptr, nullptr, colours, nullptr, nullptr};
    b->model = MODEL{b->points, b->normals, 4, &b->set, &b->material, 1, 1, {0.0f, 0.0f, 0.0f}, w + d};
    b->node = OBJECT{};
    b->node.model = &b->model;
    b->node.scl = {1.0f, 1.0f, 1.0f};
    return &b->node;
}

} // namespace

LANDTABLE* BuildVorraspLand(int32_t act) {
    static LANDTABLE* acts[3] = {};
    if (act < 0 || act >= 3) return nullptr;
    if (acts[act] == nullptr) acts[act] = BuildAct(act);
    return acts[act];
}

const VorraspArt& GetVorraspArt() {
    static const VorraspArt art = [] {
        VorraspArt a{};
        a.objectTexList = GetLinkedTexList(kVorraspObjectArchive);
        a.skyAbove = BuildBoxObject({0.0f, 0.0f, 0.0f}, {8000.0f, 3000.0f, 8000.0f}, 0xFF8CC8F0u);
        a.skyBelow = BuildBoxObject({0.0f, 0.0f, 0.0f}, {8000.0f, 3000.0f, 8000.0f}, 0xFF607890u);
        a.sheetAbove = BuildSheet(6000.0f, true, 0xFFF0F4FFu);
        a.sheetBelow = BuildSheet(6000.0f, false, 0xFFC8D0E0u);
        for (int32_t i = 0; i < 4; ++i)
            a.sheetUVs[i] = kSheetUVs[i];
        a.puff = BuildBoxObject({0.0f, 0.0f, 0.0f}, {20.0f, 10.0f, 20.0f}, 0xFFFFFFFFu);
        for (int32_t k = 0; k < kVorraspPartKinds; ++k)
            a.parts[k] = BuildPart(k);
        for (int32_t m = 1; m <= kVorraspPartMotions; ++m)
            a.partMotions[m] = BuildSwayMotion(1, m, kVorraspMotionFrames[m - 1]);
        a.act1Extra = Standing({30.0f, 4.0f, 30.0f}, 0xFF505860u);
        static uint32_t decalColours[4] = {};
        a.decalColours = decalColours;
        for (int32_t n = 0; n < kVorraspDecals; ++n)
            a.decals[n] = BuildDecal(n, decalColours);
        a.vent = BuildBoxObject({0.0f, 0.0f, 0.0f}, {12.0f, 1.0f, 8.0f}, 0xFF909090u);
        a.leverBase = Standing({12.0f, 3.0f, 12.0f}, 0xFF706050u);
        a.leverHandle = BuildBoxObject({0.0f, 8.0f, 0.0f}, {1.5f, 8.0f, 1.5f}, 0xFFC04030u);
        a.signal = GetLightGlareSprite();
        // The lift: the car's box of 36 by 33 rides in front of a back wall from the bottom to the top
        // landing, under a crossbar on the wall.
        const float shaft = kVorraspLiftTopY - kVorraspLiftBottomY + kVorraspLiftCarFloor;
        a.liftFrame = OffsetBox({0.0f, shaft * 0.5f, -19.5f}, {22.0f, shaft * 0.5f, 1.5f}, 0xFF606060u);
        a.liftCar = OffsetBox({0.0f, kVorraspLiftCarFloor * 0.5f, 0.0f},
                              {18.14f, kVorraspLiftCarFloor * 0.5f, 16.53f}, 0xFFB09050u);
        a.liftTop = OffsetBox({0.0f, shaft + 10.0f, -19.5f}, {22.0f, 3.0f, 3.0f}, 0xFF606060u);
        // The crane: its origin at the top of a mast 225 high, the jib across it (the hooks hang 212
        // below the origin, at a standing player's height over the deck).
        a.craneLand = OffsetBox({0.0f, -kVorraspCraneHeight * 0.5f, 0.0f},
                                {8.0f, kVorraspCraneHeight * 0.5f, 8.0f}, 0xFFC08020u);
        a.crane = OffsetBox({0.0f, -kVorraspCraneHeight * 0.5f, 0.0f},
                            {8.0f, kVorraspCraneHeight * 0.5f, 8.0f}, 0xFFC08020u);
        a.crane->child = OffsetBox({0.0f, 4.0f, 0.0f}, {214.0f, 4.0f, 4.0f}, 0xFFC08020u);
        return a;
    }();
    return art;
}
