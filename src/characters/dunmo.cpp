// Dunmo's player task: creation, the frame order with the movement pipeline of every action, the belt and
// rod models by upgrade, the collision shapes, the display and the small queries about him.
#include "characters/dunmo.h"
#include "characters/charframe.h"

#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "characters/actionkit.h"
#include "characters/fishing.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "data/stagetables.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "modedispatch.h"
#include "orv/DataModule.h"
#include "player/animctrl.h"
#include "player/charext.h"
#include "player/charservices.h"
#include "player/objectcontact.h"
#include "player/pathmotion.h"
#include "player/player.h"
#include "player/playeraccel.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playersteps.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "player/supporttasks.h"
#include "render/RenderStates.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

#include <cstddef>
#include <new>

// Runs the angler's player task. After creation, a frame goes through the action step, the
// requests and the shape levels to the movement chosen by the mode, and ends in a tail that
// updates animation, belt, rod, nodes and shapes around the drawing. The mode links these steps: a
// change made in the action step decides the movement of the same frame. The lure, the cast and
// the belt's state are kept in FishingWork and in the scratch bytes of the player record, which
// creation must have set up before the other steps read them.
static_assert(sizeof(DunmoScratch) <= sizeof(PlayerWork::charScratch));
static_assert(offsetof(PlayerWork, charScratch) % alignof(DunmoScratch) == 0);

float CreatureSweepRadius = 5.5f;

DunmoScratch& DunmoScratchOf(PlayerWork* player) {
    return *std::launder(reinterpret_cast<DunmoScratch*>(player->charScratch));
}

