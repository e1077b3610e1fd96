#include "content/rastovin.h"

#include "content/modelkit.h"
#include "content/registration.h"
#include "gamestate.h"
#include "leveltables.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr uint32_t kGround = kLandSolid | kLandDrawn;
constexpr float kTile = 100.0f; // every quad stays within the land probes' reach
constexpr uint32_t kRoadColour = 0xFF9A9AA4u, kPadColour = 0xFFB5B5BEu, kRoofColour = 0xFFAAAA9Au;
constexpr uint32_t kFaceColour = 0xFF6A7080u, kStreetColour = 0xFFA0A0AAu, kDistrictColour = 0xFFACA6B0u;
// The fences are light: the night's light leaves an upright face much darker than the ground.
constexpr uint32_t kFenceColour = 0xFFE0E4F0u;

// Act 0: the road's half width and the squares at its start, bend and foot.
constexpr float kRoadHalf = 120.0f, kPadHalf = 160.0f;
// Character 2's hover race runs over a floor of its own by the race's waypoints (content/raceroutes.h).
constexpr float kRaceFloorLow = -230.0f, kRaceFloorHigh = 520.0f;
// Act 1: the roof and the street below. The roof reaches far enough behind the start for its urchin to
// stand out of the urchin's sight of the start.
constexpr float kRoofBack = kRastovinRoofBackX, kRoofHalf = kRastovinRoofHalfZ;
constexpr float kFaceStep = 2000.0f;    // the face's quads, top to bottom
constexpr float kFaceBelowRoof = 20.0f; // its top, clear of a player walking off the roof's edge
constexpr float kStreetLow = -300.0f, kStreetHigh = 700.0f, kStreetHalf = 300.0f, kStreetWallHeight = 80.0f;
// Act 2: the streets' extent and the districts (land group words) the camera regions draw.
constexpr float kCityWest = -2650.0f, kCityEast = 250.0f, kCitySouth = -1150.0f, kCityNorth = 1650.0f;
constexpr float kWestEdge = -1500.0f, kMiddleEdge = -600.0f, kSouthEdge = -570.0f;
constexpr uint32_t kGroupWest = 2, kGroupMiddle = 16, kGroupSouth = 4, kGroupNorth = 1;
constexpr float kBrudoSquareHalf = 150.0f;
// The fences round open ground: over the highest jump. Act 0's road fence stands a little in the ground,
// stays this far under the race floor and closes the road this far past the change point.
constexpr float kFenceHeight = 120.0f;
constexpr float kRoadFenceSink = 10.0f, kRaceFloorClear = 2.0f, kRoadFenceBeyondChange = 120.0f;
// The path helicopter flies this high over the road.
constexpr float kHeliHeight = 60.0f;
constexpr int32_t kHeliPoints = 181, kPolicePoints = 18, kLoopPoints = 200;
constexpr float kPoliceRadius = 900.0f;
// Act 0's stretches beside the road's centre line: the path-action runs on the first leg, the catch
// paths on the second; points kStretchStep apart, kStretchSide across the road (+ to the left).
constexpr float kStretchStep = 6.0f, kStretchSide = 80.0f;
struct Stretch {
    int32_t points;
    float from; // horizontal distance along the leg from its first square's centre
    float side;
};
constexpr Stretch kActionStretches[] = {
    {37, 300.0f, kStretchSide},   {89, 620.0f, -kStretchSide},  {91, 1250.0f, kStretchSide},
    {37, 1900.0f, -kStretchSide}, {163, 2250.0f, kStretchSide},
};
constexpr Stretch kCatchStretches[] = {
    {41, 400.0f, -kStretchSide},
    {70, 1200.0f, kStretchSide},
    {15, 2200.0f, -kStretchSide},
};
constexpr int32_t kActionStretchCount = 5, kCatchStretchCount = 3;

VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
VECTOR Scale(const VECTOR& a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}
VECTOR Lerp(const VECTOR& a, const VECTOR& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
float Horizontal(const VECTOR& a, const VECTOR& b) {
    return std::hypot(b.x - a.x, b.z - a.z);
}
// The horizontal unit direction from a to b.
VECTOR Heading(const VECTOR& a, const VECTOR& b) {
    const float d = Horizontal(a, b);
    return d > 0.0f ? VECTOR{(b.x - a.x) / d, 0.0f, (b.z - a.z) / d} : VECTOR{1.0f, 0.0f, 0.0f};
}
int32_t Tiles(float length) {
    return std::max(1, static_cast<int32_t>(std::ceil(length / kTile - 0.001f)));
}

struct LandBuilder {
    std::vector<LandCorners> quads;

    // A strip of ground from a to b (heights interpolated) of the given half width.
    void Strip(const VECTOR& a, const VECTOR& b, float half, uint32_t colour) {
        const VECTOR d = Heading(a, b);
        const VECTOR side{-d.z * half, 0.0f, d.x * half};
        const int32_t along = Tiles(Horizontal(a, b)), across = Tiles(2.0f * half);
        for (int32_t i = 0; i < along; ++i) {
            const VECTOR p0 = Lerp(a, b, float(i) / float(along)),
                         p1 = Lerp(a, b, float(i + 1) / float(along));
            for (int32_t j = 0; j < across; ++j) {
                const float s0 = -1.0f + 2.0f * float(j) / float(across);
                const float s1 = -1.0f + 2.0f * float(j + 1) / float(across);
                quads.push_back(LandCorners{{Add(p0, Scale(side, s0)), Add(p0, Scale(side, s1)),
                                             Add(p1, Scale(side, s0)), Add(p1, Scale(side, s1))},
                                            colour,
                                            kGround});
            }
        }
    }
    // A horizontal rectangle; a tile takes the group of the district its centre lies in.
    void Rect(float x0, float z0, float x1, float z1, float y, uint32_t colour,
              uint32_t (*group)(float, float) = nullptr) {
        const int32_t nx = Tiles(x1 - x0), nz = Tiles(z1 - z0);
        for (int32_t i = 0; i < nx; ++i)
            for (int32_t j = 0; j < nz; ++j) {
                const float a = x0 + (x1 - x0) * float(i) / float(nx),
                            b = x0 + (x1 - x0) * float(i + 1) / float(nx);
                const float c = z0 + (z1 - z0) * float(j) / float(nz),
                            e = z0 + (z1 - z0) * float(j + 1) / float(nz);
                const uint32_t g = group != nullptr ? group((a + b) * 0.5f, (c + e) * 0.5f) : 0;
                quads.push_back(
                    LandCorners{{{a, y, e}, {b, y, e}, {a, y, c}, {b, y, c}}, colour, kGround, 0, g});
            }
    }
    void Square(const VECTOR& at, float half, uint32_t colour) {
        Rect(at.x - half, at.z - half, at.x + half, at.z + half, at.y, colour);
    }
    // A solid upright face across z0..z1 between heights y0 and y1 (one quad).
    void Face(float x, float z0, float z1, float y0, float y1, uint32_t colour) {
        quads.push_back(LandCorners{{{x, y0, z1}, {x, y0, z0}, {x, y1, z1}, {x, y1, z0}}, colour, kGround});
    }
    // A solid upright wall along x0..x1 at z between heights y0 and y1, facing +z or -z (tiles along x).
    void SideWall(float z, float x0, float x1, float y0, float y1, bool facingPlusZ, uint32_t colour) {
        const int32_t n = Tiles(x1 - x0);
        for (int32_t i = 0; i < n; ++i) {
            float a = x0 + (x1 - x0) * float(i) / float(n), b = x0 + (x1 - x0) * float(i + 1) / float(n);
            if (!facingPlusZ) std::swap(a, b);
            quads.push_back(LandCorners{{{a, y0, z}, {b, y0, z}, {a, y1, z}, {b, y1, z}}, colour, kGround});
        }
    }
    // A solid fence from (ax, az) to (bx, bz) between heights y0 and y1, facing the left of that way (a
    // wall stops the player only from its front), in pieces of at most a tile along and up.
    void Fence(float ax, float az, float bx, float bz, float y0, float y1, uint32_t colour) {
        const int32_t along = Tiles(std::hypot(bx - ax, bz - az)), up = Tiles(y1 - y0);
        for (int32_t i = 0; i < along; ++i) {
            const float t0 = float(i) / float(along), t1 = float(i + 1) / float(along);
            const float px = ax + (bx - ax) * t0, pz = az + (bz - az) * t0;
            const float qx = ax + (bx - ax) * t1, qz = az + (bz - az) * t1;
            for (int32_t r = 0; r < up; ++r) {
                const float lo = y0 + (y1 - y0) * float(r) / float(up);
                const float hi = y0 + (y1 - y0) * float(r + 1) / float(up);
                quads.push_back(
                    LandCorners{{{px, lo, pz}, {qx, lo, qz}, {px, hi, pz}, {qx, hi, qz}}, colour, kGround});
            }
        }
    }
    // A fence from a to b whose foot lies `sink` under their heights, facing the left of that way; a
    // piece under character 2's race floor ends under it.
    void FenceAlong(const VECTOR& a, const VECTOR& b, float sink, float height, uint32_t colour,
                    uint32_t attributes = kGround) {
        const int32_t along = Tiles(Horizontal(a, b));
        for (int32_t i = 0; i < along; ++i) {
            const VECTOR p = Lerp(a, b, float(i) / float(along)), q = Lerp(a, b, float(i + 1) / float(along));
            float top = height;
            const float mx = (p.x + q.x) * 0.5f, mz = (p.z + q.z) * 0.5f;
            if (mx > kRaceFloorLow && mx < kRaceFloorHigh && mz > kRaceFloorLow && mz < kRaceFloorHigh)
                top = std::min(top, -kRaceFloorClear - std::max(p.y, q.y));
            const int32_t up = Tiles(top + sink);
            for (int32_t r = 0; r < up; ++r) {
                const float lo = -sink + (top + sink) * float(r) / float(up);
                const float hi = -sink + (top + sink) * float(r + 1) / float(up);
                quads.push_back(LandCorners{
                    {{p.x, p.y + lo, p.z}, {q.x, q.y + lo, q.z}, {p.x, p.y + hi, p.z}, {q.x, q.y + hi, q.z}},
                    colour,
                    attributes});
            }
        }
    }
    // Fences round the rectangle (x0, z0)-(x1, z1) standing on height y, facing in.
    void FenceRound(float x0, float z0, float x1, float z1, float y, float height, uint32_t colour) {
        Fence(x0, z0, x1, z0, y, y + height, colour);
        Fence(x1, z0, x1, z1, y, y + height, colour);
        Fence(x1, z1, x0, z1, y, y + height, colour);
        Fence(x0, z1, x0, z0, y, y + height, colour);
    }
    LANDTABLE* Build() const {
        return BuildQuadLand(quads.data(), static_cast<int32_t>(quads.size()), kRastovinLandArchive,
                             kRastovinLandTextures);
    }
};

uint32_t DistrictOf(float x, float z) {
    if (x < kWestEdge) return kGroupWest;
    if (x < kMiddleEdge) return kGroupMiddle;
    return z < kSouthEdge ? kGroupSouth : kGroupNorth;
}

// Act 0's road between two squares: from the edge of the one about a to the edge of the one about b.
void Road(LandBuilder& land, const VECTOR& a, const VECTOR& b) {
    const VECTOR d = Heading(a, b);
    land.Strip(Add(a, Scale(d, kPadHalf * 0.75f)), Add(b, Scale(d, -kPadHalf * 0.75f)), kRoadHalf,
               kRoadColour);
}

// The road's height at a horizontal distance along the leg from square a to square b (flat on the squares,
// straight between their edges as Road lays it).
float LegHeight(const VECTOR& a, const VECTOR& b, float along) {
    const float leg = Horizontal(a, b);
    const float t = std::clamp((along - kPadHalf * 0.75f) / (leg - 1.5f * kPadHalf), 0.0f, 1.0f);
    return a.y + (b.y - a.y) * t;
}

// The left of a horizontal direction.
VECTOR LeftOf(const VECTOR& d) {
    return {-d.z, 0.0f, d.x};
}

// Where the road's side at `side` (+ to the left) meets the next leg's at the corner p, coming in along a
// and going on along b.
VECTOR Corner(const VECTOR& p, const VECTOR& a, const VECTOR& b, float side) {
    const VECTOR m = Add(LeftOf(a), LeftOf(b));
    return Add(p, Scale(m, side / (1.0f + a.x * b.x + a.z * b.z)));
}

// Act 0's road is one way from the ground behind the start square over the bend to the change square:
// a fence runs along both its sides, across the ground's back end and across the change square past the
// change point, its foot a little in the ground along the road's height; where the road passes under
// character 2's race floor its top stays under that floor. It is not drawn: standing higher than the
// camera at the start, a drawn fence would hide the sky behind the start square.
void RoadFence(LandBuilder& land) {
    const VECTOR& s = kRastovinStartAct0;
    const VECTOR& bend = kRastovinRoadBend;
    const VECTOR& change = kRastovinAct0Change;
    const VECTOR back = Add(s, {-2.0f * kPadHalf, 0.0f, 0.0f});
    const VECTOR d0{1.0f, 0.0f, 0.0f}, d1 = Heading(s, bend), d2 = Heading(bend, change);
    const VECTOR end = Add(change, Scale(d2, kRoadFenceBeyondChange));
    const float w = kRoadHalf, kink = kPadHalf * 0.75f;
    // One side's points from the back end to the far end, at the road's height, with a point where each
    // leg's slope begins and ends.
    auto sidePoints = [&](float side) {
        std::vector<VECTOR> p;
        auto at = [&](const VECTOR& v, float y) { p.push_back({v.x, y, v.z}); };
        at(Add(back, Scale(LeftOf(d0), side)), s.y);
        at(Corner(s, d0, d1, side), s.y);
        const VECTOR off1 = Scale(LeftOf(d1), side);
        const float leg1 = Horizontal(s, bend), leg2 = Horizontal(bend, change);
        at(Add(Add(s, Scale(d1, kink)), off1), LegHeight(s, bend, kink));
        at(Add(Add(s, Scale(d1, leg1 - kink)), off1), LegHeight(s, bend, leg1 - kink));
        at(Corner(bend, d1, d2, side), bend.y);
        const VECTOR off2 = Scale(LeftOf(d2), side);
        at(Add(Add(bend, Scale(d2, kink)), off2), LegHeight(bend, change, kink));
        at(Add(Add(bend, Scale(d2, leg2 - kink)), off2), LegHeight(bend, change, leg2 - kink));
        at(Add(end, off2), change.y);
        return p;
    };
    std::vector<VECTOR> loop = sidePoints(-w);
    const std::vector<VECTOR> left = sidePoints(w);
    loop.insert(loop.end(), left.rbegin(), left.rend());
    loop.push_back(loop.front());
    for (size_t i = 0; i + 1 < loop.size(); ++i)
        land.FenceAlong(loop[i], loop[i + 1], kRoadFenceSink, kFenceHeight, kFenceColour, kLandSolid);
}

LANDTABLE* BuildAct(int32_t act) {
    LandBuilder land;
    switch (act) {
    case 0:
        land.Square(kRastovinStartAct0, kPadHalf, kPadColour);
        land.Strip(Add(kRastovinStartAct0, {-2.0f * kPadHalf, 0.0f, 0.0f}),
                   Add(kRastovinStartAct0, {-kPadHalf, 0.0f, 0.0f}), kRoadHalf, kRoadColour);
        Road(land, kRastovinStartAct0, kRastovinRoadBend);
        land.Square(kRastovinRoadBend, kPadHalf, kPadColour);
        Road(land, kRastovinRoadBend, kRastovinAct0Change);
        land.Square(kRastovinAct0Change, kPadHalf * 1.5f, kPadColour);
        land.Rect(kRaceFloorLow, kRaceFloorLow, kRaceFloorHigh, kRaceFloorHigh, 0.0f, kDistrictColour);
        RoadFence(land);
        return land.Build();
    case 1: {
        const VECTOR& s = kRastovinStartAct1;
        land.Rect(kRoofBack, s.z - kRoofHalf, kRastovinRoofEdgeX, s.z + kRoofHalf, s.y, kRoofColour);
        // The tower face under the roof's edge, which the run comes down on.
        for (float y = s.y - kFaceBelowRoof; y > kRastovinStreetHeight; y -= kFaceStep)
            land.Face(kRastovinTowerFaceX, s.z - kRoofHalf, s.z + kRoofHalf,
                      std::max(y - kFaceStep, kRastovinStreetHeight), y, kFaceColour);
        land.Rect(kStreetLow, s.z - kStreetHalf, kStreetHigh, s.z + kStreetHalf, kRastovinStreetHeight,
                  kStreetColour);
        // The buildings along the street's sides and across its end behind the tower, so a landing run
        // that is carried sideways stays on the street.
        const float low = kRastovinStreetHeight, high = kRastovinStreetHeight + kStreetWallHeight;
        land.SideWall(s.z - kStreetHalf, kStreetLow, kStreetHigh, low, high, true, kFaceColour);
        land.SideWall(s.z + kStreetHalf, kStreetLow, kStreetHigh, low, high, false, kFaceColour);
        land.Face(kStreetLow, s.z - kStreetHalf, s.z + kStreetHalf, low, high, kFaceColour);
        return land.Build();
    }
    case 2:
        land.Rect(kCityWest, kCitySouth, kCityEast, kCityNorth, kRastovinStartAct2.y, kStreetColour,
                  DistrictOf);
        // The streets end in a fence on every side.
        land.FenceRound(kCityWest, kCitySouth, kCityEast, kCityNorth, kRastovinStartAct2.y, kFenceHeight,
                        kFenceColour);
        land.Square(kRastovinBrudoStart, kBrudoSquareHalf, kPadColour);
        // Character 3's square stands alone over the streets' south end: a fence round it keeps his hunt
        // on it.
        land.FenceRound(kRastovinBrudoStart.x - kBrudoSquareHalf, kRastovinBrudoStart.z - kBrudoSquareHalf,
                        kRastovinBrudoStart.x + kBrudoSquareHalf, kRastovinBrudoStart.z + kBrudoSquareHalf,
                        kRastovinBrudoStart.y, kFenceHeight, kFenceColour);
        return land.Build();
    default:
        return nullptr;
    }
}

template <size_t N> struct BuiltPath {
    PathPoint points[N] = {};
    PathRecord record = {};
};

// Lengths from the positions (a loop's last point leads back to the first); the record's total is the
// stage's figure for the path.
template <size_t N> void Finish(BuiltPath<N>& p, uint8_t mode, float total, TaskFunc loader) {
    for (size_t i = 0; i < N; ++i) {
        const bool last = i + 1 == N;
        const VECTOR& a = p.points[i].position;
        const VECTOR& b = p.points[last ? 0 : i + 1].position;
        p.points[i].length = last && mode == PathOpen
                                 ? 0.0f
                                 : std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) +
                                             (b.z - a.z) * (b.z - a.z));
    }
    p.record = PathRecord{mode, 0, static_cast<uint16_t>(N), total, p.points, loader};
}

