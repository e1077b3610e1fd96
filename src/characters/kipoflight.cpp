// Kipo's flight (start, lift, descent, ground cushion, flight camera and landing) and the tail attack
// (start, the held chain of spins, the rise into flight and the trails of the tail tips).
#include "characters/actionkit.h"
#include "characters/kipostate.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/shadow.h"
#include "data/chartables.h"
#include "gamestate.h"
#include "lib3d/matrix.h"
#include "lib3d/motionmatrix.h"
#include "objects/gameshared.h"
#include "objects/gameutil.h"
#include "orv/DataModule.h"
#include "pad.h"
#include "player/playeraccel.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <cmath>
#include <cstring>

// Height of the last ground seen by the stick branch of KipoTailAttackChain, which measures the
// rise into flight against it. One value serves all players.
float tailAttackGroundHeight = 0.0f;

namespace {

constexpr int kActionMask = 0;
constexpr int kJumpMask = 1;
constexpr float kLiftFrames = 120.0f;
constexpr float kLiftStep = 1.0f / kLiftFrames;
constexpr float kLiftTopSpeed = 0.9f;
constexpr float kLiftPush = 0.1f;
constexpr float kLiftCeiling = 1.0f;
constexpr float kSinkBrake = 0.02f;
constexpr float kSinkLimit = -2.65f;
constexpr float kDescendPush = 0.1f;
constexpr float kGlideSink = -2.0f;
constexpr float kGlideBrake = 0.1f;
constexpr float kCushionFast = -3.0f;
constexpr float kCushionSlow = -0.3f;
constexpr float kCushionFar = 50.0f;
constexpr float kCushionNear = 25.0f;
constexpr float kCushionShare = 0.25f;
constexpr float kSlowTailShare = 0.4f;
constexpr float kFastLook = 2.0f;
constexpr float kSlowLook = 1.5f;
constexpr float kRiseHeight = 100.0f;
constexpr float kLandSpinBlend = 0.8f;
constexpr int32_t kFlightSound = 1243;
constexpr int32_t kDropSound = 1476;
constexpr int32_t kLandSound = 33;
constexpr int32_t kSpinSound = 773;
constexpr int32_t kFlightCameraAdjust = 20;
constexpr int32_t kFlightCameraKind = 2;
constexpr int16_t kNoCameraLevel = 9;
constexpr int32_t kTailPhaseEnd = 64;
constexpr int32_t kTrailLevel = 6;
constexpr int32_t kTipNodeA = 66;
constexpr int32_t kTipNodeB = 62;
constexpr float kTrailGlowRaise = 0.5f;
constexpr VECTOR kTipPoint = {7.0f, 0.0f, 1.0f};

// The tail-attack animations and their spins.
constexpr uint16_t kFirstSpin = 43;
constexpr uint16_t kLastSpin = 53;
constexpr uint16_t kSpinA = 44;
constexpr uint16_t kSpinB = 45;
constexpr uint16_t kSectorSpin = 46;
constexpr float kChainWindow = 10.0f;

// The tail rotor joints.
constexpr int32_t kObjRotorA = 16;
constexpr int32_t kObjRotorB = 17;

OBJECT* Obj(int32_t n) {
    auto** table = static_cast<OBJECT**>(BoundTables.KIPO_OBJECTS);
    return table != nullptr ? table[n] : nullptr;
}

using actionkit::Act;
using actionkit::Grounded;
using actionkit::Pad;
using actionkit::RestoreAngles;
bool Held(const TaskWork* work, int mask) {
    return (Pad(work).held & PadButtonMasks[mask]) != 0;
}

void ClearFlying(TaskWork* work) {
    KipoStateOf(work).state &= static_cast<uint8_t>(~kKipoStateFlying);
}

// What every flight start shares: action, animation, timer and state bits.
void BeginFlight(TaskWork* work, PlayerWork* player, uint8_t action, uint16_t anim) {
    work->flags &= static_cast<uint16_t>(~kTaskWorkRolled);
    work->flags |= kKipoFlagAttacking;
    Act(work, player, action, anim);
    KipoScratchOf(player).flightTimer = 0.0f;
    KipoTaskState& s = KipoStateOf(work);
    s.state |= kKipoStateFlying;
    s.state2 &= static_cast<uint8_t>(~kKipoState2FlightCancelled);
}

// The ground cushion: a fast fall slows down near the ground.
void Cushion(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    ANGLE3 slope{};
    const VECTOR& p = work->position;
    const float ground = GetGroundHeight(p.x, p.y, p.z, &slope);
    if (ground == kNoGround) return;
    const float d = p.y - ground;
    const float up = player->localSpeed.y;
    // Both bands push back a quarter of the excess speed. Falling at 5 from 30 above the ground
    // gives (5 - 3) * 0.25 = 0.5 upward; closer than 25 the limit is 0.3. At or below ground
    // height nothing is added.
    if (up < kCushionFast && d >= kCushionNear && d < kCushionFar)
        motion->push.y += (kCushionFast - up) * kCushionShare;
    else if (up < kCushionSlow && d > 0.0f && d < kCushionNear)
        motion->push.y += (kCushionSlow - up) * kCushionShare;
}

void StepTailPhase(TaskWork* work, const PlayerWork* player) {
    KipoTaskState& s = KipoStateOf(work);
    const int32_t k = KipoScratchOf(const_cast<PlayerWork*>(player)).flightTimer < kSlowTailShare ? 8 : 4;
    // The input shifts the pace by half: with k = 8, climbing advances 12, gliding 8 and
    // descending 4, and from a timer of 0.4 on these halve. At 64 the phase restarts at 0 without
    // carrying the remainder.
    int32_t phase = s.tailPhase + k + (k * s.flightInput) / 2;
    if (phase >= kTailPhaseEnd) phase = 0;
    s.tailPhase = static_cast<uint8_t>(phase);
}

// The flying look: 37 turns to 40 while fast up or down, and back below 1.5.
void FlyingLook(const MotionWork* motion, PlayerWork* player) {
    // The gap between the two thresholds keeps a speed hovering near 2 from switching the
    // animation at every step.
    const float v = std::fabs(motion->speed.y);
    if (player->anim.reqAnim == 37 && v > kFastLook)
        player->anim.reqAnim = 40;
    else if (player->anim.reqAnim == 40 && v < kSlowLook)
        player->anim.reqAnim = 37;
}

// Zero stands for not yet set. KipoCheckTailAttack zeroes both tips, so the first pass of an
// attack stores positions and draws no trail from the origin.
bool TipsSet(const KipoScratch& s) {
    return s.tailTipA.x != 0.0f && s.tailTipA.y != 0.0f && s.tailTipA.z != 0.0f && s.tailTipB.x != 0.0f &&
           s.tailTipB.y != 0.0f && s.tailTipB.z != 0.0f;
}

void Segment(TaskFunc exec, const VECTOR& from, const VECTOR& to, const VECTOR& offset,
             const VECTOR& centre) {
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, kTrailLevel, exec);
    if (t == nullptr || t->work == nullptr || t->work4 == nullptr) return;
    TaskWork* w = t->work;
    // The task's fields serve as plain storage: position and scale hold the two ends, value, user0
    // and user1 the offset, and the fourth work the centre. The memcpy puts the float's bits into
    // value unconverted, so a trail function must read the same layout.
    w->position = from;
    w->scale = to;
    std::memcpy(&w->value, &offset.x, sizeof(float));
    w->user0.f = offset.y;
    w->user1.f = offset.z;
    t->work4->words[0].f = centre.x;
    t->work4->words[1].f = centre.y;
    t->work4->words[2].f = centre.z;
}

