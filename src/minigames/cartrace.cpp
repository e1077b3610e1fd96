/*
 * Runs the cart race from the opening camera flight to the menu after the finish. The master task
 * sets up the ride, the timer and the intro; when the intro ends the timer counts down, releases
 * the player and then counts frames. Trigger zones report crossings to CartRaceZoneHit, which
 * keeps the laps and calls Finish on the last one. Finish copies the times into file-level
 * variables, where the result getters read them without needing the timer, and starts the end
 * task. That task waits for CartRaceResultsClosed before it offers a restart or an exit.
 */
#include "minigames/cartrace.h"

#include "Advertise/gamestatus.h"
#include "Advertise/records.h"
#include "Advertise/savedata.h"
#include "Advertise/stageui.h"
#include "collision/cameramodes.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/landcollision.h"
#include "content/cartcourse.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "mainloop.h"
#include "minigames/cart.h"
#include "minigames/cartdisplay.h"
#include "minigames/cartracehud.h"
#include "music.h"
#include "objects/airitembox.h"
#include "objects/cartride.h"
#include "objects/gameutil.h"
#include "orv/ControllerManager.h"
#include "pad.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stagemode.h"
#include "task.h"

#include <algorithm>
#include <cstdlib>
#include <new>

Task* CartRaceTimerTask = nullptr;

namespace {

enum class MasterMode : uint8_t { kStart, kRunning };
enum class EndMode : uint8_t { kWait, kResults, kAwaitClose, kPause, kMenu, kDone };

constexpr int16_t kCountStep = 60;
constexpr int16_t kLapShow = 180;
constexpr int16_t kFinishShow = 180;
constexpr int32_t kEndWait = 180;
constexpr int32_t kDashFrames = 62;
constexpr uint32_t kButtonStart = 0x04;
constexpr uint32_t kButtonUp = 0x40;
constexpr uint32_t kButtonDown = 0x80;
constexpr Falloff kFade{127, -128, 20.0f, 600.0f};

int32_t g_raceSplit[3] = {};
int32_t g_raceLap[3] = {};
// Frame of the latest start press before the race opened; StartDashExec compares it with the frame
// on which racing begins.
uint32_t g_startPress = 0;
float g_startBoost = 0.0f;
int32_t g_endChoice = 0;
int32_t g_resultsClosed = 0;

CartRaceTimer* TimerOf(Task* t) {
    return t != nullptr && t->work4 != nullptr ? static_cast<CartRaceTimer*>(t->work4->words[0].p) : nullptr;
}

void FadeSound(int32_t id) {
    const TaskWork* p = PlayerTaskWorks[0];
    const VECTOR at = p != nullptr ? p->position : VECTOR{0.0f, 0.0f, 0.0f};
    PlaySEWithFalloff(id, &at, &kFade);
}

int32_t Clamp(int32_t v, int32_t hi) {
    return std::clamp(v, 0, hi);
}

// Converts a saved time to hundredths of a second, so 1, 23 and 45 give 8345. Each part is clamped
// first, which bounds the result whatever the save holds.
int32_t TimeOf(const SaveTime& t) {
    return Clamp(t.minutes, 99) * 6000 + Clamp(t.seconds, 59) * 100 + Clamp(t.frames, 99);
}

// Music ---------------------------------------------------------------------------------------------------

void MusicStarterExec(Task* task) {
    TaskWork* w = task->work;
    // Counts below zero before acting, so a delay of 10 starts the music on the eleventh run and a
    // delay of 0 on the first.
    if (--w->userWord < 0) {
        CreateBGMTask();
        SetBGM(int32_t(w->value));
        DestroyTask(task);
    }
}

// Timer ---------------------------------------------------------------------------------------------------

void TimerDestructor(Task* task) {
    // Clears the global only if it still names this task, so a newer timer is not forgotten when
    // an old one goes away.
    if (CartRaceTimerTask == task) CartRaceTimerTask = nullptr;
    TaskFreeWork4Data(task);
}

void TimerExec(Task* task) {
    CartRaceTimer* t = TimerOf(task);
    if (t == nullptr) return;
    switch (t->mode) {
    case kCartRaceCountdown:
        // The dial steps once every 60 frames. Steps 1 to 3 play the tick and step 4 opens the
        // race, 240 frames after the countdown began.
        if (--t->counter <= 0) {
            ++t->dial;
            if (t->dial < 4) {
                FadeSound(701);
                t->counter = kCountStep;
            } else {
                FadeSound(702);
                EnablePlayerControl(0);
                t->mode = kCartRaceRacing;
            }
        }
        break;
    // The clock keeps running while a lap time is on show; that mode differs only in its own
    // countdown back to racing. Both counters stop at the cap instead of growing on.
    case kCartRaceLapShown:
    case kCartRaceRacing:
        if (t->mode == kCartRaceLapShown && --t->counter <= 0) t->mode = kCartRaceRacing;
        if (t->totalFrames < kCartRaceFrameCap) ++t->totalFrames;
        if (t->lapFrames[t->lap] < kCartRaceFrameCap) ++t->lapFrames[t->lap];
        break;
    case kCartRaceFinishing:
        if (--t->counter <= 0) t->mode = kCartRaceFinished;
        break;
    default:
        break;
    }
    CartRaceHudDisplay(task);
}

void CreateTimer() {
    Task* task = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 3, TimerExec);
    if (task == nullptr) return;
    void* mem = GameCalloc(1, sizeof(CartRaceTimer));
    if (mem == nullptr) {
        // Without its record the task is of no use. CartRaceTimerTask is not set on this path, so
        // the getters go on treating the timer as absent.
        DestroyTask(task);
        return;
    }
    CartRaceTimer* t = new (mem) CartRaceTimer{};
    task->work4->words[0].p = t;
    task->destructor = TimerDestructor;
    task->display = CartRaceHudDisplay;
    t->counter = kCountStep;
    t->mode = kCartRaceIntro;
    // Starting at -1 with last zone 2 makes the first pass over the goal open lap 0 instead of
    // completing a lap.
    t->lapsDone = -1;
    t->lastZone = 2;
    t->bestTotal = GetCartBestTotal();
    for (int32_t n = 0; n < 3; ++n)
        t->recordSplits[n] = GetCartRecordTime(n);
    CartRaceTimerTask = task;
    KeepTaskPointer(&CartRaceTimerTask);
}

