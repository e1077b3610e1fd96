/*
 * Runs the pieces around the creature: circling gems, puddles, model fades and pulses, a limit on
 * a point's distance, delayed music and a shared effect matrix. The lasting pieces are tasks: a
 * start function stores a record or a borrowed pointer in the task's work, and an exec function
 * advances it on each run. Gems are also listed by slot in g_gems, through which they are found
 * and released. Puddles are laid out by NyruPuddlesInit and only then drawn by the shrink or
 * spread function. Borrowed pointers must stay valid while their task uses them.
 */
#include "bosses/nyruservices.h"

#include "bosses/bossstate.h"
#include "bosses/nyrubody.h"
#include "collision/shadow.h"
#include "content/nyruart.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/sortdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "render/draw3d.h"
#include "render/stagelights.h"
#include "soundqueue.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>

NyruPuddleRing NyruPuddles = {};

namespace {

constexpr int32_t kGemLevel = 3;
// Appearing and fading take about 15 runs each.
constexpr float kGemLifeStep = 1.0f / 15.0f;
// Angles count 65536 to a turn: 182 is about one degree a run, and 3072 completes a bob in a
// little over 21 runs.
constexpr int32_t kGemOrbitStep = 182, kGemHeightStep = 3072;
constexpr float kGemReturnReach = 1.8f, kGemSpeed = 0.9f, kGemHeightAmplitude = 0.2f;
constexpr uint8_t kGemImageFrames = 3, kGemImages = 3;
constexpr float kGemSpriteScale = 0.2f;
constexpr int32_t kGemSpriteFlags = 0x30, kLateFlags = 4;
constexpr int32_t kBlendSource = 8, kBlendDest = 6, kBlendAdd = 10;
constexpr float kPuddleRadius = 10.0f, kPuddleRadiusRange = 5.0f;
constexpr float kPuddleSize = 0.5f, kPuddleSizeRange = 0.4f;
constexpr float kGroundProbe = 3.0f, kLimitProbe = 10.0f;
constexpr float kPuddleGather = 0.75f;
constexpr int32_t kMeshSorted = 2;
constexpr int32_t kLightSlot = 2;
constexpr uint32_t kAlphaEnable = 1u << 20;
constexpr int32_t kPulseStep = 1024;
constexpr float kPulseSize = 0.3f, kPulseBase = 0.85f;

struct GemRecord {
    int32_t orbitAngle;
    float orbitRadius;
    float heightBase;
    float heightAmplitude;
    int32_t heightPhase;
    // Borrowed. NyruOrbExec reads it on every run, even while the gem circles the boss, so it must
    // outlive the gem.
    const float* follow;
    // Climbs from 0 to about 1 and falls back; GemDisplay uses it directly as the sprite's scale.
    float life;
    uint8_t subCounter;
    uint8_t image;
    // Each slot has its own three images: slot 1 starts at 3 and shows 3, 4 and 5 as image goes
    // from 0 to 2.
    uint8_t firstImage;
    uint8_t slot;
};

Task* g_gems[kNyruGemSlots] = {};
bool g_gemsKept = false;
MATRIX g_effectMatrix = {};

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Gives null for a task whose record was never attached or has been cleared by GemDestroy, so
// callers test for that.
GemRecord* Gem(const Task* task) {
    if (task == nullptr || task->work == nullptr) return nullptr;
    return static_cast<GemRecord*>(task->work->user0.p);
}

// One sprite serves all gems: GemDisplay overwrites its position and scale before each draw. The
// art's texture entry is read on the first call only.
SpriteRecord* GemSprite() {
    static SpriteAnimEntry frames[kNyruGemImages];
    static SpriteRecord sprite{};
    static bool made = false;
    if (!made) {
        for (int16_t i = 0; i < kNyruGemImages; ++i)
            frames[i] = SpriteAnimEntry{16, 16, 8, 8, 0, 0, 255, 255, i};
        sprite = SpriteRecord{{0, 0, 0}, kGemSpriteScale, kGemSpriteScale, 0, GetNyruArt()->gems, frames};
        made = true;
    }
    return &sprite;
}

// Both NyruStartOrb and NyruOrbSlotsClear come through here; the flag keeps the slot addresses
// from being registered twice.
void KeepGemSlots() {
    if (g_gemsKept) return;
    for (Task*& t : g_gems)
        KeepTaskPointer(&t);
    g_gemsKept = true;
}

void GemDisplay(Task* task) {
    const GemRecord* g = Gem(task);
    if (g == nullptr || DrawsSkipped()) return;
    SpriteRecord* s = GemSprite();
    SetMaterialARGB(0.5f, 1.0f, 1.0f, 0.0f);
    // Both blend settings are changed for the gem and put back after it, so that later draws do
    // not inherit them.
    SetBlendMode(0, kBlendAdd);
    SetBlendMode(1, kBlendAdd);
    s->pos = task->work->position;
    s->sx = s->sy = g->life;
    LateDrawSprite3D(s, g->firstImage + g->image, kGemSpriteFlags, kLateFlags);
    ResetMaterialColor();
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
}

void GemDestroy(Task* task) {
    GemRecord* g = Gem(task);
    if (g == nullptr) return;
    // The slot is emptied only if it still holds this task; a newer gem in the same slot stays
    // listed.
    if (g->slot < kNyruGemSlots && g_gems[g->slot] == task) g_gems[g->slot] = nullptr;
    task->work->user0.p = nullptr;
    GameFree(g);
}

const TaskWork* Boss() {
    return BossState.trackedBoss;
}

VECTOR FollowedPoint(const GemRecord* g) {
    return VECTOR{g->follow[0], g->follow[1], g->follow[2]};
}

// Draws relative to the current matrix, which the caller must have set up. e scales the sideways
// offsets only: 0 gathers the puddles at the centre, 1 puts them at their laid-out distance, and
// the height stays as measured.
void DrawPuddles(const NyruBody* body, float e) {
    if (body == nullptr) return;
    OBJECT* model = GetNyruArt()->puddle;
    const float a = body->scale[0], c = body->scale[1];
    for (uint8_t i = 0; i < NyruPuddles.count; ++i) {
        const VECTOR& o = NyruPuddles.offset[i];
        const float b = NyruPuddles.size[i];
        hxPushCurrentMatrix();
        hxTranslate(nullptr, e * o.x, o.y, e * o.z);
        hxScale(nullptr, a * b, c * b, a * b);
        SetMeshSortDraw(kMeshSorted);
        DrawObjectMeshSortedPreset(model);
        SetMeshSortDraw(0);
        hxPopMatrix1();
    }
}

struct FadeRecord {
    OBJECT** list;
    float current, target, step;
    int32_t framesLeft;
};

void FadeExec(Task* task) {
    auto* f = static_cast<FadeRecord*>(task->work->user0.p);
    if (f == nullptr) return;
    f->current += f->step;
    // The last step takes the exact target, dropping any rounding from the additions. From 1 to 0
    // in 4 frames the runs give 0.75, 0.5, 0.25 and 0.
    if (f->framesLeft-- <= 1) {
        f->current = f->target;
        // The task frees itself on its next run, after the final alpha has been applied here.
        task->exec = FreeTask;
    }
    NyruSetModelAlpha(f->list, f->current);
}

// Frees the record but not the model list, which belongs to whoever started the fade.
void FadeDestroy(Task* task) {
    if (task->work->user0.p != nullptr) GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

// The scale swings between 0.85 and 1.15. A turn takes 64 runs, and the absolute value makes two
// pulses of it, one every 32 runs.
void PulseExec(Task* task) {
    auto* node = static_cast<OBJECT*>(task->work->user0.p);
    if (node == nullptr) return;
    task->work->user1.i += kPulseStep;
    const float s = std::fabs(hxSin(task->work->user1.i)) * kPulseSize + kPulseBase;
    node->scl = VECTOR{s, s, s};
}

} // namespace

// Gems ---------------------------------------------------------------------------------------------------

Task* NyruStartOrb(const float* point, int32_t slot) {
    if (point == nullptr || slot < 0 || slot >= kNyruGemSlots) return nullptr;
    KeepGemSlots();
    // A slot holds one gem, so starting another there first frees the one it had.
    if (g_gems[slot] != nullptr) FreeTask(g_gems[slot]);
    g_gems[slot] = nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kGemLevel, NyruOrbExec);
    if (task == nullptr) return nullptr;
    auto* g = static_cast<GemRecord*>(GameCalloc(1, sizeof(GemRecord)));
    // No destructor is set yet at this point, so the task can be freed without a record.
    if (g == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    g->follow = point;
    g->slot = static_cast<uint8_t>(slot);
    g->firstImage = static_cast<uint8_t>(slot * kGemImages);
    task->work->user0.p = g;
    task->work->position = VECTOR{point[0], point[1], point[2]};
    task->destructor = GemDestroy;
    g_gems[slot] = task;
    return task;
}

void NyruReleaseOrbs() {
    // A fading gem is left alone: putting it back to returning would interrupt its end.
    for (Task* t : g_gems)
        if (t != nullptr && t->work->mode != kNyruGemFade) t->work->mode = kNyruGemReturn;
}

// Only forgets the gems; no task is freed here, and those forgotten are no longer reached by
// NyruReleaseOrbs.
void NyruOrbSlotsClear() {
    KeepGemSlots();
    std::fill(g_gems, g_gems + kNyruGemSlots, nullptr);
}

Task* NyruOrbInSlot(int32_t slot) {
    return slot >= 0 && slot < kNyruGemSlots ? g_gems[slot] : nullptr;
}

// Each mode picks a target, and the shared code at the end moves the gem toward it. It appears at
// the followed point, circles the boss until NyruReleaseOrbs, then flies back to the point and
// shrinks away there.
void NyruOrbExec(Task* task) {
    GemRecord* g = Gem(task);
    if (g == nullptr) return;
    TaskWork* w = task->work;
    const TaskWork* boss = Boss();
    const NyruFormParams& form = BossState.form != nullptr ? *BossState.form : NyruFormTable[0];
    // The followed point is the target in every mode but circling, which replaces it.
    VECTOR target = FollowedPoint(g);
    switch (w->mode) {
    case kNyruGemStart: {
        g->subCounter = g->image = 0;
        g->life = 0.0f;
        const VECTOR b = boss != nullptr ? boss->position : target;
        const VECTOR d{target.x - b.x, target.y - b.y, target.z - b.z};
        // Orbit angle and radius start from where the followed point lies around the boss, so the
        // circle begins near the gem instead of across the arena.
        g->orbitAngle = NyruBearing(0.0f, 0.0f, d.x, d.z);
        g->orbitRadius = std::sqrt(d.x * d.x + d.z * d.z);
        g->heightBase = w->position.y + form.gemHeight;
        g->heightAmplitude = d.y * kGemHeightAmplitude;
        g->heightPhase = 0;
        task->display = GemDisplay;
        w->mode = kNyruGemAppear;
        // Falls through so that the first run already grows the gem; otherwise it would be drawn
        // at scale 0.
        [[fallthrough]];
    }
    case kNyruGemAppear:
        g->life += kGemLifeStep;
        if (g->life >= 1.0f) w->mode = kNyruGemCircle;
        break;
    case kNyruGemCircle: {
        if (++g->subCounter >= kGemImageFrames) {
            g->subCounter = 0;
            g->image = static_cast<uint8_t>((g->image + 1) % kGemImages);
        }
        g->orbitAngle += kGemOrbitStep;
        const VECTOR b = boss != nullptr ? boss->position : VECTOR{0, 0, 0};
        target = VECTOR{hxCos(g->orbitAngle) * g->orbitRadius + b.x,
                        hxSin(g->heightPhase) * g->heightAmplitude + g->heightBase,
                        hxSin(g->orbitAngle) * g->orbitRadius + b.z};
        // The radius widens by 1 a run up to the form's limit: from 5 with a limit of 8 the runs
        // use 5, 6, 7, 8, 8. A start beyond the limit drops to it on the next run.
        g->orbitRadius = std::min(form.gemOrbitRadius, g->orbitRadius + 1.0f);
        g->heightPhase += kGemHeightStep;
        break;
    }
    case kNyruGemReturn: {
        const float dx = target.x - w->position.x, dy = target.y - w->position.y,
                    dz = target.z - w->position.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) <= kGemReturnReach) w->mode = kNyruGemFade;
        break;
    }
    case kNyruGemFade:
        g->life -= kGemLifeStep;
        if (g->life <= 0.0f) {
            // Returns at once, because the freed gem must be neither moved nor drawn below.
            FreeTask(task);
            return;
        }
        break;
    default:
        break;
    }
    const VECTOR d{target.x - w->position.x, target.y - w->position.y, target.z - w->position.z};
    // Moves at most 0.9 a run. At distance 3, k is 0.3 and the step is 0.9; at 0.5, k is 1 and the
    // gem lands on the target. The maximum also keeps the divisor above zero.
    const float k = kGemSpeed / std::max(kGemSpeed, std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
    w->position = VECTOR{w->position.x + d.x * k, w->position.y + d.y * k, w->position.z + d.z * k};
    GemDisplay(task);
}

