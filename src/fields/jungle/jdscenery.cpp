/*
 * Runs the jungle's scenery: flag-driven structures, doors, day and night models, a well with its
 * ladder, and a pyramid that rises while rocks bounce down it. The per-frame entry points set
 * themselves up on first run, read event flags or distances, step the state held in TaskWork, and
 * then draw. State steps come before the DrawsSkipped test, so a frame without drawing still moves
 * things on. Four objects also install their draw routine as task->display, so those routines only
 * read state. Land records and heap blocks hang from the task's work and are given back by its
 * destructor.
 */
#include "fields/jungle/jdscenery.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "fenwold/display.h"
#include "fields/jungle/jdcommon.h"
#include "fields/landdestructors.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "objects/pathsample.h"
#include "objects/pathtags.h"
#include "objects/spriteeffects.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"
#include "vy/vy_meshcache.h"

#include <algorithm>
#include <cmath>

namespace {

// The way through the well: down from its top, or up the ladder.
enum WellDirection : uint8_t { kWellDown = 0, kWellUp = 1 };

constexpr int32_t kSceneryTexList = 21;
constexpr uint16_t kSetUp = 0x8000; // TaskWork flag: the first frame has run
constexpr uint32_t kShapeOff = 0x10;

// True once per task. The mark shares TaskWork flags with the land-active bit, so code changing
// that word must keep the other bits; losing this one would run the setup and its allocations
// again.
bool FirstFrame(Task* task) {
    if ((task->work->flags & kSetUp) != 0) return false;
    task->work->flags |= kSetUp;
    return true;
}

void SetNear(TaskWork* w, bool near) {
    if (near)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

// Frames count from 0, so a 61-frame motion ends at 60. A missing action or motion gives 0, which
// makes the callers' std::min hold the frame at 0.
float LastFrame(const ACTION* a) {
    return a != nullptr && a->motion != nullptr ? static_cast<float>(a->motion->frameCount) - 1.0f : 0.0f;
}

// Leaves the matrix pushed: each call needs its own hxPopMatrix1 once the drawing is done, on
// every path.
void PushAt(const VECTOR& p, int32_t angleY) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, p.x, p.y, p.z);
    if (angleY != 0) hxRotateY(nullptr, angleY);
}

// Act 0's structure ---------------------------------------------------------------------------------------

constexpr VECTOR kStructurePos{1487.23f, 172.26f, 802.42f};
constexpr int32_t kStructureAngle = 0x1AE8;
constexpr VECTOR kLiftedPos{1421.98f, 191.8f, 734.89f};
constexpr int32_t kLiftedAngle = 23363, kArmAngle = 6888, kBeamAngle = 6779;
constexpr int32_t kLiftedAction = 18, kBeamAction = 20, kArmAction = 21;
constexpr int32_t kStructureNodes = 67;
constexpr int32_t kFlagExtend = 33, kFlagLift = 34;
constexpr float kStructureStep = 0.3f;
constexpr float kStructureReach = 1000.0f;

// work3 block 0: three frames; userByte extended, id lifted.
void Act0StructureDisplay(Task* task) {
    // Also the display pass's own draw (the pause): the frames may be missing there as in the exec.
    if (DrawsSkipped() || task->work3 == nullptr) return;
    // Word 0 is the frame of the lifted part, word 1 the beam and word 2 the arm. The lifted part
    // has its own fixed place and angle, while the other two share the task's position.
    const TaskWord* f = task->work3->block[0].words;
    const TaskWork* w = task->work;
    JDSetTexList(kSceneryTexList);
    PushAt(kLiftedPos, kLiftedAngle);
    if (ACTION* a = JDAction(kLiftedAction)) DrawAction(a, f[0].f);
    hxPopMatrix1();
    PushAt(w->position, kArmAngle);
    if (ACTION* a = JDAction(kArmAction)) DrawAction(a, f[2].f);
    hxPopMatrix1();
    PushAt(w->position, kBeamAngle);
    if (ACTION* a = JDAction(kBeamAction)) DrawAction(a, f[1].f);
    hxPopMatrix1();
}

// Gives back the buffers that SetupAct0Structure prepared for the arm's object. Both look the
// action up afresh and skip it when it is missing.
void Act0StructureDestroy(Task*) {
    if (ACTION* a = JDAction(kArmAction)) hxReleaseObjectBuffers(a->object);
}

// Builds one box and six spheres. The box starts with kShapeOff set, matching userByte 0, and
// JDAct0Structure clears that bit when the extend flag is found set, which can be in this same
// first frame.
void SetupAct0Structure(Task* task) {
    TaskWork* w = task->work;
    w->position = kStructurePos;
    w->angle = {0, kStructureAngle, 0};
    CollisionShape shapes[7] = {};
    shapes[0] = CollisionShape{0,      ShapeBox, 0x77,    0,    kShapeOff, {-4.16f, 21.38f, 488.38f},
                               35.68f, 7.5f,     489.62f, 0.0f, {0, 0, 0}};
    const OBJECT* base = JDObject(kStructureNodes);
    const OBJECT* node = base != nullptr ? base->child : nullptr;
    // The step to the sibling comes before the read, so the spheres sit on the second to seventh
    // children and the first child gets none. If the chain is shorter, the remaining spheres fall
    // back to the origin.
    for (int32_t i = 1; i < 7; ++i) {
        if (node != nullptr) node = node->sibling;
        const VECTOR at = node != nullptr ? node->pos : VECTOR{0.0f, 0.0f, 0.0f};
        shapes[i] = CollisionShape{0, ShapeSphere, 0x77, 0, 0, at, 20.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}};
    }
    CreateCollision(task, shapes, 7, 4);
    if (w->collision != nullptr) w->collision->radius = kStructureReach;
    if (ACTION* a = JDAction(kArmAction)) hxPrepareObjectBuffers(a->object);
    task->display = Act0StructureDisplay;
    task->destructor = Act0StructureDestroy;
}

// The sliding door ------------------------------------------------------------------------------------------

constexpr VECTOR kDoorPos{441.776f, -319.198f, 896.727f};
// This flag holds the door's state from 0 to 3, not just on or off; its value goes straight into
// JDSlidingDoorStep.
constexpr int32_t kDoorFlag = 35;
constexpr float kDoorOpen = 40.0f;
constexpr int32_t kDoorFrame = 71, kDoorInner = 72, kDoorLeft = 70, kDoorRight = 69;

// Draws the model at its object's own offset plus dx, inside the matrix the caller has pushed. The
// two leaves get opposite shifts, so at an opening of 40 they are 80 further apart than when
// closed.
void DrawNodeAt(int32_t object, float dx) {
    OBJECT* o = JDObject(object);
    if (o == nullptr || o->model == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, o->pos.x + dx, o->pos.y, o->pos.z);
    DrawModel(o->model);
    hxPopMatrix1();
}

void SlidingDoorDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    JDSetTexList(kSceneryTexList);
    PushAt(w->position, 0);
    if (OBJECT* frame = JDObject(kDoorFrame); frame != nullptr && frame->model != nullptr)
        DrawModel(frame->model);
    DrawNodeAt(kDoorInner, 0.0f);
    DrawNodeAt(kDoorLeft, -w->user0.f);
    DrawNodeAt(kDoorRight, w->user0.f);
    hxPopMatrix1();
}

// The toppling structure
// -------------------------------------------------------------------------------------

constexpr JDCharacterFlags kToppledFlags{{150, -1, 213, 273, -1, -1, 402, 460}};
constexpr VECTOR kStandingPos{-357.5f, 277.55f, 867.65f};
constexpr VECTOR kFallenPos{-310.84f, 64.67f, 858.25f};
constexpr VECTOR kToppleAnimPos{-353.76f, 101.42f, 893.69f};
constexpr int32_t kFallenObject = 63, kStandingObject = 64, kToppleAction = 19;
constexpr uint32_t kToppleLandFlags = 0x28000000u;
constexpr int32_t kToppleSound = 593;
constexpr float kToppleStep = 0.5f, kToppleNear = 290.0f;
constexpr float kSmokeChance = 0.01f, kNodeSmokeChance = 0.02f;
constexpr int32_t kToppleNodes = 14;
const SpriteEffectParams kToppleSmoke{4.0f, 0.1f, 0.2f, 0.2f, 0.05f, {}, {}, 1.0f, 1.0f, 1.0f, 1.0f};
enum : uint8_t { kStanding = 0, kToppling = 1, kDown = 2 };

// user0.p the land record, user1.f the frame, mode the state.
void ToppleSetLand(Task* task, uint8_t state) {
    TaskWork* w = task->work;
    // The old record has to leave the land list before it is freed. Clearing user0.p at once means
    // that a failed allocation further down leaves null there, not a freed pointer.
    if (auto* old = static_cast<OBJECT*>(w->user0.p)) {
        RemoveDynamicLand(task, old);
        FreeDynamicLand(old);
        w->user0.p = nullptr;
    }
    OBJECT* model = JDObject(state == kDown ? kFallenObject : kStandingObject);
    OBJECT* land = model != nullptr ? AllocDynamicLand() : nullptr;
    if (land == nullptr) return;
    const VECTOR& at = state == kDown ? kFallenPos : kStandingPos;
    land->model = model->model;
    land->pos = at;
    land->scl = {1.0f, 1.0f, 1.0f};
    AddDynamicLand(kToppleLandFlags, task, land);
    w->user0.p = land;
}

void TopplePuff(const VECTOR& at) {
    SpriteEffectParams p = kToppleSmoke;
    p.position = at;
    CreateSmokeEx(&p);
}

void ToppleDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    JDSetTexList(kSceneryTexList);
    // The falling motion has its own origin, apart from the standing and fallen models, so each
    // state pairs its model with its own position.
    if (w->mode == kToppling) {
        PushAt(kToppleAnimPos, 0);
        if (ACTION* a = JDAction(kToppleAction)) DrawAction(a, w->user1.f);
    } else {
        PushAt(w->mode == kDown ? kFallenPos : kStandingPos, 0);
        if (OBJECT* o = JDObject(w->mode == kDown ? kFallenObject : kStandingObject)) DrawObject(o);
    }
    hxPopMatrix1();
}

// Gives a 1 percent chance of one puff in a box around the structure, then a 2 percent chance for
// each of the 14 moving nodes, or about 0.28 node puffs a frame on average.
void ToppleSmoke(const TaskWork* w) {
    if (Rand01() < kSmokeChance)
        TopplePuff({kToppleAnimPos.x + (Rand01() - 0.5f) * 60.0f,
                    kToppleAnimPos.y + (Rand01() - 0.5f) * 100.0f,
                    kToppleAnimPos.z + (Rand01() - 0.5f) * 60.0f});
    ACTION* a = JDAction(kToppleAction);
    if (a == nullptr) return;
    MATRIX base;
    // Starting from the identity instead of the current drawing matrix makes the node translations
    // come out as world positions, which the smoke needs.
    hxUnitMatrix(&base);
    hxTranslate(&base, kToppleAnimPos.x, kToppleAnimPos.y, kToppleAnimPos.z);
    // Has to run before the loop: GetMotionNodeMatrix takes only a node number and reads what this
    // calculation left. A node without a matrix is passed over.
    CalcMotionMatrices(&base, a, w->user1.f, kToppleNodes - 1, nullptr);
    for (int32_t n = 0; n < kToppleNodes; ++n) {
        if (Rand01() >= kNodeSmokeChance) continue;
        MATRIX m;
        if (GetMotionNodeMatrix(n, &m) == 0) continue;
        VECTOR at;
        hxGetTranslation(&m, &at);
        TopplePuff(at);
    }
}

// The day-night models and the swing door
// --------------------------------------------------------------------

constexpr VECTOR kModelAPos{1432.5f, 240.0f, 780.0f};
constexpr VECTOR kModelBPos{-45.0f, 90.0f, 1180.0f};
constexpr int32_t kModelADay = 84, kModelANight = 85, kModelBDay = 81, kModelBNight = 82;
constexpr float kModelAReach = 1000.0f;
constexpr int32_t kNight = 2;

constexpr VECTOR kSwingPos{1432.5f, 201.0f, 809.5f};
// Angles are 65536 to the turn. With the full swing of 16384 added, the door goes from -6990 to
// 9394, a quarter turn.
constexpr int32_t kSwingBase = -6990;
constexpr float kSwingCamera = 400.0f, kSwingNearSq = 900.0f;
constexpr int32_t kSwingModel = 2;

// The well shaft --------------------------------------------------------------------------------------------

