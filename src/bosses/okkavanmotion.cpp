/*
 * Does the arithmetic behind the battle's movement: turning angles, moving points, spline paths,
 * motion frames and posed node matrices. Headings leave OkkavanAngleOf as signed values, and
 * OkkavanAdjustAngle wraps them to 16 bits. A path has to be prepared by OkkavanPathSet or
 * OkkavanPathInit before OkkavanPathEval reads its knots and solved terms. The stepping functions
 * return 1 on arrival, which lets a caller move to its next step.
 */
#include "bosses/okkavanmotion.h"

#include "bosses/okkavanarena.h"
#include "lib3d/matrix.h"
#include "task.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t kHalfTurn = 0x8000, kFullTurn = 0x10000;
constexpr VECTOR kFrontMuzzle{0.0f, -8.27f, 59.4f};
constexpr VECTOR kRearMuzzle{0.0f, 2.0f, -70.0f};
constexpr int32_t kNodeStackDepth = 64;

// Solves a natural cubic spline: end terms 0, forward elimination, then back substitution. With t
// 0, 0.5, 1 and y 0, 1, 0 the slopes are 2 and -2, so z[1] = -4 / 2 = -2. Neighbouring knots have
// to differ, since their gap is a divisor.
void SplineSolve(const float* t, const float* y, float* z, int32_t n) {
    float h[kOkkavanPathMaxPoints] = {};
    float d[kOkkavanPathMaxPoints] = {};
    z[0] = 0.0f;
    z[n - 1] = 0.0f;
    if (n < 3) return;
    for (int32_t i = 0; i <= n - 2; ++i) {
        h[i] = t[i + 1] - t[i];
        d[i + 1] = (y[i + 1] - y[i]) / h[i];
    }
    // d[1] still holds the first slope here; the next line reuses the slot for the diagonal, so
    // the two can't change places. The loop below depends on the same order for d[i + 1].
    z[1] = d[2] - d[1] - h[0] * z[0];
    d[1] = 2.0f * (t[2] - t[0]);
    for (int32_t i = 1; i <= n - 3; ++i) {
        const float q = h[i] / d[i];
        z[i + 1] = d[i + 2] - d[i + 1] - z[i] * q;
        d[i + 1] = 2.0f * (t[i + 2] - t[i]) - h[i] * q;
    }
    z[n - 2] = z[n - 2] - h[n - 2] * z[n - 1];
    for (int32_t i = n - 2; i >= 1; --i)
        z[i] = (z[i] - h[i] * z[i + 1]) / d[i];
}

float SplineEval(const float* t, const float* y, const float* z, int32_t n, float at) {
    if (n == 1) return y[0];
    int32_t lo = 0, hi = n - 1;
    // Finds the first knot not below `at`; the piece starts one before it. A value outside the
    // knots runs on along the first or last piece.
    while (lo < hi) {
        const int32_t mid = (lo + hi) / 2;
        if (at > t[mid])
            lo = mid + 1;
        else
            hi = mid;
    }
    int32_t i = lo > 0 ? lo - 1 : 0;
    if (i > n - 2) i = n - 2;
    const float h = t[i + 1] - t[i];
    const float d = at - t[i];
    // The cubic in nested form. The three-point example at 0.25 gives 0.25 * (2 + 1 - 0.25) =
    // 0.6875, where a straight line would give 0.5.
    return y[i] + d * ((y[i + 1] - y[i]) / h - h * (2.0f * z[i] + z[i + 1]) +
                       d * (3.0f * z[i] + d * (z[i + 1] - z[i]) / h));
}

// Only yaw and pitch turn the offset; a roll in angle.z has no effect on the result.
void TurnedPoint(VECTOR* out, const TaskWork* work, const VECTOR& offset) {
    MATRIX m{};
    hxUnitMatrix(&m);
    hxRotateY(&m, work->angle.y);
    hxRotateX(&m, work->angle.x);
    hxTransformPoint(&m, &offset, out);
    out->x += work->position.x;
    out->y += work->position.y;
    out->z += work->position.z;
}

