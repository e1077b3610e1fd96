/*
 * Sinks and spreads the vertices of a model tree in place, and can put them back. Creating a
 * record walks the tree, copies each model's vertices and notes their bearings in the posed body.
 * After that a caller sets the mode and amount and calls NyruBodyDeform, which picks its step by
 * the mode. Melted vertices are worked out from the saved copies, so one run does not build on the
 * last. The form's melt settings and the body's pose are read from BossState on each deforming
 * run.
 */
#include "bosses/nyrumelt.h"

#include "bosses/bossstate.h"
#include "bosses/nyrubody.h"
#include "gameheap.h"
#include "lib3d/matrix.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/trig.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int32_t kCaptureStack = 12;
constexpr int32_t kVariationSteps = 8;
// Turns radians into angle units of 65536 a turn: a quarter turn, about 1.5708, becomes 16384.
constexpr float kAngleScale = 65536.0f / 6.283184f;

// Falls back to the table's first form while no form is set, so callers need no null check.
const NyruFormParams& Form() {
    return BossState.form != nullptr ? *BossState.form : NyruFormTable[0];
}

// Rotates a row vector by the upper 3x3 part only. The translation row is left out because offsets
// must not shift with a node's position.
VECTOR Turn(const MATRIX& m, const VECTOR& v) {
    return VECTOR{v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0],
                  v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
                  v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]};
}

// a then b (row vectors): a point goes through a first.
MATRIX Product(const MATRIX& a, const MATRIX& b) {
    MATRIX out = b;
    hxMultiplyMatrix(&out, &a);
    return out;
}

// The body's tree posed in its own space for the record's nodes; false when there is no pose.
bool Pose(const NyruDeform* d) {
    return NyruPoseBody(BossState.body, d->nodeCount - 1);
}

// The record index doubles as the motion node number for GetMotionNodeMatrix, so the order in
// which NyruBodyDeformCreate lists the nodes matters. The models must be undeformed here, since
// what is saved becomes the rest shape.
void Capture(NyruDeform* d) {
    const bool posed = Pose(d);
    for (int16_t i = 0; i < d->nodeCount; ++i) {
        NyruDeformNode& e = d->nodes[i];
        MODEL* m = e.node->model;
        if (m == nullptr || m->points == nullptr || m->pointCount == 0) continue;
        e.saved = static_cast<VECTOR*>(GameCalloc(m->pointCount, sizeof(VECTOR)));
        e.vertices = static_cast<NyruDeformVertex*>(GameCalloc(m->pointCount, sizeof(NyruDeformVertex)));
        // A node keeps both arrays or neither. After a failed allocation it is left out of melting
        // and restoring, and the other nodes go on.
        if (e.saved == nullptr || e.vertices == nullptr) {
            if (e.saved != nullptr) GameFree(e.saved);
            if (e.vertices != nullptr) GameFree(e.vertices);
            e.saved = nullptr;
            e.vertices = nullptr;
            continue;
        }
        std::memcpy(e.saved, m->points, sizeof(VECTOR) * m->pointCount);
        // Without a pose this stays the unit matrix, and the bearings are those of the node's own
        // space.
        MATRIX n{};
        hxUnitMatrix(&n);
        if (posed) GetMotionNodeMatrix(i, &n);
        for (uint32_t j = 0; j < m->pointCount; ++j) {
            VECTOR p{};
            hxTransformPoint(&n, &e.saved[j], &p);
            e.vertices[j] = NyruDeformVertex{static_cast<int32_t>(std::atan2(p.z, p.x) * kAngleScale),
                                             static_cast<int32_t>(std::atan2(p.y, p.x) * kAngleScale),
                                             {p.x, p.y, p.z}};
        }
    }
}

// Also ends a run: the idle mode makes further NyruBodyDeform calls do nothing until a caller sets
// another mode.
void Restore(NyruDeform* d) {
    for (int16_t i = 0; i < d->nodeCount; ++i) {
        const NyruDeformNode& e = d->nodes[i];
        MODEL* m = e.node->model;
        if (m != nullptr && e.saved != nullptr)
            std::memcpy(m->points, e.saved, sizeof(VECTOR) * m->pointCount);
    }
    d->mode = kNyruDeformIdle;
}

