#include "content/thimbray.h"

#include "content/bridgeart.h"
#include "content/modelkit.h"
#include "content/registration.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

namespace {

constexpr uint32_t kGround = kLandSolid | kLandDrawn;
constexpr uint32_t kGrassColour = 0xFF5E8A3Eu;
constexpr uint32_t kPathColour = 0xFF9A8A64u;
constexpr uint32_t kLedgeColour = 0xFF7C7468u;
constexpr uint32_t kFenceColour = 0xFF806A50u;
// Character 6's pads in acts 0 (the duel's arena) and 2 stand alone over the void: a fence round each
// keeps him on it, higher than his jump and below the valley's course over the arena.
constexpr float kPadFenceHeight = 60.0f;
// The funnel at the end of each act-2 course: its sides from this far before the gem (clear of the
// streams that cross the course), its mouth this far before it, its point this far past it.
constexpr float kFunnelSides = 300.0f, kFunnelMouth = 100.0f, kFunnelPoint = 30.0f;
constexpr float kTile = 100.0f; // every rectangle stays within the land probes' reach
static_assert(kThimbrayGapWidth == kTile, "act 0's gaps are one column of tiles");
static_assert(kThimbrayBreakingBankDrop == kThimbrayBreakingDeckDrop,
              "the breaking bridge comes down on its bank");
constexpr float kValleyHalfWidth = 260.0f;
constexpr float kCourseHalfWidth = 200.0f;
constexpr float kPadHalf = 300.0f;
constexpr float kBehindStart = 200.0f;
constexpr float kBeyondEnd = 300.0f;
// The drawn steps under the long breaking bridge's slopes (along its deck from its near end, and their
// height under the road), and their half width across it.
struct SlopeStep {
    float from, to, y;
};
// Over the gap only: past it the slopes lie a few units over the lower bank.
constexpr SlopeStep kSlopeSteps[] = {{115.0f, 160.0f, -32.0f}, {160.0f, 200.0f, -39.0f}};
constexpr float kSlopeHalfWidth = 15.0f;
// A column change without a band reaches every tile of its column.
constexpr float kNoBand = 1.0e9f;

// The whirlwind's end point, where act 0's valley ends.
constexpr VECTOR kValleyEnd{3254.0f, -421.0f, -1665.0f};
// Act 2's far land pieces, drawn by display group, beside the point the group choice watches.
constexpr VECTOR kGroupPoint{4136.0f, -4460.0f, -1620.0f};

// Tiles on the grid of kTile, each grid cell used once per height: a land of corridors and pads.
class TileLand {
  public:
    // A corridor of half width `half` along the segment from a to b; a tile takes the height of the
    // point of the segment nearest its centre.
    void Corridor(VECTOR a, VECTOR b, float half, uint32_t colour) {
        const float dx = b.x - a.x, dz = b.z - a.z;
        const float length2 = dx * dx + dz * dz;
        const float x0 = std::floor((std::fmin(a.x, b.x) - half) / kTile) * kTile;
        const float z0 = std::floor((std::fmin(a.z, b.z) - half) / kTile) * kTile;
        for (float x = x0; x < std::fmax(a.x, b.x) + half; x += kTile)
            for (float z = z0; z < std::fmax(a.z, b.z) + half; z += kTile) {
                const float cx = x + kTile * 0.5f, cz = z + kTile * 0.5f;
                float t = length2 > 0.0f ? ((cx - a.x) * dx + (cz - a.z) * dz) / length2 : 0.0f;
                t = t < 0.0f ? 0.0f : t > 1.0f ? 1.0f : t;
                const float ex = cx - (a.x + t * dx), ez = cz - (a.z + t * dz);
                if (ex * ex + ez * ez > half * half) continue;
                Add(x, z, a.y + t * (b.y - a.y), colour);
            }
    }
    // A square pad of tiles about the point, at its height.
    void Pad(VECTOR at, float half, uint32_t colour) {
        const float x0 = std::floor((at.x - half) / kTile) * kTile;
        const float z0 = std::floor((at.z - half) / kTile) * kTile;
        for (float x = x0; x < at.x + half; x += kTile)
            for (float z = z0; z < at.z + half; z += kTile)
                Add(x, z, at.y, colour);
    }
    // Leaves the grid's column of tiles at [x, x + kTile) empty, for every corridor and pad added later
    // (only its tiles within [z0, z1) when a band is given).
    void Gap(float x, float z0 = -kNoBand, float z1 = kNoBand) {
        gaps_.push_back({static_cast<int32_t>(std::lround(x / kTile)), 0.0f, z0, z1});
    }
    // Sets the grid's column of tiles at [x, x + kTile) `dy` off its course's height, for every corridor
    // and pad added later (only its tiles within [z0, z1) when a band is given).
    void Shift(float x, float dy, float z0 = -kNoBand, float z1 = kNoBand) {
        shifts_.push_back({static_cast<int32_t>(std::lround(x / kTile)), dy, z0, z1});
    }
    // A rectangle outside the grid (its own entry); returns its index.
    size_t Rect(float x0, float z0, float x1, float z1, float y, uint32_t colour,
                uint32_t attributes = kGround) {
        rects_.push_back(LandRect{x0, z0, x1, z1, y, colour, attributes});
        return rects_.size() - 1;
    }
    // A fence `height` high standing at height y on the line from (ax, az) to (bx, bz), drawn and solid
    // from both sides, in pieces within the land probes' reach.
    void Fence(float ax, float az, float bx, float bz, float y, float height) {
        const int32_t pieces = static_cast<int32_t>(std::ceil(std::hypot(bx - ax, bz - az) / kTile));
        for (int32_t i = 0; i < pieces; ++i) {
            const float t0 = float(i) / float(pieces), t1 = float(i + 1) / float(pieces);
            const VECTOR p{ax + (bx - ax) * t0, y, az + (bz - az) * t0};
            const VECTOR q{ax + (bx - ax) * t1, y, az + (bz - az) * t1};
            const VECTOR pt{p.x, y + height, p.z}, qt{q.x, y + height, q.z};
            // A wall stops a player only from its front: one face each way.
            fences_.push_back(LandCorners{{pt, qt, p, q}, kFenceColour, kGround});
            fences_.push_back(LandCorners{{qt, pt, q, p}, kFenceColour, kGround});
        }
    }
    // The same round the rectangle (x0, z0)-(x1, z1).
    void FenceRound(float x0, float z0, float x1, float z1, float y, float height) {
        Fence(x0, z0, x1, z0, y, height);
        Fence(x1, z0, x1, z1, y, height);
        Fence(x1, z1, x0, z1, y, height);
        Fence(x0, z1, x0, z0, y, height);
    }
    LANDTABLE* Build() const {
        LANDTABLE* land = BuildRectLand(rects_.data(), static_cast<int32_t>(rects_.size()),
                                        kThimbrayObjectArchive, kThimbrayLandTextures);
        if (land == nullptr || fences_.empty()) return land;
        const LANDTABLE* more = BuildQuadLand(fences_.data(), static_cast<int32_t>(fences_.size()),
                                              kThimbrayObjectArchive, kThimbrayLandTextures);
        if (more == nullptr) return land;
        auto* entries = new LANDENTRY[static_cast<size_t>(land->entryCount + more->entryCount)];
        for (int32_t i = 0; i < land->entryCount; ++i)
            entries[i] = land->entries[i];
        for (int32_t i = 0; i < more->entryCount; ++i)
            entries[land->entryCount + i] = more->entries[i];
        land->entries = entries;
        land->entryCount = static_cast<int16_t>(land->entryCount + more->entryCount);
        return land;
    }
    // The rectangle a pad about `at` covers on the grid.
    static void PadBounds(VECTOR at, float half, float* x0, float* z0, float* x1, float* z1) {
        *x0 = std::floor((at.x - half) / kTile) * kTile;
        *z0 = std::floor((at.z - half) / kTile) * kTile;
        *x1 = *x0 + std::ceil((at.x + half - *x0) / kTile) * kTile;
        *z1 = *z0 + std::ceil((at.z + half - *z0) / kTile) * kTile;
    }

