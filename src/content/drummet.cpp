#include "content/drummet.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "content/registration.h"
#include "lib3d/matrix.h"
#include "lib3d/shapemotion.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr uint32_t kFloor = kLandSolid | kLandDrawn;
constexpr uint32_t kFloorColour = 0xFFA8B0B8u;
constexpr uint32_t kHallColour = 0xFF88909Au;
constexpr uint32_t kLandingColour = 0xFFBCC2C8u;

// A square of floor of half size `half` round (x, z) at height y, with a square hole of half size `hole`
// at its middle (none when 0).
void Pad(std::vector<LandRect>& out, float x, float z, float y, float half, float hole, uint32_t colour) {
    if (hole <= 0.0f) {
        out.push_back({x - half, z - half, x + half, z + half, y, colour, kFloor});
        return;
    }
    out.push_back({x - half, z - half, x + half, z - hole, y, colour, kFloor});
    out.push_back({x - half, z + hole, x + half, z + half, y, colour, kFloor});
    out.push_back({x - half, z - hole, x - hole, z + hole, y, colour, kFloor});
    out.push_back({x + hole, z - hole, x + half, z + hole, y, colour, kFloor});
}

// The seven single gates' fixed places (their pads), "O GATE_G" first.
constexpr VECTOR kGatePlaces[7] = {
    {79.3f, -3237.86f, -347.0f},     {2223.88f, -374.98f, -1754.50f}, {2025.36f, -375.0f, -1754.68f},
    {1807.88f, -288.19f, -1754.71f}, {1717.46f, -290.57f, -1657.82f}, {1717.44f, -201.43f, -1457.39f},
    {1072.72f, -411.92f, -1532.16f},
};

// Act 0's start floor: its half width (that of gate A's pad) and its end along +z from gate A; the rail
// along its sides and end.
constexpr float kStartFloorHalf = 150.0f, kStartFloorEnd = 450.0f, kStartRailHeight = 60.0f;
constexpr float kStartRailPiece = 100.0f;
// Act 0's hall walls: drawn only, round the whole act (its pads from x 79 to 2224, y -3238 to 154, z -1755
// to Lirra's floor at 840) from below its lowest pad to over its highest; the fog takes them into its
// own colour with the distance, so the view above the floors is the base's walls, not the black past them.
constexpr float kWallX0 = -500.0f, kWallX1 = 2800.0f, kWallZ0 = -2300.0f, kWallZ1 = 1400.0f;
constexpr float kWallY0 = -3400.0f, kWallY1 = 800.0f, kWallPiece = 200.0f;
constexpr uint32_t kWallColour = 0xFF707A84u;
// Act 1's shaft under the car: the floor's hole and the shaft's solid walls down past the act change (a
// player who drops into the hole beside the car falls down the shaft, not out under the floor). The
// follow camera stays over the floor it finds under it: the hole is wide enough for it to go down the
// shaft behind the car (so the rider stays in sight) instead of looking down at the floor over him.
constexpr float kShaftHalf = 45.0f, kShaftBottom = -1950.0f;
constexpr uint32_t kShaftColour = 0xFF98A0AAu;
// Act 1's walls round the car at its start: how far in from its edges they stand (the bars' inner
// faces) and how high they reach (the cage's roof).
constexpr float kCarInner = kDrummetCarHalf - 1.0f, kCarWallHeight = 80.0f;
// Act 2's hall: its floor reaches this far from the car toward -x and -z and this far on its other sides.
constexpr float kHallReach = 450.0f, kHallBack = 150.0f;
// Act 2's hall walls stand on its floor's edges: a solid band from a little under the floor to over the
// player's head keeps him on it (few pieces: the land gathered round the player has a cap), and drawn-only
// walls over it reach up past the car's start; the fog takes them into its black with the distance. Under
// the car's hole, a floor just below the car's.
constexpr float kAct2BandBelow = 22.0f, kAct2BandHeight = 100.0f, kAct2WallTop = 450.0f;
constexpr uint32_t kAct2WallColour = 0xFFE8ECF0u;
constexpr float kPitDepth = 4.5f;

// Walls round the rectangle (x0, z0)-(x1, z1) from y0 up to y1, in pieces of at most `piece` along; solid
// ones also in pieces of at most that high (every quad within the land probes' reach), each piece facing
// both ways and stopping the player from either side.
// One side of a wall from (ax, az) to (bx, bz), as AddWalls builds each.
void AddWallSide(std::vector<LandCorners>& quads, float ax, float az, float bx, float bz, float y0, float y1,
                 uint32_t colour, uint32_t attributes, float piece) {
    const int32_t rows =
        (attributes & kLandSolid) != 0 ? static_cast<int32_t>(std::ceil((y1 - y0) / piece)) : 1;
    const int32_t pieces = static_cast<int32_t>(std::ceil(std::hypot(bx - ax, bz - az) / piece));
    for (int32_t i = 0; i < pieces; ++i) {
        const float t0 = float(i) / float(pieces), t1 = float(i + 1) / float(pieces);
        const float px = ax + (bx - ax) * t0, pz = az + (bz - az) * t0;
        const float qx = ax + (bx - ax) * t1, qz = az + (bz - az) * t1;
        for (int32_t r = 0; r < rows; ++r) {
            const float lo = y0 + (y1 - y0) * float(r) / float(rows);
            const float hi = y0 + (y1 - y0) * float(r + 1) / float(rows);
            const bool solid = (attributes & kLandSolid) != 0;
            quads.push_back(LandCorners{
                {{px, hi, pz}, {qx, hi, qz}, {px, lo, pz}, {qx, lo, qz}}, colour, attributes, 0, 0, solid});
            if (solid)
                quads.push_back(LandCorners{{{qx, hi, qz}, {px, hi, pz}, {qx, lo, qz}, {px, lo, pz}},
                                            colour,
                                            attributes,
                                            0,
                                            0,
                                            true});
        }
    }
}

