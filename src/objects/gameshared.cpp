/*
 * Gathers helpers for stage objects: geometry and angle steps, a global wind, model trees with
 * replaced nodes, HUD numbers and fading trail quads. The wind is one task that picks gusts, and
 * GetWindForce turns its state into a force for a position. Trees are walked recursively with a
 * matrix push and pop around each node. Numbers are split into digits and queued as sprites at
 * overlay depths. A trail keeps its four corners in its own task's work, so many can run at once;
 * apart from the wind pointer these helpers keep no state of their own between calls.
 */
#include "objects/gameshared.h"

#include <algorithm>
#include <cstring>

#include "Advertise/hud.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/objectdraw.h"
#include "objects/placedobject.h"
#include "setmanager.h"

#include "angleutil.h"
#include "host/random.h"
#include "lib3d/geometry.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "task.h"

namespace {

Task* g_windTask = nullptr;

// A game reset discards every task without running destructors, so the pointer is only trusted while it
// still names a live wind task.
Task* LiveWindTask() {
    // Checks the exec as well as liveness, since a live task in the same slot could be another
    // kind. A stale pointer is cleared, so the next WindStart makes a new task.
    if (g_windTask && g_windTask->exec == WindTaskExec && IsTaskLive(g_windTask)) return g_windTask;
    g_windTask = nullptr;
    return nullptr;
}

float RandUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Levels 1, 2 and 3 give strengths of 0.5 to 1, 1 to 2 and 2 to 3. Any other level except 0,
// negative ones included, gives 3 to 5.
float GustStrength(int32_t level, float u) {
    switch (level) {
    case 0:
        return 0.0f;
    case 1:
        return 0.5f + 0.5f * u;
    case 2:
        return 1.0f + u;
    case 3:
        return 2.0f + u;
    default:
        return 3.0f + 2.0f * u;
    }
}

} // namespace

// d is not limited to the distance between the points: a larger one lands beyond b, a negative one
// behind a.
void GetPointTowards(const VECTOR* a, const VECTOR* b, float d, VECTOR* out) {
    VECTOR dir{b->x - a->x, b->y - a->y, b->z - a->z};
    NormalizeVector(&dir);
    *out = {a->x + dir.x * d, a->y + dir.y * d, a->z + dir.z * d};
}

bool CheckSpheresOverlap(const VECTOR* c1, float r1, const VECTOR* c2, float r2) {
    const SPHERE s1{c1->x, c1->y, c1->z, r1};
    const SPHERE s2{c2->x, c2->y, c2->z, r2};
    return hxSpheresOverlap(&s1, &s2);
}

// Turns a towards b by c the shorter way round, upward for an exact half turn, and stops on b
// instead of passing it. From 0xFF00 to 0x0100, a step of 0x100 gives 0x0000, while 0x300 would
// reach 0x0200 and so returns 0x0100. The overshoot test assumes c is not negative and passes b by
// less than half a turn.
int32_t AdjustAngleU16(int32_t a, int32_t b, int32_t c) {
    a &= 0xFFFF;
    b &= 0xFFFF;
    if (a == b) return a;
    const int32_t d = (b - a) & 0xFFFF;
    if (d > 0x8000) {
        const int32_t r = (a - c) & 0xFFFF;
        return ((b - r) & 0xFFFF) < 0x8000 ? b : r;
    }
    const int32_t r = (a + c) & 0xFFFF;
    return ((b - r) & 0xFFFF) > 0x8000 ? b : r;
}

void WindStart(int32_t level, const int32_t* direction) {
    if (!LiveWindTask()) {
        Task* task = CreateTask(kTaskFlagTaskWork, 0, WindTaskExec);
        if (!task) return;
        task->destructor = WindTaskDestructor;
        task->work->angle.y = static_cast<int32_t>(RandUnit() * 65535.0f);
        // A far-off origin makes the distance waves in GetWindForce cross the stage as nearly
        // straight fronts.
        task->work->position = {-100000.0f, 0.0f, -100000.0f};
        g_windTask = task;
        KeepTaskPointer(&g_windTask);
    }
    // With wind already running, only the level and any given direction change; the gust in
    // progress keeps its strength until the next pick.
    g_windTask->work->subMode = static_cast<uint8_t>(level);
    if (direction) g_windTask->work->angle.y = *direction;
}

