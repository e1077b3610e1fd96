/*
 * Runs decorative set objects: an init tests the range, picks a texture list and installs routines
 * that later register collision, move a land node or draw. The plain and scaled draws can serve as
 * both exec and display, and compare the task's exec with themselves to know whether the range
 * test is theirs. Land scenery instead owns a dynamic land node, and its destructor pointer also
 * records whether the object or the chain draws it. The draws put back the matrix, depth compare,
 * colour and control flags they change, but leave the texture list set. A range test that succeeds
 * ends the routine at once.
 */
#include "collision/scenery.h"

#include <cmath>

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/objphysics.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/player.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stageload.h"
#include "task.h"

namespace {

constexpr uint32_t kSceneryControlFlags = 16;
constexpr int32_t kDepthLessEqual = 3;
constexpr int32_t kDepthLess = 1;
constexpr float kLandActiveMargin = 16.0f;
// The land node carries the object's real position and angles, so template bits that tell a draw
// to skip either must not be copied into it.
constexpr uint32_t kTemplateFlagsDropped = kObjNoTranslate | kObjNoRotate;

void Place(const TaskWork* w) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The order Z, X, Y is part of the placement: an object with two or more angles set would
    // stand differently if the calls were swapped.
    if (w->angle.z) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
}

const OBJECT* Tree(const TaskWork* w) {
    return static_cast<const OBJECT*>(w->user0.p);
}

TEXLIST* OwnTexList(const TaskWork* w) {
    return static_cast<TEXLIST*>(w->user1.p);
}

// The texture choice of every init: with the level's object list loaded the object has no list of its own;
// else its own list, when the loader gave one, is loaded here once and released by the destructor.
void ChooseTexList(TaskWork* w) {
    // Forgetting the list here also guards the destructor, which releases whatever user1 still
    // holds: a list that was not loaded must not reach it.
    if (IsLevelTexListLoaded())
        w->user1.p = nullptr;
    else if (TEXLIST* own = OwnTexList(w))
        LoadTexList(own);
}

// The draws' texture list: the level's object list, else the object's own, else the current one.
void UseTexList(const TaskWork* w) {
    // The call both binds the level's list and reports success, so the object's own list is bound
    // only after it fails.
    if (SetLevelTexList()) return;
    if (TEXLIST* own = OwnTexList(w)) SetTexList(own);
}

// The plain members' shared init: range test, texture choice, then the routines and one draw.
int32_t InitPlain(Task* task, TaskFunc exec, TaskFunc display, int32_t (*rangeOut)(Task*)) {
    if (rangeOut(task)) return 1;
    ChooseTexList(task->work);
    // The exec has to be in place before the first draw, because the draw reads it to decide
    // whether to run the range test.
    task->exec = exec;
    task->display = display;
    task->destructor = ReleaseSceneryTexList;
    display(task);
    return 0;
}

void HitStep(Task* task, int32_t (*rangeOut)(Task*), TaskFunc draw) {
    if (rangeOut(task)) return;
    RegisterCollision(task->work);
    // Clearing comes after registration and drops the old contact bits and push, so they do not
    // carry over into the next frame's results.
    ClearObjectHitFlags(task->work, task->motionWork);
    draw(task);
}

void LandStep(Task* task, TaskFunc draw) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) {
        // The node is what gets drawn and walked on, so the work's place must be copied before
        // anything uses the node this frame.
        node->pos = w->position;
        node->ang = w->angle;
        // The land is active while a player is within the model's radius plus 16: a radius of 24
        // gives a reach of 40. A node without a model still gets 16.
        const float reach = (node->model != nullptr ? node->model->radius : 0.0f) + kLandActiveMargin;
        if (IsPlayerInSphere(&w->position, reach))
            w->flags |= kTaskWorkLandActive;
        else
            w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    }
    // Only an object that draws itself has this destructor. With LandSceneryCopyDestroy installed
    // the chain draws the copy, and drawing here too would show the object twice.
    if (task->destructor == LandSceneryDestroy) draw(task);
}

} // namespace

// Signs are dropped because a scale factor may be negative: 0.5, -2 and 1 give 2.
float GetMaxAbs(float a, float b, float c) {
    return std::fmax(std::fabs(a), std::fmax(std::fabs(b), std::fabs(c)));
}

uint32_t LandScenerySizeClass(float radius) {
    // The comparisons are strict, so a radius of exactly 20 falls into the class below,
    // 0x20000001.
    if (radius > 20.0f) return 0x1;
    if (radius > 10.0f) return 0x20000001;
    if (radius > 3.0f) return 0x40000001;
    return 0x60000001;
}

