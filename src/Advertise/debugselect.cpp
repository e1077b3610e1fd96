/*
 * Runs a stage and character picker as one task whose mode byte steps from fade-in through
 * choosing to fade-out and teardown. DebugStageSelectInit resets the heap and task pool, creates
 * that task and clears the result. While choosing, ChooseStep turns pressed buttons into a
 * character position in subMode and a list cursor in user0, then copies the cursor's pair to
 * g_choice. Deciding passes the character and stage on before the fade-out starts;
 * DebugStageSelectStep reads 1 only after the fade has ended.
 */
#include "Advertise/debugselect.h"

#include "Advertise/screenfade.h"
#include "fenwold/debugtext.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "pad.h"
#include "stageload.h"
#include "task.h"

#include <array>

namespace {

// Values 4 and 5 have no state; the exec's default case returns on them without drawing.
enum : uint8_t {
    kStateStart = 0,
    kStateFadeInFirst = 1,
    kStateFadeIn = 2,
    kStateChoose = 3,
    kStateFadeOut = 6,
    kStateDone = 7,
};

constexpr uint32_t kPadCancel = 0x02;
// Two bits, so either button decides.
constexpr uint32_t kPadDecide = 0x0C;
constexpr uint32_t kPadUp = 0x10;
constexpr uint32_t kPadDown = 0x20;
constexpr uint32_t kPadLeft = 0x40;
constexpr uint32_t kPadRight = 0x80;
constexpr uint32_t kPadCharacterBack = 0x400;

constexpr int32_t kColumn = 28;
constexpr int32_t kLastEntry = kDebugStageCount - 1;

constexpr uint32_t kHeaderColour = 0xffd0b072u;
constexpr uint32_t kTextColour = 0xffc0c0c0u;
constexpr uint32_t kMarkerColour = 0xffe04054u;
constexpr int32_t kBackgroundTop = 0x40;
constexpr int32_t kBackgroundRight = 0x100060;
constexpr int32_t kBackgroundBottom = 0x2078;

// Packs the column into the upper 16 bits and the row into the lower: (25, 27) gives 0x19001B.
constexpr int32_t Cell(int32_t column, int32_t row) {
    return column << 16 | row;
}

// The running total is 33 pairs after level 10, 49 after level 25, 71 after level 33 and 79 after
// level 42.
constexpr std::array<DebugStageEntry, kDebugStageCount> BuildList() {
    std::array<DebugStageEntry, kDebugStageCount> list{};
    int n = 0;
    auto add = [&](int level, int firstAct, int lastAct) {
        for (int act = firstAct; act <= lastAct; ++act)
            list[static_cast<size_t>(n++)] = {static_cast<uint8_t>(level), static_cast<uint8_t>(act)};
    };
    add(0, 0, 0);
    for (int level = 1; level <= 7; ++level)
        add(level, 0, 2);
    add(8, 0, 3);
    add(9, 0, 3);
    add(10, 0, 2);
    add(12, 0, 3);
    for (int level : {15, 16, 17})
        add(level, 0, 0);
    add(18, 0, 1);
    for (int level = 19; level <= 25; ++level)
        add(level, 0, 0);
    add(26, 0, 5);
    add(29, 0, 5);
    add(32, 0, 5);
    add(33, 0, 3);
    for (int level = 35; level <= 42; ++level)
        add(level, 0, 0);
    return list;
}

constexpr std::array<DebugStageEntry, kDebugStageCount> kStageList = BuildList();
// With too few pairs the last entry would stay zero and fail here; too many would index past the
// array, which constant evaluation rejects.
static_assert(kStageList[kLastEntry].level == 42, "the list holds 79 pairs");

// Shares its order with the names and pictures, so a cursor position indexes all three: position 3
// is id 7.
constexpr int32_t kCharacterIds[kDebugCharacterCount] = {0, 2, 3, 7, 5, 6};
constexpr const char* kCharacterNames[kDebugCharacterCount] = {"TORVO   ", "KIPO    ", "BRUDO   ",
                                                               "DUNMO   ", "LIRRA   ", "Q_408   "};

// The menu block's stage-choice words.
struct StageChoice {
    int16_t result;
    int16_t characterCount;
    uint8_t level, act;
};
// Static rather than in the task's work, so the result outlives TaskKillAll.
StageChoice g_choice = {0, 0, 0, 0};

// The six character pictures of the screen.
TEXNAME g_pictureNames[kDebugCharacterCount] = {
    {const_cast<char*>("dsel_torvo"), 0, nullptr}, {const_cast<char*>("dsel_kipo"), 0, nullptr},
    {const_cast<char*>("dsel_brudo"), 0, nullptr}, {const_cast<char*>("dsel_dunmo"), 0, nullptr},
    {const_cast<char*>("dsel_lirra"), 0, nullptr}, {const_cast<char*>("dsel_q408"), 0, nullptr}};
TEXLIST g_pictures = {g_pictureNames, kDebugCharacterCount};

void DrawHeader(const TaskWork* work) {
    SetTexList(&g_pictures);
    DebugPrintSetColor(kHeaderColour);
    DebugPrintString(Cell(25, 27), "<-X        B->");
    DebugPrintSetColor(kTextColour);
    // The name is padded to eight characters and exactly fills the gap between the two button
    // hints, which starts at column 25 + 3.
    DebugPrintString(Cell(28, 27), kCharacterNames[work->subMode % kDebugCharacterCount]);
}

void DrawMarker(int32_t cursor) {
    // Cursor 60 is past 2 * 28, so it lands in text column 25, row 60 % 28 + 1 = 5.
    const int32_t column = cursor < kColumn ? 1 : cursor < 2 * kColumn ? 13 : 25;
    const int32_t row = cursor % kColumn + 1;
    DebugPrintSetColor(kMarkerColour);
    DebugPrintString(Cell(column, row), "@");
    DebugPrintSetColor(kTextColour);
}

void ChooseStep(TaskWork* work) {
    const uint32_t pressed = PublishedMenuPressed[0];
    if (pressed & kPadDecide) {
        work->mode = kStateFadeOut;
        SetCurrentCharacter(kCharacterIds[work->subMode % kDebugCharacterCount]);
        // Uses the pair stored before this frame's cursor move, because g_choice is refreshed
        // further down.
        SetLevelAct(g_choice.level, g_choice.act);
        StartFadeFromCurrentColor();
    } else if (pressed & kPadCharacterBack) {
        // Zero is handled apart: a byte would wrap to 255, and 255 % 6 is 3, not the last position
        // 5.
        work->subMode =
            static_cast<uint8_t>(work->subMode == 0 ? kDebugCharacterCount - 1 : work->subMode - 1);
    } else if (pressed & kPadCancel) {
        work->subMode = static_cast<uint8_t>((work->subMode + 1) % kDebugCharacterCount);
    }
    DrawHeader(work);
    work->user0.i = MoveDebugStageCursor(work->user0.i, pressed);
    const DebugStageEntry& entry = kStageList[static_cast<size_t>(work->user0.i)];
    g_choice.level = entry.level;
    g_choice.act = entry.act;
}

} // namespace

