// Character 5's hammer stars and sparkles, the dizzy stars and the spin and impact rings.
#include "player/lirraeffects.h"

#include "characters/lirra.h"
#include "collision/camera.h"
#include "content/modules.h"
#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "orv/DataModule.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "task.h"
#include "taskmode.h"
#include "vy/vy_primitives.h"

#include <cmath>

namespace {

constexpr int32_t kEffectLevel = 6;
constexpr int32_t kDizzyClass = 9;
constexpr int32_t kStarCount = 8;
// An eighth of a turn, so the eight stars close the circle.
constexpr int32_t kStarTurn = 8192;
constexpr float kStarOut = 5.0f;
constexpr float kStarLifeStep = 0.033333335f;
constexpr float kStarFall = 0.05f;
constexpr int32_t kStarYawStep = 1024;
constexpr float kSparkleLifeStep = 0.06666667f;
constexpr float kSparkleSpeed = 0.25f;
constexpr float kSparkleDrag = 0.9f;
constexpr int32_t kDizzyStep = 512;
constexpr int32_t kDizzyGap = 21845;
constexpr float kDizzyPop = 0.2f;
constexpr float kDizzyPopStep = 0.025f;
constexpr float kDizzyEnd = 0.1f;
constexpr float kDizzyRadius = 3.0f;
constexpr float kDizzyRise = 12.0f;
constexpr float kRingStart = 3.0f;
constexpr float kRingGrow = 0.5f;
constexpr float kRingLifeStep = 1.0f / 30.0f;
constexpr float kRingHeight = 3.0f;
// Full white comes out below 8 of 255, so each ring panel adds only a little light.
constexpr float kRingColourScale = 0.031f;
constexpr int32_t kRingPanels = 12;
// A twelfth of a turn rounded down; twelve panels end 4 units short of 65536.
constexpr int32_t kRingPanelTurn = 5461;
constexpr int32_t kImpactRingObject = 29;

SpriteAnimEntry kSparkleFrames[1] = {{4, 4, 2, 2, 0, 0, 255, 255, 1}};
SpriteAnimEntry kDizzyFrames[2] = {{2, 2, 1, 1, 0, 0, 255, 255, 2}, {4, 4, 2, 2, 0, 0, 255, 255, 3}};
// The dizzy star sprite's scale, changed in place by the running stars.
float g_dizzyScaleX = 1.0f, DizzyScaleY = 1.0f;

// One 30-degree panel of a unit cylinder of height 2; the spin ring rewrites its colours each frame.
VECTOR kPanelPoints[4] = {
    {1.0f, 1.0f, 0.0f}, {0.866f, 1.0f, 0.5f}, {0.866f, -1.0f, 0.5f}, {1.0f, -1.0f, 0.0f}};
constexpr uint32_t kPanelTemplate[4] = {0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu};
uint32_t g_panelColours[4] = {0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu};

float R() {
    // A 15-bit random value becomes a number from 0 to just under 1.
    return static_cast<float>(host::rand()) / 32768.0f;
}

TEXLIST* EffectList() {
    return GetLinkedTexList("LIRRA_EFF");
}

void Tint(float alpha) {
    const float c[4] = {alpha, 1.0f, 1.0f, 1.0f};
    SetMaterialColor(c);
}

void Additive() {
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
}
void Normal() {
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

// The effects share this field with different meanings: it counts up to 1 for hammer stars and
// sparkles, down from 1 for rings, and holds the change of scale per frame while the dizzy stars
// shrink.
float& Life(TaskWork* w) {
    return w->user1.f;
}

void Sparkle(float x, float y, int32_t attr) {
    const SpriteRecord sprite{{0, 0, 0}, x, y, 0, EffectList(), kSparkleFrames};
    LateDrawSprite3D(&sprite, 0, attr, kLatePlain);
}

// The rings' shared motion; false when the ring ended.
bool RingStep(Task* task) {
    TaskWork* w = task->work;
    // The first call sets the start values, so whoever creates a ring need not fill in scale or
    // life.
    if (w->mode == kTaskSetUp) {
        w->scale.x = kRingStart;
        Life(w) = 1.0f;
        w->mode = kTaskRunning;
    }
    Life(w) -= kRingLifeStep;
    if (Life(w) < 0.0f) {
        // The task is gone after this, so the callers must return at once on false.
        DestroyTask(task);
        return false;
    }
    w->scale.x += kRingGrow;
    // Life falling from 1 to 0 runs the angle from half a turn to zero, so the height rises from
    // almost nothing to 3 at half life and sinks again, while the radius keeps growing.
    w->scale.y = kRingHeight * hxSin(static_cast<int32_t>(Life(w) * 32768.0f));
    w->scale.z = w->scale.x;
    return true;
}

void RingPlace(const TaskWork* w) {
    hxTranslateV(nullptr, &w->position);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
}

} // namespace

void LirraHammerStarDisp(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    SetTexList(EffectList());
    // Opaque at birth and gone at the end of its life.
    Tint(1.0f - Life(w));
    Additive();
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    Sparkle(1.0f, 1.0f, 0x22);
    hxPopMatrix1();
    // Tint and blend mode are global draw state and are put back for whatever is drawn next.
    ResetMaterialColor();
    Normal();
}

void LirraHammerSparkleDisp(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    SetTexList(EffectList());
    // A parabola over the life: 0 at both ends and 0.5 in the middle, so the sparkle fades in and
    // out. At life 0.2, m is -0.3 and the alpha is 0.32.
    const float m = Life(w) - 0.5f;
    Tint((0.25f - m * m) * 2.0f);
    Additive();
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    Sparkle(1.0f, 1.0f, 0x32);
    hxPopMatrix1();
    ResetMaterialColor();
    Normal();
}

void LirraDizzyStarsDisp(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* p0 = PlayerTaskWorks[0];
    if (p0 == nullptr) return;
    const int32_t base = task->work->angle.y;
    Normal();
    SetTexList(EffectList());
    const SpriteRecord star{{0, 0, 0}, g_dizzyScaleX, DizzyScaleY, 0, EffectList(), kDizzyFrames};
    // Three steps of 21845 stop one unit short of a turn, so the loop draws a fourth star on the first.
    for (int32_t a = base; a < base + 65536; a += kDizzyGap) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, p0->position.x + hxSin(a) * kDizzyRadius, p0->position.y + kDizzyRise,
                    p0->position.z + hxCos(a) * kDizzyRadius);
        // The inner matrix holds the camera turn and the spin for the first sprite only; after its
        // pop, the second sprite is drawn with the position alone.
        hxPushCurrentMatrix();
        // Turning by the camera's angles makes the star face the viewer.
        if (const TaskWork* cam = CameraTaskWork) {
            if (cam->angle.y != 0) hxRotateY(nullptr, cam->angle.y);
            if (cam->angle.x != 0) hxRotateX(nullptr, cam->angle.x);
        }
        // The star spins four times per orbit, in the opposite sense. The mask brings the negative
        // product back to 0..65535: a = 21845 gives 43692.
        const int32_t spin = -(a * 4) & 0xFFFF;
        if (spin != 0) hxRotateZ(nullptr, spin);
        LateDrawSprite3D(&star, 0, 0x28, kLatePlain);
        hxPopMatrix1();
        // The second sprite is strongest where the star is furthest out along x and vanishes where
        // it is furthest along z.
        Tint(std::fabs(hxSin(a)));
        Normal();
        LateDrawSprite3D(&star, 1, 0x32, kLatePlain);
        ResetMaterialColor();
        hxPopMatrix1();
    }
}

