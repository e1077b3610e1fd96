#include "host/fileio.h"
#include "host/pathresolve.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

fs::path FreshFolder(const char* name) {
    fs::path dir = fs::path(BRAKMOOR_BUILD_DIR) / "testhome" / "host-files" / name;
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
    ASSERT_EQ(host::ReadFileBytes(path, bytes, 100), host::ReadResult::Ok);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST(FileIo, FailedWriteKeepsTheOldFile) {
    fs::path root = FreshFolder("failed");
    std::string path = (root / "f.ini").string();
    Touch(path, "keep me");
    // The temporary file cannot be created where a folder of that name stands.
    fs::create_directories(path + ".tmp");
    EXPECT_FALSE(host::WriteFileAtomic(path, "lost", 4));
    std::vector<uint8_t> bytes;
    ASSERT_EQ(host::ReadFileBytes(path, bytes, 100), host::ReadResult::Ok);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "keep me");
}

TEST(FileIo, ReadRefusesFilesOverTheLimit) {
    fs::path root = FreshFolder("limit");
    Touch(root / "big", std::string(101, 'b'));
    std::vector<uint8_t> bytes;
    EXPECT_EQ(host::ReadFileBytes((root / "big").string(), bytes, 100), host::ReadResult::TooLarge);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(host::ReadFileBytes((root / "none").string(), bytes, 100), host::ReadResult::Missing);
}