namespace {

constexpr int32_t kCharacterId = kCharacterDunmo;
constexpr int32_t kSupportTaskLevel = 3;
constexpr int32_t kHudTaskLevel = 6;
constexpr int32_t kArchiveLevel = 19;
constexpr float kDisplayRadius = 25.0f;
constexpr float kBeltStep = 0.05f;
constexpr float kMissionSweepRadius = 1.5f;
constexpr float kSweepRadius = 5.5f;
constexpr float kRodReach = 10.0f;
constexpr uint8_t kDefenceShift = 2;
constexpr uint32_t kShapeOff = 0x10; // a shape with this flag bit clear leaves the hit test
constexpr int32_t kSoundPushLoop = 15;
constexpr int32_t kSoundPushStart = 1317;
constexpr int32_t kSoundBump = 1312;
constexpr int32_t kSoundRollLoop = 1320;

enum : int32_t {
    kShapeBody = 0,
    kShapeRod = 1,
    kShapeReach = 2,
    kShapeCount = 3,
};

// The rows follow the kShape numbers above, which index the live shapes. Create replaces the
// body's `a` with the player's radius, and DunmoPlaceBodyShapes rewrites the body and rod offsets,
// so changing those values here has no lasting effect.
const CollisionShape kDunmoShapes[kShapeCount] = {
    {0, ShapeBody, 0x07, 0xE0, 0x420, {0.0f, 1.0f, 0.0f}, 4.0f, 4.0f, 0.65f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x70, 0xEE, 0x430, {0.0f, 0.0f, 0.0f}, 8.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {2, ShapeCylinder, 0x70, 0x00, 0x382008, {0.0f, 2.0f, 4.5f}, 4.0f, 10.0f, 0.0f, 0.0f, {0, 0, 0}},
};

// Elements of the objects table: the node whose sibling is the belt (or its alternative), the rod node
// and the two rod subtrees; models 2 and 3 are the plain and the upgraded rod.
enum : int32_t {
    kObjBeltHost = 2,
    kObjRodHost = 58,
    kObjBelt = 80,
    kObjBeltAlternative = 81,
    kObjRodPlain = 82,
    kObjRodUpgraded = 83,
    kModelRodPlain = 2,
    kModelRodUpgraded = 3,
};
// The belt's flat and blown-up point sets (two models, two sets each).
constexpr int32_t kBeltPointSets = 4;
// The tracker slot of the rod's point; its axis is the slot's direction.
constexpr int32_t kRodTracker = 3;

// Pond boxes of level 26 (acts 0 and 3).
struct Box {
    VECTOR a;
    VECTOR b;
};
constexpr Box kBoxA = {{481.6845f, -48.7708f, 1144.5704f}, {755.3872f, 165.3308f, 787.5880f}};
constexpr Box kBoxB = {{437.7316f, -5.0002f, 1046.5704f}, {694.9510f, 211.8962f, 1112.3291f}};
constexpr Box kBoxC = {{460.0638f, -100.0f, 1036.3483f}, {757.3086f, 300.0f, 663.7454f}};
constexpr Box kBoxD = {{426.8817f, 73.0456f, 1563.4020f}, {853.6918f, -44.9637f, 1122.4764f}};
constexpr int32_t kHubLevel = 26;

OBJECT* Obj(int32_t n) {
    auto** table = static_cast<OBJECT**>(BoundTables.DUNMO_OBJECTS);
    return table != nullptr ? table[n] : nullptr;
}

MODEL* Model(int32_t n) {
    auto** table = static_cast<MODEL**>(BoundTables.DUNMO_MODELS);
    return table != nullptr ? table[n] : nullptr;
}

TEXLIST* DunmoTexList() {
    return GetLinkedTexList("DUNMO");
}

using actionkit::Grounded;

bool OnArchiveLevel() {
    return GetGameState().level == kArchiveLevel;
}

// A point inside a box whose corners are ordered per axis first.
bool Inside(const VECTOR& p, const Box& box) {
    // The corners may come in either order. Box A runs in z from 1144.57 to 787.59, so a <= b
    // fails and the test becomes 787.59 <= v <= 1144.57. The bounds themselves count as inside.
    const auto in = [](float v, float a, float b) { return a <= b ? v >= a && v <= b : v >= b && v <= a; };
    return in(p.x, box.a.x, box.b.x) && in(p.y, box.a.y, box.b.y) && in(p.z, box.a.z, box.b.z);
}

// The forward boost on the frame the run-start animation ended.
void AfterRunStart(PlayerWork* player, uint16_t startAnim) {
    if (player->anim.prevAnim == startAnim && player->anim.curAnim != startAnim)
        player->localSpeed.x += player->params.walkSpeed;
}

void RunRow(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    AfterRunStart(player, 24);
    PlayerAccelRun(work, motion, player);
    PlayerUpdateVelocity(work, motion, player);
    // A result of 2 is a bump: both speeds are reversed, so 3 forward becomes 3 backward. The
    // early return leaves out UpdatePlayerLocalSpeed and the run animation, which would otherwise
    // work on the reversed speeds and the requested animation 22.
    if (PlayerMoveStep(work, motion, player) == 2) {
        if (PlayerNumberOf(work) == 0) PlaySE(kSoundBump, work, 1, 0);
        work->mode = kDunmoActBump;
        player->anim.reqAnim = 22;
        CreatePlayerHitSparks(work);
        player->localSpeed.x = -player->localSpeed.x;
        player->localSpeed.y = -player->localSpeed.y;
        return;
    }
    UpdatePlayerLocalSpeed(work, motion, player);
    DunmoRunAnimation(work, motion, player);
}

void PushSoundWhileHeavy(TaskWork* work) {
    if (GetPlayerLoadWeight(work) & 0x400) PlaySETimed(kSoundPushLoop, work, 1, 0, 2);
}

// While animation 17 is requested only friction acts, and nothing is pushed. The start sound waits
// until the request has moved on from 17 while the previous animation is still 17.
void PushRow(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (player->anim.reqAnim == 17) {
        PlayerAccelFriction(work, motion, player);
    } else {
        PlayerAccelPushPull(work, motion, player);
        PushSoundWhileHeavy(work);
        if (player->anim.prevAnim == 17) PlaySE(kSoundPushStart, work, 1, 0);
    }
    PlayerUpdateVelocityPushing(work, motion, player);
    PlayerMoveAndLocal(work, motion, player);
}

// Picks the movement by the mode as the action step left it. A mode without a case is not moved,
// so a new action needs a row here if it is to accelerate, slow down or fall.
void RunPipeline(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const PhysicsParams& p = player->params;
    switch (work->mode) {
    case kDunmoActStand:
    case kDunmoActStandHolding:
        PlayerGroundStep(work, motion, player);
        DunmoIdleAnimation(work, motion, player);
        break;
    case kDunmoActRun:
        RunRow(work, motion, player);
        break;
    case kDunmoActPathRun:
        PlayerPathStep(work, motion, player, PlayerAccelStraight);
        DunmoRunAnimation(work, motion, player);
        break;
    case kDunmoActJump:
    case kDunmoActFall:
    case kDunmoActFallHolding:
    case kDunmoActJumpHolding:
        PlayerAirStep(work, motion, player);
        break;
    case kDunmoActSpring:
    case kDunmoActSpringHolding:
        PlayerAccelStep(work, motion, player, PlayerAccelAir);
        break;
    case kDunmoActBoost:
    case kDunmoActBoostHolding:
        PlayerBoostStep(work, motion, player);
        break;
    case kDunmoActGravityLaunch:
        PlayerAccelStep(work, motion, player, PlayerAccelGravity);
        break;
    case kDunmoActSkid:
    case kDunmoActHurt:
    case kDunmoActBump:
    case kDunmoActSkidHolding:
    case kDunmoActFishRefused:
    case kDunmoActRodReady:
    case kDunmoActRodAimed:
    case kDunmoActRodWait:
    case kDunmoActCast:
    case kDunmoActLanding:
        PlayerAccelStep(work, motion, player, PlayerAccelFriction);
        break;
    case kDunmoActPush:
        PushRow(work, motion, player);
        break;
    case kDunmoActSlopeSlide:
        PlayerSteeredStep(work, motion, player, PlayerAccelFrictionPush);
        break;
    case kDunmoActLift:
    case kDunmoActPutDown:
        PlayerAccelStep(work, motion, player, PlayerAccelFrictionPush);
        break;
    case kDunmoActGrip:
        PlayerHeavyCarryStep(work, motion, player, PlayerUpdateVelocityPushing);
        break;
    case kDunmoActRunHolding:
        AfterRunStart(player, 29);
        PlayerAccelStep(work, motion, player, PlayerAccelRun);
        DunmoRunAnimation(work, motion, player);
        break;
    case kDunmoActThrow:
        PlayerThrowStep(work, motion, player);
        break;
    case kDunmoActPull:
        PlayerHeavyCarryStep(work, motion, player, PlayerUpdateVelocityPushingB);
        PushSoundWhileHeavy(work);
        break;
    case kDunmoActAirThrow:
        PlayerThrowAirStep(work, motion, player);
        break;
    case kDunmoActPushedBack:
        PushTouchedHeavyObject(work, motion, player);
        break;
    case kDunmoActPathRoll:
    case kDunmoActPathRollHold:
        PlayerMoveOnPathForward(work, motion, player);
        DunmoPathRollStep(work, motion, player);
        break;
    case kDunmoActRodRefused:
        PlayerSteeredStep(work, motion, player, PlayerAccelFriction);
        break;
    case kDunmoActFloatRodReady:
        DunmoWaterLift(work, motion, player);
        PlayerSteeredStep(work, motion, player, PlayerAccelAir);
        break;
    case kDunmoActFloatRodAimed:
    case kDunmoActFloatRodAway:
    case kDunmoActFloatRodWait:
    case kDunmoActFloatCast:
    case kDunmoActFloatLanding:
        DunmoWaterLift(work, motion, player);
        PlayerAccelStep(work, motion, player, PlayerAccelFriction);
        break;
    case kDunmoActFloat:
        DunmoWaterLift(work, motion, player);
        PlayerSteeredStep(work, motion, player, PlayerAccelAir);
        // Animation 92 is requested once the water surface is below eye level: at y = 10 with an
        // eye height of 7, a surface at 16 does it and one at 17 does not. It comes after the
        // movement so that the new position is compared.
        if ((player->ground.aboveFlags & WaterAny) &&
            player->ground.aboveHeight < work->position.y + p.eyeHeight)
            player->anim.reqAnim = 92;
        break;
    case kDunmoActSwim:
        DunmoWaterLift(work, motion, player);
        PlayerLevelOut(work, motion, player);
        PlayerAccelStep(work, motion, player, PlayerAccelAir);
        break;
    case kDunmoActDive:
        PlayerLevelOut(work, motion, player);
        PlayerAccelStep(work, motion, player, PlayerAccelAir);
        break;
    case kDunmoActStickHold:
        PlayerShakeHeldObject(player);
        break;
    case kDunmoActGardenGrab:
    case kDunmoActGardenRelease:
        PlayerAccelStep(work, motion, player, PlayerAccelRun);
        break;
    case kDunmoActGardenHold:
    case kDunmoActGardenAction:
        PlayerGroundStep(work, motion, player);
        break;
    case kDunmoActScriptedMove:
        UpdateScriptedMove(work);
        break;
    case kDunmoActDrowned:
        PlayerRiseInWater(work, motion, player, WaterAny);
        break;
    case kDunmoActDead:
        // DunmoMain skips the action step in this mode, so the change to animation 100 on reaching
        // the ground has to be requested here.
        if (Grounded(work)) player->anim.reqAnim = 100;
        PlayerLevelOut(work, motion, player);
        PlayerAccelStep(work, motion, player, PlayerAccelFriction);
        break;
    default:
        // 14, 34, 39, 46, 55 move nothing.
        break;
    }
}

// Serves the requests held as bits in charRequests. DunmoMain calls it after the action step, so a
// bit raised there is served in the same frame, and clearing the bit afterwards gives one cursor
// or one cast per request.
void ApplyRequests(Task* task, PlayerWork* player) {
    DunmoScratch& s = DunmoScratchOf(player);
    if (s.charRequests & DunmoRequestCursor) {
        s.castTask = CreateCastCursor(task);
        s.charRequests &= ~DunmoRequestCursor;
    }
    if (s.charRequests & DunmoRequestCast) {
        FishingWork.fishingFlags |= CAST_REQUESTED;
        s.charRequests &= ~DunmoRequestCast;
    }
}

// Packs two levels into the low four bits, attack in bits 0-1 and defence in bits 2-3, and keeps
// the upper four. On 0xE0, levels 0 and 1 give 0xE4, and 3 and 3 give 0xEF. Each level must be 0
// to 3, or it spills into the bits above.
void SetDamageLevels(CollisionShape& shape, int32_t attack, int32_t defence) {
    shape.damage = static_cast<uint8_t>((shape.damage & ~0x0F) | attack | defence << kDefenceShift);
}

// Worked out again each frame from the mode and flags, so an action that ends need not put its
// shapes back. While he is invincible the rod shape's bit is left as it was. With fewer than three
// shapes nothing is done, because the kShape numbers would reach past the end.
void UpdateShapeBits(TaskWork* work, PlayerWork* player) {
    CollisionInfo* info = work->collision;
    if (info == nullptr || info->shapeCount < kShapeCount) return;
    CollisionShape* s = info->shapes;
    if (player->itemFlags & ItemInvincible) {
        SetDamageLevels(s[kShapeBody], 3, 3);
    } else {
        SetDamageLevels(s[kShapeBody], 0, work->mode == kDunmoActHeldStill ? 1 : 0);
        if (work->flags & kDunmoFlagRodStance)
            s[kShapeRod].flags &= ~kShapeOff;
        else
            s[kShapeRod].flags |= kShapeOff;
    }
    if (work->mode == kDunmoActGardenHold)
        s[kShapeReach].flags &= ~kShapeOff;
    else
        s[kShapeReach].flags |= kShapeOff;
}

void UpdateBelt(TaskWork* work, PlayerWork* player) {
    DunmoScratch& s = DunmoScratchOf(player);
    const bool belt = (player->upgrades & kDunmoUpgradeBelt) != 0;
    if (OBJECT* host = Obj(kObjBeltHost)) host->sibling = Obj(belt ? kObjBelt : kObjBeltAlternative);
    // Steps of 0.05 take about 20 frames from flat to full, and the clamps keep the value in 0 to
    // 1 for the morph. The value goes on changing even when the alternative belt is linked.
    if (DunmoBeltFloats(work, player))
        s.beltInflation = s.beltInflation + kBeltStep >= 1.0f ? 1.0f : s.beltInflation + kBeltStep;
    else
        s.beltInflation = s.beltInflation - kBeltStep <= 0.0f ? 0.0f : s.beltInflation - kBeltStep;
    auto** sets = static_cast<VECTOR**>(BoundTables.DUNMO_POINTS);
    OBJECT* root = Obj(kObjBelt);
    if (sets == nullptr || root == nullptr) return;
    const int32_t setCount = GetModuleContentCount("chrmodels", "___DUNMO_POINTS");
    // Protects the four reads below: sets 0 and 1 belong to the belt, 2 and 3 to its child.
    if (setCount < kBeltPointSets) return;
    OBJECT* parts[2] = {root, root->child};
    for (int32_t i = 0; i < 2; ++i) {
        MODEL* m = parts[i] != nullptr ? parts[i]->model : nullptr;
        const VECTOR* flat = sets[2 * i];
        const VECTOR* full = sets[2 * i + 1];
        if (m == nullptr || m->points == nullptr || flat == nullptr || full == nullptr) continue;
        constexpr int32_t kBoxPoints = 8;
        const int32_t n = static_cast<int32_t>(m->pointCount) < kBoxPoints
                              ? static_cast<int32_t>(m->pointCount)
                              : kBoxPoints;
        // Writes into the model's own points, but starts from the two fixed sets, so repeated
        // frames do not add up errors.
        MorphVertices(flat, full, m->points, s.beltInflation, n);
    }
}

void UpdateRod(PlayerWork* player) {
    const bool upgraded = (player->upgrades & kDunmoUpgradeRod) != 0;
    OBJECT* rod = Obj(kObjRodHost);
    if (rod == nullptr) return;
    // A missing model leaves the rod with the one it has, while the child below is set in any
    // case, even to null.
    if (MODEL* m = Model(upgraded ? kModelRodUpgraded : kModelRodPlain)) rod->model = m;
    rod->child = Obj(upgraded ? kObjRodUpgraded : kObjRodPlain);
}

// The order carries data. Belt and rod are relinked before the node matrices are worked out, the
// shapes are then placed from the node points, and the display draws at the body shape's centre.
// Drawing before DunmoPlaceBodyShapes would show him where he was one frame earlier.
void FrameTail(Task* task, TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerMotionUpdate(&player->anim);
    UpdateBelt(work, player);
    UpdateRod(player);
    PlayerCalcNodeMatrices(work, motion, player);
    DunmoPlaceBodyShapes(work, motion, player);
    DunmoDisplay(task);
    if (player->heldObject != nullptr) DunmoCarryHeld(work, motion, player);
    ProbeGroundAndDrawShadow(work, &player->ground);
    if (player->anim.curAnim != 48) {
        CalcCollisionRadius(work);
        RegisterCollision(work);
    }
    PlayerFrameBegin(work, motion, player);
}

// Runs as long as the mode is kDunmoActCreate. Setting the mode to standing is what ends the
// retries, so that line has to stay behind the test for a missing player record.
void Create(Task* task) {
    TaskWork* work = task->work;
    const int32_t n = PlayerNumberOf(work);
    PlayerWork* player = PlayerInitAs(task, kCharacterId);
    if (player == nullptr) return; // the slot stays empty; try again next frame
    player->anim.table = DunmoAnimTable;
    player->anim.reqAnim = 0;
    // Clears old requests and belt state from the bytes. It has to come before the lure link is
    // stored further down, which it would wipe.
    DunmoScratchOf(player) = DunmoScratch{};
    CreatureSweepRadius = ModeWord == kTopModeMission ? kMissionSweepRadius : kSweepRadius;
    if (CreateCollision(task, kDunmoShapes, kShapeCount, 0) != 0)
        work->collision->shapes[kShapeBody].a = player->params.radius;
    work->mode = kDunmoActStand;
    player->charTimer = 0;
    if (OnArchiveLevel())
        LoadPvm("DUNMO", DunmoTexList());
    else
        LoadCharacterTexLists(kCharacterId);
    DunmoCreateLookTask(n, DunmoHeadNodes.nodes);
    player->anim.joinList = DunmoWeldTable;
    if (Task* mouth = CreateTask(kTaskFlagTaskWork, kSupportTaskLevel, DunmoMouthInit))
        mouth->work->value = static_cast<uint32_t>(n);
    if (Task* bounce =
            CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kSupportTaskLevel, DunmoBodyBounceExec))
        bounce->work->value = static_cast<uint32_t>(n);
    if (n == 0) {
        Task* lure = CreateLureTask(task);
        FishingWork.lure = lure;
        // Every pool reset forgets the lure and the fish, whether or not their destructors ran.
        KeepTaskPointer(&FishingWork.lure);
        KeepTaskPointer(&FishingWork.fish);
        DunmoScratchOf(player).lureTask = lure;
        CreateTask(kTaskFlagTaskWork, kHudTaskLevel, FishingHudExec);
    }
    FishingWork.liveFishCount = 0;
    FishingWork.level12Enable = 0;
    FishingWork.fishingFlags = 0;
    task->destructor = DunmoDestruct;
    task->display = DunmoDisplay;
}

// Turns of zero are skipped. The model's y turn is half a circle minus his angle: at angle 0 it is
// 0x8000, and at 0x8000 nothing is left to turn.
void Turn(const TaskWork* work) {
    if (work->angle.z != 0) hxRotateZ(nullptr, work->angle.z);
    if (work->angle.x != 0) hxRotateX(nullptr, work->angle.x);
    if (work->angle.y != 0x8000) hxRotateY(nullptr, 0x8000 - work->angle.y);
}

// Takes the pose from the first source that applies: a scripted action queue, the link action
// while blending, then the requested animation. A number outside the table, or an entry without an
// action, draws nothing.
void DrawBody(TaskWork* work, PlayerWork* player) {
    AnimCtrl& anim = player->anim;
    if (work->extension != nullptr && work->extension->actionQueue != nullptr) {
        DrawCharScriptedAction(work);
        return;
    }
    if (anim.mode == kAnimModeBlending) {
        if (anim.link != nullptr) DrawActionEx(anim.link, anim.frame, 0);
        return;
    }
    const uint16_t a = anim.reqAnim;
    ACTION* action = a < kDunmoAnimCount ? DunmoAnimTable[a].action : nullptr;
    if (action != nullptr) DrawActionEx(action, anim.frame, 0);
}

} // namespace

