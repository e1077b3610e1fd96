// Character 6's player task: creation (the player records, its block, the weapon record, the collision
// shapes, the countdown), the fixed frame order with the seven-frame stick delay while aiming, the
// movement of every action, the destructor and the engine and footstep sounds.
#include "characters/q408.h"

#include "Advertise/gamestatus.h"
#include "characters/players.h"
#include "characters/q408state.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "data/chartables.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/trig.h"
#include "objects/blast.h"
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
#include "player/q408effects.h"
#include "player/q408shots.h"
#include "player/q408weapon.h"
#include "player/supporttasks.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>
#include <cstring>
#include <new>

using namespace q408;

namespace {

// Drives one player task frame by frame. Q408Main first creates the player, then on later frames
// checks actions, moves the body through Pipeline, poses and draws it, handles aim and fire,
// probes the ground and registers collision. The mode byte picks the movement, and Pipeline may
// itself change it for the next frame. Per-player state lives in two heap blocks reached through
// charScratch, while g_flags is a single record shared by the whole file. The height above ground
// is measured late in the frame, so movement works with the previous frame's value.
constexpr int32_t kCharacterId = kCharacterQ408;
constexpr uint16_t kOnGround = 0x0001;
constexpr int32_t kLastCountdownLevel = 25;
constexpr uint8_t kIdPlayer = 1;
constexpr uint8_t kDefenceShift = 2;
constexpr uint32_t kShapeOn = 0x10; // a shape with this flag bit clear leaves the hit test
constexpr float kLowHeight = 10.0f;
constexpr float kStandHeight = 21.0f;
constexpr float kWheelSparkSpeed = 3.5f;
constexpr float kOdometerStep = 50.0f;
constexpr float kShadowSize = 1.5f;
constexpr float kWaterRunCap = 2.0f;
constexpr int32_t kFlamePhaseStep = 0x800;
constexpr float kFlameSpeedTerm = 512.0f;
constexpr int32_t kFlameAngleMax = 0x11C7;

constexpr int32_t kSoundPushLoop = 15;
constexpr int32_t kSoundPushStart = 1302;
constexpr int32_t kSoundEngine = 831;
constexpr int32_t kSoundWaterLand = 829;

enum : int32_t {
    kShapeBody = 0,
    kShapeSphere = 1,
    kShapeFront = 2,
    kShapeCount = 3,
};

// Row order must match the kShape indices, because Create and UpdateShapes address the created
// shapes by them. Create then replaces the body shape's a with the player's own radius.
const CollisionShape kQ408Shapes[kShapeCount] = {
    {0, ShapeBody, 0x07, 0xE0, 0x420, {0.0f, 1.0f, 0.0f}, 6.0f, 4.0f, 0.65f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x07, 0xE0, 0x420, {0.0f, 1.0f, 0.0f}, 4.0f, 4.0f, 0.65f, 0.0f, {0, 0, 0}},
    {2, ShapeCylinder, 0x70, 0x00, 0x382008, {0.0f, 2.0f, 4.5f}, 4.0f, 10.0f, 0.0f, 0.0f, {0, 0, 0}},
};

// One record for the file, not one per player. Q408Main refreshes the hover, event and time-up
// flags before any movement runs, and Create decides the countdown flag.
Q408FrameFlags g_flags;

void SetQ408Work(PlayerWork* player, Q408Work* block) {
    // Copies the pointer itself, not the block, into the second pointer-sized slot of charScratch.
    // GetQ408Work must read the same offset, and FreeBlocks zeroes both slots.
    std::memcpy(player->charScratch + sizeof(void*), &block, sizeof block);
}

void AirAccel(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerLevelOut(work, motion, player);
    // Normal air acceleration is the fallback: it runs only when the jump assist returns 0, so the
    // two never act in the same frame.
    if (PlayerJumpAimAssist(work, motion, player) == 0) PlayerAccelAir(work, motion, player);
}

// The forward boost on the frame the named animation ended.
void AfterAnim(PlayerWork* player, uint16_t anim) {
    if (player->anim.prevAnim == anim && player->anim.curAnim != anim) player->localSpeed.x += 1.0f;
}

void Footstep(TaskWork* work, Q408Work* q) {
    PlayerWork* player = PlayerWorks[PlayerNumberOf(work) & 7];
    if (player == nullptr) return;
    // The absolute speed is added, so running backwards or bouncing off a wall still counts as
    // distance.
    q->odometer += std::fabs(player->localSpeed.x);
    if (q->odometer > kOdometerStep) {
        // Subtracting the step instead of zeroing keeps the remainder: 48 plus a speed of 5 gives
        // 53, which plays one step and carries 3 over.
        q->odometer -= kOdometerStep;
        Sound(work, kQ408SoundStep);
    }
}

// The wall bounce of a move: forward and side speeds turned back.
void Bounce(PlayerWork* player) {
    player->localSpeed.x = -player->localSpeed.x;
    player->localSpeed.z = -player->localSpeed.z;
}

void RunRow(TaskWork* work, MotionWork* motion, PlayerWork* player, Q408Work* q) {
    AfterAnim(player, 19);
    PlayerAccelRun(work, motion, player);
    PlayerUpdateVelocity(work, motion, player);
    // A result of 2 is the wall case. The speeds are turned back and UpdatePlayerLocalSpeed is
    // skipped, so the reversed values stand for the next frame.
    if (PlayerMoveStep(work, motion, player) == 2) {
        Bounce(player);
    } else {
        UpdatePlayerLocalSpeed(work, motion, player);
        Q408ChooseRunAnimation(work, motion, player);
    }
    Footstep(work, q);
}

// Shared by wheel mode on land and running on water. The water flag changes the animation that
// triggers the boost, adds sparks to a bounce and caps the forward speed.
void WheelRow(TaskWork* work, MotionWork* motion, PlayerWork* player, bool water) {
    AfterAnim(player, water ? 19 : 60);
    Q408WheelControl(work, motion, player);
    PlayerUpdateVelocity(work, motion, player);
    if (PlayerMoveStep(work, motion, player) == 2) {
        if (water) CreatePlayerHitSparks(work);
        Bounce(player);
    } else {
        UpdatePlayerLocalSpeed(work, motion, player);
    }
    if (water) {
        float& s = player->localSpeed.x;
        // Caps both directions after the bounce, so a reversed speed is limited too: 3.4 becomes
        // 2.0 and -5.0 becomes -2.0.
        s = s > kWaterRunCap ? kWaterRunCap : s < -kWaterRunCap ? -kWaterRunCap : s;
    }
}

void PushRow(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Animation 11 is the case without pushing force: only friction acts and no sound is
    // requested. Under another animation the loop is requested each frame, and the start sound is
    // added while prevAnim is still 11.
    if (player->anim.reqAnim == 11) {
        PlayerAccelFriction(work, motion, player);
    } else {
        PlayerAccelPushPull(work, motion, player);
        PlaySETimed(kSoundPushLoop, work, 1, 0, 2);
        if (player->anim.prevAnim == 11) Sound(work, kSoundPushStart);
    }
    PlayerUpdateVelocityPushing(work, motion, player);
    PlayerMoveAndLocal(work, motion, player);
}

// Runs the movement for the current action. The mode is read once at the switch, so a case that
// changes it does not fall into the new action's movement until a later frame. Steps within a case
// are ordered: acceleration first, then velocity, then the move.
void Pipeline(TaskWork* work, MotionWork* motion, PlayerWork* player, Q408Work* q) {
    switch (work->mode) {
    case kQ408ActStand:
    case kQ408ActDelayedJump:
        PlayerGroundStep(work, motion, player);
        Q408ChooseIdleAnimation(work, motion, player);
        break;
    case kQ408ActRun:
        RunRow(work, motion, player, q);
        break;
    case kQ408ActPathRun:
        PlayerPathStep(work, motion, player, PlayerAccelStraight);
        Q408ChooseRunAnimation(work, motion, player);
        break;
    case kQ408ActJump:
        PlayerAirStep(work, motion, player);
        // Tested after the air step, so the frame on which the rise ends is still moved as a jump
        // and falling starts afterwards.
        if (motion->speed.y <= 0.0f) work->mode = kQ408ActFall;
        break;
    case kQ408ActBounce:
    case kQ408ActBounceHolding:
        PlayerAccelStep(work, motion, player, PlayerAccelAir);
        break;
    case kQ408ActSpring:
    case kQ408ActSpringHolding:
        PlayerBoostStep(work, motion, player);
        break;
    case kQ408ActFall:
        AirAccel(work, motion, player);
        PlayerUpdateVelocity(work, motion, player);
        if (Q408Hover(work, motion, player)) {
            // While hovering, 48 and 49 are both left alone, so a change from 48 to 49 made
            // elsewhere is not undone. Any other animation is set to 48.
            if (player->anim.reqAnim != 48 && player->anim.reqAnim != 49) player->anim.reqAnim = 48;
        } else {
            player->anim.reqAnim = 8;
        }
        // Stored before the move, so it holds the vertical speed the player had going into it.
        q->fallSpeedY = player->localSpeed.y;
        PlayerMoveAndLocal(work, motion, player);
        break;
    case kQ408ActSkid:
    case kQ408ActWaterLanding:
    case kQ408ActStopped:
    case kQ408ActTurn:
    case kQ408ActSkidHolding:
    case kQ408ActWheelSkidHolding:
        PlayerAccelStep(work, motion, player, PlayerAccelFriction);
        break;
    case kQ408ActPush:
        PushRow(work, motion, player);
        break;
    case kQ408ActKnockBack:
        PlayerLevelOut(work, motion, player);
        PlayerAccelStep(work, motion, player, PlayerAccelRun);
        break;
    case kQ408ActSlide:
        PlayerSteeredStep(work, motion, player, PlayerAccelFrictionPush);
        break;
    case kQ408ActLift:
    case kQ408ActHold:
        PlayerGroundStep(work, motion, player);
        break;
    case kQ408ActPutDown:
        PlayerAccelStep(work, motion, player, PlayerAccelFrictionPush);
        break;
    case kQ408ActHeavyHold:
        PlayerHeavyCarryStep(work, motion, player, PlayerUpdateVelocityPushing);
        break;
    case kQ408ActWalkHolding:
        AfterAnim(player, 24);
        PlayerAccelRun(work, motion, player);
        PlayerUpdateVelocity(work, motion, player);
        PlayerMoveAndLocal(work, motion, player);
        Q408ChooseRunAnimation(work, motion, player);
        Footstep(work, q);
        break;
    case kQ408ActThrow:
        PlayerThrowStep(work, motion, player);
        break;
    case kQ408ActFallHolding:
        AirAccel(work, motion, player);
        PlayerUpdateVelocity(work, motion, player);
        // The result is ignored, unlike in the plain fall: the hover does not choose an animation
        // here.
        Q408Hover(work, motion, player);
        PlayerMoveAndLocal(work, motion, player);
        break;
    case kQ408ActJumpHolding:
    case kQ408ActWaterJump:
        PlayerAirStep(work, motion, player);
        break;
    case kQ408ActPull:
        PlayerHeavyCarryStep(work, motion, player, PlayerUpdateVelocityPushingB);
        PlaySETimed(kSoundPushLoop, work, 1, 0, 2);
        break;
    case kQ408ActAirThrow:
        PlayerThrowAirStep(work, motion, player);
        break;
    case kQ408ActPushedBack:
        PushTouchedHeavyObject(work, motion, player);
        break;
    case kQ408ActWheel:
        WheelRow(work, motion, player, false);
        break;
    case kQ408ActWaterRun:
        WheelRow(work, motion, player, true);
        break;
    case kQ408ActWheelHolding:
    case kQ408ActWaterRunHolding:
        AfterAnim(player, 24);
        PlayerAccelStep(work, motion, player, PlayerAccelRun);
        break;
    case kQ408ActWaterFall:
    case kQ408ActWaterFallHolding:
        AirAccel(work, motion, player);
        PlayerUpdateVelocity(work, motion, player);
        Q408HoverHolding(work, motion, player);
        PlayerMoveAndLocal(work, motion, player);
        break;
    case kQ408ActWheelJump:
        PlayerAirStep(work, motion, player);
        // A jump press during the wheel jump cancels it: all local speed is dropped and the player
        // goes into a plain fall.
        if (JumpPressed(work)) {
            player->localSpeed = {0.0f, 0.0f, 0.0f};
            Act(work, player, kQ408ActFall, 8);
        }
        break;
    // First link of a scripted chain: start, rise, descent, hover. This frame only switches the
    // action and does not move the player.
    case kQ408ActRiseStart:
        Act(work, player, kQ408ActRise, 6);
        break;
    case kQ408ActRise:
        PlayerAirStep(work, motion, player);
        if (motion->speed.y <= 0.0f) Act(work, player, kQ408ActDescent, 8);
        break;
    case kQ408ActDescent:
        PlayerAirStep(work, motion, player);
        // Needs both a downward speed and less than 40 units to the ground. The height comes from
        // the previous frame's ProbeGround, as this frame's probe runs after the movement.
        if (player->localSpeed.y < 0.0f && q->heightAboveGround < 40.0f) {
            player->localSpeed = {0.0f, 0.0f, 0.0f};
            Act(work, player, kQ408ActScriptHover, 48);
        }
        break;
    case kQ408ActScriptHover:
        PlayerRunControl(work, motion, player);
        // Must be set on each frame of this action, because Q408Main clears the flag before the
        // movement.
        g_flags.hovering = 1;
        break;
    case kQ408ActWheelStart:
        Act(work, player, kQ408ActWheel, 3);
        Q408EngineSoundOn(work, player);
        break;
    case kQ408ActWaterLand:
        Act(work, player, kQ408ActWaterLanding, 47);
        Sound(work, kSoundWaterLand);
        break;
    case kQ408ActClimb:
    case kQ408ActClimbHold:
        PlayerMoveOnPathForward(work, motion, player);
        Q408ClimbStep(work, motion, player);
        break;
    case kQ408ActTimeUp:
    case kQ408ActDead:
        PlayerLevelOut(work, motion, player);
        PlayerAccelStep(work, motion, player, PlayerAccelSlide);
        break;
    case kQ408ActGardenCarry:
        PlayerShakeHeldObject(player);
        break;
    case kQ408ActGardenGrab:
    case kQ408ActGardenHold:
    case kQ408ActGardenRelease:
    case kQ408ActGardenAction:
        PlayerGroundStep(work, motion, player);
        break;
    case kQ408ActScripted:
        UpdateScriptedMove(work);
        break;
    default:
        // 14, 30, 50, 52, 53 move nothing.
        break;
    }
}

void SetDamageLevels(CollisionShape& shape, int32_t attack, int32_t defence) {
    // Replaces the low four bits and keeps the rest: attack goes in bits 0-1, defence in bits 2-3.
    // With damage 0xA5, levels 3 and 3 give 0xAF, while 0 and 1 give 0xA4. Both levels must stay
    // within 0..3, or they spill into neighbouring bits.
    shape.damage = static_cast<uint8_t>((shape.damage & ~0x0F) | attack | defence << kDefenceShift);
}

void UpdateShapes(TaskWork* work, PlayerWork* player) {
    CollisionInfo* info = work->collision;
    // Create carries on when the collision could not be made, so a missing or short shape list has
    // to be accepted here.
    if (info == nullptr || info->shapeCount < kShapeCount) return;
    CollisionShape* s = info->shapes;
    for (int32_t i : {kShapeBody, kShapeSphere}) {
        if (player->itemFlags & ItemInvincible)
            SetDamageLevels(s[i], 3, 3);
        else
            SetDamageLevels(s[i], 0, work->mode == kQ408ActSeated ? 1 : 0);
    }
    const uint8_t m = work->mode;
    // Both tests rely on the order of the action values. An action inserted inside either range
    // would get the low height of 10 instead of 21.
    const bool low = (m >= kQ408ActWheel && m <= kQ408ActWaterRunHolding) ||
                     (m >= kQ408ActWheelJump && m <= kQ408ActWheelSkidHolding);
    player->params.height = low ? kLowHeight : kStandHeight;
    // The front shape leaves the hit test only during this action. The other branch sets the bit
    // again each frame, so leaving the action needs no clean-up of its own.
    if (m == kQ408ActGardenHold)
        s[kShapeFront].flags &= ~kShapeOn;
    else
        s[kShapeFront].flags |= kShapeOn;
}

// The flame's phase and offset, and its Z angle after the body lean.
void UpdateFlame(PlayerWork* player, Q408WeaponWork* weapon, Q408Work* q) {
    // The phase advances even at rest and faster with speed in either direction: at speed 3 the
    // step is 2048 + 1536 = 3584.
    q->flamePhase +=
        kFlamePhaseStep + static_cast<int32_t>(std::fabs(player->localSpeed.x) * kFlameSpeedTerm);
    q->flameOffset = hxSin(q->flamePhase);
    const int32_t lean = weapon != nullptr ? weapon->leanAngle : 0;
    // Limits the lean to 4551 either way, so 6000 becomes 4551 and -6000 becomes -4551. Without a
    // weapon record the lean is 0.
    q->flameAngleZ = lean > kFlameAngleMax ? kFlameAngleMax : lean < -kFlameAngleMax ? -kFlameAngleMax : lean;
}

void ProbeGround(TaskWork* work, Q408Work* q, Q408WeaponWork* weapon) {
    // DrawShadow also supplies the ground height, so this call cannot be dropped as mere drawing.
    // The results are copied to the weapon record to keep both blocks in step.
    q->groundHeight = DrawShadow(work, kShadowSize);
    q->heightAboveGround = work->position.y - q->groundHeight;
    q->surfaceBelow = GetQ408GroundFlags(work);
    if (weapon != nullptr) {
        weapon->groundHeight = q->groundHeight;
        weapon->heightAboveGround = q->heightAboveGround;
        weapon->groundFlags = q->surfaceBelow;
    }
}

// Copes with either block being absent, as Create calls it after a partial allocation. The
// current-weapon pointer is cleared before its record is freed so that it does not dangle, and the
// zeroed slots make later lookups return null.
void FreeBlocks(PlayerWork* player) {
    if (Q408WeaponWork* weapon = GetQ408Weapon(player)) {
        FreeLockOnMarkerModels(weapon->markerModels);
        if (GetCurrentQ408Weapon() == weapon) SetCurrentQ408Weapon(nullptr);
        GameFree(weapon);
    }
    if (Q408Work* q = GetQ408Work(player)) GameFree(q);
    std::memset(player->charScratch, 0, 2 * sizeof(void*));
}

// Creation; false while the player records cannot be had (tried again next frame).
bool Create(Task* task) {
    TaskWork* work = task->work;
    const int32_t n = PlayerNumberOf(work);
    PlayerWork* player = PlayerInitAs(task, kCharacterId);
    if (player == nullptr) return false;
    void* block = GameCalloc(1, sizeof(Q408Work));
    Q408Work* q = block != nullptr ? new (block) Q408Work() : nullptr;
    SetQ408Work(player, q);
    Q408WeaponWork* weapon = AllocQ408Weapon(player);
    // Both allocations are tested together and undone together. FreeBlocks has to come before
    // PlayerFree because it finds the blocks through the player record. The mode has not been set
    // to standing yet, so Q408Main tries again.
    if (q == nullptr || weapon == nullptr) {
        FreeBlocks(player);
        PlayerFree(n);
        return false;
    }
    player->anim.table = Q408AnimTable;
    player->anim.reqAnim = 0;
    if (CreateCollision(task, kQ408Shapes, kShapeCount, 0) != 0)
        work->collision->shapes[kShapeBody].a = player->params.radius;
    LoadCharacterTexLists(kCharacterId);
    player->anim.joinList = Q408WeldTable;
    // Installed only after both blocks exist; a failed creation has already undone its own work by
    // then.
    task->destructor = Q408Destroy;
    task->display = Q408Display;
    player->charTimer = 0;
    BuildLockOnMarkerModels(weapon->markerModels);
    q->odometer = 0.0f;
    work->mode = kQ408ActStand;
    CreateQ408SparkPool();
    Q408SetUpMaterials();
    g_flags.countdownEnabled = 0;
    // The countdown belongs to player id 1, outside events, on levels up to 25. The child task is
    // created only here, so setting the flag later through SetQ408CountdownEnabled does not start
    // one.
    if (work->id == kIdPlayer && !EV_IsPlaying() && GetGameState().level <= kLastCountdownLevel) {
        g_flags.countdownEnabled = 1;
        CreateChildTask(kTaskFlagTaskWork, Q408LastSecondsExec, task);
    }
    SetUpBlastEffects();
    work->flags |= kOnGround;
    return true;
}

} // namespace

