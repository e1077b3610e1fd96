// The character fights: start by type, the arena by level and act, the fall guard, the hit counter, the
// removal of the opponent and the controllers' turns, with player tasks that stand still so that only the
// controller moves the fight on.
#include "Advertise/fightresult.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "objects/rings.h"
#include "objects/storysequence.h"
#include "player/fightcontrol.h"
#include "player/fights.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/storyfight.h"
#include "task.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Player 0 and an opponent in slot 1 are real records, but their tasks are not run. State changes
// therefore come from the controller's exec or from a test writing into the FightRecord.
class Fights : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static StartupExitList exits;
        RunStartupSequence(exits);
    }
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        InitCollisionLists();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        // Level 1 has no arena of its own: no rings, no boundary, and the opponent stays at the
        // origin. Tests that need an arena set level and act before they start the fight.
        GetGameState().level = 1;
        // 0 means undecided. Tests loop until the result changes, so one left over from an earlier
        // fight would end them at once.
        SetRivalFightResult(0);
    }

    // A player task that only holds its records (its exec does nothing).
    static Task* Spawn(int32_t n, int32_t character, VECTOR at = {}) {
        // The low byte of value is the player number and the character starts at bit 8; both must
        // agree with what is passed on.
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, nullptr);
        t->work->value = static_cast<uint32_t>(n) | static_cast<uint32_t>(character) << 8;
        t->work->position = at;
        PlayerInit(n, t);
        return t;
    }

    // The record is a member because the fight is given its address and the tests reach both
    // fighters through it later. The player is put 100 along z from the opponent, so the two never
    // start at the same point.
    Task* Start(int32_t type, int32_t opponentCharacter) {
        start_ = FightStartRecord{};
        start_.type = type;
        start_.player = Spawn(0, 0, {0, 0, 100});
        start_.opponent = Spawn(1, opponentCharacter);
        return StartRivalFight(&start_);
    }

    // Counts direct children only; a null task counts as none.
    static int32_t Children(const Task* t) {
        int32_t n = 0;
        for (const Task* c = t != nullptr ? t->child : nullptr; c != nullptr; c = c->next)
            ++n;
        return n;
    }

    FightStartRecord start_;
};

// Level and act are matched together: 29 with act 2 has 12 rings and a boundary, 29 with act 1 has
// nothing. The ring group exists even when it is empty, so it can be walked without a special
// case.
TEST_F(Fights, TheArenaHasRingsAndAStartPointOnlyAtItsKeys) {
    struct Case {
        int16_t level, act;
        int32_t rings;
        bool boundary;
        VECTOR start;
    };
    const Case cases[] = {{1, 0, 0, false, {0, 0, 0}},
                          {0, 0, 16, false, {72, -56, -144}},
                          {29, 2, 12, true, {0, 1525.696f, 3345}},
                          {33, 0, 12, true, {73, 72, 158}},
                          {29, 1, 0, false, {0, 0, 0}}};
    for (const Case& c : cases) {
        // Packs the key into one number for the failure message: level 29, act 2 shows as 7426.
        SCOPED_TRACE(c.level * 256 + c.act);
        SetUp();
        GetGameState().level = c.level;
        GetGameState().act = c.act;
        Task* fight = Start(0, 0);
        ASSERT_NE(fight, nullptr);
        const FightRecord* r = FightRecordOf(fight);
        ASSERT_NE(r->ringGroup, nullptr);
        EXPECT_EQ(Children(r->ringGroup), c.rings);
        EXPECT_EQ(r->boundary != nullptr, c.boundary);
        EXPECT_FLOAT_EQ(start_.opponent->work->position.x, c.start.x);
        EXPECT_FLOAT_EQ(start_.opponent->work->position.y, c.start.y);
        EXPECT_FLOAT_EQ(r->arenaPoint.z, c.start.z) << "the arena point is where the opponent stands";
        EXPECT_EQ(GetRivalFightResult(), 0);
    }
}

