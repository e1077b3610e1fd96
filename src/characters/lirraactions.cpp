// Lirra's action state machine: the frame's prologue (garden prompt, damage), the common checks, both
// forced-action tables, the transitions of every action outside the hammer attacks, the balance and the
// idle and run animation choices.
#include "angleutil.h"
#include "characters/actionkit.h"
#include "characters/autocontrol.h"
#include "characters/groundslope.h"
#include "characters/lirrastate.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/gravity.h"
#include "collision/hitquery.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/geometry.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "objects/itemeffects.h"
#include "objects/jumppanel.h"
#include "objects/rings.h"
#include "pad.h"
#include "player/charext.h"
#include "player/charservices.h"
#include "player/lirrasupport.h"
#include "player/mouth.h"
#include "player/objectcontact.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// These two are slots in PadButtonMasks, not masks themselves: the mask is looked up at each test,
// so the buttons follow whatever the table holds.
constexpr int kAttackMask = 0;
constexpr int kJumpMask = 1;
constexpr uint32_t kStruggleButtons = 0x306FE;
// The struggle counter starts here and loses 20 in a frame with a fresh press, so presses alone
// free her after nine such frames (180 / 20).
constexpr int16_t kStruggleStart = 180;
constexpr int16_t kStrugglePress = 20;
constexpr int32_t kIdleVoiceFrames = 1800;
// Divides the run in two: above it RunActions tries the running attack, at or below it the actions
// that belong to a slow approach. LirraChooseRunAnimation uses the same number as the threshold of
// animation 13.
constexpr float kRunAttackSpeed = 1.2f;
constexpr float kPathSlideOutSpeed = 1.85f;
constexpr float kJumpSpeedFactor = 1.2f;
constexpr float kHangSpeed = 0.1875f;
constexpr float kDeviceDistance = 6.0f;
constexpr int32_t kBalanceKick = 64;
// Lean beyond which she falls, in 65536ths of a turn: 0x3800 is 78.75 degrees, a little short of a
// quarter turn (0x4000).
constexpr int32_t kBalanceLimit = 0x3800;
// Largest change of lean in one step. At this rate 14 steps from upright reach exactly 0x3800,
// which still counts as balanced; the fifteenth passes it.
constexpr int32_t kTiltClamp = 1024;
constexpr float kThrowOff = 10.0f;
constexpr int32_t kHitVibration = 7;
constexpr int32_t kJumpSound = 17;
constexpr int32_t kJumpVoice = 1279;
constexpr int32_t kBrakeSound = 18;
constexpr int32_t kStruggleSound = 1393;
constexpr int32_t kHideSound = 800;
constexpr float kHidingAhead = 7.5f;
constexpr int32_t kCaptureLevel = 3;
constexpr int32_t kHighLevels = 15;

using actionkit::Act;
using actionkit::Clear;
using actionkit::Grounded;
using actionkit::Pad;
using actionkit::RestoreAngles;
using actionkit::Set;
using actionkit::Stick;
bool Reverse(TaskWork* work) {
    return CheckPlayerReverseInput(work) != 0;
}
LirraScratch& S(PlayerWork* p) {
    return LirraScratchOf(p);
}

void Drop(TaskWork* w, MotionWork* m, PlayerWork* p) {
    LirraDropHeld(w, m, p);
}

// Takes the lean out but leaves angle.y, so her heading survives.
void Upright(TaskWork* w) {
    w->angle.x = 0;
    w->angle.z = 0;
}
// Both the world speed and the local speeds.
void ClearSpeeds(MotionWork* m, PlayerWork* p) {
    m->speed = {0.0f, 0.0f, 0.0f};
    p->localSpeed = {0.0f, 0.0f, 0.0f};
}
// Freezes her in a pose for a forced action. Both speed sets have to go to zero, since one left
// over would carry her out of the pose's place. The task flags are left to the caller.
void StillPose(TaskWork* w, MotionWork* m, PlayerWork* p, uint16_t anim) {
    Act(w, p, kLirraActHeld, anim);
    Upright(w);
    ClearSpeeds(m, p);
}

using actionkit::Any;

// Returns 1 when a hit or a damaging surface starts the hurt action. It settles the motion, the
// counter and the hit flag; rings, shields and the held load are Damage's part.
int32_t CheckDamage(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (player == nullptr || work->mode == kLirraActRide) return 0;
    if (!(work->flags & kLirraFlagHit) && !(player->surfaceFlags & SurfaceDamage)) return 0;
    // Knocked out of it while climbing in or out, she leaves the hiding object where she is.
    if (work->mode == kLirraActHide || work->mode == kLirraActUnhide) CreateLirraCarryObject(&work->position);
    // Pose 32 is one that the forced tables give her through StillPose. In this act it takes no
    // damage, and the return comes before the hit flag is cleared.
    const GameStateWords& gs = GetGameState();
    if (gs.level == kCaptureLevel && gs.act == 1 && work->mode == kLirraActHeld && player->anim.reqAnim == 32)
        return 0;
    Act(work, player, kLirraActHurt, 24);
    Clear(work, kLirraFlagHit);
    // The knock-back is a hop: full jump speed upwards and jog speed backwards along her heading.
    player->localSpeed.y = player->params.jumpSpeed;
    player->localSpeed.x = -player->params.jogSpeed;
    // Starts the countdown that Damage runs. HurtActions also compares against this full value to
    // recognize the frame of the hit.
    work->userWord = kLirraHitInvulnerableFrames;
    const int32_t n = PlayerNumberOf(work);
    StartVibrationEx(n, kHitVibration, 59, 6);
    if (n == 0) SetPlayerMouth(0, 8);
    return 1;
}

