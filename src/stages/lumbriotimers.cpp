/*
 * Counts a bonus mode down by one frame per exec call and shows the seconds left on the table. The
 * exec installs the display for its symbol or hand, then checks the table, the replay flag and the
 * count in that order, and clears the mode's bits in PinballState when the table or the count ends
 * it. Slot and card timers share the counter and the plate drawing but differ in their places and
 * in what their end does. The creator must set a frame count of at least 1.
 */
#include "stages/lumbriotimers.h"

#include "collision/camera.h"
#include "content/lumbrio.h"
#include "content/pinball.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/rings.h"
#include "soundqueue.h"
#include "stages/lumbrio.h"
#include "stages/lumbrioshared.h"
#include "task.h"

#include <vector>

namespace {

constexpr int32_t kSlotAct = 2, kCardAct = 3;
constexpr int32_t kFirstHand = 6, kLastHand = 9, kSymbols = 6;
// Each mode has a bit of its own: hands 6-9 take 0x10000 to 0x80000, which together make
// kCardBits, and symbols 0-5 take 0x100000 to 0x2000000.
constexpr uint32_t kSlotBit = 0x100000u, kCardBit = 0x10000u;
constexpr uint32_t kCentreStopper = 0x1u;
constexpr uint32_t kCardBits = 0xF0000u;
constexpr uint32_t kLeftJackpot = 0x200u, kRightJackpot = 0x400u;
constexpr uint32_t kFountains = 0x800u | 0x1000u;
constexpr uint32_t kGateOpen = 0x4000u;
constexpr uint32_t kReplay = 0x8000000u;
constexpr uint8_t kDefaultPreset = 0x80;
constexpr int32_t kRingSymbol = 1, kRingPayout = 20;
constexpr int32_t kGateSound = 243;
constexpr float kPlateScale = 2.0f, kPlateClip = 2.0f;
constexpr float kDigitStep = 9.0f, kDigitLift = -0.1f;
constexpr int32_t kDigitFlags = 0x20;
constexpr int32_t kFramesPerSecond = 60, kFramesPerTen = 600;
// The ring symbol's rings stand this far above the felt's plane at their places.
constexpr float kRingHeight = 5.55f;
struct XZ {
    float x, z;
};
// The rings' places below are laid out in a frame of their own, wider and deeper than our table: an
// arc up the right side, round the top right corner and along the high end to the left. One scale and
// shift about the arc's top right corner (the frame's largest x and smallest z) carries them onto our
// felt, so that the row up the right side lies in the shooter lane, the turn clears the corner wall and
// the row along the high end follows the shot ball's run just below the top rail.
constexpr XZ kRingFrameCorner{102.29f, -163.6f};
constexpr XZ kRingTableCorner{85.5f, -35.0f};
constexpr XZ kRingScale{0.5f, 0.8f};
// The ring at (-41.27, -163.6) lands at x = 85.5 + 0.5 * -143.56 = 13.72, z = -35; the one at
// (102.29, -113.68) lands at about (85.5, 4.94).
constexpr XZ RingOnTable(const XZ& r) {
    return {kRingTableCorner.x + kRingScale.x * (r.x - kRingFrameCorner.x),
            kRingTableCorner.z + kRingScale.z * (r.z - kRingFrameCorner.z)};
}
constexpr XZ kRings[16] = {{95.5f, -59.41f},   {90.01f, -49.67f},  {71.23f, -146.54f},  {99.89f, -71.54f},
                           {101.33f, -85.67f}, {101.43f, -99.69f}, {102.29f, -113.68f}, {86.42f, -140.64f},
                           {53.35f, -152.36f}, {36.03f, -156.05f}, {14.09f, -162.95f},  {-4.88f, -162.63f},
                           {-22.6f, -162.97f}, {84.13f, -37.98f},  {101.54f, -131.7f},  {-41.27f, -163.6f}};
constexpr VECTOR kCardPlaces[4] = {{-650.5f, -225.0f, -15.0f},
                                   {-568.0f, -205.0f, -5.0f},
                                   {-605.5f, -215.0f, 8.5f},
                                   {-520.0f, -215.0f, -52.0f}};

bool OnAct(int32_t act) {
    const GameStateWords& gs = GetGameState();
    return gs.level == kLumbrioLevel && gs.act == act;
}

// userWord is written as a signed 16-bit value, so the cast brings back counts above 32767: 40000
// is held as -25536.
uint16_t FramesLeft(const Task* task) {
    return static_cast<uint16_t>(task->work->userWord);
}

// The places of a slot symbol's displays.
std::vector<VECTOR> SlotPlaces(int32_t symbol) {
    const uint32_t flags = PinballState.flags;
    switch (symbol) {
    // A side whose jackpot flag is set gets no plate; with both set the list is empty and nothing
    // is drawn.
    case 0: {
        std::vector<VECTOR> out;
        if ((flags & kLeftJackpot) == 0) out.push_back({-19.0f, 30.0f, -94.5f});
        if ((flags & kRightJackpot) == 0) out.push_back({60.0f, 30.0f, -52.0f});
        return out;
    }
    case 1:
        return {{92.0f, 30.0f, -54.0f}};
    case 2:
        switch (PinballState.laneStep) {
        case 0:
            return {{-1.0f, 30.0f, -103.0f}};
        case 1:
            return {{92.0f, 30.0f, -54.0f}};
        case 2:
            return {{44.0f, 30.0f, -68.0f}};
        default:
            return {{-94.0f, 30.0f, -136.0f}};
        }
    case 3:
        return {{-74.0f, 30.0f, -136.0f}, {8.0f, 30.0f, 163.0f}};
    case 4:
        return {{95.0f, 30.0f, -6.0f}};
    default:
        return {{27.0f, 30.0f, -103.0f}};
    }
}

// Works on the current matrix and leaves it changed, so the caller must push and pop around it.
void DrawBonusTimer(const Task* task) {
    const LumbrioArt& art = GetLumbrioArt();
    const int32_t left = FramesLeft(task);
    hxScale(nullptr, kPlateScale, kPlateScale, kPlateScale);
    if (CameraTaskWork != nullptr && CameraTaskWork->angle.y != 0)
        hxRotateY(nullptr, CameraTaskWork->angle.y);
    LateDrawModelClip(art.timerPlate, 1, kPlateClip);
    // The half turn about x reverses y and z, so the negative steps below move the digits towards
    // the plate's +y and +z. The second step adds to the first, putting the tens at x = -9 and the
    // units at 0, before the plate scale doubles them.
    hxRotateX(nullptr, 0x8000);
    hxTranslate(nullptr, -kDigitStep, -kDigitStep, kDigitLift);
    LateDrawSprite3D(art.timerDigits, BonusTimerTens(left), kDigitFlags, 0);
    hxTranslate(nullptr, kDigitStep, 0.0f, kDigitLift);
    LateDrawSprite3D(art.timerDigits, BonusTimerUnits(left), kDigitFlags, 0);
}

// The rings become children of the timer task, which is how the exec knows they exist. A ring that
// cannot be created is skipped.
void StartSymbolRings(Task* task) {
    for (const XZ& place : kRings)
        if (Task* ring = CreateChildTask(kTaskFlagTaskWork, ObjectRing, task)) {
            const XZ r = RingOnTable(place);
            ring->work->position = {r.x, PinballFeltHeight(r.z) + kRingHeight, r.z};
        }
    PinballState.flags |= kFountains;
    StartRingPayout(kRingPayout);
}

using Display = void (*)(Task*);
// A display takes only the task, so each member needs its own template instance, picked here by
// number.
constexpr Display kSlotDisplays[kSymbols] = {SlotBonusTimerDisplay<0>, SlotBonusTimerDisplay<1>,
                                             SlotBonusTimerDisplay<2>, SlotBonusTimerDisplay<3>,
                                             SlotBonusTimerDisplay<4>, SlotBonusTimerDisplay<5>};
constexpr Display kCardDisplays[4] = {CardBonusTimerDisplay<6>, CardBonusTimerDisplay<7>,
                                      CardBonusTimerDisplay<8>, CardBonusTimerDisplay<9>};

} // namespace

