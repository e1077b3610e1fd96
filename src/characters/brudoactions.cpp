// Brudo's action state machine: damage, the common checks, the transitions of every action, the idle and
// run animation choice, and the two request handlers.
#include "angleutil.h"
#include "characters/actionkit.h"
#include "characters/autocontrol.h"
#include "characters/brudostate.h"
#include "characters/groundslope.h"
#include "characters/torvo.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/gravity.h"
#include "data/chartables.h"
#include "gamestate.h"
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
#include "player/mouth.h"
#include "player/objectcontact.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "player/supporttasks.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <initializer_list>

namespace {

// These are indices into PadButtonMasks, not bit masks. The input helpers look the bits up at each
// call, so a changed table entry takes effect at once.
constexpr int kAttackMask = 0; // 0x402, the B button alone on the garden levels
constexpr int kJumpMask = 1;
constexpr int kActionButtonMask = 4;
// Unlike the indices above, this is a real bit mask, tested straight against the pressed buttons.
constexpr uint32_t kShakeButtons = 0x306FE;
constexpr float kLandHardSpeed = -5.0f;
constexpr float kRunRollSpeed = 2.0f;
constexpr float kPathRollOutSpeed = 1.85f;
constexpr float kBallSpeed = 2.0f;
// Counted in calls of BrudoIdleAnim, whose timer starts again from 0 when BrudoToStand runs.
constexpr int32_t kIdleVoiceFrames = 1800;
constexpr int16_t kGlideTurnFrames = 30;
constexpr uint8_t kHubGlideBumpLimit = 59;
constexpr int32_t kCameraGlideTurn = 68;
// Level and act codes from LevelActCode, so they are compared as level * 256 + act. The hub range
// covers every act of levels 0x1A to 0x22.
constexpr int32_t kFirstBossCode = 0x0F00;
constexpr int32_t kFirstHubCode = 0x1A00;
constexpr int32_t kLastHubCode = 0x22FF;
constexpr int16_t kShakenFrames = 300;
// Compared with the work id of the held object, which HeldKind returns.
constexpr uint8_t kHeavyKind = 4;

// The two bits are set together for a curl or roll. A glide is the exception: it clears the rolled
// bit and keeps the attacking bit.
constexpr uint16_t kRollBits = kTaskWorkRolled | kBrudoFlagAttacking;
// The roll bits plus the attached bit, for actions that must leave both the curl and the path
// behind.
constexpr uint16_t kClearC = kTaskWorkRolled | kBrudoFlagAttacking | kTaskWorkAttached;

using actionkit::Clear;
using actionkit::Set;

using actionkit::Pad;
bool AttackPressed(const TaskWork* work) {
    return (Pad(work).pressed & PadButtonMasks[kAttackMask]) != 0;
}
bool JumpPressed(const TaskWork* work) {
    return (Pad(work).pressed & PadButtonMasks[kJumpMask]) != 0;
}
bool JumpHeld(const TaskWork* work) {
    return (Pad(work).held & PadButtonMasks[kJumpMask]) != 0;
}
bool ActionHeld(const TaskWork* work) {
    return (Pad(work).held & PadButtonMasks[kActionButtonMask]) != 0;
}
using actionkit::Grounded;
using actionkit::Stick;
bool Holding(const TaskWork* work) {
    return (work->flags & kBrudoFlagHolding) != 0;
}
bool Reverse(TaskWork* work) {
    return CheckPlayerReverseInput(work) != 0;
}

// Sounds are for player 0 only.
void Sound(TaskWork* work, int32_t id) {
    if (PlayerNumberOf(work) == 0) PlaySE(id, work, 1, 0);
}

// Packs level and act into one ordered number: level 0x1A, act 2 gives 0x1A02. Both are cut to a
// byte, so an act can't spill into the level part.
int32_t LevelActCode() {
    const GameStateWords& gs = GetGameState();
    return (gs.level & 0xFF) << 8 | (gs.act & 0xFF);
}

using actionkit::Act;

using actionkit::RestoreAngles;

// The mode is written directly because the animation depends on speed: BrudoRunAnim picks it, and
// leaves 22, 33 and 73 running if one of them is requested.
void ToRun(TaskWork* work, MotionWork* motion, PlayerWork* player, uint8_t action) {
    work->mode = action;
    BrudoRunAnim(work, motion, player);
}

// Does not touch the mode. In the roll, BrudoCheckFall or BrudoCheckJump has already changed it,
// and this adds the ball animation. Request 14 also matters later, since JumpActions accepts a new
// jump input for a glide only from that animation.
void Curl(TaskWork* work, PlayerWork* player) {
    player->anim.reqAnim = 14;
    player->chargeSpeed = kBallSpeed;
    work->angle.x = 0;
    work->angle.z = 0;
    Set(work, kRollBits);
}

// The airborne curl a jump press starts (animation 34).
void AirCurl(TaskWork* work, PlayerWork* player) {
    Act(work, player, kBrudoActJump, 34);
    player->chargeSpeed = kBallSpeed;
    Set(work, kRollBits);
    // A new curl starts a fresh jump hold, so the count of an earlier jump must not carry over.
    player->jumpHoldCount = 0;
}

using actionkit::Alive;

// A hold is valid with nothing in the hands or with a held task that still has both its works; an
// invalid one is dropped.
bool ValidHold(TaskWork* work, PlayerWork* player) {
    // Empty hands count as valid even with the holding flag set, which PREQ_CARRY can cause when
    // it brings a null object. Callers that get false must pick an action without an object
    // themselves.
    if (player->heldObject == nullptr || Alive(player->heldObject)) return true;
    Clear(work, kBrudoFlagHolding);
    player->heldObject = nullptr;
    return false;
}

// Returns 0 both for empty hands and for a held task without work, so 0 can't be read as a real
// kind.
uint8_t HeldKind(const PlayerWork* player) {
    const Task* held = player->heldObject;
    return held != nullptr && held->work != nullptr ? held->work->id : 0;
}

// The landing of the airborne actions: skid, stop or run on.
void Land(TaskWork* work, MotionWork* motion, PlayerWork* player, uint16_t skidAnim, uint16_t stopAnim,
          bool skidTakesAngles) {
    // The skid is tested before the stop because it needs forward speed left over, while
    // BrudoCheckStop needs the speed to be exactly 0 and the stick at rest.
    if (Reverse(work) && player->localSpeed.x > 0.0f) {
        if (skidTakesAngles) RestoreAngles(work, motion);
        Act(work, player, kBrudoActSkid, skidAnim);
        return;
    }
    if (BrudoCheckStop(work, motion, player)) {
        RestoreAngles(work, motion);
        // Must follow BrudoCheckStop, which sets the standing mode and asks for its own animation;
        // the landing animation replaces that one.
        player->anim.reqAnim = stopAnim;
        return;
    }
    RestoreAngles(work, motion);
    ToRun(work, motion, player, kBrudoActRun);
}

// The ground case of the holding falls: skid, stop (hard landing below -5) or run on holding.
void LandHolding(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // The fall speed is taken before the calls below, so the choice of landing animation rests on
    // the speed he arrived with. At -6 he gets the hard landing 95, at -4 the soft 74; exactly -5
    // counts as hard.
    const float vy = motion->speed.y;
    if (Reverse(work) && player->localSpeed.x > 0.0f) {
        Act(work, player, kBrudoActSkidHolding, 72);
        return;
    }
    if (BrudoCheckStop(work, motion, player)) {
        RestoreAngles(work, motion);
        player->anim.reqAnim = vy <= kLandHardSpeed ? 95 : 74;
        return;
    }
    RestoreAngles(work, motion);
    ToRun(work, motion, player, kBrudoActRunHolding);
}

// The push contact of the wall push and the pull: pushed this frame, not hit, a side contact and a touched
// shape that does not end it.
bool PushContact(const TaskWork* work) {
    const CollisionInfo* info = work->collision;
    // All of these are needed at once, and a hit in the same step cancels the push so that damage
    // wins over leaning on a wall.
    if (info == nullptr || !(info->flags & CollisionPushed) || (work->flags & kBrudoFlagHit) ||
        !(info->flags & CollisionSide))
        return false;
    const CollisionInfo* partner = info->lastPartner;
    // The shape index is checked against the partner's shape count before it is used. A contact
    // without a partner, or with an index out of range, skips the shape test and still counts as a
    // push.
    if (partner != nullptr && info->lastPartnerShape >= 0 && info->lastPartnerShape < partner->shapeCount &&
        (partner->shapes[info->lastPartnerShape].flags & 0x2000))
        return false;
    return true;
}

// Thin wrappers with the signature of the other checks, so the request handlers can stand in the
// same lists.
int32_t Request(TaskWork* w, MotionWork* m, PlayerWork* p) {
    return BrudoCheckRequest(w, m, p);
}
int32_t RequestHolding(TaskWork* w, MotionWork* m, PlayerWork* p) {
    return BrudoCheckRequestHolding(w, m, p);
}
// R*: the holding handler while the hands are full.
int32_t RequestEither(TaskWork* w, MotionWork* m, PlayerWork* p) {
    return Holding(w) ? RequestHolding(w, m, p) : Request(w, m, p);
}

using actionkit::Any;

// Runs before the action is dispatched. The userWord countdown decides what happens: at 0 a new
// hit may land, above 0 it counts down and hits are discarded, and at kBrudoCountdownHold it stays
// where it is.
void Damage(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (player->itemFlags & ItemInvincible) {
        Set(work, kBrudoFlagHurt);
        work->userWord = 0;
        return;
    }
    if (work->userWord == 0) {
        // On success this has already switched to the hurt action and started the countdown, so
        // the rest here only settles what the hit costs him.
        if (BrudoCheckDamage(work, motion, player) == 0) {
            Clear(work, kBrudoFlagHurt);
            return;
        }
        Set(work, kBrudoFlagHurt);
        // The object is let go while the holding flag is still set, since that flag is what
        // Holding tests; the line below then clears it.
        if (Holding(work)) TorvoReleaseHeld(work, motion, player);
        // A request pending when the hit lands is dropped here, so the hurt action entered in this
        // step does not answer it.
        Clear(work, kTaskWorkRolled | kBrudoFlagHolding | kTaskWorkRequestPending | kTaskWorkAttached);
        // Either shield pays for the whole hit and both bits go together; rings are dropped only
        // when neither is up.
        if (player->itemFlags & (ItemShieldA | ItemShieldB))
            player->itemFlags &= static_cast<uint16_t>(~(ItemShieldA | ItemShieldB));
        else
            DropPlayerRings(PlayerNumberOf(work));
        return;
    }
    if (work->userWord != kBrudoCountdownHold) {
        --work->userWord;
        // Clearing the hit flag on each step of the countdown keeps an old hit from striking once
        // the count reaches 0. A damaging surface is read from surfaceFlags instead, so standing
        // on one can hurt again right after the countdown.
        Clear(work, kBrudoFlagHit);
    }
}

// The rest state: a nonzero answer from one of the listed checks means it has chosen the next
// action and nothing below may overwrite it.
void StandActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p,
            {Request, BrudoCheckFall, BrudoCheckDig, BrudoCheckJump, BrudoCheckGrab, BrudoCheckPunch}))
        return;
    if (IsGardenLevel()) {
        if (CheckGardenGrabInput(w, m, p) == 1) {
            Act(w, p, kBrudoActGardenGrab, 111);
        } else if (CheckGardenActionInput(w, m, p,
                                          kBrudoActStand | kBrudoActGardenAction << 8 | 114u << 16) == 1) {
            return;
        }
    }
    // Leftover speed starts the run even without the stick, so sliding is handled by the run's own
    // stop check.
    if (Stick(w) || p->localSpeed.x != 0.0f) Act(w, p, kBrudoActRun, 9);
}

void RunActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Request, BrudoCheckFall})) return;
    // The speed splits the moves: up to and including 2.0 he can dig, jump or punch, above it he
    // can jump or roll. At 1.5 the dig and punch checks run; at 2.5 the roll check takes their
    // place.
    if (p->localSpeed.x <= kRunRollSpeed) {
        if (Any(w, m, p, {BrudoCheckDig, BrudoCheckJump, BrudoCheckPunch})) return;
    } else if (Any(w, m, p, {BrudoCheckJump, BrudoCheckRoll})) {
        return;
    }
    if (BrudoCheckStop(w, m, p)) return;
    const CollisionInfo* info = w->collision;
    // Stricter than PushContact: starting a push needs a partner, a valid shape index and at least
    // one of the low three push bits on that shape, as well as contact direction class 4.
    if (info != nullptr && (info->flags & CollisionPushed) && !(w->flags & kBrudoFlagHit) &&
        (info->flags & CollisionSide) && info->lastPartner != nullptr && info->lastPartnerShape >= 0 &&
        info->lastPartnerShape < info->lastPartner->shapeCount &&
        (info->lastPartner->shapes[info->lastPartnerShape].push & 0x7) && GetHitDirClass(w) == 4)
        Act(w, p, kBrudoActWallPush, 23);
    // Below walking speed a reversed stick causes no skid and he stays in the run.
    if (Reverse(w) && p->params.walkSpeed <= p->localSpeed.x) {
        Act(w, p, kBrudoActSkid, 21);
        Sound(w, 18);
    }
}

void PathRunActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // Running along a path never counts as an attack, so the roll bits are cleared on each step,
    // whatever state he came in with.
    Clear(w, kBrudoFlagAttacking | kTaskWorkRolled);
    if (Any(w, m, p, {Request, BrudoCheckFall, BrudoCheckJump})) {
        // Each way out of this action clears the attached bit; left set, it would mark him as
        // still on the path during the next action.
        Clear(w, kTaskWorkAttached);
        return;
    }
    // Too slow for the path: below walking speed he drops back to the ordinary run.
    if (p->localSpeed.x < p->params.walkSpeed) {
        Act(w, p, kBrudoActRun, 9);
        Clear(w, kTaskWorkAttached);
        return;
    }
    if (BrudoCheckStop(w, m, p)) Clear(w, kTaskWorkAttached);
}

void RollActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // A request replaces the roll, so the bits go at once. They are cleared after the handler has
    // run, which means a request that sets roll bits itself loses them here.
    if (Request(w, m, p)) {
        Clear(w, kRollBits);
        return;
    }
    // With the rolled bit set, BrudoCheckFall changes only the mode to the jump and asks for no
    // animation; Curl supplies the ball and keeps the roll bits on in the air.
    if (Any(w, m, p, {BrudoCheckFall, BrudoCheckJump})) {
        Curl(w, p);
        return;
    }
    if (BrudoCheckRollEnd(w, m, p)) {
        Clear(w, kRollBits);
        return;
    }
    if (AttackPressed(w)) {
        // A second press of the attack button breaks off the roll. Animation 33 plays undisturbed
        // because BrudoRunAnim and BrudoIdleAnim both leave it alone.
        Act(w, p, kBrudoActRun, 33);
        Clear(w, kRollBits);
    }
}

void PathRollActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) {
        Clear(w, kRollBits | kTaskWorkAttached);
        return;
    }
    if (BrudoCheckFall(w, m, p) || p->localSpeed.x < kPathRollOutSpeed) {
        Curl(w, p);
        Clear(w, kTaskWorkAttached);
    }
}

// Used by the second jump input and by request 48. The rolled bit must go, or BrudoCheckFall would
// treat him as a ball; the attacking bit stays on through the glide. The bump count starts from 0
// for each glide.
void StartGlide(TaskWork* w, MotionWork* m, PlayerWork* p) {
    Act(w, p, kBrudoActGlide, 51);
    BrudoStartGlide(w, m, p);
    Clear(w, kTaskWorkRolled);
    Set(w, kBrudoFlagAttacking);
    BrudoScratchOf(p).glideBumps = 0;
}

// A missing table, action or motion counts as 0 frames instead of being read through.
float AnimFrameCount(const PlayerWork* p, uint16_t anim) {
    const CharAnimEntry* table = p->anim.table;
    const ACTION* action = table != nullptr ? table[anim].action : nullptr;
    return action != nullptr && action->motion != nullptr ? static_cast<float>(action->motion->frameCount)
                                                          : 0.0f;
}

// Covers the airborne ball from a jump, a roll off an edge and the curls out of a fall or glide.
// The tests run in a fixed order: landing, glide, air cancel, then either the longer jump or the
// wall.
void JumpActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    if (Grounded(w)) {
        Land(w, m, p, 21, 1, false);
        // Land does not touch the roll bits, so they are cleared here; otherwise he would stand or
        // run as an attacking ball.
        Clear(w, kRollBits);
        return;
    }
    const uint16_t req = p->anim.reqAnim;
    // The two curls open the glide differently. The ball (14) needs a new jump input. The curl
    // (34) needs the button still held near its end: with a motion of 20 frames, the frame must be
    // above 18.
    const bool fromBall = req == 14 && CheckPlayerJumpInput(w) != 0;
    const bool fromCurl = req == 34 && JumpHeld(w) && p->anim.frame > AnimFrameCount(p, 34) - 2.0f;
    if (fromBall || fromCurl) {
        StartGlide(w, m, p);
        return;
    }
    if (BrudoCheckAirCancel(w, m, p)) return;
    // While the hold lasts, lift is added and the wall is not looked at. The factor is 0.8 here
    // and 0.4 with an object in hand: a jumpHoldAccel of 0.1 adds 0.08 or 0.04 a step.
    if (CheckPlayerJumpHold(w, p)) {
        p->localSpeed.y += p->params.jumpHoldAccel * 0.8f;
    } else if (m->speed.y <= 0.0f && BrudoAirWallCheck(w, m, p) == 2) {
        // A result of 2 means the wall can be climbed. The roll bits are dropped before the climb
        // begins, so that he doesn't climb as a ball.
        Clear(w, kRollBits);
        BrudoStartClimb(w, m, p);
    }
}

// Also serves the leap out of a dug hole (action 21). A jump press in the air curls him up, and
// from that curl he can go on to a glide.
void FallActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    if (Grounded(w)) {
        Land(w, m, p, 21, 1, false);
        StopSE(780);
    }
    if (JumpPressed(w)) {
        AirCurl(w, p);
        StopSE(780);
    }
}

void GlideActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    // Leaving his allowed area turns the glide around instead of ending it. This is tested before
    // landing and before the jump button, so letting go at the border does not drop him in that
    // step.
    if (IsOutsideBrudoArea(w)) {
        // GlideTurnActions restores the camera under the same level test; the two conditions must
        // stay equal or the camera mode would be set without being restored.
        if (LevelActCode() < kFirstBossCode) CameraSetMode(kCameraGlideTurn, 0);
        // Half a turn in units of 65536 to the circle, wrapped to 16 bits: 0x9000 becomes 0x1000.
        m->words[kMotionWordWantedHeading].i = (w->angle.y + 0x8000) & 0xFFFF;
        BrudoCounterA(w) = kGlideTurnFrames;
        // Only the mode changes, so the glide animation runs on through the turn.
        w->mode = kBrudoActGlideTurn;
        return;
    }
    if (Grounded(w)) {
        Clear(w, kRollBits);
        // Landing from a glide uses animation 53 for both the skid and the stop, and the skid also
        // restores the angles, which a landing from a jump leaves out.
        Land(w, m, p, 53, 53, true);
        StopSE(780);
        return;
    }
    // The glide lasts as long as the button is held. Letting go curls him with animation 34, and
    // holding the button again until near its end resumes the glide.
    if (!JumpHeld(w)) {
        AirCurl(w, p);
        StopSE(780);
        return;
    }
    BrudoScratch& s = BrudoScratchOf(p);
    const int32_t code = LevelActCode();
    if (code >= kFirstHubCode && code <= kLastHubCode) {
        // Hub levels limit how long he can keep scraping along walls. The count drains by 1 a step
        // here, so it climbs past 59 only when bumps add more than that; at 60 the glide breaks
        // into a fall.
        if (s.glideBumps > kHubGlideBumpLimit) {
            Clear(w, kBrudoFlagAttacking);
            Act(w, p, kBrudoActFall, 19);
            return;
        }
        if (s.glideBumps > 0) --s.glideBumps;
    }
    // The same counter serves as the countdown of the glide turn. The turn hands it back at 0 or
    // below, and from there it counts up again.
    int16_t& a = BrudoCounterA(w);
    ++a;
    // True on each 64th count, which repeats the glide sound while he stays in the air.
    if ((a & 0x3F) == 0) Sound(w, 780);
}

// Waits until he has been inside the area for 30 steps in a row, since each step outside sets the
// count back to 30. Neither requests nor the jump button are looked at meanwhile.
void GlideTurnActions(TaskWork* w, MotionWork*, PlayerWork* p) {
    int16_t& a = BrudoCounterA(w);
    if (IsOutsideBrudoArea(w)) {
        a = kGlideTurnFrames;
        return;
    }
    if (--a > 0) return;
    if (LevelActCode() < kFirstBossCode) CameraRestore();
    w->mode = kBrudoActGlide;
    BrudoScratchOf(p).glideBumps = 0;
}

void WallPushActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // The ways out in this method all stop sound 15, so a new exit has to stop it as well.
    if (Any(w, m, p, {Request, BrudoCheckJump, BrudoCheckFall, BrudoCheckStop})) {
        StopSE(15);
        return;
    }
    if (!PushContact(w)) {
        TorvoReleaseHeld(w, m, p);
        Act(w, p, kBrudoActRun, 9);
        StopSE(15);
        return;
    }
    // The stick's direction against the contact decides: class 4 goes on pushing, class 3 goes on
    // only with an object held, and the rest turn into a pull when holding or a run when not.
    switch (GetStickHitDirClass(w)) {
    case 3:
        if (!Holding(w)) {
            Act(w, p, kBrudoActRun, 9);
            StopSE(15);
        }
        break;
    case 4:
        break;
    default:
        if (Holding(w))
            Act(w, p, kBrudoActPull, 85);
        else
            Act(w, p, kBrudoActRun, 9);
        StopSE(15);
        break;
    }
}

void HurtActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    // The hit is taken in the same step, just before this runs, and the countdown is then still at
    // its full value. Without this return he would still be grounded and land before the launch
    // had lifted him. On the next step Damage has counted down by one and the landing test opens.
    if (w->userWord == kBrudoHitInvulnerableFrames) return;
    if (Grounded(w)) {
        if (BrudoCheckStop(w, m, p)) {
            RestoreAngles(w, m);
            // Set after BrudoCheckStop, whose stand would otherwise show an idle animation in
            // place of 26.
            p->anim.reqAnim = 26;
        } else {
            RestoreAngles(w, m);
            ToRun(w, m, p, kBrudoActRun);
        }
    } else if (JumpPressed(w)) {
        AirCurl(w, p);
    }
}

// He is moving backward; once the forward speed is no longer negative he goes back to running.
void SlideBackActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Request, BrudoCheckFall, BrudoCheckJump, BrudoCheckStop})) return;
    if (p->localSpeed.x >= 0.0f) ToRun(w, m, p, kBrudoActRun);
}

void BumpActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // Two animations are waited out: during 31 nothing is checked, during 32 he can already fall,
    // and after that he stands. Requests are not asked about in this action.
    if (p->anim.reqAnim == 31) return;
    if (BrudoCheckFall(w, m, p)) return;
    if (p->anim.reqAnim != 32) BrudoToStand(w, m, p);
}

void DigAfterActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Request, BrudoCheckFall})) return;
    // Recovering from a dig can break off into a jump, grab, punch or run. A refused dig goes no
    // further than the request and fall checks.
    if (w->mode != kBrudoActDigRecover) return;
    if (Any(w, m, p, {BrudoCheckJump, BrudoCheckGrab, BrudoCheckPunch})) return;
    if (Stick(w) || p->localSpeed.x != 0.0f) Act(w, p, kBrudoActRun, 9);
}

void PutDownActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {RequestEither, BrudoReleaseHeldObject})) return;
    const uint16_t req = p->anim.reqAnim;
    // Waits as long as one of the put-down or throw animations is requested; nothing here moves it
    // on.
    if (req != 96 && req != 97 && req != 100) BrudoToStand(w, m, p);
}

void StandHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {RequestHolding, BrudoCheckFall})) return;
    // The object may have vanished since the last step. ValidHold has then cleared the flag and
    // the pointer, and he goes on with empty hands.
    if (!ValidHold(w, p)) {
        Act(w, p, kBrudoActStand, 2);
        p->charTimer = 0;
        return;
    }
    // Tested before BrudoCheckHoldAction, so that with a heavy object the held button and stick
    // move it instead of being taken as a put-down or throw.
    if (ActionHeld(w) && Stick(w) && HeldKind(p) == kHeavyKind) {
        Act(w, p, kBrudoActLiftHeavy, 87);
        return;
    }
    if (Any(w, m, p, {BrudoCheckHoldAction, BrudoCheckJump})) return;
    if (Stick(w)) Act(w, p, kBrudoActRunHolding, 75);
}

void RunHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RequestHolding(w, m, p)) return;
    if (!ValidHold(w, p)) {
        Act(w, p, kBrudoActRun, 9);
        return;
    }
    if (Any(w, m, p, {BrudoCheckFall, BrudoCheckJump, BrudoCheckHoldAction, BrudoCheckStop})) {
        Clear(w, kTaskWorkAttached);
        return;
    }
    if (Reverse(w) && p->params.walkSpeed <= p->localSpeed.x) {
        Act(w, p, kBrudoActSkidHolding, 72);
        Sound(w, 18);
        Clear(w, kTaskWorkAttached);
    }
}

void SkidHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {RequestHolding, BrudoCheckFall, BrudoCheckJump})) return;
    // The skid runs on while he still slides forward or the stick no longer points back; when
    // animation 72 is over he stands. Once the slide has stopped with the stick still reversed, he
    // turns and runs.
    if (p->localSpeed.x > 0.0f || !Reverse(w)) {
        if (p->anim.reqAnim != 72) Act(w, p, kBrudoActStandHolding, 74);
        return;
    }
    // BrudoRunAnim leaves 73 alone, so the turn animation is not replaced by a running one.
    Act(w, p, kBrudoActRunHolding, 73);
    PlayerRunControl(w, m, p);
    // The facing snaps to the wanted heading instead of turning gradually, using the value as it
    // is after PlayerRunControl.
    w->angle.y = m->words[kMotionWordWantedHeading].i;
}

void FallHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RequestHolding(w, m, p)) return;
    if (!ValidHold(w, p)) {
        Act(w, p, kBrudoActFall, 19);
        return;
    }
    if (Grounded(w)) {
        LandHolding(w, m, p);
        return;
    }
    if (BrudoCheckHoldAction(w, m, p)) Clear(w, kTaskWorkAttached);
}

void JumpHoldingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RequestHolding(w, m, p)) return;
    if (!ValidHold(w, p)) {
        // Losing the object in mid-jump carries on as an ordinary ball jump, handled by
        // JumpActions from the next step.
        Act(w, p, kBrudoActJump, 14);
        return;
    }
    if (Grounded(w)) {
        LandHolding(w, m, p);
        Clear(w, kRollBits);
        return;
    }
    if (CheckPlayerJumpHold(w, p)) p->localSpeed.y += p->params.jumpHoldAccel * 0.4f;
    // From the top of the arc on he is falling, unless the hold action check has already picked
    // another action.
    if (BrudoCheckHoldAction(w, m, p) == 0 && m->speed.y <= 0.0f) Act(w, p, kBrudoActFallHolding, 93);
}

void PullActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Request, BrudoCheckJump, BrudoCheckFall})) return;
    if (!ActionHeld(w)) {
        BrudoToStand(w, m, p);
        TorvoReleaseHeld(w, m, p);
    }
    // Losing the contact ends the pull: the object is let go before he runs on.
    if (!PushContact(w)) {
        TorvoReleaseHeld(w, m, p);
        Act(w, p, kBrudoActRun, 9);
        return;
    }
    switch (GetStickHitDirClass(w)) {
    case 0:
        if (Holding(w)) Act(w, p, kBrudoActGrip, 91);
        break;
    case 4:
        Act(w, p, kBrudoActWallPush, 23);
        break;
    default:
        if (Holding(w))
            Act(w, p, kBrudoActPull, 85);
        else
            Act(w, p, kBrudoActRun, 9);
        break;
    }
}

void ThrowInFlightActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RequestEither(w, m, p)) return;
    // Saved before BrudoCheckStop and RestoreAngles, so the landing animation depends on the speed
    // of the impact.
    const float vy = m->speed.y;
    if (!Grounded(w)) {
        const uint16_t req = p->anim.reqAnim;
        // Throw animations 98 and 99 play out in the air. After them he falls, unless
        // BrudoReleaseHeldObject reports that it dealt with the step.
        if (BrudoReleaseHeldObject(w, m, p) == 0 && req != 98 && req != 99) Act(w, p, kBrudoActFall, 19);
        return;
    }
    if (Reverse(w) && p->localSpeed.x > 0.0f) {
        Act(w, p, kBrudoActSkidHolding, 72);
        return;
    }
    if (BrudoCheckStop(w, m, p)) {
        RestoreAngles(w, m);
        // The throw may or may not have let go by the time he lands, so the flag decides between
        // the holding and the empty-handed animations. An empty-handed soft landing keeps the idle
        // choice.
        if (Holding(w))
            p->anim.reqAnim = vy <= kLandHardSpeed ? 95 : 74;
        else if (vy <= kLandHardSpeed)
            p->anim.reqAnim = 20;
        else
            BrudoIdleAnim(w, m, p);
        return;
    }
    RestoreAngles(w, m);
    ToRun(w, m, p, Holding(w) ? kBrudoActRunHolding : kBrudoActRun);
}

void HeavyPushActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {RequestHolding, BrudoCheckFall, BrudoCheckJump})) return;
    if (IsPlayerTouchingHeavyObject(w) == 0) {
        BrudoToStand(w, m, p);
        TorvoReleaseHeld(w, m, p);
    } else if (!Stick(w)) {
        // Letting go of the stick does not let go of the object: he grips it and can push again.
        Act(w, p, kBrudoActGrip, 91);
    }
}

void LiftHeavyActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {RequestHolding, BrudoCheckFall, BrudoCheckJump})) return;
    const Task* held = p->heldObject;
    // The held task can disappear or change, so both pointers and the kind are checked again on
    // each step before he carries on.
    if (held == nullptr || held->work == nullptr || held->work->id != kHeavyKind) {
        BrudoToStand(w, m, p);
        TorvoReleaseHeld(w, m, p);
    } else if (!Stick(w)) {
        Act(w, p, kBrudoActStandHolding, 89);
    }
}

void JumpPanelActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    // Nothing else happens while he flies between panels. On contact his speed is cleared first,
    // then he clings to a panel if he hit one or stands if he did not.
    if (!Grounded(w)) return;
    ResetPlayerVelocity(m, p);
    if (CheckJumpPanelHit(w) != 0)
        Act(w, p, kBrudoActJumpPanelWait, 106);
    else
        Act(w, p, kBrudoActStand, 2);
}

void JumpPanelWaitActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Request(w, m, p)) return;
    if (CheckJumpPanelHit(w) == 0) {
        Act(w, p, kBrudoActStand, 2);
    } else if (CheckPlayerJumpInput(w) == 2) {
        ActivateNextJumpPanel(w);
        Act(w, p, kBrudoActJumpPanel, 105);
    }
}

void ShakenActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    const uint8_t n = static_cast<uint8_t>(PlayerNumberOf(w));
    // Any request that answers nonzero frees the mouth and plays sound 16, as the normal end does.
    if (Request(w, m, p)) {
        ClearPlayerMouth(n);
        Sound(w, 16);
        return;
    }
    int16_t& count = BrudoScratchOf(p).shaken;
    // Each step takes 1 off, or 20 with a shake button pressed. From 300 that is 300 steps without
    // input or 15 with a press in each. The count may pass below 0, so the end is tested with <=
    // 0.
    count = static_cast<int16_t>(count - ((Pad(w).pressed & kShakeButtons) ? 20 : 1));
    if (count > 0) return;
    // Shaking free throws him into a normal ball jump, so the speed, charge, roll bits and hold
    // count are set up as BrudoCheckJump does for a jump from the ground.
    Act(w, p, kBrudoActJump, 14);
    p->localSpeed.y = p->params.jumpSpeed;
    p->chargeSpeed = kBallSpeed;
    Clear(w, kTaskWorkOnObject);
    Set(w, kRollBits);
    p->jumpHoldCount = 0;
    Sound(w, 17);
    Sound(w, 16);
    ClearPlayerMouth(n);
}

void ScriptedMoveActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // The path queue belongs to the scripted move; he stands once it is gone, or at once if he has
    // no extension.
    if (w->extension != nullptr && w->extension->pathQueue != nullptr) return;
    RestoreAngles(w, m);
    BrudoToStand(w, m, p);
}

void RideWaitActions(TaskWork* w, PlayerWork* p) {
    // Only the ride request ends this wait in the action step: other requests are ignored, and
    // BrudoCheckDamage refuses hits in this mode.
    if (!(w->flags & kTaskWorkRequestPending) || w->subMode != PREQ_RIDE) return;
    Act(w, p, kBrudoActSpring, 17);
    Clear(w, kClearC);
}

void GardenActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    switch (w->mode) {
    case kBrudoActGardenGrab:
        Any(w, m, p, {Request, BrudoCheckFall, BrudoCheckJump, BrudoGardenGrabStep});
        break;
    case kBrudoActGardenHold:
        if (Any(w, m, p, {Request, BrudoCheckFall, BrudoCheckJump})) return;
        // Moving the stick lets go, just as the end of the grab input does.
        if (CheckGardenGrabInput(w, m, p) == 0 || Stick(w)) w->mode = kBrudoActGardenRelease;
        break;
    case kBrudoActGardenRelease:
        if (Any(w, m, p, {Request, BrudoCheckFall, BrudoCheckJump})) return;
        if (p->anim.reqAnim != 113) BrudoToStand(w, m, p);
        break;
    // This is action 56, the garden call, the one mode left of the four that reach this method.
    default:
        if (Any(w, m, p, {Request, BrudoCheckFall})) return;
        if (p->anim.reqAnim != 114) BrudoToStand(w, m, p);
        break;
    }
}

} // namespace

// Common checks -------------------------------------------------------------------------------------------

int32_t BrudoCheckFall(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (Grounded(work)) return 0;
    // A ball stays a ball in the air: only the mode changes, so animation and roll bits survive.
    // This comes before the holding test.
    if (work->flags & kTaskWorkRolled) {
        work->mode = kBrudoActJump;
        return 1;
    }
    if (Holding(work)) {
        // Bit 0x200 marks a load he can keep through a fall or a jump; without it the object is
        // let go first.
        if (GetPlayerLoadWeight(work) & 0x200) {
            Act(work, player, kBrudoActFallHolding, 94);
            return 1;
        }
        TorvoReleaseHeld(work, motion, player);
    }
    Act(work, player, kBrudoActFall, 19);
    return 1;
}

int32_t BrudoCheckJump(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const int32_t j = CheckPlayerJumpInput(work);
    if (j == 0) return 0;
    // The jump panel case goes first and lets go of whatever he holds, whatever its weight.
    if (j == 2) {
        TorvoReleaseHeld(work, motion, player);
        ActivateNextJumpPanel(work);
        Act(work, player, kBrudoActJumpPanel, 105);
        Clear(work, kTaskWorkOnObject);
    } else if (Holding(work) && (GetPlayerLoadWeight(work) & 0x200)) {
        work->mode = kBrudoActJumpHolding;
        player->localSpeed.y = player->params.jumpSpeed;
        player->anim.reqAnim = 92;
        Clear(work, kTaskWorkOnObject);
    } else {
        if (Holding(work)) TorvoReleaseHeld(work, motion, player);
        work->mode = kBrudoActJump;
        // A jump from a moving platform takes its motion along.
        Task* ground = player->groundEntry;
        if (ground != nullptr && ground->motionWork != nullptr) {
            const VECTOR& v = ground->motionWork->speed;
            SetPlayerPush(PlayerNumberOf(work), v.x, v.y, v.z);
        }
        // A full charge keeps the press for the punch: no lift this frame.
        if (BrudoScratchOf(player).charge == kBrudoChargeFull) return 0;
        player->localSpeed.y = player->params.jumpSpeed;
        player->anim.reqAnim = 14;
        player->chargeSpeed = kBallSpeed;
        Clear(work, kTaskWorkOnObject);
        Set(work, kRollBits);
    }
    // Shared by all three jumps. The hold count has to restart or the longer jump would begin with
    // the last jump's count.
    player->jumpHoldCount = 0;
    Sound(work, 17);
    return 1;
}