// Runs before the state transitions, with three cases in strict order: invincibility, the
// countdown after an earlier hit, then a new hit. The countdown leaves the hurt flag alone, so the
// flag stays up from the hit until the first frame that finds the counter at zero and no new hit.
void Damage(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (player->itemFlags & ItemInvincible) {
        Set(work, kLirraFlagHurt);
        work->userWord = 0;
    } else if (work->userWord != 0) {
        // A hit that arrives during the countdown is discarded, not saved up. The frame that takes
        // the counter from 1 to 0 still discards; the next one can hurt her again.
        --work->userWord;
        Clear(work, kLirraFlagHit);
    } else if (CheckDamage(work, motion, player)) {
        Set(work, kLirraFlagHurt);
        if (LirraHolding(work)) Drop(work, motion, player);
        Clear(work, 0x0100 | kLirraFlagHolding | kTaskWorkRequestPending | kTaskWorkAttached);
        // A shield is spent in place of the rings. Both shield bits go together, so one hit costs
        // whichever she has.
        if (player->itemFlags & (ItemShieldA | ItemShieldB))
            player->itemFlags &= static_cast<uint16_t>(~(ItemShieldA | ItemShieldB));
        else
            DropPlayerRings(PlayerNumberOf(work));
    } else {
        Clear(work, kLirraFlagHurt);
    }
}

// Three kinds of jump: input 2 launches towards the next jump panel, a load with weight bit 0x200
// goes up with her, and otherwise the load is dropped for the normal jump. While she is hidden it
// refuses, because the jump button then means climbing out (CheckUnhide).
int32_t CheckJump(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (S(player).hidden) return 0;
    const int32_t j = CheckPlayerJumpInput(work);
    if (j == 0) return 0;
    if (j == 2) {
        if (LirraHolding(work)) Drop(work, motion, player);
        ActivateNextJumpPanel(work);
        Act(work, player, kLirraActJumpPanel, 73);
        Clear(work, kTaskWorkOnObject);
    } else if (LirraHolding(work) && (GetPlayerLoadWeight(work) & 0x200)) {
        Act(work, player, kLirraActJumpHolding, 63);
        player->localSpeed.y = player->params.jumpSpeed;
        Clear(work, kTaskWorkOnObject);
        player->jumpHoldCount = 0;
        LirraSound(work, kJumpSound);
        // Returns here to skip the voice below; a jump with a load plays just the jump sound.
        return 1;
    } else {
        if (LirraHolding(work)) Drop(work, motion, player);
        work->mode = kLirraActJump;
        // If what she stands on has a motion of its own, its speed is handed over as a push, so
        // that a jump from a moving platform does not lose the platform's movement.
        Task* ground = player->groundEntry;
        if (ground != nullptr && ground->motionWork != nullptr) {
            const VECTOR& v = ground->motionWork->speed;
            SetPlayerPush(PlayerNumberOf(work), v.x, v.y, v.z);
        }
        player->localSpeed.y = player->params.jumpSpeed;
        player->anim.reqAnim = 14;
        player->chargeSpeed = kJumpSpeedFactor;
        Clear(work, kTaskWorkOnObject);
        // LirraCheckFall reads bit 0x0100 as a jump in progress. The jump with a load does not set
        // these bits.
        Set(work, kLirraJumpBits);
    }
    player->jumpHoldCount = 0;
    LirraSound(work, kJumpSound);
    LirraSound(work, kJumpVoice);
    return 1;
}

// The hiding object she touched facing it last frame goes; she climbs into it.
int32_t CheckHide(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (S(player).hidden) return 0;
    Task* hiding = GetLirraCarryTarget();
    if (hiding == nullptr || !LirraAttackPressed(work)) return 0;
    player->localSpeed.x = 0.0f;
    player->localSpeed.z = 0.0f;
    // The task and the stored target must go together: a target left behind would give the next
    // CheckHide a destroyed task.
    DestroyTask(hiding);
    ClearLirraCarryTarget();
    Act(work, player, kLirraActHide, 38);
    LirraSound(work, kHideSound);
    return 1;
}

// Where she climbs out, the hiding object stands again 7.5 ahead of her.
void PutHidingObjectAhead(const TaskWork* work) {
    // Forward is (cos, sin) of angle.y in x and z: at angle 0 the object stands at x + 7.5, at
    // 0x4000 at z + 7.5. The height is hers.
    const VECTOR at{work->position.x + kHidingAhead * hxCos(work->angle.y), work->position.y,
                    work->position.z + kHidingAhead * hxSin(work->angle.y)};
    CreateLirraCarryObject(&at);
}

// While she is hidden, jump and attack both mean climbing out, which is why CheckHide and
// CheckJump refuse in that time.
int32_t CheckUnhide(TaskWork* work, MotionWork*, PlayerWork* player) {
    LirraScratch& s = S(player);
    if (!s.hidden) return 0;
    if (!LirraJumpPressed(work) && !LirraAttackPressed(work)) return 0;
    player->localSpeed.x = 0.0f;
    player->localSpeed.z = 0.0f;
    // Animation 41 is run backwards by hand: this is the starting frame, and the unhide state
    // takes 1 off per frame and writes the result to the animation. With 40 frames it starts at 30
    // and is down to 1 after 29 steps.
    s.unhide = LirraFrameCount(player, 41) - 10.0f;
    Act(work, player, kLirraActUnhide, 41);
    LirraSound(work, kHideSound);
    // Cleared at the start of the climb, whereas hiding sets it at the end. During both climbs it
    // is therefore 0, and CheckDamage has to go by the mode instead.
    s.hidden = 0;
    return 1;
}

