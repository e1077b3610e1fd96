#include "content/city.h"

#include "content/citydoors.h"
#include "content/citygates.h"
#include "content/cityitems.h"
#include "content/citypeople.h"
#include "content/cityprops.h"
#include "content/fieldbounds.h"
#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "content/paint.h"
#include "content/registration.h"
#include "content/testlevel.h"
#include "lib3d/types.h"
#include "setmanager.h"
#include "task.h"
#include "vy/vy_basicmodel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kCityLevel = 26;
constexpr uint32_t kGround = kLandSolid | kLandDrawn;
constexpr float kTile = 100.0f;      // every rectangle stays within the land probes' reach
constexpr float kMargin = 250.0f;    // floor beyond the outermost entrance, volume or boat
constexpr float kPadHalf = 120.0f;   // the raised square under a higher entrance
constexpr float kRaisedAbove = 0.5f; // an entrance this far above the floor gets a square
constexpr uint32_t kAreaColours[kQMAreas] = {0xFF8C8C84u, 0xFF9A9078u, 0xFF4A4640u,
                                             0xFF7C8890u, 0xFFA09890u, 0xFFC8C0A0u};
constexpr uint32_t kPadColour = 0xFFB0A890u;

// Destination codes: level << 8 | entrance << 4 | act.
constexpr int16_t Code(int32_t level, int32_t act, int32_t entrance) {
    return static_cast<int16_t>(level << 8 | entrance << 4 | act);
}

// Per area its volumes: area 0 leads to area 3's pier (entrance 4), on the way the stick held forward
// takes from the area's start with the camera it starts with; the others lead along a round of the
// areas, and area 3 also out to level 1. Parameters 5, 3, 5: half extents 30, 20 and 30.
constexpr int32_t kMaxVolumes = 2;
struct AreaVolumes {
    int32_t count;
    CityVolume volumes[kMaxVolumes];
};
constexpr AreaVolumes kVolumes[kQMAreas] = {
    {1, {{164.0f, 0.0f, 171.0f, Code(kCityLevel, 3, 4), {5.0f, 3.0f, 5.0f}}}},
    {1, {{-300.0f, 0.0f, 1200.0f, Code(kCityLevel, 0, 1), {5.0f, 3.0f, 5.0f}}}},
    {1, {{397.0f, -55.0f, 1100.0f, Code(kCityLevel, 1, 0), {5.0f, 3.0f, 5.0f}}}},
    {2,
     {{200.0f, 0.0f, 1300.0f, Code(kCityLevel, 4, 0), {5.0f, 3.0f, 5.0f}},
      {-150.0f, 0.0f, 1400.0f, Code(1, 0, 0), {5.0f, 3.0f, 5.0f}}}},
    {1, {{-500.0f, 0.0f, 1800.0f, Code(kCityLevel, 5, 0), {5.0f, 3.0f, 5.0f}}}},
    {1, {{700.0f, 50.0f, 1650.0f, Code(kCityLevel, 2, 0), {5.0f, 3.0f, 5.0f}}}},
};

constexpr int32_t kBoatArea = 3;

// The way into levels 27 and 28, which share these areas: on area 5's walk along its west side a volume
// to level 27's area 5 (entrance 1), and on the walk from that entrance one to level 28's area 2; the
// other volumes of those levels lead back into level 26. They lie well inside the area's floor.
constexpr int32_t kSecondCityLevel = 27, kThirdCityLevel = 28;
struct SideVolume {
    int32_t area;
    CityVolume volume;
};
constexpr SideVolume kSideVolumes[] = {
    {5, {440.0f, 50.0f, 1460.0f, Code(kSecondCityLevel, 5, 1), {5.0f, 3.0f, 5.0f}}},
    {5, {760.0f, 50.0f, 1740.0f, Code(kThirdCityLevel, 2, 0), {5.0f, 3.0f, 5.0f}}},
};

void AddTiles(std::vector<LandRect>& rects, float x0, float z0, float x1, float z1, float y,
              uint32_t colour) {
    for (float x = x0; x < x1; x += kTile)
        for (float z = z0; z < z1; z += kTile)
            rects.push_back(
                LandRect{x, z, std::min(x + kTile, x1), std::min(z + kTile, z1), y, colour, kGround});
}

struct Rect {
    float x0, z0, x1, z1;
};

// Tiles `floor` on the tile lines through the corner of `hole`, leaving out the tiles within the hole.
void AddTilesAround(std::vector<LandRect>& rects, const Rect& floor, const Rect& hole, float y,
                    uint32_t colour) {
    const float ox = hole.x0 - kTile * std::ceil((hole.x0 - floor.x0) / kTile);
    const float oz = hole.z0 - kTile * std::ceil((hole.z0 - floor.z0) / kTile);
    for (float x = ox; x < floor.x1; x += kTile)
        for (float z = oz; z < floor.z1; z += kTile) {
            if (x >= hole.x0 && x + kTile <= hole.x1 && z >= hole.z0 && z + kTile <= hole.z1) continue;
            const float x0 = std::max(x, floor.x0), z0 = std::max(z, floor.z0);
            const float x1 = std::min(x + kTile, floor.x1), z1 = std::min(z + kTile, floor.z1);
            if (x1 > x0 && z1 > z0) rects.push_back(LandRect{x0, z0, x1, z1, y, colour, kGround});
        }
}

