#include "prs.h"

#include "testpaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

int32_t Decode(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, size_t cap = 4096) {
    out.assign(cap, 0xCD);
    int32_t n = PrsDecompress(in.data(), in.size(), out.data(), cap);
    if (n >= 0) out.resize(static_cast<size_t>(n));
    return n;
}

} // namespace

TEST(Prs, HandBuiltStreamsDecode) {
    struct Case {
        const char* what;
        std::vector<uint8_t> in;
        std::vector<uint8_t> want;
    } cases[] = {
        {"empty stream", {0x02, 0x00, 0x00}, {}},
        {"one literal", {0x05, 0x41, 0x00, 0x00}, {0x41}},
        // bits 1 (literal), 0 0 (short), 1 1 (n = 3), then 0 1 (long): b = 0xFF, length 5, distance 1.
        {"short reference repeats one byte",
         {0x59, 0x41, 0xFF, 0x00, 0x00},
         {0x41, 0x41, 0x41, 0x41, 0x41, 0x41}},
        // Long reference with lo & 7 == 0: a third byte 0xFF gives length 256, distance 8192 - (0xFFF8 >> 3)
        // = 1.
        {"long reference of 256",
         {0x15, 0x7A, 0xF8, 0xFF, 0xFF, 0x00, 0x00},
         std::vector<uint8_t>(257, 0x7A)},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        ASSERT_EQ(Decode(c.in, out), static_cast<int32_t>(c.want.size())) << c.what;
        EXPECT_EQ(out, c.want) << c.what;
    }
}

TEST(Prs, NinthControlBitComesFromASecondControlByteBeforeTheReferenceData) {
    // Seven literals (bits 1..1), then bit 8 = 0 (reference), bit 9 = 1 (long) from the next control byte,
    // which sits right after the seventh literal, before the reference's two bytes.
    std::vector<uint8_t> in = {0x7F, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 0x05, 0xFB, 0xFF, 0x00, 0x00};
    // w = 0xFFFB: distance 8192 - 8191 = 1, length 3 + 2 = 5; then bit 2 = 0, bit 3 = 1: end marker.
    std::vector<uint8_t> out;
    ASSERT_EQ(Decode(in, out), 12);
    EXPECT_EQ(std::string(out.begin(), out.end()), "abcdefgggggg");
}

TEST(Prs, BadStreamsAreRefusedWithoutStrayAccess) {
    struct Case {
        const char* what;
        std::vector<uint8_t> in;
        size_t cap;
    } cases[] = {
        {"no input", {}, 16},
        {"ends inside a literal", {0x01}, 16},
        {"ends before the end marker", {0x05, 0x41}, 16},
        {"long reference cut short", {0x02, 0xF8}, 16},
        {"reference before the start", {0x59, 0x41, 0xFE, 0x00, 0x00}, 16},
        {"reference into an empty output", {0x00, 0xFF}, 16},
        {"output past the buffer", {0x59, 0x41, 0xFF, 0x00, 0x00}, 4},
        {"literal past the buffer", {0x05, 0x41, 0x00, 0x00}, 0},
    };
    for (const Case& c : cases) {
        // Exact-size heap copies so AddressSanitizer sees any stray access.
        std::vector<uint8_t> out(c.cap + 1, 0xEE);
        auto* in = new uint8_t[c.in.size() + 1];
        std::copy(c.in.begin(), c.in.end(), in);
        EXPECT_EQ(PrsDecompress(in, c.in.size(), out.data(), c.cap), -1) << c.what;
        EXPECT_EQ(out[c.cap], 0xEE) << c.what;
        delete[] in;
    }
}

TEST(Prs, LoadPrsFileUnpacksIntoTheBufferAndRefusesMissingFiles) {
    namespace fs = std::filesystem;
    // A data folder of the test's own: the build's is read by the programs other tests run meanwhile.
    struct OwnFolder {
        fs::path home = fs::current_path();
        fs::path own = fs::path(TestBuildDir()) / "testhome" / "prs-files";
        OwnFolder() {
            fs::remove_all(own);
            fs::create_directories(own);
            fs::current_path(own);
        }
        ~OwnFolder() {
            fs::current_path(home);
            fs::remove_all(own);
        }
    } folder;
    fs::create_directories("SYSTEM");
    const uint8_t stream[] = {0x05, 0x41, 0x00, 0x00};
    std::ofstream("SYSTEM/prs_test_image.prs", std::ios::binary)
        .write(reinterpret_cast<const char*>(stream), 4);
    std::ofstream("SYSTEM/prs_test_empty.prs", std::ios::binary);

    uint32_t size = 99;
    EXPECT_EQ(LoadPrsFile("prs_test_image.prs", &size), nullptr) << "no buffer held";
    ASSERT_TRUE(AllocPrsBuffer());
    uint8_t* image = LoadPrsFile("PRS_TEST_IMAGE.PRS", &size);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(size, 1u);
    EXPECT_EQ(image[0], 0x41);
    EXPECT_EQ(LoadPrsFile("prs_test_missing.prs", &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(LoadPrsFile("prs_test_empty.prs", &size), nullptr);
    FreePrsBuffer();
}
