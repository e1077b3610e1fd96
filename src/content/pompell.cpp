#include "content/pompell.h"

#include "content/modelkit.h"
#include "content/registration.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/trig.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

constexpr uint32_t kGround = kLandSolid | kLandDrawn;
constexpr bool kBothSides = true;
constexpr float kTile = 100.0f; // every quad stays within the land probes' reach

constexpr uint32_t kTrackColour = 0xFF9A8AAAu;
constexpr uint32_t kRailColour = 0xFF8A6A30u;
constexpr uint32_t kPavingColour = 0xFFB0A0B8u;
constexpr uint32_t kRampColour = 0xFF805A40u;
constexpr uint32_t kPlazaColour = 0xFFB8A8C8u;
constexpr uint32_t kHallFloorColour = 0xFF9A8AA8u;
constexpr uint32_t kMirrorColour = 0xFFB8C8E0u;
constexpr uint32_t kPondBedColour = 0xFF5A6A70u;
constexpr uint32_t kPondWaterColour = 0x803C78C8u;
constexpr uint32_t kParkFenceColour = 0xFFE0D8F0u;
// The south edge of the ground round the pond.
constexpr float kPondGroundZ1 = 340.0f;
// The pond's slope runs straight from the floor down to where its foot levels out into the deep part
// over kPondFootRun, in pieces kPondFootStep long: a walker on the bed's floor (character 7 has no belt to
// swim with) crosses a sharp fold between the slope and the bed no further than the fold.
constexpr float kPondFootRun = 80.0f, kPondFootStep = 10.0f;

// The land draw groups of act 1 (an entry of group 0 is always drawn): the entry platform high up, the
// ramp's upper half, the hall's surroundings and the plaza at the foot of the ramp.
constexpr uint32_t kGroupHallSide = 1, kGroupUpperRamp = 2, kGroupPlatform = 4, kGroupPlaza = 8;

// Act 0: the track's top, and how far it goes on past the end point.
constexpr VECTOR kTrackTop{-6550.0f, -6600.0f, 21800.0f};
constexpr float kTrackHalfWidth = 60.0f, kTrackBeyond = 300.0f, kTrackBehind = 200.0f;
constexpr float kRailHeight = 32.0f;
// The rails' taper before the ride's end point (its length) and the channel it leaves, narrower than the
// end point's reach of 50.
constexpr float kRailTaper = 400.0f, kRailChannelHalf = 40.0f;
// How far the rails of act 1's entry reach past the corners where they meet.
constexpr float kRailOverlap = 15.0f, kRailInset = 12.0f;
// Their height: the plaza's rails also turn back the rings its games throw about.
constexpr float kEntryRailHeight = 60.0f;
// Act 1: the entry platform behind its start, the ramp, the plaza beyond the entry's end.
constexpr float kPlatformRun = 200.0f, kRampHalfWidth = 100.0f;
constexpr float kPlazaRun = 700.0f, kPlazaHalfWidth = 150.0f;
// The exit terrace about the hall's exit.
constexpr float kHallLineHalfWidth = 100.0f;
constexpr float kTerraceFrom = 800.0f, kTerraceTo = 1300.0f;
// Act 2: the hall's floor, the ramp up to the exit's height along the door-to-exit line.
constexpr float kHallRampFrom = 400.0f, kHallRampTo = 750.0f, kHallPlatformTo = 1000.0f;
constexpr float kHallWest = -500.0f, kHallEast = 900.0f, kHallBack = -700.0f, kHallFront = 100.0f;
constexpr float kHallWallHeight = 120.0f;
// The fence round the park's ground at floor level: higher than any jump from the floor, lower than the
// entry ramp where it passes over the north edge (about 184 up).
constexpr float kParkFenceHeight = 120.0f;

VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
VECTOR Scale(const VECTOR& a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}
VECTOR Lerp(const VECTOR& a, const VECTOR& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
// The horizontal unit direction from a to b.
VECTOR Heading(const VECTOR& a, const VECTOR& b) {
    const float dx = b.x - a.x, dz = b.z - a.z, d = std::sqrt(dx * dx + dz * dz);
    return {dx / d, 0.0f, dz / d};
}
float HorizontalDistance(const VECTOR& a, const VECTOR& b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}
// The facing (y angle) that looks along a horizontal direction: forward is (cos a, 0, sin a).
int32_t FacingOf(const VECTOR& d) {
    return hxRadiansToAngle(std::atan2(d.z, d.x)) & 0xFFFF;
}
// The facing of the same direction mirrored along z. The park's and the hall's starts take it, as their
// recorded routes were made: under the follow camera there, which does not turn with the
// player, a start's facing only sets where he looks before the stick turns him.
int32_t MirroredFacingOf(const VECTOR& d) {
    return FacingOf({d.x, d.y, -d.z});
}
int32_t Tiles(float length) {
    return std::max(1, static_cast<int32_t>(std::ceil(length / kTile - 0.001f)));
}

struct LandBuilder {
    std::vector<LandCorners> quads;

    // A strip of ground from a to b (its centre line; heights interpolated) of the given half width.
    void Strip(const VECTOR& a, const VECTOR& b, float halfWidth, uint32_t colour, uint32_t group = 0) {
        const VECTOR d = Heading(a, b);
        const VECTOR side{-d.z * halfWidth, 0.0f, d.x * halfWidth};
        const int32_t along = Tiles(HorizontalDistance(a, b)), across = Tiles(2.0f * halfWidth);
        for (int32_t i = 0; i < along; ++i) {
            const VECTOR p0 = Lerp(a, b, float(i) / float(along)),
                         p1 = Lerp(a, b, float(i + 1) / float(along));
            for (int32_t j = 0; j < across; ++j) {
                const float s0 = -1.0f + 2.0f * float(j) / float(across);
                const float s1 = -1.0f + 2.0f * float(j + 1) / float(across);
                quads.push_back(LandCorners{{Add(p0, Scale(side, s0)), Add(p0, Scale(side, s1)),
                                             Add(p1, Scale(side, s0)), Add(p1, Scale(side, s1))},
                                            colour,
                                            kGround,
                                            0,
                                            group});
            }
        }
    }
    // A horizontal rectangle (solid ground unless other land attributes are given).
    void Rect(float x0, float z0, float x1, float z1, float y, uint32_t colour, uint32_t group = 0,
              uint32_t attributes = kGround) {
        const int32_t nx = Tiles(x1 - x0), nz = Tiles(z1 - z0);
        for (int32_t i = 0; i < nx; ++i)
            for (int32_t j = 0; j < nz; ++j) {
                const float a = x0 + (x1 - x0) * float(i) / float(nx),
                            b = x0 + (x1 - x0) * float(i + 1) / float(nx);
                const float c = z0 + (z1 - z0) * float(j) / float(nz),
                            e = z0 + (z1 - z0) * float(j + 1) / float(nz);
                quads.push_back(
                    LandCorners{{{a, y, e}, {b, y, e}, {a, y, c}, {b, y, c}}, colour, attributes, 0, group});
            }
    }
    // An upright wall of height h standing on the line from a to b. It stops a player only on the side
    // its corners' winding faces (the left, looking from a to b), or on both with `bothSides` (two faces
    // back to back).
    void Wall(const VECTOR& a, const VECTOR& b, float h, uint32_t colour, uint32_t group = 0,
              bool bothSides = false) {
        if (bothSides) Wall(b, a, h, colour, group);
        Face(a, b, h, colour, group, false);
    }
    // A wall of one face solid from both sides. Along a slope, where a player pressed into a joint
    // between two pieces of back-to-back faces is pushed out through the far one, it holds him.
    void TwoSidedWall(const VECTOR& a, const VECTOR& b, float h, uint32_t colour, uint32_t group) {
        Face(a, b, h, colour, group, true);
    }
    void Face(const VECTOR& a, const VECTOR& b, float h, uint32_t colour, uint32_t group, bool twoSided) {
        const int32_t along = Tiles(HorizontalDistance(a, b)), up = Tiles(h);
        for (int32_t i = 0; i < along; ++i) {
            const VECTOR p0 = Lerp(a, b, float(i) / float(along)),
                         p1 = Lerp(a, b, float(i + 1) / float(along));
            for (int32_t j = 0; j < up; ++j) {
                const float y0 = h * float(j) / float(up), y1 = h * float(j + 1) / float(up);
                quads.push_back(LandCorners{{Add(p0, {0.0f, y0, 0.0f}), Add(p1, {0.0f, y0, 0.0f}),
                                             Add(p0, {0.0f, y1, 0.0f}), Add(p1, {0.0f, y1, 0.0f})},
                                            colour,
                                            kGround,
                                            0,
                                            group,
                                            twoSided});
            }
        }
    }
    LANDTABLE* Build() const {
        return BuildQuadLand(quads.data(), static_cast<int32_t>(quads.size()), kPompellLandArchive,
                             kPompellLandTextures);
    }
};

// Scenery objects that stand in an act's land as drawn entries (not solid).
LANDENTRY SceneryEntry(OBJECT* object, uint32_t group = 0) {
    const float r = object->model != nullptr ? object->model->radius : 50.0f;
    return LANDENTRY{object->pos, r, 0, 0, object, group, kLandDrawn};
}

// A copy of the table with the extra entries after its own.
LANDTABLE* WithEntries(LANDTABLE* t, const std::vector<LANDENTRY>& extra) {
    auto* entries = new LANDENTRY[static_cast<size_t>(t->entryCount) + extra.size()];
    for (int32_t i = 0; i < t->entryCount; ++i)
        entries[i] = t->entries[i];
    for (size_t i = 0; i < extra.size(); ++i)
        entries[static_cast<size_t>(t->entryCount) + i] = extra[i];
    t->entries = entries;
    t->entryCount = static_cast<int16_t>(t->entryCount + static_cast<int32_t>(extra.size()));
    return t;
}

VECTOR EntryHeading() {
    return Heading(kPompellEntryStart, kPompellEntryEnd);
}
VECTOR HallLine() {
    return Heading(kPompellHallDoor, kPompellHallExit);
}
// A point on the line through the hall's door toward its exit, at the height given.
VECTOR OnHallLine(float s, float y) {
    const VECTOR u = HallLine();
    return {kPompellHallDoor.x + u.x * s, y, kPompellHallDoor.z + u.z * s};
}

struct Scenery {
    OBJECT* lamps[kPompellBlinkMaterials] = {};
    OBJECT* trees[kPompellTreeRows] = {};
    OBJECT* glow[2] = {};
};

Scenery& GetScenery() {
    static Scenery s = [] {
        Scenery k;
        // Act 0: lamp posts on both sides of the track's lower half.
        for (int32_t i = 0; i < kPompellBlinkMaterials; ++i) {
            const float side = i % 2 == 0 ? -1.0f : 1.0f;
            const VECTOR at = Lerp(kTrackTop, kPompellRideEnd, 0.4f + 0.2f * float(i / 2));
            k.lamps[i] = BuildBoxObject({at.x + side * (kTrackHalfWidth + 20.0f), at.y + 40.0f, at.z},
                                        {4.0f, 40.0f, 4.0f}, 0xFFE0C040u);
        }
        // Act 1: four trees on the park floor and two glowing lamps beside the plaza.
        constexpr VECTOR kTreeSpots[kPompellTreeRows] = {{-250.0f, 60.0f, -150.0f},
                                                         {350.0f, 60.0f, -150.0f},
                                                         {-250.0f, 60.0f, -850.0f},
                                                         {350.0f, 60.0f, -850.0f}};
        for (int32_t i = 0; i < kPompellTreeRows; ++i)
            k.trees[i] = BuildBoxObject(kTreeSpots[i], {20.0f, 60.0f, 20.0f}, 0xFF2A6A3Au);
        const VECTOR d = EntryHeading();
        for (int32_t i = 0; i < 2; ++i) {
            const float side = i == 0 ? -1.0f : 1.0f;
            const VECTOR at = Add(kPompellEntryEnd, Scale(d, 200.0f));
            k.glow[i] = BuildBoxObject({at.x - d.z * side * (kPlazaHalfWidth - 10.0f), at.y + 50.0f,
                                        at.z + d.x * side * (kPlazaHalfWidth - 10.0f)},
                                       {5.0f, 50.0f, 5.0f}, 0xFFF0A0F0u);
        }
        return k;
    }();
    return s;
}

LANDTABLE* BuildAct0() {
    LandBuilder b;
    const VECTOR d = Heading(kTrackTop, kPompellRideEnd);
    const VECTOR behind = Add(kTrackTop, Scale(d, -kTrackBehind));
    const VECTOR beyond = Add(kPompellRideEnd, Scale(d, kTrackBeyond));
    b.Strip(behind, kTrackTop, kTrackHalfWidth, kTrackColour);
    b.Strip(kTrackTop, kPompellRideEnd, kTrackHalfWidth, kTrackColour);
    b.Strip(kPompellRideEnd, beyond, kTrackHalfWidth, kTrackColour);
    // Rails on both sides. Before the end point they narrow in a long taper to a channel whose middle is
    // within the end point's reach: a walker held on down the track along a rail comes to the end point
    // there; past it the channel runs on to a rail across the track's far end, and one closes its back end.
    const float run = HorizontalDistance(kTrackTop, kPompellRideEnd);
    const VECTOR taper = Lerp(kTrackTop, kPompellRideEnd, 1.0f - kRailTaper / run);
    const VECTOR across{-d.z, 0.0f, d.x};
    // The side rails face the track only: back to back, the outer face of a pair pushed a broad runner
    // pressed into the taper out through the rail, off the track.
    for (const float side : {-1.0f, 1.0f}) {
        const VECTOR off = Scale(across, side * kTrackHalfWidth);
        const VECTOR in = Scale(across, side * kRailChannelHalf);
        const VECTOR points[] = {Add(behind, off), Add(kTrackTop, off), Add(taper, off),
                                 Add(kPompellRideEnd, in), Add(beyond, in)};
        for (size_t i = 0; i + 1 < std::size(points); ++i) {
            // A face fronts the left of its way along the track (+across): the -across rail runs down the
            // track, the +across one up it.
            if (side < 0.0f)
                b.Wall(points[i], points[i + 1], kRailHeight, kRailColour);
            else
                b.Wall(points[i + 1], points[i], kRailHeight, kRailColour);
        }
    }
    b.Wall(Add(behind, Scale(across, -kTrackHalfWidth)), Add(behind, Scale(across, kTrackHalfWidth)),
           kRailHeight, kRailColour, 0, kBothSides);
    b.Wall(Add(beyond, Scale(across, -kRailChannelHalf)), Add(beyond, Scale(across, kRailChannelHalf)),
           kRailHeight, kRailColour, 0, kBothSides);
    std::vector<LANDENTRY> extra;
    for (OBJECT* lamp : GetScenery().lamps)
        extra.push_back(SceneryEntry(lamp));
    return WithEntries(b.Build(), extra);
}

LANDTABLE* BuildAct1() {
    LandBuilder b;
    const VECTOR d = EntryHeading();
    const VECTOR platformBack = Add(kPompellEntryStart, Scale(d, -kPlatformRun));
    const VECTOR middle = Lerp(kPompellEntryStart, kPompellEntryEnd, 0.5f);
    const VECTOR plazaEnd = Add(kPompellEntryEnd, Scale(d, kPlazaRun));
    b.Strip(platformBack, kPompellEntryStart, kRampHalfWidth, kPavingColour, kGroupPlatform);
    b.Strip(kPompellEntryStart, middle, kRampHalfWidth, kRampColour, kGroupUpperRamp);
    b.Strip(middle, kPompellEntryEnd, kRampHalfWidth, kRampColour);
    b.Strip(kPompellEntryEnd, plazaEnd, kPlazaHalfWidth, kPlazaColour, kGroupPlaza);
    // Rails round the way high over the park: along the platform's sides and back, down both sides of
    // the ramp (as low as the track's, which leaves the park below in view from it), and along the
    // plaza's sides and far end, so a runner stops at their edges.
    {
        // They stand a little in from the ground's edges, on the ground.
        const float rampRail = kRampHalfWidth - kRailInset, plazaRail = kPlazaHalfWidth - kRailInset;
        const VECTOR ramp{-d.z * rampRail, 0.0f, d.x * rampRail};
        const VECTOR plaza{-d.z * plazaRail, 0.0f, d.x * plazaRail};
        const VECTOR railBack = Add(platformBack, Scale(d, kRailInset));
        const VECTOR railEnd = Add(plazaEnd, Scale(d, -kRailInset));
        // The rails across the ends reach a little past the side rails and these past the ends: a corner
        // where two rails only meet lets a player pressed into it slip out.
        const VECTOR past = Scale(d, kRailOverlap), wider{-d.z * kRailOverlap, 0.0f, d.x * kRailOverlap};
        for (const float side : {-1.0f, 1.0f}) {
            const VECTOR r = Scale(ramp, side), q = Scale(plaza, side);
            b.Wall(Add(Add(railBack, r), Scale(past, -1.0f)), Add(kPompellEntryStart, r), kEntryRailHeight,
                   kRailColour, kGroupPlatform, kBothSides);
            b.TwoSidedWall(Add(kPompellEntryStart, r), Add(middle, r), kRailHeight, kRailColour,
                           kGroupUpperRamp);
            b.TwoSidedWall(Add(middle, r), Add(kPompellEntryEnd, r), kRailHeight, kRailColour, 0);
            // The plaza's rails face the plaza only (a face fronts the left of its way): back to back, the
            // outer face pushed a player whom a barrel's blast threw into the rail out through it.
            const VECTOR near[2] = {Add(kPompellEntryEnd, r), Add(kPompellEntryEnd, q)};
            const VECTOR along[2] = {Add(kPompellEntryEnd, q), Add(Add(railEnd, q), past)};
            const int first = side < 0.0f ? 0 : 1;
            b.Wall(near[first], near[1 - first], kEntryRailHeight, kRailColour, kGroupPlaza);
            b.Wall(along[first], along[1 - first], kEntryRailHeight, kRailColour, kGroupPlaza);
        }
        b.Wall(Add(railBack, Scale(Add(ramp, wider), -1.0f)), Add(railBack, Add(ramp, wider)),
               kEntryRailHeight, kRailColour, kGroupPlatform, kBothSides);
        b.Wall(Add(railEnd, Scale(Add(plaza, wider), -1.0f)), Add(railEnd, Add(plaza, wider)),
               kEntryRailHeight, kRailColour, kGroupPlaza);
    }
    // The park floor under the ramp, with character 5's way to the hall's door across it.
    b.Rect(-300.0f, -900.0f, 400.0f, -100.0f, 0.0f, kPavingColour);
    // West of it the rides' ground, and south of that the pond's: its water a little under the floor over
    // a bed, a slope at its north end up to the floor (the way out), walls round the rest.
    b.Rect(-700.0f, -900.0f, -300.0f, -100.0f, 0.0f, kPavingColour);
    b.Rect(-700.0f, -100.0f, kPompellPondX0, kPondGroundZ1, 0.0f, kPavingColour);
    b.Rect(kPompellPondX1, -100.0f, -300.0f, kPondGroundZ1, 0.0f, kPavingColour);
    b.Rect(kPompellPondX0, -100.0f, kPompellPondX1, kPompellPondZ0, 0.0f, kPavingColour);
    b.Rect(kPompellPondX0, kPompellPondZ1, kPompellPondX1, kPondGroundZ1, 0.0f, kPavingColour);
    b.Rect(kPompellPondX0, kPompellPondDeepFrom, kPompellPondX1, kPompellPondZ1, kPompellPondBed,
           kPondBedColour);
    const float pondMiddle = (kPompellPondX0 + kPompellPondX1) * 0.5f;
    const float pondHalf = (kPompellPondX1 - kPompellPondX0) * 0.5f;
    const float footFrom = kPompellPondDeepFrom - kPondFootRun;
    b.Strip({pondMiddle, PompellPondBedHeight(footFrom), footFrom}, {pondMiddle, 0.0f, kPompellPondZ0},
            pondHalf, kPondBedColour);
    for (float z = footFrom; z < kPompellPondDeepFrom - 0.5f; z += kPondFootStep)
        b.Strip({pondMiddle, PompellPondBedHeight(z + kPondFootStep), z + kPondFootStep},
                {pondMiddle, PompellPondBedHeight(z), z}, pondHalf, kPondBedColour);
    b.Wall({kPompellPondX0, kPompellPondBed, kPompellPondZ0},
           {kPompellPondX0, kPompellPondBed, kPompellPondZ1}, -kPompellPondBed, kPondBedColour);
    b.Wall({kPompellPondX1, kPompellPondBed, kPompellPondZ0},
           {kPompellPondX1, kPompellPondBed, kPompellPondZ1}, -kPompellPondBed, kPondBedColour);
    b.Wall({kPompellPondX0, kPompellPondBed, kPompellPondZ1},
           {kPompellPondX1, kPompellPondBed, kPompellPondZ1}, -kPompellPondBed, kPondBedColour);
    b.Rect(kPompellPondX0, kPompellPondZ0, kPompellPondX1, kPompellPondZ1, kPompellPondWater,
           kPondWaterColour, 0, kLandWater | kLandDrawn);
    // The hall's front and the exit terrace.
    b.Wall({-80.0f, 0.0f, -100.0f}, {400.0f, 0.0f, -100.0f}, 40.0f, kMirrorColour, kGroupHallSide);
    // A fence along every other edge of the ground, which drops away to nothing beyond: the north edge
    // under the ramp's foot, the east side, the gap south of the floor and the rides' ground's sides.
    constexpr float kParkWest = -700.0f, kParkNorth = -900.0f, kParkEast = 400.0f, kFloorSouth = -100.0f,
                    kRidesEast = -300.0f, kHallFrontWest = -80.0f;
    const VECTOR fence[] = {{kParkWest, 0.0f, kPondGroundZ1},
                            {kParkWest, 0.0f, kParkNorth},
                            {kParkEast, 0.0f, kParkNorth},
                            {kParkEast, 0.0f, kFloorSouth}};
    for (size_t i = 0; i + 1 < std::size(fence); ++i)
        b.Wall(fence[i], fence[i + 1], kParkFenceHeight, kParkFenceColour);
    b.Wall({kHallFrontWest, 0.0f, kFloorSouth}, {kRidesEast, 0.0f, kFloorSouth}, kParkFenceHeight,
           kParkFenceColour);
    b.Wall({kRidesEast, 0.0f, kFloorSouth}, {kRidesEast, 0.0f, kPondGroundZ1}, kParkFenceHeight,
           kParkFenceColour);
    b.Wall({kRidesEast, 0.0f, kPondGroundZ1}, {kParkWest, 0.0f, kPondGroundZ1}, kParkFenceHeight,
           kParkFenceColour);
    b.Strip(OnHallLine(kTerraceFrom, kPompellHallExit.y), OnHallLine(kTerraceTo, kPompellHallExit.y),
            kHallLineHalfWidth, kPavingColour);
    std::vector<LANDENTRY> extra;
    for (OBJECT* tree : GetScenery().trees)
        extra.push_back(SceneryEntry(tree));
    for (OBJECT* lamp : GetScenery().glow)
        extra.push_back(SceneryEntry(lamp, kGroupPlaza));
    return WithEntries(b.Build(), extra);
}

LANDTABLE* BuildAct2() {
    LandBuilder b;
    b.Rect(kHallWest, kHallBack, kHallEast, kHallFront, 0.0f, kHallFloorColour);
    // Walls round the floor, the front one open where the ramp to the exit leaves it; solid from both
    // sides.
    b.Wall({kHallWest, 0.0f, kHallBack}, {kHallEast, 0.0f, kHallBack}, kHallWallHeight, kMirrorColour, 0,
           kBothSides);
    b.Wall({kHallWest, 0.0f, kHallBack}, {kHallWest, 0.0f, kHallFront}, kHallWallHeight, kMirrorColour, 0,
           kBothSides);
    b.Wall({kHallEast, 0.0f, kHallBack}, {kHallEast, 0.0f, kHallFront}, kHallWallHeight, kMirrorColour, 0,
           kBothSides);
    const VECTOR u = HallLine();
    const float crossX = kPompellHallDoor.x + u.x * (kHallFront - kPompellHallDoor.z) / u.z;
    const float gap = kHallLineHalfWidth / u.z;
    b.Wall({kHallWest, 0.0f, kHallFront}, {crossX - gap, 0.0f, kHallFront}, kHallWallHeight, kMirrorColour, 0,
           kBothSides);
    b.Wall({crossX + gap, 0.0f, kHallFront}, {kHallEast, 0.0f, kHallFront}, kHallWallHeight, kMirrorColour, 0,
           kBothSides);
    b.Strip(OnHallLine(kHallRampFrom, 0.0f), OnHallLine(kHallRampTo, kPompellHallExit.y), kHallLineHalfWidth,
            kHallFloorColour);
    b.Strip(OnHallLine(kHallRampTo, kPompellHallExit.y), OnHallLine(kHallPlatformTo, kPompellHallExit.y),
            kHallLineHalfWidth, kHallFloorColour);
    // The mirrors stand on the floor as walls.
    for (const MirrorPlane* m = GetPompellMirrorTable(); m != GetPompellMirrorTable() + kPompellMirrorPlanes;
         ++m) {
        const float top = std::max(m->cornerA.y, m->cornerB.y);
        b.Wall({m->cornerA.x, 0.0f, m->cornerA.z}, {m->cornerB.x, 0.0f, m->cornerB.z}, top, kMirrorColour);
    }
    return b.Build();
}

bool ValidAct(int32_t act) {
    return act >= 0 && act < kPompellActs;
}

} // namespace

