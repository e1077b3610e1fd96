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
constexpr uint16_t kRollBits = TaskWorkRolled | TorvoFlagAttacking;
constexpr float kBoardDragThreshold = 5.98f;
constexpr float kSlideJumpShare = 1.05f;
constexpr float kTumbleLift = 5.0f;
constexpr float kTumbleKeep = 0.2f;
constexpr int32_t kTumbleAngleZ = 0xC000;
constexpr float kHardLandingSpeed = -3.0f;
constexpr float kLandCreep = 0.3f;
constexpr float kLandCreepSpeed = 1.0f;
constexpr int32_t kCrashAngleLimit = 32769;
constexpr float kSlowRideSpeed = 1.38f;
constexpr float kLeanFrameBase = 4.0f;
constexpr float kLeanFrameScale = 12.0f;
constexpr float kLeanFrameMinStep = 0.5f;
constexpr float kLeanFrameFall = 2.0f;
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
constexpr uint8_t kRampId = 9;
constexpr int32_t kMiniGameMode = 9;
constexpr int32_t kGardenLiftFrame = 6;
constexpr int32_t kGardenReachHalf = 8192;
constexpr int32_t kGardenTargetKey = 146;
constexpr float kGardenReachHeight = 1.499f;
constexpr uint32_t kLoadSmall = 0x200;
constexpr int16_t kBoardLevel = 8;
constexpr int16_t kBoardCourseAct = 2;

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
constexpr int32_t kSoundBoardSnow = 225;
constexpr int32_t kSoundBoardSlush = 226;
constexpr int32_t kSoundBoardIce = 227;
constexpr int32_t kSoundBoard = 729;
constexpr uint32_t kSurfaceSnow = 4;
constexpr uint32_t kSurfaceIce = 8;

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

// A jump or action button held this frame.
bool CrouchHeld(const TaskWork* work) {
    return (Pad(work).held & (PadJumpButton | PadButtonMasks[kActionMask])) != 0;
}

void LandSound(TaskWork* work) {
    TorvoSound(work, TorvoAltStage() ? kSoundLandAlt : kSoundLand);
}

