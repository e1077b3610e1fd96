/*
 * Runs two kinds of helicopter task on one shared per-frame step. Each loader puts a HeliState in
 * the work's user1 word, makes the body collision and then installs the exec, display and
 * destructor; the destructor gives the record back. HeliExec serves the placed ones, while
 * PathHeliExec drives a mode machine that advances a distance along a route and turns it into
 * position and yaw. Both register the body first and then call HeliLightStep, which advances beam,
 * bobbing and rotor and draws. The handles are child tasks that register their collision only in
 * the frames in which the path helicopter runs them.
 */
#include "stages/rastovinheli.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/rastovin.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/pathsample.h"
#include "player/player.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kCollisionKind = 4;
constexpr uint16_t kPlayerNoCollision = 0x8000;
constexpr int32_t kSoundRotor = 96;
constexpr float kLightRange = 1000.0f;
// Rotor speeds above this use the blurred model. Placed helicopters start at 4096 and so show it
// at once; the path helicopter, gaining 64 a frame from 0, gets there on its 48th frame of
// spin-up.
constexpr int32_t kBlurAbove = 3071;
constexpr uint16_t kPlacedRotor = 4096;
constexpr int32_t kBeamTiltStart = 2048;
// Angles count 65536 to a turn. From the start tilt of 2048 the first upward sweep takes 11 steps
// and ends at 6272; after that the beam swings between 6272 and -6400, 33 steps each way, because
// the limit is tested after the step.
constexpr int32_t kSweepTilt = 384, kSweepYaw = 256, kSweepLimit = 6143;
constexpr float kBeamOffsetX = 28.884884f, kBeamOffsetY = -11.80179f;
constexpr float kTrackMax = 50.0f;
constexpr int32_t kTrackTiltStep = 64, kTrackYawStep = 384;
constexpr float kBobStep = 0.2f, kBobMax = 2.0f;
// The path helicopter.
constexpr float kBoxX0 = 3120.0f, kBoxX1 = 3500.0f, kBoxZ0 = 1220.0f, kBoxZ1 = 1600.0f;
constexpr uint16_t kRotorFull = 3840, kRotorStep = 64;
constexpr float kWaitDistance = 30.0f, kCreep = 0.5f;
constexpr float kGrabLow = 32.0f, kGrabHigh = 10.0f, kGrabReach = 20.0f;
constexpr float kSlowFrom = 940.0f, kCarrySpeed = 6.0f, kCarryGain = 0.06f, kCarryBrake = 0.1f;
constexpr int32_t kPitchUp = 32, kPitchDown = 96;
constexpr float kDropBelow = 30.0f, kOffSpeed = 4.0f, kOffGain = 0.12f, kRestart = 2200.0f;
constexpr int32_t kOffPitch = 64, kTurnStep = 240;
constexpr int32_t kActionHang = 16, kActionRelease = 24;
// Handles.
constexpr float kHandleDown = -25.0f, kHandleSide = 12.0f;
constexpr uint8_t kHandleSideFlag = CollisionNearTarget; // 0x40 on the record while the handles run once

const CollisionShape kBodyShape = {0,     ShapeCylinder, 0x01, 0x2F, 0x400,    {0.0f, 20.0f, 0.0f},
                                   75.0f, 1.0f,          0.0f, 0.0f, {0, 0, 0}};
