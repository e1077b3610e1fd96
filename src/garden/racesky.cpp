/*
 * Draws the race sky around the camera and looks after its textures. SkyStart notes the level and
 * act, SkyExec loads and then draws through SkyDisplay, and SkyDestroy releases the textures. The
 * texture list and g_sky are single shared objects, so the code serves one sky task at a time.
 */
#include "garden/racesky.h"

#include "collision/camera.h"
#include "content/raceprops.h"
#include "gamestate.h"
#include "garden/gardenstage.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/gameutil.h"
#include "objects/placedobject.h"
#include "render/texlist.h"
#include "task.h"

#include <cstdint>

namespace {

constexpr char kSkyArchive[] = "BG_AL_RACE02";
constexpr float kSkyDrop = 140.0f;
constexpr float kSkyScale = 2.0f;
constexpr uint32_t kLitFlag = 0x40;

enum : uint8_t { kSkyLoad = 0, kSkyShown = 1 };

struct Sky {
    uint8_t level;
    uint8_t act;
    uint8_t state;
    // Set only after a successful load, so it also tells SkyDestroy whether there is anything to
    // release.
    TEXLIST* list;
    const OBJECT* model;
};

Task* g_sky = nullptr;
TEXNAME g_skyTextures[kRaceSkyTextures];
TEXLIST g_skyList{g_skyTextures, kRaceSkyTextures};

void SkyExec(Task* task);

// Gives null for a task that is not running SkyExec, so motionWork is never read as the wrong
// type.
Sky* SkyOf(const Task* task) {
    return task != nullptr && task->exec == SkyExec ? reinterpret_cast<Sky*>(task->motionWork) : nullptr;
}

void SkyDisplay(Task* task) {
    const Sky* s = SkyOf(task);
    SuspendFog();
    if (s == nullptr || DrawsSkipped() || s->list == nullptr || s->model == nullptr ||
        CameraTaskWork == nullptr)
        return;
    if (al_getstage() != kGardenStageRace) return;
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(saved & ~kLitFlag);
    const VECTOR& at = CameraTaskWork->position;
    hxPushCurrentMatrix();
    // Following the camera keeps the sky at a constant distance. The drop comes before the scale
    // and is not doubled: a camera at height 200 puts the model at 60.
    hxTranslate(nullptr, at.x, at.y - kSkyDrop, at.z);
    hxScaleUniform(kSkyScale);
    SetTexList(s->list);
    DrawObject(s->model);
    hxPopMatrix1();
    hxSetControlFlags(saved);
}

void SkyExec(Task* task) {
    Sky* s = SkyOf(task);
    const GameStateWords& gs = GetGameState();
    if (s == nullptr) return;
    // The sky belongs to the level it started in; destroying the task leads to the texture
    // release.
    if (gs.level != s->level) {
        DestroyTask(task);
        return;
    }
    switch (s->state) {
    case kSkyLoad:
        if (gs.act != s->act) s->act = static_cast<uint8_t>(gs.act);
        // Textures already loaded are kept through an act change. After a failed load the state
        // still moves on, nothing is drawn, and the next try waits for another act change.
        if (s->list == nullptr && LoadPvm(kSkyArchive, &g_skyList) >= 0) s->list = &g_skyList;
        s->model = RaceSkyObject();
        s->state = kSkyShown;
        break;
    case kSkyShown:
        if (gs.act != s->act) {
            s->act = static_cast<uint8_t>(gs.act);
            s->state = kSkyLoad;
        }
        break;
    default:
        DestroyTask(task);
        return;
    }
    SkyDisplay(task);
}

void SkyDestroy(Task* task) {
    // Another task's pointer is left alone.
    if (g_sky == task) g_sky = nullptr;
    auto* s = reinterpret_cast<Sky*>(task->motionWork);
    if (s == nullptr || s->list == nullptr) return;
    ReleaseTexList(s->list);
    for (TEXNAME& t : g_skyTextures)
        t.texaddr = nullptr;
    s->list = nullptr;
}

void SkyStart(Task* task, void*) {
    auto* s = reinterpret_cast<Sky*>(task->motionWork);
    const GameStateWords& gs = GetGameState();
    s->level = static_cast<uint8_t>(gs.level);
    s->act = static_cast<uint8_t>(gs.act);
    s->state = kSkyLoad;
    g_sky = task;
    KeepTaskPointer(&g_sky);
}

} // namespace

// The display entry is null, so drawing happens only through SkyExec.
const TaskInfo kRaceSkyInfo = {sizeof(Sky), kTaskFlagTaskWork, SkyStart, SkyExec, nullptr, SkyDestroy};

void al_racebginit(Task* task) {
    SetupTaskFromInfo(task, &kRaceSkyInfo, nullptr);
}

// 0 means no sky or no model yet, 1 a model without textures, 2 both.
int32_t al_raceskystate() {
    const Sky* s = SkyOf(g_sky);
    if (s == nullptr || s->model == nullptr) return 0;
    return s->list != nullptr ? 2 : 1;
}
