/*
 * Checks a race against a rival along waypoints: reading the waypoint lists, finding the nearest
 * waypoint, choosing spoken comments and zooming the result banner. The comments depend on how the
 * gap between the two waypoint indices changes from one step to the next, so a step must compare
 * before it stores the new indices. The race result is shared state: it silences the comments and
 * picks the banner's words, and has to be set before either runs.
 */
#include "player/kiporace.h"

#include "content/raceroutes.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/player.h"
#include "player/racehud.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Lays out one waypoint as the parser reads it: kind in bytes 0 to 3, then x, y and z as floats at
// 4, 8 and 12, in the machine's own byte order.
std::vector<uint8_t> Record(uint32_t kind, float x, float y, float z) {
    std::vector<uint8_t> b(kRaceWaypointBytes);
    std::memcpy(b.data(), &kind, 4);
    std::memcpy(b.data() + 4, &x, 4);
    std::memcpy(b.data() + 8, &y, 4);
    std::memcpy(b.data() + 12, &z, 4);
    return b;
}

TEST(RaceWaypoints, WholeRecordsAndAtLeastTwoAreRead) {
    std::vector<uint8_t> two = Record(0x5000000u, 1.0f, 2.0f, 3.0f);
    const std::vector<uint8_t> second = Record(18, -4.0f, 5.5f, 6.0f);
    two.insert(two.end(), second.begin(), second.end());
    std::vector<RaceWaypoint> list;
    ASSERT_TRUE(ParseRaceWaypoints(two.data(), two.size(), &list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].kind, 0x5000000u);
    EXPECT_FLOAT_EQ(list[1].pos.x, -4.0f);
    EXPECT_FLOAT_EQ(list[1].pos.y, 5.5f);
    // Two records take 32 bytes. 16 is a single record, 31 and 33 are not whole records, and 33 is
    // more than the buffer holds, so the size must be judged before reading. The list still held
    // two entries from the good call, and a failure has to empty it.
    for (size_t size : {size_t(0), size_t(16), size_t(31), size_t(33)}) {
        EXPECT_FALSE(ParseRaceWaypoints(two.data(), size, &list)) << size;
        EXPECT_TRUE(list.empty());
    }
}

TEST(RaceWaypoints, TheContentListsEndAtAFinishWithAPointAboveIt) {
    for (int32_t i = 0; i < kRaceRouteCount; ++i) {
        const std::vector<uint8_t> image = BuildRaceRouteImage(i);
        std::vector<RaceWaypoint> list;
        ASSERT_TRUE(ParseRaceWaypoints(image.data(), image.size(), &list)) << i;
        const RaceWaypoint& last = list.back();
        // size() - 2 cannot wrap, since parsing succeeds only with two records or more.
        const RaceWaypoint& finish = list[list.size() - 2];
        // Route 1 is built differently: it has no marked finish, its kinds are all 0, and its ends
        // lie the full course length apart on the ground plane, height left out.
        if (i == 1) {
            for (const RaceWaypoint& w : list)
                EXPECT_EQ(w.kind, 0u);
            const float dx = last.pos.x - list.front().pos.x, dz = last.pos.z - list.front().pos.z;
            EXPECT_NEAR(std::sqrt(dx * dx + dz * dz), kRaceCourseLength, 0.01f);
            continue;
        }
        // Only the low byte names the type of waypoint; the upper bits can hold more, as in the
        // 0x5000000 above. The last point may be 38 to 52 above the finish.
        EXPECT_EQ(finish.kind & 0xFF, 18u) << i;
        EXPECT_EQ(last.kind & 0xFF, 2u) << i;
        EXPECT_NEAR(last.pos.y - finish.pos.y, 45.0f, 7.0f) << i;
    }
    EXPECT_TRUE(BuildRaceRouteImage(5).empty());
}

