// Lirra's player task: creation, the frame order with the movement step of every action, the collision
// shapes, the accessors other subsystems call and the debug free move.
#include "characters/lirra.h"
#include "characters/actionkit.h"
#include "characters/charframe.h"

#include "angleutil.h"
#include "characters/lirrastate.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/shadow.h"
#include "data/chartables.h"
#include "editmode.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/trig.h"
#include "modedispatch.h"
#include "objects/jumppanel.h"
#include "pad.h"
#include "player/animctrl.h"
#include "player/charext.h"
#include "player/charservices.h"
#include "player/lirrasupport.h"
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

#include <cmath>
#include <cstddef>
#include <new>

// Runs one Lirra player per frame: the first stage picks or keeps an action, the second moves her
// by that action, and the tail animates, draws and registers her collision. The action in
// work->mode links the stages, so a change made by the checks already moves her in the same frame.
// Her private values lie in the player record's scratch area. Outside callers reach her through
// functions that mostly look the slot up and answer 0 if it holds another character; the marks
// they leave last until the end of her next frame.
static_assert(sizeof(LirraScratch) <= sizeof(PlayerWork::charScratch));
static_assert(offsetof(PlayerWork, charScratch) % alignof(LirraScratch) == 0);

// Views the raw scratch bytes as Lirra's layout. Other characters lay out the same bytes
// differently, so call it only for a player known to be Lirra, as PlayerOf establishes.
// std::launder is needed because the pointer comes from the array's address, not from a
// LirraScratch object.
LirraScratch& LirraScratchOf(PlayerWork* player) {
    return *std::launder(reinterpret_cast<LirraScratch*>(player->charScratch));
}

