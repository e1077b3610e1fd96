/*
 * Builds the object list of the two shooting acts and their layout files from placements given
 * relative to the flight path. Act1 and Act2 list the placements, Rows turns them into world
 * positions with the points of GetShootActPath, and WriteShootLayouts packs the rows against the
 * one shared list. ShootLayoutCountedTargets walks the same placements, so its totals follow any
 * change to them. Each placement name is spelled exactly as in kEntries, down to the trailing
 * spaces of the ring's.
 */
#include "content/shootlayout.h"

#include "content/layoutfile.h"
#include "content/registration.h"
#include "content/shootart.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr int16_t kAnywhere = kObjectSpawnAnywhere, kOwn = kObjectSpawnOwnDistance;
// Squared distances: 25000000 is 5000 squared and 20000 about 141 squared. The large one goes with
// the three kOwn entries.
constexpr float kNearSq = 20000.0f, kFarSq = 25000000.0f;

// TARGET is listed here although neither act places one.
const ObjectListEntry kEntries[] = {
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING   "},
    {kWork, 3, kAnywhere, kNearSq, 0, ShootZakoExec, "ZAKO1"},
    {kWork, 3, kAnywhere, kNearSq, 0, ShootLoadTv1, "TV1"},
    {kWork, 3, kAnywhere, kNearSq, 0, ShootLoadIsu1, "ISU1"},
    {kWork, 3, kAnywhere, kNearSq, 0, ShootLoadIsu2, "ISU2"},
    {kWork, 3, kAnywhere, kNearSq, 0, ShootLoadTansu, "TANSU"},
    {kWork, 3, kAnywhere, kNearSq, 0, ShootLoadKabin, "KABIN"},
    {kWork, 3, kAnywhere, kNearSq, 0, ShootLoadKaiga, "KAIGA"},
    {kWork, 3, kAnywhere, kNearSq, 0, ShootLoadTv2, "TV2"},
    {kWork, 3, kAnywhere, kNearSq, 0, ShootLoadReizou, "REIZOU"},
    {kWork, 3, kAnywhere, kNearSq, 0, ShootLoadSofa, "SOFA"},
    {kWork, 3, kAnywhere, kNearSq, 0, ShootLoadTana, "TANA"},
    {kWork, 3, kAnywhere, kNearSq, 0, ShootLoadYakan, "YAKAN"},
    {kWork, 3, kOwn, kFarSq, 0, ShootKiraiExec, "KIRAI"},
    {kWork, 3, kOwn, kFarSq, 0, ShootHodaiExec, "HODAI"},
    {kWork, 3, kAnywhere, kNearSq, 0, ShootRenzakoExec, "RENZAKO"},
    {kWork, 3, kOwn, kFarSq, 0, ShootArmExec, "ARM"},
    {kWork, 3, kAnywhere, kNearSq, 0, ShootRocketExec, "ROCKET"},
    {kWork, 3, kAnywhere, kNearSq, 0, ShootBossExec, "BOSS"},
    {kWork, 6, kAnywhere, kNearSq, 0, ShootCursorExec, "TARGET"},
};
// Taken from the array itself, so a new entry is counted without a second edit.
constexpr int16_t kEntryCount = static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]);
const ObjectList kList = {kEntryCount, kEntries};

// The array size is fixed by kShootFurnitureKinds. A missing name would leave a null pointer,
// which the strcmp in ShootLayoutCountedTargets cannot take.
constexpr const char* kFurniture[kShootFurnitureKinds] = {"TV1", "ISU1",   "ISU2", "TANSU", "KABIN", "KAIGA",
                                                          "TV2", "REIZOU", "SOFA", "TANA",  "YAKAN"};

// One placement: what, at which path frame, how far beside and above the path, and its first parameter.
struct Placement {
    const char* name;
    int32_t frame;
    // Sideways distance at right angles to the heading, and height over the path point. For a
    // plane heading toward +z, a positive side lies toward +x.
    float side, up;
    float param;
};

// Act 1: twelve flyers, two twin flyers, four turrets, four mines, four pieces of furniture (30 counted),
// the arms and rockets, and the boss craft.
std::vector<Placement> Act1() {
    std::vector<Placement> p;
    // The side alternates each step while the distance cycles through three values: 130, -140,
    // 150, -130, 140, -150, then again from 130. The last flyer stands at frame 700 + 11 * 620 =
    // 7520.
    for (int32_t i = 0; i < 12; ++i)
        p.push_back({"ZAKO1", 700 + i * 620, (i % 2 == 0 ? 1.0f : -1.0f) * (130.0f + 10.0f * float(i % 3)),
                     30.0f, 0.0f});
    p.push_back({"RENZAKO", 2600, 160.0f, 60.0f, 0.0f});
    p.push_back({"RENZAKO", 6900, -160.0f, 60.0f, 0.0f});
    // Pairs of a base frame and the number handed on as the parameter. The first turret stands at
    // frame 3850 + 400 = 4250 with parameter 13.
    const int32_t hodai[4][2] = {{3850, 13}, {4300, 2}, {6020, 4}, {7900, 12}};
    for (const auto& h : hodai)
        p.push_back({"HODAI", h[0] + 400, 260.0f, -150.0f, float(h[1])});
    for (int32_t i = 0; i < 4; ++i)
        p.push_back({"KIRAI", 1500 + i * 1700, i % 2 == 0 ? 170.0f : -170.0f, -40.0f, 0.0f});
    for (int32_t i = 0; i < 4; ++i)
        p.push_back({kFurniture[i], 1100 + i * 1900, i % 2 == 0 ? -90.0f : 90.0f, 40.0f, 0.0f});
    for (int32_t i = 0; i < 3; ++i)
        p.push_back({"ARM", 2000 + i * 2500, i % 2 == 0 ? 200.0f : -200.0f, 80.0f, 0.0f});
    for (int32_t i = 0; i < 3; ++i)
        p.push_back({"ROCKET", 3300 + i * 1800, i % 2 == 0 ? -140.0f : 140.0f, -60.0f, 0.0f});
    p.push_back({"RING   ", 400, 0.0f, 0.0f, 0.0f});
    p.push_back({"BOSS", 150, 0.0f, 0.0f, 0.0f});
    return p;
}

