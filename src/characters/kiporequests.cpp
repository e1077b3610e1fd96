// Kipo's answers to the control interface's requests: free-handed, while holding and on the board.
#include "characters/actionkit.h"
#include "characters/autocontrol.h"
#include "characters/kipostate.h"
#include "collision/collision.h"
#include "player/charext.h"
#include "player/headlook.h"
#include "player/mouth.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "player/supporttasks.h"
#include "task.h"

namespace {

// Turns the request code in the player's subMode into a new action with its animation, speeds and
// flags. The free-handed and holding checks let the automatic control go first, then read the code
// only while the pending flag is set; the holding table releases the held object for many codes
// and passes them on to the free-handed table. The board has a short check of its own. The rolled,
// attacking and attached flags outlive a change of action, so most answers settle them explicitly.
// A nonzero result tells the caller that the request has decided this frame.
constexpr uint16_t kClear2500 = kTaskWorkRolled | kKipoFlagAttacking | kTaskWorkAttached;
constexpr uint16_t kRollBits = kTaskWorkRolled | kKipoFlagAttacking;
constexpr int32_t kGrabSound = 34;
constexpr int32_t kHitSound = 1249;
constexpr int32_t kBumpSound = 1239;
constexpr int32_t kBallSound = 767;
constexpr float kBallChargeSpeed = 2.0f;
constexpr float kBoardRaise = 2.0f;
constexpr float kBoardJumpScale = 1.2f;
constexpr int32_t kRaceWon = 1;

using actionkit::Act;
using actionkit::Clear;
using actionkit::Grounded;
using actionkit::Set;

// Angles x and z 0, world and local velocity 0.
void Still(TaskWork* w, MotionWork* m, PlayerWork* p) {
    w->angle.x = 0;
    w->angle.z = 0;
    ResetPlayerVelocity(m, p);
}

// Ends a roll by clearing the rolled, attacking and attached bits. A player who is not rolled
// returns at once and keeps the attached bit, so this is weaker than clearing kClear2500, which
// drops attached in either case.
void DropRoll(TaskWork* w) {
    if (!(w->flags & kTaskWorkRolled)) return;
    Clear(w, kRollBits);
    Clear(w, kTaskWorkAttached);
}

const PhysicsParams& Row() {
    return PhysicsParamsTable[2];
}

// The character's own height, centre height and jump speed (the end of a board run).
void RestoreBoardParams(PlayerWork* p) {
    // Undoes the three changes request 44 makes for the board run, reading the same table row they
    // were derived from.
    p->params.height = Row().height;
    p->params.centreHeight = Row().centreHeight;
    p->params.jumpSpeed = Row().jumpSpeed;
}

// Race result 1 shows animation 54; every other result, a lost race or none at all, shows 56.
void StageClearPose(TaskWork* w, PlayerWork* p) {
    Act(w, p, kKipoActStageClear, RaceGetResult() == kRaceWon ? 54 : 56);
    KipoStateOf(w).state2 |= kKipoState2NoCollision;
    ClearPlayerLookAt(0);
}

// Throws the player back and up: the forward speed becomes minus the jog speed and the upward
// speed a full jump, whatever the speed was before. The attached bit is left alone here.
void Hurt(TaskWork* w, PlayerWork* p) {
    Clear(w, kKipoFlagHit);
    PlayPlayerSE(w, kHitSound, 1);
    Act(w, p, kKipoActHurt, 26);
    SetPlayerMouth(0, 8);
    p->localSpeed.y = p->params.jumpSpeed;
    p->localSpeed.x = -p->params.jogSpeed;
    Clear(w, kRollBits);
}

// Stops the player and levels the x and z angles but touches no flags, so callers settle the roll
// and attached bits themselves.
void Pose(TaskWork* w, MotionWork* m, PlayerWork* p, uint16_t anim) {
    Act(w, p, kKipoActEventPose, anim);
    Still(w, m, p);
}

// The free-handed answers; -1 for a code this handler does not answer.
int32_t Answer(TaskWork* w, MotionWork* m, PlayerWork* p, uint8_t code) {
    switch (code) {
    case 1:
        Act(w, p, kKipoActPathRun, 11);
        p->pathDistance = 0.0f;
        DropRoll(w);
        // Must follow DropRoll, which clears the attached bit of a rolled player; in the reverse
        // order a player who arrives rolling would start the path run unattached.
        Set(w, kTaskWorkAttached);
        return 1;
    case 2:
        Act(w, p, kKipoActPathRoll, 15);
        p->pathDistance = 0.0f;
        Set(w, kRollBits | kTaskWorkAttached);
        return 1;
    case 3:
    case 8:
    case 6:
    case 7:
        // Codes 3 and 8 share animation 17; only 6 and 7 have their own, 64 and 66. All four enter
        // the same spring action.
        Act(w, p, kKipoActSpring, code == 6 ? 64 : code == 7 ? 66 : 17);
        Clear(w, kClear2500);
        return 1;
    case 4:
        Act(w, p, kKipoActBoost, 17);
        DropRoll(w);
        return 1;
    case 5:
        Act(w, p, kKipoActGravityFall, 94);
        DropRoll(w);
        return 1;
    case 9:
    case 10:
    case 12:
        Pose(w, m, p, code == 9 ? 69 : code == 10 ? 70 : 0);
        DropRoll(w);
        return 1;
    case 11:
        Act(w, p, kKipoActFall, 33);
        DropRoll(w);
        return 1;
    case 13:
        Pose(w, m, p, 14);
        // Set after the pose because this event holds the player as a ball: the roll bits go on
        // and only the attached bit comes off.
        Set(w, kRollBits);
        p->chargeSpeed = kBallChargeSpeed;
        PlayPlayerSE(w, kBallSound, 1);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 14:
        Act(w, p, kKipoActEventPose, 11);
        // Only the speeds are reset. Pose would also zero the x and z angles, which this event
        // keeps.
        ResetPlayerVelocity(m, p);
        DropRoll(w);
        return 1;
    case 15:
        Pose(w, m, p, 24);
        DropRoll(w);
        return 1;
    case 16:
    case 17:
    case 20:
    case 21:
    case 22:
    case 40:
        // The last value, 129, belongs to code 40, the one case label not tested in the chain.
        Pose(w, m, p,
             code == 16   ? 72
             : code == 17 ? 19
             : code == 20 ? 97
             : code == 21 ? 99
             : code == 22 ? 100
                          : 129);
        Clear(w, kClear2500);
        return 1;
    case 18:
        Act(w, p, kKipoActCartRide, 89);
        Still(w, m, p);
        Clear(w, kClear2500);
        return 1;
    case 19:
        Still(w, m, p);
        Clear(w, kClear2500);
        StageClearPose(w, p);
        return 1;
    case 24:
        KipoToStand(w, p);
        DropRoll(w);
        return 1;
    case 26:
        // This request mainly refreshes the attached bit: running is enough at any speed, other
        // actions need more than the jog speed.
        if (w->mode == kKipoActRun || p->localSpeed.x > p->params.jogSpeed) Set(w, kTaskWorkAttached);
        // A tail attack faster than the jog speed is turned into a run, and its state bit is
        // cleared with it so that the state does not outlast the action. This is the one path of
        // the request that reports a changed action.
        if (w->mode == kKipoActTailAttack && p->localSpeed.x > p->params.jogSpeed) {
            Act(w, p, kKipoActRun, 11);
            KipoStateOf(w).state &= static_cast<uint8_t>(~kKipoStateTailAttack);
            return 1;
        }
        return 0;
    case 29:
        PlayPlayerSE(w, kGrabSound, 1);
        Act(w, p, kKipoActPathHang, 91);
        p->anim.frame = 0.0f;
        Still(w, m, p);
        Clear(w, kRollBits);
        Set(w, kTaskWorkAttached);
        return 1;
    case 31:
        // A player on the ground refuses the slide before anything has changed, so the current
        // action carries on.
        if (Grounded(w)) return 0;
        PlayPlayerSE(w, kGrabSound, 1);
        Act(w, p, kKipoActPathSlide, 93);
        p->anim.frame = 0.0f;
        ResetPlayerVelocity(m, p);
        Clear(w, kRollBits);
        Set(w, kTaskWorkAttached);
        return 1;
    case 32: {
        // Already on the pole: the request code is reset and 0 returned, so a repeated request
        // does not restart the hold or replay the grab sound.
        if (w->mode >= kKipoActSwingHold && w->mode <= kKipoActSwingRight) {
            w->subMode = kNoPlayerRequest;
            return 0;
        }
        // The pole is looked up through heldObject. If the task, its work or its collision shape
        // is absent, above stays false and the plain hold is chosen.
        const Task* pole = p->heldObject;
        const TaskWork* pw = pole != nullptr ? pole->work : nullptr;
        bool above = false;
        if (pw != nullptr && pw->collision != nullptr && pw->collision->shapeCount > 0) {
            const CollisionShape& s = pw->collision->shapes[0];
            // Compares the player with a level b below the centre of the pole's first shape. With
            // the pole at y 0, offset.y 12 and b 10 the level is 2: a player at 5 gets the climb,
            // one at 1 the hold.
            above = w->position.y > pw->position.y + s.offset.y - s.b;
        }
        if (above)
            Act(w, p, kKipoActSwingClimb, 105);
        else
            Act(w, p, kKipoActSwingHold, 102);
        PlayPlayerSE(w, kGrabSound, 1);
        ResetPlayerVelocity(m, p);
        Clear(w, kClear2500);
        KipoStateOf(w).actionCounter = 0;
        return 1;
    }
    case 34:
    case 36:
        Act(w, p, kKipoActEventAnim, code == 34 ? 3 : 30);
        // Only code 36 restarts the underwater count; code 34 shares the action but leaves the
        // count running.
        if (code == 36) p->underwaterFrames = 0;
        Clear(w, kClear2500);
        return 1;
    case 35:
        Act(w, p, kKipoActBump, 34);
        PlayPlayerSE(w, kBumpSound, 1);
        CreatePlayerHitSparks(w);
        Clear(w, kClear2500);
        return 1;
    case 37: {
        auto* object = static_cast<Task*>(w->user1.p);
        Act(w, p, kKipoActStandHolding, 62);
        p->heldObject = object;
        // Tells the object in turn that it has been taken, by raising the pending flag in its own
        // work.
        if (object != nullptr && object->work != nullptr) object->work->flags |= kTaskWorkRequestPending;
        Set(w, kKipoFlagHolding);
        Clear(w, kKipoFlagCarryDrop);
        Clear(w, kClear2500);
        return 1;
    }
    case 38:
        // A player already in the hurt action answers 1 without calling Hurt, so repeated requests
        // neither restart the animation nor renew the throw back.
        if (w->mode == kKipoActHurt) return 1;
        Hurt(w, p);
        return 1;
    case 39:
        Act(w, p, kKipoActRise, 31);
        Clear(w, kClear2500);
        return 1;
    case 41:
        // Changes the action and animation only; speed, angles and flags carry over, unlike code
        // 42 below.
        Act(w, p, kKipoActEventAnim, 131);
        return 1;
    case 42:
        Act(w, p, kKipoActEventAnim, 136);
        Still(w, m, p);
        Clear(w, kClear2500);
        return 1;
    case 44:
        // The board values come from the character's own row each time, so a second run does not
        // compound them; the end of the board run puts them back.
        Act(w, p, kKipoActBoardFall, 110);
        p->params.height = Row().height + kBoardRaise;
        // Half of the raised height, not the row's own centre height: a row height of 10 gives 12
        // and a centre of 6.
        p->params.centreHeight = p->params.height * 0.5f;
        p->params.jumpSpeed = Row().jumpSpeed * kBoardJumpScale;
        DropRoll(w);
        return 1;
    case 45:
        Act(w, p, kKipoActCourseRoll, 128);
        Set(w, kRollBits);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 48:
        KipoStartFlightNoCamera(w, p, 37, kKipoActFly);
        return 1;
    case 49:
        KipoStartFlightNoCamera(w, p, 41, kKipoActFlyPose);
        return 1;
    case 50:
        Act(w, p, kKipoActDeath, 28);
        Clear(w, kClear2500);
        return 1;
    default:
        return -1;
    }
}

// The holding answers; -1 for a code not answered while holding.
int32_t AnswerHolding(TaskWork* w, MotionWork* m, PlayerWork* p, uint8_t code) {
    switch (code) {
    case 1:
    case 2:
    case 13:
    case 14:
    case 19:
    case 20:
    case 34:
    case 35:
    case 39:
    case 50:
        // The object is let go before the free-handed answer, which sets a new action and flags
        // without looking at what is held.
        KipoReleaseHeld(w, p);
        return Answer(w, m, p, code);
    case 38:
        // Tested here as well as in Answer, because Answer's test would come only after the object
        // had been released.
        if (w->mode == kKipoActHurt) return 1;
        KipoReleaseHeld(w, p);
        return Answer(w, m, p, code);
    case 29:
        PlayPlayerSE(w, kGrabSound, 1);
        KipoReleaseHeld(w, p);
        return Answer(w, m, p, code);
    case 31:
        // The same ground test as in Answer, made early so that a refused slide does not cost the
        // player the held object.
        if (Grounded(w)) return 0;
        KipoReleaseHeld(w, p);
        return Answer(w, m, p, code);
    case 3:
    case 6:
    case 7:
    case 8:
        // The holding version keeps the object, and all four spring codes share animation 80.
        Act(w, p, kKipoActSpringHolding, 80);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 4:
        Act(w, p, kKipoActBoostHolding, 80);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 9:
    case 10:
    case 12:
        // These event poses keep the object and show 62, the standing-while-holding animation.
        Pose(w, m, p, 62);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 11:
        Act(w, p, kKipoActFallHolding, 82);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 15:
        KipoReleaseHeld(w, p);
        Pose(w, m, p, 24);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 16:
    case 17:
    case 18:
        if (code == 18) {
            Act(w, p, kKipoActCartRide, 89);
            Still(w, m, p);
        } else {
            Pose(w, m, p, code == 16 ? 72 : 19);
        }
        Clear(w, kTaskWorkAttached);
        return 1;
    case 24:
        Act(w, p, kKipoActStandHolding, 62);
        Clear(w, kTaskWorkAttached);
        return 1;
    case 26:
        // The free-handed version can also turn a tail attack into a run; here the action never
        // changes, so the answer is 0.
        if (w->mode == kKipoActRunHolding || p->localSpeed.x > p->params.jogSpeed) Set(w, kTaskWorkAttached);
        return 0;
    case 48:
    case 49:
        return Answer(w, m, p, code);
    default:
        // Codes 32 and 37 end here, among others: a player with full hands takes neither a pole
        // nor a second object.
        return -1;
    }
}

// Steps 1 to 3 shared by the two usual handlers: 1 when the request is to be answered.
bool Pending(TaskWork* w) {
    // Asked first, so when the automatic control takes over, the request is not looked at in this
    // call.
    if (TakeAutoControl(w)) return false;
    return (w->flags & kTaskWorkRequestPending) != 0;
}

} // namespace

