/*
 * Runs the cargo ride from its start platform to the moving line in the hold. The start platform
 * takes the controls, drives off with the player under a black cover and puts the player down in
 * the hold. There the line task goes back and forth in z and publishes its speed in
 * CobbrithState.cargoLineSpeed; its child pieces add that speed to their own z, so the line has to
 * set it before they run. Floors and strip follow player 0 instead, and they and the line end
 * themselves when cargoActive is 0. Rods, containers, lids and platforms also come placed on their
 * own, with subMode choosing between the two execs.
 */
#include "stages/cobbrithcargo.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/cobbrith.h"
#include "fields/landdestructors.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/cobbrith.h"
#include "stages/topplerocks.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint16_t kWork = kTaskFlagTaskWork;
constexpr uint16_t kLandWork = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr int32_t kTaskLevel = 3;
constexpr uint32_t kPieceLandAttr = 0x28000000u;
constexpr uint32_t kFloorLandAttr = 0x28000001u, kWaterFloorLandAttr = 0x28000002u;
constexpr uint32_t kStartNodeFlags = 0x10, kFloorNodeFlags = 52;
constexpr uint32_t kCollisionKind = 4;
constexpr uint8_t kPush = 0x77;
constexpr float kBroadRadius = 60.0f;
constexpr float kPieceNear = 100.0f;

// Rider-carry record words (both players' blocks of the third work).
constexpr int32_t kAngleY = 2, kMoveX = 4, kMoveZ = 6;

// The start platform.
constexpr int32_t kRumbleSound = 325, kRumbleFrom = 50, kRumbleFrames = 210, kRiseFrames = 60;
constexpr float kStartTopSpeed = 20.0f, kStartAccel = 0.1f, kStartRise = 0.05f, kStartLift = 10.0f;
constexpr VECTOR kHoldArrival{-48.0f, 10006.0f, -188.0f};
constexpr float kSegmentStep = -172.0f;

// The fade.
constexpr float kFadeIn = 0.0066f, kFadeOut = 0.01f, kFadeDepth = 22047.0f, kFadeHold = 0.5f;
constexpr int32_t kFadeHoldFrames = 30;
constexpr float kScreenWidth = 640.0f, kScreenHeight = 480.0f;
constexpr int32_t kBlendSource = 8, kBlendDestination = 6;

// The line.
constexpr VECTOR kLineStart{55.0f, 9990.0f, -500.0f};
constexpr int32_t kLineFirstWait = 200;
// The column runs toward negative z with a slot every 172 units; the lid sits half a slot further
// along.
constexpr float kColumnStep = -172.0f, kLidOffset = -86.0f;
enum : uint8_t {
    kColumnPlatform = 0,
    kColumnLid = 1,
    kColumnRod = 2,
    kColumnContainerA = 3,
    kColumnContainerB = 4
};
// Fifteen of the 22 entries (the lid, 11 platforms and 3 rods) take up a slot. The 7 containers
// take none and share the slot of the next entry, so a container has to be followed by its
// platform.
constexpr uint8_t kColumn[kCargoColumnPieces] = {1, 3, 0, 4, 0, 3, 0, 4, 0, 3, 0,
                                                 3, 0, 2, 2, 2, 0, 0, 0, 0, 3, 0};

// The floors and the strip.
constexpr float kFloorThrow = 1.8f, kWaterDrift = -2.0f, kWaterRush = -5.0f;
constexpr int32_t kWaterSpin = 2000, kFloorSettle = 60, kFloorRideFrames = 21;
enum : uint8_t { kFloorWaiting = 2, kFloorThrown = 3, kFloorRiding = 4, kFloorRushing = 5 };
// One step is a pair of panels, 2 x 260, so a shift by 520 leaves the pattern looking the same.
constexpr float kStripStep = 520.0f, kStripSpeed = 20.0f, kStripSlow = 2.0f, kStripSlowing = 0.1f;
constexpr float kStripLead = 2340.0f, kPanelStep = -260.0f;
constexpr int32_t kStripPanelPairs = 10;

// The pieces.
constexpr uint8_t kPlaced = 0, kOnLine = 1;
constexpr int32_t kDoorSound = 327;
constexpr float kDoorNear = 55.0f, kDoorReachX = 110.0f, kDoorReachZ = -30.0f;
constexpr float kContainerLift = 0.5f, kPlatformRangeSq = 1000000.0f;
constexpr int32_t kLidBusyFrames = 60;
enum : uint8_t { kDoorShut = 0, kDoorOpening = 1, kDoorOpen = 2 };
enum : uint8_t { kLidIdle = 0, kLidBusy = 1 };

const CollisionShape kRodShape[] = {
    {0, ShapeCapsule, kPush, 0, 0, {0.0f, 11.5f, 0.0f}, 5.0f, 80.0f, 0.0f, 0.0f, {0x4000, 0, 0}}};
