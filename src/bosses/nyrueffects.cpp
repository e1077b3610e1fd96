/*
 * Runs the battle's short-lived sprite effects, each a task that moves, ages and frees itself,
 * apart from the halo, which lasts until someone frees it. Splash drops, bursts, the ground mark
 * and the brain sprites draw themselves. Dots and ripples instead queue their work in g_lists, and
 * a list task made by the first entry draws the batch, empties the list and frees itself. Sprites
 * are built once and shared, so per-draw values are written just before drawing. NyruEffectsInit
 * must run with the art available, since the sprites keep its texture list pointers.
 */
#include "bosses/nyrueffects.h"

#include "bosses/bossstate.h"
#include "collision/camera.h"
#include "content/nyruart.h"
#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "task.h"
#include "taskmode.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>

uint8_t NyruGlowVisible = 0;

namespace {

constexpr int32_t kEffectLevel = 5, kListLevel = 6;
constexpr uint16_t kWorkAndMotion = kTaskFlagTaskWork | kTaskFlagMotionWork;
constexpr int32_t kSpriteFlags = 0x22, kMarkFlags = 0x20, kBrainFlags = 0x30, kLateFlags = 4;
constexpr int32_t kBlendSource = 8, kBlendDest = 6, kBlendAdd = 10;
constexpr float kGravity = 0.027222222f;
constexpr float kDropOffset = 4.0f, kDropSpeed = 0.2f, kDropLaunch = 0.6f, kDropSize = 0.08f;
constexpr int32_t kDropPhaseStep = 4096;
constexpr float kDotReach = 8.0f, kDotSpeed = 0.05f, kDotSize = 0.1f, kDotGrow = 0.0025f, kDotAge = 0.05f;
constexpr float kBurstStep = 0.75f, kBurstFrames = 15.0f, kBurstGrow = 0.5f;
constexpr float kRippleSpacing = 3.5f, kRippleStep = 1.25f, kRippleFrames = 10.0f;
constexpr float kScatterSpread = 7.0f, kScatterShrink = 0.9f, kScatterSlow = 0.142857f * 0.333333f;
constexpr float kMarkStep = 1.0f / 150.0f, kMarkLift = 0.1f, kMarkScale = 1.25f, kMarkShrinkFrom = 0.5f;
constexpr uint8_t kBrainLastImage = 15;
constexpr float kBrainDepthBias = 50.0f;
constexpr int32_t kFlat = 0x4000;
constexpr int32_t kFirstFrame = 0;

// Defaults that NyruEffectsInit restores. Bursts and scatter dots read them when spawned, but
// ripples read them on their first frame, so a change in between still reaches a new ripple.
struct Sizes {
    float burst = 1.3f, ripple = 1.3f, dot = 1.0f, dotSpeed = 0.2f;
};
Sizes g_sizes;

// The entries are borrowed pointers to the works of living tasks. A list must be drawn and emptied
// before any queued task is freed, or it would read freed memory.
struct Lists {
    TaskWork* dots[kNyruDotListMax];
    int32_t dotCount;
    TaskWork* ripples[kNyruRippleListMax];
    int32_t rippleCount;
};
Lists g_lists = {};

struct Sprites {
    SpriteAnimEntry burst[16], ripple[10], dot[2], drop[2], mark[1], brain[2];
    SpriteRecord burstSprite, rippleSprite, dotSprite, dropSprite, markSprite, sparkSprite, glowSprite;
};
Sprites g_sprites = {};
bool g_spritesMade = false;
const float* g_haloOffset = nullptr;

// Effect texture list entries.
enum : int16_t { kAttackA = 0, kAttackB = 15, kDotImage = 25, kDropImage = 26, kAtoImage = 27 };

// The pivot is half the size, which centres the sprite on its position: size 10 gives 5.
SpriteAnimEntry Entry(int16_t size, int16_t texture) {
    return SpriteAnimEntry{size, size, int16_t(size / 2), int16_t(size / 2), 0, 0, 255, 255, texture};
}

void MakeSprites() {
    Sprites& s = g_sprites;
    TEXLIST* list = GetNyruArt()->effects;
    for (int16_t i = 0; i < 15; ++i)
        s.burst[i] = Entry(10, int16_t(kAttackA + i));
    s.burst[15] = Entry(10, kDotImage);
    for (int16_t i = 0; i < 10; ++i)
        s.ripple[i] = Entry(10, int16_t(kAttackB + i));
    s.dot[0] = Entry(10, kDotImage);
    s.dot[1] = Entry(10, kAttackB);
    s.drop[0] = Entry(10, kDropImage);
    s.drop[1] = Entry(14, kAtoImage);
    s.mark[0] = Entry(14, kAtoImage);
    s.brain[0] = Entry(32, 0);
    s.brain[1] = SpriteAnimEntry{5, 5, 2, 2, 0, 0, 255, 255, 0};
    s.burstSprite = SpriteRecord{{0, 0, 0}, 1, 1, 0, list, s.burst};
    s.rippleSprite = SpriteRecord{{0, 0, 0}, 1, 1, 0, list, s.ripple};
    s.dotSprite = SpriteRecord{{0, 0, 0}, 1, 1, 0, list, s.dot};
    s.dropSprite = SpriteRecord{{0, 0, 0}, 1, 1, 0, list, s.drop};
    s.markSprite = SpriteRecord{{0, 0, 0}, 1, 1, 0, list, s.mark};
    s.sparkSprite = SpriteRecord{{0, 0, 0}, 1, 1, 0, GetNyruArt()->brain, s.brain};
    // Both copies point at the same brain entries. The spark uses entry 0 and the halo entry 1, so
    // the image number one writes does not change the other's.
    s.glowSprite = s.sparkSprite;
    g_spritesMade = true;
}

Sprites& Art() {
    if (!g_spritesMade) MakeSprites();
    return g_sprites;
}

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

int32_t RandomAngle() {
    return static_cast<int32_t>(Random() * 65536.0f);
}

// Turns the current matrix by the camera's yaw and then its pitch, so it must follow the
// translation. Without a camera the sprite keeps the current orientation.
void FaceCamera() {
    if (const TaskWork* cam = CameraTaskWork) {
        if (cam->angle.y != 0) hxRotateY(nullptr, cam->angle.y);
        if (cam->angle.x != 0) hxRotateX(nullptr, cam->angle.x);
    }
}

void Additive() {
    SetBlendMode(0, kBlendAdd);
    SetBlendMode(1, kBlendAdd);
}

void Normal() {
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
}

// Ends each draw that changed blending or material, so later draws do not inherit additive
// blending or a tint.
void EndDraw() {
    ResetMaterialColor();
    Normal();
}

// The scale comes after the camera turn, so sx and sy stretch the sprite along its own width and
// height. The caller sets blending and colour first.
void DrawAt(SpriteRecord* sprite, const VECTOR& at, float sx, float sy, int32_t frame) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, at.y, at.z);
    FaceCamera();
    hxScale(nullptr, sx, sy, sx);
    LateDrawSprite3D(sprite, frame, kSpriteFlags, kLateFlags);
    hxPopMatrix1();
}

