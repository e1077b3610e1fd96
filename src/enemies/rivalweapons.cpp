// The rival robots' missiles, destruction blast, defeat camera, small effects and mode helpers.
#include "angleutil.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/landcollision.h"
#include "collision/landprobe.h"
#include "collision/shadow.h"
#include "content/rivalrobotart.h"
#include "enemies/enemy.h"
#include "enemies/rivalrobot.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/specialdraw.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr int32_t kSecondCopyLevel = 5;
constexpr uint32_t kMissileKind = 3, kBlastKind = 3;
constexpr uint16_t kAttackKind = 1;
// These three tables are indexed by the copy. The second copy's missile lives longer but turns and
// accelerates half as hard. Angles run 65536 to the full turn, so 910 is about 5 degrees a frame
// and 455 about 2.5.
constexpr int32_t kMissileLife[2] = {210, 500};
constexpr int32_t kMissileTurn[2] = {910, 455};
constexpr float kMissileThrust[2] = {-0.4f, -0.2f};
constexpr int32_t kBlinkFrom = 24, kBlinkAlways = 5;
constexpr float kMissileNoGround = -9999.0f;
constexpr float kLevelBand = 0.1f, kLevelDamp = 0.7f, kClimb = 0.03f, kSink = 0.02f;
constexpr float kRiseTop = 2.0f, kFallTop = -1.5f;
constexpr float kMissileTop = 1.0f;
constexpr float kMissileProbe = 2.0f;
constexpr float kExplosionSize = 0.5f;
constexpr float kMissileShadow = 1.0f;
constexpr int32_t kFlightSound = 154, kExplodeSound = 158, kSparkSound = 156, kRaySound = 26,
                  kGrowSound = 138;
constexpr float kNoFloor = -1000000.0f;
constexpr float kListRadius = 2.0f;
constexpr int32_t kSparkFrames = 60;
constexpr float kSparkSpread = 5.0f;
constexpr float kDustTop = 30.0f, kDustBase = 21.0f, kDustLift = 1.5f;
constexpr float kDustBehind = 10.0f, kDustRing = 7.0f;
constexpr float kHalfSphereRadius = 63.0f;
constexpr float kLateBias = 1000.0f;
// The lead is half the sweep, so the orbit runs from 50 degrees before the start angle to about 50
// after it. The tilt is 30 degrees.
constexpr int32_t kCameraSweep = 18204, kCameraLead = 9102, kCameraTilt = 5461;
constexpr float kCameraMargin = 50.0f;
constexpr int32_t kRandomHalf = 16383;

