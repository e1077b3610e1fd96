#include "content/cobbrith.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "content/registration.h"
#include "gamestate.h"
#include "leveltables.h"

#include <cmath>
#include <vector>

namespace {

constexpr uint32_t kFloor = kLandSolid | kLandDrawn;
constexpr uint32_t kTankColour = 0xFF3C5A64u;
constexpr uint32_t kHoldColour = 0xFF6A6460u;
constexpr uint32_t kSteelColour = 0xFF808890u;
constexpr uint32_t kCargoColour = 0xFF9A7040u;
// The walls that keep a runner on the course: pale, since the light from above leaves a wall's face dim.
constexpr uint32_t kWallColour = 0xFFD8DCE0u;
constexpr float kHoldFloorHalfX = 400.0f;
// The rails along the hold floor's two sides (the floor's land and the strip's panels carry them, so they
// stand wherever the player walks along the hold): thickness and height over the floor.
constexpr float kHoldRailHalf = 2.0f, kHoldRailHeight = 40.0f;
constexpr uint32_t kWaterColour = 0xC0306080u;
constexpr float kPiece = 100.0f; // every quad stays within the land probes' reach
// Act 1's corridor from the hold to the turning bridge: its half width; the hold's parapet's height.
constexpr float kCorridorHalf = 60.0f;
constexpr float kParapetHeight = 60.0f;
// Act 0's tank: its floor's rectangle, walled up to the room's floor; its near wall (+z) leaves a gap
// where the walkway's steps go down over it.
constexpr float kTankX0 = 450.0f, kTankX1 = 1050.0f, kTankZ0 = -950.0f, kTankZ1 = -350.0f;
constexpr float kTankWallTop = 0.0f;
constexpr float kWalkwayGapX0 = 500.0f, kWalkwayGapX1 = 610.0f;
// Act 1: a fixed floor just under the turning bridge's end piece, from the piece's -x and -z sides (where
// no deck ever lies; parapets stand there) to the deck's near end on the other two (94 from the pivot at
// rest, 96 once turned), so the gaps the deck leaves there while it lies out hold a runner.
constexpr float kBridgeStandBack = 50.0f, kBridgeStandOut = 100.0f, kBridgeStandAlong = 94.0f;
constexpr float kBridgeStandBelow = 0.5f;
// Act 2's arena: a floor reaching about 1700 round the lift ride's end (-850, -3183) on every side, ringed
// with parapets. The fall from there drifts along the way the stick holds: about 900 for most, some 1600
// for a slow faller (character 5). Its pieces keep to the grid of the fight's floor about the robot.
constexpr float kArenaWest = 2550.0f, kArenaEast = 850.0f, kArenaSouth = 1300.0f, kArenaNorth = 2117.0f;

class QuadLand {
  public:
    void Rect(float x0, float z0, float x1, float z1, float y, uint32_t colour) {
        for (float x = x0; x < x1 - 0.5f; x += kPiece)
            for (float z = z0; z < z1 - 0.5f; z += kPiece) {
                const float xe = x + kPiece < x1 ? x + kPiece : x1, ze = z + kPiece < z1 ? z + kPiece : z1;
                quads_.push_back(
                    LandCorners{{{x, y, ze}, {xe, y, ze}, {x, y, z}, {xe, y, z}}, colour, kFloor, 0, 0});
            }
    }
    // Steps from a down to b: `steps` squares of the given half size centred on the line between them.
    void Steps(VECTOR a, VECTOR b, float half, int32_t steps, uint32_t colour) {
        for (int32_t i = 0; i < steps; ++i) {
            const float t = float(i) / float(steps - 1);
            const float x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t, z = a.z + (b.z - a.z) * t;
            Rect(x - half, z - half, x + half, z + half, y, colour);
        }
    }
    // A ramp across x0..x1 from height y0 at z0 to y1 at z1 (z1 < z0), in pieces of at most kPiece.
    void Ramp(float x0, float x1, float z0, float y0, float z1, float y1, uint32_t colour) {
        for (float x = x0; x < x1 - 0.5f; x += kPiece)
            for (float z = z0; z > z1 + 0.5f; z -= kPiece) {
                const float xe = x + kPiece < x1 ? x + kPiece : x1, ze = z - kPiece > z1 ? z - kPiece : z1;
                const float ya = y0 + (y1 - y0) * (z0 - z) / (z0 - z1);
                const float yb = y0 + (y1 - y0) * (z0 - ze) / (z0 - z1);
                quads_.push_back(
                    LandCorners{{{x, ya, z}, {xe, ya, z}, {x, yb, ze}, {xe, yb, ze}}, colour, kFloor, 0, 0});
            }
    }
    // A solid parapet kParapetHeight high on the floor at y along (ax, az)-(bx, bz), in pieces of at most
    // kPiece, each facing both ways and stopping a runner from either side.
    void Parapet(float ax, float az, float bx, float bz, float y, uint32_t colour) {
        Wall(ax, az, bx, bz, y, kParapetHeight, colour);
    }
    // A parapet's wall from y up to `top`, in rows no higher than kPiece.
    void TallWall(float ax, float az, float bx, float bz, float y, float top, uint32_t colour) {
        for (float row = y; row < top - 0.5f; row += kPiece)
            Wall(ax, az, bx, bz, row, std::fmin(kPiece, top - row), colour);
    }
    // Parapets round the rectangle's four sides on its floor at y.
    void Ring(float x0, float z0, float x1, float z1, float y, uint32_t colour) {
        Parapet(x0, z0, x1, z0, y, colour);
        Parapet(x1, z0, x1, z1, y, colour);
        Parapet(x1, z1, x0, z1, y, colour);
        Parapet(x0, z1, x0, z0, y, colour);
    }
    LANDTABLE* Build() const {
        return BuildQuadLand(quads_.data(), static_cast<int32_t>(quads_.size()), kCobbrithObjectArchive,
                             kCobbrithObjectTextures);
    }

