#include "lib3d/linktrack.h"

#include "angleutil.h"
#include "gameheap.h"

namespace {

uint32_t SlotCount(const MOTION* m) {
    return m->slotsMode & kMotionSlotMask;
}

// Key A and its partner around frame f: the partner is the first key whose frame is not below f and A
// the key before it; past the last key A is the last and the partner the first, across the loop.
// Returns false when key A is taken as it is (also for two keys on one frame).
template <typename Key>
bool KeyPair(const Key* keys, uint32_t n, float f, float frameCount, uint32_t& a, uint32_t& b, float& t) {
    uint32_t i = 0;
    while (i < n && static_cast<float>(keys[i].frame) < f)
        ++i;
    if (i == n) {
        a = n - 1;
        b = 0;
    } else {
        b = i;
        a = i > 0 ? i - 1 : i;
    }
    if (a == b) return false;
    float d = static_cast<float>(keys[b].frame) - static_cast<float>(keys[a].frame);
    if (b == 0) d += frameCount;
    if (d == 0.0f) return false;
    t = (f - static_cast<float>(keys[a].frame)) / d;
    return true;
}

VECTOR SampleVector(const MOTION_KEYS* list, float f, float frameCount) {
    const auto* k = static_cast<const KEY_VECTOR*>(list->keys);
    uint32_t a = 0, b = 0;
    float t = 0.0f;
    if (!KeyPair(k, list->count, f, frameCount, a, b, t)) return {k[a].x, k[a].y, k[a].z};
    return {k[a].x + (k[b].x - k[a].x) * t, k[a].y + (k[b].y - k[a].y) * t, k[a].z + (k[b].z - k[a].z) * t};
}

ANGLE3 SampleAngles(const MOTION_KEYS* list, float f, float frameCount) {
    const auto* k = static_cast<const KEY_ANGLE*>(list->keys);
    uint32_t a = 0, b = 0;
    float t = 0.0f;
    if (!KeyPair(k, list->count, f, frameCount, a, b, t)) return {k[a].x, k[a].y, k[a].z};
    const auto step = [t](int32_t from, int32_t to) {
        return from + static_cast<int32_t>(static_cast<float>(DiffAngle(from, to)) * t);
    };
    return {step(k[a].x, k[b].x), step(k[a].y, k[b].y), step(k[a].z, k[b].z)};
}

int32_t Signed16(int32_t a) {
    return static_cast<int16_t>(static_cast<uint16_t>(a));
}

// The key list of a kind in track i of a motion, or null (kinds sit in bit order in a track).
const MOTION_KEYS* KindKeys(const MOTION* m, int32_t track, uint16_t kind) {
    if (!m || !m->tracks || !(m->kinds & kind)) return nullptr;
    uint32_t slot = 0;
    for (uint16_t bit = 1; bit < kind; bit = static_cast<uint16_t>(bit << 1))
        if (m->kinds & bit) ++slot;
    if (slot >= SlotCount(m)) return nullptr;
    const MOTION_KEYS* keys = &m->tracks[static_cast<uint32_t>(track) * SlotCount(m) + slot];
    return keys->keys && keys->count ? keys : nullptr;
}

// One slot of the link: keys at frames 0 and 1; left empty when the heap has no room.
template <typename Key> void FillSlot(MOTION_KEYS& slot, Key k0, Key k1) {
    auto* keys = static_cast<Key*>(GameMalloc(2 * sizeof(Key)));
    if (!keys) return;
    k0.frame = 0;
    k1.frame = 1;
    keys[0] = k0;
    keys[1] = k1;
    slot.keys = keys;
    slot.count = 2;
}

void FillVectorSlot(MOTION_KEYS& slot, const MOTION_KEYS* fromKeys, const MOTION_KEYS* toKeys,
                    const VECTOR& rest, float f, float frameCount) {
    if (!fromKeys && !toKeys) return;
    const VECTOR v0 = fromKeys ? SampleVector(fromKeys, f, frameCount) : rest;
    const auto* r0 = toKeys ? static_cast<const KEY_VECTOR*>(toKeys->keys) : nullptr;
    const VECTOR v1 = r0 ? VECTOR{r0->x, r0->y, r0->z} : rest;
    FillSlot(slot, KEY_VECTOR{0, v0.x, v0.y, v0.z}, KEY_VECTOR{1, v1.x, v1.y, v1.z});
}

} // namespace

void FillLinkTrack(MOTION_KEYS* track, const OBJECT* node, int32_t i, const MOTION* from, const MOTION* to,
                   float f, bool scale) {
    const float frameCount = from ? static_cast<float>(from->frameCount) : 0.0f;
    FillVectorSlot(track[0], KindKeys(from, i, kMotionPosition), KindKeys(to, i, kMotionPosition), node->pos,
                   f, frameCount);

    const MOTION_KEYS* ca = KindKeys(from, i, kMotionAngles);
    const MOTION_KEYS* ra = KindKeys(to, i, kMotionAngles);
    if (ca || ra) {
        ANGLE3 a0 = ca ? SampleAngles(ca, f, frameCount) : node->ang;
        const auto* r0 = ra ? static_cast<const KEY_ANGLE*>(ra->keys) : nullptr;
        ANGLE3 a1 = r0 ? ANGLE3{r0->x, r0->y, r0->z} : node->ang;
        a0 = {Signed16(a0.x), Signed16(a0.y), Signed16(a0.z)};
        a1 = {UnwrapAngle(a0.x, Signed16(a1.x)), UnwrapAngle(a0.y, Signed16(a1.y)),
              UnwrapAngle(a0.z, Signed16(a1.z))};
        FillSlot(track[1], KEY_ANGLE{0, a0.x, a0.y, a0.z}, KEY_ANGLE{1, a1.x, a1.y, a1.z});
    }

    if (scale)
        FillVectorSlot(track[2], KindKeys(from, i, kMotionScale), KindKeys(to, i, kMotionScale), node->scl, f,
                       frameCount);
}
