// Torvo's player task: creation, the frame order with the movement pipeline of every action, the body
// shape, the animation choice and the display.
#include "characters/torvo.h"
#include "characters/actionkit.h"
#include "characters/charframe.h"

#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "characters/groundslope.h"
#include "characters/players.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/gravity.h"
#include "collision/shadow.h"
#include "data/chartables.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/geometry.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "objects/jumppanel.h"
#include "orv/DataModule.h"
#include "player/animctrl.h"
#include "player/charext.h"
#include "player/charservices.h"
#include "player/headlook.h"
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
#include "player/torvoeffects.h"
#include "player/torvosupport.h"
#include "render/RenderStates.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>
#include <cstddef>
#include <new>

// Drives one playable character per task. Each frame TorvoMain lets TorvoActionStep settle
// work->mode, then RunPipeline moves the body by the row for that mode, and FrameTail advances the
// animation, rebuilds the nodes, draws and registers the collision. A row may change the mode
// itself; the new row then runs from the next frame. Per-player extras live in the scratch area of
// PlayerWork, while the object tables, the join tables and three file-level variables are shared
// state. Create must have succeeded before the frame functions can run, and TorvoDestructor undoes
// its loads and model swaps.
static_assert(sizeof(TorvoScratch) <= sizeof(PlayerWork::charScratch));
// TorvoScratchOf reinterprets raw storage as a TorvoScratch, so the struct must fit the area and
// begin at an offset its alignment accepts. Growing the struct past the area stops the build here
// instead of overwriting neighbouring fields.
static_assert(offsetof(PlayerWork, charScratch) % alignof(TorvoScratch) == 0);

// The reference points into the player's own storage and lasts no longer than the player work
// does. Nothing is constructed here; std::launder lets the compiler treat the storage as the
// struct already living there.
TorvoScratch& TorvoScratchOf(PlayerWork* player) {
    return *std::launder(reinterpret_cast<TorvoScratch*>(player->charScratch));
}