// The road's height below act 0's second leg at a horizontal distance from the bend.
float SecondLegHeight(float along) {
    const float leg = Horizontal(kRastovinRoadBend, kRastovinAct0Change);
    const float t = std::clamp((along - kPadHalf * 0.75f) / (leg - 1.5f * kPadHalf), 0.0f, 1.0f);
    return kRastovinRoadBend.y + (kRastovinAct0Change.y - kRastovinRoadBend.y) * t;
}

// A stretch of act 0's road from a to b: its points along the leg, on the road, beside the centre line.
PathRecord BuildStretch(const VECTOR& a, const VECTOR& b, const Stretch& s, std::vector<PathPoint>* points,
                        TaskFunc loader) {
    const VECTOR d = Heading(a, b);
    const VECTOR left{-d.z, 0.0f, d.x};
    points->assign(static_cast<size_t>(s.points), PathPoint{});
    for (int32_t i = 0; i < s.points; ++i) {
        const float along = s.from + kStretchStep * float(i);
        (*points)[i].position = {a.x + d.x * along + left.x * s.side, LegHeight(a, b, along),
                                 a.z + d.z * along + left.z * s.side};
    }
    float total = 0.0f;
    for (int32_t i = 0; i + 1 < s.points; ++i) {
        const VECTOR& p = (*points)[i].position;
        const VECTOR& q = (*points)[i + 1].position;
        (*points)[i].length =
            std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) + (q.z - p.z) * (q.z - p.z));
        total += (*points)[i].length;
    }
    return PathRecord{PathOpen, 0, static_cast<uint16_t>(s.points), total, points->data(), loader};
}

} // namespace

