// Torvo's spin charge and spin dash, the charged state with its charged and chain dashes, and the
// homing attack.
#include "angleutil.h"
#include "characters/actionkit.h"
#include "characters/players.h"
#include "characters/torvo.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/player.h"
#include "player/playeraccel.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "player/torvoeffects.h"
#include "player/torvosupport.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

// Turns a held action button into a spin dash or a charged state, releases that state as a charged
// or chain dash, and steers a separate homing attack. Holding builds chargeSpeed, and letting go
// early spends it as forward speed; a long enough hold with the right upgrades sets
// kTorvoFlagCharged instead, and letting go then picks one of the two stronger dashes. For the
// charged dash and the homing attack, the Step functions set speed and heading while the Actions
// functions decide when the move ends. The two sides communicate through actionTimer and
// actionCounter in the scratch data, whose meaning changes with the mode, so the code that enters
// a mode resets them first.
constexpr int kActionMask = 0;
constexpr uint16_t kRollBits = kTaskWorkRolled | kTorvoFlagAttacking;

constexpr int32_t kChargeSound = 767;
constexpr int32_t kChargeSoundUpgraded = 763;
constexpr int32_t kDashSound = 768;
constexpr int32_t kChargedDashSound = 764;
constexpr float kChargeStart = 2.0f;
constexpr float kChargeStep = 0.4f;
constexpr float kChargeMax = 10.0f;
// The test is a strict less-than, so a charge that has not become a dash or the charged state is
// dropped once rolledFrames reaches 300.
constexpr int16_t kChargeFramesLimit = 300;
// Both upgrade bits 0x0003 give the charged state when rolledFrames reaches 120; bit 0x0002 alone
// needs 210.
constexpr int16_t kChargedAfterBoth = 119;
constexpr int16_t kChargedAfter = 209;
constexpr float kDashOutSpeed = 8.0f;
constexpr int32_t kDashCone = 0x3000;
constexpr int32_t kDashTurn = 6144;
constexpr int16_t kDashFrames = 10;
constexpr int16_t kDashFramesMin = 5;
constexpr int16_t kDashCountLimit = 360;
constexpr float kDashMinMove = 1.5f;
// Compared with squared distances, so this is a reach of 400 units, as kCounterpartReach is one of
// 100.
constexpr float kChainLimit = 160000.0f;
constexpr int32_t kChainFramesOnTarget = 120;
constexpr float kChainSpeed = 10.0f;
constexpr int32_t kHomingCone = 20480;
constexpr int32_t kFirstBossLevel = 15, kLastBossLevel = 25;
constexpr int32_t kChainCameraAdjust = 0;
constexpr float kCounterpartReach = 10000.0f;
constexpr int16_t kHomingLimit = 360;

bool ActionPressed(const TaskWork* w) {
    // The mask with 7 keeps the index within eight pad entries whatever number the task yields.
    return (PlayerPads[PlayerNumberOf(w) & 7].pressed & PadButtonMasks[kActionMask]) != 0;
}
bool ActionHeld(const TaskWork* w) {
    return (PlayerPads[PlayerNumberOf(w) & 7].held & PadButtonMasks[kActionMask]) != 0;
}
void Clear(TaskWork* w, uint16_t bits) {
    // The complement is computed as an int, so it is cast back to 16 bits before it is applied to
    // the flags.
    w->flags &= static_cast<uint16_t>(~bits);
}
void StopChargeSounds() {
    // Both sounds are stopped because entry starts the plain one for every player, while the
    // upgraded one may follow during the hold.
    StopSE(kChargeSound);
    StopSE(kChargeSoundUpgraded);
}
bool BossLevel() {
    const int16_t level = GetGameState().level;
    return level >= 15 && level <= 25;
}

// Stand (forward speed 0 or less) or run, unrolled, animation 29.
void StandUpFromCharge(TaskWork* w, PlayerWork* p) {
    if (p->localSpeed.x <= 0.0f) {
        w->mode = kTorvoActStand;
        p->charTimer = 0;
    } else {
        w->mode = kTorvoActRun;
    }
    p->anim.reqAnim = 29;
    Clear(w, kRollBits);
}

