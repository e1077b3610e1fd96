// Torvo's action state machine: damage, the common checks, the transitions of the ground, air, path and
// forced actions, and the request handlers.
#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "characters/actionkit.h"
#include "characters/autocontrol.h"
#include "characters/torvo.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "gamestate.h"
#include "leveltables.h"
#include "music.h"
#include "objects/jumppanel.h"
#include "objects/rings.h"
#include "pad.h"
#include "player/charext.h"
#include "player/charservices.h"
#include "player/headlook.h"
#include "player/mouth.h"
#include "player/objectcontact.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "player/supporttasks.h"
#include "player/torvosupport.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <cmath>

namespace {

// This is an index into PadButtonMasks, not a mask itself. ActionPressed looks the real mask up on
// each call, so a change to the table's first entry takes effect at once.
constexpr int kActionMask = 0;
// Any one of these bits counts as a shake. Several of them pressed in the same frame still count
// once, because the shaken and trapped actions test the whole mask for nonzero.
constexpr uint32_t kShakeButtons = 0x306FE;
// Compared with the world vertical speed in TorvoLand: -4 gives the caller's landing animation,
// while -5 and anything faster downward give animation 19.
constexpr float kLandHardSpeed = -5.0f;
// With a unit normal this is a slope of about 40 degrees; standing turns into the slope slide
// below it. The slide ends above kLevelNormalY, about 11 degrees. The gap keeps the two actions
// from alternating: on a normal of 0.85 a slide does not start, but one already running goes on.
constexpr float kFlatNormalY = 0.77f;
constexpr float kLevelNormalY = 0.98f;
constexpr float kRollOutSpeed = 1.85f;
constexpr float kHangSpeed = 0.375f;
constexpr float kJumpChargeSpeed = 5.0f;

// For requests that end rolling, attacking and path following together, whatever the rolled bit
// says. kRollBits is the same set without the attached bit, for when the path state has to be
// handled separately.
constexpr uint16_t kClearC = kTaskWorkRolled | kTorvoFlagAttacking | kTaskWorkAttached;
constexpr uint16_t kRollBits = kTaskWorkRolled | kTorvoFlagAttacking;
// Set in the held object's own flags, not in Torvo's; Torvo's side of the hold is
// kTorvoFlagHolding. Request 37 sets both.
constexpr uint16_t kObjectHeld = 0x1000;

// Squared length, so callers take the root before comparing with a speed such as stopSpeed.
float LengthSq(const VECTOR& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

using actionkit::Clear;
using actionkit::Grounded;
using actionkit::Set;

using actionkit::Pad;
bool ActionPressed(const TaskWork* work) {
    return (Pad(work).pressed & PadButtonMasks[kActionMask]) != 0;
}
using actionkit::Stick;

using actionkit::Act;

using actionkit::RestoreAngles;

// Differs from TorvoToStand in that the caller fixes the animation instead of leaving it to the
// idle choice. Both must zero charTimer, the idle counter, or the new stand would start with an
// old count.
void ToStandIdle(TaskWork* work, PlayerWork* player, uint16_t anim) {
    work->mode = kTorvoActStand;
    player->charTimer = 0;
    player->anim.reqAnim = anim;
}

void ToRun(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    work->mode = kTorvoActRun;
    TorvoRunAnim(work, motion, player);
}

// The attacking bit goes only together with the rolled bit. An attack bit set without rolling
// survives this call, unlike with Clear(work, kRollBits) or kClearC.
void Unroll(TaskWork* work) {
    if (work->flags & kTaskWorkRolled) Clear(work, kRollBits);
}

// Removes the tilt and the speed but leaves angle.y, so Torvo keeps facing the way he did.
void Halt(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    work->angle.x = 0;
    work->angle.z = 0;
    ResetPlayerVelocity(motion, player);
}

int32_t GrabSound() {
    return TorvoAltStage() ? 778 : 34;
}

bool Holding(const TaskWork* work) {
    return (work->flags & kTorvoFlagHolding) != 0;
}

// The frame prologue's damage: 1 when the state machine should go on.
void Damage(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Invincibility keeps the hurt bit set and wipes the countdown, so no leftover invulnerable
    // frames remain when it ends.
    if (player->itemFlags & ItemInvincible) {
        Set(work, kTorvoFlagHurt);
        work->userWord = 0;
        return;
    }
    // A hit during the countdown is discarded, not saved for later. The hurt bit is left alone, so
    // it stays on from the hit until the count has run out. With 120 set in the frame of the hit,
    // the next 120 frames count down to 0 and the one after is the first to look for damage again.
    if (work->userWord != 0) {
        --work->userWord;
        Clear(work, kTorvoFlagHit);
        return;
    }
    // Zero does not always mean no hit: the board, alternate form and cart seat answer 0 after
    // starting the countdown, and so keep their rings, shield and held object.
    if (TorvoCheckDamage(work, motion, player) != 0) {
        Set(work, kTorvoFlagHurt);
        if (Holding(work)) TorvoReleaseHeld(work, motion, player);
        // Dropping the pending request keeps one posted before the hit from replacing the hurt
        // action later in this same frame.
        Clear(work, kTaskWorkRolled | kTorvoFlagCharged | kTorvoFlagHolding | kTaskWorkRequestPending |
                        kTaskWorkAttached);
        // A shield is spent in place of the rings, and both shield bits go at once. The knockback
        // from TorvoCheckDamage happens either way.
        if (player->itemFlags & (ItemShieldA | ItemShieldB))
            player->itemFlags &= static_cast<uint16_t>(~(ItemShieldA | ItemShieldB));
        else
            DropPlayerRings(PlayerNumberOf(work));
        return;
    }
    Clear(work, kTorvoFlagHurt);
}

void HitVoice(TaskWork* work) {
    if (TorvoAltStage())
        PlayVoice(2045);
    else
        PlaySE(1233, work, 1, 0);
}

// R: the request handler that applies in the current action.
int32_t Request(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    return TorvoCheckRequest(work, motion, player);
}

// Checks in order, the first nonzero ends them.
using actionkit::Any;

// Any stops at the first check that changed the action, so the order is a priority: requests from
// the game beat the pad, and falling beats jumping, grabbing and charging.
void StandActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p,
            {Request, TorvoCheckChargedRelease, TorvoCheckFall, TorvoCheckJump, TorvoCheckGrab,
             TorvoCheckSpinCharge}))
        return;
    if (CheckGardenGrabInput(w, m, p) == 1) {
        Act(w, p, 71, 130);
    } else if (CheckGardenActionInput(w, m, p, kTorvoActStand | 74u << 8 | 133u << 16) == 1) {
        // The last argument packs 1, 74 and 133 into its three low bytes, giving 0x854A01. An
        // answer of 1 ends the decisions, so the stick and slope tests below cannot replace what
        // was chosen.
        return;
    }
    // The stick wins over the slope. Without it a slide needs both a steep surface and more than
    // stopSpeed, so a Torvo at rest on a steep slope stays standing.
    if (Stick(w)) {
        Act(w, p, kTorvoActRun, 9);
    } else if (p->groundNormal.y < kFlatNormalY && std::sqrt(LengthSq(p->localSpeed)) > p->params.stopSpeed) {
        Act(w, p, kTorvoActSlopeSlide, 31);
    }
}

