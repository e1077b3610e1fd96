// Character 6's homing shots with their trails, the muzzle flash and ring, and the gun sparks.
#include "player/q408shots.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/modules.h"
#include "enemies/enemy.h"
#include "event/event.h"
#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spritepool.h"
#include "orv/DataModule.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/q408weapon.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"
#include "vibration.h"
#include "vy/vy_primitives.h"

#include <cmath>

namespace {

constexpr int32_t kTrailLevel = 2;
constexpr int32_t kMuzzleLevel = 3;
constexpr int32_t kShotLevel = 6;
constexpr int32_t kExplosionLevel = 2;

// The exec raises its count before comparing it, so a shot still runs at 600 and is destroyed on
// call 601.
constexpr int16_t kShotLife = 600;
constexpr float kShotSpeed = 5.0f;
constexpr float kStraightRange = 100.0f;
constexpr float kSitRange = 16.0f;
constexpr float kCloseRange = 5.0f;
// Floor and step of the weight that Home gives to the target's direction. StartShot sets the
// weight to 0, the floor lifts it to 5 at the end of that same frame, and each later frame adds
// 0.5, so the first homing step steers with 5 and the second with 5.5.
constexpr float kSpeedUpFloor = 5.0f;
constexpr float kSpeedUpStep = 0.5f;
constexpr int32_t kShotSound = 836;
constexpr int32_t kBeamShotSound = 837;
constexpr uint32_t kShotKind = 1;
constexpr float kShotSpriteScale = 0.5f;
constexpr int32_t kSpriteAttr = 0x30;

constexpr float kTrailFade = 0.1f;
constexpr float kTrailLength = 2.5f;
constexpr float kTrailWidth = 1.0f;
constexpr float kBeamTrailWidth = 1.25f;
constexpr int32_t kObjMuzzleRing = 4;
constexpr int32_t kObjTrail = 6;

constexpr float kFlashSize = 2.0f;
constexpr float kFlashShrink = 0.5f;
constexpr float kRingStep = 0.5f;
constexpr float kRingEnd = 8.0f;
constexpr float kVentSparkScale = 0.2f;

constexpr int32_t kSparkFrames = 8;
// The sprite advances one picture every four updates.
constexpr float kSparkFrameSpeed = 0.25f;
constexpr float kSparkDrag = 0.06f;
constexpr float kSparkLift = 0.01f;
constexpr float kSparkGrowth = 0.015f;

const CollisionShape kShotShape{0,    ShapeSphere, 0xF0, 0xCF, ShapeDamageable, {0, 0, 0},
                                8.0f, 0,           0,    0,    {0, 0, 0}};

// The shot and muzzle sprites: frame 0 the plain look, frame 1 the beam upgrade's.
SpriteAnimEntry kShotFrames[2] = {{16, 16, 8, 8, 0, 0, 255, 255, 8}, {16, 16, 8, 8, 0, 0, 255, 255, 11}};
SpriteAnimEntry kMuzzleFrames[2] = {{16, 16, 8, 8, 0, 0, 255, 255, 9}, {16, 16, 8, 8, 0, 0, 255, 255, 12}};
SpriteAnimEntry kSparkTable[kSparkFrames] = {
    {32, 32, 16, 16, 0, 0, 255, 255, 0}, {32, 32, 16, 16, 0, 0, 255, 255, 1},
    {32, 32, 16, 16, 0, 0, 255, 255, 2}, {32, 32, 16, 16, 0, 0, 255, 255, 3},
    {32, 32, 16, 16, 0, 0, 255, 255, 4}, {32, 32, 16, 16, 0, 0, 255, 255, 5},
    {32, 32, 16, 16, 0, 0, 255, 255, 6}, {32, 32, 16, 16, 0, 0, 255, 255, 7}};

SpritePool* g_sparkPool = nullptr;

// A random fraction from 0 up to but not including 1, as long as host::rand stays within 0 to
// 32767. Each call draws once from the game generator, so an added or removed call shifts the
// values drawn after it.
float R() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

TEXLIST* BeamList() {
    return GetLinkedTexList("Q408BEAM");
}
TEXLIST* EffectList() {
    return GetLinkedTexList("Q408EFFECT");
}

// Null while the object table is not bound; the displays test for that and skip the model. The
// index is not range-checked, so n has to be a valid slot.
OBJECT* Obj(int32_t n) {
    auto** table = static_cast<OBJECT**>(BoundTables.Q408_OBJECTS);
    return table != nullptr ? table[n] : nullptr;
}

MATERIAL* FirstMaterial() {
    auto** table = static_cast<MATERIAL**>(BoundTables.Q408_MATERIALS);
    return table != nullptr ? table[0] : nullptr;
}

// The result serves both as the index into the two-entry sprite tables and as a yes/no test, so it
// must stay 0 or 1.
int32_t BeamFrame(uint32_t upgrades) {
    return (upgrades & kQ408UpgradeBeam) != 0 ? 1 : 0;
}

void SetColour(float a, float r, float g, float b) {
    const float c[4] = {a, r, g, b};
    SetMaterialColor(c);
}

VECTOR Scaled(const VECTOR& v, float k) {
    return {v.x * k, v.y * k, v.z * k};
}
float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
// A zero vector comes back unchanged, which avoids a division by zero when shot and target
// coincide.
VECTOR Normalised(const VECTOR& v) {
    const float l = Length(v);
    return l > 0.0f ? Scaled(v, 1.0f / l) : v;
}

// Returns a reference into the TaskWork, so assigning to the result stores the new weight there.
float& SpeedUp(TaskWork* w) {
    return w->scale.y;
}
// Null once the shot has been released, so callers have to test it before use.
Task* Target(const TaskWork* w) {
    return static_cast<Task*>(w->user1.p);
}

// Both the exec and the task's display pointer use this routine. It puts the blend modes back to
// the fixed values 8 and 6, not to saved ones.
void ShotDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetColour(0.5f, 0.5f, 0.5f, 0.5f);
    SetBlendMode(0, 10);
    SetBlendMode(1, 10);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    TEXLIST* list = BeamList();
    SetTexList(list);
    const SpriteRecord sprite{{0, 0, 0}, kShotSpriteScale, kShotSpriteScale, 0, list, kShotFrames};
    LateDrawSprite3D(&sprite, BeamFrame(w->value), kSpriteAttr, kLatePlain);
    hxPopMatrix1();
    ResetMaterialColor();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

// Installed only at the end of a successful look-up in StartShot, so a shot that fails before that
// point ends without it.
void ShotDestruct(Task* task) {
    const TaskWork* w = task->work;
    if (w == nullptr) return;
    // Clearing the link makes the marker eligible again in the weapon's target search, so a target
    // that survived can be fired at once more. The comparison with this task keeps a late-ending
    // shot from erasing the link to a newer one. A released shot has no target, gets no record and
    // leaves the marker alone.
    if (LockRecord* rec = GetLockRecord(Target(w)); rec != nullptr && rec->shot == task) rec->shot = nullptr;
    if (w->flags & kLockMarkedHit) {
        if (Task* e = CreateTask(kTaskFlagTaskWork, kExplosionLevel, ShotExplosionExec))
            e->work->position = w->position;
    }
}

// Leaves one short-lived piece at the shot's present position. Only the direction of v matters
// here, not its length. When no task is free the trail simply has a gap.
void CreateTrailSegment(const TaskWork* w, const VECTOR& v) {
    Task* t = CreateTask(kTaskFlagTaskWork, kTrailLevel, Q408ShotTrailExec);
    if (t == nullptr) return;
    t->work->position = w->position;
    // The half turn points the model's x axis against the flight, and the pitch is negated to
    // match. For v = (5, 0, 0) the yaw is 0x8000 and the pitch 0, so the piece stretches back
    // toward -x.
    t->work->angle.y = 0x8000 - ToAngle16(std::atan2(v.z, v.x));
    t->work->angle.z = -ToAngle16(std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)));
    t->work->value = w->value;
}

