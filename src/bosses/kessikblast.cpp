/*
 * Plays the boss's end as two kinds of task. The blast counts frames against a table of times:
 * light rays and small explosions first, then a growing sphere with rays and a column that fades
 * out, while its radius drives the camera zoom. The debris takes the boss's model tree in its
 * current pose, gives each node its own matrix, and throws the pieces outward after random waits.
 * Both draw from the loaded bundle and skip drawing when it is not loaded; each task owns its work
 * block and frees it in its destructor.
 */
#include "bosses/kessikblast.h"

#include "bosses/bossbundle.h"
#include "bosses/kessik.h"
#include "bosses/kessikbattle.h"
#include "bosses/kessikboss.h"
#include "bosses/kessikcamera.h"
#include "bosses/kessikeffects.h"
#include "content/kessikbundle.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kAngleUnits = 65536.0f;

// The blast parameters of the defeat.
struct BlastParams {
    const VECTOR* position;
    int32_t rayStart, rayEnd;
    float lightSize;
    int32_t swayLimit;
    int32_t growthStart, growthChange, fadeStart, end;
    float growthTotal;
};
constexpr int32_t kRays = 9;
constexpr float kRayHeights[kRays] = {66.541f,  64.211f,  60.7367f, 55.9158f, 50.213f,
                                      42.8188f, 33.6562f, 22.6059f, 7.635f};
constexpr uint32_t kSphereRecord = 0, kColumnRecord = 10;
constexpr float kStartAlpha = 0.8f, kStartRayScale = 1.0f, kStartColumnScale = 2.0f;
constexpr float kGrowthKeep = 0.95f, kFadeGrowth = 1.005f, kRayKeep = 0.99f, kColumnKeep = 0.97f;
// One degree, as 65536 / 360 is about 182.
constexpr int32_t kRayTurn = 182;
constexpr int32_t kExplosionEvery = 7, kAroundEvery = 3;
constexpr float kAroundSize = 0.5f;
constexpr int32_t kBurstSound = 26, kBurstVolume = -16, kGrowthSound = 812;
constexpr float kSphereUnits = 63.0f;
constexpr uint32_t kBlastControlFlags = 20;
constexpr uint32_t kAttrAnd = 0x03FFFFFFu, kAttrOr = 0x86000000u;

struct Blast {
    int32_t frame, phaseStep, phase;
    float lightLength, radius, growth, alpha, rayScale, columnScale;
    float rayHeight[kRays];
    int32_t rayAngle[kRays];
    BlastParams params;
};
// The blast created last, or null; KessikBlastRadius reads it.
Task* g_blast = nullptr;

float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}
Blast* BlastOf(const Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<Blast*>(task->work->user0.p) : nullptr;
}
// Record 0 is the sphere, 1 to 9 the rays and 10 the column. Null when the bundle is not loaded,
// which callers take as nothing to draw.
OBJECT* Record(uint32_t k) {
    return KessikBattleBlock.loaded ? BossBundleObject(kKessikBlastAt + k * kKessikBlastRecordBytes)
                                    : nullptr;
}

void ExplosionNearCentre(const Blast* b) {
    const float s = hxSin(b->phase) + 0.1f;
    const float spread = 35.0f * s + 5.0f;
    const VECTOR& p = *b->params.position;
    const float r1 = RandomUnit(), r2 = RandomUnit(), r3 = RandomUnit();
    const VECTOR at{p.x + r1 * spread - spread * 0.5f, p.y + r2 * spread - spread * 0.5f,
                    p.z + r3 * spread - spread * 0.5f};
    CreateExplosionSprite(&at, 0.6f * s);
}

// Draws one half of the blast. For the mirrored half the caller has already flipped Y, and the ray
// angles are negated to go with it.
void DrawRaysAndColumn(const Blast* b, bool mirrored, float clip) {
    if (OBJECT* column = Record(kColumnRecord)) {
        hxPushCurrentMatrix();
        hxScale(nullptr, 1.0f, b->columnScale, 1.0f);
        if (mirrored)
            DrawObjectSortedClip(column, 4, clip);
        else
            LateDrawObjectClip(column, 4, clip);
        hxPopMatrix1();
    }
    for (int32_t k = 0; k < kRays; ++k) {
        OBJECT* ray = Record(static_cast<uint32_t>(k + 1));
        if (ray == nullptr) continue;
        hxPushCurrentMatrix();
        hxTranslate(nullptr, 0.0f, b->rayHeight[k], 0.0f);
        hxRotateY(nullptr, mirrored ? -b->rayAngle[k] : b->rayAngle[k]);
        // Scaling after the translation flattens each ray about its own height instead of pulling
        // it toward the centre.
        hxScale(nullptr, 1.0f, b->rayScale, 1.0f);
        DrawObjectSortedClip(ray, 4, clip);
        hxPopMatrix1();
    }
}

