#include "content/lumbrio.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "content/registration.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr uint32_t kGround = kLandSolid | kLandDrawn;
constexpr uint32_t kDrawnOnly = kLandDrawn;
constexpr uint32_t kCarpet = 0xFF802030u, kTile = 0xFFB0A080u, kFelt = 0xFF20A040u, kLamp = 0xFFF0E060u;
constexpr uint32_t kRock = 0xFF5A5048u;
constexpr uint32_t kPoolWater = 0xA04878A8u;
constexpr float kPiece = 100.0f;

// Act 0: the hall floor about the three entry points and the teleporter, and the raised landing where a
// player returns from a table.
constexpr float kHallY = -201.0f, kHallX0 = -400.0f, kHallX1 = 400.0f, kHallZ0 = -700.0f, kHallZ1 = 400.0f;
constexpr VECTOR kLanding{238.0f, -70.0f, -101.0f};
constexpr float kLandingHalf = 60.0f;
// Act 1: the lower area's floor about its start and the ladder.
constexpr VECTOR kLowerCentre{19.0f, -1694.87f, 2849.74f};
constexpr float kLowerHalf = 300.0f;
constexpr float kLionFloor = 300.0f;
// The lower area's parapet reaches this far over its floor; its rows are at most kParapetRow high.
constexpr float kLowerParapetHeight = 60.0f, kParapetRow = 70.0f;
// The rail along the store's pool reaches this far over the store's floor; it is lighter than the rock, so
// it shows against the dark water and walls behind it.
constexpr float kPoolRailHeight = 30.0f;
constexpr uint32_t kPoolRail = 0xFFB0A080u;
// The tables slope down along +z (the way their tilted gravity pulls) and end in an open drain.
struct TableSlope {
    float x0, x1, z0, z1, yHigh, yLow;
};
constexpr TableSlope kTable1{-71.0f, 89.0f, -40.0f, 160.0f, 30.0f, 14.0f};
// The first table's apron: the felt's plane carried on beyond its rails (beside them and past the high
// end) so that every piece placed on or above the table, the ramp tops and the lamps included, stands over
// land. The low end stays open as the drain.
constexpr float kApronX0 = -100.0f, kApronX1 = 110.0f, kApronZ0 = -175.0f;
constexpr uint32_t kApron = 0xFF185030u;
constexpr TableSlope kTable2{-510.0f, -350.0f, 0.0f, 200.0f, -236.0f, -240.0f};
constexpr float kLampHeight = 0.5f, kLampSize = 2.0f;
constexpr float kWallHeight = 60.0f, kWallDepth = 5.0f;
constexpr float kGuideTop = 95.0f, kGuideBottom = 128.0f, kGuideLeftEnd = -28.0f, kGuideRightEnd = 46.0f;
constexpr float kLaneX = 73.0f, kLaneTop = -10.0f, kCornerZ = -12.0f, kCornerX = 61.0f;
constexpr uint32_t kRail = 0xFF604020u;

constexpr float SlopeY(const TableSlope& s, float z) {
    return s.yHigh + (s.yLow - s.yHigh) * (z - s.z0) / (s.z1 - s.z0);
}