const CollisionShape kMissileShape = {0,    ShapeSphere, 0x70, 0xEA, 0x800400, {0.0f, 0.0f, 0.0f},
                                      2.5f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
// The radius is zero here because UpdateBlastSphere writes the sphere's current radius into the
// task's shape as it grows.
const CollisionShape kBlastShape = {0,    ShapeSphere, 0x01, 0xEF, 0x400,    {0.0f, 0.0f, 0.0f},
                                    0.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

// One missile's record on the game heap, held in user0 and freed by RivalMissileDestructor.
struct MissileWork {
    VECTOR velocity;
    int32_t life;
    // Makes sure one missile lowers the live count at most once.
    int32_t destructorRan;
    int32_t blink;
    float groundHeight;
    // Compared by address only, to recognise the robot that fired; it is not read through.
    const CollisionInfo* launcher;
    int32_t copy;
};

struct BlastParams {
    // Read again each frame, so a moving point carries the blast along. Unless bit 0 asks for a
    // copy, the vector must outlive the blast.
    const VECTOR* position;
    uint32_t flags; // bit 0 copy the position, bit 1 move and register the collision
    int32_t rayStart, rayEnd;
    // Ages in frames. Rays are emitted strictly between rayStart and rayEnd, their strength
    // following half a sine wave with this peak.
    float rayAmplitude;
    int32_t rayLength;
    int32_t growthStart, growthEnd;
    int32_t fadeStart, fadeEnd;
    // The radius reached at growthEnd, not a limit: the sphere still coasts outward after it.
    float maxRadius;
};
constexpr uint32_t kBlastCopyPosition = 1, kBlastCollision = 2;

struct BlastWork {
    int32_t age;
    VECTOR ownPosition;
    int32_t rayPhaseStep;
    int32_t rayPhase;
    float rayIntensity;
    float radius;
    // Growth per frame; it is kept after growthEnd so that the sphere slows down instead of
    // stopping dead.
    float radiusSpeed;
    float alpha;
    BlastParams params;
};

struct BlastCamera {
    VECTOR centre;
    int32_t done;
    int32_t count;
    int32_t angle;
    int32_t step;
    float radius;
};
// There is one camera state. The running blast writes its radius here every frame and
// BlastCameraFunc reads it, so the camera backs away as the sphere grows.
BlastCamera g_camera = {};

// The puffs keep a pointer to their record and read its rates for as long as they live, so the records
// are the module's own: each emission writes its position, velocity and size into them.
SpriteEffectParams g_damageSmoke = {0.5f, 0.03f, 0.19f, 0.05f, 0.025f, {}, {}, 1.0f, 0.28f, 0.28f, 0.35f};
SpriteEffectParams g_missileSmoke = {0.7f, 0.03f, 0.19f, 0.05f, 0.025f, {}, {}, 1.0f, 0.56f, 0.56f, 0.7f};
SpriteEffectParams g_jetDust = {0.0f, 0.03f, 0.19f, 0.05f, 0.025f, {}, {}, 0.3f, 0.8f, 0.8f, 1.0f};

const uint32_t kRayColours[2] = {0xFFFFFFFFu, 0x00FFFFFFu};

// Scales a draw of 0 to 32767 to the range from 0 up to, but not including, 1.
float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}
int32_t Angle(float y, float x) {
    return hxRadiansToAngle(std::atan2(y, x));
}
int32_t CurrentCopy() {
    return GetGameState().level == kSecondCopyLevel ? 1 : 0;
}

MissileWork* Missile(const Task* task) {
    // The exec pointer is what identifies a missile, so any other task gives null instead of
    // having its user0 misread. A missile whose destructor has run also gives null.
    if (task == nullptr || task->work == nullptr || task->exec != RivalMissileExec) return nullptr;
    return static_cast<MissileWork*>(task->work->user0.p);
}

void RivalMissileDisplay(Task* task);

void ExplodeRivalMissile(Task* task, float size) {
    CreateExplosionSprite(&task->work->position, size);
    DestroyTask(task);
    PlaySEFollow(kExplodeSound, nullptr, 0, 0, 120, task->work);
}

// 1 when the missile ended.
int32_t RivalMissileCheckHit(Task* task) {
    TaskWork* w = task->work;
    MissileWork* m = Missile(task);
    const EnemyWork* ew = GetEnemyWork(task);
    Task* marker = ew != nullptr ? ew->lockOnMarker : nullptr;
    // A negative count is the defeat signal. It is tested first, so a missile explodes on its next
    // run whatever else it has touched.
    if (RivalLiveMissiles < 0) {
        ReleaseLockOnMarker(task);
        ExplodeRivalMissile(task, kExplosionSize);
        return 1;
    }
    // Damage counts only while a lock-on marker is attached. Without one the missile goes on to
    // the tests below.
    if ((w->flags & CollisionWorkDamaged) && marker != nullptr) {
        ReleaseLockOnMarker(task);
        ExplodeRivalMissile(task, kExplosionSize);
        return 1;
    }
    VECTOR push{};
    // Only walls on the four horizontal sides count, and only when closer than 2 units. With no
    // floor asked for, the probe can stop at the first wall it finds.
    if (ProbeLandSides(&w->position, kMissileProbe, nullptr, &push)) {
        ExplodeRivalMissile(task, kExplosionSize);
        return 1;
    }
    const CollisionInfo* c = w->collision;
    // These hits stem from an earlier frame's registration, since RivalMissileExec registers the
    // collision only after this check.
    if (c != nullptr && (c->flags & CollisionHitNow)) {
        for (const CollisionHit& h : c->hits) {
            if (h.partnerShape == kCollisionFreeEntry || h.partner == nullptr) continue;
            const CollisionInfo* partner = h.partner->collision;
            // The missile starts at the robot's own gun, so without this test touching its
            // launcher could set it off at once.
            if (partner == nullptr || partner == m->launcher) continue;
            // Any partner that is not an attack sets the missile off. An attack does so only when
            // its owner is linked to this missile's own marker, so shots locked on to something
            // else pass through.
            if (partner->kind != kAttackKind || (marker != nullptr && partner->owner != nullptr &&
                                                 GetObjectLinkPtr(partner->owner) == marker)) {
                ExplodeRivalMissile(task, kExplosionSize);
                return 1;
            }
        }
    }
    if (m->life <= 0) {
        ExplodeRivalMissile(task, kExplosionSize);
        return 1;
    }
    return 0;
}

// Steers the vertical speed toward the player's position plus height. A missile at y 10 with the
// player at 0 and height 12 has d = 2 and gains 0.03 a frame; above the target it loses 0.02.
// Within 0.1 of the level the speed is cut to 0.7 of itself each frame, which damps the swing.
// Without a player the target is height 0.
void RivalMissileFollowHeight(Task* task) {
    const TaskWork* w = task->work;
    MissileWork* m = Missile(task);
    float d = -w->position.y;
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        d += p->position.y;
        if (PlayerWorks[0] != nullptr) d += PlayerWorks[0]->params.height;
    }
    float& vy = m->velocity.y;
    if (std::fabs(d) <= kLevelBand)
        vy *= kLevelDamp;
    else
        vy += d > 0.0f ? kClimb : -kSink;
    vy = vy < kFallTop ? kFallTop : vy > kRiseTop ? kRiseTop : vy;
}

