/*
 * Runs two menu screens that list trial courses, one for stages and one for sub-games, on one set
 * of functions. A descriptor holds what differs, and a slot ties a screen to its live task and
 * record. The exec step handles entering, leaving, fading and input and writes the record; the
 * display step reads the record and draws. Choosing a course opens a confirmation dialog, whose
 * draw hook finds the course through a shared pointer. A yes requests the next screen, and the
 * chosen level and act are handed on when this screen starts to leave.
 */
#include "Advertise/trialselect.h"

#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/menudraw.h"
#include "Advertise/menuquery.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/menushape.h"
#include "Advertise/savedata.h"
#include "Advertise/sprite2d.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "pad.h"
#include "render/LogoSequence.h"
#include "render/draw3d.h"
#include "task.h"

#include <cmath>
#include <new>
#include <numbers>

namespace {

constexpr int32_t kTrialTaskLevel = 4;
constexpr int32_t kMenuMusicTrial = 4;
constexpr int32_t kPromptRise = 28;
constexpr int32_t kShownRows = 5;
constexpr int32_t kMaxCourses = 10;
constexpr uint32_t kPadUp = 0x10;
constexpr uint32_t kPadDown = 0x20;
constexpr uint32_t kNoAnswer = 0x80;
constexpr uint32_t kAnswerYes = 0;
constexpr uint32_t kAnswerNo = 1;

constexpr uint32_t kCursorRed = 0xFFFF0000u;
constexpr uint32_t kPanelBlue = 0xFF12B4FFu;
constexpr uint32_t kWindowTop = 0x78117BFFu;
constexpr uint32_t kWindowBottom = 0x78002E67u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr float kPopScale = 1.5f;
// How far in front of the confirmation dialog's depth its course and character panels and their words lie.
constexpr float kConfirmPanelNearer = 6.0f;
constexpr float kConfirmWordNearer = 8.0f;
constexpr uint32_t kCentre = 4;
constexpr uint32_t kTopLeft = 0;

constexpr int32_t kSlotDunmo = 4;
constexpr int32_t kSlotSeventh = 6;
constexpr int32_t kSlotKipo = 1;
// The sub-game screen recognises these courses by their name sprite: the table below gives 32 for
// levels 15 to 25 and 6 for level 8. Changing those entries also changes which courses have a
// score row.
constexpr uint8_t kBossNameSprite = 32;
constexpr uint8_t kLevel8SubGameSprite = 6;

enum : int32_t { kChoosing = 0, kConfirming = 1, kDone = 2 };
enum : int32_t { kKindMiniGame = 0, kKindCartRace = 1, kKindBoss = 2 };

// The sprite of "ava_stnam" per level 0-43.
constexpr uint8_t kStageNameSprites[44] = {17, 3,  4,  7,  8,  9,  10, 12, 6,  5,  13, 0, 11, 0, 0,
                                           32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 1, 1,  1, 2,
                                           2,  2,  17, 0,  0,  18, 14, 15, 16, 0,  0,  0, 0,  0};

// selected and scrollTop index the whole list, not the five shown rows, and names runs parallel to
// courses.pairs. A tint of 0 means there is nothing to draw.
struct TrialSelectRecord {
    int32_t state = 0;
    int32_t backScreen = 0;
    int32_t nextScreen = 0;
    float depth = 0.0f;
    float progress = 0.0f;
    uint32_t tint = 0;
    int32_t subState = 0;
    StageChoiceList courses;
    uint8_t names[kMaxCourses] = {};
    uint8_t nameCount = 0;
    uint32_t cursorColour = 0;
    float popScale = 1.0f;
    // 65536 to a full turn.
    int32_t pulseAngle = 0;
    uint8_t glowAlpha = 0;
    uint8_t scrollTop = 0;
    uint8_t selected = 0;
};

// What differs between the two screens.
struct TrialScreenDesc {
    int32_t screen;
    float depth;
    int32_t greetingVoice;
    // Copied to TrialKindByte on entry, where HasCourseEmblem reads it.
    uint8_t trialKind;
    int32_t confirmDialog;
    uint32_t titleSprite;
    float nameDepth; // below the base depth
    // Fills a list that Rebuild has just emptied.
    void (*build)(StageChoiceList&);
    TaskFunc exec;
    TaskFunc display;
};

// Task and record are set together and cleared together; the functions that use a slot check both,
// since either screen may not exist.
struct ScreenSlot {
    const TrialScreenDesc* desc;
    Task* task = nullptr;
    TrialSelectRecord* record = nullptr;
};

constexpr TrialScreenDesc kStageDesc = {
    kMenuScreenStageTrial,        5800.0f, 3, 0, 5, 9, 14.0f, BuildTrialStageList, StageTrialSelectScreenExec,
    StageTrialSelectScreenDisplay};
constexpr TrialScreenDesc kSubGameDesc = {kMenuScreenSubGameTrial,
                                          5100.0f,
                                          4,
                                          1,
                                          6,
                                          14,
                                          12.0f,
                                          BuildSubGameList,
                                          SubGameTrialSelectScreenExec,
                                          SubGameTrialSelectScreenDisplay};
ScreenSlot g_stage{&kStageDesc};
ScreenSlot g_subGame{&kSubGameDesc};
// The screen whose confirmation is open (the dialog's draw hook reads its course).
TrialSelectRecord* g_confirming = nullptr;

float Sx() {
    return RenderScreenScaleX();
}
float Sy() {
    return RenderScreenScaleY();
}

// A sprite of a menu list at a 640 x 480 position.
void Put(const char* list, uint32_t sprite, uint32_t anchor, float x, float y, float depth, float scale) {
    // The list has to be selected first, as DrawSprite2D is given a sprite number and no list.
    SetTexList(GetMenuTexList(list));
    DrawSprite2D(SpriteId(sprite, anchor), x * Sx(), y * Sy(), depth, scale * Sx(), scale * Sy());
}

int32_t MenuSlot() {
    return MenuCharacterIndex;
}

TimeTriple ToTriple(const SaveTime& t) {
    return {static_cast<uint8_t>(t.minutes), static_cast<uint8_t>(t.seconds), static_cast<uint8_t>(t.frames)};
}

// Whether emblem `n` of the course is won: the save record's bit for characters 0-5; for the seventh
// slot none in the sub-game trials, else the Metal Torvo mode's own emblem mask.
bool HasCourseEmblem(int32_t slot, int32_t level, int32_t n) {
    if (slot == kSlotSeventh) {
        if (TrialKindByte != 0) return false;
        // Three bits per level, counted from level 1: level 1, emblem 0 is bit 0 and level 10,
        // emblem 2 is bit 29.
        const int32_t bit = level * 3 + n - 3;
        // The range test must come before the shift. Level 0 gives a negative bit, and shifting by
        // that or by 32 and more is undefined.
        return bit >= 0 && bit < 32 && (GetSaveData().metalEmblems >> bit & 1u) != 0;
    }
    return TestSaveEmblemBit(GetSaveData(), GetEmblemNumber(MenuCharacterId(slot), level, n)) != 0;
}

// The first record row of the sub-game select (and its emblems): not for the seventh slot, a boss or
// the level-8 sub-game.
bool SubGameHasScoreRow(const TrialSelectRecord& r) {
    // The count is tested before names is read, because an empty list has no selected entry.
    if (MenuSlot() == kSlotSeventh || r.courses.count == 0) return false;
    const uint8_t name = r.names[r.selected];
    return name != kBossNameSprite && name != kLevel8SubGameSprite;
}

void BuildCourseNames(TrialSelectRecord& r) {
    r.nameCount = r.courses.count;
    // Bounded by the array as well as by the count, so a longer list can't write past names.
    for (int32_t i = 0; i < r.courses.count && i < kMaxCourses; ++i)
        r.names[i] = GetStageNameSprite(r.courses.pairs[i][0]);
}

// Used on entry and again after a "no". The highlight is kept where the new list allows it: with
// course 7 selected and five courses left, it moves to 4.
void Rebuild(TrialSelectRecord& r, const TrialScreenDesc& desc) {
    r.courses = StageChoiceList{};
    desc.build(r.courses);
    // names has room for kMaxCourses, and the drawing indexes it by course, so the count is cut to
    // match.
    if (r.courses.count > kMaxCourses) r.courses.count = kMaxCourses;
    BuildCourseNames(r);
    // A rebuilt list may be shorter: keep the highlight on a listed course.
    if (r.courses.count > 0 && r.selected >= r.courses.count)
        r.selected = static_cast<uint8_t>(r.courses.count - 1);
    r.subState = kChoosing;
    r.pulseAngle = 0;
    r.popScale = 1.0f;
    r.glowAlpha = 255;
}

void TrialSelectEnter(TrialSelectRecord& r, const TrialScreenDesc& desc) {
    LoadTips(desc.screen);
    MenuPlayBGM(kMenuMusicTrial);
    MenuPlayGreetingVoice(desc.greetingVoice);
    // The drawing code reads this as a global, so it has to be set by the screen that is being
    // entered.
    TrialKindByte = desc.trialKind;
    r.scrollTop = 0;
    // Cleared before Rebuild, which would otherwise keep the highlight of the last visit.
    r.selected = 0;
    Rebuild(r, desc);
}

// Runs on the way out whichever screen comes next, so a cancel also stores the highlighted course
// and the trial result code.
void TrialSelectLeave(TrialSelectRecord& r) {
    const uint8_t* course = r.courses.pairs[r.selected];
    MenuChosenLevel = course[0];
    MenuChosenAct = course[1];
    MenuSetResultCode(kMenuChoiceTrial);
}

void TrialSelectBody(TrialSelectRecord& r, const TrialScreenDesc& desc) {
    UpdateCursorPulse(&r.glowAlpha, &r.pulseAngle, &r.popScale);
    // Steady red while the dialog is open; the choosing branch below replaces it with the pulse.
    r.cursorColour = kCursorRed;
    if (r.subState == kChoosing) {
        const float turn = static_cast<float>(r.pulseAngle) * (2.0f * std::numbers::pi_v<float> / 65536.0f);
        // The cosine is mapped to a weight of 0 to 1: 1 at angle 0 and 0 at the half turn, 32768.
        r.cursorColour = LerpColor(kPanelBlue, kCursorRed, (std::cos(turn) + 1.0f) / 2.0f);
        // One chain, so a frame handles one action, with up before down, decide and cancel.
        if (CheckPadPressed(0, kPadUp) != 0) {
            if (r.selected > 0) {
                r.popScale = kPopScale;
                --r.selected;
                // Keeps the highlight on the third shown row while the list can scroll. With
                // scrollTop 5, moving from 7 to 6 is less than 5 + 2, so scrollTop becomes 4.
                if (r.scrollTop > 0 && r.selected < r.scrollTop + 2) --r.scrollTop;
                MenuPlaySEMove();
            }
        } else if (CheckPadPressed(0, kPadDown) != 0) {
            if (r.selected < r.courses.count - 1) {
                r.popScale = kPopScale;
                ++r.selected;
                // The same for moving down. From 2 to 3 with scrollTop 0 scrolls to 1 if there are
                // more than five courses; with eight courses scrolling stops at 3, since 3 + 5 is
                // the whole list.
                if (r.scrollTop + 2 < r.selected && r.scrollTop + kShownRows < r.courses.count) ++r.scrollTop;
                MenuPlaySEMove();
            }
        } else if (IsDecidePressed() != 0) {
            // An empty list has no course to confirm.
            if (r.courses.count > 0) {
                // Set before the dialog opens, so its draw hook has a course from the first frame.
                g_confirming = &r;
                OpenMenuDialogByIndex(desc.confirmDialog, 0, nullptr);
                r.subState = kConfirming;
            }
        } else if (IsCancelPressed() != 0 && MenuTexturesReady() == 1) {
            MenuRequestScreen(r.backScreen);
            MenuPlaySECancel();
            // From here this function takes no input and draws no prompt bar until the screen is
            // entered again.
            r.subState = kDone;
        }
    } else if (r.subState == kConfirming) {
        const uint32_t answer = GetDialogResult();
        // The 0x80 bit means the dialog is still waiting. An answer other than 0 or 1 also leaves
        // the screen waiting.
        if ((answer & kNoAnswer) == 0) {
            if (answer == kAnswerYes) {
                MenuRequestScreen(r.nextScreen);
                r.subState = kDone;
            } else if (answer == kAnswerNo) {
                // Goes back to choosing with a freshly built list, keeping the scroll position.
                Rebuild(r, desc);
            }
        }
    }
    if (r.subState != kDone) DrawMenuPromptBar(kPromptRise);
}

void TrialSelectExec(ScreenSlot& slot, Task* task) {
    // Ignores a task that isn't this slot's current one, so the record isn't changed on its
    // behalf.
    if (slot.task != task || slot.record == nullptr) return;
    TrialSelectRecord& r = *slot.record;
    const TrialScreenDesc& desc = *slot.desc;
    // The idle test makes the entry happen once, not on every frame the screen is current.
    if (MenuCurrentScreen() == desc.screen && r.state == kScreenIdle) {
        TrialSelectEnter(r, desc);
        BeginScreenFade(r.state, r.progress, kScreenFadingIn);
    }
    // Leaving is noticed when the menu names this screen as the previous one, and the course is
    // handed on before the fade-out begins.
    if (MenuPreviousScreen() == desc.screen && r.state == kScreenRunning) {
        TrialSelectLeave(r);
        BeginScreenFade(r.state, r.progress, kScreenFadingOut);
    }
    // Input is handled only when the fade step returns true, so a button pressed at other times
    // has no effect here.
    if (StepMenuScreenFade(desc.screen, r.state, r.progress, r.tint)) TrialSelectBody(r, desc);
}

// Needs a selected course; the caller checks that the list isn't empty. The rows at 260, 325 and
// 390 line up with the label panels drawn by TrialSelectDisplay.
void DrawStageRecords(const TrialSelectRecord& r, int32_t slot, float depth) {
    const int32_t level = r.courses.pairs[r.selected][0];
    for (int32_t i = 0; i < 3; ++i) {
        if (!HasCourseEmblem(slot, level, i)) continue;
        const float x = 470.0f + 50.0f * static_cast<float>(i);
        if (slot == kSlotSeventh)
            DrawEmblemMarkDim(x, 194.0f, depth);
        else
            DrawEmblemMark(x, 194.0f, depth);
    }
    DrawDigits16(static_cast<uint32_t>(GetCourseBestScore(slot, level)), 6, true, 463.0f, 260.0f, depth, 0.5f,
                 0.5f);
    // This slot's middle row is a best weight, where the other characters have a best time; the
    // label in TrialSelectDisplay changes with the same test.
    if (slot == kSlotDunmo) {
        DrawDigits16(static_cast<uint32_t>(GetBestCatchWeight(level)), 5, true, 472.0f, 325.0f, depth, 0.5f,
                     0.5f);
        Put("ava_new16no", 3, kCentre, 564.0f, 325.0f, depth, 0.5f);
    } else {
        SaveTime best;
        GetCourseBestTime(best, slot, level);
        DrawTimeCentis(ToTriple(best), 458.0f, 325.0f, depth);
    }
    DrawDigits16(static_cast<uint32_t>(GetCourseBestRings(slot, level)), 6, true, 463.0f, 390.0f, depth, 0.5f,
                 0.5f);
}

// The three lower rows hold records 0 to 2 of the course. Where they come from and how they are
// written depends on the course kind.
void DrawSubGameRecords(const TrialSelectRecord& r, int32_t slot, float depth) {
    const int32_t level = r.courses.pairs[r.selected][0];
    if (SubGameHasScoreRow(r))
        for (int32_t i = 0; i < 2; ++i)
            if (HasCourseEmblem(slot, level, i))
                DrawEmblemMark(480.0f + 77.0f * static_cast<float>(i), 194.0f, depth);
    const int32_t kind = GetCourseKind(slot, level);
    for (int32_t i = 0; i < 3; ++i) {
        const float y = 260.0f + 65.0f * static_cast<float>(i);
        SaveTime time;
        uint32_t label = 17;
        // Cart race times go through DrawTimeFrames and boss times through DrawTimeCentis, so the
        // two kinds can't share a call.
        if (kind == kKindCartRace) {
            GetCartRaceTime(time, slot, i);
            DrawTimeFrames(ToTriple(time), 458.0f, y, depth);
        } else if (kind == kKindBoss) {
            GetBossTrialTime(time, slot, i);
            DrawTimeCentis(ToTriple(time), 458.0f, y, depth);
        } else {
            // Mini-game scores are read from set 1 for this one slot and from set 0 for all the
            // others.
            const int32_t who = slot == kSlotKipo ? 1 : 0;
            DrawDigits16(static_cast<uint32_t>(GetMiniGameScore(who, level, i)), 6, true, 463.0f, y, depth,
                         0.5f, 0.5f);
            label = 16;
        }
        SetSprite2DColor(kWhite);
        Put("ava_trialactsel", label, kCentre, 320.0f, 267.0f + 65.0f * static_cast<float>(i), depth, 1.0f);
    }
}

void DrawCourseList(const TrialSelectRecord& r, const TrialScreenDesc& desc) {
    SetSprite2DColors(kWindowTop, kWindowBottom, kWindowTop, kWindowBottom);
    DrawWindowFrame(32.0f * Sx(), 152.0f * Sy(), r.depth - 6.0f, 208.0f * Sx(), 276.0f * Sy());
    // Shown row i is course scrollTop + i. With scrollTop 2 the rows show courses 2 to 6, fewer if
    // the list ends sooner.
    for (int32_t i = 0; i < kShownRows; ++i) {
        const int32_t course = r.scrollTop + i;
        if (course >= r.courses.count) break;
        const float y = 194.0f + 48.0f * static_cast<float>(i);
        const bool selected = course == r.selected;
        // Smaller depths lie nearer, so the window at -6 is behind the panels at -8, and the
        // cursor square at -12 is in front of them.
        DrawItemPanel(selected ? r.cursorColour : kPanelBlue, 136.0f, y, r.depth - 8.0f, 0.695f, 0.531f);
        if (selected)
            DrawCursorSquare(r.glowAlpha, 136.0f, y, r.depth - 12.0f, 0.695f * r.popScale,
                             0.531f * r.popScale);
        SetSprite2DColor(kWhite);
        Put("ava_stnam", r.names[course], kCentre, 136.0f, y, r.depth - desc.nameDepth, 1.0f);
    }
    if (r.scrollTop > 0) DrawMenuArrow(0, 136.0f, 171.0f, r.depth - 14.0f);
    // The down arrow shows while a course lies below the fifth row, the same test that allows
    // scrolling down.
    if (r.scrollTop + kShownRows < r.courses.count) DrawMenuArrow(1, 136.0f, 408.0f, r.depth - 14.0f);
}

void TrialSelectDisplay(const ScreenSlot& slot, Task* task) {
    if (slot.task != task || slot.record == nullptr) return;
    const TrialSelectRecord& r = *slot.record;
    const TrialScreenDesc& desc = *slot.desc;
    // Nothing is drawn at tint 0, as in a record that hasn't been entered yet.
    if (r.tint == 0) return;
    const int32_t character = MenuSlot();
    const bool stages = desc.screen == kMenuScreenStageTrial;
    SetNormalBlend();
    SetSprite2DTint(r.tint);
    DrawMenuBackground(r.depth - 2.0f);
    DrawGradientBar(0.0f, 32.0f * Sy(), r.depth - 8.0f, 565.0f * Sx(), 42.0f * Sy());
    SetSprite2DColor(kWhite);
    Put("ava_trialactsel", desc.titleSprite, kTopLeft, 32.0f, 42.0f, r.depth - 14.0f, 1.0f);

    SetSprite2DColors(kWindowTop, kWindowBottom, kWindowTop, kWindowBottom);
    DrawWindowFrame(256.0f * Sx(), 152.0f * Sy(), r.depth - 4.0f, 352.0f * Sx(), 276.0f * Sy());
    const bool scoreRow = stages || SubGameHasScoreRow(r);
    static constexpr uint32_t kStageLabels[4] = {12, 13, 10, 15};
    for (int32_t i = 0; i < 4; ++i) {
        const float y = 168.0f + 65.0f * static_cast<float>(i);
        // Skips the first row without moving the others up, so rows 1 to 3 stay level with their
        // records.
        if (i == 0 && !scoreRow) continue;
        DrawTrialPanel(266.0f, y, r.depth - 6.0f, i != 0 ? 0 : stages ? 2 : 1);
        SetSprite2DColor(kWhite);
        if (stages) {
            const uint32_t label = i == 2 && character == kSlotDunmo ? 11 : kStageLabels[i];
            Put("ava_trialactsel", label, kCentre, 355.0f, y + 34.0f, r.depth - 6.0f, 1.0f);
        } else if (i == 0) {
            Put("ava_trialactsel", 12, kCentre, 355.0f, 202.0f, r.depth - 6.0f, 1.0f);
        } else {
            Put("ava_trialactsel", static_cast<uint32_t>(i - 1), kCentre, 358.0f, y + 12.0f, r.depth - 6.0f,
                1.0f);
        }
    }
    // An empty list still gets its window, labels and name plate, but has no course to read
    // records for.
    if (r.courses.count > 0) {
        if (stages)
            DrawStageRecords(r, character, r.depth - 12.0f);
        else
            DrawSubGameRecords(r, character, r.depth - 12.0f);
    }
    DrawCharacterNamePlate(character, kWhite, 158.0f, 90.0f, r.depth - 14.0f);
    DrawCourseList(r, desc);
}

// Returns null if the task or its record can't be made, and the slot is then left as it was. args,
// when given, holds the back screen and then the next screen.
Task* CreateTrialScreen(ScreenSlot& slot, const int32_t* args) {
    Task* task = CreateTask(0, kTrialTaskLevel, slot.desc->exec);
    if (task == nullptr) return nullptr;
    void* memory = GameCalloc(1, sizeof(TrialSelectRecord));
    if (memory == nullptr) {
        // The destructor isn't set yet, so nothing but the task itself has to be freed.
        FreeTask(task);
        return nullptr;
    }
    // Zeroed memory isn't enough, because some members start at other values, such as popScale at
    // 1.
    auto* record = new (memory) TrialSelectRecord{};
    record->backScreen = args != nullptr ? args[0] : 0;
    record->nextScreen = args != nullptr ? args[1] : 0;
    record->depth = slot.desc->depth;
    slot.task = task;
    slot.record = record;
    KeepTaskPointer(&slot.task);
    task->display = slot.desc->display;
    // The lambda captures nothing, so it finds its slot by comparing the task with both.
    task->destructor = [](Task* t) {
        for (ScreenSlot* s : {&g_stage, &g_subGame}) {
            if (s->task != t) continue;
            // Without this the dialog's draw hook could read the record after it is freed.
            if (g_confirming == s->record) g_confirming = nullptr;
            GameFree(s->record);
            s->task = nullptr;
            s->record = nullptr;
        }
    };
    return task;
}

// Clears the slot after freeing the task, so a second call does nothing and the view functions
// report no screen.
void FreeTrialScreen(ScreenSlot& slot) {
    if (slot.task != nullptr) FreeTask(slot.task);
    slot.task = nullptr;
    slot.record = nullptr;
}

// Returns a copy, or a default view when the screen doesn't exist. When count is 0, level and act
// don't name a course.
TrialSelectView ViewOf(const ScreenSlot& slot) {
    if (slot.task == nullptr || slot.record == nullptr) return {};
    const TrialSelectRecord& r = *slot.record;
    TrialSelectView v;
    v.state = r.state;
    v.subState = r.subState;
    v.count = r.courses.count;
    v.scrollTop = r.scrollTop;
    v.selected = r.selected;
    v.level = r.courses.pairs[r.selected][0];
    v.act = r.courses.pairs[r.selected][1];
    return v;
}

} // namespace