class QuadLand {
  public:
    void Rect(float x0, float z0, float x1, float z1, float y, uint32_t colour,
              uint32_t attributes = kGround) {
        for (float x = x0; x < x1 - 0.5f; x += kPiece)
            for (float z = z0; z < z1 - 0.5f; z += kPiece) {
                const float xe = std::fmin(x + kPiece, x1), ze = std::fmin(z + kPiece, z1);
                quads_.push_back(
                    LandCorners{{{x, y, ze}, {xe, y, ze}, {x, y, z}, {xe, y, z}}, colour, attributes});
            }
    }
    // The part x0..x1, z0..z1 of the table's plane, in pieces no larger than kPiece.
    void SlopePart(const TableSlope& s, float x0, float z0, float x1, float z1, uint32_t colour) {
        Slope(TableSlope{x0, x1, z0, z1, SlopeY(s, z0), SlopeY(s, z1)}, colour);
    }
    void Slope(const TableSlope& s, uint32_t colour) {
        const int32_t rows = static_cast<int32_t>(std::ceil((s.z1 - s.z0) / kPiece));
        for (int32_t r = 0; r < rows; ++r) {
            const float za = s.z0 + (s.z1 - s.z0) * float(r) / float(rows);
            const float zb = s.z0 + (s.z1 - s.z0) * float(r + 1) / float(rows);
            const float ya = s.yHigh + (s.yLow - s.yHigh) * float(r) / float(rows);
            const float yb = s.yHigh + (s.yLow - s.yHigh) * float(r + 1) / float(rows);
            for (float x = s.x0; x < s.x1 - 0.5f; x += kPiece) {
                const float xe = std::fmin(x + kPiece, s.x1);
                quads_.push_back(
                    LandCorners{{{x, yb, zb}, {xe, yb, zb}, {x, ya, za}, {xe, ya, za}}, colour, kGround});
            }
        }
    }
    // An upright wall from (x0, z0) to (x1, z1) standing on the table's felt, from kWallDepth below it to
    // kWallHeight above it, in pieces no longer than kPiece. It holds a ball on its right-hand side, seen
    // from above with +z down.
    void Wall(const TableSlope& s, float x0, float z0, float x1, float z1, uint32_t colour) {
        const float length = std::hypot(x1 - x0, z1 - z0);
        const int32_t pieces = std::max(1, static_cast<int32_t>(std::ceil(length / kPiece)));
        for (int32_t i = 0; i < pieces; ++i) {
            const float ta = float(i) / float(pieces), tb = float(i + 1) / float(pieces);
            const float xa = x0 + (x1 - x0) * ta, za = z0 + (z1 - z0) * ta;
            const float xb = x0 + (x1 - x0) * tb, zb = z0 + (z1 - z0) * tb;
            const float ya = SlopeY(s, za), yb = SlopeY(s, zb);
            quads_.push_back(LandCorners{{{xa, ya + kWallHeight, za},
                                          {xb, yb + kWallHeight, zb},
                                          {xa, ya - kWallDepth, za},
                                          {xb, yb - kWallDepth, zb}},
                                         colour,
                                         kGround});
        }
    }
    // A solid fence from (ax, az) to (bx, bz), from y0 up to y1, in pieces no longer than kPiece and rows
    // no higher than kParapetRow, each piece facing both ways and stopping a runner from either side.
    void Fence(float ax, float az, float bx, float bz, float y0, float y1, uint32_t colour) {
        const int32_t rows = static_cast<int32_t>(std::ceil((y1 - y0) / kParapetRow));
        const int32_t pieces = static_cast<int32_t>(std::ceil(std::hypot(bx - ax, bz - az) / kPiece));
        for (int32_t i = 0; i < pieces; ++i) {
            const float t0 = float(i) / float(pieces), t1 = float(i + 1) / float(pieces);
            const float px = ax + (bx - ax) * t0, pz = az + (bz - az) * t0;
            const float qx = ax + (bx - ax) * t1, qz = az + (bz - az) * t1;
            for (int32_t r = 0; r < rows; ++r) {
                const float lo = y0 + (y1 - y0) * float(r) / float(rows);
                const float hi = y0 + (y1 - y0) * float(r + 1) / float(rows);
                quads_.push_back(LandCorners{
                    {{px, hi, pz}, {qx, hi, qz}, {px, lo, pz}, {qx, lo, qz}}, colour, kGround, 0, 0, true});
                quads_.push_back(LandCorners{
                    {{qx, hi, qz}, {px, hi, pz}, {qx, lo, qz}, {px, lo, pz}}, colour, kGround, 0, 0, true});
            }
        }
    }
    // A solid parapet round the rectangle (x0, z0)-(x1, z1) from y0 up to y1: a fence along each side.
    void Parapet(float x0, float z0, float x1, float z1, float y0, float y1, uint32_t colour) {
        const float corners[5][2] = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}, {x0, z0}};
        for (int32_t side = 0; side < 4; ++side)
            Fence(corners[side][0], corners[side][1], corners[side + 1][0], corners[side + 1][1], y0, y1,
                  colour);
    }
    // The two sides and the high end; the low end stays open as the drain.
    void Rails(const TableSlope& s, uint32_t colour) {
        Wall(s, s.x0, s.z0, s.x0, s.z1, colour);
        Wall(s, s.x1, s.z1, s.x1, s.z0, colour);
        Wall(s, s.x1, s.z0, s.x0, s.z0, colour);
    }
    LANDTABLE* Build(const char* archive, uint32_t textures) const {
        return BuildQuadLand(quads_.data(), static_cast<int32_t>(quads_.size()), archive, textures);
    }

  private:
    std::vector<LandCorners> quads_;
};

