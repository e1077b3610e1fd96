/*
 * Turns a character, level and grade into an emblem number, and tests or sets that emblem's bit in
 * the save record. A normal win runs from SetEmblemWon through GetEmblemNumber to
 * SetSaveEmblemBit, which then checks the achievements; in the Metal Torvo mode the same call
 * works on a separate word instead. The second half is a task that shows the emblem count going up
 * by one, stepping through the four states kept in D. It reads the total from the live save, so
 * the new emblem's bit has to be set before the display takes its first count.
 */
#include "Advertise/emblems.h"

#include "Advertise/frontend.h"
#include "Advertise/gamestatus.h"
#include "Advertise/hud.h"
#include "Advertise/menuquery.h"
#include "Advertise/savedata.h"
#include "event/event.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "modedispatch.h"
#include "music.h"
#include "orv/SteamStats.h"
#include "pad.h"
#include "render/draw3d.h"
#include "soundqueue.h"
#include "stageload.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <bit>

namespace {

constexpr int32_t kEmblemBits = kSaveEmblemBytes * 8;
constexpr int32_t kStageGrades = 3;
constexpr int32_t kSlotsPerGrade = 32;
constexpr int32_t kMiniGameGradeStep = 5;
constexpr int32_t kHammerGameK = 4;
constexpr int32_t kCartLevel = 35, kLastMiniGameLevel = 38;
constexpr int32_t kFirstGardenRaceLevel = 39, kLastGardenRaceLevel = 41;
constexpr int32_t kGardenCourses = 5;
constexpr int32_t kFirstFieldLevel = 26, kLastFieldLevel = 34;
constexpr int32_t kMaxFieldId = 3;
constexpr int32_t kMetalLevels = 10;
constexpr int32_t kMetalEmblemCount = 30;

enum : int32_t {
    kAchievementStages = 7,
    kAchievementMiniGames = 8,
    kAchievementGardenRaces = 9,
    kAchievementFields = 10,
    kAchievementAll = 11,
    kAchievementMetal = 13,
};

// Numbers outside 0-135 answer false before the array is touched, so the -1 of
// GetStoryEmblemNumber can be passed in. Number 13 is byte 1, bit 5.
bool TestBit(const SaveData& record, int32_t n) {
    return n >= 0 && n < kEmblemBits && (record.emblemBits[n / 8] >> (n % 8) & 1u) != 0;
}

// Goes through TestBit, so a range reaching past bit 135 answers false; an empty range answers
// true.
bool AllSet(const SaveData& record, int32_t first, int32_t count) {
    for (int32_t n = first; n < first + count; ++n)
        if (!TestBit(record, n)) return false;
    return true;
}

// The Metal Torvo bit of a level 1-10 and number 0-2, or -1.
int32_t MetalBit(int32_t level, int32_t number) {
    if (level < 1 || level > kMetalLevels || number < 0 || number >= kStageGrades) return -1;
    // Three bits per level: level 1 number 0 is bit 0, and level 10 number 2 is 30 + 2 - 3 = 29.
    // Callers must rule out the -1 above before they shift by the result.
    return level * kStageGrades + number - kStageGrades;
}

// The bases lie four apart, one place for each ID 0-3, so the three groups fill 118-129 without
// overlapping. A level not named here, such as 32, falls into the first group.
int32_t FieldBase(int32_t level) {
    if (level == 33 || level == 34) return 126;
    if (level >= 29 && level <= 31) return 122;
    return kFirstFieldEmblem;
}

// Level 0, the mini-games, garden races and fields have emblems for every character; a stage only for the
// characters with a record on it (for the others GetEmblemNumber answers 0, another stage's emblem).
bool HasOwnEmblems(int32_t character, int32_t level) {
    if (level == 0 || (level >= kCartLevel && level <= kLastMiniGameLevel)) return true;
    if (level >= kFirstGardenRaceLevel && level <= kLastGardenRaceLevel) return true;
    if (level >= kFirstFieldLevel && level <= kLastFieldLevel) return true;
    return HasStageRecord(character, level);
}

} // namespace

int32_t CountEmblems(const SaveData& save) {
    int32_t count = 0;
    for (uint8_t b : save.emblemBits)
        count += std::popcount(b);
    return count;
}

