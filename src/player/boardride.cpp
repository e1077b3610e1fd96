/*
 * Runs a board rider's action state machine and the movement step that belongs to each action.
 * BoardRideActions reads the pad, the ground test and the requested animation and changes the
 * action through Act, while the step functions accelerate, move and then refresh the local speed.
 * The two halves meet in the action number and in the requested animation: a wall hit in
 * BoardRideStep sets the crash action, which BoardRideActions leaves once the crash animation has
 * been replaced. BoardLeanAnim runs at the end of an unobstructed ride step and turns the drive
 * left by the acceleration into a lean frame.
 */
#include "player/boardride.h"

#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "gamestate.h"
#include "lib3d/matrix.h"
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

constexpr int kActionMask = 0;
constexpr float kBoardDragThreshold = 5.98f;
// The test is strict: a fall at -2.9 lands softly, one at exactly -3 lands hard.
constexpr float kHardLandingSpeed = -3.0f;
constexpr float kLandCreep = 0.3f;
constexpr float kLandCreepSpeed = 1.0f;
constexpr int32_t kCrashAngleLimit = 0x8000;
constexpr float kSlowRideSpeed = 1.38f;
constexpr float kLeanFrameBase = 4.0f;
constexpr float kLeanFrameScale = 12.0f;
constexpr float kLeanFrameMinStep = 0.5f;
constexpr float kLeanFrameFall = 2.0f;
constexpr uint8_t kRampId = 9;
constexpr int32_t kMiniGameMode = 9;
constexpr int16_t kBoardLevel = 8;
constexpr int16_t kBoardCourseAct = 2;
constexpr int32_t kBoardSnowSound = 225;
constexpr int32_t kBoardSlushSound = 226;
constexpr int32_t kBoardIceSound = 227;
constexpr int32_t kBoardSound = 729;
constexpr uint32_t kSurfaceSnow = 4;
constexpr uint32_t kSurfaceIce = 8;

const PadRecord& Pad(const TaskWork* work) {
    return PlayerPads[PlayerNumberOf(work) & 7];
}

bool StickInput(TaskWork* work) {
    return GetPlayerAnalog(work, nullptr, nullptr) != 0;
}

// A jump or action button held this frame.
bool CrouchHeld(const TaskWork* work) {
    return (Pad(work).held & (kPadJumpButton | PadButtonMasks[kActionMask])) != 0;
}

void Act(TaskWork* work, PlayerWork* player, uint8_t action, uint16_t anim) {
    work->mode = action;
    player->anim.reqAnim = anim;
}

// Puts back the x and z angles kept in the motion words, so a landing does not keep the tilt from
// the air.
void RestoreAngles(TaskWork* work, MotionWork* motion) {
    work->angle.x = motion->words[kMotionWordAngleX].i;
    work->angle.z = motion->words[kMotionWordAngleZ].i;
}

// The skid animation by the side of the stick.
uint16_t SkidAnim(TaskWork* work, const BoardRider& rider) {
    int32_t stick = 0;
    GetPlayerAnalog(work, &stick, nullptr);
    return DiffAngle(work->angle.y, stick) <= 0 ? rider.skidRightAnim : rider.skidLeftAnim;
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
    // A ground task whose exec is already FreeTask is on its way out, so its work is not read as a
    // ramp.
    return ground != nullptr && ground->exec != nullptr && ground->exec != FreeTask &&
           ground->work != nullptr && ground->work->id == kRampId;
}

// The board's jump from the ride (off a ramp: the trick) or from the skid.
void JumpStart(TaskWork* work, PlayerWork* player, bool fromRide, const BoardRider& rider) {
    const PhysicsParams& p = player->params;
    Act(work, player, rider.jumpAction, rider.jumpAnim);
    player->localSpeed.y = p.jumpSpeed;
    // Below running speed the jump adds one walking speed, so a take-off just under runSpeed ends
    // near runSpeed plus walkSpeed, while a faster rider gains nothing.
    if (player->localSpeed.x < p.runSpeed) player->localSpeed.x += p.walkSpeed;
    TakeGroundMotion(work, player);
    // Must follow Act, because the trick sets its own action over the jump's. A jump out of the
    // skid skips this even on a ramp.
    if (fromRide && OnRamp(player)) rider.trickJump(work, player);
    work->flags &= static_cast<uint16_t>(~kTaskWorkOnObject);
    player->jumpHoldCount = 0;
    rider.jumpSound(work, fromRide);
}

