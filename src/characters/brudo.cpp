// Brudo's player task: creation, the frame order with the movement pipeline of every action, the
// permitted-area pull-back, the hand models, the collision shapes and the small queries about him.
#include "characters/actionkit.h"
#include "characters/brudostate.h"
#include "characters/charframe.h"
#include "characters/hunt.h"

#include "characters/players.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/landprobe.h"
#include "collision/shadow.h"
#include "content/deathzones.h"
#include "data/chartables.h"
#include "event/event.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/trig.h"
#include "modedispatch.h"
#include "objects/jumppanel.h"
#include "orv/DataModule.h"
#include "player/animctrl.h"
#include "player/charext.h"
#include "player/charservices.h"
#include "player/climbmove.h"
#include "player/mouth.h"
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
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

#include <cstddef>
#include <new>

// BrudoScratch lives in the raw bytes of PlayerWork::charScratch, so it must fit there and its
// alignment must divide the offset. A struct that grows too large stops the build here instead of
// overwriting its neighbours.
static_assert(sizeof(BrudoScratch) <= sizeof(PlayerWork::charScratch));
static_assert(offsetof(PlayerWork, charScratch) % alignof(BrudoScratch) == 0);

uint8_t BrudoInPlay = 0;
VECTOR BrudoDigSpot = {0.0f, 0.0f, 0.0f};

BrudoScratch& BrudoScratchOf(PlayerWork* player) {
    return *std::launder(reinterpret_cast<BrudoScratch*>(player->charScratch));
}

// The two counters are the first and second 16-bit values stored at user0, so a write to user0
// itself overwrites them.
int16_t& BrudoCounterA(TaskWork* work) {
    return *std::launder(reinterpret_cast<int16_t*>(&work->user0));
}

int16_t& BrudoCounterB(TaskWork* work) {
    return std::launder(reinterpret_cast<int16_t*>(&work->user0))[1];
}

