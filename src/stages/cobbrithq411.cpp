#include "stages/cobbrithq411.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/countdowndisplay.h"
#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/cobbrith.h"
#include "enemies/enemy.h"
#include "enemies/rivalrobot.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/smallanimals.h"
#include "objects/specialdraw.h"
#include "objects/spriteeffects.h"
#include "pad.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "stages/cobbrith.h"
#include "stages/levelstate.h"
#include "task.h"

#include <cmath>
#include <new>

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kAngleUnits = 65536.0f;
constexpr int32_t kPodTurn = 0x2000, kQuarter = 0x4000;
constexpr VECTOR kPodBase{0.0f, 20.0f, 22.5f};
constexpr float kPodTipReach = 46.5f;
constexpr float kHatchFull = 24.0f, kHatchOut = 23.0f, kHatchRate = 0.06f;
constexpr float kRecoilKick = -2.5f, kRecoilDamp = 0.85f, kRecoilReturn = 0.5f;
constexpr int32_t kPodInterval = 10;

constexpr int32_t kTurretMaxSpeed = 1092, kTurretSettle = 90, kTurretStill = 18;
constexpr float kTurretGain = 0.001f, kTurretDamp = 0.98f;
constexpr int32_t kBobStep = 546;
constexpr float kBobHeight = 15.0f;

constexpr float kArenaReachSq = 40000.0f;
constexpr float kOrbitHeight = 30.0f, kOrbitDistance = 80.0f;
constexpr int32_t kOrbitFrames = 240, kOrbitRow = 52, kTitleDelay = 120, kFightMusic = 11;
constexpr float kTitleY = 240.0f;

constexpr int32_t kDefeatWait = 150, kDefeatOrbit = 480, kDefeatEnd = 200;
constexpr float kCentreRaise = 35.0f, kOrbitRaise = 45.0f, kRayLength = 120.0f;
constexpr int32_t kRayFrom = 60, kRayTo = 360;

constexpr int32_t kHitSound = 155, kBlastSound = 25, kWreckSound = 329, kClearSound = 1428;
constexpr int32_t kLaunchSound = 153, kFlightSound = 154, kEndSound = 158;
constexpr int32_t kMissileLife = 480, kBoostFrames = 9;
constexpr float kLaunchSpeed = 2.5f, kBoostDrag = 0.93f, kHomingPush = 0.1f, kMissileTop = 1.2f;
constexpr int32_t kSpinTop = 1456, kMaxTurn = 218;
constexpr float kSpinRate = 0.06f, kClimbTop = 0.7f, kClimbRate = 0.001f;

constexpr uint16_t kTargetFlags = kTaskFlagTaskWork;
constexpr uint32_t kBodyKind = 3, kTargetKind = 2, kMissileKind = 3, kShotKind = 1;
constexpr uint16_t kHitFlag = 0x4;
constexpr uint8_t kDamageLevelMask = 0x0C;

const CollisionShape kBodyShapes[2] = {
    {0, ShapeSphere, 0x70, 0xEF, 0x400, {0.0f, 20.0f, 0.0f}, 35.0f, 0.0f, 0.0f, 0.0f, {}},
    {0, ShapeSphere, 0x70, 0xEF, 0x400, {0.0f, -10.0f, 0.0f}, 35.0f, 0.0f, 0.0f, 0.0f, {}}};
const CollisionShape kTargetShape[1] = {
    {0, ShapeSphere, 0x70, 0xE8, 0x800400, {0.0f, 0.0f, 0.0f}, 8.0f, 0.0f, 0.0f, 0.0f, {}}};
const CollisionShape kMissileShape[1] = {
    {0, ShapeSphere, 0x70, 0xEA, 0x800400, {0.0f, 0.0f, 0.0f}, 5.0f, 0.0f, 0.65f, 0.0f, {}}};

int32_t ToAngle(float radians) {
    return static_cast<int32_t>(radians * kAngleUnits / kTwoPi);
}

float Random() {
    return StageRandomUnit();
}

void SetDefence(Task* target, int32_t level) {
    if (target == nullptr || target->work == nullptr) return;
    if (CollisionShape* s = GetCollisionShape(target->work, 0))
        s->damage = static_cast<uint8_t>((s->damage & ~kDamageLevelMask) | (level << 2));
}

