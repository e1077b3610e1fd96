/*
 * Runs the file layer against real files in a scratch folder that the fixture builds, makes
 * current and hands to FsInit, with room for eight open handles. The tests then go through the
 * same tree by names whose letter case and slashes often differ from those on disk, by sector
 * reads, whole-file loads and changes of directory. The chunk walk alone works on bytes in memory.
 * Shutting the layer down and restoring the old current directory ends each test, so the tests do
 * not depend on each other.
 */
#include "fenwold/fs.h"
#include "orv/ORVFileStream.h"
#include "testpaths.h"
#include "vy/vyFileHandle.h"
#include "vy/vy_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Runs each test inside a fresh folder holding SYSTEM\ and SYSTEM_PS3\, as the program folder does.
class FileLayer : public ::testing::Test {
  protected:
    // The order matters: files of an earlier run are cleared first, the folders must exist before
    // Write, and Write's relative paths need the new current directory.
    void SetUp() override {
        saved = fs::current_path();
        root = fs::path(TestBuildDir()) / "testhome" / "fenwold-files";
        fs::remove_all(root);
        fs::create_directories(root / "SYSTEM" / "Stage");
        fs::create_directories(root / "SYSTEM_PS3");
        fs::create_directories(root / "SYSTEM" / "LittleEndian");
        fs::current_path(root);
        // One byte more than a sector of 2048, so the count must round up to 2 and the last read
        // is a partial one.
        Write("SYSTEM/Stage/Set0100TO.bin", std::string(2049, 's'));
        Write("SYSTEM/empty.bin", "");
        Write("SYSTEM_PS3/OnlyHere.BIN", "ps3");
        Write("SYSTEM/LittleEndian/klonket_GC.nb", "swapped");
        // The layer is given `work` and `dirBuffer`, which are members so that they last until
        // FsShutdown in TearDown.
        ASSERT_EQ(FsInit(8, &work, 712, dirBuffer), 0);
    }
    void TearDown() override {
        FsShutdown();
        fs::current_path(saved);
    }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next step. It creates no folders.
    static void Write(const char* path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path saved, root;
    FsWork work;
    uint8_t dirBuffer[16 + 44 * 712];
};

} // namespace

TEST_F(FileLayer, SectorsAndWholeFileLoads) {
    EXPECT_EQ(vyCurrentDirectory(), ".\\SYSTEM\\");
    FsHandle* h = FsOpen("stage\\SET0100to.BIN");
    ASSERT_NE(h, nullptr);
    int32_t sectors = 0;
    EXPECT_EQ(FsGetSectorCount(h, &sectors), 1);
    EXPECT_EQ(sectors, 2);
    std::vector<uint8_t> buffer(3 * 2048);
    // Asks for 6144 bytes of a 2049-byte file: reading past the end is no error.
    EXPECT_EQ(FsReadSectors(h, 3, buffer.data()), 0);
    EXPECT_EQ(h->position, 2049) << "the position stops at the file size";
    FsClose(h);
    EXPECT_EQ(FsReadSectors(h, 1, buffer.data()), -10);
    EXPECT_EQ(FsReadSectors(nullptr, 1, buffer.data()), -10);
    EXPECT_EQ(FsGetSectorCount(h, &sectors), 0);

    uint8_t* whole = FileLoadWhole("Stage/Set0100TO.bin");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole[0], 's');
    // The last byte, the only one in the second sector.
    EXPECT_EQ(whole[2048], 's');
    FileFreeWhole(whole);
    uint8_t* empty = FileLoadWhole("empty.bin");
    // An empty file still gives a pointer, so null is left to mean that the load failed.
    EXPECT_NE(empty, nullptr);
    FileFreeWhole(empty);
    EXPECT_EQ(FileLoadWhole("missing.bin"), nullptr);
}

TEST_F(FileLayer, FallsBackToThePs3FolderAndRunsOutOfHandles) {
    FsHandle* handles[8];
    for (FsHandle*& h : handles) {
        // Opening the same file again takes a new handle each time.
        h = FsOpen("onlyhere.bin");
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->size, 3);
    }
    // The file exists, as the open after FsClose shows, so it is the lack of a handle that refuses
    // it here.
    EXPECT_EQ(FsOpen("empty.bin"), nullptr) << "a ninth open with 8 handles";
    FsClose(handles[3]);
    EXPECT_NE(FsOpen("empty.bin"), nullptr);
    EXPECT_EQ(FsOpen("nowhere.bin"), nullptr);
}

