/*
 * Keeps one global counter whose shown total chases a target, and draws it as digit wheels. Each
 * step either advances the roll in progress or, once that is finished, splits the shown total into
 * old and new digits and starts the next roll up or down. Draw only reads this state and blends
 * the two digit sets by phase. Setting the total changes the target and the saved total at once,
 * while the wheels catch up over later frames.
 */
#include "garden/ringcounter.h"

#include "Advertise/savedata.h"
#include "content/gardencommonart.h"
#include "content/modules.h"
#include "garden/draw2d.h"
#include "garden/gardenfile.h"
#include "lib3d/drawstate.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr int32_t kCounterLevel = 3;
constexpr uint8_t kRollIdle = 0;
constexpr uint8_t kRollDone = 3;
constexpr float kRowTop = 9.0f;
constexpr float kRowHeight = 22.0f;
constexpr float kDigitWidth = 20.0f;
constexpr float kLowestDigitX = 152.0f;
constexpr float kFrameRight = 188.0f;
constexpr float kCounterHeight = 40.0f;
constexpr float kIconRight = 32.0f;
constexpr float kFrameEnd = 172.0f;
constexpr int32_t kDigitColour = -1;
constexpr int32_t kSheetColour = -1;

struct RingCounter {
    float x, y;
    int32_t started;
    int32_t target;
    int32_t shown;
    uint8_t targetDigits[kRingDigits];
    uint8_t oldDigits[kRingDigits];
    uint8_t newDigits[kRingDigits];
    uint8_t phase;
    // Added to phase each frame: 1 while rolling up (1, 2, 3), -1 while rolling down (2, 1, 0).
    int8_t step;
    Task* task;
};

RingCounter g_counter{};

int32_t Clamp(int64_t n) {
    return static_cast<int32_t>(std::clamp<int64_t>(n, 0, kMostRingTotal));
}

int32_t DigitCount(int32_t c) {
    int32_t n = 0;
    for (; c > 0; c /= 10)
        ++n;
    return n;
}

int32_t Highest(const uint8_t* d) {
    for (int32_t i = kRingDigits - 1; i >= 0; --i)
        if (d[i] != kDigitBlank) return i;
    return 0;
}

// Raises wheels 0 to g by one each. The factor 9/10 picks the longest row of ones that cannot pass
// the target: a gap of 12 gives 10, two digits, so +11, while a gap of 11 gives 9 and only +1.
// From 0 to 150 the total shows 111, 122, 133, 144, then single steps.
void RollUp(RingCounter& c) {
    const int32_t count = DigitCount((c.target - c.shown) * 9 / 10);
    int32_t g = count > 0 ? count - 1 : 0;
    // A wheel at 9 turns to 0, so the wheel above must roll as well to take the carry: 149 becomes
    // 150 by rolling two wheels for a gap of 1.
    while (g < kRingDigits - 1 && c.newDigits[g] == 9)
        ++g;
    for (int32_t p = g; p >= 0; --p) {
        uint8_t& d = c.newDigits[p];
        d = d == kDigitBlank ? 1 : d == 9 ? 0 : static_cast<uint8_t>(d + 1);
    }
    c.shown = al_joindigits(c.newDigits);
    c.phase = 1;
    c.step = 1;
}

// Mirror of RollUp, with zeros borrowing from the wheel above: 100 falls to 99 as the two zeros
// turn to 9 and the leading 1 goes blank. The lowest wheel never goes blank from 1, so the total
// can end at a visible 0.
void RollDown(RingCounter& c) {
    const int32_t count = DigitCount((c.shown - c.target) * 9 / 10);
    int32_t g = count > 0 ? count - 1 : 0;
    while (g < kRingDigits - 1 && c.oldDigits[g] == 0)
        ++g;
    const int32_t highest = Highest(c.oldDigits);
    for (int32_t p = g; p >= 0; --p) {
        uint8_t& d = c.oldDigits[p];
        if (d == 0)
            d = 9;
        else if (d == 1 && p == highest && p > 0)
            d = kDigitBlank;
        else if (d != kDigitBlank)
            d = static_cast<uint8_t>(d - 1);
    }
    // The old wheels hold the lowered digits: the phase runs back from 3 to 0, where they show alone.
    c.shown = al_joindigits(c.oldDigits);
    c.phase = 2;
    c.step = -1;
}

