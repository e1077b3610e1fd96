/*
 * Checks how the garden file is loaded, saved and recovered in a real folder, and how the load and
 * save tasks and the saving indicator behave. Most tests lay out files, run the load task to its
 * end, then compare the shared block in memory and the folder's contents with what was laid out. A
 * test that loads more than once calls al_resetgardenfilestate in between, so that the earlier
 * result does not carry over.
 */
#include "gardenfixture.h"

#include "filelimit.h"
#include "host/clock.h"
#include "render/quads.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

class GardenFileTest : public GardenFixture {};

TEST_F(GardenFileTest, NoFolderYetMakesItPrivateAndWritesANewGarden) {
    RunLoad();
    EXPECT_EQ(al_gardenfileready(), 1);
    std::vector<uint8_t> bytes = ReadFile(file_);
    ASSERT_EQ(bytes.size(), kGardenDataSize);
    GardenData disk;
    std::memcpy(disk.bytes, bytes.data(), kGardenDataSize);
    EXPECT_EQ(al_verifygardencheck(&disk), 1);
    EXPECT_EQ(al_pomirecord(&disk, 5)[kPomiType], 1);
    struct stat st {};
    ASSERT_EQ(::stat(folder_.c_str(), &st), 0);
    // The mask keeps only the permission bits; 0700 lets the owner alone list, enter or change the
    // folder.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(GardenFileTest, AWriteCutShortLeavesTheFileAsItWasAndShowsNothing) {
    const std::vector<uint8_t> good = GoodBlock();
    WriteFile(file_, good);
    RunLoad(); // the file on disk is now known good
    // The limits cover a write stopped before its first byte, one stopped partway and one stopped
    // a single byte before its end.
    for (rlim_t limit : {rlim_t{0}, rlim_t{4096}, rlim_t{kGardenDataSize - 1}}) {
        al_getgardendata()->bytes[100] ^= 0xFF;
        int32_t shown = 0;
        {
            // The limit object lives only for the write, so it is gone before the checks below.
            FileSizeLimit cut(limit);
            shown = al_writegardenfile();
        }
        EXPECT_EQ(shown, -1) << limit;
        EXPECT_EQ(ReadFile(file_), good) << limit;
        EXPECT_TRUE(FilesStartingWith("BrakmoorPomiGarden.wuq.tmp").empty()) << limit;
    }
}

TEST_F(GardenFileTest, ALeftoverTemporaryIsRemovedAndTheFileUsed) {
    const std::vector<uint8_t> good = GoodBlock();
    WriteFile(file_, good);
    WriteFile(folder_ / "BrakmoorPomiGarden.wuq.tmp-Ab12Cd", std::vector<uint8_t>(1000, 0x33));
    WriteFile(folder_ / "BrakmoorPomiGarden.wuq.bak.tmp-Ef34Gh", std::vector<uint8_t>(10, 0x33));
    // GoodBlock leaves its garden in the shared block. Zeroing it makes sure that the match below
    // comes from the file.
    std::memset(al_getgardendata()->bytes, 0, kGardenDataSize);
    RunLoad();
    EXPECT_EQ(al_gardenfileready(), 1);
    // The comparison ends at kGardenCheckTail, so bytes from there on may differ from the file's.
    EXPECT_EQ(std::memcmp(al_getgardendata()->bytes, good.data(), kGardenCheckTail), 0);
    EXPECT_TRUE(FilesStartingWith("BrakmoorPomiGarden.wuq.tmp").empty());
    EXPECT_TRUE(FilesStartingWith("BrakmoorPomiGarden.wuq.bak.tmp").empty());
}

