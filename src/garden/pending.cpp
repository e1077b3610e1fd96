// Temporary bodies for garden calls whose module is not built yet.
#include "collision/landtable.h"
#include "content/gardenlands.h"
#include "garden/debugpages.h"
#include "garden/gardendata.h"
#include "garden/gardenflags.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/palettes.h"
#include "garden/places.h"
#include "garden/population.h"
#include "garden/trees.h"
#include "task.h"

#include <cstring>

namespace {

uint32_t g_gardenFlags = 0;
uint8_t g_raceState[kRaceStateBlockSize];
uint8_t* g_heldPomi = nullptr;

// A garden place's stage task: our flat garden land is installed in its first frame.
void GardenPlaceExec(Task* task) {
    if (task->work->mode != 0) return;
    task->work->mode = 1;
    LANDTABLE* land = GardenLand(al_getstage());
    if (land != nullptr) SetCurrentLandTable(land);
}

void GardenPlaceProlog() {
    CreateTask(TaskFlagTaskWork, 1, GardenPlaceExec);
    al_initstagecommon();
}

void PlaceEpilog() {}

} // namespace

void PomiStgRaceProlog() {}
void PomiStgRaceEpilog() {
    PlaceEpilog();
}
void PomiStgEntranceProlog() {}
void PomiStgEntranceEpilog() {
    PlaceEpilog();
}
void PomiStgOdekakeProlog() {}
void PomiStgOdekakeEpilog() {
    PlaceEpilog();
}
void PomiStgGarden00QMProlog() {
    GardenPlaceProlog();
}
void PomiStgGarden00QMEpilog() {
    PlaceEpilog();
}
void PomiStgGarden01FKProlog() {
    GardenPlaceProlog();
}
void PomiStgGarden01FKEpilog() {
    PlaceEpilog();
}
void PomiStgGarden02JDProlog() {
    GardenPlaceProlog();
}
void PomiStgGarden02JDEpilog() {
    PlaceEpilog();
}
void PomiStgBlackmarketProlog() {}
void PomiStgBlackmarketEpilog() {
    PlaceEpilog();
}

void al_randomgenes(uint8_t* genes) {
    std::memset(genes, 0, 164);
}
void al_randomeggtraits(uint8_t* genes) {
    al_randomgenes(genes);
}
void al_lifetickround() {}
void al_loadpalettes() {}
void al_storetrees() {}
void al_recordallobjects() {}
void al_clearcarrieditem() {}
void al_clearheldpomi() {
    g_heldPomi = nullptr;
}
void al_handoverheld() {}
uint8_t* al_newheldegg(int32_t) {
    return nullptr;
}
uint32_t al_setgardenflag(int32_t n) {
    g_gardenFlags |= 1u << (n & 31);
    return g_gardenFlags;
}
uint8_t* al_getracestate() {
    return g_raceState;
}
void al_loadracestate() {
    std::memset(g_raceState, 0, sizeof g_raceState);
    std::memcpy(g_raceState, al_getracestateblock(), kRaceStateSize);
}
void al_initdebugpages() {}
