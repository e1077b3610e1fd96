/*
 * Draws object trees posed by a motion, passing each node's model to a draw routine chosen by the
 * entry point. The entry points lead to DrawMotionCore, directly or through DrawActionCore, which
 * stores the routine, sets up the track and frame, picks one step function each for position,
 * rotation and scale, and then walks the tree. All of this lives in the single static Walk,
 * separate from the contexts of motion.cpp, so a draw started inside another would overwrite its
 * state. Setup has to come before the choice of steps, which reads the kinds it stores. Tracks are
 * used up in walk order, child before sibling.
 */
#include "lib3d/motiondraw.h"

#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motionwalk.h"
#include "lib3d/objectdraw.h"
#include "lib3d/sortdraw.h"
#include "render/Renderer.h"
#include "render/draw3d.h"

namespace {

using Step = void (*)(const OBJECT* node);

// The walk state of one draw.
struct WalkState {
    ModelDrawRoutine routine;
    int32_t flags;
    // Factor on a model's radius for the visibility test; 0 turns the test off.
    float clipScale;
    const MOTION_KEYS* track;
    // Already wrapped into the motion's length by SetupMotionWalk.
    float frame;
    uint32_t frameCount;
    uint16_t kinds;
    uint32_t lists; // key lists per node
    uint32_t listIndex;
    // The three steps are null until SelectMotionHandlers has run, and MotionTrackHandler calls
    // them without a test.
    Step position;
    Step rotation;
    Step scale;
};

WalkState Walk = {};

// The current node's next key list, or null when it has none (the index moves on either way).
const MOTION_KEYS* NextList() {
    // The index is checked against the list count first, so a node cannot read into the track of
    // the next one.
    const MOTION_KEYS* list = Walk.listIndex < Walk.lists ? &Walk.track[Walk.listIndex] : nullptr;
    ++Walk.listIndex;
    return list && hxIsReference(list->keys) && list->count > 0 ? list : nullptr;
}

void ApplyNodePosition(const OBJECT* node) {
    hxTranslate(nullptr, node->pos.x, node->pos.y, node->pos.z);
}
void ApplyNodeRotationXYZ(const OBJECT* node) {
    hxRotateXYZ(nullptr, node->ang.x, node->ang.y, node->ang.z);
}
void ApplyNodeRotationYXZ(const OBJECT* node) {
    hxRotateYXZ(nullptr, node->ang.x, node->ang.y, node->ang.z);
}
void ApplyNodeScale(const OBJECT* node) {
    hxScale(nullptr, node->scl.x, node->scl.y, node->scl.z);
}

// Asks for the list before anything else, so a node without position keys still uses up its place
// and the rotation step finds the right list. The other key steps work the same way.
void EvalPositionKeys(const OBJECT* node) {
    const MOTION_KEYS* list = NextList();
    if (!list) return ApplyNodePosition(node);
    const VECTOR v = EvalVectorKeysAt(static_cast<const KEY_VECTOR*>(list->keys), list->count, Walk.frame);
    hxTranslate(nullptr, v.x, v.y, v.z);
}

void EvalRotationKeysXYZ(const OBJECT* node) {
    const MOTION_KEYS* list = NextList();
    // Falls back to the node's own angles but keeps the axis order of this step, not the one in
    // the node's flag.
    if (!list) return ApplyNodeRotationXYZ(node);
    const ANGLE3 a = EvalAngleKeysAt(static_cast<const KEY_ANGLE*>(list->keys), list->count, Walk.frame);
    hxRotateXYZ(nullptr, a.x, a.y, a.z);
}

void EvalRotationKeysYXZ(const OBJECT* node) {
    const MOTION_KEYS* list = NextList();
    if (!list) return ApplyNodeRotationYXZ(node);
    const ANGLE3 a = EvalAngleKeysAt(static_cast<const KEY_ANGLE*>(list->keys), list->count, Walk.frame);
    hxRotateYXZ(nullptr, a.x, a.y, a.z);
}

void EvalScaleKeys(const OBJECT* node) {
    const MOTION_KEYS* list = NextList();
    if (!list) return ApplyNodeScale(node);
    const VECTOR v = EvalVectorKeysAt(static_cast<const KEY_VECTOR*>(list->keys), list->count, Walk.frame);
    hxScale(nullptr, v.x, v.y, v.z);
}

// The track handler: the node's k key lists, its steps, then the next track.
void MotionTrackHandler(const OBJECT* node) {
    // The steps run in the order in which the lists are stored, which is also the order of the
    // transforms. With 3 lists per node and only position and angles in use, the steps take lists
    // 0 and 1 and the next node still starts 3 further on.
    Walk.listIndex = 0;
    Walk.position(node);
    Walk.rotation(node);
    Walk.scale(node);
    if (Walk.track) Walk.track += Walk.lists;
}

void DrawMotionWalk(OBJECT* node) {
    // The test also ends the recursion, so a child can be passed on without checking it first.
    for (; hxIsReference(node); node = node->sibling) {
        hxPushCurrentMatrix();
        ApplyMotionNode(node);
        // Both hooks run once the node's transform is in place and before its model is drawn. They
        // must leave Walk as it is, because the children are still to be evaluated from it.
        RunDrawNodeHook(node);
        RunMotionNodeCallback(node);
        DrawMotionNodeModel(node);
        DrawMotionWalk(node->child);
        hxPopMatrix1();
    }
}

void DrawMotionCore(OBJECT* object, const MOTION* motion, float frame, int32_t flags,
                    ModelDrawRoutine routine) {
    if (MotionDrawBlocked()) return;
    if (!hxIsReference(object) || !hxIsReference(motion)) return;
    // A clip scale of 0 means that these draws pass models on without a sphere test.
    SetMotionDrawRoutine(routine, flags, 0.0f);
    SetupMotionWalk(motion, frame);
    SelectMotionHandlers(object);
    DrawMotionWalk(object);
    Walk.clipScale = 0.0f;
}

void DrawActionCore(const ACTION* action, float frame, int32_t flags, ModelDrawRoutine routine) {
    // Tested here as well as in DrawMotionCore, so that a blocked draw does not touch the program
    // override.
    if (MotionDrawBlocked()) return;
    if (!hxIsReference(action) || !hxIsReference(action->object) || !hxIsReference(action->motion)) return;
    Renderer* renderer = GetRenderer();
    if (renderer) renderer->SetProgramOverride(0);
    DrawMotionCore(action->object, action->motion, frame, flags, routine);
    // Reached even when DrawMotionCore returns early. It sets -1 whatever the override was before
    // the draw.
    if (renderer) renderer->SetProgramOverride(-1);
}

} // namespace

