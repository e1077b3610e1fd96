/*
 * Closes the seams between separately animated nodes by rewriting the vertices that their models
 * share along a join. Each call fetches the player's join record from the installed source,
 * computes the node matrices for the given motion frame, and then works through the joins that
 * belong to the given tree. A join with two nodes moves vertices; a join without a second node
 * reports a position and direction to the attach slots instead. The source must be installed
 * first, since without it a call finds no record and returns.
 */
#include "lib3d/vertexjoin.h"

#include "angleutil.h"
#include "fenwold/debugtext.h"
#include "lib3d/matrix.h"
#include "lib3d/motionmatrix.h"

namespace {

constexpr const char* kSource = "eventdraw";

VertexJoinSource Source{};

MATRIX Inverse(MATRIX m) {
    hxInvertMatrix(&m);
    return m;
}

void Transform(const MATRIX& m, const VECTOR& p, const VECTOR& n, VECTOR& outP, VECTOR& outN) {
    hxTransformPoint(&m, &p, &outP);
    hxTransformVector(&m, &n, &outN);
}

void Write(MODEL* model, uint16_t i, const VECTOR& p, const VECTOR& n) {
    // Changes the model's own arrays, so the result stays there until the next write; normals are
    // optional.
    model->points[i] = p;
    if (model->normals) model->normals[i] = n;
}

// Both vertices of every pair to the midpoint of their world positions, with the normalised sum of
// their world normals.
void JoinMidpoint(const VertexJoin& j, const MATRIX& a, const MATRIX& b) {
    const MATRIX ia = Inverse(a), ib = Inverse(b);
    for (uint32_t p = 0; p < j.pairCount; ++p) {
        // Starts from the saved rest vertices, not from the model, whose points still hold the
        // previous result; reading those would pile up the displacement from call to call.
        const VertexJoinBackup& rest = j.backup[p];
        VECTOR pa, na, pb, nb;
        Transform(a, rest.pointA, rest.normalA, pa, na);
        Transform(b, rest.pointB, rest.normalB, pb, nb);
        const VECTOR mid{(pa.x + pb.x) * 0.5f, (pa.y + pb.y) * 0.5f, (pa.z + pb.z) * 0.5f};
        VECTOR normal{na.x + nb.x, na.y + nb.y, na.z + nb.z};
        NormalizeVector(&normal);
        VECTOR p0, n0, p1, n1;
        // The shared point is taken back into each node's own space, because each model is later
        // placed by its own matrix.
        Transform(ia, mid, normal, p0, n0);
        Transform(ib, mid, normal, p1, n1);
        Write(j.nodeA->model, j.pairs[2 * p], p0, n0);
        Write(j.nodeB->model, j.pairs[2 * p + 1], p1, n1);
    }
}

// The following node's vertices take the leading node's rest vertices carried into its space.
void JoinFollow(const VertexJoin& j, const MATRIX& lead, const MATRIX& follow, bool bFollowsA) {
    hxPushMatrix(&follow);
    // The current matrix becomes the lead matrix followed by the inverse of the follower's, which
    // takes a point from the leading node's space straight into the follower's. It is built once
    // for all pairs.
    hxInvertMatrix(nullptr);
    hxMultiplyMatrix(nullptr, &lead);
    MODEL* a = j.nodeA->model;
    MODEL* b = j.nodeB->model;
    for (uint32_t p = 0; p < j.pairCount; ++p) {
        const VertexJoinBackup& rest = j.backup[p];
        // Pairs are stored flat, node A's vertex first: pair 3 uses entries 6 and 7.
        const uint16_t ia = j.pairs[2 * p], ib = j.pairs[2 * p + 1];
        VECTOR point, normal;
        if (bFollowsA) {
            // The leading vertex is put back to rest as well, which undoes what another join mode
            // may have written there.
            Write(a, ia, rest.pointA, rest.normalA);
            Transform(*hxCurrentMatrix(), rest.pointA, rest.normalA, point, normal);
            Write(b, ib, point, normal);
        } else {
            Write(b, ib, rest.pointB, rest.normalB);
            Transform(*hxCurrentMatrix(), rest.pointB, rest.normalB, point, normal);
            Write(a, ia, point, normal);
        }
    }
    hxPopMatrix1();
}

void Attach(const VertexJoin& j, const MATRIX& a, EPAttachSlots* slots) {
    hxPushMatrix(&a);
    if (j.mode >= 4 && j.mode <= 9) {
        // Modes 4 to 9 select attach slots 0 to 5.
        const int32_t k = j.mode - 4;
        const VECTOR origin{0.0f, 0.0f, 0.0f};
        // With no second node there are no pairs, so the pair count serves as an axis selector: 0
        // is x, 1 is y and anything else z.
        const VECTOR axis = j.pairCount == 0   ? VECTOR{1.0f, 0.0f, 0.0f}
                            : j.pairCount == 1 ? VECTOR{0.0f, 1.0f, 0.0f}
                                               : VECTOR{0.0f, 0.0f, 1.0f};
        if (slots && slots->position && slots->direction) {
            hxTransformPoint(nullptr, &origin, &slots->position[k]);
            hxTransformVector(nullptr, &axis, &slots->direction[k]);
        }
    } else {
        DebugPrintf("%s %d : EPJoinVertexes ~2 (inpmode=%d)", kSource, __LINE__, j.mode);
    }
    hxPopMatrix1();
}

} // namespace