// Leaving the run for a fall, jump, charge, stop, push or skid also drops the attached bit. A
// handled request returns before that, because its answer may have just attached Torvo to a path
// (code 1), and clearing the bit here would undo it.
void RunActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Request, TorvoCheckChargedRelease})) return;
    if (Any(w, m, p, {TorvoCheckFall, TorvoCheckJump})) {
        Clear(w, kTaskWorkAttached);
        return;
    }
    if (TorvoCheckGrab(w, m, p)) return;
    if (Any(w, m, p, {TorvoCheckSpinCharge, TorvoCheckStop})) {
        Clear(w, kTaskWorkAttached);
        return;
    }
    // Pushing needs both contact bits of 0x14, no hit pending, a known partner shape without bit
    // 0x2000 and the stick in direction class 4. The partner and index tests must stay ahead of
    // the shapes access, since a null partner or a negative index would read outside the array.
    const CollisionInfo* info = w->collision;
    if (info != nullptr && (info->flags & 0x14) == 0x14 && !(w->flags & kTorvoFlagHit) &&
        info->lastPartner != nullptr && info->lastPartnerShape >= 0 &&
        !(info->lastPartner->shapes[info->lastPartnerShape].flags & 0x2000) && GetStickHitDirClass(w) == 4) {
        Act(w, p, kTorvoActPush, 21);
        Clear(w, kTaskWorkAttached);
        return;
    }
    // Reversing below walkSpeed is left to the normal run movement; from walkSpeed upward it
    // becomes a skid.
    if (CheckPlayerReverseInput(w) && p->localSpeed.x >= p->params.walkSpeed) {
        Act(w, p, kTorvoActSkid, 20);
        PlaySE(TorvoAltStage() ? 776 : 18, w, 1, 0);
        Clear(w, kTaskWorkAttached);
    }
}

// The roll bits are cleared every frame, since a path run is done on foot, and before the request,
// so that an answer which rolls Torvo up (code 2) keeps its bits.
void PathRunActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    Clear(w, kRollBits);
    if (Request(w, m, p)) return;
    if (Any(w, m, p, {TorvoCheckChargedRelease, TorvoCheckFall, TorvoCheckJump})) {
        Clear(w, kTaskWorkAttached);
        return;
    }
    // Too slow for the path: Torvo goes back to the ordinary run and is detached, keeping his
    // present speed.
    if (p->localSpeed.x < p->params.walkSpeed) {
        Act(w, p, kTorvoActRun, 9);
        Clear(w, kTaskWorkAttached);
        return;
    }
    if (TorvoCheckStop(w, m, p)) Clear(w, kTaskWorkAttached);
}

void PathRollActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    // While rolled, TorvoCheckFall picks the jump action, so a roll that leaves the ground flies
    // on as a ball without the upward speed TorvoStartJump would give.
    if (TorvoCheckFall(w, m, p) || p->localSpeed.x < kRollOutSpeed) {
        SetPlayerAnimation14(p);
        p->chargeSpeed = kJumpChargeSpeed;
        w->angle.x = 0;
        w->angle.z = 0;
        Set(w, kRollBits);
        Clear(w, kTaskWorkAttached);
    }
}

// Landing is tested before the air inputs, so a jump press in the landing frame does not start a
// homing attack.
void JumpActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Request, TorvoCheckChargedRelease})) return;
    if (Grounded(w)) {
        TorvoLand(w, m, p, 2);
        Clear(w, kRollBits);
        return;
    }
    if (TorvoCheckAirCancel(w, m, p)) return;
    // A second jump press in the air becomes homing. The mode is set first, so TorvoHomingStart
    // already runs with action 14 in place.
    if (CheckPlayerJumpInput(w) != 0) {
        w->mode = kTorvoActHoming;
        TorvoHomingStart(w, m, p);
        return;
    }
    // Holding the button stretches the jump by adding to the upward speed each frame that
    // CheckPlayerJumpHold allows: with a jumpHoldAccel of 0.1 that is 0.08 a frame. TorvoStartJump
    // zeroes jumpHoldCount for a new jump.
    if (CheckPlayerJumpHold(w, p)) p->localSpeed.y += p->params.jumpHoldAccel * 0.8f;
}

// Shared by the spring and boost actions. It waits until the world vertical speed is no longer
// positive, so ground contact in the launch frame cannot end the ascent.
void LaunchActions(TaskWork* w, MotionWork* m, PlayerWork* p, bool spring) {
    if (Any(w, m, p, {Request, TorvoCheckChargedRelease})) return;
    if (m->speed.y > 0.0f) return;
    uint16_t anim = 17;
    // Animations 39 and 41 come from requests 6 and 7, and each has its own falling partner, 40
    // and 42. Other launches fall with 17.
    if (spring && p->anim.reqAnim == 39) anim = 40;
    if (spring && p->anim.reqAnim == 41) anim = 42;
    Act(w, p, kTorvoActFall, anim);
}

// a1 is the animation for a soft landing with no stick input: 2 after a dash launch, 1 after a
// plain fall. TorvoLand ignores it for a skid, a run or a hard landing.
void FallActions(TaskWork* w, MotionWork* m, PlayerWork* p, uint16_t a1) {
    if (Any(w, m, p, {Request, TorvoCheckChargedRelease})) return;
    if (Grounded(w)) TorvoLand(w, m, p, a1);
}

void SkidActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Request, TorvoCheckChargedRelease, TorvoCheckFall, TorvoCheckJump})) return;
    // The turn comes once the forward speed is used up and the stick still points back.
    // PlayerRunControl is called before the wanted heading is read, and angle.y then takes that
    // heading in one step instead of turning gradually.
    if (p->localSpeed.x <= 0.0f && CheckPlayerReverseInput(w)) {
        Act(w, p, kTorvoActRun, 30);
        PlayerRunControl(w, m, p);
        w->angle.y = m->words[kMotionWordWantedHeading].i;
        return;
    }
    // The skid lasts as long as animation 20 is requested; when the animation has moved on by
    // itself, Torvo stands.
    if (p->anim.reqAnim != 20) TorvoToStand(w, m, p);
}

