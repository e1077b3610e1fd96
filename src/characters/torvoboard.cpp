// Torvo's ride actions: the board (with its lean animation, rolling sound and trick jumps off ramps), the
// ball ride through a bumper course, the slide course and the garden's pick-up, hold, put-back and call.
#include "characters/torvo.h"

#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "characters/actionkit.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/hitquery.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "modedispatch.h"
#include "pad.h"
#include "player/boardaccel.h"
#include "player/boardride.h"
#include "player/charservices.h"
#include "player/objectcontact.h"
#include "player/player.h"
#include "player/playeraccel.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "player/slidecourse.h"
#include "player/supporttasks.h"
#include "player/torvoeffects.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

enum : uint8_t {
    kSlideRun = 46,
    kSlideRolled = 47,
    kSlideAir = 48,
    kSlideJump = 49,
    kSlideTumble = 50,
    kBoardRide = 62,
    kBoardBrake = 64,
    kBoardFall = 65,
    kBoardJump = 66,
    kBoardTrick = 67,
    kBoardCrash = 68,
    kBallRide = 69,
    kBallAir = 70,
    kGardenPickUp = 71,
    kGardenHold = 72,
    kGardenPutBack = 73,
    kGardenCall = 74,
};

enum : uint16_t {
    kAnimRun = 9,
    kAnimRoll = 15,
    kAnimTumble = 46,
    kAnimBoardRide = 102,
    kAnimBrakeLeft = 103,
    kAnimBrakeRight = 104,
    kAnimBoardJump = 106,
    kAnimLeanA = 107,
    kAnimLeanB = 108,
    AnimCrashA = 109,
    AnimCrashB = 110,
    kAnimBoardFall = 111,
    AnimTrickLand = 112,
    AnimHardLanding = 113,
    AnimSlowRide = 114,
    AnimSlowerRide = 115,
    AnimTrickHigh1 = 117,
    AnimTrickHigh2 = 118,
    kAnimTrickHigh3 = 119,
    AnimTrickMid = 120,
    AnimTrickLow = 123,
    AnimCrouch = 124,
    kAnimGardenHold = 131,
    kAnimGardenPutBack = 132,
    kAnimGardenCall = 133,
};

constexpr int kActionMask = 0;
constexpr uint16_t kRollBits = kTaskWorkRolled | kTorvoFlagAttacking;
constexpr float kSlideJumpShare = 1.05f;
constexpr float kTumbleLift = 5.0f;
constexpr float kTumbleKeep = 0.2f;
constexpr int32_t kTumbleAngleZ = 0xC000;
constexpr float kBallPushChance = 0.2f;
constexpr float kBallPushX = 0.5f;
constexpr float kBallPushZ = 0.1f;
constexpr float kTrickHighSpeed = 4.14f;
constexpr float kTrickMidSpeed = 2.76f;
constexpr float kTrickLowSpeed = 1.84f;
constexpr float kTrickPickChance = 0.66f;
constexpr float kTrickCameraChance = 0.5f;
constexpr int32_t kTrickHighScore = 100;
constexpr int32_t kTrickMidScore = 50;
constexpr int32_t kTrickLowScore = 30;
constexpr int32_t kPlainJumpScore = 10;
constexpr float kRampLift = 1.7f;
constexpr int32_t kGardenLiftFrame = 6;
constexpr int32_t kGardenReachHalf = 8192;
constexpr int32_t kGardenTargetKey = 146;
constexpr float kGardenReachHeight = 1.499f;
constexpr uint32_t kLoadSmall = 0x200;

constexpr int32_t kSoundJump = 17;
constexpr int32_t kSoundJumpAlt = 775;
constexpr int32_t kSoundLand = 33;
constexpr int32_t kSoundLandAlt = 778;
constexpr int32_t kSoundHit = 1222;
constexpr int32_t kSoundCrashCourse = 235;
constexpr int32_t kSoundRoll = 768;
constexpr int32_t kSoundBoardJumpLoop = 231;
constexpr int32_t kSoundTrick = 230;
constexpr int32_t kSoundTrickHigh = 1507;
constexpr int32_t kSoundTrickOther = 1508;

float R() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

using actionkit::Clear;
using actionkit::Grounded;

using actionkit::Act;

using actionkit::RestoreAngles;