const NearTarget* HomingList(const TaskWork* w, int32_t* count) {
    // Player 0 reads list 0 and any other player list 1. The false here and the true in DashList
    // are the only difference between the homing and the dash target lists.
    return GetNearTargets(PlayerNumberOf(w) == 0 ? 0 : 1, false, count);
}
const NearTarget* DashList(const TaskWork* w, int32_t* count) {
    return GetNearTargets(PlayerNumberOf(w) == 0 ? 0 : 1, true, count);
}

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// The centre of the target's first shape: a world point with ShapeWorldOffset, else an offset.
VECTOR AimPoint(const TaskWork* t) {
    if (t->collision == nullptr || t->collision->shapeCount < 1) return t->position;
    const CollisionShape& s = t->collision->shapes[0];
    if (s.flags & ShapeWorldOffset) return s.offset;
    return {t->position.x + s.offset.x, t->position.y + s.offset.y, t->position.z + s.offset.z};
}

// Stores one velocity in both frames, world in the motion work and local in the player work, so
// that code reading either sees the same movement. The homing step turns the player before calling
// this, so the local copy belongs to the new heading.
void SetWorldSpeed(TaskWork* w, MotionWork* m, PlayerWork* p, const VECTOR& v) {
    m->speed = v;
    VECTOR local = v;
    WorldToLocalVector(w, &local);
    p->localSpeed = local;
}

int32_t HeadingTo(const VECTOR& d) {
    // Heading 0 points along +x and a quarter turn along +z, which matches the cosine for x and
    // sine for z used when the homing step rebuilds a direction from the angle.
    return ToAngle16(std::atan2(d.z, d.x)) & 0xFFFF;
}

TaskWork* CounterpartOf(const TaskWork* w, float* distSq) {
    const int32_t n = FindCounterpartPlayer(PlayerNumberOf(w));
    // On this exit distSq is left untouched, so a caller may read it only when a task is returned.
    if (n < 0 || n >= kPlayerSlotCount || PlayerTaskWorks[n] == nullptr) return nullptr;
    const VECTOR d = Sub(PlayerTaskWorks[n]->position, w->position);
    *distSq = d.x * d.x + d.y * d.y + d.z * d.z;
    return PlayerTaskWorks[n];
}

// The chain dash's current target and the number of consecutive steps spent on it. The pointer is
// only compared, never followed, so it may outlive the task it named.
TaskWork* g_chainTarget = nullptr;
int32_t g_chainFrames = 0;

} // namespace

int32_t TorvoCheckSpinCharge(TaskWork* w, MotionWork*, PlayerWork* p) {
    if (!ActionPressed(w)) return 0;
    w->mode = kTorvoActSpinCharge;
    SetPlayerAnimation14(p);
    w->flags |= kRollBits;
    TorvoScratchOf(p).rolledFrames = 0;
    // A running start is kept: entering at speed 6 begins the charge at 6, while standing still
    // begins it at 2.
    p->chargeSpeed = p->localSpeed.x > kChargeStart ? p->localSpeed.x : kChargeStart;
    PlaySETimed(kChargeSound, w, 1, 0, 2);
    return 1;
}

void TorvoSpinChargeActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // A granted request wins over a fall, and both leave the charge, so each has to silence the
    // charge sounds before returning.
    if (TorvoCheckRequest(w, m, p)) {
        StopChargeSounds();
        return;
    }
    if (TorvoCheckFall(w, m, p)) {
        SetPlayerAnimation14(p);
        p->chargeSpeed = 5.0f;
        w->flags |= kRollBits;
        StopChargeSounds();
        return;
    }
    TorvoSpinChargeStep(w, m, p);
}

// Runs one frame of charging and returns 1 when it has left the charge mode, 0 while the button is
// still held. The charged state is tested first, so it wins even if the button is let go on that
// same frame.
int32_t TorvoSpinChargeStep(TaskWork* w, MotionWork* m, PlayerWork* p) {
    TorvoScratch& s = TorvoScratchOf(p);
    const bool both = (p->upgrades & 0x0003) == 0x0003;
    const bool charger = (p->upgrades & 0x0002) != 0;
    if ((both && s.rolledFrames > kChargedAfterBoth) || (charger && s.rolledFrames > kChargedAfter)) {
        w->flags |= kTorvoFlagCharged;
        StartTorvoChargeHold(w, m, p);
        s.rolledFrames = 0;
        StandUpFromCharge(w, p);
        StopChargeSounds();
        if (!TorvoAltStage()) PlaySE(1227, w, 1, 0);
        return 1;
    }
    if (s.rolledFrames < kChargeFramesLimit) {
        if (ActionHeld(w)) {
            // The limit is tested before the step is added, so a charge from 9.8 ends at 10.2, and
            // one that began above 10 stays where it was. From 2.0 it takes about twenty held
            // frames to fill.
            if (p->chargeSpeed < kChargeMax) p->chargeSpeed += kChargeStep;
            if (!charger)
                PlaySETimed(kChargeSound, w, 1, 0, 2);
            else if (w->flags & kTaskWorkRolled)
                PlaySETimed(kChargeSoundUpgraded, w, 1, 0, 2);
            else
                StopSE(kChargeSoundUpgraded);
            return 0;
        }
        w->mode = kTorvoActSpinDash;
        p->anim.reqAnim = 15;
        // The charge has to be copied into the forward speed before chargeSpeed is cleared below.
        p->localSpeed.x = p->chargeSpeed;
        PlaySE(kDashSound, w, 1, 0);
        StopChargeSounds();
        s.rolledFrames = 0;
        p->chargeSpeed = 0.0f;
        return 1;
    }
    // Held too long without reaching the charged state: the player gets up and the stored charge
    // is not turned into speed.
    s.rolledFrames = 0;
    StandUpFromCharge(w, p);
    StopChargeSounds();
    return 1;
}

