// The frog's pose machine as scripts drive it: the kinds' modes, one- and two-layer morphs, the reset and
// the destructor putting the rest shape back.
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "effectfixture.h"
#include "event/evententity.h"
#include "event/eventfrog.h"
#include "lib3d/types.h"
#include "task.h"
#include "taskhandle.h"

#include <vector>

namespace {

using effectfixture::Bare;

// Checks the frog's morphs by comparing the points of the shared model with a copy taken before
// any frog exists. A morph writes into the model itself, so the fixture saves the body's and the
// head's rest points first, and the tests then expect each point to be its rest position times a
// factor per axis. A mode is set by call and carried out over the following steps. The frog has to
// be freed after a test, since that is what puts the shared shape back for the next one.
std::vector<VECTOR> PointsOf(const OBJECT* node) {
    return std::vector<VECTOR>(node->model->points, node->model->points + node->model->pointCount);
}

// A factor of 1 on all three axes checks for the rest shape itself.
void ExpectScaled(const OBJECT* node, const std::vector<VECTOR>& rest, VECTOR k) {
    for (size_t i = 0; i < rest.size(); ++i) {
        EXPECT_FLOAT_EQ(node->model->points[i].x, rest[i].x * k.x) << i;
        EXPECT_FLOAT_EQ(node->model->points[i].y, rest[i].y * k.y) << i;
        EXPECT_FLOAT_EQ(node->model->points[i].z, rest[i].z * k.z) << i;
    }
}

struct Frog : Bare {
    void SetUp() override {
        Bare::SetUp();
        InitCollisionLists();
        body = EV_FrogModel();
        bodyRest = PointsOf(body);
        headRest = PointsOf(body->child);
    }
    void TearDown() override {
        // Must come before the next SetUp, which would otherwise save a morphed shape as the rest
        // shape.
        if (Task* frog = EV_GetFrog()) FreeTask(frog);
        Bare::TearDown();
    }
    Task* Place() {
        EV_CreateObjectFunc(&slot, EV_CreateFrog, 5.0f, 0.0f, -3.0f, 0, 0, 0);
        return EV_ObjectOf(&slot);
    }
    OBJECT* body = nullptr;
    std::vector<VECTOR> bodyRest, headRest;
    TaskHandle slot;
};

TEST_F(Frog, TheKindPicksTheMode) {
    ASSERT_NE(Place(), nullptr);
    struct Case {
        int32_t kind;
        int32_t mode;
    };
    const Case cases[] = {{0, kFrogNextPose},  {1, kFrogNextPose}, {2, kFrogNextPose2}, {3, kFrogNextPose},
                          {4, kFrogNextPose2}, {6, kFrogNextPose}, {7, FrogReset},      {-1, kFrogNextPose}};
    for (const Case& c : cases) {
        // The mode is set within the call, so it is read back without a step.
        EV_FrogSetMode(c.kind);
        EXPECT_EQ(EV_FrogMode(), c.mode) << c.kind;
    }
}

TEST_F(Frog, AOneLayerSequenceMorphsTheBodyOnlyAndEndsIdleAtRest) {
    Task* frog = Place();
    ASSERT_NE(frog, nullptr);
    EXPECT_EQ(frog->work->position.x, 5.0f);
    EV_FrogSetMode(5); // crouch over 4 frames, back over 4
    Steps(1);
    EXPECT_EQ(EV_FrogMode(), kFrogMorph);
    // The first step picked the pose. Two of its four frames bring the body half way from 1 to
    // (1.2, 0.6, 1.1), and the two after that complete it.
    Steps(2);
    ExpectScaled(body, bodyRest, {1.1f, 0.8f, 1.05f}); // half way to the crouch
    Steps(2);
    EXPECT_EQ(EV_FrogMode(), kFrogNextPose);
    ExpectScaled(body, bodyRest, {1.2f, 0.6f, 1.1f});
    ExpectScaled(body->child, headRest, {1.0f, 1.0f, 1.0f});
    // One step picks the second pose and four morph back to rest. The sequence's end is noticed on
    // the following step, which turns the frog idle.
    Steps(5);
    EXPECT_EQ(EV_FrogMode(), kFrogNextPose);
    ExpectScaled(body, bodyRest, {1.0f, 1.0f, 1.0f});
    Steps(1);
    EXPECT_EQ(EV_FrogMode(), kFrogIdle);
}

TEST_F(Frog, ATwoLayerSequenceMovesTheHeadToo) {
    ASSERT_NE(Place(), nullptr);
    EV_FrogSetMode(4); // puffed over 6 frames
    Steps(1);
    EXPECT_EQ(EV_FrogMode(), kFrogMorph2);
    Steps(6);
    EXPECT_EQ(EV_FrogMode(), kFrogNextPose2);
    ExpectScaled(body, bodyRest, {1.4f, 1.0f, 0.9f});
    // Under a one-layer kind the head kept its rest shape through the whole morph; here it gets
    // factors of its own.
    ExpectScaled(body->child, headRest, {1.5f, 1.2f, 1.0f});
}

TEST_F(Frog, TheResetAndTheDestructorPutTheRestShapeBack) {
    Task* frog = Place();
    ASSERT_NE(frog, nullptr);
    EV_FrogSetMode(2);
    // Leaves the sequence under way, so the reset has to work from a changed shape and finish
    // within one step.
    Steps(4);
    EV_FrogSetMode(7);
    Steps(1);
    EXPECT_EQ(EV_FrogMode(), kFrogIdle);
    ExpectScaled(body, bodyRest, {1.0f, 1.0f, 1.0f});
    ExpectScaled(body->child, headRest, {1.0f, 1.0f, 1.0f});
    EV_FrogSetMode(4);
    Steps(4);
    // No step follows, so the shape must be restored inside the free itself.
    FreeTask(frog);
    EXPECT_EQ(EV_GetFrog(), nullptr);
    ExpectScaled(body, bodyRest, {1.0f, 1.0f, 1.0f});
    ExpectScaled(body->child, headRest, {1.0f, 1.0f, 1.0f});
}

TEST_F(Frog, WithoutAFrogTheModeCallDoesNothing) {
    EV_FrogSetMode(1);
    EXPECT_EQ(EV_FrogMode(), -1);
    EXPECT_EQ(EV_GetFrog(), nullptr);
}

TEST_F(Frog, AKindOutsideTheTableStaysIdle) {
    ASSERT_NE(Place(), nullptr);
    EV_FrogSetMode(40);
    Steps(2);
    EXPECT_EQ(EV_FrogMode(), kFrogIdle);
    ExpectScaled(body, bodyRest, {1.0f, 1.0f, 1.0f});
}

} // namespace