const CollisionShape kHandleShape = {0,     ShapeSphere, 0x70, 0xEC, 0,        {0.0f, 0.0f, 0.0f},
                                     20.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

int32_t Atan2Angle(float y, float x) {
    return hxRadiansToAngle(std::atan2(y, x));
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

const PathRecord* RouteOf(const Task* task) {
    return static_cast<const PathRecord*>(task->work->user0.p);
}

// The zeroed record goes into user1 straight away, so a loader that fails later has to free it and
// clear the word itself: no destructor is installed yet at that point.
HeliState* NewState(Task* task) {
    auto* h = static_cast<HeliState*>(GameMalloc(sizeof(HeliState)));
    if (h == nullptr) return nullptr;
    *h = HeliState{};
    task->work->user1.p = h;
    return h;
}

// With no player the body still counts as solid; only a player whose flags carry 0x8000 keeps it
// from being registered.
bool PlayerCollides() {
    const TaskWork* p = PlayerTaskWorks[0];
    return p == nullptr || (p->flags & kPlayerNoCollision) == 0;
}

void RegisterBody(TaskWork* w) {
    if (PlayerCollides()) RegisterCollision(w);
    w->flags &= ~CollisionWorkContactBits;
}

void InitPlaced(Task* task, uint8_t beamMode) {
    HeliState* h = NewState(task);
    if (h == nullptr || CreateCollision(task, &kBodyShape, 1, kCollisionKind) == 0) {
        if (h != nullptr) {
            GameFree(h);
            task->work->user1.p = nullptr;
        }
        DeleteSetObject(task);
        return;
    }
    h->bobSpeed = 0.0f;
    h->flags = kHeliBobbing;
    h->beamTilt = kBeamTiltStart;
    h->beamYaw = 0;
    h->rotorSpeed = kPlacedRotor;
    h->beamMode = beamMode;
    task->destructor = HeliDestructor;
    task->exec = HeliExec;
    task->display = DrawHeli;
}

void StepBeam(HeliState* h, const TaskWork* w, const TaskWork* player) {
    switch (h->beamMode) {
    case kHeliBeamUp:
        h->beamTilt += kSweepTilt;
        h->beamYaw += kSweepYaw;
        if (h->beamTilt > kSweepLimit) h->beamMode = kHeliBeamDown;
        break;
    case kHeliBeamDown:
        h->beamTilt -= kSweepTilt;
        h->beamYaw -= kSweepYaw;
        if (h->beamTilt < -kSweepLimit) h->beamMode = kHeliBeamUp;
        break;
    case kHeliBeamTrack: {
        if (player == nullptr) break;
        const float b = w->position.x - player->position.x + kBeamOffsetX;
        const float c = w->position.z - player->position.z;
        const float d = std::fmin(std::sqrt(b * b + c * c), kTrackMax);
        const int32_t wanted = static_cast<int32_t>(d * 65536.0f / 360.0f);
        // Here one unit of horizontal distance stands for one degree of tilt, capped at 50: 10
        // units give 1820, 50 or more give 9102. The dead band of one step stops the tilt from
        // jittering around its target.
        if (wanted - h->beamTilt > kTrackTiltStep)
            h->beamTilt += kTrackTiltStep;
        else if (h->beamTilt - wanted > kTrackTiltStep)
            h->beamTilt -= kTrackTiltStep;
        // The error is wrapped to 0..0xFFFF, so a value above 0x7FFF is a negative error and the
        // yaw must grow. Errors from 0 to 384 are left alone: -10 reads as 0xFFF6, one step turns
        // it into 374, and the beam rests there.
        const int32_t t = (w->angle.y + h->beamYaw - Atan2Angle(b, c)) & 0xFFFF;
        if (t > kTrackYawStep) h->beamYaw += t > 0x7FFF ? kTrackYawStep : -kTrackYawStep;
        break;
    }
    default:
        break;
    }
}

// Sampled heading: the yaw turned toward the route's direction at the distance; the point goes to `at`.
bool RouteHeading(Task* task, HeliState* h, VECTOR* at) {
    PathSample s;
    s.distance = h->distance;
    // On failure neither the yaw nor `at` has been touched, so the caller can keep the old pose.
    if (GetPathPointAtDistance(RouteOf(task), &s) == 0) return false;
    // A route running along +x has an atan2 of 0x4000 and gives yaw 0; one along +z gives yaw
    // 0x4000.
    const int32_t wanted = (0x4000 - Atan2Angle(s.direction.x, s.direction.z)) & 0xFFFF;
    task->work->angle.y = AdjustAngle(task->work->angle.y, wanted, kTurnStep);
    *at = s.position;
    return true;
}

// The flag is up only during this pass over the children, where HeliHandleExec reads it through
// its parent and marks its collision record.
void RunHandlesOnce(Task* task, HeliState* h) {
    h->flags |= kHeliHandleRun;
    RunChildTasks(task);
    h->flags &= static_cast<uint16_t>(~kHeliHandleRun);
}

// Player 0 must be between 10 and 32 units below the helicopter and less than 20 away
// horizontally. Success changes side, player action and mode together; a refusal changes nothing.
bool TryGrab(Task* task, HeliState* h, TaskWork* p) {
    const TaskWork* w = task->work;
    if (!(p->position.y > w->position.y - kGrabLow && p->position.y < w->position.y - kGrabHigh))
        return false;
    const float dx = w->position.x - p->position.x, dz = w->position.z - p->position.z;
    if (!(std::sqrt(dx * dx + dz * dz) < kGrabReach)) return false;
    // The bearing to the player against the helicopter's yaw picks the pair 0x400/0x800 or
    // 0x100/0x200, and the sum of both yaws picks within the pair. A sum of 0xC000 is 49152, less
    // 16385 is 32767, which just passes the 0x7FFF test.
    const int32_t s = (w->angle.y - Atan2Angle(dz, dx)) & 0xFFFF;
    const int32_t wv = ((w->angle.y + p->angle.y) & 0xFFFF) - 16385;
    uint16_t side;
    if (s >= 0x8000)
        side = wv >= 0x7FFF ? 0x800 : 0x400;
    else
        side = wv >= 0x7FFF ? 0x200 : 0x100;
    // The old side is cleared first because PlaceRiderUnderHeli switches on the whole masked value
    // and matches single bits only.
    h->flags = static_cast<uint16_t>((h->flags & ~kHeliSides) | side);
    ForcePlayerAction(0, kActionHang);
    h->flags &= static_cast<uint16_t>(~kHeliBobbing);
    h->mode = kHeliCarrying;
    return true;
}

} // namespace

// The exec pointer serves as the type check, since user1 has other uses elsewhere: an elevator car
// keeps an angle there. Any new exec that works on a HeliState must be added to the test.
HeliState* GetHeliState(Task* task) {
    if (task == nullptr || task->work == nullptr) return nullptr;
    if (task->exec != HeliExec && task->exec != PathHeliExec) return nullptr;
    return static_cast<HeliState*>(task->work->user1.p);
}

void HeliAInit(Task* task) {
    InitPlaced(task, kHeliBeamUp);
}

void HeliBInit(Task* task) {
    InitPlaced(task, kHeliBeamTrack);
}

void HeliExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    RegisterBody(w);
    HeliLightStep(PlayerTaskWorks[0], task);
    PlaySEFollowTimed(kSoundRotor, w, 1, 0, 2, w);
}