LANDTABLE* BuildRastovinLand(int32_t act) {
    static LANDTABLE* acts[kRastovinActs] = {};
    if (act < 0 || act >= kRastovinActs) return nullptr;
    if (acts[act] == nullptr) acts[act] = BuildAct(act);
    return acts[act];
}

const StartPosition* GetRastovinStart(int32_t character, int32_t act) {
    static const StartPosition kRows[] = {
        {kRastovinLevel, 0, kRastovinStartAct0, 0},       {kRastovinLevel, 1, kRastovinStartAct1, 0},
        {kRastovinLevel, 2, kRastovinStartAct2, 0xC000},  {kRastovinLevel, 0, kRastovinStartAct0, 0},
        {kRastovinLevel, 2, kRastovinBrudoStart, 0x4000},
    };
    if (character == kCharacterTorvo && act >= 0 && act < kRastovinActs) return &kRows[act];
    if (character == kCharacterKipo && act == 0) return &kRows[3];
    if (character == kCharacterBrudo && act == 2) return &kRows[4];
    return nullptr;
}

const PathRecord* GetRastovinHeliPath() {
    static BuiltPath<kHeliPoints> path;
    if (path.record.points == nullptr) {
        const VECTOR d = Heading(kRastovinRoadBend, kRastovinAct0Change);
        const float step = kRastovinHeliPathLength / float(kHeliPoints - 1);
        for (int32_t i = 0; i < kHeliPoints; ++i) {
            const float along = step * float(i);
            path.points[i].position = {kRastovinRoadBend.x + d.x * along,
                                       SecondLegHeight(along) + kHeliHeight,
                                       kRastovinRoadBend.z + d.z * along};
        }
        Finish(path, PathOpen, kRastovinHeliPathLength, PathHeliInit);
    }
    return &path.record;
}

