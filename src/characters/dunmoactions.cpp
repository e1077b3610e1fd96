// Dunmo's action state machine: the garden prompt, damage, the common checks, the forced actions with and
// without an object in the hands, the transitions of the moving, floating and garden actions, and the idle
// and run animation choice. Carrying and fishing have files of their own.
#include "angleutil.h"
#include "characters/autocontrol.h"
#include "characters/dunmo.h"
#include "characters/dunmostate.h"
#include "characters/fishing.h"
#include "characters/groundslope.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/gravity.h"
#include "collision/hitquery.h"
#include "host/random.h"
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
#include "player/playervelocity.h"
#include "soundqueue.h"

#include <cmath>

using namespace dunmo;

namespace {

constexpr int32_t kIdleVoiceFrames = 1800;
constexpr int32_t kFlatTilt = 4551;  // 25 degrees
constexpr int32_t kSlopeTilt = 8192; // 45 degrees
// Starting and ending a slide use different limits so the action does not flicker: at a
// surfaceUpDot of 0.85 a standing player stays standing, while one already sliding goes on sliding
// until 0.98 is passed or he slows down.
constexpr float kSlopeUp = 0.77f;    // below it a standing player starts to slide
constexpr float kSlideEndUp = 0.98f; // above it a slide ends
constexpr float kFloatDepth = 5.0f;  // water this far above the body lets the belt take him up
constexpr float kBeltDepth = 2.0f;   // water this far above the body keeps the belt up
constexpr float kRollSpeed = 0.75f;
constexpr uint8_t kFloatJumpWeight = 13; // the only objects he can jump off while floating
constexpr float kLiftRate = 0.01f;
constexpr float kLiftUnder = 0.9f;
constexpr float kLiftMax = 0.089f;
constexpr float kLiftJitter = 0.0001f;
constexpr uint16_t kFlagTaskWorkOnObject = kTaskWorkOnObject;

constexpr int32_t kSoundHurt = 1322;
constexpr int32_t kSoundJump = 1310;
constexpr int32_t kSoundJumpB = 17;
constexpr int32_t kSoundLand = 33;
constexpr int32_t kSoundSkid = 18;
constexpr int32_t kSoundPathRoll = 34;
constexpr int32_t kSoundDie = 23;

bool Reverse(TaskWork* work) {
    return CheckPlayerReverseInput(work) != 0;
}

// Null stands for both no recorded partner and a shape index outside the partner's list, so
// callers have to treat it as an ordinary answer.
const CollisionShape* TouchedShape(const TaskWork* work) {
    const CollisionInfo* info = work->collision;
    if (info == nullptr || info->lastPartner == nullptr || info->lastPartnerShape < 0 ||
        info->lastPartnerShape >= info->lastPartner->shapeCount)
        return nullptr;
    return &info->lastPartner->shapes[info->lastPartnerShape];
}

// The value returned is the id byte of the touched object's TaskWork. 0 means no contact flagged
// this frame, no partner, or a partner whose owner has no work record, so 0 cannot be used to
// recognise an object.
uint8_t TouchedWeight(const TaskWork* work) {
    const CollisionInfo* info = work->collision;
    if (info == nullptr || !(info->flags & CollisionContactFlags) || info->lastPartner == nullptr) return 0;
    const Task* owner = info->lastPartner->owner;
    return owner != nullptr && owner->work != nullptr ? owner->work->id : 0;
}

// Compared directly with water surface heights, so the shape offset has to be a world coordinate
// by now. A collision record must hold at least one shape; without a record the task position
// stands in.
float BodyCentreY(const TaskWork* work) {
    return work->collision != nullptr ? work->collision->shapes[0].offset.y : work->position.y;
}

bool WaterBelow(const PlayerWork* player) {
    return (player->ground.aboveFlags & WaterShallow) != 0;
}

// Into action 14: angles from the gravity, all velocity gone.
void Pose(TaskWork* work, MotionWork* motion, PlayerWork* player, uint16_t anim) {
    Act(work, player, kDunmoActForcedPose, anim);
    RestoreAngles(work, motion);
    ResetPlayerVelocity(motion, player);
}

// Codes 16 to 18 hold him still alike with or without a held object: two poses, then the held stance
// upright.
void StillRow(TaskWork* work, MotionWork* motion, PlayerWork* player, uint8_t code) {
    if (code != 18) {
        Pose(work, motion, player, code == 16 ? 32 : 14);
        return;
    }
    // Unlike the poses of action 14, this action ignores hits (DunmoCheckDamage returns early for
    // it), and its own step leaves it for nothing but a ride request.
    Act(work, player, kDunmoActHeldStill, 96);
    work->angle.x = 0;
    work->angle.z = 0;
    ResetPlayerVelocity(motion, player);
}

// The mode is written directly because the animation depends on what he carries. The idle choice
// has to come last: it switches to DunmoStand when the held object is gone, and a later write of
// action 14 would undo that.
void PoseIdle(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    work->mode = kDunmoActForcedPose;
    RestoreAngles(work, motion);
    ResetPlayerVelocity(motion, player);
    DunmoIdleAnimation(work, motion, player);
}

// Forced action 26 never fires: in the run (or the run holding) or fast enough it attaches the path.
void AttachPath(TaskWork* work, PlayerWork* player) {
    if (work->mode == kDunmoActRun || work->mode == kDunmoActRunHolding ||
        player->localSpeed.x > player->params.jogSpeed) {
        player->pathDistance = 0.0f;
        Set(work, kTaskWorkAttached);
    }
}

// The ground test precedes any change, so a false answer leaves action, speed and flags as they
// were and the caller can report that nothing happened.
bool OnPathRoll(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (Grounded(work)) return false;
    if (PlayerNumberOf(work) == 0) PlaySE(kSoundPathRoll, work, 1, 0);
    Act(work, player, kDunmoActPathRoll, 46);
    player->anim.frame = 0.0f;
    ResetPlayerVelocity(motion, player);
    Set(work, kTaskWorkAttached);
    return true;
}

bool ClearsOnlyWhenRolled(uint8_t code) {
    return (code >= 3 && code <= 8) || code == PREQ_RELEASE;
}

// Player 0 alone makes these sounds; for other players the call does nothing.
void Sound(TaskWork* work, int32_t id) {
    if (PlayerNumberOf(work) == 0) PlaySE(id, work, 1, 0);
}

// The checks of the moving actions -------------------------------------------------------------------------

// Checks of action 2 and 3 that also clear the attached flag when they fire.
bool RunChecks(TaskWork* w, MotionWork* m, PlayerWork* p, std::initializer_list<Check> checks) {
    if (Any(w, m, p, checks)) {
        // A check that fired has moved him to an action that does not follow the path, so the
        // attachment has to go with it.
        Clear(w, kTaskWorkAttached);
        return true;
    }
    return false;
}

void StandActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p,
            {DunmoForcedAction, DunmoCheckFloat, DunmoCheckFall, DunmoCheckJump, DunmoCheckGrab,
             DunmoCheckFishingStart}))
        return;
    if (IsGardenLevel()) {
        // A grab that starts here does not end the routine: the stick and slope tests below still
        // run and can replace it in the same frame. The garden action does end it. Its last
        // argument packs three numbers into one, 1 in the low byte, 54 in the next and animation
        // 104 from bit 16 up, which makes 0x683601.
        if (CheckGardenGrabInput(w, m, p) == 1) {
            Act(w, p, kDunmoActGardenGrab, 101);
        } else if (CheckGardenActionInput(w, m, p,
                                          kDunmoActStand | kDunmoActGardenAction << 8 | 104u << 16) == 1) {
            return;
        }
    }
    if (Stick(w)) {
        Act(w, p, kDunmoActRun, 7);
        return;
    }
    const VECTOR& v = p->localSpeed;
    // Steepness alone is not enough: he must also be moving faster than stopSpeed, so a player at
    // rest on a steep surface stays in the stand.
    if (p->surfaceUpDot < kSlopeUp && std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) > p->params.stopSpeed)
        Act(w, p, kDunmoActSlopeSlide, 25);
}

void RunActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (DunmoForcedAction(w, m, p)) return;
    if (RunChecks(w, m, p,
                  {DunmoCheckFloat, DunmoCheckFall, DunmoCheckJump, DunmoCheckFishingStart, DunmoCheckStop}))
        return;
    // The push is tested before the skid, so a player pressed against an object from the right
    // side pushes it whatever the skid test would say.
    if (DunmoContact(w) && GetStickHitDirClass(w) == 4) {
        Act(w, p, kDunmoActPush, 17);
        return;
    }
    // Below walkSpeed a reversed stick causes no skid here; he stays in the run and the movement
    // code deals with the turn.
    if (Reverse(w) && p->localSpeed.x >= p->params.walkSpeed) {
        Act(w, p, kDunmoActSkid, 16);
        Sound(w, kSoundSkid);
        Clear(w, kTaskWorkAttached);
    }
}

void PathRunActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (DunmoForcedAction(w, m, p)) return;
    if (RunChecks(w, m, p, {DunmoCheckFall, DunmoCheckJump})) return;
    // Too slow for the path, he goes back to the plain run and lets the path go in the same step,
    // since action 2 must not inherit the attachment from action 3.
    if (p->localSpeed.x < p->params.walkSpeed) {
        Act(w, p, kDunmoActRun, 7);
        Clear(w, kTaskWorkAttached);
        return;
    }
    RunChecks(w, m, p, {DunmoCheckStop});
}

void JumpActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // The float check comes before the ground test, so a jump that ends in deep enough water
    // becomes floating without passing through DunmoLand.
    if (Any(w, m, p, {DunmoForcedAction, DunmoCheckFloat})) return;
    if (!Grounded(w)) {
        // From the top of the jump on, only the animation changes. The action stays 4, so landing
        // is still handled below and the jump button is still read.
        if (m->speed.y <= 0.0f) p->anim.reqAnim = 14;
        if (CheckPlayerJumpHold(w, p) == 1) p->localSpeed.y += 0.8f * p->params.jumpHoldAccel;
        return;
    }
    DunmoLand(w, m, p, 6);
}

void LaunchActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {DunmoForcedAction, DunmoCheckFloat})) return;
    // There is no ground test in these two actions. They last while he rises, and the fall that
    // follows takes care of the landing.
    if (m->speed.y <= 0.0f) Act(w, p, kDunmoActFall, 13);
}

void LandingActions(TaskWork* w, MotionWork* m, PlayerWork* p, int32_t stopAnim) {
    if (Any(w, m, p, {DunmoForcedAction, DunmoCheckFloat})) return;
    if (Grounded(w)) DunmoLand(w, m, p, stopAnim);
}

void SkidActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p,
            {DunmoForcedAction, DunmoCheckFloat, DunmoCheckFall, DunmoCheckJump, DunmoCheckFishingStart}))
        return;
    // The skid turns into a run the other way only when the forward speed is used up and the stick
    // still points back; until then he keeps sliding.
    if (p->localSpeed.x <= 0.0f && Reverse(w)) {
        Act(w, p, kDunmoActRun, 24);
        // Run control is applied at once for the new action, and afterwards the facing is set
        // straight to the wanted heading, so the turn is finished within this frame instead of
        // being eased round.
        PlayerRunControl(w, m, p);
        w->angle.y = m->words[kMotionWordWantedHeading].i;
        return;
    }
    // The animation number is the end signal: once the controller has moved on from 16 the skid is
    // over. The bump and garden steps end the same way, so changing an animation number in Act
    // means changing it in the matching test too.
    if (!AnimIs(p, 16)) DunmoStand(w, m, p);
}

void HurtActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (DunmoForcedAction(w, m, p)) return;
    if (AnimIs(p, 19) || AnimIs(p, 20)) {
        // On the frame of the hit he may still count as grounded, and userWord has just been set
        // to 120, so the landing is not accepted yet. One frame later Damage has counted it down
        // to 119, and from then on touching the ground starts animation 20.
        if (Grounded(w) && w->userWord != kDunmoHitInvulnerableFrames) {
            RestoreAngles(w, m);
            p->anim.reqAnim = 20;
        }
        return;
    }
    // Reached when neither hurt animation is current any more: he stands if speed and stick are
    // both zero, otherwise he runs on with an animation chosen from his speed.
    if (DunmoCheckStop(w, m, p)) return;
    w->mode = kDunmoActRun;
    DunmoRunAnimation(w, m, p);
}

void BumpActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // Forced requests are not looked at during a bump; only water and the loss of ground can cut
    // it short.
    if (Any(w, m, p, {DunmoCheckFloat, DunmoCheckFall})) return;
    if (!AnimIs(p, 22) && !AnimIs(p, 23)) DunmoStand(w, m, p);
}

void SlopeSlideActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (Any(w, m, p, {DunmoForcedAction, DunmoCheckFloat, DunmoCheckFall, DunmoCheckJump})) return;
    if (Stick(w)) {
        Act(w, p, kDunmoActRun, 7);
        return;
    }
    // This measures the motion record's speed, whereas the test that starts the slide in
    // StandActions uses the player's local speed.
    const VECTOR& v = m->speed;
    if (std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) < p->params.stopSpeed || p->surfaceUpDot > kSlideEndUp)
        DunmoStand(w, m, p);
}

void PathRollActions(TaskWork* w, MotionWork* m, PlayerWork* p, bool steer) {
    if (DunmoForcedAction(w, m, p)) return;
    if (DunmoCheckJump(w, m, p)) {
        Clear(w, kTaskWorkAttached);
        return;
    }
    // Losing the attached flag is how this action learns that the path has let go of him. The jump
    // above clears the flag itself, so it must return before this test.
    if (!(w->flags & kTaskWorkAttached)) {
        Act(w, p, kDunmoActFall, 14);
        return;
    }
    if (!steer) return;
    int32_t angle = 0;
    if (GetPlayerAnalog(w, &angle, nullptr) == 0) return;
    const int32_t cameraY = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
    // The cast to 16 bits wraps the difference into half a turn either way. With the camera at 0,
    // a stick angle of 0xC000 gives 0 and rolls forward, 0x4000 gives -0x8000 and rolls back, and
    // 0 gives -0xC000, which wraps to 0x4000 and still counts as forward.
    const int16_t d = static_cast<int16_t>(angle - (0xC000 - cameraY));
    p->localSpeed.x = d >= -0x4000 && d <= 0x4000 ? kRollSpeed : -kRollSpeed;
}

// The class-13 jump of the floating actions: 1 when the touched object lets him jump and he did.
bool FloatJump(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // The order matters: DunmoCheckJump starts the jump as a side effect, so the object has to be
    // tested first.
    return TouchedWeight(w) == kFloatJumpWeight && DunmoCheckJump(w, m, p) != 0;
}

void FloatActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (DunmoForcedAction(w, m, p)) return;
    // A jump button that is held but not freshly pressed also makes DunmoBeltFloats answer 0, so
    // this covers more than leaving the water.
    if (!DunmoBeltFloats(w, p)) {
        DunmoStand(w, m, p);
        return;
    }
    if (DunmoCheckFloatFishingStart(w, m, p) || FloatJump(w, m, p)) return;
    if (!Stick(w)) {
        // Past the belt test above, a held button can only be one pressed this very frame, so the
        // dive starts on the press. SwimActions relies on the same rule.
        if (JumpHeld(w)) Act(w, p, kDunmoActDive, 88);
        return;
    }
    Act(w, p, kDunmoActSwim, 86);
}

void SwimActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (DunmoForcedAction(w, m, p)) return;
    // Goes to the run, not the stand, because a swimming player is moving and the run keeps his
    // speed.
    if (!DunmoBeltFloats(w, p)) {
        Act(w, p, kDunmoActRun, 7);
        return;
    }
    if (DunmoCheckFloatFishingStart(w, m, p) || FloatJump(w, m, p)) return;
    if (!Stick(w)) {
        Act(w, p, kDunmoActFloat, 90);
        return;
    }
    if (JumpHeld(w)) Act(w, p, kDunmoActDive, 88);
}

void DiveActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (DunmoForcedAction(w, m, p)) return;
    // While the button that started the dive stays down, DunmoBeltFloats answers 0 and the dive
    // goes on. Letting go in water makes it answer 1, and he rises into the float.
    if (DunmoBeltFloats(w, p)) {
        Act(w, p, kDunmoActFloat, 90);
        return;
    }
    if (Grounded(w)) {
        DunmoLand(w, m, p, 6);
        return;
    }
    // Here he is off the ground and the belt does not hold him. Whichever action is chosen, the
    // belt is tested again at the start of its next step.
    if (!JumpHeld(w))
        Act(w, p, kDunmoActFloat, 90);
    else if (Stick(w))
        Act(w, p, kDunmoActSwim, 86);
}

void GardenActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // Despite the name, this decides about the jump: both lists contain the fall check, but the
    // garden action itself cannot be broken off by jumping.
    const bool fallChecks = w->mode != kDunmoActGardenAction;
    if (fallChecks ? Any(w, m, p, {DunmoForcedAction, DunmoCheckFall, DunmoCheckJump})
                   : Any(w, m, p, {DunmoForcedAction, DunmoCheckFall}))
        return;
    switch (w->mode) {
    case kDunmoActGardenGrab:
        PlayerFaceContactObject(w, m);
        // The grab waits for frame 6 of its animation and for something to be touched. Until both
        // are true he stays in this action unless a check above ends it.
        if (p->anim.frame < 6.0f || GetPlayerLoadWeight(w) == 0) return;
        // Only a light load met at direction class 4 is held. The mode is assigned without Act, so
        // the grab animation already running is not requested anew.
        if ((GetPlayerLoadWeight(w) & kLoadLight) && GetHitDirClass(w) == 4)
            w->mode = kDunmoActGardenHold;
        else
            DunmoStand(w, m, p);
        return;
    case kDunmoActGardenHold:
        if (CheckGardenGrabInput(w, m, p) == 0 || Stick(w)) Act(w, p, kDunmoActGardenRelease, 103);
        return;
    case kDunmoActGardenRelease:
        if (!AnimIs(p, 103)) DunmoStand(w, m, p);
        return;
    default:
        if (!AnimIs(p, 104)) DunmoStand(w, m, p);
        return;
    }
}

void HeldStillActions(TaskWork* w, PlayerWork* p) {
    // The ride request is the one way out in this step. Other requests are left as they are, and
    // neither the stick nor the jump button is read.
    if ((w->flags & kTaskWorkRequestPending) && w->subMode == PREQ_RIDE) {
        Act(w, p, kDunmoActSpring, 12);
        Clear(w, kDunmoFlagRodStance | kTaskWorkAttached);
    }
}

// Runs before the action's own checks. Invincibility comes first, then the countdown after an
// earlier hit, and only then can a new hit count.
void Damage(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (player->itemFlags & ItemInvincible) {
        Set(work, kDunmoFlagHurt);
        work->userWord = 0;
        return;
    }
    // A hit sets 120; each later step takes one off and discards new hits, and damaging ground is
    // not looked at either. The 120th step brings it to 0, so the 121st is the first that can hurt
    // again. The hurt flag stays set throughout.
    if (work->userWord != 0) {
        --work->userWord;
        Clear(work, kDunmoFlagHit);
        return;
    }
    if (DunmoCheckDamage(work, motion, player) == 0) {
        Clear(work, kDunmoFlagHurt);
        return;
    }
    Set(work, kDunmoFlagHurt);
    DunmoDropHeld(work, motion, player);
    // The switch in DunmoActionStep goes on to HurtActions in this same frame, and that calls
    // DunmoForcedAction. A request left pending would replace the hurt action before it was ever
    // seen.
    Clear(work, kTaskWorkRolled | kTaskWorkRequestPending | kTaskWorkAttached);
    if (FishingWork.fishingFlags & FISH_HOOKED) FishingWork.fishingFlags |= LINE_TOO_LONG;
    // A shield is spent instead of rings. Both kinds go at once, so one hit uses up whatever
    // protection he had.
    if (player->itemFlags & (ItemShieldA | ItemShieldB))
        player->itemFlags &= static_cast<uint16_t>(~(ItemShieldA | ItemShieldB));
    else
        DropPlayerRings(PlayerNumberOf(work));
}

} // namespace

// Common checks ------------------------------------------------------------------------------------------

int32_t DunmoCheckDamage(TaskWork* work, MotionWork*, PlayerWork* player) {
    // Being dragged in, held still or reeling puts damage off. These early returns do not touch
    // the hit flag; it is cleared only when the hit is taken or during the countdown.
    const uint8_t a = work->mode;
    if (a == kDunmoActDraggedIn || a == kDunmoActHeldStill || DunmoIsReeling(work)) return 0;
    // A win pose that is waiting to be taken beats a hit arriving in the same frame.
    if ((work->flags & kTaskWorkRequestPending) && work->subMode == PREQ_WIN_POSE) return 0;
    if (!(work->flags & kDunmoFlagHit) && !(player->surfaceFlags & SurfaceDamage)) return 0;
    Clear(work, kDunmoFlagRodStance | kDunmoFlagHit);
    Sound(work, kSoundHurt);
    Act(work, player, kDunmoActHurt, 19);
    // He is thrown up at jump speed and backwards at jogSpeed; the minus sign is against his
    // facing, since local x is forward.
    player->localSpeed.y = player->params.jumpSpeed;
    player->localSpeed.x = -player->params.jogSpeed;
    work->userWord = kDunmoHitInvulnerableFrames;
    CameraRestore();
    return 1;
}

