/*
 * Answers the menus' questions about what is unlocked and what the save record holds, and passes
 * on their settings and save requests. Unlock answers combine event flags, emblem and mission
 * counts and the per-level entry bytes of the story progress, looked up through constant tables
 * addressed by menu character index. Record answers turn a level into a slot of the save arrays,
 * or take the Metal Torvo block while the shared MenuCharacterIndex is 6. Asking whether the Metal
 * Torvo mode is open can also set its event flag and request its achievement.
 */
#include "Advertise/menuquery.h"

#include "Advertise/emblems.h"
#include "Advertise/frontend.h"
#include "Advertise/l_edit.h"
#include "Advertise/menuscreen.h"
#include "Advertise/savedata.h"
#include "gamestate.h"
#include "mainloop.h"
#include "objects/storysequence.h"
#include "orv/AppMain.h"
#include "orv/SteamStats.h"

uint8_t MenuCharacterIndex = 0;
uint8_t MainMenuMode = 0;
uint8_t MetalTorvoLatch = 0;
int32_t MenuGreetingRow = 0;

namespace {

// Menu indices 4 and 5 stand for characters 7 and 6 in that order, so tables indexed by menu
// character swap those two against id order; kOpenFlag, for example, has 70 before 69.
constexpr int32_t kCharacterOfMenuIndex[kMenuCharacters] = {0, 2, 3, 5, 7, 6, 0};
constexpr int32_t kOpenFlag[6] = {65, 66, 67, 68, 70, 69};
constexpr int32_t kLastStoryOpenFlag = 71;
constexpr int32_t kClearedFlag[kMenuCharacters] = {72, 73, 74, 75, 77, 76, 78};
constexpr int32_t kMetalTorvoFlag = 89;
constexpr int32_t kMetalTorvoEmblems = 130;
constexpr int32_t kMetalTorvoAchievement = 12;
constexpr int32_t kUnlock20 = 20;
constexpr uint8_t kMissionCleared = 0x80;
constexpr int32_t kStoryClearedLevel = 26;
constexpr int32_t kCartRaceLevel = 35;
constexpr int32_t kFreeBlocks = 15;

struct PairRow {
    const uint8_t (*pairs)[2];
    int32_t count;
};

// Pairs stand in the order the stages open: BuildTrialStageList offers entry j - 1 once entry j
// has been entered, so reordering a row changes what unlocks what. A row may hold at most 10
// pairs, the room in StageChoiceList.
constexpr uint8_t kTrial0[][2] = {{1, 0}, {2, 0}, {9, 0}, {8, 0}, {3, 0},
                                  {4, 0}, {5, 0}, {6, 0}, {7, 0}, {10, 0}};
constexpr uint8_t kTrial1[][2] = {{2, 2}, {9, 1}, {8, 2}, {6, 0}, {4, 0}};
constexpr uint8_t kTrial2[][2] = {{4, 2}, {9, 0}, {5, 2}, {7, 1}, {6, 2}};
constexpr uint8_t kTrial3[][2] = {{3, 1}, {12, 0}, {10, 0}};
constexpr uint8_t kTrial4[][2] = {{3, 1}, {8, 3}, {1, 2}, {12, 0}};
constexpr uint8_t kTrial5[][2] = {{10, 2}, {1, 0}, {2, 0}, {5, 1}, {12, 2}};
constexpr PairRow kTrialStageList[kMenuCharacters] = {
    {kTrial0, 10}, {kTrial1, 5}, {kTrial2, 5}, {kTrial3, 3}, {kTrial4, 4}, {kTrial5, 5}, {kTrial0, 10},
};

// Sub-game rows have no unlock order; each pair opens on its own entry byte. The last pair of each
// row is the character's boss level, the same as in kBossLevel, so a change to one needs the
// other.
constexpr uint8_t kSub0[][2] = {{36, 0}, {37, 0}, {8, 2}, {38, 0}, {35, 0}, {22, 0}};
constexpr uint8_t kSub1[][2] = {{36, 0}, {37, 0}, {8, 2}, {38, 0}, {35, 0}, {21, 0}};
constexpr uint8_t kSub2[][2] = {{35, 0}, {18, 1}};
constexpr uint8_t kSub3[][2] = {{0, 0}, {35, 0}, {23, 0}};
constexpr uint8_t kSub4[][2] = {{35, 0}, {18, 0}};
constexpr uint8_t kSub5[][2] = {{35, 0}, {25, 0}};
constexpr uint8_t kSub6[][2] = {{8, 2}, {38, 0}, {35, 0}, {22, 0}};
constexpr PairRow kSubGameList[kMenuCharacters] = {
    {kSub0, 6}, {kSub1, 6}, {kSub2, 2}, {kSub3, 3}, {kSub4, 2}, {kSub5, 2}, {kSub6, 4},
};

// Course rows: level * 256 + act, ordered by level.
constexpr uint16_t kCourse0[] = {0x100, 0x200, 0x300, 0x400, 0x500, 0x600, 0x700, 0x800, 0x900, 0xA00};
constexpr uint16_t kCourse1[] = {0x202, 0x400, 0x600, 0x802, 0x901};
constexpr uint16_t kCourse2[] = {0x402, 0x502, 0x602, 0x701, 0x900};
constexpr uint16_t kCourse3[] = {0x301, 0xA00, 0xC00};
constexpr uint16_t kCourse4[] = {0x100, 0x200, 0x501, 0xA02, 0xC02};
constexpr uint16_t kCourse5[] = {0x102, 0x301, 0x803, 0xC00};
struct CourseRow {
    const uint16_t* entries;
    int32_t count;
};
constexpr CourseRow kCourseList[6] = {{kCourse0, 10}, {kCourse1, 5}, {kCourse2, 5},
                                      {kCourse3, 3},  {kCourse4, 5}, {kCourse5, 4}};
// Course rows go by ascending character id, so menu index 4 (character 7) uses row 5 and index 5
// (character 6) uses row 4.
constexpr int32_t kCourseRowOfIndex[kMenuCharacters] = {0, 1, 2, 3, 5, 4, 0};
// First slot of each character's run in the stage records. The runs lie end to end in row order:
// lengths 10, 5, 5, 3, 5 and 4 give bases 0, 10, 15, 20, 23 and 28. Lengthening a row would move
// the bases of the rows after it.
constexpr int32_t kCourseSlotBase[kMenuCharacters] = {0, 10, 15, 20, 28, 23, 0};
constexpr int32_t kDunmoCourseIndex = 4; // the menu character whose row lists the fishing levels
constexpr int32_t kBossLevel[kMenuCharacters] = {22, 21, 18, 23, 18, 25, 22};

// Settings byte 593.
constexpr uint8_t kMessageOffBit = 0x02;
// The voice field (bits 2-3) and the text field (bits 4-6) hold the language plus one, so that 0
// can mean nothing stored.
constexpr int kVoiceShift = 2;
constexpr uint8_t kVoiceMask = 0x0C;
constexpr int kTextShift = 4;
constexpr uint8_t kTextMask = 0x70;

bool ValidIndex(int32_t index) {
    return index >= 0 && index < kMenuCharacters;
}

// An index out of range falls back to 0, so table lookups stay inside the arrays and such an index
// reads character 0's data.
int32_t ClampIndex(int32_t index) {
    return ValidIndex(index) ? index : 0;
}

bool HasEntered(int32_t character, int32_t level) {
    if (character < 0 || character >= kSaveCharacterIds || level < 0 || level >= kSaveLevelFlagBytes)
        return false;
    return GetStoryProgress().clearCounts[character][level] != 0;
}

// The record block follows the global menu index, not the index handed to the accessors, so
// MenuCharacterIndex must be set before they are called.
bool MetalRecords() {
    return MenuCharacterIndex == kMenuCharacterLast;
}

// The Metal Torvo block's index of a level 1..10 (0 for a level outside).
int32_t MetalLevelIndex(int32_t level) {
    return level >= 1 && level <= kSaveMetalLevels ? level - 1 : 0;
}

// A stage-record slot of the course accessors, kept inside the record.
int32_t CourseSlot(int32_t index, int32_t level, int32_t slots) {
    // Level 5 for menu index 5 is entry 2 of course row 4, so its slot is 23 + 2 = 25. The limit
    // is a parameter because the timed records have their own slot count.
    const int32_t slot = kCourseSlotBase[ClampIndex(index)] + FindCourseIndex(level, index);
    return slot >= 0 && slot < slots ? slot : 0;
}

int32_t CurrentTextLanguage() {
    return GetScreenSettings().language;
}

} // namespace

