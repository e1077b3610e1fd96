/*
 * Runs a grass tuft that can be cut once, and the leaves the cut throws. ObjectGrass goes through
 * set-up, standing and cut: while standing it gathers contacts through a TouchTracker on the game
 * heap, and when a character cuts it, Cut marks the set entry done, changes the model in user0,
 * drops an item and starts the leaves as child tasks. A leaf reads the parent's tracker on its
 * first run, so the tuft holds on to it until its destructor. A tuft whose entry is already done
 * goes straight to CutGrassExec.
 */
#include "objects/grass.h"

#include "Advertise/mission.h"
#include "characters/lirra.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/propart.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "modedispatch.h"
#include "objects/airitembox.h"
#include "objects/gameutil.h"
#include "objects/placedobject.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

enum : uint8_t { kGrassSetUp = 0, kGrassStanding = 1, kGrassCut = 2 };
enum : uint8_t { kLeafSetUp = 0, kLeafFlying = 1 };

constexpr uint32_t kGrassKind = 4;
constexpr int32_t kSoundCut = 33;
constexpr int32_t kKipoBit = 1 << 2;
constexpr int32_t kLirraBit = 1 << 5;
constexpr uint16_t kAttackingFlag = 0x0400;
constexpr int32_t kLirraSpinning = 5;
constexpr int16_t kCutStatusFlag = 0x20;
constexpr int32_t kMissionPlayMode = 10;
constexpr float kViewRadius = 10.0f;
constexpr float kLeafMin = 0.05f;
constexpr float kLeafDrag = 0.7f;
constexpr float kLeafDragAbove = 0.15f;
constexpr float kLeafRise = 0.06f;
constexpr float kLeafFade = 0.05f;
constexpr uint32_t kLeafAttr = 0x100000;

const CollisionShape kGrassShape = {0,    ShapeSphere, 0x70, 0xE0, ShapeDamageable, {0, 0, 0},
                                    3.5f, 0,           0,    0,    {0, 0, 0}};

// The weights add up to 0.25, so three draws in four give nothing. The second column is the number
// passed to SpawnRewardByType, not a row index: 5 is left out.
const WeightedRow kDropTable[] = {{0.15f, 1}, {0.05f, 2}, {0.03f, 3}, {0.015f, 4}, {0.005f, 6}, {0, 0}};

const ChildTaskEntry kLeaves[] = {
    {GrassLeaf, 6, 6, {0, 0, 0}, {0.1f, 3.5f, 0.0f}, 0},
    {GrassLeaf, 6, 6, {0, 0, 0}, {-0.3f, 3.2f, 0.2f}, 0},
    {GrassLeaf, 6, 6, {0, 0, 0}, {0.4f, 2.8f, -0.6f}, 0},
    {GrassLeaf, 6, 6, {0, 0, 0}, {-0.6f, 2.5f, -0.4f}, 0},
    {GrassLeaf, 6, 6, {0, 0, 0}, {0.6f, 2.3f, -0.8f}, 0},
    {GrassLeaf, 6, 6, {0, 0, 0}, {-0.8f, 2.2f, 0.8f}, 0},
    {GrassLeaf, 6, 6, {0, 0, 0}, {1.0f, 2.0f, 1.2f}, 0},
    {nullptr, 0, 0, {0, 0, 0}, {0, 0, 0}, 0},
};

// Dividing by 32768 turns a draw of 0 to 32767 into a value from 0 up to but not including 1;
// 16384 gives 0.5.
float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// The tuft keeps its contact tracker from the game heap in its fourth work record and the model it
// shows (standing or cut) in user0.
TouchTracker* TrackerOf(Task* task) {
    return task->work4 != nullptr ? static_cast<TouchTracker*>(task->work4->words[0].p) : nullptr;
}

