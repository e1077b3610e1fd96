/*
 * Runs two robot dispensers, a machine with a lid and a shooter, as mode machines with the same
 * cycle. Each waits out an interval, releases one robot when fewer than its limit are alive,
 * lowers its remaining count and either starts over or goes idle. Live robots are not tallied
 * separately but counted from the task's child list. Each frame in range steps the mode first,
 * then runs the children and then draws, so robots go on moving after their dispenser has
 * finished.
 */
#include "stages/drummetdispensers.h"

#include "collision/shadow.h"
#include "content/drummet.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/drummetdebris.h"
#include "stages/drummetgacha.h"
#include "stages/levelstate.h"
#include "stages/topplerocks.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint16_t kShowRobot = 0x200;
constexpr float kLidStep = 1.5f, kLidOpen = 28.99f;
constexpr int32_t kThrowAt = 20, kCloseAt = 40;
constexpr float kMachineAhead = 1.0f, kMachineThrow = 1.4f, kMachineGroundAhead = 10.0f;
constexpr float kShooterAhead = 10.0f, kShooterGroundAhead = 100.0f, kShooterSmokeAhead = 30.0f;
constexpr float kShooterSpeeds[3] = {5.0f, 7.5f, 10.0f};
constexpr int32_t kMachineSound = 282, kShooterSound = 26;
constexpr float kDrawScale = 1.5f, kRobotBelow = -1.0f;
constexpr float kGroundProbe = 10.0f;

// The work: the variant in subMode, the timer in userWord, the robots left in value's low half and the
// most alive in its high half, the interval counter in user0, the lid frame in user1.
int16_t Left(const TaskWork* w) {
    // The cast back to 16 bits restores the sign, so a stored 0xFFFF reads as -1.
    return static_cast<int16_t>(w->value & 0xFFFFu);
}
int16_t MostAlive(const TaskWork* w) {
    return static_cast<int16_t>(w->value >> 16);
}
void SetCounts(TaskWork* w, int32_t left, int32_t most) {
    // Both halves are masked so that a negative count cannot spill into the other: 5 left and 2
    // alive pack to 0x00020005.
    w->value = (static_cast<uint32_t>(left) & 0xFFFFu) | (static_cast<uint32_t>(most) & 0xFFFFu) << 16;
}

float R() {
    return StageRandomUnit();
}

int32_t Children(const Task* task) {
    int32_t n = 0;
    for (const Task* c = task->child; c != nullptr; c = c->next)
        ++n;
    return n;
}

bool IntervalPassed(Task* task) {
    TaskWork* w = task->work;
    // The counter is not reset here. If the limit holds a robot back, the next one goes in the
    // first frame that a place is free; the counting modes restart the interval.
    if (w->user0.f <= kDispenserInterval) {
        w->user0.f += 1.0f;
        return false;
    }
    return Children(task) < MostAlive(w);
}

// A point ahead along the object's local x, and a local vector turned into the world.
VECTOR Turned(const TaskWork* w, const VECTOR& v) {
    // At an angle of 0x4000 the sine is 1 and the cosine 0, so a point d ahead on local x ends up
    // at -d on world z.
    const float s = hxSin(w->angle.y), c = hxCos(w->angle.y);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
VECTOR Ahead(const TaskWork* w, float d) {
    const VECTOR t = Turned(w, {d, 0.0f, 0.0f});
    return {w->position.x + t.x, w->position.y + t.y, w->position.z + t.z};
}

float GroundAhead(const TaskWork* w, float d) {
    const VECTOR p = Ahead(w, d);
    ANGLE3 slope{};
    return GetGroundHeight(p.x, p.y + kGroundProbe, p.z, &slope);
}

int32_t RandomTurn() {
    return static_cast<int32_t>(R() * 65536.0f);
}

// Eight puffs from the point with local velocities (1, k cos a, k sin a), a stepping 0x2000 from a0;
// returns the last angle.
int32_t SmokeFan(const TaskWork* w, const VECTOR& at, int32_t a0, float spread, float sizeBase,
                 float sizeRand) {
    // Eight steps of 0x2000 cover one full turn, so the returned angle is a0 + 0xE000.
    int32_t a = a0;
    for (int32_t k = 0; k < 8; ++k) {
        a = a0 + k * 0x2000;
        SpriteEffectParams p = SmokeDefaults;
        p.position = at;
        p.velocity = Turned(w, {1.0f, spread * hxCos(a), spread * hxSin(a)});
        p.scale = sizeBase + sizeRand * R();
        CreateDrummetSmoke(&p);
    }
    return a;
}

void Place(const TaskWork* w) {
    hxTranslateV(nullptr, &w->position);
    // The models face a quarter turn away from the object's local x. An angle of -0x4000 cancels
    // that offset, so the rotation is skipped.
    if (w->angle.y != -0x4000) hxRotateY(nullptr, w->angle.y + 0x4000);
    hxScale(nullptr, kDrawScale, kDrawScale, kDrawScale);
}

void MachineDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const DrummetArt& art = GetDrummetArt();
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    Place(w);
    DrawActionEx(art.gachaMachine, w->user1.f, 1);
    // The flag lasts for one drawing: it is cleared here, so the exec sets it again in each frame
    // that shows the robot. The robot uses the machine's matrix, so its drop of 1 becomes 1.5 at
    // this scale.
    if ((w->flags & kShowRobot) != 0) {
        hxTranslate(nullptr, 0.0f, kRobotBelow, 0.0f);
        DrawActionEx(art.gachaWalk[0], 0.0f, 1);
        w->flags &= static_cast<uint16_t>(~kShowRobot);
    }
    hxPopMatrix1();
}

void ShooterDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    Place(w);
    DrawObjectClip(GetDrummetArt().gachaShooter, kDrawScale);
    hxPopMatrix1();
}

void SetUp(Task* task, TaskFunc display) {
    TaskWork* w = task->work;
    task->destructor = FreeChildTasksStub;
    task->display = display;
    // The object's scale carries set parameters here, not a size: x is the number of robots to
    // give out and y the most alive at once, rounded to whole numbers.
    SetCounts(w, static_cast<int32_t>(std::lround(w->scale.x)),
              static_cast<int32_t>(std::lround(w->scale.y)));
    w->userWord = 0;
    w->user0.f = 0.0f;
    w->user1.f = 0.0f;
    w->subMode = 0;
}

void MachineThrow(Task* task) {
    TaskWork* w = task->work;
    const GachaSpawnRecord r{kGachaThrow, Ahead(w, kMachineAhead), Turned(w, {kMachineThrow, 0.0f, 0.0f}),
                             w->angle.y, w->scale.z};
    SpawnGachaRobot(task, &r);
    SmokeFan(w, w->position, RandomTurn(), 1.0f, 1.0f, 1.0f);
    PlaySE(kMachineSound, task, 1, 0);
}

void ShooterFire(Task* task) {
    TaskWork* w = task->work;
    const int32_t variant = w->subMode % 3;
    const GachaSpawnRecord r{kGachaThrow, Ahead(w, kShooterAhead),
                             Turned(w, {kShooterSpeeds[variant], 0.0f, 0.0f}), w->angle.y,
                             GroundAhead(w, kShooterGroundAhead)};
    SpawnGachaRobot(task, &r);
    const VECTOR at = Ahead(w, kShooterSmokeAhead);
    const int32_t last = SmokeFan(w, at, RandomTurn(), 1.0f, 2.0f, 2.0f);
    // last + 0x3000 is a0 plus a full turn and 0x1000, half a step on, so the second, wider and
    // larger fan fills the gaps of the first.
    SmokeFan(w, at, last + 0x3000, 1.5f, 3.0f, 3.0f);
    PlaySE(kShooterSound, task, 1, 0);
    // Successive shots cycle through the speeds 5, 7.5 and 10; the remainder keeps the index
    // inside the table.
    w->subMode = static_cast<uint8_t>((variant + 1) % 3);
}

} // namespace

void GachaMachineExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kDispenserSetUp:
        SetUp(task, MachineDisplay);
        // The z scale is reused to hold the ground height that MachineThrow passes to each robot.
        w->scale.z = GroundAhead(w, kMachineGroundAhead);
        w->mode = IsObjectStatusDone(task) != 0 ? kMachineIdle : kDispenserWaiting;
        break;
    case kDispenserWaiting:
        if (IntervalPassed(task)) {
            w->user1.f = 0.0f;
            w->mode = kMachineOpening;
        }
        break;
    case kMachineOpening:
        w->user1.f += kLidStep;
        // At 1.5 a frame the lid stands at 28.5 after 19 frames and is held at 28.99 on the 20th.
        if (w->user1.f > kLidOpen) {
            w->user1.f = kLidOpen;
            w->userWord = 0;
            w->mode = kMachineOpen;
        }
        w->flags |= kShowRobot;
        break;
    case kMachineOpen:
        ++w->userWord;
        // The drawn robot is shown through frame 19 and dropped on frame 20, just as the real one
        // is thrown. The equality test gives one throw per opening.
        if (w->userWord < kThrowAt) w->flags |= kShowRobot;
        if (w->userWord == kThrowAt) MachineThrow(task);
        if (w->userWord >= kCloseAt) {
            w->userWord = 0;
            w->mode = kMachineClosing;
        }
        break;
    case kMachineClosing:
        w->user1.f -= kLidStep;
        if (w->user1.f < 0.0f) {
            w->user1.f = 0.0f;
            w->mode = kMachineCounting;
        }
        break;
    case kMachineCounting: {
        // Counted down only after the lid has closed, so the last robot's cycle plays out before
        // the object is marked done.
        const int32_t left = Left(w) - 1;
        SetCounts(w, left, MostAlive(w));
        if (left == 0) {
            SetObjectStatusDone(task);
            w->mode = kMachineIdle;
        } else {
            w->user0.f = 0.0f;
            w->mode = kDispenserWaiting;
        }
        break;
    }
    default:
        break;
    }
    RunChildTasks(task);
    MachineDisplay(task);
}

void GachaShooterExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kDispenserSetUp:
        SetUp(task, ShooterDisplay);
        w->mode = IsObjectStatusDone(task) != 0 ? kShooterIdle : kDispenserWaiting;
        break;
    case kDispenserWaiting:
        if (!IntervalPassed(task)) break;
        w->userWord = kShooterDelay;
        w->mode = kShooterAiming;
        [[fallthrough]]; // the delay counts from this frame
    case kShooterAiming:
        if (--w->userWord <= 0) {
            ShooterFire(task);
            w->mode = kShooterCounting;
        }
        break;
    case kShooterCounting: {
        // Runs in the frame after the shot. The object is marked done at the last robot fired,
        // whether or not earlier ones are still alive.
        const int32_t left = Left(w) - 1;
        SetCounts(w, left, MostAlive(w));
        if (left == 0) {
            SetObjectStatusDone(task);
            w->mode = kShooterIdle;
        } else {
            w->user0.f = 0.0f;
            w->mode = kDispenserWaiting;
        }
        break;
    }
    default:
        break;
    }
    RunChildTasks(task);
    ShooterDisplay(task);
}

DispenserState GetDispenserState(const Task* task) {
    if (task == nullptr || task->work == nullptr) return {0, 0, 0};
    return {task->work->mode, Left(task->work), Children(task)};
}