int32_t MenuCharacterId(int32_t index) {
    return kCharacterOfMenuIndex[ClampIndex(index)];
}

bool IsMenuCharacterOpen(int32_t index) {
    if (index >= 0 && index < kMenuCharacterLast) return GetEventFlag(kOpenFlag[index]) != 0;
    // Index 6 depends on the main-menu mode: in the trials it asks for the Metal Torvo mode, a
    // query that may set event flag 89, and elsewhere for the last story.
    if (index == kMenuCharacterLast)
        return MainMenuMode == kMainMenuTrials ? IsMetalTorvoOpen() : GetEventFlag(kLastStoryOpenFlag) != 0;
    return false;
}

bool IsCharacterStoryCleared(int32_t index) {
    return ValidIndex(index) && GetEventFlag(kClearedFlag[index]) != 0;
}

bool IsTrialCharacterOpen(int32_t index) {
    if (!IsMenuCharacterOpen(index)) return false;
    if (index == kMenuCharacterLast) return true;
    // Sub-game trials need one entered sub-game. Stage trials need the second stage of the row
    // entered, because that is what makes the first one selectable: character 2 must have reached
    // level 9 before level 2 is offered.
    if (SubGameTrialFlag != 0) return CountOpenSubGames(index) != 0;
    return HasEntered(MenuCharacterId(index), kTrialStageList[index].pairs[1][0]);
}