const PathRecord* GetRastovinPolicePath() {
    static BuiltPath<kPolicePoints> path;
    if (path.record.points == nullptr) {
        // An arc inside the traffic loop of equal chords whose sum is the path's length.
        const float chord = kRastovinPolicePathLength / float(kPolicePoints - 1);
        const float step = 2.0f * std::asin(chord / (2.0f * kPoliceRadius));
        for (int32_t i = 0; i < kPolicePoints; ++i) {
            const float a = step * float(i);
            path.points[i].position = {kRastovinLoopCentre.x + kPoliceRadius * std::cos(a),
                                       kRastovinLoopCentre.y,
                                       kRastovinLoopCentre.z + kPoliceRadius * std::sin(a)};
        }
        Finish(path, PathOpen, kRastovinPolicePathLength, nullptr);
    }
    return &path.record;
}

const PathRecord* GetRastovinTrafficLoop() {
    static BuiltPath<kLoopPoints> path;
    if (path.record.points == nullptr) {
        // A circle of 200 equal chords whose sum is the loop's length.
        const float step = 6.28318531f / float(kLoopPoints);
        const float radius = kRastovinLoopLength / float(kLoopPoints) / (2.0f * std::sin(step * 0.5f));
        for (int32_t i = 0; i < kLoopPoints; ++i) {
            const float a = step * float(i);
            path.points[i].position = {kRastovinLoopCentre.x + radius * std::cos(a), kRastovinLoopCentre.y,
                                       kRastovinLoopCentre.z + radius * std::sin(a)};
        }
        Finish(path, PathLoop, kRastovinLoopLength, TrafficControllerInit);
    }
    return &path.record;
}

