// The jungle field played headless through the stage harness: the cave updraft from act 0's start into
// act 1, the carried key at entry, the per-act scenery and display, the hint actors and walkers, the well,
// the pyramid, the whirlwind and a key at a lock.
#include "content/jungle.h"
#include "fields/city/citypeople.h"
#include "fields/fieldentry.h"
#include "fields/jungle/jdchangers.h"
#include "fields/jungle/jdcommon.h"
#include "fields/jungle/jdfield.h"
#include "fields/jungle/jdhints.h"
#include "fields/jungle/jdkeys.h"
#include "fields/jungle/jdpeople.h"
#include "fields/jungle/jdscenery.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "mainloop.h"
#include "objects/spritepool.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::TraceFrame;

// The title card and the fade before play.
constexpr int32_t kIntroFrames = 230;

// The whole run is stepped first and then read back from the trace. The index i only moves
// forward, from the first frame with a player to the entry into the updraft, the act change and
// the arrival in act 1.
TEST(JDFieldPlay, CaveUpdraftLiftsFromActZerosStartIntoActOne) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0, .pads = "220 0\n60 0 0 -128\n300 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(600);
    const std::vector<TraceFrame>& t = stage.Trace();
    size_t i = 0;
    while (i < t.size() && !t[i].player)
        ++i;
    // The searches stop at the end of the trace when nothing matches, so the index is checked
    // before it is used to read a frame.
    ASSERT_LT(i, t.size());
    EXPECT_EQ(t[i].act, 0);
    EXPECT_NEAR(t[i].pos[0], -9.0f, 0.01f) << t[i].text;
    EXPECT_NEAR(t[i].pos[1], 213.0f, 0.5f) << t[i].text;
    EXPECT_NEAR(t[i].pos[2], 1200.0f, 0.01f) << t[i].text;
    // The frames in the updraft's cylinder up to the act change: y rises on each after the first, and the
    // 21st moves the player on.
    auto inUpdraft = [](const TraceFrame& f) {
        // The horizontal distance is compared squared, which needs no root. The height counts both
        // above and below the cave's point, so the cylinder is twice kJDUpdraftHeight tall.
        const float dx = f.pos[0] - kJungleCaveX, dz = f.pos[2] - kJungleCaveZ, dy = f.pos[1] - kJungleCaveY;
        return dx * dx + dz * dz <= kJDUpdraftRadius * kJDUpdraftRadius && dy >= -kJDUpdraftHeight &&
               dy <= kJDUpdraftHeight;
    };
    while (i < t.size() && !inUpdraft(t[i]))
        ++i;
    ASSERT_LT(i, t.size()) << "the updraft was never reached";
    const size_t enter = i;
    // The entry frame is skipped because the frame before it lies outside the updraft, and its
    // height says nothing about the lift. From there each play frame is compared with the one
    // before.
    for (++i; i < t.size() && t[i].state == kStageModePlay; ++i)
        EXPECT_GT(t[i].pos[1], t[i - 1].pos[1]) << t[i].text;
    ASSERT_LT(i, t.size());
    EXPECT_EQ(t[i].state, kStageModeChangeAct) << t[i].text;
    // Both ends count: entering at index 300 and changing act at index 320 makes 320 - 300 + 1 =
    // 21 frames.
    EXPECT_EQ(i - enter + 1, static_cast<size_t>(kJDUpdraftFrames + 1)) << "the 21st frame in the updraft";
    // Both conditions are needed, as a frame of the change can show the new act before there is a
    // player whose position can be checked.
    while (i < t.size() && !(t[i].act == 1 && t[i].player))
        ++i;
    ASSERT_LT(i, t.size()) << "act 1 was never reached: " << t.back().text;
    EXPECT_EQ(t[i].level, 33);
    EXPECT_NEAR(t[i].pos[0], -15.0f, 0.01f) << t[i].text;
    EXPECT_NEAR(t[i].pos[1], 7.0f, 0.5f) << t[i].text;
    EXPECT_NEAR(t[i].pos[2], -11.0f, 0.01f) << t[i].text;
    EXPECT_EQ(t.back().act, 1) << "play goes on behind the cave: " << t.back().text;
}