void LirraSpinRingDisp(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetBlendMode(0, 10);
    SetBlendMode(1, 10);
    hxPushCurrentMatrix();
    RingPlace(w);
    const PolygonRecord panel{&kPanelPoints[0].x, g_panelColours, nullptr, 4};
    for (int32_t i = 0; i < kRingPanels; ++i) {
        hxPushCurrentMatrix();
        const int32_t a = i * kRingPanelTurn;
        if (a != 0) hxRotateY(nullptr, a);
        // The x and z scales are equal, so the panels form a round ring whatever their turn.
        hxScaleV(nullptr, &w->scale);
        LateDrawPolygon(&panel, 4, 0x60, kLatePlain);
        hxPopMatrix1();
    }
    hxPopMatrix1();
    Normal();
}

void LirraImpactRingDisp(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    auto** table = static_cast<OBJECT**>(BoundTables.LIRRA_OBJECTS);
    OBJECT* ring = table != nullptr ? table[kImpactRingObject] : nullptr;
    // Without the model the ring is not drawn, but its task still runs to its end.
    if (ring == nullptr) return;
    SetTexList(EffectList());
    ResetMaterialColor();
    hxPushCurrentMatrix();
    RingPlace(w);
    hxScaleV(nullptr, &w->scale);
    LateDrawObject(ring, kLatePlain);
    hxPopMatrix1();
}