void AddWalls(std::vector<LandCorners>& quads, float x0, float z0, float x1, float z1, float y0, float y1,
              uint32_t colour, uint32_t attributes, float piece) {
    const float corners[5][2] = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}, {x0, z0}};
    for (int32_t side = 0; side < 4; ++side)
        AddWallSide(quads, corners[side][0], corners[side][1], corners[side + 1][0], corners[side + 1][1], y0,
                    y1, colour, attributes, piece);
}

// The land's entries followed by those of the quads.
void AppendQuads(LANDTABLE* land, const std::vector<LandCorners>& quads) {
    if (land == nullptr) return;
    const LANDTABLE* more = BuildQuadLand(quads.data(), static_cast<int32_t>(quads.size()),
                                          kDrummetObjectArchive, kDrummetObjectTextures);
    if (more == nullptr) return;
    auto* entries = new LANDENTRY[static_cast<size_t>(land->entryCount + more->entryCount)];
    for (int32_t i = 0; i < land->entryCount; ++i)
        entries[i] = land->entries[i];
    for (int32_t i = 0; i < more->entryCount; ++i)
        entries[land->entryCount + i] = more->entries[i];
    land->entries = entries;
    land->entryCount = static_cast<int16_t>(land->entryCount + more->entryCount);
}

LANDTABLE* BuildAct(int32_t act) {
    std::vector<LandRect> rects;
    const float hole = kDrummetCarHalf + 1.0f;
    switch (act) {
    case 0: {
        for (const VECTOR& g : kGatePlaces)
            Pad(rects, g.x, g.z, g.y, 150.0f, 0.0f, kFloorColour);
        // The start's floor on along +z, under the belt's carry, the double gate and the boxes beyond.
        rects.push_back({kDrummetStartAct0.x - kStartFloorHalf, kGatePlaces[6].z + kStartFloorHalf,
                         kDrummetStartAct0.x + kStartFloorHalf, kGatePlaces[6].z + kStartFloorEnd,
                         kDrummetStartAct0.y, kFloorColour, kFloor});
        // Lirra's floor where her entry scene leaves her, on along +z past her changer.
        const VECTOR& r = kDrummetLirraResume;
        rects.push_back({r.x - 150.0f, r.z - 150.0f, r.x + 150.0f, r.z + kDrummetLirraChangerAhead + 150.0f,
                         r.y, kFloorColour, kFloor});
        // The floor the picked colour's invisible box puts the player on: a square reaching past its two
        // changers.
        const VECTOR& d = kDrummetPickedDoorPlace;
        const float reach = kDrummetPickedDoorChangerAhead + 150.0f;
        rects.push_back({d.x - reach, d.z - reach, d.x + reach, d.z + reach, d.y, kFloorColour, kFloor});
        // The elevator's landing at the top and its floor at the bottom of the shaft.
        const VECTOR& l = kDrummetLiftAct0;
        Pad(rects, l.x, l.z, l.y, 120.0f, hole, kLandingColour);
        Pad(rects, l.x, l.z, -239.0f, 120.0f, hole, kLandingColour);
        break;
    }
    case 1: {
        const VECTOR& l = kDrummetLiftAct1;
        Pad(rects, l.x, l.z, l.y, 200.0f, kShaftHalf, kFloorColour);
        break;
    }
    case 2: {
        const VECTOR& l = kDrummetLiftAct2;
        Pad(rects, l.x, l.z, kDrummetAct2Floor, kHallBack, hole, kHallColour);
        // The hall toward -x and -z.
        rects.push_back({l.x - kHallReach, l.z - kHallReach, l.x - kHallBack, l.z + kHallBack,
                         kDrummetAct2Floor, kHallColour, kFloor});
        rects.push_back({l.x - kHallBack, l.z - kHallReach, l.x + kHallBack, l.z - kHallBack,
                         kDrummetAct2Floor, kHallColour, kFloor});
        rects.push_back({l.x - hole, l.z - hole, l.x + hole, l.z + hole, kDrummetAct2Floor - kPitDepth,
                         kHallColour, kFloor});
        break;
    }
    default:
        return nullptr;
    }
    LANDTABLE* land = BuildRectLand(rects.data(), static_cast<int32_t>(rects.size()), kDrummetObjectArchive,
                                    kDrummetObjectTextures);
    std::vector<LandCorners> quads;
    if (act == 0)
        AddWalls(quads, kWallX0, kWallZ0, kWallX1, kWallZ1, kWallY0, kWallY1, kWallColour, kLandDrawn,
                 kWallPiece);
    if (act == 0) {
        // The floor on past the double gate ends in a rail on its sides and far end: a runner along it
        // stops there instead of running off into the base.
        const float x0 = kDrummetStartAct0.x - kStartFloorHalf, x1 = kDrummetStartAct0.x + kStartFloorHalf;
        const float z0 = kGatePlaces[6].z + kStartFloorHalf, z1 = kGatePlaces[6].z + kStartFloorEnd;
        const float y0 = kDrummetStartAct0.y, y1 = y0 + kStartRailHeight;
        AddWallSide(quads, x0, z0, x0, z1, y0, y1, kWallColour, kFloor, kStartRailPiece);
        AddWallSide(quads, x0, z1, x1, z1, y0, y1, kWallColour, kFloor, kStartRailPiece);
        AddWallSide(quads, x1, z1, x1, z0, y0, y1, kWallColour, kFloor, kStartRailPiece);
    }
    if (act == 1) {
        const VECTOR& l = kDrummetLiftAct1;
        AddWalls(quads, l.x - kShaftHalf, l.z - kShaftHalf, l.x + kShaftHalf, l.z + kShaftHalf, kShaftBottom,
                 l.y, kShaftColour, kFloor, kWallPiece);
        // The car's cage holds its rider at the start: solid, undrawn walls inside its bars on its back
        // (+z) and sides, the doorway (-z) left to the door leaves. The car leaves them behind going down.
        const float x0 = l.x - kCarInner, x1 = l.x + kCarInner;
        const float zBack = l.z + kCarInner, zFront = l.z - kDrummetCarHalf, y1 = l.y + kCarWallHeight;
        AddWallSide(quads, x0, zFront, x0, zBack, l.y, y1, kShaftColour, kLandSolid, kCarWallHeight);
        AddWallSide(quads, x0, zBack, x1, zBack, l.y, y1, kShaftColour, kLandSolid, kCarWallHeight);
        AddWallSide(quads, x1, zBack, x1, zFront, l.y, y1, kShaftColour, kLandSolid, kCarWallHeight);
    }
    if (act == 2) {
        const VECTOR& l = kDrummetLiftAct2;
        const float x0 = l.x - kHallReach, z0 = l.z - kHallReach, x1 = l.x + kHallBack, z1 = l.z + kHallBack;
        const float band = kDrummetAct2Floor - kAct2BandBelow, top = band + kAct2BandHeight;
        AddWalls(quads, x0, z0, x1, z1, band, top, kAct2WallColour, kFloor, kAct2BandHeight);
        AddWalls(quads, x0, z0, x1, z1, top, kAct2WallTop, kAct2WallColour, kLandDrawn, kWallPiece);
    }
    if (!quads.empty()) AppendQuads(land, quads);
    return land;
}

