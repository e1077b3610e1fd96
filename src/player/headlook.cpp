// Head look: the joint-turning steps and Torvo's look task.
#include "player/headlook.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "gameheap.h"
#include "lib3d/geometry.h"
#include "lib3d/matrix.h"
#include "orv/DataModule.h"
#include "player/charext.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <algorithm>

namespace {

// Turns a head joint and a pair of further joints towards where a character looks.
// CreateTorvoLookTask makes a task for one player; its first run saves the joints' angles and sets
// the limits, and each later run chooses between following the wanted heading and obeying a look
// command from the character's extension. The head moves first and the pair takes up what it could
// not cover, each by a limited step within its range. When the task ends after that first run, the
// saved angles are put back.
constexpr int32_t HeadStep = 4096;
// Half the head's step: 11.25 degrees a frame against 22.5, so the pair trails the head.
constexpr int32_t kPairStep = 2048;
constexpr int32_t kLookTaskLevel = 2;

// Look task states (its TaskWork mode byte).
enum : uint8_t { kLookStart = 0, kLookFree = 1, kLookCommand = 3 };

// The kinds of look command in the extension's lookMode: fixed angles, a world point, or a point
// relative to another task. Zero means no command.
enum : uint8_t { kLookNone = 0, kLookAngles = 1, kLookPoint = 2, kLookTask = 3 };

// Torvo's head limits.
constexpr int32_t kTorvoHeadYMax = 8192, TorvoHeadYMin = -8192;
constexpr int32_t kTorvoHeadZMax = 1024, TorvoHeadZMin = -6144;
// The pair's y ranges mirror each other and both joints get the same target. For -3000 joint 2
// goes all the way while joint 3 stops at -512; for +3000 it is the reverse.
constexpr int32_t kTorvoPair2YMax = 512, TorvoPair2YMin = -6912;
constexpr int32_t kTorvoPair3YMax = 6912, TorvoPair3YMin = -512;
constexpr int32_t kTorvoPairZMax = 2048, TorvoPairZMin = -3328;

// The node of player 0's object table that copies the head's turn.
constexpr int32_t kTorvoHeadCopyNode = 55;

int32_t Clamp(int32_t v, int32_t min, int32_t max) {
    if (v > max) return max;
    if (v < min) return min;
    return v;
}

// The head step: results above a half turn read as negative.
int32_t HeadTurn(int32_t cur, int32_t target, int32_t max, int32_t min) {
    int32_t v = AdjustAngle(cur, target, HeadStep);
    // Makes the angle signed before clamping: 0xF000 becomes -4096. Left as 61440 it would be
    // clamped to the maximum and turn the head the wrong way.
    if (v > 0x8000) v = static_cast<int32_t>(static_cast<uint32_t>(v) | 0xFFFF0000u);
    return Clamp(v, min, max);
}

// The pair step: a result with bit 15 set reads as negative (a half turn included).
int32_t PairTurn(int32_t cur, int32_t target, int32_t max, int32_t min) {
    int32_t v = AdjustAngle(cur, target, kPairStep);
    // Differs from the head step at exactly 0x8000: here it becomes -32768 and clamps to the
    // minimum, there it stays positive and clamps to the maximum.
    if (v & 0x8000) v = static_cast<int32_t>(static_cast<uint32_t>(v) | 0xFFFF0000u);
    return Clamp(v, min, max);
}

LookWork* LookOf(Task* task) {
    // The look record sits in the task's motionWork slot, which the task was created without, so
    // the pointer must not be used as a real MotionWork.
    return reinterpret_cast<LookWork*>(task->motionWork);
}

int32_t PlayerOf(const Task* task) {
    return static_cast<int32_t>(task->work->value & 0xFF);
}

ANGLE3 RotationOf(const OBJECT* node) {
    return node ? node->ang : ANGLE3{0, 0, 0};
}

bool Live(const Task* t) {
    // A task whose exec is already FreeTask is on its way out and counts as gone.
    return t && t->exec != FreeTask && t->work;
}

VECTOR BodyCentre(const TaskWork* work) {
    const CollisionInfo* c = work->collision;
    // The first shape's offset stands in for the position, so it is taken as a world point and not
    // added to one.
    if (c && c->shapeCount > 0 && c->shapes) return c->shapes[0].offset;
    return work->position;
}

void CommandAngles(TaskWork* player, CharExtWork* ext, int32_t& yaw, int32_t& pitch) {
    // Zeroed first, so an ended or unknown command turns the joints back to the centre.
    yaw = pitch = 0;
    switch (ext->lookMode) {
    case kLookAngles:
        yaw = ext->lookAngles.y;
        pitch = ext->lookAngles.z;
        return;
    case kLookPoint:
        LookAnglesToPoint(player, ext->lookPoint, yaw, pitch);
        return;
    case kLookTask: {
        const Task* target = ext->lookTarget;
        if (!Live(target)) {
            // Drops the command when its target is gone; the next LookStep then returns to
            // following the heading.
            ext->lookMode = kLookNone;
            return;
        }
        const TaskWork* tw = target->work;
        MATRIX m;
        hxUnitMatrix(&m);
        // Here lookPoint is an offset in the target's own space, so it is turned with the target
        // and then moved to its position.
        if (tw->angle.z) hxRotateZ(&m, tw->angle.z);
        if (tw->angle.x) hxRotateX(&m, tw->angle.x);
        if (tw->angle.y) hxRotateY(&m, tw->angle.y);
        VECTOR p;
        hxTransformVector(&m, &ext->lookPoint, &p);
        p = {p.x + tw->position.x, p.y + tw->position.y, p.z + tw->position.z};
        LookAnglesToPoint(player, p, yaw, pitch);
        return;
    }
    default:
        return;
    }
}

void Start(Task* task, LookWork* look) {
    task->work->mode = kLookFree;
    // Saved before anything turns the joints, as RestoreSavedNodeAngles writes these values back
    // at the end.
    look->saved1 = RotationOf(look->node1);
    look->saved2 = RotationOf(look->node2);
    look->saved3 = RotationOf(look->node3);
    look->head1YMax = kTorvoHeadYMax;
    look->head1YMin = TorvoHeadYMin;
    look->head1ZMax = kTorvoHeadZMax;
    look->head1ZMin = TorvoHeadZMin;
    look->pair2YMax = kTorvoPair2YMax;
    look->pair2YMin = TorvoPair2YMin;
    look->pair3YMax = kTorvoPair3YMax;
    look->pair3YMin = TorvoPair3YMin;
    look->pairZMax = kTorvoPairZMax;
    look->pairZMin = TorvoPairZMin;
    // Attached only once the angles are saved. A task destroyed before its first run would
    // otherwise write the record's zeros into the joints.
    task->destructor = RestoreSavedNodeAngles;
}

void CopyHeadToPlayerZeroNode(const LookWork* look) {
    auto** objects = static_cast<OBJECT**>(BoundTables.TORVO_OBJECTS);
    OBJECT* copy = objects ? objects[kTorvoHeadCopyNode] : nullptr;
    if (!copy || !look->node1) return;
    // Copies y and z, the two angles the look turns, and leaves the node's x alone.
    copy->ang.y = look->node1->ang.y;
    copy->ang.z = look->node1->ang.z;
}

} // namespace

