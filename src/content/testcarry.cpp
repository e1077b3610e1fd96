#include "content/testcarry.h"

#include "content/modelkit.h"
#include "content/registration.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>

namespace {

enum : uint8_t { SetUp = 0, Active = 1 };

// TaskWork flags of a carriable object: the player may grab it; a player holds it.
constexpr uint16_t kCarriable = 0x0040;
constexpr uint16_t kHeld = 0x1000;
constexpr uint32_t kSolidKind = 4;

constexpr uint8_t kLight = 4;
constexpr uint8_t kHeavy = 7;

constexpr float kGravity = 0.1f;
constexpr float kGroundProbe = 10.0f;
// Frames a pole or bar waits after a player left it before it offers itself again.
constexpr int32_t kRegrabFrames = 60;
// The players' pole and bar actions (Torvo's numbers).
constexpr uint8_t kFirstHangAction = 51;
constexpr uint8_t kLastHangAction = 61;

struct Kind {
    uint8_t weight;
    float half;
    uint32_t colour;
};
constexpr Kind kCrate{kLight, 4.0f, 0xFFC08040u};
constexpr Kind kHeavyBlock{kHeavy, 8.0f, 0xFF505060u};

CollisionShape BoxShape(float half) {
    return CollisionShape{0, ShapeBox, 0x77, 0xE0, 0, {0.0f, half, 0.0f}, half, half, half, 0, {0, 0, 0}};
}

const OBJECT* BoxTemplate(const Kind& k) {
    // One model per kind, built once (linked content).
    static OBJECT* models[2] = {};
    const int i = k.weight == kLight ? 0 : 1;
    if (models[i] == nullptr)
        models[i] = BuildBoxObject(VECTOR{0.0f, k.half, 0.0f}, VECTOR{k.half, k.half, k.half}, k.colour);
    return models[i];
}

const Kind& KindOf(const TaskWork* w) {
    return w->id == kLight ? kCrate : kHeavyBlock;
}

void DrawAt(const TaskWork* w, const OBJECT* object) {
    if (DrawsSkipped()) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModel(object->model);
    hxPopMatrix1();
}

void BoxDisplay(Task* task) {
    DrawAt(task->work, BoxTemplate(KindOf(task->work)));
}

// Keeps the object on the ground below it; answers whether it stands there.
bool FollowGround(TaskWork* w) {
    ANGLE3 slope{};
    const float ground = GetGroundHeight(w->position.x, w->position.y + kGroundProbe, w->position.z, &slope);
    if (ground <= kNoGround) return true;
    if (w->position.y > ground + 0.01f) return false;
    w->position.y = ground;
    return true;
}

void BoxExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (w->flags & kHeld) {
        // The carrier places it; it takes no part in the pass meanwhile.
        m->speed = {0.0f, 0.0f, 0.0f};
        m->push = {0.0f, 0.0f, 0.0f};
        BoxDisplay(task);
        return;
    }
    if (w->id == kLight) {
        // Thrown or tossed: flies until it meets the ground.
        const VECTOR v = m->speed;
        if (v.x != 0.0f || v.y != 0.0f || v.z != 0.0f) {
            w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
            m->speed.y -= kGravity;
            if (m->speed.y < 0.0f && FollowGround(w)) m->speed = {0.0f, 0.0f, 0.0f};
        } else if (!FollowGround(w)) {
            m->speed.y = -kGravity;
        }
    } else {
        // The heavy push moves it along the ground.
        w->position.x += m->push.x;
        w->position.z += m->push.z;
        FollowGround(w);
    }
    m->push = {0.0f, 0.0f, 0.0f};
    RegisterCollision(w);
    BoxDisplay(task);
}

void LoadBox(Task* task, const Kind& k) {
    TaskWork* w = task->work;
    if (task->motionWork == nullptr) return;
    const CollisionShape shape = BoxShape(k.half);
    if (CreateCollision(task, &shape, 1, kSolidKind) == 0) return;
    CalcCollisionRadius(w);
    w->id = k.weight;
    w->flags |= kCarriable;
    w->mode = Active;
    task->exec = BoxExec;
    task->display = BoxDisplay;
}

// Poles and bars ----------------------------------------------------------------------------------------

const OBJECT* PoleTemplate() {
    static OBJECT* node = BuildBoxObject(VECTOR{0.0f, 20.0f, 0.0f}, VECTOR{1.0f, 20.0f, 1.0f}, 0xFFE0E0E0u);
    return node;
}
const OBJECT* BarTemplate() {
    static OBJECT* node = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.5f, 0.5f, 10.0f}, 0xFFE0E0E0u);
    return node;
}

void PoleDisplay(Task* task) {
    DrawAt(task->work, PoleTemplate());
}
void BarDisplay(Task* task) {
    DrawAt(task->work, BarTemplate());
}

// The player number of a player touching the record in the last pass, or -1.
int32_t TouchingPlayer(TaskWork* w) {
    const TaskWork* p = GetHitPlayerWork(w);
    if (p == nullptr) return -1;
    for (int32_t n = 0; n < kPlayerSlotCount; ++n)
        if (PlayerTaskWorks[n] == p) return n;
    return -1;
}

bool Hanging(int32_t n) {
    const TaskWork* p = n >= 0 && n < kPlayerSlotCount ? PlayerTaskWorks[n] : nullptr;
    return p != nullptr && p->mode >= kFirstHangAction && p->mode <= kLastHangAction;
}

// user1 counts the frames until the object offers itself again.
void HangExec(Task* task, int32_t (*grab)(int32_t, Task*)) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    bool hanging = false;
    for (int32_t n = 0; n < 2; ++n)
        hanging = hanging || Hanging(n);
    if (hanging) {
        w->user1.i = kRegrabFrames;
    } else if (w->user1.i > 0) {
        --w->user1.i;
    } else {
        const int32_t n = TouchingPlayer(w);
        if (n >= 0) grab(n, task);
    }
    RegisterCollision(w);
}

void CarryPoleExec(Task* task) {
    HangExec(task, PlayerGrabPole);
    PoleDisplay(task);
}
void BarExec(Task* task) {
    HangExec(task, PlayerGrabBar);
    BarDisplay(task);
}

} // namespace

void TestCrateLoad(Task* task) {
    LoadBox(task, kCrate);
}
void TestHeavyLoad(Task* task) {
    LoadBox(task, kHeavyBlock);
}

void TestPoleLoad(Task* task) {
    if (task->motionWork == nullptr) return;
    // A thin upright pole 40 high; it pushes nothing, so a player can swing around it.
    const CollisionShape shape{0,    ShapeCylinder, 0x00, 0x00, 0,        {0.0f, 20.0f, 0.0f},
                               1.5f, 20.0f,         0.0f, 0,    {0, 0, 0}};
    if (CreateCollision(task, &shape, 1, kSolidKind) == 0) return;
    CalcCollisionRadius(task->work);
    task->motionWork->words[kMotionWordDrive].f = kTestPoleRadius;
    task->work->mode = Active;
    task->exec = CarryPoleExec;
    task->display = PoleDisplay;
}

void TestBarLoad(Task* task) {
    TaskWork* w = task->work;
    w->position.y += kTestBarHeight;
    const CollisionShape shape{0,    ShapeSphere, 0x00, 0x00, 0,        {0.0f, 0.0f, 0.0f},
                               6.0f, 6.0f,        6.0f, 0,    {0, 0, 0}};
    if (CreateCollision(task, &shape, 1, kSolidKind) == 0) return;
    CalcCollisionRadius(w);
    w->mode = Active;
    task->exec = BarExec;
    task->display = BarDisplay;
}
