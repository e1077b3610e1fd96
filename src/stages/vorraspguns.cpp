#include "stages/vorraspguns.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/landtable.h"
#include "collision/shadow.h"
#include "content/vorrasp.h"
#include "content/vorrasparms.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/geometry.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/explosions.h"
#include "objects/rocketride.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/vorraspcollapse.h"
#include "stages/vorraspdebris.h"
#include "stages/vorrasplinks.h"
#include "stages/vorraspparts.h"
#include "stages/vorraspshells.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr uint32_t kObjectKind = 4, kEnemyKind = 2;
constexpr int32_t kEffectLevel = 3;
constexpr float kRocketSprite = 2.0f;
constexpr float kOnSegment = 0.01f;

// ---- hanging gun
constexpr CollisionShape kH2Shape{0,      ShapeSphere, 0x77, 0,    0,        {0.0f, 0.0f, 0.0f},
                                  330.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
constexpr float kH2Broad = 129600.0f;
constexpr uint8_t kH2LinkKind = 16;
constexpr float kH2Wake = 1000.0f, kH2ViewRadius = 430.0f;
constexpr VECTOR kH2GuardPoint{755.0f, -339.0f, 5477.0f};
constexpr float kH2GuardRadius = 100.0f;
constexpr int32_t kH2Turn = 0x91;
constexpr float kH2Below = 25.0f;
constexpr int32_t kH2Wait = 15, kH2Cool = 120;
constexpr VECTOR kBarrelEnd{0.0f, 15.0f, 360.0f};
constexpr int32_t kSoundTurn = 167, kSoundFire = 168, kSoundBreak = 169, kSoundVoice = 1493;
const ShellDescriptor kH2Shell{ShellMarker | ShellSmallBlast | ShellHarmless, -0.1f, 6.0f,
                               ShellLandingCallback};
enum : int32_t { kH2Entry = 0, kH2Target = 1, kH2Offset = 2, kH2Velocity = 3 };

// ---- mortar
constexpr CollisionShape kMortarShape{0,     ShapeCapsule, 0x77, 0xE0, ShapeDamageable, {0.0f, 17.5f, 0.0f},
                                      38.0f, 17.5f,        0.0f, 0.0f, {0, 0, 0}};
constexpr float kMortarSpeed = 3.9f, kMortarGravity = 0.27f, kMortarRise = 34.0f;
constexpr int32_t kMortarMaxPitch = 0x4AAA, kMortarTurn = 0x222;
constexpr float kMortarStep = 2.6f, kMortarFollow = 0.4f;
constexpr int32_t kMortarTrackFrames = 100, kMortarReadyFrames = 20;
constexpr int32_t kSoundRise = 171;
ShellDescriptor g_mortarShell{ShellMarker, -kMortarGravity, 0.5f, nullptr};
enum : int32_t { kMortarYaw = 0, kMortarPitch = 1, kMortarVelocity = 2, kMortarOffset = 3 };

// ---- spitters
struct SpitterKind {
    float wake;
    int32_t step;
    float chance; // spits when r >= chance
    float range;
    VECTOR pivot;
    VECTOR nozzle;   // x mirrored
    float landingUp; // over the ground
    float explosionUp, explosionSize;
    bool turned; // the nozzle frame is turned by a half turn more and moved (0, 0, -4)
    int32_t rest;
};
constexpr SpitterKind kS2{300.0f, 0xB6, 0.3f,  300.0f, {0.0f, 13.5f, 0.0f}, {3.3f, 2.12f, 6.6f}, 1.0f,
                          5.0f,   6.0f, false, 0};
constexpr SpitterKind kS1{180.0f, 0xDA, 0.5f, 180.0f, {0.0f, 8.0f, 0.0f}, {3.43f, 2.0f, -7.5f}, 0.0f,
                          4.0f,   5.0f, true, 40};
constexpr CollisionShape kS2Shape{
    0,     ShapeCapsule, 0x77, 0x20,     ShapeDamageable | ShapeOffsetUnturned, {0.0f, 10.0f, 0.0f}, 15.0f,
    10.0f, 0.0f,         0.0f, {0, 0, 0}};
constexpr CollisionShape kS1Shape{
    0,    ShapeSphere, 0x77, 0x20,     ShapeDamageable | ShapeOffsetUnturned, {0.0f, 8.0f, 0.0f}, 16.0f,
    0.0f, 0.0f,        0.0f, {0, 0, 0}};
constexpr int32_t kSoundSpitS2 = 172, kSoundSpitS1 = 171, kSoundSpitterBreak = 179;
constexpr float kSpitterViewRadius = 60.0f;
enum : int32_t { kSpitterAngle = 0, kSpitterVelocity = 1, kSpitterOffset = 2, kSpitterKindWord = 3 };

// ---- blobs
struct Blob {
    VECTOR position;
    VECTOR velocity;
    float life;
    int32_t spin;
    Blob* previous;
    Blob* next;
};
constexpr float kBlobFall = 0.01f;
constexpr int32_t kBlobSpin = 9000;
constexpr float kBlobGone = -50.0f;
constexpr CollisionShape kBlobShape{
    0,    ShapeSphere, 0x77, 0xE2,     ShapeDamageable | ShapeWorldOffset, {0.0f, 0.0f, 0.0f}, 2.0f,
    0.0f, 0.0f,        0.0f, {0, 0, 0}};
constexpr float kBlobFlying = 2.0f, kBlobLanded = 5.0f, kBlobLandedUp = 2.5f;
Blob* g_blobs = nullptr;
Task* g_blobTask = nullptr;

// ---- act change
constexpr int32_t kActAfter = 1;

float Dist(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

TaskWork* NearestPlayerWork(const VECTOR& p) {
    return PlayerTaskWorks[GetNearestPlayer(&p)];
}

int16_t Angle16(float radians) {
    return static_cast<int16_t>(hxRadiansToAngle(radians) & 0xFFFF);
}

int32_t Toward(int32_t angle, int32_t goal, int32_t step) {
    return static_cast<int16_t>(AdjustAngle(angle, goal, step) & 0xFFFF);
}

void Transform(const MATRIX& m, const VECTOR& p, VECTOR* out) {
    hxTransformPoint(&m, &p, out);
}

void DrawNode(const OBJECT* node) {
    if (node == nullptr || node->model == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &node->pos);
    DrawModelClip(node->model, 1.0f);
    hxPopMatrix1();
}

// ---- hanging gun

void H2Frame(Task* task, int32_t yaw, int32_t pitch, MATRIX* m) {
    const TaskWork* w = task->work;
    hxUnitMatrix(m);
    hxTranslate(m, w->position.x, w->position.y, w->position.z);
    hxRotateY(m, w->angle.y);
    hxScale(m, 1.0f, -1.0f, 1.0f);
    hxRotateY(m, yaw - w->angle.y);
    hxRotateX(m, pitch);
    hxTranslate(m, 0.0f, kH2Drop, 0.0f);
}

VECTOR H2Origin(const TaskWork* w) {
    return VECTOR{w->position.x, w->position.y - kH2Drop, w->position.z};
}

void H2Fire(Task* task, LinkEntry* target) {
    TaskWork* w = task->work;
    if (target == nullptr || target->owner == nullptr) return;
    const VECTOR origin = H2Origin(w);
    VECTOR velocity;
    int32_t pitch = 0, yaw = 0;
    SolveShotH2(&origin, &target->owner->position, &velocity, &pitch, &yaw);
    MATRIX m;
    H2Frame(task, w->angle.z, w->angle.x, &m);
    VECTOR muzzle;
    Transform(m, kBarrelEnd, &muzzle);
    PlaySEFollow(kSoundFire, nullptr, 0, 0x60, 120, w);
    LaunchLinkedCannonShell(&muzzle, &target->owner->position, &velocity, target, &kH2Shell);
}

// ---- spitters

const SpitterKind& KindOf(Task* task) {
    return GunWordI(task, kSpitterKindWord) == 1 ? kS1 : kS2;
}

void SpitterFrame(Task* task, const SpitterKind& k, MATRIX* m) {
    const TaskWork* w = task->work;
    hxUnitMatrix(m);
    hxTranslate(m, w->position.x, w->position.y, w->position.z);
    hxRotateY(m, w->angle.y);
    hxTranslateV(m, &k.pivot);
    hxRotateY(m, GunWordI(task, kSpitterAngle));
}

void Spit(Task* task, const SpitterKind& k) {
    TaskWork* w = task->work;
    const float r = StageRandomUnit();
    if (r < k.chance) return;
    const float range = k.range + 10.0f * r;
    MATRIX m;
    SpitterFrame(task, k, &m);
    VECTOR centre, land[2];
    const VECTOR c{0.0f, 0.0f, range};
    Transform(m, c, &centre);
    for (int32_t i = 0; i < 2; ++i) {
        const VECTOR l{i == 0 ? -k.nozzle.x : k.nozzle.x, 0.0f, range};
        Transform(m, l, &land[i]);
    }
    LandSixQuery probe{};
    probe.point = centre;
    if (ProbeLandAround(&probe) == 0) return;
    const LandProbeHit& below = probe.side[2];
    const LandProbeHit& above = probe.side[3];
    float ground;
    if (below.hit != 0 && above.hit != 0)
        ground = std::fabs(below.coordinate - centre.y) <= std::fabs(above.coordinate - centre.y)
                     ? below.coordinate
                     : above.coordinate;
    else if (below.hit != 0)
        ground = below.coordinate;
    else if (above.hit != 0)
        ground = above.coordinate;
    else
        return;
    if (k.turned) {
        hxRotateY(&m, 0x8000);
        hxTranslate(&m, 0.0f, 0.0f, -4.0f);
    }
    for (int32_t i = 0; i < 2; ++i) {
        const VECTOR n{i == 0 ? -k.nozzle.x : k.nozzle.x, k.nozzle.y, k.nozzle.z};
        VECTOR nozzle;
        Transform(m, n, &nozzle);
        land[i].y = ground + k.landingUp;
        AddBurningBlob(&nozzle, &land[i]);
    }
    if (&k == &kS2)
        PlaySE3DTimed(kSoundSpitS2, task, 1, 0x20, 8, w->position.x, w->position.y, w->position.z);
    else
        PlaySE3DInRange(kSoundSpitS1, task, 1, 0, 2, w->position.x, w->position.y, w->position.z, 200.0f);
}

void SpitterBreak(Task* task, const SpitterKind& k) {
    TaskWork* w = task->work;
    const ANGLE3 angles{0, w->angle.y, 0};
    const VECTOR still{0.0f, 0.0f, 0.0f}, fall{0.0f, -0.1f, 0.0f};
    CreateModelDebris(&w->position, &angles, &still, &fall, w->position.y,
                      &GetVorraspArmsArt().spitterDebris);
    CreateExplosion(w->position.x, w->position.y + k.explosionUp, w->position.z, k.explosionSize);
    if (IsInCollapseArea(w->position.x, w->position.y, w->position.z) != 0) {
        PlaySEFollow(kSoundBreak, nullptr, 0, 0x20, 120, w);
    } else {
        SetGunMode(w, kSpitterDestroyed);
        KickHitPlayerUp(w);
        PlaySE3D(kSoundSpitterBreak, nullptr, 0, 0x40, w->position.x, w->position.y, w->position.z);
    }
    DeleteSetObject(task);
}

void LoadSpitter(Task* task, int32_t kind) {
    if (VorraspRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (task->work4 == nullptr) {
        DeleteSetObject(task);
        return;
    }
    CreateCollision(task, kind == 1 ? &kS1Shape : &kS2Shape, 1, kEnemyKind);
    GunWordI(task, kSpitterKindWord) = kind;
    task->exec = CannonSpitterExec;
    task->display = kind == 1 ? DrawCannonS1 : DrawCannonS2;
    task->destructor = EmptyFunction;
    SetGunMode(w, kSpitterIdle);
}

void DrawSpitter(Task* task, const SpitterKind& k, const VorraspGun& gun) {
    TaskWork* w = task->work;
    if (w->mode == kSpitterDestroyed || DrawsSkipped() ||
        IsSphereVisible(&w->position, kSpitterViewRadius) == 0)
        return;
    const int32_t t = GunTimer(w);
    const float last = float(kSpitterOpenFrames - 1);
    SetTexList(GetVorraspArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    switch (w->mode) {
    case kSpitterIdle:
    case kSpitterResting:
        DrawMotionSorted(gun.tree, gun.motion, 0.0f, 1, 0);
        break;
    case kSpitterOpening:
        DrawMotionSorted(gun.tree, gun.motion, std::fmin(float(t), last), 1, 0);
        break;
    case kSpitterClosing:
        DrawMotionSorted(gun.tree, gun.motion, std::fmax(last - float(t), 0.0f), 1, 0);
        break;
    default: {
        DrawNode(gun.tree);
        const OBJECT* turret = gun.tree->child;
        hxPushCurrentMatrix();
        if (k.turned) {
            hxTranslate(nullptr, 0.0f, 8.0f, 0.0f);
            hxRotateY(nullptr, GunWordI(task, kSpitterAngle) + 0x8000);
        } else {
            hxRotateY(nullptr, GunWordI(task, kSpitterAngle));
        }
        DrawNode(turret);
        if (turret != nullptr && turret->child != nullptr) {
            hxTranslate(nullptr, 0.0f, turret->pos.y,
                        GunWordF(task, kSpitterOffset) + (k.turned ? -4.0f : 4.0f));
            DrawNode(turret->child);
        }
        hxPopMatrix1();
        break;
    }
    }
    hxPopMatrix1();
}

// ---- blobs

void BlobDestroy(Task* task) {
    if (g_blobTask != task) return;
    for (Blob* b = g_blobs; b != nullptr;) {
        Blob* next = b->next;
        GameFree(b);
        b = next;
    }
    g_blobs = nullptr;
    g_blobTask = nullptr;
}

float NearerPlayerSq(const VECTOR& p) {
    float best = -1.0f;
    for (int32_t n = 0; n < 2; ++n) {
        const TaskWork* w = PlayerTaskWorks[n];
        if (w == nullptr) continue;
        const float dx = w->position.x - p.x, dy = w->position.y - p.y, dz = w->position.z - p.z;
        const float d = dx * dx + dy * dy + dz * dz;
        if (best < 0.0f || d < best) best = d;
    }
    return best < 0.0f ? 0.0f : best;
}

void PlaceBlobSphere(TaskWork* w, int32_t n, const Blob* b) {
    CollisionShape* s = GetCollisionShape(w, n);
    if (s == nullptr || b == nullptr) return;
    const bool landed = b->life <= 0.0f;
    s->offset = {b->position.x, b->position.y + (landed ? kBlobLandedUp : 0.0f), b->position.z};
    s->a = landed ? kBlobLanded : kBlobFlying;
}

void DrawBurningBlobs(Task*) {
    if (DrawsSkipped() || GetPendingLogicSteps() != 0) return;
    SpriteRecord* fire = GetVorraspArmsArt().fire;
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    for (const Blob* b = g_blobs; b != nullptr; b = b->next) {
        if (b->life <= 0.0f) continue;
        fire->sx = 1.5f;
        fire->sy = 1.05f;
        fire->ang = b->spin;
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &b->position);
        DrawSprite3D(fire, 0, 0x21);
        hxPopMatrix1();
    }
}

void AdvanceAct(Task* task) {
    FreeBGMTask();
    ChangeLandTableAct(kActAfter);
    AdvanceSetLayoutAct(kActAfter);
    CameraChangeAct(kActAfter);
    ChangeAct(kActAfter);
    if (PlayerTaskWorks[0] != nullptr) SetPlayerStartPosition(PlayerTaskWorks[0]);
    FreeTask(task);
}

bool CountDown(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        w->userWord = kActAdvanceDelay;
        return false;
    }
    return --w->userWord <= 0;
}

} // namespace

uint16_t& GunTimer(TaskWork* work) {
    return reinterpret_cast<uint16_t&>(work->userWord);
}

void SetGunMode(TaskWork* work, uint8_t mode) {
    work->mode = mode;
    GunTimer(work) = 0;
}

float& GunWordF(Task* task, int32_t n) {
    return task->work4->words[n].f;
}

int32_t& GunWordI(Task* task, int32_t n) {
    return task->work4->words[n].i;
}

void StepRecoil(float* offset, float* velocity, float kPositive, float kNegative, float damping) {
    const float a = *offset > 0.0f ? -*offset * kPositive : -*offset * kNegative;
    *velocity = (*velocity + a) * damping;
    *offset += *velocity;
}

void StepBarrelSpring(float* offset, float* velocity) {
    *velocity = (*velocity - *offset * 0.3f) * 0.95f;
    if (*offset + *velocity < 0.0f) {
        *offset = 0.0f;
        *velocity *= -0.65f;
    } else {
        *offset += *velocity;
    }
}

void ExplodeAllRockets() {
    for (int32_t n = 0; n < kRocketSlotCount; ++n)
        if (TaskWork* r = GetRocketSlot(n)) r->userByte |= RocketAbort;
}

int32_t TestRocketsAtBarrel(const VECTOR* body, float bodyRadius, const VECTOR* a, const VECTOR* b,
                            float destroyWithin, float explodeUpTo) {
    const float length = Dist(*a, *b);
    for (int32_t n = 0; n < kRocketSlotCount; ++n) {
        TaskWork* r = GetRocketSlot(n);
        if (r == nullptr || (r->userByte & RocketLaunched) == 0) continue;
        if (Dist(r->position, *body) < bodyRadius) {
            r->userByte |= RocketAbort;
            CreateExplosionSprite(&r->position, kRocketSprite);
            continue;
        }
        const PLANE line{*a, {b->x - a->x, b->y - a->y, b->z - a->z}};
        VECTOR foot{};
        const float d = hxDistancePointLine(&r->position, &line, &foot);
        if (Dist(foot, *a) + Dist(foot, *b) > length + kOnSegment) continue;
        if (d < destroyWithin) return 1;
        if (d < explodeUpTo) {
            r->userByte |= RocketAbort;
            CreateExplosionSprite(&r->position, kRocketSprite);
        }
    }
    return 0;
}

namespace {

int32_t Solve(const VECTOR* origin, const VECTOR* target, float speed, float gravity, VECTOR* velocity,
              float* rise, float* horizontal, float* x, float* z) {
    const VECTOR d{target->x - origin->x, target->y - origin->y, target->z - origin->z};
    const float t = std::sqrt(d.x * d.x + d.z * d.z) / speed;
    if (!(t > 0.0f)) {
        *velocity = {0.0f, 0.0f, 0.0f};
        *rise = 0.0f;
        *horizontal = speed;
        *x = 0.0f;
        *z = 0.0f;
        return 0;
    }
    *velocity = {d.x / t, (d.y + 0.5f * gravity * t * t) / t, d.z / t};
    if (velocity->y > 0.0f) {
        const float apex = velocity->y / gravity;
        *rise = apex * velocity->y - 0.5f * gravity * apex * apex;
        *x = apex * velocity->x;
        *z = apex * velocity->z;
        *horizontal = std::sqrt(*x * *x + *z * *z);
    } else {
        *rise = velocity->y;
        *x = velocity->x;
        *z = velocity->z;
        *horizontal = speed;
    }
    return 1;
}

} // namespace

int32_t SolveShotH2(const VECTOR* origin, const VECTOR* target, VECTOR* velocity, int32_t* pitch,
                    int32_t* yaw) {
    float rise, horizontal, x, z;
    Solve(origin, target, 10.0f, 0.1f, velocity, &rise, &horizontal, &x, &z);
    *pitch = Angle16(std::atan2(rise, horizontal));
    *yaw = Angle16(std::atan2(x, z));
    return 1;
}

int32_t SolveShotMortar(const VECTOR* origin, const VECTOR* target, VECTOR* velocity, int32_t* pitch,
                        int32_t* yaw) {
    float rise, horizontal, x, z;
    Solve(origin, target, kMortarSpeed, kMortarGravity, velocity, &rise, &horizontal, &x, &z);
    int32_t p =
        static_cast<int16_t>((kMortarRestPitch - hxRadiansToAngle(std::atan2(rise, horizontal))) & 0xFFFF);
    *yaw = Angle16(std::atan2(x, z));
    if (p > kMortarMaxPitch) {
        *pitch = kMortarMaxPitch;
        return 0;
    }
    *pitch = p;
    return 1;
}

// ---- hanging gun

void LoadCannonH2(Task* task) {
    if (VorraspRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (task->work4 == nullptr) {
        DeleteSetObject(task);
        return;
    }
    if (CreateCollision(task, &kH2Shape, 1, kObjectKind) != 0) SetCollisionRadius(w->collision, kH2Broad);
    task->exec = CannonH2Exec;
    task->display = DrawCannonH2;
    task->destructor = CannonH2Destroy;
    SetGunMode(w, kH2Closed);
    w->angle.x = 0;
    w->angle.z = 0;
    LinkEntry* e = RegisterLinkEntry(w);
    if (e != nullptr) {
        e->kind = kH2LinkKind;
        e->id = static_cast<uint8_t>(hxTruncate(w->scale.x));
    }
    task->work4->words[kH2Entry].p = e;
    w->scale = {0.0f, 0.0f, 0.0f};
}

void CannonH2Destroy(Task* task) {
    if (task->work4 == nullptr) return;
    ClearLinkEntry(static_cast<LinkEntry*>(task->work4->words[kH2Entry].p));
    task->work4->words[kH2Entry].p = nullptr;
}

void CannonH2Barrel(Task* task, VECTOR* a, VECTOR* b) {
    MATRIX m;
    H2Frame(task, task->work->angle.z, task->work->angle.x, &m);
    const VECTOR zero{0.0f, 0.0f, 0.0f};
    Transform(m, zero, a);
    Transform(m, kBarrelEnd, b);
}

void CannonH2Exec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kH2Destroyed) {
        ExplodeAllRockets();
        return;
    }
    if (VorraspRangeOut(task) != 0) return;
    DrawCannonH2(task);
    ++GunTimer(w);
    TaskWork* p1 = PlayerTaskWorks[0];
    auto*& target = reinterpret_cast<LinkEntry*&>(task->work4->words[kH2Target].p);
    const VECTOR origin = H2Origin(w);
    switch (w->mode) {
    case kH2Closed: {
        const TaskWork* near = NearestPlayerWork(w->position);
        if (near != nullptr && Dist(near->position, w->position) < kH2Wake &&
            FindFlaggedLinkEntry() != nullptr)
            SetGunMode(w, kH2Opening);
        break;
    }
    case kH2Opening:
        PlaySEFollowTimed(kSoundTurn, task, 1, 0x60, 2, w);
        if (GunTimer(w) >= kCannonH2OpenFrames) {
            w->angle.z = w->angle.y;
            w->angle.x = 0;
            SetGunMode(w, kH2Searching);
        }
        break;
    case kH2Searching: {
        LinkEntry* e = FindFlaggedLinkEntry();
        LinkEntry* t = nullptr;
        if (e != nullptr && (e->kind & 4) != 0) {
            t = e;
        } else if (e != nullptr && (e->kind & 1) != 0) {
            t = FindLinkEntryBelow(1, &e->owner->position, kH2Below, 0);
            if (t == nullptr) t = e;
        }
        if (t != nullptr) {
            target = t;
            SetGunMode(w, kH2Aiming);
        } else if (p1 != nullptr && Dist(p1->position, kH2GuardPoint) < kH2GuardRadius) {
            VECTOR v;
            int32_t pitch = 0, yaw = 0;
            SolveShotH2(&origin, &p1->position, &v, &pitch, &yaw);
            w->angle.x = Toward(w->angle.x, 0, kH2Turn);
            w->angle.z = Toward(w->angle.z, yaw, kH2Turn);
        }
        break;
    }
    case kH2Aiming: {
        PlaySEFollowTimed(kSoundTurn, task, 1, 0x40, 2, w);
        if (target == nullptr || target->owner == nullptr) {
            SetGunMode(w, kH2Cooling);
            break;
        }
        VECTOR v;
        int32_t pitch = 0, yaw = 0;
        SolveShotH2(&origin, &target->owner->position, &v, &pitch, &yaw);
        const bool matched = w->angle.x == pitch && (w->angle.z & 0xFFFF) == (yaw & 0xFFFF);
        w->angle.x = Toward(w->angle.x, pitch, kH2Turn);
        w->angle.z = Toward(w->angle.z, yaw, kH2Turn);
        if (matched && p1 != nullptr && Dist(p1->position, w->position) < kH2Wake)
            SetGunMode(w, target->owner->angle.z == 0 ? kH2Waiting : kH2Cooling);
        break;
    }
    case kH2Waiting:
        if (GunTimer(w) > kH2Wait) {
            GunWordF(task, kH2Velocity) -= 8.0f;
            SetGunMode(w, kH2Firing);
        }
        break;
    case kH2Firing:
        if (GunWordF(task, kH2Velocity) >= 0.0f) {
            H2Fire(task, target);
            SetGunMode(w, kH2Cooling);
        }
        break;
    case kH2Cooling:
        if (GunTimer(w) > kH2Cool) SetGunMode(w, kH2Searching);
        break;
    default:
        break;
    }
    StepRecoil(&GunWordF(task, kH2Offset), &GunWordF(task, kH2Velocity), 0.05f, 0.1f, 0.92f);
    RegisterCollision(w);
    VECTOR a, b;
    CannonH2Barrel(task, &a, &b);
    if (TestRocketsAtBarrel(&w->position, kH2BodyRadius, &a, &b, kH2RocketDestroy, kH2RocketExplode) != 0) {
        CreateExplosionAtWork(w, 40.0f);
        const ANGLE3 angles{0, w->angle.y, 0};
        const VECTOR still{0.0f, 0.0f, 0.0f}, fall{0.0f, -0.12f, 0.0f};
        CreateModelDebris(&origin, &angles, &still, &fall, -10000.0f, &GetVorraspArmsArt().cannonH2Debris);
        PlaySEFollow(kSoundBreak, nullptr, 0, 0x60, 120, w);
        SetGunMode(w, kH2Destroyed);
        CreateActAdvanceTaskVoice();
    }
}