constexpr VECTOR kLadderBase{-60.0f, -400.0f, 1222.0f};
constexpr int32_t kLadderAngle = 0x6800;
constexpr VECTOR kWellTop{-54.0f, 70.0f, 1176.0f};
constexpr float kWellTopRadius = 30.0f, kWellTopHeight = 30.0f;
// This is 60 above the ladder's base and below its top point at -298, so the climb ends before the
// path does.
constexpr float kClimbOutY = -340.0f;
// About 68 from the well's top centre across the ground, outside the trigger radius of 30, so a
// player who has just climbed out is not sent straight down again.
constexpr VECTOR kWellExit{-110.0f, 65.0f, 1138.0f};
// 0x9800 wraps to -26624 as a signed 16-bit angle, the same heading as 213.75 degrees.
constexpr int32_t kWellExitAngle = static_cast<int16_t>(0x9800);
constexpr int32_t kLadderEntryPoint = 10;
constexpr float kFadeStep = 0.02f;
constexpr int16_t kWellWait = 20;
constexpr float kFadeDepth = 22038.0f;
constexpr float kLadderNearSq = 40000.0f;
constexpr int32_t kLadderPoints = 33;
constexpr float kRungStep = 3.0f, kRungStart = 6.0f, kRungDepth = -2.55f, kLadderRaise = 100.0f;
constexpr int32_t kLadderObject = 77;
constexpr int32_t kLadderTaskFlags = kTaskFlagTaskWork;
enum : uint8_t { kWellSetup = 0, kWellWaiting = 1, kWellMoving = 2, kWellFadeIn = 3, kWellFadeOut = 4 };

} // namespace

// Heap record behind the ladder task's user0.p. The path and the points are separate blocks, and
// the path refers to the points, so they have to live and be freed together.
struct JDLadder {
    PathRecord path;
    PathPoint* points;
};

void JDLadderDestroy(Task* task) {
    auto* l = static_cast<JDLadder*>(task->work->user0.p);
    if (l == nullptr) return;
    GameFree(l->points);
    GameFree(l);
    task->work->user0.p = nullptr;
}

// Makes an open, vertical path of evenly spaced points and a child task that lets players catch
// it. Returns null with nothing kept if either allocation fails; otherwise the caller owns the
// record and frees it through JDLadderDestroy. The record is returned even if the child could not
// be made.
JDLadder* JDBuildLadder(Task* task, int32_t count, const VECTOR& base, int32_t angleY, int32_t firstRung) {
    auto* l = static_cast<JDLadder*>(GameMalloc(sizeof(JDLadder)));
    auto* points =
        l != nullptr ? static_cast<PathPoint*>(GameMalloc(sizeof(PathPoint) * size_t(count))) : nullptr;
    if (points == nullptr) {
        GameFree(l);
        return nullptr;
    }
    // Turns the rung depth of -2.55 from the ladder's own z axis into world x and z. At 0x6800,
    // which is 146.25 degrees, the points lie about 1.42 toward -x and 2.12 toward +z from the
    // base.
    const float s = hxSin(angleY), c = hxCos(angleY);
    for (int32_t i = 0; i < count; ++i) {
        // With two rungs skipped, the first point is at 6 + 3 * 2 = 12 above the base. Skipping
        // shortens the path from below; the top point stays at 6 + 3 * 32 = 102.
        const float y = kRungStart + kRungStep * static_cast<float>(firstRung + i);
        points[i] =
            PathPoint{0, 0, kRungStep, {base.x + kRungDepth * s, base.y + y, base.z + kRungDepth * c}};
    }
    l->points = points;
    l->path = PathRecord{PathOpen,
                         0,
                         static_cast<uint16_t>(count),
                         static_cast<float>(count - 1) * kRungStep,
                         points,
                         PathTagCatchPlayerMove};
    Task* tag = CreateChildTask(kLadderTaskFlags, PathTagCatchPlayerMove, task);
    if (tag != nullptr) {
        // The child keeps the address of the path inside the record, so the record must not move
        // or be freed while that task can still run.
        tag->work->user0.p = &l->path;
        // Packs the level's low byte above the act: level 5, act 1 gives 0x0501.
        tag->work->value = static_cast<uint32_t>((GetGameState().level & 0xFF) << 8 | JDAct());
        tag->work->angle.y = angleY;
    }
    return l;
}