// The checks run in order of priority and the first that succeeds ends the frame, so the speed and
// button tests for ending the dash apply only when no request, fall or jump took over.
void TorvoSpinDashActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (TorvoCheckRequest(w, m, p)) return;
    if (TorvoCheckFall(w, m, p)) {
        SetPlayerAnimation14(p);
        p->chargeSpeed = 5.0f;
        Clear(w, kTaskWorkAttached);
        w->flags |= kRollBits;
        return;
    }
    if (TorvoCheckJump(w, m, p)) {
        Clear(w, kTaskWorkAttached);
        return;
    }
    TorvoCheckSpinDashEnd(w, m, p);
}

int32_t TorvoCheckSpinDashEnd(TaskWork* w, MotionWork*, PlayerWork* p) {
    // Getting up from here usually leads to a run, since StandUpFromCharge picks the stand only at
    // a speed of 0 or less.
    if (p->localSpeed.x < p->params.jogSpeed) {
        StandUpFromCharge(w, p);
        return 1;
    }
    if (ActionPressed(w)) {
        w->mode = kTorvoActRun;
        p->anim.reqAnim = 29;
        Clear(w, kRollBits);
        return 1;
    }
    return 0;
}

int32_t TorvoCheckChargedRelease(TaskWork* w, MotionWork*, PlayerWork* p) {
    // The charged state lasts as long as the button is held. The flag is cleared before either
    // dash is chosen, so one charge gives one release.
    if (!(w->flags & kTorvoFlagCharged) || ActionHeld(w)) return 0;
    Clear(w, kTorvoFlagCharged);
    TorvoScratch& s = TorvoScratchOf(p);
    // The search also zeroes actionCounter. With the upgrade but no target, control falls through
    // to the charged dash.
    if ((p->upgrades & 0x0004) && TorvoFindChainTarget(w, p) != nullptr) {
        w->mode = kTorvoActChainDash;
        p->anim.reqAnim = 15;
        p->localSpeed.y = kDashOutSpeed;
        w->flags |= kRollBits;
        PlaySE(kChargedDashSound, w, 1, 0);
        // A zero here makes the first chain step take its launch branch, which converts the upward
        // speed just set into world speed.
        s.rolledFrames = 0;
        // Outside the boss levels the chain dash flies with the first flight camera; the dash's end
        // restores the camera.
        const int32_t level = GetGameState().level;
        if (level < kFirstBossLevel || level > kLastBossLevel)
            CameraSetFunc(CameraFuncFlightA, kChainCameraAdjust, kCameraPoseLookAt);
        if (w->collision != nullptr)
            w->collision->shapes[0].damage =
                static_cast<uint8_t>((w->collision->shapes[0].damage & ~0x0F) | 0x0F);
        return 1;
    }
    w->mode = kTorvoActChargedDash;
    p->anim.reqAnim = 64;
    // Gives the dash ten more calls of the Actions function before it ends, unless the steering
    // step keeps topping the timer up.
    s.actionTimer = kDashFrames;
    s.actionCounter = 0;
    p->localSpeed.x = kDashOutSpeed;
    Clear(w, kTaskWorkRolled);
    w->flags |= kTorvoFlagAttacking;
    PlaySE(kChargedDashSound, w, 1, 0);
    if (!TorvoAltStage()) {
        StopSE(1227);
        PlaySE(1228, w, 1, 0);
    }
    return 1;
}

