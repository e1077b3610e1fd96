/*
 * Makes and runs the small visuals of the boss fight: random sprites around a point, two particle
 * pools, the two-point halo and the pulsing glow shell. The sprite key tables are file-wide and
 * are filled from the boss's texture list when their pool, halo or trail is set up, so that setup
 * has to come before the drawing that uses them. Pools and halo exist at most once, held in global
 * task pointers that also serve as the test for a second creation. The halo and the glow are
 * switched by setters and then change by steps in their own updates.
 */
#include "bosses/q407mk2effects.h"

#include "content/q407mk2bosstex.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/objectdraw.h"
#include "lib3d/particles.h"
#include "lib3d/spriteseq.h"
#include "objects/specialdraw.h"
#include "objects/spriteeffects.h"
#include "render/texlist.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr int32_t kCrackleLife = 60;
constexpr float kCrackleReach = 9.0f;
constexpr int32_t kEffectLevel = 4;
constexpr float kExplosionBase = 0.3f, kExplosionSpread = 0.4f;
constexpr int32_t kSparkles = 3;
constexpr float kSparkleReach = 20.0f, kSparkleSpeed = 0.01f, kSparkleSize = 1.0f;
constexpr float kSparkleDrift = 0.03f;
constexpr int32_t kSparklePoolSize = 100, kSparkPoolSize = 20;
constexpr SeqForces kPoolForces{0.03f, 0.0f};
constexpr int32_t kBurstSparks = 15;
constexpr float kBurstSpeed = 2.0f, kBurstSize = 15.0f, kBurstStart = -15.0f;
constexpr float kFlashStart = -15.0f, kHaloStart = -3.0f;
constexpr int32_t kKeepPosition = 1;
constexpr uint32_t kRayColours[2] = {0xFFFFFFFFu, 0x00FFFFFFu};
constexpr int32_t kRayLife = 20, kRaySway = 54;
constexpr float kRayWidthX = 0.3f, kRayWidthY = 2.0f, kRayGrowth = 1.3f;
constexpr float kHaloFlareSize = 5.0f, kHaloShrink = 0.8f, kHaloFade = 0.8f, kHaloGrow = 1.5f,
                kHaloTop = 30.0f;
constexpr float kHaloShown = 0.2f;
constexpr uint32_t kGlowControlFlags = 20;
constexpr uint32_t kGlowAndMask = 0x03FFFFFFu, kGlowOrMask = 0x86000000u;
constexpr float kGlowRise = 0.02f, kGlowFall = 0.05f;
constexpr uint32_t kGlowFirstTexture = 9;
constexpr uint32_t kTextureMask = 0xFFFF;
constexpr int32_t kLateGlow = 4;

// The laser's smoke: the puffs read this record while they live.
SpriteEffectParams g_smoke = {0.7f, 0.03f, 0.19f, 0.05f, 0.025f, {}, {}, 1.0f, 0.56f, 0.56f, 0.7f};

// The sprite parts, their textures taken from the boss's own list (the level's first further list):
// the bomb's pulsing ball, the swatted shots' sparks, the deflection flash and the halo's two layers,
// whose frames use the global texture numbers of the emitter flames.
constexpr int32_t kBombFrames = 4, kSparkFrames = 4, kFlashFrames = 4, kHaloFrames = 8;
constexpr uint8_t kAdditive = 4;
constexpr int32_t kPlayForever = 0x7FFFFFFF;
constexpr uint32_t kHaloTextures[2][kHaloFrames] = {{6260, 6260, 6261, 6261, 6262, 6262, 6262, 6262},
                                                    {6345, 6345, 6346, 6346, 6347, 6347, 6348, 6348}};
// The looping tables need two keys more than their frames, the closing key and the loop key; the
// fading ones need one, the end key.
SpriteKey g_bombParts[kBombFrames + 2] = {};
SpriteKey g_sparkParts[kSparkFrames + 1] = {};
SpriteKey g_flashParts[kFlashFrames + 1] = {};
SpriteKey g_haloParts[2][kHaloFrames + 2] = {};
// The bomb trail: bright at the hands, clear at the bomb; u runs along it, v across.
BeamVertexDesc g_trailPart = {
    0, {0xC0FFE0A0u, 0x00FFE0A0u}, {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}}};

