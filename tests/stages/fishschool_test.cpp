// Level 1's fish school: the fish kept inside their box, how many are active by the camera's distance,
// an empty school, and the same school twice from the same seed.
#include "stages/fishschool.h"

#include "../objects/objectfixture.h"
#include "host/random.h"
#include "lib3d/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr VECTOR kHalf{60.0f, 8.0f, 40.0f};

class FishSchoolTest : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        // The schools test their view against the current matrix: a stage played earlier in the process
        // leaves its camera's there.
        hxUnitMatrix(nullptr);
        camera_ = TaskWork{};
        CameraTaskWork = &camera_;
        MakePlayer(0, 0, {0, 0, 0});
    }
    static Task* School(int16_t count) { return Spawn(InitFishSchool, {0, 0, 0}, kHalf, {0, 0x2000, count}); }
    TaskWork camera_{};
};

TEST_F(FishSchoolTest, FishStayInsideTheirBoxWhileFleeingAndWandering) {
    Task* t = School(32);
    Step();
    const FishSchool* s = GetFishSchool(t);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->count, 32);
    for (int frame = 0; frame < 1500; ++frame) {
        // The player sweeps through the school.
        PlayerTaskWorks[0]->position = {std::sin(frame * 0.02f) * 50.0f, 0.0f,
                                        std::cos(frame * 0.03f) * 30.0f};
        Step();
        for (int i = 0; i < s->count; ++i) {
            const VECTOR& p = s->fish[i].position;
            ASSERT_LE(std::fabs(p.x), kHalf.x) << frame;
            ASSERT_LE(std::fabs(p.y), kHalf.y) << frame;
            ASSERT_LE(std::fabs(p.z), kHalf.z) << frame;
        }
    }
    EXPECT_EQ(s->active, 32) << "the camera is at the centre";
}

TEST_F(FishSchoolTest, FewerFishAreActiveFartherFromTheCamera) {
    Task* t = School(20);
    Step();
    const float r = kHalf.x;
    const struct {
        float distance;
        int active;
    } cases[] = {{r + 105.0f, 20}, {r + 105.0f + 147.5f, 10}, {r + 105.0f + 295.0f, 0}, {r + 1000.0f, 0}};
    for (const auto& c : cases) {
        camera_.position = {c.distance, 0.0f, 0.0f};
        Step();
        if (CountTasksWithExec(FishSchoolExec) == 0) break; // range test removed it beyond r + 400
        EXPECT_EQ(GetFishSchool(t)->active, c.active) << c.distance;
    }
}

TEST_F(FishSchoolTest, ACountOfZeroGivesNoFish) {
    Task* t = School(0);
    Step(3);
    ASSERT_NE(GetFishSchool(t), nullptr);
    EXPECT_EQ(GetFishSchool(t)->count, 0);
    EXPECT_EQ(GetFishSchool(t)->active, 0);
}

TEST_F(FishSchoolTest, OffScreenTheSchoolDoesNotMove) {
    Task* t = School(12);
    Step(20);
    const FishSchool* s = GetFishSchool(t);
    std::vector<float> before;
    for (int i = 0; i < s->count; ++i)
        before.insert(before.end(), {s->fish[i].position.x, s->fish[i].position.y, s->fish[i].position.z});
    const int16_t counter = t->work->userWord;
    // The view moved so that the box lies behind the camera.
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, 0.0f, 1e7f);
    Step(50);
    hxPopMatrix1();
    std::vector<float> after;
    for (int i = 0; i < s->count; ++i)
        after.insert(after.end(), {s->fish[i].position.x, s->fish[i].position.y, s->fish[i].position.z});
    EXPECT_EQ(after, before);
    EXPECT_EQ(t->work->userWord, counter);
}

TEST_F(FishSchoolTest, TheSameSeedSwimsTheSameWay) {
    std::vector<float> runs[2];
    for (auto& run : runs) {
        TaskKillAll();
        host::srand(7);
        Task* t = School(16);
        Step(300);
        const FishSchool* s = GetFishSchool(t);
        for (int i = 0; i < s->count; ++i)
            run.insert(run.end(), {s->fish[i].position.x, s->fish[i].position.y, s->fish[i].position.z,
                                   static_cast<float>(s->fish[i].yaw)});
    }
    EXPECT_EQ(runs[0], runs[1]);
}

} // namespace
