/*
 * Plays a hall gate's opening motion and makes its parts solid, moving ground. The gate poses the
 * motion first, then runs its part tasks, which read their node positions from that pose and move
 * their lands and riders along. One part also carries a switch as its own child; once that switch
 * is on, the part sets the closed gate opening. The gate then advances a frame at a time to the
 * end and marks its object as done, so a later set-up starts it open.
 */
#include "stages/drummethallgate.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/drummet.h"
#include "event/event.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "music.h"
#include "objects/placedobject.h"
#include "objects/switches.h"
#include "player/player.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

namespace {

constexpr uint16_t kPartFlags = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint32_t kPartObjectFlags = 0x10;
constexpr uint32_t kPartLandFlags = 0x48000001u, kSwitchLandFlags = 0x68004001u;
constexpr float kLandMargin = 20.0f;
constexpr int32_t kOpenVoice = 1590, kOpenSound = 301, kOpenedSound = 303;
constexpr float kSwitchOnOnly = 3.0f;
constexpr uint32_t kPartKind = 4;

// Gate work: the frame in user0. Part work: its node (1-5) in value, its land node in user0, its previous
// position in scale. Riding switch: the switch's own words; its land's height under it in its scale z.

float& Frame(TaskWork* w) {
    // Valid for the gate's own work only; a part keeps its land pointer in user0.
    return w->user0.f;
}

// Frames count from 0, so a motion of 60 frames ends at 59. Missing art gives 0.
float LastFrame() {
    const ACTION* a = GetDrummetArt().hallGate;
    return a != nullptr && a->motion != nullptr ? float(a->motion->frameCount) - 1.0f : 0.0f;
}

Task* Gate(const Task* part) {
    return part->parent;
}

// Builds the same placement as HallGateDisplay, position first and then rotation, so the lands
// line up with the drawn leaves.
void Pose(Task* gate) {
    const ACTION* action = GetDrummetArt().hallGate;
    if (action == nullptr) return;
    TaskWork* w = gate->work;
    MATRIX base;
    hxUnitMatrix(&base);
    hxTranslate(&base, w->position.x, w->position.y, w->position.z);
    hxRotateXYZ(&base, w->angle.x, w->angle.y, w->angle.z);
    CalcMotionMatrices(&base, action, Frame(w), kHallGateParts, nullptr);
}

// The part's position from its node's matrix of the last pose.
void FollowNode(Task* part) {
    MATRIX m;
    // When the node has no matrix the old position stays, and MovePartLand then reports a move of
    // zero.
    if (GetMotionNodeMatrix(static_cast<int32_t>(part->work->value), &m) == 0) return;
    hxGetTranslation(&m, &part->work->position);
}

// Needs the part's position from FollowNode first. Without a model or a free node the part has no
// land, and user0 is left unset.
void MakePartLand(Task* part, const OBJECT* model, uint32_t landFlags) {
    TaskWork* w = part->work;
    if (model == nullptr) return;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) return;
    node->flags = kPartObjectFlags;
    node->model = model->model;
    node->pos = w->position;
    node->ang = Gate(part)->work->angle;
    node->scl = {1.0f, 1.0f, 1.0f};
    w->user0.p = node;
    AddDynamicLand(landFlags, part, node);
}