namespace {

constexpr int32_t kCharacterId = kCharacterBrudo;
constexpr int32_t kSupportTaskLevel = 3;
constexpr int32_t kHuntTaskLevel = 6;
constexpr float kBodyRadius = 4.0f; // overwritten with the row's radius
constexpr uint8_t kDefenceShift = 2;
constexpr float kPunchDampSpeed = 0.2f;
constexpr uint16_t kPunchFirstAnim = 54;
constexpr int32_t kAreaHistoryDepth = 127;
constexpr int32_t kAreaMoreSteps = 128;
constexpr float kAreaMinStepSq = 0.01f;
constexpr float kDigRefusedRise = 0.7f;
constexpr float kDigRefusedTop = 10.0f;
constexpr float kDigRecoverFall = 0.5f;

// These are row numbers of kBrudoShapes and index the shapes of the work, so the two orders must
// change together.
enum : int32_t {
    kShapeBody = 0,
    kShapeFist = 1,
    kShapeGlideFront = 2,
    kShapeGlideRear = 3,
    kShapeReach = 4,
    kShapeCount = 5,
};

// The body, the fist, the glide's front and rear, the reach in front; all but the body start off.
const CollisionShape kBrudoShapes[kShapeCount] = {
    {0, ShapeBody, 0x07, 0xE0, 0x420, {0.0f, 1.0f, 0.0f}, kBodyRadius, 4.0f, 0.65f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x72, 0xEB, 0x430, {0.0f, 0.0f, 0.0f}, 8.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x72, 0xE9, 0x430, {0.0f, 0.0f, 0.0f}, 4.5f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x72, 0xE0, 0x430, {0.0f, 0.0f, 0.0f}, 2.75f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {2,
     ShapeCylinder,
     0x70,
     0x00,
     0x382008 | ShapeDisabled,
     {0.0f, 2.0f, 4.0f},
     3.5f,
     10.0f,
     0.0f,
     0.0f,
     {0, 0, 0}},
};

// The hands: two groups of eight nodes in the objects table, their models from the models table.
constexpr int32_t kHandGroups[2] = {58, 66};
constexpr int32_t kHandNodes = 8;
// Models 7 to 14 are the plain hands and 15 to 22 the upgraded ones. Both groups take the same
// eight models. Models 0 to 3 are the claw parts.
constexpr int32_t kHandModels = 7;
constexpr int32_t kHandModelsUpgraded = 15;
constexpr uint16_t kUpgradePunch = 0x0020;
constexpr uint16_t kUpgradeDig = 0x0040;

// The eight hand seams of the weld table (two consecutive entries at four places) and the vertex pairs
// they take with the plain and the claw hands.
constexpr int32_t kHandSeams[4] = {4, 8, 14, 18};
constexpr uint16_t kPlainHandPairs[12] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
// Each pair joins vertex v to vertex v + 4, wrapping after 7, where the plain hands join equal
// numbers.
constexpr uint16_t kClawHandPairs[12] = {0, 4, 1, 5, 2, 6, 3, 7, 4, 0, 5, 1};

OBJECT* Obj(int32_t n) {
    auto** table = static_cast<OBJECT**>(BoundTables.BRUDO_OBJECTS);
    return table != nullptr ? table[n] : nullptr;
}

MODEL* Model(int32_t n) {
    auto** table = static_cast<MODEL**>(BoundTables.BRUDO_MODELS);
    return table != nullptr ? table[n] : nullptr;
}

using actionkit::Grounded;

// Acts while the turn animation is still the previous one but no longer the current one, and adds
// walkSpeed to the forward speed as the turn ends.
void AfterTurn(PlayerWork* player, uint16_t turnAnim) {
    if (player->anim.prevAnim == turnAnim && player->anim.curAnim != turnAnim)
        player->localSpeed.x += player->params.walkSpeed;
}

void RunRow(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    AfterTurn(player, 22);
    PlayerAccelRun(work, motion, player);
    PlayerUpdateVelocity(work, motion, player);
    // A result of 2 is a hard bump: the local speed is reversed in x and z and the row ends there,
    // before UpdatePlayerLocalSpeed and the run animation could replace that speed or the
    // requested animation 31.
    if (PlayerMoveStep(work, motion, player) == 2) {
        work->mode = kBrudoActBump;
        player->anim.reqAnim = 31;
        CreatePlayerHitSparks(work);
        player->localSpeed.x = -player->localSpeed.x;
        player->localSpeed.z = -player->localSpeed.z;
        return;
    }
    UpdatePlayerLocalSpeed(work, motion, player);
    BrudoRunAnim(work, motion, player);
}

void WallPushRow(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Animation 23 gets friction alone; the others get the push or pull drive. Both branches then
    // share the pushing velocity and the move.
    if (player->anim.reqAnim == 23) {
        PlayerAccelFriction(work, motion, player);
    } else {
        PlayerAccelPushPull(work, motion, player);
        // Sounds are for player 0 only.
        if (PlayerNumberOf(work) == 0) {
            if (GetPlayerLoadWeight(work) & 0x400) PlaySETimed(15, work, 1, 0, 2);
            if (player->anim.prevAnim == 23) PlaySE(1259, work, 1, 0);
        }
    }
    PlayerUpdateVelocityPushing(work, motion, player);
    PlayerMoveAndLocal(work, motion, player);
}

void PunchRow(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    BrudoPunchStep(work, motion, player);
    PlayerRunControl(work, motion, player);
    PlayerAccelFrictionPush(work, motion, player);
    PlayerUpdateVelocity(work, motion, player);
    // The first punch slides to a near stop.
    float& forward = player->localSpeed.x;
    // Halves the part above 0.2 on each such frame: a forward speed of 1.0 becomes 0.6. Slower and
    // backward speeds are left alone.
    if (player->anim.reqAnim == kPunchFirstAnim && forward > kPunchDampSpeed)
        forward = kPunchDampSpeed + (forward - kPunchDampSpeed) * 0.5f;
    // Unlike in RunRow, any non-zero result stops him: he goes back to the position of history
    // entry 1 with both speeds cleared, so the local speed is then updated from rest.
    if (PlayerMoveStep(work, motion, player) != 0) {
        GetPlayerHistory(PlayerNumberOf(work), 1, &work->position, nullptr);
        player->localSpeed = {0.0f, 0.0f, 0.0f};
        motion->speed = {0.0f, 0.0f, 0.0f};
    }
    UpdatePlayerLocalSpeed(work, motion, player);
}

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

void ShakenRow(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    SetPlayerMouth(static_cast<uint8_t>(PlayerNumberOf(work)), 30);
    PlayerAccelFrictionPush(work, motion, player);
    PlayerUpdateVelocity(work, motion, player);
    float m = 0.0f;
    // Without stick input the speed from the friction step stays. With it, x and z are replaced by
    // random values of up to half the stick's strength either way. On the ground about one frame
    // in five also gets a hop of 0.3 to 0.5; the ground test comes first, so no number is drawn
    // for that in the air.
    if (GetPlayerAnalog(work, nullptr, &m)) {
        motion->speed.x = (0.5f - Random()) * m;
        if (Grounded(work) && Random() > 0.8f) motion->speed.y = 0.2f * Random() + 0.3f;
        motion->speed.z = (0.5f - Random()) * m;
    }
    PlayerMoveAndLocal(work, motion, player);
}

void RunPipeline(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // The mode is read once, after BrudoActionStep has chosen it, so a case that changes it picks
    // the row of the next frame, while the frame tail already sees the new mode.
    switch (work->mode) {
    case kBrudoActStand:
        PlayerGroundStep(work, motion, player);
        BrudoIdleAnim(work, motion, player);
        break;
    case kBrudoActRun:
        RunRow(work, motion, player);
        break;
    case kBrudoActPathRun:
        PlayerPathStep(work, motion, player, PlayerAccelStraight);
        BrudoRunAnim(work, motion, player);
        break;
    case kBrudoActRoll:
        PlayerSteeredStep(work, motion, player, PlayerAccelSlide);
        break;
    case kBrudoActPathRoll:
        PlayerPathStep(work, motion, player, PlayerAccelSlide);
        break;
    case kBrudoActJump:
    case kBrudoActFall:
    case kBrudoActLeaveHole:
    case kBrudoActFallHolding:
    case kBrudoActJumpHolding:
        PlayerAirStep(work, motion, player);
        break;
    case kBrudoActSpring:
    case kBrudoActSpringHolding:
        PlayerAccelStep(work, motion, player, PlayerAccelAir);
        break;
    case kBrudoActBoost:
    case kBrudoActBoostHolding:
        PlayerBoostStep(work, motion, player);
        break;
    case kBrudoActSkid:
        PlayerAccelStep(work, motion, player, PlayerAccelFriction);
        // Once the skid has used up its forward speed and the stick points back, he turns round at
        // once. PlayerRunControl comes before the wanted heading is read. Animation 22 is the one
        // RunRow hands to AfterTurn, so the forward push follows when it ends.
        if (player->localSpeed.x <= 0.0f && CheckPlayerReverseInput(work)) {
            work->mode = kBrudoActRun;
            player->anim.reqAnim = 22;
            PlayerRunControl(work, motion, player);
            work->angle.y = motion->words[kMotionWordWantedHeading].i;
        }
        break;
    case kBrudoActGlide:
        BrudoGlideStep(work, motion, player);
        break;
    case kBrudoActGlideTurn:
        BrudoGlideTurnStep(work, motion, player);
        break;
    case kBrudoActWallPush:
        WallPushRow(work, motion, player);
        break;
    case kBrudoActHurt:
        PlayerLevelOut(work, motion, player);
        PlayerAccelStep(work, motion, player, PlayerAccelRun);
        break;
    case kBrudoActSlideBack:
    case kBrudoActBump:
    case kBrudoActSkidHolding:
        PlayerAccelStep(work, motion, player, PlayerAccelFriction);
        break;
    case kBrudoActChargedDash:
        BrudoChargedDashStep(work, motion, player);
        break;
    case kBrudoActDigRefused:
        // The frame is moved by hand: up by 0.7 until past 10, then down by 0.5 in
        // kBrudoActDigRecover until below 0.5. From frame 0 the way up takes 15 steps and ends at
        // 10.5.
        player->anim.frame += kDigRefusedRise;
        if (player->anim.frame > kDigRefusedTop) work->mode = kBrudoActDigRecover;
        break;
    case kBrudoActDigRecover:
        player->anim.frame -= kDigRecoverFall;
        if (player->anim.frame < kDigRecoverFall) BrudoToStand(work, motion, player);
        break;
    case kBrudoActWallClimb:
        // Animations 50 and 52 hold him in place on the wall; the local speed is still updated.
        if (player->anim.reqAnim != 52 && player->anim.reqAnim != 50) {
            PlayerAccelClimb(work, motion, player);
            PlayerSetVelocityFromAccel(work, motion, player);
            PlayerClimbMove(work, motion, player);
        }
        UpdatePlayerLocalSpeed(work, motion, player);
        break;
    case kBrudoActClimbOver:
        // Adds the speed directly, without one of the move steps the other rows use, so this row
        // itself tests no walls on the way over.
        work->position.x += motion->speed.x;
        work->position.y += motion->speed.y;
        work->position.z += motion->speed.z;
        break;
    case kBrudoActPunch:
        PunchRow(work, motion, player);
        break;
    case kBrudoActLift:
    case kBrudoActStandHolding:
    case kBrudoActGardenGrab:
    case kBrudoActGardenHold:
    case kBrudoActGardenRelease:
    case kBrudoActGardenAction:
        PlayerGroundStep(work, motion, player);
        break;
    case kBrudoActPutDown:
        PlayerAccelStep(work, motion, player, PlayerAccelFrictionPush);
        break;
    case kBrudoActGrip:
        PlayerHeavyCarryStep(work, motion, player, PlayerUpdateVelocityPushing);
        break;
    case kBrudoActRunHolding:
        AfterTurn(player, 73);
        PlayerAccelStep(work, motion, player, PlayerAccelRun);
        BrudoRunAnim(work, motion, player);
        break;
    case kBrudoActThrow:
        PlayerThrowStep(work, motion, player);
        break;
    case kBrudoActPull:
        PlayerHeavyCarryStep(work, motion, player, PlayerUpdateVelocityPushingB);
        break;
    case kBrudoActThrowInFlight:
        PlayerThrowAirStep(work, motion, player);
        break;
    case kBrudoActHeavyPush:
        PushTouchedHeavyObject(work, motion, player);
        break;
    case kBrudoActLiftHeavy:
        PlayerShakeHeldObject(player);
        break;
    case kBrudoActPathHang:
    case kBrudoActPathHangMove:
        PlayerMoveOnPathClamped(work, motion, player);
        BrudoHangStep(work, motion, player);
        break;
    case kBrudoActPathClimb:
    case kBrudoActPathClimbMove:
        PlayerMoveOnPathForward(work, motion, player);
        BrudoPoleStep(work, motion, player);
        break;
    case kBrudoActJumpPanel:
        work->flags &= static_cast<uint16_t>(~kTaskWorkOnObject);
        JumpPanelAimPlayer(work, motion, player);
        break;
    case kBrudoActShaken:
        ShakenRow(work, motion, player);
        break;
    case kBrudoActScriptedMove:
        UpdateScriptedMove(work);
        break;
    case kBrudoActDrowned:
        PlayerRiseInWater(work, motion, player, WaterShallow);
        break;
    case kBrudoActDead:
        if (Grounded(work)) player->anim.reqAnim = 28;
        PlayerLevelOut(work, motion, player);
        PlayerAccelStep(work, motion, player, PlayerAccelFriction);
        break;
    default:
        // 16, 19, 20, 47 and 52 move nothing.
        break;
    }
}

// The step back along the latest movement: towards the newest history entry more than 0.1 away in x-z,
// else towards entry 127.
VECTOR AreaStepBack(TaskWork* work) {
    const int32_t n = PlayerNumberOf(work);
    // If no entry is far enough away, the step is what entry 127 gives, which may be zero.
    VECTOR past = work->position;
    for (int32_t k = 1; k <= kAreaHistoryDepth; ++k) {
        GetPlayerHistory(n, k, &past, nullptr);
        const float dx = past.x - work->position.x;
        const float dz = past.z - work->position.z;
        if (dx * dx + dz * dz > kAreaMinStepSq) break;
    }
    return {past.x - work->position.x, 0.0f, past.z - work->position.z};
}

void KeepInsideArea(TaskWork* work) {
    if (work->mode == kBrudoActGlide || work->mode == kBrudoActGlideTurn) return;
    if (ModeWord != kTopModeStoryStage && ModeWord != kTopModeField && ModeWord != kTopModeMenuStage) return;
    if (IsOutsideBrudoArea(work) == 0) return;
    const VECTOR d = AreaStepBack(work);
    // The same step is repeated while he is outside, once plus at most 128 times, so a zero step
    // cannot hang the frame. If that is not enough he stays outside and the next frame tries
    // again. The height is not changed.
    int32_t more = kAreaMoreSteps;
    do {
        work->position.x += d.x;
        work->position.z += d.z;
    } while (IsOutsideBrudoArea(work) != 0 && more-- > 0);
}

void FrameTail(Task* task, TaskWork* work, MotionWork* motion, PlayerWork* player) {
    BrudoInPlay = work->mode == kBrudoActCreate || work->mode == kBrudoActDead ? 0 : 1;
    // The pull-back comes first so that the node matrices, the display, the shadow and the
    // collision shapes use the corrected position.
    KeepInsideArea(work);
    PlayerMotionUpdate(&player->anim);
    // The hand models must be in the objects table before the display draws from it.
    BrudoSetHandModels(work, motion, player);
    if (!(work->flags & kTaskWorkRolled)) PlayerCalcNodeMatrices(work, motion, player);
    BrudoDisplay(task);
    if (player->heldObject != nullptr) BrudoPlaceHeldObject(work, motion, player);
    ProbeGroundAndDrawShadow(work, &player->ground);
    // The display places the centre only in frames it draws the body; collision needs it every frame.
    BrudoPlaceBodyCentre(work, player);
    BrudoUpdateCollisionShapes(work, player);
    BrudoUpdateDigOdds(work);
    // With animation 39 or 40 requested the shapes are not registered, so he takes no part in that
    // frame's collisions.
    const uint16_t req = player->anim.reqAnim;
    if (req != 39 && req != 40) {
        CalcCollisionRadius(work);
        RegisterCollision(work);
    }
    PlayerFrameBegin(work, motion, player);
}

void Create(Task* task) {
    TaskWork* work = task->work;
    const int32_t n = PlayerNumberOf(work);
    PlayerWork* player = PlayerInitAs(task, kCharacterId);
    if (player == nullptr) return; // the slot stays empty; try again next frame
    player->anim.reqAnim = 0;
    player->anim.table = BrudoAnimTable;
    if (CreateCollision(task, kBrudoShapes, kShapeCount, 0) != 0)
        work->collision->shapes[kShapeBody].a = player->params.radius;
    work->mode = kBrudoActStand;
    LoadCharacterTexLists(kCharacterId);
    player->anim.joinList = BrudoWeldTable;
    BrudoScratchOf(player).charge = -1;
    CreateBrudoHeadLook(n, BrudoHeadNodes.nodes);
    // The mouth, sway and glow tasks are optional: one that cannot be created is left out and the
    // player runs on without it. Those that start get the player number in value.
    if (Task* mouth = CreateTask(kTaskFlagTaskWork, kSupportTaskLevel, BrudoMouthInit))
        mouth->work->value = static_cast<uint32_t>(n);
    if (Task* sway = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kSupportTaskLevel, BrudoSwayExec))
        sway->work->value = static_cast<uint32_t>(n);
    task->display = BrudoDisplay;
    task->destructor = BrudoFree;
    if (EV_IsPlaying() != 1 &&
        (ModeWord == kTopModeStoryStage || ModeWord == kTopModeMenuStage || ModeWord == kTopModeMission))
        CreateTask(kTaskFlagTaskWork, kHuntTaskLevel, HuntDisplayInit);
    if (Task* glow = CreateTask(kTaskFlagTaskWork, kSupportTaskLevel, BrudoChargeGlowInit)) {
        glow->work->value = static_cast<uint32_t>(n);
        // The glow task gets a pointer into the player's scratch bytes, not a copy of the charge,
        // so the PlayerWork has to outlive its use of it.
        glow->work->user1.p = &BrudoScratchOf(player).charge;
    }
    BrudoDigSpot = {0.0f, 0.0f, 0.0f};
}

// Packs the attack level into bits 0 and 1 and the defence level into bits 2 and 3; the first
// matching case wins. Invincibility and the charged dash give 15, a roll 5 and the ride wait 4.
int32_t DamageLevels(const TaskWork* work, const PlayerWork* player) {
    int32_t attack = 0;
    int32_t defence = 0;
    if (player->itemFlags & ItemInvincible) {
        attack = 3;
        defence = 3;
    } else if (work->flags & kTaskWorkRolled) {
        attack = 1;
        defence = 1;
    } else if (work->mode == kBrudoActChargedDash) {
        attack = 3;
        defence = 3;
    } else if (work->mode == kBrudoActRideWait) {
        defence = 1;
    }
    return attack | defence << kDefenceShift;
}

void SetDamageLevels(CollisionShape& shape, int32_t levels) {
    // The upper four bits of the damage byte stay: 0xE0 with levels 5 becomes 0xE5. levels is not
    // masked, so it must fit in four bits.
    shape.damage = static_cast<uint8_t>((shape.damage & ~0x0F) | levels);
}

void PlaceGlideShape(CollisionShape& shape, const VECTOR& centre, float forward, float up, int32_t angleY) {
    shape.flags &= ~ShapeDisabled;
    shape.offset = {centre.x + forward * hxCos(angleY), centre.y + up, centre.z + forward * hxSin(angleY)};
}

} // namespace

