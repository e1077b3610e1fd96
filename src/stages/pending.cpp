// Temporary bodies for action-stage calls whose modules are not built yet.
#include "stages/levelstate.h"

#include "collision/shadow.h"
#include "content/robotenemyart.h"
#include "fields/landdestructors.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "music.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

void ResetLevel9State() {}
void ResetLevel12State() {}
void ClearLevel9TableState() {}

namespace {
constexpr uint16_t kCharacterKipo = 2;
}

void DelayedBGMExec(Task* task) {
    TaskWork* w = task->work;
    if (--w->userWord >= 0) return;
    CreateBGMTask();
    if (GetGameState().character != kCharacterKipo) SetBGM(w->mode);
    DestroyTask(task);
}

namespace {

constexpr uint8_t kMarkerFollow = 0x1, kMarkerTilt = 0x2;
constexpr float kMarkerCatchUp = 0.25f;
constexpr float kMarkerRaise = 0.3f;

void GroundTargetMarkerDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || !IsSphereVisible(&w->position, 10.0f)) return;
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + kMarkerRaise, w->position.z);
    if (w->angle.z & 0xFFFF) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x & 0xFFFF) hxRotateX(nullptr, w->angle.x);
    LateDrawObject(GetAcLiftArt()->marker, kLatePlain);
    hxPopMatrix1();
    SetBlendMode(1, 6);
}

} // namespace

void GroundTargetMarkerExec(Task* task) {
    TaskWork* w = task->work;
    if (task->display == nullptr) {
        task->display = GroundTargetMarkerDisplay;
        return;
    }
    if (!(w->userByte & kMarkerFollow)) return;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    w->position.x += (p->position.x - w->position.x) * kMarkerCatchUp;
    w->position.z += (p->position.z - w->position.z) * kMarkerCatchUp;
    const PlayerWork* pw = GetPlayerWork(0);
    if (pw == nullptr || pw->ground.groundHeight == kNoGround) return;
    w->position.y = pw->ground.groundHeight;
    if (w->userByte & kMarkerTilt) {
        w->angle.x = pw->ground.angleX;
        w->angle.z = pw->ground.angleZ;
    }
}

void FreeLandAndModelCopy(Task* task) {
    TaskWork* w = task->work;
    if (w == nullptr) return;
    FreeObjectLand(task);
    GameFree(w->user1.p);
    w->user1.p = nullptr;
}

#include "setmanager.h"
#include "stages/yorrelscenery.h"

// Level 8's scenery, effect, rock, lid, icicle, door, ice-bar and bridge objects are not built yet: each
// leaves for the act.
void YorrelObjectNotBuilt(Task* task) {
    DeleteSetObject(task);
}
