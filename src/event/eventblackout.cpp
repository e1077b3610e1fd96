// The blackout overlay and the screen polygon.
#include "event/eventblackout.h"

#include "fenwold/debugtext.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "render/draw3d.h"
#include "task.h"
#include "taskhandle.h"

#include <new>

namespace {

// Runs two screen effects as tasks whose records hang on user0 and are freed by their destructors.
// The overlay's exec counts frames, moves its mode along the schedule and then queues either solid
// black or static. A handle to the newest overlay lets the noise, delete and query routines work
// without a task pointer. The polygon is instead passed around by its task, which is checked
// before use, and its exec eases the alpha before queuing a scaled copy of the points.
constexpr int32_t kLevel = 5;
constexpr float kScreenWidth = 640.0f;
constexpr float kScreenHeight = 480.0f;
constexpr float kBlackDepth = 22046.8f;
constexpr float kDotDepth = 22047.0f;
constexpr uint32_t kOpaqueBlack = 0xff000000u;
constexpr uint32_t kWhiteRgb = 0x00ffffffu;
constexpr int32_t kDots = 1000;
constexpr int32_t kScheduledAlpha = 240;
constexpr int32_t kFadeSpan = 112;
constexpr int32_t kFlickerPeriod = 60;
constexpr int32_t kBlendSourceAlpha = 8;
constexpr int32_t kBlendInverseSourceAlpha = 6;
constexpr float kPolygonDepth = -1.0f;
constexpr int32_t kPolygonFlags = 0x60;

struct BlackoutRecord {
    uint8_t alpha;
    uint8_t step;
    int32_t black, flicker, fade, hold, noise;
    // Shared by the timed modes, so each change to another timed mode must set it back to 0.
    int32_t counter;
};

TaskHandle g_blackout;

// For generator values up to 32767 the result stays below 1, which keeps the dots inside the
// screen's width and height.
float Rand01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

void DrawBlack() {
    LateDrawRect2D(0.0f, 0.0f, kScreenWidth * RenderScreenScaleX(), kScreenHeight * RenderScreenScaleY(),
                   kBlackDepth, kOpaqueBlack, kLatePlain);
}

// Queues a black rectangle and 1000 white dots at the same alpha. Idle mode comes here too with
// alpha 0: nothing shows, but each drawn frame still takes 2000 random numbers, so leaving early
// at 0 would shift the generator for its other users.
void DrawStatic(uint8_t alpha) {
    const float w = kScreenWidth * RenderScreenScaleX();
    const float h = kScreenHeight * RenderScreenScaleY();
    const uint32_t a = static_cast<uint32_t>(alpha) << 24;
    LateDrawRect2D(0.0f, 0.0f, w, h, kBlackDepth, a, kLatePlain);
    for (int32_t i = 0; i < kDots; ++i) {
        // Cut to whole pixels after scaling, so a dot stays one pixel in size at every screen
        // scale.
        const auto x = static_cast<float>(static_cast<int32_t>(Rand01() * w));
        const auto y = static_cast<float>(static_cast<int32_t>(Rand01() * h));
        LateDrawRect2D(x, y, x + 1.0f, y + 1.0f, kDotDepth, a | kWhiteRgb, kLatePlain);
    }
}

// In every 60 frames the static shows for two bursts, of 6 and 4 frames. Counter 75 gives t = 15
// and shows; counter 81 gives 21 and is black.
bool FlickerShows(int32_t counter) {
    const int32_t t = counter % kFlickerPeriod;
    return (t >= 15 && t <= 20) || (t >= 50 && t <= 53);
}

BlackoutRecord* RecordOf(Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<BlackoutRecord*>(task->work->user0.p)
                                                    : nullptr;
}

// The mode moves on first, but black is chosen by the mode the run began in, so the run that ends
// a phase still draws that phase. With black = 3, counters 1, 2 and 3 all draw black and flicker
// starts on the fourth run; 0 still gives one black frame.
void BlackoutExec(Task* task) {
    BlackoutRecord* r = RecordOf(task);
    if (r == nullptr) return;
    uint8_t& mode = task->work->mode;
    bool black = false;
    switch (mode) {
    case kBlackoutBlack:
        black = true;
        if (++r->counter >= r->black) {
            mode = kBlackoutFlicker;
            r->counter = 0;
        }
        break;
    case kBlackoutFlicker:
        ++r->counter;
        black = !FlickerShows(r->counter);
        if (r->counter >= r->flicker) {
            mode = kBlackoutFade;
            r->counter = 0;
        }
        break;
    case kBlackoutFade:
        // A fade of n frames lowers the alpha n - 1 times, and the n-th run switches to hold. The
        // test against step stops the byte from wrapping below 0.
        if (++r->counter < r->fade) {
            r->alpha = static_cast<uint8_t>(r->alpha > r->step ? r->alpha - r->step : 0);
        } else {
            mode = kBlackoutHold;
            r->counter = 0;
        }
        break;
    case kBlackoutHold:
        // Hold keeps drawing static at whatever alpha the fade left. The run that ends it zeroes
        // the alpha before the draw below.
        if (++r->counter >= r->hold) {
            r->alpha = 0;
            mode = kBlackoutIdle;
        }
        break;
    case kBlackoutNoise:
        if (++r->counter >= r->noise) {
            r->alpha = 0;
            mode = kBlackoutIdle;
        }
        break;
    default:
        break;
    }
    // Tested after the counting, so skipped draws do not stretch the schedule.
    if (DrawsSkipped()) return;
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendInverseSourceAlpha);
    if (black)
        DrawBlack();
    else
        DrawStatic(r->alpha);
}

