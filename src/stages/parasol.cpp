/*
 * Runs a breakable parasol as two separate tasks. The standing task tests for a hit, registers its
 * collision and draws itself; on a hit it marks itself broken, hands its design, yaw and position
 * to a new debris task, and deletes itself on its next run. The debris task is not its child, so
 * it outlives that deletion. On its first run it spawns the pieces as children, and after that it
 * only counts frames and runs them.
 */
#include "stages/parasol.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/parasolart.h"
#include "enemies/enemy.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/fadingpieces.h"
#include "task.h"

namespace {

enum : uint8_t {
    kParasolStanding = 0,
    kParasolBroken = 1,
};
enum : uint8_t {
    DebrisStart = 0,
    kDebrisRunning = 2,
};

constexpr uint32_t kParasolKind = 2;
constexpr int32_t kDebrisLevel = 3;
constexpr int32_t kDebrisFrames = 300;
constexpr int32_t kBurstCharacter = kCharacterQ408;
constexpr float kBurstRise = 10.0f;
constexpr float kBurstSize = 0.4f;

// The parasol's TaskWork: userByte the design, userWord the frame counter. A piece's: user0 its model,
// userWord its frame counter (see fadingpieces.h).

void InitParasolPiece(Task* task) {
    // The function is replaced before the direct call, so this setup runs once and the piece still
    // moves and draws on the frame it starts.
    StartFadingPiece(task);
    task->exec = ParasolPieceExec;
    ParasolPieceExec(task);
}
void DrawParasolPiece(Task* task) {
    auto* model = static_cast<OBJECT*>(task->work->user0.p);
    DrawFadingPiece(task, model != nullptr ? model->model : nullptr, true);
}
} // namespace

int32_t ParasolDesignOf(float scaleX) {
    // The low byte is taken after truncation, so a negative scale still gives a valid index: 7.9
    // becomes 7 and design 2, while -1 becomes 255 and design 0.
    return (static_cast<int32_t>(scaleX) & 0xFF) % kParasolDesigns;
}

void InitParasol(Task* task) {
    if (InitEnemyWork(task) == nullptr) return;
    TaskWork* w = task->work;
    w->mode = kParasolStanding;
    w->userByte = static_cast<uint8_t>(ParasolDesignOf(w->scale.x));
    w->userWord = 0;
    CreateCollision(task, GetParasolDesign(w->userByte)->shapes, 2, kParasolKind);
    task->exec = ParasolExec;
    task->display = DrawParasol;
    task->destructor = nullptr;
}

void ParasolExec(Task* task) {
    if (CheckRangeOutMin(task)) return;
    TaskWork* w = task->work;
    if (w->mode != kParasolStanding) {
        DeleteSetObject(task);
        return;
    }
    if (EnemyCheckHit(w, GetEnemyWork(task))) {
        if (PlayerTaskWorks[0] != nullptr && CharacterIdOf(PlayerTaskWorks[0]) == kBurstCharacter) {
            const VECTOR at{w->position.x, w->position.y + kBurstRise, w->position.z};
            CreateExplosionSprite(&at, kBurstSize);
        }
        w->mode = kParasolBroken;
        if (Task* debris =
                CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kDebrisLevel, ParasolDebrisExec)) {
            debris->work->userByte = w->userByte;
            debris->work->angle.y = w->angle.y;
            debris->work->position = w->position;
        }
    } else {
        // Reached only without a hit, so a parasol that has just broken no longer registers
        // itself.
        RegisterCollision(w);
    }
    DrawParasol(task);
}

void DrawParasol(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    DrawObjectClip(GetParasolDesign(w->userByte)->model, 1.0f);
    hxPopMatrix1();
}

void ParasolDebrisExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == DebrisStart) {
        const ParasolDesign* d = GetParasolDesign(w->userByte);
        // Piece 0 is not spawned; a piece that gets no task is left out and the loop tries the
        // next.
        for (int32_t i = 1; i < d->pieceCount; ++i) {
            Task* piece = CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork, InitParasolPiece, task);
            if (piece == nullptr) continue;
            const VECTOR& o = d->pieces[i].offset;
            piece->work->position = {w->position.x + o.x, w->position.y + o.y, w->position.z + o.z};
            piece->work->angle = {0, w->angle.y, 0};
            piece->work->user0.p = d->pieces[i].model;
            piece->display = DrawParasolPiece;
        }
        task->destructor = FreeChildTasks;
        w->mode = kDebrisRunning;
    }
    // The counter goes up before the test: runs 1 to 300 move the pieces, and run 301 ends the
    // task instead.
    if (++w->userWord > kDebrisFrames) {
        DestroyTask(task);
        return;
    }
    RunChildTasks(task);
}

void ParasolPieceExec(Task* task) {
    StepFadingPiece(task);
    DrawParasolPiece(task);
}
