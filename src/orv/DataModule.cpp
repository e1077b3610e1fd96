/*
 * Finds model tables and clip routines by export name and stores their addresses in BoundTables. A
 * StartupList row ties a factory name to a slot in StartupModules and to the fields its exports
 * fill. LoadModule creates the module through CreateDataModule, which asks an installed maker or
 * else searches Factories, then sends the export names through ModuleGetTable to the module's
 * Lookup. Loading must come before any use of the bound fields, and FindMissingModuleExport can
 * check the result. ReleaseModelModules deletes the modules and empties the slots but leaves the
 * bound addresses as they were.
 */
#include "orv/DataModule.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "render/pathops.h"

#include <cstring>
#include <strings.h>

BoundTableSet BoundTables{};
StartupModuleSet StartupModules{};

namespace {

// The fortress clip routines: each drops its land table's leading copies, once per run.
void DropLeadingOnce(bool& done, const char* module, int32_t act, int32_t leading) {
    // Without the flag a second SetClip_FK00 call would drop another 4 entries from act 0. It is
    // set before the lookup, so a missing table is not tried again.
    if (done) return;
    done = true;
    auto** acts = static_cast<LANDTABLE**>(GetModuleContent(module, "___LANDTABLEFK"));
    if (acts != nullptr) DropLeadingLandEntries(acts[act], leading);
}
void SetClipFK00(int32_t) {
    static bool done = false;
    DropLeadingOnce(done, "kuv01models", 0, 4);
}
void SetClipFK01(int32_t) {
    static bool done = false;
    DropLeadingOnce(done, "kuv01models", 1, 6);
}
void SetClipFK31(int32_t) {
    static bool done = false;
    DropLeadingOnce(done, "kuv01Cmodels", 1, 1);
}

// Lookup returns void* for tables and routines alike, so a routine travels as a plain address and
// LoadModule casts it back to ClipRoutine.
void* RoutineAddress(ClipRoutine r) {
    return reinterpret_cast<void*>(r);
}

struct RoutineExport {
    const char* name;
    ClipRoutine routine;
};

const RoutineExport Kuv01Routines[] = {{"SetClip_FK00", SetClipFK00}, {"SetClip_FK01", SetClipFK01}};
const RoutineExport Kuv01CRoutines[] = {{"SetClip_FK31", SetClipFK31}};

// A module hands out its routines, then the built-in content under its factory name.
void* Find(const char* module, const RoutineExport* routines, size_t count, const std::string& name) {
    // Routines are searched first, so a routine name hides content of the same name. The
    // comparison is case-sensitive, unlike the factory name search. With count 0 the null
    // `routines` is not read.
    for (size_t i = 0; i < count; ++i)
        if (name == routines[i].name) return RoutineAddress(routines[i].routine);
    return GetModuleContent(module, name);
}

// One class per factory name; `Factory` is the name its content is filed under.
template <const char* Factory> class ContentModule : public IModule {
  public:
    void* Lookup(const std::string& name) override { return Find(Factory, nullptr, 0, name); }
};
// Count is written by hand where the class is declared and must equal the routine array's length.
// A row beyond it would be missed, and its name would go on to the content lookup.
template <const char* Factory, const RoutineExport* Routines, size_t Count>
class RoutineModule : public IModule {
  public:
    void* Lookup(const std::string& name) override { return Find(Factory, Routines, Count, name); }
};

// These are named arrays because a string literal cannot be a template argument. The same names
// key the Factories search and the content lookup, so a change affects both.
constexpr char kChrmodels[] = "chrmodels";
constexpr char kKuv00[] = "kuv00models";
constexpr char kKuv01[] = "kuv01models";
constexpr char kKuv01C[] = "kuv01Cmodels";
constexpr char kKuv02[] = "kuv02models";
constexpr char kKuv03[] = "kuv03models";
constexpr char kBoss[] = "bossnyru0models";
constexpr char kGardenDay[] = "PomiStgGarden02JD_Daytime";
constexpr char kGardenEvening[] = "PomiStgGarden02JD_Evening";
constexpr char kGardenNight[] = "PomiStgGarden02JD_Night";

class Chrmodels final : public ContentModule<kChrmodels> {};
class Kuv00Models final : public ContentModule<kKuv00> {};
class Kuv01models final : public RoutineModule<kKuv01, Kuv01Routines, 2> {};
class Kuv01Cmodels final : public RoutineModule<kKuv01C, Kuv01CRoutines, 1> {};
class Kuv02Models final : public ContentModule<kKuv02> {};
class Kuv03Models final : public ContentModule<kKuv03> {};
class BossNyru0Models final : public ContentModule<kBoss> {};
class PomiStgGarden02JD_Daytime final : public ContentModule<kGardenDay> {};
class PomiStgGarden02JD_Evening final : public ContentModule<kGardenEvening> {};
class PomiStgGarden02JD_Night final : public ContentModule<kGardenNight> {};

template <class T> IModule* Make() {
    return new T();
}

struct Factory {
    const char* name;
    IModule* (*make)();
};

// The three PomiStgGarden02JD modules have no StartupList row, so the loaders below pass them by.
// CreateDataModule makes them on request, and the caller then owns the module.
const Factory Factories[] = {
    {kChrmodels, Make<Chrmodels>},
    {kKuv00, Make<Kuv00Models>},
    {kKuv01, Make<Kuv01models>},
    {kKuv01C, Make<Kuv01Cmodels>},
    {kKuv02, Make<Kuv02Models>},
    {kKuv03, Make<Kuv03Models>},
    {kBoss, Make<BossNyru0Models>},
    {kGardenDay, Make<PomiStgGarden02JD_Daytime>},
    {kGardenEvening, Make<PomiStgGarden02JD_Evening>},
    {kGardenNight, Make<PomiStgGarden02JD_Night>},
};

struct Binding {
    const char* exportName;
    void** target;
};

BoundTableSet& T = BoundTables;

// A row pairs an export with the field of the same name without the three leading underscores.
// Names are matched as strings at run time, so a misspelt one still compiles and is not found.
const Binding ChrBindings[] = {
    {"___LIRRA_ACTIONS", &T.LIRRA_ACTIONS},   {"___LIRRA_MODELS", &T.LIRRA_MODELS},
    {"___LIRRA_MOTIONS", &T.LIRRA_MOTIONS},   {"___LIRRA_OBJECTS", &T.LIRRA_OBJECTS},
    {"___DUNMO_ACTIONS", &T.DUNMO_ACTIONS},   {"___DUNMO_MODELS", &T.DUNMO_MODELS},
    {"___DUNMO_MOTIONS", &T.DUNMO_MOTIONS},   {"___DUNMO_OBJECTS", &T.DUNMO_OBJECTS},
    {"___DUNMO_POINTS", &T.DUNMO_POINTS},     {"___Q408_ACTIONS", &T.Q408_ACTIONS},
    {"___Q408_MATERIALS", &T.Q408_MATERIALS}, {"___Q408_MOTIONS", &T.Q408_MOTIONS},
    {"___Q408_OBJECTS", &T.Q408_OBJECTS},     {"___BRUDO_ACTIONS", &T.BRUDO_ACTIONS},
    {"___BRUDO_MODELS", &T.BRUDO_MODELS},     {"___BRUDO_MOTIONS", &T.BRUDO_MOTIONS},
    {"___BRUDO_OBJECTS", &T.BRUDO_OBJECTS},   {"___KIPO_ACTIONS", &T.KIPO_ACTIONS},
    {"___KIPO_MODELS", &T.KIPO_MODELS},       {"___KIPO_MOTIONS", &T.KIPO_MOTIONS},
    {"___KIPO_OBJECTS", &T.KIPO_OBJECTS},     {"___TORVO_ACTIONS", &T.TORVO_ACTIONS},
    {"___TORVO_MODELS", &T.TORVO_MODELS},     {"___TORVO_MOTIONS", &T.TORVO_MOTIONS},
    {"___TORVO_OBJECTS", &T.TORVO_OBJECTS},
};

const Binding Kuv00Bindings[] = {
    {"___KUV00QM00_OBJECTS", &T.KUV00QM00_OBJECTS},
    {"___KUV00QM01_OBJECTS", &T.KUV00QM01_OBJECTS},
    {"___KUV00QM02_OBJECTS", &T.KUV00QM02_OBJECTS},
    {"___KUV00QM03_OBJECTS", &T.KUV00QM03_OBJECTS},
    {"___KUV00QM04_OBJECTS", &T.KUV00QM04_OBJECTS},
    {"___KUV00QM05_OBJECTS", &T.KUV00QM05_OBJECTS},
    {"___KUV00_TEXLISTS", &T.KUV00_TEXLISTS},
    {"___LANDTABLEQM", &T.LANDTABLEQM},
    {"___MODEL_QM_PEOPLE_MOTIONS", &T.MODEL_QM_PEOPLE_MOTIONS},
    {"___MODEL_QM_PEOPLE_OBJECTS", &T.MODEL_QM_PEOPLE_OBJECTS},
};

const Binding Kuv01Bindings[] = {
    {"___KUV01FK00_OBJECTS", &T.KUV01FK00_OBJECTS}, {"___KUV01FK01_OBJECTS", &T.KUV01FK01_OBJECTS},
    {"___KUV01FK02_OBJECTS", &T.KUV01FK02_OBJECTS}, {"___KUV01FK03_OBJECTS", &T.KUV01FK03_OBJECTS},
    {"___KUV01FK04_OBJECTS", &T.KUV01FK04_OBJECTS}, {"___KUV01FK05_OBJECTS", &T.KUV01FK05_OBJECTS},
    {"___KUV01_ACTIONS", &T.KUV01_ACTIONS},         {"___KUV01_CACTIONS", &T.KUV01_CACTIONS},
    {"___KUV01_MODELS", &T.KUV01_MODELS},           {"___KUV01_MOTIONS", &T.KUV01_MOTIONS},
    {"___KUV01_OBJECTS", &T.KUV01_OBJECTS},         {"___KUV01_POINTS", &T.KUV01_POINTS},
    {"___KUV01_TEXLISTS", &T.KUV01_TEXLISTS},       {"___LANDTABLEFK", &T.LANDTABLEFK},
};

// Both this module and kuv01models export ___LANDTABLEFK. The fields differ, LANDTABLEFK_C here
// and LANDTABLEFK there, so neither load overwrites the other.
const Binding Kuv01CBindings[] = {
    {"___KUV01C_ACTIONS", &T.KUV01C_ACTIONS},       {"___KUV01C_CACTIONS", &T.KUV01C_CACTIONS},
    {"___KUV01C_MODELS", &T.KUV01C_MODELS},         {"___KUV01C_MOTIONS", &T.KUV01C_MOTIONS},
    {"___KUV01C_OBJECTS", &T.KUV01C_OBJECTS},       {"___KUV01C_TEXLISTS", &T.KUV01C_TEXLISTS},
    {"___KUV01FK30_OBJECTS", &T.KUV01FK30_OBJECTS}, {"___KUV01FK31_OBJECTS", &T.KUV01FK31_OBJECTS},
    {"___KUV01FK32_OBJECTS", &T.KUV01FK32_OBJECTS}, {"___KUV01FK33_OBJECTS", &T.KUV01FK33_OBJECTS},
    {"___KUV01FK34_OBJECTS", &T.KUV01FK34_OBJECTS}, {"___KUV01FK35_OBJECTS", &T.KUV01FK35_OBJECTS},
    {"___LANDTABLEFK", &T.LANDTABLEFK_C},
};

const Binding Kuv02Bindings[] = {
    {"___KUV02JD00_OBJECTS", &T.KUV02JD00_OBJECTS},
    {"___KUV02JD01_OBJECTS", &T.KUV02JD01_OBJECTS},
    {"___KUV02JD02_OBJECTS", &T.KUV02JD02_OBJECTS},
    {"___KUV02JD03_OBJECTS", &T.KUV02JD03_OBJECTS},
    {"___LANDTABLEJD", &T.LANDTABLEJD},
    {"___KUV02_OBJECTS", &T.KUV02_OBJECTS},
    {"___KUV02_MOTIONS", &T.KUV02_MOTIONS},
    {"___KUV02_MODELS", &T.KUV02_MODELS},
    {"___KUV02_ACTIONS", &T.KUV02_ACTIONS},
    {"___KUV02_TEXLISTS", &T.KUV02_TEXLISTS},
};

const Binding Kuv03Bindings[] = {
    {"___KUV03PAST00_OBJECTS", &T.KUV03PAST00_OBJECTS},
    {"___KUV03PAST01_OBJECTS", &T.KUV03PAST01_OBJECTS},
    {"___KUV03PAST02_OBJECTS", &T.KUV03PAST02_OBJECTS},
    {"___LANDTABLEPAST", &T.LANDTABLEPAST},
    {"___KUV03_OBJECTS", &T.KUV03_OBJECTS},
    {"___KUV03_MOTIONS", &T.KUV03_MOTIONS},
    {"___KUV03_ACTIONS", &T.KUV03_ACTIONS},
    {"___KUV03_TEXLISTS", &T.KUV03_TEXLISTS},
};

const Binding BossBindings[] = {
    {"___BOSSNYRU0LAND_OBJECTS", &T.BOSSNYRU0LAND_OBJECTS}, {"___BOSSNYRU0_ACTIONS", &T.BOSSNYRU0_ACTIONS},
    {"___BOSSNYRU0_OBJECTS", &T.BOSSNYRU0_OBJECTS},         {"___BOSSNYRU0_TEXLISTS", &T.BOSSNYRU0_TEXLISTS},
    {"___LANDTABLEBOSSNYRU0", &T.LANDTABLEBOSSNYRU0},
};

// Kept apart from Binding because these targets are function pointers, and the address of a
// ClipRoutine field is not a void**.
struct ClipBinding {
    const char* exportName;
    ClipRoutine* target;
};
const ClipBinding Kuv01Clips[] = {{"SetClip_FK00", &T.SetClip_FK00}, {"SetClip_FK01", &T.SetClip_FK01}};
const ClipBinding Kuv01CClips[] = {{"SetClip_FK31", &T.SetClip_FK31}};

struct StartupModule {
    const char* factory;
    IModule** slot;
    const Binding* bindings;
    size_t count;
    const ClipBinding* clips;
    size_t clipCount;
};

// N is deduced from the array, so added rows are counted without further edits. With the overload
// below, Kuv01Bindings and Kuv01Clips give count 14 and clipCount 2.
template <size_t N> StartupModule Entry(const char* factory, IModule** slot, const Binding (&b)[N]) {
    return StartupModule{factory, slot, b, N, nullptr, 0};
}
template <size_t N, size_t M>
StartupModule Entry(const char* factory, IModule** slot, const Binding (&b)[N], const ClipBinding (&c)[M]) {
    return StartupModule{factory, slot, b, N, c, M};
}

// The start-up modules in loader order.
const StartupModule StartupList[] = {
    Entry(kChrmodels, &StartupModules.Chrmodels, ChrBindings),
    Entry(kKuv00, &StartupModules.Kuv00Models, Kuv00Bindings),
    Entry(kKuv01, &StartupModules.Kuv01models, Kuv01Bindings, Kuv01Clips),
    Entry(kKuv01C, &StartupModules.Kuv01Cmodels, Kuv01CBindings, Kuv01CClips),
    Entry(kKuv02, &StartupModules.Kuv02Models, Kuv02Bindings),
    Entry(kKuv03, &StartupModules.Kuv03Models, Kuv03Bindings),
    Entry(kBoss, &StartupModules.BossNyru0Models, BossBindings),
};

// Creates the module and binds each of its exports; binds nothing when the module cannot be created.
void LoadModule(const StartupModule& m) {
    *m.slot = CreateDataModule(m.factory);
    // The slot is already null here, while the module's BoundTables fields keep whatever they held
    // before.
    if (*m.slot == nullptr) return;
    // A lookup that gives null is stored like any other, and loading goes on;
    // FindMissingModuleExport reports it later.
    for (size_t i = 0; i < m.count; ++i)
        *m.bindings[i].target = ModuleGetTable(*m.slot, m.bindings[i].exportName);
    for (size_t i = 0; i < m.clipCount; ++i)
        *m.clips[i].target = reinterpret_cast<ClipRoutine>(ModuleGetTable(*m.slot, m.clips[i].exportName));
}

bool g_modulesLoaded = false;
DataModuleMaker MakerOverride = nullptr;
DataModuleRegistry* Registry = nullptr;

} // namespace

