/*
 * Builds the plank deck as one root task with child pieces and moves it with the sea. Each frame
 * the root marks which pieces carry land and which are hidden, then leaves the sea heights and
 * tilts in TolviskWork. Only then does it run the pieces, which read those values, so this order
 * must hold. Each piece owns a dynamic land node that follows its position, and only borrows the
 * model it draws. Destroying the root frees the pieces, whose destructors give the nodes back.
 */
#include "stages/tolviskbridge.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/tolvisk.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/placedobject.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stages/tolvisk.h"
#include "stages/tolvisksea.h"
#include "task.h"

#include <cmath>

namespace {

constexpr VECTOR kBridgeAt{2803.0f, -1.0f, 365.0f};
constexpr int32_t kBridgeLevel = 3;
constexpr uint16_t kPieceFlags = kTaskFlagTaskWork;
// Offsets run along x from the root. The first plank at 95 and the last at 95 + 24 * 40 = 1055
// leave the same gap of 95 to the end pieces at 0 and 1150.
constexpr float kFarEndOffset = 1150.0f;
constexpr float kFirstPlankOffset = 95.0f;
constexpr float kPlankSpacing = 40.0f;
constexpr float kPhaseStep = 5242.88f;
constexpr float kMiddleOffset = 575.0f;
constexpr float kActiveRange = 1500.0f;
constexpr float kNearPlayer = 95.0f;
constexpr float kShownRange = 600.0f;
// Sample i at 75 + 40 * i lies half a spacing before the centre of plank i at 95 + 40 * i, so
// samples i and i + 1 fall on the plank's two edges.
constexpr float kFirstSampleOffset = 75.0f;
constexpr float kPlankLift = 9.5f;
constexpr float kSeaAtRest = -1.5f;
constexpr int32_t kBridgeSound = 41;
constexpr int32_t kBridgeSoundPriority = 1;
constexpr int32_t kBridgeSoundVolume = 2000;
constexpr uint32_t kLandAttributes = 0x68000001u;
constexpr uint32_t kLandNodeFlags = 16;
constexpr uint32_t kRailKind = 4;
constexpr float kEndBroadRadius = 80.0f;

// The rails: the ends' long sides and their short outer stubs, the planks' two sides.
constexpr CollisionShape Rail(VECTOR at, float a, float b, float c) {
    return CollisionShape{0, ShapeBox, 0x77, 0, 0, at, a, b, c, 0.0f, {0, 0, 0}};
}
// Both end pieces share this table. The stubs sit on opposite corners, one at negative x and
// positive z, the other the reverse.
const CollisionShape kEndRails[4] = {
    Rail({0.0f, 16.0f, 48.0f}, 75.0f, 5.0f, 2.0f),
    Rail({0.0f, 16.0f, -48.0f}, 75.0f, 5.0f, 2.0f),
    Rail({-73.0f, 16.0f, 35.0f}, 2.0f, 5.0f, 15.0f),
    Rail({73.0f, 16.0f, -35.0f}, 2.0f, 5.0f, 15.0f),
};
const CollisionShape kPlankRails[2] = {
    Rail({0.0f, 7.0f, 23.0f}, 20.0f, 5.0f, 2.0f),
    Rail({0.0f, 7.0f, -23.0f}, 20.0f, 5.0f, 2.0f),
};

// A piece's work: its index (0 or 1 for the ends, the plank number for planks) in userByte, hidden in
// subMode, the land node in user0, the model in user1, the phase in value.
OBJECT* LandNode(const TaskWork* w) {
    return static_cast<OBJECT*>(w->user0.p);
}

float SquaredDistance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// Either player is enough, and an empty player slot is skipped. The test compares squares, here
// against 95 * 95 = 9025.
bool PlayerNear(const VECTOR& at) {
    for (int32_t p = 0; p < 2; ++p) {
        const TaskWork* w = PlayerTaskWorks[p];
        if (w != nullptr && SquaredDistance(w->position, at) < kNearPlayer * kNearPlayer) return true;
    }
    return false;
}

// Takes the node out of the land list before giving it back to the pool. Clearing user0 makes a
// second call do nothing.
void FreePieceLand(Task* task) {
    OBJECT* node = LandNode(task->work);
    if (node == nullptr) return;
    RemoveDynamicLand(task, node);
    FreeDynamicLand(node);
    task->work->user0.p = nullptr;
}

// The land node and rails of a piece; false (the piece deleted) when either cannot be had.
bool InitPiece(Task* task, OBJECT* model, const CollisionShape* rails, int32_t count) {
    TaskWork* w = task->work;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr || model == nullptr) {
        // The destructor is not installed yet, so a node already taken has to be returned by hand
        // here.
        if (node != nullptr) FreeDynamicLand(node);
        DestroyTask(task);
        return false;
    }
    node->flags = kLandNodeFlags;
    node->model = model->model;
    node->scl = {1.0f, 1.0f, 1.0f};
    node->ang = {0, w->angle.y, 0};
    node->pos = w->position;
    w->user0.p = node;
    w->user1.p = model;
    AddDynamicLand(kLandAttributes, task, node);
    w->flags |= kTaskWorkLandActive;
    // Installed before the collision is created, so the failure path below returns the node
    // through it. After a false result the caller must not touch the task.
    task->destructor = FreePieceLand;
    if (CreateCollision(task, rails, count, kRailKind) == 0) {
        DestroyTask(task);
        return false;
    }
    return true;
}

