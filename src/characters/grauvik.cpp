// Grauvik's actor task: creation on the shared player core, the frame order with the movement step of
// every state, the action checks, and the display.
#include "characters/grauvik.h"

#include "characters/actionkit.h"
#include "characters/autocontrol.h"
#include "characters/lirra.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "lib3d/action.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "pad.h"
#include "player/animctrl.h"
#include "player/charext.h"
#include "player/objectcontact.h"
#include "player/pathmotion.h"
#include "player/player.h"
#include "player/playeraccel.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playersteps.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "player/supporttasks.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

#include <initializer_list>

namespace {

constexpr int32_t kCharacterId = 1;

// TaskWork flag bits of the actor beyond the shared ones of task.h.
constexpr uint16_t kFlagHit = 0x0004;
constexpr uint16_t kFlagJumpBits = 0x0500; // set by the jump, read as "in a jump" by the fall check
// One of the two bits in kFlagJumpBits, and the one CheckFall tests to tell a jump from a plain
// fall.
constexpr uint16_t kFlagJumped = 0x0100;
constexpr uint16_t kFlagHolding = 0x0800;
constexpr uint16_t kFlagHurt = 0x8000;

constexpr int16_t kRecoilFrames = 120; // the invulnerability count a recoil starts with
constexpr float kJumpAnimSpeed = 2.0f;
constexpr float kJumpHoldShare = 0.8f;
constexpr float kPathSlideMinSpeed = 1.85f;
constexpr float kRunExcessWeight = 5.0f;
constexpr float kRunAnimExcessWeight = 20.0f;
constexpr int32_t kSoundJump = 17;
constexpr int32_t kHitDirAhead = 4;
constexpr int32_t kHitDirSide = 3;
constexpr int32_t kMoveStepWallBounce = 2;
constexpr uint32_t kFreeMoveButton = 0x400;
constexpr int32_t kJumpMaskIndex = 1;
constexpr uint32_t kShapePushMask = 0x7;

// The animations the states ask for.
enum : uint16_t {
    kAnimStand = 0,
    kAnimLandStop = 1,
    kAnimRunSlowest = 4,
    kAnimRun5 = 5,
    kAnimRun6 = 6,
    kAnimRun7 = 7,
    kAnimRunFastest = 8,
    kAnimJump = 9,
    kAnimFallStart = 12,
    kAnimFall = 13,
    kAnimSkid = 15,
    kAnimTurn = 16,
    kAnimPush = 17,
    kAnimWallBounce = 22,
    kAnimWallBounceEnd = 23,
};

const CollisionShape kBodyShape = {0,    ShapeBody, 0x07,  0xE0, 0x420,    {0.0f, 1.0f, 0.0f},
                                   4.0f, 4.0f,      0.65f, 0.0f, {0, 0, 0}};

// The animation table: the mode and next entry of each row, and which of his actions it shows (0 is the
// action most rows share; 4-5, 6-8, 15 and 16 have their own).
struct Row {
    int8_t mode;
    uint16_t next;
    uint8_t action;
};
// Indexed by animation number, so the rows must stay in the order of the enum above. Row 12, the
// start of a fall, names 13 as next, and row 22 leads to 23 and then to 0; the skid and wall
// bounce checks wait for such a change of animation.
constexpr Row kRows[kGrauvikAnimCount] = {
    {3, 0, 0}, {4, 2, 0},  {3, 2, 0},  {4, 0, 0},  {3, 4, 1},  {3, 5, 1},  {3, 6, 2},  {3, 7, 2},
    {3, 8, 2}, {10, 9, 0}, {3, 10, 0}, {3, 11, 0}, {4, 13, 0}, {3, 13, 0}, {4, 0, 0},  {4, 0, 3},
    {4, 0, 4}, {4, 18, 0}, {3, 18, 0}, {3, 0, 0},  {3, 20, 0}, {3, 21, 0}, {4, 23, 0}, {4, 0, 0},
};
constexpr int32_t kActionCount = 5;
constexpr uint8_t kNodeCount = 24;
// The linked figure and motions his actions pair.
constexpr int32_t kFigureVariant = 7100;

CharAnimEntry AnimTable[kGrauvikAnimCount];
ACTION Actions[kActionCount];

// The welds of his figure: each of the first joints meets halfway, four vertex pairs each.
constexpr int32_t kWeldCount = 4;
constexpr uint16_t kWeldPairs[8] = {0, 0, 1, 1, 2, 2, 3, 3};
// One entry more than there can be welds, so that an empty entry follows the last one.
JoinVertexEntry g_weldList[kWeldCount + 1];

// Fills the file-wide tables anew at each creation. All five actions share one figure and differ
// in their motion, fetched with variants 7100 to 7104.
void BuildTables() {
    OBJECT* figure = GetLinkedFigure(kNodeCount, kFigureVariant);
    for (int32_t i = 0; i < kActionCount; ++i)
        Actions[i] = ACTION{figure, GetLinkedMotion(kNodeCount, kFigureVariant + i)};
    for (int32_t i = 0; i < kGrauvikAnimCount; ++i)
        AnimTable[i] =
            CharAnimEntry{&Actions[kRows[i].action], kNodeCount, kRows[i].mode, kRows[i].next, 1.0f, 1.0f};
    // Depth first: a node and its first child, down the first chain.
    int32_t n = 0;
    // A short chain gives fewer welds: two parent and child pairs fill two entries, and the loop
    // after this one empties the other three.
    for (OBJECT* node = figure; node != nullptr && node->child != nullptr && n < kWeldCount;
         node = node->child)
        g_weldList[n++] =
            JoinVertexEntry{figure, node, node->child, 4, kJoinMidpoint, 0, 0, nullptr, kWeldPairs};
    for (; n <= kWeldCount; ++n)
        g_weldList[n] = JoinVertexEntry{};
}

// Small helpers -------------------------------------------------------------------------------------------

using actionkit::Grounded;
// Both this frame's flags and the previous ones must lack ground contact, so losing the ground for
// a single frame does not start a fall.
bool Airborne(const TaskWork* work, const PlayerWork* player) {
    return !Grounded(work) && !(player->prevTaskFlags & kTaskWorkGroundMask);
}
using actionkit::Act;
using actionkit::AnimIs;
using actionkit::Clear;
using actionkit::Set;
using actionkit::Stick;
bool Reverse(TaskWork* work) {
    return CheckPlayerReverseInput(work) != 0;
}
// The attitude: x and z angles back from the MotionWork.
void Attitude(TaskWork* work, const MotionWork* motion) {
    work->angle.x = motion->words[kMotionWordAngleX].i;
    work->angle.z = motion->words[kMotionWordAngleZ].i;
}

// Weights the excess over the plain speed: speed 1 with excess 0.2 compares as 2 against the
// thresholds and sets chargeSpeed to 5. The tests go from the fastest down, so the first one
// exceeded decides, and a value equal to a threshold keeps the slower animation.
void ChooseRunAnimation(MotionWork* motion, PlayerWork* player) {
    const PhysicsParams& p = player->params;
    const float excess = motion->words[kMotionWordExcess].f;
    const float v = kRunExcessWeight * excess + player->localSpeed.x;
    uint16_t anim = kAnimRunSlowest;
    if (v > p.rushSpeed)
        anim = kAnimRunFastest;
    else if (v > p.runSpeed)
        anim = kAnimRun7;
    else if (v > p.jogSpeed)
        anim = kAnimRun6;
    else if (v > p.walkSpeed)
        anim = kAnimRun5;
    player->anim.reqAnim = anim;
    player->chargeSpeed = kRunAnimExcessWeight * excess + player->localSpeed.x;
}

// The checks (1: the state changed or its checks stop here) ------------------------------------------------

int32_t CheckForcedAction(TaskWork* work, MotionWork*, PlayerWork*) {
    // A true result here returns 0, so the checks after this one still run in the same frame;
    // starting a queued scripted move returns 1 and ends them.
    if (TakeAutoControl(work)) return 0;
    if (StartQueuedScriptedMove(work, kGrauvikActScripted, kFlagJumpBits | kTaskWorkAttached)) return 1;
    // A pending request is not acted on: he keeps his state for the frame.
    return (work->flags & kTaskWorkRequestPending) != 0 ? 1 : 0;
}

int32_t CheckFall(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!Airborne(work, player)) return 0;
    // A jump already under way keeps its animation and just has its mode set to the jump again.
    // Without the jumped bit he gets the fall state and its animation.
    if (work->flags & kFlagJumped)
        work->mode = kGrauvikActJump;
    else
        Act(work, player, kGrauvikActFall, kAnimFall);
    return 1;
}

