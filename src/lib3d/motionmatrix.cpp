/*
 * Poses an action's object tree at a frame and keeps the node matrices in one shared table,
 * numbered depth first with a parent before its children. CalcMotionMatrices resets the table and
 * the walk state, then CalcMotionNode recurses through the tree, using up one track per node while
 * it composes transforms on the matrix stack. GetMotionNodeMatrix and MotionNodePoint read the
 * table afterwards, so their answers belong to the latest calculation and change with the next.
 */
#include "lib3d/motionmatrix.h"

#include "angleutil.h"
#include "lib3d/matrix.h"

namespace {

constexpr int32_t kTableSize = 128;

struct MotionMatrixTable {
    MATRIX slots[kTableSize];
    int32_t filled;
    int32_t limit;
};
MotionMatrixTable g_table;

// The walk's state: the next node's track, the key kinds per track, the frame count and the frame.
struct Walk {
    const MOTION_KEYS* track;
    int32_t kinds;
    uint32_t frameCount;
    float frame;
};
Walk g_walk;

// Highest set bit among the lowest five, plus one: 0x3 gives 2, 0x7 gives 3. CalcMotionNode steps
// the track pointer by this number.
int32_t KindCount(uint16_t kindWord) {
    for (int32_t bit = 4; bit >= 0; --bit)
        if ((kindWord & (1u << bit)) != 0) return bit + 1;
    return 0;
}

// The key at or before the frame and the interpolation toward the next one. A last key whose frame is
// not the motion's last frame has no successor; it holds its values.
template <class Key>
void FindKeys(const MOTION_KEYS& slot, float f, const Key** k, const Key** next, float* t) {
    const auto* keys = static_cast<const Key*>(slot.keys);
    const uint32_t count = slot.count;
    const uint32_t whole = static_cast<uint32_t>(static_cast<int32_t>(f));
    uint32_t i = 0;
    while (i + 1 < count && !(keys[i].frame >= whole || keys[i + 1].frame > whole))
        ++i;
    *k = &keys[i];
    // Tested before the successor case so that a key on the motion's last frame blends toward key
    // 0 over one frame: with 30 frames and a key at 29, frame 29.25 gives t = 0.25.
    if (keys[i].frame == g_walk.frameCount - 1) {
        *next = &keys[0];
        *t = f - static_cast<float>(keys[i].frame);
    } else if (i + 1 < count) {
        *next = &keys[i + 1];
        *t = (f - static_cast<float>(keys[i].frame)) / static_cast<float>(keys[i + 1].frame - keys[i].frame);
    } else {
        *next = &keys[i];
        *t = 0.0f;
    }
}

bool HasKeys(const MOTION_KEYS& slot) {
    return slot.keys != nullptr && slot.count > 0;
}

void ApplyVector(const MOTION_KEYS& slot, bool scale) {
    const KEY_VECTOR* k = nullptr;
    const KEY_VECTOR* n = nullptr;
    float t = 0.0f;
    FindKeys(slot, g_walk.frame, &k, &n, &t);
    const float x = k->x + t * (n->x - k->x);
    const float y = k->y + t * (n->y - k->y);
    const float z = k->z + t * (n->z - k->z);
    if (scale)
        hxScale(nullptr, x, y, z);
    else
        hxTranslate(nullptr, x, y, z);
}

void ApplyAngles(const MOTION_KEYS& slot) {
    const KEY_ANGLE* k = nullptr;
    const KEY_ANGLE* n = nullptr;
    float t = 0.0f;
    FindKeys(slot, g_walk.frame, &k, &n, &t);
    auto axis = [t](int32_t a, int32_t b) {
        // The scaled difference is truncated toward zero before it is added: a difference of 101
        // at t = 0.5 adds 50.
        return a + static_cast<int32_t>(t * static_cast<float>(DiffAngle(a, b)));
    };
    hxRotateXYZ(nullptr, axis(k->x, n->x), axis(k->y, n->y), axis(k->z, n->z));
}

const OBJECT* CalcMotionNode(const OBJECT* node) {
    if (node == nullptr) return nullptr;
    ++g_table.filled;
    if (g_table.filled > g_table.limit) {
        // Clamped back so that filled stays the number of matrices stored; the null return also
        // ends the caller's sibling loop.
        g_table.filled = g_table.limit;
        return nullptr;
    }
    const int32_t slot = g_table.filled - 1;
    const int32_t k = g_walk.kinds;
    hxPushCurrentMatrix();
    const MOTION_KEYS* track = g_walk.track;
    for (int32_t j = 0; j < k && j < 3; ++j) {
        const bool keyed = track != nullptr && HasKeys(track[j]);
        if (j == 0) {
            if (keyed)
                ApplyVector(track[j], false);
            else if (k != 3 || (node->flags & kObjNoTranslate) == 0)
                hxTranslateV(nullptr, &node->pos);
        } else if (j == 1) {
            if (keyed)
                ApplyAngles(track[j]);
            else if ((node->flags & kObjNoRotate) == 0)
                hxRotateXYZ(nullptr, node->ang.x, node->ang.y, node->ang.z);
        } else {
            if (keyed)
                ApplyVector(track[j], true);
            else if ((node->flags & kObjNoScale) == 0)
                hxScaleV(nullptr, &node->scl);
        }
    }
    // With two kinds the loop above stops after the rotation, so the node's own scale is applied
    // here.
    if (k != 3 && (node->flags & kObjNoScale) == 0) hxScaleV(nullptr, &node->scl);
    // Must move on before the children are visited: tracks lie in the same depth-first order as
    // the nodes.
    if (g_walk.track != nullptr) g_walk.track += k;
    hxGetMatrix(&g_table.slots[slot]);

    // Each call returns its node's sibling, so siblings are iterated and the recursion deepens
    // only along child links.
    for (const OBJECT* child = CalcMotionNode(node->child); child != nullptr; child = CalcMotionNode(child)) {
    }
    hxPopMatrix1();
    return node->sibling;
}

} // namespace