void DrawPiece(Task* task) {
    const TaskWork* w = task->work;
    // The root sets subMode by camera distance. A hidden piece still moves its land and registers
    // its rails.
    if (w->subMode != 0 || DrawsSkipped()) return;
    const auto* model = static_cast<const OBJECT*>(w->user1.p);
    if (model == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    DrawModel(model->model);
    hxPopMatrix1();
}

// Copies the piece's place into its land node, registers its rails and draws it.
void RunPiece(Task* task) {
    TaskWork* w = task->work;
    // Land and model use the same position and angles, so the surface stood on matches the one
    // drawn.
    if (OBJECT* node = LandNode(w)) {
        node->pos = w->position;
        node->ang = w->angle;
    }
    RegisterCollision(w);
    task->display(task);
}

// The init routine is only handed over here and reads the position on its first run, so the fields
// can be filled in after creation. The index has to fit a byte.
Task* CreatePiece(Task* root, TaskFunc init, float dx, int32_t index) {
    Task* t = CreateChildTask(kPieceFlags, init, root);
    if (t == nullptr) return nullptr;
    t->work->position = {root->work->position.x + dx, root->work->position.y, root->work->position.z};
    t->work->userByte = static_cast<uint8_t>(index);
    return t;
}

void ForgetBridge(Task* task) {
    FreeChildTasks(task);
    // The comparison protects a newer bridge's pointer when an older root is destroyed.
    if (TolviskWork.bridgeTask == task) TolviskWork.bridgeTask = nullptr;
}

} // namespace

Task* CreateFloatingBridge() {
    Task* t = CreateTask(kTaskFlagTaskWork, kBridgeLevel, InitFloatingBridge);
    if (t == nullptr) return nullptr;
    t->work->position = kBridgeAt;
    KeepTaskPointer(&TolviskWork.bridgeTask);
    TolviskWork.bridgeTask = t;
    return t;
}

void DestroyFloatingBridge() {
    if (TolviskWork.bridgeTask == nullptr) return;
    DestroyTask(TolviskWork.bridgeTask);
    TolviskWork.bridgeTask = nullptr;
}

void InitFloatingBridge(Task* task) {
    CreatePiece(task, InitBridgeEnd, 0.0f, 0);
    CreatePiece(task, InitBridgeEnd, kFarEndOffset, 1);
    for (int32_t i = 0; i < kBridgePlanks; ++i) {
        Task* plank =
            CreatePiece(task, InitBridgePlank, kFirstPlankOffset + kPlankSpacing * static_cast<float>(i), i);
        // A plank that could not be created leaves a gap in the deck, while its height and tilt
        // entries are still worked out.
        if (plank != nullptr) plank->work->value = static_cast<uint32_t>(static_cast<float>(i) * kPhaseStep);
    }
    task->destructor = ForgetBridge;
    task->exec = FloatingBridgeExec;
}

