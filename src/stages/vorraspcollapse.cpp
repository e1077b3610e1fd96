/*
 * Drops a deck piece by piece behind a moving front. One task steps through waiting, triggered and
 * sweeping, and its children, one for each breakable land entry, read that mode from their parent
 * to know when they may arm and fall. The front lives in VorraspState and is tested through
 * IsInCollapseArea. CollapseSetup has to undo the changes of an earlier run, because the collapse
 * edits the land table itself.
 */
#include "stages/vorraspcollapse.h"

#include "collision/landtable.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/playertables.h"
#include "stages/levelstate.h"
#include "stages/vorrasp.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kTriggerY = 100.0f;
constexpr float kFrontStartX = -1000.0f, kFrontStartY = -100.0f;
constexpr int32_t kScheduleAtTrigger = 360;
constexpr uint32_t kPieceDrawFlags = 0x17;
constexpr float kPieceDelaySpread = 120.0f;
constexpr int32_t kPieceTurn = 0x14;
constexpr float kPieceDrop = 0.9f, kPieceDrift = 0.5f;
constexpr float kPieceRadius = 1000.0f;

// A piece's land entry and its drop offset (in its scale).
LANDENTRY* PieceEntry(const TaskWork* w) {
    return static_cast<LANDENTRY*>(w->user1.p);
}

// Changes the attributes in the table itself, so the result lasts until the opposite call. A null
// table is ignored.
void SetSolid(LANDTABLE* t, uint32_t group, bool solid) {
    if (t == nullptr) return;
    for (int32_t i = 0; i < t->entryCount; ++i) {
        LANDENTRY& e = t->entries[i];
        if ((e.groupMask & group) == 0) continue;
        if (solid)
            e.attributes |= kLandSolid;
        else
            e.attributes &= ~kLandSolid;
    }
}

// A piece without a parent reads kCollapseSetUp, which matches neither mode it waits for, so it
// stays held.
uint8_t CollapseMode(const Task* piece) {
    if (piece->parent == nullptr) return kCollapseSetUp;
    return piece->parent->work->mode;
}

} // namespace

void CollapseSetup() {
    // Act 1's own table: on a restart the set-up runs before the table is current again, and the
    // supports a collapse left unsolid must hold under the start once more.
    SetSolid(LevelLandTables[kVorraspLevel * kLandTableActs + 1], kDeckHoldGroup, true);
    VorraspState.collapseFrontX = kVorraspNoFront;
    VorraspState.collapseFrontY = kVorraspNoFront;
}

int32_t IsInCollapseArea(float x, float y, float z) {
    if (GetGameState().act != 1) return 0;
    // Both coordinates must be reached. The front starts at (-1000, -100) and gains 4 on each, so
    // a point at x 0, y 200 is passed in y after 75 steps but counts only after 250, when x gets
    // there too.
    return z >= 0.0f && x <= VorraspState.collapseFrontX && y <= VorraspState.collapseFrontY ? 1 : 0;
}

void CollapseStart() {
    SetSolid(GetCurrentLandTable(), kDeckHoldGroup, false);
    LandGroupMask &= ~kDeckPieceGroup;
}

void DeckCollapseTask(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kCollapseSetUp: {
        w->mode = kCollapseWaiting;
        if (LANDTABLE* t = GetCurrentLandTable())
            for (int32_t i = 0; i < t->entryCount; ++i) {
                if ((t->entries[i].groupMask & kDeckPieceGroup) == 0) continue;
                Task* piece = CreateChildTask(kTaskFlagTaskWork, FallingDeckExec, task);
                if (piece == nullptr) continue;
                piece->work->subMode = static_cast<uint8_t>(i);
                // Points into the level's table rather than at a copy, so the entries must stay in
                // place as long as the pieces exist.
                piece->work->user1.p = &t->entries[i];
                piece->work->value = 0;
                piece->display = FallingDeckDisplay;
            }
        LandGroupMask = kDeckPieceGroup;
        break;
    }
    case kCollapseWaiting: {
        const TaskWork* p = PlayerTaskWorks[0];
        if (p != nullptr && p->position.z < 0.0f && p->position.y > kTriggerY) {
            // Hands the drawing over within one tick: this clears the pieces' group bit, and
            // RunChildTasks below then arms the pieces, the first mode in which FallingDeckDisplay
            // draws them.
            CollapseStart();
            w->mode = kCollapseTriggered;
            VorraspState.collapseFrontY = kFrontStartY;
            VorraspState.collapseFrontX = kFrontStartX;
            w->userWord = kCollapseWait;
            VorraspState.scheduleClock = kScheduleAtTrigger;
        }
        break;
    }
    case kCollapseTriggered:
        // The count of 120 runs down to 0 first and the mode changes on the tick after, the 121st.
        // The front takes its first step one tick later still.
        if (w->userWord == 0)
            w->mode = kCollapseSweeping;
        else
            --w->userWord;
        break;
    case kCollapseSweeping:
        VorraspState.collapseFrontX += kCollapseFrontStep;
        VorraspState.collapseFrontY += kCollapseFrontStep;
        break;
    default:
        break;
    }
    RunChildTasks(task);
}

void FallingDeckExec(Task* task) {
    TaskWork* w = task->work;
    LANDENTRY* e = PieceEntry(w);
    if (e == nullptr || e->object == nullptr) return;
    switch (w->mode) {
    case kPieceSetUp:
        w->position = e->centre;
        w->scale = {0.0f, 0.0f, 0.0f};
        e->object->flags = kPieceDrawFlags;
        w->mode = kPieceHeld;
        break;
    case kPieceHeld:
        if (CollapseMode(task) == kCollapseTriggered) w->mode = kPieceArmed;
        break;
    case kPieceArmed:
        // The mode is tested as well because the front is already placed at the trigger, so the
        // area test alone could let pieces go during the wait.
        if (CollapseMode(task) == kCollapseSweeping &&
            IsInCollapseArea(w->position.x, w->position.y, w->position.z) != 0) {
            w->mode = kPieceDelayed;
            // A unit value of 0.5 gives 1 + 60 = 61. Each piece draws its own, which breaks up the
            // straight edge of the front.
            w->userWord = static_cast<int16_t>(1 + std::lround(kPieceDelaySpread * StageRandomUnit()));
        }
        break;
    case kPieceDelayed:
        if (w->userWord == 0)
            w->mode = PieceFalling;
        else
            --w->userWord;
        break;
    case PieceFalling:
        // The speeds are constant: after 100 ticks a piece is 90 lower and 50 further along x, and
        // has turned 2000 of 65536 units, about 11 degrees.
        w->angle.z += kPieceTurn;
        w->scale.y -= kPieceDrop;
        w->scale.x += kPieceDrift;
        break;
    default:
        break;
    }
}

void FallingDeckDisplay(Task* task) {
    const TaskWork* w = task->work;
    const LANDENTRY* e = PieceEntry(w);
    if (DrawsSkipped() || w->mode < kPieceArmed || e == nullptr || e->object == nullptr) return;
    if (IsSphereVisible(&w->position, kPieceRadius) == 0) return;
    if (LANDTABLE* t = GetCurrentLandTable()) SetTexList(t->texList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x + w->scale.x, w->position.y + w->scale.y, w->position.z + w->scale.z);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    const MODEL* m = e->object->model;
    // Shifts the model's centre to the origin before the turns take effect, so the piece tilts
    // about its middle instead of its model origin.
    if (m != nullptr) hxTranslate(nullptr, -m->centre.x, -m->centre.y, -m->centre.z);
    DrawObjectClip(e->object, 1.0f);
    hxPopMatrix1();
}