void LookAnglesToPoint(const TaskWork* player, const VECTOR& point, int32_t& yaw, int32_t& pitch) {
    // The character's front is its local +x axis; the angles are measured from that direction in
    // the world.
    VECTOR d{1.0f, 0.0f, 0.0f};
    LocalToWorldVector(player, &d);
    const VECTOR c = BodyCentre(player);
    const VECTOR v{point.x - c.x, point.y - c.y, point.z - c.z};
    ANGLE3 out{0, 0, 0};
    VectorToAngles(&v, &d, &out);
    yaw = out.y;
    pitch = out.z;
}

void PlaceLookNode(OBJECT* node, const VECTOR& p, int32_t z, int32_t y, const VECTOR& normal) {
    if (node == nullptr) return;
    MATRIX m;
    hxUnitMatrix(&m);
    // Turns the direction to p, then finds where that line from the origin meets the plane through
    // p. With p (0, 2, 0), normal (0, 1, 0) and no turn the node stays at p; a 45 degree z turn
    // slides it 2 sideways at the same height.
    hxRotateY(&m, y);
    hxRotateZ(&m, z);
    VECTOR d{};
    hxTransformVector(&m, &p, &d);
    // A p at the origin has no direction, so straight up is used.
    if (NormalizeVector(&d) < 0.000001f) d = {0.0f, 1.0f, 0.0f};
    const PLANE line{{0.0f, 0.0f, 0.0f}, d};
    const PLANE plane{p, normal};
    VECTOR out = p;
    // The node moves only when the call returns 0; otherwise it keeps its place.
    if (hxIntersectLinePlane(&line, &plane, &out) == 0.0f) node->pos = out;
}