  private:
    void Add(float x, float z, float y, uint32_t colour) {
        // Courses may pass over one another: a cell is taken once per height.
        const int32_t column = static_cast<int32_t>(std::lround(x / kTile));
        for (const ColumnChange& g : gaps_)
            if (g.Takes(column, z)) return;
        for (const ColumnChange& s : shifts_)
            if (s.Takes(column, z)) y += s.dy;
        const Key key{column, static_cast<int32_t>(std::lround(z / kTile)),
                      static_cast<int32_t>(std::lround(y))};
        if (!used_.insert(key).second) return;
        rects_.push_back(LandRect{x, z, x + kTile, z + kTile, y, colour, kGround});
    }
    using Key = std::tuple<int32_t, int32_t, int32_t>;
    std::set<Key> used_;
    struct ColumnChange {
        int32_t column;
        float dy;
        float z0, z1;
        bool Takes(int32_t c, float z) const { return c == column && z >= z0 && z < z1; }
    };
    std::vector<ColumnChange> gaps_;
    std::vector<ColumnChange> shifts_;
    std::vector<LandRect> rects_;
    std::vector<LandCorners> fences_;
};

VECTOR Along(VECTOR p, float dx) {
    return VECTOR{p.x + dx, p.y, p.z};
}
VECTOR Ahead(VECTOR p, float d) {
    return VECTOR{p.x + kThimbrayForward.x * d, p.y, p.z + kThimbrayForward.z * d};
}

LANDTABLE* BuildAct(int32_t act) {
    TileLand land;
    land.Pad(kThimbrayQ408Starts[act], kPadHalf, kLedgeColour);
    if (act == 0 || act == 2) {
        float x0, z0, x1, z1;
        TileLand::PadBounds(kThimbrayQ408Starts[act], kPadHalf, &x0, &z0, &x1, &z1);
        land.FenceRound(x0, z0, x1, z1, kThimbrayQ408Starts[act].y, kPadFenceHeight);
    }
    switch (act) {
    case 0: {
        land.Gap(kThimbrayHangingGapX);
        land.Gap(kThimbrayBreakingGapX);
        // The breaking bridge's deck falls toward its far end: the bank it comes down on lies lower.
        land.Shift(kThimbrayBreakingGapX + kTile, -kThimbrayBreakingBankDrop);
        // The spur on from the bend along +x: the long breaking bridge's gap, then, past its slopes, the
        // lower bank with the target bridge's gap across it; the leg to the whirlwind's end point keeps
        // clear of the spur's band.
        const float z0 = kThimbrayValleyBend.z - kValleyHalfWidth,
                    z1 = kThimbrayValleyBend.z + kValleyHalfWidth;
        for (int32_t i = 0; i < kThimbrayLongGapColumns; ++i)
            land.Gap(kThimbrayLongGapX + kTile * float(i), z0, z1);
        for (float x = kThimbrayLongGapX + kTile * float(kThimbrayLongGapColumns);
             x < kThimbraySpurEndX + kValleyHalfWidth; x += kTile)
            land.Shift(x, -kThimbraySpurBankDrop, z0, z1);
        land.Gap(kThimbrayTargetGapX, z0, z1);
        land.Corridor(Along(kThimbrayStartAct0, -kBehindStart), kThimbrayValleyBend, kValleyHalfWidth,
                      kGrassColour);
        const float bx = kValleyEnd.x - kThimbrayValleyBend.x, bz = kValleyEnd.z - kThimbrayValleyBend.z;
        const float k = 1.0f + kBeyondEnd / std::sqrt(bx * bx + bz * bz);
        const VECTOR beyond{kThimbrayValleyBend.x + bx * k, kValleyEnd.y, kThimbrayValleyBend.z + bz * k};
        land.Corridor(kThimbrayValleyBend, beyond, kValleyHalfWidth, kPathColour);
        land.Corridor(kThimbrayStartAct0, Ahead(kThimbrayStartAct0, kThimbrayForwardArm), kValleyHalfWidth,
                      kGrassColour);
        land.Corridor(kThimbrayValleyBend, {kThimbraySpurEndX, kThimbrayValleyBend.y, kThimbrayValleyBend.z},
                      kValleyHalfWidth, kPathColour);
        // The long breaking bridge's two slopes are its own collision; steps drawn just under them (not
        // solid) show the way down they give once the deck has gone.
        for (const SlopeStep& step : kSlopeSteps) {
            const float x = kThimbrayLongGapX - kThimbrayBridgeOverlap;
            land.Rect(x + step.from, kThimbrayValleyBend.z - kSlopeHalfWidth, x + step.to,
                      kThimbrayValleyBend.z + kSlopeHalfWidth, kThimbrayValleyBend.y + step.y, kLedgeColour,
                      kLandDrawn);
        }
        return land.Build();
    }
    case 1:
        land.Pad(kThimbrayStartAct1, kPadHalf, kLedgeColour);
        return land.Build();
    case 2: {
        land.Corridor(Ahead(kThimbrayStartAct2, -kBehindStart),
                      Ahead(kThimbrayStartAct2, kThimbrayAct2Run + kBeyondEnd), kCourseHalfWidth,
                      kGrassColour);
        land.Corridor(Ahead(kThimbrayKipoStartAct2, -kBehindStart),
                      Ahead(kThimbrayKipoStartAct2, kThimbrayAct2Run + kBeyondEnd), kCourseHalfWidth,
                      kPathColour);
        // Each course ends at its gem in a funnel of fences: along its sides from back past the streams'
        // reach, then in to a point just past the gem. A runner who comes in off the course's line slides
        // along the funnel into its point, over the gem, instead of running on off the course's end.
        for (const VECTOR& start : {kThimbrayStartAct2, kThimbrayKipoStartAct2}) {
            const VECTOR back = Ahead(start, kThimbrayAct2Run - kFunnelSides);
            const VECTOR mouth = Ahead(start, kThimbrayAct2Run - kFunnelMouth);
            const VECTOR point = Ahead(start, kThimbrayAct2Run + kFunnelPoint);
            // Within the tiles' jagged edge: every point this near the course's line has ground.
            const float across = kCourseHalfWidth - kTile * 0.71f;
            const float sx = -kThimbrayForward.z * across, sz = kThimbrayForward.x * across;
            for (const float side : {-1.0f, 1.0f}) {
                const float mx = mouth.x + sx * side, mz = mouth.z + sz * side;
                land.Fence(back.x + sx * side, back.z + sz * side, mx, mz, start.y, kPadFenceHeight);
                land.Fence(mx, mz, point.x, point.z, start.y, kPadFenceHeight);
            }
        }
        const size_t a = land.Rect(kGroupPoint.x - 400.0f, kGroupPoint.z - 100.0f, kGroupPoint.x - 200.0f,
                                   kGroupPoint.z + 100.0f, kGroupPoint.y, kLedgeColour);
        const size_t b = land.Rect(kGroupPoint.x + 200.0f, kGroupPoint.z - 100.0f, kGroupPoint.x + 400.0f,
                                   kGroupPoint.z + 100.0f, kGroupPoint.y, kLedgeColour);
        LANDTABLE* t = land.Build();
        t->entries[a].groupMask = 1;
        t->entries[b].groupMask = 2;
        return t;
    }
    default:
        return nullptr;
    }
}

// A funnel of horizontal rings from radius r0 at the bottom to r1 at `height`.
OBJECT* BuildFunnel(int32_t rings, float r0, float r1, float height, uint32_t colour) {
    OBJECT* root = new OBJECT{};
    root->scl = VECTOR{1.0f, 1.0f, 1.0f};
    OBJECT** link = &root->child;
    for (int32_t i = 0; i < rings; ++i) {
        const float f = rings > 1 ? static_cast<float>(i) / static_cast<float>(rings - 1) : 0.0f;
        const float r = r0 + (r1 - r0) * f;
        OBJECT* ring = BuildHoopObject(12, r, VECTOR{r * 0.27f, 4.0f, 6.0f}, colour);
        ring->pos = VECTOR{0.0f, height * f, 0.0f};
        ring->ang.x = 0x4000; // the hoop faces +z; laid flat
        *link = ring;
        link = &ring->sibling;
    }
    return root;
}

} // namespace

