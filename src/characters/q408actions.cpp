// Character 6's action state machine: the garden prompt, hits, the forced actions with and without an
// object in the hands, the transitions of every action, the hover, the wheel control, the path climb, the
// idle and run animation choice and the time-up death.
#include "angleutil.h"
#include "characters/autocontrol.h"
#include "characters/groundslope.h"
#include "characters/q408state.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/gravity.h"
#include "collision/hitquery.h"
#include "event/event.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/geometry.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "objects/itemeffects.h"
#include "objects/rings.h"
#include "player/charext.h"
#include "player/charservices.h"
#include "player/objectcontact.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/q408effects.h"
#include "player/q408shots.h"
#include "player/q408weapon.h"
#include "player/supporttasks.h"
#include "soundqueue.h"

#include <cmath>

using namespace q408;

namespace {

// Compared with charTimer, which Q408ChooseIdleAnimation raises by one per call, so this counts
// calls of that function and not clock time. The test is "greater than", so a timer of 1800 still
// waits and 1801 triggers.
constexpr int32_t kIdleVoiceFrames = 1800;
constexpr int32_t kFlatTilt = 0x11C7;  // 25 degrees
constexpr int32_t kSlopeTilt = 0x2000; // 45 degrees
constexpr float kSlopeUp = 0.77f;
// The slide starts below 0.77 and ends above 0.98, so a surfaceUpDot of 0.85 neither starts a
// slide nor stops one. Bringing the two limits together would let Stand and Slide swap back and
// forth on uneven ground.
constexpr float kSlideEndUp = 0.98f;
constexpr float kSlideSpeed = 0.23f;
constexpr float kRunThreshold = 1.0f;
constexpr float kWalkTop = 2.0f;
constexpr float kWheelTop = 2.5f;
// TopSpeedFrames increments first and then tests for "greater than", so 132 frames in a row at top
// speed are not enough and the 133rd fires.
constexpr int16_t kWheelFrames = 132;
constexpr int16_t kWaterExitFrames = 15;
constexpr float kHardLanding = -5.0f;
constexpr float kSoftFall = -2.0f;
// Added to the upward speed per frame while the jump button still counts as held, scaled by the
// caller's share: 0.8 gives 0.072 with empty hands, 0.4 gives 0.036 with an object in the hands.
constexpr float kJumpHoldLift = 0.09f;
constexpr float kHoverRise = 0.05f;
constexpr float kHoverFloor = -0.4f;
constexpr float kWaterHoverHeight = 100.0f;
constexpr float kClimbSpeed = 0.1875f;
constexpr float kWheelAccel = 0.06f;
constexpr float kWheelBrake = -0.06f;
constexpr float kWheelBackBrake = 0.09f;
constexpr float kWheelDown = -3.0f;
constexpr int32_t kTimeUpFrame = 78;
constexpr int32_t kClearPoseFrame = 53;
constexpr int32_t kTimeUpMinFrames = 60;
constexpr uint8_t kSecondCopy = 3;
constexpr uint8_t kGardenCreature = 4;
constexpr uint32_t kWaterBit = 0x4;
constexpr uint8_t kCodeSeat = 18;

constexpr int32_t kSoundJump = 828;
constexpr int32_t kSoundWheel = 1304;
constexpr int32_t kSoundPull = 1303;
constexpr int32_t kSoundPathHold = 34;
constexpr int32_t kSoundTimeUp = 1441;
constexpr int32_t kSoundPushLoop = 15;

Task* g_task = nullptr; // the task whose actions run this frame

bool Reverse(TaskWork* work) {
    return CheckPlayerReverseInput(work) != 0;
}

float Speed(const PlayerWork* player) {
    return player->localSpeed.x;
}

// Looks at the surface flags of the player itself. WaterBelow reads the flags kept in the
// character's own work instead, and the airborne actions use that one to choose their landing.
bool OnWater(const PlayerWork* player) {
    return (player->surfaceFlags & kWaterBit) != 0;
}

bool WaterBelow(const PlayerWork* player) {
    const Q408Work* q = GetQ408Work(player);
    return q != nullptr && (q->surfaceBelow & kWaterBit) != 0;
}

void Attitude(TaskWork* work, MotionWork* motion) {
    work->angle.x = motion->words[kMotionWordAngleX].i;
    work->angle.z = motion->words[kMotionWordAngleZ].i;
}

void ZeroAngles(TaskWork* work) {
    work->angle.x = 0;
    work->angle.z = 0;
}

void ZeroSpeeds(MotionWork* motion, PlayerWork* player) {
    motion->speed = {0.0f, 0.0f, 0.0f};
    player->localSpeed = {0.0f, 0.0f, 0.0f};
}

// The partner's shape index is checked against its shape count before use; -1, or an index equal
// to the count, gives null just as a missing partner does.
const CollisionShape* TouchedShape(const TaskWork* work) {
    const CollisionInfo* info = work->collision;
    if (info == nullptr || info->lastPartner == nullptr || info->lastPartnerShape < 0 ||
        info->lastPartnerShape >= info->lastPartner->shapeCount)
        return nullptr;
    return &info->lastPartner->shapes[info->lastPartnerShape];
}

// Needs the pushed and the side bit together, so standing on something is not enough. A hit
// waiting to be handled suppresses the contact. When the touched shape cannot be determined the
// contact still counts; a known shape can opt out with bit 0x2000.
bool Contact(const TaskWork* work) {
    const CollisionInfo* info = work->collision;
    if (info == nullptr ||
        (info->flags & (CollisionPushed | CollisionSide)) != (CollisionPushed | CollisionSide))
        return false;
    if (work->flags & kQ408FlagHit) return false;
    const CollisionShape* shape = TouchedShape(work);
    return shape == nullptr || (shape->flags & 0x2000) == 0;
}

// The held task lost its work records: forgotten, nothing written to it.
bool HeldGone(TaskWork* work, PlayerWork* player) {
    // True also when nothing is held at all. The flag and the pointer are dropped together,
    // because the flag decides which forced-action check Forced picks. The caller must then leave
    // its holding action, as the hands are empty from here on.
    const Task* held = player->heldObject;
    if (held != nullptr && held->work != nullptr && held->motionWork != nullptr) return false;
    Clear(work, kQ408FlagHolding);
    player->heldObject = nullptr;
    return true;
}

uint8_t HeldId(const PlayerWork* player) {
    const Task* held = player->heldObject;
    return held != nullptr && held->work != nullptr ? held->work->id : 0;
}

int32_t Forced(TaskWork* w, MotionWork* m, PlayerWork* p) {
    return Holding(w) ? Q408CheckForcedActionHolding(w, m, p) : Q408CheckForcedAction(w, m, p);
}

// Checks that clear the path flag when they fire.
bool PathChecks(TaskWork* w, MotionWork* m, PlayerWork* p, std::initializer_list<Check> checks) {
    // The path flag is given up only when a check fired, since the character then left the action
    // that follows the path. When none fires the flag stays and the path goes on.
    if (Any(w, m, p, checks)) {
        Clear(w, kTaskWorkAttached);
        return true;
    }
    return false;
}

void JumpHold(TaskWork* w, PlayerWork* p, float share) {
    if (CheckPlayerJumpHold(w, p) == 1) p->localSpeed.y += kJumpHoldLift * share;
}

// The turn back after a skid: run control and the wanted heading.
void TurnBack(TaskWork* w, MotionWork* m, PlayerWork* p, uint8_t action, uint16_t anim) {
    // The new action is set before the run control runs, and the heading is then written straight
    // into angle.y, so the character faces the wanted way at once and does not turn towards it
    // over several frames.
    Act(w, p, action, anim);
    PlayerRunControl(w, m, p);
    w->angle.y = m->words[kMotionWordWantedHeading].i;
}

void StopHover(TaskWork*) {
    StopSE(kQ408SoundHover);
}

void PathOn(TaskWork* work, PlayerWork* player, uint8_t minState, bool clearJump) {
    // The action number is compared by size, so the order of the action constants matters here: an
    // action at or above minState joins the path at any speed, a lower one only above speed 2.0.
    // Otherwise the request changes nothing.
    if (work->mode >= minState || Speed(player) > kWalkTop) {
        player->pathDistance = 0.0f;
        if (clearJump) Clear(work, kQ408FlagJumpB);
        Set(work, kTaskWorkAttached);
    }
}

void PathHold(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    Sound(work, kSoundPathHold);
    // Starts the climb at rest: frame 0, no speed, jump flags cleared. Q408ClimbStep moves the
    // frame by whole steps from this 0 and compares it exactly. The path flag must be set here,
    // because Climb turns into a fall as soon as it finds the flag missing.
    Act(work, player, kQ408ActClimb, 66);
    player->anim.frame = 0.0f;
    ZeroSpeeds(motion, player);
    Clear(work, kQ408FlagJumpA | kQ408FlagJumpB);
    Set(work, kTaskWorkAttached);
}

// Seated in a cart (request 18).
void Seat(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    Act(work, player, kQ408ActSeated, 72);
    ZeroAngles(work);
    ResetPlayerVelocity(motion, player);
    Clear(work, kTaskWorkAttached);
}

// The stage-clear pose.
void WinPose(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    Act(work, player, kQ408ActClearPose, 67);
    ZeroAngles(work);
    ZeroSpeeds(motion, player);
    Clear(work, kQ408FlagJumpA | kQ408FlagJumpB | kTaskWorkAttached);
    ClearPlayerLookAt(0);
}

// Depends on the action that is being left, so callers must ask before they overwrite the mode
// byte. Asked afterwards, the wheel and water runs would get 69 like everything else.
uint16_t DeathAnim(const TaskWork* work) {
    return work->mode == kQ408ActWheel ? 70 : work->mode == kQ408ActWaterRun ? 71 : 69;
}

// Hits: the invincible item, the invulnerability countdown, then the damage check.
int32_t CheckDamage(TaskWork* work, MotionWork*, PlayerWork* player) {
    // A seated character takes no damage; this comes before the hit flag and the damaging surface
    // are looked at.
    if (work->mode == kQ408ActSeated) return 0;
    if (!(work->flags & kQ408FlagHit) && !(player->surfaceFlags & SurfaceDamage)) return 0;
    Act(work, player, kQ408ActKnockBack, 13);
    Clear(work, kQ408FlagHit);
    player->localSpeed.y = 2.0f;
    player->localSpeed.x = -2.0f;
    // Starts the invulnerability countdown that Hits runs down. KnockBack also compares against
    // this full value to recognise the frame of the hit itself.
    work->userWord = kQ408HitInvulnerableFrames;
    if (Q408Work* q = GetQ408Work(player)) q->aimCounters[0] = q->aimCounters[1] = 0;
    return 1;
}

// The three stages exclude each other. The invincible item wins and cancels a running countdown. A
// countdown swallows new hits. Only with neither is damage looked for. The hurt flag stays set
// through the countdown and goes on the first frame after it that brings no new damage.
void Hits(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (player->itemFlags & ItemInvincible) {
        Set(work, kQ408FlagHurt);
        work->userWord = 0;
        return;
    }
    if (work->userWord != 0) {
        --work->userWord;
        // A hit that arrives during the countdown is thrown away, not saved up. With userWord at
        // 1, this frame lowers it to 0 and still discards the hit; the next frame is the first
        // that can hurt again.
        Clear(work, kQ408FlagHit);
        return;
    }
    if (CheckDamage(work, motion, player) == 0) {
        Clear(work, kQ408FlagHurt);
        return;
    }
    Set(work, kQ408FlagHurt);
    Q408DropHeld(work, motion, player);
    // Clearing the pending request cancels a forced action asked for in the same frame.
    // Transitions runs right after this, and otherwise KnockBack's forced-action check could
    // replace the knock-back before it began.
    Clear(work, kQ408FlagJumpA | kQ408FlagHolding | kTaskWorkRequestPending | kTaskWorkAttached);
    // A shield of either kind takes the hit in place of the rings. Both bits go together, so one
    // hit uses up whatever shield there is.
    if (player->itemFlags & (ItemShieldA | ItemShieldB))
        player->itemFlags &= static_cast<uint16_t>(~(ItemShieldA | ItemShieldB));
    else
        DropPlayerRings(PlayerNumberOf(work));
}

// The landing of the airborne actions 4, 27 and 43: skid, stop or run on.
void Land(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // Skidding needs both a stick pulled backwards and forward speed left. With either missing the
    // character takes the ground's tilt and then stops or runs on.
    if (!Reverse(w) || Speed(p) <= 0.0f) {
        Attitude(w, m);
        if (Q408CheckStop(w, m, p) == 0) {
            w->mode = kQ408ActRun;
            Q408ChooseRunAnimation(w, m, p);
        } else {
            // Q408CheckStop has already chosen the standing action and its animation; this
            // replaces just the animation by the way the landing went. A vertical speed of -6
            // gives the hard landing 9, -3 gives 0.
            p->anim.reqAnim = m->speed.y <= kHardLanding ? 9 : 0;
        }
    } else {
        Act(w, p, kQ408ActSkid, 10);
    }
}

// The landing holding (22, 23): skid, stop or walk on.
void LandHolding(TaskWork* w, MotionWork* m, PlayerWork* p, bool sounds, bool runChoice) {
    if (!Reverse(w) || Speed(p) <= 0.0f) {
        // Taken before the stop check, and used for both the animation and the sound, so the two
        // agree on how hard the landing was.
        const bool hard = m->speed.y <= kHardLanding;
        Attitude(w, m);
        if (Q408CheckStop(w, m, p) == 0) {
            w->mode = kQ408ActWalkHolding;
            // The two callers differ here. JumpHolding lets the speed choose between the walk and
            // run animations and makes no sound; FallHolding uses the walk 26 and plays the
            // landing sounds.
            if (runChoice)
                Q408ChooseRunAnimation(w, m, p);
            else
                p->anim.reqAnim = 26;
            if (sounds) Sound(w, kQ408SoundStep);
        } else {
            p->anim.reqAnim = hard ? 34 : 25;
            if (sounds) Sound(w, hard ? kQ408SoundHardLand : kQ408SoundStep);
        }
    } else {
        Act(w, p, kQ408ActSkidHolding, 23);
        if (sounds) Sound(w, kQ408SoundStep);
    }
}

// The per-state transitions --------------------------------------------------------------------------

void Stand(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // These come before the stick and slope tests, so a request, lost ground, a jump or an object
    // action wins over starting to run.
    if (Any(w, m, p, {Q408CheckForcedAction, Q408CheckFall, Q408CheckJump, Q408CheckObjectAction})) return;
    if (IsGardenLevel()) {
        // The packed argument holds the action to leave in the low byte, the action to enter in
        // the next byte and the animation 90 above them. A successful grab does not return, so a
        // stick moved in the same frame still turns it into a run.
        if (CheckGardenGrabInput(w, m, p) == 1)
            Act(w, p, kQ408ActGardenGrab, 87);
        else if (CheckGardenActionInput(w, m, p, kQ408ActStand | kQ408ActGardenAction << 8 | 90u << 16) == 1)
            return;
    }
    if (Stick(w)) {
        Act(w, p, kQ408ActRun, 1);
        return;
    }
    const VECTOR& v = p->localSpeed;
    // Sliding needs a steep surface and a real speed of more than 0.23 over all three axes.
    // Standing still on a steep surface therefore does not start it.
    if (p->surfaceUpDot < kSlopeUp && std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) > kSlideSpeed) {
        Act(w, p, kQ408ActSlide, 20);
    } else if (OnWater(p) && !AnimIs(p, 44)) {
        Act(w, p, kQ408ActWaterRun, 44);
        Q408EngineSoundOff(w, p);
    }
}