int32_t DunmoForcedAction(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Returning 0 means the action was not changed here, so the caller's remaining checks still
    // run while input is under automatic control.
    if (TakeAutoControl(work)) return 0;
    // A queued scripted move is tried before the pending request and needs none to be set.
    if (StartQueuedScriptedMove(work, kDunmoActScriptedMove, kDunmoFlagRodStance | kTaskWorkAttached))
        return 1;
    if (!(work->flags & kTaskWorkRequestPending)) return 0;
    const uint8_t code = work->subMode;
    if (code == PREQ_ON_PATH) {
        AttachPath(work, player);
        // Attaching to a path leaves the action alone, so the answer is 0 and the same frame can
        // still jump, fall or stop.
        return 0;
    }
    // While reeling, this request is used up without effect beyond resetting the underwater count;
    // otherwise it would end the fishing with the refusal below.
    if (code == 36 && DunmoIsReeling(work)) {
        player->underwaterFrames = 0;
        work->subMode = kNoPlayerRequest;
        return 0;
    }
    // The flags every firing clears; codes 3 to 8 and 24 keep the rod stance unless rolled.
    const bool keepStance = ClearsOnlyWhenRolled(code) && !(work->flags & kTaskWorkRolled);
    const uint16_t clear = keepStance ? kTaskWorkAttached : kDunmoFlagRodStance | kTaskWorkAttached;
    switch (code) {
    case PREQ_TOW:
        // This case clears first and returns by itself. The shared clear after the switch contains
        // the attached flag and would undo the attachment just made.
        Clear(work, clear);
        Act(work, player, kDunmoActPathRun, 9);
        player->pathDistance = 0.0f;
        Set(work, kTaskWorkAttached);
        return 1;
    case PREQ_BOUNCE:
    case PREQ_TRAMPOLINE:
    case PREQ_TRAMPOLINE2:
    case PREQ_TRAMPOLINE3:
        Act(work, player, kDunmoActSpring, 12);
        break;
    case PREQ_SPRING_UP:
        Act(work, player, kDunmoActBoost, 12);
        break;
    case PREQ_DASH:
        Act(work, player, kDunmoActGravityLaunch, 47);
        break;
    case PREQ_STAND_POSE2:
    case PREQ_STAND_POSE3:
    case PREQ_STOP:
        Pose(work, motion, player, 0);
        break;
    case PREQ_WIND_PUSH:
        Act(work, player, kDunmoActFall, 21);
        break;
    case 15:
        Pose(work, motion, player, 17);
        break;
    case 16:
    case 17:
    case 18:
        StillRow(work, motion, player, code);
        break;
    case PREQ_WIN_POSE:
        Pose(work, motion, player, 48);
        Clear(work, kTaskWorkRolled);
        ClearPlayerLookAt(0);
        break;
    case PREQ_RELEASE:
        DunmoStand(work, motion, player);
        break;
    case PREQ_PUT_ON_PATH:
        if (!OnPathRoll(work, motion, player)) return 0;
        // Returns directly for the same reason as the tow: OnPathRoll has set the attached flag,
        // and the shared clear would remove it.
        Clear(work, kDunmoFlagRodStance);
        return 1;
    case 36:
        player->underwaterFrames = 0;
        Act(work, player, kDunmoActRodRefused, 97);
        break;
    case PREQ_CARRY: {
        Task* object = static_cast<Task*>(work->user1.p);
        // The object may have ended between the request and this step, so nothing is changed for a
        // dead one.
        if (!Alive(object)) return 0;
        player->heldObject = object;
        // Holding is recorded on both sides, on the object and on the player. DunmoCheckJump looks
        // at both before it starts a jump with something in the hands.
        object->work->flags |= kObjectHeld;
        Set(work, kDunmoFlagHolding);
        Clear(work, kDunmoFlagHeldTaken);
        // Set directly because the animation depends on the object's weight: DunmoIdleAnimation
        // picks 74 for a light one and 30 otherwise, so heldObject and the holding flag must be in
        // place first.
        work->mode = kDunmoActStandHolding;
        DunmoIdleAnimation(work, motion, player);
        break;
    }
    case PREQ_DROWN:
        Act(work, player, kDunmoActDrowned, 98);
        break;
    case PREQ_DIE:
        Act(work, player, kDunmoActDead, 99);
        break;
    default:
        // A code without a case leaves both the action and the flags unchanged.
        return 0;
    }
    Clear(work, clear);
    return 1;
}

