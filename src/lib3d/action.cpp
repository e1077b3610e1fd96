/*
 * Steps a table of actions frame by frame and keeps listed vertex seams of the posed model closed.
 * UpdateMotionCtrl turns a changed request into a link, LinkStep moves through it, and the entry's
 * play mode then drives the frame until an ending mode goes on to the next entry.
 * JoinModelVertexes poses the tree from the mode, frame and link which that step leaves in the
 * shared MotionCtrl, so it has to run afterwards to weld the same pose. The link's key lists hang
 * on one LinkBlock, filled by hxBuildLinkMotion and emptied by hxFreeLinkTracks before the next
 * build.
 */
#include "lib3d/action.h"

#include <algorithm>

#include "angleutil.h"
#include "gameheap.h"
#include "lib3d/linktrack.h"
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

// The pointer is cleared because hxFreeLinkTracks also runs after a start without a link and would
// otherwise free the same list twice.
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

// An entry without an action or motion counts 0 frames, so a kCtrlOnce entry of that kind ends on
// its first step.
float EntryCount(const MotionCtrl* ctrl) {
    const ACTION* action = ctrl->actions[ctrl->requested].action;
    return static_cast<float>(action && action->motion ? action->motion->frameCount : 0);
}

// The key lists go first, since only the block knows them. The null link makes the repeated steps
// of kCtrlRelease do nothing.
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

// A model without normals yields a zero normal, which WriteVertex later drops again.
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
    // Both matrices are copies, so inverting in place leaves the caller's intact. A rest point
    // passes through `lead` first, then through the inverse of `follow`.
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
            // The leading vertex is reset and the follower computed from rest values, never from
            // current ones, so repeated welds do not add up over the frames.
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
    // Entries of other trees, without a backup, or with a node whose matrix was not computed are
    // passed over; a mode outside 1 to 3 welds nothing.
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

// With linkSpeed 0.25 the position goes 0.25, 0.5, 0.75, and the fourth step reaches 1.0 and
// enters the play mode. The mode is set before hxSetActionStartFrame, which reads it to choose the
// start frame.
void LinkStep(MotionCtrl* ctrl) {
    ctrl->frame += ctrl->actions[ctrl->requested].linkSpeed;
    if (ctrl->frame < 1.0f) return;
    ctrl->mode = ctrl->actions[ctrl->current].playMode;
    hxFreeLinkTracks(ctrl);
    hxSetActionStartFrame(ctrl);
}

} // namespace

// A negative size counts as 0 before the cast, since it would become a huge size_t.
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

// Setting both indices keeps the next UpdateMotionCtrl from seeing a changed request, so the next
// entry starts without a link.
void hxEnterNextAction(MotionCtrl* ctrl, int32_t entry) {
    const uint16_t k = ctrl->actions[entry].next;
    ctrl->requested = k;
    ctrl->current = k;
    ctrl->mode = ctrl->actions[k].playMode;
    hxSetActionStartFrame(ctrl);
}

// Needs `current` and `frame` still at the old pose, so the caller changes them only afterwards.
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

    // One scaled motion of the two is enough to give every track a third slot. Track 5 then starts
    // at slot 15 instead of 10, and hxFreeLinkTracks reads the same stride back from slotsMode.
    const bool scale = ((rm ? rm->kinds : 0) | (cm ? cm->kinds : 0)) & kMotionScale;
    const int32_t slots = scale ? 3 : 2;
    block->motion.tracks = block->tracks;
    block->motion.frameCount = 2;
    block->motion.kinds = scale ? 0x7 : 0x3;
    block->motion.slotsMode = static_cast<uint16_t>(slots);

    OBJECT* nodes[kMaxTreeNodes];
    // CollectObjectNodes is given no array size, so the tree is measured first; one of more than
    // 256 nodes gets no tracks.
    if (CountNodes(r.action->object) > kMaxTreeNodes) return;
    const int32_t count = CollectObjectNodes(r.action->object, nodes);
    const int32_t n = std::min<int32_t>({r.nodeCount, count, kLinkTracks});
    for (int32_t i = 0; i < n; ++i)
        FillLinkTrack(&block->tracks[i * slots], nodes[i], i, cm, rm, f, scale);
}