int32_t CheckJump(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (CheckPlayerJumpInput(work) == 0) return 0;
    work->mode = kGrauvikActJump;
    // Jumping off a moving object hands its speed on as a push, so he does not lose that motion on
    // leaving it.
    if (const Task* ground = player->groundEntry; ground != nullptr && ground->motionWork != nullptr) {
        const VECTOR& v = ground->motionWork->speed;
        SetPlayerPush(PlayerNumberOf(work), v.x, v.y, v.z);
    }
    player->localSpeed.y = player->params.jumpSpeed;
    player->anim.reqAnim = kAnimJump;
    player->chargeSpeed = kJumpAnimSpeed;
    Clear(work, kTaskWorkOnObject);
    Set(work, kFlagJumpBits);
    player->jumpHoldCount = 0;
    PlaySE(kSoundJump, work, 1, 0);
    return 1;
}

int32_t CheckStop(TaskWork* work, MotionWork*, PlayerWork* player) {
    // The comparison is with exact zero: a small remainder of speed still counts as moving.
    if (Stick(work) || player->localSpeed.x != 0.0f) return 0;
    Act(work, player, kGrauvikActStand, kAnimStand);
    return 1;
}

using actionkit::Any;

// Pushed from the side this frame, not hit, by a shape that pushes.
bool PushingContact(const TaskWork* work) {
    const CollisionInfo* info = work->collision;
    if (info == nullptr ||
        (info->flags & (CollisionPushed | CollisionSide)) != (CollisionPushed | CollisionSide))
        return false;
    if (work->flags & kFlagHit) return false;
    const CollisionInfo* partner = info->lastPartner;
    // Guards the lookup below: a contact without a partner, or with a shape number outside the
    // partner's list, counts as no push.
    if (partner == nullptr || info->lastPartnerShape < 0 || info->lastPartnerShape >= partner->shapeCount)
        return false;
    return (partner->shapes[info->lastPartnerShape].push & kShapePushMask) != 0;
}