namespace {

constexpr int32_t kSupportTaskLevel = 3;
constexpr int32_t kAltTexListSet = 8;
constexpr int32_t kTexListSet = 0;
// The final battle's level: the final form draws its animations 134-145 with the second set, as the
// alternate stage does.
constexpr int16_t kFinalFormLevel = 19;

// Create loads set 8 on this answer and TorvoDestructor releases it on the same question, so the
// load and the release pair up when the answer is the same at both times.
bool UsesAltTexLists() {
    return TorvoAltStage() || GetGameState().level == kFinalFormLevel;
}

// Object-table entries of the model that this file relinks.
enum : int32_t {
    kObjUpgradeBBase = 3,
    kObjSubtreeA = 5,
    kObjSubtreeHost = 6,
    kObjHandR = 14,
    kObjHandRPlain = 15,
    kObjHandL = 19,
    kObjHandLPlain = 20,
    kObjLevel19Root = 22,
    kObjMouthAttach = 45,
    kObjMouthTree = 46,
    kObjMouthMorph = 47,
    kObjHandLUpgrade = 58,
    kObjHandRUpgrade = 60,
    kObjUpgradeBHost = 62,
    kObjUpgradeB = 63,
    // These two nodes get their model pointer replaced by TorvoMorphRunParts; the entries above
    // are used for links and attachments.
    kMorphNodeA = 21,
    kMorphNodeB = 16,
};
// Index into TorvoWeldTable. Its nodeB has to follow the sibling of entry 6, otherwise the joins
// would work on a subtree that is no longer linked.
constexpr int32_t kJoinSubtreeEntry = 11;

constexpr float kBodyRadius = 4.0f; // overwritten with the row's radius
// The damage byte holds attack in bits 0-1 and defence in bits 2-3, so attack 1 with defence 3
// gives 1 | 3 << 2 = 13.
constexpr uint8_t kDamageDefenceShift = 2;
constexpr int32_t kLoopSound = 777;
constexpr int32_t kBumpSound = 1222;
// Turns the horizontal speed round and keeps 30 percent of it: 2.0 becomes -0.6.
constexpr float kBumpRebound = -0.3f;
constexpr float kChargeSparkChance = 0.1f;
constexpr int32_t kChargeSparkCount = 31;
constexpr float kDisplayRadius = 15.0f;
constexpr float kPoleClimbStep = 0.5f;
constexpr float kBarClimbStep = 0.3f;
// The turn row masks the sum with 0xFE00, which rounds down to a multiple of 512, so the step
// taken differs from 768. From 0x1000 the left turn gives 0x1300, masked to 0x1200, and the right
// turn gives 0x0D00, masked to 0x0C00.
constexpr int32_t kBarTurnStep = 768;

// The body and the reach in front.
const CollisionShape kTorvoShapes[2] = {
    {0, ShapeBody, 0x06, 0xE0, 0x420, {0.0f, 1.0f, 0.0f}, kBodyRadius, 4.0f, 0.65f, 0.0f, {0, 0, 0}},
    {2, ShapeCylinder, 0x70, 0x00, 0x382008, {0.0f, 2.0f, 4.0f}, 3.5f, 10.0f, 0.0f, 0.0f, {0, 0, 0}},
};

// The subtree last linked behind entry 6; whether sound 777 plays; whether the action is an alternate one.
OBJECT* g_lastSubtree = nullptr;
bool g_loopSoundOn = false;
// Refreshed in TorvoMain ahead of the pipeline and read by TorvoDisplay, which picks light setup 4
// instead of 2 when it is true.
bool g_altAction = false;

// The bound table is looked up again on each call, so a rebinding takes effect at once. An unbound
// table gives null, which callers have to expect; n must be a valid index of the table.
OBJECT* Obj(int32_t n) {
    auto** table = static_cast<OBJECT**>(BoundTables.TORVO_OBJECTS);
    return table != nullptr ? table[n] : nullptr;
}

// Replaces the host's whole sibling chain by whatever the entry heads. A null entry therefore ends
// the chain, while a null host leaves everything as it was.
void LinkSibling(int32_t host, int32_t entry) {
    OBJECT* h = Obj(host);
    if (h != nullptr) h->sibling = Obj(entry);
}

// Both lists end at an entry whose root is null; Create walks them by that rule.
JoinVertexEntry* JoinList() {
    return TorvoAltStage() ? TorvoAltWeldTable : TorvoWeldTable;
}

// The join state travels inside player->anim and not as an argument, so it has to be stored before
// the matrices are calculated.
void RecalcNodes(TaskWork* work, MotionWork* motion, PlayerWork* player, int16_t state) {
    player->anim.joinState = state;
    PlayerCalcNodeMatrices(work, motion, player);
}

// Points the join list's subtree entry at entry 6's current sibling and sets the joins up again.
void RelinkSubtree(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    OBJECT* host = Obj(kObjSubtreeHost);
    if (host == nullptr) return;
    // Create gets here before it has picked a list, so the list is set first. The subtree entry is
    // updated next, and the recalculation comes last so that it works with the new node.
    player->anim.joinList = TorvoWeldTable;
    TorvoWeldTable[kJoinSubtreeEntry].nodeB = host->sibling;
    RecalcNodes(work, motion, player, 0);
}

void TorvoMouthInit(Task* task) {
    auto** motions = static_cast<MOTION**>(BoundTables.TORVO_MOTIONS);
    MOTION* shapes = motions != nullptr ? motions[0] : nullptr;
    // A zero result leaves the task's functions untouched. After a successful setup the task
    // switches to the regular mouth function, so this setup does not run again.
    if (SetupCharMouthWork(task, Obj(kObjMouthAttach), Obj(kObjMouthTree), Obj(kObjMouthMorph), shapes) == 0)
        return;
    task->destructor = CharMouthDestruct;
    task->exec = CharMouthExec;
}

// Order matters: PlayerInit has to supply the player work first, the animation is advanced before
// the node matrices are calculated, and the display and destructor are installed at the end. An
// early return leaves the mode, the shapes and those two functions unset.
void Create(Task* task) {
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;
    const int32_t n = PlayerNumberOf(work);
    work->value &= ~0xFF00u; // character id 0
    PlayerInit(n, task);
    PlayerWork* player = motion->playerWork;
    if (player == nullptr) return; // the slot stays empty; try again next frame
    player->anim.table = TorvoAnimTable;
    player->anim.reqAnim = 0;

    if (!TorvoAltStage()) {
        OBJECT* host = Obj(kObjSubtreeHost);
        // The object table outlives a single player, so entry 6 may still carry another subtree
        // from earlier. The joins are set up again just when the link really changes.
        if (host != nullptr && host->sibling != Obj(kObjSubtreeA)) {
            host->sibling = Obj(kObjSubtreeA);
            RelinkSubtree(work, motion, player);
        }
        player->anim.joinList = TorvoWeldTable;
    }
    OBJECT* host = Obj(kObjSubtreeHost);
    // Remembering the current link keeps the first TorvoDisplay from taking it for a change and
    // redoing the joins.
    g_lastSubtree = host != nullptr ? host->sibling : nullptr;

    // The table row carries a fixed radius; the player's own one replaces it once the collision
    // exists.
    if (CreateCollision(task, kTorvoShapes, 2, 0) != 0) work->collision->shapes[0].a = player->params.radius;
    work->mode = kTorvoActStand;
    player->charTimer = 0;
    LoadCharacterTexLists(kTexListSet);
    if (UsesAltTexLists()) LoadCharacterTexLists(kAltTexListSet);
    TorvoScratchOf(player).morphWeightA = 0.0f;
    TorvoScratchOf(player).morphWeightB = 0.0f;
    CreateTorvoLookTask(static_cast<uint8_t>(n), TorvoHeadNodes.nodes);
    // Same order as in FrameTail: the motion state is brought up to date, then the nodes are
    // calculated from it.
    PlayerMotionUpdate(&player->anim);

    JoinVertexEntry* list = JoinList();
    // The join table is edited in place and keeps its values between creations, so the mode is
    // written for both outcomes. Otherwise a visit to level 19 would leave its joins switched on
    // elsewhere.
    const int8_t mode = GetGameState().level == 19 ? kJoinBFollowsA : kJoinOff;
    for (JoinVertexEntry* e = list; e->root != nullptr; ++e)
        if (e->root == Obj(kObjLevel19Root)) e->mode = mode;
    player->anim.joinList = list;
    PlayerCalcNodeMatrices(work, motion, player);

    if (!TorvoAltStage()) {
        // The player number is handed over through the new task's value field. If a task cannot be
        // created, the player simply goes without it.
        if (Task* mouth = CreateTask(kTaskFlagTaskWork, kSupportTaskLevel, TorvoMouthInit))
            mouth->work->value = static_cast<uint32_t>(n);
        if (Task* sway =
                CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kSupportTaskLevel, TorvoSwayExec))
            sway->work->value = static_cast<uint32_t>(n);
    }
    task->display = TorvoDisplay;
    task->destructor = TorvoDestructor;
}

// The first matching case wins, so the stronger states are tested first: a rolled chain dash gives
// 2 | 3 << 2 = 14 and not the 5 of a plain roll. Invincibility or the alternate form gives 15, the
// cart seat 4, anything else 0.
uint8_t DamageByte(const TaskWork* work, const PlayerWork* player) {
    int attack = 0;
    int defence = 0;
    if ((player->itemFlags & ItemInvincible) || (player->upgrades & kUpgradeAlternateForm)) {
        attack = 3;
        defence = 3;
    } else if (work->mode == kTorvoActChainDash) {
        attack = 2;
        defence = 3;
    } else if (work->mode == kTorvoActChargedDash) {
        attack = 1;
        defence = 3;
    } else if (work->flags & kTaskWorkRolled) {
        attack = 1;
        defence = 1;
    } else if (work->mode == kTorvoActCartSeat) {
        defence = 1;
    }
    return static_cast<uint8_t>(attack | defence << kDamageDefenceShift);
}

// Bit 0 stands for the current frame. FrameTail shifts the byte left after drawing, so a trail set
// in two frames running reads 0b11 at the second display, and a mark drops out after eight shifts.
void SetTrail(PlayerWork* player) {
    TorvoScratchOf(player).trailHistory |= 1;
}

void SpinEffects(TaskWork* work, PlayerWork* player) {
    StartTorvoSpinTrail(work);
    SetTrail(player);
    StartTorvoSpinFlash(work);
}

