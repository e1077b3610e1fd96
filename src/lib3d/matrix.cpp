/*
 * Keeps a stack of 4 x 4 matrices and one projection record in file-wide state, and does the 3D
 * arithmetic on them. Points are row vectors, so rows 0 to 2 of a matrix hold the images of the
 * axes and row 3 the translation. Matrix operations pass their main pointer through Cur, which
 * turns null into the top of the stack, and the transforms then change that matrix in place.
 * hxProjectScreen joins the two halves: it transforms a point by a matrix, then applies the scale
 * and centre set earlier by the projection calls.
 */
#include "lib3d/matrix.h"

#include <cmath>
#include <cstring>

#include "lib3d/trig.h"

namespace {

// While the stack is in use, current equals base + depth - 1. Depth counts the matrices in use, so
// 1 means just the base slot, and limit is the number of slots in the buffer. Push, pop and reset
// must change current and depth together.
struct MatrixStack {
    MATRIX* base = nullptr;
    MATRIX* current = nullptr;
    int32_t depth = 0;
    int32_t limit = 0;
    int32_t normalise = 0;
};

// The scale has two writers, hxCalcProjectionScale and hxSetProjection, and the later call wins.
// The near and far distances are held positive, although hxSetClipPlanes takes them as negative z
// values.
struct Projection {
    float scale = 0.0f;
    float extent = 0.0f;
    float centreX = 0.0f;
    float centreY = 0.0f;
    float nearDist = 1.0f;
    float farDist = 60000.0f;
};

// Until the game hands over its buffer the stack runs on one of its own, as initialised, so that a
// transform made before start-up has a current matrix.
constexpr int32_t kDefaultDepth = 128;
// Slot 0 alone gets this matrix; the others start as zeros, which does no harm because
// hxPushMatrix fills a slot before making it current.
MATRIX g_defaultBuffer[kDefaultDepth] = {{{{-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}};

MatrixStack g_stack{g_defaultBuffer, g_defaultBuffer, 1, kDefaultDepth, 0};
Projection g_proj;

// Null is resolved when the call is made, so a composite such as hxMirrorPlane resolves once and
// hands the same matrix to each step.
MATRIX* Cur(MATRIX* m) {
    return m ? m : g_stack.current;
}

const MATRIX* Cur(const MATRIX* m) {
    return m ? m : g_stack.current;
}

// row r of m := a * row r + b * row s, over four columns; s unchanged.
void Combine(float (&dst)[4], float a, const float (&r)[4], float b, const float (&s)[4]) {
    for (int c = 0; c < 4; ++c) {
        const float p = a * r[c];
        const float q = b * s[c];
        dst[c] = p + q;
    }
}

void Difference(float (&dst)[4], float a, const float (&r)[4], float b, const float (&s)[4]) {
    for (int c = 0; c < 4; ++c) {
        const float p = a * r[c];
        const float q = b * s[c];
        dst[c] = p - q;
    }
}

// 3 x 3 minor of m without row `row` and column `col`.
float Minor(const MATRIX& m, int row, int col) {
    // The rows and columns kept, in order (the element (i, j) of the minor is m[r[i]][c[j]]).
    const int r0 = row == 0 ? 1 : 0, r1 = row <= 1 ? 2 : 1, r2 = row <= 2 ? 3 : 2;
    // For example, leaving out column 1 keeps columns 0, 2 and 3.
    const int c0 = col == 0 ? 1 : 0, c1 = col <= 1 ? 2 : 1, c2 = col <= 2 ? 3 : 2;
    const float* e0 = m.m[r0];
    const float* e1 = m.m[r1];
    const float* e2 = m.m[r2];
    // The three 2 x 2 determinants of the lower two kept rows, each without one kept column; the
    // upper row then weights them with signs +, -, +.
    const float a = e1[c1] * e2[c2] - e1[c2] * e2[c1];
    const float b = e1[c0] * e2[c2] - e1[c2] * e2[c0];
    const float c = e1[c0] * e2[c1] - e1[c1] * e2[c0];
    return e0[c0] * a - e0[c1] * b + e0[c2] * c;
}

} // namespace

// The stack keeps the pointer and does not copy the buffer, so the memory must outlive its use
// here. Matrices pushed earlier are left behind in the old buffer.
void hxInitMatrixStack(MATRIX* buffer, int32_t limit, int32_t normalise) {
    g_stack.base = buffer;
    g_stack.current = buffer;
    g_stack.depth = 1;
    g_stack.limit = limit;
    g_stack.normalise = normalise;
    hxUnitMatrix(buffer);
    buffer->m[0][0] = -1.0f;
    buffer->m[1][1] = -1.0f;
}

void hxPushMatrix(const MATRIX* m) {
    // With a limit of 128, depth 128 means slot 127 is current and the next slot would lie past
    // the buffer.
    if (g_stack.depth >= g_stack.limit) return;
    const MATRIX* src = Cur(m);
    MATRIX* next = g_stack.current + 1;
    // Popping does not erase a slot, so a caller may push the matrix it has just popped through a
    // kept pointer. That matrix is already in place, and memcpy must not be given overlapping
    // ranges.
    if (src != next) std::memcpy(next, src, sizeof(MATRIX));
    g_stack.current = next;
    ++g_stack.depth;
}

void hxPushCurrentMatrix() {
    hxPushMatrix(g_stack.current);
}

void hxPopMatrix(int32_t n) {
    // A request that is too large is dropped whole, not cut down: at depth 3, n = 2 returns to the
    // base, while n = 3 changes nothing.
    if (n < 0 || n >= g_stack.depth) return;
    g_stack.current -= n;
    g_stack.depth -= n;
}

void hxPopMatrix1() {
    hxPopMatrix(1);
}

// The pointer leads to the live slot, not to a copy. After a pop it still points at the old slot,
// which the next push may overwrite; hxGetMatrix gives a lasting copy.
MATRIX* hxCurrentMatrix() {
    return g_stack.current;
}

int32_t hxMatrixDepth() {
    return g_stack.depth;
}

void hxResetMatrixStack(const MATRIX* view) {
    if (view && view != g_stack.base) std::memcpy(g_stack.base, view, sizeof(MATRIX));
    g_stack.current = g_stack.base;
    g_stack.depth = 1;
}

void hxGetMatrix(MATRIX* out) {
    if (out != g_stack.current) std::memcpy(out, g_stack.current, sizeof(MATRIX));
}

// Null stands for the current matrix in dst only; src must point to a matrix.
void hxSetMatrix(MATRIX* dst, const MATRIX* src) {
    dst = Cur(dst);
    if (dst != src) std::memcpy(dst, src, sizeof(MATRIX));
}

void hxUnitMatrix(MATRIX* m) {
    m = Cur(m);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m->m[r][c] = r == c ? 1.0f : 0.0f;
}

void hxUnitMatrixStub(MATRIX* m) {
    hxUnitMatrix(m);
}

void hxClearTranslation(MATRIX* m) {
    m = Cur(m);
    m->m[3][0] = 0.0f;
    m->m[3][1] = 0.0f;
    m->m[3][2] = 0.0f;
    m->m[3][3] = 1.0f;
}

void hxGetTranslation(const MATRIX* m, VECTOR* out) {
    m = Cur(m);
    out->x = m->m[3][0];
    out->y = m->m[3][1];
    out->z = m->m[3][2];
}

void hxSubtractMatrix(MATRIX* m, const MATRIX* b) {
    m = Cur(m);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m->m[r][c] -= b->m[r][c];
}

// Since the offset is weighted by rows 0 to 2, it is measured along the matrix's own axes. On the
// starting matrix diag(-1, -1, 1, 1), a move by (5, 0, 2) makes row 3 (-5, 0, 2, 1).
MATRIX* hxTranslate(MATRIX* m, float x, float y, float z) {
    m = Cur(m);
    for (int c = 0; c < 4; ++c) {
        const float px = x * m->m[0][c];
        const float py = y * m->m[1][c];
        const float pz = z * m->m[2][c];
        const float sum = px + py + pz;
        m->m[3][c] = m->m[3][c] + sum;
    }
    return m;
}

MATRIX* hxTranslateV(MATRIX* m, const VECTOR* v) {
    return hxTranslate(m, v->x, v->y, v->z);
}

MATRIX* hxTranslateCurrentV(const VECTOR* v) {
    return hxTranslate(nullptr, v->x, v->y, v->z);
}

MATRIX* hxTranslateStub(MATRIX* m, float x, float y, float z) {
    return hxTranslate(m, x, y, z);
}

MATRIX* hxTranslateVStub(MATRIX* m, const VECTOR* v) {
    return hxTranslateV(m, v);
}

// Row 3 is left alone, so the origin stays where it is. A factor of 0 clears a row and leaves a
// matrix that hxInvertMatrix cannot invert.
MATRIX* hxScale(MATRIX* m, float sx, float sy, float sz) {
    m = Cur(m);
    for (int c = 0; c < 4; ++c) {
        m->m[0][c] *= sx;
        m->m[1][c] *= sy;
        m->m[2][c] *= sz;
    }
    return m;
}

MATRIX* hxScaleV(MATRIX* m, const VECTOR* v) {
    return hxScale(m, v->x, v->y, v->z);
}

MATRIX* hxScaleCurrentV(const VECTOR* v) {
    return hxScale(nullptr, v->x, v->y, v->z);
}

// Both new rows need both old ones, so they are built in temporaries before either is stored. The
// same holds for the Y and Z rotations.
MATRIX* hxRotateX(MATRIX* m, int32_t angle) {
    m = Cur(m);
    const float s = hxSin(angle);
    const float c = hxCos(angle);
    float r1[4], r2[4];
    Combine(r1, c, m->m[1], s, m->m[2]);
    Difference(r2, c, m->m[2], s, m->m[1]);
    std::memcpy(m->m[1], r1, sizeof r1);
    std::memcpy(m->m[2], r2, sizeof r2);
    return m;
}

// The minus sign falls on row 0 here, because a positive turn about Y takes +Z to +X: at 16384,
// row 2 becomes the old row 0.
MATRIX* hxRotateY(MATRIX* m, int32_t angle) {
    m = Cur(m);
    const float s = hxSin(angle);
    const float c = hxCos(angle);
    float r0[4], r2[4];
    Difference(r0, c, m->m[0], s, m->m[2]);
    Combine(r2, s, m->m[0], c, m->m[2]);
    std::memcpy(m->m[0], r0, sizeof r0);
    std::memcpy(m->m[2], r2, sizeof r2);
    return m;
}

MATRIX* hxRotateZ(MATRIX* m, int32_t angle) {
    m = Cur(m);
    const float s = hxSin(angle);
    const float c = hxCos(angle);
    float r0[4], r1[4];
    Combine(r0, c, m->m[0], s, m->m[1]);
    Difference(r1, c, m->m[1], s, m->m[0]);
    std::memcpy(m->m[0], r0, sizeof r0);
    std::memcpy(m->m[1], r1, sizeof r1);
    return m;
}

MATRIX* hxRotateXYZ(MATRIX* m, int32_t x, int32_t y, int32_t z) {
    m = Cur(m);
    if (z != 0) hxRotateZ(m, z);
    if (y != 0) hxRotateY(m, y);
    if (x != 0) hxRotateX(m, x);
    return m;
}

MATRIX* hxRotateYXZ(MATRIX* m, int32_t x, int32_t y, int32_t z) {
    m = Cur(m);
    if (y != 0) hxRotateY(m, y);
    if (x != 0) hxRotateX(m, x);
    if (z != 0) hxRotateZ(m, z);
    return m;
}

// The order matters once two angles are set. With x and z both 16384, the point (0, 1, 0) ends at
// (0, 0, 1) in XYZ order, but at (-1, 0, 0) in YXZ order.
void hxRotateAngles(const ANGLE3* angles, int32_t yxzOrder) {
    if (yxzOrder)
        hxRotateYXZ(nullptr, angles->x, angles->y, angles->z);
    else
        hxRotateXYZ(nullptr, angles->x, angles->y, angles->z);
}

// Builds the rotation for row vectors, so the s terms have the opposite signs to the usual
// column-vector form. For the axis (0, 0, 1) it reduces to the matrix of hxRotateZ. Only a unit
// axis gives a pure rotation.
MATRIX* hxRotateAxis(MATRIX* m, const VECTOR* axis, int32_t angle) {
    m = Cur(m);
    const float s = hxSin(angle);
    const float c = hxCos(angle);
    const float t = 1.0f - c;
    const float x = axis->x, y = axis->y, z = axis->z;
    const float txy = t * x * y, txz = t * x * z, tyz = t * y * z;
    MATRIX r{};
    r.m[0][0] = c + t * x * x;
    r.m[0][1] = txy + s * z;
    r.m[0][2] = txz - s * y;
    r.m[1][0] = txy - s * z;
    r.m[1][1] = c + t * y * y;
    r.m[1][2] = tyz + s * x;
    r.m[2][0] = txz + s * y;
    r.m[2][1] = tyz - s * x;
    r.m[2][2] = c + t * z * z;
    r.m[3][3] = 1.0f;
    return hxMultiplyMatrix(m, &r);
}

MATRIX* hxMultiplyMatrix(MATRIX* m, const MATRIX* a) {
    m = Cur(m);
    // Both operands are copied because m is overwritten during the loop and a may be the same
    // matrix.
    const MATRIX old = *m;
    const MATRIX left = *a;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const float p0 = left.m[r][0] * old.m[0][c];
            const float p1 = left.m[r][1] * old.m[1][c];
            const float p2 = left.m[r][2] * old.m[2][c];
            const float p3 = left.m[r][3] * old.m[3][c];
            m->m[r][c] = p0 + p1 + p2 + p3;
        }
    return m;
}

float hxDeterminant(const MATRIX* m) {
    m = Cur(m);
    const float p0 = m->m[0][0] * Minor(*m, 0, 0);
    const float p1 = m->m[0][1] * Minor(*m, 0, 1);
    const float p2 = m->m[0][2] * Minor(*m, 0, 2);
    const float p3 = m->m[0][3] * Minor(*m, 0, 3);
    // The cofactor signs along row 0 run +, -, +, -, which gives (p0 - p1) + (p2 - p3).
    const float high = p2 - p3;
    const float low = p0 - p1;
    return high + low;
}

int32_t hxInvertMatrix(MATRIX* m) {
    m = Cur(m);
    const float det = hxDeterminant(m);
    // Only an exact 0 counts as singular; a tiny determinant is still inverted. On failure the
    // original contents are lost, so callers should test the result and keep a copy if they need
    // one.
    if (det == 0.0f) {
        for (auto& row : m->m)
            for (float& e : row)
                e = 3.4e38f;
        return 0;
    }
    const float r = 1.0f / det;
    const MATRIX old = *m;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // Row and column are swapped on purpose: the inverse is the transposed cofactor matrix
            // over the determinant. For diag(2, 1, 1, 1), the determinant is 2 and element (0, 0)
            // becomes 1 * 0.5.
            const float minor = Minor(old, col, row);
            const float cofactor = ((row + col) & 1) ? -minor : minor;
            m->m[row][col] = cofactor * r;
        }
    return 1;
}

