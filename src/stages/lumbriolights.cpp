/*
 * Draws and sounds a flickering light of two kinds; the loader picks the kind and keeps it in
 * userByte, so both share one exec and one display. Exec draws first, then counts userWord down,
 * flips the mode at zero with a fresh random length, and asks for the buzz while the mode is lit.
 * The display swaps textures on art that lights of a kind share, so it puts them back before it
 * returns.
 */
#include "stages/lumbriolights.h"

#include "content/lumbrio.h"
#include "content/lumbriomech.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/placedobject.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/lumbriokit.h"
#include "stages/lumbrioshared.h"
#include "task.h"

#include <cmath>

namespace {

// A buzz light is lit (buzzing) or dark, each for a random time.
enum BuzzLightMode : uint8_t { kBuzzOff = 0, kBuzzOn = 1 };

constexpr float kRange = 360010.0f;
constexpr float kViewRadius[2] = {105.0f, 30.0f};
constexpr int32_t kBuzzSound = 275;
constexpr float kBuzzRange = 100.0f;

// Which light the task is: its display and exec are shared, the kind rides in userByte.
int32_t Kind(const Task* task) {
    return task->work->userByte != 0 ? 1 : 0;
}

void Load(Task* task, int32_t kind) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    TaskWork* w = task->work;
    // With the counter at 0 the first exec already changes state, so a new light goes dark at once
    // instead of buzzing.
    w->userWord = 0;
    w->mode = kBuzzOn;
    w->userByte = static_cast<uint8_t>(kind);
    SaveSwapTextures(GetLumbrioMechArt().buzzLightSwaps[kind], 2);
    task->exec = BuzzLightExec;
    task->display = BuzzLightDisplay;
    task->destructor = [](Task*) {};
}

} // namespace

void LoadBuzzLightG(Task* task) {
    Load(task, 0);
}

void LoadBuzzLightR(Task* task) {
    Load(task, 1);
}

void BuzzLightExec(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    TaskWork* w = task->work;
    BuzzLightDisplay(task);
    // The test uses the value before the decrement, so a random length of 5 lasts 6 execs; the -1
    // left at a switch is overwritten by the new length.
    const int16_t t = w->userWord--;
    if (t == 0) {
        if (w->mode == kBuzzOff) {
            w->mode = kBuzzOn;
            w->userWord = static_cast<int16_t>(std::fabs(StageRandomUnit() * w->scale.x));
        } else {
            w->mode = kBuzzOff;
            w->userWord = static_cast<int16_t>(std::fabs(StageRandomUnit() * w->scale.y));
        }
    }
    if (w->mode != kBuzzOff)
        PlaySE3DInRange(kBuzzSound, w, 1, 0, 3, w->position.x, w->position.y, w->position.z, kBuzzRange);
}

void BuzzLightDisplay(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const int32_t kind = Kind(task);
    if (IsSphereVisibleXYZ(w->position.x, w->position.y, w->position.z, kViewRadius[kind]) == 0) return;
    const LumbrioMechArt& art = GetLumbrioMechArt();
    TexSwapEntry* swaps = art.buzzLightSwaps[kind];
    // Entry 0 is the lit texture, entry 1 the dark one.
    ApplySwapTextures(&swaps[w->mode != kBuzzOff ? 0 : 1], 1);
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    RotateAnglesZXY(&w->angle);
    LateDrawObjectClip(art.buzzLights[kind], 4, 1.0f);
    hxPopMatrix1();
    RestoreSwapTextures(swaps, 2);
}
