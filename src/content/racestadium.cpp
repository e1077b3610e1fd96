#include "content/racestadium.h"

#include "content/gardenplacemodels.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "content/raceprops.h"
#include "content/registration.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr char kStadiumArchive[] = "OBJ_AL_RACE";
constexpr uint32_t kStadiumTextures = kRaceWaterTexture + 1;
constexpr uint32_t kGround = kLandSolid | kLandDrawn;
// The trough's water is felt, not drawn: its drawn surface is the first scrolled water strip.
constexpr uint32_t kWater = kLandWaterFlags;
// The water strips are drawn late (see-through) from their coordinates as they are each frame: no prepared
// buffers, and no collision.
constexpr uint32_t kWaterStripLand = kLandDrawn | kLandNoBuffers | kLandLateFlag;
constexpr uint32_t kWaterStripColour = 0xC0FFFFFFu;
constexpr uint32_t kFieldColour = 0xFF58A848u;
constexpr uint32_t kRoadColour = 0xFFB89868u;
constexpr uint32_t kPlateauColour = 0xFF8CA860u;
constexpr uint32_t kLowColour = 0xFF70B050u;
constexpr uint32_t kSkirtColour = 0xFF907050u;
constexpr uint32_t kWaterColour = 0xA02878D0u;
constexpr uint32_t kPodiumColour = 0xFFE0C040u;
// Land pieces stay few (the land gathering keeps at most 128 of them, and the race gathers them all every
// frame) and each within the probes' reach of its first corner.
constexpr float kTile = 140.0f;
constexpr float kRoadHalf = 20.0f;
constexpr float kBase = 0.0f;
constexpr float kLip = 4.0f;

// The main path's corners: start A's field, the trough, the loop, the wall up to the plateau (start B),
// the drop, the lower ground, down to start C and on to the podium.
constexpr VECTOR kMain[] = {
    {185.0f, 60.5f, -39.0f},  {-210.0f, 63.0f, -39.0f}, {-650.0f, 63.0f, -39.0f}, {-650.0f, 63.0f, 260.0f},
    {-560.0f, 63.0f, 260.0f}, {-560.0f, 63.0f, 138.0f}, {-484.0f, 63.0f, 138.0f}, {-468.0f, 87.7f, 138.0f},
    {-150.0f, 87.7f, 138.0f}, {-140.0f, 40.0f, 138.0f}, {150.0f, 40.0f, 138.0f},  {370.0f, 25.0f, 138.0f},
    {370.0f, 10.7f, 231.0f},  {287.0f, 10.7f, 231.0f},  {-40.0f, 12.5f, 330.0f},
};
constexpr VECTOR kSide0[] = {{-280.0f, 63.0f, -9.0f}, {-520.0f, 63.0f, -9.0f}};
constexpr VECTOR kSide1[] = {
    {-300.0f, 87.7f, 191.0f}, {-150.0f, 87.7f, 191.0f}, {0.0f, 40.0f, 191.0f}, {60.0f, 40.0f, 160.0f}};

// The trough along the first road west of the field: its floor, its ramps and its water.
constexpr float kTroughEast = -300.0f;
constexpr float kTroughFloorEast = -330.0f;
constexpr float kTroughFloorWest = -470.0f;
constexpr float kTroughWest = -500.0f;
constexpr float kTroughFloor = 50.0f;
constexpr float kTroughWater = 61.5f;
constexpr float kRoadLevel = 63.0f;

// The three water surfaces whose texture coordinates the race scrolls: one strip each, laid along +x,
// of 36, 29 and 23 pairs of corners (72, 58 and 46 coordinates), a little above what they cover.
struct WaterStrip {
    float x0, x1, z0, z1, y;
    int32_t pairs;
};
constexpr WaterStrip kWaterStrips[3] = {
    {kTroughWest, kTroughEast, -39.0f - kRoadHalf, -39.0f + kRoadHalf, kTroughWater, 36}, // the trough
    {10.0f, 150.0f, 196.0f, 204.0f, 40.1f, 29}, // a brook along the lower ground's north edge
    {-96.0f, -8.0f, 388.0f, 396.0f, 12.6f, 23}, // a channel along the podium ground's far edge
};
constexpr int16_t kWaterUvAcross = 255;
constexpr int16_t kWaterUvAlong = 32; // a picture every eight pairs

