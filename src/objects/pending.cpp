// Temporary bodies for the common objects, until their module is built.
#include "objects/storymodules.h"

const StoryModule* GetStoryModule(int32_t) {
    return nullptr;
}

#include "objects/sprites.h"

void CreateTalkPointManager() {}
void ClearHintState() {}

#include "objects/effects.h"
#include "task.h"

void DrawLensFlare(const VECTOR*) {}
void DrawLightGlare(const VECTOR*, const VECTOR*, float, const float*) {}

#include "objects/itemeffects.h"
#include "player/charext.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerwork.h"
#include "task.h"

void ProcessEventMoveCommand(TaskWork* work, MotionWork*, PlayerWork*) {
    CharExtWork* ext = work ? work->extension : nullptr;
    if (!ext) return;
    if (ext->autoMode == AutoTurnBy)
        SetPlayerHeading(PlayerNumberOf(work), ext->autoParam.i[1] - work->angle.y + 0x4000);
    else if (ext->autoMode == AutoTurnTo)
        SetPlayerHeading(PlayerNumberOf(work), ext->autoParam.i[1]);
}

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "objects/arena.h"

// Until the collision volumes hold it, the boundary is a ring wall of its scale + 10 that stays.
void ArenaBoundaryExec(Task* task) {
    TaskWork* w = task->work;
    if (w->collision == nullptr) {
        const CollisionShape wall{0,
                                  ShapeRingWall,
                                  0x07,
                                  0,
                                  0,
                                  {0, 0, 0},
                                  w->scale.x + 10.0f,
                                  w->scale.y + 10.0f,
                                  w->scale.z + 10.0f,
                                  0,
                                  {0, 0, 0}};
        if (CreateCollision(task, &wall, 1, 8) == 0) return;
    }
    RegisterCollision(w);
}

#include "objects/huntpiece.h"

// The piece objects are not built yet: the pickup effect ends at once.
void HuntPieceCollectExec(Task* task) {
    DestroyTask(task);
}

#include "objects/spriteeffects.h"
#include "soundqueue.h"

// Until the explosion object is built: its sound and its sprite, with no work of its own.
TaskWork* CreateExplosion(float x, float y, float z, float scale) {
    constexpr int32_t kExplosionSound = 25;
    PlaySE(kExplosionSound, nullptr, 1, 0);
    const VECTOR at{x, y, z};
    CreateExplosionSprite(&at, scale);
    return nullptr;
}

#include "stagemode.h"

// Until the common debris particle is built: it moves for its 16 frames and draws nothing.
namespace {
void DebrisParticleExec(Task* task) {
    constexpr int32_t kLife = 16;
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (++w->userWord > kLife) {
        DestroyTask(task);
        return;
    }
    m->speed = {m->speed.x * 0.975f, m->speed.y * 0.975f - 0.085f, m->speed.z * 0.975f};
    w->position = {w->position.x + m->speed.x, w->position.y + m->speed.y, w->position.z + m->speed.z};
}
} // namespace

void CreateDebrisParticle(const VECTOR* position, const VECTOR* velocity, float) {
    constexpr int32_t kParticleLevel = 6;
    if (GetInStageState() == StageModePause) return;
    Task* t = CreateTask(TaskFlagTaskWork | TaskFlagMotionWork, kParticleLevel, DebrisParticleExec);
    if (t == nullptr) return;
    t->work->position = *position;
    t->motionWork->speed = *velocity;
}