uint8_t GetStageNameSprite(int32_t level) {
    // Level 8 gives sprite 6. Levels outside 0 to 43 give 0, which some listed levels also have,
    // so 0 can't be read as an error.
    return level >= 0 && level < static_cast<int32_t>(std::size(kStageNameSprites)) ? kStageNameSprites[level]
                                                                                    : 0;
}

void TrialConfirmDialogDraw(const DialogDrawInfo* info) {
    // The dialog can be drawn when no trial screen has opened it, and there is then no course to
    // show.
    if (info == nullptr || g_confirming == nullptr) return;
    const TrialSelectRecord& r = *g_confirming;
    const float x = info->centreX, y = info->centreY;
    // These are the dialog's own scales, which let the contents grow and shrink with its window;
    // Sx and Sy are the screen's.
    const float sx = info->scaleX, sy = info->scaleY;
    // The window's frame lies 4 in front of the dialog's depth; the panels and their words stand where the
    // dialog's own item backings and words do, so they show on the window and the words on their panels.
    const float panelDepth = info->depth - kConfirmPanelNearer;
    const float wordDepth = info->depth - kConfirmWordNearer;
    // The upper row, 19 above the centre, is the character and the lower row the course.
    // DrawItemPanel takes a 640 x 480 place as it is.
    DrawItemPanel(kPanelBlue, x - 70.0f * sx, y - 19.0f * sy, panelDepth, 0.695f * sx, 0.53f * sy);
    DrawItemPanel(kPanelBlue, x - 70.0f * sx, y + 19.0f * sy, panelDepth, 0.695f * sx, 0.53f * sy);
    SetSprite2DColor(kWhite);
    SetTexList(GetMenuTexList("ava_dlg"));
    // DrawSprite2D takes final screen coordinates, so the place and size are multiplied by the
    // screen's scale here, as Put does.
    DrawSprite2D(SpriteId(6, kCentre), (x - 218.0f * sx) * Sx(), (y - 19.0f * sy) * Sy(), wordDepth,
                 sx * Sx(), sy * Sy());
    DrawSprite2D(SpriteId(7, kCentre), (x - 218.0f * sx) * Sx(), (y + 19.0f * sy) * Sy(), wordDepth,
                 sx * Sx(), sy * Sy());
    SetTexList(GetMenuTexList("ava_stnam"));
    DrawSprite2D(SpriteId(r.names[r.selected], kCentre), (x - 70.0f * sx) * Sx(), (y + 19.0f * sy) * Sy(),
                 wordDepth, sx * Sx(), sy * Sy());
    DrawCharacterNameText(MenuSlot(), kWhite, x - 70.0f * sx, y - 19.0f * sy, wordDepth, sx, sy);
}

Task* CreateStageTrialSelectScreen(const int32_t* args) {
    return CreateTrialScreen(g_stage, args);
}

void FreeStageTrialSelectScreen(const int32_t*) {
    FreeTrialScreen(g_stage);
}

Task* CreateSubGameTrialSelectScreen(const int32_t* args) {
    return CreateTrialScreen(g_subGame, args);
}

void FreeSubGameTrialSelectScreen(const int32_t*) {
    FreeTrialScreen(g_subGame);
}

// This and the three functions after it bind the shared code to a slot, because the task system
// passes a callback nothing but its task.
void StageTrialSelectScreenExec(Task* task) {
    TrialSelectExec(g_stage, task);
}

void StageTrialSelectScreenDisplay(Task* task) {
    TrialSelectDisplay(g_stage, task);
}

void SubGameTrialSelectScreenExec(Task* task) {
    TrialSelectExec(g_subGame, task);
}

void SubGameTrialSelectScreenDisplay(Task* task) {
    TrialSelectDisplay(g_subGame, task);
}

TrialSelectView GetStageTrialSelectView() {
    return ViewOf(g_stage);
}

TrialSelectView GetSubGameTrialSelectView() {
    return ViewOf(g_subGame);
}
