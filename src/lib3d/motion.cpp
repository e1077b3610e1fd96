/*
 * Poses object trees from keyframed motions to draw them or store their poses, and evaluates
 * camera motions. Binding fills one of two static contexts with a track pointer, a frame and an
 * evaluator per kind; the evaluators then take key lists through a slot cursor, and each finished
 * node moves the track pointer on. Tracks are matched to nodes by order alone, so a walk has to go
 * node, child, sibling. A motion walk leaves its context past the tracks it used, so the next one
 * needs a new binding. Blended walks run both contexts in step over the same nodes.
 */
#include "lib3d/motion.h"

#include <cstring>

#include "lib3d/keyframe.h"
#include "lib3d/matrix.h"
#include "render/modeldraw.h"
#include "render/shaderconst.h"

namespace {

// Evaluators for a kind the motion lacks. Returning 0 makes the caller use the node's own value,
// and no slot is taken, so the lists of the kinds that are present stay in place.
int32_t NoVector(VECTOR*) {
    return 0;
}
int32_t NoAngles(ANGLE3*) {
    return 0;
}
int32_t NoQuat(QUATERNION*) {
    return 0;
}

struct MotionEvalContext {
    const MOTION_KEYS* track = nullptr; // the current node's track
    uint32_t slots = 0;                 // key lists per track
    float frame = 0.0f;
    uint32_t frameCount = 0;
    uint32_t slot = 0; // slot cursor within the track
    uint16_t kinds = 0;
    hxVectorInterp vectorInterp = hxInterpLinear;
    hxAngleInterp angleInterp = hxInterpAngles;
    hxOneInterp oneInterp = hxInterpAngle;
    // These start as the No functions rather than null, because hxEvalNodeMotion calls them
    // without a test.
    int32_t (*evalPosition)(VECTOR*) = NoVector;
    int32_t (*evalAngles)(ANGLE3*) = NoAngles;
    int32_t (*evalScale)(VECTOR*) = NoVector;
    int32_t (*evalQuat)(QUATERNION*) = NoQuat;
};

// Context 0 serves single motions, the camera and motion A of a blend; context 1 serves motion B.
MotionEvalContext g_contexts[2];
int32_t g_selected = 0;
float g_blendRatio = 0.0f;
bool g_compactAngles = false;
void (*g_nodeCallback)(OBJECT*) = nullptr;
void (*g_poseModelDraw)(CNK_MODEL*) = nullptr;
PoseRecord g_pose{};

MotionEvalContext& Ctx() {
    return g_contexts[g_selected];
}

// The key list at the slot cursor, or null when the node has none there; the cursor moves on.
const MOTION_KEYS* TakeSlot() {
    MotionEvalContext& c = Ctx();
    // The cursor moves before the tests, so an empty list still uses up its place. With position,
    // angle and scale lists and no angle keys, position takes slot 0, angles take slot 1 and get
    // null, and scale still finds slot 2.
    const uint32_t k = c.slot++;
    if (!c.track || k >= c.slots) return nullptr;
    const MOTION_KEYS* keys = &c.track[k];
    if (!keys->keys || keys->count == 0) return nullptr;
    return keys;
}

// Moves by the full slot count, however many slots the node's evaluators took. It must run once
// for each node that has a track; otherwise all later nodes read their neighbour's keys.
void NextTrack() {
    MotionEvalContext& c = Ctx();
    if (c.track) c.track += c.slots;
    c.slot = 0;
}

// Bit 5 comes out as 0 or 1, which are the values of kRotationXYZ and kRotationYXZ, so the result
// is used directly as a rotation form.
int32_t RotationOrder(const OBJECT* node) {
    return (node->flags >> 5) & 1;
}

// Reads either ang or q, depending on the form, so the caller may leave the other one unset. The
// two angle forms are passed on unchanged as the order argument of hxRotateAngles.
void ApplyForm(int32_t form, const VECTOR& pos, const ANGLE3& ang, const VECTOR& scl, const QUATERNION& q) {
    hxTranslateCurrentV(&pos);
    if (form == kRotationQuaternion)
        hxRotateQuaternion(&q);
    else
        hxRotateAngles(&ang, form);
    hxScaleCurrentV(&scl);
}

void DrawSetUp() {
    RenderSetWorldMatrix(hxCurrentMatrix());
    SetShaderSwitch25(0, 0);
    SetShaderSwitch25(1, 0);
}

// Decides about the node's own model only; the walks go on to the children of a hidden node.
bool Drawable(const OBJECT* node) {
    return !(node->flags & kObjHidden) && hxIsReference(node->chunkModel);
}

void WritePose(const OBJECT* node) {
    for (; node; node = node->sibling) {
        VECTOR pos, scl;
        ANGLE3 ang;
        QUATERNION q;
        const int32_t form = hxEvalNodeMotion(node, &pos, &ang, &scl, &q);
        if (form == kRotationQuaternion) {
            // Copies bits, not values: an x of 1.0f is stored as the word 0x3F800000. Neither w
            // nor the form is stored, so the reader of the pose must know which nodes hold
            // quaternions.
            std::memcpy(&ang.x, &q.x, sizeof(float));
            std::memcpy(&ang.y, &q.y, sizeof(float));
            std::memcpy(&ang.z, &q.z, sizeof(float));
        }
        *g_pose.positions++ = pos;
        *g_pose.angles++ = ang;
        *g_pose.scales++ = scl;
        // The child's subtree is written before the next sibling, so the array order is the same
        // as the track order.
        if (node->child) WritePose(node->child);
    }
}

} // namespace