// Finds the turns ax and ay that carry local +Z onto the normal, so that the reflection becomes a
// plain flip of z. Both come from ratios, which cancel the normal's length. For the normal (1, 0,
// 0), ax is 0 and ay is 16384.
MATRIX* hxMirrorPlane(MATRIX* m, const PLANE* plane) {
    m = Cur(m);
    const VECTOR& n = plane->normal;
    const VECTOR& p = plane->point;
    const float nx2 = n.x * n.x;
    const float nz2 = n.z * n.z;
    const float g = hxSignedSqrt(nx2 + nz2);
    const float g2 = g * g;
    const float ny2 = n.y * n.y;
    const float h = g / hxSignedSqrt(g2 + ny2);
    // A vertical normal (g = 0) makes the acos undefined; its angle then counts as 0.
    int32_t ax = hxRadiansToAngle(std::acos(h));
    if (n.y >= 0.0f) ax = -ax;
    int32_t ay = hxRadiansToAngle(std::acos(n.z / g));
    if (n.x < 0.0f) ay = -ay;
    // The last call reaches a point first: the point moves so that the plane passes through the
    // origin, turns until the normal lies along Z, is flipped, and then goes back through the same
    // steps. The flip negates the determinant, so triangle winding reverses.
    hxTranslate(m, p.x, p.y, p.z);
    hxRotateY(m, ay);
    hxRotateX(m, ax);
    hxScale(m, 1.0f, 1.0f, -1.0f);
    hxRotateX(m, -ax);
    hxRotateY(m, -ay);
    hxTranslate(m, -p.x, -p.y, -p.z);
    return m;
}