void PoseNode(const OBJECT* node) {
    hxTranslate(nullptr, node->pos.x, node->pos.y, node->pos.z);
    if (node->ang.z != 0) hxRotateZ(nullptr, node->ang.z);
    if (node->ang.y != 0) hxRotateY(nullptr, node->ang.y);
    if (node->ang.x != 0) hxRotateX(nullptr, node->ang.x);
    hxScale(nullptr, node->scl.x, node->scl.y, node->scl.z);
}

} // namespace

int32_t OkkavanAngleOf(float radians) {
    return static_cast<int32_t>(radians * 65536.0f / 6.283184f);
}

int32_t OkkavanAdjustAngle(int32_t a, int32_t b, int32_t step) {
    a &= 0xFFFF;
    b &= 0xFFFF;
    const int32_t raw = std::abs(a - b);
    // The shorter way may cross 0: from 0xFF00 to 0x0100 raw is 0xFE00 but diff only 0x200, so a
    // step of 0x80 goes up to 0xFF80.
    const int32_t diff = raw < kHalfTurn ? raw : kFullTurn - raw;
    if (diff <= step) return b;
    const bool down = (a > b && raw < kHalfTurn) || (a < b && raw >= kHalfTurn);
    return (down ? a - step : a + step) & 0xFFFF;
}

int32_t OkkavanMoveToward(const VECTOR* goal, VECTOR* point, float distance) {
    VECTOR d{goal->x - point->x, goal->y - point->y, goal->z - point->z};
    // Comparing squares first avoids both overshooting and normalizing a zero vector.
    if (d.x * d.x + d.y * d.y + d.z * d.z <= distance * distance) {
        *point = *goal;
        return 1;
    }
    NormalizeVector(&d);
    point->x += d.x * distance;
    point->y += d.y * distance;
    point->z += d.z * distance;
    return 0;
}

int32_t OkkavanFlyToward(OkkavanExtraWork* extra, TaskWork* work, const VECTOR* goal, int32_t turn,
                         float speed) {
    const float gx = goal->x - work->position.x, gy = goal->y - work->position.y,
                gz = goal->z - work->position.z;
    const int32_t yaw = OkkavanAngleOf(std::atan2(gx, gz));
    // The height difference is negated because a positive turn about X points the nose down.
    const int32_t pitch = OkkavanAngleOf(std::atan2(-gy, std::sqrt(gx * gx + gz * gz)));
    work->angle.x = OkkavanAdjustAngle(work->angle.x, pitch, turn);
    work->angle.y = OkkavanAdjustAngle(work->angle.y, yaw, turn);
    MATRIX m{};
    hxUnitMatrix(&m);
    hxRotateY(&m, work->angle.y);
    hxRotateX(&m, work->angle.x);
    const VECTOR ahead{0.0f, 0.0f, 1.0f};
    VECTOR v{};
    hxTransformPoint(&m, &ahead, &v);
    v = VECTOR{v.x * speed, v.y * speed, v.z * speed};
    if (extra != nullptr) extra->velocity = v;
    work->position.x += v.x;
    work->position.y += v.y;
    work->position.z += v.z;
    const float lx = goal->x - work->position.x, ly = goal->y - work->position.y,
                lz = goal->z - work->position.z;
    // Measured after the move. Since the move follows the limited heading and not the straight
    // line, a goal behind the work is first flown away from.
    return lx * lx + ly * ly + lz * lz < speed * speed ? 1 : 0;
}

