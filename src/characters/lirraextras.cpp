// Lirra's secondary tasks and stage extras: the head look with her joint limits, the mouth, the triggers
// that start or stop the robot pursuing her on the stages that have one, and the balance spot of level
// 12. Each task holds its player number and ends itself once that player is gone.
#include "characters/lirra.h"
#include "characters/lirrastate.h"
#include "data/chartables.h"
#include "enemies/pursuer.h"
#include "gameheap.h"
#include "gamestate.h"
#include "orv/DataModule.h"
#include "player/headlook.h"
#include "player/lirrasupport.h"
#include "player/mouth.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int32_t kCharacterId = 5;
constexpr int kLookLevel = 2;
constexpr int kMouthLevel = 3;
constexpr int kExtraLevel = 3;
enum : int32_t {
    kObjMouthAttach = 30,
    kObjMouthTree = 31,
    kObjMouthMorph = 32,
};

// Her look joints' limits: head y and z, the pair's first and second joint in y, the pair's z.
constexpr int32_t kHeadYMax = 8192, kHeadYMin = -8192, kHeadZMax = 1024, kHeadZMin = -6144;
constexpr int32_t kPair2YMax = 512, kPair2YMin = -2048, kPair3YMax = 2048, kPair3YMin = -512;
constexpr int32_t kPairZMax = 2048, kPairZMin = -3328;

// The pursuer triggers of the stages: key (level * 256 + act), kind, radius, trigger and target points.
enum : uint16_t { TriggerStop = 0, TriggerCreateNow = 1, TriggerCreateWhenReached = 2 };
struct PursuerTrigger {
    uint16_t key;
    uint16_t kind;
    float radius;
    VECTOR at;
    VECTOR target;
};
constexpr uint16_t kTriggerEnd = 4095;
const PursuerTrigger kTriggers[] = {
    {10 * 256 + 0, TriggerCreateNow, 0.0f, {0.0f, 0.0f, 0.0f}, {170.0f, -160.0f, 550.0f}},
    {10 * 256 + 0, TriggerStop, 80.0f, {412.0f, -232.0f, -1563.0f}, {0.0f, 0.0f, 0.0f}},
    {3 * 256 + 1, TriggerCreateWhenReached, 80.0f, {323.0f, 0.0f, -559.0f}, {207.0f, -14.0f, -657.0f}},
    {kTriggerEnd, 0, 0.0f, {}, {}},
};

// The balance spot: level 12 act 0.
constexpr int32_t kBalanceLevel = 12;
constexpr VECTOR kBalanceCentre{-36.0f, 16.0f, -205.0f};
constexpr float kBalanceReach = 6.0f;
constexpr float kBalanceHeightSlack = 2.0f;
constexpr int16_t kBalanceRearmFrames = 30;
constexpr int32_t kBalancingClass = 6;

OBJECT* Obj(int32_t n) {
    auto** table = static_cast<OBJECT**>(BoundTables.LIRRA_OBJECTS);
    return table != nullptr ? table[n] : nullptr;
}

LookWork* LookOf(Task* task) {
    return reinterpret_cast<LookWork*>(task->motionWork);
}

void SetLookLimits(LookWork* look) {
    look->head1YMax = kHeadYMax;
    look->head1YMin = kHeadYMin;
    look->head1ZMax = kHeadZMax;
    look->head1ZMin = kHeadZMin;
    look->pair2YMax = kPair2YMax;
    look->pair2YMin = kPair2YMin;
    look->pair3YMax = kPair3YMax;
    look->pair3YMin = kPair3YMin;
    look->pairZMax = kPairZMax;
    look->pairZMin = kPairZMin;
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return std::sqrt(x * x + y * y + z * z);
}

void LookExec(Task* task) {
    const bool first = task->work->mode == 0;
    if (LookStep(task) != 0) return;
    if (first) SetLookLimits(LookOf(task));
}

