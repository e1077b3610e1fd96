#include "bosses/q407mk2effects.h"

#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/objectdraw.h"
#include "objects/specialdraw.h"
#include "objects/spriteeffects.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr int32_t kCrackleLife = 60;
constexpr float kCrackleReach = 9.0f;
constexpr int32_t kEffectLevel = 4;
constexpr float kExplosionBase = 0.3f, kExplosionSpread = 0.4f;
constexpr int32_t kSparkles = 3;
constexpr float kSparkleReach = 20.0f, kSparkleSpeed = 0.01f, kSparkleScale = 1.0f;
constexpr int32_t kSparkleSpin = 0x1000;
constexpr int32_t kBurstSparks = 15;
constexpr float kBurstSpeed = 2.0f;
constexpr float kFlashScale = 1.0f, kFlashSpeed = 1.0f;
constexpr uint32_t kRayColours[2] = {0xFFFFFFFFu, 0x00FFFFFFu};
constexpr int32_t kRayLife = 20, kRaySway = 54;
constexpr float kRayWidthX = 0.3f, kRayWidthY = 2.0f, kRayGrowth = 1.3f;
constexpr float kHaloFlareSize = 5.0f, kHaloShrink = 0.8f, kHaloFade = 0.8f, kHaloGrow = 1.5f,
                kHaloTop = 30.0f;
constexpr float kHaloShown = 0.2f, kHaloGlowScale = 0.15f;
constexpr uint32_t kGlowControlFlags = 20;
constexpr uint32_t kGlowAndMask = 0x03FFFFFFu, kGlowOrMask = 0x86000000u;
constexpr float kGlowRise = 0.02f, kGlowFall = 0.05f;
constexpr uint32_t kGlowFirstTexture = 9;
constexpr uint32_t kTextureMask = 0xFFFF;
constexpr int32_t kLateGlow = 4;

// The laser's smoke: the puffs read this record while they live.
SpriteEffectParams g_smoke = {0.7f, 0.03f, 0.19f, 0.05f, 0.025f, {}, {}, 1.0f, 0.56f, 0.56f, 0.7f};
SpriteEffectParams g_halo = {1.0f, 0.0f, 0.19f, 0.0f, 0.0f, {}, {}, 1.0f, 1.0f, 0.8f, 0.5f};

float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}
float Around(float reach) {
    return (Random01() * 2.0f - 1.0f) * reach;
}
VECTOR Near(const VECTOR& p, float reach) {
    return VECTOR{p.x + Around(reach), p.y + Around(reach), p.z + Around(reach)};
}

void CrackleExec(Task* task) {
    TaskWork* w = task->work;
    if (--w->user1.i <= 0) {
        DestroyTask(task);
        return;
    }
    if (DrawsSkipped()) return;
    if (const auto* point = static_cast<const VECTOR*>(w->user0.p)) {
        const VECTOR at = Near(*point, kCrackleReach);
        CreateImpactSprite(&at, 1.0f);
    }
}

// The halo ---------------------------------------------------------------------------------------------

struct Halo {
    const VECTOR* points;
    const VECTOR* directions;
    int32_t state;
    float size, level;
};
Task* g_haloTask = nullptr;

Halo* HaloOf(Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<Halo*>(task->work->user0.p) : nullptr;
}

void HaloDisplay(Task* task) {
    const Halo* h = HaloOf(task);
    if (h == nullptr || DrawsSkipped() || h->level < kHaloShown) return;
    for (int32_t i = 0; i < 2; ++i) {
        g_halo.position = h->points[i];
        g_halo.velocity = h->directions[i];
        g_halo.scale = h->size * kHaloGlowScale * std::min(h->level, kHaloTop) / kHaloTop;
        CreateGlowParticleEx(&g_halo);
    }
}

void HaloExec(Task* task) {
    Halo* h = HaloOf(task);
    if (h == nullptr) return;
    HaloDisplay(task);
    switch (h->state) {
    case Q407Mk2HaloIdle:
        h->size = 1.0f;
        h->level *= kHaloFade;
        break;
    case Q407Mk2HaloFlare:
        h->state = Q407Mk2HaloFlaring;
        h->size = kHaloFlareSize;
        h->level = 1.0f;
        break;
    case Q407Mk2HaloOff:
        h->state = Q407Mk2HaloIdle;
        break;
    case Q407Mk2HaloFlaring:
        h->size = std::max(1.0f, h->size * kHaloShrink);
        h->level = std::min(kHaloTop, h->level * kHaloGrow);
        break;
    default:
        break;
    }
}

void HaloDestroy(Task* task) {
    if (task == g_haloTask) g_haloTask = nullptr;
    if (Halo* h = HaloOf(task)) {
        GameFree(h);
        task->work->user0.p = nullptr;
    }
}

// The glow shell ---------------------------------------------------------------------------------------

struct Glow {
    OBJECT* shell = nullptr;
    bool on = false;
    float level = 0.0f;
    uint32_t counter = 0;
};
Glow g_glow;

} // namespace

Task* CreateQ407Mk2SparkCrackle(const VECTOR* point) {
    Task* task = CreateTask(TaskFlagTaskWork, kEffectLevel, CrackleExec);
    if (task == nullptr) return nullptr;
    task->work->user0.p = const_cast<VECTOR*>(point);
    task->work->user1.i = kCrackleLife;
    return task;
}