void DrawCannonH2(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kH2Destroyed || DrawsSkipped() || IsSphereVisible(&w->position, kH2ViewRadius) == 0)
        return;
    const VorraspGun& gun = GetVorraspArmsArt().cannonH2;
    SetTexList(GetVorraspArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, 1.0f, -1.0f, 1.0f);
    if (w->mode == kH2Closed || w->mode == kH2Opening) {
        const float frame = w->mode == kH2Closed ? 0.0f : std::fmin(float(GunTimer(w)), 149.0f);
        DrawMotionSorted(gun.tree, gun.motion, frame, 1, 0);
    } else {
        DrawNode(gun.tree);
        const OBJECT* turret = gun.tree->child;
        hxPushCurrentMatrix();
        hxRotateY(nullptr, w->angle.z - w->angle.y);
        DrawNode(turret);
        if (turret != nullptr && turret->child != nullptr) {
            hxTranslate(nullptr, 0.0f, turret->pos.y, 0.0f);
            hxRotateX(nullptr, w->angle.x);
            hxTranslate(nullptr, 0.0f, 0.0f, GunWordF(task, kH2Offset));
            DrawNode(turret->child);
        }
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

// ---- mortar

void LoadCannonM(Task* task) {
    if (VorraspRangeOut(task) != 0) return;
    if (task->work4 == nullptr) {
        DeleteSetObject(task);
        return;
    }
    CreateCollision(task, &kMortarShape, 1, kEnemyKind);
    task->exec = CannonMExec;
    task->display = DrawCannonM;
    GunWordI(task, kMortarYaw) = task->work->angle.y;
    GunWordI(task, kMortarPitch) = kMortarRestPitch;
    SetGunMode(task->work, kMortarIdle);
}

namespace {

bool MortarTarget(const TaskWork* w, VECTOR* out) {
    const int32_t n = GetNearestPlayer(&w->position);
    const TaskWork* p = PlayerTaskWorks[n];
    if (p == nullptr) return false;
    const PlayerWork* pw = GetPlayerWork(n);
    const float ground = pw != nullptr ? pw->ground.groundHeight : p->position.y;
    *out = {p->position.x, ground, p->position.z};
    return true;
}

bool MortarSolve(Task* task, VECTOR* velocity) {
    const TaskWork* w = task->work;
    const VECTOR from{w->position.x, w->position.y + kMortarRise, w->position.z};
    int32_t pitch = 0, yaw = 0;
    const int32_t ok = SolveShotMortar(&from, &w->scale, velocity, &pitch, &yaw);
    GunWordI(task, kMortarYaw) = yaw;
    GunWordI(task, kMortarPitch) = pitch;
    return ok != 0;
}

void MortarFire(Task* task) {
    TaskWork* w = task->work;
    PlaySEFollow(kSoundFire, nullptr, 0, 0x40, 120, w);
    GunWordF(task, kMortarVelocity) = -8.0f;
    SetGunMode(w, kMortarFiring);
}

void MortarBreak(Task* task) {
    TaskWork* w = task->work;
    const ANGLE3 angles{0, w->angle.y, 0};
    const VECTOR up{0.0f, 1.0f, 0.0f}, fall{0.0f, -0.1f, 0.0f};
    CreateModelDebris(&w->position, &angles, &up, &fall, w->position.y, &GetVorraspArmsArt().mortarDebris);
    CreateExplosion(w->position.x, w->position.y + 15.0f, w->position.z, 18.0f);
    PlaySEFollow(kSoundBreak, nullptr, 0, 0x20, 120, w);
    SetGunMode(w, kMortarDestroyed);
    if (IsInCollapseArea(w->position.x, w->position.y, w->position.z) == 0) KickHitPlayerUp(w);
    DeleteSetObject(task);
}

} // namespace

void CannonMExec(Task* task) {
    TaskWork* w = task->work;
    if (VorraspRangeOut(task) != 0 || w->mode == kMortarDestroyed) return;
    DrawCannonM(task);
    ++GunTimer(w);
    const int32_t t = GunTimer(w);
    VECTOR target{};
    VECTOR velocity{};
    switch (w->mode) {
    case kMortarIdle:
        if ((t & 3) == 0 && MortarTarget(w, &target) && Dist(target, w->position) < kMortarWake) {
            const float d = kMortarSpeed *
                            hxSignedSqrt(2.0f * (target.y - (w->position.y + kMortarRise)) / -kMortarGravity);
            w->scale = {w->position.x + d * hxSin(w->angle.y), w->position.y,
                        w->position.z + d * hxCos(w->angle.y)};
            SetGunMode(w, kMortarOpening);
        }
        break;
    case kMortarOpening:
        PlaySE3DInRange(kSoundRise, task, 1, 0, 2, w->position.x, w->position.y, w->position.z, 200.0f);
        if (kMortarOpenFrames <= t / 2) {
            MortarSolve(task, &velocity);
            SetGunMode(w, kMortarReady);
        }
        break;
    case kMortarReady:
        if (!MortarTarget(w, &target) || Dist(target, w->position) >= kMortarReach)
            SetGunMode(w, kMortarReturning);
        else if (t > kMortarReadyFrames)
            SetGunMode(w, kMortarTracking);
        break;
    case kMortarTracking: {
        const bool seen = MortarTarget(w, &target);
        if (seen && std::fabs(target.y - w->position.y) <= kMortarBand &&
            Dist(target, w->position) < kMortarReach) {
            VECTOR step{(target.x - w->scale.x) * kMortarFollow, (target.y - w->scale.y) * kMortarFollow,
                        (target.z - w->scale.z) * kMortarFollow};
            const float len = std::sqrt(step.x * step.x + step.y * step.y + step.z * step.z);
            if (len > kMortarStep)
                step = {step.x * kMortarStep / len, step.y * kMortarStep / len, step.z * kMortarStep / len};
            w->scale = {w->scale.x + step.x, w->scale.y + step.y, w->scale.z + step.z};
            if (MortarSolve(task, &velocity) && t > kMortarTrackFrames) MortarFire(task);
        } else {
            MortarFire(task);
        }
        break;
    }
    case kMortarFiring:
        if (GunWordF(task, kMortarVelocity) >= 0.0f) {
            if (MortarSolve(task, &velocity)) {
                MATRIX m;
                hxUnitMatrix(&m);
                hxTranslate(&m, w->position.x, w->position.y + 50.0f, w->position.z);
                hxRotateY(&m, GunWordI(task, kMortarYaw));
                hxRotateX(&m, GunWordI(task, kMortarPitch));
                const VECTOR end{0.0f, 33.0f, 0.0f};
                VECTOR muzzle;
                hxTransformPoint(&m, &end, &muzzle);
                muzzle.y += kMortarGravity;
                g_mortarShell.gravity = -kMortarGravity;
                LaunchCannonShell(&muzzle, &w->scale, &velocity, &g_mortarShell);
            }
            SetGunMode(w, kMortarReturning);
        }
        break;
    case kMortarReturning:
        if (std::fabs(GunWordF(task, kMortarVelocity)) <= 0.5f) {
            int32_t& pitch = GunWordI(task, kMortarPitch);
            int32_t& yaw = GunWordI(task, kMortarYaw);
            pitch = Toward(pitch, kMortarRestPitch, kMortarTurn);
            yaw = Toward(yaw, w->angle.y, kMortarTurn);
            if (DiffAngleAbs(pitch, kMortarRestPitch) < kMortarTurn &&
                DiffAngleAbs(yaw, w->angle.y) < kMortarTurn)
                SetGunMode(w, kMortarClosing);
        }
        break;
    case kMortarClosing:
        if (kMortarOpenFrames <= t / 2) SetGunMode(w, kMortarIdle);
        break;
    default:
        break;
    }
    StepRecoil(&GunWordF(task, kMortarOffset), &GunWordF(task, kMortarVelocity), 0.3f, 0.7f, 0.91f);
    if ((w->flags & CollisionWorkDamaged) != 0) {
        MortarBreak(task);
        return;
    }
    RegisterCollision(w);
}

void DrawCannonM(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kMortarDestroyed || DrawsSkipped()) return;
    const VorraspArmsArt& art = GetVorraspArmsArt();
    const VorraspGun& gun = art.mortar;
    const int32_t t = GunTimer(w);
    const float last = float(kMortarOpenFrames - 1);
    SetTexList(GetVorraspArt().objectTexList);
    if (w->mode == kMortarTracking) {
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &w->scale);
        DrawObjectClip(art.marker, 1.0f);
        hxPopMatrix1();
    }
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    switch (w->mode) {
    case kMortarIdle:
        DrawMotionSorted(gun.tree, gun.motion, 0.0f, 1, 0);
        break;
    case kMortarOpening:
        DrawMotionSorted(gun.tree, gun.motion, std::fmin(float(t / 2), last), 1, 0);
        break;
    case kMortarClosing:
        DrawMotionSorted(gun.tree, gun.motion, std::fmax(last - float(t / 2), 0.0f), 1, 0);
        break;
    default: {
        DrawNode(gun.tree);
        const OBJECT* turret = gun.tree->child;
        hxPushCurrentMatrix();
        hxRotateY(nullptr, GunWordI(task, kMortarYaw) - w->angle.y);
        DrawNode(turret);
        if (turret != nullptr && turret->child != nullptr) {
            hxTranslate(nullptr, 0.0f, 50.0f, 0.0f);
            hxRotateX(nullptr, GunWordI(task, kMortarPitch));
            hxTranslate(nullptr, 0.0f, GunWordF(task, kMortarOffset), 0.0f);
            DrawNode(turret->child);
        }
        hxPopMatrix1();
        break;
    }
    }
    hxPopMatrix1();
}

