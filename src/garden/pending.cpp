// Temporary bodies for garden calls whose module is not built yet.
#include "collision/landtable.h"
#include "content/gardenlands.h"
#include "garden/debugpages.h"
#include "garden/eggs.h"
#include "garden/gardendata.h"
#include "garden/gardenflags.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/palettes.h"
#include "garden/places.h"
#include "garden/pomichoice.h"
#include "garden/pomiface.h"
#include "garden/pomiicon.h"
#include "garden/pomimodel.h"
#include "garden/pomimotion.h"
#include "garden/pomireact.h"
#include "garden/pomitask.h"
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

// The creature's model, motion, face and icon: nothing is built or drawn yet.
void al_buildmodel(Task*) {}
void al_applyparts(Task*) {}
void al_clearpartanims(Task*) {}
void al_drawpomi(Task* task) {
    if (PomiWork* w = al_getpomiwork(task)) w->flags &= ~PomiDrawn;
}
void al_initmotion(Task*) {}
void al_motionupdate(Task*) {}
void al_shapeupdate(Task*) {}
void al_setmotion(Task*, int32_t, int32_t) {}
void al_initface(Task*) {}
void al_facestep(Task*) {}
void al_reseteyes(Task*) {}
void al_resetmouth(Task*) {}
void al_iconinit(Task*) {}
void al_iconreset(Task*) {}
void al_iconmove(Task*) {}
void al_setemotionicon(Task*, int32_t, int32_t) {}
void al_clearemotionicon(Task*) {}
void al_queueicon(Task*) {}

// An egg record makes no task yet.
Task* al_createegg(Task*, PomiRecord*, int32_t, const VECTOR*, int32_t) {
    return nullptr;
}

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
