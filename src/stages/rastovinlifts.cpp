/*
 * Runs two riding machines, each a placed parent task with moving child tasks. Every piece takes a
 * ground record from the dynamic land pool with TakeGround, keeps it in user0 and gives it back in
 * its destructor. A moving child works out one vector per frame and hands it to Move, which shifts
 * the task and reports the same vector as rider motion; FollowGround then copies the new place
 * into the ground record. Setup is done on the first run of each exec, guarded by the work's mode,
 * and the parents run their children last. Cars and gondola measure their travel against the
 * parent's position, so without a parent they do nothing.
 */
#include "stages/rastovinlifts.h"

#include "collision/dynamicland.h"
#include "content/rastovin.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "player/charservices.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/rastovin.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kFrameLandFlags = 0x18000000u, kCarLandFlags = 0x78000000u;
constexpr uint32_t kCraneLandFlags = 0x30000000u, kGondolaLandFlags = 0x58000000u;
constexpr uint16_t kNearFlag = kTaskWorkLandActive;
constexpr uint16_t kChildFlags = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr float kLiftRange = 1020100.0f;

// The paternoster.
enum : uint8_t { kLiftSetup = 0, kLiftRunning = 1 };
enum : uint8_t { CarSetUp = 0, kCarNormal = 1, kCarReverse = 2 };
constexpr float kCarSpeed = 0.7f, kCarRise = 110.0f, kCarReach = 70.0f;
constexpr float kElevatorNear = 170.0f, kCarJump = 10.0f;
constexpr int32_t kWheelStep = 256;
constexpr int32_t kSoundElevator = 102;
struct CarRow {
    VECTOR offset;
    uint8_t state;
};
// The state names a side of the loop, not a direction: 0 is the +70 side, 1 the top, 2 the -70
// side, 3 the bottom, so one table serves both directions of travel. The loop is 140 wide and 220
// high, 720 round, and the six starting points lie 120 apart: from (60, -110) it is 10 across and
// 110 up to (70, 0).
constexpr CarRow kCars[6] = {{{60.0f, -110.0f, 0.0f}, 3}, {{70.0f, 0.0f, 0.0f}, 0},
                             {{60.0f, 110.0f, 0.0f}, 1},  {{-60.0f, 110.0f, 0.0f}, 1},
                             {{-70.0f, 0.0f, 0.0f}, 2},   {{-60.0f, -110.0f, 0.0f}, 3}};

// The crane.
constexpr float kCraneNear = 570.0f, kGondolaJump = 15.0f;
constexpr float kGondolaStep = 1.225f, kGondolaClimb = 0.25f, kGondolaTop = 100.0f;
constexpr uint16_t kTopFrames = 120;
constexpr float kGondolaFrameStep = 0.2f, kGondolaForward = -30.0f;
constexpr int32_t kSoundGondola = 103, kSoundGondolaStop = 104;
constexpr uint32_t kLampGlow = 0x2000000u, kLampLit = 0x8u;
constexpr uint32_t kGondolaDrawFlags = 16;

// A pool record copying the template at the task's place, entered with the flags; null when none is left.
OBJECT* TakeGround(Task* task, const OBJECT* templateNode, uint32_t flags, bool clearLowBits) {
    if (templateNode == nullptr) return nullptr;
    OBJECT* land = AllocDynamicLand();
    if (land == nullptr) return nullptr;
    const TaskWork* w = task->work;
    // Only the elevator frame asks for the two lowest bits to be cleared; the other pieces keep
    // the template's flags as they are.
    land->flags = clearLowBits ? templateNode->flags & ~3u : templateNode->flags;
    land->scl = {1.0f, 1.0f, 1.0f};
    land->ang = w->angle;
    land->pos = w->position;
    // Just the node is copied. Model, child and sibling still point into the template's own data,
    // so a change made through them would show in every piece built from it.
    land->model = templateNode->model;
    land->child = templateNode->child;
    land->sibling = templateNode->sibling;
    task->work->user0.p = land;
    AddDynamicLand(flags, task, land);
    return land;
}

// The record leaves the land list before it returns to the pool; the other way round, the list
// could still point at a record already handed out again. Clearing user0 makes a second call do
// nothing.
void FreeGround(Task* task) {
    auto* land = static_cast<OBJECT*>(task->work->user0.p);
    if (land == nullptr) return;
    RemoveDynamicLand(task, land);
    FreeDynamicLand(land);
    task->work->user0.p = nullptr;
}

