// Level 5's objects through the stage harness: the crater launch's count and range rule and its pieces'
// flight, the lava lake under the magma triggers and its hiding above 880, the hammer's harm by mode and
// the eruption's burst and column, and the sky round the backgrounds.
#include "collision/collision.h"
#include "collision/dynamicland.h"
#include "content/kaldreth.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "mainloop.h"
#include "player/playertables.h"
#include "render/drawbackend.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "stages/kaldreth.h"
#include "stages/kaldrethcrater.h"
#include "stages/kaldretheruption.h"
#include "stages/kaldrethhammer.h"
#include "stages/kaldrethlava.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Frames before a test touches anything. After them the tests take level tasks from the lists or
// create their own beside player 0, hold the player in place before each step, and read modes,
// heights and collision shapes back.
constexpr int kKaldrethobjectsWait = 220; // the title card and the fade
// On the rim's flat run beside group A's pieces, within 1000 of the groups' centre.
constexpr VECTOR kOnRim{-712.0f, 1085.0f, -205.0f};

// Walks only the top tasks of each level, not their children, so it cannot find a crater piece or
// a hammer's head. Null if no task runs exec.
Task* FindTaskKaldrethobjects(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

// Like the search above, it leaves out children: what it counts has to be created as a top task,
// as the blobs, shocks and thrown rocks are.
int CountTasks(TaskFunc exec) {
    int n = 0;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            n += t->exec == exec ? 1 : 0;
    return n;
}

bool SoundQueuedKaldrethobjects(int32_t id) {
    // A slot counts only while it has frames left, so an id lying in a spent slot is not taken for
    // a sound being asked for.
    for (int32_t i = 0; i < kSoundQueueSize; ++i)
        if (GetSoundRequest(i).id == id && GetSoundRequest(i).framesLeft != 0) return true;
    return false;
}

// Sets the position only, and only for the coming step. The player's own movement goes on, so
// callers repeat this before each step.
void Hold(const VECTOR& at) {
    PlayerTaskWorks[0]->position = at;
}

// Frames of one logic step each with the group's stood-on bit set as its pieces set it (or not), player 0
// held at `at`.
void StandFrames(Stage& stage, Task* group, int frames, bool standing, const VECTOR& at = kOnRim) {
    for (int i = 0; i < frames; ++i) {
        Hold(at);
        // Set before the step that reads it, and again for each frame. With standing false nothing
        // sets it, which is how a test steps the player off without moving it.
        if (standing) group->work->flags |= kCraterStoodOn;
        GetFrameEndState().logicFramesDue = 0; // one logic step: the bit stands for one frame
        stage.Step(1);
    }
}

// Enters act 0 as character 0 and looks up both crater groups. Tests that create a hammer or an
// eruption call GoToRim first, because they place it relative to kOnRim.
class KaldrethAct0 : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kKaldrethLevel, .act = 0, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kKaldrethobjectsWait);
        groupA_ = FindTaskKaldrethobjects(CraterGroupAExec);
        groupB_ = FindTaskKaldrethobjects(CraterGroupBExec);
        ASSERT_NE(groupA_, nullptr);
        ASSERT_NE(groupB_, nullptr);
    }
    // Player 0 held on the rim until the camera has followed it there.
    void GoToRim() {
        for (int i = 0; i < 60; ++i) {
            Hold(kOnRim);
            stage_->Step(1);
        }
    }
    std::unique_ptr<Stage> stage_;
    Task* groupA_ = nullptr;
    Task* groupB_ = nullptr;
};

