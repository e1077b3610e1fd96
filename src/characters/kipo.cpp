// Kipo's player task: creation, the frame order with the movement pipeline of every action, the part swap
// by upgrades, the collision shapes and the sound wrappers.
#include "characters/actionkit.h"
#include "characters/charframe.h"
#include "characters/kipostate.h"

#include "characters/players.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "data/chartables.h"
#include "gamestate.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "modedispatch.h"
#include "objects/jumppanel.h"
#include "orv/DataModule.h"
#include "player/animctrl.h"
#include "player/charext.h"
#include "player/charservices.h"
#include "player/objectcontact.h"
#include "player/pathmotion.h"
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

// The scratch is laid over raw bytes inside PlayerWork, so it must both fit and be aligned there;
// a field added to KipoScratch that breaks either rule stops the build here.
static_assert(sizeof(KipoScratch) <= sizeof(PlayerWork::charScratch));
static_assert(offsetof(PlayerWork, charScratch) % alignof(KipoScratch) == 0);

// Reads the player's raw scratch bytes in place as KipoScratch. The reference is good only as long
// as the PlayerWork itself, and the contents mean something only after Create has reset them.
KipoScratch& KipoScratchOf(PlayerWork* player) {
    return *std::launder(reinterpret_cast<KipoScratch*>(player->charScratch));
}