// ---- spitters

void LoadCannonS2(Task* task) {
    LoadSpitter(task, 0);
}

void LoadCannonS1(Task* task) {
    LoadSpitter(task, 1);
}

void CannonSpitterExec(Task* task) {
    TaskWork* w = task->work;
    if (VorraspRangeOut(task) != 0 || w->mode == kSpitterDestroyed) return;
    const SpitterKind& k = KindOf(task);
    if (task->display != nullptr) task->display(task);
    ++GunTimer(w);
    const int32_t t = GunTimer(w);
    int32_t& angle = GunWordI(task, kSpitterAngle);
    const int8_t side = static_cast<int8_t>(w->subMode);
    switch (w->mode) {
    case kSpitterIdle: {
        if ((t & 3) != 0) break;
        VECTOR target{};
        if (!MortarTarget(w, &target) || Dist(target, w->position) > k.wake) {
            GunTimer(w) = 0;
            break;
        }
        const int32_t heading =
            hxRadiansToAngle(std::atan2(target.x - w->position.x, target.z - w->position.z));
        const int32_t rel = static_cast<int16_t>((-heading - w->angle.y) & 0xFFFF);
        if (std::abs(rel) > kSpitterFacing) {
            GunTimer(w) = 0;
        } else if (t > 1) {
            w->subMode = static_cast<uint8_t>(rel > 0 ? 1 : -1);
            PlaySE3DInRange(kSoundRise, task, 1, 0, 2, w->position.x, w->position.y, w->position.z, 200.0f);
            SetGunMode(w, kSpitterOpening);
        }
        break;
    }
    case kSpitterOpening:
        if (t >= kSpitterOpenFrames) {
            angle = 0;
            SetGunMode(w, kSpitterTurning);
        }
        break;
    case kSpitterTurning: {
        const int32_t goal = side < 0 ? 0xE000 : 0x2000;
        angle = Toward(angle, goal, k.step);
        if (t > 1 && DiffAngleAbs(angle, goal) < k.step - 1) SetGunMode(w, kSpitterSweeping);
        break;
    }
    case kSpitterSweeping: {
        const int32_t goal = side < 0 ? 0x2000 : 0xE000;
        angle = Toward(angle, goal, k.step);
        if (DiffAngleAbs(angle, goal) < k.step - 1) SetGunMode(w, kSpitterReturning);
        Spit(task, k);
        break;
    }
    case kSpitterReturning:
        angle = Toward(angle, 0, k.step);
        if (std::abs(static_cast<int16_t>(angle & 0xFFFF)) < k.step) SetGunMode(w, kSpitterClosing);
        break;
    case kSpitterClosing:
        if (t >= kSpitterOpenFrames) SetGunMode(w, k.rest > 0 ? kSpitterResting : kSpitterIdle);
        break;
    case kSpitterResting:
        if (t >= k.rest) SetGunMode(w, kSpitterIdle);
        break;
    default:
        break;
    }
    StepBarrelSpring(&GunWordF(task, kSpitterOffset), &GunWordF(task, kSpitterVelocity));
    if ((w->flags & CollisionWorkDamaged) != 0) {
        SpitterBreak(task, k);
        return;
    }
    RegisterCollision(w);
}