namespace {

constexpr int32_t kCharacterId = kCharacterLirra;
constexpr int32_t kShapeCount = 3;
constexpr int32_t kShapeFront = 2;
constexpr uint32_t kShapeOff = 0x10;
constexpr int32_t kPushSound = 15;
constexpr int32_t kPushEndSound = 1286;
constexpr int32_t kHitSound = 796;
constexpr int32_t kHitSoundThunkel = 797;
constexpr int32_t kFlightAnim = 42;
constexpr int32_t kDeviceStick = 15000;
constexpr float kDeviceFrames = 32.0f;
constexpr float kDebugStep = 5.0f;
constexpr int32_t kDebugDeadZone = 3072;
constexpr uint32_t kDebugResetButton = 0x2;
constexpr uint32_t kDebugVerticalButton = 0x400;

// Body, hammer head (off until a hitting animation), the reach in front (garden lift).
const CollisionShape kLirraShapes[kShapeCount] = {
    {0, ShapeBody, 0x07, 0xE0, 0x420, {0.0f, 1.0f, 0.0f}, 4.0f, 4.0f, 0.65f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x70, 0xE9, 0x430 | kShapeOff, {0.0f, 0.0f, 0.0f}, 7.5f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {2, ShapeCylinder, 0x70, 0x00, 0x382008, {0.0f, 2.0f, 4.0f}, 3.5f, 10.0f, 0.0f, 0.0f, {0, 0, 0}},
};

// Player 0's request byte (bit 0: a stage handle is at hand), cleared at the end of her frame.
uint8_t g_requestByte = 0;

// The gate for the outside accessors: a number out of range, an empty slot or another character
// gives null. A non-null result also means that PlayerTaskWorks[n] is set, which
// GetLirraActionClass relies on.
PlayerWork* PlayerOf(int32_t n) {
    if (n < 0 || n >= kPlayerSlotCount) return nullptr;
    const TaskWork* w = PlayerTaskWorks[n];
    if (w == nullptr || CharacterIdOf(w) != kCharacterId) return nullptr;
    return PlayerWorks[n];
}

// Builds the player once the record could be had. The steps that use the scratch area and the
// animation table come after the null test, because they write into that record.
void Create(Task* task) {
    TaskWork* work = task->work;
    const int32_t n = PlayerNumberOf(work);
    PlayerWork* player = PlayerInitAs(task, kCharacterId);
    if (player == nullptr) return; // the slot stays empty; try again next frame
    player->anim.table = LirraAnimTable;
    player->anim.reqAnim = 0;
    // The table's body radius is replaced by the one from her parameters, but only if the
    // collision record was created.
    if (CreateCollision(task, kLirraShapes, kShapeCount, 0) != 0)
        work->collision->shapes[0].a = player->params.radius;
    work->mode = kLirraActStand;
    LoadCharacterTexLists(kCharacterId);
    player->anim.joinList = LirraWeldTable;
    // Starts from zeroed values, so nothing left in the area by an earlier player of the slot is
    // read as hers.
    LirraScratchOf(player) = LirraScratch{};
    task->destructor = LirraDestroy;
    if (ModeWord != kTopModeMenus) task->display = LirraDisplay;
    LirraCreateSecondaryTasks(n);
    CreateLirraBird();
    ClearPursuerRobot();
    LirraCreatePursuerTriggers();
    CreateLirraStageCarryObjects();
    LirraCreateBalanceSpot();
}

void RunStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Leaving animation 21, the turn-around that the brake case starts, gives a push of one
    // walking speed. It is added before the acceleration so that this frame's velocity already has
    // it: 0.2 with a walking speed of 1 becomes 1.2.
    if (player->anim.prevAnim == 21 && player->anim.curAnim != 21)
        player->localSpeed.x += player->params.walkSpeed;
    PlayerAccelRun(work, motion, player);
    PlayerUpdateVelocity(work, motion, player);
    // A result of 2 is treated as running into a wall. Forward and sideways speed are reversed and
    // the vertical speed is kept.
    if (PlayerMoveStep(work, motion, player) == 2) {
        actionkit::Act(work, player, kLirraActWallBounce, 30);
        CreatePlayerHitSparks(work);
        player->localSpeed.x = -player->localSpeed.x;
        player->localSpeed.z = -player->localSpeed.z;
        // Leaves before the run animation is chosen, so the bounce animation 30 just requested
        // stays.
        return;
    }
    UpdatePlayerLocalSpeed(work, motion, player);
    LirraChooseRunAnimation(work, motion, player);
}

void PushStep(Task* task, TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // While 22 is the requested animation she only slows down by friction; the push acceleration
    // and its sounds start with the animations after it.
    if (player->anim.reqAnim == 22) {
        PlayerAccelFriction(work, motion, player);
    } else {
        PlayerAccelPushPull(work, motion, player);
        if (GetPlayerLoadWeight(work) & 0x400) PlaySETimed(kPushSound, task, 1, 0, 2);
        // True on the change away from 22, so the sound marks the start of the real push.
        if (player->anim.prevAnim == 22 && player->anim.curAnim != 22) LirraSound(work, kPushEndSound);
    }
    PlayerUpdateVelocityPushing(work, motion, player);
    PlayerMoveAndLocal(work, motion, player);
}

// No movement here: the stick's direction picks the animation frame. It reads pad 0, whatever the
// player's number.
void DeviceStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const PadRecord& pad = PlayerPads[0];
    const int32_t x = pad.stickX * 256;
    const int32_t y = pad.stickY * 256;
    // The squared length is compared to avoid a root. Along one axis a stick value of 58 gives
    // 14848 and is ignored, while 59 gives 15104 and counts. The sum needs 64 bits: with both axes
    // at -128 it is 2^31, one more than int32_t holds.
    if (static_cast<int64_t>(x) * x + static_cast<int64_t>(y) * y >
        static_cast<int64_t>(kDeviceStick) * kDeviceStick) {
        int32_t angle = 0;
        // Maps a full turn of 65536 to 32 frames, so a quarter turn, 0x4000, shows frame 8. With
        // the stick near its centre the last frame stays.
        if (GetRawStickAngle(&angle) != 0)
            player->anim.frame = static_cast<float>(angle & 0xFFFF) / 65536.0f * kDeviceFrames;
    }
    if (GetHitWorkKind2or3(work) != nullptr) LirraSetStand(work, motion, player);
}

