/*
 * Runs a light ball that hovers about an anchor point and sheds falling sparks, and a red flash
 * taken from the ball's place. CreateSparkleTask makes the ball, whose step moves it and sheds
 * sparks while its display routine draws it; sparks and the flash draw and free themselves in
 * their own steps. Alpha and colour sit in the same motion work fields for the three, so one
 * sprite routine serves them. They also share one pace value, 1 or 2, so a change of pace reaches
 * those already in flight.
 */
#include "objects/sparkle.h"

#include "content/modules.h"
#include "event/event.h"
#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/trig.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <cmath>

namespace {

constexpr int32_t kEffectLevel = 6;
constexpr int32_t kBallFrames = 8;
constexpr uint32_t kSparkTexture = 8; // the ninth texture
constexpr float kStartSize = 4.0f;
constexpr float kBallScale = 0.03125f;
constexpr float kBurstScale = 0.125f;
constexpr float kBurstAlpha = 0.3f;
constexpr float kBurstShare = 0.33f;
constexpr float kShedAlpha = 0.05f;
constexpr float kShedSize = 0.25f;
constexpr float kWobble = 0.25f;
constexpr int32_t kWobbleStepA = 1024;
constexpr int32_t kWobbleStepB = 4096;
constexpr int32_t kLife = 60; // frames of a spark at the normal pace
constexpr float kOnTopBias = 20048.0f;
constexpr int32_t kSpriteAttr = 0x32;
constexpr int32_t kQueueFlags = kLateWritesDepth;
constexpr int32_t kFogFlags = kLateWritesDepth | kLateTint;

SpriteAnimEntry kBallTable[kBallFrames] = {
    {64, 64, 32, 32, 0, 0, 255, 255, 0}, {64, 64, 32, 32, 0, 0, 255, 255, 1},
    {64, 64, 32, 32, 0, 0, 255, 255, 2}, {64, 64, 32, 32, 0, 0, 255, 255, 3},
    {64, 64, 32, 32, 0, 0, 255, 255, 4}, {64, 64, 32, 32, 0, 0, 255, 255, 5},
    {64, 64, 32, 32, 0, 0, 255, 255, 6}, {64, 64, 32, 32, 0, 0, 255, 255, 7}};
SpriteAnimEntry kSparkTable[1] = {{16, 16, 8, 8, 0, 0, 255, 255, kSparkTexture}};

int32_t g_pace = 1;
intptr_t g_onTop = 1;

TEXLIST* List() {
    return GetLinkedTexList("LIGHTBALL");
}

// The colour of a ball, spark or burst: alpha in the motion work's weight, red, green and blue in its
// speed (sparks and bursts keep their velocity and size elsewhere, see below).
struct Colour {
    float a, r, g, b;
};

// A ball: colour in the motion work (speed r, g, b; weight alpha), size in scale.x, angles A and B in
// angle.x and angle.y, the frame counter in userByte, the anchor in user0, the owner's slot in user1.
Colour BallColour(const Task* t) {
    const MotionWork* m = t->motionWork;
    return {m->weight, m->speed.x, m->speed.y, m->speed.z};
}

// Blends additively, then sets the blend modes, sort bias and material colour to fixed values
// rather than to what the caller had. When draws are skipped it returns before it touches any of
// that state.
void DrawSparkleSprite(SpriteAnimEntry* table, const VECTOR& pos, const Colour& c, int32_t frame,
                       float scale) {
    if (DrawsSkipped()) return;
    SetMaterialARGB(c.a, c.r, c.g, c.b);
    const SpriteRecord sprite{pos, scale, scale, 0, List(), table};
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    const bool fogOff = (kQueueFlags & kFogFlags) == kFogFlags;
    if (fogOff) SuspendFog();
    if (g_onTop != 0) GetDrawState().sortBias = kOnTopBias;
    LateDrawSprite3D(&sprite, frame, kSpriteAttr, kQueueFlags);
    GetDrawState().sortBias = 0.0f;
    if (fogOff) RestoreFog();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    ResetMaterialColor();
}

// With host::rand giving 0 to 32767, the result runs from 0 to just under 1.
float Draw01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// A spark: velocity in the motion work's push, colour as a ball's, the colour angle in angle.y, life in
// userWord.
void CreateTrailSpark(const TaskWork* ball, float size, float alpha) {
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kEffectLevel, SparkleTrailExec);
    if (t == nullptr) return;
    TaskWork* w = t->work;
    MotionWork* m = t->motionWork;
    const float k = static_cast<float>(g_pace);
    w->position = {ball->position.x, ball->position.y - size * 0.4f, ball->position.z};
    // 60 steps at pace 1, 30 at pace 2. The count is fixed here and does not follow a later change
    // of pace.
    w->userWord = static_cast<int16_t>(kLife / g_pace);
    // The draws go x, z, y; another order would give the axes different values from the same
    // random sequence.
    const float rx = Draw01(), rz = Draw01(), ry = Draw01();
    m->push = {(0.5f - rx) * 0.1f, ry * (k * -0.1f), (0.5f - rz) * 0.1f};
    m->weight = alpha;
    m->speed = {1.0f, 1.0f, 1.0f};
    // A quarter turn, where the sine is 1, so blue starts at full.
    w->angle.y = 0x4000;
}