// The code is a position in the boss's texture list until SetupSpritePartsFromTexList fills in the
// texture.
SpriteKey Part(int32_t code, float side, float time, float alpha) {
    return SpriteKey{static_cast<int16_t>(code),
                     kAdditive,
                     0,
                     0,
                     side,
                     side,
                     side * 0.5f,
                     side * 0.5f,
                     time,
                     alpha,
                     1.0f,
                     1.0f,
                     1.0f};
}

// A looping sequence of n frames from the first code: the last frame is repeated as the closing key
// that gives the length.
void LoopParts(SpriteKey* keys, int32_t first, int32_t n, float side) {
    // One time unit a frame: four frames from code 0 get times 0 to 3, the closing key repeats
    // code 3 at time 4, and the loop key lands at index 5. The array must hold n + 2 keys.
    for (int32_t i = 0; i < n; ++i)
        keys[i] = Part(first + i, side, static_cast<float>(i), 1.0f);
    keys[n] = Part(first + n - 1, side, static_cast<float>(n), 1.0f);
    keys[n + 1] = SpriteKey{kSeqLoop, 0, 0, static_cast<uint32_t>(kPlayForever), 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

// A one-play sequence of n frames fading out.
void FadeParts(SpriteKey* keys, int32_t first, int32_t n, float side, float frameTime) {
    // Four frames with a frame time of 5 start at 0, 5, 10 and 15 with alpha 1, 0.75, 0.5 and
    // 0.25. The array must hold n + 1 keys.
    for (int32_t i = 0; i < n; ++i)
        keys[i] = Part(first + i, side, frameTime * static_cast<float>(i),
                       1.0f - static_cast<float>(i) / static_cast<float>(n));
    keys[n] = SpriteKey{kSeqEnd, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

TEXLIST* BossList() {
    return GetLevelFurtherTexList(0);
}

// The tables share one run of codes in the list: the ball has 0 to 3, the sparks 4 to 7, the flash
// 8 to 11 and the halo starts at 12. Changing a frame count shifts the ones after it.
void SetUpBombParts() {
    LoopParts(g_bombParts, 0, kBombFrames, 24.0f);
    SetupSpritePartsFromTexList(BossList(), g_bombParts, 0);
}

void SetUpSparkAndFlashParts() {
    FadeParts(g_sparkParts, kBombFrames, kSparkFrames, 0.4f, 5.0f);
    FadeParts(g_flashParts, kBombFrames + kSparkFrames, kFlashFrames, 40.0f, 4.0f);
    SetupSpritePartsFromTexList(BossList(), g_sparkParts, 0);
    SetupSpritePartsFromTexList(BossList(), g_flashParts, 0);
}

void SetUpHaloParts() {
    for (int32_t layer = 0; layer < 2; ++layer) {
        LoopParts(g_haloParts[layer], kBombFrames + kSparkFrames + kFlashFrames, kHaloFrames, 12.0f);
        SetupSpritePartsFromTexList(BossList(), g_haloParts[layer], 0);
        // Must follow the list lookup, which fills the same texture field and would undo these
        // global numbers.
        for (int32_t i = 0; i < kHaloFrames; ++i)
            g_haloParts[layer][i].texture = kHaloTextures[layer][i];
        // The closing key repeats the last frame, so it needs that frame's texture too.
        g_haloParts[layer][kHaloFrames].texture = kHaloTextures[layer][kHaloFrames - 1];
    }
}

// The pools -------------------------------------------------------------------------------------------

Task* g_sparklePool = nullptr;
Task* g_sparkPool = nullptr;
VECTOR g_sparkleTarget = {};

// A sparkle drifts toward the charging bomb and lives while its sequence runs.
int32_t SparkleDrift(SpriteParticle* particle, const SeqForces*, const SpriteKey* keys) {
    // Covers 3 % of the remaining way on each axis, so 20 away moves 0.6 in the first frame. The
    // target is shared: when the bomb moves, sparkles already in flight bend toward its new place.
    VECTOR& at = particle->motion.position;
    at.x += (g_sparkleTarget.x - at.x) * kSparkleDrift;
    at.y += (g_sparkleTarget.y - at.y) * kSparkleDrift;
    at.z += (g_sparkleTarget.z - at.z) * kSparkleDrift;
    return StepKeySequence(&particle->cursor, keys) == -1 ? 0 : 1;
}

float Random01() {
    // For generator values of 0 to 32767 the result runs from 0 to just below 1.
    return static_cast<float>(host::rand()) / 32768.0f;
}
// Maps 0 to -reach and 0.75 to half the reach; reach itself is not attained.
float Around(float reach) {
    return (Random01() * 2.0f - 1.0f) * reach;
}
// Picks from a cube, not a sphere, so a corner lies farther off than reach. The braces fix the
// order of the three draws as x, y, z, which keeps the game generator's sequence the same.
VECTOR Near(const VECTOR& p, float reach) {
    return VECTOR{p.x + Around(reach), p.y + Around(reach), p.z + Around(reach)};
}

void CrackleExec(Task* task) {
    TaskWork* w = task->work;
    // Counted before the skip test, so skipped draws do not lengthen the life. A life of 60 gives
    // at most 59 sprites, as the sixtieth run ends the task.
    if (--w->user1.i <= 0) {
        DestroyTask(task);
        return;
    }
    if (DrawsSkipped()) return;
    // The point is read anew each frame, so the crackle follows it as it moves.
    if (const auto* point = static_cast<const VECTOR*>(w->user0.p)) {
        const VECTOR at = Near(*point, kCrackleReach);
        CreateImpactSprite(&at, 1.0f);
    }
}

// The halo ---------------------------------------------------------------------------------------------

struct Halo {
    // Borrowed arrays of two, read again at each draw; they must outlive the halo.
    const VECTOR* points;
    const VECTOR* directions;
    int32_t state;
    SpriteSeqMotion motion;
    SpriteSeqCursor cursor;
    float size, level;
};
Task* g_haloTask = nullptr;

Halo* HaloOf(Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<Halo*>(task->work->user0.p) : nullptr;
}

// Both points share one motion and one cursor and so pulse in step. The second layer can use the
// cursor stepped on the first layer's keys because LoopParts gives both layers the same times.
void HaloDisplay(Task* task) {
    Halo* h = HaloOf(task);
    if (h == nullptr || DrawsSkipped()) return;
    h->motion.scale = h->size;
    for (int32_t i = 0; i < 2; ++i)
        DrawSpriteSeqFrame(&h->points[i], &h->motion, &h->cursor, g_haloParts[0]);
    // The level does not scale anything; it only decides whether the second layer is drawn.
    if (h->level < kHaloShown) return;
    for (int32_t i = 0; i < 2; ++i)
        DrawSpriteSeqFrame(&h->points[i], &h->motion, &h->cursor, g_haloParts[1]);
}

void HaloExec(Task* task) {
    Halo* h = HaloOf(task);
    if (h == nullptr) return;
    HaloDisplay(task);
    StepKeySequence(&h->cursor, g_haloParts[0]);
    // A flare is asked for with Q407Mk2HaloFlare, which lasts one run and passes into Flaring.
    // Flaring has no end of its own: it holds until another state is set, and Off turns into Idle
    // on the next run.
    switch (h->state) {
    case Q407Mk2HaloIdle:
        h->size = 1.0f;
        // After a flare that reached the top level of 30, the second layer stays visible for some
        // 22 idle frames before the level drops under 0.2.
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
        // The size falls 5, 4, 3.2 and so on, and rests at 1 after eight frames; the level climbs
        // by half each frame and reaches its cap of 30 after nine.
        h->size = std::max(1.0f, h->size * kHaloShrink);
        h->level = std::min(kHaloTop, h->level * kHaloGrow);
        break;
    default:
        break;
    }
}

void HaloDestroy(Task* task) {
    // The global is cleared only for its own task, and user0 is nulled after the free so that
    // HaloOf yields null from then on.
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

// Stores the pointer, not the position: the caller's point must stay valid until the task ends.
Task* CreateQ407Mk2SparkCrackle(const VECTOR* point) {
    Task* task = CreateTask(kTaskFlagTaskWork, kEffectLevel, CrackleExec);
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
    // The scale lies from 0.3 to just under 0.7.
    CreateExplosionSprite(&at, kExplosionBase + kExplosionSpread * Random01());
}

void Q407Mk2LaserSmoke(const VECTOR& origin, const VECTOR& direction) {
    // Rewrites the one shared record, so a new puff also changes what the living ones read. The
    // height of the origin is not scattered.
    g_smoke.position = VECTOR{origin.x + Around(1.0f), origin.y, origin.z + Around(1.0f)};
    g_smoke.velocity =
        VECTOR{direction.x + Around(1.0f), direction.y + Around(1.0f), direction.z + Around(1.0f)};
    CreateSmokeAdditiveEx(&g_smoke);
}

void Q407Mk2LightRay(const VECTOR& point, float length) {
    Q407Mk2LightRaySwaying(point, length, kRaySway);
}

void Q407Mk2LightRaySwaying(const VECTOR& point, float length, int32_t sway) {
    LightRayDesc desc;
    desc.life = kRayLife;
    desc.widthX = kRayWidthX;
    desc.widthY = kRayWidthY;
    // Points at a constant table, so the colours stay valid after desc goes out of scope.
    desc.colours = kRayColours;
    desc.swayLimit = sway;
    desc.length = length;
    desc.growth = kRayGrowth;
    CreateLightRay(&point, &desc);
}

void Q407Mk2Sparkles(const VECTOR& point) {
    // Set before the pool test, and to be called each frame of the charge if the sparkles are to
    // follow the bomb.
    g_sparkleTarget = point;
    if (g_sparklePool == nullptr) return;
    for (int32_t i = 0; i < kSparkles; ++i) {
        const VECTOR o{Around(kSparkleReach), Around(kSparkleReach), Around(kSparkleReach)};
        // The start is the point minus the offset and the speed is along the offset, so a sparkle
        // sets out toward the point: an offset of 20 gives 0.2 a frame.
        const VECTOR at{point.x - o.x, point.y - o.y, point.z - o.z};
        const VECTOR v{kSparkleSpeed * o.x, kSparkleSpeed * o.y, kSparkleSpeed * o.z};
        AddSpriteSeqParticle(g_sparklePool, &at, &v, 0.0f, kSparkleSize);
    }
}

// Asks for 15 sparks from a pool made for 20, so two bursts close together ask for more than it
// was made for.
void Q407Mk2SparkBurst(const VECTOR& point) {
    if (g_sparkPool == nullptr) return;
    for (int32_t i = 0; i < kBurstSparks; ++i) {
        const VECTOR v{Around(kBurstSpeed), Around(kBurstSpeed), Around(kBurstSpeed)};
        const float size = Random01() * kBurstSize;
        AddSpriteSeqParticle(g_sparkPool, &point, &v, kBurstStart, size);
    }
}

// g_flashParts is filled by CreateQ407Mk2SparkPool, so that must have run first. The sparks are
// thrown even when no flash task could be had.
void Q407Mk2DeflectBurst(const VECTOR& point) {
    const SpriteSeqTemplate flash{nullptr, {0.0f, 0.0f, 0.0f}, 1.0f, 0.0f, {0.0f, 0.0f}, g_flashParts, 1.0f};
    VECTOR at = point;
    if (Task* t = CreateSpriteSeqTask(&at, &flash, kKeepPosition))
        if (SpriteSeq* seq = GetSpriteSeq(t)) SeekKeySequence(&seq->cursor, g_flashParts, kFlashStart);
    Q407Mk2SparkBurst(point);
}

void CreateQ407Mk2SparklePool() {
    if (g_sparklePool != nullptr) return;
    // The sparkles are drawn with the ball's own keys, which must be filled before the pool
    // receives the table.
    SetUpBombParts();
    g_sparklePool = CreateSpriteSeqPool(kSparklePoolSize, &kPoolForces, g_bombParts, SparkleDrift);
    if (g_sparklePool != nullptr) KeepTaskPointer(&g_sparklePool);
}

void CreateQ407Mk2SparkPool() {
    if (g_sparkPool != nullptr) return;
    SetUpSparkAndFlashParts();
    g_sparkPool = CreateSpriteSeqPool(kSparkPoolSize, &kPoolForces, g_sparkParts, nullptr);
    if (g_sparkPool != nullptr) KeepTaskPointer(&g_sparkPool);
}

void Q407Mk2FreeSparklePool() {
    if (g_sparklePool != nullptr) DestroyTask(g_sparklePool);
    // Clearing the pointer lets a later create call make a new pool.
    g_sparklePool = nullptr;
}

void Q407Mk2FreeSparkPool() {
    if (g_sparkPool != nullptr) DestroyTask(g_sparkPool);
    g_sparkPool = nullptr;
}

Task* Q407Mk2SparklePool() {
    return g_sparklePool;
}

Task* Q407Mk2SparkPool() {
    return g_sparkPool;
}

const SpriteKey* Q407Mk2BombParts() {
    // The first ball frame has code 0 even when filled, so the width is tested as well: 0 means
    // the table is still blank, 24 that it was built.
    if (g_bombParts[0].code == 0 && g_bombParts[0].width == 0.0f) SetUpBombParts();
    return g_bombParts;
}

// Must run before the trail is drawn, since g_trailPart starts with texture 0.
void Q407Mk2SetupTrailPart() {
    SetUpBombParts();
    // The lookup works on sprite keys, not on beam parts, so a temporary key fetches the texture
    // and only that field is copied over.
    SpriteKey keys[2] = {Part(kQ407Mk2TrailEntry, 1.0f, 0.0f, 1.0f),
                         SpriteKey{kSeqEnd, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    SetupSpritePartsFromTexList(BossList(), keys, 0);
    g_trailPart.texture = keys[0].texture;
}

const BeamVertexDesc* Q407Mk2TrailPart() {
    return &g_trailPart;
}

void CreateQ407Mk2Halo(const VECTOR* points, const VECTOR* directions) {
    // A second call changes nothing: the first halo keeps its own point arrays.
    if (g_haloTask != nullptr) return;
    Task* task = CreateTask(kTaskFlagTaskWork, kEffectLevel, HaloExec);
    if (task == nullptr) return;
    auto* h = static_cast<Halo*>(GameCalloc(1, sizeof(Halo)));
    if (h == nullptr) {
        FreeTask(task);
        return;
    }
    // The keys come before the cursor is placed, because SeekKeySequence below reads them.
    SetUpHaloParts();
    *h = Halo{points, directions, Q407Mk2HaloIdle, {}, {}, 1.0f, 0.0f};
    InitSeqMotion(&h->motion, nullptr, nullptr);
    ResetSeqCursor(&h->cursor);
    SeekKeySequence(&h->cursor, g_haloParts[0], kHaloStart);
    task->work->user0.p = h;
    task->display = HaloDisplay;
    task->destructor = HaloDestroy;
    g_haloTask = task;
}

// Takes effect at the halo's next run; without a halo the request is lost.
void Q407Mk2SetHaloState(int32_t state) {
    if (Halo* h = HaloOf(g_haloTask)) h->state = state;
}

// Gives -1 without a halo. A flare reads back as Flaring once the halo has run.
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

// Starts dark and switched off. The shell is borrowed, and with a null one the update still counts
// but nothing is drawn.
void Q407Mk2GlowInit(OBJECT* shell) {
    g_glow = Glow{};
    g_glow.shell = shell;
}

// Sets only the direction: Q407Mk2GlowUpdate takes about 50 calls to full glow and about 20 back
// to none.
void Q407Mk2SetGlow(bool on) {
    g_glow.on = on;
}

void Q407Mk2GlowUpdate() {
    ++g_glow.counter;
    if (g_glow.shell != nullptr && g_glow.shell->model != nullptr &&
        g_glow.shell->model->materials != nullptr && g_glow.shell->model->materialCount > 0) {
        uint32_t& t = g_glow.shell->model->materials[0].texture;
        // Swaps the low 16 bits and keeps the rest of the word. Each texture lasts two updates and
        // the eight repeat after 16: counter 5 gives 9 + 2 = 11. This writes into the model's
        // material, so other objects drawn with that model change too.
        t = (t & ~kTextureMask) | (kGlowFirstTexture + ((g_glow.counter >> 1) & 7));
    }
    // The clamp at 0 lands on exactly 0, which the equality test in Q407Mk2GlowDraw relies on.
    g_glow.level =
        g_glow.on ? std::min(1.0f, g_glow.level + kGlowRise) : std::max(0.0f, g_glow.level - kGlowFall);
}

void Q407Mk2GlowDraw() {
    if (g_glow.level == 0.0f || g_glow.shell == nullptr || DrawsSkipped()) return;
    SaveControlFlags();
    EnableControlFlags(kGlowControlFlags);
    hxSetMaterialAttrMask(kGlowAndMask, kGlowOrMask);
    // Full glow is drawn at an alpha of only one half.
    SetMaterialARGB(g_glow.level * 0.5f, 1.0f, 1.0f, 1.0f);
    LateDrawObject(g_glow.shell, kLateGlow);
    ResetMaterialColor();
    // All ones and zero leave the attributes of later draws unchanged; without this they would
    // inherit the shell's masks.
    hxSetMaterialAttrMask(0xFFFFFFFFu, 0);
    RestoreControlFlags();
}

float Q407Mk2GlowLevel() {
    return g_glow.level;
}
