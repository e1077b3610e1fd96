/*
 * Holds the per-frame execs of the hall's props: two still models, a ball that can be carried, a
 * pickup and two robots. The moving ones set themselves up on their first run, then step a mode
 * kept in the task work and call their own display routine, which is also stored as the task's
 * display. Models and motions are looked up at each use and skipped when absent. The patrol robot
 * keeps its walk in the motion work, while the cleaning robot drives round a closed path described
 * by a heap record in user0. Pickup and robots register their collision at the end of the run.
 */
#include "fields/fortress/fiprops.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/objphysics.h"
#include "event/event.h"
#include "fields/fieldshape.h"
#include "fields/fortress/fidata.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/effects.h"
#include "objects/puffs.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/footprints.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kCollisionKind = 4;

constexpr int32_t kContainerObject = 20, kDuctAction = 8;
constexpr VECTOR kDuctPoint{-187.0f, 120.0f, -160.0f};

// Ball.
constexpr int32_t kBallFlag = 81, kBallObject = 22, kBallTexList = 3, kBallPhysics = 4;
constexpr uint16_t kBallHeld = 0x1000, kBallMoves = 0x2;
constexpr uint16_t kPlayerAutomatic = 0x4000;
// Frames a ball may lie after having been carried; each release starts the count again.
constexpr int16_t kBallLife = 1800;
constexpr int32_t kCarryBall = 11;

// Booster.
constexpr int32_t kBoosterSpin = 512;

// Patrol robot.
constexpr int32_t kRoboHeadObject = 39, kRoboAction = 10;
constexpr float kRoboFrameEnd = 13.99f;
// A negative angle in 16 bits: 0xF400 - 0x10000 = -0xC00, about -17 degrees.
constexpr int32_t kTilt = 0xF400;
// Must fit kTurnFrames: 8 x 4096 = 0x8000, exactly half a turn.
constexpr int32_t kTurnStep = 4096;
// The tests differ: pause and look use "greater than" and last 8 and 57 frames, turn and rest use
// "at least" and last 8 and 5.
constexpr int16_t kPauseFrames = 7, kTurnFrames = 8, kRestFrames = 5, kLookFrames = 56;

// Cleaning robot.
constexpr int32_t kOsoujiAction = 9;
// The corner factor is about pi / 2, the length of a quarter circle of radius 1.
constexpr float kDriveStep = 0.4f, kWorkStep = 0.6f, kMinCorner = 16.0f, kCornerFactor = 1.57f;
constexpr int16_t kDriveFrames = 30, kWorkRounds = 3;

const CollisionShape kBallShapes[2] = {
    FieldShape(ShapeCylinder, {0.0f, 2.0f, 0.0f}, 5.5f, 4.0f, 0.0f, 0x70, 0, 0x2400),
    FieldShape(ShapeCylinder, {0.0f, 2.0f, 0.0f}, 2.0f, 4.0f, 0.0f, 0x77, 0, 0x2000)};
const CollisionShape kBoosterShape =
    FieldShape(ShapeSphere, {0.0f, 5.0f, 0.0f}, 0.0f, 5.0f, 0.0f, 0x20, 0xE0, 0);
const CollisionShape kRoboShape = FieldShape(ShapeSphere, {0.0f, 5.0f, 0.0f}, 5.0f, 0.0f, 0.0f, 0x77, 0, 0);
const CollisionShape kOsoujiShapes[2] = {
    FieldShape(ShapeSphere, {0.0f, 12.0f, 0.0f}, 8.0f, 0.0f, 0.0f, 0x77, 0, 0),
    FieldShape(ShapeCapsule, {4.0f, 6.0f, 12.0f}, 4.0f, 6.0f, 0.0f, 0x77, 0, 0, {0x4000, 0, 0})};

