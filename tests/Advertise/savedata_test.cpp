// The save record: its file layout field by field, the defaults of a new file, packing the game state in
// and out, the story-record repair, the stage-record slots and the ring total's cap.
#include "Advertise/savedata.h"

#include "Advertise/frontend.h"
#include "Advertise/gamestatus.h"
#include "event/event.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "vibration.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>

namespace {

using Bytes = std::array<uint8_t, kSaveDataSize>;

// The image is returned as a std::array so that tests can keep it, index it and compare two whole
// files with ==.
Bytes ToBytes(const SaveData& s) {
    uint8_t raw[kSaveDataSize];
    SaveDataToBytes(s, raw);
    Bytes out;
    std::memcpy(out.data(), raw, kSaveDataSize);
    return out;
}

// Reads the lowest byte first, whatever the host's byte order: 04 03 02 01 gives 0x01020304. The
// size may be at most 4, and the caller must keep the range inside the image, as nothing checks it
// here.
uint32_t Le(const Bytes& b, size_t at, int size) {
    uint32_t v = 0;
    for (int i = 0; i < size; ++i)
        v |= static_cast<uint32_t>(b[at + static_cast<size_t>(i)]) << (8 * i);
    return v;
}

// Packing reads many globals besides the save record, so all those used here are reset before
// InitSaveData. One test also calls SetUp in its middle to imitate a fresh start.
class SaveRecord : public ::testing::Test {
  protected:
    void SetUp() override {
        GetGameState() = GameStateWords{};
        GetStoryProgress() = StoryProgress{};
        GetGameStatus() = GameStatus{};
        std::memset(EventSeenFlags, 0, sizeof EventSeenFlags);
        std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
        std::memset(StoryProgressBytes, 0, sizeof StoryProgressBytes);
        MetalTorvoMode = 0;
        SetTotalRings(0);
        VibrationEnabled = 1;
        ModeWord = kTopModeMenus;
        InitSaveData();
    }
};

} // namespace