void EmitRivalMissileSmoke(Task* task) {
    const TaskWork* w = task->work;
    // Thrust is along local -x, so +x is the tail. The turned vector serves twice: as the puff's
    // offset from the missile and as its velocity.
    VECTOR back{2.0f, 0.0f, 0.0f};
    hxPushCurrentMatrix();
    // Starting from the unit matrix leaves a pure rotation, so the result is a world direction
    // free of whatever the current matrix held.
    hxUnitMatrix(nullptr);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    hxTransformVector(nullptr, &back, &back);
    hxPopMatrix1();
    SpriteEffectParams& p = g_missileSmoke;
    p.position = VECTOR{w->position.x + back.x, w->position.y + back.y, w->position.z + back.z};
    p.velocity = back;
    CreateSmokeAdditiveEx(&p);
}

void RivalMissileDestructor(Task* task) {
    MissileWork* m = static_cast<MissileWork*>(task->work->user0.p);
    if (m == nullptr) return;
    if (m->destructorRan == 0) {
        m->destructorRan = 1;
        // The test keeps the defeat's -1 intact. If missiles exploding after the defeat lowered or
        // reset it, the signal would change for those still flying.
        if (RivalLiveMissiles > 0) --RivalLiveMissiles;
    }
    task->work->user0.p = nullptr;
    GameFree(m);
}

void RivalMissileDisplay(Task* task) {
    TaskWork* w = task->work;
    MissileWork* m = Missile(task);
    // The shadow call comes before the skip test because it also supplies the ground height, which
    // is thus refreshed on frames that are not drawn.
    m->groundHeight = DrawShadow(w, kMissileShadow);
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    if (m->blink) {
        SetMaterialARGB(0.0f, 1.0f, 1.0f, 0.0f);
        DrawObject(GetRivalRobotArt()->missile);
        ResetMaterialColor();
    } else {
        DrawObject(GetRivalRobotArt()->missile);
    }
    hxPopMatrix1();
}

// Blast --------------------------------------------------------------------------------------------------

BlastWork* Blast(const Task* task) {
    // Unlike Missile, this does not check the exec, so pass blast tasks only. It is null once
    // FreeBlastWork has run.
    return static_cast<BlastWork*>(task->work->user0.p);
}