// The landing of the board's air actions; a creeping board may get going again.
void Land(TaskWork* work, MotionWork* motion, PlayerWork* player, const BoardRider& rider, bool creep) {
    if (motion->speed.y > kHardLandingSpeed) {
        Act(work, player, rider.rideAction, rider.lean.ride);
        // A board landing at 0.2 leaves at 1, one landing at 0.31 keeps its speed. A hard landing
        // gives no such help.
        if (creep && player->localSpeed.x <= kLandCreep) player->localSpeed.x = kLandCreepSpeed;
    } else {
        Act(work, player, rider.rideAction, rider.hardLandingAnim);
    }
    RestoreAngles(work, motion);
    // Comes after Act because the loop sound is started with the current action number, which must
    // already be the ride's.
    BoardRollSound(work, player);
}

// A true result means the action has already changed to the fall, so the caller returns at once
// and no jump or skid can overwrite it.
bool FallCheck(TaskWork* work, PlayerWork* player, const BoardRider& rider) {
    if (rider.grounded(work)) return false;
    Act(work, player, rider.fallAction, rider.fallAnim);
    return true;
}

bool Crashing(const PlayerWork* player, const BoardRider& rider) {
    return player->anim.reqAnim == rider.crashAnimA || player->anim.reqAnim == rider.crashAnimB;
}

void BackToRide(TaskWork* work, PlayerWork* player, const BoardRider& rider) {
    Act(work, player, rider.rideAction, rider.lean.ride);
    BoardRollSound(work, player);
}

} // namespace

void BoardRideActions(TaskWork* w, MotionWork* m, PlayerWork* p, const BoardRider& rider) {
    if (rider.checkRequest(w, m, p)) return;
    const PadRecord& pad = Pad(w);
    // The branches below compare this copy, so one call makes at most one transition even though
    // Act changes work->mode.
    const uint8_t mode = w->mode;
    if (mode == rider.rideAction) {
        if (FallCheck(w, p, rider)) return;
        // Losing the ground is tested first, so a press in the same frame as a fall does not jump.
        // The ride jumps on the press of the button, the skid on its release.
        if (pad.pressed & kPadJumpButton) {
            JumpStart(w, p, true, rider);
        } else if (CheckPlayerReverseInput(w) && p->localSpeed.x >= p->params.walkSpeed) {
            Act(w, p, rider.skidAction, SkidAnim(w, rider));
        }
    } else if (mode == rider.skidAction) {
        if (FallCheck(w, p, rider)) return;
        if (pad.released & kPadJumpButton) {
            // The skid lasts while the stick points back and the speed is at least walkSpeed;
            // failing either returns to the ride, at the same speed limit that lets a skid begin.
            JumpStart(w, p, false, rider);
        } else if (!CheckPlayerReverseInput(w) || p->localSpeed.x < p->params.walkSpeed) {
            BackToRide(w, p, rider);
        } else {
            p->anim.reqAnim = SkidAnim(w, rider);
        }
    } else if (mode == rider.fallAction || mode == rider.jumpAction) {
        if (!rider.grounded(w)) return;
        if (mode == rider.fallAction) rider.landSound(w);
        Land(w, m, p, rider, true);
    } else if (mode == rider.trickAction) {
        // With trickWaitsOnCrash set, the ground test is put off until the crash animation is no
        // longer requested.
        if (rider.trickWaitsOnCrash && Crashing(p, rider)) return;
        if (rider.grounded(w)) Land(w, m, p, rider, rider.creepAfterTrick);
    } else if (mode == rider.crashAction) {
        if (Crashing(p, rider)) return;
        BackToRide(w, p, rider);
    }
}

