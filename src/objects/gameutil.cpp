/*
 * Most helpers here either start a task and fill its TaskWork or are called by an object's own
 * routine with its TaskWork. Tasks built from a TaskInfo record pass through SetupTaskFromInfo,
 * which fits the second work and the routines before init runs. General fields such as user0,
 * value and scale change meaning with the routine that owns the task, so read them together with
 * that exec. The platform and touch trackers measure movement between two calls, so they depend on
 * being called regularly with the same record. The one variable kept at file level is
 * g_delayedBgm, which limits the delayed music switch to one at a time.
 */
#include "objects/gameutil.h"

#include "collision/collision.h"
#include "collision/dynamicland.h"
#include "collision/landray.h"
#include "content/leveldata.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "mainloop.h"
#include "music.h"
#include "objects/effects.h"
#include "objects/itembox.h"
#include "objects/pathsample.h"
#include "player/player.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr Falloff kDefaultFalloff = {0, -127, 20.0f, 600.0f};
// Turns radians into units of 65536 per full turn, so a quarter turn comes to 16384.
constexpr float kRadiansToAngle = 65536.0f / 6.283184f;
constexpr uint8_t kLandFullBit = 0x2; // TaskWork byte 3: no dynamic land could be had
constexpr uint8_t kTrackingBit = 0x1; // TaskWork byte 3: standing on a tracked platform
constexpr uint16_t kNearPlayerFlag = 0x100;
constexpr uint32_t kShapeOff = 0x10;
constexpr uint32_t kLandFlags = 0x10;
constexpr float kRingDepthBias = -17952.0f;

// The pending delayed music switch, or null.
Task* g_delayedBgm = nullptr;

bool FramesSkipped() {
    return DrawsSkipped();
}

int16_t Clamp8(int v) {
    return static_cast<int16_t>(v < -128 ? -128 : (v > 127 ? 127 : v));
}

// The delayed switch keeps {id, frames left} in its 8-byte second work.
int32_t* DelayWords(Task* task) {
    // For these tasks the slot does not point at a MotionWork but at the 8 bytes SetupTaskFromInfo
    // allocated, so it must be read only as two words.
    return reinterpret_cast<int32_t*>(task->motionWork);
}

// Copies both words, because the argument is a local array of SwitchBGMDelayed that is gone once
// that function returns.
void DelayedBGMInit(Task* task, void* arg) {
    int32_t* words = DelayWords(task);
    const int32_t* given = static_cast<const int32_t*>(arg);
    words[0] = given[0];
    words[1] = given[1];
}

// The count is tested before it is lowered: with 2, two calls return early and the third makes the
// switch. Zero or less switches on the first call.
void DelayedBGMSwitchExec(Task* task) {
    int32_t* words = DelayWords(task);
    if (words[1]-- > 0) return;
    // Nothing may touch the task or its words after this call.
    SwitchBGMNow(words[0]); // frees this task
}

// As the destructor, this clears the pointer when the task goes away by another route; a stale one
// would make SwitchBGMDelayed refuse every later request.
void ClearDelayedBGM(Task*) {
    g_delayedBgm = nullptr;
}

// Spawns the path tasks on its first run and again whenever the level or act changes. The work's
// value remembers the key last spawned for: level 3, act 1 gives 0x301.
void PathManagerExec(Task* task) {
    TaskWork* w = task->work;
    uint32_t key = static_cast<uint32_t>((GetGameState().level & 0xFF) << 8 | (GetGameState().act & 0xFF));
    // The mode test forces the first spawn whatever the value holds, which matters because level
    // 0, act 0 has the key 0.
    if (w->mode == kTaskSetUp || w->value != key) {
        w->mode = kTaskRunning;
        w->value = key;
        SpawnLevelActPathTasks();
    }
}

void LensFlareInit(Task* task, void* arg) {
    task->work->position = *static_cast<const VECTOR*>(arg);
}

void LensFlareExec(Task* task) {
    if (!FramesSkipped()) DrawLensFlare(&task->work->position);
}

