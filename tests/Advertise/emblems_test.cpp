// Emblems: numbering, the Metal Torvo word, setting with its save and the achievements it unlocks.
#include "Advertise/emblems.h"

#include "Advertise/frontend.h"
#include "Advertise/l_edit.h"
#include "Advertise/savedata.h"
#include "gamestate.h"
#include "host/steamstats.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "orv/SteamStats.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Each test starts with a new save, no emblems and locked achievements. ModeWord 0 is neither
// field nor mission play, so setting an emblem asks for no save until a test changes the mode.
class Emblems : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::path data = fs::path(TestBuildDir()) / "testhome" / "advertise-emblems";
        fs::remove_all(data);
        // The data path is changed while the stats are shut down, so the startup below finds the
        // emptied folder and no unlocks from an earlier test.
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        SteamShutdown();
        SteamStartup();
        ModeWord = 0;
        MetalTorvoMode = 0;
        GetSaveLayerState().saveBlocked = 0;
        GetMainLoopBlock().saveRequest = 0;
        InitSaveData();
    }
    void TearDown() override {
        MetalTorvoMode = 0;
        SteamShutdown();
    }
    static bool Unlocked(int32_t n) {
        bool achieved = false;
        uint32_t when = 0;
        const std::string name = "NEW_ACHIEVEMENT_1_" + std::to_string(n);
        // A lookup that fails also counts as not unlocked.
        return host::SteamUserStats()->GetAchievementAndUnlockTime(name.c_str(), &achieved, &when) &&
               achieved;
    }
    static void SetRange(int32_t first, int32_t count) {
        // Bits are written directly, eight to a byte from the lowest up: number 125 is bit 5 of
        // byte 15. This goes round the setter, so it requests no save and unlocks nothing.
        for (int32_t n = first; n < first + count; ++n)
            GetSaveData().emblemBits[n / 8] |= static_cast<uint8_t>(1u << (n % 8));
    }
};

} // namespace

TEST_F(Emblems, NumbersFollowTheTable) {
    struct Row {
        int32_t character, level, number, want;
    };
    // 0 has two meanings: it is the real number of character 0's first emblem on level 1, and also
    // the answer when there is no such emblem, as for level 18 here.
    const Row rows[] = {
        {0, 1, 0, 0},    {2, 2, 1, 42},   {7, 35, 0, 96},  {3, 0, 0, 100},  {5, 0, 1, 105}, {0, 40, 1, 107},
        {0, 18, 2, 0},   {7, 12, 2, 95},  {6, 1, 0, 23},   {0, 38, 1, 104}, {1, 2, 2, 0},   {0, 11, 2, 0},
        {0, 26, 2, 120}, {0, 30, 2, 124}, {0, 33, 0, 126}, {0, 32, 1, 119},
    };
    for (const Row& r : rows)
        EXPECT_EQ(GetEmblemNumber(r.character, r.level, r.number), r.want)
            << r.character << " " << r.level << " " << r.number;
    EXPECT_EQ(GetFieldEmblemNumber(30, 2), 124);
    EXPECT_EQ(GetFieldEmblemNumber(26, 2), 120);
    EXPECT_EQ(GetFieldEmblemNumber(26, 7), 121);
    // Story 1 has no emblem, which is given as -1 and not as 0.
    const int32_t stories[][2] = {{0, 111}, {3, 113}, {7, 116}, {kLastStoryId, 117}, {1, -1}};
    for (const auto& s : stories)
        EXPECT_EQ(GetStoryEmblemNumber(s[0]), s[1]);
}