void DrawBlastSphere(Task* task) {
    const BlastWork* b = Blast(task);
    if (b == nullptr || DrawsSkipped()) return;
    const VECTOR& at = *b->params.position;
    SetCommonTexList();
    // Each of the eight textures shows for two frames, so the cycle takes 16: ages 16 and 17 are
    // back at texture 0.
    SetTexture((b->age / 2) % 8);
    // Alpha goes into the colour channels too, so the sphere darkens as it turns transparent.
    SetMaterialARGB(b->alpha, b->alpha, b->alpha, b->alpha);
    // The model's radius is 63, so a blast radius of 60 draws at a scale of about 0.95.
    const float s = b->radius / kHalfSphereRadius;
    const bool biased = CurrentCopy() == 0;
    // The bias is shared draw state. It is saved here and put back after both halves, or later
    // draws would be sorted with the blast's value.
    const float bias = GetDrawState().sortBias;
    if (biased) GetDrawState().sortBias = kLateBias;
    // The model is half a sphere; the second pass mirrors it in y to close the other half.
    for (const float flip : {1.0f, -1.0f}) {
        hxPushCurrentMatrix();
        hxTranslateCurrentV(&at);
        hxScale(nullptr, s, s * flip, s);
        LateDrawObject(GetRivalRobotArt()->blastHalfSphere, kLatePlain);
        hxPopMatrix1();
    }
    if (biased) GetDrawState().sortBias = bias;
    ResetMaterialColor();
}

void EmitBlastLightRay(BlastWork* b) {
    // The phase moves on here alone, so this must run before EmitBlastSparkle, which reads the
    // same phase. Over 480 frames the step is 68 and the last phase is 479 * 68 = 32572, just
    // short of the half turn, so the sine stays positive throughout.
    b->rayPhase += b->rayPhaseStep;
    b->rayIntensity = hxSin(b->rayPhase) * b->params.rayAmplitude;
    if (b->rayIntensity <= 0.0f) return;
    LightRayDesc d{};
    d.life = 20;
    d.widthX = 0.3f;
    d.widthY = 2.0f;
    d.colours = kRayColours;
    d.length = static_cast<float>(b->params.rayLength);
    d.swayLimit = static_cast<int32_t>(b->rayIntensity);
    d.growth = 1.3f;
    CreateLightRay(b->params.position, &d);
}

void EmitBlastSparkle(const BlastWork* b) {
    // With the sine between 0 and 1, k runs from 0.1 to 1.1. The spread then goes from 6.5 to 21.5
    // and the sprite size from 0.045 to 0.495, both largest halfway through the rays.
    const float k = hxSin(b->rayPhase) + 0.1f;
    const float spread = 15.0f * k + 5.0f;
    const VECTOR& p = *b->params.position;
    // The braces fix the order of the draws as x, y, z. They come from the shared game generator,
    // so adding or reordering draws changes the random numbers that follow.
    const VECTOR at{p.x + (RandomUnit() * 2.0f - 1.0f) * spread, p.y + (RandomUnit() * 2.0f - 1.0f) * spread,
                    p.z + (RandomUnit() * 2.0f - 1.0f) * spread};
    CreateExplosionSprite(&at, 0.45f * k);
    if (host::rand() > kRandomHalf) PlaySE3D(kRaySound, nullptr, 1, -16, p.x, p.y, p.z);
}

void EmitBlastSurfaceSprite(const BlastWork* b) {
    VECTOR v{0.0f, 0.0f, 1.0f};
    hxPushCurrentMatrix();
    hxUnitMatrix(nullptr);
    // Doubling a draw covers the full 65536 turn. The unit vector, turned about both axes and
    // scaled by the radius, lands on the sphere's surface.
    hxRotateX(nullptr, host::rand() * 2);
    hxRotateY(nullptr, host::rand() * 2);
    hxTransformVector(nullptr, &v, &v);
    hxPopMatrix1();
    const VECTOR& p = *b->params.position;
    const VECTOR at{p.x + v.x * b->radius, p.y + v.y * b->radius, p.z + v.z * b->radius};
    CreateExplosionSprite(&at, 0.5f);
}

