// The file select's list machine under the menu root, driven by the pads and the dialog window as the
// game drives them: the cursor and scrolling, delete, load and create, and the bad-input rules.
#include "Advertise/filesel.h"

#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/l_edit.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/savedata.h"
#include "gameheap.h"
#include "host/automation_pads.h"
#include "mainloop.h"
#include "pad.h"
#include "task.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kFileselScreenUp = 0x10, kDown = 0x20, kLeft = 0x40, kRight = 0x80, kDecide = 0x4,
                   kCancel = 0x2;

// Runs the real file select on real save files in a folder of its own. Buttons go in through the
// pad script, tasks run as in a main-loop frame, and the results are read from the screen's work,
// its view and the disk.
class FileSelScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        home = fs::path(TestBuildDir()) / "testhome" / "filesel-screen";
        // Files left by an interrupted run would show up in the list, so the folder is emptied
        // first.
        fs::remove_all(home);
        folder = home / "Valdrin" / "Brakmoor" / "SAVEDATA";
        fs::create_directories(folder);
        // Sends the save code to the test's folder; it has to be set before a test enters the
        // screen and the files are listed.
        setenv("BRAKMOOR_HOME", home.c_str(), 1);
        ClearSaveList();
        ResetSaveState();
        GetSaveLayerState() = SaveLayerState{0, 1, {}, 0, 0, 0, 0, 0};
        GetMainLoopBlock() = MainLoopBlock{};
        GameHeapInit();
        TaskPoolInit();
        ResetPadRecords();
        // The player pads read neutral while control is taken away, and the presses would be lost.
        EnableControl();
        GetFrameEndState() = FrameEndState{};
        SetFrameRateMode(1, 1);
        host::RemovePadScript();
    }
    void TearDown() override {
        FreeMenuRoot();
        host::RemovePadScript();
        ClearSaveList();
        // This also removes the plain file that the failed-create test puts in the folder's place.
        fs::remove_all(home);
    }

    void Copy(const std::string& fixture, const std::string& name) {
        fs::copy_file(fs::path(TestFixturesDir()) / "saves" / fixture, folder / name,
                      fs::copy_options::overwrite_existing);
    }
    // One frame as the main loop runs the menus, with these buttons newly pressed on port 0.
    void Frame(uint32_t buttons = 0) {
        // The script holds a single step of one frame. Pads are read before the tasks run, so the
        // screen sees the press in this same frame.
        host::InstallPadScript({host::PadScriptStep{1, buttons, 0, 0}});
        host::AdvancePadScript();
        ReadKeyboardToPads();
        UpdatePadInput();
        TaskExecAll();
        TaskDisplayAll();
        host::RemovePadScript();
        ReadKeyboardToPads(); // released before the next frame, so each press is a new one
        UpdatePadInput();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // The menus of start list 0 with the file select shown (its fade-in over).
    void Enter(bool fromOptions = false) {
        ASSERT_NE(CreateMenuRoot(0), nullptr);
        Frames(2); // the screens are made in the root's first pass
        // The return to the options is set before the screen is requested, so the file select
        // already knows it on entry.
        if (fromOptions) FileSelReturnToOptions();
        MenuRequestScreen(2);
        // The work does not exist until the screen has been entered, so it is tested for null
        // before its state is read. The limit of 60 frames turns a screen that never starts into a
        // failed assertion below.
        for (int i = 0; i < 60 && (GetFileSelWork() == nullptr || GetFileSelWork()->state != kFileSelRunning);
             ++i)
            Frame();
        ASSERT_NE(GetFileSelWork(), nullptr);
        ASSERT_EQ(GetFileSelWork()->state, kFileSelRunning);
        Frames(2);
    }
    // Waits for the dialog window to take answers, then presses and lets it act.
    void Answer(uint32_t buttons) {
        // A press made while the dialog is still opening would be lost. With no dialog at all the
        // wait ends at once and the press goes to the screen.
        for (int i = 0; i < 40 && GetDialogRecord() != nullptr && GetDialogRecord()->state != kDialogActive;
             ++i)
            Frame();
        Frame(buttons);
        // Only a confirm or a cancel gets the dialog into these states. After a left or right it
        // stays active, so this loop is skipped and the next Answer goes to the same dialog.
        for (int i = 0;
             i < 60 && GetDialogRecord() != nullptr &&
             (GetDialogRecord()->state == kDialogConfirmWait || GetDialogRecord()->state == kDialogClosing);
             ++i)
            Frame();
        Frames(2);
    }

    fs::path home, folder;
};

