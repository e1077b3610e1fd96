// Temporary bodies for garden calls whose module is not built yet.
#include "collision/hitquery.h"
#include "collision/landtable.h"
#include "content/gardenlands.h"
#include "garden/debugpages.h"
#include "garden/gardenanimals.h"
#include "garden/gardendata.h"
#include "garden/gardendraw.h"
#include "garden/gardenflags.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/heldobjects.h"
#include "garden/places.h"
#include "garden/pomichoice.h"
#include "garden/pomireact.h"
#include "garden/pomitask.h"
#include "garden/population.h"
#include "lib3d/drawstate.h"
#include "lib3d/objectdraw.h"
#include "task.h"

#include <cmath>
#include <cstring>

namespace {

uint32_t g_gardenFlags = 0;
uint8_t g_raceState[kRaceStateBlockSize];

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
    al_loadanimaltextures();
    al_placegardenobjects();
    al_placegardenpomi();
    al_placecarriedpomi();
    al_placecarrieditem();
    al_createanimalreleasetask();
}

void PlaceEpilog() {}

void GardenPlaceEpilog() {
    al_releaseanimaltextures();
}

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
    GardenPlaceEpilog();
}
void PomiStgGarden01FKProlog() {
    GardenPlaceProlog();
}
void PomiStgGarden01FKEpilog() {
    GardenPlaceEpilog();
}
void PomiStgGarden02JDProlog() {
    GardenPlaceProlog();
}
void PomiStgGarden02JDEpilog() {
    GardenPlaceEpilog();
}
void PomiStgBlackmarketProlog() {}
void PomiStgBlackmarketEpilog() {
    PlaceEpilog();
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

// Sleeping, and a newborn's first routines: the next queued routine at once.
int32_t al_bhvsleep(Task* task) {
    return al_bhvidle(task);
}
int32_t al_bhvonce209(Task*) {
    return BhvNext;
}
int32_t al_bhvonce208(Task*) {
    return BhvNext;
}
int32_t al_bhvfallenhatch(Task*) {
    return BhvNext;
}

// Damping only: no surface lift yet.
void al_floatup(Task* task, float) {
    GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr || task->work == nullptr || task->work->position.y >= m->waterLevel) return;
    m->velocity.x *= 0.975f;
    m->velocity.y *= 0.93f;
    m->velocity.z *= 0.975f;
}
void al_drawmodelcolor(MODEL* model, int32_t) {
    if (model != nullptr) DrawModel(model);
}
// The held object moves 0.3 of the way to its holder's hold point.
int32_t al_followholder(Task* task) {
    GardenSlot* e = al_getslotentry(task);
    if (e == nullptr || (e->busy & 2) == 0 || e->partner == nullptr || e->partner->task == nullptr) return 0;
    VECTOR& p = task->work->position;
    const VECTOR& h = e->partner->holdPosition;
    p.x += (h.x - p.x) * 0.3f;
    p.y += (h.y - p.y) * 0.3f;
    p.z += (h.z - p.z) * 0.3f;
    return 1;
}
void al_addgroundmark(const VECTOR*, float) {}

// Idling on the spot: a fresh choice after 60 to 180 frames.
int32_t al_bhvidle(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return BhvContinue;
    if (w->bhv.mode == 0) {
        w->bhv.limit = 60 + static_cast<int32_t>(al_random() * 120.9999f);
        w->bhv.timer = 0;
        w->bhv.mode = 1;
    }
    if (GardenMoveWork* m = al_getmovework(task)) {
        m->velocity.x = 0.0f;
        m->velocity.z = 0.0f;
    }
    return ++w->bhv.timer >= w->bhv.limit ? BhvChoose : BhvContinue;
}
// The choice list chooses idling; a pending code is taken and idling starts.
void al_choosebehavior(Task* task) {
    al_setbehavior(task, al_bhvidle);
}
void al_choosebycode(Task* task) {
    al_clearchoice(task);
    al_setbehavior(task, al_bhvidle);
}
void al_nyrusparkle(Task*) {}

// The reaction tests: none fires yet.
int32_t al_checkwater(Task*) {
    return 0;
}
int32_t al_checkcall(Task*) {
    return 0;
}
int32_t al_checkhat(Task*) {
    return 0;
}
int32_t al_checkfruit(Task*) {
    return 0;
}
int32_t al_checkanimal(Task*) {
    return 0;
}
int32_t al_checkheld(Task*) {
    return 0;
}
int32_t al_checktouched(Task*) {
    return 0;
}
int32_t al_checkhit(Task*) {
    return 0;
}
void al_closestatuspanel(Task*) {}
