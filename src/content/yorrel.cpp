#include "content/yorrel.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

constexpr uint32_t kGround = kLandSolid | kLandDrawn;
constexpr uint32_t kSnowColour = 0xFFF0F4FAu;
constexpr uint32_t kIceColour = 0xFFA8C8E0u;
constexpr uint32_t kRockColour = 0xFF6A7080u;
constexpr uint32_t kWaterColour = 0xA04878A8u;
constexpr float kPiece = 100.0f; // every quad stays within the land probes' reach
// Chutes are made of strips this wide: the quads and fence pieces about a player stay within the land
// gathering's count.
constexpr float kAcross = 100.0f;
constexpr float kFencePiece = 100.0f;
constexpr float kFenceFooting = 30.0f; // fences reach this far under the ground they stand on
constexpr float kFenceInset = 45.0f;   // a chute's fences stand this far inside its edges
constexpr float kFenceSecond = 25.0f;  // and their second ones this far further out
// The rails that keep a runner on the cave's corridor, its landing and ramp, and act 2's platform: this
// high, standing this far inside the edges.
constexpr float kRailHeight = 60.0f;
constexpr float kRailInset = 10.0f;
constexpr float kFunnelNeck = 20.0f, kFunnelBack = 25.0f; // the end pad's funnel about the end point
constexpr float kFenceMargin = 50.0f;   // the basin's and the end pad's ground reaches past their fences
constexpr float kFenceOverlap = 100.0f; // the line's fences begin this far back up the platform's chute
// Act 3's side ledges carry one of the size-class bits, which the level's land groups switch.
constexpr uint32_t kLedgeFlagNear = 0x20000000u, kLedgeFlagFar = 0x40000000u;

// The picture of the land drawn in one of the colours above.
uint32_t PictureOf(uint32_t colour) {
    return colour == kSnowColour   ? kYorrelSnowTexture
           : colour == kIceColour  ? kYorrelIceTexture
           : colour == kRockColour ? kYorrelRockTexture
                                   : 0u;
}

