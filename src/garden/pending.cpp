// Temporary bodies for garden calls whose module is not built yet.
#include "collision/landtable.h"
#include "content/gardenlands.h"
#include "garden/debugpages.h"
#include "garden/eggs.h"
#include "garden/gardendata.h"
#include "garden/gardenflags.h"
#include "garden/gardenmove.h"
#include "garden/gardenprompt.h"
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

#include "collision/hitquery.h"
#include "garden/pomigeom.h"
#include "garden/pomiwishes.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

namespace {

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
    al_createactionprompt();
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
void al_initdebugpages() {}

// The creature's model, motion, face and icon: nothing is built or drawn yet.
void al_buildmodel(Task*) {}
void al_applyparts(Task*) {}
void al_clearpartanims(Task*) {}
void al_drawpomi(Task* task) {
    if (PomiWork* w = al_getpomiwork(task)) w->flags &= ~PomiDrawn;
}
void al_shapeupdate(Task*) {}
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

// The reaction tests: none fires yet.
int32_t al_checkwater(Task*) {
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

// The motion control plays no model yet: a motion counts its frames and ends after a fixed while, and the
// posture follows the motion number.
namespace {
constexpr int32_t kStandInMotionFrames = 60;
struct MotionStandIn {
    int32_t motion = 0;
    int32_t frames = 0;
};
std::unordered_map<const Task*, MotionStandIn> g_motions;
} // namespace
void al_initmotion(Task* task) {
    g_motions[task] = MotionStandIn{};
}
void al_motionupdate(Task* task) {
    ++g_motions[task].frames;
}
void al_setmotion(Task* task, int32_t n, int32_t) {
    g_motions[task] = MotionStandIn{n, 0};
}
void al_setmotionlink(Task* task, int32_t n, int32_t link) {
    al_setmotion(task, n, link);
}
int32_t al_getposture(const Task* task) {
    const auto it = g_motions.find(task);
    if (it == g_motions.end()) return 0;
    switch (it->second.motion) {
    case 12:
    case 18:
    case 19:
    case 27:
    case 28:
    case 47:
    case 62:
    case 63:
    case 64:
    case 65:
    case 66:
    case 67:
    case 68:
    case 71:
        return 1;
    case 42:
    case 115:
        return 2;
    default:
        return 0;
    }
}
int32_t al_motionended(const Task* task) {
    const auto it = g_motions.find(task);
    return it != g_motions.end() && it->second.frames > 0 && it->second.frames % kStandInMotionFrames == 0
               ? 1
               : 0;
}
int32_t al_ismotionlooped(const Task* task) {
    const auto it = g_motions.find(task);
    return it != g_motions.end() && it->second.frames >= kStandInMotionFrames ? 1 : 0;
}
void al_setmotionspeed(Task*, float) {}
void al_seteyesfix(Task*, int32_t) {}
void al_setmouthfix(Task*, int32_t) {}

// Contact and stillness measures.
int32_t al_isstill(const Task* task) {
    const GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr) return 1;
    return m->velocity.x * m->velocity.x + m->velocity.z * m->velocity.z < 0.04f * 0.04f ? 1 : 0;
}
Task* al_findhit(Task* task, int32_t, int32_t key) {
    if (task == nullptr || task->work == nullptr) return nullptr;
    ResetHitIterator();
    return GetHitTaskByPartnerShapeKind(task->work, key);
}

// The wishes of the feelings, hunger and play score nothing yet; their routines are done at once.
void al_wantfood(Task*, float*) {}
void al_wantjoinmusic(Task*, float*) {}
void al_wantjoindance(Task*, float*) {}
void al_wantjoinsong(Task*, float*) {}
void al_wantdarksong(Task*, float*) {}
void al_wantplayobject0(Task*, float*) {}
void al_wantplayobject1(Task*, float*) {}
void al_wanttoy(Task*, float*) {}
void al_wantplay(Task*, float*) {}
void al_wantfear(Task*, float*) {}
void al_wantsorrow(Task*, float*) {}
void al_wantpain(Task*, float*) {}
void al_wantjoy(Task*, float*) {}
void al_wantanger(Task*, float*) {}
void al_wantplayer(Task*, float*) {}
int32_t al_bhvevolve(Task*) {
    return 1;
}
int32_t al_bhvendoflife(Task*) {
    return 1;
}
int32_t al_bhvcourted(Task*) {
    return 1;
}
int32_t al_bhvcourt(Task*) {
    return 1;
}
int32_t al_bhvgotocall(Task*) {
    return 1;
}

// Garden items are not made yet: an entry is always free and the made item is none.
int32_t al_findfreeitemslot(int32_t) {
    return 1;
}
Task* al_createitem(int32_t, const VECTOR*, int32_t, const VECTOR*) {
    return nullptr;
}
void al_scalevelocity(Task* task, float f) {
    GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr || (m->flags & MoveOnGround) == 0) return;
    m->velocity.x *= f;
    m->velocity.y *= f;
    m->velocity.z *= f;
}
int32_t al_headingof(float x, float z) {
    return static_cast<int32_t>(std::atan2(x, z) * 65536.0f / 6.283184f) & 0xFFFF;
}
// The race keeps no creature slots yet.
void al_clearcreatureslots() {}