// Has to come after the task's move, or the ground stays one frame behind the drawn model. The
// near flag is decided afresh on each call from the full 3D distance, and one of the first two
// players being close is enough.
void FollowGround(Task* task, float near) {
    TaskWork* w = task->work;
    if (auto* land = static_cast<OBJECT*>(w->user0.p)) {
        land->pos = w->position;
        land->ang = w->angle;
    }
    bool close = false;
    for (int32_t n = 0; n < 2; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                    dz = p->position.z - w->position.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) < near) close = true;
    }
    if (close)
        w->flags |= kNearFlag;
    else
        w->flags &= ~kNearFlag;
}

// Position and rider motion must get the same vector, or a rider and the floor would part. A piece
// that stands still does not come through here and has to report a zero vector itself.
void Move(Task* task, const VECTOR& v) {
    TaskWork* w = task->work;
    w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
    SetRiderMotion(task, v);
}

void DrawElevatorFrame(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushRastovinObjectMatrix(w);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObject(GetRastovinObjectArt().elevatorFrame);
    hxPopMatrix1();
}

void DrawElevatorCar(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushRastovinObjectMatrix(w);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObject(GetRastovinObjectArt().elevatorCar);
    hxRotateZ(nullptr, w->user1.i);
    hxRotateZ(nullptr, w->user1.i);
    hxPopMatrix1();
}

void DrawCrane(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushRastovinObjectMatrix(w);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectSorted(GetRastovinObjectArt().crane, 0);
    hxPopMatrix1();
}

void DrawGondola(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const RastovinObjectArt& art = GetRastovinObjectArt();
    // Control flags and material colour are shared drawing state. The flags are put back at the
    // end, while the colour is set to all zeros instead of being restored.
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(kGondolaDrawFlags);
    const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    SetMaterialColor(white);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    SetTexList(art.list);
    // Applied after the yaw, so the model moves along its own z axis. The ground record and the
    // passenger test go on using the unshifted position.
    hxTranslate(nullptr, 0.0f, 0.0f, kGondolaForward);
    // scale.y is the current motion frame here, not a size.
    DrawActionSorted(art.gondola, w->scale.y, 0);
    hxPopMatrix1();
    const float clear[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    SetMaterialColor(clear);
    hxSetControlFlags(saved);
}

// For the cars and the gondola, which have no children to free.
void LiftDestructor(Task* task) {
    FreeGround(task);
    StopOwnerSE(task->work);
}

} // namespace

// For the two parents, whose children have ground records of their own besides the parent's.
void DynamicLandObjectDestructor(Task* task) {
    FreeGround(task);
    if (task->child != nullptr) FreeChildTasks(task);
    StopOwnerSE(task->work);
}

void ElevatorExec(Task* task) {
    if (CheckRangeOutDist(task, kLiftRange)) return;
    TaskWork* w = task->work;
    const RastovinObjectArt& art = GetRastovinObjectArt();
    if (w->mode == kLiftSetup) {
        // The ground is taken before hooks and children are set up, so a frame that gets no record
        // can be deleted with nothing else to undo.
        if (TakeGround(task, art.elevatorFrame, kFrameLandFlags, true) == nullptr) {
            DeleteSetObject(task);
            return;
        }
        w->mode = kLiftRunning;
        task->destructor = DynamicLandObjectDestructor;
        task->display = DrawElevatorFrame;
        const float cy = hxCos(w->angle.y), sy = hxSin(w->angle.y);
        for (const CarRow& row : kCars) {
            Task* car = CreateChildTask(kChildFlags, ElevatorCarExec, task);
            if (car == nullptr) continue;
            TaskWork* c = car->work;
            // Turns the table offset by the frame's yaw: at 0x4000 the +70 side lies at z - 70.
            // ElevatorCarExec uses the negated angle to get the same direction, so the two must be
            // changed together.
            c->position = {w->position.x + row.offset.x * cy + row.offset.z * sy,
                           w->position.y + row.offset.y,
                           w->position.z - row.offset.x * sy + row.offset.z * cy};
            c->angle = w->angle;
            c->userByte = row.state;
        }
    }
    PlaySE3DTimed(kSoundElevator, w, 1, 0, 30, w->position.x, w->position.y, w->position.z);
    FollowGround(task, kElevatorNear);
    DrawElevatorFrame(task);
    RunChildTasks(task);
}

