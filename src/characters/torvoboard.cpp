// Torvo's ride actions: the board (with its lean animation, rolling sound and trick jumps off ramps), the
// ball ride through a bumper course, the slide course and the garden's pick-up, hold, put-back and call.
#include "characters/torvo.h"

#include "Advertise/gamestatus.h"
#include "angleutil.h"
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
    SlideRun = 46,
    SlideRolled = 47,
    SlideAir = 48,
    SlideJump = 49,
    SlideTumble = 50,
    BoardRide = 62,
    BoardBrake = 64,
    BoardFall = 65,
    BoardJump = 66,
    BoardTrick = 67,
    BoardCrash = 68,
    BallRide = 69,
    BallAir = 70,
    GardenPickUp = 71,
    GardenHold = 72,
    GardenPutBack = 73,
    GardenCall = 74,
};

enum : uint16_t {
    AnimRun = 9,
    AnimRoll = 15,
    AnimTumble = 46,
    AnimBoardRide = 102,
    AnimBrakeLeft = 103,
    AnimBrakeRight = 104,
    AnimBoardJump = 106,
    AnimLeanA = 107,
    AnimLeanB = 108,
    AnimCrashA = 109,
    AnimCrashB = 110,
    AnimBoardFall = 111,
    AnimTrickLand = 112,
    AnimHardLanding = 113,
    AnimSlowRide = 114,
    AnimSlowerRide = 115,
    AnimTrickHigh1 = 117,
    AnimTrickHigh2 = 118,
    AnimTrickHigh3 = 119,
    AnimTrickMid = 120,
    AnimTrickLow = 123,
    AnimCrouch = 124,
    AnimGardenHold = 131,
    AnimGardenPutBack = 132,
    AnimGardenCall = 133,
};

constexpr int kActionMask = 0;
constexpr uint16_t kRollBits = TaskWorkRolled | kTorvoFlagAttacking;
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

void Clear(TaskWork* work, uint16_t bits) {
    work->flags &= static_cast<uint16_t>(~bits);
}

void Act(TaskWork* work, PlayerWork* player, uint8_t action, uint16_t anim) {
    work->mode = action;
    player->anim.reqAnim = anim;
}

void RestoreAngles(TaskWork* work, MotionWork* motion) {
    work->angle.x = motion->words[MotionWordAngleX].i;
    work->angle.z = motion->words[MotionWordAngleZ].i;
}

const PadRecord& Pad(const TaskWork* work) {
    return PlayerPads[PlayerNumberOf(work) & 7];
}

bool StickInput(TaskWork* work) {
    return GetPlayerAnalog(work, nullptr, nullptr) != 0;
}

void LandSound(TaskWork* work) {
    TorvoSound(work, TorvoAltStage() ? kSoundLandAlt : kSoundLand);
}

// The slide course's tumble after a hit.
void Tumble(TaskWork* work, PlayerWork* player) {
    if (!TorvoAltStage()) PlaySE(kSoundHit, work, 1, 0);
    Act(work, player, SlideTumble, AnimTumble);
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
    work->mode = BoardTrick;
    PlaySE(kSoundTrick, work, 1, 0);
    BoardRampLaunch(work, player, kRampLift);
    const float s = player->localSpeed.x;
    int32_t score = kPlainJumpScore;
    if (s > kTrickHighSpeed) {
        uint16_t anim = AnimTrickHigh1;
        int32_t sound = kSoundTrickHigh;
        if (!(R() > kTrickPickChance)) {
            anim = R() > kTrickPickChance ? AnimTrickHigh2 : AnimTrickHigh3;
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
        Act(work, player, BoardJump, AnimBoardJump);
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
    .rideAction = BoardRide,
    .skidAction = BoardBrake,
    .fallAction = BoardFall,
    .jumpAction = BoardJump,
    .trickAction = BoardTrick,
    .crashAction = BoardCrash,
    .skidLeftAnim = AnimBrakeLeft,
    .skidRightAnim = AnimBrakeRight,
    .jumpAnim = AnimBoardJump,
    .fallAnim = AnimBoardFall,
    .crashAnimA = AnimCrashA,
    .crashAnimB = AnimCrashB,
    .hardLandingAnim = AnimHardLanding,
    .trickLandAnim = AnimTrickLand,
    .lean = {.ride = AnimBoardRide,
             .crouch = AnimCrouch,
             .slowRide = AnimSlowRide,
             .slowerRide = AnimSlowerRide,
             .leanPositive = AnimLeanA,
             .leanNegative = AnimLeanB},
    .creepAfterTrick = true,
    .trickWaitsOnCrash = true,
    .grounded = TorvoGrounded,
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
    case SlideRun:
    case SlideRolled:
        if (!TorvoGrounded(w)) {
            if (w->mode == SlideRolled) Clear(w, kRollBits);
            w->mode = SlideAir;
            return;
        }
        if (CheckPlayerJumpInput(w) != 0) {
            w->mode = SlideJump;
            p->localSpeed.y = p->params.jumpSpeed * kSlideJumpShare;
            return;
        }
        if (!ActionPressed(w)) return;
        if (w->mode == SlideRun) {
            Act(w, p, SlideRolled, AnimRoll);
            PlaySE(kSoundRoll, w, 1, 0);
            w->flags |= kRollBits;
        } else {
            w->mode = SlideRun;
            TorvoRunAnim(w, m, p);
            Clear(w, kRollBits);
        }
        break;
    case SlideAir:
    case SlideJump:
        if (!TorvoGrounded(w)) return;
        LandSound(w);
        RestoreAngles(w, m);
        if (w->mode == SlideJump) Clear(w, kRollBits);
        w->mode = SlideRun;
        TorvoRunAnim(w, m, p);
        break;
    case SlideTumble:
        if (p->anim.reqAnim != AnimTumble) Act(w, p, SlideRun, AnimRun);
        break;
    default:
        break;
    }
}

void BallActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (TorvoCheckRequest(w, m, p)) return;
    if (w->mode == BallRide) {
        if (!TorvoGrounded(w)) w->mode = BallAir;
    } else if (TorvoGrounded(w)) {
        LandSound(w);
        w->mode = BallRide;
        RestoreAngles(w, m);
    }
}

void GardenActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (TorvoCheckRequest(w, m, p) || TorvoCheckFall(w, m, p)) return;
    if (w->mode != GardenCall && TorvoCheckJump(w, m, p)) return;
    switch (w->mode) {
    case GardenPickUp:
        TorvoGardenLiftStep(w, m, p);
        break;
    case GardenHold:
        if (CheckGardenGrabInput(w, m, p) == 0 || StickInput(w)) Act(w, p, GardenPutBack, AnimGardenPutBack);
        break;
    case GardenPutBack:
        if (p->anim.reqAnim != AnimGardenPutBack) TorvoToStand(w, m, p);
        break;
    case GardenCall:
        if (p->anim.reqAnim != AnimGardenCall) TorvoToStand(w, m, p);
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
        if (w->mode == SlideRolled) Clear(w, kRollBits);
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
    if (!(a == TorvoActStand || (a >= GardenPickUp && a <= GardenCall)) || !TorvoGrounded(work)) return 0;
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
        Act(work, player, GardenHold, AnimGardenHold);
    else
        TorvoToStand(work, motion, player);
    return 1;
}

void TorvoRideActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const uint8_t a = work->mode;
    if (a >= SlideRun && a <= SlideTumble)
        SlideActions(work, motion, player);
    else if (a == BoardRide || (a >= BoardBrake && a <= BoardCrash))
        BoardRideActions(work, motion, player, kRider);
    else if (a == BallRide || a == BallAir)
        BallActions(work, motion, player);
    else if (a >= GardenPickUp && a <= GardenCall)
        GardenActions(work, motion, player);
}

void TorvoRideRow(TaskWork* w, MotionWork* m, PlayerWork* p) {
    switch (w->mode) {
    case SlideRun:
        SlideRow(w, m, p, false);
        break;
    case SlideRolled:
        SlideRow(w, m, p, false);
        if (p->localSpeed.x >= p->params.jogSpeed) SpinEffects(w, p);
        break;
    case SlideAir:
    case SlideJump:
        SlideRow(w, m, p, true);
        break;
    case SlideTumble:
        PlayerAccelSlideCourse(w, m, p);
        PlayerUpdateVelocity(w, m, p);
        w->position.y += m->speed.y;
        UpdatePlayerLocalSpeedConfined(w, m, p);
        break;
    case BoardRide:
        BoardRideStep(w, m, p, kRider);
        break;
    case BoardBrake:
    case BoardCrash:
        BoardBrakeStep(w, m, p);
        break;
    case BoardFall:
    case BoardJump:
        BoardAirStep(w, m, p);
        break;
    case BoardTrick:
        BoardTrickStep(w, m, p, AnimTrickLand);
        break;
    case BallRide: {
        bool any = false;
        const VECTOR v = BallShake(w, &any);
        if (any && R() < kBallPushChance)
            SetPlayerPush(PlayerNumberOf(w), kBallPushX * v.x, 0.0f, kBallPushZ * v.z);
        PlayerUpdateVelocitySlideFree(w, m, p);
        PlayerMoveStep(w, m, p);
        if (w->flags & TaskWorkOnGround) m->speed.y = 0.0f;
        UpdatePlayerLocalSpeed(w, m, p);
        if (p->localSpeed.x >= p->params.jogSpeed) SpinEffects(w, p);
        break;
    }
    case BallAir: {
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