// Ring wave: scale x = radius, user1 = growth, userWord phase, scale y = Y scale, scale z = maximum,
// user0 = alpha value.
void RingWaveDisplay(Task* task) {
    if (FramesSkipped()) return;
    TaskWork* w = task->work;
    SetCommonTexList();
    // The alpha is stored negative and used by size, so user0 going from -0.5 to -1 raises it from
    // 0.5 to 1.
    float a = std::fabs(w->user0.f);
    SaveMaterialAttr();
    EnableMaterialAttr(0x100000, 0);
    SetMaterialARGB(a, a, a, a);
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    // The radius goes to both x and z to keep the ring round; scale.z holds the maximum radius and
    // must not be used as a scale.
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.x);
    DrawState& ds = GetDrawState();
    // The draw state is shared, so the bias is saved and put back after this one model; otherwise
    // later draws would inherit it.
    const float bias = ds.sortBias;
    ds.sortBias = kRingDepthBias;
    LateDrawObject(GetCommonModel(CommonModel::kRingWave), 0);
    ds.sortBias = bias;
    hxPopMatrix1();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    ResetMaterialColor();
    RestoreMaterialAttr();
}

// The ring grows by user1 on each call until it passes the maximum, then keeps growing while user0
// falls by 0.02 a call from -0.5 to below -1, about 25 calls. The call after that frees the task.
void RingWaveExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->userWord) {
    case 0:
        w->scale.x += w->user1.f;
        if (w->scale.x > w->scale.z) {
            w->userWord = 1;
            w->user0.f = -0.5f;
        }
        break;
    case 1:
        w->scale.x += w->user1.f;
        w->user0.f -= 0.02f;
        if (w->user0.f < -1.0f) w->userWord = 2;
        break;
    default:
        FreeTask(task);
        // Leaves before the display call, since the task has just been freed.
        return;
    }
    RingWaveDisplay(task);
}

// Stretches a model to the vector's length and turns it to the vector's direction. The beam is
// scaled along z and the pole along y, so each needs its own pair of angles, applied in the order
// the angle function assumes. A zero vector gives a scale of 0 along that axis.
void DrawAlong(const VECTOR* position, const VECTOR* v, bool beam) {
    if (FramesSkipped()) return;
    float length = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(position);
    if (beam) {
        int32_t ax = 0, ay = 0;
        GetVectorAnglesXY(v, &ax, &ay);
        hxRotateX(nullptr, ax);
        hxRotateY(nullptr, ay);
        hxScale(nullptr, 1.0f, 1.0f, length);
        DrawObject(GetCommonModel(CommonModel::kBeam));
    } else {
        int32_t az = 0, ax = 0;
        VectorToAnglesZX(v, &az, &ax);
        hxRotateZ(nullptr, az);
        hxRotateX(nullptr, ax);
        hxScale(nullptr, 1.0f, length, 1.0f);
        DrawObject(GetCommonModel(CommonModel::kPole));
    }
    hxPopMatrix1();
}

} // namespace

// The second-work size is 0, but the TaskWork flag is required because init and exec keep the
// position there.
const TaskInfo kLensFlareInfo = {0, kTaskFlagTaskWork, LensFlareInit, LensFlareExec, nullptr, nullptr};

float PickWeightedRandom(const WeightedRow* table) {
    // 0 to just under 1: the division is a float one.
    float r = static_cast<float>(host::rand()) / 32768.0f;
    // Each weight is taken off r until it drops below 0. With weights 0.3 and 0.7, r = 0.5 becomes
    // 0.2, then -0.5, and picks the second row. Weights totalling less than 1 leave the remainder
    // to the 0 below.
    for (const WeightedRow* row = table; row != nullptr && row->weight != 0.0f; ++row) {
        r -= row->weight;
        if (r < 0.0f) return row->value;
    }
    return 0.0f;
}

int32_t GetPlayersInRangeMask(const VECTOR* point, float d) {
    int32_t mask = 0;
    for (int p = 0; p < 2; ++p) {
        const TaskWork* w = PlayerTaskWorks[p];
        if (w == nullptr) continue;
        float dx = w->position.x - point->x, dy = w->position.y - point->y, dz = w->position.z - point->z;
        // Both sides are squared, so a range of 10 units is passed as 100. A player exactly at the
        // limit is not counted.
        if (dx * dx + dy * dy + dz * dz < d) mask |= 1 << p;
    }
    return mask;
}

