#include "orv/DataModule.h"

#include "render/pathops.h"

#include <cstring>
#include <strings.h>

BoundTableSet BoundTables{};
StartupModuleSet StartupModules{};

namespace {

struct ExportEntry {
    const char* name;
    void* address;
};

// Until the built-in content provides the real tables, every export hands out its own empty table: a
// block of null pointers (room for the longest per-act list), so each name still has a distinct address.
using EmptyTable = void* [8];

// The fortress clip routines: they remember the clip level for the field's land-table set-up; at level 2
// and above the full land tables are used.
int32_t FortressClipLevel[3] = {2, 2, 2};
void SetClipFK00(int32_t level) {
    FortressClipLevel[0] = level;
}
void SetClipFK01(int32_t level) {
    FortressClipLevel[1] = level;
}
void SetClipFK31(int32_t level) {
    FortressClipLevel[2] = level;
}

void* RoutineAddress(ClipRoutine r) {
    return reinterpret_cast<void*>(r);
}

template <size_t N> void* Find(const ExportEntry (&list)[N], const std::string& name) {
    for (const ExportEntry& e : list) {
        if (name.size() == std::strlen(e.name) && std::memcmp(name.data(), e.name, name.size()) == 0)
            return e.address;
    }
    return nullptr;
}

EmptyTable ChrTables[25], Kuv00Tables[10], Kuv01Tables[14], Kuv01CTables[13], Kuv02Tables[10], Kuv03Tables[8],
    BossTables[5], GardenDayTables[4], GardenEveningTables[4], GardenNightTables[4];

const ExportEntry ChrExports[] = {
    {"___LIRRA_ACTIONS", ChrTables[0]},   {"___LIRRA_MODELS", ChrTables[1]},
    {"___LIRRA_MOTIONS", ChrTables[2]},   {"___LIRRA_OBJECTS", ChrTables[3]},
    {"___DUNMO_ACTIONS", ChrTables[4]},   {"___DUNMO_MODELS", ChrTables[5]},
    {"___DUNMO_MOTIONS", ChrTables[6]},   {"___DUNMO_OBJECTS", ChrTables[7]},
    {"___DUNMO_POINTS", ChrTables[8]},    {"___Q408_ACTIONS", ChrTables[9]},
    {"___Q408_MATERIALS", ChrTables[10]}, {"___Q408_MOTIONS", ChrTables[11]},
    {"___Q408_OBJECTS", ChrTables[12]},   {"___BRUDO_ACTIONS", ChrTables[13]},
    {"___BRUDO_MODELS", ChrTables[14]},   {"___BRUDO_MOTIONS", ChrTables[15]},
    {"___BRUDO_OBJECTS", ChrTables[16]},  {"___KIPO_ACTIONS", ChrTables[17]},
    {"___KIPO_MODELS", ChrTables[18]},    {"___KIPO_MOTIONS", ChrTables[19]},
    {"___KIPO_OBJECTS", ChrTables[20]},   {"___TORVO_ACTIONS", ChrTables[21]},
    {"___TORVO_MODELS", ChrTables[22]},   {"___TORVO_MOTIONS", ChrTables[23]},
    {"___TORVO_OBJECTS", ChrTables[24]},
};

const ExportEntry Kuv00Exports[] = {
    {"___KUV00QM00_OBJECTS", Kuv00Tables[0]},       {"___KUV00QM01_OBJECTS", Kuv00Tables[1]},
    {"___KUV00QM02_OBJECTS", Kuv00Tables[2]},       {"___KUV00QM03_OBJECTS", Kuv00Tables[3]},
    {"___KUV00QM04_OBJECTS", Kuv00Tables[4]},       {"___KUV00QM05_OBJECTS", Kuv00Tables[5]},
    {"___KUV00_TEXLISTS", Kuv00Tables[6]},          {"___LANDTABLEQM", Kuv00Tables[7]},
    {"___MODEL_QM_PEOPLE_MOTIONS", Kuv00Tables[8]}, {"___MODEL_QM_PEOPLE_OBJECTS", Kuv00Tables[9]},
};

const ExportEntry Kuv01Exports[] = {
    {"SetClip_FK00", RoutineAddress(SetClipFK00)}, {"SetClip_FK01", RoutineAddress(SetClipFK01)},
    {"___KUV01FK00_OBJECTS", Kuv01Tables[0]},      {"___KUV01FK01_OBJECTS", Kuv01Tables[1]},
    {"___KUV01FK02_OBJECTS", Kuv01Tables[2]},      {"___KUV01FK03_OBJECTS", Kuv01Tables[3]},
    {"___KUV01FK04_OBJECTS", Kuv01Tables[4]},      {"___KUV01FK05_OBJECTS", Kuv01Tables[5]},
    {"___KUV01_ACTIONS", Kuv01Tables[6]},          {"___KUV01_CACTIONS", Kuv01Tables[7]},
    {"___KUV01_MODELS", Kuv01Tables[8]},           {"___KUV01_MOTIONS", Kuv01Tables[9]},
    {"___KUV01_OBJECTS", Kuv01Tables[10]},         {"___KUV01_POINTS", Kuv01Tables[11]},
    {"___KUV01_TEXLISTS", Kuv01Tables[12]},        {"___LANDTABLEFK", Kuv01Tables[13]},
};

const ExportEntry Kuv01CExports[] = {
    {"SetClip_FK31", RoutineAddress(SetClipFK31)}, {"___KUV01C_ACTIONS", Kuv01CTables[0]},
    {"___KUV01C_CACTIONS", Kuv01CTables[1]},       {"___KUV01C_MODELS", Kuv01CTables[2]},
    {"___KUV01C_MOTIONS", Kuv01CTables[3]},        {"___KUV01C_OBJECTS", Kuv01CTables[4]},
    {"___KUV01C_TEXLISTS", Kuv01CTables[5]},       {"___KUV01FK30_OBJECTS", Kuv01CTables[6]},
    {"___KUV01FK31_OBJECTS", Kuv01CTables[7]},     {"___KUV01FK32_OBJECTS", Kuv01CTables[8]},
    {"___KUV01FK33_OBJECTS", Kuv01CTables[9]},     {"___KUV01FK34_OBJECTS", Kuv01CTables[10]},
    {"___KUV01FK35_OBJECTS", Kuv01CTables[11]},    {"___LANDTABLEFK", Kuv01CTables[12]},
};

const ExportEntry Kuv02Exports[] = {
    {"___KUV02JD00_OBJECTS", Kuv02Tables[0]}, {"___KUV02JD01_OBJECTS", Kuv02Tables[1]},
    {"___KUV02JD02_OBJECTS", Kuv02Tables[2]}, {"___KUV02JD03_OBJECTS", Kuv02Tables[3]},
    {"___LANDTABLEJD", Kuv02Tables[4]},       {"___KUV02_OBJECTS", Kuv02Tables[5]},
    {"___KUV02_MOTIONS", Kuv02Tables[6]},     {"___KUV02_MODELS", Kuv02Tables[7]},
    {"___KUV02_ACTIONS", Kuv02Tables[8]},     {"___KUV02_TEXLISTS", Kuv02Tables[9]},
};

const ExportEntry Kuv03Exports[] = {
    {"___KUV03PAST00_OBJECTS", Kuv03Tables[0]}, {"___KUV03PAST01_OBJECTS", Kuv03Tables[1]},
    {"___KUV03PAST02_OBJECTS", Kuv03Tables[2]}, {"___LANDTABLEPAST", Kuv03Tables[3]},
    {"___KUV03_OBJECTS", Kuv03Tables[4]},       {"___KUV03_MOTIONS", Kuv03Tables[5]},
    {"___KUV03_ACTIONS", Kuv03Tables[6]},       {"___KUV03_TEXLISTS", Kuv03Tables[7]},
};

const ExportEntry BossExports[] = {
    {"___BOSSNYRU0LAND_OBJECTS", BossTables[0]}, {"___BOSSNYRU0_ACTIONS", BossTables[1]},
    {"___BOSSNYRU0_OBJECTS", BossTables[2]},     {"___BOSSNYRU0_TEXLISTS", BossTables[3]},
    {"___LANDTABLEBOSSNYRU0", BossTables[4]},
};

const ExportEntry GardenDayExports[] = {
    {"objLandTableGarden02_Daytime", GardenDayTables[0]},
    {"stg_garden02_jd_objects", GardenDayTables[1]},
    {"stg_garden02_jd_vertuvs", GardenDayTables[2]},
    {"texlist_garden02jd_daytime", GardenDayTables[3]},
};
const ExportEntry GardenEveningExports[] = {
    {"objLandTableGarden02_Evening", GardenEveningTables[0]},
    {"stg_garden02_jd_objects", GardenEveningTables[1]},
    {"stg_garden02_jd_vertuvs", GardenEveningTables[2]},
    {"texlist_garden02jd_evening", GardenEveningTables[3]},
};
const ExportEntry GardenNightExports[] = {
    {"objLandTableGarden02_Night", GardenNightTables[0]},
    {"stg_garden02_jd_objects", GardenNightTables[1]},
    {"stg_garden02_jd_vertuvs", GardenNightTables[2]},
    {"texlist_garden02jd_night", GardenNightTables[3]},
};

class Chrmodels final : public IModule {
  public:
    void* Lookup(const std::string& name) override { return Find(ChrExports, name); }
};
class Kuv00Models final : public IModule {
  public:
    void* Lookup(const std::string& name) override { return Find(Kuv00Exports, name); }
};
class Kuv01models final : public IModule {
  public:
    void* Lookup(const std::string& name) override { return Find(Kuv01Exports, name); }
};
class Kuv01Cmodels final : public IModule {
  public:
    void* Lookup(const std::string& name) override { return Find(Kuv01CExports, name); }
};
class Kuv02Models final : public IModule {
  public:
    void* Lookup(const std::string& name) override { return Find(Kuv02Exports, name); }
};
class Kuv03Models final : public IModule {
  public:
    void* Lookup(const std::string& name) override { return Find(Kuv03Exports, name); }
};
class BossNyru0Models final : public IModule {
  public:
    void* Lookup(const std::string& name) override { return Find(BossExports, name); }
};
class PomiStgGarden02JD_Daytime final : public IModule {
  public:
    void* Lookup(const std::string& name) override { return Find(GardenDayExports, name); }
};
class PomiStgGarden02JD_Evening final : public IModule {
  public:
    void* Lookup(const std::string& name) override { return Find(GardenEveningExports, name); }
};
class PomiStgGarden02JD_Night final : public IModule {
  public:
    void* Lookup(const std::string& name) override { return Find(GardenNightExports, name); }
};

template <class T> IModule* Make() {
    return new T();
}

struct Factory {
    const char* name;
    IModule* (*make)();
};

const Factory Factories[] = {
    {"chrmodels", Make<Chrmodels>},
    {"kuv00models", Make<Kuv00Models>},
    {"kuv01models", Make<Kuv01models>},
    {"kuv01Cmodels", Make<Kuv01Cmodels>},
    {"kuv02models", Make<Kuv02Models>},
    {"kuv03models", Make<Kuv03Models>},
    {"bossnyru0models", Make<BossNyru0Models>},
    {"PomiStgGarden02JD_Daytime", Make<PomiStgGarden02JD_Daytime>},
    {"PomiStgGarden02JD_Evening", Make<PomiStgGarden02JD_Evening>},
    {"PomiStgGarden02JD_Night", Make<PomiStgGarden02JD_Night>},
};

struct Binding {
    const char* exportName;
    void** target;
};

// Creates the module and binds each listed export; binds nothing when the module cannot be created.
template <size_t N> void LoadModule(const char* factoryName, IModule*& slot, const Binding (&bindings)[N]) {
    slot = CreateDataModule(factoryName);
    if (slot == nullptr) return;
    for (const Binding& b : bindings)
        *b.target = ModuleGetTable(slot, b.exportName);
}

ClipRoutine BindClip(IModule* module, const char* name) {
    return reinterpret_cast<ClipRoutine>(ModuleGetTable(module, name));
}

bool ModulesLoaded = false;

} // namespace

