/*
 * Drives the race camera from pad input and mode timers, and turns the focused racer's place into
 * a pose for the game camera. al_racecameracontrol picks the mode and the focused lane,
 * al_racecamstep moves the shared g_pose for that mode, and PoseFunction or LookFunction copies it
 * into CamWork. A mode change goes through al_racesetcameramode, which puts step back to 0; the
 * first step of a mode installs its camera function and seeds what it needs. The scratch words
 * belong to the running mode and mean different things in each.
 */
#include "garden/racecamera.h"

#include "collision/camerastate.h"
#include "collision/landcollision.h"
#include "collision/landprobe.h"
#include "garden/gardenprompt.h"
#include "garden/racework.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "task.h"

#include <cmath>
#include <cstring>

namespace {

PomiRaceCameraPose g_pose{};

// Camera flags.
enum : uint16_t {
    kCamFuncInstalled = 0x1,
    // Left by Walls for the next Follow step, which then aims for kWallYaw.
    kCamWallMoved = 0x2,
    // Cleared at the end of each al_racecamstep, so a caller that wants the yaw held must ask
    // again for every step.
    kCamYawRequested = 0x4,
};

constexpr int32_t kStartToOverview = 138;
constexpr int32_t kWinnerToOverview = 150;
constexpr uint32_t kRight = 0x80;
constexpr uint32_t kLeft = 0x40;
constexpr uint32_t kUp = 0x10;
constexpr uint32_t kDown = 0x20;

// Angles count 65536 to a full turn: 3276 is about 18 degrees and 5097 about 28.
constexpr int32_t kLineUpElevation = 3276;
constexpr int32_t kFollowElevation = 5097;
constexpr float kViewDistance = 20.0f;
constexpr float kLookRaise = 3.0f;
constexpr float kSpringPull = 0.01f;
constexpr float kSpringDamp = 0.2f;
// Largest yaw change in one step, just under a degree, so the quarter turn from 24576 to 40960
// takes 91 steps.
constexpr int32_t kYawStep = 182;
constexpr float kJumpDistance = 80.0f;
// Offsets from the racer's heading by path index: 135, 225 and 180 degrees. The last also serves
// when no racer is focused.
constexpr int32_t kFollowYaw[3] = {24576, 40960, 32768};
constexpr int32_t kWallYaw = 32768;

constexpr float kWallReach = 30.0f;
constexpr float kWallGap = 1.5f;
constexpr int32_t kTilt = 4551;
constexpr float kNoCeiling = 10000.0f;

constexpr float kResultsStep = 0.004285714f;
constexpr int32_t kResultsHold = 36;
constexpr int32_t kOrbitStep = 182;
constexpr float kOrbitRadius = 6.0f;
constexpr VECTOR kResultsP1 = {-70.0f, 23.5f, 366.0f};
constexpr VECTOR kResultsP2 = {-10.0f, 34.0f, 366.0f};

struct StartView {
    VECTOR position;
    ANGLE3 angle;
};
constexpr StartView kStartViews[5] = {
    {{171.0f, 122.0f, -38.0f}, {-13471, 15834, 0}}, {{171.0f, 122.0f, -38.0f}, {-13471, 15834, 0}},
    {{-299.0f, 121.0f, 139.0f}, {-8463, 16107, 0}}, {{229.0f, 50.0f, 246.0f}, {-9009, -13923, 0}},
    {{171.0f, 122.0f, -38.0f}, {-13471, 15834, 0}},
};

void PoseFunction(CameraParam*) {
    CamWork.position = g_pose.position;
    CamWork.angle = g_pose.angle;
}

void LookFunction(CameraParam*) {
    CamWork.position = g_pose.position;
    CamWork.target = g_pose.target;
    CamWork.angle.z = 0;
}

void Install(PomiRaceCamera* camera, CameraModeFunc function, uint8_t kind) {
    if ((camera->flags & kCamFuncInstalled) != 0) CameraRestore();
    CameraSetFunc(function, 0, kind);
    camera->flags |= kCamFuncInstalled;
}

const PomiRacer* Focused(const PomiRaceWork* work) {
    return work->focusedLane >= 0 && work->focusedLane < kRaceLanes ? &work->racers[work->focusedLane]
                                                                    : nullptr;
}

const TaskWork* FocusedWork(const PomiRaceWork* work) {
    const PomiRacer* r = Focused(work);
    return r != nullptr ? al_racergetwork(r) : nullptr;
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Adds a hundredth of the gap to the speed, takes off a fifth of the speed, then moves by it. From
// rest at 0 towards 100 the speed becomes 1, then 0.8, and the value 0.8; the next step damps
// 1.792 to 1.4336 and reaches 2.2336.
void SpringAxis(float* current, float* speed, float desired) {
    *speed += (desired - *current) * kSpringPull;
    *speed -= *speed * kSpringDamp;
    *current += *speed;
}

void Spring(PomiRaceCamera* camera, const VECTOR& position, const VECTOR& target) {
    SpringAxis(&g_pose.position.x, &camera->positionSpeed.x, position.x);
    SpringAxis(&g_pose.position.y, &camera->positionSpeed.y, position.y);
    SpringAxis(&g_pose.position.z, &camera->positionSpeed.z, position.z);
    SpringAxis(&g_pose.target.x, &camera->targetSpeed.x, target.x);
    SpringAxis(&g_pose.target.y, &camera->targetSpeed.y, target.y);
    SpringAxis(&g_pose.target.z, &camera->targetSpeed.z, target.z);
}

void ClearSpeeds(PomiRaceCamera* camera) {
    camera->positionSpeed = VECTOR{};
    camera->targetSpeed = VECTOR{};
}

// The spring move: on the first frame the pose is put on the desired place at once.
void SpringMove(PomiRaceCamera* camera, const VECTOR& position, const VECTOR& target) {
    // With the pose on the desired place and no speed left, the Spring call below moves nothing on
    // this step.
    if (camera->step == 0) {
        Install(camera, LookFunction, kCameraPoseLookAt);
        ClearSpeeds(camera);
        g_pose.position = position;
        g_pose.target = target;
    }
    Spring(camera, position, target);
}

// The elevation splits kViewDistance into a flat part and a rise: at 5097 the flat part is about
// 17.7 and the rise about 9.4.
VECTOR OrbitPoint(const VECTOR& at, int32_t heading, int32_t elevation) {
    const float flat = kViewDistance * hxCos(elevation);
    return VECTOR{at.x + hxCos(heading) * flat, at.y + kViewDistance * hxSin(elevation),
                  at.z - hxSin(heading) * flat};
}

// The overview point of a racer: its side path's fixed point, else its section's point.
VECTOR OverviewPoint(const PomiRacer* racer) {
    // Without a racer, path 2 skips both fixed points and section 0 is used; a section outside the
    // table gives the zero vector.
    const TaskWork* w = racer != nullptr ? al_racergetwork(racer) : nullptr;
    const int32_t path = racer != nullptr ? racer->pathIndex : 2;
    if (path == 0 && w != nullptr && w->position.y < 20.0f) return VECTOR{-464.0f, 35.0f, 63.0f};
    if (path == 1) return VECTOR{207.0f, 21.0f, 255.0f};
    const PomiRaceSection* s = al_racesection(racer != nullptr ? racer->section : 0);
    return s != nullptr ? s->point : VECTOR{};
}

// Keeps the desired position on the target's side of the walls near it, and under a low ceiling.
void Walls(VECTOR* desired, PomiRaceCamera* camera, const VECTOR& target) {
    camera->flags &= static_cast<uint16_t>(~kCamWallMoved);
    // The list is built once around the unmoved point, while the loop probes from the point as
    // moved so far, so the order of the entries can matter.
    MakeLandCollisionList(desired->x, desired->y, desired->z, kWallReach);
    float lowUp = kNoCeiling, lowDown = kNoCeiling;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        LandSixQuery q{};
        q.point = *desired;
        if (ProbeLandObject6Dir(&q, LandCollisionList.entries[i].object) == 0) continue;
        // Moves an axis only when the hit lies strictly between the point and the target. With the
        // point at 10, the target at 20 and a wall at 14, the point becomes 15.5, kWallGap past
        // the wall; a wall at 8 or 22 changes nothing.
        auto axis = [&](float* d, float t, const LandProbeHit& minus, const LandProbeHit& plus) {
            if (*d < t && minus.hit != 0 && minus.coordinate > *d && minus.coordinate < t) {
                *d = minus.coordinate + kWallGap;
                camera->flags |= kCamWallMoved;
            } else if (*d > t && plus.hit != 0 && plus.coordinate < *d && plus.coordinate > t) {
                *d = plus.coordinate - kWallGap;
                camera->flags |= kCamWallMoved;
            }
        };
        axis(&desired->x, target.x, q.side[0], q.side[1]);
        axis(&desired->z, target.z, q.side[4], q.side[5]);
        const LandProbeHit& up = q.side[3];
        if (up.hit != 0) {
            if (up.angleX > kTilt && up.coordinate < lowUp) lowUp = up.coordinate;
            if (up.angleX < -kTilt && up.coordinate < lowDown) lowDown = up.coordinate;
        }
    }
    // Sets the pose's height at once, not the desired point's, when the lowest face tilted past
    // kTilt is under those tilted the other way. With lowUp 50 and the pose at 35, 50 is below 55
    // and the height becomes 60; Spring goes on from there.
    if (lowDown > lowUp && lowUp < g_pose.position.y + 20.0f) g_pose.position.y = lowUp + 10.0f;
}

// Keeps the view at a yaw offset from the racer's heading. scratchA holds the offset reached so
// far; scratchC holds the last lane in its high half and the last section in its low half.
void Follow(PomiRaceCamera* camera, PomiRaceWork* work, int32_t aim) {
    // The order sets the priority: a wall's yaw beats a request, and a request beats the caller's
    // aim.
    if ((camera->flags & kCamYawRequested) != 0) aim = camera->requestedYaw;
    if ((camera->flags & kCamWallMoved) != 0) aim = kWallYaw;
    const PomiRacer* racer = Focused(work);
    const TaskWork* w = FocusedWork(work);
    const auto lastSection = static_cast<uint16_t>(camera->scratchC & 0xFFFF);
    const auto lastLane = static_cast<uint16_t>(camera->scratchC >> 16);
    if (camera->step == 0) {
        Install(camera, LookFunction, kCameraPoseLookAt);
        ClearSpeeds(camera);
        camera->elevation = kFollowElevation;
        camera->scratchA = aim;
        // Coming from the set-up view the old position is kept, so the camera glides from the
        // overview point to the racer. previousMode still names the old mode here, as
        // al_racecamstep updates it at its end.
        if (w == nullptr)
            g_pose.position = VECTOR{};
        else if (camera->previousMode != kRaceCameraSetUp)
            g_pose.position = OrbitPoint(w->position, w->angle.y + aim, kFollowElevation);
    }
    if (w == nullptr) return;
    // Takes the shorter way round. From 49152 to 0 the masked difference is 16384, so the yaw
    // climbs on through 65535 instead of falling three quarters of a turn.
    int32_t turn = (aim - camera->scratchA) & 0xFFFF;
    if (turn > 0x8000) turn -= 0x10000;
    if (turn > kYawStep) turn = kYawStep;
    if (turn < -kYawStep) turn = -kYawStep;
    camera->scratchA = (camera->scratchA + turn) & 0xFFFF;
    const VECTOR target = {w->position.x, w->position.y + kLookRaise, w->position.z};
    VECTOR desired = OrbitPoint(w->position, w->angle.y + camera->scratchA, kFollowElevation);
    Walls(&desired, camera, target);
    Spring(camera, desired, target);
    // After a focus change to a racer far off or in another section, the camera cuts to that
    // racer's overview point rather than sweeping across the course. The first step is left out
    // because scratchC may still hold another mode's value.
    if (camera->step != 0 && lastLane != static_cast<uint16_t>(work->focusedLane) &&
        (Distance(g_pose.position, w->position) > kJumpDistance || racer->section != lastSection))
        g_pose.position = OverviewPoint(racer);
    camera->scratchC =
        (static_cast<uint32_t>(static_cast<uint16_t>(work->focusedLane)) << 16) | racer->section;
}

void Point(PomiRaceCamera* camera, PomiRaceWork* work) {
    const PomiRacer* racer = Focused(work);
    const TaskWork* w = FocusedWork(work);
    VECTOR look{};
    if (w != nullptr)
        look = w->position;
    else if (racer != nullptr)
        al_racepathpoint(&work->path, racer->progress, &look);
    if (camera->step == 0) {
        Install(camera, LookFunction, kCameraPoseLookAt);
        ClearSpeeds(camera);
        g_pose.target = w != nullptr ? w->position : VECTOR{};
    }
    g_pose.position = OverviewPoint(racer);
    const uint32_t section = racer != nullptr ? racer->section : 0;
    // In a new section the position has jumped, so the target jumps too; springing it would swing
    // the view. The high half of scratchC is kept.
    if (section != (camera->scratchC & 0xFFFF)) {
        g_pose.target = look;
        camera->scratchC = (camera->scratchC & 0xFFFF0000u) | section;
    } else {
        SpringAxis(&g_pose.target.x, &camera->targetSpeed.x, look.x);
        SpringAxis(&g_pose.target.y, &camera->targetSpeed.y, look.y);
        SpringAxis(&g_pose.target.z, &camera->targetSpeed.z, look.z);
    }
}

// Runs in stages by scratchC: two holds at kResultsP1 of 36 steps each, a flight of 234 steps to
// kResultsP2, then an endless circle.
void Results(PomiRaceCamera* camera, PomiRaceWork* work) {
    if (camera->step == 0) {
        camera->scratchA = 0;
        camera->scratchB = 0;
        camera->scratchC = 0;
    }
    VECTOR position = kResultsP1;
    switch (camera->scratchC) {
    case 0:
    case 1:
        if (++camera->scratchA >= kResultsHold) {
            // Zero also suits the flight: its bits read back as the float 0.0f, so the flight
            // begins at kResultsP1.
            camera->scratchA = 0;
            ++camera->scratchC;
        }
        break;
    case 2: {
        // The flight's share of the way is a float kept in the scratch word.
        float t = 0.0f;
        static_assert(sizeof t == sizeof camera->scratchA);
        std::memcpy(&t, &camera->scratchA, sizeof t);
        t += kResultsStep;
        std::memcpy(&camera->scratchA, &t, sizeof t);
        position = VECTOR{kResultsP1.x + t * (kResultsP2.x - kResultsP1.x),
                          kResultsP1.y + t * (kResultsP2.y - kResultsP1.y),
                          kResultsP1.z + t * (kResultsP2.z - kResultsP1.z)};
        if (t > 1.0f) camera->scratchC = 3;
        break;
    }
    default:
        // Taking one radius off x makes the circle pass through kResultsP2 at angle 0, so it joins
        // on to the flight. One round takes about 360 steps.
        camera->scratchB = (camera->scratchB + kOrbitStep) & 0xFFFF;
        position = VECTOR{kResultsP2.x + kOrbitRadius * hxCos(camera->scratchB) - kOrbitRadius, kResultsP2.y,
                          kResultsP2.z + kOrbitRadius * hxSin(camera->scratchB)};
        break;
    }
    const int32_t lane = al_racegetlaneatplace(work->board.order, 0);
    const TaskWork* w = lane >= 0 ? al_racergetwork(&work->racers[lane]) : nullptr;
    SpringMove(camera, position, w != nullptr ? w->position : g_pose.target);
}

} // namespace

