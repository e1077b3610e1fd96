// Oanu's character task: creation on the player core, the state checks and movement of her eleven
// states, her display, her head and mouth tasks, the drifting particles and her scenes' scenery.
#include "event/eventoanu.h"

#include "angleutil.h"
#include "characters/autocontrol.h"
#include "characters/lirra.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/action.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "objects/spriteeffects.h"
#include "pad.h"
#include "player/animctrl.h"
#include "player/charext.h"
#include "player/headlook.h"
#include "player/mouth.h"
#include "player/player.h"
#include "player/playeraccel.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playersteps.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

// TaskWork flag bits of hers beyond the shared ones.
constexpr uint16_t kFlagForced = kTaskWorkRequestPending; // 0x1000: an action was forced this frame
// Set by forced action 26. It is dropped when a path or an accepted forced action takes over, when
// she leaves the walk, and on entering free move.
constexpr uint16_t kFlagRunOn = kTaskWorkAttached;        // 0x2000
// Tested in userWord by OanuDisplay: it hides the figure only, while the lighting and material
// masks are still set and put back.
constexpr uint16_t kHideBit = 0x0001;                     // of the word after the flags

constexpr uint32_t kFreeMoveButton = 0x400;
constexpr uint32_t kLeaveFreeMoveButton = 0x4;
constexpr uint32_t kLookAtCameraButton = 0x100;
constexpr int32_t kActionButtonMask = 4;
constexpr uint32_t kMaterialForceBit = 0x80000;
constexpr uint32_t kBodyControlFlags = 16;
constexpr int32_t kLitSet = 2;

constexpr int32_t kSoundJump = 17;
constexpr int32_t kSoundBrake = 18;
constexpr int32_t kSoundSlide = 23;
constexpr int32_t kSoundLanding = 33;

constexpr float kJumpHoldShare = 0.8f;
constexpr float kRunExcessWeight = 5.0f;
constexpr float kRunAnimExcessWeight = 20.0f;
constexpr int32_t kHalfTurn = 0x8000;

constexpr int32_t kHeadTaskLevel = 2;
constexpr int32_t kMouthTaskLevel = 3;

// Forced actions she answers.
enum : uint8_t {
    kForceLaunchA = 3,
    kForceSpringA = 4,
    kForceSpringB = 5,
    kForceLaunchB = 6,
    kForceLaunchC = 7,
    kForceLaunchD = 8,
    kForceHoldA = 9,
    kForceHoldB = 10,
    kForceSpringC = 11,
    kForceHoldC = 12,
    kForcePose = 17,
    kForceRelease = 24,
    kForceRunOn = 26,
    kForceSlide = 50,
};

// Her figure: the nodes (the body chain 1-5 ends in the head), the three look nodes (the head, then the
// pair below it) and the mouth, linked in as the head's sibling: her motions carry a track for it.
constexpr int32_t kNodeCount = 24;
// The figure is fetched with 24 nodes, but its motions and table rows are sized 25 because the
// linked mouth has a track too.
constexpr int32_t kPosedNodes = kNodeCount + 1;
constexpr int32_t kFigureVariant = 7400;
constexpr int32_t kLookNodes[3] = {5, 3, 4};
constexpr int32_t kMouthAttachNode = 5;
constexpr int32_t kMouthTreeVariant = 7420;
constexpr int32_t kMouthMorphVariant = 7421;

// A template: Create replaces a with the radius from her parameters, and OanuExec rewrites the
// offset every frame from Centre.
const CollisionShape kBodyShape = {0,    ShapeBody, 0x07,  0xE0, 0x420,    {0.0f, 1.0f, 0.0f},
                                   4.0f, 4.0f,      0.65f, 0.0f, {0, 0, 0}};

// The animation table: each row's play mode and next row; every row shows its own action. Walk and run
// step their frames by the charge speed the walk-or-run choice sets.
struct Row {
    int8_t mode;
    uint16_t next;
};
// The row order must match the animation numbers, since the index is also the offset of the
// motion's variant. The once rows lead back to a loop: 6 to 0, 7 and 8 to 1.
constexpr Row kRows[kOanuAnimCount] = {
    {kAnimLoop, 0}, {kAnimLoopSpeedB, 1}, {kAnimLoopSpeedB, 2}, {kAnimOnceHold, 3}, {kAnimLoop, 4},
    {kAnimLoop, 5}, {kAnimOnce, 0},       {kAnimOnce, 1},       {kAnimOnce, 1},
};

// AnimTable keeps pointers into this array, so it has to outlive each creation of the character.
ACTION Actions[kOanuAnimCount];
CharAnimEntry AnimTable[kOanuAnimCount];
bool g_tablesBuilt = false;

OBJECT* Figure() {
    return GetLinkedFigure(kNodeCount, kFigureVariant);
}