TEST_F(FileSelScreen, WithoutFilesTheCursorRestsOnCreateNewFile) {
    Enter();
    // Row 0 is the create row and files start at 1, so an empty list leaves the cursor nowhere
    // else to go.
    EXPECT_EQ(GetFileSelView().cursor, 0);
    Frame(kDown);
    EXPECT_EQ(GetFileSelView().cursor, 0) << "down does nothing";
    Frame(kFileselScreenUp);
    EXPECT_EQ(GetFileSelView().cursor, 0);
}

TEST_F(FileSelScreen, SixFilesScrollAndTheDownArrowGoesAtTheEnd) {
    for (int n = 1; n <= 6; ++n)
        Copy("fresh.wuq", "Brakmoor0" + std::to_string(n) + ".wuq");
    Enter();
    // A reference to the live view, so it shows the new state after each press.
    const FileSelView& v = GetFileSelView();
    EXPECT_EQ(v.cursor, 1);
    EXPECT_EQ(v.visibleRow, 1);
    // Each row is cursor, visible row and scroll. Three files fit on screen and cursor = visible
    // row + scroll, as in 5 = 3 + 2. The last row is repeated because down on the sixth file
    // changes nothing.
    const int32_t want[][3] = {{2, 2, 0}, {3, 3, 0}, {4, 3, 1}, {5, 3, 2}, {6, 3, 3}, {6, 3, 3}};
    for (const auto& w : want) {
        Frame(kDown);
        EXPECT_EQ(v.cursor, w[0]);
        EXPECT_EQ(v.visibleRow, w[1]);
        EXPECT_EQ(v.scroll, w[2]);
    }
    EXPECT_FALSE(v.scroll < v.fileCount - 3) << "the down arrow is gone with the last file visible";
    EXPECT_EQ(GetSaveLayerState().selectedSave, 6);
}

TEST_F(FileSelScreen, DeletingTheLastFileMovesTheCursorUp) {
    // Two different saves, so that lastLevel tells which file the panel has read.
    Copy("fresh.wuq", "Brakmoor01.wuq");
    Copy("open.wuq", "Brakmoor02.wuq");
    Enter();
    Frame(kDown);
    ASSERT_EQ(GetFileSelView().cursor, 2);
    EXPECT_EQ(GetSaveData().lastLevel, 5) << "the panel shows the file under the cursor";
    Frame(kDecide);
    ASSERT_EQ(GetFileSelWork()->listState, kFileListFileDialog);
    // The cursor opens on load, so two steps right reach delete.
    Answer(kRight); // load, back, delete
    Answer(kRight);
    Answer(kDecide);
    ASSERT_EQ(GetFileSelWork()->listState, kFileListDeleteDialog);
    Answer(kLeft); // the confirmation opens on "no"
    Answer(kDecide);
    EXPECT_FALSE(fs::exists(folder / "Brakmoor02.wuq"));
    EXPECT_EQ(GetFileSelWork()->listState, kFileListDeletedPopup);
    // With one file left, row 2 no longer exists, so the cursor has to move to 1.
    EXPECT_EQ(GetFileSelView().cursor, 1);
    EXPECT_EQ(GetFileSelView().fileCount, 1);
    EXPECT_NE(GetFileSelPopup(), nullptr);
    Frames(10);
    Frame(kDecide);
    EXPECT_EQ(GetFileSelPopup(), nullptr);
    Frames(2);
    EXPECT_EQ(GetFileSelWork()->listState, kFileListIdle);
    EXPECT_EQ(GetFileSelView().cursor, 1);
}