int32_t CalcMotionMatrices(const MATRIX* base, const ACTION* action, float frame, int32_t n, MATRIX* out) {
    // Cleared ahead of the null check, so after a call without an object no node matrix can be
    // fetched.
    g_table.filled = 0;
    g_table.limit = n + 1 < kTableSize ? n + 1 : kTableSize;
    if (action == nullptr || action->object == nullptr) return 1;
    hxPushCurrentMatrix();
    if (base != nullptr) hxSetMatrix(nullptr, base);
    const MOTION* motion = action->motion;
    g_walk = Walk{};
    if (motion != nullptr) {
        g_walk.track = motion->tracks;
        g_walk.kinds = KindCount(motion->kinds);
        g_walk.frameCount = motion->frameCount;
        const uint32_t whole = static_cast<uint32_t>(static_cast<int32_t>(frame));
        // Unsigned whole-frame division keeps the fraction: frame 65.5 of a 30-frame motion gives
        // q = 2 and 5.5. A zero frame count gives q = 0 and leaves the frame unchanged.
        const uint32_t q = motion->frameCount != 0 ? whole / motion->frameCount : 0;
        g_walk.frame = frame - static_cast<float>(motion->frameCount) * static_cast<float>(q);
    }
    CalcMotionNode(action->object);
    if (out != nullptr && n >= 0 && n < kTableSize) *out = g_table.slots[n];
    hxPopMatrix1();
    return 1;
}

int32_t GetMotionNodeMatrix(int32_t n, MATRIX* out) {
    if (n < 0 || n >= g_table.filled) return 0;
    if (out != nullptr)
        *out = g_table.slots[n];
    else
        hxSetMatrix(nullptr, &g_table.slots[n]);
    return 1;
}

VECTOR MotionNodePoint(int32_t n, VECTOR local, bool direction) {
    MATRIX m{};
    GetMotionNodeMatrix(n, &m);
    VECTOR out{};
    if (direction)
        hxTransformVector(&m, &local, &out);
    else
        hxTransformPoint(&m, &local, &out);
    return out;
}