void BlastDisplay(Task* task) {
    const Blast* b = BlastOf(task);
    if (b == nullptr || DrawsSkipped() || b->params.position == nullptr) return;
    const VECTOR& p = *b->params.position;
    KessikSetBossTexList();
    hxPushCurrentMatrix();
    SaveControlFlags();
    EnableControlFlags(kBlastControlFlags);
    SetMaterialARGB(b->alpha, 1.0f, 1.0f, 1.0f);
    hxSetMaterialAttrMask(kAttrAnd, kAttrOr);
    hxTranslate(nullptr, p.x, p.y, p.z);
    // The models are scaled by radius over 63. Until growth starts the radius is 0, so neither
    // sphere, rays nor column is drawn.
    const float s = b->radius / kSphereUnits;
    if (OBJECT* sphere = Record(kSphereRecord); sphere != nullptr && s > 0.0f) {
        hxPushCurrentMatrix();
        hxScale(nullptr, s, s, s);
        LateDrawObjectClip(sphere, 4, s);
        // Flips Y on top of the first scale, so the same record also supplies the opposite half.
        hxScale(nullptr, 1.0f, -1.0f, 1.0f);
        LateDrawObjectClip(sphere, 4, s);
        hxPopMatrix1();
    }
    if (s > 0.0f) {
        hxScale(nullptr, s, s, s);
        const float clip = std::max(b->columnScale, 1.0f);
        DrawRaysAndColumn(b, false, clip);
        hxScale(nullptr, 1.0f, -1.0f, 1.0f);
        DrawRaysAndColumn(b, true, clip);
    }
    // Leaves all attribute bits as they are again; without it, models drawn later would keep the
    // blast's material settings.
    hxSetMaterialAttrMask(0xFFFFFFFFu, 0);
    RestoreControlFlags();
    ResetMaterialColor();
    hxPopMatrix1();
}

// Advances one frame, changes the blast and draws it. It ends only when both the ray period and
// the fade are over, and returns at once then because the destructor has freed b.
void BlastExec(Task* task) {
    Blast* b = BlastOf(task);
    if (b == nullptr || b->params.position == nullptr) return;
    const BlastParams& q = b->params;
    const VECTOR& p = *q.position;
    ++b->frame;
    if (b->frame >= q.rayEnd && b->frame >= q.end) {
        DestroyTask(task);
        return;
    }
    if (q.rayStart < b->frame && b->frame < q.rayEnd) {
        // For 300 frames the phase step is 32768 / 300 = 109, so the phase covers about half a
        // turn and the light grows to its full length near frame 150 and shrinks again.
        b->phase += b->phaseStep;
        b->lightLength = hxSin(b->phase) * q.lightSize;
        KessikCreateLightRay(p, b->lightLength, q.swayLimit);
        if (b->frame % kExplosionEvery == 0) {
            ExplosionNearCentre(b);
            if (RandomUnit() < 0.5f) PlaySE3D(kBurstSound, nullptr, 0, kBurstVolume, p.x, p.y, p.z);
        }
    }
    if (b->frame >= q.growthStart) {
        if (b->frame == q.growthStart) PlaySE(kGrowthSound, nullptr, 0, 0);
        if (b->frame < q.growthChange) {
            // Linear growth: 30 / (250 - 200) = 0.6 a frame, which makes 30 over frames 200 to
            // 249. Afterwards the step shrinks by 5 percent each frame, which alone could add no
            // more than 12.
            b->growth = q.growthTotal / static_cast<float>(q.growthChange - q.growthStart);
            b->radius += b->growth;
        } else {
            b->radius += b->growth;
            b->growth *= kGrowthKeep;
        }
        // Past fadeStart the radius swells by a further half percent a frame and the surrounding
        // explosions stop.
        if (b->frame > q.fadeStart)
            b->radius *= kFadeGrowth;
        else if (b->frame % kAroundEvery == 0)
            CreateExplosionAround(&p, b->radius, kAroundSize);
        b->rayScale *= kRayKeep;
        b->columnScale *= kColumnKeep;
        for (int32_t k = 0; k < kRays; ++k)
            b->rayAngle[k] += k % 2 == 0 ? kRayTurn : -kRayTurn;
        // The alpha falls in a straight line from 0.8: with a fade from 300 to 330, frame 315
        // gives 0.4.
        if (b->frame > q.fadeStart)
            b->alpha = kStartAlpha * (1.0f - static_cast<float>(b->frame - q.fadeStart) /
                                                 static_cast<float>(q.end - q.fadeStart));
    }
    KessikCameraSetZoom(b->radius);
    if (b->frame >= q.fadeStart) KessikCameraSetMode(KessikCamSlowOrbit);
    BlastDisplay(task);
}