void ElevatorCarExec(Task* task) {
    TaskWork* w = task->work;
    const Task* frame = task->parent;
    if (frame == nullptr) return;
    const TaskWork* f = frame->work;
    if (w->mode == CarSetUp) {
        w->angle.x = w->angle.z = 0;
        w->angle.y = f->angle.y;
        if (TakeGround(task, GetRastovinObjectArt().elevatorCar, kCarLandFlags, false) == nullptr) {
            DestroyTask(task);
            return;
        }
        // The sign of the frame's scale.x selects the direction of travel. It is read once, at
        // setup, so changing it later does not turn a running car round.
        w->mode = f->scale.x >= 0.0f ? kCarNormal : kCarReverse;
        SetRiderMotion(task, {0.0f, 0.0f, 0.0f});
        task->destructor = LiftDestructor;
        task->display = DrawElevatorCar;
    }
    const VECTOR& c = f->position;
    // cs and sn are the frame's width direction already multiplied by the speed, so they serve
    // directly as velocity, and `across` divides the 0.7 out again. With yaw 0x4000 sn is -0.7,
    // and a car at z - 70 gives (-70 * -0.7) / 0.7 = 70.
    const float cs = hxCos(-f->angle.y) * kCarSpeed, sn = hxSin(-f->angle.y) * kCarSpeed;
    const float rise = w->position.y - c.y;
    // How far along the frame's width the car is (the side it runs up at normally is +70): the runs across
    // end on reaching the far side, not on their first frame at the near one.
    const float across = ((w->position.x - c.x) * cs + (w->position.z - c.z) * sn) / kCarSpeed;
    VECTOR v{0.0f, 0.0f, 0.0f};
    if (w->mode == kCarNormal) {
        switch (w->userByte) {
        case 0:
            v = {0.0f, kCarSpeed, 0.0f};
            // The limit is tested on the position before this frame's move, and the old direction
            // still applies once more. A car starting at rise 0 stands at 110.6 after 158 steps,
            // switches state there and turns the corner at about 111.3.
            if (rise >= kCarRise) w->userByte = 1;
            break;
        case 1:
            v = {-cs, 0.0f, -sn};
            if (across <= -kCarReach) w->userByte = 2;
            break;
        case 2:
            v = {0.0f, -kCarSpeed, 0.0f};
            if (rise <= -kCarRise) w->userByte = 3;
            break;
        default:
            v = {cs, 0.0f, sn};
            if (across >= kCarReach) w->userByte = 0;
            break;
        }
        w->user1.i += kWheelStep;
    } else {
        // The sides keep their numbers but are run the other way, so the order becomes 0, 3, 2, 1
        // and each limit is the opposite end of the one used above.
        switch (w->userByte) {
        case 0:
            v = {0.0f, -kCarSpeed, 0.0f};
            if (rise <= -kCarRise) w->userByte = 3;
            break;
        case 1:
            v = {cs, 0.0f, sn};
            if (across >= kCarReach) w->userByte = 0;
            break;
        case 2:
            v = {0.0f, kCarSpeed, 0.0f};
            if (rise >= kCarRise) w->userByte = 1;
            break;
        default:
            v = {-cs, 0.0f, -sn};
            if (across <= -kCarReach) w->userByte = 2;
            break;
        }
        w->user1.i -= kWheelStep;
    }
    Move(task, v);
    FollowGround(task, kElevatorNear);
    DrawElevatorCar(task);
    AddPlayerJumpTarget(w->position.x, w->position.y, w->position.z, kCarJump);
}

void CraneExec(Task* task) {
    if (CheckRangeOutDist(task, kLiftRange)) return;
    TaskWork* w = task->work;
    if (w->mode == kLiftSetup) {
        // Must precede TakeGround, which copies the angles into the ground record.
        w->angle.x = w->angle.z = 0;
        if (TakeGround(task, GetRastovinObjectArt().crane, kCraneLandFlags, false) == nullptr) {
            DeleteSetObject(task);
            return;
        }
        task->display = DrawCrane;
        task->destructor = DynamicLandObjectDestructor;
        if (Task* g = CreateChildTask(kChildFlags, CraneGondolaExec, task)) {
            // The gondola starts at the crane's own position, which makes the crane's y the bottom
            // of its run.
            g->work->position = w->position;
            g->work->angle = {0, w->angle.y, 0};
        }
        w->mode = kLiftRunning;
    }
    FollowGround(task, kCraneNear);
    DrawCrane(task);
    RunChildTasks(task);
}

// Turns the player's offset into the gondola's own axes and tests a box 40 by 40 whose height runs
// from 10 to 30 above the gondola's position. A player with no ground bit set does not count,
// however close.
int32_t IsPlayerInGondola(Task* gondola) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || (p->flags & kTaskWorkGroundMask) == 0) return 0;
    const TaskWork* w = gondola->work;
    const float dx = p->position.x - w->position.x, dy = p->position.y - (w->position.y + 20.0f),
                dz = p->position.z - w->position.z;
    const float c = hxCos(w->angle.y), s = hxSin(w->angle.y);
    const float lx = dx * c - dz * s, lz = dx * s + dz * c;
    return std::fabs(lx) < 20.0f && std::fabs(dy) < 10.0f && std::fabs(lz) < 20.0f ? 1 : 0;
}