class QuadLand {
  public:
    // A flat rectangle from (x0, z0) to (x1, z1) at height y, in quads of kPiece (texture 0: the
    // colour's picture).
    void Rect(float x0, float z0, float x1, float z1, float y, uint32_t colour, uint32_t attributes = kGround,
              uint32_t group = 0, uint32_t texture = 0) {
        if (texture == 0) texture = PictureOf(colour);
        for (float x = x0; x < x1 - 0.5f; x += kPiece)
            for (float z = z0; z < z1 - 0.5f; z += kPiece) {
                const float xe = std::fmin(x + kPiece, x1), ze = std::fmin(z + kPiece, z1);
                quads_.push_back(LandCorners{
                    {{x, y, ze}, {xe, y, ze}, {x, y, z}, {xe, y, z}}, colour, attributes, texture, group});
            }
    }
    // A chute (or ramp) of the half width from a to b, in quads of at most kPiece along (measured in
    // three dimensions, so steep chutes keep their quads small) and kAcross across.
    void Chute(VECTOR a, VECTOR b, uint32_t colour, float halfWidth = kYorrelChuteHalf) {
        const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
        const float flat = std::sqrt(dx * dx + dz * dz);
        const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (flat <= 0.0f) return;
        const float sx = -dz / flat, sz = dx / flat;
        const int32_t along = static_cast<int32_t>(std::ceil(length / kPiece));
        const int32_t across = static_cast<int32_t>(std::ceil(2.0f * halfWidth / kAcross - 0.01f));
        for (int32_t i = 0; i < along; ++i) {
            const float t0 = float(i) / float(along), t1 = float(i + 1) / float(along);
            const VECTOR p0{a.x + dx * t0, a.y + dy * t0, a.z + dz * t0};
            const VECTOR p1{a.x + dx * t1, a.y + dy * t1, a.z + dz * t1};
            for (int32_t j = 0; j < across; ++j) {
                const float s0 = -halfWidth + kAcross * float(j), s1 = std::fmin(s0 + kAcross, halfWidth);
                quads_.push_back(LandCorners{{{p0.x + sx * s0, p0.y, p0.z + sz * s0},
                                              {p0.x + sx * s1, p0.y, p0.z + sz * s1},
                                              {p1.x + sx * s0, p1.y, p1.z + sz * s0},
                                              {p1.x + sx * s1, p1.y, p1.z + sz * s1}},
                                             colour,
                                             kGround,
                                             PictureOf(colour)});
            }
        }
    }
    // Calls put(p0, p1) for each piece, within the land probes' reach, of the line from a to b.
    template <typename Put> static void Segments(VECTOR a, VECTOR b, Put put) {
        const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
        const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
        const int32_t pieces = std::max(1, static_cast<int32_t>(std::ceil(length / kFencePiece)));
        for (int32_t i = 0; i < pieces; ++i) {
            const float t0 = float(i) / float(pieces), t1 = float(i + 1) / float(pieces);
            const VECTOR p0{a.x + dx * t0, a.y + dy * t0, a.z + dz * t0};
            const VECTOR p1{a.x + dx * t1, a.y + dy * t1, a.z + dz * t1};
            put(p0, p1);
        }
    }
    // An unseen fence kYorrelFenceHeight high standing on the ground from a to b (heights included), in
    // pieces within the land probes' reach.
    void Fence(VECTOR a, VECTOR b) {
        Segments(a, b, [this](VECTOR p0, VECTOR p1) {
            fences_.push_back(LandCorners{{{p0.x, p0.y - kFenceFooting, p0.z},
                                           {p1.x, p1.y - kFenceFooting, p1.z},
                                           {p0.x, p0.y + kYorrelFenceHeight, p0.z},
                                           {p1.x, p1.y + kYorrelFenceHeight, p1.z}},
                                          0xFF808080u,
                                          kLandSolid});
        });
    }
    // Fences along both sides of the chute from a to b of the half width, standing a little inside its
    // edges and each doubled a little further out: a body pressed along a sloping fence that slips
    // through the first still stands on the chute and meets the second.
    void ChuteFences(VECTOR a, VECTOR b, float halfWidth = kYorrelChuteHalf) {
        const float dx = b.x - a.x, dz = b.z - a.z;
        const float flat = std::sqrt(dx * dx + dz * dz);
        if (flat <= 0.0f) return;
        for (float w : {halfWidth - kFenceInset, halfWidth - kFenceInset + kFenceSecond}) {
            const float sx = -dz / flat * w, sz = dx / flat * w;
            for (float k : {-1.0f, 1.0f})
                Fence({a.x + sx * k, a.y, a.z + sz * k}, {b.x + sx * k, b.y, b.z + sz * k});
        }
    }
    // A rail kRailHeight high standing on the ground from a to b (heights included), drawn in the ice's
    // colour and stopping what comes at it from either side.
    void Rail(VECTOR a, VECTOR b) {
        Segments(a, b, [this](VECTOR p0, VECTOR p1) {
            fences_.push_back(LandCorners{{{p0.x, p0.y + kRailHeight, p0.z},
                                           {p1.x, p1.y + kRailHeight, p1.z},
                                           {p0.x, p0.y - kFenceFooting, p0.z},
                                           {p1.x, p1.y - kFenceFooting, p1.z}},
                                          kIceColour,
                                          kGround,
                                          PictureOf(kIceColour),
                                          0,
                                          true});
        });
    }
    void Pad(VECTOR at, float half, uint32_t colour) {
        Rect(at.x - half, at.z - half, at.x + half, at.z + half, at.y, colour);
    }
    LANDTABLE* Build() const {
        std::vector<LandCorners> all = quads_;
        all.insert(all.end(), fences_.begin(), fences_.end());
        LANDTABLE* table = BuildQuadLand(all.data(), static_cast<int32_t>(all.size()), kYorrelLandArchive,
                                         kYorrelLandTextures);
        // A fence stops what comes at it from either side.
        for (size_t i = quads_.size(); i < all.size(); ++i)
            table->entries[i].object->model->materials[0].attrFlags |= kLandDoubleSided;
        return table;
    }

  private:
    std::vector<LandCorners> quads_;
    std::vector<LandCorners> fences_;
};

VECTOR Along(VECTOR from, float along, float across, float y) {
    return {from.x + kYorrelThrow.x * along + kYorrelBasinSide.x * across, y,
            from.z + kYorrelThrow.z * along + kYorrelBasinSide.z * across};
}

// The top of the avalanche's line on act 2's slope: kFenceOverlap back up from the platform chute's foot.
VECTOR LineTop() {
    const VECTOR& a = kYorrelChuteFoot;
    const VECTOR& b = kYorrelLineEnd;
    const float back = kFenceOverlap / std::hypot(b.x - a.x, b.z - a.z);
    return {a.x - (b.x - a.x) * back, a.y - (b.y - a.y) * back, a.z - (b.z - a.z) * back};
}