void WindStop() {
    Task* task = LiveWindTask();
    if (!task) return;
    // Cleared before the task is freed, so the destructor finds no match and has nothing left to
    // do.
    g_windTask = nullptr;
    FreeTask(task);
}

void WindTaskDestructor(Task* task) {
    if (task == g_windTask) g_windTask = nullptr;
}

void WindTaskExec(Task* task) {
    TaskWork* w = task->work;
    // The phase never comes back below a full cycle, so after the first cycle every frame picks a gust.
    if (w->angle.x == 0 || w->angle.x >= 0x10000) {
        const float u = RandUnit();
        w->scale.x = GustStrength(static_cast<int8_t>(w->subMode), u);
        // The step lies between 73 and 364, so a full cycle of 65536 takes from about 180 to about
        // 898 frames, and the division below never meets a zero step.
        w->angle.z = 364 - static_cast<int32_t>(RandUnit() * 292.0f);
    }
    w->angle.x += w->angle.z;
    // Strength times frames per cycle, the distance wind of that strength covers in one cycle:
    // strength 1 at step 364 gives about 180 units.
    w->scale.z = w->scale.x / (static_cast<float>(w->angle.z) / 65536.0f);
}

// Returns 1 while wind exists and 0 otherwise, leaving out untouched in that case; a null out only
// asks. out first holds the offset from the wind's origin, then the force.
int32_t GetWindForce(const VECTOR* position, VECTOR* out) {
    if (!LiveWindTask()) return 0;
    if (!out) return 1;
    const TaskWork* w = g_windTask->work;
    *out = {position->x - w->position.x, position->y - w->position.y, position->z - w->position.z};
    const float s = FloatMod(hxVectorLength(out), w->scale.z);
    // One unit of s is a whole turn, so only its fraction shifts the phase: 2.25 adds a quarter
    // turn.
    const int32_t angle = static_cast<int32_t>(s * 65536.0f) + w->angle.x;
    float f = (hxSin(angle) + 1.0f) * 0.5f;
    // Flattens the top of each wave, so the force peaks at 0.7 of the gust strength, or 1.4 for
    // strength 2.
    if (f > 0.7f) f = 0.7f;
    const float g = f * w->scale.x;
    *out = {hxSin(w->angle.y) * g, 0.0f, hxCos(w->angle.y) * g};
    return 1;
}

// Object trees with overrides --------------------------------------------------------------------------

namespace {

void ApplyNodeTransform(const OBJECT* node) {
    hxTranslate(nullptr, node->pos.x, node->pos.y, node->pos.z);
    RotateAnglesZXY(&node->ang);
    hxScale(nullptr, node->scl.x, node->scl.y, node->scl.z);
}

// The list ends at an entry with a null node, and a null list means no overrides. The first match
// wins.
const NodeOverride* FindOverride(const NodeOverride* list, const OBJECT* node) {
    for (; list && list->node; ++list)
        if (list->node == node) return list;
    return nullptr;
}

// An overridden node gets neither its transform nor its draw, so its children inherit whatever
// matrix the callback leaves, or the parent's when there is no callback. Callbacks run even while
// draws are skipped and must leave the matrix stack balanced. Siblings come after the pop, so they
// start from the parent's matrix.
void OverrideWalk(OBJECT* node, const NodeOverride* list, bool clipped) {
    hxPushCurrentMatrix();
    if (node->model) {
        if (const NodeOverride* o = FindOverride(list, node)) {
            if (o->callback) o->callback(node);
        } else if (!DrawsSkipped()) {
            ApplyNodeTransform(node);
            if (clipped)
                DrawModelSortedClip(node->model, 1, GetMaxScale(node->scl.x, node->scl.y, node->scl.z));
            else
                DrawModel(node->model);
        }
    } else {
        ApplyNodeTransform(node);
    }
    if (node->child) {
        hxPushCurrentMatrix();
        OverrideWalk(node->child, list, clipped);
        hxPopMatrix1();
    }
    hxPopMatrix1();
    if (node->sibling) OverrideWalk(node->sibling, list, clipped);
}

} // namespace

