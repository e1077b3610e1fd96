#include "content/gardenlands.h"

#include "content/fieldbounds.h"
#include "content/modelkit.h"
#include "content/registration.h"
#include "vy/vy_basicmodel.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kGrid = 40;
constexpr char kGardenLandArchive[] = "OBJ_GARDEN";
constexpr uint32_t kGardenLandTextures = kGardenSkyTexture + 1;
constexpr float kTile = 100.0f;
constexpr uint32_t kLawnColour = 0xFF58A848u;
constexpr uint32_t kPondColour = 0xC02870C8u;
constexpr uint32_t kGround = kLandSolid | kLandDrawn;
constexpr uint32_t kSkyWhite = 0xFFFFFFFFu;
// The lawn code covers the inner 32 x 32 cells (a code holds at most 1024 cells); the border has none.
constexpr int32_t kLawnFirst = 4;
constexpr int32_t kLawnLast = 35;
constexpr float kPondLift = 0.5f; // the water sheet just above the lawn

// Per garden: the cell size, the row of z = 0, and the pond's cells (rows r0..r1, columns c0..c1), away
// from every entry point.
struct GardenShape {
    float cell;
    int32_t baseRow;
    int32_t r0, r1, c0, c1;
    // The canal along the west border from z canalSouth to canalNorth (none when they are equal).
    float canalSouth = 0.0f, canalNorth = 0.0f;
};
constexpr GardenShape kShapes[3] = {
    {10.0f, 20, 8, 13, 24, 31, -160.0f, 160.0f}, // QM: z -120..-60, x 40..120
    {20.0f, 20, 24, 28, 8, 13},                  // FK: z 80..180, x -240..-120
    {10.0f, 15, 28, 33, 4, 9, -140.0f, 170.0f},  // JD: z 130..190, x -160..-100
};

// A lawn without a pond, for the places without a land of their own.
constexpr GardenShape kPlainPlace = {10.0f, 20, 1, 0, 1, 0};

// Ground beyond the lawn: raised pads under the fixtures that stand above it, and the ways out.
struct GroundPiece {
    float x0, z0, x1, z1, y;
    uint32_t attributes = kGround;
};
// The city garden's canal along its west border (border cells, where no creature is placed): a shallow
// bed under the water whose surface the place's water strip draws.
constexpr float kCanalEast = -165.0f;
constexpr float kCanalBed = -2.5f;
constexpr float kCanalWater = -0.5f;
constexpr float kCanalSouth = -160.0f;
constexpr float kCanalNorth = 160.0f;
constexpr uint32_t kPadColour = 0xFF9C9488u;
constexpr GroundPiece kCityPieces[] = {
    {125.0f, -150.0f, 195.0f, -85.0f, 10.0f},                                      // the going-out machine
    {-200.0f, kCanalSouth, kCanalEast, kCanalNorth, kCanalBed},                    // the canal's bed
    {-200.0f, kCanalSouth, kCanalEast, kCanalNorth, kCanalWater, kLandWaterFlags}, // its water
};
constexpr GroundPiece kFortressPieces[] = {
    {60.0f, -60.0f, 115.0f, 5.0f, 16.2f},      // the two transporters
    {-310.0f, -130.0f, -250.0f, -75.0f, 4.5f}, // the exit transporter
};
// The jungle garden's canal lies deeper, under its lower water strip.
constexpr float kJungleCanalSouth = -140.0f;
constexpr float kJungleCanalNorth = 170.0f;
constexpr float kJungleCanalBed = -3.5f;
constexpr float kJungleCanalWater = -1.5f;
constexpr GroundPiece kJunglePieces[] = {
    {-200.0f, kJungleCanalSouth, kCanalEast, kJungleCanalNorth, kJungleCanalBed},
    {-200.0f, kJungleCanalSouth, kCanalEast, kJungleCanalNorth, kJungleCanalWater, kLandWaterFlags},
    {150.0f, -145.0f, 290.0f, -30.0f, 15.3f}, // the machine and the transporters
    {-200.0f, -200.0f, 60.0f, -150.0f, 0.0f}, // the way out to the jungle field
};
// The city garden's walls beside its doors (leaves at z -157 and 157, 40 wide each side of x 0 when shut)
// and its gate (posts at x -84.5 and -57.5): drawn, solid, standing just outside the leaves' line, so the
// ways out at |z| > 160 are only through them.
struct WallPiece {
    float x0, x1, z;
};
constexpr float kWallHeight = 40.0f;
constexpr float kWallDepth = -10.0f; // reaching below the lawn
constexpr float kWallReach = 50.0f;  // pieces within the land probes' reach
constexpr uint32_t kWallColour = 0xFFB4A890u;
constexpr WallPiece kCityWalls[] = {
    {-200.0f, -40.0f, -159.0f}, {40.0f, 200.0f, -159.0f}, // beside the stadium-side door
    {-200.0f, -84.5f, 159.0f},  {-57.5f, -40.0f, 159.0f}, // beside the gate
    {40.0f, 200.0f, 159.0f},                              // beside the city-side door
};