LANDTABLE* BuildThimbrayLand(int32_t act) {
    static LANDTABLE* acts[kThimbrayActs] = {};
    if (act < 0 || act >= kThimbrayActs) return nullptr;
    if (acts[act] == nullptr) acts[act] = BuildAct(act);
    return acts[act];
}

const ThimbrayArt& GetThimbrayArt() {
    static const ThimbrayArt art = [] {
        ThimbrayArt a{};
        // Act 0: a grey dome, a ring of hills and three banks of storm cloud.
        a.skyAct0[0] = BuildBoxObject({0.0f, 1500.0f, 0.0f}, {2400.0f, 20.0f, 2400.0f}, 0xFF6E6E74u);
        a.skyAct0[1] = BuildHoopObject(16, 2200.0f, {420.0f, 300.0f, 40.0f}, 0xFF4A5A40u);
        a.skyAct0[1]->ang.x = 0x4000;
        for (int32_t i = 2; i < kThimbraySkyAct0; ++i)
            a.skyAct0[i] = BuildBoxObject({static_cast<float>(i - 3) * 900.0f, 900.0f + 120.0f * i, 1500.0f},
                                          {500.0f, 60.0f, 200.0f}, 0xC0505058u);
        // Act 1: three layers of cloud in rings about the camera.
        for (int32_t i = 0; i < kThimbrayCloudLayers; ++i) {
            a.cloudLayers[i] =
                BuildHoopObject(8 + 2 * i, 900.0f + 400.0f * i, {160.0f, 90.0f, 30.0f}, 0xC0FFFFFFu);
            a.cloudLayers[i]->ang.x = 0x4000;
            a.cloudLayers[i]->pos.y = -200.0f - 150.0f * i;
        }
        // Act 2: an evening dome, a band of haze, the far ridge and a cloud bank.
        a.skyAct2[0] = BuildBoxObject({0.0f, 1500.0f, 0.0f}, {2400.0f, 20.0f, 2400.0f}, 0xFF4D5E78u);
        a.skyAct2[1] = BuildBoxObject({0.0f, 300.0f, 0.0f}, {2200.0f, 200.0f, 2200.0f}, 0x806A7890u);
        a.skyAct2[2] = BuildHoopObject(16, 2100.0f, {400.0f, 250.0f, 40.0f}, 0xFF3C4A5Au);
        a.skyAct2[2]->ang.x = 0x4000;
        a.skyAct2[3] = BuildBoxObject({800.0f, 1000.0f, -900.0f}, {700.0f, 80.0f, 300.0f}, 0xC0A0A8C0u);
        a.skyTexLists[0] = BuildTexList(kThimbraySkyArchives[0].name, kThimbraySkyArchives[0].textures);
        a.skyTexLists[1] = BuildTexList(kThimbraySkyArchives[1].name, kThimbraySkyArchives[1].textures);
        a.skyTexLists[2] = BuildTexList(kThimbraySkyArchives[2].name, kThimbraySkyArchives[2].textures);
        a.approachFunnel = BuildFunnel(8, 60.0f, 160.0f, 200.0f, 0xFF000000u);
        for (int32_t i = 0; i < 3; ++i)
            a.gems[i] = BuildBoxObject({0.0f, 8.0f, 0.0f}, {5.0f + i, 8.0f + i, 5.0f + i},
                                       i == 0   ? 0xFF40E0A0u
                                       : i == 1 ? 0xFF40A0E0u
                                                : 0xFFE0A040u);
        a.gemTexList = BuildTexList("NYRU_JQO", 1);
        a.gemShine[0] = BuildHoopObject(8, 10.0f, {2.0f, 0.5f, 0.5f}, 0x80FFFFFFu);
        a.gemShine[1] = BuildHoopObject(8, 14.0f, {1.5f, 0.4f, 0.4f}, 0x60FFFFE0u);
        // The whirlwind: three funnel layers, each wider at the top.
        for (int32_t i = 0; i < 3; ++i)
            a.whirlwindLayers[i] = BuildFunnel(10, 30.0f + 10.0f * i, 170.0f + 30.0f * i, 420.0f - 40.0f * i,
                                               i == 0 ? 0xE0706A64u : 0xA0807A72u);
        for (int32_t i = 0; i < kThimbrayCloudPieces; ++i)
            a.cloudPieces[i] =
                BuildBoxObject({0.0f, 0.0f, 0.0f}, {14.0f + i % 3 * 3.0f, 6.0f, 9.0f}, 0xC0787068u);
        for (int32_t i = 0; i < 3; ++i)
            a.stageDebris[i] = BuildBoxModel({2.0f + i, 1.0f + i * 0.5f, 3.0f}, 0xFF8A6A40u);
        a.commonDebris = BuildBoxModel({1.5f, 1.5f, 1.5f}, 0xFF707070u);
        for (int32_t i = 0; i < 4; ++i)
            a.huts[i] =
                BuildBoxObject({0.0f, 12.0f + 2.0f * i, 0.0f}, {14.0f + 3.0f * i, 12.0f + 2.0f * i, 12.0f},
                               i == 0 ? 0xFFB08850u : 0xFFA07848u);
        // The hut's pieces: walls, roof boards and posts in three rows.
        for (int32_t i = 0; i < kThimbrayHutPieces; ++i) {
            const float x = static_cast<float>(i % 6 - 3) * 5.0f, y = static_cast<float>(i / 6) * 8.0f + 3.0f;
            a.hutPieces[i] = {BuildBoxObject({0.0f, 0.0f, 0.0f}, {3.0f, 2.0f + i % 2, 0.6f}, 0xFFA07848u),
                              {x, y, 0.0f}};
        }
        a.rocks[0] = BuildBoxObject({0.0f, 9.0f, 0.0f}, {10.0f, 9.0f, 10.0f}, 0xFF706A62u);
        a.rocks[1] = BuildBoxObject({0.0f, 14.0f, 0.0f}, {16.0f, 14.0f, 14.0f}, 0xFF625C56u);
        for (int32_t i = 0; i < kThimbrayRockPieces; ++i)
            a.rockPieces[i] = {BuildBoxObject({0.0f, 0.0f, 0.0f}, {4.0f, 3.0f, 4.0f}, 0xFF706A62u),
                               {static_cast<float>(i - 2) * 5.0f, 4.0f + 3.0f * (i % 2), 0.0f}};
        // Leaves: thin plates in three greens and sizes.
        for (int32_t i = 0; i < kThimbrayLeaves; ++i)
            a.leaves[i] = BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.5f + 0.5f * i, 0.15f, 1.0f + 0.3f * i},
                                         i == 0   ? 0xFF6AA040u
                                         : i == 1 ? 0xFF8AB050u
                                                  : 0xFFA09040u);
        for (int32_t i = 0; i < kThimbraySpiralPieces; ++i)
            a.spiralPieces[i] =
                BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.2f + 0.2f * (i % 4), 0.15f, 0.9f}, 0xFF7AA848u);
        // The trampoline mushroom: a cap on a spring stem, on a base.
        a.trampolineSprings[0] = BuildBoxObject({0.0f, 10.0f, 0.0f}, {20.0f, 4.0f, 20.0f}, 0xFFD05040u);
        a.trampolineSprings[1] = BuildBoxObject({0.0f, 10.0f, 0.0f}, {20.0f, 3.0f, 20.0f}, 0xFFE06050u);
        a.trampolineBase = BuildBoxObject({0.0f, 3.0f, 0.0f}, {8.0f, 3.0f, 8.0f}, 0xFFE0D8C0u);
        a.ball = BuildBoxObject({0.0f, 0.0f, 0.0f}, {6.0f, 6.0f, 6.0f}, 0xFFE0C040u);
        a.vane[0] = BuildBoxObject({0.0f, 25.0f, 0.0f}, {2.0f, 25.0f, 2.0f}, 0xFF806040u);
        a.vane[1] = BuildBoxObject({0.0f, 52.0f, 0.0f}, {14.0f, 4.0f, 1.0f}, 0xFFB0B0B0u);
        a.vane[2] = BuildBoxObject({0.0f, 46.0f, 0.0f}, {1.0f, 8.0f, 1.0f}, 0xFFE0E0E0u);
        const VECTOR turnerSizes[4] = {
            {20.0f, 12.0f, 2.0f}, {30.0f, 4.0f, 2.0f}, {3.0f, 28.0f, 3.0f}, {75.0f, 5.0f, 75.0f}};
        for (int32_t i = 0; i < 4; ++i) {
            a.turners[i] = BuildBoxObject({0.0f, 2.0f, 0.0f}, {3.0f, 2.0f, 3.0f}, 0xFF806A50u);
            a.turners[i]->child = BuildBoxObject({0.0f, 0.0f, 0.0f}, turnerSizes[i], 0xFFC0A070u);
            a.turners[i]->child->pos = {i == 0 ? 17.0f : 0.0f, 4.0f, 0.0f};
        }
        a.twinTurner[0] = BuildBoxObject({0.0f, 2.0f, 0.0f}, {2.0f, 2.0f, 20.0f}, 0xFF806A50u);
        for (int32_t i = 1; i < 3; ++i) {
            a.twinTurner[i] = BuildBoxObject({0.0f, 30.0f, 0.0f}, {2.0f, 30.0f, 2.0f}, 0xFFC0A070u);
            a.twinTurner[i]->pos = {0.0f, 0.0f, i == 1 ? 17.75f : -17.75f};
        }
        a.gate[0] = BuildBoxObject({0.0f, 1.0f, 0.0f}, {4.0f, 1.0f, 28.0f}, 0xFF806A50u);
        for (int32_t i = 1; i < 3; ++i) {
            a.gate[i] = BuildBoxObject({0.0f, 32.0f, 0.0f}, {2.0f, 32.0f, 2.0f}, 0xFFC0A070u);
            a.gate[i]->pos = {0.0f, 0.0f, i == 1 ? 25.0f : -25.0f};
        }
        a.gate[3] = BuildBoxObject({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 22.0f}, 0xFFE0C080u);
        a.gate[3]->pos = {0.0f, 32.0f, 0.0f};
        a.tree = BuildAction(BuildFigure(6, 0xFF4A7A30u, 60.0f), BuildSwayMotion(6, 1, 60));
        a.sway = BuildAction(BuildFigure(4, 0xFF6A8A40u, 30.0f), BuildSwayMotion(4, 2, 40));
        a.dandelion[0] = BuildBoxObject({0.0f, 1.75f, 0.0f}, {0.2f, 1.75f, 0.2f}, 0xFF5A8A30u);
        a.dandelion[1] = BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.2f}, 0xFFF0F0F0u);
        a.dandelion[2] = BuildBoxObject({0.0f, 0.0f, 0.0f}, {0.15f, 0.4f, 0.15f}, 0xFFFFFFFFu);
        a.puffPlant[0] = BuildBoxObject({0.0f, 8.0f, 0.0f}, {0.6f, 8.0f, 0.6f}, 0xFF5A8A30u);
        a.puffPlant[1] = BuildBoxObject({0.0f, 0.0f, 0.0f}, {3.0f, 3.0f, 0.3f}, 0xFFF8F0E0u);
        a.eagle = BuildAction(BuildFigure(6, 0xFF604830u, 12.0f), BuildSwayMotion(6, 3, 40));
        a.flowers[0] = BuildBoxObject({0.0f, 4.0f, 0.0f}, {2.0f, 4.0f, 2.0f}, 0xFFE06080u);
        a.flowers[1] = BuildBoxObject({0.0f, 3.0f, 0.0f}, {2.5f, 3.0f, 2.5f}, 0xFFF0E050u);
        const VECTOR cubeSizes[3] = {{4.0f, 4.0f, 4.0f}, {9.0f, 5.0f, 5.0f}, {9.0f, 10.0f, 4.0f}};
        for (int32_t i = 0; i < 3; ++i)
            a.cubes[i] = BuildBoxObject({0.0f, cubeSizes[i].y + 1.0f, 0.0f}, cubeSizes[i], 0xFFB09878u);
        a.islet = BuildBoxObject({0.0f, -15.0f, 0.0f}, {27.0f, 15.0f, 23.0f}, 0xFF7C7468u);
        a.islet->child = BuildBoxObject({0.0f, -43.0f, 0.0f}, {8.0f, 12.0f, 8.0f}, 0xFF6A625Au);
        a.bigLand = BuildBoxObject({0.0f, -5.0f, 0.0f}, {150.0f, 5.0f, 150.0f}, 0xFF5E8A3Eu);
        a.stoneBridge = BuildBoxObject({0.0f, -4.0f, 0.0f}, {30.0f, 4.0f, 120.0f}, 0xFF7C7468u);
        a.panels[0] = BuildBoxObject({0.0f, 10.0f, 0.0f}, {36.0f, 15.0f, 5.0f}, 0xFF9A8A64u);
        a.panels[1] = BuildBoxObject({0.0f, 10.0f, 0.0f}, {13.0f, 12.0f, 5.0f}, 0xFF9A8A64u);
        a.grass = BuildBoxObject({0.0f, 2.0f, 0.0f}, {4.0f, 2.0f, 4.0f}, 0xFF4A8A30u);
        a.grass->child = BuildBoxObject({0.0f, 5.0f, 0.0f}, {1.0f, 3.0f, 1.0f}, 0xFF5A9A38u);
        a.stones[0] = BuildBoxObject({0.0f, 10.0f, 0.0f}, {8.0f, 10.0f, 8.0f}, 0xFF706A62u);
        a.stones[1] = BuildBoxObject({0.0f, 10.0f, 0.0f}, {8.0f, 9.0f, 8.0f}, 0xFF625C56u);
        a.fences[0] = BuildBoxObject({0.0f, 0.0f, 0.0f}, {2.0f, 12.5f, 2.0f}, 0xFF806A50u);
        a.fences[1] = BuildBoxObject({17.0f, 0.0f, 0.0f}, {20.0f, 12.0f, 2.0f}, 0xFF806A50u);
        return a;
    }();
    return art;
}