TEST_F(Emblems, SettingOneCountsAndSavesOnlyInFieldAndMissionPlay) {
    SaveData& save = GetSaveData();
    SetEmblemWon(save, 2, 2, 1);
    EXPECT_EQ(IsEmblemWon(save, 2, 2, 1), 1);
    EXPECT_EQ(TestSaveEmblemBit(save, 42), 1);
    EXPECT_EQ(CountEmblems(save), 1);
    EXPECT_EQ(GetMainLoopBlock().saveRequest, 0);

    ModeWord = kTopModeField;
    SetSaveEmblemBit(save, 120);
    EXPECT_EQ(GetMainLoopBlock().saveRequest, 1);
    // Emblem numbers are bit positions, so 136 = 17 * 8 would be the first bit of an eighteenth
    // byte.
    SetSaveEmblemBit(save, 136); // past the emblem bytes: nothing
    SetSaveEmblemBit(save, -1);
    EXPECT_EQ(CountEmblems(save), 2);

    SetStoryEmblem(save, 1); // no story emblem
    EXPECT_EQ(CountEmblems(save), 2);
    SetStoryEmblem(save, kLastStoryId);
    EXPECT_EQ(IsStoryEmblemWon(save, kLastStoryId), 1);
}

TEST_F(Emblems, TheMetalTorvoModeChangesOnlyItsOwnWord) {
    SaveData& save = GetSaveData();
    uint8_t before[kSaveDataSize], after[kSaveDataSize];
    // The whole save is compared byte by byte, so a write to any other field would show.
    SaveDataToBytes(save, before);
    MetalTorvoMode = 1;
    SetEmblemWon(save, 0, 4, 2);
    // The bit is (level - 1) * 3 + number, here 3 * 3 + 2 = 11.
    EXPECT_EQ(save.metalEmblems, 1u << 11);
    EXPECT_EQ(IsEmblemWon(save, 0, 4, 2), 1);
    EXPECT_EQ(IsEmblemWon(save, 0, 4, 1), 0);
    SetEmblemWon(save, 0, 0, 1); // no Metal Torvo emblem outside levels 1-10
    SaveDataToBytes(save, after);
    for (size_t i = 0; i < kSaveDataSize; ++i) {
        // These four bytes are the metalEmblems word itself.
        if (i >= 1388 && i < 1392) continue;
        EXPECT_EQ(before[i], after[i]) << "byte " << i;
    }
    EXPECT_EQ(CountEmblems(save), 0);

    EXPECT_FALSE(Unlocked(13));
    // Ten levels of three fill the 30 low bits, which is 0x3FFFFFFF, and the last one completes
    // the achievement.
    for (int32_t level = 1; level <= 10; ++level)
        for (int32_t n = 0; n < 3; ++n)
            SetEmblemWon(save, 0, level, n);
    EXPECT_EQ(save.metalEmblems, 0x3FFFFFFFu);
    EXPECT_TRUE(Unlocked(13));
}

TEST_F(Emblems, AStageWithoutTheCharactersRecordHasNoEmblemForIt) {
    // Character 0 has no record on level 11; its emblem number 0 belongs to level 1.
    SaveData& save = GetSaveData();
    // The number lookup gives 0 here, so the setter has to check for the record as well; otherwise
    // it would set the emblem of level 1.
    SetEmblemWon(save, 0, 11, 2);
    EXPECT_EQ(CountEmblems(save), 0);
    SetEmblemWon(save, 0, 1, 0);
    EXPECT_EQ(IsEmblemWon(save, 0, 1, 0), 1);
    EXPECT_EQ(IsEmblemWon(save, 0, 11, 0), 0);
}

TEST_F(Emblems, AchievementsUnlockWhenTheirGroupIsComplete) {
    SaveData& save = GetSaveData();
    // The field emblems are 118 to 129; this sets all but the last.
    SetRange(kFirstFieldEmblem, 11);
    SetSaveEmblemBit(save, 125); // already set: nothing new
    EXPECT_FALSE(Unlocked(10));
    SetSaveEmblemBit(save, 129); // the 12th
    EXPECT_TRUE(Unlocked(10));
    EXPECT_FALSE(Unlocked(11));

    SetRange(0, kFirstFieldEmblem);
    // Bit 0 is already set by the range above, but this call is what makes the groups be checked.
    SetSaveEmblemBit(save, 0);
    EXPECT_TRUE(Unlocked(7));
    EXPECT_TRUE(Unlocked(8));
    EXPECT_TRUE(Unlocked(9));
    // 118 others and the 12 field emblems.
    EXPECT_EQ(CountEmblems(save), 130);
    EXPECT_TRUE(Unlocked(11));
}