using actionkit::Pad;

using actionkit::Stick;

void LandSound(TaskWork* work) {
    TorvoSound(work, TorvoAltStage() ? kSoundLandAlt : kSoundLand);
}

// The slide course's tumble after a hit.
void Tumble(TaskWork* work, PlayerWork* player) {
    if (!TorvoAltStage()) PlaySE(kSoundHit, work, 1, 0);
    Act(work, player, kSlideTumble, kAnimTumble);
    CreatePlayerHitSparks(work);
    const VECTOR& n = player->groundNormal;
    work->position.x += kTumbleLift * n.x;
    work->position.y += kTumbleLift * n.y;
    work->position.z += kTumbleLift * n.z;
    player->localSpeed.x *= kTumbleKeep;
    player->localSpeed.y = player->params.jumpSpeed;
    work->angle.x = 0;
    work->angle.z = kTumbleAngleZ;
}

void SpinEffects(TaskWork* work, PlayerWork* player) {
    StartTorvoSpinTrail(work);
    TorvoScratchOf(player).trailHistory |= 1;
    StartTorvoSpinFlash(work);
}

// The jump off a ramp: launched along the ramp, a trick by the speed, and its score.
void TrickJump(TaskWork* work, PlayerWork* player) {
    work->mode = kBoardTrick;
    PlaySE(kSoundTrick, work, 1, 0);
    BoardRampLaunch(work, player, kRampLift);
    const float s = player->localSpeed.x;
    int32_t score = kPlainJumpScore;
    if (s > kTrickHighSpeed) {
        uint16_t anim = AnimTrickHigh1;
        int32_t sound = kSoundTrickHigh;
        if (!(R() > kTrickPickChance)) {
            anim = R() > kTrickPickChance ? AnimTrickHigh2 : kAnimTrickHigh3;
            sound = kSoundTrickOther;
        }
        player->anim.reqAnim = anim;
        if (!TorvoAltStage()) PlaySE(sound, work, 1, 0);
        CameraSetFunc(R() >= kTrickCameraChance ? CameraTrickA : CameraTrickB, 0, 2);
        CameraTrickAngle = 0.0f;
        score = kTrickHighScore;
    } else if (s > kTrickMidSpeed) {
        player->anim.reqAnim = AnimTrickMid;
        score = kTrickMidScore;
    } else if (s > kTrickLowSpeed) {
        player->anim.reqAnim = AnimTrickLow;
        score = kTrickLowScore;
    } else {
        Act(work, player, kBoardJump, kAnimBoardJump);
    }
    TorvoTrickScore(score);
}

void JumpSound(TaskWork* work, bool fromRide) {
    if (fromRide)
        StartPlayerModeLoopSE(kSoundBoardJumpLoop, PlayerNumberOf(work), work->mode);
    else
        PlaySE(TorvoAltStage() ? kSoundJumpAlt : kSoundJump, work, 1, 0);
}

void HitSound(TaskWork* work) {
    if (!TorvoAltStage()) TorvoSound(work, kSoundHit);
}

void CourseCrashSound(TaskWork* work) {
    if (!TorvoAltStage()) PlaySE(kSoundCrashCourse, work, 1, 0);
}

constexpr BoardRider kRider{
    .rideAction = kBoardRide,
    .skidAction = kBoardBrake,
    .fallAction = kBoardFall,
    .jumpAction = kBoardJump,
    .trickAction = kBoardTrick,
    .crashAction = kBoardCrash,
    .skidLeftAnim = kAnimBrakeLeft,
    .skidRightAnim = kAnimBrakeRight,
    .jumpAnim = kAnimBoardJump,
    .fallAnim = kAnimBoardFall,
    .crashAnimA = AnimCrashA,
    .crashAnimB = AnimCrashB,
    .hardLandingAnim = AnimHardLanding,
    .trickLandAnim = AnimTrickLand,
    .lean = {.ride = kAnimBoardRide,
             .crouch = AnimCrouch,
             .slowRide = AnimSlowRide,
             .slowerRide = AnimSlowerRide,
             .leanPositive = kAnimLeanA,
             .leanNegative = kAnimLeanB},
    .creepAfterTrick = true,
    .trickWaitsOnCrash = true,
    .grounded = actionkit::Grounded,
    .checkRequest = TorvoCheckBoardRequest,
    .trickJump = TrickJump,
    .jumpSound = JumpSound,
    .landSound = LandSound,
    .hitSound = HitSound,
    .courseCrashSound = CourseCrashSound,
};