void HeliDestructor(Task* task) {
    TaskWork* w = task->work;
    StopOwnerSE(w);
    if (task->child != nullptr) FreeChildTasks(task);
    if (w->user1.p != nullptr) {
        GameFree(w->user1.p);
        w->user1.p = nullptr;
    }
}

void HeliLightStep(TaskWork* player, Task* task) {
    HeliState* h = static_cast<HeliState*>(task->work->user1.p);
    TaskWork* w = task->work;
    if (h == nullptr || CameraTaskWork == nullptr ||
        !(Distance(CameraTaskWork->position, w->position) < kLightRange))
        return;
    StepBeam(h, w, player);
    // The bob is a speed added to the height, not an offset. Starting at 0 and going down by 0.2 a
    // frame, it sinks the body about 20 units in some 20 frames and then brings it back to its
    // start height.
    if ((h->flags & kHeliBobbing) != 0) {
        if ((h->flags & kHeliBobUp) != 0) {
            h->bobSpeed += kBobStep;
            if (h->bobSpeed >= kBobMax) {
                h->bobSpeed = kBobMax;
                h->flags &= static_cast<uint16_t>(~kHeliBobUp);
            }
        } else {
            h->bobSpeed -= kBobStep;
            if (h->bobSpeed <= -kBobMax) {
                h->bobSpeed = -kBobMax;
                h->flags |= kHeliBobUp;
            }
        }
        w->position.y += h->bobSpeed;
    }
    h->rotorAngle += h->rotorSpeed;
    DrawHeli(task);
}

