#include "content/teshvan.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "content/registration.h"
#include "gamestate.h"
#include "leveltables.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t kGround = kLandSolid | kLandDrawn;
constexpr uint32_t kStoneColour = 0xFF8C8270u;
constexpr uint32_t kMossColour = 0xFF5E7A4Cu;
constexpr uint32_t kHallColour = 0xFF4A443Cu;
constexpr uint32_t kWaterColour = 0xC040A0D0u;
constexpr float kPiece = 100.0f; // every quad stays within the land probes' reach
constexpr float kAcross = 60.0f;
constexpr float kCourtHalf = 200.0f;
constexpr float kHallHalf = 420.0f;
// Torvo's clear scene on the terrace follows the light from the goal to a mural up to 270 along
// -z, so the terrace runs on past the goal beyond that.
constexpr float kMuralWalk = 270.0f;
// Act 0's backdrop: its distance past the land, its height over the courtyard, its pieces' length.
constexpr float kBackdropMargin = 500.0f, kBackdropHeight = 900.0f, kBackdropPiece = 200.0f;
constexpr uint32_t kJungleColour = 0xFF4E6E58u;
// Act 2's water lies this far under the terrace and reaches this far round its middle (drawn late, over
// what lies at its height, it would hide the terrace's floor at the terrace's own height).
constexpr float kSurfaceDrop = 12.0f, kSurfaceHalf = 1500.0f;
constexpr float kChuteHalf = 40.0f;
constexpr float kRunHalf = 120.0f;
// The terrace's parapet: a runner who passes the goal stops at the terrace's edge.
constexpr float kParapetHeight = 60.0f;

// Shapes of the slide (81 points down along -z), the carry path (55 points from its start, turning
// through a quarter), the boulder's run (along +x) and the chain's circle on the pool.
constexpr float kSlideTopY = 130.0f, kSlideTopX = 375.0f, kSlideTopZ = 1692.0f;
constexpr float kSlideDrop = 10.0f; // per segment
constexpr int32_t kBoulderPoints = 61;
constexpr float kCarryStep = 20.0f, kCarryRise = 1.0f;
constexpr int32_t kActionPathPoints = 8;
constexpr float kActionPathStep = 25.0f;

