// The players' animation controller (requests, blends through a two-key link motion, play modes,
// chaining) and the pose step (node matrices, vertex welds, the six published nodes).
#include "player/animctrl.h"

#include "angleutil.h"
#include "data/chartables.h"
#include "fenwold/debugtext.h"
#include "gameheap.h"
#include "lib3d/action.h"
#include "lib3d/linktrack.h"
#include "lib3d/matrix.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/vertexjoin.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"

#include <algorithm>
#include <cmath>

namespace {

enum : int16_t {
    kJoinSetUp = 0,
    kJoinRunning = 1,
};

constexpr int16_t kFlagOneShotEnded = 0x1;
constexpr float kBlendCut = 1.0f;
constexpr uint8_t kNodeUnknown = 255;

// The link motion keeps one track per animated node, three slots each (position, angles, scale).
constexpr int32_t kLinkTrackCount = 111;
constexpr int32_t kLinkSlotCount = 3;
// Room for the depth-first node list of a blended tree.
constexpr int32_t kLinkNodeRoom = 116;

// The link action with its motion and track array: allocated once per player by the first update.
struct LinkBlock {
    ACTION action;
    MOTION motion;
    MOTION_KEYS tracks[kLinkTrackCount * kLinkSlotCount];
};

LinkBlock* Block(const AnimCtrl* anim) {
    return reinterpret_cast<LinkBlock*>(anim->link);
}

const CharAnimEntry& Entry(const AnimCtrl* anim, uint16_t n) {
    return anim->table[n];
}

const OBJECT* ModelOf(const CharAnimEntry& e) {
    return e.action ? e.action->object : nullptr;
}

// N of the current animation: its motion's frame count.
float FrameCount(const AnimCtrl* anim) {
    const ACTION* a = Entry(anim, anim->curAnim).action;
    return a && a->motion ? static_cast<float>(a->motion->frameCount) : 0.0f;
}

void Wrap(AnimCtrl* anim) {
    const float n = FrameCount(anim);
    if (n <= 0.0f) {
        anim->frame = 0.0f;
        return;
    }
    while (anim->frame >= n)
        anim->frame -= n;
    while (anim->frame < 0.0f)
        anim->frame += n;
}

float SpeedSource(const float* ref) {
    return ref ? *ref : 0.0f;
}

// The tree's nodes in depth-first order (a node, its children, its next sibling), at most `room`; returns
// how many were written. Nodes past the room are left out (they keep still during a blend).
int32_t CollectTreeNodes(OBJECT* node, OBJECT** out, int32_t room) {
    int32_t n = 0;
    OBJECT* stack[kLinkNodeRoom];
    int32_t depth = 0;
    while ((node || depth > 0) && n < room) {
        if (!node) {
            node = stack[--depth];
            continue;
        }
        out[n++] = node;
        if (node->child) {
            if (node->sibling && depth < kLinkNodeRoom) stack[depth++] = node->sibling;
            node = node->child;
        } else {
            node = node->sibling;
        }
    }
    return n;
}

// Frees every key list of the link. The blended entry's node count bounds the lists built, so
// walking the whole array frees the same lists even when the request changed during the blend.
void AnimFreeLinkKeys(AnimCtrl* anim) {
    LinkBlock* block = Block(anim);
    if (!block) return;
    for (MOTION_KEYS& slot : block->tracks) {
        if (slot.keys) GameFree(const_cast<void*>(slot.keys));
        slot.keys = nullptr;
        slot.count = 0;
    }
}

// Builds the link from the current animation C's pose at `frame` into the first keys of R.
void AnimBuildLink(AnimCtrl* anim, uint16_t requested) {
    LinkBlock* block = Block(anim);
    if (!block) return;
    const CharAnimEntry& r = Entry(anim, requested);
    const CharAnimEntry& c = Entry(anim, anim->curAnim);
    AnimFreeLinkKeys(anim);
    block->action.object = r.action->object;
    const MOTION* rm = r.action->motion;
    const MOTION* cm = c.action ? c.action->motion : nullptr;
    const bool scale = ((rm ? rm->kinds : 0) | (cm ? cm->kinds : 0)) & kMotionScale;
    const uint32_t slots = scale ? 3 : 2;
    block->motion.kinds =
        scale ? kMotionPosition | kMotionAngles | kMotionScale : kMotionPosition | kMotionAngles;
    block->motion.slotsMode = static_cast<uint16_t>(slots); // interpolation mode 0: linear

    OBJECT* nodes[kLinkNodeRoom];
    const int32_t count = CollectTreeNodes(r.action->object, nodes, kLinkNodeRoom);
    const int32_t n = std::min<int32_t>({static_cast<int32_t>(r.nodeCount), count, kLinkTrackCount});
    const float f = anim->frame;
    for (int32_t i = 0; i < n; ++i)
        FillLinkTrack(&block->tracks[static_cast<uint32_t>(i) * slots], nodes[i], i, cm, rm, f, scale);
}

// The first frame of an animation that starts in the current mode.
void AnimStartFrame(AnimCtrl* anim) {
    switch (anim->mode) {
    case kAnimModeBackChain:
    case kAnimModeBackHold:
        anim->frame = FrameCount(anim) - 1.0f;
        break;
    case kAnimModeLoop:
    case kAnimModeLoopSpeedA:
    case kAnimModeLoopSpeedB:
    case kAnimModeHeld:
        anim->frame = anim->loopStartFrame;
        anim->loopStartFrame = 0.0f;
        break;
    default:
        anim->frame = 0.0f;
        break;
    }
}

// Cuts to the current animation's follow-up and reports the one-shot's end.
void AnimChainNext(AnimCtrl* anim) {
    const uint16_t k = Entry(anim, anim->curAnim).next & 0xFF;
    anim->reqAnim = anim->curAnim = k;
    anim->mode = Entry(anim, k).mode;
    anim->nextAnim = Entry(anim, k).next & 0xFF;
    anim->flags |= kFlagOneShotEnded;
    AnimStartFrame(anim);
}

void Blend(AnimCtrl* anim) {
    const CharAnimEntry& r = Entry(anim, anim->reqAnim);
    anim->frame += r.blendStep;
    if (anim->frame < 1.0f) return;
    anim->mode = r.mode;
    AnimFreeLinkKeys(anim);
    AnimStartFrame(anim);
}

bool SameModel(const CharAnimEntry& a, const CharAnimEntry& b) {
    return ModelOf(a) != nullptr && ModelOf(a) == ModelOf(b);
}

void StartChange(AnimCtrl* anim) {
    const CharAnimEntry& r = Entry(anim, anim->reqAnim);
    if (r.blendStep != kBlendCut && SameModel(r, Entry(anim, anim->curAnim))) {
        AnimBuildLink(anim, anim->reqAnim);
        anim->frame = 0.0f;
    } else {
        anim->frame = 1.0f;
    }
    anim->curAnim = anim->reqAnim;
    anim->mode = kAnimModeBlending;
    anim->nextAnim = r.next & 0xFF;
    Blend(anim);
}

// Mode 8's end: blend into the follow-up when it shares the model, else restart the animation.
void BlendIntoNext(AnimCtrl* anim) {
    anim->timer = 0;
    const CharAnimEntry& c = Entry(anim, anim->curAnim);
    uint16_t chosen = anim->curAnim;
    if (c.blendStep != kBlendCut && SameModel(Entry(anim, anim->nextAnim), c)) {
        anim->reqAnim = anim->nextAnim;
        AnimBuildLink(anim, anim->nextAnim);
        anim->frame = 0.0f;
        chosen = anim->nextAnim;
    } else {
        anim->frame = 1.0f;
    }
    anim->curAnim = chosen;
    anim->nextAnim = Entry(anim, chosen).next & 0xFF;
    anim->mode = kAnimModeBlending;
    Blend(anim);
}

// The link block of the first update; null when the heap cannot give it.
ACTION* AllocLink(const CharAnimEntry& first) {
    auto* block = static_cast<LinkBlock*>(GameCalloc(1, sizeof(LinkBlock)));
    if (!block) return nullptr;
    block->action.object = first.action->object;
    block->action.motion = &block->motion;
    block->motion.tracks = block->tracks;
    block->motion.frameCount = 2;
    block->motion.kinds = kMotionPosition | kMotionAngles;
    block->motion.slotsMode = 2;
    return &block->action;
}

void FreeLink(AnimCtrl* anim) {
    if (!anim->link) return;
    AnimFreeLinkKeys(anim);
    GameFree(anim->link);
    anim->link = nullptr;
}

// An entry without a model (a placeholder until a stage binds one) is never played: the request falls
// back to the current animation, logged once per controller state change.
void RefusePlaceholder(AnimCtrl* anim) {
    if (anim->reqAnim == anim->curAnim || Entry(anim, anim->reqAnim).action) return;
    DebugPrintf("player anim: animation %u has no model, %u stays", anim->reqAnim, anim->curAnim);
    anim->reqAnim = anim->curAnim;
}

} // namespace