// An installed maker replaces the built-in search completely, and its null is returned as it is.
// It can call CreateBuiltInDataModule itself for names it does not handle.
IModule* CreateDataModule(const std::string& name) {
    if (MakerOverride != nullptr) return MakerOverride(name);
    return CreateBuiltInDataModule(name);
}

IModule* CreateBuiltInDataModule(const std::string& name) {
    for (const Factory& f : Factories) {
        // Case is ignored, but strcasecmp stops at a zero byte. The size test rejects "chrmodels"
        // followed by a zero byte and an x, which has size 11 against 9.
        if (::strcasecmp(name.c_str(), f.name) == 0 && name.size() == std::strlen(f.name)) return f.make();
    }
    return nullptr;
}

void SetDataModuleMaker(DataModuleMaker maker) {
    MakerOverride = maker;
}

// The caller's own pointer still holds the old address afterwards; DataModuleRegistry::Release is
// the way to delete and clear together.
bool DestroyDataModule(IModule* module) {
    if (module == nullptr) return false;
    delete module;
    return true;
}

void* ModuleGetTable(IModule* module, const char* exportName) {
    if (module == nullptr || exportName == nullptr) return nullptr;
    return module->Lookup(std::string(exportName));
}

// This loader and those after it pick their StartupList row by position, so reordering the list
// means changing these indexes.
void LoadChrmodels() {
    LoadModule(StartupList[0]);
}
void LoadKuv00Models() {
    LoadModule(StartupList[1]);
}
void LoadKuv01models() {
    LoadModule(StartupList[2]);
}
void LoadKuv01Cmodels() {
    LoadModule(StartupList[3]);
}
void LoadKuv02Models() {
    LoadModule(StartupList[4]);
}
void LoadKuv03Models() {
    LoadModule(StartupList[5]);
}
void LoadBossNyru0Models() {
    LoadModule(StartupList[6]);
}

