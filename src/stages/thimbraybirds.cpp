/*
 * Keeps a bird's flight point moving toward a random target around its home and picks the next
 * target once the bird has followed far enough. The state sits in the task's motion and fourth
 * records, so SetFlightHome has to run before the first FlyTowardTarget.
 */
#include "stages/thimbraybirds.h"

#include "host/random.h"
#include "lib3d/trig.h"
#include "objects/gameshared.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kCircle = 80.0f;
constexpr float kFlightStep = 0.7f;

VECTOR Read(const TaskWord* words) {
    return {words[0].f, words[1].f, words[2].f};
}
void Write(TaskWord* words, const VECTOR& v) {
    words[0].f = v.x;
    words[1].f = v.y;
    words[2].f = v.z;
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

float& FlightFlap(Task* task) {
    return task->motionWork->words[0].f;
}
VECTOR& FlightPoint(Task* task) {
    return task->motionWork->speed;
}
VECTOR FlightHome(const Task* task) {
    return Read(&task->motionWork->words[1]);
}
VECTOR FlightTarget(const Task* task) {
    return Read(&task->motionWork->words[4]);
}
void SetFlightHome(Task* task, const VECTOR& home) {
    Write(&task->motionWork->words[1], home);
    Write(task->work4->words, home);
}

void PickFlightTarget(Task* task) {
    const int32_t a = host::rand() * 2; // 0..0xFFFE, the whole circle
    const float radius = task->work->scale.y + kCircle;
    const VECTOR home = FlightHome(task);
    const float s = hxSin(a);
    // The absolute value keeps a target from lying below the home. With scale y 20 and a = 0x4000
    // the target is home + (100, 80, 0).
    Write(&task->motionWork->words[4],
          {home.x + radius * s, home.y + std::fabs(kCircle * s), home.z + radius * hxCos(a)});
    FlightFlap(task) = kFlightFlapStart;
}

void FlyTowardTarget(Task* task) {
    VECTOR& point = FlightPoint(task);
    const VECTOR target = FlightTarget(task);
    VECTOR moved{};
    GetPointTowards(&point, &target, kFlightStep, &moved);
    point = moved;
    const VECTOR reference = Read(task->work4->words);
    // Picking a target makes the reference equal to the flight point, so the threshold restarts at
    // 0 and grows by at most 0.35 per call.
    if (Distance(task->work->position, reference) > Distance(reference, point) * 0.5f) {
        Write(task->work4->words, point);
        PickFlightTarget(task);
    }
}
