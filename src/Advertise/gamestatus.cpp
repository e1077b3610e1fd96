/*
 * Keeps one block of play counters and changes it on request: rings that turn into lives, score
 * and combo bonuses, and a stage clock that runs up or, for one character, down. TickStageClock
 * drives the clock and the combo timer step by step; AddRings and AddLives change their counts at
 * once and, through StartDisplayTask, can show the counter for a while. ResetTimer sets the
 * clock's start value without touching whether it runs; StartTimer and StopTimer decide that.
 */
#include "Advertise/gamestatus.h"

#include "Advertise/fightresult.h"

#include "Advertise/savedata.h"
#include "gamestate.h"
#include "leveltables.h"
#include "modedispatch.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cstdint>

int8_t RingDisplayFlag = 0;
int8_t LivesDisplayFlag = 0;

namespace {

// Positional values in the order of GameStatus's fields; the 4 is the lives, so a field added or
// moved there must be matched here.
GameStatus g_status = {0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0};

constexpr int32_t kStartLives = 4;
constexpr int32_t kMenuStageMode = 9;
// Frames a display task shows its counter after a change.
constexpr int32_t kDisplayTaskFrames = 181;
// The save record's lives slots (file offset 594, the body starts at file byte 4) by character id.
constexpr int32_t kLivesSlotOfCharacter[8] = {0, 0, 1, 2, 0, 3, 4, 5};
// The countdown beeps: below 10 seconds, every 120 steps, every 60 from 5 seconds on.
constexpr int32_t kBeepBelowSeconds = 10;
constexpr int32_t kFastBeepSeconds = 5;
constexpr int8_t kSlowBeepFrames = 120;
constexpr int8_t kFastBeepFrames = 60;
constexpr int32_t kBeepSoundFrames = 40;
// The sound queue's owner word of the countdown beep.
const void* const kBeepOwner = reinterpret_cast<const void*>(uintptr_t{1});

bool CountsDown() {
    return GetGameState().character == kCountdownCharacter;
}

// Steps 0 to 180 show the counter and the next one ends the task. The flag must be cleared each
// time, since the display sets it again after each frame.
void RingDisplayExec(Task* task) {
    TaskWork* work = task->work;
    if (work->value++ >= kDisplayTaskFrames) {
        DestroyTask(task);
        return;
    }
    RingDisplayFlag = 0;
}

void LivesDisplayExec(Task* task) {
    TaskWork* work = task->work;
    if (work->value++ >= kDisplayTaskFrames) {
        DestroyTask(task);
        return;
    }
    LivesDisplayFlag = 0;
}

// Hub fields and gardens show a counter for a while after it changed.
void StartDisplayTask(TaskFunc exec) {
    if (GetLevelClass() != kLevelClassField) return;
    // Each change starts a task of its own; when several overlap, the counter stays up until the
    // last one ends.
    Task* task = CreateTask(kTaskFlagTaskWork, 1, exec);
    if (task != nullptr) task->work->value = 0;
}

void TickClockUp(GameStatus& s) {
    if (++s.frames < 60) return;
    s.frames = 0;
    if (++s.seconds < 60) return;
    s.seconds = 0;
    // At 99:59:59 the next step carries through to 100 minutes and is put back to 99:59:59, where
    // the clock stays.
    if (++s.minutes < 100) return;
    s.minutes = 99;
    s.seconds = 59;
    s.frames = 59;
}

void TickClockDown(GameStatus& s) {
    if (--s.frames < 0) {
        s.frames = 59;
        if (--s.seconds < 0) {
            s.seconds = 59;
            if (--s.minutes < 0) {
                s.minutes = 0;
                s.seconds = 0;
                s.frames = 0;
            }
        }
    }
    const int32_t t = s.minutes * 60 + s.seconds;
    if (t <= 0 || t >= kBeepBelowSeconds) return;
    // With the timer at 0, the first beep comes at 0:09:59 and sets it to 120, so the next come at
    // 0:07:59 and 0:05:59. There t is 5 and the gap drops to 60, one beep a second down to
    // 0:01:59.
    s.beepTimer = static_cast<int8_t>(s.beepTimer - 1);
    if (s.beepTimer > 0) return;
    PlaySETimed(kCountdownBeepSound, kBeepOwner, 1, 0, kBeepSoundFrames);
    s.beepTimer = t <= kFastBeepSeconds ? kFastBeepFrames : kSlowBeepFrames;
}

} // namespace

GameStatus& GetGameStatus() {
    return g_status;
}

void ResetRings() {
    g_status.rings = 0;
}

void ResetRingsAndTimes() {
    ResetRings();
    g_status.resultTimeCount = 0;
}

void AddRings(int32_t n) {
    const int32_t old = g_status.rings;
    g_status.rings = static_cast<int16_t>(old + n);
    // Counts the hundreds crossed: 95 + 10 gives 105 and one life, 250 + 200 gives 450 and two. A
    // loss makes this zero or negative and takes no life.
    const int32_t gained = g_status.rings / 100 - old / 100;
    if (gained > 0) AddLives(gained);
    StartDisplayTask(RingDisplayExec);
}

int32_t GetRings() {
    return g_status.rings;
}

void ResetLives() {
    g_status.lives = kStartLives;
}