void Trails(const VECTOR& from, const VECTOR& to, const VECTOR& offset, const VECTOR& centre) {
    Segment(AttackTrailExec, from, to, offset, centre);
    const VECTOR up = {0.0f, kTrailGlowRaise, 0.0f};
    const VECTOR from2 = {from.x + up.x, from.y + up.y, from.z + up.z};
    const VECTOR to2 = {to.x + up.x, to.y + up.y, to.z + up.z};
    const VECTOR offset2 = {offset.x, offset.y + kTrailGlowRaise, offset.z};
    const VECTOR centre2 = {centre.x, centre.y + kTrailGlowRaise, centre.z};
    Segment(GlowTrailExec, from2, to2, offset2, centre2);
}

} // namespace

void KipoEndFlightCamera(TaskWork* work) {
    KipoTaskState& s = KipoStateOf(work);
    if (!(s.state2 & kKipoState2FlightCamera)) return;
    CameraRestore();
    // Once restored the saved camera is gone: a later landing must not restore it again.
    s.state2 &= static_cast<uint8_t>(~kKipoState2FlightCamera);
}

void KipoStartFlight(TaskWork* work, PlayerWork* player) {
    BeginFlight(work, player, kKipoActFly, 37);
    // The follow camera is for player 0, in action stages other than level 9. The bit records that
    // it was set, so KipoEndFlightCamera knows there is something to restore.
    if (PlayerNumberOf(work) == 0 && IsActionStage() && GetGameState().level != kNoCameraLevel) {
        KipoStateOf(work).state2 |= kKipoState2FlightCamera;
        CameraSetFunc(CameraFlightFollow, kFlightCameraAdjust, kFlightCameraKind);
    }
    PlayPlayerSE(work, kFlightSound, 1);
}