IModule* CreateDataModule(const std::string& name) {
    for (const Factory& f : Factories) {
        if (::strcasecmp(name.c_str(), f.name) == 0 && name.size() == std::strlen(f.name)) return f.make();
    }
    return nullptr;
}

bool DestroyDataModule(IModule* module) {
    if (module == nullptr) return false;
    delete module;
    return true;
}

void* ModuleGetTable(IModule* module, const char* exportName) {
    if (module == nullptr || exportName == nullptr) return nullptr;
    return module->Lookup(std::string(exportName));
}

void LoadChrmodels() {
    BoundTableSet& t = BoundTables;
    const Binding b[] = {
        {"___LIRRA_ACTIONS", &t.LIRRA_ACTIONS},   {"___LIRRA_MODELS", &t.LIRRA_MODELS},
        {"___LIRRA_MOTIONS", &t.LIRRA_MOTIONS},   {"___LIRRA_OBJECTS", &t.LIRRA_OBJECTS},
        {"___DUNMO_ACTIONS", &t.DUNMO_ACTIONS},   {"___DUNMO_MODELS", &t.DUNMO_MODELS},
        {"___DUNMO_MOTIONS", &t.DUNMO_MOTIONS},   {"___DUNMO_OBJECTS", &t.DUNMO_OBJECTS},
        {"___DUNMO_POINTS", &t.DUNMO_POINTS},     {"___Q408_ACTIONS", &t.Q408_ACTIONS},
        {"___Q408_MATERIALS", &t.Q408_MATERIALS}, {"___Q408_MOTIONS", &t.Q408_MOTIONS},
        {"___Q408_OBJECTS", &t.Q408_OBJECTS},     {"___BRUDO_ACTIONS", &t.BRUDO_ACTIONS},
        {"___BRUDO_MODELS", &t.BRUDO_MODELS},     {"___BRUDO_MOTIONS", &t.BRUDO_MOTIONS},
        {"___BRUDO_OBJECTS", &t.BRUDO_OBJECTS},   {"___KIPO_ACTIONS", &t.KIPO_ACTIONS},
        {"___KIPO_MODELS", &t.KIPO_MODELS},       {"___KIPO_MOTIONS", &t.KIPO_MOTIONS},
        {"___KIPO_OBJECTS", &t.KIPO_OBJECTS},     {"___TORVO_ACTIONS", &t.TORVO_ACTIONS},
        {"___TORVO_MODELS", &t.TORVO_MODELS},     {"___TORVO_MOTIONS", &t.TORVO_MOTIONS},
        {"___TORVO_OBJECTS", &t.TORVO_OBJECTS},
    };
    LoadModule("chrmodels", StartupModules.Chrmodels, b);
}

