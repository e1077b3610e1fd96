// Level 1's pier sections: the chaser's smash, the crash sound shared by every third section, who is
// thrown, the planks' end, and a section left out when the land pool is used up.
#include "stages/pier.h"

#include "../objects/objectfixture.h"
#include "collision/dynamicland.h"
#include "content/tolviskcourseart.h"
#include "host/random.h"
#include "player/playerwork.h"
#include "stages/tolvisk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Out of reach of every section, so a chaser or player parked here takes no part in a step.
constexpr VECTOR kFar{9000.0f, 0.0f, 9000.0f};

class Pier : public ObjectTest {
  protected:
    // The land pool, the land list and TolviskWork are shared by all tests and outlive each one,
    // so they are reset on both sides of a test. The chaser is parked far away so that no section
    // breaks before Smash asks for it.
    void SetUp() override {
        ObjectTest::SetUp();
        ClearDynamicLandPool();
        ClearDynamicLandList();
        TolviskWork = TolviskLevelWork{};
        TolviskWork.chaserPosition = kFar;
        TolviskWork.chaserHeading = {1.0f, 0.0f, 0.0f};
        MakePlayer(0, 0, {0, 0, 300.0f});
        MakePlayer(1, 0, {0, 0, 320.0f});
    }
    void TearDown() override {
        TolviskWork = TolviskLevelWork{};
        // The tasks end before the pool is emptied, because a section's destructor still has to
        // let go of its land record.
        TaskKillAll();
        ClearDynamicLandPool();
        ClearDynamicLandList();
        ObjectTest::TearDown();
    }
    static Task* Section(float x, float kind = 0.0f) {
        return Spawn(InitPierSection, {x, 2.0f, 0.0f}, {0.0f, kind, 0.0f});
    }
    // Brings the chaser up to the section for one frame.
    static void Smash(const Task* section) {
        // The chaser stands 30 short of the section in x for exactly one step and is then parked
        // again, so neighbouring sections stay whole.
        TolviskWork.chaserPosition = {section->work->position.x - 30.0f, 2.0f, 10.0f};
        Step();
        TolviskWork.chaserPosition = kFar;
    }
    static int CrashSounds() {
        int n = 0;
        for (int32_t i = 0; i < kSoundQueueSize; ++i)
            n += GetSoundRequest(i).framesLeft != 0 && GetSoundRequest(i).id == 42 ? 1 : 0;
        return n;
    }
    // Sets everything that makes a player count as standing on the section: the ground flag, the
    // section as ground entry and the position. The speed is zeroed so that whatever is measured
    // afterwards comes from the throw.
    void StandOn(int n, Task* section) {
        PlayerTaskWorks[n]->flags |= kTaskWorkOnGround;
        players_[n].groundEntry = section;
        PlayerTaskWorks[n]->position = section->work->position;
        PlayerMotionWorks[n]->speed = {0, 0, 0};
    }
};

TEST_F(Pier, ThreeSectionsInARowPlayTheCrashOnceAndTheFourthAgain) {
    std::vector<Task*> sections;
    for (int i = 0; i < 4; ++i)
        sections.push_back(Section(120.0f * static_cast<float>(i) - 180.0f));
    Step();
    // These are running totals. The first section sounds, the second and third stay silent, and
    // the fourth starts the next group of three, which raises the total to 2.
    const int expected[4] = {1, 1, 1, 2};
    for (int i = 0; i < 4; ++i) {
        Smash(sections[static_cast<size_t>(i)]);
        EXPECT_EQ(sections[static_cast<size_t>(i)]->work->mode, PierBroken) << i;
        EXPECT_EQ(CrashSounds(), expected[i]) << "after section " << i;
    }
}