// Node n of the figure, depth first.
OBJECT* FigureNode(int32_t n) {
    return TreeNodeAt(Figure(), n);
}

// Runs once; later creations reuse the tables. All rows share one figure and differ in motion, so
// row 8 takes variant 7408.
void BuildTables() {
    if (g_tablesBuilt) return;
    g_tablesBuilt = true;
    OBJECT* figure = Figure();
    for (int32_t i = 0; i < kOanuAnimCount; ++i) {
        Actions[i] = ACTION{figure, GetLinkedMotion(kPosedNodes, kFigureVariant + i)};
        AnimTable[i] = CharAnimEntry{&Actions[i], kPosedNodes, kRows[i].mode, kRows[i].next, 1.0f, 1.0f};
    }
}

// Small helpers --------------------------------------------------------------------------------------------

bool Grounded(const TaskWork* w) {
    return (w->flags & kTaskWorkGroundMask) != 0;
}
// Asks for no ground contact in both the current flags and prevTaskFlags, so contact lost for a
// single frame does not start a fall.
bool Airborne(const TaskWork* w, const PlayerWork* p) {
    return !Grounded(w) && !(p->prevTaskFlags & kTaskWorkGroundMask);
}
void Clear(TaskWork* w, uint16_t bits) {
    w->flags = static_cast<uint16_t>(w->flags & ~bits);
}
// Only requests the animation; PlayerMotionUpdate works on the request later in the same frame, so
// a MovementStep case that writes reqAnim after this wins.
void Act(TaskWork* w, PlayerWork* p, uint8_t state, uint16_t anim) {
    w->mode = state;
    p->anim.reqAnim = anim;
}
bool Stick(TaskWork* w) {
    return GetPlayerAnalog(w, nullptr, nullptr) != 0;
}
bool Reverse(TaskWork* w) {
    return CheckPlayerReverseInput(w) != 0;
}
// The mask keeps the index inside the pad array; it works as a wrap only while kPlayerSlotCount is
// a power of two.
const PadRecord& PadOf(const TaskWork* w) {
    return PlayerPads[PlayerNumberOf(w) & (kPlayerSlotCount - 1)];
}
// Takes over the tilt held in the motion words. The heading, angle.y, is left alone.
void Attitude(TaskWork* w, const MotionWork* m) {
    w->angle.x = m->words[kMotionWordAngleX].i;
    w->angle.z = m->words[kMotionWordAngleZ].i;
}
void ClearSpeeds(MotionWork* m, PlayerWork* p) {
    m->speed = {0.0f, 0.0f, 0.0f};
    p->localSpeed = {0.0f, 0.0f, 0.0f};
}

// Chooses walk or run from speed plus weighted excess. With a forward speed of 1.0 and an excess
// of 0.1 the test value is 1.5, so she runs if walkSpeed is below 1.5, and the animation speed
// becomes 3.0. A landing run is left to play out, with chargeSpeed untouched.
void WalkOrRun(MotionWork* m, PlayerWork* p) {
    if (p->anim.reqAnim == OanuAnimLandingRun) return;
    const float excess = m->words[kMotionWordExcess].f;
    p->anim.reqAnim =
        p->localSpeed.x + kRunExcessWeight * excess > p->params.walkSpeed ? OanuAnimRun : OanuAnimWalk;
    p->chargeSpeed = p->localSpeed.x + kRunAnimExcessWeight * excess;
}

// The checks (true: the step is decided)
// ---------------------------------------------------------------------

bool ForcedAction(TaskWork* w, MotionWork* m, PlayerWork* p) {
    switch (w->subMode) {
    case kForceLaunchA:
    case kForceLaunchB:
    case kForceLaunchC:
    case kForceLaunchD:
        Act(w, p, kOanuActLaunched, OanuAnimJump);
        return true;
    case kForceSpringA:
    case kForceSpringB:
    case kForceSpringC:
        Act(w, p, kOanuActSprung, OanuAnimJump);
        return true;
    case kForceHoldA:
    case kForceHoldB:
    case kForceHoldC:
        Act(w, p, kOanuActHeld, OanuAnimStand);
        // MovementStep does nothing in the held state, so the speeds are zeroed here instead of
        // being run down by friction.
        ClearSpeeds(m, p);
        return true;
    case kForcePose:
        Act(w, p, kOanuActHeld, OanuAnimPose);
        ClearSpeeds(m, p);
        return true;
    case kForceRelease:
        Act(w, p, kOanuActStand, OanuAnimStand);
        return true;
    case kForceRunOn:
        // Only marks the flag, and only when she is walking or faster than jogSpeed; her state
        // stays as it is.
        if (w->mode == kOanuActWalk || p->localSpeed.x > p->params.jogSpeed) w->flags |= kFlagRunOn;
        return false;
    case kForceSlide:
        Act(w, p, kOanuActSlide, OanuAnimPose);
        PlaySE(kSoundSlide, w, 1, 0);
        return true;
    default:
        return false;
    }
}

