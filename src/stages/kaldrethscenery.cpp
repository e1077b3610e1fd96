/*
 * Sets up and runs stage dressing: fences, boxes, trees, scaffolds, grass, animated figures and a
 * pair of looping counters that can play a sound. Most props start in an Init routine that fills
 * the work fields and then replaces the task's exec, so it runs once; fences and boxes pass to the
 * shared scaled scenery, while trees, scaffolds and figures go on with step routines here. Those
 * steps check the range first, then update, then draw. The user0, user1 and scale fields mean
 * different things from prop to prop, so a helper fits only the props that fill them its way.
 */
#include "stages/kaldrethscenery.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/objphysics.h"
#include "collision/scenery.h"
#include "content/bridgeart.h"
#include "content/kaldreth.h"
#include "content/kaldrethsceneryart.h"
#include "enemies/hangingbridge.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/kaldrethobjects.h"
#include "stages/levelstate.h"
#include "stages/yorrelprops.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr uint32_t kHitKind = 4;
constexpr uint8_t kPush = 0x77;

constexpr CollisionShape Box(VECTOR at, float a, float b, float c) {
    return CollisionShape{0, ShapeBox, kPush, 0, 0, at, a, b, c, 0.0f, {0, 0, 0}};
}
constexpr CollisionShape Cylinder(VECTOR at, float a, float b) {
    return CollisionShape{0, ShapeCylinder, kPush, 0, 0, at, a, b, 0.0f, 0.0f, {0, 0, 0}};
}

constexpr CollisionShape kSakuShape = Box({10.0f, 0.0f, 0.0f}, 50.0f, 10.0f, 5.0f);
constexpr CollisionShape kSaku2Shapes[] = {Cylinder({-10.0f, 7.0f, 0.0f}, 2.0f, 8.0f),
                                           Box({0.0f, 8.0f, 0.0f}, 10.0f, 3.0f, 2.0f),
                                           Cylinder({10.0f, 7.0f, 0.0f}, 2.0f, 9.0f)};
constexpr CollisionShape kRouyaShape = Box({0.0f, 0.0f, 0.0f}, 30.0f, 30.0f, 5.0f);
constexpr CollisionShape kTBoxShape = Box({0.0f, 0.0f, 0.0f}, 5.0f, 5.0f, 5.0f);
constexpr CollisionShape kTSakuShape = Box({0.0f, 0.0f, 0.0f}, 48.0f, 13.0f, 5.0f);
constexpr CollisionShape kTree1Shape{0,    ShapeCapsule, kPush, 0,    0,        {-0.18f, 4.375f, -0.03f},
                                     1.4f, 17.5f,        5.0f,  0.0f, {0, 0, 0}};
constexpr CollisionShape kTree2Shape{0,    ShapeCapsule,  kPush, 0, 0, {11.0f, 2.0f, 0.0f}, 1.0f, 10.0f, 0.0f,
                                     0.0f, {0, 0, 0x471C}};
constexpr float kTreeHalfRadius = 0.5f;
constexpr float kTree1DrawRadius = 100.0f, kTree2DrawRadius = 200.0f;

constexpr float kScaffoldUnit = 36.0f;
constexpr float kScaffoldNearMargin = 16.0f;
constexpr float kScaffoldDrawUnit = 46.0f;

constexpr float kGrassStillStep = 0.1f, kGrassWalkStep = 0.5f, kGrassRunStep = 1.0f;
constexpr float kGrassWalkReach = 15.0f, kGrassRunReach = 30.0f, kGrassHeightReach = 10.0f;
constexpr float kGrassLastFrame = 14.0f;
constexpr float kGrassDrawRadius = 5.0f;
constexpr float kGrassNearSq = 400.0f;

constexpr float kFigureFrameRate = 0.1f;
constexpr float kFigureLastFrame = 29.0f;
constexpr int32_t kFigurePhaseStep = 1392;
constexpr float kFigurePulse = 0.1f;
constexpr int32_t kFigureSortFlags = 4;

constexpr float kBlowStep = 0.5f, kBlowWrap = 159.0f, kBlowSecondStart = -79.5f, kBlowSoundAt = 1.0f;

