// The event hovercraft: its linked model, action row and join table, the flight, turn and bob steps, the
// jets and the draw; and the action controller the craft's model plays through.
#include "event/eventhovercraft.h"

#include "collision/shadow.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "event/eventactorbase.h"
#include "fenwold/debugtext.h"
#include "gameheap.h"
#include "lib3d/action.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/spriteeffects.h"
#include "player/charext.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "task.h"
#include "taskhandle.h"

#include <array>
#include <cmath>

namespace {

constexpr int32_t kTaskLevel = 5;
constexpr int32_t kAngleMask = 0xFFFF;
constexpr float kBobAmplitude = 2.0f;
// With 65536 units to a full circle, 256 a frame gives one bob every 256 frames.
constexpr int32_t kBobSpeed = 256;
constexpr int32_t kLitSet = 2;
constexpr int32_t kSortFlags = 0;
constexpr float kProbeLift = 1.0f;

// The model: 25 nodes, one 32-frame looping row; its seams follow node B (direction 3).
constexpr int32_t kNodes = 25;
constexpr int32_t kVariant = 7700;
constexpr int32_t kActionFrames = 32;
constexpr int32_t kJoins = 8;
constexpr uint8_t kJoinPairs = 4;
// Index pairs read two at a time: 4 with 0, 5 with 1, 6 with 2, 7 with 3. The length must stay
// twice kJoinPairs.
constexpr uint16_t kPairs[2 * kJoinPairs] = {4, 0, 5, 1, 6, 2, 7, 3};
constexpr int8_t kJoinDirection = 3;
constexpr const char* kTexList = "EV_HOVERCRAFT";

// Jets: the nozzles in the craft's frame, the glow's push along its x axis, the exhaust.
constexpr VECTOR kJetA = {7.747f, 4.886f, 8.1f};
constexpr VECTOR kJetB = {13.371f, 10.077f, 0.0f};
constexpr VECTOR kJetC = {7.747f, 4.886f, -8.1f};
constexpr VECTOR kJetPush = {2.0f, 0.0f, 0.0f};
constexpr VECTOR kExhaust = {-9.714f, -0.6f, 0.0f};
constexpr VECTOR kAlongX = {1.0f, 0.0f, 0.0f};
constexpr float kGlareSize = 0.9f;
constexpr float kGlareColour[4] = {0.9f, 1.0f, 1.0f, 0.95f};
// Smoke makes a puff on every 5th call, so the six puffs fall on calls 5 to 30 and call 35
// switches the jets off.
constexpr uint8_t kPuffGap = 5;
constexpr uint16_t kPuffRun = 6;
constexpr SpriteEffectParams kJetGlow = {0.8f, -0.02f, 0.5f, 0.9f, 0.0f, {}, {}, 1.0f, 0.6f, 0.8f, 1.0f};
constexpr SpriteEffectParams kExhaustPuff = {1.2f, 0.03f, 0.2f, 0.05f, 0.02f, {}, {}, 0.8f, 0.7f, 0.7f, 0.7f};

// The craft's own record, hung on the task's motionWork pointer. CraftOf casts it back, so that
// pointer must not be read as a MotionWork here.
struct Craft {
    MotionCtrl* ctrl;
    VECTOR velocity;
    int32_t angleSpeed[3];
    VECTOR target;
    // Length of the current flight or turn and the steps done so far; one pair serves both, so a
    // combined move and turn ends together.
    int32_t frames;
    int32_t counter;
    // Added only when the craft is placed for drawing or for its jets; the work's position stays
    // free of it, so flight does not drift with the bob.
    float bobOffset;
    float bobAmplitude;
    int32_t bobAngle;
    int32_t bobSpeed;
    uint8_t jets;
    uint8_t puffGap;
    uint16_t puffs;
};

ACTION g_action;
ActionEntry g_rows[1];
std::array<VertexJoin, kJoins + 1> g_joins;
bool g_built = false;
// A handle rather than a bare pointer, so a craft whose task has ended can be told from a live
// one.
TaskHandle g_slot;

// Runs its body once. The tree, action row and joins are shared by every craft made later, which
// is why a craft must put its welds back when it goes.
void BuildData() {
    if (g_built) return;
    g_built = true;
    OBJECT* tree = GetLinkedFigure(kNodes, kVariant);
    g_action = ACTION{tree, BuildSwayMotion(kNodes, kVariant, kActionFrames)};
    g_rows[0] = ActionEntry{&g_action, kNodes, static_cast<uint8_t>(kCtrlLoop), 0, 0, 1.0f, 1.0f};
    // Join j ties node 1 + j to node 2 + j, so the eight joins form a chain from node 1 to node 9.
    for (int32_t j = 0; j < kJoins; ++j)
        g_joins[j] = VertexJoin{tree,
                                TreeNodeAt(tree, 1 + j),
                                TreeNodeAt(tree, 2 + j),
                                kJoinPairs,
                                kJoinDirection,
                                0,
                                0,
                                nullptr,
                                kPairs};
    // The weld calls are given no join count, so this empty ninth entry marks the end of the
    // table.
    g_joins[kJoins] = VertexJoin{};
}

Craft* CraftOf(const Task* task) {
    return task != nullptr ? reinterpret_cast<Craft*>(task->motionWork) : nullptr;
}

// Keeps the divisions in Head and Spin away from zero and negative frame counts.
int32_t AtLeastOne(int32_t n) {
    return n > 0 ? n : 1;
}

// The craft's turn, with the bob, on the current matrix.
void Place(const TaskWork* w, const Craft* c) {
    hxTranslate(nullptr, w->position.x, w->position.y + c->bobOffset, w->position.z);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
}

// A point and a direction of the craft's frame in the world.
void ToWorld(const TaskWork* w, const Craft* c, const VECTOR& point, const VECTOR& direction, VECTOR* at,
             VECTOR* along) {
    // Starting from a unit matrix instead of the current one keeps the camera out of the result,
    // so the sprites get world coordinates.
    MATRIX unit;
    hxUnitMatrix(&unit);
    hxPushMatrix(&unit);
    Place(w, c);
    hxTransformPoint(nullptr, &point, at);
    hxTransformVector(nullptr, &direction, along);
    hxPopMatrix1();
}

void Glow(const TaskWork* w, const Craft* c, const VECTOR& nozzle) {
    static SpriteEffectParams shared;
    // Refilled on each call because ToWorld overwrites the position and velocity; the push, turned
    // with the craft, becomes the glow's velocity.
    shared = kJetGlow;
    ToWorld(w, c, nozzle, kJetPush, &shared.position, &shared.velocity);
    CreateGlowParticleEx(&shared);
}

void Bob(Craft* c) {
    // The offset is taken before the angle moves on, so a new craft starts at 0. With the default
    // speed and amplitude it reaches +2 on the 65th call, when the angle is 0x4000.
    c->bobOffset = hxSin(c->bobAngle) * c->bobAmplitude;
    c->bobAngle = (c->bobAngle + c->bobSpeed) & kAngleMask;
}

void Turn(TaskWork* w, const Craft* c) {
    w->angle.x += c->angleSpeed[0];
    w->angle.y += c->angleSpeed[1];
    w->angle.z += c->angleSpeed[2];
}

// One step of the current mode. Hover is the resting mode that each timed mode falls back to; a
// mode value outside the enum neither moves nor bobs the craft.
void Fly(TaskWork* w, Craft* c) {
    switch (w->mode) {
    case HovercraftHover:
        Bob(c);
        break;
    case kHovercraftMove:
    case kHovercraftSlide:
        w->position.x += c->velocity.x;
        w->position.y += c->velocity.y;
        w->position.z += c->velocity.z;
        // A slide leaves bobOffset at its last value instead of resetting it, so the craft does
        // not jump in height when the slide starts.
        if (w->mode == kHovercraftMove) Bob(c);
        if (++c->counter >= c->frames) {
            // Landing on the stored target removes the rounding error gathered by adding the
            // velocity frame after frame.
            w->position = c->target;
            w->mode = HovercraftHover;
        }
        break;
    case kHovercraftTurn:
        Turn(w, c);
        Bob(c);
        if (++c->counter >= c->frames) {
            w->mode = HovercraftHover;
            // Turns clear the jets that Spin may have lit; a plain move or slide leaves the jets
            // as they were.
            c->jets = HovercraftJetsOff;
        }
        break;
    case kHovercraftMoveTurn:
        w->position.x += c->velocity.x;
        w->position.y += c->velocity.y;
        w->position.z += c->velocity.z;
        Turn(w, c);
        Bob(c);
        if (++c->counter >= c->frames) {
            w->position = c->target;
            w->mode = HovercraftHover;
            c->jets = HovercraftJetsOff;
        }
        break;
    default:
        break;
    }
}

void Smoke(const TaskWork* w, Craft* c) {
    if (++c->puffGap < kPuffGap) return;
    c->puffGap = 0;
    if (c->puffs >= kPuffRun) {
        // The frame that ends the run makes no puff. Clearing the count lets the next smoke run
        // start from zero.
        c->jets = HovercraftJetsOff;
        c->puffs = 0;
        return;
    }
    static SpriteEffectParams shared;
    shared = kExhaustPuff;
    VECTOR along;
    ToWorld(w, c, kExhaust, kAlongX, &shared.position, &along);
    // The puff flies along the line from the craft's position through the exhaust, at one unit a
    // frame after the division by the length.
    VECTOR d{shared.position.x - w->position.x, shared.position.y - w->position.y,
             shared.position.z - w->position.z};
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A zero length would divide by zero, so the puff then gets no velocity.
    shared.velocity = len > 0.0f ? VECTOR{d.x / len, d.y / len, d.z / len} : VECTOR{};
    CreateSmokeEx(&shared);
    ++c->puffs;
}

void Jets(const TaskWork* w, Craft* c) {
    switch (c->jets) {
    case HovercraftJetsAll:
        Glow(w, c, kJetA);
        Glow(w, c, kJetB);
        Glow(w, c, kJetC);
        break;
    case HovercraftJetC:
        Glow(w, c, kJetC);
        break;
    case HovercraftJetA:
        Glow(w, c, kJetA);
        break;
    case HovercraftGlare: {
        VECTOR at, along;
        ToWorld(w, c, kExhaust, kAlongX, &at, &along);
        DrawLightGlare(&at, &along, kGlareSize, kGlareColour);
        break;
    }
    case HovercraftSmoke:
        Smoke(w, c);
        break;
    default:
        break;
    }
}

// The event work's ground mode (0 from creation: the craft flies) and its drop shadow.
void Ground(TaskWork* w) {
    const CharExtWork* ext = w->extension;
    if (ext != nullptr) StandOnGround(w, ext, kProbeLift, kNoLift);
}

void Display(Task* task) {
    const TaskWork* w = task->work;
    Craft* c = CraftOf(task);
    if (c == nullptr || c->ctrl == nullptr) return;
    MotionCtrl* ctrl = c->ctrl;
    SetTexList(GetLinkedTexList(kTexList));
    hxPushMatrix(nullptr);
    Place(w, c);
    // A queued scripted action replaces the craft's own row for this draw. It does its own
    // welding, so this path skips the controller's weld but must still pop the matrix.
    if (w->extension != nullptr && w->extension->actionQueue != nullptr) {
        EV_DrawWeldedScriptedAction(task->work, ctrl);
        hxPopMatrix1();
        return;
    }
    // Welding writes into the model's vertices, so it has to come before the draw that shows them.
    EV_ActionCtrlWeld(ctrl);
    SetupLighting(kLitSet);
    // While the controller is linking two actions the blend lives in its link action; otherwise
    // the current row is drawn.
    if (ctrl->mode == kCtrlLink && ctrl->link != nullptr)
        DrawActionPolySorted(ctrl->link, ctrl->frame, kSortFlags);
    else if (ctrl->actions != nullptr)
        DrawActionPolySorted(ctrl->actions[ctrl->current].action, ctrl->frame, kSortFlags);
    // Back to set 0, so that later draws do not inherit the craft's lighting.
    SetupLighting(0);
    hxPopMatrix1();
}

// The order matters: the craft flies first so that jets and shadow use this frame's position, and
// the controller steps before Display so that the weld and the draw see the new frame.
void Exec(Task* task) {
    TaskWork* w = task->work;
    Craft* c = CraftOf(task);
    if (c == nullptr) return;
    Fly(w, c);
    Jets(w, c);
    Ground(w);
    if (c->ctrl != nullptr) EV_ActionCtrlStep(c->ctrl);
    Display(task);
}

void Release(Task* task) {
    Craft* c = CraftOf(task);
    if (c == nullptr) return;
    // Comes first, because the controller is reached through the record freed below.
    EV_ActionCtrlRelease(&c->ctrl);
    // The slot is cleared only if it still names this task; it may already hold a newer craft.
    if (TaskFromHandle(g_slot) == task) g_slot = TaskHandle{};
    GameFree(c);
    // With the pointer cleared, CraftOf gives null and a second call returns at once.
    task->motionWork = nullptr;
}

// The live craft, or null with a debug line naming the operation.
Task* Live(const char* operation) {
    Task* task = TaskFromHandle(g_slot);
    if (task == nullptr || CraftOf(task) == nullptr) {
        DebugPrintf("%s: no hovercraft\n", operation);
        return nullptr;
    }
    return task;
}

// Sets up a straight flight from wherever the craft is now. From x 0 to 90 in 30 frames the
// velocity is 3 a frame. The caller sets the mode afterwards.
void Head(Task* task, float x, float y, float z, int32_t frames) {
    TaskWork* w = task->work;
    Craft* c = CraftOf(task);
    const int32_t n = AtLeastOne(frames);
    const float f = static_cast<float>(n);
    c->target = VECTOR{x, y, z};
    c->velocity = VECTOR{(x - w->position.x) / f, (y - w->position.y) / f, (z - w->position.z) / f};
    c->frames = n;
    c->counter = 0;
}

void Spin(Task* task, int32_t ax, int32_t ay, int32_t az, int32_t frames, int32_t keepJets) {
    Craft* c = CraftOf(task);
    const int32_t n = AtLeastOne(frames);
    // Whole-number division drops the remainder and Fly does not correct it at the end: 100 units
    // over 30 frames gives 3 a frame, 90 in all.
    c->angleSpeed[0] = ax / n;
    c->angleSpeed[1] = ay / n;
    c->angleSpeed[2] = az / n;
    c->frames = n;
    c->counter = 0;
    // The test is on the requested angle, not the speed, so a turn too small to move (20 units
    // over 30 frames) still lights a jet. A zero y turn leaves the jets alone.
    if (keepJets == 0 && ay != 0) c->jets = ay > 0 ? HovercraftJetC : HovercraftJetA;
}

} // namespace

