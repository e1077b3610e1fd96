#include "content/stagezones.h"

#include "content/deathzones.h"
#include "content/drummet.h"
#include "content/modelkit.h"
#include "content/registration.h"
#include "content/yorrel.h"
#include "lib3d/types.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

// Every character falls through these zones.
constexpr uint32_t kEveryCharacter = 0xFFu;
// The square cells the land is cut into; a cell's sheet lies this far under the lowest ground that
// reaches it, and ground reaches the cells within the margin around it (a player drifts while he falls).
constexpr float kCell = 500.0f;
constexpr float kDrop = 200.0f;
constexpr float kMargin = 300.0f;
// The sheet under the whole act reaches this far past its land on every side, and lies this far under
// its lowest ground (below the act's lifts and cars, which go down past their shafts' floors).
constexpr float kOuterMargin = 4000.0f;
constexpr float kOuterDrop = 600.0f;
constexpr int32_t kMaxCells = 64;
// How many cells out from its ground a fall is still caught by a cell's sheet.
constexpr int32_t kDriftCells = 3;

constexpr int32_t kStageLevels[] = {6, 7, 8, 9, 10, 12};
constexpr int32_t kStageActs = 4;

// The acts whose land is cut into cells, each with its own sheet: a long descent, where one sheet under
// the whole act would leave a fall from its top running for a minute. The other acts' lifts and cars carry
// the player below the ground they pass, so those acts have only the sheet under the whole act.
struct CellAct {
    int32_t level, act;
};
constexpr CellAct kCellActs[] = {{8, 2}};

bool CutIntoCells(int32_t level, int32_t act) {
    for (const CellAct& c : kCellActs)
        if (c.level == level && c.act == act) return true;
    return false;
}

struct Bounds {
    float lo[3] = {1e30f, 1e30f, 1e30f};
    float hi[3] = {-1e30f, -1e30f, -1e30f};
    bool Empty() const { return lo[0] > hi[0]; }
    void Add(float x, float y, float z) {
        const float p[3] = {x, y, z};
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], p[i]);
            hi[i] = std::max(hi[i], p[i]);
        }
    }
    void Add(const Bounds& b) {
        if (b.Empty()) return;
        Add(b.lo[0], b.lo[1], b.lo[2]);
        Add(b.hi[0], b.hi[1], b.hi[2]);
    }
};

// The box of a model tree's points, each node placed by its parents' positions; a turned node counts
// as its whole bounding sphere, which holds it however it is turned.
void AddTree(const OBJECT* o, float bx, float by, float bz, Bounds* box) {
    for (; o != nullptr; o = o->sibling) {
        const float x = bx + o->pos.x, y = by + o->pos.y, z = bz + o->pos.z;
        if (const MODEL* m = o->model) {
            if (o->ang.x == 0 && o->ang.y == 0 && o->ang.z == 0) {
                for (uint32_t i = 0; i < m->pointCount; ++i)
                    box->Add(x + m->points[i].x * o->scl.x, y + m->points[i].y * o->scl.y,
                             z + m->points[i].z * o->scl.z);
            } else {
                const float s = std::max({std::fabs(o->scl.x), std::fabs(o->scl.y), std::fabs(o->scl.z)});
                const float c =
                    std::max({std::fabs(m->centre.x), std::fabs(m->centre.y), std::fabs(m->centre.z)});
                const float r = (m->radius + c) * s;
                box->Add(x - r, y - r, z - r);
                box->Add(x + r, y + r, z + r);
            }
        }
        AddTree(o->child, x, y, z, box);
    }
}

