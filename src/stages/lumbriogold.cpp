/*
 * Keeps a pile of gold at a height set by the shared count LumbrioGoldCount, and a wall that
 * blocks while that count is low. The first pile set up registers itself in LumbrioGoldPile; the
 * count services refuse to work without it, and the wall then stays closed. Each frame near the
 * player, the pile turns the count into an offset and a stage, moves its land and collision and
 * tells the statue. The offset stays in user1, where the display picks it up.
 */
#include "stages/lumbriogold.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/lumbrio.h"
#include "content/lumbriomech.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/player.h"
#include "setmanager.h"
#include "stages/lumbrio.h"
#include "stages/lumbriokit.h"
#include "stages/lumbrioshared.h"
#include "stages/lumbriostatue.h"
#include "stages/vorraspparts.h"
#include "task.h"

#include <cmath>

TaskWork* LumbrioGoldPile = nullptr;

namespace {

constexpr float kHeapRange = 360010.0f;
constexpr float kPresence = 600.0f;
constexpr int32_t kHeapReach = 500;
constexpr uint32_t kLandAttribute = 0x8000000u;
constexpr uint8_t kPush = 0x77;
constexpr float kShapeDrop = -8.0f, kShapeRise = 49.0f;
constexpr float kViewRadius = 190.0f;
constexpr float kScrollPerUnit = 4.0f;
constexpr int32_t kScrollEntries = 2;
constexpr uint32_t kHeapKind = 4, kWallKind = 8;
constexpr float kWallMargin = 10.0f;
constexpr int32_t kStageLimits[] = {200, 1000, 2500, 5000};

const CollisionShape kHeapShape{0,     ShapeBox, kPush, 0,    0, {0.0f, kShapeDrop, 0.0f},
                                69.0f, 8.0f,     81.0f, 0.0f, {}};

float OffsetOf(const TaskWork* w) {
    return w->user1.f;
}

} // namespace

int32_t GetLumbrioGoldCount() {
    if (LumbrioGoldPile == nullptr) return 0;
    // Caps just the answer: the stored count may be higher, and the pile and the wall read it
    // uncapped.
    return LumbrioGoldCount > kGoldCountMax ? kGoldCountMax : LumbrioGoldCount;
}

int32_t SetLumbrioGoldCount(int32_t n) {
    if (LumbrioGoldPile == nullptr) return 0;
    LumbrioGoldCount = n;
    return 1;
}

float GoldPileOffset(int32_t count, int32_t character) {
    if (character == kCharacterBrudo || count >= kGoldOpens) return 0.0f;
    // Rises in a straight line with the count: 100 of 400 gives -92 * 0.75 = -69, 300 gives -23.
    return -kGoldHeapDrop * (1.0f - float(count) / float(kGoldOpens));
}

// Counts the limits already reached, so a limit itself belongs to the higher stage: 999 gives 1,
// 1000 gives 2.
int32_t GoldPileStage(int32_t count) {
    int32_t stage = 0;
    for (int32_t limit : kStageLimits)
        if (count >= limit) ++stage;
    return stage;
}

void LoadGoldPile(Task* task) {
    if (CheckRangeOutDist(task, kHeapRange) != 0) return;
    SetUpGoldPile(task);
}

void SetUpGoldPile(Task* task) {
    TaskWork* w = task->work;
    const LumbrioMechArt& art = GetLumbrioMechArt();
    AddLumbrioDynamicLand(task, art.heap, kHeapReach, kLandAttribute);
    CreateCollision(task, &kHeapShape, 1, kHeapKind);
    task->display = GoldPileDisplay;
    task->exec = GoldPileExec;
    task->destructor = GoldPileDestroy;
    w->user1.f = 0.0f;
    w->userWord = 0;
    w->subMode = 0;
    // A later pile leaves the registration with the first, which is why the destructor compares
    // before clearing.
    if (LumbrioGoldPile == nullptr) LumbrioGoldPile = w;
    SaveScrollUvs(art.heapScroll, kScrollEntries);
}

void GoldPileDestroy(Task* task) {
    ReleaseWorkDynamicLand(task);
    if (LumbrioGoldPile == task->work) LumbrioGoldPile = nullptr;
}

void GoldPileExec(Task* task) {
    TaskWork* w = task->work;
    // With the player out of reach the height, the statue's stage and the frame count stay as they
    // were, and the collision is not registered.
    if (IsPlayerInSphere(&w->position, kPresence) == 0) return;
    GoldPileDisplay(task);
    const int32_t count = LumbrioGoldCount;
    const float offset = GoldPileOffset(count, GetPlayerCharacter(0));
    w->user1.f = offset;
    // The reach grows as the heap sinks: at an offset of -69 it is 569.
    UpdateLumbrioDynamicLand(task, static_cast<int32_t>(std::fabs(offset)) + kHeapReach);
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) node->pos.y += offset;
    if (CollisionInfo* c = w->collision) {
        // Assigned afresh, not added to, so it cannot drift: full height gives 41, a count of 0
        // gives -51.
        c->shapes[0].offset.y = offset + kShapeDrop + kShapeRise;
        CalcCollisionRadiusFromInfo(c);
    }
    w->subMode = static_cast<uint8_t>(GoldPileStage(count));
    SetLumbrioStatueState(w->subMode);
    if (w->collision != nullptr) RegisterCollision(w);
    // The field is signed, so the compare is made unsigned; stopping at 0xFFFF keeps the count
    // from wrapping to 0.
    if (static_cast<uint16_t>(w->userWord) != 0xFFFF) w->userWord = static_cast<int16_t>(w->userWord + 1);
}

void GoldPileDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (IsPlayerInSphere(&w->position, kPresence) == 0 || DrawsSkipped()) return;
    const float offset = OffsetOf(w);
    if (IsSphereVisibleXYZ(w->position.x, w->position.y + offset, w->position.z, kViewRadius) == 0) return;
    const LumbrioMechArt& art = GetLumbrioMechArt();
    MESHSET_UV buffer[kLumbrioScrollPoints];
    // The texture shift follows the height: -69 gives -276. The early returns all lie above this
    // call, so a scroll is always undone after drawing.
    ScrollUvs(art.heapScroll, kScrollEntries, buffer, kLumbrioScrollPoints,
              static_cast<int16_t>(static_cast<int32_t>(kScrollPerUnit * offset)));
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + offset, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(art.heap, 1.0f);
    hxPopMatrix1();
    RestoreScrollUvs(art.heapScroll, kScrollEntries);
}

void GoldWallExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kGoldWallSetUp: {
        const CollisionShape s{0,
                               ShapeSoftWall,
                               kPush,
                               0xE0,
                               0,
                               {},
                               w->scale.x + kWallMargin,
                               w->scale.y + kWallMargin,
                               w->scale.z + kWallMargin,
                               0.0f,
                               {}};
        if (CreateCollision(task, &s, 1, kWallKind) != 0) CalcCollisionRadius(w);
        w->mode = kGoldWallStanding;
        break;
    }
    case kGoldWallStanding:
        // The unsigned compare makes a negative count read as huge, which leaves the wall
        // unregistered.
        if ((LumbrioGoldPile == nullptr || static_cast<uint32_t>(LumbrioGoldCount) < uint32_t(kGoldOpens)) &&
            w->collision != nullptr)
            RegisterCollision(w);
        break;
    default:
        w->mode = kGoldWallSetUp;
        break;
    }
}