// The movement step with the bump of the ground actions; false when the bump ended the row.
bool MoveWithBump(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // The value 2 reports the bump. Callers must then skip their local speed update and run
    // animation, which would otherwise replace the rebound speed and animation 27 set below. The
    // vertical speed is left alone.
    if (PlayerMoveStep(work, motion, player) != 2) return true;
    if (!TorvoAltStage()) TorvoSound(work, kBumpSound);
    work->mode = kTorvoActBump;
    player->anim.reqAnim = 27;
    CreatePlayerHitSparks(work);
    player->localSpeed.x *= kBumpRebound;
    player->localSpeed.z *= kBumpRebound;
    return false;
}

void RunningRow(TaskWork* work, MotionWork* motion, PlayerWork* player, uint16_t turnAnim, bool bump) {
    // When the turn animation has given way to another one, the forward speed gets a push of
    // walkSpeed. It is added before the acceleration so that it already counts in this frame's
    // velocity.
    if (player->anim.prevAnim == turnAnim && player->anim.curAnim != turnAnim)
        player->localSpeed.x += player->params.walkSpeed;
    PlayerAccelRun(work, motion, player);
    PlayerUpdateVelocity(work, motion, player);
    // Running empty-handed can bump; running with something held passes false and ignores the
    // result of the move.
    if (bump) {
        if (!MoveWithBump(work, motion, player)) return;
    } else {
        PlayerMoveStep(work, motion, player);
    }
    UpdatePlayerLocalSpeed(work, motion, player);
    TorvoRunAnim(work, motion, player);
}

void BoostRow(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // A fast rise, the limit itself included, uses the friction-push acceleration; below it the
    // ordinary air acceleration takes over.
    if (player->localSpeed.y >= player->params.highRiseSpeed)
        PlayerAccelFrictionPush(work, motion, player);
    else
        PlayerAccelAir(work, motion, player);
    PlayerUpdateVelocity(work, motion, player);
    PlayerMoveAndLocal(work, motion, player);
}

void ChargedDashRow(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    TorvoChargedDashStep(work, motion, player);
    // Unlike MoveWithBump, this has to end what the charged dash keeps running: the attacking
    // flag, the action timer and sound 764. The return also leaves out the trail, so none is
    // marked for the bump frame.
    if (PlayerMoveStep(work, motion, player) == 2) {
        if (!TorvoAltStage()) TorvoSound(work, kBumpSound);
        work->mode = kTorvoActBump;
        player->anim.reqAnim = 27;
        work->flags &= static_cast<uint16_t>(~kTorvoFlagAttacking);
        TorvoScratchOf(player).actionTimer = 0;
        StopSE(764);
        CreatePlayerHitSparks(work);
        return;
    }
    UpdatePlayerLocalSpeed(work, motion, player);
    StartTorvoSpinTrail(work);
    SetTrail(player);
}

void PushRow(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Animation 21 lets the speed run down by friction alone; any other one applies the push. The
    // two sounds belong to the pushing branch, and 1226 needs 21 as the previous animation.
    if (player->anim.reqAnim == 21) {
        PlayerAccelFriction(work, motion, player);
    } else {
        PlayerAccelPushPull(work, motion, player);
        if (!TorvoAltStage()) {
            if (GetPlayerLoadWeight(work) & 0x400) PlaySETimed(15, work, 1, 0, 2);
            if (player->anim.prevAnim == 21) PlaySE(1226, work, 1, 0);
        }
    }
    PlayerUpdateVelocityPushing(work, motion, player);
    PlayerMoveAndLocal(work, motion, player);
}

void TrappedRow(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    SetPlayerMouth(static_cast<uint8_t>(PlayerNumberOf(work)), 30);
    PlayerAccelFrictionPush(work, motion, player);
    PlayerUpdateVelocity(work, motion, player);
    float m = 0.0f;
    // With the stick held, the velocity just computed is overwritten before the move. For r() from
    // 0 to just under 1, x and z land between -m/2 and m/2. On the ground a fifth of the frames
    // also hop, with a rise of 0.3 to 0.5. Without stick input the computed velocity stands.
    if (GetPlayerAnalog(work, nullptr, &m)) {
        auto r = [] { return static_cast<float>(host::rand()) / 32768.0f; };
        motion->speed.x = (0.5f - r()) * m;
        if (actionkit::Grounded(work) && r() < 0.2f) motion->speed.y = 0.2f * r() + 0.3f;
        motion->speed.z = (0.5f - r()) * m;
    }
    PlayerMoveAndLocal(work, motion, player);
}

void DrowningRow(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    float rise = 0.0f;
    const VECTOR* centre = work->collision != nullptr ? &work->collision->shapes[0].offset : &work->position;
    // The body rises while it is below the water surface, by the remaining distance and at most
    // 0.4, so it does not overshoot. With the surface at 10, a centre at 9.8 rises 0.2 and one at
    // 5 rises 0.4. If a condition fails the vertical speed becomes 0.
    if ((player->anim.flags & 1) && (player->ground.aboveFlags & WaterShallow) &&
        centre->y < player->ground.aboveHeight) {
        rise = player->ground.aboveHeight - centre->y;
        if (rise > 0.4f) rise = 0.4f;
    }
    player->localSpeed.y = rise;
    PlayerLevelOut(work, motion, player);
    PlayerAccelStep(work, motion, player, PlayerAccelFriction);
}

