// Kipo on the board: the transitions of the board actions (ride, skid, fall, jump, trick, crash), their
// movement, the lean animation, the rolling sound and the trick jumps off ramps with their score.
#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "characters/actionkit.h"
#include "characters/kipostate.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/hitquery.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "modedispatch.h"
#include "orv/DataModule.h"
#include "pad.h"
#include "player/boardaccel.h"
#include "player/boardobject.h"
#include "player/boardride.h"
#include "player/charservices.h"
#include "player/objectcontact.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playersteps.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "player/supporttasks.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

// Animation numbers for the board. All lie within 107 to 127, the range for which BoardPose finds
// a matching board motion, so a value outside it would have no board pose.
enum : uint16_t {
    kAnimRide = 107,
    kAnimSkidLeft = 108,
    kAnimSkidRight = 109,
    kAnimJump = 111,
    kAnimLeanRight = 112,
    kAnimLeanLeft = 113,
    AnimCrashA = 114,
    AnimCrashB = 115,
    kAnimFall = 116,
    AnimTrickLand = 117,
    AnimHardLanding = 118,
    AnimSlowRide = 119,
    AnimSlowerRide = 120,
    AnimTrickHigh1 = 121,
    AnimTrickHigh2 = 122,
    AnimTrickMid = 123,
    AnimTrickLow = 126,
    AnimCrouch = 127,
};

// Forward speeds that a ramp jump must exceed for the high, middle and low trick. A speed equal to
// a limit falls into the tier below.
constexpr float kTrickHighSpeed = 4.14f;
constexpr float kTrickMidSpeed = 2.76f;
constexpr float kTrickLowSpeed = 1.84f;
constexpr float kTrickPickChance = 0.66f;
constexpr float kTrickCameraChance = 0.5f;
constexpr float kRampLift = 1.4f;
constexpr int32_t kTrickHighScore = 100;
constexpr int32_t kTrickMidScore = 50;
constexpr int32_t kTrickLowScore = 30;
constexpr int32_t kPlainJumpScore = 10;

constexpr int32_t kSoundJump = 17;
constexpr int32_t kSoundLand = 33;
constexpr int32_t kSoundHit = 1239;
constexpr int32_t kSoundCrashCourse = 235;
constexpr int32_t kSoundBoardJumpLoop = 231;
constexpr int32_t kSoundTrick = 230;
constexpr int32_t kSoundTrickHigh1 = 1456;
constexpr int32_t kSoundTrickHigh2 = 1457;
constexpr int32_t kSoundTrickMid = 1470;
constexpr int32_t kSoundTrickLow = 1471;

// Gives a fraction from 0 to just under 1, provided host::rand() stays within 0 to 32767.
float R() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// The jump off a ramp: launched along the ramp, a trick by the forward speed, and its score.
void TrickJump(TaskWork* work, PlayerWork* player) {
    // The trick mode is set first, and the slowest tier below changes it to an ordinary board
    // jump.
    work->mode = kKipoActBoardTrick;
    PlayPlayerSE(work, kSoundTrick, 1);
    BoardRampLaunch(work, player, kRampLift);
    // Read after the launch, so the tier follows the speed with which Kipo leaves the ramp. A
    // speed of 3.0 passes 2.76 but not 4.14 and scores 50.
    const float v = player->localSpeed.x;
    int32_t score = kPlainJumpScore;
    if (v > kTrickHighSpeed) {
        // About one high trick in three is the first kind. The choice is kept so that the
        // animation and its sound match, while the camera below gets a random draw of its own.
        const bool first = R() > kTrickPickChance;
        player->anim.reqAnim = first ? AnimTrickHigh1 : AnimTrickHigh2;
        PlayPlayerSE(work, first ? kSoundTrickHigh1 : kSoundTrickHigh2, 1);
        CameraSetFunc(R() < kTrickCameraChance ? CameraTrickB : CameraTrickA, 0, 2);
        CameraTrickAngle = 0.0f;
        score = kTrickHighScore;
    } else if (v > kTrickMidSpeed) {
        player->anim.reqAnim = AnimTrickMid;
        PlayPlayerSE(work, kSoundTrickMid, 1);
        score = kTrickMidScore;
    } else if (v > kTrickLowSpeed) {
        player->anim.reqAnim = AnimTrickLow;
        PlayPlayerSE(work, kSoundTrickLow, 1);
        score = kTrickLowScore;
    } else {
        // Too slow for a trick: the jump still scores the 10 points set at the start.
        actionkit::Act(work, player, kKipoActBoardJump, kAnimJump);
    }
    KipoTrickScore(score);
}

// The loop is started with the mode found at the time of the call, so the jump's mode has to be
// set beforehand. The single jump sound is left out when fromRide is true.
void JumpSound(TaskWork* work, bool fromRide) {
    if (!fromRide) PlayPlayerSE(work, kSoundJump, 1);
    StartPlayerModeLoopSE(kSoundBoardJumpLoop, PlayerNumberOf(work), work->mode);
}

void LandSound(TaskWork* work) {
    PlayPlayerSE(work, kSoundLand, 1);
}

void HitSound(TaskWork* work) {
    PlayPlayerSE(work, kSoundHit, 1);
}

void CourseCrashSound(TaskWork* work) {
    PlayPlayerSE(work, kSoundCrashCourse, 1);
}