// The patrol robot's head turns: 8 x +512, 16 x 0, 16 x -512, 16 x 0, then +4096.
int32_t HeadStep(int32_t k) {
    // The angle climbs to 8 x 512 = 4096 (22.5 degrees), swings to 4096 - 16 x 512 = -4096 and is
    // brought back to 0 by the single last step, k = 56. A change to any step must keep the sum at
    // 0 and agree with kLookFrames.
    if (k < 8) return 512;
    if (k < 24) return 0;
    if (k < 40) return -512;
    if (k < 56) return 0;
    return 4096;
}

float Random() {
    // Gives 0 up to but not including 1, provided the generator stays below 32768.
    return static_cast<float>(host::rand()) / 32768.0f;
}

void DrawTurned(const TaskWork* w) {
    // The Z, X, Y order matches the matrix that ObjectWRobo builds for its step vector, so the
    // robot faces the way it walks.
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
}

// Ball work: mode; subMode 1 while never carried; userWord the idle counter.
void BallDisplay(Task* task) {
    // The ball is left undrawn while player 1 has no running task.
    if (DrawsSkipped() || PlayerTasks[0] == nullptr || PlayerTasks[0]->exec == nullptr) return;
    const TaskWork* w = task->work;
    OBJECT* ball = FIObject(kBallObject);
    if (ball == nullptr) return;
    SetTexList(FITexList(kBallTexList));
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(ball, 1.0f);
    hxPopMatrix1();
}

// Booster work: userWord the spin.
void BoosterDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const OBJECT* sphere = GetCommonModel(CommonModel::kSphere);
    // Blue follows the sine's absolute value, so the colour swings between red and magenta. At 512
    // a frame a turn takes 128 frames and a colour pulse 64.
    SetMaterialARGB(1.0f, 1.0f, 0.0f, std::fabs(hxSin(w->userWord)));
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->userWord);
    hxScale(nullptr, 1.0f, 2.0f, 1.0f);
    DrawObjectClip(sphere, 2.0f);
    hxPopMatrix1();
    ResetMaterialColor();
}

// Patrol work: mode; userWord the counter; user0 the frame; user1 the travelled distance; motion work:
// speed the step vector, words 0 the head angle, 1 the tilt, 2 the range, 3 the speed.
void RoboDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const MotionWork* m = task->motionWork;
    SetLevelTexList();
    hxPushCurrentMatrix();
    DrawTurned(w);
    if (w->mode == FIRoboLooking) {
        if (OBJECT* head = FIObject(kRoboHeadObject)) {
            // The head model is a shared object, not a copy, so its flags and angle are saved and
            // put back after the draw. The no-rotate flag has to be off for the angle to have
            // effect.
            const uint32_t flags = head->flags;
            const int32_t angle = head->ang.y;
            head->flags &= ~kObjNoRotate;
            head->ang.y = m != nullptr ? m->words[0].i : 0;
            DrawObjectClip(head, 1.0f);
            head->flags = flags;
            head->ang.y = angle;
        }
    } else if (ACTION* a = FIAction(kRoboAction)) {
        // The turn is drawn on the motion's first frame, leaning by the tilt in the robot's own
        // frame because this rotation comes after the placement.
        if (w->mode == FIRoboTurning) {
            if (m != nullptr) hxRotateZ(nullptr, m->words[1].i);
            DrawAction(a, 0.0f);
        } else {
            DrawAction(a, w->user0.f);
        }
    }
    hxPopMatrix1();
}

// Cleaning robot: the path record.
struct OsoujiPath {
    // The path is a rectangle with rounded corners. x and z are the point where segment 0 begins,
    // and heading is the direction driven there.
    float x, z;
    float width, length, radius;
    int32_t heading;
};

OsoujiPath* PathOf(const Task* task) {
    return static_cast<OsoujiPath*>(task->work->user0.p);
}