bool AnyTrialCharacterOpen() {
    // Looks at stage trials only, whatever SubGameTrialFlag says. Index 6 is left out, so this
    // query never sets the Metal Torvo flag.
    for (int32_t i = 0; i < kMenuCharacterLast; ++i)
        if (IsMenuCharacterOpen(i) && HasEntered(MenuCharacterId(i), kTrialStageList[i].pairs[1][0]))
            return true;
    return false;
}

bool AnyStoryCleared() {
    for (int32_t i = 0; i < kMenuCharacterLast; ++i)
        if (IsCharacterStoryCleared(i)) return true;
    return false;
}

bool IsEmblemUnlock20() {
    // Twenty of one kind are needed; the two counts are not added, so 19 emblems and 19 cleared
    // missions stay locked.
    if (CountEmblems(GetSaveData()) >= kUnlock20) return true;
    int32_t cleared = 0;
    for (uint8_t state : MissionProgressBytes)
        if (state & kMissionCleared) ++cleared;
    return cleared >= kUnlock20;
}

bool IsMetalTorvoOpen() {
    // Once the flag is set, the answer no longer depends on the emblem count and no achievement is
    // requested. The latch matters when the flag is clear while the latch is still 1: the flag is
    // then set without a second request.
    if (GetEventFlag(kMetalTorvoFlag) != 0) return true;
    if (GetEmblemCount() < kMetalTorvoEmblems) return false;
    if (MetalTorvoLatch == 0) {
        GetStatsAchievementsManager()->SetAchievement(kMetalTorvoAchievement);
        MetalTorvoLatch = 1;
    }
    SetEventFlag(kMetalTorvoFlag);
    return true;
}

// Counting the entered stages after the first gives the number offered, since entry j opens entry
// j - 1. Character 2 with levels 2, 9 and 8 entered gets n = 2, for levels 2 and 9. Reaching the
// last stage opens the whole row.
int32_t CountOpenTrialStages(int32_t index) {
    const PairRow& list = kTrialStageList[ClampIndex(index)];
    const int32_t c = MenuCharacterId(index);
    if (!HasEntered(c, list.pairs[0][0])) return 0;
    if (HasEntered(c, list.pairs[list.count - 1][0])) return list.count;
    int32_t n = 0;
    for (int32_t j = 1; j < list.count; ++j)
        if (HasEntered(c, list.pairs[j][0])) ++n;
    return n;
}

void BuildTrialStageList(StageChoiceList& out) {
    // Emptying the output first means a character who has not entered the first stage gets a count
    // of 0 and no leftovers from an earlier call.
    out = StageChoiceList{};
    const int32_t index = ClampIndex(MenuCharacterIndex);
    const PairRow& list = kTrialStageList[index];
    const int32_t c = MenuCharacterId(index);
    if (!HasEntered(c, list.pairs[0][0])) return;
    // A stage is selectable once the next one has been reached.
    for (int32_t j = 1; j < list.count; ++j) {
        if (!HasEntered(c, list.pairs[j][0])) continue;
        out.pairs[out.count][0] = list.pairs[j - 1][0];
        out.pairs[out.count][1] = list.pairs[j - 1][1];
        ++out.count;
    }
    // The last stage has no successor to open it, so its own entry byte does.
    if (HasEntered(c, list.pairs[list.count - 1][0])) {
        out.pairs[out.count][0] = list.pairs[list.count - 1][0];
        out.pairs[out.count][1] = list.pairs[list.count - 1][1];
        out.count = static_cast<uint8_t>(list.count);
    }
}

