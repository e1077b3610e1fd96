/*
 * Runs a floating item box as a small state machine: set-up allocates its record, waiting grows it
 * and looks for a hit, fading swells it away, and removal ends the task. The exec draws through
 * the same function that serves as display callback. The icon is drawn by a node override that
 * receives no task, so exec and display put the current record in the shared Published pointer
 * while they work.
 */
#include "objects/airitembox.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/itemboxart.h"
#include "enemies/enemy.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/gameshared.h"
#include "objects/itembox.h"
#include "objects/placedobject.h"
#include "objects/puffs.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>
#include <cstring>

namespace {

enum : uint8_t { kAirSetUp = 0, kAirWaiting = 1, kAirFading = 2, kAirShown = 3, kAirRemove = 4 };

// Held by the first word of work4 and zeroed when allocated. grow runs from 0 to 1 and scales the
// waiting box; fade runs from 1 to 5 and gives both the size and the transparency of the fading
// one.
struct AirItemBoxRecord {
    int32_t item;
    int32_t iconAngle;
    float fade;
    float grow;
};

constexpr uint32_t kAirBoxKind = 2;
constexpr int32_t kIconTurn = 546;
constexpr float kGrowStep = 0.05f;
constexpr float kFadeStep = 0.2f;
constexpr float kFadeEnd = 5.0f;
constexpr float kViewRadius = 20.0f;
constexpr int16_t kTrialLevel = 35;
constexpr uint16_t kMaxIconMaterials = 8;
constexpr uint32_t kFadeAttr = 0x100000;
constexpr int32_t kBlendSource = 8;
constexpr int32_t kBlendAlpha = 6;

const CollisionShape kAirBoxShape = {0,     ShapeSphere, 0xB0, 0xE0, 0x800000u, {0, 5, 0},
                                     10.0f, 0,           0,    0,    {0, 0, 0}};

// The box whose exec or display runs: the icon override reads its record.
const AirItemBoxRecord* Published = nullptr;

AirItemBoxRecord* RecordOf(Task* task) {
    return task->work4 != nullptr ? static_cast<AirItemBoxRecord*>(task->work4->words[0].p) : nullptr;
}

// Changes local copies of the model and its materials, so the shared art keeps its own textures
// and boxes with different items can use one tree. At most eight materials are copied and drawn,
// which bounds the stack array.
void DrawAirItemBoxIcon(OBJECT* node) {
    if (DrawsSkipped() || Published == nullptr || node->model == nullptr) return;
    MODEL icon = *node->model;
    MATERIAL materials[kMaxIconMaterials];
    const uint16_t count = icon.materialCount < kMaxIconMaterials ? icon.materialCount : kMaxIconMaterials;
    std::memcpy(materials, icon.materials, sizeof(MATERIAL) * count);
    const int32_t texture = GetItemIcon(Published->item);
    // Replaces the low 16 bits with the icon and keeps the upper ones: 0x00120005 with icon 7
    // becomes 0x00120007.
    for (uint16_t i = 0; i < count; ++i)
        materials[i].texture = (materials[i].texture & 0xFFFF0000u) | static_cast<uint16_t>(texture);
    icon.materials = materials;
    icon.materialCount = count;
    hxTranslate(nullptr, node->pos.x, node->pos.y, node->pos.z);
    if (node->ang.z) hxRotateZ(nullptr, node->ang.z);
    if (node->ang.x) hxRotateX(nullptr, node->ang.x);
    hxRotateY(nullptr, Published->iconAngle);
    DrawModel(&icon);
}

void CheckBreak(Task* task, AirItemBoxRecord* record) {
    TaskWork* w = task->work;
    // Still added at full size: 1.0 becomes 1.05, passes the test and is set back to 1.0, so the
    // collision part runs in each later waiting frame.
    record->grow += kGrowStep;
    // No collision while it grows in.
    if (record->grow <= 1.0f) return;
    record->grow = 1.0f;
    CollisionInfo* info = w->collision;
    // Reads the hit of an earlier registration, since the box registers itself only at the end.
    // Partners of a kind above 1 do not break it.
    if (info != nullptr && (info->flags & CollisionHitNow) != 0 && info->lastPartner != nullptr &&
        info->lastPartner->kind <= 1) {
        w->mode = kAirFading;
        const VECTOR at{w->position.x, w->position.y + 15.0f, w->position.z};
        const VECTOR up{0.0f, 1.0f, 0.0f};
        CreatePuff(&at, &up, 1.2f);
        if (ItemGrantAllowed(info->lastPartner->owner)) {
            GrantItem(w, record->item);
            AddItemIcon(record->item);
        }
        ReleaseLockOnMarker(task);
        // Comes last because the partner is read through the collision record above; with the mode
        // now fading, the box is not registered again.
        FreeCollision(w);
        return;
    }
    RegisterCollision(w);
}

void SetUp(Task* task) {
    TaskWork* w = task->work;
    w->mode = kAirWaiting;
    if (task->work4 == nullptr) {
        // Without its fourth work record the box has nowhere to keep its state.
        w->mode = kAirRemove;
        return;
    }
    TaskFreeWork4Data(task);
    auto* record = static_cast<AirItemBoxRecord*>(GameCalloc(1, sizeof(AirItemBoxRecord)));
    task->work4->words[0].p = record;
    if (w->user1.p != nullptr) GameFree(w->user1.p);
    w->user1.p = GameCalloc(1, sizeof(EnemyWork));
    task->destructor = AirItemBoxDestruct;
    task->display = DisplayAirItemBox;
    CreateCollision(task, &kAirBoxShape, 1, kAirBoxKind);
    // When the allocation fails the mode stays waiting, and the next exec finds no record and
    // moves the box to removal.
    if (record != nullptr) {
        record->item = ClampItemNumber(w->scale.x);
        record->fade = 1.0f;
    }
    if (CurrentLevel != kTrialLevel && task->setStatus != nullptr) SetObjectStatusPersist(task);
}

} // namespace

void AirItemBoxExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    AirItemBoxRecord* record = RecordOf(task);
    if (record != nullptr) {
        w->scale.x = static_cast<float>(ClampItemNumber(w->scale.x));
        // Scale x stays the source of the item after set-up, so a value written there later
        // changes what the box shows and grants.
        if (w->mode != kAirSetUp) record->item = static_cast<int32_t>(std::nearbyint(w->scale.x));
    }
    Published = record;
    switch (w->mode) {
    case kAirSetUp:
        SetUp(task);
        break;
    case kAirWaiting:
        if (record == nullptr) {
            w->mode = kAirRemove;
            break;
        }
        DisplayAirItemBox(task);
        CheckBreak(task, record);
        record->iconAngle += kIconTurn;
        break;
    case kAirFading:
        DisplayAirItemBox(task);
        if (record != nullptr) {
            record->fade += kFadeStep;
            if (record->fade >= kFadeEnd) {
                record->fade = kFadeEnd;
                w->mode = kAirRemove;
            }
        } else {
            w->mode = kAirRemove;
        }
        break;
    case kAirShown:
        DisplayAirItemBox(task);
        break;
    default:
        if (task->setStatus != nullptr)
            DeleteSetObject(task);
        else
            DestroyTask(task);
        break;
    }
    Published = nullptr;
}

// Puts Published back to its earlier value on leaving: inside the exec the pointer is still needed
// afterwards, while as display callback the function starts with it null.
void DisplayAirItemBox(Task* task) {
    TaskWork* w = task->work;
    const AirItemBoxRecord* record = RecordOf(task);
    if (record == nullptr || DrawsSkipped() || !IsSphereVisible(&w->position, kViewRadius)) return;
    const AirItemBoxRecord* before = Published;
    Published = record;
    const NodeOverride overrides[] = {{GetAirBoxIconNode(), DrawAirItemBoxIcon}, {nullptr, nullptr}};
    OBJECT* tree = GetItemBoxArt(ItemBoxArt::kAirBox);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    SetCommonTexList();
    if (w->mode != kAirFading) {
        hxScale(nullptr, record->grow, record->grow, record->grow);
        DrawObjectTreeOverrideClipped(tree, overrides);
    } else {
        hxScale(nullptr, record->fade, record->fade, record->fade);
        SaveMaterialAttr();
        EnableMaterialAttr(0, kFadeAttr);
        SetBlendMode(0, kBlendSource);
        SetBlendMode(1, kBlendAlpha);
        // The alpha offset falls from 0 to -1 as the box swells: fade 3 gives -0.5 at three times
        // the size, fade 5 gives -1.
        SetMaterialARGB(-(record->fade - 1.0f) * 0.25f, 0.0f, 0.0f, 0.0f);
        DrawObjectTreeOverrideClipped(tree, overrides);
        ResetMaterialColor();
        RestoreMaterialAttr();
    }
    hxPopMatrix1();
    Published = before;
}

void AirItemBoxDestruct(Task* task) {
    TaskFreeWork4Data(task);
    if (task->work != nullptr && task->work->user1.p != nullptr) {
        GameFree(task->work->user1.p);
        task->work->user1.p = nullptr;
    }
}

// The item travels in scale x, where set-up reads it. The fourth work record must be requested, as
// set-up sends a box without one to removal.
Task* SpawnAirItemBox(const VECTOR* position, int32_t item) {
    Task* task = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4, 3,
                            AirItemBoxExec);
    if (task == nullptr) return nullptr;
    task->work->position = *position;
    task->work->scale.x = static_cast<float>(item);
    return task;
}

void TaskFreeWork4Data(Task* task) {
    if (task == nullptr || task->work4 == nullptr || task->work4->words[0].p == nullptr) return;
    GameFree(task->work4->words[0].p);
    task->work4->words[0].p = nullptr;
}