namespace {

// Number of low rungs to leave out, by the size of player 1's character. One character is measured
// by full height, the others by centre height. A size of 5.5 gives 6.0 / 3 = 2; without player
// work nothing is skipped.
int32_t LadderSkipped() {
    const PlayerWork* pw = GetPlayerWork(0);
    if (pw == nullptr) return 0;
    const float size = GetPlayerCharacter(0) == kCharacterDunmo ? pw->params.height : pw->params.centreHeight;
    return static_cast<int32_t>((size + 0.5f) / kRungStep);
}

void WellLadderExec(Task* task) {
    TaskWork* w = task->work;
    // Only the horizontal distance counts, with a limit of 200. A camera above the well's top
    // therefore already wakes the ladder, although its base lies 470 lower. Out of range, the
    // catching child does not run either.
    if (CameraTaskWork == nullptr || JDDistanceSqXZ(CameraTaskWork->position, kLadderBase) > kLadderNearSq)
        return;
    // id marks that a build was tried, so a failed allocation is not repeated every frame. The
    // path's length is fixed at this moment, from the character in play when the camera first
    // comes near.
    if (w->user0.p == nullptr && w->id == 0) {
        w->id = 1;
        const int32_t c = LadderSkipped();
        w->user0.p = JDBuildLadder(task, kLadderPoints - c, kLadderBase, kLadderAngle, c);
        task->destructor = JDLadderDestroy;
    }
    RunChildTasks(task);
    if (DrawsSkipped()) return;
    OBJECT* ladder = JDObject(kLadderObject);
    if (ladder == nullptr || ladder->model == nullptr) return;
    JDSetTexList(kSceneryTexList);
    PushAt(kLadderBase, kLadderAngle);
    DrawModelClip(ladder->model, 1.0f);
    // Adds to the matrix already pushed, so the second copy of the model stands 100 above the
    // first, with the same turn.
    hxTranslate(nullptr, 0.0f, kLadderRaise, 0.0f);
    DrawModelClip(ladder->model, 1.0f);
    hxPopMatrix1();
}

// work: mode, subMode the direction (0 down, 1 up), user1.f the fade level, userWord the counter, user0.p
// the ladder child.
Task* LadderOf(const Task* well) {
    return well != nullptr && well->work != nullptr ? static_cast<Task*>(well->work->user0.p) : nullptr;
}

// The children go first, and the pointer to the ladder is then cleared so that LadderOf cannot
// hand out a freed task.
void WellDestroy(Task* task) {
    FreeChildTasks(task);
    task->work->user0.p = nullptr;
}

// user1.f is the brightness: 1 is clear and 0 is black. At 0.5 the alpha is 127, giving the colour
// 0x7F000000. While the player is being moved the level stays 0, so the jump happens behind full
// black.
void WellFade(const TaskWork* w) {
    if (w->mode == kWellWaiting || w->mode == kWellSetup) return;
    const auto alpha = static_cast<uint32_t>(std::clamp(1.0f - w->user1.f, 0.0f, 1.0f) * 255.0f);
    DrawRect2D(0.0f, 0.0f, 640.0f, 480.0f, kFadeDepth, alpha << 24);
}

// Act 1's structure
// --------------------------------------------------------------------------------------------

constexpr VECTOR kAct1Pos{-1507.74f, -411.085f, 2120.7f};
constexpr int32_t kAct1Drawn = 45, kAct1LandA = 22, kAct1LandB = 21;
constexpr uint32_t kAct1FlagsA = 0x20000000u, kAct1FlagsB = 0x20001000u;
constexpr float kAct1Near = 1500.0f;

// Makes a land record from a model and enters it in the land list. The model's own offset is added
// to the task's position as it stands, and the task's yaw goes into the record's angle. Null means
// nothing was registered.
OBJECT* LandAt(Task* task, int32_t object, uint32_t flags) {
    OBJECT* model = JDObject(object);
    OBJECT* land = model != nullptr ? AllocDynamicLand() : nullptr;
    if (land == nullptr) return nullptr;
    const TaskWork* w = task->work;
    land->model = model->model;
    land->pos = {w->position.x + model->pos.x, w->position.y + model->pos.y, w->position.z + model->pos.z};
    land->ang = {0, w->angle.y, 0};
    land->scl = {1.0f, 1.0f, 1.0f};
    AddDynamicLand(flags, task, land);
    return land;
}

// The pyramid
// ---------------------------------------------------------------------------------------------------

constexpr VECTOR kPyramidPos{-515.83f, 50.0f, -1179.22f};
constexpr int32_t kPyramidModel = 5, kPyramidLand = 46, kRockModel = 7;
constexpr int32_t kPyramidTexList = 2;
constexpr uint32_t kPyramidFlagsTorvo = 0x8000001u, kPyramidFlagsOther = 1u;
constexpr int32_t kPyramidGateFlag = 174, kPyramidGateResult = 175;
constexpr JDCharacterFlags kPyramidFlags{{156, -1, -1, -1, -1, -1, -1, -1}};
constexpr float kPyramidActive = 3000.0f, kPyramidNear = 390.0f;
constexpr float kFullRise = 40.0f;
constexpr int32_t kRiseFrames = 1000;
constexpr int32_t kRocks = 150;
constexpr float kSmokeHeight = 40.0f, kSmokeSideA = 130.0f, kSmokeSideB = 135.0f, kSmokeSpread = 140.0f;
constexpr float kSmokeChancePerSide = 0.17f, kSmokeDrift = 3.5f, kRockChance = 0.17f;
constexpr uint16_t kRockLife = 200, kRockSmokeEvery = 15;
constexpr float kRockFloor = -5.0f;
constexpr float kFaceHalfWidth = 170.0f, kFaceHeight = 300.0f;
// These describe a face seen flat: a triangle 170 wide on each side of the middle and sqrt(170^2 +
// 300^2) = 344.819 long, so the edge slope is 344.819 / 170 = 2.0283.
constexpr float kFaceSlope = 2.0283f, kFaceLength = 344.819f;
constexpr float kBounceNormal = -0.9f, kBounceAlong = 0.8f, kSpinKeep = 0.9f;
constexpr float kDrag = 0.99f, kGravity = 0.027222222f;
// These stand for the faces toward +z, +x and -x. Rocks are not tested against the -z side; they
// start on the +z face.
constexpr int32_t kFaceYaws[3] = {0, 0x4000, 0xC000};
enum : uint8_t { kPyramidLow = 0, kPyramidRising = 1, kPyramidRaised = 2 };

struct RockRecord {
    JDRockState s;
    RockRecord* next;
};
// One block holds every rock, and each record is on exactly one of the two lists, so spawning and
// dropping rocks never touches the heap. Freeing the block ends them all at once.
struct RockPool {
    RockRecord* active;
    RockRecord* free;
    RockRecord rocks[kRocks];
};

// work: mode the state, userWord the counter, user1.f the rise, user0.p the land record; work3 word 0
// the rock pool, word 1 the face tilt.
RockPool* PoolOf(const Task* t) {
    return t->work3 != nullptr ? static_cast<RockPool*>(t->work3->block[0].words[0].p) : nullptr;
}

// Angle of a face from the vertical: atan(170 / 300) is about 29.5 degrees, or roughly 5377 units.
int32_t FaceTilt() {
    return static_cast<int32_t>(
        std::lround(std::atan2(kFaceHalfWidth, kFaceHeight) * 65536.0 / (2.0 * M_PI)));
}

// Pyramid frame to the frame of face `yaw` (apex at the origin, the face in z = 0, down the slope -y).
VECTOR ToFace(const VECTOR& p, int32_t yaw, float rise, float st, float ct) {
    // Turns the face toward +z, measures height from the raised apex, then tilts the slope flat.
    // The foot of the face, (0, rise, 170), lands at y = -344.8 and z = 0; a point further out,
    // such as z = 200, gets z of about 26, so positive z means outside.
    const float sy = hxSin(yaw), cy = hxCos(yaw);
    const float x = p.x * cy - p.z * sy, z = p.x * sy + p.z * cy;
    const float y = p.y - (rise + kFaceHeight);
    return {x, y * ct - z * st, y * st + z * ct};
}
// Exact inverse of ToFace, with the steps in reverse order: untilt, add the apex height, turn
// back. Both must be given the same yaw, rise, sine and cosine.
VECTOR FromFace(const VECTOR& q, int32_t yaw, float rise, float st, float ct) {
    const float y = q.y * ct + q.z * st, z = -q.y * st + q.z * ct;
    const float sy = hxSin(yaw), cy = hxCos(yaw);
    return {q.x * cy + z * sy, y + rise + kFaceHeight, -q.x * sy + z * cy};
}
// The same turns as ToFace without the apex shift, since a velocity has no position. DirFromFace
// undoes it.
VECTOR DirToFace(const VECTOR& v, int32_t yaw, float st, float ct) {
    const float sy = hxSin(yaw), cy = hxCos(yaw);
    const float x = v.x * cy - v.z * sy, z = v.x * sy + v.z * cy;
    return {x, v.y * ct - z * st, v.y * st + z * ct};
}
VECTOR DirFromFace(const VECTOR& q, int32_t yaw, float st, float ct) {
    const float y = q.y * ct + q.z * st, z = -q.y * st + q.z * ct;
    const float sy = hxSin(yaw), cy = hxCos(yaw);
    return {q.x * cy + z * sy, y, -q.x * sy + z * cy};
}

const SpriteEffectParams kSideSmoke{2.0f, 0.04f, 0.04f, 0.2f, 0.03f, {}, {}, 1.0f, 0.9f, 0.85f, 0.7f};
const SpriteEffectParams kRockSmoke{1.0f, 0.04f, 0.08f, 0.05f, 0.04f, {}, {}, 1.0f, 0.9f, 0.85f, 0.7f};

// Takes a position relative to the pyramid's base point and moves it into the world; the drift is
// passed on unchanged.
void Smoke(const SpriteEffectParams& base, const VECTOR& at, const VECTOR& drift, float scale) {
    SpriteEffectParams p = base;
    p.scale = scale;
    p.position = {at.x + kPyramidPos.x, at.y + kPyramidPos.y, at.z + kPyramidPos.z};
    p.velocity = drift;
    CreateSmokeEx(&p);
}

// Takes a record from the free list and starts it on the +z face. With all 150 in use it does
// nothing, and draws no random numbers either.
void SpawnRock(RockPool* pool, float rise) {
    RockRecord* r = pool->free;
    if (r == nullptr) return;
    pool->free = r->next;
    // k is the fraction of the way down the face, from sqrt(0.09) = 0.3 to sqrt(0.49) = 0.7. The
    // square root favours the lower, wider part, so the starts spread evenly over the area.
    const float k = std::sqrt(0.09f + 0.4f * Rand01());
    const float m = Rand01() * k;
    const float a = (Rand01() - 0.5f) * 3.0f, b = (Rand01() - 0.5f) * 3.0f;
    JDRockState& s = r->s;
    // At fraction k the face spans -170k to 170k, and m runs from 0 to k across it. For k = 0.5
    // and m = 0.25 the x is 0 plus the jitter a, y is 152 plus the rise, 2 above the slope, and z
    // is 85 plus b. The jitters also serve as the starting sideways speeds.
    s.x = k * -kFaceHalfWidth + m * 2.0f * kFaceHalfWidth + a;
    s.y = k * -kFaceHeight + 302.0f + rise;
    s.z = k * kFaceHalfWidth + b;
    s.vx = a;
    s.vy = 0.3f;
    s.vz = b;
    // Starting angles cover up to a full turn either way, and spins up to a quarter turn per
    // frame.
    s.ax = static_cast<int32_t>((Rand01() - 0.5f) * 131072.0f);
    s.ay = static_cast<int32_t>((Rand01() - 0.5f) * 131072.0f);
    s.az = static_cast<int32_t>((Rand01() - 0.5f) * 131072.0f);
    s.sx = static_cast<int32_t>((Rand01() - 0.5f) * 32768.0f);
    s.sy = static_cast<int32_t>((Rand01() - 0.5f) * 32768.0f);
    s.sz = static_cast<int32_t>((Rand01() - 0.5f) * 32768.0f);
    s.scale = 0.4f + 1.8f * Rand01();
    s.life = kRockLife;
    r->next = pool->active;
    pool->active = r;
}

// link points at the pointer that leads to the current rock, so a finished one can be unlinked
// without tracking its predecessor. After a removal link stays put, because it already leads to
// the next rock.
void StepRocks(RockPool* pool, float rise) {
    RockRecord** link = &pool->active;
    while (*link != nullptr) {
        RockRecord* r = *link;
        if (!JDRockStep(&r->s, rise)) {
            *link = r->next;
            r->next = pool->free;
            pool->free = r;
            continue;
        }
        // life has just been lowered, so from 200 the first puff comes at 195, on the fifth step,
        // and the last at 0.
        if (r->s.life % kRockSmokeEvery == 0)
            Smoke(kRockSmoke, {r->s.x, r->s.y, r->s.z}, {0.0f, 0.0f, 0.0f}, r->s.scale * 0.8f);
        link = &r->next;
    }
}

void PyramidDisplay(Task* task) {
    if (DrawsSkipped() || !JDPlayerNear(task->work->position, kPyramidActive)) return;
    const TaskWork* w = task->work;
    JDSetTexList(kPyramidTexList);
    // The rise is added only here for the pyramid itself. A rock's y already includes the rise it
    // started with, so the rocks below are placed from the unraised position.
    PushAt({w->position.x, w->position.y + w->user1.f, w->position.z}, w->angle.y);
    if (MODEL* m = JDModel(kPyramidModel)) DrawModelClip(m, 1.0f);
    hxPopMatrix1();
    MODEL* rock = JDModel(kRockModel);
    RockPool* pool = PoolOf(task);
    if (rock == nullptr || pool == nullptr) return;
    for (const RockRecord* r = pool->active; r != nullptr; r = r->next) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x + r->s.x, w->position.y + r->s.y, w->position.z + r->s.z);
        hxRotateZ(nullptr, r->s.az);
        hxRotateX(nullptr, r->s.ax);
        hxRotateY(nullptr, r->s.ay);
        hxScale(nullptr, r->s.scale, r->s.scale, r->s.scale);
        DrawModelClip(rock, r->s.scale);
        hxPopMatrix1();
    }
}

