// The event hovercraft as the scripts fly it: moves that end on their target and bob on, turns with their
// jets, the smoke run, the action controller's rows and links, the welds put back when the craft ends,
// and calls without a craft.
#include "content/modules.h"
#include "effectfixture.h"
#include "event/evententity.h"
#include "event/eventhovercraft.h"
#include "gameheap.h"
#include "lib3d/action.h"
#include "player/charext.h"
#include "task.h"

#include <vector>

namespace {

using effectfixture::Bare;

// Flies the craft through its script calls and reads the result from its work and from
// EV_HovercraftView after a set number of steps. While the craft runs, its welds change the
// vertices of the shared model, so a craft must be released before the next test looks at them.
// The last tests compare those seam vertices directly and also drive an action controller without
// a craft.
struct Hovercraft : Bare {
    void TearDown() override {
        TaskKillAll(); // the craft's release puts the welded vertices back
        Bare::TearDown();
    }
    static Task* Make() { return EV_CreateHovercraft(10.0f, 20.0f, 30.0f, 0, 0, 0); }
};

TEST_F(Hovercraft, AMoveEndsExactlyOnTheTargetAndTheCraftBobsOn) {
    Task* craft = Make();
    ASSERT_NE(craft, nullptr);
    // The coordinates are compared exactly, and 3.3 and 101.1 have no exact float form. Adding up
    // 30 small moves could miss them by rounding, so the last frame has to land on the target
    // itself.
    EV_HovercraftMoveTo(-7.0f, 3.3f, 101.1f, 30);
    Steps(29);
    EXPECT_EQ(craft->work->mode, kHovercraftMove);
    Steps(1);
    EXPECT_EQ(craft->work->mode, HovercraftHover);
    EXPECT_EQ(craft->work->position.x, -7.0f);
    EXPECT_EQ(craft->work->position.y, 3.3f);
    EXPECT_EQ(craft->work->position.z, 101.1f);
    // The bob is kept apart from the position, so it can go on while the position stays on the
    // target.
    const float bob = EV_HovercraftView().bobOffset;
    Steps(3);
    EXPECT_NE(EV_HovercraftView().bobOffset, bob) << "it goes on bobbing";
    EXPECT_EQ(craft->work->position.x, -7.0f);
}

TEST_F(Hovercraft, ATurnShowsTheJetOfItsSideOnlyWhileItTurns) {
    struct Case {
        int32_t y;
        int32_t keep;
        uint8_t during;
    };
    for (const Case c : {Case{-0x4000, 0, HovercraftJetA}, Case{0x4000, 0, HovercraftJetC},
                         Case{0x4000, 1, HovercraftJetsAll}}) {
        Task* craft = Make();
        ASSERT_NE(craft, nullptr);
        // All jets are on beforehand, so a turn that picks one must be seen to switch the others
        // off. A turn of -0x4000 leaves jet A and one of 0x4000 jet C; with keep set, all stay on.
        // In all three cases the jets are off once the turn ends.
        EV_HovercraftSetJets(HovercraftJetsAll);
        EV_HovercraftTurnBy(0, c.y, 0, 16, c.keep);
        Steps(15);
        EXPECT_EQ(EV_HovercraftView().jets, c.during) << c.y << " " << c.keep;
        Steps(1);
        EXPECT_EQ(EV_HovercraftView().jets, HovercraftJetsOff);
        EXPECT_EQ(craft->work->mode, HovercraftHover);
        EXPECT_EQ(craft->work->angle.y, c.y);
        EV_DeleteHovercraft();
        // Lets the deletion take effect before the next case makes its own craft.
        Steps(1);
    }
}

TEST_F(Hovercraft, TheSmokeRunMakesSixPuffsThenTheJetsStop) {
    Make();
    EV_HovercraftSetJets(HovercraftSmoke);
    Steps(30);
    // Six puffs in 30 steps, one per five on average. The jets still show smoke at this point and
    // go off within the next five steps.
    EXPECT_EQ(EV_HovercraftView().puffs, 6);
    EXPECT_EQ(EV_HovercraftView().jets, HovercraftSmoke);
    Steps(5);
    EXPECT_EQ(EV_HovercraftView().jets, HovercraftJetsOff);
}

TEST_F(Hovercraft, ZeroFramesCountAsOneAndCallsWithoutACraftDoNothing) {
    // There is no craft yet: these calls must neither fail nor create one.
    EV_HovercraftMoveTo(1.0f, 2.0f, 3.0f, 5);
    EV_HovercraftTurnBy(0, 100, 0, 5, 0);
    EV_HovercraftSetBob(1.0f, 1);
    EXPECT_EQ(EV_GetHovercraft(), nullptr);
    Task* craft = Make();
    // A length of 0 is treated as one frame, so a single step reaches both the place and the angle
    // and returns the craft to hovering.
    EV_HovercraftMoveTurn(1.0f, 2.0f, 3.0f, 0, 0x100, 0, 0, 0);
    Steps(1);
    EXPECT_EQ(craft->work->mode, HovercraftHover);
    EXPECT_EQ(craft->work->position.x, 1.0f);
    EXPECT_EQ(craft->work->angle.y, 0x100);
}

TEST_F(Hovercraft, TheOneRowPassesTheLinkInTwoFramesThenLoopsItsThirtyTwoFrames) {
    Make();
    std::vector<int16_t> modes;
    for (int i = 0; i < 2; ++i) {
        Steps(1);
        modes.push_back(EV_HovercraftView().ctrlMode);
    }
    EXPECT_EQ(modes, (std::vector<int16_t>{kCtrlStartLink, kCtrlLoop}));
    // The loop began at frame 0 on the second step, so 31 more reach frame 31. The next one shows
    // 0 and never 32.
    Steps(31);
    EXPECT_EQ(EV_HovercraftView().ctrlFrame, 31.0f);
    Steps(1);
    EXPECT_EQ(EV_HovercraftView().ctrlFrame, 0.0f) << "the 32-frame action wraps";
}

// The seam pairs of the craft's join table, node A's and node B's point per pair.
std::vector<VECTOR> Seams() {
    std::vector<VECTOR> out;
    // The table ends at the entry whose root is null. The pairs lie in one flat array: pair 0 uses
    // indices 0 and 1, pair 1 uses 2 and 3, the even one for node A's point and the odd one for
    // node B's.
    for (const VertexJoin* j = EV_HovercraftJoinTable(); j->root; ++j)
        for (uint32_t p = 0; p < j->pairCount; ++p) {
            out.push_back(j->nodeA->model->points[j->pairs[2 * p]]);
            out.push_back(j->nodeB->model->points[j->pairs[2 * p + 1]]);
        }
    return out;
}

// Compares without a tolerance, since putting the welds back has to restore the very same values.
bool HovercraftSame(const std::vector<VECTOR>& a, const std::vector<VECTOR>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
    return a.size() == b.size();
}

TEST_F(Hovercraft, ItsSeamsAreWeldedWhileItFliesAndBackAtRestAfterItEnds) {
    // Taken before there is a craft; once one has run, its welds have already moved these points.
    const std::vector<VECTOR> rest = Seams();
    Make();
    Steps(6);
    EXPECT_FALSE(HovercraftSame(Seams(), rest));
    Make(); // a second craft replaces the first: its welds go back at once
    Steps(6);
    EXPECT_FALSE(HovercraftSame(Seams(), rest));
    EV_DeleteHovercraft();
    Steps(1);
    EXPECT_EQ(EV_GetHovercraft(), nullptr);
    EXPECT_TRUE(HovercraftSame(Seams(), rest));
}

TEST_F(Hovercraft, AQueuedActionIsPlayedWithItsSeamsWeldedAndNotTheRow) {
    const std::vector<VECTOR> rest = Seams();
    Task* craft = Make();
    ASSERT_NE(craft, nullptr);
    ASSERT_NE(craft->work->extension, nullptr);
    EXPECT_EQ(craft->work->extension->groundFlags, 0) << "the craft flies: no ground mode";
    Steps(1);
    static ACTION other{EV_HovercraftAction()->object, GetLinkedMotion(25, 7702)};
    // At speed 0.5 the four steps draw frames 0, 0.5, 1 and 1.5, and the counter then stands at 2,
    // the frame to be drawn next.
    EV_QueueAction(craft, &other, nullptr, 0.5f, 1, 0);
    Steps(4);
    EXPECT_EQ(craft->work->extension->actionFrame, 2.0f) << "four draws at half a frame each";
    const std::vector<VECTOR> queued = Seams();
    EXPECT_FALSE(HovercraftSame(queued, rest));
    // The same frame of the queued motion welded by hand gives the same seams.
    WeldTableApply(EV_HovercraftJoinTable(), &other, 1.5f, 25);
    EXPECT_TRUE(HovercraftSame(Seams(), queued));
    EV_DeleteHovercraft();
    Steps(1);
    EXPECT_TRUE(HovercraftSame(Seams(), rest));
}

TEST_F(Hovercraft, ARowChangeLinksOnTheSameTreeAndSkipsTheLinkBetweenTrees) {
    ACTION* craft = EV_HovercraftAction();
    static ACTION same{craft->object, GetLinkedMotion(25, 7701)};
    static ACTION other{GetLinkedFigure(25, 7702), GetLinkedMotion(25, 7702)};
    // The first action shares the craft's object, so both motions move the same tree and can be
    // blended; the second brings a figure of its own. The row's 0.25 makes the link last four
    // steps, 1 / 0.25, with the first of them leaving the frame at 0.25.
    for (ACTION* next : {&same, &other}) {
        ActionEntry rows[2] = {{craft, 25, kCtrlLoop, 0, 0, 1.0f, 1.0f},
                               {next, 25, kCtrlLoop, 1, 0, 0.25f, 1.0f}};
        MotionCtrl* ctrl = nullptr;
        ASSERT_NE(EV_ActionCtrlCreate(&ctrl, nullptr), nullptr);
        ctrl->actions = rows;
        // Two steps take row 0 through its start link into the loop, so the change of row below
        // starts from a settled state.
        EV_ActionCtrlStep(ctrl);
        EV_ActionCtrlStep(ctrl);
        ASSERT_EQ(ctrl->mode, kCtrlLoop);
        ctrl->requested = 1;
        EV_ActionCtrlStep(ctrl);
        if (next == &same) {
            EXPECT_EQ(ctrl->mode, kCtrlLink) << "a link of four steps";
            EXPECT_EQ(ctrl->frame, 0.25f);
        } else {
            EXPECT_EQ(ctrl->mode, kCtrlLoop) << "another tree starts at once";
            EXPECT_EQ(ctrl->frame, 0.0f);
        }
        // The controller points at the local rows, so it is released before they go out of scope.
        // It is passed by address so that the caller's pointer can be cleared.
        EV_ActionCtrlRelease(&ctrl);
        EXPECT_EQ(ctrl, nullptr);
    }
}

} // namespace