LANDTABLE* BuildAct(int32_t act) {
    QuadLand land;
    switch (act) {
    case 0:
        land.Rect(kHallX0, kHallZ0, kHallX1, kHallZ1, kHallY, kCarpet);
        land.Rect(kLanding.x - kLandingHalf, kLanding.z - kLandingHalf, kLanding.x + kLandingHalf,
                  kLanding.z + kLandingHalf, kLanding.y, kTile);
        // The gallery beyond the landing: switched land, solid only while player 1 is up there.
        land.Rect(kLanding.x + kLandingHalf, kLanding.z - kLandingHalf, kHallX1 - 2.0f, kLanding.z,
                  kLanding.y, kTile, kGround | kLumbrioSwitchedLandClass);
        return land.Build(kLumbrioHallArchive, kLumbrioHallTextures);
    case 1:
        land.Rect(kLowerCentre.x - kLowerHalf, kLowerCentre.z - kLowerHalf, kLowerCentre.x + kLowerHalf,
                  kLowerCentre.z + kLowerHalf, kLowerCentre.y, kRock);
        // The far end where the lion stands.
        land.Rect(kLowerCentre.x - kLowerHalf, kLowerCentre.z + kLowerHalf, kLowerCentre.x + kLowerHalf,
                  kLumbrioLion.z + kLionFloor, kLowerCentre.y, kRock);
        // The store behind the start, and its pool at the far end.
        land.Rect(kLowerCentre.x - kLowerHalf, kLumbrioPoolZ1, kLowerCentre.x + kLowerHalf, kLumbrioStoreZ1,
                  kLowerCentre.y, kRock);
        land.Rect(kLowerCentre.x - kLowerHalf, kLumbrioPoolZ0, kLowerCentre.x + kLowerHalf, kLumbrioPoolZ1,
                  kLumbrioPoolLevel, kPoolWater, kLandWater | kLandDrawn);
        land.Rect(kLowerCentre.x - kLowerHalf, kLumbrioPoolZ0, kLowerCentre.x + kLowerHalf, kLumbrioPoolZ1,
                  kLumbrioPoolBed, kRock);
        // A low rail along the pool's edge, from its bed up past the floor: the store's floor stops short of
        // the water instead of dropping a runner into a pool he cannot climb out of.
        land.Fence(kLowerCentre.x - kLowerHalf, kLumbrioPoolZ1, kLowerCentre.x + kLowerHalf, kLumbrioPoolZ1,
                   kLumbrioPoolBed, kLowerCentre.y + kPoolRailHeight, kPoolRail);
        // Round it all, from the pool's bed to over the player's head: a runner who reaches an edge stops
        // there instead of running off into the dark.
        land.Parapet(kLowerCentre.x - kLowerHalf, kLumbrioPoolZ0, kLowerCentre.x + kLowerHalf,
                     kLumbrioLion.z + kLionFloor, kLumbrioPoolBed, kLowerCentre.y + kLowerParapetHeight,
                     kRock);
        return land.Build(kLumbrioHallArchive, kLumbrioHallTextures);
    case 2: {
        // The lamps lead the table (drawn only, just above the felt), in a row across its high end.
        for (int32_t i = 0; i < kLumbrioTableLamps; ++i) {
            const float x = kTable1.x0 + 4.0f + 2.6f * float(i), z = kTable1.z0 + 10.0f;
            const float y = SlopeY(kTable1, z) + kLampHeight;
            land.Rect(x, z, x + kLampSize, z + kLampSize, y, kLamp, kDrawnOnly);
        }
        land.Slope(kTable1, kFelt);
        land.Rails(kTable1, kRail);
        land.SlopePart(kTable1, kApronX0, kApronZ0, kApronX1, kTable1.z0, kApron);
        land.SlopePart(kTable1, kApronX0, kTable1.z0, kTable1.x0, kTable1.z1, kApron);
        land.SlopePart(kTable1, kTable1.x1, kTable1.z0, kApronX1, kTable1.z1, kApron);
        // The shooter lane along the right side, and the corner that turns a shot ball into the table.
        land.Wall(kTable1, kLaneX, kLaneTop, kLaneX, kTable1.z1, kRail);
        land.Wall(kTable1, kTable1.x1, kCornerZ, kCornerX, kTable1.z0, kRail);
        // The guides that lead a ball from either side onto its flipper.
        land.Wall(kTable1, kTable1.x0, kGuideTop, kGuideLeftEnd, kGuideBottom, kRail);
        land.Wall(kTable1, kGuideRightEnd, kGuideBottom, kLaneX, kGuideTop, kRail);
        return land.Build(kLumbrioTableArchive, kLumbrioTableTextures);
    }
    case 3:
        land.Slope(kTable2, kFelt);
        return land.Build(kLumbrioTableArchive, kLumbrioTableTextures);
    default:
        return nullptr;
    }
}

} // namespace

