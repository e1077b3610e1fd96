// Lirra's secondary tasks and stage extras: the head look with her joint limits, the mouth, the two skirt
// tasks (the upper skirt sways with her speed, the lower one keeps clear of her legs), the triggers that
// start or stop the robot pursuing her on the stages that have one, and the balance spot of level 12.
// Each task holds its player number and ends itself once that player is gone.
#include "characters/lirra.h"
#include "characters/lirrastate.h"
#include "data/chartables.h"
#include "enemies/pursuer.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/matrix.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/trig.h"
#include "orv/DataModule.h"
#include "player/headlook.h"
#include "player/lirrasupport.h"
#include "player/mouth.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kCharacterId = kCharacterLirra;
constexpr int kLookLevel = 2;
constexpr int kMouthLevel = 3;
constexpr int kExtraLevel = 3;
constexpr int kSkirtLevel = 3;
enum : int32_t {
    kObjSkirtUpper = 4,
    kObjSkirtLower = 5,
    kObjMouthAttach = 30,
    kObjMouthTree = 31,
    kObjMouthMorph = 32,
    kModelUpperRest = 1,
    kModelUpperSwayed = 2,
    kModelLowerRest = 3,
    kModelLowerMoved = 4,
};

// The skirt tasks' states (their TaskWork mode byte).
enum : uint8_t { kSkirtStart = 0, kSkirtRun = 1 };

// The upper skirt's sway: its size from twice her world speed (at most 6), fading by 0.99 a frame until
// it drops below 0.2; the phase steps 2048 a frame. The hem swings about one pivot, the lower flaps of
// the sides about another.
constexpr float kSwayFromSpeed = 2.0f;
constexpr float kSwayMax = 6.0f;
constexpr float kSwayFloor = 0.2f;
constexpr float kSwayFade = 0.99f;
constexpr int32_t kSwayPhaseStep = 2048;
constexpr float kSwayToTurn = 0.2f;
constexpr float kTurnUnits = 4096.0f;
constexpr float kHemFrom = 0.2f;
constexpr VECTOR kHemPivot{1.0f, 3.0f, 0.0f};
constexpr float kFlapBelow = -3.2f;
constexpr float kFlapSide = 1.7f;
constexpr VECTOR kFlapPivot{0.3f, 1.2f, 0.0f};

// The lower skirt: points farther out than 1.7 from the axis hang from an anchor on a cone and lean
// against her speed, pushed out of the leg points' reach; they follow 0.2 of the way each frame.
constexpr float kSkirtAxisSq = 2.89f;
constexpr float kAnchorSpread = 0.4300518f;
constexpr float kAnchorDrop = -0.47f;
constexpr float kLeanYMax = 0.376f;
constexpr float kLegReachSq = 1.75f;
constexpr float kSkirtLength = 1.31f;
constexpr float kSkirtFollow = 0.2f;
constexpr float kSkirtStill = 0.001f;
constexpr int32_t kLegPoseNodes = 62;
// Tried in this order; the root is node 0.
constexpr int32_t kLegNodes[4] = {61, 51, 0, 52};
// Her look joints' limits: head y and z, the pair's first and second joint in y, the pair's z.
constexpr int32_t kHeadYMax = 8192, kHeadYMin = -8192, kHeadZMax = 1024, kHeadZMin = -6144;
constexpr int32_t kPair2YMax = 512, kPair2YMin = -2048, kPair3YMax = 2048, kPair3YMin = -512;
constexpr int32_t kPairZMax = 2048, kPairZMin = -3328;