TEST_F(KaldrethAct0, TwentyOneUnbrokenStandingFramesFireTheBurst) {
    Stage& stage = *stage_;
    StandFrames(stage, groupA_, 20, true);
    EXPECT_EQ(groupA_->work->mode, kCraterGroupWaiting);
    // One frame off the pieces has to clear the count. If it only paused, the next 20 frames would
    // bring it to 40 and the burst would come before the check below.
    StandFrames(stage, groupA_, 1, false); // stepped off: the count starts again
    StandFrames(stage, groupA_, 20, true);
    EXPECT_EQ(groupA_->work->mode, kCraterGroupWaiting);
    // The sound must not have been asked for yet, so finding it after the 21st frame ties it to
    // the burst.
    EXPECT_FALSE(SoundQueuedKaldrethobjects(128));
    StandFrames(stage, groupA_, 1, true);
    EXPECT_EQ(groupA_->work->mode, kCraterGroupLaunch);
    EXPECT_NE(groupA_->work->flags & kCraterBurst, 0);
    EXPECT_TRUE(SoundQueuedKaldrethobjects(128));
    EXPECT_GT(CountTasks(FlyingRockExec), 0) << "the vents throw rocks";
}

TEST_F(KaldrethAct0, BeyondOneThousandTheGroupIsFrozen) {
    Stage& stage = *stage_;
    int32_t count = 0;
    const CraterVent* vents = GetCraterVents(0, &count);
    ASSERT_EQ(count, 4);
    std::vector<int16_t> before;
    // Copies the counters, because vents points at the live ones and these go on counting once the
    // player is in range.
    for (int32_t i = 0; i < count; ++i)
        before.push_back(vents[i].counter);
    // 30 standing frames would be more than the 21 needed to launch, so a group that still waits
    // proves that distance alone stops it.
    StandFrames(stage, groupA_, 30, true, kKaldrethStartAct0); // 1399 from the centre
    for (int32_t i = 0; i < count; ++i)
        EXPECT_EQ(vents[i].counter, before[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(groupA_->work->mode, kCraterGroupWaiting) << "the count did not run either";
    // Back at kOnRim by the default argument and not standing: the vent moves on by exactly one,
    // so the vents need the player near but not on the pieces.
    StandFrames(stage, groupA_, 1, false);
    EXPECT_EQ(vents[0].counter, before[0] + 1);
}

TEST_F(KaldrethAct0, GroupBsPiecesFlyTowardAngle8000AndGroupAsTowardZero) {
    Stage& stage = *stage_;
    for (Task* group : {groupA_, groupB_}) {
        // 21 is the first count that fires. kOnRim is in range of both groups, so the same spot
        // serves for group B.
        StandFrames(stage, group, 21, true);
        ASSERT_NE(group->work->flags & kCraterBurst, 0);
        stage.Step(1);
        int pieces = 0;
        for (Task* c = group->child; c != nullptr; c = c->next) {
            // Pieces not in flight are skipped, and the total must match the group's full number,
            // so each piece has to have taken off.
            if (c->work->mode != kCraterPieceFlying) continue;
            ++pieces;
            const VECTOR& v = c->motionWork->speed;
            // Angles run to 0x10000 for a full circle, so 0x8000 is half a turn: group B goes
            // toward -x and group A toward +x, neither along z.
            if (group == groupB_)
                EXPECT_LT(v.x, -3.5f) << "speed 4 to 4.5, one frame of drag";
            else
                EXPECT_GT(v.x, 3.5f);
            EXPECT_NEAR(v.z, 0.0f, 0.01f);
        }
        EXPECT_EQ(pieces, group == groupA_ ? kCraterPiecesA : kCraterPiecesB);
    }
}

TEST_F(KaldrethAct0, APieceWithoutALandRecordIsLeftOut) {
    std::vector<OBJECT*> taken;
    // Takes land records until none is left, so the group created next cannot get one for its
    // pieces.
    while (OBJECT* node = AllocDynamicLand())
        taken.push_back(node);
    Task* group = CreateTask(kTaskFlagTaskWork, 3, CraterGroupAExec);
    ASSERT_NE(group, nullptr);
    Hold(kOnRim);
    stage_->Step(3);
    // The group itself goes on running without any child; a piece is dropped whole, not made
    // without land.
    EXPECT_EQ(group->child, nullptr);
    // Gives the records back, so the pool is as full as before for whatever runs next.
    for (OBJECT* node : taken)
        FreeDynamicLand(node);
    FreeTask(group);
}

// A hammer placed beside player 0 with the given parameters.
Task* PlaceHammer(float fall, float rise) {
    Task* hammer = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 3, HammerInit);
    if (hammer == nullptr) return nullptr;
    hammer->work->position = {kOnRim.x + 150.0f, kOnRim.y, kOnRim.z};
    // scale.y is the fall's acceleration and scale.z the rise. No step runs between the creation
    // and these writes, so the hammer finds them on its first step.
    hammer->work->scale = {0.0f, fall, rise};
    return hammer;
}

// The masked low bits of the head's damage and push fields. -1 stands for a head that has no shape
// yet and cannot be mistaken for a masked value, which is never negative.
struct HeadState {
    int attack;
    int solid;
};
HeadState Head(Task* hammer) {
    const Task* head = GetHammerHead(hammer);
    // Each link may still be null, since the head and its collision come up only after the hammer
    // has started running, so the chain is followed one step at a time.
    const CollisionInfo* c = head != nullptr ? head->work->collision : nullptr;
    const CollisionShape* s = c != nullptr ? c->shapes : nullptr;
    return s == nullptr ? HeadState{-1, -1} : HeadState{s->damage & 3, s->push & 7};
}

TEST_F(KaldrethAct0, AHammerWithoutFallAccelerationNeverFalls) {
    GoToRim();
    Task* hammer = PlaceHammer(0.0f, 60.0f);
    ASSERT_NE(hammer, nullptr);
    for (int i = 0; i < 120; ++i) {
        Hold(kOnRim);
        stage_->Step(1);
    }
    // The hammer counts as falling while it hangs raised. With no acceleration its speed stays
    // exactly 0, it never lands, and the rise of 60 never comes into use.
    EXPECT_EQ(hammer->work->mode, kHammerFalling);
    EXPECT_EQ(hammer->work->user0.f, kHammerRaised);
    EXPECT_EQ(hammer->work->user1.f, 0.0f);
    EXPECT_EQ(Head(hammer).attack, 2) << "raised: harmful";
    EXPECT_EQ(Head(hammer).solid, 0);
    FreeTask(hammer);
}

// Harmful from the raised start of each fall until it lands.
TEST_F(KaldrethAct0, TheHammerHurtsOnlyWhileRaisedOrFallingAndIsSolidDown) {
    GoToRim();
    Task* hammer = PlaceHammer(0.5f, 60.0f);
    ASSERT_NE(hammer, nullptr);
    std::vector<uint8_t> seen;
    for (int i = 0; i < 900; ++i) {
        Hold(kOnRim);
        stage_->Step(1);
        const uint8_t mode = hammer->work->mode;
        // Notes a mode only when it changes, so seen is the order of modes however long each
        // lasts.
        if (seen.empty() || seen.back() != mode) seen.push_back(mode);
        const HeadState h = Head(hammer);
        if (h.attack < 0) continue;   // the head's first frame is still to come
        if (mode != kHammerFalling) { // down, hauled up and resting up: solid, harmless
            EXPECT_EQ(h.attack, 0) << int(mode);
            EXPECT_EQ(h.solid, 7) << int(mode);
        } else {
            EXPECT_EQ(h.attack, 2) << int(mode);
            EXPECT_EQ(h.solid, 0) << int(mode);
        }
    }
    const std::vector<uint8_t> cycle{kHammerFalling, kHammerDown, kHammerRising, kHammerUp, kHammerFalling};
    // The cycle ends with a second fall to show that it repeats. The length is checked first,
    // because equal reads as many entries from seen as cycle has.
    ASSERT_GE(seen.size(), cycle.size());
    EXPECT_TRUE(std::equal(cycle.begin(), cycle.end(), seen.begin()));
    FreeTask(hammer);
}

TEST_F(KaldrethAct0, TheEruptionBurstsWithEightBlobsAndItsColumnStopsAt100) {
    GoToRim();
    Task* erupt = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 3, EruptExec);
    ASSERT_NE(erupt, nullptr);
    erupt->work->position = {kOnRim.x + 60.0f, kOnRim.y, kOnRim.z};
    int frames = 0;
    // Gives up after 100 frames, so an eruption that never flows fails the assert below and does
    // not hang the test.
    while (erupt->work->mode != kEruptFlow && frames < 100) {
        Hold(kOnRim);
        stage_->Step(1);
        ++frames;
    }
    ASSERT_EQ(erupt->work->mode, kEruptFlow);
    // Counted on the frame the flow starts, while all eight blobs are still there and the shock,
    // which lasts 31 frames, has not ended.
    EXPECT_EQ(CountTasks(LavaBlobExec), 8);
    EXPECT_EQ(CountTasks(EruptionShockExec), 1);
    for (int i = 0; i < 300; ++i) {
        Hold(kOnRim);
        stage_->Step(1);
    }
    const CollisionShape* column = &erupt->work->collision->shapes[0];
    EXPECT_EQ(erupt->motionWork->words[EruptColumn].f, kEruptionColumnTop);
    // The height is kept in the task's word and in the collision shape. Both must stop at the same
    // top, or the harm would not match the column.
    EXPECT_EQ(column->b, kEruptionColumnTop);
    EXPECT_EQ(column->flags & ShapeDisabled, 0u);
    EXPECT_EQ(CountTasks(EruptionShockExec), 0) << "31 frames";
    FreeTask(erupt);
}