void DrawHeli(Task* task) {
    const HeliState* h = static_cast<const HeliState*>(task->work->user1.p);
    if (h == nullptr || DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const RastovinHeliArt& art = GetRastovinHeliArt();
    SetTexList(art.list);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    DrawObject(art.body);
    // The rotor's spin stays inside its own push and pop, so the beam below is placed relative to
    // the body alone.
    hxPushCurrentMatrix();
    hxRotateY(nullptr, h->rotorAngle);
    DrawObjectSorted(h->rotorSpeed > kBlurAbove ? art.rotorBlurred : art.rotor, 0);
    hxPopMatrix1();
    hxTranslate(nullptr, -kBeamOffsetX, kBeamOffsetY, 0.0f);
    hxRotateY(nullptr, h->beamYaw);
    hxRotateX(nullptr, h->beamTilt);
    LateDrawObject(art.beam, 0);
    hxPopMatrix1();
}

void PathHeliInit(Task* task) {
    if (GetCurrentCharacter() == kCharacterKipo) return;
    HeliState* h = NewState(task);
    if (h == nullptr || CreateCollision(task, &kBodyShape, 1, kCollisionKind) == 0) {
        if (h != nullptr) {
            GameFree(h);
            task->work->user1.p = nullptr;
        }
        DestroyTask(task);
        return;
    }
    h->beamTilt = kBeamTiltStart;
    h->mode = kHeliParked;
    h->beamMode = kHeliBeamTrack;
    PathSample s;
    if (GetPathPointAtDistance(RouteOf(task), &s) != 0) {
        task->work->position = s.position;
        task->work->angle.y = (0x4000 - Atan2Angle(s.direction.x, s.direction.z)) & 0xFFFF;
    }
    // A handle that cannot be created is skipped, and the helicopter carries on with one fewer.
    // Its number in userByte decides which side it hangs on.
    for (uint8_t side = 0; side < 2; ++side) {
        Task* handle = CreateChildTask(kTaskFlagTaskWork, HeliHandleExec, task);
        if (handle == nullptr) continue;
        handle->work->userByte = side;
        CreateCollision(handle, &kHandleShape, 1, kCollisionKind);
    }
    task->destructor = HeliDestructor;
    task->display = DrawHeli;
    task->exec = PathHeliExec;
}

void PathHeliExec(Task* task) {
    HeliState* h = GetHeliState(task);
    if (h == nullptr) return;
    TaskWork* w = task->work;
    TaskWork* p = PlayerTaskWorks[0];
    switch (h->mode) {
    case kHeliParked:
        if (p != nullptr && p->position.x > kBoxX0 && p->position.x < kBoxX1 && p->position.z > kBoxZ0 &&
            p->position.z < kBoxZ1)
            h->mode = kHeliRising;
        break;
    case kHeliRising:
        // Spin-up takes 60 frames (3840 / 64) and the creep to distance 30 another 60. After a lap
        // the rotor is still at full speed and the distance is already 30, so one frame leads on
        // to waiting.
        if (h->rotorSpeed < kRotorFull) {
            h->rotorSpeed = static_cast<uint16_t>(h->rotorSpeed + kRotorStep);
        } else if (h->distance < kWaitDistance) {
            h->distance += kCreep;
        } else {
            h->flags |= kHeliHandleRun | kHeliBobbing;
            RunHandlesOnce(task, h);
            h->mode = kHeliWaiting;
        }
        break;
    case kHeliWaiting:
        if (p == nullptr || !TryGrab(task, h, p)) RunChildTasks(task);
        break;
    case kHeliCarrying:
        // Leaving the case here keeps PlaceRiderUnderHeli from pulling the player back to the
        // handle after the release.
        if (h->distance > kHeliDropDistance) {
            h->flags &= static_cast<uint16_t>(~kHeliSides);
            if (p != nullptr) p->position.y = w->position.y - kDropBelow;
            ForcePlayerAction(0, kActionRelease);
            h->mode = kHeliFlyingOff;
            h->pathSpeed = 1.0f;
            break;
        }
        if (h->distance <= kSlowFrom) {
            // Speed and pitch grow together: about 100 frames from 0 to 6, which adds about 3200
            // to the pitch.
            if (h->pathSpeed < kCarrySpeed) {
                w->angle.z += kPitchUp;
                h->pathSpeed += kCarryGain;
            }
        } else {
            // The speed must last until the drop point. Braking from 6 by 0.1 a frame covers about
            // 177 units, and 160 lie between 940 and 1100. A brake of 0.12 would use the speed up
            // after about 147, and nothing here stops it from going below 0.
            h->pathSpeed -= kCarryBrake;
            w->angle.z = w->angle.z < 1 ? 0 : std::max(0, w->angle.z - kPitchDown);
        }
        if (p != nullptr) PlaceRiderUnderHeli(task, p);
        break;
    case kHeliFlyingOff:
        if (h->distance >= kRestart) {
            w->angle.z = 0;
            h->pathSpeed = 0.0f;
            h->mode = kHeliRising;
            h->distance = kWaitDistance;
        } else if (h->pathSpeed < kOffSpeed) {
            w->angle.z += kOffPitch;
            h->pathSpeed += kOffGain;
        }
        break;
    default:
        break;
    }
    h->distance += h->pathSpeed;
    RegisterBody(w);
    // The new pose is sampled now but applied only after HeliLightStep, which therefore draws the
    // pose that the body collision and the rider were placed with this frame. Writing the sampled
    // point afterwards also discards the bob just added to the height, so it does not build up
    // along the route.
    VECTOR at = w->position;
    const int32_t yaw = w->angle.y;
    const bool sampled = RouteHeading(task, h, &at);
    const int32_t turned = w->angle.y;
    w->angle.y = yaw;
    HeliLightStep(p, task);
    if (sampled) w->position = at;
    w->angle.y = turned;
    if (h->mode != kHeliParked) PlaySEFollowTimed(kSoundRotor, w, 1, 0, 2, w);
}

void HeliHandleExec(Task* task) {
    const Task* heli = task->parent;
    if (heli == nullptr) return;
    const HeliState* h = static_cast<const HeliState*>(heli->work->user1.p);
    TaskWork* w = task->work;
    const TaskWork* hw = heli->work;
    w->position = {hw->position.x, hw->position.y + kHandleDown,
                   hw->position.z + (w->userByte == 0 ? kHandleSide : -kHandleSide)};
    w->angle.y = hw->angle.y;
    if (h != nullptr && (h->flags & kHeliHandleRun) != 0 && w->collision != nullptr)
        w->collision->flags |= kHandleSideFlag;
    RegisterCollision(w);
    w->flags &= ~CollisionWorkContactBits;
}

// Needs the side bit chosen by TryGrab. 0x400 and 0x800 put the player on the positive side of the
// yaw direction, the other two on the negative side. With 0x800 and yaw 0x4000 the player ends up
// at x + 12 with yaw 0xC000.
void PlaceRiderUnderHeli(Task* heli, TaskWork* player) {
    const HeliState* h = static_cast<const HeliState*>(heli->work->user1.p);
    if (h == nullptr || player == nullptr) return;
    const TaskWork* w = heli->work;
    const int32_t f = w->angle.y;
    const float sf = hxSin(f), cf = hxCos(f);
    player->position.y = w->position.y - 27.0f + h->bobSpeed;
    float k = -11.2f;
    int32_t yaw = 0x8000 - f;
    switch (h->flags & kHeliSides) {
    case 0x200:
        k = -13.8f;
        yaw = -f;
        break;
    case 0x400:
        k = 14.2f;
        yaw = 0x8000 - f;
        break;
    case 0x800:
        k = 12.0f;
        yaw = -f;
        break;
    default:
        break;
    }
    player->position.x = w->position.x + k * sf;
    player->position.z = w->position.z + k * cf;
    player->angle.y = yaw & 0xFFFF;
}