void hxSelectMotionContext(int32_t k) {
    // Any non-zero k becomes 1, which keeps the index inside g_contexts.
    g_selected = k ? 1 : 0;
}

void hxSetMotionContext(const MOTION* motion, float frame) {
    // With no tracks and no kind bits, a null motion makes each node fall back to its own values.
    static const MOTION kEmpty{nullptr, 0, 0, 0};
    if (!motion) motion = &kEmpty;
    MotionEvalContext& c = Ctx();
    c.track = motion->tracks;
    c.frameCount = motion->frameCount;
    c.kinds = motion->kinds;
    c.frame = frame;
    c.slot = 0;
    hxSetTrackSlots(motion->slotsMode & kMotionSlotMask);
    // The interpolation mode sits in bits 6 and 7 of slotsMode, above the list count: a slotsMode
    // of 0x80 gives mode 2.
    switch ((motion->slotsMode >> 6) & 3) {
    case kMotionInterpSpline:
        c.vectorInterp = hxInterpSpline;
        break;
    case kMotionInterpLinearXY:
        c.vectorInterp = hxInterpLinearXY;
        break;
    default:
        c.vectorInterp = hxInterpLinear;
        break; // mode 3 is not used by any motion
    }
    c.angleInterp = g_compactAngles ? hxInterpAngles16 : hxInterpAngles;
    c.oneInterp = hxInterpAngle;
}

void hxSetTrackSlots(uint32_t n) {
    MotionEvalContext& c = Ctx();
    c.slots = n;
    c.slot = 0;
}

void hxBindMotion(const MOTION* motion, float frame) {
    hxSetMotionContext(motion, frame);
    MotionEvalContext& c = Ctx();
    c.evalPosition = (c.kinds & kMotionPosition) ? hxEvalVectorKind : NoVector;
    c.evalAngles = (c.kinds & kMotionAngles) ? hxEvalAngleKind : NoAngles;
    c.evalQuat = (!(c.kinds & kMotionAngles) && (c.kinds & kMotionQuaternion)) ? hxEvalQuatKind : NoQuat;
    c.evalScale = (c.kinds & kMotionScale) ? hxEvalVectorKind : NoVector;
}

void hxSetMotion(const MOTION* motion, float frame) {
    hxSelectMotionContext(0);
    hxBindMotion(motion, frame);
}

// Context 0 is bound last so that it stays selected for code that evaluates without selecting
// first. The ratio applies to all nodes until the next blend is bound.
void hxBindMotionBlend(const MotionBlend* blend, float ratio) {
    hxSelectMotionContext(1);
    hxBindMotion(blend->motionB, blend->frameB);
    hxSelectMotionContext(0);
    hxBindMotion(blend->motionA, blend->frameA);
    g_blendRatio = ratio;
}

void hxCompactAnglesOn() {
    g_compactAngles = true;
}