void TorvoChargedDashStep(TaskWork* w, MotionWork* m, PlayerWork* p) {
    int32_t count = 0;
    const NearTarget* list = DashList(w, &count);
    if (list == nullptr || count == 0 || list[0].partner == nullptr) {
        // With no targets at all the dash slides under the ordinary acceleration and velocity
        // code.
        PlayerAccelSlide(w, m, p);
        PlayerUpdateVelocity(w, m, p);
        return;
    }
    VECTOR f{1.0f, 0.0f, 0.0f};
    LocalToWorldVector(w, &f);
    NormalizeVector(&f);
    const NearTarget* best = nullptr;
    for (int32_t i = 0; i < count && list[i].partner != nullptr; ++i) {
        VECTOR v = Sub(AimPoint(list[i].partner), w->position);
        NormalizeVector(&v);
        // Both vectors are unit length and in world space here; the forward axis was rotated out
        // of the player's frame for this comparison.
        if (GetAngleBetweenVectors(&f, &v, nullptr) > kDashCone) continue;
        if (best == nullptr || list[i].distSq < best->distSq) best = &list[i];
    }
    // Targets exist but none lies ahead, so the speed and timer are left as they are and the dash
    // runs out.
    if (best == nullptr) return;
    TorvoScratch& s = TorvoScratchOf(p);
    // A target ahead keeps at least five frames on the timer, so the dash lasts as long as it has
    // something to chase, up to the count limit.
    if (s.actionTimer < kDashFramesMin) s.actionTimer = kDashFramesMin;
    VECTOR v = Sub(AimPoint(best->partner), w->position);
    const int32_t heading = HeadingTo(v);
    w->angle.y = AdjustAngle(w->angle.y, heading, kDashTurn);
    m->words[kMotionWordWantedHeading].i = w->angle.y;
    float speed = std::sqrt(best->distSq);
    // The speed follows the distance between 2 and 8: a target 5 units away gives 5, one 30 away
    // gives 8, one 1 away gives 2. Slowing near the target limits overshoot.
    speed = speed < 2.0f ? 2.0f : speed > 8.0f ? 8.0f : speed;
    // Within one unit the direction to the target is too short to steer by, so the current
    // movement direction is kept.
    if (hxVectorLength(&v) <= 1.0f) v = m->speed;
    NormalizeVector(&v);
    m->speed = {v.x * speed, v.y * speed, v.z * speed};
    WorldToLocalVector(w, &v);
    p->localSpeed = v;
}

void TorvoChargedDashActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    TorvoScratch& s = TorvoScratchOf(p);
    // Shared cleanup for each way out of the dash. It leaves mode and animation alone, because
    // after a granted request those belong to the new action.
    auto end = [&] {
        s.actionTimer = 0;
        StopSE(kChargedDashSound);
        if (p->localSpeed.x > 2.0f) p->localSpeed.x = 2.0f;
        Clear(w, kTorvoFlagAttacking);
    };
    if (TorvoCheckRequest(w, m, p)) {
        end();
        return;
    }
    // Both values are read before they change, so a timer of 10 lets ten calls through and the
    // eleventh, reading 0, ends the dash.
    const int16_t t = s.actionTimer--;
    const int16_t c = s.actionCounter++;
    if (t > 0 && c <= kDashCountLimit) {
        const CollisionInfo* info = w->collision;
        if (info != nullptr && info->lastPartner != nullptr && info->lastPartner->owner != nullptr &&
            info->lastPartner->owner->work != nullptr && info->lastPartner->owner->work->id == 11)
            s.actionCounter = 0;
        VECTOR before{};
        // The dash goes on only if the player moved more than 1.5 units from the stored earlier
        // position. A blocked player, or one with no such position, drops into the skid below.
        if (GetPlayerHistory(PlayerNumberOf(w), 1, &before, nullptr)) {
            const VECTOR d = Sub(w->position, before);
            if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > kDashMinMove) return;
        }
    }
    w->mode = kTorvoActSkid;
    p->anim.reqAnim = 20;
    end();
}