int32_t TestSaveEmblemBit(const SaveData& save, int32_t n) {
    return TestBit(save, n) ? 1 : 0;
}

int32_t GetEmblemNumber(int32_t character, int32_t level, int32_t slot) {
    // Level 0 takes the last place in each grade's group of five: 96 + 0 + 4 = 100 for slot 0 and
    // 105 for slot 1. Only slots 0 and 1 stay below the garden races, which start at 106.
    if (level == 0) return kFirstMiniGameEmblem + kMiniGameGradeStep * slot + kHammerGameK;
    if (level >= kCartLevel && level <= kLastMiniGameLevel)
        return kFirstMiniGameEmblem + kMiniGameGradeStep * slot + (level - kCartLevel);
    if (level >= kFirstGardenRaceLevel && level <= kLastGardenRaceLevel) return kFirstGardenEmblem + slot;
    if (level >= kFirstFieldLevel && level <= kLastFieldLevel) return GetFieldEmblemNumber(level, slot);
    // A pair without a stage record has no emblem of its own.
    if (!HasStageRecord(character, level)) return 0;
    // Grade 2 with record slot 7 gives 2 x 32 + 7 = 71.
    return slot * kSlotsPerGrade + GetStageRecordSlot(character, level);
}

int32_t GetFieldEmblemNumber(int32_t level, int32_t id) {
    // Negative IDs count as 0. Level 33 with ID 9 gives 126 + 3 = 129, the last emblem.
    return FieldBase(level) + (id < 0 ? 0 : id > kMaxFieldId ? kMaxFieldId : id);
}

void SetSaveEmblemBit(SaveData& record, int32_t n) {
    if (n < 0 || n >= kEmblemBits) return;
    // The bit goes in before the save and the achievement check, so that the check already counts
    // the new emblem.
    record.emblemBits[n / 8] |= static_cast<uint8_t>(1u << (n % 8));
    if (ModeWord == kTopModeField || ModeWord == kTopModeMission) SaveGameNow();
    CheckEmblemAchievements(record);
}

int32_t IsEmblemWon(const SaveData& record, int32_t character, int32_t level, int32_t number) {
    if (MetalTorvoMode != 0) {
        const int32_t bit = MetalBit(level, number);
        // The sign test has to come first, because shifting by a negative count is undefined.
        return bit >= 0 && (record.metalEmblems >> bit & 1u) != 0 ? 1 : 0;
    }
    // Keeps a character without a record on the stage from being answered with the state of emblem
    // 0.
    if (!HasOwnEmblems(character, level)) return 0;
    return TestSaveEmblemBit(record, GetEmblemNumber(character, level, number));
}

void SetEmblemWon(SaveData& record, int32_t character, int32_t level, int32_t number) {
    if (MetalTorvoMode == 0) {
        if (HasOwnEmblems(character, level))
            SetSaveEmblemBit(record, GetEmblemNumber(character, level, number));
        return;
    }
    const int32_t bit = MetalBit(level, number);
    if (bit < 0) return;
    // This path writes the word directly and does not pass through SetSaveEmblemBit, so neither
    // its save nor its check of achievements 7-11 follows.
    record.metalEmblems |= 1u << bit;
    int32_t won = 0;
    // Adds up the bits through MetalBit instead of taking a popcount of the word, so bits 30 and
    // 31, which belong to no level, cannot add to the total.
    for (int32_t l = 1; l <= kMetalLevels; ++l)
        for (int32_t g = 0; g < kStageGrades; ++g)
            won += static_cast<int32_t>(record.metalEmblems >> MetalBit(l, g) & 1u);
    if (won >= kMetalEmblemCount) GetStatsAchievementsManager()->SetAchievement(kAchievementMetal);
}

int32_t GetStoryEmblemNumber(int32_t character) {
    switch (character) {
    case kCharacterTorvo:
        return kFirstStoryEmblem;
    case kCharacterKipo:
        return kFirstStoryEmblem + 1;
    case kCharacterBrudo:
        return kFirstStoryEmblem + 2;
    case kCharacterLirra:
        return kFirstStoryEmblem + 3;
    case kCharacterQ408:
        return kFirstStoryEmblem + 4;
    case kCharacterDunmo:
        return kFirstStoryEmblem + 5;
    case kLastStoryId:
        return kFirstStoryEmblem + 6;
    default:
        return -1;
    }
}