TEST_F(FileSelScreen, TenFilesGreyCreateNewFile) {
    for (int n = 1; n <= 10; ++n) {
        char name[32];
        // Two digits are needed for the tenth file, which is Brakmoor10.
        std::snprintf(name, sizeof name, "Brakmoor%02d.wuq", n);
        Copy("fresh.wuq", name);
    }
    Enter();
    // With files present the cursor starts on 1. The create row can still be reached when it is
    // greyed; only confirming it has no effect.
    Frame(kFileselScreenUp);
    ASSERT_EQ(GetFileSelView().cursor, 0);
    Frame(kDecide);
    Frames(3);
    EXPECT_EQ(GetFileSelWork()->listState, kFileListIdle) << "confirm is ignored";
    EXPECT_EQ(GetMainLoopBlock().saveRequest, 0);
}

TEST_F(FileSelScreen, EnteredFromTheOptionsCancelDoesNothing) {
    Enter(true);
    Frame(kCancel);
    Frames(3);
    EXPECT_EQ(GetFileSelWork()->listState, kFileListIdle);
    // Screen 2 is the request that Enter made itself.
    EXPECT_EQ(GetMenuRoot()->requestedScreen, 2) << "no new request";
}

TEST_F(FileSelScreen, CancelGoesBackToThePressStartScreen) {
    Enter();
    // No dialog comes between: the cancel makes the list leave and asks the root for screen 5.
    Frame(kCancel);
    Frames(2);
    EXPECT_EQ(GetFileSelWork()->listState, kFileListLeaving);
    EXPECT_EQ(GetMenuRoot()->requestedScreen, 5);
}

TEST_F(FileSelScreen, ADamagedFileCannotBeLoaded) {
    Copy("damaged.wuq", "Brakmoor01.wuq");
    Enter();
    Frame(kDecide);
    // A damaged file still opens its dialog; only the load item is greyed there.
    ASSERT_NE(GetDialogRecord(), nullptr);
    Answer(kDecide); // the cursor skips the greyed load item
    EXPECT_NE(GetFileSelWork()->listState, kFileListLeaving);
    // The name is filled in by a load, so an empty one shows that none took place.
    EXPECT_TRUE(GetSaveLayerState().currentSaveName.empty());
}

TEST_F(FileSelScreen, LoadingAFileKeepsItsRecordAndNameOnDisk) {
    // The capitals and the number 05 differ from the name a new first file would get, so a rename
    // on loading would be noticed.
    Copy("open.wuq", "BRAKMOOR05.WUQ");
    Enter();
    Frame(kDecide);
    // The first decide opened the file dialog; this one takes its first item, load.
    Answer(kDecide);
    EXPECT_EQ(GetFileSelWork()->listState, kFileListLeaving);
    EXPECT_EQ(GetMenuRoot()->requestedScreen, 14);
    EXPECT_EQ(GetSaveLayerState().currentSaveName, "BRAKMOOR05.WUQ");
    EXPECT_EQ(GetSaveData().lastLevel, 5);
}

TEST_F(FileSelScreen, CreatingAFileWritesItAndGoesOn) {
    Enter();
    Frame(kDecide);
    EXPECT_EQ(GetFileSelWork()->listState, kFileListCreating);
    // The screen only asks for the save and then waits; the file is not written until the call
    // below.
    EXPECT_EQ(GetMainLoopBlock().saveRequest, 1);
    WriteSaveFile(); // what the main loop does after the frame
    Frames(15);
    EXPECT_EQ(GetFileSelWork()->listState, kFileListLeaving);
    EXPECT_EQ(GetMenuRoot()->requestedScreen, 14);
    EXPECT_TRUE(fs::exists(folder / "Brakmoor01.wuq"));
}

TEST_F(FileSelScreen, AFailedCreateAfterAGoodSaveShowsItsPopup) {
    // This old success must not be taken for the result of the create that follows.
    GetSaveLayerState().saveDone = 1; // a save in play succeeded before
    Enter();
    // Done after Enter, so the screen opens normally and only the write fails. With a plain file
    // in the home's place, no folder can be made below it.
    fs::remove_all(home); // nowhere to write: the documents folder is a file now
    std::ofstream(home.string()) << "x";
    Frame(kDecide);
    WriteSaveFile();
    Frames(15);
    // The list stops at its check and does not leave, since nothing was written.
    EXPECT_EQ(GetFileSelWork()->listState, kFileListCreateCheck);
    EXPECT_NE(GetFileSelPopup(), nullptr) << "the popup is shown, not skipped";
    Answer(kRight);
}

} // namespace