void Deform(NyruDeform* d) {
    const NyruFormParams& f = Form();
    const float a = d->amount;
    const float k1 = f.meltDepth / f.meltDivisor;
    // Squared, so the spread lags behind the sinking: at amount 0.5 it has a quarter of its full
    // push.
    const float k2 = a * a * f.meltSpread;
    MATRIX base{};
    hxUnitMatrix(&base);
    // Raises the posed body so that y 0 is its base, the level the sink limit below measures from.
    hxTranslate(&base, 0.0f, f.bodyHeight, 0.0f);
    const bool posed = Pose(d);
    for (int16_t i = 0; i < d->nodeCount; ++i) {
        const NyruDeformNode& e = d->nodes[i];
        MODEL* m = e.node->model;
        if (m == nullptr || e.saved == nullptr || e.vertices == nullptr) continue;
        MATRIX n{};
        hxUnitMatrix(&n);
        if (posed) GetMotionNodeMatrix(i, &n);
        const MATRIX current = Product(n, base);
        // Inverting n alone is enough: base only translates, which makes no difference to an
        // offset.
        MATRIX inverse = n;
        hxInvertMatrix(&inverse);
        for (uint32_t j = 0; j < m->pointCount; ++j) {
            VECTOR p{};
            hxTransformPoint(&current, &e.saved[j], &p);
            // The sink varies with the vertex number and repeats every eight. With amount 0.5,
            // meltDepth 4 and meltDivisor 8, k1 is 0.5: vertex 0 sinks 2, vertex 4 sinks 3 and
            // vertex 8 sinks 2 again.
            const float h = (float(j % kVariationSteps) + f.meltDivisor) * a * k1;
            // This is the bearing from the capture, so the push keeps its direction while the
            // motion moves the vertex.
            const int32_t b = e.vertices[j].bearing;
            // A vertex never sinks below the base, and one already below it is not lifted.
            const VECTOR offset{hxSin(b) * k2, -std::min(h, std::max(p.y, 0.0f)), hxCos(b) * k2};
            const VECTOR t = Turn(inverse, offset);
            m->points[j] = VECTOR{e.saved[j].x + t.x, e.saved[j].y + t.y, e.saved[j].z + t.z};
        }
    }
}

} // namespace

NyruDeform* NyruBodyDeformCreate(OBJECT* root) {
    if (root == nullptr) return nullptr;
    auto* d = static_cast<NyruDeform*>(GameCalloc(1, sizeof(NyruDeform)));
    if (d == nullptr) return nullptr;
    d->nodes = static_cast<NyruDeformNode*>(GameCalloc(kNyruDeformNodes, sizeof(NyruDeformNode)));
    if (d->nodes == nullptr) {
        GameFree(d);
        return nullptr;
    }
    // Depth first: a node, its first child; without one its next sibling; without that the sibling of
    // the nearest pending ancestor.
    OBJECT* pending[kCaptureStack];
    int32_t top = 0;
    int16_t depth = 0;
    // If A has children B and D, and B has child C, the order is A, B, C, D. Siblings of the root
    // are walked too.
    for (OBJECT* n = root; n != nullptr && d->nodeCount < kNyruDeformNodes;) {
        d->nodes[d->nodeCount++] = NyruDeformNode{depth, n, nullptr, nullptr};
        if (n->child != nullptr && top < kCaptureStack) {
            pending[top++] = n;
            ++depth;
            n = n->child;
            continue;
        }
        while (n != nullptr && n->sibling == nullptr) {
            // An empty stack gives null, which ends both loops.
            n = top > 0 ? pending[--top] : nullptr;
            --depth;
        }
        if (n != nullptr) n = n->sibling;
    }
    // Capturing finishes with Restore, which writes back the values just saved and leaves the
    // record idle.
    d->mode = kNyruDeformCapture;
    NyruBodyDeform(d);
    return d;
}

void NyruBodyDeform(NyruDeform* d) {
    if (d == nullptr) return;
    switch (d->mode) {
    case kNyruDeformCapture:
        Capture(d);
        Restore(d);
        break;
    case kNyruDeformRun:
        Deform(d);
        break;
    case kNyruDeformRestore:
        Restore(d);
        break;
    case kNyruDeformFree:
        // The vertex arrays go first because their pointers live in nodes. The record itself goes
        // too, so the caller's pointer must not be used afterwards.
        for (int16_t i = 0; i < d->nodeCount; ++i) {
            if (d->nodes[i].saved != nullptr) GameFree(d->nodes[i].saved);
            if (d->nodes[i].vertices != nullptr) GameFree(d->nodes[i].vertices);
        }
        GameFree(d->nodes);
        GameFree(d);
        break;
    default:
        break;
    }
}

void NyruBodyDeformFree(NyruDeform* d) {
    if (d == nullptr) return;
    d->mode = kNyruDeformFree;
    NyruBodyDeform(d);
}

// max counts the closing null, so 4 gives at most three nodes. A null root gives just the null
// entry and returns 0. That null is what stops NyruSetModelAlpha.
int32_t NyruListModelTree(OBJECT* root, OBJECT** out, int32_t max) {
    if (out == nullptr || max < 1) return 0;
    OBJECT* pending[kNyruListTreeMax];
    int32_t top = 0, count = 0;
    for (OBJECT* n = root; n != nullptr && count < max - 1;) {
        out[count++] = n;
        if (n->child != nullptr && top < kNyruListTreeMax) {
            pending[top++] = n;
            n = n->child;
            continue;
        }
        while (n != nullptr && n->sibling == nullptr)
            n = top > 0 ? pending[--top] : nullptr;
        if (n != nullptr) n = n->sibling;
    }
    out[count] = nullptr;
    return count;
}
