/*
 * Runs the placed targets of the shooting acts, one exec call per task and frame, as small state
 * machines on TaskWork.mode. On its first call an exec builds enemy work and collision through
 * Start. After that it typically draws, tests the hit state left by earlier registrations and
 * registers its shapes again as the last step, so a target that returns early on a hit offers no
 * shape that frame. Several kinds then count down their last frames in userWord. The path clock in
 * ShootState opens the turrets' firing windows, leads their bullets and places the boss.
 */
#include "minigames/shootobjects.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/shootart.h"
#include "enemies/enemy.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "minigames/shootaim.h"
#include "minigames/shootgeom.h"
#include "minigames/shootstate.h"
#include "objects/specialdraw.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint8_t kHarmPlane = 0x20;
constexpr uint8_t kEnemyPush = 112;
constexpr uint8_t kTouchAttack = 1 | kHarmPlane;

CollisionShape Sphere(float r, VECTOR at, uint8_t push, uint8_t damage) {
    return CollisionShape{0, ShapeSphere, push, damage, ShapeDamageable, at, r, 0.0f, 0.0f, 0.0f, {0, 0, 0}};
}

const CollisionShape kZakoShape = Sphere(30.0f, {0, 0, 0}, 0, kTouchAttack);
const CollisionShape kRenzakoShapes[2] = {Sphere(30.0f, {20.0f, 0, 0}, 0, kTouchAttack),
                                          Sphere(30.0f, {-20.0f, 0, 0}, 0, kTouchAttack)};
const CollisionShape kHodaiShape = Sphere(20.0f, {0, 0, 0}, kEnemyPush, 0);
const CollisionShape kKiraiShape = Sphere(60.0f, {0, 7.0f, 0}, 0, kTouchAttack);
const CollisionShape kArmShape = Sphere(40.0f, {-12.28f, -42.62f, 0}, kEnemyPush, kTouchAttack);
// Has no ShapeDamageable flag, unlike the spheres: the rocket's exec ends it on the touched flag
// and never asks Damaged().
const CollisionShape kRocketShape = {0,    ShapeCapsule,  0, 0, 0, {0, 0, 0}, 7.0f, 20.0f, 0.0f,
                                     0.0f, {0x4000, 0, 0}};
const CollisionShape kBossShape = Sphere(500.0f, {0, 0, 0}, 0, 0);
const CollisionShape kFurnitureShape = Sphere(15.0f, {0, 7.0f, 0}, 0, 0);
const CollisionShape kBulletShape = Sphere(30.0f, {0, 0, 0}, 0, kTouchAttack);

constexpr int32_t kZakoPoints = 30, kRenzakoPoints = 50, kHodaiPoints = 50, kKiraiPoints = 20;
constexpr int32_t kArmPoints = 50, kBossPoints = 100, kFurniturePoints = 5, kBulletPoints = 5;
constexpr int32_t kExplodeSound = 711, kBlastSound = 721, kFireSound = 714;
constexpr float kNearModel = 500.0f;
// Squared distances, compared without a root: a turret fires within 5000 units of the player and
// can be hit within 3000.
constexpr float kFireRangeSq = 25000000.0f, kHitRangeSq = 9000000.0f;
constexpr float kBulletSpeed = 30.0f;
constexpr int16_t kBulletFrames = 120;
constexpr int32_t kBossLag = 150, kBossLook = 3, kBossLast = 8999, kBossHeadingWrap = 9000;

struct Window {
    int32_t start, end;
};
// Indexed by the turret's placement scale.x. The end frame is exclusive, while the start is moved
// earlier by the turret's own random lead.
constexpr Window kHodaiWindows[kShootHodaiWindows] = {
    {0, 30000},   {0, 30000},   {4100, 4490},   {4430, 4650},   {5960, 6100}, {6600, 6660}, {9355, 9510},
    {9085, 9310}, {8950, 9080}, {8550, 8750},   {8650, 8800},   {8750, 8850}, {7860, 8010}, {3700, 4000},
    {4350, 4450}, {4450, 4650}, {30000, 30000}, {30000, 30000}, {6330, 6750}, {6330, 6750}};