// The rows share one pattern: acceleration, then velocity, then movement, then animation or
// effects that depend on the result. Swapping steps would make a frame move with the previous
// frame's speed.
void RunPipeline(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const PhysicsParams& p = player->params;
    switch (work->mode) {
    case kTorvoActStand:
        PlayerGroundStep(work, motion, player);
        TorvoIdleAnim(work, motion, player);
        break;
    case kTorvoActRun:
        RunningRow(work, motion, player, 30, true);
        break;
    case kTorvoActPathRun:
        PlayerAccelStraight(work, motion, player);
        PlayerUpdateVelocityForward(work, motion, player);
        PlayerMoveOnPath(work, motion, player);
        TorvoRunAnim(work, motion, player);
        break;
    case kTorvoActSpinCharge:
        PlayerSteeredStep(work, motion, player, PlayerAccelFriction);
        StartTorvoChargeDust(work);
        // With the upgrade, about one frame in ten throws three bursts of sparks; without it no
        // random number is drawn.
        if ((player->upgrades & 0x0002) && static_cast<float>(host::rand()) / 32768.0f < kChargeSparkChance)
            for (int i = 0; i < 3; ++i)
                StartTorvoSparks(work, kChargeSparkCount);
        break;
    case kTorvoActSpinDash:
        PlayerSteeredStep(work, motion, player, PlayerAccelSlide);
        // The speed is read after the step, so the effects stop in the same frame in which the
        // slide falls below jogSpeed.
        if (player->localSpeed.x >= p.jogSpeed) SpinEffects(work, player);
        break;
    case kTorvoActChargedDash:
        ChargedDashRow(work, motion, player);
        break;
    case kTorvoActPathRoll:
        PlayerAccelSlide(work, motion, player);
        PlayerUpdateVelocityForward(work, motion, player);
        PlayerMoveOnPath(work, motion, player);
        StartTorvoSpinFlash(work);
        break;
    case kTorvoActJump:
    case kTorvoActFall:
    case kTorvoActFallHolding:
    case kTorvoActJumpHolding:
        PlayerAirStep(work, motion, player);
        break;
    case kTorvoActSpring:
    case kTorvoActSpringHolding:
    case kTorvoActAltSpringLaunch:
        PlayerAccelStep(work, motion, player, PlayerAccelAir);
        break;
    case kTorvoActBoost:
    case kTorvoActBoostHolding:
    case kTorvoActAltBoostLaunch:
        BoostRow(work, motion, player);
        break;
    case kTorvoActDashLaunch:
        PlayerAccelStep(work, motion, player, PlayerAccelGravity);
        break;
    case kTorvoActSkid:
    case kTorvoActRecoil:
    case kTorvoActBump:
    case kTorvoActSkidHolding:
    case kTorvoActScriptedPose:
        PlayerAccelStep(work, motion, player, PlayerAccelFriction);
        break;
    case kTorvoActHoming:
    case kTorvoActAltHoming:
        PlayerLevelOut(work, motion, player);
        TorvoHomingStep(work, motion, player);
        PlayerMoveAndLocal(work, motion, player);
        // TorvoHomingStep may have ended the homing by changing the mode, so the mode is tested
        // again and the spin effects are left out in that case.
        if (work->mode == kTorvoActHoming || work->mode == kTorvoActAltHoming) {
            if (work->mode == kTorvoActHoming) {
                SpinEffects(work, player);
            } else {
                StartTorvoAltSpinEffect(work);
                SetTrail(player);
                StartTorvoAltSpinEffect2(work);
            }
        }
        break;
    case kTorvoActPush:
        PushRow(work, motion, player);
        break;
    case kTorvoActHurt:
        // Levelling out is limited to the ground here; in the air the body keeps its tilt.
        if (actionkit::Grounded(work)) PlayerLevelOut(work, motion, player);
        PlayerAccelStep(work, motion, player, PlayerAccelFriction);
        break;
    case kTorvoActSlopeSlide:
        PlayerSteeredStep(work, motion, player, PlayerAccelFrictionPush);
        break;
    case kTorvoActLift:
    case kTorvoActPutDown:
    case kTorvoActShaken:
        PlayerAccelStep(work, motion, player, PlayerAccelFrictionPush);
        break;
    case kTorvoActStandHolding:
    case kTorvoActGardenHold:
    case kTorvoActGardenPutBack:
    case kTorvoActGardenCall:
    case kTorvoActAltStand:
        PlayerGroundStep(work, motion, player);
        break;
    case kTorvoActGrip:
        PlayerHeavyCarryStep(work, motion, player, PlayerUpdateVelocityPushing);
        break;
    case kTorvoActRunHolding:
        RunningRow(work, motion, player, 36, false);
        break;
    case kTorvoActThrow:
        PlayerThrowStep(work, motion, player);
        break;
    case kTorvoActPull:
        PlayerHeavyCarryStep(work, motion, player, PlayerUpdateVelocityPushingB);
        if ((GetPlayerLoadWeight(work) & 0x400) && !TorvoAltStage()) PlaySETimed(15, work, 1, 0, 2);
        break;
    case kTorvoActAirThrow:
        PlayerThrowAirStep(work, motion, player);
        break;
    case kTorvoActHeavyPush:
        PushTouchedHeavyObject(work, motion, player);
        break;
    case kTorvoActShakeHeld:
        PlayerShakeHeldObject(player);
        break;
    case kTorvoActPathHang:
    case kTorvoActPathHangMove:
        PlayerMoveOnPathClamped(work, motion, player);
        TorvoPathHangAnim(work, motion, player);
        break;
    case kTorvoActPathClimb:
    case kTorvoActPathClimbMove:
        PlayerMoveOnPathForward(work, motion, player);
        TorvoPathClimbAnim(work, motion, player);
        break;
    case kTorvoActJumpPanel:
        if (JumpPanelAimPlayer(work, motion, player) <= 31) player->anim.reqAnim = 72;
        break;
    case kTorvoActTrapped:
        TrappedRow(work, motion, player);
        break;
    case kTorvoActChainDash:
        PlayerLevelOut(work, motion, player);
        // A zero result turns the dash into a fall and drops the flags it held. This frame still
        // moves and marks its trail, and the damage byte, set before the pipeline, changes from
        // the next frame on.
        if (TorvoChainDashStep(work, motion, player) == 0) {
            work->mode = kTorvoActFall;
            player->anim.reqAnim = 18;
            work->flags &= static_cast<uint16_t>(~(kTaskWorkRolled | kTorvoFlagAttacking));
        }
        PlayerMoveAndLocal(work, motion, player);
        StartTorvoSpinTrail(work);
        SetTrail(player);
        break;
    case kTorvoActPoleClimb:
        if (player->heldObject != nullptr && player->heldObject->work != nullptr) {
            const TaskWork* pole = player->heldObject->work;
            // This mode moves down the pole and stops at its lower end, taken from the first shape
            // when there is one. A pole at 20 with offset 5 and extent 15 ends at 10, so a player
            // at 10.3 steps to 9.8 and is held at 10.
            float bottom = pole->position.y;
            if (pole->collision != nullptr && pole->collision->shapeCount > 0)
                bottom += pole->collision->shapes[0].offset.y - pole->collision->shapes[0].b;
            work->position.y = std::fmax(work->position.y - kPoleClimbStep, bottom);
        }
        TorvoFollowPole(work, motion, player);
        break;
    case kTorvoActPoleHold:
        TorvoFollowPole(work, motion, player);
        break;
    case kTorvoActPoleTurnLeft:
    case kTorvoActPoleTurnRight:
        TorvoPoleTurnStep(work, motion, player);
        TorvoFollowPole(work, motion, player);
        break;
    case kTorvoActBarTurnLeft:
    case kTorvoActBarTurnRight: {
        const int32_t turn = work->mode == kTorvoActBarTurnLeft ? kBarTurnStep : -kBarTurnStep;
        // The mask also wraps the angle to 16 bits, so turning right from 0 gives 0xFC00 and not a
        // negative angle.
        work->angle.y = (work->angle.y + turn) & 0xFE00;
        TorvoFollowBar(work, motion, player);
        break;
    }
    case kTorvoActBarClimb:
        // The height changes before TorvoFollowBar runs, so the follow step sees the new position.
        work->position.y += kBarClimbStep;
        TorvoFollowBar(work, motion, player);
        break;
    case kTorvoActBarHang:
    case kTorvoActBarPull:
    case kTorvoActBarJump:
        TorvoFollowBar(work, motion, player);
        break;
    case kTorvoActSwingRelease:
        CameraAllowFree(1);
        PlayerLevelOut(work, motion, player);
        PlayerAccelStep(work, motion, player, PlayerAccelSlide);
        break;
    case kTorvoActGardenPickUp:
        PlayerAccelStep(work, motion, player, PlayerAccelRun);
        break;
    case kTorvoActAltRun:
        PlayerAccelRun(work, motion, player);
        PlayerUpdateVelocity(work, motion, player);
        // The alternate form has no bump action: it returns to its stand with animation 134 and
        // rebounds without sparks or sound.
        if (PlayerMoveStep(work, motion, player) == 2) {
            work->mode = kTorvoActAltStand;
            player->anim.reqAnim = 134;
            player->localSpeed.x *= kBumpRebound;
            player->localSpeed.z *= kBumpRebound;
        } else {
            UpdatePlayerLocalSpeed(work, motion, player);
            TorvoAltRunAnim(work, motion, player);
        }
        break;
    case kTorvoActAltPathRun:
        PlayerAccelStraight(work, motion, player);
        PlayerUpdateVelocityForward(work, motion, player);
        PlayerMoveOnPath(work, motion, player);
        TorvoAltRunAnim(work, motion, player);
        StartTorvoAltSpinEffect(work);
        SetTrail(player);
        break;
    case kTorvoActAltFall:
    case kTorvoActAltJump:
        PlayerLevelOut(work, motion, player);
        PlayerAccelStep(work, motion, player, PlayerAccelAir);
        break;
    case kTorvoActScriptedMove:
        UpdateScriptedMove(work);
        break;
    case kTorvoActDrowning:
        DrowningRow(work, motion, player);
        break;
    case kTorvoActDeath:
        // TorvoMain skips TorvoActionStep in this mode, so the landing animation has to be
        // requested here.
        if (actionkit::Grounded(work)) player->anim.reqAnim = 87;
        PlayerLevelOut(work, motion, player);
        PlayerAccelStep(work, motion, player, PlayerAccelFriction);
        break;
    case kTorvoActSlide:
    case kTorvoActSlideRolled:
    case kTorvoActSlideAirborne:
    case kTorvoActSlideJump:
    case kTorvoActSlideTumble:
    case kTorvoActBoardRide:
    case kTorvoActBoardBrake:
    case kTorvoActBoardFall:
    case kTorvoActBoardJump:
    case kTorvoActTrickJump:
    case kTorvoActBoardHit:
    case kTorvoActBallRide:
    case kTorvoActBallRideAirborne:
        TorvoRideRow(work, motion, player);
        break;
    default:
        // 20, 41, 45 and 63 move nothing.
        break;
    }
}