// The land record goes first, then the rock block. Clearing the word afterwards keeps PoolOf from
// returning the freed block.
void PyramidDestroy(Task* task) {
    FreeObjectLand(task);
    if (RockPool* pool = PoolOf(task)) GameFree(pool);
    if (task->work3 != nullptr) task->work3->block[0].words[0].p = nullptr;
}

} // namespace

// Advances the opening d (0 to 40) and its speed v by one frame. States 0 and 2 pin the door shut
// or open with no speed; 1 closes and 3 opens. The function never changes the state, so a moving
// state simply holds at the clamp until the flag changes.
void JDSlidingDoorStep(int32_t s, float* d, float* v) {
    switch (s) {
    case 0:
        *d = 0.0f;
        *v = 0.0f;
        return;
    // Closing speeds up by 0.03 a frame to 0.5 until 16 remain, then brakes by 0.06 down to a
    // creep of 0.05, so the door still reaches its stop. State 3 mirrors this, braking from 24 on.
    case 1:
        *v = *d > 16.0f ? std::max(*v - 0.03f, -0.5f) : std::min(*v + 0.06f, -0.05f);
        break;
    case 2:
        *d = kDoorOpen;
        *v = 0.0f;
        return;
    case 3:
        *v = *d < 24.0f ? std::min(*v + 0.03f, 0.5f) : std::max(*v - 0.06f, 0.05f);
        break;
    // An unlisted state keeps the last speed, so a door in motion coasts on to its limit.
    default:
        break;
    }
    *d = std::clamp(*d + *v, 0.0f, kDoorOpen);
}