class QuadLand {
  public:
    // A drawn-only strip a little over the floor, of one texture.
    void Strip(float x0, float z0, float x1, float z1, float y, uint32_t colour, uint32_t texture) {
        quads_.push_back(LandCorners{
            {{x0, y, z1}, {x1, y, z1}, {x0, y, z0}, {x1, y, z0}}, colour, kLandDrawn, texture, 0});
    }
    void Rect(float x0, float z0, float x1, float z1, float y, uint32_t colour) {
        for (float x = x0; x < x1 - 0.5f; x += kPiece)
            for (float z = z0; z < z1 - 0.5f; z += kPiece) {
                const float xe = std::fmin(x + kPiece, x1), ze = std::fmin(z + kPiece, z1);
                quads_.push_back(
                    LandCorners{{{x, y, ze}, {xe, y, ze}, {x, y, z}, {xe, y, z}}, colour, kGround, 0, 0});
            }
    }
    void Around(VECTOR at, float half, uint32_t colour) {
        Rect(at.x - half, at.z - half, at.x + half, at.z + half, at.y, colour);
    }
    // A chute of the half width from a to b, in quads of at most kPiece along and kAcross across.
    void Chute(VECTOR a, VECTOR b, float halfWidth, uint32_t colour) {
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
                                             0,
                                             0});
            }
        }
    }
    // Drawn-only walls from y0 up to y1 round the box (x0, z0)-(x1, z1), facing both ways: the jungle's
    // edge past the courtyard, which the fog takes into its own colour with the distance.
    void Backdrop(float x0, float z0, float x1, float z1, float y0, float y1, uint32_t colour) {
        const float corners[5][2] = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}, {x0, z0}};
        for (int32_t side = 0; side < 4; ++side) {
            const float ax = corners[side][0], az = corners[side][1];
            const float bx = corners[side + 1][0], bz = corners[side + 1][1];
            const int32_t pieces =
                static_cast<int32_t>(std::ceil(std::hypot(bx - ax, bz - az) / kBackdropPiece));
            for (int32_t i = 0; i < pieces; ++i) {
                const float t0 = float(i) / float(pieces), t1 = float(i + 1) / float(pieces);
                const VECTOR p{ax + (bx - ax) * t0, 0.0f, az + (bz - az) * t0};
                const VECTOR q{ax + (bx - ax) * t1, 0.0f, az + (bz - az) * t1};
                quads_.push_back(LandCorners{{{p.x, y1, p.z}, {q.x, y1, q.z}, {p.x, y0, p.z}, {q.x, y0, q.z}},
                                             colour,
                                             kLandDrawn,
                                             0,
                                             0});
                quads_.push_back(LandCorners{{{q.x, y1, q.z}, {p.x, y1, p.z}, {q.x, y0, q.z}, {p.x, y0, p.z}},
                                             colour,
                                             kLandDrawn,
                                             0,
                                             0});
            }
        }
    }
    // A solid parapet along the outline (closed), kParapetHeight over the floor at y, facing both ways and
    // stopping a runner from either side, in pieces of at most kPiece.
    void Parapet(const std::vector<std::pair<float, float>>& outline, float y, uint32_t colour) {
        Wall(outline, y, colour, true);
    }
    // The same along an open line of points (the last side back to the first left out unless `closed`).
    void Wall(const std::vector<std::pair<float, float>>& line, float y, uint32_t colour,
              bool closed = false) {
        const size_t sides = closed ? line.size() : line.size() - 1;
        for (size_t side = 0; side < sides; ++side) {
            const auto [ax, az] = line[side];
            const auto [bx, bz] = line[(side + 1) % line.size()];
            const int32_t pieces = static_cast<int32_t>(std::ceil(std::hypot(bx - ax, bz - az) / kPiece));
            for (int32_t i = 0; i < pieces; ++i) {
                const float t0 = float(i) / float(pieces), t1 = float(i + 1) / float(pieces);
                const float px = ax + (bx - ax) * t0, pz = az + (bz - az) * t0;
                const float qx = ax + (bx - ax) * t1, qz = az + (bz - az) * t1;
                const float top = y + kParapetHeight;
                quads_.push_back(LandCorners{
                    {{px, top, pz}, {qx, top, qz}, {px, y, pz}, {qx, y, qz}}, colour, kGround, 0, 0, true});
                quads_.push_back(LandCorners{
                    {{qx, top, qz}, {px, top, pz}, {qx, y, qz}, {px, y, pz}}, colour, kGround, 0, 0, true});
            }
        }
    }
    LANDTABLE* Build() const {
        return BuildQuadLand(quads_.data(), static_cast<int32_t>(quads_.size()), kTeshvanLandArchive,
                             kTeshvanLandTextures);
    }

  private:
    std::vector<LandCorners> quads_;
};

// The courtyard, the halls and the terrace each reach a little past the start and the way's end.
void Way(QuadLand& land, const VECTOR& from, const VECTOR& to, uint32_t colour) {
    land.Rect(std::fmin(from.x, to.x) - kCourtHalf, std::fmin(from.z, to.z) - kCourtHalf,
              std::fmax(from.x, to.x) + kCourtHalf, std::fmax(from.z, to.z) + kCourtHalf, from.y, colour);
}