// Act 2 from the launcher pad on: the landing chute, the turning basin, the lower chute and the end pad,
// and the fences of the whole way from the platform's edge down.
void BuildLowerCourse(QuadLand& land) {
    const VECTOR landingTop = Along(kYorrelLineEnd, kYorrelLandingFrom, 0.0f, kYorrelLauncherPad.y);
    // The line's full width goes on flat across the launcher pad to the landing chute.
    land.Chute(kYorrelLineEnd, landingTop, kSnowColour);
    land.Chute(landingTop, kYorrelLandingFoot, kSnowColour);
    const VECTOR& f = kYorrelLandingFoot;
    // The basin, in strips along the throw.
    land.Chute(Along(f, -kFenceMargin, 0.5f * (kYorrelBasinLeft + kYorrelBasinRight), f.y),
               Along(f, kYorrelBasinDepth + kFenceMargin, 0.5f * (kYorrelBasinLeft + kYorrelBasinRight), f.y),
               kSnowColour, 0.5f * (kYorrelBasinRight - kYorrelBasinLeft) + kFenceMargin);
    // The lower chute: from the basin's near edge to the end pad's edge facing it.
    const VECTOR& top = kYorrelLowerTop;
    const float ex = kYorrelEndPad.x - top.x, ez = kYorrelEndPad.z - top.z;
    const float reach = std::sqrt(ex * ex + ez * ez);
    const VECTOR foot{kYorrelEndPad.x - ex / reach * kYorrelChuteHalf, kYorrelEndPad.y,
                      kYorrelEndPad.z - ez / reach * kYorrelChuteHalf};
    // It begins a little back under the basin, so nothing opens between the two where they meet.
    const VECTOR start{top.x - ex / reach * kFenceOverlap, top.y, top.z - ez / reach * kFenceOverlap};
    land.Chute(start, foot, kSnowColour);
    land.Pad(kYorrelEndPad, kYorrelChuteHalf + kFenceMargin, kSnowColour);

    // The fences: the platform's chute, the line on through the launcher pad and down the landing chute.
    const VECTOR platformEdge{kYorrelPlatformX0, kYorrelExitAct1.y - 1.0f, kYorrelBoardStand.z};
    land.ChuteFences(platformEdge, kYorrelChuteFoot);
    land.ChuteFences(LineTop(), kYorrelLineEnd);
    land.ChuteFences(kYorrelLineEnd, landingTop);
    land.ChuteFences(landingTop, kYorrelLandingFoot);
    // The basin's edges but where the two chutes meet them, each fence doubled a little further out.
    const float y = f.y;
    const float cosine = -(ex * kYorrelThrow.x + ez * kYorrelThrow.z) / reach;
    const float gap = kYorrelChuteHalf / std::fmax(cosine, 0.1f);
    for (float o : {0.0f, kFenceSecond}) {
        const float left = kYorrelBasinLeft - o, right = kYorrelBasinRight + o;
        const float near = -o, far = kYorrelBasinDepth + o;
        land.Fence(Along(f, far, left, y), Along(f, far, right, y));
        land.Fence(Along(f, near, left, y), Along(f, far, left, y));
        land.Fence(Along(f, near, right, y), Along(f, far, right, y));
        // The near edge, but where the lower chute leaves and the landing chute comes in.
        land.Fence(Along(f, near, left, y), Along(f, near, kYorrelLowerAcross - gap, y));
        land.Fence(Along(f, near, kYorrelLowerAcross + gap, y), Along(f, near, -kYorrelChuteHalf, y));
        land.Fence(Along(f, near, kYorrelChuteHalf, y), Along(f, near, right, y));
    }
    land.ChuteFences(start, foot);
    // The end pad's three far sides.
    const VECTOR& e = kYorrelEndPad;
    for (float h : {kYorrelChuteHalf, kYorrelChuteHalf + kFenceSecond}) {
        land.Fence({e.x - h, e.y, e.z - h}, {e.x + h, e.y, e.z - h});
        land.Fence({e.x + h, e.y, e.z - h}, {e.x + h, e.y, e.z + h});
        land.Fence({e.x - h, e.y, e.z + h}, {e.x + h, e.y, e.z + h});
    }
    // On the pad a funnel from the lower chute's foot narrows to the end point, where the goal gem stands,
    // and a fence just past the gem: what comes down the chute ends at the gem.
    for (float o : {0.0f, kFenceSecond}) {
        for (float k : {-1.0f, 1.0f}) {
            land.Fence({foot.x, e.y, foot.z + k * (kYorrelChuteHalf - kFenceInset + o)},
                       {e.x, e.y, e.z + k * (kFunnelNeck + o)});
            land.Fence({e.x, e.y, e.z + k * (kFunnelNeck + o)},
                       {e.x + kFunnelBack + o, e.y, e.z + k * (kFunnelNeck + o)});
        }
        land.Fence({e.x + kFunnelBack + o, e.y, e.z - kFunnelNeck - o},
                   {e.x + kFunnelBack + o, e.y, e.z + kFunnelNeck + o});
    }
}

// Act 1's exit is a point, and the corridor is many times wider than the reach about it, so a runner
// held on a slant passes beside it and runs off the corridor's far end. Near the end a funnel of fences
// narrows from either edge to a neck about the exit, closed just past it: whoever runs on along the
// corridor slides along a fence into the exit. Its walls begin well before the exit and bend to the neck
// only close to it, keeping clear of a way straight to the exit from the corridor's middle.
// Where the walls bend to the neck they stand this far to either side: a runner pressed along a wall by
// the stick held toward it comes to rest in that bend, within the exit's reach.
constexpr float kFunnelBend = 40.0f;
struct FunnelPoint {
    float along, across; // along the corridor past act 1's exit, and to the side
};
constexpr FunnelPoint kFunnel[] = {{-260.0f, 110.0f}, {-5.0f, kFunnelBend}, {15.0f, 34.0f}, {30.0f, 34.0f}};
static_assert(kFunnel[std::size(kFunnel) - 1].along + kFenceSecond < kYorrelCorridorOver,
              "the neck closes on the corridor");

