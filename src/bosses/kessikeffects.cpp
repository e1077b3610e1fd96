/*
 * Makes, animates and draws the battle's effects. The jet flame and the hand glow are lasting
 * single tasks held in g_jet and g_glow; their state setters start fades that the exec functions
 * carry out, and do nothing when the task is absent. Sparks and the shockwave are tasks that end
 * themselves by age, while smoke, impacts, explosions and light rays are handed to the shared
 * effect services. Jet, glow and spark keep a heap record in user0, which their destructors free;
 * the shockwave keeps its state in the TaskWork fields. The exec functions advance first and then
 * draw.
 */
#include "bosses/kessikeffects.h"

#include "bosses/bossbundle.h"
#include "bosses/kessikbattle.h"
#include "bosses/kessikfence.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/kessikart.h"
#include "content/kessikbundle.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/spriteseq.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "objects/specialdraw.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kAngleUnits = 65536.0f;
constexpr int32_t kFlameFrames = 3, kFirstFlameTexture = 17;
constexpr float kJetSlowStep = 0.02f, kJetSlowTop = 0.6f, kJetFastStep = 0.1f, kJetOutStep = 0.04f;
constexpr float kGlowInStep = 0.04f, kGlowOutStep = 0.02f;
constexpr uint32_t kJetControlFlags = 16;
constexpr int32_t kGlowFrames = 6, kFirstGlowTexture = kKessikFirstLightningTexture;
constexpr float kGlowSize = 20.0f;
constexpr int32_t kSparkFrames = 8, kFirstSparkTexture = kKessikFirstStreakTexture;
constexpr float kSparkWidth = 3.0f;
constexpr int32_t kSparkTurn = 30;
constexpr float kSmokeGrowth = 0.03f, kSmokeFrameSpeed = 0.19f, kSmokeDrag = 0.05f, kSmokeLift = 0.025f;
constexpr int32_t kPuffs = 8;
constexpr float kPuffLift = 10.0f;
constexpr int32_t kRayLife = 20;
constexpr float kRayWidthX = 0.3f, kRayWidthY = 1.0f, kRayGrowth = 1.3f;
constexpr uint32_t kRayColours[2] = {0xFFFFFFFFu, 0x00FFFFFFu};
constexpr float kWaveAhead = 15.0f, kWaveHeight = 752.0f, kWaveGrowth = 2.75f, kWaveShare = 0.2f;
constexpr int32_t kWaveLife = 35, kWaveSpin = 2048, kFirstShockTexture = 34;
constexpr uint32_t kWaveKind = 2;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendInverse = 6;

// Generator values from 0 to 32767 map to 0 up to just under 1; 8192 gives 0.25 here and -0.5 from
// SignedUnit. The scatter ranges below rely on this.
float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}
float SignedUnit() {
    return RandomUnit() * 2.0f - 1.0f;
}
int32_t RandomAngle() {
    return static_cast<int32_t>(RandomUnit() * kAngleUnits);
}
void SetFirstTexture(uint32_t treeAt, int32_t texture) {
    OBJECT* tree = KessikBattleBlock.loaded ? BossBundleObject(treeAt) : nullptr;
    if (tree == nullptr || tree->model == nullptr || tree->model->materials == nullptr ||
        tree->model->materialCount == 0)
        return;
    // Writes into the bundle's own model, so the change stays for later draws of it. Only the low
    // 16 bits hold the texture number; the upper half is kept, so 0x00050011 with texture 18
    // becomes 0x00050012.
    MATERIAL& m = tree->model->materials[0];
    m.texture = (m.texture & 0xFFFF0000u) | static_cast<uint32_t>(texture & 0xFFFF);
}

// The jet flame ------------------------------------------------------------------------------------------

struct Jet {
    // Points at the boss's live position rather than a copy, so the flame follows the boss and
    // must be destroyed before the boss's TaskWork goes.
    const VECTOR* position;
    int32_t frame, state;
    float alpha;
};
Task* g_jet = nullptr;

Jet* JetOf(const Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<Jet*>(task->work->user0.p) : nullptr;
}

