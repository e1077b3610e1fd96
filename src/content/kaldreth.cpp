#include "content/kaldreth.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "vy/vy_basicmodel.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

constexpr uint32_t kGround = kLandSolid | kLandDrawn;
constexpr uint32_t kRockColour = 0xFFB09A90u;
constexpr uint32_t kAshColour = 0xFFC2B6AAu;
constexpr uint32_t kRimColour = 0xFFD09070u;
constexpr float kPiece = 100.0f;    // every quad stays within the land probes' reach
constexpr float kAcross = 60.0f;    // ramps are made of strips this wide
constexpr float kRampHalf = 120.0f; // half the width of every ramp
constexpr float kPadHalf = 200.0f;
constexpr float kCornerHalf = 150.0f;          // the flat landing at the ramps' corner
constexpr float kRimRun = 40.0f;               // the flat run from the second ramp onto the pieces
constexpr float kFenceHeight = 120.0f;         // the fences round open ground: over the highest jump
constexpr float kRailInset = 5.0f;             // ramp rails stand this far in from the ramp's sides
constexpr float kFencePiece = 10.0f;           // the pieces of a fence whose top follows a slope
constexpr uint32_t kFenceColour = 0xFFF0D8C8u; // light: the act's light leaves upright faces dark
constexpr float kArenaHalf = 300.0f;
// Act 2's floor under the gap reaches this far to either side of the ledges' middle.
constexpr float kGapFloorHalf = 700.0f;

// Group A's pieces stand in two rows of four, group B's in two rows of five, 40 apart.
constexpr VECTOR kPieceHalf{20.0f, 6.0f, 20.0f};
constexpr float kPieceStep = 40.0f;
constexpr VECTOR kGroupAFirst{-755.0f, kKaldrethPieceTop - 6.0f, -225.0f};
constexpr VECTOR kGroupBFirst{-650.0f, 1123.0f - 6.0f, -30.0f};

// Where the backgrounds stand, in their own space (see GetKaldrethArt).
constexpr VECTOR kAshPlainAt{-1500.0f, -1500.0f, -1000.0f};
constexpr VECTOR kConeAt{-1500.0f, 200.0f, -6000.0f};
constexpr VECTOR kConeHalf{1800.0f, 900.0f, 1800.0f};
constexpr VECTOR kSmokeHalf{300.0f, 2900.0f, 300.0f};
constexpr VECTOR kRidgeAt{-1500.0f, 0.0f, 4500.0f};
constexpr VECTOR kRidgeHalf{4000.0f, 300.0f, 200.0f};
constexpr uint32_t kRidgeColour = 0xFF4A3A34u;
// The smoky sky round all of it: four walls of three bands each, darker upward from the horizon's haze
// (a reddish smoke), and a lid, unlit. The walls stand outside the plain, the cone and the ridge.
constexpr float kSkyX0 = -9000.0f, kSkyX1 = 6000.0f, kSkyZ0 = -8500.0f, kSkyZ1 = 6500.0f;
constexpr float kSkyBands[4] = {-1600.0f, 800.0f, 3200.0f, 7500.0f};
constexpr uint32_t kSkyBandColours[3] = {0xFF8A6A74u, 0xFF5E4A5Eu, 0xFF3A2C42u};
constexpr float kSkyThickness = 20.0f;

