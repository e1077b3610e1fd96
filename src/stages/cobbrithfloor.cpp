/*
 * Runs two kinds of walkable surface, a floor that breaks into falling pieces and a bobbing water
 * surface. Each init takes its kind from scale.x, registers a land record through TakeLand,
 * installs its exec and runs it at once. Both execs switch the land on only while the player is
 * near. A hit floor spawns one child task per node of its broken model, and those pieces run only
 * when the floor's exec runs them, until it frees them all together.
 */
#include "stages/cobbrithfloor.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/cobbrithtankart.h"
#include "fields/landdestructors.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/player.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kRangeSq = 1000000.0f;
constexpr uint32_t kLandNodeFlags = 52u;
constexpr uint32_t kFloorLandAttr = 0x20000001u, kSurfaceLandAttr = 0x20000002u;
constexpr uint32_t kFloorKind = 3;
constexpr float kFloorNear = 200.0f, kPieceDrop = 15.0f;
constexpr int32_t kBreakSound = 310;
constexpr uint16_t kPieceFlags = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr float kPieceJump = 2.0f, kPieceSpin = 1500.0f, kPieceFall = 0.1f, kPieceSink = -0.4f;
constexpr int32_t kPieceSinkFrames = 100;
constexpr float kPieceFade = 0.02f;
constexpr float kSortBias = -17952.0f;
constexpr float kBobStep = 0.005f, kBobReach = 1.5f;
constexpr int32_t kWaterTicks = 3;
constexpr float kSurfaceRadii[kSurfaceKinds] = {250.0f, 350.0f, 220.0f, 160.0f};

// Value 1 is not used; the later modes follow on as 3, 4 and 5.
enum : uint8_t { kPieceWaiting = 0, kPieceFalling = 2, kPieceSinking, kPieceFading, kPieceGone };
// The water surface's modes: bobbing up, then down.
enum : uint8_t { kSurfaceBobUp = 0, kSurfaceBobDown = 1 };

// The sizes are half extents, so a centre of 73.25 with a half of 73.25 spans 0 to 146.5.
CollisionShape Box(VECTOR at, VECTOR half, uint8_t push) {
    return CollisionShape{0, ShapeBox, push, 0, 0x400, at, half.x, half.y, half.z, 0.0f, {0, 0, 0}};
}

// A land record of the model at the work's position, kept in user0.
void TakeLand(Task* task, const OBJECT* model, uint32_t attr) {
    TaskWork* w = task->work;
    // Without a model or a free record the object carries on with no land, and user0 keeps its old
    // value.
    OBJECT* land = model != nullptr ? AllocDynamicLand() : nullptr;
    if (land == nullptr) return;
    land->flags = kLandNodeFlags;
    land->model = model->model;
    // Position is copied once and the angles are zero, so the land stays level and does not follow
    // later changes to the work.
    land->pos = w->position;
    land->ang = {0, 0, 0};
    land->scl = {1.0f, 1.0f, 1.0f};
    w->user0.p = land;
    AddDynamicLand(attr, task, land);
    if (task->work3 != nullptr) *task->work3 = TaskWork3{};
}

