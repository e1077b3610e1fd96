#include "host/fileio.h"
#include "host/pathresolve.h"

#include "../support/filelimit.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

fs::path FreshFolder(const char* name) {
    fs::path dir = fs::path(TestBuildDir()) / "testhome" / "host-files" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void Touch(const fs::path& p, const std::string& text = "x") {
    std::ofstream(p) << text;
}

} // namespace

TEST(PathResolve, MixedCasePathsFindTheOnDiskSpelling) {
    fs::path root = FreshFolder("resolve");
    fs::create_directories(root / "SYSTEM" / "SoundData");
    Touch(root / "SYSTEM" / "SoundData" / "se_Common.dat");
    const std::string base = root.string();
    struct Case {
        std::string in;
        std::string want;
    } cases[] = {
        {base + "\\system\\sounddata\\SE_COMMON.DAT", base + "/SYSTEM/SoundData/se_Common.dat"},
        {base + "/SYSTEM//SoundData\\se_common.dat", base + "/SYSTEM/SoundData/se_Common.dat"},
        {base + "\\System\\SoundData\\", base + "/SYSTEM/SoundData/"},
        // A missing name keeps the caller's spelling from there on, so new files get it.
        {base + "\\system\\New\\File.bin", base + "/SYSTEM/New/File.bin"},
    };
    for (const Case& c : cases) {
        std::string out;
        ASSERT_TRUE(host::ResolvePath(c.in, out)) << c.in;
        EXPECT_EQ(out, c.want) << c.in;
    }
}

// A settled folder's listing is kept between look-ups; an entry made or removed in it later is still
// found or missed, because the change moves the folder's time.
TEST(PathResolve, AFolderChangedAfterALookUpIsReadAgain) {
    fs::path root = FreshFolder("relisted");
    Touch(root / "First.bin");
    const auto settle = [&root] {
        const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, root.c_str(), old, 0), 0);
    };
    settle();
    std::string out;
    ASSERT_TRUE(host::ResolvePath(root.string() + "/first.BIN", out));
    EXPECT_EQ(out, (root / "First.bin").string());
    Touch(root / "Second.bin");
    ASSERT_TRUE(host::ResolvePath(root.string() + "/second.BIN", out));
    EXPECT_EQ(out, (root / "Second.bin").string()) << "the entry made after the first look-up";
    settle();
    ASSERT_TRUE(host::ResolvePath(root.string() + "/second.bin", out));
    fs::remove(root / "Second.bin");
    ASSERT_TRUE(host::ResolvePath(root.string() + "/second.bin", out));
    EXPECT_EQ(out, (root / "second.bin").string()) << "the removed entry is not found any more";
}

TEST(PathResolve, ExactSpellingWinsOverFoldedOnes) {
    fs::path root = FreshFolder("exact");
    Touch(root / "data.bin", "lower");
    Touch(root / "DATA.bin", "upper");
    std::string out;
    ASSERT_TRUE(host::ResolvePath(root.string() + "/DATA.bin", out));
    EXPECT_EQ(out, (root / "DATA.bin").string());
    ASSERT_TRUE(host::ResolvePath(root.string() + "/Data.bin", out));
    EXPECT_EQ(out, (root / "DATA.bin").string()); // byte-wise smallest of the folded matches
}

