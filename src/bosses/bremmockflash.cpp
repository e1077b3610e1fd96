/*
 * Runs explosion flashes, the yard's tanks that blow up when hit, and the pieces they throw. A hit
 * tank burns a fuse, starts a flash through BremmockSmallBlast, goes on burning for a while and
 * then bursts into pieces and frees itself. Flashes and pieces keep a record in the task's user0,
 * read back each frame, while a tank needs only its mode and the timer in user1. Every task here
 * ends itself by its own counters, so creators need not keep the returned pointer.
 */
#include "bosses/bremmockflash.h"

#include "bosses/taskrecord.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "content/bremmockart.h"
#include "enemies/enemy.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/specialdraw.h"
#include "objects/spriteeffects.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kFlashLevel = 4, kTankLevel = 3;
constexpr int32_t kSpriteEvery = 4;
constexpr float kSpriteBase = 0.1f, kSpriteSide = 15.0f, kSpriteSideBase = 5.0f, kSpriteSize = 0.45f;
constexpr float kAfterGrowDamp = 0.95f, kFadeShrink = 0.995f;
constexpr float kModelRadius = 63.0f;
constexpr uint32_t kFlashControlFlags = 20;
constexpr uint32_t kUnlit = 0x02000000u; // material bit 25
constexpr int32_t kLateFlags = 4;
constexpr uint32_t kFlashKind = 3, kTankKind = 5;