// The slot is cleared only while it still holds this task, so a newer ball stored there by the
// owner is not lost.
void SparkleTaskDestructor(Task* task) {
    auto** slot = static_cast<Task**>(task->work->user1.p);
    if (slot != nullptr && *slot == task) *slot = nullptr;
}

void SparkleTaskDisplay(Task* task) {
    const TaskWork* w = task->work;
    // At pace 1 each picture stays for two steps, at pace 2 for one. SparkleTaskExec wraps the
    // counter by the same rule, so the two must change together.
    const int32_t frame = g_pace == 1 ? w->userByte / 2 : w->userByte;
    DrawSparkleSprite(kBallTable, w->position, BallColour(task), frame, w->scale.x * kBallScale);
}

} // namespace

// The slot is only remembered here, not written: the caller stores the returned task in it. The
// anchor is kept as a pointer and read at each step, so it must live as long as the ball; without
// one the ball keeps its position. Making a ball also resets the pace for those already running.
Task* CreateSparkleTask(Task* owner, Task** slot, const VECTOR* anchor) {
    if (owner == nullptr) return nullptr;
    Task* t = CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork, SparkleTaskExec, owner);
    if (t == nullptr) return nullptr;
    t->work->scale.x = kStartSize;
    t->motionWork->speed = {1.0f, 1.0f, 1.0f};
    t->motionWork->weight = 1.0f;
    t->display = SparkleTaskDisplay;
    t->destructor = SparkleTaskDestructor;
    t->work->user0.p = const_cast<VECTOR*>(anchor);
    t->work->user1.p = slot;
    if (anchor != nullptr) t->work->position = *anchor;
    g_pace = EV_IsPlaying() ? 2 : 1;
    return t;
}

// Both values also govern shedding: a ball with alpha of 0.05 or less, or size of 0.25 or less,
// makes no new sparks.
TaskWork* SetSparkleParams(Task* sparkle, float size, float alpha) {
    if (sparkle == nullptr) return nullptr;
    sparkle->work->scale.x = size;
    sparkle->motionWork->weight = alpha;
    return sparkle->work;
}

// Position and red are copied now, so the flash does not follow the ball afterwards.
void CreateSparkleBurst(Task* sparkle) {
    if (sparkle == nullptr) return;
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kEffectLevel, SparkleBurstExec);
    if (t == nullptr) return;
    TaskWork* w = t->work;
    w->position = sparkle->work->position;
    t->motionWork->weight = kBurstAlpha;
    t->motionWork->speed = {sparkle->motionWork->speed.x, 0.0f, 0.0f};
    // The product is cut to a whole number: 60 * 0.33 gives 19 at pace 1, and 30 * 0.33 gives 9 at
    // pace 2.
    w->userWord = static_cast<int8_t>(static_cast<int32_t>(static_cast<float>(kLife / g_pace) * kBurstShare));
    w->scale.x = kStartSize;
}

intptr_t SetSparkleDrawOnTop(intptr_t flag) {
    g_onTop = flag;
    return flag;
}

intptr_t GetSparkleDrawOnTop() {
    return g_onTop;
}