// The action controller -----------------------------------------------------------------------------------

MotionCtrl* EV_ActionCtrlCreate(MotionCtrl** slot, TaskWork* work) {
    // A null result is stored in the slot as well, so the caller can test either.
    MotionCtrl* ctrl = InitMotionCtrl(work, sizeof(MotionCtrl));
    if (slot != nullptr) *slot = ctrl;
    return ctrl;
}

void EV_ActionCtrlStep(MotionCtrl* ctrl) {
    if (ctrl != nullptr && ctrl->actions != nullptr) UpdateMotionCtrl(nullptr, ctrl);
}

void EV_ActionCtrlWeld(MotionCtrl* ctrl) {
    if (ctrl == nullptr || ctrl->actions == nullptr) return;
    if (ctrl->joinState == 1 && ctrl->mode == kCtrlSetup) return; // no pose before the first step
    JoinModelVertexes(nullptr, ctrl);
}

void EV_DrawWeldedScriptedAction(TaskWork* work, MotionCtrl* ctrl) {
    CharExtWork* ext = work != nullptr ? work->extension : nullptr;
    if (ext == nullptr || ext->actionQueue == nullptr) return;
    if (ctrl != nullptr && ctrl->joins != nullptr && ctrl->joinState == 1 && ctrl->actions != nullptr) {
        const ScriptActionNode* cur = ext->actionQueue;
        const ScriptActionNode* prev = ext->actionPrev;
        const float f = ext->actionFrame;
        // A copy, so that swapping the motion below leaves the queued action itself untouched.
        ACTION pose = cur->action;
        float frame = f;
        if (prev != nullptr && cur->linkFrames > 0) {
            // Through the first half of the link the seams follow where the earlier action ended.
            if (cur->linkFrames > 2 * static_cast<int32_t>(std::floor(f))) {
                // With linkFrames 10, frames 0 to 4 take this branch and frame 5 onward the other.
                // Only the motion is swapped; the model stays the current action's.
                pose.motion = prev->action.motion;
                frame = ScriptActionEndFrame(prev);
            } else {
                frame = 0.0f;
            }
        }
        WeldTableApply(ctrl->joins, &pose, frame, ctrl->actions[0].nodeCount);
    }
    // Reached with or without a weld. The weld has to precede it, since this call draws the pose
    // and advances the queue.
    DrawCharScriptedActionLit(work, kLitSet);
}