bool OkkavanPathInit(OkkavanPath* path) {
    if (path == nullptr || path->count < 1 || path->count > kOkkavanPathMaxPoints) return false;
    const int32_t n = path->count;
    path->knots[0] = 0.0f;
    for (int32_t i = 1; i < n; ++i) {
        const float dx = path->x[i] - path->x[i - 1], dy = path->y[i] - path->y[i - 1],
                    dz = path->z[i] - path->z[i - 1];
        path->knots[i] = path->knots[i - 1] + std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    // The last knot is the divisor and becomes 1 only in the final pass, so the loop has to run
    // upward. Points 30 and then 10 apart give knots 0, 0.75, 1.
    if (n > 1 && path->knots[n - 1] > 0.0f)
        for (int32_t i = 0; i < n; ++i)
            path->knots[i] /= path->knots[n - 1];
    SplineSolve(path->knots, path->x, path->d2x, n);
    SplineSolve(path->knots, path->y, path->d2y, n);
    SplineSolve(path->knots, path->z, path->d2z, n);
    return true;
}

void OkkavanPathEval(const OkkavanPath* path, float t, VECTOR* out) {
    if (path == nullptr || path->count < 1 || path->count > kOkkavanPathMaxPoints) return;
    out->x = SplineEval(path->knots, path->x, path->d2x, path->count, t);
    out->y = SplineEval(path->knots, path->y, path->d2y, path->count, t);
    out->z = SplineEval(path->knots, path->z, path->d2z, path->count, t);
}

bool OkkavanPathSet(OkkavanPathStore* store, const VECTOR* points, int32_t count) {
    // The path points into this very store, so a copied store would still use the original's
    // arrays. The count starts at 0, so a refused set leaves a path that OkkavanPathEval ignores.
    store->path =
        OkkavanPath{store->x, store->y, store->z, store->knots, store->d2x, store->d2y, store->d2z, 0};
    if (count < 1 || count > kOkkavanPathMaxPoints) return false;
    for (int32_t i = 0; i < count; ++i) {
        store->x[i] = points[i].x;
        store->y[i] = points[i].y;
        store->z[i] = points[i].z;
    }
    store->path.count = count;
    return OkkavanPathInit(&store->path);
}

int32_t OkkavanMotionStep(OkkavanExtraWork* extra) {
    if (extra == nullptr || extra->motion == nullptr) return 1;
    const float last = static_cast<float>(extra->motion->frameCount) - 1.0f;
    extra->frame += extra->speed;
    if (extra->frame >= last) {
        extra->frame = last;
        return 1;
    }
    return 0;
}

int32_t OkkavanMotionStepBack(OkkavanExtraWork* extra) {
    // Subtracts the speed, so it has to be positive to rewind; a caller that played with a
    // negative speed resets it first.
    if (extra == nullptr) return 1;
    extra->frame -= extra->speed;
    if (extra->frame <= 0.0f) {
        extra->frame = 0.0f;
        return 1;
    }
    return 0;
}

void OkkavanFrontPoint(VECTOR* out, const TaskWork* work) {
    TurnedPoint(out, work, kFrontMuzzle);
}

void OkkavanRearPoint(VECTOR* out, const TaskWork* work) {
    TurnedPoint(out, work, kRearMuzzle);
}

int32_t OkkavanStoreNodeMatrices(const OBJECT* object, MATRIX* out, int32_t capacity) {
    const OBJECT* pending[kNodeStackDepth] = {};
    int32_t depth = 0, written = 0;
    const OBJECT* node = object;
    while (node != nullptr) {
        hxPushCurrentMatrix();
        PoseNode(node);
        if (written < capacity) hxGetMatrix(&out[written]);
        ++written;
        // The node's matrix stays pushed so that its children are posed under it, and its sibling
        // waits in pending. A leaf is popped at once, so its sibling is posed under the shared
        // parent.
        if (node->child != nullptr && depth < kNodeStackDepth) {
            pending[depth++] = node->sibling;
            node = node->child;
            continue;
        }
        hxPopMatrix1();
        node = node->sibling;
        // With a row of siblings finished, the parent's matrix comes off before the parent's own
        // sibling is taken; each descent is thus matched by one pop.
        while (node == nullptr && depth > 0) {
            hxPopMatrix1();
            node = pending[--depth];
        }
    }
    return written < capacity ? written : capacity;
}

// A zero velocity gives angles of 0, so the work then turns back toward facing along z.
void OkkavanFollowVelocity(TaskWork* work, const VECTOR& v, int32_t step) {
    work->angle.x = OkkavanAdjustAngle(
        work->angle.x, OkkavanAngleOf(std::atan2(-v.y, std::sqrt(v.x * v.x + v.z * v.z))), step);
    work->angle.y = OkkavanAdjustAngle(work->angle.y, OkkavanAngleOf(std::atan2(v.x, v.z)), step);
}
