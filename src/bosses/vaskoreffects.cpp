/*
 * Drives the effects as tasks whose records hang off work->user0, plus a glow record that the boss
 * code updates and draws itself. CreateRecordTask allocates task and record together, and the exec
 * functions then move, spawn or draw on each call. File-level pointers remember the current jet,
 * burn, ring and debris spawner, so the public functions can reach them without a handle. Burn,
 * ring and spawner are ended by raising a stop flag, which their exec turns into DestroyTask on
 * its next run. The jet and the glow write into the shared art models, so the jet keeps copies of
 * the flame points and restores them when destroyed.
 */
#include "bosses/vaskoreffects.h"

#include "bosses/taskrecord.h"
#include "bosses/vaskor.h"
#include "bosses/vaskorflight.h"
#include "content/vaskorart.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr float kRamp = 0.05f;
constexpr int32_t kJetModelCounters[kVaskorFlameModels] = {0, 0, 1, 1, 1};
constexpr int32_t kJetModelFrames[kVaskorFlameModels] = {0, 1, 2, 0, 1};
constexpr int32_t kJetSpriteCounters[kVaskorGlowSprites] = {0, 1, 0};
constexpr int32_t kJetSpritePeriod = 2;
constexpr uint32_t kTextureKeepBits = 0xE0000000u;
constexpr uint32_t kTextureNumber = 0xFFFFu;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10;
constexpr VECTOR kCentreJet{0.0f, 9.0f, -44.0f};
constexpr VECTOR kRightJet{14.0f, 2.0f, -29.0f};
constexpr VECTOR kLeftJet{-14.0f, 2.0f, -29.0f};
constexpr int32_t kCentreFlames = 3, kRightFlame = 3, kLeftFlame = 4;
constexpr int32_t kFlameLateFlags = 4;
constexpr float kSpritesFrom = 0.3f;
constexpr int32_t kSpriteFlags = 0x30, kSpriteLateFlags = 4;

constexpr int32_t kGlowPeriod = 2, kGlowFrames = 8;
constexpr float kGlowStep = 0.025f, kGlowStartOffset = -0.99f;
constexpr uint32_t kGlowAttrSet = (1u << 31) | (1u << 26);
constexpr uint32_t kGlowAttrClear = (1u << 27) | (1u << 28) | (1u << 29) | (1u << 30);
constexpr uint32_t kGlowControlFlags = 0x24, kBodyControlFlags = 16;
constexpr uint32_t kGlowOrBit = 1u << 20;
constexpr float kGlowDrop = 10.0f, kGlowGrow = 1.2f, kCraftScale = 2.0f;
constexpr int32_t kGlowTilt = 0xC000;

constexpr int32_t kBurnEvery = 2;
constexpr float kBurnSpread = 38.0f, kBurnSize = 1.0f;
constexpr float kRingRadius = 44.0f, kRingRise = 0.6f, kRingSize = 3.0f;
constexpr float kBurstRadius = 12.0f, kBurstRise = 0.8f, kBurstSize = 20.0f;
constexpr int32_t kBurstPuffs = 4;
constexpr int32_t kFullCircle = 0x10000;
constexpr int32_t kDebrisSpin = 1456;
constexpr float kDebrisFall = 0.1f;
// One throw pattern: size of the piece, its upward start speed, and how far from the spawner's
// point it appears.
struct DebrisRow {
    float scale, up, distance;
};
constexpr DebrisRow kDebrisRows[3] = {{0.5f, 1.0f, 40.0f}, {1.0f, 0.7f, 32.0f}, {0.6f, 0.8f, 36.8f}};

constexpr float kPieceFall = -0.04f, kPieceRise = 1.0f, kStraightUp = 0.01f;
constexpr float kTrailSmoke = 0.7f, kTrailBlast = 0.3f, kTrailSpread = 8.0f;
constexpr int32_t kTrailBlastEvery = 8;

// Moves v by kRamp without passing the target: 0.97 towards 1 gives exactly 1, not 1.02. JetRamp
// compares with exactly 0 and 1 to decide that a stage is over, so the clamping is needed. A full
// ramp takes about 20 calls.
float Toward(float v, float target) {
    if (v < target) return std::min(v + kRamp, target);
    return std::max(v - kRamp, target);
}

// The current task of each kind, or null. A destructor clears its pointer only when it still names
// the task being destroyed, because a stopped ring or spawner may outlive the creation of its
// successor.
Task* g_jet = nullptr;
Task* g_burn = nullptr;
Task* g_ring = nullptr;
Task* g_debris = nullptr;