MATRIX* hxMirrorMatrix(MATRIX* m, const PLANE* plane) {
    return hxMirrorPlane(m, plane);
}

// Column 3 is not read and nothing is divided by w, so this suits matrices whose fourth column is
// 0, 0, 0, 1.
void hxTransformPoint(const MATRIX* m, const VECTOR* p, VECTOR* out) {
    m = Cur(m);
    const float x = p->x, y = p->y, z = p->z;
    float r[3];
    for (int c = 0; c < 3; ++c) {
        const float px = x * m->m[0][c];
        const float py = y * m->m[1][c];
        const float pz = z * m->m[2][c];
        r[c] = px + py + pz + m->m[3][c];
    }
    out->x = r[0];
    out->y = r[1];
    out->z = r[2];
}

float hxTransformPointZ(const MATRIX* m, const VECTOR* p) {
    m = Cur(m);
    const float px = p->x * m->m[0][2];
    const float py = p->y * m->m[1][2];
    const float pz = p->z * m->m[2][2];
    return px + py + pz + m->m[3][2]; // the sums of hxTransformPoint's z, in its order
}

void hxTransformVector(const MATRIX* m, const VECTOR* v, VECTOR* out) {
    m = Cur(m);
    const float x = v->x, y = v->y, z = v->z;
    float r[3];
    for (int c = 0; c < 3; ++c) {
        const float px = x * m->m[0][c];
        const float py = y * m->m[1][c];
        const float pz = z * m->m[2][c];
        r[c] = px + py + pz;
    }
    // The flag belongs to the stack but applies to an explicit matrix too. It removes the matrix's
    // scale from the result: (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
    if (g_stack.normalise) {
        const float x2 = r[0] * r[0];
        const float y2 = r[1] * r[1];
        const float z2 = r[2] * r[2];
        const float k = 1.0f / hxSignedSqrt(x2 + y2 + z2);
        for (float& e : r)
            e *= k;
    }
    out->x = r[0];
    out->y = r[1];
    out->z = r[2];
}