// Hands the camera back now; the new mode installs its own function on a later step. The speeds,
// the scratch words and previousMode stay, so a mode must set what it needs while step is 0.
void al_racesetcameramode(PomiRaceWork* work, int32_t mode) {
    if (work == nullptr) return;
    PomiRaceCamera& c = work->camera;
    if ((c.flags & kCamFuncInstalled) != 0) {
        CameraRestore();
        c.flags &= static_cast<uint16_t>(~kCamFuncInstalled);
    }
    c.mode = static_cast<uint8_t>(mode);
    c.step = 0;
    work->cameraModeFrames = 0;
}

void al_racefocusnext(PomiRaceWork* work) {
    if (work == nullptr || (work->flags & kRaceCheerBurst) != 0) return;
    work->focusedLane = static_cast<int8_t>(work->focusedLane >= kRaceLanes - 1 ? 0 : work->focusedLane + 1);
}

void al_racefocusprev(PomiRaceWork* work) {
    if (work == nullptr || (work->flags & kRaceCheerBurst) != 0) return;
    work->focusedLane = static_cast<int8_t>(work->focusedLane <= 0 ? kRaceLanes - 1 : work->focusedLane - 1);
}

void al_racecamsetyaw(PomiRaceCamera* camera, int32_t yaw) {
    if (camera == nullptr) return;
    camera->flags |= kCamYawRequested;
    camera->requestedYaw = yaw;
}