// One sheet per cell that ground reaches, under the lowest ground reaching it.
void AddCellZones(const std::vector<Bounds>& pieces, const Bounds& all, std::vector<DeathZoneEntry>* zones) {
    const float x0 = all.lo[0] - kMargin, z0 = all.lo[2] - kMargin;
    const int32_t nx =
        std::min(kMaxCells, static_cast<int32_t>(std::ceil((all.hi[0] + kMargin - x0) / kCell)));
    const int32_t nz =
        std::min(kMaxCells, static_cast<int32_t>(std::ceil((all.hi[2] + kMargin - z0) / kCell)));
    const float cellX = (all.hi[0] + kMargin - x0) / static_cast<float>(nx);
    const float cellZ = (all.hi[2] + kMargin - z0) / static_cast<float>(nz);
    std::vector<float> lowest(static_cast<size_t>(nx * nz), 1e30f);
    for (const Bounds& b : pieces) {
        const int32_t ix0 = std::max(0, static_cast<int32_t>((b.lo[0] - kMargin - x0) / cellX));
        const int32_t ix1 = std::min(nx - 1, static_cast<int32_t>((b.hi[0] + kMargin - x0) / cellX));
        const int32_t iz0 = std::max(0, static_cast<int32_t>((b.lo[2] - kMargin - z0) / cellZ));
        const int32_t iz1 = std::min(nz - 1, static_cast<int32_t>((b.hi[2] + kMargin - z0) / cellZ));
        for (int32_t ix = ix0; ix <= ix1; ++ix)
            for (int32_t iz = iz0; iz <= iz1; ++iz) {
                float& l = lowest[static_cast<size_t>(iz * nx + ix)];
                l = std::min(l, b.lo[1]);
            }
    }
    // A player who falls off drifts on past the cells his ground reaches: the empty cells round them take
    // the lowest sheet of their neighbours, a cell further out with each pass.
    for (int32_t pass = 0; pass < kDriftCells; ++pass) {
        std::vector<float> grown = lowest;
        for (int32_t iz = 0; iz < nz; ++iz)
            for (int32_t ix = 0; ix < nx; ++ix) {
                float& g = grown[static_cast<size_t>(iz * nx + ix)];
                if (lowest[static_cast<size_t>(iz * nx + ix)] < 1e29f) continue;
                for (int32_t jz = std::max(0, iz - 1); jz <= std::min(nz - 1, iz + 1); ++jz)
                    for (int32_t jx = std::max(0, ix - 1); jx <= std::min(nx - 1, ix + 1); ++jx)
                        g = std::min(g, lowest[static_cast<size_t>(jz * nx + jx)]);
            }
        lowest.swap(grown);
    }
    for (int32_t iz = 0; iz < nz; ++iz)
        for (int32_t ix = 0; ix < nx; ++ix) {
            const float l = lowest[static_cast<size_t>(iz * nx + ix)];
            if (l > 1e29f) continue;
            const float cx = x0 + static_cast<float>(ix) * cellX, cz = z0 + static_cast<float>(iz) * cellZ;
            zones->push_back({kEveryCharacter, BuildFlatObject(cx, cz, cx + cellX, cz + cellZ, l - kDrop)});
        }
}

std::vector<DeathZoneEntry> BuildZones(const LANDTABLE* land, bool cells) {
    std::vector<DeathZoneEntry> zones;
    std::vector<Bounds> pieces;
    Bounds all;
    for (int32_t i = 0; i < land->entryCount; ++i) {
        const LANDENTRY& e = land->entries[i];
        if (!(e.attributes & kLandCollidable)) continue;
        Bounds b;
        AddTree(e.object, 0.0f, 0.0f, 0.0f, &b);
        if (b.Empty()) continue;
        pieces.push_back(b);
        all.Add(b);
    }
    if (all.Empty()) return zones;
    if (cells) AddCellZones(pieces, all, &zones);
    zones.push_back({kEveryCharacter, BuildFlatObject(all.lo[0] - kOuterMargin, all.lo[2] - kOuterMargin,
                                                      all.hi[0] + kOuterMargin, all.hi[2] + kOuterMargin,
                                                      all.lo[1] - kOuterDrop)});
    zones.push_back({0, nullptr});
    return zones;
}

// Level 8 act 2: the start platform stands high over the slope's depths, with the direct entry's landing
// and its chute under the platform's east half, so the cells about it lie far down. About its edges sheets a
// little under it take a player who leaves it within about a second and a half; they keep a little clear
// of the landing's chute running on east under the platform and of the slope chute's sides, and reach the
// top edge of the slope chute, which leaves the west edge turned toward its foot (its ground lies far
// above the sheets for more than the length of a fall's drift down from that edge), so that its top edge
// runs from a corner north-west of the platform to one under its south edge.
constexpr int32_t kPlatformAct = 2;
constexpr float kPlatformCatchDrop = 250.0f;
constexpr float kPlatformCatchReach = 1000.0f;
constexpr float kChuteClearance = 50.0f; // from the landing chute's end pad, which the cells' sheets take
constexpr float kSlopeClearance = 20.0f; // from the slope chute's sides, whose ground lies close under them
// Beside the direct entry's landing and the chute running on from it the sheets keep this clear.
constexpr float kSideGap = 10.0f;
// East of the platform the sheets beside the landing's chute reach this far in under its edge: a body
// dropping close by the edge can drift in under it.
constexpr float kUnderEdge = 50.0f;
static_assert(kYorrelPlatformZ1 >= kYorrelDirectEntry.z + kYorrelLandingHalf + kSideGap &&
                  kYorrelPlatformZ0 <= kYorrelDirectEntry.z - kYorrelLandingHalf - kSideGap,
              "the platform's north and south sheets lie clear of the landing's chute");