// The lid opens for a touch of player 0, except for character 3; its halves slide 18 apart along z.
TEST(KaldrethLid, Character3NeverOpensTheLid) {
    for (int32_t character : {0, 3}) {
        Stage stage(StageSetup{.level = kKaldrethLevel, .act = 0, .character = character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kKaldrethobjectsWait);
        for (int i = 0; i < 60; ++i) {
            Hold(kOnRim);
            stage.Step(1);
        }
        Task* lid = CreateTask(kTaskFlagTaskWork, 3, LidExec);
        ASSERT_NE(lid, nullptr);
        lid->work->position = {kOnRim.x + 30.0f, kOnRim.y, kOnRim.z};
        for (int i = 0; i < 260; ++i) {
            Hold(kOnRim);
            stage.Step(1);
        }
        if (character == 3) {
            // Mode 1 is still waiting for a touch, even though character 3 has been held beside
            // the lid for all 260 frames.
            EXPECT_EQ(lid->work->mode, 1);
        } else {
            EXPECT_EQ(lid->work->mode, 3) << "opened and done";
            for (Task* half = lid->child; half != nullptr; half = half->next) {
                const float moved = half->work->position.z - lid->work->position.z;
                // The half with value 0 slides toward +z and the other toward -z, 18 each from the
                // lid's own position.
                EXPECT_NEAR(moved, half->work->value == 0 ? 18.0f : -18.0f, 0.2f);
            }
        }
        FreeTask(lid);
    }
}

// The same eruption twice gives the same blobs, rocks and trace, frame for frame.
TEST(KaldrethDeterminism, TheEruptionPlaysTheSameTwice) {
    auto run = [] {
        Stage stage(StageSetup{.level = kKaldrethLevel, .act = 0, .character = 0});
        EXPECT_TRUE(stage.Ready());
        stage.Step(kKaldrethobjectsWait);
        for (int i = 0; i < 60; ++i) {
            Hold(kOnRim);
            stage.Step(1);
        }
        Task* erupt = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 3, EruptExec);
        erupt->work->position = {kOnRim.x + 60.0f, kOnRim.y, kOnRim.z};
        std::vector<float> state;
        for (int i = 0; i < 150; ++i) {
            Hold(kOnRim);
            stage.Step(1);
            // Blobs come and go, so the number of values per frame varies. Two equal vectors
            // therefore also mean the same number of tasks in the same order.
            for (int level = 0; level <= 8; ++level)
                for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
                    if (t->exec == LavaBlobExec || t->exec == EruptExec)
                        state.insert(state.end(),
                                     {t->work->position.x, t->work->position.y, t->work->position.z});
        }
        FreeTask(erupt);
        return std::make_pair(state, stage.TraceText());
    };
    const auto first = run();
    const auto second = run();
    // The eruption alone gives 150 * 3 = 450 values, so more than that proves that blobs were
    // recorded too.
    EXPECT_GT(first.first.size(), 150u * 3u);
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

// Counts the draws of one model.
class ModelCounter final : public DrawBackEnd {
  public:
    // The model serves only as an address to compare with and is never read.
    explicit ModelCounter(const void* model) : model_(model) {}
    void Submit(const DrawCall& c) override {
        // Counts and drops: nothing is passed on, so no picture is drawn while this back end is
        // set.
        if (c.op == DrawOp::Model && c.object == model_) ++count_;
    }
    // Returns the count and sets it back to 0, so each call tells of the draws since the last one.
    int Take() { return std::exchange(count_, 0); }

  private:
    const void* model_;
    int count_ = 0;
};

// Enters act 1 and requires the lava lake and the shared record KaldrethMagmaWork. A trigger
// writes its top and rise to that record, the lake takes them from there and writes its own height
// back.
class KaldrethAct1 : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kKaldrethLevel, .act = 1, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kKaldrethobjectsWait);
        lake_ = FindTaskKaldrethobjects(LavaLakeExec);
        ASSERT_NE(lake_, nullptr);
        ASSERT_NE(KaldrethMagmaWork, nullptr);
    }
    // A trigger at player 0 with the top and the rise; the frames until it is gone.
    void Trigger(float top, float rise) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, MagmaTriggerExec);
        ASSERT_NE(t, nullptr);
        // Created right on the player, so the touch comes within a few steps without moving
        // anyone.
        t->work->position = PlayerTaskWorks[0]->position;
        t->work->scale = {20.0f, top, rise};
        // The trigger removes itself once touched, so it is checked to be live before its exec is
        // read. The exec test covers a task that is live but no longer this trigger.
        for (int i = 0; i < 10 && IsTaskLive(t) != 0 && t->exec == MagmaTriggerExec; ++i)
            Step1();
        EXPECT_FALSE(IsTaskLive(t) != 0 && t->exec == MagmaTriggerExec) << "touched once, then gone";
    }
    // One frame of one logic step.
    void Step1() {
        GetFrameEndState().logicFramesDue = 0;
        stage_->Step(1);
    }
    std::unique_ptr<Stage> stage_;
    Task* lake_ = nullptr;
};