// Gives null for a missing task, missing work or an already freed record, so callers need just one
// check.
VaskorJet* JetOf(const Task* task) {
    if (task == nullptr || task->work == nullptr) return nullptr;
    return static_cast<VaskorJet*>(task->work->user0.p);
}

// Puts the small shape back into the shared flame models, undoing what JetMorph wrote. It must run
// before the copies are freed. A flame that is not morphed has a vertex count of 0, so nothing is
// copied for it.
void JetRestoreShapes(VaskorJet* jet) {
    const VaskorArt* art = GetVaskorArt();
    for (int32_t i = 0; i < kVaskorFlameModels; ++i) {
        MODEL* model = art->flames[i]->model;
        if (jet->smallShapes[i] != nullptr && model != nullptr)
            std::memcpy(model->points, jet->smallShapes[i], jet->vertexCounts[i] * sizeof(VECTOR));
    }
}

// Blends each point between the two saved shapes and writes the result into the shared model. The
// sources are the copies, not the model itself, so errors do not build up from call to call. With
// morph 0.25, a coordinate of 2 in the small shape and 6 in the large one gives 2 * 0.75 + 6 *
// 0.25 = 3.
void JetMorph(VaskorJet* jet) {
    const VaskorArt* art = GetVaskorArt();
    for (int32_t i = 0; i < kVaskorFlameModels; ++i) {
        MODEL* model = art->flames[i]->model;
        const VECTOR* a = jet->smallShapes[i];
        const VECTOR* b = jet->largeShapes[i];
        if (model == nullptr || a == nullptr || b == nullptr) continue;
        const float m = jet->morph, k = 1.0f - m;
        for (uint32_t v = 0; v < jet->vertexCounts[i]; ++v)
            model->points[v] =
                VECTOR{a[v].x * k + b[v].x * m, a[v].y * k + b[v].y * m, a[v].z * k + b[v].z * m};
    }
}

void JetSetTextures(const VaskorJet* jet) {
    const VaskorArt* art = GetVaskorArt();
    for (int32_t i = 0; i < kVaskorFlameModels; ++i) {
        MODEL* model = art->flames[i]->model;
        if (model == nullptr || model->materials == nullptr || model->materialCount == 0) continue;
        uint32_t& t = model->materials[0].texture;
        // Keeps the top three bits and replaces the other 29 with the frame number, so a frame is
        // expected to be small and not negative.
        t = (t & kTextureKeepBits) | static_cast<uint32_t>(jet->modelFrames[i]);
    }
}

// Advances one stage of the current mode per call: a stage starts only once the one before has
// reached its end value. steps counts the calls made after both ramps are finished, so it stays 0
// while anything is still moving. Hold changes nothing.
void JetRamp(VaskorJet* jet) {
    switch (jet->mode) {
    case kVaskorJetIgnite:
        // Ignite grows the flame to full size first and stretches it to the large shape
        // afterwards. Coming from hold with size 1 and morph 0, the stretching begins at once.
        if (jet->size < 1.0f)
            jet->size = Toward(jet->size, 1.0f);
        else if (jet->morph < 1.0f)
            jet->morph = Toward(jet->morph, 1.0f);
        else
            ++jet->steps;
        break;
    case kVaskorJetBurn:
        // Burn ends at full size with the small shape. A flame still growing has its morph forced
        // to 0, so it grows in the small shape; a full-size one shrinks back gradually.
        if (jet->size < 1.0f)
            jet->size = Toward(jet->size, 1.0f), jet->morph = 0.0f;
        else if (jet->morph > 0.0f)
            jet->morph = Toward(jet->morph, 0.0f);
        else
            ++jet->steps;
        break;
    case kVaskorJetDieOut:
        // Die-out runs in the reverse order of ignite: back to the small shape, then down to size
        // 0, at which JetDisplay no longer draws flames.
        if (jet->morph > 0.0f)
            jet->morph = Toward(jet->morph, 0.0f);
        else if (jet->size > 0.0f)
            jet->size = Toward(jet->size, 0.0f);
        else
            ++jet->steps;
        break;
    default:
        break;
    }
}

// Scales after translating, so the flame grows about its nozzle and the nozzle offset itself is
// not scaled.
void DrawFlame(const OBJECT* flame, const VECTOR& at, float size) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, at.y, at.z);
    hxScale(nullptr, size, size, size);
    LateDrawObjectClip(flame, kFlameLateFlags, size);
    hxPopMatrix1();
}

// One sprite record serves the three nozzles, so its position is rewritten before each draw.
void DrawJetSprite(SpriteRecord* sprite, const VECTOR& at, int32_t frame) {
    sprite->pos = at;
    LateDrawSprite3D(sprite, frame, kSpriteFlags, kSpriteLateFlags);
}

