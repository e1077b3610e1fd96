/*
 * Turns object trees and single models into immediate draws, queue entries or sort submissions,
 * with Act choosing among them by a ModelAction. Most public functions only fix an action and a
 * clip scale, then go through ModelEntry or ObjectEntry, which test once per call whether drawing
 * is possible. DrawObject uses the plain walk; the other tree functions use ClipWalk, even those
 * that pass scale 0. Both walks apply a node's transform, run the hook, handle the model, recurse
 * into the children and then pop, so the matrix stack is level again after each node.
 */
#include "lib3d/objectdraw.h"

#include <cmath>

#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/sortdraw.h"
#include "render/draw3d.h"

namespace {

// With all three skip bits set a node has nothing to apply, so the push and its matching pop are
// saved.
constexpr uint32_t kNoTransform = kObjNoTranslate | kObjNoRotate | kObjNoScale;

// Stays set until replaced and is read for every node, so a hook left in place would also run for
// later, unrelated walks.
DrawNodeHook g_nodeHook = nullptr;

// What a walk does with each node's model.
enum class ModelAction { kNow, kLate, kMaterialSorted, kMeshSorted, kPolySorted };

bool Blocked() {
    return DrawsSkipped() || TexListNotReady(GetDrawState().texList) == 1;
}

void Act(ModelAction action, MODEL* model, int32_t flags) {
    switch (action) {
    case ModelAction::kNow:
        hxDrawModelDirect(model);
        break;
    case ModelAction::kLate:
        LateDrawModelEntry(model, flags);
        break;
    case ModelAction::kMaterialSorted:
        DrawModelMaterialSorted(model, flags);
        break;
    case ModelAction::kMeshSorted:
        DrawModelByMesh(model, flags);
        break;
    case ModelAction::kPolySorted:
        DrawModelByPolygon(model, flags);
        break;
    }
}

// Applies the node's own transform; returns whether a matrix was pushed.
bool ApplyNode(const OBJECT* node) {
    // The caller must pop only on true: a node with all three bits pushes nothing, and a pop for
    // it would remove its parent's matrix.
    if ((node->flags & kNoTransform) == kNoTransform) return false;
    hxPushCurrentMatrix();
    // Translation, rotation and scale do not commute, so changing this order would move and
    // distort the parts of a tree.
    if ((node->flags & kObjNoTranslate) == 0) hxTranslateCurrentV(&node->pos);
    if ((node->flags & kObjNoRotate) == 0)
        hxRotateAngles(&node->ang, (node->flags & kObjRotateYXZ) != 0 ? 1 : 0);
    if ((node->flags & kObjNoScale) == 0) hxScaleCurrentV(&node->scl);
    return true;
}

void DrawObjectWalk(const OBJECT* node) {
    // Siblings are handled by the loop and children by recursion, so call depth follows the depth
    // of the tree, not the length of a sibling chain.
    for (; hxIsReference(node); node = node->sibling) {
        const bool pushed = ApplyNode(node);
        RunDrawNodeHook(node);
        if ((node->flags & kObjHidden) == 0 && hxIsReference(node->model)) hxDrawModelDirect(node->model);
        // Children come before the pop because they inherit this node's matrix; the next sibling
        // starts again from the parent's.
        if ((node->flags & kObjNoChildren) == 0) DrawObjectWalk(node->child);
        if (pushed) hxPopMatrix1();
    }
}

// The clipped walk: a node's clip scale grows by its own largest scale factor.
void ClipWalk(const OBJECT* node, ModelAction action, int32_t flags, float scale) {
    for (; hxIsReference(node); node = node->sibling) {
        // Each sibling starts from the parent's scale, so growth passes down but not sideways.
        // With scale 1 and a node scaled (2, -3, 1), c is 3 and a model of radius 10 is tested
        // with 30; a child scaled 0.5 on all axes gets 1.5. A starting scale of 0 stays 0 through
        // the tree and keeps the view test off.
        float c = scale;
        if ((node->flags & kNoTransform) != kNoTransform && (node->flags & kObjNoScale) == 0)
            c = scale * GetMaxScale(node->scl.x, node->scl.y, node->scl.z);
        const bool pushed = ApplyNode(node);
        RunDrawNodeHook(node);
        MODEL* model = node->model;
        // A zero scale or zero radius counts as visible without a test. A model that fails the
        // test drops only itself: its children are still walked, since they may reach into view
        // where the parent does not.
        if ((node->flags & kObjHidden) == 0 && hxIsReference(model) &&
            (c == 0.0f || model->radius == 0.0f || IsSphereVisible(&model->centre, c * model->radius) != 0)) {
            Act(action, model, flags);
        }
        if ((node->flags & kObjNoChildren) == 0) ClipWalk(node->child, action, flags, c);
        if (pushed) hxPopMatrix1();
    }
}

// The model-level view test.
bool ModelVisible(const MODEL* model, float scale) {
    if (scale == 0.0f || model->radius == 0.0f) return true;
    return IsSphereVisible(&model->centre, scale * model->radius) != 0;
}

void ModelEntry(MODEL* model, ModelAction action, int32_t flags, float scale) {
    // A lone model is drawn with the matrix the caller has already set up; no transform is applied
    // and the node hook does not run.
    if (Blocked() || !hxIsReference(model)) return;
    if (!ModelVisible(model, scale)) return;
    Act(action, model, flags);
}

void ObjectEntry(const OBJECT* object, ModelAction action, int32_t flags, float scale) {
    if (Blocked() || !hxIsReference(object)) return;
    ClipWalk(object, action, flags, scale);
}

} // namespace