void SetStoryEmblem(SaveData& record, int32_t character) {
    SetSaveEmblemBit(record, GetStoryEmblemNumber(character));
}

int32_t IsStoryEmblemWon(const SaveData& record, int32_t character) {
    return TestSaveEmblemBit(record, GetStoryEmblemNumber(character));
}

// Tests whole ranges on each call, whichever emblem was just set: 12 from 118, 10 from 96, 5 from
// 106 and 96 from 0. The story emblems 111-117 have no achievement of their own and matter only
// for the total.
void CheckEmblemAchievements(const SaveData& record) {
    STEAM::StatsAchievementsManager* stats = GetStatsAchievementsManager();
    if (AllSet(record, kFirstFieldEmblem, kEmblemCount - kFirstFieldEmblem))
        stats->SetAchievement(kAchievementFields);
    if (AllSet(record, kFirstMiniGameEmblem, kFirstGardenEmblem - kFirstMiniGameEmblem))
        stats->SetAchievement(kAchievementMiniGames);
    if (AllSet(record, kFirstGardenEmblem, kGardenCourses)) stats->SetAchievement(kAchievementGardenRaces);
    if (AllSet(record, 0, kStageEmblemCount)) stats->SetAchievement(kAchievementStages);
    if (CountEmblems(record) >= kEmblemCount) stats->SetAchievement(kAchievementAll);
}

// The result screen's emblem display ----------------------------------------------------------------