TEST(PathResolve, RefusesEmptyAndOverlongPaths) {
    std::string out = "stale";
    EXPECT_FALSE(host::ResolvePath("", out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(host::ResolvePath(std::string(5000, 'a'), out));
}

TEST(FileIo, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    fs::path root = FreshFolder("atomic");
    std::string path = (root / "f.ini").string();
    Touch(path, "old contents");
    ASSERT_TRUE(host::WriteFileAtomic(path, "new", 3));
    std::vector<uint8_t> bytes;
    ASSERT_EQ(host::ReadFileBytes(path, bytes, 100), host::ReadResult::kOk);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST(FileIo, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    fs::path root = FreshFolder("failed");
    std::string path = (root / "f.ini").string();
    Touch(path, "keep me");
    {
        FileSizeLimit full;
        EXPECT_FALSE(host::WriteFileAtomic(path, "lost bytes", 10));
    }
    std::vector<uint8_t> bytes;
    ASSERT_EQ(host::ReadFileBytes(path, bytes, 100), host::ReadResult::kOk);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "keep me");
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
}

TEST(FileIo, AtomicWriteUsesAFreshTemporaryAndNeverFollowsALinkThere) {
    fs::path root = FreshFolder("fresh");
    std::string path = (root / "save.bin").string();
    // What a fixed temporary name would have written through.
    Touch(root / "victim", "untouched");
    fs::create_symlink(root / "victim", path + ".tmp");
    ASSERT_TRUE(host::WriteFileAtomic(path, "new", 3));
    std::vector<uint8_t> bytes;
    ASSERT_EQ(host::ReadFileBytes((root / "victim").string(), bytes, 100), host::ReadResult::kOk);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "untouched");
    ASSERT_EQ(host::ReadFileBytes(path, bytes, 100), host::ReadResult::kOk);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
}

TEST(FileIo, StaleTemporariesOfTheGivenNamesAreRemoved) {
    fs::path root = FreshFolder("stale");
    for (const char* name : {"Brakmoor01.wuq.tmp-Ab12Cd", "Brakmoor07.wuq.tmp", "Brakmoor01.wuq",
                             "notes.txt.tmp-Ab12Cd", "Brakmoor01.wuq.tmp-toolong"})
        Touch(root / name);
    fs::create_directory(root / "Brakmoor02.wuq.tmp-Ab12Cd");
    EXPECT_EQ(host::RemoveStaleTemporaries(root.string(), "Brakmoor[0-9][0-9].wuq"), 2);
    for (const char* kept : {"Brakmoor01.wuq", "notes.txt.tmp-Ab12Cd", "Brakmoor01.wuq.tmp-toolong",
                             "Brakmoor02.wuq.tmp-Ab12Cd"})
        EXPECT_TRUE(fs::exists(root / kept)) << kept;
    EXPECT_EQ(host::RemoveStaleTemporaries((root / "none").string(), "*"), 0);
}

// Something that is not a regular file in a file's place is refused at once, as a missing file, by both
// readers: a FIFO would otherwise block the open until a writer came.
TEST(FileIo, FoldersFifosAndDevicesAreRefusedWithoutBlocking) {
    fs::path root = FreshFolder("special");
    const std::string fifo = (root / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(root / "folder");
    for (const std::string& path : {fifo, (root / "folder").string(), std::string("/dev/zero")}) {
        std::vector<uint8_t> bytes;
        EXPECT_EQ(host::ReadFileBytes(path, bytes, 100), host::ReadResult::kNotAFile) << path;
        for (const char* mode : {"rb", "rb+", "ab+", "wb"})
            EXPECT_EQ(host::OpenResolved(path, mode), nullptr) << path << " " << mode;
    }
    // A regular file still opens in every mode; "wb" truncates it, "ab+" keeps it.
    const std::string file = (root / "plain").string();
    Touch(file, "abc");
    for (const char* mode : {"rb", "rb+", "ab+", "wb+"}) {
        std::FILE* f = host::OpenResolved(file, mode);
        ASSERT_NE(f, nullptr) << mode;
        std::fclose(f);
    }
    EXPECT_EQ(fs::file_size(file), 0u);
}

TEST(FileIo, ReadRefusesFilesOverTheLimit) {
    fs::path root = FreshFolder("limit");
    Touch(root / "big", std::string(101, 'b'));
    std::vector<uint8_t> bytes;
    EXPECT_EQ(host::ReadFileBytes((root / "big").string(), bytes, 100), host::ReadResult::kTooLarge);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(host::ReadFileBytes((root / "none").string(), bytes, 100), host::ReadResult::kMissing);
}

// Nothing at the path is Missing and said by nobody here; something there that cannot be opened (a loop of
// links stands in for a file without read permission, which the superuser could read) is Unreadable, and
// both readers say so once, naming the path.
TEST(FileIo, AFileThatCannotBeOpenedIsToldFromAMissingOneAndNamed) {
    fs::path root = FreshFolder("unreadable");
    const fs::path loop = root / "loop";
    fs::create_symlink(loop, loop);
    struct Case {
        fs::path path;
        host::ReadResult want;
        int lines;
    } cases[] = {
        {root / "none", host::ReadResult::kMissing, 0},
        {root / "none" / "deeper", host::ReadResult::kMissing, 0},
        {loop, host::ReadResult::kUnreadable, 1},
    };
    for (const Case& c : cases) {
        for (int reader = 0; reader < 2; ++reader) {
            testing::internal::CaptureStderr();
            std::vector<uint8_t> bytes;
            if (reader == 0)
                EXPECT_EQ(host::ReadFileBytes(c.path.string(), bytes, 100), c.want) << c.path;
            else
                EXPECT_EQ(host::OpenResolved(c.path.string(), "rb"), nullptr) << c.path;
            const std::string log = testing::internal::GetCapturedStderr();
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), c.lines) << c.path << ": " << log;
            if (c.lines > 0) {
                EXPECT_NE(log.find(c.path.string()), std::string::npos) << log;
            }
        }
    }
}

// A file held open for reads of ranges gives exactly the ranges within the size it had at the open and
// refuses the rest, also once the file has shrunk under it; it refuses what ReadFileBytes refuses.
TEST(FileIo, ReadOnlyFileReadsRangesWithinItsSizeOnly) {
    fs::path root = FreshFolder("ranges");
    const std::string path = (root / "Data.bin").string();
    Touch(path, "0123456789");
    host::ReadOnlyFile file;
    EXPECT_EQ(file.Open((root / "none.bin").string(), 100), host::ReadResult::kMissing);
    EXPECT_EQ(file.Open(root.string(), 100), host::ReadResult::kNotAFile);
    EXPECT_EQ(file.Open(path, 9), host::ReadResult::kTooLarge);
    EXPECT_FALSE(file.IsOpen());
    ASSERT_EQ(file.Open((root / "DATA.BIN").string(), 10), host::ReadResult::kOk) << "resolved ignoring case";
    EXPECT_EQ(file.Size(), 10u);
    const struct {
        size_t offset, count;
        const char* want; // null: refused
    } cases[] = {{0, 10, "0123456789"}, {7, 3, "789"},          {10, 0, ""},           {8, 3, nullptr},
                 {11, 0, nullptr},      {3, SIZE_MAX, nullptr}, {SIZE_MAX, 1, nullptr}};
    for (const auto& c : cases) {
        char buffer[16] = {};
        const bool ok = file.ReadAt(c.offset, buffer, c.count);
        EXPECT_EQ(ok, c.want != nullptr) << c.offset << "+" << c.count;
        if (ok) {
            EXPECT_STREQ(buffer, c.want) << c.offset;
        }
    }
    fs::resize_file(path, 4);
    char buffer[4];
    EXPECT_TRUE(file.ReadAt(0, buffer, 4));
    EXPECT_FALSE(file.ReadAt(2, buffer, 4)) << "the file no longer holds the range";
    file.Close();
    EXPECT_FALSE(file.ReadAt(0, buffer, 1));
}
