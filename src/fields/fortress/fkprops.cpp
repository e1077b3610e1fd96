/*
 * Runs the fortress's decoration: props that stand still, props with a spinning part and a parked
 * biplane. Plain solid props go through StaticProp, which creates their collision shapes once and
 * then draws and registers them every frame. The deck chair and the biplane take a land object on
 * their first active frame instead. The drawing goes through DrawProp, which needs either an
 * object tree or a single model. The mode in the task's work tells set-up from running, and the
 * spinning props keep their angle in userWord.
 */
#include "fields/fortress/fkprops.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "fenwold/display.h"
#include "fields/fieldshape.h"
#include "fields/fortress/fkdata.h"
#include "fields/fortress/fkfield.h"
#include "fields/landdestructors.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/player.h"
#include "render/RenderStates.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <iterator>

namespace {

constexpr uint32_t kCollisionKind = 4;
// The props are solid: they push players (and other movers) out and are never pushed themselves.
constexpr int32_t kDepthLessEqual = 3;
constexpr int32_t kSpinStep = 512;
constexpr uint32_t kLandFlags = 0x40000001u;
constexpr float kBiplaneReach = 40.0f;
constexpr int32_t kSortedFlags = 0;
enum : uint8_t { kPropSetup = 0, kPropRunning = 1 };

const CollisionShape kBook[] = {SolidFieldShape(ShapeBox, {0.0f, 1.0f, 0.0f}, 2.5f, 1.0f, 2.5f)};
const CollisionShape kPalm[] = {SolidFieldShape(ShapeCapsule, {0.0f, 50.0f, 0.0f}, 1.0f, 50.0f)};
const CollisionShape kParasol[] = {
    SolidFieldShape(ShapeCylinder, {0.0f, 10.0f, 0.0f}, 2.0f, 10.0f, 0.0f, 0x2000),
    SolidFieldShape(ShapeSphere, {0.0f, 25.0f, 0.0f}, 13.0f, 0.0f, 0.0f, 0x2000)};
const CollisionShape kLamp[] = {SolidFieldShape(ShapeCapsule, {0.0f, 17.8f, 0.0f}, 7.0f, 17.8f),
                                SolidFieldShape(ShapeCylinder, {0.0f, 32.0f, 0.0f}, 14.35f, 2.0f),
                                SolidFieldShape(ShapeCylinder, {0.0f, 29.7f, 0.0f}, 20.5f, 1.25f)};
const CollisionShape kOrnament[] = {SolidFieldShape(ShapeCapsule, {0.0f, 14.0f, 0.0f}, 9.0f, 14.0f)};

// A prop's draw: its model (an object tree or a single model) at the position, turned by the heading
// and then by `spin` more about y.
void DrawProp(const TaskWork* w, OBJECT* object, MODEL* model, int32_t spin, bool sorted, bool lessEqual) {
    // The return comes before any state is changed, so each depth compare set below is also reset
    // at the end.
    if (DrawsSkipped() || (object == nullptr && model == nullptr)) return;
    SetLevelTexList();
    if (lessEqual) SetDepthCompare(kDepthLessEqual);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    const int32_t turn = w->angle.y + spin;
    if (turn != 0) hxRotateY(nullptr, turn);
    // The object tree takes precedence, and the model is used only when there is no tree. The
    // sorted flag has an effect on trees alone.
    if (object != nullptr) {
        if (sorted)
            DrawObjectSortedClip(object, kSortedFlags, 1.0f);
        else
            DrawObjectClip(object, 1.0f);
    } else {
        DrawModelClip(model, 1.0f);
    }
    hxPopMatrix1();
    if (lessEqual) ResetDepthCompare();
}

// The shared shape of a static prop: collision on the first frame, then range-out test, draw and
// collision every frame.
template <size_t N>
void StaticProp(Task* task, const CollisionShape (&shapes)[N], OBJECT* object, bool rangesOut,
                bool sorted = false, bool lessEqual = false) {
    // This test comes before set-up, so a prop that is out of range on its first frame creates no
    // collision. Props that pass false stay for good as far as this code goes.
    if (rangesOut && CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kPropSetup) {
        // The count comes from the array's own size through N, so adding a shape to a table needs
        // no change here.
        CreateCollision(task, shapes, static_cast<int32_t>(N), kCollisionKind);
        w->mode = kPropRunning;
    }
    DrawProp(w, object, nullptr, 0, sorted, lessEqual);
    RegisterCollision(w);
}

// Land-backed props: the land object in user0 from `land` on the first frame.
void TakeLand(Task* task, OBJECT* land) {
    // A missing model leaves user0 untouched, but the destructor is set either way. Callers must
    // come here only once, since each call adds another land object.
    TaskWork* w = task->work;
    if (land != nullptr) w->user0.p = FKAddLand(land, task, kLandFlags);
    task->destructor = FreeObjectLand;
}

} // namespace

void FKBookExec(Task* task) {
    // "O BOOK1" to "O BOOK3" share the exec: the list value picks the book.
    const int32_t book = static_cast<int32_t>(task->work->value % 3);
    // A list value of 5 leaves 2 and picks object 12; the three books, objects 10 to 12, share one
    // collision shape.
    StaticProp(task, kBook, FKObject(10 + book), true);
}

void FKPalmExec(Task* task) {
    StaticProp(task, kPalm, FKObject(45), true, true);
}

void FKParasolExec(Task* task) {
    StaticProp(task, kParasol, FKObject(13), true, false, true);
}

void FKLampExec(Task* task) {
    StaticProp(task, kLamp, FKObject(33), false, true);
}

// Two objects are involved: object 7 supplies the land and object 6 is what is drawn. No collision
// shape is created.
void FKDeckChairExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kPropSetup) {
        TakeLand(task, FKObject(7));
        w->mode = kPropRunning;
    }
    DrawProp(w, FKObject(6), nullptr, 0, false, true);
}

void FKOrnamentExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kPropSetup) {
        CreateCollision(task, kOrnament, static_cast<int32_t>(std::size(kOrnament)), kCollisionKind);
        w->mode = kPropRunning;
    }
    // The counter may wrap: 32256 + 512 is stored as -32768, and the cast to uint16_t at the draw
    // turns it back into 32768, so the angle runs on without a jump. It repeats after 65536 / 512
    // = 128 frames.
    w->userWord = static_cast<int16_t>(w->userWord + kSpinStep);
    // The first model stands still as the base, and only the second gets the spin on top of the
    // heading.
    DrawProp(w, nullptr, FKModel(3), 0, false, false);
    DrawProp(w, nullptr, FKModel(4), static_cast<uint16_t>(w->userWord), false, false);
    RegisterCollision(w);
}

// There is no set-up, land or collision here, so the mode is never looked at.
void FKPropellerExec(Task* task) {
    TaskWork* w = task->work;
    w->userWord = static_cast<int16_t>(w->userWord + kSpinStep);
    DrawProp(w, nullptr, FKModel(8), static_cast<uint16_t>(w->userWord), false, false);
}

void FKBiplaneExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    // Both conditions are checked every frame and before set-up, so a biplane that is gone from
    // the start never takes its land, and one already standing is no longer drawn once either
    // becomes true.
    if (FKGetStoryFlag(FKStoryFlag::kBiplaneGone) != 0 || FKFieldIsDown() != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kPropSetup) {
        TakeLand(task, FKObject(62));
        w->mode = kPropRunning;
    }
    if (IsPlayerInSphere(&w->position, kBiplaneReach) == 1)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    DrawProp(w, FKObject(61), nullptr, 0, false, false);
}
