// The sphere effect and the explosion sequence with its flash, shell and debris models.
#include "event/eventexplosion.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "fenwold/debugtext.h"
#include "gameheap.h"
#include "lib3d/action.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "objects/explosions.h"
#include "render/texlist.h"
#include "task.h"
#include "taskhandle.h"

#include <algorithm>

namespace {

// Runs two cutscene effects as tasks: a sphere that waits for its mode byte to be set, and an
// explosion whose control task draws nothing itself but counts frames and spawns flash, shell and
// debris tasks. Each task keeps its record in the motionWork pointer, and its destructor frees it.
// File-level handles track the current explosion and shell; the pieces are not tracked. Since
// shell and pieces are separate tasks, they play on after the control task has gone. Piece actions
// and the shell model are built on first use and shared by later explosions.
constexpr int32_t kSphereLevel = 3;
constexpr int32_t kExplosionLevel = 5;
constexpr const char* kEffectTexList = "EV_EXPLOSION";

// Sphere ---------------------------------------------------------------------------------------------------

constexpr float kSphereScale = 2.0f;
constexpr float kSphereAlpha = 1.0f;
constexpr int32_t kSphereScroll = 10;
constexpr float kSphereDamping = 0.8f;
constexpr float kGrowthPush = 0.1f;
constexpr int32_t kFadeFrames = 30;
// The fade has at most 29 steps, as life runs from 29 down to 1, so the last draw has an alpha
// near 1 - 29 * 0.033 = 0.043.
constexpr float kFadeStep = 0.033f;

struct Sphere {
    int16_t life;
    int32_t scroll;
    float growth;
    float scale;
    float alpha;
    int32_t scrollStep;
    float damping;
    float maxScale;
    int32_t drawn;
};

// The cast checks nothing, so a caller given a task from outside must also compare its exec with
// SphereExec.
Sphere* SphereOf(const Task* task) {
    return task != nullptr ? reinterpret_cast<Sphere*>(task->motionWork) : nullptr;
}

void SphereDisplay(Task* task) {
    Sphere* s = SphereOf(task);
    if (s == nullptr || task->work->mode != SphereRunning || DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetTexList(GetLinkedTexList(kEffectTexList));
    SetSphereMeshUV(static_cast<int16_t>(s->scroll));
    SetSphereMeshShape(s->alpha);
    SetSphereMeshAlpha(s->alpha);
    hxPushMatrix(nullptr);
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, s->scale, s->scale, s->scale);
    DrawSphereMesh();
    hxPopMatrix1();
    ++s->drawn;
}

// Draws before it advances, so a life of 3 is drawn at 3, 2 and 1 and then finishes; a life of 0
// or less still gets one frame. The finished task is not destroyed here but stays, undrawn, for
// the script.
void SphereExec(Task* task) {
    Sphere* s = SphereOf(task);
    if (s == nullptr || task->work->mode != SphereRunning) return;
    SphereDisplay(task);
    if (s->life <= 1) {
        task->work->mode = SphereFinished;
        return;
    }
    --s->life;
    if (s->life < kFadeFrames) s->alpha = std::max(0.0f, s->alpha - kFadeStep);
    s->growth = (s->growth + kGrowthPush) * s->damping;
    s->scale = s->scale + s->growth <= s->maxScale ? s->scale + s->growth : s->maxScale;
    s->scroll += s->scrollStep;
}

void SphereRelease(Task* task) {
    GameFree(task->motionWork);
    task->motionWork = nullptr;
}

// Explosion ------------------------------------------------------------------------------------------------

constexpr float kShellBeat = 8.0f;
constexpr float kDebrisFrom = 20.0f;
constexpr float kDebrisBeat = 5.0f;
constexpr float kEndBeat = 60.0f;
constexpr float kShellStart = 0.01f;
constexpr float kShellGrowth = 0.99f / 15.0f;
// Counted from the first armed frame, growth included, and not divided by the rate, so a faster
// explosion holds its full shell for longer.
constexpr int32_t kShellHold = 75;
constexpr int32_t kPieceNodes = 4;
constexpr int32_t kFlashVariant = 7730;
constexpr int32_t kDebrisVariant = 7731;
constexpr int32_t kShellVariant = 7732;
// The shell's two scrolled meshes: u down and v up by these a frame.
constexpr int16_t kShellScroll[2] = {10, 5};
constexpr int16_t kShellUvSpan = 255;
constexpr int32_t kPieceFrames = 20;
constexpr uint8_t kBlastStart = 0, kBlastCounting = 1;

struct Blast {
    float rate;
    float size;
    int32_t frame;
    int32_t shellFrame;
    int32_t debris;
    int32_t firstDebris;
    // Puts the destroy off to the next run, so the last frame's counts can still be read through
    // EV_ExplosionView.
    bool ended;
};

// A flash or debris piece: its action once at the rate, then gone.
struct Piece {
    ACTION* action;
    float frame;
    float rate;
};

// The shell: s and t of its scale, its frames, the explosion's rate and size.
struct Shell {
    // s scales x and z, t scales y. Only s moves during growth and shrinking, so the shell begins
    // thin and upright and then widens.
    float s;
    float t;
    int32_t frames;
    float rate;
    float size;
    bool armed;
    bool shrinking;
    bool done;
};

TaskHandle g_explosion;
TaskHandle g_shell;

// Both statics are built on the first call, whichever variant is asked for, and are shared by the
// pieces; only the frame position belongs to a piece.
ACTION* PieceAction(int32_t variant) {
    static ACTION flash{GetLinkedFigure(kPieceNodes, kFlashVariant),
                        BuildSwayMotion(kPieceNodes, kFlashVariant, kPieceFrames)};
    static ACTION debris{GetLinkedFigure(kPieceNodes, kDebrisVariant),
                         BuildSwayMotion(kPieceNodes, kDebrisVariant, kPieceFrames)};
    return variant == kFlashVariant ? &flash : &debris;
}

template <typename T> T* Own(const Task* task) {
    return task != nullptr ? reinterpret_cast<T*>(task->motionWork) : nullptr;
}

void FreeOwn(Task* task) {
    GameFree(task->motionWork);
    task->motionWork = nullptr;
}

void PieceDisplay(Task* task) {
    const Piece* p = Own<Piece>(task);
    if (p == nullptr || DrawsSkipped()) return;
    SetTexList(GetLinkedTexList(kEffectTexList));
    hxPushMatrix(nullptr);
    hxTranslate(nullptr, task->work->position.x, task->work->position.y, task->work->position.z);
    DrawActionSorted(p->action, p->frame, 0);
    hxPopMatrix1();
}

void PieceExec(Task* task) {
    Piece* p = Own<Piece>(task);
    if (p == nullptr) return;
    PieceDisplay(task);
    p->frame += p->rate;
    // With a motion of 20 frames and a rate of 1, frames 0 to 18 are drawn and reaching 19
    // destroys the task.
    if (p->frame >= static_cast<float>(p->action->motion->frameCount) - 1.0f) DestroyTask(task);
}

// When no task or record can be had, the piece is left out and the explosion carries on. The
// destructor is attached only once the record exists.
void SpawnPiece(const TaskWork* at, int32_t variant, float rate) {
    Task* task = CreateTask(kTaskFlagTaskWork, kExplosionLevel, PieceExec);
    if (task == nullptr) return;
    auto* p = static_cast<Piece*>(GameCalloc(1, sizeof(Piece)));
    if (p == nullptr) {
        FreeTask(task);
        return;
    }
    *p = Piece{PieceAction(variant), 0.0f, rate};
    task->motionWork = reinterpret_cast<MotionWork*>(p);
    task->display = PieceDisplay;
    task->destructor = FreeOwn;
    task->work->position = at->position;
    task->work->angle = at->angle;
}

uint32_t CornersOf(const MESHSET& m) {
    switch (m.typeMat & kMeshKindMask) {
    case kMeshTriangles:
        return 3u * m.count;
    case kMeshQuads:
        return 4u * m.count;
    default:
        return 0; // polygon lists and strips carry no scrolled coordinates here
    }
}

// The shell model: the linked box with its own mesh list whose first two meshes carry texture
// coordinates (linked data: made once, kept for the process).
OBJECT* ShellObject() {
    static OBJECT* shell = nullptr;
    if (shell != nullptr) return shell;
    const OBJECT* base = GetLinkedObject(kShellVariant);
    // The model and mesh list are duplicated so that the linked data stays unchanged; whatever
    // else the copies point at is still shared and must not be written.
    auto* model = new MODEL(*base->model);
    auto* sets = new MESHSET[model->meshsetCount];
    std::copy_n(base->model->meshsets, model->meshsetCount, sets);
    for (uint16_t i = 0; i < std::min<uint16_t>(model->meshsetCount, 2); ++i) {
        const uint32_t corners = CornersOf(sets[i]);
        if (corners == 0) continue;
        sets[i].uvs = new MESHSET_UV[corners];
        // The low two bits of the index pick the texture corner: 0 gives (0, 0), 1 (255, 0), 2 (0,
        // 255) and 3 (255, 255). The index runs through the whole mesh, so a second triangle
        // starts at 3.
        for (uint32_t c = 0; c < corners; ++c)
            sets[i].uvs[c] = MESHSET_UV{static_cast<int16_t>((c & 1) * kShellUvSpan),
                                        static_cast<int16_t>(((c >> 1) & 1) * kShellUvSpan)};
        // The copied entry still held the linked mesh's buffer, which was not made from these
        // coordinates.
        sets[i].buffer = nullptr;
    }
    model->meshsets = sets;
    shell = new OBJECT(*base);
    shell->model = model;
    return shell;
}

// Nothing resets the coordinates, so a later shell starts where the last one left them. For kinds
// without a corner count the loop runs zero times, which keeps it from writing coordinates still
// shared with the linked data.
void ScrollShell() {
    MODEL* model = ShellObject()->model;
    for (uint16_t i = 0; i < std::min<uint16_t>(model->meshsetCount, 2); ++i) {
        MESHSET& m = model->meshsets[i];
        if (m.uvs == nullptr) continue;
        for (uint32_t c = 0; c < CornersOf(m); ++c) {
            m.uvs[c].u = static_cast<int16_t>(m.uvs[c].u - kShellScroll[i]);
            m.uvs[c].v = static_cast<int16_t>(m.uvs[c].v + kShellScroll[i]);
        }
    }
}

void ShellDisplay(Task* task) {
    const Shell* s = Own<Shell>(task);
    if (s == nullptr || DrawsSkipped()) return;
    SetTexList(GetLinkedTexList(kEffectTexList));
    hxPushMatrix(nullptr);
    hxTranslate(nullptr, task->work->position.x, task->work->position.y, task->work->position.z);
    hxScale(nullptr, s->s * s->size, s->t * s->size, s->s * s->size);
    DrawObjectClip(ShellObject(), std::max(s->s, s->t) * s->size);
    hxPopMatrix1();
}

// At rate 1 the growth takes about 15 counted frames, the shrink is switched on at frame 76, and
// shrinking takes about 15 more before the run that destroys the task.
void ShellExec(Task* task) {
    Shell* s = Own<Shell>(task);
    if (s == nullptr) return;
    if (s->done) {
        DestroyTask(task);
        return;
    }
    if (!s->armed) {
        s->armed = true;
        return;
    }
    ++s->frames;
    ScrollShell();
    const float step = kShellGrowth * s->rate;
    if (!s->shrinking) {
        if (s->s < 1.0f) s->s += step;
        if (s->s >= 1.0f) s->s = s->t = 1.0f;
        if (s->frames > kShellHold) s->shrinking = true;
    } else {
        s->s -= step;
        if (s->s <= kShellStart) {
            s->s = s->t = kShellStart;
            s->done = true;
        }
    }
    ShellDisplay(task);
}

void ShellRelease(Task* task) {
    // If a replaced shell is released after its successor has been stored, the handle names the
    // new task and has to be left alone.
    if (TaskFromHandle(g_shell) == task) g_shell = TaskHandle{};
    FreeOwn(task);
}

void SpawnShell(const TaskWork* at, float rate, float size) {
    // A shell left from an earlier explosion goes here, at the new one's shell beat, and not when
    // the new explosion is created.
    if (Task* old = TaskFromHandle(g_shell)) DestroyTask(old);
    Task* task = CreateTask(kTaskFlagTaskWork, kExplosionLevel, ShellExec);
    if (task == nullptr) return;
    auto* s = static_cast<Shell*>(GameCalloc(1, sizeof(Shell)));
    if (s == nullptr) {
        FreeTask(task);
        return;
    }
    *s = Shell{kShellStart, 1.0f, 0, rate, size, false, false, false};
    task->motionWork = reinterpret_cast<MotionWork*>(s);
    task->display = ShellDisplay;
    task->destructor = ShellRelease;
    task->work->position = at->position;
    g_shell = MakeTaskHandle(task);
}

// Cuts to whole frames: 8 / 3 gives 2. The rate must be above 0, which EV_CreateExplosion sees to.
int32_t Beat(float frames, float rate) {
    return static_cast<int32_t>(frames / rate);
}

void ExplosionExec(Task* task) {
    Blast* b = Own<Blast>(task);
    if (b == nullptr) return;
    if (b->ended) {
        DestroyTask(task);
        return;
    }
    const TaskWork* w = task->work;
    if (task->work->mode == kBlastStart) {
        task->work->mode = kBlastCounting; // the first run: the flash
        SpawnPiece(w, kFlashVariant, b->rate);
        return;
    }
    ++b->frame;
    if (b->frame == Beat(kShellBeat, b->rate)) {
        SpawnShell(w, b->rate, b->size);
        b->shellFrame = b->frame;
    }
    // Without the floor of 1, a rate above 5 would give 0 and the modulo below would divide by
    // zero.
    const int32_t interval = std::max(1, Beat(kDebrisBeat, b->rate));
    // Debris comes on multiples of the interval, not counted from the starting beat: at rate 1.5
    // it may start from frame 13, but the interval is 3, so the first piece comes at 15.
    if (b->frame >= Beat(kDebrisFrom, b->rate) && b->frame % interval == 0) {
        SpawnPiece(w, kDebrisVariant, b->rate);
        if (b->debris++ == 0) b->firstDebris = b->frame;
    }
    if (b->frame >= Beat(kEndBeat, b->rate)) b->ended = true;
}

void ExplosionRelease(Task* task) {
    if (TaskFromHandle(g_explosion) == task) g_explosion = TaskHandle{};
    FreeOwn(task);
}

} // namespace

