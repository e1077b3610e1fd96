#include "content/yorrelmechanisms.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "content/registration.h"
#include "content/yorrel.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

#include <cmath>
#include <vector>

namespace {

constexpr uint32_t kIceColour = 0xFFA8C8E0u;
constexpr uint32_t kClearIce = 0xC0C8E8F8u;
constexpr uint32_t kCliffColour = 0xFF707888u;
constexpr uint32_t kDoorColour = 0xFF8A6A48u;
constexpr uint32_t kChainColour = 0xFF5A5A60u;
constexpr uint32_t kWaterColour = 0xC04070A0u;
constexpr uint32_t kRunnerColour = 0xFFE8F0FFu;
constexpr float kRockCentreY = 12.4f;
constexpr float kLakeHalf = 260.0f;
// The lake surface lies this far below the height it is drawn at, so that it meets the floating block.
constexpr float kLakeDrop = -276.0f;

// A flat square of the half size at height 0: one quad, one material, texture points on its corners.
MODEL* BuildSquare(float half, uint32_t colour) {
    auto* p =
        new VECTOR[4]{{-half, 0.0f, half}, {half, 0.0f, half}, {-half, 0.0f, -half}, {half, 0.0f, -half}};
    auto* n = new VECTOR[4]{{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    auto* indices = new int16_t[4]{0, 1, 2, 3};
    auto* uvs = new MESHSET_UV[4]{{0, 255}, {255, 255}, {0, 0}, {255, 0}};
    auto* faceNormal = new VECTOR[1]{{0.0f, 1.0f, 0.0f}};
    auto* material = new MATERIAL{colour, 0xFFFFFFFFu, 8.0f, 0u, 0u};
    auto* set = new MESHSET{kMeshQuads, 1, indices, nullptr, faceNormal, nullptr, uvs, nullptr};
    return new MODEL{p, n, 4, set, material, 1, 1, {0.0f, 0.0f, 0.0f}, half * 1.4142f};
}

SpriteRecord* BuildSprite(const char* archive, int32_t frames, int16_t size) {
    auto* anim = new SpriteAnimEntry[static_cast<size_t>(frames)];
    for (int32_t f = 0; f < frames; ++f)
        anim[f] =
            SpriteAnimEntry{size, size, int16_t(size / 2), int16_t(size / 2), 0, 0, 255, 255, int16_t(f)};
    return new SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, GetLinkedTexList(archive), anim};
}

// A debris tree: the base (the lid's rim) at the root, `pieces` shards laid out over the lid as children.
OBJECT* BuildDebris(int32_t pieces, float radius) {
    OBJECT* root = BuildBoxObject({0.0f, 0.0f, 0.0f}, {radius, 1.0f, radius * 0.15f}, kIceColour);
    OBJECT** link = &root->child;
    for (int32_t i = 0; i < pieces; ++i) {
        const float a = 6.2831853f * float(i) / float(pieces);
        const float d = radius * (i % 2 == 0 ? 0.35f : 0.7f);
        OBJECT* piece = BuildBoxObject({d * std::cos(a), 0.0f, d * std::sin(a)},
                                       {radius * 0.18f, 2.0f, radius * 0.18f}, kClearIce);
        *link = piece;
        link = &piece->sibling;
    }
    return root;
}

// The lower slope: act 2's last chute, from the turning basin's edge to the end pad's edge facing it, as
// the land builds it. A point at distance t down the chute and s across it, lifted off the surface.
struct Slope {
    VECTOR from, along, side;
    float length;
};
Slope LowerSlope() {
    constexpr float kPadHalf = 300.0f;
    const VECTOR a = kYorrelLowerTop;
    const float ex = kYorrelEndPad.x - a.x, ez = kYorrelEndPad.z - a.z;
    const float reach = std::sqrt(ex * ex + ez * ez);
    const VECTOR b{kYorrelEndPad.x - ex / reach * kPadHalf, kYorrelEndPad.y,
                   kYorrelEndPad.z - ez / reach * kPadHalf};
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    const float flat = std::sqrt(dx * dx + dz * dz);
    return Slope{a, {dx / length, dy / length, dz / length}, {-dz / flat, 0.0f, dx / flat}, length};
}

// Where each path runs across the slope; every path ends 50 short of the chute's foot. The slope runs
// mostly along +x, so across it is along z, where the B runners' leaving rule measures: theirs stay
// within 150 of the middle.
constexpr float kAcross[kYorrelRunnerPaths] = {-240.0f, -150.0f, 150.0f, 240.0f, 60.0f,
                                               -140.0f, -60.0f,  20.0f,  90.0f,  140.0f};
constexpr float kEndShort = 50.0f;

// The path angles (x, then z, in 16-bit units) that turn straight up onto the slope's surface normal, the
// way the path sampler builds its up vector: up = (-sin z cos x, cos z cos x, sin x).
struct SlopeTilt {
    int16_t x, z;
};
SlopeTilt TiltOf(const Slope& slope) {
    const VECTOR& a = slope.along;
    const VECTOR& s = slope.side;
    VECTOR n{s.y * a.z - s.z * a.y, s.z * a.x - s.x * a.z, s.x * a.y - s.y * a.x};
    if (n.y < 0.0f) n = {-n.x, -n.y, -n.z};
    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    constexpr float kUnits = 65536.0f / 6.2831853f;
    const float x = std::asin(n.z / length), z = std::atan2(-n.x, n.y);
    return SlopeTilt{static_cast<int16_t>(x * kUnits), static_cast<int16_t>(z * kUnits)};
}

struct BuiltPath {
    std::vector<PathPoint> points;
    PathRecord record{};
};

const PathRecord* BuildRunnerPath(int32_t n) {
    static BuiltPath paths[kYorrelRunnerPaths];
    BuiltPath& path = paths[n];
    if (!path.points.empty()) return &path.record;
    const Slope slope = LowerSlope();
    const float total = kYorrelRunnerPathLengths[n];
    const float start = slope.length - kEndShort - total;
    const float step = total / float(kYorrelRunnerPathPoints - 1);
    const SlopeTilt tilt = TiltOf(slope);
    for (int32_t i = 0; i < kYorrelRunnerPathPoints; ++i) {
        const float t = start + step * float(i), s = kAcross[n];
        const VECTOR at{slope.from.x + slope.along.x * t + slope.side.x * s,
                        slope.from.y + slope.along.y * t + kYorrelRunnerPathLift,
                        slope.from.z + slope.along.z * t + slope.side.z * s};
        path.points.push_back(PathPoint{tilt.x, tilt.z, i + 1 < kYorrelRunnerPathPoints ? step : 0.0f, at});
    }
    path.record = PathRecord{PathOpen,
                             0,
                             static_cast<uint16_t>(kYorrelRunnerPathPoints),
                             total,
                             path.points.data(),
                             n == 0 ? RunnerPathTag : nullptr};
    return &path.record;
}

} // namespace

const YorrelMechanismArt& GetYorrelMechanismArt() {
    static const YorrelMechanismArt art = [] {
        YorrelMechanismArt a{};
        a.rock = BuildBoxModelAt({0.0f, kRockCentreY, 0.0f}, {11.0f, 11.0f, 11.0f}, 0xE0B8D8F0u);
        a.lids[0] = BuildBoxModel({30.0f, 2.0f, 30.0f}, kClearIce);
        a.lids[1] = BuildBoxModel({45.0f, 2.5f, 45.0f}, kClearIce);
        a.lidDebris[0] = BuildDebris(kYorrelLidPiecesM, 30.0f);
        a.lidDebris[1] = BuildDebris(kYorrelLidPiecesM, 30.0f);
        a.lidDebris[2] = BuildDebris(kYorrelLidPiecesL, 45.0f);
        a.cliff = BuildBoxModelAt({0.0f, 0.0f, 0.0f}, {110.0f, 40.0f, 110.0f}, kCliffColour);
        a.icicle = BuildBoxModelAt({0.0f, 20.0f, 0.0f}, {4.0f, 20.0f, 4.0f}, kClearIce);
        a.block = BuildBoxObject({0.0f, 0.0f, 0.0f}, {80.0f, 60.0f, 60.0f}, kIceColour);
        ShiftModel(a.block->model, {0.0f, -60.0f, 0.0f});
        a.lake = BuildSquare(kLakeHalf, kWaterColour);
        ShiftModel(a.lake, {0.0f, kLakeDrop, 0.0f});
        a.waterTexList = GetLinkedTexList(kYorrelLandArchive);
        a.door = BuildBoxModelAt({2.5f, 60.0f, 0.0f}, {2.5f, 60.0f, 30.0f}, kDoorColour);
        a.chainLink = BuildBoxModelAt({0.0f, 0.0f, 0.0f}, {3.8f, 1.0f, 1.5f}, kChainColour);
        a.splash = BuildSprite("OBJ_FLARE", 8, 32);
        a.barBlock = BuildBoxModelAt({0.0f, -10.0f, 0.0f}, {15.0f, 10.0f, 14.0f}, kClearIce);
        a.chip = BuildBoxModel({1.0f, 1.0f, 1.0f}, kIceColour);
        a.glow = BuildSprite("OBJ_FLARE", 8, 16);
        a.flash = BuildSprite("OBJ_FLARE", 8, 24);
        OBJECT* grip = BuildBoxObject({0.0f, -10.0f, 0.0f}, {3.0f, 10.0f, 3.0f}, kClearIce);
        grip->child = BuildBoxObject({0.0f, -10.0f, 0.0f}, {1.0f, 6.0f, 1.0f}, kClearIce);
        a.gripIcicle = grip;
        a.runner = BuildBoxModelAt({0.0f, 6.0f, 0.0f}, {6.0f, 6.0f, 10.0f}, kRunnerColour);
        a.chunk = BuildBoxModel({10.0f, 8.0f, 10.0f}, kIceColour);
        a.burst = BuildSprite("OBJ_FLARE", 9, 64);
        a.trailPuff = BuildSprite("OBJ_FLARE", 8, 24);
        return a;
    }();
    return art;
}

const PathRecord* GetYorrelRunnerPath(int32_t n) {
    return n >= 0 && n < kYorrelRunnerPaths ? BuildRunnerPath(n) : nullptr;
}

const PathRecord* const* GetYorrelActPaths(int32_t act) {
    static const PathRecord* act2[kYorrelRunnerPaths + 1] = {};
    if (act != 2) return nullptr;
    if (act2[0] == nullptr)
        for (int32_t n = 0; n < kYorrelRunnerPaths; ++n)
            act2[n] = BuildRunnerPath(n);
    return act2;
}