void al_racecameracontrol(PomiRaceWork* work) {
    if (work == nullptr) return;
    const uint32_t pressed = PlayerPads[0].pressed;
    const bool held = (work->flags & kRaceCheerBurst) != 0;
    // Each call in this phase sets the mode afresh, so the results view gets past its first step
    // only once the phase has moved on.
    if (work->phase == kRacePhaseResultsStart) {
        al_racesetcameramode(work, kRaceCameraResults);
    } else {
        switch (work->camera.mode) {
        case kRaceCameraStart:
            if (work->cameraModeFrames > kStartToOverview) al_racesetcameramode(work, kRaceCameraSetUp);
            break;
        case kRaceCameraFollow:
            // Asked before the held test, so the yaw still turns to 0 while a cheer burst blocks
            // the buttons.
            if (const PomiRacer* r = Focused(work); r != nullptr && al_racergetactionkind(r) == 1)
                al_racecamsetyaw(&work->camera, 0);
            if (held) break;
            if ((pressed & kRight) != 0) {
                al_racefocusnext(work);
                work->cameraModeFrames = 0;
            } else if ((pressed & kLeft) != 0) {
                al_racefocusprev(work);
                work->cameraModeFrames = 0;
            } else if ((pressed & kUp) != 0) {
                al_racesetcameramode(work, kRaceCameraSetUp);
            }
            break;
        case kRaceCameraWinner:
            if (work->cameraModeFrames > kWinnerToOverview) {
                work->focusedLane = work->previousFocusedLane;
                al_racesetcameramode(work, kRaceCameraSetUp);
            }
            break;
        case kRaceCameraSetUp:
            if (held) break;
            if ((pressed & kRight) != 0)
                al_racefocusnext(work);
            else if ((pressed & kLeft) != 0)
                al_racefocusprev(work);
            else if ((pressed & kDown) != 0)
                al_racesetcameramode(work, kRaceCameraFollow);
            break;
        case kRaceCameraResults: {
            const int32_t lane = al_racegetlaneatplace(work->board.order, 0);
            if (lane >= 0) work->focusedLane = static_cast<int8_t>(lane);
            break;
        }
        default:
            break;
        }
    }
    // Cleared after the buttons are handled, so raising the flag once blocks them for one call.
    work->flags &= static_cast<uint16_t>(~kRaceCheerBurst);
    ++work->cameraModeFrames;
}

