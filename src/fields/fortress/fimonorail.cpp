/*
 * Runs a two-car train as a parent task whose car children share one heap rail record through its
 * user1. The parent's ModeStep moves the train along the route, times the stops and orders the
 * door movements; the FK helpers then work the doors, and the cars run last, so they place, draw
 * and collide from the same frame's rail state. The held door states come back through the record
 * and release the next mode. A rider turns the departure into a level change, while an empty train
 * runs to the route's end and can be called again.
 */
#include "fields/fortress/fimonorail.h"

#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "fields/fieldshape.h"
#include "fields/fortress/fidata.h"
#include "fields/fortress/fkmonorail.h"
#include "fields/landdestructors.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>

namespace {

constexpr int32_t kRouteMotion = 6;
// Per frame: 3 until 200 short of the stop (position 728 for a stop at 928), then 5% less each
// frame down to 1. 3 x 0.95^22 is just under 1, so braking takes 22 frames and the train creeps
// the rest of the way.
constexpr float kCruise = 3.0f, kSlowZone = 200.0f, kBrake = 0.95f, kCrawl = 1.0f;
// Together they make each new speed 0.95 x the old one + 0.1: 0.1, 0.195 and so on, levelling off
// towards 0.1 / 0.05 = 2 without a separate limit.
constexpr float kDepartDrag = 0.05f, kDepartPush = 0.1f;
constexpr int16_t kStopFrames = 60, kCloseFrames = 60;
constexpr int32_t kDepartFrames = 60;
constexpr int32_t kSoundCalled = 563, kSoundDoors = 562;
constexpr int32_t kArrivalEntrance = 9;
constexpr int32_t kOutsideLevel = 29;
constexpr int32_t kFlagCalled = 39, kFlagBridge = 38;
constexpr int32_t kCharacters[6] = {0, 2, 3, 5, 6, 7};
constexpr int32_t kDestinationFlags[6] = {145, 208, 268, 330, 392, 457};
constexpr int32_t kFrontLand = 43, kRearLand = 44, kFrontModel = 45, kRearModel = 46, kFrontFloor = 47,
                  kRearFloor = 48;
constexpr uint32_t kBodyLandFlags = 0x48000001u;
constexpr uint16_t kCarNear = 0x100;
constexpr uint32_t kCollisionKind = 4;
constexpr float kFrontFloorY = -45.3f, kRearFloorY = -45.6f;
constexpr float kCameraStep = 0.5f, kBridgeCue = 60.0f, kCameraEnd = 199.99f;
constexpr int32_t kArrivalCamera = 0;

CollisionShape Box(float y, float a, float b, float c) {
    return FieldShape(ShapeBox, {10.0f, y, 0.0f}, a, b, c, 0x77, 0, 0, {0, 0x4000, 0});
}
const CollisionShape kCarShapes[3] = {Box(-17.0f, 17.0f, 4.5f, 40.0f), Box(-17.0f, 10.0f, 9.5f, 13.0f),
                                      Box(-20.0f, 17.0f, 7.5f, 40.0f)};

// Monorail work: mode; user1 the rail record (FKMonorailRail); userByte the rider; userWord the timer.

void BothPlayers(bool on) {
    for (int32_t n = 0; n < 2; ++n)
        if (on)
            EnablePlayerControl(n);
        else
            DisablePlayerControl(n);
}

// Pairs kCharacters with kDestinationFlags by index, so both tables must keep the same order; a
// character not listed gives false.
bool DestinationFlag() {
    const int32_t c = GetCurrentCharacter();
    for (int32_t i = 0; i < 6; ++i)
        if (kCharacters[i] == c) return GetEventFlag(kDestinationFlags[i]) != 0;
    return false;
}

// Openness is set along with the state because a new rail record is zeroed and marked shut, and
// the arrival set-up needs its doors to start from fully open.
void StartClosing(FKRail& r) {
    r.openness = 1.0f;
    r.doorState = FKDoorClosing;
    r.doorCounter = 0;
}

void ModeStep(Task* task, FKRail& r) {
    TaskWork* w = task->work;
    // A reference, so the clearing after an empty departure writes the story flag itself.
    uint8_t& called = GetStoryProgress().eventFlags[kFlagCalled];
    switch (w->mode) {
    case FIMonorailAway:
        if (called == 1) {
            r.position = 0.0f;
            r.speed = kCruise;
            BothPlayers(false);
            PlaySE(kSoundCalled, nullptr, 0, 0);
            CreateChildTask(kTaskFlagTaskWork, MonorailArrivalCameraExec, task);
            w->mode = FIMonorailArriving;
        }
        break;
    case FIMonorailArriving:
        r.position += r.speed;
        r.speed = r.position < r.end - kSlowZone ? kCruise : std::max(kCrawl, r.speed * kBrake);
        // The last step can overshoot by a fraction of the crawl speed, so the position is clamped
        // to the stop exactly.
        if (r.position >= r.end) {
            r.speed = 0.0f;
            r.position = r.end;
            w->userWord = kStopFrames;
            w->mode = FIMonorailStopping;
        }
        break;
    case FIMonorailStopping:
        if (--w->userWord <= 0) {
            r.openness = 0.0f;
            r.doorState = FKDoorOpening;
            r.doorCounter = 0;
            BothPlayers(true);
            PlaySE(kSoundDoors, nullptr, 0, 0);
            w->mode = FIMonorailAtPlatform;
        }
        break;
    case FIMonorailAtPlatform: {
        // Riders are looked for only once the doors are held open, so the closing never cuts an
        // opening short.
        if (r.doorState != FKDoorOpenHeld) break;
        // The rider number is the car's userByte + 1, which leaves 0 free for an empty train.
        const int32_t rider = FIIsPlayerInCar(r.front) != 0 ? 1 : FIIsPlayerInCar(r.rear) != 0 ? 2 : 0;
        if (rider == 0) break;
        BothPlayers(false);
        StartClosing(r);
        w->userByte = static_cast<uint8_t>(rider);
        w->userWord = kCloseFrames;
        w->mode = FIMonorailClosing;
        break;
    }
    case FIMonorailClosing:
        // The timer stops at 0 and waits there if the doors take longer than the 60 frames; both
        // conditions must hold before the train moves.
        if (w->userWord > 0) --w->userWord;
        if (w->userWord <= 0 && r.doorState == FKDoorClosedHeld) {
            if (w->userByte != 0) SuspendPlayerTask(0);
            r.departure = 0;
            w->mode = FIMonorailDeparting;
        }
        break;
    case FIMonorailDeparting:
        r.speed = r.speed - kDepartDrag * r.speed + kDepartPush;
        r.position += r.speed;
        if (w->userByte != 0) {
            // Compared before the increment, so from 0 the level change comes on the 61st
            // departing frame; the equality keeps it from being requested again on later ones.
            if (r.departure++ == kDepartFrames) {
                const bool there = DestinationFlag();
                SetEntrance(there ? 2 : 5);
                StoryGoToLevelAct(kOutsideLevel, there ? 1 : 0);
            }
        } else if (r.position >= r.total) {
            // The flag is cleared together with the mode change; left at 1 it would start another
            // arrival on the next frame.
            w->mode = FIMonorailAway;
            called = 0;
        }
        break;
    default:
        break;
    }
}

// Car work: userByte 0 front, 1 rear; user0 the body land.
void CarExec(Task* task, int32_t which) {
    TaskWork* w = task->work;
    Task* monorail = task->parent;
    FKRail* r = FKMonorailRail(monorail);
    if (r == nullptr) return;
    if (w->mode == kTaskSetUp) {
        // FIIsPlayerInCar reads this byte to choose the floor height, and ModeStep finds the car
        // through the pointer stored next.
        w->userByte = static_cast<uint8_t>(which);
        (which == 0 ? r->front : r->rear) = task;
        if (OBJECT* land = FIObject(which == 0 ? kFrontLand : kRearLand))
            w->user0.p = AddScaledDynamicLand(land, task, kBodyLandFlags);
        if (Task* floor = CreateChildTask(kTaskFlagTaskWork, FKMonorailFloorExec, task))
            floor->work->user1.p = FIObject(which == 0 ? kFrontFloor : kRearFloor);
        FKMonorailCarCollision(task, kCarShapes, kCollisionKind);
        task->destructor = FreeObjectLand; // the floor goes with the car's children
        w->mode = kTaskRunning;
    }
    // Placement comes first because the doors, the floor child and the drawing all follow the
    // car's position of this frame.
    FKMonorailCarPlace(w, *r);
    OBJECT* model = FIObject(which == 0 ? kFrontModel : kRearModel);
    FKMonorailCarDoors(w, model, *r);
    RunChildTasks(task);
    // Away stops only the drawing; placing, doors and collision go on.
    if (model != nullptr && !DrawsSkipped() && monorail->work->mode != FIMonorailAway) {
        SetLevelTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
        if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
        if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
        DrawObjectSortedClip(model, 0, 1.0f);
        hxPopMatrix1();
    }
    // Pitch and roll serve the steps above; the collision is registered with the yaw alone.
    w->angle.x = 0;
    w->angle.z = 0;
    RegisterCollision(w);
}

} // namespace