void BrudoMain(Task* task) {
    PlayerWork* player = CharFrameStart(task, kBrudoActCreate, Create, FrameTail);
    if (player == nullptr) return;
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;

    PlayerMarkOnObject(work, motion, (work->flags & CollisionWorkStanding) != 0);
    BrudoChargeStep(work, player);
    // The action step may change the mode, and the pipeline then moves him by the new mode in the
    // same frame. A dead player takes no actions but still goes through his row, which levels him
    // out and slows him down.
    if (work->mode != kBrudoActDead) BrudoActionStep(work, motion, player);
    CharShapeOnWhile(work, kShapeReach, work->mode == kBrudoActGardenHold);
    RunPipeline(work, motion, player);
    FrameTail(task, work, motion, player);
}

void BrudoFree(Task* task) {
    PlayerFree(PlayerNumberOf(task->work));
    ReleaseCharacterTexLists(kCharacterId);
}

void BindBrudoMotionActions() {
    // Animations 39 and 40 play the stage's own pair of Brudo's motions.
    constexpr int32_t rows[2][2] = {{39, 40}, {40, 41}};
    // Each pair is an animation number and an action list entry: 39 takes entry 40 and 40 takes
    // entry 41. A missing slot is skipped.
    for (const auto& r : rows) {
        ACTION** slot = CharacterAnimationActionSlot(kCharacterId, r[0]);
        if (slot != nullptr) *slot = CharacterActionListEntry(kCharacterId, r[1]);
    }
}