// Intro ---------------------------------------------------------------------------------------------------

void IntroWaiterExec(Task* task) {
    // Polls until the camera flight is over, then starts the countdown once. If there is no usable
    // path, StartIntro leaves the flag at 0 and the countdown begins on this task's first run.
    if (GetCartFollowCamera().introRunning != 0) return;
    DestroyTask(task);
    if (CartRaceTimer* t = GetCartRaceTimer(); t != nullptr && t->mode == kCartRaceIntro) {
        t->counter = kCountStep;
        t->mode = kCartRaceCountdown;
    }
}

void StartIntro() {
    const GameStateWords& gs = GetGameState();
    CartFollowCamera& f = GetCartFollowCamera();
    int32_t count = 0;
    f.introPath = GetCartIntroPath(gs.act, &count);
    f.introLength = count;
    f.introFrame = 0;
    f.introRunning = f.introPath != nullptr && count > 1 ? 1 : 0;
    if (const TaskWork* p = PlayerTaskWorks[0]) f.position = p->position;
    CameraSetFunc(CartFollowCameraMode, 0, kCameraPoseLookAt);
    CreateTask(kTaskFlagTaskWork, 3, IntroWaiterExec);
}

// Start dash ----------------------------------------------------------------------------------------------

void StartDashExec(Task* task) {
    // Mode 0 watches for the press, and mode 1 applies the result to the current cart for 62
    // frames. The switch falls through, so the boost already acts on the frame the race opens.
    TaskWork* w = task->work;
    const CartRaceTimer* t = GetCartRaceTimer();
    if (w->mode == 0) {
        if (PlayerPads[0].pressed & kButtonStart) g_startPress = GetPlayFrames();
        if (t == nullptr || t->mode != kCartRaceRacing) return;
        const uint32_t d = GetPlayFrames() - g_startPress;
        static constexpr float kBoost[3] = {0.1f, 0.06f, 0.03f};
        static constexpr float kTrail[3] = {0.3f, 0.2f, 0.1f};
        // d is the number of frames between press and start: a press one frame early gives boost
        // 0.06 and a trail alpha of 0.2. From 3 frames on there is neither.
        g_startBoost = d < 3 ? kBoost[d] : 0.0f;
        if (d < 3) CartStartTrail(kTrail[d]);
        w->mode = 1;
    }
    if (CartWork* c = CartWorkOf(GetCartRideState().currentCart)) c->boost = g_startBoost;
    if (++w->userWord >= kDashFrames) DestroyTask(task);
}