// A point of the robot's frame turned by the angle about Y, then moved to the position.
VECTOR InFrame(const VECTOR& position, int32_t angle, const VECTOR& p) {
    const float c = hxCos(angle), s = hxSin(angle);
    return {position.x + p.x * c + p.z * s, position.y + p.y, position.z - p.x * s + p.z * c};
}

// The missile's record (fourth work of the Part; here in its TaskWork user0).
struct MissileWork {
    const VECTOR* podPosition;
    const VECTOR* podDirection;
    VECTOR velocity;
    int32_t spin;
    int32_t life;
    int32_t ended;
    int32_t blink;
    float ground;
    float boost;
};

MissileWork* Missile(const Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<MissileWork*>(task->work->user0.p)
                                                    : nullptr;
}

int32_t HeadingAngle(float x, float z) {
    return -ToAngle(std::atan2(z, x));
}

void EndMissile(Task* task) {
    CreateExplosionSprite(&task->work->position, 0.5f);
    DestroyTask(task);
    // The end sound stays where the missile ended: freeing the missile detaches it.
    PlaySEFollow(kEndSound, nullptr, 0, 0, 120, task->work);
}

// True when the missile ended this frame.
bool MissileCheck(Task* task) {
    MissileWork* m = Missile(task);
    TaskWork* w = task->work;
    if (CobbrithState.liveMissiles >= 0) {
        EnemyWork* e = GetEnemyWork(task);
        if ((w->flags & kHitFlag) != 0 && e != nullptr && e->lockOnMarker != nullptr) {
            ReleaseLockOnMarker(task);
            EndMissile(task);
            return true;
        }
        const CollisionInfo* c = w->collision;
        if (c != nullptr && (c->flags & CollisionHitNow) != 0 && c->lastPartner != nullptr &&
            c->lastPartner->kind == 0) {
            EndMissile(task);
            return true;
        }
        if (m->life > 0) return false;
    }
    EndMissile(task);
    return true;
}

void Spin(Task* task) {
    MissileWork* m = Missile(task);
    m->spin += static_cast<int32_t>(static_cast<float>(kSpinTop - m->spin) * kSpinRate);
    task->work->angle.z += m->spin;
}

void MissileDisplay(Task* task) {
    TaskWork* w = task->work;
    MissileWork* m = Missile(task);
    const CobbrithArt& art = GetCobbrithArt();
    if (m == nullptr) return;
    m->ground = DrawShadow(w, 1.0f);
    if (DrawsSkipped()) return;
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != -kQuarter) hxRotateY(nullptr, w->angle.y + kQuarter);
    hxRotateX(nullptr, w->angle.x);
    hxRotateZ(nullptr, w->angle.z);
    if (m->blink != 0) {
        SaveControlFlags();
        hxSetControlFlags(20);
        SaveMaterialAttr();
        SetMaterialARGB(0.0f, 1.0f, 1.0f, 1.0f);
        EnableMaterialAttr(~0x200000u, 0x2000000u);
        DrawMotion(art.q411Missile, art.q411MissileMotion, 0.0f);
        RestoreMaterialAttr();
        RestoreControlFlags();
    } else {
        DrawMotion(art.q411Missile, art.q411MissileMotion, 0.0f);
    }
    hxPopMatrix1();
}

void MissileTrail(const Task* task) {
    const TaskWork* w = task->work;
    SpriteEffectParams p{};
    p.scale = 0.7f;
    p.growth = 0.03f;
    p.frameSpeed = 0.19f;
    p.drag = 0.05f;
    p.lift = 0.025f;
    // (0, 0, -2) turned by the Y angle + a quarter and the X angle.
    const int32_t y = w->angle.y + kQuarter;
    const float back = -2.0f;
    const float cx = hxCos(w->angle.x), sx = hxSin(w->angle.x);
    const float lz = back * cx, ly = -back * sx;
    p.position = {w->position.x + lz * hxSin(y), w->position.y + ly, w->position.z + lz * hxCos(y)};
    p.alpha = 0.7f;
    p.red = 1.0f;
    p.green = 0.56f;
    p.blue = 0.56f;
    CreateSmokeAdditiveEx(&p);
}