// Sets the shot up on its first frame; false when it has to go.
bool StartShot(Task* task) {
    TaskWork* w = task->work;
    Task* target = Target(w);
    if (target == nullptr) return false;
    w->scale.x = 1.0f;
    SpeedUp(w) = 0.0f;
    CreateCollision(task, &kShotShape, 1, kShotKind);
    const LockRecord* rec = GetLockRecord(target);
    if (rec == nullptr) return false;
    // A record without a shooter is credited to player 0's TaskWork.
    w->user0.p = rec->shooter != nullptr ? rec->shooter : PlayerTaskWorks[0];
    // These are the upgrade bits the lock record stored when the target was locked, so an upgrade
    // gained between lock and shot does not change this shot's look or sound.
    w->value = rec->upgrades;
    if (!EV_IsPlaying()) PlaySE(BeamFrame(w->value) ? kBeamShotSound : kShotSound, w, 1, 0);
    task->display = ShotDisplay;
    task->destructor = ShotDestruct;
    const VECTOR d{target->work->position.x - w->position.x, target->work->position.y - w->position.y,
                   target->work->position.z - w->position.z};
    const float l = Length(d);
    // Replaces the velocity given at creation. The shot does not move in this frame; the value
    // gives the trail its direction and is the vector Home bends next. Under 5 units d is used as
    // it is, which also covers a distance of 0 without dividing by it.
    VECTOR& v = task->motionWork->speed;
    if (l >= kStraightRange)
        v = Scaled(Normalised(d), kShotSpeed / l);
    else if (l >= kCloseRange)
        v = Scaled(d, kShotSpeed / l);
    else
        v = d;
    w->mode = kShotHoming;
    return true;
}

