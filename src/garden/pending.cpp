// Temporary bodies for garden calls whose module is not built yet.
#include "collision/hitquery.h"
#include "collision/landtable.h"
#include "content/gardenlands.h"
#include "garden/gardenanimals.h"
#include "garden/gardendata.h"
#include "garden/gardendraw.h"
#include "garden/gardenflags.h"
#include "garden/gardenmove.h"
#include "garden/gardenplaces.h"
#include "garden/gardenprompt.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/heldobjects.h"
#include "garden/places.h"
#include "garden/pomichoice.h"
#include "garden/pomireact.h"
#include "garden/pomitask.h"
#include "garden/population.h"
#include "garden/racecamera.h"
#include "garden/racedisplay.h"
#include "garden/racerank.h"
#include "garden/racetoys.h"
#include "lib3d/drawstate.h"
#include "lib3d/objectdraw.h"
#include "task.h"

#include "collision/hitquery.h"
#include "garden/pomigeom.h"
#include "garden/pomiwishes.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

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

// Contact and stillness measures.
int32_t al_isstill(const Task* task) {
    const GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr) return 1;
    return m->velocity.x * m->velocity.x + m->velocity.z * m->velocity.z < 0.04f * 0.04f ? 1 : 0;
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

// The race as a contest, its screen, its camera and its course objects are not built yet: the board,
// clock and cheer stay as cleared, nobody finishes, the camera pose stays at 0 and the course has no toys.
void al_raceboardinit(PomiRaceBoard*) {}
void al_raceupdateplaces(PomiRaceWork*) {}
int32_t al_racegetlaneatplace(const uint8_t* order, int32_t place) {
    return order != nullptr && place >= 0 && place <= 7 ? order[place] : -1;
}
void al_raceaverageprogress(PomiRaceWork*) {}
void al_raceclockclear(PomiRaceClock*) {}
void al_raceclocktick(PomiRaceClock*) {}
void al_racecheerinit(PomiRaceCheer*) {}
int32_t al_racecheeropen(const PomiRaceCheer*) {
    return 0;
}
void al_racecheerstep(PomiRaceCheer*, PomiRaceWork*) {}
void al_racepacerule(PomiRaceWork*) {}
void al_racefinishstep(PomiRaceWork*) {}
void al_racelatefinishstep(PomiRaceWork*) {}
void al_raceawardmedal(PomiRaceWork*) {}
void al_raceprizeorjingle(PomiRaceWork*) {}
int32_t al_raceemblemstep(PomiRaceWork*) {
    return 0;
}
void al_racestartcelebration() {}
int32_t al_raceiscelebrating() {
    return 0;
}
void al_racedisplay(PomiRaceWork*) {}
void al_racecreatefade() {}
void al_racefadein(int32_t) {}
void al_racefadeout(int32_t) {}
void al_racecreatecrackers() {}
void al_racecreateconfetti() {}
int32_t al_racenoticeshowing() {
    return 0;
}
void al_racesetcameramode(PomiRaceWork*, int32_t) {}
void al_racecameracontrol(PomiRaceWork*) {}
void al_racecamstep(PomiRaceCamera*, PomiRaceWork*) {}
const PomiRaceCameraPose* al_racecamerapose() {
    static const PomiRaceCameraPose pose{};
    return &pose;
}
int32_t al_toycommand(Task*, Task*, int32_t, int32_t) {
    return 0;
}
int32_t al_getpoppedposition(VECTOR*, int32_t) {
    return 0;
}
int32_t al_gettoyposition(VECTOR*, int32_t) {
    return 0;
}
int32_t al_racerinzone(const CollisionInfo*) {
    return 0;
}
void al_createtoylottery(int32_t) {}
void al_racecoursesetup() {}
void al_racecourse0setup() {}
void al_racecourse4setup() {}
Task* al_racecreatelensflare(const VECTOR*) {
    return nullptr;
}
