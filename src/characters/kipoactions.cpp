// Kipo's action state machine: the garden prompt, damage, the common checks, the animation choice and
// the transitions of the ground, air, jump-panel, forced and garden actions.
#include "angleutil.h"
#include "characters/actionkit.h"
#include "characters/groundslope.h"
#include "characters/kipostate.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/gravity.h"
#include "collision/hitquery.h"
#include "leveltables.h"
#include "lib3d/geometry.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "objects/jumppanel.h"
#include "objects/rings.h"
#include "pad.h"
#include "player/charext.h"
#include "player/charservices.h"
#include "player/mouth.h"
#include "player/objectcontact.h"
#include "player/player.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "task.h"
#include "vibration.h"

#include <cmath>
#include <initializer_list>

namespace {

// The entry of PadButtonMasks that ActionPressed tests. The tail attack, the roll, leaving a roll
// and the air cancel all hang on this one entry.
constexpr int kActionMask = 0;
constexpr uint32_t kShakeButtons = 0x306FE;
// Compared with the vertical speed on landing in KipoLand. A speed of -4 gives the caller's
// landing animation, while -5 or anything faster downwards gives animation 20.
constexpr float kLandHardSpeed = -5.0f;
// The slope slide starts when the ground normal's y is below 0.77, about 40 degrees of tilt, and
// ends when it rises above kLevelNormalY, 0.98, about 11 degrees. The gap keeps Kipo from
// flickering between standing and sliding on ground near one limit.
constexpr float kFlatNormalY = 0.77f;
constexpr float kLevelNormalY = 0.98f;
constexpr float kRollOutSpeed = 1.85f;
constexpr float kJumpChargeSpeed = 2.0f;
constexpr float kPathRollChargeSpeed = 5.0f;
constexpr float kTailAttackTopSpeed = 2.0f;
// With 0x10000 units to a full turn this is about 25 degrees, and kSteepSlope is 45. KipoIdleAnim
// compares their cosines with the ground's tilt.
constexpr int32_t kFlatSlope = 0x11C7;
constexpr int32_t kSteepSlope = 0x2000;
constexpr int32_t kIdleVoiceFrames = 1800;
constexpr int32_t kHitSound = 1249;
constexpr int32_t kLandSound = 33;
constexpr int32_t kJumpSound = 17;
constexpr int32_t kSkidSound = 18;
constexpr int32_t kGardenHoldKey = 146;
constexpr float kGardenHeightLimit = 1.499f;

// The two bits are set and cleared together. The rolled bit also steers KipoCheckFall: while it is
// set, leaving the ground leads to the jump action instead of the fall action.
constexpr uint16_t kRollBits = kTaskWorkRolled | kKipoFlagAttacking;

using actionkit::Act;
using actionkit::Clear;
using actionkit::Grounded;
using actionkit::RestoreAngles;
using actionkit::Set;

using actionkit::Pad;
bool ActionPressed(const TaskWork* work) {
    return (Pad(work).pressed & PadButtonMasks[kActionMask]) != 0;
}
using actionkit::Stick;

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// The caller names the animation here, whereas KipoToStand lets KipoIdleAnim choose one from the
// slope. The timer restarts so that the long-idle voice counts from this moment.
void ToStandIdle(TaskWork* work, PlayerWork* player, uint16_t anim) {
    work->mode = kKipoActStand;
    player->charTimer = 0;
    player->anim.reqAnim = anim;
}

// The frame prologue's damage.
void Damage(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Invincibility ends the check before any damage is looked for and zeroes the countdown, so no
    // invulnerable frames are left over from an earlier hit.
    if (player->itemFlags & ItemInvincible) {
        Set(work, kKipoFlagHurt);
        work->userWord = 0;
        return;
    }
    // After a hit userWord counts down once per step, and a hit flagged meanwhile is thrown away.
    // The hurt flag is not touched here, so it lasts from the hit until the countdown is over.
    // HurtActions reads the same counter to time its phases.
    if (work->userWord != 0) {
        --work->userWord;
        Clear(work, kKipoFlagHit);
        return;
    }
    // A nonzero result means a full knock-back. Hits on the board or in the cart return 0, so they
    // cost neither shield nor rings and do not set the hurt flag.
    if (KipoCheckDamage(work, motion, player) != 0) {
        Set(work, kKipoFlagHurt);
        if (KipoHolding(work)) KipoReleaseHeld(work, player);
        Clear(work, kTaskWorkRolled | kKipoFlagHolding | kTaskWorkRequestPending | kTaskWorkAttached);
        // A shield takes the place of the rings: with either bit set both are removed and the
        // rings stay.
        if (player->itemFlags & (ItemShieldA | ItemShieldB))
            player->itemFlags &= static_cast<uint16_t>(~(ItemShieldA | ItemShieldB));
        else
            DropPlayerRings(PlayerNumberOf(work));
        return;
    }
    Clear(work, kKipoFlagHurt);
}

// R: the request handler of the free-handed actions.
int32_t Request(TaskWork* w, MotionWork* m, PlayerWork* p) {
    return KipoCheckRequest(w, m, p);
}
// Serves the two pose actions, which have no other transition in KipoActionStep: they last until a
// request or damage changes the mode.
int32_t RequestByHands(TaskWork* w, MotionWork* m, PlayerWork* p) {
    return KipoHolding(w) ? KipoCheckRequestHolding(w, m, p) : KipoCheckRequest(w, m, p);
}

using actionkit::Any;

// Requests, falling, jumping, grabbing and the tail attack come before the garden inputs, and
// those before the stick. The stick in turn wins over the slope slide, so sliding needs a released
// stick.
void StandActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Request, KipoCheckFall, KipoCheckJump, KipoCheckGrab, KipoCheckTailAttack})) return;
    // This branch does not return, so the stick test below still runs: with the stick held, the
    // run action replaces the garden grab in the same step.
    if (CheckGardenGrabInput(w, m, p) == 1) {
        Act(w, p, kKipoActGardenGrab, 132);
    } else if (CheckGardenActionInput(w, m, p,
                                      kKipoActStand | uint32_t{kKipoActGardenCall} << 8 | 135u << 16) == 1) {
        return;
    }
    if (Stick(w)) {
        // Steep ground alone does not start a slide. Kipo must also be moving faster than
        // stopSpeed, the same limit under which SlopeActions ends the slide.
        Act(w, p, kKipoActRun, 9);
    } else if (p->groundNormal.y < kFlatNormalY && Length(p->localSpeed) > p->params.stopSpeed) {
        Act(w, p, kKipoActSlopeSlide, 23);
    }
}

