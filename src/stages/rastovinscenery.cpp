/*
 * Sets up the street scenery of level 4 by pairing a model from the street art with collision
 * shapes and an exec. Most loaders go through Load or LoadHit, which leave the model in user0 and
 * pass the task to a shared init function. The plants and kanban go through OwnLoader, and the
 * news and post boxes through their own loaders, all of which install execs defined here that test
 * the range before they draw. Some of these loaders also serve as member functions for the rows in
 * rastovinrows.cpp.
 */
#include "stages/rastovinscenery.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/scenery.h"
#include "content/rastovin.h"
#include "content/rastovinstreet.h"
#include "fenwold/display.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "setmanager.h"
#include "stages/rastovin.h"
#include "stages/rastovinstreetkit.h"
#include "task.h"

namespace {

constexpr uint32_t kSceneryKind = 4;
constexpr uint16_t kFlag8000 = 0x8000, kFlag4000 = 0x4000;
constexpr int32_t kDepthLessEqual = 3, kDepthLess = 1;

// How many of a, b and c count depends on the form: the callers give a sphere one size, a capsule
// or cylinder two and a box three, and the rest stay 0.
CollisionShape Shape(uint8_t form, VECTOR at, float a, float b = 0.0f, float c = 0.0f) {
    return CollisionShape{0, form, 0x77, 0x00, 0, at, a, b, c, 0.0f, {0, 0, 0}};
}

// The collision of a piece of scenery; radius 0 leaves the computed broad-phase radius.
void MakeCollision(Task* task, const CollisionShape* shapes, int32_t n, float radius) {
    // On failure the work has no new collision to set a radius on, so the piece goes on without
    // one.
    if (CreateCollision(task, shapes, n, kSceneryKind) == 0) return;
    if (radius > 0.0f) SetCollisionRadius(task->work->collision, radius);
}

void Load(Task* task, OBJECT* tree, int32_t (*init)(Task*), uint16_t flags = 0) {
    task->work->user0.p = tree;
    // The flags are added to those already in the work, and both they and the model are in place
    // before init runs.
    task->work->flags = static_cast<uint16_t>(task->work->flags | flags);
    init(task);
}

void LoadHit(Task* task, OBJECT* tree, const CollisionShape* shapes, int32_t n, float radius,
             int32_t (*init)(Task*) = InitSceneryObjectHit, uint16_t flags = 0) {
    // The collision is made before init takes over. Unlike OwnLoader, this path makes no range
    // test of its own.
    MakeCollision(task, shapes, n, radius);
    Load(task, tree, init, flags);
}

// The loaders with an exec of their own keep their model in user0 and draw translate, rotate Y.
void DrawYTurned(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    // This helper pushes the matrix that the pop at the end takes off again, so an early return
    // between the two would unbalance the stack.
    PushRastovinObjectMatrix(w);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObject(static_cast<const OBJECT*>(w->user0.p));
    hxPopMatrix1();
}

void HitYTurnedExec(Task* task) {
    if (CheckRangeOut(task)) return;
    RegisterCollision(task->work);
    DrawYTurned(task);
}

void PlainYTurnedExec(Task* task) {
    if (CheckRangeOut(task)) return;
    DrawYTurned(task);
}

void OwnLoader(Task* task, OBJECT* tree, const CollisionShape* shapes, int32_t n, float radius) {
    // Tested before anything is made, so an object out of range creates no collision.
    if (CheckRangeOut(task)) return;
    task->work->user0.p = tree;
    if (n > 0) MakeCollision(task, shapes, n, radius);
    task->destructor = nullptr;
    task->display = DrawYTurned;
    // With n 0 there is no collision to register, so the plain exec is chosen. The call below runs
    // it at once, and the object appears on the frame it loads.
    task->exec = n > 0 ? HitYTurnedExec : PlainYTurnedExec;
    task->exec(task);
}

void DrawNewsBox(Task* task) {
    if (DrawsSkipped()) return;
    SetTexList(GetRastovinObjectArt().list);
    hxPushCurrentMatrix();
    PlaceAtWorkZXY(task->work);
    DrawObjectSortedClip(static_cast<const OBJECT*>(task->work->user0.p), 0, 1.0f);
    hxPopMatrix1();
}

void NewsBoxExec(Task* task) {
    if (CheckRangeOut(task)) return;
    RegisterCollision(task->work);
    DrawNewsBox(task);
}

void DrawPostBox(Task* task) {
    if (DrawsSkipped()) return;
    // The changed default would affect later draws as well, so it is put back after the model. The
    // skip test comes first, so a skipped frame leaves the depth state alone.
    SetDefaultDepthCompare(kDepthLessEqual);
    ResetDepthCompare();
    hxPushCurrentMatrix();
    PlaceAtWorkZXY(task->work);
    SetTexList(GetRastovinObjectArt().list);
    DrawObject(static_cast<const OBJECT*>(task->work->user0.p));
    hxPopMatrix1();
    SetDefaultDepthCompare(kDepthLess);
    ResetDepthCompare();
}

void PostBoxExec(Task* task) {
    if (CheckRangeOut(task)) return;
    DrawPostBox(task);
}

} // namespace

