// The time-bonus counter and its payout.
#include "objects/timebonus.h"

#include "Advertise/gamestatus.h"
#include "Advertise/mission.h"
#include "characters/q408.h"
#include "content/modules.h"
#include "event/event.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/trig.h"
#include "render/rendererstate.h"
#include "soundqueue.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <algorithm>

namespace {

constexpr int32_t kCounterLevel = 2;
constexpr int32_t kPayoutLevel = 1;
constexpr int32_t kStepPause = 15;
constexpr int32_t kEndHold = 60;
// The count goes up before the test, so the counter ends on its 300th waiting frame without a
// step.
constexpr int32_t kIdleEnd = 299;
constexpr int32_t kMaxStep = 5;
constexpr int32_t kLeftoverSteps = 6;
constexpr float kPopScale = 1.15f;
constexpr float kFlyFrames = 30.0f;
constexpr float kFlyRise = 3.4666667f;
constexpr float kTop = 120.0f;
constexpr float kRightInset = 100.0f;
constexpr float kClockX = 120.0f;
constexpr int32_t kPayoutFrames = 3;
constexpr int32_t kSoundSecond = 4;
constexpr uint16_t kVisible = 0x100;
constexpr int32_t kIconFrame = 11;
constexpr int32_t kIconAttr = 0x22;
constexpr float kDigitWidth = 24.0f;

// The usual path is kSetUp, kWaiting, kStep, kStepPauseMode, back to kWaiting while targets
// remain, then kEndStart, kEndHoldMode, kFlyAway and kFinished. The last also tells
// CounterDestruct that the live count is already settled.
enum : uint8_t {
    kSetUp = 0,
    kStep = 1,
    kWaiting = 2,
    kStepPauseMode = 3,
    kEndStart = 4,
    kEndHoldMode = 5,
    kFlyAway = 6,
    kFinished = 127,
};

// Allocated zeroed and owned by the counter task through user0; step starts at 0, so the first
// step adds 1.
struct CounterRecord {
    int32_t pause;
    int32_t end;
    int32_t idle;
    int32_t step;
    int32_t total;
};

Task* Counter = nullptr;
int32_t g_liveCount = 0;
uint8_t g_savedCountdown = 0;

CounterRecord* Record(Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<CounterRecord*>(task->work->user0.p)
                                                    : nullptr;
}

// Targets and hits are two signed bytes of the task's value word, so each holds at most 127. The
// payout task uses its own value word whole, as the seconds left.
int8_t& Targets(TaskWork* w) {
    return reinterpret_cast<int8_t*>(&w->value)[0];
}
int8_t& Hits(TaskWork* w) {
    return reinterpret_cast<int8_t*>(&w->value)[1];
}

// Six steps from a fresh record give 1 + 2 + 3 + 4 + 5 + 5 = 20, since the step stops growing at
// 5.
void AddSteps(CounterRecord* r, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        r->step = std::min(r->step + 1, kMaxStep);
        r->total += r->step;
    }
}

// The countdown is held off from the first live time-bonus task until the last one goes, and then takes
// back the value it had when the first one started.
void Live(int32_t delta) {
    // Saved only when the count leaves 0; a later task would otherwise store the held-off 0 as the
    // value to restore.
    if (g_liveCount == 0 && delta > 0) g_savedCountdown = GetQ408CountdownEnabled();
    g_liveCount += delta;
    if (g_liveCount <= 0) {
        g_liveCount = 0;
        SetQ408CountdownEnabled(g_savedCountdown);
    }
}

void OneSecondNow() {
    AddTimeSeconds(1);
    PlaySE(kSoundSecond, nullptr, 1, 0);
}

SpriteAnimEntry* Frames() {
    static SpriteAnimEntry frames[14] = {};
    for (int16_t i = 0; i < 14; ++i) {
        const int16_t size = i <= 10 ? 24 : 64;
        frames[i] = {size, size, static_cast<int16_t>(size / 2), static_cast<int16_t>(size / 2), 0, 0, 255,
                     255,  i};
    }
    return frames;
}