void DrawCannonS2(Task* task) {
    DrawSpitter(task, kS2, GetVorraspArmsArt().spitterS2);
}

void DrawCannonS1(Task* task) {
    DrawSpitter(task, kS1, GetVorraspArmsArt().spitterS1);
}

// ---- blobs

int32_t AddBurningBlob(const VECTOR* from, const VECTOR* to) {
    if (g_blobTask == nullptr) {
        g_blobTask = CreateTask(kTaskFlagTaskWork, kEffectLevel, BurningBlobExec);
        if (g_blobTask == nullptr) return 0;
        KeepTaskPointer(&g_blobTask);
        g_blobs = nullptr;
        const CollisionShape shapes[2] = {kBlobShape, kBlobShape};
        CreateCollision(g_blobTask, shapes, 2, kObjectKind);
        g_blobTask->display = DrawBurningBlobs;
        g_blobTask->destructor = BlobDestroy;
    }
    auto* b = static_cast<Blob*>(GameCalloc(1, sizeof(Blob)));
    if (b == nullptr) return 0;
    b->life = hxSignedSqrt(2.0f * (to->y - from->y) / -kBlobFall);
    b->position = *from;
    b->velocity = b->life > 0.0f ? VECTOR{(to->x - from->x) / b->life, 0.0f, (to->z - from->z) / b->life}
                                 : VECTOR{0.0f, 0.0f, 0.0f};
    b->spin = static_cast<int32_t>(StageRandomUnit() * 65536.0f);
    b->next = g_blobs;
    if (g_blobs != nullptr) g_blobs->previous = b;
    g_blobs = b;
    return 1;
}