// Counts the frames at the top speed `top`; true when the count passed 132 (the counter is reset then).
bool TopSpeedFrames(PlayerWork* p, float top) {
    // Also holds the forward speed down to the top value, which is what limits it in the run and
    // the holding walk. One frame below the top starts the count again. WaterRun uses the same
    // counter for another purpose, so it has to be left at zero. Without the character work
    // nothing is counted or limited.
    Q408Work* q = GetQ408Work(p);
    if (q == nullptr) return false;
    if (Speed(p) >= top) {
        p->localSpeed.x = top;
        if (++q->actionCounter > kWheelFrames) {
            q->actionCounter = 0;
            return true;
        }
        return false;
    }
    q->actionCounter = 0;
    return false;
}

void Run(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Q408CheckForcedAction(w, m, p)) return;
    if (PathChecks(w, m, p, {Q408CheckFall, Q408CheckJump, Q408CheckStop})) return;
    if (Contact(w) && GetStickHitDirClass(w) == 4) {
        Act(w, p, kQ408ActPush, 11);
        Clear(w, kTaskWorkAttached);
    }
    // Below speed 1.0 a reversed stick does not skid here, and the run carries on with the tests
    // below.
    if (Reverse(w) && Speed(p) >= kRunThreshold) {
        Act(w, p, kQ408ActSkid, 10);
        Sound(w, kQ408SoundSkid);
        Clear(w, kTaskWorkAttached);
        return;
    }
    // Animation 19 is the turn back after a skid. While it plays, the frames are not counted
    // towards the wheel, and the water run does not start.
    if (AnimIs(p, 19)) return;
    if (TopSpeedFrames(p, kWalkTop)) {
        Act(w, p, kQ408ActWheel, 3);
        Sound(w, kSoundWheel);
        return;
    }
    if (OnWater(p) && !AnimIs(p, 44)) {
        Act(w, p, kQ408ActWaterRun, 44);
        Q408EngineSoundOff(w, p);
        Sound(w, kSoundWheel);
    }
}