// The brake animation by the side of the stick.
uint16_t BrakeAnim(TaskWork* work) {
    int32_t stick = 0;
    GetPlayerAnalog(work, &stick, nullptr);
    return DiffAngle(work->angle.y, stick) < 1 ? AnimBrakeRight : AnimBrakeLeft;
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

// The frame's motion of the moving land stood on, taken along by a jump.
void TakeGroundMotion(TaskWork* work, PlayerWork* player) {
    const Task* ground = player->groundEntry;
    if (ground == nullptr || ground->motionWork == nullptr) return;
    const VECTOR& v = ground->motionWork->speed;
    SetPlayerPush(PlayerNumberOf(work), v.x, v.y, v.z);
}

bool OnRamp(const PlayerWork* player) {
    const Task* ground = player->groundEntry;
    return ground != nullptr && ground->exec != nullptr && ground->exec != FreeTask &&
           ground->work != nullptr && ground->work->id == kRampId;
}

// The jump off a ramp: launched along the ramp, a trick by the speed, and its score.
void TrickJump(TaskWork* work, PlayerWork* player) {
    const int32_t n = PlayerNumberOf(work);
    work->mode = BoardTrick;
    PlaySE(kSoundTrick, work, 1, 0);
    const TaskWork* ramp = player->groundEntry->work;
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateZ(&m, ramp->angle.z);
    hxRotateY(&m, ramp->angle.y);
    hxRotateX(&m, ramp->angle.x);
    hxRotateY(&m, 0x8000);
    const VECTOR launchLocal{0.0f, 1.7f, 3.0f};
    const VECTOR upLocal{0.0f, 1.0f, 0.0f};
    VECTOR l{}, u{};
    hxTransformVector(&m, &launchLocal, &l);
    hxTransformVector(&m, &upLocal, &u);
    const int32_t ay = ToAngle16(std::atan2(l.x, l.z));
    const int32_t ax = ToAngle16(std::asin(std::clamp(u.z, -1.0f, 1.0f)));
    const int32_t az = ToAngle16(-std::asin(std::clamp(u.x, -1.0f, 1.0f)));
    SetPlayerAngle(n, ax, ay, az);
    SetPlayerPush(n, l.x, l.y, l.z);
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

// The board's jump (from the ride or the brake): speed, the ground's motion; off a ramp, the trick.
void BoardJumpStart(TaskWork* work, PlayerWork* player, bool fromRide) {
    const PhysicsParams& p = player->params;
    Act(work, player, BoardJump, AnimBoardJump);
    player->localSpeed.y = p.jumpSpeed;
    if (player->localSpeed.x < p.runSpeed) player->localSpeed.x += p.walkSpeed;
    TakeGroundMotion(work, player);
    if (fromRide && OnRamp(player)) TrickJump(work, player);
    Clear(work, TaskWorkOnObject);
    player->jumpHoldCount = 0;
    if (fromRide)
        StartPlayerModeLoopSE(kSoundBoardJumpLoop, PlayerNumberOf(work), work->mode);
    else
        PlaySE(TorvoAltStage() ? kSoundJumpAlt : kSoundJump, work, 1, 0);
}

// The landing of the board's air actions.
void BoardLand(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (motion->speed.y <= kHardLandingSpeed) {
        Act(work, player, BoardRide, AnimHardLanding);
    } else {
        Act(work, player, BoardRide, AnimBoardRide);
        if (player->localSpeed.x <= kLandCreep) player->localSpeed.x = kLandCreepSpeed;
    }
    RestoreAngles(work, motion);
    TorvoBoardSound(work, motion, player);
}

bool BoardFallCheck(TaskWork* work, PlayerWork* player) {
    if (TorvoGrounded(work)) return false;
    Act(work, player, BoardFall, AnimBoardFall);
    return true;
}

void BoardActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (TorvoCheckBoardRequest(w, m, p)) return;
    const PadRecord& pad = Pad(w);
    switch (w->mode) {
    case BoardRide:
        if (BoardFallCheck(w, p)) return;
        if (pad.pressed & PadJumpButton) {
            BoardJumpStart(w, p, true);
        } else if (CheckPlayerReverseInput(w) && p->localSpeed.x >= p->params.walkSpeed) {
            Act(w, p, BoardBrake, BrakeAnim(w));
        }
        break;
    case BoardBrake:
        if (BoardFallCheck(w, p)) return;
        if (pad.released & PadJumpButton) {
            BoardJumpStart(w, p, false);
        } else if (!CheckPlayerReverseInput(w) || p->localSpeed.x < p->params.walkSpeed) {
            Act(w, p, BoardRide, AnimBoardRide);
            TorvoBoardSound(w, m, p);
        } else {
            p->anim.reqAnim = BrakeAnim(w);
        }
        break;
    case BoardFall:
    case BoardJump:
        if (!TorvoGrounded(w)) return;
        if (w->mode == BoardFall) LandSound(w);
        BoardLand(w, m, p);
        break;
    case BoardTrick:
        if (p->anim.reqAnim == AnimCrashA || p->anim.reqAnim == AnimCrashB) return;
        if (TorvoGrounded(w)) BoardLand(w, m, p);
        break;
    case BoardCrash:
        if (p->anim.reqAnim == AnimCrashA || p->anim.reqAnim == AnimCrashB) return;
        Act(w, p, BoardRide, AnimBoardRide);
        TorvoBoardSound(w, m, p);
        break;
    default:
        break;
    }
}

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

void BoardRideRow(TaskWork* w, MotionWork* m, PlayerWork* p) {
    PlayerAccelBoard(w, m, p, kBoardDragThreshold);
    PlayerUpdateVelocity(w, m, p);
    if (PlayerMoveStep(w, m, p) == 2) {
        if (!TorvoAltStage()) TorvoSound(w, kSoundHit);
        VECTOR speed = m->speed;
        VECTOR out = p->pushOut;
        const auto unit = [](VECTOR* v) {
            const float l = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
            if (l > 0.0f) *v = {v->x / l, v->y / l, v->z / l};
        };
        unit(&speed);
        unit(&out);
        const int32_t angle = GetAngleBetweenVectors(&speed, &out, &p->groundNormal);
        Act(w, p, BoardCrash, angle < kCrashAngleLimit ? AnimCrashA : AnimCrashB);
        CreatePlayerHitSparks(w);
        const GameStateWords& gs = GetGameState();
        if (gs.level == kBoardLevel && gs.act == kBoardCourseAct && !TorvoAltStage())
            PlaySE(kSoundCrashCourse, w, 1, 0);
    } else {
        UpdatePlayerLocalSpeed(w, m, p);
        TorvoBoardAnim(w, m, p);
    }
    PlayerBoardSprayStep(w, m, p);
}

} // namespace