// Puddles ------------------------------------------------------------------------------------------------

void NyruPuddlesInit(TaskWork* centre, int32_t, int32_t n) {
    NyruPuddles.count = static_cast<uint8_t>(std::clamp(n, 0, kNyruPuddleMax));
    if (centre == nullptr) return;
    for (uint8_t i = 0; i < NyruPuddles.count; ++i) {
        const float r = Random() * kPuddleRadiusRange + kPuddleRadius;
        // Four puddles get the angles 0, 16384, 32768 and 49152. A count of 0 never reaches this
        // division.
        const int32_t angle = static_cast<int32_t>(65536.0f / float(NyruPuddles.count) * float(i));
        const float x = hxCos(angle) * r, z = hxSin(angle) * r;
        const VECTOR& c = centre->position;
        // The ground is probed from 3 above the centre's height and stored relative to it, so each
        // puddle follows uneven ground.
        const float y = GetGroundHeight(c.x + x, c.y + kGroundProbe, c.z + z, nullptr) - c.y;
        NyruPuddles.offset[i] = VECTOR{x, y, z};
        NyruPuddles.size[i] = Random() * kPuddleSizeRange + kPuddleSize;
    }
}

// Pulls the puddles inward as the body narrows: width 1 gives a factor of 0.25, and 0.75 or less
// puts them all at the centre.
void NyruDrawPuddlesShrink(int32_t, const NyruBody* body) {
    if (body == nullptr) return;
    DrawPuddles(body, std::max(body->scale[0] - kPuddleGather, 0.0f));
}

