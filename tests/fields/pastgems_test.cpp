// The past field's gems and lamps played headless through the stage harness.
#include "fields/past/pastfield.h"
#include "fields/past/pastgems.h"
#include "lib3d/types.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kPastgemsIntroFrames = 230;

Task* Place(TaskFunc load, VECTOR at, int32_t angleX) {
    Task* t = CreateTask(kTaskFlagTaskWork, 3, load);
    if (t == nullptr) return nullptr;
    t->work->position = at;
    t->work->angle = {angleX, 0, 0};
    return t;
}

// Colour bytes of 7 or more, or with bit 7 set, show colour 0.
TEST(PastGems, ColourBytesOutsideTheSevenColoursShowColourZero) {
    const int32_t cases[][2] = {{0, 0}, {3, 3}, {6, 6}, {7, 0}, {0x85, 0}, {0x106, 6}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PastGemColour(c[0]), c[1]) << c[0];
}

// A gem turns 128 a frame and bobs by sin(256 x frames); only the great gem is solid; a lamp's glow
// flickers within red 0.8-1.0, green and blue 0.1-0.3.
TEST(PastGems, GemsSpinAndBobAndTheGreatOneIsSolidLampsFlicker) {
    Stage stage(StageSetup{.level = kPastLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(kPastgemsIntroFrames);
    const VECTOR p = PlayerTaskWorks[0]->position;
    Task* small = Place(PastSmallGemLoad, {p.x + 40.0f, p.y + 20.0f, p.z}, 9);
    Task* great = Place(PastGreatGemLoad, {p.x - 40.0f, p.y + 20.0f, p.z}, 0);
    Task* lamp = Place(PastLampLoad, {p.x, p.y, p.z + 40.0f}, 0);
    stage.StepLogicFrames(1);
    EXPECT_EQ(small->work->id, 0);
    EXPECT_EQ(small->work->collision, nullptr);
    EXPECT_NE(great->work->collision, nullptr);
    const int32_t angle = small->work->angle.y;
    stage.StepLogicFrames(10);
    EXPECT_EQ(small->work->angle.y, (angle + 1280) & 0xFFFF);
    for (int i = 0; i < 20; ++i) {
        stage.StepLogicFrames(1);
        const VECTOR c = lamp->work->scale;
        EXPECT_GE(c.x, 0.8f);
        EXPECT_LE(c.x, 1.0f);
        EXPECT_GE(c.y, 0.1f);
        EXPECT_LE(c.y, 0.3f);
        EXPECT_EQ(c.y, c.z);
    }
    FreeTask(small);
    FreeTask(great);
    FreeTask(lamp);
}

} // namespace