// Exits by falling, jumping, stopping, pushing a wall or skidding also clear kTaskWorkAttached
// here. Exits by request, roll, tail attack or grab leave that bit as it is.
void RunActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    if (Any(w, m, p, {KipoCheckFall, KipoCheckJump})) {
        Clear(w, kTaskWorkAttached);
        return;
    }
    // One button does two things, chosen by forward speed: at 2.0 or less it tries the tail
    // attack, at 2.1 the roll. When the chosen check declines, the tests below still run.
    if (ActionPressed(w)) {
        const int32_t r =
            p->localSpeed.x <= kTailAttackTopSpeed ? KipoCheckTailAttack(w, m, p) : KipoCheckRoll(w, m, p);
        if (r != 0) return;
    }
    if (KipoCheckGrab(w, m, p)) return;
    if (KipoCheckStop(w, m, p)) {
        Clear(w, kTaskWorkAttached);
        return;
    }
    // Both bits of 0x14 must be set, and the contact must be in direction class 4. The partner
    // pointer and the shape index are tested before the shapes array is read, since a negative
    // index would read outside it. Partner shapes flagged 0x2000 cannot be pushed.
    const CollisionInfo* info = w->collision;
    if (info != nullptr && (info->flags & 0x14) == 0x14 && !(w->flags & kKipoFlagHit) &&
        info->lastPartner != nullptr && info->lastPartnerShape >= 0 &&
        !(info->lastPartner->shapes[info->lastPartnerShape].flags & 0x2000) && GetStickHitDirClass(w) == 4) {
        Act(w, p, kKipoActWallPush, 24);
        Clear(w, kTaskWorkAttached);
        return;
    }
    // Reversing below walkSpeed does not skid; Kipo stays in the run action.
    if (CheckPlayerReverseInput(w) && p->localSpeed.x >= p->params.walkSpeed) {
        Act(w, p, kKipoActSkid, 21);
        PlayPlayerSE(w, kSkidSound, 1);
        Clear(w, kTaskWorkAttached);
    }
}