void BlackoutDestructor(Task* task) {
    if (task->work == nullptr) return;
    // A newer overlay may have taken the handle, so it is cleared only when it still points to
    // this task.
    if (TaskFromHandle(g_blackout) == task) g_blackout = TaskHandle{};
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

// Returns the zeroed record so that the caller can fill in its schedule. The destructor is
// attached once user0 holds the record.
BlackoutRecord* CreateBlackout(uint8_t mode) {
    Task* task = CreateTask(kTaskFlagTaskWork, kLevel, BlackoutExec);
    if (task == nullptr) return nullptr;
    void* p = GameCalloc(1, sizeof(BlackoutRecord));
    if (p == nullptr) {
        DebugPrintf("EV_CreateBlackoutOverlay: no record\n");
        FreeTask(task);
        return nullptr;
    }
    task->work->user0.p = new (p) BlackoutRecord{};
    task->work->mode = mode;
    task->destructor = BlackoutDestructor;
    g_blackout = MakeTaskHandle(task);
    return static_cast<BlackoutRecord*>(p);
}

// Screen polygon -----------------------------------------------------------------------------------------

struct PolygonWork {
    const float* points;
    int32_t count;
    float depth;
    uint32_t color;
    // The easing divisor, not a countdown: it keeps its value, and 0 leaves the colour as it is.
    int32_t frames;
    int32_t target;
};

void PolygonExec(Task* task) {
    auto* p = static_cast<PolygonWork*>(task->work->user0.p);
    if (p == nullptr) return;
    if (p->frames > 0) {
        const int32_t alpha = static_cast<int32_t>(p->color >> 24);
        // With target 255 and frames 4, alpha 0 goes to 63, 111, 147 and so on. The division
        // truncates, so this rise settles at 252.
        const int32_t next = (alpha * (p->frames - 1) + p->target) / p->frames;
        p->color = (p->color & kWhiteRgb) | static_cast<uint32_t>(next & 0xff) << 24;
    }
    if (DrawsSkipped()) return;
    const size_t n = static_cast<size_t>(p->count);
    // The polygon is queued and not drawn at once, so its arrays come from late_alloca and not
    // from the stack. If either is refused, this frame's draw is dropped, but the easing has
    // already been done.
    auto* points = static_cast<float*>(late_alloca(n * 2 * sizeof(float)));
    auto* colors = static_cast<uint32_t*>(late_alloca(n * sizeof(uint32_t)));
    if (points == nullptr || colors == nullptr) return;
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    for (size_t i = 0; i < n; ++i) {
        points[2 * i] = p->points[2 * i] * sx;
        points[2 * i + 1] = p->points[2 * i + 1] * sy;
        colors[i] = p->color;
    }
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendInverseSourceAlpha);
    const PolygonRecord record = {points, colors, nullptr, p->count};
    LateDrawPolygon2D(&record, p->count, p->depth, kPolygonFlags, kLatePlain);
}