void LoadKuv00Models() {
    BoundTableSet& t = BoundTables;
    const Binding b[] = {
        {"___KUV00QM00_OBJECTS", &t.KUV00QM00_OBJECTS},
        {"___KUV00QM01_OBJECTS", &t.KUV00QM01_OBJECTS},
        {"___KUV00QM02_OBJECTS", &t.KUV00QM02_OBJECTS},
        {"___KUV00QM03_OBJECTS", &t.KUV00QM03_OBJECTS},
        {"___KUV00QM04_OBJECTS", &t.KUV00QM04_OBJECTS},
        {"___KUV00QM05_OBJECTS", &t.KUV00QM05_OBJECTS},
        {"___KUV00_TEXLISTS", &t.KUV00_TEXLISTS},
        {"___LANDTABLEQM", &t.LANDTABLEQM},
        {"___MODEL_QM_PEOPLE_MOTIONS", &t.MODEL_QM_PEOPLE_MOTIONS},
        {"___MODEL_QM_PEOPLE_OBJECTS", &t.MODEL_QM_PEOPLE_OBJECTS},
    };
    LoadModule("kuv00models", StartupModules.Kuv00Models, b);
}

void LoadKuv01models() {
    BoundTableSet& t = BoundTables;
    const Binding b[] = {
        {"___KUV01FK00_OBJECTS", &t.KUV01FK00_OBJECTS}, {"___KUV01FK01_OBJECTS", &t.KUV01FK01_OBJECTS},
        {"___KUV01FK02_OBJECTS", &t.KUV01FK02_OBJECTS}, {"___KUV01FK03_OBJECTS", &t.KUV01FK03_OBJECTS},
        {"___KUV01FK04_OBJECTS", &t.KUV01FK04_OBJECTS}, {"___KUV01FK05_OBJECTS", &t.KUV01FK05_OBJECTS},
        {"___KUV01_ACTIONS", &t.KUV01_ACTIONS},         {"___KUV01_CACTIONS", &t.KUV01_CACTIONS},
        {"___KUV01_MODELS", &t.KUV01_MODELS},           {"___KUV01_MOTIONS", &t.KUV01_MOTIONS},
        {"___KUV01_OBJECTS", &t.KUV01_OBJECTS},         {"___KUV01_POINTS", &t.KUV01_POINTS},
        {"___KUV01_TEXLISTS", &t.KUV01_TEXLISTS},       {"___LANDTABLEFK", &t.LANDTABLEFK},
    };
    LoadModule("kuv01models", StartupModules.Kuv01models, b);
    if (StartupModules.Kuv01models == nullptr) return;
    t.SetClip_FK00 = BindClip(StartupModules.Kuv01models, "SetClip_FK00");
    t.SetClip_FK01 = BindClip(StartupModules.Kuv01models, "SetClip_FK01");
}

