#include "lib3d/action.h"

#include <algorithm>

#include "angleutil.h"
#include "gameheap.h"
#include "lib3d/matrix.h"
#include "lib3d/motionmatrix.h"
#include "task.h"

uint8_t MotionEventFlags = 0;

namespace {

// Trees a link can pose, and the link's slots per track at most (position, angles, scale).
constexpr int32_t kLinkTracks = 118;
constexpr int32_t kLinkSlots = 3;
constexpr int32_t kMaxTreeNodes = 256;

// The link action with its motion and track buffer in one heap block; the action comes first, so the
// controller's link pointer is the block.
struct LinkBlock {
    ACTION action;
    MOTION motion;
    MOTION_KEYS tracks[kLinkTracks * kLinkSlots];
};

LinkBlock* Block(MotionCtrl* ctrl) {
    return reinterpret_cast<LinkBlock*>(ctrl->link);
}

uint32_t SlotCount(const MOTION* m) {
    return m->slotsMode & kMotionSlotMask;
}

// Slot index of a kind in a motion's tracks (kinds are stored in bit order), or -1 when absent.
int32_t KindSlot(const MOTION* m, uint16_t kind) {
    if (!(m->kinds & kind)) return -1;
    int32_t slot = 0;
    for (uint16_t bit = 1; bit < kind; bit <<= 1)
        if (m->kinds & bit) ++slot;
    return slot < static_cast<int32_t>(SlotCount(m)) ? slot : -1;
}

// The key list of a kind for track i, or null.
const MOTION_KEYS* KindKeys(const MOTION* m, int32_t track, uint16_t kind) {
    if (!m || !m->tracks) return nullptr;
    const int32_t slot = KindSlot(m, kind);
    if (slot < 0) return nullptr;
    const MOTION_KEYS* keys = &m->tracks[track * SlotCount(m) + slot];
    return keys->keys && keys->count ? keys : nullptr;
}

// The keys around frame f: l the first key whose frame is not below f, g its predecessor; past the
// last key the pair wraps (g the last key, l key 0). Returns false when one key is taken directly (g).
template <typename Key>
bool FindPair(const Key* keys, uint32_t n, float f, uint32_t frameCount, uint32_t& g, uint32_t& l, float& m) {
    uint32_t i = 0;
    while (i < n && static_cast<float>(keys[i].frame) < f)
        ++i;
    if (i == n) {
        l = 0;
        g = n - 1;
    } else {
        l = i;
        g = i > 0 ? i - 1 : i;
    }
    if (l == g) return false;
    float span = static_cast<float>(keys[l].frame) - static_cast<float>(keys[g].frame);
    if (l < g) span += static_cast<float>(frameCount);
    m = (f - static_cast<float>(keys[g].frame)) / span;
    return true;
}

VECTOR VectorAt(const MOTION_KEYS* list, float f, uint32_t frameCount) {
    const auto* keys = static_cast<const KEY_VECTOR*>(list->keys);
    uint32_t g, l;
    float m;
    if (!FindPair(keys, list->count, f, frameCount, g, l, m)) return {keys[g].x, keys[g].y, keys[g].z};
    return {keys[g].x + (keys[l].x - keys[g].x) * m, keys[g].y + (keys[l].y - keys[g].y) * m,
            keys[g].z + (keys[l].z - keys[g].z) * m};
}

ANGLE3 AnglesAt(const MOTION_KEYS* list, float f, uint32_t frameCount) {
    const auto* keys = static_cast<const KEY_ANGLE*>(list->keys);
    uint32_t g, l;
    float m;
    if (!FindPair(keys, list->count, f, frameCount, g, l, m)) return {keys[g].x, keys[g].y, keys[g].z};
    const auto step = [m](int32_t from, int32_t to) {
        return from + static_cast<int32_t>(static_cast<float>(DiffAngle(from, to)) * m);
    };
    return {step(keys[g].x, keys[l].x), step(keys[g].y, keys[l].y), step(keys[g].z, keys[l].z)};
}

int32_t Low16(int32_t a) {
    return static_cast<int16_t>(static_cast<uint16_t>(a));
}

// Fills one link slot with keys at frames 0 and 1; the slot stays empty when the heap has no room.
template <typename Key> void FillSlot(MOTION_KEYS& slot, const Key& k0, const Key& k1) {
    auto* keys = static_cast<Key*>(GameMalloc(2 * sizeof(Key)));
    if (!keys) return;
    keys[0] = k0;
    keys[1] = k1;
    keys[0].frame = 0;
    keys[1].frame = 1;
    slot.keys = keys;
    slot.count = 2;
}

void FreeSlot(MOTION_KEYS& slot) {
    GameFree(const_cast<void*>(slot.keys));
    slot.keys = nullptr;
    slot.count = 0;
}

int32_t CountNodes(const OBJECT* node) {
    int32_t n = 0;
    for (; node; node = node->sibling)
        n += 1 + CountNodes(node->child);
    return n;
}

float EntryCount(const MotionCtrl* ctrl) {
    const ACTION* action = ctrl->actions[ctrl->requested].action;
    return static_cast<float>(action && action->motion ? action->motion->frameCount : 0);
}

void ReleaseLink(MotionCtrl* ctrl) {
    if (!ctrl->link) return;
    hxFreeLinkTracks(ctrl);
    GameFree(ctrl->link);
    ctrl->link = nullptr;
}

// The action shown this frame: the link while linking, else the current entry's.
const ACTION* ShownAction(const MotionCtrl* ctrl) {
    if (ctrl->mode == kCtrlLink && ctrl->link) return ctrl->link;
    return ctrl->actions[ctrl->current].action;
}

void ReadVertex(const MODEL* model, uint16_t i, VECTOR& point, VECTOR& normal) {
    point = model->points[i];
    normal = model->normals ? model->normals[i] : VECTOR{0.0f, 0.0f, 0.0f};
}

void WriteVertex(MODEL* model, uint16_t i, const VECTOR& point, const VECTOR& normal) {
    model->points[i] = point;
    if (model->normals) model->normals[i] = normal;
}

// Moves the following node's vertices onto the leading node's rest vertices carried by `lead` (the
// leading node's matrix) into the following node's space (`follow` inverted).
void Weld(const VertexJoin& join, MATRIX lead, MATRIX follow, bool bFollowsA) {
    hxInvertMatrix(&follow);
    hxPushMatrix(&follow);
    hxMultiplyMatrix(nullptr, &lead);
    MODEL* a = join.nodeA->model;
    MODEL* b = join.nodeB->model;
    for (uint32_t p = 0; p < join.pairCount; ++p) {
        const uint16_t ia = join.pairs[2 * p];
        const uint16_t ib = join.pairs[2 * p + 1];
        const VertexJoinBackup& rest = join.backup[p];
        VECTOR point, normal;
        if (bFollowsA) {
            WriteVertex(a, ia, rest.pointA, rest.normalA);
            hxTransformPoint(nullptr, &rest.pointA, &point);
            hxTransformVector(nullptr, &rest.normalA, &normal);
            WriteVertex(b, ib, point, normal);
        } else {
            WriteVertex(b, ib, rest.pointB, rest.normalB);
            hxTransformPoint(nullptr, &rest.pointB, &point);
            hxTransformVector(nullptr, &rest.normalB, &normal);
            WriteVertex(a, ia, point, normal);
        }
    }
    hxPopMatrix1();
}

bool HasModels(const VertexJoin& join) {
    return join.nodeA && join.nodeB && join.nodeA->model && join.nodeB->model && join.pairs;
}

// Welds the entries of `tree` by the node matrices of the last CalcMotionMatrices.
void WeldPosedTree(VertexJoin* table, const OBJECT* tree) {
    for (VertexJoin* j = table; j->root; ++j) {
        if (j->root != tree || !j->backup) continue;
        MATRIX a, b;
        if (!GetMotionNodeMatrix(j->indexA, &a) || !GetMotionNodeMatrix(j->indexB, &b)) continue;
        if (j->mode == 1 || j->mode == 2)
            Weld(*j, a, b, true);
        else if (j->mode == 3)
            Weld(*j, b, a, false);
    }
}

void LinkStep(MotionCtrl* ctrl) {
    ctrl->frame += ctrl->actions[ctrl->requested].linkSpeed;
    if (ctrl->frame < 1.0f) return;
    ctrl->mode = ctrl->actions[ctrl->current].playMode;
    hxFreeLinkTracks(ctrl);
    hxSetActionStartFrame(ctrl);
}

} // namespace