TEST(JDFieldPlay, CarriedKindZeroKeyIsHandedOverFiveFramesAfterEntry) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kIntroFrames);
    SetPlayerCarryType(0, 1);
    JDFieldCheckCarriedItem();
    // Four frames and then one more pin the delay to exactly five; a key that came early would
    // fail the first check.
    stage.StepLogicFrames(4);
    EXPECT_EQ(JDKeyHolder(0)->key, nullptr) << "not yet";
    stage.StepLogicFrames(1);
    Task* key = JDKeyHolder(0)->key;
    ASSERT_NE(key, nullptr) << "a kind-0 key five frames after entry";
    EXPECT_EQ(key->work->value, 0u) << "kind 0";
    stage.StepLogicFrames(2);
    EXPECT_NE(key->work->flags & kTaskWorkOutsideControl, 0) << "player 1 holds it";
    EXPECT_EQ(GetPlayerCarryType(0), 1);
    // Other carry types: 2, 7, 8 and 9 stay, the rest are cleared.
    for (int32_t type : {2, 3, 7, 8, 9, 10, 11}) {
        SetPlayerCarryType(0, type);
        JDFieldCheckCarriedItem();
        // Of the types tried here 3, 10 and 11 must come back as 0, while 2, 7, 8 and 9 must be
        // left as they were.
        const bool kept = type == 2 || type == 7 || type == 8 || type == 9;
        EXPECT_EQ(GetPlayerCarryType(0), kept ? type : 0) << "carry type " << type;
    }
}

TEST(JDFieldPlay, ActZeroDisplayScrollsWaterfallsAndSteamsOnlyInPlay) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kIntroFrames);
    OBJECT* fall = JDActObject(0, 224);
    ASSERT_NE(fall, nullptr);
    ASSERT_NE(fall->model, nullptr);
    // Points into the live model data, so reading through it again after a display call shows how
    // far the texture has scrolled.
    const int16_t* v = &fall->model->meshsets[1].uvs[39].v;
    int16_t* stageMode = &GetGameState().stageMode;
    // The mode is overwritten directly in the game state below, so the old value is kept and put
    // back before the stage steps or shuts down.
    const int16_t savedMode = *stageMode;
    *stageMode = kStageModePause;
    int16_t before = *v;
    GetMainLoopBlock().frameCounter = 0; // the steam's first row
    uint32_t freeSprites = GetFreeSpriteTaskCount();
    // Called by hand and not through a stepped frame, so the frame counter stays at 0 and the mode
    // is the only thing that differs between the two calls.
    JDFieldBgDisplay(nullptr);
    EXPECT_EQ(*v, before) << "the waterfalls stop in in-stage state 16";
    EXPECT_EQ(GetFreeSpriteTaskCount(), freeSprites) << "no steam outside in-stage state 15";
    EXPECT_EQ(JDEmitSteam(3), 0) << "remainder 3 makes none";
    *stageMode = kStageModePlay;
    before = *v;
    // The sprite count is taken afresh, so the difference of three belongs to the next display
    // call alone.
    freeSprites = GetFreeSpriteTaskCount();
    JDFieldBgDisplay(nullptr);
    EXPECT_EQ(*v, before + 10) << "object 224's last pair moves by 10";
    EXPECT_EQ(GetFreeSpriteTaskCount(), freeSprites - 3) << "three puffs of steam";
    const OBJECT* fine = JDActObject(0, 220);
    ASSERT_NE(fine, nullptr);
    *stageMode = savedMode;
    // The per-act table: the seven scenery tasks and the texture animation.
    for (int32_t n = 0; n < 8; ++n)
        EXPECT_NE(JDFieldActTask(n), nullptr) << "slot " << n;
    // Slots 0 to 7 are filled in act 0, and an index of 8 must give null.
    EXPECT_EQ(JDFieldActTask(8), nullptr);
}

TEST(JDFieldPlay, TheSkiesOfActsZeroToTwoHaveTheirTexturesLoaded) {
    // The sky of each act draws with its own list (lists 9, 10 and 11); a list left unloaded draws the
    // sky black.
    Stage stage(StageSetup{.level = 33, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kIntroFrames);
    // All three lists are checked from act 2, so the skies of the other two acts must be loaded
    // here as well.
    for (int32_t n : {9, 10, 11}) {
        const TEXLIST* list = JDTexList(n);
        ASSERT_NE(list, nullptr) << "list " << n;
        // An empty list would let the loop below pass without looking at a single texture.
        ASSERT_GT(list->nbTexture, 0u) << "list " << n;
        for (uint32_t i = 0; i < list->nbTexture; ++i)
            EXPECT_NE(list->textures[i].texaddr, nullptr) << "list " << n << " texture " << i;
    }
}

TEST(JDFieldPlay, AtMostThreeHintActorsAndNoWalkersOutsideActTwo) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kIntroFrames);
    EXPECT_EQ(JDHintActorCount(), kJDMaxHintActors) << "act 0 lists eight, three are made";
    JDFieldEventStart(); // a second start without an end frees the first ones
    stage.StepLogicFrames(1);
    // Counts the live tasks in both of their exec states, not the field's own tally. Actors left
    // over from the first start would push the sum above the maximum.
    EXPECT_EQ(CountTasksWithExec(JDHintActorIdleExec) + CountTasksWithExec(JDHintActorTalkExec),
              kJDMaxHintActors);
    JDFieldEventEnd();
    EXPECT_EQ(JDHintActorCount(), 0);
    EXPECT_EQ(JDWalkerGroup(), nullptr) << "act 0 has no walkers";
    for (int32_t act : {0, 1, 3})
        EXPECT_EQ(JDWalkerGroupLoad(act), nullptr) << "act " << act;
}