// Two phases, told apart by the animation. During 23 and 24 the invulnerability countdown in
// userWord decides when control returns; with any other animation Torvo goes straight to standing
// or running.
void HurtActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    if (p->anim.reqAnim == 23 || p->anim.reqAnim == 24) {
        if (w->userWord != 0) {
            // From 120 down to 61 the stick is ignored. From 60 down, moving it lets Torvo jump
            // or, on the ground, run off early; without stick input he stays in the hurt action
            // until the count reaches 0.
            if (w->userWord > 60 || !Stick(w)) {
                // In the frame of the hit the count is still exactly 120 and Torvo may still count
                // as grounded, because the knockback has not moved him yet. Excluding that value
                // keeps animation 24 for the real landing.
                if (Grounded(w) && w->userWord != kTorvoHitInvulnerableFrames) {
                    p->anim.reqAnim = 24;
                    RestoreAngles(w, m);
                }
                return;
            }
            if (TorvoCheckJump(w, m, p)) return;
            if (Grounded(w)) {
                RestoreAngles(w, m);
                ToRun(w, m, p);
            }
            return;
        }
        // The countdown is over, so control returns even without input: falling if still in the
        // air, running otherwise.
        if (!Grounded(w)) {
            Act(w, p, kTorvoActFall, 18);
        } else {
            RestoreAngles(w, m);
            ToRun(w, m, p);
        }
        return;
    }
    if (TorvoCheckStop(w, m, p))
        TorvoToStand(w, m, p);
    else
        ToRun(w, m, p);
}

void RecoilActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Request, TorvoCheckChargedRelease, TorvoCheckFall, TorvoCheckJump, TorvoCheckStop}))
        return;
    // The recoil lasts while the forward speed is negative. At exactly 0 without stick input
    // TorvoCheckStop has already chosen standing, so this covers the remaining cases.
    if (p->localSpeed.x >= 0.0f) ToRun(w, m, p);
}

void BumpActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // During animation 27 nothing can interrupt the bump, not even a fall or a request. In the
    // following animation, 28, a fall can, and any later animation leads to standing.
    if (p->anim.reqAnim == 27) return;
    if (TorvoCheckFall(w, m, p)) return;
    if (p->anim.reqAnim != 28) TorvoToStand(w, m, p);
}

void SlopeActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p,
            {Request, TorvoCheckChargedRelease, TorvoCheckFall, TorvoCheckJump, TorvoCheckSpinCharge}))
        return;
    // Stick input turns the slide into a run. Otherwise it ends when Torvo is slower than
    // stopSpeed or the ground is nearly level, and either one is enough.
    if (Stick(w)) {
        Act(w, p, kTorvoActRun, 9);
    } else if (std::sqrt(LengthSq(p->localSpeed)) < p->params.stopSpeed ||
               p->groundNormal.y > kLevelNormalY) {
        ToStandIdle(w, p, 2);
    }
}

// There is no way out of a forced pose except a request, so whatever posed Torvo must also release
// him. The alternate form is tested before the hold because it has its own set of answers.
void ForcedPoseActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (p->upgrades & kUpgradeAlternateForm)
        TorvoCheckAltRequest(w, m, p);
    else if (Holding(w))
        TorvoCheckRequestHolding(w, m, p);
    else
        TorvoCheckRequest(w, m, p);
}

int32_t ChargedOrJump(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {TorvoCheckChargedRelease, TorvoCheckJump})) {
        Clear(w, kTaskWorkAttached);
        return 1;
    }
    return 0;
}

void DropFromPath(TaskWork* w, PlayerWork* p) {
    Act(w, p, kTorvoActFall, 18);
    Clear(w, kTaskWorkAttached);
}

void PathHangActions(TaskWork* w, MotionWork* m, PlayerWork* p, bool moving) {
    if (Request(w, m, p) || ChargedOrJump(w, m, p)) return;
    // The attached bit is what keeps Torvo on the path. Once it is gone he falls, even if no
    // button was pressed.
    if (!(w->flags & kTaskWorkAttached)) {
        DropFromPath(w, p);
        return;
    }
    if (moving) {
        if (ActionPressed(w)) DropFromPath(w, p);
        return;
    }
    int32_t angle = 0;
    if (GetPlayerAnalog(w, &angle, nullptr)) {
        // Stick directions more than a quarter turn from the heading move backward. With a heading
        // of 0x4000 and the stick at 0xC000 the difference is 0x8000, so the speed is -0.375; with
        // the stick at 0x5000 it is 0.375.
        p->localSpeed.x = DiffAngleAbs(angle, w->angle.y) > 0x3FFF ? -kHangSpeed : kHangSpeed;
        // This has to be read before Act replaces the requested animation with 66: animation 68
        // starts the loop at frame 0, any other at 32.
        p->anim.loopStartFrame = p->anim.reqAnim == 68 ? 0.0f : 32.0f;
        Act(w, p, kTorvoActPathHangMove, 66);
    } else if (ActionPressed(w)) {
        DropFromPath(w, p);
    }
}

void PathClimbActions(TaskWork* w, MotionWork* m, PlayerWork* p, bool moving) {
    if (Request(w, m, p) || ChargedOrJump(w, m, p)) return;
    if (!(w->flags & kTaskWorkAttached)) {
        Act(w, p, kTorvoActFall, 18);
        // The climbing speed is dropped here, so the fall starts from rest. PathHangActions keeps
        // its speed in the same situation.
        ResetPlayerVelocity(m, p);
        Clear(w, kTaskWorkAttached);
        return;
    }
    int32_t angle = 0;
    if (!moving && GetPlayerAnalog(w, &angle, nullptr)) {
        // Climbing follows the screen rather than Torvo's heading, so the stick is compared with a
        // camera-based direction. With the camera at 0, the stick at 0xC000 gives 0.375 and at
        // 0x4000 gives -0.375. Without a camera task its angle counts as 0.
        const int32_t camera = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
        p->localSpeed.x = DiffAngleAbs(angle, 0xC000 - camera) > 0x3FFF ? -kHangSpeed : kHangSpeed;
    }
}

void JumpPanelActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    const int32_t landSound = TorvoAltStage() ? 778 : 33;
    // The panel is asked about first, so when Torvo is both on a panel and grounded he gets the
    // panel stand, from which the next panel jump is possible.
    if (IsOnJumpPanel(w)) {
        TorvoSound(w, landSound);
        ResetPlayerVelocity(m, p);
        Act(w, p, kTorvoActJumpPanelStand, 74);
    } else if (Grounded(w)) {
        TorvoSound(w, landSound);
        ResetPlayerVelocity(m, p);
        ToStandIdle(w, p, 2);
    }
}

void JumpPanelStandActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    // An answer below 1 means there is no panel under Torvo any more, and he stands normally. Of
    // the jump inputs only 2, the panel jump, is accepted here; an ordinary 1 does nothing.
    if (CheckJumpPanelHit(w) < 1) {
        ToStandIdle(w, p, 2);
    } else if (CheckPlayerJumpInput(w) == 2) {
        ActivateNextJumpPanel(w);
        w->mode = kTorvoActJumpPanel;
        SetPlayerAnimation73(p);
        PlaySE(TorvoAltStage() ? 775 : 17, w, 1, 0);
    }
}

void ShakenActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Request, TorvoCheckChargedRelease})) return;
    TorvoScratch& s = TorvoScratchOf(p);
    // Request 33 starts the counter at 180 and each shake takes 20, so nine shaking frames free
    // Torvo. This function takes nothing off when no button is pressed.
    if (Pad(w).pressed & kShakeButtons) s.actionCounter = static_cast<int16_t>(s.actionCounter - 20);
    if (s.actionCounter < 1) TorvoToStand(w, m, p);
}

void TrappedActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    const uint8_t n = static_cast<uint8_t>(PlayerNumberOf(w));
    if (Any(w, m, p, {Request, TorvoCheckChargedRelease})) {
        ClearPlayerMouth(n);
        if (!TorvoAltStage()) PlaySE(16, w, 1, 0);
        return;
    }
    TorvoScratch& s = TorvoScratchOf(p);
    // A shake replaces the normal countdown of 1 instead of adding to it. From 300, Torvo gets
    // free after 300 idle frames or 15 shaking ones, and a mix of both falls in between.
    s.actionCounter = static_cast<int16_t>(s.actionCounter - ((Pad(w).pressed & kShakeButtons) ? 20 : 1));
    if (s.actionCounter > 0) return;
    // Freedom comes as a jump, whether or not the button was pressed and without a ground check.
    // The mouth pose has to be cleared on this way out as well as on the one above.
    TorvoStartJump(w, m, p);
    if (!TorvoAltStage()) PlaySE(16, w, 1, 0);
    ClearPlayerMouth(n);
}

void CartSeatActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // A seated Torvo reacts to two requests: the ride request throws him out with the spring's
    // action and animation, and death goes through the normal handler. Other codes are ignored
    // here.
    if (!(w->flags & kTaskWorkRequestPending)) return;
    if (w->subMode == PREQ_RIDE) {
        w->mode = kTorvoActSpring;
        SetPlayerAnimation16(p);
        Clear(w, kClearC);
    } else if (w->subMode == PREQ_DIE) {
        TorvoCheckRequest(w, m, p);
    }
}

void ScriptedPoseActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    // Bit 0 of the animation flags ends the pose, so a pose whose animation does not set it lasts
    // until a request.
    if (p->anim.flags & 1) TorvoToStand(w, m, p);
}

void ScriptedMoveActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // The queued path owns Torvo until it is gone, and no requests are answered meanwhile. A
    // missing extension counts as an empty queue.
    if (w->extension != nullptr && w->extension->pathQueue != nullptr) return;
    RestoreAngles(w, m);
    TorvoToStand(w, m, p);
}

} // namespace

void TorvoToStand(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    work->mode = kTorvoActStand;
    player->charTimer = 0;
    TorvoIdleAnim(work, motion, player);
}

void TorvoLand(TaskWork* work, MotionWork* motion, PlayerWork* player, uint16_t a1) {
    TorvoSound(work, TorvoAltStage() ? 778 : 33);
    // Landing while pulling back against forward motion goes straight into a skid, before the
    // angles are restored.
    if (CheckPlayerReverseInput(work) && player->localSpeed.x > 0.0f) {
        Act(work, player, kTorvoActSkid, 20);
        return;
    }
    RestoreAngles(work, motion);
    const float vy = motion->speed.y;
    if (TorvoCheckStop(work, motion, player)) {
        // TorvoCheckStop has just chosen an idle animation; this replaces it with the landing one.
        // At -3 the result is a1, at -8 it is 19.
        player->anim.reqAnim = vy > kLandHardSpeed ? a1 : 19;
        return;
    }
    ToRun(work, motion, player);
}

void TorvoStartJump(TaskWork* work, MotionWork*, PlayerWork* player) {
    work->mode = kTorvoActJump;
    // The speed is set, not added, so any earlier vertical speed is lost and each jump starts
    // equally strong.
    player->localSpeed.y = player->params.jumpSpeed;
    SetPlayerAnimation14(player);
    player->chargeSpeed = kJumpChargeSpeed;
    Clear(work, kTaskWorkOnObject);
    Set(work, kRollBits);
    player->jumpHoldCount = 0;
    PlaySE(TorvoAltStage() ? 775 : 17, work, 1, 0);
}

// The result tells Damage whether the full penalty follows. 1 means rings or shield are lost and a
// held object is let go; 0 means no hit, or a hit fully dealt with here.
int32_t TorvoCheckDamage(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (work->id == 2) return 0;
    if (!(work->flags & kTorvoFlagHit) && !(player->surfaceFlags & SurfaceDamage)) return 0;
    // The countdown and vibration start before the action is looked at, so a board rider, the
    // alternate form or a cart passenger also gets the 120 invulnerable frames, though those
    // branches return 0.
    work->userWord = kTorvoHitInvulnerableFrames;
    StartVibrationEx(PlayerNumberOf(work), 7, 59, 6);
    const uint8_t a = work->mode;
    if (a >= 46 && a <= 50) {
        if (!TorvoAltStage()) PlaySE(1222, work, 1, 0);
        Act(work, player, kTorvoActSlideTumble, 46);
        CreatePlayerHitSparks(work);
        // The rings are counted here before Damage takes them. With at least one, Torvo is lifted
        // 5 units along the ground normal and thrown up; on level ground that adds 5 to y. His
        // forward speed falls to a fifth, for example from 10 to 2. With none he only changes to
        // the tumble.
        if (GetRings() > 0) {
            const VECTOR& n = player->groundNormal;
            work->position.x += 5.0f * n.x;
            work->position.y += 5.0f * n.y;
            work->position.z += 5.0f * n.z;
            player->localSpeed.x *= 0.2f;
            player->localSpeed.y = player->params.jumpSpeed;
            work->angle.x = 0;
            work->angle.z = 0xC000;
        }
        return 1;
    }
    if (a >= 62 && a <= 68) {
        HitVoice(work);
        Act(work, player, kTorvoActBoardHit, 110);
        // The hit bit is cleared by hand in this branch because Damage treats the 0 as no hit and
        // does not touch it.
        Clear(work, kTorvoFlagHit);
        return 0;
    }
    if (player->upgrades & kUpgradeAlternateForm) {
        // The alternate form keeps its action and loses half its forward speed.
        player->localSpeed.x *= 0.5f;
        return 0;
    }
    if (a == kTorvoActCartSeat) return 0;
    const int16_t level = GetGameState().level;
    // A chain dash cut off by a hit gives the camera back, except in levels 15 to 25.
    if (a == kTorvoActChainDash && (level < 15 || level > 25)) CameraRestore();
    HitVoice(work);
    Act(work, player, kTorvoActHurt, 23);
    Clear(work, kTorvoFlagHit);
    SetPlayerMouth(static_cast<uint8_t>(PlayerNumberOf(work)), 8);
    // The knockback is a full jump upward combined with jogSpeed backward along Torvo's own axes,
    // replacing the speed he had.
    player->localSpeed.y = player->params.jumpSpeed;
    player->localSpeed.x = -player->params.jogSpeed;
    Clear(work, kRollBits);
    return 1;
}