void DrawObjectTreeOverride(OBJECT* root, const NodeOverride* list) {
    if (root) OverrideWalk(root, list, false);
}

void DrawObjectTreeOverrideClipped(OBJECT* root, const NodeOverride* list) {
    if (root) OverrideWalk(root, list, true);
}

// HUD numbers ------------------------------------------------------------------------------------------

namespace {

constexpr int32_t kColon = 10;

// Sort depths of the five digit positions (ten-thousands first); the overlay adjustment moves every
// depth from -3 up to 12048 into the overlay range.
float DigitDepth(int32_t position) {
    const float depths[5] = {-1.5f, -1.501f, -1.502f, -1.503f, -1.504f};
    const float d = depths[position];
    return d >= -3.0f && d < 12048.0f ? d + 22048.0f : d;
}

void DrawDigit(const NumberLayout* layout, float x, float y, int32_t digit, int32_t position) {
    SpriteRecord sprite{};
    sprite.pos = {x, y, 0.0f};
    sprite.sx = layout->scaleX;
    sprite.sy = layout->scaleY;
    sprite.texList = HudDigitTexList;
    sprite.anim = HudDigitAnim;
    LateDrawSprite(&sprite, digit, DigitDepth(position), 32, 4);
}

// Pads with leading zeros and caps at what fits: 7 in three digits shows 007, 123 in two digits
// shows 99, and a negative value shows 0.
void DrawNumberAt(const NumberLayout* layout, float x, float y, int32_t value, int32_t digits) {
    SetTexList(HudDigitTexList);
    digits = std::clamp(digits, 1, 5);
    if (value >= 100000) value = 99999;
    if (value < 1) value = 0;
    int32_t largest = 1;
    for (int32_t i = 0; i < digits; ++i)
        largest *= 10;
    value = std::min(value, largest - 1);
    int32_t divisor = largest / 10;
    for (int32_t i = 0; i < digits; ++i) {
        // Depths are counted from the right, so the ones digit has position 4 at any width and two
        // digits use 3 and 4.
        DrawDigit(layout, x, y, (value / divisor) % 10, 5 - digits + i);
        divisor /= 10;
        x += layout->stepX;
        y += layout->stepY;
    }
}

} // namespace

void DrawNumber(const NumberLayout* layout, int32_t value, int32_t digits) {
    if (DrawsSkipped()) return;
    DrawNumberAt(layout, layout->x, layout->y, value, digits);
}

// Shows 7 and 5 as 07:05, five cells wide. The colon needs the texture list that the first number
// selects, so it must come after it. Unlike DrawNumber, this sets its own colour and blend.
void DrawColonNumberPair(const NumberLayout* layout, int32_t first, int32_t second) {
    if (DrawsSkipped()) return;
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    DrawNumberAt(layout, layout->x, layout->y, first, 2);
    DrawDigit(layout, layout->x + 2.0f * layout->stepX, layout->y, kColon, 0);
    DrawNumberAt(layout, layout->x + 3.0f * layout->stepX, layout->y, second, 2);
    ResetMaterialColor();
}

// Trail quads ------------------------------------------------------------------------------------------