const PathRecord* GetRastovinActionPath(int32_t n) {
    static std::vector<PathPoint> points[kActionStretchCount];
    static PathRecord records[kActionStretchCount] = {};
    if (n < 0 || n >= kActionStretchCount) return nullptr;
    if (records[n].points == nullptr)
        records[n] = BuildStretch(kRastovinStartAct0, kRastovinRoadBend, kActionStretches[n], &points[n],
                                  RastovinPathTag);
    return &records[n];
}

const PathRecord* GetRastovinCatchPath(int32_t n) {
    static std::vector<PathPoint> points[kCatchStretchCount];
    static PathRecord records[kCatchStretchCount] = {};
    if (n < 0 || n >= kCatchStretchCount) return nullptr;
    if (records[n].points == nullptr)
        records[n] = BuildStretch(kRastovinRoadBend, kRastovinAct0Change, kCatchStretches[n], &points[n],
                                  PathTagCatchPlayer);
    return &records[n];
}

const PathRecord* const* GetRastovinActPaths(int32_t act) {
    static const PathRecord* act0[10] = {};
    static const PathRecord* act1[1] = {};
    static const PathRecord* act2[3] = {};
    switch (act) {
    case 0:
        for (int32_t i = 0; i < kCatchStretchCount; ++i)
            act0[i] = GetRastovinCatchPath(i);
        act0[kCatchStretchCount] = GetRastovinHeliPath();
        for (int32_t i = 0; i < kActionStretchCount; ++i)
            act0[kCatchStretchCount + 1 + i] = GetRastovinActionPath(i);
        return act0;
    case 1:
        return act1;
    case 2:
        act2[0] = GetRastovinPolicePath();
        act2[1] = GetRastovinTrafficLoop();
        return act2;
    default:
        return nullptr;
    }
}