TEST_F(GardenFileTest, ADamagedFileIsKeptAsideAndTheBackupUsedAndWrittenBack) {
    struct Case {
        const char* what;
        size_t flip; // byte to change, or the size when resize is set
        bool resize;
    };
    const Case cases[] = {{"a flipped byte", 30000, false},
                          {"one byte short", kGardenDataSize - 1, true},
                          {"one byte long", kGardenDataSize + 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty folder for each case, since exactly one file set aside is expected below and an
        // earlier case leaves its own.
        std::filesystem::remove_all(folder_);
        const std::vector<uint8_t> backup = GoodBlock();
        std::vector<uint8_t> damaged = GoodBlock();
        // For a resize, flip is the new size: kGardenDataSize - 1 drops the last byte, and
        // kGardenDataSize + 1 adds one byte of 0x11.
        if (c.resize)
            damaged.resize(c.flip, 0x11);
        else
            damaged[c.flip] ^= 0x01;
        WriteFile(file_, damaged);
        WriteFile(backup_, backup);
        al_resetgardenfilestate();
        RunLoad();
        EXPECT_EQ(al_gardenfileready(), 1);
        EXPECT_EQ(std::memcmp(al_getgardendata()->bytes, backup.data(), kGardenCheckTail), 0);
        std::vector<std::string> bad = FilesStartingWith("BrakmoorPomiGarden.wuq.bad-");
        ASSERT_EQ(bad.size(), 1u);
        // The file set aside holds the damaged bytes exactly as they were, so recovering from the
        // backup loses nothing.
        EXPECT_EQ(ReadFile(folder_ / bad[0]), damaged);
        std::vector<uint8_t> rewritten = ReadFile(file_);
        ASSERT_EQ(rewritten.size(), kGardenDataSize);
        EXPECT_EQ(std::memcmp(rewritten.data(), backup.data(), kGardenCheckTail), 0);
        EXPECT_EQ(ReadFile(backup_), backup);
    }
}

TEST_F(GardenFileTest, AnUnreadableFileIsNeverWrittenOver) {
    // A folder in the file's place, and (when the test is not run as root, who reads anything) a file
    // without permissions.
    std::filesystem::create_directories(file_);
    RunLoad();
    EXPECT_EQ(al_gardenfileready(), 0);
    EXPECT_EQ(al_getgardendata()->bytes[kGardenPomiSlots + kPomiType], 1); // played on a new garden
    // After a load that could not read the file, both ways of saving refuse with -1, although play
    // goes on with a new garden in memory.
    EXPECT_EQ(al_savegardennow(), -1);
    EXPECT_EQ(al_writegardenfile(), -1);
    EXPECT_TRUE(std::filesystem::is_directory(file_));
    // The one name found is the folder standing in the file's place: no temporary, backup or
    // set-aside copy was made beside it.
    EXPECT_EQ(FilesStartingWith("BrakmoorPomiGarden").size(), 1u);
    if (::geteuid() == 0) return;
    std::filesystem::remove_all(file_);
    const std::vector<uint8_t> good = GoodBlock();
    WriteFile(file_, good);
    ::chmod(file_.c_str(), 0);
    al_resetgardenfilestate();
    RunLoad();
    EXPECT_EQ(al_gardenfileready(), 0);
    EXPECT_EQ(al_writegardenfile(), -1);
    ::chmod(file_.c_str(), 0600);
    EXPECT_EQ(ReadFile(file_), good);
    EXPECT_EQ(FilesStartingWith("BrakmoorPomiGarden").size(), 1u);
}

TEST_F(GardenFileTest, OutOfRangeFieldsAreRepairedOnLoad) {
    al_newgardendata();
    GardenData* b = al_getgardendata();
    GardenPutU32(b->bytes, kGardenMarketStockCount, 200);
    al_pomirecord(b, 2)[kPomiType] = 99;
    al_pomirecord(b, 3)[kPomiTintColor] = 127;
    // Sealed after the bad values are put in, so the check value matches and the load gets as far
    // as the repair. Without this the file would count as damaged.
    al_sealgardendata();
    WriteFile(file_, std::vector<uint8_t>(b->bytes, b->bytes + kGardenDataSize));
    std::memset(b->bytes, 0, kGardenDataSize);
    RunLoad();
    EXPECT_EQ(al_gardenfileready(), 1);
    EXPECT_EQ(GardenGetU32(b->bytes, kGardenMarketStockCount), 32u);
    EXPECT_LE(al_pomirecord(b, 2)[kPomiType], 25);
    EXPECT_EQ(al_pomirecord(b, 3)[kPomiTintColor], 0);
}

TEST_F(GardenFileTest, TheSavingIndicatorFollowsTheWritesTime) {
    GetIndicatorClock();
    // Short writes are shown for longer than they take: 200 ms gives 1000 and 1500 ms gives 3000,
    // while 3200 ms is shown as it is.
    const struct {
        uint64_t writeMs;
        int32_t shownMs;
    } cases[] = {{200, 1000}, {1500, 3000}, {3200, 3200}};
    al_newgardendata();
    for (const auto& c : cases) {
        // The counter is in microseconds and moves by this step at every reading, so for 200 ms
        // two readings in a row lie 200000 apart.
        GardenCounterStep = c.writeMs * 1000;
        EXPECT_EQ(al_writegardenfile(), c.shownMs) << c.writeMs;
        GardenCounterStep = 0;
    }
}

TEST_F(GardenFileTest, ASecondStartWhileLoadingOrSavingStartsNoSecondTask) {
    const int32_t before = CountLiveTasks();
    al_startgardenload();
    al_startgardenload();
    EXPECT_EQ(CountLiveTasks(), before + 1);
    al_startgardensave();
    al_startgardensave();
    // Loading and saving are guarded apart from each other: the four calls leave one load task and
    // one save task.
    EXPECT_EQ(CountLiveTasks(), before + 2);
    EXPECT_EQ(al_iscardmounted(), 0);
    al_cardmount(0);
    EXPECT_EQ(al_iscardmounted(), 0);
}

} // namespace

namespace {

TEST_F(GardenFileTest, ATaskLostWithAPoolResetIsNotWaitedForForever) {
    al_startgardensave();
    al_startgardenload();
    EXPECT_EQ(al_isgardensaving(), 1);
    EXPECT_EQ(al_isgardenloading(), 1);
    // The pool is made anew without TaskKillAll and no frame runs afterwards, so the tasks never
    // reach their own end. The queries below have to find out by themselves that the tasks are
    // gone, or a caller waiting on them would never go on.
    GameHeapInit();
    TaskPoolInit();
    EXPECT_EQ(al_isgardensaving(), 0);
    EXPECT_EQ(al_isgardenloading(), 0);
    EXPECT_EQ(SaveInProgress, 0);
}

} // namespace