void TurnLookJoint(LookWork* look) {
    look->cur1Y = HeadTurn(look->cur1Y, look->target1Y, look->head1YMax, look->head1YMin);
    // The node gets the 16-bit form, -4096 as 61440, while cur1Y stays signed for the next step.
    if (look->node1) look->node1->ang.y = look->cur1Y & 0xFFFF;
    look->cur1Z = HeadTurn(look->cur1Z, look->target1Z, look->head1ZMax, look->head1ZMin);
    if (look->node1) look->node1->ang.z = look->cur1Z & 0xFFFF;
}

void TurnLookJoints2(LookWork* look) {
    look->cur2Y = PairTurn(look->cur2Y, look->target2Y, look->pair2YMax, look->pair2YMin);
    if (look->node2) look->node2->ang.y = look->cur2Y;
    look->cur3Y = PairTurn(look->cur3Y, look->target2Y, look->pair3YMax, look->pair3YMin);
    if (look->node3) look->node3->ang.y = look->cur3Y;
    look->cur2Z = PairTurn(look->cur2Z, look->target2Z, look->pairZMax, look->pairZMin);
    // Both joints share one z angle, stepped and clamped once, so they cannot drift apart.
    look->cur3Z = look->cur2Z;
    if (look->node2) look->node2->ang.z = look->cur2Z;
    if (look->node3) look->node3->ang.z = look->cur3Z;
}

int32_t CreateTorvoLookTask(uint8_t player, OBJECT* const nodes[3]) {
    Task* task = CreateTask(kTaskFlagTaskWork, kLookTaskLevel, TorvoLookExec);
    if (!task) return 0;
    // Zeroed memory matters: the current angles start at 0 and the first turn steps from there.
    auto* look = static_cast<LookWork*>(GameCalloc(1, sizeof(LookWork)));
    if (!look) {
        FreeTask(task);
        return 0;
    }
    look->node1 = nodes[0];
    look->node2 = nodes[1];
    look->node3 = nodes[2];
    task->motionWork = reinterpret_cast<MotionWork*>(look);
    task->work->value = player;
    return 1;
}

void TorvoLookExec(Task* task) {
    // LookStep must run first: a result of 1 means the task was destroyed and its record may no
    // longer be read.
    if (LookStep(task) == 0 && PlayerOf(task) == 0) CopyHeadToPlayerZeroNode(LookOf(task));
}

int32_t LookStep(Task* task) {
    LookWork* look = LookOf(task);
    const int32_t n = PlayerOf(task);
    // The range test comes first, so a bad player number never indexes the tables.
    TaskWork* player = n < kPlayerSlotCount && PlayerTasks[n] ? PlayerTaskWorks[n] : nullptr;
    if (!player || !look) {
        DestroyTask(task);
        return 1;
    }
    CharExtWork* ext = player->extension;
    // The first run has to go through Start whatever the command; afterwards the mode is chosen
    // anew each frame, so a command takes effect or ends at once.
    if (task->work->mode != kLookStart) task->work->mode = ext && ext->lookMode ? kLookCommand : kLookFree;

    switch (task->work->mode) {
    case kLookStart:
        Start(task, look);
        break;
    case kLookFree: {
        const MotionWork* motion = PlayerMotionWorks[n];
        // Without motion work the wanted heading is the present one, the difference is 0 and the
        // head returns to the centre.
        const int32_t wanted = motion ? motion->words[kMotionWordWantedHeading].i : player->angle.y;
        look->target1Y = -DiffAngle(player->angle.y, wanted);
        look->target1Z = 0;
        TurnLookJoint(look);
        look->target2Y = 0;
        look->target2Z = 0;
        TurnLookJoints2(look);
        break;
    }
    default: {
        int32_t yaw = 0, pitch = 0;
        CommandAngles(player, ext, yaw, pitch);
        look->target1Y = -yaw;
        look->target1Z = pitch;
        TurnLookJoint(look);
        // Uses cur1Y after the head's step. For yaw 10000 the head goes to -4096, then stops at
        // its limit -8192, so the pair is asked for 5904 and then 1808; joint 2 stops at 512 and
        // joint 3 covers the 1808.
        look->target2Y = yaw + look->cur1Y;
        look->target2Z = pitch - look->cur1Z;
        TurnLookJoints2(look);
        break;
    }
    }
    return 0;
}

// Runs as the look task's destructor and writes through the stored node pointers, so the joints
// must still exist at that time.
void RestoreSavedNodeAngles(Task* task) {
    const LookWork* look = LookOf(task);
    if (!look) return;
    if (look->node1) look->node1->ang = look->saved1;
    if (look->node2) look->node2->ang = look->saved2;
    if (look->node3) look->node3->ang = look->saved3;
}