// The landing of the jump and the fall.
void Land(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // Tested before the stop and run cases, so landing with a reversed stick goes into a skid
    // while there is still forward speed.
    if (Reverse(w) && p->localSpeed.x > 0.0f) {
        Act(w, p, kGrauvikActSkid, kAnimSkid);
        return;
    }
    Attitude(w, m);
    if (CheckStop(w, m, p)) {
        // CheckStop has just asked for kAnimStand; this replaces it with the landing animation,
        // whose table row leads on to animation 2.
        p->anim.reqAnim = kAnimLandStop;
        return;
    }
    w->mode = kGrauvikActRun;
    ChooseRunAnimation(m, p);
}

// Recoil and stop end on the ground the same way.
void RunOnOrStop(TaskWork* w, MotionWork* m, PlayerWork* p) {
    Attitude(w, m);
    if (CheckStop(w, m, p)) {
        p->anim.reqAnim = kAnimLandStop;
        return;
    }
    w->mode = kGrauvikActRun;
    ChooseRunAnimation(m, p);
}

// Runs ahead of MovementStep, so a state chosen here already moves in the same frame. The order
// inside each list matters, because the first check that returns 1 ends it.
void StateChecks(TaskWork* w, MotionWork* m, PlayerWork* p) {
    switch (w->mode) {
    case kGrauvikActStand:
        if (Any(w, m, p, {CheckForcedAction, CheckFall, CheckJump})) return;
        if (Stick(w) || p->localSpeed.x != 0.0f) Act(w, p, kGrauvikActRun, kAnimRunSlowest);
        return;
    case kGrauvikActRun:
        if (Any(w, m, p, {CheckForcedAction, CheckFall, CheckJump, CheckStop})) return;
        if (PushingContact(w) && GetHitDirClass(w) == kHitDirAhead) Act(w, p, kGrauvikActPush, kAnimPush);
        // Follows the push test and can replace its result: at walking speed or more, a reversed
        // stick gives the skid even against a pushing contact.
        if (Reverse(w) && p->localSpeed.x >= p->params.walkSpeed) Act(w, p, kGrauvikActSkid, kAnimSkid);
        return;
    case kGrauvikActPathRun:
        // With the jump bits gone, CheckFall sends him into the fall state when he loses the
        // ground, not into the jump state. CheckJump sets them again itself.
        Clear(w, kFlagJumpBits);
        if (Any(w, m, p, {CheckForcedAction, CheckFall, CheckJump})) {
            Clear(w, kTaskWorkAttached);
            return;
        }
        if (p->localSpeed.x >= p->params.walkSpeed) {
            if (CheckStop(w, m, p)) Clear(w, kTaskWorkAttached);
            return;
        }
        Act(w, p, kGrauvikActRun, kAnimRunSlowest);
        Clear(w, kTaskWorkAttached);
        return;
    case kGrauvikActPathSlide:
        if (CheckForcedAction(w, m, p)) {
            Clear(w, kFlagJumpBits | kTaskWorkAttached);
            return;
        }
        // He leaves the path either by losing the ground or by dropping below 1.85. The jump bits
        // are set after CheckFall, so a later CheckFall that finds him airborne picks the jump
        // state.
        if (CheckFall(w, m, p) || p->localSpeed.x < kPathSlideMinSpeed) {
            p->anim.reqAnim = kAnimJump;
            p->chargeSpeed = kJumpAnimSpeed;
            w->angle.x = 0;
            w->angle.z = 0;
            Set(w, kFlagJumpBits);
            Clear(w, kTaskWorkAttached);
        }
        return;
    case kGrauvikActJump:
        if (CheckForcedAction(w, m, p)) return;
        if (!Grounded(w)) {
            // Each frame on which CheckPlayerJumpHold returns 1 adds 0.8 of jumpHoldAccel to the
            // upward speed, which makes a held jump higher.
            if (CheckPlayerJumpHold(w, p) == 1) p->localSpeed.y += p->params.jumpHoldAccel * kJumpHoldShare;
            if (AnimIs(p, kAnimJump) && m->speed.y <= 0.0f) p->anim.reqAnim = kAnimFallStart;
            return;
        }
        Land(w, m, p);
        // Cleared after landing, so that the next loss of ground counts as a fall.
        Clear(w, kFlagJumpBits);
        return;
    case kGrauvikActBounced:
    case kGrauvikActSprung:
        // No ground, jump or forced check runs while he rises; the launch lasts until the upward
        // speed is used up.
        if (m->speed.y <= 0.0f) Act(w, p, kGrauvikActFall, kAnimFallStart);
        return;
    case kGrauvikActFall:
        if (CheckForcedAction(w, m, p)) return;
        if (Grounded(w)) Land(w, m, p);
        return;
    case kGrauvikActSkid:
        if (Any(w, m, p, {CheckForcedAction, CheckFall, CheckJump})) return;
        // The animation ends this state: row 15 leads to 0, and once the skid animation is left he
        // stands.
        if (!AnimIs(p, kAnimSkid)) Act(w, p, kGrauvikActStand, kAnimStand);
        return;
    case kGrauvikActPush: {
        if (Any(w, m, p, {CheckForcedAction, CheckJump, CheckFall, CheckStop})) return;
        const int32_t side = GetStickHitDirClass(w);
        if (side == kHitDirAhead) return;
        // With kFlagHolding a sideways stick keeps up the push; without it the push breaks off
        // into the run.
        if (side == kHitDirSide && (w->flags & kFlagHolding)) return;
        Act(w, p, kGrauvikActRun, kAnimRunSlowest);
        return;
    }
    case kGrauvikActRecoil:
        if (CheckForcedAction(w, m, p)) return;
        if (w->userWord != kRecoilFrames && Grounded(w)) RunOnOrStop(w, m, p);
        return;
    case kGrauvikActStop:
        if (Any(w, m, p, {CheckForcedAction, CheckFall, CheckJump, CheckStop})) return;
        // A negative speed keeps him in this state; the friction step in MovementStep works on it
        // meanwhile.
        if (p->localSpeed.x >= 0.0f) {
            w->mode = kGrauvikActRun;
            ChooseRunAnimation(m, p);
        }
        return;
    case kGrauvikActHeld:
        // The result can be ignored because no other check follows; of these checks, just a forced
        // action can end the hold.
        CheckForcedAction(w, m, p);
        return;
    case kGrauvikActWallBounce:
        if (CheckFall(w, m, p)) return;
        if (!AnimIs(p, kAnimWallBounce) && !AnimIs(p, kAnimWallBounceEnd))
            Act(w, p, kGrauvikActStand, kAnimStand);
        return;
    case kGrauvikActScripted:
        if (w->extension == nullptr || w->extension->pathQueue == nullptr) {
            Attitude(w, m);
            Act(w, p, kGrauvikActStand, kAnimStand);
        }
        return;
    case kGrauvikActFreeMove:
        if (PlayerPads[0].pressed & PadButtonMasks[kJumpMaskIndex])
            Act(w, p, kGrauvikActRun, kAnimRunSlowest);
        return;
    default:
        return;
    }
}