void SetVertexJoinSource(const VertexJoinSource& source) {
    Source = source;
}

void EPJoinVertexes(int32_t player, OBJECT* object, MOTION* motion, float frame) {
    EPJoinRecord* record = Source.joinRecord ? Source.joinRecord(player) : nullptr;
    if (!record || record->active != 1) {
        // Quiet while a screen transition covers the game: the join records are being set up again.
        const bool quiet = Source.transitionRunning && Source.transitionRunning();
        if (!quiet) DebugPrintf("%s %d : EPJoinVertexes Error", kSource, __LINE__);
        return;
    }
    const ACTION action{object, motion};
    MATRIX identity;
    hxUnitMatrix(&identity);
    // A record without a node count falls back to the full matrix capacity; the call below takes
    // the last node index, hence the minus one.
    const int32_t nodes = record->nodeCount > 0 ? record->nodeCount : kNodeMatrixCapacity;
    CalcMotionMatrices(&identity, &action, frame, nodes > 0 ? nodes - 1 : 0, nullptr);
    EPAttachSlots* slots = Source.attachSlots ? Source.attachSlots(player) : nullptr;
    // The list ends at the first join with a null root, so a list without that entry would be read
    // past its end.
    for (const VertexJoin* j = record->joins; j && j->root; ++j) {
        if (j->root != object || j->mode == kWeldOff) continue;
        MATRIX a;
        if (!GetMotionNodeMatrix(j->indexA, &a)) continue;
        // Tested before the second matrix is fetched, because an attach join has no valid node B
        // or backup.
        if (!j->nodeB) {
            Attach(*j, a, slots);
            continue;
        }
        MATRIX b;
        // A join whose matrix, backup or model is absent is passed over, and the remaining joins
        // still run.
        if (!GetMotionNodeMatrix(j->indexB, &b) || !j->backup || !j->nodeA->model || !j->nodeB->model)
            continue;
        switch (j->mode) {
        case kWeldMidpoint:
            JoinMidpoint(*j, a, b);
            break;
        case kWeldBOntoA:
            JoinFollow(*j, a, b, true);
            break;
        case kWeldAOntoB:
            // The leading matrix comes first, so A following B swaps the two, and the flag must
            // match that order.
            JoinFollow(*j, b, a, false);
            break;
        default:
            DebugPrintf("%s %d : EPJoinVertexes ~1 (inpmode=%d)", kSource, __LINE__, j->mode);
            break;
        }
    }
}
