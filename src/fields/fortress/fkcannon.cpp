/*
 * Runs the deck cannon as a mode machine stepped once per frame: idle, loading, aiming, fired,
 * then idle again. The loader moves the placed angles and scale into an allocated parameter record
 * and gives the cannon its own copy of the model tree, because the steps pose the model by writing
 * into its nodes. Loading collects players as bits in a mask; firing reads that mask to launch
 * them and starts tasks that carry a collision sphere during the flight. A missing parameter
 * record marks a cannon that does nothing, so the exec tests for it before drawing or stepping.
 */
#include "fields/fortress/fkcannon.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "fields/fieldshape.h"
#include "fields/fortress/fkdata.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t kCannonModel = 14;
// Reaches are squared to spare a square root: 81 is 9 units around the barrel, 1600 is 40 units
// for the hatch.
constexpr float kBarrelReachSq = 81.0f, kHatchReachSq = 1600.0f, kBarrelTop = 24.0f;
// The closing base lies 256 above the open angle, which gives the closing motion its first step;
// with equal values a fully open hatch would compute a step of 0 and never shut.
constexpr int32_t kHatchOpen = 20480, kHatchStep = 512, kHatchCloseBase = 20736;
constexpr int32_t kTurnStep = 256, kElevationStep = 384;
constexpr int32_t kLoadedAction = 12;
constexpr int32_t kFireSound = 26, kFlightSound = 557;
constexpr int32_t kRecoveryFrames = 60;
constexpr float kRecoil = 4.0f, kRecoilStep = 0.4f;
constexpr float kMuzzle = 23.0f, kMuzzleHeight = 27.0f, kSmokeSpeed = 3.0f;
constexpr int32_t kHalfTurn = 0x8000;
constexpr uint32_t kCollisionKind = 4, kFlightKind = 5;
constexpr uint8_t kFlightDamage = 0x82;
constexpr float kFlightRadius = 10.0f, kFlightBroad = 40.0f;
constexpr int32_t kFlightTaskLevel = 3;
constexpr uint16_t kPlayerLanded = 0x3;

CollisionShape BoxShape(VECTOR at, float a, float b, float c, int32_t turnY) {
    return FieldShape(ShapeBox, at, a, b, c, 0, 0, 0, {0, turnY, 0});
}
CollisionShape Capsule(VECTOR at, float a, float b, ANGLE3 rot) {
    return FieldShape(ShapeCapsule, at, a, b, 0.0f, 0, 0, 0, rot);
}

// The eleven shapes for a character: character 0 gets the plate, the others the plug.
int32_t CannonShapes(CollisionShape* out, bool torvo) {
    int32_t n = 0;
    if (torvo) out[n++] = BoxShape({0.0f, 44.0f, 14.0f}, 7.0f, 7.0f, 0.001f, 0);
    const float wall[8][2] = {{3.802f, 9.178f},   {9.178f, 3.802f},   {9.178f, -3.802f}, {3.802f, -9.178f},
                              {-3.802f, -9.178f}, {-9.178f, -3.802f}, {-9.178f, 3.802f}, {-3.802f, 9.178f}};
    // Eight walls form a ring, 45 degrees (0x2000) apart from a start of 22.5 (0x1000). Wall 1
    // sits at x 9.178, z 3.802, which is 67.5 degrees from the z axis, and its turn of 0x3000 is
    // the same angle, so offsets and turns must change together.
    for (int32_t i = 0; i < 8; ++i)
        out[n++] = BoxShape({wall[i][0], 17.0f, wall[i][1]}, 5.358f, 17.0f, 3.0f, 0x1000 + 0x2000 * i);
    out[n++] = Capsule({0.0f, 27.0f, -20.0f}, 5.8f, 3.0f, {0x4000, 0, 0});
    out[n++] = Capsule({0.0f, 36.0f, -13.0f}, 3.0f, 5.0f, {0, 0, 0x4000});
    // Either variant comes to 11 shapes (plate or plug, 8 walls, 2 capsules), which exactly fills
    // the loader's array.
    if (!torvo) {
        CollisionShape plug{};
        plug.form = ShapeSphere;
        plug.offset = {0.0f, 32.0f, 0.0f};
        plug.a = 7.0f;
        out[n++] = plug;
    }
    return n;
}