int32_t TorvoCheckFall(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (Grounded(work)) return 0;
    // The rolled bit outranks a hold: Torvo stays a ball in the jump action, with no new animation
    // and no upward speed.
    if (work->flags & kTaskWorkRolled) {
        work->mode = kTorvoActJump;
        return 1;
    }
    if (Holding(work)) {
        // Weight bit 0x200 marks a load Torvo can keep in the air. Anything else is let go before
        // he falls. TorvoCheckJump uses the same rule.
        if (GetPlayerLoadWeight(work) & 0x200) {
            Act(work, player, kTorvoActFallHolding, 57);
            return 1;
        }
        TorvoReleaseHeld(work, motion, player);
    }
    Act(work, player, kTorvoActFall, 18);
    return 1;
}

int32_t TorvoCheckStop(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // The speed must be exactly 0, so the movement step has to bring it there; a tiny remainder
    // keeps Torvo in his present action.
    if (Stick(work) || player->localSpeed.x != 0.0f) return 0;
    if (!Holding(work)) {
        TorvoToStand(work, motion, player);
    } else if (GetPlayerLoadWeight(work) & 0xC00) {
        Act(work, player, kTorvoActGrip, 54);
    } else {
        Act(work, player, kTorvoActStandHolding, 37);
    }
    return 1;
}

int32_t TorvoCheckJump(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const int32_t j = CheckPlayerJumpInput(work);
    if (j == 0) return 0;
    // 2 is a jump from a panel. It always lets go of a held object and leaves localSpeed alone,
    // since the panel jump has its own action.
    if (j == 2) {
        if (Holding(work)) TorvoReleaseHeld(work, motion, player);
        ActivateNextJumpPanel(work);
        work->mode = kTorvoActJumpPanel;
        SetPlayerAnimation73(player);
        Clear(work, kTaskWorkOnObject);
        return 1;
    }
    if (Holding(work)) {
        if (GetPlayerLoadWeight(work) & 0x200) {
            // A copy of the jump start without the ball: no roll bits, no charge speed and the
            // carrying animation 55, because a rolled Torvo could not hold anything.
            work->mode = kTorvoActJumpHolding;
            player->localSpeed.y = player->params.jumpSpeed;
            player->anim.reqAnim = 55;
            Clear(work, kTaskWorkOnObject);
            player->jumpHoldCount = 0;
            PlaySE(TorvoAltStage() ? 775 : 17, work, 1, 0);
            return 1;
        }
        TorvoReleaseHeld(work, motion, player);
    }
    TorvoStartJump(work, motion, player);
    // A jump from a moving platform takes its motion along.
    Task* ground = player->groundEntry;
    // Ground without a task or without motion gives no push. TorvoStartJump does not clear
    // groundEntry, so it can still be read after the jump has begun.
    if (ground != nullptr && ground->motionWork != nullptr) {
        const VECTOR& v = ground->motionWork->speed;
        SetPlayerPush(PlayerNumberOf(work), v.x, v.y, v.z);
    }
    return 1;
}

// The action button uncurls a jumping Torvo into a plain fall. It cannot be followed by a homing
// attack, because FallActions does not look at the jump button.
int32_t TorvoCheckAirCancel(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!ActionPressed(work)) return 0;
    Act(work, player, kTorvoActFall, 18);
    ResetPlayerVelocity(nullptr, player);
    player->chargeSpeed = 0.0f;
    Clear(work, kRollBits);
    return 1;
}

void TorvoActionStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (IsGardenLevel()) SetPlayerActionPrompt(PlayerNumberOf(work), TorvoGardenPrompt(work, motion, player));
    Damage(work, motion, player);
    // The mode is read after Damage, so a hit taken this frame already runs the hurt action's
    // checks.
    switch (work->mode) {
    case kTorvoActStand:
        StandActions(work, motion, player);
        break;
    case kTorvoActRun:
        RunActions(work, motion, player);
        break;
    case kTorvoActPathRun:
        PathRunActions(work, motion, player);
        break;
    case kTorvoActSpinCharge:
        TorvoSpinChargeActions(work, motion, player);
        break;
    case kTorvoActSpinDash:
        TorvoSpinDashActions(work, motion, player);
        break;
    case kTorvoActChargedDash:
        TorvoChargedDashActions(work, motion, player);
        break;
    case kTorvoActPathRoll:
        PathRollActions(work, motion, player);
        break;
    case kTorvoActJump:
        JumpActions(work, motion, player);
        break;
    case kTorvoActSpring:
        LaunchActions(work, motion, player, true);
        break;
    case kTorvoActBoost:
        LaunchActions(work, motion, player, false);
        break;
    case kTorvoActDashLaunch:
        FallActions(work, motion, player, 2);
        break;
    case kTorvoActFall:
        FallActions(work, motion, player, 1);
        break;
    case kTorvoActSkid:
        SkidActions(work, motion, player);
        break;
    case kTorvoActHoming:
        TorvoHomingActions(work, motion, player);
        break;
    case kTorvoActHurt:
        HurtActions(work, motion, player);
        break;
    case kTorvoActRecoil:
        RecoilActions(work, motion, player);
        break;
    case kTorvoActBump:
        BumpActions(work, motion, player);
        break;
    case kTorvoActSlopeSlide:
        SlopeActions(work, motion, player);
        break;
    case kTorvoActForcedPose:
        ForcedPoseActions(work, motion, player);
        break;
    case kTorvoActPathHang:
        PathHangActions(work, motion, player, false);
        break;
    case kTorvoActPathHangMove:
        PathHangActions(work, motion, player, true);
        break;
    case kTorvoActPathClimb:
        PathClimbActions(work, motion, player, false);
        break;
    case kTorvoActPathClimbMove:
        PathClimbActions(work, motion, player, true);
        break;
    case kTorvoActJumpPanel:
        JumpPanelActions(work, motion, player);
        break;
    case kTorvoActJumpPanelStand:
        JumpPanelStandActions(work, motion, player);
        break;
    case kTorvoActShaken:
        ShakenActions(work, motion, player);
        break;
    case kTorvoActTrapped:
        TrappedActions(work, motion, player);
        break;
    case kTorvoActChainDash:
        // The chain dash listens to requests alone; buttons, falling and landing do not end it
        // here.
        TorvoCheckRequest(work, motion, player);
        break;
    case kTorvoActCartSeat:
        CartSeatActions(work, motion, player);
        break;
    case kTorvoActScriptedPose:
        ScriptedPoseActions(work, motion, player);
        break;
    case kTorvoActScriptedMove:
        ScriptedMoveActions(work, motion, player);
        break;
    // What remains is sorted by range: 75 to 82 are the alternate form, 46 to 50 and 62 to 74 the
    // rides and the garden, and the rest goes to the holding routine, which acts on 15, 21 to 35
    // and 51 to 61.
    default:
        // 85 and 86 have no way out.
        if (work->mode >= kTorvoActAltFirst && work->mode <= kTorvoActAltLast)
            TorvoAltActions(work, motion, player);
        else if ((work->mode >= kTorvoActSlide && work->mode <= kTorvoActSlideTumble) ||
                 (work->mode >= kTorvoActBoardRide && work->mode <= kTorvoActGardenCall))
            TorvoRideActions(work, motion, player);
        else
            TorvoHoldingActions(work, motion, player);
        break;
    }
}