// Outside control in order of priority: automatic mode, then a queued path, then a forced action.
// True means the state was decided here and the caller must stop.
bool EventControls(TaskWork* w, MotionWork* m, PlayerWork* p) {
    CharExtWork* ext = w->extension;
    if (ext != nullptr && ext->autoMode != kAutoNone) {
        ProcessEventMoveCommand(w);
        // False on purpose: the event command has been processed, and the state's ordinary checks
        // still have to run after it.
        return false;
    }
    if (ext != nullptr && ext->pathQueue != nullptr) {
        // She stays in this state until the queue pointer is null again, which the path case of
        // StateChecks looks for.
        w->mode = kOanuActPath;
        Clear(w, kFlagRunOn);
        return true;
    }
    // A leftover subMode has no effect without the flag, because the flag is tested first and
    // ForcedAction is then not called.
    if ((w->flags & kFlagForced) == 0 || !ForcedAction(w, m, p)) return false;
    Clear(w, kFlagRunOn);
    return true;
}

bool Fall(TaskWork* w, PlayerWork* p) {
    if (!Airborne(w, p)) return false;
    Act(w, p, kOanuActFall, OanuAnimPose);
    return true;
}

// Returns false without touching anything when there is no jump input, so it can be chained with
// || after Fall.
bool Jump(TaskWork* w, PlayerWork* p) {
    if (CheckPlayerJumpInput(w) == 0) return false;
    Act(w, p, kOanuActJump, OanuAnimJump);
    p->localSpeed.y = p->params.jumpSpeed;
    // The velocity of the ground she leaves is handed over as a push, so a jump from a moving
    // object takes its motion into account. Ground without a motion record adds nothing.
    if (const Task* ground = p->groundEntry; ground != nullptr && ground->motionWork != nullptr) {
        const VECTOR& v = ground->motionWork->speed;
        SetPlayerPush(PlayerNumberOf(w), v.x, v.y, v.z);
    }
    // OanuExec sets this bit again only with standing contact and a vertical speed that is not
    // upward, so the rise does not bring it back.
    Clear(w, kTaskWorkOnObject);
    PlaySE(kSoundJump, w, 1, 0);
    return true;
}

// Chooses the state after touchdown: brake if the stick points back while she moves forward, stand
// if there is neither stick nor speed, otherwise walk. Only player 0 plays the landing sound.
void Land(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (PlayerNumberOf(w) == 0) PlaySE(kSoundLanding, w, 1, 0);
    if (Reverse(w) && p->localSpeed.x > 0.0f) {
        Act(w, p, kOanuActBrake, OanuAnimBrake);
        return;
    }
    Attitude(w, m);
    if (!Stick(w) && p->localSpeed.x == 0.0f) {
        Act(w, p, kOanuActStand, OanuAnimLanding);
        return;
    }
    // The mode is set directly and not through Act, because WalkOrRun picks the animation from the
    // speed she lands with.
    w->mode = kOanuActWalk;
    WalkOrRun(m, p);
}

