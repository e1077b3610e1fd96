/*
 * Tests the save layer on real files: writing, reading, deleting, choosing names, refusing damaged
 * files and surviving failed or killed writes. The fixture points the home variable at a private
 * folder and empties it, along with the save list and the global save state, before each test. A
 * test then sets the request fields in the save layer state, calls one operation and compares both
 * the state and the bytes on disk. The last tests make writes fail with a file size limit and kill
 * a child process while it writes.
 */
#include "Advertise/filesel.h"
#include "Advertise/l_edit.h"
#include "Advertise/savedata.h"
#include "mainloop.h"

#include "../support/filelimit.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SaveFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        home = fs::path(TestBuildDir()) / "testhome" / "core-saves";
        // Files left by an earlier run would change which number is free, so the folder starts out
        // missing.
        fs::remove_all(home);
        fs::create_directories(home);
        setenv("BRAKMOOR_HOME", home.c_str(), 1);
        folder = home / "Valdrin" / "Brakmoor" / "SAVEDATA";
        ClearSaveList();
        ResetSaveState();
        GetSaveLayerState() = SaveLayerState{0, 1, {}, 0, 0, 0, 0, 0};
        GetSaveData() = SaveData{};
    }
    void TearDown() override { ClearSaveList(); }

    // A file-select list holding `names` after its head node.
    void MakeList(std::initializer_list<const char*> names) {
        // The head carries no name; entries begin at its next node. This overwrites the global
        // pointer, so any earlier list has to be cleared first or it is lost.
        FileSelectList = new FileSelNode{nullptr, nullptr};
        FileSelNode* tail = FileSelectList;
        for (const char* n : names) {
            char* copy = new char[std::strlen(n) + 1];
            std::strcpy(copy, n);
            tail->next = new FileSelNode{copy, nullptr};
            tail = tail->next;
        }
        GetSaveLayerState().saveFileCount = static_cast<int32_t>(names.size());
    }

    std::vector<uint8_t> Bytes(const std::string& name) {
        std::ifstream f(folder / name, std::ios::binary);
        // A file that is missing or cannot be opened gives an empty vector, so callers see a size
        // of 0 rather than an error.
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
    }

    void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
        fs::create_directories(folder);
        // The stream is a temporary that closes at the end of the statement, so the bytes are
        // written out before a caller goes on to read the file.
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    fs::path home, folder;
};

} // namespace

TEST(SaveCrc, CheckValueOfTheStandardString) {
    const char* s = "123456789";
    // 0x906E is the published check value of the X-25 variant of CRC-16, so this pins the
    // polynomial, the start value, the bit order and the final inversion at once.
    EXPECT_EQ(SaveCrc16(reinterpret_cast<const uint8_t*>(s), 9), 0x906E);
}

TEST_F(SaveFiles, AWrittenSaveIsExactAndReadsBackIdentical) {
    SaveData& live = GetSaveData();
    uint8_t pattern[kSaveDataSize];
    // Neighbouring bytes differ, so a field that is shifted or swapped on its way through the
    // record shows up.
    for (size_t i = 0; i < kSaveDataSize; ++i)
        pattern[i] = static_cast<uint8_t>(i * 7);
    SaveDataFromBytes(pattern, live);
    GetSaveLayerState().recordReady = 1; // the record is written as it stands
    GetSaveLayerState().newSaveRequested = 1;
    ASSERT_EQ(WriteSaveFile(), 0);
    EXPECT_EQ(GetSaveLayerState().saveDone, 1);
    EXPECT_EQ(GetSaveLayerState().currentSaveName, "Brakmoor01.wuq");
    std::vector<uint8_t> file = Bytes("Brakmoor01.wuq");
    ASSERT_EQ(file.size(), 1408u);
    EXPECT_EQ(file[2], 0);
    EXPECT_EQ(file[3], 0) << "the check word's high half is 0";
    EXPECT_GE(file[1392] | file[1393] << 8, 2024) << "the year of the time stamp";
    // The data goes through a temporary name; once the write has succeeded only the final name may
    // exist.
    EXPECT_FALSE(fs::exists(folder / "Brakmoor01.wuq.tmp"));

    uint8_t written[kSaveDataSize];
    // The record is turned into bytes after the write, because saving fills in fields. The pattern
    // had 14 and 21 in bytes 2 and 3, and the file holds 0 there.
    SaveDataToBytes(live, written);
    EXPECT_EQ(std::memcmp(file.data(), written, kSaveDataSize), 0);
    // Emptying the live record makes sure that the match below comes from the file.
    live = SaveData{};
    ASSERT_EQ(ReadSaveFile(), 0);
    uint8_t read[kSaveDataSize];
    SaveDataToBytes(live, read);
    EXPECT_EQ(std::memcmp(read, written, kSaveDataSize), 0);
}