int32_t BrudoCheckStop(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // The speed must be exactly 0, so he stops only after the movement code has brought him to
    // rest. A load with one of the 0xC00 bits leads to a grip instead of standing with the object.
    if (Stick(work) || player->localSpeed.x != 0.0f) return 0;
    if (!Holding(work))
        BrudoToStand(work, motion, player);
    else if (GetPlayerLoadWeight(work) & 0xC00)
        Act(work, player, kBrudoActGrip, 91);
    else
        Act(work, player, kBrudoActStandHolding, 74);
    return 1;
}

int32_t BrudoCheckRoll(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!AttackPressed(work)) return 0;
    Act(work, player, kBrudoActRoll, 15);
    Set(work, kRollBits);
    // The roll takes its charge from the speed he has now, unlike the standing jump, which uses
    // the fixed 2.0.
    player->chargeSpeed = player->localSpeed.x;
    return 1;
}

int32_t BrudoCheckRollEnd(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const float forward = player->localSpeed.x;
    // He rolls on at jogging speed or faster. Slower than that he gets up running, and with no
    // forward speed left he stands. The roll bits are left to the caller.
    if (forward >= player->params.jogSpeed) return 0;
    if (forward <= 0.0f)
        BrudoToStand(work, motion, player);
    else
        Act(work, player, kBrudoActRun, 9);
    return 1;
}

int32_t BrudoCheckAirCancel(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!AttackPressed(work)) return 0;
    Act(work, player, kBrudoActFall, 19);
    // Clearing all three axes stops the jump dead, so he drops straight down from where he is.
    player->localSpeed = {0.0f, 0.0f, 0.0f};
    player->chargeSpeed = 0.0f;
    Clear(work, kRollBits);
    return 1;
}

int32_t BrudoCheckDamage(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (player == nullptr || work->mode == kBrudoActRideWait) return 0;
    // A hit from an object and a damaging surface both count; the hit flag is used up below, while
    // the surface flag is left alone.
    if (!(work->flags & kBrudoFlagHit) && !(player->surfaceFlags & SurfaceDamage)) return 0;
    Act(work, player, kBrudoActHurt, 25);
    Clear(work, kBrudoFlagHit);
    // Thrown up with his full jump speed and backward at jogging speed. HurtActions waits one step
    // for this to lift him before it tests for ground.
    player->localSpeed.y = player->params.jumpSpeed;
    player->localSpeed.x = -player->params.jogSpeed;
    // Starts the countdown that Damage reads, and marks the step of the hit for HurtActions by
    // holding the full value.
    work->userWord = kBrudoHitInvulnerableFrames;
    const int32_t n = PlayerNumberOf(work);
    StartVibrationEx(n, 7, 59, 6);
    SetPlayerMouth(static_cast<uint8_t>(n), 8);
    return 1;
}

void BrudoToStand(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    work->mode = kBrudoActStand;
    // The timer must be reset before BrudoIdleAnim, which tests and then raises it.
    player->charTimer = 0;
    BrudoIdleAnim(work, motion, player);
}

void BrudoIdleAnim(TaskWork* work, MotionWork*, PlayerWork* player) {
    AnimCtrl& anim = player->anim;
    if (anim.reqAnim == 33) return;
    // With unit vectors this is the cosine of the ground's tilt: 1 on level ground, smaller as it
    // steepens.
    const float s = -hxVectorDot(&GravityVector, &player->groundNormal);
    // 0x11C7 is about 25 degrees at 65536 to the circle. Flatter ground gets the normal idle
    // animations; between there and 0x2000, 45 degrees, he braces against the slope. On steeper
    // ground, or on a follow surface past 25 degrees, the request stays as it was.
    if (s > hxCos(0x11C7)) {
        // These animations already count as idle and are left to run. Anything else is reset to 0
        // first, so the voice and animation 4 can come only on a later call.
        if (anim.reqAnim <= 6 || anim.reqAnim == 39) {
            if (player->charTimer > kIdleVoiceFrames) {
                player->charTimer = 0;
                anim.reqAnim = 4;
                PlayCharLevelVoice(work);
            }
        } else {
            anim.reqAnim = 0;
        }
    } else if (!(player->surfaceFlags & SurfaceFollow) && s > hxCos(0x2000)) {
        const int32_t a = GroundSlopeFacing(work, player, kSlopeZeroIsForward);
        // Picks the half circle from 0x4000 to 0xC000 inclusive for animation 7, the other half
        // for 8.
        anim.reqAnim = a > 0x3FFF && a <= 0xC000 ? 7 : 8;
    }
    ++player->charTimer;
}

void BrudoRunAnim(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    AnimCtrl& anim = player->anim;
    // These play to their end: replacing them here would cut them off after one step.
    if (anim.reqAnim == 33 || anim.reqAnim == 22 || anim.reqAnim == 73) return;
    const PhysicsParams& p = player->params;
    const float forward = player->localSpeed.x;
    const float excess = motion->words[kMotionWordExcess].f;
    // The surplus counts five times for the animation and twenty times for the charge. At forward
    // 2.0 with a surplus of 0.1 he is animated for 2.5 and charged with 4.0.
    const float v = forward + 5.0f * excess;
    if (Holding(work))
        anim.reqAnim = v > p.jogSpeed ? 71 : 75;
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
    player->chargeSpeed = forward + 20.0f * excess;
}