// Each case sets one field in an otherwise zero record and looks for it in the written bytes.
// Offsets are the array's start plus the element's: bestTime[27].frames is 136 + 27 x 3 + 2 = 219.
// A cart record takes 15 bytes, three totals and two laps of 3 each, so lap 1's frames of course 5
// lie at 432 + 75 + 14. Moving a field breaks the reading of existing files.
TEST(SaveLayout, EveryFieldSitsAtItsFileOffset) {
    struct Case {
        const char* field;
        std::function<void(SaveData&)> set;
        size_t offset;
        int size;
        // Held unsigned, so a negative field is given by its bit pattern: -2 is 0xFFFFFFFE.
        uint32_t value;
    };
    const Case kCases[] = {
        {"play time", [](SaveData& s) { s.playTime = 0x01020304; }, 4, 4, 0x01020304},
        {"best score 31", [](SaveData& s) { s.bestScore[31] = -2; }, 8 + 124, 4, 0xFFFFFFFE},
        {"best time 27 frames", [](SaveData& s) { s.bestTime[27].frames = 9; }, 136 + 83, 1, 9},
        {"catch totals", [](SaveData& s) { s.catchTotals[3][2] = 0x1234; }, 220 + 22, 2, 0x1234},
        {"heaviest catch code", [](SaveData& s) { s.heaviestCatch[3][1] = 0x4321; }, 244 + 14, 2, 0x4321},
        {"most rings 31", [](SaveData& s) { s.mostRings[31] = 999; }, 260 + 62, 2, 999},
        {"shooting 36", [](SaveData& s) { s.shootingLevel36[1][2] = 7; }, 324 + 20, 4, 7},
        {"shooting 37", [](SaveData& s) { s.shootingLevel37[0][0] = 8; }, 348, 4, 8},
        {"board descent", [](SaveData& s) { s.boardDescent[1][0] = 9; }, 372 + 12, 4, 9},
        {"sand board", [](SaveData& s) { s.sandBoard[0][1] = 10; }, 396 + 4, 4, 10},
        {"hammer game", [](SaveData& s) { s.hammerGame[2] = 11; }, 420 + 8, 4, 11},
        {"cart race lap", [](SaveData& s) { s.cartRace[5].laps[1].frames = 12; }, 432 + 75 + 14, 1, 12},
        {"boss trial", [](SaveData& s) { s.bossTrial[5][2].frames = 13; }, 522 + 45 + 8, 1, 13},
        {"emblem bits", [](SaveData& s) { s.emblemBits[16] = 0x03; }, 592, 1, 3},
        {"settings", [](SaveData& s) { s.settings = 0x22; }, 593, 1, 0x22},
        {"lives slot 6", [](SaveData& s) { s.lives[6] = 5; }, 600, 1, 5},
        {"character", [](SaveData& s) { s.character = 7; }, 601, 1, 7},
        {"vibration", [](SaveData& s) { s.vibration = 0; }, 602, 1, 0},
        {"last level", [](SaveData& s) { s.lastLevel = 0x0102; }, 604, 2, 0x0102},
        {"event flags", [](SaveData& s) { s.eventFlags[63] = 0x80; }, 671, 1, 0x80},
        {"seen flags", [](SaveData& s) { s.seenFlags[0] = 0x01; }, 672, 1, 1},
        {"progress bytes", [](SaveData& s) { s.progressBytes[7] = 0x55; }, 743, 1, 0x55},
        {"story 7 pending", [](SaveData& s) { s.stories[7].pendingDestination = 0xFFFF; }, 744 + 84 + 10, 2,
         0xFFFF},
        {"level flags", [](SaveData& s) { s.levelFlags[7][42] = 1; }, 840 + 343, 1, 1},
        {"missions", [](SaveData& s) { s.missions[59] = 0x80; }, 1243, 1, 0x80},
        {"ring total", [](SaveData& s) { s.totalRings = 9999999; }, 1244, 4, 9999999},
        {"metal score", [](SaveData& s) { s.metalScore[9] = 14; }, 1248 + 36, 4, 14},
        {"metal time", [](SaveData& s) { s.metalTime[9].frames = 15; }, 1288 + 29, 1, 15},
        {"metal rings", [](SaveData& s) { s.metalRings[9] = 16; }, 1318 + 18, 2, 16},
        {"metal board", [](SaveData& s) { s.metalBoardDescent[2] = 17; }, 1340 + 8, 4, 17},
        {"metal sand", [](SaveData& s) { s.metalSandBoard[2] = 18; }, 1352 + 8, 4, 18},
        {"metal cart", [](SaveData& s) { s.metalCartRace.laps[1].frames = 19; }, 1364 + 14, 1, 19},
        {"metal boss", [](SaveData& s) { s.metalBossTrial[2].frames = 20; }, 1379 + 8, 1, 20},
        {"metal emblems", [](SaveData& s) { s.metalEmblems = 0x3FFFFFFF; }, 1388, 4, 0x3FFFFFFF},
        {"time stamp reserved", [](SaveData& s) { s.timeStamp[7] = 0xBEEF; }, 1406, 2, 0xBEEF},
    };
    for (const Case& c : kCases) {
        // A new record for each case keeps the previous case's value from leaking into this one.
        SaveData s{};
        std::memset(&s.timeStamp, 0, sizeof s.timeStamp);
        c.set(s);
        EXPECT_EQ(Le(ToBytes(s), c.offset, c.size), c.value) << c.field;
    }
}

TEST(SaveLayout, AnyFileImageReadsBackToTheSameBytes) {
    uint8_t image[kSaveDataSize];
    // 131 is odd, so the pattern runs through all 256 byte values before it repeats (7, 138, 13
    // and so on), and swapped, shifted or dropped bytes show up.
    for (size_t i = 0; i < kSaveDataSize; ++i)
        image[i] = static_cast<uint8_t>(i * 131 + 7);
    SaveData s;
    SaveDataFromBytes(image, s);
    // The whole image is compared, so bytes without a meaning of their own must survive too, and
    // the conversion may not compute a new check word.
    EXPECT_EQ(std::memcmp(ToBytes(s).data(), image, kSaveDataSize), 0);
}