// Serves the plain jump too, which takes the air step and leaves at the mode test.
void JumpAttackStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerAirStep(work, motion, player);
    LirraScratch& s = LirraScratchOf(player);
    if (work->mode != kLirraActJumpAttack || player->anim.reqAnim != 99 || s.attackHit != 0) return;
    if (work->collision == nullptr || work->collision->hitCount == 0) return;
    LirraSound(work, (player->upgrades & kLirraUpgradeThunkel) ? kHitSoundThunkel : kHitSound);
    // Remembers that this attack has sounded; the frames after it that still report a hit stay
    // silent while this is set.
    s.attackHit = 1;
}

// One movement recipe per action. The order inside a case matters: adjustments of speed come
// before the step that uses them, and the choice of animation comes after it, when the new speed
// is known.
void RunMovement(Task* task, TaskWork* work, MotionWork* motion, PlayerWork* player) {
    switch (work->mode) {
    case kLirraActStand:
        PlayerGroundStep(work, motion, player);
        LirraChooseIdleAnimation(work, player);
        break;
    case kLirraActRun:
        RunStep(work, motion, player);
        break;
    case kLirraActPathRun:
        PlayerPathStep(work, motion, player, PlayerAccelStraight);
        LirraChooseRunAnimation(work, motion, player);
        break;
    case kLirraActPathSlide:
        PlayerPathStep(work, motion, player, PlayerAccelSlide);
        break;
    case kLirraActJump:
    case kLirraActJumpAttack:
        JumpAttackStep(work, motion, player);
        break;
    case kLirraActBounce:
    case kLirraActBounceHolding:
        PlayerAccelStep(work, motion, player, PlayerAccelAir);
        break;
    case kLirraActSpring:
    case kLirraActSpringHolding:
        PlayerBoostStep(work, motion, player);
        break;
    case kLirraActFall:
    case kLirraActFallHolding:
    case kLirraActJumpHolding:
        PlayerAirStep(work, motion, player);
        break;
    case kLirraActBrake:
        PlayerAccelStep(work, motion, player, PlayerAccelFriction);
        // Once the brake has used up the forward speed and the stick points back, she turns round:
        // action run with animation 21, whose end gives the push in RunStep.
        if (player->localSpeed.x <= 0.0f && CheckPlayerReverseInput(work) != 0) {
            actionkit::Act(work, player, kLirraActRun, 21);
            PlayerRunControl(work, motion, player);
            // Takes the wanted heading at once instead of turning toward it over several frames;
            // it is read after PlayerRunControl has run for this frame.
            work->angle.y = motion->words[kMotionWordWantedHeading].i;
        }
        break;
    case kLirraActPush:
        PushStep(task, work, motion, player);
        break;
    case kLirraActHurt:
        // Levels her tilt first, so the acceleration and move that follow work with the corrected
        // angles.
        PlayerLevelOut(work, motion, player);
        PlayerAccelStep(work, motion, player, PlayerAccelRun);
        break;
    case kLirraActSkid:
    case kLirraActWallBounce:
    case kLirraActBrakeHolding:
        PlayerAccelStep(work, motion, player, PlayerAccelFriction);
        break;
    case kLirraActDevice:
        DeviceStep(work, motion, player);
        break;
    case kLirraActBalance:
        LirraBalanceStep(work, motion, player);
        break;
    case kLirraActSwing:
        PlayerSteeredStep(work, motion, player, PlayerAccelFrictionPush);
        break;
    case kLirraActSpin:
        LirraSpinMove(work, motion, player);
        break;
    case kLirraActRunStrike:
        // Animations 94 to 97 are the part of the strike that moves as if airborne; before and
        // after them she moves on the ground.
        if (player->anim.reqAnim >= 94 && player->anim.reqAnim <= 97) {
            PlayerAirStep(work, motion, player);
        } else {
            PlayerGroundStep(work, motion, player);
        }
        break;
    case kLirraActLift:
    case kLirraActStandHolding:
    case kLirraActGardenGrab:
    case kLirraActGardenLift:
    case kLirraActGardenRelease:
    case kLirraActGardenAction:
        PlayerGroundStep(work, motion, player);
        break;
    case kLirraActPutDown:
    case kLirraActStruggle:
        PlayerAccelStep(work, motion, player, PlayerAccelFrictionPush);
        break;
    case kLirraActPushHolding:
        PlayerHeavyCarryStep(work, motion, player, PlayerUpdateVelocityPushing);
        break;
    case kLirraActRunHolding:
        // The same push as in RunStep, here on leaving animation 46 while carrying.
        if (player->anim.prevAnim == 46 && player->anim.curAnim != 46)
            player->localSpeed.x += player->params.walkSpeed;
        PlayerAccelStep(work, motion, player, PlayerAccelRun);
        LirraChooseRunAnimation(work, motion, player);
        break;
    case kLirraActThrowRun:
        PlayerThrowStep(work, motion, player);
        break;
    case kLirraActPull:
        PlayerHeavyCarryStep(work, motion, player, PlayerUpdateVelocityPushingB);
        break;
    case kLirraActThrowAir:
        PlayerThrowAirStep(work, motion, player);
        break;
    case kLirraActHeavyPush:
        PushTouchedHeavyObject(work, motion, player);
        break;
    case kLirraActShakeHeld:
        PlayerShakeHeldObject(player);
        break;
    case kLirraActClampedRest:
    case kLirraActClampedMove:
        PlayerMoveOnPathClamped(work, motion, player);
        LirraClampedPathStep(work, motion, player);
        break;
    case kLirraActPathRest:
    case kLirraActPathMove:
        PlayerMoveOnPathForward(work, motion, player);
        LirraPathHangStep(work, motion, player);
        break;
    case kLirraActJumpPanel:
        // Dropped each frame of this action, after LirraMain has marked the contact for the frame.
        // The cast is there because ~ widens the operand to int.
        work->flags &= static_cast<uint16_t>(~kTaskWorkOnObject);
        JumpPanelAimPlayer(work, motion, player);
        break;
    case kLirraActScriptedMove:
        UpdateScriptedMove(work);
        break;
    case kLirraActFloatUp:
        PlayerRiseInWater(work, motion, player, WaterShallow);
        break;
    case kLirraActDying:
        // The action checks are skipped while dying, so the landing has to be noticed here: in the
        // air the animation stays as it was, and on the ground 27 is requested.
        if (actionkit::Grounded(work)) player->anim.reqAnim = 27;
        PlayerLevelOut(work, motion, player);
        PlayerAccelStep(work, motion, player, PlayerAccelFriction);
        break;
    case kLirraActDebugMove:
        PlayerDebugMove(work, motion, player);
        break;
    default:
        // 13, 17, 18, 43 and 48 move nothing.
        break;
    }
}