void FloatingBridgeExec(Task* task) {
    const TaskWork* w = task->work;
    const VECTOR middle{w->position.x + kMiddleOffset, w->position.y, w->position.z};
    // Beyond this range the root neither refreshes the shared heights nor runs its pieces.
    if (CameraDistanceSquared(&middle) > kActiveRange * kActiveRange) return;
    const VECTOR camera = CameraTaskWork != nullptr ? CameraTaskWork->position : VECTOR{0.0f, 0.0f, 0.0f};
    for (Task* c = task->child; c != nullptr; c = c->next) {
        TaskWork* p = c->work;
        // The positions tested are those of the pieces' last run, because they move only in
        // RunChildTasks at the end.
        if (PlayerNear(p->position))
            p->flags |= kTaskWorkLandActive;
        else
            p->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
        p->subMode = SquaredDistance(camera, p->position) > kShownRange * kShownRange ? 1 : 0;
    }
    float samples[kBridgePlanks + 1];
    bool moving = false;
    // The bound is inclusive: 25 planks need 26 samples to have one at both edges.
    for (int32_t i = 0; i <= kBridgePlanks; ++i) {
        samples[i] = GetSeaRippleHeight(
            w->position.x + kFirstSampleOffset + kPlankSpacing * static_cast<float>(i), w->position.z);
        // An exact comparison, so a single sample that differs from -1.5 counts as a moving sea.
        moving |= samples[i] != kSeaAtRest;
    }
    TolviskWork.firstSample = samples[0];
    TolviskWork.lastSample = samples[kBridgePlanks];
    for (int32_t i = 0; i < kBridgePlanks; ++i) {
        // At rest a plank lies at -1.5 - 1 + 9.5 = 7. With samples of -1.5 and 2.5 it lies at 0.5
        // - 1 + 9.5 = 9, tilted for a rise of 4 over 40.
        TolviskWork.plankHeights[i] = (samples[i] + samples[i + 1]) * 0.5f + w->position.y + kPlankLift;
        TolviskWork.plankTilts[i] = CameraAtan2(samples[i + 1] - samples[i], kPlankSpacing);
    }
    if (moving)
        PlaySEHeld(kBridgeSound, task, kBridgeSoundPriority, kBridgeSoundVolume);
    else
        StopOwnerSE(task);
    RunChildTasks(task);
}

void InitBridgeEnd(Task* task) {
    const int32_t end = task->work->userByte == 0 ? 0 : 1;
    if (!InitPiece(task, GetTolviskBridgeEnd(end), kEndRails, 4)) return;
    // The collision record exists only once InitPiece has succeeded.
    task->work->collision->radius = kEndBroadRadius;
    task->exec = BridgeEndExec;
    task->display = DrawBridgeEnd;
}

void InitBridgePlank(Task* task) {
    if (!InitPiece(task, GetTolviskBridgePlank(), kPlankRails, 2)) return;
    task->exec = BridgePlankExec;
    task->display = DrawBridgePlank;
}

void BridgeEndExec(Task* task) {
    TaskWork* w = task->work;
    // An end piece takes the bare sea height at its inner side, without the root's height or the
    // plank lift.
    w->position.y = w->userByte == 0 ? TolviskWork.firstSample : TolviskWork.lastSample;
    RunPiece(task);
}

void BridgePlankExec(Task* task) {
    TaskWork* w = task->work;
    // The clamp keeps an index beyond the last plank inside the arrays.
    const int32_t i = w->userByte < kBridgePlanks ? w->userByte : kBridgePlanks - 1;
    w->position.y = TolviskWork.plankHeights[i];
    w->angle.z = TolviskWork.plankTilts[i];
    w->angle.x = TolviskWork.plankTilts[i];
    RunPiece(task);
}

void DrawBridgeEnd(Task* task) {
    DrawPiece(task);
}

void DrawBridgePlank(Task* task) {
    DrawPiece(task);
}