OBJECT* BuildLumbrioPanel(int32_t sets, float width, float height, uint32_t colour, int32_t quadsPerSet) {
    quadsPerSet = std::max(quadsPerSet, 1);
    const int32_t quads = sets * quadsPerSet;
    auto* points = new VECTOR[static_cast<size_t>(quads) * 4];
    auto* normals = new VECTOR[static_cast<size_t>(quads) * 4];
    auto* meshsets = new MESHSET[static_cast<size_t>(sets)];
    auto* materials = new MATERIAL[static_cast<size_t>(sets)];
    for (int32_t s = 0; s < sets; ++s) {
        auto* indices = new int16_t[static_cast<size_t>(quadsPerSet) * 4];
        auto* uvs = new MESHSET_UV[static_cast<size_t>(quadsPerSet) * 4];
        for (int32_t q = 0; q < quadsPerSet; ++q) {
            const int32_t n = s * quadsPerSet + q;
            const float x0 = -width * 0.5f + width * float(n) / float(quads);
            const float x1 = -width * 0.5f + width * float(n + 1) / float(quads);
            points[n * 4 + 0] = {x0, height, 0.0f};
            points[n * 4 + 1] = {x1, height, 0.0f};
            points[n * 4 + 2] = {x0, 0.0f, 0.0f};
            points[n * 4 + 3] = {x1, 0.0f, 0.0f};
            for (int32_t k = 0; k < 4; ++k) {
                normals[n * 4 + k] = {0.0f, 0.0f, 1.0f};
                indices[q * 4 + k] = static_cast<int16_t>(n * 4 + k);
                uvs[q * 4 + k] = MESHSET_UV{int16_t((k & 1) * 255), int16_t(k < 2 ? 0 : 255)};
            }
        }
        materials[s] = MATERIAL{colour, 0xFFFFFFFFu, 8.0f, static_cast<uint32_t>(s), 0u};
        meshsets[s] = MESHSET{static_cast<uint16_t>(kMeshQuads | s),
                              static_cast<uint16_t>(quadsPerSet),
                              indices,
                              nullptr,
                              new VECTOR{0.0f, 0.0f, 1.0f},
                              nullptr,
                              uvs,
                              nullptr};
    }
    const float radius = std::sqrt(width * width * 0.25f + height * height);
    auto* model = new MODEL{points,
                            normals,
                            static_cast<uint32_t>(quads * 4),
                            meshsets,
                            materials,
                            static_cast<uint16_t>(sets),
                            static_cast<uint16_t>(sets),
                            {0.0f, height * 0.5f, 0.0f},
                            radius};
    auto* node = new OBJECT{};
    node->model = model;
    node->scl = {1.0f, 1.0f, 1.0f};
    return node;
}

