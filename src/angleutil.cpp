/*
 * Calculates with 16-bit angles, where 65536 is a full turn, and walks object trees and models to
 * find node matrices, blend vertices, rebuild normals and join points of different nodes. Node
 * numbers follow one order throughout: a node, then its children, then its next sibling, counted
 * from 0. GetObjectNodeMatrix fills a shared table that CopyNodeMatrix reads afterwards, so the
 * order of those calls matters. Morphing a model moves its points first, then rebuilds the face
 * normals, and last the vertex normals that average them.
 */
#include "angleutil.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gameview.h"
#include "lib3d/matrix.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/trig.h"
#include "render/draw3d.h"
#include "task.h"

namespace {

MATRIX g_nodeMatrices[kNodeMatrixCapacity];
int32_t g_nodeMatrixCount = 0;

// The signed shorter way from a to b, -32768 to 32767. Unsigned subtraction wraps instead of
// overflowing: 0xF000 to 0x1000 gives 0x2000, and an exact half turn gives -32768.
int32_t Diff16(int32_t a, int32_t b) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(b) - static_cast<uint32_t>(a)));
}

void NodeMatrices(const OBJECT* node, const MATRIX& parent) {
    for (; node; node = node->sibling) {
        MATRIX m = parent;
        hxTranslateV(&m, &node->pos);
        hxRotateXYZ(&m, node->ang.x, node->ang.y, node->ang.z);
        hxScaleV(&m, &node->scl);
        if (g_nodeMatrixCount < kNodeMatrixCapacity) g_nodeMatrices[g_nodeMatrixCount] = m;
        // Counts on past the capacity without storing, so readers must limit their index by both
        // the count and the capacity.
        ++g_nodeMatrixCount;
        if (node->child) NodeMatrices(node->child, m);
    }
}

// Adds 1 to index for each node passed. For a root, its child A, A's child B and A's sibling C the
// numbers are 0, 1, 2 and 3. A failed search leaves the node total in index, so the result must be
// tested first.
bool FindIndex(const OBJECT* node, const OBJECT* wanted, int32_t& index) {
    for (; node; node = node->sibling) {
        if (node == wanted) return true;
        ++index;
        if (node->child && FindIndex(node->child, wanted, index)) return true;
    }
    return false;
}

void Collect(OBJECT* node, OBJECT** nodes, int32_t& count) {
    for (; node; node = node->sibling) {
        nodes[count++] = node;
        if (node->child) Collect(node->child, nodes, count);
    }
}

// Uses index up while counting down, so callers pass a copy.
OBJECT* NodeAt(OBJECT* node, int32_t& index) {
    for (; node; node = node->sibling) {
        if (index-- == 0) return node;
        if (node->child)
            if (OBJECT* found = NodeAt(node->child, index)) return found;
    }
    return nullptr;
}

VECTOR Normalised(const VECTOR& v) {
    const float len = hxVectorLength(&v);
    // A degenerate polygon has no direction; it keeps a zero normal rather than NaNs.
    if (len == 0.0f) return {0.0f, 0.0f, 0.0f};
    return {v.x / len, v.y / len, v.z / len};
}

VECTOR FaceNormal(const VECTOR& p0, const VECTOR& p1, const VECTOR& p2) {
    const VECTOR a = Normalised({p1.x - p0.x, p1.y - p0.y, p1.z - p0.z});
    const VECTOR b = Normalised({p2.x - p0.x, p2.y - p0.y, p2.z - p0.z});
    VECTOR n;
    hxVectorCross(&a, &b, &n);
    return Normalised(n);
}

// A polygon as the normal code sees it: its corners and the three corners its face normal uses.
struct Polygon {
    const int16_t* corners;
    int32_t cornerCount;
    int16_t n0, n1, n2;
    bool Uses(int32_t point) const {
        for (int32_t c = 0; c < cornerCount; ++c)
            if (corners[c] == point) return true;
        return false;
    }
};