void JetDisplay(Task* task) {
    const Jet* j = JetOf(task);
    // All the early exits come before SaveControlFlags, which keeps the saved flags and the matrix
    // stack balanced.
    if (j == nullptr || DrawsSkipped() || j->alpha == 0.0f || j->position == nullptr) return;
    OBJECT* flame = KessikBattleBlock.loaded ? BossBundleObject(kKessikFlameAt) : nullptr;
    if (flame == nullptr) return;
    SaveControlFlags();
    EnableControlFlags(kJetControlFlags);
    SetMaterialARGB(j->alpha, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, j->position->x, j->position->y, j->position->z);
    KessikSetBossTexList();
    DrawObjectSortedClip(flame, 1, 1.0f);
    hxPopMatrix1();
    RestoreControlFlags();
    ResetMaterialColor();
}

void JetExec(Task* task) {
    Jet* j = JetOf(task);
    if (j == nullptr) return;
    // Cycles through textures 17, 18 and 19, and sets the texture before JetDisplay draws with it
    // at the end.
    j->frame = (j->frame + 1) % kFlameFrames;
    SetFirstTexture(kKessikFlameAt, kFirstFlameTexture + j->frame);
    // Fades start from the current alpha. From zero the slow one takes about 30 frames to reach
    // 0.6 and the fast one about 10 to reach 1; choosing the slow one while brighter than 0.6 cuts
    // straight to 0.6.
    switch (j->state) {
    case KessikJetSlowIn:
        j->alpha = std::min(kJetSlowTop, j->alpha + kJetSlowStep);
        break;
    case KessikJetFastIn:
        j->alpha = std::min(1.0f, j->alpha + kJetFastStep);
        break;
    case KessikJetOut:
        j->alpha -= kJetOutStep;
        if (j->alpha <= 0.0f) {
            j->alpha = 0.0f;
            // State 0 matches no case, so the flame stays dark until KessikSetJetState starts
            // another fade.
            j->state = 0;
        }
        break;
    default:
        break;
    }
    JetDisplay(task);
}

// Serves directly as the spark's destructor and as the last step of the jet's and the glow's.
// Clearing the pointer keeps a second call from freeing the record twice.
void FreeRecord(Task* task) {
    if (task->work != nullptr && task->work->user0.p != nullptr) {
        GameFree(task->work->user0.p);
        task->work->user0.p = nullptr;
    }
}

void JetDestroy(Task* task) {
    // However the task ends, the handle must not outlast it, or the setters would reach a dead
    // task and CreateKessikJet would refuse to make a new one.
    if (g_jet == task) g_jet = nullptr;
    FreeRecord(task);
}

void CreateKessikJet(const VECTOR* position) {
    // One flame at a time: a second call keeps the first task along with the position it was
    // given.
    if (g_jet != nullptr) return;
    Task* task = CreateTask(kTaskFlagTaskWork, 4, JetExec);
    if (task == nullptr) return;
    auto* j = static_cast<Jet*>(GameCalloc(1, sizeof(Jet)));
    if (j == nullptr) {
        FreeTask(task);
        return;
    }
    // The zeroed record starts with alpha and state at 0, so the flame is invisible until a state
    // is set.
    j->position = position;
    task->work->user0.p = j;
    task->destructor = JetDestroy;
    task->display = JetDisplay;
    g_jet = task;
}

// The hand glow ------------------------------------------------------------------------------------------

SpriteKey g_glowKeys[kGlowFrames + 1] = {};
const SpriteSeqTemplate g_glowTemplate = {nullptr,      {0.0f, 0.0f, 0.0f}, 1.0f, -6.0f,
                                          {0.0f, 0.0f}, g_glowKeys,         1.0f};

// Six keys at times 0 to 5, each with its own texture and anchored at the middle of its 20-unit
// square, then a loop key at time 6 so the last picture is held as long as the others.
void BuildGlowKeys() {
    for (int32_t i = 0; i < kGlowFrames; ++i) {
        SpriteKey& k = g_glowKeys[i];
        k = SpriteKey{};
        k.code = static_cast<int16_t>(i);
        k.flags = 0x4;
        k.texture = static_cast<uint32_t>(kFirstGlowTexture + i);
        k.width = k.height = kGlowSize;
        k.anchorX = k.anchorY = kGlowSize * 0.5f;
        k.time = static_cast<float>(i);
        k.alpha = k.red = k.green = k.blue = 1.0f;
    }
    SpriteKey& end = g_glowKeys[kGlowFrames];
    end = SpriteKey{};
    end.code = kSeqLoop;
    end.time = static_cast<float>(kGlowFrames);
}

struct Glow {
    int32_t state;
    SpriteSeq seq;
    // Borrowed array of two points, one for each hand, read at every draw; null hides the glow.
    const VECTOR* points;
    float alpha;
};
Task* g_glow = nullptr;