constexpr const char* kHolders[3] = {"TORVO", "KIPO", "BRUDO"};
// The same names in the message font's two-byte glyph codes (katakana), for the Japanese text.
constexpr const char* kHoldersJapanese[3] = {"\x83\x67\x83\x8B\x83\x7B", "\x83\x4C\x83\x7C",
                                             "\x83\x75\x83\x8B\x83\x68"};

VECTOR Lerp(const VECTOR& a, const VECTOR& b, float t) {
    return VECTOR{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// A quad (corners in strip order) cut into tiles no longer than kTile along either edge.
void AddTiled(std::vector<LandCorners>* quads, VECTOR c0, VECTOR c1, VECTOR c2, VECTOR c3, uint32_t colour,
              uint32_t attributes) {
    auto len = [](const VECTOR& a, const VECTOR& b) {
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    };
    const int32_t nu =
        std::max(1, static_cast<int32_t>(std::ceil(std::max(len(c0, c1), len(c2, c3)) / kTile)));
    const int32_t nv =
        std::max(1, static_cast<int32_t>(std::ceil(std::max(len(c0, c2), len(c1, c3)) / kTile)));
    for (int32_t i = 0; i < nu; ++i)
        for (int32_t j = 0; j < nv; ++j) {
            const float u0 = static_cast<float>(i) / nu, u1 = static_cast<float>(i + 1) / nu;
            const float v0 = static_cast<float>(j) / nv, v1 = static_cast<float>(j + 1) / nv;
            auto at = [&](float u, float v) { return Lerp(Lerp(c0, c1, u), Lerp(c2, c3, u), v); };
            quads->push_back(
                LandCorners{{at(u0, v0), at(u1, v0), at(u0, v1), at(u1, v1)}, colour, attributes});
        }
}

// An upright skirt under the ground edge a-b, from the edge down to the base, standing kLip inside the
// edge toward `inside`: the ground overhangs it a little, so a racer that climbs it from below finds the
// ground over its head at the top and steps up onto it.
void AddSkirt(std::vector<LandCorners>* quads, VECTOR a, VECTOR b, VECTOR inside) {
    if (a.y <= kBase + 0.5f && b.y <= kBase + 0.5f) return;
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float l = std::sqrt(dx * dx + dz * dz);
    if (l < 0.01f) return;
    float nx = -dz / l, nz = dx / l;
    if (nx * (inside.x - a.x) + nz * (inside.z - a.z) < 0.0f) {
        nx = -nx;
        nz = -nz;
    }
    a.x += nx * kLip;
    a.z += nz * kLip;
    b.x += nx * kLip;
    b.z += nz * kLip;
    AddTiled(quads, a, b, VECTOR{a.x, kBase, a.z}, VECTOR{b.x, kBase, b.z}, kSkirtColour, kGround);
}

VECTOR Centre(VECTOR a, VECTOR b, VECTOR c, VECTOR d) {
    return VECTOR{(a.x + b.x + c.x + d.x) * 0.25f, (a.y + b.y + c.y + d.y) * 0.25f,
                  (a.z + b.z + c.z + d.z) * 0.25f};
}

// A ground piece with its four skirts: corners p00 (x0, z0), p10 (x1, z0), p01 (x0, z1), p11 (x1, z1).
void AddGround(std::vector<LandCorners>* quads, VECTOR p00, VECTOR p10, VECTOR p01, VECTOR p11,
               uint32_t colour) {
    AddTiled(quads, p00, p10, p01, p11, colour, kGround);
    const VECTOR c = Centre(p00, p10, p01, p11);
    AddSkirt(quads, p00, p10, c);
    AddSkirt(quads, p01, p11, c);
    AddSkirt(quads, p00, p01, c);
    AddSkirt(quads, p10, p11, c);
}

// A road along a straight run of the path, kRoadHalf either side of it.
void AddRoad(std::vector<LandCorners>* quads, VECTOR a, VECTOR b, uint32_t colour) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float l = std::sqrt(dx * dx + dz * dz);
    if (l < 0.01f) return;
    const float nx = -dz / l * kRoadHalf, nz = dx / l * kRoadHalf;
    // Each end grows by the half width, so neighbouring runs overlap at their corners.
    const float ex = dx / l * kRoadHalf, ez = dz / l * kRoadHalf;
    const VECTOR a0{a.x - ex + nx, a.y, a.z - ez + nz}, a1{a.x - ex - nx, a.y, a.z - ez - nz};
    const VECTOR b0{b.x + ex + nx, b.y, b.z + ez + nz}, b1{b.x + ex - nx, b.y, b.z + ez - nz};
    AddTiled(quads, a0, b0, a1, b1, colour, kGround);
    AddSkirt(quads, a0, b0, a);
    AddSkirt(quads, a1, b1, a);
}

// The first road west of the field, with the trough dipping into it.
void AddTroughRoad(std::vector<LandCorners>* quads) {
    const float z0 = -39.0f - kRoadHalf, z1 = -39.0f + kRoadHalf;
    auto flat = [&](float xa, float ya, float xb, float yb, uint32_t colour) {
        AddTiled(quads, VECTOR{xa, ya, z0}, VECTOR{xb, yb, z0}, VECTOR{xa, ya, z1}, VECTOR{xb, yb, z1},
                 colour, kGround);
        const VECTOR c{xa, ya, -39.0f};
        AddSkirt(quads, VECTOR{xa, ya, z0}, VECTOR{xb, yb, z0}, c);
        AddSkirt(quads, VECTOR{xa, ya, z1}, VECTOR{xb, yb, z1}, c);
    };
    flat(-190.0f, kRoadLevel, kTroughEast, kRoadLevel, kRoadColour);
    flat(kTroughEast, kRoadLevel, kTroughFloorEast, kTroughFloor, kRoadColour);
    flat(kTroughFloorEast, kTroughFloor, kTroughFloorWest, kTroughFloor, kSkirtColour);
    flat(kTroughFloorWest, kTroughFloor, kTroughWest, kRoadLevel, kRoadColour);
    flat(kTroughWest, kRoadLevel, -670.0f, kRoadLevel, kRoadColour);
    AddTiled(quads, VECTOR{kTroughEast, kTroughWater, z0}, VECTOR{kTroughWest, kTroughWater, z0},
             VECTOR{kTroughEast, kTroughWater, z1}, VECTOR{kTroughWest, kTroughWater, z1}, kWaterColour,
             kWater);
    // Side path 0 keeps dry on a strip beside the water.
    const float s0 = z1, s1 = z1 + 20.0f;
    AddGround(quads, VECTOR{-270.0f, kRoadLevel, s0}, VECTOR{-530.0f, kRoadLevel, s0},
              VECTOR{-270.0f, kRoadLevel, s1}, VECTOR{-530.0f, kRoadLevel, s1}, kRoadColour);
}

VECTOR At(float x, float y, float z) {
    return VECTOR{x, y, z};
}

LANDTABLE* WithWaterStrips(LANDTABLE* land);

LANDTABLE* MakeLand() {
    std::vector<LandCorners> q;
    // Start A's field, rising gently westward to the lane goals.
    AddGround(&q, At(185.0f, 60.5f, -100.0f), At(-210.0f, 63.0f, -100.0f), At(185.0f, 60.5f, 40.0f),
              At(-210.0f, 63.0f, 40.0f), kFieldColour);
    AddTroughRoad(&q);
    for (int32_t i = 2; i <= 5; ++i)
        AddRoad(&q, kMain[i], kMain[i + 1], kRoadColour);
    // The plateau: its west face is the climbing wall; start B stands on it; the drop ends it east.
    AddGround(&q, At(-480.0f, 87.7f, 100.0f), At(-150.0f, 87.7f, 100.0f), At(-480.0f, 87.7f, 206.0f),
              At(-150.0f, 87.7f, 206.0f), kPlateauColour);
    // Side path 1's ramp down beside the drop, and the lower ground below it.
    AddGround(&q, At(-150.0f, 87.7f, 176.0f), At(0.0f, 40.0f, 176.0f), At(-150.0f, 87.7f, 206.0f),
              At(0.0f, 40.0f, 206.0f), kRoadColour);
    AddGround(&q, At(-150.0f, 40.0f, 100.0f), At(0.0f, 40.0f, 100.0f), At(-150.0f, 40.0f, 176.0f),
              At(0.0f, 40.0f, 176.0f), kLowColour);
    AddGround(&q, At(0.0f, 40.0f, 100.0f), At(150.0f, 40.0f, 100.0f), At(0.0f, 40.0f, 206.0f),
              At(150.0f, 40.0f, 206.0f), kLowColour);
    for (int32_t i = 10; i <= 13; ++i)
        AddRoad(&q, kMain[i], kMain[i + 1], kRoadColour);
    // The podium ground and the three steps of the first places.
    AddGround(&q, At(-100.0f, 12.5f, 320.0f), At(0.0f, 12.5f, 320.0f), At(-100.0f, 12.5f, 400.0f),
              At(0.0f, 12.5f, 400.0f), kFieldColour);
    const struct {
        float x, z, y;
    } steps[3] = {{-84.0f, 366.0f, 22.5f}, {-73.0f, 354.0f, 18.4f}, {-68.0f, 369.0f, 15.0f}};
    for (const auto& s : steps)
        AddTiled(&q, At(s.x - 4.0f, s.y, s.z - 4.0f), At(s.x + 4.0f, s.y, s.z - 4.0f),
                 At(s.x - 4.0f, s.y, s.z + 4.0f), At(s.x + 4.0f, s.y, s.z + 4.0f), kPodiumColour, kGround);
    return WithWaterStrips(
        BuildQuadLand(q.data(), static_cast<int32_t>(q.size()), kStadiumArchive, kStadiumTextures));
}

PathRecord* MakePath(const VECTOR* points, int32_t count) {
    auto* pts = new PathPoint[static_cast<size_t>(count)];
    float total = 0.0f;
    for (int32_t i = 0; i < count; ++i) {
        float l = 0.0f;
        if (i + 1 < count) {
            const VECTOR& a = points[i];
            const VECTOR& b = points[i + 1];
            l = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
        }
        pts[i] = PathPoint{0, 0, l, points[i]};
        total += l;
    }
    return new PathRecord{PathOpen, 0, static_cast<uint16_t>(count), total, pts, nullptr};
}

std::array<std::vector<MESHSET_UV>, 3>& Uvs() {
    static std::array<std::vector<MESHSET_UV>, 3> uvs = [] {
        std::array<std::vector<MESHSET_UV>, 3> u;
        for (size_t n = 0; n < u.size(); ++n) {
            const int32_t pairs = kWaterStrips[n].pairs;
            u[n].resize(static_cast<size_t>(pairs) * 2);
            for (int32_t c = 0; c < pairs; ++c)
                for (int32_t side = 0; side < 2; ++side)
                    u[n][static_cast<size_t>(2 * c + side)] = MESHSET_UV{
                        static_cast<int16_t>(side * kWaterUvAcross), static_cast<int16_t>(c * kWaterUvAlong)};
        }
        return u;
    }();
    return uvs;
}

// Water strip n as a land entry: one strip of its pairs (the low-z corner, then the high-z one, x rising),
// drawn with the coordinates the race scrolls.
LANDENTRY WaterStripEntry(size_t n) {
    const WaterStrip& w = kWaterStrips[n];
    const int32_t pairs = w.pairs;
    auto* points = new VECTOR[static_cast<size_t>(pairs) * 2];
    auto* strip = new int16_t[static_cast<size_t>(pairs) * 2 + 1];
    strip[0] = static_cast<int16_t>(2 * pairs);
    for (int32_t c = 0; c < pairs; ++c) {
        const float x = w.x0 + (w.x1 - w.x0) * static_cast<float>(c) / static_cast<float>(pairs - 1);
        points[2 * c] = VECTOR{x, w.y, w.z0};
        points[2 * c + 1] = VECTOR{x, w.y, w.z1};
        strip[2 * c + 1] = static_cast<int16_t>(2 * c);
        strip[2 * c + 2] = static_cast<int16_t>(2 * c + 1);
    }
    auto* set = new MESHSET{kMeshStrips, 1, strip, nullptr, nullptr, nullptr, Uvs()[n].data(), nullptr};
    auto* material = new MATERIAL{kWaterStripColour, 0xFF000000u, 8.0f, kRaceWaterTexture, kWaterAttributes};
    const VECTOR centre{(w.x0 + w.x1) * 0.5f, w.y, (w.z0 + w.z1) * 0.5f};
    const float radius = std::hypot((w.x1 - w.x0) * 0.5f, (w.z1 - w.z0) * 0.5f);
    auto* model =
        new MODEL{points, nullptr, static_cast<uint32_t>(pairs * 2), set, material, 1, 1, centre, radius};
    auto* node = new OBJECT{};
    node->flags = kObjNoRotate | kObjNoScale | kObjNoTranslate;
    node->model = model;
    node->scl = VECTOR{1.0f, 1.0f, 1.0f};
    return LANDENTRY{centre, radius, 0, 0, node, 0, kWaterStripLand};
}

// The land with the water strips drawn after its pieces.
LANDTABLE* WithWaterStrips(LANDTABLE* land) {
    const size_t pieces = static_cast<size_t>(land->entryCount);
    auto* entries = new LANDENTRY[pieces + std::size(kWaterStrips)];
    std::copy(land->entries, land->entries + pieces, entries);
    for (size_t n = 0; n < std::size(kWaterStrips); ++n)
        entries[pieces + n] = WaterStripEntry(n);
    land->entries = entries;
    land->entryCount = static_cast<int16_t>(pieces + std::size(kWaterStrips));
    return land;
}

} // namespace

