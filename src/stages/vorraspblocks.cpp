/*
 * Runs deck blocks that stand as dynamic land until player 0 comes near, then shake, drop a
 * little, hold, and sink until they explode. DroppingBlockExec is a state machine on the work's
 * mode, with userWord as the frame counter of the timed states. The first run builds the land
 * node, an optional rider and the thrusters as child tasks; later runs move the block, then carry
 * the new position to its land, draw, and run the children. Thrusters keep no clock of their own:
 * they copy the block's mode, so the block must change state before RunChildTasks.
 */
#include "stages/vorraspblocks.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/gravity.h"
#include "content/vorrasp.h"
#include "enemies/aclift.h"
#include "gamedraw.h"
#include "objects/explosions.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/vorraspparts.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kBlockLandAttr = 0x28000000u;
// The first value is 3010 squared, while kDropReach is a plain distance, compared with the square
// root taken in DistanceToPlayer0.
constexpr float kBlockRangeSq = 9060100.0f, kBlockNearExtra = 50.0f, kDropReach = 300.0f;
constexpr uint16_t kChildFlags = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint16_t kAllCharacters = 0xFFFF;
constexpr int32_t kScrewKind = 31;
// The deck-part kinds of the block models BLOCK_0 .. BLOCK_7.
constexpr int32_t kBlockKinds[kDroppingBlockVariants] = {24, 25, 26, 27, 28, 29, 33, 34};

// Sounds and timings of the drop.
constexpr int32_t kSoundShake = 160, kSoundDrop = 176, kSoundGone = 177, kSoundVolume = 0x40;
// Counting from the frame that triggers the block as 0, it shakes on frames 1 to 31, drops on 32
// to 41 (10 steps of 2, so 20 units), holds on 42 to 102 and sinks from 103.
constexpr int16_t kShakeFrames = 31, kDropFrames = 10, kHoldFrames = 61;
constexpr float kDropStep = 2.0f, kSinkSlow = 0.5f, kSinkFast = 4.0f, kSinkFastBelow = -80.0f;
constexpr float kExplosionSize = 15.0f;

// Thrusters.
constexpr int32_t kThrusterTurnTo = 0x4000, kThrusterTurn = 0x111;
constexpr float kThrusterShake = 0.1f;
constexpr CollisionShape kThrusterShape{0,     ShapeCylinder, 0x77, 0,    0,        {0.0f, 2.0f, 0.0f},
                                        3.86f, 2.0f,          0.0f, 0.0f, {0, 0, 0}};
constexpr uint32_t kHitKind = 4;
constexpr SpriteEffectParams kPuff{0.7f,  0.07f, 0.1f, 0.06f, 0.05f, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},
                                   0.32f, 0.8f,  0.8f, 1.0f};

constexpr ChildTaskEntry Thruster(float x, float y, float z) {
    return ChildTaskEntry{ThrusterExec, kChildFlags, 0, {0, 0, 0}, {x, y, z}, 0};
}
// The tables are passed without a length, so each must finish with this null-exec entry.
constexpr ChildTaskEntry kEnd{nullptr, 0, 0, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0};
constexpr ChildTaskEntry kFront[] = {Thruster(95.0f, 80.0f, 115.0f), Thruster(95.0f, 80.0f, -115.0f), kEnd};
constexpr ChildTaskEntry kFour[] = {Thruster(65.0f, 80.0f, 115.0f), Thruster(65.0f, 80.0f, -115.0f),
                                    Thruster(-65.0f, 80.0f, 115.0f), Thruster(-65.0f, 80.0f, -115.0f), kEnd};
constexpr ChildTaskEntry kBack[] = {Thruster(-155.0f, 50.0f, 115.0f), Thruster(-155.0f, 50.0f, -115.0f),
                                    kEnd};

// What a variant carries besides its model. The rows run parallel to kBlockKinds: variant 3 draws
// part kind 27 and has a rider and four thrusters. The offset counts only when rider is true.
struct Variant {
    bool rider;
    VECTOR riderOffset;
    const ChildTaskEntry* thrusters; // or null
};
constexpr Variant kVariants[kDroppingBlockVariants] = {
    {false, {}, kFront},
    {false, {}, nullptr},
    {false, {}, kFour},
    {true, {0.0f, 99.0f, -38.0f}, kFour},
    {false, {}, kBack},
    {true, {-90.0f, 69.0f, -38.0f}, kBack},
    {true, {30.0f, 99.0f, -38.0f}, kFront},
    {true, {0.0f, 79.0f, -38.0f}, nullptr},
};

