// The typed boss name's timing and font cells, and the boss gauge's fill.
#include "Advertise/bitmaptext.h"

#include "content/bosshudart.h"
#include "contentfolder.h"
#include "lib3d/drawstate.h"
#include "orv/AppMain.h"
#include "render/texture.h"
#include "stageload.h"

#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

// Each test starts with an empty heap and task pool, a zeroed game state and a white, opaque text
// colour. That colour is shared state whose alpha the typing test watches, so a value left over
// from an earlier text would spoil its frame counts.
class BitmapTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ResetLateDrawArena();
        GetGameState() = GameStateWords{};
        GetBitmapTextColour() = BitmapTextColour{1.0f, 1.0f, 1.0f, 1.0f};
    }
};

TEST(BitmapFont, CharactersMapToTheirCells) {
    struct Case {
        char c;
        int32_t cell;
    };
    // Digits take cells 0 to 9, capitals start at 10 and small letters at 36, so 'H' is 10 + 7 =
    // 17 and 'e' is 36 + 4 = 40. '{' has cell 62 to itself, while '|', '!' and the space share 63.
    for (const Case& c :
         {Case{'0', 0}, Case{'9', 9}, Case{'A', 10}, Case{'H', 17}, Case{'Z', 35}, Case{'a', 36},
          Case{'e', 40}, Case{'z', 61}, Case{'{', 62}, Case{'|', 63}, Case{'!', 63}, Case{' ', 63}})
        EXPECT_EQ(BitmapFontCell(c.c), c.cell) << c.c;
}

TEST(BitmapFont, EachBossLevelTypesWithItsSound) {
    EXPECT_EQ(BitmapTextSound(5, 0), 151);
    EXPECT_EQ(BitmapTextSound(16, 0), 331);
    // On level 19 the second argument picks between two sounds.
    EXPECT_EQ(BitmapTextSound(19, 0), 409);
    EXPECT_EQ(BitmapTextSound(19, 1), 428);
    EXPECT_EQ(BitmapTextSound(22, 0), 487);
    EXPECT_EQ(BitmapTextSound(30, 0), 508);
}

// The title font (in both its language forms) and the gauge's two pictures come from the content's own
// files, so a boss battle's title and life gauge draw with their textures.
TEST_F(BitmapTextTest, TheTitleFontAndTheGaugeLoadTheContentsPictures) {
    ContentFolder folder("boss-hud");
    // The pictures are written before the folder is opened, so they are in place when the text and
    // the gauge look for them.
    ASSERT_TRUE(WriteBossHudArt(folder.System()));
    ASSERT_TRUE(folder.Open());
    // A picture that was not loaded gives width 0, so it fails the comparison instead of being
    // read through a null pointer.
    auto width = [](const TEXLIST* list, uint32_t i) {
        const auto* e = static_cast<const TextureEntry*>(list->textures[i].texaddr);
        return e != nullptr ? e->info.width : 0u;
    };
    // The language is shared, so it is put back right after the text is made and before the first
    // assertion that could end the test.
    const int32_t savedLanguage = GetScreenSettings().language;
    GetScreenSettings().language = 1;
    Task* text = CreateBitmapText("Perfect Nyru", -1.0f, 240.0f, 0);
    GetScreenSettings().language = savedLanguage;
    ASSERT_NE(text, nullptr);
    const TEXLIST* font = GetBitmapFontTexList();
    EXPECT_STREQ(static_cast<const char*>(font->textures[0].filename), "b32ascii");
    EXPECT_EQ(width(font, 0), 256u) << "the font's 8 x 8 cells of 32";
    // The Japanese-language form that the text task names instead.
    TEXNAME japaneseName = {const_cast<char*>("b32ascii_j"), 0, nullptr};
    // This list belongs to the test and not to a text task, so the test loads and releases it
    // itself.
    TEXLIST japanese = {&japaneseName, 1};
    ASSERT_GE(LoadTexList(&japanese), 0);
    EXPECT_EQ(width(&japanese, 0), 256u) << "b32ascii_j";
    ReleaseTexList(&japanese);
    FreeTask(text);
    Task* gauge = CreateBossGauge(0.0f, 0.0f, 6);
    ASSERT_NE(gauge, nullptr);
    const TEXLIST* bar = GetBossGaugeTexList();
    EXPECT_EQ(width(bar, 0), 128u) << "target_hpbar";
    EXPECT_EQ(width(bar, 1), 64u) << "target_hp";
    FreeTask(gauge);
}

