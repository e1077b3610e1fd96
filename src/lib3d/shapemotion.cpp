/*
 * Walks an object tree, poses it and hands its visible models to a draw routine, in two
 * independent ways. For a shape motion the node pose comes from the motion walk, while a handler
 * picked once per draw interpolates vectors for the node's model. For a motion link, two motions
 * are evaluated node by node into two slots, blended by a ratio and applied to the matrix stack.
 * Both walks keep their progress in file-level state that the core functions fill before the walk
 * starts. The track pointers in that state advance in node order, so tracks must be stored in the
 * order the walk visits the tree.
 */
#include "lib3d/shapemotion.h"

#include <cmath>
#include <cstring>

#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionwalk.h"
#include "lib3d/sortdraw.h"

namespace {

// Shape motions ------------------------------------------------------------------------------------

using ShapeHandler = void (*)(OBJECT* node);

// State of the shape draw in progress. The track pointer is a cursor: the handlers that use keys
// move it past the node's lists, so it points at the next node's data when they return.
struct ShapeState {
    const MOTION_KEYS* track;
    float frame;
    uint32_t frameCount;
    ShapeHandler handler;
};

ShapeState Shape = {};

// A node that fails this test is not drawn, but the morphing handlers have already stepped over
// its tracks by then, which keeps later nodes lined up with their own.
bool Drawable(const OBJECT* node) {
    return hxIsReference(node->model) && !(node->flags & kObjHidden);
}

// The key pair's factor: over the frame difference (unsigned) when the frames differ, else over the
// frame count less the second key's frame.
float ShapeKeyFactor(const SHAPE_KEY* keys, uint32_t lo, uint32_t n) {
    // With keys at 10 and 20, frame 15 gives 5 / 10 = 0.5. Past the last key the pair is last and
    // first: from 20 to 0 the unsigned difference wraps to 4294967276, so the factor stays near 0
    // and the last key is held. A single key pairs with itself, and the factor then has no visible
    // effect.
    const SHAPE_KEY& k0 = keys[lo];
    const SHAPE_KEY& k1 = keys[(lo + 1) % n];
    const uint32_t span = k1.frame != k0.frame ? k1.frame - k0.frame : Shape.frameCount - k1.frame;
    return (Shape.frame - static_cast<float>(k0.frame)) / static_cast<float>(span);
}

void LerpVector3(const VECTOR& a, const VECTOR& b, float t, VECTOR& out) {
    out = {a.x * (1.0f - t) + b.x * t, a.y * (1.0f - t) + b.y * t, a.z * (1.0f - t) + b.z * t};
}

// Interpolating two unit vectors shortens them, so the result is scaled back to length 1: (1,0,0)
// and (0,1,0) at 0.5 give (0.5,0.5,0), then about (0.707,0.707,0). Opposite normals can cancel to
// almost nothing, where the division would blow up; those become (0,0,1).
void LerpNormal(const VECTOR& a, const VECTOR& b, float t, VECTOR& out) {
    LerpVector3(a, b, t, out);
    const float sq = out.x * out.x + out.y * out.y + out.z * out.z;
    if (sq > 0.00001f) {
        const float s = 1.0f / std::sqrt(sq);
        out = {out.x * s, out.y * s, out.z * s};
    } else {
        out = {0.0f, 0.0f, 1.0f};
    }
}

// The n vectors of the list at the shape frame, in a buffer of the frame arena; null without keys or
// room.
VECTOR* EvalShape(const MOTION_KEYS& list, uint32_t n, bool normals) {
    // Each key must hold at least n vectors, since the loop reads both keys up to n without a
    // count of their own.
    if (!hxIsReference(list.keys) || list.count == 0 || n == 0) return nullptr;
    auto* out = static_cast<VECTOR*>(late_alloca(sizeof(VECTOR) * n));
    if (!out) return nullptr;
    const auto* keys = static_cast<const SHAPE_KEY*>(list.keys);
    const uint32_t lo = MotionKeySearch(keys, sizeof(SHAPE_KEY), list.count, Shape.frame);
    const float t = ShapeKeyFactor(keys, lo, list.count);
    const VECTOR* a = keys[lo].vectors;
    // The modulo pairs the last key with the first, so the index stays inside the list, also with
    // a single key.
    const VECTOR* b = keys[(lo + 1) % list.count].vectors;
    for (uint32_t i = 0; i < n; ++i) {
        if (normals)
            LerpNormal(a[i], b[i], t, out[i]);
        else
            LerpVector3(a[i], b[i], t, out[i]);
    }
    return out;
}

void Draw(MODEL* model) {
    GetMotionDrawRoutine()(model, GetMotionDrawFlags(), GetMotionClipScale());
}

void ShapeDrawPlain(OBJECT* node) {
    DrawMotionNodeModel(node);
}

// Morphs one array of the model for the routine call only; the model gets its own array back after it.
void ShapeDrawOne(OBJECT* node, bool normals) {
    // The list is taken and the cursor moved before the visibility test. Returning first would
    // give this node's list to the next one.
    const MOTION_KEYS& list = *Shape.track;
    ++Shape.track;
    if (!Drawable(node)) return;
    MODEL* model = node->model;
    VECTOR*& array = normals ? model->normals : model->points;
    // The own pointer is kept because the swap below edits the shared model itself. It must be put
    // back on the way out, or other users of the model would be left with an array in the frame
    // arena. A routine that keeps just the model pointer reads the own array later, while one that
    // copies the MODEL during the call keeps the morphed pointer.
    VECTOR* own = array;
    VECTOR* morphed = own ? EvalShape(list, model->pointCount, normals) : nullptr;
    if (morphed) array = morphed;
    Draw(model);
    array = own;
}

void ShapeDrawPoints(OBJECT* node) {
    ShapeDrawOne(node, false);
}

void ShapeDrawNormals(OBJECT* node) {
    ShapeDrawOne(node, true);
}

// Both arrays go into a copy of the model in the frame arena, so deferred draws keep the morph.
void ShapeDrawBoth(OBJECT* node) {
    // With both kinds present a node owns two lists in a row, points first and normals second, so
    // the cursor moves by two, again before the visibility test.
    const MOTION_KEYS& points = Shape.track[0];
    const MOTION_KEYS& normals = Shape.track[1];
    Shape.track += 2;
    if (!Drawable(node)) return;
    MODEL* model = node->model;
    VECTOR* p = EvalShape(points, model->pointCount, false);
    VECTOR* n = model->normals ? EvalShape(normals, model->pointCount, true) : nullptr;
    // With nothing to morph, or no room for the copy, the unmorphed model is drawn rather than
    // none.
    if (!p && !n) return Draw(model);
    auto* copy = static_cast<MODEL*>(late_alloca(sizeof(MODEL)));
    if (!copy) return Draw(model);
    // The copy is shallow: polygon sets and materials are still shared with the source model, and
    // just the array pointers that were evaluated are replaced.
    std::memcpy(static_cast<void*>(copy), model, sizeof(MODEL));
    if (p) copy->points = p;
    if (n) copy->normals = n;
    Draw(copy);
}

// Siblings are handled by the loop and children by recursion inside the push and pop, so a child
// inherits its parent's matrix and a sibling does not. The node is posed first, then its callback
// runs, then its model is drawn with the resulting matrix.
void DrawShapeMotionWalk(OBJECT* node) {
    for (; hxIsReference(node); node = node->sibling) {
        hxPushCurrentMatrix();
        ApplyMotionNode(node);
        RunMotionNodeCallback(node);
        // These nodes bypass the handler, so the shape cursor does not move: the shape motion's
        // tracks have no entry for them.
        if (node->flags & kObjNoShapeMotion)
            DrawMotionNodeModel(node);
        else
            Shape.handler(node);
        DrawShapeMotionWalk(node->child);
        hxPopMatrix1();
    }
}

void DrawShapeMotionCore(OBJECT* object, const MOTION* motion, const MOTION* shape, float frame,
                         int32_t flags, ModelDrawRoutine routine) {
    if (MotionDrawBlocked()) return;
    if (!hxIsReference(object) || !hxIsReference(motion) || !hxIsReference(shape)) return;
    SetMotionDrawRoutine(routine, flags, 0.0f);
    SetupMotionWalk(motion, frame);
    Shape.frameCount = shape->frameCount;
    // The shape motion wraps the frame by its own length, apart from the pose motion, so the two
    // may loop at different rates.
    Shape.frame = WrapMotionFrame(frame, shape->frameCount);
    Shape.track = shape->tracks;
    const bool points = shape->kinds & kMotionVertex;
    const bool normals = shape->kinds & kMotionNormal;
    // The choice also fixes how many lists a node takes from the track array: two, one or none.
    Shape.handler = points && normals ? ShapeDrawBoth
                    : points          ? ShapeDrawPoints
                    : normals         ? ShapeDrawNormals
                                      : ShapeDrawPlain;
    SelectMotionHandlers(object);
    DrawShapeMotionWalk(object);
}

// Motion links -----------------------------------------------------------------------------------------

enum Kind { kKindPosition, kKindAngles, kKindScale };

// One motion of the link while the tree is walked. The number of lists per node both bounds the
// list index and serves as the step from one node's track to the next. The last three fields hold
// the values evaluated for the current node.
struct LinkSlot {
    const MOTION_KEYS* track;
    float frame;
    uint32_t frameCount;
    uint16_t kinds;
    uint32_t lists;
    uint32_t listIndex;
    VECTOR position;
    ANGLE3 angles;
    VECTOR scale;
};

// The keyed flags are shared by both slots and belong to the current node: a flag is set when
// either motion really supplied keys for that kind.
struct LinkState {
    LinkSlot slot[2];
    float ratio;
    bool yxz;
    bool keyed[3];
};

LinkState Link = {};

const MOTION_KEYS* SlotList(LinkSlot& s) {
    // Lists are stored for the present kinds only, in the order position, angles, scale. The index
    // therefore moves on even when the list is empty: a motion with angles and scale has angles in
    // list 0 and scale in list 1.
    const MOTION_KEYS* list = s.listIndex < s.lists && s.track ? &s.track[s.listIndex] : nullptr;
    ++s.listIndex;
    return list && hxIsReference(list->keys) && list->count > 0 ? list : nullptr;
}

void LinkEvalPosition(LinkSlot& s, const OBJECT* node) {
    const MOTION_KEYS* list = SlotList(s);
    if (!list) {
        // The node's own value stands in for missing keys without setting the flag. If the other
        // slot has keys, the blend then runs between those and the node's own position.
        s.position = node->pos;
        return;
    }
    s.position = EvalVectorKeysAt(static_cast<const KEY_VECTOR*>(list->keys), list->count, s.frame);
    Link.keyed[kKindPosition] = true;
}

void LinkEvalRotation(LinkSlot& s, const OBJECT* node) {
    const MOTION_KEYS* list = SlotList(s);
    if (!list) {
        s.angles = node->ang;
        return;
    }
    s.angles = EvalAngleKeysAt(static_cast<const KEY_ANGLE*>(list->keys), list->count, s.frame);
    Link.keyed[kKindAngles] = true;
}

void LinkEvalScale(LinkSlot& s, const OBJECT* node) {
    const MOTION_KEYS* list = SlotList(s);
    if (!list) {
        s.scale = node->scl;
        return;
    }
    s.scale = EvalVectorKeysAt(static_cast<const KEY_VECTOR*>(list->keys), list->count, s.frame);
    Link.keyed[kKindScale] = true;
}

// One slot's track: the evaluating step for each kind the slot's motion keys, the node's own value for
// the others; then the slot's next track.
void LinkTrackHandler(LinkSlot& s, const OBJECT* node) {
    // The three kinds must be taken in this order, since each evaluating step consumes the next
    // list.
    s.listIndex = 0;
    if (s.kinds & kMotionPosition)
        LinkEvalPosition(s, node);
    else
        s.position = node->pos;
    if (s.kinds & kMotionAngles)
        LinkEvalRotation(s, node);
    else
        s.angles = node->ang;
    if (s.kinds & kMotionScale)
        LinkEvalScale(s, node);
    else
        s.scale = node->scl;
    if (s.track) s.track += s.lists;
}

// At ratio 0.25, values 10 and 20 give 7.5 + 5 = 12.5.
float Blend(float a, float b) {
    return a * (1.0f - Link.ratio) + b * Link.ratio;
}

// Blends the raw integers and truncates toward zero: 10 and 13 at 0.5 give 11. It does not look
// for the shorter way round a full turn.
int32_t BlendAngle(int32_t a, int32_t b) {
    return static_cast<int32_t>(Blend(static_cast<float>(a), static_cast<float>(b)));
}

void LinkBlendAndApply() {
    const LinkSlot& a = Link.slot[0];
    const LinkSlot& b = Link.slot[1];
    // Slot 0 is the starting value. A kind that neither motion keyed holds the node's own value in
    // both slots, so it is used as is, without rounding from a blend.
    VECTOR p = a.position;
    ANGLE3 r = a.angles;
    VECTOR s = a.scale;
    if (Link.keyed[kKindPosition])
        p = {Blend(a.position.x, b.position.x), Blend(a.position.y, b.position.y),
             Blend(a.position.z, b.position.z)};
    if (Link.keyed[kKindAngles])
        r = {BlendAngle(a.angles.x, b.angles.x), BlendAngle(a.angles.y, b.angles.y),
             BlendAngle(a.angles.z, b.angles.z)};
    if (Link.keyed[kKindScale])
        s = {Blend(a.scale.x, b.scale.x), Blend(a.scale.y, b.scale.y), Blend(a.scale.z, b.scale.z)};
    hxTranslate(nullptr, p.x, p.y, p.z);
    // The rotation order of blended nodes is the one read from the root object at the start of the
    // draw, not from each node's flag.
    if (Link.yxz)
        hxRotateYXZ(nullptr, r.x, r.y, r.z);
    else
        hxRotateXYZ(nullptr, r.x, r.y, r.z);
    hxScale(nullptr, s.x, s.y, s.z);
}

void DrawMotionLinkWalk(OBJECT* node) {
    for (; hxIsReference(node); node = node->sibling) {
        hxPushCurrentMatrix();
        // Such a node is posed from its own fields and its own rotation flag, and neither slot's
        // track moves, so the motions must hold no track for it.
        if (node->flags & kObjNoMotion) {
            hxTranslate(nullptr, node->pos.x, node->pos.y, node->pos.z);
            if (node->flags & kObjRotateYXZ)
                hxRotateYXZ(nullptr, node->ang.x, node->ang.y, node->ang.z);
            else
                hxRotateXYZ(nullptr, node->ang.x, node->ang.y, node->ang.z);
            hxScale(nullptr, node->scl.x, node->scl.y, node->scl.z);
        } else {
            // Cleared for each node, since the slots only ever set these flags; a leftover one
            // would blend a kind that has no keys here.
            Link.keyed[0] = Link.keyed[1] = Link.keyed[2] = false;
            LinkTrackHandler(Link.slot[0], node);
            LinkTrackHandler(Link.slot[1], node);
            LinkBlendAndApply();
        }
        RunMotionNodeCallback(node);
        DrawMotionNodeModel(node);
        DrawMotionLinkWalk(node->child);
        hxPopMatrix1();
    }
}

// Clearing the slot first means a missing motion leaves a null track and no kinds, so its side of
// the blend is the node's own pose. The wrapped frame is written through the pointer, which keeps
// the caller's frame counter inside the motion's length.
void SetupSlot(LinkSlot& s, const MOTION* motion, float* frame) {
    s = {};
    if (!hxIsReference(motion)) return;
    s.track = motion->tracks;
    s.lists = motion->slotsMode & kMotionSlotMask;
    if (s.lists > 4) s.lists = 4;
    s.kinds = motion->kinds;
    s.frameCount = motion->frameCount;
    *frame = WrapMotionFrame(*frame, motion->frameCount);
    s.frame = *frame;
}

void DrawMotionLinkCore(OBJECT* object, MotionLink* link, float ratio, int32_t flags,
                        ModelDrawRoutine routine) {
    if (MotionDrawBlocked()) return;
    if (!hxIsReference(object) || !hxIsReference(link) || ratio > 1.0f) return;
    SetMotionDrawRoutine(routine, flags, 0.0f);
    Link.ratio = ratio;
    SetupSlot(Link.slot[0], link->motionA, &link->frameA);
    SetupSlot(Link.slot[1], link->motionB, &link->frameB);
    Link.yxz = object->flags & kObjRotateYXZ;
    DrawMotionLinkWalk(object);
}

// The action and its members are checked before they are read; the blocked state and the ratio are
// left to the link core.
void DrawMotionBlendCore(ActionLink* action, float ratio, int32_t flags, ModelDrawRoutine routine) {
    if (!hxIsReference(action) || !hxIsReference(action->object) || !hxIsReference(action->link)) return;
    DrawMotionLinkCore(action->object, action->link, ratio, flags, routine);
}

} // namespace