Q408FrameFlags& Q408Flags() {
    return g_flags;
}

// Returns null for a null player and once FreeBlocks has zeroed the slot, so callers test the
// result instead of the player.
Q408Work* GetQ408Work(const PlayerWork* player) {
    if (player == nullptr) return nullptr;
    Q408Work* block = nullptr;
    std::memcpy(&block, player->charScratch + sizeof(void*), sizeof block);
    return block;
}

void q408::Sound(TaskWork* work, int32_t id) {
    // Stays silent during events. The flag is renewed at the start of each Q408Main frame, before
    // the actions that play sounds.
    if (g_flags.notInEvent) PlaySE(id, work, 1, 0);
}

void Q408EngineSoundOn(TaskWork* work, PlayerWork* player) {
    Q408Work* q = GetQ408Work(player);
    // Bit 0 of soundFlags records that the engine sound is on, so repeated calls do not start it
    // again.
    if (q == nullptr || (q->soundFlags & 1)) return;
    Sound(work, kSoundEngine);
    q->soundFlags |= 1;
}

void Q408EngineSoundOff(TaskWork* work, PlayerWork* player) {
    Q408Work* q = GetQ408Work(player);
    if (q == nullptr) return;
    // The stop and its closing sound happen only if the engine was on, so this may be called
    // repeatedly without extra sounds.
    if (q->soundFlags & 1) {
        StopSE(kSoundEngine);
        Sound(work, kSoundWaterLand);
    }
    q->soundFlags &= static_cast<uint16_t>(~1u);
}