void EV_ActionCtrlRelease(MotionCtrl** slot) {
    if (slot == nullptr || *slot == nullptr) return;
    MotionCtrl* ctrl = *slot;
    if (ctrl->actions != nullptr) {
        // The release mode has to be set before the update, which then frees the link.
        ctrl->mode = kCtrlRelease;
        if (ctrl->link != nullptr) UpdateMotionCtrl(nullptr, ctrl);
        if (ctrl->joins != nullptr && ctrl->joinState == 1) {
            // State 2 makes the join call restore the rest vertices. It must run while the
            // controller still exists, and matters because the model is shared.
            ctrl->joinState = 2;
            JoinModelVertexes(nullptr, ctrl);
        }
    }
    GameFree(ctrl);
    *slot = nullptr;
}

// The craft ------------------------------------------------------------------------------------------------

Task* EV_CreateHovercraft(float x, float y, float z, int32_t ax, int32_t ay, int32_t az) {
    BuildData();
    // One craft at a time: an earlier one puts its welds back at once (the model is shared) and goes.
    if (Task* old = TaskFromHandle(g_slot)) {
        // This also clears the old craft's controller pointer, so its own Release finds nothing
        // left to undo and cannot disturb the new craft's welds.
        if (Craft* earlier = CraftOf(old)) EV_ActionCtrlRelease(&earlier->ctrl);
        DestroyTask(old);
    }
    // No motion work is asked for, which leaves the motionWork pointer free for the craft's
    // record.
    Task* task = CreateTask(kTaskFlagTaskWork, kTaskLevel, Exec);
    if (task == nullptr) {
        DebugPrintf("EV_CreateHovercraft: no task\n");
        return nullptr;
    }
    // Zeroed memory gives the starting state: jets off, no counts, no bob offset and no
    // controller.
    auto* c = static_cast<Craft*>(GameCalloc(1, sizeof(Craft)));
    if (c == nullptr) {
        DebugPrintf("EV_CreateHovercraft: no record\n");
        // The destructor is not set yet, so each failure path frees by hand what has been made so
        // far.
        FreeTask(task);
        return nullptr;
    }
    if (AllocCharExtWork(task->work) == 0) {
        DebugPrintf("EV_CreateHovercraft: no event work\n");
        GameFree(c);
        FreeTask(task);
        return nullptr;
    }
    task->motionWork = reinterpret_cast<MotionWork*>(c);
    task->display = Display;
    task->destructor = Release;
    TaskWork* w = task->work;
    w->extension->groundFlags = 0;
    w->position = VECTOR{x, y, z};
    w->angle = ANGLE3{ax, ay, az};
    c->bobAmplitude = kBobAmplitude;
    c->bobSpeed = kBobSpeed;
    // Without a controller the craft still exists, flies and runs its jets, but Display draws
    // nothing.
    if (MotionCtrl* ctrl = EV_ActionCtrlCreate(&c->ctrl, w)) {
        ctrl->actions = g_rows;
        ctrl->joins = g_joins.data();
        ctrl->requested = 0;
        EV_ActionCtrlWeld(ctrl);
    }
    // Set last, so the slot never names a half-built craft.
    g_slot = MakeTaskHandle(task);
    return task;
}