void al_racecamstep(PomiRaceCamera* camera, PomiRaceWork* work) {
    if (camera == nullptr || work == nullptr) return;
    switch (camera->mode) {
    case kRaceCameraLineUp:
        if (const TaskWork* w = FocusedWork(work)) {
            const VECTOR target = {w->position.x, w->position.y + kLookRaise, w->position.z};
            SpringMove(camera, OrbitPoint(w->position, w->angle.y, kLineUpElevation), target);
        }
        break;
    case kRaceCameraStart:
        if (camera->step == 0) {
            const int32_t course = al_getracecourse();
            const StartView& v = kStartViews[course >= 0 && course < 5 ? course : 0];
            g_pose.position = v.position;
            g_pose.angle = v.angle;
            Install(camera, PoseFunction, kCameraPoseCopy);
        }
        break;
    case kRaceCameraFollow: {
        const PomiRacer* r = Focused(work);
        const int32_t path = r != nullptr ? r->pathIndex : 2;
        Follow(camera, work, kFollowYaw[path >= 0 && path < 3 ? path : 2]);
        break;
    }
    case kRaceCameraWinner:
        Follow(camera, work, 0);
        break;
    case kRaceCameraSetUp:
        Point(camera, work);
        break;
    case kRaceCameraResults:
        Results(camera, work);
        break;
    default:
        break;
    }
    // Stops at 255: a uint8_t that wrapped to 0 would set the mode up again in the middle of its
    // run.
    if (camera->step < 255) ++camera->step;
    camera->flags &= static_cast<uint16_t>(~kCamYawRequested);
    camera->previousMode = camera->mode;
}

const PomiRaceCameraPose* al_racecamerapose() {
    return &g_pose;
}