void DrawSceneryObjectTree(const TaskWork* work, const OBJECT* tree, float s) {
    if (tree == nullptr) return;
    const uint16_t f = work != nullptr ? work->flags : 0;
    // The tests run by priority. Polygon sorting wins over the others, and 0x8000 then only
    // changes its second argument: flags 0x2000 pass 1, flags 0xA000 pass 0. Without 0x2000,
    // 0x8000 wins over 0x4000.
    if (f & kSceneryPolySorted)
        DrawObjectPolySortedClip(tree, (f & kScenerySortedOpaque) ? 0 : 1, s);
    else if (f & kScenerySortedOpaque)
        DrawObjectSortedClip(tree, 0, s);
    else if (f & kScenerySorted)
        DrawObjectSortedClip(tree, 1, s);
    else
        DrawObjectClip(tree, s);
}

int32_t InitSceneryObject(Task* task) {
    return InitPlain(task, DrawSceneryObject, DrawSceneryObject, CheckRangeOut);
}

int32_t InitSceneryObjectLE(Task* task) {
    return InitPlain(task, DrawSceneryObjectLE, DrawSceneryObjectLE, CheckRangeOut);
}

// The white-look variant: the less-or-equal draw already gives the white constant colour and control
// flag 16.
int32_t InitSceneryObjectB(Task* task) {
    return InitSceneryObjectLE(task);
}

int32_t InitScaledSceneryObject(Task* task) {
    return InitPlain(task, DrawScaledSceneryObject, DrawScaledSceneryObject, CheckRangeOut);
}

int32_t InitSceneryObjectHit(Task* task) {
    if (CheckRangeOut(task)) return 1;
    ChooseTexList(task->work);
    // As the exec is not the draw itself, DrawSceneryObject skips its own range test;
    // SceneryHitExec makes that test once per frame.
    task->exec = SceneryHitExec;
    task->display = DrawSceneryObject;
    task->destructor = ReleaseSceneryTexList;
    DrawSceneryObject(task);
    return 0;
}

int32_t InitSceneryObjectHitMin(Task* task) {
    // The smaller range must be used both here and in SceneryHitMinExec, so that the object is
    // judged by the same distance from its first frame on.
    if (CheckRangeOutMin(task)) return 1;
    ChooseTexList(task->work);
    task->exec = SceneryHitMinExec;
    task->display = DrawSceneryObject;
    task->destructor = ReleaseSceneryTexList;
    DrawSceneryObject(task);
    return 0;
}

int32_t InitScaledSceneryObjectHit(Task* task) {
    if (CheckRangeOut(task)) return 1;
    ChooseTexList(task->work);
    task->exec = ScaledSceneryHitExec;
    task->display = DrawScaledSceneryObject;
    task->destructor = ReleaseSceneryTexList;
    DrawScaledSceneryObject(task);
    return 0;
}

void ReleaseSceneryTexList(Task* task) {
    TaskWork* w = task->work;
    if (w == nullptr) return;
    if (TEXLIST* own = OwnTexList(w)) ReleaseTexList(own);
    // Clearing the pointer makes a second call harmless: it finds no list to release.
    w->user1.p = nullptr;
}

// Works in place on the shapes, so it must run once per fresh record; a second run multiplies
// again. With a scale of 0.5, a size of 4 becomes 6, and another run would make it 9.
int32_t ScaleCollisionShapes(TaskWork* work) {
    CollisionInfo* info = work != nullptr ? work->collision : nullptr;
    if (info == nullptr || info->shapes == nullptr) return 0;
    for (int32_t i = 0; i < info->shapeCount; ++i) {
        VECTOR& s = work->scale;
        // The clamped value is written back to the work, so the scaled draw uses the same factor
        // as the shapes. A value of -3 becomes -1, which gives factor 0 instead of a mirrored
        // size.
        if (s.x <= -1.0f) s.x = -1.0f;
        if (s.y <= -1.0f) s.y = -1.0f;
        if (s.z <= -1.0f) s.z = -1.0f;
        const float fx = 1.0f + s.x, fy = 1.0f + s.y, fz = 1.0f + s.z;
        CollisionShape& shape = info->shapes[i];
        shape.a *= fx;
        shape.b *= fy;
        shape.c *= fz;
        shape.offset = {shape.offset.x * fx, shape.offset.y * fy, shape.offset.z * fz};
    }
    return info->shapeCount;
}

namespace {

// DrawSceneryObject and its less-or-equal twin; `lessEqual` sets the depth compare for the tree.
void DrawPlain(Task* task, TaskFunc self, bool lessEqual) {
    // Both early returns stand before any state change, so nothing needs restoring. The range test
    // runs ahead of the pause test and is left out when another exec already made it.
    if (task->exec == self && CheckRangeOut(task)) return;
    if (IsGamePaused()) return;
    const TaskWork* w = task->work;
    UseTexList(w);
    if (lessEqual) {
        // Setting the default has no effect on the current compare by itself here; the reset that
        // follows applies it. The same pair after the draw returns to the plain less compare, not
        // to a saved value.
        SetDefaultDepthCompare(kDepthLessEqual);
        ResetDepthCompare();
    }
    // The caller's control flags are saved and put back after the draw, so the fixed value does
    // not leak into later draws.
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(kSceneryControlFlags);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    Place(w);
    DrawSceneryObjectTree(w, Tree(w), 1.0f);
    hxPopMatrix1();
    ResetMaterialColor();
    hxSetControlFlags(saved);
    if (lessEqual) {
        SetDefaultDepthCompare(kDepthLess);
        ResetDepthCompare();
    }
}

} // namespace