LANDTABLE* RaceStadiumLand() {
    static LANDTABLE* land = MakeLand();
    return land;
}

const PathRecord* const* RaceCoursePaths() {
    static const PathRecord* paths[3] = {
        MakePath(kSide0, static_cast<int32_t>(std::size(kSide0))),
        MakePath(kSide1, static_cast<int32_t>(std::size(kSide1))),
        MakePath(kMain, static_cast<int32_t>(std::size(kMain))),
    };
    return paths;
}

MESHSET_UV* RaceScrollUVs(int32_t n) {
    return n >= 0 && n < 3 ? Uvs()[static_cast<size_t>(n)].data() : nullptr;
}

int32_t RaceScrollUVCount(int32_t n) {
    return n >= 0 && n < 3 ? static_cast<int32_t>(Uvs()[static_cast<size_t>(n)].size()) : 0;
}

OBJECT* RaceShadowObject() {
    static OBJECT* shadow = BuildSheetObject(-2.0f, -2.0f, 2.0f, 2.0f, 0.0f, 0x80000000u);
    return shadow;
}

SpriteRecord* RaceDropSprite() {
    static SpriteAnimEntry cells[8];
    static SpriteRecord record = [] {
        for (int16_t i = 0; i < 8; ++i) {
            const int16_t side = static_cast<int16_t>(16 - i);
            cells[i] = SpriteAnimEntry{
                side, side, static_cast<int16_t>(side / 2), static_cast<int16_t>(side / 2), 0, 0, 255,
                255,  0};
        }
        return SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, GetLinkedTexList("EFF_REGULAR"), cells};
    }();
    return &record;
}

TEXLIST* RaceEffectTexList() {
    return GetLinkedTexList("EFF_REGULAR");
}

const char* RaceDefaultHolderName(int32_t place, bool japanese) {
    if (place < 0 || place >= 3) return "";
    return japanese ? kHoldersJapanese[place] : kHolders[place];
}