// Area 1's square, where the walking machine lands and the townspeople watch: its street lies below the
// area's floor, with a rim sloping up to the floor on every side, and two stands of steps, one on the
// street and one on the floor west of the square, each climbing along +z from a ramp to the heights
// where the watchers stand.
constexpr int32_t kSquareArea = 1;
// The rim's outer edge lies on the floor's tile lines (one tile across, four along).
constexpr Rect kSquareRim = {-500.0f, 1000.0f, -400.0f, 1400.0f};
constexpr float kSquareStreet = -2.5f;
constexpr float kRimWidth = 12.0f;
constexpr Rect kSquare = {kSquareRim.x0 + kRimWidth, kSquareRim.z0 + kRimWidth, kSquareRim.x1 - kRimWidth,
                          kSquareRim.z1 - kRimWidth};
constexpr uint32_t kSquareColour = 0xFF8A8070u, kRimColour = 0xFF948A78u;
constexpr uint32_t kStepColours[2] = {0xFFB8AC94u, 0xFFA49884u};

// A stand's pieces along +z, each from where the one before ends (the first from the ground): a step,
// flat at its height, or a slope up to its height.
struct StandPiece {
    float depth, top;
    bool flat;
};
struct Stand {
    float x0, x1, z0; // the stand's sides and where its first piece starts
    bool onStreet;    // standing on the square's street (else on the area's floor)
    const StandPiece* pieces;
    int32_t count;
};
// The stand by the walking machine's landing: a ramp up to nine steps from 3.0 to 8.0, one watcher to
// a step, each step 2 deep, the first at z 1276.
constexpr StandPiece kLandingStand[] = {
    {14.0f, 3.0f, false}, {2.0f, 3.0f, true}, {2.0f, 3.6f, true}, {2.0f, 4.2f, true}, {2.0f, 4.9f, true},
    {2.0f, 5.5f, true},   {2.0f, 6.1f, true}, {2.0f, 6.8f, true}, {2.0f, 7.4f, true}, {2.0f, 8.0f, true}};
// The stand west of the square: ten watchers along a line rising by 0.5 each 5.83 along z from 6.0 at
// z 1229.34 to 10.0, the last two on its flat top; a ramp leads up to that slope.
constexpr StandPiece kFarStand[] = {{22.0f, 5.75f, false}, {49.56f, 10.0f, false}, {8.68f, 10.0f, true}};
constexpr Stand kStands[] = {
    {-454.0f, -426.0f, 1262.0f, true, kLandingStand, 10},
    {-548.0f, -519.0f, 1204.44f, false, kFarStand, 3},
};

// A quad of ground from its corners in strip order, wound as the land's flat faces are seen from above.
LandCorners Ground(VECTOR a, VECTOR b, VECTOR c, VECTOR d, uint32_t colour) {
    LandCorners q{{a, b, c, d}, colour, kGround};
    const float e1x = b.x - a.x, e1z = b.z - a.z, e2x = c.x - a.x, e2z = c.z - a.z;
    if (e1z * e2x - e1x * e2z < 0.0f) {
        std::swap(q.corners[0], q.corners[1]);
        std::swap(q.corners[2], q.corners[3]);
    }
    return q;
}

// The rim: along each side a slope from the street at the square's edge up to `floorY` at the rim's,
// in pieces within the probes' reach, and in each corner a piece that meets both sides' slopes.
void AddRim(std::vector<LandCorners>& quads, float floorY) {
    const float lo = kSquareStreet, hi = floorY;
    const Rect& in = kSquare;
    const Rect& out = kSquareRim;
    auto along = [&](float from, float to, auto&& piece) {
        const int32_t pieces = static_cast<int32_t>(std::ceil((to - from) / kTile));
        for (int32_t i = 0; i < pieces; ++i) {
            const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(pieces);
            const float b = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(pieces);
            piece(a, b);
        }
    };
    along(in.x0, in.x1, [&](float a, float b) {
        quads.push_back(Ground({a, hi, out.z0}, {b, hi, out.z0}, {a, lo, in.z0}, {b, lo, in.z0}, kRimColour));
        quads.push_back(Ground({a, lo, in.z1}, {b, lo, in.z1}, {a, hi, out.z1}, {b, hi, out.z1}, kRimColour));
    });
    along(in.z0, in.z1, [&](float a, float b) {
        quads.push_back(Ground({out.x0, hi, a}, {in.x0, lo, a}, {out.x0, hi, b}, {in.x0, lo, b}, kRimColour));
        quads.push_back(Ground({in.x1, lo, a}, {out.x1, hi, a}, {in.x1, lo, b}, {out.x1, hi, b}, kRimColour));
    });
    // Corners: high at the three corners on the rim's edges, low at the square's own corner.
    quads.push_back(Ground({in.x0, hi, out.z0}, {out.x0, hi, out.z0}, {in.x0, lo, in.z0}, {out.x0, hi, in.z0},
                           kRimColour));
    quads.push_back(Ground({out.x1, hi, out.z0}, {in.x1, hi, out.z0}, {out.x1, hi, in.z0}, {in.x1, lo, in.z0},
                           kRimColour));
    quads.push_back(Ground({out.x0, hi, out.z1}, {in.x0, hi, out.z1}, {out.x0, hi, in.z1}, {in.x0, lo, in.z1},
                           kRimColour));
    quads.push_back(Ground({in.x1, hi, out.z1}, {out.x1, hi, out.z1}, {in.x1, lo, in.z1}, {out.x1, hi, in.z1},
                           kRimColour));
}

