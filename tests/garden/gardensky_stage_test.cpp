// Each garden place stands under its sky: once the place is entered its land holds drawn sky pieces and
// the land's list has the sky's picture loaded.
#include "collision/landtable.h"
#include "content/gardenlands.h"
#include "lib3d/types.h"
#include "modedispatch.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

TEST(GardenSky, EachGardensLandDrawsItsSkyWithALoadedPicture) {
    const struct {
        int32_t level;
        const char* entered;
    } cases[] = {{39, "garden=4,8,1"}, {40, "garden=5,8,1"}, {41, "garden=6,8,1"}};
    for (const auto& c : cases) {
        Stage stage(StageSetup{.level = c.level, .mode = kTopModeField});
        ASSERT_TRUE(stage.Ready());
        // Steps one at a time until the stage's text reports the place as entered, and gives up
        // after 400 steps so that a place that never opens cannot hang the test.
        for (int i = 0; i < 400 && stage.Last().text.find(c.entered) == std::string::npos; ++i)
            stage.Step(1);
        const LANDTABLE* land = GetCurrentLandTable();
        ASSERT_NE(land, nullptr) << c.level;
        int32_t skyPieces = 0;
        for (int32_t i = 0; i < land->entryCount; ++i) {
            const LANDENTRY& e = land->entries[i];
            // A piece counts when it is flagged as drawn and its first material uses the sky
            // texture; the null checks come first because the model is followed right after them.
            if ((e.attributes & kLandDrawn) != 0 && e.object != nullptr && e.object->model != nullptr &&
                e.object->model->materials[0].texture == kGardenSkyTexture)
                ++skyPieces;
        }
        EXPECT_EQ(skyPieces, 6) << "four walls, a lid and a floor in level " << c.level;
        ASSERT_NE(land->texList, nullptr);
        // The sky's index has to lie below the texture count before the array is read, so a short
        // list stops the test here.
        ASSERT_GT(land->texList->nbTexture, kGardenSkyTexture);
        EXPECT_NE(land->texList->textures[kGardenSkyTexture].texaddr, nullptr) << c.level;
    }
}

} // namespace