TaskWork* TorvoFindChainTarget(TaskWork* w, PlayerWork* p) {
    TorvoScratchOf(p).actionCounter = 0;
    int32_t count = 0;
    const NearTarget* list = HomingList(w, &count);
    // An empty list ends the search before the counterpart player is considered.
    if (list == nullptr || count == 0 || list[0].partner == nullptr) return nullptr;
    float bestDist = kChainLimit;
    TaskWork* best = CounterpartOf(w, &bestDist);
    // A counterpart sets the distance to beat; without one, a target must be closer than the chain
    // reach. Ties keep the earlier choice.
    if (best == nullptr) bestDist = kChainLimit;
    for (int32_t i = 0; i < count && list[i].partner != nullptr; ++i) {
        const int32_t kind = GetCollisionKind(list[i].partner);
        if ((kind == 2 || kind == 3) && list[i].distSq < bestDist) {
            best = list[i].partner;
            bestDist = list[i].distSq;
        }
    }
    return best;
}

// Returns 1 while the dash is flying and 0 when it has no target or has stayed on one for too
// long. The target is searched anew on each call, so the dash can hop to a nearer one and start a
// fresh count.
int32_t TorvoChainDashStep(TaskWork* w, MotionWork* m, PlayerWork* p) {
    TaskWork* target = TorvoFindChainTarget(w, p);
    TorvoScratch& s = TorvoScratchOf(p);
    if (target == nullptr) {
        p->localSpeed.x *= 0.9f;
        PlayerAccelRun(w, m, p);
        PlayerUpdateVelocity(w, m, p);
        return 0;
    }
    if (s.rolledFrames <= 1) {
        VECTOR v = p->localSpeed;
        LocalToWorldVector(w, &v);
        m->speed = v;
        g_chainTarget = target;
        g_chainFrames = 0;
        return 1;
    }
    if (target == g_chainTarget) {
        // Sound contact is not needed for this exit: the 121st consecutive step on one target ends
        // the dash, which stops endless circling.
        if (++g_chainFrames > kChainFramesOnTarget) {
            if (!BossLevel()) CameraRestore();
            return 0;
        }
    } else {
        g_chainTarget = target;
        g_chainFrames = 0;
    }
    VECTOR d = Sub(AimPoint(target), w->position);
    if (NormalizeVector(&d) == 0.0f) d = {0.0f, 1.0f, 0.0f};
    VECTOR h = m->speed;
    if (NormalizeVector(&h) == 0.0f) h = d;
    // The pull runs from 2 up to 3.9375 and starts over every 32 frames; at rolledFrames 16 it is
    // 3. It stays below the weight 8 of the current heading, so the path bends towards the target
    // instead of snapping to it.
    const float k = 2.0f + static_cast<float>(s.rolledFrames % 32) / 16.0f;
    VECTOR dir{8.0f * h.x + k * d.x, 8.0f * h.y + k * d.y, 8.0f * h.z + k * d.z};
    if (NormalizeVector(&dir) == 0.0f) dir = h;
    SetWorldSpeed(w, m, p, {dir.x * kChainSpeed, dir.y * kChainSpeed, dir.z * kChainSpeed});
    return 1;
}

void TorvoHomingStart(TaskWork* w, MotionWork* m, PlayerWork* p) {
    const bool alt = (p->upgrades & kUpgradeAlternateForm) != 0;
    if (alt)
        StartTorvoAltHomingEffect(w);
    else
        StartTorvoHomingFlash(w);
    TorvoScratch& s = TorvoScratchOf(p);
    // The timer doubles as a state: -1 marks the first step, 0 a locked target, and 1 or more the
    // frames since the lock was lost, with 6 ending the attack.
    s.actionTimer = -1;
    s.actionCounter = 0;
    PlaySE(762, w, 1, 0);
    int32_t count = 0;
    const NearTarget* list = HomingList(w, &count);
    float unused = 0.0f;
    const bool any =
        (list != nullptr && count > 0 && list[0].partner != nullptr) || CounterpartOf(w, &unused);
    if (any) {
        TorvoHomingStep(w, m, p);
        // A nonzero timer means the first step did not lock on, so the attack gets a plain forward
        // speed instead.
        if (s.actionTimer != 0) p->localSpeed.x = 5.0f;
        return;
    }
    p->localSpeed.x = alt ? 10.0f : 5.0f;
    s.actionTimer = 1;
}

