// The shooting game played headless through the stage harness: level 36 entered as the menus enter it,
// flown with a pad script, shots fired at the waves.
#include "stageharness.h"

#include "minigames/shootstate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct ShootFields {
    int32_t mode = -1, pathFrame = -1, score = -1, chain = 0;
    float hitPoints = 0.0f, destroyed = 0.0f;
};

bool ReadShoot(const std::string& line, ShootFields* out) {
    const size_t at = line.find(" shoot=");
    if (at == std::string::npos) return false;
    return std::sscanf(line.c_str() + at, " shoot=%d,%d,%d,%f,%f,%d", &out->mode, &out->pathFrame,
                       &out->score, &out->hitPoints, &out->destroyed, &out->chain) == 6;
}

TEST(ShootPlay, Act1FliesThePathAndShotsScore) {
    std::string pads = "60 0\n";
    for (int i = 0; i < 200; ++i)
        pads += "1 2\n5 0\n";
    stageharness::Stage stage({.level = 36, .character = 0, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    stage.Step(1300);
    ShootFields last;
    ASSERT_TRUE(ReadShoot(stage.Last().text, &last)) << stage.Last().text;
    EXPECT_EQ(last.mode, ShootMasterFlight) << stage.Last().text;
    EXPECT_GT(last.pathFrame, 1000);
    EXPECT_GT(last.score, 0) << stage.Last().text;
    EXPECT_GT(last.destroyed, 0.0f);
}

} // namespace
