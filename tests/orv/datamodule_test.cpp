#include "orv/DataModule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

struct ModuleDeleter {
    void operator()(IModule* m) const { DestroyDataModule(m); }
};
using ModulePtr = std::unique_ptr<IModule, ModuleDeleter>;

ModulePtr Create(const char* name) {
    return ModulePtr(CreateDataModule(name));
}

} // namespace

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
            EXPECT_NE(ModuleGetTable(m.get(), c.probeExport), nullptr) << c.name;
        }
    }
}

TEST(DataModule, ExportNamesMatchExactlyAndOnlyInTheirOwnClass) {
    ModulePtr chr = Create("chrmodels");
    ModulePtr city = Create("kuv00models");
    ASSERT_TRUE(chr && city);
    EXPECT_NE(ModuleGetTable(chr.get(), "___TORVO_OBJECTS"), nullptr);
    EXPECT_EQ(ModuleGetTable(chr.get(), "___torvo_objects"), nullptr);
    EXPECT_EQ(ModuleGetTable(chr.get(), "___TORVO_OBJECT"), nullptr);
    EXPECT_EQ(ModuleGetTable(chr.get(), "___TORVO_OBJECTSX"), nullptr);
    EXPECT_EQ(ModuleGetTable(city.get(), "___TORVO_OBJECTS"), nullptr);
    EXPECT_EQ(ModuleGetTable(nullptr, "___TORVO_OBJECTS"), nullptr);
    EXPECT_FALSE(DestroyDataModule(nullptr));
}

TEST(DataModule, SameClassSameAddressAndGardenTimesDiffer) {
    ModulePtr a = Create("chrmodels"), b = Create("chrmodels");
    EXPECT_EQ(ModuleGetTable(a.get(), "___KIPO_MOTIONS"), ModuleGetTable(b.get(), "___KIPO_MOTIONS"));
    ModulePtr day = Create("PomiStgGarden02JD_Daytime"), night = Create("PomiStgGarden02JD_Night");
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
    for (size_t i = 0; i < sizeof BoundTables / sizeof(void*); ++i)
        EXPECT_NE(slots[i], nullptr) << i;

    // A second call creates nothing and changes no variable.
    StartupModuleSet modules = StartupModules;
    BoundTableSet before = BoundTables;
    LoadModelModulesOnce();
    EXPECT_EQ(std::memcmp(&modules, &StartupModules, sizeof modules), 0);
    EXPECT_EQ(std::memcmp(&before, &BoundTables, sizeof before), 0);
    ASSERT_NE(BoundTables.SetClip_FK31, nullptr);
    BoundTables.SetClip_FK31(0);

    ReleaseModelModules();
    EXPECT_EQ(StartupModules.Chrmodels, nullptr);
    EXPECT_EQ(before.TORVO_OBJECTS, BoundTables.TORVO_OBJECTS);
}