// One homing step; false when the shot has lost its target.
bool Home(Task* task) {
    TaskWork* w = task->work;
    Task* target = Target(w);
    if (target == nullptr || target->work == nullptr) return false;
    const VECTOR& p = target->work->position;
    const VECTOR d{p.x - w->position.x, p.y - w->position.y, p.z - w->position.z};
    const float l = Length(d);
    VECTOR& v = task->motionWork->speed;
    // Close in, the shot takes over the target's position each frame and so cannot overshoot or
    // circle it. Its velocity is left as it was, and the distance of 0 never reaches the divisions
    // below.
    if (l < kSitRange) {
        w->position = p;
    } else {
        // Far out, the unit vector to the target times the weight is added to the old velocity,
        // and the sum is cut back to length 5. With the target at right angles, a weight of 5
        // turns the shot by 45 degrees and a weight of 10 by about 63.
        if (l < kStraightRange)
            v = d;
        else
            v = {v.x + d.x * (SpeedUp(w) / l), v.y + d.y * (SpeedUp(w) / l), v.z + d.z * (SpeedUp(w) / l)};
        v = Scaled(Normalised(v), kShotSpeed);
        w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
    }
    // The weapon's shot list is emptied by the fire control, so a homing shot has to enter itself
    // again on every step. A shot in its first frame or after release is not listed.
    AppendQ408Shot(task);
    return true;
}

void TrailDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(kCtrlConstantColor);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    const bool beam = BeamFrame(w->value) != 0;
    const float width = beam ? kBeamTrailWidth : kTrailWidth;
    hxScale(nullptr, kTrailLength, width, width);
    const float life = w->scale.x;
    // Red and green fade with the life while blue stays fixed: a plain trail goes from yellow to
    // black, a beam trail from near white to blue.
    SetColour(1.0f, life, life, beam ? 1.0f : 0.0f);
    SetTexList(BeamList());
    if (OBJECT* o = Obj(kObjTrail)) LateDrawObject(o, kLatePlain);
    ResetMaterialColor();
    hxPopMatrix1();
    hxSetControlFlags(saved);
}

void FlashDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetBlendMode(0, 10);
    SetBlendMode(1, 10);
    SetColour(1.0f, 0.0f, 0.0f, -1.0f);
    TEXLIST* list = BeamList();
    SetTexList(list);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    const float size = w->scale.x;
    const SpriteRecord sprite{{0, 0, 0}, size, size, 0, list, kMuzzleFrames};
    LateDrawSprite3D(&sprite, BeamFrame(w->value), kSpriteAttr, kLatePlain);
    hxPopMatrix1();
    ResetMaterialColor();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

void RingDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const uint32_t saved = hxGetControlFlags();
    // The other control flags are kept here, unlike in TrailDisplay, which replaces the whole set.
    // Both put the saved flags back at the end.
    hxSetControlFlags((saved & ~kCtrlAddConstantColor) | kCtrlConstantColor);
    SetBlendMode(0, 10);
    SetBlendMode(1, 10);
    // With the counter at 4, t is 0.5, the colour 1.0 and the scale 1.0. The ring grows and
    // darkens together, down to a colour just above 0.5.
    const float t = w->scale.x / kRingEnd;
    const float c = 1.5f - t;
    SetColour(1.0f, c, c, c);
    SetTexList(BeamList());
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, 2.0f * t, 2.0f * t, 2.0f * t);
    // The whole part of the counter becomes the low 16 bits of the texture word, so the texture
    // advances every second frame through 7 at most. The high 16 bits are kept. The material is
    // shared by all rings, so this has to be set before each draw.
    if (MATERIAL* m = FirstMaterial())
        m->texture =
            (m->texture & 0xFFFF0000u) | (static_cast<uint32_t>(static_cast<int32_t>(w->scale.x)) & 0xFFFF);
    if (OBJECT* o = Obj(kObjMuzzleRing)) LateDrawObject(o, kLatePlain);
    hxPopMatrix1();
    ResetMaterialColor();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    hxSetControlFlags(saved);
}

// Tests the first texture's address as well, since a list can exist while its textures are not
// loaded.
bool EffectsLoaded() {
    const TEXLIST* list = EffectList();
    return list != nullptr && list->nbTexture > 0 && list->textures != nullptr &&
           list->textures[0].texaddr != nullptr;
}

// Moves one spark. The start position of 0 to 4 and the step of 0.25 give it roughly 17 to 32
// moves before it is freed.
void SparkUpdate(SpriteTask* s, SpritePool*) {
    s->frame = static_cast<int16_t>(static_cast<int32_t>(s->framePosition));
    if (s->frame >= kSparkFrames || !EffectsLoaded()) {
        // The frame is put back inside the eight-entry table before the sprite is given up, so
        // that it never indexes past the end.
        s->frame = kSparkFrames - 1;
        FreeSpriteTask(s);
        return;
    }
    s->framePosition += kSparkFrameSpeed;
    s->velocity.x -= s->velocity.x * kSparkDrag;
    // The lift works against the drag: whatever its start, the vertical speed settles toward 0.01
    // / 0.06, about 0.17 upward per frame.
    s->velocity.y += -s->velocity.y * kSparkDrag + kSparkLift;
    s->velocity.z -= s->velocity.z * kSparkDrag;
    s->position = {s->position.x + s->velocity.x, s->position.y + s->velocity.y,
                   s->position.z + s->velocity.z};
    s->scale += kSparkGrowth;
}

} // namespace

// Each phase either ends the shot and returns, or goes on to the shared tail, which leaves a trail
// piece, raises the homing weight, draws and registers the collision. The returns matter, because
// the tail still uses the task's work.
void Q408HomingShotExec(Task* task) {
    TaskWork* w = task->work;
    if (w == nullptr || task->motionWork == nullptr) {
        DestroyTask(task);
        return;
    }
    if (++w->userWord > kShotLife) {
        DestroyTask(task);
        return;
    }
    VECTOR& v = task->motionWork->speed;
    switch (w->mode) {
    case kShotStart:
        if (!StartShot(task)) {
            DestroyTask(task);
            return;
        }
        break;
    case kShotHoming:
        if (!Home(task)) {
            DestroyTask(task);
            return;
        }
        break;
    default:
        if (CheckRangeOut(task)) return;
        w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
        break;
    }
    CreateTrailSegment(w, v);
    // Raised after the phase code, so a step uses the weight left by the frame before.
    SpeedUp(w) = std::fmax(kSpeedUpFloor, SpeedUp(w) + kSpeedUpStep);
    ShotDisplay(task);
    RegisterCollision(w);
}

Task* CreateQ408HomingShot(const VECTOR* position, const VECTOR* velocity, Task* marker) {
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kShotLevel, Q408HomingShotExec);
    if (t == nullptr) return nullptr;
    t->work->position = *position;
    t->motionWork->speed = *velocity;
    t->work->user1.p = marker;
    return t;
}

