/*
 * Runs two kinds of breakable object from set-up through hit test to burst, and the task that
 * throws their pieces. An init routine creates the collision and installs the exec and display;
 * the exec leaves on range-out, tests for a break, and otherwise registers the collision and
 * draws. A break makes an explosion sprite and a separate break task, so the pieces outlive the
 * object, which is deleted on its next exec. Cubes with the same break id share a flag through
 * which one cube's break reaches the others.
 */
#include "stages/thimbraybreakables.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/breakart.h"
#include "enemies/enemy.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/dynamite.h"
#include "objects/spriteeffects.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/fadingpieces.h"
#include "stages/thimbraywork.h"
#include "task.h"

#include <cmath>

namespace {

enum : uint8_t { Whole = 0, Broken = 1 };
enum : uint8_t { kBreakStart = 0, kBreakRunning = 1 };

constexpr uint32_t kCubeKind = 2;
constexpr uint32_t kSolidKind = 4;
constexpr uint32_t kQ408CubeKind = 4;
constexpr uint32_t kSpinnerKind = 2;
constexpr int32_t kBreakSound = 64;
constexpr float kBurstRise = 10.0f;
constexpr float kBurstSize = 0.4f;
constexpr float kViewRadius = 10.0f;
constexpr int32_t kBreakLevel = 3;
constexpr int32_t kBreakFrames = 300;
constexpr int32_t kCubePieces = 3;
constexpr int32_t kSpinnerPieces = 9;
constexpr int32_t kCubeFirstModel = 9;
constexpr int32_t kSpinnerFirstModel = 0;
constexpr float kSpinnerBounce = 2.5f;
constexpr float kSpinnerTopHeight = 10.0f;
constexpr float kDegToAngle = 65536.0f / 360.0f;

// Collision of the cubes by size (kind 2), the solid child's box (kind 4), character 6's sphere (kind 4)
// and the spinner (kind 2).
const CollisionShape kCubeShapes[kBreakCubeSizes][2] = {
    {{0, ShapeSphere, 0, 1, ShapeDamageable, {0, 10, 0}, 9, 10, 4, 0, {0, 0, 0}}, {}},
    {{0, ShapeSphere, 0, 1, ShapeDamageable, {0, 5, 0}, 9, 5, 5, 0, {0, 0, 0}}, {}},
    {{0, ShapeSphere, 0, 1, ShapeDamageable, {0, 5, 0}, 4, 4, 4, 0, {0, 0, 0}},
     {0, ShapeSphere, 0, 1, ShapeDamageable, {0, 10, 0}, 9, 10, 4, 0, {0, 0, 0}}},
};
constexpr int32_t kCubeShapeCounts[kBreakCubeSizes] = {1, 1, 2};
const CollisionShape kSolidShape = {0, ShapeBox, 0, 0xE0, 0, {0, 10, 0}, 10, 10, 5, 0, {0, 0, 0}};
const CollisionShape kQ408CubeShape = {0, ShapeSphere, 0, 1, ShapeDamageable, {0, 10, 0},
                                       9, 0,           0, 0, {0, 0, 0}};
const CollisionShape kSpinnerShape = {0, ShapeSphere, 0, 0, 0x800400u, {0, 0, 0}, 12, 10, 0, 0, {0, 0, 0}};

// The break task's TaskWork: userByte the piece count, userWord its frame counter, user1 the first model.

int32_t SizeOf(const TaskWork* w) {
    // The fraction is dropped and a size outside the table becomes 0: 1.9 gives 1, 3.0 gives 0.
    const int32_t s = static_cast<int32_t>(w->scale.x);
    return s >= 0 && s < kBreakCubeSizes ? s : 0;
}

// Null for an id without a flag, so callers test the pointer before using it.
int32_t* BrokenFlagOf(const TaskWork* w) {
    return GetThimbrayBrokenFlag(static_cast<int32_t>(w->scale.z));
}

bool IsQ408() {
    return GetCurrentCharacter() == kCharacterQ408;
}

// Length of player 0's local speed, whichever player made the hit. (1, 0, 0.5) gives 1.12, under
// the cube's limit of 1.2; (1, 0, 0.7) gives 1.22 and passes. With no player 0 the result is 0, so
// a hit cannot break a cube.
float PlayerSpeed() {
    const PlayerWork* p = PlayerWorks[0];
    if (p == nullptr) return 0.0f;
    const VECTOR& v = p->localSpeed;
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

void Burst(const TaskWork* w) {
    const VECTOR at{w->position.x, w->position.y + kBurstRise, w->position.z};
    CreateExplosionSprite(&at, kBurstSize);
}

// count is one more than the number of pieces, since BreakPiecesExec starts at firstModel + 1.
// When the task cannot be created the object still breaks, just without pieces.
void StartBreak(const TaskWork* w, int32_t count, int32_t firstModel) {
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kBreakLevel, BreakPiecesExec);
    if (t == nullptr) return;
    t->work->mode = kBreakStart;
    t->work->userByte = static_cast<uint8_t>(count);
    t->work->user1.i = firstModel;
    t->work->angle = {0, w->angle.y, 0};
    t->work->position = w->position;
}

void BreakCube(Task* task) {
    TaskWork* w = task->work;
    // Raising the flag makes the other cubes of this id break in their own exec.
    if (int32_t* flag = BrokenFlagOf(w)) *flag = 1;
    Burst(w);
    StartBreak(w, kCubePieces, kCubeFirstModel);
    w->mode = Broken;
}

} // namespace