void Q408Main(Task* task) {
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;
    if (work == nullptr || motion == nullptr) return;
    // The creation frame does nothing else; movement, drawing and collision begin on the next one.
    if (work->mode == kQ408ActCreate) {
        Create(task);
        return;
    }
    PlayerWork* player = motion->playerWork;
    Q408Work* q = GetQ408Work(player);
    Q408WeaponWork* weapon = GetQ408Weapon(player);
    if (player == nullptr || q == nullptr || weapon == nullptr) return;
    const int32_t n = PlayerNumberOf(work);

    // The old value has to be saved before the clear, since the movement below sets hovering
    // afresh.
    g_flags.hoveredLastFrame = g_flags.hovering;
    g_flags.hovering = 0;
    SetCurrentQ408Weapon(weapon);
    g_flags.notInEvent = EV_IsPlaying() ? 0 : 1;
    g_flags.timeUp = IsTimeUp() ? 1 : 0;
    PlayerMarkOnObject(work, motion, (work->flags & kQ408FlagOnTop) != 0);
    // Opens a section in which actions, movement and posing see the stick as this call leaves it.
    // RestoreQ408StickInput closes it before lock-on and fire control, so an early return must not
    // be added in between.
    DelayQ408StickInput(weapon, n, weapon->lockState == LockSweeping);
    // A dead player takes no new action and skips the time-up check, but Pipeline below still
    // slides the body.
    if (work->mode != kQ408ActDead) {
        Q408CheckAction(task, motion, player);
        Q408CheckTimeUp(work, motion, player);
    }
    // Follows the action check so that the shapes match the action chosen this frame. A change
    // made inside Pipeline reaches them on the next frame.
    UpdateShapes(work, player);
    Pipeline(work, motion, player, q);

    Q408SetCurrentBlock(q);
    // The order matters: the animation advances, the node matrices are built from it, and only
    // then are they fetched for the drive angles, drawing and shots.
    PlayerMotionUpdate(&player->anim);
    PlayerCalcNodeMatrices(work, motion, player);
    RestoreQ408StickInput(weapon, n);
    Q408FetchNodeMatrices();
    UpdateQ408DriveAngles(work, player, weapon);
    UpdateFlame(player, weapon, q);
    Q408Display(task);
    Q408LockOnControl(work, player, weapon);
    Q408FireControl(task, player, weapon);
    if (player->heldObject != nullptr) Q408CarryHeld(work, motion, player);
    ProbeGround(work, q, weapon);
    ++q->frameCounter;
    // Only forward speed above 3.5 makes sparks; rolling backwards at -4 does not.
    if ((player->anim.reqAnim == 5 || player->anim.reqAnim == 53) && player->localSpeed.x > kWheelSparkSpeed)
        CreateQ408FootSparks(work, motion, player);
    // During animations 67 and 68 the player is not registered for collision. Otherwise the radius
    // is worked out first, so the registered shapes use current values.
    if (player->anim.curAnim != 67 && player->anim.curAnim != 68) {
        CalcCollisionRadius(work);
        RegisterCollision(work);
    }
    PlayerFrameBegin(work, motion, player);
    // Children run last and only on frames that get this far, so the countdown task sees the
    // player's finished state.
    RunChildTasks(task);
}

