// Brudo's fists: the punch check, the combo input, the per-frame punch step with its table, the charge
// counter and its glow task, and the homing charged dash.
#include "angleutil.h"
#include "characters/actionkit.h"
#include "characters/brudostate.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "data/chartables.h"
#include "gamestate.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "pad.h"
#include "player/brudoeffects.h"
#include "player/objectcontact.h"
#include "player/player.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <cmath>

namespace {

// Index into PadButtonMasks, not a mask itself; AttackPressed and AttackHeld both look the button
// up through it.
constexpr int kAttackMask = 0;
constexpr uint16_t kUpgradePunch = 0x0020;
constexpr int32_t kEffectLevel = 6;
// Converts radians to angle units of 65536 per full turn, so a quarter turn, pi / 2, becomes
// 16384.
constexpr float kTurnScale = 65536.0f / 6.283184f;
constexpr int32_t kFirstBossCode = 0x0F00;
constexpr int32_t kCameraDash = 68;
constexpr uint8_t kDefenceShift = 2;

enum : int32_t { kShapeBody = 0, kShapeFist = 1 };

enum : uint16_t {
    kAnimPunch1 = 54,
    kAnimPunch2 = 55,
    kAnimPunch3 = 56,
    kAnimHigh = 58,
    kAnimLowPunch = 59,
    kAnimLast = 63,
    kAnimDash = 35,
    kAnimFallStill = 18,
    kAnimFall = 19,
};

enum : int32_t {
    kSoundPunch = 781,
    kSoundLunge = 1265,
    kSoundLungeVoice = 783,
    kSoundDash = 784,
    kSoundCharging = 792,
    kSoundCharged = 21,
    kSoundChargeLost = 793,
};

constexpr float kComboFrame = 20.0f;
constexpr float kLungeFrom = 15.0f;
constexpr float kLungeFull = 20.0f;
constexpr float kLungeEnd = 30.0f;
constexpr float kLungeSpeed = 4.0f;
constexpr float kLungeDecay = 0.25f;
constexpr float kSmokeDrag = -0.2f;
constexpr float kSmokeRise = 2.0f;
constexpr float kHighHandRise = 2.5f;
constexpr float kWaveSpeed = 2.0f;
constexpr float kChargeSlowSpeed = 0.5f;
constexpr int16_t kDashFrames = 180;
constexpr int16_t kDashStuckFrom = 150;
constexpr float kDashStuckRange = 1.0f;
constexpr float kDashSpeed = 5.0f;
constexpr float kDashClimb = 0.05f;
constexpr float kDashRange = 160000.0f; // 400 squared
constexpr float kDashHitRange = 225.0f; // 15 squared
constexpr int32_t kDashTurn = 4096;

// One row per punch animation 54 to 63.
struct PunchRow {
    uint16_t hand;     // node of the animation controller's node positions
    uint16_t waveKind; // 0 none; 1 to 4 forward, back, up, down
    float trailStart;  // negative: no trail
    float trailEnd;
    float hitStart;
    float hitEnd;
    float waveFrame;
};

// Indexed by animation number less 54, so the ten rows must stay in animation order without a gap.
// Animation 54 takes row 0: node 0, a forward wave at frame 8 and a hit window from frame 2 to 20.
constexpr PunchRow BrudoPunchTable[] = {
    {0, 1, -19, 20, 2, 20, 8},  {1, 1, -16, 17, 2, 18, 8},  {0, 0, 18, 22, 2, 49, 16},
    {1, 0, 20, 24, 16, 28, 20}, {1, 0, 17, 23, 16, 38, 25}, {0, 3, -4, 8, 2, 16, 8},
    {1, 3, -2, 8, 2, 16, 4},    {0, 0, 10, 18, 2, 24, 16},  {3, 0, 10, 16, 8, 20, 18},
    {1, 0, 8, 14, 4, 18, 10},
};

constexpr VECTOR kWaveDirections[4] = {
    {kWaveSpeed, 0, 0}, {-kWaveSpeed, 0, 0}, {0, kWaveSpeed, 0}, {0, -kWaveSpeed, 0}};

using actionkit::Pad;
bool AttackPressed(const TaskWork* work) {
    return (Pad(work).pressed & PadButtonMasks[kAttackMask]) != 0;
}
bool AttackHeld(const TaskWork* work) {
    return (Pad(work).held & PadButtonMasks[kAttackMask]) != 0;
}

// Sounds are for player 0 only.
void Sound(TaskWork* work, int32_t id) {
    if (PlayerNumberOf(work) == 0) PlaySE(id, work, 1, 0);
}

using actionkit::Act;

using actionkit::Clear;

void Vibrate(const TaskWork* work) {
    StartVibration(PlayerNumberOf(work), 0);
}

// Codes compare by level first: level 14 gives at most 0x0EFF and stays below kFirstBossCode,
// while level 15 act 0 reaches it.
int32_t LevelActCode() {
    const GameStateWords& gs = GetGameState();
    return (gs.level & 0xFF) << 8 | (gs.act & 0xFF);
}

// Makes the same level test as BrudoChargeStep does before it sets the dash camera; the two have
// to change together, or a camera could be set and not restored.
void RestoreCamera() {
    if (LevelActCode() < kFirstBossCode) CameraRestore();
}

// Null unless both the body and the fist shape exist, so a caller that gets a pointer may index
// either one.
CollisionShape* Shapes(TaskWork* work) {
    CollisionInfo* info = work->collision;
    return info != nullptr && info->shapeCount > kShapeFist ? info->shapes : nullptr;
}

// The offset of shape 0 is taken as a world position, with nothing added; without shapes the
// task's own position stands in.
VECTOR BodyCentre(const TaskWork* work) {
    const CollisionInfo* info = work->collision;
    return info != nullptr && info->shapeCount > 0 ? info->shapes[kShapeBody].offset : work->position;
}

// Rewrites the low four bits, attack in bits 0 and 1 and defence in bits 2 and 3, and keeps the
// rest: attack 0 and defence 3 turn 0x51 into 0x5C. Levels above 3 would spill into neighbouring
// bits.
void SetDamageLevels(CollisionShape& shape, int32_t attack, int32_t defence) {
    shape.damage = static_cast<uint8_t>((shape.damage & ~0x0F) | attack | defence << kDefenceShift);
}

void FistOff(TaskWork* work) {
    if (CollisionShape* s = Shapes(work)) s[kShapeFist].flags |= ShapeDisabled;
}

Task* EffectAt(TaskFunc exec, const VECTOR& at) {
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, exec);
    if (t != nullptr) t->work->position = at;
    return t;
}