// Clearing the target as well as changing the phase cuts the tie to the lock record, so the shot's
// end no longer touches it. A null velocity keeps the present course.
void ReleaseQ408HomingShot(Task* shot, const VECTOR* velocity) {
    if (shot == nullptr || shot->work == nullptr) return;
    shot->work->mode = kShotReleased;
    shot->work->user1.p = nullptr;
    if (velocity != nullptr && shot->motionWork != nullptr) shot->motionWork->speed = *velocity;
}

void Q408ShotTrailExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->scale.x = 1.0f;
        w->mode = kTaskRunning;
    }
    // The fade comes before the test, so the first piece drawn has 0.9 of its life and the last
    // about 0.1.
    w->scale.x -= kTrailFade;
    if (w->scale.x <= 0.0f) {
        FreeTask(task);
        return;
    }
    TrailDisplay(task);
}

// The creator has to set scale.x. From 2 the flash is drawn at 1.5, 1.0 and 0.5 and is freed when
// it reaches 0.
void Q408MuzzleFlashExec(Task* task) {
    TaskWork* w = task->work;
    w->scale.x -= kFlashShrink;
    if (w->scale.x <= 0.0f) {
        FreeTask(task);
        return;
    }
    FlashDisplay(task);
}

void Q408MuzzleRingExec(Task* task) {
    TaskWork* w = task->work;
    w->scale.x += kRingStep;
    if (w->scale.x >= kRingEnd) {
        FreeTask(task);
        return;
    }
    RingDisplay(task);
}

// Each effect is optional: a failed task creation drops that one and the rest still appear.
// Without a player the plain flash is used.
void CreateQ408MuzzleEffects(Task* task, PlayerWork* player, Q408WeaponWork* weapon) {
    if (task == nullptr || task->work == nullptr || weapon == nullptr) return;
    const TaskWork* work = task->work;
    const uint32_t upgrades = player != nullptr ? player->upgrades : 0;
    if (Task* f = CreateTask(kTaskFlagTaskWork, kMuzzleLevel, Q408MuzzleFlashExec)) {
        f->work->position = weapon->muzzlePos;
        f->work->value = upgrades;
        f->work->scale.x = kFlashSize;
    }
    const int32_t a = 0x8000 - work->angle.y;
    if (Task* r = CreateTask(kTaskFlagTaskWork, kMuzzleLevel, Q408MuzzleRingExec)) {
        r->work->position = weapon->muzzlePos;
        r->work->angle.y = a;
    }
    const VECTOR out{hxCos(a), 0.0f, hxSin(a)};
    CreateQ408Spark(&weapon->ventPos[0], &out, kVentSparkScale);
    CreateQ408Spark(&weapon->ventPos[1], &out, kVentSparkScale);
    if (work->id == 1 && !EV_IsPlaying()) StartVibration(0, 0);
}

void CreateQ408SparkPool() {
    // Static, so the address handed to CreateSpritePool stays valid after the return. It is filled
    // again on each call to pick up the texture list linked at that time.
    static SpriteTypeDef type{};
    type.texList = EffectList();
    type.frames = kSparkTable;
    type.frameCount = kSparkFrames;
    g_sparkPool = CreateSpritePool(&type, 0);
}

SpriteTask* CreateQ408Spark(const VECTOR* position, const VECTOR* velocity, float scale) {
    // The pool goes with the stage's sprite pools; a pool no longer listed is not used.
    bool listed = false;
    // The stored pointer is only compared with the live pools here, never followed, because its
    // pool may already be gone.
    for (SpritePool* p = GetFirstSpritePool(); p != nullptr && !listed; p = p->next)
        listed = p == g_sparkPool;
    if (!listed) g_sparkPool = nullptr;
    SpriteTask* s = CreateSpriteTask(g_sparkPool, SparkUpdate);
    if (s == nullptr) return nullptr;
    s->position = *position;
    s->velocity = *velocity;
    s->scale = scale;
    s->framePosition = R() * 4.0f;
    // Between 4096 and 8192, which is 22.5 to 45 degrees.
    s->angle = 8192 - static_cast<int32_t>(R() * 4096.0f);
    s->alpha = s->red = s->green = s->blue = 1.0f;
    s->frame = 0;
    return s;
}