  private:
    void Wall(float ax, float az, float bx, float bz, float y, float height, uint32_t colour) {
        const int32_t pieces = static_cast<int32_t>(std::ceil(std::hypot(bx - ax, bz - az) / kPiece));
        for (int32_t i = 0; i < pieces; ++i) {
            const float t0 = float(i) / float(pieces), t1 = float(i + 1) / float(pieces);
            const float px = ax + (bx - ax) * t0, pz = az + (bz - az) * t0;
            const float qx = ax + (bx - ax) * t1, qz = az + (bz - az) * t1;
            const float top = y + height;
            quads_.push_back(LandCorners{
                {{px, top, pz}, {qx, top, qz}, {px, y, pz}, {qx, y, qz}}, colour, kFloor, 0, 0, true});
            quads_.push_back(LandCorners{
                {{qx, top, qz}, {px, top, pz}, {qx, y, qz}, {px, y, pz}}, colour, kFloor, 0, 0, true});
        }
    }

    std::vector<LandCorners> quads_;
};

LANDTABLE* BuildAct(int32_t act) {
    QuadLand land;
    switch (act) {
    case 0:
        land.Rect(-300.0f, -300.0f, 300.0f, 400.0f, 0.0f, kTankColour);
        // The tank's floor about its centre, under the water.
        land.Rect(kTankX0, kTankZ0, kTankX1, kTankZ1, kCobbrithTankFloorY, kTankColour);
        // A walkway from the room's floor down to the tank's island at the low water.
        land.Steps(kCobbrithWalkwayTop, kCobbrithWalkwayEnd, 28.0f, 16, kTankColour);
        // The tank's walls, after the floors: the land gathered about a player is capped, and there the
        // floors must come first.
        land.TallWall(kTankX0, kTankZ1, kTankX0, kTankZ0, kCobbrithTankFloorY, kTankWallTop, kWallColour);
        land.TallWall(kTankX0, kTankZ0, kTankX1, kTankZ0, kCobbrithTankFloorY, kTankWallTop, kWallColour);
        land.TallWall(kTankX1, kTankZ0, kTankX1, kTankZ1, kCobbrithTankFloorY, kTankWallTop, kWallColour);
        land.TallWall(kTankX1, kTankZ1, kWalkwayGapX1, kTankZ1, kCobbrithTankFloorY, kTankWallTop,
                      kWallColour);
        land.TallWall(kWalkwayGapX0, kTankZ1, kTankX0, kTankZ1, kCobbrithTankFloorY, kTankWallTop,
                      kWallColour);
        break;
    case 1:
        land.Rect(-300.0f, -300.0f, 300.0f, 300.0f, 0.0f, kHoldColour);
        // A parapet on the hold's -x side and on its -z side either side of the corridor: a runner who
        // heads off the way from the start stops there instead of running off into the dark.
        land.Parapet(-300.0f, 300.0f, -300.0f, -300.0f, 0.0f, kHoldColour);
        land.Parapet(-300.0f, -300.0f, -kCorridorHalf, -300.0f, 0.0f, kHoldColour);
        land.Parapet(kCorridorHalf, -300.0f, 300.0f, -300.0f, 0.0f, kHoldColour);
        // The corridor to the turning bridge and its ramp up to the deck's height; the landing the deck
        // turns to; the two box rooms about their slots.
        land.Rect(-kCorridorHalf, kCobbrithRampFoot, kCorridorHalf, -300.0f, 0.0f, kHoldColour);
        land.Ramp(-kCorridorHalf, kCorridorHalf, kCobbrithRampFoot, 0.0f, kCobbrithRampTop,
                  kCobbrithBridgeDeckY, kHoldColour);
        land.Rect(-60.0f, kCobbrithBridgeEnd, 60.0f, kCobbrithRampTop, kCobbrithBridgeDeckY, kHoldColour);
        // The floor under the bridge's end piece: a runner carried across the piece stops at its -z
        // parapet, stays up while the piece turns under him, and goes on along it onto the turned deck.
        {
            const float x0 = kBridgePivot.x - kBridgeStandBack, x1 = kBridgePivot.x + kBridgeStandOut;
            const float z0 = kBridgePivot.z - kBridgeStandBack, z1 = kBridgePivot.z + kBridgeStandAlong;
            const float y = kCobbrithBridgeDeckY - kBridgeStandBelow;
            land.Rect(x0, z0, x1, z1, y, kHoldColour);
            land.Parapet(x1, z0, x0, z0, y, kWallColour);
            land.Parapet(x0, z0, x0, z1, y, kWallColour);
        }
        land.Rect(380.0f, -1900.0f, 640.0f, -1720.0f, kCobbrithBridgeDeckY, kHoldColour);
        land.Rect(420.0f, -2860.0f, 660.0f, -2480.0f, kCobbrithBoxRoomY, kSteelColour);
        land.Rect(760.0f, -3720.0f, 1010.0f, -3500.0f, kCobbrithUpperBoxRoomY, kSteelColour);
        break;
    case 2:
        land.Rect(-400.0f, -400.0f, 200.0f, 200.0f, kCobbrithLandingY, kHoldColour);
        // The arena reaches under the lift ride's end (-850, -3183): the player drops from there onto it.
        land.Rect(kCobbrithArena.x - kArenaWest, kCobbrithArena.z - kArenaSouth,
                  kCobbrithArena.x + kArenaEast, kCobbrithArena.z + kArenaNorth, kCobbrithArena.y,
                  kSteelColour);
        land.Ring(kCobbrithArena.x - kArenaWest, kCobbrithArena.z - kArenaSouth,
                  kCobbrithArena.x + kArenaEast, kCobbrithArena.z + kArenaNorth, kCobbrithArena.y,
                  kWallColour);
        break;
    default:
        land.Rect(-300.0f, -300.0f, 300.0f, 300.0f, 0.0f, kHoldColour);
        break;
    }
    return land.Build();
}

// A box whose model lies off its node's origin, so that land made from the model keeps the offset.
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

// A slab with a rail along each of its x sides, standing from `railFoot` up to kHoldRailHeight over the
// floor's top (y 0), as one model.
OBJECT* Railed(VECTOR centre, VECTOR half, uint32_t colour, float railFoot) {
    const float railX = half.x - kHoldRailHalf, railHalfY = (kHoldRailHeight - railFoot) * 0.5f;
    OBJECT* slab = BuildBoxObject(centre, half, colour);
    OBJECT* left = BuildBoxObject({-railX, railFoot + railHalfY, centre.z},
                                  {kHoldRailHalf, railHalfY, half.z}, kSteelColour);
    OBJECT* right = BuildBoxObject({railX, railFoot + railHalfY, centre.z},
                                   {kHoldRailHalf, railHalfY, half.z}, kSteelColour);
    slab->sibling = left;
    left->sibling = right;
    return MergeBoxTree(slab);
}

// A land node: the model about the node's origin, the node's pos the offset from the owner's position.
OBJECT* LandNode(VECTOR offset, VECTOR half, uint32_t colour) {
    OBJECT* node = OffsetBox({0.0f, 0.0f, 0.0f}, half, colour);
    node->pos = offset;
    return node;
}

ACTION* Animated(VECTOR centre, VECTOR half, uint32_t colour, int32_t variant) {
    return BuildAction(OffsetBox(centre, half, colour), BuildSwayMotion(1, variant, kCobbrithMotionFrames));
}

} // namespace