int32_t IsActionStage() {
    return GetGameState().level < 15 ? 1 : 0;
}

void PlaySEWithFalloff(int32_t id, const VECTOR* position, const Falloff* falloff) {
    if (CameraTaskWork == nullptr) {
        PlaySE(id, nullptr, 1, 0);
        return;
    }
    const VECTOR& c = CameraTaskWork->position;
    // The sound is placed at the camera itself; the distance to the given position enters only
    // through the volume.
    PlaySE3D(id, nullptr, 1, FalloffVolume(position, falloff), c.x, c.y, c.z);
}

// Returns 0 without playing when there is no owner. The volume is worked out first because the two
// play calls take it differently.
int32_t PlayObjectSE(int32_t id, const void* owner, const VECTOR* position, const Falloff* falloff) {
    if (owner == nullptr) return 0;
    int32_t volume = FalloffVolume(position, falloff);
    if (CameraTaskWork != nullptr) {
        const VECTOR& c = CameraTaskWork->position;
        return PlaySE3DTimed(id, owner, 1, volume, 2, c.x, c.y, c.z);
    }
    int32_t r = PlaySETimed(id, owner, 1, 0, 2);
    // The call above starts the sound at volume 0, so another volume has to be set afterwards
    // through the owner.
    if (volume != 0) SetSEVolume(owner, volume);
    return r;
}

void StopOwnerSESafe(const void* owner) {
    if (owner != nullptr) StopOwnerSE(owner);
}

// Gives the near volume up to the near distance, the far volume from the far distance on, and a
// straight line between. With the default record a distance of 310 is halfway from 20 to 600, so
// -63.5 is cut to -63. Without a position or a camera the near volume is used.
int32_t FalloffVolume(const VECTOR* position, const Falloff* falloff) {
    const Falloff& f = falloff != nullptr ? *falloff : kDefaultFalloff;
    int nearVolume = Clamp8(f.nearVolume), farVolume = Clamp8(f.farVolume);
    int nearDistance = f.nearDistance > 0.0f ? static_cast<int>(f.nearDistance) : 0;
    int farDistance = f.farDistance > 0.0f ? static_cast<int>(f.farDistance) : 0;
    // Only the distances are exchanged; the near volume stays with the smaller one.
    if (farDistance < nearDistance) std::swap(nearDistance, farDistance);
    if (position == nullptr || CameraTaskWork == nullptr) return nearVolume;
    const VECTOR& c = CameraTaskWork->position;
    float dx = position->x - c.x, dy = position->y - c.y, dz = position->z - c.z;
    float r = std::sqrt(dx * dx + dy * dy + dz * dz);
    int volume;
    // When both distances are equal, this test and the next cover every distance, so the division
    // below never has a zero divisor.
    if (r <= static_cast<float>(nearDistance))
        volume = nearVolume;
    else if (r >= static_cast<float>(farDistance))
        volume = farVolume;
    else
        volume = nearVolume + static_cast<int>(static_cast<float>(farVolume - nearVolume) *
                                               (r - static_cast<float>(nearDistance)) /
                                               static_cast<float>(farDistance - nearDistance));
    return Clamp8(volume);
}

// Null means either that a switch is already waiting, in which case the new request is dropped, or
// that the task could not be created.
Task* SwitchBGMDelayed(int32_t id, int32_t frames) {
    if (g_delayedBgm != nullptr) return nullptr;
    static const TaskInfo kInfo = {
        8, 0, DelayedBGMInit, DelayedBGMSwitchExec, DelayedBGMSwitchExec, ClearDelayedBGM};
    int32_t words[2] = {id, frames};
    g_delayedBgm = CreateTaskFromInfo(0, &kInfo, words);
    KeepTaskPointer(&g_delayedBgm);
    return g_delayedBgm;
}

// Also cancels a waiting switch, so an older request cannot replace the music chosen here.
// DelayedBGMSwitchExec ends through this function, in which case the task freed is the caller's
// own.
void SwitchBGMNow(int32_t id) {
    CreateBGMTask();
    SwitchBGM(id);
    if (g_delayedBgm != nullptr) FreeTask(g_delayedBgm);
    g_delayedBgm = nullptr;
}

