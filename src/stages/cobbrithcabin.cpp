/*
 * Runs three pieces of cabin land: a turntable that carries its rider round, a console with a
 * looping motion, and stairs that slide when pushed. The turntable and the console keep a mode in
 * their work, spend their first run in range on set-up, and from then on draw first and step
 * second. The stairs swap their exec once KaidanInit is done, then turn the push gathered in the
 * MotionWork into travel along one line. Turntable and stairs move their land record together with
 * the position or angle they draw from, so the two have to be changed as a pair.
 */
#include "stages/cobbrithcabin.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/objphysics.h"
#include "collision/scenery.h"
#include "content/cobbrithcabinart.h"
#include "fields/landdestructors.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "player/player.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/cobbrith.h"
#include "stages/cobbrithgears.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kTurntableLandAttr = 0x28000000u;
constexpr uint32_t kConsoleLandAttr = 1u;
// Word numbers inside one block of the third work: word 2 holds an integer angle step, words 4 to
// 6 a float step in x, y and z.
constexpr int32_t kMoveAngleY = 2, kMoveX = 4, kMoveY = 5, kMoveZ = 6;
enum : uint8_t { kSetup = 0, kRunning = 1 };

// The stairs.
constexpr uint32_t kStairsLandAttr = 0x68000001u;
constexpr uint32_t kStairsLandFlags = 16u;
constexpr uint32_t kCollisionKind = 4;
constexpr uint8_t kPush = 0x77;
constexpr int32_t kStairsPhysics = 5;
constexpr float kPushShare = 0.4f;
// Angle units of wheel turn for each unit of travel; a full turn of 65536 takes about 13.1 units.
constexpr float kWheelTurn = 5000.0f;
constexpr float kSameLevel = 1.0f;
constexpr int kStairsSpeedWord = 1;
constexpr int kWheels = 2;
const CollisionShape kStairsShape[] = {
    {0, ShapeBox, kPush, 0, 0, {-4.0f, 5.0f, 0.0f}, 10.0f, 10.0f, 15.0f, 0.0f, {}}};
// Stairs word use: user0 the land record, user1 sin Y; MotionWork userWord cos Y, word 0 the wheel angle,
// word 1 the frame's speed.

// Word use: user0 the land record; the console's frame in user1.

VECTOR Offset(const TaskWork* w, const OBJECT* node) {
    // The node's own position is added as it stands, not turned by the object's angle; without a
    // node the result is the plain position.
    const VECTOR o = node != nullptr ? node->pos : VECTOR{};
    return {w->position.x + o.x, w->position.y + o.y, w->position.z + o.z};
}