namespace {

constexpr int32_t kCharacterId = kCharacterKipo;
constexpr int32_t kShapeCount = 5;
constexpr int32_t kSupportTaskLevel = 3;
constexpr uint32_t kShapeOff = 0x10;
// The defence level sits above the two attack bits in the low half of a shape's damage byte.
constexpr uint8_t kDamageDefenceShift = 2;
constexpr int32_t kBumpSound = 1239;
constexpr int32_t kPushSound = 15;
constexpr int32_t kPushWallSound = 1242;
constexpr float kBumpRebound = -0.3f;
constexpr float kBodySize = 4.0f;
constexpr float kFlyingBodySize = 2.25f;
constexpr float kRotorRaise = 8.25f;
constexpr float kRotorBack = 2.0f;
constexpr float kPoleClimbStep = 0.5f;

// Object entries the part swap relinks, and the models of the two upgrade nodes.
enum : int32_t {
    kObjSwapHostA = 31,
    kObjSwapHostB = 28,
    kObjSwapHostC = 51,
    kObjSwapHostD = 48,
    kObjPlainA = 34,
    kObjPlainB = 32,
    kObjPlainC = 54,
    kObjPlainD = 52,
    kObjJoinA = 60,
    kObjJoinB = 61,
    kObjUpgradeNodeA = 62,
    kObjUpgradeNodeB = 63,
    kObjUpgradeA = 64,
    kObjUpgradeB = 65,
    kModelPlainA = 0,
    kModelPlainB = 1,
    kModelUpgrade = 14,
};

// Weld entries re-pointed at the upgrade parts when the swap changes.
enum : int32_t {
    kJoinSwapA = 8,
    kJoinSwapB = 9,
    kJoinSwapC = 20,
    kJoinSwapD = 21,
};

// Body, the two tail tips, the rotor over the head while flying, the reach in front (garden hold).
const CollisionShape kKipoShapes[kShapeCount] = {
    {0, ShapeBody, 0x07, 0xE0, 0x420, {0.0f, 1.0f, 0.0f}, kBodySize, 4.0f, 0.65f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x72, 0xE9, 0x430, {0.0f, 0.0f, 0.0f}, 6.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x72, 0xE9, 0x430, {0.0f, 0.0f, 0.0f}, 6.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0x72, 0xE9, 0x430, {0.0f, 0.0f, 0.0f}, 5.5f, 1.75f, 0.0f, 0.0f, {0, 0, 0}},
    {2, ShapeCylinder, 0x70, 0x00, 0x382008, {0.0f, 2.0f, 4.0f}, 3.5f, 10.0f, 0.0f, 0.0f, {0, 0, 0}},
};

// Static storage that outlives the tasks, so Create has to clear a slot before a new Kipo uses it.
KipoTaskState g_states[kPlayerSlotCount];

// The links the part swap made last: the siblings of entries 31, 28, 51 and 48.
OBJECT* g_links[4] = {};

// A missing host is passed over, but a missing entry is still stored: the host's sibling becomes
// null and whatever followed it drops out of the tree.
void LinkSibling(int32_t host, int32_t entry) {
    OBJECT* h = KipoObject(host);
    if (h != nullptr) h->sibling = KipoObject(entry);
}
void SetNodeModel(int32_t entry, int32_t model) {
    OBJECT* o = KipoObject(entry);
    if (o != nullptr) o->model = KipoModel(model);
}

OBJECT* SiblingOf(int32_t host) {
    OBJECT* h = KipoObject(host);
    return h != nullptr ? h->sibling : nullptr;
}

// Takes the links as they stand now. It has to run after any comparison with g_links, or a fresh
// swap would look like no change.
void RememberLinks() {
    g_links[0] = SiblingOf(kObjSwapHostA);
    g_links[1] = SiblingOf(kObjSwapHostB);
    g_links[2] = SiblingOf(kObjSwapHostC);
    g_links[3] = SiblingOf(kObjSwapHostD);
}

// Sets every link and model from the upgrade bits on each call instead of tracking changes, so a
// gained or lost upgrade shows at the next call. Running it twice with the same bits changes
// nothing.
void SwapParts(const PlayerWork* player) {
    // One bit switches all four hosts together. Hosts A and C share one upgrade part and B and D
    // the other, whereas the plain figure has a separate part for each host.
    if (player->upgrades & kKipoUpgradeParts) {
        LinkSibling(kObjSwapHostA, kObjUpgradeA);
        LinkSibling(kObjSwapHostC, kObjUpgradeA);
        LinkSibling(kObjSwapHostB, kObjUpgradeB);
        LinkSibling(kObjSwapHostD, kObjUpgradeB);
    } else {
        LinkSibling(kObjSwapHostA, kObjPlainA);
        LinkSibling(kObjSwapHostB, kObjPlainB);
        LinkSibling(kObjSwapHostC, kObjPlainC);
        LinkSibling(kObjSwapHostD, kObjPlainD);
    }
    // Independent of the parts above: only the models of two fixed nodes change and no link moves,
    // so this upgrade never triggers the weld rebuild in RelinkJoins.
    if (player->upgrades & kKipoUpgradeTail) {
        SetNodeModel(kObjUpgradeNodeA, kModelUpgrade);
        SetNodeModel(kObjUpgradeNodeB, kModelUpgrade);
    } else {
        SetNodeModel(kObjUpgradeNodeA, kModelPlainA);
        SetNodeModel(kObjUpgradeNodeB, kModelPlainB);
    }
}

// Writes into the one weld table that Create hands to the player as joinList, so the change is
// seen by the next matrix pass without setting the list again.
void PointJoin(int32_t entry, int32_t nodeA, int32_t nodeB) {
    KipoWeldTable[entry].nodeA = KipoObject(nodeA);
    KipoWeldTable[entry].nodeB = KipoObject(nodeB);
}

// Step 8 of the frame: when the swap changed entry 31's link, the welds of the swapped parts are taken
// down, re-pointed and set up again; then the node matrices of this frame.
void RelinkJoins(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Checking entry 31 alone is enough, because SwapParts switches all four links by the same
    // bit. With joinState 0 no welds are up yet, so there is nothing to take down.
    if (player->anim.joinState != 0 && SiblingOf(kObjSwapHostA) != g_links[0]) {
        PointJoin(kJoinSwapA, kObjUpgradeB, kObjJoinB);
        PointJoin(kJoinSwapC, kObjUpgradeB, kObjJoinB);
        PointJoin(kJoinSwapB, kObjUpgradeA, kObjJoinA);
        PointJoin(kJoinSwapD, kObjUpgradeA, kObjJoinA);
        // joinState is the request and the matrix pass carries it out, so the restore and the new
        // set-up each need a call of their own before the regular pass below.
        player->anim.joinState = kJoinStateRestore;
        PlayerCalcNodeMatrices(work, motion, player);
        player->anim.joinState = 0;
        PlayerCalcNodeMatrices(work, motion, player);
    }
    RememberLinks();
    PlayerCalcNodeMatrices(work, motion, player);
}

// Builds the player while the mode is still kKipoActCreate. Leaving that mode is what ends
// creation, so every early return has to come before the mode is set to stand.
void Create(Task* task) {
    TaskWork* work = task->work;
    const int32_t n = PlayerNumberOf(work);
    PlayerWork* player = PlayerInitAs(task, kCharacterId);
    if (player == nullptr) return; // the slot stays empty; try again next frame
    // The state bytes and the scratch may still hold what an earlier player in this slot left,
    // such as a flying bit or a tail phase.
    KipoStateOf(work) = KipoTaskState{};
    KipoScratchOf(player) = KipoScratch{};
    player->anim.table = KipoAnimTable;
    player->anim.reqAnim = 0;
    // The radius from the parameters holds only until KipoUpdateShapes first runs, which sets the
    // body to 4.0 or 2.25. When no collision was made, the later shape code finds a null pointer
    // and returns.
    if (CreateCollision(task, kKipoShapes, kShapeCount, 0) != 0)
        work->collision->shapes[0].a = player->params.radius;
    work->mode = kKipoActStand;
    CreateKipoLookTask(static_cast<uint8_t>(n), KipoHeadNodes[0].nodes);
    CreateKipoJointTask(static_cast<uint8_t>(n), KipoHeadNodes[1].nodes);
    LoadCharacterTexLists(kCharacterId);
    player->charTimer = 0;
    player->anim.joinList = KipoWeldTable;
    // The same condition as in FrameTail: while he is rolled, the links and the remembered copy
    // are both left alone, so they stay in step.
    if (!(work->flags & kTaskWorkRolled)) {
        SwapParts(player);
        RememberLinks();
    }
    // The helper tasks learn whose they are from the player number in their value field. If one
    // can't be created he simply goes without it; creation doesn't fail.
    if (Task* mouth = CreateTask(kTaskFlagTaskWork, kSupportTaskLevel, KipoMouthInit))
        mouth->work->value = static_cast<uint32_t>(n);
    if (Task* sway = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kSupportTaskLevel, KipoSwayExec))
        sway->work->value = static_cast<uint32_t>(n);
    // The follow camera's settings are shared, so only player 0 may set them.
    if (n == 0) SetCameraFollowParams(4, 20);
    task->destructor = KipoDestroy;
    // In the menus mode no display routine is set here; he is still drawn, by the direct call in
    // FrameTail.
    if (ModeWord != kTopModeMenus) task->display = KipoDisplay;
}

