// The file select's list: which files of the save folder are listed and how their rows read.
#include "Advertise/filesel.h"

#include "Advertise/l_edit.h"
#include "Advertise/savedata.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lays save fixtures into an emptied folder under the test build directory, points BRAKMOOR_HOME
// at it and checks the list that FileSelListSaves builds. The list hangs from a head node, so its
// first entry is FileSelectList->next. Files must be copied in before listing, and the list is
// cleared on both sides of a test. The sprite and popup tests at the end need no files.
fs::path Fixture(const std::string& name) {
    return fs::path(TestFixturesDir()) / "saves" / name;
}

class FileSelect : public ::testing::Test {
  protected:
    void SetUp() override {
        home = fs::path(TestBuildDir()) / "testhome" / "filesel";
        fs::remove_all(home);
        folder = home / "Valdrin" / "Brakmoor" / "SAVEDATA";
        fs::create_directories(folder);
        setenv("BRAKMOOR_HOME", home.c_str(), 1);
        ClearSaveList();
        ResetSaveState();
        GetSaveLayerState() = SaveLayerState{0, 1, {}, 0, 0, 0, 0, 0};
    }
    void TearDown() override { ClearSaveList(); }

    void Copy(const std::string& fixture, const std::string& name) {
        fs::copy_file(Fixture(fixture), folder / name, fs::copy_options::overwrite_existing);
    }

    // Turns the list into one vector so that a single comparison covers order, numbers and damage:
    // a damaged number 3 reads as -3. The head node is skipped, and a null list gives an empty
    // vector.
    std::vector<int32_t> Numbers() {
        std::vector<int32_t> out;
        for (FileSelNode* n = FileSelectList != nullptr ? FileSelectList->next : nullptr; n != nullptr;
             n = n->next)
            out.push_back(n->damaged ? -n->number : n->number);
        return out;
    }

    fs::path home, folder;
};

TEST_F(FileSelect, OnlyWholeSaveFilesWithTheRightNameAreListed) {
    struct Case {
        const char* fixture;
        const char* name;
        bool listed;
        bool damaged;
    } cases[] = {
        {"fresh.wuq", "Brakmoor01.wuq", true, false},
        {"BRAKMOOR05.WUQ", "BRAKMOOR05.WUQ", true, false},
        {"Brakmoor05.txt", "Brakmoor05.txt", false, false},
        {"fresh.wuq", "Brakmoor00.wuq", false, false},
        {"fresh.wuq", "Brakmoor5.wuq", false, false},
        {"fresh.wuq", "Brakmoor100.wuq", false, false},
        {"fresh.wuq", ".txt", false, false},
        {"short1000.wuq", "Brakmoor07.wuq", false, false},
        {"long2000.wuq", "Brakmoor08.wuq", true, true},
        {"damaged.wuq", "Brakmoor09.wuq", true, true},
    };
    for (const Case& c : cases) {
        // The fixture is rebuilt for each row, so a row sees its own file alone and the expected
        // count is 1 or 0. GoogleTest also runs SetUp and TearDown around the whole test, so both
        // must stand being repeated.
        SetUp();
        Copy(c.fixture, c.name);
        EXPECT_EQ(FileSelListSaves(), c.listed ? 1 : 0) << c.name;
        if (c.listed) {
            // The lines below dereference this node, so a missing entry has to end the test here.
            ASSERT_NE(FileSelectList->next, nullptr);
            EXPECT_STREQ(FileSelectList->next->name, c.name) << "the name found on disk is kept";
            EXPECT_EQ(FileSelectList->next->damaged, c.damaged) << c.name;
        }
        TearDown();
    }
}

TEST_F(FileSelect, RowsShowTheNormalisedNameAndTheTimeStamp) {
    Copy("BRAKMOOR05.WUQ", "BRAKMOOR05.WUQ");
    Copy("long2000.wuq", "Brakmoor03.wuq");
    Copy("fresh.wuq", "brakmoor05.wuq"); // the same number once more: listed once
    ASSERT_EQ(FileSelListSaves(), 2);
    // Number 3 comes first although number 5 was copied first, so the order follows the number and
    // not the order of copying.
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{-3, 5}));
    char name[64], stamp[32];
    FileSelRowTexts(*FileSelectList->next->next, name, stamp);
    EXPECT_STREQ(name, "Brakmoor05");
    EXPECT_STREQ(stamp, "26/12/15  10:20:30");
    FileSelRowTexts(*FileSelectList->next, name, stamp);
    EXPECT_STREQ(stamp, "damaged");
}

TEST_F(FileSelect, LevelNamesOutsideTheTableDrawNothing) {
    EXPECT_EQ(FileSelLevelNameSprite(0), 17);
    EXPECT_EQ(FileSelLevelNameSprite(25), 34);
    // Index 43 is the last valid one and its sprite is 0, so "no sprite" has to be -1 and not 0.
    EXPECT_EQ(FileSelLevelNameSprite(43), 0);
    EXPECT_EQ(FileSelLevelNameSprite(44), -1);
    EXPECT_EQ(FileSelLevelNameSprite(100), -1);
    EXPECT_EQ(FileSelLevelNameSprite(-1), -1);
}

TEST_F(FileSelect, PopupTextsByLanguageWithEnglishForTheOthers) {
    EXPECT_STREQ(FileSelPopupText(0, 1), "\t\tDeleted.");
    EXPECT_STREQ(FileSelPopupText(2, 4), " Speichern fehlgeschlagen!");
    // A hex escape takes in every hex digit that follows it, so the c after \xe9 is written as
    // \x63; the h then ends that escape.
    EXPECT_STREQ(FileSelPopupText(1, 2), "\tLa suppression a \xe9\x63hou\xe9.");
    EXPECT_STREQ(FileSelPopupText(1, 5), "\tDeletion went wrong.") << "Italian reads English";
    // The cast is needed because plain char may be signed, and 0x8F would then compare as a
    // negative number.
    EXPECT_EQ(static_cast<uint8_t>(FileSelPopupText(0, 0)[2]), 0x8F) << "Shift-JIS";
}

} // namespace
