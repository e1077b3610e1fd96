// Stage after stage in one process, as a player plays them: every level and act of the developer's
// stage select is entered in turn, played past its title card and left for the menus. The texture table
// never fills, each time a stage has been left it holds as many textures as after the first, and a stage
// entered again at the end holds as many as it did the first time. No stage looks for a file that the
// built-in content lacks.
#include "Advertise/debugselect.h"
#include "render/texture.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kPlayFrames = 300; // past the title card into play
constexpr int32_t kStagecyclePlayState = 15;

// Plays the entry's stage and leaves it; the count of textures in use while it ran, and the most seen.
int32_t PlayAndLeave(int32_t entry, int32_t* most) {
    const DebugStageEntry& e = GetDebugStageEntry(entry);
    ::testing::internal::CaptureStderr();
    int32_t inStage = -1;
    {
        Stage stage(StageSetup{.level = e.level, .act = e.act});
        EXPECT_TRUE(stage.Ready());
        if (stage.Ready()) {
            for (int32_t n = 0; n < kPlayFrames; n += 20) {
                stage.Step(20);
                *most = std::max(*most, CountTexturesInUse());
            }
            EXPECT_EQ(stage.Last().state, kStagecyclePlayState) << stage.Last().text;
            inStage = CountTexturesInUse();
        }
    }
    // The debug log's lines for a file looked up and not there.
    std::istringstream log(::testing::internal::GetCapturedStderr());
    for (std::string line; std::getline(log, line);)
        for (const char* missing : {"not found", "is missing", "cannot be read", "cannot open"})
            EXPECT_EQ(line.find(missing), std::string::npos) << line;
    return inStage;
}

TEST(StageCycle, EveryDebugSelectEntryGivesBackItsTextures) {
    int32_t most = 0, afterFirst = -1, firstInStage = -1;
    for (int32_t entry = 0; entry < kDebugStageCount; ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        const int32_t inStage = PlayAndLeave(entry, &most);
        EXPECT_GT(inStage, 0) << "the stage has its textures";
        if (entry == 0) {
            firstInStage = inStage;
            afterFirst = CountTexturesInUse();
        }
        EXPECT_EQ(CountTexturesInUse(), afterFirst) << "left, the stage gives its textures back";
    }
    EXPECT_EQ(PlayAndLeave(0, &most), firstInStage) << "the first stage again, as many as the first time";
    EXPECT_LT(most, kTextureTableSize) << "the table never fills";
}

} // namespace
