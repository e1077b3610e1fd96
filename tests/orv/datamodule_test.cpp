/*
 * Checks the data modules through their public calls: a module is created by name, its tables are
 * looked up by export name, and it is destroyed again. Most tests hold their modules in an owning
 * pointer, so each one is released when the test leaves its scope. The start-up test instead works
 * on the global StartupModules and BoundTables, which LoadModelModulesOnce fills and
 * ReleaseModelModules partly resets. The last test reads the objects behind a table and walks
 * their child and sibling links.
 */
#include "orv/DataModule.h"

#include "lib3d/types.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Lets unique_ptr end a module through DestroyDataModule, whose result is dropped here. unique_ptr
// skips the deleter for null, so a failed creation needs no special handling.
struct ModuleDeleter {
    void operator()(IModule* m) const { DestroyDataModule(m); }
};
using ModulePtr = std::unique_ptr<IModule, ModuleDeleter>;

ModulePtr Create(const char* name) {
    return ModulePtr(CreateDataModule(name));
}

} // namespace

// The whole name has to match, in whatever case: "chrmodel" is one letter short and "chrmodelss"
// one too long, so both must give null, as must the empty name.
TEST(DataModule, FactoryNamesMatchWithoutRegardToCase) {
    struct Case {
        const char* name;
        const char* probeExport; // an export only that class has; null when creation must fail
    } cases[] = {
        {"CHRMODELS", "___TORVO_OBJECTS"},
        {"kuv01cmodels", "SetClip_FK31"},
        {"Kuv00Models", "___LANDTABLEQM"},
        {"pomistggarden02jd_night", "texlist_garden02jd_night"},
        {"chrmodel", nullptr},
        {"chrmodelss", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        ModulePtr m = Create(c.name);
        if (c.probeExport == nullptr) {
            EXPECT_EQ(m, nullptr) << c.name;
        } else {
            ASSERT_NE(m, nullptr) << c.name;
            // The module pointer doesn't show which class was made, so an export found only in the
            // expected class identifies it.
            EXPECT_NE(ModuleGetTable(m.get(), c.probeExport), nullptr) << c.name;
        }
    }
}

// Unlike module names, export names are case-sensitive. The lower-case, shortened and lengthened
// spellings each rule out a looser comparison, and the lookup in the other module shows that
// exports are kept per class.
TEST(DataModule, ExportNamesMatchExactlyAndOnlyInTheirOwnClass) {
    ModulePtr chr = Create("chrmodels");
    ModulePtr city = Create("kuv00models");
    ASSERT_TRUE(chr && city);
    EXPECT_NE(ModuleGetTable(chr.get(), "___TORVO_OBJECTS"), nullptr);
    EXPECT_EQ(ModuleGetTable(chr.get(), "___torvo_objects"), nullptr);
    EXPECT_EQ(ModuleGetTable(chr.get(), "___TORVO_OBJECT"), nullptr);
    EXPECT_EQ(ModuleGetTable(chr.get(), "___TORVO_OBJECTSX"), nullptr);
    EXPECT_EQ(ModuleGetTable(city.get(), "___TORVO_OBJECTS"), nullptr);
    // A null module is valid input for both calls: the lookup gives null and the destroy reports
    // false.
    EXPECT_EQ(ModuleGetTable(nullptr, "___TORVO_OBJECTS"), nullptr);
    EXPECT_FALSE(DestroyDataModule(nullptr));
}

// Both modules are alive at the same time, so equal addresses mean that the table belongs to the
// class and isn't copied for each instance.
TEST(DataModule, SameClassSameAddressAndGardenTimesDiffer) {
    ModulePtr a = Create("chrmodels"), b = Create("chrmodels");
    EXPECT_EQ(ModuleGetTable(a.get(), "___KIPO_MOTIONS"), ModuleGetTable(b.get(), "___KIPO_MOTIONS"));
    ModulePtr day = Create("PomiStgGarden02JD_Daytime"), night = Create("PomiStgGarden02JD_Night");
    // Both garden classes export this same name but must return different tables, so a lookup has
    // to go through the right module.
    void* dayObjects = ModuleGetTable(day.get(), "stg_garden02_jd_objects");
    void* nightObjects = ModuleGetTable(night.get(), "stg_garden02_jd_objects");
    ASSERT_TRUE(dayObjects && nightObjects);
    EXPECT_NE(dayObjects, nightObjects);
    EXPECT_EQ(ModuleGetTable(night.get(), "texlist_garden02jd_daytime"), nullptr);
}

TEST(DataModule, StartupBindsEveryExportOnceWithTwoFortressLandTables) {
    LoadModelModulesOnce();
    ASSERT_NE(StartupModules.Kuv01models, nullptr);
    ASSERT_NE(StartupModules.Kuv01Cmodels, nullptr);
    EXPECT_EQ(BoundTables.LANDTABLEFK, ModuleGetTable(StartupModules.Kuv01models, "___LANDTABLEFK"));
    EXPECT_EQ(BoundTables.LANDTABLEFK_C, ModuleGetTable(StartupModules.Kuv01Cmodels, "___LANDTABLEFK"));
    EXPECT_NE(BoundTables.LANDTABLEFK, BoundTables.LANDTABLEFK_C);

    // Every bound slot is filled (the record holds nothing but bound tables).
    const void* const* slots = reinterpret_cast<const void* const*>(&BoundTables);
    // Treats the record as a plain array of pointers, so a newly added table is checked without a
    // change here. A member that isn't pointer-sized would break this view.
    for (size_t i = 0; i < sizeof BoundTables / sizeof(void*); ++i)
        EXPECT_NE(slots[i], nullptr) << i;

    // A second call creates nothing and changes no variable.
    StartupModuleSet modules = StartupModules;
    BoundTableSet before = BoundTables;
    LoadModelModulesOnce();
    EXPECT_EQ(std::memcmp(&modules, &StartupModules, sizeof modules), 0);
    EXPECT_EQ(std::memcmp(&before, &BoundTables, sizeof before), 0);
    ASSERT_NE(BoundTables.SetClip_FK31, nullptr);
    // Calls through the bound entry, which shows that the slot holds a usable function and not
    // just a non-null value.
    BoundTables.SetClip_FK31(0);

    // Releasing clears the module pointer but leaves the bound table address as it was.
    ReleaseModelModules();
    EXPECT_EQ(StartupModules.Chrmodels, nullptr);
    EXPECT_EQ(before.TORVO_OBJECTS, BoundTables.TORVO_OBJECTS);
}

// Q408's muzzle ring and shot trail are models of their own, outside his figure: scaling them for a shot
// never scales a body part.
TEST(DataModule, Q408sShotEffectsAreModelsOutsideHisFigure) {
    ModulePtr chr = Create("chrmodels");
    ASSERT_TRUE(chr);
    // The lookup returns an untyped pointer, so the cast must agree with what this export holds:
    // an array of object pointers.
    auto** objects = static_cast<OBJECT**>(ModuleGetTable(chr.get(), "___Q408_OBJECTS"));
    ASSERT_NE(objects, nullptr);
    const OBJECT* ring = objects[4];
    const OBJECT* trail = objects[6];
    ASSERT_TRUE(ring && trail);
    int hoop = 0;
    // Counts only the ring's direct children, by following the sibling chain from the first one.
    for (const OBJECT* o = ring->child; o != nullptr; o = o->sibling)
        ++hoop;
    EXPECT_EQ(hoop, 8);
    EXPECT_EQ(ring->ang.y, 0x4000) << "facing along the shot";
    ASSERT_NE(trail->model, nullptr);
    EXPECT_EQ(trail->sibling, nullptr);
    EXPECT_EQ(trail->child, nullptr);
    // No node of the figure (its root is element 0) is either of them.
    std::vector<const OBJECT*> open{objects[0]};
    // Walks the tree with an explicit stack, following child and sibling links from the root, so a
    // ring or trail attached at any depth would be met.
    while (!open.empty()) {
        const OBJECT* o = open.back();
        open.pop_back();
        EXPECT_TRUE(o != ring && o != trail);
        if (o->child) open.push_back(o->child);
        if (o->sibling) open.push_back(o->sibling);
    }
}