void ObjectMonorailInside(Task* task) {
    // Tested before the set-up and on later frames too, so a train that already exists also stands
    // still while this is 0.
    if (IsMonorailOpen() == 0) return;
    TaskWork* w = task->work;
    if (w->mode == FIMonorailSetup) {
        auto* r = static_cast<FKRail*>(GameCalloc(1, sizeof(FKRail)));
        if (r == nullptr) return; // no room for the rail record: tried again next frame
        r->route = FIMotion(kRouteMotion);
        r->doorState = FKDoorClosedHeld;
        FKMeasureRoute(r->route, &r->lengths, &r->segments, &r->total);
        r->end = kFIMonorailStop;
        w->user1.p = r;
        task->destructor = FKMonorailDestructor;
        task->display = nullptr;
        // The cars enter themselves in the record on their own first run; until then its front and
        // rear are null.
        CreateChildTask(kTaskFlagTaskWork | kTaskFlagWork3, MonorailInsideCarFrontExec, task);
        CreateChildTask(kTaskFlagTaskWork | kTaskFlagWork3, MonorailInsideCarRearExec, task);
        w->userByte = 0;
        // Only the entrance's low byte counts. With userByte at 0 the Closing mode leads to an
        // empty departure, not to a level change.
        if ((GetEntrance(0) & 0xFF) == kArrivalEntrance) {
            BothPlayers(false);
            StartClosing(*r);
            w->userWord = kCloseFrames;
            w->mode = FIMonorailClosing;
        } else {
            w->mode = FIMonorailAway;
        }
    }
    FKRail* r = FKMonorailRail(task);
    if (r == nullptr) return;
    ModeStep(task, *r);
    FKMonorailUpdateDoors(*r);
    RunChildTasks(task);
}