// The pursuer triggers of the stages: key (level * 256 + act), kind, radius, trigger and target points.
enum : uint16_t { kTriggerStop = 0, kTriggerCreateNow = 1, kTriggerCreateWhenReached = 2 };
struct PursuerTrigger {
    uint16_t key;
    uint16_t kind;
    float radius;
    VECTOR at;
    VECTOR target;
};
constexpr uint16_t kTriggerEnd = 4095;
const PursuerTrigger kTriggers[] = {
    {10 * 256 + 0, kTriggerCreateNow, 0.0f, {0.0f, 0.0f, 0.0f}, {170.0f, -160.0f, 550.0f}},
    {10 * 256 + 0, kTriggerStop, 80.0f, {412.0f, -232.0f, -1563.0f}, {0.0f, 0.0f, 0.0f}},
    {3 * 256 + 1, kTriggerCreateWhenReached, 80.0f, {323.0f, 0.0f, -559.0f}, {207.0f, -14.0f, -657.0f}},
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

MODEL* Model(int32_t n) {
    auto** table = static_cast<MODEL**>(BoundTables.LIRRA_MODELS);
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
    const bool first = task->work->mode == kTaskSetUp;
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
    if (t.kind == kTriggerStop) {
        StopPursuerRobot();
    } else {
        const PursuerStartRecord start{2, t.target, player->position};
        CreatePursuerRobot(&start);
    }
    DestroyTask(task);
}

int32_t SkirtPlayer(const Task* task) {
    return static_cast<int32_t>(task->work->value & 0xFF) & (kPlayerSlotCount - 1);
}

// The player's task still there; else the skirt task ends itself.
bool SkirtPlayerLives(Task* task) {
    const int32_t n = SkirtPlayer(task);
    if (PlayerTasks[n] != nullptr && PlayerTaskWorks[n] != nullptr && task->motionWork != nullptr)
        return true;
    DestroyTask(task);
    return false;
}

// Her current animation's action when it poses her own tree (the skirt nodes belong to it).
const ACTION* OwnTreeAction(int32_t n) {
    const PlayerWork* p = PlayerWorks[n];
    if (p == nullptr || p->anim.table == nullptr || p->anim.curAnim >= kLirraAnimCount) return nullptr;
    const ACTION* action = p->anim.table[p->anim.curAnim].action;
    return action != nullptr && action->object != nullptr && action->object == Obj(0) ? action : nullptr;
}

void GiveModel(int32_t object, int32_t model) {
    OBJECT* o = Obj(object);
    MODEL* m = Model(model);
    if (o != nullptr && m != nullptr) o->model = m;
}

VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
float LengthSq(const VECTOR& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

void SwayPoints(const MODEL& rest, MODEL& out, int32_t angle) {
    MATRIX turn;
    hxUnitMatrix(&turn);
    hxRotateZ(&turn, angle);
    const uint32_t count = std::min(rest.pointCount, out.pointCount);
    for (uint32_t i = 0; i < count; ++i) {
        const VECTOR& v = rest.points[i];
        const VECTOR* pivot = nullptr;
        if (v.y >= kHemFrom)
            pivot = &kHemPivot;
        else if (v.y < kFlapBelow && std::fabs(v.z) > kFlapSide)
            pivot = &kFlapPivot;
        if (pivot == nullptr) {
            out.points[i] = v;
            continue;
        }
        const VECTOR moved = Add(v, *pivot);
        VECTOR turned{};
        hxTransformVector(&turn, &moved, &turned);
        out.points[i] = Sub(turned, *pivot);
    }
}

// One lower-skirt point's wanted offset from its anchor e, leaning against her local speed and out of
// the legs' reach, 1.31 long.
VECTOR LeanFromLegs(const VECTOR& v, const VECTOR& e, const VECTOR& speed, const VECTOR (&legs)[4]) {
    VECTOR c{v.x + speed.x - e.x, v.y - speed.y - kAnchorDrop, v.z + speed.z - e.z};
    if (c.x * e.x < 0.0f) c.x = 0.0f;
    if (c.z * e.z < 0.0f) c.z = 0.0f;
    c.y = std::min(c.y, kLeanYMax);
    for (const VECTOR& leg : legs) {
        VECTOR off = Sub(Add(c, e), leg);
        if (LengthSq(off) >= kLegReachSq) continue;
        off.y = std::fabs(off.y);
        c = Add(c, off);
        break;
    }
    const float l = std::sqrt(LengthSq(c));
    if (l == 0.0f) return {kSkirtLength, 0.0f, 0.0f};
    const float k = kSkirtLength / l;
    return {c.x * k, c.y * k, c.z * k};
}

float Follow(float from, float to) {
    const float step = (to - from) * kSkirtFollow;
    return std::fabs(step) < kSkirtStill ? from : from + step;
}

} // namespace

void LirraSkirtSwayExec(Task* task) {
    if (!SkirtPlayerLives(task)) return;
    TaskWork* w = task->work;
    if (w->mode == kSkirtStart) {
        w->mode = kSkirtRun;
        task->display = LirraSkirtSwayRestore;
        return;
    }
    const int32_t n = SkirtPlayer(task);
    const MODEL* rest = Model(kModelUpperRest);
    MODEL* out = Model(kModelUpperSwayed);
    if (OwnTreeAction(n) == nullptr || rest == nullptr || out == nullptr) return;
    MotionWork* own = task->motionWork;
    float& sway = own->words[0].f;
    int32_t& phase = own->words[1].i;
    const MotionWork* pm = PlayerMotionWorks[n];
    const float m = pm != nullptr ? kSwayFromSpeed * std::sqrt(LengthSq(pm->speed)) : 0.0f;
    if (m > std::fabs(sway)) sway = std::min(m, kSwayMax);
    sway = std::fabs(sway) >= kSwayFloor ? sway * kSwayFade : 0.0f;
    phase += kSwayPhaseStep;
    w->angle.z = static_cast<int32_t>(sway * kSwayToTurn * hxCos(phase) * kTurnUnits);
    SwayPoints(*rest, *out, w->angle.z);
    GiveModel(kObjSkirtUpper, kModelUpperSwayed);
}

void LirraSkirtSwayRestore(Task*) {
    GiveModel(kObjSkirtUpper, kModelUpperRest);
}

void LirraSkirtCollideExec(Task* task) {
    if (!SkirtPlayerLives(task)) return;
    TaskWork* w = task->work;
    if (w->mode == kSkirtStart) {
        w->mode = kSkirtRun;
        task->display = LirraSkirtCollideRestore;
        return;
    }
    const int32_t n = SkirtPlayer(task);
    const ACTION* action = OwnTreeAction(n);
    const MODEL* rest = Model(kModelLowerRest);
    MODEL* out = Model(kModelLowerMoved);
    const PlayerWork* p = PlayerWorks[n];
    if (action == nullptr || rest == nullptr || out == nullptr || p == nullptr) return;
    MATRIX base;
    hxUnitMatrix(&base);
    CalcMotionMatrices(&base, action, p->anim.frame, kLegPoseNodes, nullptr);
    VECTOR legs[4] = {};
    for (int32_t i = 0; i < 4; ++i) {
        MATRIX node;
        if (GetMotionNodeMatrix(kLegNodes[i], &node) == 0) continue;
        const VECTOR origin{};
        hxTransformPoint(&node, &origin, &legs[i]);
    }
    const uint32_t count = std::min(rest->pointCount, out->pointCount);
    for (uint32_t i = 0; i < count; ++i) {
        const VECTOR& v = rest->points[i];
        if (v.x * v.x + v.z * v.z <= kSkirtAxisSq) continue;
        const VECTOR e{kAnchorSpread * v.x, kAnchorDrop, kAnchorSpread * v.z};
        const VECTOR to = Add(e, LeanFromLegs(v, e, p->localSpeed, legs));
        VECTOR& b = out->points[i];
        b = {Follow(b.x, to.x), Follow(b.y, to.y), Follow(b.z, to.z)};
    }
    GiveModel(kObjSkirtLower, kModelLowerMoved);
}

void LirraSkirtCollideRestore(Task*) {
    GiveModel(kObjSkirtLower, kModelLowerRest);
}

void LirraCreateSecondaryTasks(int32_t n) {
    if (Task* look = CreateTask(kTaskFlagTaskWork, kLookLevel, LookExec)) {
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
    if (Task* mouth = CreateTask(kTaskFlagTaskWork, kMouthLevel, MouthInit))
        mouth->work->value = static_cast<uint32_t>(n);
    for (TaskFunc exec : {LirraSkirtSwayExec, LirraSkirtCollideExec})
        if (Task* skirt = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kSkirtLevel, exec))
            skirt->work->value = static_cast<uint32_t>(n);
}

int32_t LirraCreatePursuerTriggers() {
    const GameStateWords& gs = GetGameState();
    const uint16_t key = static_cast<uint16_t>(gs.level * 256 + gs.act);
    int32_t made = 0;
    for (int32_t i = 0; kTriggers[i].key != kTriggerEnd; ++i) {
        const PursuerTrigger& t = kTriggers[i];
        if (t.key != key) continue;
        if (t.kind == kTriggerCreateNow) {
            const PursuerStartRecord start{1, t.target, {}};
            CreatePursuerRobot(&start);
            continue;
        }
        Task* trigger = CreateTask(kTaskFlagTaskWork, kExtraLevel, PursuerTriggerExec);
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
        LirraScratchOf(player).contact |= kLirraContactBalance;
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
    return CreateTask(kTaskFlagTaskWork, kExtraLevel, LirraBalanceSpotExec);
}
