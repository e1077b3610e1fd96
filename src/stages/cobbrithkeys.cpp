#include "stages/cobbrithkeys.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/cobbrithpuzzleart.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/lirrasupport.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/RenderStates.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/cobbrith.h"
#include "stages/pier.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

constexpr float kKeyRangeSq = 1000000.0f, kMeterRangeSq = 250000.0f, kGateRangeSq = 250000.0f;
constexpr float kLiftRangeSq = 1000000.0f;
constexpr uint32_t kKind = 4;
const CollisionShape kKeyShape[] = {
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, 5.0f, 0.0f}, 3.0f, 5.0f, 0.0f, 0.0f, {}}};
const CollisionShape kMeterShape[] = {
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, 0.0f, 0.0f}, 17.0f, 1.5f, 0.0f, 0.0f, {}}};
constexpr float kHandleHalfWidth = 5.0f, kHandleNear = 3.0f, kHandleFar = 10.0f;
constexpr int32_t kUpright = -0x4000;
constexpr int32_t kPatterns[4][4] = {{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3}};
constexpr int32_t kLeftPatterns[4][4] = {{4, 3, 2, 1}, {3, 2, 1, 4}, {2, 1, 4, 3}, {1, 4, 3, 2}};
// Key word use: userByte the id, user1 the crank angle, user0 the right maximum, userWord the left one.

// Gate: width 41 and half height 31 at scale 1.
constexpr float kGateWidth = 41.0f, kGateHalfHeight = 31.0f, kGateThick = 1.2f, kGateHeadroom = 2.0f;
constexpr float kGateRadiusMargin = 20.0f;
// Gate word use: userByte the key id, user0 and user1 own turns A and B; MotionWork words 0-2 the target,
// top and bottom.
constexpr int kTarget = 0, kTop = 1, kBottom = 2;

// Lift.
constexpr uint32_t kLiftLandAttr = 0x28000000u;
constexpr float kLiftTopMargin = 0.2f, kLiftNear = 60.0f;
constexpr float kKeyBehind = 15.0f, kKeyAbove = 5.0f, kKeySize = 100.0f;
// Lift word use: userByte the key id, user0 the land record, user1 the child key; MotionWork words 0-4 own
// turns A and B, the target, top and bottom.
constexpr int kOwnA = 0, kOwnB = 1, kLiftTarget = 2, kLiftTop = 3, kLiftBottom = 4;

KeyTurnRecord& RecordOf(int32_t id) {
    return CobbrithState.keyTurns[id & (kCobbrithKeys - 1)];
}

int32_t KeyIdOf(float parameter) {
    return std::abs(static_cast<int32_t>(parameter)) & (kCobbrithKeys - 1);
}

void KeyDisplay(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithPuzzleArt& art = GetCobbrithPuzzleArt();
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawModelClip(art.keyBase->model, 1.0f);
    const VECTOR& h = art.keyHandle->pos;
    hxTranslate(nullptr, h.x, h.y, h.z);
    if (w->user1.i != kUpright) hxRotateZ(nullptr, -w->user1.i - 0x4000);
    DrawModelClip(art.keyHandle->model, 1.0f);
    hxPopMatrix1();
}

bool MatchesRing(const KeyTurnRecord& r, const int32_t (&rows)[4][4]) {
    for (const auto& row : rows) {
        bool same = true;
        for (int32_t i = 0; i < 4 && same; ++i)
            same = r.ring[(r.ringIndex + i) & 3] == row[i];
        if (same) return true;
    }
    return false;
}

} // namespace

void ClearKeyTurnRecord(Task* task) {
    if (task->work == nullptr) return;
    std::memset(&RecordOf(task->work->userByte), 0, sizeof(KeyTurnRecord));
}