// Act 1's corridor from act 0's exit to act 1's: points by how far along it past act 0's exit and how far
// to its side (positive to the left of the way on), at the corridor's height there.
struct Corridor {
    VECTOR a, b;
    float length, ux, uz, first, last;
    Corridor(VECTOR from, VECTOR to)
        : a(from), b(to), length(std::hypot(to.x - from.x, to.z - from.z)), ux((to.x - from.x) / length),
          uz((to.z - from.z) / length), first(-kYorrelCorridorOver), last(length + kYorrelCorridorOver) {}
    VECTOR At(float along, float across) const {
        const float y = a.y + (b.y - a.y) * (along - first) / (last - first);
        return VECTOR{a.x + ux * along - uz * across, y, a.z + uz * along + ux * across};
    }
    float AlongOf(float x, float z) const { return (x - a.x) * ux + (z - a.z) * uz; }
    float AcrossOf(float x, float z) const { return -(x - a.x) * uz + (z - a.z) * ux; }
};

void CorridorFunnel(QuadLand& land, const Corridor& c) {
    constexpr int32_t points = static_cast<int32_t>(std::size(kFunnel));
    const FunnelPoint& neck = kFunnel[points - 1];
    for (float o : {0.0f, kFenceSecond}) {
        for (float k : {-1.0f, 1.0f})
            for (int32_t i = 0; i + 1 < points; ++i)
                land.Fence(c.At(c.length + kFunnel[i].along, k * (kFunnel[i].across + o)),
                           c.At(c.length + kFunnel[i + 1].along, k * (kFunnel[i + 1].across + o)));
        land.Fence(c.At(c.length + neck.along + o, -neck.across - o),
                   c.At(c.length + neck.along + o, neck.across + o));
    }
}

// Rails on act 1's walkways: along both sides of the corridor, but where the ramp from the landing comes
// up onto it, and across its far end; along the ramp's sides. Its near end, behind act 0's exit, stays
// open: a rail there would stand between the player and the camera as the act begins. A runner held on a
// slant slides along them, on the corridor into the funnel about the exit. The landing itself has none: a
// fall off it is taken by the sheet under the cave and starts the act again on the corridor.
void CaveRails(QuadLand& land, const Corridor& c) {
    const float edge = kYorrelCorridorHalf - kRailInset;
    const float first = c.first + kRailInset, last = c.last - kRailInset;
    land.Rail(c.At(last, -edge), c.At(last, edge));
    // The ramp from the landing's edge to the join, and its rails' lines kRailInset inside its sides.
    const VECTOR& e = kYorrelDirectEntry;
    const VECTOR& j = kYorrelCaveJoin;
    const VECTOR foot{e.x + kYorrelLandingHalf, e.y, e.z};
    const float run = std::hypot(j.x - foot.x, j.z - foot.z);
    const float rx = (j.x - foot.x) / run, rz = (j.z - foot.z) / run;
    auto ramp = [&](float t, float side) {
        return VECTOR{foot.x + rx * t - rz * side, foot.y + (j.y - foot.y) * t / run,
                      foot.z + rz * t + rx * side};
    };
    // Each ramp rail runs up to the corridor's rail on the landing's side of the corridor.
    const float landingSide = c.AcrossOf(e.x, e.z) > 0.0f ? 1.0f : -1.0f;
    float gapLo = c.last, gapHi = c.first;
    for (float k : {-1.0f, 1.0f}) {
        const VECTOR p0 = ramp(0.0f, k * edge), p1 = ramp(run, k * edge);
        const float a0 = c.AcrossOf(p0.x, p0.z) - landingSide * edge;
        const float a1 = c.AcrossOf(p1.x, p1.z) - landingSide * edge;
        const float t = run * a0 / (a0 - a1);
        const VECTOR meet = ramp(t, k * edge);
        land.Rail(p0, meet);
        const float along = c.AlongOf(meet.x, meet.z);
        gapLo = std::fmin(gapLo, along);
        gapHi = std::fmax(gapHi, along);
    }
    land.Rail(c.At(first, -landingSide * edge), c.At(last, -landingSide * edge));
    land.Rail(c.At(first, landingSide * edge), c.At(gapLo, landingSide * edge));
    land.Rail(c.At(gapHi, landingSide * edge), c.At(last, landingSide * edge));
}