void SetLandActive(TaskWork* w, bool on) {
    if (on)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

// The crumbling floor: kind in subMode, counter in user1 --------------------------------------------------

// A piece: delay in userWord, alpha in user1.f, floor height in scale.y, sink counter in value; the node in
// the MotionWork's user word, the spins in its first two words.
void PieceExec(Task* task);

void PieceDisplay(Task* task) {
    const TaskWork* w = task->work;
    const auto* node = static_cast<const OBJECT*>(task->motionWork->userWord.p);
    // The node is stored by Break after the task is created, hence the null test.
    if (DrawsSkipped() || node == nullptr || w->mode == kPieceGone) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    SetMaterialARGB(w->user1.f, 0.0f, 0.0f, 0.0f);
    // Draws the node's model alone, not the object: the node's offset is already in the piece's
    // position and would otherwise count twice.
    LateDrawModelClip(node->model, 0, 1.0f);
    // Keeps the piece's fading alpha from reaching later draws.
    ResetMaterialColor();
    hxPopMatrix1();
}

void PieceInit(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // Leaves position, userWord, scale.y and the node pointer alone, because Break fills those in.
    w->user1.f = 0.0f;
    w->mode = kPieceWaiting;
    m->speed = {0.0f, kPieceJump * StageRandomUnit(), 0.0f};
    // Centring on zero lets pieces turn either way, by up to about 750 angle units a frame.
    m->words[0].i = static_cast<int32_t>((StageRandomUnit() - 0.5f) * kPieceSpin);
    m->words[1].i = static_cast<int32_t>((StageRandomUnit() - 0.5f) * kPieceSpin);
    task->exec = PieceExec;
    task->display = PieceDisplay;
    PieceExec(task);
}

void PieceExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    switch (w->mode) {
    case kPieceWaiting:
        // A delay of 6 takes six runs to count down and a seventh to change mode, so the piece
        // first moves on the eighth.
        if (w->userWord > 0)
            --w->userWord;
        else
            w->mode = kPieceFalling;
        PieceDisplay(task);
        break;
    case kPieceFalling: {
        w->angle.y = (w->angle.y + m->words[0].i) & 0xFFFF;
        w->angle.x = (w->angle.x + m->words[1].i) & 0xFFFF;
        // This frame's move uses the speed from before gravity, so it is saved before the branch
        // below changes it.
        const float vy = m->speed.y;
        // Tests where the piece is about to be, then still makes that move, so it ends at or below
        // the floor height. Starting level with the floor at zero speed, it lands on the 18th
        // falling frame, 15.3 down against a limit of 15.
        if (w->scale.y >= w->position.y + vy) {
            w->mode = kPieceSinking;
            w->value = 0;
            m->speed.y = kPieceSink;
        } else {
            m->speed.y -= kPieceFall;
        }
        PieceDisplay(task);
        w->position.x += m->speed.x;
        w->position.y += vy;
        w->position.z += m->speed.z;
        break;
    }
    case kPieceSinking:
        w->position.y += kPieceSink;
        // A hundred frames at 0.4 each sink the piece 40 units before it starts to fade.
        if (++w->value >= static_cast<uint32_t>(kPieceSinkFrames)) w->mode = kPieceFading;
        PieceDisplay(task);
        break;
    case kPieceFading:
        // Alpha runs from 0 down to -1, which takes about fifty frames.
        w->user1.f -= kPieceFade;
        if (w->user1.f < -1.0f) {
            w->user1.f = -1.0f;
            w->mode = kPieceGone;
            task->display = nullptr;
        }
        PieceDisplay(task);
        break;
    default:
        break;
    }
}

void FloorDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || w->mode != kHiyokoYukaWhole) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    LateDrawObjectClip(GetCobbrithTankArt().floors[w->subMode & 1], 0, 1.0f);
    hxPopMatrix1();
}

void Break(Task* task) {
    TaskWork* w = task->work;
    w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
    const OBJECT* broken = GetCobbrithTankArt().brokenFloors[w->subMode & 1];
    int16_t i = 0;
    // Only the direct children of the broken model become pieces. The index advances even when a
    // task can't be created, so the other pieces keep their own delays.
    for (const OBJECT* n = broken != nullptr ? broken->child : nullptr; n != nullptr; n = n->sibling, ++i)
        if (Task* piece = CreateChildTask(kPieceFlags, PieceInit, task)) {
            // Adding the offsets unrotated is correct only because the init zeroes the floor's
            // angles.
            piece->work->position = {w->position.x + n->pos.x, w->position.y + n->pos.y,
                                     w->position.z + n->pos.z};
            // Staggers the collapse by two frames per piece: the fourth piece waits 6.
            piece->work->userWord = static_cast<int16_t>(2 * i);
            piece->work->scale.y = w->position.y - kPieceDrop;
            piece->motionWork->userWord.p = const_cast<OBJECT*>(n);
        }
    // The player must no longer be carried by a floor that is gone. Leaving the whole mode also
    // stops the collision record from being entered.
    SetLandActive(w, false);
    w->user1.i = 0;
    w->mode = kHiyokoYukaBroken;
    task->display = nullptr;
    PlaySE(kBreakSound, task, 1, 0);
}

void HiyokoYukaExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kHiyokoYukaWhole: {
        const CollisionInfo* partner = w->collision != nullptr ? w->collision->lastPartner : nullptr;
        // The last contact is read before RegisterCollision enters the record again. Damage from a
        // partner of kind 0 does not break the floor.
        if ((w->flags & CollisionWorkDamaged) != 0 && partner != nullptr && partner->kind != 0) {
            Break(task);
            break;
        }
        SetLandActive(w, IsPlayerInSphere(&w->position, kFloorNear) != 0);
        RegisterCollision(w);
        FloorDisplay(task);
        break;
    }
    case kHiyokoYukaBroken:
        // The pieces are freed on the run that reaches the limit, so they get one run fewer than
        // it. Afterwards the task idles until it goes out of range.
        if (++w->user1.i >= kHiyokoYukaPieceLife) {
            FreeChildTasks(task);
            w->mode = kHiyokoYukaDone;
        } else {
            RunChildTasks(task);
        }
        break;
    default:
        break;
    }
}

// The water surface: kind in subMode, frame counter in userByte, texture frame in userWord, test radius
// in scale.x, bob offset in scale.y, bob direction in mode --------------------------------------------------

void SuimenDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SetTexList(GetCobbrithTankArt().waterTexList);
    hxPushCurrentMatrix();
    // The bob moves only the drawing; the land and the distance tests stay at the unmoved
    // position.
    hxTranslate(nullptr, w->position.x, w->position.y + w->scale.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    GetDrawState().sortBias = kSortBias;
    LateDrawObjectClip(GetCobbrithTankArt().surfaces[w->subMode & 3], 0, 1.0f);
    GetDrawState().sortBias = 0.0f;
    hxPopMatrix1();
}

void SuimenExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    SetLandActive(w, IsPlayerInSphere(&w->position, w->scale.x) != 0);
    if (w->mode == kSurfaceBobUp) {
        w->scale.y += kBobStep;
        // Direction turns only after the reach is passed. At 0.005 a run, the first rise to 1.5
        // takes about 300 runs and a full cycle about 1200.
        if (w->scale.y > kBobReach) w->mode = kSurfaceBobDown;
    } else {
        w->scale.y -= kBobStep;
        if (w->scale.y < -kBobReach) w->mode = kSurfaceBobUp;
    }
    if (++w->userByte >= kWaterTicks) {
        w->userByte = 0;
        w->userWord = static_cast<int16_t>((w->userWord + 1) % kTankWaterFrames);
    }
    const OBJECT* surface = GetCobbrithTankArt().surfaces[w->subMode & 3];
    if (surface != nullptr && surface->model != nullptr && surface->model->materialCount != 0) {
        uint32_t& t = surface->model->materials[0].texture;
        // Replaces only the low half, the index into the water texture list: 0x80000002 with frame
        // 5 becomes 0x80000005. The model belongs to the shared art, so the change outlasts this
        // draw.
        t = (t & 0xFFFF0000u) | static_cast<uint32_t>(w->userWord);
    }
    SuimenDisplay(task);
}

} // namespace

int32_t HiyokoYukaKindOf(float parameter) {
    // The sign is dropped and the fraction cut before the low bit is taken: -1.5 gives 1 and 2.9
    // gives 0.
    return static_cast<int32_t>(std::fabs(parameter)) & 1;
}

int32_t SuimenKindOf(float parameter) {
    // The sign is kept here, so -1 gives 3, while 5.2 gives 1.
    return static_cast<int32_t>(parameter) & 3;
}

float SuimenTestRadius(int32_t kind) {
    return kSurfaceRadii[kind & 3];
}

void HiyokoYukaInit(Task* task) {
    TaskWork* w = task->work;
    // The kind is read from scale.x, the placed object's parameter.
    const int32_t kind = HiyokoYukaKindOf(w->scale.x);
    w->subMode = static_cast<uint8_t>(kind);
    w->mode = kHiyokoYukaWhole;
    w->angle = {0, 0, 0};
    TakeLand(task, GetCobbrithTankArt().floors[kind], kFloorLandAttr);
    const CollisionShape kind0[1] = {Box({73.25f, 0.0f, -7.5f}, {73.25f, 5.0f, 85.5f}, 0x70)};
    // The two boxes meet at x = -24: the first covers -24 to 67 and the second -84 to -24, with a
    // shorter span in z.
    const CollisionShape kind1[2] = {Box({21.5f, 0.0f, -2.0f}, {45.5f, 5.0f, 91.0f}, 0x10),
                                     Box({-54.0f, 0.0f, -2.0f}, {30.0f, 5.0f, 50.0f}, 0x70)};
    if (kind == 0)
        CreateCollision(task, kind0, 1, kFloorKind);
    else
        CreateCollision(task, kind1, 2, kFloorKind);
    task->exec = HiyokoYukaExec;
    task->display = FloorDisplay;
    task->destructor = FreeObjectLandAndChildren;
    HiyokoYukaExec(task);
}

void SuimenInit(Task* task) {
    TaskWork* w = task->work;
    const int32_t kind = SuimenKindOf(w->scale.x);
    w->subMode = static_cast<uint8_t>(kind);
    w->mode = kSurfaceBobUp;
    w->userByte = 0;
    w->userWord = 0;
    // Overwrites the parameter that gave the kind, so the kind must be read first. The zero in y
    // starts the bob at its middle.
    w->scale = {SuimenTestRadius(kind), 0.0f, 0.0f};
    const ANGLE3 drawn = w->angle;
    TakeLand(task, GetCobbrithTankArt().surfaces[kind], kSurfaceLandAttr);
    // The drawing keeps its X and Z tilt although the land is level; Y is dropped and the display
    // never applies it.
    w->angle = {drawn.x, 0, drawn.z};
    task->exec = SuimenExec;
    task->display = SuimenDisplay;
    task->destructor = FreeObjectLand;
    SuimenExec(task);
}
