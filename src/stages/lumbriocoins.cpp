/*
 * Keeps a doubly linked list of coins and the one task that draws, steps and frees them.
 * SpawnFallingCoin puts a coin at the head of LumbrioCoins and first makes the task if
 * LumbrioCoinTask is null. FallingCoinsExec draws the list, then steps each coin, and ends its own
 * task once the list is empty. FallingCoinsDestroy frees the whole list when the task is torn down
 * earlier.
 */
#include "stages/lumbriocoins.h"

#include "collision/camera.h"
#include "content/lumbriomech.h"
#include "content/objectmodels.h"
#include "gameheap.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "render/texlist.h"
#include "stages/levelstate.h"
#include "stages/lumbrioshared.h"
#include "task.h"

#include <cmath>

FallingCoin* LumbrioCoins = nullptr;
Task* LumbrioCoinTask = nullptr;

namespace {

constexpr int32_t kCoinLevel = 3;
constexpr float kDrag = 0.98f, kGravity = -0.15f, kBounceSpeed = 4.0f, kBounceKeep = 0.2f;
constexpr float kBounceStep = 0.0001f;
constexpr float kSpinXZ = 5.0f, kSpinY = 10.0f, kStartTurn = 1080.0f;
constexpr float kCameraScale = 0.7f, kRingScale = 1.8f;
constexpr uint32_t kForcedOff = 0x2080000u;

int32_t Degrees(float d) {
    return static_cast<int32_t>(d * 65536.0f / 360.0f);
}
float Spread() {
    return (StageRandomUnit() - 0.5f) * 2.0f;
}

void Unlink(FallingCoin* c) {
    if (c->prev != nullptr)
        c->prev->next = c->next;
    else
        LumbrioCoins = c->next;
    if (c->next != nullptr) c->next->prev = c->prev;
}

} // namespace

void SpawnFallingCoin(const VECTOR* point, const VECTOR* velocity, float spread, float floor, float size) {
    // The task comes before the coin. If the heap then refuses the first coin, the task finds an
    // empty list on its next run and ends itself.
    if (LumbrioCoinTask == nullptr) {
        LumbrioCoinTask = CreateTask(0, kCoinLevel, FallingCoinsExec);
        if (LumbrioCoinTask == nullptr) return;
        LumbrioCoinTask->display = DrawFallingCoins;
        LumbrioCoinTask->destructor = FallingCoinsDestroy;
    }
    auto* c = static_cast<FallingCoin*>(GameMalloc(sizeof(FallingCoin)));
    if (c == nullptr) return;
    c->velocity = {velocity->x + Spread() * spread, velocity->y + Spread() * spread,
                   velocity->z + Spread() * spread};
    c->position = {point->x + c->velocity.x, point->y + c->velocity.y, point->z + c->velocity.z};
    c->spin = {Degrees(Spread() * kSpinXZ), Degrees(Spread() * kSpinY), Degrees(Spread() * kSpinXZ)};
    c->angle = {Degrees(Spread() * kStartTurn), Degrees(Spread() * kStartTurn),
                Degrees(Spread() * kStartTurn)};
    c->life = kCoinLife;
    c->bounces = 0;
    c->floor = floor;
    c->size = size;
    c->prev = nullptr;
    c->next = LumbrioCoins;
    if (LumbrioCoins != nullptr) LumbrioCoins->prev = c;
    LumbrioCoins = c;
}

