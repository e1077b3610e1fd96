// Every boss level finds each texture archive its stage load asks for (its land's and its battle's).
#include "bossharness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BossArenaTextures, EveryBattleFindsTheArchivesItsStageLoadAsksFor) {
    struct Case {
        int32_t level, act;
    };
    for (const Case c : {Case{15, 0}, Case{18, 0}, Case{18, 1}, Case{20, 0}, Case{21, 0}, Case{22, 0},
                         Case{23, 0}, Case{24, 0}, Case{25, 0}}) {
        ::testing::internal::CaptureStderr();
        std::string log;
        {
            auto stage = bossharness::StartBossLevel(c.level, 0, c.act);
            ASSERT_TRUE(stage->Ready());
            stage->Step(10);
            log = ::testing::internal::GetCapturedStderr();
        }
        EXPECT_EQ(log.find("texture archive not found"), std::string::npos)
            << "level " << c.level << " act " << c.act << ": " << log;
    }
}

} // namespace