void BlastDestroy(Task* task) {
    // Clears the pointer only if it still names this task, so an old blast ending does not hide a
    // newer one.
    if (g_blast == task) g_blast = nullptr;
    if (task->work != nullptr && task->work->user0.p != nullptr) {
        GameFree(task->work->user0.p);
        task->work->user0.p = nullptr;
    }
}

Task* CreateKessikBlast(const BlastParams& params) {
    Task* task = CreateTask(kTaskFlagTaskWork, 6, BlastExec);
    if (task == nullptr) return nullptr;
    auto* b = static_cast<Blast*>(GameCalloc(1, sizeof(Blast)));
    if (b == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    b->params = params;
    b->alpha = kStartAlpha;
    // The floor of 1 prevents a division by zero when the ray period is empty.
    b->phaseStep = 0x8000 / std::max(1, params.rayEnd - params.rayStart);
    b->rayScale = kStartRayScale;
    b->columnScale = kStartColumnScale;
    for (int32_t k = 0; k < kRays; ++k) {
        b->rayHeight[k] = kRayHeights[k];
        b->rayAngle[k] = static_cast<int32_t>(RandomUnit() * kAngleUnits);
    }
    task->work->user0.p = b;
    task->destructor = BlastDestroy;
    task->display = BlastDisplay;
    g_blast = task;
    return task;
}

// Debris ------------------------------------------------------------------------------------------------

struct Piece {
    // The matrix holds the node's pose and its accumulated spin; the flight path is kept apart in
    // translation, so spinning does not bend it.
    MATRIX matrix;
    VECTOR translation, velocity;
    int32_t spinX, spinY, spinZ;
    // Negative while the piece waits in its pose, then the number of flight steps taken.
    int32_t counter;
};
struct Debris {
    VECTOR centre;
    Piece* pieces;
    OBJECT* tree;
    int32_t count;
    int32_t frame;
};
constexpr int32_t kPieceLife = 249;
constexpr float kPieceFall = 0.02f;

// Counts nodes depth first, including those without a model. DrawPieces numbers nodes the same
// way, so both must change together.
int32_t CountNodes(const OBJECT* o) {
    int32_t n = 0;
    for (; o != nullptr; o = o->sibling)
        n += 1 + CountNodes(o->child);
    return n;
}

Debris* DebrisOf(const Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<Debris*>(task->work->user0.p) : nullptr;
}

// A turn per step between -10 and 10 degrees: a random 0.75 gives 5 degrees, or 910 angle units.
int32_t Spin() {
    return static_cast<int32_t>((20.0f * RandomUnit() - 10.0f) * kAngleUnits / 360.0f);
}

// One step; false once the piece is done.
bool StepPiece(Piece& p, const VECTOR& centre) {
    const int32_t c = p.counter++;
    // In flight: the fall is taken off the velocity before moving, so an upward speed of 1 is used
    // up after 50 steps. The piece reports done on its 250th step but keeps moving while others
    // are alive.
    if (c >= 0) {
        p.velocity.y -= kPieceFall;
        p.translation.x += p.velocity.x;
        p.translation.y += p.velocity.y;
        p.translation.z += p.velocity.z;
        hxRotateYXZ(&p.matrix, p.spinX, p.spinY, p.spinZ);
        return p.counter <= kPieceLife;
    }
    // The last waiting step picks the launch: a unit vector away from the centre with its height
    // made positive, plus random parts, so the piece starts upward even from below the centre.
    if (c == -1) {
        VECTOR d{p.matrix.m[3][0] - centre.x, p.matrix.m[3][1] - centre.y, p.matrix.m[3][2] - centre.z};
        const float l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        d = l > 0.0f ? VECTOR{d.x / l, std::fabs(d.y / l), d.z / l} : VECTOR{};
        p.velocity = VECTOR{d.x + (RandomUnit() - 0.5f), d.y + RandomUnit(), d.z + (RandomUnit() - 0.5f)};
        p.spinX = Spin();
        p.spinY = Spin();
        p.spinZ = Spin();
    }
    return true;
}

void DrawPieces(const OBJECT* o, const Piece* pieces, int32_t count, int32_t& i) {
    for (; o != nullptr && i < count; o = o->sibling) {
        // The index advances for nodes without a model too, or later nodes would get another
        // piece's matrix.
        const Piece& p = pieces[i++];
        if (o->model != nullptr) {
            hxPushCurrentMatrix();
            hxTranslate(nullptr, p.translation.x, p.translation.y, p.translation.z);
            hxMultiplyMatrix(nullptr, &p.matrix);
            DrawModelClip(o->model, 1.0f);
            hxPopMatrix1();
        }
        DrawPieces(o->child, pieces, count, i);
    }
}

void DebrisDisplay(Task* task) {
    const Debris* d = DebrisOf(task);
    if (d == nullptr || DrawsSkipped() || !KessikBattleBlock.loaded) return;
    KessikSetBossTexList();
    int32_t i = 0;
    DrawPieces(d->tree, d->pieces, d->count, i);
}

void DebrisExec(Task* task) {
    Debris* d = DebrisOf(task);
    if (d == nullptr) return;
    ++d->frame;
    bool alive = false;
    // StepPiece stands on the left of the || so that it runs for every piece; the other way round,
    // the first live piece would freeze the rest.
    for (int32_t i = 0; i < d->count; ++i)
        alive = StepPiece(d->pieces[i], d->centre) || alive;
    if (!alive) {
        DestroyTask(task);
        return;
    }
    DebrisDisplay(task);
}

// Frees the pieces before the block that points to them. The tree is borrowed from the action and
// is left alone.
void DebrisDestroy(Task* task) {
    Debris* d = DebrisOf(task);
    if (d == nullptr) return;
    if (d->pieces != nullptr) GameFree(d->pieces);
    GameFree(d);
    task->work->user0.p = nullptr;
}

} // namespace

