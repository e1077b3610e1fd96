/*
 * Walks a creature's node tree, samples the current motion and, during a fade, the target motion
 * too, and leaves the resulting matrices on the nodes. PoseTree descends from the world base that
 * al_posebody pushes; a running counter numbers the nodes in visiting order, and that number
 * selects motion tracks, jiggle rows and body points, so reordering the tree shifts all three. A
 * node's previous matrix must survive until its springs have been stepped. al_restposematrices is
 * a walk without motion.
 */
#include "garden/pomipose.h"

#include <cmath>

#include "content/pomimodels.h"
#include "garden/pomimodel.h"
#include "garden/pomitask.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"

namespace {

// Tracks lie in pairs per node, positions at slot 0 and rotations at slot 1, so node 4 owns tracks
// 8 and 9.
constexpr int32_t kSlotsPerNode = 2;
constexpr int32_t kRecordFloats = 6;
// Added to the 16-bit bob phase on each al_posebody call: 65536 / 1136 is about 57.7, so one bob
// takes roughly 58 calls.
constexpr int32_t kBobStep = 1136;
constexpr float kBobHeight = 0.045f;
constexpr float kTouchLift = 0.01f;
constexpr float kFootRaise = 0.4f;
constexpr float kHandGrow = 0.1f;
constexpr float kJiggleLimit = 0.6f;

// Body point kinds by node (posing order).
enum PointKind : int8_t {
    kPointNone = -1,
    kPointBase = 0,
    kPointHandL = 1,
    kPointFootL = 2,
    kPointHandR = 3,
    kPointFootR = 4,
    kPointHead = 5,
    kPointFaceL = 6,
    kPointFaceR = 7,
    kPointMouth = 8,
    kPointBob = 9,
};

// The numbers are visiting positions from PoseState::counter, not ids stored on the nodes, so they
// hold only for a tree with this exact layout.
PointKind KindOf(int32_t node) {
    switch (node) {
    case 1:
        return kPointBase;
    case 4:
        return kPointHandL;
    case 6:
        return kPointFootL;
    case 11:
        return kPointHandR;
    case 13:
        return kPointFootR;
    case 15:
        return kPointHead;
    case 17:
        return kPointFaceL;
    case 20:
        return kPointFaceR;
    case 28:
        return kPointMouth;
    case 33:
        return kPointBob;
    default:
        return kPointNone;
    }
}

const MOTION_KEYS* Slot(const MOTION* m, int32_t node, int32_t k) {
    if (m == nullptr || m->tracks == nullptr || node < 0 || node >= kPomiNodeCount) return nullptr;
    const MOTION_KEYS* s = &m->tracks[node * kSlotsPerNode + k];
    return s->keys != nullptr && s->count > 0 ? s : nullptr;
}

// The pair of keys around the frame and the fraction between them.
template <typename Key>
void FindPair(const Key* keys, uint32_t n, float f, uint32_t frameCount, uint32_t* k0, uint32_t* k1,
              float* t) {
    uint32_t i = 0;
    // Ends on the last key at or before the frame. Ahead of the first key the fraction comes out
    // negative and is clamped to 0 below.
    while (i + 1 < n && float(keys[i + 1].frame) <= f)
        ++i;
    *k0 = i;
    // Past the last key the motion either loops or holds. With frameCount 30 and a last key at 29,
    // frame 29.5 blends that key halfway towards key 0; with a last key at 20, frame 25 just holds
    // it. A single key pairs with itself, so the fraction has no effect.
    if (i + 1 < n) {
        *k1 = i + 1;
        const float span = float(keys[i + 1].frame) - float(keys[i].frame);
        *t = span > 0.0f ? (f - float(keys[i].frame)) / span : 0.0f;
    } else {
        *k1 = uint32_t(keys[i].frame) + 1 >= frameCount ? 0 : i;
        *t = *k1 == 0 ? f - float(keys[i].frame) : 0.0f;
    }
    if (*t < 0.0f) *t = 0.0f;
    if (*t > 1.0f) *t = 1.0f;
}

// Turns the short way round a circle of 0x10000 units. From 0xF000 to 0x1000 the masked difference
// is 0x2000, so halfway gives 0x10000, the same direction as 0; a plain difference would have
// swung back by 0xE000. The result is not wrapped.
int32_t AngleLerp(int32_t a, int32_t b, float t) {
    int32_t d = (b - a) & 0xFFFF;
    if (d > 0x8000) d -= 0x10000;
    return a + int32_t(float(d) * t);
}

VECTOR Point(const MATRIX& m, float x, float y, float z) {
    const VECTOR p{x, y, z};
    VECTOR out;
    hxTransformPoint(&m, &p, &out);
    return out;
}

VECTOR Axis(const MATRIX& m, float x, float y, float z) {
    const VECTOR v{x, y, z};
    VECTOR out;
    hxTransformVector(&m, &v, &out);
    return out;
}

// Carried through the recursion. A null next tells PoseNode to use the current motion alone;
// counter must start at 0 for each walk.
struct PoseState {
    Task* task;
    PomiWork* w;
    PomiBodyWork* b;
    const MOTION* cur;
    const MOTION* next;
    float curFrame, nextFrame, ratio;
    int32_t counter;
};

// Expects the node's finished world matrix. While kShapeTouching is set, the base, foot and
// head-top heights are replaced by the creature's own height plus 0.01.
void StorePoint(PoseState& s, int32_t node, const MATRIX& m) {
    PomiBodyPoints& p = s.b->points;
    const bool touching = (s.w->shapeFlags & kShapeTouching) != 0;
    const float ground = s.w->head.position.y + kTouchLift;
    switch (KindOf(node)) {
    case kPointBase:
        p.base = Point(m, 0, 0, 0);
        if (touching) p.base.y = ground;
        break;
    case kPointHandL:
        p.handPos[0] = Point(m, 0, 0, 0);
        break;
    case kPointHandR:
        p.handPos[1] = Point(m, 0, 0, 0);
        break;
    case kPointFootL:
    case kPointFootR: {
        const int k = KindOf(node) == kPointFootL ? 0 : 1;
        VECTOR f = Point(m, 0.1f, -0.95f, k == 0 ? 0.5f : -0.5f);
        f.y = touching ? ground : f.y + kFootRaise;
        p.footPos[k] = f;
        break;
    }
    case kPointHead:
        p.headUp = Axis(m, 0, 1, 0);
        p.headTop = Point(m, 0, 2, 0);
        if (touching) p.headTop.y = ground;
        s.b->icon.up = p.headUp;
        break;
    case kPointFaceL:
        p.faceL = Point(m, 0, 0, 0);
        p.faceLAxis = Axis(m, 1, 0, 0);
        break;
    case kPointFaceR:
        p.faceR = Point(m, 0, 0, 0);
        p.faceRAxis = Axis(m, -1, 0, 0);
        break;
    case kPointMouth:
        p.mouthPos = Point(m, 0, 0, 0);
        p.mouthDir = Axis(m, 0, 0, 1);
        break;
    case kPointBob: {
        VECTOR a = Point(m, 0, 0, 0);
        a.y += kBobHeight * hxSin(s.b->icon.bobPhase);
        s.b->icon.anchor = a;
        break;
    }
    default:
        break;
    }
}

void PoseNode(PoseState& s, PomiNode* n, int32_t index) {
    VECTOR pos = n->obj.pos;
    ANGLE3 ang = n->obj.ang;
    // Both samples start from the node's own values, so a node with a track in just one of the two
    // motions fades between that track and its own place instead of jumping. For a soft node,
    // obj.pos is where al_jigglestep left it last frame.
    VECTOR a = pos, b = pos;
    ANGLE3 ra = ang, rb = ang;
    al_motionposition(s.cur, index, s.curFrame, &a);
    al_motionrotation(s.cur, index, s.curFrame, &ra);
    if (s.next != nullptr) {
        al_motionposition(s.next, index, s.nextFrame, &b);
        al_motionrotation(s.next, index, s.nextFrame, &rb);
        pos = VECTOR{a.x + (b.x - a.x) * s.ratio, a.y + (b.y - a.y) * s.ratio, a.z + (b.z - a.z) * s.ratio};
        ang = ANGLE3{AngleLerp(ra.x, rb.x, s.ratio), AngleLerp(ra.y, rb.y, s.ratio),
                     AngleLerp(ra.z, rb.z, s.ratio)};
    } else {
        pos = a;
        ang = ra;
    }
    n->posedPos = pos;
    n->posedAng = ang;
    hxTranslate(nullptr, pos.x, pos.y, pos.z);
    hxRotateXYZ(nullptr, ang.x, ang.y, ang.z);
    if ((n->obj.flags & kObjNoScale) == 0) hxScale(nullptr, n->obj.scl.x, n->obj.scl.y, n->obj.scl.z);
}

const PomiJiggleRow* JiggleOf(int32_t node) {
    for (const PomiJiggleRow& r : GetPomiModelTables()->jiggle)
        if (r.node == node) return &r;
    return nullptr;
}

// The node jiggle: how far the rest position moved since the previous frame, seen in the node's previous
// orientation, drives the node's spring.
// Whether the node's soft parts may move this frame: a drawn model of its own, and the creature's jiggle
// and drawn flags.
bool MayJiggle(const PoseState& s, const PomiNode* n) {
    return n->partModel == nullptr && n->model != nullptr && (s.w->flags & kPomiFlag20) != 0 &&
           (s.w->flags & kPomiDrawn) != 0;
}

// How the node moved since the previous frame, seen in its previous orientation: (C - N) x inverse(N
// without its translation); false without a previous frame or for a matrix that cannot be inverted.
bool MovedSince(const PomiNode* n, const MATRIX& current, MATRIX* out) {
    if (n->matrixValid == 0) return false;
    MATRIX diff = current;
    hxSubtractMatrix(&diff, &n->matrix);
    MATRIX d = n->matrix;
    hxClearTranslation(&d);
    if (hxInvertMatrix(&d) == 0) return false;
    hxMultiplyMatrix(&d, &diff);
    *out = d;
    return true;
}

// The vertex jiggle: every vertex springs after the node's movement with its own stiffness, pull and
// damping (the working values the weights left); the eyes and lids keep their positions, only their
// normals lean.
void VertexJiggle(PomiNode* n, int32_t index, const MATRIX& current) {
    PomiModelCopy* m = n->model;
    if (m == nullptr || m->restPos == nullptr || m->restNrm == nullptr || m->work == nullptr ||
        m->vertices == nullptr || GetPomiModelTables()->vertexJiggle[index] == 0)
        return;
    MATRIX d;
    if (!MovedSince(n, current, &d)) return;
    const bool keepPositions = index == 18 || index == 19 || index == 21 || index == 22;
    for (uint32_t v = 0; v < m->vertexCount; ++v) {
        VECTOR moved;
        hxTransformPoint(&d, &m->restPos[v], &moved);
        // Floats 0 to 2 of a work row are the spring's speed on each axis and persist between
        // frames; 3 to 5 are its constants.
        float* st = m->work[v];
        const float stiffness = st[3], pull = st[4], damping = st[5];
        float* out = m->vertices + v * kRecordFloats;
        const float* rest = &m->restPos[v].x;
        const float* normal = &m->restNrm[v].x;
        const float* w = &moved.x;
        for (int k = 0; k < 3; ++k) {
            // With speed, rest and position at 0, a movement of 0.5, stiffness 0.2, pull 0.5 and
            // damping 0.8, the difference is -0.5 and the vertex goes to -0.1, trailing the node.
            // The speed becomes 0.5 x 0.1 x 0.8 = 0.04, which starts to bring it back next frame.
            const float dk = std::fmax(-kJiggleLimit, std::fmin(st[k] - w[k], kJiggleLimit));
            const float p = st[k] + stiffness * dk + out[k];
            const float e = p - rest[k];
            st[k] = (st[k] - pull * e) * damping;
            out[3 + k] = normal[k] + e;
            if (!keepPositions) out[k] = p;
        }
    }
}

// Tells whether the node has a spring that may move, not whether a step was made: a first frame
// without a previous matrix also gives true. The step changes obj.pos after PoseNode has read it,
// so it shows in the next frame, on nodes without position keys.
bool Jiggle(PoseState& s, PomiNode* n, int32_t index, const MATRIX& current) {
    const PomiJiggleRow* row = JiggleOf(index);
    if (row == nullptr || !MayJiggle(s, n)) return false;
    if (n->matrixValid != 0) {
        MATRIX diff = current;
        hxSubtractMatrix(&diff, &n->matrix);
        MATRIX d = n->matrix;
        hxClearTranslation(&d);
        if (hxInvertMatrix(&d) != 0) {
            hxMultiplyMatrix(&d, &diff); // d = (C - N) x inverse(N without its translation)
            VECTOR moved;
            hxTransformPoint(&d, &n->rest, &moved);
            al_jigglestep(&n->jiggleState, &n->obj.pos, n->rest, moved, row->stiffness, row->pull,
                          row->damping);
        }
    }
    return true;
}

// Push and pop enclose a node together with its children, so siblings start from the same parent
// matrix. Numbers run parent first, then its subtree, then the next sibling.
void PoseTree(PoseState& s, PomiNode* n) {
    for (; n != nullptr; n = reinterpret_cast<PomiNode*>(n->obj.sibling)) {
        const int32_t index = s.counter;
        hxPushCurrentMatrix();
        PoseNode(s, n, index);
        const MATRIX current = *hxCurrentMatrix();
        // A node that ran the node jiggle keeps this frame's matrix, so its vertices see no movement.
        if (Jiggle(s, n, index, current)) n->matrix = current;
        if (MayJiggle(s, n)) VertexJiggle(n, index, current);
        // Written after both jiggles, since they compare against the old value; from here on the
        // node has a previous frame.
        n->matrix = *hxCurrentMatrix();
        n->matrixValid = 1;
        StorePoint(s, index, n->matrix);
        // The size changes by 0.1 a frame, about ten frames for the full way. Shrinking drops the
        // object pointer only when the size reaches 0.
        if (n->partActive != 0 && n->partObject != nullptr) {
            n->handSize = std::fmin(n->handSize + kHandGrow, 1.0f);
        } else if (n->handSize > 0.0f) {
            n->handSize -= kHandGrow;
            if (n->handSize <= 0.0f) {
                n->handSize = 0.0f;
                n->partObject = nullptr;
            }
        }
        ++s.counter;
        PoseTree(s, reinterpret_cast<PomiNode*>(n->obj.child));
        hxPopMatrix1();
    }
}

// No scale is applied and matrixValid is left as it was: on a node where it is still 0, the first
// al_posebody makes no spring step from these matrices.
void RestTree(PomiNode* n) {
    for (; n != nullptr; n = reinterpret_cast<PomiNode*>(n->obj.sibling)) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, n->obj.pos.x, n->obj.pos.y, n->obj.pos.z);
        hxRotateXYZ(nullptr, n->obj.ang.x, n->obj.ang.y, n->obj.ang.z);
        n->matrix = *hxCurrentMatrix();
        n->posedPos = n->obj.pos;
        n->posedAng = n->obj.ang;
        RestTree(reinterpret_cast<PomiNode*>(n->obj.child));
        hxPopMatrix1();
    }
}