// Packs both levels into one nibble: attack 1 and defence 1 give 1 | 1 << 2 = 5. Each level must
// stay within 0 to 3, or it spills into its neighbour.
uint8_t Levels(int attack, int defence) {
    return static_cast<uint8_t>(attack | defence << kDamageDefenceShift);
}

// Replaces the low nibble and keeps the high one: a damage byte of 0xE0 with levels 5 becomes
// 0xE5.
void SetLevels(CollisionShape& shape, uint8_t levels) {
    shape.damage = static_cast<uint8_t>((shape.damage & ~0x0F) | levels);
}

// The movement step with the bump of running; false when the bump ended the row.
bool MoveWithBump(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Only the answer 2 counts as a bump; with any other the caller goes on with its row.
    if (PlayerMoveStep(work, motion, player) != 2) return true;
    PlayPlayerSE(work, kBumpSound, 1);
    actionkit::Act(work, player, kKipoActBump, 34);
    CreatePlayerHitSparks(work);
    // Turns him back with 30 percent of his speed: a forward 3.0 becomes -0.9. The vertical part
    // is untouched, and the friction row of kKipoActBump slows the rebound in the frames after.
    player->localSpeed.x *= kBumpRebound;
    player->localSpeed.z *= kBumpRebound;
    return false;
}