LANDTABLE* BuildCobbrithLand(int32_t act) {
    static LANDTABLE* acts[4] = {};
    if (act < 0 || act >= 4) return nullptr;
    if (acts[act] == nullptr) acts[act] = BuildAct(act);
    return acts[act];
}

const CobbrithArt& GetCobbrithArt() {
    static const CobbrithArt art = [] {
        CobbrithArt a{};
        a.objectTexList = GetLinkedTexList(kCobbrithObjectArchive);
        // A segment is 172 long along -z from its origin; the land lies under the first (where the
        // player starts) at the segment's deck height.
        a.cargoSegment = OffsetBox({0.0f, 4.0f, -86.0f}, {40.0f, 4.0f, 84.0f}, kCargoColour);
        a.cargoCoupler = OffsetBox({0.0f, 3.0f, 0.0f}, {6.0f, 2.0f, 6.0f}, kSteelColour);
        a.cargoStartLand = OffsetBox({0.0f, 4.0f, -86.0f}, {40.0f, 4.0f, 48.0f}, kCargoColour);
        // The hold's floor follows player 0 along z; across, it is wide enough for the walk to the ride's
        // switch and on while the lift rumbles.
        a.holdFloor = Railed({0.0f, -2.0f, 0.0f}, {kHoldFloorHalfX, 2.0f, 50.0f}, kHoldColour, 0.0f);
        a.holdWaterFloor = OffsetBox({0.0f, -3.0f, -400.0f}, {95.0f, 1.0f, 50.0f}, kWaterColour);
        // The strip's panels reach across the floor and show its rails.
        a.stripPanels[0] =
            Railed({0.0f, -4.0f, -130.0f}, {kHoldFloorHalfX, 1.0f, 130.0f}, kHoldColour, -5.0f);
        a.stripPanels[1] =
            Railed({0.0f, -4.0f, -130.0f}, {kHoldFloorHalfX, 1.0f, 130.0f}, kSteelColour, -5.0f);
        a.rod = OffsetBox({0.0f, 11.5f, 0.0f}, {5.0f, 5.0f, 80.0f}, kSteelColour);
        a.doorContainer = Animated({0.0f, 30.0f, 0.0f}, {30.0f, 30.0f, 54.0f}, kCargoColour, 1);
        a.doorContainerLand = OffsetBox({0.0f, 30.0f, 0.0f}, {30.0f, 30.0f, 54.0f}, kCargoColour);
        a.doorContainerDoorLand = OffsetBox({30.0f, 30.0f, -30.0f}, {1.0f, 28.0f, 20.0f}, kSteelColour);
        a.containers[0] = OffsetBox({0.0f, 40.75f, 0.0f}, {30.0f, 23.75f, 54.0f}, kCargoColour);
        a.containers[1] = OffsetBox({0.0f, 30.0f, 0.0f}, {30.0f, 13.0f, 54.0f}, kCargoColour);
        a.containerLands[0] = OffsetBox({0.0f, 40.75f, 0.0f}, {30.0f, 23.75f, 54.0f}, kCargoColour);
        a.containerLands[1] = OffsetBox({0.0f, 30.0f, 0.0f}, {30.0f, 13.0f, 54.0f}, kCargoColour);
        a.lid = Animated({0.0f, 2.0f, 0.0f}, {32.0f, 2.0f, 70.0f}, kSteelColour, 2);
        a.lidLand = OffsetBox({0.0f, 2.0f, 0.0f}, {32.0f, 2.0f, 70.0f}, kSteelColour);
        a.platform = OffsetBox({0.0f, 7.0f, 0.0f}, {32.0f, 7.0f, 70.0f}, kCargoColour);
        a.platformLand = OffsetBox({0.0f, 7.0f, 0.0f}, {32.0f, 7.0f, 70.0f}, kCargoColour);
        // Gears A to D: wheels of boxes about the Z axis, standing in the X-Y plane; the land a plate
        // across the wheel's face.
        const float radii[kCobbrithGearModels] = {60.0f, 45.0f, 35.0f, 25.0f};
        for (int32_t g = 0; g < kCobbrithGearModels; ++g) {
            const float r = radii[g];
            a.gears[g] = BuildHoopObject(8 + 2 * g, r, {8.0f, 6.0f, 6.0f}, kSteelColour);
            a.gearLands[g] = LandNode({0.0f, 0.0f, 0.0f}, {r, r * 0.25f, 8.0f}, kSteelColour);
        }
        // The elevator car: a floor of 34 by 90 under the door's line at z -45.
        a.elevatorCar = OffsetBox({0.0f, -2.0f, 0.0f}, {17.0f, 2.0f, 45.0f}, kSteelColour);
        a.elevatorDoors[0] = OffsetBox({6.0f, 0.0f, 0.0f}, {6.0f, 40.0f, 1.0f}, kHoldColour);
        a.elevatorDoors[1] = OffsetBox({6.0f, 0.0f, 0.0f}, {6.0f, 40.0f, 1.0f}, kHoldColour);
        a.gateHalves[0] = OffsetBox({0.0f, 54.0f, 22.4f}, {4.0f, 54.0f, 22.4f}, kSteelColour);
        a.gateHalves[1] = OffsetBox({0.0f, 54.0f, -22.4f}, {4.0f, 54.0f, 22.4f}, kSteelColour);
        a.shutter = OffsetBox({0.0f, 31.0f, 0.0f}, {41.0f, 31.0f, 1.2f}, kSteelColour);
        a.craneRoot = OffsetBox({0.0f, 10.0f, 0.0f}, {8.0f, 10.0f, 8.0f}, kSteelColour);
        a.craneHead = OffsetBox({-6.5f, -100.0f, 0.0f}, {6.0f, 6.0f, 6.0f}, kSteelColour);
        for (int32_t i = 0; i < 2; ++i) {
            a.craneHalves[i] = OffsetBox({0.0f, -8.0f, 0.0f}, {2.0f, 8.0f, 2.0f}, kCargoColour);
            a.craneHalves[i]->pos = {-6.5f, -106.0f, i == 0 ? 4.0f : -4.0f};
        }
        a.craneShadow = OffsetBox({0.0f, 0.0f, 0.0f}, {4.0f, 0.1f, 4.0f}, 0x80101010u);
        a.q411Turret = OffsetBox({0.0f, 55.0f, 0.0f}, {14.0f, 10.0f, 22.0f}, kSteelColour);
        a.q411Body = OffsetBox({0.0f, 5.0f, 0.0f}, {30.0f, 40.0f, 30.0f}, kHoldColour);
        a.q411Ring = OffsetBox({0.0f, 20.0f, 0.0f}, {34.0f, 3.0f, 34.0f}, kSteelColour);
        a.q411Pods[0] = OffsetBox({0.0f, 0.0f, 12.0f}, {6.0f, 6.0f, 12.0f}, kCargoColour);
        a.q411Pods[1] = OffsetBox({0.0f, -3.0f, 10.0f}, {6.0f, 3.0f, 10.0f}, kTankColour);
        a.q411Lower = BuildFigure(7, kSteelColour, 60.0f);
        a.q411LowerMotion = BuildSwayMotion(7, 3, kCobbrithMotionFrames);
        for (int32_t i = 0; i < 6; ++i)
            a.q411BobNodes[i] = TreeNodeAt(a.q411Lower, i + 1);
        a.q411Missile = BuildBoxObject({0.0f, 0.0f, 0.0f}, {5.0f, 2.0f, 2.0f}, 0xFFC0C0C0u);
        a.q411MissileMotion = BuildSwayMotion(1, 4, kCobbrithMotionFrames);
        return a;
    }();
    return art;
}

const StartPosition* GetCobbrithStart(int32_t character, int32_t act) {
    static const StartPosition kDunmoRow{kCobbrithLevel, 0, kCobbrithDunmoStart, kCobbrithDunmoAngle};
    return character == kCharacterDunmo && act == 0 ? &kDunmoRow : nullptr;
}

LightRayDesc* GetQ411RayDesc() {
    static const uint32_t colours[2] = {0xFFFFF0C0u, 0x00FFA040u};
    static LightRayDesc desc{60, 6.0f, 0.0f, colours, 0, 0x200, 120.0f, 1.1f};
    return &desc;
}