void PolygonDestructor(Task* task) {
    if (task->work == nullptr) return;
    // Frees the record only; the points belong to the script.
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

PolygonWork* LivePolygon(Task* task) {
    // Liveness is tested before exec is read, and exec before user0 is cast, so an old pointer or
    // another kind of task gives null.
    if (task == nullptr || IsTaskLive(task) == 0 || task->exec != PolygonExec) return nullptr;
    return static_cast<PolygonWork*>(task->work->user0.p);
}

} // namespace

void EV_CreateBlackoutOverlay(int32_t black, int32_t flicker, int32_t fade, int32_t hold) {
    BlackoutRecord* r = CreateBlackout(kBlackoutBlack);
    if (r == nullptr) return;
    const int32_t frames = fade > 0 ? fade : 1;
    r->alpha = kScheduledAlpha;
    // With fade 30 the step is 112 / 30 + 1 = 4, and 29 steps take the alpha from 240 to 124. The
    // added 1 keeps long fades moving: 200 frames give step 1, not 0. The largest step, 113, fits
    // the byte.
    r->step = static_cast<uint8_t>(kFadeSpan / frames + 1);
    r->black = black;
    r->flicker = flicker;
    r->fade = fade;
    r->hold = hold;
}

void EV_CreateBlackoutOverlayIdle() {
    CreateBlackout(kBlackoutIdle);
}

void EV_BlackoutOverlayNoise(int32_t frames, int32_t alpha) {
    Task* task = TaskFromHandle(g_blackout);
    BlackoutRecord* r = RecordOf(task);
    if (r == nullptr) {
        DebugPrintf("EV_BlackoutOverlayNoise: no overlay\n");
        return;
    }
    // Breaks into any mode, so a running schedule is dropped and not resumed. The alpha is cut to
    // a byte: 300 becomes 44.
    task->work->mode = kBlackoutNoise;
    r->counter = 0;
    r->noise = frames;
    r->alpha = static_cast<uint8_t>(alpha);
}

Task* EV_DeleteBlackoutOverlay() {
    Task* task = TaskFromHandle(g_blackout);
    if (task == nullptr) return nullptr;
    DestroyTask(task);
    // Deletion is deferred, so the handle is cleared here for the other routines to stop finding
    // the overlay at once.
    g_blackout = TaskHandle{};
    return task;
}

int32_t EV_BlackoutOverlayMode() {
    Task* task = TaskFromHandle(g_blackout);
    return RecordOf(task) != nullptr ? task->work->mode : -1;
}

int32_t EV_BlackoutOverlayAlpha() {
    const BlackoutRecord* r = RecordOf(TaskFromHandle(g_blackout));
    return r != nullptr ? r->alpha : -1;
}

int32_t EV_BlackoutOverlayStep() {
    const BlackoutRecord* r = RecordOf(TaskFromHandle(g_blackout));
    return r != nullptr ? r->step : -1;
}

Task* EV_CreateScreenPolygon(const float* points, int32_t count, uint32_t argb) {
    if (points == nullptr || count < 3) {
        DebugPrintf("EV_CreateScreenPolygon: %d points refused\n", count);
        return nullptr;
    }
    Task* task = CreateTask(kTaskFlagTaskWork, kLevel, PolygonExec);
    if (task == nullptr) return nullptr;
    void* p = GameCalloc(1, sizeof(PolygonWork));
    if (p == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    // Frames start at 0, so the polygon keeps its colour until EV_ScreenPolygonFade is called.
    task->work->user0.p = new (p) PolygonWork{points, count, kPolygonDepth, argb, 0, 0};
    task->destructor = PolygonDestructor;
    return task;
}

void EV_ScreenPolygonFade(Task* polygon, int32_t target, int32_t frames) {
    PolygonWork* p = LivePolygon(polygon);
    if (p == nullptr) {
        DebugPrintf("EV_ScreenPolygonFade: no polygon\n");
        return;
    }
    p->target = target;
    p->frames = frames;
    // PolygonExec does not ease when frames is below 1, so the target has to be written into the
    // colour here.
    if (frames < 1) p->color = (p->color & kWhiteRgb) | static_cast<uint32_t>(target & 0xff) << 24;
}

int32_t EV_ScreenPolygonAlpha(Task* polygon) {
    const PolygonWork* p = LivePolygon(polygon);
    return p != nullptr ? static_cast<int32_t>(p->color >> 24) : -1;
}