int32_t CountOpenSubGames(int32_t index) {
    const PairRow& list = kSubGameList[ClampIndex(index)];
    const int32_t c = MenuCharacterId(index);
    int32_t n = 0;
    for (int32_t j = 0; j < list.count; ++j)
        if (HasEntered(c, list.pairs[j][0])) ++n;
    return n;
}

void BuildSubGameList(StageChoiceList& out) {
    out = StageChoiceList{};
    const int32_t index = ClampIndex(MenuCharacterIndex);
    const PairRow& list = kSubGameList[index];
    const int32_t c = MenuCharacterId(index);
    for (int32_t j = 0; j < list.count; ++j) {
        // Unlike in the stage trials, a pair is listed on the entry byte of its own level, not of
        // the next one.
        if (!HasEntered(c, list.pairs[j][0])) continue;
        out.pairs[out.count][0] = list.pairs[j][0];
        out.pairs[out.count][1] = list.pairs[j][1];
        ++out.count;
    }
}

uint8_t TotalOpenTrialStages() {
    // Index 6 is left out because it repeats character 0's row and would count it twice. The six
    // rows add up to at most 32, which fits the byte.
    int32_t n = 0;
    for (int32_t i = 0; i < kMenuCharacterLast; ++i)
        n += CountOpenTrialStages(i);
    return static_cast<uint8_t>(n);
}

uint8_t TotalOpenSubGames() {
    int32_t n = 0;
    for (int32_t i = 0; i < kMenuCharacterLast; ++i)
        n += CountOpenSubGames(i);
    return static_cast<uint8_t>(n);
}

bool GetMessageTextOff() {
    return (GetSaveData().settings & kMessageOffBit) != 0;
}

void SetMessageTextOff(bool off) {
    uint8_t& s = GetSaveData().settings;
    s = static_cast<uint8_t>(off ? s | kMessageOffBit : s & ~kMessageOffBit);
}

int32_t GetSavedVoiceLanguage() {
    const int32_t v = (GetSaveData().settings & kVoiceMask) >> kVoiceShift;
    // A stored 1 means voice 0, and 2 or 3 mean voice 1. With nothing stored, the voice follows
    // the text language: 0 for language 0, otherwise 1.
    if (v == 1) return 0;
    if (v >= 2) return 1;
    return CurrentTextLanguage() != 0 ? 1 : 0;
}

void SetSavedVoiceLanguage(int32_t voice) {
    uint8_t& s = GetSaveData().settings;
    const uint8_t v = voice != 0 ? 2 : 1;
    s = static_cast<uint8_t>((s & ~kVoiceMask) | v << kVoiceShift);
}

int32_t GetSavedTextLanguage() {
    const int32_t t = (GetSaveData().settings & kTextMask) >> kTextShift;
    // Stored 1 to 6 decode to languages 0 to 5; 0 and 7 both give the current text language.
    return t >= 1 && t <= 6 ? t - 1 : CurrentTextLanguage();
}

void SetSavedTextLanguage(int32_t language) {
    uint8_t& s = GetSaveData().settings;
    // Language 2 is stored as 3, which is 0x30 in the byte. The & 7 keeps a larger value from
    // spilling into bit 7, and -1 stores 0, that is, nothing stored.
    s = static_cast<uint8_t>((s & ~kTextMask) | ((language + 1) & 7) << kTextShift);
}

int32_t GetSavedGreetingRow() {
    switch (GetSaveData().character) {
    case 0:
        return 1;
    case 2:
        return 2;
    case 3:
        return 3;
    case 5:
        return 4;
    case 6:
        return 5;
    case 7:
        return 6;
    case kSaveCharacterMetal:
        return 7;
    case kSaveCharacterLastStory:
        return 8;
    default:
        return 0;
    }
}

void SetGreetingRowFromSave() {
    MenuGreetingRow = GetSavedGreetingRow();
}

int32_t GetSavedMenuCharacter() {
    // Reverses kCharacterOfMenuIndex, so 6 gives 5 and 7 gives 4. The Metal Torvo and last-story
    // ids reach the default, so index 6 is never returned.
    switch (GetSaveData().character) {
    case 2:
        return 1;
    case 3:
        return 2;
    case 5:
        return 3;
    case 6:
        return 5;
    case 7:
        return 4;
    default:
        return 0;
    }
}

int32_t GetStoryLevelOf(int32_t index) {
    if (IsCharacterStoryCleared(index) && index != kMenuCharacterLast) return kStoryClearedLevel;
    // The level sits above the low byte of the position: 0x0502 gives 5. Index 6 reads character
    // 0's story entry.
    return GetSaveData().stories[MenuCharacterId(index)].position >> 8;
}