void PathRun(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Q408CheckForcedAction(w, m, p)) return;
    if (PathChecks(w, m, p, {Q408CheckFall, Q408CheckJump})) return;
    // Too slow for the path: below 1.0 the character goes back to the plain run and lets go of the
    // path.
    if (Speed(p) < kRunThreshold) {
        Act(w, p, kQ408ActRun, 1);
        Clear(w, kTaskWorkAttached);
        return;
    }
    PathChecks(w, m, p, {Q408CheckStop});
}

void Jump(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Q408CheckForcedAction(w, m, p)) return;
    if (!Grounded(w)) {
        // A second press in the air ends the jump: Q408CheckHoverPress wipes the speed and the
        // fall takes over. Without a press, holding the button stretches the jump.
        if (Q408CheckHoverPress(w, m, p))
            Act(w, p, kQ408ActFall, 8);
        else
            JumpHold(w, p, 0.8f);
        return;
    }
    Land(w, m, p);
    // Cleared after the landing has been decided, whichever of skid, stop or run it became.
    Clear(w, kQ408FlagJumpA | kQ408FlagJumpB);
}

void Launched(TaskWork* w, MotionWork* m, PlayerWork* p, uint8_t fall, uint16_t anim) {
    // Bounces and springs stay in their action for as long as they rise and turn into the given
    // fall once the vertical speed reaches zero. No request is looked at on the way up; the fall
    // picks that up.
    if (m->speed.y <= 0.0f) Act(w, p, fall, anim);
}

void Fall(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Q408CheckForcedAction(w, m, p)) return;
    const Q408Work* q = GetQ408Work(p);
    const float above = q != nullptr ? q->heightAboveGround : 0.0f;
    // Water nearer than 100 units below switches to the water fall while the character is still in
    // the air, before any landing test. Higher up, or above dry ground, the normal landing
    // applies. Without the character work the height reads 0, but WaterBelow is then false, so the
    // dry path is taken.
    if (above >= kWaterHoverHeight || !WaterBelow(p)) {
        if (!Grounded(w)) return;
        StopHover(w);
        if (!Reverse(w) || Speed(p) <= 0.0f) {
            // Uses the fall speed kept in the character work, not the current one: -1.5 lands
            // softly with a step sound, -3 lands hard with dust. With no character work the
            // landing counts as hard. Both go to the run action, which then decides about
            // stopping.
            if (q != nullptr && q->fallSpeedY >= kSoftFall) {
                Act(w, p, kQ408ActRun, 10);
                Sound(w, kQ408SoundStep);
            } else {
                Act(w, p, kQ408ActRun, 9);
                Sound(w, kQ408SoundHardLand);
                CreateQ408LandingDust(w, m);
            }
        } else {
            Act(w, p, kQ408ActSkid, 10);
        }
        return;
    }
    Act(w, p, kQ408ActWaterFall, 44);
}

void Skid(TaskWork* w, MotionWork* m, PlayerWork* p, uint16_t skidAnim, uint8_t turnAction, uint16_t turnAnim,
          void (*done)(TaskWork*, MotionWork*, PlayerWork*)) {
    // Ends in one of two ways. While there is speed left or the stick is no longer reversed, it
    // waits for the skid animation to be over and calls done. Once the speed is used up with the
    // stick still reversed, it turns back into the given action.
    if (Speed(p) > 0.0f || !Reverse(w)) {
        if (!AnimIs(p, skidAnim)) done(w, m, p);
        return;
    }
    TurnBack(w, m, p, turnAction, turnAnim);
}

void ToStand(TaskWork* w, MotionWork* m, PlayerWork* p) {
    Q408SetStand(w, m, p);
}
void ToHoldAfterSkid(TaskWork* w, MotionWork*, PlayerWork* p) {
    Act(w, p, kQ408ActHold, 57);
}
void ToStandAfterWater(TaskWork* w, MotionWork*, PlayerWork* p) {
    Act(w, p, kQ408ActStand, 56);
}

// Push (9) and pull (26) share the stick-class handling.
void PushPullClasses(TaskWork* w, MotionWork* m, PlayerWork* p, int32_t dir) {
    // Class 4 keeps the push going, loop sound included. Class 3 stops the sound and, with an
    // object in the hands, leaves the action alone. The rest pull when holding and run when not.
    // Pull handles 0 and 4 itself, so from there neither reaches this function.
    if (dir == 3) {
        if (!Holding(w)) Act(w, p, kQ408ActRun, 1);
        StopSE(kSoundPushLoop);
        return;
    }
    if (dir == 4) return;
    if (!Holding(w)) {
        Act(w, p, kQ408ActRun, 1);
    } else {
        Act(w, p, kQ408ActPull, 27);
        Sound(w, kSoundPull);
    }
    StopSE(kSoundPushLoop);
    (void)m;
}

bool PushCommon(TaskWork* w, MotionWork* m, PlayerWork* p, std::initializer_list<Check> checks) {
    // The push sound loops, so leaving the action without this stop would keep it playing in the
    // next one.
    if (Any(w, m, p, checks)) {
        StopSE(kSoundPushLoop);
        return true;
    }
    return false;
}

void Push(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (PushCommon(w, m, p, {Q408CheckForcedAction, Q408CheckJump, Q408CheckFall, Q408CheckStop})) return;
    if (!Contact(w)) {
        Q408DropHeld(w, m, p);
        Act(w, p, kQ408ActRun, 1);
        StopSE(kSoundPushLoop);
        return;
    }
    PushPullClasses(w, m, p, GetStickHitDirClass(w));
}

void Pull(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (PushCommon(w, m, p, {Forced, Q408CheckJump, Q408CheckFall})) return;
    if (!ActionHeld(w)) {
        Q408SetStand(w, m, p);
        Q408DropHeld(w, m, p);
        StopSE(kSoundPushLoop);
    }
    if (!Contact(w)) {
        Q408DropHeld(w, m, p);
        Act(w, p, kQ408ActRun, 1);
        StopSE(kSoundPushLoop);
        return;
    }
    const int32_t dir = GetStickHitDirClass(w);
    // With the stick in no direction the character keeps its grip and goes back to the heavy hold,
    // from where it can push or pull again.
    if (dir == 0) {
        if (Holding(w)) {
            Act(w, p, kQ408ActHeavyHold, 30);
            StopSE(kSoundPushLoop);
        }
        return;
    }
    if (dir == 4) {
        Act(w, p, kQ408ActPush, 11);
        return;
    }
    PushPullClasses(w, m, p, dir);
}