void AddPlatformSheets(std::vector<DeathZoneEntry>* zones) {
    const float y = kYorrelStartAct2.y - kPlatformCatchDrop;
    const float x0 = kYorrelPlatformX0, x1 = kYorrelPlatformX1;
    const float z0 = kYorrelPlatformZ0, z1 = kYorrelPlatformZ1;
    const float west = x0 - kPlatformCatchReach, east = x1 + kPlatformCatchReach;
    const float south = z0 - kPlatformCatchReach, north = z1 + kPlatformCatchReach;
    const float c = kSlopeClearance;
    // The slope chute's top edge: from its middle on the west edge half its width to either side; its
    // south side runs on from the south corner down past the west edge's line.
    const float ax = x0, az = kYorrelBoardStand.z;
    const float dx = kYorrelChuteFoot.x - ax, dz = kYorrelChuteFoot.z - az;
    const float run = std::hypot(dx, dz);
    const float sx = -dz / run * kYorrelChuteHalf, sz = dx / run * kYorrelChuteHalf;
    const float northX = ax - sx, northZ = az - sz, southX = ax + sx, southZ = az + sz;
    auto topEdgeAt = [&](float z) { return ax + (z - az) * sx / sz; }; // where the top edge crosses z
    const float sideAtX0 = southZ + (x0 - southX) * dz / dx; // where its south side crosses the west edge
    // North of the landing's chute, west of the platform, down to the top edge.
    const float landingNorth = kYorrelDirectEntry.z + kYorrelLandingHalf + kSideGap;
    const float landingSouth = kYorrelDirectEntry.z - kYorrelLandingHalf - kSideGap;
    const VECTOR northWest[4] = {{northX, y, northZ + c},
                                 {x0, y, northZ + c},
                                 {topEdgeAt(landingNorth), y, landingNorth},
                                 {x0, y, landingNorth}};
    // South of the platform's west end: under the chute's south side, kept clear of it.
    const VECTOR southWest[4] = {
        {x0, y, sideAtX0 - c}, {southX, y, southZ - c}, {x0, y, south}, {southX, y, south}};
    for (OBJECT* sheet :
         {BuildFlatObject(x0, z1, east, north, y), BuildZoneQuadObject(northWest),
          BuildFlatObject(west, northZ + c, x0, north, y), BuildFlatObject(southX, south, east, z0, y),
          BuildZoneQuadObject(southWest), BuildFlatObject(x1 - kUnderEdge, z0, east, landingSouth, y),
          BuildFlatObject(x1 - kUnderEdge, landingNorth, east, z1, y)})
        zones->push_back({kEveryCharacter, sheet});
}

// The direct entry's landing under the platform and its chute running on east have no fences: beside them
// on either side sheets follow the ground a little under it (along the chute as far as its end pad, where
// the cells' sheets lie close under the flat pad), so that a player who slides off their side is taken
// within about a second too.
constexpr float kSideDrop = 200.0f;
constexpr float kSideReach = 1000.0f;

void AddLandingChuteSheets(std::vector<DeathZoneEntry>* zones) {
    const VECTOR& e = kYorrelDirectEntry;
    const VECTOR& end = kYorrelDirectChuteEnd;
    const float landingWest = e.x - kYorrelLandingHalf, top = e.x + kYorrelLandingHalf;
    const float foot = end.x - kYorrelChuteHalf - kChuteClearance;
    const float footY = e.y + (foot - top) * (end.y - e.y) / (end.x - top);
    const float yTop = e.y - kSideDrop, yFoot = footY - kSideDrop;
    for (float side : {1.0f, -1.0f}) {
        const float nearZ = e.z + side * (kYorrelLandingHalf + kSideGap);
        const float farZ = e.z + side * (kYorrelLandingHalf + kSideGap + kSideReach);
        const float lo = std::min(nearZ, farZ), hi = std::max(nearZ, farZ);
        zones->push_back({kEveryCharacter, BuildFlatObject(landingWest, lo, top, hi, yTop)});
        const VECTOR chute[4] = {{top, yTop, hi}, {foot, yFoot, hi}, {top, yTop, lo}, {foot, yFoot, lo}};
        zones->push_back({kEveryCharacter, BuildZoneQuadObject(chute)});
    }
}

