/*
 * Flies butterflies around the spot they were placed at, and builds and draws a climbable ladder.
 * A butterfly's step computes a bobbing height line, lets Flutter set the vertical speed from the
 * wing stroke and Steer the horizontal speed from the flight mode, then moves, clamps to the home
 * area and draws. The stroke flag in userByte links the two, since Steer pushes forward only while
 * Flutter is not on the down-stroke. The record in user0 belongs to the task and is freed in
 * ButterflyRelease.
 */
#include "fields/jungle/jdbutterfly.h"

#include "content/modules.h"
#include "fenwold/debugtext.h"
#include "fields/jungle/jdcommon.h"
#include "fields/jungle/jdscenery.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "orv/DataModule.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRangeSq = 250000.0f;
constexpr int32_t kKinds = 4;
constexpr int32_t kButterflyActions = 50; // one per kind
constexpr int32_t kTexList = 21;
// In the past field its butterflies take that field's object list (element 9 of its data module's).
constexpr int32_t kPastLevel = 34, kPastTexList = 9;
constexpr char kPastModule[] = "kuv03models", kPastTexLists[] = "___KUV03_TEXLISTS";

TEXLIST* PastObjectTexList() {
    void* table = BoundTables.KUV03_TEXLISTS;
    if (table == nullptr || kPastTexList >= GetModuleContentCount(kPastModule, kPastTexLists)) return nullptr;
    return static_cast<TEXLIST*>(static_cast<void**>(table)[kPastTexList]);
}

constexpr float kGravity = 0.027222222f;
constexpr float kBob = 3.2f, kHeightReach = 12.0f, kHomeReach = 80.0f;
constexpr int32_t kTilt = 0x2F00;
constexpr uint16_t kSetUp = 0x8000;
enum : uint8_t { kGlide = 0, kFly = 1, kTurn = 2 };

struct Butterfly {
    VECTOR home, velocity;
    float wingRate, flap;
    int16_t timer;
    uint8_t mode, turnUp;
};

int32_t g_butterflies = 0;

int32_t Trunc(float v) {
    return static_cast<int32_t>(v);
}

float Uniform(float low, float high) {
    return low + (high - low) * Rand01();
}

// The + 1 lets the high end come up: a draw of 0.5 in Frames(20, 40) gives 20 + Trunc(10.5) = 30.
int16_t Frames(int32_t low, int32_t high) {
    return static_cast<int16_t>(low + Trunc(Rand01() * static_cast<float>(high - low + 1)));
}

// The work: id the kind, userByte the stroke flag (1 on the down-stroke), user1.f the wing frame,
// angle.y the heading, userWord the bob phase, user0.p the record.
Butterfly* RecordOf(const TaskWork* w) {
    return static_cast<Butterfly*>(w->user0.p);
}

void StartTurn(Butterfly& b, int16_t timer) {
    b.mode = kTurn;
    b.timer = timer;
    b.turnUp = Rand01() < 0.5f ? 1 : 0;
}

// A glide leads to flying, flying leads to a turn or a glide with even odds, and a turn leads to
// another turn four times in ten, else to flying. A turn therefore never goes straight into a
// glide.
void NextMode(Butterfly& b) {
    switch (b.mode) {
    case kGlide:
        b.mode = kFly;
        b.timer = Frames(20, 40);
        break;
    case kFly:
        if (Rand01() < 0.5f) {
            StartTurn(b, Frames(50, 100));
        } else {
            b.mode = kGlide;
            b.timer = Frames(30, 60);
        }
        break;
    default:
        if (Rand01() < 0.4f) {
            StartTurn(b, Frames(50, 100));
        } else {
            b.mode = kFly;
            b.timer = Frames(30, 60);
        }
        break;
    }
}

// Height is held by the strength of the strokes. Half a unit under the line, the up-stroke has
// flap 2.5, wing rate 1.2 and a net gain of 2.75 - 1 = 1.75 times gravity; above the line flap
// drops to 0.1 and gravity wins. The down-stroke works the other way round, pushing harder the
// higher the butterfly is above the line.
void Flutter(TaskWork* w, Butterfly& b, float line) {
    const float last = JDLastFrame(JDAction(kButterflyActions + w->id));
    const float below = line - w->position.y;
    if (w->userByte != 0) {
        b.flap = std::clamp(-below * 10.0f, 0.1f, 4.0f);
        b.velocity.y -= b.flap * kGravity * 0.5f;
        b.velocity.y -= kGravity;
        b.wingRate = 0.2f * b.flap + 0.7f;
        w->user1.f -= b.wingRate;
        if (w->user1.f <= 0.0f) {
            w->user1.f = 0.0f;
            w->userByte = 0;
        }
    } else {
        b.flap = std::clamp(below * 5.0f, 0.1f, 4.0f);
        b.wingRate = 0.2f * b.flap + 0.7f;
        b.velocity.y += b.flap * kGravity * 1.1f;
        b.velocity.y -= kGravity;
        w->user1.f += b.wingRate;
        if (w->user1.f >= last) {
            w->user1.f = last;
            w->userByte = 1;
        }
    }
}