void InitBreakableCube(Task* task) {
    TaskWork* w = task->work;
    w->mode = Whole;
    // BreakableCubeExec asks for the character again on each frame, and outside character 6's
    // branch it needs the enemy record made here, so the character must stay the same while the
    // cube exists.
    if (IsQ408()) {
        CreateCollision(task, &kQ408CubeShape, 1, kQ408CubeKind);
    } else {
        if (InitEnemyWork(task) == nullptr) return;
        // Set-up clears the shared flag, so an earlier break does not carry over to a new cube.
        if (int32_t* flag = BrokenFlagOf(w)) *flag = 0;
        const int32_t size = SizeOf(w);
        CreateCollision(task, kCubeShapes[size], kCubeShapeCounts[size], kCubeKind);
        if (Task* child = CreateChildTask(kTaskFlagTaskWork, CubeSolidChildExec, task)) {
            child->work->position = w->position;
            child->work->angle = w->angle;
        }
        task->destructor = FreeChildTasks;
    }
    task->exec = BreakableCubeExec;
    task->display = DrawBreakableCube;
}

void BreakableCubeExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // The frame of the break returns early; this branch removes the cube one exec later, children
    // first.
    if (w->mode != Whole) {
        FreeChildTasks(task);
        DeleteSetObject(task);
        return;
    }
    if (IsQ408()) {
        if (CheckDynamiteExploded(static_cast<int32_t>(w->scale.y))) {
            PlaySE(kBreakSound, nullptr, 1, 0);
            Burst(w);
            StartBreak(w, kCubePieces, kCubeFirstModel);
            w->mode = Broken;
            return;
        }
        RegisterCollision(w);
        DrawBreakableCube(task);
        return;
    }
    const int32_t* flag = BrokenFlagOf(w);
    // Read before BreakCube sets the flag, so the cube that breaks first plays no sound here while
    // those that follow it do.
    const bool othersBroke = flag != nullptr && *flag == 1;
    if (PlayerSpeed() >= kCubeBreakSpeed && EnemyCheckHit(w, GetEnemyWork(task))) {
        if (othersBroke) PlaySE(kBreakSound, nullptr, 1, 0);
        BreakCube(task);
        return;
    }
    if (othersBroke) {
        PlaySE(kBreakSound, nullptr, 1, 0);
        BreakCube(task);
        return;
    }
    RegisterCollision(w);
    RunChildTasks(task);
    DrawBreakableCube(task);
}

void DrawBreakableCube(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || IsSphereVisible(&w->position, kViewRadius) == 0) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    const int32_t size = SizeOf(w);
    hxTranslate(nullptr, 0.0f, GetBreakArt()->cubeLift[size], 0.0f);
    DrawModelClip(GetBreakArt()->cubes[size], 1.0f);
    hxPopMatrix1();
}