UvFrameEntry* BuildLumbrioFrames(OBJECT* panel, int32_t perPicture, int32_t pictures) {
    auto* entries = new UvFrameEntry[static_cast<size_t>(perPicture * pictures)];
    for (int32_t i = 0; i < perPicture * pictures; ++i) {
        MESHSET* set = &panel->model->meshsets[i % perPicture];
        entries[i] =
            UvFrameEntry{set, 4, static_cast<uint16_t>(64 * (i / perPicture + 1)), 0, 0, nullptr, nullptr};
    }
    return entries;
}

UvScrollEntry* BuildLumbrioScroll(OBJECT* panel, int32_t count) {
    auto* entries = new UvScrollEntry[static_cast<size_t>(count)];
    for (int32_t i = 0; i < count; ++i)
        entries[i] = UvScrollEntry{&panel->model->meshsets[i], 4, static_cast<int16_t>(i + 1), 2, nullptr};
    return entries;
}

namespace {

// The rows' shapes of art, in LumbrioHallRow order: a box of the half sizes, or a panel of the sets.
struct RowArt {
    enum Kind : uint8_t { Box, Panel, Figure } kind;
    VECTOR half;
    int32_t perPicture, pictures; // panels: the flip-book table (pictures 0: a scroll of perPicture sets)
    uint32_t colour;
};
constexpr RowArt kRowArt[kLumbrioHallRows] = {
    {RowArt::Box, {4, 2, 4}, 0, 0, 0xFFFFF0C0u},
    {RowArt::Box, {3, 3, 3}, 0, 0, 0xFFFFE0A0u},
    {RowArt::Box, {30, 2, 30}, 0, 0, kTile},
    {RowArt::Box, {40, 2, 20}, 0, 0, kTile},
    {RowArt::Box, {4, 5, 3}, 0, 0, 0xFFC02020u},
    {RowArt::Box, {10, 35, 10}, 0, 0, 0xFFE0E0E0u},
    {RowArt::Box, {5, 3, 11}, 0, 0, 0xFFE040A0u},
    {RowArt::Box, {5, 3, 16}, 0, 0, 0xFFA040E0u},
    {RowArt::Box, {5, 3, 11}, 0, 0, 0xFFE040A0u},
    {RowArt::Box, {5, 3, 16}, 0, 0, 0xFFA040E0u},
    {RowArt::Box, {22, 4, 1}, 0, 0, 0xFF908070u},
    {RowArt::Box, {5, 6, 5}, 0, 0, 0xFF8A5A30u},
    {RowArt::Box, {7, 7, 10}, 0, 0, 0xFF8A6A40u},
    {RowArt::Box, {7, 7, 10}, 0, 0, 0xFFD0B030u},
    {RowArt::Figure, {3, 5, 2}, 0, 0, 0xFF3050C0u},
    {RowArt::Figure, {3, 5, 2}, 0, 0, 0xFFC03030u},
    {RowArt::Box, {12, 2, 12}, 0, 0, 0xFF20A020u},
    {RowArt::Panel, {10, 10, 0}, 1, 3, 0xFFFFFFFFu},
    {RowArt::Panel, {20, 10, 0}, 3, 3, 0xFFFFFFFFu},
    {RowArt::Panel, {20, 4, 0}, 2, 3, 0xFFFFFFFFu},
    {RowArt::Panel, {20, 4, 0}, 2, 3, 0xFFFFFFFFu},
    {RowArt::Panel, {54, 38, 0}, 1, 1, 0xFFFFFFFFu},
    {RowArt::Panel, {54, 38, 0}, 1, 1, 0xFFFFFFFFu},
    {RowArt::Panel, {54, 38, 0}, 1, 1, 0xFFFFFFFFu},
    {RowArt::Panel, {54, 38, 0}, 1, 1, 0xFFFFFFFFu},
    {RowArt::Panel, {20, 20, 0}, 1, 1, 0xFFFFFFFFu},
    {RowArt::Panel, {10, 56, 0}, 1, 3, 0xFFFF8080u},
    {RowArt::Panel, {10, 56, 0}, 1, 3, 0xFF8080FFu},
    {RowArt::Box, {23, 26, 1}, 0, 0, 0xFF607080u},
    {RowArt::Box, {15, 2, 15}, 0, 0, 0xFFE0C040u},
    {RowArt::Panel, {40, 2, 0}, 2, 0, 0xA04080FFu},
    {RowArt::Panel, {30, 2, 0}, 1, 0, 0xA04080FFu},
    {RowArt::Box, {20, 7, 3}, 0, 0, 0xFF505050u},
    {RowArt::Box, {20, 7, 3}, 0, 0, 0xFF707070u},
    {RowArt::Box, {1.8f, 1.8f, 1.8f}, 0, 0, 0xFFC0C0C0u},
    {RowArt::Box, {1.5f, 1.5f, 2}, 0, 0, 0xFFC0C0C0u},
    {RowArt::Panel, {30, 12, 0}, 2, 3, 0xFFFFFFFFu},
};
constexpr int32_t kTurntableRow = 29;
constexpr int32_t kTurntablePictures = 8;

LumbrioHallRowArt BuildRow(int32_t row) {
    const RowArt& r = kRowArt[row];
    LumbrioHallRowArt a{};
    switch (r.kind) {
    case RowArt::Box:
        a.model = BuildBoxObject({0.0f, 0.0f, 0.0f}, r.half, r.colour);
        break;
    case RowArt::Figure:
        a.action = BuildAction(BuildFigure(3, r.colour, r.half.y * 2.0f), BuildSwayMotion(3, row, 30));
        a.model = a.action->object;
        break;
    case RowArt::Panel:
        a.model = BuildLumbrioPanel(r.perPicture, r.half.x, r.half.y, r.colour);
        if (r.pictures > 0)
            a.frames = BuildLumbrioFrames(a.model, r.perPicture, r.pictures);
        else
            a.scroll = BuildLumbrioScroll(a.model, r.perPicture);
        break;
    }
    if (row == kTurntableRow) {
        a.swaps = new TexSwapEntry[kTurntablePictures];
        for (int32_t p = 0; p < kTurntablePictures; ++p)
            a.swaps[p] = TexSwapEntry{&a.model->model->materials[2], static_cast<uint32_t>(20 + p), 0u};
    }
    return a;
}

} // namespace