// The frame tail calls this each time, so the hands follow the upgrade bits without an extra call
// when an upgrade is gained.
void BrudoSetHandModels(TaskWork*, MotionWork*, PlayerWork* player) {
    const bool punch = (player->upgrades & kUpgradePunch) != 0;
    const bool claws = (player->upgrades & kUpgradeDig) != 0;
    const int32_t base = punch ? kHandModelsUpgraded : kHandModels;
    for (int32_t group : kHandGroups) {
        for (int32_t i = 0; i < kHandNodes; ++i) {
            OBJECT* node = Obj(group + i);
            if (node == nullptr) continue;
            // Without upgrades the third and seventh node of a hand get models 9 and 13; with
            // claws 0 and 2; with both upgrades 1 and 3.
            int32_t model = base + i;
            // The third and seventh node of a hand become claws.
            if (claws && i == 2) model = punch ? 1 : 0;
            if (claws && i == 6) model = punch ? 3 : 2;
            // A missing model leaves the node with the one it had.
            if (MODEL* m = Model(model)) node->model = m;
        }
    }
    const uint16_t* pairs = claws ? kClawHandPairs : kPlainHandPairs;
    // The vertex numbers belong to the hand's shape, so the seams have to change along with the
    // models. Each seam covers two entries: 4 and 5, 8 and 9, 14 and 15, 18 and 19. Entries
    // without a root are left alone.
    for (int32_t seam : kHandSeams)
        for (int32_t k = seam; k < seam + 2; ++k)
            if (BrudoWeldTable[k].root != nullptr) BrudoWeldTable[k].pairs = pairs;
}