void RunRow(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // True only on the change away from animation 22, so the walking speed is added once. It comes
    // before the acceleration so that this frame's velocity already includes it.
    if (player->anim.prevAnim == 22 && player->anim.curAnim != 22)
        player->localSpeed.x += player->params.walkSpeed;
    PlayerAccelRun(work, motion, player);
    PlayerUpdateVelocity(work, motion, player);
    // Stops here after a bump, so that neither the local speed update nor the run animation
    // replaces the rebound and the bump animation just set.
    if (!MoveWithBump(work, motion, player)) return;
    UpdatePlayerLocalSpeed(work, motion, player);
    KipoRunAnim(work, motion, player);
}

void WallPushRow(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Animation 24 is the part of the action without pushing: he only slows down by friction. Any
    // other request means he pushes, with the push force and its sound.
    if (player->anim.reqAnim == 24) {
        PlayerAccelFriction(work, motion, player);
    } else {
        PlayerAccelPushPull(work, motion, player);
        PlayPushSE(work);
        // The previous animation was still 24 while the request no longer is, so this marks the
        // start of a push.
        if (player->anim.prevAnim == 24) PlayPlayerSE(work, kPushWallSound, 1);
    }
    PlayerUpdateVelocityPushing(work, motion, player);
    PlayerMoveStep(work, motion, player);
    UpdatePlayerLocalSpeed(work, motion, player);
}

// Down the pole by 0.5 a frame, no lower than the bottom of its first collision shape.
void SwingClimbRow(TaskWork* work, PlayerWork* player) {
    work->position.y -= kPoleClimbStep;
    // The pole may be gone or have no shapes; then the step down still counts but has no lower
    // limit.
    const Task* pole = player->heldObject;
    const TaskWork* pw = pole != nullptr ? pole->work : nullptr;
    if (pw != nullptr && pw->collision != nullptr && pw->collision->shapeCount > 0) {
        const CollisionShape& s = pw->collision->shapes[0];
        // The shape's b is taken as half its height. A pole at y 10 with offset 5 and b 12 ends at
        // 3, so a step from 3.2 to 2.7 is put back to 3.
        const float bottom = pw->position.y + s.offset.y - s.b;
        if (work->position.y < bottom) work->position.y = bottom;
    }
    // Comes after the limit, so that he is placed on the pole from the corrected height.
    KipoFollowPole(work, player);
}