// Requests ------------------------------------------------------------------------------------------------

namespace {

void DieSound(TaskWork* work) {
    if (TorvoAltStage())
        PlayVoice(2046);
    else
        PlaySE(1502, work, 1, 0);
}

// Requests 30 (bar) and 32 (pole): the object that offered itself is already in heldObject.
int32_t GrabHang(TaskWork* w, MotionWork* m, PlayerWork* p, bool bar) {
    const uint8_t first = bar ? kTorvoActBarHang : kTorvoActPoleHold;
    const uint8_t last = bar ? kTorvoActBarClimb : kTorvoActPoleTurnRight;
    // Torvo is already on this kind of object, so the repeated offer is discarded. Accepting it
    // would restart the grab and its sound every frame he touches it.
    if (w->mode >= first && w->mode <= last) {
        w->subMode = kNoPlayerRequest;
        return 0;
    }
    const Task* object = p->heldObject;
    // A task whose exec is null or FreeTask has ended. Its work must not be read, and the stale
    // pointer is dropped so that later frames do not use it.
    if (object == nullptr || object->exec == nullptr || object->exec == FreeTask || object->work == nullptr) {
        p->heldObject = nullptr;
        return 0;
    }
    const TaskWork* o = object->work;
    if (bar) {
        // A bar more than 16 units above Torvo's position starts the climb, a nearer one the hang.
        // With the bar at 40, a Torvo at 20 climbs and one at 30 hangs.
        if (o->position.y - w->position.y > 16.0f)
            Act(w, p, kTorvoActBarClimb, 101);
        else
            Act(w, p, kTorvoActBarHang, 94);
    } else {
        // The pole's lower end is the centre of its first shape minus that shape's b. With y 10,
        // offset 25 and b 20 it is 15: a Torvo at 16 starts climbing, at 15 he holds on. Without
        // shapes the object's own y is used.
        float bottom = o->position.y;
        if (o->collision != nullptr && o->collision->shapes != nullptr && o->collision->shapeCount > 0)
            bottom += o->collision->shapes[0].offset.y - o->collision->shapes[0].b;
        if (w->position.y > bottom)
            Act(w, p, kTorvoActPoleClimb, 92);
        else
            Act(w, p, kTorvoActPoleHold, 89);
    }
    PlaySE(GrabSound(), w, 1, 0);
    ResetPlayerVelocity(m, p);
    Clear(w, kClearC);
    // The counter is shared with the dash, homing, shaken and trapped actions, so a value left by
    // one of them must not carry over.
    TorvoScratchOf(p).actionCounter = 0;
    return 1;
}

// Answers 1 when the request is settled and the frame's other checks should stop, 0 when they may
// go on. Each case has to leave the rolled, attacking and attached bits right for its new action,
// because later frames act on them.
int32_t AnswerCode(TaskWork* w, MotionWork* m, PlayerWork* p, uint8_t code) {
    switch (code) {
    case 1:
        // Passing the current animation leaves it unchanged, so SetPlayerAnimation11 makes the
        // choice. pathDistance restarts at 0 for the new path.
        Act(w, p, kTorvoActPathRun, p->anim.reqAnim);
        SetPlayerAnimation11(p);
        p->pathDistance = 0.0f;
        Unroll(w);
        Set(w, kTaskWorkAttached);
        return 1;
    case 2:
        Act(w, p, kTorvoActPathRoll, 15);
        p->pathDistance = 0.0f;
        Set(w, kRollBits | kTaskWorkAttached);
        return 1;
    case 3:
    case 8:
        w->mode = kTorvoActSpring;
        SetPlayerAnimation16(p);
        Clear(w, kClearC);
        return 1;
    case 4:
        w->mode = kTorvoActBoost;
        SetPlayerAnimation16(p);
        Unroll(w);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 5:
        Act(w, p, kTorvoActDashLaunch, 70);
        Unroll(w);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 6:
    case 7:
        Act(w, p, kTorvoActSpring, code == 6 ? 39 : 41);
        Clear(w, kClearC);
        return 1;
    case 9:
    case 10:
    case 12:
    case 15:
        // One forced pose with four animations: 44 for code 9, 45 for 10, 0 for 12 and 21 for 15.
        Act(w, p, kTorvoActForcedPose, code == 9 ? 44 : code == 10 ? 45 : code == 12 ? 0 : 21);
        Halt(w, m, p);
        Unroll(w);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 11:
        Act(w, p, kTorvoActFall, 26);
        Unroll(w);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 13:
        // This pose is held as a ball, so the roll bits are set, where the other forced poses
        // remove them.
        w->mode = kTorvoActForcedPose;
        SetPlayerAnimation14(p);
        Halt(w, m, p);
        Set(w, kRollBits);
        p->chargeSpeed = 5.0f;
        PlaySE(767, w, 1, 0);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 14:
        w->mode = kTorvoActForcedPose;
        SetPlayerAnimation146Or12(p);
        // The speed goes but the tilt stays, unlike the poses that use Halt.
        ResetPlayerVelocity(m, p);
        Unroll(w);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 16:
    case 17:
    case 20:
    case 21:
    case 22:
    case 40: {
        const uint16_t anim = code == 16   ? 47
                              : code == 17 ? 18
                              : code == 20 ? 77
                              : code == 21 ? 79
                              : code == 22 ? 80
                                           : 126;
        Act(w, p, kTorvoActForcedPose, anim);
        Halt(w, m, p);
        Clear(w, kClearC);
        return 1;
    }
    case 18:
        Act(w, p, kTorvoActCartSeat, 65);
        Halt(w, m, p);
        Clear(w, kClearC);
        return 1;
    case 19:
        Act(w, p, kTorvoActForcedPose, 75);
        Halt(w, m, p);
        Clear(w, kClearC);
        ClearPlayerLookAt(0);
        return 1;
    case 23:
        // Neither speed nor tilt is touched, so Torvo can keep moving in this pose.
        Act(w, p, kTorvoActForcedPose, 88);
        Clear(w, kClearC);
        return 1;
    case 24:
        TorvoToStand(w, m, p);
        Unroll(w);
        Clear(w, kTaskWorkAttached | kTorvoFlagCharged);
        return 1;
    case 25:
        Act(w, p, kTorvoActSpinDash, 15);
        Set(w, kRollBits);
        PlaySE(768, w, 1, 0);
        return 1;
    case 26:
        // Following the path needs a run, a spin dash or more than jogSpeed. The action does not
        // change, so the answer is 0 and the normal checks still run this frame.
        if (w->mode == kTorvoActRun || w->mode == kTorvoActSpinDash || p->params.jogSpeed < p->localSpeed.x)
            Set(w, kTaskWorkAttached);
        return 0;
    case 29:
        Act(w, p, kTorvoActPathHang, 67);
        PlaySE(GrabSound(), w, 1, 0);
        p->anim.frame = 0.0f;
        Halt(w, m, p);
        Clear(w, kRollBits);
        Set(w, kTaskWorkAttached);
        return 1;
    case 31:
        // The climb can be caught from the air only. On the ground the request is refused and the
        // current action continues.
        if (Grounded(w)) return 0;
        Act(w, p, kTorvoActPathClimb, 69);
        PlaySE(GrabSound(), w, 1, 0);
        p->anim.frame = 0.0f;
        ResetPlayerVelocity(m, p);
        Clear(w, kRollBits);
        Set(w, kTaskWorkAttached);
        return 1;
    case 33:
        Act(w, p, kTorvoActShaken, 81);
        TorvoScratchOf(p).actionCounter = 180;
        ResetPlayerVelocity(m, p);
        Unroll(w);
        Clear(w, kTaskWorkAttached);
        if (!TorvoAltStage()) PlaySE(1500, w, 1, 0);
        return 1;
    case 34:
    case 36:
    case 41:
    case 42:
        // The four codes share the action and differ in the rest: 36 also resets the underwater
        // count, 42 also stops Torvo, and 41 alone keeps the roll and attached bits.
        Act(w, p, kTorvoActScriptedPose, code == 34 ? 3 : code == 36 ? 84 : code == 41 ? 128 : 129);
        if (code == 36) p->underwaterFrames = 0;
        if (code == 42) Halt(w, m, p);
        if (code != 41) Clear(w, kClearC);
        return 1;
    case 35:
        Act(w, p, kTorvoActBump, 27);
        if (!TorvoAltStage()) TorvoSound(w, 1222);
        TorvoScratchOf(p).actionTimer = 0;
        CreatePlayerHitSparks(w);
        Clear(w, kClearC);
        return 1;
    case 38:
        // A repeated request while trapped must not refill the counter to 300, or Torvo could be
        // kept from ever getting free.
        if (w->mode == kTorvoActTrapped) return 1;
        Act(w, p, kTorvoActTrapped, 82);
        TorvoScratchOf(p).actionCounter = 300;
        CreatePlayerAnimEffect(static_cast<uint8_t>(PlayerNumberOf(w)));
        ResetPlayerVelocity(m, p);
        Unroll(w);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 39:
        Act(w, p, kTorvoActDrowning, 85);
        Clear(w, kClearC);
        return 1;
    case 50:
        Act(w, p, kTorvoActDeath, 86);
        Clear(w, kClearC);
        DieSound(w);
        return 1;
    case 30:
    case 32:
        return GrabHang(w, m, p, code == 30);
    case 37: {
        Task* object = static_cast<Task*>(w->user1.p);
        // The object arrives through user1 and may have ended since, so it is checked before
        // anything changes. On 0 Torvo's action, held object and flags are all as they were.
        if (object == nullptr || object->exec == nullptr || object->exec == FreeTask ||
            object->work == nullptr)
            return 0;
        Act(w, p, kTorvoActStandHolding, 37);
        p->heldObject = object;
        // The hold is recorded on both sides, in the object's flags and in Torvo's. Letting go has
        // to undo both.
        object->work->flags |= kObjectHeld;
        Set(w, kTorvoFlagHolding);
        Clear(w, CollisionWorkTouched);
        Clear(w, kClearC);
        return 1;
    }
    case 43:
        Act(w, p, 48, 18);
        Unroll(w);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 44:
        Act(w, p, 65, 105);
        Unroll(w);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 45:
        Act(w, p, 69, 125);
        Set(w, kRollBits);
        Clear(w, kTaskWorkAttached | kTorvoFlagCharged);
        return 1;
    case 46:
        TorvoEnterAltForm(w, m, p);
        return 1;
    default:
        // 47 only leaves the alternate form.
        return 0;
    }
}

} // namespace

