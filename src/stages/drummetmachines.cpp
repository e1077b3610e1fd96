/*
 * Runs a stage's machinery and solid props, one exec for each kind of task. An exec sets its
 * object up once, when its mode asks for it, then updates and draws it and, for the props with a
 * collision shape, registers that shape again on each pass that gets past the range test. The lift
 * is a small state machine that takes control from the player during its descent and publishes its
 * movement through work3. The ladder builds a climbing path on the heap and gives a child task a
 * pointer into it.
 */
#include "stages/drummetmachines.h"

#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/drummet.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/pathsample.h"
#include "objects/pathtags.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/drummet.h"
#include "stages/vorraspparts.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>

namespace {

constexpr uint32_t kBoxKind = 4;
constexpr float kRangeSq = 250000.0f;
constexpr int32_t kFanSound = 1005, kLiftSound = 294;
constexpr float kMinScale = 0.01f;
constexpr float kShutterHeight = 110.66f, kShutterWidth = 61.0f, kShutterRadius = 100.0f;
constexpr int32_t kColumnTurn = 0x100;
constexpr float kColumnFrom = 4.0f;
constexpr float kLiftStep = 1.0f;
constexpr uint32_t kLiftLandFlags = 0x8000000u;
constexpr float kLadderRadius = 180.0f, kLadderDepth = -21.4f;
constexpr int32_t kLadderTagFlags = kTaskFlagTaskWork;
constexpr int32_t kHalfTurn = 0x8000;

CollisionShape Shape(uint8_t form, VECTOR at, float a, float b, float c, uint8_t push, uint8_t damage,
                     uint32_t flags) {
    return CollisionShape{0, form, push, damage, flags, at, a, b, c, 0.0f, {0, 0, 0}};
}

void Draw(const OBJECT* object, const VECTOR& at, int32_t angleY, const VECTOR& scale, float clip) {
    if (DrawsSkipped() || object == nullptr || object->model == nullptr) return;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &at);
    if (angleY != 0) hxRotateY(nullptr, angleY);
    hxScale(nullptr, scale.x, scale.y, scale.z);
    DrawModelClip(object->model, clip);
    hxPopMatrix1();
}

// Words 4 to 6 hold this pass's movement in x, y and z, of which only y is used. A task without
// work3 is left alone. The value must match the step the lift takes in the same pass, or rider and
// floor would part.
void SetCarry(Task* task, float dy) {
    if (task->work3 == nullptr) return;
    for (TaskWork3Block& b : task->work3->block) {
        b.words[0].p = nullptr;
        b.words[1].i = b.words[2].i = b.words[3].i = 0;
        b.words[4].f = 0.0f;
        b.words[5].f = dy;
        b.words[6].f = 0.0f;
    }
}

// The fan: its turn speed in value.
void DrummetFanDisplay(Task* task) {
    TaskWork* w = task->work;
    const float clip = std::max({w->scale.x, w->scale.y, w->scale.z});
    Draw(GetDrummetArt().fan, w->position, w->angle.y, w->scale, clip);
}

void DrummetShutterDisplay(Task* task) {
    TaskWork* w = task->work;
    // The placement's scale.y and scale.x are a wanted height and width in units, so they are
    // divided by the model's size: a height of 221.32 gives a factor of 2. The width goes to the
    // model's z axis, and the thickness along x stays as modelled.
    const VECTOR scale{1.0f, w->scale.y / kShutterHeight, w->scale.x / kShutterWidth};
    Draw(GetDrummetArt().shutter, w->position, w->angle.y, scale, std::max({scale.x, scale.y, scale.z}));
}

// The drum in the default material colour; the stage's tint goes back on after it.
void DrumDisplay(Task* task) {
    if (DrawsSkipped()) return;
    ResetMaterialColor();
    Draw(GetDrummetArt().drum, task->work->position, 0, {1.0f, 1.0f, 1.0f}, 1.0f);
    ApplyGlobalMaterialColor();
}