void PlayerMotionUpdate(AnimCtrl* anim) {
    if (!anim) return;
    anim->prevAnim = anim->curAnim;
    anim->flags = 0;
    const int16_t mode = anim->mode;
    const bool running = mode != kAnimModeNotStarted && mode != kAnimModeBlending && mode != kAnimModeEnded;
    if (running && anim->table) RefusePlaceholder(anim);
    if (anim->reqAnim != anim->curAnim && running) {
        anim->mode = kAnimModeChangePending;
        anim->timer = 0;
    } else {
        anim->timer = static_cast<int16_t>(anim->timer + 1);
    }
    if (!anim->table && anim->mode != kAnimModeEnded) return;

    switch (anim->mode) {
    case kAnimModeNotStarted: {
        // The controller needs its link before it starts; without a model or heap room it waits.
        const CharAnimEntry& first = Entry(anim, anim->reqAnim);
        if (!first.action) return;
        if (!anim->link) anim->link = AllocLink(first);
        if (!anim->link) return;
        anim->frame = 0.0f;
        anim->curAnim = anim->reqAnim;
        anim->mode = kAnimModeChangePending;
        anim->loopStartFrame = 0.0f;
        return;
    }
    case kAnimModeChangePending:
        StartChange(anim);
        return;
    case kAnimModeBlending:
        Blend(anim);
        return;
    case kAnimModeLoop:
        anim->frame += Entry(anim, anim->curAnim).speed;
        Wrap(anim);
        return;
    case kAnimModeOnceChain:
        anim->frame += Entry(anim, anim->curAnim).speed;
        if (anim->frame >= FrameCount(anim) - 1.0f) AnimChainNext(anim);
        return;
    case kAnimModeOnceHold:
        anim->frame += Entry(anim, anim->curAnim).speed;
        if (anim->frame >= FrameCount(anim) - 1.0f) {
            anim->frame = FrameCount(anim) - 1.0f;
            anim->flags |= kFlagOneShotEnded;
        }
        return;
    case kAnimModeBackChain:
        anim->frame -= Entry(anim, anim->curAnim).speed;
        if (anim->frame < 0.0f) AnimChainNext(anim);
        return;
    case kAnimModeBackHold:
        anim->frame -= Entry(anim, anim->curAnim).speed;
        if (anim->frame < 0.0f) {
            anim->frame = 0.0f;
            anim->flags |= kFlagOneShotEnded;
        }
        return;
    case kAnimModeOnceBlend:
        anim->frame += Entry(anim, anim->curAnim).speed;
        if (anim->frame >= FrameCount(anim) - 1.0f) BlendIntoNext(anim);
        return;
    case kAnimModeLoopSpeedA:
        anim->frame += Entry(anim, anim->curAnim).speed * SpeedSource(anim->speedRefA);
        Wrap(anim);
        return;
    case kAnimModeLoopSpeedB:
        anim->frame += Entry(anim, anim->curAnim).speed * SpeedSource(anim->speedRefB);
        Wrap(anim);
        return;
    case kAnimModeOnceSpeedB:
        anim->frame += SpeedSource(anim->speedRefB);
        if (anim->frame >= FrameCount(anim) - 1.0f) AnimChainNext(anim);
        return;
    case kAnimModeHeld:
        Wrap(anim);
        return;
    default:
        FreeLink(anim);
        return;
    }
}