void MissileHoming(Task* task) {
    TaskWork* w = task->work;
    MissileWork* m = Missile(task);
    --m->life;
    if (MissileCheck(task)) return;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p != nullptr) {
        const int32_t want = HeadingAngle(p->position.x - w->position.x, p->position.z - w->position.z);
        const int32_t d = DiffAngle(w->angle.y, want);
        w->angle.y += d > kMaxTurn ? kMaxTurn : d < -kMaxTurn ? -kMaxTurn : d;
        const PlayerWork* pw = GetPlayerWork(0);
        const float dy = p->position.y + (pw != nullptr ? pw->params.centreHeight : 0.0f) - w->position.y;
        if (std::fabs(dy) < 0.1f)
            m->velocity.y *= 0.7f;
        else
            m->velocity.y += (dy - m->velocity.y) * kClimbRate;
        m->velocity.y = m->velocity.y > kClimbTop    ? kClimbTop
                        : m->velocity.y < -kClimbTop ? -kClimbTop
                                                     : m->velocity.y;
    }
    m->velocity.x += kHomingPush * hxCos(w->angle.y);
    m->velocity.z -= kHomingPush * hxSin(w->angle.y);
    ClampVectorLength(&m->velocity, kMissileTop);
    const float flat = std::sqrt(m->velocity.x * m->velocity.x + m->velocity.z * m->velocity.z);
    w->angle.x = -ToAngle(std::atan2(m->velocity.y, flat));
    w->position.x += m->velocity.x;
    w->position.y += m->velocity.y;
    w->position.z += m->velocity.z;
    Spin(task);
    PlaySEFollowTimed(kFlightSound, w, 1, 0, 4, w);
    if (m->life < 5)
        m->blink = 1;
    else if (m->life < 24)
        m->blink = (m->life >> 1) & 1;
    MissileTrail(task);
    RegisterCollision(w);
    MissileDisplay(task);
}

void MissileBoost(Task* task) {
    TaskWork* w = task->work;
    MissileWork* m = Missile(task);
    m->boost += 0.5f;
    if (m->boost >= static_cast<float>(kBoostFrames)) task->exec = MissileHoming;
    w->position.x += m->velocity.x;
    w->position.y += m->velocity.y;
    w->position.z += m->velocity.z;
    m->velocity.x *= kBoostDrag;
    m->velocity.z *= kBoostDrag;
    Spin(task);
    PlaySEFollowTimed(kFlightSound, w, 1, 0, 4, w);
    RegisterCollision(w);
    MissileDisplay(task);
}

void MissileInHatch(Task* task) {
    TaskWork* w = task->work;
    MissileWork* m = Missile(task);
    w->position = *m->podPosition;
    w->angle.y = HeadingAngle(m->podDirection->x, m->podDirection->z);
    MissileDisplay(task);
}

void MissileDestructor(Task* task) {
    MissileWork* m = Missile(task);
    if (m == nullptr) return;
    if (m->ended == 0) {
        m->ended = 1;
        if (CobbrithState.liveMissiles > 0) --CobbrithState.liveMissiles;
    }
    GameFree(m);
    task->work->user0.p = nullptr;
}

// The wreck: user1 and value hold the spins (x and z), scale the velocity, userWord the frames left.
void WreckExec(Task* task) {
    TaskWork* w = task->work;
    w->position.x += w->scale.x;
    w->position.y += w->scale.y;
    w->position.z += w->scale.z;
    w->scale.y -= 0.1f;
    w->angle.x += w->user1.i;
    w->angle.z += static_cast<int32_t>(w->value);
    if (--w->userWord <= 0) DestroyTask(task);
}

void WreckDisplay(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithArt& art = GetCobbrithArt();
    if (DrawsSkipped()) return;
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, -w->angle.y - kQuarter);
    hxRotateX(nullptr, w->angle.x);
    hxRotateZ(nullptr, w->angle.z);
    hxTranslate(nullptr, 0.0f, -kOrbitRaise, 0.0f);
    DrawObjectClip(art.q411Turret, 1.0f);
    hxPopMatrix1();
}

// The defeat's orbit camera.
struct OrbitCamera {
    const VECTOR* point;
    int32_t frames, counter, angle, step;
};
OrbitCamera g_orbit = {};