TEST_F(SaveFiles, NewSaveTakesTheLowestNumberFreeInTheListAndOnDisk) {
    struct Case {
        std::initializer_list<const char*> listed;
        std::vector<int> onDisk;
        const char* want;
    } cases[] = {
        {{"Brakmoor01.wuq", "Brakmoor02.wuq", "Brakmoor04.wuq"}, {}, "Brakmoor03.wuq"},
        {{"BRAKMOOR01.WUQ"}, {}, "Brakmoor02.wuq"},
        {{"Brakmoor01.wuq"}, {2, 3}, "Brakmoor04.wuq"},
        {{}, {1}, "Brakmoor02.wuq"},
    };
    for (const Case& c : cases) {
        // Called by hand so that each case starts with an empty folder and no list; TearDown at
        // the end of the loop matches it.
        SetUp();
        MakeList(c.listed);
        for (int n : c.onDisk) {
            char name[32];
            std::snprintf(name, sizeof name, "Brakmoor%02d.wuq", n);
            WriteBytes(name, std::vector<uint8_t>(1408, 0xAB));
        }
        GetSaveLayerState().newSaveRequested = 1;
        ASSERT_EQ(WriteSaveFile(), 0);
        EXPECT_EQ(GetSaveLayerState().currentSaveName, c.want);
        // Skipping the eight letters of the name leaves its number, so "Brakmoor03.wuq" gives 3.
        EXPECT_EQ(GetSaveLayerState().selectedSave, std::atoi(c.want + 8));
        EXPECT_EQ(Bytes(c.want).size(), 1408u);
        for (int n : c.onDisk) {
            char name[32];
            std::snprintf(name, sizeof name, "Brakmoor%02d.wuq", n);
            EXPECT_EQ(Bytes(name), std::vector<uint8_t>(1408, 0xAB))
                << "an existing file is never overwritten";
        }
        TearDown();
    }
}

TEST_F(SaveFiles, NinetyNineFilesWriteNothing) {
    // The count alone decides here: no list or files are made. At 99 the two-digit numbers are
    // used up, and the call answers 0 without writing.
    GetSaveLayerState().saveFileCount = 99;
    GetSaveLayerState().newSaveRequested = 1;
    EXPECT_EQ(WriteSaveFile(), 0);
    // The existence test comes first because is_empty throws when the folder is missing.
    EXPECT_TRUE(!fs::exists(folder) || fs::is_empty(folder));
}

TEST_F(SaveFiles, DamagedFilesAreRefusedAndLeftOnDisk) {
    std::vector<uint8_t> good(1408);
    for (size_t i = 4; i < good.size(); ++i)
        good[i] = static_cast<uint8_t>(i);
    // The check word covers the 1404 bytes after its own four. It is stored low byte first, and
    // bytes 2 and 3 stay 0 from the vector's construction.
    uint16_t crc = SaveCrc16(good.data() + 4, 1404);
    good[0] = static_cast<uint8_t>(crc);
    good[1] = static_cast<uint8_t>(crc >> 8);
    std::vector<uint8_t> flipped = good;
    // A single changed bit in the middle must be enough to refuse the file, while its size is
    // still right.
    flipped[700] ^= 0x01;
    std::vector<uint8_t> shortFile(good.begin(), good.begin() + 1000);
    std::vector<uint8_t> longFile = good;
    longFile.push_back(0);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int32_t result;
    } cases[] = {
        {"good", good, 0},
        {"bad check word", flipped, -1},
        {"1000 bytes", shortFile, -1},
        {"1409 bytes", longFile, -1},
    };
    for (const Case& c : cases) {
        // The list of the case before is dropped here, since MakeList would only overwrite the
        // pointer to it.
        ClearSaveList();
        WriteBytes("Brakmoor01.wuq", c.bytes);
        MakeList({"Brakmoor01.wuq"});
        GetSaveLayerState().selectedSave = 1;
        EXPECT_EQ(ReadSaveFile(), c.result) << c.what;
        // Reading must not repair, rename or delete a file, whether it was accepted or not.
        EXPECT_EQ(Bytes("Brakmoor01.wuq"), c.bytes) << c.what;
        // A refused file may leave nothing of itself in the live record, which has to equal the
        // defaults byte for byte.
        if (c.result != 0) {
            uint8_t live[kSaveDataSize], defaults[kSaveDataSize];
            SaveDataToBytes(GetSaveData(), live);
            SaveDataToBytes(DefaultSaveData(), defaults);
            EXPECT_EQ(std::memcmp(live, defaults, kSaveDataSize), 0) << c.what << ": defaults stand";
        }
    }
}

TEST_F(SaveFiles, SelectionPastTheListEndIsRefused) {
    MakeList({"Brakmoor01.wuq"});
    WriteBytes("Brakmoor01.wuq", std::vector<uint8_t>(1408, 0));
    // Selections count from 1, so 2 is one past this list. Note the different failure answers: -1
    // from reading, 1 from deleting.
    GetSaveLayerState().selectedSave = 2;
    EXPECT_EQ(ReadSaveFile(), -1);
    EXPECT_EQ(DeleteSaveFile(), 1);
    GetSaveLayerState().selectedSave = 1;
    EXPECT_EQ(DeleteSaveFile(), 0);
    EXPECT_FALSE(fs::exists(folder / "Brakmoor01.wuq"));
    EXPECT_EQ(FileSelectList->next, nullptr);
    EXPECT_EQ(GetSaveLayerState().saveFileCount, 0);
    // The selection is still 1 but the list is now empty, so deleting again is refused.
    EXPECT_EQ(DeleteSaveFile(), 1);
}