bool ActionPressed(const TaskWork* work) {
    return (Pad(work).pressed & PadButtonMasks[kActionMask]) != 0;
}

void SlideActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (TorvoCheckRequest(w, m, p)) return;
    switch (w->mode) {
    case kSlideRun:
    case kSlideRolled:
        if (!Grounded(w)) {
            if (w->mode == kSlideRolled) Clear(w, kRollBits);
            w->mode = kSlideAir;
            return;
        }
        if (CheckPlayerJumpInput(w) != 0) {
            w->mode = kSlideJump;
            p->localSpeed.y = p->params.jumpSpeed * kSlideJumpShare;
            return;
        }
        if (!ActionPressed(w)) return;
        if (w->mode == kSlideRun) {
            Act(w, p, kSlideRolled, kAnimRoll);
            PlaySE(kSoundRoll, w, 1, 0);
            w->flags |= kRollBits;
        } else {
            w->mode = kSlideRun;
            TorvoRunAnim(w, m, p);
            Clear(w, kRollBits);
        }
        break;
    case kSlideAir:
    case kSlideJump:
        if (!Grounded(w)) return;
        LandSound(w);
        RestoreAngles(w, m);
        if (w->mode == kSlideJump) Clear(w, kRollBits);
        w->mode = kSlideRun;
        TorvoRunAnim(w, m, p);
        break;
    case kSlideTumble:
        if (p->anim.reqAnim != kAnimTumble) Act(w, p, kSlideRun, kAnimRun);
        break;
    default:
        break;
    }
}

void BallActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (TorvoCheckRequest(w, m, p)) return;
    if (w->mode == kBallRide) {
        if (!Grounded(w)) w->mode = kBallAir;
    } else if (Grounded(w)) {
        LandSound(w);
        w->mode = kBallRide;
        RestoreAngles(w, m);
    }
}

void GardenActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (TorvoCheckRequest(w, m, p) || TorvoCheckFall(w, m, p)) return;
    if (w->mode != kGardenCall && TorvoCheckJump(w, m, p)) return;
    switch (w->mode) {
    case kGardenPickUp:
        TorvoGardenLiftStep(w, m, p);
        break;
    case kGardenHold:
        if (CheckGardenGrabInput(w, m, p) == 0 || Stick(w)) Act(w, p, kGardenPutBack, kAnimGardenPutBack);
        break;
    case kGardenPutBack:
        if (p->anim.reqAnim != kAnimGardenPutBack) TorvoToStand(w, m, p);
        break;
    case kGardenCall:
        if (p->anim.reqAnim != kAnimGardenCall) TorvoToStand(w, m, p);
        break;
    default:
        break;
    }
}

// The random camera shake of the ball ride; answers the shift.
VECTOR BallShake(TaskWork* work, bool* any) {
    float m = 0.0f;
    *any = GetPlayerAnalog(work, nullptr, &m) != 0 && m > 0.0f;
    if (!*any) return {};
    const int32_t a = static_cast<int32_t>(R() * 65536.0f);
    VECTOR v{hxSin(a) * m, 0.0f, hxCos(a) * m};
    CameraShiftPosition(&v);
    return v;
}

// The slide course's movement: the hit test gives the tumble; `course` keeps the run animation.
void SlideRow(TaskWork* w, MotionWork* m, PlayerWork* p, bool airborne) {
    if (airborne) PlayerLevelOutSideways(w, m, p);
    PlayerAccelSlideCourse(w, m, p);
    PlayerUpdateVelocity(w, m, p);
    if (PlayerMoveStepSlide(w, m, p) == 2) {
        if (w->mode == kSlideRolled) Clear(w, kRollBits);
        Tumble(w, p);
    } else {
        UpdatePlayerLocalSpeedConfined(w, m, p);
        if (!airborne) TorvoRunAnim(w, m, p);
    }
    if (airborne) UpdatePlayerLocalSpeedConfined(w, m, p);
}

} // namespace

void TorvoTrickScore(int32_t points) {
    BoardTrickScore(points);
}