// Each link is written in both cases, so losing an upgrade brings the plain part back. Since the
// links change which nodes hang in the tree, this runs before the matrices are calculated.
void RelinkUpgradeParts(PlayerWork* player) {
    if (player->upgrades & 0x0002) {
        LinkSibling(kObjHandL, kObjHandLUpgrade);
        LinkSibling(kObjHandR, kObjHandRUpgrade);
    } else {
        LinkSibling(kObjHandL, kObjHandLPlain);
        LinkSibling(kObjHandR, kObjHandRPlain);
    }
    LinkSibling(kObjUpgradeBHost, (player->upgrades & 0x0001) ? kObjUpgradeB : kObjUpgradeBBase);
}

// Animation 146 holds the loop. The flag makes the sound start once on entry and stop once on
// leaving, not again with each frame.
void AltStageLoopSound(TaskWork* work, PlayerWork* player) {
    if (player->anim.reqAnim == 146) {
        // Slots 2 and 3 are the feet.
        player->nodePos[2].y = 0.0f;
        player->nodePos[3].y = 0.0f;
        if (!g_loopSoundOn) {
            PlaySEHeld(kLoopSound, work, 3, 0);
            g_loopSoundOn = true;
        }
    } else if (g_loopSoundOn) {
        StopSE(kLoopSound);
        g_loopSoundOn = false;
    }
}

// Later steps rely on earlier ones: the matrices need the new motion frame, and the display draws
// around the body shape's centre, which must be placed first. The trail byte is shifted after the
// display has had its chance to use it.
void FrameTail(Task* task, TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerMotionUpdate(&player->anim);
    // While rolled, the links and the node matrices are not redone here.
    if (!(work->flags & kTaskWorkRolled)) {
        if (!TorvoAltStage()) RelinkUpgradeParts(player);
        PlayerCalcNodeMatrices(work, motion, player);
    }
    if (TorvoAltStage()) AltStageLoopSound(work, player);
    TorvoPlaceBodyShape(work, motion, player);
    TorvoDisplay(task);
    if (player->heldObject != nullptr) TorvoCarryHeld(work, motion, player);
    TorvoScratchOf(player).trailHistory = static_cast<uint8_t>(TorvoScratchOf(player).trailHistory << 1);
    ProbeGroundAndDrawShadow(work, &player->ground);
    const uint16_t cur = player->anim.curAnim;
    CollisionInfo* info = work->collision;
    // Animations 75 and 143 and the bar actions take no part in collision. The range test relies
    // on the bar modes having consecutive values from BarHang to BarClimb.
    if (cur != 75 && cur != 143 && !(work->mode >= kTorvoActBarHang && work->mode <= kTorvoActBarClimb)) {
        RegisterCollision(work);
        // The radius grows with the speed to cover the distance moved: a speed of 3 with a height
        // of 10 gives 13.
        SetCollisionRadius(info, hxVectorLength(&player->localSpeed) + player->params.height);
    } else if (info != nullptr) {
        // An unregistered body would otherwise keep the partner and hit bits of an earlier frame
        // and seem to be still touching something.
        info->lastPartnerShape = -1;
        info->lastPartner = nullptr;
        info->flags &= static_cast<uint16_t>(~0x1F);
    }
    PlayerFrameBegin(work, motion, player);
}

} // namespace