// The movement step of each state ---------------------------------------------------------------------------

void RunStep(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // On the frame the turn animation gives way to another he gets walkSpeed as a start in the new
    // direction. The skid case in MovementStep asks for that turn.
    if (p->anim.prevAnim == kAnimTurn && p->anim.curAnim != kAnimTurn) p->localSpeed.x += p->params.walkSpeed;
    PlayerAccelRun(w, m, p);
    PlayerUpdateVelocity(w, m, p);
    // The bounce turns the speed around and returns before ChooseRunAnimation, which would replace
    // the bounce animation with a running one.
    if (PlayerMoveStep(w, m, p) == kMoveStepWallBounce) {
        Act(w, p, kGrauvikActWallBounce, kAnimWallBounce);
        CreatePlayerHitSparks(w);
        p->localSpeed.x = -p->localSpeed.x;
        p->localSpeed.z = -p->localSpeed.z;
        return;
    }
    UpdatePlayerLocalSpeed(w, m, p);
    ChooseRunAnimation(m, p);
}

// Works on the state the checks have left. A state changed in here, such as run to wall bounce,
// meets its own checks in the next frame.
void MovementStep(TaskWork* w, MotionWork* m, PlayerWork* p) {
    switch (w->mode) {
    case kGrauvikActStand:
        PlayerGroundStep(w, m, p);
        break;
    case kGrauvikActRun:
        RunStep(w, m, p);
        break;
    case kGrauvikActPathRun:
        PlayerAccelStraight(w, m, p);
        PlayerUpdateVelocityForward(w, m, p);
        PlayerMoveOnPath(w, m, p);
        ChooseRunAnimation(m, p);
        break;
    case kGrauvikActPathSlide:
        PlayerAccelSlide(w, m, p);
        PlayerUpdateVelocityForward(w, m, p);
        PlayerMoveOnPath(w, m, p);
        break;
    case kGrauvikActJump:
    case kGrauvikActFall:
        PlayerAirStep(w, m, p);
        break;
    case kGrauvikActBounced:
        PlayerAccelStep(w, m, p, PlayerAccelAir);
        break;
    case kGrauvikActSprung:
        PlayerBoostStep(w, m, p);
        break;
    case kGrauvikActSkid:
        PlayerAccelStep(w, m, p, PlayerAccelFriction);
        // Once the skid has used up the forward speed and the stick is still reversed, he goes
        // into the run with the turn animation, and his heading is set to the wanted one at once
        // instead of turning gradually.
        if (p->localSpeed.x <= 0.0f && Reverse(w)) {
            Act(w, p, kGrauvikActRun, kAnimTurn);
            PlayerRunControl(w, m, p);
            w->angle.y = m->words[kMotionWordWantedHeading].i;
        }
        break;
    case kGrauvikActPush:
        PlayerAccelRun(w, m, p);
        PlayerUpdateVelocityPushing(w, m, p);
        PlayerMoveAndLocal(w, m, p);
        break;
    case kGrauvikActRecoil:
        PlayerLevelOut(w, m, p);
        PlayerAccelStep(w, m, p, PlayerAccelRun);
        break;
    case kGrauvikActStop:
    case kGrauvikActWallBounce:
        PlayerAccelStep(w, m, p, PlayerAccelFriction);
        break;
    case kGrauvikActScripted:
        UpdateScriptedMove(w);
        break;
    case kGrauvikActSlide:
        PlayerLevelOut(w, m, p);
        PlayerAccelStep(w, m, p, PlayerAccelSlide);
        break;
    case kGrauvikActFreeMove:
        PlayerDebugMove(w, m, p);
        break;
    default:
        // Held (13) moves nothing.
        break;
    }
}