float PompellPondBedHeight(float z) {
    if (z <= kPompellPondZ0) return 0.0f;
    if (z >= kPompellPondDeepFrom) return kPompellPondBed;
    // The straight part's gradient m meets the foot's, which falls evenly to 0: the drop is
    // m x (run - foot) + m x foot / 2.
    const float run = kPompellPondDeepFrom - kPompellPondZ0;
    const float m = kPompellPondBed / (run - kPondFootRun * 0.5f);
    const float footFrom = kPompellPondDeepFrom - kPondFootRun;
    if (z <= footFrom) return m * (z - kPompellPondZ0);
    const float t = z - footFrom;
    return m * (footFrom - kPompellPondZ0) + m * (t - t * t / (2.0f * kPondFootRun));
}

VECTOR GetPompellReleaseBoxPosition() {
    return Add(kPompellEntryEnd, Scale(EntryHeading(), kPompellBoxRun));
}

LANDTABLE* BuildPompellLand(int32_t act) {
    static LANDTABLE* acts[kPompellActs] = {};
    if (!ValidAct(act)) return nullptr;
    if (acts[act] == nullptr) acts[act] = act == 0 ? BuildAct0() : act == 1 ? BuildAct1() : BuildAct2();
    return acts[act];
}

const StartPosition* GetPompellStart(int32_t character, int32_t act) {
    constexpr int32_t kRows = 3; // characters 0, 5 and 7
    static const std::vector<StartPosition> rows = [] {
        const int32_t down = FacingOf(Heading(kTrackTop, kPompellRideEnd));
        const int32_t entry = MirroredFacingOf(EntryHeading());
        const int32_t hall = MirroredFacingOf(HallLine());
        const int32_t toDoor = MirroredFacingOf(Heading(kPompellLirraStart, kPompellHallDoor));
        std::vector<StartPosition> r;
        for (int32_t c = 0; c < kRows; ++c) {
            r.push_back({kPompellLevel, 0, kTrackTop, down});
            const VECTOR act1 = c == 0   ? kPompellEntryStart
                                : c == 1 ? kPompellLirraStart
                                         : VECTOR{250.0f, 0.0f, -200.0f};
            r.push_back({kPompellLevel, 1, act1, c == 0 ? entry : c == 1 ? toDoor : hall});
            r.push_back({kPompellLevel, 2, kPompellHallDoor, hall});
        }
        return r;
    }();
    const int32_t row = character == kCharacterTorvo   ? 0
                        : character == kCharacterLirra ? 1
                        : character == kCharacterDunmo ? 2
                                                       : -1;
    if (row < 0 || !ValidAct(act)) return nullptr;
    return &rows[static_cast<size_t>(row * kPompellActs + act)];
}