// Needs the device contact and a fresh attack press. Without a handle link she still takes hold,
// but from where she stands.
int32_t CheckDeviceGrab(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!LirraAttackPressed(work) || !(S(player).contact & kLirraContactDevice)) return 0;
    const HandleLink* link = GetLirraHandleLink();
    if (link != nullptr) {
        // Places her 6 units from the handle and turns her to it. With a = 0 she stands at the
        // handle's z + 6, and angle.y becomes 0xC000, whose forward direction is (0, -1) in x and
        // z: straight back at the handle.
        const int32_t a = link->handleAngle;
        work->angle.y = (-a - 0x4000) & 0xFFFF;
        work->position.x = link->handlePosition.x + kDeviceDistance * hxSin(a);
        work->position.z = link->handlePosition.z + kDeviceDistance * hxCos(a);
    }
    Act(work, player, kLirraActDevice, 33);
    return 1;
}

int32_t CheckBalanceStart(TaskWork* work, MotionWork*, PlayerWork* player) {
    LirraScratch& s = S(player);
    if (!(s.contact & kLirraContactBalance)) return 0;
    Upright(work);
    // A small push in a random direction. Without it she would start upright with no tilt, and
    // LirraBalanceStep would have nothing to amplify until the stick moved. For r = 0 the push is
    // tiltX 0, tiltZ 64.
    const int32_t r = host::rand() & 0xFFFF;
    s.tiltX = static_cast<int16_t>(kBalanceKick * hxSin(r));
    s.tiltZ = static_cast<int16_t>(kBalanceKick * hxCos(r));
    Act(work, player, kLirraActBalance, 35);
    return 1;
}

int32_t CheckBalanceFall(TaskWork* work, MotionWork*, PlayerWork* player) {
    // The cast makes a lean signed: 0xF000 reads as -4096, not as 61440, so the limit works the
    // same to both sides.
    const int32_t ax = static_cast<int16_t>(work->angle.x);
    const int32_t az = static_cast<int16_t>(work->angle.z);
    if (ax >= -kBalanceLimit && ax <= kBalanceLimit && az >= -kBalanceLimit && az <= kBalanceLimit) return 0;
    // Moves her off in the direction of the lean before the fall starts. Leaning just past the
    // limit in z alone (sine about 0.98) shifts x by about -9.8, y by -2 and z by 0.
    work->position.x += hxCos(work->angle.x) * (-kThrowOff * hxSin(work->angle.z));
    work->position.y -= 2.0f;
    work->position.z += kThrowOff * hxSin(work->angle.x);
    Act(work, player, kLirraActFall, 17);
    return 1;
}

int32_t CheckForcedActionHolding(TaskWork* w, MotionWork* m, PlayerWork* p);

// Picks the request table by whether she carries something. States that can occur with and without
// a load call this instead of a table directly.
int32_t ForcedEither(TaskWork* w, MotionWork* m, PlayerWork* p) {
    return LirraHolding(w) ? CheckForcedActionHolding(w, m, p) : LirraCheckForcedAction(w, m, p);
}

// The landing of the jump and the fall.
void Land(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Reverse(w) && p->localSpeed.x > 0.0f) {
        Act(w, p, kLirraActBrake, 20);
        return;
    }
    // LirraCheckStop has already chosen an idle animation through LirraSetStand, so the landing
    // pose must be written after it. On level ground the idle choice leaves animation 1 alone,
    // since it replaces just those above 6.
    if (LirraCheckStop(w, m, p)) {
        RestoreAngles(w, m);
        p->anim.reqAnim = 1;
        return;
    }
    RestoreAngles(w, m);
    LirraToRun(w, m, p);
}

// The order is the priority. Requests and falling come first, and climbing out comes before the
// other uses of the same buttons. Hiding and grabbing a device both answer to the attack press, so
// with both in reach hiding wins.
void StandActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p,
            {ForcedEither, LirraCheckFall, CheckUnhide, CheckHide, CheckJump, LirraCheckObjectAction,
             CheckDeviceGrab}))
        return;
    if (Any(w, m, p, {CheckBalanceStart, LirraCheckStandAttack})) return;
    if (IsGardenLevel()) {
        // The packed argument in the call below carries the stand mode in bits 0 to 7, the
        // garden-action mode in bits 8 to 15 and 84 from bit 16.
        if (CheckGardenGrabInput(w, m, p) == 1) {
            Act(w, p, kLirraActGardenGrab, 81);
        } else if (CheckGardenActionInput(w, m, p, kLirraActStand | kLirraActGardenAction << 8 | 84u << 16) ==
                   1) {
            return;
        }
    }
    // The exact opposite of the test in LirraCheckStop: with stick or leftover speed she runs,
    // with neither she stands. If the two differed, the states could flip back and forth.
    if (Stick(w) || p->localSpeed.x != 0.0f) Act(w, p, kLirraActRun, 9);
}

void RunActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {ForcedEither, LirraCheckFall, CheckUnhide, CheckJump})) return;
    // At 1.2 or less the fast branch is closed and she can hide, grab a device, strike or start
    // balancing; above it these are not even tried.
    if (p->localSpeed.x > kRunAttackSpeed) {
        if (LirraCheckRunAttack(w, m, p)) return;
    } else if (Any(w, m, p, {CheckHide, CheckDeviceGrab, LirraCheckStandAttack, CheckBalanceStart})) {
        return;
    }
    if (LirraCheckStop(w, m, p)) return;
    // Walking against something pushable. The partner and the shape index are checked, including
    // the range, before shapes is read, and the short-circuit order of the tests is what protects
    // that access.
    const CollisionInfo* info = w->collision;
    if (info != nullptr && (info->flags & 0x10) && (info->flags & 0x4) && !(w->flags & kLirraFlagHit) &&
        info->lastPartner != nullptr && info->lastPartnerShape >= 0 &&
        info->lastPartnerShape < info->lastPartner->shapeCount &&
        (info->lastPartner->shapes[info->lastPartnerShape].push & 0x7) && GetHitDirClass(w) == 4) {
        Act(w, p, kLirraActPush, 22);
        return;
    }
    // Turning back below walking speed needs no brake; she simply stays in the run state.
    if (Reverse(w) && p->localSpeed.x >= p->params.walkSpeed) {
        Act(w, p, kLirraActBrake, 20);
        LirraSound(w, kBrakeSound);
    }
}

void JumpActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (ForcedEither(w, m, p)) return;
    // Landing is tested before the jump attack, so an attack pressed in the landing frame does not
    // start in the air. The jump bits go after Land has chosen the next state.
    if (Grounded(w)) {
        Land(w, m, p);
        Clear(w, kLirraJumpBits);
        return;
    }
    if (LirraCheckJumpAttack(w, m, p)) return;
    // Holding the button feeds back part of the upward speed, 80 percent of the hold acceleration,
    // for as long as CheckPlayerJumpHold allows.
    if (CheckPlayerJumpHold(w, p)) p->localSpeed.y += 0.8f * p->params.jumpHoldAccel;
    // At the top of the jump the animation changes from 14 to 17. Testing for 14 first keeps other
    // animations from being overwritten.
    if (p->anim.reqAnim == 14 && m->speed.y <= 0.0f) p->anim.reqAnim = 17;
}

void FallActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (ForcedEither(w, m, p)) return;
    if (Grounded(w)) Land(w, m, p);
    LirraCheckJumpAttack(w, m, p);
}

void HurtActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (ForcedEither(w, m, p)) return;
    // The counter has its full value just in the frame of the hit, as Damage lowers it in the
    // next. Waiting that one frame keeps the ground contact from before the hop from ending the
    // hurt state at once.
    if (w->userWord == kLirraHitInvulnerableFrames || !Grounded(w)) return;
    if (LirraCheckStop(w, m, p)) {
        RestoreAngles(w, m);
        p->anim.reqAnim = 25;
        return;
    }
    RestoreAngles(w, m);
    LirraToRun(w, m, p);
}

void StruggleActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (ForcedEither(w, m, p)) return;
    LirraScratch& s = S(p);
    // Counts fresh presses, so holding a button does not help, and several buttons pressed in one
    // frame still take off 20 once.
    if (Pad(w).pressed & kStruggleButtons) s.struggle = static_cast<int16_t>(s.struggle - kStrugglePress);
    if (s.struggle < 1) LirraSetStand(w, m, p);
}

// Handles both hanging states, at rest and moving. The attached flag is what holds her: a request
// or a jump clears it here, and if it was cleared elsewhere she falls.
void PathHangActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (ForcedEither(w, m, p) || CheckJump(w, m, p)) {
        Clear(w, kTaskWorkAttached);
        return;
    }
    if (!(w->flags & kTaskWorkAttached)) {
        Act(w, p, kLirraActFall, 18);
        return;
    }
    if (w->mode == kLirraActClampedRest) {
        int32_t angle = 0;
        // This kind moves forward only: the stick must point within a quarter turn of her heading,
        // otherwise she stays at rest.
        if (GetPlayerAnalog(w, &angle, nullptr) != 0 && DiffAngleAbs(angle, w->angle.y) <= 0x4000) {
            p->localSpeed.x = kHangSpeed;
            w->mode = kLirraActClampedMove;
        }
    } else if (w->mode == kLirraActPathRest) {
        int32_t angle = 0;
        if (GetPlayerAnalog(w, &angle, nullptr) != 0) {
            // This kind moves both ways, and the camera decides which. With the camera at 0, a
            // stick angle within a quarter turn of 0xC000 gives +0.1875 and one at 0x4000 gives
            // -0.1875. A missing camera counts as angle 0.
            const int32_t camera = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
            p->localSpeed.x = DiffAngleAbs(angle, 0xC000 - camera) <= 0x4000 ? kHangSpeed : -kHangSpeed;
            w->mode = kLirraActPathMove;
        }
    }
}

} // namespace

int32_t LirraCheckJump(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    return CheckJump(work, motion, player);
}
int32_t LirraCheckForced(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    return ForcedEither(work, motion, player);
}

bool LirraAttackPressed(const TaskWork* work) {
    return (Pad(work).pressed & PadButtonMasks[kAttackMask]) != 0;
}
bool LirraAttackHeld(const TaskWork* work) {
    return (Pad(work).held & PadButtonMasks[kAttackMask]) != 0;
}
bool LirraJumpPressed(const TaskWork* work) {
    return (Pad(work).pressed & PadButtonMasks[kJumpMask]) != 0;
}

// Returns 1 whenever she is off the ground, so callers can stop there. Which state she gets
// depends on the jump flag and the load.
int32_t LirraCheckFall(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (Grounded(work)) return 0;
    // Still in a jump: back to the jump state with the animation untouched.
    if (work->flags & 0x0100) {
        work->mode = kLirraActJump;
        return 1;
    }
    if (LirraHolding(work)) {
        // A load with weight bit 0x200 stays in her hands during the fall; another is dropped and
        // she falls as if empty-handed.
        if (GetPlayerLoadWeight(work) & 0x200) {
            Act(work, player, kLirraActFallHolding, 65);
            return 1;
        }
        Drop(work, motion, player);
    }
    Act(work, player, kLirraActFall, 18);
    return 1;
}