TEST_F(SaveRecord, ANewFileHoldsTheDefaultsAndItsCheckWord) {
    const SaveData& s = GetSaveData();
    const Bytes b = ToBytes(s);
    // The sum begins at offset 4, where the play time starts; the first four bytes are not part of
    // it.
    EXPECT_EQ(s.checkWord, SaveCrc16(b.data() + 4, kSaveDataSize - 4));
    EXPECT_EQ(CountEmblems(s), 0);
    // Slot 22 starts at 99:59 so that a faster run beats it, while slot 23 keeps the largest time
    // left and so starts at 0. In the event flags, the 0x02 in byte 8 is flag 8 x 8 + 1 = 65.
    struct Case {
        size_t offset;
        int size;
        uint32_t value;
    } kCases[] = {
        {136 + 3 * 22, 1, 99}, {136 + 3 * 22 + 2, 1, 59},
        {136 + 3 * 23, 1, 0}, // best times
        {324, 4, 8000},        {348 + 20, 4, 10000},
        {372 + 4, 4, 6000},                        // mini-games
        {396, 4, 10000},       {420 + 8, 4, 1000}, // sand, hammer
        {432, 1, 10},          {432 + 9, 1, 4},
        {432 + 12, 1, 7}, // cart race
        {522, 1, 12},          {522 + 4, 1, 30},
        {522 + 36, 1, 4}, // boss trial
        {522 + 45 + 1, 1, 15}, {594, 1, 4},
        {600, 1, 4}, // lives
        {601, 1, 0},           {602, 1, 1},
        {604, 2, 100}, // character..
        {608 + 8, 1, 0x02},    {744 + 8, 2, 0x1A00},
        {744 + 12 + 8, 2, 0}, // flags, story
        {1288, 1, 99},         {1340, 4, 9000},
        {1352 + 8, 4, 3000}, // metal
        {1364 + 3, 1, 15},     {1379 + 6, 1, 15},
        {1392, 2, 0}, // metal, stamp
    };
    for (const Case& c : kCases)
        EXPECT_EQ(Le(b, c.offset, c.size), c.value) << "offset " << c.offset;
}

// Slots are packed one after another, counting only the levels a character has: character 0 fills
// 0 to 9 with levels 1 to 10, and character 2 follows with 10 for level 2. The same level thus has
// another slot for another character, and a level added to one character would shift all slots
// after it.
TEST(SaveSlots, StageRecordSlotsCountTheLevelMasks) {
    struct Case {
        int32_t character, level, slot;
    } kCases[] = {{7, 12, 31}, {2, 2, 10}, {0, 1, 0},  {0, 10, 9},
                  {3, 9, 19},  {5, 3, 20}, {6, 1, 23}, {6, 12, 27}};
    for (const Case& c : kCases)
        EXPECT_EQ(GetStageRecordSlot(c.character, c.level), c.slot) << c.character << "," << c.level;
}

TEST_F(SaveRecord, AStageFromTheMenusKeepsTheStoredLives) {
    GetGameState().character = kCharacterQ408; // lives slot 4
    GetSaveData().lives[4] = 4;
    GetGameStatus().lives = 9;
    ModeWord = kTopModeMenuStage;
    // Packing works both ways here: the stored 4 stays in the record and also replaces the 9 in
    // the running counter.
    PackSaveData();
    EXPECT_EQ(GetSaveData().lives[4], 4);
    EXPECT_EQ(GetLives(), 4);

    ModeWord = kTopModeField; // elsewhere the lives counter is kept
    // Set again because the first pack has just put the counter back to 4.
    GetGameStatus().lives = 9;
    PackSaveData();
    EXPECT_EQ(GetSaveData().lives[4], 9);
}

// One byte holds either a character or a marker for the mode. Unpacking therefore has to turn
// values that are no character into 0, while 7 is still read as itself.
TEST_F(SaveRecord, TheCharacterByteNamesTheModeAndReadsBackAsCharacterZero) {
    MetalTorvoMode = 1;
    PackSaveData();
    EXPECT_EQ(GetSaveData().character, kSaveCharacterMetal);
    // The metal mode is switched off first, so that the second pack sees the last story alone.
    MetalTorvoMode = 0;
    GetStoryProgress().lastStory = 1;
    PackSaveData();
    EXPECT_EQ(GetSaveData().character, kSaveCharacterLastStory);

    const uint8_t kStored[] = {8, 9, 7, 200};
    const uint16_t kWant[] = {0, 0, 7, 0};
    for (size_t i = 0; i < 4; ++i) {
        // Starts from 3, a value no case expects, so an unpack that left the character alone would
        // fail.
        GetGameState().character = 3;
        GetSaveData().character = kStored[i];
        UnpackSaveData();
        EXPECT_EQ(GetGameState().character, kWant[i]) << int{kStored[i]};
        EXPECT_EQ(MetalTorvoMode, 0) << "the menus set the mode, not the unpack";
    }
}

// Position 0x2200 becomes 0x2100 only when the record's first field is 2 and its fourth is 0. The
// last two cases change one of these each and must keep 0x2200, and the second shows that a good
// position stays.
TEST_F(SaveRecord, TheStuckStoryPositionIsRepairedOnly) {
    struct Case {
        StoryRecord record;
        uint16_t want;
    } kCases[] = {
        {{2, 2, 7, 0, 0x2200, -1}, 0x2100},
        {{2, 2, 7, 0, 0x2100, -1}, 0x2100},
        {{1, 2, 7, 0, 0x2200, -1}, 0x2200},
        {{2, 2, 7, 1, 0x2200, -1}, 0x2200},
    };
    for (const Case& c : kCases) {
        GetStoryProgress().records[kCharacterKipo] = c.record;
        PackSaveData();
        EXPECT_EQ(GetSaveData().stories[kCharacterKipo].position, c.want);
        // The repair must reach the live record as well as the saved copy, or play would go on
        // from the stuck position.
        EXPECT_EQ(static_cast<uint16_t>(GetStoryProgress().records[kCharacterKipo].savedPosition), c.want);
    }
}

