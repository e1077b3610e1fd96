// Lirra's hammer: the checks that start the standing swing, the running strike and the jump attack, their
// transitions, the spin with its stick-rotation wind-up and the dizziness after it, the impact effects
// and the hammer's hit shape.
#include "angleutil.h"
#include "characters/actionkit.h"
#include "characters/lirrastate.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "data/chartables.h"
#include "lib3d/matrix.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/lirraeffects.h"
#include "player/objectcontact.h"
#include "player/playeraccel.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <cmath>
#include <cstdlib>

// One counter for the whole game rather than one per player. A new standing swing clears it, and
// so does a stick step that carries the wind-up on.
int32_t LirraSpinIdleCount = 0;

namespace {

constexpr int32_t kEffectLevel = 6;
constexpr int32_t kSpinSound = 798;
constexpr int32_t kJumpAttackSound = 1280;
constexpr int32_t kRunStrikeSound = 1289;
constexpr int32_t kSwingSound = 1288;
constexpr int32_t kDizzySound = 1290;
constexpr int32_t kHitSound = 796;
constexpr int32_t kHitSoundThunkel = 797;
constexpr int16_t kSpinFrames = 300;
constexpr int16_t kDizzyFrames = 300;
constexpr int16_t kDizzyPressWindow = 150;
constexpr int16_t kDizzyPress = 18;
// Compared with the raw stick value times 256, so the limit is 12 raw units on each axis.
constexpr int32_t kStickDeadZone = 3072;
constexpr int32_t kSpinFires = 23;
constexpr int32_t kIdleReset = 10;
// In 256ths of a circle, so 64 is a quarter turn.
constexpr int32_t kQuarterStep = 64;
constexpr float kImpactAhead = 15.0f;
constexpr int16_t kImpactDelay = 10;
constexpr int16_t kTrailDelay = 4;
constexpr float kStrikeLift = 1.9f;
constexpr float kHammerHitSize = 9.0f;
constexpr int32_t kHammerNode = 36;
constexpr int32_t kDizzyTurn = 1024;
constexpr int32_t kDizzyTurnStep = 16;
constexpr uint32_t kShapeOff = 0x10;

enum : int32_t { kKindTrail = 0, kKindImpact = 1 };

// The spawner: its delay in userWord, its kind in value.
void SpinEffectExec(Task* task) {
    TaskWork* w = task->work;
    // The count sets how many effects appear. Starting at 4, the first three runs leave 3, 2 and 1
    // and each create one, and the fourth destroys the task. An unknown kind creates nothing but
    // still counts down.
    if (--w->userWord <= 0) {
        DestroyTask(task);
        return;
    }
    TaskFunc exec = w->value == kKindTrail    ? LirraSpinRingExec
                    : w->value == kKindImpact ? LirraImpactRingExec
                                              : nullptr;
    if (exec == nullptr) return;
    if (Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, exec)) {
        t->work->position = w->position;
        t->work->angle = w->angle;
    }
}

void SpawnSpinEffect(const VECTOR& at, const ANGLE3& angles, int16_t delay, uint32_t kind) {
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, SpinEffectExec);
    if (t == nullptr) return;
    t->work->position = at;
    t->work->angle = angles;
    t->work->userWord = delay;
    t->work->value = kind;
}

// Places the effects 15 units along her turned x axis; with all angles zero that is position.x +
// 15. keepHeading affects only the angle stored for the ring effect, not where it appears.
void Impact(TaskWork* work, PlayerWork* player, bool keepHeading) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateZ(&m, work->angle.z);
    hxRotateX(&m, work->angle.x);
    hxRotateY(&m, -work->angle.y);
    const VECTOR ahead{kImpactAhead, 0.0f, 0.0f};
    VECTOR d{};
    hxTransformPoint(&m, &ahead, &d);
    const VECTOR at{work->position.x + d.x, work->position.y + d.y, work->position.z + d.z};
    const ANGLE3 angles{work->angle.x, keepHeading ? work->angle.y : 0, work->angle.z};
    SpawnSpinEffect(at, angles, kImpactDelay, kKindImpact);
    CreateLirraHammerStars(&at, work->angle.x, work->angle.z);
    LirraSound(work, (player->upgrades & kLirraUpgradeThunkel) ? kHitSoundThunkel : kHitSound);
    StartVibration(PlayerNumberOf(work), 0);
}