namespace {

struct Rgb {
    float r, g, b;
};

// Corner A is kept in the three words from the work's value word on, corner D in the fourth record.
VECTOR GetA(const TaskWork* w) {
    VECTOR a;
    std::memcpy(&a.x, &w->value, sizeof(float));
    a.y = w->user0.f;
    a.z = w->user1.f;
    return a;
}

void SetA(TaskWork* w, const VECTOR& a) {
    std::memcpy(&w->value, &a.x, sizeof(float));
    w->user0.f = a.y;
    w->user1.f = a.z;
}

VECTOR GetD(const TaskWork4* w4) {
    return {w4->words[0].f, w4->words[1].f, w4->words[2].f};
}

void SetD(TaskWork4* w4, const VECTOR& d) {
    w4->words[0].f = d.x;
    w4->words[1].f = d.y;
    w4->words[2].f = d.z;
}

// a moved by f of the way from b to a (negative f: toward b).
VECTOR Away(const VECTOR& a, const VECTOR& b, float f) {
    return {a.x + (a.x - b.x) * f, a.y + (a.y - b.y) * f, a.z + (a.z - b.z) * f};
}

// Mixes c0 into c1 while also dimming by 1 - t: 192 fading to 0 at t = 0.5 gives 96, then 48.
// Alpha stays full, since under an additive blend black adds nothing.
uint32_t FadeColor(const Rgb& c0, const Rgb& c1, float t) {
    const auto channel = [t](float a, float b) {
        return static_cast<uint32_t>(static_cast<int32_t>((1.0f - t) * ((1.0f - t) * a + t * b))) & 0xFF;
    };
    return 0xFF000000u | channel(c0.r, c1.r) << 16 | channel(c0.g, c1.g) << 8 | channel(c0.b, c1.b);
}

struct TrailStyle {
    float firstPull; // how far D and A move toward C and B on the first frame
    float growth;    // how far C and B move away from D and A on later frames
    int32_t frames;
    Rgb leadFrom, leadTo;   // colours of B and C
    Rgb trailFrom, trailTo; // colours of D and A
    bool attack;
};

constexpr TrailStyle kAttackTrail = {0.4f,        0.01f,     18,          {192, 192, 0},
                                     {0, 0, 255}, {0, 0, 0}, {128, 0, 0}, true};
constexpr TrailStyle kGlowTrail = {0.7f, 0.2f, 12, {128, 128, 255}, {0, 0, 255}, {0, 0, 0}, {0, 0, 0}, false};

const CollisionShape kTrailSphere = {0,    0,    0x40, 0x41, 0x420,    {0.0f, 0.0f, 0.0f},
                                     6.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}};

// The first call pulls D and A in towards C and B; later calls push C and B outward, stretching
// the quad by the growth factor each time. The corners are written back before the draw, so the
// growth compounds.
void TrailExec(Task* task, const TrailStyle& style) {
    TaskWork* w = task->work;
    TaskWork4* w4 = task->work4;
    const int16_t n = w->userWord;
    VECTOR a = GetA(w), b = w->position, c = w->scale, d = GetD(w4);
    if (n == 0) {
        d = Away(d, c, -style.firstPull);
        a = Away(a, b, -style.firstPull);
        if (style.attack) CreateCollision(task, &kTrailSphere, 1, 4);
    } else {
        c = Away(c, d, style.growth);
        b = Away(b, a, style.growth);
        // The attack can hit only on three calls, 9 to 11, with its sphere placed beyond C by 0.6
        // of the length from D to C.
        if (style.attack && n >= 9 && n <= 11 && w->collision && w->collision->shapes) {
            w->collision->shapes[0].offset = Away(c, d, 0.6f);
            RegisterCollision(w);
        }
    }
    SetA(w, a);
    w->position = b;
    w->scale = c;
    SetD(w4, d);
    const int16_t counter = ++w->userWord;
    if (counter == style.frames) {
        // The last count destroys without drawing, so a trail of 18 frames is seen on 17.
        DestroyTask(task);
        return;
    }
    const float frames = static_cast<float>(style.frames);
    // Corners A and B fade one frame ahead of C and D, which shades the quad across its width; t1
    // reaches exactly 1, black, on the last drawn frame.
    const float t1 = static_cast<float>(counter + 1) / frames;
    const float t0 = static_cast<float>(counter) / frames;
    float points[12] = {b.x, b.y, b.z, c.x, c.y, c.z, d.x, d.y, d.z, a.x, a.y, a.z};
    uint32_t colors[4] = {
        FadeColor(style.leadFrom, style.leadTo, t1), FadeColor(style.leadFrom, style.leadTo, t0),
        FadeColor(style.trailFrom, style.trailTo, t0), FadeColor(style.trailFrom, style.trailTo, t1)};
    const PolygonRecord quad{points, colors, nullptr, 4};
    SetBlendMode(0, 10);
    SetBlendMode(1, 10);
    LateDrawPolygon(&quad, 4, 96, 4);
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    CheckRangeOut(task);
}

} // namespace

void AttackTrailExec(Task* task) {
    TrailExec(task, kAttackTrail);
}

// Makes no collision, and its growth of 0.2 stretches it far faster than the attack trail over 11
// drawn frames.
void GlowTrailExec(Task* task) {
    TrailExec(task, kGlowTrail);
}