// Splash drop words (motion work).
enum { kDropLaunchWord, kDropSizeWord, kDropPhaseWord, kDropAgeWord, kDropLifeWord };

bool QueueRipple(TaskWork* ripple) {
    // An empty list means no list task is waiting, so the first entry creates one. If that fails
    // nothing is queued, and the next ripple tries again.
    if (g_lists.rippleCount == 0 && CreateTask(0, kListLevel, NyruRippleListExec) == nullptr) return false;
    if (g_lists.rippleCount >= kNyruRippleListMax) return false;
    g_lists.ripples[g_lists.rippleCount++] = ripple;
    return true;
}

void StartRipple(const VECTOR& at) {
    if (Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, NyruRippleStartExec)) t->work->position = at;
}

// A brain sprite's two-step image counter; false when a one-shot passes its last image.
bool StepBrainImage(TaskWork* w, bool wrap) {
    // The image advances on every second call. A one-shot starting at 0 reaches image 15 on call
    // 30 and returns false on call 32, after 31 drawn frames; a wrapping one returns to image 0
    // instead.
    if (++w->userByte > 1) {
        w->userByte = static_cast<uint8_t>(w->userByte - 2);
        ++w->subMode;
        if (w->subMode > kBrainLastImage) {
            if (!wrap) return false;
            w->subMode = 0;
        }
    }
    return true;
}

