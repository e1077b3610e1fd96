/*
 * Runs the lava surfaces (lake, pools, field), the trigger that makes the lake rise, and a
 * two-part lid that slides open on contact. The lake and the trigger meet only in the shared magma
 * record: scale.x is the height to reach, scale.y the rise per frame, position.y the present
 * height. A touched trigger writes the first two; the lake sees a nonzero rise, climbs, clears it
 * on arrival and goes back to bobbing. Contacts are read before a record is registered again, so
 * they come from the previous pass.
 */
#include "stages/kaldrethlava.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/objphysics.h"
#include "content/kaldreth.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/kaldreth.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr uint32_t kHazardKind = 4;
constexpr int32_t kLakeSound = 130;
constexpr float kBobHeight = 0.7f;
constexpr float kFieldRangeSq = 2.5e7f;
constexpr uint16_t kLidRows = 2;
constexpr float kLidTravel = 18.0f, kLidStep = 0.1f, kLidDone = 0.01f;
constexpr uint32_t kTriggerOff = ShapeDisabled;

const CollisionShape kLakeShape{0,       ShapeBox, 0x77,    0x22, 0x400,    {0.0f, -10.0f, 0.0f},
                                2084.0f, 10.0f,    1830.0f, 0.0f, {0, 0, 0}};
const CollisionShape kPoolShape{0,      ShapeBox, 0x77,   0x22, 0x400,    {0.0f, -5.0f, 0.0f},
                                150.0f, 5.0f,     150.0f, 0.0f, {0, 0, 0}};
const CollisionShape kFieldShapes[3] = {
    {0, ShapeBox, 0x77, 0xE2, 0x400, {-630.0f, -10.0f, 0.0f}, 630.0f, 10.0f, 720.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0xE2, 0x400, {635.0f, -10.0f, -180.0f}, 540.0f, 10.0f, 500.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0xE2, 0x400, {800.0f, -10.0f, 540.0f}, 417.0f, 10.0f, 180.0f, 0.0f, {0, 0, 0}},
};
const CollisionShape kTriggerShape{0,     ShapeBox, 0xF0,  0,    0,        {0.0f, 0.0f, 0.0f},
                                   10.0f, 10.0f,    10.0f, 0.0f, {0, 0, 0}};