// Calls visit(set, slot, polygon) for every polygon of every set up to the first set of n-sided
// polygons, where slot is the polygon's face-normal slot in its set (strips restart at slot 0).
template <typename Visit> void ForEachPolygon(const MODEL* model, Visit visit) {
    for (uint32_t s = 0; s < model->meshsetCount; ++s) {
        const MESHSET& set = model->meshsets[s];
        const int16_t* idx = set.indices;
        const uint16_t kind = set.typeMat & kMeshKindMask;
        if (kind == kMeshPolygons) return;
        if (!idx) continue;
        for (uint32_t p = 0; p < set.count; ++p) {
            if (kind == kMeshTriangles) {
                visit(set, p, Polygon{idx, 3, idx[0], idx[1], idx[2]});
                idx += 3;
            } else if (kind == kMeshQuads) {
                // The fourth corner, not the third, completes the face normal; the third still
                // counts in Uses.
                visit(set, p, Polygon{idx, 4, idx[0], idx[1], idx[3]});
                idx += 4;
            } else { // strips: a header word (length, winding of the first triangle), then the indices
                const uint16_t header = static_cast<uint16_t>(idx[0]);
                const int32_t length = header & 0x3FFF;
                const bool reversed = (header & 0x8000) != 0;
                ++idx;
                for (int32_t k = 0; k + 2 < length; ++k) {
                    const int16_t* t = idx + k;
                    // Neighbouring triangles of a strip wind opposite ways, so every second one
                    // has two corners swapped to keep the normals on one side. Header 0x8005 means
                    // five indices and three triangles: the first and third are swapped, the
                    // second is not.
                    if (reversed != ((k & 1) != 0))
                        visit(set, k, Polygon{t, 3, t[0], t[2], t[1]});
                    else
                        visit(set, k, Polygon{t, 3, t[0], t[1], t[2]});
                }
                idx += length;
            }
        }
    }
}

bool ValidPoint(const MODEL* model, uint32_t i) {
    return model && model->points && i < model->pointCount;
}

constexpr float kRadiansToAngle16 = 65536.0f / 6.283184f;
constexpr float kDirectionNearPole = 0.99996f;
constexpr float kDirectionNearZero = 0.002f;

} // namespace

int32_t ToAngle16(float radians) {
    // Converting NaN to an integer is undefined, so it gives 0. Other values are cut towards zero
    // and not wrapped, so negative radians stay negative.
    if (std::isnan(radians)) return 0;
    return static_cast<int32_t>(radians * kRadiansToAngle16);
}

// Near the poles a and b are too small to give a steady atan2, so angleZ is fixed at 0. The lower
// pole gives 0xC000 while the general branch gives negative angles, so compare results modulo
// 65536.
void DirectionToAngles(float a, float b, float c, int32_t* angleX, int32_t* angleZ) {
    const bool upright = std::fabs(a) < kDirectionNearZero && std::fabs(b) < kDirectionNearZero;
    if (c > kDirectionNearPole || (upright && c > 0.0f)) {
        *angleX = 0x4000;
        *angleZ = 0;
        return;
    }
    if (c < -kDirectionNearPole || (upright && c < 0.0f)) {
        *angleX = 0xC000;
        *angleZ = 0;
        return;
    }
    *angleX = ToAngle16(std::asin(c));
    *angleZ = -ToAngle16(std::atan2(a, b));
}

// Turns the shorter way by step, or lands on target when that is within reach; step must not be
// negative. From 0xFF00 towards 0x0100 with step 0x80 the difference is 0x200, so the result is
// 0xFF80.
int32_t AdjustAngle(int32_t angle, int32_t target, int32_t step) {
    const int32_t d = Diff16(angle, target);
    uint32_t result;
    if (d >= -step && d <= step)
        result = static_cast<uint32_t>(target);
    else if (d > 0)
        result = static_cast<uint32_t>(angle) + static_cast<uint32_t>(step);
    else
        result = static_cast<uint32_t>(angle) - static_cast<uint32_t>(step);
    return static_cast<int32_t>(result & 0xFFFF);
}

int32_t DiffAngle(int32_t a, int32_t b) {
    return Diff16(a, b);
}

int32_t DiffAngleAbs(int32_t a, int32_t b) {
    const int32_t d = Diff16(a, b);
    return d < 0 ? -d : d;
}