int32_t CountBurningBlobs() {
    int32_t n = 0;
    if (g_blobTask != nullptr)
        for (const Blob* b = g_blobs; b != nullptr; b = b->next)
            ++n;
    return n;
}

void BurningBlobExec(Task* task) {
    TaskWork* w = task->work;
    const Blob* nearest = nullptr;
    const Blob* second = nullptr;
    float nearestSq = 0.0f;
    for (Blob* b = g_blobs; b != nullptr;) {
        Blob* next = b->next;
        b->spin += (b->spin & 1) != 0 ? kBlobSpin : -kBlobSpin;
        if (b->life > 0.0f) {
            b->position = {b->position.x + b->velocity.x, b->position.y + b->velocity.y,
                           b->position.z + b->velocity.z};
            b->velocity.y -= kBlobFall;
        }
        if (b->life < kBlobGone) {
            if (b->previous != nullptr) b->previous->next = b->next;
            if (b->next != nullptr) b->next->previous = b->previous;
            if (g_blobs == b) g_blobs = b->next;
            if (second == b) second = nullptr;
            if (nearest == b) nearest = nullptr;
            GameFree(b);
        } else {
            if (b->life >= 0.0f && b->life < 1.0f && StageRandomUnit() < 0.5f)
                CreateExplosionSprite(&b->position, 0.3f);
            b->life -= 1.0f;
            const float d = NearerPlayerSq(b->position);
            if (nearest == nullptr || d < nearestSq) {
                second = nearest;
                nearest = b;
                nearestSq = d;
            }
        }
        b = next;
    }
    if (g_blobs == nullptr) {
        DestroyTask(task);
        return;
    }
    if (w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0) {
        if (const CollisionShape* s = GetCollisionShape(w, 0)) {
            CreateExplosionSprite(&s->offset, 0.3f);
            CreateExplosion(s->offset.x, s->offset.y, s->offset.z, 0.5f);
        }
    }
    PlaceBlobSphere(w, 0, nearest);
    PlaceBlobSphere(w, 1, second != nullptr ? second : nearest);
    RegisterCollision(w);
}