void KaitenKeyInit(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, kKeyShape, 1, kKind);
    w->userByte = static_cast<uint8_t>(static_cast<int32_t>(w->scale.x) & (kCobbrithKeys - 1));
    w->user0.i = static_cast<uint8_t>(static_cast<int32_t>(w->scale.y));
    w->userWord = static_cast<uint8_t>(static_cast<int32_t>(w->scale.z));
    w->user1.i = 0;
    task->display = KeyDisplay;
    task->destructor = ClearKeyTurnRecord;
    w->mode = KaitenKeyRunning;
}

bool IsPlayerAtKey(const TaskWork* key) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return false;
    const float dx = p->position.x - key->position.x, dz = p->position.z - key->position.z;
    const float c = hxCos(-key->angle.y), s = hxSin(-key->angle.y);
    const float x = dx * c + dz * s, z = -dx * s + dz * c;
    return x > -kHandleHalfWidth && x < kHandleHalfWidth && z > kHandleNear && z < kHandleFar;
}

void UpdateKeyTurns(int32_t angle, int32_t keyId) {
    KeyTurnRecord& r = RecordOf(keyId);
    const int32_t q = (((angle - 0x2000) >> 14) & 3) + 1;
    if (q == r.quadrant) return;
    r.quadrant = q;
    r.ring[r.ringIndex] = q;
    r.ringIndex = (r.ringIndex + 1) & 3;
    if (MatchesRing(r, kPatterns)) {
        ++r.rightTurns;
        std::fill(std::begin(r.ring), std::end(r.ring), 0);
        PlaySE(kKeyTurnSound, nullptr, 1, 0);
    }
    if (MatchesRing(r, kLeftPatterns)) {
        ++r.leftTurns;
        std::fill(std::begin(r.ring), std::end(r.ring), 0);
        PlaySE(kKeyTurnSound, nullptr, 1, 0);
    }
}

void GetKeyTurnCounts(int32_t keyId, int32_t* right, int32_t* left) {
    const KeyTurnRecord& r = RecordOf(keyId);
    if (right != nullptr) *right = r.rightTurns;
    if (left != nullptr) *left = r.leftTurns;
}

void KaitenKeyStep(Task* task) {
    TaskWork* w = task->work;
    if (!IsPlayerAtKey(w)) return;
    KaitenKeyApply(task, QueryLirraHandle(&w->position, w->angle.y));
}

void KaitenKeyApply(Task* task, const HandleLink* t) {
    TaskWork* w = task->work;
    if (t == nullptr) return;
    KeyTurnRecord& r = RecordOf(w->userByte);
    if (t->inHandleAction == 0 || t->stickPushed == 0) {
        // A pause breaks the sequence.
        r.ring[r.ringIndex] = 0;
        r.ringIndex = (r.ringIndex + 1) & 3;
        return;
    }
    w->user1.i = t->stickAngle;
    UpdateKeyTurns(w->user1.i, w->userByte);
    if (r.rightTurns > w->user0.i) r.rightTurns = 0;
    if (r.leftTurns > w->userWord) r.leftTurns = 0;
}