void BoardRideStep(TaskWork* w, MotionWork* m, PlayerWork* p, const BoardRider& rider) {
    PlayerAccelBoard(w, m, p, kBoardDragThreshold);
    PlayerUpdateVelocity(w, m, p);
    // Result 2 is handled as a wall hit. That branch skips UpdatePlayerLocalSpeed and the lean, so
    // the crash animation requested here is not replaced by a lean animation in the same step.
    if (PlayerMoveStep(w, m, p) == 2) {
        rider.hitSound(w);
        // Copies are normalised, leaving the motion's speed and the player's push-out as the move
        // step set them. A zero vector stays zero instead of being divided by its length.
        VECTOR speed = m->speed;
        VECTOR out = p->pushOut;
        const auto unit = [](VECTOR* v) {
            const float l = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
            if (l > 0.0f) *v = {v->x / l, v->y / l, v->z / l};
        };
        unit(&speed);
        unit(&out);
        const int32_t angle = GetAngleBetweenVectors(&speed, &out, &p->groundNormal);
        // An angle of exactly 0x8000 still picks crashAnimA; anything above it picks crashAnimB.
        Act(w, p, rider.crashAction, angle <= kCrashAngleLimit ? rider.crashAnimA : rider.crashAnimB);
        CreatePlayerHitSparks(w);
        const GameStateWords& gs = GetGameState();
        if (gs.level == kBoardLevel && gs.act == kBoardCourseAct) rider.courseCrashSound(w);
    } else {
        UpdatePlayerLocalSpeed(w, m, p);
        BoardLeanAnim(w, m, p, rider.lean);
    }
    PlayerBoardSprayStep(w, m, p);
}

void BoardBrakeStep(TaskWork* w, MotionWork* m, PlayerWork* p) {
    PlayerAccelBoardBrake(w, m, p);
    PlayerStepTail(w, m, p);
    PlayerBoardSprayStep(w, m, p);
}

void BoardAirStep(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // Levelling comes before the acceleration, so the air model works with the angles already
    // corrected.
    PlayerLevelOut(w, m, p);
    PlayerAccelBoardAir(w, m, p);
    PlayerStepTail(w, m, p);
}

void BoardTrickStep(TaskWork* w, MotionWork* m, PlayerWork* p, uint16_t trickLandAnim) {
    PlayerLevelOut(w, m, p);
    PlayerAccelBoardTrick(w, m, p);
    PlayerUpdateVelocity(w, m, p);
    // Any contact reported by the move requests the landing animation, but the action stays the
    // trick until BoardRideActions finds the board grounded.
    if (PlayerMoveStep(w, m, p) != 0) p->anim.reqAnim = trickLandAnim;
    UpdatePlayerLocalSpeed(w, m, p);
}

int32_t BoardTrickScore(int32_t points) {
    // Both the mode and the mini-game flag must match, or the score is left alone.
    if (ModeWord != kMiniGameMode || MiniGameFlag != 1) return 0;
    AddScore(points);
    return 1;
}

void BoardRollSound(TaskWork* work, PlayerWork* player) {
    if (player->localSpeed.x < player->params.walkSpeed) return;
    int32_t sound = kBoardSound;
    if (GetGameState().level == kBoardLevel) {
        // The flags are compared as a whole: 4 gives the snow sound and 8 the ice sound, while a
        // value such as 12, with both bits set, falls through to slush.
        sound = player->surfaceFlags == kSurfaceSnow  ? kBoardSnowSound
                : player->surfaceFlags == kSurfaceIce ? kBoardIceSound
                                                      : kBoardSlushSound;
    }
    StartPlayerModeLoopSE(sound, PlayerNumberOf(work), work->mode);
}