// Hands Kipo's actions, animations and callbacks to the shared board code, which BoardRideActions
// and BoardRideStep run with this table. Initializers named like this must keep the order in which
// BoardRider declares its members, or the code does not compile.
constexpr BoardRider kRider{
    .rideAction = kKipoActBoardRide,
    .skidAction = kKipoActBoardSkid,
    .fallAction = kKipoActBoardFall,
    .jumpAction = kKipoActBoardJump,
    .trickAction = kKipoActBoardTrick,
    .crashAction = kKipoActBoardCrash,
    .skidLeftAnim = kAnimSkidLeft,
    .skidRightAnim = kAnimSkidRight,
    .jumpAnim = kAnimJump,
    .fallAnim = kAnimFall,
    .crashAnimA = AnimCrashA,
    .crashAnimB = AnimCrashB,
    .hardLandingAnim = AnimHardLanding,
    .trickLandAnim = AnimTrickLand,
    .lean = {.ride = kAnimRide,
             .crouch = AnimCrouch,
             .slowRide = AnimSlowRide,
             .slowerRide = AnimSlowerRide,
             .leanPositive = kAnimLeanRight,
             .leanNegative = kAnimLeanLeft},
    .creepAfterTrick = false,
    .trickWaitsOnCrash = false,
    .grounded = actionkit::Grounded,
    .checkRequest = KipoCheckBoardRequest,
    .trickJump = TrickJump,
    .jumpSound = JumpSound,
    .landSound = LandSound,
    .hitSound = HitSound,
    .courseCrashSound = CourseCrashSound,
};

// The board task: object entry 71 of Kipo's tree table, drawn 5.190199 below its position, riding during
// the board animations 107 to 127, each posed by the board's own motion (Kipo's motions 80 to 100).
constexpr int32_t kBoardTree = 71;
constexpr int32_t kBoardFirstRide = 107, kBoardLastRide = 127;
// The first board motion belongs to the first riding animation, so the two number ranges must be
// moved together.
constexpr int32_t kBoardMotionFirst = 80;
constexpr float kBoardDrop = 5.190199f;
char g_boardName[] = "kpboard";
TEXNAME g_boardTextures[1] = {{g_boardName, 0, nullptr}};
// The count must match the size of the array beside it. The list has file scope because its
// address is handed to the board task.
TEXLIST g_boardList = {g_boardTextures, 1};

// The table is looked up at each call and may still be unbound, in which case there is no tree to
// return.
OBJECT* BoardTree() {
    auto** table = static_cast<OBJECT**>(BoundTables.KIPO_OBJECTS);
    return table != nullptr ? table[kBoardTree] : nullptr;
}
// Maps an animation to a motion by its distance from 107: animation 112 gives motion 85. Outside
// the range, or with no table bound, the result is null, so the array is not read past the board's
// motions.
MOTION* BoardPose(int32_t animation) {
    auto** motions = static_cast<MOTION**>(BoundTables.KIPO_MOTIONS);
    if (motions == nullptr || animation < kBoardFirstRide || animation > kBoardLastRide) return nullptr;
    return motions[kBoardMotionFirst + animation - kBoardFirstRide];
}
// Holds functions instead of tree and motion pointers, because the bound tables are known only at
// run time while this value is a constant.
constexpr BoardObjectKind kKipoBoard = {BoardTree, BoardPose, kBoardFirstRide, kBoardLastRide, kBoardDrop};

} // namespace

// Sets up the board task with the two functions below. All three pass the same kKipoBoard, so
// setup, running and drawing agree on the model and the animation range.
void InitPlayerAttachedObject(Task* task) {
    SetUpBoardObject(task, kKipoBoard, &g_boardList, BoardObjectExec, BoardObjectDisplay);
}

void BoardObjectExec(Task* task) {
    RunBoardObject(task, kKipoBoard);
}

void BoardObjectDisplay(Task* task) {
    DrawBoardObject(task, kKipoBoard);
}

int32_t KipoTrickScore(int32_t points) {
    return BoardTrickScore(points);
}

void KipoBoardSound(TaskWork* work, PlayerWork* player) {
    BoardRollSound(work, player);
}

// Uses the lean table inside kRider, so the leaning shown here and the transitions work from the
// same animation numbers.
void KipoBoardAnim(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    BoardLeanAnim(work, motion, player, kRider.lean);
}

// Transitions only; the movement is in KipoBoardRow. The waiting action is left out, so nothing
// here moves Kipo on from it.
void KipoBoardActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (w->mode == kKipoActBoardWait) return;
    BoardRideActions(w, m, p, kRider);
}

// Chooses the movement for the current board action. A crash brakes like a skid and then adds the
// spray, fall and jump share one air step, and the trick gets its landing animation passed in.
// Other modes, waiting among them, are not moved here.
void KipoBoardRow(TaskWork* w, MotionWork* m, PlayerWork* p) {
    switch (w->mode) {
    case kKipoActBoardRide:
        BoardRideStep(w, m, p, kRider);
        break;
    case kKipoActBoardSkid:
        BoardBrakeStep(w, m, p);
        break;
    case kKipoActBoardCrash:
        BoardBrakeStep(w, m, p);
        PlayerBoardSprayStep(w, m, p);
        break;
    case kKipoActBoardFall:
    case kKipoActBoardJump:
        BoardAirStep(w, m, p);
        break;
    case kKipoActBoardTrick:
        BoardTrickStep(w, m, p, AnimTrickLand);
        break;
    default:
        break;
    }
}
