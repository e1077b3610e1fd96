/*
 * Folds the values of a finished run into the record tables of the live save data. Each updater
 * picks its table from the current character, level, act or the Metal Torvo flag, compares the run
 * with what is stored and overwrites the table in place. The best-three tables run from best to
 * worst, so a returned place of 0 means a new best and 3 means the run did not get in. Cart
 * courses 1 to 5 use tables that live here and not in the save data.
 */
#include "Advertise/records.h"

#include "Advertise/gamestatus.h"
#include "Advertise/savedata.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "player/player.h"

#include <cstring>

namespace {

constexpr int32_t kRecordIndexCount = 6;
constexpr int32_t kNoTableIndex = 6;
constexpr int32_t kCountdownCharacterId = 6;
constexpr int32_t kNoTimeCharacterId = kCharacterDunmo;
constexpr int32_t kLastStageRecordLevel = 14;
constexpr int32_t kShootingLevelB = 37;
constexpr int32_t kCartCourses = 6;
constexpr int32_t kBoardScoreTables = 2; // characters 0 and 2

// Whole time in frames at 60 per second: 1:02:03 gives 3600 + 120 + 3 = 3723.
int32_t Frames(const SaveTime& t) {
    return t.minutes * 3600 + t.seconds * 60 + t.frames;
}
// For cart times, whose third field holds hundredths and not frames: 1:02.03 gives 6000 + 200 + 3
// = 6203.
int32_t Hundredths(const SaveTime& t) {
    return t.minutes * 6000 + t.seconds * 100 + t.frames;
}
SaveTime FromFrames(int32_t frames) {
    return {static_cast<int8_t>(frames / 3600), static_cast<int8_t>(frames % 3600 / 60),
            static_cast<int8_t>(frames % 60)};
}

// The in-memory cart tables of courses 1-5, with the defaults of the saved one.
SaveCartRecord& MemoryCartRecord(int32_t course, int32_t index) {
    static SaveCartRecord tables[kCartCourses - 1][kRecordIndexCount];
    static bool filled = false;
    // The defaults go in once, at the first access; filling again would wipe the runs stored
    // since.
    if (!filled) {
        const SaveData defaults = DefaultSaveData();
        for (auto& table : tables)
            for (int32_t i = 0; i < kRecordIndexCount; ++i)
                table[i] = defaults.cartRace[i];
        filled = true;
    }
    return tables[course - 1][index];
}

// Puts v into a best-three table by the bubbling rule: v starts below the third and moves up past each
// value it is strictly better than. Result the place.
template <class T, class Better> int32_t BubbleInsert(T (&table)[3], T v, Better better) {
    // v starts at index 3 of the list, the same number as kNoRecordPlace, so place follows its
    // position from the start. With larger as better, 45 into {50, 40, 30} passes 30 and 40, stops
    // below 50 and gives {50, 45, 40} with place 1. A tie does not swap, so the older value stays
    // above.
    T list[4] = {table[0], table[1], table[2], v};
    int32_t place = kNoRecordPlace;
    for (int32_t i = 3; i > 0; --i) {
        if (!better(list[i], list[i - 1])) continue;
        T t = list[i];
        list[i] = list[i - 1];
        list[i - 1] = t;
        if (place == i)
            place = i - 1;
        else if (place == i - 1)
            place = i;
    }
    for (int32_t i = 0; i < 3; ++i)
        table[i] = list[i];
    return place;
}

// Stores `score` at the first position where `takes` holds, moving the ones below down.
template <class Takes> int32_t PlaceInsert(int32_t (&table)[3], int32_t score, Takes takes) {
    for (int32_t place = 0; place < 3; ++place) {
        if (!takes(table[place])) continue;
        // Copies from the bottom up, so each value is moved before it is overwritten; the old
        // third place drops out.
        for (int32_t i = 2; i > place; --i)
            table[i] = table[i - 1];
        table[place] = score;
        return place;
    }
    return kNoRecordPlace;
}

using ScoreTable = int32_t[3];

ScoreTable* BoardTable(ScoreTable (&tables)[2], ScoreTable& metal) {
    if (MetalTorvoMode != 0) return &metal;
    const int32_t index = GetRecordCharacterIndex(GetGameState().character);
    return index < kBoardScoreTables ? &tables[index] : nullptr;
}

} // namespace

int32_t GetRecordCharacterIndex(int32_t character) {
    // Tested first because a slot of 0 counts as "no table" for everyone else.
    if (character == kCharacterTorvo) return 0;
    const int32_t slot = CharacterSlot(character);
    return slot != 0 ? slot : kNoTableIndex;
}

