/*
 * Sets up and runs still scenery: a loader puts its model and kind into the task work, and one
 * shared exec then makes the range test, registers collision for the hit kind and draws all but
 * the land kind. The loaders differ in which of InitPlain, InitHit or InitLand they call and with
 * what model, shapes and flag. Land scenery also owns a dynamic land node in user1, which its
 * destructor gives back. Grass stands apart: its exec needs no loader, and its node chain is drawn
 * piece by piece.
 */
#include "stages/thimbrayscenery.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/landtable.h"
#include "collision/objphysics.h"
#include "content/thimbray.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/placedobject.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <cstddef>

namespace {

// Every scenery object keeps its model in user0 and its kind in userByte.
enum : uint8_t { kSceneryPlain = 0, kSceneryHit = 1, kSceneryLand = 2 };
constexpr uint32_t kSceneryKind = 4;
constexpr uint8_t kSceneryPush = 0x77;
constexpr uint32_t kLandSceneryFlags = kLandSolid | kLandDrawn;

constexpr CollisionShape Box(VECTOR at, float a, float b, float c) {
    return CollisionShape{0, ShapeBox, kSceneryPush, 0, 0, at, a, b, c, 0.0f, {}};
}
constexpr CollisionShape Capsule(VECTOR at, float a, float b) {
    return CollisionShape{0, ShapeCapsule, kSceneryPush, 0, 0, at, a, b, 0.0f, 0.0f, {}};
}

const CollisionShape kCubeSmall[] = {Box({0.0f, 5.0f, 0.0f}, 4.0f, 4.0f, 4.0f)};
const CollisionShape kCubeMiddle[] = {Box({0.0f, 5.0f, 0.0f}, 9.0f, 5.0f, 5.0f)};
const CollisionShape kCubeLarge[] = {Box({0.0f, 10.0f, 0.0f}, 9.0f, 10.0f, 4.0f)};
const CollisionShape kIslet[] = {Box({0.0f, -15.0f, 0.0f}, 27.0f, 15.0f, 23.0f),
                                 Box({0.0f, -43.0f, 0.0f}, 8.0f, 12.0f, 8.0f)};
const CollisionShape kPanelLarge[] = {Box({0.0f, 10.0f, 0.0f}, 13.0f, 12.0f, 5.0f),
                                      Box({-23.0f, 10.0f, 0.0f}, 13.0f, 15.0f, 5.0f),
                                      Box({23.0f, 10.0f, 0.0f}, 13.0f, 15.0f, 5.0f)};
const CollisionShape kPanelSmall[] = {Box({0.0f, 10.0f, 0.0f}, 13.0f, 12.0f, 5.0f)};
const CollisionShape kStoneA[] = {Capsule({0.0f, 10.0f, 0.0f}, 8.0f, 16.0f)};
const CollisionShape kStoneB[] = {Capsule({0.0f, 10.0f, 0.0f}, 8.0f, 15.0f)};
const CollisionShape kFenceA[] = {Box({0.0f, 0.0f, 0.0f}, 2.0f, 12.5f, 2.0f)};
const CollisionShape kFenceB[] = {Box({17.0f, 0.0f, 0.0f}, 20.0f, 12.0f, 2.0f)};

// Serves both as the exec's draw step and as the task's display routine, so it changes nothing in
// the task.
void DrawScenery(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const OBJECT* model = static_cast<const OBJECT*>(w->user0.p);
    if (model == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    RotateAnglesZXY(&w->angle);
    DrawObjectClip(model, 1.0f);
    hxPopMatrix1();
}

void SceneryExec(Task* task) {
    // A nonzero result ends the run before the task's work is read, so an object out of range
    // neither registers collision nor draws.
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->userByte == kSceneryHit) RegisterCollision(w);
    if (w->userByte != kSceneryLand) DrawScenery(task);
}

void ReleaseLandScenery(Task* task) {
    auto* node = static_cast<OBJECT*>(task->work->user1.p);
    if (node == nullptr) return;
    // The node leaves the land list before it is freed, else the list would still hold it.
    // Clearing user1 afterwards makes a second call stop at the null test above.
    RemoveDynamicLand(task, node);
    FreeDynamicLand(node);
    task->work->user1.p = nullptr;
}

void InitPlain(Task* task, const OBJECT* model, bool flag4000) {
    task->work->user0.p = const_cast<OBJECT*>(model);
    task->work->userByte = kSceneryPlain;
    if (flag4000) TaskWorkSetFlags4000(task);
    task->exec = SceneryExec;
    task->display = DrawScenery;
}

template <size_t N>
void InitHit(Task* task, const OBJECT* model, const CollisionShape (&shapes)[N], bool flag4000) {
    InitPlain(task, model, flag4000);
    // Set after InitPlain, which has just written the plain kind; the other way round the exec
    // would not register the shapes. N comes from the array itself, so kPanelLarge passes 3 and
    // kIslet 2.
    task->work->userByte = kSceneryHit;
    CreateCollision(task, shapes, static_cast<int32_t>(N), kSceneryKind);
}

// Land scenery: a pool node copying the model is land while the object lives; the land pass draws it.
void InitLand(Task* task, const OBJECT* model) {
    InitPlain(task, model, false);
    task->work->userByte = kSceneryLand;
    task->work->user1.p = AddScaledDynamicLand(model, task, kLandSceneryFlags);
    task->destructor = ReleaseLandScenery;
    // The exec stays for its range test alone, and the display set by InitPlain is cleared so that
    // the model is not drawn a second time beside the land pass.
    task->display = nullptr;
}

const ThimbrayArt& Art() {
    return GetThimbrayArt();
}

} // namespace