// The roll bits go first because KipoCheckFall reads the rolled bit. Leaving the path in the air
// then gives a fall and not a jump in ball form.
void PathRunActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    Clear(w, kRollBits);
    if (Request(w, m, p)) return;
    if (Any(w, m, p, {KipoCheckFall, KipoCheckJump})) {
        Clear(w, kTaskWorkAttached);
        return;
    }
    if (p->localSpeed.x < p->params.walkSpeed) {
        Act(w, p, kKipoActRun, 9);
        Clear(w, kTaskWorkAttached);
        return;
    }
    if (KipoCheckStop(w, m, p)) Clear(w, kTaskWorkAttached);
}

// Sets the ball's animation, upright angles and attack bits but leaves the mode alone, because
// that is the business of the check that ran before it. KipoCheckFall, for one, switches a rolling
// Kipo to the jump action without setting an animation.
void JumpBall(TaskWork* w, PlayerWork* p, float charge) {
    p->anim.reqAnim = 14;
    p->chargeSpeed = charge;
    w->angle.x = 0;
    w->angle.z = 0;
    Set(w, kRollBits);
}

void RollActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) {
        Clear(w, kRollBits);
        return;
    }
    if (Any(w, m, p, {KipoCheckFall, KipoCheckJump})) {
        JumpBall(w, p, kJumpChargeSpeed);
        return;
    }
    // Slowing down ends the roll by itself. The button below ends it at higher speeds, always into
    // the run action with animation 36.
    if (KipoCheckRollEnd(w, m, p)) {
        Clear(w, kRollBits);
        return;
    }
    if (ActionPressed(w)) {
        Act(w, p, kKipoActRun, 36);
        Clear(w, kRollBits);
    }
}

// Unlike the ground roll, this one ends at a fixed speed, 1.85, and gives the ball a charge of 5
// instead of 2.
void PathRollActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    if (KipoCheckFall(w, m, p) || p->localSpeed.x < kRollOutSpeed) {
        JumpBall(w, p, kPathRollChargeSpeed);
        Clear(w, kTaskWorkAttached);
    }
}

// Landing is tested before the jump input, so a press on the landing step does not start flight.
// In the air a new jump press starts flight, the action button drops out of the ball, and
// otherwise holding jump adds four fifths of jumpHoldAccel per step.
void JumpActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    if (Grounded(w)) {
        KipoLand(w, m, p, 2);
        Clear(w, kRollBits);
        return;
    }
    if (CheckPlayerJumpInput(w) != 0) {
        KipoStartFlight(w, p);
        return;
    }
    if (KipoCheckAirCancel(w, m, p)) return;
    if (CheckPlayerJumpHold(w, p)) p->localSpeed.y += p->params.jumpHoldAccel * 0.8f;
}

// The spring action lasts while Kipo rises. At the top the fall takes the animation that matches
// the rise: 64 leads to 65, 66 to 67, and the rest to 18.
void SpringActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    if (m->speed.y > 0.0f) return;
    const uint16_t a = p->anim.reqAnim;
    Act(w, p, kKipoActFall, a == 64 ? 65 : a == 66 ? 67 : 18);
}

void BoostActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    if (m->speed.y <= 0.0f) Act(w, p, kKipoActFall, 18);
}

// No jump input is read here, so flight cannot be started from this fall as it can from
// FallActions.
void GravityFallActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    if (Grounded(w)) KipoLand(w, m, p, 2);
}

void FallActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    if (!Grounded(w)) {
        if (CheckPlayerJumpInput(w) != 0) KipoStartFlight(w, p);
        return;
    }
    // The flight camera and the flying state are dropped before KipoLand chooses the next action,
    // so that action does not begin with them still on.
    KipoEndFlightCamera(w);
    KipoStateOf(w).state &= static_cast<uint8_t>(~kKipoStateFlying);
    KipoLand(w, m, p, 1);
}

void SkidActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Request, KipoCheckFall, KipoCheckJump})) return;
    // The turn needs the forward speed used up and the stick still reversed. PlayerRunControl runs
    // before the wanted heading is copied to the yaw, so Kipo snaps to the heading as it stands
    // after that call. KipoRunAnim leaves animation 22 alone, which lets the turn play.
    if (p->localSpeed.x <= 0.0f && CheckPlayerReverseInput(w)) {
        Act(w, p, kKipoActRun, 22);
        PlayerRunControl(w, m, p);
        w->angle.y = m->words[kMotionWordWantedHeading].i;
        return;
    }
    // The skid lasts as long as animation 21 is requested; once another has replaced it, Kipo
    // stands.
    if (p->anim.reqAnim != 21) KipoToStand(w, p);
}

// Runs in phases. While animation 26 or 27 is requested, the invulnerability countdown decides
// when control returns. Once another animation has taken over, Kipo simply stands or runs.
void HurtActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    const uint16_t a = p->anim.reqAnim;
    if (a != 26 && a != 27) {
        if (KipoCheckStop(w, m, p))
            KipoToStand(w, p);
        else
            KipoToRun(w, m, p);
        return;
    }
    // The countdown has run out, so the action ends even in the air, where it becomes a fall.
    if (w->userWord == 0) {
        if (!Grounded(w)) {
            Act(w, p, kKipoActFall, 19);
        } else {
            RestoreAngles(w, m);
            KipoToRun(w, m, p);
        }
        return;
    }
    // In the last 60 frames, holding the stick gives control back early: Kipo may jump, or run if
    // on the ground. With the stick held in the air, nothing changes yet.
    if (w->userWord <= 60 && Stick(w)) {
        if (KipoCheckJump(w, m, p)) return;
        if (Grounded(w)) {
            RestoreAngles(w, m);
            KipoToRun(w, m, p);
        }
        return;
    }
    // Damage sets the counter to its full value earlier in the same step, when Kipo may still
    // count as grounded from before the hit. Excluding that value keeps the lying animation 27
    // from replacing 26 before Kipo has been thrown up.
    if (Grounded(w) && w->userWord != kKipoHitInvulnerableFrames) {
        RestoreAngles(w, m);
        p->anim.reqAnim = 27;
    }
}

// The recoil is backward motion, so it lasts while the forward speed is negative. At exactly 0
// with the stick released KipoCheckStop takes it to standing; otherwise it goes on to a run.
void RecoilActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Request, KipoCheckFall, KipoCheckJump, KipoCheckStop})) return;
    if (p->localSpeed.x >= 0.0f) KipoToRun(w, m, p);
}

// During animation 34 no transition is tried, not even a request. During 35 falling can end the
// action, and after it Kipo stands.
void BumpActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (p->anim.reqAnim == 34) return;
    if (KipoCheckFall(w, m, p)) return;
    if (p->anim.reqAnim != 35) KipoToStand(w, p);
}

// The stick ends the slide at once. Without it the slide ends when the speed falls below stopSpeed
// or the ground is nearly level.
void SlopeActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Request, KipoCheckFall, KipoCheckJump, KipoCheckTailAttack})) return;
    if (Stick(w)) {
        Act(w, p, kKipoActRun, 9);
    } else if (Length(m->speed) < p->params.stopSpeed || p->groundNormal.y > kLevelNormalY) {
        ToStandIdle(w, p, 2);
    }
}

// The panel is tested before plain ground, so touching both counts as reaching the panel. Velocity
// is reset either way, so no speed carries over from the jump.
void JumpPanelActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    if (IsOnJumpPanel(w)) {
        PlayPlayerSE(w, kLandSound, 1);
        ResetPlayerVelocity(m, p);
        Act(w, p, kKipoActJumpPanelWait, 96);
    } else if (Grounded(w)) {
        PlayPlayerSE(w, kLandSound, 1);
        ResetPlayerVelocity(m, p);
        ToStandIdle(w, p, 2);
    }
}

// A result of 2 from CheckPlayerJumpInput means a jump to the next panel, as in KipoCheckJump. An
// ordinary jump press, 1, does nothing here.
void JumpPanelWaitActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    if (CheckJumpPanelHit(w) < 1) {
        ToStandIdle(w, p, 2);
    } else if (CheckPlayerJumpInput(w) == 2) {
        ActivateNextJumpPanel(w);
        Act(w, p, kKipoActJumpPanel, 95);
    }
}

void ShakenActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    // A reference, so the subtraction changes the stored counter itself. Several buttons pressed
    // in one step still take off 20 once.
    int16_t& counter = KipoStateOf(w).actionCounter;
    if (Pad(w).pressed & kShakeButtons) counter = static_cast<int16_t>(counter - 20);
    if (counter == 0) KipoToStand(w, p);
}

// The sole way out here is a pending request with subMode 28, which throws Kipo up as a spring
// does. Damage does not end the ride, because KipoCheckDamage returns 0 for this mode.
void CartRideActions(TaskWork* w, PlayerWork* p) {
    if (!(w->flags & kTaskWorkRequestPending) || w->subMode != 28) return;
    Act(w, p, kKipoActSpring, 17);
    Clear(w, kRollBits | kTaskWorkAttached);
}

void EventAnimActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    if (p->anim.flags & 1) KipoToStand(w, p);
}

// Control stays with the script while a path queue exists. A missing extension counts as finished,
// which is why both pointers are tested. Requests are not looked at until then.
void ScriptedMoveActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (w->extension != nullptr && w->extension->pathQueue != nullptr) return;
    RestoreAngles(w, m);
    KipoToStand(w, p);
}

// The grab leads to hold, release and then standing. Grab, release and call are timed by their
// animations, 132, 134 and 135, while the hold is timed by the input. The call cannot be jumped
// out of; the other three can.
void GardenActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    const uint8_t a = w->mode;
    if (a == kKipoActGardenCall) {
        if (Any(w, m, p, {Request, KipoCheckFall})) return;
    } else if (Any(w, m, p, {Request, KipoCheckFall, KipoCheckJump})) {
        return;
    }
    const uint16_t anim = p->anim.reqAnim;
    switch (a) {
    case kKipoActGardenGrab:
        if (anim != 132) w->mode = kKipoActGardenHold;
        break;
    case kKipoActGardenHold:
        // Moving the stick lets go even while the grab input is still held.
        if (CheckGardenGrabInput(w, m, p) == 0 || Stick(w)) w->mode = kKipoActGardenRelease;
        break;
    case kKipoActGardenRelease:
        if (anim != 134) KipoToStand(w, p);
        break;
    default:
        if (anim != 135) KipoToStand(w, p);
        break;
    }
}

} // namespace

// KipoIdleAnim replaces a moving animation with an idle or slope stance but leaves 36 to play out.
void KipoToStand(TaskWork* work, PlayerWork* player) {
    work->mode = kKipoActStand;
    player->charTimer = 0;
    KipoIdleAnim(work, player);
}

// a1 is the animation for a soft landing on the spot. Landing with forward speed against a
// reversed stick skids at once. Otherwise KipoCheckStop decides: if Kipo is still, its animation
// is overwritten by a1 or 20, and if he is moving he runs with no landing animation.
void KipoLand(TaskWork* work, MotionWork* motion, PlayerWork* player, uint16_t a1) {
    PlayPlayerSE(work, kLandSound, 1);
    if (CheckPlayerReverseInput(work) && player->localSpeed.x > 0.0f) {
        Act(work, player, kKipoActSkid, 21);
        return;
    }
    RestoreAngles(work, motion);
    const float vy = motion->speed.y;
    if (KipoCheckStop(work, motion, player)) {
        player->anim.reqAnim = vy > kLandHardSpeed ? a1 : 20;
        return;
    }
    KipoToRun(work, motion, player);
}

// Returns 1 for a full knock-back, which makes Damage take the shield or the rings. Work id 2
// takes no damage at all. The countdown and the vibration start before the mode is looked at, so
// they also apply on the board and in the cart.
int32_t KipoCheckDamage(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (work->id == 2) return 0;
    if (!(work->flags & kKipoFlagHit) && !(player->surfaceFlags & SurfaceDamage)) return 0;
    work->userWord = kKipoHitInvulnerableFrames;
    StartVibrationEx(PlayerNumberOf(work), 7, 59, 6);
    const uint8_t a = work->mode;
    // The range test relies on the board actions being numbered without a gap from ride to crash.
    // A board hit becomes a crash and returns 0.
    if (a >= kKipoActBoardRide && a <= kKipoActBoardCrash) {
        PlayPlayerSE(work, kHitSound, 1);
        Act(work, player, kKipoActBoardCrash, 115);
        Clear(work, kKipoFlagHit);
        return 0;
    }
    if (a == kKipoActCartRide) return 0;
    PlayPlayerSE(work, kHitSound, 1);
    Act(work, player, kKipoActHurt, 26);
    Clear(work, kKipoFlagHit);
    SetPlayerMouth(static_cast<uint8_t>(PlayerNumberOf(work)), 8);
    // Thrown up at jump speed and backwards at jog speed; negative x is backwards.
    player->localSpeed.y = player->params.jumpSpeed;
    player->localSpeed.x = -player->params.jogSpeed;
    Clear(work, kRollBits);
    return 1;
}