float CornerLength(const OsoujiPath& p) {
    // A radius of 20 gives 31.4, but 10 would give 15.7 and is raised to 16. The minimum keeps
    // tight corners from being turned in a few frames, lets radius 0 turn on the spot, and keeps
    // PathPoint's divisions by this length away from zero.
    return std::max(kMinCorner, kCornerFactor * p.radius);
}

float SegmentLength(const OsoujiPath& p, int32_t s) {
    // Odd segments are the corners; of the even ones 0 and 4 run the length, 2 and 6 the width.
    if ((s & 1) != 0) return CornerLength(p);
    return s == 0 || s == 4 ? p.length : p.width;
}

// Position and heading offset for distance d in segment s (l across, h along the path).
void PathPoint(const OsoujiPath& p, int32_t s, float d, float* l, float* h, int32_t* a) {
    // Each segment starts where the one before ends. Segment 1 begins at l = 0, h = L and ends a
    // quarter turn later at l = -r, h = L + r, which is segment 2 at d = 0. The corners trace a
    // circle of radius r while a grows by 0x4000, so a change to one case must keep both its
    // joins.
    const float e = CornerLength(p), r = p.radius, L = p.length, W = p.width;
    switch (s) {
    case 0:
        *a = 0;
        *l = 0.0f;
        *h = d;
        break;
    case 1:
        *a = static_cast<int32_t>(0x4000 * d / e);
        *l = (hxCos(*a) - 1.0f) * r;
        *h = r * hxSin(*a) + L;
        break;
    case 2:
        *a = 0x4000;
        *l = -d - r;
        *h = r + L;
        break;
    case 3:
        *a = static_cast<int32_t>((d / e + 1.0f) * 0x4000);
        *l = (hxCos(*a) - 1.0f) * r - W;
        *h = r * hxSin(*a) + L;
        break;
    case 4:
        *a = 0x8000;
        *l = -W - 2.0f * r;
        *h = L - d;
        break;
    case 5:
        *a = static_cast<int32_t>((d / e + 2.0f) * 0x4000);
        *l = (hxCos(*a) - 1.0f) * r - W;
        *h = r * hxSin(*a);
        break;
    case 6:
        *a = 0xC000;
        *l = d - (r + W);
        *h = -r;
        break;
    default:
        *a = static_cast<int32_t>((d / e + 3.0f) * 0x4000);
        *l = std::trunc((hxCos(*a) - 1.0f) * r);
        *h = r * hxSin(*a);
        break;
    }
}

void PlaceOnPath(TaskWork* w, const OsoujiPath& p, int32_t s, float d) {
    float l = 0.0f, h = 0.0f;
    int32_t a = 0;
    PathPoint(p, s, d, &l, &h, &a);
    const float c = hxCos(p.heading), sn = hxSin(p.heading);
    // Turns the path's own axes into the world: h runs along the heading, l at right angles to it.
    // Only x and z are written, so the robot keeps its placed height.
    w->position.x = p.x + l * c + h * sn;
    w->position.z = p.z + h * c - l * sn;
    // The offset is subtracted because the path bends towards negative l. With heading 0, segment
    // 2 gives -0x4000, which the mask turns into 0xC000.
    w->angle.y = (p.heading - a) & 0xFFFF;
}

float OsoujiFrames() {
    const ACTION* a = FIAction(kOsoujiAction);
    // The fallback of 1 makes the working mode's limit 0, so without a motion each frame counts as
    // a full round and the robot does not get stuck.
    return a != nullptr && a->motion != nullptr ? static_cast<float>(a->motion->frameCount) : 1.0f;
}

constexpr uint8_t kFIOsoujiFirstSegment = 0;
// Osouji work: mode; subMode the segment; userWord the counter; user1 the frame; scale.z the distance in
// the segment (its placement parameters copied into the path record first); user0 the path record.
void OsoujiDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    ACTION* a = FIAction(kOsoujiAction);
    if (a == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawAction(a, w->user1.f);
    hxPopMatrix1();
}