// Draws flames and glow sprites in the space of the boss's node 0, so they follow the craft. It
// changes no ramp state, which lets it serve both as the task's display function and as the last
// step of JetExec.
void JetDisplay(Task* task) {
    VaskorJet* jet = JetOf(task);
    if (jet == nullptr || jet->owner == nullptr || DrawsSkipped()) return;
    const VaskorWork* boss = GetVaskorWork(jet->owner);
    // Makes the jet blink while the boss's counter runs: low two bits of 0 or 1 draw, 2 or 3 skip.
    // Values 4 and 5 are drawn, 6 and 7 are not, and a resting value of 0 is drawn.
    if (boss == nullptr || (boss->invulnerable & 3) > 1) return;
    const VaskorArt* art = GetVaskorArt();
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    hxPushCurrentMatrix();
    VaskorSetMatrix(jet->owner);
    MATRIX root{};
    VaskorNodeMatrix(jet->owner, 0, &root);
    *hxCurrentMatrix() = root;
    if (jet->size > 0.0f) {
        // The first three flame models share the centre nozzle; models 3 and 4 belong to the right
        // and left ones.
        SetTexList(art->flameList);
        for (int32_t i = 0; i < kCentreFlames; ++i)
            DrawFlame(art->flames[i], kCentreJet, jet->size);
        DrawFlame(art->flames[kRightFlame], kRightJet, jet->size);
        DrawFlame(art->flames[kLeftFlame], kLeftJet, jet->size);
    }
    // The sprites have no size scaling here, so they are left out until the flame is large enough
    // to go with them.
    if (jet->size > kSpritesFrom) {
        SetTexList(art->spriteList);
        DrawJetSprite(art->jetSprite, kCentreJet, jet->spriteFrames[0]);
        DrawJetSprite(art->jetSprite, kRightJet, jet->spriteFrames[1]);
        DrawJetSprite(art->jetSprite, kLeftJet, jet->spriteFrames[2]);
    }
    hxPopMatrix1();
}

// The ramp runs first so that the morph uses this call's weight, and drawing comes last so that it
// sees the new points and textures. Without an owner the whole step is skipped.
void JetExec(Task* task) {
    VaskorJet* jet = JetOf(task);
    if (jet == nullptr || jet->owner == nullptr) return;
    JetRamp(jet);
    JetMorph(jet);
    VaskorJetFlicker(jet);
    JetSetTextures(jet);
    JetDisplay(task);
}

void JetDestroy(Task* task) {
    if (g_jet == task) g_jet = nullptr;
    VaskorJet* jet = JetOf(task);
    if (jet == nullptr) return;
    JetRestoreShapes(jet);
    for (int32_t i = 0; i < kVaskorFlameModels; ++i) {
        GameFree(jet->smallShapes[i]);
        GameFree(jet->largeShapes[i]);
    }
    GameFree(jet);
    task->work->user0.p = nullptr;
}

// Returns a heap copy that the caller must free, or null when there is no model, no points or no
// memory.
VECTOR* CopyPoints(const OBJECT* object, uint32_t count) {
    if (object == nullptr || object->model == nullptr || count == 0) return nullptr;
    auto* copy = static_cast<VECTOR*>(GameCalloc(count, sizeof(VECTOR)));
    if (copy != nullptr) std::memcpy(copy, object->model->points, count * sizeof(VECTOR));
    return copy;
}

// Starts the jet at full size in the small shape, in hold mode, and saves both shapes of each
// flame. GetVaskorArt must already have its objects, since the flame pointers are used unchecked.
void JetInit(VaskorJet* jet) {
    for (int32_t i = 0; i < kVaskorFlameModels; ++i) {
        jet->modelCounters[i] = kJetModelCounters[i];
        jet->modelPeriods[i] = 0;
        jet->modelFrames[i] = kJetModelFrames[i];
    }
    for (int32_t i = 0; i < kVaskorGlowSprites; ++i) {
        jet->spriteCounters[i] = kJetSpriteCounters[i];
        jet->spritePeriods[i] = kJetSpritePeriod;
        jet->spriteFrames[i] = static_cast<int16_t>(i);
    }
    jet->size = 1.0f;
    jet->morph = 0.0f;
    jet->steps = 0;
    jet->mode = kVaskorJetHold;
    const VaskorArt* art = GetVaskorArt();
    for (int32_t i = 0; i < kVaskorFlameModels; ++i) {
        const MODEL* small = art->flames[i]->model;
        const MODEL* large = art->largeFlames[i]->model;
        // The smaller point count is used for both copies, so the morph cannot read past either
        // shape. With 40 and 36 points, 36 are blended and the last 4 of the small model stay as
        // they are.
        const uint32_t n =
            small != nullptr && large != nullptr ? std::min(small->pointCount, large->pointCount) : 0;
        jet->smallShapes[i] = CopyPoints(art->flames[i], n);
        jet->largeShapes[i] = CopyPoints(art->largeFlames[i], n);
        // A flame without both copies is not morphed.
        jet->vertexCounts[i] = jet->smallShapes[i] != nullptr && jet->largeShapes[i] != nullptr ? n : 0;
    }
}