// The flag is asked afresh at each call. The join list and the support tasks were chosen in
// Create, and nothing in the frame functions here chooses them again.
bool TorvoAltStage() {
    return AlternateFormFlag != 0;
}

// Sounds sent through here are heard for player 0; other players stay silent.
void TorvoSound(TaskWork* work, int32_t id) {
    if (PlayerNumberOf(work) == 0) PlaySE(id, work, 1, 0);
}

// A null from CharFrameStart means there is nothing left to do for this frame. Otherwise the
// damage byte and the alternate flag are derived after the action step, so they match the mode
// that the pipeline is about to run.
void TorvoMain(Task* task) {
    PlayerWork* player = CharFrameStart(task, kTorvoActCreate, Create, FrameTail);
    if (player == nullptr) return;
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;

    // Standing contact counts as being on an object only while the body is not rising, so a jump
    // leaves the object at once even if the contact bit is still set.
    if ((work->flags & CollisionWorkStanding) && motion->speed.y <= 0.0f)
        work->flags |= kTaskWorkOnObject;
    else
        work->flags &= static_cast<uint16_t>(~kTaskWorkOnObject);
    // Death takes no further actions; its row in the pipeline still moves the body.
    if (work->mode != kTorvoActDeath) TorvoActionStep(work, motion, player);

    if (work->collision != nullptr) {
        CollisionShape* shapes = work->collision->shapes;
        // The upper four bits belong to the shape and are kept: 0x50 with a plain roll becomes
        // 0x55.
        shapes[0].damage = static_cast<uint8_t>((shapes[0].damage & ~0x0F) | DamageByte(work, player));
        // The reach shape loses bit 0x10 during the garden hold, and the other branch puts it back
        // as soon as the mode changes.
        if (work->mode == kTorvoActGardenHold)
            shapes[1].flags &= ~0x10u;
        else
            shapes[1].flags |= 0x10u;
    }
    // The count advances while rolled and is not reset here; TorvoDisplay uses its low bits to
    // alternate between two pictures.
    if (work->flags & kTaskWorkRolled) ++TorvoScratchOf(player).rolledFrames;
    g_altAction = work->mode >= kTorvoActAltFirst && work->mode <= kTorvoActAltLast;
    RunPipeline(work, motion, player);
    FrameTail(task, work, motion, player);
}

void TorvoDestructor(Task* task) {
    TaskWork* work = task->work;
    PlayerWork* player = task->motionWork != nullptr ? task->motionWork->playerWork : nullptr;
    if (player != nullptr) {
        // Any request other than 13 makes TorvoMorphRunParts put the fixed models back. The object
        // table is shared, so this has to happen before the player work is freed, or the nodes
        // would keep pointing at the morph output.
        player->anim.reqAnim = 0;
        TorvoMorphRunParts(work, player);
    }
    PlayerFree(PlayerNumberOf(work));
    StopOwnerSE(work);
    if (UsesAltTexLists()) ReleaseCharacterTexLists(kAltTexListSet);
    ReleaseCharacterTexLists(kTexListSet);
    g_loopSoundOn = false;
}

void TorvoPlaceBodyShape(TaskWork* work, MotionWork*, PlayerWork* player) {
    // The centre is found by turning a vector of length centreHeight with the body, so it leans
    // along on slopes. Standing upright at height 10 with centreHeight 5 puts it at 15.
    // DrowningRow and TorvoDisplay read this offset as the body's centre.
    if (work->collision == nullptr) return;
    VECTOR up{0.0f, player->params.centreHeight, 0.0f};
    LocalToWorldVector(work, &up);
    work->collision->shapes[0].offset = {work->position.x + up.x, work->position.y + up.y,
                                         work->position.z + up.z};
}

// Animation choice ------------------------------------------------------------------------------------------

void TorvoIdleAnim(TaskWork* work, MotionWork*, PlayerWork* player) {
    AnimCtrl& anim = player->anim;
    if (anim.reqAnim == 29) return;
    const VECTOR* gravity = &GravityVector;
    // With both vectors of length 1, u is the cosine of the slope: 1 on level ground, less as it
    // steepens. The limits 4551 and 8192, out of 65536 for a full turn, are about 25 and 45
    // degrees.
    const float u = -hxVectorDot(gravity, &player->groundNormal);
    if (u > hxCos(4551) && !TorvoAltStage()) {
        // Requests above 6 are left over from other actions and go back to 0 first; a request from
        // 0 to 6 may keep playing.
        if (anim.reqAnim > 6) {
            anim.reqAnim = 0;
            ++player->charTimer;
            return;
        }
        // After more than 1800 counted frames animation 4 and a voice are played. The timer
        // restarts at 0 and is already 1 when this call ends.
        if (player->charTimer > 1800) {
            player->charTimer = 0;
            anim.reqAnim = 4;
            PlayCharLevelVoice(work);
        }
    } else if (!(player->surfaceFlags & SurfaceFollow) && u > hxCos(8192)) {
        const int32_t d = GroundSlopeFacing(work, player, kSlopeZeroKept);
        // Facings from a quarter turn to three quarters give 7, the rest 8. Steeper slopes keep
        // the animation they have.
        anim.reqAnim = d >= 0x4000 && d <= 0xC000 ? 7 : 8;
    }
    ++player->charTimer;
}