void KnockBack(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Q408CheckForcedAction(w, m, p)) return;
    // In the frame of the hit the countdown is still at its full value and the character may still
    // count as grounded, so the landing must not be tested yet. Hits lowers the value in the next
    // frame, and from then on touching the ground ends the knock-back.
    if (w->userWord == kQ408HitInvulnerableFrames || !Grounded(w)) return;
    if (Q408CheckStop(w, m, p)) return;
    Attitude(w, m);
    Act(w, p, kQ408ActRun, 14);
}

void Slide(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Q408CheckForcedAction, Q408CheckFall, Q408CheckJump})) return;
    if (Stick(w)) {
        Act(w, p, kQ408ActRun, 1);
        return;
    }
    const VECTOR& v = p->localSpeed;
    if (std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) < kSlideSpeed || p->surfaceUpDot > kSlideEndUp)
        Act(w, p, kQ408ActStand, 42);
}

void Hold(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Q408CheckForcedActionHolding, Q408CheckFall, Q408CheckHeldAction, Q408CheckJump}))
        return;
    if (HeldGone(w, p)) {
        Act(w, p, kQ408ActStand, 0);
        // The action is set directly here and not through Q408SetStand, so the idle timer has to
        // be restarted by hand.
        p->charTimer = 0;
        return;
    }
    // Walking with the garden creature needs the action button held as well as the stick.
    // GardenCarry returns to the hold as soon as the stick is let go.
    if (ActionHeld(w) && Stick(w) && HeldId(p) == kGardenCreature) {
        Act(w, p, kQ408ActGardenCarry, 82);
        return;
    }
    if (Any(w, m, p, {Q408CheckHeldAction, Q408CheckJump})) return;
    if (Stick(w)) Act(w, p, kQ408ActWalkHolding, 26);
}

void WalkHolding(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Q408CheckForcedActionHolding(w, m, p)) return;
    if (HeldGone(w, p)) {
        Act(w, p, kQ408ActRun, 1);
        return;
    }
    if (PathChecks(w, m, p, {Q408CheckFall, Q408CheckJump, Q408CheckHeldAction, Q408CheckStop})) return;
    if (Reverse(w) && Speed(p) >= kRunThreshold) {
        Act(w, p, kQ408ActSkidHolding, 23);
        Sound(w, kQ408SoundSkid);
        Clear(w, kTaskWorkAttached);
        return;
    }
    // The limit here is 2.5 against 2.0 in Run, so with an object in the hands the wheel starts
    // from a higher speed but after the same 133 frames.
    if (TopSpeedFrames(p, kWheelTop)) {
        Act(w, p, kQ408ActWheelHolding, 54);
        Q408EngineSoundOn(w, p);
        Sound(w, kSoundWheel);
        return;
    }
    if (OnWater(p) && !AnimIs(p, 44)) {
        Act(w, p, kQ408ActWaterRunHolding, 50);
        Q408EngineSoundOff(w, p);
        Sound(w, kSoundWheel);
    }
}

void FallHolding(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Q408CheckForcedActionHolding(w, m, p)) return;
    if (HeldGone(w, p)) {
        Act(w, p, kQ408ActFall, 8);
        return;
    }
    if (!Grounded(w)) {
        PathChecks(w, m, p, {Q408CheckHeldAction});
        return;
    }
    StopHover(w);
    if (OnWater(p)) {
        Act(w, p, kQ408ActWaterRunHolding, 50);
        return;
    }
    LandHolding(w, m, p, true, false);
}

void JumpHolding(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Q408CheckForcedActionHolding(w, m, p)) return;
    if (HeldGone(w, p)) {
        Act(w, p, kQ408ActJump, 35);
        return;
    }
    if (!Grounded(w)) {
        JumpHold(w, p, 0.4f);
        // Asked before the turn into the fall, so an object action in the very frame where the
        // rise ends still wins.
        if (Q408CheckHeldAction(w, m, p)) return;
        if (m->speed.y <= 0.0f) Act(w, p, kQ408ActFallHolding, 32);
        return;
    }
    if (OnWater(p)) {
        Act(w, p, kQ408ActWaterRunHolding, 50);
        return;
    }
    LandHolding(w, m, p, false, true);
    Clear(w, kQ408FlagJumpA | kQ408FlagJumpB);
}

void AirThrow(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Forced(w, m, p)) return;
    if (!Grounded(w)) {
        // Three things have to be over before the fall takes over: the release of the object and
        // both throw animations, 37 and 38.
        if (Q408ReleaseHeld(w, m, p) == 0 && !AnimIs(p, 37) && !AnimIs(p, 38)) Act(w, p, kQ408ActFall, 8);
        return;
    }
    if (Reverse(w) && Speed(p) > 0.0f) {
        Act(w, p, kQ408ActSkidHolding, 23);
        return;
    }
    const bool hard = m->speed.y <= kHardLanding;
    Attitude(w, m);
    if (Q408CheckStop(w, m, p) == 0) {
        // The landing may come before the object has left the hands, so the action to go on with
        // depends on what is held now. The mode is written directly, and the animation is then
        // chosen by speed.
        w->mode = Holding(w) ? kQ408ActWalkHolding : kQ408ActRun;
        Q408ChooseRunAnimation(w, m, p);
        return;
    }
    if (!Holding(w)) {
        if (hard)
            p->anim.reqAnim = 9;
        else
            Q408ChooseIdleAnimation(w, m, p);
    } else {
        p->anim.reqAnim = hard ? 34 : 25;
    }
    Sound(w, hard ? kQ408SoundHardLand : kQ408SoundStep);
}

void PushedBack(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Q408CheckForcedActionHolding, Q408CheckFall, Q408CheckJump})) return;
    if (!IsPlayerTouchingHeavyObject(w)) {
        Q408SetStand(w, m, p);
        Q408DropHeld(w, m, p);
    } else if (!Stick(w)) {
        Act(w, p, kQ408ActHeavyHold, 30);
    }
}

void JumpNow(TaskWork* w, PlayerWork* p) {
    p->localSpeed.y = p->params.jumpSpeed;
    // The ground's own speed is handed on as a push, so a jump from a moving object keeps that
    // object's movement. Q408CheckJump does the same for a jump with empty hands.
    Task* ground = p->groundEntry;
    if (ground != nullptr && ground->motionWork != nullptr) {
        const VECTOR& v = ground->motionWork->speed;
        SetPlayerPush(PlayerNumberOf(w), v.x, v.y, v.z);
    }
    Clear(w, kTaskWorkOnObject);
    p->jumpHoldCount = 0;
    Sound(w, kSoundJump);
}

void DelayedJump(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Q408CheckForcedAction(w, m, p)) return;
    // Waits for the wind-up to reach a jump animation, and that animation also tells which jump it
    // is: 31 with an object in the hands, 6 without. Any other animation means the take-off has
    // not come yet.
    const uint16_t a = p->anim.curAnim;
    if (a != 6 && a != 31) return;
    JumpNow(w, p);
    w->mode = a == 31 ? kQ408ActJumpHolding : kQ408ActJump;
}

void Wheel(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Q408CheckForcedAction(w, m, p)) return;
    // Losing the ground leads to the wheel's own jump action, which is why the ordinary fall check
    // is not among the checks here.
    if (!Grounded(w)) {
        Q408EngineSoundOff(w, p);
        Clear(w, kTaskWorkAttached);
        Act(w, p, kQ408ActWheelJump, 5);
        return;
    }
    if (PathChecks(w, m, p, {Q408CheckJump})) return;
    // The engine is heard by speed in either direction: -0.6 turns it on, -0.4 and 0.5 turn it
    // off.
    if (std::fabs(Speed(p)) <= 0.5f)
        Q408EngineSoundOff(w, p);
    else
        Q408EngineSoundOn(w, p);
    if (OnWater(p) && AnimIs(p, 5)) {
        Act(w, p, kQ408ActWaterRun, 45);
        Q408EngineSoundOff(w, p);
    }
}

void WheelHolding(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Q408CheckForcedActionHolding(w, m, p)) return;
    if (PathChecks(w, m, p, {Q408CheckFall, Q408CheckJump, Q408CheckHeldAction, Q408CheckStop})) return;
    if (Reverse(w) && Speed(p) >= kRunThreshold) {
        Act(w, p, kQ408ActWheelSkidHolding, 23);
        Sound(w, kQ408SoundSkid);
        Clear(w, kTaskWorkAttached);
    } else if (OnWater(p) && AnimIs(p, 55)) {
        Act(w, p, kQ408ActWaterRunHolding, 51);
    }
}