// One step of the machine, for one mode. The garden prompt is worked out from the action as it
// stood before damage is applied.
void BrudoActionStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (IsGardenLevel())
        SetPlayerActionPrompt(PlayerNumberOf(work), GetBrudoGardenPrompt(work, motion, player));
    // Must come before the switch: a hit changes the mode, and the hurt action then runs in this
    // same step.
    Damage(work, motion, player);
    switch (work->mode) {
    case kBrudoActStand:
        StandActions(work, motion, player);
        break;
    case kBrudoActRun:
        RunActions(work, motion, player);
        break;
    case kBrudoActPathRun:
        PathRunActions(work, motion, player);
        break;
    case kBrudoActRoll:
        RollActions(work, motion, player);
        break;
    case kBrudoActPathRoll:
        PathRollActions(work, motion, player);
        break;
    case kBrudoActJump:
        JumpActions(work, motion, player);
        break;
    case kBrudoActSpring:
    case kBrudoActBoost:
        // Springs and boosts ignore requests and input while rising and turn into a fall at the
        // top.
        if (motion->speed.y <= 0.0f) Act(work, player, kBrudoActFall, 18);
        break;
    case kBrudoActFall:
    case kBrudoActLeaveHole:
        FallActions(work, motion, player);
        break;
    case kBrudoActSkid:
        if (Any(work, motion, player, {Request, BrudoCheckFall, BrudoCheckJump})) return;
        if (player->anim.reqAnim != 21) BrudoToStand(work, motion, player);
        break;
    case kBrudoActGlide:
        GlideActions(work, motion, player);
        break;
    case kBrudoActGlideTurn:
        GlideTurnActions(work, motion, player);
        break;
    case kBrudoActWallPush:
        WallPushActions(work, motion, player);
        break;
    case kBrudoActHurt:
        HurtActions(work, motion, player);
        break;
    case kBrudoActSlideBack:
        SlideBackActions(work, motion, player);
        break;
    case kBrudoActEventPose:
        // A pose has no end of its own; in this switch only a new request leads out of it.
        RequestEither(work, motion, player);
        break;
    case kBrudoActBump:
        BumpActions(work, motion, player);
        break;
    case kBrudoActChargedDash:
        BrudoChargedDashActions(work, motion, player);
        break;
    case kBrudoActDigIn:
    case kBrudoActDigOut:
        BrudoDigActions(work, motion, player);
        break;
    case kBrudoActPunch:
        BrudoPunchActions(work, motion, player);
        break;
    case kBrudoActWallClimb:
        BrudoWallClimbActions(work, motion, player);
        break;
    case kBrudoActPathHang:
    case kBrudoActPathHangMove:
    case kBrudoActPathClimb:
    case kBrudoActPathClimbMove:
        BrudoPathHoldActions(work, motion, player);
        break;
    case kBrudoActDigRefused:
    case kBrudoActDigRecover:
        DigAfterActions(work, motion, player);
        break;
    case kBrudoActClimbOver:
        // Waits until the climbing animation has given way to 0, then only the mode is left to
        // change.
        if (player->anim.reqAnim == 0) work->mode = kBrudoActStand;
        break;
    case kBrudoActLift:
        Any(work, motion, player, {RequestEither, BrudoCheckFall, BrudoLiftStep});
        break;
    case kBrudoActPutDown:
    case kBrudoActThrow:
        PutDownActions(work, motion, player);
        break;
    case kBrudoActStandHolding:
        StandHoldingActions(work, motion, player);
        break;
    case kBrudoActGrip:
        // The jump is tried only when the grip step has not already chosen an action.
        if (BrudoGripStep(work, motion, player) == 0) BrudoCheckJump(work, motion, player);
        break;
    case kBrudoActRunHolding:
        RunHoldingActions(work, motion, player);
        break;
    case kBrudoActSkidHolding:
        SkidHoldingActions(work, motion, player);
        break;
    case kBrudoActFallHolding:
        FallHoldingActions(work, motion, player);
        break;
    case kBrudoActJumpHolding:
        JumpHoldingActions(work, motion, player);
        break;
    case kBrudoActSpringHolding:
    case kBrudoActBoostHolding:
        if (motion->speed.y <= 0.0f) Act(work, player, kBrudoActFallHolding, 93);
        break;
    case kBrudoActPull:
        PullActions(work, motion, player);
        break;
    case kBrudoActThrowInFlight:
        ThrowInFlightActions(work, motion, player);
        break;
    case kBrudoActHeavyPush:
        HeavyPushActions(work, motion, player);
        break;
    case kBrudoActLiftHeavy:
        LiftHeavyActions(work, motion, player);
        break;
    case kBrudoActJumpPanel:
        JumpPanelActions(work, motion, player);
        break;
    case kBrudoActJumpPanelWait:
        JumpPanelWaitActions(work, motion, player);
        break;
    case kBrudoActShaken:
        ShakenActions(work, motion, player);
        break;
    case kBrudoActScriptedMove:
        ScriptedMoveActions(work, motion, player);
        break;
    case kBrudoActRideWait:
        RideWaitActions(work, player);
        break;
    case kBrudoActGardenGrab:
    case kBrudoActGardenHold:
    case kBrudoActGardenRelease:
    case kBrudoActGardenAction:
        GardenActions(work, motion, player);
        break;
    default:
        // 50 (drowned) has no way out; 51 does not run the machine.
        break;
    }
}

// Requests ------------------------------------------------------------------------------------------------

namespace {

// Still: level and not moving.
void Still(TaskWork* w, MotionWork* m, PlayerWork* p) {
    w->angle.x = 0;
    w->angle.z = 0;
    ResetPlayerVelocity(m, p);
}

// Codes 16 to 18 hold him still alike with or without a held object: an event pose (16, 17) or the ride
// wait (18), `clear` leaving the flags.
int32_t StillRow(TaskWork* w, MotionWork* m, PlayerWork* p, uint8_t code, uint16_t clear) {
    if (code == 18)
        Act(w, p, kBrudoActRideWait, 36);
    else
        Act(w, p, kBrudoActEventPose, code == 16 ? 84 : 19);
    Still(w, m, p);
    Clear(w, clear);
    return 1;
}

// Clears the attacking bit only along with the rolled one, so an attack without a curl, as in a
// glide, keeps it.
void Unroll(TaskWork* w) {
    if (w->flags & kTaskWorkRolled) Clear(w, kRollBits);
}

void Shake(TaskWork* w, MotionWork* m, PlayerWork* p) {
    Act(w, p, kBrudoActShaken, 37);
    // ShakenActions counts this down and frees him when it runs out.
    BrudoScratchOf(p).shaken = kShakenFrames;
    CreatePlayerAnimEffect(static_cast<uint8_t>(PlayerNumberOf(w)));
    ResetPlayerVelocity(m, p);
    Unroll(w);
    Clear(w, kTaskWorkAttached);
}

// The codes both handlers answer alike.
int32_t AnswerShared(TaskWork* w, MotionWork* m, PlayerWork* p, uint8_t code) {
    switch (code) {
    case PREQ_TOW:
        Act(w, p, kBrudoActPathRun, 11);
        p->pathDistance = 0.0f;
        Unroll(w);
        // Set after Unroll so that he starts the path run attached and uncurled.
        Set(w, kTaskWorkAttached);
        return 1;
    case PREQ_HURT_STOP:
        Act(w, p, kBrudoActEventPose, 14);
        Still(w, m, p);
        // This pose is a ball held in place, so the roll bits go on here where the other poses
        // clear them.
        Set(w, kRollBits);
        p->chargeSpeed = kBallSpeed;
        Sound(w, 767);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 15:
        Act(w, p, kBrudoActEventPose, 23);
        Still(w, m, p);
        Unroll(w);
        Clear(w, kTaskWorkAttached);
        return 1;
    case PREQ_WIN_POSE:
        Act(w, p, kBrudoActEventPose, 39);
        StopSE(780);
        Still(w, m, p);
        Clear(w, kClearC);
        ClearPlayerLookAt(0);
        return 1;
    case 20:
        Act(w, p, kBrudoActEventPose, 107);
        Still(w, m, p);
        Clear(w, kClearC);
        return 1;
    case PREQ_PATH_HELD:
        Act(w, p, kBrudoActPathHang, 101);
        // Starts the hanging animation partway in, and must follow Act so the frame belongs to
        // animation 101.
        p->anim.frame = 16.0f;
        Still(w, m, p);
        Clear(w, kRollBits);
        Set(w, kTaskWorkAttached);
        return 1;
    case PREQ_KNOCK_BACK:
        // Animation 31 is the one BumpActions waits for first.
        Act(w, p, kBrudoActBump, 31);
        if (PlayerNumberOf(w) == 0) PlaySE(1255, w, 1, 0);
        CreatePlayerHitSparks(w);
        Clear(w, kClearC);
        return 1;
    case PREQ_CARRY: {
        Act(w, p, kBrudoActStandHolding, 74);
        // The object comes in through user1. Its own pending flag is set to tell it of the hold,
        // after both pointers are checked; a null object still leaves him in the holding action.
        Task* object = static_cast<Task*>(w->user1.p);
        p->heldObject = object;
        if (object != nullptr && object->work != nullptr) object->work->flags |= kTaskWorkRequestPending;
        Set(w, kBrudoFlagHolding);
        Clear(w, kBrudoFlagHeldTaken | kClearC);
        return 1;
    }
    case PREQ_DROWN:
        Act(w, p, kBrudoActDrowned, 38);
        Clear(w, kClearC);
        return 1;
    case 48:
        StartGlide(w, m, p);
        return 1;
    case PREQ_DIE:
        Act(w, p, kBrudoActDead, 27);
        Clear(w, kClearC);
        return 1;
    default:
        return -1;
    }
}

// Codes that let go first while holding.
bool LetsGo(uint8_t code) {
    switch (code) {
    case PREQ_TOW:
    case PREQ_HURT_STOP:
    case 15:
    case PREQ_WIN_POSE:
    case 20:
    case PREQ_PATH_HELD:
    case PREQ_KNOCK_BACK:
    case PREQ_DROWN:
    case PREQ_DIE:
        return true;
    default:
        return false;
    }
}

} // namespace