// Drops the music task as well as the waiting switch.
void CancelDelayedBGM() {
    FreeBGMTask();
    if (g_delayedBgm != nullptr) FreeTask(g_delayedBgm);
    g_delayedBgm = nullptr;
}

// Unlike SwitchBGMNow, this neither creates the music task nor cancels a waiting switch, which
// will still take effect later.
void SwitchBGMStub(int32_t id) {
    SwitchBGM(id);
}

Task* CreateTaskFromInfo(int32_t level, const TaskInfo* info, void* arg) {
    // The MotionWork flag is masked out because SetupTaskFromInfo puts the record's second work in
    // that same slot and would overwrite the pointer.
    Task* task = CreateTask(static_cast<uint16_t>(info->taskFlags & ~kTaskFlagMotionWork), level, info->exec);
    return task != nullptr ? SetupTaskFromInfo(task, info, arg) : nullptr;
}

Task* CreateChildTaskFromInfo(Task* parent, const TaskInfo* info, void* arg) {
    Task* task =
        CreateChildTask(static_cast<uint16_t>(info->taskFlags & ~kTaskFlagMotionWork), info->exec, parent);
    return task != nullptr ? SetupTaskFromInfo(task, info, arg) : nullptr;
}

// On null the task has already been destroyed, so the caller must not use it again. With a size of
// 0 the motionWork slot is left as it was.
Task* SetupTaskFromInfo(Task* task, const TaskInfo* info, void* arg) {
    if (info->workSize != 0) {
        // The second work takes the MotionWork slot, with the size the info asks for; the task system
        // gives it back to the heap with the task.
        void* work = GameCalloc(1, info->workSize);
        if (work == nullptr) {
            // The record's destructor is not installed yet at this point, so it is not handed a
            // task that lacks its second work.
            DestroyTask(task);
            return nullptr;
        }
        task->motionWork = static_cast<MotionWork*>(work);
    }
    task->exec = info->exec != nullptr ? info->exec : EmptyFunction;
    task->display = info->display;
    task->destructor = info->destructor;
    // Runs last, so init finds the second work in place and may replace the routines just set.
    if (info->init != nullptr) info->init(task, arg);
    return task;
}

Task* CreatePathTasks() {
    return CreateTask(kTaskFlagTaskWork, 2, PathManagerExec);
}

// Uses the first row that matches the current level and act and ignores later ones. A record
// without a routine, or one whose task cannot be created, is skipped and the rest still start.
void SpawnLevelActPathTasks() {
    uint32_t key = static_cast<uint32_t>((GetGameState().level & 0xFF) << 8 | (GetGameState().act & 0xFF));
    for (const LevelActPaths* row = GetLevelActPathTable(); row != nullptr && row->key != 0xFFFF; ++row) {
        if (row->key != key) continue;
        for (const PathRecord* const* p = row->paths; p != nullptr && *p != nullptr; ++p) {
            if ((*p)->routine == nullptr) continue;
            Task* task = CreateTask(kTaskFlagTaskWork, 2, (*p)->routine);
            if (task == nullptr) continue;
            task->work->user0.p = const_cast<PathRecord*>(*p);
            // Tags the task with the level and act it was made for, in the same form
            // PathManagerExec compares.
            task->work->value = key;
        }
        return;
    }
}

Task* CreateLensFlareTask(const VECTOR* position) {
    // The init routine takes a pointer to non-const data, so it gets a local copy, which it copies
    // again into the work.
    VECTOR at = *position;
    Task* task = CreateTask(kTaskFlagTaskWork, 4, LensFlareExec);
    if (task == nullptr) return nullptr;
    kLensFlareInfo.init(task, &at);
    return task;
}

// The phase in userWord is not set here: the growth starts properly only because a new work holds
// 0 there.
Task* CreateRingWaveEffect(const VECTOR* position, const VECTOR* rates, float startRadius) {
    Task* task = CreateTask(kTaskFlagTaskWork, 6, RingWaveExec);
    if (task == nullptr) return nullptr;
    TaskWork* w = task->work;
    w->position = *position;
    w->user1.f = rates->x; // growth per frame
    w->scale.z = rates->y; // maximum radius
    w->scale.x = startRadius;
    w->scale.y = 1.0f;
    w->user0.f = -0.5f;
    return task;
}