// A scaled piece: its shapes scaled by 1 + the placement's scale, then the scaled scenery takes over.
void InitScaled(Task* task, const CollisionShape* shapes, int32_t count, OBJECT* model) {
    // The model and the texture list are stored before the hand-over, since the shared scenery
    // routine is given nothing but the task.
    TaskWork* w = task->work;
    w->user0.p = model;
    w->user1.p = GetKaldrethArt().objectTexList;
    // Without shapes the piece is only for show and takes the hand-over that involves no
    // collision.
    if (shapes == nullptr) {
        InitScaledSceneryObject(task);
        return;
    }
    // A piece whose collision cannot be made is deleted, so no fence is left standing that a
    // player could walk through.
    if (CreateCollision(task, shapes, count, kHitKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    ScaleCollisionShapes(w);
    // The radius is computed from the shapes, so this must follow the scaling; in the other order
    // it would describe the unscaled piece.
    CalcCollisionRadius(w);
    InitScaledSceneryObjectHit(task);
}

// A tree: the scale fields become 1 + the placement's; when one of them is not 1 the shape is scaled
// here, its height by `heightAxis` and its radius by the other two and a half.
void InitTree(Task* task, const CollisionShape* shape, bool heightOnX, TaskFunc exec, TaskFunc display) {
    TaskWork* w = task->work;
    // Changes the scale in place, so this may run only once per tree: a placement of 0.5 becomes
    // 1.5, and a second run would make it 2.5. Replacing exec at the end prevents that.
    w->scale = {w->scale.x + 1.0f, w->scale.y + 1.0f, w->scale.z + 1.0f};
    if (CreateCollision(task, shape, 1, kHitKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    const VECTOR& k = w->scale;
    CollisionShape* s = w->collision->shapes;
    if (k.x != 1.0f || k.y != 1.0f || k.z != 1.0f) {
        s->offset = {s->offset.x * k.x, s->offset.y * k.y, s->offset.z * k.z};
        if (heightOnX) {
            s->b *= k.x;
            s->a *= k.y * k.z * kTreeHalfRadius;
        } else {
            s->b *= k.y;
            s->a *= k.x * k.z * kTreeHalfRadius;
        }
    }
    // Needed even for an unscaled tree, and only after the shape has its final size.
    CalcCollisionRadius(w);
    task->exec = exec;
    task->display = display;
}

void TreeStep(Task* task, TaskFunc display) {
    if (CheckRangeOut(task) != 0) return;
    RegisterCollision(task->work);
    display(task);
}

// With `allAngles` false the tree is turned by yaw only and stays upright whatever tilt its
// placement has; tree 1 is drawn that way, tree 2 with all three angles.
void DrawTree(const Task* task, const OBJECT* tree, float radius, bool allAngles) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || IsSphereVisible(&w->position, radius) == 0) return;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (allAngles && w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (allAngles && w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    DrawObjectClip(tree, std::max({w->scale.x, w->scale.y, w->scale.z}));
    hxPopMatrix1();
}

// One size for the whole scaffold, led by its largest axis: scales of (0.5, 0, 2) give 3. The land
// class, the near range and the visibility test all build on it.
float ScaffoldSize(const TaskWork* w) {
    return 1.0f + std::max({w->scale.x, w->scale.y, w->scale.z});
}

// Checks each player slot and skips empty ones. It compares squares to save a square root, and a
// player at exactly the reach does not count.
bool PlayerWithin(const TaskWork* w, float reach) {
    for (const TaskWork* p : PlayerTaskWorks) {
        if (p == nullptr) continue;
        const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                    dz = p->position.z - w->position.z;
        if (dx * dx + dy * dy + dz * dz < reach * reach) return true;
    }
    return false;
}

void InitTuri(Task* task, int32_t set) {
    // The cast is there only because user1.p is a non-const pointer; the descriptor is constant
    // data and must not be written through it. It is stored before the call, which receives only
    // the task.
    task->work->user1.p = const_cast<BridgeDesc*>(GetKaldrethBridgeDesc(set));
    InitSegmentedLandObject(task);
}

// A figure's first frame: scale fields of 0 become 1, then its exec and display.
void InitFigure(Task* task, TaskFunc exec) {
    TaskWork* w = task->work;
    // For figures the scale is the whole factor, not an addition to 1 as for trees and scaffolds,
    // so an unset 0 would flatten the figure.
    if (w->scale.x == 0.0f) w->scale.x = 1.0f;
    if (w->scale.y == 0.0f) w->scale.y = 1.0f;
    if (w->scale.z == 0.0f) w->scale.z = 1.0f;
    w->user0.p = GetKaldrethSceneryArt().figure;
    w->user1.f = 0.0f;
    w->userWord = 0;
    task->exec = exec;
    task->display = DrawFigure;
}

// A figure's frame; with `pulse` the scale axis it pulses (null: none).
void FigureStep(Task* task, float* pulse) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // The placement's z angle serves as the animation speed: 10 advances one motion frame per game
    // frame and 0 holds the pose. At 10 the frame goes from 0 to 29 and then back to 0, a loop of
    // 30 frames.
    w->user1.f += float(w->angle.z) * kFigureFrameRate;
    if (w->user1.f > kFigureLastFrame) w->user1.f = 0.0f;
    if (pulse != nullptr) {
        // The phase is added as an unsigned 16-bit value so that it wraps round: the 47th step
        // reaches 65424 and the 48th goes on from 1280. The pulsed axis swings between 0.9 and
        // 1.1, and this overwrites the scale that the placement gave it.
        w->userWord = static_cast<int16_t>(static_cast<uint16_t>(w->userWord) + kFigurePhaseStep);
        *pulse = hxSin(static_cast<uint16_t>(w->userWord)) * kFigurePulse + 1.0f;
    }
    DrawFigure(task);
}

// Two counters run half a cycle apart. The first goes from 0 to 159 in 318 frames; the second
// starts at -79.5, reaches 0 after 159 frames and from then on wraps in the same way, so the
// distance between them holds.
void StepBlow(Task* task, bool sound) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // Set-up falls through to the step below, so the first counter already stands at 0.5 after the
    // first frame.
    if (w->mode == kTaskSetUp) {
        w->user0.f = 0.0f;
        w->user1.f = kBlowSecondStart;
        w->mode = kTaskRunning;
    }
    w->user0.f += kBlowStep;
    if (w->user0.f >= kBlowWrap) w->user0.f = 0.0f;
    w->user1.f += kBlowStep;
    if (w->user1.f >= kBlowWrap) w->user1.f = 0.0f;
    // Equality works because steps of 0.5 are exact. The sound plays on the second frame and then
    // every 318 frames.
    if (sound && w->user0.f == kBlowSoundAt) PlaySE(kBlowSound, nullptr, 0, 0);
}

} // namespace

void InitSaku(Task* task) {
    InitScaled(task, &kSakuShape, 1, GetKaldrethSceneryArt().fence);
}

void InitSaku2(Task* task) {
    TaskWorkSetFlagsA000(task);
    InitScaled(task, kSaku2Shapes, 3, GetKaldrethSceneryArt().postFence);
}

void InitRouya(Task* task) {
    InitScaled(task, &kRouyaShape, 1, GetKaldrethSceneryArt().cage);
}

void InitSoto(Task* task) {
    // Uses the same model as InitSaku but passes no shapes, so this fence has no collision.
    InitScaled(task, nullptr, 0, GetKaldrethSceneryArt().fence);
}

void InitTBox(Task* task) {
    InitScaled(task, &kTBoxShape, 1, GetKaldrethSceneryArt().box);
}

void InitTSaku(Task* task) {
    InitScaled(task, &kTSakuShape, 1, GetKaldrethSceneryArt().longFence);
}

void BlowExec(Task* task) {
    StepBlow(task, true);
}

void Blow2Exec(Task* task) {
    StepBlow(task, false);
}

void InitTree1(Task* task) {
    InitTree(task, &kTree1Shape, false, Tree1Exec, DrawTree1);
}

void InitTree2(Task* task) {
    // The long axis of this tree's shape lies along x, so its length follows the x scale, where
    // tree 1 follows y.
    InitTree(task, &kTree2Shape, true, Tree2Exec, DrawTree2);
}

void Tree1Exec(Task* task) {
    TreeStep(task, DrawTree1);
}

void Tree2Exec(Task* task) {
    TreeStep(task, DrawTree2);
}

void DrawTree1(Task* task) {
    DrawTree(task, GetKaldrethSceneryArt().tree1, kTree1DrawRadius, false);
}

void DrawTree2(Task* task) {
    DrawTree(task, GetKaldrethSceneryArt().tree2, kTree2DrawRadius, true);
}

// The bounds are inclusive and the lowest bit is set in every class. ScaffoldExec passes size
// times 36: size 1 gives 36 and the second class, size 3 gives 108 and the third, size 6 gives 216
// and the last.
uint32_t ScaffoldLandFlags(float d) {
    if (d <= 30.0f) return 0x60000001u;
    if (d <= 100.0f) return 0x40000001u;
    if (d <= 200.0f) return 0x20000001u;
    return 0x1u;
}

void ScaffoldExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // Replaced before anything can fail, so set-up is not tried again on each frame when memory or
    // land records run out.
    task->exec = ScaffoldNearExec;
    task->display = DrawScaffold;
    task->destructor = FreeLandAndModelCopy;
    // Both the land and the drawing use yaw only; clearing the tilt keeps the work's angles in
    // line with them.
    w->angle.x = 0;
    w->angle.z = 0;
    const float m = ScaffoldSize(w);
    // Each scaffold needs a model of its own because its radius is changed below; writing to the
    // shared art would alter every other scaffold. The copy is shallow, so pointers inside it
    // still lead to the shared data.
    auto* copy = static_cast<MODEL*>(GameCalloc(1, sizeof(MODEL)));
    OBJECT* node = copy != nullptr ? AllocDynamicLand() : nullptr;
    if (node == nullptr) {
        GameFree(copy);
        return; // no room: the scaffold is drawn but cannot be stood on
    }
    std::memcpy(copy, GetKaldrethSceneryArt().scaffoldLand, sizeof(MODEL));
    copy->radius *= m;
    node->model = copy;
    node->child = nullptr;
    node->pos = w->position;
    node->ang = {0, w->angle.y, 0};
    node->scl = {1.0f + w->scale.x, 1.0f + w->scale.y, 1.0f + w->scale.z};
    w->user0.p = node;
    // The copy is kept next to the node so that it can be released together with the land.
    w->user1.p = copy;
    AddDynamicLand(ScaffoldLandFlags(m * kScaffoldUnit), task, node);
}

void ScaffoldNearExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // At size 1 a player within 36 + 16 = 52 units turns the land on; at size 3 the reach is 124.
    if (PlayerWithin(w, ScaffoldSize(w) * kScaffoldUnit + kScaffoldNearMargin))
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    DrawScaffold(task);
}

void DrawScaffold(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || IsSphereVisible(&w->position, ScaffoldSize(w) * kScaffoldDrawUnit) == 0) return;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    const float sx = 1.0f + w->scale.x, sy = 1.0f + w->scale.y, sz = 1.0f + w->scale.z;
    hxScale(nullptr, sx, sy, sz);
    DrawObjectClip(GetKaldrethSceneryArt().scaffold, std::max({sx, sy, sz}));
    hxPopMatrix1();
}

void InitTuri1(Task* task) {
    InitTuri(task, 1);
}

void InitTuri2(Task* task) {
    InitTuri(task, 2);
}

void InitTuri3(Task* task) {
    InitTuri(task, 3);
}

void InitTuri4(Task* task) {
    InitTuri(task, 4);
}

void KaldrethGrassExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    // In other acts the grass stays where it is, but this routine neither sets it up nor draws it.
    if (GetGameState().act != kKaldrethGrassAct) return;
    TaskWork* w = task->work;
    // A mode beyond the known ones is treated as not set up, so the animation starts again from
    // frame 0.
    if (w->mode > KaldrethGrassRustling) w->mode = KaldrethGrassSetUp;
    if (w->mode == KaldrethGrassSetUp) {
        w->user1.f = 0.0f;
        task->display = DrawKaldrethGrass;
        task->destructor = nullptr;
        w->mode = KaldrethGrassRustling;
        return;
    }
    // Rustling comes before drawing, so the new motion frame shows in the same game frame.
    GrassRustle(task);
    DrawKaldrethGrass(task);
}

