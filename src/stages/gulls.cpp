/*
 * Flies two kinds of gull that share set-up and steering and differ in how they are drawn. On the
 * first ready frame SetUp stores the home, picks a target and places the flight point, and flight
 * starts on the next. From then on SteerGull moves the gull toward the flight point,
 * FlyTowardTarget runs the point's own flight, and the draw follows. The flap value links them: it
 * sets the speed, the motion's rate and the size of the computed wing beat.
 */
#include "stages/gulls.h"

#include "angleutil.h"
#include "content/tolviskcourseart.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/gameshared.h"
#include "objects/rocketlauncher.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/thimbraybirds.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr float kFlapDecay = 0.01f;
constexpr float kPlayerNearSq = 900.0f; // 30
constexpr float kNearBoost = 2.2f;
constexpr int32_t kDrawTurn = 0x4000;
constexpr float kGullScale = 1.5f;
constexpr float kWingDegrees = 10.0f;
constexpr int32_t kFullCircle = 0x10000;

int32_t Degrees(float d) {
    return static_cast<int32_t>(d * static_cast<float>(kFullCircle) / 360.0f);
}

void SetUp(Task* task) {
    TaskWork* w = task->work;
    w->mode = GullFlying;
    SetFlightHome(task, w->position);
    PickFlightTarget(task);
    const VECTOR home = FlightHome(task), target = FlightTarget(task);
    // The flight point starts halfway between home and target, not on the gull itself.
    FlightPoint(task) = {(home.x + target.x) * 0.5f, (home.y + target.y) * 0.5f, (home.z + target.z) * 0.5f};
}

bool Ready(Task* task) {
    if (CheckRangeOut(task) != 0) return false;
    // Both extra records must exist before set-up or flight goes on; until then the exec does
    // nothing.
    if (task->motionWork == nullptr || task->work4 == nullptr) return false;
    return true;
}

} // namespace

void SteerGull(Task* task) {
    TaskWork* w = task->work;
    float& flap = FlightFlap(task);
    w->scale.x += flap;
    // Speed uses the flap from before this frame's decay. A flap of 0.5 is clamped to 0.3.
    float speed = std::clamp(flap, kGullSpeedMin, kGullSpeedMax);
    flap = std::max(flap - kFlapDecay, kGullFlapFloor);
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                    dz = p->position.z - w->position.z;
        // Applied after the clamp, so a nearby player can push the speed past kGullSpeedMax: 0.3
        // becomes 0.66.
        if (dx * dx + dy * dy + dz * dz < kPlayerNearSq) speed *= kNearBoost;
    }
    const VECTOR point = FlightPoint(task);
    VECTOR moved{};
    GetPointTowards(&w->position, &point, speed, &moved);
    w->position = moved;
    // Points from the flight point back to the gull, measured after the move. Pitch is taken over
    // at once, while yaw turns by limited steps of about one degree.
    const VECTOR back{w->position.x - point.x, w->position.y - point.y, w->position.z - point.z};
    int32_t yaw = 0, pitch = 0;
    VectorToYawPitch(&back, &yaw, &pitch);
    w->angle.z = pitch;
    w->angle.y = AdjustAngle(w->angle.y, yaw, kGullTurnStep);
}

void GullExec(Task* task) {
    if (!Ready(task)) return;
    TaskWork* w = task->work;
    if (w->mode == GullSetUp) {
        SetUp(task);
        task->display = DrawGull;
        return;
    }
    SteerGull(task);
    FlyTowardTarget(task);
    DrawGull(task);
}

void FlapGullExec(Task* task) {
    if (!Ready(task)) return;
    TaskWork* w = task->work;
    if (w->mode == GullSetUp) {
        SetUp(task);
        task->display = DrawFlapGull;
        return;
    }
    SteerGull(task);
    FlyTowardTarget(task);
    DrawFlapGull(task);
    w->userWord = static_cast<int16_t>(w->userWord + 1);
}

void DrawGull(Task* task) {
    TaskWork* w = task->work;
    ACTION* action = GetGullAction();
    if (!DrawsSkipped()) {
        SetLevelTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        if (w->angle.y != kDrawTurn) hxRotateY(nullptr, w->angle.y - kDrawTurn);
        hxScale(nullptr, kGullScale, kGullScale, kGullScale);
        DrawAction(action, w->scale.x);
        hxPopMatrix1();
    }
    // Kept outside the skip test, so the motion frame also wraps in frames that draw nothing.
    const float last = static_cast<float>(action->motion->frameCount) - 1.0f;
    if (w->scale.x >= last) w->scale.x = 0.0f;
}

void DrawFlapGull(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const float flap = FlightFlap(task);
    // The counter is read as degrees. At count 90 with a flap of 0.5 the wing stands at 5 degrees,
    // which is 910 in angle units.
    const int32_t wing = Degrees(hxSin(Degrees(static_cast<float>(w->userWord))) * flap * kWingDegrees);
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y - kDrawTurn);
    hxScale(nullptr, kGullScale, kGullScale, kGullScale);
    DrawModelClip(GetGullBody(), kGullScale);
    // Each wing gets its own push on top of the body's matrix, so it inherits place, heading and
    // scale but not the other wing's roll.
    hxPushCurrentMatrix();
    hxRotateZ(nullptr, wing);
    DrawModelClip(GetGullWing(0), kGullScale);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    hxRotateZ(nullptr, -wing);
    DrawModelClip(GetGullWing(1), kGullScale);
    hxPopMatrix1();
    hxPopMatrix1();
}