void AppendWalls(std::vector<LandCorners>& quads, const WallPiece* walls, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const WallPiece& w = walls[i];
        for (float x = w.x0; x < w.x1; x += kWallReach) {
            // The corners' turn makes the face look into the garden (toward z 0), the side that walls
            // push movers back to.
            float a = x, b = std::min(x + kWallReach, w.x1);
            if (w.z > 0.0f) std::swap(a, b);
            quads.push_back(LandCorners{{VECTOR{a, kWallDepth, w.z}, VECTOR{b, kWallDepth, w.z},
                                         VECTOR{a, kWallHeight, w.z}, VECTOR{b, kWallHeight, w.z}},
                                        kWallColour,
                                        kGround});
        }
    }
}

// The sky round each of the three gardens: four walls facing in, a lid and a floor, drawn and not solid,
// unlit, showing the sky picture (the walls the whole picture, its top row at the top, kSkyRepeats times
// along each wall; the lid its top row, the floor its bottom row).
constexpr float kSkyHalf = 1500.0f, kSkyBottom = -50.0f, kSkyTop = 1200.0f;
constexpr int16_t kSkyUvFull = 255, kSkyRepeats = 4;
// The floor samples inside the hills' rows, clear of the picture's wrap back to its top.
constexpr int16_t kSkyFloorV = 247;
constexpr uint32_t kSkyFlags = kMatNoLighting;
constexpr int32_t kSkyWalls = 4;

LANDTABLE* BuildSky() {
    const float h = kSkyHalf, y0 = kSkyBottom, y1 = kSkyTop;
    // Each wall from its left corner to its right one as seen from inside.
    const VECTOR ends[4][2] = {{{-h, 0.0f, -h}, {h, 0.0f, -h}},
                               {{h, 0.0f, -h}, {h, 0.0f, h}},
                               {{h, 0.0f, h}, {-h, 0.0f, h}},
                               {{-h, 0.0f, h}, {-h, 0.0f, -h}}};
    std::vector<LandCorners> quads;
    for (const auto& e : ends)
        quads.push_back(LandCorners{{VECTOR{e[0].x, y0, e[0].z}, VECTOR{e[1].x, y0, e[1].z},
                                     VECTOR{e[0].x, y1, e[0].z}, VECTOR{e[1].x, y1, e[1].z}},
                                    kSkyWhite,
                                    kLandDrawn,
                                    kGardenSkyTexture});
    for (const float y : {y1, y0})
        quads.push_back(LandCorners{{VECTOR{-h, y, -h}, VECTOR{h, y, -h}, VECTOR{-h, y, h}, VECTOR{h, y, h}},
                                    kSkyWhite,
                                    kLandDrawn,
                                    kGardenSkyTexture});
    LANDTABLE* sky = BuildQuadLand(quads.data(), static_cast<int32_t>(quads.size()), kGardenLandArchive,
                                   kGardenLandTextures);
    for (int32_t i = 0; i < sky->entryCount; ++i) {
        MODEL* m = sky->entries[i].object->model;
        m->materials[0].attrFlags |= kSkyFlags;
        constexpr int16_t kAlong = kSkyUvFull * kSkyRepeats;
        const MESHSET_UV wall[4] = {{0, kSkyUvFull}, {kAlong, kSkyUvFull}, {0, 0}, {kAlong, 0}};
        const MESHSET_UV top[4] = {{0, 0}, {kAlong, 0}, {0, 0}, {kAlong, 0}};
        const MESHSET_UV bottom[4] = {
            {0, kSkyFloorV}, {kAlong, kSkyFloorV}, {0, kSkyFloorV}, {kAlong, kSkyFloorV}};
        const MESHSET_UV* uvs = i < kSkyWalls ? wall : i == kSkyWalls ? top : bottom;
        for (int32_t c = 0; c < 4; ++c)
            m->meshsets[0].uvs[c] = uvs[c];
    }
    return sky;
}

