/*
 * Drives six gears through one shared routine, in which a table row picked by the member number
 * supplies the model, the draw type and the land node. The first call in range stores the member,
 * takes a land record and reads the switch; later calls draw, turn and hum. A turn updates the
 * angle, then the land record, then the displacement in work3 that carries the rider. All state
 * lives in the task's work, and the land record in user0 is given back by the destructor.
 */
#include "stages/cobbrithgears.h"

#include "collision/dynamicland.h"
#include "content/cobbrith.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/switches.h"
#include "player/player.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

namespace {

constexpr uint32_t kGearLandAttr = 0x28000080u;
constexpr int32_t kMoveX = 4, kMoveY = 5, kMoveZ = 6;
enum : uint8_t { kGearSetup = 0, kGearTurning = 1 };

// The family: display model, sorted draw, clip scale and land node (A to D).
struct Member {
    int32_t model;
    bool sorted;
    float clipScale;
    int32_t land;
};
constexpr Member kMembers[6] = {
    {3, false, 1.0f, 3}, // "O HAGURUMA1"
    {3, false, 1.5f, 3}, // "O HAGURUMA2"
    {2, false, 1.0f, 2}, // "O HAGURUMA3"
    {1, false, 1.0f, 1}, // "O HAGURUMA4"
    {1, false, 1.5f, 1}, // "O HAGURUMA5"
    {0, true, 1.0f, 0},  // "O HAGURUMA6"
};

// Word use: userByte the switch id, userWord the member (0-5), user0 the land record.

const Member& MemberOf(const TaskWork* w) {
    // A member number outside 0 to 5 falls back to the first row, which keeps the table index
    // valid.
    const int32_t m = w->userWord;
    return kMembers[m >= 0 && m < 6 ? m : 0];
}

VECTOR LandPosition(const TaskWork* w) {
    const OBJECT* node = GetCobbrithArt().gearLands[MemberOf(w).land];
    const VECTOR offset = node != nullptr ? node->pos : VECTOR{};
    return {w->position.x + offset.x, w->position.y + offset.y, w->position.z + offset.z};
}

void DrawGear(Task* task) {
    const TaskWork* w = task->work;
    const Member& m = MemberOf(w);
    const OBJECT* model = GetCobbrithArt().gears[m.model];
    if (DrawsSkipped() || model == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (m.sorted)
        DrawObjectSortedClip(model, 1, m.clipScale);
    else
        DrawObjectClip(model, m.clipScale);
    hxPopMatrix1();
}

// userWord must already hold the member, since the land node is looked up through it. A missing
// node or an empty pool leaves the gear turning without land. The placed angles are dropped.
void HagurumaInit(Task* task) {
    TaskWork* w = task->work;
    task->display = DrawGear;
    task->destructor = ReleaseWorkDynamicLand16;
    const OBJECT* node = GetCobbrithArt().gearLands[MemberOf(w).land];
    if (OBJECT* land = node != nullptr ? AllocDynamicLand() : nullptr) {
        land->flags = node->flags;
        land->model = node->model;
        land->pos = LandPosition(w);
        land->ang = {0, 0, 0};
        land->scl = {1.0f, 1.0f, 1.0f};
        w->user0.p = land;
        AddDynamicLand(kGearLandAttr, task, land);
    }
    w->angle = {0, 0, 0};
    w->mode = kGearTurning;
    w->userByte = HagurumaSwitchId(w->scale.y);
}

void GearExec(Task* task, int16_t member) {
    // The set-up call neither draws nor turns; both begin with the next call in range.
    if (CheckRangeOutDist(task, kGearRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kGearSetup) {
        w->userWord = member;
        HagurumaInit(task);
    } else if (w->mode == kGearTurning) {
        DrawGear(task);
        HagurumaTurn(task);
        PlaySE3DTimed(kGearHum, task, 1, 0, 2, w->position.x, w->position.y, w->position.z);
    }
}

} // namespace

int32_t HagurumaRate(float speed, bool switchOn) {
    // Truncation is toward zero, so speeds between -1 and 1 stand still. 182.7 gives 182, or -182
    // with the switch on.
    const int32_t a = static_cast<int32_t>(speed);
    return switchOn ? -a : a;
}

uint8_t HagurumaSwitchId(float parameter) {
    // 300 gives 44 and -1 gives 255.
    return static_cast<uint8_t>(static_cast<int32_t>(parameter) & 0xFF);
}

void HagurumaTurn(Task* task) {
    TaskWork* w = task->work;
    if (IsPlayerInSphere(&w->position, kGearNear) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    const int32_t a = HagurumaRate(w->scale.x, GetSwitchState(w->userByte) != 0);
    // A full turn is 65536 units and the mask wraps both ways: 0 - 182 becomes 65354.
    w->angle.z = (w->angle.z + a) & 0xFFFF;
    if (auto* land = static_cast<OBJECT*>(w->user0.p)) {
        land->ang = {0, 0, w->angle.z};
        land->pos = LandPosition(w);
    }
    if (task->work3 == nullptr) return;
    const TaskWork* p = PlayerTaskWorks[0];
    float mx = 0.0f, my = 0.0f;
    // Without a player or a turn the zeros are still written below, which clears the last
    // displacement.
    if (p != nullptr && a != 0) {
        const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y;
        const float c = hxCos(a), s = hxSin(a);
        // Rotates the player's offset from the axis by this step's turn, not by the total angle,
        // and keeps the difference. For a quarter turn an offset of (10, 0) goes to (0, 10), so
        // the displacement is (-10, 10).
        mx = dx * c - dy * s - dx;
        my = dx * s + dy * c - dy;
    }
    for (TaskWork3Block& b : task->work3->block) {
        b.words[kMoveX].f = mx;
        b.words[kMoveY].f = my;
        b.words[kMoveZ].f = 0.0f;
    }
}

void ReleaseWorkDynamicLand16(Task* task) {
    TaskWork* w = task->work;
    if (w == nullptr) return;
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) {
        // Unlisted before it is freed, so the list never holds a freed record. Clearing user0
        // makes a second call harmless, which matters because the breaking wall calls this before
        // its destructor does.
        RemoveDynamicLand(task, node);
        FreeDynamicLand(node);
        w->user0.p = nullptr;
    }
}

void Haguruma1Exec(Task* task) {
    GearExec(task, 0);
}
void Haguruma2Exec(Task* task) {
    GearExec(task, 1);
}
void Haguruma3Exec(Task* task) {
    GearExec(task, 2);
}
void Haguruma4Exec(Task* task) {
    GearExec(task, 3);
}
void Haguruma5Exec(Task* task) {
    GearExec(task, 4);
}
void Haguruma6Exec(Task* task) {
    GearExec(task, 5);
}