// The far ridge and the sky as one model.
MODEL* BuildRidgeAndSky() {
    std::vector<ModelBlock> blocks;
    blocks.push_back(ModelBlock{{kRidgeAt.x, kRidgeAt.y - kRidgeHalf.y, kRidgeAt.z},
                                {kRidgeAt.x, kRidgeAt.y + kRidgeHalf.y, kRidgeAt.z},
                                kRidgeHalf.x,
                                kRidgeHalf.z,
                                kRidgeHalf.x,
                                kRidgeHalf.z,
                                kRidgeColour,
                                {1.0f, 0.0f, 0.0f}});
    const float cx = 0.5f * (kSkyX0 + kSkyX1), cz = 0.5f * (kSkyZ0 + kSkyZ1);
    const float hx = 0.5f * (kSkyX1 - kSkyX0), hz = 0.5f * (kSkyZ1 - kSkyZ0);
    for (int32_t band = 0; band < 3; ++band) {
        const float y0 = kSkyBands[band], y1 = kSkyBands[band + 1];
        const uint32_t c = kSkyBandColours[band];
        for (const float z : {kSkyZ0, kSkyZ1})
            blocks.push_back(ModelBlock{
                {cx, y0, z}, {cx, y1, z}, hx, kSkyThickness, hx, kSkyThickness, c, {1.0f, 0.0f, 0.0f}});
        for (const float x : {kSkyX0, kSkyX1})
            blocks.push_back(ModelBlock{
                {x, y0, cz}, {x, y1, cz}, hz, kSkyThickness, hz, kSkyThickness, c, {0.0f, 0.0f, 1.0f}});
    }
    const float top = kSkyBands[3];
    blocks.push_back(ModelBlock{{cx, top, cz},
                                {cx, top + kSkyThickness, cz},
                                hx,
                                hz,
                                hx,
                                hz,
                                kSkyBandColours[2],
                                {1.0f, 0.0f, 0.0f}});
    MODEL* model = BuildBlockModel(blocks.data(), blocks.size());
    for (uint16_t i = 0; i < model->materialCount; ++i)
        if (model->materials[i].diffuse != kRidgeColour) model->materials[i].attrFlags |= kMatNoLighting;
    return model;
}

