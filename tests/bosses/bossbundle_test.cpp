// The boss bundle loader as level 25's master uses it: the built-in bundle read from the data folder,
// and the files it refuses (too long for the work area, cut short, a record missing at an offset the
// battle reads), each with a line on the log and nothing left to reach.
#include "contentfolder.h"

#include "bosses/bossbundle.h"
#include "bosses/q407mk2.h"
#include "content/q407mk2bundle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

void WriteBundle(const ContentFolder& folder, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path dir = std::filesystem::path(folder.System()) / "LittleEndian";
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / kQ407Mk2BundleFile, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The bundle with the body's root record (the last of the parts' record chunk) turned into filler.
std::vector<uint8_t> WithoutBody(std::vector<uint8_t> bytes) {
    const uint32_t parts = kQ407Mk2Parts * kQ407Mk2ObjectBytes;
    std::memcpy(&bytes[kQ407Mk2PartsAt - 4], &parts, 4);
    const uint16_t filler = 8, zero = 0;
    const uint32_t rest = kQ407Mk2ObjectBytes - 8;
    std::memcpy(&bytes[kQ407Mk2BodyAt], &filler, 2);
    std::memcpy(&bytes[kQ407Mk2BodyAt + 2], &zero, 2);
    std::memcpy(&bytes[kQ407Mk2BodyAt + 4], &rest, 4);
    return bytes;
}

TEST(BossBundle, TheBuiltBundleLoadsAndBadFilesAreRefusedWithALogLine) {
    const std::vector<uint8_t> good = BuildQ407Mk2Bundle();
    ASSERT_FALSE(good.empty());
    ASSERT_LE(good.size(), kQ407Mk2BundleMaxBytes);
    std::vector<uint8_t> longest = good, tooLong = good;
    longest.resize(kQ407Mk2BundleMaxBytes, 0);
    tooLong.resize(kQ407Mk2BundleMaxBytes + 1, 0);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool accepted;
        const char* why;
    } cases[] = {
        {"the built bundle", good, true, ""},
        {"309217 bytes", longest, true, ""},
        {"309218 bytes", tooLong, false, "is larger than 309217 bytes"},
        {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + 40000), false, "not a valid bundle"},
        {"no body tree", WithoutBody(good), false, "no object record (offset 34272)"},
    };
    ContentFolder folder("bossbundle");
    ASSERT_TRUE(BossBundleAllocArea(kQ407Mk2WorkAreaBytes));
    for (const Case& c : cases) {
        WriteBundle(folder, c.bytes);
        testing::internal::CaptureStderr();
        const bool loaded = BossBundleLoad(Q407Mk2BundleLayout());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(loaded, c.accepted) << c.what << ": " << log;
        EXPECT_EQ(BossBundleHeapInUse(), c.accepted) << c.what;
        EXPECT_EQ(BossBundleObject(kQ407Mk2PartsAt) != nullptr, c.accepted) << c.what;
        if (c.accepted) {
            EXPECT_EQ(BossBundleCopiedModels(), 8) << c.what;
        } else {
            EXPECT_NE(log.find(c.why), std::string::npos) << c.what << ": " << log;
            EXPECT_EQ(BossBundleCopiedModels(), 0) << c.what;
        }
    }
    BossBundleReleaseArea();
    EXPECT_FALSE(BossBundleLoad(Q407Mk2BundleLayout())) << "no work area";
}

} // namespace