void DrawBrain(SpriteRecord* sprite, int32_t entry, uint8_t image) {
    // The entry is shared by sprites of its kind, so the image is written before each draw. The
    // depth offset is put back to 0 afterwards, or later sprites would be shifted too.
    sprite->anim[entry].texture = image;
    Additive();
    SetSpriteDepthOffset(kBrainDepthBias);
    LateDrawSprite3DOffset(sprite, entry, kBrainFlags);
    SetSpriteDepthOffset(0.0f);
    EndDraw();
}

} // namespace

// Rebuilds the sprites even if they exist, which picks up the current art's texture lists; Art()
// builds them just once.
void NyruEffectsInit() {
    MakeSprites();
    g_lists.dotCount = 0;
    g_lists.rippleCount = 0;
    g_sizes = Sizes{};
}

void NyruSetEffectSizes(float burst, float ripple, float dot, float dotSpeed) {
    g_sizes = Sizes{burst, ripple, dot, dotSpeed};
}

// The frames a drop needs to rise and fall back to its launch height: twice the launch speed over
// gravity. A launch of 0.6 gives 1.2 / 0.0272 = 44.08, so 44 frames.
int32_t NyruSplashLife(float launchSpeed) {
    return static_cast<int32_t>(launchSpeed * 2.0f / kGravity);
}

// Splash drops -------------------------------------------------------------------------------------------

int32_t NyruSpawnSplash(TaskWork* at, int32_t n, float size, float height) {
    if (at == nullptr) return n;
    for (int32_t i = 0; i < n; ++i) {
        Task* t = CreateTask(kWorkAndMotion, kEffectLevel, NyruSplashDropExec);
        if (t == nullptr) break;
        t->work->position = VECTOR{at->position.x, at->position.y + height, at->position.z};
        // Holds the plain size for now; the drop's first frame multiplies it by its random factor.
        t->motionWork->words[kDropSizeWord].f = size;
    }
    return n;
}

// The first frame only sets the drop up and draws nothing. One random angle gives both the
// starting offset of 4 units and the outward direction, and one factor k from 0.3 to 1.3 scales
// both outward and launch speed, so drops that fly higher also fly farther.
void NyruSplashDropExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (w->mode == kTaskSetUp) {
        const int32_t a = RandomAngle();
        w->position.x += hxCos(a) * kDropOffset;
        w->position.z += hxSin(a) * kDropOffset;
        const float k = Random() + 0.3f;
        m->speed = VECTOR{hxCos(a) * kDropSpeed * k, 0.0f, hxSin(a) * kDropSpeed * k};
        m->words[kDropLaunchWord].f = k * kDropLaunch;
        m->words[kDropSizeWord].f *= (Random() + 1.0f) * kDropSize;
        m->words[kDropPhaseWord].i = RandomAngle();
        m->words[kDropAgeWord].i = 0;
        m->words[kDropLifeWord].i = NyruSplashLife(m->words[kDropLaunchWord].f);
        w->mode = kTaskRunning;
        return;
    }
    const int32_t age = m->words[kDropAgeWord].i++;
    if (age >= m->words[kDropLifeWord].i) {
        FreeTask(task);
        return;
    }
    const float size = m->words[kDropSizeWord].f;
    // Vertical speed is worked out from the age rather than accumulated, which keeps it in step
    // with the life from NyruSplashLife.
    m->speed.y = m->words[kDropLaunchWord].f - float(age) * kGravity;
    m->words[kDropPhaseWord].i += kDropPhaseStep;
    // The phase makes a turn in 16 frames, and the absolute cosine repeats every 8. As wob moves
    // between 0.5 and 1, width and height trade places: 1 wide by 0.5 tall, then 0.5 by 1.
    const float wob = (std::fabs(hxCos(m->words[kDropPhaseWord].i)) + 1.0f) * 0.5f;
    w->scale = VECTOR{size * wob, (1.5f - wob) * size, size * wob};
    w->position = VECTOR{w->position.x + m->speed.x, w->position.y + m->speed.y, w->position.z + m->speed.z};
    if (DrawsSkipped()) return;
    SetMaterialARGB(0.75f, 0.5f, 0.5f, 0.5f);
    Additive();
    DrawAt(&Art().dropSprite, w->position, w->scale.x, w->scale.y, kFirstFrame);
    EndDraw();
}