void AimFlightAtPoint(Flight* f) {
    // A count below 1 is treated as 1, which keeps the divisions below valid.
    float n = static_cast<float>(f->frames > 0 ? f->frames : 1);
    float dx = f->target.x - f->start.x, dz = f->target.z - f->start.z;
    float horizontal = std::sqrt(dx * dx + dz * dz);
    float speed = horizontal / n;
    f->velocity.x = horizontal > 0.0f ? dx / horizontal * speed : 0.0f;
    f->velocity.z = horizontal > 0.0f ? dz / horizontal * speed : 0.0f;
    // Solves height = v * n - gravity * n * n / 2 for v, with positive gravity pulling down. For
    // equal heights, gravity 0.1 and 20 frames this gives 40 / 40 = 1 upwards.
    f->velocity.y = (2.0f * (f->target.y - f->start.y) + n * n * f->gravity) / (2.0f * n);
}

int32_t FlightArrived(Flight* f) {
    // With 3 frames, three calls return 0 and the fourth gives the result. The count keeps
    // falling, so later calls also return 1 or 2.
    if (f->frames-- > 0) return 0;
    float dx = f->target.x - f->start.x, dy = f->target.y - f->start.y, dz = f->target.z - f->start.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) < 2.0f ? 1 : 2;
}

float WrapPathPosition(const PathLength* path, float position, float step) {
    float p = position + step;
    float length = path != nullptr ? path->length : 0.0f;
    // A missing or empty path gives 0 and keeps a zero divisor out of fmod.
    if (length <= 0.0f) return 0.0f;
    p = std::fmod(p, length);
    // fmod keeps the sign of its first argument, so a backward step needs one length added: on a
    // length of 100, 10 with a step of -30 gives -20, then 80.
    return p < 0.0f ? p + length : p;
}

OBJECT* AttachDynamicLand(Task* task, MODEL* model) {
    TaskWork* w = task->work;
    OBJECT* land = AllocDynamicLand();
    if (land == nullptr) {
        // Remembers the failure in the work, so SyncDynamicLand returns at once for this object.
        w->userByte |= kLandFullBit;
        return nullptr;
    }
    land->flags = kLandFlags;
    land->pos = w->position;
    land->ang = w->angle;
    land->scl = {1.0f, 1.0f, 1.0f};
    land->model = model;
    land->child = nullptr;
    AddDynamicLand(0, task, land);
    return land;
}

// Moves the land only while a player is within the model's radius plus 20 units; otherwise it
// stays where it was last put. The near flag in the work tells which case applied.
void SyncDynamicLand(TaskWork* work, OBJECT* land) {
    if ((work->userByte & kLandFullBit) || land == nullptr) return;
    float radius = land->model != nullptr ? land->model->radius : 0.0f;
    if (IsPlayerInSphere(&work->position, radius + 20.0f) != 0) {
        work->flags |= kNearPlayerFlag;
        land->pos = work->position;
        land->ang = work->angle;
    } else {
        work->flags &= static_cast<uint16_t>(~kNearPlayerFlag);
    }
}

void EnableCollisionShapes(TaskWork* work) {
    // The flag switches a shape off, so clearing it on all shapes enables them.
    SetAllCollisionShapeFlag(work->collision, kShapeOff, false);
}
void DisableAllCollisionShapes(TaskWork* work) {
    SetAllCollisionShapeFlag(work->collision, kShapeOff, true);
}

// The first call on a platform only stores its position and returns 0; later calls give the
// movement since the previous one. When contact ends the record keeps its old values, so use moved
// only after a nonzero result.
int32_t TrackStandingPlatform(TaskWork* work, PlatformTrack* record) {
    Task* partner = GetGroundContactPartner(work);
    if (partner == nullptr || partner->work == nullptr) {
        work->userByte &= static_cast<uint8_t>(~kTrackingBit);
        return 0;
    }
    const VECTOR& at = partner->work->position;
    // While the bit is clear the record's contents are not looked at, so it needs no setup before
    // first use.
    if (!(work->userByte & kTrackingBit) || record->partner != partner) {
        work->userByte |= kTrackingBit;
        record->partner = partner;
        record->last = at;
        record->moved = {0.0f, 0.0f, 0.0f};
        return 0;
    }
    record->moved = {at.x - record->last.x, at.y - record->last.y, at.z - record->last.z};
    record->last = at;
    // Bits 8 to 12 of the partner's value choose the result bit: 0x200 gives 2, so 4 is returned.
    // The mask keeps the shift within 0 to 31.
    return 1 << ((partner->work->value >> 8) & 0x1F);
}