TEST_F(KaldrethAct1, ATriggerWithoutRiseLeavesTheLakeBobbing) {
    EXPECT_EQ(lake_->work->mode, kLavaLakeResting);
    EXPECT_NEAR(lake_->work->position.y, kLavaLakeHeight, 0.71f);
    Trigger(400.0f, 0.0f);
    // The top is stored even though the rise is 0. The lake starts only on a rise, so it goes on
    // bobbing about its old height and not toward 400.
    EXPECT_EQ(KaldrethMagmaWork->scale.x, 400.0f);
    for (int i = 0; i < 60; ++i) {
        Step1();
        EXPECT_EQ(lake_->work->mode, kLavaLakeResting);
        EXPECT_NEAR(lake_->work->position.y, kLavaLakeHeight, 0.71f);
        // The record must follow the bob on each step, not only during a rise.
        EXPECT_EQ(KaldrethMagmaWork->position.y, lake_->work->position.y);
    }
}

TEST_F(KaldrethAct1, ATopBelowTheLakeEndsTheRiseThere) {
    Trigger(100.0f, 0.5f);
    Step1();
    Step1();
    EXPECT_EQ(lake_->work->mode, kLavaLakeResting);
    // The lake already stands above 100, so the rise ends at once and the lake is set down to the
    // top: it does not stay where it was.
    EXPECT_EQ(lake_->work->user0.f, 100.0f) << "rests about the top";
    EXPECT_EQ(KaldrethMagmaWork->scale.y, 0.0f) << "the rise is spent";
    EXPECT_NEAR(lake_->work->position.y, 100.0f, 0.71f);
}