// Converging dots and the dot list -----------------------------------------------------------------------

void NyruSpawnDots(const float point[3], int32_t n) {
    if (point == nullptr) return;
    // A count of 0 means the default of two dots; a negative count makes none.
    for (int32_t i = 0, count = n == 0 ? 2 : n; i < count; ++i) {
        Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, NyruDotExec);
        if (t == nullptr) break;
        t->work->position = VECTOR{point[0], point[1], point[2]};
    }
}

// Starts 8 units from the point in a random direction and moves back by a twentieth of that offset
// a frame, so it arrives as its age nears 1, after about twenty frames. The work's scale holds the
// velocity, user0 the drawn size and user1 the age.
void NyruDotExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        MATRIX m{};
        hxUnitMatrix(&m);
        hxRotateX(&m, RandomAngle());
        hxRotateY(&m, RandomAngle());
        const VECTOR reach{0.0f, 0.0f, kDotReach};
        VECTOR v{};
        hxTransformPoint(&m, &reach, &v);
        w->position = VECTOR{w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
        w->scale = VECTOR{v.x * kDotSpeed, v.y * kDotSpeed, v.z * kDotSpeed};
        w->user0.f = kDotSize;
        w->user1.f = 0.0f;
        w->mode = kTaskRunning;
    }
    w->position = VECTOR{w->position.x - w->scale.x, w->position.y - w->scale.y, w->position.z - w->scale.z};
    w->user0.f += kDotGrow;
    w->user1.f += kDotAge;
    if (w->user1.f >= 1.0f) {
        FreeTask(task);
        return;
    }
    NyruQueueDot(w);
}

bool NyruQueueDot(TaskWork* dot) {
    if (g_lists.dotCount == 0 && CreateTask(0, kListLevel, NyruDotListExec) == nullptr) return false;
    // A dot refused by a full list is not drawn this frame, but its task lives on and queues again
    // on the next.
    if (g_lists.dotCount >= kNyruDotListMax) return false;
    g_lists.dots[g_lists.dotCount++] = dot;
    return true;
}

int32_t NyruQueuedRipples() {
    return g_lists.rippleCount;
}

int32_t NyruQueuedDots() {
    return g_lists.dotCount;
}

void NyruDotListExec(Task* task) {
    if (!DrawsSkipped()) {
        Additive();
        for (int32_t i = 0; i < g_lists.dotCount; ++i) {
            const TaskWork* d = g_lists.dots[i];
            // The colour holds until age 0.25, blends up to 0.75 and then holds again, from (0.25,
            // 0.25, 0.75) to about (0.75, 0.35, 0.25). Converging dots age upward and turn from
            // blue to red; scatter dots count down from 1 and go the other way.
            const float t = std::clamp((d->user1.f - 0.25f) * 2.0f, 0.0f, 1.0f);
            SetMaterialARGB(0.5f, 0.25f + 0.5f * t, 0.25f + 0.0980392f * t, 0.75f - 0.5f * t);
            DrawAt(&Art().dotSprite, d->position, d->user0.f, d->user0.f, kFirstFrame);
        }
        EndDraw();
    }
    // Emptied even when drawing is skipped; otherwise stale pointers would stay queued and the
    // next dot would not create a new list task.
    g_lists.dotCount = 0;
    FreeTask(task);
}

// Bursts -------------------------------------------------------------------------------------------------

Task* NyruSpawnBurst(const float* point) {
    if (point == nullptr) return nullptr;
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, NyruBurstExec);
    if (t == nullptr) return nullptr;
    // The point is kept by address and read again on each frame, so the burst follows it. It must
    // stay valid until the burst ends, on its 20th frame.
    t->work->user0.p = const_cast<float*>(point);
    t->work->user1.f = 0.0f;
    t->work->scale.x = g_sizes.burst;
    return t;
}