void MouthInit(Task* task) {
    // Her face nodes; the shape motion is none, so the mouth keeps its modelled form.
    if (SetupCharMouthWork(task, Obj(kObjMouthAttach), Obj(kObjMouthTree), Obj(kObjMouthMorph), nullptr) == 0)
        return; // no record yet: again next frame
    task->destructor = CharMouthDestruct;
    task->exec = CharMouthExec;
}

const PursuerTrigger& TriggerOf(const Task* task) {
    return kTriggers[task->work->userWord];
}

void PursuerTriggerExec(Task* task) {
    const TaskWork* player = PlayerTaskWorks[0];
    if (player == nullptr) {
        DestroyTask(task);
        return;
    }
    const PursuerTrigger& t = TriggerOf(task);
    if (Distance(player->position, t.at) >= t.radius) return;
    if (t.kind == TriggerStop) {
        StopPursuerRobot();
    } else {
        const PursuerStartRecord start{2, t.target, player->position};
        CreatePursuerRobot(&start);
    }
    DestroyTask(task);
}

} // namespace

void LirraCreateSecondaryTasks(int32_t n) {
    if (Task* look = CreateTask(TaskFlagTaskWork, kLookLevel, LookExec)) {
        auto* record = static_cast<LookWork*>(GameCalloc(1, sizeof(LookWork)));
        if (record == nullptr) {
            FreeTask(look);
        } else {
            record->node1 = LirraHeadNodes.nodes[0];
            record->node2 = LirraHeadNodes.nodes[1];
            record->node3 = LirraHeadNodes.nodes[2];
            look->motionWork = reinterpret_cast<MotionWork*>(record);
            look->work->value = static_cast<uint32_t>(n);
        }
    }
    if (Task* mouth = CreateTask(TaskFlagTaskWork, kMouthLevel, MouthInit))
        mouth->work->value = static_cast<uint32_t>(n);
}

int32_t LirraCreatePursuerTriggers() {
    const GameStateWords& gs = GetGameState();
    const uint16_t key = static_cast<uint16_t>(gs.level * 256 + gs.act);
    int32_t made = 0;
    for (int32_t i = 0; kTriggers[i].key != kTriggerEnd; ++i) {
        const PursuerTrigger& t = kTriggers[i];
        if (t.key != key) continue;
        if (t.kind == TriggerCreateNow) {
            const PursuerStartRecord start{1, t.target, {}};
            CreatePursuerRobot(&start);
            continue;
        }
        Task* trigger = CreateTask(TaskFlagTaskWork, kExtraLevel, PursuerTriggerExec);
        if (trigger == nullptr) continue;
        trigger->work->userWord = static_cast<int16_t>(i);
        trigger->work->position = t.at;
        ++made;
    }
    return made;
}

void LirraBalanceSpotExec(Task* task) {
    const GameStateWords& gs = GetGameState();
    TaskWork* work = PlayerTaskWorks[0];
    PlayerWork* player = PlayerWorks[0];
    if (work == nullptr || player == nullptr || CharacterIdOf(work) != kCharacterId ||
        gs.level != kBalanceLevel || gs.act != 0) {
        DestroyTask(task);
        return;
    }
    int16_t& rearm = task->work->userWord;
    if (rearm > 0) {
        --rearm;
    } else if (std::fabs(work->position.y - kBalanceCentre.y) <= kBalanceHeightSlack &&
               Distance(work->position, kBalanceCentre) < kBalanceReach) {
        LirraScratchOf(player).contact |= LirraContactBalance;
    }
    if (GetLirraActionClass(0) == kBalancingClass) {
        rearm = kBalanceRearmFrames;
        work->position = kBalanceCentre;
        player->localSpeed = {0.0f, 0.0f, 0.0f};
    }
}

Task* LirraCreateBalanceSpot() {
    const GameStateWords& gs = GetGameState();
    if (gs.level != kBalanceLevel || gs.act != 0) return nullptr;
    return CreateTask(TaskFlagTaskWork, kExtraLevel, LirraBalanceSpotExec);
}