void CreateLirraHammerStars(const VECTOR* position, int32_t angleX, int32_t angleZ) {
    if (position == nullptr) return;
    MATRIX m;
    hxUnitMatrix(&m);
    if (angleZ != 0) hxRotateZ(&m, angleZ);
    if (angleX != 0) hxRotateX(&m, angleX);
    for (int32_t k = 0; k < kStarCount; ++k) {
        // The turns add up in m, and this one comes before the creation, so a star that cannot be
        // created leaves its gap without shifting the others.
        hxRotateY(&m, kStarTurn);
        // Nearly a unit vector, leaning outwards from the tilted axis; each turn of m yields
        // another direction on the same cone.
        const VECTOR up{0.4358f, 0.9f, 0.0f};
        VECTOR d;
        hxTransformVector(&m, &up, &d);
        Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, LirraHammerStarExec);
        if (t == nullptr) continue;
        t->work->position = {position->x + d.x * kStarOut, position->y + d.y * kStarOut,
                             position->z + d.z * kStarOut};
        // The scale field carries the star's velocity; the display routine does not scale by it.
        t->work->scale = d;
        t->work->angle = {0, kStarTurn * k, 0x7000};
        t->display = LirraHammerStarDisp;
    }
}

void LirraHammerStarExec(Task* task) {
    TaskWork* w = task->work;
    Life(w) += kStarLifeStep;
    if (Life(w) >= 1.0f) {
        DestroyTask(task);
        return;
    }
    w->scale.y -= kStarFall;
    w->position = {w->position.x + w->scale.x, w->position.y + w->scale.y, w->position.z + w->scale.z};
    w->angle.y += kStarYawStep;
    // angle.x is the rate at which angle.z turns, not a drawn angle. It grows by 512 up to half a
    // turn and drops by 256 beyond. From 0x7000, angle.z goes to 0x7200, 0x7600, 0x7C00 and
    // 0x8400, after which the rate falls from 2048 to 1792.
    if ((w->angle.z & 0xFFFF) > 0x8000)
        w->angle.x -= 256;
    else
        w->angle.x += 512;
    w->angle.z += w->angle.x;
    LirraHammerStarDisp(task);
}

void CreateLirraHammerSparkle(const VECTOR* position) {
    if (position == nullptr) return;
    VECTOR v{R() - 0.5f, R() - 0.5f, R() - 0.5f};
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // Normalised so that every sparkle starts at the same speed; a null random vector falls back
    // to the x axis instead of dividing by zero.
    v = l > 0.0f ? VECTOR{v.x / l, v.y / l, v.z / l} : VECTOR{1.0f, 0.0f, 0.0f};
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, LirraHammerSparkleExec);
    if (t == nullptr) return;
    t->work->scale = {v.x * kSparkleSpeed, v.y * kSparkleSpeed, v.z * kSparkleSpeed};
    t->work->position = *position;
    t->display = LirraHammerSparkleDisp;
}