// Makes at most one decision a frame. In each state event control is asked first, so scripts
// override falling, jumping and the stick; the || chains stop at the first check that answers
// true.
void StateChecks(TaskWork* w, MotionWork* m, PlayerWork* p) {
    switch (w->mode) {
    case kOanuActStand:
        if (EventControls(w, m, p) || Fall(w, p) || Jump(w, p)) return;
        if (Stick(w)) Act(w, p, kOanuActWalk, OanuAnimWalk);
        return;
    case kOanuActWalk:
        if (EventControls(w, m, p)) return;
        if (Fall(w, p) || Jump(w, p)) {
            Clear(w, kFlagRunOn);
            return;
        }
        // Needs a speed of exactly zero: while any forward speed is left she stays in the walk
        // state and goes on slowing there.
        if (!Stick(w) && p->localSpeed.x == 0.0f) {
            Act(w, p, kOanuActStand, OanuAnimStand);
            Clear(w, kFlagRunOn);
            return;
        }
        // Below walkSpeed a reversed stick causes no brake, and the walk state deals with the turn
        // itself.
        if (Reverse(w) && p->localSpeed.x >= p->params.walkSpeed) {
            Act(w, p, kOanuActBrake, OanuAnimBrake);
            PlaySE(kSoundBrake, w, 1, 0);
            Clear(w, kFlagRunOn);
        }
        return;
    case kOanuActJump:
        if (EventControls(w, m, p)) return;
        if (Grounded(w)) {
            Land(w, m, p);
            return;
        }
        // A press in mid-jump cuts the jump short: all speed is dropped and she falls from where
        // she is. Ground contact is tested before this, so a landing wins over the press.
        if (PadOf(w).pressed & PadButtonMasks[kActionButtonMask]) {
            Act(w, p, kOanuActFall, OanuAnimPose);
            ClearSpeeds(m, p);
            return;
        }
        // Holding the button lengthens the rise by 0.8 of the parameter: a jumpHoldAccel of 0.1
        // adds 0.08 to the upward speed each frame.
        if (CheckPlayerJumpHold(w, p) == 1) p->localSpeed.y += kJumpHoldShare * p->params.jumpHoldAccel;
        return;
    case kOanuActLaunched:
    case kOanuActSprung:
        if (EventControls(w, m, p)) return;
        // Ground contact is not tested while launched or sprung; she lands through the fall state
        // once her vertical speed is no longer upward.
        if (m->speed.y <= 0.0f) Act(w, p, kOanuActFall, OanuAnimFall);
        return;
    case kOanuActFall:
        if (EventControls(w, m, p)) return;
        if (Grounded(w)) Land(w, m, p);
        return;
    case kOanuActBrake:
        if (EventControls(w, m, p) || Fall(w, p) || Jump(w, p)) return;
        // Once the brake has used up her forward speed and the stick still points back, she turns
        // round into the landing run.
        if (p->localSpeed.x <= 0.0f && Reverse(w)) {
            Act(w, p, kOanuActWalk, OanuAnimLandingRun);
            PlayerRunControl(w, m, p);
            // Read after PlayerRunControl and applied in one step, so the run starts in the wanted
            // direction without a gradual turn.
            w->angle.y = m->words[kMotionWordWantedHeading].i;
            return;
        }
        // A request other than the brake means the animation has moved on, so the brake ends here
        // even if the stick was released.
        if (p->anim.reqAnim != OanuAnimBrake) Act(w, p, kOanuActStand, OanuAnimStand);
        return;
    // The result is not needed, since nothing else is checked: she stays held until a path or a
    // forced action changes the mode.
    case kOanuActHeld:
        EventControls(w, m, p);
        return;
    case kOanuActPath:
        if (w->extension == nullptr || w->extension->pathQueue == nullptr) {
            Attitude(w, m);
            Act(w, p, kOanuActStand, OanuAnimStand);
        }
        return;
    case kOanuActFreeMove:
        if (PadOf(w).pressed & kLeaveFreeMoveButton) Act(w, p, kOanuActWalk, OanuAnimWalk);
        return;
    default:
        return;
    }
}

// Runs after the checks in the same frame, so a state entered this frame already moves by its own
// rule.
void MovementStep(TaskWork* w, MotionWork* m, PlayerWork* p) {
    switch (w->mode) {
    case kOanuActStand:
        PlayerGroundStep(w, m, p);
        p->anim.reqAnim = OanuAnimStand;
        break;
    case kOanuActWalk:
        // The landing run starts with no forward speed, so on the frame the animation changes from
        // it to another she is given walkSpeed to carry on with.
        if (p->anim.prevAnim == OanuAnimLandingRun && p->anim.curAnim != OanuAnimLandingRun)
            p->localSpeed.x += p->params.walkSpeed;
        PlayerAccelRun(w, m, p);
        PlayerStepTail(w, m, p);
        // Comes after the acceleration so that the choice and the animation speed use this frame's
        // speed.
        WalkOrRun(m, p);
        break;
    case kOanuActJump:
    case kOanuActFall:
        PlayerAirStep(w, m, p);
        break;
    case kOanuActLaunched:
        PlayerAccelStep(w, m, p, PlayerAccelAir);
        break;
    case kOanuActSprung:
        // While the upward speed is at least highRiseSpeed the spring uses the friction and push
        // rule; below that it moves like an ordinary air step.
        PlayerAccelStep(
            w, m, p, p->localSpeed.y >= p->params.highRiseSpeed ? PlayerAccelFrictionPush : PlayerAccelAir);
        break;
    case kOanuActBrake:
        PlayerAccelStep(w, m, p, PlayerAccelFriction);
        break;
    case kOanuActPath:
        UpdateScriptedMove(w);
        break;
    case kOanuActSlide:
        PlayerLevelOut(w, m, p);
        PlayerAccelStep(w, m, p, PlayerAccelSlide);
        break;
    case kOanuActFreeMove:
        PlayerDebugMove(w, m, p);
        break;
    default:
        // Held (8) moves nothing.
        break;
    }
}

// Her collision centre: her position plus (0, h, 0) turned by her angles.
VECTOR Centre(const TaskWork* w, const PlayerWork* p) {
    // The vector is turned in place, so a tilted body moves its centre sideways as well; with no
    // tilt the centre is straight above her position.
    VECTOR up{0.0f, p->params.centreHeight, 0.0f};
    LocalToWorldVector(w, &up);
    return {w->position.x + up.x, w->position.y + up.y, w->position.z + up.z};
}