// One movement row for each action, chosen by the mode that KipoActionStep has just left. A row
// may itself change the mode, as a bump does, but the new action's row first runs in the next
// frame.
void RunPipeline(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    switch (work->mode) {
    case kKipoActStand:
        PlayerGroundStep(work, motion, player);
        KipoIdleAnim(work, player);
        break;
    case kKipoActRun:
        RunRow(work, motion, player);
        break;
    case kKipoActPathRun:
        // The path and step helpers take the acceleration routine as an argument, so actions with
        // the same order of steps differ only in that routine.
        PlayerPathStep(work, motion, player, PlayerAccelStraight);
        KipoRunAnim(work, motion, player);
        break;
    case kKipoActRoll:
        PlayerSteeredStep(work, motion, player, PlayerAccelSlide);
        break;
    case kKipoActPathRoll:
        PlayerPathStep(work, motion, player, PlayerAccelSlide);
        break;
    case kKipoActJump:
    case kKipoActFall:
    case kKipoActFlightDrop:
    case kKipoActFallHolding:
    case kKipoActJumpHolding:
        PlayerAirStep(work, motion, player);
        break;
    case kKipoActSpring:
    case kKipoActSpringHolding:
        PlayerAccelStep(work, motion, player, PlayerAccelAir);
        break;
    case kKipoActBoost:
    case kKipoActBoostHolding:
        PlayerBoostStep(work, motion, player);
        break;
    case kKipoActGravityFall:
        PlayerAccelStep(work, motion, player, PlayerAccelGravity);
        break;
    case kKipoActSkid:
    case kKipoActHurt:
    case kKipoActRecoil:
    case kKipoActBump:
    case kKipoActSkidHolding:
    case kKipoActEventAnim:
        PlayerAccelStep(work, motion, player, PlayerAccelFriction);
        break;
    case kKipoActWallPush:
        WallPushRow(work, motion, player);
        break;
    // Flight is put together by hand because KipoFlightStep takes the place of an acceleration
    // routine; levelling out comes before it and the common closing steps after.
    case kKipoActFly:
        PlayerLevelOut(work, motion, player);
        KipoFlightStep(work, motion, player);
        PlayerStepTail(work, motion, player);
        break;
    case kKipoActSlopeSlide:
        PlayerSteeredStep(work, motion, player, PlayerAccelFrictionPush);
        break;
    case kKipoActTailAttack:
    case kKipoActStandHolding:
    case kKipoActGardenHold:
    case kKipoActGardenRelease:
    case kKipoActGardenCall:
        PlayerGroundStep(work, motion, player);
        break;
    case kKipoActLift:
    case kKipoActPutDown:
    case kKipoActShaken:
        PlayerAccelStep(work, motion, player, PlayerAccelFrictionPush);
        break;
    case kKipoActPushHolding:
        PlayerHeavyCarryStep(work, motion, player, PlayerUpdateVelocityPushing);
        break;
    case kKipoActRunHolding:
        // The counterpart of the test in RunRow for running with a held object: the walking speed
        // is added once, when animation 61 gives way to another.
        if (player->anim.prevAnim == 61 && player->anim.curAnim != 61)
            player->localSpeed.x += player->params.walkSpeed;
        PlayerAccelStep(work, motion, player, PlayerAccelRun);
        KipoRunAnim(work, motion, player);
        break;
    case kKipoActThrow:
        PlayerThrowStep(work, motion, player);
        break;
    case kKipoActWallPushHolding:
        PlayerHeavyCarryStep(work, motion, player, PlayerUpdateVelocityPushingB);
        PlayPushSE(work);
        break;
    case kKipoActThrowAir:
        PlayerThrowAirStep(work, motion, player);
        break;
    case kKipoActHeavyPush:
        PushTouchedHeavyObject(work, motion, player);
        break;
    case kKipoActLiftHeavy:
        PlayerShakeHeldObject(player);
        break;
    case kKipoActJumpPanel:
        if (JumpPanelAimPlayer(work, motion, player) <= 31) player->anim.reqAnim = 95;
        break;
    case kKipoActCourseRoll:
        PlayerUpdateVelocitySlideFree(work, motion, player);
        PlayerMoveStep(work, motion, player);
        // Cleared on the ground between the move and the local speed update, so that falling speed
        // doesn't build up from frame to frame while he rolls along.
        if (actionkit::Grounded(work)) motion->speed.y = 0.0f;
        UpdatePlayerLocalSpeed(work, motion, player);
        break;
    case kKipoActCourseRollAir:
        PlayerLevelOut(work, motion, player);
        PlayerAccelStep(work, motion, player, PlayerAccelSlide);
        break;
    case kKipoActPathHang:
    case kKipoActPathHangMove:
        PlayerMoveOnPathClamped(work, motion, player);
        KipoPathHangStep(work, motion, player);
        break;
    case kKipoActPathSlide:
    case kKipoActPathSlideMove:
        PlayerMoveOnPathForward(work, motion, player);
        KipoPathSlideStep(work, motion, player);
        break;
    case kKipoActSwingHold:
        KipoFollowPole(work, player);
        break;
    case kKipoActSwingClimb:
        SwingClimbRow(work, player);
        break;
    case kKipoActSwingLeft:
    case kKipoActSwingRight: {
        const int32_t turn = KipoPoleTurnStep(player);
        // Both directions use the same step with opposite signs. The angle turns first, so
        // KipoFollowPole works from the new facing.
        work->angle.y += work->mode == kKipoActSwingLeft ? turn : -turn;
        KipoFollowPole(work, player);
        break;
    }
    case kKipoActScriptedMove:
        UpdateScriptedMove(work);
        break;
    case kKipoActRise:
        PlayerRiseInWater(work, motion, player, WaterShallow);
        break;
    case kKipoActDeath:
        // KipoMain skips the action step during death, so the landing animation has to be
        // requested here. The test comes before the move, so a landing made by this frame's move
        // is answered in the next one.
        if (actionkit::Grounded(work)) player->anim.reqAnim = 28;
        PlayerLevelOut(work, motion, player);
        PlayerAccelStep(work, motion, player, PlayerAccelFriction);
        break;
    case kKipoActGardenGrab:
        PlayerAccelStep(work, motion, player, PlayerAccelRun);
        break;
    case kKipoActBoardRide:
    case kKipoActBoardSkid:
    case kKipoActBoardFall:
    case kKipoActBoardJump:
    case kKipoActBoardTrick:
    case kKipoActBoardCrash:
        KipoBoardRow(work, motion, player);
        break;
    default:
        // 18, 41, 43, 49, 61 and 62 move nothing.
        break;
    }
}