// Opens while a player is near and closes otherwise, speeding up first and braking over the last
// 35 percent of the quarter turn. From r = 0 and s = 0, the angle is 10672 after 23 frames,
// braking starts, and 16384 is reached on frame 33. At a stop the speed settles at 112 toward it,
// so on a reversal the door stands still for two frames before it moves.
void JDSwingDoorStep(bool near, float* r, float* s) {
    if (near)
        *s = *r < 10649.6f ? std::min(*s + 40.0f, 768.0f) : std::max(*s - 30.0f, 112.0f);
    else
        *s = *r > 5734.4f ? std::max(*s - 40.0f, -768.0f) : std::min(*s + 30.0f, -112.0f);
    *r = std::clamp(*r + *s, 0.0f, 16384.0f);
}

// A straight climb of 0.04 a frame with a shake of three sines on top, which repeats every 16
// frames and stays within 0.51. It starts at exactly 0; frame 500 gives 20 - 0.23 + 0 + 0.1 =
// 19.87.
float JDPyramidRise(int32_t n) {
    return 0.23f * hxSin(n * 0x3000) + kFullRise * static_cast<float>(n) / 1000.0f +
           0.18f * hxSin(n * 0x4000) + 0.1f * hxSin(n * 20480);
}

// For one character, once the gate flag is set, the result flag alone decides, even when it says
// no. In every other case the per-character flag table does.
bool JDPyramidRaised() {
    if (JDCharacter() == kCharacterTorvo && GetEventFlag(kPyramidGateFlag) != 0)
        return GetEventFlag(kPyramidGateResult) != 0;
    return JDFlagSet(kPyramidFlags);
}

// Moves one rock by a frame and bounces it off the pyramid at its present rise. False means the
// rock is finished, by age or by falling to 5 below the base point, and its state is left
// untouched.
bool JDRockStep(JDRockState* r, float rise) {
    if (r->life == 0 || r->y <= kRockFloor) return false;
    const int32_t tilt = FaceTilt();
    const float st = hxSin(tilt), ct = hxCos(tilt);
    const VECTOR p{r->x, r->y, r->z};
    VECTOR v{r->vx, r->vy, r->vz};
    VECTOR next{p.x + v.x, p.y + v.y, p.z + v.z};
    for (int32_t yaw : kFaceYaws) {
        const VECTOR q0 = ToFace(p, yaw, rise, st, ct), q1 = ToFace(next, yaw, rise, st, ct);
        // A hit is a move from outside or on the plane to inside or on it. The equality test drops
        // moves that lie wholly in the plane, which would divide by zero below.
        if (!(q0.z >= 0.0f && q1.z <= 0.0f) || q0.z == q1.z) continue;
        // Fraction of the step made before contact: going from z = 1 to z = -3 gives 0.25. The
        // other 0.75 of the step is then made from the contact point with the bounced velocity.
        const float f = q0.z / (q0.z - q1.z);
        const VECTOR c{q0.x + (q1.x - q0.x) * f, q0.y + (q1.y - q0.y) * f, 0.0f};
        // The plane is endless, so the contact must also lie within the triangle: 100 down from
        // the apex it may be at most about 49 to either side.
        if (!(c.y <= -kFaceSlope * std::fabs(c.x) && c.y >= -kFaceLength)) continue;
        VECTOR vf = DirToFace(v, yaw, st, ct);
        // Keeps 0.8 of the speed along the face and turns the inward speed back out at 0.9, so -4
        // becomes 3.6.
        vf = {vf.x * kBounceAlong, vf.y * kBounceAlong, vf.z * kBounceNormal};
        v = DirFromFace(vf, yaw, st, ct);
        const VECTOR hit = FromFace(c, yaw, rise, st, ct);
        next = {hit.x + v.x * (1.0f - f), hit.y + v.y * (1.0f - f), hit.z + v.z * (1.0f - f)};
        r->sx = static_cast<int32_t>(static_cast<float>(r->sx) * kSpinKeep);
        r->sy = static_cast<int32_t>(static_cast<float>(r->sy) * kSpinKeep);
        r->sz = static_cast<int32_t>(static_cast<float>(r->sz) * kSpinKeep);
        // One bounce a frame at most: the first face in the list that is hit wins.
        break;
    }
    r->x = next.x;
    r->y = next.y;
    r->z = next.z;
    r->vx = v.x * kDrag;
    r->vz = v.z * kDrag;
    // Drag and gravity act after the move and so count from the next frame. Together they limit
    // the fall to 0.02722 / 0.01, about 2.72 a frame.
    r->vy = v.y * kDrag - kGravity;
    r->ax += r->sx;
    r->ay += r->sy;
    r->az += r->sz;
    r->sx = static_cast<int32_t>(static_cast<float>(r->sx) * kDrag);
    r->sy = static_cast<int32_t>(static_cast<float>(r->sy) * kDrag);
    r->sz = static_cast<int32_t>(static_cast<float>(r->sz) * kDrag);
    --r->life;
    return true;
}

int32_t JDPyramidState(const Task* pyramid, float* rise, int32_t* rocks) {
    *rise = 0.0f;
    *rocks = 0;
    // Comparing exec makes sure the task really is a pyramid before its work is read as one. The
    // outputs are already zeroed, so a caller can use them even when the result is -1.
    if (pyramid == nullptr || pyramid->exec != JDRisingPyramid || pyramid->work == nullptr) return -1;
    *rise = pyramid->work->user1.f;
    if (const RockPool* pool = PoolOf(pyramid))
        for (const RockRecord* r = pool->active; r != nullptr; r = r->next)
            ++*rocks;
    return pyramid->work->mode;
}

int32_t JDWellMode(const Task* well) {
    return well != nullptr && well->exec == JDWellShaft && well->work != nullptr ? well->work->mode : -1;
}

// Null until the ladder task has built its path, which waits for the camera to come near, and null
// as well if that build failed.
const PathRecord* JDWellLadder(const Task* well) {
    const Task* ladder = JDWellMode(well) >= 0 ? LadderOf(well) : nullptr;
    const auto* l = ladder != nullptr && ladder->work != nullptr
                        ? static_cast<const JDLadder*>(ladder->work->user0.p)
                        : nullptr;
    return l != nullptr ? &l->path : nullptr;
}