// Shifts a by whole turns until it lies on the shorter way's side of reference. Reference 70000
// and a 5000 differ by 536, and 5000 + 65536 = 70536. A value already on that side comes back
// unchanged, even if it is turns away.
int32_t UnwrapAngle(int32_t reference, int32_t a) {
    const int32_t d = DiffAngle(reference, a);
    if (d == 0) return reference;
    int64_t v = a;
    if (d >= 1)
        while (v < reference)
            v += 0x10000;
    else
        while (reference < v)
            v -= 0x10000;
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

int32_t GetAngleBetweenVectors(const VECTOR* a, const VECTOR* b, const VECTOR* reference) {
    const float dot = hxVectorDot(a, b);
    int32_t angle;
    // Expects unit vectors. Rounding can carry their dot product just past 1, where acos gives
    // NaN, so both ends are handled apart.
    if (dot <= -1.0f)
        angle = 0x8000;
    else if (dot >= 1.0f)
        angle = 0;
    else
        angle = hxRadiansToAngle(std::acos(dot));
    if (reference) {
        VECTOR cross;
        hxVectorCross(a, b, &cross);
        // acos covers only half a turn; the reference picks the other half. Perpendicular vectors
        // give 0x4000, or 0xC000 when their cross product points away from reference.
        if (hxVectorDot(reference, &cross) < 0.0f) angle = 0x10000 - angle;
    }
    return angle;
}

// Towards -Z the y angle is 0, and a direction towards -Y has a positive z angle. out->x is left
// as it was, and the differences taken with second are not wrapped to 16 bits.
void VectorToAngles(const VECTOR* direction, const VECTOR* second, ANGLE3* out) {
    auto angles = [](const VECTOR* v, int32_t& y, int32_t& z) {
        y = hxRadiansToAngle(std::atan2(v->x, -v->z));
        const float x2 = v->x * v->x;
        const float z2 = v->z * v->z;
        z = hxRadiansToAngle(std::atan2(-v->y, std::sqrt(x2 + z2)));
    };
    int32_t y, z;
    angles(direction, y, z);
    if (second) {
        int32_t y2, z2;
        angles(second, y2, z2);
        y -= y2;
        z -= z2;
    }
    out->y = y;
    out->z = z;
}

// Rounds the quotient down, so the result takes the sign of b: -1 by 360 gives 359, where fmod
// gives -1.
float FloatMod(float a, float b) {
    if (b == 0.0f) return 0.0f;
    const float q = std::floor(a / b);
    const float bq = b * q;
    return a - bq;
}

float ClampAround(float centre, float value, float halfWidth) {
    const float lo = centre - halfWidth;
    const float hi = centre + halfWidth;
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

int32_t GetObjectNodeIndex(const OBJECT* root, const OBJECT* node) {
    int32_t index = 0;
    return FindIndex(root, node, index) ? index : -1;
}

// Checks no bound: nodes must have room for the whole tree, siblings of the root included.
int32_t CollectObjectNodes(OBJECT* root, OBJECT** nodes) {
    int32_t count = 0;
    Collect(root, nodes, count);
    return count;
}

// Rebuilds the whole table on every call, even for an n out of range, so a returned pointer keeps
// its matrix only until the next call.
MATRIX* GetObjectNodeMatrix(const MATRIX* start, const OBJECT* root, int32_t n) {
    // A copy, because start may itself point into the table about to be overwritten.
    const MATRIX base = start ? *start : *hxCurrentMatrix();
    g_nodeMatrixCount = 0;
    NodeMatrices(root, base);
    if (n < 0 || n >= std::min(g_nodeMatrixCount, kNodeMatrixCapacity)) return nullptr;
    return &g_nodeMatrices[n];
}

// Reads whatever tree the last GetObjectNodeMatrix walked; an index out of range leaves out
// untouched.
void CopyNodeMatrix(MATRIX* out, int32_t n) {
    if (n < 0 || n >= std::min(g_nodeMatrixCount, kNodeMatrixCapacity)) return;
    *out = g_nodeMatrices[n];
}

MotionPlayer* InitMotionPlayer(MotionPlayer* record, OBJECT* object, MOTION* motion) {
    *record = MotionPlayer{0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0, object, motion};
    return record;
}

void MorphVertices(const VECTOR* a, const VECTOR* b, VECTOR* out, float t, int32_t count) {
    const float u = 1.0f - t;
    auto mix = [&](float p, float q) {
        const float pu = p * u;
        const float qt = q * t;
        return pu + qt;
    };
    for (int32_t i = 0; i < count; ++i)
        out[i] = {mix(a[i].x, b[i].x), mix(a[i].y, b[i].y), mix(a[i].z, b[i].z)};
}

// The weight is the sine of t quarter turns, quick at first and slow near the end: t 0.5 gives
// angle 8192 and a weight of about 0.707. A NaN or a t too large for the conversion counts as 0.
void MorphVerticesEased(const VECTOR* a, const VECTOR* b, VECTOR* out, float t, int32_t count) {
    const float scaled = t * 16384.0f;
    const int32_t angle =
        (scaled > -2147483648.0f && scaled < 2147483648.0f) ? static_cast<int32_t>(scaled) : 0;
    MorphVertices(a, b, out, hxSin(angle), count);
}

void MorphModel(const MorphSource* source, MODEL* target, float t) {
    const uint32_t count = std::min(source->count, target->pointCount);
    MorphVerticesEased(source->pointsA, source->pointsB, target->points, t, static_cast<int32_t>(count));
    RebuildFaceNormals(target);
    RebuildVertexNormals(target);
}

void RebuildFaceNormals(MODEL* model) {
    const VECTOR* pts = model->points;
    ForEachPolygon(model, [&](const MESHSET& set, uint32_t slot, const Polygon& poly) {
        if (set.normals) set.normals[slot] = FaceNormal(pts[poly.n0], pts[poly.n1], pts[poly.n2]);
    });
}

// Needs current face normals. The average is not brought back to unit length: two faces at right
// angles give about 0.707. A point that no visited polygon uses keeps its old normal. All polygons
// are walked again for each point, so large models are costly.
void RebuildVertexNormals(MODEL* model) {
    if (!model->normals) return;
    for (uint32_t i = 0; i < model->pointCount; ++i) {
        VECTOR sum{0.0f, 0.0f, 0.0f};
        int32_t users = 0;
        ForEachPolygon(model, [&](const MESHSET& set, uint32_t slot, const Polygon& poly) {
            if (!set.normals || !poly.Uses(static_cast<int32_t>(i))) return;
            hxVectorAdd(&sum, &set.normals[slot]);
            ++users;
        });
        if (users == 0) continue;
        const float n = static_cast<float>(users);
        model->normals[i] = {sum.x / n, sum.y / n, sum.z / n};
    }
}

// The list ends at the entry with pairCount 0. Node B's points and normals are overwritten in
// place, so an entry whose node A was an earlier entry's node B reads the moved points.
void JoinObjectVertexes(OBJECT* root, MOTION* motion, float frame, const JointEntry* joints) {
    int32_t deepest = 0;
    for (const JointEntry* j = joints; j->pairCount != 0; ++j)
        deepest = std::max<int32_t>({deepest, j->nodeA, j->nodeB});
    const ACTION action{root, motion};
    CalcMotionMatrices(nullptr, &action, frame, deepest, nullptr);
    for (const JointEntry* j = joints; j->pairCount != 0; ++j) {
        MATRIX a, b;
        if (!GetMotionNodeMatrix(j->nodeA, &a) || !GetMotionNodeMatrix(j->nodeB, &b)) continue;
        int32_t ia = j->nodeA, ib = j->nodeB;
        const OBJECT* nodeA = NodeAt(root, ia);
        const OBJECT* nodeB = NodeAt(root, ib);
        if (!nodeA || !nodeB) continue;
        const MODEL* ma = nodeA->model;
        MODEL* mb = nodeB->model;
        if (!hxIsReference(ma) || !hxIsReference(mb)) continue;
        // Node A's model space into node B's: A's matrix, then the inverse of B's.
        if (!hxInvertMatrix(&b)) continue;
        hxMultiplyMatrix(&b, &a);
        for (uint32_t p = 0; p < j->pairCount; ++p) {
            const JointPair& pair = j->pairs[p];
            if (!ValidPoint(ma, pair.pointA) || !ValidPoint(mb, pair.pointB)) continue;
            hxTransformPoint(&b, &ma->points[pair.pointA], &mb->points[pair.pointB]);
            if (ma->normals && mb->normals)
                hxTransformVector(&b, &ma->normals[pair.pointA], &mb->normals[pair.pointB]);
        }
    }
}

int32_t IsPointOnScreen(const TaskWork* work) {
    if (!CameraTaskWork) return 0;
    VECTOR2 screen;
    hxProjectScreen(nullptr, &work->position, &screen);
    // The projection gives the game area's pixels; the test reads the 640 x 480 layout.
    screen.x /= RenderScreenScaleX();
    screen.y /= RenderScreenScaleY();
    VECTOR offset = work->position;
    hxVectorSub(&offset, &CameraTaskWork->position);
    const float d = hxVectorLength(&offset);
    // The margin shrinks with distance: 100 units away it is 30 pixels, so x may run from -30 to
    // 670 and y between -30 and 510.
    const float margin = 3000.0f / d;
    const float u = (screen.x + margin) / (2.0f * margin + 640.0f);
    // Negating the range test makes NaN, which a distance of 0 produces, count as off screen.
    if (!(u >= 0.0f && u <= 1.0f)) return 0;
    const float reach = margin + 240.0f;
    const float dy = 240.0f - screen.y;
    return reach * reach > dy * dy ? 1 : 0;
}
