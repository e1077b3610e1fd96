/*
 * Takes a placed charge from armed through exploding to spent, with the work's mode byte choosing
 * what DynamiteExec does each frame. InitDynamite hooks up the callbacks and enters the task in a
 * shared list; damage reported in the work's flags makes SetOff start the explosion, and Explode
 * counts it down. The gone-off flag is set once and not cleared here, so CheckDynamiteExploded can
 * read it from the list both during the explosion and afterwards.
 */
#include "objects/dynamite.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/releaserocketart.h"
#include "enemies/enemy.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/particles.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "task.h"

namespace {

constexpr uint32_t kDynamiteKind = 2;
constexpr CollisionShape kDynamiteShape = {
    0,    ShapeSphere, 0x77, 0x20,     ShapeDamageable | 0x800000u, {0.0f, 0.0f, 0.0f}, 5.0f,
    0.0f, 0.0f,        0.0f, {0, 0, 0}};
constexpr int16_t kExplosionFrames = 30;
constexpr int32_t kSpriteInterval = 8;
constexpr float kExplosionSize = 0.35f;
constexpr float kExplosionSpread = 12.0f;
constexpr float kViewRadius = 10.0f;
constexpr int32_t kLitMode = 2;
constexpr int32_t kPlainLighting = 0;

Task* g_dynamiteList[kDynamiteListSize] = {};
uint8_t g_dynamiteCount = 0;

// The charge keeps its explosion countdown in userWord and the sprite timer in user1.
int32_t& SpriteTimer(TaskWork* w) {
    return w->user1.i;
}

int32_t DynamiteId(const TaskWork* w) {
    return static_cast<int32_t>(w->scale.x);
}

// A draw of 0 gives +6 and 32767 just above -6, so the sprites appear in a 12-unit box centred on
// the charge.
float RandomSpread() {
    return (0.5f - static_cast<float>(host::rand()) / 32768.0f) * kExplosionSpread;
}

void DynamiteDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (w->mode != kDynamiteArmed || DrawsSkipped() || !IsSphereVisible(&w->position, kViewRadius)) return;
    SetupLighting(kLitMode);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    DrawObject(GetDynamiteModel());
    hxPopMatrix1();
    SetupLighting(kPlainLighting);
}

void SetOff(Task* task) {
    TaskWork* w = task->work;
    if (EnemyWork* enemy = GetEnemyWork(task)) enemy->flags |= EnemyFlagHit;
    ReleaseLockOnMarker(task);
    w->flags |= kDynamiteGoneOff;
    w->userWord = kExplosionFrames;
    SpriteTimer(w) = kSpriteInterval;
    w->mode = kDynamiteExploding;
    FreeChildTasks(task);
}

// The sprite timer starts at 8, so sprites appear on calls 8, 16 and 24; the next would need call
// 32, but the countdown of 30 ends the explosion first.
void Explode(TaskWork* w) {
    if (--SpriteTimer(w) <= 0) {
        SpriteTimer(w) = kSpriteInterval;
        const VECTOR at{w->position.x + RandomSpread(), w->position.y + RandomSpread(),
                        w->position.z + RandomSpread()};
        CreateExplosionSprite(&at, kExplosionSize);
    }
    if (--w->userWord <= 0) w->mode = kDynamiteSpent;
}

void DynamiteExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kDynamiteArmed:
        RunChildTasks(task);
        if ((w->flags & CollisionWorkDamaged) != 0) SetOff(task);
        // Runs after the damage check, so on the frame the charge goes off its mode has already
        // changed and the model is not drawn.
        DynamiteDisplay(task);
        RegisterCollision(w);
        break;
    case kDynamiteExploding:
        Explode(w);
        break;
    default:
        break;
    }
}

// A charge freed before the stage ends (a stage object's clean-up) leaves the list.
void DynamiteDestruct(Task* task) {
    // The slot is nulled, not closed up, so the other entries keep their places; it stays unused
    // until the list is reset.
    for (int32_t i = 0; i < g_dynamiteCount; ++i)
        if (g_dynamiteList[i] == task) g_dynamiteList[i] = nullptr;
}

} // namespace

void InitDynamite(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, &kDynamiteShape, 1, kDynamiteKind);
    if (InitEnemyWork(task) == nullptr) return; // the task is already deleted
    task->exec = DynamiteExec;
    task->display = DynamiteDisplay;
    task->destructor = DynamiteDestruct;
    w->mode = kDynamiteArmed;
    CreateChildTask(kTaskFlagTaskWork, BlinkingMarkerExec, task);
    if (g_dynamiteCount < kDynamiteListSize) g_dynamiteList[g_dynamiteCount++] = task;
}

int32_t CheckDynamiteExploded(int32_t id) {
    int32_t found = 0;
    for (int32_t i = 0; i < g_dynamiteCount; ++i) {
        const Task* t = g_dynamiteList[i];
        if (t == nullptr || t->work == nullptr || DynamiteId(t->work) != id) continue;
        if ((t->work->flags & kDynamiteGoneOff) == 0) return 0;
        found = 1;
    }
    return found;
}

// Only forgets the tasks and frees none: a charge still alive goes on running but is no longer
// counted.
void ResetDynamiteList() {
    for (Task*& t : g_dynamiteList)
        t = nullptr;
    g_dynamiteCount = 0;
}