void OrbitCameraFunc(CameraParam*) {
    OrbitCamera& o = g_orbit;
    if (o.point == nullptr) return;
    if (++o.counter > o.frames && o.step > 0) --o.step;
    o.angle += o.step;
    // (100, 0, 0) turned by Z 3640 and by the angle about Y.
    const float x = 100.0f * hxCos(3640), y = 100.0f * hxSin(3640);
    const float c = hxCos(o.angle), s = hxSin(o.angle);
    CamWork.position = {o.point->x + x * c, o.point->y + y, o.point->z - x * s};
    CamWork.target = *o.point;
}

void BobNodeCallback(OBJECT* node) {
    const Q411Block* b = GetQ411Block(CobbrithState.q411Task);
    if (b == nullptr || node == nullptr) return;
    const CobbrithArt& art = GetCobbrithArt();
    for (int32_t i = 0; i < 6; ++i)
        if (art.q411BobNodes[i] == node) hxTranslate(nullptr, 0.0f, -b->bobs[i].offset, 0.0f);
}

void Aim(Task* task, Q411Block* b) {
    const TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p != nullptr) {
        const VECTOR v = PlayerMotionWorks[0] != nullptr ? PlayerMotionWorks[0]->speed : VECTOR{};
        b->aimPoint = {p->position.x + b->aimLead * v.x, p->position.y, p->position.z + b->aimLead * v.z};
        b->aimAngle = ToAngle(std::atan2(w->position.z - b->aimPoint.z, w->position.x - b->aimPoint.x));
    }
    for (int32_t k = 0; k < kQ411Pods; ++k) {
        Q411PodTargetWork& pod = b->pods[k];
        const int32_t a = b->partAngles[1] + k * kPodTurn;
        pod.base = InFrame(w->position, a, kPodBase);
        pod.tip = InFrame(w->position, a, {0.0f, kPodBase.y, kPodTipReach + pod.recoil});
    }
}

bool OnGround(const TaskWork* p) {
    return p != nullptr && (p->flags & 0x3) != 0;
}

void ChangeMode(Task* task, Q411Block* b, int32_t mode) {
    b->previousMode = task->work->mode;
    b->requestedMode = mode;
}

using ModeRoutine = void (*)(Task*);
constexpr ModeRoutine kModes[3] = {Q411ModeIntro, Q411ModeFight, Q411ModeDefeat};

void RunMode(Task* task) {
    const int32_t mode = task->work->mode;
    if (mode >= 0 && mode < 3) kModes[mode](task);
}

// The Part's sub-mode, a signed byte of its own (the task's subMode byte as int8).
int32_t SubMode(const TaskWork* w) {
    return static_cast<int8_t>(w->subMode);
}
void SetSubMode(TaskWork* w, int32_t n) {
    w->subMode = static_cast<uint8_t>(static_cast<int8_t>(n));
}

void WaitForPlayer(Task* task) {
    if (PlayerTaskWorks[0] == nullptr) return;
    task->exec = Q411Main;
}

bool PodHit(const Q411PodTargetWork& pod) {
    Task* target = pod.target;
    if (target == nullptr || target->work == nullptr) return false;
    const TaskWork* t = target->work;
    const EnemyWork* e = GetEnemyWork(target);
    if ((t->flags & kHitFlag) == 0 || e == nullptr || e->lockOnMarker == nullptr) return false;
    const CollisionInfo* c = t->collision;
    if (c == nullptr || c->lastPartner == nullptr || c->lastPartner->kind != kShotKind) return false;
    return GetObjectLinkPtr(c->lastPartner->owner) == e->lockOnMarker;
}

} // namespace

Q411Block* GetQ411Block(const Task* task) {
    return task != nullptr && task->work != nullptr && task->exec != nullptr &&
                   (task->destructor == Q411Destructor)
               ? static_cast<Q411Block*>(task->work->user0.p)
               : nullptr;
}

void Q411Exec(Task* task) {
    StopTimer();
    Q411Init(task);
    if (task->work->user0.p == nullptr) return;
    task->exec = WaitForPlayer;
    task->display = Q411Display;
    task->destructor = Q411Destructor;
}