TEST_F(SaveFiles, AFailedWriteIsReportedAndKeepsTheOldFile) {
    GetSaveLayerState().newSaveRequested = 1;
    ASSERT_EQ(WriteSaveFile(), 0);
    std::vector<uint8_t> before = Bytes("Brakmoor01.wuq");
    {
        // The limit holds only inside this block; the checks after it run with normal writes
        // again.
        FileSizeLimit full;
        // The changed score makes the new image differ from the old one, so an overwritten file
        // could not go unnoticed.
        GetSaveData().bestScore[0] = 0x5A;
        EXPECT_EQ(WriteSaveFile(), -1);
        EXPECT_EQ(GetSaveLayerState().saveDone, 0);
        EXPECT_EQ(Bytes("Brakmoor01.wuq"), before);

        // The failure is tried on both paths, first replacing the current save and then creating
        // another.
        GetSaveLayerState().newSaveRequested = 1;
        EXPECT_EQ(WriteSaveFile(), -1);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
    EXPECT_EQ(GetSaveLayerState().newSaveRequested, 1) << "the new save is still requested";
    EXPECT_EQ(GetSaveLayerState().saveFileCount, 1);
    EXPECT_EQ(GetSaveLayerState().currentSaveName, "Brakmoor01.wuq");
    EXPECT_EQ(GetSaveLayerState().saveBlocked, 0);
    // While blocked, reading and writing are both refused, although the file itself is fine.
    GetSaveLayerState().saveBlocked = 1;
    EXPECT_EQ(WriteSaveFile(), -1);
    EXPECT_EQ(ReadSaveFile(), -1);
}

TEST_F(SaveFiles, TheMainLoopsRequestStaysUntilTheWriteSucceedsOrIsGivenUp) {
    MainLoopBlock& loop = GetMainLoopBlock();
    auto request = [&] {
        // All three fields are set to nonzero values so that the zeros expected after a successful
        // save prove they were cleared.
        loop.saveRequest = 1;
        loop.saveCounter = 3;
        loop.saveState = 1;
    };
    GetSaveLayerState().newSaveRequested = 1;
    request();
    ASSERT_EQ(WriteSaveFile(), 0);
    EXPECT_EQ(loop.saveRequest, 0);
    EXPECT_EQ(loop.saveCounter, 0);
    EXPECT_EQ(loop.saveState, 0);

    // Declared only after the first save has succeeded; from here to the end of the test every
    // write fails.
    FileSizeLimit full;
    request();
    // Five failures leave the request standing for another try. The sixth call gives it up, so a
    // lasting error cannot keep the main loop saving for ever.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        EXPECT_EQ(WriteSaveFile(), -1);
        EXPECT_EQ(loop.saveRequest, 1) << "attempt " << attempt << " keeps the request for a retry";
    }
    EXPECT_EQ(WriteSaveFile(), -1); // the sixth attempt drops the request first
    EXPECT_EQ(loop.saveRequest, 0);
    EXPECT_EQ(loop.saveState, 0);
}

TEST_F(SaveFiles, KillingTheWriterNeverLeavesATruncatedSave) {
    GetSaveLayerState().newSaveRequested = 1;
    // A complete save exists before the first kill, so each round must find either that one or a
    // newer complete one.
    ASSERT_EQ(WriteSaveFile(), 0);
    // 200 kills at delays cycling from 0.2 to 3 ms, so that they land in every step of the write.
    for (int round = 0; round < 200; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop by itself, so it cannot return into the test
            // runner. The changing score gives each write a different image.
            for (uint32_t i = 0;; ++i) {
                std::fill(std::begin(GetSaveData().bestScore), std::end(GetSaveData().bestScore),
                          static_cast<int32_t>(i));
                WriteSaveFile();
            }
        }
        usleep(static_cast<useconds_t>(200 + (round % 20) * 150));
        kill(child, SIGKILL);
        // Waiting makes sure the child is gone before its file is read, and leaves no dead
        // processes behind over the 200 rounds.
        waitpid(child, nullptr, 0);
        std::vector<uint8_t> file = Bytes("Brakmoor01.wuq");
        // The size is asserted before the copy, because a longer file would run past the end of
        // the fixed buffer.
        ASSERT_EQ(file.size(), 1408u) << "round " << round;
        uint8_t image[kSaveDataSize];
        std::copy(file.begin(), file.end(), image);
        EXPECT_TRUE(SaveBytesCheckOut(image)) << "round " << round;
    }
    // What the killed writers left is gone after the next start's clean-up; the save stays.
    RemoveStaleSaveTemporaries();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    GetSaveLayerState().currentSaveName = "Brakmoor01.wuq";
    EXPECT_EQ(ReadSaveFile(), 0);
}