// Called from the standing mode, once per tuft, since it moves the mode on. The set entry may be
// null; the tuft is then cut without any lasting record.
void Cut(Task* task) {
    TaskWork* w = task->work;
    if (task->setStatus != nullptr) {
        task->setStatus->flags = static_cast<int16_t>(task->setStatus->flags | kCutStatusFlag);
        if (ModeWord == kMissionPlayMode && IsMissionSetEntry(task->setStatus)) ReportMissionObject(task);
    }
    // The exec stays ObjectGrass, because its default case goes on running the leaves;
    // CutGrassExec would leave them frozen.
    w->mode = kGrassCut;
    if (task->setStatus != nullptr) SetObjectStatusDone(task);
    w->user0.p = GetPropArt(PropArt::kGrassCut);
    PlaySE(kSoundCut, nullptr, 1, 0);
    DropGrassItem(task);
    FreeCollision(w);
    CreateChildTasksFromTable(kLeaves, task);
    // ObjectGrass skips its own RunChildTasks in the frame of the cut, so the leaves take their
    // first step here.
    RunChildTasks(task);
}

// Leaves: angle speeds in words 0-2 and the velocity in words 3-5 of the third work record's first
// block; the alpha in user0, the life in the 16-bit word.
TaskWord* LeafWords(Task* task) {
    return task->work3->block[0].words;
}

void InitGrassLeaf(Task* task) {
    TaskWork* w = task->work;
    TaskWord* s = LeafWords(task);
    float a[3];
    // The same three numbers set velocity, start angle and spin. The floor of 0.05 keeps the spin
    // from being zero: 0.05 gives an angle of 3276 and a spin of 51 per frame.
    for (float& v : a)
        v = std::fmax(Random01(), kLeafMin);
    const TouchTracker* tracker = task->parent != nullptr ? TrackerOf(task->parent) : nullptr;
    const VECTOR moved = tracker != nullptr ? tracker->moved : VECTOR{0.0f, 0.0f, 0.0f};
    // Maps 0.05..1 to a sideways speed of -2.25 up to 2.5, then adds the tracker's movement so the
    // leaves are carried along with it. The a[1] value has no part in the velocity.
    s[3].f = 5.0f * a[0] - 2.5f + moved.x;
    s[4].f = 0.0f;
    s[5].f = 5.0f * a[2] - 2.5f + moved.z;
    w->angle = {static_cast<int32_t>(a[0] * 65536.0f), static_cast<int32_t>(a[1] * 65536.0f),
                static_cast<int32_t>(a[2] * 65536.0f)};
    // A 64th of the start angle per frame: 0.5 gives 32768, so 512 per frame and a full turn in
    // 128 frames.
    s[0].i = w->angle.x / 64;
    s[1].i = w->angle.y / 64;
    s[2].i = w->angle.z / 64;
    // A life of 30 to 59 frames before the fade starts.
    w->userWord = static_cast<int16_t>(Random01() * 30.0f + 30.0f);
    w->user0.f = 0.0f;
    task->display = DrawGrassLeaf;
    w->mode = kLeafFlying;
}

void MoveGrassLeaf(Task* task) {
    TaskWork* w = task->work;
    TaskWord* s = LeafWords(task);
    // Drag stops at 0.15, so a leaf slows quickly and then keeps drifting: 2.0 goes to 1.4, 0.98
    // and on down to about 0.115, where it stays.
    if (std::fabs(s[3].f) > kLeafDragAbove) s[3].f *= kLeafDrag;
    if (std::fabs(s[5].f) > kLeafDragAbove) s[5].f *= kLeafDrag;
    w->position.x += s[3].f;
    w->position.y += kLeafRise;
    w->position.z += s[5].f;
    w->angle.x += s[0].i;
    w->angle.y += s[1].i;
    w->angle.z += s[2].i;
    // Once the life is used up, the alpha value falls from 0 by 0.05 per frame, and the leaf goes
    // when it passes -1, after about 20 frames. The return matters: the task must not be drawn
    // after DestroyTask.
    if (--w->userWord < 0) {
        w->user0.f -= kLeafFade;
        if (w->user0.f < -1.0f) {
            DestroyTask(task);
            return;
        }
    }
    DrawGrassLeaf(task);
}

} // namespace