// Rails round act 2's platform but where the slope chute leaves its west edge: along the west edge from
// the chute's top, where the ground beyond falls away to nothing, along the north and east edges, and
// along the south edge to the chute's first fence, which runs on from there down the slope. A runner
// held on a slant slides along them to the chute.
void PlatformRails(QuadLand& land) {
    const float y = kYorrelStartAct2.y;
    const float x0 = kYorrelPlatformX0 + kRailInset, x1 = kYorrelPlatformX1 - kRailInset;
    const float z0 = kYorrelPlatformZ0 + kRailInset, z1 = kYorrelPlatformZ1 - kRailInset;
    land.Rail({x0, y, kYorrelBoardStand.z}, {x0, y, z1});
    land.Rail({x0, y, z1}, {x1, y, z1});
    land.Rail({x1, y, z1}, {x1, y, z0});
    // Where the chute's first south fence (the one nearer its middle) crosses the rail's line.
    const float ax = kYorrelPlatformX0, az = kYorrelBoardStand.z;
    const float dx = kYorrelChuteFoot.x - ax, dz = kYorrelChuteFoot.z - az;
    const float run = std::hypot(dx, dz);
    const float w = kYorrelChuteHalf - kFenceInset;
    const float fx = ax - dz / run * w, fz = az + dx / run * w;
    const float meetX = fx + (z0 - fz) * dx / dz;
    land.Rail({x1, y, z0}, {meetX, y, z0});
}

LANDTABLE* BuildAct(int32_t act) {
    QuadLand land;
    switch (act) {
    case 0:
        land.Rect(kYorrelFieldX0, kYorrelFieldZ0, kYorrelFieldX1, kYorrelFieldZ1, kYorrelStartAct0.y,
                  kSnowColour);
        land.Rect(kYorrelFieldX0, kYorrelVillageZ0, kYorrelFieldX1, kYorrelFieldZ0, kYorrelStartAct0.y,
                  kSnowColour);
        return land.Build();
    case 1: {
        // The corridor runs on a little past both exits.
        const VECTOR& a = kYorrelExitAct0;
        const VECTOR& b = kYorrelExitAct1;
        const float across = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.z - a.z) * (b.z - a.z));
        const VECTOR dir{(b.x - a.x) / across, 0.0f, (b.z - a.z) / across};
        land.Chute({a.x - dir.x * kYorrelCorridorOver, a.y, a.z - dir.z * kYorrelCorridorOver},
                   {b.x + dir.x * kYorrelCorridorOver, b.y, b.z + dir.z * kYorrelCorridorOver}, kIceColour,
                   kYorrelCorridorHalf);
        const Corridor corridor(a, b);
        CorridorFunnel(land, corridor);
        CaveRails(land, corridor);
        land.Pad(kYorrelDirectEntry, kYorrelLandingHalf, kIceColour);
        land.Chute({kYorrelDirectEntry.x + kYorrelLandingHalf, 0.0f, kYorrelDirectEntry.z}, kYorrelCaveJoin,
                   kIceColour, kYorrelCorridorHalf);
        return land.Build();
    }
    case 2:
        land.Rect(kYorrelPlatformX0, kYorrelPlatformZ0, kYorrelPlatformX1, kYorrelPlatformZ1,
                  kYorrelStartAct2.y, kSnowColour);
        land.Chute({kYorrelPlatformX0, kYorrelExitAct1.y - 1.0f, kYorrelBoardStand.z}, kYorrelChuteFoot,
                   kSnowColour);
        // The line begins a little back up under the platform's chute, as its fences do: where the two
        // meet at a slant nothing opens between them on the outer side.
        land.Chute(LineTop(), kYorrelLineEnd, kSnowColour);
        land.Pad(kYorrelLauncherPad, 300.0f, kSnowColour);
        BuildLowerCourse(land);
        PlatformRails(land);
        // Under the platform, where character 0 stands when act 2 is entered directly, a landing to take
        // the board on; the board carries him on along +x, down a chute of its own past the slope's depths.
        land.Pad(kYorrelDirectEntry, kYorrelLandingHalf, kSnowColour);
        land.Chute({kYorrelDirectEntry.x + kYorrelLandingHalf, kYorrelDirectEntry.y, kYorrelDirectEntry.z},
                   kYorrelDirectChuteEnd, kSnowColour, kYorrelLandingHalf);
        land.Pad(kYorrelDirectChuteEnd, kYorrelChuteHalf, kSnowColour);
        return land.Build();
    case 3: {
        const VECTOR& s = kYorrelStartAct3;
        land.Rect(s.x - 400.0f, s.z - 400.0f, s.x + 200.0f, s.z + 200.0f, s.y, kRockColour);
        // Two ledges beside the floor: the near one in a group the floor's region shows, the far one in a
        // group only the region past x 1666 shows.
        land.Rect(s.x, s.z + 250.0f, s.x + 200.0f, s.z + 350.0f, s.y + 20.0f, kIceColour,
                  kGround | kLedgeFlagNear, kYorrelLedgeGroupNear);
        land.Rect(s.x, s.z - 550.0f, s.x + 200.0f, s.z - 450.0f, s.y + 20.0f, kIceColour,
                  kGround | kLedgeFlagFar, kYorrelLedgeGroupFar);
        land.Rect(kYorrelLakeX0, kYorrelLakeZ0, kYorrelLakeX1, kYorrelLakeZ1, kYorrelLakeLevel, kWaterColour,
                  kLandWater | kLandDrawn, 0, kYorrelFirstWaterTexture);
        land.Rect(kYorrelLakeX0, kYorrelLakeZ0, kYorrelLakeX1, kYorrelLakeZ1, kYorrelLakeBed, kRockColour);
        return land.Build();
    }
    default:
        return nullptr;
    }
}