// Each load overwrites its slot without deleting the module there, so run ReleaseModelModules
// before loading a second time.
void LoadAllModelModules() {
    for (const StartupModule& m : StartupList)
        LoadModule(m);
}

void LoadModelModulesOnce() {
    if (g_modulesLoaded) return;
    // Set before the work, so a nested call returns at once and an incomplete load is not
    // repeated. ReleaseModelModules leaves it set; loading again after a release needs
    // LoadAllModelModules or the single loaders.
    g_modulesLoaded = true;
    ChangeDirectoryPath(GetProgramFolderStub());
    LoadAllModelModules();
}

StartupModuleSet* GetLoadedModuleTable() {
    LoadModelModulesOnce();
    return &StartupModules;
}

// Goes through the modules in list order and returns the first gap: the factory name for an empty
// slot, else the export name. Before any load it returns "chrmodels"; null means everything is
// bound.
const char* FindMissingModuleExport() {
    for (const StartupModule& m : StartupList) {
        if (*m.slot == nullptr) return m.factory;
        for (size_t i = 0; i < m.count; ++i)
            if (*m.bindings[i].target == nullptr) return m.bindings[i].exportName;
        for (size_t i = 0; i < m.clipCount; ++i)
            if (*m.clips[i].target == nullptr) return m.clips[i].exportName;
    }
    return nullptr;
}

// The slot comes by reference so that it ends up null; releasing the same slot twice therefore
// does nothing more.
void DataModuleRegistry::Release(IModule*& module) {
    if (module != nullptr) DestroyDataModule(module);
    module = nullptr;
}

DataModuleRegistry* GetDataModuleRegistry() {
    if (Registry == nullptr) Registry = new DataModuleRegistry();
    return Registry;
}

bool DataModuleRegistryExists() {
    return Registry != nullptr;
}

void DeleteDataModuleRegistry() {
    delete Registry;
    Registry = nullptr;
}

// Null slots are accepted, so this works after a partial load. It creates the registry when there
// is none, so DeleteDataModuleRegistry belongs after it.
void ReleaseModelModules() {
    DataModuleRegistry* registry = GetDataModuleRegistry();
    for (const StartupModule& m : StartupList)
        registry->Release(*m.slot);
}