// Returns 1 when Kipo has left the ground. A rolling Kipo keeps his animation and enters the jump
// action. A load with weight bit 0x200 stays in his hands, any other is let go first, and free
// hands lead to the plain fall.
int32_t KipoCheckFall(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (Grounded(work)) return 0;
    if (work->flags & kTaskWorkRolled) {
        work->mode = kKipoActJump;
        return 1;
    }
    if (KipoHolding(work)) {
        if (GetPlayerLoadWeight(work) & 0x200) {
            Act(work, player, kKipoActFallHolding, 82);
            return 1;
        }
        KipoReleaseHeld(work, player);
    }
    Act(work, player, kKipoActFall, 19);
    return 1;
}

// Stopping needs a released stick and a forward speed of exactly 0, so slow drifting does not
// count. With something in hand, weight bits 0xC00 choose the pushing stance over the carrying
// one.
int32_t KipoCheckStop(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (Stick(work) || player->localSpeed.x != 0.0f) return 0;
    if (!KipoHolding(work))
        KipoToStand(work, player);
    else if (GetPlayerLoadWeight(work) & 0xC00)
        Act(work, player, kKipoActPushHolding, 79);
    else
        Act(work, player, kKipoActStandHolding, 62);
    return 1;
}

// An input of 2 goes to the next jump panel and drops what is held. Otherwise a load with bit
// 0x200 is carried through the jump, and any other load is released for the ball jump. All three
// end by clearing the hold count, so JumpActions begins a fresh measure of how long jump is held.
int32_t KipoCheckJump(TaskWork* work, MotionWork*, PlayerWork* player) {
    const int32_t j = CheckPlayerJumpInput(work);
    if (j == 0) return 0;
    if (j == 2) {
        if (KipoHolding(work)) KipoReleaseHeld(work, player);
        ActivateNextJumpPanel(work);
        Act(work, player, kKipoActJumpPanel, 95);
        Clear(work, kTaskWorkOnObject);
    } else if (KipoHolding(work) && (GetPlayerLoadWeight(work) & 0x200)) {
        work->mode = kKipoActJumpHolding;
        player->localSpeed.y = player->params.jumpSpeed;
        player->anim.reqAnim = 62;
        Clear(work, kTaskWorkOnObject);
    } else {
        if (KipoHolding(work)) KipoReleaseHeld(work, player);
        work->mode = kKipoActJump;
        player->localSpeed.y = player->params.jumpSpeed;
        // A jump from a moving platform takes its motion along.
        Task* ground = player->groundEntry;
        // The ground may be missing or have no motion work, in which case the jump gets no push.
        if (ground != nullptr && ground->motionWork != nullptr) {
            const VECTOR& v = ground->motionWork->speed;
            SetPlayerPush(PlayerNumberOf(work), v.x, v.y, v.z);
        }
        player->anim.reqAnim = 14;
        player->chargeSpeed = kJumpChargeSpeed;
        Clear(work, kTaskWorkOnObject);
        Set(work, kRollBits);
    }
    player->jumpHoldCount = 0;
    PlayPlayerSE(work, kJumpSound, 1);
    return 1;
}

// Leaves the ball for a plain fall and ends the attack with it. No motion work is passed to the
// velocity reset, just the player's, and the charge is cleared as well. FallActions still allows
// flight afterwards.
int32_t KipoCheckAirCancel(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!ActionPressed(work)) return 0;
    Act(work, player, kKipoActFall, 19);
    ResetPlayerVelocity(nullptr, player);
    player->chargeSpeed = 0.0f;
    Clear(work, kRollBits);
    return 1;
}