int32_t BonusTimerTens(int32_t framesLeft) {
    return framesLeft / kFramesPerTen;
}

// Rounds down: 1859 frames give 30 seconds, so tens 3 and units 0, and the last 59 frames show 00.
int32_t BonusTimerUnits(int32_t framesLeft) {
    return (framesLeft / kFramesPerSecond) % 10;
}

// Symbol 3 also owns the centre stopper bit, giving 0x800001; hand 8 gives 0x40000. Numbers
// outside both ranges give 0, which clears nothing when used as a mask.
uint32_t BonusTimerModeBit(int32_t member) {
    if (member >= kFirstHand && member <= kLastHand) return kCardBit << (member - kFirstHand);
    if (member < 0 || member >= kSymbols) return 0;
    return (kSlotBit << member) | (member == 3 ? kCentreStopper : 0u);
}

void SlotBonusTimerExec(Task* task, int32_t symbol) {
    if (symbol < 0 || symbol >= kSymbols) {
        DestroyTask(task);
        return;
    }
    task->display = kSlotDisplays[symbol];
    const uint32_t mode = BonusTimerModeBit(symbol);
    // Tested before the replay flag, so leaving the table ends the timer even during a replay,
    // while a replay on the table neither counts nor draws.
    if (!OnAct(kSlotAct)) {
        DestroyTask(task);
        PinballState.flags &= ~mode;
        return;
    }
    if ((PinballState.flags & kReplay) != 0) return;
    const uint16_t left = static_cast<uint16_t>(FramesLeft(task) - 1);
    task->work->userWord = static_cast<int16_t>(left);
    if (left == 0) {
        DestroyTask(task);
        PinballState.flags &= ~mode;
        return;
    }
    if (symbol == kRingSymbol) {
        // Tests for having no child, not for a first call. The call that starts the rings returns
        // without drawing the plate, though its frame has been counted.
        if (task->child == nullptr) {
            StartSymbolRings(task);
            return;
        }
        RunChildTasks(task);
    }
    DrawSlotBonusTimer(task, symbol);
}