// A box whose model lies off its node's origin by `centre` (so land and draws made from the node keep
// the offset), the node at the origin.
OBJECT* OffsetBox(VECTOR centre, VECTOR half, uint32_t colour) {
    MODEL* model = BuildBoxModel(half, colour);
    for (uint32_t i = 0; i < model->pointCount; ++i) {
        model->points[i].x += centre.x;
        model->points[i].y += centre.y;
        model->points[i].z += centre.z;
    }
    model->centre = {model->centre.x + centre.x, model->centre.y + centre.y, model->centre.z + centre.z};
    auto* node = new OBJECT{};
    node->model = model;
    node->scl = {1.0f, 1.0f, 1.0f};
    return node;
}

// The elevator's cage: a roof on bars, one at the middle of the back and of each side and one at each
// edge of the doorway (local +z), open between them: the follow camera, which looks at the rider along a
// diagonal of the car, sees him between the bars as the car goes down its shaft.
constexpr int32_t kCageBars = 5;
constexpr int32_t kCageNodes = kCageBars + 1;
constexpr float kCageHeight = 80.0f, kCageBar = 1.0f;
constexpr uint32_t kCageColour = 0xFF4A5058u;

OBJECT* BuildCage() {
    constexpr float kEdge = kDrummetCarHalf - kCageBar;
    constexpr float kBars[kCageBars][2] = {
        {0.0f, -kEdge}, {-kEdge, 0.0f}, {kEdge, 0.0f}, {-kEdge, kEdge}, {kEdge, kEdge}};
    OBJECT* roof =
        OffsetBox({0.0f, kCageHeight, 0.0f}, {kDrummetCarHalf, kCageBar, kDrummetCarHalf}, kCageColour);
    OBJECT* last = roof;
    for (const auto& bar : kBars) {
        last->sibling = OffsetBox({bar[0], kCageHeight * 0.5f, bar[1]},
                                  {kCageBar, kCageHeight * 0.5f, kCageBar}, kCageColour);
        last = last->sibling;
    }
    return roof;
}

constexpr uint32_t kDoorColours[kDrummetDoorEntries] = {0xFF808080u, 0xFFD03030u, 0xFF30A040u,
                                                        0xFF3050D0u, 0xFFD0C030u, 0xFFB040C0u};