// The running-water strips whose texture the act's animator cycles: they lead the act's land, so entry
// g is group g. Act 0's run beside the courtyard's way, act 1's across the hall floor.
void AnimatedStrips(QuadLand& land, int32_t act) {
    constexpr float kStripHalf = 6.0f, kStripLength = 80.0f, kStripGap = 40.0f, kOverFloor = 0.3f;
    if (act == 0) {
        for (int32_t g = 0; g < kTeshvanAct0AnimGroups; ++g) {
            const float x = kTeshvanExitAct0.x + 60.0f + kStripGap * float(g);
            land.Strip(x - kStripHalf, kTeshvanExitAct0.z + 40.0f, x + kStripHalf,
                       kTeshvanExitAct0.z + 40.0f + kStripLength, kTeshvanExitAct0.y + kOverFloor,
                       kWaterColour, kTeshvanAct0FirstTexture);
        }
    } else if (act == 1) {
        for (int32_t g = 0; g < kTeshvanAct1AnimGroups; ++g) {
            const float x = kTeshvanDarkHallCentre.x - 4.0f * kStripGap + kStripGap * float(g);
            land.Strip(x - kStripHalf, kTeshvanDarkHallCentre.z + 200.0f, x + kStripHalf,
                       kTeshvanDarkHallCentre.z + 200.0f + kStripLength,
                       kTeshvanDarkHallCentre.y + kOverFloor, kWaterColour, kTeshvanAct1FirstTexture);
        }
    }
}