// Head and mouth
// ---------------------------------------------------------------------------------------------

LookWork* LookOf(Task* task) {
    // Valid only for the head task, whose motionWork slot CreateHeadTask fills with a LookWork.
    return reinterpret_cast<LookWork*>(task->motionWork);
}

// Mode 0 with the look button held: the head turns toward the camera.
bool LookAtCamera(Task* task) {
    LookWork* look = LookOf(task);
    const int32_t n = static_cast<int32_t>(task->work->value & 0xFF) & (kPlayerSlotCount - 1);
    TaskWork* her = PlayerTasks[n] != nullptr ? PlayerTaskWorks[n] : nullptr;
    // While the head task's own mode is 0 the frame is left to LookStep, and so it is when her
    // player slot is empty or there is no camera.
    if (look == nullptr || her == nullptr || task->work->mode == 0 || CameraTaskWork == nullptr) return false;
    if (her->extension == nullptr || her->extension->lookMode != 0) return false;
    if ((PlayerPads[n].held & kLookAtCameraButton) == 0) return false;
    VECTOR ahead{1.0f, 0.0f, 0.0f};
    LocalToWorldVector(her, &ahead);
    // Looks from the collision centre when she has a shape, otherwise from her position.
    const VECTOR from = her->collision != nullptr && her->collision->shapeCount > 0
                            ? her->collision->shapes[0].offset
                            : her->position;
    const VECTOR& cam = CameraTaskWork->position;
    const VECTOR d{cam.x - from.x, cam.y - from.y, cam.z - from.z};
    ANGLE3 out{0, 0, 0};
    VectorToAngles(&d, &ahead, &out);
    look->target1Y = -out.y;
    look->target1Z = out.z;
    // The head turns first because the pair below takes only what the head has not covered. For a
    // yaw of 0x3000 the head's target is -0x3000; if it stops at its limit of -0x2000, the pair's
    // target becomes 0x3000 - 0x2000 = 0x1000.
    TurnLookJoint(look);
    look->target2Y = out.y + look->cur1Y;
    look->target2Z = out.z - look->cur1Z;
    TurnLookJoints2(look);
    return true;
}

// Her limits are those of the shared look step (head y +-0x2000, z -0x1800..0x400; the pair y
// -0x1b00..0x200 and -0x200..0x1b00, z -0xd00..0x800).
void HeadExec(Task* task) {
    if (LookAtCamera(task)) return;
    LookStep(task);
}

// The head task owns a zeroed LookWork placed in its motionWork slot. If the allocation fails the
// task is freed again; Create ignores the result, so she then simply runs without a head task.
bool CreateHeadTask(int32_t n) {
    Task* task = CreateTask(kTaskFlagTaskWork, kHeadTaskLevel, HeadExec);
    if (task == nullptr) return false;
    auto* look = static_cast<LookWork*>(GameCalloc(1, sizeof(LookWork)));
    if (look == nullptr) {
        FreeTask(task);
        return false;
    }
    look->node1 = FigureNode(kLookNodes[0]);
    look->node2 = FigureNode(kLookNodes[1]);
    look->node3 = FigureNode(kLookNodes[2]);
    task->motionWork = reinterpret_cast<MotionWork*>(look);
    // LookAtCamera reads the low byte back as the player number.
    task->work->value = static_cast<uint32_t>(n);
    return true;
}

// Serves as the task's exec until the setup succeeds, then hands over to CharMouthExec; the
// destructor is set only then, when there is a mouth record for it.
void MouthInit(Task* task) {
    if (SetupCharMouthWork(task, FigureNode(kMouthAttachNode), GetLinkedObject(kMouthTreeVariant),
                           GetLinkedObject(kMouthMorphVariant), nullptr) == 0)
        return; // no record yet: again next frame
    task->destructor = CharMouthDestruct;
    task->exec = CharMouthExec;
}

// Repeated every frame while the mode is kOanuActCreate. The mode changes only after the player
// work exists, so a failed PlayerInit leads to another try.
void Create(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    const int32_t n = PlayerNumberOf(w);
    // Puts the character number into bits 8 to 15 and keeps the rest of the word, including the
    // low byte, before PlayerInit is called.
    w->value = (w->value & ~0xFF00u) | static_cast<uint32_t>(kOanuCharacterId) << 8;
    PlayerInit(n, task);
    PlayerWork* p = m->playerWork;
    if (p == nullptr) return; // the slot stays unbuilt; again next frame
    BuildTables();
    p->anim.table = AnimTable;
    p->anim.reqAnim = OanuAnimStand;
    // Creation goes on without a collision record if this fails; OanuExec checks for one before
    // writing the centre.
    if (CreateCollision(task, &kBodyShape, 1, 0) != 0) w->collision->shapes[0].a = p->params.radius;
    w->mode = kOanuActStand;
    LoadCharacterTexLists(kOanuCharacterId);
    CreateHeadTask(n);
    if (Task* mouth = CreateTask(kTaskFlagTaskWork, kMouthTaskLevel, MouthInit))
        mouth->work->value = static_cast<uint32_t>(n);
    // Set after the texture lists are loaded, so its release has a load to match.
    task->destructor = OanuDestructor;
    task->display = OanuDisplay;
}

} // namespace