int32_t GetTouchingCharacterMask(TaskWork* work, TouchTracker* tracker) {
    const CollisionInfo* info = work->collision;
    const CollisionInfo* partner = info != nullptr ? info->lastPartner : nullptr;
    Task* owner = partner != nullptr ? partner->owner : nullptr;
    const int32_t shape = info != nullptr ? info->lastPartnerShape : -1;
    // The shape index is checked against the partner's count before it is used below. A non-null
    // owner also implies a non-null partner, so reading shapeCount here is valid.
    if ((work->flags & CollisionWorkDamaged) == 0 || owner == nullptr || owner->work == nullptr ||
        shape < 0 || shape >= partner->shapeCount) {
        *tracker = TouchTracker{};
        return 0;
    }
    VECTOR at;
    GetShapeWorldCentre(owner->work, &partner->shapes[shape], &at);
    // A change of shape restarts the tracking even with the same partner, since the distance
    // between two shapes' centres is not movement.
    if (tracker->partner != owner || tracker->shape != shape) {
        *tracker = TouchTracker{at, {0.0f, 0.0f, 0.0f}, owner, shape};
        return 0;
    }
    tracker->moved = {at.x - tracker->last.x, at.y - tracker->last.y, at.z - tracker->last.z};
    tracker->last = at;
    return 1 << ((owner->work->value >> 8) & 0x1F);
}

// Types 1, 2 and 3 scatter 1, 5 and 10 rings; 4 and 6 are passed on as the item box's type. Other
// types do nothing, yet the result is still 1.
int32_t SpawnRewardByType(TaskWork* work, int32_t type) {
    const VECTOR& p = work->position;
    switch (type) {
    case 1:
        ScatterRingsAt(p.x, p.y, p.z, 1);
        break;
    case 2:
        ScatterRingsAt(p.x, p.y, p.z, 5);
        break;
    case 3:
        ScatterRingsAt(p.x, p.y, p.z, 10);
        break;
    case 4:
    case 6:
        SpawnItemBox(&p, type);
        break;
    default:
        break;
    }
    return 1;
}

// The angles are meant for turning about X first and then Y, as DrawAlong does for the beam. The
// vector (0, 1, 0) gives -16384 and 0.
void GetVectorAnglesXY(const VECTOR* v, int32_t* angleX, int32_t* angleY) {
    *angleX = static_cast<int32_t>(-std::atan2(v->y, v->z) * kRadiansToAngle);
    *angleY = static_cast<int32_t>(std::atan2(v->x, std::sqrt(v->y * v->y + v->z * v->z)) * kRadiansToAngle);
}

void DrawBeamAlongVector(const VECTOR* position, const VECTOR* v) {
    DrawAlong(position, v, true);
}
void DrawObjectAlongVector(const VECTOR* position, const VECTOR* v) {
    DrawAlong(position, v, false);
}

void DrawRangeSphere(const VECTOR* position, float r) {
    if (FramesSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslateCurrentV(position);
    // The factor 0.1 takes the sphere model to have a radius of 10, so a range of 50 is drawn at
    // scale 5.
    hxScale(nullptr, r * 0.1f, r * 0.1f, r * 0.1f);
    DrawObject(GetCommonModel(CommonModel::kSphere));
    hxPopMatrix1();
}

// A null or empty string gives 0, as in StartsWithQuote.
int32_t StartsWithJ(const char* s) {
    return s != nullptr && s[0] == 'J' ? 1 : 0;
}
int32_t StartsWithQuote(const char* s) {
    return s != nullptr && s[0] == '"' ? 1 : 0;
}

void CreateMusicHandlesStub() {
    CreateMusicHandles();
}