// The charge starts from the running speed, not from a fixed value as in a jump.
int32_t KipoCheckRoll(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!ActionPressed(work)) return 0;
    Act(work, player, kKipoActRoll, 15);
    Set(work, kRollBits);
    player->chargeSpeed = player->localSpeed.x;
    return 1;
}

// Below jogSpeed the roll ends: a speed of 0 or less gives standing, anything between runs on.
// Both use animation 36, which the idle and run choices leave alone until it is over.
int32_t KipoCheckRollEnd(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (player->localSpeed.x >= player->params.jogSpeed) return 0;
    Act(work, player, player->localSpeed.x <= 0.0f ? kKipoActStand : kKipoActRun, 36);
    return 1;
}

void KipoIdleAnim(TaskWork* work, PlayerWork* player) {
    AnimCtrl& anim = player->anim;
    if (anim.reqAnim == 36) return;
    // Gravity points down, so the negated product is the cosine of the ground's tilt, 1 on level
    // ground. Up to about 25 degrees Kipo idles, up to 45 he takes a slope stance, and beyond that
    // the animation stays as it was.
    const float u = -hxVectorDot(&GravityVector, &player->groundNormal);
    if (u > hxCos(kFlatSlope)) {
        // Requests 0 to 6 are left to run, and anything higher is replaced by 0. The voice and
        // animation 4 come once the timer has passed 1800, after which it starts again.
        if (anim.reqAnim > 6) {
            anim.reqAnim = 0;
        } else if (player->charTimer > kIdleVoiceFrames) {
            player->charTimer = 0;
            anim.reqAnim = 4;
            PlayCharLevelVoice(work);
        }
    } else if (!(player->surfaceFlags & SurfaceFollow) && u > hxCos(kSteepSlope)) {
        // Splits the circle in halves: 0x8000 lies in the middle half and gives 7, while 0x1000
        // gives 8.
        const int32_t d = GroundSlopeFacing(work, player, kSlopeZeroKept);
        anim.reqAnim = d >= 0x4000 && d <= 0xC000 ? 7 : 8;
    }
    ++player->charTimer;
}

void KipoRunAnim(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    AnimCtrl& anim = player->anim;
    // These animations play to their end. The early return also leaves chargeSpeed as it was.
    if (anim.reqAnim == 36 || anim.reqAnim == 22 || anim.reqAnim == 61) return;
    const PhysicsParams& p = player->params;
    const float s = player->localSpeed.x;
    const float e = motion->words[kMotionWordExcess].f;
    // The excess makes the legs run faster than Kipo moves. With a speed of 1.0 and an excess of
    // 0.2 the animation is chosen for 2.0 and the charge becomes 5.0. The limits below are tested
    // from fastest to slowest, so their order matters.
    const float v = s + 5.0f * e;
    if (KipoHolding(work))
        anim.reqAnim = v > p.jogSpeed ? 59 : 63;
    else if (v > p.rushSpeed)
        anim.reqAnim = 13;
    else if (v > p.runSpeed)
        anim.reqAnim = 12;
    else if (v > p.jogSpeed)
        anim.reqAnim = 11;
    else if (v > p.walkSpeed)
        anim.reqAnim = 10;
    else
        anim.reqAnim = 9;
    player->chargeSpeed = s + 20.0f * e;
}

// Returns 0 for no prompt, 2 for the usual one, and 1 when Kipo carries a load with bit 0x200 and
// a nearby object of kind 146 is less than 1.499 above him. The mode test relies on the four
// garden actions being numbered in a row.
int32_t KipoGardenPrompt(TaskWork* work, MotionWork*, PlayerWork*) {
    const uint8_t a = work->mode;
    if (!IsGardenLevel() || !(a == kKipoActStand || (a >= kKipoActGardenGrab && a <= kKipoActGardenCall)) ||
        !Grounded(work))
        return 0;
    const int32_t load = GetPlayerLoadWeight(work);
    if (load == 0) return 2;
    const int32_t dir = GetHitDirClass(work);
    if (dir >= 1 && dir <= 4 && (load & 0x200)) {
        const TaskWork* near = GetNearestHitInAngle(work, 0x4000 - work->angle.y, 0x2000, kGardenHoldKey);
        if (near != nullptr && near->position.y - work->position.y < kGardenHeightLimit) return 1;
    }
    return 2;
}