void hxFreeLinkTracks(MotionCtrl* ctrl) {
    LinkBlock* block = Block(ctrl);
    if (!block) return;
    const int32_t slots = static_cast<int32_t>(SlotCount(&block->motion));
    // The link was built for the requested entry, which kCtrlStartLink has made current by the
    // time this runs, so its node count covers the filled tracks.
    const int32_t n = std::min<int32_t>(ctrl->actions[ctrl->current].nodeCount, kLinkTracks);
    for (int32_t i = 0; i < n; ++i)
        for (int32_t s = 0; s < slots && s < kLinkSlots; ++s)
            FreeSlot(block->tracks[i * slots + s]);
}

void UpdateMotionCtrl(Task*, MotionCtrl* ctrl) {
    // Differs from `current` after a step that changed the action, which lets an owner notice the
    // change.
    ctrl->previous = ctrl->current;
    if (ctrl->mode != kCtrlRelease) {
        // A request made during a link waits: the link runs to its end, and the following step
        // finds the two indices different and starts a new one.
        if (ctrl->current == ctrl->requested || ctrl->mode == kCtrlLink) {
            ++ctrl->framesInAction;
        } else {
            ctrl->mode = kCtrlStartLink;
            ctrl->framesInAction = 0;
        }
    }

    // Outside a link or release, requested equals current here, so this is the playing entry.
    // Count and speed are read before hxEnterNextAction can change the request.
    const ActionEntry& entry = ctrl->actions[ctrl->requested];
    const float count = EntryCount(ctrl);
    const float speed = entry.playSpeed;
    switch (ctrl->mode) {
    case kCtrlSetup: {
        ctrl->frame = 0.0f;
        ctrl->current = ctrl->requested;
        ctrl->mode = kCtrlStartLink;
        // A block kept from an earlier set-up is used again. If the allocation fails, link stays
        // null and actions change without a blend.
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
        // A blend needs both entries on the same tree, as tracks are matched by node index.
        // Otherwise position 1.0 lets LinkStep finish within this step.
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
        // With 30 frames and speed 1, 29.5 becomes 30.5 and wraps to 0.5, keeping the fraction.
        if (ctrl->frame >= count) {
            ctrl->frame -= count;
            MotionEventFlags |= 0x1;
        }
        break;
    case kCtrlOnce:
        ctrl->frame += speed;
        // The last key is frame count - 1, so 30 frames end at 29.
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
        // A negative factor plays in reverse, hence the wrap at both ends; neither sets an event
        // bit.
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
            // The clamp is passed again each step: 29 + 1 gives 30, which returns to 29.
            ctrl->frame = count - 1.0f;
            MotionEventFlags ^= 0x2;
        }
        break;
    default:
        break;
    }
}

// The vertices must be at rest here. A second call without WeldTableRestore would save welded
// positions as rest values and lose the first backup.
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
    // Turns a count into a last index: 20 nodes give 19, while 0 or a count at or above the
    // capacity gives the capacity's last index.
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
        // The null backup marks the entry as unwelded, so further restores skip it.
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
        // An identity root is enough, because a weld uses only the two nodes' matrices relative to
        // each other.
        hxUnitMatrix(&identity);
        CalcMotionMatrices(&identity, ShownAction(ctrl), ctrl->frame, kNodeMatrixCapacity - 1, nullptr);
        WeldPosedTree(ctrl->joins, ctrl->actions[ctrl->current].action->object);
        return;
    }
    // joinState is left as it is; the owner sets it to 0 to weld again.
    WeldTableRestore(ctrl->joins);
}