void DrawShapeMotion(OBJECT* object, MOTION* motion, MOTION* shape, float frame) {
    DrawShapeMotionCore(object, motion, shape, frame, 0, DrawModelCallback);
}
void DrawShapeMotionLate(OBJECT* object, MOTION* motion, MOTION* shape, float frame, int32_t flags) {
    DrawShapeMotionCore(object, motion, shape, frame, flags, LateModelRoutine);
}
void DrawShapeMotionSorted(OBJECT* object, MOTION* motion, MOTION* shape, float frame, int32_t flags) {
    DrawShapeMotionCore(object, motion, shape, frame, flags, MaterialSortedRoutine);
}
void DrawShapeMotionMeshSorted(OBJECT* object, MOTION* motion, MOTION* shape, float frame, int32_t flags) {
    DrawShapeMotionCore(object, motion, shape, frame, flags, MeshSortedRoutine);
}
void DrawShapeMotionPolySorted(OBJECT* object, MOTION* motion, MOTION* shape, float frame, int32_t flags) {
    DrawShapeMotionCore(object, motion, shape, frame, flags, PolySortedRoutine);
}

void DrawObjectMotionLink(OBJECT* object, MotionLink* link, float ratio) {
    DrawMotionLinkCore(object, link, ratio, 0, DrawModelCallback);
}
void DrawObjectMotionLinkSorted(OBJECT* object, MotionLink* link, float ratio, int32_t flags) {
    DrawMotionLinkCore(object, link, ratio, flags, MaterialSortedRoutine);
}

void DrawMotionBlend(ActionLink* action, float ratio) {
    DrawMotionBlendCore(action, ratio, 0, DrawModelCallback);
}
void DrawMotionLinkLate(ActionLink* action, float ratio, int32_t flags) {
    DrawMotionBlendCore(action, ratio, flags, LateModelRoutine);
}
void DrawMotionLinkSorted(ActionLink* action, float ratio, int32_t flags) {
    DrawMotionBlendCore(action, ratio, flags, MaterialSortedRoutine);
}
void DrawMotionLinkMeshSorted(ActionLink* action, float ratio, int32_t flags) {
    DrawMotionBlendCore(action, ratio, flags, MeshSortedRoutine);
}
void DrawMotionLinkPolySorted(ActionLink* action, float ratio, int32_t flags) {
    DrawMotionBlendCore(action, ratio, flags, PolySortedRoutine);
}