namespace {

// A path through the points: the lengths from the positions, every point upright.
struct WindPath {
    std::vector<PathPoint> points;
    PathRecord record{};
};

WindPath* BuildWindPath(const std::vector<VECTOR>& at, TaskFunc routine) {
    WindPath* p = new WindPath;
    float total = 0.0f;
    for (size_t i = 0; i < at.size(); ++i) {
        float length = 0.0f;
        if (i + 1 < at.size()) {
            const float dx = at[i + 1].x - at[i].x, dy = at[i + 1].y - at[i].y, dz = at[i + 1].z - at[i].z;
            length = std::sqrt(dx * dx + dy * dy + dz * dz);
        }
        p->points.push_back(PathPoint{0, 0, length, at[i]});
        total += length;
    }
    p->record =
        PathRecord{PathOpen, 0, static_cast<uint16_t>(p->points.size()), total, p->points.data(), routine};
    return p;
}

// A stream from `from` (a short level run-in, then rising one for one along `dir`) up past the top.
std::vector<VECTOR> RisingStream(VECTOR from, VECTOR dir, float top) {
    constexpr float kStep = 100.0f;
    std::vector<VECTOR> at{from, {from.x + dir.x * kStep, from.y, from.z + dir.z * kStep}};
    for (VECTOR p = at.back(); p.y < top;) {
        p = {p.x + dir.x * kStep, p.y + kStep, p.z + dir.z * kStep};
        at.push_back(p);
    }
    return at;
}

// A level stream of `count` points `step` apart along dir.
std::vector<VECTOR> LevelStream(VECTOR from, VECTOR dir, int32_t count, float step, float rise) {
    std::vector<VECTOR> at;
    for (int32_t i = 0; i < count; ++i)
        at.push_back({from.x + dir.x * step * i, from.y + rise * i, from.z + dir.z * step * i});
    return at;
}

} // namespace