TEST_F(KaldrethAct1, ATriggerRaisesTheLakeToItsTopAndTheRecordFollows) {
    Trigger(140.0f, 0.5f);
    float previous = lake_->work->position.y;
    // Steps already taken inside Trigger are not counted. More than 15 at 0.5 each means the lake
    // climbed over 7.5 here and did not jump to its top.
    int rising = 0;
    for (int i = 0; i < 60; ++i) {
        Step1();
        if (lake_->work->mode == kLavaLakeRising) {
            ++rising;
            // Compared only while rising, since the bob at rest also goes down.
            EXPECT_GT(lake_->work->position.y, previous);
            EXPECT_FLOAT_EQ(GetMagmaFrameChange(KaldrethMagmaWork), 0.5f);
        }
        previous = lake_->work->position.y;
    }
    EXPECT_GT(rising, 15);
    EXPECT_EQ(lake_->work->mode, kLavaLakeResting);
    EXPECT_NEAR(lake_->work->position.y, 140.0f, 0.71f);
}

TEST_F(KaldrethAct1, AboveHeight880Character0DoesNotSeeTheLake) {
    const OBJECT* lake = GetKaldrethArt().lavaLake;
    ModelCounter counter(lake->model);
    DrawBackEnd* previous = SetDrawBackEnd(&counter);
    struct Case {
        float y;
        bool drawn;
    };
    // Goes high, low and high again, to show that the lake comes back into view and is hidden
    // anew, not switched off for good.
    for (const Case& c : {Case{900.0f, false}, Case{850.0f, true}, Case{900.0f, false}}) {
        PlayerTaskWorks[0]->position.y = c.y;
        Step1();
        // Take clears the count, so each height is judged by its own single step.
        EXPECT_EQ(counter.Take() > 0, c.drawn) << c.y;
    }
    // The counter is a local, so the old back end must be set again before the test returns.
    // Between the two calls there are only EXPECT checks, which never leave the function early.
    SetDrawBackEnd(previous);
    ASSERT_NE(lake_->work->collision, nullptr) << "it still hurts";
    // Read after a step at height 900: hiding the lake leaves its collision and its harm as they
    // were.
    EXPECT_EQ(lake_->work->collision->shapes[0].damage, 0x22);
}

} // namespace

