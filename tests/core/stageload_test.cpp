/*
 * Checks how stage layout files are picked, loaded, bound to acts and released, by writing small
 * files into a temporary folder and calling the loaders on them. The loaders work through global
 * slots and game state, so the fixture resets the world before each test and releases the SET and
 * CAM files after it. A test sets character, level or story flag before it loads, because these
 * decide which file names are tried.
 */
#include "stageload.h"

#include "content/testlevel.h"
#include "gamestate.h"
#include "mainloop.h"
#include "stagefixture.h"
#include "sysroutines.h"

namespace {

class StageLoadTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetStageWorld(); }
    void TearDown() override {
        ReleaseSetFile();
        ReleaseCamFile();
        // One test sets this flag, which turns the object suffix to XS; it goes back to 0 so that
        // it does not outlive that test.
        GetStoryProgress().lastStory = 0;
    }
    // A layout whose first entry's X marks which file it came from.
    static std::vector<uint8_t> Marked(float mark) { return SetImage({{0, mark}}, 1); }
    TempFolder folder;
};

// Slot 0 has both files and takes the one of character 5 (mark 5), slot 1 has just the TO file and
// takes it (mark 1), and slot 2 finds neither and stays null.
TEST_F(StageLoadTest, CharacterFileFirstThenTheCharacter0Fallback) {
    GetGameState().character = 5;
    folder.Write("set0100LI.bin", Marked(5.0f));
    folder.Write("set0100TO.bin", Marked(0.0f));
    folder.Write("set0101TO.bin", Marked(1.0f));
    LoadSetFile("0100", 0);
    LoadSetFile("0101", 1);
    LoadSetFile("0102", 2);
    ASSERT_NE(SetFileSlots[0], nullptr);
    EXPECT_FLOAT_EQ(SetFileSlots[0]->entries[0].position.x, 5.0f);
    ASSERT_NE(SetFileSlots[1], nullptr);
    EXPECT_FLOAT_EQ(SetFileSlots[1]->entries[0].position.x, 1.0f);
    EXPECT_EQ(SetFileSlots[2], nullptr);
}

TEST_F(StageLoadTest, LastStoryUsesXSForObjectsButNotForCameras) {
    GetGameState().character = 0;
    GetStoryProgress().lastStory = 1;
    EXPECT_STREQ(GetSetFileSuffix(), "XS");
    folder.Write("set0100XS.bin", Marked(8.0f));
    folder.Write("set0100TO.bin", Marked(0.0f));
    folder.Write("cam0100TO.bin", BuildTestCamFile(0));
    // A decoy of 64 zero bytes: if cameras followed the XS suffix too, the count of 5 from the TO
    // file would not appear below.
    folder.Write("cam0100XS.bin", std::vector<uint8_t>(64, 0));
    LoadSetFile("0100", 0);
    LoadCamFile("0100", 0);
    EXPECT_FLOAT_EQ(SetFileSlots[0]->entries[0].position.x, 8.0f);
    ASSERT_NE(CamFileSlots[0], nullptr);
    EXPECT_EQ(CamFileSlots[0]->count, 5u);
}

// The header claims 1000 entries but two follow it, so the loader must lower the count to 2; code
// that loops up to count relies on that.
TEST_F(StageLoadTest, CountBeyondTheFileIsClampedNotReadPastTheEnd) {
    std::vector<uint8_t> image = SetImage({{0, 1.0f}, {0, 2.0f}}, 1000);
    folder.Write("set0100TO.bin", image);
    LoadSetFile("0100", 0);
    ASSERT_NE(SetFileSlots[0], nullptr);
    EXPECT_EQ(SetFileSlots[0]->count, 2u);
}

TEST_F(StageLoadTest, LevelModulesBindActsThroughTheMaps) {
    // Hub field 26: act 1 takes camera stem QM03, act 2 QM01.
    for (int i = 0; i < 6; ++i) {
        std::vector<uint8_t> cam = BuildTestCamFile(0);
        cam[64 + 64 + 16] = static_cast<uint8_t>(i); // a mark in the area's centre X bits
        folder.Write("camQM0" + std::to_string(i) + "TO.bin", cam);
        folder.Write("setQM0" + std::to_string(i) + "TO.bin", Marked(static_cast<float>(i)));
    }
    GetGameState().level = 26;
    LoadLevelModules();
    // Act numbers are not slot numbers for cameras: acts 1, 2 and 3 share the pointers of slots 3,
    // 1 and 4.
    EXPECT_EQ(ActCamLayouts[1], CamFileSlots[3]);
    EXPECT_EQ(ActCamLayouts[2], CamFileSlots[1]);
    EXPECT_EQ(ActCamLayouts[3], CamFileSlots[4]);
    EXPECT_EQ(ActSetLayouts[5], SetFileSlots[5]);
    EXPECT_NE(HubFieldBuffer, nullptr);
    FreeStageFileBuffer();
    EXPECT_EQ(HubFieldBuffer, nullptr);

    // Level 36 loads one SET file; act 1 names an empty slot.
    folder.Write("setSht1TO.bin", Marked(1.0f));
    GetGameState().level = 36;
    LoadLevelModules();
    EXPECT_NE(ActSetLayouts[0], nullptr);
    EXPECT_EQ(ActSetLayouts[1], nullptr);
}

TEST_F(StageLoadTest, SystemFileLoadsRaiseTheLoadStallEvenWhenMissing) {
    GetFrameEndState().loadResync = 0;
    // Both outputs start with junk values, so the checks prove that a failed load overwrites them
    // with null and 0.
    uint8_t* buffer = reinterpret_cast<uint8_t*>(1);
    uint32_t size = 7;
    EXPECT_EQ(LoadSystemFile("missing.bin", &buffer, &size), -1);
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(GetFrameEndState().loadResync, 1);
}

// The file has five bytes: a capacity of 4 gives -1 and leaves the buffer untouched rather than
// partly filled, while a capacity of 8 gives 0 and reports size 5.
TEST_F(StageLoadTest, ReadSystemFileRefusesFilesLargerThanTheBuffer) {
    folder.Write("data.bin", {1, 2, 3, 4, 5});
    uint8_t buffer[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    uint32_t size = 0;
    EXPECT_EQ(ReadSystemFile("data.bin", buffer, 4, &size), -1);
    EXPECT_EQ(buffer[0], 9);
    EXPECT_EQ(ReadSystemFile("missing.bin", buffer, 8, &size), -1);
    EXPECT_EQ(buffer[0], 9);
    EXPECT_EQ(ReadSystemFile("data.bin", buffer, 8, &size), 0);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(buffer[4], 5);
}

} // namespace