class QuadLand {
  public:
    // A ramp of half width kRampHalf from a to b, in quads of at most kPiece along and kAcross across.
    void Ramp(VECTOR a, VECTOR b, uint32_t colour) { RampSpan(a, b, -kRampHalf, kRampHalf, colour); }
    // The part of a ramp from a to b between the side offsets s0 and s1 (left of the way is negative).
    void RampSpan(VECTOR a, VECTOR b, float from, float to, uint32_t colour) {
        const float dx = b.x - a.x, dz = b.z - a.z;
        const float length = std::sqrt(dx * dx + dz * dz);
        if (length <= 0.0f) return;
        const float sx = -dz / length, sz = dx / length; // the side direction
        const int32_t along = static_cast<int32_t>(std::ceil(length / kPiece));
        const int32_t across = static_cast<int32_t>(std::ceil((to - from) / kAcross - 0.01f));
        for (int32_t i = 0; i < along; ++i) {
            const float t0 = float(i) / float(along), t1 = float(i + 1) / float(along);
            const VECTOR p0{a.x + dx * t0, a.y + (b.y - a.y) * t0, a.z + dz * t0};
            const VECTOR p1{a.x + dx * t1, a.y + (b.y - a.y) * t1, a.z + dz * t1};
            for (int32_t j = 0; j < across; ++j) {
                const float s0 = from + kAcross * float(j), s1 = std::fmin(s0 + kAcross, to);
                quads_.push_back(LandCorners{{{p0.x + sx * s0, p0.y, p0.z + sz * s0},
                                              {p0.x + sx * s1, p0.y, p0.z + sz * s1},
                                              {p1.x + sx * s0, p1.y, p1.z + sz * s0},
                                              {p1.x + sx * s1, p1.y, p1.z + sz * s1}},
                                             colour,
                                             kGround});
            }
        }
    }
    // A flat square pad (corners in the order that turns the face's normal up) of the half size about the
    // point, in quads of kPiece.
    void Pad(VECTOR at, float half, uint32_t colour) {
        for (float x = at.x - half; x < at.x + half - 0.5f; x += kPiece)
            for (float z = at.z - half; z < at.z + half - 0.5f; z += kPiece) {
                const float x1 = std::fmin(x + kPiece, at.x + half), z1 = std::fmin(z + kPiece, at.z + half);
                quads_.push_back(LandCorners{
                    {{x, at.y, z1}, {x1, at.y, z1}, {x, at.y, z}, {x1, at.y, z}}, colour, kGround});
            }
    }
    // A flat rectangle from (x0, z0) to (x1, z1), in quads of kPiece.
    void Rect(float x0, float z0, float x1, float z1, float y, uint32_t colour) {
        for (float x = x0; x < x1 - 0.5f; x += kPiece)
            for (float z = z0; z < z1 - 0.5f; z += kPiece) {
                const float xe = std::fmin(x + kPiece, x1), ze = std::fmin(z + kPiece, z1);
                quads_.push_back(
                    LandCorners{{{x, y, ze}, {xe, y, ze}, {x, y, z}, {xe, y, z}}, colour, kGround});
            }
    }
    // The same rectangle facing down (a ceiling).
    void Ceiling(float x0, float z0, float x1, float z1, float y, uint32_t colour) {
        for (float x = x0; x < x1 - 0.5f; x += kPiece)
            for (float z = z0; z < z1 - 0.5f; z += kPiece) {
                const float xe = std::fmin(x + kPiece, x1), ze = std::fmin(z + kPiece, z1);
                quads_.push_back(
                    LandCorners{{{x, y, z}, {xe, y, z}, {x, y, ze}, {xe, y, ze}}, colour, kGround});
            }
    }
    // A solid fence standing on the line from a to b (its foot following their heights), kFenceHeight
    // high, facing the left of that way (a wall stops the player only from its front), in pieces of at
    // most kPiece along and up.
    void Fence(VECTOR a, VECTOR b, uint32_t colour, float height = kFenceHeight) {
        const float length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.z - a.z) * (b.z - a.z));
        const int32_t along = static_cast<int32_t>(std::ceil(length / kPiece - 0.01f));
        const int32_t up = static_cast<int32_t>(std::ceil(height / kPiece - 0.01f));
        for (int32_t i = 0; i < along; ++i) {
            const float t0 = float(i) / float(along), t1 = float(i + 1) / float(along);
            const VECTOR p{a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0, a.z + (b.z - a.z) * t0};
            const VECTOR q{a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1, a.z + (b.z - a.z) * t1};
            for (int32_t r = 0; r < up; ++r) {
                const float lo = height * float(r) / float(up);
                const float hi = height * float(r + 1) / float(up);
                quads_.push_back(LandCorners{
                    {{p.x, p.y + lo, p.z}, {q.x, q.y + lo, q.z}, {p.x, p.y + hi, p.z}, {q.x, q.y + hi, q.z}},
                    colour,
                    kGround});
            }
        }
    }
    // A fence on the flat line from a to b (at a's height) whose top at each point is topAt(point), in
    // short pieces so that it follows a slope above it; facing as Fence's.
    template <typename Top> void FenceTo(VECTOR a, VECTOR b, Top topAt, uint32_t colour) {
        const float length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.z - a.z) * (b.z - a.z));
        const int32_t along = static_cast<int32_t>(std::ceil(length / kFencePiece - 0.01f));
        for (int32_t i = 0; i < along; ++i) {
            const float t0 = float(i) / float(along), t1 = float(i + 1) / float(along);
            const VECTOR p{a.x + (b.x - a.x) * t0, a.y, a.z + (b.z - a.z) * t0};
            const VECTOR q{a.x + (b.x - a.x) * t1, a.y, a.z + (b.z - a.z) * t1};
            quads_.push_back(
                LandCorners{{p, q, {p.x, topAt(p), p.z}, {q.x, topAt(q), q.z}}, colour, kGround});
        }
    }
    // Fences along the points in turn, facing the left of the way.
    void FenceLine(std::initializer_list<VECTOR> points, uint32_t colour) {
        const VECTOR* previous = nullptr;
        for (const VECTOR& p : points) {
            if (previous != nullptr) Fence(*previous, p, colour);
            previous = &p;
        }
    }
    LANDTABLE* Build() const {
        return BuildQuadLand(quads_.data(), static_cast<int32_t>(quads_.size()), kKaldrethLandArchive,
                             kKaldrethLandTextures);
    }

  private:
    std::vector<LandCorners> quads_;
};