LANDTABLE* BuildAct(int32_t act) {
    QuadLand land;
    AnimatedStrips(land, act);
    switch (act) {
    case 0:
        Way(land, kTeshvanStartAct0, kTeshvanExitAct0, kStoneColour);
        land.Around({kTeshvanPool.x, kTeshvanPool.y - 20.0f, kTeshvanPool.z}, 300.0f, kMossColour);
        // The jungle standing round the courtyard and the pool, over the act's black background.
        land.Backdrop(kTeshvanPool.x - kBackdropMargin, kTeshvanExitAct0.z - kBackdropMargin - kCourtHalf,
                      kTeshvanStartAct0.x + kBackdropMargin, kTeshvanStartAct0.z + kBackdropMargin,
                      kTeshvanPool.y - kBackdropMargin, kTeshvanExitAct0.y + kBackdropHeight, kJungleColour);
        return land.Build();
    case 1: {
        Way(land, kTeshvanStartAct1, kTeshvanExitAct1, kStoneColour);
        land.Around({kTeshvanDarkHallCentre.x, kTeshvanDarkHallCentre.y, kTeshvanDarkHallCentre.z}, kHallHalf,
                    kHallColour);
        // The hall's walls along its floor's -x and -z edges, where the way from the hunter's start runs:
        // a hunter held forward stops at them (its other sides stay open, clear of the camera behind him).
        const VECTOR& h = kTeshvanDarkHallCentre;
        land.Wall({{h.x - kHallHalf, h.z + kHallHalf},
                   {h.x - kHallHalf, h.z - kHallHalf},
                   {h.x + kHallHalf, h.z - kHallHalf}},
                  h.y, kHallColour);
        // The slide's chute from the entry box down its whole length.
        const float run = kTeshvanSlideLength;
        const float dz = std::sqrt(run * run / float((kTeshvanSlidePoints - 1) * (kTeshvanSlidePoints - 1)) -
                                   kSlideDrop * kSlideDrop) *
                         float(kTeshvanSlidePoints - 1);
        land.Chute(
            {kSlideTopX, kSlideTopY - 2.0f, kTeshvanSlideZ1 + 40.0f},
            {kSlideTopX, kSlideTopY - 2.0f - kSlideDrop * float(kTeshvanSlidePoints - 1), kSlideTopZ - dz},
            kChuteHalf, kStoneColour);
        land.Chute({kTeshvanBoulderStart.x - 100.0f, kTeshvanBoulderStart.y, kTeshvanBoulderStart.z},
                   {kTeshvanBoulderStart.x + kTeshvanBoulderPathLength + 100.0f, kTeshvanBoulderStart.y,
                    kTeshvanBoulderStart.z},
                   kRunHalf, kStoneColour);
        return land.Build();
    }
    case 2: {
        Way(land, kTeshvanStartAct2, kTeshvanGoal, kStoneColour);
        // On past the box to the mural, from where the way's own floor ends (no floor over another).
        const float x0 = kTeshvanGoal.x - kCourtHalf, x1 = kTeshvanGoal.x + kCourtHalf;
        const float z0 = kTeshvanGoal.z - kMuralWalk - kCourtHalf;
        const float z1 = std::fmin(kTeshvanStartAct2.z, kTeshvanGoal.z) - kCourtHalf;
        land.Rect(x0, z0, x1, z1, kTeshvanGoal.y, kStoneColour);
        // Round the way's floor and the walk to the mural together.
        const float wx1 = std::fmax(kTeshvanStartAct2.x, kTeshvanGoal.x) + kCourtHalf;
        const float wz1 = std::fmax(kTeshvanStartAct2.z, kTeshvanGoal.z) + kCourtHalf;
        land.Parapet({{x0, z0}, {x1, z0}, {x1, z1}, {wx1, z1}, {wx1, wz1}, {x0, wz1}}, kTeshvanGoal.y,
                     kStoneColour);
        return land.Build();
    }
    default:
        return nullptr;
    }
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

struct BuiltPath {
    std::vector<PathPoint> points;
    PathRecord record{};
};

void Finish(BuiltPath& p, TaskFunc routine) {
    float total = 0.0f;
    for (size_t i = 0; i < p.points.size(); ++i) {
        p.points[i].length =
            i + 1 < p.points.size() ? Distance(p.points[i].position, p.points[i + 1].position) : 0.0f;
        total += p.points[i].length;
    }
    p.record =
        PathRecord{PathOpen, 0, static_cast<uint16_t>(p.points.size()), total, p.points.data(), routine};
}

const PathRecord* Slide() {
    static BuiltPath path;
    if (path.points.empty()) {
        const float step = kTeshvanSlideLength / float(kTeshvanSlidePoints - 1);
        const float dz = std::sqrt(step * step - kSlideDrop * kSlideDrop);
        for (int32_t i = 0; i < kTeshvanSlidePoints; ++i)
            path.points.push_back(PathPoint{
                0, 0, 0.0f, {kSlideTopX, kSlideTopY - kSlideDrop * float(i), kSlideTopZ - dz * float(i)}});
        Finish(path, TeshvanSlideExec);
    }
    return &path.record;
}

const PathRecord* Carry() {
    static BuiltPath path;
    if (path.points.empty()) {
        VECTOR at = kTeshvanCarryStart;
        for (int32_t i = 0; i < kTeshvanCarryPoints; ++i) {
            path.points.push_back(PathPoint{0, 0, 0.0f, at});
            const float a = 1.5707963f * float(i) / float(kTeshvanCarryPoints - 1);
            at = {at.x - kCarryStep * std::sin(a), at.y + kCarryRise, at.z - kCarryStep * std::cos(a)};
        }
        Finish(path, TeshvanCarryPathExec);
    }
    return &path.record;
}

const PathRecord* BoulderRun() {
    static BuiltPath path;
    if (path.points.empty()) {
        const float step = kTeshvanBoulderPathLength / float(kBoulderPoints - 1);
        for (int32_t i = 0; i < kBoulderPoints; ++i)
            path.points.push_back(PathPoint{0,
                                            0,
                                            0.0f,
                                            {kTeshvanBoulderStart.x + step * float(i),
                                             kTeshvanBoulderStart.y + 43.0f, kTeshvanBoulderStart.z}});
        Finish(path, TeshvanBoulderExec);
    }
    return &path.record;
}

// Act 0's two path-action paths: short runs beside the courtyard that catch a runner.
const PathRecord* ActionPath(int32_t n) {
    static BuiltPath paths[2];
    BuiltPath& path = paths[n];
    if (path.points.empty()) {
        const VECTOR from{kTeshvanExitAct0.x + 150.0f * float(n == 0 ? 1 : -1), kTeshvanExitAct0.y,
                          kTeshvanExitAct0.z - 150.0f};
        for (int32_t i = 0; i < kActionPathPoints; ++i)
            path.points.push_back(
                PathPoint{0, 0, 0.0f, {from.x, from.y, from.z - kActionPathStep * float(i)}});
        Finish(path, PathTagCatchPlayer);
    }
    return &path.record;
}

// The floating chain's path: 40 points round the pool's middle, at the water's height.
const PathRecord* ChainPath() {
    static BuiltPath path;
    if (path.points.empty()) {
        constexpr float kRadius = 160.0f;
        for (int32_t i = 0; i < kTeshvanChainControls; ++i) {
            const float a = 6.2831853f * float(i) / float(kTeshvanChainControls);
            path.points.push_back(PathPoint{0,
                                            0,
                                            0.0f,
                                            {kTeshvanPool.x - 200.0f + kRadius * std::sin(a), kTeshvanPool.y,
                                             kTeshvanPool.z + kRadius * std::cos(a)}});
        }
        Finish(path, TeshvanChainExec);
    }
    return &path.record;
}

} // namespace