TEST(JDFieldPlay, ActTwoReadsTheWalkerPathsAndActThreeHasNoScenery) {
    {
        // The inner block ends this stage before the one for act 3 is built, so the two never
        // exist together.
        Stage stage(StageSetup{.level = 33, .act = 2, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kIntroFrames);
        EXPECT_NE(JDWalkerGroup(), nullptr) << "act 2's group reads path_jd.bin";
        EXPECT_NE(JDFieldActTask(0), nullptr) << "the pyramid";
        EXPECT_EQ(JDFieldActTask(3), nullptr);
    }
    Stage stage(StageSetup{.level = 33, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kIntroFrames);
    for (int32_t n = 0; n < kJDActTaskSlots; ++n)
        EXPECT_EQ(JDFieldActTask(n), nullptr) << "slot " << n;
    EXPECT_EQ(JDWalkerGroup(), nullptr);
}

TEST(JDFieldPlay, ActTwoWalkersFollowTheirPathsAndStopForPlayerOne) {
    Stage stage(StageSetup{.level = 33, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kIntroFrames);
    const Task* group = JDWalkerGroup();
    ASSERT_NE(group, nullptr);
    std::vector<Task*> walkers;
    // The walkers are the children of the group task, chained through next.
    for (Task* t = group->child; t != nullptr; t = t->next)
        walkers.push_back(t);
    ASSERT_EQ(walkers.size(), size_t(kJDWalkers)) << "the five walkers of path_jd.bin, messages N to N + 4";
    std::vector<VECTOR> before;
    for (const Task* t : walkers) {
        EXPECT_EQ(t->exec, PeopleExec);
        before.push_back(t->work->position);
    }
    stage.StepLogicFrames(60);
    for (size_t i = 0; i < walkers.size(); ++i) {
        const VECTOR& a = before[i];
        const VECTOR& b = walkers[i]->work->position;
        const float moved = std::hypot(b.x - a.x, b.z - a.z);
        EXPECT_GT(moved, 5.0f) << "walker " << i << " walks (0.5 x kind speed a frame)";
        // The upper bound is 0.5 x 0.33 x 60 = 9.9 units plus a little rounding. The distance is
        // measured in a straight line, so a bend in the path can only make it shorter.
        EXPECT_LT(moved, 0.5f * 0.33f * 60.0f + 0.01f) << "walker " << i;
    }
    // Player 1 right beside walker 0: it stops; once the player is far again it walks on.
    Task* w0 = walkers[0];
    // Three units to the side is well inside the stopping distance, and the 40 frames that follow
    // give the walker time to come to rest before its position is noted.
    SetPlayerPosition(0, w0->work->position.x + 3.0f, w0->work->position.y, w0->work->position.z);
    stage.StepLogicFrames(40);
    const PeopleState* st = GetPeopleState(w0);
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->next, 0) << "idle while player 1 is within its radius + 10";
    const VECTOR held = w0->work->position;
    stage.StepLogicFrames(20);
    EXPECT_FLOAT_EQ(w0->work->position.x, held.x);
    // Stopping at radius + 10 and starting again at radius + 20 leaves a gap of 10 in which the
    // walker keeps its state. 300 units is far past both limits.
    SetPlayerPosition(0, w0->work->position.x + 300.0f, w0->work->position.y, w0->work->position.z);
    stage.StepLogicFrames(40);
    EXPECT_EQ(st->next, 2) << "walks again beyond its radius + 20";
}

// Follows the well's mode through one descent: 1 waiting, 4 fading out, 2 in between, 3 fading in
// and 1 again. The steps are timed to land inside each mode, so a change to a fade length has to
// be followed here.
TEST(JDFieldPlay, WellTopSendsPlayerOneDownToLadderPointTen) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kIntroFrames);
    Task* well = JDFieldActTask(6);
    ASSERT_EQ(JDWellMode(well), 1);
    SetPlayerPosition(0, -54.0f, 70.0f, 1176.0f);
    stage.StepLogicFrames(1);
    EXPECT_EQ(JDWellMode(well), 4) << "fading out";
    // 1 / 0.02 is 50 frames, and the 51st makes sure that the mode has moved on.
    stage.StepLogicFrames(51); // the fade takes 1 / 0.02 frames
    EXPECT_EQ(JDWellMode(well), 2);
    stage.StepLogicFrames(20);
    EXPECT_EQ(JDWellMode(well), 3) << "fading in";
    const PathRecord* ladder = JDWellLadder(well);
    ASSERT_NE(ladder, nullptr) << "built when the camera came near";
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->position.x, -60.0f, 5.0f);
    EXPECT_NEAR(p->position.z, 1222.0f, 5.0f);
    // x and z at the foot lie close to the well's top, so it is the height that shows the player
    // has really gone down.
    EXPECT_LT(p->position.y, -300.0f) << "down at the ladder";
    stage.StepLogicFrames(60);
    EXPECT_EQ(JDWellMode(well), 1);
}