void InitFlowerA(Task* task) {
    InitPlain(task, Art().flowers[0], true);
}
void InitFlowerB(Task* task) {
    InitPlain(task, Art().flowers[1], true);
}
void InitCubeSmall(Task* task) {
    InitHit(task, Art().cubes[0], kCubeSmall, true);
}
void InitCubeMiddle(Task* task) {
    InitHit(task, Art().cubes[1], kCubeMiddle, true);
}
void InitCubeLarge(Task* task) {
    InitHit(task, Art().cubes[2], kCubeLarge, true);
}
void InitFloatingIslet(Task* task) {
    InitHit(task, Art().islet, kIslet, false);
}
void InitBigLandScenery(Task* task) {
    InitLand(task, Art().bigLand);
}
void InitStoneBridge(Task* task) {
    InitLand(task, Art().stoneBridge);
}
void InitUprightPanelLarge(Task* task) {
    InitHit(task, Art().panels[0], kPanelLarge, true);
}
void InitUprightPanelSmall(Task* task) {
    InitHit(task, Art().panels[1], kPanelSmall, true);
}
void InitStoneA(Task* task) {
    InitHit(task, Art().stones[0], kStoneA, false);
}
void InitStoneB(Task* task) {
    InitHit(task, Art().stones[1], kStoneB, false);
}
void InitFenceA(Task* task) {
    InitHit(task, Art().fences[0], kFenceA, false);
}
void InitFenceB(Task* task) {
    InitHit(task, Art().fences[1], kFenceB, false);
}

void ThimbrayGrassExec(Task* task) {
    if (CheckRangeOut(task)) return;
    task->display = DrawThimbrayGrass;
    DrawThimbrayGrass(task);
}

void DrawThimbrayGrass(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    RotateAnglesZXY(&w->angle);
    // Each node of the tuft is clipped on its own.
    for (const OBJECT* node = Art().grass; node != nullptr; node = node->child) {
        // The copy has its links cut because a node drawn with its child would bring the rest of
        // the chain along: three nodes would give 3 + 2 + 1 draws, not 3. The loop steps through
        // the original node, whose links stay whole.
        OBJECT alone = *node;
        alone.child = nullptr;
        alone.sibling = nullptr;
        DrawObjectClip(&alone, 1.0f);
    }
    hxPopMatrix1();
}
