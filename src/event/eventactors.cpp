// The scripted prop actors: the series robots, the pursuing robot, the car, the static prop and the
// motion-row actor, with their common step, and the collision and kill utilities.
#include "event/eventactors.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/kipoeventart.h"
#include "content/modules.h"
#include "content/q408eventart.h"
#include "event/eventactorbase.h"
#include "event/evententity.h"
#include "fenwold/debugtext.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "lib3d/action.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/shapemotion.h"
#include "lib3d/trig.h"
#include "player/charext.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "task.h"
#include "taskhandle.h"
#include "taskmode.h"

namespace {

// Builds scripted entities as tasks: each create routine makes the task and leaves the actor's
// state in its work's value and user words. The exec routine advances that state for the frame and
// then draws, while the display routine draws without advancing anything. Most actors go through
// the common step, which moves them along a queued path before standing them on the ground. The
// pursuing robot and the motion-row actor are also remembered in file-level handles, which lets
// setters and getters reach them without a task pointer. Models and materials are shared data, so
// drawing code puts back what it changes for its own draw.
constexpr int32_t kActorLevel = 3;
constexpr int32_t kRowActorLevel = 5;
// Handed to StandOnGround as the stand height, so the car's position settles 3 units below the
// ground it finds.
constexpr float kCarSink = -3.0f;
constexpr uint32_t kRobotControlFlags = 16;
constexpr uint32_t kPursuerControlFlags = 32;
constexpr int32_t kLitSet = 2;
constexpr uint8_t kCollisionOff = 0x30;
constexpr uint8_t kCollisionPushOff = 0x10;

// Applies Z, then X, then Y to the current matrix. Rotations do not commute, so another order
// would give another pose whenever two or more angles are set. A zero angle would change nothing
// and is skipped.
void Turn(const TaskWork* w) {
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
}

// Translates before turning, so the entity turns about its own position and not about the world
// origin. It changes the current matrix, so callers push before it and pop afterwards.
void Place(const TaskWork* w) {
    hxTranslateV(nullptr, &w->position);
    Turn(w);
}

// An actor task with its extension; its display routine draws what its exec draws.
Task* CreateActor(int32_t level, TaskFunc exec, TaskFunc display) {
    Task* task = CreateActorTask(level, exec);
    if (task != nullptr) task->display = display;
    return task;
}

// The common step: the scripted move (when asked), the ground probe and the shadow.
void CommonStep(TaskWork* w, bool scriptedMove, float groundOffset) {
    CharExtWork* ext = w->extension;
    if (ext == nullptr) return;
    // The scripted move runs before the ground step, so the probe starts from the position this
    // frame's move leaves behind.
    if (scriptedMove && ext->pathQueue != nullptr) UpdateScriptedMove(w);
    StandOnGround(w, ext, kNoLift, groundOffset);
}

// Series robots -------------------------------------------------------------------------------------------

constexpr int32_t kRobotPartNode = 54;
constexpr int32_t kBobStep = 1024;
// The two offsets go with the two sources of the part's matrix: the first with a node matrix from
// a scripted action, the second with one from the model at rest. They are applied after that
// matrix, so they are measured along the node's own axes.
constexpr VECTOR kPartOnAction = {5.0f, 2.5f, 0.0f};
constexpr VECTOR kPartAtRest = {5.5f, 5.0f, 0.0f};
// Indexed by RobotIndex, so the order must match the numbers the create routines pass: 0 is Q411
// and 3 is Q407. DrawRobot sets these lists on its rest-pose path.
const char* const kRobotLists[4] = {"EV_Q411_BODY", "EV_Q410_BODY", "EV_Q409_BODY", "EV_Q407_BODY"};

// Robot D's record (its work's user0): the bob, the part's matrix and where it came from.
struct RobotPart {
    int32_t bobAngle;
    float bob;
    MATRIX node;
    int32_t fromRest; // -1 not drawn yet
};

// The mask keeps the result within 0-3 whatever the word holds (7 gives 3), so it can index
// kRobotLists without a further check.
int32_t RobotIndex(const TaskWork* w) {
    return static_cast<int32_t>(w->value & 3);
}

OBJECT* RobotModel(int32_t i) {
    return GetSeriesRobotModel(i);
}

// part.node is relative to the robot, so the robot's own placement goes on the matrix first and
// the node after it. DrawRobot must have filled part.node before this call. The bob is added to
// the y offset and so follows the node's y axis, not the world's.
void DrawRobotPart(const TaskWork* w, const RobotPart& part, const VECTOR& offset) {
    SetupLighting(kLitSet);
    if (TEXLIST* list = GetLinkedTexList("EV_Q407_FUN")) SetTexList(list);
    hxPushMatrix(nullptr);
    Place(w);
    hxMultiplyMatrix(nullptr, &part.node);
    hxTranslate(nullptr, offset.x, offset.y + part.bob, offset.z);
    DrawObjectClip(GetQ407JetModel(), 1.0f);
    hxPopMatrix1();
    SetupLighting(0);
}

// Draws the head of the action queue when there is one, otherwise the model in its rest pose. On
// both paths robot D's part is drawn after the body, from a node matrix worked out for that same
// pose.
void DrawRobot(TaskWork* w) {
    const int32_t i = RobotIndex(w);
    // Only index 3 is given a record in CreateRobot, so a null part stands for the robots that
    // carry nothing.
    auto* part = i == 3 ? static_cast<RobotPart*>(w->user0.p) : nullptr;
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags(kRobotControlFlags);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    const ScriptActionNode* action = w->extension != nullptr ? w->extension->actionQueue : nullptr;
    if (action != nullptr) {
        // Action and frame are copied before DrawCharScriptedAction, so the part is posed from the
        // values held before that call, whatever it does to the queue.
        const ACTION pose = action->action;
        const float frame = w->extension->actionFrame;
        hxPushMatrix(nullptr);
        Place(w);
        DrawCharScriptedAction(w);
        hxPopMatrix1();
        if (part != nullptr) {
            // Starting from a unit matrix keeps node relative to the robot. DrawRobotPart applies
            // position and angles itself, and including them here would apply them twice.
            MATRIX unit;
            hxUnitMatrix(&unit);
            CalcMotionMatrices(&unit, &pose, frame, kRobotPartNode, &part->node);
            part->fromRest = 0;
            DrawRobotPart(w, *part, kPartOnAction);
        }
    } else {
        hxPushMatrix(nullptr);
        Place(w);
        if (TEXLIST* list = GetLinkedTexList(kRobotLists[i])) SetTexList(list);
        SetupLighting(kLitSet);
        if (part != nullptr)
            DrawObjectClip(RobotModel(i), 1.0f);
        else
            DrawObject(RobotModel(i));
        SetupLighting(0);
        hxPopMatrix1();
        if (part != nullptr) {
            MATRIX unit;
            hxUnitMatrix(&unit);
            // When the node is not found, part->node keeps the matrix it had before.
            if (const MATRIX* m = GetObjectNodeMatrix(&unit, RobotModel(i), kRobotPartNode)) part->node = *m;
            part->fromRest = 1;
            DrawRobotPart(w, *part, kPartAtRest);
        }
    }
    // Material colour and control flags are state shared with other drawing, so both are put back
    // before leaving.
    ResetMaterialColor();
    hxSetControlFlags(control);
}

void RobotDisplay(Task* task) {
    if (!DrawsSkipped()) DrawRobot(task->work);
}

// The bob moves here and not in RobotDisplay, so drawing again does not speed it up. The sine is
// taken before the angle advances: the first frame uses angle 0 and a bob of 0, the second uses
// 1024.
void RobotExec(Task* task) {
    TaskWork* w = task->work;
    CommonStep(w, true, 0.0f);
    if (auto* part = RobotIndex(w) == 3 ? static_cast<RobotPart*>(w->user0.p) : nullptr) {
        part->bob = hxSin(part->bobAngle);
        part->bobAngle += kBobStep;
    }
    RobotDisplay(task);
}

void RobotRelease(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

Task* CreateRobot(int32_t i) {
    Task* task = CreateActor(kActorLevel, RobotExec, RobotDisplay);
    if (task == nullptr) return nullptr;
    // The index travels in the work's value word. RobotExec, DrawRobot and
    // EV_SeriesRobotPartFromRest read it back through RobotIndex.
    task->work->value = static_cast<uint32_t>(i);
    if (i == 3) {
        auto* part = static_cast<RobotPart*>(GameCalloc(1, sizeof(RobotPart)));
        if (part == nullptr) {
            FreeTask(task);
            return nullptr;
        }
        // The record comes zeroed, and 0 would already mean "drawn from an action", so the
        // not-drawn state has to be set explicitly.
        part->fromRest = -1;
        task->work->user0.p = part;
        // Attached only to the robot that owns a record, and only once user0 holds it.
        task->destructor = RobotRelease;
    }
    return task;
}

// Pursuing robot ----------------------------------------------------------------------------------------

constexpr int32_t kPursuerNodes = 13; // nodes 0-12: the part rides on node 12
constexpr int32_t kPursuerPartNode = 12;
constexpr int32_t kPursuerVariant = 7620;

// A motion row: body, second and third action, the two motions of the shape-morphed part.
struct PursuerRow {
    ACTION body, second, third;
    MOTION* shapeA;
    MOTION* shapeB;
};

// Looks the data up on the first call and keeps it. The figure's pointer marks the row as filled,
// so while the figure is missing each call looks again. All three actions share one figure; their
// motions are variants 7620 to 7622, and the shape motions 7623 and 7624.
const PursuerRow& PursuerRowOf() {
    static PursuerRow row{};
    if (row.body.object == nullptr) {
        OBJECT* figure = GetLinkedFigure(kPursuerNodes, kPursuerVariant);
        row.body = ACTION{figure, GetLinkedMotion(kPursuerNodes, kPursuerVariant)};
        row.second = ACTION{figure, GetLinkedMotion(kPursuerNodes, kPursuerVariant + 1)};
        row.third = ACTION{figure, GetLinkedMotion(kPursuerNodes, kPursuerVariant + 2)};
        row.shapeA = GetLinkedMotion(1, kPursuerVariant + 3);
        row.shapeB = GetLinkedMotion(1, kPursuerVariant + 4);
    }
    return row;
}

TaskHandle g_pursuer;
TaskHandle g_rowActor;

// An action without a motion counts as 0 frames, which makes the last-frame limit in the exec
// routines -1, so a frame counter at 0 or above is reset on every run.
float FrameCount(const ACTION& a) {
    return a.motion != nullptr ? static_cast<float>(a.motion->frameCount) : 0.0f;
}

// One frame counter, user0, drives the three actions and the shape motion, which keeps body and
// part in step. The row is a local copy, because the draw calls are given the address of its
// actions.
void DrawPursuer(TaskWork* w) {
    PursuerRow row = PursuerRowOf();
    const float frame = w->user0.f;
    SetupLighting(kLitSet);
    if (TEXLIST* list = GetLinkedTexList("LIRRA_KLONKET")) SetTexList(list);
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags(kPursuerControlFlags);
    SetMaterialARGB(0.0f, 0.8f, 0.8f, 0.8f);
    hxPushMatrix(nullptr);
    Place(w);
    DrawActionEx(&row.body, frame, 0);
    DrawActionEx(&row.third, frame, 0);
    DrawActionEx(&row.second, frame, 0);
    MATRIX node;
    // The morphed part rides on node 12 as the second action poses it. It is drawn inside the same
    // push as the body, so the node matrix builds on the robot's placement.
    CalcMotionMatrices(nullptr, &row.second, frame, kPursuerPartNode, &node);
    hxMultiplyMatrix(nullptr, &node);
    DrawShapeMotion(GetLinkedObject(kPursuerVariant), row.shapeA, row.shapeB, frame);
    hxPopMatrix1();
    ResetMaterialColor();
    hxSetControlFlags(control);
    SetupLighting(0);
}

void PursuerDisplay(Task* task) {
    if (!DrawsSkipped()) DrawPursuer(task->work);
}

// user0 is the frame and user1 the speed added to it. The limit is tested before the speed is
// added: with 30 frames and speed 1, frame 29 is drawn, and the next run goes back to 0, adds 1
// and draws frame 1.
void PursuerExec(Task* task) {
    TaskWork* w = task->work;
    const float last = FrameCount(PursuerRowOf().body) - 1.0f;
    if (w->user0.f >= last) w->user0.f = 0.0f;
    w->user0.f += w->user1.f;
    // False means that this step does not run a queued path; the ground step still applies.
    CommonStep(w, false, 0.0f);
    PursuerDisplay(task);
}

void PursuerRelease(Task* task) {
    // The handle may already belong to a robot created later. Clearing it without the comparison
    // would cut that newer one off from its setter and getter.
    if (TaskFromHandle(g_pursuer) == task) g_pursuer = TaskHandle{};
}

// Car -------------------------------------------------------------------------------------------------------

constexpr int32_t kCarVariant = 7630;
constexpr int32_t kCarMaterial = 2;
constexpr uint32_t kCarTexture = 12;
constexpr uint32_t kCarCollisionKind = 4;

// Finds the one material whose texture the car swaps. Index 2 needs at least three materials, so a
// model with two gives null, and the callers then leave the texture alone.
MATERIAL* CarMaterial() {
    OBJECT* car = GetLinkedObject(kCarVariant);
    MODEL* model = car != nullptr ? car->model : nullptr;
    if (model == nullptr || model->materials == nullptr || model->materialCount <= kCarMaterial)
        return nullptr;
    return &model->materials[kCarMaterial];
}

// Writes back the texture number that EV_CreateGroundActor saved in user1. That word must
// therefore not be used for anything else while the car exists.
void CarPutBack(TaskWork* w) {
    if (MATERIAL* m = CarMaterial()) m->texture = w->user1.u;
}

// The material belongs to the shared model, so the car's texture is set just for the length of
// this draw.
void DrawCar(TaskWork* w) {
    MATERIAL* m = CarMaterial();
    if (m != nullptr) m->texture = kCarTexture;
    hxPushMatrix(nullptr);
    hxTranslateV(nullptr, &w->position);
    // Only the heading is applied; the x and z angles do not show in the drawn car.
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (TEXLIST* list = GetLinkedTexList("EV_CAR")) SetTexList(list);
    DrawObjectClip(GetLinkedObject(kCarVariant), 1.0f);
    hxPopMatrix1();
    CarPutBack(w);
}

void CarDisplay(Task* task) {
    if (!DrawsSkipped()) DrawCar(task->work);
}

void CarExec(Task* task) {
    TaskWork* w = task->work;
    CommonStep(w, true, kCarSink);
    CarDisplay(task);
    // Registration comes after the common step, so the sphere is entered at this frame's position.
    // The shape count is tested before shapes[0] is read.
    const CollisionInfo* c = w->collision;
    if (c != nullptr && c->shapeCount > 0 && c->shapes[0].a > 0.0f) RegisterCollision(w);
}

void CarRelease(Task* task) {
    CarPutBack(task->work);
}

// Static prop
// ------------------------------------------------------------------------------------------------

constexpr int32_t kStaticPropVariant = 7640;

// Serves as both exec and display, which works because it advances no state. The task is created
// without the actor base, so there is no common step: no path move and no ground probe.
void StaticPropExec(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetCommonTexList();
    hxPushMatrix(nullptr);
    Place(w);
    DrawObject(GetLinkedObject(kStaticPropVariant));
    hxPopMatrix1();
}

// Motion-row actor --------------------------------------------------------------------------------------

constexpr int32_t kRowCount = 4;
constexpr int32_t kRowNodes = kBiplaneNodes;
constexpr int32_t kRowPartNode = 12;
constexpr int32_t kRowVariant = 7650;
constexpr int32_t kRowFrames = 44;
constexpr float kRowStartSpeed = 0.5f;
// Indexed by the row that has just ended; the value is the row that follows. Rows 0, 2 and 3
// repeat themselves.
constexpr int32_t kRowNext[kRowCount] = {0, 2, 2, 3};

struct MotionRow {
    ACTION action;
    MOTION* shapeA;
    MOTION* shapeB;
    int32_t next;
};

// Fills a row on its first use. The linked motion is copied so that its frame count can be set
// without changing the shared one, and the copies are static because the row's action keeps a
// pointer to them. The index must be 0-3, which RowOf ensures for the callers here.
const MotionRow& MotionRowOf(int32_t i) {
    static MotionRow rows[kRowCount];
    static MOTION motions[kRowCount];
    MotionRow& row = rows[i];
    if (row.action.object == nullptr) {
        // Every row's action has 44 frames; the tree is the biplane, whose last node is the seat.
        motions[i] = *GetLinkedMotion(kRowNodes, kRowVariant + i);
        motions[i].frameCount = kRowFrames;
        // The variants run in three blocks of four: row 1 takes motion 7651 and shape motions 7655
        // and 7659.
        row =
            MotionRow{ACTION{GetBiplaneTree(), &motions[i]}, GetLinkedMotion(1, kRowVariant + kRowCount + i),
                      GetLinkedMotion(1, kRowVariant + 2 * kRowCount + i), kRowNext[i]};
    }
    return row;
}

// A row word outside the table falls back to row 0, so MotionRowOf is never indexed out of range.
int32_t RowOf(const TaskWork* w) {
    return w->userWord >= 0 && w->userWord < kRowCount ? w->userWord : 0;
}

void DrawRowActor(TaskWork* w) {
    MotionRow row = MotionRowOf(RowOf(w));
    SetupLighting(kLitSet);
    hxPushMatrix(nullptr);
    Place(w);
    if (TEXLIST* list = GetLinkedTexList("EV_ROWACTOR")) SetTexList(list);
    DrawActionPolySortedEx(&row.action, w->user0.f, 0, 0);
    MATRIX node;
    CalcMotionMatrices(nullptr, &row.action, w->user0.f, kRowPartNode, &node);
    hxMultiplyMatrix(nullptr, &node);
    // Body and part use different texture lists, so the second is set only after the body has been
    // drawn.
    if (TEXLIST* list = GetLinkedTexList("EV_ROWPART")) SetTexList(list);
    DrawShapeMotion(GetLinkedObject(kRowVariant), row.shapeA, row.shapeB, w->user0.f);
    hxPopMatrix1();
    SetupLighting(0);
}

void RowActorDisplay(Task* task) {
    if (!DrawsSkipped()) DrawRowActor(task->work);
}

void RowActorExec(Task* task) {
    TaskWork* w = task->work;
    // The first run in set-up mode writes the defaults over whatever the words hold, so a row or
    // speed given by EV_MotionRowActorSetRow lasts only when it is set after this run.
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        w->user1.f = kRowStartSpeed;
        w->user0.f = 0.0f;
        w->userWord = 0;
        w->scale = {0.0f, 0.0f, 0.0f};
        EV_SetGroundMode(task, 0);
    }
    w->user0.f += w->user1.f;
    const MotionRow& row = MotionRowOf(RowOf(w));
    // With 44 frames the limit is 43. At speed 0.5 the 86th step reaches 43.0, and that run
    // already draws frame 0 of the next row. The row reference was taken before userWord changes,
    // so next belongs to the row that ended.
    if (w->user0.f >= FrameCount(row.action) - 1.0f) {
        w->user0.f = 0.0f;
        w->userWord = static_cast<int16_t>(row.next);
    }
    // Does the path move itself instead of calling CommonStep, so this actor gets no ground probe
    // or shadow from its exec.
    if (w->extension != nullptr && w->extension->pathQueue != nullptr) UpdateScriptedMove(w);
    RowActorDisplay(task);
}

void RowActorRelease(Task* task) {
    if (TaskFromHandle(g_rowActor) == task) g_rowActor = TaskHandle{};
}

} // namespace

