/*
 * Steers a character's head and a second pair of joints by setting target angles in a look record
 * and letting the turn routines move the joints toward them. The record sits in the look task's
 * motionWork slot, and the player's number in the task's work value leads back to the player's
 * work. The head is turned first, since under a command the pair's targets come from the angle the
 * head has reached.
 */
#include "characters/lookkit.h"

#include "angleutil.h"
#include "gameheap.h"
#include "player/charext.h"
#include "player/headlook.h"
#include "player/playertables.h"

namespace {

constexpr int32_t kLookLevel = 2;
enum : uint8_t { kLookAngles = 1, kLookPoint = 2, kLookTask = 3 };

// The look-at direction by the extension work's kind; a task kind with no task keeps the given angles.
void CommandAngles(const TaskWork* player, const CharExtWork& ext, int32_t& yaw, int32_t& pitch) {
    switch (ext.lookMode) {
    case kLookAngles:
        yaw = ext.lookAngles.y;
        pitch = ext.lookAngles.z;
        break;
    case kLookPoint:
        LookAnglesToPoint(player, ext.lookPoint, yaw, pitch);
        break;
    case kLookTask: {
        const Task* t = ext.lookTarget;
        // Leaving here keeps the yaw and pitch passed in, so the look holds the caller's direction
        // instead of going to 0 as it does for an unknown mode.
        if (t == nullptr || t->work == nullptr) break;
        const VECTOR p{t->work->position.x + ext.lookPoint.x, t->work->position.y + ext.lookPoint.y,
                       t->work->position.z + ext.lookPoint.z};
        LookAnglesToPoint(player, p, yaw, pitch);
        break;
    }
    default:
        yaw = 0;
        pitch = 0;
        break;
    }
}

} // namespace

int32_t CreateCharLookTask(uint32_t player, OBJECT* const nodes[3], TaskFunc exec, size_t recordSize) {
    if (recordSize < sizeof(LookWork)) return 0;
    Task* task = CreateTask(kTaskFlagTaskWork, kLookLevel, exec);
    if (task == nullptr) return 0;
    void* record = GameCalloc(1, recordSize);
    if (record == nullptr) {
        FreeTask(task);
        return 0;
    }
    auto* look = static_cast<LookWork*>(record);
    look->node1 = nodes[0];
    look->node2 = nodes[1];
    look->node3 = nodes[2];
    task->motionWork = static_cast<MotionWork*>(record);
    task->work->value = player;
    return 1;
}

int32_t LookPlayerOf(const Task* task) {
    return static_cast<int32_t>(task->work->value & 0xFF) & (kPlayerSlotCount - 1);
}

TaskWork* LookPlayerWork(const Task* task) {
    const int32_t n = LookPlayerOf(task);
    return PlayerTasks[n] != nullptr ? PlayerTaskWorks[n] : nullptr;
}

void LookFreeStep(LookWork& l, const TaskWork* player, const MotionWork* motion) {
    const int32_t wanted = motion != nullptr ? motion->words[kMotionWordWantedHeading].i : player->angle.y;
    l.target1Y = -DiffAngle(player->angle.y, wanted);
    l.target1Z = 0;
    TurnLookJoint(&l);
    l.target2Y = 0;
    l.target2Z = 0;
    TurnLookJoints2(&l);
}

void LookCommandStep(LookWork& l, const TaskWork* player, const CharExtWork& ext, int32_t yaw,
                     int32_t pitch) {
    CommandAngles(player, ext, yaw, pitch);
    l.target1Y = -yaw;
    l.target1Z = pitch;
    TurnLookJoint(&l);
    // The head's yaw has the opposite sign, so this sum is what the head has left over: with yaw
    // 0x1000 and cur1Y at -0xC00 the pair gets 0x400, and 0 once the head is there.
    l.target2Y = yaw + l.cur1Y;
    l.target2Z = pitch - l.cur1Z;
    TurnLookJoints2(&l);
}
