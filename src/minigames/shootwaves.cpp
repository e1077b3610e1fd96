/*
 * Runs the wave enemies of the shooting levels as a small state machine. Positions are not
 * integrated while an enemy flies: each frame reads the point for the current path frame from the
 * enemy's table entry, and ShootWaveInWindow both answers whether there is one and updates the
 * slot and mode. A damage flag on the work turns a flying or waiting enemy into a falling one,
 * which then moves by its own speed and spin until its timer ends. Each enemy has a gun task as
 * its child, the gun follows its parent's mode and position, and bullets are children of the gun.
 */
#include "minigames/shootwaves.h"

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
#include "lib3d/objectdraw.h"
#include "minigames/shootaim.h"
#include "minigames/shootgeom.h"
#include "minigames/shootstate.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int32_t kPointsA = 30, kPointsB = 50;
constexpr int32_t kAnimFrames = 15;
constexpr int16_t kFallFrames = 120;
constexpr float kExplosionSize = 3.0f;
constexpr int32_t kDestroySound = 711, kWarnSound = 709, kWarnFrames = 120;
// A squared distance, compared without a root; it stands for about 1039 units.
constexpr float kWarnRangeSq = 1080000.0f;
constexpr float kNearModelRange = 1000.0f, kModelScale = 2.0f;
constexpr float kFallGravity = 0.3f;
constexpr int32_t kLookAhead = 3;
constexpr int16_t kGunDelay = 30, kBulletFrames = 120;
constexpr float kBulletSpeed = 40.0f;
constexpr VECTOR kGunOffset{0.0f, -5.014568f, -1.932182f};

// One sphere of radius 60, kind 3, attack level 1 against the plane, taking damage.
constexpr uint8_t kHarmPlane = 0x20;
const CollisionShape kWaveShape = {
    0,    ShapeSphere, 0,        uint8_t(1 | kHarmPlane), ShapeDamageable, {0, 0, 0}, 60.0f, 0.0f,
    0.0f, 0.0f,        {0, 0, 0}};

enum GunMode : uint8_t { kGunStart = 0, kGunAiming = 1, kGunGone = 5 };

float Uniform() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// The exec pointer is the only mark of the family here, and it decides the model, the gun's
// drawing and the points.
bool FamilyB(const Task* task) {
    return task->exec == ShootWaveEnemyB;
}

const ShootWaveEntry* EntryOf(const Task* task) {
    // userByte is the enemy's index into both the wave table and the slot array, so it must not be
    // used for anything else while the task lives.
    const int32_t slot = task->work->userByte;
    return ShootState.waveTable != nullptr ? &ShootState.waveTable[slot] : nullptr;
}

void SetActive(const Task* task, int32_t active) {
    ShootState.waveSlots[task->work->userByte].active = active;
}

// Call only when ShootWaveInWindow has returned 1, since the path frame is used as an index
// unchecked. With a window of 100 to 160, frame 130 reads points[30] and looks at points[33].
void Place(Task* task) {
    const ShootWaveEntry* e = EntryOf(task);
    TaskWork* w = task->work;
    const int32_t first = *e->first, last = *e->last;
    const int32_t a = ShootState.pathFrame;
    const VECTOR& here = e->points[a - first];
    w->position = here;
    // Keeps the look point inside the array: in a window of 100 to 160, frame 156 still looks at
    // points[59], and from 157 on points[0] is used.
    const VECTOR& look = a + kLookAhead < last ? e->points[a + kLookAhead - first] : e->points[0];
    ShootFacingAngles(VECTOR{look.x - here.x, look.y - here.y, look.z - here.z}, &w->angle.x, &w->angle.y);
}

void Display(Task* task) {
    if (DrawsSkipped() || IsShootGameClosing() != 0) return;
    const TaskWork* w = task->work;
    if (w->mode == kShootWaveGone || w->mode == kShootWaveWaiting) return;
    const ShootArt& art = GetShootArt();
    const int32_t family = FamilyB(task) ? 1 : 0;
    // Squares both sides to avoid a root. Without a camera the near model is drawn.
    const bool near = CameraTaskWork == nullptr ||
                      ShootDistSq(w->position, CameraTaskWork->position) < kNearModelRange * kNearModelRange;
    SuspendFog();
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    hxRotateZ(nullptr, w->angle.z);
    hxScale(nullptr, kModelScale, kModelScale, kModelScale);
    DrawObjectClip(near ? art.waveNear[family] : art.waveFar[family], kModelScale);
    hxPopMatrix1();
    // Family A carries its gun, turned with its aim.
    if (family == 0 && task->child != nullptr && task->child->work != nullptr) {
        const TaskWork* g = task->child->work;
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &w->position);
        // The body's position is combined with the gun's own angles. The offset comes after the
        // turn, so the gun swings round the body's centre as it aims.
        hxRotateYXZ(nullptr, g->angle.x, g->angle.y, 0);
        hxTranslateV(nullptr, &kGunOffset);
        hxScale(nullptr, kModelScale, kModelScale, kModelScale);
        DrawObject(art.gun);
        hxPopMatrix1();
    }
}

