// Torvo's alternate form: entering it on request, the run animation choice and the transitions of its
// eight actions (75 to 82).
#include "characters/torvo.h"

#include "bosses/altformeffects.h"
#include "characters/actionkit.h"
#include "collision/collision.h"
#include "player/player.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "player/torvosupport.h"
#include "soundqueue.h"
#include "task.h"

namespace {

enum : uint8_t {
    kAltStand = 75,
    kAltRun = 76,
    kAltPathRun = 77,
    kAltFall = 78,
    kAltBoost = 79,
    kAltSpring = 80,
    kAltHoming = 81,
    kAltJump = 82,
};

constexpr int32_t kCompanionLevel = 2;
constexpr uint16_t kRollBits = kTaskWorkRolled | kTorvoFlagAttacking;
constexpr int16_t kHomingFrames = 360;
constexpr int16_t kHomingGiveUpState = 6;
constexpr float kJumpHoldShare = 0.8f;
constexpr float kJumpChargeSpeed = 5.0f;
constexpr float kRunAnimExcess = 5.0f;
constexpr float kRunPaceExcess = 20.0f;

using actionkit::Clear;
using actionkit::Grounded;

using actionkit::Act;

using actionkit::RestoreAngles;

bool A(TaskWork* w, MotionWork* m, PlayerWork* p) {
    return TorvoCheckAltRequest(w, m, p) != 0;
}

// F: the fall into action 78.
bool Fall(TaskWork* w, PlayerWork* p) {
    if (Grounded(w)) return false;
    Act(w, p, kAltFall, 141);
    return true;
}

// J: the jump into action 82.
bool Jump(TaskWork* w, PlayerWork* p) {
    if (CheckPlayerJumpInput(w) == 0) return false;
    Act(w, p, kAltJump, 145);
    p->localSpeed.y = p->params.jumpSpeed;
    p->chargeSpeed = kJumpChargeSpeed;
    p->jumpHoldCount = 0;
    Clear(w, kTaskWorkOnObject);
    w->flags |= kRollBits;
    // A jump from a moving platform takes its motion along.
    const Task* ground = p->groundEntry;
    if (ground != nullptr && ground->motionWork != nullptr) {
        const VECTOR& v = ground->motionWork->speed;
        SetPlayerPush(PlayerNumberOf(w), v.x, v.y, v.z);
    }
    PlaySE(TorvoAltStage() ? 775 : 17, w, 1, 0);
    return true;
}

// S: standing still stops into action 75.
bool Stop(TaskWork* w, PlayerWork* p) {
    if (GetPlayerAnalog(w, nullptr, nullptr) != 0 || p->localSpeed.x != 0.0f) return false;
    Act(w, p, kAltStand, 134);
    return true;
}

// The landing of the alternate actions.
void Land(TaskWork* w, MotionWork* m, PlayerWork* p) {
    RestoreAngles(w, m);
    if (Stop(w, p)) return;
    w->mode = kAltRun;
    TorvoAltRunAnim(w, m, p);
}

// The partner touched in the last pass is of collision kind 0, 2 or 3.
bool TouchesPlayerOrEnemy(const TaskWork* w) {
    const CollisionInfo* info = w->collision;
    if (info == nullptr || info->lastPartner == nullptr) return false;
    const uint16_t kind = info->lastPartner->kind;
    return kind == 0 || kind == 2 || kind == 3;
}

void HomingActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (A(w, m, p)) return;
    TorvoScratch& s = TorvoScratchOf(p);
    const int16_t count = s.actionCounter++;
    if (count < kHomingFrames && !TouchesPlayerOrEnemy(w)) {
        if (s.actionTimer >= kHomingGiveUpState) {
            s.actionTimer = 0;
            Act(w, p, kAltFall, 141);
            Clear(w, kRollBits);
        } else if (Grounded(w)) {
            Clear(w, kRollBits);
            Land(w, m, p);
        }
        return;
    }
    s.actionTimer = -1;
    w->mode = kAltJump;
}

void JumpActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (A(w, m, p)) return;
    if (Grounded(w)) {
        Land(w, m, p);
        Clear(w, kRollBits);
        return;
    }
    if (TorvoCheckAirCancel(w, m, p)) {
        Act(w, p, kAltFall, 141);
        return;
    }
    if (CheckPlayerJumpInput(w) != 0) {
        w->mode = kAltHoming;
        TorvoHomingStart(w, m, p);
        return;
    }
    if (CheckPlayerJumpHold(w, p)) p->localSpeed.y += p->params.jumpHoldAccel * kJumpHoldShare;
}

} // namespace

void TorvoEnterAltForm(TaskWork* work, MotionWork*, PlayerWork* player) {
    const uint32_t n = static_cast<uint32_t>(PlayerNumberOf(work) & 7);
    player->upgrades |= kUpgradeAlternateForm;
    if (Task* companion = CreateTask(kTaskFlagTaskWork, kCompanionLevel, Nyru7WakeInit))
        companion->work->value = n;
    if (Task* form = CreateTask(kTaskFlagWork4, kCompanionLevel, TorvoAltFormInit))
        form->work4->words[0].u = n;
    Act(work, player, kAltStand, 134);
    Clear(work, kRollBits | kTaskWorkAttached);
}

void TorvoAltRunAnim(TaskWork*, MotionWork* motion, PlayerWork* player) {
    const PhysicsParams& p = player->params;
    const float s = player->localSpeed.x;
    const float e = motion->words[kMotionWordExcess].f;
    const float b = s + kRunAnimExcess * e;
    uint16_t anim = 135;
    if (p.runSpeed < b)
        anim = 138;
    else if (b > p.jogSpeed)
        anim = 137;
    else if (b > p.walkSpeed)
        anim = 136;
    player->anim.reqAnim = anim;
    player->chargeSpeed = s + kRunPaceExcess * e;
}

void TorvoAltActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    switch (w->mode) {
    case kAltStand:
        if (A(w, m, p) || Fall(w, p) || Jump(w, p)) return;
        if (GetPlayerAnalog(w, nullptr, nullptr) != 0) {
            w->mode = kAltRun;
            TorvoAltRunAnim(w, m, p);
        }
        break;
    case kAltRun:
        if (A(w, m, p)) return;
        if (Fall(w, p)) {
            Clear(w, kTaskWorkAttached);
        } else if (!Jump(w, p) && Stop(w, p)) {
            Clear(w, kTaskWorkAttached);
        }
        break;
    case kAltPathRun:
        Clear(w, kRollBits);
        if (A(w, m, p)) return;
        if (Fall(w, p)) {
            Clear(w, kTaskWorkAttached);
        } else if (p->localSpeed.x < p->params.walkSpeed) {
            Act(w, p, kAltRun, 135);
            Clear(w, kTaskWorkAttached);
        } else if (Stop(w, p)) {
            Clear(w, kTaskWorkAttached);
        }
        break;
    case kAltFall:
        if (A(w, m, p)) return;
        if (Grounded(w)) Land(w, m, p);
        break;
    case kAltBoost:
    case kAltSpring:
        if (A(w, m, p)) return;
        if (m->speed.y <= 0.0f) Act(w, p, kAltFall, 140);
        break;
    case kAltHoming:
        HomingActions(w, m, p);
        break;
    case kAltJump:
        JumpActions(w, m, p);
        break;
    default:
        break;
    }
}