TEST(JDFieldPlay, KiposCoastHasGroundWhereHisFlightWithTorvoLandsAndArrives) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kIntroFrames);
    const VECTOR spots[] = {{882.07f, 126.6f, 1089.66f},
                            {860.36f, 126.24f, 1082.87f},
                            {2099.88f, 186.476f, 1556.35f},
                            {2088.27f, 186.47f, 1560.4f},
                            {1199.0f, 126.0f, 851.0f}};
    for (const VECTOR& at : spots) {
        // The player starts 2 units above the expected ground, outside the tolerance of 1, so
        // hanging in the air fails just as falling through does. At the first spot he starts at
        // 128.6 and must end between 125.6 and 127.6.
        SetPlayerPosition(0, at.x, at.y + 2.0f, at.z);
        stage.StepLogicFrames(30);
        const TaskWork* p = PlayerTaskWorks[0];
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->position.y, at.y, 1.0f) << "standing at " << at.x << ", " << at.z;
    }
}

TEST(JDFieldPlay, PyramidRisesOverAThousandFramesAndDropsAtOnce) {
    Stage stage(StageSetup{.level = 33, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    // Both flags are cleared before the first frames are stepped, so the pyramid starts down at
    // state 0 whatever was set earlier.
    ClearEventFlag(156);
    ClearEventFlag(174);
    stage.Step(kIntroFrames);
    Task* pyramid = JDFieldActTask(0);
    float rise = -1.0f;
    int32_t rocks = 0;
    ASSERT_EQ(JDPyramidState(pyramid, &rise, &rocks), 0);
    SetEventFlag(156);
    stage.StepLogicFrames(1);
    EXPECT_EQ(JDPyramidState(pyramid, &rise, &rocks), 1);
    // With the frame before and the one after, this makes 1 + 998 + 1 = 1000 frames. After 999 of
    // them the pyramid must still be rising, above 39 of its 40 units.
    stage.StepLogicFrames(998);
    EXPECT_EQ(JDPyramidState(pyramid, &rise, &rocks), 1);
    EXPECT_GT(rise, 39.0f);
    EXPECT_GT(rocks, 0) << "rocks tumble while it rises";
    stage.StepLogicFrames(1);
    EXPECT_EQ(JDPyramidState(pyramid, &rise, &rocks), 2);
    EXPECT_FLOAT_EQ(rise, 40.0f);
    // The way down has no slow phase: one frame after the flag is cleared the rise is back from 40
    // to 0.
    ClearEventFlag(156);
    stage.StepLogicFrames(1);
    EXPECT_EQ(JDPyramidState(pyramid, &rise, &rocks), 0);
    EXPECT_FLOAT_EQ(rise, 0.0f);
}

TEST(JDFieldPlay, OnlyTheFirstOfTwoWhirlwindsWorks) {
    // Act 1 places none of its own.
    Stage stage(StageSetup{.level = 33, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kIntroFrames);
    Task* first = CreateTask(kTaskFlagTaskWork, 3, JDChgThimbrayLoad);
    ASSERT_NE(first, nullptr);
    first->work->position = PlayerTaskWorks[0]->position;
    // The first whirlwind gets a frame of its own before the second is created, so it is the one
    // that registers.
    stage.StepLogicFrames(1);
    Task* second = CreateTask(kTaskFlagTaskWork, 3, JDChgThimbrayLoad);
    ASSERT_NE(second, nullptr);
    // Both stand on the player, so the order of creation and not the distance decides which one
    // lifts.
    second->work->position = PlayerTaskWorks[0]->position;
    stage.StepLogicFrames(16);
    EXPECT_EQ(JDWhirlwind(), first);
    EXPECT_GT(first->work->user0.f, 0.0f) << "the first one's lift grows";
    EXPECT_FLOAT_EQ(second->work->user0.f, 0.0f) << "the second stays idle";
    FreeTask(first);
    // Freeing the first clears the registration, and the second does not take its place.
    EXPECT_EQ(JDWhirlwind(), nullptr);
    FreeTask(second);
}

TEST(JDFieldPlay, KeyDroppedNearAnotherKindsLockDoesNotFit) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    ClearEventFlag(151);
    stage.Step(kIntroFrames);
    const VECTOR at = PlayerTaskWorks[0]->position;
    Task* key = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, JDHandyKeyLoad);
    // A task that does nothing is enough for a lock here, as the test gives it just a position and
    // enters it in the lock table.
    Task* otherLock = CreateTask(kTaskFlagTaskWork, 3, EmptyFunction);
    ASSERT_NE(key, nullptr);
    ASSERT_NE(otherLock, nullptr);
    key->work->position = at;
    otherLock->work->position = {at.x + 30.0f, at.y, at.z};
    // Entered as the lock of kind 1, while the key is of kind 0, so being near enough is not
    // sufficient.
    JDSetLockTask(1, otherLock);
    stage.StepLogicFrames(1);
    ASSERT_EQ(JDKeyHolder(0)->key, key);
    key->work->flags |= kTaskWorkOutsideControl; // picked up
    // The key has to see the held bit for a frame. Clearing the bit afterwards then counts as a
    // drop, and it is the drop that tests the lock.
    stage.StepLogicFrames(1);
    EXPECT_EQ(GetPlayerCarryType(0), 1);
    key->work->flags &= static_cast<uint16_t>(~kTaskWorkOutsideControl);
    // Put back where it started, 30 units from the lock, in case the key was moved while it was
    // held.
    key->work->position = at;
    stage.StepLogicFrames(1);
    EXPECT_EQ(JDLastPieceMessage(), kJDSaidNoFit);
    EXPECT_EQ(JDKeyHolder(0)->placed, 0) << "it stays loose";
    EXPECT_EQ(GetPlayerCarryType(0), 0);
    // Its own lock takes it.
    JDSetLockTask(1, nullptr);
    JDSetLockTask(0, otherLock);
    key->work->flags |= kTaskWorkOutsideControl;
    stage.StepLogicFrames(1);
    key->work->flags &= static_cast<uint16_t>(~kTaskWorkOutsideControl);
    key->work->position = at;
    stage.StepLogicFrames(1);
    EXPECT_EQ(JDLastPieceMessage(), kJDSaidFits);
    EXPECT_EQ(JDKeyHolder(0)->placed, 1);
    // Leaves no pointer to this test's task behind in the lock table.
    JDSetLockTask(0, nullptr);
}

} // namespace