const PathRecord* const* GetThimbrayActPaths(int32_t act) {
    static const PathRecord* const kNone[1] = {nullptr};
    static const PathRecord* acts[2][4] = {};
    if (act != 1 && act != 2) return kNone;
    const PathRecord** list = acts[act - 1];
    if (list[0] == nullptr) {
        const VECTOR side{0.70710678f, 0.0f, -0.70710678f}; // across the forward courses
        if (act == 1) {
            const VECTOR& s = kThimbrayStartAct1;
            const VECTOR from{s.x + kThimbrayForward.x * kThimbrayStreamAhead, s.y + 5.0f,
                              s.z + kThimbrayForward.z * kThimbrayStreamAhead};
            list[0] =
                &BuildWindPath(RisingStream(from, kThimbrayForward, kThimbrayStreamTop), WindStreamPathExec)
                     ->record;
            const VECTOR& q = kThimbrayQ408Starts[1];
            const VECTOR qFrom{q.x + side.x * 120.0f, q.y + 5.0f, q.z + side.z * 120.0f};
            list[1] =
                &BuildWindPath(RisingStream(qFrom, side, kThimbrayStreamTop), WindStreamPathExec)->record;
        } else {
            const VECTOR& s = kThimbrayStartAct2;
            const VECTOR a{s.x + kThimbrayForward.x * 500.0f + side.x * 160.0f, s.y + 5.0f,
                           s.z + kThimbrayForward.z * 500.0f + side.z * 160.0f};
            list[0] = &BuildWindPath(LevelStream(a, side, 8, 60.0f, 12.0f), WindStreamPathExec)->record;
            const VECTOR b{s.x + kThimbrayForward.x * 900.0f - side.x * 160.0f, s.y + 5.0f,
                           s.z + kThimbrayForward.z * 900.0f - side.z * 160.0f};
            list[1] =
                &BuildWindPath(LevelStream(b, {-side.x, 0.0f, -side.z}, 8, 60.0f, 12.0f), WindStreamPathExec)
                     ->record;
            const VECTOR ride{5281.0f, -6748.0f, 881.0f};
            list[2] =
                &BuildWindPath(LevelStream(ride, {0.0f, 0.0f, 1.0f}, 20, 50.0f, -20.0f), WindRidePathExec)
                     ->record;
        }
    }
    return list;
}