namespace {

MATRIX Inverse(MATRIX m) {
    hxInvertMatrix(&m);
    return m;
}

VECTOR Point(const MATRIX& m, const VECTOR& p) {
    VECTOR out;
    hxTransformPoint(&m, &p, &out);
    return out;
}

VECTOR Direction(const MATRIX& m, const VECTOR& v) {
    VECTOR out;
    hxTransformVector(&m, &v, &out);
    return out;
}

// The unit vector along v; a zero vector stays zero.
VECTOR Normalised(VECTOR v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (len == 0.0f) return v;
    return {v.x / len, v.y / len, v.z / len};
}

VECTOR ReadNormal(const MODEL* model, uint16_t i) {
    return model->normals ? model->normals[i] : VECTOR{0.0f, 0.0f, 0.0f};
}

void WriteVertex(MODEL* model, uint16_t i, const VECTOR& point, const VECTOR& normal) {
    model->points[i] = point;
    if (model->normals) model->normals[i] = normal;
}

bool IsWeld(int8_t kind) {
    return kind >= kJoinMidpoint && kind <= kJoinAFollowsB;
}

bool IsTracker(int8_t kind) {
    return kind >= kJoinTrackFirst && kind <= kJoinTrackLast;
}

// A weld can act only on two modelled nodes whose listed vertices lie inside both models.
bool WeldUsable(const JoinVertexEntry& j) {
    if (!j.nodeA || !j.nodeB || !j.nodeA->model || !j.nodeB->model || !j.pairs) return false;
    const MODEL* a = j.nodeA->model;
    const MODEL* b = j.nodeB->model;
    if (!a->points || !b->points) return false;
    for (uint32_t p = 0; p < j.pairCount; ++p)
        if (j.pairs[2 * p] >= a->pointCount || j.pairs[2 * p + 1] >= b->pointCount) return false;
    return true;
}

uint8_t NodeIndex(const OBJECT* root, const OBJECT* node) {
    const int32_t i = node ? GetObjectNodeIndex(root, node) : -1;
    return i >= 0 && i < kNodeUnknown ? static_cast<uint8_t>(i) : kNodeUnknown;
}

void SetUpJoins(JoinVertexEntry* list) {
    for (JoinVertexEntry* j = list; j->root; ++j) {
        if (j->mode == kJoinOff) {
            j->backup = nullptr;
        } else if (IsWeld(j->mode)) {
            // A weld without its rest block (no heap room, or vertices outside the models) stays idle.
            j->backup = nullptr;
            if (WeldUsable(*j) && j->pairCount > 0)
                j->backup =
                    static_cast<VertexJoinBackup*>(GameMalloc(j->pairCount * sizeof(VertexJoinBackup)));
            for (uint32_t p = 0; j->backup && p < j->pairCount; ++p) {
                const uint16_t ia = j->pairs[2 * p], ib = j->pairs[2 * p + 1];
                j->backup[p] = {j->nodeA->model->points[ia], ReadNormal(j->nodeA->model, ia),
                                j->nodeB->model->points[ib], ReadNormal(j->nodeB->model, ib)};
            }
            j->indexA = NodeIndex(j->root, j->nodeA);
            j->indexB = NodeIndex(j->root, j->nodeB);
        } else if (IsTracker(j->mode)) {
            j->backup = nullptr;
            j->indexA = NodeIndex(j->root, j->nodeA);
            j->indexB = 0;
        }
    }
}

void Meet(const JoinVertexEntry& j, const MATRIX& ma, const MATRIX& mb) {
    const MATRIX ia = Inverse(ma), ib = Inverse(mb);
    for (uint32_t p = 0; p < j.pairCount; ++p) {
        const VertexJoinBackup& rest = j.backup[p];
        const VECTOR pa = Point(ma, rest.pointA), pb = Point(mb, rest.pointB);
        const VECTOR mid{(pa.x + pb.x) * 0.5f, (pa.y + pb.y) * 0.5f, (pa.z + pb.z) * 0.5f};
        const VECTOR na = Direction(ma, rest.normalA), nb = Direction(mb, rest.normalB);
        const VECTOR normal = Normalised(VECTOR{na.x + nb.x, na.y + nb.y, na.z + nb.z});
        WriteVertex(j.nodeA->model, j.pairs[2 * p], Point(ia, mid), Direction(ia, normal));
        WriteVertex(j.nodeB->model, j.pairs[2 * p + 1], Point(ib, mid), Direction(ib, normal));
    }
}

// The leading node keeps its rest vertices; the following one takes them carried by the leader's matrix
// and then the follower's inverse.
void Follow(const JoinVertexEntry& j, const MATRIX& ma, const MATRIX& mb, bool bFollowsA) {
    // Only the follower's inverse is used.
    const MATRIX inverse = Inverse(bFollowsA ? mb : ma);
    const MATRIX& ia = inverse;
    const MATRIX& ib = inverse;
    for (uint32_t p = 0; p < j.pairCount; ++p) {
        const VertexJoinBackup& rest = j.backup[p];
        const uint16_t va = j.pairs[2 * p], vb = j.pairs[2 * p + 1];
        if (bFollowsA) {
            WriteVertex(j.nodeA->model, va, rest.pointA, rest.normalA);
            WriteVertex(j.nodeB->model, vb, Point(ib, Point(ma, rest.pointA)),
                        Direction(ib, Direction(ma, rest.normalA)));
        } else {
            WriteVertex(j.nodeB->model, vb, rest.pointB, rest.normalB);
            WriteVertex(j.nodeA->model, va, Point(ia, Point(mb, rest.pointB)),
                        Direction(ia, Direction(mb, rest.normalB)));
        }
    }
}

bool Resolve(const OBJECT* root, const OBJECT* node, uint8_t& index) {
    if (index == kNodeUnknown) index = NodeIndex(root, node);
    return index != kNodeUnknown;
}

void RunJoins(PlayerWork* player) {
    AnimCtrl& anim = player->anim;
    const CharAnimEntry& entry = Entry(&anim, anim.reqAnim);
    if (!entry.action) return;
    const ACTION* shown = anim.mode == kAnimModeBlending && anim.link ? anim.link : entry.action;
    MATRIX identity;
    hxUnitMatrix(&identity);
    CalcMotionMatrices(&identity, shown, anim.frame, entry.nodeCount > 0 ? entry.nodeCount - 1 : 0, nullptr);
    const OBJECT* root = entry.action->object;
    for (JoinVertexEntry* j = anim.joinList; j->root; ++j) {
        if (j->root != root || j->mode == kJoinOff) continue;
        if (!Resolve(j->root, j->nodeA, j->indexA)) continue;
        MATRIX ma;
        if (!GetMotionNodeMatrix(j->indexA, &ma)) continue;
        if (!j->nodeB) {
            if (!IsTracker(j->mode)) continue;
            const int32_t slot = j->mode - kJoinTrackFirst;
            const VECTOR axis = j->pairCount == 0   ? VECTOR{1.0f, 0.0f, 0.0f}
                                : j->pairCount == 1 ? VECTOR{0.0f, 1.0f, 0.0f}
                                                    : VECTOR{0.0f, 0.0f, 1.0f};
            player->nodePos[slot] = Point(ma, VECTOR{0.0f, 0.0f, 0.0f});
            player->nodeAxis[slot] = Direction(ma, axis);
            continue;
        }
        if (!Resolve(j->root, j->nodeB, j->indexB) || !j->backup) continue;
        MATRIX mb;
        if (!GetMotionNodeMatrix(j->indexB, &mb)) continue;
        if (j->mode == kJoinMidpoint)
            Meet(*j, ma, mb);
        else if (j->mode == kJoinBFollowsA)
            Follow(*j, ma, mb, true);
        else if (j->mode == kJoinAFollowsB)
            Follow(*j, ma, mb, false);
    }
}

// The cutscene drawing's view of each player's welds and published nodes.
EPJoinRecord g_joinRecords[kPlayerSlotCount];
EPAttachSlots g_attachSlots[kPlayerSlotCount];

} // namespace