void Steer(TaskWork* w, Butterfly& b) {
    const bool down = w->userByte != 0;
    float across = 0.75f, along = 0.78f, pushed = 0.9f;
    switch (b.mode) {
    case kGlide:
        b.velocity.x *= 0.7f;
        b.velocity.z *= 0.7f;
        return;
    case kTurn: {
        // A turn keeps its direction and varies only its rate: 200 to 400 of the 65536 units in a
        // circle, about 1 to 2 degrees a step.
        const int32_t step = Trunc(Uniform(200.0f, 400.0f));
        w->angle.y = (w->angle.y + (b.turnUp != 0 ? step : -step)) & 0xFFFF;
        along = 0.75f;
        pushed = 0.85f;
        break;
    }
    default:
        break;
    }
    if (down) {
        b.velocity.x *= across;
        b.velocity.z *= along;
        return;
    }
    // Heading 0 pushes toward +z, with side across it. Since the factor is applied after the push,
    // a steady 0.0625 at 0.9 would level off near 0.56 per step, so speed cannot build up.
    const float side = Uniform(-0.025f, 0.025f), forward = Uniform(0.05f, 0.075f);
    const int32_t h = w->angle.y;
    b.velocity.x = (b.velocity.x + side * hxCos(h) + forward * hxSin(h)) * pushed;
    b.velocity.z = (b.velocity.z - side * hxSin(h) + forward * hxCos(h)) * pushed;
}

void ButterflyDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    ACTION* a = JDAction(kButterflyActions + w->id);
    if (a == nullptr) return;
    if (GetGameState().level != kPastLevel)
        JDSetTexList(kTexList);
    else if (TEXLIST* list = PastObjectTexList())
        SetTexList(list);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, kTilt);
    DrawAction(a, w->user1.f);
    hxPopMatrix1();
}

void ButterflyExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq)) return;
    TaskWork* w = task->work;
    Butterfly* b = RecordOf(w);
    if (b == nullptr) return;
    const float line = b->home.y + kBob * hxSin(static_cast<uint16_t>(w->userWord));
    Flutter(w, *b, line);
    Steer(w, *b);
    w->position.x += b->velocity.x;
    w->position.y += b->velocity.y;
    w->position.z += b->velocity.z;
    b->velocity.y *= 0.9f;
    w->position.y = std::clamp(w->position.y, line - kHeightReach, line + kHeightReach);
    bool edge = false;
    // Each axis is held on its own, so the home area is a square 160 units on a side.
    for (auto [p, h] : {std::pair{&w->position.x, b->home.x}, std::pair{&w->position.z, b->home.z}}) {
        if (*p <= h - kHomeReach || *p >= h + kHomeReach) edge = true;
        *p = std::clamp(*p, h - kHomeReach, h + kHomeReach);
    }
    // A butterfly held at the edge is already turning on the next step; testing the mode keeps its
    // timer from being started again each time.
    if (edge && b->mode != kTurn) StartTurn(*b, Frames(50, 70));
    if (--b->timer <= 0) NextMode(*b);
    // About 180 a step takes the phase round its 65536 units in some 364 steps. The cast back to
    // 16 bits lets it wrap, and the sine reads it as unsigned.
    w->userWord = static_cast<int16_t>(w->userWord + Trunc(Uniform(160.0f, 200.0f)));
    ButterflyDisplay(task);
}

void ButterflyRelease(Task* task) {
    --g_butterflies;
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

// ---- Ladder --------------------------------------------------------------------------------------------

constexpr int32_t kLadderObject = 95;
constexpr int32_t kLadderPoints = 33;

void LadderExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // Building waits for the first step in range, and the flag keeps a second build from replacing
    // the pointer in user0.
    if ((w->flags & kSetUp) == 0) {
        w->flags |= kSetUp;
        task->destructor = JDLadderDestroy;
        w->user0.p = JDBuildLadder(task, kLadderPoints, w->position, w->angle.y, 0);
    }
    if (!DrawsSkipped()) {
        if (const OBJECT* o = JDObject(kLadderObject); o != nullptr && o->model != nullptr) {
            JDSetTexList(kTexList);
            hxPushCurrentMatrix();
            hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
            hxRotateY(nullptr, w->angle.y);
            DrawObject(o);
            hxPopMatrix1();
        }
    }
    RunChildTasks(task);
}

} // namespace

int32_t JDButterflyCount() {
    return g_butterflies;
}

void JDButterflyLoad(Task* task) {
    TaskWork* w = task->work;
    int32_t kind = Trunc(w->scale.x);
    if (kind < 0 || kind >= kKinds) {
        DebugPrintf("O BUTTERFLY: kind %d outside 0-3; clamped\n", static_cast<int>(kind));
        kind = std::clamp(kind, 0, kKinds - 1);
    }
    w->id = static_cast<uint8_t>(kind);
    task->exec = ButterflyExec;
    auto* b = static_cast<Butterfly*>(GameCalloc(1, sizeof(Butterfly)));
    // The count, display and destructor come only after this point, so a butterfly without a
    // record is neither counted nor taken off the count later.
    if (b == nullptr) return;
    ++g_butterflies;
    b->home = w->position;
    b->wingRate = 1.0f;
    b->flap = 1.0f;
    b->mode = kGlide;
    b->timer = 30;
    w->user0.p = b;
    w->user1.f = 0.0f;
    w->userByte = 0;
    task->display = ButterflyDisplay;
    task->destructor = ButterflyRelease;
}

void JDLadderLoad(Task* task) {
    task->exec = LadderExec;
    LadderExec(task);
}