void TorvoHomingStep(TaskWork* w, MotionWork* m, PlayerWork* p) {
    TorvoScratch& s = TorvoScratchOf(p);
    const bool alt = (p->upgrades & kUpgradeAlternateForm) != 0;
    int32_t count = 0;
    const NearTarget* list = HomingList(w, &count);
    const bool hasList = list != nullptr && count > 0 && list[0].partner != nullptr;
    float counterDist = 0.0f;
    TaskWork* counterpart = CounterpartOf(w, &counterDist);
    if ((s.actionTimer < 1 && hasList) || counterpart != nullptr) {
        TaskWork* best = nullptr;
        float bestDist = 0.0f;
        if (counterpart != nullptr) {
            const VECTOR d = Sub(counterpart->position, w->position);
            if (DiffAngleAbs(HeadingTo(d), w->angle.y) <= kHomingCone && counterDist < kCounterpartReach) {
                best = counterpart;
                bestDist = counterDist;
            }
        }
        for (int32_t i = 0; hasList && i < count && list[i].partner != nullptr; ++i) {
            const VECTOR d = Sub(list[i].partner->position, w->position);
            // The alternate form skips the cone and may pick listed targets in any direction; the
            // counterpart player is still held to it.
            if (!alt && DiffAngleAbs(HeadingTo(d), w->angle.y) > kHomingCone) continue;
            if (best == nullptr || list[i].distSq < bestDist) {
                best = list[i].partner;
                bestDist = list[i].distSq;
            }
        }
        if (best != nullptr) {
            VECTOR d = Sub(AimPoint(best), w->position);
            w->angle.y = AdjustAngle(w->angle.y, HeadingTo(d), alt ? 4096 : 2048);
            // A target above the player on the first step is chased level, and the timer of 1
            // marks that no lock was made.
            if (s.actionTimer == -1 && d.y > 0.0f) {
                d.y = 0.0f;
                s.actionTimer = 1;
            }
            NormalizeVector(&d);
            // The horizontal part comes from the limited turn, not straight from the target, and
            // is scaled to keep unit length: d.y of -0.6 leaves 0.8 across. The fmax keeps
            // rounding from putting a negative number under the root.
            const float across = std::sqrt(std::fmax(0.0f, 1.0f - d.y * d.y));
            d = {hxCos(w->angle.y) * across, d.y, hxSin(w->angle.y) * across};
            float speed = alt ? 10.0f : 5.0f;
            // After a long chase the speed drops by a varying factor, which breaks up a steady
            // orbit around the target.
            if (s.actionCounter > 180) speed *= 0.7f + 0.1f * static_cast<float>(host::rand()) / 32768.0f;
            SetWorldSpeed(w, m, p, {d.x * speed, d.y * speed, d.z * speed});
            if (s.actionTimer == -1) s.actionTimer = 0;
            return;
        }
        s.actionTimer = 1;
    } else {
        ++s.actionTimer;
        p->localSpeed.x *= 0.9f;
    }
    PlayerAccelRun(w, m, p);
    PlayerUpdateVelocity(w, m, p);
}

void TorvoHomingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (TorvoCheckRequest(w, m, p)) return;
    TorvoScratch& s = TorvoScratchOf(p);
    const int16_t count = s.actionCounter++;
    const CollisionInfo* info = w->collision;
    // Starts at -1 because 0 is one of the kinds that count as a hit.
    int32_t partnerKind = -1;
    if (info != nullptr && info->lastPartner != nullptr) partnerKind = info->lastPartner->kind;
    const bool hitTarget = partnerKind == 0 || partnerKind == 2 || partnerKind == 3;
    if (count < kHomingLimit && !hitTarget) {
        if (s.actionTimer >= 6 || ActionPressed(w)) {
            s.actionTimer = 0;
            w->mode = kTorvoActFall;
            p->anim.reqAnim = 18;
            Clear(w, kRollBits);
        } else if (actionkit::Grounded(w)) {
            Clear(w, kRollBits);
            TorvoLand(w, m, p, 2);
        }
        return;
    }
    // A hit or the frame limit leads to the jump mode with the roll bits still set, unlike the
    // fall and landing exits above.
    s.actionTimer = -1;
    w->mode = kTorvoActJump;
}

// The nearest target of the near-target list that lies within the homing cone ahead of the player.
TaskWork* FindAttackTarget(TaskWork* work, PlayerWork*) {
    if (work == nullptr) return nullptr;
    int32_t count = 0;
    const NearTarget* list = HomingList(work, &count);
    TaskWork* best = nullptr;
    float bestDist = 0.0f;
    for (int32_t i = 0; list != nullptr && i < count && list[i].partner != nullptr; ++i) {
        const VECTOR d = Sub(list[i].partner->position, work->position);
        if (DiffAngleAbs(HeadingTo(d), work->angle.y) > kHomingCone) continue;
        if (best == nullptr || list[i].distSq < bestDist) {
            best = list[i].partner;
            bestDist = list[i].distSq;
        }
    }
    return best;
}