// Gives write access to the shared animation table. Changes made through it to next or speed
// outlast the move, so each user must set the value it relies on.
CharAnimEntry& Entry(uint16_t n) {
    return LirraAnimTable[n];
}

// The neutral zone is a square: 12 raw units give 3072 and count as centred, while 13 give 3328
// and do not.
bool Centred(const PadRecord& pad) {
    const int32_t x = pad.stickX * 256;
    const int32_t y = pad.stickY * 256;
    return x >= -kStickDeadZone && x <= kStickDeadZone && y >= -kStickDeadZone && y <= kStickDeadZone;
}

// The mask brings the angle into 0 to 0xFFFF, so its high byte is the direction in 256ths of a
// circle, the form the spin detection stores.
int32_t StickDirection(const PadRecord& pad) {
    return ToAngle16(std::atan2(static_cast<float>(pad.stickY * 256), static_cast<float>(pad.stickX * 256))) &
           0xFFFF;
}

void IdleTick(LirraScratch& s, bool alsoTracking) {
    // The old value is compared, so from zero the twelfth call is the first to drop the wind-up.
    // The count is not cleared here, and every later idle call drops it again.
    if (LirraSpinIdleCount++ > kIdleReset) {
        s.turn = 0;
        if (alsoTracking) s.lastStep = 0;
        s.tracking = 0;
    }
}

} // namespace

// Like the other two checks, returns 1 when the move has started and 0 with nothing changed when
// attack was not pressed.
int32_t LirraCheckJumpAttack(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!LirraAttackPressed(work)) return 0;
    LirraScratchOf(player).attackHit = 0;
    actionkit::Act(work, player, kLirraActJumpAttack, 99);
    LirraSound(work, kJumpAttackSound);
    StartVibration(PlayerNumberOf(work), 0);
    return 1;
}

int32_t LirraCheckRunAttack(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!LirraAttackPressed(work)) return 0;
    actionkit::Act(work, player, kLirraActRunStrike, 93);
    LirraSound(work, kRunStrikeSound);
    return 1;
}

int32_t LirraCheckStandAttack(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!LirraAttackPressed(work)) return 0;
    // Restores the route from the swing into the spin, which LirraSwingActions may have switched
    // to 87 during an earlier swing.
    Entry(86).next = 88;
    player->localSpeed.x = 0.0f;
    player->localSpeed.z = 0.0f;
    // Clears the wind-up left by an earlier spin, so the next one starts from nothing.
    LirraScratchOf(player).turn = 0;
    LirraSpinIdleCount = 0;
    actionkit::Act(work, player, kLirraActSwing, 85);
    LirraSound(work, kSwingSound);
    if (work->flags & 0x20) player->pushOut.y = 0.0f;
    return 1;
}

void LirraSwingActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    LirraScratch& s = LirraScratchOf(player);
    AnimCtrl& anim = player->anim;
    s.hammerTarget = anim.reqAnim == 87 ? 0.0f : 1.0f;
    // A one-frame window: an animation advancing one frame per update falls in it once, so the
    // blow lands once per swing.
    if (anim.reqAnim == 86 && anim.frame >= 3.0f && anim.frame < 4.0f) Impact(work, player, false);
    if (anim.reqAnim == 0) {
        LirraSetStand(work, motion, player);
        return;
    }
    // The table has led on to the spin. Tracking is cleared so that the first stick sample there
    // sets a fresh reference direction.
    if (anim.reqAnim == 88) {
        s.tracking = 0;
        work->mode = kLirraActSpin;
        return;
    }
    // Without the Plumrix, or once attack is released, the swing ends in 87 instead of the spin.
    // Holding the button again does not undo this; only a new swing puts 88 back.
    if (!(player->upgrades & kLirraUpgradePlumrix) || !LirraAttackHeld(work)) Entry(86).next = 87;
    if (anim.reqAnim == 87) LirraCheckStandAttack(work, motion, player);
}