void TorvoBoardSound(TaskWork* work, MotionWork*, PlayerWork* player) {
    BoardRollSound(work, player);
}

void TorvoBoardAnim(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    BoardLeanAnim(work, motion, player, kRider.lean);
}

int32_t TorvoGardenPrompt(TaskWork* work, MotionWork*, PlayerWork*) {
    const uint8_t a = work->mode;
    if (!(a == kTorvoActStand || (a >= kGardenPickUp && a <= kGardenCall)) || !Grounded(work)) return 0;
    const uint32_t load = static_cast<uint32_t>(GetPlayerLoadWeight(work));
    if (load == 0) return 2;
    const int32_t dir = GetHitDirClass(work);
    if (dir >= 1 && dir <= 4 && (load & kLoadSmall)) {
        const TaskWork* hit = GetNearestHitInAngle(work, work->angle.y, kGardenReachHalf, kGardenTargetKey);
        if (hit != nullptr && std::fabs(hit->position.y - work->position.y) <= kGardenReachHeight) return 1;
    }
    return 2;
}

int32_t TorvoGardenLiftStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerFaceContactObject(work, motion);
    if (player->anim.frame < static_cast<float>(kGardenLiftFrame)) return 0;
    if ((static_cast<uint32_t>(GetPlayerLoadWeight(work)) & kLoadSmall) && GetHitDirClass(work) == 4)
        Act(work, player, kGardenHold, kAnimGardenHold);
    else
        TorvoToStand(work, motion, player);
    return 1;
}

void TorvoRideActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const uint8_t a = work->mode;
    if (a >= kSlideRun && a <= kSlideTumble)
        SlideActions(work, motion, player);
    else if (a == kBoardRide || (a >= kBoardBrake && a <= kBoardCrash))
        BoardRideActions(work, motion, player, kRider);
    else if (a == kBallRide || a == kBallAir)
        BallActions(work, motion, player);
    else if (a >= kGardenPickUp && a <= kGardenCall)
        GardenActions(work, motion, player);
}

void TorvoRideRow(TaskWork* w, MotionWork* m, PlayerWork* p) {
    switch (w->mode) {
    case kSlideRun:
        SlideRow(w, m, p, false);
        break;
    case kSlideRolled:
        SlideRow(w, m, p, false);
        if (p->localSpeed.x >= p->params.jogSpeed) SpinEffects(w, p);
        break;
    case kSlideAir:
    case kSlideJump:
        SlideRow(w, m, p, true);
        break;
    case kSlideTumble:
        PlayerAccelSlideCourse(w, m, p);
        PlayerUpdateVelocity(w, m, p);
        w->position.y += m->speed.y;
        UpdatePlayerLocalSpeedConfined(w, m, p);
        break;
    case kBoardRide:
        BoardRideStep(w, m, p, kRider);
        break;
    case kBoardBrake:
    case kBoardCrash:
        BoardBrakeStep(w, m, p);
        break;
    case kBoardFall:
    case kBoardJump:
        BoardAirStep(w, m, p);
        break;
    case kBoardTrick:
        BoardTrickStep(w, m, p, AnimTrickLand);
        break;
    case kBallRide: {
        bool any = false;
        const VECTOR v = BallShake(w, &any);
        if (any && R() < kBallPushChance)
            SetPlayerPush(PlayerNumberOf(w), kBallPushX * v.x, 0.0f, kBallPushZ * v.z);
        PlayerUpdateVelocitySlideFree(w, m, p);
        PlayerMoveStep(w, m, p);
        if (w->flags & kTaskWorkOnGround) m->speed.y = 0.0f;
        UpdatePlayerLocalSpeed(w, m, p);
        if (p->localSpeed.x >= p->params.jogSpeed) SpinEffects(w, p);
        break;
    }
    case kBallAir: {
        bool any = false;
        BallShake(w, &any);
        PlayerLevelOut(w, m, p);
        PlayerAccelSlide(w, m, p);
        PlayerUpdateVelocity(w, m, p);
        PlayerMoveStep(w, m, p);
        UpdatePlayerLocalSpeed(w, m, p);
        if (p->localSpeed.x >= p->params.jogSpeed) SpinEffects(w, p);
        break;
    }
    default:
        break;
    }
}