// Turns the centre height by the player's angles and adds her position, so the body shape follows
// a tilted player. Upright at y 10 with a centre height of 5 the centre is at y 15; lying on her
// side it moves sideways instead. The stored offset is a world position.
void PlaceBodyShape(TaskWork* work, PlayerWork* player) {
    if (work->collision == nullptr) return;
    VECTOR up{0.0f, player->params.centreHeight, 0.0f};
    LocalToWorldVector(work, &up);
    work->collision->shapes[0].offset = {work->position.x + up.x, work->position.y + up.y,
                                         work->position.z + up.z};
}

// Everything after the movement, in a fixed order: the animation is stepped before the node
// matrices are built from it, and the body shape, drawing and held object follow the finished
// pose. CharFrameStart receives it as well, so it must not count on RunMovement having run just
// before.
void FrameTail(Task* task, TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerMotionUpdate(&player->anim);
    LirraSelectHammer(player);
    PlayerCalcNodeMatrices(work, motion, player);
    PlaceBodyShape(work, player);
    LirraDisplay(task);
    LirraDrawPlumrix(work, player);
    if (player->heldObject != nullptr) LirraCarryHeld(work, motion, player);
    ProbeGroundAndDrawShadow(work, &player->ground);
    LirraUpdateHammerShape(work, motion, player);
    // In this animation no shape is registered for the frame, so she takes no part in its
    // collision pass.
    if (player->anim.reqAnim != kFlightAnim) {
        CalcCollisionRadius(work);
        RegisterCollision(work);
    }
    PlayerFrameBegin(work, motion, player);
    ClearLirraCarryTarget();
    // Only player 0 clears the shared byte; a Lirra in another slot would otherwise wipe a mark
    // before player 0 had used it.
    if (PlayerNumberOf(work) == 0) g_requestByte = 0;
    // Cleared last, so that marks set by other tasks between two of her frames are still there for
    // the next frame's checks. Whoever wants a mark to persist has to set it again every frame.
    LirraScratchOf(player).contact = 0;
}

} // namespace