void EV_DeleteHovercraft() {
    if (Task* task = Live("EV_DeleteHovercraft")) DestroyTask(task);
    // Cleared even when no live craft was found, so EV_GetHovercraft gives null from here on.
    g_slot = TaskHandle{};
}

Task* EV_GetHovercraft() {
    return TaskFromHandle(g_slot);
}

// Changes the mode byte alone. Setting hover during a flight stops the craft where it is, without
// the jump to the target, and leaves the jets on.
void EV_HovercraftSetMode(int32_t mode) {
    if (Task* task = Live("EV_HovercraftSetMode")) task->work->mode = static_cast<uint8_t>(mode);
}

void EV_HovercraftSetJets(int32_t jets) {
    if (Task* task = Live("EV_HovercraftSetJets")) CraftOf(task)->jets = static_cast<uint8_t>(jets);
}

void EV_HovercraftMoveTo(float x, float y, float z, int32_t frames) {
    if (Task* task = Live("EV_HovercraftMoveTo")) {
        Head(task, x, y, z, frames);
        task->work->mode = kHovercraftMove;
    }
}

void EV_HovercraftSlideTo(float x, float y, float z, int32_t frames) {
    if (Task* task = Live("EV_HovercraftSlideTo")) {
        Head(task, x, y, z, frames);
        task->work->mode = kHovercraftSlide;
    }
}