void TorvoRunAnim(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    AnimCtrl& anim = player->anim;
    // Animations 29, 30 and 36 play to their end undisturbed; 30 and 36 are the ones RunningRow
    // waits for. The return also leaves chargeSpeed as it was.
    if (anim.reqAnim == 29 || anim.reqAnim == 30 || anim.reqAnim == 36) return;
    const PhysicsParams& p = player->params;
    const float s = player->localSpeed.x;
    const float e = motion->words[kMotionWordExcess].f;
    // The excess makes the legs look faster than the body moves: a speed of 2 with an excess of
    // 0.2 is judged as 3. The limits are then tested from the fastest down, so the first match is
    // the right one.
    const float b = s + 5.0f * e;
    if (work->flags & kTorvoFlagHolding) {
        anim.reqAnim = b > p.jogSpeed ? 34 : 38;
    } else if (s > p.walkSpeed && !GetPlayerAnalog(work, nullptr, nullptr) &&
               (player->surfaceFlags & SurfaceNoStopFriction)) {
        anim.reqAnim = 71;
    } else if (b > p.rushSpeed) {
        SetPlayerAnimation13(player);
    } else if (b > p.runSpeed) {
        SetPlayerAnimation146Or12(player);
    } else if (b > p.jogSpeed) {
        SetPlayerAnimation11(player);
    } else if (b > p.walkSpeed) {
        anim.reqAnim = 10;
    } else {
        anim.reqAnim = 9;
    }
    // The excess weighs four times as much here as in the animation choice: speed 2 with excess
    // 0.2 gives 6.
    player->chargeSpeed = s + 20.0f * e;
}

namespace {

// Zero sends both path animations below into their branch for a player who no longer advances.
bool PathMoving(const MotionWork* motion) {
    return motion->words[3].i != 0;
}

} // namespace

void TorvoPathHangAnim(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerHangBelowPath(work, player);
    AnimCtrl& anim = player->anim;
    float& f = anim.frame;
    const float s = player->localSpeed.x;
    if (s == 0.0f) {
        player->localSpeed.x = 0.0f;
        return;
    }
    // The cycle runs over frames 0 to 62 in steps of 2, with rest poses at 32 (67) and 0 (68).
    // Forward, 30 reaches 32 and 62 wraps to 0; backward, 2 reaches 0 and 0 wraps to 62. The exact
    // comparisons depend on the frame being an even whole number.
    if (PathMoving(motion)) {
        int32_t pose = 0;
        const float old = f;
        if (s > 0.0f) {
            f += 2.0f;
            if (old < 32.0f) {
                if (f == 32.0f) pose = 67;
            } else {
                if (f >= 63.0f) f = 0.0f;
                if (f == 0.0f) pose = 68;
            }
        } else {
            f -= 2.0f;
            if (old > 0.0f && old <= 32.0f) {
                if (f == 0.0f) pose = 68;
            } else {
                if (f < 0.0f) f = 62.0f;
                if (f == 32.0f) pose = 67;
            }
        }
        // Letting go of the stick does not stop the motion at once; it goes on to the next rest
        // pose, so the hands are never caught halfway.
        if (pose != 0 && !GetPlayerAnalog(work, nullptr, nullptr)) {
            work->mode = kTorvoActPathHang;
            anim.reqAnim = static_cast<uint16_t>(pose);
            player->localSpeed.x = 0.0f;
        }
        return;
    }
    // Without progress the player stops immediately in a pose picked by the frame: 10 gives 68, 20
    // and 40 give 67, 0 gives 68.
    work->mode = kTorvoActPathHang;
    player->localSpeed.x = 0.0f;
    if (f != 0.0f && f < 32.0f)
        anim.reqAnim = f >= 16.0f ? 67 : 68;
    else
        anim.reqAnim = f != 0.0f ? 67 : 68;
}

void TorvoPathClimbAnim(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerHangBelowPath(work, player);
    AnimCtrl& anim = player->anim;
    float& f = anim.frame;
    const float s = player->localSpeed.x;
    if (s == 0.0f) {
        player->localSpeed.x = 0.0f;
        return;
    }
    // This cycle is half as long, frames 0 to 30, and may stop at 16 or 30. Forward, 14 reaches 16
    // and 28 reaches 30; backward, 18 reaches 16 and 0 wraps to 30. As above, the frame has to be
    // even for the comparisons to hit.
    if (PathMoving(motion)) {
        bool stop = false;
        bool stepSound = false;
        const float old = f;
        if (s > 0.0f) {
            f += 2.0f;
            if (old < 16.0f) {
                stop = f == 16.0f;
                stepSound = stop;
            } else {
                if (f >= 32.0f) f = 0.0f;
                stop = f == 30.0f;
            }
        } else {
            f -= 2.0f;
            if (old > 16.0f && old <= 32.0f) {
                stop = f == 16.0f;
            } else {
                if (f < 0.0f) f = 30.0f;
                stop = f == 30.0f;
                stepSound = stop;
            }
        }
        if (!stop) return;
        if (!GetPlayerAnalog(work, nullptr, nullptr)) {
            work->mode = kTorvoActPathClimb;
            // With the stick held at a stopping frame the climb goes on. The step sound belongs to
            // one of the two frames, 16 forward and 30 backward, and plays in 31 of each 128 play
            // frames.
            player->localSpeed.x = 0.0f;
        } else if (stepSound && GetPlayFrames() % 128 < 31 && !TorvoAltStage()) {
            PlaySE(1231, work, 1, 0);
        }
        return;
    }
    // When progress ends, the climb stops only at a resting frame; at other frames mode and speed
    // stay as they are.
    if (f == 16.0f || f == 30.0f) {
        work->mode = kTorvoActPathClimb;
        player->localSpeed.x = 0.0f;
    }
}