TEST_F(Pier, PlayerZeroOnTheSectionIsThrownTheChasersWayAndPlayerOneIsNot) {
    const struct {
        float headingX;
        float expectedX;
    } cases[] = {{1.0f, 8.0f}, {-1.0f, -8.0f}};
    for (const auto& c : cases) {
        // Both cases share one fixture, so the first one's tasks and land are cleared by hand.
        // That ends the players too, and they have to be made again.
        TaskKillAll();
        ClearDynamicLandPool();
        ClearDynamicLandList();
        MakePlayer(0, 0, {0, 0, 300.0f});
        MakePlayer(1, 0, {0, 0, 320.0f});
        Task* a = Section(0.0f);
        // 400 units from the first section, so that smashing one leaves the other whole for its
        // own check.
        Task* b = Section(400.0f);
        Step();
        // The section's heading (angle y 0) is +z; turned by 0x4000 it runs along +x.
        a->work->angle.y = b->work->angle.y = 0x4000;
        TolviskWork.chaserHeading = {c.headingX, 0.0f, 0.0f};
        StandOn(0, a);
        Smash(a);
        // The throw follows the section's line, here the x axis, with the sign taken from the
        // chaser's heading: 8 one way and -8 the other, always with 2 upward.
        EXPECT_NEAR(PlayerMotionWorks[0]->speed.x, c.expectedX, 1e-4f);
        EXPECT_FLOAT_EQ(PlayerMotionWorks[0]->speed.y, 2.0f);
        StandOn(1, b);
        PlayerTaskWorks[0]->position = kFar;
        Smash(b);
        EXPECT_EQ(b->work->mode, PierBroken);
        EXPECT_FLOAT_EQ(PlayerMotionWorks[1]->speed.x, 0.0f) << "the second player is not thrown";
        EXPECT_FLOAT_EQ(PlayerMotionWorks[1]->speed.y, 0.0f);
    }
}

TEST_F(Pier, ABrokenSectionStaysOffTheLandAndItsPlanksEndAfter300Frames) {
    Task* s = Section(0.0f, 1.0f);
    PlayerTaskWorks[0]->position = {0.0f, 3.0f, 0.0f};
    Step();
    EXPECT_NE(s->work->flags & kTaskWorkLandActive, 0) << "a player is within 50";
    Smash(s);
    int planks = 0;
    for (const Task* c = s->child; c != nullptr; c = c->next)
        ++planks;
    EXPECT_EQ(planks, 24);
    // After 300 frames all planks are in their gone state but still hang on the section as tasks.
    // One step later the section is done and has dropped them.
    Step(300);
    EXPECT_EQ(s->work->flags & kTaskWorkLandActive, 0) << "a broken section is never land again";
    for (const Task* c = s->child; c != nullptr; c = c->next)
        EXPECT_EQ(c->work->mode, kPlankGone);
    EXPECT_NE(s->child, nullptr);
    Step();
    EXPECT_EQ(s->work->mode, PierDone);
    EXPECT_EQ(s->child, nullptr);
    // A finished section still holds its land record. The count is read before the section is
    // freed, so a difference of 1 is the destructor's doing.
    const int entries = GetDynamicLandCount();
    FreeTask(s);
    EXPECT_EQ(GetDynamicLandCount(), entries - 1) << "the destructor lets go of the land record";
}

TEST_F(Pier, WithTheLandPoolUsedUpTheSectionIsLeftOut) {
    // A node counts as taken once it holds a model.
    for (OBJECT* n = AllocDynamicLand(); n != nullptr; n = AllocDynamicLand())
        n->model = GetPierSection(0)->model;
    // With no node left the set-up cannot get its land, so the section's task ends and adds
    // nothing to the land list.
    Section(0.0f);
    Step(2);
    EXPECT_EQ(CountTasksWithExec(PierSectionExec), 0);
    EXPECT_EQ(GetDynamicLandCount(), 0);
}

TEST_F(Pier, TheSameSeedBurstsTheSameWay) {
    std::vector<float> runs[2];
    for (auto& run : runs) {
        TaskKillAll();
        ClearDynamicLandPool();
        ClearDynamicLandList();
        MakePlayer(0, 0, {0, 0, 300.0f});
        // Seeded after the player has been made and just before the section, so both runs draw the
        // same numbers from the same point on. The comparison is exact, with no tolerance.
        host::srand(11);
        Task* s = Section(0.0f);
        Step();
        Smash(s);
        Step(60);
        for (const Task* c = s->child; c != nullptr; c = c->next)
            run.insert(run.end(), {c->work->position.x, c->work->position.y, c->work->position.z,
                                   static_cast<float>(c->work->angle.x)});
    }
    // Two empty runs would also be equal, so this makes sure that there were planks to compare.
    EXPECT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0], runs[1]);
}

} // namespace