void DunmoMain(Task* task) {
    PlayerWork* player = CharFrameStart(task, kDunmoActCreate, Create, nullptr);
    if (player == nullptr) return;
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;

    PlayerMarkOnObject(work, motion,
                       (work->flags & kDunmoFlagLandedOnObject) && work->mode != kDunmoActFloat &&
                           work->mode != kDunmoActSwim);
    // A dead player takes no more action steps, but the pipeline and the tail still run, so he
    // goes on sinking to rest and being drawn.
    if (work->mode != kDunmoActDead) DunmoActionStep(work, motion, player);
    ApplyRequests(task, player);
    UpdateShapeBits(work, player);
    RunPipeline(work, motion, player);
    FrameTail(task, work, motion, player);
}

// Uses the same level test as Create, so that the release pairs with the load made there. The
// level must therefore still read as it did at creation when this runs.
void DunmoDestruct(Task* task) {
    TaskWork* work = task->work;
    PlayerFree(PlayerNumberOf(work));
    StopOwnerSE(work);
    if (OnArchiveLevel())
        ReleaseTexList(DunmoTexList());
    else
        ReleaseCharacterTexLists(kCharacterId);
}

void DunmoPlaceBodyShapes(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (work->collision == nullptr || work->collision->shapeCount < kShapeCount) return;
    VECTOR up{0.0f, player->params.centreHeight, 0.0f};
    LocalToWorldVector(work, &up);
    CollisionShape* s = work->collision->shapes;
    s[kShapeBody].offset = {work->position.x + up.x, work->position.y + up.y, work->position.z + up.z};
    const VECTOR& point = player->nodePos[kRodTracker];
    const VECTOR& axis = player->nodeAxis[kRodTracker];
    // Goes back 10 along the rod's axis in his own space: point (0, 2, 0) with axis (0, 0, 1)
    // gives (0, 2, -10). The result is turned with him and added to the body's centre, so the body
    // offset has to be set first.
    VECTOR tip{point.x - kRodReach * axis.x, point.y - kRodReach * axis.y, point.z - kRodReach * axis.z};
    LocalToWorldVector(work, &tip);
    const VECTOR& c = s[kShapeBody].offset;
    s[kShapeRod].offset = {c.x + tip.x, c.y + tip.y, c.z + tip.z};
}