void KaitenKeyExec(Task* task) {
    if (CheckRangeOutDist(task, kKeyRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == KaitenKeySetup) {
        KaitenKeyInit(task);
        ClearKeyTurnRecord(task);
        return;
    }
    KeyDisplay(task);
    KaitenKeyStep(task);
    RegisterCollision(w);
}

// --- the meter ---

float KaitenMeterBar(int32_t count) {
    // The counts run up to a maximum from the layout; the table ends at 5.
    return GetCobbrithPuzzleArt().barLengths[std::clamp(count, 0, kMeterBarMax)];
}

namespace {

// Meter word use: userByte the key id, user0 the right count shown, user1 the left one.
void MeterDisplay(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithPuzzleArt& art = GetCobbrithPuzzleArt();
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(art.meterBody, 1.0f);
    const float bars[2] = {KaitenMeterBar(w->user1.i), KaitenMeterBar(w->user0.i)};
    for (int32_t i = 0; i < 2; ++i) {
        hxPushCurrentMatrix();
        hxScale(nullptr, bars[i], 1.0f, 1.0f);
        DrawObjectClip(art.meterBars[i], std::max(1.0f, bars[i]));
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

} // namespace

void KaitenMeterExec(Task* task) {
    if (CheckRangeOutDist(task, kMeterRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == KaitenMeterSetup) {
        CreateCollision(task, kMeterShape, 1, kKind);
        w->user0.i = w->user1.i = 0;
        w->userByte = static_cast<uint8_t>(static_cast<int32_t>(w->scale.x) & (kCobbrithKeys - 1));
        task->display = MeterDisplay;
        w->mode = KaitenMeterRunning;
    } else {
        MeterDisplay(task);
        GetKeyTurnCounts(w->userByte, &w->user0.i, &w->user1.i);
    }
    RegisterCollision(w);
}

// --- the gates ---

namespace {

bool KeyGateSetup(Task* task) {
    if (CheckRangeOutDist(task, kGateRangeSq) != 0) return false;
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    const float width = (w->scale.x + 1.0f) * kGateWidth, half = (w->scale.y + 1.0f) * kGateHalfHeight;
    w->userByte = static_cast<uint8_t>(KeyIdOf(w->scale.z));
    w->user0.i = w->user1.i = 0;
    m->words[kTarget].f = w->position.y;
    m->words[kTop].f = w->position.y + 2.0f * half;
    m->words[kBottom].f = w->position.y;
    const CollisionShape shape{
        0, ShapeBox, 0x77, 0, 0, {0.0f, half, 0.0f}, width, half + kGateHeadroom, kGateThick, 0.0f, {}};
    CreateCollision(task, &shape, 1, kKind);
    if (w->collision != nullptr)
        SetCollisionRadius(w->collision, std::sqrt(width * width + half * half) + kGateRadiusMargin);
    task->exec = KeyGateExec;
    task->display = KeyGateDisplay;
    task->destructor = nullptr;
    return true;
}

} // namespace

void KeyGate2Init(Task* task) {
    if (!KeyGateSetup(task)) return;
    task->work->mode = kKeyGateFollow;
}

void KeyGate13Init(Task* task) {
    if (!KeyGateSetup(task)) return;
    task->work->mode = kKeyGateCombination;
}

void KeyGateExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    float& height = w->position.y;
    float& target = m->words[kTarget].f;
    const float top = m->words[kTop].f, bottom = m->words[kBottom].f;
    int32_t right = 0, left = 0;
    GetKeyTurnCounts(w->userByte, &right, &left);
    switch (w->mode) {
    case kKeyGateFollow:
        if (w->user1.i < left) {
            ++w->user1.i;
            target = std::min(target + kKeyGateStep, top);
        }
        if (w->user0.i < right) {
            ++w->user0.i;
            target = std::max(target - kKeyGateStep, bottom);
        }
        if (target > height) height = std::min(height + kKeyGateSpeed, target);
        if (target <= height) height = std::max(height - kKeyGateSpeed, target);
        if (height - bottom >= kKeyGateOpenRise) w->mode = kKeyGateOpening;
        break;
    case kKeyGateCombination:
        if (right == 3 && left == 1) w->mode = kKeyGateOpening;
        break;
    case kKeyGateOpening:
        height += kKeyGateSpeed;
        if (height >= top) {
            height = top;
            w->mode = kKeyGateOpen;
        }
        break;
    default:
        break;
    }
    RegisterCollision(w);
    KeyGateDisplay(task);
}

void KeyGateDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const float sx = w->scale.x + 1.0f, sy = w->scale.y + 1.0f;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, sx, sy, 1.0f);
    SetDepthCompare(3);
    DrawObjectClip(GetCobbrithPuzzleArt().gateShutter, std::max({std::fabs(sx), std::fabs(sy), 1.0f}));
    SetDepthCompare(1);
    hxPopMatrix1();
}

// --- the lift ---

void KeyLiftInit(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    const CobbrithPuzzleArt& art = GetCobbrithPuzzleArt();
    w->mode = KeyLiftFollow;
    w->userByte = static_cast<uint8_t>(KeyIdOf(w->scale.x));
    m->words[kLiftTop].f = w->position.y + w->scale.y - kLiftTopMargin;
    m->words[kLiftBottom].f = w->position.y;
    m->words[kLiftTarget].f = w->position.y;
    if (task->work3 != nullptr) std::memset(task->work3, 0, sizeof(TaskWork3));
    if (OBJECT* land = art.liftLand != nullptr ? AllocDynamicLand() : nullptr) {
        land->flags = art.liftLand->flags;
        land->model = art.liftLand->model;
        land->pos = {w->position.x + art.liftLand->pos.x, w->position.y + art.liftLand->pos.y,
                     w->position.z + art.liftLand->pos.z};
        land->ang = {0, w->angle.y, 0};
        land->scl = {1.0f, 1.0f, 1.0f};
        w->user0.p = land;
        AddDynamicLand(kLiftLandAttr, task, land);
    }
    if (Task* key = CreateChildTask(kTaskFlagTaskWork, KaitenKeyExec, task)) {
        key->work->position = {w->position.x - kKeyBehind * hxSin(w->angle.y), w->position.y + kKeyAbove,
                               w->position.z - kKeyBehind * hxCos(w->angle.y)};
        key->work->angle = {0, w->angle.y, 0};
        key->work->scale = {static_cast<float>(w->userByte), kKeySize, kKeySize};
        w->user1.p = key;
    }
    RunChildTasks(task);
    GetKeyTurnCounts(w->userByte, &m->words[kOwnA].i, &m->words[kOwnB].i);
    task->exec = KeyLiftExec;
    task->display = KeyLiftDisplay;
    task->destructor = DynamicLandObjectDestructorB;
}

void KeyLiftExec(Task* task) {
    if (CheckRangeOutDist(task, kLiftRangeSq) != 0) return;
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    KeyLiftDisplay(task);
    RunChildTasks(task);
    int32_t right = 0, left = 0;
    GetKeyTurnCounts(w->userByte, &right, &left);
    float& target = m->words[kLiftTarget].f;
    const float top = m->words[kLiftTop].f, bottom = m->words[kLiftBottom].f;
    if (m->words[kOwnB].i < left) {
        ++m->words[kOwnB].i;
        target = std::min(target + kKeyLiftStep, top);
    }
    if (m->words[kOwnA].i < right) {
        ++m->words[kOwnA].i;
        target = std::max(target - kKeyLiftStep, bottom);
    }
    const float before = w->position.y;
    if (target > before)
        w->position.y = std::min(before + kKeyLiftUp, target);
    else if (target < before)
        w->position.y = std::max(before - kKeyLiftDown, target);
    const float dy = w->position.y - before;
    if (dy != 0.0f) {
        const OBJECT* node = GetCobbrithPuzzleArt().liftLand;
        if (auto* land = static_cast<OBJECT*>(w->user0.p)) land->pos.y = w->position.y + node->pos.y;
        // The child key is freed with the lift; a key that ranged out on its own leaves the chain.
        for (Task* c = task->child; c != nullptr; c = c->next)
            if (c == w->user1.p && c->work != nullptr) c->work->position.y = w->position.y + kKeyAbove;
        VECTOR at{};
        if (GetPlayerHistory(0, 0, &at, nullptr) != 0) SetPlayerPosition(0, at.x, at.y + dy, at.z);
    }
    if (IsPlayerInSphere(&w->position, kLiftNear) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

void KeyLiftDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    GetDrawState().sortBias = -37952.0f;
    DrawObjectSortedClip(GetCobbrithPuzzleArt().liftModel, 1, 1.0f);
    GetDrawState().sortBias = 0.0f;
    hxPopMatrix1();
}