Glow* GlowOf(const Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<Glow*>(task->work->user0.p) : nullptr;
}

void GlowDisplay(Task* task) {
    Glow* g = GlowOf(task);
    if (g == nullptr || DrawsSkipped() || g->state <= 0 || g->points == nullptr) return;
    // One sequence serves both hands, so they show the same picture and the same alpha.
    g->seq.motion.value = g->alpha;
    // Depth writes are off so the transparent quads do not hide things drawn after them, and must
    // be turned on again for later draws.
    SetZWrite(false);
    for (int32_t i = 0; i < 2; ++i)
        DrawSpriteSeqFrame(&g->points[i], &g->seq.motion, &g->seq.cursor, g->seq.keys);
    SetZWrite(true);
}

void GlowExec(Task* task) {
    Glow* g = GlowOf(task);
    if (g == nullptr) return;
    UpdateSpriteSeq(&g->seq);
    // A full fade in takes about 25 frames and a full fade out about 50. The state returns to 0
    // only when the fade out ends, which also stops the drawing.
    if (g->state == KessikGlowIn) {
        g->alpha = std::min(1.0f, g->alpha + kGlowInStep);
    } else if (g->state == KessikGlowOut) {
        g->alpha -= kGlowOutStep;
        if (g->alpha <= 0.0f) {
            g->alpha = 0.0f;
            g->state = 0;
        }
    }
    GlowDisplay(task);
}

void GlowDestroy(Task* task) {
    if (g_glow == task) g_glow = nullptr;
    FreeRecord(task);
}

void CreateKessikGlow() {
    if (g_glow != nullptr) return;
    Task* task = CreateTask(kTaskFlagTaskWork, 4, GlowExec);
    if (task == nullptr) return;
    auto* g = static_cast<Glow*>(GameCalloc(1, sizeof(Glow)));
    if (g == nullptr) {
        FreeTask(task);
        return;
    }
    // The template points at g_glowKeys, so the keys are filled before the sequence is set up from
    // it.
    BuildGlowKeys();
    InitSpriteSeq(&g->seq, nullptr, &g_glowTemplate, 1);
    task->work->user0.p = g;
    task->destructor = GlowDestroy;
    task->display = GlowDisplay;
    g_glow = task;
}

// Spark streaks -------------------------------------------------------------------------------------------

struct Spark {
    VECTOR start, end;
    int32_t age;
};

void SparkDisplay(Task* task) {
    const auto* s = static_cast<const Spark*>(task->work->user0.p);
    if (s == nullptr || DrawsSkipped()) return;
    // Across the streak and the view: the quad faces the camera.
    const VECTOR d{s->end.x - s->start.x, s->end.y - s->start.y, s->end.z - s->start.z};
    VECTOR v{0.0f, 0.0f, 1.0f};
    if (const TaskWork* cam = CameraTaskWork)
        v = VECTOR{s->start.x - cam->position.x, s->start.y - cam->position.y, s->start.z - cam->position.z};
    // The cross product gives the width direction. A streak 10 long on x seen 100 away along z
    // gives (0, -1000, 0), which the scaling below turns into (0, -1.5, 0), half of kSparkWidth.
    VECTOR c{d.y * v.z - d.z * v.y, d.z * v.x - d.x * v.z, d.x * v.y - d.y * v.x};
    const float l = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
    // Zero when the streak points straight along the view or has no length; there is then no width
    // direction, and the division below would fail.
    if (l <= 0.0f) return;
    const float h = kSparkWidth * 0.5f / l;
    c = VECTOR{c.x * h, c.y * h, c.z * h};
    const PreparedVertex3D quad[4] = {
        {s->start.x - c.x, s->start.y - c.y, s->start.z - c.z, 0.0f, 0.0f, 0xFFFFFFFFu},
        {s->start.x + c.x, s->start.y + c.y, s->start.z + c.z, 0.0f, 1.0f, 0xFFFFFFFFu},
        {s->end.x - c.x, s->end.y - c.y, s->end.z - c.z, 1.0f, 0.0f, 0xFFFFFFFFu},
        {s->end.x + c.x, s->end.y + c.y, s->end.z + c.z, 1.0f, 1.0f, 0xFFFFFFFFu},
    };
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    hxSetTextureByGlobalIndex(kFirstSparkTexture + std::clamp(s->age, 0, kSparkFrames - 1));
    DrawPreparedPolygon3D(quad, 4, 1);
    // The additive blend would otherwise carry over into later draws.
    SetBlendMode(1, kBlendInverse);
}