void FreeTree(OBJECT* node) {
    if (node == nullptr) return;
    FreeTree(node->child);
    FreeTree(node->sibling);
    GameFree(node);
}

// A deep copy of a model tree from the game heap (every node, children and siblings); null, with
// nothing left allocated, when the heap runs out.
OBJECT* CopyTree(const OBJECT* node) {
    if (node == nullptr) return nullptr;
    auto* copy = static_cast<OBJECT*>(GameMalloc(sizeof(OBJECT)));
    if (copy == nullptr) return nullptr;
    *copy = *node;
    // The links copied from the source are cleared before the recursion; if an allocation then
    // fails, FreeTree walks just the nodes copied so far and never reaches the source tree.
    copy->child = nullptr;
    copy->sibling = nullptr;
    bool ok = true;
    if (node->child != nullptr) ok = (copy->child = CopyTree(node->child)) != nullptr;
    if (ok && node->sibling != nullptr) ok = (copy->sibling = CopyTree(node->sibling)) != nullptr;
    if (!ok) {
        FreeTree(copy);
        return nullptr;
    }
    return copy;
}

// Work: userByte the loaded mask, userWord the counter, user0 the model copy, user1 the parameters.
FKCannonParams* Params(const Task* t) {
    return t != nullptr && t->work != nullptr ? static_cast<FKCannonParams*>(t->work->user1.p) : nullptr;
}
OBJECT* Model(const Task* t) {
    return static_cast<OBJECT*>(t->work->user0.p);
}
// The next three helpers fix the model's layout: the root's child is the barrel, the barrel's
// child the hatch, and the hatch's sibling the recoiling part. Each answers null when its node is
// absent.
OBJECT* Barrel(const Task* t) {
    OBJECT* root = Model(t);
    return root != nullptr ? root->child : nullptr;
}
OBJECT* Hatch(const Task* t) {
    OBJECT* barrel = Barrel(t);
    return barrel != nullptr ? barrel->child : nullptr;
}
OBJECT* Recoil(const Task* t) {
    OBJECT* hatch = Hatch(t);
    return hatch != nullptr ? hatch->sibling : nullptr;
}

bool InBarrel(const TaskWork* cannon, const TaskWork* player) {
    if (player == nullptr) return false;
    const float dx = player->position.x - cannon->position.x, dz = player->position.z - cannon->position.z;
    const float dy = player->position.y - cannon->position.y;
    return dx * dx + dz * dz < kBarrelReachSq && dy > 0.0f && dy < kBarrelTop;
}

void Display(Task* task) {
    if (DrawsSkipped() || Model(task) == nullptr) return;
    const TaskWork* w = task->work;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(Model(task), 1.0f);
    hxPopMatrix1();
}

// Cutting the difference to a signed 16-bit value picks the shorter way round. From 65280 to
// heading 256 it is 512, not -65024, so the angle rises to 65536, and the next call sees 256 left
// and lands on the heading.
void TurnToHeading(TaskWork* w, int32_t heading) {
    const int32_t diff = static_cast<int16_t>(static_cast<uint16_t>(heading - w->angle.y));
    if (std::abs(diff) <= kTurnStep)
        w->angle.y = heading;
    else
        w->angle.y += diff > 0 ? kTurnStep : -kTurnStep;
}

// Looks at the nearest player alone. Within 40 units the collision is registered and, for Torvo,
// the hatch opens by 512 a frame, 40 frames in all; farther away, or with no player, it shuts at
// the same rate. The barrel also comes back down here after a shot.
void IdleStep(Task* task, const FKCannonParams& p) {
    TaskWork* w = task->work;
    OBJECT* hatch = Hatch(task);
    OBJECT* barrel = Barrel(task);
    const int32_t n = GetNearestPlayer(&w->position);
    const TaskWork* player = PlayerTaskWorks[n];
    const bool torvo = GetCurrentCharacter() == kCharacterTorvo;
    float h = 1e30f;
    if (player != nullptr) {
        const float dx = player->position.x - w->position.x, dz = player->position.z - w->position.z;
        h = dx * dx + dz * dz;
    }
    if (InBarrel(w, player)) {
        if (torvo) {
            w->mode = FKCannonLoading;
            w->userByte = 0;
        }
    } else if (h < kHatchReachSq) {
        if (torvo && hatch != nullptr) hatch->ang.x = std::min(hatch->ang.x + kHatchStep, kHatchOpen);
        RegisterCollision(w);
    } else if (hatch != nullptr) {
        hatch->ang.x = std::max(hatch->ang.x - kHatchStep, 0);
    }
    TurnToHeading(w, p.heading);
    if (barrel != nullptr) barrel->ang.x = std::max(barrel->ang.x - kElevationStep, 0);
}