OBJECT* BuildDoor(uint32_t colour) {
    OBJECT* front = OffsetBox({0.0f, 30.0f, 0.0f}, {20.0f, 30.0f, 2.0f}, colour);
    front->child = OffsetBox({0.0f, 30.0f, 0.0f}, {20.0f, 30.0f, 2.0f}, colour & 0xFFB0B0B0u);
    return front;
}

// A single gate's two leaves from its shapes' half width w, centre height y and half height h.
void SingleGate(OBJECT** leaves, float w, float y, float h, uint32_t colour) {
    leaves[0] = BuildBoxObject({-w, y, 0.5f}, {w, h, 2.0f}, colour);
    leaves[1] = BuildBoxObject({w, y, 0.5f}, {w, h, 2.0f}, colour);
}

struct GateForm {
    float w, y, h;
};
constexpr GateForm kSingleGates[7] = {
    {28.0f, 34.6f, 36.0f},  {19.25f, 29.3f, 30.7f}, {19.15f, 29.3f, 30.7f}, {20.25f, 20.8f, 22.225f},
    {22.0f, 20.7f, 22.25f}, {26.5f, 20.8f, 22.25f}, {20.0f, 26.5f, 28.0f}};

// The belt's surface: strip i runs along z from -64 + 8i to -56 + 8i, its texture v from 16i to 16i + 16.
OBJECT* BuildBelt(const MESHSET_UV** sourceUVs) {
    constexpr int32_t kCorners = kDrummetBeltStrips * kDrummetBeltCorners;
    constexpr float kHalfWidth = 20.0f, kStrip = kDrummetBeltLength / float(kDrummetBeltStrips);
    auto* points = new VECTOR[kCorners];
    auto* normals = new VECTOR[kCorners];
    auto* faceNormals = new VECTOR[kDrummetBeltStrips];
    auto* indices = new int16_t[kCorners];
    auto* source = new MESHSET_UV[kCorners];
    for (int32_t i = 0; i < kDrummetBeltStrips; ++i) {
        const float z0 = -kDrummetBeltLength * 0.5f + kStrip * float(i), z1 = z0 + kStrip;
        const VECTOR corners[4] = {
            {-kHalfWidth, 0.0f, z0}, {kHalfWidth, 0.0f, z0}, {kHalfWidth, 0.0f, z1}, {-kHalfWidth, 0.0f, z1}};
        for (int32_t c = 0; c < kDrummetBeltCorners; ++c) {
            const int32_t k = i * kDrummetBeltCorners + c;
            points[k] = corners[c];
            normals[k] = {0.0f, 1.0f, 0.0f};
            indices[k] = static_cast<int16_t>(k);
            source[k] = MESHSET_UV{static_cast<int16_t>(c == 0 || c == 3 ? 0 : 255),
                                   static_cast<int16_t>(16 * (i + (c >= 2 ? 1 : 0)))};
        }
        faceNormals[i] = {0.0f, 1.0f, 0.0f};
    }
    auto* material = new MATERIAL{0xFF404448u, 0xFFFFFFFFu, 8.0f, 0u, 0u};
    auto* set = new MESHSET{uint16_t(kMeshQuads),
                            uint16_t(kDrummetBeltStrips),
                            indices,
                            nullptr,
                            faceNormals,
                            nullptr,
                            source,
                            nullptr};
    auto* model = new MODEL{points, normals,   uint32_t(kCorners),       set, material, 1,
                            1,      {0, 0, 0}, kDrummetBeltLength * 0.5f};
    auto* node = new OBJECT{};
    node->model = model;
    node->scl = {1.0f, 1.0f, 1.0f};
    *sourceUVs = source;
    return node;
}

// The fence's band: rows at heights 2.6, 3.6 and 4.6, five points along x 1.25 apart from 0.27718, the
// pressed shape sunk by 3 at the middle and by 1.5 beside it; two strips of ten points.
struct FenceBand {
    VECTOR rest[kDrummetFenceBandPoints];
    VECTOR pressed[kDrummetFenceBandPoints];
    VECTOR points[kDrummetFenceBandPoints];
    VECTOR normals[kDrummetFenceBandPoints];
    int16_t strips[2][11];
    MESHSET sets[2];
    MATERIAL material;
    MODEL model;
};

FenceBand* BuildFenceBand() {
    constexpr int32_t kColumns = 5;
    constexpr float kFirstX = 0.27718f, kColumn = 1.25f, kLowRow = 2.6f, kPress = 3.0f;
    auto* b = new FenceBand{};
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < kColumns; ++c) {
            const int32_t i = r * kColumns + c;
            const float x = kFirstX + kColumn * float(c), y = kLowRow + float(r);
            const float sink = kPress * (1.0f - std::fabs(float(c - 2)) * 0.5f);
            b->rest[i] = {x, y, 0.0f};
            b->pressed[i] = {x, y, -sink};
            b->points[i] = b->rest[i];
            b->normals[i] = {0.0f, 0.0f, 1.0f};
        }
    for (int32_t s = 0; s < 2; ++s) {
        b->strips[s][0] = 2 * kColumns;
        for (int32_t c = 0; c < kColumns; ++c) {
            b->strips[s][1 + 2 * c] = static_cast<int16_t>(s * kColumns + c);
            b->strips[s][2 + 2 * c] = static_cast<int16_t>((s + 1) * kColumns + c);
        }
        b->sets[s] = MESHSET{kMeshStrips, 1, b->strips[s], nullptr, nullptr, nullptr, nullptr, nullptr};
    }
    b->material = MATERIAL{0xFF202020u, 0xFFFFFFFFu, 8.0f, 0u, 0u};
    b->model = MODEL{b->points, b->normals, kDrummetFenceBandPoints, b->sets, &b->material,
                     2,         1,          {2.77718f, 3.6f, 0.0f},  4.0f};
    return b;
}