// Act 2: thirty flyers, six twin flyers, fifteen turrets, twelve mines, sixteen pieces of furniture (91
// counted) with the arms and rockets.
std::vector<Placement> Act2() {
    std::vector<Placement> p;
    for (int32_t i = 0; i < 30; ++i)
        p.push_back({"ZAKO1", 500 + i * 300, (i % 2 == 0 ? 1.0f : -1.0f) * (130.0f + 10.0f * float(i % 3)),
                     30.0f, 0.0f});
    for (int32_t i = 0; i < 6; ++i)
        p.push_back({"RENZAKO", 900 + i * 1500, i % 2 == 0 ? 170.0f : -170.0f, 60.0f, 0.0f});
    // These numbers are both the argument of ShootHodaiWindow and the turret's parameter, so the
    // placement frame and the parameter belong to the same window.
    const int32_t windows[] = {13, 2, 3, 14, 15, 4, 18, 19, 5, 12, 9, 10, 11, 8, 7};
    int32_t n = 0;
    for (int32_t w : windows) {
        int32_t start = 0, end = 0;
        ShootHodaiWindow(w, &start, &end);
        // The turret stands 300 frames after its window's start, but no later than frame 10000: a
        // start of 9800 gives 10000, not 10100. The counter n only alternates the side.
        p.push_back(
            {"HODAI", std::min(start + 300, 10000), n % 2 == 0 ? 260.0f : -260.0f, -150.0f, float(w)});
        ++n;
    }
    for (int32_t i = 0; i < 12; ++i)
        p.push_back({"KIRAI", 700 + i * 780, i % 2 == 0 ? 170.0f : -170.0f, -40.0f, 0.0f});
    // Sixteen pieces over eleven kinds: the index wraps, so the first five kinds, TV1 to KABIN,
    // appear twice.
    for (int32_t i = 0; i < 16; ++i)
        p.push_back(
            {kFurniture[i % kShootFurnitureKinds], 600 + i * 590, i % 2 == 0 ? -90.0f : 90.0f, 40.0f, 0.0f});
    for (int32_t i = 0; i < 4; ++i)
        p.push_back({"ARM", 1800 + i * 2100, i % 2 == 0 ? 200.0f : -200.0f, 80.0f, 0.0f});
    for (int32_t i = 0; i < 4; ++i)
        p.push_back({"ROCKET", 2500 + i * 1900, i % 2 == 0 ? -140.0f : 140.0f, -60.0f, 0.0f});
    p.push_back({"RING   ", 400, 0.0f, 0.0f, 0.0f});
    return p;
}

// Here act is 0 or 1, and any value other than 0 selects the second act's path and placements.
std::vector<LayoutRow> Rows(int32_t act) {
    const VECTOR* path = GetShootActPath(act);
    const int32_t length = act == 0 ? kShootAct1PathLength : kShootAct2PathLength;
    std::vector<LayoutRow> rows;
    for (const Placement& p : act == 0 ? Act1() : Act2()) {
        // Stops at length - 2 because the heading needs the following point, path[f + 1], as well.
        const int32_t f = std::min(std::max(p.frame, 0), length - 2);
        const VECTOR& a = path[f];
        const VECTOR& b = path[f + 1];
        float dx = b.x - a.x, dz = b.z - a.z;
        const float l = std::sqrt(dx * dx + dz * dz);
        // Two points with the same x and z give no heading. The division is skipped, dx and dz
        // stay 0, and the object lands on the path with only its height applied.
        if (l > 0.0f) {
            dx /= l;
            dz /= l;
        }
        // (dz, -dx) is the unit heading turned a quarter in the horizontal plane. With heading (0,
        // 1), side 160 and up 60 the object lands at x + 160, y + 60 and the same z.
        rows.push_back(LayoutRow{p.name, 0, 0, 0, a.x + dz * p.side, a.y + p.up, a.z - dx * p.side, p.param,
                                 0.0f, 0.0f});
    }
    return rows;
}

} // namespace

const ObjectList* GetShootObjectList() {
    return &kList;
}

int32_t ShootLayoutCountedTargets(int32_t act) {
    int32_t n = 0;
    for (const Placement& p : act == 0 ? Act1() : Act2()) {
        // Act 1 gives 12 flyers + 2 * 3 for the twin flyers + 4 turrets + 4 mines + 4 furniture =
        // 30. Arms, rockets, the ring and the boss match no branch and add nothing.
        if (std::strcmp(p.name, "RENZAKO") == 0)
            n += 3;
        else if (std::strcmp(p.name, "ZAKO1") == 0 || std::strcmp(p.name, "HODAI") == 0 ||
                 std::strcmp(p.name, "KIRAI") == 0)
            ++n;
        else
            for (const char* f : kFurniture)
                if (std::strcmp(p.name, f) == 0) ++n;
    }
    return n;
}

bool WriteShootLayouts(const std::string& folder) {
    // The second act is not attempted when the first fails, and files already written stay in the
    // folder.
    return WriteStemLayoutFiles(folder, "Sht1", "TO", BuildLayoutImage(&kList, Rows(0))) &&
           WriteStemLayoutFiles(folder, "Sht2", "TO", BuildLayoutImage(&kList, Rows(1)));
}