// This routine and the three below fit the draw functions to the ModelDrawRoutine signature. They
// ignore the clip scale, as DrawMotionNodeModel has already applied it.
void LateModelRoutine(MODEL* model, int32_t flags, float) {
    LateDrawModelEntry(model, flags);
}
void MaterialSortedRoutine(MODEL* model, int32_t flags, float) {
    DrawModelMaterialSorted(model, flags);
}
void MeshSortedRoutine(MODEL* model, int32_t flags, float) {
    DrawModelByMesh(model, flags);
}
void PolySortedRoutine(MODEL* model, int32_t flags, float) {
    DrawModelByPolygon(model, flags);
}

// The shared walk ---------------------------------------------------------------------------------

bool MotionDrawBlocked() {
    // Only a result of exactly 1 from the texture list check blocks the draw.
    return DrawsSkipped() || TexListNotReady(GetDrawState().texList) == 1;
}

// Takes off whole lengths and keeps the fraction: frame 65.5 with a count of 30 gives 65 / 30 = 2,
// so 65.5 - 60 = 5.5. A count of 0 returns the frame as it is and avoids the division. The frame
// must not be negative, because it is converted to unsigned.
float WrapMotionFrame(float frame, uint32_t count) {
    if (count == 0) return frame;
    const uint32_t q = static_cast<uint32_t>(frame) / count;
    return frame - static_cast<float>(count) * static_cast<float>(q);
}

// Binary search for the last key at or before the frame; a frame ahead of the first key gives 0.
// Keys must be in ascending order and begin with their 32-bit frame number. With keys at 0, 10,
// 20, 30 and frame 25.7, f is 25; mid 2 (20) raises lo to 2, mid 3 (30) lowers hi to 3, and the
// result is 2.
uint32_t MotionKeySearch(const void* keys, uint32_t stride, uint32_t n, float frame) {
    const auto* bytes = static_cast<const uint8_t*>(keys);
    const auto frameOf = [&](uint32_t i) { return *reinterpret_cast<const uint32_t*>(bytes + i * stride); };
    const uint32_t f = static_cast<uint32_t>(frame);
    uint32_t lo = 0, hi = n;
    while (hi - lo > 1) {
        const uint32_t mid = (lo + hi) / 2;
        // An equal frame moves lo up, so a key exactly on the frame is chosen, and among keys with
        // the same frame the last one.
        if (f < frameOf(mid))
            hi = mid;
        else
            lo = mid;
    }
    return lo;
}