// Measures how far the stick has been turned one way and returns 1 once the sum passes 23. Each
// sample adds a quarter of its step in 256ths of a circle. With steady steps of 32 the first
// sample only sets the reference, then the sum goes 8, 16, 24 and the spin fires.
int32_t LirraDetectStickSpin(TaskWork* work, PlayerWork* player) {
    LirraScratch& s = LirraScratchOf(player);
    const PadRecord& pad = PlayerPads[PlayerNumberOf(work) & 7];
    if (Centred(pad)) {
        IdleTick(s, true);
        return 0;
    }
    const int32_t d = StickDirection(pad);
    if (!s.tracking) {
        s.tracking = 1;
        s.turn = 0;
        // Only the high byte is kept, in a signed field. It is widened through uint8_t below so
        // that 0xC0 comes back as 0xC000 and not as a negative angle.
        s.lastDirection = static_cast<int8_t>(d >> 8);
        s.lastStep = 0;
        return 0;
    }
    const int32_t step = DiffAngle((static_cast<uint8_t>(s.lastDirection) << 8), d);
    const auto sb = static_cast<int8_t>(static_cast<int16_t>(step) >> 8);
    const int32_t g = std::abs(static_cast<int32_t>(sb));
    // More than a quarter turn between samples is a flick across the stick, not a rotation, so the
    // wind-up starts over.
    if (g > kQuarterStep) {
        s.turn = 0;
        s.tracking = 0;
        return 0;
    }
    // The first step fixes the sense of rotation, to which later steps are compared. Steps under 4
    // add nothing, so this branch repeats until one is large enough.
    if (s.turn == 0) {
        s.turn = static_cast<int8_t>((g >> 2) & 15);
        s.lastDirection = static_cast<int8_t>(d >> 8);
        s.lastStep = sb;
        return 0;
    }
    if (sb == 0) {
        // A stick held still off centre loses 2 per call, down to zero. The reference direction
        // stays, so slow turning still adds up to a step.
        s.turn = static_cast<int8_t>(s.turn > 2 ? s.turn - 2 : 0);
        return 0;
    }
    // Only a step in the same sense as the last counts. A reversed one leaves sum and reference
    // alone and ticks the idle counter below.
    if ((sb > 0) == (s.lastStep > 0)) {
        s.turn = static_cast<int8_t>(s.turn + (g >> 2));
        s.lastDirection = static_cast<int8_t>(d >> 8);
        s.lastStep = sb;
        if (s.turn > kSpinFires) return 1;
        LirraSpinIdleCount = 0;
        return 0;
    }
    IdleTick(s, false);
    return 0;
}

void LirraSpinActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    LirraScratch& s = LirraScratchOf(player);
    AnimCtrl& anim = player->anim;
    // Leaving the ground ends the spin in any phase, dizziness included, before anything else is
    // considered.
    if (!actionkit::Grounded(work)) {
        actionkit::Act(work, player, kLirraActFall, 18);
        return;
    }
    // Dizziness is exempt from the held-button test; otherwise releasing attack would end it at
    // once.
    const bool dizzy = anim.reqAnim == 91 || anim.reqAnim == 92;
    if (!dizzy && !LirraAttackHeld(work)) {
        LirraSetStand(work, motion, player);
        return;
    }
    switch (anim.reqAnim) {
    case 88:
        s.hammerTarget = 1.0f;
        break;
    case 89:
        // The hammer grows with the wind-up: a sum of 12 gives 1.25 and 24 gives 1.5, the size
        // kept during the full spin.
        s.hammerTarget = 1.0f + static_cast<float>(s.turn) / 24.0f * 0.5f;
        player->chargeSpeed = static_cast<float>(std::abs(static_cast<int32_t>(s.lastStep))) * 0.06f + 0.1f;
        if (LirraDetectStickSpin(work, player)) {
            // The sign is the reverse of the last stick step's and carries the sense of rotation
            // into the spin.
            player->chargeSpeed = s.lastStep <= 0 ? 1.0f : -1.0f;
            s.spin = 0;
            anim.reqAnim = 90;
            LirraSound(work, kSpinSound);
        }
        break;
    case 90:
        s.hammerTarget = 1.5f;
        ++s.spin;
        if (s.spin > kSpinFrames) {
            player->localSpeed = {0.0f, 0.0f, 0.0f};
            // The same counter times the spin and then the dizziness, so it must restart at zero
            // between them.
            s.spin = 0;
            anim.reqAnim = 91;
            LirraSound(work, kDizzySound);
            CreateTask(kTaskFlagTaskWork, kEffectLevel, LirraDizzyStarsExec);
        } else if (s.spin % 8 == 0) {
            // Reached on every eighth frame of the spin; the trail starts at half her height.
            const VECTOR at{work->position.x, work->position.y + player->params.height * 0.5f,
                            work->position.z};
            SpawnSpinEffect(at, work->angle, kTrailDelay, kKindTrail);
            StartVibration(PlayerNumberOf(work), 0);
        }
        break;
    case 91:
    case 92: {
        s.hammerTarget = 0.0f;
        // Each jump or attack press in the first half skips 18 frames of the dizziness; from 150
        // on, presses no longer help.
        if (s.spin < kDizzyPressWindow && (LirraJumpPressed(work) || LirraAttackPressed(work)))
            s.spin = static_cast<int16_t>(s.spin + kDizzyPress);
        ++s.spin;
        if (s.spin > kDizzyFrames) {
            LirraSetStand(work, motion, player);
            break;
        }
        // f falls from nearly 1 to 0 as the dizziness wears off, and band from 1 to 0.5. At count
        // 150 they are 0.5 and 0.75.
        const float f = 1.0f - static_cast<float>(s.spin) / static_cast<float>(kDizzyFrames);
        // At 512 units a frame the sway completes a full turn every 128 frames.
        const int32_t w = s.spin * 512;
        const float band = 0.5f * f + 0.5f;
        // Only a real forward movement is disturbed: the sine brakes it by up to 80 percent and
        // the cosine pushes her sideways.
        if (player->localSpeed.x > 0.17f) {
            player->localSpeed.x -= std::fabs(hxSin(w)) * player->localSpeed.x * band * 0.8f;
            player->localSpeed.z = hxCos(w) * band * 0.3f;
        }
        if (player->localSpeed.x != 0.0f) {
            anim.reqAnim = 92;
        } else {
            // Standing dizzy, the animation slows from about 0.8 to 0.3. This writes to the shared
            // table.
            Entry(91).speed = 0.5f * f + 0.3f;
            anim.reqAnim = 91;
        }
        break;
    }
    default:
        break;
    }
}