// The descriptor keeps a pointer to the colour pair, so both are static and outlive the call.
const LightRayDesc& RayDesc() {
    static const uint32_t colours[2] = {0xFFFFF0C0u, 0x00FFFFFFu};
    static const LightRayDesc desc{40, 4.0f, 4.0f, colours, 0, 512, 120.0f, 1.2f};
    return desc;
}

// With rand() in 0..32767 the result stays below 1, so Uniform() * 100 truncates to 0..99 and
// never reaches 100.
float Uniform() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// The second work is tagged by kind; the pointer is handed out only when the tag says it is an
// enemy work.
EnemyWork* Enemy(Task* task) {
    return task->secondWorkKind == kSecondWorkEnemy ? task->enemyWork : nullptr;
}

// Without an enemy work, callers get one static float shared by all such tasks, which spares them
// a null check.
float& AnimFrame(Task* task) {
    static float none = 0.0f;
    EnemyWork* e = Enemy(task);
    return e != nullptr ? e->motionFrame : none;
}

// Frames run 0 to frames - 1: with 15, frame 14 steps to 15 and wraps to 0 at once.
void Animate(Task* task, int32_t frames) {
    float& f = AnimFrame(task);
    f += 1.0f;
    if (f >= static_cast<float>(frames)) f = 0.0f;
}

// Reading clears the flag, so one hit is reported once. Call it a single time per frame and keep
// the result, as a second call returns false.
bool Damaged(TaskWork* w) {
    if ((w->flags & CollisionWorkDamaged) == 0) return false;
    w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
    return true;
}

// Unlike Damaged, this clears nothing and needs no damage: a current contact with a known partner
// is enough.
bool Touched(const TaskWork* w) {
    return w->collision != nullptr && w->collision->lastPartner != nullptr &&
           (w->collision->flags & CollisionHitNow) != 0;
}

// On failure the mode is not advanced, so an exec that finds kShootObjectStart again makes another
// attempt. The mode is written last, after the work and collision calls.
bool Start(Task* task, const CollisionShape* shapes, int32_t count, uint32_t kind) {
    if (InitEnemyWork(task) == nullptr) return false;
    CreateCollision(task, shapes, count, kind);
    task->work->mode = kShootObjectActive;
    return true;
}

void Remove(Task* task) {
    DeleteSetObject(task);
}

// Closing: nothing happens; the fortress battle clears the sky of the small fry without points.
bool Paused(Task* task, bool clearedForBattle) {
    if (IsShootGameClosing() != 0) return true;
    // After a true result the caller has to return at once, because the task may just have been
    // deleted. Kinds that pass false stay through the fortress battle.
    if (clearedForBattle && ShootState.mode == kShootMasterFortress) {
        Remove(task);
        return true;
    }
    return false;
}

// An action takes precedence over an object, and frame matters only to the action. The scale goes
// into the matrix and also to the clip test, so a doubled bullet is clipped at its drawn size.
void Draw(const TaskWork* w, OBJECT* object, ACTION* action, float frame, float scale) {
    if (DrawsSkipped()) return;
    SuspendFog();
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateYXZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    hxScale(nullptr, scale, scale, scale);
    if (action != nullptr)
        DrawActionSorted(action, frame, 0);
    else if (object != nullptr)
        DrawObjectClip(object, scale);
    hxPopMatrix1();
}

void Explode(const TaskWork* w, float size) {
    CreateExplosionSprite(&w->position, size);
}

void FallStart(Task* task, int16_t frames) {
    task->work->mode = kShootObjectDestroyed;
    task->work->userWord = frames;
    // The braces evaluate left to right, so the three random draws are taken in x, y, z order;
    // reordering them changes the run of the generator. The y speed starts at 0 or above, so the
    // wreck first hops up.
    if (EnemyWork* e = Enemy(task))
        e->speed = {Uniform() * 10.0f - 5.0f, Uniform() * 10.0f, Uniform() * 10.0f - 5.0f};
}

float PlayerDistSq(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    // With no player the distance is huge, so both turret range tests fail: no shot and no
    // collision.
    return p != nullptr ? ShootDistSq(p->position, w->position) : 1.0e30f;
}