void Create(Task* task) {
    TaskWork* work = task->work;
    PlayerWork* player = PlayerInitAs(task, kCharacterId);
    if (player == nullptr) return; // the slot stays empty; try again next frame
    BuildTables();
    player->anim.table = AnimTable;
    player->anim.reqAnim = kAnimStand;
    // The radius from the player's parameters replaces the one in kBodyShape, provided the
    // collision was created.
    if (CreateCollision(task, &kBodyShape, 1, 0) != 0) work->collision->shapes[0].a = player->params.radius;
    // Ends the creation: with the mode no longer kGrauvikActCreate, GrauvikExec goes on to normal
    // frames.
    work->mode = kGrauvikActStand;
    LoadCharacterTexLists(kCharacterId);
    player->anim.joinList = g_weldList;
    // Set after the player slot and the texture lists have been taken, since GrauvikDestroy gives
    // both back.
    task->destructor = GrauvikDestroy;
}

} // namespace

OBJECT* GrauvikModel() {
    return GetLinkedFigure(kNodeCount, kFigureVariant);
}

// In a normal frame the checks choose the state, the movement step moves him, and animation and
// node matrices follow, so the display shows this frame's position. The ground probe and collision
// come after the display, which places the body shape.
void GrauvikExec(Task* task) {
    TaskWork* work = task != nullptr ? task->work : nullptr;
    MotionWork* motion = task != nullptr ? task->motionWork : nullptr;
    if (work == nullptr || motion == nullptr) return;
    if (work->mode == kGrauvikActCreate) {
        Create(task);
        return;
    }
    PlayerWork* player = motion->playerWork;
    if (player == nullptr) return;

    // Standing on an object; only the jump clears it.
    if ((work->flags & CollisionWorkStanding) && motion->speed.y <= 0.0f) Set(work, kTaskWorkOnObject);
    // The slide skips the checks and with them the invulnerability countdown, so the count stands
    // still for as long as it lasts.
    if (work->mode != kGrauvikActSlide) GrauvikCheckAction(work, motion, player);
    MovementStep(work, motion, player);
    PlayerMotionUpdate(&player->anim);
    PlayerCalcNodeMatrices(work, motion, player);
    GrauvikDisplay(work, motion, player);
    // Entered after this frame's movement, so free movement begins with the next frame. Clearing
    // the flags keeps a roll, a pending request or a path attachment from being carried into the
    // new state.
    if ((PlayerPads[0].pressed & kFreeMoveButton) && work->mode != kGrauvikActFreeMove) {
        work->mode = kGrauvikActFreeMove;
        Clear(work, kTaskWorkRolled | kTaskWorkRequestPending | kTaskWorkAttached);
    }
    ProbeGroundAndDrawShadow(work, &player->ground);
    CalcCollisionRadius(work);
    RegisterCollision(work);
    PlayerFrameBegin(work, motion, player);
}