// The lamps work as crossed pairs: moving sets the glow bit on lamp 0 and the lit bit on lamp 3,
// standing still sets glow on lamp 2 and lit on lamp 1. The materials belong to the shared art, so
// the last gondola to call this decides what any other one shows.
void SetGondolaLamps(Task* gondola) {
    MATERIAL* const* lamps = GetRastovinObjectArt().gondolaLamps;
    const bool moving = gondola->work->userByte == 1;
    auto set = [](MATERIAL* m, uint32_t bit, bool on) {
        if (m == nullptr) return;
        m->attrFlags = on ? m->attrFlags | bit : m->attrFlags & ~bit;
    };
    set(lamps[0], kLampGlow, moving);
    set(lamps[2], kLampGlow, !moving);
    set(lamps[1], kLampLit, !moving);
    set(lamps[3], kLampLit, moving);
}

void CraneGondolaExec(Task* task) {
    TaskWork* w = task->work;
    const Task* crane = task->parent;
    if (crane == nullptr) return;
    const float baseY = crane->work->position.y;
    const float sy = hxSin(w->angle.y), cy = hxCos(w->angle.y);
    // One frame of the climb along the yaw; the descent uses its negative. Height alone ends both
    // runs: at 0.25 a frame it takes 401 steps to get above 100, some 491 units forward, and 401
    // more to return to the start height.
    const VECTOR up{sy * kGondolaStep, kGondolaClimb, cy * kGondolaStep};
    auto lamps = [&](bool on) {
        // Written first because SetGondolaLamps reads userByte to choose the lamps.
        w->userByte = on ? 1 : 0;
        SetGondolaLamps(task);
    };
    switch (w->mode) {
    case kGondolaSetup:
        if (TakeGround(task, GetRastovinObjectArt().gondolaLand, kGondolaLandFlags, false) == nullptr) {
            DestroyTask(task);
            return;
        }
        w->mode = kGondolaBottom;
        lamps(false);
        SetRiderMotion(task, {0.0f, 0.0f, 0.0f});
        task->display = DrawGondola;
        task->destructor = LiftDestructor;
        break;
    case kGondolaBottom:
        SetRiderMotion(task, {0.0f, 0.0f, 0.0f});
        if (IsPlayerInGondola(task)) {
            w->mode = kGondolaRising;
            lamps(true);
        }
        break;
    case kGondolaRising:
        // Arrival is noticed on the frame after the last move, so this frame stands still and has
        // to replace the rider motion with zero.
        if (w->position.y - baseY > kGondolaTop) {
            w->mode = GondolaTop;
            lamps(false);
            SetRiderMotion(task, {0.0f, 0.0f, 0.0f});
            StopSE(kSoundGondola);
            PlaySE(kSoundGondolaStop, nullptr, 0, 0);
        } else {
            Move(task, up);
            PlaySE3DTimed(kSoundGondola, w, 1, 0, 2, w->position.x, w->position.y, w->position.z);
        }
        break;
    case GondolaTop:
        SetRiderMotion(task, {0.0f, 0.0f, 0.0f});
        if (IsPlayerInGondola(task)) {
            // Counts only the frames with the player inside and holds its value while they are
            // out. After 121 counted frames the next one inside starts the descent and clears the
            // count for the next trip.
            if (w->userWord > kTopFrames) {
                w->mode = kGondolaDescending;
                lamps(true);
                w->userWord = 0;
            } else {
                ++w->userWord;
            }
        }
        break;
    case kGondolaDescending:
        if (w->position.y - baseY <= 0.0f) {
            w->mode = kGondolaBack;
            lamps(false);
            SetRiderMotion(task, {0.0f, 0.0f, 0.0f});
            StopSE(kSoundGondola);
            PlaySE(kSoundGondolaStop, nullptr, 0, 0);
        } else {
            Move(task, {-up.x, -up.y, -up.z});
            PlaySE3DTimed(kSoundGondola, w, 1, 0, 2, w->position.x, w->position.y, w->position.z);
        }
        break;
    case kGondolaBack:
        SetRiderMotion(task, {0.0f, 0.0f, 0.0f});
        if (IsPlayerInGondola(task)) {
            w->mode = kGondolaBottom;
            w->userWord = 0;
        }
        break;
    default:
        break;
    }
    FollowGround(task, kCraneNear);
    DrawGondola(task);
    // The motion frame in the work's spare scale word.
    const ACTION* action = GetRastovinObjectArt().gondola;
    // At 0.2 a frame each motion frame lasts five game frames. The step comes after the draw, and
    // reaching frameCount goes back to 0, so the value drawn stays below frameCount once the
    // motion is running.
    w->scale.y += kGondolaFrameStep;
    if (action->motion != nullptr && w->scale.y >= static_cast<float>(action->motion->frameCount))
        w->scale.y = 0.0f;
    AddPlayerJumpTarget(w->position.x, w->position.y, w->position.z, kGondolaJump);
}