void CubeSolidChildExec(Task* task) {
    TaskWork* w = task->work;
    // The collision is made on the first run; if that fails, the next run tries again.
    if (w->collision == nullptr && CreateCollision(task, &kSolidShape, 1, kSolidKind) == 0) return;
    RegisterCollision(w);
}

void InitBreakableSpinner(Task* task) {
    if (InitEnemyWork(task) == nullptr) return;
    TaskWork* w = task->work;
    w->mode = Whole;
    w->user0.i = 0;
    CreateCollision(task, &kSpinnerShape, 1, kSpinnerKind);
    task->exec = BreakableSpinnerExec;
    task->display = DrawBreakableSpinner;
}

void BreakableSpinnerExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // Degrees become 65536ths of a turn: scale x 2 adds 364 per frame, the fraction being dropped.
    w->user0.i += static_cast<int32_t>(w->scale.x * kDegToAngle);
    if (w->mode != Whole) {
        DeleteSetObject(task);
        return;
    }
    if (EnemyCheckHit(w, GetEnemyWork(task))) {
        PlaySE(kBreakSound, nullptr, 1, 0);
        Burst(w);
        w->mode = Broken;
        StartBreak(w, kSpinnerPieces, kSpinnerFirstModel);
        if (GetCurrentCharacter() == kCharacterTorvo) SetPlayerVelocity(0, 0.0f, kSpinnerBounce, 0.0f);
        return;
    }
    RegisterCollision(w);
    DrawBreakableSpinner(task);
}

void DrawBreakableSpinner(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || IsSphereVisible(&w->position, kViewRadius) == 0) return;
    const BreakArt* art = GetBreakArt();
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModelClip(art->spinnerBase, 1.0f);
    // The spin is applied after the base is drawn, so the base stands still and the top turns 10
    // above it.
    hxTranslate(nullptr, 0.0f, kSpinnerTopHeight, 0.0f);
    if (w->user0.i != 0) hxRotateY(nullptr, w->user0.i);
    DrawModelClip(art->spinnerTop, 1.0f);
    hxPopMatrix1();
}

void BreakPiecesExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kBreakStart) {
        const BreakArt* art = GetBreakArt();
        const int32_t first = w->user1.i;
        // The cube's count 3 and first model 9 give pieces 10 and 11; the spinner's 9 and 0 give 1
        // to 8. An index outside the table ends the loop, while a piece that cannot be created is
        // skipped.
        for (int32_t i = 1; i < w->userByte; ++i) {
            const int32_t m = first + i;
            if (m < 0 || m >= kBreakPieceCount) break;
            Task* piece = CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork, BreakPieceInit, task);
            if (piece == nullptr) continue;
            const VECTOR& o = art->pieces[m].offset;
            // The offset is added along the world axes; the yaw turns just the piece itself.
            piece->work->position = {w->position.x + o.x, w->position.y + o.y, w->position.z + o.z};
            piece->work->angle = {0, w->angle.y, 0};
            // Set before the piece's first run, because BreakPieceInit already draws it. The
            // pointer is borrowed from the art, which has to outlive the piece.
            piece->work->user0.p = art->pieces[m].model;
            piece->display = DrawBreakPiece;
        }
        task->destructor = FreeChildTasks;
        w->mode = kBreakRunning;
    }
    // The pieces run on calls 1 to 300 and call 301 ends the task. StartBreak leaves userWord
    // alone, so the count relies on a new TaskWork starting at zero.
    if (++w->userWord > kBreakFrames) {
        DestroyTask(task);
        return;
    }
    RunChildTasks(task);
}

void BreakPieceInit(Task* task) {
    StartFadingPiece(task);
    task->exec = BreakPieceExec;
    BreakPieceExec(task);
}
void BreakPieceExec(Task* task) {
    StepFadingPiece(task);
    DrawBreakPiece(task);
}
void DrawBreakPiece(Task* task) {
    DrawFadingPiece(task, static_cast<MODEL*>(task->work->user0.p), false);
}
