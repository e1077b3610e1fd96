// The water creature's cutscene forms as the scripts steer them: the rise into the puddle and the melt
// out of it, jumps and slides, the puddle drawn only on a display frame's last logic step, the seam welds
// and their release, and the bad script values (empty slots, zero frame counts, a second delete).
#include "effectfixture.h"
#include "event/eventnyru.h"
#include "lib3d/action.h"
#include "lib3d/drawstate.h"
#include "task.h"
#include "taskhandle.h"

#include <cmath>
#include <vector>

namespace {

using effectfixture::Bare;

// Steers the cutscene forms through the script calls and reads their state from EV_NyruFormView:
// mode, body offset, puddle scale and loop frame. Timed moves run one step more than their frame
// count, so the expected end values lie one step beyond the target. The welds write into models
// shared by the actors of a form, so tests copy the seam points before creating a form and compare
// them after its release. A delete empties the slot at once, but the release is checked a step
// later.
constexpr float kClose = 1e-4f;

struct Nyru : Bare {
    void TearDown() override {
        TaskKillAll(); // the forms' releases put the welded vertices back
        Bare::TearDown();
    }
    static NyruFormView A() { return EV_NyruFormView(NyruFormA); }
};

TEST_F(Nyru, TheRiseEndsInThePuddleOneStepPastFullSize) {
    for (const int32_t n : {1, 4, 30}) {
        EV_CreateNyru(0.0f, 0.0f, 0.0f, 0, 0, 0, n);
        EV_NyruRise();
        // After n steps the rise is still on; the step after that ends it.
        Steps(n);
        EXPECT_EQ(A().mode, kNyruModeRise) << n;
        Steps(1);
        const NyruFormView v = A();
        const float inv = 1.0f / static_cast<float>(n);
        EXPECT_EQ(v.mode, kNyruModePuddle) << n;
        // With n = 4 the offset ends at -25 - 6.25 = -31.25, the puddle's x and z scale at 1.05
        // and its y scale at 1.25.
        EXPECT_NEAR(v.bodyOffset, -25.0f - 25.0f * inv, kClose) << n;
        EXPECT_NEAR(v.puddleScale.x, 1.0f + 0.2f * inv, kClose) << n;
        EXPECT_NEAR(v.puddleScale.y, 1.0f + inv, kClose) << n;
        EXPECT_NEAR(v.puddleScale.z, 1.0f + 0.2f * inv, kClose) << n;
        EV_DeleteNyru();
        // Lets the deleted task end before the next round creates its own.
        Steps(1);
    }
}

TEST_F(Nyru, TheMeltFromStandingComesUpAndEndsOneStepAboveRest) {
    constexpr int32_t n = 10;
    EV_CreateNyru(0.0f, 0.0f, 0.0f, 0, 0, 0, n);
    // Standing skips the rise and puts the body at the full -25, with no extra step.
    EV_NyruStand();
    EXPECT_EQ(A().mode, kNyruModePuddle);
    EXPECT_FLOAT_EQ(A().bodyOffset, -25.0f);
    EV_NyruMelt();
    // Eleven steps of 25 / 10 = 2.5 lift the body by 27.5, from -25 to 2.5.
    Steps(n + 1);
    EXPECT_EQ(A().mode, kNyruModeBody);
    EXPECT_NEAR(A().bodyOffset, 2.5f, kClose);
}

TEST_F(Nyru, AJumpEndsOneStepPastTheTargetAtTheBaseHeightBackInTheBody) {
    constexpr int32_t n = 8;
    // The creation count of 1 doesn't matter to the jump, which brings its own n.
    EV_CreateNyru(0.0f, 5.0f, 0.0f, 0, 0, 0, 1);
    // -16 over 8 frames is -2 a frame, and the nine steps taken end at -18.
    EV_NyruJumpTo(-16.0f, 5.0f, 0.0f, 20.0f, n);
    EXPECT_EQ(A().task->work->angle.y, 0) << "facing the step: atan2(0, 2)";
    Steps(n / 2);
    EXPECT_GT(A().task->work->position.y, 20.0f) << "high on the arc";
    // Together with the first half this makes n + 1 = 9 steps, the one that lands included.
    Steps(n / 2 + 1);
    const TaskWork* w = A().task->work;
    EXPECT_EQ(A().mode, kNyruModeBody);
    EXPECT_EQ(A().frame, 0.0f);
    EXPECT_NEAR(w->position.x, -18.0f, kClose);
    EXPECT_NEAR(w->position.y, 5.0f, 1e-3f);
    EXPECT_NEAR(w->position.z, 0.0f, kClose);
}

TEST_F(Nyru, ASlideOrJumpOfZeroFramesCountsAsOneAndACreationWithZeroHasNoSteps) {
    EV_CreateNyru(0.0f, 0.0f, 0.0f, 0, 0, 0, 0);
    EV_NyruRise();
    Steps(3);
    EXPECT_EQ(A().mode, kNyruModePuddle);
    // The rise still ends in the puddle, but the body hasn't moved, since a count of zero gives a
    // step of 0.
    EXPECT_EQ(A().bodyOffset, 0.0f) << "no step from zero frames";
    EV_NyruMoveTo(10.0f, 0.0f, 0.0f, 0);
    Steps(2);
    EXPECT_EQ(A().mode, kNyruModePuddle);
    // A count of one makes the step the whole 10 units, and the move takes two of them.
    EXPECT_FLOAT_EQ(A().task->work->position.x, 20.0f) << "one step per frame over a count of one";
    EV_NyruJumpTo(0.0f, 0.0f, 0.0f, 5.0f, 0);
    Steps(2);
    EXPECT_EQ(A().mode, kNyruModeBody);
    // A step divided by a count of zero would leave the height infinite or NaN.
    EXPECT_TRUE(std::isfinite(A().task->work->position.y));
}

TEST_F(Nyru, ThePuddleDrawsOnlyOnTheLastLogicStepOfADisplayFrame) {
    EV_CreateNyru(0.0f, 0.0f, 0.0f, 0, 0, 0, 5);
    EV_NyruStand();
    std::vector<bool> drawn;
    // The number of logic steps still to come before the frame is shown; only 0 lets the puddle
    // draw.
    for (const int32_t pending : {2, 1, 0}) {
        SetPendingLogicSteps(pending);
        Steps(1);
        drawn.push_back(A().puddleDrawn);
    }
    EXPECT_EQ(drawn, (std::vector<bool>{false, false, true}));
}

TEST_F(Nyru, TheBodyLoopWrapsToExactlyZero) {
    EV_CreateNyru(0.0f, 0.0f, 0.0f, 0, 0, 0, 1);
    // At 10 a frame the loop reads 10, 20, 30, and then 40 is past the end. It restarts at 0 and
    // doesn't carry the 7 left over.
    EV_NyruSetMotionSpeed(10.0f);
    Steps(3);
    EXPECT_EQ(A().frame, 30.0f);
    Steps(1);
    EXPECT_EQ(A().frame, 0.0f) << "40 passes the 33 frames of the idle loop";
}

// The welded vertex pairs of a table: node A's and node B's point per pair.
std::vector<VECTOR> Seams(const VertexJoin* table) {
    std::vector<VECTOR> out;
    // A record with a null root ends the table.
    for (const VertexJoin* j = table; j->root; ++j)
        for (uint32_t p = 0; p < j->pairCount; ++p) {
            // The index list alternates A and B, and so does the output: even entries come from
            // node A, odd ones from node B.
            out.push_back(j->nodeA->model->points[j->pairs[2 * p]]);
            out.push_back(j->nodeB->model->points[j->pairs[2 * p + 1]]);
        }
    return out;
}

bool NyruSame(const std::vector<VECTOR>& a, const std::vector<VECTOR>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
    return true;
}

TEST_F(Nyru, EveryFormWeldsItsSeamsWhileItLivesAndPutsThemBackWhenDeleted) {
    struct Form {
        int32_t form;
        void (*create)(float, float, float, int32_t, int32_t, int32_t, int32_t);
        void (*remove)();
        // The number of records expected in the form's table; it catches a table cut short or
        // grown.
        size_t joins;
    };
    const Form forms[] = {{NyruFormA, EV_CreateNyru, EV_DeleteNyru, 17},
                          {NyruFormB, EV_CreateNyruB, EV_DeleteNyruB, 14},
                          {NyruFormC, EV_CreateNyruC, EV_DeleteNyruC, 21},
                          {NyruFormD, EV_CreateNyruD, EV_DeleteNyruD, 17}};
    for (const Form& f : forms) {
        const VertexJoin* table = EV_NyruJoinTable(f.form);
        const std::vector<VECTOR> rest = Seams(table);
        // Four pairs of two points for each join, so 17 joins give 136 points.
        EXPECT_EQ(rest.size(), f.joins * 8) << f.form;
        f.create(0.0f, 0.0f, 0.0f, 0, 0, 0, 10);
        Steps(5);
        EXPECT_FALSE(NyruSame(Seams(table), rest)) << "form " << f.form << " welded";
        f.remove();
        Steps(1);
        EXPECT_EQ(EV_NyruFormView(f.form).task, nullptr);
        EXPECT_TRUE(NyruSame(Seams(table), rest)) << "form " << f.form << " back at rest";
    }
}

TEST_F(Nyru, ARecordWritesTheFollowingNodeOnlyAndDirectionThreeWritesAFromB) {
    ACTION* idle = EV_NyruIdleAction(NyruFormA);
    VertexJoin source = EV_NyruJoinTable(NyruFormA)[0];
    for (const int8_t direction : {1, 2, 3, 0}) {
        // One real record and an empty one, whose null root ends the table.
        VertexJoin table[2] = {source, VertexJoin{}};
        table[0].mode = direction;
        // The copied record may carry the shared table's backup pointer; it starts as null here so
        // that the set-up works on this table alone.
        table[0].backup = nullptr;
        const std::vector<VECTOR> rest = Seams(table);
        // The set-up has to come before the weld, as the release below is expected to restore the
        // points from before it.
        EV_JoinNyruVertexes(table, idle, 7.0f, 72, NyruJoinSetUp);
        EV_JoinNyruVertexes(table, idle, 7.0f, 72, NyruJoinWeld);
        const std::vector<VECTOR> welded = Seams(table);
        bool aMoved = false, bMoved = false;
        // The parity of the index tells the node, as Seams writes A and B in turn. Directions 1
        // and 2 may move only B, 3 only A, and 0 neither.
        for (size_t i = 0; i < rest.size(); ++i) {
            const bool moved =
                rest[i].x != welded[i].x || rest[i].y != welded[i].y || rest[i].z != welded[i].z;
            (i % 2 == 0 ? aMoved : bMoved) |= moved;
        }
        EXPECT_EQ(aMoved, direction == 3) << int(direction);
        EXPECT_EQ(bMoved, direction == 1 || direction == 2) << int(direction);
        // The release takes no action or frame: it puts points back and needs no pose.
        EV_JoinNyruVertexes(table, nullptr, 0.0f, 0, NyruJoinRelease);
        EXPECT_TRUE(NyruSame(Seams(table), rest)) << int(direction);
        EXPECT_EQ(table[0].backup, nullptr);
    }
}

TEST_F(Nyru, OperationsOnAnEmptySlotDoNothingAndASecondDeleteNeverReachesAnotherTask) {
    EV_NyruRise();
    EV_NyruJumpTo(1.0f, 0.0f, 0.0f, 1.0f, 5);
    EV_NyruCStand();
    EV_NyruDMelt();
    EV_NyruBSetMotionSpeed(2.0f);
    EXPECT_EQ(EV_GetNyru(), nullptr);

    EV_CreateNyru(0.0f, 0.0f, 0.0f, 0, 0, 0, 5);
    Task* first = EV_GetNyru();
    ASSERT_NE(first, nullptr);
    EV_DeleteNyru();
    EXPECT_EQ(EV_GetNyru(), nullptr) << "the slot is empty at once";
    Steps(1);
    // A new task may take over the record the first one left, so a stale pointer in the slot would
    // now name this task.
    Task* other = CreateTask(kTaskFlagTaskWork, 5, EmptyFunction);
    ASSERT_NE(other, nullptr);
    const TaskHandle kept = MakeTaskHandle(other);
    EV_DeleteNyru();
    Steps(1);
    EXPECT_NE(TaskFromHandle(kept), nullptr) << "the record's new task lives on";
}

TEST_F(Nyru, AFormCreatedAgainSharesItsWeldsUntilTheLastActorEnds) {
    const VertexJoin* table = EV_NyruJoinTable(NyruFormC);
    const std::vector<VECTOR> rest = Seams(table);
    EV_CreateNyruC(0.0f, 0.0f, 0.0f, 0, 0, 0, 5);
    Task* first = EV_NyruFormView(NyruFormC).task;
    // The slot now names the second actor while the first lives on, both welding the same models.
    EV_CreateNyruC(10.0f, 0.0f, 0.0f, 0, 0, 0, 5);
    Task* second = EV_NyruFormView(NyruFormC).task;
    ASSERT_NE(first, second);
    Steps(3);
    // Ends the older actor directly and not through the slot. Its release must neither clear the
    // slot nor restore the models, since another actor still uses them.
    DestroyTask(first);
    Steps(2);
    EXPECT_EQ(EV_NyruFormView(NyruFormC).task, second) << "the older actor's release leaves the slot alone";
    EXPECT_FALSE(NyruSame(Seams(table), rest)) << "the second actor still welds";
    EV_DeleteNyruC();
    Steps(1);
    // Only the last actor's release puts the points back.
    EXPECT_TRUE(NyruSame(Seams(table), rest));
}

} // namespace