Task* EV_CreateSeriesRobotA() {
    return CreateRobot(0);
}
Task* EV_CreateSeriesRobotB() {
    return CreateRobot(1);
}
Task* EV_CreateSeriesRobotC() {
    return CreateRobot(2);
}
Task* EV_CreateQ411Actor() {
    return CreateRobot(0);
}
Task* EV_CreateQ410Actor() {
    return CreateRobot(1);
}
Task* EV_CreateQ409Actor() {
    return CreateRobot(2);
}
Task* EV_CreateQ407Actor() {
    return CreateRobot(3);
}
Task* EV_CreateSeriesRobotD() {
    return CreateRobot(3);
}

int32_t EV_SeriesRobotPartFromRest(const Task* robot) {
    // The exec comparison proves the task is a series robot before user0 is read as a record;
    // other actors here keep a float frame in that word.
    if (robot == nullptr || robot->exec != RobotExec || robot->work == nullptr ||
        RobotIndex(robot->work) != 3)
        return -1;
    const auto* part = static_cast<const RobotPart*>(robot->work->user0.p);
    return part != nullptr ? part->fromRest : -1;
}

Task* EV_CreatePursuerRobot() {
    Task* task = CreateActor(kActorLevel, PursuerExec, PursuerDisplay);
    if (task == nullptr) return nullptr;
    task->work->user1.f = 1.0f;
    task->destructor = PursuerRelease;
    g_pursuer = MakeTaskHandle(task);
    return task;
}