namespace {

// Starts inside out, so the first point sets each bound. A model without points stays that way and
// changes nothing when merged by min and max. The lowest y is not kept, as no check needs it.
struct Extent {
    float x0 = 1e9f, x1 = -1e9f, y1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
};

Extent ExtentOf(const MODEL* m) {
    Extent e;
    for (uint32_t i = 0; i < m->pointCount; ++i) {
        const VECTOR& p = m->points[i];
        e.x0 = std::min(e.x0, p.x), e.x1 = std::max(e.x1, p.x), e.y1 = std::max(e.y1, p.y);
        e.z0 = std::min(e.z0, p.z), e.z1 = std::max(e.z1, p.z);
    }
    return e;
}

// The last background holds the sky: its walls and lid stand round the other backgrounds and round the
// courses (x -4200..1150, z -2850..1150 in the backgrounds' space), so the sky shows above all of them.
TEST(KaldrethBackgrounds, TheSkyStandsRoundTheOtherBackgroundsAndTheCourses) {
    const KaldrethArt& art = GetKaldrethArt();
    const Extent sky = ExtentOf(art.backgrounds[kKaldrethBackgrounds - 1]);
    // Starts from the courses' own bounds with a height of 1450, so the sky has to enclose these
    // even if the other backgrounds are smaller.
    Extent inside{-4200.0f, 1150.0f, 1450.0f, -2850.0f, 1150.0f};
    for (int32_t i = 0; i < kKaldrethBackgrounds - 1; ++i) {
        const Extent e = ExtentOf(art.backgrounds[i]);
        // Grows the box by each background: one reaching x -5000 would move x0 from -4200 to
        // -5000, while one reaching only -3000 would leave it.
        inside = {std::min(inside.x0, e.x0), std::max(inside.x1, e.x1), std::max(inside.y1, e.y1),
                  std::min(inside.z0, e.z0), std::max(inside.z1, e.z1)};
    }
    // Strictly beyond on all four sides and above: a sky wall level with another background's edge
    // would fail.
    EXPECT_LT(sky.x0, inside.x0);
    EXPECT_GT(sky.x1, inside.x1);
    EXPECT_LT(sky.z0, inside.z0);
    EXPECT_GT(sky.z1, inside.z1);
    EXPECT_GT(sky.y1, inside.y1);
}

} // namespace