// Draws from the last digit leftward, so the start moves right for longer numbers. At d = 1 a
// digit is 24 wide: 42 puts its 2 at x0 + 12 and its 4 at x0 - 12. A total of 0 still draws one
// digit.
void DrawTimeBonusDigits(int32_t total, float d, float x0, float y0) {
    SpriteRecord sprite{{0, 0, 0}, d, d, 0, GetLinkedTexList("Q408TIME"), Frames()};
    const float c = d * kDigitWidth;
    float x = x0;
    if (total > 99) x += c;
    if (total > 9) x += c * 0.5f;
    const float y = y0 - c * 0.3f;
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 0.0f);
    int32_t t = total;
    do {
        sprite.pos = {x, y, 0.0f};
        LateDrawSprite(&sprite, t % 10, 22048.0f, kIconAttr, kLatePlain);
        x -= c;
        t /= 10;
    } while (t > 0);
    SetMaterialARGB(0.0f, 0.0f, 0.0f, 0.0f);
}

void DrawTimeBonusCounter(Task* task) {
    TaskWork* w = task->work;
    const CounterRecord* r = Record(task);
    if (r == nullptr || DrawsSkipped() || IsMissionCardActive() || EV_IsPlaying()) return;
    // kVisible is first set by kStep, so a counter that has not stepped yet is not drawn.
    if (!(w->flags & kVisible) || w->mode == kStep) return;
    const int32_t total = r->total;
    const float size = total >= 25 ? 1.75f : total >= 15 ? 1.5f : total >= 6 ? 1.25f : 1.0f;
    // As pause falls from 15 to 0 the angle goes from half a turn to 0, so the size swells by up
    // to half in mid-pause and is plain at both ends.
    const float d = (hxSin(r->pause * 32768 / kStepPause) * size * 0.5f + size) * w->scale.x;
    float depth = static_cast<float>(total - 1);
    if (depth >= -3.0f && depth <= 12048.0f) depth += 22048.0f;
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    const float icon = total >= 100 ? d * kPopScale : d;
    SpriteRecord sprite{{w->position.x, w->position.y, 0.0f}, icon,    icon, 0,
                        GetLinkedTexList("Q408TIME"),         Frames()};
    SetTexList(sprite.texList);
    LateDrawSprite(&sprite, kIconFrame, depth, kIconAttr, kLatePlain);
    DrawTimeBonusDigits(total, d, w->position.x, w->position.y);
}

void CounterDestruct(Task* task) {
    if (Counter == task) Counter = nullptr;
    // A finished counter has passed its place to the payout or given it up, so taking one off
    // again would restore the countdown too early.
    if (task->work != nullptr && task->work->mode != kFinished) Live(-1);
    if (CounterRecord* r = Record(task)) {
        GameFree(r);
        task->work->user0.p = nullptr;
    }
}

void PayoutDestruct(Task*) {
    Live(-1);
}

Task* CreateCounter() {
    return CreateTask(kTaskFlagTaskWork, kCounterLevel, TimeBonusCounterExec);
}

// The live counter, set up at once when it is new; null when none can be had.
Task* LiveCounter() {
    if (Counter != nullptr) return Counter;
    Task* t = CreateCounter();
    if (t == nullptr) return nullptr;
    // The first exec runs here so that the record exists before the caller adds hits. If its
    // allocation failed, the task has freed itself and t is only compared, not used.
    TimeBonusCounterExec(t);
    return Counter == t ? t : nullptr;
}

} // namespace

void TimeBonusCounterExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode != kSetUp) SetQ408CountdownEnabled(0);
    CounterRecord* r = Record(task);
    switch (w->mode) {
    case kSetUp: {
        void* block = GameCalloc(1, sizeof(CounterRecord));
        if (block == nullptr) {
            FreeTask(task);
            return;
        }
        // The counter is remembered only once its record exists.
        KeepTaskPointer(&Counter);
        Counter = task;
        w->user0.p = block;
        r = static_cast<CounterRecord*>(block);
        // Live saves the countdown setting, so it must run before the next line switches it off;
        // swapped, the saved value would be 0.
        Live(+1);
        SetQ408CountdownEnabled(0);
        task->display = DrawTimeBonusCounter;
        task->destructor = CounterDestruct;
        w->position.x = ScreenScaleX() * 640.0f - kRightInset;
        w->position.y = kTop;
        r->idle = 0;
        w->mode = kWaiting;
        [[fallthrough]];
    }
    case kWaiting:
        // A step needs both a target and a hit. The idle test comes second, so on the last idle
        // frame the end wins over a step that is due.
        if (Targets(w) > 0 && Hits(w) > 0) w->mode = kStep;
        if (++r->idle > kIdleEnd) w->mode = kEndStart;
        break;
    case kStep:
        w->flags |= kVisible;
        --Targets(w);
        --Hits(w);
        r->idle = 0;
        AddSteps(r, 1);
        // The fallthrough counts this frame as the first of the 15.
        r->pause = kStepPause;
        r->end = 0;
        w->scale.x = kPopScale;
        w->mode = kStepPauseMode;
        [[fallthrough]];
    case kStepPauseMode:
        if (--r->pause <= 0) w->mode = Targets(w) <= 0 ? kEndStart : kWaiting;
        break;
    case kEndStart:
        r->end = kEndHold;
        // scale.y is reused as the change of scale per frame: after a step, -1.15 / 30 is about
        // -0.038.
        w->scale.y = -w->scale.x / kFlyFrames;
        w->mode = kEndHoldMode;
        [[fallthrough]];
    case kEndHoldMode:
        if (--r->end <= 0) w->mode = kFlyAway;
        break;
    case kFlyAway: {
        const float s = ScreenScaleX();
        w->position.x += (s * kClockX - s * 640.0f - kRightInset) / kFlyFrames;
        w->position.y -= kFlyRise;
        w->scale.x += w->scale.y;
        if (w->scale.x > 0.0f) break;
        // Up to six targets still uncounted are credited as steps: with a total of 6 after three
        // steps, two left over add 4 and 5, giving 15.
        AddSteps(r, std::min<int32_t>(std::max<int32_t>(Targets(w), 0), kLeftoverSteps));
        // The payout takes over the counter's place in the live count.
        if (Task* payout = CreateTask(kTaskFlagTaskWork, kPayoutLevel, TimeBonusPayoutExec)) {
            payout->work->value = static_cast<uint32_t>(r->total);
            payout->work->userWord = kPayoutFrames;
            payout->destructor = PayoutDestruct;
        } else {
            Live(-1);
        }
        // Must be set before DestroyTask, because CounterDestruct reads it to skip its own
        // Live(-1).
        w->mode = kFinished;
        if (Counter == task) Counter = nullptr;
        DestroyTask(task);
        return;
    }
    default:
        break;
    }
}

void TimeBonusPayoutExec(Task* task) {
    TaskWork* w = task->work;
    // userWord starts at 3 and a second is paid at -1, so a total of 2 pays on the 4th and 8th
    // runs, and the task ends on the 8th.
    if (--w->userWord >= 0) return;
    w->userWord = kPayoutFrames;
    if (static_cast<int32_t>(w->value) > 0) {
        --w->value;
        OneSecondNow();
    }
    if (w->value == 0) DestroyTask(task);
}

void SetTimeBonusTargets(Task* counter, int32_t count) {
    if (counter == nullptr || counter->work == nullptr) return;
    // The clamp keeps the count inside a signed byte. Hits already credited are kept.
    Targets(counter->work) = static_cast<int8_t>(std::clamp<int32_t>(count, 0, 127));
}

void AddTimeBonusKill(Task* counter) {
    if (counter != nullptr) {
        if (counter == Counter && counter->work != nullptr) ++Hits(counter->work);
        return;
    }
    Task* live = LiveCounter();
    if (live == nullptr) {
        OneSecondNow();
        return;
    }
    ++Targets(live->work);
    ++Hits(live->work);
}

// Adds no target, so the hit waits until Targets is above 0 as well.
void AddTimeBonusCount(void*) {
    Task* live = LiveCounter();
    if (live == nullptr) {
        OneSecondNow();
        return;
    }
    ++Hits(live->work);
}

void AddHitCount() {
    AddTimeBonusCount(nullptr);
}

int32_t GetTimeBonusLiveCount() {
    return g_liveCount;
}

// Live is not called, so the countdown setting is not restored here; the next first counter saves
// a fresh one.
void ResetTimeBonus() {
    Counter = nullptr;
    g_liveCount = 0;
}