void CardBonusTimerExec(Task* task, int32_t hand) {
    if (hand < kFirstHand || hand > kLastHand) {
        DestroyTask(task);
        return;
    }
    task->display = kCardDisplays[hand - kFirstHand];
    task->destructor = CardBonusTimerDestroy;
    const uint32_t mode = BonusTimerModeBit(hand);
    if (!OnAct(kCardAct)) {
        DestroyTask(task);
        // The flags are read after DestroyTask, so bits that the destructor clears are not written
        // back.
        PinballState.flags = (PinballState.flags & ~mode) | kGateOpen;
        return;
    }
    if ((PinballState.flags & kReplay) != 0) return;
    const uint16_t left = static_cast<uint16_t>(FramesLeft(task) - 1);
    task->work->userWord = static_cast<int16_t>(left);
    if (left == 0) {
        DestroyTask(task);
        PinballState.flags = (PinballState.flags & ~mode) | kGateOpen;
        // Only running out plays the sound; leaving the table opens the gate silently.
        PlaySE(kGateSound, nullptr, 0, 0);
        return;
    }
    DrawCardBonusTimer(task, hand);
}

void DrawSlotBonusTimer(Task* task, int32_t symbol) {
    if (DrawsSkipped() || PinballState.cameraPreset != kDefaultPreset) return;
    SetLumbrioTexList(kLumbrioTableList);
    hxPushCurrentMatrix();
    // Each place gets its own push and pop, or one plate's scale and turns would carry into the
    // next.
    for (const VECTOR& at : SlotPlaces(symbol)) {
        SetLumbrioTexList(kLumbrioTableList);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, at.x, at.y, at.z);
        DrawBonusTimer(task);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

// Unlike the slot version, this does not depend on the camera preset.
void DrawCardBonusTimer(Task* task, int32_t hand) {
    if (DrawsSkipped() || hand < kFirstHand || hand > kLastHand) return;
    SetLumbrioTexList(kLumbrioTableList);
    hxPushCurrentMatrix();
    const VECTOR& at = kCardPlaces[hand - kFirstHand];
    hxTranslate(nullptr, at.x, at.y, at.z);
    DrawBonusTimer(task);
    hxPopMatrix1();
}

// Leaves the gate flag alone: the exec sets it on its own endings, so destroying the timer from
// elsewhere does not open the gate here.
void CardBonusTimerDestroy(Task*) {
    PinballState.flags &= ~kCardBits;
}