// The stands' pieces, with their upright faces, drawn only (each step's front from the piece below,
// both sides and the last piece's back down to the ground), so a stand shows as one block.
void AddStands(std::vector<LandRect>& rects, std::vector<LandCorners>& quads, float floorY) {
    auto face = [&](VECTOR a, VECTOR b, float lowA, float lowB, float highA, float highB, uint32_t colour) {
        quads.push_back(LandCorners{
            {{a.x, lowA, a.z}, {b.x, lowB, b.z}, {a.x, highA, a.z}, {b.x, highB, b.z}}, colour, kLandDrawn});
    };
    for (const Stand& s : kStands) {
        const float lo = s.onStreet ? kSquareStreet : floorY;
        float z = s.z0, below = lo;
        for (int32_t i = 0; i < s.count; ++i) {
            const StandPiece& p = s.pieces[i];
            const float start = p.flat ? p.top : below, end = z + p.depth;
            const uint32_t colour = kStepColours[i % 2];
            if (p.flat)
                rects.push_back(LandRect{s.x0, z, s.x1, end, p.top, colour, kGround});
            else
                quads.push_back(Ground({s.x0, below, z}, {s.x1, below, z}, {s.x0, p.top, end},
                                       {s.x1, p.top, end}, colour));
            if (p.flat) face({s.x0, 0.0f, z}, {s.x1, 0.0f, z}, below, below, p.top, p.top, colour);
            face({s.x0, 0.0f, z}, {s.x0, 0.0f, end}, lo, lo, start, p.top, colour);
            face({s.x1, 0.0f, z}, {s.x1, 0.0f, end}, lo, lo, start, p.top, colour);
            below = p.top;
            z = end;
        }
        face({s.x0, 0.0f, z}, {s.x1, 0.0f, z}, lo, lo, below, below, kStepColours[s.count % 2]);
    }
}

// A land table of `rects` followed by `quads`.
LANDTABLE* JoinLand(LANDTABLE* rects, const LANDTABLE* quads) {
    const int32_t total = rects->entryCount + quads->entryCount;
    auto* entries = new LANDENTRY[static_cast<size_t>(total)]();
    std::copy(rects->entries, rects->entries + rects->entryCount, entries);
    std::copy(quads->entries, quads->entries + quads->entryCount, entries + rects->entryCount);
    rects->entries = entries;
    rects->entryCount = static_cast<int16_t>(total);
    return rects;
}

LANDTABLE* BuildArea(int32_t area) {
    int32_t count = 0;
    const QMEntrance* entrances = QMFieldEntranceTable(area, &count);
    float floorY = entrances[0].y;
    float x0 = entrances[0].x, x1 = x0, z0 = entrances[0].z, z1 = z0;
    auto cover = [&](float x, float z) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        z0 = std::min(z0, z);
        z1 = std::max(z1, z);
    };
    for (int32_t i = 0; i < count; ++i) {
        floorY = std::min(floorY, entrances[i].y);
        cover(entrances[i].x, entrances[i].z);
    }
    for (int32_t i = 0; i < kVolumes[area].count; ++i)
        cover(kVolumes[area].volumes[i].x, kVolumes[area].volumes[i].z);
    if (area == kBoatArea) cover(kCityBoatX, kCityBoatZ);
    // The floor runs on past every door and gate, so a player who goes through one has ground beyond.
    for (const LayoutRow& row : CityDoorRows(area))
        cover(row.x, row.z);
    for (const LayoutRow& row : CityGateRows(area))
        cover(row.x, row.z);
    std::vector<LandRect> rects;
    // Area 1's square first (its street is the area's lowest ground), then a raised square under every
    // higher entrance, then the floor round the square.
    const bool square = area == kSquareArea;
    std::vector<LandCorners> quads;
    if (square) {
        AddTiles(rects, kSquare.x0, kSquare.z0, kSquare.x1, kSquare.z1, kSquareStreet, kSquareColour);
        AddStands(rects, quads, floorY);
        AddRim(quads, floorY);
        cover(kSquareRim.x0, kSquareRim.z0);
        cover(kSquareRim.x1, kSquareRim.z1);
    }
    for (int32_t i = 0; i < count; ++i) {
        const QMEntrance& e = entrances[i];
        if (e.y < floorY + kRaisedAbove) continue;
        rects.push_back(LandRect{e.x - kPadHalf, e.z - kPadHalf, e.x + kPadHalf, e.z + kPadHalf, e.y,
                                 kPadColour, kGround});
    }
    const Rect floor = {x0 - kMargin, z0 - kMargin, x1 + kMargin, z1 + kMargin};
    if (square)
        AddTilesAround(rects, floor, kSquareRim, floorY, kAreaColours[area]);
    else
        AddTiles(rects, floor.x0, floor.z0, floor.x1, floor.z1, floorY, kAreaColours[area]);
    LANDTABLE* land =
        BuildRectLand(rects.data(), static_cast<int32_t>(rects.size()), kCityLandArchive, kCityLandTextures);
    if (!square) return land;
    return JoinLand(land, BuildQuadLand(quads.data(), static_cast<int32_t>(quads.size()), kCityLandArchive,
                                        kCityLandTextures));
}