void BrudoUpdateCollisionShapes(TaskWork* work, PlayerWork* player) {
    const uint16_t req = player->anim.reqAnim;
    if (req >= 54 && req <= 69) return; // the punches drive the shapes
    CollisionInfo* info = work->collision;
    if (info == nullptr) return;
    CollisionShape* s = info->shapes;
    // Switched off first and the glide pair on again below, so those two vanish as soon as
    // animation 51 is no longer requested.
    for (int32_t i : {kShapeFist, kShapeGlideFront, kShapeGlideRear})
        s[i].flags |= ShapeDisabled;
    SetDamageLevels(s[kShapeBody], DamageLevels(work, player));
    if (req != 51) return;
    // This is 12, attack 0 and defence 3, and it replaces the levels set above, even the 15 of
    // invincibility.
    SetDamageLevels(s[kShapeBody], 3 << kDefenceShift);
    // The glide shapes are placed around the body's centre, so BrudoPlaceBodyCentre has to run
    // before this, as it does in FrameTail.
    const VECTOR centre = s[kShapeBody].offset;
    PlaceGlideShape(s[kShapeGlideFront], centre, 2.0f, 0.0f, work->angle.y);
    PlaceGlideShape(s[kShapeGlideRear], centre, -4.75f, -0.75f, work->angle.y);
}