// Race end ------------------------------------------------------------------------------------------------

void RaceEndExec(Task* task) {
    TaskWork* w = task->work;
    DisablePause();
    switch (EndMode(w->mode)) {
    case EndMode::kWait:
        if (++w->userWord > kEndWait) w->mode = uint8_t(EndMode::kResults);
        break;
    case EndMode::kResults:
        CreateResultTask();
        // Cleared before the waiting state, or a 1 left from an earlier race would pass for this
        // screen being closed.
        g_resultsClosed = 0;
        w->mode = uint8_t(EndMode::kAwaitClose);
        break;
    case EndMode::kAwaitClose:
        if (g_resultsClosed == 1) {
            g_endChoice = 0;
            FreeBGMTask();
            w->userWord = 0;
            w->mode = uint8_t(EndMode::kPause);
        }
        break;
    // Lets a frame go by between freeing the old music task and creating the new one.
    case EndMode::kPause:
        if (++w->userWord >= 2) {
            w->mode = uint8_t(EndMode::kMenu);
            CreateBGMTask();
            PlayBGMOnce(26);
        }
        break;
    case EndMode::kMenu: {
        const uint32_t pressed = PortPads[0].pressed;
        if ((pressed & kButtonUp) && g_endChoice != 0) {
            g_endChoice = 0;
            PlaySE(1, nullptr, 1, 0);
        } else if ((pressed & kButtonDown) && g_endChoice != 1) {
            g_endChoice = 1;
            PlaySE(1, nullptr, 1, 0);
        }
        // On the confirming frame the menu is not drawn, and the state moves to kDone, so a choice
        // is requested only once.
        if (pressed & kButtonStart) {
            if (g_endChoice == 0)
                RequestStageRestart();
            else
                RequestStageEnd(1);
            PlaySE(2, nullptr, 1, 0);
            w->mode = uint8_t(EndMode::kDone);
        } else {
            CartRaceEndMenuDraw(g_endChoice);
        }
        break;
    }
    case EndMode::kDone:
        break;
    }
}

void StartRaceEnd() {
    CameraSetFuncLocked(CamModeEmpty, 0, kCameraPoseNone);
    // This flag is also what makes CartCheckAutopilotRequest switch the ridden cart to the
    // autopilot.
    GetCartRideState().raceLevelFlag = 1;
    CreateTask(kTaskFlagTaskWork, 3, RaceEndExec);
}

void FinishVoice() {
    switch (GetGameState().character) {
    case 0:
        PlayVoice(1838);
        break;
    case 2:
        PlayVoice(1801);
        break;
    case 3:
        PlayVoice(1788);
        break;
    case 5:
        PlayVoice(1731);
        break;
    case 6:
        PlayVoice(1768);
        break;
    case 7:
        PlayVoice(1746);
        break;
    default:
        break;
    }
}

void Finish(CartRaceTimer* t) {
    FadeSound(703);
    t->counter = kFinishShow;
    t->mode = kCartRaceFinishing;
    for (int32_t n = 0; n < 3; ++n)
        g_raceSplit[n] = t->splits[n];
    g_raceLap[0] = FramesToHundredths(t->lapFrames[0]);
    // Later laps are differences between splits, so 3000 and 6150 give a lap of 3150 and the laps
    // add up to the splits despite rounding. From 600000, which is 100 minutes, the lap's own
    // frame count is used.
    for (int32_t n = 1; n < 3; ++n)
        g_raceLap[n] =
            t->splits[n] < 600000 ? t->splits[n] - t->splits[n - 1] : FramesToHundredths(t->lapFrames[n]);
    StartRaceEnd();
    FinishVoice();
}