// The prompt is worked out first, from the mode before damage. Damage comes before the switch
// because it may change the mode: a Kipo hit while running goes through HurtActions in this same
// step, not RunActions. One handler runs per step, so a mode it sets is first handled in the next
// one.
void KipoActionStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (IsGardenLevel()) SetPlayerActionPrompt(PlayerNumberOf(work), KipoGardenPrompt(work, motion, player));
    Damage(work, motion, player);
    switch (work->mode) {
    case kKipoActStand:
        StandActions(work, motion, player);
        break;
    case kKipoActRun:
        RunActions(work, motion, player);
        break;
    case kKipoActPathRun:
        PathRunActions(work, motion, player);
        break;
    case kKipoActRoll:
        RollActions(work, motion, player);
        break;
    case kKipoActPathRoll:
        PathRollActions(work, motion, player);
        break;
    case kKipoActJump:
        JumpActions(work, motion, player);
        break;
    case kKipoActSpring:
        SpringActions(work, motion, player);
        break;
    case kKipoActBoost:
        BoostActions(work, motion, player);
        break;
    case kKipoActGravityFall:
        GravityFallActions(work, motion, player);
        break;
    case kKipoActFall:
        FallActions(work, motion, player);
        break;
    case kKipoActSkid:
        SkidActions(work, motion, player);
        break;
    case kKipoActHurt:
        HurtActions(work, motion, player);
        break;
    case kKipoActRecoil:
        RecoilActions(work, motion, player);
        break;
    case kKipoActFly:
        KipoFlyActions(work, motion, player);
        break;
    case kKipoActBump:
        BumpActions(work, motion, player);
        break;
    case kKipoActSlopeSlide:
        SlopeActions(work, motion, player);
        break;
    case kKipoActEventPose:
    case kKipoActFlyPose:
        RequestByHands(work, motion, player);
        break;
    case kKipoActFlightDrop:
        KipoFlightDropActions(work, motion, player);
        break;
    case kKipoActTailAttack:
        KipoTailAttackActions(work, motion, player);
        break;
    case kKipoActJumpPanel:
        JumpPanelActions(work, motion, player);
        break;
    case kKipoActJumpPanelWait:
        JumpPanelWaitActions(work, motion, player);
        break;
    case kKipoActShaken:
        ShakenActions(work, motion, player);
        break;
    case kKipoActCartRide:
        CartRideActions(work, player);
        break;
    case kKipoActEventAnim:
        EventAnimActions(work, motion, player);
        break;
    case kKipoActScriptedMove:
        ScriptedMoveActions(work, motion, player);
        break;
    case kKipoActGardenGrab:
    case kKipoActGardenHold:
    case kKipoActGardenRelease:
    case kKipoActGardenCall:
        GardenActions(work, motion, player);
        break;
    case kKipoActWallPush:
    case kKipoActLift:
    case kKipoActPutDown:
    case kKipoActStandHolding:
    case kKipoActPushHolding:
    case kKipoActRunHolding:
    case kKipoActThrow:
    case kKipoActSkidHolding:
    case kKipoActFallHolding:
    case kKipoActJumpHolding:
    case kKipoActSpringHolding:
    case kKipoActBoostHolding:
    case kKipoActWallPushHolding:
    case kKipoActThrowAir:
    case kKipoActHeavyPush:
    case kKipoActLiftHeavy:
        KipoHoldActions(work, motion, player);
        break;
    case kKipoActPathHang:
    case kKipoActPathHangMove:
    case kKipoActPathSlide:
    case kKipoActPathSlideMove:
    case kKipoActSwingHold:
    case kKipoActSwingClimb:
    case kKipoActSwingLeft:
    case kKipoActSwingRight:
    case kKipoActCourseRoll:
    case kKipoActCourseRollAir:
        KipoHangActions(work, motion, player);
        break;
    case kKipoActBoardRide:
    case kKipoActBoardWait:
    case kKipoActBoardSkid:
    case kKipoActBoardFall:
    case kKipoActBoardJump:
    case kKipoActBoardTrick:
    case kKipoActBoardCrash:
        KipoBoardActions(work, motion, player);
        break;
    default:
        // 59, 60 and 62 have no way out.
        break;
    }
}