// The types come in pairs that share a character: 0 and 1 make 0, 2 and 3 make 3, 4 and 5 make 6.
// Each opponent takes player number 1, so it is freed before the next is made.
TEST_F(Fights, OnlyTypesZeroToFiveMakeAnOpponentAndAFight) {
    const int32_t characters[] = {0, 0, 3, 3, 6, 6};
    for (int32_t type = 0; type < 6; ++type) {
        FightStartRecord s{};
        s.type = type;
        Task* t = CreateFightRival(&s);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(s.opponent, t);
        EXPECT_EQ(CharacterIdOf(t->work), characters[type]);
        EXPECT_EQ(PlayerNumberOf(t->work), 1);
        FreeTask(t);
    }
    FightStartRecord bad{};
    bad.type = 6;
    // Any non-null value will do here. It shows that a refused type also clears the opponent
    // field, so a caller never keeps an old pointer.
    bad.opponent = reinterpret_cast<Task*>(&bad);
    EXPECT_EQ(CreateFightRival(&bad), nullptr);
    EXPECT_EQ(bad.opponent, nullptr);
    EXPECT_EQ(StartRivalFight(&bad), nullptr);
}

// The floor is the arena point's y, set to 10 here. At 5.0 the fighter is exactly five below and
// is left falling at -3; at 4.9 it is put back to 10 and its speed is cleared. The guard returns 0
// in both cases.
TEST_F(Fights, AFighterMoreThanFiveBelowTheFloorIsPutBackWithoutSpeed) {
    Task* fight = Start(0, 0);
    FightRecord* r = FightRecordOf(fight);
    r->arenaPoint = {0.0f, 10.0f, 0.0f};
    for (const float y : {5.0f, 4.9f}) {
        SCOPED_TRACE(y);
        start_.opponent->work->position.y = y;
        start_.opponent->motionWork->speed = {1.0f, -3.0f, 1.0f};
        EXPECT_EQ(FightFallGuard(r), 0);
        const bool putBack = y < 5.0f;
        EXPECT_FLOAT_EQ(start_.opponent->work->position.y, putBack ? 10.0f : y);
        EXPECT_FLOAT_EQ(start_.opponent->motionWork->speed.y, putBack ? 0.0f : -3.0f);
    }
}

// The value is 3 - hits, held at 0 so that hits beyond the third do not show a negative number.
TEST_F(Fights, TheCounterShowsTheHitsLeftAndZeroFromThreeOn) {
    const int32_t shown[] = {3, 2, 1, 0, 0, 0};
    for (int32_t hits = 0; hits < 6; ++hits)
        EXPECT_EQ(FightHudValue(hits), shown[hits]) << hits;
}

// Without a record the opponent is taken from player slot 1. Removal clears the display and swaps
// the exec, so the task remains readable until that exec runs.
TEST_F(Fights, RemovingTheOpponentWithoutARecordNeedsAPlayerOne) {
    RemoveFightRival(nullptr); // no player 1: nothing happens
    Task* one = Spawn(1, 0);
    RemoveFightRival(nullptr);
    EXPECT_EQ(one->exec, DestroyTaskExec);
    EXPECT_EQ(one->display, nullptr);
}

// State 4 is where the controller chooses; 10 is the dash and 8 the combo. The choice alternates
// across rounds, so it has to be remembered outside the fields reset here.
TEST_F(Fights, AtOneHitTheBrudoFightAlternatesDashAndComboDashFirst) {
    Task* fight = Start(2, 3);
    FightRecord* r = FightRecordOf(fight);
    r->hits = 1;
    std::vector<int32_t> attacks;
    for (int round = 0; round < 4; ++round) {
        r->state = 4;
        r->timer = 0;
        // The opponent's own task does not run, so nothing else would bring it to the ground and
        // to rest before the next choice.
        start_.opponent->work->flags |= kTaskWorkOnGround;
        PlayerWorks[1]->localSpeed = {};
        // Stops as soon as the state changes. If it never did, 4 would be recorded after 100
        // frames and the comparison below would fail.
        for (int i = 0; i < 100 && r->state == 4; ++i)
            fight->exec(fight);
        attacks.push_back(r->state);
    }
    EXPECT_EQ(attacks, (std::vector<int32_t>{10, 8, 10, 8}));
}

// The delay counts from the first exec that sees the dead player. Frame 1001 both sets the result
// to 2, the loss, and swaps the exec for FreeTask.
TEST_F(Fights, AgainstTorvoTheLossComesAThousandAndOneFramesAfterThePlayerDies) {
    Task* fight = Start(0, 0);
    FightRecord* r = FightRecordOf(fight);
    for (int i = 0; i < 3; ++i)
        fight->exec(fight); // role, music and countdown, the pause
    ASSERT_EQ(r->state, 3);
    start_.player->work->subMode = PREQ_DIE;
    int32_t frames = 0;
    while (GetRivalFightResult() == 0 && frames < 2000) {
        fight->exec(fight);
        ++frames;
    }
    EXPECT_EQ(frames, 1001);
    EXPECT_EQ(GetRivalFightResult(), 2);
    EXPECT_EQ(fight->exec, FreeTask) << "the controller ends its task";
}

