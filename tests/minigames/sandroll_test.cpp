// The sand-board course's moving obstacles: a roller tumbles down its track once and rests at its end,
// even after the board left and came back; a train runs head to tail again and again while the board
// stays near, goes at once when it leaves and starts again from the head; the small train raises its
// dust at its four moments; dust rises, holds and settles.
#include "minigames/sandroll.h"

#include "objects/gameutil.h"
#include "sandfixture.h"

#include <vector>

namespace {

// The roller and train tests call only the spawner's exec. That call also moves the rollers,
// segments and dust hanging under it, so one call is one frame for the whole obstacle.
class SandRoll : public SandFixture {
  protected:
    // Points lie 10 apart along x and lose dropPerPoint in y each time, so Track(20, 3.0f) runs
    // from x 0 to {190, -57, 0}. The records keep only the data pointer, so the vector has to
    // outlive the tasks that follow it.
    static std::vector<VECTOR> Track(int32_t points, float dropPerPoint) {
        std::vector<VECTOR> t;
        for (int32_t i = 0; i < points; ++i)
            t.push_back({10.0f * float(i), -dropPerPoint * float(i), 0.0f});
        return t;
    }
};

// Three distances from the track's end are tried: at 2100 no roller appears, at 1900 one does, and
// at 2600 it is freed. A roller that has finished must come back at rest, not at the start of the
// track.
TEST_F(SandRoll, ARollerTumblesDownOnceAndRestsAtTheEndWhenTheBoardComesBack) {
    const std::vector<VECTOR> track = Track(20, 3.0f);
    SandRollerRecord record{1, 0, 0, 0x38E3, 0, 0x38E, track.data(), 20, 1.0f, GetSandArt().roller};
    Task* spawner = CreateTaskFromInfo(3, &SandRollerSpawnerInfo, &record);
    ASSERT_NE(spawner, nullptr);
    // The live word reads 0 while the spawner exists and 1 again once FreeTask has taken the
    // spawner away, as the last check of this test shows.
    EXPECT_EQ(record.live, 0);
    PlacePlayer({track.back().x + 2100.0f, 0.0f, 0.0f});
    spawner->exec(spawner);
    EXPECT_EQ(spawner->child, nullptr) << "2100 from the track's end";
    PlacePlayer({track.back().x + 1900.0f, 0.0f, 0.0f});
    spawner->exec(spawner);
    Task* roller = spawner->child;
    ASSERT_NE(roller, nullptr);
    EXPECT_EQ(roller->work->position.x, track[0].x) << "moving from the start";
    int32_t frames = 0;
    bool pushedDown = false;
    VECTOR last = roller->work->position;
    while (frames < 200) {
        spawner->exec(spawner);
        ++frames;
        pushedDown = pushedDown || roller->work3->block[0].words[5].f < 0.0f;
        // Both conditions are needed. The roller reaches the last point on frame 19 and stays
        // there from frame 20, but it goes on turning until its angle comes round to 0 on frame
        // 57. Testing x alone would stop the count too early.
        if (roller->work->position.x == last.x && roller->work->angle.x == 0) break;
        last = roller->work->position;
    }
    EXPECT_FALSE(pushedDown) << "the land's push never points down";
    EXPECT_EQ(roller->work->position.x, track.back().x);
    // 19 points, then turning on from 0x38E3 + 19 x 0x38E = 31853 until a step reaches the full turn:
    // 37 more steps and the one that lands on it.
    EXPECT_EQ(frames, 19 + 38);

    PlacePlayer({track.back().x + 2600.0f, 0.0f, 0.0f});
    spawner->exec(spawner);
    EXPECT_EQ(spawner->child, nullptr) << "freed when the board is beyond 2500";
    PlacePlayer({track.back().x + 100.0f, 0.0f, 0.0f});
    spawner->exec(spawner);
    // The earlier roller pointer belongs to the freed task, so the new one is read from the
    // spawner's child list.
    ASSERT_NE(spawner->child, nullptr);
    EXPECT_EQ(spawner->child->work->position.x, track.back().x) << "back at rest at the end";
    EXPECT_EQ(spawner->child->work->angle.x, 0);
    FreeTask(spawner);
    EXPECT_EQ(record.live, 1);
}

// The track is flat, and distance is taken from its middle instead of its end: nothing starts at
// 1300, the head starts at 1100.
TEST_F(SandRoll, ATrainRunsHeadToTailWhileTheBoardIsNearAndGoesWhenItLeaves) {
    const std::vector<VECTOR> track = Track(40, 0.0f);
    SandTrainRecord record{1,
                           5,
                           0,
                           0,
                           track.data(),
                           40,
                           1.0f,
                           {3, 2, 4},
                           nullptr,
                           0,
                           GetSandArt().trainHead,
                           GetSandArt().trainBody,
                           GetSandArt().trainTail};
    Task* spawner = CreateTaskFromInfo(3, &SandTrainSpawnerInfo, &record);
    ASSERT_NE(spawner, nullptr);
    const VECTOR middle = track[19];
    PlacePlayer({middle.x + 1300.0f, 0.0f, 0.0f});
    spawner->exec(spawner);
    EXPECT_EQ(Children(spawner, SandTrainSegmentExec), 0);
    PlacePlayer({middle.x + 1100.0f, 0.0f, 0.0f});
    // Holds the frames on which the segment count rose. The expected gaps 4, 3, 3 and 5 are each
    // one more than the waits 3, 2, 2 and 4, taken from the record's {3, 2, 4}.
    std::vector<int32_t> spawnFrames;
    int32_t count = 0;
    for (int32_t frame = 0; frame < 40; ++frame) {
        spawner->exec(spawner);
        const int32_t now = Children(spawner, SandTrainSegmentExec);
        if (now > count) spawnFrames.push_back(frame);
        // Falls are stored as well, so that after a segment leaves, the next one to start still
        // counts as a rise.
        count = now;
    }
    // The head, a body 3 frames later, the next after 2, the last body after 4, the tail after 4.
    EXPECT_EQ(spawnFrames, (std::vector<int32_t>{0, 4, 7, 10, 15}));
    bool again = false;
    for (int32_t frame = 0; frame < 60 && !again; ++frame) {
        spawner->exec(spawner);
        again = Children(spawner, SandTrainSegmentExec) == 1;
    }
    EXPECT_TRUE(again) << "the last segment left the track and the head starts again";

    PlacePlayer({middle.x + 2500.0f, 0.0f, 0.0f});
    spawner->exec(spawner);
    // The whole child list has to be empty after a single spawner call, not just shorter by one
    // segment.
    EXPECT_EQ(spawner->child, nullptr) << "every segment goes at once";
    PlacePlayer({middle.x, 0.0f, 0.0f});
    spawner->exec(spawner);
    EXPECT_EQ(Children(spawner, SandTrainSegmentExec), 1) << "from the head";
}

TEST_F(SandRoll, TheSmallTrainRaisesItsDustAtItsFourMoments) {
    SandTrainRecord* small = &GetSandTrainRecords()[kSandTrains - 1];
    ASSERT_EQ(small->scale, 0.25f);
    // This record sits in the shared table, not on the test's stack, so the live word is set by
    // hand and does not depend on what an earlier test left there.
    small->live = 1;
    Task* spawner = CreateTaskFromInfo(3, &SandTrainSpawnerInfo, small);
    // Standing at the middle point keeps the board near for all 180 frames, so the train is not
    // taken away between two dust moments.
    PlacePlayer(small->track[small->pointCount / 2]);
    std::vector<int32_t> raised;
    int32_t clouds = 0;
    for (int32_t frame = 0; frame < 180; ++frame) {
        spawner->exec(spawner);
        int32_t now = 0;
        for (const Task* c = spawner->child; c != nullptr; c = c->next)
            if (c->exec == SandDustExec) ++now;
        // Only a rise of the count is noted, so a cloud that started on the very frame another
        // ended would not show up here.
        if (now > clouds) raised.push_back(frame);
        clouds = now;
        // The first cloud starts on frame 7, so its stop byte is looked at on frame 51. The byte
        // lives in the trigger.
        if (frame == 7 + 44) {
            EXPECT_EQ(small->triggers[0].stopped, 1) << "told to settle 44 frames later";
        }
    }
    EXPECT_EQ(raised, (std::vector<int32_t>{7, 42, 69, 127}));
    FreeTask(spawner);
}

// Here the dust is run directly, without a train. Its mode goes from 0 while rising to 1 while
// holding and 2 while settling, and it leaves 1 only after the stop byte is set.
TEST_F(SandRoll, DustRisesHoldsAndSettlesWhenTold) {
    Task* parent = CreateTask(kTaskFlagTaskWork, 3, Idle);
    const VECTOR offsets[7] = {};
    const SandDustLook look{offsets, 7, 10.0f};
    uint8_t stopped = 0;
    const VECTOR at{5.0f, 6.0f, 7.0f};
    // The dust is handed the address of the stop byte, which is how the later write to the local
    // variable reaches it. The byte must therefore live as long as the dust does.
    Task* dust = SandStartDust(parent, &at, &look, &stopped);
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->work->position.y, 6.0f);
    int32_t frames = 0;
    while (dust->work->mode == 0 && frames < 100) {
        dust->exec(dust);
        ++frames;
    }
    // 1 / 0.02 gives 50 steps. The margin of one allows for rounding when the fraction is added up
    // in floats.
    EXPECT_NEAR(frames, 50, 1) << "0.02 a frame up to full";
    for (int i = 0; i < 30; ++i)
        dust->exec(dust);
    EXPECT_EQ(dust->work->mode, 1) << "it holds";
    stopped = 1;
    dust->exec(dust);
    EXPECT_EQ(dust->work->mode, 2);
    frames = 0;
    while (dust->work->mode == 2 && frames < 200) {
        dust->exec(dust);
        ++frames;
    }
    EXPECT_NEAR(frames, 100, 1) << "0.01 a frame down to nothing";
    dust->exec(dust);
    EXPECT_NE(dust->exec, SandDustExec) << "gone";
}

} // namespace