const RastovinSkyArt& GetRastovinSkyArt() {
    static const RastovinSkyArt art = [] {
        RastovinSkyArt a{};
        a.lists[0] = BuildTexList("bg_rastovin", 2);
        a.lists[1] = BuildTexList("bg_rastovin01", 5);
        a.lists[2] = BuildTexList("bg_rastovin02", 10);
        a.lists[3] = BuildTexList("bg_rastovin03", 2);
        a.sky = BuildBoxObject({0.0f, 1500.0f, 0.0f}, {3000.0f, 20.0f, 3000.0f}, 0xFF080818u);
        a.skyAct0 = BuildHoopObject(16, 2500.0f, {300.0f, 200.0f, 20.0f}, 0xFF202848u);
        a.skyAct0->ang.x = 0x4000;
        a.city = BuildBoxObject({0.0f, 0.0f, 0.0f}, {4000.0f, 10.0f, 4000.0f}, 0xFF302818u);
        a.skyAct2 = BuildBoxObject({0.0f, 1500.0f, 0.0f}, {3000.0f, 20.0f, 3000.0f}, 0xFF8D97B4u);
        a.carList = BuildTexList("RASTOVIN_CAR", kRastovinCarTextures);
        return a;
    }();
    return art;
}

const RastovinCarArt& GetRastovinCarArt(int32_t type) {
    struct Size {
        VECTOR half;
        uint32_t colour;
    };
    // Bodies along x (the cars face -x), as long as their light points reach.
    static constexpr Size kSizes[kRastovinCarTypes] = {{{23.0f, 7.0f, 10.0f}, 0xFF8A2020u},
                                                       {{19.0f, 6.0f, 9.0f}, 0xFF205A8Au},
                                                       {{22.0f, 10.0f, 10.0f}, 0xFFC0A020u},
                                                       {{16.0f, 7.0f, 7.0f}, 0xFF308040u}};
    static RastovinCarArt art[kRastovinCarTypes] = {};
    const int32_t t = std::clamp(type, 0, kRastovinCarTypes - 1);
    if (art[t].land == nullptr) {
        const Size& s = kSizes[t];
        art[t].land = BuildBoxObject({0.0f, s.half.y, 0.0f}, s.half, s.colour);
        art[t].body =
            BuildAction(BuildBoxObject({0.0f, s.half.y, 0.0f}, s.half, s.colour), BuildSwayMotion(1, t));
    }
    return art[t];
}

TEXLIST* GetRastovinCarLightTexList() {
    static TEXLIST* list = BuildTexList("RASTOVIN_CARLIGHT", 1);
    return list;
}