int32_t DunmoForcedActionHolding(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (TakeAutoControl(work)) return 0;
    if (!(work->flags & kTaskWorkRequestPending)) return 0;
    const uint8_t code = work->subMode;
    // With something in the hands the rod stance is normally kept; drowning and dying add it to
    // the flags to clear. Springs, boosts, wind and the stop poses keep the object, while the
    // path, win pose and death cases drop it first.
    uint16_t clear = kTaskWorkAttached;
    switch (code) {
    case PREQ_ON_PATH:
        AttachPath(work, player);
        return 0;
    case PREQ_TOW:
        DunmoDropHeld(work, motion, player);
        if (work->flags & kTaskWorkRolled) Clear(work, kDunmoFlagRodStance);
        Act(work, player, kDunmoActPathRun, 9);
        player->pathDistance = 0.0f;
        Set(work, kTaskWorkAttached);
        return 1;
    case PREQ_BOUNCE:
    case PREQ_TRAMPOLINE:
    case PREQ_TRAMPOLINE2:
    case PREQ_TRAMPOLINE3:
        Act(work, player, kDunmoActSpringHolding, 37);
        break;
    case PREQ_SPRING_UP:
        Act(work, player, kDunmoActBoostHolding, 37);
        break;
    case PREQ_STAND_POSE2:
    case PREQ_STAND_POSE3:
    case PREQ_STOP:
        PoseIdle(work, motion, player);
        break;
    case PREQ_WIND_PUSH:
        Act(work, player, kDunmoActFallHolding, 39);
        break;
    case 15:
        DunmoDropHeld(work, motion, player);
        Pose(work, motion, player, 17);
        break;
    case 16:
    case 17:
    case 18:
        StillRow(work, motion, player, code);
        break;
    case PREQ_WIN_POSE:
        DunmoDropHeld(work, motion, player);
        Pose(work, motion, player, 48);
        ClearPlayerLookAt(0);
        break;
    case PREQ_RELEASE:
        work->mode = kDunmoActStandHolding;
        DunmoIdleAnimation(work, motion, player);
        break;
    case PREQ_PUT_ON_PATH:
        // OnPathRoll makes this test too, but only after the object would have been dropped.
        // Testing here keeps it in his hands when the request is refused.
        if (Grounded(work)) return 0;
        DunmoDropHeld(work, motion, player);
        OnPathRoll(work, motion, player);
        Clear(work, kDunmoFlagRodStance);
        return 1;
    case PREQ_DROWN:
        DunmoDropHeld(work, motion, player);
        Act(work, player, kDunmoActDrowned, 98);
        clear |= kDunmoFlagRodStance;
        break;
    case PREQ_DIE:
        Sound(work, kSoundDie);
        DunmoDropHeld(work, motion, player);
        Act(work, player, kDunmoActDead, 99);
        clear |= kDunmoFlagRodStance;
        break;
    default:
        return 0;
    }
    Clear(work, clear);
    return 1;
}

int32_t DunmoCheckFloat(TaskWork* work, MotionWork*, PlayerWork* player) {
    // A held jump button keeps the belt from taking over, so a player can stay under or go through
    // water by holding it.
    if (!(player->upgrades & kDunmoUpgradeBelt) || JumpHeld(work) || !WaterBelow(player)) return 0;
    // With the body centre at 10, a grounded player needs the surface above 15. At 14 he keeps
    // walking, yet if already afloat he stays so, because DunmoBeltFloats asks for more than 12.
    // Off the ground the depth does not matter.
    if (player->ground.aboveHeight <= BodyCentreY(work) + kFloatDepth && Grounded(work)) return 0;
    Act(work, player, kDunmoActFloat, 92);
    return 1;
}

int32_t DunmoCheckFall(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Ground contact must be missing in this frame and the previous one, so a one-frame gap, as on
    // a bump in the floor, does not start a fall.
    if (Grounded(work) || (player->prevTaskFlags & kTaskWorkGroundMask)) return 0;
    // Only a light object stays in his hands when the ground is gone; anything heavier is dropped
    // below.
    if (Holding(work) && (GetPlayerLoadWeight(work) & kLoadLight)) {
        Act(work, player, kDunmoActFallHolding, 39);
        return 1;
    }
    DunmoDropHeld(work, motion, player);
    Act(work, player, kDunmoActFall, 14);
    return 1;
}

int32_t DunmoCheckJump(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (CheckPlayerJumpInput(work) == 0) return 0;
    Sound(work, kSoundJump);
    const Task* held = player->heldObject;
    // The player's flag alone is not trusted: the object must still exist and still be marked as
    // held, or he lets go and makes a plain jump.
    if (Holding(work) && held != nullptr && held->work != nullptr && (held->work->flags & kObjectHeld)) {
        Act(work, player, kDunmoActJumpHolding, 37);
    } else {
        DunmoDropHeld(work, motion, player);
        Act(work, player, kDunmoActJump, 15);
        // A plain jump takes the speed of the object under him along as a push, so leaving a
        // moving platform carries its motion. The carrying jump does not do this.
        Task* ground = player->groundEntry;
        if (ground != nullptr && ground->motionWork != nullptr) {
            const VECTOR& v = ground->motionWork->speed;
            SetPlayerPush(PlayerNumberOf(work), v.x, v.y, v.z);
        }
    }
    player->localSpeed.y = player->params.jumpSpeed;
    Clear(work, kFlagTaskWorkOnObject);
    player->jumpHoldCount = 0;
    Sound(work, kSoundJumpB);
    return 1;
}

int32_t DunmoCheckStop(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // The speed has to be exactly zero, not merely small, so this relies on the movement code
    // bringing it there.
    if (Stick(work) || player->localSpeed.x != 0.0f) return 0;
    if (!Holding(work)) {
        DunmoStand(work, motion, player);
    } else if (work->mode == kDunmoActPush || work->mode == kDunmoActPull ||
               work->mode == kDunmoActPushedBack) {
        // After pushing or pulling he keeps his grip on the object instead of taking the lifted
        // stance.
        Act(work, player, kDunmoActGrip, 36);
    } else {
        work->mode = kDunmoActStandHolding;
        DunmoIdleAnimation(work, motion, player);
    }
    return 1;
}