void GrassRustle(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    const float h = std::hypot(p->position.x - w->position.x, p->position.z - w->position.z);
    const float v = std::fabs(p->position.y - w->position.y);
    const PlayerWork* pw = GetPlayerWork(0);
    // scale.x serves as a memory of the player's last speed on the ground. In the air it is left
    // alone, so a jump over the grass counts with the speed of the take-off.
    if (pw != nullptr && (p->flags & kTaskWorkGroundMask) != 0) w->scale.x = std::fabs(pw->localSpeed.x);
    const float u = w->scale.x;
    const float run = pw != nullptr ? pw->params.runSpeed : PhysicsParamsTable[0].runSpeed;
    float step = 0.0f;
    // A player who stands still lets the grass sway slowly at any distance. A moving one drives it
    // only within reach, and otherwise it freezes: at 20 units a walking player has no effect,
    // while a running one advances it by a whole frame.
    if (u == 0.0f)
        step = kGrassStillStep;
    else if (u < run && h <= kGrassWalkReach && v <= kGrassHeightReach)
        step = kGrassWalkStep;
    else if (u >= run && h <= kGrassRunReach && v <= kGrassHeightReach)
        step = kGrassRunStep;
    if (step == 0.0f) return;
    // The clamp puts the last frame at exactly 14, which is what makes the equality test for the
    // restart work. At a step of 1 the loop takes 15 updates.
    w->user1.f = w->user1.f == kGrassLastFrame ? 0.0f : std::min(w->user1.f + step, kGrassLastFrame);
}