void SparkExec(Task* task) {
    auto* s = static_cast<Spark*>(task->work->user0.p);
    // Age does not advance while draws are skipped, so a spark is not used up unseen. Otherwise it
    // draws on seven runs and is destroyed on the eighth.
    if (s == nullptr || DrawsSkipped()) return;
    if (++s->age < kSparkFrames)
        SparkDisplay(task);
    else
        DestroyTask(task);
}

// The shockwave ------------------------------------------------------------------------------------------

const CollisionShape kWaveShape = {0,     ShapeSphere, 0x70, 0x2F, 0x420,    {0.0f, 0.0f, 0.0f},
                                   2.75f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

void WaveDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    OBJECT* ring = KessikBattleBlock.loaded ? BossBundleObject(kKessikRingAt) : nullptr;
    if (ring == nullptr) return;
    // The two ring textures swap every second frame: ages 2 and 3 use 35, ages 4 and 5 use 34.
    SetFirstTexture(kKessikRingAt, kFirstShockTexture + ((static_cast<int32_t>(w->value) >> 1) & 1));
    const float s = kWaveShare * w->scale.x;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    hxScale(nullptr, s, 1.0f, s);
    KessikSetBossTexList();
    LateDrawObjectClip(ring, 4, s);
    hxPopMatrix1();
}

void WaveExec(Task* task) {
    TaskWork* w = task->work;
    // The value field is the wave's age. The return matters, since w belongs to the task just
    // destroyed.
    if (++w->value > static_cast<uint32_t>(kWaveLife)) {
        DestroyTask(task);
        return;
    }
    w->angle.y += kWaveSpin;
    // scale.x doubles as the ring's radius in world units: 1 at the start, 28.5 after 10 frames
    // and 97.25 at the last, the 35th.
    w->scale.x += kWaveGrowth;
    VECTOR d{};
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
        const float l = std::sqrt(dx * dx + dz * dz);
        if (l > 0.0f) d = VECTOR{dx / l, 0.0f, dz / l};
    }
    // A single sphere stands in for the whole ring, placed where the ring lies in player 1's
    // direction. With the player 30 and 40 away on x and z and a radius of 28.5, it sits 17.1 and
    // 22.8 from the centre. It must move before RegisterCollision, so that this frame's place is
    // the one registered.
    if (CollisionShape* s = GetCollisionShape(w, 0))
        s->offset = VECTOR{w->position.x + w->scale.x * d.x, w->position.y, w->position.z + w->scale.x * d.z};
    RegisterCollision(w);
    WaveDisplay(task);
}

} // namespace

// The jet borrows the boss's position, so KessikDestroyAttachments has to run before the boss's
// work is released. The glow has no points yet and needs both KessikSetGlowPoint and a state
// before it shows.
void CreateKessikAttachments(Task* boss) {
    if (boss != nullptr && boss->work != nullptr) CreateKessikJet(&boss->work->position);
    CreateKessikGlow();
    KessikSetBoltAlpha(255);
}

void KessikDestroyAttachments() {
    if (g_jet != nullptr) DestroyTask(g_jet);
    if (g_glow != nullptr) DestroyTask(g_glow);
    g_jet = nullptr;
    g_glow = nullptr;
}

void KessikSetJetState(int32_t state) {
    if (Jet* j = JetOf(g_jet)) j->state = state;
}

void KessikSetGlowState(int32_t state) {
    if (Glow* g = GlowOf(g_glow)) g->state = state;
}

void KessikSetGlowPoint(const VECTOR* points) {
    if (Glow* g = GlowOf(g_glow)) g->points = points;
}

// Lets a caller follow a fade; an absent jet reads as 0, the same as one faded out.
float KessikJetAlpha() {
    const Jet* j = JetOf(g_jet);
    return j != nullptr ? j->alpha : 0.0f;
}

void KessikCreateSmoke(const VECTOR& position, float size) {
    SpriteEffectParams p{};
    p.scale = size;
    p.growth = kSmokeGrowth;
    p.frameSpeed = kSmokeFrameSpeed;
    p.drag = kSmokeDrag;
    p.lift = kSmokeLift;
    // Separate statements fix the order in which the generator is drawn on; reordering them would
    // change the puff that a given random sequence yields.
    const float u = SignedUnit(), w = SignedUnit();
    p.position = VECTOR{position.x + u, position.y, position.z + w};
    const float a = SignedUnit(), b = SignedUnit(), c = SignedUnit();
    p.velocity = VECTOR{a, b, c};
    p.alpha = p.red = p.green = p.blue = 1.0f;
    CreateSmokeEx(&p);
}

