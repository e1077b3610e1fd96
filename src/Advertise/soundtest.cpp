/*
 * Runs the menu's music and sound-effect player as one task with one record. The exec callback
 * drives a fade in, a machine of sub-states and a fade out, while the display callback reads the
 * same record and draws what the sub-state calls for without changing it. A dialog's answer leads
 * either to a scrolling music list or to a three-column picker of bank set, group and sample, and
 * leaving either one reopens the dialog. The picker plays its samples on one reserved channel,
 * which is stopped and silenced before a loaded set is swapped for another bank. The functions at
 * the end give bounds-checked access to the constant tables and a snapshot of the record with its
 * counters.
 */
#include "Advertise/soundtest.h"

#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/menudraw.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/menushape.h"
#include "Advertise/menutextures.h"
#include "Advertise/screentask.h"
#include "Advertise/sprite2d.h"
#include "content/menuart.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "render/LogoSequence.h"
#include "render/draw3d.h"
#include "sebank.h"
#include "soundqueue.h"
#include "task.h"

#include <iterator>
#include <new>

namespace {

constexpr int32_t kSoundTestScreen = 4;
constexpr int32_t kTaskLevel = 3;
constexpr float kDepth = 5600.0f;
constexpr int32_t kGreetingVoice = 6;
constexpr int32_t kPromptRise = 28;
constexpr int32_t kDialogCategories = 16;
// Dialog answers 0 to 5 index kCategories directly, so these two must stay just past the last
// music list.
constexpr int32_t kEffectsItem = 6, kBackItem = 7;
// A bit in the dialog's result, not a value: while it is set the answer is still open, and the low
// bits must not be used as a category.
constexpr uint32_t kNoAnswer = 0x80;
constexpr uint32_t kPadUp = 0x10, kPadDown = 0x20, kPadLeft = 0x40, kPadRight = 0x80;
constexpr int32_t kMenuSoundRow = 42;
constexpr int32_t kFullVolume = 0, kSilent = -127;
constexpr int32_t kShownRows = 5;
constexpr float kPopScale = 1.5f;
// Left and right step through these by one and the arrows compare them with a loop index, so they
// must stay 0, 1, 2 in screen order.
constexpr int32_t kColumnSet = 0, kColumnGroup = 1, kColumnSample = 2;
constexpr uint8_t kDirectionUp = 0, kDirectionDown = 1;

constexpr uint32_t kCursorRed = 0xFFFF0000u, kPanelBlue = 0xFF12B4FFu, kWhite = 0xFFFFFFFFu;
constexpr uint32_t kWindowTop = 0x78002E67u, kWindowBottom = 0x78117BFFu;
constexpr uint32_t kPanelTop = 0x7800297Cu, kPanelBottom = 0x781864FFu;
constexpr uint32_t kArrowTop = 0xFF00C3FFu, kArrowBottom = 0xFF00FFDBu;
constexpr uint32_t kCurrentTop = 0xFFFFC600u, kCurrentBottom = 0xFFFF7100u;
constexpr uint32_t kTopLeft = 0, kAnchorTop = 1, kCentre = 4, kAnchorBottom = 7;

// The music lists: a title and a track of the music table each.
struct SoundTestEntry {
    const char* title;
    int32_t track;
};
constexpr SoundTestEntry kThemes[] = {
    {"Theme of Lirra", 88}, {"Theme of Dunmo", 89}, {"Theme of Q-408", 90}, {"Theme of Brudo", 91},
    {"Theme of Kipo", 92},  {"Theme of Torvo", 93}, {"Lirra Takes Off", 0}, {"Dunmo on the Move", 1},
    {"Q-408 Marches", 2},   {"Brudo Wakes", 3},     {"Kipo's Errand", 4},
};
constexpr SoundTestEntry kStages[] = {
    {"Lumbrio I", 12},    {"Lumbrio II", 13},  {"Lumbrio III", 14},  {"Lumbrio IV", 15},
    {"Pomi Town", 16},    {"Pomi Hall", 18},   {"Pomi Race", 19},    {"Nyru", 20},
    {"Nyru at Six", 21},  {"Nyru Pass I", 22}, {"Nyru Pass II", 23}, {"Tolvisk I", 28},
    {"Tolvisk II", 29},   {"Tolvisk III", 30}, {"Fosskar I", 31},    {"Fosskar II", 32},
    {"Rastovin I", 48},   {"Rastovin II", 49}, {"Rastovin III", 50}, {"Yorrel I", 52},
    {"Yorrel II", 53},    {"Yorrel III", 54},  {"Teshvan I", 63},    {"Teshvan II", 64},
    {"Teshvan III", 65},  {"Kaldreth I", 73},  {"Kaldreth II", 74},  {"Quembry", 76},
    {"Duvrin", 77},       {"Scramble", 78},    {"Cobbrith I", 79},   {"Cobbrith II", 80},
    {"Vorrasp I", 81},    {"Vorrasp II", 82},  {"Pompell I", 103},   {"Pompell II", 104},
    {"Pompell III", 105}, {"Thimbray I", 106}, {"Thimbray II", 107}, {"Thimbray III", 108},
};
constexpr SoundTestEntry kBattles[] = {
    {"Boss Battle", 8}, {"Q-407 Attacks", 9}, {"The Big Fight", 10}, {"Target Locked", 11},
    {"Grauvik", 33},    {"Hovrik", 34},       {"Klonket", 35},       {"Event I", 36},
    {"Event II", 37},   {"Event III", 38},    {"Oanu", 94},
};
constexpr SoundTestEntry kGames[] = {
    {"Circuit", 25},     {"Drum Metal I", 42}, {"Drum Metal II", 43}, {"Fishing", 45},
    {"Hammer Time", 47}, {"Hurry Up", 51},     {"Super Torvo", 84},   {"Racing", 85},
    {"Characters", 24},  {"Options", 72},      {"Trial", 102},        {"Title II", 101},
};
constexpr SoundTestEntry kJingles[] = {
    {"Jingle I", 57},  {"Jingle II", 58}, {"Jingle III", 59}, {"Jingle IV", 60}, {"Jingle V", 61},
    {"Pomi Goal", 17}, {"Continue", 26},  {"Invincible", 55}, {"One Up", 71},    {"Round Clear", 75},
};
constexpr SoundTestEntry kOthers[] = {
    {"Lirra", 6},          {"Dunmo", 7},      {"Q-408", 27},     {"Event IV", 39},  {"Event V", 40},
    {"Event VI", 41},      {"A Catch!", 44},  {"Missed", 46},    {"Item", 56},      {"Brudo", 62},
    {"Mission Clear", 67}, {"Lorvish A", 68}, {"Lorvish K", 69}, {"Lorvish S", 70}, {"Torvo", 83},
    {"Kipo", 86},          {"Timer", 95},     {"Title", 100},
};
// The count travels with the pointer because the lists differ in length. It is copied into an
// 8-bit listCount, which the longest list, kStages with 40 entries, fits easily.
struct SoundTestCategory {
    const SoundTestEntry* entries;
    int32_t count;
};
// The order is shared with the dialog's items and with kCategoryTitles. Moving a row here without
// the other two would show one list under another's title.
constexpr SoundTestCategory kCategories[kSoundTestCategories] = {
    {kThemes, static_cast<int32_t>(std::size(kThemes))},
    {kStages, static_cast<int32_t>(std::size(kStages))},
    {kBattles, static_cast<int32_t>(std::size(kBattles))},
    {kGames, static_cast<int32_t>(std::size(kGames))},
    {kJingles, static_cast<int32_t>(std::size(kJingles))},
    {kOthers, static_cast<int32_t>(std::size(kOthers))},
};
// The category's title sprite of "ava_sndtest" (the sound-effect test's is 9).
constexpr uint32_t kCategoryTitles[kSoundTestCategories + 1] = {6, 1, 2, 7, 11, 8, 9};

// The bank sets: a bank-table row and up to six groups of samples, each in one slot of the loaded row.
constexpr int32_t kBankRows[kSoundTestBankSets] = {61, 23, 24, 27, 28, 29, 30, 31, 32, 33, 34, 35,
                                                   36, 0,  37, 38, 39, 40, 41, 42, 43, 44, 45, 46,
                                                   47, 48, 49, 1,  50, 51, 53, 54, 55, 56};
// One set has a second bank row: set 30 loads row 53 from kBankRows, but row 52 when the text
// language is 0.
constexpr int32_t kJapaneseSet = 30, kJapaneseRow = 52;
struct SoundTestGroup {
    uint8_t count = 0, slot = 0;
};
// Entries of `group` from `groups` on are zero and must not be picked. Group number and slot
// differ: group 3 of a five-group set sits in slot 4.
struct SoundTestBank {
    int32_t groups = 0;
    SoundTestGroup group[6] = {};
};
struct BankTable {
    SoundTestBank set[kSoundTestBankSets];
};
// Fills each set by formula first and then overwrites the exceptions, so the assignments after the
// loop must stay after it. For s = 10 the formula gives 4 + 3 = 7 samples in the second group, 8 +
// 1 = 9 in the fourth and 1 + 2 = 3 in the fifth.
constexpr BankTable MakeBanks() {
    BankTable t{};
    for (int32_t s = 0; s < kSoundTestBankSets; ++s) {
        // Five groups in slots 0, 1, 2, 4 and 5: 38 and 20 samples in the first and third.
        const auto second = static_cast<uint8_t>(s == 1 ? 6 : 4 + s % 7);
        const auto fourth = static_cast<uint8_t>(s == 1 ? 14 : 8 + s % 9);
        const auto fifth = static_cast<uint8_t>(s == 1 ? 2 : 1 + s % 4);
        t.set[s] = {5, {{38, 0}, {second, 1}, {20, 2}, {fourth, 4}, {fifth, 5}, {}}};
    }
    // The count of 100 in the last group is the most the picker can show: its samples run from 0
    // to 99 and the panel has two digits for them.
    t.set[0] = {6, {{27, 0}, {89, 1}, {20, 2}, {13, 3}, {87, 4}, {100, 5}}};
    t.set[8] = {2, {{38, 0}, {19, 1}}};
    t.set[23] = {2, {{21, 3}, {15, 6}}};
    t.set[24] = {2, {{15, 3}, {12, 6}}};
    t.set[25] = {2, {{1, 3}, {9, 6}}};
    t.set[26] = {2, {{12, 3}, {23, 6}}};
    t.set[27] = {2, {{8, 3}, {28, 6}}};
    return t;
}
constexpr BankTable kBanks = MakeBanks();

// Built by placement new in zeroed heap memory and later released with GameFree without a
// destructor call, so no member may own anything. CreateScreenTask needs the names backScreen and
// nextScreen.
struct SoundTestRecord {
    int32_t state = 0;
    int32_t backScreen = 0;
    int32_t nextScreen = 0;
    // Base of the layering. Drawing subtracts more from it for what lies further in front: 4 for
    // the background, 6 for the window, 8 for the title panel, 10 for list rows and 14 for text
    // and digits.
    float depth = kDepth;
    float progress = 0.0f;
    // Written by the screen fade. Zero means that the display draws nothing at all, which is also
    // the state of a new record.
    uint32_t tint = 0;
    int32_t subState = SoundTestOpenDialog;
    uint32_t cursorColour = kCursorRed;
    float popScale = 1.0f;
    int32_t pulseAngle = 0;
    uint8_t glowAlpha = 255;
    // Multiplies the alpha of the window and the list text. It starts at 0 and becomes 1 when a
    // list or the effects are chosen in the dialog.
    float fade = 0.0f;
    uint8_t listCount = 0, scrollTop = 0, selected = 0;
    uint8_t category = 0;
    uint8_t column = 0, direction = 0;
    uint8_t bankSet = 0, group = 0, sample = 0;
};

ScreenTaskSlot<SoundTestRecord> g_screen;
TexListRecord g_fontRecord{1.0f, 1.0f, 0, 0, nullptr};
// Lives outside the record, so the counters stay in memory when the screen is freed; a successful
// creation clears them.
SoundTestView g_counts; // what the screen did, for tests

float Sx() {
    return RenderScreenScaleX();
}
float Sy() {
    return RenderScreenScaleY();
}

bool Japanese() {
    return GetScreenSettings().language == 0;
}

// Takes 640 x 480 layout coordinates and scales both position and size to the back buffer. It
// selects the texture list itself, so callers may mix it with other drawing.
void Put(uint32_t sprite, uint32_t anchor, float x, float y, float depth) {
    SetTexList(GetMenuTexList("ava_sndtest"));
    DrawSprite2D(SpriteId(sprite, anchor), x * Sx(), y * Sy(), depth, Sx(), Sy());
}

// Channel 31: stopped, given a volume, or a sample started on it.
void StopChannel() {
    StopSEChannel(kSoundTestChannel);
    ++g_counts.channelStops;
}
void ChannelVolume(int32_t level) {
    SetSEChannelVolume(level, kSoundTestChannel);
    g_counts.channelVolume = level;
}

// Turns the language into the 0 or 1 that SoundTestBankRow expects and notes the row. With bankSet
// 30 it loads row 52 for Japanese and row 53 otherwise.
void LoadBankSet(const SoundTestRecord& r) {
    const int32_t row = SoundTestBankRow(r.bankSet, Japanese() ? 0 : 1);
    LoadSEBank(row);
    ++g_counts.bankLoads;
    g_counts.lastBankRow = row;
}

void UseFont(uint32_t colour) {
    const PropFont font{16.0f,          16.0f,  16.0f,  8.0f,   GetMenuScreenTexList("staffroll_txt"),
                        AbcTxtWidths(), colour, colour, colour, colour};
    PropFontSet(&font);
}

// Puts the list position, category and sub-state back to the start, so each entry begins at the
// dialog. Column, bank set, group and sample are left alone: if the same record is entered again,
// the picker resumes where it was.
void SoundTestEnter(SoundTestRecord& r) {
    LoadTips(kSoundTestScreen);
    UseTexListRecord(&g_fontRecord);
    UseFont(kWhite);
    MenuPlayMusicById(-1);
    MenuPlayGreetingVoice(kGreetingVoice);
    r.scrollTop = 0;
    r.selected = 0;
    r.subState = SoundTestOpenDialog;
    r.category = 0;
}

// Raises the value in the current column by one and stops at the end without wrapping. A step in
// one column zeroes the columns to its right, because the new set or group may be shorter: group 5
// exists in set 0 but not in set 1. Returns whether anything changed.
bool ValueUp(SoundTestRecord& r) {
    const SoundTestBank& set = kBanks.set[r.bankSet];
    bool changed = false;
    if (r.column == kColumnSet && r.bankSet < kSoundTestBankSets - 1) {
        // Stop and silence come before the load, so that no sample of the old set is sounding
        // while its bank is replaced. The channel stays silent until decide raises the volume
        // again.
        StopChannel();
        ChannelVolume(kSilent);
        ++r.bankSet;
        r.group = r.sample = 0;
        LoadBankSet(r);
        changed = true;
    } else if (r.column == kColumnGroup && r.group < set.groups - 1) {
        ++r.group;
        r.sample = 0;
        changed = true;
    } else if (r.column == kColumnSample && r.sample < set.group[r.group].count - 1) {
        ++r.sample;
        changed = true;
    }
    if (changed) r.popScale = kPopScale;
    // Set even when the value was already at its end, whereas popScale grows only on a real
    // change.
    r.direction = kDirectionUp;
    return changed;
}

// The mirror of ValueUp, stopping at 0. Stepping back to a lower set or group also starts its
// finer columns at 0 and does not restore what was picked there before.
bool ValueDown(SoundTestRecord& r) {
    bool changed = false;
    if (r.column == kColumnSet && r.bankSet >= 1) {
        StopChannel();
        ChannelVolume(kSilent);
        --r.bankSet;
        r.group = r.sample = 0;
        LoadBankSet(r);
        changed = true;
    } else if (r.column == kColumnGroup && r.group >= 1) {
        --r.group;
        r.sample = 0;
        changed = true;
    } else if (r.column == kColumnSample && r.sample >= 1) {
        --r.sample;
        changed = true;
    }
    if (changed) r.popScale = kPopScale;
    r.direction = kDirectionDown;
    return changed;
}

// Handles one input per call, in the order left, right, up, down, decide, cancel. A direction at
// its limit still uses up the call, so a decide pressed in the same frame is not looked at.
void EffectsStep(SoundTestRecord& r) {
    bool changed = false;
    if (CheckPadPressed(0, kPadLeft) != 0) {
        if (r.column > kColumnSet) {
            --r.column;
            changed = true;
        }
    } else if (CheckPadPressed(0, kPadRight) != 0) {
        if (r.column < kColumnSample) {
            ++r.column;
            changed = true;
        }
    } else if (CheckPadPressed(0, kPadUp) != 0) {
        changed = ValueUp(r);
    } else if (CheckPadPressed(0, kPadDown) != 0) {
        changed = ValueDown(r);
    } else if (IsDecidePressed() != 0) {
        // The same sample again starts over, at full volume.
        ChannelVolume(kFullVolume);
        StopChannel();
        // The sample is addressed by the group's slot, not by its number: group 1 of set 23 plays
        // from slot 6.
        const SoundTestGroup& g = kBanks.set[r.bankSet].group[r.group];
        PlayBankSample(g.slot, r.sample, kSoundTestChannel);
        ++g_counts.samplesPlayed;
    } else if (IsCancelPressed() != 0) {
        // Leaves the cleanup to the SoundTestLeaveEffects step, which the next call of
        // SoundTestBody runs.
        r.subState = SoundTestLeaveEffects;
    }
    // A step of the bank set has already stopped the channel in ValueUp or ValueDown, so it adds
    // two to channelStops, while any other change adds one.
    if (changed) {
        MenuPlaySEMove();
        StopChannel();
    }
}

// Moves the cursor through the list and starts or stops music. Unlike in EffectsStep, a direction
// at its limit fails its test, so the later inputs are still checked in the same call.
void ListStep(SoundTestRecord& r) {
    if (CheckPadPressed(0, kPadUp) != 0 && r.selected > 0) {
        r.popScale = kPopScale;
        --r.selected;
        // Keeps the cursor on the middle of the five rows while the list can scroll. With
        // scrollTop 3 and selected going from 5 to 4, 4 < 5 holds and scrollTop becomes 2, so the
        // cursor stays on the third row.
        if (r.scrollTop > 0 && r.selected < r.scrollTop + 2) --r.scrollTop;
        MenuPlaySEMove();
    } else if (CheckPadPressed(0, kPadDown) != 0 && r.selected < r.listCount - 1) {
        r.popScale = kPopScale;
        ++r.selected;
        // Scrolls once the cursor would pass the third row and entries remain below. With 11
        // entries, going from 2 to 3 gives scrollTop 1; at scrollTop 6 the test 6 + 5 < 11 fails
        // and the cursor itself walks down to entry 10.
        if (r.scrollTop + 2 < r.selected && r.scrollTop + kShownRows < r.listCount) ++r.scrollTop;
        MenuPlaySEMove();
    } else if (IsDecidePressed() != 0 && MenuTexturesReady() == 1) {
        // Decide and cancel act only while MenuTexturesReady returns 1; until then such a press
        // has no effect here, though the cursor still moves.
        g_counts.lastTrack = kCategories[r.category].entries[r.selected].track;
        MenuPlayMusicById(g_counts.lastTrack);
    } else if (IsCancelPressed() != 0 && MenuTexturesReady() == 1) {
        StopBGMStub();
        r.subState = SoundTestReopenDialog;
    }
}

void SoundTestBody(SoundTestRecord& r) {
    // Comes before the input handling, so a popScale set to 1.5 by a press in this call still has
    // that value when the call ends.
    UpdateCursorPulse(&r.glowAlpha, &r.pulseAngle, &r.popScale);
    r.cursorColour = kCursorRed;
    switch (r.subState) {
    case SoundTestOpenDialog:
        ShowMenuDialogByIndex(kDialogCategories, r.category, nullptr);
        r.subState = SoundTestChoose;
        // The result is polled in the same call that shows the dialog.
        [[fallthrough]];
    case SoundTestChoose: {
        const uint32_t answer = GetDialogResult();
        if ((answer & kNoAnswer) != 0) break;
        // Kept so that the dialog is opened again with the item last chosen.
        r.category = static_cast<uint8_t>(answer);
        // Answer 6 opens the picker, 7 or more goes back to backScreen, and 0 to 5 open the music
        // list of that number.
        if (answer == kEffectsItem) {
            r.fade = 1.0f;
            r.subState = SoundTestLoadBank;
        } else if (static_cast<int32_t>(answer) >= kBackItem) {
            MenuRequestScreen(r.backScreen);
            r.subState = SoundTestDone;
        } else {
            r.fade = 1.0f;
            r.listCount = static_cast<uint8_t>(kCategories[answer].count);
            r.subState = SoundTestOpenList;
        }
        r.scrollTop = r.selected = 0;
        break;
    }
    case SoundTestOpenList:
        r.listCount = static_cast<uint8_t>(kCategories[r.category].count);
        r.scrollTop = r.selected = 0;
        r.subState = SoundTestList;
        break;
    case SoundTestList:
        ListStep(r);
        break;
    case SoundTestReopenDialog:
        OpenMenuDialogByIndex(kDialogCategories, r.category, nullptr);
        r.subState = SoundTestChoose;
        break;
    case SoundTestLoadBank:
        LoadBankSet(r);
        r.subState = SoundTestEffects;
        break;
    case SoundTestEffects:
        EffectsStep(r);
        break;
    case SoundTestLeaveEffects:
        StopChannel();
        ChannelVolume(kSilent);
        // Replaces the last set's row with the menu's own before the dialog returns. It bypasses
        // LoadBankSet, so bankLoads and lastBankRow do not show this load.
        LoadSEBank(kMenuSoundRow);
        OpenMenuDialogByIndex(kDialogCategories, r.category, nullptr);
        r.subState = SoundTestChoose;
        break;
    default:
        break;
    }
    // Tests the sub-state after the switch, so the prompt bar is already left out in the call that
    // enters one of these three steps.
    if (r.subState != SoundTestList && r.subState != SoundTestLoadBank && r.subState != SoundTestEffects)
        DrawMenuPromptBar(kPromptRise);
}

// Ignores a task that is not the one in the slot. Entry needs an idle record and exit a running
// one, so each fade is begun once, although the menu's current and previous screen keep their
// values for many frames.
void SoundTestScreenExec(Task* task) {
    if (g_screen.task != task || g_screen.record == nullptr) return;
    SoundTestRecord& r = *g_screen.record;
    if (MenuCurrentScreen() == kSoundTestScreen && r.state == kScreenIdle) {
        SoundTestEnter(r);
        BeginScreenFade(r.state, r.progress, kScreenFadingIn);
    }
    if (MenuPreviousScreen() == kSoundTestScreen && r.state == kScreenRunning) {
        BeginScreenFade(r.state, r.progress, kScreenFadingOut);
    }
    // Taken before the fade advances: if the fade in completes in this call, the body first runs
    // in the next one.
    const int32_t state = r.state;
    if (AdvanceScreenFade(r.state, r.progress, r.tint, kMenuFadeStep)) {
        // The end of the screen's turn: gives back the font's texture list taken in
        // SoundTestEnter, reports the finished fade to the menu and goes idle, which is what
        // allows another entry.
        ReleaseTexListOf(&g_fontRecord);
        LoadTipsForMenuChoice();
        MenuSetFadeDone(1);
        r.state = kScreenIdle;
    } else if (state == kScreenRunning) {
        MenuSetReentryScreen(kSoundTestScreen);
        SoundTestBody(r);
    }
}

// Scales the alpha byte and leaves the colour alone: 0x78002E67 at 0.5 has alpha 120 and becomes
// 0x3C002E67. A fade above 1 is capped at 255, so it cannot spill over the 32 bits.
uint32_t Faded(uint32_t argb, float fade) {
    const auto alpha = static_cast<uint32_t>(static_cast<float>(argb >> 24) * fade);
    return (alpha > 255 ? 255 : alpha) << 24 | (argb & 0x00FFFFFFu);
}

void DrawSoundTestWindow(const SoundTestRecord& r) {
    const bool effects = r.category == kEffectsItem;
    const float width = !effects ? 400.0f : Japanese() ? 352.0f : 378.0f;
    SetSprite2DColors(Faded(kWindowTop, r.fade), Faded(kWindowBottom, r.fade), Faded(kWindowTop, r.fade),
                      Faded(kWindowBottom, r.fade));
    DrawWindowCentered(320.0f, 264.0f, r.depth - 6.0f, width, 336.0f);
    DrawItemPanel(kPanelBlue, 320.0f, 124.0f, r.depth - 8.0f, 0.813f, 0.375f);
    // Clears the window's gradient, which would otherwise colour the title sprites that follow.
    SetSprite2DColor(kWhite);
    Put(kCategoryTitles[effects ? kSoundTestCategories : r.category], kCentre, 320.0f, 124.0f,
        r.depth - 10.0f);
    Put(0, kTopLeft, Japanese() ? 155.0f : 145.0f, 388.0f, r.depth - 10.0f);
}

void DrawSoundTestList(const SoundTestRecord& r) {
    // Falls back to the first list for a category outside the table, so the reference is valid
    // even for the effects item.
    const SoundTestCategory& c = kCategories[r.category < kSoundTestCategories ? r.category : 0];
    for (int32_t i = 0; i < kShownRows && r.scrollTop + i < c.count; ++i) {
        const int32_t entry = r.scrollTop + i;
        const float y = 202.0f + 32.0f * static_cast<float>(i);
        const bool selected = entry == r.selected;
        DrawItemPanel(selected ? r.cursorColour : kPanelBlue, 320.0f, y, r.depth - 10.0f, 1.313f, 0.375f);
        if (selected)
            DrawCursorSquare(r.glowAlpha, 320.0f, y, r.depth - 10.0f, 1.313f * r.popScale,
                             0.375f * r.popScale);
        UseFont(Faded(kWhite, r.fade));
        DrawPropText(c.entries[entry].title, 176.0f * Sx(), (194.0f + 32.0f * static_cast<float>(i)) * Sy(),
                     r.depth - 14.0f);
    }
    // The arrows appear only where entries are hidden. With 11 entries at scrollTop 6 there is one
    // above and none below, since 6 + 5 is not less than 11.
    if (r.scrollTop > 0) DrawMenuArrow(0, 320.0f, 170.0f, r.depth - 14.0f);
    if (r.scrollTop + kShownRows < c.count) DrawMenuArrow(1, 320.0f, 370.0f, r.depth - 14.0f);
}

// Places a sprite relative to the back buffer's centre, unscaled.
void PutCentred(uint32_t id, float dx, float dy, float depth, float scale) {
    const float cx = static_cast<float>(GetScreenSettings().backBufferWidth) / 2.0f;
    const float cy = static_cast<float>(GetScreenSettings().backBufferHeight) / 2.0f;
    SetTexList(GetMenuTexList("ava_sndtest"));
    DrawSprite2D(id, cx + dx, cy + dy, depth, scale, scale);
}

void DrawSoundTestPanel(const SoundTestRecord& r) {
    SetSprite2DColor(kWhite);
    static constexpr float kColumns[3] = {-89.0f, 0.0f, 89.0f};
    // Each column is one sprite and its vertical mirror, anchored at the bottom and at the top of
    // the same point, so the two halves meet 24 pixels below the centre.
    for (int32_t i = 0; i < 3; ++i) {
        const uint32_t sprite = i == 1 ? 15 : 13;
        PutCentred(SpriteId(sprite, kAnchorBottom), kColumns[i], 24.0f, r.depth - 8.0f, 1.0f);
        PutCentred(SpriteId(sprite, kAnchorTop) | kSpriteFlipV, kColumns[i], 24.0f, r.depth - 8.0f, 1.0f);
    }
    SetSprite2DColors(kPanelTop, kPanelBottom, kPanelTop, kPanelBottom);
    for (const float x : {188.0f, 233.0f, 301.0f, 369.0f, 414.0f})
        PutCentred(SpriteId(14, kCentre), x - 320.0f, -5.0f, r.depth - 10.0f, 1.0f);
    SetSprite2DColor(kWhite);
}

// Draws one arrow as three stacked sprites. Only the arrow in the current column that matches the
// last direction pressed takes popScale; the rest keep size 1.
void DrawSoundTestArrows(const SoundTestRecord& r, float dx, bool down, bool current) {
    const uint32_t top = current ? kCurrentTop : kArrowTop;
    const uint32_t bottom = current ? kCurrentBottom : kArrowBottom;
    const bool popped = current && (r.direction == kDirectionDown) == down;
    const float scale = popped ? r.popScale : 1.0f;
    const float dy = down ? 335.0f - 240.0f : 193.0f - 240.0f;
    const uint32_t flip = down ? kSpriteFlipV : 0;
    static constexpr uint32_t kLayers[3] = {5, 4, 3};
    // Depth order differs from drawing order: at the default depth, sprite 5 lies at 5588.3,
    // sprite 4 at 5588.0 and the coloured sprite 3, drawn last, at 5588.6.
    static constexpr float kOffsets[3] = {0.3f, 0.0f, 0.6f};
    for (int32_t k = 0; k < 3; ++k) {
        if (k == 2)
            SetSprite2DColors(top, bottom, top, bottom);
        else
            SetSprite2DColor(kWhite);
        PutCentred(SpriteId(kLayers[k], kCentre) | flip, dx, dy, r.depth - 12.0f + kOffsets[k], scale);
    }
    SetSprite2DColor(kWhite);
}

void DrawSoundTestDigits(const SoundTestRecord& r) {
    const float y = 264.1f * Sy();
    const float d = r.depth - 14.0f;
    // Numbers are shown from zero, as stored: bank set 30 gives the digits 3 and 0. The group gets
    // a single digit, enough for at most six groups.
    DrawDigits16(r.bankSet / 10u, 1, true, 207.0f * Sx(), y, d, 1.0f, 1.0f);
    DrawDigits16(r.bankSet % 10u, 1, true, 252.0f * Sx(), y, d, 1.0f, 1.0f);
    DrawDigits16(r.group % 10u, 1, true, 320.0f * Sx(), y, d, 1.0f, 1.0f);
    DrawDigits16(r.sample / 10u, 1, true, 388.0f * Sx(), y, d, 1.0f, 1.0f);
    DrawDigits16(r.sample % 10u, 1, true, 433.0f * Sx(), y, d, 1.0f, 1.0f);
    static constexpr float kArrowX[3] = {231.0f, 320.0f, 409.0f};
    for (int32_t i = 0; i < 3; ++i) {
        DrawSoundTestArrows(r, kArrowX[i] - 320.0f, false, i == r.column);
        DrawSoundTestArrows(r, kArrowX[i] - 320.0f, true, i == r.column);
    }
}

void SoundTestScreenDisplay(Task* task) {
    if (g_screen.task != task || g_screen.record == nullptr) return;
    const SoundTestRecord& r = *g_screen.record;
    if (r.tint == 0) return;
    SetNormalBlend();
    SetSprite2DTint(r.tint);
    DrawMenuBackground(r.depth - 4.0f);
    SetSprite2DColor(kWhite);
    DrawGradientBar(0.0f, 32.0f * Sy(), r.depth - 8.0f, 565.0f * Sx(), 42.0f * Sy());
    Put(12, kTopLeft, 32.0f, 40.0f, r.depth - 14.0f);
    // Relies on the order of the sub-state values: the two dialog steps must come before
    // SoundTestOpenList, and the list steps must end with SoundTestReopenDialog, because a greater
    // value draws the picker.
    if (r.subState < SoundTestOpenList) return;
    DrawSoundTestWindow(r);
    if (r.subState <= SoundTestReopenDialog) {
        DrawSoundTestList(r);
    } else {
        DrawSoundTestPanel(r);
        DrawSoundTestDigits(r);
    }
}

} // namespace