TaskWork* EV_PursuerRobotSetMotionSpeed(float speed) {
    Task* task = TaskFromHandle(g_pursuer);
    if (task == nullptr) return nullptr;
    task->work->user1.f = speed;
    return task->work;
}

Task* EV_GetPursuerRobot() {
    return TaskFromHandle(g_pursuer);
}

Task* EV_CreateGroundActor() {
    Task* task = CreateActor(kActorLevel, CarExec, CarDisplay);
    if (task == nullptr) return nullptr;
    CollisionShape sphere{};
    sphere.form = ShapeSphere;
    CreateCollision(task, &sphere, 1, kCarCollisionKind);
    // Read between draws, when the material carries its own number and not the car's, so a second
    // car saves the right value too.
    if (const MATERIAL* m = CarMaterial()) task->work->user1.u = m->texture;
    task->destructor = CarRelease;
    return task;
}

namespace {

// One pointer serves all sorted actors, which relies on CreateEventObjectTask giving every task
// the same exec.
TaskFunc g_genericActorExec = nullptr;

// The generic actor's frame with the head of its action queue drawn through the late (depth-sorted) list.
void SortedActorExec(Task* task) {
    CharExtWork* ext = task->work != nullptr ? task->work->extension : nullptr;
    // Set again on every run, because the head of the queue changes as actions finish and a new
    // head would not carry the flag.
    if (ext != nullptr && ext->actionQueue != nullptr) ext->actionQueue->flags |= ScriptActionLate;
    if (g_genericActorExec != nullptr) g_genericActorExec(task);
}

} // namespace