void DunmoLand(TaskWork* work, MotionWork* motion, PlayerWork* player, int32_t stopAnim) {
    Sound(work, kSoundLand);
    const bool holding = Holding(work);
    // A reversed stick with any forward speed left wins over stopping and running. An air throw
    // lands in the holding skid as well, although his hands are empty by then.
    if (Reverse(work) && player->localSpeed.x > 0.0f) {
        if (holding || work->mode == kDunmoActAirThrow)
            Act(work, player, kDunmoActSkidHolding, 28);
        else
            Act(work, player, kDunmoActSkid, 16);
        return;
    }
    RestoreAngles(work, motion);
    // DunmoCheckStop has already chosen a stance and animation, and the request below overrides
    // only the animation. After a fall, for instance, DunmoStand asks for 0 and the 6 passed in
    // replaces it, with action 1 kept.
    if (DunmoCheckStop(work, motion, player)) {
        if (stopAnim >= 0)
            player->anim.reqAnim = static_cast<uint16_t>(stopAnim);
        else
            DunmoIdleAnimation(work, motion, player);
        return;
    }
    work->mode = holding ? kDunmoActRunHolding : kDunmoActRun;
    DunmoRunAnimation(work, motion, player);
}

int32_t DunmoContact(const TaskWork* work) {
    const CollisionInfo* info = work->collision;
    // Both bits are required: a push from above or below, or a side touch without a push, does not
    // count.
    if (info == nullptr ||
        (info->flags & (CollisionPushed | CollisionSide)) != (CollisionPushed | CollisionSide))
        return 0;
    if (work->flags & kDunmoFlagHit) return 0;
    const CollisionShape* shape = TouchedShape(work);
    // Only a shape known to carry 0x2000 rules the contact out. When no shape can be found the
    // contact still counts.
    return shape != nullptr && (shape->flags & 0x2000) ? 0 : 1;
}

// The step
// ---------------------------------------------------------------------------------------------------

void DunmoActionStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (IsGardenLevel()) SetPlayerActionPrompt(PlayerNumberOf(work), DunmoGardenPrompt(work, motion, player));
    // Damage comes before the switch, so a hit changes the mode first and the hurt step runs in
    // the same frame instead of the old action's checks. The garden prompt above still saw the old
    // action.
    Damage(work, motion, player);
    switch (work->mode) {
    case kDunmoActStand:
        StandActions(work, motion, player);
        break;
    case kDunmoActRun:
        RunActions(work, motion, player);
        break;
    case kDunmoActPathRun:
        PathRunActions(work, motion, player);
        break;
    case kDunmoActJump:
        JumpActions(work, motion, player);
        break;
    case kDunmoActSpring:
    case kDunmoActBoost:
        LaunchActions(work, motion, player);
        break;
    case kDunmoActGravityLaunch:
        // The last argument is used only if he comes to rest on landing: animation 0 after this
        // launch, 6 after a fall.
        LandingActions(work, motion, player, 0);
        break;
    case kDunmoActFall:
        LandingActions(work, motion, player, 6);
        break;
    case kDunmoActSkid:
        SkidActions(work, motion, player);
        break;
    case kDunmoActHurt:
        HurtActions(work, motion, player);
        break;
    case kDunmoActBump:
        BumpActions(work, motion, player);
        break;
    case kDunmoActSlopeSlide:
        SlopeSlideActions(work, motion, player);
        break;
    case kDunmoActForcedPose:
        Forced(work, motion, player);
        break;
    case kDunmoActPathRoll:
        PathRollActions(work, motion, player, true);
        break;
    case kDunmoActPathRollHold:
        PathRollActions(work, motion, player, false);
        break;
    case kDunmoActFloat:
        FloatActions(work, motion, player);
        break;
    case kDunmoActSwim:
        SwimActions(work, motion, player);
        break;
    case kDunmoActDive:
        DiveActions(work, motion, player);
        break;
    case kDunmoActGardenGrab:
    case kDunmoActGardenHold:
    case kDunmoActGardenRelease:
    case kDunmoActGardenAction:
        GardenActions(work, motion, player);
        break;
    case kDunmoActHeldStill:
        HeldStillActions(work, player);
        break;
    case kDunmoActScriptedMove:
        // The scripted move has no end flag of its own; it is over once its path queue is gone,
        // and his angles are then set upright again before he stands.
        if (work->extension == nullptr || work->extension->pathQueue == nullptr) {
            RestoreAngles(work, motion);
            DunmoStand(work, motion, player);
        }
        break;
    default:
        // The range 10 to 28 also spans 11 to 14, but those have cases above and do not get here.
        if ((work->mode >= kDunmoActPush && work->mode <= kDunmoActPushedBack) ||
            work->mode == kDunmoActStickHold)
            DunmoCarryActions(work, motion, player);
        else if (work->mode >= kDunmoActFishRefused && work->mode <= kDunmoActFloatLanding)
            DunmoFishingActions(work, motion, player);
        // 0, 46, 57 and 58 decide nothing.
        break;
    }
}

void DunmoStand(TaskWork* work, MotionWork*, PlayerWork* player) {
    work->mode = kDunmoActStand;
    player->anim.reqAnim = 0;
    player->charTimer = 0;
    player->anim.mode = kAnimModeChangePending;
}