int32_t BrudoCheckRequest(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Automatic control goes first: 0 is returned before the pending request is looked at, and the
    // caller goes on with its own checks.
    if (TakeAutoControl(work)) return 0;
    // A queued scripted move starts without any pending request and wins over one.
    if (StartQueuedScriptedMove(work, kBrudoActScriptedMove, kClearC)) return 1;
    if (!(work->flags & kTaskWorkRequestPending)) return 0;
    const uint8_t code = work->subMode;
    const int32_t shared = AnswerShared(work, motion, player, code);
    if (shared >= 0) return shared;
    switch (code) {
    case PREQ_BOUNCE:
    case PREQ_TRAMPOLINE3:
        Act(work, player, kBrudoActSpring, 17);
        Clear(work, kClearC);
        return 1;
    case PREQ_SPRING_UP:
        Act(work, player, kBrudoActBoost, 17);
        Unroll(work);
        Clear(work, kTaskWorkAttached);
        return 1;
    case PREQ_TRAMPOLINE:
    case PREQ_TRAMPOLINE2:
        Act(work, player, kBrudoActSpring, code == PREQ_TRAMPOLINE ? 76 : 78);
        Clear(work, kClearC);
        return 1;
    case PREQ_STAND_POSE2:
    case PREQ_STAND_POSE3:
    case PREQ_STOP:
        Act(work, player, kBrudoActEventPose,
            code == PREQ_STAND_POSE2   ? 81
            : code == PREQ_STAND_POSE3 ? 82
                                       : 0);
        Still(work, motion, player);
        Unroll(work);
        Clear(work, kTaskWorkAttached);
        return 1;
    case PREQ_WIND_PUSH:
        Act(work, player, kBrudoActFall, 30);
        Unroll(work);
        Clear(work, kTaskWorkAttached);
        return 1;
    case 16:
    case 17:
    case 18:
        return StillRow(work, motion, player, code, kClearC);
    case 21:
    case 22:
        Act(work, player, kBrudoActEventPose, code == 21 ? 109 : 110);
        Still(work, motion, player);
        Clear(work, kClearC);
        return 1;
    case PREQ_RELEASE:
        BrudoToStand(work, motion, player);
        Unroll(work);
        Clear(work, kTaskWorkAttached);
        return 1;
    case PREQ_ON_PATH:
        // Attaches him to the path without choosing an action. The return of 0 lets the current
        // action run its checks as usual in the same step.
        if (work->mode == kBrudoActRun || player->localSpeed.x > player->params.jogSpeed) {
            player->pathDistance = 0.0f;
            Unroll(work);
            Set(work, kTaskWorkAttached);
        }
        return 0;
    case PREQ_PUT_ON_PATH:
        // The request is declined on the ground and his current action continues.
        if (Grounded(work)) return 0;
        Act(work, player, kBrudoActPathClimb, 104);
        player->anim.frame = 0.0f;
        ResetPlayerVelocity(motion, player);
        Clear(work, kRollBits);
        Set(work, kTaskWorkAttached);
        return 1;
    case 38:
        // A repeat while he is already shaken is answered but does not start the 300 count again.
        if (work->mode != kBrudoActShaken) Shake(work, motion, player);
        return 1;
    default:
        return 0;
    }
}

int32_t BrudoCheckRequestHolding(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (TakeAutoControl(work)) return 0;
    if (!(work->flags & kTaskWorkRequestPending)) return 0;
    const uint8_t code = work->subMode;
    // The release must come first, while the held object is still known; the shared answers only
    // set the new pose.
    if (LetsGo(code)) TorvoReleaseHeld(work, motion, player);
    const int32_t shared = AnswerShared(work, motion, player, code);
    if (shared >= 0) return shared;
    switch (code) {
    case PREQ_BOUNCE:
    case PREQ_TRAMPOLINE:
    case PREQ_TRAMPOLINE2:
    case PREQ_TRAMPOLINE3:
        // All four bounces look the same with an object in his hands, where the empty-handed
        // handler tells them apart by animation.
        Act(work, player, kBrudoActSpringHolding, 92);
        Clear(work, kTaskWorkAttached);
        return 1;
    case PREQ_SPRING_UP:
        Act(work, player, kBrudoActBoostHolding, 92);
        Clear(work, kTaskWorkAttached);
        return 1;
    case PREQ_STAND_POSE2:
    case PREQ_STAND_POSE3:
    case PREQ_STOP:
        Act(work, player, kBrudoActEventPose, 74);
        Still(work, motion, player);
        Clear(work, kTaskWorkAttached);
        return 1;
    case PREQ_WIND_PUSH:
        Act(work, player, kBrudoActFallHolding, 94);
        Clear(work, kTaskWorkAttached);
        return 1;
    case 16:
    case 17:
    case 18:
        return StillRow(work, motion, player, code, kTaskWorkAttached);
    case PREQ_RELEASE:
        Act(work, player, kBrudoActStandHolding, 74);
        Clear(work, kTaskWorkAttached);
        return 1;
    case PREQ_ON_PATH:
        if (work->mode == kBrudoActRunHolding || player->localSpeed.x > player->params.jogSpeed) {
            player->pathDistance = 0.0f;
            Set(work, kTaskWorkAttached);
        }
        return 0;
    case PREQ_PUT_ON_PATH:
        if (Grounded(work)) return 0;
        Act(work, player, kBrudoActPathClimb, 104);
        player->anim.frame = 0.0f;
        ResetPlayerVelocity(motion, player);
        Clear(work, kRollBits);
        Set(work, kTaskWorkAttached);
        return 1;
    case 38:
        if (work->mode != kBrudoActShaken) {
            // Code 38 is not in LetsGo because a repeat must do nothing; the object is let go only
            // when the shaking really starts.
            TorvoReleaseHeld(work, motion, player);
            Shake(work, motion, player);
        }
        return 1;
    default:
        return 0;
    }
}
