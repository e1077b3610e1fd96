/*
 * Pins down the edge cases of the path helpers, the named values, the number conversions and the
 * byte buffer with literal expected results. The tests that need real files build them under the
 * test build folder first, and each of those uses a folder of its own. A ByteBuffer's storage is
 * handed back by the test itself, either with std::free or through DeleteByteBuffer.
 */
#include "render/bytebuffer.h"
#include "render/namedvalues.h"
#include "render/pathops.h"
#include "render/portutil.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(PathOps, NormalizeCollapsesSeparatorRuns) {
    EXPECT_EQ(NormalizePath("a//b/\\c"), "a\\b\\c");
    EXPECT_EQ(NormalizePath(".\\SYSTEM\\"), ".\\SYSTEM\\");
    EXPECT_EQ(NormalizePath("/x"), "\\x");
    EXPECT_EQ(NormalizePath(""), "");
}

TEST(PathOps, KindBitsAndMakeDirectory) {
    fs::path root = fs::path(TestBuildDir()) / "testhome" / "render-paths";
    // A "made" folder left by an earlier run would turn the first MakeDirectoryPath below into a
    // failure, since an existing folder gives false.
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "plain.bin") << "x";
    EXPECT_EQ(GetPathKindBits(""), -1);
    EXPECT_EQ(GetPathKindBits((root / "none").string()), -1);
    EXPECT_EQ(GetPathKindBits(root.string()) & 2, 2);
    // The file was written as plain.bin, so the lookup has to ignore case.
    EXPECT_EQ(GetPathKindBits((root / "PLAIN.BIN").string()), 8);
    EXPECT_FALSE(MakeDirectoryPath(""));
    EXPECT_TRUE(MakeDirectoryPath((root / "made").string()));
    EXPECT_FALSE(MakeDirectoryPath((root / "made").string()));
}

TEST(PortServices, NamedValuesAndNumbers) {
    EXPECT_EQ(GetNamedValue("never set"), 0);
    SetNamedValue(nullptr, 5);
    SetNamedValue("hWnd", 7);
    EXPECT_EQ(GetNamedValue("hWnd"), 7);
    EXPECT_EQ(GetNamedValue(nullptr), 0);
    EXPECT_NEAR(DecibelsToLinear(-6.0206f), 0.5f, 1e-6f);
    EXPECT_EQ(LinearToDecibels(1.0f), 0.0f);
    EXPECT_EQ(DivideRoundUp(10, 4), 3);
    uint8_t bytes[4] = {1, 2, 3, 4};
    // Source and target are the same array: {1, 2, 3, 4} becomes {2, 1, 4, 3}.
    SwapBytes16(2, bytes, bytes);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[3], 3);
}

TEST(ByteBuffer, GrowthFollowsTheReserveRule) {
    ByteBuffer b;
    ASSERT_TRUE(b.Reserve(10));
    EXPECT_EQ(b.capacity, 512u);
    std::vector<uint8_t> bytes(600, 7);
    ASSERT_TRUE(b.Append(bytes.data(), 500));
    ASSERT_TRUE(b.Append(bytes.data(), 600));
    // 500 + 600 = 1100 bytes no longer fit in 512, and the new capacity is twice the need: 2200.
    EXPECT_EQ(b.capacity, 2200u);
    EXPECT_EQ(b.Size(), 1100u);
    EXPECT_EQ(b.read, b.data);
    EXPECT_FALSE(b.Append(bytes.data(), 0));
    std::free(b.data);
}

TEST(ByteBuffer, ReadWholeFileReadsEverythingOrStaysEmpty) {
    fs::path root = fs::path(TestBuildDir()) / "testhome" / "render-read";
    fs::create_directories(root);
    std::ofstream(root / "256.bin", std::ios::binary) << std::string(256, 'a');
    std::ofstream(root / "empty.bin", std::ios::binary);
    ByteBuffer* b = nullptr;
    ASSERT_TRUE(ReadWholeFile(&b, (root / "256.bin").string()));
    EXPECT_EQ(b->Size(), 256u);
    // Reusing the filled buffer shows that the earlier 256 bytes are dropped.
    ASSERT_TRUE(ReadWholeFile(&b, (root / "empty.bin").string()));
    EXPECT_EQ(b->Size(), 0u);
    EXPECT_FALSE(ReadWholeFile(&b, (root / "none.bin").string()));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Size(), 0u);
    EXPECT_FALSE(ReadWholeFile(&b, ""));
    DeleteByteBuffer(&b);
    EXPECT_EQ(b, nullptr);
}