void Q411Init(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, kBodyShapes, 2, kBodyKind);
    SetCollisionRadius(w->collision, 100.0f);
    void* memory = GameMalloc(sizeof(Q411Block));
    if (memory == nullptr) {
        DestroyTask(task);
        return;
    }
    auto* b = new (memory) Q411Block{};
    w->user0.p = b;
    w->mode = Q411Intro;
    w->subMode = 0;
    for (Q411Bob& bob : b->bobs) {
        bob.phase = static_cast<int32_t>(Random() * kAngleUnits);
        bob.offset = -kBobHeight * std::fabs(hxSin(bob.phase));
    }
    for (Q411PodTargetWork& pod : b->pods) {
        pod = Q411PodTargetWork{};
        pod.target = CreateTask(kTargetFlags, 3, nullptr);
        if (pod.target == nullptr) continue;
        CreateCollision(pod.target, kTargetShape, 1, kTargetKind);
        SetCollisionRadius(pod.target->work->collision, 200.0f);
        if (InitEnemyWork(pod.target) == nullptr) {
            pod.target = nullptr;
            continue;
        }
        SetDefence(pod.target, 2);
    }
}

void Q411Main(Task* task) {
    TaskWork* w = task->work;
    Q411Block* b = GetQ411Block(task);
    if (b == nullptr) return;
    ++b->frameCounter;
    Aim(task, b);
    RunMode(task);
    if (task->exec == FreeTask) return;
    if (b->requestedMode != w->mode) {
        if (SubMode(w) != kQ411SubLast) {
            SetSubMode(w, kQ411SubLast);
            RunMode(task);
        }
        w->mode = static_cast<uint8_t>(b->requestedMode);
        SetSubMode(w, kQ411SubFirst);
    }
    if (b->counter != nullptr && IsTaskLive(b->counter) != 0) GetBossGauge().value = b->hitPoints;
    RegisterCollision(w);
    Q411Display(task);
}

void Q411ModeIntro(Task* task) {
    TaskWork* w = task->work;
    Q411Block* b = GetQ411Block(task);
    switch (SubMode(w)) {
    case kQ411IntroStart:
        b->hitPoints = kQ411HitPoints;
        b->frameCounter = 0;
        b->flags = 0;
        b->aimLead = 1.0f;
        CobbrithState.liveMissiles = 0;
        for (Q411PodTargetWork& pod : b->pods) {
            pod.state = PodIdle;
            SetDefence(pod.target, 2);
        }
        SetSubMode(w, kQ411IntroWaitPlayer);
        return;
    case kQ411IntroWaitPlayer: {
        const TaskWork* p = PlayerTaskWorks[0];
        if (p == nullptr) return;
        const float dx = p->position.x - kQ411ArenaCentre.x, dz = p->position.z - kQ411ArenaCentre.z;
        if (dx * dx + dz * dz > kArenaReachSq || p->position.y < kQ411ArenaLow ||
            p->position.y > kQ411ArenaHigh || !OnGround(p))
            return;
        CameraAllowFree(0);
        StopTimer();
        DisableControl();
        CameraSetOrbit(w, kOrbitHeight, kOrbitDistance, kOrbitFrames);
        CameraSetMode(kOrbitRow, 0);
        CreateBitmapText("Q411q", -1.0f, kTitleY, kTitleDelay);
        SetBGM(kFightMusic);
        SetSubMode(w, kQ411IntroOrbit);
        return;
    }
    case kQ411IntroOrbit:
        if (CameraOrbitDone() == 0) return;
        SetSubMode(w, kQ411SubLast);
        [[fallthrough]];
    default:
        StartTimer();
        EnableControl();
        b->counter = CreateCountdownDisplay(0, 0, static_cast<int32_t>(b->hitPoints));
        CameraRestore();
        if (w->mode != Q411Fight && b->requestedMode != Q411Fight) ChangeMode(task, b, Q411Fight);
        return;
    }
}

void Q411ModeFight(Task* task) {
    Q411Block* b = GetQ411Block(task);
    if (SubMode(task->work) == -1) return; // the fight has nothing to leave
    const int32_t d = DiffAngle(b->turretAngle, b->aimAngle);
    int32_t speed = static_cast<int32_t>(
        static_cast<float>(static_cast<int32_t>(static_cast<float>(d) * kTurretGain) + b->turretSpeed) *
        kTurretDamp);
    speed = speed > kTurretMaxSpeed ? kTurretMaxSpeed : speed < -kTurretMaxSpeed ? -kTurretMaxSpeed : speed;
    b->turretSpeed = speed;
    b->turretAngle = (b->turretAngle + speed) & 0xFFFF;
    if (std::abs(DiffAngle(b->turretAngle, b->aimAngle)) < kTurretSettle &&
        std::abs(b->turretSpeed) < kTurretStill) {
        b->turretSpeed = 0;
        b->turretAngle = b->aimAngle;
    }
    for (Q411Bob& bob : b->bobs) {
        bob.phase += kBobStep;
        bob.offset = -kBobHeight * std::fabs(hxSin(bob.phase));
    }
    Q411UpdatePods(task);
}