MotionCtrl* InitMotionCtrl(TaskWork* owner, int32_t size) {
    // Owners ask by their own record's size; never less than the controller itself.
    const size_t bytes = std::max<size_t>(size > 0 ? static_cast<size_t>(size) : 0, sizeof(MotionCtrl));
    auto* ctrl = static_cast<MotionCtrl*>(GameCalloc(1, bytes));
    if (ctrl) {
        ctrl->mode = kCtrlSetup;
        ctrl->joinState = 0;
    }
    if (owner) owner->flags |= 0x1;
    MotionEventFlags = 0;
    return ctrl;
}

void hxSetActionStartFrame(MotionCtrl* ctrl) {
    ctrl->frame = ctrl->mode == kCtrlBackwards ? EntryCount(ctrl) - 1.0f : 0.0f;
}

void hxEnterNextAction(MotionCtrl* ctrl, int32_t entry) {
    const uint16_t k = ctrl->actions[entry].next;
    ctrl->requested = k;
    ctrl->current = k;
    ctrl->mode = ctrl->actions[k].playMode;
    hxSetActionStartFrame(ctrl);
}

void hxBuildLinkMotion(MotionCtrl* ctrl) {
    LinkBlock* block = Block(ctrl);
    if (!block) return;
    const ActionEntry& r = ctrl->actions[ctrl->requested];
    const ActionEntry& c = ctrl->actions[ctrl->current];
    const MOTION* rm = r.action->motion;
    const MOTION* cm = c.action->motion;
    const float f = ctrl->frame;
    block->action.object = r.action->object;
    block->action.motion = &block->motion;

    const bool scale = ((rm ? rm->kinds : 0) | (cm ? cm->kinds : 0)) & kMotionScale;
    const int32_t slots = scale ? 3 : 2;
    block->motion.tracks = block->tracks;
    block->motion.frameCount = 2;
    block->motion.kinds = scale ? 0x7 : 0x3;
    block->motion.slotsMode = static_cast<uint16_t>(slots);

    OBJECT* nodes[kMaxTreeNodes];
    if (CountNodes(r.action->object) > kMaxTreeNodes) return;
    const int32_t count = CollectObjectNodes(r.action->object, nodes);
    const int32_t n = std::min<int32_t>({r.nodeCount, count, kLinkTracks});
    const uint32_t cCount = cm ? cm->frameCount : 0;
    for (int32_t i = 0; i < n; ++i) {
        const OBJECT* node = nodes[i];
        MOTION_KEYS* track = &block->tracks[i * slots];

        const MOTION_KEYS* cp = KindKeys(cm, i, kMotionPosition);
        const MOTION_KEYS* rp = KindKeys(rm, i, kMotionPosition);
        if (cp || rp) {
            const VECTOR v0 = cp ? VectorAt(cp, f, cCount) : node->pos;
            const KEY_VECTOR* r0 = rp ? static_cast<const KEY_VECTOR*>(rp->keys) : nullptr;
            const VECTOR v1 = r0 ? VECTOR{r0->x, r0->y, r0->z} : node->pos;
            FillSlot(track[0], KEY_VECTOR{0, v0.x, v0.y, v0.z}, KEY_VECTOR{1, v1.x, v1.y, v1.z});
        }

        const MOTION_KEYS* ca = KindKeys(cm, i, kMotionAngles);
        const MOTION_KEYS* ra = KindKeys(rm, i, kMotionAngles);
        if (ca || ra) {
            ANGLE3 a0 = ca ? AnglesAt(ca, f, cCount) : node->ang;
            const KEY_ANGLE* r0 = ra ? static_cast<const KEY_ANGLE*>(ra->keys) : nullptr;
            ANGLE3 a1 = r0 ? ANGLE3{r0->x, r0->y, r0->z} : node->ang;
            a0 = {Low16(a0.x), Low16(a0.y), Low16(a0.z)};
            a1 = {UnwrapAngle(a0.x, Low16(a1.x)), UnwrapAngle(a0.y, Low16(a1.y)),
                  UnwrapAngle(a0.z, Low16(a1.z))};
            FillSlot(track[1], KEY_ANGLE{0, a0.x, a0.y, a0.z}, KEY_ANGLE{1, a1.x, a1.y, a1.z});
        }

        if (scale) {
            const MOTION_KEYS* cs = KindKeys(cm, i, kMotionScale);
            const MOTION_KEYS* rs = KindKeys(rm, i, kMotionScale);
            if (cs || rs) {
                const VECTOR v0 = cs ? VectorAt(cs, f, cCount) : node->scl;
                const KEY_VECTOR* r0 = rs ? static_cast<const KEY_VECTOR*>(rs->keys) : nullptr;
                const VECTOR v1 = r0 ? VECTOR{r0->x, r0->y, r0->z} : node->scl;
                FillSlot(track[2], KEY_VECTOR{0, v0.x, v0.y, v0.z}, KEY_VECTOR{1, v1.x, v1.y, v1.z});
            }
        }
    }
}