void WaterRun(TaskWork* w, MotionWork* m, PlayerWork* p, bool holding) {
    if (holding ? Q408CheckForcedActionHolding(w, m, p) : Q408CheckForcedAction(w, m, p)) return;
    if (PathChecks(w, m, p, {Q408CheckJump})) return;
    Q408Work* q = GetQ408Work(p);
    if (q == nullptr) return;
    // Leaving the water is confirmed only after 16 frames in a row off it, counted while the end
    // animation plays. One frame that fails the test resets the count, so short gaps between waves
    // or surfaces do not end the water run.
    if (!OnWater(p) && AnimIs(p, holding ? 52 : 46)) {
        if (++q->actionCounter > kWaterExitFrames) {
            q->actionCounter = 0;
            if (holding) {
                Act(w, p, kQ408ActWheelHolding, 59);
            } else {
                Act(w, p, kQ408ActWheel, 58);
                Q408EngineSoundOn(w, p);
            }
        }
        return;
    }
    q->actionCounter = 0;
}

// 35 to 37: the air part, then the landing by the water below.
void WaterAir(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Q408CheckForcedAction(w, m, p)) return;
    if (!Grounded(w)) {
        if (!Q408CheckHoverPress(w, m, p)) JumpHold(w, p, 0.8f);
        return;
    }
    StopHover(w);
    // Read once, after touching down, for all three actions. Where the animation already playing
    // suits the landing, just the mode byte changes: the two water falls landing on water, and the
    // wheel jump landing on dry ground. The other cases start a new animation.
    const bool water = WaterBelow(p);
    switch (w->mode) {
    case kQ408ActWaterFall:
        if (!water) {
            Act(w, p, kQ408ActWheel, 58);
            Q408EngineSoundOn(w, p);
        } else {
            w->mode = kQ408ActWaterRun;
            Q408EngineSoundOff(w, p);
        }
        break;
    case kQ408ActWaterFallHolding:
        if (!water) {
            Act(w, p, kQ408ActWheelHolding, 58);
            Q408EngineSoundOn(w, p);
        } else {
            w->mode = kQ408ActWaterRunHolding;
            Q408EngineSoundOff(w, p);
        }
        break;
    default:
        if (!water) {
            w->mode = kQ408ActWheel;
            Q408EngineSoundOn(w, p);
        } else {
            Act(w, p, kQ408ActWaterRun, 45);
            Q408EngineSoundOff(w, p);
        }
        break;
    }
}

void WaterJump(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Q408CheckForcedActionHolding(w, m, p)) return;
    if (!Grounded(w)) {
        JumpHold(w, p, 0.4f);
        Q408CheckHeldAction(w, m, p);
        return;
    }
    if (!OnWater(p))
        w->mode = kQ408ActWheelHolding;
    else
        Act(w, p, kQ408ActWaterRunHolding, 50);
}

void Descent(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Q408CheckForcedAction(w, m, p) || !Grounded(w)) return;
    StopHover(w);
    if (Reverse(w) && Speed(p) > 0.0f) {
        Act(w, p, kQ408ActSkid, 10);
        return;
    }
    Attitude(w, m);
    if (Q408CheckStop(w, m, p) == 0) {
        Act(w, p, kQ408ActRun, 9);
        Sound(w, kQ408SoundHardLand);
        CreateQ408LandingDust(w, m);
    } else {
        p->anim.reqAnim = 10;
        Sound(w, kQ408SoundStep);
    }
}

void Climb(TaskWork* w, MotionWork* m, PlayerWork* p, bool steer) {
    if (Q408CheckForcedAction(w, m, p)) return;
    if (PathChecks(w, m, p, {Q408CheckJump})) return;
    // The flag is the climb's hold on the path. Once something else has cleared it the character
    // falls, and the velocity is reset so no climbing speed is carried into the fall.
    if (!(w->flags & kTaskWorkAttached)) {
        Act(w, p, kQ408ActFall, 8);
        ResetPlayerVelocity(m, p);
        Clear(w, kTaskWorkAttached);
        return;
    }
    if (!steer) return;
    int32_t angle = 0;
    if (GetPlayerAnalog(w, &angle, nullptr) == 0) return;
    const int32_t cameraY = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
    // Compares the stick with the camera's heading: within a quarter turn (0x4000), edge included,
    // it climbs forward, otherwise backward. With the camera at 0 the reference is 0xC000, so a
    // stick angle of 0xC000 gives 0.1875 and 0x4000 gives -0.1875. A null camera counts as heading
    // 0.
    p->localSpeed.x = DiffAngleAbs(angle, 0xC000 - cameraY) <= 0x4000 ? kClimbSpeed : -kClimbSpeed;
}

void TimeUp(TaskWork* w, PlayerWork* p) {
    if (AnimIs(p, 69) && p->anim.frame >= static_cast<float>(kTimeUpFrame)) {
        KillPlayer(PlayerNumberOf(w));
        w->mode = kQ408ActDead;
    }
}

void ClearPose(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (AnimIs(p, 67) && p->anim.frame >= static_cast<float>(kClearPoseFrame)) {
        // The task comes from g_task, because the transitions are not given it. The effects appear
        // once: the mode changes in the same step, so the next frame no longer comes through here.
        if (g_task != nullptr) CreateQ408MuzzleEffects(g_task, p, GetQ408Weapon(p));
        w->mode = kQ408ActForcedPose;
    }
    Forced(w, m, p);
}

void Seated(TaskWork* w, PlayerWork* p) {
    // Only a ride request leads out of the seat; other requests are passed over in this action.
    if ((w->flags & kTaskWorkRequestPending) && w->subMode == PREQ_RIDE) {
        Act(w, p, kQ408ActBounce, 6);
        Clear(w, kQ408FlagJumpA | kQ408FlagJumpB | kTaskWorkAttached);
    }
}

void GardenCarry(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {Q408CheckForcedActionHolding, Q408CheckFall, Q408CheckJump})) return;
    const Task* held = p->heldObject;
    if (!Alive(held) || HeldId(p) != kGardenCreature) {
        Q408SetStand(w, m, p);
        Q408DropHeld(w, m, p);
    } else if (!Stick(w)) {
        Act(w, p, kQ408ActHold, 84);
    }
}

void Garden(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // The garden action cannot be broken off by a jump, while the grab, hold and release can. A
    // request or lost ground ends all four.
    const bool jumps = w->mode != kQ408ActGardenAction;
    if (jumps ? Any(w, m, p, {Q408CheckForcedAction, Q408CheckFall, Q408CheckJump})
              : Any(w, m, p, {Q408CheckForcedAction, Q408CheckFall}))
        return;
    switch (w->mode) {
    case kQ408ActGardenGrab:
        Q408CheckGardenLift(w, m, p);
        break;
    case kQ408ActGardenHold:
        // Letting go of the button or moving the stick begins the release. The release then waits
        // for animation 89 to be over before the character stands.
        if (CheckGardenGrabInput(w, m, p) == 0 || Stick(w)) w->mode = kQ408ActGardenRelease;
        break;
    case kQ408ActGardenRelease:
        if (!AnimIs(p, 89)) Q408SetStand(w, m, p);
        break;
    default:
        if (!AnimIs(p, 90)) Q408SetStand(w, m, p);
        break;
    }
}