int32_t TorvoCheckRequest(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // When automatic control takes the frame, the answer is 0 and a pending request is not looked
    // at. A queued scripted move likewise comes before it.
    if (TakeAutoControl(work)) return 0;
    if (StartQueuedScriptedMove(work, kTorvoActScriptedMove, kClearC)) return 1;
    if (!(work->flags & kTaskWorkRequestPending)) return 0;
    return AnswerCode(work, motion, player, work->subMode);
}

// Codes fall into three groups: those that need free hands let go first and then use the normal
// answer, those that carrying allows get a holding action or pose, and the rest are ignored.
int32_t TorvoCheckRequestHolding(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (TakeAutoControl(work)) return 0;
    if (!(work->flags & kTaskWorkRequestPending)) return 0;
    const uint8_t code = work->subMode;
    switch (code) {
    case 1:
    case 2:
    case 13:
    case 14:
    case 20:
    case 23:
    case 25:
    case 29:
    case 31:
    case 34:
    case 35:
    case 38:
    case 39:
    case 46:
    case 50:
        // The release must come first, because AnswerCode replaces the action and knows nothing of
        // the held object.
        TorvoReleaseHeld(work, motion, player);
        return AnswerCode(work, motion, player, code);
    case 3:
    case 6:
    case 7:
    case 8:
        // All four spring codes end in the same carrying launch with animation 55; the separate
        // animations 39 and 41 are not used while holding.
        Act(work, player, kTorvoActSpringHolding, 55);
        Clear(work, kTaskWorkAttached);
        return 1;
    case 4:
        Act(work, player, kTorvoActBoostHolding, 55);
        Clear(work, kTaskWorkAttached);
        return 1;
    case 9:
    case 10:
    case 12:
        Act(work, player, kTorvoActForcedPose, 37);
        Halt(work, motion, player);
        Clear(work, kTaskWorkAttached);
        return 1;
    case 11:
        Act(work, player, kTorvoActFallHolding, 57);
        Clear(work, kTaskWorkAttached);
        return 1;
    case 15:
        TorvoReleaseHeld(work, motion, player);
        Act(work, player, kTorvoActForcedPose, 21);
        Halt(work, motion, player);
        Clear(work, kTaskWorkAttached);
        return 1;
    case 16:
    case 17:
    case 18:
        Act(work, player, code == 18 ? kTorvoActCartSeat : kTorvoActForcedPose,
            code == 16   ? 47
            : code == 17 ? 18
                         : 65);
        Halt(work, motion, player);
        Clear(work, kTaskWorkAttached);
        return 1;
    case 19:
        TorvoReleaseHeld(work, motion, player);
        Act(work, player, kTorvoActForcedPose, 75);
        Halt(work, motion, player);
        Clear(work, kTaskWorkAttached);
        ClearPlayerLookAt(0);
        return 1;
    case 24:
        // Release from a pose returns to the holding stand, not the ordinary one, so the object
        // stays in hand.
        Act(work, player, kTorvoActStandHolding, 37);
        Clear(work, kTaskWorkAttached | kTorvoFlagCharged);
        return 1;
    case 26:
        if (work->mode == kTorvoActRunHolding || player->params.jogSpeed < player->localSpeed.x)
            Set(work, kTaskWorkAttached);
        return 0;
    case 33:
        TorvoReleaseHeld(work, motion, player);
        Act(work, player, kTorvoActShaken, 81);
        TorvoScratchOf(player).actionCounter = 180;
        ResetPlayerVelocity(motion, player);
        Unroll(work);
        Clear(work, kTaskWorkAttached);
        return 1;
    case 43:
        return AnswerCode(work, motion, player, code);
    // Among the codes ignored are 30, 32 and 37: a bar, a pole or another object would need
    // heldObject, which is already taken.
    default:
        return 0;
    }
}