// A category out of range counts as an empty list, and this is what lets the title and track
// lookups reject it with their entry test alone.
int32_t SoundTestListCount(int32_t category) {
    return category >= 0 && category < kSoundTestCategories ? kCategories[category].count : 0;
}

const char* SoundTestTitle(int32_t category, int32_t entry) {
    if (entry < 0 || entry >= SoundTestListCount(category)) return nullptr;
    return kCategories[category].entries[entry].title;
}

int32_t SoundTestTrack(int32_t category, int32_t entry) {
    // The failure value is -1 because 0 is a real track.
    if (entry < 0 || entry >= SoundTestListCount(category)) return -1;
    return kCategories[category].entries[entry].track;
}

int32_t SoundTestBankRow(int32_t bankSet, int32_t textLanguage) {
    // Here too 0 is a real row, the one of set 13, so a bad set gives -1.
    if (bankSet < 0 || bankSet >= kSoundTestBankSets) return -1;
    return bankSet == kJapaneseSet && textLanguage == 0 ? kJapaneseRow : kBankRows[bankSet];
}

int32_t SoundTestGroupCount(int32_t bankSet) {
    return bankSet >= 0 && bankSet < kSoundTestBankSets ? kBanks.set[bankSet].groups : 0;
}

int32_t SoundTestSampleCount(int32_t bankSet, int32_t group) {
    if (group < 0 || group >= SoundTestGroupCount(bankSet)) return 0;
    return kBanks.set[bankSet].group[group].count;
}