// Takes down what Create set up. The current block is cleared before its memory is freed, and
// PlayerFree waits until the player record is no longer needed.
void Q408Destroy(Task* task) {
    TaskWork* work = task->work;
    PlayerWork* player = task->motionWork != nullptr ? task->motionWork->playerWork : nullptr;
    if (player != nullptr) {
        if (Q408Work* q = GetQ408Work(player)) Q408ClearCurrentBlock(q);
        FreeBlocks(player);
        player->anim.reqAnim = 0;
    }
    PlayerFree(PlayerNumberOf(work));
    ReleaseCharacterTexLists(kCharacterId);
    StopOwnerSE(work);
    ReleaseBlastEffects();
}

int32_t Q408CanFire(const TaskWork* work) {
    if (work == nullptr) return 0;
    const uint8_t m = work->mode;
    // These are raw action values, so renumbering the actions means revising this list. Modes 10
    // and 30, for example, give 0, while 9 and 59 give 1.
    return m <= 9 || (m >= 11 && m <= 14) || m == 29 || m == 31 || m == 33 || m == 35 || m == 37 || m == 39 ||
                   m == 40 || m == 59
               ? 1
               : 0;
}

int32_t Q408GetAimClass(const TaskWork* work) {
    return Q408CanFire(work);
}

int32_t IsModeByte16(TaskWork* work) {
    return work != nullptr && work->mode == kQ408ActPutDown ? 1 : 0;
}

int32_t IsModeByte58(TaskWork* work) {
    return work != nullptr && work->mode == kQ408ActGardenAction ? 1 : 0;
}

uint8_t Q408StageFlag = 0;

uint8_t GetQ408CountdownEnabled() {
    return g_flags.countdownEnabled;
}

void SetQ408CountdownEnabled(uint8_t on) {
    g_flags.countdownEnabled = on;
}