// out may be the same array as points, but an overlap shifted forward would overwrite inputs not
// yet read.
void hxTransformPointArray(const MATRIX* m, const VECTOR* points, VECTOR* out, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        hxTransformPoint(m, &points[i], &out[i]);
}

void hxProjectScreen(const MATRIX* m, const VECTOR* p, VECTOR2* out) {
    VECTOR t;
    hxTransformPoint(m, p, &t);
    if (t.z == 0.0f) {
        out->x = g_proj.centreX;
        out->y = g_proj.centreY;
        return;
    }
    // Points ahead of the default camera have negative z, so this division flips the signs of x
    // and y; the -1 entries of the starting matrix cancel that. With scale 300 and centre x 320,
    // (5, 0, -10) under that matrix becomes (-5, 0, -10) and lands at x = 470.
    const float r = 1.0f / t.z;
    const float sx = g_proj.scale * t.x;
    const float sy = g_proj.scale * t.y;
    const float kx = sx * r;
    const float ky = sy * r;
    out->x = kx + g_proj.centreX;
    out->y = ky + g_proj.centreY;
}

// Reads the stored extent, so hxSetScreenExtent must come first, and a later change of extent
// needs another call here. With extent 640 and angle 16384, the half angle has tangent 1 and the
// scale is 320.
void hxCalcProjectionScale(int32_t angle) {
    const float t = hxTan(angle / 2);
    const float twice = 2.0f * t;
    g_proj.scale = g_proj.extent / twice;
}