// The held land's entries followed by the other table's, in a table with the held land's list and
// archive; the held land's own table and entry array (allocated by BuildHeldFieldLand) are freed.
LANDTABLE* JoinLand(LANDTABLE* base, const LANDTABLE* more) {
    const int32_t total = base->entryCount + more->entryCount;
    auto* entries = new LANDENTRY[static_cast<size_t>(total)]();
    int32_t n = 0;
    for (int32_t i = 0; i < base->entryCount; ++i)
        entries[n++] = base->entries[i];
    for (int32_t i = 0; i < more->entryCount; ++i)
        entries[n++] = more->entries[i];
    auto* table = new LANDTABLE(*base);
    table->entries = entries;
    table->entryCount = static_cast<int16_t>(total);
    delete[] base->entries;
    delete base;
    return table;
}

struct PieceList {
    const GroundPiece* pieces;
    int32_t count;
    const WallPiece* walls = nullptr;
    int32_t wallCount = 0;
};
// The market (garden stage 7): the plain lawn as its floor, with the shop's back wall behind the counter
// and a wall on either side, where the fixed camera at (0, 7, 8) looks.
constexpr int32_t kMarketStage = 7;
constexpr WallPiece kMarketWalls[] = {
    {-60.0f, 60.0f, -16.0f}, // behind the counter
};
constexpr PieceList kMarketPieces = {nullptr, 0, kMarketWalls, 1};

constexpr PieceList kPieces[3] = {
    {kCityPieces, 3, kCityWalls, 5},
    {kFortressPieces, 2},
    {kJunglePieces, 4},
};

// A rectangle of ground tiled within the land probes' reach.
void TileRect(std::vector<LandRect>& rects, float x0, float z0, float x1, float z1, float y, uint32_t colour,
              uint32_t attributes) {
    for (float x = x0; x < x1; x += kTile)
        for (float z = z0; z < z1; z += kTile)
            rects.push_back(
                LandRect{x, z, std::min(x + kTile, x1), std::min(z + kTile, z1), y, colour, attributes});
}

int32_t Index(int32_t stage) {
    return stage >= 4 && stage <= 6 ? stage - 4 : -1;
}

std::vector<int32_t> MakeGrid(const GardenShape& s) {
    std::vector<int32_t> grid(kGrid * kGrid, 0);
    for (int32_t r = kLawnFirst; r <= kLawnLast; ++r)
        for (int32_t c = kLawnFirst; c <= kLawnLast; ++c)
            grid[r * kGrid + c] = kGardenAreaLawn;
    for (int32_t r = s.r0; r <= s.r1; ++r)
        for (int32_t c = s.c0; c <= s.c1; ++c)
            grid[r * kGrid + c] = kGardenAreaPond;
    return grid;
}