// The half of the frame after movement, also handed to CharFrameStart. The animation advances
// before the node matrices are calculated, and those come before drawing, so the figure drawn
// shows this frame's pose at this frame's position.
void FrameTail(Task* task, TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerMotionUpdate(&player->anim);
    // Rolled frames skip both the part swap and the node matrices; an upgrade gained meanwhile is
    // applied in the first frame after he unrolls.
    if (!(work->flags & kTaskWorkRolled)) {
        SwapParts(player);
        RelinkJoins(work, motion, player);
    }
    KipoPlaceBodyShape(work, player);
    KipoDisplay(task);
    if (player->heldObject != nullptr) KipoCarryHeld(work, motion, player);
    ProbeGroundAndDrawShadow(work, &player->ground);
    // With this bit he is not registered for collision this frame, yet the ground probe above and
    // the body shape's placement still take place.
    if (!(KipoStateOf(work).state2 & kKipoState2NoCollision)) {
        KipoUpdateShapes(work, player);
        RegisterCollision(work);
        // The radius grows with speed so that it covers the way he moves as well as his size: a
        // local speed of (3, 4, 0) has length 5, and with height 10 gives 15.
        SetCollisionRadius(work->collision, hxVectorLength(&player->localSpeed) + player->params.height);
    }
    PlayerFrameBegin(work, motion, player);
}

} // namespace

// Null while the table isn't bound, which the link helpers above allow for. The index itself isn't
// checked, so it must be a valid entry number.
OBJECT* KipoObject(int32_t n) {
    auto** table = static_cast<OBJECT**>(BoundTables.KIPO_OBJECTS);
    return table != nullptr ? table[n] : nullptr;
}

MODEL* KipoModel(int32_t n) {
    auto** table = static_cast<MODEL**>(BoundTables.KIPO_MODELS);
    return table != nullptr ? table[n] : nullptr;
}

// The mask keeps the index inside g_states and relies on the slot count being a power of two: with
// 8 slots, number 9 would land on slot 1.
KipoTaskState& KipoStateOf(const TaskWork* work) {
    return g_states[PlayerNumberOf(work) & (kPlayerSlotCount - 1)];
}

bool KipoHolding(const TaskWork* work) {
    return (work->flags & kKipoFlagHolding) != 0;
}

// Chooses the run animation together with the mode, so that no frame runs the new action with the
// animation of the old one.
void KipoToRun(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    work->mode = kKipoActRun;
    KipoRunAnim(work, motion, player);
}

// Player number 1 stays silent in all three sound wrappers; every other number is heard.
void PlayPlayerSE(TaskWork* work, int32_t id, int32_t priority) {
    if (PlayerNumberOf(work) != 1) PlaySE(id, nullptr, priority, 0);
}