bool LirraHolding(const TaskWork* work) {
    return (work->flags & kLirraFlagHolding) != 0;
}

void LirraToRun(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    work->mode = kLirraActRun;
    LirraChooseRunAnimation(work, motion, player);
}

// Gives 0 when the table, the action or its motion is absent, so callers that divide by the count
// must test it. The index n is not checked against the table's length.
float LirraFrameCount(const PlayerWork* player, uint16_t n) {
    const CharAnimEntry* table = player->anim.table;
    const ACTION* action = table != nullptr ? table[n].action : nullptr;
    return action != nullptr && action->motion != nullptr ? static_cast<float>(action->motion->frameCount)
                                                          : 0.0f;
}

void LirraSound(const TaskWork* work, int32_t id) {
    // Silent for every player but number 0.
    if (PlayerNumberOf(work) == 0) PlaySE(id, work, 1, 0);
}

void LirraMain(Task* task) {
    // Null ends the frame here, so the code below can use the player record without testing it.
    PlayerWork* player = CharFrameStart(task, kLirraActCreate, Create, FrameTail);
    if (player == nullptr) return;
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;

    PlayerMarkOnObject(work, motion, (work->flags & CollisionWorkStanding) != 0);
    // Edit mode overrides whatever action was running, dying included, and keeps the checks from
    // leaving the debug move.
    if (IsEditMode())
        work->mode = kLirraActDebugMove;
    else if (work->mode != kLirraActDying)
        LirraCheckAction(work, motion, player);
    // Comes after the action checks so that the shape in front follows the action chosen in this
    // frame, not the one before.
    CharShapeOnWhile(work, kShapeFront, work->mode == kLirraActGardenLift);
    RunMovement(task, work, motion, player);
    FrameTail(task, work, motion, player);
}

void LirraDestroy(Task* task) {
    PlayerFree(PlayerNumberOf(task->work));
    StopOwnerSE(task);
    // Gives back the texture lists that Create loaded.
    ReleaseCharacterTexLists(kCharacterId);
}

int32_t GetLirraStateByte(int32_t n) {
    PlayerWork* p = PlayerOf(n);
    // 0 means either that she is not hidden or that the slot holds no Lirra; the caller cannot
    // tell them apart.
    return p != nullptr ? LirraScratchOf(p).hidden : 0;
}

int32_t GetLirraActionClass(int32_t n) {
    PlayerWork* p = PlayerOf(n);
    if (p == nullptr) return 0;
    // Tested before the action, so animations 91 and 92 report class 9 in any mode, even in one
    // that has its own class below.
    if (p->anim.reqAnim == 91 || p->anim.reqAnim == 92) return 9;
    switch (PlayerTaskWorks[n]->mode) {
    case kLirraActHurt:
        return 3;
    case kLirraActDevice:
        return 4;
    case kLirraActBalance:
        return 6;
    case kLirraActHide:
        return 1;
    case kLirraActUnhide:
        return 2;
    case kLirraActSpin:
        return 5;
    case kLirraActRunStrike:
        return 7;
    case kLirraActJumpAttack:
        return 8;
    default:
        return 0;
    }
}