void DunmoDisplay(Task* task) {
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;
    PlayerWork* player = motion != nullptr ? motion->playerWork : nullptr;
    // Leaves before any drawing state is changed, so there is nothing to restore on this path.
    if (player == nullptr || !IsSphereVisible(&work->position, kDisplayRadius)) return;
    SetDepthCompare(1);
    SetupLighting(2);
    const uint32_t andMask = hxGetMaterialAndMask();
    const uint32_t orMask = hxGetMaterialOrMask();
    // The extra bit is meant for this draw only. The saved masks are put back at the end;
    // otherwise whatever is drawn next would inherit it.
    hxSetMaterialAttrMask(andMask, orMask | 0x80000);
    if ((work->userWord & 2) == 0) {
        if (TEXLIST* list = DunmoTexList()) SetTexList(list);
        const uint32_t control = hxGetControlFlags();
        hxSetControlFlags(16);
        SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
        hxPushMatrix(nullptr);
        const VECTOR centre =
            work->collision != nullptr ? work->collision->shapes[kShapeBody].offset : work->position;
        hxTranslateV(nullptr, &centre);
        Turn(work);
        // A scale of 0 counts as not set and becomes 1, so 0 cannot be used to flatten him.
        hxScale(nullptr, work->scale.x != 0.0f ? work->scale.x : 1.0f,
                work->scale.y != 0.0f ? work->scale.y : 1.0f, work->scale.z != 0.0f ? work->scale.z : 1.0f);
        DrawBody(work, player);
        hxPopMatrix1();
        ResetMaterialColor();
        hxSetControlFlags(control);
    }
    hxSetMaterialAttrMask(andMask, orMask);
    SetupLighting(0);
    ResetDepthCompare();
    // FrameTail draws the shadow on the frames it runs; this covers the paused ones. It is drawn
    // even when userWord hides the model.
    if (IsGamePaused()) DrawCharacterShadow(work, &player->ground);
}