namespace {

// The position t between a key pair: over the pair's frame difference when it is positive, else the
// frame's distance from the first key.
template <typename Key> float PairFactor(const Key& k0, const Key& k1, float frame) {
    // The difference is taken as signed, so a second key with a lower frame number gives a
    // negative value instead of a huge one. For keys at 20 and 30, frame 25.5 gives 5.5 / 10 =
    // 0.55.
    const int32_t d = static_cast<int32_t>(k1.frame - k0.frame);
    const float from = frame - static_cast<float>(k0.frame);
    return d > 0 ? from / static_cast<float>(d) : from;
}

float Lerp(float a, float b, float t) {
    return a * (1.0f - t) + b * t;
}

} // namespace

VECTOR EvalVectorKeysAt(const KEY_VECTOR* keys, uint32_t n, float frame) {
    const uint32_t lo = MotionKeySearch(keys, sizeof(KEY_VECTOR), n, frame);
    const KEY_VECTOR& k0 = keys[lo];
    // The last key is paired with the first, and a single key with itself, which gives back its
    // own value whatever t is, apart from rounding. The count must not be 0 because of the modulo;
    // NextList lets no such list through.
    const KEY_VECTOR& k1 = keys[(lo + 1) % n];
    const float t = PairFactor(k0, k1, frame);
    return {Lerp(k0.x, k1.x, t), Lerp(k0.y, k1.y, t), Lerp(k0.z, k1.z, t)};
}

ANGLE3 EvalAngleKeysAt(const KEY_ANGLE* keys, uint32_t n, float frame) {
    const uint32_t lo = MotionKeySearch(keys, sizeof(KEY_ANGLE), n, frame);
    const KEY_ANGLE& k0 = keys[lo];
    const KEY_ANGLE& k1 = keys[(lo + 1) % n];
    const float t = PairFactor(k0, k1, frame);
    const auto angle = [t](int32_t a, int32_t b) {
        // Angles are blended as plain numbers, not along the shorter way round, and the cast cuts
        // towards zero: halfway between 100 and 201 is 150.5, stored as 150.
        return static_cast<int32_t>(static_cast<float>(a) * (1.0f - t) + static_cast<float>(b) * t);
    };
    return {angle(k0.x, k1.x), angle(k0.y, k1.y), angle(k0.z, k1.z)};
}

void SetMotionDrawRoutine(ModelDrawRoutine routine, int32_t flags, float clipScale) {
    Walk.routine = routine;
    Walk.flags = flags;
    Walk.clipScale = clipScale;
}

ModelDrawRoutine GetMotionDrawRoutine() {
    return Walk.routine;
}
int32_t GetMotionDrawFlags() {
    return Walk.flags;
}
float GetMotionClipScale() {
    return Walk.clipScale;
}

// Reads the motion without a null test, so callers must check it first. It has to run before each
// walk, since the walk moves the track pointer on.
void SetupMotionWalk(const MOTION* motion, float frame) {
    Walk.track = motion->tracks;
    Walk.lists = motion->slotsMode & kMotionSlotMask;
    if (Walk.lists > 4) Walk.lists = 4;
    Walk.kinds = motion->kinds;
    Walk.frameCount = motion->frameCount;
    Walk.frame = WrapMotionFrame(frame, motion->frameCount);
    Walk.listIndex = 0;
}

void SelectMotionHandlers(const OBJECT* root) {
    // The root's flag sets the axis order for all nodes that have a track; nodes without one use
    // their own flag in ApplyMotionNode.
    const bool yxz = root->flags & kObjRotateYXZ;
    // The plain node steps take no list, so in a motion without position keys the rotation step
    // reads list 0.
    Walk.position = (Walk.kinds & kMotionPosition) ? EvalPositionKeys : ApplyNodePosition;
    if (Walk.kinds & kMotionAngles)
        Walk.rotation = yxz ? EvalRotationKeysYXZ : EvalRotationKeysXYZ;
    else
        Walk.rotation = yxz ? ApplyNodeRotationYXZ : ApplyNodeRotationXYZ;
    Walk.scale = (Walk.kinds & kMotionScale) ? EvalScaleKeys : ApplyNodeScale;
}