// One frame: ground tilt, state choice, movement, animation and node matrices, then the collision
// centre, the drawing and the ground probe. Each step uses what the ones before it wrote, so the
// order matters.
void OanuExec(Task* task) {
    TaskWork* w = task != nullptr ? task->work : nullptr;
    MotionWork* m = task != nullptr ? task->motionWork : nullptr;
    if (w == nullptr || m == nullptr) return;
    if (w->mode == kOanuActCreate) {
        Create(task);
        return;
    }
    PlayerWork* p = m->playerWork;
    if (p == nullptr) return;

    // The speed test keeps a rising jump from being tied to the object again. Standing on
    // something, she takes its x and z tilt and keeps her own heading.
    if ((w->flags & CollisionWorkStanding) && m->speed.y <= 0.0f) {
        w->flags |= kTaskWorkOnObject;
        if (const Task* ground = p->groundEntry; ground != nullptr && ground->work != nullptr) {
            w->angle.x = ground->work->angle.x;
            w->angle.z = ground->work->angle.z;
        }
    }
    // The slide has no transitions of its own; a forced action (or the free-move button) ends it.
    if (w->mode == kOanuActSlide)
        EventControls(w, m, p);
    else
        StateChecks(w, m, p);
    MovementStep(w, m, p);
    PlayerMotionUpdate(&p->anim);
    // Needs the position from the movement step and the frame from the animation update, so it
    // follows both.
    PlayerCalcNodeMatrices(w, m, p);
    if (w->collision != nullptr && w->collision->shapeCount > 0)
        w->collision->shapes[0].offset = Centre(w, p);
    OanuDisplay(task);
    // Read after this frame's movement, so free move starts on the next frame. It works from every
    // state except creation, which returns earlier.
    if (PadOf(w).pressed & kFreeMoveButton) {
        w->mode = kOanuActFreeMove;
        Clear(w, kFlagForced | kFlagRunOn);
    }
    ProbeGroundAndDrawShadow(w, &p->ground);
    RegisterCollision(w);
    PlayerFrameBegin(w, m, p);
}

// Masks, control flags, matrix and lighting set are all put back before returning, so that later
// draws are not affected.
void OanuDisplay(Task* task) {
    TaskWork* w = task != nullptr ? task->work : nullptr;
    PlayerWork* p = w != nullptr && task->motionWork != nullptr ? task->motionWork->playerWork : nullptr;
    if (p == nullptr || DrawsSkipped()) return;
    const uint32_t andMask = hxGetMaterialAndMask();
    const uint32_t orMask = hxGetMaterialOrMask();
    hxSetMaterialAttrMask(andMask, orMask | kMaterialForceBit);
    SetupLighting(kLitSet);
    if ((w->userWord & kHideBit) == 0) {
        if (TEXLIST* list = GetCharacterTexList(kOanuCharacterId)) SetTexList(list);
        const uint32_t control = hxGetControlFlags();
        hxSetControlFlags(kBodyControlFlags);
        SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
        hxPushMatrix(nullptr);
        const VECTOR centre = Centre(w, p);
        // The figure is placed at the body centre, not at her position, so it turns about that
        // centre.
        hxTranslateV(nullptr, &centre);
        if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
        if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
        // The model faces a half turn away from her heading: a heading of 0 turns it by 0x8000,
        // 0x4000 by 0x4000, and 0x8000 needs no turn.
        if (kHalfTurn - w->angle.y != 0) hxRotateY(nullptr, kHalfTurn - w->angle.y);
        const AnimCtrl& anim = p->anim;
        // Scripted actions win over the animation control, and a linked action wins over the
        // table. A request beyond the table or without an action draws nothing.
        if (w->extension != nullptr && w->extension->actionQueue != nullptr) {
            DrawCharScriptedAction(w);
        } else if (anim.mode == kCtrlLink) {
            if (anim.link != nullptr) DrawAction(anim.link, anim.frame);
        } else if (anim.reqAnim < kOanuAnimCount && AnimTable[anim.reqAnim].action != nullptr) {
            DrawAction(AnimTable[anim.reqAnim].action, anim.frame);
        }
        hxPopMatrix1();
        ResetMaterialColor();
        hxSetControlFlags(control);
    }
    SetupLighting(0);
    hxSetMaterialAttrMask(andMask, orMask);
}