// The horizontal unit direction from a to b, and the point d along it from p at p's height.
VECTOR Toward(VECTOR a, VECTOR b) {
    const float dx = b.x - a.x, dz = b.z - a.z, l = std::sqrt(dx * dx + dz * dz);
    return l > 0.0f ? VECTOR{dx / l, 0.0f, dz / l} : VECTOR{1.0f, 0.0f, 0.0f};
}
VECTOR Along(VECTOR p, VECTOR dir, float d) {
    return VECTOR{p.x + dir.x * d, p.y, p.z + dir.z * d};
}
float Horizontal(VECTOR a, VECTOR b) {
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.z - a.z) * (b.z - a.z));
}

} // namespace

VECTOR KaldrethFirstRampDirection() {
    return Toward(kKaldrethStartAct0, kKaldrethRampCorner);
}

VECTOR KaldrethBridgeNearEnd() {
    return Along(kKaldrethRampCorner, KaldrethFirstRampDirection(), -kKaldrethBridgeGapFrom);
}

namespace {

LANDTABLE* BuildAct(int32_t act) {
    QuadLand land;
    switch (act) {
    case 0: {
        // The ramps meet at the corner on a flat landing laid along the first ramp, and the second ramp
        // ends in a flat run onto group A's pieces, so that every join is level.
        land.Pad(kKaldrethStartAct0, kPadHalf, kAshColour);
        const VECTOR in = Toward(kKaldrethStartAct0, kKaldrethRampCorner);
        const VECTOR out = Toward(kKaldrethRampCorner, kKaldrethRimEnd);
        const VECTOR landingFrom = Along(kKaldrethRampCorner, in, -kCornerHalf);
        land.Ramp(kKaldrethStartAct0, landingFrom, kAshColour);
        // The corner landing with the bridge's gap: solid sides along the gap, and below its middle a
        // dip that falls from both ends, so that a player who drops off the deck walks out again.
        const VECTOR gapNear = KaldrethBridgeNearEnd();
        const VECTOR gapFar = Along(gapNear, in, kKaldrethBridgeGap);
        const VECTOR gapMid = Along(gapNear, in, kKaldrethBridgeGap * 0.5f);
        const VECTOR dip{gapMid.x, gapMid.y - kKaldrethBridgeDip, gapMid.z};
        const float hole = kKaldrethBridgeHole * 0.5f;
        land.Ramp(landingFrom, gapNear, kRockColour);
        land.RampSpan(gapNear, gapFar, -kRampHalf, -hole, kRockColour);
        land.RampSpan(gapNear, gapFar, hole, kRampHalf, kRockColour);
        land.RampSpan(gapNear, dip, -hole, hole, kAshColour);
        land.RampSpan(dip, gapFar, -hole, hole, kAshColour);
        land.Ramp(gapFar, Along(kKaldrethRampCorner, in, kCornerHalf), kRockColour);
        // The cave leg off the pad's east edge.
        land.Rect(kKaldrethCaveX0, kKaldrethCaveZ0, kKaldrethCaveX1, kKaldrethCaveZ1, kKaldrethStartAct0.y,
                  kAshColour);
        land.Ceiling(kKaldrethCaveX0, kKaldrethCaveZ0, kKaldrethCaveX1, kKaldrethCaveZ1,
                     kKaldrethStartAct0.y + kKaldrethCaveHeight, kRockColour);
        // A fence round the start pad, open where the first ramp leaves it across its south and east
        // edges and at the cave's mouth.
        {
            const VECTOR& s = kKaldrethStartAct0;
            const float x0 = s.x - kPadHalf, x1 = s.x + kPadHalf, z0 = s.z - kPadHalf, z1 = s.z + kPadHalf;
            // Where the ramp's sides leave the pad: its west side across the south edge, its east side
            // across the east edge.
            const VECTOR west{s.x + in.z * kRampHalf, 0.0f, s.z - in.x * kRampHalf};
            const VECTOR east{s.x - in.z * kRampHalf, 0.0f, s.z + in.x * kRampHalf};
            const float southOpen = west.x + (z0 - west.z) * in.x / in.z;
            const float eastOpen = east.z + (x1 - east.x) * in.z / in.x;
            const float y = s.y;
            land.FenceLine(
                {{x1, y, kKaldrethCaveZ1}, {x1, y, z1}, {x0, y, z1}, {x0, y, z0}, {southOpen, y, z0}},
                kFenceColour);
            land.FenceLine({{x1, y, eastOpen}, {x1, y, kKaldrethCaveZ0}}, kFenceColour);
            // Rails along both sides of the first ramp, from where each side leaves the pad up to the
            // corner landing: the ramp climbs high over open ground, and a runner drifting across it
            // went over its side.
            const VECTOR side{-in.z, 0.0f, in.x};
            const float rise = landingFrom.y - s.y, run = Horizontal(s, landingFrom);
            auto onRamp = [&](float along, float offset) {
                return VECTOR{s.x + in.x * along + side.x * offset, s.y + rise * along / run,
                              s.z + in.z * along + side.z * offset};
            };
            auto leavesPad = [&](float offset) {
                const float px = s.x + side.x * offset, pz = s.z + side.z * offset;
                return std::fmin((x1 - px) / in.x, (z0 - pz) / in.z);
            };
            const float rail = kRampHalf - kRailInset;
            land.Fence(onRamp(leavesPad(-rail), -rail), onRamp(run, -rail), kFenceColour);
            land.Fence(onRamp(run, rail), onRamp(leavesPad(rail), rail), kFenceColour);
            // And round the corner landing. The second ramp leaves it across its -side edge, rising from
            // the corner, so there the rail reaches only up to the ramp's underside: a runner on the
            // landing does not walk out under the ramp, and one on the ramp passes over the rail.
            const VECTOR& c = kKaldrethRampCorner;
            const float climb = (kKaldrethRimEnd.y - c.y) / Horizontal(c, kKaldrethRimEnd);
            const VECTOR outSide{-out.z, 0.0f, out.x};
            auto railTop = [&](VECTOR p) {
                const float dx = p.x - c.x, dz = p.z - c.z;
                const float a = dx * out.x + dz * out.z, w = dx * outSide.x + dz * outSide.z;
                const float full = c.y + kFenceHeight;
                if (a < 0.0f || std::fabs(w) > kRampHalf) return full;
                return std::fmin(full, c.y + climb * a);
            };
            auto onLanding = [&](float along, float offset) {
                return VECTOR{c.x + in.x * along + side.x * offset, c.y,
                              c.z + in.z * along + side.z * offset};
            };
            const float end = kCornerHalf - kRailInset;
            land.FenceTo(onLanding(-kCornerHalf, -rail), onLanding(kCornerHalf, -rail), railTop,
                         kFenceColour);
            land.FenceLine({onLanding(end, -rail), onLanding(end, rail), onLanding(-kCornerHalf, rail)},
                           kFenceColour);
        }
        land.Ramp(kKaldrethRampCorner, kKaldrethRimEnd, kRimColour);
        land.Ramp(kKaldrethRimEnd, Along(kKaldrethRimEnd, out, kRimRun), kRimColour);
        land.Pad(kKaldrethLandingA, 300.0f, kRockColour);
        land.Ramp({kKaldrethLandingA.x - 250.0f, kKaldrethLandingA.y, kKaldrethLandingA.z - 150.0f},
                  kKaldrethChangePoint, kAshColour);
        land.Pad(kKaldrethChangePoint, kPadHalf, kRockColour);
        return land.Build();
    }
    case 1: {
        const VECTOR& s = kKaldrethStartAct1;
        const float runX0 = s.x - 150.0f, runX1 = s.x + 150.0f, runZ0 = kKaldrethReleaseBox.z - 150.0f;
        land.Pad(s, kPadHalf, kRockColour);
        land.Rect(runX0, runZ0, runX1, s.z, s.y, kAshColour);
        land.Pad(kKaldrethKipoStart, kPadHalf, kRockColour);
        // Character 6 runs down from the start's west edge to its arena.
        const VECTOR top{s.x - kPadHalf, s.y, s.z};
        const VECTOR foot{kKaldrethArena.x + 250.0f, kKaldrethArenaFloor, kKaldrethArena.z};
        land.Ramp(top, foot, kAshColour);
        const VECTOR& a = kKaldrethArena;
        land.Pad({a.x, kKaldrethArenaFloor, a.z}, kArenaHalf, kRimColour);
        // The lava lake lies far below all of it: fences round the start pad, the run to the release box,
        // the ramp's sides and the arena, open only where the ramp leaves the pad and meets the arena.
        const VECTOR in = Toward(top, foot);
        const VECTOR side{in.z * kRampHalf, 0.0f, -in.x * kRampHalf}; // toward the ramp's north side
        const float arenaEast = a.x + kArenaHalf;
        const float toArena = (arenaEast - top.x) / in.x; // along the ramp to the arena's east edge
        const VECTOR arenaIn{top.x + in.x * toArena,
                             top.y + (foot.y - top.y) * toArena / Horizontal(top, foot),
                             top.z + in.z * toArena};
        const VECTOR topNorth{top.x + side.x, top.y, top.z + side.z};
        const VECTOR topSouth{top.x - side.x, top.y, top.z - side.z};
        const VECTOR footNorth{arenaIn.x + side.x, arenaIn.y, arenaIn.z + side.z};
        const VECTOR footSouth{arenaIn.x - side.x, arenaIn.y, arenaIn.z - side.z};
        const float y = s.y, fy = kKaldrethArenaFloor;
        land.FenceLine({{top.x, y, topSouth.z},
                        {top.x, y, s.z - kPadHalf},
                        {runX0, y, s.z - kPadHalf},
                        {runX0, y, runZ0},
                        {runX1, y, runZ0},
                        {runX1, y, s.z - kPadHalf},
                        {s.x + kPadHalf, y, s.z - kPadHalf},
                        {s.x + kPadHalf, y, s.z + kPadHalf},
                        {top.x, y, s.z + kPadHalf},
                        {top.x, y, topNorth.z}},
                       kFenceColour);
        land.FenceLine({topNorth, footNorth}, kFenceColour);
        land.FenceLine({footSouth, topSouth}, kFenceColour);
        land.FenceLine({{arenaEast, fy, footNorth.z},
                        {arenaEast, fy, a.z + kArenaHalf},
                        {a.x - kArenaHalf, fy, a.z + kArenaHalf},
                        {a.x - kArenaHalf, fy, a.z - kArenaHalf},
                        {arenaEast, fy, a.z - kArenaHalf},
                        {arenaEast, fy, footSouth.z}},
                       kFenceColour);
        return land.Build();
    }
    case 2: {
        const VECTOR& s = kKaldrethStartAct2;
        land.Rect(s.x - kKaldrethGapStart, s.z - 150.0f, s.x + 200.0f, s.z + 150.0f, s.y, kRockColour);
        land.Rect(s.x - kKaldrethGapEnd - 500.0f, s.z - 150.0f, s.x - kKaldrethGapEnd, s.z + 150.0f, s.y,
                  kRockColour);
        land.Rect(s.x - kKaldrethGapEnd, s.z - 300.0f, s.x - kKaldrethGapStart, s.z + 300.0f,
                  kKaldrethAct2Floor, kAshColour);
        land.Rect(s.x - kKaldrethGapEnd, s.z + kKaldrethWalkZ0, s.x - kKaldrethGapStart,
                  s.z + kKaldrethWalkZ1, s.y, kRimColour);
        // Fences along the ledges' and the walkway's outer sides; the ledges stay open to the gap and the
        // far ledge's end to the extra ground beyond it. Under the gap the floor reaches out past the
        // ledges' sides far enough to catch a player who drops off either edge, and a fence runs round it.
        const float x0 = s.x - kKaldrethGapStart, x1 = s.x + 200.0f, z0 = s.z - 150.0f, z1 = s.z + 150.0f;
        const float f0 = s.x - kKaldrethGapEnd - 500.0f, f1 = s.x - kKaldrethGapEnd;
        land.FenceLine({{x0, s.y, z0}, {x1, s.y, z0}, {x1, s.y, z1}, {x0, s.y, z1}}, kFenceColour);
        land.FenceLine({{x0, s.y, z1}, {f1, s.y, z1}, {f0, s.y, z1}}, kFenceColour);
        land.FenceLine({{f0, s.y, z0}, {f1, s.y, z0}}, kFenceColour);
        const float low = kKaldrethAct2Floor, w0 = s.z - kGapFloorHalf, w1 = s.z + kGapFloorHalf;
        land.Rect(f1, w0, x0, s.z - 300.0f, low, kAshColour);
        land.Rect(f1, s.z + 300.0f, x0, w1, low, kAshColour);
        land.FenceLine({{f1, low, w0}, {x0, low, w0}, {x0, low, w1}, {f1, low, w1}, {f1, low, w0}},
                       kFenceColour);
        return land.Build();
    }
    default:
        return nullptr;
    }
}

// A flat quad model of the given half size with four texture coordinates (the cloud sheet).
OBJECT* BuildSheet(float half, float y, uint32_t colour) {
    const LandRect rect{-half, -half, half, half, y, colour, 0};
    LANDTABLE* t = BuildRectLand(&rect, 1, kKaldrethLandArchive, kKaldrethLandTextures);
    return t->entries[0].object;
}

EruptionRock RingRock(int32_t i, float radius, float size) {
    const float a = 6.2831853f * float(i) / float(kEruptionRingRocks);
    return EruptionRock{{radius * std::cos(a), 0.0f, radius * std::sin(a)},
                        0,
                        i * 0x3333,
                        0x400 * (i % 3),
                        {size, size * 0.8f, size}};
}

} // namespace