void Q411UpdatePods(Task* task) {
    TaskWork* w = task->work;
    Q411Block* b = GetQ411Block(task);
    const TaskWork* p = PlayerTaskWorks[0];
    int32_t destroyed = 0;
    for (int32_t k = 0; k < kQ411Pods; ++k) {
        Q411PodTargetWork& pod = b->pods[k];
        Task* target = pod.target;
        if (target != nullptr && target->work != nullptr) {
            target->work->position = pod.tip;
            if (pod.state != PodDestroyed && PodHit(pod)) {
                ReleaseLockOnMarker(target);
                if (pod.missile != nullptr) {
                    DestroyTask(pod.missile);
                    pod.missile = nullptr;
                }
                b->hitPoints -= kQ411PodDamage;
                PlaySE3D(kHitSound, nullptr, 0, 0, w->position.x, w->position.y, w->position.z);
                SetDefence(target, 3);
                CreateExplosionSprite(&pod.tip, 1.0f);
                pod.recoil = pod.recoilSpeed = 0.0f;
                pod.state = PodDestroyed;
            }
            if (p != nullptr) {
                const float ox = pod.tip.x - pod.base.x, oz = pod.tip.z - pod.base.z;
                const float tx = w->position.x - p->position.x, tz = w->position.z - p->position.z;
                if (ox * tx + oz * tz >= 0.0f)
                    ReleaseLockOnMarkerHit(target); // nothing happens when no marker is on it
                else
                    RegisterCollision(target->work);
            }
        }
        switch (pod.state) {
        case PodIdle:
            if ((k == 0 || b->frameCounter % (kPodInterval * k) == 0) &&
                CobbrithState.liveMissiles <= kQ411MaxMissiles - 1)
                pod.state = PodArming;
            break;
        case PodArming:
            // Pods armed on the same frame would each add a missile past the eighth: the count is
            // checked again when the missile is made.
            if (pod.missile != nullptr || CobbrithState.liveMissiles > kQ411MaxMissiles - 1) {
                pod.state = PodIdle;
                break;
            }
            pod.hatch = 0.0f;
            pod.missile = CreateQ411Missile(&pod.missilePosition, &pod.outward);
            pod.state = PodPushing;
            [[fallthrough]];
        case PodPushing: {
            pod.hatch += (kHatchFull - pod.hatch) * kHatchRate;
            if (pod.hatch >= kHatchOut) {
                pod.state = PodLaunching;
                break;
            }
            const float dx = pod.base.x - w->position.x, dz = pod.base.z - w->position.z;
            const float len = std::sqrt(dx * dx + dz * dz);
            if (len > 0.0f) pod.outward = {dx / len, 0.0f, dz / len};
            pod.missilePosition = {pod.base.x + pod.outward.x * pod.hatch, pod.base.y,
                                   pod.base.z + pod.outward.z * pod.hatch};
            break;
        }
        case PodLaunching:
            if (pod.missile != nullptr) LaunchQ411Missile(pod.missile);
            pod.recoilSpeed = kRecoilKick;
            pod.state = PodRecoil;
            pod.missile = nullptr;
            break;
        case PodRecoil:
            pod.recoil += pod.recoilSpeed;
            pod.recoilSpeed *= kRecoilDamp;
            pod.recoil += kRecoilReturn;
            if (pod.recoil >= 0.0f) {
                pod.recoil = pod.recoilSpeed = 0.0f;
                pod.state = PodIdle;
            }
            break;
        default:
            ++destroyed;
            break;
        }
    }
    if (destroyed == kQ411Pods) {
        b->hitPoints = 0.0f;
        if (w->mode != Q411Defeat) ChangeMode(task, b, Q411Defeat);
    }
}