// The backdrop: a ring of tall panels about the origin under an empty root, each face showing the
// time of day's sky picture, the top of the picture at the top of the panel.
constexpr int32_t kBackdropPanels = 12;
constexpr float kBackdropRadius = 1800.0f;
constexpr VECTOR kPanelHalf{20.0f, 700.0f, 480.0f};
constexpr uint32_t kBackdropTint = 0xFFFFFFFFu;
constexpr uint32_t kBackdropTexture[3] = {0, 1, 3};
// The textured bit and the usual alpha blend (source alpha, inverse source alpha).
constexpr uint32_t kBackdropMaterialFlags = kMatTextured | 4u << 29 | 5u << 26;
constexpr int16_t kUvFull = 255;

// Textures every face of a panel with the whole picture: u across the panel's width (z), v down its
// height (y).
void TexturePanel(OBJECT* panel, uint32_t texture) {
    MODEL* m = panel->model;
    for (uint16_t i = 0; i < m->materialCount; ++i) {
        m->materials[i].texture = texture;
        m->materials[i].attrFlags |= kBackdropMaterialFlags;
    }
    for (uint16_t i = 0; i < m->meshsetCount; ++i) {
        MESHSET& set = m->meshsets[i];
        const size_t corners = size_t(set.count) * 4;
        auto* uvs = new MESHSET_UV[corners];
        for (size_t c = 0; c < corners; ++c) {
            const VECTOR& p = m->points[set.indices[c]];
            uvs[c] = MESHSET_UV{p.z > 0.0f ? kUvFull : int16_t(0), p.y > 0.0f ? int16_t(0) : kUvFull};
        }
        set.uvs = uvs;
    }
}

OBJECT* BuildBackdrop(int32_t timeOfDay) {
    auto* root = new OBJECT{};
    root->scl = {1.0f, 1.0f, 1.0f};
    OBJECT* last = nullptr;
    for (int32_t i = 0; i < kBackdropPanels; ++i) {
        const int32_t angle = i * (0x10000 / kBackdropPanels);
        const float c = std::cos(static_cast<float>(angle) * 6.2831853f / 65536.0f);
        const float s = std::sin(static_cast<float>(angle) * 6.2831853f / 65536.0f);
        OBJECT* panel = BuildBoxObject({kBackdropRadius * c, kPanelHalf.y * 0.5f, kBackdropRadius * s},
                                       kPanelHalf, kBackdropTint);
        TexturePanel(panel, kBackdropTexture[timeOfDay]);
        panel->ang = {0, -angle, 0};
        if (last == nullptr)
            root->child = panel;
        else
            last->sibling = panel;
        last = panel;
    }
    return root;
}

// The backdrop's pictures: a sky from its zenith colour at the top to its horizon colour, over a skyline
// of blocks of varied height along the bottom; the night sky has stars, the night skyline lit windows.
struct BackdropLook {
    uint32_t zenith, horizon, skyline;
    bool stars, windows;
};
constexpr BackdropLook kBackdropLooks[kCityBackdropTextures] = {
    {0xFF3C78D8u, 0xFFBEE2F8u, 0xFF6C7890u, false, false},
    {0xFF5A3070u, 0xFFF0A050u, 0xFF4A3040u, false, false},
    {0xFF06081Cu, 0xFF283260u, 0xFF101420u, false, true},
    {0xFF04061Au, 0xFF1C2450u, 0xFF0C1018u, true, false},
};
constexpr uint32_t kSkylineBlock = 4, kSkylineLowest = 3, kSkylineRange = 7;
constexpr uint32_t kStarColour = 0xFFE8E8FFu, kWindowColour = 0xFFF0D070u;
constexpr uint32_t kStarSeed = 0x51u, kSkylineSeed = 0x7Au, kWindowSeed = 0x3Du;