// Needs a ground entry with a TaskWork, which OnRamp has checked before JumpStart calls trickJump.
// The ramp's rotation, plus half a turn about y, carries a local launch vector and a local up
// vector into the world. The first gives heading and push, the second the tilt. On a ramp with all
// angles 0 the launch (0, lift, 3) becomes about (0, lift, -3), so the heading is half a turn and
// both tilts are about 0.
void BoardRampLaunch(TaskWork* work, PlayerWork* player, float lift) {
    const int32_t n = PlayerNumberOf(work);
    const TaskWork* ramp = player->groundEntry->work;
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateZ(&m, ramp->angle.z);
    hxRotateY(&m, ramp->angle.y);
    hxRotateX(&m, ramp->angle.x);
    hxRotateY(&m, 0x8000);
    const VECTOR launchLocal{0.0f, lift, 3.0f};
    const VECTOR upLocal{0.0f, 1.0f, 0.0f};
    VECTOR l{}, u{};
    hxTransformVector(&m, &launchLocal, &l);
    hxTransformVector(&m, &upLocal, &u);
    const int32_t ay = ToAngle16(std::atan2(l.x, l.z));
    // Rounding can push a unit component slightly past 1, where asin has no result, hence the
    // clamp.
    const int32_t ax = ToAngle16(std::asin(std::clamp(u.z, -1.0f, 1.0f)));
    const int32_t az = ToAngle16(-std::asin(std::clamp(u.x, -1.0f, 1.0f)));
    SetPlayerAngle(n, ax, ay, az);
    SetPlayerPush(n, l.x, l.y, l.z);
}

// Changes the requested animation and its frame in place through references, and leaves other
// animations, such as a crash or hard landing, untouched. Without stick input a lean unwinds; with
// it, the drive sets a target frame that the code at the end approaches.
void BoardLeanAnim(TaskWork* work, MotionWork* motion, PlayerWork* player, const BoardLeanAnims& anims) {
    uint16_t& a = player->anim.reqAnim;
    const bool riding = a == anims.ride || a == anims.crouch || a == anims.slowRide || a == anims.slowerRide;
    const bool leaning = a == anims.leanPositive || a == anims.leanNegative;
    if (!riding && !leaning) return;
    float& f = player->anim.frame;
    const float w = motion->words[kMotionWordDrive].f;
    const bool ready = CrouchHeld(work);
    // Unwinds a lean by one frame per call and at 0 hands over to the crouch or the ride,
    // depending on the buttons held now.
    const auto settle = [&] {
        f -= 1.0f;
        if (f <= 0.0f) {
            f = 0.0f;
            a = ready ? anims.crouch : anims.ride;
        }
    };
    if (!StickInput(work)) {
        if (leaning) {
            settle();
        } else if (ready) {
            a = anims.crouch;
        } else if (a == anims.ride && player->localSpeed.x < kSlowRideSpeed) {
            // The slow rides are entered one per call: ride goes to slowRide first, and a later
            // call still below 1.38 moves on to slowerRide.
            a = anims.slowRide;
        } else if (a == anims.slowRide && player->localSpeed.x < kSlowRideSpeed) {
            a = anims.slowerRide;
        }
        return;
    }
    float c = f;
    if (w != 0.0f) {
        // The lean toward the turn, through a return to frame 0 when leaning the other way.
        const uint16_t toward = w < 0.0f ? anims.leanNegative : anims.leanPositive;
        const uint16_t away = w < 0.0f ? anims.leanPositive : anims.leanNegative;
        // A drive of 0.5 or -0.5 aims at frame 10, a drive of 1 at frame 16.
        const float target = kLeanFrameBase + kLeanFrameScale * std::fabs(w);
        if (riding) {
            a = toward;
            f = 0.0f;
            c = target;
        } else if (a == away) {
            // The opposite lean must first run back to 0, by 2 per call: frame 5 goes to 3, 1, 0,
            // and the call after that switches sides and starts climbing. Switching earlier would
            // make the pose jump.
            c = 0.0f;
            if (f <= 0.0f) {
                a = toward;
                c = target;
            }
        } else {
            c = target;
        }
    } else if (riding) {
        if (ready) a = anims.crouch;
    } else {
        settle();
        // Matching the target to the settled frame keeps the stepping below from moving it a
        // second time.
        c = f;
    }
    // The floor of 0.5 keeps a weak drive moving: a drive of 0.1 still steps by 0.5. Within 1
    // frame of its target the frame snaps onto it, so it does not swing around it.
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