void KessikPuffSmoke(const TaskWork* boss) {
    if (boss == nullptr) return;
    const VECTOR at{boss->position.x, boss->position.y + kPuffLift, boss->position.z};
    for (int32_t i = 0; i < kPuffs; ++i)
        KessikCreateSmoke(at, 1.0f);
}

namespace {
VECTOR ScatterPoint(const VECTOR& position, float spread) {
    // The height runs from 8 below to 10 above the position whatever the spread, which widens only
    // x and z. Even a spread of 0 scatters vertically.
    const float y = position.y + 18.0f * RandomUnit() - 8.0f;
    const float x = position.x + spread * (2.0f * RandomUnit() - 1.0f);
    const float z = position.z + spread * (2.0f * RandomUnit() - 1.0f);
    return VECTOR{x, y, z};
}
} // namespace

void KessikCreateImpact(const VECTOR& position, float spread) {
    const VECTOR at = ScatterPoint(position, spread);
    CreateImpactSprite(&at, 1.0f);
}

void KessikCreateExplosion(const VECTOR& position, float spread, float size) {
    const VECTOR at = ScatterPoint(position, spread);
    CreateExplosionSprite(&at, size);
}

void KessikCreateLightRay(const VECTOR& position, float length, int32_t swayLimit) {
    if (length <= 0.0f) return;
    LightRayDesc d{};
    d.life = kRayLife;
    d.widthX = kRayWidthX;
    d.widthY = kRayWidthY;
    d.colours = kRayColours;
    d.swayLimit = swayLimit;
    d.length = length;
    d.growth = kRayGrowth;
    CreateLightRay(&position, &d);
}

Task* CreateKessikSpark(const VECTOR& position, float radius) {
    Task* task = CreateTask(kTaskFlagTaskWork, 4, SparkExec);
    if (task == nullptr) return nullptr;
    auto* s = static_cast<Spark*>(GameCalloc(1, sizeof(Spark)));
    if (s == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    // Both ends lie on an upright cylinder of the given radius: the second is up to 30 degrees
    // round from the first, either way, and up to 7 units higher or lower.
    const int32_t e = RandomAngle();
    s->start = VECTOR{position.x + radius * hxCos(e), position.y + 18.0f * RandomUnit() - 8.0f,
                      position.z + radius * hxSin(e)};
    const int32_t e2 =
        e + static_cast<int32_t>(SignedUnit() * static_cast<float>(kSparkTurn) * kAngleUnits / 360.0f);
    s->end = VECTOR{position.x + radius * hxCos(e2), s->start.y + 14.0f * RandomUnit() - 7.0f,
                    position.z + radius * hxSin(e2)};
    task->work->user0.p = s;
    task->destructor = FreeRecord;
    task->display = SparkDisplay;
    // The task destroys itself after a few frames, so the caller should not hold on to it.
    return task;
}

Task* CreateKessikShockwave(const TaskWork* boss) {
    if (boss == nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, 6, WaveExec);
    if (task == nullptr) return nullptr;
    if (CreateCollision(task, &kWaveShape, 1, kWaveKind) == 0) {
        // Without its collision the wave could not hit anyone, so none is made.
        FreeTask(task);
        return nullptr;
    }
    TaskWork* w = task->work;
    SetCollisionRadius(w->collision, 1000.0f);
    const int32_t h = boss->angle.y;
    // Centred 15 units from the boss, against its heading's cosine and sine: heading 0 puts it at
    // x - 15. The height is fixed and ignores the boss's own.
    w->position = VECTOR{boss->position.x - kWaveAhead * hxCos(h), kWaveHeight,
                         boss->position.z - kWaveAhead * hxSin(h)};
    w->scale = VECTOR{1.0f, 1.0f, 1.0f};
    w->value = 0;
    task->display = WaveDisplay;
    return task;
}

// The wave must still be live when passed: the null tests cannot tell one that has already run out
// its 35 frames.
float KessikShockwaveRadius(const Task* wave) {
    return wave != nullptr && wave->work != nullptr ? wave->work->scale.x : 0.0f;
}