uint32_t Blend(uint32_t a, uint32_t b, uint32_t t, uint32_t range) {
    uint32_t out = 0xFF000000u;
    for (uint32_t shift : {16u, 8u, 0u}) {
        const uint32_t ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= ((ca * (range - t) + cb * t) / range) << shift;
    }
    return out;
}

} // namespace

uint32_t CityBackdropTexel(uint32_t texture, uint32_t x, uint32_t y) {
    if (texture >= kCityBackdropTextures || x >= kCityBackdropSide || y >= kCityBackdropSide) return 0;
    const BackdropLook& look = kBackdropLooks[texture];
    const uint32_t block = x / kSkylineBlock;
    const uint32_t height = kSkylineLowest + paint::Hash(block, 0, kSkylineSeed) % kSkylineRange;
    if (y >= kCityBackdropSide - height) {
        if (look.windows && x % 2 == 1 && y % 2 == 0 && paint::Hash(x, y, kWindowSeed) % 3 == 0)
            return kWindowColour;
        return look.skyline;
    }
    if (look.stars && paint::Hash(x, y, kStarSeed) % 23 == 0) return kStarColour;
    return Blend(look.zenith, look.horizon, y, kCityBackdropSide - 1);
}

namespace {

using LE = ObjectListEntry;
constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr uint8_t kBoatWork = kTaskFlagTaskWork | kTaskFlagMotionWork;

const LE kEntries[] = {
    {kWork, 2, 0, 0.0f, 0, SceneChangeLoad, "SCENE CHANGE"},
    {kWork, 2, 0, 0.0f, 0, SceneChangeLoad, "SCENE CHANGE QM"},
    {kBoatWork, 3, 0, 0.0f, 0, BoatLoad, "O BOAT"},
    {kWork, 3, kObjectSpawnOwnDistance, 400.0f, 0, EventStarterExec, "TEST EVENT"},
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING"},
    {kWork, 3, kObjectSpawnAnywhere, 0.0f, 0, PeopleLoad, "O PEOPLE"},
    {kWork, 3, 0, 0.0f, 0, QMClockLoad, "O BCLOCK"},
    {kWork, 3, 0, 0.0f, 0, QMKartSignLoad, "O KARTKANBAN"},
    {kWork, 3, 0, 0.0f, 0, QMParkSignLoad, "O WZKANBAN"},
    {kWork, 3, 0, 0.0f, 0, QMPlanetLoad, "O WAKUSEI"},
    {kWork, 3, 0, 0.0f, 0, QMStreetLampLoad, "O GAITOU"},
    {kWork, 3, 0, 0.0f, 0, QMShopLampLoad, "O S1DNTO"},
    {kWork, 3, 0, 0.0f, 0, QMElevatorSignLoad, "O ELEKANBAN"},
    {kWork, 3, 0, 0.0f, 0, QMShopSignLoad, "O S1KNBN"},
    {kWork, 3, 0, 0.0f, 0, QMSignalLoad, "O SIGNAL"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, QMLidLoad, "O ROTYU"},
    {kWork, 3, kObjectSpawnOwnDistance, 22500.0f, 0, QMStaticPropLoad<PropChairRow>, "O S1 CHAIR"},
    {kWork, 3, 0, 0.0f, 0, QMStaticPropLoad<PropParasol>, "O PARASOL"},
    {kWork, 3, 0, 0.0f, 0, QMStaticPropLoad<PropPoolChair>, "O POOLCHAIR"},
    {kWork, 3, 0, 0.0f, 0, QMStaticPropLoad<PropExtinguisher>, "O SYOUKAKI"},
    {kWork, 3, 0, 0.0f, 0, QMStaticPropLoad<PropHandrail>, "O WZTESURI"},
    {kWork, 3, 0, 0.0f, 0, QMStaticPropLoad<PropPole>, "O POLE"},
    {kWork, 3, kObjectSpawnOwnDistance, 22500.0f, 0, QMStaticPropLoad<PropBottle>, "O KOMONOBIN"},
    {kWork, 3, kObjectSpawnOwnDistance, 22500.0f, 0, QMStaticPropLoad<PropExitSign>, "O KOMONOEXIT"},
    {kWork, 3, kObjectSpawnOwnDistance, 22500.0f, 0, QMStaticPropLoad<PropChairA>, "O KOMONOISUA"},
    {kWork, 3, kObjectSpawnOwnDistance, 22500.0f, 0, QMStaticPropLoad<PropChairB>, "O KOMONOISUB"},
    {kWork, 3, kObjectSpawnOwnDistance, 22500.0f, 0, QMStaticPropLoad<PropCeilingLamp>, "O KOMONOKEIKOTO"},
    {kWork, 3, kObjectSpawnOwnDistance, 22500.0f, 0, QMStaticPropLoad<PropSmallGood>, "O KOMONORMLT"},
    {kWork, 3, kObjectSpawnOwnDistance, 22500.0f, 0, QMStaticPropLoad<PropShop1Good>, "O S1SOLT"},
    {kWork, 3, kObjectSpawnOwnDistance, 22500.0f, 0, QMStaticPropLoad<PropFrame>, "O S2 FRAME"},
    {kWork, 3, kObjectSpawnOwnDistance, 22500.0f, 0, QMStaticPropLoad<PropRobot>, "O S2 ROBOT"},
    {kWork, 3, kObjectSpawnOwnDistance, 22500.0f, 0, QMStaticPropLoad<PropBlueRobot>, "O S2 AOROBOT"},
    {kWork, 3, kObjectSpawnOwnDistance, 22500.0f, 0, QMStaticPropLoad<PropBoxLid>, "O S2 BOXFUTA"},
    {kWork, 3, kObjectSpawnOwnDistance, 22500.0f, 0, QMStaticPropLoad<PropBoxBody>, "O S2 BOXMI"},
    {kWork, 3, kObjectSpawnOwnDistance, 22500.0f, 0, QMStaticPropLoad<PropRadio>, "O S2 RADIO"},
    {kWork, 3, kObjectSpawnOwnDistance, 22500.0f, 0, QMStaticPropLoad<PropFossil>, "O S2 KASEKI"},
    {kWork, 3, kObjectSpawnOwnDistance, 1000000.0f, 0, HotelFrontLoad, "O HOTEL FRONT"},
    {kWork, 3, kObjectSpawnOwnDistance, 1000000.0f, 0, HotelBackLoad, "O HOTEL BACK"},
    {kWork, 3, kObjectSpawnOwnDistance, 1000000.0f, 0, HotelPoolLoad, "O HOTEL POOL"},
    {kWork, 3, 0, 0.0f, 0, RoukaLoad, "O ROUKA"},
    {kWork, 3, 0, 0.0f, 0, KartChangerLoad, "O KARTCHANGER"},
    {kWork, 3, 0, 0.0f, 0, LightChangerLoad, "O LIGHTCHANGER"},
    {kWork, 3, 0, 0.0f, 0, HiddenDoorLoad, "O HIDDENDOOR"},
    {kWork | kTaskFlagWork3, 3, kObjectSpawnOwnDistance, 360000.0f, 0, ObjectSwitch, "O SWITCH"},
    {kWork, 3, 0, 0.0f, 0, PowerBoxLoad, "O POWERBOX"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, ContainerLoad, "O CONTAINER"},
    {kWork | kTaskFlagWork3, 3, 0, 0.0f, 0, TrainLoad, "O TRAIN"},
    {kWork, 3, kObjectSpawnOwnDistance, 1000000.0f, 0, HotelElevatorLoad, "O HOTEL ELE"},
    {kWork, 3, kObjectSpawnOwnDistance, 1000000.0f, 0, TenbouElevatorLoad, "O TENBOU ELE"},
    {kWork, 3, kObjectSpawnOwnDistance, 1000000.0f, 0, HighElevatorLoad, "O HIGH ELE"},
    {kWork, 3, 0, 0.0f, 0, CabinInLoad, "O ELEBOX IN"},
    {kWork, 3, 0, 0.0f, 0, CabinOutLoad, "O ELEBOX OUT"},
    {kWork | kTaskFlagWork3, 3, 0, 0.0f, 0, LiftLoad, "O ELEVATOR"},
    {kWork, 3, kObjectSpawnOwnDistance, 1000000.0f, 0, OfficeDoorLoad, "O OFFICE DOOR"},
    {kWork, 3, kObjectSpawnOwnDistance, 1000000.0f, 0, OfficeBarricadeLoad, "O OFFICE BARRICADE"},
    {kWork, 3, 0, 0.0f, 0, ButtonLoad, "O LUMBRIO BUTTON"},
    {kWork, 3, 0, 0.0f, 0, ButtonDoorLoad, "O LUMBRIO DOOR"},
    {kWork, 3, 0, 0.0f, 0, StationBackLoad, "O STATION BACK"},
    {kWork, 3, 0, 0.0f, 0, StationBarricadeLoad, "O BARRICADDE"},
    {kWork, 3, 0, 0.0f, 0, QMShutterLoad, "O RZBSHUTTER"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, FenceLoad, "O M SAKU"},
    {kWork, 3, 0, 0.0f, 0, WzbDoorLoad, "O WZBDOOR"},
    {kWork, 3, 0, 0.0f, 0, WzaDoorLoad, "O WZADOOR"},
    {kWork, 3, 0, 0.0f, 0, WzinDoorLoad, "O WZINDOOR"},
    {kWork, 3, 0, 0.0f, 0, KartDoorLoad, "O KARTDOOR"},
    {kWork, 3, 0, 0.0f, 0, SwingDoorLoad, "O URADOOR"},
    {kWork, 3, 0, 0.0f, 0, Shop1DoorLoad, "O SHOP1DOOR"},
    {kWork, 3, 0, 0.0f, 0, Shop2DoorLoad, "O SHOP2DOOR"},
    {kWork, 3, 0, 0.0f, 0, StationGateLoad, "O STDOOR"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, MannequinLoad, "O MANNEQUIN"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, PomiCardLoad, "O POMICARD"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, RealEggLoad, "O REALEGG"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, FakeEggLoad, "O FAKEEGG"},
    {kWork, 3, 0, 0.0f, 0, KeyBlockLoad, "O KEYBLOCK"},
    {kWork | kTaskFlagWork3, 3, kObjectSpawnOwnDistance, 22500.0f, 0, EggStandLoad, "O EGGSTAND"},
    {kWork, 3, kObjectSpawnOwnDistance, 22500.0f, 0, ShopFenceLoad, "O S2SAKU"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, KartPassLoad, "O KARTPASS"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, IceKeyLoad, "O KEYICE"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, CardLoad, "O CARD"},
};
const ObjectList kList = {static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]), kEntries};
constexpr float kRingHeight = 10.0f, kRingAhead = 60.0f;