void BulletExec(Task* task) {
    TaskWork* w = task->work;
    // The life is counted before the move, so a life of 120 gives 119 moves of 40 units, 4760 in
    // all. The task must not be touched after it is destroyed.
    if (--w->userWord <= 0) {
        DestroyTask(task);
        return;
    }
    // The scale field carries the velocity that the gun worked out at launch, so the bullet flies
    // straight and does not home.
    w->position = {w->position.x + w->scale.x, w->position.y + w->scale.y, w->position.z + w->scale.z};
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateYXZ(nullptr, w->angle.x, w->angle.y, 0);
    hxScale(nullptr, 1.0f, 1.0f, -1.0f);
    DrawObject(GetShootArt().bullet);
    hxPopMatrix1();
}

void GunDestructor(Task* task) {
    if (task->work != nullptr) task->work->mode = kGunGone;
}

// The gun runs while its enemy flies; its bullets are only seen.
void GunExec(Task* task) {
    TaskWork* w = task->work;
    const Task* enemy = task->parent;
    switch (w->mode) {
    case kGunStart:
        w->angle = {};
        w->userWord = 0;
        task->destructor = GunDestructor;
        w->mode = kGunAiming;
        break;
    case kGunAiming: {
        // Leaves the switch but not the function: bullets already fired must keep running below
        // while the enemy waits or falls.
        if (enemy == nullptr || enemy->work == nullptr || enemy->work->mode != kShootWaveFlying) break;
        const TaskWork* player = PlayerTaskWorks[0];
        w->position = enemy->work->position;
        if (player == nullptr) break;
        const VECTOR d{player->position.x - w->position.x, player->position.y - w->position.y,
                       player->position.z - w->position.z};
        const float l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Scales the direction to a fixed speed: an offset of (3, 0, 4) has length 5 and gives
        // (24, 0, 32). A zero offset would divide by zero, so it takes a plain +z velocity.
        w->scale = l > 0.0f ? VECTOR{d.x / l * kBulletSpeed, d.y / l * kBulletSpeed, d.z / l * kBulletSpeed}
                            : VECTOR{0.0f, 0.0f, kBulletSpeed};
        ShootAimAngles(d, &w->angle.x, &w->angle.y);
        if (IsPointOnScreen(enemy->work) != 0) {
            // The delay counts only while the enemy is on screen. It starts at 0, so the first
            // aiming frame on screen fires; after that 30 frames count down and the next one
            // fires. If no task can be made, the delay stays 0 and the shot is tried again next
            // frame.
            if (w->userWord > 0) {
                --w->userWord;
            } else if (Task* b = CreateChildTask(kTaskFlagTaskWork, BulletExec, task)) {
                b->work->position = w->position;
                b->work->angle = w->angle;
                b->work->scale = w->scale;
                b->work->userWord = kBulletFrames;
                w->userWord = kGunDelay;
            }
        }
        break;
    }
    default:
        DestroyTask(task);
        return;
    }
    RunChildTasks(task);
}

// Changes the mode when a hit is found, so callers must test the mode again before going on with
// their own step.
void CheckDestroyed(Task* task) {
    TaskWork* w = task->work;
    if ((w->flags & CollisionWorkDamaged) == 0) return;
    // Cleared at once so that one hit is scored once.
    w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
    ShootDetachLock(task);
    ShootAddKillScore(FamilyB(task) ? kPointsB : kPointsA, task);
    ShootCountDestroyed();
    w->mode = kShootWaveDestroyed;
    w->userWord = kFallFrames;
    CreateExplosionSprite(&w->position, kExplosionSize);
    EnemyWork* e = task->enemyWork;
    if (e != nullptr) {
        // Sideways speeds lie between -5 and 5 and the upward speed between 0 and 10, so the wreck
        // is first thrown up or level and then pulled down by Fall. The spins are whole steps from
        // -1024 to 1023 per frame.
        e->speed = {Uniform() * 10.0f - 5.0f, Uniform() * 10.0f, Uniform() * 10.0f - 5.0f};
        for (int32_t i = 0; i < 3; ++i)
            e->words0[i].i = static_cast<int32_t>(Uniform() * 2048.0f) - 1024;
    }
    SetActive(task, 0);
    PlaySEFollowTimed(kDestroySound, task, 1, 0, kWarnFrames, w);
}