// Level 8 act 1: the cave's corridor runs high over the landing at the origin, the act's lowest ground,
// with no walls. Sheets a little under it beside it take a player who leaves it within about a second and
// a half: on the side away from the landing along its whole length; on the other, where the ramp from the
// landing leaves it at a slant, as far as the ramp's near edge and kept clear of it (a fall past that
// edge lands on the ramp). Under the whole cave a sheet lies as far under the landing, for a fall off the
// landing or the ramp.
constexpr int32_t kCorridorAct = 1;
constexpr float kCorridorGap = 10.0f;
constexpr float kRampClearance = 20.0f;

void AddCorridorSheets(std::vector<DeathZoneEntry>* zones) {
    const VECTOR& a = kYorrelExitAct0;
    const VECTOR& b = kYorrelExitAct1;
    const float length = std::hypot(b.x - a.x, b.z - a.z);
    const float ux = (b.x - a.x) / length, uz = (b.z - a.z) / length;
    const float first = -kYorrelCorridorOver, last = length + kYorrelCorridorOver;
    auto at = [&](float along, float across) {
        const float y = a.y + (b.y - a.y) * (along - first) / (last - first) - kPlatformCatchDrop;
        return VECTOR{a.x + ux * along - uz * across, y, a.z + uz * along + ux * across};
    };
    auto alongOf = [&](float x, float z) { return (x - a.x) * ux + (z - a.z) * uz; };
    auto acrossOf = [&](float x, float z) { return -(x - a.x) * uz + (z - a.z) * ux; };
    // The ramp runs from the landing's edge to the join, as wide as the corridor; in the corridor's terms
    // its near edge, moved out by the clearance, is the line through `edge` along `dir`.
    const VECTOR& e = kYorrelDirectEntry;
    const VECTOR& j = kYorrelCaveJoin;
    const float rampAlong = alongOf(j.x, j.z) - alongOf(e.x + kYorrelLandingHalf, e.z);
    const float rampAcross = acrossOf(j.x, j.z) - acrossOf(e.x + kYorrelLandingHalf, e.z);
    const float rampRun = std::hypot(rampAlong, rampAcross);
    const float dirAlong = rampAlong / rampRun, dirAcross = rampAcross / rampRun;
    const float out = (kYorrelCorridorHalf + kRampClearance) * (dirAcross > 0.0f ? 1.0f : -1.0f);
    const float edgeAlong = alongOf(j.x, j.z) - dirAcross * out,
                edgeAcross = acrossOf(j.x, j.z) + dirAlong * out;
    auto rampEdgeAt = [&](float across) { return edgeAlong + (across - edgeAcross) / dirAcross * dirAlong; };
    // The ramp leaves the corridor on the side of the landing.
    const float rampSide = acrossOf(e.x, e.z);
    const float near = kYorrelCorridorHalf + kCorridorGap, far = near + kPlatformCatchReach;
    for (float side : {1.0f, -1.0f}) {
        const float lo = side > 0.0f ? near : -far, hi = side > 0.0f ? far : -near;
        const bool ramp = side * rampSide > 0.0f;
        const VECTOR sheet[4] = {at(first, hi), at(ramp ? rampEdgeAt(hi) : last, hi), at(first, lo),
                                 at(ramp ? rampEdgeAt(lo) : last, lo)};
        zones->push_back({kEveryCharacter, BuildZoneQuadObject(sheet)});
    }
    const float reach = kYorrelCorridorOver + kYorrelCorridorHalf + kPlatformCatchReach;
    zones->push_back({kEveryCharacter,
                      BuildFlatObject(std::min({a.x, b.x, e.x}) - reach, std::min({a.z, b.z, e.z}) - reach,
                                      std::max({a.x, b.x, e.x}) + reach, std::max({a.z, b.z, e.z}) + reach,
                                      e.y - kPlatformCatchDrop)});
}

