// Unlock notices: which notices a count makes due, their texts, and a notice without a text ending at once.
#include "Advertise/unlocknotice.h"

#include "Advertise/savedata.h"
#include "gameheap.h"
#include "gamestate.h"
#include "orv/AppMain.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class UnlockNotice : public ::testing::Test {
  protected:
    // Must clear everything Have sets, because one test also calls it by hand between its rows.
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        GetGameState() = GameStateWords{};
        MetalTorvoMode = 0;
        InitSaveData();
        std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
    }
    void TearDown() override {
        MetalTorvoMode = 0;
        GetScreenSettings().language = 1;
    }
    // Sets the lowest bits first: 20 emblems fill bytes 0 and 1 and the low four bits of byte 2.
    // It only adds to what is there, so a smaller count needs a fresh SetUp.
    static void Have(int32_t emblems, int32_t missions) {
        for (int32_t i = 0; i < emblems; ++i)
            GetSaveData().emblemBits[i / 8] |= static_cast<uint8_t>(1u << (i % 8));
        for (int32_t i = 0; i < missions; ++i)
            MissionProgressBytes[i] = 0x80;
    }
    // The list ends with 255; the copy stops after three notices even without that mark.
    static std::vector<int32_t> List() {
        std::vector<int32_t> out;
        for (const uint8_t* p = GetUnlockNoticeList(); *p != 255 && out.size() < 3; ++p)
            out.push_back(*p);
        return out;
    }
};

} // namespace

TEST_F(UnlockNotice, DueNoticesByTheCounts) {
    struct Row {
        int32_t emblems, missions;
        std::vector<int32_t> list;
    };
    // 20 emblems make notice 1 due and 21 make none, so passing a count is not enough. The order
    // within each list is compared too.
    const Row rows[] = {
        {20, 5, {1}}, {21, 5, {}}, {40, 20, {3}}, {130, 10, {7, 0}}, {130, 60, {11, 0, 9}},
    };
    for (const Row& r : rows) {
        SetUp();
        Have(r.emblems, r.missions);
        EXPECT_EQ(CheckUnlockNotice(), r.list.empty() ? 0 : 1) << r.emblems;
        EXPECT_EQ(List(), r.list) << r.emblems << " " << r.missions;
    }
    SetUp();
    Have(20, 20);
    EXPECT_EQ(CheckMissionUnlockNotice(), 1);
    EXPECT_EQ(List(), std::vector<int32_t>{5});
    MetalTorvoMode = 1;
    EXPECT_EQ(CheckUnlockNotice(), 0);
}

TEST_F(UnlockNotice, ANoticeWithoutTextEndsAtOnce) {
    Have(20, 5);
    ASSERT_EQ(CheckUnlockNotice(), 1);
    ASSERT_EQ(StartUnlockNotice(), 1);
    // The notice counts as showing from the start call on, before its task has run; a single task
    // pass then ends it.
    EXPECT_EQ(IsUnlockNoticeShowing(), 1);
    TaskExecAll();
    EXPECT_EQ(IsUnlockNoticeShowing(), 0);
}

TEST_F(UnlockNotice, OnlyNoticeZeroHasATextAndItalianReadsEnglish) {
    char text[256];
    // Without a text the result is 0 and the buffer still becomes an empty string.
    EXPECT_EQ(MakeUnlockNoticeText(text, sizeof text, 1), 0);
    EXPECT_EQ(text[0], 0);
    GetScreenSettings().language = 1;
    ASSERT_EQ(MakeUnlockNoticeText(text, sizeof text, 0), 1);
    // Copied because the later calls overwrite the same buffer.
    const std::string english = text;
    EXPECT_NE(english.find("Metal Torvo"), std::string::npos);
    GetScreenSettings().language = 5;
    ASSERT_EQ(MakeUnlockNoticeText(text, sizeof text, 0), 1);
    EXPECT_EQ(std::string(text), english);
    GetScreenSettings().language = 2;
    MakeUnlockNoticeText(text, sizeof text, 0);
    EXPECT_NE(std::string(text), english);
    char small[8];
    // A text too long for the buffer is cut to seven characters and the terminator, and still
    // counts as made.
    EXPECT_EQ(MakeUnlockNoticeText(small, sizeof small, 0), 1);
    EXPECT_EQ(std::strlen(small), 7u);
}