// The target is overwritten with the step, so a caller that still needs it must keep a copy. From
// (0,0,0) to (3,0,4) with length 10, the distance is 5 and the step (6,0,8), which passes the
// target since length is not capped. Equal points give a zero step instead of a division by zero.
void VectorDirScaled(VECTOR* point, VECTOR* target, float length) {
    VECTOR d{target->x - point->x, target->y - point->y, target->z - point->z};
    const float n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (n > 0.0f) d = {d.x / n * length, d.y / n * length, d.z / n * length};
    *target = d;
    point->x += d.x;
    point->y += d.y;
    point->z += d.z;
}

int32_t GetSparklePace() {
    return g_pace;
}

void SparkleTaskExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t k = g_pace;
    // With 65536 units to a turn, angle A takes 64 steps for a turn at pace 1 and angle B takes
    // 16.
    w->angle.x += k * kWobbleStepA;
    w->angle.y += k * kWobbleStepB;
    const float wobble = static_cast<float>(k) * kWobble;
    if (const auto* anchor = static_cast<const VECTOR*>(w->user0.p)) {
        // One offset serves x and z, so the sideways sway runs along a diagonal. It is added to
        // the anchor afresh at each step and never builds up.
        const float xz = wobble * hxSin(w->angle.x);
        w->position = {anchor->x + xz, anchor->y + wobble * hxSin(w->angle.y), anchor->z + xz};
    }
    ++w->userByte;
    // The counter wraps at 16 for pace 1 and at 8 for pace 2, which keeps the picture within 0 to
    // 7.
    if ((k == 1 ? w->userByte / 2 : w->userByte) > kBallFrames - 1) w->userByte = 0;
    const float alpha = task->motionWork->weight;
    if (alpha > kShedAlpha && w->scale.x > kShedSize) {
        CreateTrailSpark(w, w->scale.x, alpha);
        if (g_pace == 2) {
            // The pace drops between the two sparks, so the second already gets the life and speed
            // of pace 1. From the next step on, one spark is shed per step.
            if (!EV_IsPlaying()) g_pace = 1;
            CreateTrailSpark(w, w->scale.x, alpha);
        }
    }
}

void SparkleTrailExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    const int32_t k = g_pace;
    const float kf = static_cast<float>(k);
    // The second factor is 0.999 squared, so one step at pace 2 slows the spark as much as two at
    // pace 1.
    const float drag = k == 1 ? 0.999f : 0.998001f;
    m->push.x *= drag;
    m->push.z *= drag;
    // Doubling the pace doubles the speed limit per step but needs four times the pull, 0.04
    // against 0.01, to keep the same fall over time.
    if (m->push.y > -0.4f * kf) m->push.y += -0.01f * kf * kf;
    w->position = {w->position.x + m->push.x, w->position.y + m->push.y, w->position.z + m->push.z};
    const int32_t life = kLife / k;
    // Three quarters of a turn over a full life; from the starting quarter it ends on a whole
    // turn.
    w->angle.y += 0xC000 / life;
    m->weight -= 1.0f / static_cast<float>(life);
    const float a = m->weight;
    // Green falls fastest while red stays high: at alpha 0.5 green is 0.25 and red is 0.5 + 0.75 =
    // 1.25.
    m->speed.y = a * a;
    m->speed.x = a + (1.0f - m->speed.y);
    m->speed.z = (hxSin(w->angle.y) + 1.0f) * 0.5f;
    // Either end can come first: a spark shed at alpha 0.5 fades out about halfway through its
    // count.
    const int16_t before = w->userWord--;
    if (before == 1 || a < 0.0f) {
        FreeTask(task);
        return;
    }
    DrawSparkleSprite(kSparkTable, w->position, BallColour(task), 0, kBallScale);
}

void SparkleBurstExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (--w->userWord <= 0) {
        FreeTask(task);
        return;
    }
    const float c = static_cast<float>(kLife / g_pace) * kBurstShare;
    // The loss grows as the count falls, so the flash dims slowly and then quickly. At pace 1 the
    // first step takes 1.8 / 392, and alpha passes below 0 on the fifteenth step, before the count
    // runs out.
    m->weight -= (1.0f / c) * (1.0f / c) * (c - static_cast<float>(w->userWord));
    if (m->weight < 0.0f) {
        FreeTask(task);
        return;
    }
    DrawSparkleSprite(kSparkTable, w->position, BallColour(task), 0, w->scale.x * kBurstScale);
}