const CollisionShape kLidTrigger{0,     ShapeSphere, 0xF0, 0,    0,        {0.0f, 0.0f, 0.0f},
                                 60.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
const CollisionShape kLidHalfShape{0,    ShapeBox, 0x77,  0,    0,        {6.5f, -1.5f, 0.0f},
                                   6.5f, 3.0f,     11.5f, 0.0f, {0, 0, 0}};

// The second half is turned by 0x8000, half a turn, so one model-side offset in kLidHalfShape
// serves both halves. The null row ends the table.
const ChildTaskEntry kLidHalves[] = {
    {LidHalfExec, kTaskFlagTaskWork, 0, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0},
    {LidHalfExec, kTaskFlagTaskWork, 0, {0, 0x8000, 0}, {0.0f, 0.0f, 0.0f}, 1},
    {nullptr, 0, 0, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0},
};
static_assert(sizeof kLidHalves / sizeof kLidHalves[0] == kLidRows + 1, "two halves and the end row");

// The first material of the model takes the lava frame.
void ShowLavaFrame(MODEL* model) {
    if (model == nullptr || model->materialCount == 0 || model->materials == nullptr) return;
    MATERIAL& m = model->materials[0];
    // Only the low 16 bits are replaced: texture 0x00050003 with frame 7 becomes 0x00050007. The
    // frame must fit 16 bits or it would spill into the part that is kept. The write goes to the
    // loaded model itself, so whatever draws that model shows the same frame.
    m.texture = (m.texture & 0xFFFF0000u) | LavaTextureFrame;
}

// 1 when one of the record's contacts of the last pass is with player 0's task.
bool TouchedByPlayer(const TaskWork* w) {
    const CollisionInfo* c = w->collision;
    const TaskWork* p = PlayerTaskWorks[0];
    if (c == nullptr || p == nullptr || (c->flags & CollisionHitNow) == 0) return false;
    // The count is also held to the number of slots, so a larger count cannot read past the array;
    // free slots are passed over.
    for (int32_t i = 0; i < c->hitCount && i < kCollisionHitSlots; ++i)
        if (c->hits[i].partnerShape != kCollisionFreeEntry && c->hits[i].partner == p) return true;
    return false;
}

// True for a contact with anything, not just the player.
bool Touched(const TaskWork* w) {
    return w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0;
}

void LakeSetup(Task* task) {
    TaskWork* w = task->work;
    if (CreateCollision(task, &kLakeShape, 1, kHazardKind) != 0) SetCollisionRadius(w->collision, 10000.0f);
    task->display = DrawLavaLake;
    task->destructor = nullptr;
    w->position.x = kLavaLakeX;
    w->position.z = kLavaLakeZ;
    w->position.y = GetCurrentCharacter() == kCharacterQ408 ? kLavaLakeHeightQ408 : kLavaLakeHeight;
    w->user0.f = w->position.y;
    if (TaskWork* magma = KaldrethMagmaWork) {
        magma->position.y = w->position.y;
        // The target equals the present height, so with no rise pending the first rising frame
        // settles at once and the lake starts to bob.
        magma->scale.x = w->position.y;
    }
    w->mode = kLavaLakeRising;
}

// Climbs by the magma record's rise until the target is reached. From 90 to 100 with a rise of 4
// the lake goes 94, 98, then 102 is cut back to 100. A target at or below the present height is
// taken in a single frame. Without a magma record the lake stays at its height in this mode.
void LakeRising(TaskWork* w) {
    w->position.x = kLavaLakeX;
    w->position.z = kLavaLakeZ;
    if (TaskWork* magma = KaldrethMagmaWork) {
        const float rise = magma->scale.y;
        w->position.y += rise;
        if (magma->scale.x <= w->position.y) {
            w->position.y = magma->scale.x;
            // The target becomes the centre of the bobbing.
            w->user0.f = magma->scale.x;
            // Clearing the rise is what keeps LakeResting from switching straight back to rising.
            magma->scale.y = 0.0f;
            w->mode = kLavaLakeResting;
            w->userWord = 0;
        } else {
            magma->position.y = w->position.y;
            SetMagmaFrameChange(magma, rise);
        }
    }
    PlaySETimed(kLakeSound, w, 1, 0, 30);
}

void LakeResting(TaskWork* w) {
    w->userWord = static_cast<int16_t>(w->userWord + 1);
    // One degree per frame, so a full bob takes 360 frames. At count 90 the angle is 90 x 65536 /
    // 360 = 16384, a quarter turn, and the lake stands 0.7 above its rest height.
    const int32_t angle = static_cast<int32_t>(static_cast<int64_t>(w->userWord) * 65536 / 360);
    const float c = hxSin(angle) * kBobHeight;
    // Measured from the stored rest height rather than added to the last position, so the bobbing
    // does not drift.
    const float height = w->user0.f + c;
    TaskWork* magma = KaldrethMagmaWork;
    // The change has to be reported before the position is overwritten, or the difference would be
    // 0.
    if (magma != nullptr) SetMagmaFrameChange(magma, height - w->position.y);
    w->position.y = height;
    if (magma == nullptr) return;
    magma->position.y = height;
    // A trigger has written a new rise; the climb starts on the next frame.
    if (magma->scale.y != 0.0f) w->mode = kLavaLakeRising;
}

void DrawLavaModel(const TaskWork* w, const VECTOR& scale, MODEL* model, float clipScale) {
    SetTexList(GetKaldrethArt().lavaTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxScale(nullptr, scale.x, scale.y, scale.z);
    DrawModelClip(model, clipScale);
    hxPopMatrix1();
}

} // namespace

// Unlike the pool and the field, the lake has no range test: it moves and registers at any
// distance, since its height is shared through the magma record.
void LavaLakeExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kLavaLakeSetup:
        LakeSetup(task);
        break;
    case kLavaLakeRising:
        LakeRising(w);
        break;
    default:
        LakeResting(w);
        break;
    }
    if (w->collision != nullptr) RegisterCollision(w);
    const OBJECT* lake = GetKaldrethArt().lavaLake;
    if (lake != nullptr) ShowLavaFrame(lake->model);
    DrawLavaLake(task);
}

void DrawLavaLake(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* p = PlayerTaskWorks[0];
    // Only the drawing is dropped for this character above the limit; the lake's height and
    // collision carry on in LavaLakeExec.
    if (p != nullptr && GetCurrentCharacter() == kCharacterTorvo && p->position.y > kLavaLakeHideAbove)
        return;
    const TaskWork* w = task->work;
    SetTexList(GetKaldrethArt().lavaTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    DrawObjectClip(GetKaldrethArt().lavaLake, 1.0f);
    hxPopMatrix1();
}

void LavaPoolExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        // Sized in a local copy, so the constant shape stays the same for the next pool. The
        // placed scales count as extra size: 1 gives 150 x 2 = 300, while 0 or less leaves 150.
        CollisionShape shape = kPoolShape;
        if (w->scale.x > 0.0f) shape.a *= w->scale.x + 1.0f;
        if (w->scale.z > 0.0f) shape.c *= w->scale.z + 1.0f;
        if (CreateCollision(task, &shape, 1, kHazardKind) != 0) SetCollisionRadius(w->collision, 1500.0f);
        task->display = DrawLavaPool;
        task->destructor = nullptr;
        w->mode = kTaskRunning;
        return;
    }
    // The model is drawn without any turn, so the angles are cleared before registering to keep
    // the collision box in line with it.
    w->angle = {0, 0, 0};
    if (w->collision != nullptr) RegisterCollision(w);
    ShowLavaFrame(GetKaldrethArt().lavaPool);
    DrawLavaPool(task);
}

void DrawLavaPool(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const VECTOR scale{w->scale.x + 1.0f, 1.0f, w->scale.z + 1.0f};
    // The largest of the three scales goes to the clip test, so a pool stretched along one axis is
    // judged by its longest side.
    DrawLavaModel(w, scale, GetKaldrethArt().lavaPool, std::fmax(scale.x, std::fmax(scale.y, scale.z)));
}