Task* EV_CreateSortedActor() {
    Task* task = CreateEventObjectTask();
    if (task == nullptr) return nullptr;
    // The generic exec must be saved before it is replaced. The other way round, SortedActorExec
    // would store itself and call itself without end.
    g_genericActorExec = task->exec;
    task->exec = SortedActorExec;
    return task;
}

Task* EV_CreateStaticProp() {
    Task* task = CreateTask(kTaskFlagTaskWork, kActorLevel, StaticPropExec);
    if (task != nullptr) task->display = StaticPropExec;
    return task;
}

Task* EV_CreateMotionRowActor() {
    Task* task = CreateActor(kRowActorLevel, RowActorExec, RowActorDisplay);
    if (task == nullptr) return nullptr;
    task->destructor = RowActorRelease;
    g_rowActor = MakeTaskHandle(task);
    return task;
}

void EV_MotionRowActorSetRow(int32_t row, float speed) {
    Task* task = TaskFromHandle(g_rowActor);
    if (task == nullptr) return;
    if (row < 0 || row >= kRowCount) {
        DebugPrintf("EV_MotionRowActorSetRow: row %d outside 0-3\n", row);
        return;
    }
    // Takes effect from the next exec, which adds the speed before it draws.
    task->work->userWord = static_cast<int16_t>(row);
    task->work->user1.f = speed;
    task->work->user0.f = 0.0f;
}