// An empty root with a grid of boxes as its children: columns along x, rows along y, each box of the half
// sizes with its centre at its node's place, the first at `from`.
OBJECT* PieceGrid(int32_t columns, int32_t rows, VECTOR from, VECTOR step, VECTOR half, uint32_t colour) {
    auto* root = new OBJECT{};
    root->scl = {1.0f, 1.0f, 1.0f};
    OBJECT** link = &root->child;
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c) {
            OBJECT* node = BuildBoxObject(
                {from.x + step.x * float(c), from.y + step.y * float(r), from.z + step.z * float(c)}, half,
                colour);
            *link = node;
            link = &node->sibling;
        }
    return root;
}

constexpr int32_t kQuarterTurn = 0x4000;

// The shutter's shake before it bursts: each piece buckles in and out along x, the middle ones most,
// bulging out ever further until the last frame.
constexpr int32_t kShakeKeys = 5;
constexpr uint32_t kShakeKeyFrames[kShakeKeys] = {0, 7, 14, 21, kDrummetShutterShakeFrames - 1};
constexpr float kShakeBulge[kShakeKeys] = {0.0f, 1.5f, -1.0f, 3.0f, 6.0f};
constexpr float kShutterHalfWidth = 62.0f;

MOTION* BuildShutterShake(OBJECT* tree) {
    const int32_t nodes = CountTreeNodes(tree);
    auto* tracks = new MOTION_KEYS[size_t(nodes)]{};
    for (int32_t i = 1; i < nodes; ++i) {
        const OBJECT* node = TreeNodeAt(tree, i);
        if (node == nullptr || node->model == nullptr) continue;
        const MODEL* model = node->model;
        const float weight = 1.0f - 0.5f * std::fabs(node->pos.z) / kShutterHalfWidth;
        auto* keys = new SHAPE_KEY[kShakeKeys];
        for (int32_t k = 0; k < kShakeKeys; ++k) {
            auto* points = new VECTOR[model->pointCount];
            for (uint32_t p = 0; p < model->pointCount; ++p)
                points[p] = {model->points[p].x + kShakeBulge[k] * weight, model->points[p].y,
                             model->points[p].z};
            keys[k] = SHAPE_KEY{kShakeKeyFrames[k], points};
        }
        tracks[i] = MOTION_KEYS{keys, kShakeKeys};
    }
    return new MOTION{tracks, kDrummetShutterShakeFrames, kMotionVertex, 1};
}

// A motion that keeps every node of the tree at its own place and angles.
MOTION* BuildStillMotion(OBJECT* tree) {
    const int32_t nodes = CountTreeNodes(tree);
    return new MOTION{new MOTION_KEYS[size_t(nodes)]{}, kDrummetShutterShakeFrames, kMotionAngles, 1};
}

// The discharge lamp's ground shade: the shared shadow's quad (texture 58 of the common list) stood up
// into the xy plane, so that the lamp's draw lays it down with a quarter turn about x.
OBJECT* BuildStandingShade() {
    const MODEL* flat = DropShadowObject.model;
    auto* model = new MODEL(*flat);
    MATRIX up;
    hxUnitMatrix(&up);
    hxRotateX(&up, -kQuarterTurn);
    model->points = new VECTOR[flat->pointCount];
    for (uint32_t i = 0; i < flat->pointCount; ++i)
        hxTransformPoint(&up, &flat->points[i], &model->points[i]);
    if (flat->normals != nullptr) {
        model->normals = new VECTOR[flat->pointCount];
        for (uint32_t i = 0; i < flat->pointCount; ++i)
            hxTransformVector(&up, &flat->normals[i], &model->normals[i]);
    }
    hxTransformPoint(&up, &flat->centre, &model->centre);
    auto* shade = new OBJECT(DropShadowObject);
    shade->model = model;
    return shade;
}

} // namespace

TEXLIST* BuildDrummetObjectTexList() {
    static TEXLIST* list = [] {
        TEXLIST* named = BuildTexList(kDrummetObjectArchive, kDrummetObjectTextures);
        for (uint32_t i = 0; i < kDrummetBurstFrames; ++i) {
            auto* name = new char[8];
            std::snprintf(name, 8, "pom%02u", i + 1);
            named->textures[kDrummetBurstFirstTexture + i].filename = name;
        }
        return named;
    }();
    return list;
}