void PlayerCalcNodeMatrices(TaskWork*, MotionWork*, PlayerWork* player) {
    if (!player || !player->anim.joinList) return;
    AnimCtrl& anim = player->anim;
    switch (anim.joinState) {
    case kJoinSetUp:
        SetUpJoins(anim.joinList);
        anim.joinState = kJoinRunning;
        return;
    case kJoinRunning:
        if (anim.table) RunJoins(player);
        return;
    default:
        WeldTableRestore(anim.joinList); // the rest vertices back, the backups freed
        return;
    }
}

EPJoinRecord* GetPlayerJoinRecord(int32_t n) {
    if (n < 0 || n >= kPlayerSlotCount || !PlayerWorks[n]) return nullptr;
    const AnimCtrl& anim = PlayerWorks[n]->anim;
    EPJoinRecord& record = g_joinRecords[n];
    record.active = anim.joinState;
    record.nodeCount = anim.table ? anim.table[anim.reqAnim].nodeCount : 0;
    record.joins = anim.joinList;
    return &record;
}

EPAttachSlots* GetPlayerAttachSlots(int32_t n) {
    if (n < 0 || n >= kPlayerSlotCount || !PlayerWorks[n]) return nullptr;
    g_attachSlots[n] = {PlayerWorks[n]->nodePos, PlayerWorks[n]->nodeAxis};
    return &g_attachSlots[n];
}

int32_t CalcBlendedMotionMatrices(OBJECT* object, MOTION* from, float fromFrame, MOTION* to, float ratio,
                                  int32_t n) {
    if (object == nullptr || from == nullptr || to == nullptr) return 0;
    ACTION fromAction{object, from};
    ACTION toAction{object, to};
    constexpr uint8_t nodes = static_cast<uint8_t>(kLinkTrackCount);
    const CharAnimEntry table[2] = {{&fromAction, nodes, kAnimOnce, 0, kBlendCut, 1.0f},
                                    {&toAction, nodes, kAnimOnce, 1, kBlendCut, 1.0f}};
    AnimCtrl anim{};
    anim.table = table;
    anim.curAnim = 0;
    anim.frame = fromFrame;
    anim.link = AllocLink(table[1]);
    if (anim.link == nullptr) return 0;
    AnimBuildLink(&anim, 1);
    MATRIX identity;
    hxUnitMatrix(&identity);
    CalcMotionMatrices(&identity, anim.link, std::clamp(ratio, 0.0f, 1.0f), n, nullptr);
    FreeLink(&anim);
    return 1;
}
