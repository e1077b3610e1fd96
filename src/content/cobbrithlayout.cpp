#include "content/cobbrithlayout.h"

#include "content/cobbrith.h"
#include "content/layoutfile.h"
#include "enemies/stagehelpers.h"
#include "objects/rings.h"
#include "objects/springs.h"
#include "objects/switches.h"
#include "setmanager.h"
#include "stages/cobbrith.h"
#include "stages/cobbrithcargo.h"
#include "stages/cobbrithgears.h"
#include "task.h"

#include <vector>

namespace {

constexpr uint8_t kWork = TaskFlagTaskWork;
constexpr uint8_t kWork6 = TaskFlagTaskWork | TaskFlagWork3;
constexpr int16_t kOwn = ObjectSpawnOwnDistance;
constexpr float kGearFar = 4000000.0f, kGearNear = 902500.0f, kCargoFar = 1000000.0f;

#define COBBRITH_COMMON                                                                                      \
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING"}, {kWork, 2, kOwn, 360000.0f, 0, ObjectSpring, "SPRING"},      \
        {kWork6, 3, kOwn, 360000.0f, 0, ObjectSwitch, "O SWITCH"}, {                                         \
        kWork, 2, 0, 0.0f, 0, LoadSceneChanger, "C SCENECHANGER"                                             \
    }
#define COBBRITH_GEARS(range)                                                                                \
    {kWork6, 3, kOwn, range, 0, Haguruma1Exec, "O HAGURUMA1"},                                               \
        {kWork6, 3, kOwn, range, 0, Haguruma2Exec, "O HAGURUMA2"},                                           \
        {kWork6, 3, kOwn, range, 0, Haguruma3Exec, "O HAGURUMA3"},                                           \
        {kWork6, 3, kOwn, range, 0, Haguruma4Exec, "O HAGURUMA4"},                                           \
        {kWork6, 3, kOwn, range, 0, Haguruma5Exec, "O HAGURUMA5"}, {                                         \
        kWork6, 3, kOwn, range, 0, Haguruma6Exec, "O HAGURUMA6"                                              \
    }
#define COBBRITH_CARGO                                                                                       \
    {kWork, 3, kOwn, kCargoFar, 0, CargoRodObject, "O CONNECTION"},                                          \
        {kWork6, 3, kOwn, kCargoFar, 0, DoorContainerObject, "O ENEMYCONTAINER"},                            \
        {kWork6, 3, kOwn, kCargoFar, 0, CargoContainerObject, "O CARGOCONTAINER"},                           \
        {kWork6, 3, kOwn, kCargoFar, 0, CargoLidObject, "O CARGOTOP"}, {                                     \
        kWork6, 3, kOwn, kCargoFar, 0, CargoPlatformObject, "O CARGO"                                        \
    }

const ObjectListEntry kAct0[] = {COBBRITH_COMMON, COBBRITH_GEARS(kGearFar)};
const ObjectListEntry kAct1[] = {COBBRITH_COMMON, COBBRITH_GEARS(kGearNear)};
const ObjectListEntry kAct2[] = {COBBRITH_COMMON,
                                 COBBRITH_GEARS(kGearFar),
                                 COBBRITH_CARGO,
                                 {kWork6, 3, 0, 0.0f, 0, CargoStartPlatformInit, "O CARGOSTART"}};
const ObjectListEntry kAct3[] = {COBBRITH_COMMON, COBBRITH_GEARS(kGearFar), COBBRITH_CARGO};

#undef COBBRITH_COMMON
#undef COBBRITH_GEARS
#undef COBBRITH_CARGO

template <size_t N> constexpr ObjectList ListOf(const ObjectListEntry (&entries)[N]) {
    return ObjectList{static_cast<int16_t>(N), entries};
}
const ObjectList kLists[kCobbrithActs] = {ListOf(kAct0), ListOf(kAct1), ListOf(kAct2), ListOf(kAct3)};

LayoutRow Row(const char* name, VECTOR at, float sx = 0.0f, float sy = 0.0f, float sz = 0.0f) {
    return LayoutRow{name, 0, 0, 0, at.x, at.y, at.z, sx, sy, sz};
}

VECTOR Off(const VECTOR& s, float dx, float dy, float dz) {
    return {s.x + dx, s.y + dy, s.z + dz};
}

std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> rows;
    switch (act) {
    case 0: {
        const VECTOR& s = kCobbrithStartAct0;
        rows.push_back(Row("RING", Off(s, 0.0f, 0.0f, -60.0f)));
        rows.push_back(Row("O HAGURUMA3", Off(s, 200.0f, 40.0f, -200.0f), 200.0f, 3.0f));
        break;
    }
    case 1: {
        const VECTOR& s = kCobbrithStartAct1;
        rows.push_back(Row("RING", Off(s, 0.0f, 0.0f, -60.0f)));
        rows.push_back(Row("O HAGURUMA1", Off(s, -200.0f, 40.0f, -200.0f), 300.0f));
        break;
    }
    case 2:
        rows.push_back(Row("O CARGOSTART", kCobbrithCargoStart));
        // The cargo pieces off the way on the landing below.
        rows.push_back(Row("O CARGO", {150.0f, kCobbrithLandingY, 150.0f}));
        rows.push_back(Row("O CARGOCONTAINER", {-300.0f, kCobbrithLandingY, 150.0f}, 1.0f));
        rows.push_back(Row("O CARGOTOP", {-150.0f, kCobbrithLandingY, 150.0f}));
        rows.push_back(Row("O CONNECTION", {0.0f, kCobbrithLandingY, 150.0f}));
        rows.push_back(Row("O ENEMYCONTAINER", {-300.0f, kCobbrithLandingY, -300.0f}));
        break;
    default: {
        const VECTOR& s = kCobbrithStartAct3;
        rows.push_back(Row("RING", Off(s, 0.0f, 0.0f, -60.0f)));
        rows.push_back(Row("O CARGO", Off(s, 150.0f, -10.0f, -150.0f)));
        rows.push_back(Row("O HAGURUMA6", Off(s, -200.0f, 60.0f, -200.0f), -150.0f));
        break;
    }
    }
    return rows;
}

} // namespace

const ObjectList* GetCobbrithObjectList(int32_t act) {
    return act >= 0 && act < kCobbrithActs ? &kLists[act] : nullptr;
}

bool WriteCobbrithLayouts(const std::string& folder) {
    for (int32_t act = 0; act < kCobbrithActs; ++act)
        if (!WriteActLayoutFiles(folder, kCobbrithLevel, act, "TO",
                                 BuildLayoutImage(&kLists[act], ActRows(act))))
            return false;
    return true;
}