// The radius starts at 0, and FlashGrowStep writes the real one as the ball grows.
const CollisionShape kFlashShape = {0,    ShapeSphere, 0x01, 0xA3, ShapeDamageable, {0.0f, 0.0f, 0.0f},
                                    0.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

// Tanks.
struct TankPlace {
    VECTOR at;
    int32_t heading;
};
constexpr TankPlace kTankPlaces[kBremmockTanks] = {{{-505.0f, -2.5f, 1110.0f}, 0x4000},
                                                   {{-505.0f, -2.5f, 1295.0f}, 0x4000},
                                                   {{-384.0f, -2.5f, 1168.0f}, 0xC000}};
const CollisionShape kTankShapes[2] = {
    {0, ShapeBox, 0x77, 0xE0, ShapeDamageable, {0.0f, 0.0f, 0.0f}, 25.0f, 15.0f, 10.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x14, 0xE0, ShapeDamageable, {0.0f, 0.0f, 0.0f}, 27.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
};
constexpr float kTankBroad = 40.0f, kTankSphereRadius = 10.0f;
constexpr int32_t kFuseFrames = 30, kBurnFrames = 30;
constexpr int32_t kTankSound = 475, kFollowVolume = 64, kFollowFrames = 120;

// Pieces.
struct Piece {
    VECTOR velocity;
    int32_t spin[3];
    int32_t index;
    float alpha;
};
constexpr float kPieceSpread = 10.0f, kPieceSpin = 182.0f, kPieceBounce = 0.8f, kPieceFade = 0.007f;
constexpr float kGravity = 0.027222222f;

float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// The exec check keeps another kind of task's record from being read as a flash.
ExplosionFlash* GetExplosionFlash(const Task* task) {
    if (task == nullptr || task->exec != FlashExec) return nullptr;
    return TaskRecord<ExplosionFlash>(task);
}

// Shared by all flashes and refilled before each ray. They stand at file scope so that the colours
// pointer inside g_ray stays valid after the step returns.
LightRayDesc g_ray = {};
uint32_t g_rayColours[2] = {};

// The phase covers half a turn between lightStart and lightEnd, so the ray length swells to
// lightStrength and falls back. With 32 frames between them the step is 1024 and the peak comes at
// the 16th step.
void FlashLightStep(Task* task, ExplosionFlash* f) {
    f->lightPhase += f->lightStep;
    f->lightValue = hxSin(f->lightPhase) * f->params.lightStrength;
    if (f->lightValue <= 0.0f) return;
    g_ray.length = f->lightValue;
    g_rayColours[0] = g_rayColours[1] = f->params.lightColour;
    g_ray.colours = g_rayColours;
    g_ray.life = 10;
    CreateLightRay(&task->work->position, &g_ray);
}

void FlashGrowStep(Task* task, ExplosionFlash* f) {
    const ExplosionFlashParams& p = f->params;
    if (f->frame < p.growStart) return;
    // A small blast grows by 25 / 20 = 1.25 a frame and reaches 25 at frame 20. After that the
    // last growth carries on, shrinking by 5 percent a frame. The collision radius is written only
    // in this first branch, so it stays at 25 while the drawn ball still swells.
    if (f->frame <= p.growEnd && p.growEnd > p.growStart) {
        f->growth = p.radius / static_cast<float>(p.growEnd - p.growStart);
        f->radius += f->growth;
        if (CollisionShape* s = GetCollisionShape(task->work, 0)) s->a = f->radius;
    } else {
        f->radius += f->growth;
        f->growth *= kAfterGrowDamp;
    }
    // With fadeStart 40 and end 60, frame 41 draws at 0.95 and frame 59, the last one, at 0.05.
    // The ball also shrinks slightly on each of these frames.
    if (f->frame > p.fadeStart && p.end > p.fadeStart) {
        f->radius *= kFadeShrink;
        f->fade = 1.0f - static_cast<float>(f->frame - p.fadeStart) / static_cast<float>(p.end - p.fadeStart);
    }
}

void FlashDisplay(Task* task) {
    const ExplosionFlash* f = GetExplosionFlash(task);
    if (f == nullptr || DrawsSkipped()) return;
    const BremmockArt* art = GetBremmockArt();
    const TaskWork* w = task->work;
    SetTexList(art->flashList);
    SaveControlFlags();
    EnableControlFlags(kFlashControlFlags);
    SetMaterialARGB(f->fade, f->fade, f->fade, f->fade);
    // Both masks are read before the change so that they can be put back after the draw; otherwise
    // later objects would be drawn unlit too.
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    hxSetMaterialAttrMask(0xFFFFFFFFu, kUnlit);
    // Each picture of the flash stays for two frames, and the sequence starts over when it runs
    // out.
    SetTexture((f->frame / 2) % kBremmockFlashFrames);
    const float s = f->radius / kModelRadius;
    // The model is drawn twice, the second time mirrored in y about the flash's centre.
    for (float mirror : {1.0f, -1.0f}) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        hxScale(nullptr, s, s * mirror, s);
        LateDrawObject(art->flash, kLateFlags);
        hxPopMatrix1();
    }
    hxSetMaterialAttrMask(andMask, orMask);
    ResetMaterialColor();
    RestoreControlFlags();
}

// Tanks and pieces -----------------------------------------------------------------------------------------

void TankDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const BremmockArt* art = GetBremmockArt();
    SetTexList(art->tankList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObject(art->tank);
    hxPopMatrix1();
}

void PieceDisplay(Task* task) {
    const Piece* p = TaskRecord<Piece>(task);
    if (p == nullptr || DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const BremmockArt* art = GetBremmockArt();
    SetTexList(art->pieceList);
    SaveDrawState();
    // The clamp is needed because a piece's alpha runs on down to -1 before its task ends.
    BeginAlphaDraw(std::clamp(p->alpha, 0.0f, 1.0f));
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    hxRotateZ(nullptr, w->angle.z);
    LateDrawObject(art->tankPieces[std::clamp(p->index, 0, kBremmockTankPieces - 1)], 0);
    hxPopMatrix1();
    RestoreDrawState();
}

// Six pieces flying from a point.
void BremmockTankBurst(const VECTOR& at) {
    for (int32_t i = 0; i < kBremmockTankPieces; ++i) {
        Task* task = CreateTask(kTaskFlagTaskWork, kTankLevel, BremmockTankPieceExec);
        // With no task to be had the rest of the burst is dropped, while the other failures below
        // skip just one piece.
        if (task == nullptr) return;
        if (InitEnemyWork(task) == nullptr) continue; // the task is gone
        auto* p = static_cast<Piece*>(GameCalloc(1, sizeof(Piece)));
        if (p == nullptr) {
            FreeTask(task);
            continue;
        }
        task->work->user0.p = p;
        task->destructor = FreeTaskRecord;
        task->display = PieceDisplay;
        TaskWork* w = task->work;
        w->position = VECTOR{at.x + RandomUnit() * kPieceSpread - kPieceSpread / 2.0f,
                             at.y + RandomUnit() * kPieceSpread - kPieceSpread / 2.0f,
                             at.z + RandomUnit() * kPieceSpread - kPieceSpread / 2.0f};
        w->angle.y = 0;
        p->alpha = 1.0f;
        p->index = i;
        // Sideways speed lies between -1 and 1 and upward speed between 0 and 2, so no piece
        // starts downward.
        p->velocity = VECTOR{RandomUnit() * 2.0f - 1.0f, RandomUnit() * 2.0f, RandomUnit() * 2.0f - 1.0f};
        for (int32_t& s : p->spin)
            s = static_cast<int32_t>(RandomUnit() * kPieceSpin);
    }
}

// The light values are all zero, so these flashes cast no rays and spawn no sprites. The position
// is copied because `at` may lie in the work of a task that is freed before the flash ends: a tank
// goes about 31 frames after its blast starts, but the flash runs until frame 60.
Task* FlashOf(const VECTOR& at, int32_t growEnd, float radius, int32_t fadeStart, int32_t end) {
    const ExplosionFlashParams p{
        &at, FlashCopyPosition | FlashFollow, 0, 0, 0.0f, 0, 0, growEnd, fadeStart, end, radius};
    return CreateExplosionFlash(&p);
}

} // namespace

// The flash ---------------------------------------------------------------------------------------------

Task* CreateExplosionFlash(const ExplosionFlashParams* params) {
    if (params == nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, kFlashLevel, FlashExec);
    if (task == nullptr) return nullptr;
    auto* f = static_cast<ExplosionFlash*>(GameMalloc(sizeof(ExplosionFlash)));
    if (f == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    *f = ExplosionFlash{};
    f->params = *params;
    task->work->user0.p = f;
    // Set as soon as the record is stored, so that the FreeTask below on a failed collision also
    // runs it.
    task->destructor = FreeTaskRecord;
    // Equal light frames would divide by zero, so they give a step of 0.
    f->lightStep =
        params->lightEnd != params->lightStart ? 0x8000 / (params->lightEnd - params->lightStart) : 0;
    f->fade = 1.0f;
    // The record's own pointer is turned to the copy, and FlashExec then follows a point that
    // stays still. Without this flag the caller's vector must outlive the flash.
    if ((params->flags & FlashCopyPosition) != 0 && params->position != nullptr) {
        f->ownPosition = *params->position;
        f->params.position = &f->ownPosition;
    }
    if (f->params.position != nullptr) task->work->position = *f->params.position;
    if (CreateCollision(task, &kFlashShape, 1, kFlashKind) == 0) {
        FreeTask(task);
        return nullptr;
    }
    task->display = FlashDisplay;
    return task;
}

void FlashExec(Task* task) {
    ExplosionFlash* f = GetExplosionFlash(task);
    if (f == nullptr) {
        FreeTask(task);
        return;
    }
    const ExplosionFlashParams& p = f->params;
    ++f->frame;
    // The light and the ball have separate ends, and the task lasts until both have passed.
    if (f->frame >= p.lightEnd && f->frame >= p.end) {
        FreeTask(task);
        return;
    }
    // Both limits are strict, so equal light frames skip the light and the sprites altogether.
    if (p.lightStart < f->frame && f->frame < p.lightEnd) {
        FlashLightStep(task, f);
        if (f->frame % kSpriteEvery == 0) SpawnFlashExplosionSprite(task);
    }
    // Collision is registered under this flag too, so a flash without it isn't registered here.
    if ((p.flags & FlashFollow) != 0) {
        if (p.position != nullptr) task->work->position = *p.position;
        RegisterCollision(task->work);
    }
    FlashGrowStep(task, f);
    FlashDisplay(task);
}

void SpawnFlashExplosionSprite(Task* flash) {
    const ExplosionFlash* f = GetExplosionFlash(flash);
    if (f == nullptr) return;
    SpawnFlashExplosionSpriteAt(flash->work->position, f->lightPhase);
}

// Scatter and size follow the light's phase. At phase 0 the cube is 6.5 wide and the size 0.045;
// at the peak s is 1.1, which gives 21.5 and 0.495.
void SpawnFlashExplosionSpriteAt(const VECTOR& c, int32_t lightPhase) {
    const float s = hxSin(lightPhase) + kSpriteBase;
    const float side = kSpriteSide * s + kSpriteSideBase;
    const VECTOR at{c.x + RandomUnit() * side - side / 2.0f, c.y + RandomUnit() * side - side / 2.0f,
                    c.z + RandomUnit() * side - side / 2.0f};
    CreateExplosionSprite(&at, kSpriteSize * s);
}

Task* BremmockSmallBlast(const VECTOR& at) {
    return FlashOf(at, 20, 25.0f, 40, 60);
}

// Grows to 35 over 30 frames, about 1.17 a frame, and fades during the last 10 of its 70.
Task* BremmockBombBlast(const VECTOR& at) {
    return FlashOf(at, 30, 35.0f, 60, 70);
}

// The tanks ---------------------------------------------------------------------------------------------

void BremmockTanksCreate() {
    for (const TankPlace& place : kTankPlaces) {
        Task* task = CreateTask(kTaskFlagTaskWork, kTankLevel, BremmockTankExec);
        if (task == nullptr) return;
        task->work->position = place.at;
        task->work->angle.y = place.heading;
        if (InitEnemyWork(task) == nullptr) continue; // the task is gone
        if (CreateCollision(task, kTankShapes, 2, kTankKind) == 0) {
            FreeTask(task);
            continue;
        }
        SetCollisionRadius(task->work->collision, kTankBroad);
        task->display = TankDisplay;
    }
}

// Modes run start, standing, fuse, blast, burning, and none leads back. Except on the frame that
// frees it, the tank registers its collision and draws itself, so it still stands there while its
// own blast burns.
void BremmockTankExec(Task* task) {
    TaskWork* w = task->work;
    int32_t& timer = w->user1.i;
    switch (w->mode) {
    case kBremmockTankStart:
        w->mode = kBremmockTankStanding;
        break;
    case kBremmockTankStanding:
        // Hits are looked at only in this mode, so a second hit during the fuse neither restarts
        // nor shortens it.
        if (GetHitWorkKind2or3(w) != nullptr) {
            timer = kFuseFrames;
            w->mode = kBremmockTankFuse;
        }
        break;
    case kBremmockTankFuse:
        // The test comes after the decrement, so a timer of 30 runs out on the 31st frame.
        if (--timer < 0) w->mode = kBremmockTankBlast;
        break;
    case kBremmockTankBlast:
        BremmockSmallBlast(w->position);
        PlaySEFollow(kTankSound, nullptr, 0, kFollowVolume, kFollowFrames, w);
        timer = kBurnFrames;
        w->mode = kBremmockTankBurning;
        break;
    case kBremmockTankBurning:
        if (--timer < 0) {
            // The burst must come before FreeTask because it reads the tank's position by
            // reference, and the sound tied to this work is stopped while the work still exists.
            BremmockTankBurst(w->position);
            StopObjectSE(w);
            FreeTask(task);
            // Leaves the function at once, since the code after the switch would use the freed
            // work.
            return;
        }
        break;
    default:
        break;
    }
    // Replaces the radius of 27 from the table for the second shape on each frame.
    if (CollisionShape* s = GetCollisionShape(w, 1)) s->a = kTankSphereRadius;
    RegisterCollision(w);
    TankDisplay(task);
}

void BremmockTankPieceExec(Task* task) {
    Piece* p = TaskRecord<Piece>(task);
    if (p == nullptr) {
        FreeTask(task);
        return;
    }
    TaskWork* w = task->work;
    w->position.x += p->velocity.x;
    w->position.y += p->velocity.y;
    w->position.z += p->velocity.z;
    p->velocity.y -= kGravity;
    // A piece that sinks below the ground is put back on it and sent up with 80 percent of its
    // speed, so the bounces die down.
    if (w->position.y < 0.0f) {
        w->position.y = 0.0f;
        p->velocity.y = std::fabs(p->velocity.y) * kPieceBounce;
    }
    w->angle.x += p->spin[0];
    w->angle.y += p->spin[1];
    w->angle.z += p->spin[2];
    p->alpha -= kPieceFade;
    // At 0.007 a frame the piece is invisible after about 143 frames and its task is freed after
    // about 286.
    if (p->alpha < -1.0f) {
        FreeTask(task);
        return;
    }
    PieceDisplay(task);
}