// The glyph of digit n of the common sheet, in 1/4096 texture units.
SpriteRect Glyph(int32_t n, float left, float top, float bottom, float cutTop, float cutBottom) {
    // Digits 0 to 7 share one row and 8 and 9 start the next, because an eighth step would end at
    // 2652 + 1408 + 152 = 4212, beyond 4096. The cuts are shares of the glyph's height of 336: a
    // cutTop of 1/3 in the first row starts at 8 + 112 = 120.
    const int32_t u = n < 8 ? 2652 + 176 * n : 12 + 176 * (n - 8);
    const int32_t v0 = n < 8 ? 8 : 360;
    const int32_t v1 = n < 8 ? 344 : 696;
    const float span = static_cast<float>(v1 - v0);
    SpriteRect r{};
    r.leftX = static_cast<int16_t>(left);
    r.rightX = static_cast<int16_t>((left + kDigitWidth));
    r.topY = static_cast<int16_t>(top);
    r.bottomY = static_cast<int16_t>(bottom);
    r.leftU = static_cast<int16_t>(u);
    r.rightU = static_cast<int16_t>(u + 152);
    r.topV = static_cast<int16_t>(static_cast<float>(v0) + span * cutTop);
    r.bottomV = static_cast<int16_t>(static_cast<float>(v0) + span * cutBottom);
    return r;
}

void DrawDigit(int32_t n, float left, float top, float bottom, float cutTop, float cutBottom) {
    // Blank wheels arrive as -1, and a roll at its end leaves a slice of no height; neither is
    // drawn.
    if (n < 0 || n > 9 || bottom <= top) return;
    const SpriteRect r = Glyph(n, left, top, bottom, cutTop, cutBottom);
    al_drawspriterect(&r, kDigitColour);
}

// A piece of the counter sheet from left to right, the counter's height from the top.
void SheetPiece(const GardenSheetRect& piece, float left, float right, float top) {
    SpriteRect r{};
    r.leftX = static_cast<int16_t>(left);
    r.rightX = static_cast<int16_t>(right);
    r.topY = static_cast<int16_t>(top);
    r.bottomY = static_cast<int16_t>((top + kCounterHeight));
    r.leftU = piece.u0;
    r.rightU = piece.u1;
    r.topV = piece.v0;
    r.bottomV = piece.v1;
    al_drawspriterect(&r, kSheetColour);
}

void Draw(Task*) {
    const RingCounter& c = g_counter;
    TEXLIST* list = GetLinkedTexList("AL_TEX_COMMON");
    if (list == nullptr || TexListNotReady(list) != 0) list = al_commontexlist();
    if (DrawsSkipped() || list == nullptr) return;
    al_set2dstates();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    SetTexList(list);
    SetTexture(kGardenCounterSheet);
    SheetPiece(kCounterRingIcon, c.x, c.x + kIconRight, c.y);
    SheetPiece(kCounterFrame, c.x + kIconRight, c.x + kFrameEnd, c.y);
    SheetPiece(kCounterFrameEnd, c.x + kFrameEnd, c.x + kFrameRight, c.y);
    SetTexture(kGardenNumberFont);
    const float top = c.y + kRowTop;
    const float bottom = top + kRowHeight;
    // The share of the row the new digit holds: the old digit leaves upward and the new one comes in from
    // below as the phase rises, the other way as it falls.
    const float in = static_cast<float>(c.phase) / 3.0f;
    for (int32_t i = 0; i < kRingDigits; ++i) {
        // Wheel 0 is the rightmost. Wheel 6 lands at 152 - 120 = 32, so the row exactly fills the
        // frame between the icon and the end piece.
        const float left = c.x + kLowestDigitX - kDigitWidth * static_cast<float>(i);
        const int32_t o = c.oldDigits[i] == kDigitBlank ? -1 : c.oldDigits[i];
        const int32_t n = c.newDigits[i] == kDigitBlank ? -1 : c.newDigits[i];
        if (o == n) {
            DrawDigit(n, left, top, bottom, 0.0f, 1.0f);
            continue;
        }
        // At phase 1 the cut is 22 / 3, about 7.3: the old digit loses its top third and the new
        // one shows its top third below it. Cutting texture and height by the same share keeps the
        // glyphs from being squashed.
        const float cut = kRowHeight * in;
        DrawDigit(o, left, top, bottom - cut, in, 1.0f);
        DrawDigit(n, left, bottom - cut, bottom, 0.0f, in);
    }
}