// Returns the length of 330 frames even if no task could be made, so a caller timing the end by it
// still gets a usable count.
int32_t KessikStartFinalBlast(const VECTOR* position) {
    const BlastParams params{position, 0, 300, 130.0f, 91, 200, 250, 300, 330, 30.0f};
    CreateKessikBlast(params);
    return params.end;
}

float KessikBlastRadius() {
    const Blast* b = BlastOf(g_blast);
    return b != nullptr ? b->radius : 0.0f;
}

// Builds the boss's placement from a unit matrix, so the node matrices come out in world space, as
// StepPiece needs to measure them against the centre. Without a current action it does nothing.
void KessikBreakApart(Task* boss) {
    const KessikWork* r = GetKessikWork(boss);
    if (r == nullptr) return;
    const TaskWork* w = boss->work;
    ACTION* action = r->ctrl.current < 21 && r->ctrl.actions != nullptr
                         ? r->ctrl.actions[r->ctrl.current].action
                         : nullptr;
    if (action == nullptr) return;
    hxPushCurrentMatrix();
    hxUnitMatrix(nullptr);
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.y) hxRotateY(nullptr, -w->angle.y);
    if (w->angle.x) hxRotateX(nullptr, w->angle.x);
    CreateKessikDebris(w->position, action, r->ctrl.frame);
    hxPopMatrix1();
}

// The current matrix must already hold the placement of the tree's root. Returns null, with
// everything allocated so far released, when there is no object, task or memory.
Task* CreateKessikDebris(const VECTOR& centre, ACTION* action, float frame) {
    if (action == nullptr || action->object == nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, 4, DebrisExec);
    if (task == nullptr) return nullptr;
    auto* d = static_cast<Debris*>(GameCalloc(1, sizeof(Debris)));
    if (d == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    d->count = CountNodes(action->object);
    d->pieces = static_cast<Piece*>(GameCalloc(static_cast<size_t>(d->count), sizeof(Piece)));
    if (d->pieces == nullptr) {
        GameFree(d);
        FreeTask(task);
        return nullptr;
    }
    d->centre = centre;
    d->tree = action->object;
    // The nodes are fetched by index alone afterwards, so this has to come first and the results
    // are copied straight into the pieces.
    CalcMotionMatrices(hxCurrentMatrix(), action, frame, d->count, nullptr);
    for (int32_t i = 0; i < d->count; ++i) {
        Piece& p = d->pieces[i];
        GetMotionNodeMatrix(i, &p.matrix);
        // A random 0.5 gives -30: the piece waits, is launched on its 30th step and moves from the
        // next, so the body breaks up over about a second's worth of 60 frames.
        p.counter = static_cast<int32_t>(60.0f * RandomUnit() - 60.0f);
    }
    task->work->user0.p = d;
    task->display = DebrisDisplay;
    task->destructor = DebrisDestroy;
    return task;
}