void DunmoIdleAnimation(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    AnimCtrl& anim = player->anim;
    if (Holding(work)) {
        // Must come before HeldWeight, which relies on an object that still has its records.
        if (DunmoHeldGone(work, player)) {
            DunmoStand(work, motion, player);
            return;
        }
        anim.reqAnim = HeldWeight(player) == kWeightLight ? 74 : 30;
        return;
    }
    // On level ground this is 1. The limits are about 0.906 and 0.707, so a 20 degree slope
    // (0.940) gets the flat idle, a 30 degree one (0.866) the slope stance, and on 50 degrees
    // (0.643) the current animation is left alone.
    const float s = -hxVectorDot(&GravityVector, &player->groundNormal);
    if (s > hxCos(kFlatTilt)) {
        // Requests up to 5 are idle animations and may play on; anything higher was left over from
        // another action and goes back to 0.
        if (anim.reqAnim > 5) anim.reqAnim = 0;
        if (player->charTimer > kIdleVoiceFrames) {
            player->charTimer = 0;
            anim.reqAnim = 1;
            PlayCharLevelVoice(work);
        }
    } else if (!(player->surfaceFlags & SurfaceFollow) && s > hxCos(kSlopeTilt)) {
        const int32_t a = GroundSlopeFacing(work, player, kSlopeZeroIsForward);
        // Facing within a quarter turn of the slope's zero direction gives 5, the other half gives
        // 4.
        anim.reqAnim = a <= 0x4000 || a >= 0xC000 ? 5 : 4;
    }
    // Counts calls on any ground, but the voice is played on flat ground alone, so time spent
    // standing on a slope can bring it on as soon as he reaches level ground.
    ++player->charTimer;
}

void DunmoRunAnimation(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    AnimCtrl& anim = player->anim;
    // These two are left to play out; 24 is the turn out of a skid, which the speed choice below
    // would otherwise cut off at once.
    if (anim.reqAnim == 24 || anim.reqAnim == 29) return;
    const PhysicsParams& p = player->params;
    // The excess counts five times, so the legs can run faster than he moves. A local speed of 1
    // with an excess of 0.2 is judged as 2.
    const float v = 5.0f * motion->words[kMotionWordExcess].f + player->localSpeed.x;
    if (Holding(work)) {
        if (DunmoHeldGone(work, player)) {
            DunmoStand(work, motion, player);
            return;
        }
        if (HeldWeight(player) == kWeightLight)
            anim.reqAnim = v > p.jogSpeed ? 76 : 75;
        else
            anim.reqAnim = v > p.jogSpeed ? 27 : 31;
        return;
    }
    if (v > p.rushSpeed)
        anim.reqAnim = 11;
    else if (v > p.runSpeed)
        anim.reqAnim = 10;
    else if (v > p.jogSpeed)
        anim.reqAnim = 9;
    else if (v > p.walkSpeed)
        anim.reqAnim = 8;
    else
        anim.reqAnim = 7;
}

void DunmoWaterLift(TaskWork* work, MotionWork*, PlayerWork* player) {
    const float surface = player->ground.aboveHeight;
    // With the surface at 10, his position at 5 and the body centre at 8, this gives 0.05, and
    // 0.045 after the cut for a submerged body. Above the surface the value is negative and pulls
    // him down; only the upward side is limited.
    float push = kLiftRate * (surface - work->position.y);
    if (BodyCentreY(work) < surface) push *= kLiftUnder;
    push += static_cast<float>(host::rand()) / 32768.0f * kLiftJitter;
    if (push > kLiftMax) push = kLiftMax;
    SetPlayerPush(PlayerNumberOf(work), 0.0f, push, 0.0f);
}

int32_t DunmoBeltFloats(TaskWork* work, PlayerWork* player) {
    if (!(player->upgrades & kDunmoUpgradeBelt)) return 0;
    // The exception for a fresh press lets the float and swim steps see the press that starts a
    // dive; without it they would leave the water actions first.
    if (JumpHeld(work) && !JumpPressed(work)) return 0;
    if (!WaterBelow(player)) return 0;
    // More than 2 of water above the body centre is needed on the ground, less than the 5 that
    // DunmoCheckFloat asks to begin, so small changes in depth do not switch floating on and off.
    return player->ground.aboveHeight > BodyCentreY(work) + kBeltDepth || !Grounded(work) ? 1 : 0;
}

int32_t DunmoGardenPrompt(TaskWork* work, MotionWork*, PlayerWork*) {
    constexpr int32_t kPromptHold = 1;
    constexpr int32_t kPromptGrab = 2;
    const uint8_t a = work->mode;
    // Prompts are given in the stand and in actions 51 to 54; elsewhere, and off the ground, the
    // answer is 0.
    if (a != kDunmoActStand && (a < kDunmoActGardenGrab || a > kDunmoActGardenAction)) return 0;
    if (!Grounded(work)) return 0;
    const int32_t load = GetPlayerLoadWeight(work);
    const int32_t dir = GetHitDirClass(work);
    if ((load & kLoadLight) && dir >= 1 && dir <= 4) {
        // The facing is turned into the search's heading by subtracting it from a quarter turn,
        // and 8192 is 45 degrees. What is found must also be within 1.499 of his own height, or
        // the general prompt is given instead.
        const TaskWork* near = GetNearestHitInAngle(work, 0x4000 - work->angle.y, 8192, 146);
        if (near != nullptr) {
            const float dy = near->position.y - work->position.y;
            if (dy < 1.499f && dy > -1.499f) return kPromptHold;
        }
    }
    return kPromptGrab;
}
