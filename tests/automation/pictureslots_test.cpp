// The main loop's picture slots: the side bars are loaded before the first pass and every slot is
// emptied, queued quads first, when the loop ends.
#include <gtest/gtest.h>

#include "render/pictureslots.h"
#include "render/quads.h"
#include "stageharness.h"
#include "vy/vy_direct3d_texture.h"

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

TEST(PictureSlots, TheSideBarsAreLoadedBeforeTheFirstPassAndEmptiedWithTheirQuadsAtTheEnd) {
    Stage stage(StageSetup{});
    ASSERT_TRUE(stage.Ready());
    stage.Step(1);
    EXPECT_EQ(PictureSlot(-1), nullptr);
    EXPECT_EQ(PictureSlot(kPictureSlotCount), nullptr);
    RenderTexture* left = *PictureSlot(kPictureSlotSideBarLeft);
    RenderTexture* right = *PictureSlot(kPictureSlotSideBarRight);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->GetWidth(), 128u);
    EXPECT_EQ(left->GetHeight(), 512u);

    // A quad still queued with a side bar draws untextured once the slots are released.
    const uint32_t queued = QueuedQuadCount();
    QueueScreenQuad(0, 0, 128, 512, 0.0f, left, 0.0f, 0.0f, 1.0f, 1.0f, 0xFFFFFFFFu);
    ReleasePictureSlots();
    for (int32_t slot = 0; slot < kPictureSlotCount; ++slot)
        EXPECT_EQ(*PictureSlot(slot), nullptr) << slot;
    ASSERT_EQ(QueuedQuadCount(), queued + 1);
    EXPECT_EQ(QueuedQuad(queued)->texture, nullptr);

    // Loading again fills only the empty slots.
    LoadSideBarPictures();
    RenderTexture* again = *PictureSlot(kPictureSlotSideBarLeft);
    ASSERT_NE(again, nullptr);
    LoadSideBarPictures();
    EXPECT_EQ(*PictureSlot(kPictureSlotSideBarLeft), again);
}

} // namespace