void KipoStartFlightNoCamera(TaskWork* work, PlayerWork* player, uint16_t anim, uint8_t action) {
    BeginFlight(work, player, action, anim);
    if (action == kKipoActFly) PlayPlayerSE(work, kFlightSound, 1);
}

void KipoFlightStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    Cushion(work, motion, player);
    KipoTaskState& s = KipoStateOf(work);
    KipoScratch& k = KipoScratchOf(player);
    // Cleared at every step because the tail pace and the rotor's shape read it; it stays 0 while
    // gliding or once the lift is spent.
    s.flightInput = 0;
    const float up = player->localSpeed.y;
    if (Held(work, kJumpMask)) {
        // 120 steps of 1/120 sum to just below 1 in floats: the last step spends the rest.
        k.flightTimer += kLiftStep;
        if (k.flightTimer > 1.0f - kLiftStep * 0.5f) k.flightTimer = 1.0f;
        if (k.flightTimer < 1.0f) {
            s.flightInput = 1;
            // Below 0.9 each step pushes 0.1. From there the push is the exact difference to 1.0,
            // so a speed of 0.95 gets 0.05 and 1.2 gets -0.2.
            motion->push.y += up < kLiftTopSpeed ? kLiftPush : kLiftCeiling - up;
        } else if (up < 0.0f && up > kSinkLimit) {
            // With the lift spent, holding jump merely brakes: 2% of the fall speed is given back,
            // 0.04 at a fall of 2.
            motion->push.y -= up * kSinkBrake;
        } else if (up <= kSinkLimit) {
            // At a fall of 2.65 or more the flight becomes a drop. The flight camera stays on
            // here; KipoFlightDropActions restores it on landing.
            Act(work, player, kKipoActFlightDrop, 42);
            work->flags &= static_cast<uint16_t>(~kKipoFlagAttacking);
            ClearFlying(work);
            PlayPlayerSE(work, kDropSound, 1);
        }
    } else if (Held(work, kActionMask)) {
        s.flightInput = -1;
        const float limit = player->params.maxSpeedY;
        // The descent settles just past the limit: with a limit of 2 and a speed of -3 the push is
        // (-2 - 0.1) + 3 = 0.9, which leads to -2.1.
        if (up > -limit)
            motion->push.y -= kDescendPush;
        else
            motion->push.y += (-limit - kDescendPush) - up;
    } else if (up < kGlideSink) {
        // With neither button held the fall is eased, not capped: a fall of 4 gets (4 - 2) * 0.1 =
        // 0.2 back per step.
        motion->push.y += (kGlideSink - up) * kGlideBrake;
    }
    PlayerAccelAirSlow(work, motion, player);
    StepTailPhase(work, player);
}

void KipoFlyActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // A request comes first: once it is taken, the cancel and landing checks are left out, so they
    // cannot replace its action.
    if (KipoCheckRequest(work, motion, player)) {
        KipoEndFlightCamera(work);
        ClearFlying(work);
    } else if (KipoStateOf(work).state2 & kKipoState2FlightCancelled) {
        Act(work, player, kKipoActFall, 19);
        player->localSpeed = {0.0f, 0.0f, 0.0f};
        work->flags &= static_cast<uint16_t>(~kKipoFlagAttacking);
        ClearFlying(work);
    } else if (Grounded(work)) {
        KipoEndFlightCamera(work);
        ClearFlying(work);
        PlayPlayerSE(work, kLandSound, 1);
        // A skid needs speed left to brake and keeps the current angles. The other landing
        // restores them before choosing between stopping and running.
        if (CheckPlayerReverseInput(work) && player->localSpeed.x > 0.0f) {
            Act(work, player, kKipoActSkid, 21);
        } else {
            RestoreAngles(work, motion);
            if (KipoCheckStop(work, motion, player))
                player->anim.reqAnim = 1;
            else
                KipoToRun(work, motion, player);
        }
        // Landing leaves the tail at 0.8 of its spread, which KipoTailPair winds down over about
        // 80 calls instead of snapping it shut.
        KipoScratchOf(player).spinBlend = kLandSpinBlend;
        work->flags &= static_cast<uint16_t>(~kKipoFlagAttacking);
    }
    FlyingLook(motion, player);
}

void KipoFlightDropActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (KipoCheckRequest(work, motion, player)) return;
    if (!Grounded(work)) return;
    KipoEndFlightCamera(work);
    ClearFlying(work);
    KipoLand(work, motion, player, 1);
}

int32_t KipoCheckTailAttack(TaskWork* work, MotionWork*, PlayerWork* player) {
    // Starting takes a fresh press, while KipoTailAttackChain goes by the held button. An attached
    // player cannot start the attack.
    if (!(Pad(work).pressed & PadButtonMasks[kActionMask]) || (work->flags & kTaskWorkAttached)) return 0;
    Act(work, player, kKipoActTailAttack, kFirstSpin);
    KipoStateOf(work).state |= kKipoStateTailAttack;
    KipoScratch& s = KipoScratchOf(player);
    s.tailTipA = {0.0f, 0.0f, 0.0f};
    s.tailTipB = {0.0f, 0.0f, 0.0f};
    for (int32_t n : {kObjRotorA, kObjRotorB})
        if (OBJECT* o = Obj(n)) o->ang.x = 0;
    PlayPlayerSE(work, kSpinSound, 1);
    return 1;
}

void KipoTailAttackActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    KipoTaskState& s = KipoStateOf(work);
    if (KipoCheckRequest(work, motion, player)) {
        s.state &= static_cast<uint8_t>(~kKipoStateTailAttack);
        return;
    }
    // The chain writes 0 as the follow-up by default, so animation 0 here means the attack has run
    // out.
    if (player->anim.reqAnim == 0) {
        Act(work, player, kKipoActStand, 0);
        s.state &= static_cast<uint8_t>(~kKipoStateTailAttack);
        return;
    }
    KipoTailAttackChain(work, player);
    KipoTailTipTrails(work, motion, player);
}