LANDTABLE* BuildTeshvanLand(int32_t act) {
    static LANDTABLE* acts[kTeshvanActs] = {};
    if (act < 0 || act >= kTeshvanActs) return nullptr;
    if (acts[act] == nullptr) acts[act] = BuildAct(act);
    return acts[act];
}

const StartPosition* GetTeshvanStart(int32_t character, int32_t act) {
    static const StartPosition kBrudo{kTeshvanLevel, 1, kTeshvanBrudoStart, kTeshvanBrudoAngle};
    return character == kCharacterBrudo && act == 1 ? &kBrudo : nullptr;
}

const PathRecord* const* GetTeshvanActPaths(int32_t act) {
    static const PathRecord* act0[4] = {};
    static const PathRecord* act1[4] = {};
    if (act == 0) {
        if (act0[0] == nullptr) {
            act0[0] = ActionPath(0);
            act0[1] = ActionPath(1);
            act0[2] = ChainPath();
        }
        return act0;
    }
    if (act == 1) {
        if (act1[0] == nullptr) {
            act1[0] = BoulderRun();
            act1[1] = Carry();
            act1[2] = Slide();
        }
        return act1;
    }
    return nullptr;
}

const TeshvanArt& GetTeshvanArt() {
    static const TeshvanArt art = [] {
        TeshvanArt a{};
        // Drawn about the camera: a floor of mist far under it (not around it) and a canopy over it.
        a.skies[0] = BuildBoxObject({0.0f, -1200.0f, 0.0f}, {2500.0f, 10.0f, 2500.0f}, 0xFF2E4A3Au);
        a.skies[1] = BuildBoxObject({0.0f, 400.0f, 0.0f}, {1800.0f, 10.0f, 1800.0f}, 0xFF4C6A5Au);
        a.skyTexList = BuildTexList(kTeshvanSkyArchive, kTeshvanSkyTextures);
        a.objectTexList = GetLinkedTexList(kTeshvanLandArchive);
        // The animators' groups are the water strips leading each act's land.
        const LANDTABLE* act0 = BuildTeshvanLand(0);
        const LANDTABLE* act1 = BuildTeshvanLand(1);
        for (int32_t g = 0; g < kTeshvanAct0AnimGroups; ++g)
            a.act0Groups[g] =
                TeshvanAnimGroup{act0->entries[g].object, 1, {0, 0, 0}, kTeshvanAct0FirstTexture, 0, 1};
        for (int32_t g = 0; g < kTeshvanAct1AnimGroups; ++g)
            a.act1Groups[g] =
                TeshvanAnimGroup{act1->entries[g].object, 1, {0, 0, 0}, kTeshvanAct1FirstTexture, 0, 1};
        a.surface =
            BuildBoxObject({(kTeshvanStartAct2.x + kTeshvanGoal.x) * 0.5f, kTeshvanStartAct2.y - kSurfaceDrop,
                            (kTeshvanStartAct2.z + kTeshvanGoal.z - kMuralWalk) * 0.5f},
                           {kSurfaceHalf, 0.5f, kSurfaceHalf}, 0xA0307090u);
        a.mirrorStand = BuildBoxModel({3.0f, 8.0f, 3.0f}, 0xFF908060u);
        a.mirrorFace = BuildBoxModel({6.0f, 6.0f, 0.5f}, 0xFFE0E8F0u);
        a.bigMirror = BuildBoxObject({0.0f, 15.0f, 0.0f}, {15.0f, 15.0f, 1.0f}, 0xFFE8F0FFu);
        a.lightShaft = BuildBoxModel({2.0f, 2.0f, 60.0f}, 0x80FFF0C0u);
        a.pillar = BuildBoxModel({17.0f, 60.0f, 17.0f}, kStoneColour);
        a.torch = BuildBoxModel({2.0f, 8.0f, 2.0f}, 0xFF604020u);
        a.switchBase = BuildBoxModel({12.0f, 1.0f, 12.0f}, kStoneColour);
        a.switchLand = BuildBoxObject({0.0f, 1.0f, 0.0f}, {12.0f, 1.0f, 12.0f}, kStoneColour);
        a.switchButton = BuildBoxModel({8.0f, 0.6f, 8.0f}, 0xFF60A0FFu);
        a.runeDoor = BuildBoxModel({2.0f, 22.0f, 26.0f}, 0xFF706050u);
        a.runeFrame = BuildBoxModel({4.0f, 48.0f, 32.0f}, kStoneColour);
        a.runeButton = BuildBoxModel({8.0f, 3.0f, 8.0f}, 0xFFA08060u);
        a.bow = BuildBoxModel({5.0f, 5.0f, 5.0f}, 0xFF805030u);
        a.arrow = BuildBoxModel({0.5f, 0.5f, 4.0f}, 0xFFC0A060u);
        a.spikeBlock = BuildBoxModel({10.0f, 9.0f, 10.0f}, 0xFF707070u);
        a.gate = BuildBoxModel({2.0f, 25.0f, 30.0f}, 0xFF605040u);
        a.spikes = BuildBoxModel({8.0f, 4.0f, 8.0f}, 0xFFB0B0B0u);
        a.boulder = BuildBoxModel({30.0f, 30.0f, 30.0f}, 0xFF804020u);
        a.cube = BuildBoxModel({25.0f, 25.0f, 25.0f}, kStoneColour);
        a.solids[0] = BuildBoxModel({10.0f, 100.0f, 10.0f}, kStoneColour);
        a.solids[1] = BuildBoxModel({17.0f, 60.0f, 17.0f}, kStoneColour);
        a.solids[2] = BuildBoxModel({5.0f, 16.0f, 5.0f}, kStoneColour);
        a.solids[3] = BuildBoxModel({1.5f, 7.0f, 1.5f}, kMossColour);
        constexpr VECTOR kFootholdHalf[5] = {{20.0f, 3.0f, 20.0f},
                                             {30.0f, 3.0f, 30.0f},
                                             {40.0f, 3.0f, 25.0f},
                                             {3.0f, 40.0f, 30.0f},
                                             {3.0f, 60.0f, 40.0f}};
        for (int32_t i = 0; i < 5; ++i)
            a.footholds[i] =
                BuildBoxObject({0.0f, -kFootholdHalf[i].y, 0.0f}, kFootholdHalf[i], kStoneColour);
        a.jumpPlatform = BuildBoxObject({0.0f, -4.0f, 0.0f}, {25.0f, 4.0f, 25.0f}, kStoneColour);
        a.floating = BuildBoxObject({0.0f, -5.0f, 0.0f}, {30.0f, 5.0f, 30.0f}, kMossColour);
        a.cliffGrass = BuildBoxObject({0.0f, 6.0f, 0.0f}, {12.0f, 6.0f, 2.0f}, kMossColour);
        a.lamp = BuildBoxObject({0.0f, 10.0f, 0.0f}, {4.0f, 10.0f, 4.0f}, 0xFFE0C060u);
        for (int32_t i = 0; i < 3; ++i)
            a.grass[i] =
                BuildAction(BuildFigure(3, kMossColour, 10.0f + 3.0f * float(i)), BuildSwayMotion(3, i, 8));
        a.drum = BuildBoxObject({0.0f, 0.0f, 0.0f}, {100.0f, 28.0f, 28.0f}, 0xFF705038u);
        a.drumSpikes[0] = BuildBoxModel({3.0f, 10.0f, 3.0f}, 0xFFB0B0B0u);
        a.drumSpikes[1] = BuildBoxModel({2.0f, 12.0f, 2.0f}, 0xFFC0A0A0u);
        for (int32_t i = 0; i < 6; ++i) {
            a.blockParts[i] = BuildBoxModel({3.5f, 3.5f, 3.5f}, 0xFF9A8870u);
            a.blockOffsets[i] = {float(i % 2) * 7.0f - 3.5f, 3.5f + 7.0f * float(i / 4),
                                 float((i / 2) % 2) * 7.0f - 3.5f};
            a.boxPieces[i] = BuildBoxModel({4.0f, 4.0f, 1.0f}, 0xFF8A6A40u);
        }
        a.statue = BuildBoxModel({4.0f, 10.0f, 4.0f}, 0xFF6A8A5Au);
        a.statueBase = BuildBoxModel({5.0f, 1.0f, 5.0f}, kStoneColour);
        for (int32_t i = 0; i < 9; ++i)
            a.statuePieces[i] = BuildBoxModel({2.0f, 2.0f, 2.0f}, 0xFF6A8A5Au);
        a.snakeGateLand = BuildBoxObject({0.0f, 30.0f, 0.0f}, {6.0f, 30.0f, 60.0f}, kStoneColour);
        a.snakeGate = BuildAction(BuildFigure(3, 0xFF6A8A5Au, 60.0f), BuildSwayMotion(3, 1, 100));
        a.panel = BuildBoxModel({25.0f, 25.0f, 2.0f}, kStoneColour);
        a.panelLand = BuildBoxObject({0.0f, 0.0f, 0.0f}, {25.0f, 25.0f, 2.0f}, kStoneColour);
        a.panelGlow = BuildBoxModel({25.5f, 25.5f, 2.2f}, 0x6080FFC0u);
        a.glowRing = BuildBoxModel({20.0f, 0.5f, 20.0f}, 0x8080FFC0u);
        a.pressSwitch = BuildBoxModel({14.0f, 3.5f, 14.0f}, 0xFF806040u);
        a.waterfall = BuildBoxModel({40.0f, 120.0f, 4.0f}, 0xB060B0E0u);
        a.poolLand = BuildBoxObject({0.0f, -1.0f, 0.0f}, {60.0f, 1.0f, 60.0f}, 0x8030A0C0u);
        a.poolWater = BuildBoxModel({300.0f, 0.5f, 300.0f}, 0xA030A0C0u);
        a.poolPad = BuildBoxModel({15.0f, 1.5f, 15.0f}, kMossColour);
        a.tap = BuildBoxModel({4.0f, 6.0f, 8.0f}, kStoneColour);
        a.tapWater = BuildBoxModel({2.0f, 20.0f, 2.0f}, 0xA060C0F0u);
        a.undergrowth = BuildBoxModel({12.0f, 2.0f, 12.0f}, kMossColour);
        a.leaf = BuildBoxModel({1.5f, 0.2f, 1.0f}, kMossColour);
        return a;
    }();
    return art;
}