const DebugStageEntry& GetDebugStageEntry(int32_t n) {
    return kStageList[static_cast<size_t>(n < 0 ? 0 : n > kLastEntry ? kLastEntry : n)];
}

int32_t GetDebugCharacterId(int32_t n) {
    return kCharacterIds[n < 0 || n >= kDebugCharacterCount ? 0 : n];
}

int32_t MoveDebugStageCursor(int32_t cursor, uint32_t pressed) {
    int32_t c = cursor;
    if (pressed & kPadDown) ++c;
    if (pressed & kPadUp) --c;
    if (pressed & kPadLeft) {
        const int32_t from = c;
        c = from - kColumn;
        // From the first column, wrap to the third: 5 gives -23, then 61.
        if (c < 0) c = from + 2 * kColumn;
        // The third column has only 23 entries, so rows below it go to the second instead: 25
        // gives 81, then 53.
        if (c > kLastEntry) c = from + kColumn;
    }
    if (pressed & kPadRight) {
        const int32_t from = c;
        c = from + kColumn;
        // From 51 on, adding 28 passes the last entry 78, so wrap to the first column: 60 becomes
        // 4.
        if (from >= 51 && from <= 99) c = from - 2 * kColumn;
        // Entries 51 to 55 are in the second column, where going back two overshoots: 53 gives -3,
        // then 25.
        if (c < 0) c = from - kColumn;
    }
    // Stepping down from 78 goes to 0, and up from 0 goes to 78.
    if (c > kLastEntry) c = 0;
    if (c < 0) c = kLastEntry;
    return c;
}

void DebugStageSelectInit() {
    GameHeapInit();
    TaskPoolInit();
    CreateTask(kTaskFlagTaskWork, 1, DebugStageSelectExec);
    DisableControl();
    // Still 1 after an earlier visit, which would end this one at once.
    g_choice.result = 0;
    g_choice.characterCount = kDebugCharacterCount;
}

int32_t DebugStageSelectStep() {
    return g_choice.result;
}

void DebugStageSelectExec(Task* task) {
    TaskWork* work = task->work;
    switch (work->mode) {
    case kStateStart:
        StartFadeFromBlack();
        work->mode = kStateFadeInFirst;
        [[fallthrough]];
    case kStateFadeInFirst:
        if (UpdateScreenFade() == -1) return;
        LoadTexList(&g_pictures);
        work->mode = kStateFadeIn;
        g_choice.level = static_cast<uint8_t>(GetGameState().level);
        g_choice.act = static_cast<uint8_t>(GetGameState().act);
        SetBackgroundColor(kBackgroundTop, kBackgroundRight, kBackgroundBottom);
        return;
    case kStateFadeIn: {
        const int32_t fade = UpdateScreenFade();
        DrawHeader(work);
        if (fade == -1) {
            work->mode = kStateChoose;
            EnableControl();
        }
        break;
    }
    case kStateChoose:
        ChooseStep(work);
        break;
    case kStateFadeOut:
        DisableControl();
        if (UpdateFadeToBlack() == -1) {
            work->mode = kStateDone;
            return;
        }
        DrawHeader(work);
        break;
    case kStateDone:
        // Reached one frame after the fade ends.
        g_choice.result = 1;
        ReleaseTexList(&g_pictures);
        TaskKillAll(); // frees this task too: nothing may touch it afterwards
        return;
    default:
        return;
    }
    // Only the states that break get here; those that return draw no marker.
    DrawMarker(work->user0.i);
}