void JDAct0Structure(Task* task) {
    if (FirstFrame(task)) SetupAct0Structure(task);
    TaskWork* w = task->work;
    TaskWord* f = task->work3 != nullptr ? task->work3->block[0].words : nullptr;
    CollisionShape* box = w->collision != nullptr ? &w->collision->shapes[0] : nullptr;
    const bool extend = GetEventFlag(kFlagExtend) != 0;
    // The box's off bit is changed only when the flag turns, with userByte remembering the last
    // state seen.
    if (extend && w->userByte == 0) {
        if (box != nullptr) box->flags &= ~kShapeOff;
        w->userByte = 1;
    } else if (!extend && w->userByte != 0) {
        if (box != nullptr) box->flags |= kShapeOff;
        w->userByte = 0;
    }
    w->id = GetEventFlag(kFlagLift) != 0 ? 1 : 0;
    // Each part plays forward by 0.3 a frame and stops on its last frame; clearing its flag
    // returns it to frame 0 at once, with no reverse motion.
    if (f != nullptr) {
        if (w->userByte != 0) {
            f[2].f = std::min(f[2].f + kStructureStep, LastFrame(JDAction(kArmAction)));
            f[1].f = std::min(f[1].f + kStructureStep, LastFrame(JDAction(kBeamAction)));
        } else {
            f[1].f = f[2].f = 0.0f;
        }
        f[0].f = w->id != 0 ? std::min(f[0].f + kStructureStep, LastFrame(JDAction(kLiftedAction))) : 0.0f;
    }
    RegisterCollision(w);
    if (f != nullptr) Act0StructureDisplay(task);
}

void JDSlidingDoor(Task* task) {
    TaskWork* w = task->work;
    if (FirstFrame(task)) {
        w->position = kDoorPos;
        w->user0.f = 0.0f;
        w->user1.f = 0.0f;
        task->display = SlidingDoorDisplay;
    }
    JDSlidingDoorStep(GetEventFlag(kDoorFlag), &w->user0.f, &w->user1.f);
    SlidingDoorDisplay(task);
}

void JDTopplingStructure(Task* task) {
    TaskWork* w = task->work;
    const bool down = JDFlagSet(kToppledFlags);
    if (FirstFrame(task)) {
        w->user1.f = 0.0f;
        w->user0.p = nullptr;
        // An object whose flag is already set starts out fallen, with no sound or motion.
        w->mode = down ? kDown : kStanding;
        ToppleSetLand(task, w->mode);
        task->display = ToppleDisplay;
        task->destructor = FreeObjectLandNoCheck;
    }
    switch (w->mode) {
    case kStanding:
        // The standing land stays in place during the whole fall and is swapped only when the
        // motion ends.
        if (down) {
            PlaySE(kToppleSound, nullptr, 0, 0);
            w->mode = kToppling;
            w->user1.f = 0.0f;
        }
        break;
    // The flag is not looked at during the fall. If it is cleared meanwhile, the fall still
    // finishes, and the next frame stands the structure up again.
    case kToppling:
        ToppleSmoke(w);
        w->user1.f += kToppleStep;
        // Half a frame a step: a motion ending on frame 60 takes 120 steps. Without the action the
        // last frame is 0, so the first step already ends the fall.
        if (w->user1.f >= LastFrame(JDAction(kToppleAction))) {
            w->mode = kDown;
            ToppleSetLand(task, kDown);
        }
        break;
    case kDown:
        if (!down) {
            w->mode = kStanding;
            ToppleSetLand(task, kStanding);
        }
        break;
    default:
        break;
    }
    // Measured from the standing position in every state, including after the fall.
    SetNear(w, JDPlayerNear(kStandingPos, kToppleNear));
    ToppleDisplay(task);
}

void JDDayNightModelA(Task*) {
    if (DrawsSkipped() || CameraTaskWork == nullptr ||
        JDDistanceSq(CameraTaskWork->position, kModelAPos) >= kModelAReach * kModelAReach)
        return;
    const bool night = GetTimeOfDay() == kNight;
    OBJECT* o = JDObject(night ? kModelANight : kModelADay);
    if (o == nullptr || o->model == nullptr) return;
    JDSetTexList(kSceneryTexList);
    PushAt(kModelAPos, 0);
    // The night model is drawn at once with its polygons sorted, while the day model goes to the
    // late drawing.
    if (night)
        DrawModelPolySortedClip(o->model, 0, 1.0f);
    else
        LateDrawModelClip(o->model, 0, 1.0f);
    hxPopMatrix1();
}

void JDDayNightModelB(Task*) {
    if (DrawsSkipped()) return;
    OBJECT* o = JDObject(GetTimeOfDay() == kNight ? kModelBNight : kModelBDay);
    if (o == nullptr || o->model == nullptr) return;
    JDSetTexList(kSceneryTexList);
    PushAt(kModelBPos, 0);
    DrawModel(o->model);
    hxPopMatrix1();
}

void JDSwingDoor(Task* task) {
    TaskWork* w = task->work;
    if (FirstFrame(task)) {
        w->position = kSwingPos;
        w->user0.f = 0.0f;
        w->user1.f = 0.0f;
        w->angle.y = kSwingBase;
    }
    // Out of camera range the door is neither stepped nor drawn, so it keeps its angle and speed
    // until the camera returns.
    if (CameraTaskWork == nullptr ||
        JDDistanceSq(CameraTaskWork->position, w->position) >= kSwingCamera * kSwingCamera)
        return;
    const int32_t n = GetNearestPlayer(&w->position);
    // The index is checked against the eight player slots before use; no valid player counts as
    // nobody near, and the door closes.
    const TaskWork* p = n >= 0 && n < 8 ? PlayerTaskWorks[n] : nullptr;
    const bool near = p != nullptr && JDDistanceSq(p->position, w->position) < kSwingNearSq;
    JDSwingDoorStep(near, &w->user0.f, &w->user1.f);
    w->angle.y = kSwingBase + static_cast<int32_t>(w->user0.f);
    if (DrawsSkipped()) return;
    if (MODEL* m = JDModel(kSwingModel)) {
        JDSetTexList(kSceneryTexList);
        PushAt(w->position, w->angle.y);
        DrawModel(m);
        hxPopMatrix1();
    }
}