void GrauvikDestroy(Task* task) {
    if (task == nullptr || task->work == nullptr) return;
    PlayerFree(PlayerNumberOf(task->work));
    ReleaseCharacterTexLists(kCharacterId);
}

void GrauvikCheckAction(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Hits only run the invulnerability count down.
    if (work->userWord == 0) {
        Clear(work, kFlagHurt);
    } else {
        // While the count runs, the hit flag is dropped each frame these checks run; the hurt flag
        // stays until a frame that starts with the count at 0.
        --work->userWord;
        Clear(work, kFlagHit);
    }
    StateChecks(work, motion, player);
}

void GrauvikDisplay(TaskWork* work, MotionWork*, PlayerWork* player) {
    // An odd count hides him, so he flickers while it falls by one per frame: drawn at 118, hidden
    // at 117. The return comes before hxPushMatrix, which keeps the matrix stack balanced.
    if (work == nullptr || player == nullptr || (work->userWord & 1) != 0) return;
    SetupLighting(2);
    if (TEXLIST* list = GetCharacterTexList(kCharacterId)) SetTexList(list);
    hxPushMatrix(nullptr);
    // Half the height along his own up axis: with a height of 10 the point lies 5 from his
    // position, in whatever direction he is tilted.
    VECTOR body{0.0f, player->params.height * 0.5f, 0.0f};
    LocalToWorldVector(work, &body);
    body = {work->position.x + body.x, work->position.y + body.y, work->position.z + body.z};
    // The drawn centre also becomes the offset of the body shape, so the display has to run before
    // RegisterCollision.
    if (work->collision != nullptr && work->collision->shapeCount > 0)
        work->collision->shapes[0].offset = body;
    hxTranslateV(nullptr, &body);
    if (work->angle.z != 0) hxRotateZ(nullptr, work->angle.z);
    if (work->angle.x != 0) hxRotateX(nullptr, work->angle.x);
    // The turn is 0x8000 minus the heading, so a heading of 0x8000 needs none and is skipped.
    if (work->angle.y != 0x8000) hxRotateY(nullptr, 0x8000 - work->angle.y);
    const AnimCtrl& anim = player->anim;
    // An animation number beyond the table gives no entry, and the branches that need one then
    // draw nothing.
    const CharAnimEntry* entry = anim.reqAnim < kGrauvikAnimCount ? &AnimTable[anim.reqAnim] : nullptr;
    // The first match wins: a queued scripted action, then the bare figure while the free-move
    // button is held in that state, then a link between actions, and last the requested animation
    // at the current frame.
    if (work->extension != nullptr && work->extension->actionQueue != nullptr) {
        DrawCharScriptedAction(work);
    } else if (work->mode == kGrauvikActFreeMove && (PlayerPads[0].held & kFreeMoveButton)) {
        if (entry != nullptr && entry->action != nullptr) DrawObject(entry->action->object);
    } else if (anim.mode == kCtrlLink) {
        if (anim.link != nullptr) DrawAction(anim.link, anim.frame);
    } else if (entry != nullptr && entry->action != nullptr) {
        DrawAction(entry->action, anim.frame);
    }
    hxPopMatrix1();
    SetupLighting(0);
}