int32_t UpdateStageRecords() {
    if (ModeWord == kTopModeMission) return 0;
    const GameStateWords& gs = GetGameState();
    const GameStatus& st = GetGameStatus();
    SaveData& save = GetSaveData();
    const SaveTime clock = {st.minutes, st.seconds, st.frames};
    int32_t* score = nullptr;
    SaveTime* time = nullptr;
    int16_t* rings = nullptr;
    bool moreTimeIsBetter = false;
    if (MetalTorvoMode != 0) {
        if (gs.level < 1 || gs.level > kSaveMetalLevels) return 0;
        const int32_t i = gs.level - 1;
        score = &save.metalScore[i];
        time = &save.metalTime[i];
        rings = &save.metalRings[i];
    } else {
        if (gs.level < 1 || gs.level > kLastStageRecordLevel || !HasStageRecord(gs.character, gs.level))
            return 0;
        const int32_t slot = GetStageRecordSlot(gs.character, gs.level);
        score = &save.bestScore[slot];
        // A null time means that this run has no time record; score and rings are still kept.
        if (gs.character != kNoTimeCharacterId && slot < kSaveTimedSlots) time = &save.bestTime[slot];
        rings = &save.mostRings[slot];
        moreTimeIsBetter = gs.character == kCountdownCharacterId;
    }
    int32_t newRecord = 0;
    if (*score < st.score) {
        *score = st.score;
        newRecord = 1;
    }
    // An equal time changes nothing, and a better time does not affect the result, which reports
    // the score alone.
    if (time != nullptr && (moreTimeIsBetter ? Frames(*time) < Frames(clock) : Frames(*time) > Frames(clock)))
        *time = clock;
    if (*rings < st.rings) *rings = st.rings;
    return newRecord;
}

int32_t UpdateBossTrialRecord(int32_t totalFrames) {
    SaveTime* table = nullptr;
    const int32_t character = GetGameState().character;
    if (MetalTorvoMode != 0) {
        table = GetSaveData().metalBossTrial;
    } else {
        const int32_t index = GetRecordCharacterIndex(character);
        if (index >= kRecordIndexCount) return kNoRecordPlace;
        table = GetSaveData().bossTrial[index];
    }
    // The table is turned into frames, ordered as plain numbers and written back whole.
    int32_t frames[3] = {Frames(table[0]), Frames(table[1]), Frames(table[2])};
    const bool larger = MetalTorvoMode == 0 && character == kCountdownCharacterId;
    const int32_t place =
        BubbleInsert(frames, totalFrames, [larger](int32_t a, int32_t b) { return larger ? a > b : a < b; });
    for (int32_t i = 0; i < 3; ++i)
        table[i] = FromFrames(frames[i]);
    return place;
}

int32_t UpdateShootingRecord(int32_t score) {
    const GameStateWords& gs = GetGameState();
    const int32_t index = GetRecordCharacterIndex(gs.character);
    if (index >= kBoardScoreTables) return kNoRecordPlace;
    SaveData& save = GetSaveData();
    int32_t(&table)[3] =
        gs.level == kShootingLevelB ? save.shootingLevel37[index] : save.shootingLevel36[index];
    return BubbleInsert(table, score, [](int32_t a, int32_t b) { return a > b; });
}

int32_t UpdateBoardRecord() {
    SaveData& save = GetSaveData();
    ScoreTable* table = BoardTable(save.boardDescent, save.metalBoardDescent);
    if (table == nullptr) return kNoRecordPlace;
    const int32_t score = GetGameStatus().score;
    // With <= a score equal to a stored one goes above it; UpdateSandRecord uses < and puts it
    // below.
    return PlaceInsert(*table, score, [score](int32_t v) { return v <= score; });
}

int32_t UpdateSandRecord() {
    SaveData& save = GetSaveData();
    ScoreTable* table = BoardTable(save.sandBoard, save.metalSandBoard);
    if (table == nullptr) return kNoRecordPlace;
    const int32_t score = GetGameStatus().score;
    return PlaceInsert(*table, score, [score](int32_t v) { return v < score; });
}

int32_t GetCartCourse() {
    const int32_t act = GetGameState().act;
    return act >= 1 && act < kCartCourses ? act : 0;
}

SaveCartRecord* GetCartRecordPtr() {
    SaveData& save = GetSaveData();
    if (MetalTorvoMode != 0) return &save.metalCartRace;
    int32_t index = GetRecordCharacterIndex(GetGameState().character);
    if (index >= kRecordIndexCount) index = 0;
    const int32_t course = GetCartCourse();
    return course == 0 ? &save.cartRace[index] : &MemoryCartRecord(course, index);
}

void GetCartCourseRecord(SaveCartRecord* out) {
    if (out != nullptr) *out = *GetCartRecordPtr();
}

int32_t UpdateCartRecord(const SaveTime& total, const SaveTime& split1, const SaveTime& split2) {
    SaveCartRecord* r = GetCartRecordPtr();
    const int32_t t = Hundredths(total);
    for (int32_t place = 0; place < 3; ++place) {
        // Looks for the first stored total that is not faster. With totals of 30000, 36000 and
        // 42000 hundredths, a run of 36000 takes place 1 and pushes the old 36000 to place 2.
        if (Hundredths(r->totals[place]) < t) continue;
        for (int32_t i = 2; i > place; --i)
            r->totals[i] = r->totals[i - 1];
        r->totals[place] = total;
        // The splits belong to the best run, so the other places leave them alone.
        if (place == 0) {
            r->laps[0] = split1;
            r->laps[1] = split2;
        }
        return place;
    }
    return kNoRecordPlace;
}