// Cell (c, r) spans x (c - 20) s .. (c - 19) s and z (r - base) s .. (r - base + 1) s.
LANDTABLE* MakeLand(const GardenShape& s, PieceList extra = {nullptr, 0}, bool sky = false) {
    const float x1 = 20.0f * s.cell;
    const float z0 = static_cast<float>(-s.baseRow) * s.cell;
    const float z1 = static_cast<float>(kGrid - s.baseRow) * s.cell;
    std::vector<LandRect> rects;
    // The lawn; the canal strip lies lower.
    const float x0 = -20.0f * s.cell;
    if (s.canalSouth < s.canalNorth) {
        TileRect(rects, x0, z0, kCanalEast, s.canalSouth, 0.0f, kLawnColour, kGround);
        TileRect(rects, x0, s.canalNorth, kCanalEast, z1, 0.0f, kLawnColour, kGround);
        TileRect(rects, kCanalEast, z0, x1, z1, 0.0f, kLawnColour, kGround);
    } else {
        TileRect(rects, x0, z0, x1, z1, 0.0f, kLawnColour, kGround);
    }
    if (s.r0 <= s.r1)
        rects.push_back(LandRect{
            static_cast<float>(s.c0 - 20) * s.cell, static_cast<float>(s.r0 - s.baseRow) * s.cell,
            static_cast<float>(s.c1 - 19) * s.cell, static_cast<float>(s.r1 - s.baseRow + 1) * s.cell,
            kPondLift, kPondColour, kLandWaterFlags | kLandDrawn});
    for (int32_t i = 0; i < extra.count; ++i) {
        const GroundPiece& g = extra.pieces[i];
        const bool water = (g.attributes & kLandSolid) == 0;
        TileRect(rects, g.x0, g.z0, g.x1, g.z1, g.y,
                 water        ? kPondColour
                 : g.y > 0.0f ? kPadColour
                              : kLawnColour,
                 g.attributes);
    }
    // Walled round its edges, so a walker who runs to the end of the lawn stays on it.
    LANDTABLE* open = BuildRectLand(rects.data(), static_cast<int32_t>(rects.size()), kGardenLandArchive,
                                    kGardenLandTextures);
    LANDTABLE* held = BuildHeldFieldLand(open, kLawnColour);
    if (sky) held = JoinLand(held, BuildSky());
    if (extra.wallCount == 0) return held;
    std::vector<LandCorners> walls;
    AppendWalls(walls, extra.walls, extra.wallCount);
    return JoinLand(held, BuildQuadLand(walls.data(), static_cast<int32_t>(walls.size()), kGardenLandArchive,
                                        kGardenLandTextures));
}

} // namespace

const int32_t* GardenAreaGrid(int32_t stage) {
    static std::vector<int32_t> grids[3];
    int32_t i = Index(stage);
    if (i < 0) return nullptr;
    if (grids[i].empty()) grids[i] = MakeGrid(kShapes[i]);
    return grids[i].data();
}

LANDTABLE* GardenLand(int32_t stage) {
    static LANDTABLE* lands[3] = {};
    int32_t i = Index(stage);
    if (i < 0) {
        // The other places (the race, the entrance, going out) have no ground of their own yet: a plain
        // walled lawn holds whoever stands in them; the market's has its back wall.
        static LANDTABLE* plain = nullptr;
        static LANDTABLE* market = nullptr;
        if (stage == kMarketStage) {
            if (market == nullptr) market = MakeLand(kPlainPlace, kMarketPieces);
            return market;
        }
        if (plain == nullptr) plain = MakeLand(kPlainPlace);
        return stage >= 0 ? plain : nullptr;
    }
    if (lands[i] == nullptr) lands[i] = MakeLand(kShapes[i], kPieces[i], true);
    return lands[i];
}

namespace {

constexpr uint32_t kSkyZenith = 0xFF4A8CE0u, kSkyHorizon = 0xFFCFE6F6u, kHillColour = 0xFF5C8A64u;
constexpr uint32_t kHillRows = 5;

uint32_t BlendSky(uint32_t a, uint32_t b, uint32_t t, uint32_t range) {
    uint32_t out = 0xFF000000u;
    for (uint32_t shift : {16u, 8u, 0u}) {
        const uint32_t ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= ((ca * (range - t) + cb * t) / range) << shift;
    }
    return out;
}

} // namespace

uint32_t GardenSkyTexel(uint32_t x, uint32_t y) {
    if (x >= kGardenSkySide || y >= kGardenSkySide) return 0;
    // The hills' tops rise and fall twice across the picture, so the walls' repeats meet.
    const uint32_t wave = (x * 2 / 4) % 8, rise = wave < 4 ? wave : 8 - wave;
    const uint32_t hillTop = kGardenSkySide - kHillRows - rise / 2;
    if (y >= hillTop) return kHillColour;
    return BlendSky(kSkyZenith, kSkyHorizon, y, hillTop);
}