// Level 10 act 0: the start floor stands some 2800 over the act's lowest pad, so the sheet under the
// whole act would take a fall off it only after about ten seconds. A sheet a little under the floor,
// reaching well past it on every side, takes the fall within two seconds; nothing of the act lies under it
// there but the shaft beside the floor's +x edge down which the shaft lift carries its rider (the
// elevator's car there stays above the sheet). The sheet leaves a square clear round the lift's floor,
// and a sheet in that square a little under the lift's lowest point takes a fall down the shaft.
constexpr int32_t kDrummetZoneLevel = 10;
constexpr int32_t kDrummetZoneStartAct = 0;
constexpr float kStartSheetDrop = 100.0f;
constexpr float kStartSheetReach = 600.0f;
constexpr float kShaftClearance = 10.0f;
constexpr float kShaftSheetDrop = 30.0f;

void AddDrummetStartSheets(std::vector<DeathZoneEntry>* zones) {
    const VECTOR& s = kDrummetStartAct0;
    const float x0 = s.x - kDrummetStartFloorHalf - kStartSheetReach;
    const float x1 = s.x + kDrummetStartFloorHalf + kStartSheetReach;
    const float z0 = s.z - kDrummetStartFloorBehind - kStartSheetReach;
    const float z1 = s.z + kDrummetStartFloorAhead + kStartSheetReach;
    const float y = s.y - kStartSheetDrop;
    // The clear square: the lift's floor reaches half its diagonal out however it is turned.
    const VECTOR& l = kDrummetShaftLiftAct0;
    const float h = kDrummetShaftLiftHalf * std::sqrt(2.0f) + kShaftClearance;
    // The bands before and behind the square, then beside it, and the sheet under the shaft.
    zones->push_back({kEveryCharacter, BuildFlatObject(x0, z0, x1, l.z - h, y)});
    zones->push_back({kEveryCharacter, BuildFlatObject(x0, l.z + h, x1, z1, y)});
    zones->push_back({kEveryCharacter, BuildFlatObject(x0, l.z - h, l.x - h, l.z + h, y)});
    zones->push_back({kEveryCharacter, BuildFlatObject(l.x + h, l.z - h, x1, l.z + h, y)});
    zones->push_back({kEveryCharacter, BuildFlatObject(l.x - h, l.z - h, l.x + h, l.z + h,
                                                       kDrummetShaftLiftBottom - kShaftSheetDrop)});
}

// The floor the picked door colour's box puts the player on stands some 5600 over the start floor: a sheet
// a little under it, as far past it on every side as the start's, takes a fall off it within two seconds.
void AddDrummetPickedDoorSheet(std::vector<DeathZoneEntry>* zones) {
    const VECTOR& d = kDrummetPickedDoorPlace;
    zones->push_back(
        {kEveryCharacter,
         BuildFlatObject(d.x - kStartSheetReach, d.z - kDrummetPickedDoorChangerAhead - kStartSheetReach,
                         d.x + kStartSheetReach, d.z + kDrummetPickedDoorChangerAhead + kStartSheetReach,
                         d.y - kStartSheetDrop)});
}

int32_t StageIndex(int32_t level) {
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kStageLevels)); ++i)
        if (kStageLevels[i] == level) return i;
    return -1;
}

} // namespace

const DeathZoneEntry* GetStageDeathZones(int32_t level, int32_t act) {
    const int32_t stage = StageIndex(level);
    if (stage < 0 || act < 0 || act >= kStageActs) return nullptr;
    static std::vector<DeathZoneEntry> lists[std::size(kStageLevels) * kStageActs];
    std::vector<DeathZoneEntry>& list = lists[stage * kStageActs + act];
    if (list.empty()) {
        const LANDTABLE* land = LevelLandTables[level * kLandTableActs + act];
        if (land == nullptr) return nullptr;
        list = BuildZones(land, CutIntoCells(level, act));
        if (list.empty()) return nullptr;
        if (level == kYorrelLevel && act == kPlatformAct) {
            std::vector<DeathZoneEntry> sheets;
            AddPlatformSheets(&sheets);
            AddLandingChuteSheets(&sheets);
            list.insert(list.begin(), sheets.begin(), sheets.end());
        }
        if (level == kYorrelLevel && act == kCorridorAct) {
            std::vector<DeathZoneEntry> sheets;
            AddCorridorSheets(&sheets);
            list.insert(list.begin(), sheets.begin(), sheets.end());
        }
        if (level == kDrummetZoneLevel && act == kDrummetZoneStartAct) {
            std::vector<DeathZoneEntry> sheets;
            AddDrummetStartSheets(&sheets);
            AddDrummetPickedDoorSheet(&sheets);
            list.insert(list.begin(), sheets.begin(), sheets.end());
        }
    }
    return list.data();
}