const RastovinHeliArt& GetRastovinHeliArt() {
    static const RastovinHeliArt art = [] {
        RastovinHeliArt a{};
        a.body = BuildBoxObject({0.0f, 20.0f, 0.0f}, {30.0f, 10.0f, 10.0f}, 0xFF505868u);
        a.rotor = BuildBoxObject({0.0f, 32.0f, 0.0f}, {60.0f, 0.5f, 3.0f}, 0xFF202020u);
        a.rotorBlurred = BuildHoopObject(12, 55.0f, {14.0f, 3.0f, 0.5f}, 0x80202020u);
        a.rotorBlurred->pos = {0.0f, 32.0f, 0.0f};
        a.rotorBlurred->ang.x = 0x4000;
        a.beam = BuildBoxObject({0.0f, -150.0f, 0.0f}, {12.0f, 150.0f, 12.0f}, 0x40FFFFD0u);
        a.list = BuildTexList("RASTOVIN_HELI", 2);
        return a;
    }();
    return art;
}

const RastovinObjectArt& GetRastovinObjectArt() {
    static const RastovinObjectArt art = [] {
        RastovinObjectArt a{};
        OBJECT* fly = BuildBoxObject({0.0f, -5.0f, 0.0f}, {40.0f, 5.0f, 40.0f}, 0xFF607080u);
        a.flyStep = BuildAction(fly, BuildSwayMotion(1, 7));
        a.flyStepLand = BuildBoxObject({0.0f, -5.0f, 0.0f}, {40.0f, 5.0f, 40.0f}, 0xFF607080u);
        a.sinkStep = BuildBoxObject({0.0f, 5.0f, 0.0f}, {20.0f, 5.0f, 20.0f}, 0xFF806040u);
        a.fixedStep = BuildBoxObject({0.0f, 5.0f, 0.0f}, {20.0f, 5.0f, 20.0f}, 0xFF706860u);
        a.jammer = BuildBoxObject({0.0f, 2.0f, 0.0f}, {25.0f, 2.0f, 25.0f}, 0xFF30A0A0u);
        a.jammerLists[0] = BuildTexList("RASTOVIN_NEN01", 3);
        a.jammerLists[1] = BuildTexList("RASTOVIN_NEN02", 3);
        for (int32_t k = 0; k < 2; ++k) {
            a.escalatorLand[k] = BuildBoxObject({0.0f, 10.0f, 0.0f}, {80.0f, 10.0f, 25.0f}, 0xFF505050u);
            OBJECT* steps = BuildBoxObject({0.0f, 21.0f, 0.0f}, {78.0f, 1.0f, 22.0f}, 0xFF707070u);
            a.escalatorSteps[k] = steps->model;
            a.escalatorBody[k] = BuildBoxObject({0.0f, 30.0f, 0.0f}, {80.0f, 2.0f, 27.0f}, 0xFF404040u);
        }
        a.turnAsi = BuildBoxObject({0.0f, -61.0f, 0.0f}, {34.5f, 2.5f, 17.0f}, 0xFF9090A0u);
        a.elevatorFrame = BuildBoxObject({0.0f, 0.0f, -30.0f}, {90.0f, 140.0f, 4.0f}, 0xFF404850u);
        a.elevatorCar = BuildBoxObject({0.0f, 0.0f, 0.0f}, {20.0f, 3.0f, 20.0f}, 0xFFA0A040u);
        a.crane = BuildBoxObject({0.0f, 60.0f, 0.0f}, {10.0f, 60.0f, 10.0f}, 0xFFC08020u);
        OBJECT* gondola = BuildBoxObject({0.0f, 2.0f, 30.0f}, {22.0f, 2.0f, 22.0f}, 0xFF8080A0u);
        a.gondola = BuildAction(gondola, BuildSwayMotion(1, 9));
        a.gondolaLand = BuildBoxObject({0.0f, 2.0f, 0.0f}, {22.0f, 2.0f, 22.0f}, 0xFF8080A0u);
        for (int32_t i = 0; i < 4; ++i)
            a.gondolaLamps[i] = &gondola->model->materials[i];
        a.list = BuildTexList("RASTOVIN_OBJ", 4);
        return a;
    }();
    return art;
}