void LavaFieldExec(Task* task) {
    if (CheckRangeOutDist(task, kFieldRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        // Three boxes together stand in for the field's uneven outline. If the record cannot be
        // created the field is still drawn, just without collision.
        if (CreateCollision(task, kFieldShapes, 3, kHazardKind) != 0)
            SetCollisionRadius(w->collision, 5000.0f);
        task->display = DrawLavaField;
        task->destructor = nullptr;
        w->mode = kTaskRunning;
        return;
    }
    w->angle = {0, 0, 0};
    ShowLavaFrame(GetKaldrethArt().lavaField);
    DrawLavaField(task);
    if (w->collision != nullptr) RegisterCollision(w);
    ClearObjectHitFlags(w, nullptr);
}

void DrawLavaField(Task* task) {
    if (DrawsSkipped()) return;
    DrawLavaModel(task->work, {1.0f, 1.0f, 1.0f}, GetKaldrethArt().lavaField, 1.0f);
}

void MagmaTriggerExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kMagmaTriggerSetup: {
        CollisionShape shape = kTriggerShape;
        // A cube grown by the placed X scale: 40 gives 50 on all three axes. Its turn is put into
        // the shape itself.
        shape.a = shape.b = shape.c = w->scale.x + 10.0f;
        shape.rot = {0, w->angle.y, 0};
        CreateCollision(task, &shape, 1, kHazardKind);
        w->mode = kMagmaTriggerArmed;
        break;
    }
    case kMagmaTriggerArmed:
        if (TouchedByPlayer(w)) {
            if (TaskWork* magma = KaldrethMagmaWork) {
                // The trigger's own scale.y is the height to reach and its scale.z the rise per
                // frame. A rise of 0 stores the target but does not start the lake.
                magma->scale.x = w->scale.y;
                magma->scale.y = w->scale.z;
            }
            // Spent even when there is no magma record. The task still registers on this frame and
            // is deleted on its next call in range.
            w->mode = kMagmaTriggerSpent;
        }
        if (w->collision != nullptr) RegisterCollision(w);
        break;
    default:
        DeleteSetObject(task);
        break;
    }
}

// The lid's mode also drives its halves, which copy it from their parent. They run after the mode
// is settled, so both see the opening in the same frame.
void LidExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kLavaLidSetUp) {
        task->destructor = nullptr;
        CreateChildTasksFromTable(kLidHalves, task);
        CreateCollision(task, &kLidTrigger, 1, kHazardKind);
        w->mode = kLavaLidClosed;
    } else if (w->mode == kLavaLidClosed && Touched(w) && GetCurrentCharacter() != kCharacterBrudo) {
        w->mode = kLavaLidOpening;
        // The trigger shape is switched off once used; the opening needs no further contact.
        if (CollisionShape* s = GetCollisionShape(w, 0)) s->flags |= kTriggerOff;
    }
    RunChildTasks(task);
    if (w->collision != nullptr) RegisterCollision(w);
}

void LidHalfExec(Task* task) {
    TaskWork* w = task->work;
    TaskWork* parent = task->parent != nullptr ? task->parent->work : nullptr;
    const bool second = w->value == 1;
    switch (w->mode) {
    case kLavaLidSetUp:
        // user0 is the travel still to go, signed by half, and counts towards 0.
        w->user0.f = second ? kLidTravel : -kLidTravel;
        w->user1.p = GetKaldrethArt().lidHalves[second ? 1 : 0];
        task->display = DrawLidHalf;
        CreateCollision(task, &kLidHalfShape, 1, kHazardKind);
        w->mode = kLavaLidClosed;
        break;
    case kLavaLidClosed:
        // Waits here by copying the parent's mode; the sliding starts on the frame after the copy.
        if (parent != nullptr) w->mode = parent->mode;
        break;
    case kLavaLidOpening: {
        // The signs send the halves opposite ways along z: the first ends 18 further on, the
        // second 18 further back.
        const float step = second ? kLidStep : -kLidStep;
        w->position.z -= step;
        w->user0.f -= step;
        // 0.1 has no exact float form, so the remainder is compared with a small tolerance instead
        // of 0. From 18 in steps of 0.1 this is met after 180 frames.
        if (std::fabs(w->user0.f) <= kLidDone) {
            w->mode = kLavaLidOpen;
            if (parent != nullptr) parent->mode = kLavaLidOpen;
        }
        break;
    }
    default:
        break;
    }
    // Drawn in every mode. The set-up has stored the model by now, and DrawLidHalf leaves out a
    // half that has none.
    DrawLidHalf(task);
    if (w->collision != nullptr) RegisterCollision(w);
}

void DrawLidHalf(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const OBJECT* half = static_cast<const OBJECT*>(w->user1.p);
    if (half == nullptr || half->model == nullptr || IsSphereVisible(&w->position, 20.0f) == 0) return;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModelClip(half->model, 1.0f);
    hxPopMatrix1();
}