// The land follows the part; the riders are carried by the move since the last frame.
void MovePartLand(Task* part) {
    TaskWork* w = part->work;
    // Scale holds last frame's position: going from y 10 to y 12 gives the riders a move of (0, 2,
    // 0).
    const VECTOR move{w->position.x - w->scale.x, w->position.y - w->scale.y, w->position.z - w->scale.z};
    w->scale = w->position;
    SetRiderMotion(part, move);
    auto* node = static_cast<OBJECT*>(w->user0.p);
    if (node == nullptr) return;
    node->pos = w->position;
    // The land is active only while a player is within the model's radius plus 20 of the part.
    const float reach = (node->model != nullptr ? node->model->radius : 0.0f) + kLandMargin;
    if (IsPlayerInSphere(&w->position, reach) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

void AddRidingSwitch(Task* part) {
    Task* sw = CreateChildTask(kPartFlags, HallGateSwitchExec, part);
    // Without this child HallGateSwitchPartExec returns before its opening test.
    if (sw == nullptr) return;
    sw->work->position = {part->work->position.x, part->work->position.y + kHallGateSwitchRise,
                          part->work->position.z};
    // Scale carries the switch's settings here: 3.0 in x and the switch number, as a float, in y.
    sw->work->scale = {kSwitchOnOnly, float(kHallGateSwitch), 0.0f};
}

} // namespace

void HallGateInit(Task* task) {
    TaskWork* w = task->work;
    if (IsObjectStatusDone(task) != 0) {
        w->mode = HallGateOpen;
        Frame(w) = LastFrame();
        // The switch state is forced to match the gate. A state left on would make the closed gate
        // start opening as soon as its switch part ran.
        SetSwitchState(kHallGateSwitch, 1);
    } else {
        w->mode = HallGateClosed;
        Frame(w) = 0.0f;
        SetSwitchState(kHallGateSwitch, 0);
    }
    // The parts below take their first positions from this pose, so it must come before the loop.
    Pose(task);
    const DrummetArt& art = GetDrummetArt();
    for (int32_t n = 1; n <= kHallGateParts; ++n) {
        const bool withSwitch = n == kHallGateSwitchPart;
        Task* part =
            CreateChildTask(kPartFlags, withSwitch ? HallGateSwitchPartExec : HallGatePartExec, task);
        if (part == nullptr) continue;
        part->work->value = static_cast<uint32_t>(n);
        FollowNode(part);
        // Makes the first move zero; otherwise the riders would be shifted by the gap between the
        // part and whatever scale held.
        part->work->scale = part->work->position;
        // Parts count from 1, as their nodes do, but the land models from 0.
        MakePartLand(part, art.hallGateLand[n - 1], kPartLandFlags);
        // The gate draws the whole model itself, so a part has nothing to draw.
        part->display = nullptr;
        part->destructor = FreeTaskDynamicLand;
        if (!withSwitch) continue;
        const CollisionShape disc{0,     ShapeCylinder, 0x77, 0,    0,        {0.0f, 0.0f, 0.0f},
                                  48.0f, 4.5f,          0.0f, 0.0f, {0, 0, 0}};
        CreateCollision(part, &disc, 1, kPartKind);
        AddRidingSwitch(part);
    }
    task->exec = HallGateExec;
    task->display = HallGateDisplay;
    task->destructor = nullptr;
}

void HallGateExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == HallGateOpening) {
        Frame(w) += 1.0f;
        // With a last frame of 59, frames up to 59 are shown; the step to 60 ends the opening and
        // puts the frame back to 59.
        if (Frame(w) >= LastFrame() + 1.0f) {
            PlaySE(kOpenedSound, nullptr, 0, 0);
            w->mode = HallGateOpen;
            Frame(w) = LastFrame();
            SetObjectStatusDone(task);
        }
    } else if (CheckRangeOut(task) != 0) {
        return;
    }
    Pose(task);
    RunChildTasks(task);
    HallGateDisplay(task);
}

void HallGateDisplay(Task* task) {
    if (DrawsSkipped()) return;
    ACTION* action = GetDrummetArt().hallGate;
    if (action == nullptr) return;
    const TaskWork* w = task->work;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateXYZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    DrawActionEx(action, w->user0.f, 1);
    hxPopMatrix1();
}

void HallGatePartExec(Task* task) {
    FollowNode(task);
    MovePartLand(task);
}

// The part moves before its child runs, so the switch follows this frame's position, and its state
// is read afterwards in the same frame.
void HallGateSwitchPartExec(Task* task) {
    HallGatePartExec(task);
    RegisterCollision(task->work);
    if (task->child == nullptr) return;
    RunChildTasks(task);
    Task* gate = Gate(task);
    // Testing for the closed mode lets the voice and sound play once, even though the switch may
    // stay on.
    if (gate != nullptr && gate->work->mode == HallGateClosed && GetSwitchState(kHallGateSwitch) != 0) {
        PlayVoice(kOpenVoice);
        PlaySE(kOpenSound, nullptr, 0, 0);
        gate->work->mode = HallGateOpening;
    }
}

void HallGateSwitchExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* part = task->parent->work;
    const bool firstFrame = w->mode == 0;
    if (!firstFrame) {
        const VECTOR to{part->position.x, part->position.y + kHallGateSwitchRise, part->position.z};
        const VECTOR move{to.x - w->position.x, to.y - w->position.y, to.z - w->position.z};
        w->position = to;
        // The land is shifted by the move rather than set to the switch's position, which keeps
        // its height offset from the switch.
        if (auto* land = static_cast<OBJECT*>(w->user0.p)) {
            land->pos.x += move.x;
            land->pos.y += move.y;
            land->pos.z += move.z;
        }
        SetRiderMotion(task, move);
    }
    // Runs after the shift, so the switch works at its new place.
    ObjectSwitch(task);
    // The switch's own land rides with the part: entered again as moving land.
    if (firstFrame && task->work != nullptr)
        if (auto* land = static_cast<OBJECT*>(task->work->user0.p)) {
            // Taken out first so that the same land is not entered twice.
            RemoveDynamicLand(task, land);
            AddDynamicLand(kSwitchLandFlags, task, land);
        }
}

float GetHallGateFrame(const Task* gate) {
    return gate != nullptr && gate->work != nullptr ? gate->work->user0.f : 0.0f;
}
