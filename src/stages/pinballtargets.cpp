/*
 * Runs a bank of three drop targets as one parent task with a child per target. A child that is
 * hit raises its request bit in the bank's flags; the bank lowers requested targets and turns the
 * request into a down bit. With all three down, Complete either pays and starts the blink or, in
 * the double mode, sets up a replay of the last shot. The bank's flags are the only channel from
 * hit to drop, so the children run before the bank reads them.
 */
#include "stages/pinballtargets.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/pinball.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stages/lumbrio.h"
#include "stages/lumbrioshared.h"
#include "stages/pinballcontact.h"
#include "stages/pinballflippers.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr uint16_t kCollisionKind = 4;
constexpr int32_t kTargets = 3;
constexpr uint16_t kWide = 0x1; // bank work: "Dtarget2"
constexpr float kKickShare = 0.5f;
constexpr int32_t kHitSound = 242;
constexpr float kDropStep = 1.0f;
constexpr uint8_t kBlinkBit = 0x8;
constexpr uint32_t kSymbol4 = 0x1000000u, kHand8 = 0x40000u;
constexpr uint32_t kReplay = 0x8000000u;
constexpr uint32_t kFountains = 0x1800u;
constexpr uint32_t kAllStand = 0x38u;
constexpr uint32_t kLeftStopper = 0x2u;
constexpr uint8_t kLastCycle = 3;
constexpr int32_t kPlainRings = 15, kBonusRingsPerLevel = 30;
constexpr int32_t kSecondTableAct = 3;
// Indexed by the cycle just begun, 1 to 3. The low seven bits pick the preset for CutTo, and the
// whole value goes to the table's camera setting.
constexpr uint8_t kReplayViews[4] = {0, 0x84, 0x85, 0x86};
constexpr float kWideScale = 2.0f;
constexpr int32_t kSortedFlags = 4;
// Wide spacing is exactly double, matching kWideScale and the doubled box width.
constexpr float kNarrowX[kTargets] = {-12.0f, 0.0f, 12.0f}, kWideX[kTargets] = {-24.0f, 0.0f, 24.0f};
// The down bits of targets 0, 1 and 2 as TargetDownBit gives them.
constexpr uint16_t kDownBits = 0x200 | 0x800 | 0x2000;
constexpr uint16_t kBankBits = 0x3F00 | TargetBankBlink;

// Target work: index in mode, the drop offset in user1. Bank work: the dropped-this-frame mask in
// userByte, the completion timer in subMode, the cycle count in userWord.
const CollisionShape kNarrowBox{0,    ShapeBox, 0x70, 0,    0,        {0.0f, 0.0f, 0.0f},
                                5.0f, 13.0f,    0.5f, 0.0f, {0, 0, 0}};
const CollisionShape kWideBox{0,     ShapeBox, 0x70, 0,    0,        {0.0f, 0.0f, 0.0f},
                              10.0f, 13.0f,    0.5f, 0.0f, {0, 0, 0}};

bool IsWide(const TaskWork* bank) {
    return (bank->flags & kWide) != 0;
}

void ForEachTarget(Task* bank, void (*f)(Task* target, Task* bank)) {
    // The walk reads c->next after the callback, so a callback must not destroy its target.
    for (Task* c = bank->child; c != nullptr; c = c->next)
        if (c->work != nullptr) f(c, bank);
}

void TargetExec(Task* task) {
    TaskWork* w = task->work;
    TaskWork* bank = task->parent->work;
    const int32_t n = w->mode;
    const uint16_t request = TargetRequestBit(n), down = TargetDownBit(n);
    // Collision follows the down bit every frame, so standing a target up needs only its bit
    // cleared. A target that is still falling remains solid.
    if ((bank->flags & down) != 0)
        DisableCollisionShape(w, 0);
    else
        EnableCollisionShape(w, 0);
    // The contact test comes first so that it also runs for a target already falling or down; the
    // bits then stop a second request.
    if (PinballNewContact(w) && (bank->flags & (request | down)) == 0) {
        bank->flags |= request;
        const TaskWork* ball = PlayerTaskWorks[0];
        PinballKick(GetBallForwardSpeed() * kKickShare, ball != nullptr ? -ball->angle.y : 0);
        PlaySE(kHitSound, task, 0, 0);
        // userWord is the replay cycle, so hits pay their single ring only outside a replay.
        if (bank->userWord == 0) StartRingPayout(1);
    }
    if (w->collision != nullptr) RegisterCollision(w);
}