namespace {

struct BuiltPath {
    std::vector<PathPoint> points;
    PathRecord record{};
};

// A straight open path of n points from `from` along -z, each `step` on and `drop` lower.
const PathRecord* StraightPath(BuiltPath& path, VECTOR from, int32_t n, float step, float drop,
                               TaskFunc routine) {
    if (path.points.empty()) {
        float total = 0.0f;
        for (int32_t i = 0; i < n; ++i) {
            const bool last = i + 1 == n;
            const float length = last ? 0.0f : std::sqrt(step * step + drop * drop);
            path.points.push_back(
                PathPoint{0, 0, length, {from.x, from.y - drop * float(i), from.z - step * float(i)}});
            total += length;
        }
        path.record = PathRecord{PathOpen, 0, static_cast<uint16_t>(n), total, path.points.data(), routine};
    }
    return &path.record;
}

} // namespace

const PathRecord* const* GetLumbrioActPaths(int32_t act) {
    static BuiltPath run, camera;
    static const PathRecord* act0[3] = {};
    if (act != 0) return nullptr;
    if (act0[0] == nullptr) {
        act0[0] = StraightPath(run, kLumbrioRunStart, kLumbrioRunPoints, kLumbrioRunStep, kLumbrioRunDrop,
                               LumbrioPathTag);
        // The camera's stretch begins two points before the run, a little lower.
        const VECTOR from{kLumbrioRunStart.x, kLumbrioRunStart.y + 2.0f * kLumbrioRunDrop - 5.0f,
                          kLumbrioRunStart.z + 2.0f * kLumbrioRunStep};
        act0[1] = StraightPath(camera, from, kLumbrioRunCameraPoints, kLumbrioRunStep, kLumbrioRunDrop,
                               SplineCameraTag9);
    }
    return act0;
}