int32_t GetLastEnteredLevel() {
    return GetSaveData().lastLevel & 0xFF;
}

uint32_t GetPlayMinutes() {
    // The play time counts sixtieths of a second, 3600 to the minute; the remainder is dropped, so
    // 7199 gives 1.
    return GetSaveData().playTime / 3600;
}

int32_t FindCourseIndex(int32_t level, int32_t index) {
    const CourseRow& row = kCourseList[kCourseRowOfIndex[ClampIndex(index)]];
    // Only the level half of an entry is compared. No level occurs twice in a row, so the first
    // match is the only one.
    for (int32_t i = 0; i < row.count; ++i)
        if ((row.entries[i] >> 8) == level) return i;
    return row.count;
}

int32_t GetCourseBestScore(int32_t index, int32_t level) {
    const SaveData& s = GetSaveData();
    if (MetalRecords()) return s.metalScore[MetalLevelIndex(level)];
    return s.bestScore[CourseSlot(index, level, kSaveStageSlots)];
}

void GetCourseBestTime(SaveTime& out, int32_t index, int32_t level) {
    const SaveData& s = GetSaveData();
    out = MetalRecords() ? s.metalTime[MetalLevelIndex(level)]
                         : s.bestTime[CourseSlot(index, level, kSaveTimedSlots)];
}

int32_t GetCourseBestRings(int32_t index, int32_t level) {
    const SaveData& s = GetSaveData();
    if (MetalRecords()) return s.metalRings[MetalLevelIndex(level)];
    return s.mostRings[CourseSlot(index, level, kSaveStageSlots)];
}

void GetCartRaceTime(SaveTime& out, int32_t index, int32_t k) {
    const SaveData& s = GetSaveData();
    const SaveCartRecord& r =
        MetalRecords() ? s.metalCartRace : s.cartRace[kCourseRowOfIndex[ClampIndex(index)]];
    // k 0 to 2 picks a total, 3 and 4 pick laps 0 and 1, and a k out of range reads total 0.
    const int32_t i = k >= 0 && k < 5 ? k : 0;
    out = i < 3 ? r.totals[i] : r.laps[i - 3];
}

void GetBossTrialTime(SaveTime& out, int32_t index, int32_t k) {
    const SaveData& s = GetSaveData();
    const int32_t i = k >= 0 && k < 3 ? k : 0;
    out = MetalRecords() ? s.metalBossTrial[i] : s.bossTrial[kCourseRowOfIndex[ClampIndex(index)]][i];
}

int32_t GetBestCatchWeight(int32_t level) {
    const int32_t i = FindCourseIndex(level, kDunmoCourseIndex);
    // This row has four levels and a miss returns 4, so i < 4 is both the found test and the
    // bounds check. Level 8 gives i = 2.
    return i < 4 ? GetSaveData().catchTotals[i][0] * 10 : 0;
}

int32_t GetMiniGameScore(int32_t who, int32_t level, int32_t k) {
    const SaveData& s = GetSaveData();
    if (k < 0 || k > 2) return 0;
    const int32_t a = who != 0 ? 1 : 0;
    // The Metal Torvo block keeps these scores for levels 8 and 38 only, and who plays no part in
    // it.
    if (MetalRecords()) {
        if (level == 8) return s.metalBoardDescent[k];
        if (level == 38) return s.metalSandBoard[k];
        return 0;
    }
    switch (level) {
    case 0:
        return s.hammerGame[k];
    case 8:
        return s.boardDescent[a][k];
    case 36:
        return s.shootingLevel36[a][k];
    case 37:
        return s.shootingLevel37[a][k];
    case 38:
        return s.sandBoard[a][k];
    default:
        return 0;
    }
}

int32_t GetCourseKind(int32_t index, int32_t level) {
    if (level == kBossLevel[ClampIndex(index)]) return 2;
    return level == kCartRaceLevel ? 1 : 0;
}

void ResetForNewFile() {
    ResetStoryProgress();
    InitSaveData();
}

int32_t SaveGameNow() {
    // Blocked saving packs the record and requests no write. Otherwise the write is still to come
    // when this returns, so the 0 says nothing about its success.
    if (GetSaveLayerState().saveBlocked != 0)
        PackSaveData();
    else
        GetMainLoopBlock().saveRequest = 1;
    return 0;
}

int32_t ReadSaveFileStub() {
    return ReadSaveFile();
}

int32_t GetSaveFreeBlocks() {
    return kFreeBlocks;
}

void ApplySaveData() {
    UnpackSaveData();
}