std::vector<LayoutRow> AreaRows(int32_t area) {
    std::vector<LayoutRow> out;
    for (int32_t i = 0; i < kVolumes[area].count; ++i) {
        const CityVolume& v = kVolumes[area].volumes[i];
        out.push_back({"SCENE CHANGE QM", 0, 0, v.code, v.x, v.y, v.z, v.size[0], v.size[1], v.size[2]});
        // A ring beside each volume shows where it stands.
        out.push_back({"RING", 0, 0, 0, v.x + kRingAhead, v.y + kRingHeight, v.z, 0.0f, 0.0f, 0.0f});
    }
    for (const SideVolume& side : kSideVolumes) {
        if (side.area != area) continue;
        const CityVolume& v = side.volume;
        out.push_back({"SCENE CHANGE QM", 0, 0, v.code, v.x, v.y, v.z, v.size[0], v.size[1], v.size[2]});
    }
    if (area == kBoatArea) {
        out.push_back({"O BOAT", 0, 0, 0, kCityBoatX, kCityBoatY, kCityBoatZ, 0.0f, 0.0f, 0.0f});
        out.push_back({"TEST EVENT", 0, 0, 0, kCityEventX, kCityEventY, kCityEventZ,
                       static_cast<float>(kTestEventNumber), 0.0f, 0.0f});
    }
    for (const LayoutRow& row : CityPeopleRows(area))
        out.push_back(row);
    for (const LayoutRow& row : CityPropRows(area))
        out.push_back(row);
    for (const LayoutRow& row : CityDoorRows(area))
        out.push_back(row);
    for (const LayoutRow& row : CityGateRows(area))
        out.push_back(row);
    for (const LayoutRow& row : CityItemRows(area))
        out.push_back(row);
    return out;
}