// Answers 0 when the level has no areas. Otherwise he is inside as soon as a vertical probe finds
// a model whose mask has the current character's bit. A list with entries but none for that
// character answers 1.
int32_t IsOutsideBrudoArea(TaskWork* work) {
    const GameStateWords& gs = GetGameState();
    const DeathZoneEntry* list = GetDeathZoneList(gs.level, gs.act);
    if (list == nullptr || list->model == nullptr) return 0;
    const uint32_t bit = 1u << (GetCurrentCharacter() & 31);
    for (const DeathZoneEntry* e = list; e->model != nullptr; ++e) {
        if (!(e->characterMask & bit)) continue;
        LandVerticalQuery q{};
        q.point = work->position;
        if (ProbeLandModelVertical(&q, e->model) == 1) return 0;
    }
    return 1;
}

// The range is tested before the number indexes the tables, and the character before the mode,
// since the mode constants below are Brudo's own.
int32_t GetBrudoActionClass(int32_t player) {
    if (player < 0 || player >= kPlayerSlotCount) return 0;
    const TaskWork* work = PlayerTaskWorks[player];
    if (PlayerTasks[player] == nullptr || work == nullptr || CharacterIdOf(work) != kCharacterId) return 0;
    switch (work->mode) {
    case kBrudoActDigIn:
        return 1;
    case kBrudoActDigOut:
        return 2;
    case kBrudoActLeaveHole:
        return 3;
    case kBrudoActPunch:
        return 4;
    case kBrudoActWallClimb:
        return 5;
    case kBrudoActClimbOver:
        return 6;
    case kBrudoActGlide:
    case kBrudoActGlideTurn:
        return 7;
    default:
        return 0;
    }
}