// Does nothing without a task work, since the player number and the sound owner come from it.
void OanuDestructor(Task* task) {
    if (task == nullptr || task->work == nullptr) return;
    PlayerFree(PlayerNumberOf(task->work));
    StopOwnerSE(task->work);
    ReleaseCharacterTexLists(kOanuCharacterId);
}

// Drifting particles
// -----------------------------------------------------------------------------------------

namespace {

constexpr int32_t kParticleLevel = 3;
constexpr uint16_t kParticleEndFlag = 0x200;
constexpr int32_t kParticleModelVariant = 7430;
// The ground is searched from 10 above the particle, so one that sank below the surface this frame
// can still find it.
constexpr float kProbeLift = 10.0f;
constexpr float kShadowLift = 0.3f;
constexpr float kSideDrag = 0.97f;
constexpr float kFallDrag = 0.99f;
constexpr float kGravity = 0.1f;
constexpr float kBounceSideKeep = 0.9f;
constexpr float kSmokeScale = 2.0f;

// The particle's own record, kept in place of its MotionWork.
struct DriftParticle {
    DriftParticleDesc desc;
    VECTOR velocity;
    ANGLE3 spin;
    // Used both as the model's scale and as the size given to the clip test, so the two agree.
    float size;
    int32_t life;
    int32_t smokeCount;
    bool bounced;
};

DriftParticle* ParticleOf(Task* task) {
    return reinterpret_cast<DriftParticle*>(task->motionWork);
}

// A draw of 16384 gives 0.5; draws up to 32767 stay just below 1.
float Rand01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// For a positive range the result goes from 0 down to almost minus twice the range: with 100, a
// random 0 gives 0 and 0.5 gives -99.5, cut to -99. A range of 0 gives no spin.
int32_t SpinSpeed(int32_t range) {
    return static_cast<int32_t>(0.5f - 2.0f * static_cast<float>(range) * Rand01());
}

void SmokePuff(const TaskWork* w, const DriftParticle& d) {
    SpriteEffectParams params = SmokeDefaults;
    params.scale = kSmokeScale;
    params.position = w->position;
    VECTOR back{-d.velocity.x, -d.velocity.y, -d.velocity.z};
    const float len = std::sqrt(back.x * back.x + back.y * back.y + back.z * back.z);
    // The puff leaves against the direction of flight at unit speed. For a particle at rest the
    // test avoids a division by zero and the velocity stays zero.
    if (len > 0.0f) back = {back.x / len, back.y / len, back.z / len};
    params.velocity = back;
    CreateSmokeEx(&params);
}

void DriftParticleExec(Task* task) {
    TaskWork* w = task->work;
    DriftParticle* d = ParticleOf(task);
    // Tested before moving, so a life of 1 gives one frame and a life of 0 or less gives none. The
    // end flag stops the particle early.
    if (d == nullptr || d->life <= 0 || (w->flags & kParticleEndFlag) != 0) {
        DestroyTask(task);
        return;
    }
    --d->life;
    d->velocity.x *= kSideDrag;
    d->velocity.z *= kSideDrag;
    // Drag and gravity balance at a fall speed of 10: -10 * 0.99 - 0.1 is -10 again. From rest the
    // first values are -0.1 and -0.199.
    d->velocity.y = d->velocity.y * kFallDrag - kGravity;
    w->position = {w->position.x + d->velocity.x, w->position.y + d->velocity.y,
                   w->position.z + d->velocity.z};
    w->angle = {w->angle.x + d->spin.x, w->angle.y + d->spin.y, w->angle.z + d->spin.z};
    ANGLE3 slope{0, 0, 0};
    // The ground is probed only for particles that bounce or cast a shadow; the others get
    // kNoGround and skip both parts below.
    const bool wantsGround = (d->desc.flags & (DriftParticleBounce | DriftParticleShadow)) != 0;
    const float ground =
        wantsGround ? GetGroundHeight(w->position.x, w->position.y + kProbeLift, w->position.z, &slope)
                    : kNoGround;
    if ((d->desc.flags & DriftParticleBounce) && ground != kNoGround && w->position.y < ground) {
        // Lifted back onto the surface so that the bounce starts from the ground and not from
        // below it.
        w->position.y = ground;
        d->velocity.x *= kBounceSideKeep;
        d->velocity.z *= kBounceSideKeep;
        // With a bounce of 0.5, a fall at -2 becomes a rise at 1.
        d->velocity.y = -d->velocity.y * d->desc.bounce;
        // Whole-number halving rounds toward zero, so repeated bounces bring the spin to rest:
        // -99, -49, -24 and so on.
        d->spin = {d->spin.x / 2, d->spin.y / 2, d->spin.z / 2};
        d->bounced = true;
    }
    if ((d->desc.flags & DriftParticleShadow) && ground != kNoGround) {
        const VECTOR at{w->position.x, ground + kShadowLift, w->position.z};
        DrawShadowAt(&slope, &at, d->desc.shadowSize);
    }
    if (d->desc.flags & DriftParticleSmoke) {
        // The counter starts at zero, so the first frame smokes. A period of 3 then counts down
        // over three frames and smokes on the fourth; a period of 0 smokes every frame.
        if (d->smokeCount == 0) {
            SmokePuff(w, *d);
            d->smokeCount = d->desc.smokePeriod;
        } else {
            --d->smokeCount;
        }
    }
    // Comes after the movement, so particles keep flying and ageing in frames that are not drawn.
    if (DrawsSkipped()) return;
    // The remainder wraps a model number past the end back into the available models.
    OBJECT* model = GetLinkedObject(kParticleModelVariant + d->desc.model % kDriftParticleModels);
    if (TEXLIST* list = GetCharacterTexList(kOanuCharacterId)) SetTexList(list);
    hxPushMatrix(nullptr);
    hxTranslateV(nullptr, &w->position);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, d->size, d->size, d->size);
    DrawObjectClip(model, d->size);
    hxPopMatrix1();
}

} // namespace