// Returns 1 only with the stick released and the forward speed exactly 0, and by then the resting
// state is already set. Callers that want a special pose write their animation afterwards. With a
// load, weight bits 0xC00 lead to the pushing stance, other loads to standing with it.
int32_t LirraCheckStop(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (Stick(work) || player->localSpeed.x != 0.0f) return 0;
    if (!LirraHolding(work))
        LirraSetStand(work, motion, player);
    else if (GetPlayerLoadWeight(work) & 0xC00)
        Act(work, player, kLirraActPushHolding, 62);
    else
        Act(work, player, kLirraActStandHolding, 47);
    return 1;
}

namespace {

// The event's move command and the scripted move come before the request byte: 0 not taken, 1 taken,
// -1 go on.
int32_t Commands(TaskWork* w, MotionWork*, PlayerWork*, bool holding) {
    // Under automatic control the tables report nothing taken, and the request code is not looked
    // at.
    if (TakeAutoControl(w)) return 0;
    // A queued scripted move is not started with a load in her hands.
    if (!holding && StartQueuedScriptedMove(w, kLirraActScriptedMove, 0x2500)) return 1;
    // subMode counts as a request code only while this flag is up.
    if (!(w->flags & kTaskWorkRequestPending)) return 0;
    return -1;
}

// Codes after which the jump bits are cleared only when 0x100 was set.
bool SoftJumpClear(uint8_t code) {
    switch (code) {
    case 4:
    case 9:
    case 11:
    case 12:
    case 15:
    case 24:
    case 33:
        return true;
    default:
        return false;
    }
}

// The counter must be refilled here, because StruggleActions frees her as soon as it is below 1.
void Struggle(TaskWork* w, MotionWork* m, PlayerWork* p) {
    Act(w, p, kLirraActStruggle, 75);
    S(p).struggle = kStruggleStart;
    ResetPlayerVelocity(m, p);
    LirraSound(w, kStruggleSound);
}

void Carry(TaskWork* w, PlayerWork* p) {
    Act(w, p, kLirraActStandHolding, 47);
    // The object arrives as a task in user1. Its own request flag is raised to tell it that it was
    // taken. With a null task she still enters the holding stance, with no held object.
    Task* object = static_cast<Task*>(w->user1.p);
    p->heldObject = object;
    if (object != nullptr && object->work != nullptr) object->work->flags |= kTaskWorkRequestPending;
    Set(w, kLirraFlagHolding);
    Clear(w, kLirraFlagTaken | kLirraJumpBits);
}

// The rows both tables answer alike once a held object was dropped: 1 taken (flags done), -1 not here.
int32_t SharedRow(TaskWork* w, MotionWork* m, PlayerWork* p, uint8_t code) {
    switch (code) {
    case 16:
        StillPose(w, m, p, 55);
        return 0;
    case 17:
        StillPose(w, m, p, 18);
        return 0;
    case 18:
        Act(w, p, kLirraActRide, 76);
        Upright(w);
        ResetPlayerVelocity(m, p);
        return 0;
    case 19:
        // From level 15 on the pose is 42, below that 32, the one CheckDamage exempts in one act.
        StillPose(w, m, p, GetGameState().level >= kHighLevels ? 42 : 32);
        // 0x2500 contains 0x0100, so LirraCheckFall no longer takes her for jumping afterwards.
        Clear(w, 0x2500);
        ClearPlayerLookAt(0);
        return 0;
    case 20:
        Act(w, p, kLirraActHeld, 77);
        Upright(w);
        ResetPlayerVelocity(m, p);
        Clear(w, 0x2500);
        return 0;
    case 31:
        // Hanging can only start in the air; on the ground the request is refused.
        if (Grounded(w)) return 2;
        Act(w, p, kLirraActPathRest, 72);
        p->anim.frame = 0.0f;
        ClearSpeeds(m, p);
        Clear(w, kLirraJumpBits);
        // Hanging depends on this flag, so the row must return 1: with 0 the caller would clear it
        // again and PathHangActions would drop her in the next frame.
        Set(w, kTaskWorkAttached);
        return 1;
    case 33:
        Struggle(w, m, p);
        return 0;
    case 37:
        Carry(w, p);
        return 1;
    case 39:
        Act(w, p, kLirraActFloatUp, 37);
        return 1;
    case 50:
        Act(w, p, kLirraActDying, 26);
        Clear(w, 0x2500);
        return 1;
    default:
        return -1;
    }
}

} // namespace

// Table for empty hands; returns 1 when a request changed her state. The shared rows are tried
// first, then the codes that differ from the carrying table.
int32_t LirraCheckForcedAction(TaskWork* w, MotionWork* m, PlayerWork* p) {
    const int32_t c = Commands(w, m, p, false);
    if (c >= 0) return c;
    const uint8_t code = w->subMode;
    const bool wasJumping = (w->flags & 0x0100) != 0;
    const int32_t shared = SharedRow(w, m, p, code);
    if (shared == 2) return 0;
    if (shared == 1) return 1;
    if (shared < 0) {
        switch (code) {
        case 1:
        case 2:
            Act(w, p, kLirraActPathRun, 11);
            // The path starts from its beginning. The early return skips the closing code, which
            // would clear the attached flag set here.
            p->pathDistance = 0.0f;
            Clear(w, kLirraJumpBits);
            Set(w, kTaskWorkAttached);
            return 1;
        case 3:
        case 8:
            Act(w, p, kLirraActBounce, 16);
            break;
        case 4:
            Act(w, p, kLirraActSpring, 16);
            break;
        case 6:
            Act(w, p, kLirraActBounce, 49);
            break;
        case 7:
            Act(w, p, kLirraActBounce, 51);
            break;
        case 9:
            StillPose(w, m, p, 54);
            break;
        case 11:
            Act(w, p, kLirraActFall, 29);
            break;
        case 12:
            StillPose(w, m, p, 0);
            break;
        case 15:
            StillPose(w, m, p, 22);
            break;
        case 21:
        case 22:
            Act(w, p, kLirraActHeld, code == 21 ? 79 : 80);
            Upright(w);
            ResetPlayerVelocity(m, p);
            Clear(w, 0x2500);
            break;
        case 24:
            LirraSetStand(w, m, p);
            break;
        case 26:
            // This request joins her to a path without changing her action: she must be running or
            // faster than a jog. It returns 0 on purpose, so the frame's normal transitions still
            // follow.
            if (w->mode == kLirraActRun || p->localSpeed.x > p->params.jogSpeed) {
                p->pathDistance = 0.0f;
                Set(w, kTaskWorkAttached);
                if (wasJumping) Clear(w, kLirraJumpBits);
            }
            return 0;
        default:
            return 0;
        }
    }
    Clear(w, kTaskWorkAttached);
    // Code 3 clears the jump bits in any case; code 4 does so just when 0x0100 was set on entry
    // and otherwise leaves them as they are.
    if (!SoftJumpClear(code) || wasJumping) Clear(w, kLirraJumpBits);
    return 1;
}