void Dust(const TaskWork* w) {
    const float r1 = Random(), r2 = Random();
    // Splits the sweep at half the motion. The frame is 0 while driving, so the first half's
    // values hold there.
    const bool late = w->user1.f > OsoujiFrames() * 0.5f;
    // Despite the names, side lies along the direction the robot faces and forward across it. The
    // puff starts 16 to 18 ahead in the first half and 18 to 20 in the second, and 0 to 8 across.
    const float side = 18.0f + (2.0f * r1 - 1.0f) + (late ? 1.0f : -1.0f);
    const float forward = 4.0f + 4.0f * (2.0f * r2 - 1.0f);
    const float c = hxCos(w->angle.y), s = hxSin(w->angle.y);
    const VECTOR at{w->position.x + forward * c + side * s, w->position.y,
                    w->position.z + side * c - forward * s};
    // The puff moves with the robot's facing in the first half and against it in the second.
    const float v = late ? -0.8f : 0.8f;
    const VECTOR velocity{v * s, 0.0f, v * c};
    CreatePuff(&at, &velocity, 0.1f);
}

} // namespace

void ObjectContainer(Task* task) {
    if (CheckRangeOut(task) != 0 || DrawsSkipped()) return;
    OBJECT* container = FIObject(kContainerObject);
    if (container == nullptr) return;
    const TaskWork* w = task->work;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    DrawObject(container);
    hxPopMatrix1();
}