// Here the distance grows with factor: at body width 1, a factor of 2 puts the puddles at their
// full laid-out distance.
void NyruDrawPuddlesSpread(int32_t, const NyruBody* body, float factor) {
    if (body == nullptr) return;
    DrawPuddles(body, factor * body->scale[0] * 0.5f);
}

// Light, alpha and pulses --------------------------------------------------------------------------------

void NyruSetLight() {
    SetLightFlags(kLightSlot, 4);
    SetLightColor(kLightSlot, 0.0f, 1.0f, 1.0f);
    SetLightIntensity(kLightSlot, 0.5f, 1.0f, 1.0f);
}

void NyruClearLight() {
    ClearLightFlags(kLightSlot);
}

// Writes into the models' own materials, so the alpha lasts until it is set again. The list must
// end with a null entry, as NyruListModelTree leaves it.
void NyruSetModelAlpha(OBJECT** list, float alpha) {
    if (list == nullptr) return;
    const uint32_t byte = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    for (OBJECT** n = list; *n != nullptr; ++n) {
        MODEL* m = (*n)->model;
        if (m == nullptr || m->materials == nullptr) continue;
        for (uint16_t i = 0; i < m->materialCount; ++i) {
            m->materials[i].attrFlags |= kAlphaEnable;
            // Only the top byte changes: alpha 0.5 becomes 127, turning 0xFF204060 into
            // 0x7F204060.
            m->materials[i].diffuse = (m->materials[i].diffuse & 0x00FFFFFFu) | byte << 24;
        }
    }
}