void KipoTailAttackChain(TaskWork* work, PlayerWork* player) {
    const uint16_t a = player->anim.reqAnim;
    if (a < kFirstSpin || a > kLastSpin) return;
    CharAnimEntry& e = KipoAnimTable[a];
    const MOTION* motion = e.action != nullptr ? e.action->motion : nullptr;
    const float n = motion != nullptr ? static_cast<float>(motion->frameCount) : 0.0f;
    const float frame = player->anim.frame;
    // In a 30-frame spin the choice opens after frame 20. Until then next is reset to 0, which
    // wipes a follow-up left in the table by an earlier spin.
    if (frame <= n - kChainWindow) {
        e.next = 0;
        return;
    }
    // Letting go later in the window keeps a follow-up already written, because this returns
    // without touching next.
    if (!Held(work, kActionMask) || !(player->upgrades & kKipoUpgradeTail)) return;
    const uint16_t alternate = static_cast<uint16_t>(kSpinA + (static_cast<int32_t>(frame) & 1));
    if (GetPlayerAnalog(work, nullptr, nullptr)) {
        const PadRecord& pad = Pad(work);
        const double radians =
            std::atan2(static_cast<double>(pad.stickY) * 256.0, static_cast<double>(pad.stickX) * 256.0);
        const int32_t angle = static_cast<int32_t>(radians * 65536.0 / 6.283184);
        // Adding 0x1000 shifts by half a sector, so each of the eight is centred on its direction,
        // and the mask folds negative values. A stick along +X gives sector 0, animation 46; along
        // -Y the angle is -16384, which shifts to -2 and folds to 6, animation 52.
        const int32_t sector = ((angle + 0x1000) >> 13) & 7;
        const uint16_t c = static_cast<uint16_t>(kSectorSpin + sector);
        // A sector spin does not follow itself: holding the same direction goes through 44 or 45
        // first, without the sound.
        if (c == a) {
            e.next = alternate;
        } else {
            e.next = c;
            PlayPlayerSE(work, kSpinSound, 1);
        }
        // Flight needs more than 100 units above the remembered ground. On the ground only that
        // height is refreshed, ready for the next rise.
        if (!Grounded(work) && work->position.y > tailAttackGroundHeight + kRiseHeight) {
            KipoStartFlightNoCamera(work, player, 37, kKipoActFly);
        }
        if (Grounded(work)) tailAttackGroundHeight = work->position.y;
        return;
    }
    // Without the stick 44 and 45 take turns with the sound, and other spins drop back to one of
    // them silently.
    if (a == kSpinA || a == kSpinB) {
        e.next = a == kSpinA ? kSpinB : kSpinA;
        PlayPlayerSE(work, kSpinSound, 1);
    } else {
        e.next = alternate;
    }
}

void KipoTailTipTrails(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const uint16_t a = player->anim.reqAnim;
    const CharAnimEntry* table = player->anim.table;
    if (table == nullptr || table[a].action == nullptr) return;
    const VECTOR centre = work->collision != nullptr ? work->collision->shapes[0].offset : work->position;
    // Rebuilds the placement KipoDisplay draws with, same centre and same rotation order, so the
    // tips sit on the visible tail.
    MATRIX body;
    hxUnitMatrix(&body);
    hxTranslateV(&body, &centre);
    hxRotateZ(&body, work->angle.z);
    hxRotateX(&body, work->angle.x);
    hxRotateY(&body, 0x8000 - work->angle.y);
    MATRIX nodeA;
    MATRIX nodeB;
    CalcMotionMatrices(&body, table[a].action, player->anim.frame, kTipNodeA, nullptr);
    if (GetMotionNodeMatrix(kTipNodeA, &nodeA) == 0 || GetMotionNodeMatrix(kTipNodeB, &nodeB) == 0) return;
    VECTOR tipA{};
    VECTOR tipB{};
    hxTransformPoint(&nodeA, &kTipPoint, &tipA);
    hxTransformPoint(&nodeB, &kTipPoint, &tipB);
    KipoScratch& s = KipoScratchOf(player);
    if (TipsSet(s)) {
        // Taking one step of speed off the centre estimates where it was when the old tips were
        // stored, so each end of the trail has a matching centre.
        const VECTOR offset = {centre.x - motion->speed.x, centre.y - motion->speed.y,
                               centre.z - motion->speed.z};
        Trails(s.tailTipA, tipA, offset, centre);
        Trails(s.tailTipB, tipB, offset, centre);
    }
    // Stored after the trails are made; the other way round each segment would have zero length.
    s.tailTipA = tipA;
    s.tailTipB = tipB;
}