const OBJECT* BlockModel(int32_t variant) {
    return GetVorraspArt().parts[kBlockKinds[variant]].display;
}

void MakeBlockLand(Task* task, const OBJECT* model) {
    TaskWork* w = task->work;
    if (model == nullptr) return;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) return; // no land left: the block stands without
    // UpdateBlockLand moves the node by writing its pos and ang, so flags that make the library
    // skip translation or rotation must not be inherited from the model, or the land would stay
    // behind.
    node->flags = model->flags & ~(kObjNoTranslate | kObjNoRotate);
    // The work's scale is not copied: its y arms the drop and its z is handed to the rider, so
    // neither is a size.
    node->scl = {1.0f, 1.0f, 1.0f};
    PlaceLandNodeAtWork(node, w, model);
    AddDynamicLand(kBlockLandAttr, task, node);
}

// Carries the block's position to its land and marks the land active only while a player is within
// the model's radius plus 50. The node may be null, as MakeBlockLand can end without one. Call it
// after the position changes.
void UpdateBlockLand(Task* task) {
    TaskWork* w = task->work;
    auto* node = static_cast<OBJECT*>(w->user0.p);
    if (node != nullptr) {
        node->pos = w->position;
        node->ang = w->angle;
    }
    const auto* model = static_cast<const OBJECT*>(w->user1.p);
    const float radius = model != nullptr && model->model != nullptr ? model->model->radius : 0.0f;
    if (IsPlayerInSphere(&w->position, radius + kBlockNearExtra) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

void BlockDestroy(Task* task) {
    ReleaseWorkDynamicLand(task);
    FreeChildTasks(task);
}

float DistanceToPlayer0(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    // Infinity fails the reach test, so a block never starts to fall without player 0.
    if (p == nullptr) return INFINITY;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void Sound(Task* task, int32_t id) {
    const VECTOR& p = task->work->position;
    PlaySE3D(id, nullptr, 0, kSoundVolume, p.x, p.y, p.z);
}

void SetUpBlock(Task* task) {
    TaskWork* w = task->work;
    const int32_t variant = w->subMode;
    const Variant& v = kVariants[variant];
    // The placed angle is dropped; every block stands unrotated.
    w->angle = {0, 0, 0};
    w->user1.p = const_cast<OBJECT*>(BlockModel(variant));
    MakeBlockLand(task, BlockModel(variant));
    task->display = DrawWorkObjectClip;
    task->destructor = BlockDestroy;
    if (v.rider) {
        if (Task* rider = CreateChildTask(kTaskFlagTaskWork, AcLiftLoad, task)) {
            rider->work->position = {w->position.x + v.riderOffset.x, w->position.y + v.riderOffset.y,
                                     w->position.z + v.riderOffset.z};
            // Half a turn added; the cast wraps the sum into 16 bits, so 0x4000 becomes 0xC000,
            // that is -16384.
            rider->work->angle.y = static_cast<int16_t>(rider->work->angle.y + 0x8000);
            rider->work->scale.z = w->scale.z;
        }
    }
    if (v.thrusters != nullptr) CreateChildTasksFromTable(v.thrusters, task);
    w->mode = kBlockWaiting;
}

// Drawn with the grey tint while a player is within 20.
void DrawTinted(Task* task) {
    // The colour is global draw state, so it must be reset after the draw or later objects would
    // take the tint.
    SetColorIfPlayerNear(task->work, kAllCharacters);
    DrawWorkObjectClip(task);
    ResetMaterialColor();
}

} // namespace

// The variant is stored first because DroppingBlockExec reads it back from subMode. It is narrowed
// to a byte on the way, so 256 would arrive as 0.
void LoadDroppingBlock(Task* task, int32_t variant) {
    task->work->subMode = static_cast<uint8_t>(variant);
    if (CheckRangeOutDist(task, kBlockRangeSq) != 0) return;
    DroppingBlockExec(task);
}

void DroppingBlockExec(Task* task) {
    TaskWork* w = task->work;
    // SetUpBlock indexes both variant tables with subMode unchecked, so an out-of-range value
    // becomes variant 0 here.
    if (w->subMode >= kDroppingBlockVariants) w->subMode = 0;
    switch (w->mode) {
    case kBlockSetUp:
        SetUpBlock(task);
        return;
    case kBlockWaiting:
        UpdateBlockLand(task);
        // Only blocks placed with a negative y scale ever fall; the others remain in this state as
        // plain footing.
        if (w->scale.y < 0.0f && DistanceToPlayer0(w) < kDropReach) {
            Sound(task, kSoundShake);
            w->mode = kBlockShaking;
            w->userWord = 0;
        }
        DrawWorkObjectClip(task);
        RunChildTasks(task);
        return;
    case kBlockShaking:
        if (++w->userWord >= kShakeFrames) {
            Sound(task, kSoundDrop);
            w->mode = kBlockDropping;
            w->userWord = 0;
        }
        break;
    case kBlockDropping:
        w->position.y -= kDropStep;
        if (++w->userWord >= kDropFrames) {
            w->mode = kBlockHolding;
            w->userWord = 0;
        }
        break;
    case kBlockHolding:
        // The counter is not cleared here, since sinking is ended by height and not by time.
        if (++w->userWord >= kHoldFrames) w->mode = kBlockSinking;
        break;
    case kBlockSinking:
        if (w->position.y >= kBlockGoneY) {
            // The step depends on the height before the move: from -80 the block still goes 0.5 to
            // -80.5, and from there 4 to -84.5.
            w->position.y -= w->position.y >= kSinkFastBelow ? kSinkSlow : kSinkFast;
        } else {
            CreateExplosion(w->position.x, w->position.y, w->position.z, kExplosionSize);
            Sound(task, kSoundGone);
            FreeChildTasks(task);
            DeleteSetObject(task);
            // The block is given up at this point, so the shared land update and drawing below
            // must not run.
            return;
        }
        break;
    default:
        break;
    }
    UpdateBlockLand(task);
    DrawTinted(task);
    RunChildTasks(task);
}

// Follows the parent block through its states. A missing collision marks the first run; if
// creating one fails, the set-up is tried again next run, hence the null tests before each
// registration.
void ThrusterExec(Task* task) {
    TaskWork* w = task->work;
    const Task* block = task->parent;
    if (block == nullptr || block->work == nullptr) return;
    if (w->collision == nullptr) {
        w->user1.p = GetVorraspArt().parts[kScrewKind].display;
        CreateCollision(task, &kThrusterShape, 1, kHitKind);
        task->display = DrawWorkObjectClip;
    }
    // The block has already advanced its mode this frame, so the thruster also gets exactly 10
    // drop steps and comes down the same 20 units.
    w->mode = block->work->mode;
    switch (w->mode) {
    case kBlockWaiting:
        if (w->collision != nullptr) RegisterCollision(w);
        DrawWorkObjectClip(task);
        return;
    case kBlockShaking: {
        w->angle.y = static_cast<int16_t>(AdjustAngle(w->angle.y, kThrusterTurnTo, kThrusterTurn));
        w->position.y -= kThrusterShake;
        if (w->collision != nullptr) RegisterCollision(w);
        SpriteEffectParams puff = kPuff;
        puff.position = w->position;
        // The smoke moves against the vertical part of gravity: a gravity y of -1 gives a velocity
        // of +1.
        puff.velocity = {0.0f, -GravityVector.y, 0.0f};
        CreateSmokeAdditiveEx(&puff);
        DrawWorkObjectClip(task);
        return;
    }
    case kBlockDropping:
        w->position.y -= kDropStep;
        break;
    case kBlockSinking:
        w->position.y -= kSinkSlow;
        break;
    default:
        break;
    }
    if (w->collision != nullptr) RegisterCollision(w);
    // Tested at the block's position, not the thruster's, so that both are tinted together.
    SetColorIfPlayerNear(block->work, kAllCharacters);
    DrawWorkObjectClip(task);
    ResetMaterialColor();
}