Task* NyruStartAlphaFade(Task* parent, OBJECT** list, float from, float to, int32_t frames) {
    if (parent == nullptr) return nullptr;
    Task* task = CreateChildTask(kTaskFlagTaskWork, FadeExec, parent);
    if (task == nullptr) return nullptr;
    auto* f = static_cast<FadeRecord*>(GameCalloc(1, sizeof(FadeRecord)));
    if (f == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    // At least one frame, which also keeps the step from dividing by zero.
    const int32_t n = std::max(frames, 1);
    *f = FadeRecord{list, from, to, (to - from) / float(n), n};
    task->work->user0.p = f;
    task->destructor = FadeDestroy;
    // Applied at once, so the model does not keep its old alpha until the first FadeExec.
    NyruSetModelAlpha(list, from);
    return task;
}

Task* NyruStartNodePulse(OBJECT* node) {
    if (node == nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, 2, PulseExec);
    if (task == nullptr) return nullptr;
    // The pulse works through the node's scale, so the flag that turns scaling off has to be
    // cleared.
    node->flags &= ~kObjNoScale;
    task->work->user0.p = node;
    return task;
}

// Task creation ------------------------------------------------------------------------------------------

Task* NyruCreateTaskAt(int32_t level, TaskFunc exec, Task* from) {
    Task* task = CreateTask(kTaskFlagTaskWork, level, exec);
    if (task != nullptr && from != nullptr && from->work != nullptr)
        task->work->position = from->work->position;
    return task;
}

Task* NyruCreateChildTaskAt(int32_t flags, TaskFunc exec, Task* parent) {
    if (parent == nullptr) return nullptr;
    Task* task = CreateChildTask(static_cast<uint16_t>(flags), exec, parent);
    if (task != nullptr && task->work != nullptr && parent->work != nullptr)
        task->work->position = parent->work->position;
    return task;
}

// Arena limit --------------------------------------------------------------------------------------------

Task* NyruStartArenaLimit(float* point, const float centre[3], float radius) {
    if (point == nullptr || centre == nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, 0, NyruArenaLimitExec);
    if (task == nullptr) return nullptr;
    task->work->user0.p = point;
    task->work->position = VECTOR{centre[0], centre[1], centre[2]};
    task->work->user1.f = radius;
    return task;
}

// Works in the ground plane. With the centre at 0 and radius 50, a point at x 60, z 80 is 100 away
// and is pulled back to x 30, z 40.
void NyruArenaLimitExec(Task* task) {
    auto* p = static_cast<float*>(task->work->user0.p);
    if (p == nullptr) return;
    const VECTOR& c = task->work->position;
    const float r = task->work->user1.f;
    const float dx = p[0] - c.x, dz = p[2] - c.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    // Past this test d is above zero for any radius of 0 or more, so the divisions below hold.
    if (d <= r) return;
    p[0] = c.x + dx / d * r;
    p[2] = c.z + dz / d * r;
    // The new place may have higher ground, so the point is raised to it if needed, but not
    // lowered.
    p[1] = std::max(p[1], GetGroundHeight(p[0], c.y + kLimitProbe, p[2], nullptr));
}

void NyruEndArenaLimit(Task* task) {
    // The exec test makes sure the pointer still names a limit task before it is destroyed.
    if (task == nullptr || IsTaskLive(task) == 0 || task->exec != NyruArenaLimitExec) return;
    // Cleared first, so that a further run of the exec would leave the point alone.
    task->work->user0.p = nullptr;
    DestroyTask(task);
}

// Music and the effect matrix ----------------------------------------------------------------------------

void NyruDelayedMusicExec(Task* task) {
    TaskWork* w = task->work;
    if (--w->userWord >= 0) return;
    CreateBGMTask();
    SwitchBGM(w->mode);
    FreeTask(task);
}

// One matrix is shared by all users, and each set call replaces it whole. Null leaves the unit
// matrix.
void NyruSetEffectMatrixAtTask(const TaskWork* work) {
    hxUnitMatrix(&g_effectMatrix);
    if (work != nullptr) hxTranslate(&g_effectMatrix, work->position.x, work->position.y, work->position.z);
}

void NyruSetEffectMatrixAt(const float point[3], float height) {
    hxUnitMatrix(&g_effectMatrix);
    if (point != nullptr) hxTranslate(&g_effectMatrix, point[0], point[1] + height, point[2]);
}

// Returns a reference, not a copy: a later set call changes what the caller sees.
const MATRIX& NyruEffectMatrix() {
    return g_effectMatrix;
}

void NyruSetScale(NyruBody* body, float x, float y, float z) {
    body->scale[0] = x, body->scale[1] = y, body->scale[2] = z;
}

void NyruSound(int32_t id, TaskWork* w) {
    PlaySE3D(id, w, 1, 0, w->position.x, w->position.y, w->position.z);
}

void NyruFollowSound(int32_t id, TaskWork* w) {
    PlaySEFollow(id, w, 1, 0, 0, w);
}

void NyruFogOff() {
    if (DrawsSkipped()) return;
    FogApplied = 0;
    SuspendFog();
}