void UpdateBlastSphere(Task* task, BlastWork* b) {
    const BlastParams& p = b->params;
    if (b->age < p.growthStart) return;
    // The age grows by one per run, so this equality holds once and the sound starts once.
    if (b->age == p.growthStart) PlaySE(kGrowSound, nullptr, 1, 0);
    if (b->age < p.growthEnd) {
        // With growth from 100 to 200 and a maximum of 60 the speed is 0.6, and the radius reaches
        // 60 at age 199. An empty growth span skips this branch, so it cannot divide by zero.
        b->radiusSpeed = p.maxRadius / static_cast<float>(p.growthEnd - p.growthStart);
        b->radius += b->radiusSpeed;
    } else {
        b->radius += b->radiusSpeed;
        // The shrinking steps add up to 0.6 / 0.05 = 12, so a blast grown to 60 settles near 72.
        b->radiusSpeed *= 0.95f;
    }
    if (CollisionShape* s = GetCollisionShape(task->work, 0)) s->a = b->radius;
    if (b->age > p.fadeStart) {
        b->radius *= 0.995f;
        // With the fade from 480 to 510, age 495 gives 0.5 and age 509, the last one drawn, 1/30.
        // The radius shrinks by half a percent a frame meanwhile.
        b->alpha =
            1.0f - static_cast<float>(b->age - p.fadeStart) / static_cast<float>(p.fadeEnd - p.fadeStart);
        if (b->alpha < 0.0f) b->alpha = 0.0f;
    } else if (b->age % 4 == 0) {
        EmitBlastSurfaceSprite(b);
    }
}

void FreeBlastWork(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

// Returns 0 when the task or its work could not be had.
int32_t CreateDestructionBlast(const BlastParams* params) {
    Task* task = CreateTask(kTaskFlagTaskWork, 4, DestructionBlastExec);
    if (task == nullptr) return 0;
    auto* b = static_cast<BlastWork*>(GameMalloc(sizeof(BlastWork)));
    // The destructor is not set until the end, so on failure the record has to be freed by hand
    // before the task.
    if (b == nullptr || CreateCollision(task, &kBlastShape, 1, kBlastKind) == 0) {
        GameFree(b);
        FreeTask(task);
        return 0;
    }
    *b = BlastWork{};
    b->params = *params;
    b->alpha = 1.0f;
    // Spreads half a turn over the ray span, 0x8000 / 480 = 68, so the rays swell and die away
    // once. The test avoids a division by zero; an empty span emits no rays.
    if (params->rayEnd > params->rayStart) b->rayPhaseStep = 0x8000 / (params->rayEnd - params->rayStart);
    if (params->flags & kBlastCopyPosition) {
        b->ownPosition = *params->position;
        // The copied parameters still point at the caller's vector, so the pointer is moved to the
        // record's own copy.
        b->params.position = &b->ownPosition;
    }
    task->work->user0.p = b;
    task->work->position = *b->params.position;
    task->display = DrawBlastSphere;
    task->destructor = FreeBlastWork;
    return 1;
}

void BlastCameraFunc(CameraParam*) {
    BlastCamera& c = g_camera;
    if (c.done >= c.count) return; // the camera stays where it is
    ++c.done;
    c.angle += c.step;
    VECTOR v{1.0f, 0.0f, 0.0f};
    hxPushCurrentMatrix();
    hxUnitMatrix(nullptr);
    // The x axis is tilted 30 degrees first and then swung about Y, so the camera keeps one
    // elevation all along its arc.
    hxRotateY(nullptr, c.angle);
    hxRotateZ(nullptr, kCameraTilt);
    hxTransformVector(nullptr, &v, &v);
    hxPopMatrix1();
    // Read afresh each frame: a radius of 0 gives a distance of 50, a radius of 60 gives 110.
    const float d = c.radius + kCameraMargin;
    CamWork.target = c.centre;
    CamWork.position = VECTOR{c.centre.x + v.x * d, c.centre.y + v.y * d, c.centre.z + v.z * d};
}

void RivalSparksExec(Task* task) {
    TaskWork* w = task->work;
    const auto* point = static_cast<const VECTOR*>(w->user0.p);
    // The sparks last 60 runs and the task ends itself on the 61st.
    if (++w->userWord > kSparkFrames || point == nullptr) {
        DestroyTask(task);
        return;
    }
    // About half of the drawn frames produce a spark, which makes them flicker irregularly.
    if (DrawsSkipped() || host::rand() <= kRandomHalf) return;
    const VECTOR at{point->x + (RandomUnit() * 2.0f - 1.0f) * kSparkSpread,
                    point->y + (RandomUnit() * 2.0f - 1.0f) * kSparkSpread,
                    point->z + (RandomUnit() * 2.0f - 1.0f) * kSparkSpread};
    CreateImpactSprite(&at, 1.0f);
}

} // namespace