// The last argument is the index of the last record, not the count. From x = 40 record 3 is only
// 10 away but is left out, so record 1 at distance 30 wins. From 20000 the closest is 19990 away,
// over the limit, which gives 0; a caller cannot tell that from a true match with record 0.
TEST(RaceWaypoints, TheNearestSearchSkipsTheLastRecordAndFallsBackToZero) {
    const RaceWaypoint list[4] = {{0, {0, 0, 0}}, {0, {10, 0, 0}}, {0, {10, 0, 0}}, {0, {30, 0, 0}}};
    const VECTOR near10{11, 0, 0}, beyond{40, 0, 0}, far{20000, 0, 0};
    EXPECT_EQ(FindNearestWaypoint(&near10, list, 3), 1); // the first of equal ones
    EXPECT_EQ(FindNearestWaypoint(&beyond, list, 3), 1); // record 3 is never chosen
    EXPECT_EQ(FindNearestWaypoint(&far, list, 3), 0);    // nothing within 10000
}

// Runs the commentary on a bare task whose work4 words carry its memory: 0 start comment made, 1
// last comment, 2 a toggle bit for each comment, 3 frames of cooldown.
class RaceComments : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        GetGameState() = GameStateWords{};
        GetGameState().level = 2;
        *GetRaceWork() = RaceWork{};
        SetupKipoRace(2, 1, 0); // no race in level 0: only the result is cleared
        race_ = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 0, nullptr);
    }
    // One race step with the new standings, stored afterwards as the race does.
    void Step(int32_t player, int32_t rival) {
        // Must come before the two stores: the old indices in the race work are what the new
        // standings are compared with. Stored first, the gap would never seem to change.
        RaceCommentary(race_, player, rival);
        GetRaceWork()->playerIndex = static_cast<int16_t>(player);
        GetRaceWork()->rivalIndex = static_cast<int16_t>(rival);
    }
    // Lets the cooldown run down while the standings hold. The first of these steps may itself be
    // a change of the gap.
    void Idle(int32_t frames, int32_t player, int32_t rival) {
        for (int32_t i = 0; i < frames; ++i)
            Step(player, rival);
    }
    int32_t Last() const { return race_->work4->words[1].i; }
    // Bit n belongs to comment n and flips each time that comment is played, so an unchanged bit
    // shows that nothing was played.
    int32_t Toggles() const { return race_->work4->words[2].i; }
    Task* race_ = nullptr;
};

TEST_F(RaceComments, TheStartCommentComesOnceTheRivalLeavesWaypointZero) {
    Step(0, 0);
    EXPECT_EQ(race_->work4->words[0].i, 0);
    Step(1, 1);
    EXPECT_EQ(race_->work4->words[0].i, 1);
    EXPECT_EQ(Last(), CommentStart);
    EXPECT_EQ(race_->work4->words[3].i, 180);
}

// The start comment blocks 180 steps. 178 idle ones and the next make 179, so that lead passes
// unsaid. The gap must then return to 0, which uses up step 180, because only a fresh change of
// lead on step 181 can be spoken.
TEST_F(RaceComments, CooldownNoRepeatAndTheSecondVoiceOfThePair) {
    Step(1, 1); // start comment
    Idle(178, 5, 5);
    Step(6, 5); // the player takes the lead within the 180 frames: nothing
    EXPECT_EQ(Last(), CommentStart);
    Step(5, 5);
    Step(6, 5); // cooldown over: the lead
    EXPECT_EQ(Last(), CommentPlayerLeads);
    EXPECT_EQ(Toggles() >> CommentPlayerLeads & 1, 1);
    Idle(181, 5, 5);
    // A comment that is held back as a repeat starts no cooldown either, which is why the rival's
    // lead is spoken in the very next step.
    Step(6, 5); // the same comment again is not played
    EXPECT_EQ(Toggles() >> CommentPlayerLeads & 1, 1);
    Step(4, 5); // the rival takes the lead
    EXPECT_EQ(Last(), CommentRivalLeads);
    Idle(181, 5, 5);
    Step(6, 5); // the lead again: the toggle flips back, so the pair's other voice plays
    EXPECT_EQ(Last(), CommentPlayerLeads);
    EXPECT_EQ(Toggles() >> CommentPlayerLeads & 1, 0);
    EXPECT_EQ(RaceCommentVoice(CommentPlayerLeads, 2, true), 209);
    EXPECT_EQ(RaceCommentVoice(CommentPlayerLeads, 2, false), 208);
    EXPECT_EQ(RaceCommentVoice(CommentPlayerLeads, 4, true), 220);
}