void LirraHammerSparkleExec(Task* task) {
    TaskWork* w = task->work;
    Life(w) += kSparkleLifeStep;
    if (Life(w) >= 1.0f) {
        DestroyTask(task);
        return;
    }
    // The scale field is the velocity here too. With the drag applied before each move, the whole
    // path stays under 0.25 * 0.9 / 0.1 = 2.25 units.
    w->scale = {w->scale.x * kSparkleDrag, w->scale.y * kSparkleDrag, w->scale.z * kSparkleDrag};
    w->position = {w->position.x + w->scale.x, w->position.y + w->scale.y, w->position.z + w->scale.z};
    LirraHammerSparkleDisp(task);
}

// Circles the stars while player 0 is in the dizzy action class. Once that ends, the task switches
// to the shrinking routine and runs it in the same frame, so no frame goes undrawn.
void LirraDizzyStarsExec(Task* task) {
    if (PlayerTaskWorks[0] == nullptr) {
        DestroyTask(task);
        return;
    }
    task->display = LirraDizzyStarsDisp;
    TaskWork* w = task->work;
    if (GetLirraActionClass(0) == kDizzyClass) {
        // Kept to 16 bits, which every use of it reads, so that a long spell cannot overflow it.
        w->angle.y = (w->angle.y + kDizzyStep) & 0xFFFF;
        // The size swings between 0.7 and 1.3. At 512 units a frame an orbit takes 128 frames and
        // a pulse 32.
        g_dizzyScaleX = DizzyScaleY = 1.0f + 0.3f * hxSin(w->angle.y * 4);
        LirraDizzyStarsDisp(task);
        return;
    }
    Life(w) = kDizzyPop;
    task->exec = LirraDizzyStarsShrink;
    LirraDizzyStarsShrink(task);
}

void LirraDizzyStarsShrink(Task* task) {
    if (PlayerTaskWorks[0] == nullptr) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    // The step falls from 0.175 through zero into negative values, so the stars first swell by 0.7
    // in all, for example from 1.0 to 1.7, then shrink ever faster until they drop below 0.1.
    Life(w) -= kDizzyPopStep;
    g_dizzyScaleX += Life(w);
    DizzyScaleY += Life(w);
    if (DizzyScaleY < kDizzyEnd) {
        DestroyTask(task);
        return;
    }
    LirraDizzyStarsDisp(task);
}

void LirraSpinRingExec(Task* task) {
    if (!RingStep(task)) return;
    TaskWork* w = task->work;
    task->display = LirraSpinRingDisp;
    for (int i = 0; i < 4; ++i) {
        // The top byte is copied unchanged and only the three lower bytes follow the life. A byte
        // of 255 at life 0.5 gives 3.95, cut to 3.
        uint32_t c = kPanelTemplate[i] & 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const auto byte = static_cast<float>((kPanelTemplate[i] >> shift) & 0xFF);
            c |= (static_cast<uint32_t>(static_cast<int32_t>(Life(w) * kRingColourScale * byte)) & 0xFF)
                 << shift;
        }
        // Written before the draw below, because the display routine passes this shared array to
        // the polygon.
        g_panelColours[i] = c;
    }
    LirraSpinRingDisp(task);
    CheckRangeOut(task);
}

void LirraImpactRingExec(Task* task) {
    if (!RingStep(task)) return;
    task->display = LirraImpactRingDisp;
    LirraImpactRingDisp(task);
    CheckRangeOut(task);
}

const uint32_t* LirraRingPanelColours() {
    // Points at the live array, so the values change with the next frame of a spin ring.
    return g_panelColours;
}

float LirraDizzyStarScale() {
    // Between spells this still returns the size the last dizzy stars ended with.
    return DizzyScaleY;
}