void Transitions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // One action is handled per call: a handler that changes the mode byte has its successor run
    // in the next frame. A new action must be added here, or it has no way out other than a hit.
    switch (w->mode) {
    case kQ408ActStand:
        Stand(w, m, p);
        break;
    case kQ408ActRun:
        Run(w, m, p);
        break;
    case kQ408ActPathRun:
        PathRun(w, m, p);
        break;
    case kQ408ActJump:
        Jump(w, m, p);
        break;
    case kQ408ActBounce:
    case kQ408ActSpring:
        Launched(w, m, p, kQ408ActFall, 7);
        break;
    case kQ408ActFall:
        Fall(w, m, p);
        break;
    case kQ408ActSkid:
        if (Any(w, m, p, {Q408CheckForcedAction, Q408CheckFall, Q408CheckJump})) break;
        Skid(w, m, p, 10, kQ408ActRun, 19, ToStand);
        break;
    case kQ408ActPush:
        Push(w, m, p);
        break;
    case kQ408ActKnockBack:
        KnockBack(w, m, p);
        break;
    case kQ408ActStopped:
        if (Any(w, m, p, {Q408CheckForcedAction, Q408CheckFall, Q408CheckJump, Q408CheckStop})) break;
        if (Speed(p) >= 0.0f) {
            w->mode = kQ408ActRun;
            Q408ChooseRunAnimation(w, m, p);
        }
        break;
    case kQ408ActTurn:
        if (Q408CheckFall(w, m, p)) break;
        if (!AnimIs(p, 17) && !AnimIs(p, 18)) Q408SetStand(w, m, p);
        break;
    case kQ408ActSlide:
        Slide(w, m, p);
        break;
    case kQ408ActForcedPose:
        Forced(w, m, p);
        break;
    case kQ408ActLift:
        if (Any(w, m, p, {Forced, Q408CheckFall})) break;
        Q408CheckLift(w, m, p);
        break;
    case kQ408ActPutDown:
    case kQ408ActThrow:
        if (Forced(w, m, p)) break;
        // Stays in the action until the object is released and none of the animations 35, 36 and
        // 39 is playing, so standing up cannot cut the gesture short.
        if (Q408ReleaseHeld(w, m, p) == 0 && !AnimIs(p, 35) && !AnimIs(p, 36) && !AnimIs(p, 39))
            Q408SetStand(w, m, p);
        break;
    case kQ408ActHold:
        Hold(w, m, p);
        break;
    case kQ408ActHeavyHold:
        // Letting go is tested first, and a jump is considered only if the push or release check
        // did nothing.
        if (Q408CheckPushRelease(w, m, p) == 0) Q408CheckJump(w, m, p);
        break;
    case kQ408ActWalkHolding:
        WalkHolding(w, m, p);
        break;
    case kQ408ActSkidHolding:
        if (Any(w, m, p, {Q408CheckForcedActionHolding, Q408CheckFall, Q408CheckJump})) break;
        Skid(w, m, p, 23, kQ408ActWalkHolding, 61, ToHoldAfterSkid);
        break;
    case kQ408ActFallHolding:
        FallHolding(w, m, p);
        break;
    case kQ408ActJumpHolding:
        JumpHolding(w, m, p);
        break;
    case kQ408ActBounceHolding:
    case kQ408ActSpringHolding:
        Launched(w, m, p, kQ408ActFallHolding, 32);
        break;
    case kQ408ActPull:
        Pull(w, m, p);
        break;
    case kQ408ActAirThrow:
        AirThrow(w, m, p);
        break;
    case kQ408ActPushedBack:
        PushedBack(w, m, p);
        break;
    case kQ408ActDelayedJump:
        DelayedJump(w, m, p);
        break;
    case kQ408ActWheel:
        Wheel(w, m, p);
        break;
    case kQ408ActWheelHolding:
        WheelHolding(w, m, p);
        break;
    case kQ408ActWaterRun:
        WaterRun(w, m, p, false);
        break;
    case kQ408ActWaterRunHolding:
        WaterRun(w, m, p, true);
        break;
    case kQ408ActWaterFall:
    case kQ408ActWaterFallHolding:
    case kQ408ActWheelJump:
        WaterAir(w, m, p);
        break;
    case kQ408ActWaterJump:
        WaterJump(w, m, p);
        break;
    case kQ408ActWaterLanding:
        if (Any(w, m, p, {Q408CheckForcedAction, Q408CheckFall, Q408CheckJump})) break;
        Skid(w, m, p, 47, kQ408ActRun, 19, ToStandAfterWater);
        break;
    case kQ408ActWheelSkidHolding:
        if (Any(w, m, p, {Q408CheckForcedActionHolding, Q408CheckFall, Q408CheckJump})) break;
        Skid(w, m, p, 23, kQ408ActWheelHolding, 24, ToHoldAfterSkid);
        break;
    case kQ408ActDescent:
        Descent(w, m, p);
        break;
    case kQ408ActClimb:
        Climb(w, m, p, true);
        break;
    case kQ408ActClimbHold:
        Climb(w, m, p, false);
        break;
    case kQ408ActTimeUp:
        TimeUp(w, p);
        break;
    case kQ408ActClearPose:
        ClearPose(w, m, p);
        break;
    case kQ408ActSeated:
        Seated(w, p);
        break;
    case kQ408ActGardenCarry:
        GardenCarry(w, m, p);
        break;
    case kQ408ActGardenGrab:
    case kQ408ActGardenHold:
    case kQ408ActGardenRelease:
    case kQ408ActGardenAction:
        Garden(w, m, p);
        break;
    case kQ408ActScripted:
        // A scripted move ends when its path queue is gone. Until then no request, fall or jump
        // check runs, so the script keeps full control.
        if (w->extension == nullptr || w->extension->pathQueue == nullptr) {
            Attitude(w, m);
            Q408SetStand(w, m, p);
        }
        break;
    default:
        // 0, 30, 41, 42, 44, 45, 46, 50 and 51 decide nothing here.
        break;
    }
}

} // namespace

void Q408CheckAction(Task* task, MotionWork* motion, PlayerWork* player) {
    TaskWork* work = task->work;
    g_task = task;
    if (IsGardenLevel())
        SetPlayerActionPrompt(PlayerNumberOf(work), Q408GetActionPrompt(work, motion, player));
    // Hits must come before the transitions: a knock-back that starts here is then handled in the
    // same frame, with its request already cancelled. The garden prompt above is worked out
    // earlier still, from the action the frame began with.
    Hits(work, motion, player);
    Transitions(work, motion, player);
    g_task = nullptr;
}

// Returns 1 when a new action was set, so that the caller stops, and 0 when it should go on with
// its own tests. Zero does not always mean nothing happened: a path request can set the path flag
// and still let the action continue.
int32_t Q408CheckForcedAction(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (TakeAutoControl(work)) return 0;
    if (StartQueuedScriptedMove(work, kQ408ActScripted, kQ408FlagJumpB | kTaskWorkAttached)) return 1;
    if (!(work->flags & kTaskWorkRequestPending)) return 0;
    // Cleared for the requests that leave the switch with break. Those that need the path flag
    // afterwards must return from inside the switch, otherwise the flag they have just set would
    // be wiped at the end.
    const uint16_t both = kQ408FlagJumpB | kTaskWorkAttached;
    switch (work->subMode) {
    case PREQ_TOW:
    case PREQ_2:
        Act(work, player, kQ408ActPathRun, 3);
        player->pathDistance = 0.0f;
        Clear(work, kQ408FlagJumpB);
        Set(work, kTaskWorkAttached);
        return 1;
    case PREQ_BOUNCE:
    case PREQ_TRAMPOLINE:
    case PREQ_TRAMPOLINE2:
    case PREQ_TRAMPOLINE3:
        Act(work, player, kQ408ActBounce, 6);
        ZeroAngles(work);
        break;
    case PREQ_SPRING_UP:
        Act(work, player, kQ408ActSpring, 6);
        break;
    case PREQ_STAND_POSE2:
    case PREQ_STAND_POSE3:
    case PREQ_STOP:
    case PREQ_HURT_STOP:
    case PREQ_15:
        Act(work, player, kQ408ActForcedPose, work->subMode == PREQ_15 ? 11 : 0);
        Attitude(work, motion);
        ZeroSpeeds(motion, player);
        break;
    case PREQ_WIND_PUSH:
        Act(work, player, kQ408ActFall, 16);
        break;
    case kCodeSeat:
        Seat(work, motion, player);
        return 1;
    case PREQ_WIN_POSE:
        WinPose(work, motion, player);
        return 1;
    case PREQ_RELEASE:
    case PREQ_LAUNCH:
        Q408SetStand(work, motion, player);
        break;
    case PREQ_ON_PATH:
        PathOn(work, player, kQ408ActRun, true);
        return 0;
    case PREQ_PUT_ON_PATH:
        // The request takes hold only in the air; on the ground it is ignored.
        if (Grounded(work)) return 0;
        PathHold(work, motion, player);
        return 1;
    case PREQ_CARRY: {
        // The object to carry comes in user1 and must still be alive. Both sides are marked, the
        // object as held and the player as holding with a pointer to it, because Holding and
        // HeldGone read different halves of that link.
        Task* object = static_cast<Task*>(work->user1.p);
        if (!Alive(object)) return 0;
        Act(work, player, kQ408ActHold, 25);
        player->heldObject = object;
        object->work->flags |= kObjectHeld;
        Set(work, kQ408FlagHolding);
        Clear(work, kQ408FlagTaken | kQ408FlagJumpA | kQ408FlagJumpB | kTaskWorkAttached);
        return 1;
    }
    case PREQ_DIE:
        if (work->mode == kQ408ActDead) return 0;
        // The animation is chosen before the mode changes, since DeathAnim reads the mode. The
        // test above keeps a second request from restarting the death.
        player->anim.reqAnim = DeathAnim(work);
        work->mode = kQ408ActDead;
        return 1;
    default:
        return 0;
    }
    Clear(work, both);
    return 1;
}

