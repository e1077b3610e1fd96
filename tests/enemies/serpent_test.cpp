// The flying serpent: the circle radius it flies by its placement, the chain of explosions from a hit
// segment to both ends, and the hunt piece collected after all eleven (the leader, which has no shapes,
// included).
#include "enemies/serpent.h"

#include "../objects/objectfixture.h"
#include "characters/hunt.h"
#include "enemies/enemy.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Flies the serpent in a bare scene with one hunt piece registered, and checks its circle and its
// destruction. The placement passes the radius in the scale's z and the piece's id in the angle's
// z, and the fixture puts the same id in the first hunt target so that the find can be seen there.
// The segments are children of the serpent's task and are looked up by the index in their subMode.
constexpr int32_t kSerpentPiece = 0x24;

class Serpent : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        Floor(0.0f);
        MakePlayer(0, 3, {0.0f, 0.0f, 0.0f});
        GetGameState().character = 3;
        HuntActive = 1;
        HuntFoundCount = 0;
        // The targets are global, so they are emptied first and only slot 0 then holds the
        // serpent's piece.
        for (HuntTarget& t : HuntTargets)
            t = HuntTarget{};
        HuntTargets[0].id = kSerpentPiece;
    }
    void TearDown() override {
        HuntActive = 0;
        ObjectTest::TearDown();
    }
    // Walks the child list, so a segment is found by its number whatever its place in the list;
    // null when no child has that number.
    static Task* Segment(Task* serpent, int32_t index) {
        for (Task* c = serpent->child; c != nullptr; c = c->next)
            if (c->work->subMode == index) return c;
        return nullptr;
    }
};

TEST_F(Serpent, ThePlacedRadiusIsKeptBetween60And150) {
    struct Case {
        float placed, flown;
    };
    // One value below the range, one above and one inside it: 20 is raised to 60, 500 is cut to
    // 150 and 100 passes unchanged.
    for (const Case c : {Case{20.0f, 60.0f}, Case{500.0f, 150.0f}, Case{100.0f, 100.0f}}) {
        Task* t =
            Spawn(FlyingSerpentExec, {0.0f, 150.0f, 0.0f}, {0.0f, 0.0f, c.placed}, {0, 0, kSerpentPiece});
        Step(3);
        ASSERT_EQ(t->work->mode, SerpentFlying);
        for (int32_t i = 0; i < 50; ++i) {
            Step();
            const VECTOR& p = t->work->position;
            ASSERT_NEAR(std::hypot(p.x, p.z), c.flown, 1e-2f) << c.placed;
        }
        Task* head = Segment(t, 1);
        ASSERT_NE(head, nullptr);
        const VECTOR& a = head->work->position;
        const VECTOR& b = t->work->position;
        EXPECT_NEAR(
            std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)),
            1.0f, 1e-4f)
            << "the head keeps its spacing behind the leader";
        // Freed by hand so that the next radius starts with no serpent left over.
        FreeTask(t);
    }
}

TEST_F(Serpent, HittingSegment5ExplodesOutwardThreeFramesASegmentThenTheLeaderAndTailAndThePieceGoes) {
    Task* t = Spawn(FlyingSerpentExec, {0.0f, 150.0f, 0.0f}, {0.0f, 0.0f, 100.0f}, {0, 0, kSerpentPiece});
    Step(3);
    ASSERT_EQ(Segment(t, 0)->work->collision, nullptr) << "the leader has no shapes";
    // Setting the damage flag stands in for a real hit, so no attacking player is needed.
    Segment(t, 5)->work->flags |= CollisionWorkDamaged;
    int32_t gone[kSerpentSegments];
    // -1 means not gone yet; only the first frame seen in kSegmentGone is recorded.
    for (int32_t& g : gone)
        g = -1;
    int32_t frame = 0, found = -1;
    // exec is called directly and the loop ends once it becomes FreeTask, so the task is still
    // there to be examined below.
    for (; frame < 60 && t->exec == FlyingSerpentExec; ++frame) {
        t->exec(t);
        for (int32_t i = 0; i < kSerpentSegments; ++i)
            if (Task* s = Segment(t, i); s != nullptr && gone[i] < 0 && s->work->mode == kSegmentGone)
                gone[i] = frame;
        if (found < 0 && HuntTargets[0].found != 0) found = frame;
    }
    const int32_t first = gone[5];
    ASSERT_GE(first, 0);
    // The delay grows by 3 frames a segment in both directions: segments 4 and 6 follow after 3
    // frames, segments 0 and 10 after 5 * 3 = 15.
    for (int32_t i = 0; i < kSerpentSegments; ++i)
        EXPECT_EQ(gone[i] - first, std::abs(i - 5) * 3) << "segment " << i;
    EXPECT_EQ(gone[10] - first, 15) << "the tail goes last";
    EXPECT_EQ(t->work->subMode, kSerpentSegments) << "eleven explosions";
    EXPECT_GT(found, gone[10]) << "the piece is collected after the eleventh";
    EXPECT_GT(found, gone[0]);
    EXPECT_EQ(t->exec, FreeTask) << "gone for the act";
}

} // namespace