// Zones ---------------------------------------------------------------------------------------------------

void ZoneExec(Task* task) {
    TaskWork* w = task->work;
    const CollisionInfo* c = w->collision;
    if (c == nullptr) return;
    if (c->flags & CollisionHitNow) {
        for (const CollisionHit& h : c->hits) {
            if (h.partnerShape == kCollisionFreeEntry || h.partner == nullptr ||
                h.partner->collision == nullptr)
                continue;
            // Only a partner whose collision kind is 0 triggers the zone, and the loop stops
            // there, so a zone reports at most one hit per run.
            if (h.partner->collision->kind == 0) {
                CartRaceZoneHit(w->userByte);
                break;
            }
        }
    }
    RegisterCollision(w);
}

// Sizes the box from the object's scale, then runs ZoneExec at once so the zone is registered in
// its very first frame.
void LoadZone(Task* task, uint8_t type) {
    TaskWork* w = task->work;
    w->userByte = type;
    CollisionShape box{};
    box.form = ShapeBox;
    box.push = 0x70;
    box.damage = 0xE0;
    box.flags = ShapeIgnoreKind2And3 | ShapeIgnoreKind4And5 | ShapeIgnoreKind6And7;
    box.a = w->scale.x;
    box.b = w->scale.y;
    box.c = w->scale.z;
    CreateCollision(task, &box, 1, 4);
    task->exec = ZoneExec;
    ZoneExec(task);
}

// Master --------------------------------------------------------------------------------------------------

void MasterStep(Task* task) {
    TaskWork* w = task->work;
    CameraAllowFree(0);
    switch (MasterMode(w->mode)) {
    case MasterMode::kStart:
        CreateTimer();
        StartIntro();
        EnableControl();
        DisablePlayerControl(0);
        EnablePause();
        SetFrameRateMode(1, 1);
        w->mode = uint8_t(MasterMode::kRunning);
        break;
    case MasterMode::kRunning:
        // Repeated each frame so that the stage time stays at this value during the race.
        SetStageTime(5, 0);
        break;
    }
}

// Undoes the wider gather range set in CartRaceMasterExec, which would otherwise outlast the race.
void MasterDestructor(Task*) {
    ResetLandGatherRange();
}

} // namespace

Task* CreateMusicStarter(int32_t track, int16_t delay) {
    Task* music = CreateTask(kTaskFlagTaskWork, 0, MusicStarterExec);
    if (music != nullptr) {
        music->work->userWord = delay;
        music->work->value = uint32_t(track);
    }
    return music;
}

CartRaceTimer* GetCartRaceTimer() {
    return TimerOf(CartRaceTimerTask);
}

// First run of the master task: it does the one-time setup, swaps exec to MasterStep and calls it,
// so the timer and intro exist within the same frame. The start-dash variables are reset because
// they outlive a race.
void CartRaceMasterExec(Task* task) {
    if (task->work == nullptr) return;
    task->work->mode = uint8_t(MasterMode::kStart);
    task->destructor = MasterDestructor;
    CreateMusicStarter(25, 10);
    InitCartRide();
    SetLandGatherRange(2000.0f);
    g_startPress = 0;
    g_startBoost = 0.0f;
    CreateTask(kTaskFlagTaskWork, 3, StartDashExec);
    task->exec = MasterStep;
    MasterStep(task);
}

void CartRaceGoalZone(Task* task) {
    LoadZone(task, 0);
}
void CartRacePreviousZone(Task* task) {
    LoadZone(task, 1);
}
void CartRaceNextZone(Task* task) {
    LoadZone(task, 2);
}