void LoadingStep(Task* task) {
    TaskWork* w = task->work;
    const int32_t players = CountPlayerTasks();
    for (int32_t i = 0; i < players && i < 8; ++i) {
        // Runs each frame until the hatch is shut, so a second player can still drop in. The mask
        // bit keeps a loaded player from being placed again.
        if ((w->userByte & (1u << i)) != 0 || !InBarrel(w, PlayerTaskWorks[i])) continue;
        SetPlayerPosition(i, w->position.x, w->position.y + kBarrelTop, w->position.z);
        ForcePlayerAction(i, kLoadedAction);
        w->userByte = static_cast<uint8_t>(w->userByte | (1u << i));
    }
    if (OBJECT* hatch = Hatch(task)) {
        // The step is a quarter of the distance from the closing base, so the hatch speeds up:
        // from 20480 the steps are 64, 80, 100, and the 20th call passes zero and starts the
        // aiming.
        const int32_t next = hatch->ang.x - (kHatchCloseBase - hatch->ang.x) / 4;
        if (next < 0) {
            hatch->ang.x = 0;
            w->mode = FKCannonAiming;
        } else {
            hatch->ang.x = next;
        }
    } else {
        w->mode = FKCannonAiming;
    }
    RegisterCollision(w);
}

void AimingStep(Task* task, const FKCannonParams& p) {
    OBJECT* barrel = Barrel(task);
    const int32_t now = barrel != nullptr ? barrel->ang.x : 0;
    // Fires when another full step would pass the placed elevation, after setting the barrel
    // exactly to it. For 8192 the barrel climbs 21 steps to 8064, and the 22nd call fires because
    // 8448 is larger.
    if (now + kElevationStep > p.elevation) {
        if (barrel != nullptr) barrel->ang.x = p.elevation;
        PlaySE(kFireSound, nullptr, 0, 0);
        FKCannonFire(task);
    } else if (barrel != nullptr) {
        barrel->ang.x = now + kElevationStep;
    }
    RegisterCollision(task->work);
}

void FiredStep(Task* task) {
    TaskWork* w = task->work;
    // The counter is tested before it is raised, so idle returns on the 62nd call after the shot.
    if (w->userWord > kRecoveryFrames) w->mode = FKCannonIdle;
    OBJECT* recoil = Recoil(task);
    const float z = recoil != nullptr ? recoil->pos.z : 0.0f;
    if (recoil != nullptr) recoil->pos.z = std::max(z - kRecoilStep, 0.0f);
    // The recoil takes about 10 frames to slide home, and until then the collision stays
    // unregistered, so the shapes cannot catch players leaving the barrel.
    if (recoil == nullptr || recoil->pos.z <= 0.0f) RegisterCollision(w);
    ++w->userWord;
}

} // namespace

void FKCannonLoader(Task* task) {
    TaskWork* w = task->work;
    task->exec = FKCannonExec;
    task->destructor = FKCannonDestructor;
    auto* p = static_cast<FKCannonParams*>(GameCalloc(1, sizeof(FKCannonParams)));
    OBJECT* model = p != nullptr ? CopyTree(FKObject(kCannonModel)) : nullptr;
    if (p == nullptr || model == nullptr) {
        // Inert: no parameters or no pose of its own.
        GameFree(p);
        w->mode = 0;
        return;
    }
    // The placed angles and scale double as parameters and must be read before they are
    // overwritten below. The cast brings an angle into 0 to 65535: a heading of -16384 becomes
    // 49152.
    p->elevation = static_cast<uint16_t>(w->angle.x);
    p->heading = static_cast<uint16_t>(w->angle.y);
    p->speed = w->scale.x < 0.0f ? 0.0f : w->scale.x;
    w->user1.p = p;
    w->user0.p = model;
    if (model->child != nullptr) {
        model->child->ang.x = 0;
        if (model->child->child != nullptr) model->child->child->ang.x = 0;
    }
    w->angle = {0, p->heading, 0};
    w->scale = {0.0f, 0.0f, 0.0f};
    CollisionShape shapes[11];
    const int32_t n = CannonShapes(shapes, GetCurrentCharacter() == kCharacterTorvo);
    CreateCollision(task, shapes, n, kCollisionKind);
    task->display = Display;
    w->mode = FKCannonIdle;
}

void FKCannonExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    const FKCannonParams* p = Params(task);
    if (p == nullptr) return;
    Display(task);
    switch (task->work->mode) {
    case FKCannonIdle:
        IdleStep(task, *p);
        break;
    case FKCannonLoading:
        LoadingStep(task);
        break;
    case FKCannonAiming:
        AimingStep(task, *p);
        break;
    case FKCannonFired:
        FiredStep(task);
        break;
    default:
        break;
    }
}

void FKCannonDestructor(Task* task) {
    FreeTree(Model(task));
    task->work->user0.p = nullptr;
    GameFree(task->work->user1.p);
    task->work->user1.p = nullptr;
}

void FKCannonFire(Task* task) {
    TaskWork* w = task->work;
    const FKCannonParams* p = Params(task);
    w->mode = FKCannonFired;
    w->userWord = 0;
    if (p == nullptr) return;
    const int32_t a = w->angle.y + kHalfTurn;
    // A unit vector pointing opposite to the heading: heading 0 with elevation 8192 (45 degrees)
    // gives (0, 0.707, -0.707). The smoke then starts about 43.3 above the cannon's position and
    // 16.3 towards negative z.
    const VECTOR d{hxCos(p->elevation) * hxSin(a), hxSin(p->elevation), hxCos(p->elevation) * hxCos(a)};
    for (int32_t i = 0; i < 8; ++i) {
        // The mask is left as it is after the shot; the idle step empties it when the next loading
        // starts.
        if ((w->userByte & (1u << i)) == 0) continue;
        DashPlayer(i, p->speed, &d);
        CreateTask(kTaskFlagTaskWork, kFlightTaskLevel, FKCannonFlightExec);
    }
    SpriteEffectParams smoke = SmokeDefaults;
    smoke.position = {w->position.x + kMuzzle * d.x, w->position.y + kMuzzleHeight + kMuzzle * d.y,
                      w->position.z + kMuzzle * d.z};
    smoke.velocity = {kSmokeSpeed * d.x, kSmokeSpeed * d.y, kSmokeSpeed * d.z};
    CreateSmokeAdditiveEx(&smoke);
    if (OBJECT* recoil = Recoil(task)) recoil->pos.z = kRecoil;
}

void FKCannonFlightExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        CollisionShape s = FieldShape(ShapeSphere, {}, kFlightRadius, 0.0f, 0.0f, 0, kFlightDamage, 0);
        if (CreateCollision(task, &s, 1, kFlightKind) != 0 && w->collision != nullptr)
            SetCollisionRadius(w->collision, kFlightBroad);
        w->mode = kTaskRunning;
    }
    PlaySETimed(kFlightSound, w, 1, 0, 2);
    const TaskWork* player = PlayerTaskWorks[0];
    // Landing is tested before the position is copied, so the frame that sees either landed bit
    // ends the task without registering the sphere again.
    if (player == nullptr || (player->flags & kPlayerLanded) != 0) {
        DestroyTask(task);
        return;
    }
    w->position = player->position;
    RegisterCollision(w);
}

const FKCannonParams* FKCannonParamsOf(const Task* cannon) {
    return Params(cannon);
}

int32_t FKCannonLoaded(const Task* cannon) {
    return cannon != nullptr ? cannon->work->userByte : 0;
}

int32_t FKCannonBarrel(const Task* cannon) {
    const OBJECT* b = cannon != nullptr && Params(cannon) != nullptr ? Barrel(cannon) : nullptr;
    return b != nullptr ? b->ang.x : 0;
}

int32_t FKCannonHatch(const Task* cannon) {
    const OBJECT* h = cannon != nullptr && Params(cannon) != nullptr ? Hatch(cannon) : nullptr;
    return h != nullptr ? h->ang.x : 0;
}
