// The fortress stage's show objects: the light override lights slot 2 from the front on its first frame
// and puts slot 2 and colour ramp 0 back when it goes; a spotlight sways until it is turned onto a point
// and then holds; the frog, the override and the factory are single objects.
#include "effectfixture.h"
#include "event/eventshow.h"
#include "render/colorramp.h"
#include "render/stagelights.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using Show = effectfixture::Bare;

TEST_F(Show, TheLightOverrideLightsSlotTwoAndPutsItAndRampZeroBack) {
    ClearLightFlags(2);
    FillColorRamp(0, 0xFF102030u, 1);
    const uint32_t ramp = ColorRampEntry(0, 7, false);
    EV_CreateLightOverride();
    EV_CreateLightOverride(); // a second one is not made
    Task* first = EV_GetLightOverride();
    ASSERT_NE(first, nullptr);
    Steps(1);
    EXPECT_EQ(GetLightSlot(2).flags & 1, 1) << "slot 2 on";
    EXPECT_FLOAT_EQ(GetLightSlot(2).intensity, 1.0f);
    EXPECT_FLOAT_EQ(GetLightSlot(2).direction.z, 1.0f);
    FillColorRamp(0, 0xFFFFFFFFu, 1); // the scene's lighting changes ramp 0
    EV_DeleteLightOverride();
    EXPECT_EQ(EV_GetLightOverride(), nullptr);
    Steps(2);
    EXPECT_EQ(GetLightSlot(2).flags & 1, 0) << "slot 2 off again";
    EXPECT_EQ(ColorRampEntry(0, 7, false), ramp) << "ramp 0 as it was before the override";
}

TEST_F(Show, ASpotlightSwaysUntilTurnedOntoAPointAndThenHolds) {
    Task* spot = EV_CreateSpotlight(65.0f, 145.0f, -250.4f);
    ASSERT_NE(spot, nullptr);
    Steps(20);
    EXPECT_EQ(EV_SpotlightAimed(spot), 0);
    EXPECT_NE(spot->work->angle.x, 0) << "it sways";
    EV_SpotlightAimAt(spot, 0.0f, 55.0f, -320.4f);
    Steps(1);
    EXPECT_EQ(EV_SpotlightAimed(spot), 1);
    const ANGLE3 held = spot->work->angle;
    Steps(30);
    EXPECT_EQ(spot->work->angle.x, held.x);
    EXPECT_EQ(spot->work->angle.z, held.z);
    // The beam hangs along -y: towards -z and -x of the lamp it tilts back and to the other side.
    EXPECT_LT(held.x, 0);
    EXPECT_LT(held.z, 0);
    EV_SpotlightAimAt(nullptr, 0.0f, 0.0f, 0.0f); // nothing for no spotlight
}

TEST_F(Show, TheFrogAndTheFactoryAreSingleAndGoWhenDeleted) {
    EV_CreateSpinningFrog();
    Task* frog = EV_GetSpinningFrog();
    EV_CreateSpinningFrog();
    EXPECT_EQ(EV_GetSpinningFrog(), frog);
    Steps(4);
    EXPECT_EQ(frog->work->angle.y, 4 * 512) << "it turns 512 a frame";
    EV_CreateFactoryScenery();
    Task* factory = EV_GetFactoryScenery();
    EV_CreateFactoryScenery();
    EXPECT_EQ(EV_GetFactoryScenery(), factory);
    Steps(200); // its arms wrap round their motions
    EV_DeleteSpinningFrog();
    EV_DeleteFactoryScenery();
    EV_DeleteSpinningFrog(); // nothing left to delete
    EXPECT_EQ(EV_GetSpinningFrog(), nullptr);
    EXPECT_EQ(EV_GetFactoryScenery(), nullptr);
}

} // namespace