void Drop(Task* target, Task* bankTask) {
    TaskWork* bank = bankTask->work;
    TaskWork* w = target->work;
    const int32_t n = w->mode;
    if ((bank->flags & TargetRequestBit(n)) == 0) return;
    w->user1.f -= kDropStep;
    // The test lets -8 itself pass, so a fall takes nine frames: eight steps reach -8, and the
    // ninth goes to -9, is pulled back to -8 and marks the target down.
    if (w->user1.f >= kTargetDropDepth) return;
    w->user1.f = kTargetDropDepth;
    bank->flags = static_cast<uint16_t>((bank->flags & ~TargetRequestBit(n)) | TargetDownBit(n));
    PinballState.flags &= ~TargetStandBit(n);
    // Remembers who fell this frame, since a replay stands up those targets and no others.
    bank->userByte = static_cast<uint8_t>(bank->userByte | (1u << n));
}

void StandUp(Task* target, Task* bankTask) {
    bankTask->work->flags &= static_cast<uint16_t>(~TargetDownBit(target->work->mode));
    target->work->user1.f = 0.0f;
}

// Only the targets that fell this frame (a replay).
void StandUpDropped(Task* target, Task* bankTask) {
    // The other targets stay down, so hitting the replayed one again fills the bank and brings the
    // next cycle.
    if ((bankTask->work->userByte & (1u << target->work->mode)) != 0) StandUp(target, bankTask);
}

void CutTo(int32_t preset) {
    const float* p = PinballCameraPresets[preset];
    SetPinballCameraPose({p[0], p[1], p[2]}, {p[3], p[4], p[5]});
}

void Complete(Task* task) {
    TaskWork* w = task->work;
    // Read once before any change, so the choice of replay and the choice of reward see the same
    // modes.
    const uint32_t flags = PinballState.flags;
    const auto cycles = static_cast<uint8_t>(w->userWord);
    // Both modes must run. The first three full banks give cycles 1, 2 and 3 and return without
    // blinking or paying; the fourth finds cycle 3 and falls through to the reward.
    if ((flags & kSymbol4) != 0 && (flags & kHand8) != 0 && cycles != kLastCycle) {
        const auto cycle = static_cast<uint8_t>(cycles + 1);
        w->userWord = cycle;
        ForEachTarget(task, StandUpDropped);
        if (cycle == 1) PinballState.flags |= kReplay;
        CutTo(kReplayViews[cycle] & 0x7F);
        PinballState.cameraPreset = kReplayViews[cycle];
        RestorePlayerFromHistory();
        return;
    }
    CutTo(0);
    PinballState.cameraPreset = kPinballTableView;
    // A nonzero timer also keeps BankExec from calling Complete again while the three down bits
    // are still set.
    w->subMode = kTargetBankBlinkFrames;
    w->userWord = 0;
    // The plain reward needs both modes off; either one alone is enough for the bonus reward,
    // though not for a replay.
    if ((flags & (kSymbol4 | kHand8)) == 0) {
        StartRingPayout(kPlainRings);
    } else {
        PinballState.flags |= kFountains;
        // Each full bank is worth 30 more than the last: the slot zeroes the level when it starts
        // symbol 4, so the first then pays 30 and the second 60.
        ++PinballState.targetBonus;
        StartRingPayout(static_cast<uint8_t>(PinballState.targetBonus * kBonusRingsPerLevel));
    }
    PinballState.flags = (PinballState.flags & ~kReplay) | PinballTargetDone;
    if (GetGameState().act == kSecondTableAct) PinballState.flags |= kLeftStopper;
}

void BankDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const PinballArt& art = GetPinballArt();
    const int32_t wide = IsWide(w) ? 1 : 0;
    PushLumbrioTableMatrix(w);
    hxPushCurrentMatrix();
    if (wide != 0) hxScale(nullptr, kWideScale, 1.0f, 1.0f);
    DrawModelSortedClip(art.banks[wide][(w->flags & TargetBankBlink) != 0 ? 1 : 0], kSortedFlags, 1.0f);
    // Drops the wide scale before the targets are placed, because kWideX already holds the doubled
    // offsets.
    hxPopMatrix1();
    for (const Task* c = task->child; c != nullptr; c = c->next) {
        const TaskWork* t = c->work;
        const int32_t n = t->mode < kTargets ? t->mode : kTargets - 1;
        const float x = wide != 0 ? kWideX[n] : kNarrowX[n];
        hxPushCurrentMatrix();
        // Moving before scaling keeps x and the drop depth in unscaled units.
        hxTranslate(nullptr, x, t->user1.f, 0.0f);
        if (wide != 0) hxScale(nullptr, kWideScale, 1.0f, 1.0f);
        DrawModelSortedClip(art.targets[wide], kSortedFlags, 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void BankExec(Task* task) {
    TaskWork* w = task->work;
    RunChildTasks(task);
    // Cleared each frame before Drop, so the mask can hold only falls from this frame by the time
    // Complete reads it.
    w->userByte = 0;
    ForEachTarget(task, Drop);
    if (w->subMode == 0) {
        if ((w->flags & kDownBits) == kDownBits) Complete(task);
    } else {
        w->subMode = static_cast<uint8_t>(w->subMode - 1);
        // Counting 79 down to 72 has bit 3 set and shows the lit model, 71 to 64 the plain one,
        // and so on in runs of 8.
        if ((w->subMode & kBlinkBit) != 0)
            w->flags |= TargetBankBlink;
        else
            w->flags &= static_cast<uint16_t>(~TargetBankBlink);
        if (w->subMode == 0) {
            ForEachTarget(task, StandUp);
            w->flags &= static_cast<uint16_t>(~(kDownBits | TargetBankBlink));
            // The table's stand bits come back only here, after the blink, and not when a replay
            // stands a target up.
            PinballState.flags |= kAllStand;
        }
    }
    BankDisplay(task);
}

void LoadBank(Task* task, bool wide) {
    TaskWork* w = task->work;
    w->flags &= static_cast<uint16_t>(~(kBankBits | kWide));
    if (wide) w->flags |= kWide;
    const ANGLE3 turn = w->angle;
    for (int32_t n = 0; n < kTargets; ++n) {
        Task* t = CreateChildTask(kTaskFlagTaskWork, TargetExec, task);
        if (t == nullptr) continue;
        t->work->mode = static_cast<uint8_t>(n);
        t->work->user1.f = 0.0f;
        // Each child takes the bank's angle, so its box, shifted along x, lines up with the turned
        // bank.
        t->work->angle = turn;
        CollisionShape box = wide ? kWideBox : kNarrowBox;
        box.offset.x = (wide ? kWideX : kNarrowX)[n];
        CreateCollision(t, &box, 1, kCollisionKind);
    }
    PinballState.flags = (PinballState.flags & ~kReplay) | PinballTargetDone | kAllStand;
    w->userByte = 0;
    w->subMode = 0;
    w->userWord = 0;
    task->exec = BankExec;
    task->display = BankDisplay;
}

} // namespace

void LoadTargetBank(Task* task) {
    LoadBank(task, false);
}
void LoadWideTargetBank(Task* task) {
    LoadBank(task, true);
}

Task* TargetBankTarget(Task* bank, int32_t target) {
    for (Task* c = bank->child; c != nullptr; c = c->next)
        if (c->work != nullptr && c->work->mode == target) return c;
    // Null when the bank has no child with that number.
    return nullptr;
}
float TargetDropOffset(const Task* target) {
    return target->work->user1.f;
}
// Zero means the bank is not blinking, during play as well as during replay cycles.
uint8_t TargetBankTimer(const Task* bank) {
    return bank->work->subMode;
}
uint8_t TargetBankCycles(const Task* bank) {
    return static_cast<uint8_t>(bank->work->userWord);
}