bool StepFallingCoin(FallingCoin* c) {
    // Drag comes before gravity, so a long fall levels off at 0.15 / 0.02 = 7.5 a frame; from rest
    // it takes 38 steps to pass the bounce speed of 4.
    c->velocity = {c->velocity.x * kDrag, c->velocity.y * kDrag, c->velocity.z * kDrag};
    c->velocity.y += kGravity;
    float y = c->position.y + c->velocity.y;
    const float lo = std::fmin(c->position.y, y), hi = std::fmax(c->position.y, y);
    // Tests whether this step's path meets the floor, both ends included. A slower coin gets no
    // bounce and carries on past it.
    if (c->floor >= lo && c->floor <= hi && std::fabs(c->velocity.y) > kBounceSpeed) {
        const float v = c->velocity.y;
        // The floor takes a fifth of the fall's speed off the horizontal speed as well.
        const float h = std::sqrt(c->velocity.x * c->velocity.x + c->velocity.z * c->velocity.z);
        // With v = -5 and h = 2, k is 1 - 0.2 * 5 / 2 = 0.5, so the horizontal speed drops from 2
        // to 1. The test on h avoids a division by zero.
        const float k = h > 0.0f ? 1.0f + kBounceKeep * v / h : 1.0f;
        c->velocity.x *= k;
        c->velocity.z *= k;
        c->velocity.y = kBounceKeep * v - v;
        ++c->bounces;
        // Starts the rebound a hair above the floor; starting exactly on it, a fast coin would
        // meet the floor again on its way up.
        y = c->floor + kBounceStep * c->velocity.y;
    }
    c->position = {c->position.x + c->velocity.x, y, c->position.z + c->velocity.z};
    c->angle = {c->angle.x + c->spin.x, c->angle.y + c->spin.y, c->angle.z + c->spin.z};
    return c->life-- != 0;
}

void FallingCoinsExec(Task* task) {
    DrawFallingCoins(task);
    for (FallingCoin* c = LumbrioCoins; c != nullptr;) {
        FallingCoin* next = c->next;
        if (!StepFallingCoin(c)) {
            Unlink(c);
            GameFree(c);
        }
        c = next;
    }
    if (LumbrioCoins == nullptr) {
        // The next coin makes a new owner.
        LumbrioCoinTask = nullptr;
        task->destructor = nullptr;
        DestroyTask(task);
    }
}

void DrawFallingCoins(Task* task) {
    (void)task;
    if (DrawsSkipped() || CameraTaskWork == nullptr) return;
    const VECTOR& cam = CameraTaskWork->position;
    const uint32_t flags = hxGetControlFlags();
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    hxSetControlFlags(flags | kCtrlBasicMaterialMasks);
    // The bits leave both masks, so materials neither keep nor gain them. Masks and flags are put
    // back after the loop, as later draws share them.
    hxSetMaterialAttrMask(andMask & ~kForcedOff, orMask & ~kForcedOff);
    const OBJECT* gold = GetLumbrioMechArt().coin;
    const OBJECT* ring = GetSetObjectModel(SetObjectModel::kRing);
    for (const FallingCoin* c = LumbrioCoins; c != nullptr; c = c->next) {
        // Pulls the coin along the line of sight to 0.7 of its distance: 100 from the camera is
        // drawn at 70. It keeps its place on screen but looks about 1.43 times larger.
        const VECTOR at{cam.x + kCameraScale * (c->position.x - cam.x),
                        cam.y + kCameraScale * (c->position.y - cam.y),
                        cam.z + kCameraScale * (c->position.z - cam.z)};
        hxPushCurrentMatrix();
        hxTranslateCurrentV(&at);
        if (c->size != 1.0f) hxScale(nullptr, c->size, c->size, c->size);
        hxRotateY(nullptr, c->angle.y);
        hxRotateZ(nullptr, c->angle.z);
        hxRotateX(nullptr, c->angle.x);
        if (c->bounces > 0) {
            SetLumbrioTexList(kLumbrioHallList);
            DrawObjectClip(gold, 1.0f);
        } else if (ring != nullptr) {
            SetCommonTexList();
            hxScale(nullptr, kRingScale, kRingScale, kRingScale);
            DrawObjectClip(ring, kRingScale);
        }
        hxPopMatrix1();
    }
    hxSetMaterialAttrMask(andMask, orMask);
    hxSetControlFlags(flags);
}

void FallingCoinsDestroy(Task* task) {
    // A task that is no longer the owner must not free the coins of the current one.
    if (task != LumbrioCoinTask) return;
    for (FallingCoin* c = LumbrioCoins; c != nullptr;) {
        FallingCoin* next = c->next;
        GameFree(c);
        c = next;
    }
    LumbrioCoins = nullptr;
    LumbrioCoinTask = nullptr;
}