// Must not be called once the count is -1: the increment would bring it back to 0, and missiles
// still flying would no longer see the defeat.
int32_t CreateRivalMissile(const VECTOR* muzzle, const VECTOR* direction, const CollisionInfo* launcher) {
    Task* task = CreateTask(kTaskFlagTaskWork, 3, RivalMissileExec);
    if (task == nullptr) return 0;
    if (InitEnemyWork(task) == nullptr) return 0; // the task is gone
    auto* m = static_cast<MissileWork*>(GameMalloc(sizeof(MissileWork)));
    if (m == nullptr || CreateCollision(task, &kMissileShape, 1, kMissileKind) == 0) {
        GameFree(m);
        FreeTask(task);
        return 0;
    }
    TaskWork* w = task->work;
    *m = MissileWork{};
    m->copy = CurrentCopy();
    m->life = kMissileLife[m->copy];
    m->groundHeight = kMissileNoGround;
    m->launcher = launcher;
    w->user0.p = m;
    task->destructor = RivalMissileDestructor;
    w->position = *muzzle;
    w->angle.y = (-Angle(direction->z, direction->x)) & 0xFFFF;
    // Counted only after every step that can fail, with the destructor already set, so each
    // increment has its matching decrement.
    ++RivalLiveMissiles;
    return w->angle.y;
}

void RivalMissileExec(Task* task) {
    TaskWork* w = task->work;
    MissileWork* m = Missile(task);
    if (m == nullptr) return;
    --m->life;
    if (RivalMissileCheckHit(task)) return; // the missile is gone with this frame
    const int32_t copy = m->copy;
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        // Local -x is forward, so the angle is taken from the player to the missile. With the
        // missile at x 10 and the player at x 0 the heading is 0, which flies toward -x.
        const int32_t wanted = -Angle(w->position.z - p->position.z, w->position.x - p->position.x);
        int32_t d = DiffAngle(w->angle.y, wanted);
        // Limits the homing so that the missile can be dodged by turning inside it: a heading 5000
        // off takes 6 frames to correct for the first copy and 11 for the second.
        d = d < -kMissileTurn[copy] ? -kMissileTurn[copy] : d > kMissileTurn[copy] ? kMissileTurn[copy] : d;
        w->angle.y = (w->angle.y + d) & 0xFFFF;
    }
    RivalMissileFollowHeight(task);
    AddForwardVelocity(&m->velocity, w->angle.y, -kMissileThrust[copy]);
    // Comes after both the climb and the thrust, so they share one top speed. Flying straight and
    // level from rest, the first copy goes 0.4, 0.8, then 1.2 cut to 1.
    ClampVectorLength(&m->velocity, kMissileTop);
    const float horizontal = std::sqrt(m->velocity.x * m->velocity.x + m->velocity.z * m->velocity.z);
    w->angle.x = Angle(horizontal, m->velocity.y) & 0xFFFF;
    w->position.x += m->velocity.x, w->position.y += m->velocity.y, w->position.z += m->velocity.z;
    if (m->life < kBlinkAlways) m->blink = 1;
    if (m->life < kBlinkFrom) m->blink = (m->life / 2) % 2;
    EmitRivalMissileSmoke(task);
    // Registered after the move, so the collision is tested where the missile now is; the next
    // run's check reads the outcome.
    RegisterCollision(w);
    PlaySEFollowTimed(kFlightSound, task, 1, 0, 4, w);
    RivalMissileDisplay(task);
}