void NyruBurstExec(Task* task) {
    TaskWork* w = task->work;
    // Steps of 0.75 show images 0 to 14 over 19 draws, from 0.75 to 14.25; the 20th step reaches
    // 15 and frees the task.
    w->user1.f += kBurstStep;
    if (w->user1.f >= kBurstFrames) {
        FreeTask(task);
        return;
    }
    const auto* p = static_cast<const float*>(w->user0.p);
    if (p != nullptr) w->position = VECTOR{p[0], p[1], p[2]};
    if (DrawsSkipped()) return;
    SetMaterialARGB(0.5f, -0.5f, -0.5f, -0.5f);
    Additive();
    const float s = w->scale.x + kBurstGrow;
    DrawAt(&Art().burstSprite, w->position, s, s, static_cast<int32_t>(w->user1.f));
    EndDraw();
}

// The attack trail ---------------------------------------------------------------------------------------

void NyruSpawnAttackTrail(const float from[3], const float to[3], int32_t n) {
    if (from == nullptr || to == nullptr) return;
    VECTOR v{from[0] - to[0], from[1] - to[1], from[2] - to[2]};
    const VECTOR start{from[0], from[1], from[2]};
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // The trail is cut into equal steps of at least 3.5 units. A length of 12 gives 3 steps of 4,
    // with ripples at 0, 4 and 8 from the start and none at the target. Below 7 units only the
    // starting ripple is made.
    const int32_t count = static_cast<int32_t>(length / kRippleSpacing);
    StartRipple(start);
    if (count > 1) {
        v = VECTOR{v.x / float(count), v.y / float(count), v.z / float(count)};
        for (int32_t i = 1; i < count; ++i)
            StartRipple(VECTOR{start.x - v.x * float(i), start.y - v.y * float(i), start.z - v.z * float(i)});
    }
    for (int32_t i = 0, dots = n == 0 ? 2 : n; i < dots; ++i) {
        Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, NyruScatterDotExec);
        if (t == nullptr) break;
        // Up to 3.5 units off the start on each axis. The same offset, scaled down, becomes the
        // velocity, so the dot drifts straight away from the start.
        const VECTOR d{(0.5f - Random()) * kScatterSpread, (0.5f - Random()) * kScatterSpread,
                       (0.5f - Random()) * kScatterSpread};
        TaskWork* w = t->work;
        w->position = VECTOR{start.x + d.x, start.y + d.y, start.z + d.z};
        w->user0.f = g_sizes.dot;
        w->user1.f = 1.0f;
        const float k = (Random() + 2.0f) * g_sizes.dotSpeed * kScatterSlow;
        w->scale = VECTOR{d.x * k, d.y * k, d.z * k};
    }
}

void NyruRippleStartExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->user1.f = 0.0f;
        w->user0.f = g_sizes.ripple;
        w->mode = kTaskRunning;
    }
    // Steps of 1.25 give seven draws, showing images 1, 2, 3, 5, 6, 7 and 8; the eighth step
    // reaches 10 and frees the task.
    w->user1.f += kRippleStep;
    if (w->user1.f >= kRippleFrames) {
        FreeTask(task);
        return;
    }
    QueueRipple(w);
}

// Needs no set-up step, because NyruSpawnAttackTrail fills in position, velocity, size and age.
// The size loses a tenth a frame, and user1 falls from 1 to 0 in about twenty frames.
void NyruScatterDotExec(Task* task) {
    TaskWork* w = task->work;
    w->position = VECTOR{w->position.x + w->scale.x, w->position.y + w->scale.y, w->position.z + w->scale.z};
    w->user0.f *= kScatterShrink;
    w->user1.f -= kDotAge;
    if (w->user1.f <= 0.0f) {
        FreeTask(task);
        return;
    }
    NyruQueueDot(w);
}

void NyruRippleListExec(Task* task) {
    if (!DrawsSkipped()) {
        SetMaterialARGB(0.5f, 0.5f, 0.5f, 0.5f);
        Additive();
        for (int32_t i = 0; i < g_lists.rippleCount; ++i) {
            const TaskWork* r = g_lists.ripples[i];
            DrawAt(&Art().rippleSprite, r->position, r->user0.f, r->user0.f,
                   static_cast<int32_t>(r->user1.f));
        }
        EndDraw();
    }
    g_lists.rippleCount = 0;
    FreeTask(task);
}

// The ground mark ----------------------------------------------------------------------------------------