Task* EV_CreateSphereEffect(float x, float y, float z, int32_t life, float growth, float maxScale) {
    InitSphereMesh();
    Task* task = CreateTask(kTaskFlagTaskWork, kSphereLevel, SphereExec);
    if (task == nullptr) return nullptr;
    auto* s = static_cast<Sphere*>(GameCalloc(1, sizeof(Sphere)));
    if (s == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    *s = Sphere{static_cast<int16_t>(life),
                0,
                growth,
                kSphereScale,
                kSphereAlpha,
                kSphereScroll,
                kSphereDamping,
                maxScale,
                0};
    task->motionWork = reinterpret_cast<MotionWork*>(s);
    task->display = SphereDisplay;
    task->destructor = SphereRelease;
    task->work->position = {x, y, z};
    // Nothing is drawn or aged until EV_SetTaskWorkMode sets SphereRunning, which leaves time for
    // EV_SphereEffectSetParams.
    task->work->mode = SphereWaiting;
    return task;
}

// Works on any task with a TaskWork. A finished sphere set running again has no life left, so it
// draws one more frame and finishes again.
void EV_SetTaskWorkMode(Task* task, int32_t mode) {
    if (task != nullptr && task->work != nullptr) task->work->mode = static_cast<uint8_t>(mode);
}

void EV_SphereEffectSetParams(Task* task, float damping, int32_t scrollStep, float maxScale) {
    Sphere* s = SphereOf(task);
    if (s == nullptr || task->exec != SphereExec || task->work->mode != SphereWaiting) return;
    s->damping = damping;
    s->scrollStep = scrollStep;
    s->maxScale = maxScale;
}

SphereView EV_SphereEffectView(const Task* sphere) {
    const Sphere* s = SphereOf(sphere);
    if (s == nullptr || sphere->exec != SphereExec) return SphereView{};
    return SphereView{s->scale, s->alpha, s->drawn};
}

void EV_CreateExplosion(float x, float y, float z, float rate, float size) {
    if (Task* old = TaskFromHandle(g_explosion)) DestroyTask(old);
    // Cleared before the new task is made, so a failure below leaves the slot empty.
    g_explosion = TaskHandle{};
    Task* task = CreateTask(kTaskFlagTaskWork, kExplosionLevel, ExplosionExec);
    if (task == nullptr) {
        DebugPrintf("EV_CreateExplosion: no task\n");
        return;
    }
    auto* b = static_cast<Blast*>(GameCalloc(1, sizeof(Blast)));
    if (b == nullptr) {
        DebugPrintf("EV_CreateExplosion: no record\n");
        FreeTask(task);
        return;
    }
    *b = Blast{rate > 0.0f ? rate : 1.0f, size, 0, -1, 0, -1, false};
    task->motionWork = reinterpret_cast<MotionWork*>(b);
    task->destructor = ExplosionRelease;
    task->work->position = {x, y, z};
    g_explosion = MakeTaskHandle(task);
}

// Ends only the sequence; a shell or pieces already out play to their own end.
void EV_DeleteExplosion() {
    if (Task* task = TaskFromHandle(g_explosion)) DestroyTask(task);
    g_explosion = TaskHandle{};
}

Task* EV_GetExplosion() {
    return TaskFromHandle(g_explosion);
}

ExplosionView EV_ExplosionView() {
    Task* task = TaskFromHandle(g_explosion);
    const Blast* b = Own<Blast>(task);
    if (b == nullptr) return ExplosionView{};
    return ExplosionView{task, b->frame, b->shellFrame, b->debris, b->firstDebris};
}

Task* EV_GetExplosionShell() {
    return TaskFromHandle(g_shell);
}

const OBJECT* EV_ExplosionShellObject() {
    return ShellObject();
}
