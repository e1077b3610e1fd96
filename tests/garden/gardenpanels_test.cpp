// The shop's buttons: one watching a selection variable is highlighted while the variable holds its
// number and pulses out to rest; one without a variable never is.
#include "garden/gardenpanels.h"

#include "gameheap.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr ButtonTemplate kButton = {10.0f, 20.0f,  -1.0f, 0xFFE0E0E0u, 100.0f, 32.0f, kButtonHasSelection,
                                    0,     nullptr};

class GardenPanels : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        parent_ = CreateTask(kTaskFlagTaskWork, 0, EmptyFunction);
        ASSERT_NE(parent_, nullptr);
    }
    void TearDown() override { FreeTask(parent_); }
    Task* parent_ = nullptr;
};

TEST_F(GardenPanels, AButtonPulsesWhileItsSelectionHoldsItsNumber) {
    int8_t choice = 1;
    const ButtonSelection selection{0xFFEE6400u, &choice};
    Task* yes = al_createbutton(parent_, 0, kButton, &selection);
    Task* no = al_createbutton(parent_, 1, kButton, &selection);
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    EXPECT_FALSE(al_buttonhighlighted(yes));
    EXPECT_TRUE(al_buttonhighlighted(no)) << "the variable held its number when it was made";

    choice = 0;
    al_buttonstep(yes);
    al_buttonstep(no);
    EXPECT_TRUE(al_buttonhighlighted(yes));
    EXPECT_FALSE(al_buttonhighlighted(no));
    EXPECT_FLOAT_EQ(al_buttonscale(no), 1.0f);
    // An eighth of a turn a frame at the starting strength 0.1, then it dies away.
    al_buttonstep(yes);
    EXPECT_NEAR(al_buttonscale(yes), 1.0f + 0.1f * std::sqrt(0.5f), 1e-5f);
    for (int i = 0; i < 60; ++i)
        al_buttonstep(yes);
    EXPECT_FLOAT_EQ(al_buttonscale(yes), 1.0f);
    EXPECT_TRUE(al_buttonhighlighted(yes));
}

TEST_F(GardenPanels, AButtonWithoutASelectionIsNeverHighlighted) {
    Task* plain = al_createbutton(parent_, 0, kButton, nullptr);
    ASSERT_NE(plain, nullptr);
    for (int i = 0; i < 3; ++i)
        al_buttonstep(plain);
    EXPECT_FALSE(al_buttonhighlighted(plain));
    EXPECT_EQ(al_createbutton(nullptr, 0, kButton, nullptr), nullptr);
    const PanelTemplate panel{};
    EXPECT_EQ(al_createpanel(nullptr, panel, nullptr), nullptr);
    EXPECT_NE(al_createpanel(parent_, panel, nullptr), nullptr);
}

} // namespace