int32_t KipoCheckRequest(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (TakeAutoControl(work)) return 0;
    // A queued scripted move wins over a pending request, whose code is not read in this call.
    if (StartQueuedScriptedMove(work, kKipoActScriptedMove, kClear2500)) return 1;
    if (!(work->flags & kTaskWorkRequestPending)) return 0;
    const int32_t r = Answer(work, motion, player, work->subMode);
    // Folds "not answered" (-1) into 0, so the caller goes on with its usual checks in both cases.
    return r < 0 ? 0 : r;
}

int32_t KipoCheckRequestHolding(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (!Pending(work)) return 0;
    const int32_t r = AnswerHolding(work, motion, player, work->subMode);
    return r < 0 ? 0 : r;
}

int32_t KipoCheckBoardRequest(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // The automatic control and the queued scripted move are not consulted on the board.
    if (!(work->flags & kTaskWorkRequestPending)) return 0;
    if (work->subMode == 19) {
        Still(work, motion, player);
        StageClearPose(work, player);
    } else if (work->subMode == 24) {
        // Leaves the board by falling, with the character's own height and jump speed put back at
        // once.
        Act(work, player, kKipoActFall, 19);
        RestoreBoardParams(player);
    }
    // Reached for every pending code, also those that change nothing above, so a pending request
    // ends the board's decisions for the frame.
    return 1;
}