void Warn(Task* task) {
    EnemyWork* e = task->enemyWork;
    const TaskWork* player = PlayerTaskWorks[0];
    // familyByte marks that the warning has been played, so each enemy gives it once even if it
    // comes near again.
    if (e == nullptr || player == nullptr || e->familyByte != 0) return;
    if (ShootDistSq(task->work->position, player->position) >= kWarnRangeSq) return;
    PlaySEFollowTimed(kWarnSound, task, 1, 0, kWarnFrames, task->work);
    e->familyByte = 1;
}

void Animate(Task* task) {
    EnemyWork* e = task->enemyWork;
    // Wraps in the range 0 to 14: 14 + 1 gives 0.
    if (e != nullptr) e->motionFrame = std::fmod(e->motionFrame + 1.0f, static_cast<float>(kAnimFrames));
}

// Started with a timer of 120, it moves the wreck 119 times and sets the gone mode on the 120th
// run; the task is destroyed the frame after.
void Fall(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* e = task->enemyWork;
    SetActive(task, 0);
    if (--w->userWord < 1) {
        w->mode = kShootWaveGone;
        return;
    }
    if (e != nullptr) {
        w->angle = {w->angle.x + e->words0[0].i, w->angle.y + e->words0[1].i, w->angle.z + e->words0[2].i};
        w->position = {w->position.x + e->speed.x, w->position.y + e->speed.y, w->position.z + e->speed.z};
        e->speed.y -= kFallGravity;
    }
    // True at 113, 105 and so on down to 1, which makes 15 explosions, eight frames apart, in one
    // fall.
    if ((w->userWord & 7) == 1) CreateExplosionSprite(&w->position, kExplosionSize);
}

void WaveExec(Task* task) {
    // Returns before the children run too, so the gun and its bullets stand still while the game
    // closes.
    if (IsShootGameClosing() != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kShootWaveStart:
        w->mode = kShootWaveFlying;
        task->destructor = nullptr;
        task->display = Display;
        if (InitEnemyWork(task) == nullptr) return;
        CreateCollision(task, &kWaveShape, 1, 3);
        CreateChildTask(kTaskFlagTaskWork, GunExec, task);
        task->enemyWork->motionFrame = 0.0f;
        task->enemyWork->familyByte = 0;
        break;
    case kShootWaveFlying:
        CheckDestroyed(task);
        // An enemy hit just now must not reach the window test, which would mark its slot active
        // again or replace the destroyed mode.
        if (w->mode != kShootWaveFlying) break;
        if (ShootWaveInWindow(task) != 0) {
            Place(task);
            Display(task);
            Animate(task);
            // Registered after Place, so the collision uses the position drawn this frame. An
            // enemy that is waiting or falling is not registered.
            RegisterCollision(w);
            Warn(task);
        } else if (w->mode == kShootWaveFlying) {
            // Reached only before the window opens; past its end the window test has already set
            // the gone mode, which must stay.
            w->mode = kShootWaveWaiting;
        }
        break;
    case kShootWaveWaiting:
        CheckDestroyed(task);
        if (w->mode != kShootWaveWaiting) break;
        if (ShootWaveInWindow(task) != 0) {
            Place(task);
            // Placed now, but drawn and registered for collision from the next frame, when the
            // flying step runs.
            w->mode = kShootWaveFlying;
        }
        break;
    case kShootWaveDestroyed:
        Display(task);
        Animate(task);
        Fall(task);
        break;
    // The gone mode ends here. The return skips RunChildTasks, since the task has just been
    // destroyed.
    default:
        SetActive(task, 0);
        DestroyTask(task);
        return;
    }
    RunChildTasks(task);
}

} // namespace

// Not a plain query: it writes the slot and may change the mode. The window is half open, so with
// 100 to 160 the frames 100 and 159 are inside, while 160 is outside and sends the enemy to the
// gone mode. An entry without points leaves both untouched.
int32_t ShootWaveInWindow(Task* task) {
    const ShootWaveEntry* e = EntryOf(task);
    if (e == nullptr || e->points == nullptr) return 0;
    const int32_t frame = ShootState.pathFrame;
    if (frame >= *e->first && frame < *e->last) {
        SetActive(task, 1);
        return 1;
    }
    SetActive(task, 0);
    if (frame >= *e->last) task->work->mode = kShootWaveGone;
    return 0;
}

void ShootWaveEnemyA(Task* task) {
    WaveExec(task);
}

void ShootWaveEnemyB(Task* task) {
    WaveExec(task);
}
