// The shared stage helpers: the hunt orb for Brudo only, the clear object whose story flag is set, the
// scene changer while the controls are cut and its refused destinations, and the path resampler's
// bounds.
#include "enemies/stagehelpers.h"

#include "../objects/objectfixture.h"
#include "Advertise/hints.h"
#include "Advertise/msgwindow.h"
#include "coopthread.h"
#include "objects/releasebox.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "stagemode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Exercises helpers shared by several stages: the hint orb, the clear object, the scene changer,
// the scene code and the path resampler. Placement parameters travel in the spawn's scale and
// angles, and the outcome is read from the task's mode or exec and from the global game state. The
// helpers depend on global threads, messages and control switches, so the fixture resets these
// around each test. Some tests call exec by hand to see a state before the task manager acts on
// it, while others step the whole scene.
class StageHelpers : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        Floor(0.0f);
        CoopThreadInit();
        GetScreenSettings().language = 1;
        MSGC_Display(nullptr);
        MSGC_ResetCloseQueue();
        // The control switches are global and one test here cuts them, so each test begins by
        // turning them on.
        EnableControl();
        EnablePlayerControl(0);
    }
    void TearDown() override {
        CoopThreadDeleteAll();
        MSGC_Display(nullptr);
        MSGC_ResetCloseQueue();
        ObjectTest::TearDown();
    }
    // Looks only at the level's own list, not at children.
    static int32_t CountAtLevel(int level, TaskFunc exec) {
        int32_t n = 0;
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            n += t->exec == exec ? 1 : 0;
        return n;
    }
};

TEST_F(StageHelpers, TheHuntOrbIsGoneAtOnceForEveryCharacterButBrudo) {
    for (int32_t character : {0, 2, 3, 5, 6, 7}) {
        GetGameState().character = static_cast<int16_t>(character);
        MakePlayer(0, character, {0.0f, 0.0f, 300.0f});
        Task* t = Spawn(LoadHintOrb, {0.0f, 10.0f, 0.0f});
        // One direct call runs the loader, so the FreeTask it leaves in exec can be read before
        // the task is removed.
        t->exec(t);
        if (character == 3) {
            EXPECT_EQ(t->exec, HuntHintOrbExec);
            EXPECT_NE(t->child, nullptr) << "its sparkle";
        } else {
            EXPECT_EQ(t->exec, FreeTask) << character;
        }
        // The orb and the player are both removed so that the next character starts in an empty
        // scene.
        FreeTask(t);
        FreeTask(PlayerTasks[0]);
        ClearPlayerTables();
    }
}

TEST_F(StageHelpers, TheHuntOrbsGlowFollowsTheDistanceInStepsOf003AndATouchStartsTheHint) {
    GetGameState().character = 3;
    TaskWork* p = MakePlayer(0, 3, {0.0f, 0.0f, 50.0f});
    Task* t = Spawn(LoadHintOrb, {0.0f, 5.0f, 0.0f});
    // The glow of 0.3 takes ten steps of 0.03; the eleventh step is the loader's.
    Step(11);
    EXPECT_NEAR(t->work->scale.x, 0.3f, 1e-5f) << "within 100: brighter by 0.03 a frame";
    p->position.z = 150.0f;
    Step(4);
    // Four steps beyond 100 take off 4 * 0.03 = 0.12, from 0.3 down to 0.18.
    EXPECT_NEAR(t->work->scale.x, 0.18f, 1e-5f) << "beyond 100: dimmer";
    const int32_t hints = GetGameStatus().hintCount;
    p->position.z = 8.5f;
    Step();
    EXPECT_EQ(t->work->mode, kHuntOrbWait) << "it reacts only within 8";
    p->position.z = 7.5f;
    Step();
    EXPECT_EQ(t->work->mode, kHuntOrbCircle);
    EXPECT_EQ(GetGameStatus().hintCount, hints + 1);
}

TEST_F(StageHelpers, AClearObjectWhoseFlagIsSetPlacesTheReleaseOnceAndNeverEndsTheStage) {
    GetGameState().level = 7;
    SetEventFlag(174);
    MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    Task* t = Spawn(ClearObjectExec, {0.0f, 0.0f, 0.0f});
    int32_t placed = 0;
    for (int32_t i = 0; i < 200; ++i) {
        t->exec(t);
        // Only the clear object is run here, so a release it places stays in level 2 until it is
        // counted.
        placed += CountAtLevel(2, ObjectRelease);
        ASSERT_NE(t->work->mode, kClearObjectCleared) << i;
        for (Task* r = FirstTaskOfLevel(2); r != nullptr; r = r->next)
            if (r->exec == ObjectRelease) r->exec = EmptyFunction; // counted once
    }
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(t->work->mode, kClearObjectDone);
    EXPECT_TRUE(IsPlayerControlEnabled(0)) << "the clear sequence never began";
    // The flag is cleared by hand so that it does not stay set after this test.
    ClearEventFlag(174);
}