void StPlant01Init(Task* task) {
    const CollisionShape s = Shape(ShapeCapsule, {0.0f, 8.0f, 0.0f}, 1.0f, 8.0f);
    OwnLoader(task, GetRastovinStreetArt().stPlant[0], &s, 1, 32.0f);
}
void StPlant02Init(Task* task) {
    OwnLoader(task, GetRastovinStreetArt().stPlant[1], nullptr, 0, 0.0f);
}
void KanbanAInit(Task* task) {
    // The sphere hangs below the origin, from y -10 to 0. Its far point is 5 + 5 = 10 away, which
    // is the broad-phase radius passed below.
    const CollisionShape s = Shape(ShapeSphere, {0.0f, -5.0f, 0.0f}, 5.0f);
    OwnLoader(task, GetRastovinStreetArt().kanban[0], &s, 1, 10.0f);
}
void KanbanBInit(Task* task) {
    const CollisionShape s = Shape(ShapeSphere, {0.0f, -5.0f, 0.0f}, 5.0f);
    OwnLoader(task, GetRastovinStreetArt().kanban[1], &s, 1, 10.0f);
}
void TunagiInit(Task* task) {
    const CollisionShape s = Shape(ShapeBox, {0.0f, 5.0f, 0.0f}, 5.0f, 5.0f, 5.0f);
    LoadHit(task, GetRastovinStreetArt().tunagi, &s, 1, 14.0f, InitSceneryObjectHitMin);
}
void HelipadInit(Task* task) {
    Load(task, GetRastovinStreetArt().helipad, InitSceneryObject, kFlag8000);
}
void GateYJInit(Task* task) {
    // Two posts mirrored at x 34 and -34 with a box across the top at y 50, which leaves the
    // middle open to pass through.
    const CollisionShape s[3] = {Shape(ShapeCylinder, {34.0f, 25.0f, 0.0f}, 2.5f, 27.0f),
                                 Shape(ShapeCylinder, {-34.0f, 25.0f, 0.0f}, 2.5f, 27.0f),
                                 Shape(ShapeBox, {0.0f, 50.0f, 0.0f}, 35.0f, 10.0f, 2.0f)};
    LoadHit(task, GetRastovinStreetArt().gateYJ, s, 3, 0.0f);
}
void FenceFFInit(Task* task) {
    // This also runs for members of a kRowFence row, where SpawnRow has already set the position,
    // the heading and a zero scale.
    const CollisionShape s = Shape(ShapeBox, {0.0f, 5.0f, 0.0f}, 10.0f, 5.0f, 2.0f);
    LoadHit(task, GetRastovinStreetArt().fenceFF, &s, 1, 0.0f);
}
void Siba01Init(Task* task) {
    const CollisionShape s = Shape(ShapeBox, {0.0f, 0.0f, 0.0f}, 20.0f, 2.0f, 20.0f);
    LoadHit(task, GetRastovinStreetArt().siba[0], &s, 1, 29.0f);
}
void Siba02Init(Task* task) {
    const CollisionShape s = Shape(ShapeCylinder, {0.0f, 0.0f, 0.0f}, 40.0f, 2.0f);
    LoadHit(task, GetRastovinStreetArt().siba[1], &s, 1, 0.0f);
}
void GreenInit(Task* task) {
    Load(task, GetRastovinStreetArt().green, InitSceneryObject);
}
void GreenAInit(Task* task) {
    // The sphere rests on the origin, from y 0 to 8, so the radius of 8 just reaches its top.
    const CollisionShape s = Shape(ShapeSphere, {0.0f, 4.0f, 0.0f}, 4.0f);
    LoadHit(task, GetRastovinStreetArt().greenA, &s, 1, 8.0f);
}
void GreenBInit(Task* task) {
    const CollisionShape s = Shape(ShapeSphere, {0.0f, 4.0f, 0.0f}, 4.0f);
    LoadHit(task, GetRastovinStreetArt().greenB, &s, 1, 8.0f);
}
void GreenDInit(Task* task) {
    const CollisionShape s = Shape(ShapeSphere, {0.0f, 4.0f, 0.0f}, 4.0f);
    LoadHit(task, GetRastovinStreetArt().greenD, &s, 1, 8.0f);
}
void GreenEInit(Task* task) {
    Load(task, GetRastovinStreetArt().greenE, InitSceneryObject);
}
void Fence02Init(Task* task) {
    const CollisionShape s = Shape(ShapeBox, {0.0f, 4.5f, 0.0f}, 10.0f, 4.5f, 1.0f);
    LoadHit(task, GetRastovinStreetArt().fence02, &s, 1, 15.52f);
}
void CurbInit(Task* task) {
    // The same box and radius as kCurbShape and kCurbRadius in rastovinrows.cpp; a change here
    // does not reach the curbs placed in rows.
    const CollisionShape s = Shape(ShapeBox, {0.0f, 2.5f, 0.0f}, 6.0f, 2.5f, 2.2f);
    LoadHit(task, GetRastovinStreetArt().curb, &s, 1, 10.0f);
}
void PinPinInit(Task* task) {
    // Three cylinders stacked along Y that narrow upward, with radii 3.5, 2.5 and 1.2.
    const CollisionShape s[3] = {Shape(ShapeCylinder, {0.0f, -1.5f, 0.0f}, 3.5f, 2.0f),
                                 Shape(ShapeCylinder, {0.0f, 1.0f, 0.0f}, 2.5f, 1.0f),
                                 Shape(ShapeCylinder, {0.0f, 4.0f, 0.0f}, 1.2f, 3.0f)};
    LoadHit(task, GetRastovinStreetArt().pinPin, s, 3, 7.3f);
}
void Sign1Init(Task* task) {
    const CollisionShape s = Shape(ShapeCylinder, {0.0f, 11.0f, 0.0f}, 1.0f, 10.0f);
    // The init function is the default one, named here only because the flags argument comes after
    // it.
    LoadHit(task, GetRastovinStreetArt().sign1, &s, 1, 21.0f, InitSceneryObjectHit, kFlag4000);
}
void Poster0Init(Task* task) {
    Load(task, GetRastovinStreetArt().poster[0], InitScaledSceneryObject);
}
void Poster1Init(Task* task) {
    Load(task, GetRastovinStreetArt().poster[1], InitScaledSceneryObject);
}
void Poster2Init(Task* task) {
    Load(task, GetRastovinStreetArt().poster[2], InitScaledSceneryObject);
}
void FenceInit(Task* task) {
    const CollisionShape s = Shape(ShapeBox, {0.0f, 4.25f, 0.0f}, 13.0f, 4.25f, 2.75f);
    LoadHit(task, GetRastovinStreetArt().fence, &s, 1, 0.0f);
}
void BenchInit(Task* task) {
    // A low, deep box and a taller, thinner one set 3 along Z stand in for the bench.
    const CollisionShape s[2] = {Shape(ShapeBox, {0.0f, 0.0f, 0.0f}, 12.0f, 5.0f, 3.0f),
                                 Shape(ShapeBox, {0.0f, 0.0f, 3.0f}, 12.0f, 12.0f, 1.0f)};
    LoadHit(task, GetRastovinStreetArt().bench, s, 2, 20.0f);
}
void NewsBoxInit(Task* task, int32_t index) {
    if (CheckRangeOut(task)) return;
    const CollisionShape s = Shape(ShapeBox, {0.0f, 0.0f, 0.0f}, 8.0f, 15.7f, 6.0f);
    MakeCollision(task, &s, 1, 11.5f);
    // The mask keeps the index within 0 to 3: 5 picks entry 1 and -1 picks entry 3.
    task->work->user0.p = GetRastovinStreetArt().newsBox[index & 3];
    task->exec = NewsBoxExec;
    task->display = DrawNewsBox;
    NewsBoxExec(task);
}
// Unlike the news box, this makes no collision, and PostBoxExec therefore registers none.
void PostBoxInit(Task* task, int32_t index) {
    if (CheckRangeOut(task)) return;
    task->work->user0.p = GetRastovinStreetArt().postBox[index & 3];
    task->exec = PostBoxExec;
    task->display = DrawPostBox;
    PostBoxExec(task);
}
