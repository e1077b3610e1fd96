/*
 * Runs the city's station train as a parent task with a state machine and three child cars. The
 * cars report upwards through bits in the parent's userByte, whether the player is inside or
 * touched; the parent acts on the last frame's reports, clears them and then runs the cars, which
 * take displacement and door frame from it. A separate task speaks the station announcement once
 * during a stay.
 */
#include "fields/city/citytrain.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/hitquery.h"
#include "content/citydoors.h"
#include "event/event.h"
#include "fields/landdestructors.h"
#include "fields/traincar.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/topplerocks.h"
#include "task.h"

namespace {

constexpr uint32_t kKind = 4;
constexpr uint16_t kCarTaskFlags = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint32_t kCarLandFlags = 0x40000001u;
constexpr uint32_t kCarNodeFlags = 0x10u;
constexpr float kCarViewRadius = 65.0f, kLandReach = 20.0f;
constexpr float kDoorOpen = 7.0f;
// Multiplied by the door frame, this gives how far the leaves have slid: 7 * 1.8 = 12.6 at the
// motion's last frame.
constexpr float kLeafSlidePerFrame = 7.0f / (kCityDoorFrames - 1) * 1.8f;

constexpr int32_t kCloseCount = 15;
constexpr int32_t kCloseSound = 523;

constexpr float kQuietRadius = 100.0f;
constexpr int32_t kAnnounceFrame = 61;
constexpr int32_t kStationLevel = 26;

// Set while an announcement has been played in this stay and cleared by that task's destructor.
int32_t g_announcementMark = 0;

// The service flag per character (-1 never).
constexpr int32_t kServiceFlags[8] = {161, -1, 220, 283, -1, 339, 407, 466};

TaskWork* Train(const Task* car) {
    return car->parent != nullptr ? car->parent->work : nullptr;
}

// Both helpers are for the parent's work only; in a car's work user0 holds the land object
// instead.
float& Displacement(TaskWork* w) {
    return w->user0.f;
}
float& DoorFrame(TaskWork* w) {
    return w->user1.f;
}

bool InService() {
    return IsTrainInService(GetPlayerCharacter(0)) != 0;
}

void CarDraw(Task* car, float doorFrame) {
    if (DrawsSkipped()) return;
    const TaskWork* w = car->work;
    ACTION* action = GetCityTrainCarAction();
    if (action == nullptr || IsSphereVisible(&w->position, kCarViewRadius) == 0) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawActionSortedEx(action, doorFrame, 0, 0);
    hxPopMatrix1();
}

void CarSetUp(Task* car, int32_t index, Task* train) {
    TaskWork* w = car->work;
    // The index -1 is stored as 255, so a reader has to turn it back into a signed byte.
    w->id = static_cast<uint8_t>(static_cast<int8_t>(index));
    PlaceTrainCar(car, train->work, Displacement(train->work));
    if (CreateCollision(car, TrainCarShapes(), kTrainCarShapes, kKind) != 0) CalcCollisionRadius(w);
    OBJECT* land = AddObjectDynamicLand(GetCityTrainCarLand(), car, kCarLandFlags);
    if (land != nullptr) {
        land->flags = kCarNodeFlags;
        land->scl = {1.0f, 1.0f, 1.0f};
    }
    w->user0.p = land;
    car->destructor = FreeObjectLandNoCheck;
}

void AnnouncementEnd(Task*) {
    g_announcementMark = 0;
}

// Stays alive after the voice only to hold the mark; leaving the station act destroys it and
// thereby allows the next announcement.
void AnnouncementIdle(Task* task) {
    const GameStateWords& g = GetGameState();
    if (!(g.level == kStationLevel && (g.act & 0xFF) == kTrainAct)) DestroyTask(task);
}

} // namespace

int32_t IsTrainInService(int32_t character) {
    if (character < 0 || character > 7) return 0;
    const int32_t flag = kServiceFlags[character];
    return flag >= 0 && GetEventFlag(flag) != 0 ? 1 : 0;
}

int32_t TrainAnnouncementPlayed() {
    return g_announcementMark;
}