// Makes a task together with its record, or neither: if the record cannot be allocated, the task
// is freed and null is returned. Callers rely on the record being zeroed, as they do not set stop
// flags and counters themselves. out is written only on success.
template <typename Record> Task* CreateRecordTask(TaskFunc exec, TaskFunc destructor, Record** out) {
    Task* task = CreateTask(kTaskFlagTaskWork, 3, exec);
    if (task == nullptr) return nullptr;
    auto* r = static_cast<Record*>(GameCalloc(1, sizeof(Record)));
    if (r == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    task->work->user0.p = r;
    task->destructor = destructor;
    *out = r;
    return task;
}

// Maps the generator's value to a fraction: 16384 gives 0.5 and 32767 just under 1.
float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Burn explosions.
struct Burn {
    // Borrowed, not copied: the explosions follow the position as it moves, and it must stay valid
    // until this task has ended.
    const VECTOR* position;
    uint32_t counter;
    uint32_t stop;
};
void BurnDestroy(Task* task) {
    if (g_burn == task) g_burn = nullptr;
    FreeTaskRecord(task);
}
void BurnExec(Task* task) {
    Burn* b = TaskRecord<Burn>(task);
    if (b == nullptr || b->stop != 0 || b->position == nullptr) {
        DestroyTask(task);
        return;
    }
    // Lets two calls pass and acts on the third: the counter reads 1, 2, then 3, which exceeds
    // kBurnEvery and is reset to 0.
    if (++b->counter <= kBurnEvery) return;
    b->counter = 0;
    const float half = kBurnSpread / 2.0f;
    // Subtracting half the spread centres the random box on the position, so a fraction of 0 lands
    // 19 units below it on an axis and 0.5 lands exactly on it.
    const VECTOR at{b->position->x + RandomUnit() * kBurnSpread - half,
                    b->position->y + RandomUnit() * kBurnSpread - half,
                    b->position->z + RandomUnit() * kBurnSpread - half};
    CreateExplosionSprite(&at, kBurnSize);
}

// Dust ring.
struct DustRing {
    VECTOR point;
    uint8_t stop;
};
void RingDestroy(Task* task) {
    if (g_ring == task) g_ring = nullptr;
    FreeTaskRecord(task);
}
// Releases one rising puff per call at a random angle on a circle around the point. The ring
// appears from many calls, not from one.
void RingExec(Task* task) {
    DustRing* d = TaskRecord<DustRing>(task);
    if (d == nullptr || d->stop != 0) {
        DestroyTask(task);
        return;
    }
    const int32_t a = VaskorRandRange(kFullCircle);
    const VECTOR at{d->point.x + kRingRadius * hxCos(a), d->point.y, d->point.z + kRingRadius * hxSin(a)};
    const VECTOR up{0.0f, kRingRise, 0.0f};
    CreateSmoke(&at, &up, kRingSize);
}

// Debris.
struct DebrisPiece {
    const OBJECT* model;
    TEXLIST* texList;
    VECTOR velocity;
    ANGLE3 spin;
    float scale;
};
// Moves, spins and draws one thrown piece until it drops below height 0. Position changes before
// gravity is applied, so the first step uses the full start speed. Thrown from height 0 with an
// upward speed of 1, a piece is back at about 0 on call 21 and is destroyed on call 22.
void DebrisPieceExec(Task* task) {
    DebrisPiece* p = TaskRecord<DebrisPiece>(task);
    TaskWork* w = task->work;
    if (p == nullptr) {
        DestroyTask(task);
        return;
    }
    w->position.x += p->velocity.x;
    w->position.y += p->velocity.y;
    w->position.z += p->velocity.z;
    p->velocity.y -= kDebrisFall;
    w->angle.x += p->spin.x;
    w->angle.y += p->spin.y;
    w->angle.z += p->spin.z;
    if (w->position.y < 0.0f) {
        DestroyTask(task);
        return;
    }
    // Skipping the draw comes after the movement, so pieces keep falling at the same rate when
    // frames are not drawn.
    if (DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateYXZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    hxScale(nullptr, p->scale, p->scale, p->scale);
    SetTexList(p->texList);
    DrawObjectClip(p->model, p->scale);
    hxPopMatrix1();
}
// Throws one piece with random starting angles and spin. The model and texture list are borrowed
// from the shared art, so freeing the record is all the cleanup it needs. Without memory, the
// piece is simply left out.
void VaskorDebrisCreate(const VECTOR& at, const VECTOR& velocity, float scale, int32_t spinRange) {
    DebrisPiece* p = nullptr;
    Task* task = CreateRecordTask<DebrisPiece>(DebrisPieceExec, FreeTaskRecord, &p);
    if (task == nullptr) return;
    const VaskorArt* art = GetVaskorArt();
    p->model = art->debris;
    p->texList = art->bossList;
    p->velocity = velocity;
    p->scale = scale;
    p->spin = ANGLE3{VaskorRandRange(spinRange), VaskorRandRange(spinRange), VaskorRandRange(spinRange)};
    task->work->position = at;
    task->work->angle =
        ANGLE3{VaskorRandRange(kFullCircle), VaskorRandRange(kFullCircle), VaskorRandRange(kFullCircle)};
}

struct DebrisSpawner {
    VECTOR point;
    int32_t counter;
    uint8_t stop;
};
void SpawnerDestroy(Task* task) {
    if (g_debris == task) g_debris = nullptr;
    FreeTaskRecord(task);
}
void SpawnerExec(Task* task) {
    DebrisSpawner* s = TaskRecord<DebrisSpawner>(task);
    if (s == nullptr || s->stop != 0) {
        DestroyTask(task);
        return;
    }
    // Odd counts return, so a piece is thrown on every second call. The even counts 2, 4, 6 and 8
    // taken modulo 3 pick rows 2, 1, 0 and 2, so the three rows still take turns.
    if ((++s->counter & 1) != 0) return;
    const int32_t a = VaskorRandRange(kFullCircle);
    const DebrisRow& k = kDebrisRows[s->counter % 3];
    const float c = hxCos(a), n = hxSin(a);
    // The same cosine and sine place the piece and push it, so it flies straight outward with a
    // horizontal speed of 1.
    VaskorDebrisCreate(VECTOR{s->point.x + k.distance * c, s->point.y, s->point.z + k.distance * n},
                       VECTOR{c, k.up, n}, k.scale, kDebrisSpin);
}

// Break-apart.
struct Piece {
    MATRIX rotation;
    MODEL* model;
    VECTOR velocity;
    VECTOR acceleration;
    ANGLE3 spin;
    VECTOR position;
    ANGLE3 angles;
};
// Owns the pieces array, while the texture list is borrowed. frame counts exec calls and is passed
// to the callback, starting at 1.
struct BreakApart {
    TEXLIST* texList;
    Piece* pieces;
    void (*callback)(const VECTOR& position, int32_t frame);
    int32_t frame;
    uint16_t count;
};

// Counts the node, its descendants and its siblings with theirs, the same set that Collect visits,
// so an array of this size has a slot for each.
int32_t CountNodes(const OBJECT* node) {
    if (node == nullptr) return 0;
    return 1 + CountNodes(node->child) + CountNodes(node->sibling);
}

// Walks the tree depth first and records where each model stands. Every sibling starts again from
// the parent's matrix, while children continue from the node's own. next is shared through the
// recursion and checked against count, so the array cannot be overrun.
void Collect(const OBJECT* node, const MATRIX& incoming, Piece* pieces, int32_t* next, int32_t count,
             bool root) {
    for (; node != nullptr && *next < count; node = node->sibling) {
        MATRIX m = incoming;
        hxTranslate(&m, node->pos.x, node->pos.y, node->pos.z);
        hxRotateXYZ(&m, node->ang.x, node->ang.y, node->ang.z);
        Piece& p = pieces[(*next)++];
        // The first node of the tree gives up its model, so it is not shown as a piece. The flag
        // is cleared after it, so its siblings and children keep theirs.
        p.model = root ? nullptr : node->model;
        if (p.model != nullptr) {
            p.position = VECTOR{m.m[3][0], m.m[3][1], m.m[3][2]};
            p.rotation = m;
            // The position is kept apart because it moves on its own; left in the matrix, the
            // translation would be applied a second time when drawing. What remains still contains
            // the craft scale.
            hxClearTranslation(&p.rotation);
        }
        Collect(node->child, m, pieces, next, count, false);
        root = false;
    }
}

void BreakApartDestroy(Task* task) {
    if (BreakApart* b = TaskRecord<BreakApart>(task)) GameFree(b->pieces);
    FreeTaskRecord(task);
}

} // namespace

// Jet --------------------------------------------------------------------------------------------------

Task* VaskorJetCreate(Task* owner) {
    VaskorJet* jet = nullptr;
    Task* task = CreateRecordTask<VaskorJet>(JetExec, JetDestroy, &jet);
    if (task == nullptr) return nullptr;
    JetInit(jet);
    jet->owner = owner;
    task->display = JetDisplay;
    g_jet = task;
    return task;
}

// Changes the ramp without touching size or morph, so the new mode carries on from the current
// flame. steps restarts even if the mode is the same. After die-out, further requests are ignored.
void VaskorJetSetMode(int32_t mode) {
    VaskorJet* jet = JetOf(g_jet);
    if (jet == nullptr || jet->mode == kVaskorJetDieOut) return;
    jet->steps = 0;
    jet->mode = mode;
}

// A result of 0 can mean a ramp in progress, a ramp just finished or no jet at all.
uint32_t VaskorJetGetSteps() {
    const VaskorJet* jet = JetOf(g_jet);
    return jet != nullptr ? jet->steps : 0;
}

const VaskorJet* GetVaskorJet() {
    return JetOf(g_jet);
}

void VaskorJetDestroyTask() {
    if (g_jet == nullptr) return;
    // JetExec and JetDisplay return early without an owner, so neither touches the boss again even
    // if it runs before the task is gone.
    if (VaskorJet* jet = JetOf(g_jet)) jet->owner = nullptr;
    DestroyTask(g_jet);
}

// Glow -------------------------------------------------------------------------------------------------

void VaskorGlowInit(VaskorGlow* glow) {
    glow->state = VaskorGlowOff;
    glow->request = 0;
    glow->frameCounter = 0;
    glow->period = kGlowPeriod;
    glow->textureFrame = 0;
    MODEL* model = GetVaskorArt()->glow->model;
    if (model != nullptr && model->materials != nullptr && model->materialCount > 0) {
        uint32_t& a = model->materials[0].attrFlags;
        // Sets bits 31 and 26, clears 27 to 30 and leaves the lower bits alone. This changes the
        // shared glow model, so it holds for later draws too.
        a = (a | kGlowAttrSet) & ~kGlowAttrClear;
    }
}

// Only stores the request, replacing one not yet handled; VaskorGlowUpdate acts on it.
int32_t VaskorGlowRequest(VaskorGlow* glow, uint8_t request) {
    glow->request = request;
    return 1;
}

// Handles a request, moves the fade one step, then advances the texture animation. A request is
// ignored while its own fade is running, and is cleared when the fade ends, since otherwise the
// next call would start the fade again. A new fade sets level to 0 or 1, whatever level was
// reached before.
void VaskorGlowUpdate(VaskorGlow* glow) {
    if (glow->request == VaskorGlowOn && glow->state != VaskorGlowFadingIn) {
        glow->level = 0.0f;
        glow->state = VaskorGlowFadingIn;
        glow->alphaOffset = kGlowStartOffset;
    } else if (glow->request == VaskorGlowOffRequest && glow->state != VaskorGlowFadingOut) {
        glow->state = VaskorGlowFadingOut;
        glow->level = 1.0f;
        glow->alphaOffset = 0.0f;
    }
    if (glow->state == VaskorGlowFadingIn) {
        glow->level += kGlowStep;
        if (glow->level >= 1.0f) {
            glow->state = VaskorGlowLit;
            glow->request = 0;
        }
        // Turns the level into an offset to be added to alpha: level 0.25 gives -0.75, and full
        // level gives about 0. A fade takes about 40 calls.
        glow->alphaOffset = glow->level - 1.0f;
    } else if (glow->state == VaskorGlowFadingOut) {
        glow->level -= kGlowStep;
        if (glow->level <= 0.0f) {
            glow->state = VaskorGlowOff;
            glow->request = 0;
        }
        glow->alphaOffset = glow->level - 1.0f;
    }
    // The animation runs in every state, even off. With a period of 2, each of the eight frames
    // lasts two calls, so a loop takes 16.
    if (++glow->frameCounter >= glow->period) {
        glow->frameCounter = 0;
        glow->textureFrame = (glow->textureFrame + 1) % kGlowFrames;
        MODEL* model = GetVaskorArt()->glow->model;
        if (model != nullptr && model->materials != nullptr && model->materialCount > 0) {
            uint32_t& t = model->materials[0].texture;
            t = (t & ~kTextureNumber) | static_cast<uint32_t>(glow->textureFrame);
        }
    }
}

// Draws the glow model twice around the craft, using the offset set by VaskorGlowUpdate. The
// control flags and material attributes are saved first and restored in reverse order, so later
// draws do not inherit them.
void VaskorGlowDraw(VaskorGlow* glow) {
    if (glow->state == VaskorGlowOff || glow->owner == nullptr || glow->owner->work == nullptr) return;
    const TaskWork* w = glow->owner->work;
    const VaskorArt* art = GetVaskorArt();
    SaveControlFlags();
    SaveMaterialAttr();
    EnableControlFlags(kGlowControlFlags);
    EnableMaterialAttr(~0u, kGlowOrBit);
    SetMaterialARGB(glow->alphaOffset, 0.0f, 0.0f, 0.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y - kGlowDrop, w->position.z);
    // The rotation order must match the one the boss is currently using, or the shell would turn
    // away from the craft.
    if (VaskorIsYXZ(glow->owner)) {
        hxRotateYXZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    } else {
        RotateAnglesZXY(&w->angle);
    }
    // With 0x10000 as a full circle, this is three quarters of a turn.
    hxRotateX(nullptr, kGlowTilt);
    hxScale(nullptr, kCraftScale, kCraftScale, kCraftScale);
    if (!DrawsSkipped()) {
        SetTexList(art->glowList);
        LateDrawObject(art->glow, 0);
        // Scales on top of the craft scale, so the outer shell is 2.0 * 1.2 = 2.4 times the
        // model's size.
        hxScale(nullptr, kGlowGrow, kGlowGrow, kGlowGrow);
        LateDrawObject(art->glow, 0);
    }
    hxPopMatrix1();
    RestoreMaterialAttr();
    RestoreControlFlags();
    SaveControlFlags();
    EnableControlFlags(kBodyControlFlags);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    RestoreControlFlags();
}

// Burn, dust and debris --------------------------------------------------------------------------------

void VaskorBurnCreate(const VECTOR* position) {
    Burn* b = nullptr;
    if (g_burn != nullptr) return; // one per battle
    if (Task* task = CreateRecordTask<Burn>(BurnExec, BurnDestroy, &b)) {
        b->position = position;
        g_burn = task;
    }
}

// g_burn stays set until the task is destroyed, so a burn requested right after a stop is still
// refused.
void VaskorBurnStop() {
    if (Burn* b = TaskRecord<Burn>(g_burn)) b->stop = 1;
}

// Replaces a running ring: the old task gets its stop flag and ends by itself, while the new one
// takes over the pointer. The point is copied.
void VaskorDustRingCreate(const VECTOR& point) {
    DustRing* d = nullptr;
    VaskorDustRingStop();
    if (Task* task = CreateRecordTask<DustRing>(RingExec, RingDestroy, &d)) {
        d->point = point;
        g_ring = task;
    }
}

void VaskorDustRingStop() {
    if (DustRing* d = TaskRecord<DustRing>(g_ring)) d->stop = 1;
    g_ring = nullptr;
}

// Releases its four puffs at once and needs no task, so there is nothing to stop afterwards.
void VaskorDustBurst(const VECTOR& point) {
    const VECTOR up{0.0f, kBurstRise, 0.0f};
    for (int32_t i = 0; i < kBurstPuffs; ++i) {
        const int32_t a = VaskorRandRange(kFullCircle);
        const VECTOR at{point.x + kBurstRadius * hxCos(a), point.y, point.z + kBurstRadius * hxSin(a)};
        CreateSmoke(&at, &up, kBurstSize);
    }
}

void VaskorDebrisSpawnerCreate(const VECTOR& point) {
    DebrisSpawner* s = nullptr;
    VaskorDebrisStop();
    if (Task* task = CreateRecordTask<DebrisSpawner>(SpawnerExec, SpawnerDestroy, &s)) {
        s->point = point;
        g_debris = task;
    }
}

// Ends the spawner alone; pieces already thrown have their own tasks and fall to the ground.
void VaskorDebrisStop() {
    if (DebrisSpawner* s = TaskRecord<DebrisSpawner>(g_debris)) s->stop = 1;
    g_debris = nullptr;
}

// Break-apart ------------------------------------------------------------------------------------------

Task* VaskorBreakApartCreate(const VaskorBreakApartParams& params) {
    if (params.root == nullptr || params.position == nullptr || params.angles == nullptr) return nullptr;
    BreakApart* b = nullptr;
    Task* task = CreateRecordTask<BreakApart>(VaskorBreakApartExec, BreakApartDestroy, &b);
    if (task == nullptr) return nullptr;
    const int32_t count = CountNodes(params.root);
    b->pieces = static_cast<Piece*>(GameCalloc(static_cast<size_t>(count), sizeof(Piece)));
    if (b->pieces == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    b->count = static_cast<uint16_t>(count);
    b->texList = params.texList;
    b->callback = params.callback;
    const VECTOR& at = *params.position;
    const ANGLE3& ang = *params.angles;
    MATRIX start{};
    hxUnitMatrix(&start);
    hxTranslate(&start, at.x, at.y, at.z);
    if (ang.z) hxRotateZ(&start, ang.z);
    if (ang.x) hxRotateX(&start, ang.x);
    if (ang.y) hxRotateY(&start, ang.y);
    // Scaling last enlarges the node offsets and models but not the craft's own position.
    hxScale(&start, kCraftScale, kCraftScale, kCraftScale);
    int32_t next = 0;
    Collect(params.root, start, b->pieces, &next, count, true);
    for (int32_t i = 0; i < count; ++i) {
        Piece& p = b->pieces[i];
        p.acceleration = VECTOR{0.0f, kPieceFall, 0.0f};
        p.spin = ANGLE3{VaskorRandRange(params.spinRange), VaskorRandRange(params.spinRange),
                        VaskorRandRange(params.spinRange)};
        // Pieces fly away from the craft's centre in the horizontal plane. An offset of 3 and 4
        // has length 5 and becomes 0.6 and 0.8, so a speed of 2 gives 1.2 and 1.6.
        float dx = p.position.x - at.x, dz = p.position.z - at.z;
        const float h = std::sqrt(dx * dx + dz * dz);
        if (h > 0.0f) {
            dx /= h;
            dz /= h;
        } else {
            // A piece exactly above or below the centre has no direction and would divide by zero,
            // so it gets a slight drift along x and goes almost straight up.
            dx = kStraightUp;
            dz = 0.0f;
        }
        p.velocity = VECTOR{params.speed * dx, kPieceRise, params.speed * dz};
    }
    return task;
}

// Moves the pieces, reports each to the callback and ends the task once none is above height 0.
// Until then, pieces that have already landed keep moving, calling back and being drawn. A piece
// starting at height 0 rises for about 25 calls and is back after about 51.
void VaskorBreakApartExec(Task* task) {
    BreakApart* b = TaskRecord<BreakApart>(task);
    if (b == nullptr || b->pieces == nullptr) {
        DestroyTask(task);
        return;
    }
    ++b->frame;
    bool above = false;
    for (int32_t i = 0; i < b->count; ++i) {
        Piece& p = b->pieces[i];
        if (p.model == nullptr) continue;
        p.angles.x += p.spin.x;
        p.angles.y += p.spin.y;
        p.angles.z += p.spin.z;
        p.position.x += p.velocity.x;
        p.position.y += p.velocity.y;
        p.position.z += p.velocity.z;
        p.velocity.x += p.acceleration.x;
        p.velocity.y += p.acceleration.y;
        p.velocity.z += p.acceleration.z;
        if (b->callback != nullptr) b->callback(VECTOR{p.position}, b->frame);
        if (p.position.y > 0.0f) above = true;
    }
    if (!above) {
        GameFree(b->pieces);
        // Cleared so that BreakApartDestroy does not free the same array again.
        b->pieces = nullptr;
        DestroyTask(task);
        return;
    }
    if (DrawsSkipped()) return;
    SetTexList(b->texList);
    for (int32_t i = 0; i < b->count; ++i) {
        const Piece& p = b->pieces[i];
        if (p.model == nullptr) continue;
        hxPushCurrentMatrix();
        hxTranslate(nullptr, p.position.x, p.position.y, p.position.z);
        // The stored matrix already holds rotation and craft scale, so only the translation has to
        // be set before it.
        hxMultiplyMatrix(hxCurrentMatrix(), &p.rotation);
        DrawModelSorted(p.model, 0);
        hxPopMatrix1();
    }
}

// Matches the break-apart callback, so it can run once per piece and frame. Odd frames leave a
// motionless puff and every eighth an explosion up to 4 units away on each axis. Multiples of 8
// are even, so the two never fall on the same frame.
void VaskorPieceTrail(const VECTOR& position, int32_t frame) {
    if ((frame & 1) != 0) {
        const VECTOR still{0.0f, 0.0f, 0.0f};
        CreateSmoke(&position, &still, kTrailSmoke);
    }
    if (frame % kTrailBlastEvery == 0) {
        const float half = kTrailSpread / 2.0f;
        const VECTOR at{position.x + RandomUnit() * kTrailSpread - half,
                        position.y + RandomUnit() * kTrailSpread - half,
                        position.z + RandomUnit() * kTrailSpread - half};
        CreateExplosionSprite(&at, kTrailBlast);
    }
}