// The same death as against Torvo, but one exec is enough to give the loss.
TEST_F(Fights, AgainstBrudoTheLossComesAtOnce) {
    Task* fight = Start(2, 3);
    FightRecord* r = FightRecordOf(fight);
    r->state = 4;
    start_.player->work->subMode = PREQ_DIE;
    fight->exec(fight);
    EXPECT_EQ(GetRivalFightResult(), 2);
}

// Walks the chain by hand: the story task creates the opponent and the fight, the fight reports a
// win as result 1, and its end sets flag 77 and marks the opponent for removal. 4 is a story fight
// of type 0, while 8 has none and gives -1.
TEST_F(Fights, ThreeHitsWinAndTheStoryFightSetsItsFlagAndRemovesTheOpponent) {
    Spawn(0, 0, {0, 0, 100});
    ASSERT_EQ(StoryFightType(4), 0);
    EXPECT_EQ(StoryFightType(8), -1);
    Task* story = StartStoryFight(4, 77);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(StartStoryFight(5, 78), nullptr) << "one story fight at a time";
    story->exec(story);
    Task* opponent = nullptr;
    // The opponent is found by its exec, so this search has to come before the exec is replaced
    // below.
    for (Task* t = FirstTaskOfLevel(1); t != nullptr; t = t->next)
        if (t->exec == TorvoMain) opponent = t;
    ASSERT_NE(opponent, nullptr) << "the story fight made Torvo the opponent";
    opponent->exec(opponent); // he builds himself as player 1
    ASSERT_EQ(PlayerTasks[1], opponent);
    opponent->exec = EmptyFunction; // and stands still
    Task* fight = nullptr;
    for (Task* t = FirstTaskOfLevel(0); t != nullptr; t = t->next)
        if (t->exec == TorvoFightExec) fight = t;
    ASSERT_NE(fight, nullptr);
    FightRecord* r = FightRecordOf(fight);
    r->hits = 3;
    // State 3 is the idle state reached after the opening. Writing it directly skips the role,
    // countdown and pause steps.
    r->state = 3;
    fight->exec(fight); // idle sees three hits
    fight->exec(fight); // won
    EXPECT_EQ(GetRivalFightResult(), 1);
    fight->exec(fight); // the fight task goes: its end callback runs
    EXPECT_EQ(GetEventFlag(77), 1);
    EXPECT_EQ(opponent->exec, DestroyTaskExec);
}

TEST_F(Fights, TheDecksIndexedStoryEventStartsTheFightAgainstTorvoAndAWinSetsFlag410) {
    GetGameState().level = 29;
    GetGameState().act = 2;
    // Cleared first and read again before the win, so the final 1 can only come from this fight.
    ClearEventFlag(410);
    Spawn(0, 6, {0, 1525, 3415});
    StartEventByIndex(5);
    Task* story = nullptr;
    for (Task* t = FirstTaskOfLevel(0); t != nullptr; t = t->next)
        if (t->exec == StoryFightExec) story = t;
    ASSERT_NE(story, nullptr) << "index 5 starts its fight at once";
    story->exec(story);
    Task* opponent = nullptr;
    for (Task* t = FirstTaskOfLevel(1); t != nullptr; t = t->next)
        if (t->exec == TorvoMain) opponent = t;
    ASSERT_NE(opponent, nullptr) << "Torvo is the opponent (type 1)";
    opponent->exec(opponent);
    opponent->exec = EmptyFunction;
    Task* fight = nullptr;
    for (Task* t = FirstTaskOfLevel(0); t != nullptr; t = t->next)
        if (t->exec == TorvoFightExec) fight = t;
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(GetEventFlag(410), 0);
    FightRecord* r = FightRecordOf(fight);
    r->hits = 3;
    r->state = 3;
    // The three runs are idle seeing the hits, the win, and the task's end, whose callback sets
    // the flag.
    for (int i = 0; i < 3; ++i)
        fight->exec(fight);
    EXPECT_EQ(GetEventFlag(410), 1) << "the story waits on it to go on";
}

} // namespace