namespace {

// Table for a carried load. Bounces, springs, falls and stands have versions that keep it, other
// rows drop it first, and unlisted codes return 0. A new row must decide about the load before it
// sets the action.
int32_t CheckForcedActionHolding(TaskWork* w, MotionWork* m, PlayerWork* p) {
    const int32_t c = Commands(w, m, p, true);
    if (c >= 0) return c;
    const uint8_t code = w->subMode;
    switch (code) {
    case 1:
    case 2:
        Drop(w, m, p);
        // With her hands free the other table takes over. It runs Commands again, and this time a
        // queued scripted move may come first.
        return LirraCheckForcedAction(w, m, p);
    case 3:
    case 6:
    case 7:
    case 8:
        Act(w, p, kLirraActBounceHolding, 63);
        break;
    case 4:
        Act(w, p, kLirraActSpringHolding, 63);
        break;
    case 9:
    case 10:
    case 12:
        StillPose(w, m, p, 47);
        break;
    case 11:
        Act(w, p, kLirraActFallHolding, 65);
        break;
    case 13:
    case 15:
        Drop(w, m, p);
        StillPose(w, m, p, 22);
        break;
    case 23:
        Drop(w, m, p);
        StillPose(w, m, p, 32);
        break;
    case 24:
    case 25:
    case 43:
        Act(w, p, kLirraActStandHolding, 47);
        break;
    case 26:
        if (w->mode == kLirraActRunHolding || p->localSpeed.x > p->params.jogSpeed) {
            p->pathDistance = 0.0f;
            Set(w, kTaskWorkAttached);
        }
        return 0;
    case 16:
    case 17:
    case 18:
    case 31:
    // These rows run with the load still held, unlike the group below, which drops it before
    // calling SharedRow.
    case 37: {
        const int32_t r = SharedRow(w, m, p, code);
        if (r == 2) return 0;
        if (r == 1) return 1;
        break;
    }
    case 19:
    case 20:
    case 33:
    case 39:
    case 50: {
        Drop(w, m, p);
        const int32_t r = SharedRow(w, m, p, code);
        if (r == 1) return 1;
        break;
    }
    default:
        return 0;
    }
    // The jump bits are left alone here, unlike at the end of the table for empty hands.
    Clear(w, kTaskWorkAttached);
    return 1;
}

// The garden's action prompt: 0 none, 1 hold the light object in front, 2 grab.
int32_t GardenPrompt(TaskWork* work) {
    const uint8_t a = work->mode;
    // The prompt is for standing and the garden modes. The range test relies on the garden modes
    // being numbered in one run from grab to action, so a mode inserted between them would join
    // in.
    if ((a != kLirraActStand && (a < kLirraActGardenGrab || a > kLirraActGardenAction)) || !Grounded(work))
        return 0;
    const int32_t load = GetPlayerLoadWeight(work);
    if (load == 0) return 2;
    const int32_t dir = GetHitDirClass(work);
    if (dir >= 1 && dir <= 4 && (load & 0x200)) {
        const TaskWork* near = GetNearestHitInAngle(work, 0x4000 - work->angle.y, 8192, 146);
        // The object must also be at nearly her own height, less than 1.499 apart; otherwise the
        // prompt falls back to 2.
        if (near != nullptr && std::fabs(near->position.y - work->position.y) < 1.499f) return 1;
    }
    return 2;
}

} // namespace

void LirraSetStand(TaskWork* work, MotionWork*, PlayerWork* player) {
    work->mode = kLirraActStand;
    // Restarts the wait for the idle voice, so each new stand begins it from zero.
    player->charTimer = 0;
    LirraChooseIdleAnimation(work, player);
}

void LirraChooseIdleAnimation(TaskWork* work, PlayerWork* player) {
    AnimCtrl& anim = player->anim;
    // With unit vectors this is the cosine of the slope: 1 on level ground and smaller the steeper
    // it gets. 4551 is about 25 degrees and 0x2000 is 45.
    const float v = -hxVectorDot(&GravityVector, &player->groundNormal);
    if (v > hxCos(4551)) {
        // Animations 0 to 6 count as idle and are kept, so a landing pose or the long-wait
        // animation is not cut off. Others return to 0 first, and the long wait is looked at in a
        // later call.
        if (anim.reqAnim > 6) {
            anim.reqAnim = 0;
        } else if (player->charTimer > kIdleVoiceFrames) {
            player->charTimer = 0;
            anim.reqAnim = 4;
            PlayCharLevelVoice(work);
        }
    } else if (!(player->surfaceFlags & SurfaceFollow) && v > hxCos(0x2000)) {
        VECTOR fp{};
        VECTOR gp{};
        GroundPlaneAxes(work, player, &fp, &gp);
        const int32_t a = GetAngleBetweenVectors(&fp, &gp, &player->groundNormal) & 0xFFFF;
        anim.reqAnim = a > 0xC000 || a < 0x4000 ? 8 : 7;
    }
    ++player->charTimer;
}