void Q411ModeDefeat(Task* task) {
    TaskWork* w = task->work;
    Q411Block* b = GetQ411Block(task);
    int32_t& t = b->explosionTimer;
    switch (SubMode(w)) {
    case kQ411DefeatStart:
        StopTimer();
        CobbrithState.liveMissiles = -1;
        b->explosionCentre = {w->position.x, w->position.y + kCentreRaise, w->position.z};
        t = kDefeatWait;
        SetSubMode(w, kQ411DefeatWait);
        break;
    case kQ411DefeatWait:
        if (t > 0) {
            --t;
            break;
        }
        if (!OnGround(PlayerTaskWorks[0])) break;
        DisableControl();
        {
            static VECTOR orbitPoint;
            orbitPoint = {w->position.x, w->position.y + kOrbitRaise, w->position.z};
            SetOrbitCameraAround(&orbitPoint, 0, kDefeatOrbit);
        }
        t = kDefeatOrbit;
        SetSubMode(w, kQ411DefeatBlasts);
        break;
    case kQ411DefeatBlasts: {
        const int32_t rayEvery = t * 15 / kDefeatOrbit;
        if (t >= kRayFrom && t <= kRayTo && rayEvery != 0 && t % rayEvery == 0)
            CreateQ411LightRay(&b->explosionCentre, kRayLength);
        const int32_t blastEvery = t * 20 / kDefeatOrbit;
        if (blastEvery == 0 || t % blastEvery == 0) {
            const VECTOR at{b->explosionCentre.x + (Random() - 0.5f) * 60.0f,
                            b->explosionCentre.y + (Random() - 0.5f) * 20.0f,
                            b->explosionCentre.z + (Random() - 0.5f) * 60.0f};
            CreateExplosionSprite(&at, 0.8f);
            if (Random() < 0.6f) PlaySE3D(kBlastSound, nullptr, 0, -16, at.x, at.y, at.z);
        }
        if (--t > 0) break;
        CreateQ411Wreck(&w->position, b->turretAngle);
        b->flags |= 1u;
        SpawnAnimalWithFlags(w->position.x, w->position.y + kOrbitRaise, w->position.z,
                             SmallAnimalEntries[3]);
        PlaySE(kWreckSound, nullptr, 0, 0);
        t = kDefeatEnd;
        SetSubMode(w, kQ411DefeatWreck);
        break;
    }
    case kQ411DefeatWreck:
        if (t > 79 && t % 30 == 0) {
            const VECTOR at{b->explosionCentre.x + (Random() - 0.5f) * 45.0f,
                            b->explosionCentre.y + (Random() - 0.5f) * 20.0f,
                            b->explosionCentre.z + (Random() - 0.5f) * 45.0f};
            CreateExplosionSprite(&at, 0.8f);
        }
        if (--t > 0) break;
        EnableControl();
        PlaySE(kClearSound, nullptr, 0, 0);
        BeginStageClear();
        SetSubMode(w, kQ411SubLast);
        break;
    default:
        break;
    }
}