void CounterTask(Task* task) {
    al_ringcounterstep();
    Draw(task);
}

void CounterDestroy(Task* task) {
    // The comparison keeps the end of an earlier task from clearing the pointer to a newer one.
    if (g_counter.task == task) g_counter.task = nullptr;
}

} // namespace

void al_splitdigits(int32_t n, uint8_t* digits) {
    n = Clamp(n);
    for (int32_t i = 0; i < kRingDigits; ++i) {
        // Zeros inside a number survive because n is still above 0 there: 305 gives 5, 0, 3 and
        // then four blanks.
        digits[i] = (n > 0 || i == 0) ? static_cast<uint8_t>(n % 10) : kDigitBlank;
        n /= 10;
    }
}

int32_t al_joindigits(const uint8_t* digits) {
    int32_t n = 0;
    for (int32_t i = kRingDigits - 1; i >= 0; --i)
        if (digits[i] != kDigitBlank) n = n * 10 + digits[i];
    return n;
}

void al_ringcounterstart(float x, float y, int32_t align) {
    // Must come before the reset, which wipes the task pointer and would leave the old task
    // running.
    al_ringcounterkill();
    g_counter = RingCounter{};
    g_counter.task = CreateTask(0, kCounterLevel, CounterTask);
    if (g_counter.task != nullptr) {
        g_counter.task->display = Draw;
        g_counter.task->destructor = CounterDestroy;
    }
    al_ringcountersetpos(x, y, align);
}

void al_ringcountersetpos(float x, float y, int32_t align) {
    // The larger shift wins if both flags are set. With 188, an x of 640 becomes 452 and the
    // counter's right edge falls on 640.
    if ((align & kRingAlignLeft188) != 0)
        x -= 188.0f;
    else if ((align & kRingAlignLeft94) != 0)
        x -= 94.0f;
    if ((align & kRingAlignUp40) != 0)
        y -= 40.0f;
    else if ((align & kRingAlignUp94) != 0)
        y -= 94.0f;
    g_counter.x = x;
    g_counter.y = y;
}

void al_ringcounterkill() {
    Task* task = g_counter.task;
    g_counter.task = nullptr;
    if (task != nullptr) FreeTask(task);
}

void al_setringtotal(int64_t n) {
    const int32_t total = Clamp(n);
    g_counter.target = total;
    al_splitdigits(total, g_counter.targetDigits);
    SetTotalRings(static_cast<uint32_t>(total));
}

void al_addringtotal(int64_t d) {
    // Builds on the target, not the shown total, so amounts added during a roll accumulate. The
    // sum is 64-bit and clamped afterwards: 9999990 plus 20 gives 9999999.
    al_setringtotal(static_cast<int64_t>(g_counter.started != 0 ? g_counter.target : GetTotalRings()) + d);
}

void al_ringcounterstep() {
    RingCounter& c = g_counter;
    // The first step takes over the saved total directly, so a new counter appears at its value
    // without rolling.
    if (c.started == 0) {
        c.target = c.shown = Clamp(GetTotalRings());
        c.phase = kRollIdle;
        c.started = 1;
        al_splitdigits(c.target, c.targetDigits);
    }
    // A roll always runs to its end, so a target changed midway waits. A finished phase falls
    // through and can start the next roll in the same call, which leaves no idle frame between
    // rolls.
    if (c.phase != kRollIdle && c.phase != kRollDone) {
        c.phase = static_cast<uint8_t>(c.phase + c.step);
        return;
    }
    al_splitdigits(c.shown, c.oldDigits);
    al_splitdigits(c.shown, c.newDigits);
    if (c.shown < c.target)
        RollUp(c);
    else if (c.shown > c.target)
        RollDown(c);
}

int32_t al_ringcountershown() {
    return g_counter.shown;
}
int32_t al_ringcounterphase() {
    return g_counter.phase;
}
const uint8_t* al_ringcounterold() {
    return g_counter.oldDigits;
}
const uint8_t* al_ringcounternew() {
    return g_counter.newDigits;
}