// ---- act change

Task* CreateActAdvanceTaskVoice() {
    return CreateTask(kTaskFlagTaskWork, 0, ActAdvanceTaskVoice);
}

Task* CreateActAdvanceTask() {
    return CreateTask(kTaskFlagTaskWork, 0, ActAdvanceTask);
}

void ActAdvanceTaskVoice(Task* task) {
    if (task->work->mode == 0 && GetPlayerCharacter(0) == kCharacterTorvo && AlternateFormFlag == 0)
        PlaySE(kSoundVoice, nullptr, 0, 0);
    if (CountDown(task)) AdvanceAct(task);
}

void ActAdvanceTask(Task* task) {
    const PlayerWork* pw = GetPlayerWork(0);
    if (pw != nullptr && (pw->itemFlags & ItemDying) != 0) {
        FreeTask(task);
        return;
    }
    if (CountDown(task)) AdvanceAct(task);
}

void ShellLandingCallback(LinkEntry* entry, const VECTOR* position, const VECTOR* velocity) {
    if (entry == nullptr || entry->owner == nullptr) return;
    if (entry->routine != nullptr) entry->routine(position, velocity, entry->owner);
    if (entry->owner != nullptr && (entry->flags & kLinkActive) != 0) LaunchNearestPlayer(entry->owner);
}