const CollisionShape kContainerShapes[2][1] = {
    {{0, ShapeBox, kPush, 0, 0, {0.0f, 40.75f, 0.0f}, 30.0f, 23.75f, 54.0f, 0.0f, {}}},
    {{0, ShapeBox, kPush, 0, 0, {0.0f, 30.0f, 0.0f}, 30.0f, 13.0f, 54.0f, 0.0f, {}}}};
const CollisionShape kPlatformShape[] = {
    {0, ShapeBox, kPush, 0, 0, {0.0f, 7.0f, 0.0f}, 32.0f, 7.0f, 70.0f, 0.0f, {}}};

// Word use: user0 the land record; user1 the counter (platform, floors), the wait timer (line), the
// alpha (fade) or the frame (animated pieces); scale x, y, z the speed, height target and so on as each
// object says; userWord the level/act key.

OBJECT* Land(const TaskWork* w) {
    return static_cast<OBJECT*>(w->user0.p);
}

// Writes one word in each block of the third work; a task made without that work carries nobody
// and is passed over.
void SetRider(Task* task, int32_t word, TaskWord value) {
    if (task->work3 == nullptr) return;
    for (TaskWork3Block& b : task->work3->block)
        b.words[word] = value;
}
// The words are shared storage for several types: the moves in words 4 and 6 go in as floats, the
// angle in word 2 as an integer.
void SetRiderFloat(Task* task, int32_t word, float v) {
    TaskWord value{};
    value.f = v;
    SetRider(task, word, value);
}
void SetRiderAngle(Task* task, int32_t word, int32_t v) {
    TaskWord value{};
    value.i = v;
    SetRider(task, word, value);
}
void ClearRider(Task* task) {
    if (task->work3 != nullptr) *task->work3 = TaskWork3{};
}

// A pool land record for the model at the position, angle y, entered with the attributes; null (and the
// object landless) when the pool is used up.
OBJECT* EnterLand(Task* task, const OBJECT* model, VECTOR at, int32_t angleY, uint32_t nodeFlags,
                  uint32_t attributes) {
    if (model == nullptr) return nullptr;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) return nullptr;
    node->flags = nodeFlags;
    node->model = model->model;
    node->pos = at;
    node->ang = {0, angleY, 0};
    node->scl = {1.0f, 1.0f, 1.0f};
    // user0 keeps the record so that later steps can move it; the fields are filled in before
    // AddDynamicLand enters it.
    task->work->user0.p = node;
    AddDynamicLand(attributes, task, node);
    return node;
}