// The loader's name of an area's layouts.
std::string AreaStem(int32_t area) {
    return "QM0" + std::to_string(area);
}

} // namespace

LANDTABLE* BuildCityLand(int32_t area) {
    static LANDTABLE* lands[kQMAreas] = {};
    if (area < 0 || area >= kQMAreas) return nullptr;
    if (lands[area] == nullptr) lands[area] = BuildHeldFieldLand(BuildArea(area), kAreaColours[area]);
    return lands[area];
}

OBJECT* GetCityBackdrop(int32_t timeOfDay) {
    static OBJECT* trees[3] = {};
    if (timeOfDay < 0 || timeOfDay > 2) return nullptr;
    if (trees[timeOfDay] == nullptr) trees[timeOfDay] = BuildBackdrop(timeOfDay);
    return trees[timeOfDay];
}

TEXLIST* GetCityBackdropTexList() {
    static TEXNAME names[4] = {{const_cast<char*>("obj_qmsky_d"), 0, nullptr},
                               {const_cast<char*>("obj_qmsky_e"), 0, nullptr},
                               {const_cast<char*>("obj_qmskybb_n"), 0, nullptr},
                               {const_cast<char*>("obj_qmsky_n"), 0, nullptr}};
    static TEXLIST list = {names, 4};
    return &list;
}

OBJECT* GetCityBoatObject() {
    static OBJECT* boat = [] {
        OBJECT* hull = BuildBoxObject({-1.0f, 0.5f, 0.0f}, {16.5f, 1.5f, 9.0f}, 0xFFF0F0F0u);
        OBJECT* stern = BuildBoxObject({-12.0f, 5.0f, 0.0f}, {5.5f, 3.0f, 9.0f}, 0xFF3060A0u);
        OBJECT* bow = BuildBoxObject({11.0f, 4.5f, 0.0f}, {2.5f, 3.5f, 9.0f}, 0xFF3060A0u);
        hull->sibling = stern;
        stern->sibling = bow;
        auto* root = new OBJECT{};
        root->scl = {1.0f, 1.0f, 1.0f};
        root->child = hull;
        return root;
    }();
    return boat;
}

OBJECT* GetCityPanelObject(int32_t n) {
    static OBJECT* panels[2] = {BuildBoxObject({0.0f, 0.05f, 0.0f}, {5.0f, 0.05f, 5.0f}, 0xFFF8E890u),
                                BuildBoxObject({0.0f, 0.05f, 0.0f}, {5.0f, 0.05f, 5.0f}, 0xFF90E8F8u)};
    return n == 0 || n == 1 ? panels[n] : nullptr;
}