// Driving forward crosses the zones in the order 0, 1, 2, 0. A zone can report on many frames in a
// row; because lastZone then equals the type, the repeats change nothing.
void CartRaceZoneHit(int32_t type) {
    CartRaceTimer* t = GetCartRaceTimer();
    if (t == nullptr) return;
    int32_t lapsDone = t->lapsDone, lap = t->lap, dial = t->dial;
    const int32_t lastZone = t->lastZone;
    if (type == 0) {
        if (lastZone == 2 && lapsDone < 3) {
            const int32_t h = FramesToHundredths(t->totalFrames);
            ++lapsDone;
            if (lapsDone == 3) {
                t->splits[lap] = h;
                lap = 2;
                t->lapsDone = int8_t(lapsDone);
                t->lap = uint8_t(lap);
                // The lap index stays at 2 here, the last slot of the split and lap arrays, since
                // the timer keeps using it as an index.
                Finish(t);
            } else if (lapsDone > lap) {
                t->splits[lap] = h;
                lap = lapsDone;
                t->counter = kLapShow;
                t->mode = kCartRaceLapShown;
            }
        }
    } else if (type == 2) {
        // Zone 2 straight after the goal means the cart has backed over the line, so the crossing
        // is taken off again, though never below -1.
        if (lastZone == 0) {
            if (lapsDone != -1) --lapsDone;
        } else if (lastZone == 1 && lap == lapsDone && lapsDone >= 0 && lapsDone <= 2) {
            // Reaching zone 2 from zone 1 moves the dial up one step, from 4 to 7 at most; going
            // back from 2 to 1 moves it down. Neither happens while the cart is a lap behind after
            // reversing.
            dial = std::min(std::max(dial, 4) + 1, 7);
        }
    } else if (type == 1) {
        if (lastZone == 2 && lap == lapsDone && lapsDone >= 0 && lapsDone <= 2) dial = std::max(dial - 1, 4);
    }
    t->lapsDone = int8_t(lapsDone);
    t->lap = uint8_t(lap);
    t->dial = int8_t(dial);
    t->lastZone = uint8_t(type);
}

// Converts frames at 60 per second, rounding to the nearest hundredth: for 7 frames, b is 11 and
// the next digit is 116 - 110 = 6, so the result is 12. The product f * 1000 must fit in 32 bits,
// which allows up to 2147483 frames.
int32_t FramesToHundredths(int32_t f) {
    const int32_t b = f * 1000 / 600;
    return f * 1000 / 60 - 10 * b > 4 ? b + 1 : b;
}

// Packs the sign, minutes, seconds and hundredths into bytes from lowest to highest: 8345 becomes
// 1, 1, 23, 45, or 0x2D170101. Zero packs to 0, and 100 minutes or more show as 99:59.99.
uint32_t PackRaceTime(int32_t h) {
    const uint32_t sign = h > 0 ? 1u : h == 0 ? 0u : 0xFFu;
    // Widened before taking the absolute value, because the lowest 32-bit integer has no positive
    // counterpart.
    const int64_t a = std::llabs(int64_t(h));
    uint32_t m = uint32_t(a / 6000), s = uint32_t(a / 100 % 60), c = uint32_t(a % 100);
    if (a / 6000 >= 100) {
        m = 99;
        s = 59;
        c = 99;
    }
    return sign | m << 8 | s << 16 | c << 24;
}

uint32_t GetCartSplitTime(int32_t n) {
    return n >= 0 && n < 3 ? PackRaceTime(g_raceSplit[n]) : 0;
}
uint32_t GetCartLapTime(int32_t n) {
    return n >= 0 && n < 3 ? PackRaceTime(g_raceLap[n]) : 0;
}
uint32_t GetCartTotalTime() {
    return PackRaceTime(g_raceSplit[2]);
}

// Index 2 gives the best total, 0 and 1 give saved lap times, and any other index gives 0.
int32_t GetCartRecordTime(int32_t n) {
    SaveCartRecord r{};
    GetCartCourseRecord(&r);
    if (n == 2) return TimeOf(r.totals[0]);
    return n >= 0 && n < 2 ? TimeOf(r.laps[n]) : 0;
}

int32_t GetCartBestTotal() {
    return GetCartRecordTime(2);
}

void CartRaceResultsClosed() {
    g_resultsClosed = 1;
}

int32_t GetCartRaceMode() {
    const CartRaceTimer* t = GetCartRaceTimer();
    return t != nullptr ? t->mode : 0;
}

int32_t GetCartRaceDial() {
    const CartRaceTimer* t = GetCartRaceTimer();
    return t != nullptr ? t->dial : 0;
}

int32_t GetCartRaceEndChoice() {
    return g_endChoice;
}