void KaitendaiDisplay(Task* task) {
    const TaskWork* w = task->work;
    OBJECT* node = GetCobbrithCabinArt().turntable;
    if (DrawsSkipped() || node == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(node, 1.0f);
    hxPopMatrix1();
}

void KaitendaiInit(Task* task) {
    TaskWork* w = task->work;
    task->display = KaitendaiDisplay;
    task->destructor = ReleaseWorkDynamicLand16;
    // The land record below is entered with the same zero angle, so model and land begin in step.
    w->angle = {0, 0, 0};
    CobbrithEnterLand(task, GetCobbrithCabinArt().turntable, kTurntableLandAttr, {0, 0, 0});
    w->mode = kRunning;
}

void KaitendaiTurn(Task* task) {
    TaskWork* w = task->work;
    const int32_t t = KaitendaiRate(w->scale.x);
    // The mask keeps the angle within 0 to 65535 in either direction: 0 with a step of -100
    // becomes 65436.
    w->angle.y = (w->angle.y + t) & 0xFFFF;
    if (auto* land = static_cast<OBJECT*>(w->user0.p)) {
        land->ang = {0, w->angle.y, 0};
        land->pos = Offset(w, GetCobbrithCabinArt().turntable);
    }
    float mx = 0.0f, mz = 0.0f;
    if (const TaskWork* p = PlayerTaskWorks[0]; p != nullptr && t != 0) {
        // The rider's step is the player's offset from the pivot after the turn, less the offset
        // before it. With a quarter turn (t = 0x4000) and an offset of (10, 0) the turned offset
        // is (0, -10), so the step is (-10, -10).
        const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
        const float c = hxCos(t), s = hxSin(t);
        mx = dx * c + dz * s - dx;
        mz = -dx * s + dz * c - dz;
    }
    if (task->work3 == nullptr) return;
    // The blocks are rewritten on every run, zeros included, so no step of an earlier frame stays
    // behind. The facing step has the opposite sign to the turntable's own.
    for (TaskWork3Block& b : task->work3->block) {
        b.words[0].p = nullptr;
        b.words[1].i = b.words[3].i = 0;
        b.words[kMoveAngleY].i = -t;
        b.words[kMoveX].f = mx;
        b.words[kMoveY].f = 0.0f;
        b.words[kMoveZ].f = mz;
    }
}

void ComputerDisplay(Task* task) {
    const TaskWork* w = task->work;
    ACTION* action = GetCobbrithCabinArt().console;
    if (DrawsSkipped() || action == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawActionEx(action, w->user1.f, 0);
    hxPopMatrix1();
}

void ComputerInit(Task* task) {
    TaskWork* w = task->work;
    task->display = ComputerDisplay;
    task->destructor = ReleaseWorkDynamicLand16;
    CobbrithEnterLand(task, GetCobbrithCabinArt().consoleLand, kConsoleLandAttr, w->angle);
    w->user1.f = 0.0f;
    w->mode = kRunning;
}

void ComputerAnimate(Task* task) {
    TaskWork* w = task->work;
    const ACTION* action = GetCobbrithCabinArt().console;
    // Without a motion the count is 0, so the frame goes back to 0 at each step. A motion of 30
    // frames plays 0 to 29 and starts again.
    const float frames = action != nullptr && action->motion != nullptr
                             ? static_cast<float>(action->motion->frameCount)
                             : 0.0f;
    w->user1.f += 1.0f;
    if (w->user1.f >= frames) w->user1.f = 0.0f;
}

void KaidanDisplay(Task* task) {
    const TaskWork* w = task->work;
    const MotionWork* m = task->motionWork;
    const CobbrithCabinArt& art = GetCobbrithCabinArt();
    if (DrawsSkipped() || m == nullptr || art.stairsBody == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    DrawModelPolySortedClip(art.stairsBody->model, 1, 1.0f);
    if (const OBJECT* root = art.stairsWheels) {
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &root->pos);
        DrawModelClip(root->model, 1.0f);
        hxPopMatrix1();
        const int32_t wheel = m->words[kKaidanWheelWord].i;
        // The first node's matrix is already popped, so the wheels after it are placed from the
        // stairs' origin, and each turns about its own centre.
        const OBJECT* n = root->sibling;
        for (int i = 0; i < kWheels && n != nullptr; ++i, n = n->sibling) {
            hxPushCurrentMatrix();
            hxTranslateV(nullptr, &n->pos);
            if (wheel != 0) hxRotateX(nullptr, wheel);
            hxScale(nullptr, n->scl.x, n->scl.y, n->scl.z);
            DrawModelClip(n->model, GetMaxAbs(n->scl.x, n->scl.y, n->scl.z));
            hxPopMatrix1();
        }
    }
    hxPopMatrix1();
}

void KaidanPush(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    const float sinY = w->user1.f, cosY = m->userWord.f;
    // The push is projected on the facing line (sin Y, cos Y) and the part across it is dropped,
    // so stairs at angle 0 answer to z alone.
    const float along = m->push.z * cosY + m->push.x * sinY;
    if ((m->push.x != 0.0f || m->push.z != 0.0f) && along != 0.0f) {
        const float range = w->scale.x;
        float v = along * kPushShare + m->words[kStairsSpeedWord].f;
        float n = w->scale.y + v;
        // Past an end of the range v is cut by the overshoot along with n, so offset, position and
        // wheels use the travel really made. Range 20, offset 19 and v = 2 give n = 21, then v = 1
        // and n = 20.
        if (n > range) {
            v -= n - range;
            n = range;
        }
        if (n < -range) {
            v -= n + range;
            n = -range;
        }
        w->scale.y = n;
        m->words[kStairsSpeedWord].f = v;
        m->words[kKaidanWheelWord].i =
            (m->words[kKaidanWheelWord].i + static_cast<int32_t>(v * kWheelTurn)) & 0xFFFF;
        w->position.x += sinY * v;
        w->position.z += cosY * v;
        if (auto* land = static_cast<OBJECT*>(w->user0.p))
            land->pos = Offset(w, GetCobbrithCabinArt().stairsLand);
    }
    // Speed and push are cleared whether the stairs moved or not, so they stop as soon as the
    // pushing does.
    m->words[kStairsSpeedWord].f = 0.0f;
    m->push = {0.0f, 0.0f, 0.0f};
}

} // namespace

void KaidanInit(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (w == nullptr || m == nullptr) {
        DestroyTask(task);
        return;
    }
    w->user1.f = hxSin(w->angle.y);
    *m = MotionWork{};
    // Set after the MotionWork is cleared, or the cosine would be lost.
    m->userWord.f = hxCos(w->angle.y);
    const float range = w->scale.x;
    // An offset outside the range is brought to the nearer end, but the position is left alone.
    // The offset only tells how much travel remains: range 20 with offset 5 leaves 15 forward and
    // 25 back.
    if (w->scale.y > range) w->scale.y = range;
    if (w->scale.y < -range) w->scale.y = -range;
    if (task->work3 != nullptr) *task->work3 = TaskWork3{};
    const OBJECT* node = GetCobbrithCabinArt().stairsLand;
    if (OBJECT* land = node != nullptr ? AllocDynamicLand() : nullptr) {
        land->flags = kStairsLandFlags;
        land->model = node->model;
        land->pos = Offset(w, node);
        land->ang = {0, w->angle.y, 0};
        land->scl = {1.0f, 1.0f, 1.0f};
        w->user0.p = land;
        AddDynamicLand(kStairsLandAttr, task, land);
    }
    w->flags |= kTaskWorkLandActive;
    CreateCollision(task, kStairsShape, 1, kCollisionKind);
    InitMoveObject(w, m, kStairsPhysics);
    task->exec = KaidanExec;
    task->display = KaidanDisplay;
    task->destructor = FreeObjectLand;
}

void KaidanExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    KaidanPush(task);
    VECTOR at{};
    // The push box is entered only while player 0 is within 1 unit of the stairs' own height, so a
    // player higher up on the steps doesn't push them.
    if (GetPlayerHistory(0, 0, &at, nullptr) != 0 && std::fabs(at.y - w->position.y) < kSameLevel)
        RegisterCollision(w);
    KaidanDisplay(task);
}

int32_t KaitendaiRate(float speed) {
    // 182.9 gives 182 and -182.9 gives -182; a speed between -1 and 1 gives 0, and the turntable
    // stands still.
    return static_cast<int32_t>(speed);
}

void KaitendaiExec(Task* task) {
    if (CheckRangeOutDist(task, kTurntableRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kSetup) {
        KaitendaiInit(task);
    } else if (w->mode == kRunning) {
        // Drawing comes before the turn, so the picture shows the angle reached on the run before.
        KaitendaiDisplay(task);
        KaitendaiTurn(task);
    }
}

void ComputerExec(Task* task) {
    if (CheckRangeOutDist(task, kConsoleRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kSetup) {
        ComputerInit(task);
    } else if (w->mode == kRunning) {
        ComputerDisplay(task);
        ComputerAnimate(task);
    }
}