LANDTABLE* BuildKaldrethLand(int32_t act) {
    static LANDTABLE* acts[kKaldrethActs] = {};
    if (act < 0 || act >= kKaldrethActs) return nullptr;
    if (acts[act] == nullptr) acts[act] = BuildAct(act);
    return acts[act];
}

const KaldrethArt& GetKaldrethArt() {
    static const KaldrethArt art = [] {
        KaldrethArt a{};
        // The ash plain, the volcano's cone, its smoke column and the far ridge under the sky. They stand
        // round the courses, never over them: the far faces of a background that held a course would hide it.
        // Act 1 draws them moved by (-500, 700, 3000) and scaled 0.9, act 2 moved by (0, 100, 0) and
        // scaled 1.5, so in their own space every act's course, with room for the camera, lies within x
        // -4200..1150, y -1200..1450 and z -2850..1150. The plain comes first: it lies under every course,
        // and the stage's draw of the first background with its bounding sphere scaled about the origin keeps
        // it in view from anywhere on them.
        a.backgrounds[0] = BuildBoxModelAt(kAshPlainAt, {6000.0f, 10.0f, 6000.0f}, 0xFF2A2220u);
        a.backgrounds[1] = BuildBoxModelAt(kConeAt, kConeHalf, 0xFF3A2A26u);
        a.backgrounds[2] = BuildBoxModelAt({kConeAt.x, kConeAt.y + kConeHalf.y + kSmokeHalf.y, kConeAt.z},
                                           kSmokeHalf, 0xA0605858u);
        a.backgrounds[3] = BuildRidgeAndSky();
        a.cloud = BuildSheet(1000.0f, 0.0f, 0xC0A09090u);
        a.objectTexList = GetLinkedTexList(kKaldrethLandArchive);
        a.lavaTexList = GetLinkedTexList(kKaldrethLavaArchive);
        a.lavaLake = BuildBoxObject({0.0f, -10.0f, 0.0f}, {2084.0f, 10.0f, 1830.0f}, 0xFFE05010u);
        a.lavaPool = BuildBoxModel({150.0f, 5.0f, 150.0f}, 0xFFE06010u);
        a.lavaField = BuildBoxModel({1200.0f, 10.0f, 720.0f}, 0xFFD04010u);
        for (int32_t i = 0; i < kCraterPiecesA; ++i)
            a.craterPiecesA[i] = BuildBoxObject({kGroupAFirst.x - kPieceStep * float(i % 4), kGroupAFirst.y,
                                                 kGroupAFirst.z + kPieceStep * float(i / 4)},
                                                kPieceHalf, kRockColour);
        a.craterPiecesA[kCraterPiecesA] = nullptr;
        a.craterTreeB = new OBJECT{};
        a.craterTreeB->scl = {1.0f, 1.0f, 1.0f};
        OBJECT** link = &a.craterTreeB->child;
        for (int32_t i = 0; i < kCraterPiecesB; ++i) {
            OBJECT* piece = BuildBoxObject({kGroupBFirst.x + kPieceStep * float(i % 5), kGroupBFirst.y,
                                            kGroupBFirst.z + kPieceStep * float(i / 5)},
                                           kPieceHalf, kRockColour);
            *link = piece;
            link = &piece->sibling;
        }
        a.rock = BuildBoxObject({0.0f, 0.0f, 0.0f}, {6.0f, 5.0f, 6.0f}, 0xFF3A3030u);
        a.eruptionRockA = BuildBoxModel({12.0f, 8.0f, 12.0f}, 0xFF4A3430u);
        a.eruptionRockB = BuildBoxModel({9.0f, 12.0f, 9.0f}, 0xFF5A3A30u);
        for (int32_t i = 0; i < kEruptionRingRocks; ++i) {
            a.ringA[i] = RingRock(i, 30.0f, 1.0f);
            a.ringB[i] = RingRock(i, 18.0f, 0.8f);
        }
        a.debris = BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0xFFE08020u);
        a.hammerBase = BuildBoxModel({20.0f, 40.0f, 20.0f}, 0xFF606060u);
        a.hammerArm = BuildBoxModel({6.0f, 6.0f, 60.0f}, 0xFF806040u);
        a.hammerShadow = BuildBoxModel({10.0f, 0.2f, 10.0f}, 0x80000000u);
        for (int32_t i = 0; i < 2; ++i)
            a.lidHalves[i] = BuildBoxObject({6.5f, -1.5f, 0.0f}, {6.5f, 3.0f, 11.5f}, 0xFF504038u);
        a.extraGround = new OBJECT{};
        a.extraGround->scl = {1.0f, 1.0f, 1.0f};
        a.extraGround->child =
            BuildBoxObject({kKaldrethStartAct2.x - kKaldrethExtraGroundFrom, kKaldrethStartAct2.y - 10.0f,
                            kKaldrethStartAct2.z},
                           {kKaldrethExtraGroundHalf, 10.0f, kKaldrethExtraGroundHalf}, kRockColour);
        return a;
    }();
    return art;
}