void hxCompactAnglesOff() {
    g_compactAngles = false;
}

void hxSetMotionNodeCallback(void (*callback)(OBJECT* node)) {
    g_nodeCallback = callback;
}

// The callback stays set from one draw to the next until it is replaced. It must not rebind a
// motion or select another context, since the walk carries on with the current context right after
// it.
void RunMotionNodeCallback(OBJECT* node) {
    if (hxIsReference(reinterpret_cast<const void*>(g_nodeCallback))) g_nodeCallback(node);
}

// When this returns 0, out has not been written, so the caller has to fill it. The other
// evaluators behave the same way.
int32_t hxEvalVectorKind(VECTOR* out) {
    const MOTION_KEYS* k = TakeSlot();
    if (!k) return 0;
    const MotionEvalContext& c = Ctx();
    c.vectorInterp(k->keys, k->count, c.frame, out);
    return 1;
}

int32_t hxEvalAngleKind(ANGLE3* out) {
    const MOTION_KEYS* k = TakeSlot();
    if (!k) return 0;
    const MotionEvalContext& c = Ctx();
    c.angleInterp(k->keys, k->count, c.frame, out);
    return 1;
}

int32_t hxEvalQuatKind(QUATERNION* out) {
    const MOTION_KEYS* k = TakeSlot();
    if (!k) return 0;
    hxInterpQuat(k->keys, k->count, Ctx().frame, out);
    return 1;
}

int32_t hxEvalOneKind(int32_t* out) {
    const MOTION_KEYS* k = TakeSlot();
    if (!k) return 0;
    const MotionEvalContext& c = Ctx();
    c.oneInterp(k->keys, k->count, c.frame, out);
    return 1;
}

int32_t hxEvalNodeMotion(const OBJECT* node, VECTOR* pos, ANGLE3* ang, VECTOR* scl, QUATERNION* quat) {
    // Leaves before the context is touched: the node has no track, so the next node must still
    // find its own one. Here quat stays unset.
    if (node->flags & kObjNoMotion) {
        *pos = node->pos;
        *ang = node->ang;
        *scl = node->scl;
        return RotationOrder(node);
    }
    MotionEvalContext& c = Ctx();
    // Position, rotation and scale must be evaluated in this order, because each call takes the
    // next slot of the track.
    if (!c.evalPosition(pos)) *pos = node->pos;
    int32_t form;
    // Comparing the function pointer tells whether the binding chose quaternions. A node without
    // quaternion keys still falls back to its angles, so the form can change from node to node
    // within one motion.
    if (c.evalQuat != hxEvalQuatKind) {
        if (!c.evalAngles(ang)) *ang = node->ang;
        form = RotationOrder(node);
    } else if (c.evalQuat(quat)) {
        form = kRotationQuaternion;
    } else {
        *ang = node->ang;
        form = RotationOrder(node);
    }
    if (!c.evalScale(scl)) *scl = node->scl;
    NextTrack();
    return form;
}

void hxApplyNodeMotion(const OBJECT* node) {
    VECTOR pos, scl;
    ANGLE3 ang;
    QUATERNION q;
    const int32_t form = hxEvalNodeMotion(node, &pos, &ang, &scl, &q);
    ApplyForm(form, pos, ang, scl, q);
}

int32_t hxEvalNodeMotionBlend(const OBJECT* node, VECTOR* pos, VECTOR* scl, QUATERNION* quat) {
    VECTOR p[2], s[2];
    ANGLE3 a[2];
    QUATERNION q[2];
    // Each pass moves one context on by one track, which keeps both motions on the same node.
    // Counting down ends with context 0 selected.
    for (int k = 1; k >= 0; --k) {
        hxSelectMotionContext(k);
        const int32_t form = hxEvalNodeMotion(node, &p[k], &a[k], &s[k], &q[k]);
        // The two motions may return different forms for one node, so angles are turned into
        // quaternions before the slerp. A result that is already a quaternion needs no step.
        if (form == kRotationYXZ)
            hxAnglesToQuatZXY(&a[k], &q[k]);
        else if (form == kRotationXYZ)
            hxAnglesToQuatXYZ(&a[k], &q[k]);
    }
    const float r = g_blendRatio;
    const float u = 1.0f - r;
    // With a ratio of 0.25, values 10 and 20 give 7.5 + 5 = 12.5.
    auto mix = [&](float v0, float v1) {
        const float a0 = v0 * u;
        const float a1 = v1 * r;
        return a0 + a1;
    };
    pos->x = mix(p[0].x, p[1].x);
    pos->y = mix(p[0].y, p[1].y);
    pos->z = mix(p[0].z, p[1].z);
    scl->x = mix(s[0].x, s[1].x);
    scl->y = mix(s[0].y, s[1].y);
    scl->z = mix(s[0].z, s[1].z);
    hxQuatSlerp(&q[0], &q[1], r, quat);
    return kRotationQuaternion;
}