void hxFreeLinkTracks(MotionCtrl* ctrl) {
    LinkBlock* block = Block(ctrl);
    if (!block) return;
    const int32_t slots = static_cast<int32_t>(SlotCount(&block->motion));
    const int32_t n = std::min<int32_t>(ctrl->actions[ctrl->current].nodeCount, kLinkTracks);
    for (int32_t i = 0; i < n; ++i)
        for (int32_t s = 0; s < slots && s < kLinkSlots; ++s)
            FreeSlot(block->tracks[i * slots + s]);
}

void UpdateMotionCtrl(Task*, MotionCtrl* ctrl) {
    ctrl->previous = ctrl->current;
    if (ctrl->mode != kCtrlRelease) {
        if (ctrl->current == ctrl->requested || ctrl->mode == kCtrlLink) {
            ++ctrl->framesInAction;
        } else {
            ctrl->mode = kCtrlStartLink;
            ctrl->framesInAction = 0;
        }
    }

    const ActionEntry& entry = ctrl->actions[ctrl->requested];
    const float count = EntryCount(ctrl);
    const float speed = entry.playSpeed;
    switch (ctrl->mode) {
    case kCtrlSetup: {
        ctrl->frame = 0.0f;
        ctrl->current = ctrl->requested;
        ctrl->mode = kCtrlStartLink;
        if (!ctrl->link) {
            auto* block = static_cast<LinkBlock*>(GameCalloc(1, sizeof(LinkBlock)));
            if (block) {
                block->action.motion = &block->motion;
                block->motion.tracks = block->tracks;
                block->motion.frameCount = 2;
                block->motion.kinds = 0x3;
                block->motion.slotsMode = 2;
                ctrl->link = &block->action;
            }
        }
        MotionEventFlags = 0;
        break;
    }
    case kCtrlStartLink: {
        const ActionEntry& c = ctrl->actions[ctrl->current];
        if (entry.linkSpeed != 1.0f && ctrl->link && entry.action->object == c.action->object) {
            hxBuildLinkMotion(ctrl);
            ctrl->frame = 0.0f;
        } else {
            ctrl->frame = 1.0f;
        }
        ctrl->current = ctrl->requested;
        ctrl->mode = kCtrlLink;
        LinkStep(ctrl);
        break;
    }
    case kCtrlLink:
        LinkStep(ctrl);
        break;
    case kCtrlLoop:
        ctrl->frame += speed;
        if (ctrl->frame >= count) {
            ctrl->frame -= count;
            MotionEventFlags |= 0x1;
        }
        break;
    case kCtrlOnce:
        ctrl->frame += speed;
        if (ctrl->frame >= count - 1.0f) {
            hxEnterNextAction(ctrl, ctrl->current);
            MotionEventFlags |= 0x1;
        }
        break;
    case kCtrlBackwards:
        ctrl->frame -= speed;
        if (ctrl->frame < 0.0f) {
            hxEnterNextAction(ctrl, ctrl->current);
            MotionEventFlags |= 0x1;
        }
        break;
    case kCtrlLoopFactor:
        ctrl->frame += speed * ctrl->speedFactor;
        if (ctrl->frame >= count)
            ctrl->frame -= count;
        else if (ctrl->frame < 0.0f)
            ctrl->frame += count;
        break;
    case kCtrlRatio:
        ctrl->frame = count * ctrl->manual;
        break;
    case kCtrlManual:
        ctrl->frame += ctrl->manual;
        if (ctrl->frame >= count - 1.0f) hxEnterNextAction(ctrl, ctrl->current);
        break;
    case kCtrlRelease:
        ReleaseLink(ctrl);
        break;
    case kCtrlOnceHold:
        ctrl->frame += speed;
        if (ctrl->frame >= count - 1.0f) {
            ctrl->frame = count - 1.0f;
            MotionEventFlags ^= 0x2;
        }
        break;
    default:
        break;
    }
}