// The pipe column: base y in user0, base z in user1, the glow's frame in userByte.
void ColumnDisplay(Task* task) {
    TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const DrummetArt& art = GetDrummetArt();
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    // scale.y is the pipe's length: the top sits at that height and the shaft is stretched by it.
    // The inner push and pop pairs keep one part's turn or stretch from reaching the next, so the
    // glow gets the column's placement alone.
    hxPushCurrentMatrix();
    hxRotateY(nullptr, w->angle.x);
    DrawModel(art.columnBase->model);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, w->scale.y, 0.0f);
    hxRotateY(nullptr, w->angle.z);
    DrawModelClip(art.columnTop->model, 1.0f);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, kColumnFrom, 0.0f);
    hxScale(nullptr, 1.0f, w->scale.y, 1.0f);
    DrawModel(art.column->model);
    hxPopMatrix1();
    // The glow: texture (frame mod 6) of the animated list on each of its faces.
    MODEL* glow = art.columnGlow->model;
    // The counter moves on with each draw. Without an animated list the glow keeps its own texture
    // numbers and the object list.
    const uint32_t frame = w->userByte++ % kDrummetAnimCount;
    if (DrummetAnimTexList.textures != nullptr) {
        SetTexList(&DrummetAnimTexList);
        for (uint16_t m = 0; m < glow->materialCount; ++m)
            glow->materials[m].texture = (glow->materials[m].texture & 0xFFFF0000u) | frame;
    }
    DrawModel(glow);
    hxPopMatrix1();
}

void LiftDisplay(Task* task) {
    Draw(GetDrummetArt().shaftLift, task->work->position, task->work->angle.y, {1.0f, 1.0f, 1.0f}, 1.0f);
}

// The ladder: its record (path and points) in user0.
struct Ladder {
    // The child tag points at this path, and the path at the separate points array, so both blocks
    // must stay alive as long as the tag uses them.
    PathRecord path;
    PathPoint* points;
};

void LadderFree(Task* task) {
    auto* l = static_cast<Ladder*>(task->work->user0.p);
    if (l == nullptr) return;
    GameFree(l->points);
    GameFree(l);
    task->work->user0.p = nullptr;
}

void LadderDisplay(Task* task) {
    TaskWork* w = task->work;
    const OBJECT* ladder = GetDrummetArt().ladder;
    if (DrawsSkipped() || ladder == nullptr) return;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    // The model is drawn half a turn on from its placed angle. A placed 0x8000 makes that a full
    // turn, so the rotation is left out.
    if (static_cast<int16_t>(w->angle.y) != -kHalfTurn) hxRotateY(nullptr, w->angle.y + kHalfTurn);
    DrawModelClip(ladder->model, 1.0f);
    hxPopMatrix1();
}

// A local point of the ladder turned by its x and then its y angle and moved to its place.
VECTOR LadderPoint(const TaskWork* w, float y, float z) {
    // The local x is 0, so only y and z take part. With no tilt and a y angle of 0x4000, a depth
    // of -21.4 becomes -21.4 along world x. The half turn LadderDisplay adds is not applied here.
    const float cx = hxCos(w->angle.x), sx = hxSin(w->angle.x);
    const float y1 = y * cx - z * sx, z1 = y * sx + z * cx;
    const float cy = hxCos(w->angle.y), sy = hxSin(w->angle.y);
    return {w->position.x + z1 * sy, w->position.y + y1, w->position.z + z1 * cy};
}

void BuildLadder(Task* task) {
    TaskWork* w = task->work;
    const int32_t n = DrummetLadderRungsLeftOut(w->scale.y);
    const int32_t count = kLadderRungs + 1 - n;
    auto* l = static_cast<Ladder*>(GameMalloc(sizeof(Ladder)));
    auto* points =
        l != nullptr ? static_cast<PathPoint*>(GameMalloc(sizeof(PathPoint) * size_t(count))) : nullptr;
    // If either allocation fails the ladder gets no path and no tag, but its exec still draws it
    // and registers its box.
    if (points == nullptr) {
        GameFree(l);
        return;
    }
    // Leaving out n rungs raises the lower end and keeps the top: heights run from n + 3 to
    // kLadderRungs + 3 steps. With n = 2 the first point is at 5 steps and the path is
    // kLadderRungs - 2 steps long, one less than its number of points.
    for (int32_t i = 0; i < count; ++i)
        points[i] =
            PathPoint{static_cast<int16_t>(w->angle.x), static_cast<int16_t>(w->angle.z), kLadderRungStep,
                      LadderPoint(w, float(n + 3 + i) * kLadderRungStep, kLadderDepth)};
    l->points = points;
    l->path = PathRecord{PathOpen,
                         0,
                         static_cast<uint16_t>(count),
                         float(kLadderRungs - n) * kLadderRungStep,
                         points,
                         PathTagCatchPlayerMove};
    w->user0.p = l;
    // Installed before the tag is made, so the path is freed even when no tag can be created.
    task->destructor = LadderFree;
    Task* tag = CreateChildTask(kLadderTagFlags, PathTagCatchPlayerMove, task);
    if (tag == nullptr) return;
    const GameStateWords& gs = GetGameState();
    tag->work->user0.p = &l->path;
    // The level goes in bits 8 to 15 and the act in the low byte: level 10, act 1 gives 0x0A01.
    tag->work->value = static_cast<uint32_t>((gs.level & 0xFF) << 8 | (gs.act & 0xFF));
    tag->work->angle = w->angle;
}

} // namespace

void DrummetFanExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        // The placed x angle is really the turn per pass, with 0 meaning the default. A negative
        // speed survives the unsigned store because it is cast back to signed: -256 added to an
        // angle of 0 gives 0xFF00 after the mask.
        w->value = static_cast<uint32_t>(w->angle.x != 0 ? w->angle.x : kFanDefaultTurn);
        w->angle.x = 0;
        for (float* s : {&w->scale.x, &w->scale.y, &w->scale.z})
            if (*s < kMinScale) *s = 1.0f;
        task->display = DrummetFanDisplay;
        w->mode = kTaskRunning;
    }
    w->angle.y = (w->angle.y + static_cast<int32_t>(w->value)) & 0xFFFF;
    if (CheckRangeOut(task) != 0) return;
    DrummetFanDisplay(task);
    PlaySE3DTimed(kFanSound, task, 1, 0, 2, w->position.x, w->position.y, w->position.z);
}

void DrummetShutterExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->angle.x = w->angle.z = 0;
        // The box is centred at half the height and uses that half as its y size, so it rises from
        // the shutter's base.
        const float h = w->scale.y * 0.5f;
        const CollisionShape box =
            Shape(ShapeBox, {0.0f, h, 0.0f}, 5.0f, h, w->scale.x * 1.2f, 0x27, 0xE0, 0);
        if (CreateCollision(task, &box, 1, kBoxKind) != 0) SetCollisionRadius(w->collision, kShutterRadius);
        task->display = DrummetShutterDisplay;
        w->mode = kTaskRunning;
    }
    DrummetShutterDisplay(task);
    RegisterCollision(w);
}

void DrummetLirraDrumExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        const CollisionShape cylinder =
            Shape(ShapeCylinder, {0.0f, 10.0f, 0.0f}, 5.0f, 10.0f, 0.0f, 0x27, 0x20, ShapeDamageable);
        CreateCollision(task, &cylinder, 1, kBoxKind);
        task->display = DrumDisplay;
        w->mode = kTaskRunning;
    }
    DrumDisplay(task);
    RegisterCollision(w);
}

void DrummetPipeColumnExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        // The bob is worked out from these bases and not from the last position, so it cannot
        // drift.
        w->user0.f = w->position.y;
        w->user1.f = w->position.z;
        const CollisionShape cylinder =
            Shape(ShapeCylinder, {0.0f, 0.0f, 0.0f}, 10.0f, 22.0f, 0.0f, 0x77, 0, 0);
        CreateCollision(task, &cylinder, 1, kBoxKind);
        task->display = ColumnDisplay;
        w->mode = kTaskRunning;
    }
    ColumnDisplay(task);
    // scale.x and scale.z are the reach of the bob in y and z. From angles of 0, 64 passes bring
    // angle.x to 0x4000 and angle.z to 0xC000, so y is scale.x above its base and z is scale.z
    // below its own. The draw came first, so the collision is registered where the next pass will
    // draw.
    w->angle.x = (w->angle.x + kColumnTurn) & 0xFFFF;
    w->angle.z = (w->angle.z - kColumnTurn) & 0xFFFF;
    w->position.y = w->user0.f + hxSin(w->angle.x) * w->scale.x;
    w->position.z = w->user1.f + hxSin(w->angle.z) * w->scale.z;
    RegisterCollision(w);
}

void DrummetShaftLiftExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kShaftLiftSetUp: {
        task->display = LiftDisplay;
        task->destructor = ReleaseWorkDynamicLand;
        const OBJECT* scenery = GetDrummetArt().shaftLift;
        // Without a node the lift still moves and draws, but adds no land. The two flags are
        // cleared because the node must follow the lift through its pos and ang.
        if (OBJECT* node = AllocDynamicLand()) {
            node->flags = scenery->flags & ~(kObjNoTranslate | kObjNoRotate);
            node->model = scenery->model;
            node->scl = {1.0f, 1.0f, 1.0f};
            node->ang = {0, w->angle.y, 0};
            node->pos = w->position;
            w->user0.p = node;
            AddDynamicLand(kLiftLandFlags, task, node);
        }
        w->angle.y = kShaftLiftTurn;
        SetCarry(task, 0.0f);
        w->mode = kShaftLiftWaiting;
        return;
    }
    case kShaftLiftWaiting:
        if (IsPlayerStandingOn(0, task) != 0) {
            w->mode = kShaftLiftDescending;
            // Control and the free camera are taken here and given back in the arrival branch
            // below, so the two places must be changed together.
            DisableControl();
            CameraAllowFree(0);
        }
        break;
    case kShaftLiftDescending:
        // The test comes before the step, so the lift can end less than one unit under the bottom:
        // from half a unit above it moves to half a unit below, and the next pass arrives.
        if (w->position.y > kShaftLiftBottom) {
            w->position.y -= kLiftStep;
            SetCarry(task, -kLiftStep);
            PlaySE3DTimed(kLiftSound, task, 1, 0, 2, w->position.x, w->position.y, w->position.z);
        } else {
            SetCarry(task, 0.0f);
            EnableControl();
            CameraAllowFree(1);
            w->mode = kShaftLiftArrived;
        }
        break;
    default:
        // The arrival pass still ran the code after the switch, which gave the node its final
        // position, so later passes need no update of it.
        SetCarry(task, 0.0f);
        LiftDisplay(task);
        return;
    }
    auto* node = static_cast<OBJECT*>(w->user0.p);
    // Land is active only while the player is within the model's radius of the lift; without a
    // node that radius is 0.
    const float radius = node != nullptr && node->model != nullptr ? node->model->radius : 0.0f;
    if (IsPlayerInSphere(&w->position, radius) == 1)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    if (node != nullptr) {
        node->pos = w->position;
        node->ang = {0, w->angle.y, 0};
    }
    LiftDisplay(task);
}

int32_t DrummetLadderRungsLeftOut(float parameter) {
    // The negated test sends NaN to 0 along with zero and negatives. Fractions are dropped, so 2.9
    // gives 2, and the cap is tested before the cast so that a huge value never reaches it. At the
    // cap BuildLadder still makes two points, one step apart.
    if (!(parameter > 0.0f)) return 0;
    return parameter >= float(kLadderRungs - 1) ? kLadderRungs - 1 : static_cast<int32_t>(parameter);
}

const PathRecord* GetDrummetLadderPath(const Task* task) {
    // The exec is checked because user0 holds other things in other tasks. The ladder keeps
    // ownership, so the pointer is good only until LadderFree runs.
    if (task == nullptr || task->work == nullptr || task->exec != DrummetLadderExec) return nullptr;
    const auto* l = static_cast<const Ladder*>(task->work->user0.p);
    return l != nullptr ? &l->path : nullptr;
}

void DrummetLadderExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        const CollisionShape box = Shape(ShapeBox, {0.0f, 74.0f, 0.0f}, 16.0f, 74.0f, 16.0f, 0x77, 0, 0);
        if (CreateCollision(task, &box, 1, kBoxKind) != 0) SetCollisionRadius(w->collision, kLadderRadius);
        BuildLadder(task);
        task->display = LadderDisplay;
        w->mode = kTaskRunning;
    }
    LadderDisplay(task);
    RegisterCollision(w);
    // The path tag is a child of this task and gets its pass here, after BuildLadder has filled in
    // its work.
    RunChildTasks(task);
}