namespace {

// Area 1's street of signs, by area 1's second entrance.
constexpr VECTOR kSignHalf{12.0f, 4.0f, 1.0f};
constexpr float kSignStreetX = -600.0f, kSignStreetZ = 980.0f, kSignStep = 40.0f, kSignHeight = 30.0f;
constexpr uint32_t kSignColour = 0xFFE0C070u, kNeonColour = 0xFFF060C0u, kLampColour = 0xFFFFF0B0u;
constexpr int32_t kBoxFaces = 6, kCornersPerFace = 4;
constexpr uint16_t kScrollStep = 45, kScrollInterval = 9;

// Gives every face of a box corner UVs of its own (one block of 24, face by face) and returns the block.
MESHSET_UV* GiveBoxUvs(OBJECT* box) {
    auto* uvs = new MESHSET_UV[kBoxFaces * kCornersPerFace];
    constexpr int16_t kCorner[kCornersPerFace][2] = {{0, 0}, {255, 0}, {0, 255}, {255, 255}};
    for (int32_t f = 0; f < kBoxFaces; ++f) {
        for (int32_t c = 0; c < kCornersPerFace; ++c)
            uvs[f * kCornersPerFace + c] = MESHSET_UV{kCorner[c][0], kCorner[c][1]};
        box->model->meshsets[f].uvs = &uvs[f * kCornersPerFace];
    }
    return uvs;
}

UvScrollRecord* ScrollRecord(UvScrollList* lists, int16_t count, uint16_t direction) {
    return new UvScrollRecord{
        lists, count, static_cast<uint16_t>(kUvScrollV | direction), kScrollStep, kScrollInterval, 0, 0};
}

CityArea1Scenery* BuildArea1Scenery() {
    auto* s = new CityArea1Scenery{};
    auto along = [](int32_t n, float up) {
        return VECTOR{kSignStreetX + kSignStep * static_cast<float>(n), kSignHeight + up, kSignStreetZ};
    };
    s->blinkSign = BuildBoxObject(along(0, 12.0f), kSignHalf, kSignColour);
    for (int32_t n = 0; n < 4; ++n)
        s->neon[n] = BuildBoxObject(along(n + 1, 12.0f), kSignHalf, kNeonColour);
    MESHSET_UV* uvs[3] = {};
    for (int32_t n = 0; n < 3; ++n) {
        s->signs[n] = BuildBoxObject(along(n, 0.0f), kSignHalf, kSignColour);
        uvs[n] = GiveBoxUvs(s->signs[n]);
    }
    constexpr int16_t kAll = kBoxFaces * kCornersPerFace, kTwoFaces = 2 * kCornersPerFace;
    auto* first = new UvScrollList[1]{{uvs[0], kAll}};
    auto* second = new UvScrollList[3]{
        {uvs[1], kTwoFaces}, {uvs[1] + kTwoFaces, kTwoFaces}, {uvs[1] + 2 * kTwoFaces, kTwoFaces}};
    auto* third = new UvScrollList[1]{{uvs[2], kAll}};
    s->scroll[0] = ScrollRecord(first, 1, 0);
    s->scroll[1] = ScrollRecord(second, 3, kUvScrollPlus);
    s->scroll[2] = ScrollRecord(third, 1, kUvScrollPlus);
    // The lamp frame over the street and its ten lamps in a row beneath it.
    s->lampFrame = BuildBoxObject(along(2, 24.0f), VECTOR{60.0f, 1.0f, 1.0f}, 0xFF505058u);
    OBJECT** link = &s->lampFrame->child;
    for (int32_t n = 0; n < kQMLamps; ++n) {
        OBJECT* lamp = BuildBoxObject(VECTOR{-54.0f + 12.0f * static_cast<float>(n), -2.5f, 0.0f},
                                      VECTOR{2.0f, 1.5f, 1.5f}, kLampColour);
        *link = lamp;
        link = &lamp->sibling;
    }
    return s;
}

} // namespace

const CityArea1Scenery& GetCityArea1Scenery() {
    static const CityArea1Scenery* scenery = BuildArea1Scenery();
    return *scenery;
}

const ObjectList* GetCityObjectList() {
    return &kList;
}

bool GetCityVolume(int32_t area, int32_t n, CityVolume* out) {
    if (area < 0 || area >= kQMAreas || n < 0 || n >= kVolumes[area].count) return false;
    *out = kVolumes[area].volumes[n];
    return true;
}

bool WriteCityLayouts(const std::string& folder) {
    for (int32_t area = 0; area < kQMAreas; ++area)
        if (!WriteStemLayoutFiles(folder, AreaStem(area).c_str(), "TO",
                                  BuildLayoutImage(&kList, AreaRows(area))))
            return false;
    return WriteCityPeopleFiles(folder);
}
