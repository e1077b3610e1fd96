/*
 * Cycles a neon sign through flip-book pictures by swapping the texture points of a model that all
 * such signs share. Load adds a user to the shifted copies and the destructor drops it, unless the
 * heap refused them. Exec draws the current picture and then advances it, and the display puts the
 * points back after each draw.
 */
#include "stages/lumbrioneon.h"

#include "content/lumbrio.h"
#include "content/lumbriomech.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "setmanager.h"
#include "stages/lumbriokit.h"
#include "stages/lumbrioshared.h"
#include "task.h"

namespace {

constexpr float kRange = 360010.0f;
constexpr int32_t kEntries = kNeonSets * kNeonPictures;

} // namespace

void LoadNeon(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    TaskWork* w = task->work;
    w->userWord = 0;
    w->subMode = 0;
    if (!CreateUvFrames(GetLumbrioMechArt().neonFrames, kEntries)) w->flags |= kNoFlipBook;
    task->exec = NeonExec;
    task->display = NeonDisplay;
    task->destructor = NeonDestroy;
}

void NeonDestroy(Task* task) {
    if ((task->work->flags & kNoFlipBook) == 0) ReleaseUvFrames(GetLumbrioMechArt().neonFrames, kEntries);
}

void NeonExec(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    TaskWork* w = task->work;
    NeonDisplay(task);
    // The old counter value is tested, so a pitch of 4 lets 0 to 4 pass and moves on at 5, the
    // sixth frame.
    const int32_t picture =
        AdvanceUvPicture(w->subMode, &w->userWord, static_cast<int32_t>(w->scale.z), kNeonPictures);
    w->subMode = static_cast<uint8_t>((w->flags & kNoFlipBook) == 0 ? picture : 0);
}

void NeonDisplay(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const LumbrioMechArt& art = GetLumbrioMechArt();
    const int32_t p = w->subMode;
    // Picture 0 is the model itself and has no entries, so picture 1 starts at entry 0 and picture
    // 2 at entry kNeonSets.
    if (p > 0 && p <= kNeonPictures) ApplyUvFrame(&art.neonFrames[(p - 1) * kNeonSets], kNeonSets);
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(art.neon, 1.0f);
    hxPopMatrix1();
    RestoreUvFrame(art.neonFrames, kEntries);
}