int32_t GetRivalMissileLife(const Task* task) {
    const MissileWork* m = Missile(task);
    return m != nullptr ? m->life : -1;
}
int32_t GetRivalMissileBlink(const Task* task) {
    const MissileWork* m = Missile(task);
    return m != nullptr ? m->blink : -1;
}

int32_t StartRivalDestructionBlast(Task* robot) {
    RivalRobotWork* r = GetRivalRobotWork(robot);
    if (r == nullptr) return 0;
    // Rays until 480, growth from 100 to 200, fade from 480 to 510, radius 60. Neither flag is
    // set, so the blast follows the robot's body point and registers no collision. The robot's
    // record must therefore stay allocated until the blast ends at age 510.
    const BlastParams p{&r->bodyPoint, 0, 0, 480, 100.0f, 91, 100, 200, 480, 510, 60.0f};
    return CreateDestructionBlast(&p);
}

void DestructionBlastExec(Task* task) {
    BlastWork* b = Blast(task);
    const BlastParams& p = b->params;
    ++b->age;
    // Both the rays and the fade must be over, whichever is longer. Leaving here skips the radius
    // update, so the camera keeps the last one.
    if (b->age >= p.rayEnd && b->age >= p.fadeEnd) {
        DestroyTask(task);
        return;
    }
    if (p.rayStart < b->age && b->age < p.rayEnd) {
        EmitBlastLightRay(b);
        if (b->age % 3 == 0) EmitBlastSparkle(b);
    }
    if (p.flags & kBlastCollision) {
        task->work->position = *p.position;
        RegisterCollision(task->work);
    }
    UpdateBlastSphere(task, b);
    DrawBlastSphere(task);
    SetBlastCameraRadius(b->radius);
}

void StartBlastCamera(const VECTOR* point, int32_t startAngle, int32_t frames) {
    // Clears the radius as well, so the camera starts 50 from the point until a blast reports its
    // size.
    g_camera = BlastCamera{};
    g_camera.centre = *point;
    g_camera.count = frames;
    g_camera.angle = startAngle - kCameraLead;
    // Whole-number division loses a little of the sweep: 480 frames give a step of 37 and 17760 in
    // all, about 97.5 degrees. With no frames the camera function returns at once.
    g_camera.step = frames > 0 ? kCameraSweep / frames : 0;
    CameraSetFunc(BlastCameraFunc, 0, 2);
}

void SetBlastCameraRadius(float radius) {
    g_camera.radius = radius;
}

void EmitJetDust(const TaskWork* robot, float floor) {
    const float h = robot->position.y - floor;
    // Dust needs a floor less than 30 below. The -1000000 that ProbeLandSides gives for no floor
    // makes the height huge and is rejected here too.
    if (!(h > 0.0f && h < kDustTop)) return;
    // Strongest near the floor: at height 1 this is 5 and the scale 1.0; at 21 it is 0 and the
    // scale 0.5. Above 21 it turns negative, which shrinks the puff further, to 0.3 at 29.
    const float f = (kDustBase - h) * 0.25f;
    const int32_t a = host::rand() * 2;
    SpriteEffectParams& p = g_jetDust;
    p.scale = f * 0.1f + 0.5f;
    p.position = VECTOR{robot->position.x - kDustBehind * hxCos(robot->angle.y) + kDustRing * hxCos(a),
                        floor + kDustLift,
                        robot->position.z - kDustBehind * hxSin(robot->angle.y) + kDustRing * hxSin(a)};
    p.velocity = VECTOR{f * (RandomUnit() - 0.5f), 0.0f, f * (RandomUnit() - 0.5f)};
    CreateSmokeAdditiveEx(&p);
}

void EmitRivalDamageSmoke(Task* robot) {
    const RivalRobotWork* r = GetRivalRobotWork(robot);
    if (r == nullptr) return;
    for (const VECTOR* at : {&r->damagePointA, &r->damagePointB}) {
        SpriteEffectParams& p = g_damageSmoke;
        // Only the position changes between puffs; the rest of the record keeps its initial
        // values.
        p.position = *at;
        CreateSmokeEx(&p);
    }
}