TEST_F(StageHelpers, AClearObjectWithItsFlagClearEndsTheStageWhenPlayer1EntersItsSphere) {
    GetGameState().level = 7;
    ClearEventFlag(174);
    TaskWork* p = MakePlayer(0, 0, {0.0f, 0.0f, 40.0f});
    CollisionShape* body = GetCollisionShape(p, 0); // the body's centre, as the player's own step keeps it
    body->offset = p->position;
    Task* t = Spawn(ClearObjectExec, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}); // radius 28
    // At 40 the player is outside the radius of 28 and the object only arms itself; at 20 it is
    // inside and one step is enough.
    Step(5);
    EXPECT_EQ(t->work->mode, kClearObjectArmed);
    p->position.z = 20.0f;
    body->offset = p->position;
    Step();
    EXPECT_EQ(t->work->mode, kClearObjectCleared);
}

TEST_F(StageHelpers, ASceneChangerTouchedWhileTheControlsAreCutDoesNothing) {
    GetGameState().level = 5;
    GetGameState().act = 0;
    GetGameState().nextLevel = 0;
    MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    // The angle's z carries the destination: 0x0902 is level 9 in the high byte and act 2 in the
    // low byte.
    Task* t =
        Spawn(LoadSceneChanger, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0, 0, 0x0902}, kTaskFlagTaskWork);
    t->exec(t);
    ASSERT_EQ(t->exec, SceneChangerExec);
    DisableControl();
    // The player stands on the changer throughout, so only the cut controls hold it back for these
    // ten frames.
    Step(10);
    EXPECT_EQ(t->exec, SceneChangerExec) << "still there";
    EXPECT_EQ(GetGameState().nextLevel, 0);
    EnableControl();
    Step(2);
    // The changer may be freed within the two steps, so it is looked for by exec and not through
    // t.
    EXPECT_EQ(CountTasksWithExec(SceneChangerExec), 0) << "touched with the controls on, it goes";
    EXPECT_EQ(GetGameState().nextLevel, 9);
    EXPECT_EQ(GetGameState().nextAct, 2);
}

TEST_F(StageHelpers, ChangeSceneRefusesALevelPast42OrAnActPast7) {
    GetGameState().level = 5;
    GetGameState().nextLevel = 0;
    GetGameState().nextAct = 0;
    struct Case {
        int32_t code, result;
    };
    // The code is level * 256 + act. Two cases fail on the level, two on the act, and 42 with act
    // 7 is the highest pair accepted. That case comes last because it sets nextLevel, which the
    // refused ones must leave at 0.
    for (const Case c : {Case{43 << 8 | 1, 0}, Case{0xFF << 8, 0}, Case{9 << 8 | 8, 0}, Case{9 << 8 | 0xF, 0},
                         Case{42 << 8 | 7, 1}}) {
        EXPECT_EQ(ChangeScene(c.code), c.result) << std::hex << c.code;
        EXPECT_EQ(GetGameState().nextLevel, c.result ? 42 : 0) << std::hex << c.code;
    }
}

TEST_F(StageHelpers, ThePathResamplerWrites19RecordsPerControlRecordAndRefusesBadCounts) {
    std::vector<float> path;
    // Four records of six floats, each holding i * 10 + f, make 24 floats in all.
    for (int32_t i = 0; i < 4; ++i)
        for (int32_t f = 0; f < 6; ++f)
            path.push_back(static_cast<float>(i * 10 + f));
    // t = 0, 0.05 ... 0.9: the single-precision sum of nineteen steps lies just past 0.95.
    EXPECT_EQ(ResampleSixFloatPath(path.data(), 4), 4 * 19);
    EXPECT_EQ(ResampleSixFloatPath(nullptr, 4), 0);
    // Two control records are too few to resample.
    EXPECT_EQ(ResampleSixFloatPath(path.data(), 2), 0);
    // The vector holds only four records, so this count has to be refused before any are read.
    EXPECT_EQ(ResampleSixFloatPath(path.data(), kSixFloatPathMaxRecords + 1), 0)
        << "the table would overflow";
}

} // namespace