OBJECT* GetPompellSkyObject() {
    // A wide dark dome centred on the camera by the stage.
    static OBJECT* sky = BuildBoxObject({0.0f, 1500.0f, 0.0f}, {3000.0f, 20.0f, 3000.0f}, 0xFF101030u);
    return sky;
}

TEXLIST* GetPompellSkyTexList() {
    static TEXLIST* list = BuildTexList("POMPELL_SKY", 2);
    return list;
}

const LandTextureAnim* GetPompellTreeAnim() {
    constexpr uint8_t kFirstTexture = 63;
    constexpr uint16_t kPeriod = 1;
    static LandTextureAnim rows[kPompellTreeRows] = {};
    if (rows[0].object == nullptr) {
        const Scenery& s = GetScenery();
        rows[0] = {s.trees[0], 3, {0, 1, 2}, 0, kFirstTexture, kPeriod};
        for (int32_t i = 1; i < kPompellTreeRows; ++i)
            rows[i] = {s.trees[i], 1, {0}, 0, 0, 0};
    }
    return rows;
}

MATERIAL* GetPompellBlinkMaterial(int32_t index) {
    if (index < 0 || index >= kPompellBlinkMaterials) return nullptr;
    return &GetScenery().lamps[index]->model->materials[0];
}

MODEL* GetPompellGlowModel(int32_t index) {
    return index == 0 || index == 1 ? GetScenery().glow[index]->model : nullptr;
}

const MirrorPlane* GetPompellMirrorTable() {
    static const MirrorPlane table[kPompellMirrorPlanes] = {
        {{-80.0f, -115.0f, -485.0f}, {-80.0f, 285.0f, 430.0f}, {-1.0f, 0.0f, 0.0f}, 0},
        {{280.0f, -5.0f, -74.5f}, {850.0f, 315.0f, -74.5f}, {0.0f, 0.0f, -1.0f}, 1},
        {{280.0f, -5.0f, -124.5f}, {850.0f, 315.0f, -124.5f}, {0.0f, 0.0f, 1.0f}, -1},
        {{100.0f, -40.0f, -550.0f}, {670.0f, 280.0f, -550.0f}, {0.0f, 0.0f, -1.0f}, 1},
        {{100.0f, -40.0f, -600.0f}, {670.0f, 280.0f, -600.0f}, {0.0f, 0.0f, 1.0f}, -1},
    };
    return table;
}