// The array must have at least five elements; elements 1 and 2 are not read. The extent and clip
// distances stay as they were.
void hxSetProjection(const float* screen) {
    g_proj.scale = screen[0];
    g_proj.centreX = screen[3];
    g_proj.centreY = screen[4];
}

void hxSetClipPlanes(float nearZ, float farZ) {
    // Each value is clamped on its own: -0.5 is stored as distance 1 and -100000 as 65535. A
    // positive input also ends up as distance 1.
    auto clamp = [](float z) {
        if (z > -1.0f) return -1.0f;
        if (z < -65535.0f) return -65535.0f;
        return z;
    };
    g_proj.nearDist = -clamp(nearZ);
    g_proj.farDist = -clamp(farZ);
}

void hxSetScreenExtent(float extent) {
    g_proj.extent = extent;
}

float hxGetProjectionScale() {
    return g_proj.scale;
}

VECTOR2 hxGetScreenCentre() {
    return {g_proj.centreX, g_proj.centreY};
}

// Returns a positive distance; code working in view-space z has to negate it, as DrawFogLayers
// does.
float hxGetNearClip() {
    return g_proj.nearDist;
}

float hxGetFarClip() {
    return g_proj.farDist;
}

// Fills only the caller's block; the projection state here does not change. With 65536 units to a
// turn, the field of view 10922 is just under 60 degrees.
void hxInitCamera(ViewCameraBlock* block) {
    ViewCamera& cam = block->camera;
    cam.position = {0.0f, 0.0f, 0.0f};
    cam.direction = {0.0f, 0.0f, -1.0f};
    cam.roll = 0;
    cam.fov = 10922;
    cam.nearZ = -1.0f;
    cam.farZ = -60000.0f;
    const float axes[6] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f};
    std::memcpy(block->axes, axes, sizeof axes);
}