// Differs from the empty-handed check in that queued scripted moves are not started here. Bounces,
// springs, wind and plain stops keep the object and use the holding animations; towing, hurt
// stops, the win pose and being put on a path drop it first.
int32_t Q408CheckForcedActionHolding(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (TakeAutoControl(work)) return 0;
    if (!(work->flags & kTaskWorkRequestPending)) return 0;
    switch (work->subMode) {
    case PREQ_TOW:
        Q408DropHeld(work, motion, player);
        Act(work, player, kQ408ActPathRun, 3);
        player->pathDistance = 0.0f;
        Clear(work, kQ408FlagJumpB);
        Set(work, kTaskWorkAttached);
        return 1;
    case PREQ_BOUNCE:
    case PREQ_TRAMPOLINE:
    case PREQ_TRAMPOLINE2:
    case PREQ_TRAMPOLINE3:
        Act(work, player, kQ408ActBounceHolding, 31);
        break;
    case PREQ_SPRING_UP:
        Act(work, player, kQ408ActSpringHolding, 31);
        break;
    case PREQ_STAND_POSE2:
    case PREQ_STAND_POSE3:
    case PREQ_STOP:
        Act(work, player, kQ408ActForcedPose, 25);
        Attitude(work, motion);
        ZeroSpeeds(motion, player);
        break;
    case PREQ_WIND_PUSH:
        Act(work, player, kQ408ActFallHolding, 33);
        break;
    case PREQ_HURT_STOP:
    case PREQ_15:
        Q408DropHeld(work, motion, player);
        Act(work, player, kQ408ActForcedPose, 11);
        Attitude(work, motion);
        ZeroSpeeds(motion, player);
        break;
    case kCodeSeat:
        Seat(work, motion, player);
        return 1;
    case PREQ_WIN_POSE:
        Q408DropHeld(work, motion, player);
        WinPose(work, motion, player);
        return 1;
    case PREQ_RELEASE:
        Act(work, player, kQ408ActHold, 25);
        break;
    case PREQ_ON_PATH:
        PathOn(work, player, kQ408ActWalkHolding, false);
        return 0;
    case PREQ_PUT_ON_PATH:
        if (Grounded(work)) return 0;
        Q408DropHeld(work, motion, player);
        PathHold(work, motion, player);
        return 1;
    case PREQ_DIE:
        Act(work, player, kQ408ActDead, 69);
        return 1;
    default:
        return 0;
    }
    Clear(work, kTaskWorkAttached);
    return 1;
}

int32_t Q408CheckFall(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (Grounded(work)) return 0;
    // Only a light load stays in the hands during a fall. Anything heavier is dropped, and the
    // character falls empty-handed.
    if (Holding(work) && (GetPlayerLoadWeight(work) & kLoadLight)) {
        Act(work, player, kQ408ActFallHolding, 33);
        return 1;
    }
    if (Holding(work)) Q408DropHeld(work, motion, player);
    Act(work, player, kQ408ActFall, 8);
    return 1;
}

int32_t Q408CheckJump(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (CheckPlayerJumpInput(work) == 0) return 0;
    // A load that is not light cannot be jumped with and is dropped first. Holding is then asked
    // again, so the kind of jump follows from what is in the hands after the drop.
    if (Holding(work) && !(GetPlayerLoadWeight(work) & kLoadLight)) Q408DropHeld(work, motion, player);
    if (Holding(work)) {
        // From the water run only the mode byte changes, here and in the empty-handed branch, so
        // the water animation carries on through the jump.
        if (work->mode == kQ408ActWaterRunHolding) {
            work->mode = kQ408ActWaterFallHolding;
        } else {
            Act(work, player, kQ408ActJumpHolding, 41);
            Q408EngineSoundOff(work, player);
        }
    } else {
        if (work->mode == kQ408ActWaterRun)
            work->mode = kQ408ActWaterFall;
        else
            Act(work, player, kQ408ActJump, 6);
        Task* ground = player->groundEntry;
        if (ground != nullptr && ground->motionWork != nullptr) {
            const VECTOR& v = ground->motionWork->speed;
            SetPlayerPush(PlayerNumberOf(work), v.x, v.y, v.z);
        }
        Q408EngineSoundOff(work, player);
    }
    // Set after the action, for every kind of jump. The hold count restarts at 0 so that JumpHold
    // can stretch this jump from its beginning.
    player->localSpeed.y = player->params.jumpSpeed;
    Clear(work, kTaskWorkOnObject);
    player->jumpHoldCount = 0;
    Sound(work, kSoundJump);
    return 1;
}

int32_t Q408CheckStop(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Animation 9 is the hard landing; it is left to play out before a stop is considered.
    if (AnimIs(player, 9)) return 0;
    // Compares with exactly zero: a speed of 0.01 still counts as moving, so the run control has
    // to bring the speed fully to 0 before the character stops.
    if (Stick(work) || Speed(player) != 0.0f) return 0;
    if (!Holding(work)) {
        Q408SetStand(work, motion, player);
    } else if (GetPlayerLoadWeight(work) & (kLoadMedium | kLoadHeavy)) {
        Act(work, player, kQ408ActHeavyHold, 30);
    } else {
        Act(work, player, kQ408ActHold, 25);
    }
    return 1;
}

int32_t Q408CheckHoverPress(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!JumpPressed(work)) return 0;
    // All three axes are wiped, so the press stops the forward movement as well as the rise or
    // fall.
    player->localSpeed = {0.0f, 0.0f, 0.0f};
    return 1;
}

void Q408SetStand(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    work->mode = kQ408ActStand;
    player->charTimer = 0;
    Q408ChooseIdleAnimation(work, motion, player);
}

void Q408ChooseIdleAnimation(TaskWork* work, MotionWork*, PlayerWork* player) {
    AnimCtrl& anim = player->anim;
    // For unit vectors this is the cosine of the ground's tilt. Level ground gives 1; a 30 degree
    // slope gives about 0.87, which lies between the two limits and picks a slope pose; at 45
    // degrees or more the requested animation is left as it is.
    const float c = -hxVectorDot(&GravityVector, &player->groundNormal);
    if (c <= hxCos(kFlatTilt)) {
        if (!(player->surfaceFlags & SurfaceFollow) && c > hxCos(kSlopeTilt)) {
            const int32_t a = GroundSlopeFacing(work, player, kSlopeZeroIsForward);
            anim.reqAnim = a >= 0x4000 && a <= 0xC000 ? 85 : 86;
        }
    } else {
        const uint16_t r = anim.reqAnim;
        // The animations listed here may go on while standing, and during them the long wait can
        // end in animation 73 with a voice. Any other request is replaced by the plain stand 0.
        if (r == 0 || r == 42 || r == 43 || r == 73 || r == 74 || r == 75) {
            if (player->charTimer > kIdleVoiceFrames) {
                player->charTimer = 0;
                anim.reqAnim = 73;
                PlayCharLevelVoice(work);
            }
        } else {
            anim.reqAnim = 0;
        }
    }
    ++player->charTimer;
}