// Also 1 when there is no player, which lets a landed frog be removed. The argument is not used.
// The tests are on ranges, so the rod modes on land, and likewise the floating ones, must keep
// consecutive values: a mode inserted between them would count as fishing.
int32_t DunmoNotFishing(void*) {
    const TaskWork* work = PlayerTaskWorks[0];
    if (PlayerTasks[0] == nullptr || work == nullptr) return 1;
    const uint8_t a = work->mode;
    if (a >= kDunmoActRodReady && a <= kDunmoActLanding) return 0;
    if (a >= kDunmoActFloatRodReady && a <= kDunmoActFloatLanding) return 0;
    return 1;
}

int32_t IsDunmoFishingSpot() {
    const GameStateWords& gs = GetGameState();
    const TaskWork* work = PlayerTaskWorks[0];
    if (gs.level != kHubLevel || gs.act != 3 || work == nullptr) return 0;
    return Inside(work->position, kBoxD) ? 1 : 0;
}

// Outside level 26 the answer is 1 at once. On that level the camera's playerIdle must be nonzero,
// and then the boxes decide: C forbids fishing in act 0, A and B in act 3, and the other acts have
// no forbidden box.
int32_t DunmoFishingAllowedHere() {
    const GameStateWords& gs = GetGameState();
    if (gs.level != kHubLevel) return 1;
    if (Camera.playerIdle == 0) return 0;
    const TaskWork* work = PlayerTaskWorks[0];
    if (work == nullptr) return 1;
    if (gs.act == 0 && Inside(work->position, kBoxC)) return 0;
    if (gs.act == 3 && (Inside(work->position, kBoxA) || Inside(work->position, kBoxB))) return 0;
    return 1;
}