void LoadKuv01Cmodels() {
    BoundTableSet& t = BoundTables;
    const Binding b[] = {
        {"___KUV01C_ACTIONS", &t.KUV01C_ACTIONS},       {"___KUV01C_CACTIONS", &t.KUV01C_CACTIONS},
        {"___KUV01C_MODELS", &t.KUV01C_MODELS},         {"___KUV01C_MOTIONS", &t.KUV01C_MOTIONS},
        {"___KUV01C_OBJECTS", &t.KUV01C_OBJECTS},       {"___KUV01C_TEXLISTS", &t.KUV01C_TEXLISTS},
        {"___KUV01FK30_OBJECTS", &t.KUV01FK30_OBJECTS}, {"___KUV01FK31_OBJECTS", &t.KUV01FK31_OBJECTS},
        {"___KUV01FK32_OBJECTS", &t.KUV01FK32_OBJECTS}, {"___KUV01FK33_OBJECTS", &t.KUV01FK33_OBJECTS},
        {"___KUV01FK34_OBJECTS", &t.KUV01FK34_OBJECTS}, {"___KUV01FK35_OBJECTS", &t.KUV01FK35_OBJECTS},
        {"___LANDTABLEFK", &t.LANDTABLEFK_C},
    };
    LoadModule("kuv01Cmodels", StartupModules.Kuv01Cmodels, b);
    if (StartupModules.Kuv01Cmodels == nullptr) return;
    t.SetClip_FK31 = BindClip(StartupModules.Kuv01Cmodels, "SetClip_FK31");
}

