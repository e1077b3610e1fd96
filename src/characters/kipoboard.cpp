// Kipo on the board: the transitions of the board actions (ride, skid, fall, jump, trick, crash), their
// movement, the lean animation, the rolling sound and the trick jumps off ramps with their score.
#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "characters/kipo.h"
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

enum : uint16_t {
    AnimRide = 107,
    AnimSkidLeft = 108,
    AnimSkidRight = 109,
    AnimJump = 111,
    AnimLeanRight = 112,
    AnimLeanLeft = 113,
    AnimCrashA = 114,
    AnimCrashB = 115,
    AnimFall = 116,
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

constexpr int kActionMask = 0;
constexpr float kBoardDragThreshold = 5.98f;
constexpr float kHardLandingSpeed = -3.0f;
constexpr float kLandCreep = 0.3f;
constexpr float kLandCreepSpeed = 1.0f;
constexpr int32_t kCrashAngleLimit = 0x8000;
constexpr float kSlowRideSpeed = 1.38f;
constexpr float kLeanFrameBase = 4.0f;
constexpr float kLeanFrameScale = 12.0f;
constexpr float kLeanFrameMinStep = 0.5f;
constexpr float kLeanFrameFall = 2.0f;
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
constexpr int16_t kBoardLevel = 8;
constexpr int16_t kBoardCourseAct = 2;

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
constexpr int32_t kSoundBoardSnow = 225;
constexpr int32_t kSoundBoardSlush = 226;
constexpr int32_t kSoundBoardIce = 227;
constexpr int32_t kSoundBoard = 729;
constexpr uint32_t kSurfaceSnow = 4;
constexpr uint32_t kSurfaceIce = 8;

float R() {
    return static_cast<float>(host::rand()) / 32768.0f;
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

// The skid animation by the side of the stick.
uint16_t SkidAnim(TaskWork* work) {
    int32_t stick = 0;
    GetPlayerAnalog(work, &stick, nullptr);
    return DiffAngle(work->angle.y, stick) <= 0 ? AnimSkidRight : AnimSkidLeft;
}

// The frame's motion of the land stood on, taken along by a jump.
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

// The jump off a ramp: launched along the ramp, a trick by the forward speed, and its score.
void TrickJump(TaskWork* work, PlayerWork* player) {
    const int32_t n = PlayerNumberOf(work);
    work->mode = KipoActBoardTrick;
    PlayPlayerSE(work, kSoundTrick, 1);
    const TaskWork* ramp = player->groundEntry->work;
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateZ(&m, ramp->angle.z);
    hxRotateY(&m, ramp->angle.y);
    hxRotateX(&m, ramp->angle.x);
    hxRotateY(&m, 0x8000);
    const VECTOR launchLocal{0.0f, 1.4f, 3.0f};
    const VECTOR upLocal{0.0f, 1.0f, 0.0f};
    VECTOR l{}, u{};
    hxTransformVector(&m, &launchLocal, &l);
    hxTransformVector(&m, &upLocal, &u);
    const int32_t ay = ToAngle16(std::atan2(l.x, l.z));
    const int32_t ax = ToAngle16(std::asin(std::clamp(u.z, -1.0f, 1.0f)));
    const int32_t az = ToAngle16(-std::asin(std::clamp(u.x, -1.0f, 1.0f)));
    SetPlayerAngle(n, ax, ay, az);
    SetPlayerPush(n, l.x, l.y, l.z);
    const float v = player->localSpeed.x;
    int32_t score = kPlainJumpScore;
    if (v > kTrickHighSpeed) {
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
        KipoAct(work, player, KipoActBoardJump, AnimJump);
    }
    KipoTrickScore(score);
}

// The board's jump from the ride (off a ramp: the trick) or from the skid.
void BoardJumpStart(TaskWork* work, PlayerWork* player, bool fromRide) {
    const PhysicsParams& p = player->params;
    KipoAct(work, player, KipoActBoardJump, AnimJump);
    player->localSpeed.y = p.jumpSpeed;
    if (player->localSpeed.x < p.runSpeed) player->localSpeed.x += p.walkSpeed;
    TakeGroundMotion(work, player);
    if (fromRide && OnRamp(player)) TrickJump(work, player);
    work->flags &= static_cast<uint16_t>(~TaskWorkOnObject);
    player->jumpHoldCount = 0;
    if (!fromRide) PlayPlayerSE(work, kSoundJump, 1);
    StartPlayerModeLoopSE(kSoundBoardJumpLoop, PlayerNumberOf(work), work->mode);
}

// The landing of the board's air actions; after a fall or a plain jump a creeping board gets going again.
void BoardLand(TaskWork* work, MotionWork* motion, PlayerWork* player, bool creep) {
    if (motion->speed.y > kHardLandingSpeed) {
        KipoAct(work, player, KipoActBoardRide, AnimRide);
        if (creep && player->localSpeed.x <= kLandCreep) player->localSpeed.x = kLandCreepSpeed;
    } else {
        KipoAct(work, player, KipoActBoardRide, AnimHardLanding);
    }
    KipoRestoreAngles(work, motion);
    KipoBoardSound(work, player);
}

bool BoardFallCheck(TaskWork* work, PlayerWork* player) {
    if (KipoGrounded(work)) return false;
    KipoAct(work, player, KipoActBoardFall, AnimFall);
    return true;
}

void BoardRideRow(TaskWork* w, MotionWork* m, PlayerWork* p) {
    PlayerAccelBoard(w, m, p, kBoardDragThreshold);
    PlayerUpdateVelocity(w, m, p);
    if (PlayerMoveStep(w, m, p) == 2) {
        PlayPlayerSE(w, kSoundHit, 1);
        VECTOR speed = m->speed;
        VECTOR out = p->pushOut;
        const auto unit = [](VECTOR* v) {
            const float l = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
            if (l > 0.0f) *v = {v->x / l, v->y / l, v->z / l};
        };
        unit(&speed);
        unit(&out);
        const int32_t angle = GetAngleBetweenVectors(&speed, &out, &p->groundNormal);
        KipoAct(w, p, KipoActBoardCrash, angle <= kCrashAngleLimit ? AnimCrashA : AnimCrashB);
        CreatePlayerHitSparks(w);
        const GameStateWords& gs = GetGameState();
        if (gs.level == kBoardLevel && gs.act == kBoardCourseAct) PlayPlayerSE(w, kSoundCrashCourse, 1);
    } else {
        UpdatePlayerLocalSpeed(w, m, p);
        KipoBoardAnim(w, m, p);
    }
    PlayerBoardSprayStep(w, m, p);
}

} // namespace

int32_t KipoTrickScore(int32_t points) {
    if (ModeWord != kMiniGameMode || MiniGameFlag != 1) return 0;
    AddScore(points);
    return 1;
}

void KipoBoardSound(TaskWork* work, PlayerWork* player) {
    if (player->localSpeed.x < player->params.walkSpeed) return;
    int32_t sound = kSoundBoard;
    if (GetGameState().level == kBoardLevel) {
        sound = player->surfaceFlags == kSurfaceSnow  ? kSoundBoardSnow
                : player->surfaceFlags == kSurfaceIce ? kSoundBoardIce
                                                      : kSoundBoardSlush;
    }
    StartPlayerModeLoopSE(sound, PlayerNumberOf(work), work->mode);
}

void KipoBoardAnim(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    uint16_t& a = player->anim.reqAnim;
    const bool riding = a == AnimRide || a == AnimCrouch || a == AnimSlowRide || a == AnimSlowerRide;
    const bool leaning = a == AnimLeanRight || a == AnimLeanLeft;
    if (!riding && !leaning) return;
    float& f = player->anim.frame;
    const float w = motion->words[MotionWordDrive].f;
    const bool ready = CrouchHeld(work);
    const auto settle = [&] {
        f -= 1.0f;
        if (f <= 0.0f) {
            f = 0.0f;
            a = ready ? AnimCrouch : AnimRide;
        }
    };
    if (!StickInput(work)) {
        if (leaning) {
            settle();
        } else if (ready) {
            a = AnimCrouch;
        } else if (a == AnimRide && player->localSpeed.x < kSlowRideSpeed) {
            a = AnimSlowRide;
        } else if (a == AnimSlowRide && player->localSpeed.x < kSlowRideSpeed) {
            a = AnimSlowerRide;
        }
        return;
    }
    float c = f;
    if (w != 0.0f) {
        // The lean toward the turn, through a return to frame 0 when leaning the other way.
        const uint16_t toward = w < 0.0f ? AnimLeanLeft : AnimLeanRight;
        const uint16_t away = w < 0.0f ? AnimLeanRight : AnimLeanLeft;
        const float target = kLeanFrameBase + kLeanFrameScale * std::fabs(w);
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
        if (ready) a = AnimCrouch;
    } else {
        settle();
        c = f;
    }
    const float step = std::max(std::fabs(w), kLeanFrameMinStep);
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

void KipoBoardActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (w->mode == KipoActBoardWait) return;
    if (KipoCheckBoardRequest(w, m, p)) return;
    const PadRecord& pad = Pad(w);
    switch (w->mode) {
    case KipoActBoardRide:
        if (BoardFallCheck(w, p)) return;
        if (pad.pressed & PadJumpButton) {
            BoardJumpStart(w, p, true);
        } else if (CheckPlayerReverseInput(w) && p->localSpeed.x >= p->params.walkSpeed) {
            KipoAct(w, p, KipoActBoardSkid, SkidAnim(w));
        }
        break;
    case KipoActBoardSkid:
        if (BoardFallCheck(w, p)) return;
        if (pad.released & PadJumpButton) {
            BoardJumpStart(w, p, false);
        } else if (!CheckPlayerReverseInput(w) || p->localSpeed.x < p->params.walkSpeed) {
            KipoAct(w, p, KipoActBoardRide, AnimRide);
            KipoBoardSound(w, p);
        } else {
            p->anim.reqAnim = SkidAnim(w);
        }
        break;
    case KipoActBoardFall:
    case KipoActBoardJump:
        if (!KipoGrounded(w)) return;
        if (w->mode == KipoActBoardFall) PlayPlayerSE(w, kSoundLand, 1);
        BoardLand(w, m, p, true);
        break;
    case KipoActBoardTrick:
        if (KipoGrounded(w)) BoardLand(w, m, p, false);
        break;
    case KipoActBoardCrash:
        if (p->anim.reqAnim == AnimCrashA || p->anim.reqAnim == AnimCrashB) return;
        KipoAct(w, p, KipoActBoardRide, AnimRide);
        KipoBoardSound(w, p);
        break;
    default:
        break;
    }
}

void KipoBoardRow(TaskWork* w, MotionWork* m, PlayerWork* p) {
    switch (w->mode) {
    case KipoActBoardRide:
        BoardRideRow(w, m, p);
        break;
    case KipoActBoardSkid:
        PlayerAccelBoardBrake(w, m, p);
        PlayerStepTail(w, m, p);
        PlayerBoardSprayStep(w, m, p);
        break;
    case KipoActBoardCrash:
        PlayerAccelBoardBrake(w, m, p);
        PlayerStepTail(w, m, p);
        PlayerBoardSprayStep(w, m, p);
        PlayerBoardSprayStep(w, m, p);
        break;
    case KipoActBoardFall:
    case KipoActBoardJump:
        PlayerLevelOut(w, m, p);
        PlayerAccelBoardAir(w, m, p);
        PlayerStepTail(w, m, p);
        break;
    case KipoActBoardTrick:
        PlayerLevelOut(w, m, p);
        PlayerAccelBoardTrick(w, m, p);
        PlayerUpdateVelocity(w, m, p);
        if (PlayerMoveStep(w, m, p) != 0) p->anim.reqAnim = AnimTrickLand;
        UpdatePlayerLocalSpeed(w, m, p);
        break;
    default:
        break;
    }
}