void LirraChooseRunAnimation(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    AnimCtrl& anim = player->anim;
    // Animations 21 and 46 are left to finish; running ones take over after that.
    if (anim.reqAnim == 21 || anim.reqAnim == 46) return;
    const PhysicsParams& p = player->params;
    const float excess = motion->words[kMotionWordExcess].f;
    // The excess word counts on top of the real speed. At speed 1.0 with an excess of 0.05 the sum
    // is 1.25, enough for animation 13, and chargeSpeed below becomes 1.0 + 20 * 0.05 = 2.0. The
    // tests go from fast to slow, so the first match is the right one.
    const float s = player->localSpeed.x + 5.0f * excess;
    if (LirraHolding(work))
        anim.reqAnim = s > p.jogSpeed ? 44 : 48;
    else if (s > kRunAttackSpeed)
        anim.reqAnim = 13;
    else if (s > p.runSpeed)
        anim.reqAnim = 12;
    else if (s > p.jogSpeed)
        anim.reqAnim = 11;
    else if (s > p.walkSpeed)
        anim.reqAnim = 10;
    else
        anim.reqAnim = 9;
    player->chargeSpeed = player->localSpeed.x + 20.0f * excess;
}

// An unstable balance: tiltX and tiltZ are the speeds of the lean, and the lean itself makes them
// grow, so she tips over unless the stick works against it. CheckBalanceFall judges the resulting
// angles.
void LirraBalanceStep(TaskWork* work, MotionWork*, PlayerWork* player) {
    LirraScratch& s = S(player);
    // The lean adds 1/2048 of itself to its speed: 0x1000 gives 2 per step, 0x3800 gives 7. The
    // shift rounds down, so a lean of 0 to 2047 adds nothing, while a small negative one already
    // adds -1.
    int32_t tx = s.tiltX + (static_cast<int16_t>(work->angle.x) >> 11);
    int32_t tz = s.tiltZ + (static_cast<int16_t>(work->angle.z) >> 11);
    const PadRecord& pad = Pad(work);
    const float x = static_cast<float>(pad.stickX * 256) / 32768.0f;
    const float y = static_cast<float>(pad.stickY * 256) / 32768.0f;
    const float mag = std::sqrt(x * x + y * y);
    // The stick is scaled so that 128 is 1.0. Up to 0.1 it is ignored; at 1.0 it changes the tilt
    // speed by up to 12 per step, turned by the camera so that it acts as seen on screen.
    if (mag > 0.1f) {
        const int32_t camera = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
        const int32_t f = ToAngle16(std::atan2(y, x)) + camera + 0x4000;
        tx += static_cast<int32_t>(mag * hxSin(f) * 12.0f);
        tz += static_cast<int32_t>(mag * hxCos(f) * 12.0f);
    }
    s.tiltX = static_cast<int16_t>(std::clamp(tx, -kTiltClamp, kTiltClamp));
    s.tiltZ = static_cast<int16_t>(std::clamp(tz, -kTiltClamp, kTiltClamp));
    work->angle.x += s.tiltX;
    work->angle.z += s.tiltZ;
    if (player->anim.reqAnim == 36) {
        // From 0.5 upright the value rises with the lean; at the limit on one axis it is about
        // 1.97.
        const float a = hxSin(work->angle.x);
        const float b = hxSin(work->angle.z);
        player->chargeSpeed = std::sqrt(a * a + b * b) * 1.5f + 0.5f;
    }
}