void DunmoRestoreAnimEntries() {
    // Entries 50 and 51 share one action, 53 and 54 another.
    constexpr int32_t rows[5][2] = {{50, 4}, {51, 4}, {52, 29}, {53, 30}, {54, 30}};
    for (const auto& r : rows) {
        ACTION** slot = CharacterAnimationActionSlot(kCharacterId, r[0]);
        if (slot != nullptr) *slot = CharacterActionListEntry(kCharacterId, r[1]);
    }
}

int32_t IsModeByte54(TaskWork* work) {
    return work != nullptr && work->mode == kDunmoActGardenAction ? 1 : 0;
}

int32_t IsModeByte28(TaskWork* work) {
    return work != nullptr && work->mode == kDunmoActPushedBack ? 1 : 0;
}

// Has to run before Create. Called afterwards it would drop the lure link stored there, and
// FrogExec does nothing without a lure.
void DunmoFishingSetup() {
    // The lure and the fish died with the task pool; their links must not outlive it.
    FishingWork.lure = nullptr;
    FishingWork.fish = nullptr;
    // So does every fish the count was kept for.
    FishingWork.liveFishCount = 0;
    for (int32_t i = 0; i < 5; ++i)
        FishingWork.lureModels[i] = FishingGearNodes[i];
    ResetFishingStage();
    DunmoRestoreAnimEntries();
}