void DrawKaldrethGrass(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || IsSphereVisible(&w->position, kGrassDrawRadius) == 0) return;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    const TaskWork* cam = CameraTaskWork;
    const float dx = cam != nullptr ? cam->position.x - w->position.x : 0.0f,
                dz = cam != nullptr ? cam->position.z - w->position.z : 0.0f;
    // Within 20 units of the camera, measured without height, the animated model is drawn; farther
    // away, or with no camera, the still one takes its place and the rustling does not show.
    if (cam != nullptr && dx * dx + dz * dz < kGrassNearSq)
        DrawActionEx(GetKaldrethSceneryArt().grass, w->user1.f, 0);
    else
        DrawModelClip(GetKaldrethSceneryArt().stillGrass, 1.0f);
    hxPopMatrix1();
}

void InitFigureB(Task* task) {
    InitFigure(task, FigureBExec);
}

void InitFigureR(Task* task) {
    InitFigure(task, FigureRExec);
}

void InitFigureG(Task* task) {
    InitFigure(task, FigureGExec);
}

void FigureBExec(Task* task) {
    // This figure pulses in width, the R one in height and the G one not at all; apart from that
    // the three share their step and their drawing.
    FigureStep(task, &task->work->scale.x);
}

void FigureRExec(Task* task) {
    FigureStep(task, &task->work->scale.y);
}

void FigureGExec(Task* task) {
    FigureStep(task, nullptr);
}

void DrawFigure(Task* task) {
    const TaskWork* w = task->work;
    // There is no visibility test here, so a figure is submitted even when it is off screen.
    if (DrawsSkipped()) return;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The z angle is left out on purpose of the rotation, since FigureStep reads it as the
    // animation speed.
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    // The largest scale is passed as a whole number, so 2.5 goes in as 2.
    DrawActionPolySortedEx(GetKaldrethSceneryArt().figure, w->user1.f, kFigureSortFlags,
                           static_cast<int32_t>(std::max({w->scale.x, w->scale.y, w->scale.z})));
    hxPopMatrix1();
}