void TrainLoad(Task* task) {
    if ((GetGameState().act & 0xFF) != kTrainAct) return;
    TaskWork* w = task->work;
    // Must be set before the cars are created, as CarSetUp already places them by it.
    Displacement(w) = 0.0f;
    w->userByte = 0;
    w->userWord = 0;
    for (int32_t index = -1; index <= 1; ++index) {
        Task* car = CreateChildTask(kCarTaskFlags, TrainCarExec, task);
        if (car != nullptr) CarSetUp(car, index, task);
    }
    if (InService()) {
        w->mode = kTrainInService;
        DoorFrame(w) = kDoorOpen;
    } else {
        w->mode = kTrainOutOfService;
        DoorFrame(w) = 0.0f;
    }
    // Not a child of the train, so freeing the train's children leaves it alone and it checks for
    // itself when to end.
    Task* announcement = CreateTask(kTaskFlagTaskWork, 0, TrainAnnouncementExec);
    if (announcement != nullptr) {
        announcement->work->position = w->position;
        announcement->work->userWord = 0;
    }
    task->exec = TrainExec;
    task->destructor = FreeChildTasksStub;
}

void TrainExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // These are the reports the cars made last frame, since the byte is cleared and refilled at
    // the end.
    const uint8_t r = w->userByte;
    float& door = DoorFrame(w);
    switch (w->mode) {
    case kTrainInService:
        if (!InService()) {
            door = 0.0f;
            w->mode = kTrainOutOfService;
        } else if (r == TrainReportInside) {
            w->userWord = kCloseCount;
            w->mode = TrainClosing;
            PlaySE(kCloseSound, w, 0, 0);
        }
        break;
    case TrainClosing:
        // Stepping out or touching a car interrupts the closing; the doors open again from the
        // frame they had reached.
        if ((r & TrainReportTouched) != 0 || (r & TrainReportInside) == 0)
            w->mode = TrainReopening;
        else if (StepTrainDoorsClosing(w, &door, GetPlayerCharacter(0)) != 0)
            w->mode = TrainDeparting;
        break;
    case TrainReopening:
    case TrainOpening:
        if (StepTrainDoorsOpening(&door, kDoorOpen) != 0)
            w->mode = w->mode == TrainReopening ? kTrainInService : TrainWaiting;
        break;
    case TrainDeparting:
        if (StepTrainDeparture(w, &Displacement(w), kTrainDestinationLevel, 0, 0) != 0)
            w->mode = TrainArriving;
        break;
    case TrainArriving:
        if (StepTrainArrival(w, &Displacement(w)) != 0) w->mode = TrainOpening;
        break;
    case TrainWaiting:
        // Waits until the player has left the train. Without this state the doors would close on a
        // player who has just arrived and carry him off again.
        if (r == 0) w->mode = kTrainInService;
        break;
    case kTrainOutOfService:
        if (InService()) {
            door = 0.0f;
            w->mode = TrainOpening;
        }
        break;
    default:
        break;
    }
    // Cleared before the cars run, because they only add bits and an old report would otherwise
    // stay forever.
    w->userByte = 0;
    RunChildTasks(task);
}

void TrainCarExec(Task* task) {
    TaskWork* train = Train(task);
    if (train == nullptr) return;
    TaskWork* w = task->work;
    // Drawn before the new placement, so the picture shows the position of the last frame.
    CarDraw(task, DoorFrame(train));
    PlaceTrainCar(task, train, Displacement(train));
    if (IsPlayerInTrainCar(task) != 0) train->userByte |= TrainReportInside;
    if (w->collision != nullptr && GetHitPlayerTask(w) != nullptr) train->userByte |= TrainReportTouched;
    auto* land = static_cast<OBJECT*>(w->user0.p);
    if (land != nullptr) {
        // The land is switched on only for a player within the model's radius plus 20.
        const float reach = land->model != nullptr ? land->model->radius + kLandReach : kLandReach;
        if (IsPlayerInSphere(&w->position, reach) != 0)
            w->flags |= kTaskWorkLandActive;
        else
            w->flags = static_cast<uint16_t>(w->flags & ~kTaskWorkLandActive);
        land->pos = w->position;
        land->ang = w->angle;
    }
    if (w->collision != nullptr)
        SetTrainCarDoorShapes(w, train->mode == kTrainOutOfService, DoorFrame(train) * kLeafSlidePerFrame);
}

void TrainAnnouncementExec(Task* task) {
    TaskWork* w = task->work;
    // Checked every frame of the wait, so coming within 100 of the train or starting an event
    // cancels the voice for good. The destructor is not yet set here, so this exit leaves another
    // task's mark untouched.
    if (g_announcementMark != 0 || IsPlayerInSphere(&w->position, kQuietRadius) != 0 || EV_IsPlaying() != 0) {
        DestroyTask(task);
        return;
    }
    // Counts from 0 and compares before adding, so the voice comes on the 62nd run.
    if (w->userWord++ != kAnnounceFrame) return;
    PlayVoice(InService() ? kTrainVoiceInService : kTrainVoiceOutOfService);
    g_announcementMark = 1;
    task->destructor = AnnouncementEnd;
    task->exec = AnnouncementIdle;
}
