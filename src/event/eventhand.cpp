// The grabbing hand.
#include "event/eventhand.h"

#include "content/modules.h"
#include "fenwold/debugtext.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "render/texlist.h"
#include "task.h"

namespace {

constexpr int32_t kHandLevel = 3;
// At 32 units a frame, opening from 0 to 0x3000 (12288) takes 384 frames; closing at 512 takes 24.
constexpr int32_t kOpeningSpeed = 32;
constexpr int32_t kClosingSpeed = 512;
constexpr int32_t kNodes = 5;
constexpr float kHalf = 0.5f;
constexpr VECTOR kArmScale = {0.5f, 2.0f, 0.5f};

// The hand's five nodes: arm, cover, finger joint (not drawn), the two fingers; each a box of the
// linked content placed on the hand's frame.
OBJECT* HandNodes() {
    // One set of nodes, filled on the first call, serves every hand, so nothing that belongs to a
    // single hand may be stored in it.
    static OBJECT nodes[kNodes];
    static bool built = false;
    if (!built) {
        const VECTOR offsets[kNodes] = {{0.0f, 0.0f, 0.0f},
                                        {0.0f, -6.0f, 0.0f},
                                        {0.0f, -8.0f, 0.0f},
                                        {-2.0f, -1.0f, 0.0f},
                                        {2.0f, -1.0f, 0.0f}};
        const ANGLE3 angles[kNodes] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0x8000}, {0, 0, 0x8000}};
        for (int32_t i = 0; i < kNodes; ++i) {
            nodes[i] = *GetLinkedObject(10 + i);
            nodes[i].pos = offsets[i];
            nodes[i].ang = angles[i];
            // The copies are cut loose from the linked tree; DrawHand makes the hierarchy itself
            // with its matrix pushes.
            nodes[i].child = nodes[i].sibling = nullptr;
        }
        built = true;
    }
    return nodes;
}

int32_t& GripOf(TaskWork* w) {
    return w->user0.i;
}

void Rotate(int32_t z, int32_t x, int32_t y) {
    if (z != 0) hxRotateZ(nullptr, z);
    if (x != 0) hxRotateX(nullptr, x);
    if (y != 0) hxRotateY(nullptr, y);
}

void Translate(const VECTOR& v) {
    hxTranslate(nullptr, v.x, v.y, v.z);
}

void DrawHand(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const OBJECT* n = HandNodes();
    const int32_t grip = w->user0.i;
    SetCommonTexList();
    hxPushCurrentMatrix();
    Translate(w->position);
    Translate(n[0].pos);
    Rotate(n[0].ang.z + w->angle.z, n[0].ang.x + w->angle.x, n[0].ang.y + w->angle.y);
    // The arm's stretch gets a matrix level of its own so that it does not reach the cover and the
    // fingers.
    hxPushCurrentMatrix();
    hxScale(nullptr, kArmScale.x, kArmScale.y, kArmScale.z);
    DrawModelClip(n[0].model, 1.0f);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    Translate(n[1].pos);
    Rotate(n[1].ang.z, n[1].ang.x, n[1].ang.y);
    hxScale(nullptr, kHalf, kHalf, kHalf);
    DrawModelClip(n[1].model, kHalf);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    Translate(n[2].pos);
    Rotate(n[2].ang.z, n[2].ang.x, n[2].ang.y);
    // This scale stays in force for both fingers, so their offsets are halved too: x -2 and 2 end
    // up 1 unit either side of the joint.
    hxScale(nullptr, kHalf, kHalf, kHalf);
    hxPushCurrentMatrix();
    Translate(n[3].pos);
    // The grip is added on this finger and subtracted on the other, so the two swing by the same
    // amount in opposite directions.
    Rotate(n[3].ang.z + grip, n[3].ang.x, n[3].ang.y);
    DrawModelClip(n[3].model, kHalf);
    hxPopMatrix1();
    // The last finger needs no push of its own: the next pop drops the joint's level anyway.
    Translate(n[4].pos);
    Rotate(n[4].ang.z - grip, n[4].ang.x, n[4].ang.y);
    DrawModelClip(n[4].model, kHalf);
    hxPopMatrix1();
    hxPopMatrix1();
}

void HandExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    int32_t& grip = GripOf(w);
    if (w->mode == kGrabHandOpen) {
        grip += m->words[0].i;
        // The clamp ends the opening on exactly 0x3000 even when the speed does not divide it;
        // going idle lets the next command in.
        if (grip > kGrabHandOpenGrip - 1) {
            grip = kGrabHandOpenGrip;
            w->mode = kGrabHandIdle;
        }
    } else if (w->mode == kGrabHandClose) {
        // The difference is narrowed to 16 bits before the test. Closing a hand already at 0 gives
        // -512, which becomes 0 and goes idle in the same frame.
        grip = static_cast<int16_t>(grip - m->words[1].i);
        if (grip <= 0) {
            grip = 0;
            w->mode = kGrabHandIdle;
        }
    }
    DrawHand(task);
}

// Nothing to give back: the hand allocates nothing beyond its task, and the nodes are shared.
void HandRelease(Task*) {}

// The null and live tests must come before exec is read; exec then tells a hand from other live
// tasks.
bool IsHand(Task* hand) {
    return hand != nullptr && IsTaskLive(hand) != 0 && hand->exec == HandExec;
}

} // namespace

Task* EV_CreateGrabHand(float x, float y, float z, int32_t ax, int32_t ay, int32_t az) {
    Task* task = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kHandLevel, HandExec);
    if (task == nullptr) return nullptr;
    task->display = DrawHand;
    task->destructor = HandRelease;
    TaskWork* w = task->work;
    w->position = {x, y, z};
    w->angle = {ax, ay, az};
    task->motionWork->words[0].i = kOpeningSpeed;
    task->motionWork->words[1].i = kClosingSpeed;
    return task;
}

void EV_GrabHandSetMode(Task* hand, int32_t mode) {
    if (!IsHand(hand)) {
        DebugPrintf("EV_GrabHandSetMode: no hand\n");
        return;
    }
    if (hand->work->mode != kGrabHandIdle) return;
    if (mode == kGrabHandOpen || mode == kGrabHandClose) hand->work->mode = static_cast<uint8_t>(mode);
}

// A change made during a movement counts from the next HandExec step.
void EV_GrabHandSetSpeed(Task* hand, int32_t opening, int32_t closing) {
    if (!IsHand(hand)) {
        DebugPrintf("EV_GrabHandSetSpeed: no hand\n");
        return;
    }
    hand->motionWork->words[0].i = opening;
    hand->motionWork->words[1].i = closing;
}

int32_t EV_GrabHandGrip(Task* hand) {
    return IsHand(hand) ? hand->work->user0.i : -1;
}

int32_t EV_GrabHandMode(Task* hand) {
    return IsHand(hand) ? hand->work->mode : -1;
}