// Starting from a unit matrix instead of the current one makes the node matrices world matrices,
// whatever was on the stack before. The push is left for the caller to undo with hxPopMatrix1.
void PushCreatureBase(const PomiWork* w) {
    MATRIX unit;
    hxUnitMatrix(&unit);
    hxPushMatrix(&unit);
    hxTranslate(nullptr, w->head.position.x, w->head.position.y, w->head.position.z);
    if (w->head.angle.y != 0) hxRotateY(nullptr, w->head.angle.y);
}

} // namespace

// The state acts as a speed and the position accumulates over calls, so both must be the same
// storage each frame. Pull draws the position back towards rest.
void al_jigglestep(VECTOR* state, VECTOR* position, const VECTOR& rest, const VECTOR& moved, float stiffness,
                   float pull, float damping) {
    float* st = &state->x;
    float* p = &position->x;
    const float* r = &rest.x;
    const float* a = &moved.x;
    for (int k = 0; k < 3; ++k) {
        const float d = std::fmax(-kJiggleLimit, std::fmin(st[k] - a[k], kJiggleLimit));
        p[k] += stiffness * d + st[k];
        st[k] = (st[k] - pull * (p[k] - r[k])) * damping;
    }
}

bool al_motionposition(const MOTION* m, int32_t node, float frame, VECTOR* out) {
    const MOTION_KEYS* s = Slot(m, node, 0);
    if (s == nullptr) return false;
    const auto* keys = static_cast<const KEY_VECTOR*>(s->keys);
    uint32_t k0, k1;
    float t;
    FindPair(keys, s->count, frame, m->frameCount, &k0, &k1, &t);
    const KEY_VECTOR& a = keys[k0];
    const KEY_VECTOR& b = keys[k1];
    *out = VECTOR{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    return true;
}

bool al_motionrotation(const MOTION* m, int32_t node, float frame, ANGLE3* out) {
    const MOTION_KEYS* s = Slot(m, node, 1);
    if (s == nullptr) return false;
    const auto* keys = static_cast<const KEY_ANGLE16*>(s->keys);
    uint32_t k0, k1;
    float t;
    FindPair(keys, s->count, frame, m->frameCount, &k0, &k1, &t);
    const KEY_ANGLE16& a = keys[k0];
    const KEY_ANGLE16& b = keys[k1];
    *out = ANGLE3{AngleLerp(a.x, b.x, t), AngleLerp(a.y, b.y, t), AngleLerp(a.z, b.z, t)};
    return true;
}

void al_posebody(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    PomiBodyWork* b = al_getbodywork(task);
    if (w == nullptr || b == nullptr || b->root == nullptr) return;
    PoseState s{task, w, b, b->motion.cur.motion, nullptr, b->motion.cur.frame, 0.0f, 0.0f, 0};
    if ((b->motion.flags & kMotionFading) != 0) {
        s.next = b->motion.target.motion;
        s.nextFrame = b->motion.target.frame;
        s.ratio = b->motion.fadePos;
    }
    b->icon.bobPhase = (b->icon.bobPhase + kBobStep) & 0xFFFF;
    PushCreatureBase(w);
    PoseTree(s, b->root);
    hxPopMatrix1();
}

void al_restposematrices(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    PomiBodyWork* b = al_getbodywork(task);
    if (w == nullptr || b == nullptr || b->root == nullptr) return;
    PushCreatureBase(w);
    RestTree(b->root);
    hxPopMatrix1();
}

// Undoes the offsets VertexJiggle has built up in the vertex records; the spring state in work is
// not changed.
void al_resetvertices(Task* task) {
    PomiBodyWork* b = al_getbodywork(task);
    if (b == nullptr) return;
    for (int32_t i = 0; i < b->nodeCount; ++i) {
        PomiModelCopy* m = b->node[i]->model;
        if (m == nullptr || m->restPos == nullptr) continue;
        for (uint32_t v = 0; v < m->vertexCount; ++v) {
            float* out = m->vertices + v * kRecordFloats;
            out[0] = m->restPos[v].x, out[1] = m->restPos[v].y, out[2] = m->restPos[v].z;
            out[3] = m->restNrm[v].x, out[4] = m->restNrm[v].y, out[5] = m->restNrm[v].z;
        }
    }
}