void LirraSpinMove(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const uint16_t a = player->anim.reqAnim;
    if (a == 91 || a == 92) {
        if (!(work->flags & kTaskWorkControlOff)) {
            // The wanted heading drifts by 1024 units for each count, a full circle in 64, so
            // stick input is bent by a rotating error.
            const int32_t base = LirraScratchOf(player).spin * kDizzyTurn;
            int32_t angle = 0;
            int32_t wanted = base + work->angle.y;
            if (GetPlayerAnalog(work, &angle, nullptr) != 0) {
                const PadRecord& pad = PlayerPads[PlayerNumberOf(work) & 7];
                const int32_t camera = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
                wanted = base + StickDirection(pad) - camera;
            }
            // The turn is limited to 16 units a call, so the circling error makes her waver rather
            // than spin round.
            work->angle.y = AdjustAngle(work->angle.y, wanted, kDizzyTurnStep);
        }
        PlayerAccelRun(work, motion, player);
        PlayerUpdateVelocity(work, motion, player);
    } else if (a == 88 || a == 89) {
        // While winding up she can be steered as in a run. The full spin, animation 90, takes
        // neither branch and goes on with the speed she has.
        PlayerRunControl(work, motion, player);
    }
    PlayerMoveStep(work, motion, player);
    UpdatePlayerLocalSpeed(work, motion, player);
    if (PlayerNumberOf(work) == 0) PlaySETimed(kSpinSound, work, 1, 0, 2);
}

void LirraRunStrikeActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    LirraScratch& s = LirraScratchOf(player);
    AnimCtrl& anim = player->anim;
    if (anim.reqAnim == 93) {
        s.hammerTarget = 1.0f;
        // True from two frames before the end of the wind-up: with 20 frames, from frame 18. The
        // blow also launches her, at 1.9 times her jump speed.
        if (anim.frame >= LirraFrameCount(player, 93) - 2.0f) {
            Impact(work, player, true);
            player->localSpeed.y = kStrikeLift * player->params.jumpSpeed;
        }
        return;
    }
    // The flight after the blow. Landing levels her angles and then either stops her or lets her
    // run on; until then another press turns it into the jump attack.
    if (anim.reqAnim >= 94 && anim.reqAnim <= 97) {
        s.hammerTarget = 0.0f;
        if (actionkit::Grounded(work)) {
            actionkit::RestoreAngles(work, motion);
            if (LirraCheckStop(work, motion, player))
                anim.reqAnim = 1;
            else
                LirraToRun(work, motion, player);
        } else {
            LirraCheckJumpAttack(work, motion, player);
        }
        return;
    }
    // Any other animation means the strike is over, so the scale is zeroed directly instead of
    // fading. Animation 98 keeps the mode until it has played out.
    s.hammerTarget = 0.0f;
    s.hammerScale = 0.0f;
    if (anim.reqAnim == 98) return;
    if (actionkit::Grounded(work)) {
        work->mode = kLirraActStand;
    } else {
        work->mode = kLirraActJump;
        // The hold count starts at its parameter limit rather than at zero.
        player->jumpHoldCount = static_cast<int16_t>(player->params.jumpHoldFrames);
        anim.reqAnim = 18;
    }
}

void LirraJumpAttackActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    LirraScratch& s = LirraScratchOf(player);
    AnimCtrl& anim = player->anim;
    if (anim.reqAnim == 100) {
        work->mode = actionkit::Grounded(work) ? kLirraActStand : kLirraActFall;
    } else if (actionkit::Grounded(work)) {
        actionkit::RestoreAngles(work, motion);
        actionkit::Act(work, player, kLirraActStand, 101);
    }
    // Evaluated after the landing check, because that may just have changed the animation. With 20
    // frames the hammer shows in the air until frame 18.
    const bool shown =
        !actionkit::Grounded(work) && anim.reqAnim == 99 && anim.frame < LirraFrameCount(player, 99) - 2.0f;
    s.hammerTarget = shown ? 1.0f : 0.0f;
    // Target and scale are set together, so the hammer appears and vanishes at once, without the
    // usual 0.1 steps.
    s.hammerScale = s.hammerTarget;
}

void LirraUpdateHammerShape(TaskWork* work, MotionWork*, PlayerWork* player) {
    // Flag and hammer shape are switched off first on each call and come back only for a hitting
    // animation, so neither can outlast the attack.
    work->flags &= static_cast<uint16_t>(~kLirraFlagAttacking);
    CollisionInfo* info = work->collision;
    if (info == nullptr || info->shapeCount < 2) return;
    CollisionShape& body = info->shapes[0];
    CollisionShape& hammer = info->shapes[1];
    hammer.flags |= kShapeOff;
    auto levels = [](CollisionShape& shape, int attack, int defence) {
        // Attack fills bits 0 and 1, defence bits 2 and 3, and the upper four bits are kept.
        // Levels 3 and 3 give 0x0F; 0 and 3 give 0x0C.
        shape.damage = static_cast<uint8_t>((shape.damage & ~0x0F) | attack | defence << 2);
    };
    if (player->itemFlags & ItemInvincible)
        levels(body, 3, 3);
    else
        levels(body, 0, work->mode == kLirraActRide ? 1 : 0);
    const uint16_t a = player->anim.reqAnim;
    if (a != 86 && a != 90 && a != 93 && a != 99) return;
    // Replaces the levels chosen above, even while invincible: during a strike the body only
    // defends.
    levels(body, 0, 3);
    hammer.flags &= ~kShapeOff;
    hammer.a = kHammerHitSize;
    work->flags |= kLirraFlagAttacking;
    LirraCreateAfterImage(work, player);
    const CharAnimEntry* table = player->anim.table;
    if (table == nullptr || table[a].action == nullptr) {
        // With no pose to measure, the hit shape falls back to the body's centre, so the strike
        // can still connect.
        hammer.offset = body.offset;
        return;
    }
    // Uses the drawing's centre and turns so that the hit shape lies on the visible hammer.
    MATRIX base;
    hxUnitMatrix(&base);
    hxTranslateV(&base, &body.offset);
    hxRotateZ(&base, work->angle.z);
    hxRotateX(&base, work->angle.x);
    hxRotateY(&base, 0x8000 - work->angle.y);
    CalcMotionMatrices(&base, table[a].action, player->anim.frame, kHammerNode, nullptr);
    MATRIX node;
    if (GetMotionNodeMatrix(kHammerNode, &node) == 0) {
        hammer.offset = body.offset;
        return;
    }
    const VECTOR origin{0.0f, 0.0f, 0.0f};
    // Carrying the node's origin through its matrix gives the hammer's world position, which the
    // sparkle then shares.
    hxTransformPoint(&node, &origin, &hammer.offset);
    CreateLirraHammerSparkle(&hammer.offset);
}