// A bullet reuses task fields: scale is its velocity per frame, userWord its remaining life. While
// the game closes it returns before the countdown, so it freezes in place with its life kept.
void HodaiBulletExec(Task* task) {
    if (IsShootGameClosing() != 0) return;
    TaskWork* w = task->work;
    if (w->collision == nullptr) CreateCollision(task, &kBulletShape, 1, 3);
    if (Damaged(w)) {
        const CollisionInfo* info = w->collision;
        const Task* by = info != nullptr && info->lastPartner != nullptr ? info->lastPartner->owner : nullptr;
        // Damage from anything other than a player shot has its flag cleared by Damaged and is
        // then ignored; the bullet flies on and no points are given.
        if (IsShootShotTask(by) != 0) {
            ShootDetachLock(task);
            ShootAddKillScore(kBulletPoints, task);
            Explode(w, 3.0f);
            PlaySE(kExplodeSound, task, 1, 0);
            DestroyTask(task);
            return;
        }
    }
    // Counted before the move: a life of 120 gives 119 moves of 30 units, 3570 units in all.
    if (--w->userWord <= 0) {
        DestroyTask(task);
        return;
    }
    w->position = {w->position.x + w->scale.x, w->position.y + w->scale.y, w->position.z + w->scale.z};
    w->user1.f = std::fmod(w->user1.f + 1.0f, 61.0f);
    Draw(w, GetShootArt().bullet, nullptr, 0.0f, 2.0f);
    RegisterCollision(w);
}

// A bullet toward the act path's point a little ahead of the clock: where the plane will be.
void HodaiFire(const TaskWork* from) {
    const ShootStateRecord& s = ShootState;
    if (s.path == nullptr || s.pathLength <= 0) return;
    // The lead is 0 to 99 frames, so shots scatter along the path ahead. At frame 4200 a draw of
    // 0.5 aims at point 4250; near the end the clamp holds the last point.
    const int32_t index =
        std::clamp(s.pathFrame + static_cast<int32_t>(Uniform() * 100.0f), 0, s.pathLength - 1);
    Task* b = CreateTask(kTaskFlagTaskWork, 3, HodaiBulletExec);
    if (b == nullptr) return;
    TaskWork* w = b->work;
    w->position = from->position;
    const VECTOR& at = s.path[index];
    const VECTOR d{at.x - from->position.x, at.y - from->position.y, at.z - from->position.z};
    const float l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Scales the direction to bullet speed: an offset of (300, 0, 400) has length 500 and gives
    // (18, 0, 24). A target at the muzzle itself has no direction, so the bullet goes along +z
    // instead of dividing by zero.
    w->scale = l > 0.0f ? VECTOR{d.x / l * kBulletSpeed, d.y / l * kBulletSpeed, d.z / l * kBulletSpeed}
                        : VECTOR{0.0f, 0.0f, kBulletSpeed};
    ShootAimAngles(d, &w->angle.x, &w->angle.y);
    w->userWord = kBulletFrames;
}

int32_t FurnitureKind(Task* task) {
    const EnemyWork* e = Enemy(task);
    // The clamp keeps an out-of-range byte inside the furniture model table; without an enemy
    // work, kind 0 is used.
    return e != nullptr ? std::min<int32_t>(e->familyByte, kShootFurnitureKinds - 1) : 0;
}

// Start runs here so that the kind can be stored in the fresh enemy work before the first draw.
// Replacing exec means the loader runs once, and the direct call keeps the first frame from being
// lost.
void LoadFurniture(Task* task, int32_t kind) {
    if (Start(task, &kFurnitureShape, 1, 3)) task->enemyWork->familyByte = static_cast<uint8_t>(kind);
    task->exec = ShootFurnitureExec;
    ShootFurnitureExec(task);
}

} // namespace

bool ShootHodaiWindow(int32_t index, int32_t* start, int32_t* end) {
    // On a bad index the outputs are left untouched, so test the result before using them.
    if (index < 0 || index >= kShootHodaiWindows) return false;
    *start = kHodaiWindows[index].start;
    *end = kHodaiWindows[index].end;
    return true;
}

void ShootZakoExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kShootObjectStart && !Start(task, &kZakoShape, 1, 3)) return;
    if (Paused(task, true)) return;
    const ShootArt& art = GetShootArt();
    switch (w->mode) {
    case kShootObjectActive: {
        // Without a camera the near model is used.
        const bool near = CameraTaskWork == nullptr ||
                          ShootDistSq(w->position, CameraTaskWork->position) < kNearModel * kNearModel;
        Draw(w, nullptr, near ? art.zakoNear : art.zakoFar, AnimFrame(task), 1.0f);
        if (Damaged(w)) {
            ShootAddKillScore(kZakoPoints, task);
            ShootCountDestroyed();
            // Leaves without registering, so the falling wreck cannot be hit or scored twice.
            FallStart(task, 120);
            Explode(w, 1.0f);
            break;
        }
        Animate(task, 15);
        RegisterCollision(w);
        break;
    }
    case kShootObjectDestroyed: {
        Draw(w, nullptr, art.zakoNear, AnimFrame(task), 1.0f);
        if (EnemyWork* e = Enemy(task)) {
            w->position = {w->position.x + e->speed.x, w->position.y + e->speed.y,
                           w->position.z + e->speed.z};
            // Gravity: a wreck thrown up at 5 units per frame stops rising after 25 frames.
            e->speed.y -= 0.2f;
        }
        // True at 120, 112 and so on down to 0, which gives 16 explosions during the fall.
        if ((w->userWord & 7) == 0) Explode(w, 1.0f);
        // Tested before the decrement, so a start value of 120 lasts 121 frames.
        if (w->userWord-- == 0) Remove(task);
        break;
    }
    default:
        Remove(task);
        break;
    }
}

void ShootRenzakoExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kShootObjectStart) {
        if (!Start(task, kRenzakoShapes, 2, 3)) return;
        // Takes three hits. Each one scores and counts as a destroyed target, not just the last.
        w->userByte = 3;
    }
    // Passes false, so unlike the single flyer it is not removed when the fortress battle starts.
    if (Paused(task, false)) return;
    const ShootArt& art = GetShootArt();
    switch (w->mode) {
    case kShootObjectActive:
        Draw(w, nullptr, art.renzako, AnimFrame(task), 1.0f);
        if (Damaged(w)) {
            --w->userByte;
            ShootAddKillScore(kRenzakoPoints, task);
            ShootCountDestroyed();
            Explode(w, 1.0f);
            if (w->userByte == 0) {
                w->mode = kShootObjectDestroyed;
                w->userWord = 90;
                break;
            }
        }
        Animate(task, 15);
        RegisterCollision(w);
        break;
    case kShootObjectDestroyed:
        Draw(w, nullptr, art.renzako, AnimFrame(task), 1.0f);
        // Sinks 2 units on each of 90 frames, 180 units in total, with explosions at counts 88, 80
        // and on down to 8.
        w->position.y -= 2.0f;
        if ((w->userWord & 7) == 0) Explode(w, 1.0f);
        if (--w->userWord <= 0) Remove(task);
        break;
    default:
        Remove(task);
        break;
    }
}

void ShootHodaiExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kShootObjectStart) {
        if (!Start(task, &kHodaiShape, 1, 2)) return;
        w->userByte = 1;
        w->userWord = 0;
        // Drawn once per turret, 0 to 119 frames, so turrets that share a window do not open
        // together.
        task->enemyWork->words0[0].i = static_cast<int32_t>(Uniform() * 120.0f); // how early it may open fire
    }
    if (Paused(task, true)) return;
    // A destroyed turret is not removed here; its task idles until Paused deletes it at the
    // fortress battle.
    if (w->mode != kShootObjectActive) return; // destroyed: neither drawn nor acting
    EnemyWork* e = task->enemyWork;
    Draw(w, nullptr, GetShootArt().hodai, e->motionFrame, 1.0f);
    if (Damaged(w)) {
        --w->userByte;
        ShootDetachLock(task);
        ShootAddKillScore(kHodaiPoints, task);
        ShootCountDestroyed();
        if (w->userByte > 0) {
            Explode(w, 3.0f);
        } else {
            Explode(w, 6.0f);
            w->mode = kShootObjectDestroyed;
            return;
        }
    }
    int32_t start = 0, end = 0;
    const int32_t f = ShootState.pathFrame;
    // Window 2 is 4100 to 4490: with a lead of 60 the turret acts from frame 4040 through 4489. An
    // index outside the table fails the first test and never fires.
    if (ShootHodaiWindow(static_cast<int32_t>(w->scale.x), &start, &end) && f >= start - e->words0[0].i &&
        f < end) {
        // Climbs until it has passed 30 and then holds, so the motion plays once and is not
        // rewound when the window closes.
        if (e->motionFrame <= 30.0f) e->motionFrame += 1.0f;
        if (IsPointOnScreen(w) != 0) {
            // The wait runs only while the turret is on screen. It is set to 120 to 179, and the
            // shot falls on the frame after it reaches 0.
            if (w->userWord > 0) {
                --w->userWord;
            } else if (PlayerDistSq(w) < kFireRangeSq) {
                PlaySE(kFireSound, task, 1, 0);
                HodaiFire(w);
                w->userWord = static_cast<int16_t>(120.0f + Uniform() * 60.0f);
            }
        }
    }
    // Farther away no shape is registered, so a turret may already fire from a distance where it
    // cannot yet be hit.
    if (PlayerDistSq(w) < kHitRangeSq) RegisterCollision(w);
}

void ShootKiraiExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kShootObjectStart && !Start(task, &kKiraiShape, 1, 2)) return;
    if (Paused(task, true)) return;
    switch (w->mode) {
    case kShootObjectActive:
        // A mine reacts to contact rather than damage, so whatever its shape meets sets it off. It
        // is no longer drawn afterwards and its task ends 10 frames later.
        if (Touched(w)) {
            w->mode = kShootObjectDestroyed;
            w->userWord = 10;
            ShootAddKillScore(kKiraiPoints, task);
            ShootCountDestroyed();
            Explode(w, 5.0f);
            PlaySE(kBlastSound, task, 1, 0);
            break;
        }
        Draw(w, nullptr, GetShootArt().kirai, AnimFrame(task), 1.0f);
        Animate(task, 30);
        RegisterCollision(w);
        break;
    case kShootObjectDestroyed:
        if (--w->userWord <= 0) Remove(task);
        break;
    default:
        Remove(task);
        break;
    }
}

void ShootArmExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kShootObjectStart && !Start(task, &kArmShape, 1, 2)) return;
    if (Paused(task, true)) return;
    if (w->mode != kShootObjectActive) {
        Remove(task);
        return;
    }
    Draw(w, nullptr, GetShootArt().arm, AnimFrame(task), 1.0f);
    if (Touched(w)) {
        ShootDetachLock(task);
        // Added straight to the score, bypassing ShootAddKillScore and the destroyed count.
        ShootState.score += kArmPoints;
        Explode(w, 3.0f);
        PlaySE(kBlastSound, task, 1, 0);
        // Removal waits for the next call, where any mode but active deletes the task.
        w->mode = kShootObjectDestroyed;
        return;
    }
    Animate(task, 20);
    RegisterCollision(w);
}

// Does not ask Paused, so it keeps running while the game closes. It draws itself because it turns
// in Z, X, Y order where Draw uses YXZ; the two give different poses for the same angles.
void ShootRocketExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kShootObjectStart && !Start(task, &kRocketShape, 1, 4)) return;
    if (!DrawsSkipped()) {
        SuspendFog();
        SetLevelTexList();
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &w->position);
        hxRotateZ(nullptr, w->angle.z);
        hxRotateX(nullptr, w->angle.x);
        hxRotateY(nullptr, w->angle.y);
        DrawObjectClip(GetShootArt().rocket, 1.0f);
        hxPopMatrix1();
    }
    if ((w->flags & CollisionWorkTouched) != 0) {
        Explode(w, 2.0f);
        Remove(task);
        return;
    }
    if (w->mode == kShootObjectActive) RegisterCollision(w);
}

void ShootBossExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kShootObjectStart && !Start(task, &kBossShape, 1, 3)) return;
    const ShootStateRecord& s = ShootState;
    const int32_t at = s.pathFrame - kBossLag;
    // Shown only inside its window, and only where the path holds the point and the one 3 further.
    if (s.path == nullptr || s.pathFrame < kBossLag || s.pathFrame > kBossLast ||
        at + kBossLook >= s.pathLength)
        return;
    // The position is read from the path anew each frame, 150 points behind the clock: at frame
    // 1000 the boss sits on point 850 and looks toward 853. Nothing accumulates, so it cannot
    // drift off the path.
    w->position = s.path[at];
    int32_t look = at + kBossLook;
    if (look >= kBossHeadingWrap) look = 0;
    const VECTOR& p = s.path[look];
    ShootFacingAngles(VECTOR{p.x - w->position.x, p.y - w->position.y, p.z - w->position.z}, &w->angle.x,
                      &w->angle.y);
    // A hit only scores and shows an explosion. There is no hit count and no mode change, so the
    // boss can be hit again and again.
    if (Damaged(w)) {
        ShootDetachLock(task);
        ShootState.score += kBossPoints;
        Explode(w, 3.0f);
    }
    EnemyWork* e = task->enemyWork;
    const ShootArt& art = GetShootArt();
    if (!DrawsSkipped()) {
        Draw(w, nullptr, art.boss, e->motionFrame, 1.0f);
        for (int32_t i = 0; i < 3; ++i)
            Draw(w, nullptr, art.bossParts[i], e->words0[1 + i].f, 1.0f);
    }
    // Body and parts loop on their own motion lengths, the parts' frames held in words0[1] to
    // words0[3]. The lengths are read without a null check, so the boss art has to be loaded by
    // then.
    e->motionFrame = std::fmod(e->motionFrame + 1.0f, static_cast<float>(art.boss->motion->frameCount));
    for (int32_t i = 0; i < 3; ++i)
        e->words0[1 + i].f =
            std::fmod(e->words0[1 + i].f + 1.0f, static_cast<float>(art.bossParts[i]->motion->frameCount));
    RegisterCollision(w);
}

void ShootFurnitureExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kShootObjectStart && !Start(task, &kFurnitureShape, 1, 3)) return;
    OBJECT* model = GetShootArt().furniture[FurnitureKind(task)];
    switch (w->mode) {
    case kShootObjectActive:
        Draw(w, model, nullptr, 0.0f, 1.0f);
        if (Damaged(w)) {
            ShootAddKillScore(kFurniturePoints, task);
            ShootCountDestroyed();
            // The model stays visible for 20 more frames under the light ray but no longer
            // registers collision.
            w->mode = kShootObjectDestroyed;
            w->userWord = 20;
            CreateLightRay(&w->position, &RayDesc());
            break;
        }
        RegisterCollision(w);
        break;
    case kShootObjectDestroyed:
        Draw(w, model, nullptr, 0.0f, 1.0f);
        if (--w->userWord <= 0) Remove(task);
        break;
    default:
        Remove(task);
        break;
    }
}

// The kind numbers of these loaders index ShootArt.furniture, so they must keep the order of that
// array.
void ShootLoadTv1(Task* task) {
    LoadFurniture(task, 0);
}
void ShootLoadIsu1(Task* task) {
    LoadFurniture(task, 1);
}
void ShootLoadIsu2(Task* task) {
    LoadFurniture(task, 2);
}
void ShootLoadTansu(Task* task) {
    LoadFurniture(task, 3);
}
void ShootLoadKabin(Task* task) {
    LoadFurniture(task, 4);
}
void ShootLoadKaiga(Task* task) {
    LoadFurniture(task, 5);
}
void ShootLoadTv2(Task* task) {
    LoadFurniture(task, 6);
}
void ShootLoadReizou(Task* task) {
    LoadFurniture(task, 7);
}
void ShootLoadSofa(Task* task) {
    LoadFurniture(task, 8);
}
void ShootLoadTana(Task* task) {
    LoadFurniture(task, 9);
}
void ShootLoadYakan(Task* task) {
    LoadFurniture(task, 10);
}