void CreateRivalSparks(const VECTOR* point) {
    Task* task = CreateTask(kTaskFlagTaskWork, 4, RivalSparksExec);
    if (task == nullptr) return;
    // The pointer is kept, not the value, so the sparks follow a moving point. The vector must
    // stay valid for the 60 frames they run.
    task->work->user0.p = const_cast<VECTOR*>(point);
    task->work->position = *point;
    PlaySE3D(kSparkSound, nullptr, 1, 0, point->x, point->y, point->z);
}

float TurnTowardsPointXZ(const VECTOR* point, Task* robot, int32_t step) {
    TaskWork* w = robot->work;
    const float dx = w->position.x - point->x, dz = w->position.z - point->z;
    // Exactly on the point both differences are 0 and the wanted heading is 0, so the robot then
    // turns toward heading 0.
    const int32_t wanted = -Angle(dz, dx);
    int32_t d = DiffAngle(w->angle.y, wanted);
    d = d < -step ? -step : d > step ? step : d;
    w->angle.y = (w->angle.y + d) & 0xFFFF;
    const float distanceSq = dx * dx + dz * dz;
    if (RivalRobotWork* r = GetRivalRobotWork(robot)) r->targetDistance = distanceSq;
    return distanceSq;
}

void AddForwardVelocity(VECTOR* velocity, int32_t heading, float speed) {
    // (-speed, 0, 0) turned about Y by the heading.
    velocity->x += -speed * hxCos(heading);
    velocity->z += speed * hxSin(heading);
}

int32_t IsPlayerWithinXZ(const TaskWork* work, float distanceSq) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || work == nullptr) return 0;
    const float dx = work->position.x - p->position.x, dz = work->position.z - p->position.z;
    // Compares squares to avoid a root, so pass 2500 for 50 units. A player exactly at the limit
    // counts as outside.
    return dx * dx + dz * dz < distanceSq ? 1 : 0;
}

void ClampVectorLength(VECTOR* v, float length) {
    const float l = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
    // The zero test matters only for a negative length, where a zero vector would otherwise be
    // divided by 0.
    if (l <= length || l == 0.0f) return;
    const float k = length / l;
    v->x *= k, v->y *= k, v->z *= k;
}

int32_t ProbeLandSides(const VECTOR* point, float radius, float* floor, VECTOR* push) {
    // Refills the shared land list around the point, so a list gathered earlier by the caller is
    // lost.
    MakeLandCollisionList(point->x, point->y, point->z, kListRadius);
    float best = kNoFloor;
    int32_t wall = 0;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if (e.object == nullptr) continue;
        LandSixQuery q{};
        q.point = *point;
        if (ProbeLandObject6Dir(&q, e.object) == 0) continue;
        if (q.side[2].hit && q.side[2].coordinate > best) best = q.side[2].coordinate;
        // The first wall found is kept, even if a later object has a nearer one. The floor, by
        // contrast, is the highest over all objects.
        if (wall == 0) {
            // -x, +x, -z, +z: the push leads away from the wall.
            struct Side {
                int32_t index;
                bool xAxis;
                float sign;
            };
            // The order decides in corners: a wall on an x side wins over one on a z side of the
            // same object. With radius 2 and a wall 1.5 away on the -x side, the push is +0.5 in
            // x.
            for (const Side s :
                 {Side{0, true, 1.0f}, Side{1, true, -1.0f}, Side{4, false, 1.0f}, Side{5, false, -1.0f}}) {
                const LandProbeHit& h = q.side[s.index];
                if (h.hit == 0) continue;
                const float d = std::fabs(h.coordinate - (s.xAxis ? point->x : point->z));
                if (d >= radius) continue;
                // Without a wall the push is left untouched, so callers should clear it first.
                if (push != nullptr) {
                    *push = VECTOR{};
                    (s.xAxis ? push->x : push->z) = (radius - d) * s.sign;
                }
                wall = 1;
                break;
            }
            // Stops early only when no floor is wanted; otherwise the remaining objects may still
            // hold a higher one.
            if (wall && floor == nullptr) break;
        }
    }
    if (floor != nullptr) *floor = best;
    return wall;
}