void ApplyMotionNode(const OBJECT* node) {
    // Such a node has no track, so it must not reach MotionTrackHandler, which would move the
    // track on and shift the keys of all later nodes.
    if (node->flags & kObjNoMotion) {
        ApplyNodePosition(node);
        if (node->flags & kObjRotateYXZ)
            ApplyNodeRotationYXZ(node);
        else
            ApplyNodeRotationXYZ(node);
        ApplyNodeScale(node);
        return;
    }
    MotionTrackHandler(node);
}

void DrawMotionNodeModel(OBJECT* node) {
    MODEL* model = node->model;
    if (!hxIsReference(model) || (node->flags & kObjHidden)) return;
    const float clip = Walk.clipScale;
    // The sphere test needs both a clip scale and a radius; if either is 0 the model is drawn
    // untested. A radius of 2 with a clip scale of 1.5 is tested as a sphere of radius 3.
    if (clip == 0.0f || model->radius == 0.0f || IsSphereVisible(&model->centre, clip * model->radius))
        Walk.routine(model, Walk.flags, clip);
}

// Entry points -----------------------------------------------------------------------------------------

void DrawModelCallback(MODEL* model, int32_t, float) {
    if (hxIsReference(model)) hxDrawModelDirect(model);
}

void DrawMotion(OBJECT* object, MOTION* motion, float frame) {
    DrawMotionCore(object, motion, frame, 0, DrawModelCallback);
}
// The last argument is not read, so this draws the same as DrawMotion.
void DrawMotionEx(OBJECT* object, MOTION* motion, float frame, int32_t) {
    DrawMotionCore(object, motion, frame, 0, DrawModelCallback);
}
// The flags go to the draw routine with each model; the trailing argument is not read.
void DrawMotionLate(OBJECT* object, MOTION* motion, float frame, int32_t flags, int32_t) {
    DrawMotionCore(object, motion, frame, flags, LateModelRoutine);
}
void DrawMotionSorted(OBJECT* object, MOTION* motion, float frame, int32_t flags, int32_t) {
    DrawMotionCore(object, motion, frame, flags, MaterialSortedRoutine);
}
void DrawMotionPolySorted(OBJECT* object, MOTION* motion, float frame, int32_t flags, int32_t) {
    DrawMotionCore(object, motion, frame, flags, PolySortedRoutine);
}

// Unlike DrawMotion, the action forms draw with the renderer's program override set to 0.
void DrawAction(ACTION* action, float frame) {
    DrawActionCore(action, frame, 0, DrawModelCallback);
}
void DrawActionEx(ACTION* action, float frame, int32_t) {
    DrawActionCore(action, frame, 0, DrawModelCallback);
}
void DrawActionLate(ACTION* action, float frame, int32_t flags) {
    DrawActionCore(action, frame, flags, LateModelRoutine);
}
void DrawActionLateEx(ACTION* action, float frame, int32_t flags, int32_t) {
    DrawActionCore(action, frame, flags, LateModelRoutine);
}
void DrawActionSorted(ACTION* action, float frame, int32_t flags) {
    DrawActionCore(action, frame, flags, MaterialSortedRoutine);
}
void DrawActionSortedEx(ACTION* action, float frame, int32_t flags, int32_t) {
    DrawActionCore(action, frame, flags, MaterialSortedRoutine);
}
void DrawActionMeshSorted(ACTION* action, float frame, int32_t flags) {
    DrawActionCore(action, frame, flags, MeshSortedRoutine);
}
void DrawActionMeshSortedEx(ACTION* action, float frame, int32_t flags, int32_t) {
    DrawActionCore(action, frame, flags, MeshSortedRoutine);
}
void DrawActionPolySorted(ACTION* action, float frame, int32_t flags) {
    DrawActionCore(action, frame, flags, PolySortedRoutine);
}
void DrawActionPolySortedEx(ACTION* action, float frame, int32_t flags, int32_t) {
    DrawActionCore(action, frame, flags, PolySortedRoutine);
}