Task* NyruCreateMark(int32_t level, float life) {
    Task* t = CreateTask(kTaskFlagTaskWork, level, NyruMarkExec);
    if (t != nullptr) t->work->user1.f = life;
    return t;
}

// The position is taken from the tracked boss once, on the first frame, so the mark does not
// follow it; without a tracked boss it stays where the work already is. A life of 1 lasts about
// 150 frames.
void NyruMarkExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        if (const TaskWork* boss = BossState.trackedBoss)
            w->position = VECTOR{boss->position.x, boss->position.y + kMarkLift, boss->position.z};
        w->mode = kTaskRunning;
    } else {
        w->user1.f -= kMarkStep;
        if (w->user1.f <= 0.0f) {
            FreeTask(task);
            return;
        }
    }
    if (DrawsSkipped()) return;
    const float life = w->user1.f;
    SetMaterialARGB(life, 0.0f, 0.0f, 0.0f);
    SetTexList(GetNyruArt()->effects);
    // The mark is black, which additive blending would leave invisible.
    Normal();
    hxPushCurrentMatrix();
    // The remaining life is also the height and the opacity, so the mark sinks and fades together.
    hxTranslate(nullptr, w->position.x, w->position.y + life, w->position.z);
    hxRotateX(nullptr, kFlat);
    // The scale stays at 1.25 * 0.5 = 0.625 while life is above 0.5, then shrinks with it; at 0.2
    // it is 0.25.
    const float s = kMarkScale * std::min(life, kMarkShrinkFrom);
    hxScale(nullptr, s, s, s);
    LateDrawSprite3D(&Art().markSprite, kFirstFrame, kMarkFlags, kLateFlags);
    hxPopMatrix1();
    EndDraw();
}

SpriteRecord* NyruMarkSprite() {
    return &Art().markSprite;
}

// Brain sprites ------------------------------------------------------------------------------------------

void NyruHitSparkExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->userByte = 0;
        w->subMode = 0;
        // Must be set before the direct call at the end of this step, which the first frame
        // already reaches.
        task->display = NyruHitSparkDisplay;
        w->mode = kTaskRunning;
    }
    if (!StepBrainImage(w, false)) {
        FreeTask(task);
        return;
    }
    task->display(task);
}

void NyruHitSparkDisplay(Task* task) {
    if (DrawsSkipped()) return;
    SpriteRecord* s = &Art().sparkSprite;
    s->sx = s->sy = 1.0f;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, task->work->position.x, task->work->position.y, task->work->position.z);
    DrawBrain(s, 0, task->work->subMode);
    hxPopMatrix1();
}

// The size and offset live in shared state, so a second halo changes the first one as well. Both
// pointers are kept rather than copied and must outlive the task, which the caller has to free.
Task* NyruStartHalo(Task*, float size, const float* follow, const float* offset) {
    SpriteRecord* s = &Art().glowSprite;
    s->sx = s->sy = size;
    g_haloOffset = offset;
    NyruGlowVisible = 1;
    Task* t = CreateTask(kTaskFlagTaskWork, 2, NyruHaloExec);
    if (t != nullptr) t->work->user0.p = const_cast<float*>(follow);
    return t;
}

void NyruHaloExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        task->display = NyruHaloDisplay;
        w->mode = kTaskRunning;
    }
    // The result can be ignored, since a wrapping counter does not report an end.
    StepBrainImage(w, true);
    if (const auto* p = static_cast<const float*>(w->user0.p)) w->position = VECTOR{p[0], p[1], p[2]};
    task->display(task);
}

void NyruHaloDisplay(Task* task) {
    // Clearing NyruGlowVisible hides the halo while its task goes on following and animating.
    if (NyruGlowVisible == 0 || DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, task->work->position.x, task->work->position.y, task->work->position.z);
    FaceCamera();
    // Applied after the camera turn, so the offset runs along the view's axes: the halo keeps its
    // place in front of or beside the followed point from any angle.
    if (g_haloOffset != nullptr) hxTranslate(nullptr, g_haloOffset[0], g_haloOffset[1], g_haloOffset[2]);
    DrawBrain(&Art().glowSprite, 1, task->work->subMode);
    hxPopMatrix1();
}