void ObjectGrass(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kGrassSetUp: {
        task->display = DrawGrass;
        // Cut earlier: no tracker, collision or leaves are made, only the cut model is shown.
        if (task->setStatus != nullptr && IsObjectStatusDone(task)) {
            w->user0.p = GetPropArt(PropArt::kGrassCut);
            task->exec = CutGrassExec;
            break;
        }
        if (task->work4 == nullptr) {
            // Without the fourth work record there is nowhere to track the contact: the tuft only stands.
            w->user0.p = GetPropArt(PropArt::kGrassStanding);
            task->exec = CutGrassExec;
            break;
        }
        // Releases whatever the record still holds before the pointer is overwritten.
        TaskFreeWork4Data(task);
        task->work4->words[0].p = GameCalloc(1, sizeof(TouchTracker));
        // GameCalloc may return null, which the standing mode allows for. The assignment puts in
        // the type's own default values, which need not be all zero.
        if (TouchTracker* t = TrackerOf(task)) *t = TouchTracker{};
        task->destructor = TaskFreeWork4Data;
        w->mode = kGrassStanding;
        w->user0.p = GetPropArt(PropArt::kGrassStanding);
        CreateCollision(task, &kGrassShape, 1, kGrassKind);
        break;
    }
    case kGrassStanding: {
        TouchTracker* tracker = TrackerOf(task);
        // Takes the tracker's place when the allocation failed. The partner is then null, so the
        // first kind of cut cannot happen, while the second still can.
        TouchTracker none;
        const int32_t mask = GetTouchingCharacterMask(w, tracker != nullptr ? tracker : &none);
        const Task* attacker = tracker != nullptr ? tracker->partner : nullptr;
        // Needs the touching partner itself to be attacking; touching the tuft is not enough. The
        // other test asks for the action class instead and needs no partner.
        const bool kipoCuts =
            (mask & kKipoBit) != 0 && attacker != nullptr && (attacker->work->flags & kAttackingFlag) != 0;
        const bool lirraCuts = (mask & kLirraBit) != 0 && GetLirraActionClass(0) == kLirraSpinning;
        if (kipoCuts || lirraCuts) {
            Cut(task);
            break;
        }
        // Registered again in each standing frame so that the next frame has contacts to read.
        // After a cut it is skipped, as Cut has freed the collision.
        RegisterCollision(w);
        break;
    }
    default:
        RunChildTasks(task);
        break;
    }
    DrawGrass(task);
}

void CutGrassExec(Task* task) {
    if (CheckRangeOut(task)) return;
    DrawGrass(task);
}

// Set-up and the first move happen in the same frame, so a leaf is first drawn one step away from
// its start. The third work record holds its speeds, and without one the leaf is dropped.
void GrassLeaf(Task* task) {
    if (task->work3 == nullptr) {
        DestroyTask(task);
        return;
    }
    if (task->work->mode == kLeafSetUp) InitGrassLeaf(task);
    MoveGrassLeaf(task);
}

void DrawGrass(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kViewRadius) || w->user0.p == nullptr) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    DrawObjectPolySorted(static_cast<const OBJECT*>(w->user0.p), 0);
    hxPopMatrix1();
}

void DrawGrassLeaf(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kViewRadius)) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    SaveMaterialAttr();
    EnableMaterialAttr(0, kLeafAttr);
    // The alpha value set here reaches only this leaf, because ResetMaterialColor and
    // RestoreMaterialAttr undo the material changes before the function ends.
    SetMaterialARGB(w->user0.f, 0.0f, 0.0f, 0.0f);
    DrawModelMeshSorted(GetPropArt(PropArt::kGrassLeaf)->model, 0);
    ResetMaterialColor();
    RestoreMaterialAttr();
    hxPopMatrix1();
}

int32_t DropGrassItem(Task* task) {
    const int32_t drop = static_cast<int32_t>(PickWeightedRandom(kDropTable));
    if (drop != 0) SpawnRewardByType(task->work, drop);
    return drop;
}