void SetLandActive(TaskWork* w, bool on) {
    // Only the flag changes. The record stays entered, so land can go off and on again without a
    // new one from the pool.
    if (on)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

void DrawModelAt(const TaskWork* w, const OBJECT* model, float yOffset = 0.0f) {
    if (DrawsSkipped() || model == nullptr) return;
    SetTexList(GetCobbrithArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + yOffset, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(model, 1.0f);
    hxPopMatrix1();
}

void DrawActionAt(const TaskWork* w, ACTION* action) {
    if (DrawsSkipped() || action == nullptr) return;
    SetTexList(GetCobbrithArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawActionEx(action, w->user1.f, 1);
    hxPopMatrix1();
}

bool CargoInactive() {
    return CobbrithState.cargoActive == 0;
}

// Player 0's z (its position of this frame), or the fallback without player 0.
float Player0Z(float fallback) {
    VECTOR p{};
    return GetPlayerHistory(0, 0, &p, nullptr) != 0 ? p.z : fallback;
}

// The start platform -------------------------------------------------------------------------------------

void DrawStartPlatform(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithArt& art = GetCobbrithArt();
    if (DrawsSkipped()) return;
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    // Each translation adds to the last, so segments stand at z 0, -172, -344, -516 and -688, with
    // couplers at the last two.
    for (int32_t i = 0; i < 3; ++i) {
        DrawObjectClip(art.cargoSegment, 1.0f);
        hxTranslate(nullptr, 0.0f, 0.0f, kSegmentStep);
    }
    DrawObjectClip(art.cargoCoupler, 1.0f);
    DrawObjectClip(art.cargoSegment, 1.0f);
    hxTranslate(nullptr, 0.0f, 0.0f, kSegmentStep);
    DrawObjectClip(art.cargoCoupler, 1.0f);
    DrawObjectClip(art.cargoSegment, 1.0f);
    hxPopMatrix1();
}

void ReleaseStartPlatform(Task* task) {
    // Gives the controls back when the platform goes away while it still holds the player.
    if (IsControlEnabled() == 0) EnableControl();
    FreeObjectLand(task);
}

void Rumble(Task* task) {
    PlaySETimed(kRumbleSound, task, 1, 0, 2);
}

void StartPlatformFollow(TaskWork* w) {
    // The platform moves in x and y only, so z is left as entered.
    if (OBJECT* land = Land(w)) {
        land->pos.x = w->position.x;
        land->pos.y = w->position.y;
    }
}

// The fade ----------------------------------------------------------------------------------------------

void DrawFade(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDestination);
    const float a = w->user1.f < 0.0f ? 0.0f : w->user1.f > 1.0f ? 1.0f : w->user1.f;
    // The alpha goes in the top byte over a colour of zero, so the cover is black: 0.5 gives 127,
    // or 0x7F000000.
    const uint32_t alpha = static_cast<uint32_t>(a * 255.0f) << 24;
    LateDrawRect2D(0.0f, 0.0f, kScreenWidth * RenderScreenScaleX(), kScreenHeight * RenderScreenScaleY(),
                   kFadeDepth, alpha, kLatePlain);
}

// Darkens over 152 runs (1 / 0.0066), holds for 30, clears over about 100 and then ends its task.
// The cover is drawn before the step, so each frame shows the level reached on the run before.
void LiftRideFadeExec(Task* task) {
    TaskWork* w = task->work;
    DrawFade(task);
    switch (w->mode) {
    case kLiftFadeIn:
        w->user1.f += kFadeIn;
        if (w->user1.f >= 1.0f) {
            w->user1.f = 1.0f;
            w->userWord = 0;
            w->mode = kLiftFadeHeld;
        }
        break;
    case kLiftFadeHeld:
        if (++w->userWord >= kFadeHoldFrames) w->mode = kLiftFadeOut;
        break;
    default:
        // With cargoActive at 0, player 0 is put at the ride's end on each run while the cover is
        // more than half dark, about 50 runs, so the jump happens behind it.
        if (CargoInactive() && w->user1.f > kFadeHold)
            SetPlayerPosition(0, kCargoRideEnd.x, kCargoRideEnd.y, kCargoRideEnd.z);
        w->user1.f -= kFadeOut;
        if (w->user1.f <= 0.0f) {
            w->user1.f = 0.0f;
            DestroyTask(task);
        }
        break;
    }
}

// The line ----------------------------------------------------------------------------------------------

float& LineSpeed(TaskWork* w) {
    // These three accessors name the line's scale words: x is the signed speed, y the distance
    // needed to brake, and z the position where braking starts, which lies short of the stop
    // itself.
    return w->scale.x;
}
float& BrakeDistance(TaskWork* w) {
    return w->scale.y;
}
float& StopTarget(TaskWork* w) {
    return w->scale.z;
}

// Publishes the speed and moves the line by it in one step. The pieces add the same value to their
// own z, which keeps the column's spacing although no piece knows its place in it.
void SetLineSpeed(TaskWork* w, float speed) {
    CobbrithState.cargoLineSpeed = speed;
    LineSpeed(w) = CobbrithState.cargoLineSpeed;
    w->position.z += LineSpeed(w);
}

Task* ColumnPiece(Task* line, uint8_t code, float z) {
    const bool rod = code == kColumnRod;
    TaskFunc loader = code == kColumnPlatform ? CargoPlatformLineObject
                      : code == kColumnLid    ? CargoLidLineObject
                      : rod                   ? CargoRodLineObject
                                              : CargoContainerLineObject;
    // A rod has no land to stand on, so it goes without the third work that the other pieces use
    // to carry a rider.
    Task* piece = CreateChildTask(rod ? kWork : kLandWork, loader, line);
    if (piece == nullptr) return nullptr;
    // The loader reads the position and scale x when it runs, so both have to be filled in here
    // first.
    piece->work->position = {line->work->position.x, line->work->position.y, z};
    if (code == kColumnContainerA || code == kColumnContainerB)
        piece->work->scale.x = code == kColumnContainerB ? 1.0f : 0.0f;
    return piece;
}

void BuildColumn(Task* line) {
    // From the line's start at -500 the lid goes to -586, the first container and platform share
    // -672, the next two share -844, and the last platform comes to -2908.
    float z = line->work->position.z;
    for (uint8_t code : kColumn) {
        switch (code) {
        case kColumnLid:
            ColumnPiece(line, code, z + kLidOffset);
            z += kColumnStep;
            break;
        case kColumnPlatform:
        case kColumnRod:
            ColumnPiece(line, code, z);
            z += kColumnStep;
            break;
        default:
            ColumnPiece(line, code, z); // at the same z as the platform that follows
            break;
        }
    }
}

// The floors and the strip ------------------------------------------------------------------------------

void CargoHoldFloorExec(Task* task) {
    TaskWork* w = task->work;
    if (CargoInactive()) {
        DestroyTask(task);
        return;
    }
    // Following player 0 lets one piece of land serve the whole length of the hold. This move
    // isn't written to the rider words, so it carries nobody along.
    w->position.z = Player0Z(w->position.z);
    if (OBJECT* land = Land(w)) land->pos.z = w->position.z;
    // Variant 0 only follows the player; the modes below belong to the water floor.
    if (w->subMode != 1) return;
    const bool on = IsPlayerStandingOn(0, task) != 0;
    switch (w->mode) {
    case kFloorWaiting:
        // The first touch throws the player up, and a count of 60 gives time to come down. After
        // that, 21 runs of standing start the rush, while being off the floor goes back to
        // waiting, where the next touch throws again.
        if (on) {
            SetPlayerVelocity(0, 0.0f, kFloorThrow, 0.0f);
            w->userWord = 0;
            w->mode = kFloorThrown;
        }
        break;
    case kFloorThrown:
        if (++w->userWord >= kFloorSettle) {
            w->userWord = 0;
            w->mode = kFloorRiding;
        }
        break;
    case kFloorRiding:
        if (on) {
            if (++w->userWord >= kFloorRideFrames) {
                w->mode = kFloorRushing;
                // The rush carries by -5 a frame in z in place of the drift of -2 and turns the
                // rider by 2000 units. The words hold until rewritten, so leaving the floor has to
                // put the drift back and stop the turn.
                SetRiderAngle(task, kAngleY, kWaterSpin);
                SetRiderFloat(task, kMoveZ, kWaterRush);
            }
        } else {
            w->userWord = 0;
            w->mode = kFloorWaiting;
        }
        break;
    case kFloorRushing:
        if (!on) {
            w->userWord = 0;
            w->mode = kFloorWaiting;
            SetRiderAngle(task, kAngleY, 0);
            SetRiderFloat(task, kMoveZ, kWaterDrift);
        }
        break;
    default:
        break;
    }
}

void DrawStrip(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithArt& art = GetCobbrithArt();
    if (DrawsSkipped()) return;
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxTranslate(nullptr, 0.0f, 0.0f, w->scale.y + kStripLead);
    // Ten pairs of 260-unit panels cover 5200 units, laid from the lead toward negative z.
    for (int32_t i = 0; i < kStripPanelPairs; ++i) {
        DrawObjectClip(art.stripPanels[0], 1.0f);
        hxTranslate(nullptr, 0.0f, 0.0f, kPanelStep);
        DrawObjectClip(art.stripPanels[1], 1.0f);
        hxTranslate(nullptr, 0.0f, 0.0f, kPanelStep);
    }
    hxPopMatrix1();
}

void CargoHoldStripExec(Task* task) {
    TaskWork* w = task->work;
    if (CargoInactive()) {
        DestroyTask(task);
        return;
    }
    // The strip follows player 0 in whole steps of 520, so its jumps don't show in the repeating
    // panels. From z 0 with the player at -1100 the quotient is about -2.1, cut to -2, and the
    // strip goes to -1040. Within one step either way it stays.
    w->position.z += std::trunc((Player0Z(w->position.z) - w->position.z) / kStripStep) * kStripStep;
    float& speed = w->scale.x;
    float& offset = w->scale.y;
    // Once the lift has started, the speed falls by 0.1 a run from 20 to its floor of 2, which
    // takes about 180 runs.
    if (CobbrithState.cargoLiftStarted != 0)
        speed = speed - kStripSlowing < kStripSlow ? kStripSlow : speed - kStripSlowing;
    offset -= speed;
    // One pair's length is added back at 520, so after the first runs the offset stays between 520
    // and 1040: at speed 20, 540 drops to 520 and is put up to 1040, which looks the same.
    if (offset <= kStripStep) offset += kStripStep;
    // Objects draw from their exec; the display pass runs only while logic is frozen.
    DrawStrip(task);
}

// The pieces --------------------------------------------------------------------------------------------

// The common step of a line-carried piece after its draw: the z step of the line, carried to a rider.
void LineStep(Task* task, bool landNear) {
    TaskWork* w = task->work;
    const float s = CobbrithState.cargoLineSpeed;
    if (s != 0.0f) {
        w->position.z += s;
        if (OBJECT* land = Land(w)) land->pos.z = w->position.z;
    }
    // Written at speed 0 too, or a rider would go on sliding while the line waits.
    SetRiderFloat(task, kMoveZ, s);
    // The land is on only with a player within 100 units of the piece, measured after this run's
    // step.
    if (landNear) SetLandActive(w, IsPlayerInSphere(&w->position, kPieceNear) != 0);
}

void DrawRod(Task* task) {
    DrawModelAt(task->work, GetCobbrithArt().rod);
}

void RodInit(Task* task) {
    TaskWork* w = task->work;
    w->angle.x = w->angle.z = 0;
    CreateCollision(task, kRodShape, 1, kCollisionKind);
    SetCollisionRadius(w->collision, kBroadRadius);
    task->display = DrawRod;
    // The object routines set subMode before calling this. The chosen exec runs at once, so a new
    // line piece takes this frame's step as well and doesn't fall behind the column.
    task->exec = w->subMode == kOnLine ? CargoRodLineExec : CargoRodExec;
    task->exec(task);
}

int32_t ContainerVariant(const TaskWork* w) {
    // The low bit keeps the result at 0 or 1, matching the two rows of kContainerShapes: 0.0 gives
    // 0, 1.0 gives 1 and 3.5 gives 1.
    return static_cast<int32_t>(w->scale.x) & 1;
}

void DrawContainer(Task* task) {
    const TaskWork* w = task->work;
    DrawModelAt(w, GetCobbrithArt().containers[ContainerVariant(w)]);
}

void ContainerInit(Task* task) {
    TaskWork* w = task->work;
    const CobbrithArt& art = GetCobbrithArt();
    w->angle.x = w->angle.z = 0;
    const int32_t v = ContainerVariant(w);
    // The land lies 0.5 above the model's position. LineStep rewrites only z in the record, so
    // this lift lasts.
    EnterLand(task, art.containerLands[v], {w->position.x, w->position.y + kContainerLift, w->position.z},
              w->angle.y, kStartNodeFlags, kPieceLandAttr);
    CreateCollision(task, kContainerShapes[v], 1, kCollisionKind);
    SetCollisionRadius(w->collision, kBroadRadius);
    task->display = DrawContainer;
    task->destructor = FreeObjectLand;
    task->exec = w->subMode == kOnLine ? CargoContainerLineExec : CargoContainerExec;
    task->exec(task);
}

int32_t LidLastFrame() {
    const ACTION* lid = GetCobbrithArt().lid;
    // The index of the last frame, one less than the count, or 0 when there is no motion.
    return lid != nullptr && lid->motion != nullptr ? static_cast<int32_t>(lid->motion->frameCount) - 1 : 0;
}

void LidAdvance(TaskWork* w, float step) {
    const float last = static_cast<float>(LidLastFrame());
    const float next = w->user1.f + step;
    // The last frame and frame 0 count as the same point of the loop, and the remainder is kept.
    // With 31 frames the last is 30, so 29 plus a step of 2 gives 1.
    w->user1.f = next >= last ? next - last : next;
}

void DrawLid(Task* task) {
    DrawActionAt(task->work, GetCobbrithArt().lid);
}

void LidInit(Task* task) {
    TaskWork* w = task->work;
    w->user1.f = 0.0f;
    w->mode = kLidIdle;
    w->id = 0; // the request byte
    w->userWord = 0;
    ClearRider(task);
    EnterLand(task, GetCobbrithArt().lidLand, w->position, w->angle.y, kStartNodeFlags, kPieceLandAttr);
    task->display = DrawLid;
    task->destructor = FreeObjectLand;
    task->exec = w->subMode == kOnLine ? CargoLidLineExec : CargoLidExec;
    task->exec(task);
}

void DrawPlatform(Task* task) {
    DrawModelAt(task->work, GetCobbrithArt().platform);
}

void PlatformInit(Task* task) {
    TaskWork* w = task->work;
    w->angle.x = w->angle.z = 0;
    // Cleared words mean no carry. A placed platform leaves them so; one on the line writes its z
    // word on every run.
    ClearRider(task);
    EnterLand(task, GetCobbrithArt().platformLand, w->position, w->angle.y, kStartNodeFlags, kPieceLandAttr);
    CreateCollision(task, kPlatformShape, 1, kCollisionKind);
    task->display = DrawPlatform;
    task->destructor = FreeObjectLand;
    task->exec = w->subMode == kOnLine ? CargoPlatformLineExec : CargoPlatformExec;
    task->exec(task);
}

// The door's child task is there for its land record alone and has nothing to do from frame to
// frame.
void DoorNoExec(Task*) {}

void DrawDoorContainer(Task* task) {
    DrawActionAt(task->work, GetCobbrithArt().doorContainer);
}

int32_t DoorLastFrame() {
    const ACTION* door = GetCobbrithArt().doorContainer;
    return door != nullptr && door->motion != nullptr ? static_cast<int32_t>(door->motion->frameCount) - 1
                                                      : 0;
}

} // namespace

void CargoStartPlatformInit(Task* task) {
    TaskWork* w = task->work;
    w->mode = kCargoStartPlatformWaiting;
    w->userWord = 0;
    w->scale = {};
    w->user1.f = w->position.y + kStartLift; // the target height
    w->angle.x = w->angle.z = 0;
    ClearRider(task);
    if (EnterLand(task, GetCobbrithArt().cargoStartLand, w->position, w->angle.y, kStartNodeFlags,
                  kPieceLandAttr) != nullptr)
        w->flags |= kTaskWorkLandActive;
    task->exec = CargoStartPlatformExec;
    task->display = DrawStartPlatform;
    task->destructor = ReleaseStartPlatform;
}

void CargoStartPlatformExec(Task* task) {
    TaskWork* w = task->work;
    float& speed = w->scale.x;
    DrawStartPlatform(task);
    // Once it holds the player the platform keeps the controls until the drive's end: the stage's start
    // hands them back when its title card goes, and a player walking off would miss the ride to the hold.
    if (w->mode >= kCargoStartPlatformHeld && w->mode <= kCargoStartPlatformDrive && IsControlEnabled() != 0)
        DisableControl();
    switch (w->mode) {
    case kCargoStartPlatformWaiting:
        if (IsPlayerInSphere(&w->position, kCargoStartNear) != 0) {
            // The land has to be on in the held mode, since that mode waits for the player to
            // stand on it.
            SetLandActive(w, true);
            w->mode = kCargoStartPlatformHeld;
            if (IsControlEnabled() != 0) DisableControl();
        } else {
            SetLandActive(w, false);
        }
        break;
    case kCargoStartPlatformHeld:
        if (IsPlayerStandingOn(0, task) != 0) {
            speed = 0.0f;
            w->userWord = 0;
            w->mode = kCargoStartPlatformRumble;
        }
        break;
    case kCargoStartPlatformRumble:
        ++w->userWord;
        // The sound is asked for on each run from the 50th, so it is heard well before the
        // platform moves off after the 210th.
        if (w->userWord >= kRumbleFrom) Rumble(task);
        if (w->userWord >= kRumbleFrames) {
            w->userWord = 0;
            w->mode = kCargoStartPlatformRise;
        }
        break;
    case kCargoStartPlatformRise:
        ++w->userWord;
        Rumble(task);
        // The mode changes on the 61st run, but the step below still counts for it: 61 steps of
        // 0.1 bring the speed to about 6.1, and 61 of 0.05 lift the platform by about 3.05.
        if (w->userWord > kRiseFrames) {
            w->userWord = 0;
            w->mode = kCargoStartPlatformDrive;
            // The cover starts together with the drive and needs 152 runs to close, so a change to
            // kCargoStartDriveFrames also changes how dark the screen is when the player is moved.
            CreateTask(kWork, kTaskLevel, LiftRideFadeInit);
        }
        speed = speed + kStartAccel < kStartTopSpeed ? speed + kStartAccel : kStartTopSpeed;
        if (w->position.y < w->user1.f) w->position.y = std::fmin(w->position.y + kStartRise, w->user1.f);
        SetRiderFloat(task, kMoveX, -speed);
        w->position.x -= speed;
        StartPlatformFollow(w);
        break;
    case kCargoStartPlatformDrive:
        // The speed no longer changes, so the rider word from the last rise run still fits and
        // isn't written again.
        w->position.x -= speed;
        StartPlatformFollow(w);
        if (++w->userWord >= kCargoStartDriveFrames) {
            // The controls come back as the player is put down in the hold. The platform itself
            // lives for one more run and ends in the default case.
            if (IsControlEnabled() == 0) EnableControl();
            SetPlayerPosition(0, kHoldArrival.x, kHoldArrival.y, kHoldArrival.z);
            w->mode = kCargoStartPlatformEnd;
        }
        break;
    default:
        DestroyTask(task);
        break;
    }
}

void LiftRideFadeInit(Task* task) {
    TaskWork* w = task->work;
    w->user1.f = 0.0f;
    w->mode = kLiftFadeIn;
    task->exec = LiftRideFadeExec;
    LiftRideFadeExec(task);
}

// The way covered while slowing from top speed to 0: the distance at full speed for that many
// frames, less what the slowing takes off. A top speed of 5 with 0.1 a frame, for example, gives
// 50 frames and 250 - 125 = 125 units. Movement goes in whole frames, so the line stops close to
// its mark, not exactly on it.
float CargoLineBrakingDistance() {
    const float frames = kCargoLineTopSpeed / kCargoLineAccel;
    return kCargoLineTopSpeed * frames - frames * (frames * kCargoLineAccel * 0.5f);
}

void CargoLineInit(Task* task) {
    TaskWork* w = task->work;
    w->position = kLineStart;
    w->subMode = kCargoLineForward;
    LineSpeed(w) = kCargoLineTopSpeed;
    CobbrithState.cargoLineSpeed = kCargoLineTopSpeed;
    w->user1.i = kLineFirstWait;
    w->userWord = CobbrithLevelActKey();
    w->mode = kCargoLineCruise;
    BrakeDistance(w) = CargoLineBrakingDistance();
    // The line begins at full speed on its way to the near stop, so its first braking point is set
    // here; later ones are set on reaching top speed.
    StopTarget(w) = kCargoLineNearStop - BrakeDistance(w);
    // The column is measured from the line's position, which has to be set by now.
    BuildColumn(task);
    task->exec = CargoLineExec;
    task->destructor = FreeChildTasksStub;
}

void CargoLineExec(Task* task) {
    TaskWork* w = task->work;
    if (CargoInactive()) {
        DestroyTask(task);
        return;
    }
    const float b = BrakeDistance(w);
    switch (w->mode) {
    case kCargoLineForward: {
        float v = LineSpeed(w) + kCargoLineAccel;
        if (v >= kCargoLineTopSpeed) {
            v = kCargoLineTopSpeed;
            // Braking starts b before the far stop, so that the slowing ends about there.
            StopTarget(w) = kCargoLineFarStop - b;
            w->mode = kCargoLineCruise;
        }
        SetLineSpeed(w, v);
        break;
    }
    case kCargoLineCruise:
        // The published speed is still the top speed from the last SetLineSpeed, so the pieces
        // keep moving and only the line's own z is stepped here.
        w->position.z += LineSpeed(w);
        if (w->position.z >= StopTarget(w)) w->mode = kCargoLineBrake;
        break;
    case kCargoLineBrake: {
        float v = LineSpeed(w) - kCargoLineAccel;
        if (v <= 0.0f) {
            v = 0.0f;
            w->user1.i = kCargoLineWaitFrames;
            w->mode = kCargoLineWait;
            // The braking point tells which stop this is. On the way in from the start it is the
            // near stop less b, which is below the near stop, so the line goes on forward after
            // the wait; otherwise it turns back.
            w->subMode = StopTarget(w) < kCargoLineNearStop ? kCargoLineForward : kCargoLineBackward;
        }
        SetLineSpeed(w, v);
        break;
    }
    case kCargoLineWait:
        // subMode holds the mode to take up after the wait. The published speed is 0 until then,
        // so the pieces stand still.
        if (--w->user1.i <= 0) w->mode = w->subMode;
        break;
    case kCargoLineBackward: {
        float v = LineSpeed(w) - kCargoLineAccel;
        if (v <= -kCargoLineTopSpeed) {
            v = -kCargoLineTopSpeed;
            // Going back, z falls, so the braking point lies b above the near stop.
            StopTarget(w) = b + kCargoLineNearStop;
            w->mode = kCargoLineCruiseBack;
        }
        SetLineSpeed(w, v);
        break;
    }
    case kCargoLineCruiseBack:
        w->position.z += LineSpeed(w);
        if (w->position.z <= StopTarget(w)) w->mode = kCargoLineBrakeBack;
        break;
    case kCargoLineBrakeBack: {
        float v = LineSpeed(w) + kCargoLineAccel;
        if (v >= 0.0f) {
            v = 0.0f;
            w->user1.i = kCargoLineWaitFrames;
            w->mode = kCargoLineWait;
            w->subMode = kCargoLineForward;
        }
        SetLineSpeed(w, v);
        break;
    }
    default:
        break;
    }
    // The pieces run after the line has set its speed, so both take the same step in the same
    // frame. Run earlier, the column would trail by one step whenever the speed changes.
    RunChildTasks(task);
}

void CreateCargoHoldFloors() {
    // The set-up reads the variant from subMode: 0 is the plain floor, 1 the water floor. When a
    // task can't be made, its floor is left out.
    for (uint8_t variant = 0; variant < 2; ++variant)
        if (Task* floor = CreateTask(kLandWork, kTaskLevel, CargoHoldFloorInit))
            floor->work->subMode = variant;
}

void CargoHoldFloorInit(Task* task) {
    TaskWork* w = task->work;
    const CobbrithArt& art = GetCobbrithArt();
    const bool water = w->subMode == 1;
    w->position = {0.0f, kCargoHoldPoint.y, Player0Z(0.0f)};
    w->mode = kFloorWaiting;
    ClearRider(task);
    // With its words cleared the plain floor carries nobody, while the water floor drifts its
    // rider by -2 a frame from the start.
    if (water) SetRiderFloat(task, kMoveZ, kWaterDrift);
    EnterLand(task, water ? art.holdWaterFloor : art.holdFloor, w->position, 0, kFloorNodeFlags,
              water ? kWaterFloorLandAttr : kFloorLandAttr);
    task->exec = CargoHoldFloorExec;
    task->destructor = FreeObjectLand;
    CargoHoldFloorExec(task);
}

void CargoHoldStripInit(Task* task) {
    TaskWork* w = task->work;
    w->position = {0.0f, kCargoHoldPoint.y, 0.0f};
    w->scale.x = kStripSpeed;
    w->scale.y = 0.0f;
    task->exec = CargoHoldStripExec;
    task->display = DrawStrip;
}

void CargoRodObject(Task* task) {
    task->work->subMode = kPlaced;
    RodInit(task);
}
void CargoRodLineObject(Task* task) {
    task->work->subMode = kOnLine;
    RodInit(task);
}
void CargoContainerObject(Task* task) {
    task->work->subMode = kPlaced;
    ContainerInit(task);
}
void CargoContainerLineObject(Task* task) {
    task->work->subMode = kOnLine;
    ContainerInit(task);
}
void CargoLidObject(Task* task) {
    task->work->subMode = kPlaced;
    LidInit(task);
}
void CargoLidLineObject(Task* task) {
    task->work->subMode = kOnLine;
    LidInit(task);
}
void CargoPlatformObject(Task* task) {
    task->work->subMode = kPlaced;
    PlatformInit(task);
}
void CargoPlatformLineObject(Task* task) {
    task->work->subMode = kOnLine;
    PlatformInit(task);
}

void DoorContainerObject(Task* task) {
    TaskWork* w = task->work;
    const CobbrithArt& art = GetCobbrithArt();
    w->subMode = kPlaced;
    w->angle.x = w->angle.z = 0;
    w->mode = kDoorShut;
    EnterLand(task, art.doorContainerLand, w->position, w->angle.y, kStartNodeFlags, kPieceLandAttr);
    // A task keeps one land record in user0, so the door's land needs a task of its own. It can
    // then be taken away while the container's land stays.
    if (Task* door = CreateChildTask(kLandWork, DoorNoExec, task)) {
        door->work->position = w->position;
        door->work->angle = w->angle;
        EnterLand(door, art.doorContainerDoorLand, w->position, w->angle.y, kStartNodeFlags, kPieceLandAttr);
        door->destructor = FreeObjectLand;
    }
    task->display = DrawDoorContainer;
    // Takes the child along if the container goes before its door has opened.
    task->destructor = FreeObjectLandAndChildren;
    task->exec = DoorContainerExec;
    DoorContainerExec(task);
}

void CargoRodExec(Task* task) {
    RegisterCollision(task->work);
    DrawRod(task);
}

void CargoRodLineExec(Task* task) {
    TaskWork* w = task->work;
    DrawRod(task);
    // A rod has neither land nor rider words, so it adds the line's step itself instead of using
    // LineStep, and enters its collision at the new position.
    if (CobbrithState.cargoLineSpeed != 0.0f) w->position.z += CobbrithState.cargoLineSpeed;
    RegisterCollision(w);
}

void DoorContainerExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kDoorShut: {
        // The trigger point is set off along the world's axes, 110 in x and -30 in z; the
        // container's angle isn't applied to it.
        const VECTOR at{w->position.x + kDoorReachX, w->position.y, w->position.z + kDoorReachZ};
        if (IsPlayerInSphere(&at, kDoorNear) != 0) {
            w->user1.f = 0.0f;
            w->mode = kDoorOpening;
            PlaySE(kDoorSound, nullptr, 0, 0);
        }
        RunChildTasks(task);
        break;
    }
    case kDoorOpening:
        w->user1.f += 1.0f;
        // The door's land stays until the motion has run past its last frame. The frame is then
        // held there, and freeing the child clears the doorway.
        if (w->user1.f > static_cast<float>(DoorLastFrame())) {
            w->user1.f = static_cast<float>(DoorLastFrame());
            w->mode = kDoorOpen;
            FreeChildTasks(task);
        }
        break;
    default:
        break;
    }
    DrawDoorContainer(task);
}

void CargoContainerExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    RegisterCollision(task->work);
    DrawContainer(task);
}

void CargoContainerLineExec(Task* task) {
    DrawContainer(task);
    LineStep(task, true);
    // Once the lift has started the containers enter no more collision, but their land still moves
    // and carries.
    if (CobbrithState.cargoLiftStarted == 0) RegisterCollision(task->work);
}

void CargoLidExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kLidIdle) {
        // A request is taken and cleared only in the idle mode. One that is set during the busy
        // time waits in the byte and starts another busy spell afterwards.
        if (w->id != 0) {
            w->id = 0;
            w->mode = kLidBusy;
        }
        LidAdvance(w, 1.0f);
    } else {
        LidAdvance(w, 2.0f);
        // The count has to pass 60, so the double speed lasts for 61 runs.
        if (++w->userWord > kLidBusyFrames) {
            w->userWord = 0;
            w->mode = kLidIdle;
        }
    }
    DrawLid(task);
}

void CargoLidLineExec(Task* task) {
    TaskWork* w = task->work;
    const float s = CobbrithState.cargoLineSpeed;
    // The lid plays at normal speed while the line stands, at double speed while it goes forward,
    // and holds its frame while it goes back.
    if (s == 0.0f) {
        SetRiderFloat(task, kMoveZ, 0.0f);
        LidAdvance(w, 1.0f);
    } else {
        w->position.z += s;
        if (OBJECT* land = Land(w)) land->pos.z = w->position.z;
        SetRiderFloat(task, kMoveZ, s);
        if (s > 0.0f) LidAdvance(w, 2.0f);
    }
    DrawLid(task);
}

void CargoPlatformExec(Task* task) {
    if (CheckRangeOutDist(task, kPlatformRangeSq) != 0) return;
    TaskWork* w = task->work;
    // Tested on each run, so the land goes off again when the player is more than 100 units away.
    SetLandActive(w, IsPlayerInSphere(&w->position, kPieceNear) != 0);
    RegisterCollision(w);
    DrawPlatform(task);
}

void CargoPlatformLineExec(Task* task) {
    DrawPlatform(task);
    LineStep(task, true);
    // Entered after LineStep, so the collision stands at the new z; unlike the containers', it
    // stays on after the lift has started.
    RegisterCollision(task->work);
}