void SetDrawNodeHook(DrawNodeHook hook) {
    g_nodeHook = hook;
}

void RunDrawNodeHook(const OBJECT* node) {
    if (g_nodeHook != nullptr) g_nodeHook(node);
}

void DrawModel(MODEL* model) {
    ModelEntry(model, ModelAction::kNow, 0, 0.0f);
}

void DrawObject(const OBJECT* object) {
    // Needs its own guard because this path does not pass through ObjectEntry.
    if (Blocked() || !hxIsReference(object)) return;
    DrawObjectWalk(object);
}

void DrawModelClip(MODEL* model, float scale) {
    ModelEntry(model, ModelAction::kNow, 0, scale);
}

void DrawObjectClip(const OBJECT* object, float scale) {
    ObjectEntry(object, ModelAction::kNow, 0, scale);
}

void DrawModelBySize(MODEL* model) {
    // The radius is read below, before ModelEntry makes its own reference check, so the check is
    // needed here as well.
    if (!hxIsReference(model)) return;
    if (model->radius >= 900.0f)
        DrawModelClip(model, 1.0f);
    else
        DrawModelSortedClip(model, 0, 1.0f);
}

void LateDrawModelClip(MODEL* model, int32_t flags, float scale) {
    ModelEntry(model, ModelAction::kLate, flags, scale);
}

void LateDrawModel(MODEL* model, int32_t flags) {
    ModelEntry(model, ModelAction::kLate, flags, 0.0f);
}

void LateDrawObjectClip(const OBJECT* object, int32_t flags, float scale) {
    ObjectEntry(object, ModelAction::kLate, flags, scale);
}

void LateDrawObject(const OBJECT* object, int32_t flags) {
    ObjectEntry(object, ModelAction::kLate, flags, 0.0f);
}

void LateDrawObjectClipBias(const OBJECT* object, float scale) {
    DrawState& ds = GetDrawState();
    // The bias is shared draw state, so it is changed only around the call and put back to the
    // caller's value, not to zero. ObjectEntry's early returns still come back here, so the
    // restore always follows.
    const float saved = ds.sortBias;
    ds.sortBias = -27952.0f;
    LateDrawObjectClip(object, 6, scale);
    ds.sortBias = saved;
}

void LateDrawModelClipBias(MODEL* model, float scale) {
    DrawState& ds = GetDrawState();
    const float saved = ds.sortBias;
    ds.sortBias = -27952.0f;
    LateDrawModelClip(model, 6, scale);
    ds.sortBias = saved;
}

void DrawModelSortedClip(MODEL* model, int32_t flags, float scale) {
    ModelEntry(model, ModelAction::kMaterialSorted, flags, scale);
}

void DrawModelSorted(MODEL* model, int32_t flags) {
    ModelEntry(model, ModelAction::kMaterialSorted, flags, 0.0f);
}

void DrawObjectSortedClip(const OBJECT* object, int32_t flags, float scale) {
    ObjectEntry(object, ModelAction::kMaterialSorted, flags, scale);
}

void DrawObjectSorted(const OBJECT* object, int32_t flags) {
    ObjectEntry(object, ModelAction::kMaterialSorted, flags, 0.0f);
}

void DrawModelMeshSortedClip(MODEL* model, int32_t flags, float scale) {
    ModelEntry(model, ModelAction::kMeshSorted, flags, scale);
}

void DrawModelMeshSorted(MODEL* model, int32_t flags) {
    ModelEntry(model, ModelAction::kMeshSorted, flags, 0.0f);
}

void DrawObjectMeshSortedClip(const OBJECT* object, int32_t flags, float scale) {
    ObjectEntry(object, ModelAction::kMeshSorted, flags, scale);
}

void DrawObjectMeshSorted(const OBJECT* object, int32_t flags) {
    ObjectEntry(object, ModelAction::kMeshSorted, flags, 0.0f);
}

void DrawModelPolySortedClip(MODEL* model, int32_t flags, float scale) {
    ModelEntry(model, ModelAction::kPolySorted, flags, scale);
}

void DrawModelPolySorted(MODEL* model, int32_t flags) {
    ModelEntry(model, ModelAction::kPolySorted, flags, 0.0f);
}

void DrawObjectPolySortedClip(const OBJECT* object, int32_t flags, float scale) {
    ObjectEntry(object, ModelAction::kPolySorted, flags, scale);
}

void DrawObjectPolySorted(const OBJECT* object, int32_t flags) {
    ObjectEntry(object, ModelAction::kPolySorted, flags, 0.0f);
}

// Signs are dropped so that a mirrored node still enlarges its clip sphere: (-3, 2, 1) gives 3.
float GetMaxScale(float x, float y, float z) {
    float m = std::fabs(x);
    if (std::fabs(y) > m) m = std::fabs(y);
    if (std::fabs(z) > m) m = std::fabs(z);
    return m;
}
