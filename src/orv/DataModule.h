// Data modules: objects that hand out the game's linked tables (model trees, motions, land tables, texture
// lists) by export name. Start-up creates the seven field, character and boss modules once and binds every
// export into BoundTables; the garden creates and destroys its time-of-day modules itself.
// Factory names match without regard to case; export names match exactly (same length, same bytes).
#pragma once
#include <cstdint>
#include <string>

// Abstract data module: Lookup returns the address of the named table, or null when the module does not
// export that name.
class IModule {
  public:
    virtual ~IModule() = default;
    virtual void* Lookup(const std::string& name) = 0;
};

// Creates the module whose factory name equals `name` ignoring case ("chrmodels", "kuv00models",
// "kuv01models", "kuv01Cmodels", "kuv02models", "kuv03models", "bossnyru0models",
// "PomiStgGarden02JD_Daytime", "PomiStgGarden02JD_Evening", "PomiStgGarden02JD_Night"); null otherwise.
// Each module hands out the built-in content (content/modules.h) under its exports' names.
IModule* CreateDataModule(const std::string& name);

// The built-in modules, whatever maker is installed.
IModule* CreateBuiltInDataModule(const std::string& name);

// Replaces module creation (tests make a module that lacks an export); null restores the built-in modules.
using DataModuleMaker = IModule* (*)(const std::string& name);
void SetDataModuleMaker(DataModuleMaker maker);

// Deletes the module; false for null. The caller's pointer is not touched.
bool DestroyDataModule(IModule* module);

// The module's table for `exportName`; null for a null module, a null name or an unknown export.
void* ModuleGetTable(IModule* module, const char* exportName);

// The fortress field's clip routines handed out as "SetClip_FK00", "SetClip_FK01" and "SetClip_FK31".
using ClipRoutine = void (*)(int32_t clipLevel);

// Every export bound at start-up, named after the export without its leading underscores. Null until the
// module's loader has run, and null for a module that could not be created. The game reads tables here.
struct BoundTableSet {
    // Characters.
    void *LIRRA_ACTIONS, *LIRRA_MODELS, *LIRRA_MOTIONS, *LIRRA_OBJECTS;
    void *DUNMO_ACTIONS, *DUNMO_MODELS, *DUNMO_MOTIONS, *DUNMO_OBJECTS, *DUNMO_POINTS;
    void *Q408_ACTIONS, *Q408_MATERIALS, *Q408_MOTIONS, *Q408_OBJECTS;
    void *BRUDO_ACTIONS, *BRUDO_MODELS, *BRUDO_MOTIONS, *BRUDO_OBJECTS;
    void *KIPO_ACTIONS, *KIPO_MODELS, *KIPO_MOTIONS, *KIPO_OBJECTS;
    void *TORVO_ACTIONS, *TORVO_MODELS, *TORVO_MOTIONS, *TORVO_OBJECTS;
    // Hub field 0, the city.
    void *KUV00QM00_OBJECTS, *KUV00QM01_OBJECTS, *KUV00QM02_OBJECTS, *KUV00QM03_OBJECTS, *KUV00QM04_OBJECTS,
        *KUV00QM05_OBJECTS, *KUV00_TEXLISTS, *LANDTABLEQM, *MODEL_QM_PEOPLE_MOTIONS, *MODEL_QM_PEOPLE_OBJECTS;
    // Hub field 1, the flying fortress.
    ClipRoutine SetClip_FK00, SetClip_FK01;
    void *KUV01FK00_OBJECTS, *KUV01FK01_OBJECTS, *KUV01FK02_OBJECTS, *KUV01FK03_OBJECTS, *KUV01FK04_OBJECTS,
        *KUV01FK05_OBJECTS, *KUV01_ACTIONS, *KUV01_CACTIONS, *KUV01_MODELS, *KUV01_MOTIONS, *KUV01_OBJECTS,
        *KUV01_POINTS, *KUV01_TEXLISTS, *LANDTABLEFK;
    // The fortress's second layout.
    ClipRoutine SetClip_FK31;
    void *KUV01C_ACTIONS, *KUV01C_CACTIONS, *KUV01C_MODELS, *KUV01C_MOTIONS, *KUV01C_OBJECTS,
        *KUV01C_TEXLISTS, *KUV01FK30_OBJECTS, *KUV01FK31_OBJECTS, *KUV01FK32_OBJECTS, *KUV01FK33_OBJECTS,
        *KUV01FK34_OBJECTS, *KUV01FK35_OBJECTS, *LANDTABLEFK_C;
    // Hub field 2, the jungle.
    void *KUV02JD00_OBJECTS, *KUV02JD01_OBJECTS, *KUV02JD02_OBJECTS, *KUV02JD03_OBJECTS, *LANDTABLEJD,
        *KUV02_OBJECTS, *KUV02_MOTIONS, *KUV02_MODELS, *KUV02_ACTIONS, *KUV02_TEXLISTS;
    // The past field.
    void *KUV03PAST00_OBJECTS, *KUV03PAST01_OBJECTS, *KUV03PAST02_OBJECTS, *LANDTABLEPAST, *KUV03_OBJECTS,
        *KUV03_MOTIONS, *KUV03_ACTIONS, *KUV03_TEXLISTS;
    // First water-creature battle.
    void *BOSSNYRU0LAND_OBJECTS, *BOSSNYRU0_ACTIONS, *BOSSNYRU0_OBJECTS, *BOSSNYRU0_TEXLISTS,
        *LANDTABLEBOSSNYRU0;
};
extern BoundTableSet BoundTables;

// The start-up module pointers, in loader order; null until loaded or when creation failed.
struct StartupModuleSet {
    IModule *Chrmodels, *Kuv00Models, *Kuv01models, *Kuv01Cmodels, *Kuv02Models, *Kuv03Models,
        *BossNyru0Models;
};
extern StartupModuleSet StartupModules;

// The seven start-up loaders: create the class's module and bind each of its exports.
void LoadChrmodels();
void LoadKuv00Models();
void LoadKuv01models();
void LoadKuv01Cmodels();
void LoadKuv02Models();
void LoadKuv03Models();
void LoadBossNyru0Models();

// The seven loaders in the order above.
void LoadAllModelModules();

// Once per process (later calls return at once, also nested ones): makes the program's folder the
// working directory and runs LoadAllModelModules. Called by the start-up before any bound table is read.
void LoadModelModulesOnce();

// LoadModelModulesOnce, then the start-up module table.
StartupModuleSet* GetLoadedModuleTable();

// After loading: the factory name of the first start-up module that could not be made, else the name of
// the first export it lacks, else null. Start-up stops with this name rather than fill tables from nulls.
const char* FindMissingModuleExport();

// The data-module registry: a stateless object made on first use through which the start-up modules are
// released. Start-up deletes it at exit, before ReleaseModelModules runs, which makes it again.
class DataModuleRegistry {
  public:
    // Destroys the module when there is one and clears the slot.
    void Release(IModule*& module);
};
DataModuleRegistry* GetDataModuleRegistry();
bool DataModuleRegistryExists();
void DeleteDataModuleRegistry();

// Destroys the start-up modules through the registry (the bound tables stay valid: the content is linked
// data). Run at exit.
void ReleaseModelModules();