// A cycle of waiting, fading out, a short hold in black, the move and fading in. Control is taken
// from player 1 on leaving the waiting state and returned on coming back to it, so a new way out
// of the cycle has to return it too.
void JDWellShaft(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kWellSetup: {
        Task* ladder = CreateChildTask(kTaskFlagTaskWork, WellLadderExec, task);
        if (ladder != nullptr) {
            ladder->work->position = kLadderBase;
            ladder->work->angle = {0, kLadderAngle, 0};
        }
        w->user0.p = ladder;
        task->destructor = WellDestroy;
        w->mode = kWellWaiting;
        break;
    }
    case kWellWaiting: {
        const TaskWork* p = PlayerTaskWorks[0];
        Task* ladder = LadderOf(task);
        bool go = false;
        if (IsPlayerInCylinder(&kWellTop, kWellTopRadius, kWellTopHeight) != 0) {
            w->subMode = kWellDown;
            go = true;
        } else if (ladder != nullptr && p != nullptr && JDWellLadder(task) != nullptr) {
            // The ladder's only child is the task that catches players. Bit 0 of the attached mask
            // is player 1, who must also have climbed above -340.
            Task* tag = ladder->child;
            if (tag != nullptr && (GetPlayersAttachedTo(tag) & 1) != 0 && p->position.y > kClimbOutY) {
                w->subMode = kWellUp;
                go = true;
            }
        }
        if (go) {
            DisablePlayerControl(0);
            w->user1.f = 1.0f;
            w->mode = kWellFadeOut;
        }
        break;
    }
    case kWellFadeOut:
        w->user1.f -= kFadeStep;
        if (w->user1.f <= 0.0f) {
            w->user1.f = 0.0f;
            w->userWord = kWellWait;
            w->mode = kWellMoving;
        }
        break;
    case kWellMoving:
        // Counts the 20 frames of black and makes the move on the last of them.
        if (--w->userWord <= 0) {
            if (w->subMode == kWellDown) {
                // The base position is set first, so the player is at the foot of the ladder even
                // if there is no path to join. With two rungs skipped, path point 10 lies at -358,
                // still below the climb-out height, so arriving does not start the way up.
                SetPlayerPosition(0, kLadderBase.x, kLadderBase.y, kLadderBase.z);
                if (const PathRecord* path = JDWellLadder(task))
                    PutPlayerOnPath(0, path, kLadderEntryPoint, 0, kLadderAngle, 0);
            } else {
                ForcePlayerAction(0, 24);
                SetPlayerPosition(0, kWellExit.x, kWellExit.y, kWellExit.z);
                SetPlayerAngle(0, 0, kWellExitAngle, 0);
            }
            CameraEnableCollision();
            w->mode = kWellFadeIn;
        }
        break;
    case kWellFadeIn:
        w->user1.f += kFadeStep;
        if (w->user1.f >= 1.0f) {
            w->user1.f = 1.0f;
            EnablePlayerControl(0);
            w->mode = kWellWaiting;
        }
        break;
    default:
        w->mode = kWellSetup;
        break;
    }
    // Runs in every state, the setup frame included, so the ladder goes on working and being drawn
    // under the fade.
    RunChildTasks(task);
    if (!DrawsSkipped()) WellFade(w);
}

void JDAct1Structure(Task* task) {
    TaskWork* w = task->work;
    if (FirstFrame(task)) {
        w->position = kAct1Pos;
        w->user0.p = LandAt(task, kAct1LandA, kAct1FlagsA);
        w->user1.p = LandAt(task, kAct1LandB, kAct1FlagsB);
        task->destructor = FreeObjectLandPair;
    }
    SetNear(w, JDPlayerNear(w->position, kAct1Near));
    if (DrawsSkipped()) return;
    if (OBJECT* o = JDObject(kAct1Drawn)) {
        JDSetTexList(kSceneryTexList);
        PushAt(w->position, w->angle.y);
        DrawObject(o);
        hxPopMatrix1();
    }
}

void JDRisingPyramid(Task* task) {
    TaskWork* w = task->work;
    if (FirstFrame(task)) {
        w->position = kPyramidPos;
        w->angle = {0, 0, 0};
        auto* pool = static_cast<RockPool*>(GameMalloc(sizeof(RockPool)));
        if (pool != nullptr) {
            pool->active = nullptr;
            pool->free = nullptr;
            // Filling from the back leaves rock 0 at the head of the free list, so the rocks are
            // first handed out in index order.
            for (int32_t i = kRocks - 1; i >= 0; --i) {
                pool->rocks[i].next = pool->free;
                pool->free = &pool->rocks[i];
            }
        }
        if (task->work3 != nullptr) task->work3->block[0].words[0].p = pool;
        w->user0.p = LandAt(task, kPyramidLand,
                            JDCharacter() == kCharacterTorvo ? kPyramidFlagsTorvo : kPyramidFlagsOther);
        // Replaces the position LandAt worked out, which included the model's own offset, with the
        // pyramid's plain position.
        if (auto* land = static_cast<OBJECT*>(w->user0.p)) land->pos = w->position;
        task->destructor = PyramidDestroy;
        task->display = PyramidDisplay;
        // A pyramid whose flag is already set starts at its full height, without the rise.
        const bool raised = JDPyramidRaised();
        w->user1.f = raised ? kFullRise : 0.0f;
        w->mode = raised ? kPyramidRaised : kPyramidLow;
    }
    // Out of range everything stands still: the rise counter, the rocks and the flag checks resume
    // where they stopped.
    if (!JDPlayerNear(w->position, kPyramidActive)) return;
    SetNear(w, JDPlayerNear(w->position, kPyramidNear));
    const bool raised = JDPyramidRaised();
    // Only the low state can start a rise and only the raised state can drop back, which it does
    // at once. A flag cleared during the rise takes effect after the rise has ended.
    if (raised && w->mode == kPyramidLow) {
        w->mode = kPyramidRising;
        w->userWord = 0;
    } else if (!raised && w->mode == kPyramidRaised) {
        w->mode = kPyramidLow;
        w->user1.f = 0.0f;
    }
    RockPool* pool = PoolOf(task);
    if (w->mode == kPyramidRising) {
        const int32_t n = w->userWord;
        w->user1.f = JDPyramidRise(n);
        if (Rand01() < kSmokeChancePerSide)
            Smoke(kSideSmoke, {-kSmokeSideA, kSmokeHeight, (Rand01() - 0.5f) * 2.0f * kSmokeSpread},
                  {-kSmokeDrift, 0.0f, 0.0f}, 2.0f);
        if (Rand01() < kSmokeChancePerSide)
            Smoke(kSideSmoke, {(Rand01() - 0.5f) * 2.0f * kSmokeSpread, kSmokeHeight, kSmokeSideB},
                  {0.0f, 0.0f, kSmokeDrift}, 2.0f);
        if (pool != nullptr && Rand01() < kRockChance) SpawnRock(pool, w->user1.f);
        // After 1000 frames the height is set to exactly 40, dropping whatever shake the last
        // frame had.
        if (++w->userWord >= kRiseFrames) {
            w->mode = kPyramidRaised;
            w->user1.f = kFullRise;
        }
    }
    // Moves the land with the drawn model each frame; without it the ground players stand on would
    // stay at the old height.
    if (auto* land = static_cast<OBJECT*>(w->user0.p)) land->pos.y = w->position.y + w->user1.f;
    if (pool != nullptr) StepRocks(pool, w->user1.f);
    PyramidDisplay(task);
}
