/*
 * Runs one cave bat per task as a small state machine: the first frame allocates the record and
 * installs the draw and destructor, and later frames hang, chase or return. BatExec points
 * CurrentBatRecord at the running bat's record before it calls the steps, because they receive
 * just the TaskWork and find the rest of the state through that global. A step changes state by
 * writing work->mode, which the switch sees next frame but BatAnimate sees in the same frame.
 * Chasing and returning differ in the target they choose; both move through BatFlyToward.
 */
#include "stages/kaldrethbats.h"

#include "collision/camera.h"
#include "content/kaldreth.h"
#include "content/kaldrethcaveart.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "objects/gameshared.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/kaldrethobjects.h"
#include "stages/levelstate.h"
#include "task.h"

#include <cmath>
#include <cstring>

BatRecord* CurrentBatRecord = nullptr;

namespace {

// Angles count 65536 to a full turn. DrawBat subtracts 0x4000 from angle.x, so this value turns
// the model by -0x8000, half a turn.
constexpr int32_t kHangAngleX = -0x4000;
constexpr uint32_t kEvery = 10;
constexpr float kWakeRadius = 50.0f;
constexpr float kWakeSpeed = -0.8f;
constexpr int32_t kChaseKinds = 4;
constexpr int32_t kWakeSound = 134;
constexpr float kWakeSoundRange = 200.0f;
constexpr int32_t kWakeSoundFrames = 120;
constexpr float kFlyChance = 0.002f;
constexpr float kPerchSpread = 10.0f, kPerchDrop = 10.0f;
constexpr float kArrived = 0.2f;
constexpr float kHomeLimit = 100.0f;
constexpr float kDriftStep = 0.06f, kDriftLimit = 0.3f;
constexpr float kTurnSpan = 10922.0f, kTurnHalf = 5461.0f;
constexpr float kFlyStep = 0.5f;
// About -10430. The minus sign cancels against the subtraction in BatFlyToward, so angle.x grows
// with the atan2 result.
constexpr float kAngleUnitsPerRadian = 65536.0f / -6.283184f;
constexpr float kTwitchLow = 25.0f, kTwitchHigh = 30.0f, kTwitchTop = 29.9f, kTwitchSpeed = 0.8f;
constexpr float kBeatTop = 15.0f, kBeatSpeed = 3.2f;
constexpr float kDrawRadius = 5.0f;

BatRecord* Record() {
    return CurrentBatRecord;
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool TenthFrame(const BatRecord* r) {
    return r->frameCounter % kEvery == 0;
}

// A draw of 0.6 gives 2.4, cut to 2, the camera. Kind 3 has no target of its own and makes
// BatChase start the return.
int32_t RandomChaseKind() {
    return static_cast<int32_t>(float(kChaseKinds) * StageRandomUnit());
}

// Player 0's position, or null without player 0.
const VECTOR* PlayerPosition() {
    return PlayerTaskWorks[0] != nullptr ? &PlayerTaskWorks[0]->position : nullptr;
}

BatRecord* SetUpBat(Task* task) {
    TaskWork* w = task->work;
    // The zeroed memory matters: flags, frameCounter, drift, heading and the motion values get no
    // other start value here.
    auto* r = static_cast<BatRecord*>(GameCalloc(1, sizeof(BatRecord)));
    if (r == nullptr) {
        DeleteSetObject(task); // no heap left: the bat cannot keep its state
        return nullptr;
    }
    task->work4->words[0].p = r;
    CurrentBatRecord = r;
    task->destructor = FreeBatRecord;
    task->display = DrawBat;
    w->mode = kBatHanging;
    w->angle.x = kHangAngleX;
    // Home is taken before any flight, since BatReturnFly later restores exactly this position and
    // these angles.
    r->home = w->position;
    r->homeAngle[0] = kHangAngleX;
    r->homeAngle[1] = w->angle.y;
    r->homeAngle[2] = w->angle.z;
    return r;
}

} // namespace

void ResetCurrentBatRecord() {
    CurrentBatRecord = nullptr;
}

BatRecord* GetBatRecord(const Task* task) {
    return task != nullptr && task->work4 != nullptr ? static_cast<BatRecord*>(task->work4->words[0].p)
                                                     : nullptr;
}

void BatExec(Task* task) {
    if (task->work4 == nullptr) {
        DeleteSetObject(task); // placed without the record's holder
        return;
    }
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // Kept in a local because SetUpBat already writes kBatHanging to the work; the set-up frame
    // must still skip the steps and BatAnimate.
    const uint8_t mode = w->mode;
    BatRecord* r = mode == kBatSetUp ? SetUpBat(task) : GetBatRecord(task);
    if (r == nullptr) {
        // A failed SetUpBat has already deleted the object, so it is deleted here just for a later
        // mode that has lost its record.
        if (mode != kBatSetUp) DeleteSetObject(task);
        return;
    }
    CurrentBatRecord = r;
    switch (mode) {
    case kBatSetUp:
        break;
    case kBatHanging:
        DrawBat(task);
        // Both steps run even if the first one wakes the bat, so a lucky draw in BatMaybeFly can
        // turn a fresh chase into a return flight in the same frame.
        BatCheckWake(w);
        BatMaybeFly(w);
        break;
    case kBatChasing:
        DrawBat(task);
        BatChase(w);
        break;
    case kBatReturning:
        DrawBat(task);
        BatReturnFly(w);
        break;
    default:
        DeleteSetObject(task);
        return;
    }
    if (mode != kBatSetUp) BatAnimate(w);
    ++r->frameCounter;
    r->current = w->position;
}

// Clears the global if it points at this record, and the task's own pointer before the memory
// goes, so that neither is left pointing at freed memory.
void FreeBatRecord(Task* task) {
    BatRecord* r = GetBatRecord(task);
    if (r == nullptr) return;
    if (CurrentBatRecord == r) CurrentBatRecord = nullptr;
    task->work4->words[0].p = nullptr;
    GameFree(r);
}

void BatCheckWake(TaskWork* work) {
    BatRecord* r = Record();
    const VECTOR* player = PlayerPosition();
    if (r == nullptr || player == nullptr || !TenthFrame(r)) return;
    if (Distance(*player, work->position) >= kWakeRadius) return;
    work->mode = kBatChasing;
    // The hanging pose lies in motion frames 25 to 30. Running backwards at 0.8 a frame takes
    // about 32 frames from 25 to below 0, where BatAnimate starts the wing beat.
    r->motionSpeed = kWakeSpeed;
    r->chaseKind = RandomChaseKind();
    PlaySE3DInRange(kWakeSound, work, 1, 1, kWakeSoundFrames, work->position.x, work->position.y,
                    work->position.z, kWakeSoundRange);
}

// Drawn on each hanging frame, so a chance of 0.002 means one take-off in about 500 frames on
// average.
void BatMaybeFly(TaskWork* work) {
    if (StageRandomUnit() < kFlyChance) BatStartReturn(work);
}

void BatStartReturn(TaskWork* work) {
    BatRecord* r = Record();
    if (r == nullptr) return;
    work->mode = kBatReturning;
    // The perch lies within 5 units of home in x and z and up to 10 below it: with home.y 100 and
    // a draw of 0.5, perch.y is 95.
    r->perch.x = r->home.x - kPerchSpread * 0.5f + kPerchSpread * StageRandomUnit();
    r->perch.y = r->home.y - kPerchDrop * StageRandomUnit();
    r->perch.z = r->home.z - kPerchSpread * 0.5f + kPerchSpread * StageRandomUnit();
    // Without this a second return would skip the perch and fly straight home, as the bit is still
    // set from the last one.
    r->flags &= ~kBatPerchReached;
}

void BatChase(TaskWork* work) {
    BatRecord* r = Record();
    if (r == nullptr) return;
    const VECTOR* player = PlayerPosition();
    // Home stays the target when the chosen player or camera does not exist.
    VECTOR target = r->home;
    switch (r->chaseKind) {
    case BatChaseMidpoint:
        if (player != nullptr)
            target = {(player->x + r->home.x) * 0.5f, (player->y + r->home.y) * 0.5f,
                      (player->z + r->home.z) * 0.5f};
        break;
    case BatChasePlayer:
        if (player != nullptr) target = *player;
        break;
    case BatChaseCamera:
        if (CameraTaskWork != nullptr) target = CameraTaskWork->position;
        break;
    default:
        BatStartReturn(work);
        return;
    }
    BatFlyToward(target, work);
    // A bat that has not reached its target draws a new kind on each tenth frame, and one kind in
    // four ends the chase. The distance test below ends it too, from 100 units away from home.
    if (TenthFrame(r) && Distance(work->position, target) >= kArrived) r->chaseKind = RandomChaseKind();
    if (TenthFrame(r) && Distance(work->position, r->home) >= kHomeLimit) BatStartReturn(work);
}

void BatReturnFly(TaskWork* work) {
    BatRecord* r = Record();
    if (r == nullptr) return;
    // The first leg goes to the perch; the flag then keeps the bat on the second leg even as it
    // moves away from the perch again.
    if ((r->flags & kBatPerchReached) == 0) {
        BatFlyToward(r->perch, work);
        if (Distance(work->position, r->perch) < kArrived) r->flags |= kBatPerchReached;
        return;
    }
    BatFlyToward(r->home, work);
    if (Distance(work->position, r->home) < kArrived) {
        work->mode = kBatHanging;
        // Arrival means within 0.2 units, so position and angles are set exactly; BatFlyToward has
        // overwritten the hanging angles.
        work->position = r->home;
        work->angle = {r->homeAngle[0], r->homeAngle[1], r->homeAngle[2]};
    }
}

void BatFlyToward(const VECTOR& target, TaskWork* work) {
    BatRecord* r = Record();
    if (r == nullptr) return;
    r->drift = std::fmax(-kDriftLimit, std::fmin(kDriftLimit, r->drift + kDriftStep * StageRandomUnit()));
    // Each draw turns the wander direction by up to 5461 units, about 30 degrees, either way.
    // heading[1] is never changed and stays 0.
    r->heading[0] += static_cast<int32_t>(kTurnSpan * StageRandomUnit() - kTurnHalf);
    r->heading[2] += static_cast<int32_t>(kTurnSpan * StageRandomUnit() - kTurnHalf);
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateXYZ(&m, r->heading[0], r->heading[1], r->heading[2]);
    // The wander is a vector of length drift turned by heading. At 0.3 or less it stays shorter
    // than the 0.5 step toward the target, so it cannot cancel that step.
    const VECTOR drift{0.0f, 0.0f, r->drift};
    VECTOR step{};
    hxTransformVector(&m, &drift, &step);
    VECTOR next{};
    GetPointTowards(&work->position, &target, kFlyStep, &next);
    work->position = {next.x + step.x, next.y + step.y, next.z + step.z};
    // For a target straight along +z the result is a quarter turn, so angle.x becomes about 0x8000
    // and DrawBat turns by 0x4000.
    const float a = std::atan2(target.z - work->position.z, target.x - work->position.x);
    work->angle.x = 0x4000 - static_cast<int32_t>(a * kAngleUnitsPerRadian);
    work->angle.y = -0x4000;
    work->angle.z = -0x4000;
}

void BatAnimate(TaskWork* work) {
    BatRecord* r = Record();
    if (r == nullptr) return;
    r->motionFrame += r->motionSpeed;
    // Swings between frames 25 and 30. A bat that has just landed is at frame 15 or lower and
    // jumps to 25 here.
    if (work->mode == kBatHanging) {
        if (r->motionFrame < kTwitchLow) {
            r->motionFrame = kTwitchLow;
            r->motionSpeed = kTwitchSpeed;
        } else if (r->motionFrame >= kTwitchHigh) {
            r->motionFrame = kTwitchTop;
            r->motionSpeed = -kTwitchSpeed;
        }
        return;
    }
    // From 0 the frame climbs by 3.2 to 12.8, is held to 15 instead of 16, then falls back to 0:
    // one beat in ten frames. The speed test lets a waking bat wind down from 25 without jumping
    // to 15.
    if (r->motionFrame > kBeatTop && r->motionSpeed > 0.0f) {
        r->motionFrame = kBeatTop;
        r->motionSpeed = -kBeatSpeed;
    } else if (r->motionFrame < 0.0f) {
        r->motionFrame = 0.0f;
        r->motionSpeed = kBeatSpeed;
    }
}

void DrawBat(Task* task) {
    const TaskWork* w = task->work;
    const BatRecord* r = GetBatRecord(task);
    if (r == nullptr || DrawsSkipped() || IsSphereVisible(&w->position, kDrawRadius) == 0) return;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0x4000) hxRotateX(nullptr, w->angle.x - 0x4000);
    if (w->angle.y != -0x8000) hxRotateY(nullptr, w->angle.y + 0x8000);
    DrawActionEx(GetKaldrethCaveArt().bat, r->motionFrame, 0);
    hxPopMatrix1();
}
