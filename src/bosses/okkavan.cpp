/*
 * Plays the machine's cutscene appearance with two tasks that talk through the bits of
 * Okkavan.signals. The machine's exec switches on its work's mode, which the request calls set,
 * and returns to idle when an opening, closing or flight ends. Opening spawns the cockpit task,
 * whose pilot then runs a state machine of its own. Each side raises a bit and the other clears it
 * on reading, so closing the front is a handshake: go in, is in, closed. OkkavanEventBossCreate
 * has to come first, because requests are dropped while no cutscene machine exists.
 */
#include "bosses/okkavan.h"

#include "bosses/okkavanarena.h"
#include "bosses/okkavanboss.h"
#include "bosses/okkavanmotion.h"
#include "content/okkavanart.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/shapemotion.h"
#include "objects/placedobject.h"
#include "render/stagelights.h"
#include "task.h"

#include <cmath>

namespace {

// The signal word's bits.
enum : uint32_t {
    // Loop and Stop are raised by the outside calls, Open, GoIn and Closed by the machine for the
    // cockpit, and In by the cockpit for the machine.
    kSignalLoop = 0x1,
    kSignalStop = 0x2,
    kSignalGoIn = 0x4,
    kSignalIn = 0x8,
    kSignalOpen = 0x10,
    kSignalClosed = 0x20,
};
// Offsets from where the machine stands when the flight starts. The first is zero, so the path
// begins at the current position; the last lies 500 up and 100 towards -x.
constexpr VECTOR kFlyIn[5] = {{0, 0, 0}, {0, 50, 100}, {100, 100, 0}, {0, 150, -100}, {-100, 500, 0}};
// About 1/300, so a flight lasts about 300 turns.
constexpr float kFlyInStep = 0.0033333334f;
constexpr int32_t kFlyInTurn = 728;
constexpr int32_t kFrontAnchor = 50;
// Lowest frame of the gesture swing. Frames before it belong to leaning out and are not replayed
// while gesturing.
constexpr float kSwingFrom = 35.0f;
constexpr int32_t kLitEvent = 6;

OkkavanPathStore g_flyIn = {};

// Reads and clears a signal in one go, so one raise causes one transition. A bit raised before its
// reader asks stays set until then, and raising it twice in between counts once.
bool Take(uint32_t bit) {
    if ((Okkavan.signals & bit) == 0) return false;
    Okkavan.signals &= ~bit;
    return true;
}

void EventBossDisplay(Task* task) {
    const OkkavanExtraWork* e = OkkavanExtra(task);
    if (DrawsSkipped() || e == nullptr) return;
    const TaskWork* w = task->work;
    OBJECT* model = GetOkkavanArt()->boss;
    SetupLighting(kLitEvent);
    // The masks are read before drawing and written back afterwards, so a change made while
    // drawing does not reach later models.
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    SetTexList(GetOkkavanArt()->modelList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesYXZ(&w->angle);
    // e->motion is null while idle after creation and during the flight, which draws the plain
    // model; a shape motion is used only together with a motion.
    if (e->motion == nullptr)
        DrawObjectClip(model, 1.0f);
    else if (e->shapeMotion == nullptr)
        DrawMotionEx(model, e->motion, e->frame, 0);
    else
        DrawShapeMotion(model, e->motion, e->shapeMotion, e->frame);
    hxPopMatrix1();
    hxSetMaterialAttrMask(andMask, orMask);
    SetupLighting(0);
}

void EventCockpitDisplay(Task* task) {
    const OkkavanExtraWork* e = OkkavanExtra(task);
    if (DrawsSkipped() || e == nullptr) return;
    const TaskWork* w = task->work;
    SetTexList(GetOkkavanArt()->modelList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesYXZ(&w->angle);
    DrawMotionEx(GetOkkavanArt()->cockpit, GetOkkavanArt()->cockpitMotion, e->frame, 0);
    hxPopMatrix1();
}

void EventCockpit(Task* task) {
    OkkavanExtraWork* e = OkkavanExtra(task);
    if (e == nullptr) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kOkkavanPilotStart:
        task->display = EventCockpitDisplay;
        e->motion = GetOkkavanArt()->cockpitMotion;
        e->frame = 0.0f;
        e->speed = 1.0f;
        w->mode = kOkkavanPilotWaitOpen;
        break;
    case kOkkavanPilotWaitOpen:
        if (Take(kSignalOpen)) w->mode = kOkkavanPilotLeanOut;
        break;
    case kOkkavanPilotLeanOut:
        if (OkkavanMotionStep(e) != 0) {
            // The lean-out ends on the last frame, so the speed is turned round here and the first
            // gesture starts by swinging backwards.
            e->speed = -e->speed;
            w->mode = kOkkavanPilotStill;
        }
        break;
    case kOkkavanPilotStill:
        // When Loop and GoIn are both pending, Loop wins this turn and the gesture state takes
        // GoIn on the next.
        if (Take(kSignalLoop))
            w->mode = kOkkavanPilotGesture;
        else if (Take(kSignalGoIn))
            w->mode = kOkkavanPilotBack;
        break;
    // Swings between frame 35 and the last one. With 60 frames, 58 + 1 reaches 59, the speed
    // becomes -1, and at 35 it becomes +1 again. Using fabs sets the direction whatever sign the
    // speed had.
    case kOkkavanPilotGesture: {
        const float last = static_cast<float>(e->motion->frameCount) - 1.0f;
        e->frame += e->speed;
        if (e->frame >= last) {
            e->frame = last;
            e->speed = -std::fabs(e->speed);
        } else if (e->frame <= kSwingFrom) {
            e->frame = kSwingFrom;
            e->speed = std::fabs(e->speed);
        }
        if (Take(kSignalStop))
            w->mode = kOkkavanPilotStill;
        else if (Take(kSignalGoIn))
            w->mode = kOkkavanPilotBack;
        break;
    }
    case kOkkavanPilotBack:
        // The swing may have left the speed negative, so it is reset before stepping back.
        e->speed = 1.0f;
        if (OkkavanMotionStepBack(e) != 0) {
            // Releases EventCloseFront, which holds the front open until the pilot is inside.
            Okkavan.signals |= kSignalIn;
            w->mode = kOkkavanPilotWaitClosed;
        }
        break;
    default:
        if (Take(kSignalClosed)) {
            // The shared pointer is cleared before the task goes, and the return keeps the code
            // below from touching the destroyed task.
            if (Okkavan.eventCockpit == task) Okkavan.eventCockpit = nullptr;
            DestroyTask(task);
            return;
        }
        break;
    }
    // The cockpit rides on the machine: position from node 50 of the stored node matrices, angle
    // from the machine's work. Once the shared pointer names another task, this one stops
    // following.
    if (Okkavan.eventCockpit == task && Okkavan.boss != nullptr && Okkavan.boss->work != nullptr) {
        hxGetTranslation(&Okkavan.bossNodes[kFrontAnchor], &w->position);
        w->angle = Okkavan.boss->work->angle;
    }
    EventCockpitDisplay(task);
}

void EventOpenFront(Task* task, OkkavanExtraWork* e) {
    TaskWork* w = task->work;
    if (w->subMode == kOkkavanEventSetUp) {
        e->motion = GetOkkavanArt()->motions[OkkavanMotionFrontOpen];
        e->shapeMotion = nullptr;
        e->frame = 0.0f;
        e->speed = 0.5f;
        if (Task* cockpit = CreateTask(kTaskFlagTaskWork, 2, EventCockpit)) {
            // OkkavanAttachExtra destroys the task when it fails, so the pointer is stored only on
            // success.
            if (OkkavanAttachExtra(cockpit) != nullptr) {
                Okkavan.eventCockpit = cockpit;
                KeepTaskPointer(&Okkavan.eventCockpit);
            }
        }
        w->subMode = kOkkavanEventPlay;
        return;
    }
    if (OkkavanMotionStep(e) != 0) {
        Okkavan.signals |= kSignalOpen;
        w->mode = kOkkavanEventIdle;
    }
}

void EventCloseFront(Task* task, OkkavanExtraWork* e) {
    TaskWork* w = task->work;
    MOTION* front = GetOkkavanArt()->motions[OkkavanMotionFrontOpen];
    switch (w->subMode) {
    case kOkkavanCloseStart:
        // After an opening the motion is already set and its frame is kept. Otherwise the front
        // jumps to its open pose, for example frame 39 of 40, so that shutting has something to
        // play back.
        if (e->motion != front) {
            e->motion = front;
            e->frame = static_cast<float>(front->frameCount) - 1.0f;
        }
        e->shapeMotion = nullptr;
        Okkavan.signals |= kSignalGoIn;
        w->subMode = kOkkavanCloseAwaitPilot;
        break;
    case kOkkavanCloseAwaitPilot:
        if (Take(kSignalIn)) w->subMode = kOkkavanCloseShut;
        break;
    default:
        // Runs backwards one whole frame a turn without using e->speed; from frame 39 that takes
        // 39 turns.
        e->frame -= 1.0f;
        if (e->frame <= 0.0f) {
            e->frame = 0.0f;
            Okkavan.signals |= kSignalClosed;
            w->mode = kOkkavanEventIdle;
        }
        break;
    }
}

void EventFly(Task* task, OkkavanExtraWork* e) {
    TaskWork* w = task->work;
    // Unlike the opening, set-up carries straight on into the first step of the flight.
    if (w->subMode == kOkkavanEventSetUp) {
        VECTOR points[5];
        for (int32_t i = 0; i < 5; ++i)
            points[i] =
                VECTOR{w->position.x + kFlyIn[i].x, w->position.y + kFlyIn[i].y, w->position.z + kFlyIn[i].z};
        OkkavanPathSet(&g_flyIn, points, 5);
        e->t = 0.0f;
        e->motion = nullptr;
        e->shapeMotion = nullptr;
        w->subMode = kOkkavanEventPlay;
    }
    e->t += kFlyInStep;
    const VECTOR before = w->position;
    OkkavanPathEval(&g_flyIn.path, e->t, &w->position);
    // The velocity is the distance really moved this turn, so the heading follows the curve and
    // not the control points.
    e->velocity = VECTOR{w->position.x - before.x, w->position.y - before.y, w->position.z - before.z};
    OkkavanFollowVelocity(w, e->velocity, kFlyInTurn);
    if (e->t >= 1.0f) w->mode = kOkkavanEventIdle;
}

void EventBossExec(Task* task) {
    OkkavanExtraWork* e = OkkavanExtra(task);
    if (e == nullptr) return;
    TaskWork* w = task->work;
    // A changed mode restarts its steps at sub-mode 0, which is also kOkkavanCloseStart. Repeating
    // a request while that mode is still running therefore does not restart it.
    if (w->mode != Okkavan.eventMode) {
        Okkavan.eventMode = w->mode;
        w->subMode = kOkkavanEventSetUp;
    }
    switch (w->mode) {
    case kOkkavanEventInit:
        w->subMode = kOkkavanEventSetUp;
        e->motion = nullptr;
        e->shapeMotion = nullptr;
        e->flags = 0;
        task->destructor = nullptr;
        w->position = Okkavan.eventStart;
        w->angle = ANGLE3{0, Okkavan.startHeading, 0};
        w->mode = kOkkavanEventIdle;
        break;
    case kOkkavanEventOpen:
        EventOpenFront(task, e);
        break;
    case kOkkavanEventClose:
        EventCloseFront(task, e);
        break;
    case kOkkavanEventFlyIn:
        EventFly(task, e);
        break;
    default:
        break;
    }
    // Stored after the mode has moved or posed the machine, so the cockpit reads this turn's
    // matrices.
    OkkavanStoreBossNodes(w);
    EventBossDisplay(task);
}

// Okkavan.boss also holds the battle's boss, whose modes mean something else; the exec check keeps
// cutscene requests away from it.
void SetEventMode(uint8_t mode) {
    if (Okkavan.boss != nullptr && Okkavan.boss->work != nullptr && Okkavan.boss->exec == EventBossExec)
        Okkavan.boss->work->mode = mode;
}

} // namespace

void OkkavanEventBossCreate(float x, float y, float z, int32_t heading) {
    Okkavan.eventStart = VECTOR{x, y, z};
    OkkavanCreateDiscsAndTail();
    Task* machine = CreateTask(kTaskFlagTaskWork, 1, EventBossExec);
    // Null when either the task or its extra record could not be made; the requests then do
    // nothing.
    Okkavan.boss = machine != nullptr && OkkavanAttachExtra(machine) != nullptr ? machine : nullptr;
    KeepTaskPointer(&Okkavan.boss);
    Okkavan.startHeading = heading;
    // Clears bits left by an earlier scene, which a new cockpit would otherwise act on at once.
    Okkavan.signals = 0;
    Okkavan.eventCockpit = nullptr;
    Okkavan.eventMode = 0;
}

void OkkavanEventRequestOpen() {
    SetEventMode(kOkkavanEventOpen);
}

void OkkavanEventRequestClose() {
    SetEventMode(kOkkavanEventClose);
}

void OkkavanEventRequestFlyIn() {
    SetEventMode(kOkkavanEventFlyIn);
}

// Taken only while the pilot stands still; until then it stays pending.
void OkkavanEventSignal1() {
    Okkavan.signals |= kSignalLoop;
}

// Taken only while the pilot is gesturing.
void OkkavanEventSignal2() {
    Okkavan.signals |= kSignalStop;
}

// Can be called at any stage of the scene, since each pointer is tested for null first.
void OkkavanEventRemove() {
    for (Task*& d : Okkavan.discs)
        if (d != nullptr) DestroyTask(d);
    for (int32_t k = kOkkavanTailSegments - 1; k >= 0; --k)
        if (Okkavan.tail[k] != nullptr) DestroyTask(Okkavan.tail[k]);
    if (Okkavan.boss != nullptr) DestroyTask(Okkavan.boss);
    Okkavan.boss = nullptr;
    if (Okkavan.eventCockpit != nullptr) {
        DestroyTask(Okkavan.eventCockpit);
        Okkavan.eventCockpit = nullptr;
    }
}