void Q408ChooseRunAnimation(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    AnimCtrl& anim = player->anim;
    // These are left to finish by themselves: 19 and 24 are the turns after a skid, 9 the hard
    // landing. Choosing by speed would cut them off.
    if (anim.reqAnim == 19 || anim.reqAnim == 24 || anim.reqAnim == 9) return;
    // The excess word counts five times, so the faster animation can start a little early: speed
    // 0.8 with an excess of 0.05 gives 1.05, which is over 1.0 and picks 2, or 22 when holding.
    const float v = 5.0f * motion->words[kMotionWordExcess].f + Speed(player);
    if (Holding(work))
        anim.reqAnim = v <= kRunThreshold ? 26 : 22;
    else
        anim.reqAnim = v <= kRunThreshold ? 1 : 2;
}

int32_t Q408Hover(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (!(player->upgrades & kQ408UpgradeHover)) return 0;
    if (!JumpHeld(work)) {
        StopSE(kQ408SoundHover);
        return 0;
    }
    Q408FrameFlags& f = Q408Flags();
    player->accel.y = 0.0f;
    // A fast fall is caught in a single step: -2.0 becomes -0.4. From there the speed rises by
    // 0.05 a frame, so -0.4 becomes -0.35.
    motion->speed.y = std::fmax(motion->speed.y + kHoverRise, kHoverFloor);
    const Q408Work* q = GetQ408Work(player);
    CreateQ408HoverDust(work, nullptr, nullptr, q != nullptr ? q->groundHeight : work->position.y);
    // The sound starts only in the first frame of a hover; asking for it every frame would begin
    // it again and again.
    if (!f.hoveredLastFrame) Sound(work, kQ408SoundHover);
    f.hovering = 1;
    return 1;
}

int32_t Q408HoverHolding(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (!(player->upgrades & kQ408UpgradeHover)) return 0;
    if (!JumpHeld(work)) {
        StopSE(kQ408SoundHover);
        return 0;
    }
    Q408FrameFlags& f = Q408Flags();
    // With an object in the hands the booster brakes only once the fall has reached -0.4, so it
    // does not touch the rise of a jump. The dust, the sound and the hovering flag come in any
    // case while the button is held.
    if (motion->speed.y <= kHoverFloor) {
        motion->push.y = 0.0f;
        player->accel.y = 0.0f;
        motion->speed.y = std::fmax(motion->speed.y + kHoverRise, kHoverFloor);
    }
    const Q408Work* q = GetQ408Work(player);
    CreateQ408HoverDust(work, nullptr, nullptr, q != nullptr ? q->groundHeight : work->position.y);
    if (!f.hoveredLastFrame) Sound(work, kQ408SoundHover);
    f.hovering = 1;
    return 1;
}

void Q408WheelControl(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Runs first, because the lines below overwrite the vertical and sideways speed and the
    // acceleration it leaves behind. Only its turning and its effect on the forward speed remain.
    PlayerRunControl(work, motion, player);
    float m = 0.0f;
    float& s = player->localSpeed.x;
    // A stick pushed fully to 1.0 adds 0.03 a frame. Without the stick the speed is braked towards
    // zero from either side: 0.5 becomes 0.44, -0.5 becomes -0.41.
    if (GetPlayerAnalog(work, nullptr, &m) != 0)
        s += kWheelAccel * 0.5f * m;
    else
        s += s < 0.0f ? kWheelBackBrake : kWheelBrake;
    // While the input is locked, 0.06 a frame is added and the upper limit of 2.5 is lifted, so a
    // boost is not cut down. With the stick at rest this cancels the brake, and a forward speed
    // stays as it was. The backward limit holds in both cases.
    if (player->noInputTimer == 0) {
        if (s > kWheelTop) s = kWheelTop;
    } else {
        s += kWheelAccel;
    }
    if (s < -kWheelTop) s = -kWheelTop;
    player->localSpeed.y = kWheelDown;
    player->localSpeed.z = 0.0f;
    player->accel = {0.0f, 0.0f, 0.0f};
}

void Q408ClimbStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    VECTOR down{0.0f, player->params.height, 0.0f};
    // The height offset is turned into world space first, so the character hangs from the path
    // point along its own tilt and not straight down.
    LocalToWorldVector(work, &down);
    work->position = {work->position.x - down.x, work->position.y - down.y, work->position.z - down.z};
    float& speed = player->localSpeed.x;
    float& f = player->anim.frame;
    const auto rest = [&] {
        work->mode = kQ408ActClimb;
        speed = 0.0f;
    };
    const bool advanced = motion->words[kMotionWordDrive].f != 0.0f;
    if (speed != 0.0f && !advanced) {
        // The path did not move the character although a speed is set, as at its end. It rests if
        // the animation is at one of its two rest frames; at any other frame the animation simply
        // stands still.
        if (f == 15.0f || f >= 31.0f) rest();
        return;
    }
    if (speed == 0.0f) return;
    // Taken before the frame is stepped, to know which rest frame comes next. Climbing up from 14
    // gives 15, in the first half, and rests there if the stick is free; from 30 it gives 31 and
    // rests likewise. The exact comparison works because the frame moves in whole steps.
    const bool firstHalf = f < 16.0f;
    if (speed > 0.0f) {
        f += 1.0f;
        if (f >= 32.0f) f = 0.0f;
    } else {
        f -= 1.0f;
        if (f < 0.0f) f = 31.0f;
    }
    const bool atRest = firstHalf ? f == 15.0f : f == 31.0f;
    if (atRest && !Stick(work)) rest();
}

void Q408CheckTimeUp(TaskWork* work, MotionWork*, PlayerWork* player) {
    const Q408FrameFlags& f = Q408Flags();
    // Each test from here on only puts the death off: the time stays up, so the next call can
    // start it once the shots are gone, the event is over and the character has existed for 60
    // frames.
    if (!f.countdownEnabled || !f.timeUp) return;
    if (work->mode == kQ408ActTimeUp || work->mode == kQ408ActDead) return;
    const Q408WeaponWork* weapon = GetQ408Weapon(player);
    if (weapon != nullptr && weapon->shotCount > 0) return;
    const Q408Work* q = GetQ408Work(player);
    if (q == nullptr || q->frameCounter < kTimeUpMinFrames) return;
    if (EV_IsPlaying() || work->id == kSecondCopy) return;
    // Must come before the mode is set, as DeathAnim reads the action being interrupted.
    player->anim.reqAnim = DeathAnim(work);
    work->mode = kQ408ActTimeUp;
    KillPlayer(PlayerNumberOf(work));
    StopOwnerSE(work);
    Sound(work, kSoundTimeUp);
    // A lock-on sweep in progress is moved to the drop state, so the weapon does not go on aiming
    // for a dying character.
    if (Q408WeaponWork* w = GetQ408Weapon(player); w != nullptr && w->lockState == LockSweeping)
        w->lockState = LockDrop;
}

int32_t Q408GetActionPrompt(TaskWork* work, MotionWork*, PlayerWork*) {
    constexpr int32_t kPromptHold = 1;
    constexpr int32_t kPromptGrab = 2;
    const uint8_t a = work->mode;
    // A range test: the garden actions from the grab to the garden action have to keep consecutive
    // numbers, or others would be let in. Besides them only standing can show a prompt.
    if (a != kQ408ActStand && (a < kQ408ActGardenGrab || a > kQ408ActGardenAction)) return 0;
    if (!Grounded(work)) return 0;
    const int32_t load = GetPlayerLoadWeight(work);
    if (load == 0) return kPromptGrab;
    const int32_t dir = GetHitDirClass(work);
    // The hold prompt needs a light load, a touch from one of the classes 1 to 4 and a target
    // ahead at nearly the same height: a difference of 1.2 passes, 1.6 does not. If any of these
    // fails the grab prompt is shown.
    if ((load & kLoadLight) && dir >= 1 && dir <= 4) {
        const TaskWork* near = GetNearestHitInAngle(work, 0x4000 - work->angle.y, 0x2000, 146);
        if (near != nullptr) {
            const float dy = near->position.y - work->position.y;
            if (dy < 1.499f && dy > -1.499f) return kPromptHold;
        }
    }
    return kPromptGrab;
}