int32_t TorvoCheckBoardRequest(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (!(work->flags & kTaskWorkRequestPending)) return 0;
    // On the board two requests count, release and the win pose. Release drops Torvo into an
    // ordinary fall, which then lands him on foot.
    if (work->subMode == PREQ_RELEASE) {
        Act(work, player, kTorvoActFall, 18);
        return 1;
    }
    if (work->subMode == PREQ_WIN_POSE) {
        Act(work, player, kTorvoActForcedPose, 75);
        Halt(work, motion, player);
        Clear(work, kTaskWorkAttached);
        return 1;
    }
    return 0;
}

int32_t TorvoCheckAltRequest(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (!(work->flags & kTaskWorkRequestPending)) return 0;
    switch (work->subMode) {
    case PREQ_PATH_RUN:
        Act(work, player, kTorvoActAltPathRun, 137);
        player->pathDistance = 0.0f;
        Unroll(work);
        Set(work, kTaskWorkAttached);
        return 1;
    case PREQ_BOUNCE:
        Act(work, player, kTorvoActAltSpringLaunch, 139);
        Clear(work, kClearC);
        return 1;
    case PREQ_SPRING_UP:
        Act(work, player, kTorvoActAltBoostLaunch, 139);
        Unroll(work);
        Clear(work, kTaskWorkAttached);
        return 1;
    case PREQ_STOP:
        Act(work, player, kTorvoActForcedPose, 134);
        Halt(work, motion, player);
        Unroll(work);
        Clear(work, kTaskWorkAttached);
        return 1;
    case PREQ_HURT_STOP:
        Act(work, player, kTorvoActForcedPose, 145);
        Halt(work, motion, player);
        // The hurt stop stays curled, so the roll bits are set here, while the plain stop above
        // removes them.
        Set(work, kRollBits);
        Clear(work, kTaskWorkAttached);
        return 1;
    case PREQ_14:
        Act(work, player, kTorvoActForcedPose, 138);
        ResetPlayerVelocity(motion, player);
        Unroll(work);
        Clear(work, kTaskWorkAttached);
        return 1;
    case PREQ_WIN_POSE:
        Act(work, player, kTorvoActForcedPose, 143);
        Halt(work, motion, player);
        // An absolute world height, not an offset from the ground Torvo stands on.
        work->position.y = 10.0f;
        Clear(work, kClearC);
        ClearPlayerLookAt(0);
        return 1;
    case PREQ_RELEASE:
        Act(work, player, kTorvoActAltStand, 134);
        Unroll(work);
        Clear(work, kTaskWorkAttached | kTorvoFlagCharged);
        return 1;
    case PREQ_ON_PATH:
        // The same rule as code 26 in the normal form, with the alternate run in place of the run
        // and spin dash.
        if (work->mode == kTorvoActAltRun || player->params.jogSpeed < player->localSpeed.x)
            Set(work, kTaskWorkAttached);
        return 0;
    case PREQ_47:
        // The form's bit goes before TorvoToStand, so the idle animation is chosen for the normal
        // Torvo.
        player->upgrades &= static_cast<uint16_t>(~kUpgradeAlternateForm);
        TorvoToStand(work, motion, player);
        Unroll(work);
        Clear(work, kTaskWorkAttached);
        return 1;
    case PREQ_DIE:
        // Death ends the alternate form as well, and the action and animation are the normal
        // form's.
        player->upgrades &= static_cast<uint16_t>(~kUpgradeAlternateForm);
        Act(work, player, kTorvoActDeath, 86);
        Clear(work, kClearC);
        DieSound(work);
        return 1;
    default:
        return 0;
    }
}