TEST_F(FileLayer, PathsAndDirectoryChanges) {
    EXPECT_EQ(PathFileName("a\\b/c.nb"), "c.nb");
    // The directory keeps its last separator, so directory and file name join back into the path.
    EXPECT_EQ(PathDirectory("a\\b/c.nb"), "a\\b/");
    EXPECT_EQ(PathDirectory("c.nb"), "");
    EXPECT_TRUE(IsLittleEndianFile("x/KLONKET_gc.NB"));
    EXPECT_EQ(GameOpenPath("SYSTEM/Klonket_GC.nb"), "SYSTEM\\LittleEndian\\Klonket_GC.nb");
    FsHandle* h = FsOpen("KLONKET_GC.NB");
    ASSERT_NE(h, nullptr) << "the bundle is read from LittleEndian/";
    EXPECT_EQ(h->size, 7);
    FsClose(h);
    // The handle's open follows the same rule; it keeps the path it opened, even when that fails.
    struct Case {
        const char* given;
        const char* kept;
        bool opens;
    };
    // Doubled and mixed separators become single backslashes while the letter case stays as given.
    // The third bundle is not on disk, yet its path is still turned to LittleEndian.
    for (const Case& c : {Case{"SYSTEM/KLONKET_GC.NB", "SYSTEM\\LittleEndian\\KLONKET_GC.NB", true},
                          Case{"SYSTEM//Stage\\\\Set0100TO.bin", "SYSTEM\\Stage\\Set0100TO.bin", true},
                          Case{"SYSTEM/q407r_gc.nb", "SYSTEM\\LittleEndian\\q407r_gc.nb", false}}) {
        vyFileHandle handle;
        EXPECT_EQ(handle.OpenFile(c.given, 1), c.opens) << c.given;
        EXPECT_EQ(handle.Path(), c.kept);
    }
    EXPECT_EQ(LowerCaseCopy("SE/Common.DAT"), "se/common.dat");

    vyChangeDirectory("\\");
    EXPECT_EQ(vyCurrentDirectory(), ".\\SYSTEM\\");
    // A folder that does not exist leaves the current directory as it was.
    vyChangeDirectory("Missing");
    EXPECT_EQ(vyCurrentDirectory(), ".\\SYSTEM\\");
    vyChangeDirectory("stage");
    EXPECT_EQ(vyCurrentDirectory(), ".\\SYSTEM\\stage\\");
    vyChangeDirectory("..");
    EXPECT_EQ(vyCurrentDirectory(), ".\\SYSTEM\\");
    vyChangeDirectory("..");
    EXPECT_EQ(vyCurrentDirectory(), ".\\");
}

TEST_F(FileLayer, ChunkWalkStopsAtTheBlockEnd) {
    // A chunk is a four-byte tag, a little-endian size and the payload. The first takes 8 + 4 = 12
    // bytes; the second would end at 12 + 8 + 200 = 220, far past the 21 bytes of the block.
    const uint8_t block[] = {'G', 'B', 'I', 'X', 4, 0, 0, 0, 1, 2, 3, 4, 'P', 'V', 'R', 'T', 200, 0, 0, 0, 9};
    ChunkIterator it;
    ChunkIteratorInit(&it, block, sizeof block);
    EXPECT_EQ(ChunkIteratorNext(&it), block);
    EXPECT_EQ(ChunkIteratorNext(&it), nullptr) << "a chunk whose payload runs past the block";
    ChunkIteratorInit(&it, block, 12);
    EXPECT_EQ(ChunkIteratorNext(&it), block);
    EXPECT_EQ(ChunkIteratorNext(&it), nullptr);
}

TEST_F(FileLayer, FileStreamLoadsWholeFiles) {
    ORVFileStream s;
    EXPECT_FALSE(s.Load("SYSTEM\\none.bin"));
    EXPECT_EQ(s.GetData(), nullptr);
    ASSERT_TRUE(s.Load("system\\STAGE\\set0100to.bin"));
    EXPECT_EQ(s.GetSize(), 2049u);
    EXPECT_FALSE(s.Load("SYSTEM\\none.bin"));
    EXPECT_EQ(s.GetSize(), 2049u) << "a failed open keeps the previous data";
    EXPECT_TRUE(FileDelete("SYSTEM/EMPTY.bin"));
    EXPECT_FALSE(FileDelete("SYSTEM/EMPTY.bin"));
}
