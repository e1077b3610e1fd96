// Hovercraft B as the scripts fly it: its pods out at creation, hidden by a retract in 20 frames, out and
// reshaped by a transform in 20 + 20, their models put back when the craft ends; a flight to a point
// behind that turns one degree a frame, and a flight to where it already is that ends at once.
#include "effectfixture.h"
#include "event/eventhovercraftb.h"
#include "task.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using effectfixture::Bare;

// Flies the craft through the script calls, steps the tasks a frame at a time and reads the result
// back from EV_HovercraftBView or from the task's work. The pods reshape models that outlive the
// craft, so a snapshot of their points has to be taken before the craft is created and compared
// again after it is deleted. TearDown kills the tasks before the base teardown, so a test that
// stops at an assertion also gives the models back.
struct HovercraftB : Bare {
    void TearDown() override {
        TaskKillAll(); // the craft's release puts the pod models back
        Bare::TearDown();
    }
    static std::vector<VECTOR> PodPoints() {
        std::vector<VECTOR> out;
        for (int32_t i = 0; i < kPodModels; ++i) {
            const MODEL* m = EV_HovercraftBPodModel(i)->model;
            out.insert(out.end(), m->points, m->points + m->pointCount);
        }
        return out;
    }
    // Compares with no tolerance: a restored model must hold the very coordinates it had, not
    // close ones.
    static bool Same(const std::vector<VECTOR>& a, const std::vector<VECTOR>& b) {
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
        return a.size() == b.size();
    }
};

TEST_F(HovercraftB, ARetractHidesThePodsInTwentyFramesAndATransformTakesTwentyMoreToReshape) {
    const std::vector<VECTOR> rest = PodPoints();
    ASSERT_NE(EV_CreateHovercraftB(0.0f, 50.0f, 0.0f, 0, 0, 0), nullptr);
    HovercraftBView v = EV_HovercraftBView();
    ASSERT_NE(v.pods, nullptr);
    EXPECT_EQ(v.q, 1.0f);
    EXPECT_EQ(v.r, 0.0f);
    EXPECT_EQ(v.podMode, kPodsHold);
    EV_HovercraftBPodsRetract();
    // The pods go from q = 1 to 0 in 20 frames. Stopping at 19 first proves they don't vanish
    // early.
    Steps(19);
    EXPECT_GT(EV_HovercraftBView().q, 0.0f);
    Steps(1);
    EXPECT_LE(EV_HovercraftBView().q, 0.0f) << "hidden after 20 frames";
    Steps(1);
    EXPECT_EQ(EV_HovercraftBView().podCounter, 1);

    EV_HovercraftBPodsTransform();
    // The transform starts from hidden pods, so its first half only brings q back up while r must
    // still be 0.
    Steps(20);
    v = EV_HovercraftBView();
    EXPECT_GE(v.q, 1.0f) << "out after 20 frames";
    EXPECT_EQ(v.r, 0.0f);
    Steps(20);
    EXPECT_GE(EV_HovercraftBView().r, 1.0f) << "reshaped 20 frames later";
    EXPECT_FALSE(Same(PodPoints(), rest)) << "the models took the target shape";

    EV_DeleteHovercraftB();
    Steps(2);
    EXPECT_EQ(EV_GetHovercraftB(), nullptr);
    EXPECT_EQ(EV_HovercraftBView().pods, nullptr);
    EXPECT_TRUE(Same(PodPoints(), rest)) << "the pod models are back as they were";
}

TEST_F(HovercraftB, AFlightToAPointBehindTurnsItOneDegreeAFrameAndLeansIntoTheTurn) {
    // Two points behind to either side, and one straight behind, where neither turn is shorter;
    // hence the checks on absolute values.
    for (const float side : {10.0f, -10.0f, 0.0f}) {
        Task* craft = EV_CreateHovercraftB(0.0f, 0.0f, 0.0f, 0, 0, 0);
        ASSERT_NE(craft, nullptr);
        EV_HovercraftBFlyTo(side, 0.0f, -200.0f);
        int32_t yaw = craft->work->angle.y;
        for (int i = 0; i < 10; ++i) {
            Steps(1);
            // A full turn is 65536 units, so one degree is 65536 / 360 = 182.04, cut to 182.
            EXPECT_EQ(std::abs(craft->work->angle.y - yaw), 182) << side << " frame " << i;
            yaw = craft->work->angle.y;
        }
        // Half of 182 is 91, and ten frames of it make 910.
        EXPECT_EQ(std::abs(EV_HovercraftBView().bank), 910) << "half a degree a frame";
        // The cap makes a flight that never arrives fail the mode check below instead of looping
        // forever.
        for (int i = 0; i < 2000 && craft->work->mode == HovercraftBFly; ++i)
            Steps(1);
        EXPECT_EQ(craft->work->mode, HovercraftBHover) << side;
        EXPECT_EQ(craft->work->position.z, -200.0f) << "it snapped onto the point";
        EV_DeleteHovercraftB();
        Steps(2);
    }
}

TEST_F(HovercraftB, AFlightToWhereItIsEndsOnTheFirstFrameAndCallsWithoutACraftDoNothing) {
    EV_HovercraftBFlyTo(1.0f, 1.0f, 1.0f);
    EV_HovercraftBPodsExtend();
    EXPECT_EQ(EV_GetHovercraftB(), nullptr);
    Task* craft = EV_CreateHovercraftB(5.0f, 6.0f, 7.0f, 0, 0x1000, 0);
    EV_HovercraftBFlyTo(5.0f, 6.0f, 7.0f);
    Steps(1);
    EXPECT_EQ(craft->work->mode, HovercraftBHover);
    // The distance to the target is zero, so a direction found by dividing by it would be NaN or
    // infinite and would show here.
    EXPECT_TRUE(std::isfinite(craft->work->position.x));
    EXPECT_EQ(craft->work->position.x, 5.0f);
    EXPECT_EQ(craft->work->angle.y, 0x1000);
}

} // namespace
