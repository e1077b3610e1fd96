/*
 * Drives one level's acts from a master task: setup reads the current act, starts its music and
 * picks the mode, and the mode then watches for player 0 at the exit. Reaching an exit puts the
 * mode back to setup, so the next run prepares the new act. In act 1 the same task also steps a
 * timed window between two switches, whose state is a global cleared by that act's setup.
 */
#include "stages/teshvan.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/landtable.h"
#include "content/teshvan.h"
#include "gamestate.h"
#include "leveltables.h"
#include "music.h"
#include "objects/ringplacers.h"
#include "objects/switches.h"
#include "player/player.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "stages/levelstate.h"
#include "stages/teshvanswitches.h"
#include "stages/teshvantraps.h"
#include "stages/yorrel.h"
#include "task.h"

#include <cmath>

TeshvanWindow TeshvanSwitchWindow = {};

namespace {

constexpr int32_t kMusicCourtyard = 63, kMusicHalls = 64, kMusicTerrace = 65;
constexpr uint8_t kMusicDelay = 10;
constexpr uint16_t kMasterFlag15 = 0x8000;
constexpr int32_t kWindowOpenSwitch = 2, kWindowPulseSwitch = 3;
constexpr float kWindowReachX = 7600.0f;
constexpr int16_t kWindowFrames = 600;
constexpr int32_t kPlayer0InSphere = 1;

void StartMusicChild(Task* master, int32_t track) {
    // The delay and track are filled in after creation; the child reads them later, when the level
    // task reaches RunChildTasks.
    Task* t = CreateChildTask(kTaskFlagTaskWork, DelayedMusicStart, master);
    if (t == nullptr) return;
    t->work->userByte = kMusicDelay;
    t->work->value = static_cast<uint32_t>(track);
}

void NextAct(TaskWork* w) {
    FreeBGMTask();
    StageChangeToNextAct(PlayerTaskWorks[0]);
    w->mode = kTeshvanSetup;
}

float DistanceToPlayer0(const VECTOR& at) {
    const TaskWork* p = PlayerTaskWorks[0];
    // Infinity fails any radius test, so a missing player 0 never triggers the exit.
    if (p == nullptr) return INFINITY;
    const float dx = p->position.x - at.x, dy = p->position.y - at.y, dz = p->position.z - at.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void CloseWindow(uint8_t state) {
    TeshvanSwitchWindow.counter = 0;
    TeshvanSwitchWindow.state = state;
    SetLineRingSparkle(1);
}

} // namespace

void TeshvanLevelTask(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kTeshvanSetup:
        TeshvanActSetup(task);
        break;
    case kTeshvanCourtyard:
        if (IsPlayerInSphere(&kTeshvanExitAct0, kTeshvanExitAct0Radius) == kPlayer0InSphere) NextAct(w);
        break;
    case kTeshvanHalls:
        if (DistanceToPlayer0(kTeshvanExitAct1) < kTeshvanExitAct1Radius) {
            NextAct(w);
            // Leaves before the window step, so the window is not advanced once the act is ending.
            break;
        }
        TeshvanSwitchWindowStep();
        break;
    default:
        break;
    }
    // Runs in every mode, including setup, which lets the delayed music child begin its work in
    // the same frame.
    RunChildTasks(task);
}

void TeshvanActSetup(Task* task) {
    TaskWork* w = task->work;
    CameraSuspendFree();
    // The level's cross-object words start afresh with every act.
    for (uint8_t& e : TeshvanSwitchTable)
        e = 0;
    TeshvanSpikeSync = 0;
    TeshvanRuneCamera = 0;
    switch (GetGameState().act) {
    case 0:
        StartMusicChild(task, kMusicCourtyard);
        w->mode = kTeshvanCourtyard;
        break;
    case 1:
        StartMusicChild(task, GetCurrentCharacter() == kCharacterBrudo ? kMusicTerrace : kMusicHalls);
        TeshvanSwitchWindow = {};
        w->mode = kTeshvanHalls;
        break;
    case 2:
        StartMusicChild(task, kMusicTerrace);
        w->flags &= static_cast<uint16_t>(~kMasterFlag15);
        w->mode = kTeshvanTerrace;
        break;
    default:
        break; // only acts 0-2 exist
    }
}

void TeshvanSwitchWindowStep() {
    TeshvanWindow& win = TeshvanSwitchWindow;
    switch (win.state) {
    case TeshvanWindowIdle:
        if (GetSwitchState(kWindowOpenSwitch) != 0) {
            win.state = TeshvanWindowOpen;
            win.counter = 0;
        }
        break;
    case TeshvanWindowOpen: {
        const TaskWork* p = PlayerTaskWorks[0];
        // Crossing to x below 7600 in time turns the pulse switch on; the next step, in the used
        // state, turns it off again.
        if (p != nullptr && p->position.x < kWindowReachX) {
            SetSwitchState(kWindowPulseSwitch, 1);
            SetLineRingSparkle(0);
            // The counter is not reset here, so the used state lasts only for what is left of the
            // window: reached at count 200, it closes 401 steps later.
            win.state = TeshvanWindowUsed;
        } else if (++win.counter > kWindowFrames) {
            SetSwitchState(kWindowPulseSwitch, 0);
            CloseWindow(TeshvanWindowIdle);
        }
        break;
    }
    case TeshvanWindowUsed:
        SetSwitchState(kWindowPulseSwitch, 0);
        // The test is greater than 600, so an unused window closes on its 601st step.
        if (++win.counter > kWindowFrames) CloseWindow(TeshvanWindowIdle);
        break;
    default:
        break;
    }
}