void WeldTableBackup(VertexJoin* table) {
    if (table == nullptr) return;
    for (VertexJoin* j = table; j->root; ++j) {
        if (!HasModels(*j)) continue;
        j->backup = static_cast<VertexJoinBackup*>(GameMalloc(sizeof(VertexJoinBackup) * j->pairCount));
        if (!j->backup) continue;
        for (uint32_t p = 0; p < j->pairCount; ++p) {
            VertexJoinBackup& rest = j->backup[p];
            ReadVertex(j->nodeA->model, j->pairs[2 * p], rest.pointA, rest.normalA);
            ReadVertex(j->nodeB->model, j->pairs[2 * p + 1], rest.pointB, rest.normalB);
        }
        j->indexA = static_cast<uint8_t>(GetObjectNodeIndex(j->root, j->nodeA));
        j->indexB = static_cast<uint8_t>(GetObjectNodeIndex(j->root, j->nodeB));
    }
}

void WeldTableApply(VertexJoin* table, const ACTION* action, float frame, int32_t nodeCount) {
    if (table == nullptr || action == nullptr) return;
    MATRIX identity;
    hxUnitMatrix(&identity);
    const int32_t last =
        nodeCount > 0 && nodeCount < kNodeMatrixCapacity ? nodeCount - 1 : kNodeMatrixCapacity - 1;
    CalcMotionMatrices(&identity, action, frame, last, nullptr);
    WeldPosedTree(table, action->object);
}