void Q411Display(Task* task) {
    const TaskWork* w = task->work;
    const Q411Block* b = static_cast<const Q411Block*>(w->user0.p);
    CobbrithState.q411Task = task;
    if (DrawsSkipped() || b == nullptr) return;
    const CobbrithArt& art = GetCobbrithArt();
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if ((b->flags & 1u) == 0) {
        hxPushCurrentMatrix();
        if (b->turretAngle != -kQuarter) hxRotateY(nullptr, -b->turretAngle - kQuarter);
        DrawObjectClip(art.q411Turret, 1.0f);
        hxPopMatrix1();
        hxPushCurrentMatrix();
        hxRotateY(nullptr, -b->partAngles[0]);
        DrawObjectClip(art.q411Body, 1.0f);
        hxPopMatrix1();
    }
    hxPushCurrentMatrix();
    hxRotateY(nullptr, -b->partAngles[1]);
    DrawObjectClip(art.q411Ring, 1.0f);
    for (int32_t k = 0; k < kQ411Pods; ++k) {
        hxPushCurrentMatrix();
        hxRotateY(nullptr, k * kPodTurn);
        hxTranslate(nullptr, 0.0f, kPodBase.y, b->pods[k].recoil + kPodBase.z);
        DrawObjectClip(art.q411Pods[b->pods[k].state == PodDestroyed ? 1 : 0], 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
    hxPushCurrentMatrix();
    hxRotateY(nullptr, -b->partAngles[2]);
    hxSetMotionNodeCallback(BobNodeCallback);
    DrawMotionEx(art.q411Lower, art.q411LowerMotion, 0.0f, 0);
    hxSetMotionNodeCallback(nullptr);
    hxPopMatrix1();
    hxPopMatrix1();
}

void Q411Destructor(Task* task) {
    TaskWork* w = task->work;
    if (w == nullptr) return;
    auto* b = static_cast<Q411Block*>(w->user0.p);
    if (b == nullptr) return;
    for (Q411PodTargetWork& pod : b->pods) {
        if (pod.target != nullptr && IsTaskLive(pod.target) != 0) DestroyTask(pod.target);
        if (pod.missile != nullptr && IsTaskLive(pod.missile) != 0) DestroyTask(pod.missile);
    }
    if (CobbrithState.q411Task == task) CobbrithState.q411Task = nullptr;
    b->~Q411Block();
    GameFree(b);
    w->user0.p = nullptr;
}

Task* CreateQ411Missile(const VECTOR* podMissilePosition, const VECTOR* podDirection) {
    Task* task = CreateTask(kTaskFlagTaskWork, 3, MissileInHatch);
    if (task == nullptr) return nullptr;
    void* memory = GameMalloc(sizeof(MissileWork));
    if (memory == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    CreateCollision(task, kMissileShape, 1, kMissileKind);
    auto* m =
        new (memory) MissileWork{podMissilePosition, podDirection, {}, 0, kMissileLife, 0, 0, -9999.0f, 0.0f};
    task->work->user0.p = m;
    task->destructor = MissileDestructor;
    if (InitEnemyWork(task) == nullptr) return nullptr; // it is deleted, and its destructor frees the record
    task->work->position = *podMissilePosition;
    task->work->angle.y = HeadingAngle(podDirection->x, podDirection->z);
    task->work->angle.x = 0;
    ++CobbrithState.liveMissiles;
    task->display = MissileDisplay;
    return task;
}

void LaunchQ411Missile(Task* missile) {
    MissileWork* m = Missile(missile);
    if (m == nullptr) return;
    const int32_t a = missile->work->angle.y;
    m->velocity.x += kLaunchSpeed * hxCos(a);
    m->velocity.z -= kLaunchSpeed * hxSin(a);
    missile->exec = MissileBoost;
    PlaySEFollow(kLaunchSound, nullptr, 0, 0, 120, missile->work);
}

void CreateQ411Wreck(const VECTOR* position, int32_t angle) {
    Task* task = CreateTask(kTaskFlagTaskWork, 3, WreckExec);
    if (task == nullptr) return;
    TaskWork* w = task->work;
    w->position = {position->x, position->y + kOrbitRaise, position->z};
    w->angle = {0, angle, 0};
    w->user1.i = static_cast<int32_t>((Random() * 5.0f - 2.5f) * kAngleUnits / 360.0f);
    w->value = static_cast<uint32_t>(static_cast<int32_t>((Random() * 5.0f - 2.5f) * kAngleUnits / 360.0f));
    CreateExplosionSprite(&w->position, 3.0f);
    const int32_t a = static_cast<int32_t>(Random() * kAngleUnits);
    const int32_t bAngle = static_cast<int32_t>(Random() * kAngleUnits);
    w->scale = {1.2f * hxCos(bAngle), 2.0f, 1.2f * hxSin(a)};
    w->userWord = 240;
    task->display = WreckDisplay;
}

void CreateQ411LightRay(const VECTOR* position, float value) {
    LightRayDesc* desc = GetQ411RayDesc();
    desc->length = value;
    CreateLightRay(position, desc);
}

void SetOrbitCameraAround(const VECTOR* point, int32_t startAngle, int32_t frames) {
    g_orbit.point = point;
    g_orbit.frames = frames > 0 ? frames : 1;
    g_orbit.counter = 0;
    g_orbit.angle = startAngle - 21845;
    g_orbit.step = 43690 / g_orbit.frames;
    CameraSetFunc(OrbitCameraFunc, 0, 2);
}