void ObjectHallDuct(Task* task) {
    if (CheckRangeOut(task) != 0 || DrawsSkipped()) return;
    ACTION* duct = FIAction(kDuctAction);
    if (duct == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    // The position is fixed here; only the yaw comes from the placement.
    hxTranslate(nullptr, kDuctPoint.x, kDuctPoint.y, kDuctPoint.z);
    if (task->work->angle.y != 0) hxRotateY(nullptr, task->work->angle.y);
    DrawAction(duct, 0.0f);
    hxPopMatrix1();
}

void ObjectKurotama(Task* task) {
    // Once the flag is set the exec does nothing more, neither physics nor drawing.
    if (GetEventFlag(kBallFlag) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case FIBallSetup:
        CreateCollision(task, kBallShapes, 2, kCollisionKind);
        if (task->motionWork != nullptr) InitMoveObject(w, task->motionWork, kBallPhysics);
        w->flags |= kBallMoves;
        task->display = BallDisplay;
        w->mode = FIBallLying;
        w->subMode = kFIBallNeverCarried;
        break;
    case FIBallLying: {
        UpdateObjectPhysics(task);
        // The held bit is only read here. Picking up and putting down are noticed as changes of
        // it, checked after the physics update.
        if ((w->flags & kBallHeld) != 0) {
            SetPlayerCarryType(0, kCarryBall);
            w->mode = FIBallCarried;
            w->subMode = kFIBallWasCarried;
            break;
        }
        const TaskWork* p = PlayerTaskWorks[0];
        // The player's automatic flag removes the ball too, but not while an event is playing.
        const bool automatic = p != nullptr && (p->flags & kPlayerAutomatic) != 0 && EV_IsPlaying() == 0;
        // The count goes up only for a ball that has been carried, so one never touched does not
        // time out. With a life of 1800 the 1801st lying frame deletes it, and the return keeps
        // the deleted object from being drawn.
        if ((w->subMode == kFIBallWasCarried && ++w->userWord > kBallLife) || automatic) {
            DeleteSetObject(task);
            return;
        }
        break;
    }
    case FIBallCarried:
        // The ball takes the negated yaw of player 1 while carried.
        if (const TaskWork* p = PlayerTaskWorks[0]) w->angle.y = -p->angle.y;
        UpdateObjectPhysics(task);
        if ((w->flags & kBallHeld) != 0) {
            SetObjectStatusKeep(task);
        } else {
            // Undoes the keep mark set while carried; a ball without a set entry has nothing to
            // clear.
            if (task->setStatus != nullptr)
                task->setStatus->flags = static_cast<int16_t>(task->setStatus->flags & ~kSetStatusKeep);
            // Pairs with the carry type set at pick-up; without it player 1 would still count as
            // carrying the ball.
            SetPlayerCarryType(0, 0);
            w->mode = FIBallLying;
            w->userWord = 0;
        }
        break;
    default:
        break;
    }
    BallDisplay(task);
}

void ObjectBooster(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    // Also the end of a pickup: the touch further down only sets the flag, and the next run
    // deletes the object here.
    if (GetCurrentCharacter() != kCharacterQ408 || GetEventFlag(kFIFlagBooster) != 0) {
        DeleteSetObject(task);
        return;
    }
    TaskWork* w = task->work;
    if (w->mode == kFIBoosterSetUp) {
        CreateCollision(task, &kBoosterShape, 1, kCollisionKind);
        task->display = BoosterDisplay;
        w->mode = kFIBoosterStanding;
    }
    // The cast lets the sum wrap at 16 bits, which for an angle is simply the next turn.
    w->userWord = static_cast<int16_t>(w->userWord + kBoosterSpin);
    // Reads the result of an earlier registration, since this run's own comes last.
    if (w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0) SetEventFlag(kFIFlagBooster);
    BoosterDisplay(task);
    RegisterCollision(w);
}

void ObjectWRobo(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (m == nullptr) {
        DeleteSetObject(task);
        return;
    }
    // The display pointer marks whether the set-up has been done, not the mode.
    if (task->display == nullptr) {
        CreateCollision(task, &kRoboShape, 1, kCollisionKind);
        w->user0.f = 0.0f;
        w->user1.f = 0.0f;
        w->mode = FIRoboWalking;
        w->userWord = 0;
        m->words[1].i = kTilt;
        // The placement's scale holds settings instead of a size: x the range, y the speed, z the
        // motion step per frame.
        m->words[2].f = w->scale.x;
        m->words[3].f = w->scale.y;
        MATRIX t;
        hxUnitMatrix(&t);
        if (w->angle.z != 0) hxRotateZ(&t, w->angle.z);
        if (w->angle.x != 0) hxRotateX(&t, w->angle.x);
        if (w->angle.y != 0) hxRotateY(&t, w->angle.y);
        // The speed points along the robot's own z axis and is turned once into a world vector, so
        // walking needs only additions.
        const VECTOR step{0.0f, 0.0f, w->scale.y};
        hxTransformVector(&t, &step, &m->speed);
        task->display = RoboDisplay;
    }
    // Out of range or during an event the walk stands still and no collision is registered.
    if (CheckRangeOut(task) != 0 || EV_IsPlaying() != 0) return;
    switch (w->mode) {
    case FIRoboWalking:
        // The distance is tested before the step, so the walk may overshoot: range 10 at speed 3
        // takes 4 steps and covers 12. The way back takes the same 4 steps and ends at the start.
        // The speed must be above 0 for the walk to end.
        if (w->user1.f < m->words[2].f) {
            w->position.x += m->speed.x;
            w->position.y += m->speed.y;
            w->position.z += m->speed.z;
            w->user0.f += w->scale.z;
            if (w->user0.f >= kRoboFrameEnd) w->user0.f = 0.0f;
            w->user1.f += m->words[3].f;
        } else {
            w->user1.f = 0.0f;
            w->userWord = 0;
            w->mode = FIRoboPausing;
        }
        break;
    case FIRoboPausing:
        if (++w->userWord > kPauseFrames) {
            w->userWord = 0;
            // The head angle has to start at 0, because HeadStep supplies only differences.
            m->words[0].i = 0;
            w->mode = FIRoboLooking;
        }
        break;
    case FIRoboLooking:
        m->words[0].i += HeadStep(w->userWord);
        if (++w->userWord > kLookFrames) {
            w->userWord = 0;
            w->mode = FIRoboTurning;
        }
        break;
    case FIRoboTurning:
        w->angle.y = (w->angle.y + kTurnStep) & 0xFFFF;
        if (++w->userWord >= kTurnFrames) {
            w->userWord = 0;
            // Belongs with the half turn just finished: reversing one without the other would make
            // the robot walk backwards.
            m->speed = {-m->speed.x, -m->speed.y, -m->speed.z};
            w->mode = FIRoboResting;
        }
        break;
    case FIRoboResting:
        if (++w->userWord >= kRestFrames) {
            w->userWord = 0;
            w->mode = FIRoboWalking;
        }
        break;
    default:
        break;
    }
    RegisterCollision(w);
    RoboDisplay(task);
}

void ObjectOsouji(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == FIOsoujiSetUp) {
        auto* p = static_cast<OsoujiPath*>(GameCalloc(1, sizeof(OsoujiPath)));
        if (p == nullptr) {
            DeleteSetObject(task);
            return;
        }
        *p = OsoujiPath{w->position.x,
                        w->position.z,
                        std::max(0.0f, w->scale.x),
                        std::max(0.0f, w->scale.z),
                        std::max(0.0f, w->scale.y),
                        w->angle.y};
        // From here on the path is read from the record only; scale.z can then be reset to serve
        // as the distance driven.
        w->user0.p = p;
        w->user1.f = 0.0f;
        w->scale.z = 0.0f;
        w->subMode = kFIOsoujiFirstSegment;
        w->mode = FIOsoujiDriving;
        w->userWord = kDriveFrames;
        CreateCollision(task, kOsoujiShapes, 2, kCollisionKind);
        task->display = OsoujiDisplay;
        task->destructor = FreeMainWorkBlock;
    }
    // An event stops the robot completely: no movement, no dust and no collision until it ends.
    if (EV_IsPlaying() != 0) return;
    if (CheckRangeOut(task) != 0) return;
    // Drawn before the step, so the picture shows the place reached on the previous run.
    OsoujiDisplay(task);
    const OsoujiPath& p = *PathOf(task);
    switch (w->mode) {
    case FIOsoujiDriving:
        w->scale.z += kDriveStep;
        // The remainder carries over, so the pace stays even across joins: at 99.8 in a segment of
        // 100, a step of 0.4 leaves 0.2 in the next. The mask leads from segment 7 back to 0.
        while (w->scale.z >= SegmentLength(p, w->subMode) && SegmentLength(p, w->subMode) > 0.0f) {
            w->scale.z -= SegmentLength(p, w->subMode);
            w->subMode = static_cast<uint8_t>((w->subMode + 1) & 7);
        }
        PlaceOnPath(w, p, w->subMode, w->scale.z);
        // Testing for 1 before the decrement gives exactly 30 driving frames, 30 x 0.4 = 12 units,
        // between two working spells.
        if (w->userWord-- == 1) {
            w->mode = FIOsoujiWorking;
            w->userWord = kWorkRounds;
        }
        break;
    case FIOsoujiWorking:
        w->user1.f += kWorkStep;
        // The round ends once the frame passes the motion's last one; after three rounds the robot
        // drives on with the frame back at 0.
        if (w->user1.f > OsoujiFrames() - 1.0f) {
            w->user1.f = 0.0f;
            if (w->userWord-- == 1) {
                w->mode = FIOsoujiDriving;
                w->userWord = kDriveFrames;
            }
        }
        break;
    default:
        break;
    }
    Dust(w);
    RegisterCollision(w);
}

int32_t FIOsoujiSegment(const Task* task) {
    return task->work->subMode;
}

float FIOsoujiCornerLength(const Task* task) {
    const OsoujiPath* p = PathOf(task);
    // Before the set-up there is no path record, and 0 is returned.
    return p != nullptr ? CornerLength(*p) : 0.0f;
}