void hxApplyNodeMotionBlend(const OBJECT* node) {
    VECTOR pos, scl;
    QUATERNION q;
    hxEvalNodeMotionBlend(node, &pos, &scl, &q);
    // The empty angles are never read, as the form is the quaternion one.
    ApplyForm(kRotationQuaternion, pos, ANGLE3{}, scl, q);
}

// The child is walked before the pop, so it inherits this node's matrix, while the next sibling
// starts again from the parent's. Siblings of the root are walked too.
void hxWalkMotionTree(OBJECT* node) {
    for (; node; node = node->sibling) {
        hxPushCurrentMatrix();
        hxApplyNodeMotion(node);
        if (Drawable(node)) hxDrawChunkModel(node->chunkModel);
        if (node->child) hxWalkMotionTree(node->child);
        hxPopMatrix1();
    }
}

void hxWalkMotionBlendTree(OBJECT* node) {
    for (; node; node = node->sibling) {
        hxPushCurrentMatrix();
        hxApplyNodeMotionBlend(node);
        if (Drawable(node)) hxDrawChunkModel(node->chunkModel);
        if (node->child) hxWalkMotionBlendTree(node->child);
        hxPopMatrix1();
    }
}

void hxWalkMotionTreeCustom(OBJECT* node) {
    for (; node; node = node->sibling) {
        hxPushCurrentMatrix();
        hxApplyNodeMotion(node);
        RunMotionNodeCallback(node);
        // The draw function is set by hxDrawMotionCustom; while it is null, the nodes are still
        // evaluated but nothing is drawn.
        if (Drawable(node) && g_poseModelDraw) g_poseModelDraw(node->chunkModel);
        if (node->child) hxWalkMotionTreeCustom(node->child);
        hxPopMatrix1();
    }
}

void hxWalkChunkTree(OBJECT* node) {
    for (; node; node = node->sibling) {
        const uint32_t f = node->flags;
        // The low three flags switch off translation, rotation and scale. With all three set the
        // matrix would not change, so the push and its matching pop are both left out.
        const bool push = (f & 7) != 7;
        if (push) {
            hxPushCurrentMatrix();
            if (!(f & kObjNoTranslate)) hxTranslateCurrentV(&node->pos);
            if (!(f & kObjNoRotate)) hxRotateAngles(&node->ang, (f & kObjRotateYXZ) ? 1 : 0);
            if (!(f & kObjNoScale)) hxScaleCurrentV(&node->scl);
        }
        if (Drawable(node)) hxDrawChunkModel(node->chunkModel);
        // Only this walk honours kObjNoChildren; the motion walks go into the children regardless,
        // so those use up their tracks.
        if (!(f & kObjNoChildren) && node->child) hxWalkChunkTree(node->child);
        if (push) hxPopMatrix1();
    }
}

// The model must not be null; the callers here test it first.
void hxDrawChunkModel(CNK_MODEL* model) {
    RenderChunkModel(model->vlist, model->plist);
}

void hxDrawMotion(OBJECT* object, const MOTION* motion, float frame) {
    hxSetMotion(motion, frame);
    DrawSetUp();
    hxWalkMotionTree(object);
}

void hxDrawMotionBlend(OBJECT* object, const MotionBlend* blend, float ratio) {
    hxBindMotionBlend(blend, ratio);
    DrawSetUp();
    hxWalkMotionBlendTree(object);
}