TEST_F(BitmapTextTest, FiveLettersTypeOverEightyFramesHoldAndFade) {
    Task* task = CreateBitmapText("Hello", 10.0f, 20.0f, 0);
    ASSERT_NE(task, nullptr);
    // Indexed by the number of letters shown, from 0 to 5. An entry of 0 means that count has not
    // been seen yet, which works because frames are counted from 1.
    std::vector<int> firstFrameOfCount(6, 0);
    int frame = 0;
    int lastFrame = 0;
    // The limit of 400 frames ends the loop even if the task never does.
    while (IsTaskLive(task) && frame < 400) {
        ++frame;
        TaskExecAll();
        const int shown = BitmapTextShown(task);
        if (shown > 0 && firstFrameOfCount[static_cast<size_t>(shown)] == 0)
            firstFrameOfCount[static_cast<size_t>(shown)] = frame;
        if (GetBitmapTextColour().a > 0.0f) lastFrame = frame;
    }
    // Letter n appears on frame 1 + 20 * (n - 1), so the fifth comes on 1 + 80 = 81.
    EXPECT_EQ(firstFrameOfCount[1], 1);
    EXPECT_EQ(firstFrameOfCount[2], 21);
    EXPECT_EQ(firstFrameOfCount[5], 81);
    // 120 frames of hold after the state change, then 30 of fade.
    EXPECT_NEAR(lastFrame, 81 + 1 + 120 + 29, 1);
    EXPECT_FALSE(IsTaskLive(task)) << "the task ends after the fade";
}

TEST_F(BitmapTextTest, ANegativeXCentresTheLine) {
    Task* task = CreateBitmapText("ABCDEFGHIJ", -1.0f, 0.0f, 3);
    ASSERT_NE(task, nullptr);
    // Ten letters of 32 make 320, so a left edge of 160 puts the middle of the line at 320.
    EXPECT_EQ(task->work->position.x, 160.0f);
    TaskExecAll();
    TaskExecAll();
    TaskExecAll();
    EXPECT_EQ(BitmapTextShown(task), 0);
    TaskExecAll();
    EXPECT_EQ(BitmapTextShown(task), 1) << "the first letter on frame delay + 1";
}

TEST_F(BitmapTextTest, AGaugeFillsAtOneUnitASecondThenFollowsTheValue) {
    Task* gauge = CreateBossGauge(0.0f, 0.0f, 10);
    ASSERT_NE(gauge, nullptr);
    // This is a reference to the live gauge: the test writes the value through it and reads back
    // the fill that the task moves.
    BossGauge& g = GetBossGauge();
    EXPECT_EQ(g.value, 10.0f);
    int frames = 0;
    // The fill gains 1/60 a frame, so 10 units need 600 frames. The cast waits for the whole 10 to
    // be reached.
    while (static_cast<int>(g.fill) < 10 && frames < 1000) {
        TaskExecAll();
        ++frames;
    }
    EXPECT_NEAR(frames, 601, 2) << "one frame to start, 600 to fill";
    for (int i = 0; i < 5; ++i)
        TaskExecAll();
    g.value = 6.0f;
    TaskExecAll();
    EXPECT_NEAR(g.fill, 10.0f - 1.0f / 60.0f, 1e-4);
    // From 6 to 3 the fill takes 180 frames; from 3 up to 5 it jumps.
    g.value = 3.0f;
    int fall = 0;
    // Only one frame has run since the value became 6, so the fill still stands just below 10. It
    // has 4 * 60 - 1 frames left down to 6 and 180 more down to 3, 419 in all.
    while (g.fill > 3.0f && fall < 2000) {
        TaskExecAll();
        ++fall;
    }
    EXPECT_NEAR(fall, 180 + 4 * 60 - 1, 3);
    g.value = 5.0f;
    TaskExecAll();
    EXPECT_EQ(g.fill, 5.0f);
    // At 0 the bar shrinks with the fill and the task ends when the fill is gone.
    g.value = 0.0f;
    // The fill starts from the 5 it jumped to, and 5 * 60 gives the 300 frames.
    int end = 0;
    while (IsTaskLive(gauge) && end < 1000) {
        TaskExecAll();
        ++end;
    }
    EXPECT_FALSE(IsTaskLive(gauge));
    EXPECT_NEAR(end, 300, 2);
}

} // namespace

// The font goes with the last text and comes back with the next one.
TEST_F(BitmapTextTest, ATextAfterTheLastOneWentLoadsTheFontAgain) {
    ContentFolder folder("boss-hud-again");
    ASSERT_TRUE(WriteBossHudArt(folder.System()));
    ASSERT_TRUE(folder.Open());
    // The list pointer is taken once and used in both rounds, but the entry behind it is looked up
    // anew after each text is made.
    const TEXLIST* font = GetBitmapFontTexList();
    // Freeing the text in round 0 lets the font go, so round 1 passes only if the next text loads
    // it again.
    for (int32_t round = 0; round < 2; ++round) {
        Task* text = CreateBitmapText("Perfect Nyru", -1.0f, 240.0f, 0);
        ASSERT_NE(text, nullptr);
        const TextureEntry* e = GetTexListEntry(font, 0);
        ASSERT_NE(e, nullptr) << "round " << round;
        EXPECT_EQ(e->info.width, 256u) << "round " << round;
        EXPECT_GT(e->refCount, 0) << "round " << round;
        FreeTask(text);
    }
}