LANDTABLE* BuildLumbrioLand(int32_t act) {
    static LANDTABLE* acts[kLumbrioActs] = {};
    if (act < 0 || act >= kLumbrioActs) return nullptr;
    if (acts[act] == nullptr) acts[act] = BuildAct(act);
    return acts[act];
}

const LumbrioArt& GetLumbrioArt() {
    static const LumbrioArt art = [] {
        LumbrioArt a{};
        a.hallTexList = BuildTexList(kLumbrioHallArchive, kLumbrioHallTextures);
        a.hall8TexList = BuildTexList(kLumbrioHall8Archive, kLumbrioHall8Textures);
        a.tableTexList = BuildTexList(kLumbrioTableArchive, kLumbrioTableTextures);
        a.table2TexList = BuildTexList(kLumbrioTable2Archive, kLumbrioTable2Textures);
        a.ballCountTexList = BuildTexList(kLumbrioBallCountArchive, kLumbrioBallCountTextures);
        auto* anim = new SpriteAnimEntry[1]{SpriteAnimEntry{64, 32, 0, 0, 0, 0, 255, 255, 0}};
        a.ballCountLabel = new SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, a.ballCountTexList, anim};
        const LANDTABLE* table = BuildLumbrioLand(2);
        for (int32_t i = 0; i < kLumbrioTableLamps && i < table->entryCount; ++i)
            a.tableLamps[i] = &table->entries[i].object->model->materials[0];
        for (int32_t row = 0; row < kLumbrioHallRows; ++row)
            a.hallRows[row] = BuildRow(row);
        a.teleporterPad = BuildBoxObject({0.0f, 0.0f, 0.0f}, {12.0f, 1.0f, 12.0f}, 0xFF4060C0u);
        a.teleporterRings[0] = BuildBoxModel({12.0f, 0.5f, 12.0f}, 0xC080C0FFu);
        a.teleporterRings[1] = BuildBoxModel({6.0f, 0.5f, 6.0f}, 0xC0C0E0FFu);
        a.teleporterBeam = BuildLumbrioPanel(2, 16.0f, 40.0f, 0x8080C0FFu);
        a.teleporterBeamScroll = BuildLumbrioScroll(a.teleporterBeam, 2);
        a.ladder = BuildBoxObject({0.0f, 75.0f, 0.0f}, {13.5f, 75.0f, 0.9f}, 0xFF806040u);
        a.hook = BuildBoxObject({0.0f, -24.0f, 30.0f}, {35.0f, 20.0f, 26.0f}, 0xFF909090u);
        a.platforms[0] = BuildBoxObject({0.0f, 2.5f, 0.0f}, {20.0f, 2.5f, 40.0f}, 0xFF707090u);
        a.platforms[1] = BuildBoxObject({0.0f, 2.5f, 0.0f}, {15.0f, 2.5f, 20.0f}, 0xFF707090u);
        a.timerPlate = BuildBoxModel({10.0f, 10.0f, 0.05f}, 0xFF202020u);
        auto* digits = new SpriteAnimEntry[10];
        for (int16_t d = 0; d < 10; ++d)
            digits[d] = SpriteAnimEntry{8, 12, 4, 6, 0, 0, 255, 255, static_cast<int16_t>(d)};
        a.timerDigits = new SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, a.tableTexList, digits};
        return a;
    }();
    return art;
}