// Returns null for a missing argument or a failed allocation, with nothing left behind. The
// description is copied, so the caller need not keep it.
Task* CreateDriftParticle(const VECTOR* position, const VECTOR* velocity, float size,
                          const DriftParticleDesc* desc) {
    if (position == nullptr || velocity == nullptr || desc == nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, kParticleLevel, DriftParticleExec);
    if (task == nullptr) return nullptr;
    auto* d = static_cast<DriftParticle*>(GameCalloc(1, sizeof(DriftParticle)));
    if (d == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    d->desc = *desc;
    d->velocity = *velocity;
    d->size = size;
    d->life = desc->life;
    d->spin = {SpinSpeed(desc->spin[0]), SpinSpeed(desc->spin[1]), SpinSpeed(desc->spin[2])};
    task->motionWork = reinterpret_cast<MotionWork*>(d); // the pool frees it with the task
    task->work->position = *position;
    return task;
}

// Her scenes' scenery --------------------------------------------------------------------------------------

namespace {

constexpr int32_t kSceneObjects = 8;
constexpr int32_t kSceneObjectVariant = 7440;
constexpr int32_t kSceneOffsetVariant = 7450;
constexpr int32_t kSceneActionVariant = 7460;
constexpr int32_t kSceneActionNodes = 6;
constexpr int32_t kSceneActions = 4;
constexpr uint32_t kSceneControlFlags = 16;
constexpr VECTOR kSceneOffsets[2] = {{-120.0f, 0.0f, 80.0f}, {150.0f, 10.0f, -60.0f}};
constexpr float kSceneActionSpeeds[kSceneActions] = {0.5f, 0.25f, 1.0f, 0.75f};

// Kept between calls and not reset here, so a scene drawn again carries on from the frames it had
// reached.
float g_sceneFrames[kSceneActions] = {};

// Built on first use and then reused. An entry whose figure came back null is built again on the
// next call.
ACTION* SceneAction(int32_t i) {
    static ACTION actions[kSceneActions];
    if (actions[i].object == nullptr)
        actions[i] = ACTION{GetLinkedFigure(kSceneActionNodes, kSceneActionVariant + i),
                            GetLinkedMotion(kSceneActionNodes, kSceneActionVariant + i)};
    return &actions[i];
}

} // namespace

void DrawOanuScene() {
    if (TEXLIST* list = GetLinkedTexList("OANU_SCENE")) SetTexList(list);
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags(kSceneControlFlags);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    for (int32_t i = 0; i < kSceneObjects; ++i)
        DrawObject(GetLinkedObject(kSceneObjectVariant + i));
    ResetMaterialColor();
    hxSetControlFlags(control);
    for (int32_t i = 0; i < 2; ++i) {
        hxPushMatrix(nullptr);
        hxTranslateV(nullptr, &kSceneOffsets[i]);
        DrawObject(GetLinkedObject(kSceneOffsetVariant + i));
        hxPopMatrix1();
    }
    for (int32_t i = 0; i < kSceneActions; ++i) {
        ACTION* action = SceneAction(i);
        DrawAction(action, g_sceneFrames[i]);
        // Advances per call and not by time, so drawing the scene twice in a frame doubles the
        // animation speed.
        g_sceneFrames[i] += kSceneActionSpeeds[i];
        const float count = action->motion != nullptr ? static_cast<float>(action->motion->frameCount) : 0.0f;
        // Subtracting the length keeps the fraction and the loop stays even: with 10 frames at
        // speed 0.75, 9.75 goes to 10.5 and wraps to 0.5. One subtraction is enough because no
        // speed exceeds 1.
        if (count > 0.0f && g_sceneFrames[i] >= count) g_sceneFrames[i] -= count;
    }
}