// A grid model of rows x columns points in the x-z plane, spaced `step` apart and centred on the origin,
// with one quad polygon set (texture points on every corner) over the grid.
MODEL* BuildGridModel(int32_t rows, int32_t columns, float step, uint32_t colour) {
    const int32_t points = rows * columns;
    const int32_t quads = (rows - 1) * (columns - 1);
    auto* p = new VECTOR[static_cast<size_t>(points)];
    auto* n = new VECTOR[static_cast<size_t>(points)];
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c) {
            p[r * columns + c] = {(float(c) - float(columns - 1) * 0.5f) * step, 0.0f,
                                  (float(r) - float(rows - 1) * 0.5f) * step};
            n[r * columns + c] = {0.0f, 1.0f, 0.0f};
        }
    auto* indices = new int16_t[static_cast<size_t>(quads) * 4];
    auto* uvs = new MESHSET_UV[static_cast<size_t>(quads) * 4];
    auto* normals = new VECTOR[static_cast<size_t>(quads)];
    int32_t q = 0;
    for (int32_t r = 0; r + 1 < rows; ++r)
        for (int32_t c = 0; c + 1 < columns; ++c, ++q) {
            const int16_t corner[4] = {int16_t((r + 1) * columns + c), int16_t((r + 1) * columns + c + 1),
                                       int16_t(r * columns + c), int16_t(r * columns + c + 1)};
            for (int32_t k = 0; k < 4; ++k) {
                indices[q * 4 + k] = corner[k];
                uvs[q * 4 + k] = MESHSET_UV{int16_t((k & 1) * 255), int16_t(k < 2 ? 255 : 0)};
            }
            normals[q] = {0.0f, 1.0f, 0.0f};
        }
    auto* material = new MATERIAL{colour, 0xFFFFFFFFu, 8.0f, 0u, 0u};
    auto* set = new MESHSET{kMeshQuads, static_cast<uint16_t>(quads), indices, nullptr, normals, nullptr, uvs,
                            nullptr};
    const float half = std::sqrt(float(rows * rows + columns * columns)) * step * 0.5f;
    return new MODEL{p, n, static_cast<uint32_t>(points), set, material, 1, 1, {0.0f, 0.0f, 0.0f}, half};
}

SpriteRecord* BuildSprite(const char* archive, int32_t frames, int16_t size) {
    auto* anim = new SpriteAnimEntry[static_cast<size_t>(frames)];
    for (int32_t f = 0; f < frames; ++f)
        anim[f] =
            SpriteAnimEntry{size, size, int16_t(size / 2), int16_t(size / 2), 0, 0, 255, 255, int16_t(f)};
    return new SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, GetLinkedTexList(archive), anim};
}

// Kind 0's pieces as the block was cut; kinds 1 and 2 spread theirs evenly round the block, in layers.
struct PieceRow {
    int32_t direction;
    VECTOR offset;
};
constexpr PieceRow kBlockPieces0[12] = {
    {0, {0, 96, 0}},       {10747, {5, 74, 3}},    {46597, {-4, 73, -1}},  {16384, {9, 49, 0}},
    {60700, {-3, 48, 6}},  {39238, {-5, 47, -7}},  {10969, {14, 17, 8}},   {23330, {14, 18, -11}},
    {30892, {2, 18, -11}}, {56477, {-13, 17, 11}}, {42441, {-12, 15, -9}}, {63944, {-2, 17, 13}},
};

const IcePiece* BuildIcePieces(int32_t kind) {
    const int32_t n = kIcePieceCounts[kind];
    auto* pieces = new IcePiece[static_cast<size_t>(n)];
    for (int32_t i = 0; i < n; ++i) {
        PieceRow row;
        if (kind == 0) {
            row = kBlockPieces0[i];
        } else {
            const int32_t direction = (i * 0x10000 / n) & 0xFFFF;
            const float a = float(direction) * 6.2831853f / 65536.0f;
            row = {direction, {12.0f * std::sin(a), 8.0f + 12.0f * float(i % 3), 12.0f * std::cos(a)}};
        }
        pieces[i] = IcePiece{row.direction, row.offset, BuildBoxModel({5.0f, 6.0f, 5.0f}, 0xC0C8E8F8u)};
    }
    return pieces;
}

} // namespace

LANDTABLE* BuildYorrelLand(int32_t act) {
    static LANDTABLE* acts[kYorrelActs] = {};
    if (act < 0 || act >= kYorrelActs) return nullptr;
    if (acts[act] == nullptr) acts[act] = BuildAct(act);
    return acts[act];
}