TEST_F(SaveRecord, TheRingTotalIsCapped) {
    // Too large a total is cut to the cap, neither refused nor wrapped; the smaller value set
    // afterwards replaces it and is not added.
    SetTotalRings(12000000);
    EXPECT_EQ(GetTotalRings(), 9999999u);
    SetTotalRings(1234);
    EXPECT_EQ(GetTotalRings(), 1234u);
}

TEST_F(SaveRecord, PackedProgressSurvivesTheFileAndUnpacksWhole) {
    // Both references stay valid through the second SetUp, which assigns new contents to the same
    // objects.
    GameStateWords& gs = GetGameState();
    StoryProgress& story = GetStoryProgress();
    gs.playTime = 123456;
    gs.character = kCharacterDunmo;
    gs.loadLevel = 12;
    // The mode word is the menus' here, not a stage started from them, so the counter is what gets
    // packed.
    GetGameStatus().lives = 11;
    story.eventFlags[3] = 1;
    story.eventFlags[511] = 1;
    story.eventFlags[7] = 2; // only a byte of exactly 1 counts as set
    EventSeenFlags[100] = 1;
    StoryProgressBytes[5] = 0x77;
    story.records[kCharacterDunmo] = StoryRecord{1, 4, 5, 2, 0x0C01, -1};
    story.clearCounts[kCharacterDunmo][12] = 3;
    MissionProgressBytes[59] = 0x81;
    SetTotalRings(4321);
    VibrationEnabled = 0;
    PackSaveData();
    const Bytes packed = ToBytes(GetSaveData());
    // Eight flags share a byte, lowest bit first. Flag 3 gives 0x08; had flag 7 counted with its
    // value of 2, the byte would be 0x88.
    EXPECT_EQ(Le(packed, 608, 1), 0x08u);
    // Flag 511 is the last one: 63 x 8 + 7, the top bit of byte 63.
    EXPECT_EQ(Le(packed, 608 + 63, 1), 0x80u);
    // Seen flag 100 is 12 x 8 + 4, so bit 4 of byte 12.
    EXPECT_EQ(Le(packed, 672 + 12, 1), 0x10u);

    // A fresh game state reads everything back from the file bytes.
    SetUp();
    uint8_t raw[kSaveDataSize];
    std::memcpy(raw, packed.data(), kSaveDataSize);
    // The bytes only fill the save record; the unpack after it carries them into the game state,
    // so the order matters.
    SaveDataFromBytes(raw, GetSaveData());
    UnpackSaveData();
    EXPECT_EQ(gs.playTime, 123456u);
    EXPECT_EQ(gs.character, kCharacterDunmo);
    EXPECT_EQ(gs.loadLevel, 12);
    EXPECT_EQ(GetLives(), 11);
    EXPECT_EQ(story.eventFlags[3], 1);
    EXPECT_EQ(story.eventFlags[511], 1);
    EXPECT_EQ(story.eventFlags[7], 0);
    EXPECT_EQ(EventSeenFlags[100], 1);
    EXPECT_EQ(StoryProgressBytes[5], 0x77);
    EXPECT_EQ(story.records[kCharacterDunmo].savedPosition, 0x0C01);
    // Stored as the 16-bit 0xFFFF, it has to come back as -1 and not as 65535.
    EXPECT_EQ(story.records[kCharacterDunmo].pendingDestination, -1);
    EXPECT_EQ(story.records[kCharacterDunmo].scene, 4);
    EXPECT_EQ(story.clearCounts[kCharacterDunmo][12], 3);
    EXPECT_EQ(MissionProgressBytes[59], 0x81);
    EXPECT_EQ(GetTotalRings(), 4321u);
    EXPECT_EQ(VibrationEnabled, 0);

    // Packing the unpacked state again gives the same file bytes.
    PackSaveData();
    // Comparing whole images also covers fields without a check above: anything that unpacking
    // loses or packing alters on its own makes the two files differ.
    EXPECT_EQ(ToBytes(GetSaveData()), packed);
}