void PlayPushSE(TaskWork* work) {
    if (PlayerNumberOf(work) == 1) return;
    // The push row calls this every frame, so the load decides each time whether the sound goes
    // on.
    if (GetPlayerLoadWeight(work) & 0x400) PlaySETimed(kPushSound, work, 1, 0, 2);
}

// Unlike the start, this doesn't ask for the load, so the sound can be stopped after the pushed
// object is gone.
void StopPushSE(TaskWork* work) {
    if (PlayerNumberOf(work) != 1) StopSE(kPushSound);
}

// The order matters: the action step settles the mode first, then the garden shape, the movement
// row and the frame's tail all work from that choice. A null from CharFrameStart ends the call,
// with nothing more to do this frame.
void KipoMain(Task* task) {
    PlayerWork* player = CharFrameStart(task, kKipoActCreate, Create, FrameTail);
    if (player == nullptr) return;
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;

    PlayerMarkOnObject(work, motion, (work->flags & CollisionWorkStanding) != 0);
    if (work->mode != kKipoActDeath) KipoActionStep(work, motion, player);
    // KipoUpdateShapes handles only shapes 0 to 3, so the reach in front is switched here, after
    // the action step may have started or ended the hold.
    CharShapeOnWhile(work, 4, work->mode == kKipoActGardenHold);
    RunPipeline(work, motion, player);
    FrameTail(task, work, motion, player);
}

// Create installs this only after PlayerInitAs has given him a slot, so the player number freed
// here is one he held.
void KipoDestroy(Task* task) {
    TaskWork* work = task->work;
    KipoResetTailParts();
    PlayerFree(PlayerNumberOf(work));
    StopOwnerSE(work);
    ReleaseCharacterTexLists(kCharacterId);
}

// Turns the centre height by his own rotation before adding it, so the body shape leans with him:
// on his side the centre lies beside his position instead of above it. The result is a world
// position.
void KipoPlaceBodyShape(TaskWork* work, PlayerWork* player) {
    if (work->collision == nullptr) return;
    VECTOR up{0.0f, player->params.centreHeight, 0.0f};
    LocalToWorldVector(work, &up);
    work->collision->shapes[0].offset = {work->position.x + up.x, work->position.y + up.y,
                                         work->position.z + up.z};
}

// Starts from the resting set-up every frame (full body, no levels, shapes 1 to 3 off) and then
// adds what the current state needs, so nothing has to be undone when an action ends.
void KipoUpdateShapes(TaskWork* work, PlayerWork* player) {
    if (work->collision == nullptr) return;
    CollisionShape* shapes = work->collision->shapes;
    shapes[0].a = kBodySize;
    SetLevels(shapes[0], 0);
    for (int i = 1; i <= 3; ++i)
        shapes[i].flags |= kShapeOff;
    // While rolled the body gets attack 1 and defence 1, which makes its low nibble 5.
    if (work->flags & kTaskWorkRolled) SetLevels(shapes[0], Levels(1, 1));
    if (work->mode == kKipoActFly) {
        shapes[0].a = kFlyingBodySize;
        shapes[3].flags &= ~kShapeOff;
        // Sets the rotor shape 2 behind him and 8.25 up. Facing angle 0 at (10, 0, 10) puts it at
        // (8, 8.25, 10).
        shapes[3].offset = {work->position.x - kRotorBack * hxCos(work->angle.y),
                            work->position.y + kRotorRaise,
                            work->position.z - kRotorBack * hxSin(work->angle.y)};
    } else if (work->mode == kKipoActTailAttack) {
        // The tips are world positions read from the scratch as last written there, so they have
        // to be brought up to date before this point in the frame.
        const KipoScratch& s = KipoScratchOf(player);
        shapes[1].flags &= ~kShapeOff;
        shapes[2].flags &= ~kShapeOff;
        shapes[1].offset = s.tailTipA;
        shapes[2].offset = s.tailTipB;
    }
}