void Q407Mk2ImpactNear(const VECTOR& point, float reach) {
    const VECTOR at = Near(point, reach);
    CreateImpactSprite(&at, 1.0f);
}

void Q407Mk2ExplosionNear(const VECTOR& point, float reach) {
    const VECTOR at = Near(point, reach);
    CreateExplosionSprite(&at, kExplosionBase + kExplosionSpread * Random01());
}

void Q407Mk2LaserSmoke(const VECTOR& origin, const VECTOR& direction) {
    g_smoke.position = VECTOR{origin.x + Around(1.0f), origin.y, origin.z + Around(1.0f)};
    g_smoke.velocity =
        VECTOR{direction.x + Around(1.0f), direction.y + Around(1.0f), direction.z + Around(1.0f)};
    CreateSmokeAdditiveEx(&g_smoke);
}

void Q407Mk2LightRay(const VECTOR& point, float length) {
    LightRayDesc desc;
    desc.life = kRayLife;
    desc.widthX = kRayWidthX;
    desc.widthY = kRayWidthY;
    desc.colours = kRayColours;
    desc.swayLimit = kRaySway;
    desc.length = length;
    desc.growth = kRayGrowth;
    CreateLightRay(&point, &desc);
}

void Q407Mk2Sparkles(const VECTOR& point) {
    for (int32_t i = 0; i < kSparkles; ++i) {
        const VECTOR o{Around(kSparkleReach), Around(kSparkleReach), Around(kSparkleReach)};
        const VECTOR at{point.x - o.x, point.y - o.y, point.z - o.z};
        const VECTOR v{kSparkleSpeed * o.x, kSparkleSpeed * o.y, kSparkleSpeed * o.z};
        CreateSparkle(&at, &v, kSparkleScale, kSparkleSpin);
    }
}

void Q407Mk2SparkBurst(const VECTOR& point) {
    for (int32_t i = 0; i < kBurstSparks; ++i) {
        SpriteEffectParams p = SparkDefaults;
        p.position = point;
        p.velocity = VECTOR{Around(kBurstSpeed), Around(kBurstSpeed), Around(kBurstSpeed)};
        CreateSparkSpriteEx(&p);
    }
}

void Q407Mk2DeflectBurst(const VECTOR& point) {
    CreateFlashEffect(&point, kFlashScale, kFlashSpeed);
    Q407Mk2SparkBurst(point);
}

void CreateQ407Mk2Halo(const VECTOR* points, const VECTOR* directions) {
    if (g_haloTask != nullptr) return;
    Task* task = CreateTask(TaskFlagTaskWork, kEffectLevel, HaloExec);
    if (task == nullptr) return;
    auto* h = static_cast<Halo*>(GameCalloc(1, sizeof(Halo)));
    if (h == nullptr) {
        FreeTask(task);
        return;
    }
    *h = Halo{points, directions, Q407Mk2HaloIdle, 1.0f, 0.0f};
    task->work->user0.p = h;
    task->destructor = HaloDestroy;
    g_haloTask = task;
}

void Q407Mk2SetHaloState(int32_t state) {
    if (Halo* h = HaloOf(g_haloTask)) h->state = state;
}

int32_t Q407Mk2HaloState() {
    const Halo* h = HaloOf(g_haloTask);
    return h != nullptr ? h->state : -1;
}

float Q407Mk2HaloLevel() {
    const Halo* h = HaloOf(g_haloTask);
    return h != nullptr ? h->level : 0.0f;
}

void Q407Mk2FreeHalo() {
    if (g_haloTask != nullptr) DestroyTask(g_haloTask);
    g_haloTask = nullptr;
}

void Q407Mk2GlowInit(OBJECT* shell) {
    g_glow = Glow{};
    g_glow.shell = shell;
}

void Q407Mk2SetGlow(bool on) {
    g_glow.on = on;
}

void Q407Mk2GlowUpdate() {
    ++g_glow.counter;
    if (g_glow.shell != nullptr && g_glow.shell->model != nullptr &&
        g_glow.shell->model->materials != nullptr && g_glow.shell->model->materialCount > 0) {
        uint32_t& t = g_glow.shell->model->materials[0].texture;
        t = (t & ~kTextureMask) | (kGlowFirstTexture + ((g_glow.counter >> 1) & 7));
    }
    g_glow.level =
        g_glow.on ? std::min(1.0f, g_glow.level + kGlowRise) : std::max(0.0f, g_glow.level - kGlowFall);
}

void Q407Mk2GlowDraw() {
    if (g_glow.level == 0.0f || g_glow.shell == nullptr || DrawsSkipped()) return;
    SaveControlFlags();
    EnableControlFlags(kGlowControlFlags);
    hxSetMaterialAttrMask(kGlowAndMask, kGlowOrMask);
    SetMaterialARGB(g_glow.level * 0.5f, 1.0f, 1.0f, 1.0f);
    LateDrawObject(g_glow.shell, kLateGlow);
    ResetMaterialColor();
    hxSetMaterialAttrMask(0xFFFFFFFFu, 0);
    RestoreControlFlags();
}

float Q407Mk2GlowLevel() {
    return g_glow.level;
}