namespace {

// Twice the same act 2 run with the pyramid rising (its rocks and smoke draw from the game generator):
// the same trace and the same rocks.
TEST(JDFieldPlay, TheSameRunTwiceGivesTheSameTraceAndRocks) {
    std::string traces[2];
    int32_t rocks[2] = {};
    for (int run = 0; run < 2; ++run) {
        // A new stage for each run, with the same pad input, so that nothing but the starting
        // state could make the two differ.
        Stage stage(StageSetup{.level = 33, .act = 2, .character = 0, .pads = "230 0\n120 0 40 -100\n"});
        ASSERT_TRUE(stage.Ready());
        // Cleared before the first frame, so that the pyramid begins to rise at the same frame in
        // both runs.
        ClearEventFlag(174);
        ClearEventFlag(156);
        stage.StepLogicFrames(kIntroFrames);
        SetEventFlag(156); // the pyramid starts rising
        stage.StepLogicFrames(200);
        float rise = 0.0f;
        // The third argument receives the rock count of this run, and it is read while the stage
        // is still alive.
        JDPyramidState(JDFieldActTask(0), &rise, &rocks[run]);
        traces[run] = stage.TraceText();
        ClearEventFlag(156);
    }
    // Without any rocks the comparison below would hold as 0 == 0 and prove nothing.
    EXPECT_GT(rocks[0], 0);
    EXPECT_EQ(rocks[0], rocks[1]);
    // Compared as text, so a difference in a single printed digit on any frame fails the test.
    EXPECT_EQ(traces[0], traces[1]);
}

} // namespace