const YorrelArt& GetYorrelArt() {
    static const YorrelArt art = [] {
        YorrelArt a{};
        // The skies are drawn about the camera: a cloud floor far under it, a far mountain wall and a cloud
        // ceiling far over it, none of them around the camera itself.
        a.skies[0] = BuildBoxObject({0.0f, -1200.0f, 0.0f}, {2500.0f, 10.0f, 2500.0f}, 0xFFB8CCE9u);
        a.skies[1] = BuildBoxObject({0.0f, -400.0f, -2000.0f}, {2500.0f, 400.0f, 100.0f}, 0xFFDDE4F0u);
        a.skies[2] = BuildBoxObject({0.0f, 1500.0f, 0.0f}, {2500.0f, 10.0f, 2500.0f}, 0xFFC8D8F0u);
        a.skyTexList = BuildTexList(kYorrelSkyArchive, kYorrelSkyTextures);
        a.objectTexList = GetLinkedTexList(kYorrelLandArchive);
        a.snowLump = BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, kSnowColour);
        for (int32_t i = 0; i < kBoardStandParts; ++i)
            a.standParts[i] = BuildBoxModel({2.0f, 6.0f, 1.0f + 0.2f * float(i)}, 0xFF8A5A30u);
        a.standCentres[0] = BuildBoxModel({3.0f, 12.0f, 2.0f}, 0xFFD04030u); // the board
        a.standCentres[1] = BuildBoxModel({6.0f, 2.0f, 6.0f}, 0xFF6A4020u);
        a.ring = BuildBoxModel({20.0f, 2.0f, 2.0f}, 0xFFE0C030u);
        a.wave = BuildGridModel(kWaveRows, kWaveColumns, 40.0f, kSnowColour);
        a.spray = BuildGridModel(kSprayRows, kSprayColumns, 30.0f, 0xC0FFFFFFu);
        a.sprayTexList = BuildTexList(kYorrelSprayArchive, kYorrelSprayTextures);
        a.snowball = BuildGridModel(kSnowballRows, kSnowballColumns, 8.0f, kSnowColour);
        a.chunks[0] = BuildBoxModel({4.0f, 3.0f, 4.0f}, kIceColour);
        a.chunks[1] = BuildBoxModel({9.0f, 7.0f, 9.0f}, kIceColour);
        a.mist = BuildSprite("OBJ_FLARE", 8, 40);
        a.sprayPuff = BuildSprite("OBJ_FLARE", 1, 32);
        a.counter = BuildSprite(kYorrelLandArchive, kCounterFrames, 32);
        a.joins[0] = BuildBoxObject({1075.0f, 336.0f, 336.0f}, {30.0f, 0.5f, 30.0f}, kSnowColour);
        a.joins[1] = BuildBoxObject(kYorrelJoin23, {30.0f, 0.5f, 30.0f}, kSnowColour);
        constexpr uint32_t kBalloonColours[4] = {0xFFE04040u, 0xFF40A0E0u, 0xFFE0D040u, 0xFF60C060u};
        for (int32_t i = 0; i < 4; ++i)
            a.balloons[i] = BuildBoxModel({4.0f, 5.0f, 4.0f}, kBalloonColours[i]);
        a.snowflake = BuildSprite("OBJ_FLARE", 1, 4);
        a.topplingCrystal = BuildAction(BuildFigure(3, kIceColour, 80.0f), BuildSwayMotion(3, 2, 30));
        for (int32_t i = 0; i < kCrystalTrees; ++i) {
            const float h = 9.0f - 2.0f * float(i);
            a.crystals[i] = BuildBoxObject({0.0f, h, 0.0f}, {h * 0.6f, h, h * 0.6f}, 0xE0C0E8FFu);
        }
        for (int32_t k = 0; k < kIceBlockKinds; ++k) {
            const float h = k == 1 ? 25.0f : 50.0f - 10.0f * float(k);
            a.iceBlocks[k][0] = BuildBoxModel({26.0f, h, 26.0f}, 0xC0A8D8F0u);
            a.iceBlocks[k][1] = BuildBoxModel({20.0f, h * 0.9f, 20.0f}, 0x80FFFFFFu);
            a.icePieces[k] = BuildIcePieces(k);
        }
        for (int32_t t = 0; t < kSnowMoundTypes; ++t) {
            const float h = t < 5 ? 20.0f : t < 9 ? 12.0f : 6.0f;
            a.snowMounds[t] = BuildBoxObject({0.0f, 0.0f, 0.0f}, {h * 2.0f, h, h * 2.0f},
                                             t < 5 ? kSnowColour : kRockColour);
        }
        a.bigBone = BuildBoxObject({0.0f, 0.0f, 0.0f}, {60.0f, 8.0f, 12.0f}, 0xFFE8E0D0u);
        constexpr VECTOR kSceneryHalf[kYorrelSceneryKinds] = {
            {6.0f, 6.0f, 48.0f},   {10.0f, 3.0f, 5.0f},   {6.0f, 40.0f, 6.0f},   {6.0f, 35.0f, 6.0f},
            {6.0f, 30.0f, 6.0f},   {10.0f, 40.0f, 10.0f}, {40.0f, 30.0f, 30.0f}, {35.0f, 30.0f, 35.0f},
            {45.0f, 35.0f, 30.0f}, {30.0f, 40.0f, 30.0f}, {22.0f, 10.0f, 2.0f},  {22.0f, 10.0f, 2.0f},
            {22.0f, 8.0f, 2.0f},   {22.0f, 8.0f, 2.0f},   {14.0f, 5.0f, 14.0f},  {24.0f, 10.0f, 24.0f},
            {25.0f, 14.0f, 25.0f}, {31.0f, 16.0f, 31.0f}, {10.0f, 3.0f, 5.0f}};
        for (int32_t i = 0; i < kYorrelSceneryKinds; ++i)
            a.scenery[i] = BuildBoxObject({0.0f, kSceneryHalf[i].y, 0.0f}, kSceneryHalf[i],
                                          0xFF806850u + 0x0A0A0Au * uint32_t(i % 4));
        a.iceRamp = BuildBoxObject({0.0f, 5.0f, 0.0f}, {30.0f, 5.0f, 40.0f}, kIceColour);
        a.hasiHasi = BuildBoxObject({-1.0f, 19.75f, -0.1f}, {3.0f, 19.75f, 3.0f}, 0xFF8A6A48u);
        for (int32_t i = 0; i < kWaterRockKinds; ++i) {
            const float h = 8.0f + 4.0f * float(i);
            a.waterRocks[i] = BuildBoxModel({h * 1.5f, h, h * 1.2f}, kRockColour);
            ShiftModel(a.waterRocks[i], {0.0f, h * 0.5f, 0.0f});
        }
        a.windmillTower = BuildBoxModel({12.0f, 60.0f, 12.0f}, 0xFF9A7450u);
        ShiftModel(a.windmillTower, {0.0f, 60.0f, 0.0f});
        a.windmillBlades = BuildBoxModel({50.0f, 4.0f, 1.0f}, 0xFFE8E0D0u);
        ShiftModel(a.windmillBlades, {0.0f, 110.0f, 14.0f});
        for (int32_t i = 0; i < kPlankKinds; ++i)
            a.planks[i] =
                BuildBoxObject({0.0f, 1.0f, 0.0f}, {8.0f, 1.0f, 30.0f + 10.0f * float(i)}, 0xFF8A6A48u);
        for (int32_t i = 0; i < kWaterWeedKinds; ++i)
            a.waterWeeds[i] = BuildAction(BuildFigure(3, 0xFF3A7A48u, 20.0f + 10.0f * float(i)),
                                          BuildSwayMotion(3, i, kWaterWeedFrames + 1));
        for (int32_t i = 0; i < kBushKinds; ++i) {
            const float h = i < 3 ? 12.0f + 3.0f * float(i) : 8.0f;
            a.bushes[i] = BuildBoxObject({0.0f, h, 0.0f}, {h, h, h}, i < 3 ? 0xC0407040u : 0xC0806A40u);
        }
        a.pillarBase = BuildBoxModel({7.0f, 1.5f, 7.0f}, kRockColour);
        a.pillarTop = BuildBoxModel({6.0f, 40.0f, 6.0f}, 0xFF9098A8u);
        ShiftModel(a.pillarTop, {1.0f, -40.0f, 0.0f}); // hangs below its place, as its collision does
        for (int32_t i = 0; i < kPillarPieces; ++i)
            a.pillarPieces[i] = BuildBoxModel({5.0f, 5.0f + float(i % 3), 5.0f}, 0xFF9098A8u);
        a.pillarC = BuildBoxObject({0.0f, -18.0f, 0.0f}, {4.0f, 18.0f, 4.0f}, 0xFF9098A8u);
        a.pillar10C = BuildBoxObject({0.0f, 0.0f, 0.0f}, {40.0f, 70.0f, 40.0f}, 0xFF9098A8u);
        ShiftModel(a.pillar10C->model, {30.0f, 70.0f, 0.0f});
        return a;
    }();
    return art;
}

MATERIAL* const* GetYorrelWaterSlots() {
    static const std::vector<MATERIAL*> slots = [] {
        std::vector<MATERIAL*> water;
        const LANDTABLE* lake = BuildYorrelLand(3);
        for (int32_t i = 0; i < lake->entryCount; ++i) {
            const LANDENTRY& e = lake->entries[i];
            if ((e.attributes & kLandWater) && e.object != nullptr && e.object->model != nullptr)
                water.push_back(e.object->model->materials);
        }
        std::vector<MATERIAL*> out(static_cast<size_t>(kYorrelWaterSlots));
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = water[i % water.size()];
        return out;
    }();
    return slots.data();
}