int32_t SetLirraHammerScale(int32_t n, float x) {
    PlayerWork* p = PlayerOf(n);
    if (p == nullptr) return 0;
    LirraScratch& s = LirraScratchOf(p);
    // A positive scale sets the target and the current value together, so 2.0 is in force at once
    // with nothing left to approach. Zero or less only ends the override and leaves both values as
    // they were; the result is still 1.
    if (x > 0.0f) {
        s.hammerOverride = 1;
        s.hammerTarget = x;
        s.hammerScale = x;
    } else {
        s.hammerOverride = 0;
    }
    return 1;
}

namespace {
int32_t SetContact(uint8_t bit) {
    PlayerWork* p = PlayerOf(0);
    if (p == nullptr) return 0;
    // The bits are added, not assigned, so a device and an enemy reported in the same frame both
    // remain.
    LirraScratchOf(p).contact |= bit;
    return 1;
}
} // namespace

int32_t MarkLirraHandleRequest() {
    // Refuses when player 0 is not Lirra, so the byte is not raised for a character that never
    // clears it.
    if (PlayerOf(0) == nullptr) return 0;
    g_requestByte |= 1;
    return 1;
}

int32_t LirraSetDeviceNear() {
    return SetContact(kLirraContactDevice);
}
int32_t LirraSetContactBit4() {
    return SetContact(kLirraContactEnemy);
}

// Compares the action number alone. The numbers belong to Lirra's own list, so the answer has a
// meaning only for a work known to be hers. The two tests below follow the same rule, and null
// gives false in all three.
bool IsModeByte24(const TaskWork* work) {
    return work != nullptr && work->mode == kLirraActPutDown;
}
bool IsModeByte36(const TaskWork* work) {
    return work != nullptr && work->mode == kLirraActHeavyPush;
}
bool IsModeByte52(const TaskWork* work) {
    return work != nullptr && work->mode == kLirraActGardenAction;
}

void PlayerDebugMove(TaskWork* work, MotionWork*, PlayerWork*) {
    if (PlayerPads[0].pressed & kDebugResetButton) SetPlayerStartPosition(work);
    // The buttons are read from pad 0 but the stick from the player's own pad; the mask keeps the
    // index within 0 to 7.
    const PadRecord& own = PlayerPads[PlayerNumberOf(work) & 7];
    const int32_t x = own.stickX * 256;
    const int32_t y = own.stickY * 256;
    // Both axes must be inside the dead zone to stop here: a stick value of 12 gives 3072 and is
    // ignored, 13 moves her.
    if (x >= -kDebugDeadZone && x <= kDebugDeadZone && y >= -kDebugDeadZone && y <= kDebugDeadZone) return;
    if (PlayerPads[0].held & kDebugVerticalButton) {
        // Only the sign of y counts, so the step is 5 units a frame however far the stick is
        // pushed; a negative y raises her.
        work->position.y -= kDebugStep * static_cast<float>((y > 0) - (y < 0));
        return;
    }
    const int32_t camera = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
    // The stick is taken relative to the camera's heading. With x pushed to the positive side and
    // the camera at 0 she moves 5 along +x; with the camera at 0x4000 the angle is -0x4000 and she
    // moves 5 along -z.
    const int32_t a = ToAngle16(std::atan2(static_cast<float>(y), static_cast<float>(x))) - camera;
    work->position.x += kDebugStep * hxCos(a);
    work->position.z += kDebugStep * hxSin(a);
}

// Works on whichever character is in slot 0, unlike the accessors above. It only sets the bit and
// never takes it back.
int32_t SetPlayerHiddenFromPursuer() {
    PlayerWork* player = PlayerWorks[0];
    if (player == nullptr || PlayerTaskWorks[0] == nullptr) return 0;
    player->pursuerFlags |= PursuerHidden;
    return 1;
}