void DrawSceneryObject(Task* task) {
    DrawPlain(task, DrawSceneryObject, false);
}

void DrawSceneryObjectLE(Task* task) {
    DrawPlain(task, DrawSceneryObjectLE, true);
}

void DrawScaledSceneryObject(Task* task) {
    if (task->exec == DrawScaledSceneryObject && CheckRangeOut(task)) return;
    if (IsGamePaused()) return;
    const TaskWork* w = task->work;
    SetDefaultDepthCompare(kDepthLessEqual);
    ResetDepthCompare();
    UseTexList(w);
    hxPushCurrentMatrix();
    Place(w);
    const float sx = 1.0f + w->scale.x, sy = 1.0f + w->scale.y, sz = 1.0f + w->scale.z;
    // The scale comes after the placement, so it stretches the object along its own axes and
    // leaves its position alone.
    hxScale(nullptr, sx, sy, sz);
    // The clip scale is the largest stretch of the three axes, so that the clip test covers the
    // whole enlarged model.
    DrawSceneryObjectTree(w, Tree(w), GetMaxAbs(sx, sy, sz));
    hxPopMatrix1();
    SetDefaultDepthCompare(kDepthLess);
    ResetDepthCompare();
}

void SceneryHitExec(Task* task) {
    HitStep(task, CheckRangeOut, DrawSceneryObject);
}

void SceneryHitMinExec(Task* task) {
    HitStep(task, CheckRangeOutMin, DrawSceneryObject);
}

void ScaledSceneryHitExec(Task* task) {
    HitStep(task, CheckRangeOut, DrawScaledSceneryObject);
}

int32_t InitLandSceneryObject(Task* task) {
    if (CheckRangeOut(task)) return 1;
    TaskWork* w = task->work;
    const auto* templ = static_cast<const OBJECT*>(w->user1.p);
    // Without a template or a free node, user0 becomes null; the exec, draw and destructor test
    // for that and skip their node work.
    OBJECT* node = templ != nullptr ? AllocDynamicLand() : nullptr;
    w->user0.p = node;
    if (node != nullptr) {
        node->flags = templ->flags & ~kTemplateFlagsDropped;
        node->scl = {1.0f, 1.0f, 1.0f};
        node->ang = w->angle;
        node->pos = w->position;
        node->model = templ->model;
        // Child and sibling are shared with the template, not copied, so the template's tree must
        // outlive the node.
        node->child = templ->child;
        node->sibling = templ->sibling;
        // The node is registered only after its fields are filled in, as it is usable land from
        // here on.
        AddDynamicLand(LandScenerySizeClass(templ->model != nullptr ? templ->model->radius : 0.0f), task,
                       node);
    }
    const bool levelList = IsLevelTexListLoaded() != 0;
    // Polygon-sorted objects are not offered to the chain. Without the level's list they reach the
    // last branch, where the flag still selects the sorted draw.
    if ((w->flags & kSceneryPolySorted) && levelList && node != nullptr) {
        task->destructor = LandSceneryDestroy;
        task->exec = LandSceneryExecSorted;
        task->display = DrawLandScenerySorted;
    } else if (levelList && node != nullptr && AddLandSceneryCopy(w)) {
        task->destructor = LandSceneryCopyDestroy;
        task->exec = LandSceneryExec;
    } else {
        task->destructor = LandSceneryDestroy;
        task->exec = LandSceneryExec;
        task->display = DrawLandScenery;
    }
    return 0;
}

void LandSceneryExec(Task* task) {
    LandStep(task, DrawLandScenery);
}

void LandSceneryExecSorted(Task* task) {
    LandStep(task, DrawLandScenerySorted);
}

// The node carries the object's place and angles (the exec copies them in each frame), so it is drawn
// under the current matrix: a matrix of the object's own as well would place it twice.
void DrawLandScenery(Task* task) {
    if (IsGamePaused()) return;
    SetLevelTexList();
    DrawSceneryObjectTree(task->work, Tree(task->work), 1.0f);
}

void DrawLandScenerySorted(Task* task) {
    // No separate sorting is needed here: DrawSceneryObjectTree picks it from the work's 0x2000
    // bit.
    DrawLandScenery(task);
}

void LandSceneryDestroy(Task* task) {
    TaskWork* w = task->work;
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) {
        // The land entry is withdrawn before the node is freed, so the land list does not keep a
        // pointer to a freed node.
        RemoveDynamicLand(task, node);
        FreeDynamicLand(node);
        w->user0.p = nullptr;
    }
}

void LandSceneryCopyDestroy(Task* task) {
    LandSceneryDestroy(task);
    // In this variant user1 holds the chain's copy, no longer the template, and it has to leave
    // the chain together with the object.
    UnlinkLandSceneryNode(static_cast<OBJECT*>(task->work->user1.p));
    task->work->user1.p = nullptr;
}
