// Folder services and the file handle: kinds of paths, folder creation, tree listing, open modes.
#include "host/sysfiles.h"
#include "vy/vyFileHandle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

// mkdtemp replaces the X's in place, so the pattern must be a writable array; the result is copied
// into a string before that array goes away. A failure gives an empty string.
std::string MakeTempDir() {
    char pattern[] = "/tmp/brakmoor-files-XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir != nullptr ? dir : "";
}

// The stream is a temporary, closed at the end of the statement, so the text is in the file before
// the caller goes on. An existing file is replaced.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(FolderServices, KindBitsOfPaths) {
    const std::string dir = MakeTempDir();
    ASSERT_FALSE(dir.empty());
    WriteFile(dir + "/plain.bin", "x");
    WriteFile(dir + "/locked.bin", "x");
    // Taking away the write permission is what turns the expected 8 into 16.
    chmod((dir + "/locked.bin").c_str(), 0444);
    WriteFile(dir + "/.hidden", "x");
    struct Case {
        std::string path;
        int32_t bits;
    };
    // Each existing path yields exactly one value: a hidden file that is also writable gives 4,
    // not 4 + 8. A missing or empty path gives -1.
    const Case cases[] = {
        {dir + "/plain.bin", 8},   {dir + "\\PLAIN.BIN", 8}, // game paths: backslashes, any letter case
        {dir + "/locked.bin", 16}, {dir + "/.hidden", 4},    {dir, 2}, {dir + "/missing", -1}, {"", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFileKindBits(c.path), c.bits) << c.path;
}

TEST(FolderServices, MakeDirectoryMakesOneLevel) {
    const std::string dir = MakeTempDir();
    EXPECT_TRUE(MakeDirectory(dir + "/Valdrin"));
    EXPECT_FALSE(MakeDirectory(dir + "/Valdrin")); // exists already
    EXPECT_FALSE(MakeDirectory(dir + "/a/b"));     // no parents
    EXPECT_FALSE(MakeDirectory(""));
    EXPECT_EQ(GetFileKindBits(dir + "/Valdrin"), 2);
}

TEST(FolderServices, ListFolderWalksTheTree) {
    const std::string dir = MakeTempDir();
    WriteFile(dir + "/top.txt", "1");
    ASSERT_TRUE(MakeDirectory(dir + "/sub"));
    WriteFile(dir + "/sub/inner.txt", "2");

    FolderListing listing;
    ListFolder(dir, &listing);
    ASSERT_EQ(listing.files.size(), 1u);
    EXPECT_EQ(listing.files[0].name, "top.txt");
    // The exact time is unknown here, so these bounds only rule out a date left at zero.
    EXPECT_GE(listing.files[0].written.year, 2020);
    EXPECT_GE(listing.files[0].written.month, 1);
    ASSERT_EQ(listing.folders.size(), 1u);
    const FolderEntry& sub = *listing.folders[0];
    // The subfolder carries its full normalised path; its file only its bare name.
    std::string expected = dir + "\\sub";
    // The listing reports backslashes only, while the temporary folder's path has slashes:
    // /tmp/x\sub becomes \tmp\x\sub.
    for (char& c : expected)
        c = c == '/' ? '\\' : c;
    EXPECT_EQ(sub.path, expected);
    ASSERT_EQ(sub.listing.files.size(), 1u);
    EXPECT_EQ(sub.listing.files[0].name, "inner.txt");

    // A missing folder and an empty one leave the same empty listing, so a caller that must tell
    // them apart has to ask GetFileKindBits.
    FolderListing missing;
    ListFolder(dir + "/nothing", &missing);
    EXPECT_TRUE(missing.files.empty());
    EXPECT_TRUE(missing.folders.empty());
    ASSERT_TRUE(MakeDirectory(dir + "/empty"));
    FolderListing empty;
    ListFolder(dir + "/empty", &empty);
    EXPECT_TRUE(empty.files.empty());
    EXPECT_TRUE(empty.folders.empty());
}

TEST(FolderServices, ProgramFolderHasNoTrailingSeparator) {
    const std::string folder = GetProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    EXPECT_EQ(GetFileKindBits(folder), 2);
}

TEST(FileHandle, FailedOpenKeepsThePathAndRefusesEveryOperation) {
    vyFileHandle handle;
    EXPECT_FALSE(handle.Open("/tmp/brakmoor-no-such-folder/file.bin", 1));
    EXPECT_EQ(handle.Path(), "/tmp/brakmoor-no-such-folder/file.bin");
    EXPECT_EQ(handle.GetSize(), -1);
    // The odd start value shows that a refused read leaves the caller's count alone.
    uint32_t moved = 77;
    char byte = 0;
    EXPECT_FALSE(handle.Read(&byte, 1, &moved));
    EXPECT_EQ(moved, 77u);
    EXPECT_FALSE(handle.Write(&byte, 1, &moved));
    EXPECT_FALSE(handle.Seek(0, 0));
}

TEST(FileHandle, ModesSizesAndShortReads) {
    const std::string dir = MakeTempDir();
    const std::string path = dir + "/data.bin";
    vyFileHandle handle;
    ASSERT_TRUE(handle.Open(path, 2)); // create, write only
    uint32_t moved = 0;
    ASSERT_TRUE(handle.Write("abcdef", 6, &moved));
    EXPECT_EQ(moved, 6u);
    ASSERT_TRUE(handle.Open(path, 3)); // reopening closes the first file; append
    ASSERT_TRUE(handle.Write("gh", 2, nullptr));
    // Mode 1 reads. The size of 8 is the 6 bytes created plus the 2 appended, so mode 3 did not
    // truncate.
    ASSERT_TRUE(handle.Open(path, 1));
    EXPECT_EQ(handle.GetSize(), 8);
    // Origin 2 counts from the end: 8 - 3 = 5, which leaves f, g and h to read.
    ASSERT_TRUE(handle.Seek(-3, 2));
    char buffer[8] = {};
    ASSERT_TRUE(handle.Read(buffer, 8, &moved)); // a short read still reports true
    EXPECT_EQ(moved, 3u);
    EXPECT_EQ(std::string(buffer, 3), "fgh");
    // Mode 5 is refused, and the file opened before is closed all the same.
    EXPECT_FALSE(handle.Open(path, 5));
    EXPECT_FALSE(handle.IsOpen());
    EXPECT_TRUE(DeleteFileAtPath(path));
    EXPECT_FALSE(DeleteFileAtPath(path));
}

} // namespace