// The third punch's lunge.
void Lunge(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const float f = player->anim.frame;
    float& forward = player->localSpeed.x;
    // Ramps the forward speed from 0 at frame 15 towards 4 at frame 20: frame 17.5 gives 2.5 / 5 *
    // 4 = 2. The 5.0 is the length of the ramp and has to follow kLungeFrom and kLungeFull.
    if (f >= kLungeFrom && f < kLungeFull) {
        forward = (f - kLungeFrom) / 5.0f * kLungeSpeed;
    } else if (f >= kLungeFull && f < kLungeEnd) {
        forward = kLungeSpeed;
        const VECTOR at{work->position.x, work->position.y + kSmokeRise, work->position.z};
        const VECTOR drift{kSmokeDrag * motion->speed.x, 0.0f, kSmokeDrag * motion->speed.z};
        const VECTOR still{0.0f, 0.0f, 0.0f};
        CreateSmoke(&at, &drift, 1.0f);
        CreateSmoke(&at, &still, 1.0f);
        if (Task* flash = EffectAt(BrudoDashFlashExec, BodyCentre(work))) {
            flash->work->angle = work->angle;
            flash->work->user1.f = f;
        }
        Vibrate(work);
    } else if (f >= kLungeEnd) {
        // Applied again on each step, so a speed of 4 falls to 1 and then to 0.25 if nothing else
        // changes it.
        forward *= kLungeDecay;
    }
}

// The hand's world position: its node turned by the player's angles, from the body centre.
VECTOR HandPosition(const TaskWork* work, const PlayerWork* player, uint16_t node) {
    MATRIX m;
    // Rotations do not commute, so the order z, x, y matters once more than one angle is set. The
    // y turn is half a turn less the player's angle, wrapped to 16 bits: 0x9000 gives 0xF000.
    hxUnitMatrix(&m);
    if (work->angle.z != 0) hxRotateZ(&m, work->angle.z);
    if (work->angle.x != 0) hxRotateX(&m, work->angle.x);
    const int32_t y = (0x8000 - work->angle.y) & 0xFFFF;
    if (y != 0) hxRotateY(&m, y);
    // A node number of 6 or more yields the zero vector, which puts the hand at the body centre.
    const VECTOR local = node < 6 ? player->nodePos[node] : VECTOR{0.0f, 0.0f, 0.0f};
    VECTOR turned{};
    hxTransformVector(&m, &local, &turned);
    const VECTOR c = BodyCentre(work);
    return {c.x + turned.x, c.y + turned.y, c.z + turned.z};
}