void MonorailInsideCarFrontExec(Task* task) {
    CarExec(task, 0);
}

void MonorailInsideCarRearExec(Task* task) {
    CarExec(task, 1);
}

// Camera work: mode; user0 the frame.
void MonorailArrivalCameraExec(Task* task) {
    TaskWork* w = task->work;
    // Half a motion frame per run: counted from 0, the cue at 60 is passed on run 121 and the end
    // at 199.99 on run 400.
    w->user0.f += kCameraStep;
    if (ACTION* camera = FICameraAction(kArrivalCamera)) CameraHoldForObject(camera, w->user0.f);
    // The mode records only whether the cue has passed, so the flag is raised once. It does not
    // depend on the camera motion being found.
    if (w->mode == kTaskSetUp) {
        if (w->user0.f > kBridgeCue) {
            GetStoryProgress().eventFlags[kFlagBridge] = 1;
            w->mode = kTaskRunning;
        }
    } else if (w->user0.f >= kCameraEnd) {
        DestroyTask(task);
    }
}

int32_t FIIsPlayerInCar(const Task* car) {
    // Covers a car that has not yet entered itself in the rail record.
    if (car == nullptr) return 0;
    return FKIsPlayerInCarAbove(car, car->work->userByte == 0 ? kFrontFloorY : kRearFloorY);
}

void ObjectStationInside(Task* task) {
    // The mark is set before the shared exec first runs, and that exec is called at once so that
    // no frame is lost; later frames go to it directly.
    task->work->id = kFKStationInsideMark;
    task->exec = FKStationExec;
    FKStationExec(task);
}

int32_t FIMonorailRider(const Task* monorail) {
    // The exec is compared first because userByte means something else in other tasks.
    return monorail != nullptr && monorail->exec == ObjectMonorailInside ? monorail->work->userByte : 0;
}