VECTOR* hxVectorAdd(VECTOR* a, const VECTOR* b) {
    a->x += b->x;
    a->y += b->y;
    a->z += b->z;
    return a;
}

VECTOR* hxVectorSub(VECTOR* a, const VECTOR* b) {
    a->x -= b->x;
    a->y -= b->y;
    a->z -= b->z;
    return a;
}

float hxVectorDot(const VECTOR* a, const VECTOR* b) {
    // Float sums depend on their order, so regrouping these products could change the last bits of
    // lengths as well.
    const float py = a->y * b->y;
    const float px = a->x * b->x;
    const float pz = a->z * b->z;
    return py + px + pz;
}

float hxVectorLengthSq(const VECTOR* a) {
    return hxVectorDot(a, a);
}

float hxVectorLength(const VECTOR* a) {
    return hxSignedSqrt(hxVectorLengthSq(a));
}

float NormalizeVector(VECTOR* v) {
    const float length = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
    // The test avoids dividing by 0, and the returned 0 tells the caller that the vector has no
    // direction.
    if (length > 0.0f) {
        v->x /= length;
        v->y /= length;
        v->z /= length;
    }
    return length;
}

float hxVectorCross(const VECTOR* a, const VECTOR* b, VECTOR* out) {
    // All three components are worked out before any is stored, which is what lets out be one of
    // the inputs. The result is not normalised; parallel inputs such as (1, 0, 0) and (2, 0, 0)
    // give a zero vector.
    const float x = a->y * b->z - a->z * b->y;
    const float y = a->z * b->x - a->x * b->z;
    const float z = a->x * b->y - a->y * b->x;
    out->x = x;
    out->y = y;
    out->z = z;
    return hxVectorLength(out);
}