Task* EV_GetMotionRowActor() {
    return TaskFromHandle(g_rowActor);
}

int32_t EV_MotionRowActorRow() {
    const Task* task = TaskFromHandle(g_rowActor);
    return task != nullptr ? task->work->userWord : -1;
}

float EV_MotionRowActorFrame() {
    const Task* task = TaskFromHandle(g_rowActor);
    return task != nullptr ? task->work->user0.f : 0.0f;
}

Task* EV_CreatePlaneActor() {
    return EV_CreateMotionRowActor();
}

void EV_SetPlaneActorMotion(int32_t row, float speed) {
    EV_MotionRowActorSetRow(row, speed);
}

Task* EV_CreatePropActor() {
    return EV_CreateStaticProp();
}

void EV_FreeSlotRecord(Task* task) {
    if (task == nullptr || task->work == nullptr || task->work->user1.p == nullptr) return;
    GameFree(task->work->user1.p);
    // Clearing the word makes a second call do nothing instead of freeing the record twice.
    task->work->user1.p = nullptr;
}

Task* EV_KillTask(Task* task) {
    if (task != nullptr) DestroyTask(task);
    return task;
}

void EV_DisableCollision(Task* task) {
    CollisionInfo* c = task != nullptr && task->work != nullptr ? task->work->collision : nullptr;
    if (c == nullptr || c->shapes == nullptr) return;
    for (int32_t i = 0; i < c->shapeCount; ++i)
        c->shapes[i].push = static_cast<uint8_t>(c->shapes[i].push | kCollisionOff);
}

void EV_EnableCollision(Task* task) {
    CollisionInfo* c = task != nullptr && task->work != nullptr ? task->work->collision : nullptr;
    if (c == nullptr || c->shapes == nullptr) return;
    // Bit 0x20 stays set after an off and on: a push of 0x01 becomes 0x31 when disabled and 0x21
    // when enabled again.
    for (int32_t i = 0; i < c->shapeCount; ++i)
        c->shapes[i].push = static_cast<uint8_t>(c->shapes[i].push & ~kCollisionPushOff);
}