void TorvoMorphRunParts(TaskWork*, PlayerWork* player) {
    TorvoScratch& s = TorvoScratchOf(player);
    OBJECT* nodeA = Obj(kMorphNodeA);
    OBJECT* nodeB = Obj(kMorphNodeB);
    // Per node: first key, second key, output, fixed model.
    MODEL** a = TorvoSwapModelsA;
    MODEL** b = TorvoSwapModelsB;
    // Outside animation 13 the nodes must show their fixed models, so the output of an earlier
    // morph does not stay on screen.
    if (player->anim.reqAnim != 13) {
        s.morphWeightA = 0.0f;
        s.morphWeightB = 0.0f;
        if (nodeA != nullptr && a[3] != nullptr) nodeA->model = a[3];
        if (nodeB != nullptr && b[3] != nullptr) nodeB->model = b[3];
        return;
    }
    // The two parts stretch in turn over 32 frames. The first weight falls from 1 at frame 0 to 0
    // at 16 and climbs from 24 to 1 at 32. The second climbs from 0 at frame 8 to 1 at 16 and
    // falls to 0 at 32. At frame 12 they are 0.25 and 0.5.
    const float f = player->anim.frame;
    float wa = 0.0f;
    if (f < 16.0f)
        wa = (16.0f - f) / 16.0f;
    else if (f > 24.0f)
        wa = (f - 24.0f) / 8.0f;
    float wb = 0.0f;
    if (f >= 8.0f && f <= 16.0f)
        wb = (f - 8.0f) / 8.0f;
    else if (f > 16.0f && f <= 32.0f)
        wb = (32.0f - f) / 16.0f;
    s.morphWeightA = wa;
    s.morphWeightB = wb;
    auto show = [](OBJECT* node, MODEL** set, float w) {
        if (node == nullptr || set[0] == nullptr) return;
        // Without a weight, or without a second key or output model, the first key is shown
        // directly and no morph is calculated.
        if (w == 0.0f || set[1] == nullptr || set[2] == nullptr) {
            node->model = set[0];
            return;
        }
        // The smaller point count is used so that neither key is read past its end. The result
        // goes into the third model of the set, which is reused with each call.
        MorphSource src{set[0]->points, set[1]->points,
                        set[0]->pointCount < set[1]->pointCount ? set[0]->pointCount : set[1]->pointCount};
        MorphModel(&src, set[2], w);
        node->model = set[2];
    };
    show(nodeA, a, wa);
    show(nodeB, b, wb);
}

void TorvoDisplay(Task* task) {
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;
    PlayerWork* player = motion != nullptr ? motion->playerWork : nullptr;
    // Leaving here is harmless to the render state because nothing has been changed yet; later
    // exits would have to restore the masks and control flags saved below.
    if (player == nullptr || !IsSphereVisible(&work->position, kDisplayRadius)) return;

    SetDepthCompare(1);
    const uint32_t andMask = hxGetMaterialAndMask();
    const uint32_t orMask = hxGetMaterialOrMask();
    hxSetMaterialAttrMask(andMask, orMask | 0x80000);
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags(16);
    const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    SetMaterialColor(white);
    SetupLighting(g_altAction ? 4 : 2);

    if (!TorvoAltStage()) {
        OBJECT* host = Obj(kObjSubtreeHost);
        // The subtree was exchanged since the last draw. The restore pass has to run while the
        // table still names the old node; after that the entry is changed and the joins are set up
        // for the new one.
        if (host != nullptr && host->sibling != g_lastSubtree) {
            RecalcNodes(work, motion, player, kJoinStateRestore);
            TorvoWeldTable[kJoinSubtreeEntry].nodeB = host->sibling;
            RecalcNodes(work, motion, player, 0);
            g_lastSubtree = host->sibling;
        }
    }
    AnimCtrl& anim = player->anim;
    // During a blend the picture still belongs to the current animation, so it also decides the
    // texture set; otherwise the requested one does.
    const int32_t a = anim.mode == kAnimModeBlending ? anim.curAnim : anim.reqAnim;
    // With bit 1 of userWord set the model is left out, but the state below is still restored.
    if ((work->userWord & 2) == 0) {
        TEXLIST* list = GetCharacterTexList(a >= 134 && a <= 145 ? kAltTexListSet : kTexListSet);
        if (list != nullptr) SetTexList(list);
        if (!TorvoAltStage()) TorvoMorphRunParts(work, player);
        hxPushMatrix(nullptr);
        VECTOR centre = work->collision != nullptr ? work->collision->shapes[0].offset : work->position;
        // The model is turned about the centre of the body and not about its feet, which is what
        // makes a roll look right.
        hxTranslateV(nullptr, &centre);
        if (work->angle.z != 0) hxRotateZ(nullptr, work->angle.z);
        if (work->angle.x != 0) hxRotateX(nullptr, work->angle.x);
        // The yaw is applied as 0x8000 minus the angle, so an angle of exactly 0x8000 needs no
        // rotation.
        if (work->angle.y != 0x8000) hxRotateY(nullptr, 0x8000 - work->angle.y);
        // Animation 14 on the ground is lowered by 1, tipped by 8192 (45 degrees) and squashed.
        // These come after the body's rotations and so act in its own axes.
        if (a == 14 && actionkit::Grounded(work)) {
            hxTranslate(nullptr, 0.0f, -1.0f, 0.0f);
            hxRotateZ(nullptr, 8192);
            hxScale(nullptr, 0.7f, 1.1f, 0.8f);
        }
        // A scripted action takes precedence over a blend, and a blend over the plain animation.
        if (work->extension != nullptr && work->extension->actionQueue != nullptr) {
            DrawCharScriptedAction(work);
        } else if (anim.mode == kAnimModeBlending) {
            DrawTorvoLinkAction(player);
        } else {
            int32_t shown = a;
            // A roll flickers between its animation and 32. The mask tests bits 0 and 4, so out of
            // 32 counts the even ones from 0 to 14 show the animation and the other 24 show 32.
            if ((work->flags & kTaskWorkRolled) && a != 145 && (TorvoScratchOf(player).rolledFrames & 0x11))
                shown = 32;
            DrawTorvoAnimation(player, shown);
        }
        if (work->flags & kTorvoFlagCharged) {
            SetupLighting(0);
            DrawTorvoChargeGlow(work, player);
        }
        hxPopMatrix1();
    }
    SetupLighting(0);
    const float clear[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    SetMaterialColor(clear);
    // Back to the values saved on entry, so that what is drawn next is not affected by the
    // character's settings.
    hxSetControlFlags(control);
    hxSetMaterialAttrMask(andMask, orMask);
    SetDepthCompare(1);
    // In running frames FrameTail draws the shadow along with the ground probe; during a pause it
    // is drawn from here.
    if (IsGamePaused()) DrawCharacterShadow(work, &player->ground);
}

// Answers 1 or 0 as an integer; a null work counts as 0.
int32_t IsModeByte74(const TaskWork* work) {
    constexpr uint8_t kGardenCall = 74;
    return work != nullptr && work->mode == kGardenCall ? 1 : 0;
}