void EV_HovercraftTurnBy(int32_t ax, int32_t ay, int32_t az, int32_t frames, int32_t keepJets) {
    if (Task* task = Live("EV_HovercraftTurnBy")) {
        Spin(task, ax, ay, az, frames, keepJets);
        task->work->mode = kHovercraftTurn;
    }
}

void EV_HovercraftMoveTurn(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t frames,
                           int32_t keepJets) {
    if (Task* task = Live("EV_HovercraftMoveTurn")) {
        Head(task, x, y, z, frames);
        // Head and Spin both write the frame count and reset the counter, with the same values, so
        // their order does not matter.
        Spin(task, ax, ay, az, frames, keepJets);
        task->work->mode = kHovercraftMoveTurn;
    }
}

void EV_HovercraftSetBob(float amplitude, int32_t speed) {
    Task* task = Live("EV_HovercraftSetBob");
    if (task == nullptr) return;
    Craft* c = CraftOf(task);
    // Zero is accepted: amplitude 0 flattens the bob while its angle runs on, and speed 0 freezes
    // the craft at its current offset.
    if (amplitude >= 0.0f) c->bobAmplitude = amplitude;
    if (speed >= 0) c->bobSpeed = speed;
}

HovercraftView EV_HovercraftView() {
    HovercraftView view{};
    // Reads the slot directly instead of through Live, so looking without a craft prints no debug
    // line.
    Task* task = TaskFromHandle(g_slot);
    const Craft* c = CraftOf(task);
    if (c == nullptr) return view;
    view.task = task;
    view.jets = c->jets;
    view.bobOffset = c->bobOffset;
    view.puffs = c->puffs;
    if (c->ctrl != nullptr) {
        view.ctrlMode = c->ctrl->mode;
        view.ctrlFrame = c->ctrl->frame;
    }
    return view;
}

ACTION* EV_HovercraftAction() {
    // Building on demand lets the model and the join table be asked for before any craft has been
    // made.
    BuildData();
    return &g_action;
}

VertexJoin* EV_HovercraftJoinTable() {
    BuildData();
    return g_joins.data();
}