// The window is one frame wide, so an event fires once when the animation advances by one frame
// per step: 8 matches from 8 up to, but not including, 9.
bool At(float f, float from) {
    return f >= from && f < from + 1.0f;
}

void PunchActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // The request check runs first and may change the action itself; a requested animation of 0
    // ends the punch as well. The fist goes off before the drowned test, so it is also off when
    // that action is kept.
    if (BrudoCheckRequest(w, m, p) || p->anim.reqAnim == 0) {
        FistOff(w);
        if (w->mode != kBrudoActDrowned) {
            BrudoToStand(w, m, p);
            Clear(w, kBrudoFlagAttacking);
        }
        return;
    }
    const uint16_t req = p->anim.reqAnim;
    // Tried before the combo input, so a dig that starts leaves no punch queued by this frame.
    if ((req == kAnimPunch1 || req == kAnimLowPunch) && BrudoCheckDig(w, m, p)) {
        Clear(w, kBrudoFlagAttacking);
        return;
    }
    BrudoPunchComboInput(w, m, p);
    // Letting go during a punch cancels the charge. This has to follow the combo input, which sets
    // the charge to 0 even when a queued punch starts with the button already up.
    if (!AttackHeld(w)) BrudoScratchOf(p).charge = -1;
}

// True only when history entries 1 to 3 all lie within 1 unit of the current position. A missing
// entry counts as not stuck, so a short history cannot end the dash.
bool Stuck(const TaskWork* w) {
    const int32_t n = PlayerNumberOf(w);
    for (int32_t k = 1; k <= 3; ++k) {
        VECTOR past{};
        if (!GetPlayerHistory(n, k, &past, nullptr)) return false;
        const float dx = past.x - w->position.x;
        const float dy = past.y - w->position.y;
        const float dz = past.z - w->position.z;
        if (dx * dx + dy * dy + dz * dz > kDashStuckRange * kDashStuckRange) return false;
    }
    return true;
}

void ChargedDashActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (BrudoCheckRequest(w, m, p)) {
        RestoreCamera();
        return;
    }
    int16_t& b = BrudoCounterB(w);
    // Counting from 180, the stuck test first runs on the 32nd call, at 149, which gives him time
    // to get moving. Otherwise the dash ends when the count reaches 0, on the 180th call.
    const bool stuck = b < kDashStuckFrom && Stuck(w);
    if (stuck || --b <= 0) {
        RestoreCamera();
        Clear(w, kBrudoFlagAttacking);
        Act(w, p, kBrudoActFall, kAnimFall);
    }
}

} // namespace

int32_t BrudoCheckPunch(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!AttackPressed(work)) return 0;
    // The queue lives in the shared animation table and outlasts a broken-off combo; without this
    // a new first punch could chain on by itself.
    for (uint16_t a : {kAnimPunch1, kAnimPunch2, kAnimPunch3})
        BrudoAnimTable[a].next = 0;
    Act(work, player, kBrudoActPunch, kAnimPunch1);
    // Zero arms the charge. BrudoChargeStep ignores negative values, so holding the button counts
    // only after a press accepted here or by the combo input.
    BrudoScratchOf(player).charge = 0;
    StopSE(kSoundCharging);
    return 1;
}

void BrudoPunchComboInput(TaskWork* work, MotionWork*, PlayerWork* player) {
    const uint16_t i = player->anim.reqAnim;
    if (i != kAnimPunch1 && i != kAnimPunch2) return;
    const auto next = static_cast<uint16_t>(i + 1);
    if (player->anim.frame < kComboFrame) {
        if (!AttackPressed(work)) return;
        // Only remembers the press. At frame 12 of animation 54 this sets its next to 55; the
        // first call at frame 20 or later then starts 55 from frame 0, pressed again or not.
        BrudoAnimTable[i].next = next;
    } else {
        if (!AttackPressed(work) && BrudoAnimTable[i].next == 0) return;
        player->anim.reqAnim = next;
        player->anim.frame = 0.0f;
    }
    BrudoScratchOf(player).charge = 0;
}

void BrudoPunchStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const uint16_t req = player->anim.reqAnim;
    const float f = player->anim.frame;
    // Comes before the shape test, so the lunge works for a player without collision shapes too.
    if (req == kAnimPunch3) Lunge(work, motion, player);
    CollisionShape* s = Shapes(work);
    if (s == nullptr) return;
    // Body levels and fist are reset on each step and raised again only inside the hit window, so
    // nothing stays on from the step before.
    SetDamageLevels(s[kShapeBody], 0, 0);
    s[kShapeFist].flags |= ShapeDisabled;
    if (req < kAnimPunch1 || req > kAnimLast) return;
    const PunchRow& row = BrudoPunchTable[req - kAnimPunch1];
    VECTOR h = HandPosition(work, player, row.hand);
    if (req == kAnimHigh) h.y += kHighHandRise;
    Clear(work, kBrudoFlagAttacking);
    if (f >= row.hitStart && f <= row.hitEnd) {
        SetDamageLevels(s[kShapeBody], 0, 3);
        s[kShapeFist].flags &= ~ShapeDisabled;
        s[kShapeFist].offset = h;
        work->flags |= kBrudoFlagAttacking;
    }
    if (row.waveKind >= 1 && row.waveKind <= 4 && At(f, row.waveFrame)) {
        if (Task* wave = EffectAt(BrudoPunchWaveExec, h)) {
            // waveKind counts from 1, hence the less 1. The vector starts in the player's own
            // axes, is turned into the world and reaches the wave task through its scale field.
            VECTOR v = kWaveDirections[row.waveKind - 1];
            LocalToWorldVector(work, &v);
            wave->work->scale = v;
        }
    }
    // Sounds go with the start of the hit window: the third punch is heard at frame 2, well before
    // its lunge sets in at frame 15.
    if (At(f, row.hitStart)) {
        if (req == kAnimPunch1 || req == kAnimPunch2) {
            Sound(work, kSoundPunch);
            Vibrate(work);
        } else if (req == kAnimPunch3) {
            Sound(work, kSoundLunge);
            Sound(work, kSoundLungeVoice);
        }
    }
    // The sign test is needed because row 0 runs from -19 to 20; without it, sparks would appear
    // from frame 0 on.
    if (row.trailStart >= 0.0f && f >= row.trailStart && f <= row.trailEnd) {
        if (Task* spark = EffectAt(BrudoPunchSparkExec, h)) spark->work->user0.f = 1.0f;
    }
}

void BrudoChargeStep(TaskWork* work, PlayerWork* player) {
    int16_t& c = BrudoScratchOf(player).charge;
    if (!(player->upgrades & kUpgradePunch)) {
        c = -1;
        return;
    }
    const uint8_t a = work->mode;
    // These actions leave the charge as it is, so the 0 set by a punch press is still there when
    // he stands again.
    if (a == kBrudoActDrowned || a == kBrudoActDead || a == kBrudoActPunch || a == kBrudoActChargedDash ||
        c < 0)
        return;
    const bool grounded = (work->flags & kTaskWorkGroundMask) != 0;
    if (AttackHeld(work) && grounded && (a == kBrudoActStand || a == kBrudoActRun || a == kBrudoActSkid)) {
        // Counts one per call and stops at 120, so the flash and the full sound come once. On the
        // way the charging sound is asked for at each multiple of 16, from 16 to 112.
        if (c < kBrudoChargeFull) {
            ++c;
            if (c < kBrudoChargeFull) {
                if ((c & 0xF) == 0 && PlayerNumberOf(work) == 0) PlaySEHeld(kSoundCharging, work, 3, 0);
            } else {
                CreateBrudoChargeFullFlash();
                StopOwnerSE(work);
                Sound(work, kSoundCharged);
            }
        }
        float& forward = player->localSpeed.x;
        // Takes off half of the speed above 0.5 on each call, at full charge too: 4.5 becomes 2.5,
        // then 1.5.
        if (forward > kChargeSlowSpeed) forward = kChargeSlowSpeed + (forward - kChargeSlowSpeed) * 0.5f;
        return;
    }
    // Reached when the button is up, but also when he leaves the ground or enters an action not
    // listed above. A charge of 120 then becomes the dash; a smaller one is lost.
    if (c == kBrudoChargeFull) {
        if (LevelActCode() < kFirstBossCode) CameraSetMode(kCameraDash, 0);
        CreateBrudoChargeReleaseFlash();
        ResetBrudoChargeTrail();
        // ChargedDashActions ends the dash when this count runs out, so it has to be filled as the
        // dash begins.
        BrudoCounterB(work) = kDashFrames;
        Act(work, player, kBrudoActChargedDash, kAnimDash);
    }
    c = -1;
    StopOwnerSE(work);
    if (work->mode != kBrudoActDigIn) Sound(work, kSoundChargeLost);
}

void BrudoChargeGlowInit(Task* task) {
    task->destructor = EmptyFunction;
    task->exec = BrudoChargeGlowExec;
}

void BrudoChargeGlowExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t n = static_cast<int32_t>(w->value & 7);
    const TaskWork* pw = PlayerTaskWorks[n];
    PlayerWork* player = PlayerWorks[n];
    // The charge lives in the player's record: read it only while that record is the one it was given.
    if (pw == nullptr || player == nullptr || w->user1.p != &BrudoScratchOf(player).charge) {
        DestroyTask(task);
        return;
    }
    ++w->userByte;
    const int16_t c = BrudoScratchOf(player).charge;
    // Each fourth count from 4 to 116 gives a spark, which receives the charge as a fraction: 60
    // passes 0.5.
    if (c >= 1 && c < kBrudoChargeFull && c % 4 == 0) {
        CreateBrudoChargeSpark(static_cast<float>(c) / static_cast<float>(kBrudoChargeFull));
    } else if (c == kBrudoChargeFull) {
        const VECTOR centre = BodyCentre(pw);
        // Steps of 1024 make a full turn in 64 runs, and the sine is mapped from -1 to 1 onto 0 to
        // 1: a userByte of 16, a quarter turn, gives 1.
        DrawBrudoChargeGlow(&centre, (hxSin(w->userByte * 1024) + 1.0f) * 0.5f);
    }
}

// More than a search: it turns the player, draws the trail and may create a burst, so call it once
// per dash step.
TaskWork* FindChargeDashTarget(TaskWork* work) {
    int32_t count = 0;
    const NearTarget* list = GetNearTargets(PlayerNumberOf(work) == 0 ? 0 : 1, false, &count);
    float best = kDashRange;
    int32_t heading = 0;
    TaskWork* target = nullptr;
    for (int32_t i = 0; list != nullptr && i < count && list[i].partner != nullptr; ++i) {
        TaskWork* t = list[i].partner;
        VECTOR p = t->position;
        if (const CollisionInfo* info = t->collision; info != nullptr && info->shapeCount > 0) {
            const CollisionShape& s = info->shapes[0];
            // Shape offsets are either in world space already or relative to the task. This point
            // only sets the heading; the distance compared below is the list's own.
            p = s.flags & ShapeWorldOffset ? s.offset
                                           : VECTOR{s.offset.x + t->position.x, s.offset.y + t->position.y,
                                                    s.offset.z + t->position.z};
        }
        p = {p.x - work->position.x, p.y - work->position.y, p.z - work->position.z};
        const auto a = static_cast<int32_t>(std::atan2(p.z, p.x) * kTurnScale);
        if (DiffAngleAbs(work->angle.y, a) < 0x8000 && list[i].distSq < best) {
            best = list[i].distSq;
            heading = a;
            target = t;
        }
    }
    if (target != nullptr) {
        work->angle.y = AdjustAngle(work->angle.y, heading, kDashTurn);
        DrawBrudoChargeTrail(work);
    }
    // Can hold only when a target was taken, since best starts at 160000.
    if (best <= kDashHitRange) CreateBrudoHitBurst(&work->position, 0);
    return target;
}

void BrudoChargedDashStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    work->flags |= kBrudoFlagAttacking;
    // Comes before the speed is worked out, since it may change the heading by which the local
    // speed is turned into the world.
    const TaskWork* t = FindChargeDashTarget(work);
    if (t == nullptr) {
        player->localSpeed = {0.0f, 0.0f, 0.0f};
        motion->speed = {0.0f, 0.0f, 0.0f};
        RestoreCamera();
        Clear(work, kBrudoFlagAttacking);
        Act(work, player, kBrudoActFall, kAnimFallStill);
        return;
    }
    // Adds a twentieth of the height difference to the vertical speed and holds the result within
    // 5 either way: a target 40 higher turns 1 into 3, but 4 into 5 instead of 6.
    float v = (t->position.y - work->position.y) * kDashClimb + player->localSpeed.y;
    if (v > kDashSpeed) v = kDashSpeed;
    if (v < -kDashSpeed) v = -kDashSpeed;
    player->localSpeed = {kDashSpeed, v, 0.0f};
    VECTOR world = player->localSpeed;
    LocalToWorldVector(work, &world);
    motion->speed = world;
    PlayerMoveStep(work, motion, player);
    UpdatePlayerLocalSpeed(work, motion, player);
    // Bit 3 of the countdown switches the sound, eight counts on and eight off: 183 to 176 plays,
    // 175 to 168 is silent.
    if (!(BrudoCounterB(work) & 0x8)) Sound(work, kSoundDash);
    Vibrate(work);
}

void BrudoPunchActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PunchActions(work, motion, player);
}

void BrudoChargedDashActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    ChargedDashActions(work, motion, player);
}