// In the notes p is player minus rival before the step and c the same after it. {9, 5} to {9, 8}
// goes from 4 to 1, so the rival is closing in; {5, 8} to {5, 12} ends at -7, which is not yet
// below -8.
TEST_F(RaceComments, TheStandingsPickTheComment) {
    struct Case {
        int32_t before[2], after[2];
        int32_t comment; // -1 none
    };
    const Case cases[] = {
        {{9, 5}, {9, 8}, CommentRivalClosing},   // c = 1 from p > 1
        {{5, 9}, {8, 9}, CommentPlayerClosing},  // c = -1 from p < -1
        {{5, 5}, {6, 5}, CommentPlayerLeads},    // c >= 1 from p < 1
        {{6, 5}, {5, 6}, CommentRivalLeads},     // c < 0 from p >= 0
        {{5, 8}, {5, 15}, CommentRivalFarAhead}, // c < -8 from p < 0
        {{5, 8}, {5, 12}, -1},                   // behind but within 8
        {{5, 6}, {7, 7}, -1},                    // equal indices
        {{5, 6}, {6, 7}, -1},                    // the same difference
    };
    for (const Case& c : cases) {
        SetUp();
        Step(1, 1);
        // 200 steps outlast the cooldown of 180. The jump from (1, 1) to the case's first
        // standings falls into the first of them, while the cooldown still holds, so it is not
        // spoken.
        Idle(200, c.before[0], c.before[1]);
        const int32_t before = Last();
        Step(c.after[0], c.after[1]);
        EXPECT_EQ(Last(), c.comment < 0 ? before : c.comment)
            << c.before[0] << "," << c.before[1] << " -> " << c.after[0] << "," << c.after[1];
    }
}

// The same step to (6, 5) would be spoken as the player's lead if the race were still open. A
// later loss replaces the win as the result.
TEST_F(RaceComments, NothingIsSaidOnceTheResultIsDecided) {
    Step(1, 1);
    Idle(200, 5, 5);
    RaceSetWon();
    Step(6, 5);
    EXPECT_EQ(Last(), CommentStart);
    RaceSetLost();
    EXPECT_EQ(RaceGetResult(), RaceLost);
}

TEST(RaceBanner, AWonRaceZoomsTheWinWordsToFourAndBackToTwo) {
    GameHeapInit();
    TaskPoolInit();
    RaceSetWon();
    // Created only after the result is set, because the banner chooses its words by it: first
    // sprite 3 for a win, 7 for a loss.
    Task* banner = CreateTask(kTaskFlagTaskWork, 3, RaceResultBannerExec);
    banner->exec(banner);
    EXPECT_EQ(RaceBannerFirstSprite(banner), 3);
    EXPECT_FLOAT_EQ(RaceBannerScale(banner), 0.5f);
    float top = 0.0f;
    // The highest scale has to be caught on the way, since the zoom passes 4 and has settled at 2
    // by the end of the 40 frames.
    for (int i = 0; i < 40; ++i) {
        banner->exec(banner);
        top = std::max(top, RaceBannerScale(banner));
    }
    EXPECT_FLOAT_EQ(top, 4.0f);
    EXPECT_FLOAT_EQ(RaceBannerScale(banner), 2.0f);
    RaceSetLost();
    Task* lost = CreateTask(kTaskFlagTaskWork, 3, RaceResultBannerExec);
    lost->exec(lost);
    EXPECT_EQ(RaceBannerFirstSprite(lost), 7);
}

} // namespace
