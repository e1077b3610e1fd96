/*
 * Keeps the list of movable land, the node pool that can supply its entries, and a heap-built
 * chain of scenery copies under one root. List and pool are independent: a pool node that is done
 * with has to leave the list through RemoveDynamicLand and go back through FreeDynamicLand. The
 * chain starts with InitLandSceneryChain, whose task draws it and whose task destructor frees root
 * and members. Copies are appended at g_chainTail, which is null while the root has no children.
 */
#include "collision/dynamicland.h"

#include <cstring>

#include "collision/landcache.h"
#include "collision/landtable.h"
#include "gameheap.h"
#include "leveltables.h"
#include "lib3d/objectdraw.h"
#include "objects/dynamite.h"
#include "objects/itembox.h"
#include "objects/jumppanel.h"
#include "objects/releasebox.h"
#include "objects/rocketride.h"
#include "objects/stagesupport.h"
#include "objects/switches.h"
#include "player/player.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "setmanager.h"
#include "task.h"

namespace {

constexpr float kRotatedCentreSq = 225.0f; // 15 units
// The lowest four bits are left out, so an angle of 15 does not count as a turn while 16 does.
constexpr int32_t kRotatedAngleBits = 0xFFF0;
constexpr uint32_t kChainRootFlags = 31;
constexpr int kChainTaskLevel = 3;

struct DynamicList {
    LandListEntry entries[kDynamicLandCount];
    int32_t count;
};
DynamicList DynamicLandList = {};

OBJECT DynamicLandPool[kDynamicLandCount];
uint8_t g_dynamicLandInUse[kDynamicLandCount];

OBJECT* g_chainRoot = nullptr;
OBJECT* g_chainTail = nullptr;

void LandSceneryChainExec(Task*) {
    if (IsGamePaused() || g_chainRoot == nullptr) return;
    SetLevelTexList();
    DrawObjectClip(g_chainRoot, 1.0f);
}

void FreeLandSceneryChain(Task*) {
    g_chainTail = nullptr;
    if (g_chainRoot == nullptr) return;
    // Each child is unhooked before it is freed, because its sibling pointer is the way to the
    // next.
    while (OBJECT* first = g_chainRoot->child) {
        g_chainRoot->child = first->sibling;
        GameFree(first);
    }
    GameFree(g_chainRoot);
    g_chainRoot = nullptr;
}

// The caller has checked that g_chainRoot exists. Clearing the sibling matters, since a copied
// node arrives with the link of its source.
void LinkLandSceneryNode(TaskWork* work, OBJECT* node) {
    node->sibling = nullptr;
    if (g_chainTail)
        g_chainTail->sibling = node;
    else
        g_chainRoot->child = node;
    g_chainTail = node;
    g_chainRoot->flags &= ~kObjNoChildren;
    work->user1.p = node;
}

} // namespace

void AddDynamicLand(uint32_t flags, Task* task, OBJECT* node) {
    if (DynamicLandList.count >= kDynamicLandCount || node == nullptr) return;
    const MODEL* m = node->model;
    if (m) {
        const float d = m->centre.x * m->centre.x + m->centre.y * m->centre.y + m->centre.z * m->centre.z;
        // A centre of (9, 12, 0) gives 81 + 144 = 225 and just qualifies, provided one of the
        // angles is a turn.
        if (d >= kRotatedCentreSq && ((node->ang.x | node->ang.y | node->ang.z) & kRotatedAngleBits))
            flags |= kLandRotated;
    }
    DynamicLandList.entries[DynamicLandList.count++] = {flags, node, task};
    if (task && task->work) task->work->flags |= kTaskWorkLandActive;
}

void RemoveDynamicLand(Task* task, OBJECT* node) {
    for (int32_t i = DynamicLandList.count - 1; i >= 0; --i) {
        const LandListEntry& e = DynamicLandList.entries[i];
        if (e.task != task || e.object != node) continue;
        // Closes the gap: with 5 entries and i = 2 the last 2 move down; for the last entry
        // nothing moves.
        std::memmove(&DynamicLandList.entries[i], &DynamicLandList.entries[i + 1],
                     sizeof(LandListEntry) * static_cast<size_t>(DynamicLandList.count - 1 - i));
        --DynamicLandList.count;
        ForgetLandPolyList(node);
        return;
    }
}