void TorvoTrickScore(int32_t points) {
    if (ModeWord == kMiniGameMode && MiniGameFlag == 1) AddScore(points);
}

void TorvoBoardSound(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (player->localSpeed.x < player->params.walkSpeed) return;
    int32_t sound = kSoundBoard;
    if (GetGameState().level == kBoardLevel) {
        sound = player->surfaceFlags == kSurfaceSnow  ? kSoundBoardSnow
                : player->surfaceFlags == kSurfaceIce ? kSoundBoardIce
                                                      : kSoundBoardSlush;
    }
    StartPlayerModeLoopSE(sound, PlayerNumberOf(work), work->mode);
}

void TorvoBoardAnim(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    uint16_t& a = player->anim.reqAnim;
    const bool riding = a == AnimBoardRide || a == AnimCrouch || a == AnimSlowRide || a == AnimSlowerRide;
    const bool leaning = a == AnimLeanA || a == AnimLeanB;
    if (!riding && !leaning) return;
    float& f = player->anim.frame;
    const float x = motion->words[MotionWordDrive].f;
    const bool held = CrouchHeld(work);
    const auto settle = [&] {
        f -= 1.0f;
        if (f <= 0.0f) {
            f = 0.0f;
            a = held ? AnimCrouch : AnimBoardRide;
        }
    };
    if (!StickInput(work)) {
        if (leaning) {
            settle();
        } else if (held) {
            a = AnimCrouch;
        } else if (a == AnimBoardRide && player->localSpeed.x < kSlowRideSpeed) {
            a = AnimSlowRide;
        } else if (a == AnimSlowRide && player->localSpeed.x < kSlowRideSpeed) {
            a = AnimSlowerRide;
        }
        return;
    }
    float c = f;
    if (x != 0.0f) {
        // The lean toward the stick's side, through a return to frame 0 when leaning the other way.
        const uint16_t toward = x < 0.0f ? AnimLeanB : AnimLeanA;
        const uint16_t away = x < 0.0f ? AnimLeanA : AnimLeanB;
        const float target = kLeanFrameBase + kLeanFrameScale * std::fabs(x);
        if (riding) {
            a = toward;
            f = 0.0f;
            c = target;
        } else if (a == away) {
            c = 0.0f;
            if (f <= 0.0f) {
                a = toward;
                c = target;
            }
        } else {
            c = target;
        }
    } else if (riding) {
        if (held) a = AnimCrouch;
    } else {
        settle();
        c = f;
    }
    const float step = std::max(std::fabs(x), kLeanFrameMinStep);
    if (f > c) {
        if (c == 0.0f)
            f = std::max(0.0f, f - kLeanFrameFall);
        else if (f - c > 1.0f)
            f -= step;
        else
            f = c;
    } else if (f < c) {
        if (c - f <= 1.0f)
            f = c;
        else
            f += step;
    }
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
        BoardActions(work, motion, player);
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
        BoardRideRow(w, m, p);
        break;
    case BoardBrake:
    case BoardCrash:
        PlayerAccelBoardBrake(w, m, p);
        PlayerUpdateVelocity(w, m, p);
        PlayerMoveStep(w, m, p);
        UpdatePlayerLocalSpeed(w, m, p);
        PlayerBoardSprayStep(w, m, p);
        break;
    case BoardFall:
    case BoardJump:
        PlayerLevelOut(w, m, p);
        PlayerAccelBoardAir(w, m, p);
        PlayerUpdateVelocity(w, m, p);
        PlayerMoveStep(w, m, p);
        UpdatePlayerLocalSpeed(w, m, p);
        break;
    case BoardTrick:
        PlayerLevelOut(w, m, p);
        PlayerAccelBoardTrick(w, m, p);
        PlayerUpdateVelocity(w, m, p);
        if (PlayerMoveStep(w, m, p) != 0) p->anim.reqAnim = AnimTrickLand;
        UpdatePlayerLocalSpeed(w, m, p);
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