void LoadKuv02Models() {
    BoundTableSet& t = BoundTables;
    const Binding b[] = {
        {"___KUV02JD00_OBJECTS", &t.KUV02JD00_OBJECTS},
        {"___KUV02JD01_OBJECTS", &t.KUV02JD01_OBJECTS},
        {"___KUV02JD02_OBJECTS", &t.KUV02JD02_OBJECTS},
        {"___KUV02JD03_OBJECTS", &t.KUV02JD03_OBJECTS},
        {"___LANDTABLEJD", &t.LANDTABLEJD},
        {"___KUV02_OBJECTS", &t.KUV02_OBJECTS},
        {"___KUV02_MOTIONS", &t.KUV02_MOTIONS},
        {"___KUV02_MODELS", &t.KUV02_MODELS},
        {"___KUV02_ACTIONS", &t.KUV02_ACTIONS},
        {"___KUV02_TEXLISTS", &t.KUV02_TEXLISTS},
    };
    LoadModule("kuv02models", StartupModules.Kuv02Models, b);
}

void LoadKuv03Models() {
    BoundTableSet& t = BoundTables;
    const Binding b[] = {
        {"___KUV03PAST00_OBJECTS", &t.KUV03PAST00_OBJECTS},
        {"___KUV03PAST01_OBJECTS", &t.KUV03PAST01_OBJECTS},
        {"___KUV03PAST02_OBJECTS", &t.KUV03PAST02_OBJECTS},
        {"___LANDTABLEPAST", &t.LANDTABLEPAST},
        {"___KUV03_OBJECTS", &t.KUV03_OBJECTS},
        {"___KUV03_MOTIONS", &t.KUV03_MOTIONS},
        {"___KUV03_ACTIONS", &t.KUV03_ACTIONS},
        {"___KUV03_TEXLISTS", &t.KUV03_TEXLISTS},
    };
    LoadModule("kuv03models", StartupModules.Kuv03Models, b);
}

void LoadBossNyru0Models() {
    BoundTableSet& t = BoundTables;
    const Binding b[] = {
        {"___BOSSNYRU0LAND_OBJECTS", &t.BOSSNYRU0LAND_OBJECTS},
        {"___BOSSNYRU0_ACTIONS", &t.BOSSNYRU0_ACTIONS},
        {"___BOSSNYRU0_OBJECTS", &t.BOSSNYRU0_OBJECTS},
        {"___BOSSNYRU0_TEXLISTS", &t.BOSSNYRU0_TEXLISTS},
        {"___LANDTABLEBOSSNYRU0", &t.LANDTABLEBOSSNYRU0},
    };
    LoadModule("bossnyru0models", StartupModules.BossNyru0Models, b);
}

void LoadAllModelModules() {
    LoadChrmodels();
    LoadKuv00Models();
    LoadKuv01models();
    LoadKuv01Cmodels();
    LoadKuv02Models();
    LoadKuv03Models();
    LoadBossNyru0Models();
}

void LoadModelModulesOnce() {
    if (ModulesLoaded) return;
    ModulesLoaded = true;
    ChangeDirectoryPath(GetProgramFolderStub());
    LoadAllModelModules();
}

void ReleaseModelModules() {
    IModule** slots[] = {&StartupModules.Chrmodels,      &StartupModules.Kuv00Models,
                         &StartupModules.Kuv01models,    &StartupModules.Kuv01Cmodels,
                         &StartupModules.Kuv02Models,    &StartupModules.Kuv03Models,
                         &StartupModules.BossNyru0Models};
    for (IModule** slot : slots) {
        if (*slot != nullptr) DestroyDataModule(*slot);
        *slot = nullptr;
    }
}