void AddLives(int32_t n) {
    const int16_t add = static_cast<int16_t>(n);
    if (add > 0) PlaySE(kLifeGainSound, nullptr, 1, 0);
    const int8_t sum = static_cast<int8_t>(g_status.lives + add);
    // 126 + 3 wraps to -127 in eight bits and is replaced by 127; a loss that ends below zero is
    // kept as it is.
    g_status.lives = sum < 0 && add > 0 ? static_cast<int8_t>(kMaxLives) : sum;
    StartDisplayTask(LivesDisplayExec);
}

int32_t GetLives() {
    return g_status.lives;
}

int32_t SetTrialLives() {
    if (ModeWord != kMenuStageMode) return 0;
    const uint32_t character = GetGameState().character;
    const int32_t slot = kLivesSlotOfCharacter[character < 8 ? character : 0];
    g_status.lives = static_cast<int8_t>(GetSaveData().lives[slot]);
    return g_status.lives;
}

void AddScore(int32_t n) {
    g_status.score += n;
}

void AddEnemyBonus(int32_t n) {
    AddComboScore(n);
    g_status.enemyBonus += n;
}

void AddComboScore(int32_t n) {
    // The opening hit earns no bonus: three hits of 100 within the time give 0, 100 and 200. Every
    // hit restarts the 120 steps.
    if (g_status.comboTimer > 0)
        g_status.comboBonus = std::min(g_status.comboBonus + n, kMaxComboBonus);
    else
        g_status.comboBonus = 0;
    g_status.comboTimer = kComboFrames;
}

void ResetStageScore() {
    g_status.score = 0;
    g_status.enemyBonus = 0;
    g_status.comboTimer = 0;
    g_status.comboBonus = 0;
    g_status.hintCount = 0;
}

void CountHint() {
    ++g_status.hintCount;
}

void ResetPlayTime() {
    GetGameState().playTime = 0;
    ResetTimer();
}

uint32_t GetPlayFrames() {
    return GetGameState().playTime;
}

void ResetTimer() {
    g_status.minutes = static_cast<int8_t>(CountsDown() ? kCountdownMinutes : 0);
    g_status.seconds = 0;
    g_status.frames = 0;
    g_status.stageFrames = 0;
}

void StartTimer() {
    g_status.clockRunning = 1;
}

void StopTimer() {
    g_status.clockRunning = 0;
}

void TickStageClock() {
    GameStatus& s = g_status;
    if (s.clockRunning != 0) {
        if (CountsDown())
            TickClockDown(s);
        else
            TickClockUp(s);
        const int32_t old = s.comboTimer;
        // At rest the value swings between 0 and -1; both count as expired, since AddComboScore
        // tests for more than 0.
        s.comboTimer = old < 0 ? 0 : old - 1;
    }
    ++s.stageFrames;
}

void GetTimeMinSec(int32_t* minutes, int32_t* seconds) {
    if (minutes != nullptr) *minutes = g_status.minutes;
    if (seconds != nullptr) *seconds = g_status.seconds;
}

void GetTimeFull(int32_t* minutes, int32_t* seconds, int32_t* frames) {
    GetTimeMinSec(minutes, seconds);
    if (frames != nullptr) *frames = g_status.frames;
}

void SetStageTime(int32_t minutes, int32_t seconds) {
    SetTimeFull(minutes, seconds, 0);
}

void SetTimeFull(int32_t minutes, int32_t seconds, int32_t frames) {
    g_status.minutes = static_cast<int8_t>(minutes);
    g_status.seconds = static_cast<int8_t>(seconds);
    g_status.frames = static_cast<int8_t>(frames);
}

void AddTimeSeconds(int32_t n) {
    int32_t seconds = g_status.seconds + n;
    int32_t minutes = g_status.minutes;
    // 1:50 + 75 gives 125 seconds, which becomes 2:65 and then 3:05. 99:50 + 30 would reach 100
    // minutes and stops at 99:59.
    while (seconds > 59) {
        ++minutes;
        if (minutes < 100) {
            seconds -= 60;
        } else {
            minutes = 99;
            seconds = 59;
        }
    }
    g_status.minutes = static_cast<int8_t>(minutes);
    g_status.seconds = static_cast<int8_t>(seconds);
}

int32_t IsTimeUp() {
    // Also 1 for a clock that counts up and has just been reset, so the caller has to know which
    // way it runs.
    return g_status.minutes == 0 && g_status.seconds == 0 && g_status.frames == 0 ? 1 : 0;
}

void AppendResultTime() {
    if (g_status.resultTimeCount >= 5) return;
    int32_t* entry = g_status.resultTimes[g_status.resultTimeCount++];
    entry[0] = g_status.minutes;
    entry[1] = g_status.seconds;
    entry[2] = g_status.frames;
}

void ClearResultRecords() {
    g_status.resultTimeCount = 0;
}

void ToggleHudVisibility() {
    HudVisibility = static_cast<int8_t>(HudVisibility < 0 ? 0 : -1);
}

// The character fight's result word of the status block.
namespace {
int32_t g_rivalFightResult = 0;
}

void SetRivalFightResult(int32_t result) {
    g_rivalFightResult = result;
}

int32_t GetRivalFightResult() {
    return g_rivalFightResult;
}