namespace {

// One flag serves the whole tree, because the binding made before the walk covers all its nodes.
void WalkMotionTreeHooked(OBJECT* node, bool blended) {
    for (; node; node = node->sibling) {
        hxPushCurrentMatrix();
        if (blended)
            hxApplyNodeMotionBlend(node);
        else
            hxApplyNodeMotion(node);
        RunMotionNodeCallback(node);
        if (Drawable(node)) hxDrawChunkModel(node->chunkModel);
        if (node->child) WalkMotionTreeHooked(node->child, blended);
        hxPopMatrix1();
    }
}

} // namespace

void hxDrawMotionHooked(OBJECT* object, const MOTION* motion, float frame) {
    // Only the object is tested: a null motion is bound as the empty one, and the tree is drawn
    // with its own values.
    if (object == nullptr) return;
    hxSetMotion(motion, frame);
    DrawSetUp();
    WalkMotionTreeHooked(object, false);
}

void hxDrawMotionLink(OBJECT* object, const MotionBlend* link, float ratio) {
    // Written as a negated range test so that a NaN ratio, which fails both comparisons, is turned
    // away as well.
    if (object == nullptr || link == nullptr || !(ratio >= 0.0f && ratio <= 1.0f)) return;
    hxBindMotionBlend(link, ratio);
    DrawSetUp();
    WalkMotionTreeHooked(object, true);
}

void hxDrawObjectTree(OBJECT* object) {
    DrawSetUp();
    hxWalkChunkTree(object);
}

void hxDrawChunkModelDirect(CNK_MODEL* model) {
    DrawSetUp();
    if (hxIsReference(model)) hxDrawChunkModel(model);
}

void hxDrawMotionCustom(const ACTION* action, float frame) {
    hxSetMotion(action->motion, frame);
    g_poseModelDraw = CustomModelDraw;
    CustomTreeDrawBegin();
    hxWalkMotionTreeCustom(action->object);
    CustomTreeDrawEnd();
}

// Needs a bound context and a pose record set beforehand. The record's pointers keep moving, so a
// second call without a new record writes on after the first.
void hxWritePoseTree(const OBJECT* node) {
    WritePose(node);
}

void hxCalcMotionPose(const ACTION* action, const PoseRecord* pose, float frame) {
    hxCalcObjectMotionPose(action->object, action->motion, pose, frame);
}

void hxCalcObjectMotionPose(const OBJECT* object, const MOTION* motion, const PoseRecord* pose, float frame) {
    // Works on a copy, so the caller's record still points at the start of its arrays afterwards.
    g_pose = *pose;
    hxSetMotion(motion, frame);
    hxWritePoseTree(object);
}

void hxEvalCameraMotion(const ViewCamera* defaults, const MOTION* motion, const CameraMotionOut* out,
                        float frame) {
    hxSelectMotionContext(0);
    hxSetMotionContext(motion, frame);
    MotionEvalContext& c = Ctx();
    const uint16_t kinds = c.kinds;
    // There is no node here, so the slots are taken by hand in a fixed order of kinds. The kind
    // bit is tested first, because a kind that is absent must not use up a slot.
    if (!(kinds & kMotionPosition) || !hxEvalVectorKind(out->position)) *out->position = defaults->position;
    // Steps over lists the camera does not use. For a motion with position, angles and roll,
    // position takes slot 0, slot 1 is skipped and roll is read from slot 2.
    if (kinds & kMotionAngles) ++c.slot;
    if (kinds & kMotionScale) ++c.slot;
    // The position must already be written, since the target point is made relative to it. A
    // target without keys gives the default direction unchanged, with no subtraction.
    if (kinds & kMotionTarget) {
        VECTOR target;
        if (hxEvalVectorKind(&target)) {
            *out->direction = target;
            hxVectorSub(out->direction, out->position);
        } else {
            *out->direction = defaults->direction;
        }
    } else if (!(kinds & kMotionDirection) || !hxEvalVectorKind(out->direction)) {
        *out->direction = defaults->direction;
    }
    if (kinds & kMotionVertex) ++c.slot;
    if (kinds & kMotionNormal) ++c.slot;
    if (!(kinds & kMotionRoll) || !hxEvalOneKind(out->roll)) *out->roll = defaults->roll;
    if (!(kinds & kMotionFieldOfView) || !hxEvalOneKind(out->fov)) *out->fov = defaults->fov;
}