// Returns 0 for a bad set or group, which is also a valid slot, so callers must check the index
// against SoundTestGroupCount to tell the two apart.
int32_t SoundTestGroupSlot(int32_t bankSet, int32_t group) {
    if (group < 0 || group >= SoundTestGroupCount(bankSet)) return 0;
    return kBanks.set[bankSet].group[group].slot;
}

// Returns a copy, with the counters merged in. Without a screen the view is empty, even if the
// counters still hold values from an earlier one.
SoundTestView GetSoundTestView() {
    if (g_screen.task == nullptr || g_screen.record == nullptr) return {};
    const SoundTestRecord& r = *g_screen.record;
    SoundTestView v = g_counts;
    v.exists = true;
    v.state = r.state;
    v.subState = r.subState;
    v.category = r.category;
    v.listCount = r.listCount;
    v.scrollTop = r.scrollTop;
    v.selected = r.selected;
    v.column = r.column;
    v.direction = r.direction;
    v.bankSet = r.bankSet;
    v.group = r.group;
    v.sample = r.sample;
    return v;
}

// `args` may be null; otherwise it must hold at least two values, the back and the next screen.
// The slot has room for one screen, so free the old one before creating another. If creation
// fails, the counters keep their values.
Task* CreateSoundTestScreen(const int32_t* args) {
    Task* task = CreateScreenTask<SoundTestRecord, g_screen>(kTaskLevel, SoundTestScreenExec,
                                                             SoundTestScreenDisplay, args);
    if (task != nullptr) g_counts = {};
    return task;
}

// May be called with no screen present: the empty slot is simply cleared again.
void FreeSoundTestScreen(const int32_t*) {
    FreeScreenTask<SoundTestRecord, g_screen>();
}