void WeldTableRestore(VertexJoin* table) {
    if (table == nullptr) return;
    for (VertexJoin* j = table; j->root; ++j) {
        if (!j->backup) continue;
        for (uint32_t p = 0; p < j->pairCount; ++p) {
            const VertexJoinBackup& rest = j->backup[p];
            WriteVertex(j->nodeA->model, j->pairs[2 * p], rest.pointA, rest.normalA);
            WriteVertex(j->nodeB->model, j->pairs[2 * p + 1], rest.pointB, rest.normalB);
        }
        GameFree(j->backup);
        j->backup = nullptr;
    }
}

void JoinModelVertexes(Task*, MotionCtrl* ctrl) {
    if (!ctrl->joins) return;
    if (ctrl->joinState == 0) {
        ctrl->joinState = 1;
        WeldTableBackup(ctrl->joins);
        return;
    }
    if (ctrl->joinState == 1) {
        // The welds follow the shown pose (the link while linking) on the current entry's tree.
        MATRIX identity;
        hxUnitMatrix(&identity);
        CalcMotionMatrices(&identity, ShownAction(ctrl), ctrl->frame, kNodeMatrixCapacity - 1, nullptr);
        WeldPosedTree(ctrl->joins, ctrl->actions[ctrl->current].action->object);
        return;
    }
    WeldTableRestore(ctrl->joins);
}