namespace {

constexpr int32_t kDisplayWait = 41, kDisplayCount = 30, kDisplayBlink = 120;
constexpr float kDisplayFade = 0.025f;
constexpr int32_t kEmblemSound = 12;
constexpr float kShadeDepth = 22047.998f;
constexpr uint32_t kShadeColour = 0xBB080808u;
constexpr uint16_t kPictureAttr = 0x22;

// State 0 waits unseen, 1 shows the old count, 2 blinks the new one and 3 fades out. The counter
// restarts on entering states 1 and 2. There is one shared instance, reset by
// CreateEmblemGetDisplay.
struct GetDisplay {
    uint8_t state = 0;
    int32_t counter = 0;
    int32_t shown = 0;
    float alpha = 1.0f;
    uint32_t blink = 0xFFFFFFFFu;
};
GetDisplay D;

char g_emblemName0[] = "hyoji_emblem0";
char g_emblemName1[] = "hyoji_emblem1";
TEXNAME g_displayNames[2] = {{g_emblemName0, 0, nullptr}, {g_emblemName1, 0, nullptr}};
TEXLIST g_displayList = {g_displayNames, 2};
// Sprite 0 anchored at its right edge, 1 at its left: one 256 x 128 picture around the point.
SpriteAnimEntry g_displaySprites[2] = {{128, 128, 128, 64, 0, 0, 255, 255, 0},
                                       {128, 128, 0, 64, 0, 0, 255, 255, 1}};

void DisplayDestructor(Task*) {
    ReleaseTexList(&g_displayList);
}

void DrawDisplay() {
    if (DrawsSkipped()) return;
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    LateDrawRect2D(0.0f, 0.0f, 640.0f * sx, 480.0f * sy, kShadeDepth, kShadeColour, 0);
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    // The value is 0 at full alpha and falls towards -1 during the fade. ResetMaterialColor below
    // keeps it from carrying over into later drawing.
    SetMaterialARGB(D.alpha - 1.0f, 0.0f, 0.0f, 0.0f);
    SpriteRecord s{};
    s.pos = {320.0f * sx, 256.0f * sy, 0.0f};
    s.sx = sx;
    s.sy = sy;
    s.texList = &g_displayList;
    s.anim = g_displaySprites;
    LateDrawSprite(&s, 0, -0.001f, kPictureAttr, 0);
    LateDrawSprite(&s, 1, -0.001f, kPictureAttr, 0);
    ResetMaterialColor();
    // Each digit beyond the first moves the number 8 units right: 9 is drawn at 272, 10 at 280 and
    // 100 at 288.
    const float shift = D.shown >= 100 ? 16.0f : D.shown >= 10 ? 8.0f : 0.0f;
    // The blink mask covers the whole ARGB word: 0x3FFFFFFF cuts an alpha of 255 to 63 and leaves
    // the colour white.
    const uint32_t colour = (static_cast<uint32_t>(D.alpha * 255.0f) << 24 | 0x00FFFFFFu) & D.blink;
    const HudNumber n = {kHudNumberScaled | kHudNumberClamp,
                         1,
                         999,
                         static_cast<uint32_t>(D.shown),
                         (272.0f + shift) * sx,
                         336.0f * sy,
                         2.0f * sx,
                         colour};
    DrawHudNumber(&n);
}

void GetDisplayExec(Task* task) {
    // Returning before the counter moves freezes the display, undrawn, for as long as the value is
    // negative.
    if (HudVisibility < 0) return;
    if (EV_IsPlaying() != 0) {
        FreeTask(task);
        return;
    }
    ++D.counter;
    switch (D.state) {
    case 0:
        // The first 40 counted frames draw nothing and leave the player in control; the 41st cuts
        // control and plays the sound.
        if (D.counter < kDisplayWait) return;
        DisableControl();
        PlaySE(kEmblemSound, nullptr, 1, 0);
        // The new emblem is already in the save, so one less is the old total: with 58 won, 57 is
        // shown for 30 frames and then 58.
        D.shown = CountEmblems(GetSaveData()) - 1;
        D.state = 1;
        D.counter = 0;
        break;
    case 1:
        if (D.counter >= kDisplayCount) {
            D.shown = CountEmblems(GetSaveData());
            D.state = 2;
            D.counter = 0;
        }
        break;
    case 2:
        // Each cycle of 30 frames is 15 bright and 15 dim, which makes four cycles in the 120
        // frames of this state.
        D.blink = D.counter % 30 > 14 ? 0x3FFFFFFFu : 0xFFFFFFFFu;
        if (D.counter >= kDisplayBlink) {
            D.blink = 0xFFFFFFFFu;
            D.state = 3;
        }
        break;
    default:
        D.alpha -= kDisplayFade;
        // Leaving before DrawDisplay also keeps a negative alpha out of its conversion to an
        // unsigned value. At 0.025 a frame the fade takes about 40 frames.
        if (D.alpha <= 0.0f) {
            EnableControl();
            DestroyTask(task);
            return;
        }
        break;
    }
    DrawDisplay();
}

} // namespace

void CreateEmblemGetDisplay() {
    if (MetalTorvoMode != 0) return;
    Task* task = CreateTask(0, 6, GetDisplayExec);
    // Without a task nothing else happens: D, the music and the textures stay as they were.
    if (task == nullptr) return;
    D = GetDisplay{};
    FreeBGMTask();
    LoadTexList(&g_displayList);
    CreateBGMTask();
    task->destructor = DisplayDestructor;
}

int32_t GetEmblemCount() {
    return CountEmblems(GetSaveData());
}

int32_t IsEmblemWon(int32_t characterIndex, int32_t level, int32_t slot) {
    // For this selection the bits come from the screen's own state instead of the live save, laid
    // out as in MetalBit: level 4, slot 1 is bit 10.
    if (EmblemScreenState.selection == 6) {
        if (EmblemScreenState.locked != 0) return 0;
        // The unsigned modulo keeps the shift within 0-31 whatever level and slot are passed.
        uint32_t bit = static_cast<uint32_t>(level * 3 + slot - 3) % 32u;
        return static_cast<int32_t>((EmblemScreenState.emblems >> bit) & 1u);
    }
    // The index order differs from the ID order at the end: index 4 is character 7 and index 5 is
    // character 6.
    static constexpr int32_t kCharacters[6] = {0, 2, 3, 5, 7, 6};
    if (characterIndex < 0 || characterIndex > 5) return 0;
    return TestSaveEmblemBit(GetSaveData(), GetEmblemNumber(kCharacters[characterIndex], level, slot));
}