// The frame's entry point. The prompt is set from the mode she had on entry, then damage is
// settled, and only then is the mode read for the transitions, so a hit is answered by the hurt
// state in the same frame.
void LirraCheckAction(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (IsGardenLevel()) SetPlayerActionPrompt(PlayerNumberOf(work), GardenPrompt(work));
    Damage(work, motion, player);
    TaskWork* w = work;
    MotionWork* m = motion;
    PlayerWork* p = player;
    LirraScratch& s = S(p);
    switch (work->mode) {
    case kLirraActStand:
        StandActions(w, m, p);
        break;
    case kLirraActRun:
        RunActions(w, m, p);
        break;
    case kLirraActPathRun:
        Clear(w, kLirraJumpBits);
        if (Any(w, m, p, {ForcedEither, LirraCheckFall, CheckJump})) {
            Clear(w, kTaskWorkAttached);
        } else if (p->localSpeed.x < p->params.walkSpeed) {
            Act(w, p, kLirraActRun, 9);
            Clear(w, kTaskWorkAttached);
        } else if (LirraCheckStop(w, m, p)) {
            Clear(w, kTaskWorkAttached);
        }
        break;
    case kLirraActPathSlide:
        if (ForcedEither(w, m, p)) {
            Clear(w, kLirraJumpBits | kTaskWorkAttached);
        } else if (LirraCheckFall(w, m, p) || p->localSpeed.x < kPathSlideOutSpeed) {
            p->anim.reqAnim = 14;
            p->chargeSpeed = kJumpSpeedFactor;
            Upright(w);
            Set(w, kLirraJumpBits);
            Clear(w, kTaskWorkAttached);
        }
        break;
    case kLirraActJump:
        JumpActions(w, m, p);
        break;
    case kLirraActBounce:
    case kLirraActSpring:
        // On the way up she answers no request and starts no attack; once the vertical speed is 0
        // or less the fall state takes over and checks them again.
        if (m->speed.y <= 0.0f) Act(w, p, kLirraActFall, 17);
        break;
    case kLirraActFall:
        FallActions(w, m, p);
        break;
    case kLirraActBrake:
        if (Any(w, m, p, {ForcedEither, LirraCheckFall, CheckJump})) return;
        // The brake lasts as long as its animation: a request other than 20 means it has moved on.
        if (p->anim.reqAnim != 20) LirraSetStand(w, m, p);
        break;
    case kLirraActHurt:
        HurtActions(w, m, p);
        break;
    case kLirraActSkid:
        if (Any(w, m, p, {ForcedEither, LirraCheckFall, CheckJump, LirraCheckStop})) return;
        // A negative forward speed means she is still sliding backwards; at 0 or more she can run
        // again.
        if (p->localSpeed.x >= 0.0f) LirraToRun(w, m, p);
        break;
    case kLirraActHeld:
        ForcedEither(w, m, p);
        break;
    case kLirraActWallBounce:
        if (LirraCheckFall(w, m, p)) return;
        if (p->anim.reqAnim != 30 && p->anim.reqAnim != 31) LirraSetStand(w, m, p);
        break;
    case kLirraActDevice:
        if (ForcedEither(w, m, p)) return;
        // She lets go when the device no longer reports contact, or by her own press of jump or
        // attack.
        if (!(s.contact & kLirraContactDevice) || LirraJumpPressed(w) || LirraAttackPressed(w))
            LirraSetStand(w, m, p);
        break;
    case kLirraActBalance:
        Any(w, m, p, {ForcedEither, CheckJump, CheckBalanceFall});
        break;
    case kLirraActHide:
        if (ForcedEither(w, m, p)) return;
        // Animation 0 marks the end of the climb. Only now does she count as hidden, standing in
        // the normal stand state, where CheckUnhide waits for a button.
        if (p->anim.reqAnim == 0) {
            LirraSetStand(w, m, p);
            s.hidden = 1;
        }
        break;
    case kLirraActUnhide:
        // Moves animation 41 one frame back by hand. At frame 1 the climb is over and the object
        // is put down in front of her.
        s.unhide -= 1.0f;
        p->anim.frame = s.unhide;
        if (ForcedEither(w, m, p)) return;
        if (s.unhide <= 1.0f) {
            PutHidingObjectAhead(w);
            LirraSetStand(w, m, p);
        }
        break;
    case kLirraActSwing:
        if (Any(w, m, p, {ForcedEither, LirraCheckFall})) return;
        LirraSwingActions(w, m, p);
        break;
    case kLirraActSpin:
        if (Any(w, m, p, {ForcedEither, LirraCheckFall})) return;
        LirraSpinActions(w, m, p);
        break;
    case kLirraActRunStrike:
        if (ForcedEither(w, m, p)) return;
        LirraRunStrikeActions(w, m, p);
        break;
    case kLirraActJumpAttack:
        if (ForcedEither(w, m, p)) return;
        LirraJumpAttackActions(w, m, p);
        break;
    case kLirraActPush:
    case kLirraActLift:
    case kLirraActPutDown:
    case kLirraActStandHolding:
    case kLirraActPushHolding:
    case kLirraActRunHolding:
    case kLirraActThrowRun:
    case kLirraActBrakeHolding:
    case kLirraActFallHolding:
    case kLirraActJumpHolding:
    case kLirraActBounceHolding:
    case kLirraActSpringHolding:
    case kLirraActPull:
    case kLirraActThrowAir:
    case kLirraActHeavyPush:
    case kLirraActShakeHeld:
    case kLirraActGardenGrab:
    case kLirraActGardenLift:
    case kLirraActGardenRelease:
    case kLirraActGardenAction:
        LirraCarryActions(w, m, p);
        break;
    case kLirraActClampedRest:
    case kLirraActClampedMove:
    case kLirraActPathRest:
    case kLirraActPathMove:
        PathHangActions(w, m, p);
        break;
    case kLirraActJumpPanel:
        // Nothing is decided until she touches ground: then she is either on a panel, ready for
        // the next one, or back to standing.
        if (ForcedEither(w, m, p) || !Grounded(w)) return;
        ResetPlayerVelocity(m, p);
        if (CheckJumpPanelHit(w) != 0)
            Act(w, p, kLirraActOnJumpPanel, 74);
        else
            Act(w, p, kLirraActStand, 2);
        break;
    case kLirraActOnJumpPanel:
        if (ForcedEither(w, m, p)) return;
        if (CheckJumpPanelHit(w) == 0) {
            Act(w, p, kLirraActStand, 2);
        } else if (CheckPlayerJumpInput(w) == 2) {
            ActivateNextJumpPanel(w);
            Act(w, p, kLirraActJumpPanel, 73);
        }
        break;
    case kLirraActStruggle:
        StruggleActions(w, m, p);
        break;
    case kLirraActScriptedMove:
        // The move lasts while its path queue exists; afterwards her angles are restored before
        // she stands.
        if (w->extension != nullptr && w->extension->pathQueue != nullptr) return;
        RestoreAngles(w, m);
        LirraSetStand(w, m, p);
        break;
    case kLirraActRide:
        // The ride ends just by a second ride request, which throws her off with a bounce. Damage
        // cannot end it, as CheckDamage skips this mode.
        if ((w->flags & kTaskWorkRequestPending) && w->subMode == PREQ_RIDE) {
            Act(w, p, kLirraActBounce, 16);
            Clear(w, 0x2500);
        }
        break;
    case kLirraActDebugMove:
        // Reads pad 0 whichever player this is.
        if (PlayerPads[0].pressed & 0x4) Act(w, p, kLirraActRun, 9);
        break;
    default:
        // 46 (floating up) and 47 (dying) have no way out.
        break;
    }
}