int32_t IsBrudoGardenAction(TaskWork* work) {
    return work->mode == kBrudoActGardenAction ? 1 : 0;
}

int32_t IsBrudoHeavyPushing(TaskWork* work) {
    return work->mode == kBrudoActHeavyPush ? 1 : 0;
}

int32_t GetBrudoGardenPrompt(TaskWork* work, MotionWork*, PlayerWork*) {
    constexpr int32_t kPromptHold = 1;
    constexpr int32_t kPromptGrab = 2;
    if (IsGardenLevel() == 0) return 0;
    const uint8_t a = work->mode;
    // The range test relies on the garden modes having consecutive numbers from the grab to the
    // action.
    if (a != kBrudoActStand && (a < kBrudoActGardenGrab || a > kBrudoActGardenAction)) return 0;
    if (!Grounded(work)) return 0;
    const int32_t load = GetPlayerLoadWeight(work);
    if (load == 0) return kPromptGrab;
    const int32_t dir = GetHitDirClass(work);
    // The hold prompt needs a contact direction of 1 to 4, load bit 0x200 and a near object at his
    // height; whatever fails of these ends in the grab prompt.
    if (dir >= 1 && dir <= 4 && (load & 0x200)) {
        // 0x4000 minus the y angle turns it into a heading counted from +x. 8192 units are 45
        // degrees.
        const TaskWork* near = GetNearestHitInAngle(work, 0x4000 - work->angle.y, 8192, 146);
        if (near != nullptr) {
            const float dy = near->position.y - work->position.y;
            // An object 1.2 above him still counts as level with him and gives the hold prompt;
            // one 2 above him does not.
            if (dy < 1.499f && dy > -1.499f) return kPromptHold;
        }
    }
    return kPromptGrab;
}

// A null work answers 0 here, while IsBrudoGardenAction and IsBrudoHeavyPushing need a valid one.
int32_t IsModeByte56(const TaskWork* work) {
    constexpr uint8_t kGardenCall = 56;
    return work != nullptr && work->mode == kGardenCall ? 1 : 0;
}