OBJECT* AllocDynamicLand() {
    for (int i = kDynamicLandCount - 1; i >= 0; --i) {
        if (g_dynamicLandInUse[i]) continue;
        g_dynamicLandInUse[i] = 1;
        OBJECT* o = &DynamicLandPool[i];
        // Flags, position, angles and scale are left as they were; only the model and the links
        // start out null.
        o->model = nullptr;
        o->child = nullptr;
        o->sibling = nullptr;
        return o;
    }
    return nullptr;
}

void FreeDynamicLand(OBJECT* node) {
    for (int i = 0; i < kDynamicLandCount; ++i)
        if (node == &DynamicLandPool[i]) g_dynamicLandInUse[i] = 0;
}

void ClearDynamicLandPool() {
    std::memset(g_dynamicLandInUse, 0, sizeof g_dynamicLandInUse);
}

void ClearDynamicLandList() {
    DynamicLandList.count = 0;
}

OBJECT* AddObjectDynamicLand(const OBJECT* templateNode, Task* task, uint32_t flags) {
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) return nullptr;
    // The node is placed by its own position and angles, which these two flags would switch off.
    node->flags = templateNode->flags & ~(kObjNoTranslate | kObjNoRotate);
    node->model = templateNode->model;
    // Child and sibling are shared with the template, not copied, so the nodes they point to must
    // outlive this one.
    node->child = templateNode->child;
    node->sibling = templateNode->sibling;
    if (task && task->work) {
        node->pos = task->work->position;
        node->ang = task->work->angle;
    }
    AddDynamicLand(flags, task, node);
    return node;
}

OBJECT* AddScaledDynamicLand(const OBJECT* templateNode, Task* task, uint32_t flags) {
    OBJECT* node = AddObjectDynamicLand(templateNode, task, flags);
    // The list entry holds a pointer to the node, so a scale set after adding still counts.
    if (node != nullptr) node->scl = templateNode->scl;
    return node;
}

int32_t GetDynamicLandCount() {
    return DynamicLandList.count;
}

const LandListEntry* GetDynamicLandEntries() {
    return DynamicLandList.entries;
}

void InitLandSceneryChain() {
    ResetSwitchStates();
    ClearReleaseRegistry();
    g_chainRoot = nullptr;
    g_chainTail = nullptr;
    g_chainRoot = static_cast<OBJECT*>(GameCalloc(1, sizeof(OBJECT)));
    if (g_chainRoot == nullptr) return;
    g_chainRoot->flags = kChainRootFlags;
    Task* task = CreateTask(0, kChainTaskLevel, LandSceneryChainExec);
    if (task) {
        task->display = LandSceneryChainExec;
        task->destructor = FreeLandSceneryChain;
    }
    ResetStatusTable();
    ClearJumpPanelChain();
    ClearStageObjectTable();
    ClearPlayerSupportPair();
    ClearRocketSlots();
    ResetDynamiteList();
    CreateItemIconRow();
    StartStageSupportTask();
}

int32_t AddLandSceneryCopy(TaskWork* work) {
    if (g_chainRoot == nullptr || work->user0.p == nullptr) return 0;
    auto* copy = static_cast<OBJECT*>(GameMalloc(sizeof(OBJECT)));
    if (copy == nullptr) return 0;
    *copy = *static_cast<const OBJECT*>(work->user0.p);
    LinkLandSceneryNode(work, copy);
    return 1;
}

void UnlinkLandSceneryNode(OBJECT* node) {
    if (g_chainRoot == nullptr || node == nullptr) return;
    OBJECT* prev = nullptr;
    OBJECT* cur = g_chainRoot->child;
    while (cur && cur != node) {
        prev = cur;
        cur = cur->sibling;
    }
    // Only a node found in the chain gets past here, so a foreign pointer is never freed.
    if (cur == nullptr) return;
    if (prev)
        prev->sibling = node->sibling;
    else
        g_chainRoot->child = node->sibling;
    // If the last member goes, the tail steps back to prev, which is null when it was the only
    // one.
    if (g_chainTail == node) g_chainTail = prev;
    GameFree(node);
    if (g_chainRoot->child == nullptr) g_chainRoot->flags |= kObjNoChildren;
}