const char* DrummetObjectTextureName(uint32_t n) {
    const TEXLIST* list = BuildDrummetObjectTexList();
    return n < list->nbTexture ? static_cast<const char*>(list->textures[n].filename) : nullptr;
}

LANDTABLE* BuildDrummetLand(int32_t act) {
    static LANDTABLE* acts[3] = {};
    if (act < 0 || act >= 3) return nullptr;
    if (acts[act] == nullptr) acts[act] = BuildAct(act);
    return acts[act];
}

const DrummetArt& GetDrummetArt() {
    static const DrummetArt art = [] {
        DrummetArt a{};
        a.objectTexList = GetLinkedTexList(kDrummetObjectArchive);
        for (int32_t i = 0; i < kDrummetDoorEntries; ++i)
            a.doors[i] = BuildDoor(kDoorColours[i]);
        // The double gate: four leaves, their places given by the draw.
        for (int32_t i = 0; i < 4; ++i)
            a.gateLeaves[0][i] = BuildBoxObject({0.0f, 46.2f, 0.0f}, {3.05f, 46.15f, 55.0f}, 0xFF707A84u);
        for (int32_t g = 0; g < 7; ++g)
            SingleGate(a.gateLeaves[g + 1], kSingleGates[g].w, kSingleGates[g].y, kSingleGates[g].h,
                       0xFF8A9098u - uint32_t(g) * 0x080808u);
        a.lift = BuildAction(BuildCage(), BuildKeyedMotion(kCageNodes, 60, {}));
        a.liftFloor = OffsetBox({0.0f, -2.0f, 0.0f}, {kDrummetCarHalf, 2.0f, kDrummetCarHalf}, 0xFF606870u);
        a.liftLeaf = OffsetBox({-10.0f, 0.0f, 0.0f}, {10.0f, 20.0f, 1.0f}, 0xFFA0A8B0u);
        a.fan = BuildBoxObject({0.0f, 0.0f, 0.0f}, {30.0f, 1.0f, 4.0f}, 0xFFB0B8C0u);
        a.shutter = OffsetBox({0.0f, 55.33f, 0.0f}, {2.0f, 55.33f, 30.5f}, 0xFF8890A0u);
        a.drum = OffsetBox({0.0f, 10.0f, 0.0f}, {5.0f, 10.0f, 5.0f}, 0xFFC06030u);
        a.columnBase = OffsetBox({0.0f, 2.0f, 0.0f}, {12.0f, 2.0f, 12.0f}, 0xFF6A7078u);
        a.columnTop = OffsetBox({0.0f, 2.0f, 0.0f}, {12.0f, 2.0f, 12.0f}, 0xFF6A7078u);
        a.column = OffsetBox({0.0f, 0.5f, 0.0f}, {6.0f, 0.5f, 6.0f}, 0xFF9098A0u);
        a.columnGlow = OffsetBox({0.0f, 0.0f, 0.0f}, {7.0f, 1.0f, 7.0f}, 0xFF80FFA0u);
        a.shaftLift =
            OffsetBox({0.0f, -2.0f, 0.0f}, {kDrummetShaftLiftHalf, 2.0f, kDrummetShaftLiftHalf}, 0xFF606870u);
        a.ladder = OffsetBox({0.0f, 74.0f, -20.0f}, {12.0f, 74.0f, 1.0f}, 0xFFA08050u);
        a.standTree = BuildFigure(8, 0xFF807060u, 36.0f);
        a.boardTree = BuildFigure(4, 0xFF607080u, 16.0f);
        constexpr uint32_t kFigureColours[3] = {0xFF3050E0u, 0xFFE04040u, 0xFFE0A020u};
        for (int32_t f = 0; f < 3; ++f)
            a.figures[f] = BuildFigure(kDrummetFigureNodes[f], kFigureColours[f], 20.0f);
        a.fixedTarget = BuildFigure(3, 0xFF908070u, 30.0f);
        OBJECT* gate = BuildFigure(6, 0xFF505A64u, 120.0f);
        a.hallGate = BuildAction(gate, BuildSwayMotion(6, 21, kDrummetHallGateFrames));
        for (int32_t p = 0; p < 5; ++p)
            a.hallGateLand[p] =
                OffsetBox({0.0f, -2.0f, 0.0f}, {30.0f + 4.0f * float(p), 2.0f, 20.0f}, 0xFF5A646Eu);
        a.belt = BuildBelt(&a.beltSourceUVs);
        a.beltLand = OffsetBox({0.0f, -2.0f, 0.0f}, {20.0f, 2.0f, kDrummetBeltLength * 0.5f}, 0xFF404448u);
        a.beltSideLand =
            OffsetBox({0.0f, -6.0f, 0.0f}, {24.0f, 6.0f, kDrummetBeltLength * 0.5f}, 0xFF5A6066u);
        a.beltStopper = BuildAction(BuildFigure(3, 0xFFD0A020u, 40.0f), BuildSwayMotion(3, 5, 60));
        constexpr float kTubeRadius[3] = {60.0f, 70.0f, 80.0f};
        for (int32_t t = 0; t < 3; ++t) {
            const float r = kTubeRadius[t];
            a.tubes[t] = OffsetBox({0.0f, -r, 0.0f}, {r, 2.0f, 100.0f}, 0xFF6A7078u);
            a.tubeTurners[t][0] = BuildHoopObject(12, r, {4.0f, 2.0f, 4.0f}, 0xFFA0A8B0u);
            a.tubeTurners[t][1] = BuildHoopObject(12, r, {2.0f, 4.0f, 4.0f}, 0xFF808890u);
        }
        a.hammerSupport = OffsetBox({0.0f, 5.0f, 0.0f}, {10.0f, 5.0f, 10.0f}, 0xFF707880u);
        a.hammerHead = OffsetBox({0.0f, -69.0f, 0.0f}, {17.0f, 16.5f, 17.0f}, 0xFFB04030u);
        a.rotDoor = OffsetBox({-15.0f, 15.0f, -1.6f}, {15.0f, 15.0f, 3.0f}, 0xFF8890A0u);
        a.thornBase = OffsetBox({0.0f, -35.0f, 0.0f}, {15.2f, 38.0f, 15.2f}, 0xFF606870u);
        a.thornCarriage = OffsetBox({0.0f, -128.5f, 0.0f}, {31.0f, 22.0f, 8.0f}, 0xFF707880u);
        a.thornRoller = OffsetBox({0.0f, 0.0f, 0.0f}, {18.0f, 12.3f, 12.3f}, 0xFFC03030u);
        a.animPanel = OffsetBox({0.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 0.5f}, 0xFFFFFFFFu);
        a.light1 = OffsetBox({0.0f, -2.0f, 0.0f}, {6.0f, 2.0f, 8.0f}, 0xFFE0E0C0u);
        a.light2 = OffsetBox({0.0f, 6.0f, 0.0f}, {6.0f, 6.0f, 8.0f}, 0xFFE0E0C0u);
        a.standLight = OffsetBox({0.0f, 6.0f, 0.0f}, {2.0f, 6.0f, 2.0f}, 0xFF707880u);
        a.standLight->child = OffsetBox({0.0f, 0.0f, 2.0f}, {3.0f, 2.0f, 4.0f}, 0xFFF0F0D0u);
        a.standLight->child->pos = {0.0f, 12.0f, 0.0f};
        for (int32_t l = 0; l < 2; ++l) {
            a.lamps[l] = BuildFigure(4, l == 0 ? 0xFFC0C8D0u : 0xFFB0B8C0u, 16.0f);
            a.lampGlareNodes[l] = TreeNodeAt(a.lamps[l], 1);
        }
        a.glareColour[0] = 1.0f;
        a.glareColour[1] = 1.0f;
        a.glareColour[2] = 0.9f;
        a.glareColour[3] = 0.6f;
        a.signBody = OffsetBox({0.0f, 15.0f, 0.0f}, {20.0f, 15.0f, 2.0f}, 0xFF505860u);
        a.signPanel = OffsetBox({0.0f, 15.0f, 2.5f}, {17.0f, 12.0f, 0.5f}, 0xFFFFE080u);
        a.signFront = OffsetBox({0.0f, 15.0f, 3.2f}, {18.0f, 13.0f, 0.2f}, 0x40FFFFFFu);
        a.updraftFan = BuildAction(BuildHoopObject(4, 10.0f, {6.0f, 0.5f, 2.0f}, 0xFFB0B8C0u),
                                   BuildSwayMotion(5, 7, 30));
        a.ukishima = OffsetBox({0.0f, -3.0f, 0.0f}, {30.0f, 3.0f, 30.0f}, 0xFF7A8088u);
        a.ductIn = OffsetBox({0.0f, 6.0f, 0.0f}, {6.0f, 6.0f, 8.0f}, 0xFF606870u);
        a.ductOut = OffsetBox({0.0f, 6.0f, 0.0f}, {6.0f, 6.0f, 8.0f}, 0xFF707880u);
        a.watchBase = OffsetBox({0.0f, 2.0f, 0.0f}, {4.0f, 2.0f, 4.0f}, 0xFF505860u);
        a.watchHead = OffsetBox({0.0f, 0.0f, 3.0f}, {2.5f, 2.5f, 3.0f}, 0xFF4080FFu);
        a.cameraHead = OffsetBox({0.0f, 0.0f, 3.0f}, {3.0f, 3.0f, 5.0f}, 0xFF303840u);
        a.setStep = OffsetBox({0.0f, -25.5f, 0.0f}, {35.0f, 25.5f, 100.0f}, 0xFF6A7078u);
        a.container = OffsetBox({0.0f, 6.0f, 0.0f}, {6.0f, 6.0f, 8.0f}, 0xFF8A6040u);
        a.largeLamp = OffsetBox({0.0f, 20.0f, 0.0f}, {4.0f, 20.0f, 4.0f}, 0xFF606870u);
        a.largeLamp->child = OffsetBox({0.0f, 0.0f, 13.0f}, {8.0f, 4.0f, 14.0f}, 0xFFE0E0C0u);
        a.largeLamp->child->pos = {0.0f, 41.0f, 30.0f};
        a.dischargeBody = BuildAction(BuildFigure(3, 0xFFB0B8C8u, 20.0f), BuildSwayMotion(3, 9, 60));
        OBJECT* beam = OffsetBox({0.0f, 5.0f, 74.0f}, {0.6f, 0.6f, 68.0f}, 0xC080C0FFu);
        a.dischargeBeam = BuildAction(beam, BuildSwayMotion(1, 11, 8));
        a.dischargeBroken = BuildAction(BuildFigure(2, 0xFF606870u, 12.0f), BuildSwayMotion(2, 13, 60));
        constexpr VECTOR kShellAt[4] = {
            {6.0f, 14.0f, 0.0f}, {-6.0f, 14.0f, 0.0f}, {0.0f, 14.0f, 6.0f}, {0.0f, 14.0f, -6.0f}};
        for (int32_t i = 0; i < 4; ++i) {
            a.dischargePieces[i] = BuildBoxModel({3.0f, 4.0f, 1.0f}, 0xFFB0B8C8u);
            a.dischargePieceAt[i] = kShellAt[i];
        }
        a.dischargeShade = BuildStandingShade();
        a.sideArm = BuildAction(BuildFigure(kDrummetSideArmNodes, 0xFF8890A0u, 90.0f),
                                BuildSwayMotion(kDrummetSideArmNodes, 15, kDrummetSideArmFrames));
        a.upArm = BuildAction(BuildFigure(kDrummetUpArmNodes, 0xFF9098A8u, 120.0f),
                              BuildSwayMotion(kDrummetUpArmNodes, 17, kDrummetUpArmFrames));
        constexpr int32_t kSideForearm[4] = {6, 7, 9, 11}, kUpForearm[4] = {3, 4, 6, 8};
        for (int32_t i = 0; i < 4; ++i) {
            a.sideArmForearm[i] = TreeNodeAt(a.sideArm->object, kSideForearm[i]);
            a.upArmForearm[i] = TreeNodeAt(a.upArm->object, kUpForearm[i]);
        }
        a.armWall =
            PieceGrid(5, 5, {-40.0f, -90.0f, 0.0f}, {20.0f, 20.0f, 0.0f}, {10.0f, 10.0f, 5.0f}, 0xFF7A8290u);
        a.drumTree =
            PieceGrid(6, 1, {-5.0f, 10.0f, -3.0f}, {2.0f, 0.0f, 1.2f}, {1.5f, 10.0f, 1.5f}, 0xFFC06030u);
        a.roboShutter =
            PieceGrid(4, 3, {0.0f, 13.3f, -46.5f}, {0.0f, 26.7f, 31.0f}, {2.0f, 13.3f, 15.5f}, 0xFF8890A0u);
        a.roboShutterStill = BuildStillMotion(a.roboShutter);
        a.roboShutterShake = BuildShutterShake(a.roboShutter);
        a.roboShutterBurst =
            PieceGrid(2, 1, {0.0f, 5.0f, -56.0f}, {0.0f, 0.0f, 112.0f}, {2.0f, 5.0f, 6.0f}, 0xFF6A7080u);
        a.roboWall =
            PieceGrid(1, 3, {0.0f, 3.33f, 0.0f}, {0.0f, 6.67f, 0.0f}, {5.0f, 3.33f, 2.0f}, 0xFF9098A0u);
        a.roboWallBroken = BuildBoxObject({0.0f, 1.0f, 0.0f}, {5.0f, 1.0f, 2.0f}, 0xFF606870u);
        constexpr int32_t kRobotNodes[3] = {6, 4, 2};
        for (int32_t m = 0; m < 3; ++m) {
            a.gachaWalk[m] = BuildAction(BuildFigure(kRobotNodes[m], 0xFFD0D8E0u, 6.0f),
                                         BuildSwayMotion(kRobotNodes[m], 19, 16));
            a.gachaShells[m] = BuildBoxModel({2.0f, 1.5f - 0.3f * float(m), 2.0f}, 0xFFD0D8E0u);
        }
        a.gachaMachine = BuildAction(BuildFigure(3, 0xFFC04040u, 16.0f), BuildSwayMotion(3, 21, 30));
        a.gachaShooter = OffsetBox({6.0f, 6.0f, 0.0f}, {10.0f, 6.0f, 6.0f}, 0xFF506070u);
        // The posts stand 8 either side of the band's middle, which the draw places 7.498397 along x.
        a.fencePosts = BuildBoxObject({-0.501603f, 3.0f, 0.0f}, {1.5f, 2.0f, 1.5f}, 0xFF8A9098u);
        a.fencePosts->sibling = BuildBoxObject({15.498397f, 3.0f, 0.0f}, {1.5f, 2.0f, 1.5f}, 0xFF8A9098u);
        FenceBand* band = BuildFenceBand();
        a.fenceBand = &band->model;
        a.fenceBandRest = band->rest;
        a.fenceBandPressed = band->pressed;
        for (int32_t m = 0; m < 4; ++m)
            a.debris[m] = BuildBoxModel({1.0f + float(m), 0.5f + 0.5f * float(m), 1.5f}, 0xFF909090u);
        return a;
    }();
    return art;
}

MODEL* GetDebrisModel(int32_t m) {
    return m >= 0 && m < 4 ? GetDrummetArt().debris[m] : nullptr;
}