// Moves the roll's animation by 2 a frame and lets it end only at a rest frame, 16 or 30. The
// position is first lowered by his height along his own up axis, and this happens on the frames
// that return early as well.
void DunmoPathRollStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    VECTOR down{0.0f, player->params.height, 0.0f};
    LocalToWorldVector(work, &down);
    work->position = {work->position.x - down.x, work->position.y - down.y, work->position.z - down.z};
    float& forward = player->localSpeed.x;
    if (forward == 0.0f) return;
    float& f = player->anim.frame;
    const auto stop = [&] {
        work->mode = kDunmoActPathRoll;
        forward = 0.0f;
    };
    // The path-moving flag is 0 at a path end or off the path: the roll stops at its next rest frame.
    if (motion->words[kMotionWordDrive].f == 0.0f) {
        if (f == 16.0f || f >= 30.0f) stop();
        return;
    }
    const bool stick = GetPlayerAnalog(work, nullptr, nullptr) != 0;
    // Thins out the loop sound. Rolling steadily, a renewing rest comes every 16 frames; if the
    // counter advances by one a frame, this lets one or two of them through in 128.
    const bool sound = GetPlayFrames() % 128 < 31;
    bool rest = false;
    bool renew = false;
    if (forward > 0.0f) {
        if (f < 16.0f) {
            // The clamp keeps the comparison below exact: 15 becomes 16, not 17. Past 16 there is
            // no clamp at 30, so the frame has to be even there: 28, 30, and then 32 wraps to 0.
            f = f + 2.0f >= 16.0f ? 16.0f : f + 2.0f;
            rest = f == 16.0f;
            renew = rest;
        } else {
            f += 2.0f;
            if (f >= 32.0f) f = 0.0f;
            rest = f == 30.0f;
        }
    } else {
        if (f > 16.0f) {
            f = f - 2.0f <= 16.0f ? 16.0f : f - 2.0f;
            rest = f == 16.0f;
        } else {
            f -= 2.0f;
            // Backwards, 0 is replaced by 30, the other rest frame, so the frames run 4, 2, 30, 28
            // and on down to 16.
            if (f <= 0.0f) f = 30.0f;
            rest = f == 30.0f;
            renew = rest;
        }
    }
    if (!rest) return;
    // With the stick released he stops here and keeps the rest frame as his pose; with it held,
    // the next call rolls on.
    if (!stick) {
        stop();
    } else if (renew && sound) {
        PlaySETimed(kSoundRollLoop, work, 1, 0, 120);
    }
}
