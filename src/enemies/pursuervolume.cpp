// The control volume "KLONKET COLLI": an invisible turned box that, by its type, makes the pursuing
// robot appear, stop or vanish when player 0 or the robot is inside it, hides player 0 from it, or keeps
// the robot out by pushing it back.
#include "enemies/pursuer.h"

#include "characters/lirra.h"
#include "lib3d/trig.h"
#include "player/lirrasupport.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

// Scale is clamped to this range, so a box's half extents run from 5 to 200 units before the
// margin is added.
constexpr float kParamMin = 1.0f, kParamMax = 40.0f;
constexpr float kParamUnit = 5.0f;
constexpr float kPlayerMargin = 3.55f, kRobotMargin = 7.1f;
constexpr float kPlayerRaise = 5.0f;
constexpr float kAppearAbove = 50.0f;
constexpr float kCodeUnit = 10.0f;
constexpr uint32_t kCodeMask = 0xFFF0u;

// Holds only while the robot types stay one unbroken run of values, from remove to no-entry.
bool RobotSide(uint8_t type) {
    return type >= PursuerVolumeRobotRemove && type <= PursuerVolumeRobotNoEntry;
}

// The type sits in the low byte of angle.x; a value past the last known type becomes inert.
uint8_t TypeOf(const TaskWork* w) {
    const auto t = static_cast<uint8_t>(w->angle.x & 0xFF);
    return t > PursuerVolumeRobotNoEntry ? uint8_t{PursuerVolumeInert} : t;
}

// The spawn point is packed in angle.z. For 0x4320, direction is 0x4000, a quarter turn, distance
// 3 * 10 = 30 and height 2 * 10 = 20, so the point is 30 along z and 20 above the box. The low
// four bits are ignored, and a code with nothing above them means 50 units over player 0.
VECTOR AppearPoint(const TaskWork* w) {
    const uint32_t code = static_cast<uint32_t>(w->angle.z) & kCodeMask;
    if (code == 0) {
        const VECTOR& p = PlayerTaskWorks[0]->position;
        return {p.x, p.y + kAppearAbove, p.z};
    }
    const auto direction = static_cast<int32_t>(code & 0xF000u);
    const float distance = static_cast<float>(code >> 8 & 0xFu) * kCodeUnit;
    const float height = static_cast<float>(code >> 4 & 0xFu) * kCodeUnit;
    return {w->position.x + hxCos(direction) * distance, w->position.y + height,
            w->position.z + hxSin(direction) * distance};
}

// The one-shot actions answer 1 when they did something.
int32_t Act(TaskWork* w, uint8_t type, const VECTOR& push) {
    switch (type) {
    case PursuerVolumePlayerRemove:
    case PursuerVolumeRobotRemove:
        return DestroyPursuerRobot();
    case PursuerVolumePlayerStop:
    case PursuerVolumeRobotStop:
        return StopPursuerRobot();
    case PursuerVolumePlayerAppear: {
        const PursuerStartRecord record{PursuerSpawnAppear, AppearPoint(w), {}};
        return CreatePursuerRobot(&record);
    }
    // Answering 0 keeps the volume armed, so hiding and pushing repeat each frame the point is
    // inside.
    case PursuerVolumePlayerHide:
        SetPursuerRobotNoCatch();
        SetPlayerHiddenFromPursuer();
        return 0;
    case PursuerVolumeRobotNoEntry:
        SetPursuerRobotPush(&push);
        return 0;
    default:
        return 0;
    }
}

} // namespace

void ClampPursuerVolumeParams(TaskWork* work) {
    for (float* p : {&work->scale.x, &work->scale.y, &work->scale.z})
        *p = std::clamp(*p, kParamMin, kParamMax);
}

void LoadPursuerControlVolume(Task* task) {
    TaskWork* w = task->work;
    ClampPursuerVolumeParams(w);
    w->mode = TypeOf(w);
    task->exec = PursuerControlVolumeExec;
    PursuerControlVolumeExec(task);
}

void PursuerControlVolumeExec(Task* task) {
    TaskWork* w = task->work;
    ClampPursuerVolumeParams(w);
    const uint8_t type = TypeOf(w);
    w->mode = type;
    if (PlayerTaskWorks[0] == nullptr) {
        DeleteSetObject(task);
        return;
    }
    // A non-zero answer ends the frame here, before the task's data is used again.
    if (CheckRangeOut(task) != 0) return;
    if (type == PursuerVolumeInert) return;
    VECTOR point;
    float margin = kPlayerMargin;
    if (RobotSide(type)) {
        if (GetPursuerRobotPosition(&point) == 0) return;
        margin = kRobotMargin;
    } else {
        const VECTOR& p = PlayerTaskWorks[0]->position;
        point = {p.x, p.y + kPlayerRaise, p.z};
    }
    const float ex = point.x - w->position.x, ey = point.y - w->position.y, ez = point.z - w->position.z;
    const int32_t h = w->angle.y;
    const float c = hxCos(h), s = hxSin(h);
    // Turns the world offset into the box's own axes, where plain extents can be compared.
    const float lx = ex * c - ez * s, lz = ex * s + ez * c;
    const float hx = w->scale.x * kParamUnit + margin, hy = w->scale.y * kParamUnit + margin,
                hz = w->scale.z * kParamUnit + margin;
    if (std::fabs(ey) > hy || std::fabs(lx) > hx || std::fabs(lz) > hz) return;
    VECTOR push{};
    if (type == PursuerVolumeRobotNoEntry) {
        const float px = hx - std::fabs(lx), py = hy - std::fabs(ey), pz = hz - std::fabs(lz);
        float mx = 0.0f, my = 0.0f, mz = 0.0f;
        // Pushes out along the axis with the least depth, ending on the enlarged face. With hx
        // 17.1 and lx -15, the depth is 2.1 and mx is -2.1. A tie for the least goes to the
        // vertical branch.
        if (px < py && px < pz)
            mx = std::copysign(hx, lx) - lx;
        else if (pz < px && pz < py)
            mz = std::copysign(hz, lz) - lz;
        else
            my = std::copysign(hy, ey) - ey;
        // Back from the box's turn: the inverse of (x c - z s, x s + z c).
        push = {mx * c + mz * s, my, -mx * s + mz * c};
    }
    // A one-shot volume retires once its action answers non-zero; on 0 it tries again next frame
    // while the point is still inside.
    if (Act(w, type, push) != 0 && (type == PursuerVolumePlayerRemove || type == PursuerVolumePlayerStop ||
                                    type == PursuerVolumePlayerAppear || type == PursuerVolumeRobotRemove ||
                                    type == PursuerVolumeRobotStop))
        task->exec = InertPlacedObjectExec;
}

// A spent volume keeps its range check and does nothing else.
void InertPlacedObjectExec(Task* task) {
    CheckRangeOut(task);
}
